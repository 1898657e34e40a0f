#pragma once
#include "CompositeCombiner.h"

#include <array>

class GameFilterPanel;

namespace Groups {
// The Lotomania member of the composite group combiner.
const CompositeConfig &lotomaniaConfig();
} // namespace Groups

// The composite group combiner of Lotomania: the generic window with this game's
// configuration, its pages and the few controls only this member has.
class TFTrevanorcomposto_lotomania : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto_lotomania(QWidget *owner = nullptr);

    // A page of either page control by its name (nullptr: none).
    QWidget *page(const QString &name) const;

    QWidget *TabFiltros;
    QWidget *TabSheet1;
    // The shared matrix tools' list, label and target flag.
    BetListView *Listbox_matrizes = nullptr;
    QLabel *itemselecionado2 = nullptr;
    Controls::CheckBox *cb_matriz2 = nullptr;
    Controls::SpeedButton *SpeedButton14;    // "Criar Mais Jogos"
    Controls::SpeedButton *btnAbrirJgsInterno;   // SpeedButton191 "Abrir Jgs Interno"

    // --- pad aids
    std::array<Controls::CheckBox *, 20> lineBoxes{};   // CheckBox3 … CheckBox22: columns 1–10, rows 1–10
    Controls::CheckBox *CheckBox24;
    Controls::CheckBox *CheckBox2;                     // "Igual A  50 Clique Aqui"
    Controls::SpinEdit *spinQteSortear;
    Controls::SpeedButton *btnSortear;
    void LotomaniaMirror();                            // "Espelho"
    void LineBoxClick(int index);                      // 0: CheckBox3
    void QuadrantClick(int quadrant);                  // 1 … 4
    void CheckBox2Click();
    void SpeedButton81Click();                         // columns 1–9 ticked
    void SpeedButton83Click();                         // columns 1–9 unticked
    void spinQteSortearChange();
    void spinQteSortearExit();
    void PickRandomNumbers(int n);
    void btnSortearClick();
    // The numbers of pad column c or row r (1 … 10), and of quadrant q (1 … 4), in marking order.
    static QList<int> columnNumbers(int c);
    static QList<int> rowNumbers(int r);
    static QList<int> quadrantNumbers(int q);

    // --- matrix runs and quadra picks (LotomaniaMatrices.cpp)
    Controls::RadioButton *rbnao = nullptr;            // "Não ": no action
    Controls::SpeedButton *SpeedButton20 = nullptr;    // quadra picks, a count per quadra
    // "Gerar com Matrizes" of row 0 … 3 (SpeedButton30, SpeedButton32, SpeedButton36, g5):
    // every line of the matrix list in turn to the pool, dealt and built into the row's box.
    void MatrixRun(int row);
    void SpeedButton20Click() { PickByQuadras(true); }
    void SpeedButton19Click() { PickByQuadras(false); }   // the same count for every quadra
    void PickByQuadras(bool perQuadra);
    // Quadra q (1 … 25): a, a + 1, a + 10, a + 11.
    static std::array<int, 4> quadraNumbers(int q);

    void SpeedButton14Click();
    void AbrirJgsInternoClick();
    // After every completed build: the removal filters of "Filtros" back to their start.
    void ResetRemovalFilters();

    // --- "Filtros" over box 3, the line tools of boxes 1-3 and the hidden work list
    // (LotomaniaBoxTools.cpp)
    GameFilterPanel *filters = nullptr;
    std::array<Controls::SpinEdit *, 3> lineSpins{};   // SpinEdit39, SpinEdit42, SpinEdit43
    void MarkBoxLines(int box);                        // "Marcar linhas"
    void KeepMarkedLines(int box);                     // "Excluir n/m"
    void SpeedButton134Click();                        // marked lines 1 -> 2
    void SpeedButton148Click();                        // marked lines 2 -> 1
    void SpeedButton167Click();                        // marked lines 2 -> 3
    void SpeedButton168Click();                        // marked lines 3 -> 2
    void SpeedButton222Click();                        // box 11 -> box 1 emptied first
    // The work list: a list without a view, its two spins and three buttons, all hidden.
    BetListModel *ListBox_garantias = nullptr;         // owned by the window
    Controls::SpinEdit *spinedit44 = nullptr;          // lines kept
    Controls::SpinEdit *spinedit45 = nullptr;          // lines dropped
    void SpeedButton171Click();                        // "Buscar J/internos"
    void SpeedButton172Click();                        // "Salvar J/internos"
    void BitBtn2Click();                               // keep a, drop b


    // --- preset pages (presets/LotomaniaPresets.cpp)
    Controls::SpinEdit *SpinEdit18 = nullptr;          // games kept by "40 Jogos"
    Controls::SpinEdit *SpinEdit34 = nullptr;          // final games kept by "Palvex da LOTOMANIA"
    QLabel *Label93 = nullptr;
    static QString obsText();                          // "obs" of "Palvex da LOTOMANIA"
    BetListModel &matrixList();                        // Listbox_matrizes' lines
    void LoadMirrorFile();                             // mespelho.txt into the matrix list, when present
    // A row run from its button: a stage that fails ends the run (restored) with one error box.
    void RunPresetGuarded(const Groups::PresetPage &page, const Groups::PresetRow &row);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildPages();
    void buildMemberControls();
    void buildPadAids();
    void buildMatrixRuns();
    void buildFilters();
    void buildLineTools();
    void buildWorkList();
    void buildPresets();
    void addEliminandoPage();
    void addPalvexPage();
    void addSuperenalotoPage();
    void addMatricesPage();
    void addCompletarPage();
    int layRowButtons(const Groups::PresetPage &page);
    bool m_obsArmed = true;                            // "obs": its message once per pointer entry

    bool m_restantesShown = false;
};
