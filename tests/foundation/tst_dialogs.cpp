// The dialog service: what tests script and read, the standard captions, and the
// rule that an exception escaping an event handler ends up in the error box.
#include "DialogService.h"
#include "GuardedApplication.h"
#include "ScriptedDialogs.h"
#include <QProcess>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

class Thrower : public QObject {
protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Falha de leitura do arquivo");
        return QObject::event(e);
    }
};

class DialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { ScriptedDialogs::installNew(); }

    void scriptedAnswersAndRecordedTexts()
    {
        auto &d = ScriptedDialogs::installNew();
        d.answer(Dialogs::No);
        d.answerText(QStringLiteral("1234"));
        QCOMPARE(Dialogs::messageBox(QStringLiteral("Tem Certeza?"), QStringLiteral("mtconfirmation"), Dialogs::Yes | Dialogs::No),
                 Dialogs::No);
        Dialogs::showMessage(QStringLiteral("Pronto"));
        QString value = QStringLiteral("1");
        QVERIFY(Dialogs::inputQuery(QStringLiteral("Concurso"), QStringLiteral("Digite um número de Concurso"), value));
        QCOMPARE(value, QStringLiteral("1234"));
        QCOMPARE(d.shown().size(), 3);
        QCOMPARE(d.shown()[0].caption, QStringLiteral("mtconfirmation"));
        QCOMPARE(d.shown()[0].buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
        QCOMPARE(d.shown()[1].text, QStringLiteral("Pronto"));
        QCOMPARE(d.shown()[1].kind, Dialogs::Kind::Message);
        QCOMPARE(d.shown()[2].text, QStringLiteral("Digite um número de Concurso"));
    }

    void standardCaptionsAreTheClassLibraryOnes()
    {
        auto &d = ScriptedDialogs::installNew();
        d.answer(Dialogs::Yes);
        d.answer(Dialogs::Cancel);
        Dialogs::messageDlg(QStringLiteral("a"), Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No);
        Dialogs::messageDlg(QStringLiteral("b"), Dialogs::DlgType::Warning, Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
        QCOMPARE(d.shown()[0].caption, QStringLiteral("Confirm"));
        QCOMPARE(d.shown()[1].caption, QStringLiteral("Warning"));
        QCOMPARE(d.shown()[1].buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}));
    }

    void cancelledInputKeepsTheValue()
    {
        auto &d = ScriptedDialogs::installNew();
        d.answerText(QString(), false);
        QString value = QStringLiteral("7");
        QVERIFY(!Dialogs::inputQuery(QStringLiteral("c"), QStringLiteral("p"), value));
        QCOMPARE(value, QStringLiteral("7"));
    }

    void unscriptedQuestionEndsTheTestAtOnce()
    {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("unscriptedQuestionChild")},
                QIODevice::ReadOnly);
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        QVERIFY(p.waitForFinished(20000));
        QVERIFY(p.exitCode() != 0);
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral("unscripted dialog")));
    }

    void unscriptedQuestionChild()
    {
        if (!qEnvironmentVariableIsSet("PALVEXO_DIALOG_CHILD"))
            QSKIP("runs only as the child of unscriptedQuestionEndsTheTestAtOnce");
        Dialogs::messageBox(QStringLiteral("Sair?"), QStringLiteral("c"), Dialogs::Yes | Dialogs::No);
    }

    void exceptionInHandlerReachesTheErrorBoxAndProgramGoesOn()
    {
        auto &d = ScriptedDialogs::installNew();
        Thrower t;
        QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
        bool later = false;
        QTimer::singleShot(0, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        QCOMPARE(d.shown()[0].text, QStringLiteral("Falha de leitura do arquivo"));
    }
};

int main(int argc, char **argv)
{
    // The child run of the unscripted-dialog test is marked by its single argument.
    if (argc == 2 && qstrcmp(argv[1], "unscriptedQuestionChild") == 0)
        qputenv("PALVEXO_DIALOG_CHILD", "1");
    GuardedApplication app(argc, argv);
    ScriptedDialogs::installNew();
    DialogsTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_dialogs.moc"
