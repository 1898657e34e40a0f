// The program around a group combiner: a fixture program folder, the main data module,
// the main window with its bars, the previous-draw picker and scripted dialogs.
#pragma once
#include "Database.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "GroupOccurrenceWindow.h"
#include "HandoffSender.h"
#include "TFAnteriores.h"
#include "TFGerarNumJogos.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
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
        counts = std::make_unique<TFGerarNumJogos>();
        FGerarNumJogos = counts.get();
        statistics = std::make_unique<TFEstatistica>();
        FEstatistica = statistics.get();
        statisticsQuina = std::make_unique<TFEstatistica_quina>();
        FEstatistica_quina = statisticsQuina.get();
        auto recorder = std::make_unique<Handoff::RecordingSender>();
        sender = recorder.get();
        Handoff::install(std::move(recorder));
        settle();
    }
    ~GroupsFixture()
    {
        CloseAllToolWindows();
        settle();
        picker.reset();
        FGerarNumJogos = nullptr;
        counts.reset();
        FEstatistica = nullptr;
        statistics.reset();
        FEstatistica_quina = nullptr;
        statisticsQuina.reset();
        Handoff::install(nullptr);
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
    std::unique_ptr<TFGerarNumJogos> counts;
    std::unique_ptr<TFEstatistica> statistics;
    std::unique_ptr<TFEstatistica_quina> statisticsQuina;
    Handoff::RecordingSender *sender = nullptr;

    // The next games-count question is answered: all (0) or that many, or cancelled (-1).
    void answerCount(int n = 0)
    {
        TFGerarNumJogos *d = counts.get();
        QTimer::singleShot(0, d, [d, n] {
            if (n < 0) {
                d->btnCancel->Click();
                return;
            }
            if (n > 0) {
                d->chkGerarQteJogos->setChecked(true);
                d->spinGerarQteJogos->setValue(n);
            }
            d->btnOK->Click();
        });
    }
    ScriptedDialogs *dialogs = nullptr;

    // Between tests: every tool window closed and no unused scripted answer left.
    void closeAll()
    {
        CloseAllToolWindows();
        settle();
        dialogs->clear();
    }
    // The same, and the sends recorded so far forgotten.
    void closeAllAndSends()
    {
        closeAll();
        sender->sent.clear();
    }

    // A tool window opened and its start-up events run.
    template <class W> static W *openSettled()
    {
        W *w = OpenToolWindow<W>();
        settle();
        return w;
    }
    // The same, with no scripted answer left from before.
    template <class W> W *openFresh()
    {
        W *w = openSettled<W>();
        dialogs->clear();
        return w;
    }
    // The same, and the sends recorded so far forgotten.
    template <class W> W *openFreshAndSends()
    {
        W *w = openFresh<W>();
        sender->sent.clear();
        return w;
    }
};
