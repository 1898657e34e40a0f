// A main window with its bars, fake tool window classes by name, and a spy in place
// of the draw reload.
#pragma once
#include "Controls.h"
#include "GameBars.h"
#include "ScriptedDialogs.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"
#include <QMdiSubWindow>
#include <QToolBar>
#include <QTest>
#include <memory>

// Gives each test a shown main window in a test program folder, with scripted dialogs and a draw
// reloader that only records its calls. The constructor installs these hooks before it creates the
// window, and the destructor takes the window down before it removes them, since they are
// process-wide and would otherwise reach into the next test. Tests fake the tool windows they
// need, trigger items or buttons, call settle() so that closed windows are really gone, and then
// read toolbars, panels, references and recorded reloads.
class BarsFixture {
public:
    struct Reload {
        GameCode game;
        bool closeConnection;
        bool operator==(const Reload &) const = default;
    };

    BarsFixture()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        dialogs = &ScriptedDialogs::installNew();
        GameBars::setDrawReloader([this](GameCode g, bool close) { reloads.append({g, close}); });
        main = std::make_unique<TFrm_texto>();
        main->show();
    }
    ~BarsFixture()
    {
        // The window goes first by hand: m_folder is declared after main, so the automatic order
        // would destroy the folder while the window still lived.
        main.reset();
        settle();
        for (const QString &c : std::as_const(m_fakes))
            ToolWindows::clearReference(c);
        // The installed reloader captures this fixture and must not outlive it.
        GameBars::setDrawReloader({});
        Dialogs::install(nullptr);
    }

    // Registers a plain window under a class name that nothing else registered.
    void fake(const QString &className)
    {
        // A class already registered keeps its factory, so several tests can fake the same name;
        // the name is captured by value because the factory runs after this call has returned.
        if (!ToolWindows::isRegistered(className))
            ToolWindows::registerClass(className, [className](QWidget *owner) {
                auto *w = new QWidget(owner);
                w->setObjectName(className);
                w->resize(200, 120);
                return w;
            });
        m_fakes << className;
    }

    Controls::SpeedButton *button(const char *name) const
    {
        auto *b = main->findChild<Controls::SpeedButton *>(QLatin1String(name));
        if (!b)
            qWarning("no button %s", name);
        return b;
    }
    QAction *item(const char *name) const { return main->findChild<QAction *>(QLatin1String(name)); }
    QWidget *ref(const QString &className) const { return ToolWindows::reference(className); }
    int children() const { return int(main->mdiArea()->subWindowList().size()); }

    // Every toolbar and side panel shown, the strip hidden: a state every switch changes.
    void everyBarShown()
    {
        for (GameCode g : allGames()) {
            main->toolbar(g)->show();
            main->sidePanel(g)->show();
        }
        main->Panel2->hide();
    }
    QList<GameCode> visibleToolbars() const { return visible(true); }
    QList<GameCode> visiblePanels() const { return visible(false); }

    static QList<GameCode> allGames()
    {
        // visible() reports in this order, so expected lists in the tests must follow it, for
        // example Lotofacil, DuplaSena, Lotomania.
        return {GameCode::Lotofacil, GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena, GameCode::Lotomania};
    }
    static void settle()
    {
        // processEvents() alone does not deliver deferred deletes posted at the same event loop
        // level, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TFrm_texto> main;
    ScriptedDialogs *dialogs = nullptr;
    QList<Reload> reloads;

private:
    QList<GameCode> visible(bool toolbars) const
    {
        QList<GameCode> out;
        for (GameCode g : allGames())
            if (!(toolbars ? main->toolbar(g) : main->sidePanel(g))->isHidden())
                out << g;
        return out;
    }
    std::unique_ptr<TestProgramFolder> m_folder;
    QStringList m_fakes;
};

Q_DECLARE_METATYPE(GameCode)
