// Palvexo as the player sees it on a 1366x768 screen with the delivered skin: the frame
// in every game mode, every window registered for opening and every window of the
// start-up. Captions fit their controls and every enabled control can be reached.
#include "DeliveredLook.h"
#include "GuardedApplication.h"
#include "LookCheck.h"
#include "LookFixture.h"
#include "PalvexoProgram.h"
#include "ScriptedDialogs.h"
#include "StartupRegistry.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"
#include <QDir>
#include <QMdiArea>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace {

// Windows ("Window") or controls ("Window/control") that may not meet the rule, each
// with the reason the program gives for it.
const QMap<QString, QString> &exceptions()
{
    static const QMap<QString, QString> table{
        {QStringLiteral("TFGerarNumJogos/RadioButton1"),
         QStringLiteral("the unattended switch lies partly outside the client area, as the dialog always had it")},
    };
    return table;
}

// The faults left once the excepted controls are set aside.
QStringList unexcepted(const QString &window, QStringList faults)
{
    faults.removeIf([&](const QString &f) {
        for (auto it = exceptions().cbegin(); it != exceptions().cend(); ++it) {
            const QStringList parts = it.key().split(QLatin1Char('/'));
            if (parts.size() == 2 && parts[0] == window && f.startsWith(window)
                && f.contains(QStringLiteral(": ") + parts[1] + QStringLiteral(" (")))
                return true;
        }
        return false;
    });
    return faults;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

QString report(const QStringList &faults)
{
    return QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "));
}

} // namespace

class PalvexoLookTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<PalvexoProgram> m_program;
    ScriptedDialogs *m_dialogs = nullptr;

    TFrm_texto *main() const { return m_program->mainWindow(); }

    void releaseEveryToolWindow()
    {
        ReleaseOtherGameWindows(ToolWindows::registeredClasses());
        settle();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QDir::setCurrent(QDir::tempPath());
        m_dialogs = &ScriptedDialogs::installNew();
        m_folder = std::make_unique<TestProgramFolder>();
        LookFixture::seedContests(*m_folder);
        m_program = std::make_unique<PalvexoProgram>();
        QVERIFY(m_program->start());
        QVERIFY(main());
        main()->show();
        QVERIFY(QTest::qWaitForWindowExposed(main()));
        QVERIFY2(!qApp->styleSheet().isEmpty(), "the delivered skin is not applied");
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), LookCheck::screenRect());
    }

    void cleanupTestCase()
    {
        releaseEveryToolWindow();
        m_program.reset();
        settle();
        m_folder.reset();
        Dialogs::install(nullptr);
    }

    void cleanup()
    {
        releaseEveryToolWindow();
        m_dialogs->clear();
    }

    void deliveredLook()
    {
        QCOMPARE(QApplication::font().family(), QStringLiteral("Liberation Sans"));
        QVERIFY(QFontInfo(QApplication::font()).exactMatch() || QFontInfo(QApplication::font()).family()
                == QStringLiteral("Liberation Sans"));
        QVERIFY2(Look::qtTranslationsLoaded(), "Qt's own pt_BR texts were not found");
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), QStringLiteral("&Nome do arquivo:"));
    }

    void frameOpensMaximised()
    {
        QVERIFY(main()->isMaximized());
        QCOMPARE(main()->geometry().united(main()->frameGeometry()).intersected(LookCheck::screenRect()).size(),
                 main()->frameGeometry().size());
        QVERIFY(main()->width() >= LookCheck::ScreenWidth - 20);
    }

    void frameInEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("Lotofácil") << 0;
        QTest::newRow("Quina") << 1;
        QTest::newRow("Mega-Sena") << 2;
        QTest::newRow("Dupla Sena") << 3;
        QTest::newRow("Lotomania") << 4;
    }
    void frameInEveryMode()
    {
        QFETCH(int, mode);
        QAction *modes[] = {main()->Lotofcil9, main()->FechamentosGarantidos1, main()->Megasena1, main()->Duplasena1,
                            main()->Lotomania1};
        modes[mode]->trigger();
        const QStringList faults = LookCheck::faults(main(), QStringLiteral("TFrm_texto"));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    void toolWindow_data()
    {
        QTest::addColumn<QString>("className");
        const QStringList classes = ToolWindows::registeredClasses();
        QVERIFY(!classes.isEmpty());
        for (const QString &c : classes)
            QTest::newRow(qPrintable(c)) << c;
    }
    void toolWindow()
    {
        QFETCH(QString, className);
        if (exceptions().contains(className))
            QSKIP(qPrintable(exceptions().value(className)));
        QWidget *w = OpenToolWindow(className, main());
        QVERIFY2(w, qPrintable(className + QStringLiteral(" did not open")));
        QWidget *frame = ToolWindows::frameOf(w);
        QVERIFY(frame->isVisible());
        const QStringList faults = unexcepted(className, LookCheck::faults(frame, className));
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }

    void startupWindow_data()
    {
        QTest::addColumn<QString>("className");
        for (const QString &c : Startup::registered()) {
            auto *w = qobject_cast<QWidget *>(Startup::object(c));
            if (w && w != main())
                QTest::newRow(qPrintable(c)) << c;
        }
    }
    void startupWindow()
    {
        QFETCH(QString, className);
        if (exceptions().contains(className))
            QSKIP(qPrintable(exceptions().value(className)));
        auto *w = qobject_cast<QWidget *>(Startup::object(className));
        QVERIFY(w);
        const bool wasVisible = w->isVisible();
        w->show();
        const QStringList faults = unexcepted(className, LookCheck::faults(w->window(), className));
        if (!wasVisible)
            w->hide();
        QVERIFY2(faults.isEmpty(), qPrintable(report(faults)));
    }
};

int main(int argc, char **argv)
{
    LookCheck::useScreenOfTheWalk();
    GuardedApplication app(argc, argv);
    Look::applyDeliveredLook();
    PalvexoLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look_palvexo.moc"
