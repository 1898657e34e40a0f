// A main window, scripted dialogs and a fake printing system for the print setup windows.
#pragma once
#include "BetListModel.h"
#include "Controls.h"
#include "LayoutSet.h"
#include "PlayslipChooser.h"
#include "PlayslipWindow.h"
#include "Printers.h"
#include "ScriptedDialogs.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <memory>

// Lets a test work real windows with no dialog or printer in the way. Members are destroyed in
// reverse order, which would remove m_folder before main, so the destructor takes the window down
// itself while the folder still exists.
class SetupFixture {
public:
    SetupFixture(QStringList printers = {"Laser", "Jato"}, QString byDefault = "Jato")
    {
        m_folder = std::make_unique<TestProgramFolder>();
        dialogs = &ScriptedDialogs::installNew();
        Printers::setChosen({});
        Printers::install(std::make_unique<Printers::FakeSource>(std::move(printers), std::move(byDefault)));
        // Built after the dialogs and printers are in place, so whatever the window asks for while
        // it starts meets the scripted ones.
        main = std::make_unique<TFrm_texto>();
        main->show();
    }
    ~SetupFixture()
    {
        CloseAllToolWindows();
        settle();
        main.reset();
        settle();
        Printers::install(nullptr);
        Dialogs::install(nullptr);
    }

    PlayslipWindow *open(PlayslipWindowId id, QWidget *owner = nullptr)
    {
        // Null when the id opens a window of another class; the tests use the result unchecked.
        auto *w = dynamic_cast<PlayslipWindow *>(PrintSetup::open(id, owner));
        settle();
        return w;
    }
    static void settle()
    {
        // processEvents() does not deliver deferred deletes, so they are sent first; otherwise
        // closed windows would linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    template <class T>
    static T *child(QWidget *w, const char *name)
    {
        auto *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qWarning("no control %s", name);
        return c;
    }
    bool mainControlVisible(const char *name) const
    {
        // The first widget of that name decides, and actions are tried only when there is none.
        // isHidden() ignores hidden parents.
        for (QWidget *wd : main->findChildren<QWidget *>(QLatin1String(name)))
            return !wd->isHidden();
        for (QAction *a : main->findChildren<QAction *>(QLatin1String(name)))
            return a->isVisible();
        return false;
    }
    // The pointer enters a widget.
    static void enter(QWidget *w)
    {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(w, &e);
    }

    std::unique_ptr<TFrm_texto> main;
    ScriptedDialogs *dialogs = nullptr;

private:
    std::unique_ptr<TestProgramFolder> m_folder;
};

Q_DECLARE_METATYPE(PlayslipWindowId)
