#pragma once
#include "CompositeCombiner.h"

#include <array>
#include <vector>

class CompositeLinePage;
class GameFilterPanel;
class QAction;
class QLabel;
class QMenu;

namespace Groups {
// The Quina member of the composite group combiner.
const CompositeConfig &quinaConfig();
std::vector<CompositeHelpRow> quinaHelpRows();
// The numbers of quadra q (1 … 20) of the 8 × 10 pad: a, a + 1, a + 10, a + 11.
std::array<int, 4> quinaQuadra(int q);
// The rows of "Semi Prontos" and "Ganhar Sempre".
const PresetPage &quinaSemiProntos();
const PresetPage &quinaGanharSempre();
// "TabSheet3": nine rows cutting X random numbers down to a few five-number games.
const PresetPage &quinaTabSheet3();
// The hidden 210-game row of "Semi Prontos".
PresetRow quina210Row();
} // namespace Groups

// The composite group combiner of Quina: the generic window with this game's configuration,
// its pages and the aids of its configuration page.
class TFTrevanorcomposto_quina : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto_quina(QWidget *owner = nullptr);

    // A page of either page control by its name (nullptr: none).
    QWidget *page(const QString &name) const;

    QWidget *TabFiltros;
    QWidget *combinar;
    CompositeLinePage *linePage = nullptr;   // on "combinar"
    QWidget *TabSheet1;
    QWidget *TabSheet2;
    QWidget *TabSheet3;
    Controls::CheckBox *CheckBox2;   // the matrix list came from box 2
    Controls::SpeedButton *btn_desmarcartodas2;
    Controls::SpeedButton *SpeedButton20;   // "Números por Quadra"; SpeedButton19 "Nº Iguais por Quadra"
    BetListView *Listbox_matrizes;
    QLabel *itemselecionado2;

    // --- pad aids
    void btn_desmarcartodas2Click();
    // perRow: "Números por Quadra", else "Nº Iguais por Quadra".
    void QuadraClick(bool perRow);
    void SpeedButton20Click() { QuadraClick(true); }
    void SpeedButton19Click() { QuadraClick(false); }

    // --- matrices
    void MatrixListFrom(int box);   // "Trabalhar com matrizes" beside box 1 or 2
    void SpeedButton7Click() { MatrixListFrom(1); }
    void SpeedButton1Click() { MatrixListFrom(2); }
    void Listbox_matrizesClick();
    // "Trabalhar com matrizes" of box 4: the list from box 4, built into box 3 afterwards.
    void SpeedButton16Click();
    // "Trabalhar Matrizes": every line of the list as the pool, drawn and built unasked
    // into box 2 (box 3 while CheckBox2 is ticked).
    void btnmatrizClick();
    Controls::SpeedButton *SpeedButton16;
    Controls::SpeedButton *btnmatriz;

    // --- presets: an anchor frees the pad, hides its repeat spin and shows the counts.
    void AnchorClick(const QString &label, const QString &spin);

    // --- boxes
    void SpeedButton3Click();   // "Criar mais jogos"
    // "Unir Jogos" of box 1's menu by the chosen join mode rb2 … rb6.
    void UnirJogos1Click();
    std::array<Controls::RadioButton *, 5> joinModes{};
    QMenu *PopupMenu1;
    QAction *UnirJogos1;

    // --- extras of the Jogos page and the "Semi Prontos" tab
    void SpeedButton15Click() { MirrorHandOff(2); }   // "Espelhar Jogos" of box 2
    void SpeedButton134Click();   // box 1 keeps only its selected games, in order
    void spb_videoClick();        // the tutorial page of "Semi Prontos"
    Controls::SpeedButton *spb_video = nullptr;

    // "Filtros": the game filters over box 4.
    GameFilterPanel *filters;

    // After a completed build: the filter's kind boxes unticked, its bounds' minimum 0.
    void ResetRemovalFilters();

private:
    void buildPages();
    void buildPadAids();
    void buildBoxPage();
    void buildFilters();
    void buildPresets();
    void buildExtras();
    void buildTabSheet3();
};
