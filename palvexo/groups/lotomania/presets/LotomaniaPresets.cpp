// The preset pages of the Lotomania composite combiner as rows of the one runner, and the
// few window operations their stages name that have no control of their own.
#include "LotomaniaPresets.h"
#include "LotomaniaTokens.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CompactLines.h"
#include "DialogService.h"
#include "ProgramFolder.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace LotomaniaPresets {

using namespace Tokens;
using Busy = Groups::PresetRow::Busy;

namespace {

const char *const RepeatCaption = "Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida";

Groups::PresetSetUp stagesSetUp(Stages stages)
{
    Groups::PresetSetUp s;
    s.shape = Groups::PresetSetUp::Shape::Stages;
    s.stages = std::move(stages);
    return s;
}

// Label30 and SpinEdit1 shown, SpinEdit1 := 1.
Stages repeatShown()
{
    return {show("Label30"), show("SpinEdit1"), setSpin("SpinEdit1", 1)};
}

// The closing of most rows of "Eliminando Dezenas" after box k's send.
Stages closeA(int box)
{
    return Stages{Send(box), Anchor("RadioButton1"), D(1), ClearAll(), ShowConfig(), ClearMatrices(), BusyOff()}
        + RestoreDialog() + Stages{FPGD(0, 0, 0, 2), ClearMatrices(), UnmarkAll()};
}

Groups::PresetRow row(const char *radio, const char *caption, int index, Stages setUp, const char *button,
                      const char *buttonCaption, bool clearPadFirst, const char *guard, Busy busy,
                      bool busyAfterPrologue, Stages prologue, Stages body, Stages epilogue)
{
    return {radio,
            caption,
            {8, 32 + 24 * index},
            stagesSetUp(std::move(setUp)),
            button,
            buttonCaption,
            "",
            clearPadFirst,
            guard,
            busy,
            busyAfterPrologue,
            std::move(prologue),
            std::move(body),
            std::move(epilogue)};
}

Groups::PresetPage makeEliminando()
{
    // One build of 80 numbers from the whole pad into box 1, kept for the next repetition.
    const Stages deal80{Unattended(), Pool(), FPGD(0, 20, 5, 80), MarkAll(), Draw(), press("ShowTabTabSheet2"),
                        Build(1),     Attended(), Keep(1)};
    Stages quadrants;
    for (int q = 1; q <= 4; ++q)
        quadrants = quadrants + Stages{Unattended(), FPGD(0, 3, 8, 15)} + Quadrant(q, true)
            + Stages{Draw(), Build(q), Attended()} + Quadrant(q, false);
    quadrants = quadrants + Stages{Join(4), Keep(11), FormGames()};

    Stages loop10{loop(10), Unattended(), Pool(), FPGD(0, 40, 1, 40), MarkAll(), Draw(), Build(1), Keep(1),
                  Matrices(4), loopEnd()};

    return {"TabSheet2", "RadioButton1", "Âncora", {8, 8}, "ShowConfigControls", "SpinEdit1", 1, "Label30",
            RepeatCaption, nullptr, nullptr,
            {
                row("rb_eliminar20_1", "Eliminar 20_1 pedras", 0,
                    Stages{HideConfig()} + repeatShown() + Stages{setSpin("SpinEdit18", 5)}, "spb_elimina20_1",
                    "5 Jogos", true, "Você deve primeiro marcar o campo,Eliminar20_1 pedras ", Busy::WorkArea, false,
                    {}, {Unattended(), FPGD(0, 20, 5, 80), MarkAll(), Draw(), Build(1), Attended(), Keep(1)},
                    closeA(1)),
                row("rb_eliminar30_1", "Eliminar 30 pedras de 100", 1,
                    Stages{HideConfig()} + repeatShown() + Stages{setSpin("SpinEdit18", 40), LoadMirrorFile()},
                    "spb_elimina30_1", "40 Jogos", true, "Você deve primeiro marcar o campo,Eliminar30_1 pedras ",
                    Busy::WorkArea, false, {}, deal80,
                    Stages{Matrices(1), UnattendedStar(), Pool(), FPGD(0, 10, 8, 70), MatrixBuild(2)} + closeA(2)),
                row("rb_60", "Eliminar 60 pedras", 2,
                    Stages{Pool(), FPGD(0, 40, 1, 40), MarkAll(), HideConfig(), show("Label30"), show("SpinEdit1")},
                    "SpeedButton23", "10 Jogos", true, "Você deve primeiro marcar o campo,Eliminar 60 pedras ",
                    Busy::WorkArea, true,
                    {UnattendedStar(), Pool(), FPGD(0, 40, 1, 40), MarkAll(), Draw(), Build(4), Attended(), Keep(1),
                     Matrices(4)},
                    loop10,
                    Stages{Send(1), Anchor("RadioButton1"), D(1), ClearAll(), ShowConfig(), ClearMatrices(),
                           BusyOff()}
                        + RestoreDialog()),
                row("rb_eliminar25", "eliminar 25 pedras", 3,
                    Stages{HideConfig()} + repeatShown() + Stages{setSpin("SpinEdit18", 4)}, "SpeedButton82",
                    "4 Jogos", true, "Você deve primeiro marcar o campo,eliminar 25 pedras", Busy::WorkArea, false, {},
                    {Unattended(), Pool(), FPGD(0, 25, 4, 75), MarkAll(), Draw(), press("ShowTabTabSheet2"), Build(1),
                     Attended(), Keep(1), ShowConfig()},
                    closeA(1)),
                row("rb_eliminar35", "Eliminar 35 pedras de 100", 4,
                    Stages{HideConfig(), show("Label30"), show("SpinEdit1"), show("SpinEdit18"),
                           setSpin("SpinEdit18", 40), setSpin("SpinEdit1", 1), LoadMirrorFile()},
                    "SpeedButton78", "40 Jogos", true, "Você deve primeiro marcar o campo,Eliminar35 pedras ",
                    Busy::WorkArea, false, {}, deal80,
                    Stages{Matrices(1), UnattendedStar(), Pool(), FPGD(0, 10, 8, 70), MatrixBuild(2), Matrices(2),
                           UnattendedStar(), Pool(), FPGD(0, 5, 14, 65), MatrixBuild(3)}
                        + KeepRandom(3, spin("SpinEdit18")) + closeA(3)),
                // Its own radio is the test; each quadrant pass draws from its quadrant alone.
                row("rb_eliminar40", "Eliminar 40 pedras de 100", 5,
                    Stages{Pool(), FPGD(0, 0, 0, 0), ClearPad(), HideConfig(), show("Label30"), show("SpinEdit1"),
                           setSpin("SpinEdit1", 1), show("SpinEdit18"), setSpin("SpinEdit18", 1)},
                    "SpeedButton119", "sua escolha", false, nullptr, Busy::PictureOnly, false, {}, quadrants,
                    Stages{BusyOff()} + RestoreDialog()),
            }};
}

} // namespace

const Groups::PresetPage &eliminandoPage()
{
    static const Groups::PresetPage page = makeEliminando();
    return page;
}

} // namespace LotomaniaPresets

// ------------------------------------------------------------------ the window's side

void TFTrevanorcomposto_lotomania::buildPresets()
{
    auto &n = names();
    n.addOperation(QStringLiteral("ShowConfigControls"), [this] { showConfigControls(true); });
    n.addOperation(QStringLiteral("ClearMatrices"), [this] { matrixList().clear(); });
    n.addOperation(QStringLiteral("ClearMatricesAndLabels"), [this] {
        matrixList().clear();
        for (const char *name : {"numeros", "itemselecionado2"})
            names().control<QLabel>(QLatin1String(name))->clear();
    });
    n.addOperation(QStringLiteral("LoadMirrorFile"), [this] { LoadMirrorFile(); });
    n.addOperation(QStringLiteral("MarkAllLines1"), [this] { box(1).selectAll(); });
    for (const char *page : {"TabSheet2", "TabSheet17", "TabSheet18", "TabSheet19", "TabSheet21"})
        n.addOperation(QStringLiteral("ShowTab") + QLatin1String(page), [this, page] {
            if (QWidget *w = this->page(QLatin1String(page)))
                PageControl2->setCurrentWidget(w);
        });

    addEliminandoPage();
}

BetListModel &TFTrevanorcomposto_lotomania::matrixList()
{
    return *names().control<BetListView>(QStringLiteral("Listbox_matrizes"))->betList();
}

void TFTrevanorcomposto_lotomania::LoadMirrorFile()
{
    const QString path = ProgramFolder::file(QStringLiteral("mespelho.txt"));
    if (!QFileInfo::exists(path))
        return;
    CompactLines read;
    try {
        read.loadFile(path);
    } catch (const LinesFileError &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    matrixList().setLines(std::move(read));
}

void TFTrevanorcomposto_lotomania::addEliminandoPage()
{
    const Groups::PresetPage &p = LotomaniaPresets::eliminandoPage();
    addPresetPage(p);
    QWidget *tab = page(QLatin1String(p.page));
    // Each run button beside its radio, always shown.
    int right = 0;
    for (const Groups::PresetRow &r : p.rows)
        right = qMax(right, names().widget(QLatin1String(r.radio))->geometry().right());
    for (const Groups::PresetRow &r : p.rows) {
        QWidget *radio = names().widget(QLatin1String(r.radio));
        QWidget *button = names().widget(QLatin1String(r.button));
        const int width = qMax(93, button->fontMetrics().horizontalAdvance(QString::fromUtf8(r.buttonCaption)) + 16);
        button->setGeometry(right + 16, radio->y() - 2, width, 24);
        button->show();
    }
    const int left = right + 16 + 93 + 24;
    // The repeat spin with its label, and the games kept by "40 Jogos".
    auto *label = names().control<QLabel>(QStringLiteral("Label30"));
    label->move(left, 32);
    auto *repeat = names().widget(QStringLiteral("SpinEdit1"));
    repeat->move(left, label->geometry().bottom() + 4);
    SpinEdit18 = new Controls::SpinEdit(tab);
    SpinEdit18->setObjectName(QStringLiteral("SpinEdit18"));
    SpinEdit18->setValue(1);
    SpinEdit18->setGeometry(left, repeat->geometry().bottom() + 8, 60, SpinEdit18->sizeHint().height());
    SpinEdit18->hide();   // shown by the radios that read it
    auto help = [tab](const char *name, QWidget *beside, const char *hint) {
        auto *b = new Controls::SpeedButton(QStringLiteral("Ajuda"), tab);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setToolTip(QString::fromUtf8(hint));
        b->resize(qMax(48, b->fontMetrics().horizontalAdvance(b->text()) + 16), beside->height());
        b->move(beside->geometry().right() + 6, beside->y());
        return b;
    };
    help("SpeedButton180", repeat, "Coloque ao lado quantas vezes quer\r\n repetir a combinação escolhida");
    help("SpeedButton181", SpinEdit18,
         "Coloque ao lado quantos Jogos\r\nquer Criar - Sendo Mínimo o que\r\nestá escrito ao lado para obter \r\n"
         "boas premiações, porém pode\r\ncolocar quantos jogos quiser.");
    tab->setMinimumSize(tab->minimumSize().expandedTo(QSize(left + 140, SpinEdit18->geometry().bottom() + 8)));
}
