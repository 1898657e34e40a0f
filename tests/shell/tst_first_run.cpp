// A first run: the results database holds no contest yet. The program starts and every
// tool window opens, and is activated again after another window's turn, without an
// error box; a window with nothing to show yet opens empty.
#include "DeliveredLook.h"
#include "GuardedApplication.h"
#include "PalvexoProgram.h"
#include "ScriptedDialogs.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

namespace {

// Runs three rounds because handling one event can post another. Deferred deletions are sent
// explicitly, since processEvents() alone does not carry out deleteLater() when no event loop is
// running.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace

class FirstRunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgramFolder> m_folder;
    // Declared after m_folder, so it is destroyed before the folder its files live in.
    std::unique_ptr<PalvexoProgram> m_program;
    ScriptedDialogs *m_dialogs = nullptr;

    // Dereferences m_program, so it may be called only between its creation in initTestCase() and
    // its reset in cleanupTestCase().
    TFrm_texto *main() const { return m_program->mainWindow(); }

    // The error boxes shown so far, each "caption: text".
    QStringList errors() const
    {
        QStringList out;
        for (const Dialogs::Shown &d : m_dialogs->shown())
            if (d.kind == Dialogs::Kind::Error)
                out << d.caption + QStringLiteral(": ") + d.text;
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDir::setCurrent(QDir::tempPath());
        // The scripted dialogs go in before the program starts, so an error box raised during
        // start-up is recorded and fails the check at the end of this function.
        m_dialogs = &ScriptedDialogs::installNew();
        m_folder = std::make_unique<TestProgramFolder>();
        m_program = std::make_unique<PalvexoProgram>();
        QVERIFY(m_program->start());
        QVERIFY(main());
        main()->show();
        settle();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(QLatin1Char('\n'))));
    }

    void cleanupTestCase()
    {
        // Teardown runs from the inside out: tool windows, program, folder, and last the dialogs,
        // which can still record what the earlier steps show. Each settle() lets pending deletions
        // finish while what they may use still exists.
        ReleaseOtherGameWindows(ToolWindows::registeredClasses());
        settle();
        m_program.reset();
        settle();
        m_folder.reset();
        Dialogs::install(nullptr);
    }

    void cleanup()
    {
        // Runs after each row, so every class starts with no tool window open and an empty dialog
        // log.
        ReleaseOtherGameWindows(ToolWindows::registeredClasses());
        settle();
        m_dialogs->clear();
    }

    void toolWindow_data()
    {
        QTest::addColumn<QString>("className");
        // The rows come from the registry at run time, so a newly registered window class is
        // tested without a change here.
        const QStringList classes = ToolWindows::registeredClasses();
        QVERIFY(!classes.isEmpty());
        for (const QString &c : classes)
            QTest::newRow(qPrintable(c)) << c;
    }
    void toolWindow()
    {
        QFETCH(QString, className);
        QWidget *w = OpenToolWindow(className, main());
        settle();
        QVERIFY2(w, qPrintable(className + QStringLiteral(" did not open")));
        // Another window's turn, then this one's again.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)); frame && frame->mdiArea()) {
            QMdiArea *area = frame->mdiArea();
            QMdiSubWindow *other = area->addSubWindow(new QWidget);
            other->show();
            area->setActiveSubWindow(other);
            settle();
            area->setActiveSubWindow(frame);
            settle();
            other->close();
            // This plain window is in no registry, so cleanup() would not release it and it would
            // stay in the client area for later rows.
            delete other;
            settle();
        }
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    Look::applyDeliveredLook();
    FirstRunTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_first_run.moc"
