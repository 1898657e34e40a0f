/*
 * Makes bets that hold every fixed number and fills the remaining places with distinct random
 * draws from a pool. The fixed numbers have to be set first: generate() passes the ticked numbers
 * through poolFrom(), which drops the fixed ones, and lets check() judge what is left. Each bet is
 * then drawn, sorted and handed on as a line of text, so no bets are collected here. Drawing
 * reseeds the shared generator, so a run also changes the sequence that other users of Random get.
 */
#include "FixedRandomBetMaker.h"
#include "Random.h"

#include <QLocale>

#include <algorithm>
#include <vector>

namespace {
int tableIndex(int number)
{
    return number == 100 ? 0 : number;
}
} // namespace

// Only the address is kept, so the game must outlive the maker; a row returned by
// fixedRandomGame() does.
FixedRandomBetMaker::FixedRandomBetMaker(const FixedRandomGame &game)
    : m_game(&game)
{
}

bool FixedRandomBetMaker::isFixed(int number) const
{
    if (number < 0 || number > 100)
        return false;
    return m_fixed[tableIndex(number)];
}

void FixedRandomBetMaker::setFixed(int number, bool fixed)
{
    if (number < 0 || number > 100)
        return;
    m_fixed[tableIndex(number)] = fixed;
}

void FixedRandomBetMaker::clearFixed()
{
    m_fixed.fill(false);
}

int FixedRandomBetMaker::fixedCount() const
{
    return int(std::count(m_fixed.begin(), m_fixed.end(), true));
}

QList<int> FixedRandomBetMaker::fixedNumbers() const
{
    QList<int> out;
    for (int i = 0; i < 100; ++i)
        if (m_fixed[i])
            out.append(i == 0 ? 100 : i);
    return out;
}

QString FixedRandomBetMaker::fixedText() const
{
    QString text;
    for (int i = 1; i < 100; ++i)
        if (m_fixed[i])
            text += QStringLiteral("%1 ").arg(i, 2, 10, QLatin1Char('0'));
    if (m_fixed[0])
        text += QStringLiteral("00");
    return text;
}

bool FixedRandomBetMaker::presetTicks(Preset preset, int number) const
{
    if (!m_game->hasNumber(number))
        return false;
    switch (preset) {
    case Preset::All:
        return true;
    case Preset::Even:
        return number % 2 == 0;
    case Preset::Odd:
        return number % 2 == 1;
    case Preset::Upper:
        return number >= m_game->upper.low && number <= m_game->upper.high;
    case Preset::Lower:
        return number >= m_game->lower.low && number <= m_game->lower.high;
    case Preset::Choose:
        return false;
    }
    return false;
}

FixedRandomBetMaker::Pool FixedRandomBetMaker::poolFrom(const Pool &ticked) const
{
    Pool pool;
    for (int n = 1; n <= 100; ++n)
        pool[n] = ticked[n] && m_game->hasNumber(n) && !isFixed(n);
    return pool;
}

FixedRandomBetMaker::Outcome FixedRandomBetMaker::check(const Pool &pool, int size) const
{
    const int fixed = fixedCount();
    // A bet holds exactly `size` numbers, fixed ones included.
    if (fixed > size)
        return Outcome::TooManyFixed;
    const int count = int(pool.count());
    // Besides the game's own limit, the pool must cover the places still open: size 15 with 4
    // fixed needs 11 numbers. With fewer, the candidate loop in generate() would never end, since
    // it leaves only on an unused pool number.
    if (count < m_game->refusalLimit(size) || count < size - fixed)
        return Outcome::Refused;
    return Outcome::Finished;
}

FixedRandomBetMaker::Outcome FixedRandomBetMaker::generate(const Pool &poolIn, int size, int quantity,
                                                           const std::function<void(QByteArrayView)> &addLine,
                                                           const std::function<bool()> &cancel) const
{
    const Pool pool = poolFrom(poolIn);
    if (const Outcome o = check(pool, size); o != Outcome::Finished)
        return o;

    const QList<int> fixed = fixedNumbers();
    std::vector<int> bet(size_t(std::max(size, 0)), 0);
    bool clockSeen = false;
    quint32 lastClockSeed = 0;

    for (int b = 0; b < quantity; ++b) {
        std::bitset<101> inBet;
        size_t pos = 0;
        for (int n : fixed) {
            bet[pos++] = n;
            inBet[n] = true;
        }
        for (; pos < bet.size(); ++pos) {
            // Lines already passed to addLine stay delivered; only the unfinished bet is dropped.
            if (cancel && cancel())
                return Outcome::Cancelled;
            for (;;) {
                // Reseeded before every candidate. A clock that has not moved since the
                // last reseed would give the same candidate for ever: the sequence then
                // goes on from where it was instead.
                const quint32 stepped = Random::seed();
                Random::reseed();
                const quint32 fromClock = Random::seed();
                if (clockSeen && fromClock == lastClockSeed)
                    Random::setSeed(stepped);
                clockSeen = true;
                // Stores the clock's seed even when the saved one was put back, so the next round
                // again compares clock with clock.
                lastClockSeed = fromClock;

                // Candidates span all hundred numbers in every game, and unusable ones are thrown
                // away: with 25 numbers in the game, at least 75 of the 100 values are rejected.
                int c = Random::below(100);
                if (c == 0)
                    c = 100;
                if (pool[c] && !inBet[c]) {
                    bet[pos] = c;
                    inBet[c] = true;
                    break;
                }
            }
        }
        // Sorting also moves 100 from the front, where fixedNumbers() puts it, to the end, so "00"
        // closes the line.
        std::sort(bet.begin(), bet.end());
        // The view points into a temporary that dies with this statement, so addLine must copy
        // what it wants to keep.
        addLine(formatLine(bet));
    }
    return Outcome::Finished;
}

QByteArray FixedRandomBetMaker::formatLine(std::span<const int> bet)
{
    QByteArray line;
    line.reserve(qsizetype(bet.size()) * 3);
    for (int n : bet) {
        const int v = n == 100 ? 0 : n;
        line.append(char('0' + v / 10));
        line.append(char('0' + v % 10));
        line.append(' ');
    }
    return line;
}

// A size without a price leaves *value untouched; a text that cannot be read stores 0 and returns
// false.
bool FixedRandomBetMaker::price(int size, double *value) const
{
    const char *text = m_game->priceText(size);
    if (!text)
        return false;
    bool ok = false;
    const double v = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(QString::fromLatin1(text), &ok);
    if (value)
        *value = v;
    return ok;
}
