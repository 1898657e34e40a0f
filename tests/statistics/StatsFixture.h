#pragma once
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include <QDate>
#include <QList>
#include <memory>

class QAction;

// The program around the statistics windows: a fixture program folder with about 30
// contests of Lotofácil, Mega-Sena and Lotomania (each with a gap: contest 17 is
// missing; Lotomania draws 00), the main data module, the main window with the
// windows' side-panel buttons, and scripted dialogs.
struct SeedDraw {
    int contest;
    QDate date;
    QList<QVariant> balls;   // a null QVariant is a NULL ball
};

class StatsFixture {
public:
    StatsFixture();
    ~StatsFixture();

    static void settle();
    // The main window's side-panel button, as its bar holds it.
    QAction *panelButton(const QString &name) const;

    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrm_texto> main;
    ScriptedDialogs *dialogs = nullptr;

    QList<SeedDraw> lotofacil, megaSena, lotomania;
};

// Deterministic draws: count distinct numbers of first..last for each contest.
QList<SeedDraw> makeDraws(const QList<int> &contests, int first, int last, int count, quint32 seed);
void seedTable(TestProgramFolder &folder, const QString &table, const QString &dateField, const QList<SeedDraw> &draws);
