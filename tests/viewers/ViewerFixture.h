#pragma once
#include "HandoffSender.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include <QColor>
#include <QDate>
#include <QLineEdit>
#include <QToolBar>
#include <memory>

class QAction;

// The program around a results viewer: a fixture program folder, the main data module,
// the main window with the viewers' side-panel buttons, scripted dialogs and a recorder
// in place of the checking program.
class ViewerFixture {
public:
    ViewerFixture();
    ~ViewerFixture();

    // Seeds after the data module exists; the viewers read through its connection.
    void seed(const QString &table, const QList<QVariantMap> &rows) { folder->insertRows(table, rows); }

    // A button of the main window's side panels, added under the viewer's name.
    QAction *panelButton(const QString &name) const;
    // Lets deleted windows go.
    static void settle();

    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrm_texto> main;
    ScriptedDialogs *dialogs = nullptr;
    Handoff::RecordingSender *sender = nullptr;
};

// Colours as the cells show them.
QColor background(const QWidget *w);
QColor textColour(const QWidget *w);
QColor windowColour();

// Database rows.
QVariantMap contestRow(const QString &contestField, int contest, const QString &dateField, const QDate &date,
                       const QStringList &numberFields, const QList<int> &numbers);

// The date the seeded contests carry: three days apart from 2024.
inline QDate drawDate(int contest)
{
    return QDate(2024, 1, 1).addDays(contest * 3);
}
