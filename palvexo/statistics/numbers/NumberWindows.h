#pragma once
#include "Controls.h"
#include "NumberCounts.h"
#include "NumberGames.h"
#include <QHash>
#include <QPointer>
#include <QWidget>

class CellDrag;
class DrawNavigator;
class FieldBinder;
class HoverTips;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;
class RowSet;
class SortedListView;
class StatBarChart;

// What the pairing and the statistics windows show alike.
namespace NumberWindowParts {
inline const QColor Teal(0, 128, 128);
inline const QString RangeMessage = QStringLiteral("escolha um concurso no Inicial e um maior no Final");
} // namespace NumberWindowParts

// ---------------------------------------------------------------------------------
// Pairing windows: for one chosen number, how many draws had each other number with it.

class PairingWindow : public QWidget {
    Q_OBJECT
public:
    ~PairingWindow() override;

    const PairingGame &game() const { return *m_game; }
    RowSet *drawSet() const;

    QComboBox *ComboBox1;              // the chosen number, pick only
    QComboBox *ComboBox2 = nullptr;    // "Inicial" (Lotofácil)
    QComboBox *ComboBox3 = nullptr;    // "Final"
    QLabel *Label1, *Label2, *Label3, *Label7;
    SortedListView *ListView1;
    Controls::SpeedButton *BitBtn2, *Button1;
    Controls::SpeedButton *BitBtn1 = nullptr;        // "ÍMPRIMIR"
    Controls::SpeedButton *SpeedButton1 = nullptr;   // "Estatísticas Avançadas"

    void FormShow();
    // The count over every contest (the player's pick).
    void ComboBox1Change();
    void SpeedButton1Click();
    void Atualiza2();
    void BitBtn2Click();
    void Button1Click();
    void BitBtn1Click();

    // What the statistics window does on a double click: picks the number, repaints
    // and counts.
    void pickAndCount(int number);

protected:
    PairingWindow(const PairingGame &game, QWidget *owner);
    void showEvent(QShowEvent *e) override;

private:
    void runCount(std::optional<ContestRange> range);
    void setBusyLabels();

    const PairingGame *m_game;
    PairingStats m_count;
    bool m_shown = false;
};

class TfrmGeralLotofacil : public PairingWindow {
    Q_OBJECT
public:
    explicit TfrmGeralLotofacil(QWidget *owner = nullptr);
};

class TfrmGeralMegaSenaPP : public PairingWindow {
    Q_OBJECT
public:
    explicit TfrmGeralMegaSenaPP(QWidget *owner = nullptr);
};

class TfrmGeralLotomania : public PairingWindow {
    Q_OBJECT
public:
    explicit TfrmGeralLotomania(QWidget *owner = nullptr);
};

// ---------------------------------------------------------------------------------
// Per-number statistics windows.

class NumberStatisticsWindow : public QWidget {
    Q_OBJECT
public:
    ~NumberStatisticsWindow() override;

    const NumberGame &game() const { return *m_game; }
    RowSet *statsSet() const;
    RowSet *navigatorSet() const;

    Controls::Button *BitBtn1, *BitBtn2;
    QAbstractButton *printButton = nullptr;             // BitBtn3 / SpeedButton2
    Controls::SpeedButton *closeButton = nullptr;       // Mega-Sena "&Fechar"
    Controls::SpeedButton *rangeButton = nullptr;       // "Estatísticas Avançadas"
    Controls::SpeedButton *spb_videos;
    QProgressBar *ProgressBar4;
    QLabel *lastContestText;                            // Panel5 / Label4
    QLabel *Label152 = nullptr;
    Controls::CheckBox *ajuda2 = nullptr, *autorelevo = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;
    QLineEdit *DBEdit1 = nullptr, *DBEdit2 = nullptr;
    DrawNavigator *DBNavigator1 = nullptr;
    QTabWidget *PageControl1, *PageControl2 = nullptr;
    SortedListView *ListView1;
    StatBarChart *Chart1, *Chart2;
    QLabel *Panel1;
    CellDrag *cellDrag = nullptr;
    HoverTips *tips = nullptr;

    bool ActivatedOnce = false;
    const NumberStats &stats() const { return m_stats; }

    void FormShow();
    void FormActivate();
    void Atualiza();
    // "Estatísticas Avançadas": the range check, then the range run.
    void rangeClick();
    void ListView1DblClick();
    void BitBtn1Click();
    void DBNavigator1Click();
    // The cards: the navigator's current contest coloured, every other cell plain.
    void paintCurrentContest();
    void autorelevoClick();
    void printClick();
    void spb_videosClick();

    // A card cell by name ("Edit7", "Ed12"), any letter case.
    QLineEdit *cell(const QString &name) const;
    QList<QLineEdit *> cells() const { return m_cellList; }
    QWidget *cardPanel(int page) const;

protected:
    NumberStatisticsWindow(const NumberGame &game, QWidget *owner);
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void run(std::optional<ContestRange> range);
    void fillCharts();
    void buildCards(QWidget *parent);
    QWidget *openPairing();
    // The contest of a range list's text: its entry's, or nothing for other text.
    std::optional<int> rangeEntry(QComboBox *box) const;

    const NumberGame *m_game;
    NumberStats m_stats;
    FieldBinder *m_fields = nullptr;
    QList<QWidget *> m_panels;
    QHash<QString, QLineEdit *> m_cells;
    QList<QLineEdit *> m_cellList;
    bool m_shown = false;
};

class TfrmLotofacilEstatisticas : public NumberStatisticsWindow {
    Q_OBJECT
public:
    explicit TfrmLotofacilEstatisticas(QWidget *owner = nullptr);
};

class TfrmMegaSenaEstatisticas : public NumberStatisticsWindow {
    Q_OBJECT
public:
    explicit TfrmMegaSenaEstatisticas(QWidget *owner = nullptr);
};

class TfrmLotomaniaEstatisticas : public NumberStatisticsWindow {
    Q_OBJECT
public:
    explicit TfrmLotomaniaEstatisticas(QWidget *owner = nullptr);
};
