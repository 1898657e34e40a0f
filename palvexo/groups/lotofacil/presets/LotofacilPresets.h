#pragma once
#include "LotofacilPresetRows.h"
#include "PresetRunner.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <deque>

class CompositeCombiner;

namespace Groups {

// Thrown by a stage that failed and showed its own error: the run ends there, restored.
struct RunStageFailed {};

// The preset pages "Completar e Ganhar", "Tirar e Ganhar" and "Completar e Ganhar 2" of the
// Lotofácil composite combiner, their anchors, the row set-ups, the "N Jogo" runs and the
// box and file shortcuts beside them. Everything is built from the row table; the runs go
// through the window's one preset runner.
class LotofacilPresets : public QObject {
    Q_OBJECT
public:
    explicit LotofacilPresets(CompositeCombiner *window);

    // The set-up a row radio runs when it becomes checked (and, for its steps 1 and 13,
    // when a run finds it unchecked).
    void PresetRowSetup(const LfPresetRow &row);
    void RadioButton3Click();
    void RadioButton17Click();
    // The "N Jogo" run of a row; refused before its first stage when it would overfill a box.
    void MinimumGamesMacro(const LfPresetRow &row);
    // The runner's rows made from the table (one per "N Jogo" button).
    const PresetPage &runPage(const LfPresetRow &row) const;
    const PresetRow &runRow(const LfPresetRow &row) const;
    // The lines the run would leave in its fullest box, before it starts.
    qint64 plannedLines(const LfPresetRow &row) const;

    // The completion buttons "1", "2", "3" of a row (variants SpeedButton299, SpeedButton322,
    // SpeedButton267 included); SpeedButton300 has none.
    enum class Completion { Analysis, Concatenation, Rest };
    void CompleteRow(const LfPresetRow &row, Completion design);
    const PresetPage &completionPage(const LfPresetRow &row, Completion design) const;
    const PresetRow &completionRow(const LfPresetRow &row, Completion design) const;
    // The lines the run would leave in its fullest box; -1: refused for an empty matrix list.
    qint64 plannedCompletion(const LfPresetRow &row, Completion design) const;

    // "criar matrizes": its anchor, the eight "N pedras" rows, "Matrizes" and "Sua Escolha".
    struct MatrixRow {
        const char *radio;
        const char *caption;
        int left, top;
        const char *button;
        int buttonLeft, buttonTop;
        int maxKept;            // SpinEdit6's MaxValue
        bool hidesPages;        // busy: pages hidden, else the picture only
        const char *untick;     // the keep box unticked at the end
        int numbers;            // N, the matrix size the row builds from
    };
    static const std::vector<MatrixRow> &matrixRows();
    void RadioButton1Click();
    void MatrixRowSetup(const MatrixRow &row);
    void MatrixRowRun(const MatrixRow &row);
    void rbt_matriz_1Click();
    void SpeedButton65Click();   // "Sua Escolha"
    const PresetRow &matrixRun(const MatrixRow &row) const;

    // Hover help of the "N Jogo" buttons (and "Sua Escolha"); "" for a button without one.
    static QString hoverText(const QString &button);

    // Shortcuts.
    void SpeedButton222Click();   // "Jogar para caixa 1"
    void SpeedButton29Click();    // "Abrir jogos Internos"
    void SpeedButton216Click();   // "ver matriz"
    void SpeedButton39Click();    // "Marcar Todas" (outside the first internal game)
    void SpeedButton354Click();   // "Salvar J/internos" of box 4
    void SpeedButton221Click();   // box 4 from matrizlot.txt
    void ClearBox7UnlessKept();

    // Tooltips of the pages.
    static QString tipOf(const char *control);

    // A run of this window: a refusal shown once per run, a list-limit refusal ends it.
    void runGuarded(const PresetPage &page, const PresetRow &row);
    // The counters, grids and their labels of the "Configurações" tab, shown or hidden.
    static void showConfig(CompositeCombiner &w, bool on);

private:
    void buildPages();
    void buildShortcuts();
    void buildRunRows();
    void buildCompletionRows();
    void buildMatrixPage();
    void buildHoverHelp();
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showConfig(bool on) { showConfig(*m_w, on); }
    void blankMatrixLabels();

    CompositeCombiner *m_w;
    struct Run {
        PresetPage page;
        PresetRow row;
    };
    std::deque<Run> m_runs;   // stable addresses: the runner keeps references
    std::deque<Run> m_completions[3];   // one per row, by design
    std::deque<Run> m_matrixRuns;
    Run m_choice;
    QPoint m_lastHover{-1, -1};
    bool m_hoverOpen = false;
};

// Builds the pages on the Lotofácil window (called once by its constructor).
LotofacilPresets *installLotofacilPresets(CompositeCombiner *window);

} // namespace Groups
