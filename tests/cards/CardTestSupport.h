/*
 * Sets up the state that generator tests run in and gives them helpers to press pad buttons and
 * read the bet list back. The recorder pointers in Environment are null until record() runs, so
 * that call has to come before the first look at dialogs, sounds or sent bets. Each pointer only
 * watches an object handed to an install call, and the next record() replaces it. After a window
 * is closed, settle() lets its pending deletion happen.
 */
#pragma once
// What the bet card generator tests share: a program folder, the main window, and
// recorders for dialogs, sounds and the hand-off to the checking program.
#include "BetCardGeneratorWindow.h"
#include "BetListModel.h"
#include "CurrencyEdit.h"
#include "HandoffSender.h"
#include "NumberCard.h"
#include "NumberPad.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>

#include <memory>

namespace CardTest {

inline void settle()
{
    // Deferred deletions are sent by type because processEvents() alone can leave them waiting
    // when no event loop runs. Handling one round may post more, hence the repeats.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The program folder, the main window with the generators' side-panel buttons, and a
// reseed clock that moves on at every reading (so tests never wait on a real clock).
class Environment {
public:
    Environment()
        : folder(std::make_unique<TestProgramFolder>())
        , main(std::make_unique<TFrm_texto>())
    {
        for (const CardGame &g : cardGames()) {
            auto *button = new QAction(QLatin1String(g.sidePanelButton), main.get());
            // The object name is what sideButtonVisible() searches for; the button starts hidden
            // so that a test can see the generator show it.
            button->setObjectName(QLatin1String(g.sidePanelButton));
            button->setVisible(false);
            main->findChild<QToolBar *>(QLatin1String(g.sidePanel))->addAction(button);
        }
        main->resize(1400, 1000);
        main->show();
        Random::setClock([] {
            static quint64 tick = 1000;
            return tick += 7919;
        });
    }
    ~Environment()
    {
        // Tool windows go first, while the main window and the recorders still exist; the services
        // are taken away last.
        CloseAllToolWindows();
        settle();
        main.reset();
        Random::setClock({});
        Services::install(std::unique_ptr<Services::SoundPlayer>());
        Services::install(std::unique_ptr<Services::ProcessStarter>());
        Handoff::install(nullptr);
        Dialogs::install(nullptr);
    }

    // Fresh recorders for one test.
    void record()
    {
        dialogs = &ScriptedDialogs::installNew();
        auto s = std::make_unique<Services::RecordingSound>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty.
        sound = s.get();
        Services::install(std::move(s));
        auto h = std::make_unique<Handoff::RecordingSender>();
        sender = h.get();
        Handoff::install(std::move(h));
        auto p = std::make_unique<Services::RecordingProcessStarter>();
        starter = p.get();
        Services::install(std::move(p));
    }

    QStringList sounds() const
    {
        QStringList out;
        for (const QString &f : sound->files)
            out << QFileInfo(f).fileName();
        return out;
    }

    bool sideButtonVisible(const CardGame &g) const
    {
        return main->findChild<QAction *>(QLatin1String(g.sidePanelButton))->isVisible();
    }

    // Declared before main, so the folder exists when the window is built and outlives it.
    std::unique_ptr<TestProgramFolder> folder;
    std::unique_ptr<TFrm_texto> main;
    ScriptedDialogs *dialogs = nullptr;
    Services::RecordingSound *sound = nullptr;
    Handoff::RecordingSender *sender = nullptr;
    Services::RecordingProcessStarter *starter = nullptr;
};

// The player's press of a pad button.
inline void press(BetCardGeneratorWindow *w, int number)
{
    w->pad()->button(number)->click();
}

inline void pressAll(BetCardGeneratorWindow *w, const QList<int> &numbers)
{
    for (int n : numbers)
        press(w, n);
}

inline QList<int> range(int first, int last)
{
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out << n;
    return out;
}

inline QStringList lines(const BetCardGeneratorWindow *w)
{
    QStringList out;
    for (int i = 0; i < w->bets().count(); ++i)
        out << w->bets().text(i);
    return out;
}

inline QList<int> numbersOf(const QString &line)
{
    QList<int> out;
    // The trailing blank of a bet line gives no piece. "05 00 " becomes 5 and 100, and a piece
    // that is no number becomes 0.
    for (const QString &piece : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out << (piece == QLatin1String("00") ? 100 : piece.toInt());
    return out;
}

} // namespace CardTest
