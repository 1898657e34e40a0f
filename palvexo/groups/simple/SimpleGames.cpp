// The simple group combiner's games: the build, the pool draw, the statistics, the files, the
// hand-off to checking and the mirror.
#include "SimpleGroupCombiner.h"
#include "BetListModel.h"
#include "BetLine.h"
#include "BetListView.h"
#include "BetSender.h"
#include "BuildEngine.h"
#include "CombinerWindowKit.h"
#include "DialogService.h"
#include "GroupOccurrenceWindow.h"
#include "LongLoop.h"
#include "PlayerFile.h"
#include "Random.h"
#include "TFGerarNumJogos.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

// The first line's text goes along with the count. An empty list has no row 0 to read, so a null
// string is passed instead.
void SimpleGroupCombiner::GameCountText()
{
    const BetListModel &m = *ListBoxJogos->betList();
    lbNumJogos->setText(Groups::GameCountText(m.count(), m.isEmpty() ? QString() : m.text(0)));
}

void SimpleGroupCombiner::MirrorCountText()
{
    const BetListModel &m = *Listespelho->betList();
    lbnumjogos2->setText(Groups::MirrorCountText(m.count(), m.isEmpty() ? QString() : m.text(0)));
}

// Besides disabling controls this sets m_building, which the click handlers test on entry because
// the build loop keeps pumping events. Every call with true needs a later call with false.
void SimpleGroupCombiner::setBuilding(bool on)
{
    m_building = on;
    // Only "Parar" answers the player meanwhile.
    PageControl1->tabBar()->setEnabled(!on);
    for (QWidget *w : {TabConfigs, TabFiltros, TabEspelho})
        w->setEnabled(!on);
    // TabJogos is not disabled as a whole, as that would disable everything on it; these controls
    // are switched off singly.
    for (QWidget *w : {static_cast<QWidget *>(ComboBox4), static_cast<QWidget *>(openButton),
                       static_cast<QWidget *>(saveButton), static_cast<QWidget *>(sendButton),
                       static_cast<QWidget *>(mirrorButton), static_cast<QWidget *>(ListBoxJogos)})
        w->setEnabled(!on);
    // CheckBox1 can be null in some members, and one placed inside gboxMontagemGrupos is left
    // alone here.
    if (CheckBox1 && CheckBox1->parentWidget() != gboxMontagemGrupos)
        CheckBox1->setEnabled(!on);
}

// Runs in stages: check the grids, count the possible games, settle how many to build, compare
// that with the list's room, then build in blocks. Each refusal comes before the list is touched,
// so the games already there survive it.
void SimpleGroupCombiner::btnMontarJogosClick()
{
    if (m_building)
        return;
    lbNumJogos->clear();
    const Groups::GroupGrids &grids = m_pad.grids();
    const int perGame = spinDezenasPorJogo->value();
    const QString error = Groups::BuildEngine::check(grids, perGame);
    if (!error.isEmpty()) {
        Dialogs::messageBox(error, Groups::AttentionCaption());
        return;
    }
    Groups::BuildEngine engine;
    PageControl1->setCurrentWidget(TabJogos);
    const qint64 available = engine.prepare(grids, perGame);
    // The page was switched to TabJogos before the count was known, so a count of zero has to
    // switch it back.
    if (available <= 0) {
        PageControl1->setCurrentWidget(TabConfigs);
        Dialogs::messageBox(QString::fromUtf8("Não é possível montar quantidade"), Groups::AttentionCaption());
        return;
    }
    // With no FGerarNumJogos window the player is not asked and every available game is built. An
    // answer of zero or less ends the handler.
    const qint64 count = FGerarNumJogos ? FGerarNumJogos->AskGameCount(int(available)) : available;
    if (count <= 0)
        return;
    BetListModel &list = *ListBoxJogos->betList();
    // Lines already in the list use up room only where the member appends; a replacing member
    // starts from an empty list and so counts none.
    const qint64 kept = m_member->appends ? list.count() : 0;
    const qint64 keptBytes = m_member->appends ? qint64(list.lines().wholeTextSize()) : 0;
    const qint64 room = Groups::ListLimit::room(kept, keptBytes, perGame);
    // Too large a request is refused whole, never cut down. The message names the room left if
    // there is some, otherwise the total size that would result.
    if (count > room) {
        Dialogs::messageBox(room > 0 ? Groups::ListLimit::tooManyText(count, room)
                                     : Groups::ListLimit::tooLargeText(kept + count),
                            Groups::AttentionCaption());
        return;
    }

    LongLoop loop(this);
    // Tested before setBuilding, so that leaving here has no disabled controls to restore.
    if (!loop.isRunning())
        return;
    setBuilding(true);
    // Reset for every build; a stop request from an earlier one would otherwise end this one at
    // its first progress call.
    m_buildCancelled = false;
    gboxProgress->setTitle(QStringLiteral("Montando ") + Groups::thousands(count) + QStringLiteral(" jogos: "));
    ProgressBar1->setRange(0, int(count));
    ProgressBar1->setValue(0);
    gboxProgress->show();
    ListBoxJogos->hide();
    if (!m_member->appends)
        list.clear();
    // Taken after the possible clear, since it marks where this build's lines start. With 120
    // games kept and 30 built before a stop, removeFrom(120) drops just those 30; a replacing
    // member has 0 here.
    const int before = list.count();
    {
        // The inner block ends the batch before the list box is shown again and before lines are
        // removed.
        BetListModel::Batch batch(list);
        const qsizetype length = engine.lineLength();
        list.reserve(count, count * length);
        // The first callback hands the engine space for n lines of one fixed length inside the
        // list. The second reports progress and returns false to stop; it pumps events before
        // reading m_buildCancelled, so a click handled in that pump counts at once.
        engine.buildBlocks(
            count, [&list, length](qint64 n) { return list.appendUniform(int(n), length); },
            [&](qint64 done) {
                ProgressBar1->setValue(int(done));
                loop.pump();
                return !m_buildCancelled;
            });
    }
    ListBoxJogos->show();
    if (m_buildCancelled) {
        // Only this build's lines go; the replacing members end empty.
        list.removeFrom(before);
    } else if (afterBuild) {
        // Optional hook, run only after a completed build and with the new lines already in the
        // list.
        afterBuild();
    }
    GameCountText();
    gboxProgress->hide();
    setBuilding(false);
}

void SimpleGroupCombiner::btnCancelarMontagemClick()
{
    // Only raises the flag; btnMontarJogosClick sees it after its next pump and does the clean-up
    // itself.
    m_buildCancelled = true;
}

void SimpleGroupCombiner::btnSortearGruposClick()
{
    if (m_building)
        return;
    Random::OneReseedScope once;
    const std::optional<QString> refusal = Groups::PoolDraw(m_pad);
    // The grids are refreshed before a refusal is shown, so they match the pad while the message
    // is open.
    syncGrids();
    if (refusal)
        Dialogs::messageBox(*refusal, Groups::AttentionCaption());
}

// The result can be null when the window in question does not exist, so callers must test it.
GroupOccurrenceWindow *SimpleGroupCombiner::statisticsWindow() const
{
    if (m_member->quinaStatistics)
        return FEstatistica_quina;
    return FEstatistica;
}

void SimpleGroupCombiner::btnEstatisticaClick()
{
    if (m_building)
        return;
    GroupOccurrenceWindow *w = statisticsWindow();
    if (!w)
        return;
    Groups::ShowPadStatistics(w, m_pad, isPoolMode(), gameItem());
}

// Normalises one line of a file: splits it at blanks and control characters, sorts the pieces,
// drops repeats and ends each with a space. "10 03 03" becomes "03 10 ". The order is bytewise,
// not numeric, so an unpadded "2" lands after "10".
QByteArray SimpleGroupCombiner::openedLine(QByteArrayView line)
{
    QList<QByteArray> pieces;
    QByteArray piece;
    for (char c : line) {
        // The cast matters where char is signed: bytes above 127 would be negative and pass for
        // blanks.
        if (uchar(c) < 33) {
            if (!piece.isEmpty())
                pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    // The last piece has no blank after it when the line ends in a number, so it is added here.
    if (!piece.isEmpty())
        pieces.append(piece);
    std::sort(pieces.begin(), pieces.end());
    // std::unique removes only neighbouring repeats and therefore relies on the sort above.
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    QByteArray out;
    for (const QByteArray &p : pieces)
        out += p + ' ';
    return out;
}

void SimpleGroupCombiner::openGamesClick()
{
    if (m_building)
        return;
    const QString name = Dialogs::openFileName(QString(), QStringLiteral("."), QString());
    if (name.isEmpty())
        return;
    // The whole file first: a failed read changes nothing.
    QByteArray text;
    // Up to the list's own size, so that a list this window saved opens again.
    if (const PlayerFile::Result read = PlayerFile::readAll(name, text, {Groups::ListLimit::MaxBytes}); !read.ok()) {
        Dialogs::errorBox(read.message);
        return;
    }
    CompactLines lines;
    BetList::forEachLine(QByteArrayView(text), [&](QByteArrayView line) { lines.append(QByteArrayView(openedLine(line))); });
    // The lines are gathered aside and handed over in one go; if they are not taken, the count
    // text stays as it was.
    if (!Groups::TakeOpenedLines(*ListBoxJogos->betList(), std::move(lines), m_member->appends))
        return;
    GameCountText();
}

void SimpleGroupCombiner::saveList(BetListView *view)
{
    if (m_building)
        return;
    Groups::SaveListAs(*view->betList(), QString(), Dialogs::Overwrite::DialogAsks);
}

void SimpleGroupCombiner::saveGamesClick()
{
    saveList(ListBoxJogos);
}

void SimpleGroupCombiner::saveMirrorClick()
{
    saveList(Listespelho);
}

void SimpleGroupCombiner::sendGamesClick()
{
    if (m_building)
        return;
    SendBetLines(ListBoxJogos->betList()->lines(), m_member->game, SendMode::LookFirst);
}

void SimpleGroupCombiner::sendMirrorClick()
{
    SendBetLines(Listespelho->betList()->lines(), m_member->game, SendMode::LookFirst);
}

// Writes, for every game in the list, the numbers of the range that the game does not hold. In a
// 25-number game a line of 15 different numbers gives a line of 10.
void SimpleGroupCombiner::mirrorGamesClick()
{
    if (m_building)
        return;
    const int first = m_member->mirrorFromZero ? 0 : 1;
    const int last = m_member->mirrorFromZero ? 99 : m_pad.NumberCount();
    const BetListModel &games = *ListBoxJogos->betList();
    CompactLines out;
    // Sized last + 1 so that a number is its own index; slot 0 stays unused when the range starts
    // at 1.
    std::vector<char> present(size_t(last + 1));
    QByteArray line;
    for (int r = 0; r < games.count(); ++r) {
        std::fill(present.begin(), present.end(), 0);
        const QByteArrayView bytes = games.bytes(r);
        qsizetype i = 0;
        while (i < bytes.size()) {
            while (i < bytes.size() && bytes[i] == ' ')
                ++i;
            qsizetype j = i;
            int v = 0;
            bool number = j < bytes.size();
            while (j < bytes.size() && bytes[j] != ' ') {
                if (bytes[j] < '0' || bytes[j] > '9')
                    number = false;
                else
                    v = v * 10 + (bytes[j] - '0');
                ++j;
                if (v > 1000)
                    number = false;
            }
            // Words with a non-digit and numbers outside the range are skipped, and repeats set
            // the same flag again. With a range of 1 to 80, "07 07 99" marks only 7.
            if (number && j > i && v >= first && v <= last)
                present[size_t(v)] = 1;
            i = j;
        }
        line.clear();
        for (int n = first; n <= last; ++n)
            if (!present[size_t(n)]) {
                // Two digits and a space, the form of the other lists: 7 gives "07 ". This holds
                // for numbers up to 99.
                line += char('0' + n / 10);
                line += char('0' + n % 10);
                line += ' ';
            }
        out.append(QByteArrayView(line));
    }
    // Bytes are checked as well as lines because mirrors grow: a five-number game of 15 bytes out
    // of 80 numbers becomes 75 numbers, or 225 bytes. A refusal leaves the old mirror list in
    // place.
    if (out.count() > Groups::ListLimit::MaxLines || qint64(out.wholeTextSize()) > Groups::ListLimit::MaxBytes) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(out.count()), Groups::AttentionCaption());
        return;
    }
    Listespelho->betList()->setLines(std::move(out));
    PageControl1->setCurrentWidget(TabEspelho);
    if (m_member->mirrorLabel)
        MirrorCountText();
}
