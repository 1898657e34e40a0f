// What the Lotomania member adds around its game boxes: the filters over box 3 on
// "Filtros", the line tools of boxes 1-3 (marking, keeping the marked, moves between
// neighbours, whole-box moves) and the hidden work list the presets thin through
// matrizlot.txt.
#include "MemberPadParts.h"
#include "TFTrevanorcomposto_lotomania.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "GameFilterPanel.h"
#include "InternalGames.h"
#include "KeepAndDropRows.h"
#include "ProgramFolder.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

namespace {

const QString moveHint = QStringLiteral("Clique aqui para mandar os números escolhidos para o outro componente");

QString matrizlot()
{
    return ProgramFolder::file(QStringLiteral("matrizlot.txt"));
}

} // namespace

// ------------------------------------------------------------------ filters

void TFTrevanorcomposto_lotomania::buildFilters()
{
    auto *fl = new QVBoxLayout(TabFiltros);
    filters = new GameFilterPanel(boxView(3), TabFiltros);
    // At its own width on the left: the page is as wide as the widest page, "Jogos".
    fl->addWidget(filters, 0, Qt::AlignLeft);
    fl->addStretch();
    // With no below or above count the numbers come from anywhere in the game.
    filters->removeWithoutSide = true;
    // A game short below stops the removal before anything changes; a refused above side
    // keeps the below removal already done.
    filters->refusalEndsRemoval = true;
    filters->onListChanged = [this] { GameCountText(3); };
}

// ------------------------------------------------------------------ line tools

void TFTrevanorcomposto_lotomania::buildLineTools()
{
    QWidget *page = TabJogos;
    auto button = [page](const char *name, const QString &caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(caption, page);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(qMax(24, b->fontMetrics().horizontalAdvance(caption) + 16));
        b->onClick = std::move(h);
        return b;
    };
    auto arrow = [this, &button](const char *name, QStyle::StandardPixmap icon, Controls::Handler h) {
        auto *b = button(name, QString(), std::move(h));
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setMinimumWidth(28);
        b->setToolTip(moveHint);
        return b;
    };
    struct Row {
        const char *spin, *mark, *keep;
    };
    const Row rows[] = {{"SpinEdit39", "SpeedButton133", "SpeedButton159"},
                        {"SpinEdit42", "SpeedButton154", "SpeedButton155"},
                        {"SpinEdit43", "SpeedButton156", "SpeedButton157"}};
    for (int k = 1; k <= 3; ++k) {
        const Row &r = rows[k - 1];
        auto *spin = new Controls::SpinEdit(page);
        spin->setObjectName(QLatin1String(r.spin));
        spin->setMinValue(0);
        spin->setMaxValue(0);   // no bounds
        spin->setValue(0);
        spin->setMinimumWidth(60);
        lineSpins[size_t(k - 1)] = spin;
        auto *marks = new QHBoxLayout;
        marks->addWidget(spin);
        marks->addWidget(button(r.mark, QStringLiteral("Marcar linhas"), [this, k] { MarkBoxLines(k); }));
        marks->addWidget(button(r.keep, QStringLiteral("Excluir n/m"), [this, k] { KeepMarkedLines(k); }));
        marks->addStretch();
        auto *moves = new QHBoxLayout;
        if (k == 1) {
            moves->addWidget(button("SpeedButton189", QStringLiteral("jogos cx1 x cx2"), [this] { MoveBox(1, 2); }));
            moves->addWidget(button("SpeedButton188", QStringLiteral("jogos cx1 x cx2"), [this] { MoveBox(1, 2); }));
        } else if (k == 2) {
            moves->addWidget(arrow("SpeedButton134", QStyle::SP_ArrowRight, [this] { SpeedButton134Click(); }));
            moves->addWidget(arrow("SpeedButton148", QStyle::SP_ArrowLeft, [this] { SpeedButton148Click(); }));
            moves->addWidget(button("SpeedButton169", QStringLiteral("jogos cx2 x cx3"), [this] { MoveBox(2, 3); }));
        } else {
            moves->addWidget(arrow("SpeedButton167", QStyle::SP_ArrowRight, [this] { SpeedButton167Click(); }));
            moves->addWidget(arrow("SpeedButton168", QStyle::SP_ArrowLeft, [this] { SpeedButton168Click(); }));
        }
        moves->addStretch();
        if (QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(k))) {
            cell->addLayout(marks);
            cell->addLayout(moves);
        }
    }
    if (QBoxLayout *cell = Groups::BoxLayoutHolding(page->layout(), boxView(11)))
        cell->addWidget(button("SpeedButton222", QStringLiteral("Jogar para caixa 1"), [this] { SpeedButton222Click(); }),
                        0, Qt::AlignLeft);
}

void TFTrevanorcomposto_lotomania::MarkBoxLines(int number)
{
    if (isBuilding())
        return;
    MarkLines(number, lineSpins[size_t(number - 1)]);
    if (numeros)
        numeros->show();
}

void TFTrevanorcomposto_lotomania::KeepMarkedLines(int number)
{
    if (isBuilding())
        return;
    BetListModel &b = box(number);
    if (!b.isEmpty()) {
        // The marked lines, in order, replace the box; their marks go with the rest.
        CompactLines kept;
        for (int r : b.selectedRows())
            kept.append(b.bytes(r));
        b.setLines(std::move(kept));
        if (!b.isEmpty())
            b.setItemIndex(0);
    }
    GameCountText(number);
}

void TFTrevanorcomposto_lotomania::SpeedButton134Click()
{
    if (isBuilding())
        return;
    box(1).setSorted(true, BetListModel::Marks::Keep);
    box(2).setSorted(false);
    MoveSelectedLines(box(1), box(2));
    // Both counts: the source's would describe the lines that left it.
    GameCountText(1);
    GameCountText(2);
}

void TFTrevanorcomposto_lotomania::SpeedButton148Click()
{
    if (isBuilding())
        return;
    MoveSelectedLines(box(2), box(1));
    box(1).setSorted(true);    // sorted once, marks cleared
    box(1).setSorted(false);
    GameCountText(1);
    GameCountText(2);
}

void TFTrevanorcomposto_lotomania::SpeedButton167Click()
{
    if (isBuilding())
        return;
    box(2).setSorted(true, BetListModel::Marks::Keep);
    box(3).setSorted(false);
    MoveSelectedLines(box(2), box(3));
    GameCountText(2);
    GameCountText(3);
}

void TFTrevanorcomposto_lotomania::SpeedButton168Click()
{
    if (isBuilding())
        return;
    box(2).setSorted(true);
    box(2).setSorted(false);
    MoveSelectedLines(box(3), box(2));
    GameCountText(2);
    GameCountText(3);
}

void TFTrevanorcomposto_lotomania::SpeedButton222Click()
{
    if (isBuilding())
        return;
    names().press(QLatin1String(config().box(1).clear));   // as by box 1's "Limpar"
    MoveBox(11, 1);
}

// ------------------------------------------------------------------ the work list

void TFTrevanorcomposto_lotomania::buildWorkList()
{
    // Never shown: the presets reach these by name.
    auto *panel = new QWidget(TabJogos);
    panel->setObjectName(QStringLiteral("pnlGarantias"));
    panel->hide();
    ListBox_garantias = new BetListModel(this);
    ListBox_garantias->setObjectName(QStringLiteral("ListBox_garantias"));
    auto spin = [panel](const char *name) {
        auto *s = new Controls::SpinEdit(panel);
        s->setObjectName(QLatin1String(name));
        s->setMinValue(0);
        s->setMaxValue(0);   // no bounds
        s->setValue(0);
        return s;
    };
    spinedit44 = spin("spinedit44");
    spinedit45 = spin("spinedit45");
    auto button = [panel](const char *name, const QString &caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(caption, panel);
        b->setObjectName(QLatin1String(name));
        b->onClick = std::move(h);
    };
    button("SpeedButton171", QStringLiteral("Buscar J/internos"), [this] { SpeedButton171Click(); });
    button("SpeedButton172", QStringLiteral("Salvar J/internos"), [this] { SpeedButton172Click(); });
    auto *thin = new Controls::Button(panel);
    thin->setObjectName(QStringLiteral("BitBtn2"));
    thin->onClick = [this] { BitBtn2Click(); };
}

void TFTrevanorcomposto_lotomania::SpeedButton171Click()
{
    // Read whole first: a missing, unreadable or too large file leaves the list as it was.
    if (auto read = Groups::ReadInternalGames())
        ListBox_garantias->setLines(std::move(*read));
}

void TFTrevanorcomposto_lotomania::SpeedButton172Click()
{
    try {
        ListBox_garantias->saveToFile(matrizlot());   // replaced whole or not at all
    } catch (const LinesFileError &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void TFTrevanorcomposto_lotomania::BitBtn2Click()
{
    ListBox_garantias->setLines(Groups::KeepAndDropRows(ListBox_garantias->lines(), spinedit44->value(),
                                                        spinedit45->value()));
}
