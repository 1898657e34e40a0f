// The box tools of the composite window that go beyond filling a box: the pool labels,
// the mirror, the completer hand-offs, "Formar Jogos", the box moves, "Concatenar",
// the relief box of the Jogos page and the help cursor.
#include "CompositeCombiner.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BoxPool.h"
#include "BuildEngine.h"
#include "CompactLines.h"
#include "CompleterWindow.h"
#include "CompositeBoxes.h"
#include "DialogService.h"
#include "FormGames.h"
#include "LongLoop.h"
#include "ProgramFolder.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QGroupBox>
#include <QProgressBar>
#include "WholeSaveFile.h"
#include <QStyle>
#include <QTabWidget>

namespace {

// Above this many lines "Formar Jogos" shows its progress and "Parar".
constexpr qint64 FormProgressFrom = 100000;

} // namespace

// Adds to a box's cell the tools that the configuration names for it; a null name leaves that
// control out. A box without an entry in toolsOf can still get completer buttons, the repeats
// button (box 1) and the forming button (the total box).
void CompositeCombiner::addBoxTools(int number, QWidget *page, QVBoxLayout *cell)
{
    auto button = [this, page](const char *name, const QString &caption, Controls::Handler h) {
        return command(QLatin1String(name), caption, page, std::move(h));
    };
    auto *row = new QHBoxLayout;
    if (const Groups::CompositeBoxTools *t = m_config->toolsOf(number)) {
        if (t->poolTitle) {
            auto *title = new QLabel(utf8(t->poolTitleCaption), page);
            title->setObjectName(QLatin1String(t->poolTitle));
            auto *text = new QLabel(page);
            text->setObjectName(QLatin1String(t->poolText));
            text->setWordWrap(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            cell->insertWidget(0, text);
            // Both widgets go in at index 0, so the title, inserted last, ends up above the text,
            // and both stand above what the cell already held.
            cell->insertWidget(0, title);
            // BoxNumberPool looks this pair up by box number. A box without an entry still has its
            // pool computed, but nothing is shown.
            m_poolLabels.insert(number, {title, text});
        }
        if (t->mirror)
            row->addWidget(button(t->mirror, QStringLiteral("Espelhar Jogos"), [this, number] { MirrorBox(number); }));
        if (t->viewPool)
            row->addWidget(button(t->viewPool, t->viewPoolCaption ? utf8(t->viewPoolCaption) : QStringLiteral("Ver Matriz"),
                                  [this, number] { BoxNumberPool(number); }));
    }
    for (const Groups::CompositeCompleterButton &c : m_config->completerButtons) {
        if (c.box != number)
            continue;
        // Copied out so that the handler holds a plain bool and no reference into the
        // configuration.
        const bool append = c.appendWhileKept;
        auto *b = button(c.button, utf8(c.caption), [this, number, append] { HandToCompleter(number, append); });
        if (c.tip)
            b->setToolTip(utf8(c.tip));
        row->addWidget(b);
    }
    if (number == 1 && m_config->repeatsButton)
        row->addWidget(button(m_config->repeatsButton, utf8("Retira nºs repetidos"), [this] { SpeedButton157Click(); }));
    if (number == m_config->totalBox && m_config->formGamesButton)
        row->addWidget(button(m_config->formGamesButton, QStringLiteral("Formar Jogos"), [this] { FormGames(); }));
    // A box with none of these buttons gets no row. The layout has no parent yet, so nothing else
    // would delete it.
    if (row->isEmpty()) {
        delete row;
        return;
    }
    row->addStretch();
    cell->addLayout(row);
}

void CompositeCombiner::addFurtherBoxButtons(QWidget *page, QBoxLayout *row)
{
    if (m_config->moveAllButton) {
        auto *b = command(QLatin1String(m_config->moveAllButton), QStringLiteral("Mover para caixa 2"), page,
                          [this] { SpeedButton127Click(); });
        b->setToolTip(QStringLiteral("Clique aqui para mandar os números escolhidos para o outro componente"));
        row->addWidget(b);
    }
    if (m_config->savePoolButton)
        row->addWidget(command(QLatin1String(m_config->savePoolButton), QStringLiteral("Salvar Matriz Interno"), page,
                               [this] { SpeedButton86Click(); }));
    if (m_config->moreGamesButton)
        row->addWidget(command(QLatin1String(m_config->moreGamesButton), QStringLiteral("CRIAR MAIS JOGOS"), page,
                               [this] { SpeedButton9Click(); }));
    if (m_config->reliefBox) {
        // Windows without a configured name never create this box, which is why eventFilter tests
        // the pointer before comparing it.
        cb_autorelevo = new Controls::CheckBox(utf8("Botões em Auto Relevo"), page);
        cb_autorelevo->setObjectName(QLatin1String(m_config->reliefBox));
        cb_autorelevo->setToolTip(autoReliefTip());
        cb_autorelevo->onClick = [this] { cb_autorelevoClick(); };
        row->addWidget(cb_autorelevo);
    }
    // The stretch takes up the free width, so whatever is added after it is pushed to the right.
    row->addStretch();
    if (m_config->concatButton) {
        // Flat and without a caption, at the right edge; its hint names it.
        spbConcatenar = command(QLatin1String(m_config->concatButton), QString(), page, [this] { spbConcatenarClick(); });
        spbConcatenar->setToolTip(QStringLiteral("Concatenar"));
        spbConcatenar->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
        spbConcatenar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        spbConcatenar->setMinimumWidth(24);
        row->addWidget(spbConcatenar);
    }
}

// ------------------------------------------------------------------ pool and mirror

QString CompositeCombiner::BoxNumberPool(int number)
{
    // The qualified name calls the free function; unqualified, this method would call itself. The
    // joined text is returned even when there are no labels, because MirrorBox works from it,
    // while FormGames calls this just to refresh the labels.
    const QByteArrayList pool = Groups::BoxNumberPool(box(number).lines());
    const QString text = QString::fromLatin1(pool.join(' '));
    const auto labels = m_poolLabels.value(number);
    if (labels.first) {
        // A configured title text is completed here with the count and the closing bracket: for a
        // pool of 18 items "18)" is appended to it.
        labels.first->setText(m_config->poolTitleText
                                  ? utf8(m_config->poolTitleText) + QString::number(pool.size()) + QLatin1Char(')')
                                  : Groups::PoolTitle(pool.size()));
        labels.second->setText(text);
    }
    return text;
}

// Rewrites one box against a pool that may come from another: with mirrorPoolBox 3 and number 1,
// box 3 supplies the pool and box 1 is changed. Without a setting above 0 the box is mirrored
// against its own pool. The labels of the pool's box are refreshed on the way.
void CompositeCombiner::MirrorBox(int number)
{
    if (m_building)
        return;
    const Groups::CompositeBoxTools *t = m_config->toolsOf(number);
    const int poolBox = t && t->mirrorPoolBox > 0 ? t->mirrorPoolBox : number;
    // The pool travels as text joined by blanks and is split again below; an empty pool comes back
    // as a list with one empty item, not as an empty list.
    const QString pool = BoxNumberPool(poolBox);
    BetListModel &b = box(number);
    // The count label stays as it was; every line is rewritten, so no mark stays.
    b.setLines(Groups::MirrorLines(b.lines(), pool.toLatin1().split(' ')));
}

// The box is tested before OpenCompleter is called, so an empty one brings up the message without
// leaving a window opened behind it.
void CompositeCombiner::HandToCompleter(int number, bool appendWhileKept)
{
    if (m_building)
        return;
    if (box(number).isEmpty()) {
        Dialogs::showMessage(utf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        return;
    }
    CompleterWindow *c = OpenCompleter(m_config->game, this);
    if (!c)
        return;
    if (QWidget *frame = ToolWindows::frameOf(c))
        frame->move(0, 0);
    // Appending needs both conditions: the button must be configured for it and the completer must
    // say that it keeps its list on load. Otherwise false is passed.
    c->ReceiveLines(box(number).lines(), appendWhileKept && c->keepsListOnLoad());
}

// Passes the lines of box 1 through WithoutRepeatedItems into a new list, one output line for each
// input line, so the number of lines and their order do not change.
void CompositeCombiner::SpeedButton157Click()
{
    if (m_building)
        return;
    BetListModel &b = box(1);
    CompactLines out;
    out.reserve(b.count(), qsizetype(b.lines().wholeTextSize()));
    for (qsizetype r = 0; r < b.count(); ++r)
        out.append(QByteArrayView(Groups::WithoutRepeatedItems(b.lines().line(r))));
    b.setLines(std::move(out));   // the count label stays as it was
}

// Saves the text that box 1's pool label holds, not a pool computed anew, so the file matches what
// the last BoxNumberPool(1) put there. Without that label the file gets no numbers.
void CompositeCombiner::SpeedButton86Click()
{
    if (m_building)
        return;
    const QLabel *text = poolTextLabel(1);
    QByteArray bytes = text ? text->text().toLatin1() : QByteArray();
    if (m_config->savePoolEndsLine)
        bytes += "\r\n";
    const QString path = ProgramFolder::file(QStringLiteral("matrizlot.txt"));
    WholeSaveFile f(path);
    // The steps are chained so that the first failure ends them: a short write counts as a failure
    // too, and commit is then not reached. The message below covers all three cases.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit())
        return;
    Dialogs::errorBox(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                          .arg(QDir::toNativeSeparators(path), f.reason()));
}

void CompositeCombiner::SpeedButton9Click()
{
    setMainPage(TabConfigs);
}

void CompositeCombiner::cb_autorelevoClick()
{
    applyRelief(cb_autorelevo->isChecked());
}

// ------------------------------------------------------------------ forming and moves

void CompositeCombiner::FormGames()
{
    // Works in two stages. PlanFormGames first gives the line and byte totals, which are tested
    // against the limits; then the games are formed in a separate list and handed to the total box
    // in one go.
    const int total = m_config->totalBox;
    if (m_building || total < 1)
        return;
    // Called for its effect on box 1's labels; the returned text is not needed.
    if (m_config->formGamesPoolFirst)
        BoxNumberPool(1);
    std::vector<const CompactLines *> sources;
    // With totalBox 4 and formLastSource 3 the sources are boxes 1, 2 and 3; with formLastSource
    // 2, box 3 is left out. The total box is never its own source. The pointers lead into the
    // boxes' lists, which must not change while games are formed.
    for (int i = 1; i < total && i <= m_config->formLastSource; ++i)
        sources.push_back(&box(i).lines());
    const Groups::FormGamesPlan plan = Groups::PlanFormGames(sources, m_config->formCopiesWhenNone);
    BetListModel &target = box(total);
    Controls::CheckBox *keep = keepBox(total);
    const bool keeping = keep && keep->isChecked();
    // A kept list counts towards the limits as well: 40 lines already there and a plan of 100 are
    // tested as 140.
    const qint64 lines = qint64(keeping ? target.count() : 0) + plan.lines;
    const qint64 bytes = qint64(keeping ? target.lines().wholeTextSize() : 0) + plan.bytes;
    // A negative plan, or a sum smaller than the plan's own share, is refused just like a total
    // above the limits. The message then names the larger of the two line figures.
    if (plan.lines < 0 || lines < plan.lines || lines > Groups::ListLimit::MaxLines
        || bytes > Groups::ListLimit::MaxBytes || bytes < plan.bytes) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(qMax(lines, plan.lines)), attention());
        return;
    }

    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    const BuildScope building(this);
    // Exactly 100000 planned lines still run without the progress box; 100001 show it.
    const bool showing = plan.lines > FormProgressFrom;
    if (showing) {
        gboxProgress->setTitle(QStringLiteral("Montando ") + Groups::thousands(plan.lines) + QStringLiteral(" jogos: "));
        ProgressBar1->setRange(0, int(plan.lines));
        ProgressBar1->setValue(0);
        gboxProgress->show();
    }
    // Reset before the run because the callback reads it; a value left from an earlier stop would
    // end this run at its first call.
    BuildCancelled = false;
    CompactLines formed;
    // The callback returns false to ask for a stop, either after BuildCancelled was set or on a
    // close request. formCopiesWhenNone must be the same value as in the plan, or the tested
    // totals would not describe what is formed.
    const bool finished = Groups::FormGames(sources, formed, [&](qint64 n) {
        if (showing)
            stepProgress(loop, n);
        return !BuildCancelled && !loop.closeRequested();
    }, m_config->formCopiesWhenNone);
    if (!finished)
        return;   // stopped: the total box stays as it was
    if (keeping)
        target.appendLines(formed);
    else
        target.setLines(std::move(formed));
    // A stopped run returns earlier, so the count label changes only together with the box.
    GameCountText(total);
}

void CompositeCombiner::SpeedButton127Click()
{
    if (m_building || boxCount() < 2)
        return;
    BetListModel &first = box(1);
    // The sort settings come before selectAll, so the selection is made on the list as it will be
    // moved.
    first.setSorted(true);
    box(2).setSorted(false);
    first.selectAll();
    MoveSelectedLines(first, box(2));
}

void CompositeCombiner::spbConcatenarClick()
{
    if (m_building)
        return;
    // Without a configured line page box the test below falls back to box 2, so the message for an
    // empty box still appears.
    const int source = m_config->linePageBox > 0 ? m_config->linePageBox : 2;
    if (source > boxCount() || box(source).isEmpty()) {
        Dialogs::showMessage(utf8("Você tem que gerar algum ou alguns jogos para abrir concatenação"));
        return;
    }
    // Without a line page in the configuration nothing shows and the box keeps its lines.
    if (m_config->linePageBox > 0)
        FeedLinePage(box(source).lines());
}

// ------------------------------------------------------------------ help mode

void CompositeCombiner::applyHelpCursor()
{
    // Help mode shows its cursor over this window only; out of it, the hand over "Ajuda".
    if (ajuda->isChecked()) {
        setCursor(Qt::WhatsThisCursor);
    } else {
        unsetCursor();
        ajuda->setCursor(Qt::PointingHandCursor);
        ajuda->setToolTip(QString());
    }
}

void CompositeCombiner::refreshHelpTips()
{
    // Switched off: every help tip goes at once. Switched on, each comes at its next entry.
    if (ajuda->isChecked())
        return;
    // spb_videos is passed over when the configuration has no help rows of its own, since
    // eventFilter then gives it its tip whatever the switch says.
    for (auto it = m_hoverNames.constBegin(); it != m_hoverNames.constEnd(); ++it) {
        const QString &name = it.value();
        if ((name == QLatin1String("spb_videos") && m_config->helpRows.empty()) || !m_names->has(helpTarget(name)))
            continue;
        // The tip was set on the target, which can be another control than the hovered one, so it
        // has to be removed there.
        m_names->widget(helpTarget(name))->setToolTip(QString());
    }
}

void CompositeCombiner::ajudaClick()
{
    // The switch takes effect at once, not at the next pointer entry.
    applyHelpCursor();
    refreshHelpTips();
    showPadPicture();
}
