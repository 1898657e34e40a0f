// The Dupla Sena combiner's tools beside the pad and the boxes: the contest picker, the
// matrices and their generate runs, the quadra pickers, "Unir Jogos", "Criar mais jogos"
// and the line tools.
#include "TFTrevanorcomposto_dsena.h"
#include "GuardedApplication.h"
#include "TextCommand.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CombinerLineTools.h"
#include "BuildEngine.h"
#include "CompositeMatrices.h"
#include "DialogService.h"
#include "JoinPairwise.h"
#include "MatrixLineRun.h"
#include "MemberPadParts.h"
#include "PadMatrixList.h"
#include "QuadraPick.h"
#include "Random.h"
#include "RowPickDialog.h"
#include "TDM.h"
#include "TSorteio.h"
#include "Utf8.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace Groups {

// Three cases are tried in turn: quadra 13, then 11 and 12 by formula, then the rest through
// TenColumnQuadra. There is no range check, so a caller must stay within 1 … 13; QuadraClick
// passes this function to PickQuadras as its map from quadra to numbers.
std::array<int, 4> duplaSenaQuadra(int q)
{
    // Must be tested before the formula below: for q = 13 that would give 49, 50, 51, 52, two of
    // them past 50. Repeating the pair keeps the array at four entries.
    if (q == 13)
        return {49, 50, 49, 50};
    // Four consecutive numbers per quadra: q = 11 gives 41, 42, 43, 44 and q = 12 gives 45, 46,
    // 47, 48.
    if (q >= 11)
        return {41 + 4 * (q - 11), 42 + 4 * (q - 11), 43 + 4 * (q - 11), 44 + 4 * (q - 11)};
    return TenColumnQuadra(q);
}

} // namespace Groups

namespace {

// What a loader does with one generate button: shown or hidden (or left), moved or not.
struct GenerateButtonSet {
    // Left means that the button's visibility stays as the previous loader, or buildTools, set it.
    enum Show { Left, Shown, Hidden } show;
    // MatrixListFrom tests left alone before it moves a button, so an entry that gives left must
    // give top as well.
    int left = -1, top = -1;   // -1: stays where it is
};

// The generate buttons SpeedButton30, SpeedButton27, SpeedButton3, SpeedButton4 per loader.
struct MatrixLoader {
    // Object name of the loader button; buildBoxTools creates one button per entry of Loaders
    // under this name, and preset stages press some of them by it.
    const char *button;
    // The box whose lines the loader lists, and the key by which MatrixListFrom finds its entry.
    int box;
    // Entry i belongs to GenerateButtons[i]; the two arrays must keep the same order.
    std::array<GenerateButtonSet, 4> generate;
};

using G = GenerateButtonSet;
// Looked up by object name when a loader runs, so these must match the names given to place() in
// buildTools.
const char *const GenerateButtons[4] = {"SpeedButton30", "SpeedButton27", "SpeedButton3", "SpeedButton4"};
// After loader 1 only SpeedButton30 shows, at 8,179; after loader 3 only SpeedButton3, at 8,227;
// after loader 4 only SpeedButton4, at 111,179. Loader 2 shows SpeedButton27 and leaves
// SpeedButton4 as it was. A hidden entry with coordinates still moves its button, while one
// without them keeps the old place.
const MatrixLoader Loaders[4] = {
    {"SpeedButton1", 1, {G{G::Shown, 8, 179}, G{G::Hidden, 8, 227}, G{G::Hidden}, G{G::Hidden}}},
    {"spb_matrizes2", 2, {G{G::Hidden, 8, 179}, G{G::Shown, 111, 179}, G{G::Hidden}, G{G::Left}}},
    {"SpeedButton2", 3, {G{G::Hidden, 8, 179}, G{G::Hidden, 11, 179}, G{G::Shown, 8, 227}, G{G::Hidden}}},
    {"SpeedButton15", 4, {G{G::Hidden, 8, 179}, G{G::Hidden, 111, 179}, G{G::Hidden, 8, 227}, G{G::Shown, 111, 179}}},
};

} // namespace

void TFTrevanorcomposto_dsena::buildTools()
{
    // Beside the pad: the contest picker, the matrices and Panel1 with the generate and
    // quadra buttons.
    auto *tools = new QWidget(PanelContem);
    // Every control here gets an object name because loaders, help rows and preset stages reach
    // controls by name, not by pointer.
    tools->setObjectName(QStringLiteral("pnlFerramentas"));
    auto *tl = new QVBoxLayout(tools);
    tl->setContentsMargins(4, 0, 0, 0);
    tl->setSpacing(2);
    ComboBox5 = new QComboBox(tools);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->setEditable(true);
    // Text typed into the editable box is looked up as it stands but never added to the list of
    // contests.
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    connect(ComboBox5, &QComboBox::activated, this, guarded([this](int index) { ComboBox5Choose(ComboBox5->itemText(index)); }));
    // Enter hands over the typed text itself, so a contest can be asked for without picking it
    // from the list.
    connect(ComboBox5->lineEdit(), &QLineEdit::returnPressed, this, guarded([this] { ComboBox5Choose(ComboBox5->currentText()); }));
    tl->addWidget(ComboBox5);
    edt_resultado = new QLineEdit(tools);
    edt_resultado->setObjectName(QStringLiteral("edt_resultado"));
    edt_resultado->setReadOnly(true);
    edt_resultado->setMaxLength(35);
    tl->addWidget(edt_resultado);
    rb_primeiro = new Controls::RadioButton(QStringLiteral("Primeiro Sorteio"), tools);
    rb_primeiro->setObjectName(QStringLiteral("rb_primeiro"));
    rb_segundo = new Controls::RadioButton(QStringLiteral("Segundo Sorteio"), tools);
    rb_segundo->setObjectName(QStringLiteral("rb_segundo"));
    for (Controls::RadioButton *r : {rb_primeiro, rb_segundo}) {
        // The numbers on show belong to the draw chosen before, so they are dropped until a
        // contest is chosen again.
        r->onClick = [this] { edt_resultado->clear(); };
        tl->addWidget(r);
    }

    Listbox_matrizes = Groups::NewPadMatrixList(tools, [this] { Listbox_matrizesClick(); });
    Listbox_matrizes->setCursor(Qt::PointingHandCursor);
    // Without tracking, move events would come only while a mouse button is held. The filter sits
    // on the viewport because a scroll area's mouse events arrive there and not at the list
    // itself; eventFilter compares against the same viewport.
    Listbox_matrizes->setMouseTracking(true);
    Listbox_matrizes->viewport()->installEventFilter(this);
    tl->addWidget(Listbox_matrizes);
    numeros = new QLabel(tools);
    numeros->setObjectName(QStringLiteral("numeros"));
    numeros->setWordWrap(true);
    numeros->hide();
    tl->addWidget(numeros);
    itemselecionado2 = new QLabel(tools);
    itemselecionado2->setObjectName(QStringLiteral("itemselecionado2"));
    itemselecionado2->hide();
    tl->addWidget(itemselecionado2);

    // Panel1: buttons at their own places.
    Panel1 = new QWidget(tools);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // Panel1 has no layout, so the buttons keep the coordinates given below and those
    // MatrixListFrom later moves them to. A layout here would undo both.
    Panel1->setFixedSize(240, 260);
    auto place = [this](const char *name, const char *caption, int left, int top, Controls::Handler h) {
        Controls::SpeedButton *b = Groups::TextCommand(name, utf8(caption), Panel1, std::move(h));
        b->resize(b->minimumWidth(), 25);
        b->move(left, top);
        return b;
    };
    place("spb_quadra", "Escolher Números por quadra ", 8, 8, [this] { spb_quadraClick(); });
    place("spb_nuiguais", "Escolher números iguais por quadra", 8, 40, [this] { spb_nuiguaisClick(); });
    // This button and SpeedButton27 start hidden, while the next two start visible in the lower
    // row; from then on the loaders' entries decide.
    place("SpeedButton30", "Gerar c/ Matrizes", 8, 179, [this] { SpeedButton30Click(); })->hide();
    place("SpeedButton27", "Gerar c/ Matrizes2", 111, 179, [this] { SpeedButton27Click(); })->hide();
    place("SpeedButton3", "Gerar c/ Matrizes3", 8, 227, [this] { SpeedButton3Click(); });
    place("SpeedButton4", "Gerar c/Matrizes4", 111, 227, [this] { SpeedButton4Click(); });
    tl->addWidget(Panel1);
    tl->addStretch();
    if (auto *pl = qobject_cast<QHBoxLayout *>(PanelContem->layout()))
        pl->insertWidget(1, tools, 0, Qt::AlignTop);
    // Called last, when the picker, the result field and the two draw radios all exist.
    loadContests();
}

void TFTrevanorcomposto_dsena::buildBoxTools()
{
    // The Jogos page's top row: the matrix loaders, "Criar mais jogos" and the line tools'
    // buttons; the join radios with the "Salvar J/internos" radios in one parent.
    QBoxLayout *row = commandRow();
    // Counts up with each insertion, so the buttons follow the row's first item in the order of
    // the add() calls. Without a row they stay plain children of TabJogos.
    int at = 1;
    auto add = [this, row, &at](const char *name, const QString &caption, Controls::Handler h) {
        Controls::SpeedButton *b = Groups::TextCommand(name, caption, TabJogos, std::move(h));
        if (row)
            row->insertWidget(at++, b);
        return b;
    };
    for (const MatrixLoader &l : Loaders) {
        // Copied into the handler by value, so each button keeps its own box number after the loop
        // has moved on.
        const int number = l.box;
        Controls::SpeedButton *b = add(l.button, QStringLiteral("Trabalhar com matrizes"), [this, number] {
            MatrixListFrom(number);
        });
        // All four buttons carry the same caption; the tip tells which box each one reads.
        b->setToolTip(QStringLiteral("Caixa %1").arg(number));
        // Hidden but still created, since the preset stages press SpeedButton15 by name to list
        // box 4.
        if (number == 4)
            b->hide();
    }
    add("SpeedButton23", QStringLiteral("Criar mais jogos"), [this] { SpeedButton23Click(); });
    // The longer caption needs a new minimum width, measured from the text plus 16 pixels of
    // margin.
    if (spb_espelho) {
        spb_espelho->setText(QStringLiteral("Espelho Jogos"));
        spb_espelho->setMinimumWidth(spb_espelho->fontMetrics().horizontalAdvance(spb_espelho->text()) + 16);
    }

    auto *joins = new QWidget(TabJogos);
    joins->setObjectName(QStringLiteral("pnlUnir"));
    auto *jl = new QHBoxLayout(joins);
    jl->setContentsMargins(0, 0, 0, 0);
    const char *joinNames[] = {"rb2", "rb3", "rb4"};
    const char *captions[] = {"Unir 2", "Unir 3", "Unir 4"};
    for (int i = 0; i < 3; ++i) {
        auto *r = new Controls::RadioButton(utf8(captions[i]), joins);   // no action of their own
        // The preset for "70 jogos" ticks rb2 by this name before it joins the boxes.
        r->setObjectName(QLatin1String(joinNames[i]));
        jl->addWidget(r);
    }
    if (auto *top = qobject_cast<QBoxLayout *>(TabJogos->layout()))
        top->insertWidget(1, joins);

    // TabSheet4 must exist by now; the constructor adds it before it calls this method. Without a
    // command row the tools get the join row for both layouts.
    linePage = Groups::addCombinerLineTools(*this, TabSheet4, Groups::duplaSenaLineTools(), row ? row : jl, jl, joins);
    // Added after the line tools, so that whatever they put into this row stands to the left of
    // the stretch.
    jl->addStretch();

    PopupMenu1 = Groups::AddBoxOneJoinMenu(*this, "Juntar", [this] { JuntarClick(); }, &Juntar);
}

// ------------------------------------------------------------------ matrices

void TFTrevanorcomposto_dsena::MatrixListFrom(int number)
{
    // The list and the generate buttons stay as they are while a build runs, since a matrix run
    // may be working through them.
    if (isBuilding())
        return;
    for (const MatrixLoader &l : Loaders) {
        if (l.box != number)
            continue;
        // Going from loader 1 to loader 2, SpeedButton30 is hidden at 8,179, SpeedButton27 appears
        // at 111,179, SpeedButton3 is hidden where it stands and SpeedButton4 keeps its state.
        for (int i = 0; i < 4; ++i) {
            const GenerateButtonSet &g = l.generate[size_t(i)];
            QWidget *b = names().widget(QLatin1String(GenerateButtons[i]));
            if (g.left >= 0)
                b->move(g.left, g.top);
            if (g.show != GenerateButtonSet::Left)
                b->setVisible(g.show == GenerateButtonSet::Shown);
        }
    }
    Groups::ShowPadMatrixList(*this, number, Listbox_matrizes, itemselecionado2);
}

void TFTrevanorcomposto_dsena::Listbox_matrizesClick()
{
    // A click, the preset operations that select a line, and each step of a matrix run come
    // through here, so a line becomes the pool in the same way for all three.
    Groups::PickPadMatrixLine(*this, Listbox_matrizes, itemselecionado2, pad().NumberCount());
}

void TFTrevanorcomposto_dsena::GenerateFromMatrices(int number)
{
    if (isBuilding())
        return;
    // The builder is found by the box it fills, not by its button. The pointer refers into the
    // configuration, a static object that lives as long as the program, so the handler below may
    // keep it.
    const Groups::CompositeBuilder *builder = nullptr;
    for (const Groups::CompositeBuilder &b : config().builders)
        if (b.box == number)
            builder = &b;
    // A box without a builder, such as the total box 11, ends the call without a message.
    if (!builder)
        return;
    // Two callbacks serve the run: the first takes the selected line over as a click would, the
    // second builds the target box from it. The target is not the listed box: SpeedButton30, shown
    // for box 1, builds box 2.
    Groups::RunMatrixLines(*this, Listbox_matrizes, number, [this] { Listbox_matrizesClick(); },
                           [this, builder] { RunBuilder(*builder); });
}

bool TFTrevanorcomposto_dsena::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        // The tip is chosen anew on each move or entry, so ticking or unticking "Ajuda" takes
        // effect the next time the mouse moves over the list. An empty string removes the tip.
        if (Listbox_matrizes && watched == Listbox_matrizes->viewport()
            && (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter))
            Listbox_matrizes->setToolTip(ajuda->isChecked()
                                             ? utf8("Neste local ficarão os números enviados     \r\n"
                                                    " através do botão Montar jogos 1 que está na aba Configurações. ")
                                             : QString());
        // The event is passed on in each case, so the base class still does its own hover handling
        // for the list.
        return CompositeCombiner::eventFilter(watched, e);
    });
}

// ------------------------------------------------------------------ quadras

void TFTrevanorcomposto_dsena::QuadraClick(bool perRow)
{
    if (isBuilding())
        return;
    RowPickDialog *d = frm_pedra_linha_duplasena;
    // The dialog holds the counts to be read; without it there is nothing to pick from.
    if (!d)
        return;
    // Quadra 13's own count, when given, stands for the common one.
    Groups::PickQuadras(*this, *d, perRow, 12, Groups::duplaSenaQuadra, [d](int q) {
        // With 2 in row 13 and a common count of 3, quadra 13 gives 2 numbers and the others 3.
        // With 0 in row 13, or no such row, it uses 3 as well.
        const Controls::SpinEdit *s13 = d->rowSpin(13);
        return q == 13 && s13 && s13->value() > 0 ? s13->value() : d->CommonCount();
    });
}

// ------------------------------------------------------------------ boxes

void TFTrevanorcomposto_dsena::JuntarClick()
{
    if (isBuilding())
        return;
    QString refusal;
    switch (Groups::JoinPairwise(box(1), box(2), &refusal)) {
    case Groups::JoinResult::Joined:
        // The joined lines go into box 1, so only its count label needs refreshing.
        GameCountText(1);
        break;
    case Groups::JoinResult::Refused:
        Dialogs::messageBox(refusal, Groups::AttentionCaption());
        break;
    // Nothing to join passes without a message, unlike a refusal, which brings its own text.
    case Groups::JoinResult::Empty:
        break;
    }
}

void TFTrevanorcomposto_dsena::SpeedButton23Click()
{
    // Only turns to the settings page; boxes, pad and matrix list stay as they are, which lets
    // presets press this button in the middle of a run.
    PageControl1->setCurrentWidget(TabConfigs);
}
