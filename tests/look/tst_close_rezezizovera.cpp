// Every window of Rezezizovera leaves as a player expects: by its own "Fechar"/"Sair", by
// the frame's close box, by Esc where it has one, and while or after a long run, also one
// that ended in an error box. A window registered for opening is walked with no change
// here.
#include "CheckWindows.h"
#include "CloseWalk.h"
#include "GuardedApplication.h"
#include "LongLoop.h"
#include "LookFixture.h"
#include "RezezizoveraProgram.h"
#include "TFRezezizovera.h"
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using CloseWalk::Watched;
using LookFixture::report;
using LookFixture::settle;

// Windows that Esc closes though they are no dialog, each with the reason the program
// gives. A dialog closes by Esc, as dialogs do; any other window stays.
const QMap<QString, QString> &escapeCloses()
{
    const QString bench = QStringLiteral("\"Fechar\" (a Cancel button, so Esc presses it too)");
    static const QMap<QString, QString> table{
        {QStringLiteral("TFConfereDS"), bench},
        {QStringLiteral("TFConfereLF"), bench},
        {QStringLiteral("TFConfereLM"), bench},
        {QStringLiteral("TFConfereMS"), bench},
        {QStringLiteral("TFConfereQN"), bench},
        {QStringLiteral("TFMostrarMarcadas"), QStringLiteral("Esc closes it as \"Fechar\" does")},
    };
    return table;
}

bool escapeShouldClose(QWidget *window, const QString &className)
{
    return qobject_cast<QDialog *>(window) || escapeCloses().contains(className);
}

// The window's outermost MDI frame, or the window itself when it floats.
QWidget *frameOf(QWidget *w)
{
    QWidget *frame = w;
    for (QWidget *p = w; p; p = p->parentWidget())
        if (qobject_cast<QMdiSubWindow *>(p))
            frame = p;
    return frame;
}

} // namespace

class RezezizoveraCloseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<RezezizoveraProgram> m_program;
    CloseWalk::AnsweringDialogs *m_dialogs = nullptr;

    TFRezezizovera *main() const { return m_program->mainWindow(); }

    void closeEverything()
    {
        main()->mdiArea()->closeAllSubWindows();
        for (const QString &c : CheckWindows::registeredClasses())
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w != main() && w->isVisible() && QLatin1String(w->metaObject()->className()) == c)
                    w->hide();
        settle();
    }

    Watched open(const QString &className)
    {
        closeEverything();
        QWidget *w = CheckWindows::open(className, main());
        settle();
        return {w, w ? frameOf(w) : nullptr};
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDir::setCurrent(QDir::tempPath());
        auto dialogs = std::make_unique<CloseWalk::AnsweringDialogs>();
        m_dialogs = dialogs.get();
        Dialogs::install(std::move(dialogs));
        m_folder = std::make_unique<TestProgramFolder>();
        LookFixture::seedContests(*m_folder);
        m_program = std::make_unique<RezezizoveraProgram>();
        QVERIFY(m_program->start());
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
    }

    void cleanupTestCase()
    {
        closeEverything();
        m_program.reset();
        settle();
        m_folder.reset();
        Dialogs::install(nullptr);
    }

    void cleanup() { closeEverything(); }

    void windowCloses_data()
    {
        QTest::addColumn<QString>("className");
        const QStringList classes = CheckWindows::registeredClasses();
        QVERIFY(!classes.isEmpty());
        for (const QString &c : classes)
            QTest::newRow(qPrintable(c)) << c;
    }
    void windowCloses()
    {
        QFETCH(QString, className);
        QStringList faults;
        const auto closedBy = [&](const QString &way, const Watched &w, bool shouldClose) {
            settle();
            faults << CloseWalk::fault(way, w, shouldClose);
        };

        Watched w = open(className);
        QVERIFY2(w.open(), qPrintable(className + QStringLiteral(" did not open")));
        const QStringList buttons = CloseWalk::closeButtonNames(w.window);
        w.frame->close();
        closedBy(QStringLiteral("frame's close box"), w, true);

        w = open(className);
        const bool escCloses = escapeShouldClose(w.window, className);
        CloseWalk::pressEscape(w.window);
        closedBy(QStringLiteral("Esc"), w, escCloses);

        for (const QString &name : buttons) {
            w = open(className);
            QAbstractButton *b = w.window ? CloseWalk::closeButton(w.window, name) : nullptr;
            QVERIFY2(b, qPrintable(className + QStringLiteral(": no ") + name));
            CloseWalk::showPageOf(b);
            const QString way = QStringLiteral("\"%1\" (%2)").arg(b->text(), name);
            b->click();
            closedBy(way, w, true);
        }

        const struct {
            CloseWalk::RunEnd end;
            const char *way;
        } runs[] = {{CloseWalk::RunEnd::Finished, "close box during a run"},
                    {CloseWalk::RunEnd::Failed, "close box during a run that failed"},
                    {CloseWalk::RunEnd::Stopped, "close box after \"Parar\""}};
        for (const auto &run : runs) {
            w = open(className);
            if (run.end == CloseWalk::RunEnd::Stopped && CloseWalk::stopButtons(w.window).isEmpty())
                continue;
            const QString way = QLatin1String(run.way);
            for (const QString &f : CloseWalk::runAndClose(w, run.end, *m_dialogs))
                faults << way + QStringLiteral(": ") + f;
            if (run.end == CloseWalk::RunEnd::Stopped && w.open())
                w.frame->close();
            closedBy(way, w, true);
        }

        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(className + report(faults)));
    }

    // "SAIR" while a workbench's long run works (reading or checking a list): the question
    // is asked, the workbench is asked to close (its run stops), and the program stays on
    // the screen until the run is over; then it ends. Last: the program is left.
    void leavingWhileARunWorksEndsAfterTheRun()
    {
        Watched w = open(QStringLiteral("TFConfereLF"));
        QVERIFY(w.open());
        m_dialogs->shown.clear();
        bool stopAsked = false, programShown = false;
        LongLoop::run(w.window, [&](LongLoop &loop) {
            QTimer::singleShot(0, main(), [this] { main()->btnSairClick(); });
            for (int i = 0; i < 10 && !loop.closeRequested(); ++i)
                loop.pumpWaiting(50);
            loop.pumpWaiting(50);
            stopAsked = loop.closeRequested();
            programShown = main()->isVisible() && w.open();
        });
        QVERIFY(m_dialogs->shown.contains(QStringLiteral("Confirma saída do programa ?")));
        QVERIFY2(stopAsked, "the workbench was not asked to stop its run");
        QVERIFY2(programShown, "the program's window went while a run worked");
        QTRY_VERIFY(w.closed());
        QTRY_VERIFY2(!main()->isVisible(), "the program did not end after the run");
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    RezezizoveraCloseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_close_rezezizovera.moc"
