#pragma once
#include "GroupCounting.h"
#include "PartitionKinds.h"
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class DrawNavigator;
class FieldBinder;
class CellDrag;
class HoverTips;
class SortedListView;
class StatBarChart;
class QComboBox;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QFrame;
class QProgressBar;
class RowSet;
namespace Controls {
class SpeedButton;
}

// The statistics window of one partition size: the saved partitions of the size by
// name, the loaded one's numbers on three tabs coloured for the navigator's draw, and
// the group counting over the chosen contest range in a list and two charts. It opens
// the editor of its size and the cross window of one group. The eight sizes are thin
// classes of this design.
class PartitionStatistics : public QWidget {
    Q_OBJECT
public:
    ~PartitionStatistics() override;

    const Partitions::Kind &kind() const { return m_kind; }

    // --- life
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormClose();

    // --- loading
    void FillComboBoxSorteios();
    void FillArr();
    void FillComboBox();
    void cbApostasChange();
    void FillArrPartition();   // FillArrDuques, FillArrTernos … of the size
    static bool Par(int n) { return n % 2 == 0; }

    // --- counting (its triggers, and the counting itself)
    void SpeedButton2Click();
    void spb_estatisticas_avancadasClick();
    // Throws on a range text that is no whole number or a failing query; the list and
    // charts then keep what they held, the cursor and "Aguarde" are restored. With no
    // contest in the range boxes (an empty draw table) the list and charts are emptied.
    void AtualizaEdits();
    bool noContests() const;
    int RetornaNaoSaiUltimaVez(const QList<int> &numbers, int initial, int final_, int mode);

    // --- draws
    void NavigatorClick();
    void colourForCurrentDraw();

    // --- list
    void ListView1ColumnClick(int column);
    void ListView1DblClick();
    void SpeedButton1Click();
    void SpeedButton9Click();
    void SpeedButton3Click();
    void spb_excluirClick();
    void autorelevoClick();
    void spb_videosClick();

    // --- what the cross window and the print read
    const std::array<int, 25> &partitionNumbers() const { return m_numbers; }
    const QList<QLineEdit *> &geralList() const { return m_geral; }
    const QList<QLineEdit *> &evenList() const { return m_even; }
    const QList<QLineEdit *> &oddList() const { return m_odd; }
    QString statusText() const;
    int sortColumn() const;
    SortedListView *list() const { return ListView1; }
    QWidget *numberPanel(int tab) const { return m_panels[tab]; }
    // The Ctrl-drag of the 50 number edits onto the bare area of a number panel.
    CellDrag *drag() const { return m_drag; }

    // The editor shown modally: exec() unless a test steps in.
    static std::function<int(QDialog *)> runModal;
    // Stand-ins for the cross window's opening and the print (tests); empty: the real ones.
    static std::function<void(PartitionStatistics *)> openCross;
    static std::function<void(PartitionStatistics *)> print;

    QComboBox *cbApostas, *ComboBox1, *ComboBox2;
    Controls::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton9, *spb_excluir,
        *spb_estatisticas_avancadas, *spb_videos;
    QCheckBox *ajuda2, *autorelevo;
    QLabel *statusLine;
    QFrame *Panel1;
    QProgressBar *ProgressBar1;
    DrawNavigator *navigator;
    QTabWidget *PageControl1, *PageControl2;
    SortedListView *ListView1;
    StatBarChart *Chart1, *Chart2;
    HoverTips *tips;

protected:
    PartitionStatistics(const Partitions::Kind &kind, QWidget *owner);
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void build();
    void buildDrag();
    QWidget *buildGeral();
    QWidget *buildParity(bool even);
    void watchActivation();
    void whenSubWindowActivated(QMdiSubWindow *sub);
    // Runs work; an error reaches the error box once and the window goes on. False then.
    bool guarded(const std::function<void()> &work);
    void fillCharts();

    const Partitions::Kind &m_kind;
    std::array<int, 25> m_numbers{};
    QList<QLineEdit *> m_geral, m_even, m_odd;
    QWidget *m_panels[3] = {nullptr, nullptr, nullptr};
    FieldBinder *m_fields = nullptr;
    CellDrag *m_drag = nullptr;
    bool m_firstActivationDone = false;
    bool m_shown = false;
    bool m_activeChild = false;
    QPointer<QMdiSubWindow> m_frame;
};

class TfrmEstatPDLotom : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPDLotom(QWidget *owner);
};

class TfrmEstatPTLotom : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPTLotom(QWidget *owner);
};

class TfrmEstatPQLotom : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPQLotom(QWidget *owner);
};

class TfrmEstatPQuinaLotofacil : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPQuinaLotofacil(QWidget *owner);
};

class TfrmEstatPSenaLotofacil : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPSenaLotofacil(QWidget *owner);
};

class TfrmEstatPOitavo : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPOitavo(QWidget *owner);
};

class TfrmEstatPNono : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPNono(QWidget *owner);
};

class TfrmEstatPDoze : public PartitionStatistics {
    Q_OBJECT
public:
    explicit TfrmEstatPDoze(QWidget *owner);
};
