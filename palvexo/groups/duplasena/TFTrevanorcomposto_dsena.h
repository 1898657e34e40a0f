#pragma once
#include "CompositeCombiner.h"

#include <array>
#include <vector>

class CompositeLinePage;
class GameFilterPanel;
class QAction;
class QMenu;

namespace Groups {
// The Dupla Sena member of the composite group combiner.
const CompositeConfig &duplaSenaConfig();
std::vector<CompositeHelpRow> duplaSenaHelpRows();
// The pad numbers of quadra q (1 … 13) at positions 1 … 4; quadra 13 is 49, 50, 49, 50.
std::array<int, 4> duplaSenaQuadra(int q);
// "Retirar Pedras": the strategies the page shows.
const PresetPage &duplaSenaRetirarPedras();
// The hidden "TabSheet3": the 24-number strategy.
const PresetPage &duplaSenaTwentyFour();
// The completer's controls the "70 jogos" finish ticks, checks, and presses twice, in order.
const std::array<const char *, 4> &duplaSenaCompleterSteps();
} // namespace Groups

// The composite group combiner of Dupla Sena: the generic window with this game's
// configuration, its pages and the game filters over the total box.
class TFTrevanorcomposto_dsena : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto_dsena(QWidget *owner = nullptr);

    QWidget *TabFiltros;
    QWidget *TabSheet4;   // "combinar e concatenar"
    GameFilterPanel *filters;
    CompositeLinePage *linePage = nullptr;

    // --- contest picker: the first draw sorted, the second as drawn
    Controls::RadioButton *rb_primeiro = nullptr;
    Controls::RadioButton *rb_segundo = nullptr;

    // --- matrices: a box's lines as the list, a line as the pool, and the generate runs
    BetListView *Listbox_matrizes = nullptr;
    QLabel *itemselecionado2 = nullptr;
    QWidget *Panel1 = nullptr;
    // "Trabalhar com matrizes" of box 1 … 4 (SpeedButton1, spb_matrizes2, SpeedButton2, SpeedButton15).
    void MatrixListFrom(int box);
    void Listbox_matrizesClick();
    // For every line of the list: the line as the pool, "Sortear", then the box's build
    // without the count question; the question asks again when the run ends.
    void GenerateFromMatrices(int box);
    void SpeedButton30Click() { GenerateFromMatrices(2); }
    void SpeedButton27Click() { GenerateFromMatrices(3); }
    void SpeedButton3Click() { GenerateFromMatrices(4); }
    void SpeedButton4Click() { GenerateFromMatrices(3); }

    // --- quadras: perRow "Escolher Números por quadra ", else "… iguais por quadra"
    void QuadraClick(bool perRow);
    void spb_quadraClick() { QuadraClick(true); }
    void spb_nuiguaisClick() { QuadraClick(false); }

    // --- boxes
    void JuntarClick();          // "Unir Jogos": boxes 1 and 2 line by line into box 1
    void SpeedButton23Click();   // "Criar mais jogos"
    QMenu *PopupMenu1 = nullptr;
    QAction *Juntar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildPadAids();
    void buildTools();
    void buildBoxTools();
    void buildPresets();
};
