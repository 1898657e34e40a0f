// The openers every window of the main window uses, with window classes of the test's own.
#include "Controls.h"
#include "GuardedApplication.h"
#include "ScriptedDialogs.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>
#include <QTest>

// An MDI child that counts its close handling, as a tool window does.
class ProbeWindow : public QWidget {
    Q_OBJECT
public:
    // The size set here is the one newWindowIsAnMdiChildAtTheTopLeft() expects to find unchanged
    // once the window has its frame.
    explicit ProbeWindow(QWidget *owner)
        : QWidget(owner)
    {
        resize(320, 200);
        ++created;
    }
    // Shared by all instances and zeroed in init(). It tells reuse from replacement: after a
    // second open it is still 1 if the live window came back, 2 if a new one was built.
    static inline int created = 0;
    static inline int closes = 0;
    bool refuseClose = false;

protected:
    // Counts the attempt before deciding, so a refused close is counted too. A close event arrives
    // accepted, so only refusal needs a call.
    void closeEvent(QCloseEvent *e) override
    {
        ++closes;
        if (refuseClose)
            e->ignore();
    }
};

// A second class, used to take the activation from ProbeWindow or to act as its owner.
class OtherProbe : public QWidget {
    Q_OBJECT
public:
    explicit OtherProbe(QWidget *owner) : QWidget(owner) {}
};

// A floating window: the class itself decides that it is not an MDI child.
class FloatingProbe : public QWidget {
    Q_OBJECT
public:
    // Qt::Window keeps it a top-level window even though it has an owner.
    explicit FloatingProbe(QWidget *owner) : QWidget(owner, Qt::Window) {}
};

class ByNameProbe : public QWidget {
    Q_OBJECT
public:
    explicit ByNameProbe(QWidget *owner) : QWidget(owner) {}
};
// Constructed before main() runs, which makes the class known by name. The other probes are opened
// only by type.
static const ToolWindowClass<ByNameProbe> registerByNameProbe;

// Each test function and each data row gets its own main window and dialog log through init() and
// cleanup().
class OpenersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TFrm_texto> m_main;
    ScriptedDialogs *m_dialogs = nullptr;

    QMdiArea *area() const { return m_main->mdiArea(); }
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        m_dialogs = &ScriptedDialogs::installNew();
        m_main = std::make_unique<TFrm_texto>();
        m_main->show();
        ProbeWindow::created = ProbeWindow::closes = 0;
    }
    void cleanup()
    {
        // The main window goes first and its deferred deletions are carried out. Only then are the
        // per-class references cleared, so the next test's first open finds no window remembered
        // from this one.
        m_main.reset();
        settle();
        for (const char *n : {"ProbeWindow", "OtherProbe", "FloatingProbe", "ByNameProbe"})
            ToolWindows::clearReference(QLatin1String(n));
    }

    void newWindowIsAnMdiChildAtTheTopLeft()
    {
        ProbeWindow *w = OpenToolWindow<ProbeWindow>();
        QVERIFY(w);
        QCOMPARE(ToolWindowReference<ProbeWindow>(), w);
        auto *sub = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w));
        QVERIFY(sub);
        QCOMPARE(sub->mdiArea(), area());
        QVERIFY(sub->isVisible());
        QCOMPARE(sub->pos(), QPoint(0, 0));
        // The size is that of the window inside the frame, not of the frame.
        QCOMPARE(w->size(), QSize(320, 200));
        QVERIFY(ExisteForm(w));
    }

    void liveWindowComesBackRestoredInFrontAtTopLeft()
    {
        ProbeWindow *w = OpenToolWindow<ProbeWindow>();
        QWidget *sub = ToolWindows::frameOf(w);
        sub->showMinimized();
        // Moved away from the corner so that finding it at (0, 0) later proves the second open put
        // it back.
        sub->move(150, 90);
        OpenToolWindow<OtherProbe>();
        QVERIFY(sub->isMinimized());
        QVERIFY(area()->activeSubWindow() != sub);

        QCOMPARE(OpenToolWindow<ProbeWindow>(), w);
        QCOMPARE(ProbeWindow::created, 1);
        QVERIFY(!sub->isMinimized());
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QCOMPARE(area()->activeSubWindow(), sub);
        // last() must not be called on an empty list, and a failed QVERIFY leaves the function
        // first. Stacking order runs from back to front, so the last entry is the front window.
        QVERIFY(!area()->subWindowList(QMdiArea::StackingOrder).isEmpty());
        QCOMPARE(area()->subWindowList(QMdiArea::StackingOrder).last(), sub);
    }

    void releaseThenReopenGivesANewInstance()
    {
        QPointer<ProbeWindow> first = OpenToolWindow<ProbeWindow>();
        // OtherProbe was never opened here: naming a class without a window is allowed.
        ReleaseOtherGameWindows({QStringLiteral("ProbeWindow"), QStringLiteral("OtherProbe")});
        QVERIFY(!ToolWindowReference<ProbeWindow>());
        // Destroyed only after the current event, without its close handling.
        QVERIFY(first);
        // Opened while the first instance is still alive, so the two addresses are sure to differ
        // and the opener cannot be handing back the released window.
        ProbeWindow *second = OpenToolWindow<ProbeWindow>();
        QVERIFY(second != first.data());
        QCOMPARE(ProbeWindow::created, 2);
        settle();
        QVERIFY(!first);
        QCOMPARE(ProbeWindow::closes, 0);
        // The first instance was destroyed after the second was opened, and its end must not clear
        // the reference that now belongs to the second.
        QCOMPARE(ToolWindowReference<ProbeWindow>(), second);
    }

    void closingClearsTheReference_data()
    {
        QTest::addColumn<bool>("throughFrame");
        QTest::newRow("frame closed") << true;
        QTest::newRow("window closes itself") << false;
    }
    void closingClearsTheReference()
    {
        // Both routes must give the same result: exactly one close event, the reference gone at
        // once, and window and frame deleted once events are handled. QPointer turns null on
        // deletion, which makes the last part testable.
        QFETCH(bool, throughFrame);
        QPointer<ProbeWindow> w = OpenToolWindow<ProbeWindow>();
        QPointer<QWidget> sub = ToolWindows::frameOf(w);
        if (throughFrame)
            sub->close();
        else
            w->close();
        QCOMPARE(ProbeWindow::closes, 1);
        QVERIFY(!ToolWindowReference<ProbeWindow>());
        QVERIFY(!ExisteForm(w));
        settle();
        QVERIFY(!w);
        QVERIFY(!sub);
        QVERIFY(area()->subWindowList().isEmpty());
        QVERIFY(OpenToolWindow<ProbeWindow>() != nullptr);
        QCOMPARE(ProbeWindow::created, 2);
    }

    void refusedCloseKeepsTheWindowLive()
    {
        ProbeWindow *w = OpenToolWindow<ProbeWindow>();
        w->refuseClose = true;
        ToolWindows::frameOf(w)->close();
        settle();
        QCOMPARE(ToolWindowReference<ProbeWindow>(), w);
        QVERIFY(ExisteForm(w));
        // Lets the window close normally again before the teardown.
        w->refuseClose = false;
    }

    void requireNoToolWindowsCountsMinimisedChildren()
    {
        QVERIFY(RequireNoToolWindows());
        QVERIFY(m_dialogs->shown().isEmpty());
        ProbeWindow *w = OpenToolWindow<ProbeWindow>();
        ToolWindows::frameOf(w)->showMinimized();
        QVERIFY(!RequireNoToolWindows());
        // Compares the whole list, so the earlier call with nothing open must have added no
        // message and the refused call exactly one.
        QCOMPARE(m_dialogs->texts(),
                 QStringList{QStringLiteral("Para atualizar seus dados por favor \rFeche os formulários que estão abertos primeiro")});
        QVERIFY(!m_dialogs->shown().isEmpty());
        QCOMPARE(m_dialogs->shown().first().kind, Dialogs::Kind::Message);
        ToolWindows::frameOf(w)->close();
        // No settle() in between: a closed window stops counting at once, before its deletion is
        // carried out.
        QVERIFY(RequireNoToolWindows());
    }

    void closeAllRunsEachWindowsCloseHandling()
    {
        OpenToolWindow<ProbeWindow>();
        OpenToolWindow<OtherProbe>();
        CloseAllToolWindows();
        // Only ProbeWindow counts its closes. The 1 shows that closing all windows sends close
        // events, whereas ReleaseOtherGameWindows() leaves the count at 0.
        QCOMPARE(ProbeWindow::closes, 1);
        QVERIFY(!ToolWindowReference<ProbeWindow>());
        QVERIFY(!ToolWindowReference<OtherProbe>());
        QVERIFY(RequireNoToolWindows());
    }

    void ownedWindowGoesWithItsOwner()
    {
        QPointer<OtherProbe> owner = OpenToolWindow<OtherProbe>();
        QPointer<ProbeWindow> owned = OpenToolWindow<ProbeWindow>(owner);
        QVERIFY(ToolWindows::frameOf(owned) != owned.data());   // still an MDI child of the main window
        ToolWindows::frameOf(owner)->close();
        // Deletion is deferred, so owner and owned window are checked only after events have been
        // handled.
        settle();
        QVERIFY(!owner);
        QVERIFY(!owned);
        QVERIFY(!ToolWindowReference<ProbeWindow>());
    }

    void floatingWindowStaysOutOfTheClientArea()
    {
        FloatingProbe *f = OpenToolWindow<FloatingProbe>();
        QVERIFY(f->isWindow());
        // With no MDI frame around it, the window is its own frame.
        QCOMPARE(ToolWindows::frameOf(f), f);
        QVERIFY(area()->subWindowList().isEmpty());
        QVERIFY(RequireNoToolWindows());
        f->close();
        QVERIFY(!ToolWindowReference<FloatingProbe>());
    }

    void openingByName()
    {
        // An unregistered name gives null instead of a window.
        QVERIFY(!OpenToolWindow(QStringLiteral("Tfrm_not_built_yet")));
        QWidget *w = OpenToolWindow(QStringLiteral("ByNameProbe"));
        QVERIFY(qobject_cast<ByNameProbe *>(w));
        QCOMPARE(OpenToolWindow(QStringLiteral("ByNameProbe")), w);
        // Opening by name and by type share one reference, so either way finds the same live
        // window.
        QCOMPARE(ToolWindowReference<ByNameProbe>(), w);
    }

    void existeFormNeverFollowsAStalePointer()
    {
        QVERIFY(!ExisteForm(nullptr));
        auto *w = new QWidget;
        // Converted while the object is alive, so that after the delete only the address is used.
        // ExisteForm() must answer from that address without reading through it.
        const QObject *stale = w;
        QVERIFY(ExisteForm(stale));
        delete w;
        QVERIFY(!ExisteForm(stale));
    }

    void switchGameBars_data()
    {
        QTest::addColumn<int>("parts");   // index into the bar sets below
        QTest::addColumn<QStringList>("visible");
        // Start: every toolbar and panel visible except Mega-Sena's toolbar and panel.
        QTest::newRow("full") << 0 << QStringList{"CoolBar3", "CoolBar5"};
        // Compared with the start, CoolBar3 appears and CoolBar1, 2, 7 and 10 go. The panels stay
        // as they were: CoolBar4, 6, 8 and 9 visible, CoolBar5 hidden.
        QTest::newRow("toolbar") << 1 << QStringList{"CoolBar3", "CoolBar4", "CoolBar6", "CoolBar8", "CoolBar9"};
        QTest::newRow("panel") << 2 << QStringList{"CoolBar1", "CoolBar2", "CoolBar7", "CoolBar10", "CoolBar5"};
        QTest::newRow("bar") << 3 << QStringList{"CoolBar4", "CoolBar6", "CoolBar8", "CoolBar9", "CoolBar5"};
        // Nothing is hidden in this row: CoolBar5 joins the bars already visible, and CoolBar3
        // stays hidden.
        QTest::newRow("only panel") << 4
                                    << QStringList{"CoolBar1", "CoolBar2", "CoolBar7", "CoolBar10", "CoolBar4",
                                                   "CoolBar6", "CoolBar8", "CoolBar9", "CoolBar5"};
    }
    void switchGameBars()
    {
        QFETCH(int, parts);
        QFETCH(QStringList, visible);
        // The order must match the numbers in the parts column, which index this array.
        const Bars sets[] = {Bars::full(), Bars::toolbar(), Bars::panel(), Bars::bar(), Bars::onlyPanel()};
        const QStringList all{"CoolBar1", "CoolBar2", "CoolBar3", "CoolBar7", "CoolBar10",
                              "CoolBar4", "CoolBar6", "CoolBar8", "CoolBar9", "CoolBar5"};
        for (const QString &n : all)
            m_main->findChild<QToolBar *>(n)->setVisible(n != "CoolBar3" && n != "CoolBar5");
        m_main->Panel2->hide();
        SwitchGameBars(GameCode::MegaSena, sets[parts]);
        for (const QString &n : all)
            QVERIFY2(!m_main->findChild<QToolBar *>(n)->isHidden() == visible.contains(n), qPrintable(n));
        // A set without the strip leaves Panel2 hidden; the same set with withStrip() shows it, 40
        // pixels wide.
        QVERIFY(m_main->Panel2->isHidden());

        SwitchGameBars(GameCode::MegaSena, sets[parts].withStrip());
        QVERIFY(!m_main->Panel2->isHidden());
        QCOMPARE(m_main->Panel2->width(), 40);
    }

    void sidePanelButtonsByName()
    {
        // A button that a later window adds to a side panel.
        auto *b = new Controls::SpeedButton(m_main->CoolBar6);
        b->setObjectName(QStringLiteral("fsb_probe_quina"));
        // Inside a toolbar the action returned by addWidget() governs whether the button shows, so
        // the checks look at the action and not at the button.
        QAction *a = m_main->CoolBar6->addWidget(b);
        a->setVisible(false);
        // Mixes a button, a whole toolbar and an unknown name: the unknown one must not keep the
        // others from being shown.
        ShowMainControls({QStringLiteral("fsb_probe_quina"), QStringLiteral("CoolBar6"), QStringLiteral("fsb_not_built")});
        QVERIFY(a->isVisible());
        QVERIFY(!m_main->CoolBar6->isHidden());
        HideMainControls({QStringLiteral("fsb_probe_quina")});
        QVERIFY(!a->isVisible());
        QVERIFY(!m_main->setControlVisible(QStringLiteral("fsb_not_built"), true));
        // A control of a tool window is not the main window's, whatever its name.
        ProbeWindow *w = OpenToolWindow<ProbeWindow>();
        auto *inside = new QWidget(w);
        inside->setObjectName(QStringLiteral("fsb_inside"));
        inside->show();
        // False means no such control was found, and the widget must also be left as it was.
        QVERIFY(!m_main->setControlVisible(QStringLiteral("fsb_inside"), false));
        QVERIFY(!inside->isHidden());
    }
};

int main(int argc, char **argv)
{
    // The application object must exist before any widget is created. The result of qExec()
    // becomes the exit code, so failed tests make it nonzero.
    GuardedApplication app(argc, argv);
    OpenersTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_openers.moc"
