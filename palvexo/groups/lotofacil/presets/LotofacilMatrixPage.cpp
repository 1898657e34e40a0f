// The preset page "criar matrizes" and the hover help of the "N Jogo" buttons.
#include "LotofacilPresets.h"
#include "DeliveredLook.h"
#include "BetListModel.h"
#include "BuildEngine.h"
#include "CompositeCombiner.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "ProgramFolder.h"
#include "Utf8.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>

namespace Groups {

namespace {

// The separator goes between the parts, with none after the last.
QString joined(std::initializer_list<const char *> parts, const char *separator)
{
    QStringList out;
    for (const char *p : parts)
        out << utf8(p);
    return out.join(utf8(separator));
}

} // namespace

// Built on the first call and kept until the program ends. The click handlers hold pointers to
// these rows and matrixRun turns a row's address into an index, so the vector must not be changed
// or copied for those uses.
const std::vector<LotofacilPresets::MatrixRow> &LotofacilPresets::matrixRows()
{
    // The number before the flag is the most games that may be kept per matrix. For 16 to 20
    // numbers it equals the possible 15-number games, such as C(17,15) = 136. For 21 to 23 it is
    // lower: 54000 against C(21,15) = 54264.
    static const std::vector<MatrixRow> rows{
        {"rbtv_16_1", "16 pedras", 231, 14, "SpeedButton271", 322, 14, 16, true, "concatenar4", 16},
        {"rbtv_17_1", "17 pedras", 231, 33, "SpeedButton268", 322, 33, 136, false, "concatenar1", 17},
        {"rbtv_18_1", "18 pedras", 231, 52, "SpeedButton269", 322, 52, 816, true, "concatenar1", 18},
        {"rbtv_19_1", "19 pedras", 231, 70, "SpeedButton270", 322, 70, 3876, true, "concatenar1", 19},
        {"rbtv_20_1", "20 pedras", 399, 14, "SpeedButton272", 490, 14, 15504, true, "concatenar1", 20},
        {"rbtv_21_1", "21 pedras", 399, 33, "SpeedButton275", 490, 33, 54000, true, "concatenar1", 21},
        {"rbtv_22_1", "22 pedras", 399, 52, "SpeedButton273", 490, 52, 15504, true, "concatenar1", 22},
        {"rbtv_23_1", "23 pedras", 399, 70, "SpeedButton274", 490, 70, 15504, true, "concatenar1", 23},
    };
    return rows;
}

// Creates the tab with its controls and prepares the stage lists for the row buttons and for "Sua
// Escolha"; no stage runs yet. Stages refer to controls by object name, so a name changed here
// must also change in the stages, and the compiler will not notice a mismatch.
void LotofacilPresets::buildMatrixPage()
{
    using namespace Stages;
    CompositeCombiner &w = *m_w;
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet6"));
    w.PageControl2->addTab(page, QStringLiteral("criar matrizes"));
    // The page is the parent and so owns the control. The object name is what later lookups
    // through names() depend on.
    auto radio = [page](const char *name, const char *caption, int x, int y) {
        auto *r = new Controls::RadioButton(utf8(caption), page);
        r->setObjectName(utf8(name));
        r->move(x, y);
        r->adjustSize();
        return r;
    };
    auto spin = [page](const char *name, int x, int y, QString tip) {
        auto *s = new Controls::SpinEdit(page);
        s->setObjectName(utf8(name));
        s->setGeometry(x, y, 64, s->sizeHint().height());
        s->setToolTip(tip);
        return s;
    };
    auto *anchor = radio("RadioButton1", "Âncora", 5, 0);
    // Checked before onClick is attached, so RadioButton1Click cannot run while the page is half
    // built.
    anchor->setChecked(true);
    anchor->onClick = [this] { RadioButton1Click(); };
    auto *matrices = radio("rbt_matriz_1", "Matrizes", 41, 16);
    Look::setStateColours(matrices, QColor(), QColor(Qt::blue));
    matrices->onClick = [this] { rbt_matriz_1Click(); };
    auto *choice = new Controls::SpeedButton(QStringLiteral("Sua Escolha"), page);
    choice->setObjectName(QStringLiteral("SpeedButton65"));
    choice->move(112, 15);
    choice->resize(choice->sizeHint());
    choice->setAutoRaise(false);
    choice->onClick = [this] { SpeedButton65Click(); };
    // SpinEdit4 holds the numbers per matrix and SpinEdit5 how many matrices to make. Both stay
    // hidden until rbt_matriz_1Click shows them.
    spin("SpinEdit4", 41, 46, joined({"coloque de quanto quer ", "que o Palvex crie sua ", "Matriz. Ex. 18 ou 20 etc"}, "\r\n"))->hide();
    spin("SpinEdit5", 121, 46, joined({"Coloque aqui quantas Matrizes ", "quer que o Palvex faça para ", "você"}, "\r\n"))->hide();
    // How many times a row's run goes through the matrix list. MatrixRowSetup hides it and puts it
    // back to 1.
    spin("SpinEdit27", 874, 10, {})->setValue(1);
    // How many games to keep from each matrix. It appears when a row is chosen, and MatrixRowSetup
    // then sets its range.
    auto *kept = spin("SpinEdit6", 986, 10,
                      joined({"Coloque aqui, quantos jogos quer ", "que o Palvex faça de cada matriz."}, "\r\n"));
    kept->setValue(1);
    kept->hide();
    const QString buttonTip = joined({"Na caixa ao lado está o mínimo  para obter pontuações, se quer ",
                                      "criar mais jogos do que esta estipulado, é so acrescentar o que",
                                      "quer a mais. ex. está 1 você pode colocar 2-10 etc"},
                                     "\r\n");
    for (const MatrixRow &r : matrixRows()) {
        // Points into the static table, so the handlers can use it long after this loop has ended.
        const MatrixRow *row = &r;
        radio(r.radio, r.caption, r.left, r.top)->onClick = [this, row] { MatrixRowSetup(*row); };
        auto *b = new Controls::SpeedButton(QStringLiteral("1 Jogo"), page);
        b->setObjectName(utf8(r.button));
        b->move(r.buttonLeft, r.buttonTop);
        b->resize(qMax(60, b->sizeHint().width()), 19);
        b->setAutoRaise(false);
        b->setToolTip(buttonTip);
        b->onClick = [this, row] { MatrixRowRun(*row); };

        Run run;
        run.page = PresetPage{"TabSheet6", "RadioButton1", "Âncora", {5, 0}, nullptr, "SpinEdit27", 1, nullptr, nullptr,
                              nullptr, nullptr, {}, /*keepsWaitingText*/ true};
        // Refers to the row inside run, so it may be used only until run is moved into the list
        // below.
        PresetRow &p = run.row;
        p.radio = r.radio;
        p.radioCaption = r.caption;
        p.setUp.shape = PresetSetUp::Shape::B;
        p.button = r.button;
        p.buttonCaption = "1 Jogo";
        p.buttonHint = "";
        p.busy = r.hidesPages ? PresetRow::Busy::WorkArea : PresetRow::Busy::PictureOnly;
        // One turn per matrix line: the line becomes the pool, box 1 is built from it and cut down
        // to SpinEdit6 random games. For "18 pedras" the spins are set to 0, 1, 18 and 15. Box 2
        // is marked as kept at the end of the turn so that the next one does not replace it;
        // MatrixRowRun counts on the lines adding up there.
        p.body = {loopPerMatrixLine(),
                  beginUnattended(),
                  poolMode(),
                  show("rdoEscolherFixas"),
                  setSpins(0, 1, r.numbers, 15),
                  pickMatrix(PresetValue::loopIndex()),
                  draw(),
                  build(1),
                  keepRandomLines(1, PresetValue::ofSpin("SpinEdit6")),
                  press("SpeedButton189"),
                  keepBox(2, true),
                  loopEnd()};
        p.epilogue = {endBusy(), restoreDialog(), setChecked(r.untick, false), resetTab(), press("BlankMatrixLabels")};
        // The page receives a copy, so p must be complete by now; a stage added later would be
        // missing from it.
        run.page.rows = {p};
        // Runs are stored in the order of matrixRows(), which is what matrixRun needs to find them
        // by index.
        m_matrixRuns.push_back(std::move(run));
    }
    // SpinEdit6 is the rightmost control and ends at 986 + 64. With a margin of 8 the page needs a
    // width of 1058.
    page->setMinimumSize(986 + 64 + 8, 100);

    // "Sua Escolha".
    m_choice.page = PresetPage{"TabSheet6", "RadioButton1", "Âncora", {5, 0}, nullptr, "SpinEdit5", 1, nullptr, nullptr,
                               nullptr, nullptr, {}, /*keepsWaitingText*/ true};
    PresetRow &c = m_choice.row;
    c.radio = "rbt_matriz_1";
    c.radioCaption = "Matrizes";
    c.setUp.shape = PresetSetUp::Shape::B;
    c.button = "SpeedButton65";
    c.buttonCaption = "Sua Escolha";
    c.buttonHint = "";
    c.busy = PresetRow::Busy::PictureOnly;
    c.busyAfterPrologue = true;
    // Runs once before the passes. It drops the matrices held so far and builds box 4, which the
    // body then loads as its matrix.
    c.prologue = {press("ClearMatrices"), press("BlankMatrixLabels"), draw(), show("rdoEscolherFixas"), build(4)};
    // Names the spin without reading it: the size is typed after this page has been built.
    const PresetValue m = PresetValue::ofSpin("SpinEdit4");
    // Each pass adds one matrix of m numbers to box 1. The keep mark is set only after the build,
    // so the first pass follows the user's own setting and later passes append. The last stage
    // returns the spins to 0, 1, 25, 25, the values from rbt_matriz_1Click; with m = 18 the draw
    // itself used 0, 18, 1, 18.
    c.body = {loadMatrices(4), pickMatrix(0),     beginUnattended(),      poolMode(),   show("rdoEscolherFixas"),
              setSpins(0, m, 1, m), draw(),       build(1),               keepBox(1, true), Stages::showConfig(),
              setSpins(0, 1, 25, 25)};
    // The save must stay first, because its failure has to stop the run ahead of the presses after
    // it. The keep mark that the body set on box 1 is taken off near the end, or later builds
    // would go on appending.
    c.epilogue = {press("SaveBox1Internal"), press("SpeedButton29"), press("btnConferencia"), press("SpeedButton32"),
                  endBusy(),  restoreDialog(), Stages::showConfig(), keepBox(1, false), resetTab()};
    m_choice.page.rows = {c};
    // Gives the press stages above something to find under this name when they run; the two
    // strings must match exactly.
    w.names().addOperation(QStringLiteral("ClearMatrices"), [this] { m_w->matrices().clear(); });
    w.names().addOperation(QStringLiteral("SaveBox1Internal"), [this] {
        // Written whole or not at all; a failure ends the run before anything is loaded or sent.
        try {
            m_w->box(1).saveToFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
        } catch (const LinesFileError &e) {
            Dialogs::errorBox(QString::fromUtf8(e.what()));
            throw RunStageFailed{};
        }
    });
}

// Works from the row's address, so pass an element of matrixRows() and not a copy of one.
const PresetRow &LotofacilPresets::matrixRun(const MatrixRow &row) const
{
    return m_matrixRuns[size_t(&row - matrixRows().data())].row;
}

// Goes back to the neutral choice: the configuration that MatrixRowSetup hides is shown again and
// the number pad is emptied.
void LotofacilPresets::RadioButton1Click()
{
    m_w->ClearNumberPad();
    showConfig(true);
    m_w->spinFixas->setValue(0);
}

// Prepares the window when a row's radio is clicked; MatrixRowRun refuses to start until that
// radio is checked.
void LotofacilPresets::MatrixRowSetup(const MatrixRow &row)
{
    CompositeCombiner &w = *m_w;
    Controls::Named &n = w.names();
    // Done ahead of the test below, so the pad is reset even when the radio turns out to be
    // unchecked.
    for (int k = 1; k <= 25; ++k)
        w.SetNumberState(k, 0);
    if (!n.control<QAbstractButton>(utf8(row.radio))->isChecked())
        return;
    w.rdoSortearDezenas->setChecked(true);
    // The zeros only clear what an earlier choice left. The run sets its own values through
    // setSpins on each turn.
    w.spinFixas->setValue(0);
    w.spinNrPedras->setValue(0);
    w.spinNrGrupos->setValue(0);
    w.spinDezenasPorJogo->setValue(0);
    w.btnMarcarTodasClick();
    showConfig(false);
    // The label is optional, so its presence is tested before it is used.
    if (n.has(QStringLiteral("Label59")))
        n.widget(QStringLiteral("Label59"))->show();
    auto *kept = n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit6"));
    kept->show();
    // The range depends on the row: "17 pedras" allows 1 to 136 games per matrix, "16 pedras" 1 to
    // 16.
    kept->setMinValue(1);
    kept->setMaxValue(row.maxKept);
    auto *passes = n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit27"));
    passes->hide();
    // Hidden, but still read by MatrixRowRun, so it is put to 1 for a single turn through the
    // matrix list.
    passes->setValue(1);
}

// Makes its checks before the first stage, so a refusal leaves the boxes as they were. An
// unchecked radio ends the call without a message.
void LotofacilPresets::MatrixRowRun(const MatrixRow &row)
{
    CompositeCombiner &w = *m_w;
    if (w.isBuilding() || w.isRunningPreset())
        return;
    Controls::Named &n = w.names();
    if (!n.control<QAbstractButton>(utf8(row.radio))->isChecked())
        return;
    const qint64 passes = qMax(0, n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit27"))->value());
    // A matrix cannot give more games than C(numbers, 15), so a larger entry does not inflate the
    // estimate: 40 typed for "16 pedras" counts as 16.
    const qint64 keep = qMin<qint64>(qMax(0, n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit6"))->value()),
                                     presetBinomial(row.numbers, 15));
    // With 100 lines in box 2, one pass, 10 matrices and 5 games from each, the plan is 150 lines.
    // Doubles keep the product from overflowing. An empty matrix list adds nothing and is not
    // refused here.
    const double lines = double(w.box(2).count()) + double(passes) * double(w.matrices().count()) * double(keep);
    if (lines > double(Groups::ListLimit::MaxLines)) {
        // Capped before the cast, since converting a double beyond the range of qint64 is
        // undefined.
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(qint64(qMin(lines, 9e18))), AttentionCaption());
        return;
    }
    // Page and row come from the same index and must stay a pair.
    runGuarded(m_matrixRuns[size_t(&row - matrixRows().data())].page, matrixRun(row));
}

// Prepares "Sua Escolha" in the way MatrixRowSetup does for the rows, but leaves the spins at the
// values with which the prologue of m_choice starts.
void LotofacilPresets::rbt_matriz_1Click()
{
    CompositeCombiner &w = *m_w;
    Controls::Named &n = w.names();
    for (int k = 1; k <= 25; ++k)
        w.SetNumberState(k, 0);
    if (!n.control<QAbstractButton>(QStringLiteral("rbt_matriz_1"))->isChecked())
        return;
    w.rdoSortearDezenas->setChecked(true);
    w.spinFixas->setValue(0);
    // Keep these three in step with the last setSpins of m_choice, which restores them after each
    // pass.
    w.spinNrPedras->setValue(1);
    w.spinNrGrupos->setValue(25);
    w.spinDezenasPorJogo->setValue(25);
    w.btnMarcarTodasClick();
    // Each click on the radio that leaves it checked puts both back to 1, dropping whatever was
    // typed before.
    for (const char *s : {"SpinEdit4", "SpinEdit5"}) {
        n.widget(utf8(s))->show();
        n.setValue(utf8(s), 1);
    }
}

// Checks the two spins and the size of the result, then starts the run prepared in m_choice. The
// run reads the same spins again by name, so the values checked here are the ones it uses.
void LotofacilPresets::SpeedButton65Click()
{
    CompositeCombiner &w = *m_w;
    if (w.isBuilding() || w.isRunningPreset())
        return;
    Controls::Named &n = w.names();
    if (!n.control<QAbstractButton>(QStringLiteral("rbt_matriz_1"))->isChecked())
        return;
    // Refused before anything changes: the original would replace the shared file with an
    // empty one, or with matrices of a size the spins clamped, and send them.
    const int count = n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit5"))->value();
    const int size = n.control<Controls::SpinEdit>(QStringLiteral("SpinEdit4"))->value();
    if (count < 1) {
        Dialogs::messageBox(utf8("Coloque quantas matrizes quer criar (1 ou mais)."), AttentionCaption());
        return;
    }
    // The number pad runs from 1 to 25, so a matrix cannot hold more than 25 different numbers.
    if (size < 1 || size > 25) {
        Dialogs::messageBox(utf8("Coloque de 1 a 25 dezenas por matriz."), AttentionCaption());
        return;
    }
    // Each pass makes one line. Lines already in box 1 count only if they are kept: 20 matrices
    // and 30 kept lines give 50, without the mark 20.
    const qint64 lines = qint64(count) + (w.keepBox(1)->isChecked() ? w.box(1).count() : 0);
    if (lines > Groups::ListLimit::MaxLines) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(lines), AttentionCaption());
        return;
    }
    runGuarded(m_choice.page, m_choice.row);
}

// ------------------------------------------------------------------ hover help

QString LotofacilPresets::hoverText(const QString &button)
{
    // Fillings for the first text: a, m and c are words, n is the example count in the box, p the
    // points and k the numbers needed.
    struct A {
        const char *a, *m, *c;
        int n, p, k;
    };
    // The second text has fixed wording for the place and the contests, so it varies only in the
    // three numbers and in v, which may be empty.
    struct B {
        int n, p, k;
        const char *v;
    };
    // Both tables are built on the first call and reused, which matters because the filter asks
    // for a text while the mouse moves. Keys are object names and must match those of the buttons
    // exactly.
    static const QHash<QString, A> templateA{
        {"SpeedButton200", {"ao lado", "permitido", "90% dos", 2, 1, 14}},
        {"SpeedButton65", {"ao lado", "permitido", "90% dos", 2, 1, 14}},
        {"SpeedButton201", {"ao lado", "estipulado", "90% dos", 2, 2, 13}},
        {"SpeedButton202", {"ao lado", "estipulado", "varios", 2, 3, 12}},
        {"SpeedButton203", {"ao lado", "estipulado", "vários ", 5, 4, 11}},
        {"SpeedButton208", {"ao lado", "estipulado", "vários ", 15, 4, 11}},
        {"SpeedButton209", {"ao lado", "estipulado", "vários ", 8, 4, 11}},
        {"SpeedButton210", {"ao lado", "estipulado", "vários ", 15, 4, 11}},
        {"SpeedButton211", {"ao lado", "estipulado", "vários ", 40, 4, 11}},
        {"SpeedButton212", {"ao lado", "estipulado", "vários ", 60, 4, 11}},
        {"SpeedButton67", {"ao lado", "estipulado", "vários ", 80, 4, 11}},
        {"SpeedButton204", {"ao lado", "permitido ", "vários", 2, 5, 10}},
        {"SpeedButton213", {"ao lado", "permitido ", "vários", 4, 5, 10}},
        {"SpeedButton214", {"embaixo", "permitido ", "vários", 6, 5, 10}},
        {"SpeedButton215", {"embaixo", "permitido ", "vários", 8, 5, 10}},
        {"SpeedButton219", {"ao lado", "permitido ", "vários", 12, 5, 10}},
        {"SpeedButton220", {"ao lado", "permitido ", "vários", 17, 5, 10}},
        {"SpeedButton34", {"ao lado", "permitido ", "vários", 27, 5, 10}},
        {"SpeedButton36", {"ao lado", "permitido ", "vários", 36, 5, 10}},
        {"SpeedButton37", {"ao lado", "permitido ", "vários", 52, 5, 10}},
        {"SpeedButton38", {"ao lado", "permitido ", "vários", 90, 5, 10}},
        {"SpeedButton43", {"ao lado", "permitido ", "vários", 3, 6, 10}},
        {"SpeedButton42", {"ao lado", "permitido ", "vários", 3, 6, 10}},
        {"SpeedButton44", {"ao lado", "permitido ", "vários", 5, 6, 10}},
        {"SpeedButton46", {"ao lado", "permitido ", "vários", 10, 6, 10}},
        {"SpeedButton47", {"ao lado", "permitido ", "vários", 18, 6, 10}},
        {"SpeedButton48", {"embaixo", "permitido ", "vários", 30, 6, 10}},
        {"SpeedButton49", {"ao lado", "permitido ", "vários", 45, 6, 10}},
        {"SpeedButton50", {"embaixo", "permitido ", "vários", 65, 6, 10}},
        {"SpeedButton52", {"ao lado", "permitido ", "vários", 100, 6, 10}},
        {"SpeedButton53", {"ao lado", "permitido ", "vários", 150, 6, 10}},
    };
    static const QHash<QString, B> templateB{
        {"SpeedButton207", {28, 8, 7, "você só "}}, {"SpeedButton225", {28, 8, 7, "você só "}},
        {"SpeedButton223", {28, 8, 7, "você só "}}, {"SpeedButton193", {15, 9, 6, ""}},
        {"SpeedButton194", {25, 10, 5, ""}},       {"SpeedButton227", {25, 10, 5, ""}},
    };
    // The lines of the message are separated by a lone carriage return.
    const QString cr = QStringLiteral("\r");
    const QString second = utf8("criar mais jogos do que esta estipulado, é so acrescentar o que");
    if (const auto it = templateA.constFind(button); it != templateA.constEnd()) {
        const A &t = *it;
        // For SpeedButton201 this gives "está 2", then "2 ponto em 90% dos concursos" and "13 e
        // não de 15".
        return utf8(" Na caixa ") + utf8(t.a) + utf8(" está o mínimo  para obter pontuações, se quer") + cr + second + cr
               + utf8("quer a mais. ex. está ") + QString::number(t.n) + utf8(" você pode colocar até o máximo ")
               + utf8(t.m) + cr + utf8("para ter ") + QString::number(t.p) + utf8(" ponto em ") + utf8(t.c)
               + utf8(" concursos isto não parece muito") + cr + utf8("mais ai você só precisa de ")
               + QString::number(t.k) + utf8(" e não de 15") + cr + utf8("LEMBRE-SE que você escolhe as ")
               + QString::number(t.k) + utf8(" dezenas.");
    }
    if (const auto it = templateB.constFind(button); it != templateB.constEnd()) {
        const B &t = *it;
        // v carries its own trailing space: SpeedButton207 reads "você só precisa de 7", while
        // SpeedButton193, with nothing in v, reads "precisa de 6".
        return utf8(" Na caixa embaixo está o mínimo  para obter pontuações, se quer") + cr + second + cr
               + utf8("quer a mais. ex. está ") + QString::number(t.n) + utf8(" você pode colocar 20-30 etc") + cr
               + utf8("para ter ") + QString::number(t.p) + utf8(" ponto em vários concursos isto é mais da metade ")
               + cr + utf8("do que precisa e ai ") + utf8(t.v) + utf8("precisa de ") + QString::number(t.k)
               + utf8(" e não de 15") + cr + utf8("LEMBRE-SE que você escolhe as ") + QString::number(t.k)
               + utf8(" dezenas.");
    }
    // An empty result means that the button has no help; buildHoverHelp and eventFilter both test
    // for it.
    return {};
}

// Searches the window's children by name, so it has to run after the pages have created their
// buttons. A button added later gets no help.
void LotofacilPresets::buildHoverHelp()
{
    for (QWidget *b : m_w->findChildren<QWidget *>())
        if (!b->objectName().isEmpty() && !hoverText(b->objectName()).isEmpty()) {
            // Without tracking, a widget receives move events only while a mouse button is held
            // down.
            b->setMouseTracking(true);
            b->installEventFilter(this);
        }
}

// Shows the help for the button under the pointer. The move itself is not consumed: these paths
// return false, so the button still receives it.
bool LotofacilPresets::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (e->type() != QEvent::MouseMove)
            return QObject::eventFilter(watched, e);
        // Only a movement that changes the pointer's place opens a box: the moves that follow a
        // closing box (synthetic, at the same place) would otherwise reopen it without end.
        const QPoint at = static_cast<QMouseEvent *>(e)->globalPosition().toPoint();
        if (at == m_lastHover)
            return false;
        // Stored before the tests below, so a move made while help is off still counts as seen.
        // Ticking CheckBox7 with the pointer at rest opens nothing until it moves again.
        m_lastHover = at;
        auto *help = m_w->names().control<QAbstractButton>(QStringLiteral("CheckBox7"));
        if (!help->isChecked() || m_hoverOpen || m_w->isRunningPreset() || m_w->isBuilding())
            return false;
        const QString text = hoverText(watched->objectName());
        if (text.isEmpty())
            return false;
        // Set while the box is shown, because further moves can arrive during that time and would
        // each open another one.
        m_hoverOpen = true;
        Dialogs::showMessage(text);
        m_hoverOpen = false;
        return false;
    });
}

} // namespace Groups
