/*
 * Drives one set of combination tables from a Qt window. Numbers move between a pool and a
 * selection, the selection and a size become a plan, and the plan becomes stored rows that are
 * read back by line number. The order matters: a plan copies the selection as it stands, so moving
 * or fixing a number afterwards calls for a new plan.
 */
#pragma once
#include "Controls.h"
#include "FixedRowGridView.h"
#include "FullCombinationTables.h"
#include <QWidget>
#include <memory>

class CombinationStoreModel;
class CurrencyEdit;
class MemoryTableModel;
class NumberCard;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableView;

// "Combinações completas": every bet of a chosen size made of the selected numbers
// around the fixed ones, for one game. The tables and the generation live in
// FullCombinationTables; this window moves numbers, asks, shows counts, prices and
// the two mock playslips, saves and sends. Controls carry their names as objectName.
class FullCombinationGenerator : public QWidget {
    Q_OBJECT
public:
    // The record's address is kept, here and in FullCombinationTables, so it must outlive the
    // window; a temporary would leave both pointers dangling.
    FullCombinationGenerator(const FullCombMember &member, QWidget *owner);
    ~FullCombinationGenerator() override;

    const FullCombMember &member() const { return *m_member; }
    FullCombinationTables &tables() { return m_tables; }

    // --- handlers
    void ButtonAdiClick();
    void ButtonRetClick();
    void GridSelDblClick();
    void ButtonOKGeraClick();
    void ButtonDeixaClick();
    void marcar_todosClick();
    void desmarcar_todosClick();
    void navigationClick(int tag);   // 0 Primeiro, 1 Anterior, 2 Próximo, 3 Último
    void listapostasClick();
    void SpeedButton2Click();        // save
    void sendClick();
    void cb_ajudaClick();
    void autorelevoClick();
    void videoClick();
    // Only raises a flag and interrupts nothing itself. The tables' generate() ends early when its
    // keepGoing callback, called on the thread that started it, returns false.
    void btnPararClick() { m_stop = true; }

    // --- the list (listapostas / listapostas2): not displayed, formatted from the store
    qint64 lineCount() const { return m_tables.lineCount(); }
    QByteArray listLine(qint64 i) const { return m_tables.line(i); }
    qint64 currentLine() const { return m_current; }

    // --- controls
    QTableView *GridDez;
    QTableView *GridSel;
    FixedRowGridView *GridComb;   // millions of rows: nothing kept per row
    QLabel *LabelDez;
    QLabel *LabelSele;
    QLabel *LabelRes;
    QLabel *Label13;
    QLabel *LBlG1;
    QLabel *LBlG2;
    QLabel *Image1;
    Controls::SpeedButton *ButtonAdi;
    Controls::SpeedButton *ButtonRet;
    Controls::SpeedButton *ButtonOKGera;
    Controls::SpeedButton *ButtonDeixa;
    Controls::SpeedButton *SpeedButton2;
    Controls::SpeedButton *sendButton;
    Controls::SpeedButton *btnParar;
    // Controls that start as nullptr can be tested before use; the pointers without an initialiser
    // hold no usable value until they are assigned.
    Controls::SpeedButton *marcar_todos = nullptr;
    Controls::SpeedButton *desmarcar_todos = nullptr;
    Controls::SpeedButton *videoButton = nullptr;
    // The tag is not range-checked, so it must be 0 to 3.
    Controls::SpeedButton *navButton(int tag) const { return m_nav[tag]; }
    Controls::SpinEdit *EditeP;
    QLineEdit *EditDeixa;
    QLineEdit *countField;           // Edite51 / quant_apostas
    CurrencyEdit *CEdite1;
    Controls::CheckBox *cb_ajuda;
    Controls::CheckBox *autorelevo = nullptr;
    Controls::CheckBox *cb_acertarnumero = nullptr;
    QProgressBar *progress;
    NumberCard *cardA;
    NumberCard *cardB;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildControls();
    Controls::SpeedButton *makeButton(const QString &name, const QString &caption, QWidget *parent);
    void refreshLabels(bool moved);
    void setCountAndValue(bool afterKeep);
    void showList();
    void fitSequenceColumn();
    void paintLine(NumberCard *card, qint64 line);
    void setSizeColour(bool silver);
    QList<int> selectedNumbers(QTableView *grid, const MemoryTable &table) const;

    const FullCombMember *m_member;
    // With ten numbers selected, two of them fixed, and size 6, plan() picks 4 of 8 free numbers:
    // 8·7·6·5 / 24 = 70 rows. generate() replaces the old rows only after the last new one is
    // accepted, so a stopped run leaves the previous list intact.
    FullCombinationTables m_tables;
    MemoryTableModel *m_dezModel;
    MemoryTableModel *m_selModel;
    CombinationStoreModel *m_combModel;
    Controls::SpeedButton *m_nav[4] = {};
    qint64 m_current = 0;
    bool m_stop = false;
    bool m_closed = false;
};

// The game classes add only a constructor and override nothing, so behaviour changed in the base
// reaches all four.
class Tfrm_lotofacil : public FullCombinationGenerator {
    Q_OBJECT
public:
    explicit Tfrm_lotofacil(QWidget *owner = nullptr);
};

class Tfrm_quina : public FullCombinationGenerator {
    Q_OBJECT
public:
    explicit Tfrm_quina(QWidget *owner = nullptr);
};

class Tfrm_megasena : public FullCombinationGenerator {
    Q_OBJECT
public:
    explicit Tfrm_megasena(QWidget *owner = nullptr);
};

class Tfrm_duplasena : public FullCombinationGenerator {
    Q_OBJECT
public:
    explicit Tfrm_duplasena(QWidget *owner = nullptr);
};
