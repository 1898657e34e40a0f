// The checking program's main window: its menu panel, placing of children, the exit
// question, and the Portuguese texts of every standard dialog.
#include "GuardedApplication.h"
#include "RezezizoveraProgram.h"
#include "ScriptedDialogs.h"
#include "TFMostrarMarcadas.h"
#include "TFRezezizovera.h"
#include "TTraducao.h"
#include "TestProgramFolder.h"
#include "TestScreen.h"
#include <QDialogButtonBox>
#include <QDir>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTest>

// Checks the wording and window behaviour of the checker by driving real windows while a scripted
// dialog service stands in for the player. A test queues answers with answer(), performs the
// action, then reads what was asked from shown(). The text tests follow one path: the shared
// Dialogs::texts() is changed or replaced, and the result is read back from the table, from the
// service's dialogs and from Qt's own buttons. The window tests build a main window, show it, wait
// until it is exposed and compare geometry and visibility. Closing that window asks the exit
// question, so an answer has to be queued before close().
class RezDialogTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs init() before each test function. Dialogs::texts() is shared by the whole
    // process, so without this the English "&Yes" left by one test would reach the next.
    void init() { Dialogs::texts() = Dialogs::StandardTexts(); }

    void theSeventeenTexts()
    {
        // Each standard text as the class library spells it and as both programs show it:
        // the replacement puts the Portuguese ones back whatever stood there.
        using T = Dialogs::StandardTexts;
        const struct {
            // A pointer to member lets one row read the same field from a default-built T and
            // write it in the shared texts.
            QString T::*field;
            const char *english;
            const char *portuguese;
        } table[] = {
            {&T::warning, "Warning", "Atenção"}, {&T::error, "Error", "Erro"},
            {&T::information, "Information", "Informação"}, {&T::confirm, "Confirm", "Confirme"},
            {&T::yes, "&Yes", "&Sim"}, {&T::no, "&No", "&Não"}, {&T::ok, "OK", "OK"},
            {&T::cancel, "Cancel", "Cancelar"}, {&T::help, "&Help", "&Ajuda"}, {&T::helpCaption, "Help", "Ajuda"},
            {&T::abort, "&Abort", "&Abortar"}, {&T::retry, "&Retry", "&Repetir"}, {&T::ignore, "&Ignore", "&Ignorar"},
            {&T::all, "&All", "&Tudo"}, {&T::noToAll, "N&o to All", "Não para Tudo"},
            {&T::yesToAll, "Yes to &All", "Sim para &Tudo"}, {&T::close, "&Close", "&Fechar"},
        };
        // Guards the table itself: a row added or dropped by accident fails here instead of going
        // untested.
        QCOMPARE(std::size(table), size_t(17));
        const T standard;
        // A default-built T must already be Portuguese. The shared copy is then put into English,
        // so that the replacement has something to undo; the "OK" row is alike in both languages
        // and only shows that it was kept.
        for (const auto &row : table) {
            QCOMPARE(standard.*row.field, QString::fromUtf8(row.portuguese));
            Dialogs::texts().*row.field = QString::fromUtf8(row.english);
        }
        TTraducao::ReplaceDialogTexts();
        for (const auto &row : table)
            QCOMPARE(Dialogs::texts().*row.field, QString::fromUtf8(row.portuguese));
    }

    void dialogsOfTheServiceShowThem()
    {
        auto &d = ScriptedDialogs::installNew();
        TTraducao::ReplaceDialogTexts();
        // Only the first dialog gets a queued answer. The two later ones offer a single OK.
        d.answer(Dialogs::Cancel);
        // The buttons travel as OR-ed flags, which carry no order, so the order compared below is
        // the one in which the service lists them.
        Dialogs::messageDlg(QStringLiteral("x"), Dialogs::DlgType::Warning,
                            Dialogs::Yes | Dialogs::No | Dialogs::Ok | Dialogs::Cancel | Dialogs::Abort | Dialogs::Retry
                                | Dialogs::Ignore | Dialogs::All | Dialogs::NoToAll | Dialogs::YesToAll | Dialogs::Help);
        Dialogs::messageDlg(QStringLiteral("x"), Dialogs::DlgType::Error, Dialogs::Ok);
        Dialogs::messageDlg(QStringLiteral("x"), Dialogs::DlgType::Information, Dialogs::Ok);
        // QVERIFY leaves the test function when it fails, so each size check keeps the index after
        // it within range.
        QVERIFY(d.shown().size() > 0);
        QCOMPARE(d.shown()[0].caption, QStringLiteral("Atenção"));
        QCOMPARE(d.shown()[0].buttons,
                 (QStringList{"&Sim", "&Não", "OK", "Cancelar", "&Abortar", "&Repetir", "&Ignorar", "&Tudo",
                              "Não para Tudo", "Sim para &Tudo", "&Ajuda"}));
        QVERIFY(d.shown().size() > 1);
        QCOMPARE(d.shown()[1].caption, QStringLiteral("Erro"));
        QVERIFY(d.shown().size() > 2);
        QCOMPARE(d.shown()[2].caption, QStringLiteral("Informação"));
    }

    void qtStandardButtonsShowThemToo()
    {
        TTraducao::ReplaceDialogTexts();
        // Built after the replacement, so its buttons are created with the Portuguese texts in
        // force.
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel
                               | QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Close
                               | QMessageBox::Help | QMessageBox::YesToAll | QMessageBox::NoToAll);
        const QList<QPair<QMessageBox::StandardButton, QString>> expected{
            {QMessageBox::Yes, "&Sim"}, {QMessageBox::No, "&Não"}, {QMessageBox::Ok, "OK"},
            {QMessageBox::Cancel, "Cancelar"}, {QMessageBox::Abort, "&Abortar"}, {QMessageBox::Retry, "&Repetir"},
            {QMessageBox::Ignore, "&Ignorar"}, {QMessageBox::Close, "&Fechar"}, {QMessageBox::Help, "&Ajuda"},
            {QMessageBox::YesToAll, "Sim para &Tudo"}, {QMessageBox::NoToAll, "Não para Tudo"}};
        // button() gives null for a button the box does not have, so a row added to the expected
        // list needs its flag in setStandardButtons() too.
        for (const auto &e : expected)
            QCOMPARE(box.button(e.first)->text(), e.second);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));

        // Qt's buttons follow the standard texts.
        Dialogs::texts().yes = QStringLiteral("&Yes");
        // A new box is built after the text changed; boxes that already exist are not covered by
        // this check.
        QDialogButtonBox english(QDialogButtonBox::Yes | QDialogButtonBox::No);
        QCOMPARE(english.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Yes"));
    }

    void exitQuestion()
    {
        auto &d = ScriptedDialogs::installNew();
        // Declared before the program so that it is destroyed after it: the folder outlives
        // whatever uses it.
        TestProgramFolder f;
        RezezizoveraProgram p;
        p.start();
        TFRezezizovera *w = p.mainWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Forgets any dialog recorded during the start, so the counts below begin with the first
        // exit question.
        d.clear();

        // Queued first because close() asks within the call; it returns false when the window
        // refuses to close.
        d.answer(Dialogs::No);
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].text, QStringLiteral("Confirma saída do programa ?"));
        QCOMPARE(d.shown()[0].caption, QStringLiteral("Confirme"));
        QCOMPARE(d.shown()[0].buttons, (QStringList{"&Sim", "&Não"}));

        // "SAIR" asks the same; only "&Sim" closes, and it ends the program whatever
        // floating window is up (the marked bets).
        d.answer(Dialogs::No);
        w->findChild<QPushButton *>(QStringLiteral("btnSair"))->click();
        QVERIFY(w->isVisible());
        QVERIFY(FMostrarMarcadas);
        FMostrarMarcadas->show();
        // As the program runs: the last window closed would end it too.
        QGuiApplication::setQuitOnLastWindowClosed(true);
        // If the confirmed exit did not end the event loop, exec() would never return. After 5
        // seconds this ends it with 99, and the comparison with 0 fails instead of the run
        // hanging.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        giveUp.start(5000);
        d.answer(Dialogs::Yes);
        // The click has to happen inside exec(), since a quit requested before the loop starts has
        // no effect. The zero timer holds it until the loop runs.
        QTimer::singleShot(0, w, [w] { w->findChild<QPushButton *>(QStringLiteral("btnSair"))->click(); });
        const int code = QCoreApplication::exec();
        giveUp.stop();
        // Put back before the checks, because a failing check returns at once and would leave the
        // setting on for the later tests, which close their windows too.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(code, 0);
        QVERIFY(!w->isVisible());
        QVERIFY(!FMostrarMarcadas->isVisible());
        // Three questions: the refused close(), the refused "SAIR" and the accepted one. A fourth
        // would mean that the exit asked again while windows were closing.
        QCOMPARE(d.shown().size(), 3);
        QCOMPARE(d.pendingAnswers(), 0);
    }

    // Asked for again by the main program, a hidden or minimised window comes back as it
    // was left, maximised; one the player had restored stands whole on the screen.
    void shownAgainMaximisedOnTheScreen()
    {
        auto &d = ScriptedDialogs::installNew();
        TFRezezizovera w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.isMaximized());
        w.hide();
        w.restoreAndRaise();
        QVERIFY(w.isVisible());
        QVERIFY(w.isMaximized());
        w.showMinimized();
        w.restoreAndRaise();
        QVERIFY(!w.isMinimized());
        QVERIFY(w.isMaximized());

        const QRect room = w.screen()->availableGeometry();
        w.showNormal();
        // setGeometry() places the area inside the frame, so a title bar and borders, where there
        // are any, start outside the screen and restoreAndRaise() has to bring them in.
        w.setGeometry(room);
        w.hide();
        w.restoreAndRaise();
        QVERIFY(w.isVisible());
        const QRect frame = w.frameGeometry();
        // Checks the top left corner and the right edge; the bottom edge is not compared.
        QVERIFY2(room.contains(frame.topLeft()) && frame.right() <= room.right(),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 on a screen of %5x%6")
                                .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                .arg(room.width()).arg(room.height())));
        d.answer(Dialogs::Yes);
        w.close();
    }

    // Shown restored, the frame stands at the program's own place when it fits there whole.
    void restoredFrameAtItsPlace()
    {
        auto &d = ScriptedDialogs::installNew();
        TFRezezizovera w;
        // Set before the first show(), which would otherwise bring the window up maximised.
        w.setWindowState(Qt::WindowNoState);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.isMaximized());
        // At the minimum size of 788 by 617 the window would reach about 928 across and 704 down,
        // plus its frame, which fits the 1366 by 768 screen set in main().
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(140, 87));
        d.answer(Dialogs::Yes);
        w.close();
    }

    void mainWindowLayout()
    {
        ScriptedDialogs::installNew();
        TFRezezizovera w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Rezezizovera"));
        QCOMPARE(w.minimumSize(), QSize(788, 617));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.isMaximized());
        QCOMPARE(w.pnlMenu()->size(), QSize(449, 217));
        const struct {
            const char *name, *caption;
            QPoint at;
            bool visible;
        } buttons[] = {
            {"btnDuplasena", "DUPLASENA", {15, 16}, false}, {"btnLotofacil", "LOTOFACIL", {231, 16}, false},
            {"btnLotomania", "LOTOMANIA", {15, 84}, false}, {"btnMegasena", "MEGASENA", {231, 84}, false},
            {"btnQuina", "QUINA", {15, 152}, false}, {"btnSair", "SAIR", {231, 152}, true},
        };
        for (const auto &b : buttons) {
            auto *button = w.findChild<QPushButton *>(QLatin1String(b.name));
            QVERIFY2(button, b.name);
            QCOMPARE(button->text(), QLatin1String(b.caption));
            QCOMPARE(button->geometry(), QRect(b.at, QSize(200, 45)));
            // isVisible() also needs every parent to be visible, so this only means something
            // after show(). In a window built alone, "SAIR" is the one button on view.
            QCOMPARE(button->isVisible(), b.visible);
        }
        ScriptedDialogs::installNew().answer(Dialogs::Yes);
        w.close();
    }

    void formResizePlacesChildren()
    {
        auto &d = ScriptedDialogs::installNew();
        TFRezezizovera w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The area takes ownership of each child through addSubWindow(), so nothing here deletes
        // them.
        auto addChild = [&](QSize size) {
            auto *child = new QMdiSubWindow;
            child->setWidget(new QWidget);
            w.mdiArea()->addSubWindow(child);
            child->resize(size);
            child->show();
            return child;
        };
        QMdiSubWindow *small = addChild({300, 200});
        QMdiSubWindow *big = addChild({3000, 2000});

        // Exactly the minimum size on both sides: children go to the fixed place (6, 6) whatever
        // their own size.
        w.resize(788, 617);
        QTRY_COMPARE(w.size(), QSize(788, 617));
        QCOMPARE(small->pos(), QPoint(6, 6));
        QCOMPARE(big->pos(), QPoint(6, 6));

        w.resize(1000, 700);
        QTRY_COMPARE(w.size(), QSize(1000, 700));
        // Centring is measured on the viewport, the room children really have, and not on the
        // window's outer size.
        const QSize client = w.mdiArea()->viewport()->size();
        QCOMPARE(small->pos(), QPoint((client.width() - 300) / 2, (client.height() - 200) / 2));
        // Integer division drops the fraction towards zero: a viewport 999 wide gives (999 - 3000)
        // / 2 = -1000, not -1001. Code that rounds down would miss by one pixel.
        QCOMPARE(big->pos(), QPoint((client.width() - 3000) / 2, (client.height() - 2000) / 2));   // negative
        QCOMPARE(w.pnlMenu()->pos(), QPoint((client.width() - 449) / 2, (client.height() - 217) / 2));

        // Only one side at its minimum: that side goes to 6, the other is centred.
        w.resize(788, 700);
        QTRY_COMPARE(w.size(), QSize(788, 700));
        // The viewport is read again here because the size kept in client belongs to the earlier
        // 1000 by 700 window.
        QCOMPARE(small->pos(), QPoint(6, (w.mdiArea()->viewport()->height() - 200) / 2));
        w.resize(1000, 617);
        QTRY_COMPARE(w.size(), QSize(1000, 617));
        QCOMPARE(small->pos(), QPoint((w.mdiArea()->viewport()->width() - 300) / 2, 6));
        d.answer(Dialogs::Yes);
        w.close();
    }
};

int main(int argc, char **argv)
{
    // The screen every window is tried on: room for the restored frame at its own place.
    TestScreen::use(1366, 768);
    GuardedApplication app(argc, argv);
    // Tests close their only window again and again; with this on, each close could ask the
    // application to quit. exitQuestion() turns it on for its own run.
    app.setQuitOnLastWindowClosed(false);
    // Relative paths now resolve in the temporary folder, away from the folder the test was
    // started in.
    QDir::setCurrent(QDir::tempPath());
    RezDialogTextsTest t;
    // qExec() returns the number of failed tests, so the process exits with 0 only when none
    // failed.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_rez_dialogtexts.moc"
