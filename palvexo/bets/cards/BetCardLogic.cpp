/*
 * Keeps the counting, drawing, pricing, file reading and list stepping of the bet card generator
 * free of widgets: it takes plain values and returns what should change. The CardGame row given at
 * construction decides limits, prices and line form. Two pieces of state carry over between calls:
 * m_picked, shared by press and fill, and m_drawn, which drawCard overwrites and OrdenarExecute
 * sorts afterwards. RandomCard therefore has to run before OrdenarExecute, while makeCards does
 * both steps itself for a whole batch. Bet lines end in a blank, whether read from a file or
 * drawn.
 */
#include "BetCardLogic.h"
#include "ByteOrderMark.h"
#include "BetLine.h"
#include "Binomial.h"
#include "PlayerFile.h"
#include "Random.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Cards draw at least this many numbers, of which a card takes the first ones.
constexpr int DrawnPerCard = 20;

// Appends "07 " for each number.
void appendNumbers(QByteArray &out, const int *numbers, int n)
{
    for (int i = 0; i < n; ++i) {
        const int v = numbers[i] % 100;   // 100 is written "00"
        out.append(char('0' + v / 10));
        out.append(char('0' + v % 10));
        out.append(' ');
    }
}

} // namespace

// Only the address of the row is kept, so the CardGame must outlive this object.
BetCardLogic::BetCardLogic(const CardGame &game)
    : m_game(&game)
{
}

// ------------------------------------------------------------------ pad

BetCardLogic::Press BetCardLogic::press(bool nowDown)
{
    // The count can stand above maxPicks, because fill is limited by the pad and not by maxPicks.
    // In that state neither pressing nor releasing changes it. Refused is returned only at exactly
    // maxPicks, and the refused press is not counted.
    const int max = m_game->maxPicks;
    if (!nowDown) {
        if (m_picked > max)
            return Press::Unchanged;
        m_picked = qMax(0, m_picked - 1);
        return Press::Released;
    }
    if (m_picked < max) {
        ++m_picked;
        return Press::Picked;
    }
    return m_picked == max ? Press::Refused : Press::Unchanged;
}

void BetCardLogic::reseedKeepingSequence()
{
    // A clock that has not moved since the last reseed would give the same number
    // again and again: the sequence then simply goes on.
    const quint32 before = Random::seed();
    // The old seed is read first because reseeding overwrites it, and it is the only way back to
    // the running sequence. m_haveReseed lets the first reseed stand, when there is no earlier one
    // to compare with.
    Random::reseed();
    if (m_haveReseed && Random::seed() == m_lastReseed) {
        Random::setSeed(before);
        return;
    }
    m_lastReseed = Random::seed();
    m_haveReseed = true;
}

BetCardLogic::Fill BetCardLogic::fill(int wanted, QList<bool> down)
{
    const int last = m_game->padLast;
    // Index i stands for number i, so the list needs padLast + 1 entries. Entry 0 is no button and
    // must not count as pressed.
    down.resize(last + 1);
    down[0] = false;

    // More numbers than the pad holds could never be drawn.
    const int n = std::clamp(wanted, 0, last);
    Fill out;
    // A pad that already holds enough numbers starts over, otherwise only the missing ones are
    // drawn. With 10 picked, a wish for 15 adds 5; with 15 picked, the same wish releases all and
    // draws 15 new ones.
    if (n <= m_picked) {
        out.releaseAll = true;
        down.fill(false);
        m_picked = 0;
    }
    int k = n - m_picked;
    m_picked = n;
    // Buttons pressed past maxPicks are down without being counted: only the free
    // ones can still be drawn.
    const int free = int(std::count(down.cbegin() + 1, down.cend(), false));
    // Without this limit the second loop below would never end once the pad had no free number
    // left.
    k = std::min(k, free);

    // Here tried counts the different numbers seen, pressed ones included, so the loop stops at
    // the latest when each number of the pad has come up once.
    if (m_game->reseedEachFillDraw) {
        QList<bool> drawn(last + 1, false);
        int tried = 0;
        while (out.picks.size() < k && tried < last) {
            reseedKeepingSequence();
            const int r = 1 + Random::below(last);
            if (drawn[r])
                continue;
            drawn[r] = true;
            ++tried;
            if (down[r])
                continue;
            down[r] = true;
            out.picks.append(r);
        }
        return out;
    }

    Random::reseed();
    while (out.picks.size() < k) {
        // Draws from 0 to last and throws the 0 away, unlike the branch above, which shifts the
        // range to start at 1.
        const int r = Random::below(last + 1);
        if (r == 0 || down[r])
            continue;
        down[r] = true;
        out.picks.append(r);
    }
    return out;
}

QString BetCardLogic::betLine(QList<int> downNumbers) const
{
    // The list is a copy, so moving 100 to the front leaves the caller's order alone. The other
    // numbers keep their order.
    if (m_game->hundredFirstInLine && downNumbers.removeOne(100))
        downNumbers.prepend(100);
    return BetLine::format(downNumbers, BetLine::Spacing::TrailingBlank);
}

// ------------------------------------------------------------------ prices

double BetCardLogic::moneyValue(const char *decimalComma)
{
    // Prices are written with a decimal comma; a fixed locale reads them the same way whatever the
    // user's system is set to.
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    return brazil.toDouble(QLatin1String(decimalComma));
}

std::optional<double> BetCardLogic::unitPrice(const QString &sizeText) const
{
    bool ok = false;
    const int size = sizeText.toInt(&ok);
    // The text must be the size itself: " 15" or "015" is no size of the table.
    if (!ok || QString::number(size) != sizeText || size < m_game->priceMinSize || size > m_game->priceMaxSize)
        return std::nullopt;
    // A larger card costs as many base prices as it contains simple bets. With priceChoose 15, a
    // size of 16 gives 16 base prices.
    return double(binomialOf<quint64>(size, m_game->priceChoose)) * moneyValue(m_game->basePrice);
}

std::optional<double> BetCardLogic::openLinePrice() const
{
    if (!m_game->openLinePrice)
        return std::nullopt;
    return moneyValue(m_game->openLinePrice);
}

// ------------------------------------------------------------------ random cards

int BetCardLogic::loteriaRange(int item)
{
    // An item outside the table gives 0, which drawCount turns into no draws and makeCards into an
    // empty list.
    static constexpr std::array<int, 5> ranges{60, 25, 80, 100, 50};
    return item >= 0 && item < int(ranges.size()) ? ranges[size_t(item)] : 0;
}

void BetCardLogic::drawCard(int first, int range, int count)
{
    // Draws different numbers by repeating any already taken, and leaves them in draw order. count
    // must not exceed range, or the inner loop never ends, and range must fit the 256 flags;
    // drawCount ensures both.
    m_drawn.resize(count);
    std::array<bool, 256> taken{};
    for (int i = 0; i < count; ++i) {
        int r;
        do
            r = Random::below(range);
        while (taken[size_t(r)]);
        taken[size_t(r)] = true;
        m_drawn[i] = first + r;
    }
}

int BetCardLogic::drawCount(int range, int cardSize)
{
    if (range <= 0 || range > 255)
        return 0;
    // For example, a card of 15 from 25 draws 20 numbers, a card of 50 from 100 draws 50, and a
    // range of 10 draws only 10.
    return std::min(std::max(DrawnPerCard, cardSize), range);
}

QString BetCardLogic::RandomCard(int first, int range, int cardSize)
{
    drawCard(first, range, drawCount(range, cardSize));
    QString text;
    for (int i = 0; i < m_drawn.size(); ++i) {
        if (i)
            text += QLatin1Char('-');
        text += QString::number(m_drawn[i]);
    }
    return text;
}

QList<int> BetCardLogic::OrdenarExecute(int n)
{
    // Sorts only the first n drawn, since those form the card; sorting everything would pick the
    // smallest instead. From 9, 3, 7, 1 with n = 2 comes 3, 9.
    n = std::clamp(n, 0, int(m_drawn.size()));
    std::sort(m_drawn.begin(), m_drawn.begin() + n);
    return m_drawn.mid(0, n);
}

CompactLines BetCardLogic::makeCards(int count, int cardSize, int range, int first)
{
    CompactLines lines;
    const int draws = drawCount(range, cardSize);
    if (count <= 0 || draws == 0)
        return lines;
    const int take = std::clamp(cardSize, 0, draws);
    // Each number takes three bytes, two digits and a blank.
    lines.reserve(count, qsizetype(count) * take * 3);
    QByteArray line;
    line.reserve(take * 3);
    // Each card as RandomCard draws it and OrdenarExecute sorts it, written in the
    // two-digit form of the list.
    for (int c = 0; c < count; ++c) {
        drawCard(first, range, draws);
        std::sort(m_drawn.begin(), m_drawn.begin() + take);
        line.clear();
        appendNumbers(line, m_drawn.constData(), take);
        lines.append(QByteArrayView(line));
    }
    return lines;
}

// ------------------------------------------------------------------ files

qint64 BetCardLogic::maxFileBytes()
{
    return PlayerFile::MaxBytes;
}

QString BetCardLogic::normalisedLine(QStringView line)
{
    QList<QByteArray> pieces;
    for (QStringView piece : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        pieces.append(piece.toLatin1());
    // Sorting puts equal pieces side by side, so comparing with the previous one is enough to drop
    // repeats: "05 05" becomes "05 ".
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const QByteArray &a, const QByteArray &b) { return CompactLines::compare(a, b) < 0; });
    QString out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0 && CompactLines::compare(pieces[i - 1], pieces[i]) == 0)
            continue;
        out += QString::fromLatin1(pieces[i]);
        out += QLatin1Char(' ');
    }
    return out;
}

BetCardLogic::Read BetCardLogic::readBetFile(const QString &fileName, bool quiet) const
{
    Read out;
    const QString shown = QDir::toNativeSeparators(fileName);
    QByteArray bytes;
    PlayerFile::Options options;
    options.quiet = quiet;
    if (const PlayerFile::Result read = PlayerFile::readWhole(fileName, bytes, {}, options); !read.ok()) {
        out.error = read.message;
        return out;
    }
    // A zero byte marks the file as something other than text; it is refused before any line is
    // built, so the error comes with an empty list.
    if (bytes.contains('\0')) {
        out.error = QString::fromUtf8("O arquivo \"%1\" não é uma lista de apostas em texto.").arg(shown);
        return out;
    }

    const bool normalise = m_game->openNormalisesLines;
    if (!normalise && !startsWithByteOrderMark(bytes)) {
        // The text is split where it lies, between its breaks; each line then gets its
        // blank over its break, so a file of the whole game is never held twice.
        CompactLines lines = CompactLines::fromTextBetweenBreaks(std::move(bytes));
        // The added blank needs one byte more per line, which the line's break provides.
        const bool inPlace = lines.rewriteInPlace(1, [](QByteArrayView l, char *to) {
            if (!l.isEmpty())
                std::memcpy(to, l.data(), size_t(l.size()));
            to[l.size()] = ' ';
            return l.size() + 1;
        });
        if (inPlace) {
            out.lines = std::move(lines);
            return out;
        }
        // The bytes were moved into lines, so the text must be taken back before the line-by-line
        // path below can read it.
        bytes = lines.wholeText();
    }
    QByteArray line;
    auto add = [&](QByteArrayView l) {
        if (normalise) {
            out.lines.append(QByteArrayView(normalisedLine(QString::fromLatin1(l)).toLatin1()));
            return;
        }
        line.clear();
        line.append(l.data(), l.size());
        line.append(' ');
        out.lines.append(QByteArrayView(line));
    };
    if (startsWithByteOrderMark(bytes)) {
        BetList::forEachLine(QByteArrayView(latin1BetText(bytes)), add);
    } else {
        // Room for one extra blank per line; the last line may have no break, hence the + 1.
        out.lines.reserve(0, bytes.size() + bytes.count('\n') + 1);
        BetList::forEachLine(QByteArrayView(bytes), add);
    }
    return out;
}

QString BetCardLogic::GameCountText(int lines, QStringView firstLine)
{
    if (lines <= 0)
        return QStringLiteral("Nenhum jogo");
    // Only the first line is counted, and its size is shown for the whole list.
    const int k = BetLine::count(firstLine);
    if (lines == 1)
        return QString::fromUtf8("Um jogo com %1 números.").arg(k);
    return QString::fromUtf8("%1 jogos com %2 números por jogo").arg(lines).arg(k);
}

// ------------------------------------------------------------------ navigation

int BetCardLogic::NavigateBets(int current, int count, int direction)
{
    // -1 means no line to select. Otherwise the step stops at either end instead of wrapping
    // round.
    if (count <= 0)
        return -1;
    switch (direction) {
    case 0:
        return 0;
    case 1:
        return current > 0 ? current - 1 : current;
    case 2:
        return current < count - 1 ? current + 1 : current;
    case 3:
        return count - 1;
    default:
        return current;
    }
}

int BetCardLogic::StepBetsQuina(int current, int count, int direction)
{
    if (count <= 0)
        return -1;
    if (direction == 1) {
        if (current <= 0)
            return current;
        // Stepping back from the last line skips one, and stepping forward halts at count - 3.
        // With 10 lines, back from 9 goes to 7, and forward from 6 goes to 7 and stays there.
        return current == count - 1 ? qMax(0, current - 2) : current - 1;
    }
    if (direction == 2)
        return current < count - 3 ? current + 1 : current;
    return NavigateBets(current, count, direction);
}
