#pragma once
#include "CombinerPad.h"
#include "Controls.h"
#include "Games.h"

#include <QHash>
#include <functional>
#include <QLabel>
#include <QWidget>

class BetListView;
class CellGrid;
class NumberPad;
class QComboBox;
class QGroupBox;
class QScrollArea;
class QTabWidget;
class RowSet;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class GroupOccurrenceWindow;
class GameFilterPanel;

// What sets one simple group combiner apart from the others.
struct SimpleCombinerMember {
    struct Command {
        const char *name;
        const char *caption;
    };
    const char *windowClass;          // "TFTrevanor"
    GameCode game;
    const char *item;                 // the game radio's one item, also the name handed on
    int maxPerGame;                   // D's maximum (its minimum is 2)
    int numberCount;                  // N
    int openingPerGame;               // D after the first showing; 0: its minimum
    const char *sidePanelButton;      // shown while open
    const char *sidePanel;            // the game's side panel shown too; nullptr: none
    bool padHelp;                     // "Ajuda" with its hover help, and the pad mirror
    const char *previousDrawsButton;  // "Marcar Anteriores"; nullptr: none
    bool appends;                     // builds and opened files append (else replace)
    Command open, save, send, mirror, mirrorSend, mirrorSave;
    bool mirrorFromZero;              // the mirror runs over "00".."99" (Lotomania)
    bool mirrorLabel;                 // the mirror rewrites its count label
    bool contestLine;                 // the contest box writes the contest's line
    bool quinaStatistics;             // "Estatística" uses TFEstatistica_quina
    bool equalTo50;                   // "Igual A  50 Clique Aqui"
};

const SimpleCombinerMember &simpleCombinerMember(GameCode game);

// The simple group combiner: one window design for the five games, configured by its
// member. The pad, the grids and every rule on them live in Groups::CombinerPad; the
// window shows them and forwards the player's actions.
class SimpleGroupCombiner : public QWidget {
    Q_OBJECT
public:
    SimpleGroupCombiner(const SimpleCombinerMember &member, QWidget *owner);
    ~SimpleGroupCombiner() override;

    const SimpleCombinerMember &member() const { return *m_member; }
    Groups::CombinerPad &pad() { return m_pad; }
    NumberPad *padButtons() const { return m_padButtons; }
    bool isPoolMode() const;
    QString gameItem() const;

    // Handlers.
    void FormShow();
    void FormClose();
    void rdoSelecionaLoteriaClick();
    void btnPedraClick(QObject *sender);
    void spinFixasChange();
    void spinNrPedrasChange();
    void spinNrGruposChange();
    void spinFixasExit(QObject *sender);
    void rdoMontagemManualClick();
    void btnLimparClick();
    void btnMarcarTodasClick();
    void btnDesmarcarTodasClick();
    void btnMarcarParesClick();
    void btnMarcarImparesClick();
    void btnMarcarAcimaClick();
    void btnMarcarAbaixoClick();
    void spb_anterioresClick();
    void spb_espelhoClick();
    void autorelevoClick();
    void ajudaClick();
    void ClearAll();

    // Games.
    void btnMontarJogosClick();
    void btnCancelarMontagemClick();
    void btnSortearGruposClick();
    void btnEstatisticaClick();
    void openGamesClick();        // btn_abrirjogos / SpeedButton1
    void saveGamesClick();        // btnSalvarJogos
    void sendGamesClick();        // btnconferencia / SpeedButton2 / SpeedButton3
    void mirrorGamesClick();      // btnespelho / SpeedButton3
    void sendMirrorClick();
    void saveMirrorClick();
    void ComboBox4Change();
    void ComboBox4Click();        // Lotomania: the contest's draw date
    void edit_conf_manual_avChange();
    void CheckBox1Click();        // Lotomania: "Igual A  50 Clique Aqui"
    void GameCountText();
    void MirrorCountText();
    bool isBuilding() const { return m_building; }
    bool BuildCancelled() const { return m_buildCancelled; }

    // The mirror tool's hand-in: the games list replaced by these lines (within the list
    // limit); no tab switched and the count label kept until an operation rewrites it.
    Q_INVOKABLE void ReplaceGameList(const QStringList &lines);

    // Runs after a build that was not stopped (the "Filtros" tab unticks its boxes).
    std::function<void()> afterBuild;

    // The lines a file holds, as the open reads them: each split at characters below 33,
    // pieces ordered as text with repeats dropped, a blank after each.
    static QByteArray openedLine(QByteArrayView line);

    // The hover texts of the member's help; empty for a control without one.
    QString helpText(const QString &controlName) const;
    static QString padHelpText();
    static QString helpBoxTip();
    static QString autoReliefTip();

    QTabWidget *PageControl1;
    QWidget *TabConfigs;
    QWidget *TabJogos;
    QWidget *TabFiltros;
    QWidget *TabEspelho;
    GameFilterPanel *filters;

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
    Controls::SpeedButton *btnSortearGrupos;
    Controls::CheckBox *autorelevo;
    Controls::CheckBox *ajuda = nullptr;
    QWidget *pnlBottom;
    Controls::SpeedButton *btnEstatistica;
    Controls::SpeedButton *btnMontarJogos;
    Controls::SpeedButton *btnLimpar;
    QWidget *pnlAuxSorteio;
    Controls::SpeedButton *btnMarcarTodas;
    Controls::SpeedButton *btnDesmarcarTodas;
    Controls::SpeedButton *btnMarcarPares;
    Controls::SpeedButton *btnMarcarImpares;
    Controls::SpeedButton *btnMarcarAcima;
    Controls::SpeedButton *btnMarcarAbaixo;
    Controls::SpeedButton *spb_anteriores = nullptr;
    Controls::SpeedButton *spb_espelho = nullptr;

    QComboBox *ComboBox4;
    QLineEdit *edit_conf_manual_av;
    BetListView *ListBoxJogos;
    QLabel *lbNumJogos;
    QLabel *sttDataConcurso = nullptr;
    Controls::CheckBox *CheckBox1 = nullptr;     // Lotofácil: no effect; Lotomania: "Igual A  50"
    Controls::SpeedButton *openButton;
    Controls::SpeedButton *saveButton;
    Controls::SpeedButton *sendButton;
    Controls::SpeedButton *mirrorButton;
    QGroupBox *gboxProgress;
    QProgressBar *ProgressBar1;
    Controls::SpeedButton *btnCancelarMontagem;
    BetListView *Listespelho;
    QLabel *lbnumjogos2;
    Controls::SpeedButton *mirrorSendButton;
    Controls::SpeedButton *mirrorSaveButton;

    RowSet *qryConcursos;

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildControls();
    QWidget *buildConfigPage();
    QWidget *buildGamesPage();
    QWidget *buildMirrorPage();
    void setBuilding(bool on);
    GroupOccurrenceWindow *statisticsWindow() const;
    void saveList(BetListView *list);
    Controls::SpeedButton *command(const QString &name, const QString &caption, QWidget *parent,
                                   void (SimpleGroupCombiner::*handler)());
    void syncGrids();
    void watchHover(QWidget *w);

    const SimpleCombinerMember *m_member;
    Groups::CombinerPad m_pad;
    NumberPad *m_padButtons = nullptr;
    bool m_shownOnce = false;
    bool m_building = false;
    bool m_buildCancelled = false;
    QHash<QObject *, QString> m_hoverTexts;
};

// The reference member: Lotofácil.
class TFTrevanor : public SimpleGroupCombiner {
    Q_OBJECT
public:
    explicit TFTrevanor(QWidget *owner = nullptr);
};

class TFTrevanor_lotomania : public SimpleGroupCombiner {
    Q_OBJECT
public:
    explicit TFTrevanor_lotomania(QWidget *owner = nullptr);
};

class TFTrevanor_msena : public SimpleGroupCombiner {
    Q_OBJECT
public:
    explicit TFTrevanor_msena(QWidget *owner = nullptr);
};

class TFTrevanor_quina : public SimpleGroupCombiner {
    Q_OBJECT
public:
    explicit TFTrevanor_quina(QWidget *owner = nullptr);
};

class TFTrevanor_dsena : public SimpleGroupCombiner {
    Q_OBJECT
public:
    explicit TFTrevanor_dsena(QWidget *owner = nullptr);
};
