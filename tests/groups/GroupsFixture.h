// The program around a group combiner: a fixture program folder, the main data module,
// the main window with its bars, the previous-draw picker and scripted dialogs.
#pragma once
#include "Database.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <memory>

class GroupsFixture {
public:
    GroupsFixture()
    {
        dialogs = &ScriptedDialogs::installNew();
        folder = std::make_unique<TestProgramFolder>();
        dm = std::make_unique<TDM>();
        dm->DataModuleCreate();
        main = std::make_unique<TFrm_texto>();
        main->resize(1366, 768);
        main->show();
        picker = std::make_unique<TFAnteriores>();
        FAnteriores = picker.get();
        settle();
    }
    ~GroupsFixture()
    {
        CloseAllToolWindows();
        settle();
        picker.reset();
        main.reset();
        settle();
        dm.reset();
        folder.reset();
        Dialogs::install(nullptr);
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }

    // One draw row: contest and the numbers of the game's first draw (as stored).
    void draw(GameCode game, int contest, const QList<int> &numbers, const QList<int> &secondDraw = {})
    {
        const GameInfo &g = gameInfo(game);
        QVariantMap row;
        row.insert(g.contestColumnName(), contest);
        const QStringList cols = g.numberColumns(1);
        for (int i = 0; i < numbers.size() && i < cols.size(); ++i)
            row.insert(cols.at(i), numbers.at(i));
        const QStringList second = g.numberColumns(2);
        for (int i = 0; i < secondDraw.size() && i < second.size(); ++i)
            row.insert(second.at(i), secondDraw.at(i));
        folder->insertRows(g.drawTableName(), {row});
    }

    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<TFrm_texto> main;
    std::unique_ptr<TFAnteriores> picker;
    ScriptedDialogs *dialogs = nullptr;
};
