// "Semi Prontos" and "Palvex das Combinações" on the Lotofácil composite combiner: the page
// widgets from the row tables, the anchors and set-ups, and the window's handlers beside them.
#include "LotofacilReadyPages.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "CellGrid.h"
#include "CompositeCombiner.h"
#include "CompositeMarking.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "LongLoop.h"
#include "LotofacilPresets.h"
#include "OutsideAddresses.h"
#include "TFGerarNumJogos.h"
#include "Utf8.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>

namespace Groups {

namespace {

// Tooltip for the "Palvex das Combinações" run buttons whose size has a pattern below 3. The
// remaining sizes get a warning about the running time instead.
const char *const MinimumHint = "Na caixa ao lado está o mínimo  para obter pontuações, se quer \r\n"
                                "criar mais jogos do que esta estipulado, é so acrescentar o que\r\n"
                                "quer a mais. ex. está 1 você pode colocar 2-10 etc";
// Goes on the radios of sizes 22 and 23; size 23 gets a second line with its own estimate appended
// to it.
const char *const SlowHint = "Ao utilizar esta função, tenha em mente que a mesma irá demorar para  trazer o resultado";

// Searches depth first for the layout whose direct item is the widget and returns it only if it is
// a box layout, since the callers insert by index. A widget sitting in a grid, or in no layout at
// all, ends in null, and the callers then skip their insertion.
QBoxLayout *layoutHolding(QLayout *layout, QWidget *w)
{
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return qobject_cast<QBoxLayout *>(layout);
        // A widget or spacer item has no layout of its own, so the recursion gets null here and
        // returns at once.
        if (QBoxLayout *inner = layoutHolding(item->layout(), w))
            return inner;
    }
    return nullptr;
}

// A caption-less tool button with the standard picture and its hint.
Controls::SpeedButton *iconButton(const char *name, QStyle::StandardPixmap picture, const char *hint, QWidget *parent)
{
    auto *b = new Controls::SpeedButton(parent);
    b->setObjectName(utf8(name));
    // The picture comes from the parent's style, so the parent must not be null.
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(utf8(hint));
    b->setFixedSize(26, 24);
    return b;
}

} // namespace

// The window becomes the QObject parent and so deletes this object. The build steps look up and
// extend widgets such as TabJogos and Listbox_matrizes, so the window must have created those
// before this runs. The runs object is only stored here and is used when a button is clicked, so
// it has to outlive those clicks.
LotofacilReadyPages::LotofacilReadyPages(CompositeCombiner *window, LotofacilPresets *runs)
    : QObject(window), m_w(window), m_runs(runs)
{
    setObjectName(QStringLiteral("LotofacilReadyPages"));
    buildHandlers();
    buildSemiProntos();
    buildPalvex();
}

// The window owns the returned object through the parent link, so the caller must not delete it.
LotofacilReadyPages *installLotofacilReadyPages(CompositeCombiner *window, LotofacilPresets *runs)
{
    return new LotofacilReadyPages(window, runs);
}

// ------------------------------------------------------------------ "Semi Prontos"

void LotofacilReadyPages::buildSemiProntos()
{
    CompositeCombiner &w = *m_w;
    const PresetPage &page = semiProntos();
    w.names().addOperation(QStringLiteral("RadioButton2Click"), [this] { RadioButton2Click(); });
    w.addPresetPage(page);
    for (const PresetRow &row : page.rows) {
        // The click handler keeps this pointer into the row table for as long as the button
        // exists. The table must therefore stay in place and its rows must not be reallocated
        // after this loop.
        const PresetRow *r = &row;
        w.names().control<Controls::SpeedButton>(utf8(row.button))->onClick = [this, r] {
            m_runs->runGuarded(semiProntos(), *r);
        };
    }
    // One button serves the whole page; spb_videoClick finds out at click time which radio is
    // selected.
    w.names().control<Controls::SpeedButton>(QStringLiteral("spb_video"))->onClick = [this] { spb_videoClick(); };
    auto *label = w.names().widget(QStringLiteral("Label30"));
    auto *spin = w.names().widget(QStringLiteral("SpinEdit1"));
    // Moved before the spin box, whose position is read from the label's right edge. QRect's
    // right() is left + width - 1: a label at 10 with width 50 ends at 59, so the spin box starts
    // at 67.
    label->move(PresetPlaces::ButtonLeft - 120, 80);
    spin->move(label->geometry().right() + 8, 80);
    QWidget *pageWidget = w.names().widget(utf8(page.page));
    // expandedTo takes the larger value in each direction, so this can enlarge the page's minimum
    // but not shrink it. A minimum of 300x200 that needs 260x240 becomes 300x240.
    pageWidget->setMinimumSize(pageWidget->minimumSize().expandedTo(
        QSize(spin->geometry().right() + 8, qMax(spin->geometry().bottom(), label->geometry().bottom()) + 8)));
}

// Brings the page back to its starting state: pad and box 1 label cleared, the run button of each
// row and the video button hidden, the configuration controls visible again. SpeedButton32Click
// comes last, after the matrix list is emptied and box 9's keep box is unticked, so it works on
// that state.
void LotofacilReadyPages::RadioButton2Click()
{
    CompositeCombiner &w = *m_w;
    w.ClearNumberPad();
    w.boxLabel(1)->clear();
    for (const PresetRow &row : semiProntos().rows)
        w.names().widget(utf8(row.button))->hide();
    // The count dialog is reached through a global pointer that may be null, in which case there
    // is nothing to show again.
    if (FGerarNumJogos) {
        FGerarNumJogos->lbQteJogosAGerar->show();
        FGerarNumJogos->chkGerarQteJogos->show();
        FGerarNumJogos->spinGerarQteJogos->show();
    }
    showConfig(true);
    w.names().widget(QStringLiteral("spb_video"))->hide();
    // The matrix list is touched only when the window has the matrix tools; MatrixPass makes the
    // same check.
    if (w.hasMatrixTools())
        w.matrices().clear();
    if (Controls::CheckBox *nine = w.keepBox(9))
        nine->setChecked(false);
    w.SpeedButton32Click();
}

// Each name in the list is looked up and dereferenced until a checked radio is found, so a radio
// renamed or removed in the row table must be changed here too. The return after the first match
// keeps one click to one page.
void LotofacilReadyPages::spb_videoClick()
{
    // The first selected radio in the page's order opens its page; none selected: nothing.
    static const char *const order[] = {"rb_eliminar4",  "rb_eliminar5",  "rb_eliminar6", "rb_eliminar7",
                                        "rb_eliminar7b", "rb_eliminar8",  "rb_eliminar8b", "rb_eliminar8c",
                                        "rb_eliminar9",  "rb_eliminar9b", "rb_eliminar9c"};
    for (const char *radio : order)
        if (m_w->names().control<QAbstractButton>(utf8(radio))->isChecked()) {
            OutsideAddresses::openInBrowser(videoKey(utf8(radio)));
            return;
        }
}

// ------------------------------------------------------------------ "Palvex das Combinações"

void LotofacilReadyPages::buildPalvex()
{
    CompositeCombiner &w = *m_w;
    // The core's page of this caption is this member's TabSheet1.
    for (int i = 0; i < w.PageControl2->count(); ++i)
        if (w.PageControl2->widget(i)->objectName() == QLatin1String("tabpalvex"))
            w.PageControl2->widget(i)->setObjectName(QStringLiteral("TabSheet1"));
    const PresetPage &page = palvex();
    w.names().addOperation(QStringLiteral("RadioButton14Click"), [this] { RadioButton14Click(); });
    w.addPresetPage(page);
    QWidget *pageWidget = w.names().widget(utf8(page.page));

    // Radio and run button side by side, two columns of four.
    const QFontMetrics fm(pageWidget->font());
    // Measured over all sizes before anything is placed, so both columns use the same radio and
    // button widths and the rows line up.
    int radioW = 0, buttonW = 0;
    for (const MatrixSize &s : matrixSizes()) {
        radioW = qMax(radioW, w.names().widget(utf8(s.radio))->sizeHint().width());
        buttonW = qMax(buttonW, fm.horizontalAdvance(utf8(s.buttonCaption)) + 16);
    }
    buttonW = qMax(buttonW, 64);
    int right = 0, bottom = 0;
    for (size_t i = 0; i < matrixSizes().size(); ++i) {
        const MatrixSize &s = matrixSizes()[i];
        // Index / 4 picks the column and index % 4 the row. With radioW 90 and buttonW 64, index 5
        // lands in column 1, row 1: x = 8 + 178 = 186 and y = 32 + 24 = 56.
        const int x = 8 + int(i / 4) * (radioW + buttonW + 24);
        const int y = 32 + int(i % 4) * 24;
        auto *radio = w.names().control<Controls::RadioButton>(utf8(s.radio));
        radio->setGeometry(x, y, radioW, 22);
        // The capture refers to the table element itself, not to something local to the loop, so
        // matrixSizes() must return a table that lives as long as these buttons.
        radio->onClick = [this, &s] { MatrixSizeSetUp(s); };
        if (s.size == 22)
            radio->setToolTip(utf8(SlowHint));
        else if (s.size == 23)
            radio->setToolTip(utf8(SlowHint) + QStringLiteral("\r\n") + utf8("esta será de 20 a 40 minutos."));
        auto *button = w.names().control<Controls::SpeedButton>(utf8(s.button));
        button->setGeometry(x + radioW + 4, y, buttonW, 22);
        button->setAutoRaise(false);
        button->show();
        // The page's own handlers do not hide these run buttons. A click on one whose radio is not
        // checked is dropped inside MatrixSizeRun.
        button->onClick = [this, &s] { MatrixSizeRun(s); };
        if (s.pattern < 3)
            button->setToolTip(utf8(MinimumHint));
        else if (s.size == 22)
            button->setToolTip(utf8("Esta combinação demora a trazer o resultado,\r\nesta será de 1 a 3 minutos."));
        else
            button->setToolTip(utf8("Esta combinação demora a trazer o resultado,\r\nesta será de 3 a 8 minutos."));
        // The far edges of the button block are collected here; the counts and the note are placed
        // to the right of them.
        right = qMax(right, button->geometry().right());
        bottom = qMax(bottom, button->geometry().bottom());
    }

    // The two counts with their labels, and the note beside them.
    const int left = right + 24;
    auto *matricesLabel = qobject_cast<QLabel *>(w.names().widget(utf8(page.repeatLabel)));
    // Sized before it is placed, because its width decides where the second column of counts
    // starts.
    matricesLabel->adjustSize();
    matricesLabel->move(left, 8);
    auto *matricesSpin = w.names().control<Controls::SpinEdit>(utf8(page.repeatSpin));
    matricesSpin->setGeometry(left, 8 + matricesLabel->height() + 4, 72, matricesSpin->sizeHint().height());
    // Zero is allowed and makes plannedLines return 0, so such a run is not refused for lack of
    // room.
    matricesSpin->setMinValue(0);
    matricesSpin->setMaxValue(9999);
    // The second column clears whichever is wider, the label or the 72 pixel spin box. A label 110
    // wide puts it at left + 126.
    const int second = left + qMax(matricesLabel->width(), 72) + 16;
    auto *gamesLabel = new QLabel(QStringLiteral("Quantos Jogos"), pageWidget);
    // MatrixSizeSetUp finds this label, SpinEdit41 and Label59 by these object names, so the names
    // must match the ones used there.
    gamesLabel->setObjectName(QStringLiteral("lblQuantosJogos"));
    gamesLabel->adjustSize();
    gamesLabel->move(second, 8);
    // Label, spin box and note start hidden and appear when MatrixSizeSetUp runs for a checked
    // radio.
    gamesLabel->hide();
    auto *games = new Controls::SpinEdit(pageWidget);
    games->setObjectName(QStringLiteral("SpinEdit41"));
    games->setValue(1);
    games->setGeometry(second, matricesSpin->y(), 72, matricesSpin->height());
    games->hide();
    auto *note = new QLabel(utf8("Coloque do lado  quantas jogos quer\r\n"
                                 "que o Palvex faça de cada matriz; os valores\r\n"
                                 "que aparecem nas caixas são o mínimo\r\n"
                                 "necessário para obter prêmios"),
                            pageWidget);
    note->setObjectName(QStringLiteral("Label59"));
    note->adjustSize();
    note->move(left, matricesSpin->geometry().bottom() + 8);
    note->hide();
    // The old value can be overwritten without a maximum, because second already lies beyond the
    // button columns.
    right = qMax(second + qMax(gamesLabel->width(), 72), note->geometry().right());
    bottom = qMax(bottom, note->geometry().bottom());
    pageWidget->setMinimumSize(pageWidget->minimumSize().expandedTo(QSize(right + 8, bottom + 8)));
}

// Lighter than RadioButton2Click: it leaves the matrix list, the count dialog and the keep boxes
// alone. showConfig(true) brings back the controls that MatrixSizeSetUp hides.
void LotofacilReadyPages::RadioButton14Click()
{
    CompositeCombiner &w = *m_w;
    w.ClearNumberPad();
    showConfig(true);
    w.SpeedButton32Click();
}

// Prepares the window for one size and builds nothing. All 25 numbers are freed even when the
// radio turns out to be unchecked; the rest of the set-up happens only for a checked one. The
// configuration controls are filled first and then hidden, leaving just the counts the user may
// change.
void LotofacilReadyPages::MatrixSizeSetUp(const MatrixSize &s)
{
    CompositeCombiner &w = *m_w;
    Controls::Named &n = w.names();
    for (int k = 1; k <= 25; ++k)
        w.SetNumberState(k, CombinerPad::Free);
    if (!n.control<QAbstractButton>(utf8(s.radio))->isChecked())
        return;
    // Only recorded: the run turns the count dialog's switch on, so a build by hand in
    // between still asks.
    w.rdoSortearDezenas->setChecked(true);
    w.spinFixas->setValue(0);
    w.spinNrPedras->setValue(1);
    // Both spin boxes take the matrix size: for size 22, each is set to 22.
    w.spinNrGrupos->setValue(s.size);
    w.spinDezenasPorJogo->setValue(s.size);
    w.btnMarcarTodasClick();
    showConfig(false);
    n.widget(QStringLiteral("Label59"))->show();
    auto *matrices = n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit11"));
    // Reset even when the box is about to be hidden, because plannedLines reads it regardless of
    // visibility. A size that does not ask for matrices thus counts as one pass instead of
    // inheriting the previous size's number.
    matrices->setValue(1);
    matrices->setVisible(s.asksMatrices);
    n.widget(QStringLiteral("lblQuantasMatrizes"))->setVisible(s.asksMatrices);
    // Above the games a matrix lists every game stays anyway.
    auto *games = n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit41"));
    // The limits are set before the value, so kept is measured against this size's range and not
    // the one left by the previous size.
    games->setMinValue(0);
    games->setMaxValue(s.listed);
    games->setValue(s.kept);
    games->show();
    n.widget(QStringLiteral("lblQuantosJogos"))->show();
}

// Returns the lines a run adds to box 2, as passes times games kept per pass. Only pattern 1 is
// counted; the others give 0 and so pass the room check in MatrixSizeRun. Kept is capped at the
// games the matrix lists: 3 passes, 50 asked and 40 listed give 120. The 64-bit product avoids
// overflow with large counts.
qint64 LotofacilReadyPages::plannedLines(const MatrixSize &s) const
{
    if (s.pattern != 1)
        return 0;
    Controls::Named &n = m_w->names();
    const qint64 passes = qMax(0, n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit11"))->value());
    const qint64 kept = qBound<qint64>(0, qint64(n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit41"))->value()),
                                       qint64(s.listed));
    return passes * kept;
}

// Runs the preset row of one size through the shared runner. Clicks during a build or another
// preset are ignored without a message, while a lack of room in box 2 is reported.
void LotofacilReadyPages::MatrixSizeRun(const MatrixSize &s)
{
    CompositeCombiner &w = *m_w;
    if (w.isBuilding() || w.isRunningPreset())
        return;
    if (!w.names().control<QAbstractButton>(utf8(s.radio))->isChecked())
        return;   // the guard is silent
    // A run cannot be stopped and its passes pile up in box 2: refused before it starts.
    const qint64 lines = plannedLines(s);
    // Clamped at zero for a box already at or over the limit. If the limit were 1000 and box 2
    // held 900, the room would be 100 and a plan of 120 lines would be refused.
    const qint64 room = qMax<qint64>(0, ListLimit::MaxLines - w.box(2).count());
    if (lines > room) {
        Dialogs::messageBox(ListLimit::tooManyText(lines, room), AttentionCaption());
        return;
    }
    m_runs->runGuarded(palvex(), rowOf(s));
}

// ------------------------------------------------------------------ handlers of the window

void LotofacilReadyPages::buildHandlers()
{
    CompositeCombiner &w = *m_w;
    Controls::Named &n = w.names();

    // Mirror hand-offs of boxes 2 and 9 and box 3 -> box 2, beside box 1's "Espelho".
    QBoxLayout *row = layoutHolding(w.TabJogos->layout(), w.spb_espelho);
    // Without spb_espelho the three buttons still need a parent, so they fall back to the tab
    // itself.
    QWidget *parent = w.spb_espelho ? w.spb_espelho->parentWidget() : w.TabJogos;
    auto *b41 = iconButton("SpeedButton41", QStyle::SP_ArrowRight, "espelhar", parent);
    b41->onClick = [this] { SpeedButton41Click(); };
    auto *b35 = iconButton("SpeedButton35", QStyle::SP_ArrowForward, "Espelhar Jogos", parent);
    b35->onClick = [this] { SpeedButton35Click(); };
    auto *b40 = iconButton("SpeedButton40", QStyle::SP_ArrowUp,
                           "Clique aqui para mandar os números escolhidos para o outro componente", parent);
    b40->onClick = [this] { SpeedButton40Click(); };
    if (row) {
        const int at = row->indexOf(w.spb_espelho) + 1;
        // All three go in at the same index, each pushing the earlier ones right, so they are
        // inserted in reverse. With spb_espelho at 2 the result is b41 at 3, b35 at 4 and b40 at
        // 5.
        row->insertWidget(at, b40);
        row->insertWidget(at, b35);
        row->insertWidget(at, b41);
    }

    // "Trabalhar Matrizes" under the matrices list.
    QWidget *list = n.widget(QStringLiteral("Listbox_matrizes"));
    auto *pass = new Controls::SpeedButton(QStringLiteral("Trabalhar Matrizes"), list->parentWidget());
    pass->setObjectName(QStringLiteral("SpeedButton85"));
    pass->setMinimumWidth(pass->fontMetrics().horizontalAdvance(pass->text()) + 16);
    pass->onClick = [this] { MatrixPass(); };
    if (QBoxLayout *column = layoutHolding(list->parentWidget()->layout(), list))
        column->insertWidget(column->indexOf(list) + 1, pass);
    n.addOperation(QStringLiteral("MatrixPass"), [this] { MatrixPass(); });
    // MatrixPass leaves SkipCountQuestion set when it ends; this operation is the named way to
    // switch the question back on.
    n.addOperation(QStringLiteral("AskCountAgain"), [this] { m_w->SkipCountQuestion = false; });
    // The first matrix picked; on an empty list (box 4 refused to fill it) nothing is
    // selected, the pad is freed and the run goes on.
    n.addOperation(QStringLiteral("PickFirstMatrix"), [this] {
        BetListModel &list = m_w->matrices();
        list.setItemIndex(list.isEmpty() ? -1 : 0);
        m_w->Listbox_matrizesClick();
    });

    // "Excluir n/m" under boxes 1 and 2.
    const struct {
        int box;
        const char *name;
        void (LotofacilReadyPages::*handler)();
    } deletes[] = {{1, "SpeedButton159", &LotofacilReadyPages::SpeedButton159Click},
                   {2, "SpeedButton178", &LotofacilReadyPages::SpeedButton178Click}};
    for (const auto &d : deletes) {
        auto *b = new Controls::SpeedButton(QStringLiteral("Excluir n/m"), w.TabJogos);
        b->setObjectName(utf8(d.name));
        b->setAutoRaise(true);
        // Copied out because the table is local to this function; the click handler must hold the
        // member pointer by value.
        const auto handler = d.handler;
        b->onClick = [this, handler] { (this->*handler)(); };
        if (QBoxLayout *cell = layoutHolding(w.TabJogos->layout(), w.boxLabel(d.box)))
            cell->insertWidget(cell->indexOf(w.boxLabel(d.box)) + 1, b, 0, Qt::AlignLeft);
    }

    // "copiar" in the context menus of boxes 1 and 2.
    if (auto *menu1 = w.findChild<QMenu *>(QStringLiteral("PopupMenu1"))) {
        QAction *copy = menu1->addAction(QStringLiteral("copiar"));
        // The numbering is crossed: copiar2 belongs to box 1 and copiar1 to box 2, both here and
        // in the operations registered below.
        copy->setObjectName(QStringLiteral("copiar2"));
        connect(copy, &QAction::triggered, this, guarded([this] { CopyCurrentLine(1); }));
    }
    auto *menu2 = new QMenu(&w);
    menu2->setObjectName(QStringLiteral("PopupMenu2"));
    QAction *copy = menu2->addAction(QStringLiteral("copiar"));
    copy->setObjectName(QStringLiteral("copiar1"));
    connect(copy, &QAction::triggered, this, guarded([this] { CopyCurrentLine(2); }));
    BetListView *second = w.boxView(2);
    // Qt emits customContextMenuRequested only under this policy; without it the menu would never
    // open.
    second->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the signal reports viewport coordinates, hence the mapping through the
    // viewport and not the view. popup returns at once instead of blocking until the menu closes.
    connect(second, &QWidget::customContextMenuRequested, menu2,
            guarded([menu2, second](const QPoint &at) { menu2->popup(second->viewport()->mapToGlobal(at)); }));
    n.addOperation(QStringLiteral("copiar2Click"), [this] { CopyCurrentLine(1); });
    n.addOperation(QStringLiteral("copiar1Click"), [this] { CopyCurrentLine(2); });

    // Entering box 1 or the result line.
    w.boxView(1)->installEventFilter(this);
    if (w.edt_resultado)
        w.edt_resultado->installEventFilter(this);
}

// Reacts to focus entering the two watched widgets and then hands the event to the base class,
// which does not consume it, so the widget still gets its normal focus handling.
bool LotofacilReadyPages::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (e->type() == QEvent::FocusIn) {
            if (watched == m_w->boxView(1))
                ListBoxJogosEnter();
            else if (watched == m_w->edt_resultado)
                edt_resultadoEnter();
        }
        return QObject::eventFilter(watched, e);
    });
}

void LotofacilReadyPages::SpeedButton41Click()
{
    m_w->MirrorHandOff(2);
}

void LotofacilReadyPages::SpeedButton35Click()
{
    m_w->MirrorHandOff(9);
}

// Builds games for each line of the matrix list in turn, by driving the same handlers and build
// button a user would. It does nothing during another build, without the matrix tools, or when the
// long loop does not start. Box 2's keep box is ticked once before the first build and is not
// restored afterwards.
void LotofacilReadyPages::MatrixPass()
{
    CompositeCombiner &w = *m_w;
    if (w.isBuilding() || !w.hasMatrixTools())
        return;
    LongLoop loop(&w);
    if (!loop.isRunning())
        return;
    if (Controls::CheckBox *keep = w.keepBox(2))
        keep->setChecked(true);
    BetListModel &list = w.matrices();
    // The build button is chosen once, so changing CheckBox2 during the pass has no effect on the
    // lines still to come.
    const QString build = w.names().control<QAbstractButton>(QStringLiteral("CheckBox2"))->isChecked()
                              ? QStringLiteral("btnMontarJogos3")
                              : QStringLiteral("btnMontarJogos2");
    // The question stays skipped after the pass, until a line is picked again.
    for (int i = 0; i < list.count(); ++i) {
        list.setItemIndex(i);
        w.Listbox_matrizesClick();
        w.btnSortearGruposClick();
        // Must follow Listbox_matrizesClick, since picking a line turns the question back on. Set
        // earlier, it would be lost before the build starts.
        w.SkipCountQuestion = true;
        // Clears a cancellation left over from an earlier build, which would otherwise end the
        // pass after this line.
        w.BuildCancelled = false;
        w.names().press(build);
        // "Parar" ends the whole pass; the earlier lines' games stay.
        if (w.BuildCancelled || loop.closeRequested())
            break;
        loop.pump();
    }
}

// Moves the selected lines of box 3 into box 2. Both boxes change, so both count labels are
// refreshed.
void LotofacilReadyPages::SpeedButton40Click()
{
    CompositeCombiner &w = *m_w;
    if (w.isBuilding())
        return;
    w.MoveSelectedLines(w.box(3), w.box(2));
    // Sorted once, not kept sorted.
    BetListModel &second = w.box(2);
    second.setSorted(true);
    second.setSorted(false);
    w.GameCountText(2);
    w.GameCountText(3);
}

// Rewrites the result line in ascending order when it gains focus: "05 12 03" becomes "03 05 12 ",
// with a space after the last piece too.
void LotofacilReadyPages::edt_resultadoEnter()
{
    QLineEdit *edit = m_w->edt_resultado;
    QStringList pieces = SplitByDelimiter(QLatin1Char(' '), edit->text());
    // The pieces are compared as text, so numeric order depends on equal digit counts: "02" sorts
    // before "10", but "2" sorts after it.
    std::sort(pieces.begin(), pieces.end());
    QString text;
    for (const QString &p : pieces)
        text += p + QLatin1Char(' ');
    edit->clear();
    edit->setText(text);
}

void LotofacilReadyPages::SpeedButton159Click()
{
    m_w->DeleteUnmarkedLines(1);
}

void LotofacilReadyPages::SpeedButton178Click()
{
    m_w->DeleteUnmarkedLines(2);
}

// Copies the box's current line, not its whole selection. The upper bound check also covers an
// index that no longer fits the list.
void LotofacilReadyPages::CopyCurrentLine(int box)
{
    const BetListModel &b = m_w->box(box);
    const int i = b.itemIndex();
    // No current line: nothing to copy, the clipboard keeps what it held.
    if (i < 0 || i >= b.count())
        return;
    QGuiApplication::clipboard()->setText(b.text(i));
}

// Refreshes box 1's count text and schedules a repaint. The update goes to the viewport because
// that is the widget a scroll area draws its contents on.
void LotofacilReadyPages::ListBoxJogosEnter()
{
    m_w->GameCountText(1);
    m_w->boxView(1)->viewport()->update();
}

} // namespace Groups
