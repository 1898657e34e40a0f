#pragma once
#include "CompositeCombiner.h"

class BetListModel;
class CompositeLinePage;
class LineCombinerPanel;
class BetListView;

#include <QMap>
#include <array>

class GameFilterPanel;
class QComboBox;
class QLabel;
class QLineEdit;

namespace Groups {
// The Mega-Sena member of the composite group combiner.
const CompositeConfig &megaSenaConfig();
// The builds, "Concatenar" and the rows the two line pages add to the configuration.
void withMegaSenaLinePages(CompositeConfig &c);
} // namespace Groups

// The composite group combiner of Mega-Sena: the generic window with this game's
// configuration and its own pages.
class TFTrevanorcomposto_msena : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto_msena(QWidget *owner = nullptr);

    // A page of either page control by its name (nullptr: none).
    QWidget *page(const QString &name) const;

    QWidget *TabFiltros;
    QWidget *Tabconcatenar;
    QWidget *TabSheet11;
    QWidget *TabSheet16;
    QWidget *TabSheet4;
    QWidget *TabSheet17;
    QWidget *TabSheet2;   // "15 Pedras"
    Controls::CheckBox *CheckBox23;
    Controls::CheckBox *CheckBox2;

    void CheckBox23Click();
    void CheckBox2Click();
    // Both switches applied again: a control made after them takes their state.
    void ApplySwitches();

    // --- the pad's own tools
    Controls::SpeedButton *sb_desmarcar;
    Controls::SpeedButton *btnMarcarRestantes;
    Controls::SpeedButton *btn_espelho;
    Controls::SpeedButton *SpeedButton50;   // "Espelho Par"
    Controls::SpeedButton *SpeedButton51;   // "Espelho Impar"
    Controls::SpeedButton *btnSortearPedras;
    Controls::SpinEdit *spinQteSortPedras;
    Controls::SpeedButton *spb_anteriores;
    std::array<Controls::CheckBox *, 16> lineBoxes{};   // CheckBox3 … CheckBox18
    Controls::CheckBox *CheckBox24;
    std::array<Controls::SpeedButton *, 4> quadrants{}; // SPB_Q1 … SPB_Q4
    QComboBox *ComboBox5;
    QLineEdit *edt_resultado;

    void btnMarcarRestantesClick();
    void btn_espelhoClick();   // free <-> green over every number, fixed kept
    void SpeedButton50Click() { MirrorParity(Groups::Parity::Even); }
    void SpeedButton51Click() { MirrorParity(Groups::Parity::Odd); }
    void LineBoxClick(int index);   // 0: CheckBox3
    void QuadrantClick(int quadrant);   // 1 … 4
    void btnSortearPedrasClick();
    void spb_anterioresClick();
    // The contest's numbers into edt_resultado, looked up by its number; false: none.
    bool ComboBox5Click(const QString &contestText);
    void ComboBox5Select();
    static QStringList SplitText(const QString &text);

    // --- routines the other tools call
    // Pad, grids and counts cleared, box 1 emptied, its label and the count text blank.
    void ResetCombiner();
    // The game set-up, starting with ResetCombiner (box 1 emptied too).
    void rdoSelecionaLoteriaClick();
    void btnLimparClick();   // "Limpar Tudo": ResetCombiner, then the matrix list emptied
    // After a completed build: the filter's kind boxes unticked, its bounds' minimum 0.
    void ResetFilterControls();
    // kind 0 every number, 1 odd, 2 even, other none; direction < 0: below `below`,
    // > 0: above `above`, 0: no bound.
    static bool FilterNumberTest(const QString &number, int kind, int direction, int below, int above);
    // The same with the filter page's bounds (spinAbaixode, spinAcimade).
    bool FilterNumberTest(const QString &number, int kind, int direction) const;
    void ajudaClick();

    // --- the game boxes
    // ListBoxjogos12 / ListBoxjogos13 of the never-shown page.
    BetListModel &extraList(int number) const;
    std::array<QLabel *, 4> poolTitles{};   // lblTitTodasPedras …
    std::array<QLabel *, 4> poolTexts{};    // lbltodaspedras …
    Controls::SpinEdit *SpinEdit34;
    // Every line's numbers ascending, a repeat once, single blanks ("00" after the others);
    // marks kept; labels untouched.
    void SortGameLines(int box);
    static void SortGameLines(BetListModel &box);
    // One line so: pieces in text order, a repeat once, single blanks, a "00" last.
    static QByteArray SortedGameLine(QByteArrayView line);
    void MoveToNextBox(int box);          // ">>"
    void DeleteUnmarkedLines();           // "Excluir não/marcados", on box 1
    static void DeleteUnmarkedLines(BetListModel &box);   // the marked lines stay, unmarked
    void ClearBoxWithPool(int box);       // "Limpar"
    void SpeedButton2Click();             // "Limpar todos"
    void SpeedButton3Click();             // "Criar mais jogos"
    void SpeedButton16Click();            // box 1's internal open, asked first
    void SpeedButton66Click();            // every line of box 2 into box 1
    void SpeedButton152Click();           // "Marcar linhas" of box 1
    void SaveFirstBox();                  // box 1's "Salvar No PC"

    // --- the line pages
    CompositeLinePage *linePage = nullptr;      // "Combinar e Concatenar Linhas"
    LineCombinerPanel *linePage2 = nullptr;     // "TabSheet16"
    void FeedLinePage(const CompactLines &lines) override;   // "Concatenar" (SpeedButton52)
    // "Concatenar-1" / "Concatenar-2": box 1 / box 2 into the line page.
    void ConcatenateBox(int box);
    void SpeedButton62Click() { ConcatenateBox(1); }
    void SpeedButton63Click() { ConcatenateBox(2); }

    // --- forming and joining, filters, hand-offs (MegaSenaForming.cpp)
    GameFilterPanel *filters = nullptr;                     // over box 4
    void SpeedButton222Click();   // "Jogar para caixa 1"
    bool spb_espelhoClick();      // box 1 to the mirror tool; true when it was loaded

    // --- the matrices (MegaSenaMatrices.cpp): the shared list with this game's buttons
    BetListView *Listbox_matrizes = nullptr;
    QLabel *itemselecionado2 = nullptr;
    Controls::SpeedButton *SpeedButton30 = nullptr;   // "Gerar com Matrizes"
    Controls::SpeedButton *SpeedButton27 = nullptr;   // "Gerar Matrizes2"
    // "Trabalhar c/ matrizes" of box 1 or 2: its run button shown, the other hidden, then the copy.
    void WorkWithMatrices(int box);
    // Each matrix picked, drawn and built into box 2 or 3, after the box's lines.
    void MatrixPass(int target);
    // " Nº por quadra " (true) and " Nº iguais p/ quadra": the quadra dialog, then its counts pooled.
    void PickQuadraNumbers(bool perQuadra);
    static std::vector<int> QuadraNumbers(int quadra);   // 1 … 15

    // --- whole-line tools of the boxes (MegaSenaLineTools.cpp)
    Controls::SpeedButton *SpeedButton276 = nullptr;   // "Excluir Marcados" of box 1
    Controls::SpeedButton *SpeedButton279 = nullptr;   // "Marcar linhas" of box 2
    Controls::SpinEdit *SpinEdit42 = nullptr;
    Controls::SpeedButton *SpeedButton24 = nullptr;    // "Abrir Jgs Interno"
    void SpeedButton276Click();
    void SpeedButton279Click();
    // matrizlot.txt into the matrix list; a failure leaves the list (inside a run: the run ends).
    void SpeedButton24Click();

    // --- "Trabalhar com Sorteio Matrizes" (MegaSenaMatrixDraw.cpp)
    Controls::RadioButton *RadioButton12 = nullptr;   // "Não"
    Controls::RadioButton *rbmatrizes1 = nullptr;     // hidden, the reverse rule
    Controls::SpeedButton *btnSorteioMatriz = nullptr;
    Controls::SpeedButton *btnMatriz = nullptr;
    void rbmatrizes1Click();
    void btnMatrizClick();           // "matrizes": the last matrix

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildLinePages();
    void buildPadTools();
    void buildHelp();
    void buildBoxTools();
    void buildFormingTools();
    void buildMatrixTools();
    void buildMatrixDraw();
    void buildLineTools();
    void loadContests();
    void applySwitch(Controls::CheckBox *box, const std::vector<const char *> &shown,
                     const std::vector<const char *> &hiddenOnly);

    QMap<int, QList<int>> m_contests;
};
