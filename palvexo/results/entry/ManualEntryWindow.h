#pragma once
#include "Controls.h"
#include "ManualEntryCheck.h"
#include "ManualEntryGames.h"

#include <QHash>
#include <QList>
#include <QWidget>

class EntryTable;
class QLineEdit;
class QTabWidget;
class RecordEdits;
class RecordNavigator;
class RowSet;

// The manual result entry window of one game: an entry page whose edits are bound to
// TDM's entry table of the game, and a viewing page on the window's own query with a
// navigator. Everything that differs between the games comes from its ManualEntryGame
// row and the games table; the five window classes below only pick their row.
//
// Handlers carry the names of the Lotofácil window; the other windows' names for the
// same roles (DBEdit2KeyPress, SpeedButton2Click, SpeedButton3Click) run the same code.
class ManualEntryWindow : public QWidget {
    Q_OBJECT
public:
    ManualEntryWindow(const ManualEntryGame &row, QWidget *owner);
    ~ManualEntryWindow() override;

    const ManualEntryGame &row() const { return *m_row; }
    const GameInfo &game() const { return *m_game; }
    EntryTable *entrySet() const { return m_entry; }

    // --- handlers
    void FormCreate();
    void FormShow();
    void FormClose();
    void sbInsereClick();
    void sbConfirmaClick();
    void sbCancelaClick();
    void DataSource1StateChange();
    // A key in the contest edit; false when it must not reach the edit (no record started).
    bool DBEdit1KeyPress();
    bool DBEdit2KeyPress() { return DBEdit1KeyPress(); }
    void DBEdit3Enter();
    void SpeedButton7Click();   // to the entry page
    void SpeedButton2Click() { SpeedButton7Click(); }
    void SpeedButton6Click();   // to the viewing page
    void SpeedButton3Click() { SpeedButton6Click(); }
    void SpeedButton1Click();   // close

    // --- controls
    QTabWidget *PageControl1;
    QWidget *entryPage, *viewPage;
    Controls::SpeedButton *sbInsere, *sbConfirma, *sbCancela;
    Controls::SpeedButton *toEntryButton, *toViewButton;
    QList<Controls::SpeedButton *> exitButtons;
    Controls::CheckBox *CheckBox1;
    QLineEdit *contestEdit, *dateEdit;             // entry page
    QLineEdit *viewContestEdit, *viewDateEdit;     // viewing page
    // Number edits by draw and position (both from 1).
    QLineEdit *numberEdit(int draw, int position) const;
    QLineEdit *viewNumberEdit(int draw, int position) const;
    RowSet *IBQuery1;
    RecordNavigator *DBNavigator1;                 // viewing page
    RecordNavigator *DBNavigator2 = nullptr;       // Dupla Sena's entry page

    // The checks "Gravar" runs on the edits' texts.
    ManualEntryCheck::Result checkTexts() const;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void buildControls();
    QWidget *buildPage(bool entry);
    Controls::SpeedButton *addButton(const EntryButton &b, QWidget *parent, void (ManualEntryWindow::*handler)());
    // Checks the texts and writes the record; false after telling the player why not.
    bool saveRecord();
    bool isDuplicate(const QString &databaseText, int contest) const;
    void startRecord(bool atEnd);
    bool editing() const;

    const ManualEntryGame *m_row;
    const GameInfo *m_game;
    EntryTable *m_entry;
    RecordEdits *m_entryEdits;
    RecordEdits *m_viewEdits;
    QList<QList<QLineEdit *>> m_numbers;       // entry page, [draw][position]
    QList<QList<QLineEdit *>> m_viewNumbers;
    bool m_shown = false;
};

class Tfrm_result_manual : public ManualEntryWindow {
    Q_OBJECT
public:
    explicit Tfrm_result_manual(QWidget *owner = nullptr);
};

class Tfrm_result_manual_quina : public ManualEntryWindow {
    Q_OBJECT
public:
    explicit Tfrm_result_manual_quina(QWidget *owner = nullptr);
};

class Tfrm_result_manual_msena : public ManualEntryWindow {
    Q_OBJECT
public:
    explicit Tfrm_result_manual_msena(QWidget *owner = nullptr);
};

class Tfrm_result_manual_dplsena : public ManualEntryWindow {
    Q_OBJECT
public:
    explicit Tfrm_result_manual_dplsena(QWidget *owner = nullptr);
};

class Tfrm_result_manual_lotomania : public ManualEntryWindow {
    Q_OBJECT
public:
    explicit Tfrm_result_manual_lotomania(QWidget *owner = nullptr);
};
