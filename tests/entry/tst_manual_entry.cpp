// The manual result entry windows of the five games on a fixture database: the checks
// of "Gravar" and their order, saving, duplicates and other refusals, the states of the
// entry table and the window's buttons, and what the windows do when opened and closed.
#include "Database.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "ManualEntryCheck.h"
#include "ManualEntryWindow.h"
#include "RecordEdits.h"
#include "RowSet.h"
#include "ScriptedDialogs.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>

namespace {

using State = EntryTable::State;

// Lets posted work finish: windows marked with deleteLater() go first, then ordinary events run.
// The DeferredDelete events are sent by name because processEvents() outside a running event loop
// leaves them waiting. One round can post more work, such as a deletion asked for by an event
// handler, hence three rounds.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Numbers of a valid draw of the game, as typed (draw 2 of Dupla Sena differs).
QStringList validNumbers(GameCode game, int draw = 1)
{
    const GameInfo &g = gameInfo(game);
    QStringList out;
    // The offset of 10 keeps the two draws apart and in range: draw 1 of Dupla Sena is 01 to 06,
    // draw 2 is 11 to 16. Position p of draw 1 holds the number p, which the tests rely on when
    // they expect BOLA15 to be 15 or place a repeat of B2.
    for (int p = 1; p <= g.drawnPerContest; ++p)
        out << Formats::twoDigits(p + (draw - 1) * 10);
    return out;
}

// A complete entry that passes every check once "Conferido" is ticked, so a test can spoil one
// field and know that the refusal comes from it. The numbers are indexed by draw, then by
// position, both from 0, while the messages and numberEdit() count from 1.
ManualEntryCheck::Texts validTexts(GameCode game)
{
    ManualEntryCheck::Texts t{QStringLiteral("100"), QStringLiteral("05/03/2021"), {}};
    for (int d = 1; d <= gameInfo(game).drawsPerContest; ++d)
        t.numbers << validNumbers(game, d);
    return t;
}

// One row keyed by the game's own column names, ready for insertRows(). Numbers run upwards from
// first, and draw 2 lies 10 higher: first = 4 in Dupla Sena gives 4 to 9 and 14 to 19. No number
// check is made here, so first must be low enough for the last position to stay within the game's
// range.
QVariantMap storedRow(GameCode game, int contest, const QDate &date, int first)
{
    const GameInfo &g = gameInfo(game);
    QVariantMap r{{g.contestColumnName(), contest}, {g.dateColumnName(), date.startOfDay()}};
    for (int d = 1; d <= g.drawsPerContest; ++d)
        for (int p = 1; p <= g.drawnPerContest; ++p)
            r.insert(g.numberColumn(p, d), first + p - 1 + (d - 1) * 10);
    return r;
}

} // namespace

// QTest::addColumn and QFETCH carry the game as a metatype. The macro has to stand at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(GameCode)

class ManualEntryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<TDM> m_dm;
    // The members are declared in the order they are built, so if cleanup() did not run they would
    // still be destroyed in its order: main window, data module, folder.
    std::unique_ptr<TFrm_texto> m_main;
    // Not owned here. init() points it at a new script for each test, so it must not be used after
    // cleanup() has uninstalled the dialogs.
    ScriptedDialogs *m_dialogs = nullptr;

    const char *className(GameCode game) { return manualEntryGame(game).windowClass; }

    // Opens the window by its class name, as the program does, and lets its posted events run
    // before the test looks at it. The result is null when no window came or it is of another
    // type. With the window already open, the same pointer comes back.
    ManualEntryWindow *open(GameCode game)
    {
        auto *w = qobject_cast<ManualEntryWindow *>(OpenToolWindow(QLatin1String(className(game))));
        settle();
        return w;
    }

    // Everything in a row follows from its contest number, so a test can work out what must be
    // shown: contest 9 is dated 1 January 2020 plus 9 days, 10/01/2020, and starts at 1 + 9 % 5 =
    // 05. Rows go in as listed, so {5, 3, 9} tells insertion order from contest order. Call it
    // before open(), so that the window finds the rows when it loads.
    void seed(GameCode game, const QList<int> &contests)
    {
        QList<QVariantMap> rows;
        for (int c : contests)
            rows << storedRow(game, c, QDate(2020, 1, 1).addDays(c), 1 + c % 5);
        m_folder->insertRows(gameInfo(game).drawTableName(), rows);
    }

    // A row as another connection sees it; empty when there is none.
    QVariantMap readBack(GameCode game, int contest)
    {
        const GameInfo &g = gameInfo(game);
        QVariantMap out;
        {
            // A connection of its own sees only what the program has committed, so a row found
            // here was really saved. The inner block ends the query and the database handle before
            // the connection is dropped, as Qt requires no object to be using a connection when it
            // is removed.
            QSqlDatabase db = m_folder->connect(QStringLiteral("second"));
            QSqlQuery q(db);
            // Table and column names cannot be bound as parameters, so they are put into the text
            // from GameInfo; the contest is bound as a value.
            q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(g.drawTableName(), g.contestColumnName()));
            q.addBindValue(contest);
            Db::exec(q);
            // The record once: each call asks the server for every column's description.
            const QSqlRecord rec = q.record();
            if (q.next())
                for (int i = 0; i < rec.count(); ++i)
                    out.insert(rec.fieldName(i), q.value(i));
        }
        Db::disconnect(QStringLiteral("second"));
        return out;
    }

    // Counts over a second connection, like readBack(), so a pending record does not count. The
    // start value of -1 keeps a count that gave no row from passing for an empty table.
    int rowCount(GameCode game)
    {
        int n = -1;
        {
            QSqlDatabase db = m_folder->connect(QStringLiteral("second"));
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT COUNT(*) FROM ") + gameInfo(game).drawTableName());
            if (q.next())
                n = q.value(0).toInt();
        }
        Db::disconnect(QStringLiteral("second"));
        return n;
    }

    // Sets the texts directly, without key events, so nothing that a typed key triggers in the
    // window takes part. Start the record first: a key in the contest edit would begin one, but
    // this does not stand in for it. The texts must have no more draws or positions than the
    // window has edits.
    void fill(ManualEntryWindow *w, const ManualEntryCheck::Texts &t)
    {
        w->contestEdit->setText(t.contest);
        w->dateEdit->setText(t.date);
        for (int d = 0; d < t.numbers.size(); ++d)
            for (int p = 0; p < t.numbers[d].size(); ++p)
                w->numberEdit(d + 1, p + 1)->setText(t.numbers[d][p]);
    }

    // Delivers the event of tabbing into the edit without moving the real focus. This way the
    // handler also runs for an edit on a page that is not the current one, and does not depend on
    // the test window being active on the desktop.
    void enter(QLineEdit *edit)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &in);
    }

private slots:
    // Each test, and each data row, gets a folder, database and main window of its own, so row
    // counts start from zero. The dialogs are replaced first so that a message raised while the
    // rest starts cannot wait for a user. A QVERIFY failing here leaves init() early, and Qt Test
    // then does not run the test.
    void init()
    {
        m_dialogs = &ScriptedDialogs::installNew();
        m_folder = std::make_unique<TestProgramFolder>();
        m_dm = std::make_unique<TDM>();
        m_dm->DataModuleCreate();
        QVERIFY(m_dm->connected());
        m_main = std::make_unique<TFrm_texto>();
        m_main->resize(1200, 900);
        m_main->show();
        settle();
        // Messages of the start-up are dropped, since the tests compare the whole list of dialogs
        // shown.
        m_dialogs->clear();
    }
    // Taken down in the reverse of init(). The tool windows are closed and their deferred deletion
    // carried out while the main window and the database still exist, and the scripted dialogs go
    // last so that a message raised on the way is still caught.
    void cleanup()
    {
        CloseAllToolWindows();
        settle();
        m_main.reset();
        m_dm.reset();
        m_folder.reset();
        Dialogs::install(nullptr);
    }

    // ---------------------------------------------------------------- checks

    void checksRunInOrder_data()
    {
        QTest::addColumn<GameCode>("game");
        for (const ManualEntryGame &g : manualEntryGames())
            QTest::newRow(g.windowClass) << g.game;
    }
    void checksRunInOrder()
    {
        QFETCH(GameCode, game);
        const GameInfo &g = gameInfo(game);
        // Emptying the fields one by one from the last: each time the first empty one is named.
        ManualEntryCheck::Texts t = validTexts(game);
        // The expected messages in the order of the fields: contest, date, then the numbers draw
        // by draw. Lotofácil gives 2 + 15 = 17 of them, Dupla Sena 2 + 2 x 6 = 14. Only a game
        // with two draws names the draw in its message.
        QStringList expected;
        for (int d = 1; d <= g.drawsPerContest; ++d)
            for (int p = 1; p <= g.drawnPerContest; ++p)
                expected << QStringLiteral("o campo B%1%2 não pode ficar vazio")
                                .arg(p)
                                .arg(g.drawsPerContest == 1 ? QString()
                                     : d == 1              ? QStringLiteral(" do primeiro sorteio")
                                                           : QStringLiteral(" do segundo sorteio"));
        // Prepended in reverse, the date and then the contest, so that the contest ends up first.
        expected.prepend(QStringLiteral("o campo data não pode ficar vazio"));
        expected.prepend(QStringLiteral("o campo concurso não pode ficar vazio"));

        QStringList got;
        for (int d = g.drawsPerContest; d >= 1; --d)
            for (int p = g.drawnPerContest; p >= 1; --p) {
                // Fields emptied earlier stay empty. With B15 and B14 both blank the message must
                // name B14, so a check that reported the last empty field would repeat itself and
                // break the comparison. Two blanks stand for empty here, while the date and
                // contest below are cleared altogether.
                t.numbers[d - 1][p - 1] = QStringLiteral("  ");
                got.prepend(ManualEntryCheck::check(g, t, true).message);
            }
        t.date.clear();
        got.prepend(ManualEntryCheck::check(g, t, true).message);
        t.contest.clear();
        // The tick is taken away as well, which shows that an empty field is named before the
        // missing "Conferido".
        got.prepend(ManualEntryCheck::check(g, t, false).message);
        QCOMPARE(got, expected);

        // Everything filled but "Conferido": only that message.
        const auto r = ManualEntryCheck::check(g, validTexts(game), false);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, QStringLiteral("favor conferir todos os números e marcar conferido"));
        QVERIFY(ManualEntryCheck::check(g, validTexts(game), true).ok);
    }

    void unusableTextsAreRefused_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QString>("field");   // "contest", "date" or "d.p" of a number
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const GameCode LF = GameCode::Lotofacil, LM = GameCode::Lotomania, DS = GameCode::DuplaSena;
        // Blanks only are an empty field.
        QTest::newRow("contest blanks") << LF << "contest" << "  " << "o campo concurso não pode ficar vazio";
        QTest::newRow("date blanks") << LF << "date" << "  " << "o campo data não pode ficar vazio";
        QTest::newRow("contest letters") << LF << "contest" << "abc"
                                         << "o campo concurso deve ter um número de concurso (um número inteiro "
                                            "maior que zero); \"abc\" não serve";
        QTest::newRow("contest zero") << LF << "contest" << "0"
                                      << "o campo concurso deve ter um número de concurso (um número inteiro maior "
                                         "que zero); \"0\" não serve";
        QTest::newRow("date 32/13") << LF << "date" << "32/13/2020"
                                    << "a data \"32/13/2020\" não é uma data válida; digite-a como dd/mm/aaaa";
        QTest::newRow("date letters") << LF << "date" << "abc"
                                      << "a data \"abc\" não é uma data válida; digite-a como dd/mm/aaaa";
        QTest::newRow("number letters") << LF << "1.3" << "x1" << "o campo B3 deve ter um número; \"x1\" não serve";
        QTest::newRow("30 in Lotofácil") << LF << "1.1" << "30"
                                         << "o número 30 do campo B1 está fora da faixa do jogo (de 01 a 25)";
        QTest::newRow("0 in Lotofácil") << LF << "1.2" << "0"
                                        << "o número 0 do campo B2 está fora da faixa do jogo (de 01 a 25)";
        // B2 of the valid entry already holds 02, so writing 02 into B7 makes the pair. The
        // message names both fields, the lower position first.
        QTest::newRow("repeated") << LF << "1.7" << "02" << "o número 02 está repetido nos campos B2 e B7";
        // 100 is taken as another way to type 00, so 101 is the first number above the range.
        QTest::newRow("Lotomania 101") << LM << "1.4" << "101"
                                       << "o número 101 do campo B4 está fora da faixa do jogo (de 01 a 99 ou 00)";
        // The test puts 00 into B4 before it types 100 into B5. The two texts differ but mean one
        // number, so the repeat has to be found on the number and not on the text.
        QTest::newRow("Lotomania 00 twice") << LM << "1.5" << "100"
                                            << "o número 00 está repetido nos campos B4 e B5";
        // 11 is B1 of the second draw in the valid entry, so the repeat lies within that draw and
        // the message must name it.
        QTest::newRow("second draw repeated") << DS << "2.6" << "11"
                                              << "o número 11 está repetido nos campos B1 e B6 do segundo sorteio";
        QTest::newRow("second draw 51") << DS << "2.2" << "51"
                                        << "o número 51 do campo B2 do segundo sorteio está fora da faixa do jogo "
                                           "(de 01 a 50)";
    }
    void unusableTextsAreRefused()
    {
        QFETCH(GameCode, game);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ManualEntryCheck::Texts t = validTexts(game);
        // Prepares the "00 twice" row, the only one that types 100 in Lotomania: B4 becomes 00 so
        // that the 100 placed in B5 below repeats it.
        if (game == GameCode::Lotomania && text == QLatin1String("100"))
            t.numbers[0][3] = QStringLiteral("00");
        // A number's field is "draw.position" counted from 1, so "2.6" changes numbers[1][5]. All
        // other fields keep their valid texts and the tick is given, which leaves the changed
        // field as the only reason to refuse.
        if (field == QLatin1String("contest"))
            t.contest = text;
        else if (field == QLatin1String("date"))
            t.date = text;
        else
            t.numbers[field.section('.', 0, 0).toInt() - 1][field.section('.', 1, 1).toInt() - 1] = text;
        const auto r = ManualEntryCheck::check(gameInfo(game), t, true);
        QVERIFY(!r.ok);
        QCOMPARE(r.message, message);
    }

    void storedValues()
    {
        // Lotomania's 00 is stored as 0; a number may appear in both Dupla Sena draws.
        ManualEntryCheck::Texts t = validTexts(GameCode::Lotomania);
        t.numbers[0][19] = QStringLiteral("00");
        // Day and month may be typed without a leading zero. 7/3 also shows the order: it must be
        // read as 7 March, not 3 July.
        t.date = QStringLiteral("7/3/2021");
        auto r = ManualEntryCheck::check(gameInfo(GameCode::Lotomania), t, true);
        QVERIFY(r.ok);
        QCOMPARE(r.stored[0][19], 0);
        QCOMPARE(r.date, QDate(2021, 3, 7));
        QCOMPARE(r.contest, 100);
        t.numbers[0][19] = QStringLiteral("100");   // the same 00, typed as 100
        r = ManualEntryCheck::check(gameInfo(GameCode::Lotomania), t, true);
        QVERIFY(r.ok);
        QCOMPARE(r.stored[0][19], 0);

        t = validTexts(GameCode::DuplaSena);
        // Both draws now hold 01. Repeats count within one draw only, so this entry passes, unlike
        // 11 twice in the second draw.
        t.numbers[1][0] = t.numbers[0][0];
        r = ManualEntryCheck::check(gameInfo(GameCode::DuplaSena), t, true);
        QVERIFY(r.ok);
        QCOMPARE(r.stored[1][0], r.stored[0][0]);
    }

    // ---------------------------------------------------------------- opening

    void windowsOpen_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("inserting");
        QTest::addColumn<bool>("cancelShown");
        QTest::addColumn<int>("entryContest");   // shown on the entry page when browsing
        QTest::addColumn<int>("viewContest");
        // The rows are inserted as 5, 3, 9. A window showing 3 therefore stands on the lowest
        // contest, one showing 9 on the highest, and 5 would mean the first row inserted.
        // Lotofácil differs between its pages: the entry page starts at 3, the viewing page at 9.
        QTest::newRow("LF") << GameCode::Lotofacil << "frm_result_manual" << false << false << 3 << 9;
        QTest::newRow("QN") << GameCode::Quina << "Atualização de Resultados Manualmente" << false << false << 3 << 3;
        // Mega-Sena opens with a new record already started. The 0 means that no stored contest is
        // compared on the entry page; its contest edit must be empty instead.
        QTest::newRow("MS") << GameCode::MegaSena << "frm_result_manual_msena" << true << true << 0 << 3;
        QTest::newRow("DS") << GameCode::DuplaSena << "Inserir resultados manualmente da dupla sena" << false << true
                            << 9 << 9;
        QTest::newRow("LM") << GameCode::Lotomania << "Atualização de Resultados Manualmente" << false << true << 0
                            << 9;
    }
    void windowsOpen()
    {
        QFETCH(GameCode, game);
        QFETCH(QString, caption);
        QFETCH(bool, inserting);
        QFETCH(bool, cancelShown);
        QFETCH(int, entryContest);
        QFETCH(int, viewContest);
        seed(game, {5, 3, 9});
        ManualEntryWindow *w = open(game);
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), QString(className(game)));
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
        QCOMPARE(w->PageControl1->currentWidget(), w->viewPage);
        QCOMPARE(w->entrySet()->state(), inserting ? State::Insert : State::Browse);
        QCOMPARE(w->sbInsere->isEnabled(), !inserting);
        QCOMPARE(w->sbConfirma->isEnabled(), inserting);
        QCOMPARE(w->sbCancela->isEnabled(), inserting);
        // isHidden() reads the button's own flag. isVisible() would also depend on the parents,
        // and the viewing page is the current one here. Enabled and shown are separate matters:
        // the line above checks the enabled state even where the button is hidden.
        QCOMPARE(!w->sbCancela->isHidden(), cancelShown);
        QCOMPARE(w->sbInsere->text(), QStringLiteral("Adicionar Registro"));
        QCOMPARE(w->sbConfirma->text(), QStringLiteral("Gravar"));
        QCOMPARE(w->CheckBox1->text(), QStringLiteral("Conferido"));
        QVERIFY(!w->CheckBox1->isChecked());
        // The Lotomania table is read in the database's own order: only LF, QN and DS are fixed.
        if (entryContest)
            QCOMPARE(w->contestEdit->text(), QString::number(entryContest));
        if (inserting)
            QVERIFY(w->contestEdit->text().isEmpty());
        QCOMPARE(w->viewContestEdit->text(), QString::number(viewContest));
        QVERIFY(w->viewContestEdit->isReadOnly());
        // Worked out by the same rule as seed(): contest 3 gives 04/01/2020 and a first number of
        // 04, contest 9 gives 10/01/2020 and 05.
        QCOMPARE(w->viewDateEdit->text(), Formats::date(QDate(2020, 1, 1).addDays(viewContest)));
        QCOMPARE(w->viewNumberEdit(1, 1)->text(), Formats::twoDigits(1 + viewContest % 5));
        // The second navigator, on the entry page, exists only for Dupla Sena; the pointer is null
        // in the other windows, so test it before use.
        QCOMPARE(bool(w->DBNavigator2), game == GameCode::DuplaSena);
        // Opened again: the live window comes back.
        QCOMPARE(open(game), w);
    }

    // The viewing page only shows: no field of it takes a typed key, and typing there
    // changes nothing of the entry (Dupla Sena's contest key starts a record, tested below).
    void viewingPageTakesNoTyping_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::newRow("LF") << GameCode::Lotofacil;
        QTest::newRow("QN") << GameCode::Quina;
        QTest::newRow("MS") << GameCode::MegaSena;
        QTest::newRow("DS") << GameCode::DuplaSena;
        QTest::newRow("LM") << GameCode::Lotomania;
    }
    void viewingPageTakesNoTyping()
    {
        QFETCH(GameCode, game);
        seed(game, {5, 3, 9});
        ManualEntryWindow *w = open(game);
        QVERIFY(w);
        // Compared with the state at opening and not with Browse, because Mega-Sena is already
        // inserting.
        const State before = w->entrySet()->state();
        const QList<QLineEdit *> edits = w->viewPage->findChildren<QLineEdit *>();
        // Contest, date and one draw of numbers at the least. Without this check a page whose
        // edits were not found would pass with an empty loop.
        QVERIFY(edits.size() >= 2 + gameInfo(game).drawnPerContest);
        for (QLineEdit *e : edits) {
            if (e == w->viewContestEdit && game == GameCode::DuplaSena)
                continue;
            const QString shown = e->text();
            QVERIFY2(e->isReadOnly(), qPrintable(e->objectName()));
            QTest::keyClicks(e, QStringLiteral("12"));
            QTest::keyClick(e, Qt::Key_Backspace);
            QCOMPARE(e->text(), shown);
        }
        QCOMPARE(w->entrySet()->state(), before);
    }

    // Lotofácil's viewing page opens on the highest contest, so "next" is disabled at once, and
    // "prior" is disabled after going to the first. The two speed buttons then lead to the entry
    // page and back without starting a record.
    void viewingPageNavigates()
    {
        seed(GameCode::Lotofacil, {1, 2, 3});
        ManualEntryWindow *w = open(GameCode::Lotofacil);
        QCOMPARE(w->viewContestEdit->text(), QStringLiteral("3"));
        QVERIFY(!w->DBNavigator1->nbNext->isEnabled());
        w->DBNavigator1->nbPrior->Click();
        QCOMPARE(w->viewContestEdit->text(), QStringLiteral("2"));
        w->DBNavigator1->nbFirst->Click();
        QCOMPARE(w->viewContestEdit->text(), QStringLiteral("1"));
        QVERIFY(!w->DBNavigator1->nbPrior->isEnabled());
        w->SpeedButton7Click();
        QCOMPARE(w->PageControl1->currentWidget(), w->entryPage);
        QCOMPARE(w->entrySet()->state(), State::Browse);   // Lotofácil only switches
        w->SpeedButton6Click();
        QCOMPARE(w->PageControl1->currentWidget(), w->viewPage);
    }

    // Which windows begin a new record when their button leads to the entry page. Lotofácil uses
    // another button, checked above, and Mega-Sena has a record pending from the start, checked in
    // cancelAndCloseDropThePendingRecord().
    void toEntryPageStartsARecord_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<bool>("starts");
        QTest::newRow("QN") << GameCode::Quina << false;
        QTest::newRow("DS") << GameCode::DuplaSena << false;
        QTest::newRow("LM") << GameCode::Lotomania << true;
    }
    void toEntryPageStartsARecord()
    {
        QFETCH(GameCode, game);
        QFETCH(bool, starts);
        seed(game, {4});
        ManualEntryWindow *w = open(game);
        w->SpeedButton2Click();
        QCOMPARE(w->PageControl1->currentWidget(), w->entryPage);
        QCOMPARE(w->entrySet()->state(), starts ? State::Insert : State::Browse);
    }

    // ---------------------------------------------------------------- saving

    void savedRecordIsCommittedAtOnce()
    {
        seed(GameCode::Lotofacil, {50});   // an older contest: the viewing page must move past it
        ManualEntryWindow *w = open(GameCode::Lotofacil);
        w->sbInsereClick();
        EntryTable *set = w->entrySet();
        QCOMPARE(set->state(), State::Insert);
        // The window's own focusWidget() names the child that would have the focus even when the
        // window is not active, so the check does not depend on the desktop.
        QCOMPARE(w->focusWidget(), w->contestEdit);
        // The new row's prize defaults, before anything is typed.
        QCOMPARE(set->value(QStringLiteral("VALOR_RATEIO_11_NMEROS")).toDouble(), 3.00);
        QCOMPARE(set->value(QStringLiteral("VALOR_RATEIO_12_NMEROS")).toDouble(), 6.00);
        QCOMPARE(set->value(QStringLiteral("VALOR_RATEIO_13_NMEROS")).toDouble(), 15.00);
        QVERIFY(!w->sbInsere->isEnabled());
        QVERIFY(w->sbConfirma->isEnabled());

        fill(w, validTexts(GameCode::Lotofacil));
        w->CheckBox1->setChecked(true);
        // The focus is moved off the contest edit first; otherwise finding it there after saving
        // would prove nothing.
        w->dateEdit->setFocus();
        w->sbConfirmaClick();
        QVERIFY2(m_dialogs->shown().isEmpty(), qPrintable(m_dialogs->texts().join('|')));
        QCOMPARE(set->state(), State::Browse);
        QCOMPARE(w->focusWidget(), w->contestEdit);
        // Saving leaves "Conferido" ticked, and it stays so for the next record, as checked
        // further down. A new record therefore does not ask for a new tick.
        QVERIFY(w->CheckBox1->isChecked());

        const QVariantMap row = readBack(GameCode::Lotofacil, 100);
        QVERIFY(!row.isEmpty());
        QCOMPARE(row.value("DATASORTEIO").toDateTime().date(), QDate(2021, 3, 5));
        for (int p = 1; p <= 15; ++p)
            QCOMPARE(row.value(QStringLiteral("BOLA%1").arg(p)).toInt(), p);
        // The prize defaults were not typed, so finding them here shows that the new row's preset
        // values are written along with the edits.
        QCOMPARE(row.value("VALOR_RATEIO_11_NMEROS").toDouble(), 3.00);
        QCOMPARE(row.value("VALOR_RATEIO_13_NMEROS").toDouble(), 15.00);
        // The edits show the stored record.
        QCOMPARE(w->contestEdit->text(), QStringLiteral("100"));
        QCOMPARE(w->numberEdit(1, 1)->text(), QStringLiteral("01"));
        // The viewing page shows the contest just saved, not the last one before it.
        w->SpeedButton6Click();
        QCOMPARE(w->viewContestEdit->text(), QStringLiteral("100"));
        w->SpeedButton7Click();

        // A key in the contest edit starts the next record, which the key begins.
        QTest::keyClick(w->contestEdit, Qt::Key_1);
        QCOMPARE(set->state(), State::Insert);
        QCOMPARE(w->contestEdit->text(), QStringLiteral("1"));
        QVERIFY(w->dateEdit->text().isEmpty());
        QVERIFY(w->numberEdit(1, 15)->text().isEmpty());
        QVERIFY(w->CheckBox1->isChecked());
        // A second key types on into the same record.
        QTest::keyClick(w->contestEdit, Qt::Key_2);
        QCOMPARE(w->contestEdit->text(), QStringLiteral("12"));
        QCOMPARE(set->state(), State::Insert);
    }

    void everyGameStoresItsColumns_data()
    {
        QTest::addColumn<GameCode>("game");
        for (const ManualEntryGame &g : manualEntryGames())
            QTest::newRow(g.windowClass) << g.game;
    }
    void everyGameStoresItsColumns()
    {
        QFETCH(GameCode, game);
        const GameInfo &g = gameInfo(game);
        // No rows are seeded, so the window opens on an empty table. For Mega-Sena the click below
        // comes while a record from opening is already pending, and saving must work all the same.
        ManualEntryWindow *w = open(game);
        w->sbInsereClick();
        ManualEntryCheck::Texts t = validTexts(game);
        // 00 takes the place of 20 in B20. The column must hold 0, while the edit shows two digits
        // again after saving.
        if (game == GameCode::Lotomania)
            t.numbers[0][19] = QStringLiteral("00");
        fill(w, t);
        w->CheckBox1->setChecked(true);
        w->sbConfirmaClick();
        QVERIFY2(m_dialogs->shown().isEmpty(), qPrintable(m_dialogs->texts().join('|')));
        const QVariantMap row = readBack(game, 100);
        QCOMPARE(row.value(g.dateColumnName()).toDateTime().date(), QDate(2021, 3, 5));
        for (int d = 1; d <= g.drawsPerContest; ++d)
            for (int p = 1; p <= g.drawnPerContest; ++p)
                QCOMPARE(row.value(g.numberColumn(p, d)).toInt(),
                         game == GameCode::Lotomania && p == 20 ? 0 : t.numbers[d - 1][p - 1].toInt());
        if (game == GameCode::Lotomania)
            QCOMPARE(w->numberEdit(1, 20)->text(), QStringLiteral("00"));
    }

    void refusalsWriteNothingAndKeepTheRecord_data()
    {
        QTest::addColumn<QString>("contest");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("b1");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty B1") << "100" << "05/03/2021" << "" << true << "o campo B1 não pode ficar vazio";
        QTest::newRow("not checked") << "100" << "05/03/2021" << "01" << false
                                     << "favor conferir todos os números e marcar conferido";
        QTest::newRow("30") << "100" << "05/03/2021" << "30" << true
                            << "o número 30 do campo B1 está fora da faixa do jogo (de 01 a 25)";
        QTest::newRow("bad date") << "100" << "32/13/2020" << "01" << true
                                  << "a data \"32/13/2020\" não é uma data válida; digite-a como dd/mm/aaaa";
    }
    void refusalsWriteNothingAndKeepTheRecord()
    {
        QFETCH(QString, contest);
        QFETCH(QString, date);
        QFETCH(QString, b1);
        QFETCH(bool, checked);
        QFETCH(QString, message);
        // The table is left empty, so a count of 0 at the end shows that the refused record was
        // not written.
        ManualEntryWindow *w = open(GameCode::Lotofacil);
        w->sbInsereClick();
        ManualEntryCheck::Texts t = validTexts(GameCode::Lotofacil);
        t.contest = contest;
        t.date = date;
        t.numbers[0][0] = b1;
        fill(w, t);
        w->CheckBox1->setChecked(checked);
        // B5 is neither the first field nor the one refused, so finding the focus there afterwards
        // shows that a refusal of the checks leaves it where it was.
        w->numberEdit(1, 5)->setFocus();
        w->sbConfirmaClick();
        QCOMPARE(m_dialogs->texts(), QStringList{message});
        QCOMPARE(w->entrySet()->state(), State::Insert);
        QCOMPARE(w->numberEdit(1, 1)->text(), b1);
        QCOMPARE(w->focusWidget(), w->numberEdit(1, 5));
        QCOMPARE(rowCount(GameCode::Lotofacil), 0);
    }

    void duplicateContest_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QStringList>("messages");
        const QString dup = QStringLiteral("Este Número de Concurso já está Cadastrado");
        QTest::newRow("LF") << GameCode::Lotofacil << QStringList{dup};
        // "database text" only holds the place of the first of two messages. The test compares the
        // number of messages and the last one, and looks for the key violation in the first, whose
        // full wording belongs to the database.
        QTest::newRow("DS") << GameCode::DuplaSena << QStringList{QStringLiteral("database text"), dup};
    }
    void duplicateContest()
    {
        QFETCH(GameCode, game);
        QFETCH(QStringList, messages);
        // 100 is the contest of validTexts(), so the entry passes every check of its texts and
        // meets the stored row only when it is written.
        seed(game, {100});
        ManualEntryWindow *w = open(game);
        w->sbInsereClick();
        fill(w, validTexts(game));
        w->CheckBox1->setChecked(true);
        // Here the focus must move: a duplicate sends the player from the date back to the contest
        // edit, the field to correct.
        w->dateEdit->setFocus();
        w->sbConfirmaClick();
        QStringList shown = m_dialogs->texts();
        QCOMPARE(shown.size(), messages.size());
        QCOMPARE(shown.last(), messages.last());
        if (messages.size() == 2)   // the database's own text comes first
            QVERIFY2(shown.first().contains(QStringLiteral("PRIMARY or UNIQUE KEY"), Qt::CaseInsensitive),
                     qPrintable(shown.first()));
        QCOMPARE(w->entrySet()->state(), State::Insert);
        QCOMPARE(w->contestEdit->text(), QStringLiteral("100"));
        QCOMPARE(w->focusWidget(), w->contestEdit);
        QCOMPARE(rowCount(game), 1);

        // Corrected, it goes in.
        m_dialogs->clear();
        // Only the contest is changed. The record is still pending with its other texts and its
        // tick, so a second "Gravar" is enough.
        w->contestEdit->setText(QStringLiteral("101"));
        w->sbConfirmaClick();
        QVERIFY(m_dialogs->shown().isEmpty());
        QCOMPARE(rowCount(game), 2);
    }

    void otherDatabaseRefusalIsNotCalledADuplicate()
    {
        // A rule of the database that the window knows nothing about. 777 passes the window's
        // checks and is not stored yet, so the refusal comes from this constraint and must not be
        // reported as an existing contest. The message has to carry the constraint's name for the
        // player to see the real cause.
        Db::exec(m_dm->ADOConnection1(),
                 QStringLiteral("ALTER TABLE LOTOFACIL ADD CONSTRAINT CHK_NO_777 CHECK (CONCURSO <> 777)"));
        ManualEntryWindow *w = open(GameCode::Lotofacil);
        w->sbInsereClick();
        ManualEntryCheck::Texts t = validTexts(GameCode::Lotofacil);
        t.contest = QStringLiteral("777");
        fill(w, t);
        w->CheckBox1->setChecked(true);
        w->sbConfirmaClick();
        QCOMPARE(m_dialogs->shown().size(), 1);
        QVERIFY(!m_dialogs->texts().isEmpty());
        const QString shown = m_dialogs->texts().first();
        QVERIFY2(shown.startsWith(QStringLiteral("O resultado não foi gravado.")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("CHK_NO_777")));
        QCOMPARE(w->entrySet()->state(), State::Insert);
        QCOMPARE(rowCount(GameCode::Lotofacil), 0);
    }

    void storedRecordIsCorrected()
    {
        seed(GameCode::Lotofacil, {10, 20});
        ManualEntryWindow *w = open(GameCode::Lotofacil);
        EntryTable *set = w->entrySet();
        QCOMPARE(w->contestEdit->text(), QStringLiteral("10"));
        QLineEdit *b15 = w->numberEdit(1, 15);
        // The selection makes the typed keys replace the stored 15. 25 is in range and not among 1
        // to 14, so the changed record can be saved. The first key alone takes the table from
        // Browse to Edit.
        b15->selectAll();
        QTest::keyClicks(b15, QStringLiteral("25"));
        QCOMPARE(set->state(), State::Edit);
        QCOMPARE(b15->text(), QStringLiteral("25"));
        QVERIFY(w->sbConfirma->isEnabled());
        QVERIFY(!w->sbInsere->isEnabled());

        // Entering the date edit leaves a stored draw date alone.
        enter(w->dateEdit);
        // Contest 10 was stored with 1 January plus 10 days. Today's date is filled in only for a
        // record without one.
        QCOMPARE(w->dateEdit->text(), Formats::date(QDate(2020, 1, 11)));

        w->CheckBox1->setChecked(true);
        w->sbConfirmaClick();
        QVERIFY(m_dialogs->shown().isEmpty());
        QCOMPARE(set->state(), State::Browse);
        QCOMPARE(readBack(GameCode::Lotofacil, 10).value("BOLA15").toInt(), 25);
        // Still two rows: the correction updated contest 10 and did not add a row.
        QCOMPARE(rowCount(GameCode::Lotofacil), 2);
    }

    void keyInContestEditChecksAChangedRecordFirst()
    {
        seed(GameCode::Lotofacil, {10});
        ManualEntryWindow *w = open(GameCode::Lotofacil);
        EntryTable *set = w->entrySet();
        QLineEdit *b1 = w->numberEdit(1, 1);
        b1->selectAll();
        QTest::keyClicks(b1, QStringLiteral("30"));
        QCOMPARE(set->state(), State::Edit);

        // Not ticked: refused, no record started, the key not typed, nothing written.
        QTest::keyClick(w->contestEdit, Qt::Key_5);
        QCOMPARE(m_dialogs->texts(), QStringList{QStringLiteral("favor conferir todos os números e marcar conferido")});
        QCOMPARE(set->state(), State::Edit);
        QCOMPARE(w->contestEdit->text(), QStringLiteral("10"));
        // Ticked, but 30 is no Lotofácil number.
        m_dialogs->clear();
        w->CheckBox1->setChecked(true);
        QTest::keyClick(w->contestEdit, Qt::Key_5);
        QCOMPARE(m_dialogs->texts(),
                 QStringList{QStringLiteral("o número 30 do campo B1 está fora da faixa do jogo (de 01 a 25)")});
        QCOMPARE(set->state(), State::Edit);
        QCOMPARE(readBack(GameCode::Lotofacil, 10).value("BOLA1").toInt(), 1);

        // A good change is saved, then the new record starts with the key.
        m_dialogs->clear();
        // 16 is in range and differs from 02 to 15 in the other fields, so this change passes. The
        // tick is still set from the step before.
        b1->setText(QStringLiteral("16"));
        QTest::keyClick(w->contestEdit, Qt::Key_5);
        QVERIFY(m_dialogs->shown().isEmpty());
        QCOMPARE(readBack(GameCode::Lotofacil, 10).value("BOLA1").toInt(), 16);
        QCOMPARE(set->state(), State::Insert);
        QCOMPARE(w->contestEdit->text(), QStringLiteral("5"));
    }

    void dateEditGetsTodayForANewRecord_data()
    {
        QTest::addColumn<GameCode>("game");
        // Whether entering the date edit of the viewing page also fills the date of the pending
        // record. Where it is false, the entry date must stay empty until its own edit is entered.
        QTest::addColumn<bool>("fromViewPage");
        QTest::newRow("LF") << GameCode::Lotofacil << true;
        QTest::newRow("QN") << GameCode::Quina << false;
        QTest::newRow("MS") << GameCode::MegaSena << true;
        QTest::newRow("DS") << GameCode::DuplaSena << true;
        QTest::newRow("LM") << GameCode::Lotomania << false;
    }
    void dateEditGetsTodayForANewRecord()
    {
        QFETCH(GameCode, game);
        QFETCH(bool, fromViewPage);
        const QString today = Formats::date(QDate::currentDate());
        ManualEntryWindow *w = open(game);
        w->sbInsereClick();
        enter(w->viewDateEdit);
        QCOMPARE(w->dateEdit->text(), fromViewPage ? today : QString());
        enter(w->dateEdit);
        QCOMPARE(w->dateEdit->text(), today);
        // What the player typed stays.
        w->dateEdit->setText(QStringLiteral("01/02/2021"));
        enter(w->dateEdit);
        QCOMPARE(w->dateEdit->text(), QStringLiteral("01/02/2021"));
    }

    void cancelAndCloseDropThePendingRecord()
    {
        seed(GameCode::MegaSena, {7});
        ManualEntryWindow *w = open(GameCode::MegaSena);
        EntryTable *set = w->entrySet();
        QCOMPARE(set->state(), State::Insert);
        // Mega-Sena's "Atualizar Manualmente" keeps the record already pending.
        w->contestEdit->setText(QStringLiteral("8"));
        w->SpeedButton2Click();
        QCOMPARE(w->contestEdit->text(), QStringLiteral("8"));
        w->sbCancelaClick();
        QCOMPARE(set->state(), State::Browse);
        // Cancelling goes back to the stored contest 7; the 8 typed into the pending record is
        // gone.
        QCOMPARE(w->contestEdit->text(), QStringLiteral("7"));
        QVERIFY(w->sbInsere->isEnabled());
        QVERIFY(!w->sbConfirma->isEnabled());

        w->sbInsereClick();
        // Complete and ticked, this record would pass "Gravar". Closing the window must drop it
        // all the same, so the count below stays at 1.
        fill(w, validTexts(GameCode::MegaSena));
        w->CheckBox1->setChecked(true);
        // The QPointer turns null once the window is destroyed, which happens in settle() when the
        // deletion is deferred. Do not use w after that point.
        QPointer<ManualEntryWindow> guard(w);
        w->SpeedButton1Click();
        settle();
        QVERIFY(!guard);
        // Read after the window has gone, so the entry table must outlive the window that shows
        // it.
        QCOMPARE(set->state(), State::Browse);
        QCOMPARE(rowCount(GameCode::MegaSena), 1);
        // The window's global reference must be cleared too, or opening it again would hand out a
        // destroyed window.
        QVERIFY(!ToolWindows::reference(QStringLiteral("Tfrm_result_manual_msena")));
    }

    void duplaSenaEntryNavigatorAndViewContestKey()
    {
        seed(GameCode::DuplaSena, {1, 2, 3});
        ManualEntryWindow *w = open(GameCode::DuplaSena);
        EntryTable *set = w->entrySet();
        QCOMPARE(w->contestEdit->text(), QStringLiteral("3"));
        // Contest 3 starts at 1 + 3 % 5 = 4 in draw 1 and 10 higher in draw 2, so the edit shows
        // 14.
        QCOMPARE(w->numberEdit(2, 1)->text(), Formats::twoDigits(1 + 3 % 5 + 10));
        w->DBNavigator2->nbFirst->Click();
        QCOMPARE(w->contestEdit->text(), QStringLiteral("1"));
        // The navigator stands still while a record is pending: moving would save it unchecked.
        w->sbInsereClick();
        QVERIFY(!w->DBNavigator2->nbLast->isEnabled());
        // Clicked although disabled: the call must have no effect, and the record stays pending.
        w->DBNavigator2->nbLast->Click();
        QCOMPARE(set->state(), State::Insert);
        w->sbCancelaClick();
        // Back on contest 1, where the navigator stood before the insertion, and not on 3, where
        // the window opened.
        QCOMPARE(w->contestEdit->text(), QStringLiteral("1"));
        // A key in the viewing tab's contest edit starts a record of the entry tab.
        QTest::keyClick(w->viewContestEdit, Qt::Key_4);
        QCOMPARE(set->state(), State::Insert);
        // The key only starts the record. The viewing edit goes on showing its stored contest 3,
        // and nothing is written, as the unchanged count shows.
        QCOMPARE(w->viewContestEdit->text(), QStringLiteral("3"));
        QCOMPARE(rowCount(GameCode::DuplaSena), 3);
    }
};

// Written out instead of using QTEST_MAIN because the application object is a GuardedApplication.
// It has to exist before any widget is made.
int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    ManualEntryTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_manual_entry.moc"
