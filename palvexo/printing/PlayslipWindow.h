#pragma once
#include "GridLayout.h"
#include "LayoutSet.h"
#include "PrintJobs.h"
#include "PrintTable.h"
#include "PlayslipMembers.h"
#include "PrintOptions.h"
#include "PrintSetupHost.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <memory>

class BetListView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
namespace Controls {
class CheckBox;
class RadioButton;
class SpeedButton;
class SpinEdit;
}

// The print setup window of one playslip: the bet list, every print option, the
// print buttons of its three sheets and its help. One design for the seven members,
// configured by PlayslipMembers; the thin classes of PlayslipWindows.h name them.
//
// The window owns its LayoutSet from its creation to its end, whichever way it goes
// (closed, its owner freed, released by another game's print button): the main
// window's button of the member is hidden and the layouts freed on that one path.
class PlayslipWindow : public QWidget, public PrintSetupHost {
    Q_OBJECT
public:
    PlayslipWindow(PlayslipWindowId id, QWidget *owner);
    ~PlayslipWindow() override;

    const PlayslipMember &member() const { return m_member; }
    LayoutSet &layouts() const { return *m_layouts; }

    // PrintSetupHost
    QWidget *window() override { return this; }
    BetListModel &Listapostas() override;
    void clearTabelaMemoria3() override { m_grid->clear(); }
    void appendBlankTabelaMemoria3() override { m_grid->appendBlank(); }
    int TabelaMemoria3RecordCount() const override { return m_grid->rowCount(); }
    void showTabSheet3() override;

    // The options of a run, by role, as the controls stand.
    PrintOptions options() const;

    // The print range, 1-based, both ends included, as the radios and spin edits read
    // (a typed value not yet brought into bounds included); first after last: empty.
    struct Range {
        int first;
        int last;
    };
    Range printRange() const;
    int spinValue(const char *name) const;
    bool isChecked(const char *name) const;
    PrintTable &printTable(PrintTableId id) const;
    GridTable &gridTable() const { return *m_grid; }

    // The calibration lays the playslip out in its built-in geometry from the show step;
    // nothing until the calibration installs it.
    using GeometryHook = std::function<void(PlayslipWindow &)>;
    static void setBuiltInGeometry(GeometryHook hook);

    // Handlers, as the controls run them.
    void FormCreate();
    void FormShow();
    void SpeedButton4Click();   // "Fechar"
    void RadioButton2Click();
    void RadioButton3Click();
    void resetRangeBounds();    // TabSheet1Enter, TabSheet6Enter, PageControl1Enter
    void numbersPerBetClick(int value);   // 0: "Não" (or Lotofácil's 15)
    void autorelevoClick();
    void Edit1Change();
    void SpeedButton5Click();   // "Localizar cartões"
    void sortNumbersClick();    // SpeedButton130Click, spb_ordenarClick
    void SpeedButton131Click(); // "Ordenar Linha"
    void Edit43Change();
    void spbExcluiJogosMarcadosClick();
    void ListapostasClick();
    void cb_ajudaClick();
    void SpeedButton1Click();   // "Configurar"
    void spb_imprimirresultadosgeraisClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <class W>
    W *find(const char *name) const { return findChild<W *>(QLatin1String(name)); }
    void build();
    void wireJobs();
    QWidget *buildLeft();
    void buildTabs();
    QWidget *helpIcon(const char *name, QWidget *parent);
    void setQuotaDigitsEnabled(bool on);
    void clearQuota();
    void boundRange(Controls::SpinEdit *spin);
    void showTip(const HelpIcon &icon);
    void tipSwitch(const char *name);

    const PlayslipMember &m_member;
    LayoutSet *m_layouts = nullptr;
    QTabWidget *m_pages = nullptr;
    QTabWidget *m_options = nullptr;   // PageControl2
    BetListView *m_list = nullptr;
    std::unique_ptr<PrintTable> m_tables[3];
    std::unique_ptr<GridTable> m_grid;
    bool m_shown = false;
    QList<QWidget *> m_icons;
    QList<QWidget *> m_hinted;         // autorelevo, cb_concatenar, cb_dicas_bolao
    QHash<QString, QString> m_hints;
};
