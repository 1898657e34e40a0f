// Every window of Palvexo leaves as a player expects: by its own "Fechar"/"Sair", by the
// frame's close box, by Esc where it has one, and while or after a long run, also one
// that ended in an error box. A window registered for opening is walked with no change
// here; one another window opens is walked from PalvexoOpenedWindows.h.
#include "CloseWalk.h"
#include "GuardedApplication.h"
#include "LookCheckParts.h"
#include "LookFixture.h"
#include "PalvexoProgram.h"
#include "PalvexoOpenedWindows.h"
#include "StartupRegistry.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using CloseWalk::Watched;
using LookFixture::report;
using LookFixture::settle;

// Windows that Esc closes though they are no dialog, each with the reason the program
// gives. A dialog closes by Esc, as dialogs do; any other window stays.
const QMap<QString, QString> &escapeCloses()
{
    static const QMap<QString, QString> table{};
    return table;
}

// Close-captioned buttons ("Window/button") that do not close their window, each with the
// reason the program gives.
const QMap<QString, QString> &buttonsThatStay()
{
    static const QMap<QString, QString> table{};
    return table;
}

bool escapeShouldClose(QWidget *window, const QString &className)
{
    return qobject_cast<QDialog *>(window) || escapeCloses().contains(className);
}

} // namespace

class PalvexoCloseTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<PalvexoProgram> m_program;
    CloseWalk::AnsweringDialogs *m_dialogs = nullptr;

    TFrm_texto *main() const { return m_program->mainWindow(); }

    void releaseEveryToolWindow()
    {
        ReleaseOtherGameWindows(ToolWindows::registeredClasses());
        settle();
    }

    Watched openTool(const QString &className)
    {
        releaseEveryToolWindow();
        QWidget *w = OpenToolWindow(className, main());
        settle();
        return {w, ToolWindows::frameOf(w)};
    }

    QStringList walk(const QString &className, const std::function<Watched()> &open)
    {
        CloseWalk::Rules rules;
        rules.escapeCloses = [className](QWidget *w) { return escapeShouldClose(w, className); };
        rules.buttonCloses = [className](const QString &b) { return !buttonsThatStay().contains(className + QLatin1Char('/') + b); };
        rules.closedFault = [className](const Watched &) {
            return ToolWindows::reference(className) ? QStringLiteral("the window's reference stayed") : QString();
        };
        return CloseWalk::walk(open, rules, *m_dialogs);
    }

    // The program started, its window up: at the start, and again once a test has left it.
    bool startProgram()
    {
        m_program = std::make_unique<PalvexoProgram>();
        if (!m_program->start() || !main())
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
        LookFixture::seedPartitions(*m_folder);
        QVERIFY(startProgram());
    }

    void cleanupTestCase()
    {
        releaseEveryToolWindow();
        m_program.reset();
        settle();
        m_folder.reset();
        Dialogs::install(nullptr);
    }

    void cleanup() { releaseEveryToolWindow(); }

    void toolWindowCloses_data()
    {
        LookFixture::addClassRows(ToolWindows::registeredClasses());
    }
    void toolWindowCloses()
    {
        QFETCH(QString, className);
        const QStringList faults = walk(className, [this, className] { return openTool(className); });
        QVERIFY2(faults.isEmpty(), qPrintable(className + report(faults)));
    }

    // Windows another window opens, walked the same way, each opened as its opener does:
    // the partition cross windows and editors, the line combiner, the print preview.
    void openedWindowCloses_data()
    {
        QTest::addColumn<QString>("shown");
        for (const PalvexoOpened::Window &w : PalvexoOpened::windows())
            QTest::newRow(qPrintable(w.row)) << w.row;
    }
    void openedWindowCloses()
    {
        QFETCH(QString, shown);
        const std::optional<PalvexoOpened::Window> row = PalvexoOpened::byRow(shown);
        QVERIFY(row);
        const QString className = row->className;
        const QStringList faults = walk(className, [this, open = row->open]() -> Watched {
            releaseEveryToolWindow();
            QWidget *w = open(main());
            settle();
            return {w, ToolWindows::frameOf(w)};
        });
        QVERIFY2(faults.isEmpty(), qPrintable(className + report(faults)));
    }

    // The windows made at start-up and shown by whoever needs them: the frame's close box
    // hides them, Esc too where it does for a tool window.
    void startupWindowCloses_data()
    {
        QTest::addColumn<QString>("className");
        for (const QString &c : Startup::registered()) {
            auto *w = qobject_cast<QWidget *>(Startup::object(c));
            if (w && w != main() && w->isWindow())
                QTest::newRow(qPrintable(c)) << c;
        }
    }
    void startupWindowCloses()
    {
        QFETCH(QString, className);
        auto *window = qobject_cast<QWidget *>(Startup::object(className));
        QVERIFY(window);
        QStringList faults;
        const auto shown = [&] {
            window->show();
            settle();
            return Watched{window, window};
        };
        Watched w = shown();
        const QStringList buttons = CloseWalk::closeButtonNames(window);
        window->close();
        faults << CloseWalk::fault(QStringLiteral("frame's close box"), w, true);
        w = shown();
        CloseWalk::pressEscape(window);
        settle();
        faults << CloseWalk::fault(QStringLiteral("Esc"), w, escapeShouldClose(window, className));
        for (const QString &name : buttons) {
            w = shown();
            QAbstractButton *b = CloseWalk::closeButton(window, name);
            QVERIFY(b);
            CloseWalk::showPageOf(b);
            b->click();
            settle();
            faults << CloseWalk::fault(name, w, !buttonsThatStay().contains(className + QLatin1Char('/') + name));
        }
        window->hide();
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(className + report(faults)));
    }

    // A switch of game frees the windows it releases, and with them every window they
    // opened; a skin chosen afterwards restyles the program and nothing freed (freed
    // half-way, an owned window once left the next skin change reading freed memory).
    void skinAfterOwnedWindowsFreed_data()
    {
        QTest::addColumn<QString>("shown");
        for (const PalvexoOpened::Window &w : PalvexoOpened::windows())
            QTest::newRow(qPrintable(w.row)) << w.row;
        // Tool windows that a window opens as its own: "owner>owned".
        for (const char *pair : {"Tfrm_escolhadegrupos>TFTrevanor", "TFrm_gerarcartoeslotofacil>TFrm_loterias",
                                 "Tfrm_tutoriais>Tfrm_lotofacil"})
            QTest::newRow(pair) << QString::fromLatin1(pair);
    }
    void skinAfterOwnedWindowsFreed()
    {
        QFETCH(QString, shown);
        QPointer<QWidget> w;
        if (const std::optional<PalvexoOpened::Window> row = PalvexoOpened::byRow(shown)) {
            w = row->open(main());
        } else {
            const QStringList pair = shown.split(QLatin1Char('>'));
            QWidget *owner = OpenToolWindow(pair[0], main());
            QVERIFY2(owner, qPrintable(pair[0]));
            w = OpenToolWindow(pair[1], owner);
        }
        QVERIFY2(w, qPrintable(shown + QStringLiteral(" did not open")));
        settle();
        const bool ownedChild = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)) != nullptr;
        releaseEveryToolWindow();
        QVERIFY2(!ownedChild || !w, qPrintable(shown + QStringLiteral(" stayed when its opener went")));
        const QString before = main()->skinFile();
        const QDir skins(QStringLiteral(PALVEXO_SOURCE_DIR "/assets/skins"));
        const QStringList files = skins.entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        for (const QString &f : files)
            QVERIFY2(main()->applySkin(skins.filePath(f)), qPrintable(f));
        QVERIFY(main()->applySkin(before.isEmpty() ? skins.filePath(files.first()) : before));
        settle();
        QVERIFY(main()->isVisible());
    }

    // "Sair" while a window's long run works: the question is asked, the run's window is
    // asked to close (its run stops), and the program stays on the screen until the run
    // is over; then it ends. Then it is started again for the tests that follow.
    void leavingWhileARunWorksEndsAfterTheRun()
    {
        Watched w = openTool(QStringLiteral("Tfrm_lotofacil"));
        QVERIFY(w.open());
        const QStringList faults = CloseWalk::leaveDuringRun(w, main(), [this] { main()->BTNSairClick(); },
                                                             QStringLiteral("Tem Certeza Que Deseja Sair Do Programa?"),
                                                             *m_dialogs);
        releaseEveryToolWindow();
        m_program.reset();
        settle();
        QVERIFY(startProgram());
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }
};

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    PalvexoCloseTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_close_palvexo.moc"
