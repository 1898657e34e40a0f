#pragma once
#include "CombinerPad.h"
#include "CompositeConfig.h"
#include "CompositeMarking.h"
#include "CompositeMatrices.h"
#include "PresetRunner.h"
#include "Controls.h"
#include "Named.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class BetListModel;
class BetListView;
class CompactLines;
class QBoxLayout;
class QVBoxLayout;
class CellGrid;
class GroupOccurrenceWindow;
class LongLoop;
class NumberPad;
class RowPickDialog;
class QGroupBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QVBoxLayout;
class QScrollArea;
class QTabWidget;
namespace Groups {
class BuildEngine;
}

// The composite group combiner: one window design for the five games, configured by a
// Groups::CompositeConfig. Pad and grids are a Groups::CombinerPad; the game boxes are
// bet-list models; the window shows them and forwards the player's actions. Scripted runs
// reach every control and routine by name through names().
class CompositeCombiner : public QWidget {
    Q_OBJECT
public:
    CompositeCombiner(const Groups::CompositeConfig &config, QWidget *owner);
    ~CompositeCombiner() override;

    const Groups::CompositeConfig &config() const { return *m_config; }
    Groups::CombinerPad &pad() { return m_pad; }
    NumberPad *padButtons() const { return m_padButtons; }
    Controls::Named &names() { return *m_names; }
    bool isPoolMode() const;
    bool isFixedFirstMode() const;
    QString gameItem() const;
    int boxCount() const { return int(m_boxes.size()); }
    // nullptr for a model-only box.
    BetListView *boxView(int number) const { return m_boxes[size_t(number - 1)].view; }
    BetListModel &box(int number) const;
    // A model-only box's label is held off the window.
    QLabel *boxLabel(int number) const { return m_boxes[size_t(number - 1)].label; }
    Controls::CheckBox *keepBox(int number) const { return m_boxes[size_t(number - 1)].keep; }

    // Set by the matrices tool; the builds that honour it list every game unasked.
    bool SkipCountQuestion = false;
    bool BuildCancelled = false;
    std::array<int, 101> MatrixMarks{};
    bool isBuilding() const { return m_building; }
    // Runs after a build that was not stopped, before the count text (the member's resets).
    std::function<void()> onBuildCompleted;
    // Runs at the end of a build into a list outside the box table (its count text).
    std::function<void(const Groups::CompositeBuilder &)> onListBuilt;
    // Hover help bound to every control that has a text, the ones made since included.
    void watchHoverControls();
    // The window's contents sized by the page shown, not by the widest page.
    void fitShownPage();

    // --- window, pad and counters
    void FormShow();
    void FormClose();
    void rdoSelecionaLoteriaClick();
    void btnPedraClick(QObject *sender);
    void SetNumberState(int n, int mode);
    void ClearNumberPad();
    void btnLimparClick();
    void spinFixasChange();
    void spinNrPedrasChange();
    void spinNrGruposChange();
    void spinFixasExit(QObject *sender);
    void rdoMontagemManualClick();
    void rdoEscolherFixasClick();
    // The configuration's filling mode 0 manual, 1 pool, 2 fixed draw (its fillModes row).
    void FillModeClick(int mode);
    // ClearNumberPad, then box 1 emptied.
    void ResetPad();
    // The pad's "Espelho" of the members that flip every number: grids, counters and count
    // text emptied; free -> group in no cell, group or pool -> free, fixed kept.
    void MirrorWholePad();
    void btnMarcarTodasClick();
    void btnDesmarcarTodasClick();
    void btnMarcarParesClick();
    void btnMarcarImparesClick();
    void btnMarcarAcimaClick();
    void btnMarcarAbaixoClick();
    void autorelevoClick();
    void spb_videosClick();
    // Grids redrawn from the model and the counters' values written back quietly.
    void syncGrids();

    // --- builds, draw, sends, hand-offs
    // The builder of the configuration's table; target: its box, or the given model.
    void RunBuilder(const Groups::CompositeBuilder &builder, BetListModel *temporary = nullptr);
    void BuildGames(int box, bool showUI);
    void btnMontarJogosClick(int index) { RunBuilder(m_config->builders[size_t(index)]); }
    void btnCancelarMontagemClick() { BuildCancelled = true; }
    void btnSortearGruposClick();
    void btnEstatisticaClick();
    void btnOrdenarClick();      // "Ordenar Pedras"
    void btnEmbaralharClick();   // "Embaralhar Pedras"
    void SendBox(int box);
    void ClearBox(int box);      // "Limpar": box emptied, count label blanked
    void SaveBox(int box);       // "Salvar em arquivo": every line + CR LF, Latin-1, replaced whole
    void OpenBox(int box);
    void LoadInternal(int box);  // "Abrir J/internos": matrizlot.txt of the program folder
    void SaveInternal(int box);  // "Salvar J/internos"
    void MarkLines(int box, Controls::SpinEdit *spin);   // "Marcar linhas"
    void SpeedButton153Click() { MarkLines(3, SpinEdit10); }
    void SpeedButton132Click() { MarkLines(1, SpinEdit16); }
    void SpeedButton154Click();                          // "Excluir Marcados" of box 3       // "Abrir jogos ": a player's file, read whole before the box changes
    // "Excluir Marcados": asked first; the marked lines deleted, the focus on the first line.
    void DeleteMarkedLines(int box);
    void SpeedButton32Click();   // "Limpar todos"
    void SpeedButton66Click();   // box 2 -> box 1, sorted once
    void SpeedButton33Click();   // "Matriz para Espelho"
    void spb_espelhoClick();
    // "Trab/ com Matrizes": row of the configuration's matrixSends.
    void SendBoxToMatrices(int row);
    void MoveSelectedLines(BetListModel &source, BetListModel &target);
    void GameCountText(int box);

    // --- box tools: pool, mirror, completer hand-offs, forming, moves
    // "Ver Matriz": the distinct numbers of the box on its pool labels; the pool text.
    QString BoxNumberPool(int box);
    void MirrorBox(int box);          // "Espelhar Jogos"
    void HandToCompleter(int box, bool appendWhileKept = false);   // "Excluir Dezenas" (box 1), "Completar jogos" (box 9)
    void SpeedButton157Click();       // "Retira nºs repetidos" of box 1
    void SpeedButton86Click();        // "Salvar Matriz Interno"
    void SpeedButton9Click();         // "CRIAR MAIS JOGOS"
    void cb_autorelevoClick();
    void FormGames();                 // "Formar Jogos" into the total box
    void SpeedButton5Click() { FormGames(); }
    void SpeedButton127Click();       // box 1 whole to the end of box 2
    void spbConcatenarClick();
    void ajudaClick();
    QLabel *poolTitleLabel(int box) const { return m_poolLabels.value(box).first; }
    QLabel *poolTextLabel(int box) const { return m_poolLabels.value(box).second; }
    // --- number-marking tools (members with marking tables)
    void spb_anterioresClick();          // "Marcar Anteriores"
    // Click: edt_resultado from the contest of that number; false (message) when none.
    bool ComboBox5Click(const QString &contestText);
    void ComboBox5Select();              // pad freed, edt_resultado's numbers pooled
    void ComboBox5Choose(const QString &contestText);   // the click, then the selection
    void spbRegionClick(int index);      // spb1 … spb8 (0-based)
    void SpeedButton19Click();           // "Marcação por Linhas"
    void SpeedButton23Click();           // "Marcação por Quadras"
    void btn_espelhoClick();             // "Espelho"
    void btnMarcarRestantesClick();
    void rb_linhasClick() { ApplyPadLayout(Groups::PadLayout::Rows); }
    void rb_parClick() { ApplyPadLayout(Groups::PadLayout::Quadras); }
    void ApplyPadLayout(Groups::PadLayout layout);
    void Image3MouseMove();
    static QString padPictureMessage();

    // --- pad and box tools
    void SpeedButton190Click() { MirrorParity(Groups::Parity::Even); }   // "Espelho Par"
    void SpeedButton191Click() { MirrorParity(Groups::Parity::Odd); }    // "Espelho Impar"
    void MirrorParity(Groups::Parity parity);
    void SpeedButton196Click();          // the corner strip
    void SpeedButton192Click();          // "Acertar Números"
    QByteArray NormalizeLineNumbers(QByteArrayView line) const;
    void SpeedButton189Click();          // "jogos cx1 x cx2"
    void MoveBox(int from, int to);
    void RadioButton16Click();           // the anchor of "Completar e Ganhar"
    // A preset radio of that page: the anchor unticks it (without its handler).
    void registerAnchoredPreset(Controls::RadioButton *radio);
    const QList<QPointer<Controls::RadioButton>> &anchoredPresets() const { return m_anchored; }

    // --- matrices and box joining (CompositeMatrixTools.cpp); a member adds them with its
    // copy buttons. Their controls are reached by name: "Listbox_matrizes", "rbMatrizes",
    // "btnSorteioMatriz", "cb_matriz2", "rb2" … "rb6", "itemselecionado2", and the flag
    // the configuration names (matrixFlagName).
    void addMatrixTools(const std::vector<Groups::MatrixCopyButton> &copies);
    bool hasMatrixTools() const { return m_matrices != nullptr; }
    BetListModel &matrices() const;
    void MatrixCopyClick(const Groups::MatrixCopyButton &button);   // "Trabalhar matrizes"
    // The source's lines become the matrix list (Configurações shown, pad freed); an empty
    // source shows the message and leaves the list: false.
    bool LoadMatrixList(const BetListModel &source, const QString &emptyMessage);
    void Listbox_matrizesClick();
    void Listbox_matrizesMouseMove();
    void rbMatrizesClick();
    void btnSorteioMatrizClick();
    // Into box 3 with cb_matriz2 ticked, else box 2; false when "Parar" stopped it.
    bool BuildGamesFromMatrix();
    // A run over the matrix list (CompositeMatrixPass.cpp): the keep box ticked; for every line
    // counted at the start, the line picked, "Sortear", the count question skipped, the build
    // pressed. "Parar" ends the run; the question is back as it was when the run ends.
    void RunMatrixPass(const QString &keep, const QString &build);
    // The pool by quadras: the dialog's per-quadra or equal-count mode shown, "Desmarcar Todas",
    // the dialog; each quadra with a count gets that many (or the common count) distinct places.
    void PickQuadras(RowPickDialog *dialog, bool perQuadra, const std::vector<std::vector<int>> &quadras);
    void JoinBoxLines();
    void UnirArquivos1Click() { JoinBoxLines(); }
    // "Unir k": boxes 1 … k joined line by line into box 1; k = 0 lays the total box's
    // lines over box 1's. Nothing while a build runs.
    void JoinIntoFirstBox(int k, int totalBox);
    void SpeedButton62Click();

    // --- preset pages and the one runner (CompositePresets.cpp)
    void addPresetPage(const Groups::PresetPage &page);
    void PresetRadioClick(const Groups::PresetPage &page, const Groups::PresetRow &row);   // the set-up
    void RunPreset(const Groups::PresetPage &page, const Groups::PresetRow &row);
    // A stage list outside a run (set-ups, anchors): bound as the runs are.
    void RunPresetStages(const Groups::PresetPage &page, const std::vector<Groups::PresetStage> &stages);
    bool isRunningPreset() const;
    // Stages of the window that have no control of their own.
    void PickMatrix(int index);          // the list's error for an index it lacks
    bool MirrorHandOff(int box);         // the mirror hand-off of a box; true when it opened the tool
    void MirrorAndSend(int box);         // the hand-off, then the tool mirrors and sends, lists cleared
    // n random lines of the box marked ("Marcar linhas"), then "Excluir n/m"
    void KeepRandomLines(int box, int n);
    void DeleteUnmarkedLines(int box);   // "Excluir n/m": the marked lines stay, unmarked
    void EndBusy();                      // work area shown, picture stopped and parked
    bool isBusyPictureRunning() const;
    void showConfigControls(bool on);    // the counters and grids with their labels
    const std::vector<Groups::MatrixCopyButton> &matrixCopies() const;
    const Groups::MatrixCopyButton *matrixCopyFor(int box) const;
    // Every name of every registered page that no view has ("row: name").
    QStringList lintPresets();
    QStringList lintPresetPage(const Groups::PresetPage &page);   // a page run without its widgets
    // The pages added with addPresetPage, in that order.
    std::vector<const Groups::PresetPage *> registeredPresetPages() const;
    QLabel *rximage = nullptr;

    // The hover text a control carries ("" for none) and the control whose tip it sets.
    QString helpText(const QString &controlName) const;
    QString helpTarget(const QString &controlName) const;
    static QString padHelpText();
    static QString autoReliefTip();
    static QString videosTip();

    QScrollArea *scrollBox;
    QWidget *client;
    QTabWidget *PageControl1;
    // Selects a page of PageControl1 (onlyShownTab: not while its tab is hidden). During a
    // preset run the tab moves at once and the page follows when the run handles events or
    // ends: a run switches pages at every pass and showing a page is slow.
    void setMainPage(QWidget *page, bool onlyShownTab = false);
    QWidget *TabConfigs;
    QWidget *TabJogos;
    QTabWidget *PageControl2;
    QWidget *tabsemiprontos;
    QWidget *PanelContem;
    CellGrid *gridFixas;
    CellGrid *gridGrupos;
    QWidget *pnlCtrlNrs;
    Controls::SpinEdit *spinFixas;
    Controls::SpinEdit *spinNrPedras;
    Controls::SpinEdit *spinNrGrupos;
    Controls::SpinEdit *spinDezenasPorJogo;
    QLabel *sttContaPedras;
    QGroupBox *rdoSelecionaLoteria;
    Controls::RadioButton *rdoLoteriaItem;
    QGroupBox *gboxMontagemGrupos;
    Controls::RadioButton *rdoMontagemManual;
    Controls::RadioButton *rdoSortearDezenas;
    Controls::RadioButton *rdoEscolherFixas;
    Controls::RadioButton *rbMatrizes = nullptr;   // the matrices page's radio (later)
    Controls::SpeedButton *btnSortearGrupos;
    Controls::SpeedButton *btnEstatistica;
    Controls::SpeedButton *btnLimpar;
    Controls::CheckBox *autorelevo;
    Controls::CheckBox *ajuda;
    Controls::SpeedButton *spb_videos;
    QWidget *pnlAuxSorteio;
    QGroupBox *gboxProgress;
    QProgressBar *ProgressBar1;
    Controls::SpeedButton *btnCancelarMontagem;
    Controls::SpeedButton *SpeedButton32;
    Controls::SpeedButton *SpeedButton66;
    Controls::SpeedButton *spb_espelho = nullptr;
    std::vector<Controls::SpeedButton *> builderButtons;
    Controls::SpinEdit *SpinEdit10 = nullptr;
    Controls::SpinEdit *SpinEdit16 = nullptr;
    QLabel *numeros = nullptr;
    Controls::CheckBox *cb_autorelevo = nullptr;
    Controls::SpeedButton *spbConcatenar = nullptr;
    // Marking tools and pad/box tools (nullptr for a member without them).
    Controls::SpeedButton *spb_anteriores = nullptr;
    Controls::SpeedButton *SpeedButton19 = nullptr;
    Controls::SpeedButton *SpeedButton23 = nullptr;
    Controls::SpeedButton *btn_espelho = nullptr;
    Controls::SpeedButton *btnMarcarRestantes = nullptr;
    QWidget *tabregiaomagica = nullptr;
    QList<Controls::SpeedButton *> regionButtons;   // spb1 … spb8
    QComboBox *ComboBox5 = nullptr;
    QLineEdit *edt_resultado = nullptr;
    Controls::RadioButton *rb_linhas = nullptr;
    Controls::RadioButton *rb_par = nullptr;
    QList<QLabel *> quadraLabels;                   // Label20 … Label26
    QLabel *Image3 = nullptr;
    Controls::SpeedButton *SpeedButton190 = nullptr;
    Controls::SpeedButton *SpeedButton191 = nullptr;
    Controls::SpeedButton *SpeedButton196 = nullptr;
    Controls::SpeedButton *SpeedButton192 = nullptr;
    Controls::CheckBox *cb_acertarnumeros = nullptr;
    Controls::SpeedButton *SpeedButton189 = nullptr;
    QWidget *tab_completareganhar = nullptr;
    Controls::RadioButton *RadioButton16 = nullptr;

protected:
    // The Jogos page's top row of commands ("Limpar todos" first), where members add theirs.
    QBoxLayout *commandRow() const { return m_commandRow; }
    // The Configurações page's columns (pad, settings, the preset pages when beside them),
    // its left column (pad and grids, a closing stretch) and its middle one (the same).
    QBoxLayout *configColumns() const { return m_configColumns; }
    QVBoxLayout *leftColumn() const { return m_leftColumn; }
    QVBoxLayout *middleColumn() const { return m_middle; }
    // A pass of many builds (the matrix runs): while one lives, the window work of each build
    // waits as in a preset run (pad colours and the page follow when the loop handles events,
    // the progress box stays up, a list a build hides stays hidden) and all of it is shown when
    // the pass ends, however it ends.
    struct ViewDeferral {
        explicit ViewDeferral(CompositeCombiner *window);
        ~ViewDeferral();
        ViewDeferral(const ViewDeferral &) = delete;
        ViewDeferral &operator=(const ViewDeferral &) = delete;
        CompositeCombiner *w;
    };
    // ComboBox5 filled with the contests of the game's draw table.
    void loadContests();
    // The line page of a member that has one takes what "Concatenar" hands on.
    virtual void FeedLinePage(const CompactLines &lines) { Q_UNUSED(lines); }
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    bool isWindowScrollBar(const QWidget *w) const;
    void keepProgressInView();
    struct Box {
        BetListModel *model = nullptr;
        std::unique_ptr<BetListModel> ownModel;   // model-only boxes
        std::unique_ptr<QLabel> ownLabel;
        BetListView *view = nullptr;
        QLabel *label = nullptr;
        Controls::CheckBox *keep = nullptr;
        Controls::SpeedButton *send = nullptr;
        Controls::SpeedButton *clear = nullptr;
        Controls::SpeedButton *save = nullptr;
        Controls::SpeedButton *open = nullptr;
        QLayout *tools = nullptr;   // the box's row of buttons
    };
    void buildControls();
    void addBoxTools(int number, QWidget *page, QVBoxLayout *cell);
    void addFurtherBoxButtons(QWidget *page, QBoxLayout *row);
    void applyRelief(bool raised);
    void applyHelpCursor();
    void refreshHelpTips();
    QWidget *buildConfigPage();
    QWidget *buildGamesPage();
    Controls::SpeedButton *command(const QString &name, const QString &caption, QWidget *parent,
                                   Controls::Handler handler);
    void watchHover(QWidget *w);
    int askCount(qint64 available, bool honoursSkip);
    QString attention() const;
    void buildMarkingTools();
    // A row pick dialog with every row's count shown, asked after "Desmarcar Todas"; nullptr
    // when the game has no such dialog or the player closed it.
    RowPickDialog *askEveryRowCount(const char *dialog);
    QString markingHelpText(const QString &controlName) const;
    void showPadPicture();   // "Ajuda" shows the pad's help picture (members that have one)

    const Groups::CompositeConfig *m_config;
    QBoxLayout *m_commandRow = nullptr;
    QBoxLayout *m_configColumns = nullptr;
    QVBoxLayout *m_leftColumn = nullptr;
    Groups::CombinerPad m_pad;
    std::unique_ptr<Controls::Named> m_names;
    NumberPad *m_padButtons = nullptr;
    std::vector<Box> m_boxes;
    struct MatrixTools;
    std::shared_ptr<MatrixTools> m_matrices;
    struct Presets;
    std::shared_ptr<Presets> m_presets;
    friend class CompositePresetHost;
    void ensurePresets();
    void startBusyPicture();
    qint64 presetGameCount(const Groups::PresetSetUp &setUp) const;
    bool m_shownOnce = false;
    bool m_building = false;
    // A build under way: the player's input to this window is held back and the
    // progress box hidden again however the build ends.
    struct BuildScope {
        explicit BuildScope(CompositeCombiner *window);
        ~BuildScope();
        BuildScope(const BuildScope &) = delete;
        BuildScope &operator=(const BuildScope &) = delete;
        CompositeCombiner *w;
    };
    // A build's step: the bar takes the value, and is painted when the loop handles events.
    void stepProgress(LongLoop &loop, qint64 n);
    // The engine's first `count` bets, inside the caller's batch of the target: a block
    // at a time at the end of the target, or into `aside` when the target is sorted (the
    // caller merges them in); progress and events between blocks, until goOn() is false.
    void buildInto(Groups::BuildEngine &engine, qint64 count, BetListModel &target, CompactLines &aside,
                   LongLoop &loop, const std::function<bool()> &goOn);
    // The pad's colours during a preset run: the last colour of each number is put on its
    // button when the run handles events and when it ends, not at every change.
    void showPadColours();
    std::array<QColor, 101> m_padColours{};
    std::array<bool, 101> m_padColourDue{};
    // What a preset run put off (pad colours, the page of PageControl1), shown now.
    void showDeferredView();
    void postDeferredView();
    // A preset run or a pass of builds is going on: the window work above is put off.
    bool isViewDeferred() const;
    int m_viewDeferred = 0;
    QList<QPointer<QWidget>> m_heldHidden;   // lists hidden by a build of a pass, shown at its end
    bool m_deferredPosted = false;
    bool m_showingPage = false;
    void leavingPage(QWidget *from, QWidget *to);
    QHash<QObject *, QString> m_hoverNames;
    QHash<int, std::pair<QLabel *, QLabel *>> m_poolLabels;   // box -> title, text
    QVBoxLayout *m_middle = nullptr;      // the middle column of the Configurações page
    QList<QPointer<Controls::RadioButton>> m_anchored;
    bool m_pictureArmed = true;           // the picture's message: once per pointer entry
    QWidget *m_lastPage = nullptr;
};
