// Every window of Rezezizovera leaves as a player expects: by its own "Fechar"/"Sair", by
// the frame's close box, by Esc where it has one, and while or after a long run, also one
// that ended in an error box. A window registered for opening is walked with no change
// here.
#include "CheckWindows.h"
#include "CloseWalk.h"
#include "GuardedApplication.h"
#include "LookFixture.h"
#include "RezezizoveraProgram.h"
#include "TFRezezizovera.h"
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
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

    // The program started, its window up: at the start, and again once a test has left it.
    bool startProgram()
    {
        m_program = std::make_unique<RezezizoveraProgram>();
        if (!m_program->start())
            return false;
        main()->show();
        return QTest::qWaitForWindowExposed(main());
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
        QVERIFY(startProgram());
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
        LookFixture::addClassRows(CheckWindows::registeredClasses());
    }
    void windowCloses()
    {
        QFETCH(QString, className);
        CloseWalk::Rules rules;
        rules.escapeCloses = [className](QWidget *w) { return escapeShouldClose(w, className); };
        const QStringList faults = CloseWalk::walk([this, className] { return open(className); }, rules, *m_dialogs);
        QVERIFY2(faults.isEmpty(), qPrintable(className + report(faults)));
    }

    // "SAIR" while a workbench's long run works (reading or checking a list): the question
    // is asked, the workbench is asked to close (its run stops), and the program stays on
    // the screen until the run is over; then it ends. Then it is started again for the
    // tests that follow.
    void leavingWhileARunWorksEndsAfterTheRun()
    {
        Watched w = open(QStringLiteral("TFConfereLF"));
        QVERIFY(w.open());
        const QStringList faults = CloseWalk::leaveDuringRun(w, main(), [this] { main()->btnSairClick(); },
                                                             QStringLiteral("Confirma saída do programa ?"), *m_dialogs);
        closeEverything();
        m_program.reset();
        settle();
        QVERIFY(startProgram());
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    RezezizoveraCloseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_close_rezezizovera.moc"
