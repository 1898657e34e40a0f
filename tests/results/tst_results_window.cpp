/*
 * Drives the real results window through set-up, download, import and closing, with two local HTTP
 * servers standing for the configured addresses. Each test starts with a fresh program folder, TDM
 * connection, scripted dialogs and shown window from init. A test then serves an archive or a
 * failure, writes the server addresses, sets the window up for a game and presses that game's
 * button. The outcome is read from the servers' request lists, the recorded dialogs, the LOTOFACIL
 * table and the window's controls. Callbacks on the server, the progress bar and the dialogs look
 * at the window while the import is still running.
 */
#include "Controls.h"
#include "IniFile.h"
#include "LocalHttpServer.h"
#include "ResultsArchive.h"
#include "ResultsFixtures.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TFrm_resultados.h"
#include "TestProgramFolder.h"
#include "ConfIni.h"
#include "StartupRegistry.h"
#include "TDM.h"
#include "TDMROBO.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"
#include <QMdiSubWindow>
#include "Database.h"
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// One game's controls and texts. first and second are the object names of its "Primeiro" and
// "Segundo" radios. firstCaption and secondCaption are what the button reads once that radio
// becomes checked, and openerCaption is what the menu set-up leaves when the radio was checked
// already.
struct Row {
    GameCode game;
    const char *button;
    const char *first;
    const char *second;
    QString firstCaption;
    QString secondCaption;
    QString openerCaption;
};

const QList<Row> &rows()
{
    static const QList<Row> r{
        {GameCode::MegaSena, "Button2", "RBTMS3", "RBTMS2", "Atualizar Resultados da Megasena(Segundo)",
         "Atualizar Resultados da Megasena (Primeiro)", "Atualizar Resultados da Megasena"},
        {GameCode::Quina, "Button1", "RBTQ3", "RBTQ2", "Atualizar Resultados da Quina (Segundo)",
         "Atualizar Resultados da Quina (primeiro)", "Atualizar Resultados da Quina"},
        {GameCode::Lotofacil, "button3", "RBT3", "RBT2", QString::fromUtf8("Atualizar Resultados da Lotofácil (Segundo)"),
         QString::fromUtf8("Atualizar Resultados da Lotofácil (Primeiro)"),
         QString::fromUtf8("Atualizar Resultados da Lotofácil agora")},
        {GameCode::Lotomania, "Button4", "RBTMANIA3", "RBTMANIA2", "Atualizar Resultados da Lotomania (segundo)",
         "Atualizar Resultados da Lotomania (primeiro)", "Atualizar Resultados da Lotomania (primeiro)"},
        {GameCode::DuplaSena, "Button5", "RBTDS3", "RBTDS2", "Atualizar Resultados da DuplaSena (segundo)",
         "Atualizar Resultados da DuplaSena (primeiro)", "Atualizar Resultados da DuplaSena"},
    };
    return r;
}

// The download buttons of the five games, used to check that setting up one game on a fresh window
// shows no other game's button.
const QStringList AllButtons{"Button2", "Button1", "button3", "Button4", "Button5"};

} // namespace

// The results download window: what its openers and radio buttons set, and the
// import its buttons run.
class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void toolbarSetUp_data();
    void toolbarSetUp();
    void menuSetUp_data();
    void menuSetUp();
    void menuSetUpOfAnotherGameInTheSameWindow();
    void importFromTheFirstServer();
    void importFromTheSecondServer();
    void eachButtonFetchesItsOwnGame_data();
    void eachButtonFetchesItsOwnGame();
    void failedImportsReportAndReenable_data();
    void failedImportsReportAndReenable();
    void emptyServerAddressSendsNoRequest();
    void noRadioCheckedDoesNothing();
    void closeWaitsForTheImportAndRemovesLeftovers();
    void operatingSystemLine();
    void takesItsPlacesInTheProgram();

private:
    // Looks a control up by object name and type. findChild gives null when either does not match,
    // and the tests use the result unchecked, so a renamed control crashes the test instead of
    // failing a comparison.
    template <class T = QWidget>
    T *control(const char *name) { return m_window->findChild<T *>(QLatin1String(name)); }
    Controls::Button *button(const char *name) { return control<Controls::Button>(name); }
    Controls::RadioButton *radio(const char *name) { return control<Controls::RadioButton>(name); }
    void setServers(const QString &first, const QString &second);
    QByteArray lotofacilArchive(int from, int to);
    int lotofacilCount();

    std::unique_ptr<TestProgramFolder> m_folder;
    std::unique_ptr<LocalHttpServer> m_first, m_second;
    // Turns null by itself when the window is deleted, which is how a test sees that a close went
    // through and why cleanup can delete it unconditionally.
    QPointer<TFrm_resultados> m_window;
    ScriptedDialogs *m_dialogs = nullptr;
};

void TestResultsWindow::init()
{
    m_folder = std::make_unique<TestProgramFolder>();
    m_folder->connect(QStringLiteral("TDM"));
    m_first = std::make_unique<LocalHttpServer>();
    m_second = std::make_unique<LocalHttpServer>();
    m_dialogs = &ScriptedDialogs::installNew();
    m_window = new TFrm_resultados();
    // close() alone must free the window, since closeWaitsForTheImportAndRemovesLeftovers waits
    // for m_window to turn null.
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->show();
}

void TestResultsWindow::cleanup()
{
    // Does nothing if the test already closed the window. It goes first, while the servers, the
    // connection and the folder it works with still exist; the connection is closed before its
    // folder is removed.
    delete m_window.data();
    Dialogs::install(nullptr);
    m_first.reset();
    m_second.reset();
    Db::disconnect(QStringLiteral("TDM"));
    m_folder.reset();
}

// Writes both addresses to the configuration file. init has already built the window by then, so
// the tests rely on the addresses being read later than its construction. An empty string is
// written as it is, for the test of a missing address.
void TestResultsWindow::setServers(const QString &first, const QString &second)
{
    IniFile ini(ConfIni::path());
    ini.writeString(QStringLiteral("ENDERECOS"), QStringLiteral("ServidorResultados1"), first);
    ini.writeString(QStringLiteral("ENDERECOS"), QStringLiteral("ServidorResultados2"), second);
}

// Builds the zip a server would hand out for contests from..to, both included: (1, 3) gives three
// contests. The column names come from the real LOTOFACIL table, so the fixture follows the
// schema, and the TDM connection must be open.
QByteArray TestResultsWindow::lotofacilArchive(int from, int to)
{
    const ResultsGame &g = resultsGame(GameCode::Lotofacil);
    const QSqlRecord rec = QSqlDatabase::database(QStringLiteral("TDM")).record(QStringLiteral("LOTOFACIL"));
    QStringList cols;
    for (int i = 0; i < rec.count(); ++i)
        cols << rec.fieldName(i);
    QList<QStringList> rows;
    for (int n = from; n <= to; ++n)
        rows << Fixtures::pageTexts(Fixtures::contest(g, cols, n));
    return Fixtures::zip({{"D_LOTFAC.HTM", Fixtures::page(g, rows)}});
}

int TestResultsWindow::lotofacilCount()
{
    QSqlQuery q = Db::exec(QSqlDatabase::database(QStringLiteral("TDM")), QStringLiteral("SELECT COUNT(*) FROM LOTOFACIL"));
    // A new query stands before its first record, so next() is needed before value() can read the
    // count. COUNT(*) gives one record even for an empty table.
    q.next();
    return q.value(0).toInt();
}

void TestResultsWindow::toolbarSetUp_data()
{
    // The column carries an index into rows(), because Row is not a type registered with Qt Test.
    // The button's name serves as the tag of the test row.
    QTest::addColumn<int>("row");
    for (int i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].button) << i;
}

void TestResultsWindow::toolbarSetUp()
{
    QFETCH(int, row);
    const Row &r = rows()[row];
    m_window->setUpFromToolbar(r.game);

    Controls::Button *b = button(r.button);
    QVERIFY(b->isVisible());
    QVERIFY(b->isEnabled());
    // "Primeiro" was not checked before: its handler gave the button its caption.
    QCOMPARE(b->text(), r.firstCaption);
    // This place belongs to the "Primeiro" radio's handler as well; menuSetUp shows the button at
    // top 362 when no handler runs.
    QCOMPARE(b->geometry(), QRect(265, 447, 252, 25));
    for (const QString &other : AllButtons)
        if (other != QLatin1String(r.button))
            QVERIFY2(!button(other.toLatin1())->isVisible(), qPrintable(other));
    QVERIFY(radio(r.first)->isChecked());
    QVERIFY(radio(r.first)->isVisible());
    QCOMPARE(radio(r.first)->text(), "Primeiro");
    QCOMPARE(radio(r.first)->pos(), QPoint(16, 447));
    QVERIFY(radio(r.second)->isVisible());
    QVERIFY(!radio(r.second)->isChecked());
    QCOMPARE(radio(r.second)->text(), "Segundo");
    QCOMPARE(radio(r.second)->pos(), QPoint(16, 467));

    // Lotomania shows SpeedButton2 and Label5 where the other four games show spb_videos and
    // Label37.
    const bool lotomania = r.game == GameCode::Lotomania;
    QCOMPARE(control("SpeedButton2")->isVisible(), lotomania);
    QCOMPARE(control("Label5")->isVisible(), lotomania);
    QCOMPARE(control("spb_videos")->isVisible(), !lotomania);
    QCOMPARE(control("Label37")->isVisible(), !lotomania);

    // The player's choice of the other server recaptions the button.
    QTest::mouseClick(radio(r.second), Qt::LeftButton, {}, QPoint(5, radio(r.second)->height() / 2));
    QVERIFY(radio(r.second)->isChecked());
    QVERIFY(!radio(r.first)->isChecked());
    QCOMPARE(b->text(), r.secondCaption);
}

void TestResultsWindow::menuSetUp_data()
{
    toolbarSetUp_data();
}

void TestResultsWindow::menuSetUp()
{
    QFETCH(int, row);
    const Row &r = rows()[row];
    m_window->setUpFromMenu(r.game);
    Controls::Button *b = button(r.button);
    QVERIFY(b->isVisible());
    QCOMPARE(b->text(), r.secondCaption);
    // The opener's own place has top 362, but checking "Segundo" ran its handler, which moved the
    // button to 447. The second call below shows the opener's place.
    QCOMPARE(b->geometry(), QRect(265, 447, 252, 25));
    QVERIFY(radio(r.second)->isChecked());
    // The menu layout puts "Segundo" on top, at 360 with "Primeiro" at 380, while the toolbar puts
    // "Primeiro" on top, at 447 with "Segundo" at 467.
    QCOMPARE(radio(r.second)->pos(), QPoint(16, 360));
    QCOMPARE(radio(r.first)->pos(), QPoint(16, 380));

    // The same item again: the radio was already checked, so the opener's own
    // caption and place stay.
    m_window->setUpFromMenu(r.game);
    QCOMPARE(b->text(), r.openerCaption);
    QCOMPARE(b->geometry(), QRect(265, 362, 252, 25));
}

void TestResultsWindow::menuSetUpOfAnotherGameInTheSameWindow()
{
    m_window->setUpFromMenu(GameCode::Quina);
    m_window->setUpFromMenu(GameCode::MegaSena);
    QVERIFY(!button("Button1")->isVisible());
    QCOMPARE(button("Button2")->text(), "Atualizar Resultados da Megasena (Primeiro)");
    // MegaSena's radio was not checked before, so its handler ran and placed the button at 447,
    // although this is the window's second set-up from the menu.
    QCOMPARE(button("Button2")->geometry().top(), 447);
    QVERIFY(!radio("RBTQ2")->isChecked());
    // The radios of the earlier game stay where they were.
    QVERIFY(radio("RBTQ2")->isVisible());
}

void TestResultsWindow::importFromTheFirstServer()
{
    m_first->serve("/morlenda/Lotofacil", lotofacilArchive(1, 3));
    setServers(m_first->base(), m_second->base());
    m_window->setUpFromToolbar(GameCode::Lotofacil);
    Controls::Button *b = button("button3");

    bool busyDuringImport = false;
    bool pressedAgain = false;
    // Runs while the import waits for its download, the moment at which the button and
    // SpeedButton1 must be disabled and importing() must be true.
    m_first->onRequest = [&](const QString &) {
        busyDuringImport = !b->isEnabled() && !control("SpeedButton1")->isEnabled() && m_window->importing();
        // A press that reaches the window while it imports (from code, or another game's
        // button set up meanwhile) starts no second import.
        if (!pressedAgain) {
            // Set before the press, so that a second import, if one did start, could not press
            // again from its own request and recurse.
            pressedAgain = true;
            b->Click();
        }
    };
    // -1 means no sample yet. The first progress change that finds a grid model with columns takes
    // the sample, and later changes leave it alone.
    int gridRowsDuringWrite = -1;
    auto *bar = control<QProgressBar>("ProgressBar1");
    connect(bar, &QProgressBar::valueChanged, this, [&] {
        if (auto *m = control<QTableView>("DBGrid1")->model(); m && gridRowsDuringWrite < 0 && m->columnCount() > 0)
            gridRowsDuringWrite = m->rowCount();
    });
    int gridRowsBehindMessage = -1;
    m_dialogs->whileShown = [&](const Dialogs::Shown &) {
        if (auto *m = control<QTableView>("DBGrid1")->model())
            gridRowsBehindMessage = m->rowCount();
    };
    b->Click();
    // The callback refers to a local variable, while the dialogs object lives on until cleanup, so
    // it is taken out once the press has returned.
    m_dialogs->whileShown = nullptr;

    QVERIFY(busyDuringImport);
    QCOMPARE(gridRowsBehindMessage, 3);   // the imported contests, not an empty table
    // A single request also proves that the press made from inside onRequest started no second
    // download.
    QCOMPARE(m_first->requests(), QStringList{"/morlenda/Lotofacil"});
    QVERIFY(m_second->requests().isEmpty());
    QCOMPARE(m_dialogs->texts(), QStringList{"Importada com sucesso!"});
    QCOMPARE(lotofacilCount(), 3);
    QCOMPARE(gridRowsDuringWrite, 0);   // the table as it stood: empty
    QVERIFY(b->isEnabled());
    QVERIFY(control("SpeedButton1")->isEnabled());
    QCOMPARE(b->text(), QString::fromUtf8("Atualizar Resultados da Lotofácil (Segundo)"));
    // An idle grid may have no model or a model without rows; both count as cleared.
    QVERIFY(!control<QTableView>("DBGrid1")->model() || control<QTableView>("DBGrid1")->model()->rowCount() == 0);
}

void TestResultsWindow::importFromTheSecondServer()
{
    m_second->serve("/morlenda/Lotofacil", lotofacilArchive(1, 2));
    setServers(m_first->base(), m_second->base());
    // The menu set-up checks "Segundo", and that choice alone sends the import to the second
    // server.
    m_window->setUpFromMenu(GameCode::Lotofacil);
    button("button3")->Click();

    QVERIFY(m_first->requests().isEmpty());
    QCOMPARE(m_second->requests(), QStringList{"/morlenda/Lotofacil"});
    QCOMPARE(lotofacilCount(), 2);
    QCOMPARE(m_dialogs->texts(), QStringList{"Importada com sucesso!"});
    // The waiting caption stays until a radio sets another.
    QCOMPARE(button("button3")->text(), "Aguarde um momento por favor");
}

void TestResultsWindow::eachButtonFetchesItsOwnGame_data()
{
    toolbarSetUp_data();
}

void TestResultsWindow::eachButtonFetchesItsOwnGame()
{
    QFETCH(int, row);
    const Row &r = rows()[row];
    const QString path = QStringLiteral("/morlenda/") + resultsGame(r.game).gameWord();
    // A 404 is enough here: the request is recorded and no archive has to be built for each game.
    // The path ends in the game's word, for example /morlenda/Quina.
    m_first->fail(path, 404);
    setServers(m_first->base(), m_second->base());
    m_window->setUpFromToolbar(r.game);
    button(r.button)->Click();
    QCOMPARE(m_first->requests(), QStringList{path});
    QVERIFY(m_second->requests().isEmpty());
}

void TestResultsWindow::failedImportsReportAndReenable_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not found") << "404" << QString::fromUtf8("código 404");
    QTest::newRow("impossible date") << "date" << "31/02/2005";
    QTest::newRow("impossible ball") << "ball" << QString::fromUtf8("traz o número 99 (coluna BOLA2)");
}

void TestResultsWindow::failedImportsReportAndReenable()
{
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    if (fault == "404") {
        m_first->fail("/morlenda/Lotofacil", 404);
    } else {
        QByteArray zip = lotofacilArchive(1, 2);
        const ResultsGame &g = resultsGame(GameCode::Lotofacil);
        // Takes the page out of a good archive, spoils one kind of value and packs it again, so
        // that the fault is all that differs from a working import. Were the text to replace not
        // found, the import would succeed and the check for an error dialog would fail.
        QByteArray page = ResultsArchive::readEntry(zip, g.page());
        if (fault == "date")
            page.replace("02/03/2005", "31/02/2005");
        else
            page.replace(">03<", ">99<");
        m_first->serve("/morlenda/Lotofacil", Fixtures::zip({{"D_LOTFAC.HTM", page}}));
    }
    setServers(m_first->base(), m_second->base());
    m_window->setUpFromToolbar(GameCode::Lotofacil);
    button("button3")->Click();

    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->shown()[0].kind, Dialogs::Kind::Error);
    QVERIFY2(m_dialogs->shown()[0].text.contains(expected), qPrintable(m_dialogs->shown()[0].text));
    // Whatever the fault, the message ends by saying that nothing was imported, and the count
    // below holds it to that: no contest of the page may stay in the table.
    QVERIFY(m_dialogs->shown()[0].text.endsWith("\r\nNenhum concurso foi importado."));
    QVERIFY(!m_dialogs->texts().contains("Importada com sucesso!"));
    QCOMPARE(lotofacilCount(), 0);
    QVERIFY(button("button3")->isEnabled());
    QVERIFY(control("SpeedButton1")->isEnabled());
    QVERIFY(m_window->isVisible());
}

void TestResultsWindow::emptyServerAddressSendsNoRequest()
{
    setServers(QString(), m_second->base());
    m_window->setUpFromToolbar(GameCode::Quina);
    button("Button1")->Click();
    QCOMPARE(m_dialogs->shown().size(), 1);
    QCOMPARE(m_dialogs->shown()[0].text, "O endereço do primeiro servidor de resultados não está configurado.\r"
                                         "Informe-o no arquivo conf.ini, seção ENDERECOS, chave ServidorResultados1.");
    // The second server has an address, yet it is not asked in place of the first.
    QVERIFY(m_first->requests().isEmpty() && m_second->requests().isEmpty());
    QVERIFY(button("Button1")->isEnabled());
}

void TestResultsWindow::noRadioCheckedDoesNothing()
{
    setServers(m_first->base(), m_second->base());
    // Click() runs the handler whether the button is visible or not. Without a set-up neither of
    // the game's radios is checked, so no server is chosen, and the press ends without a message
    // or a request.
    button("Button5")->Click();   // hidden, never set up: runs all the same
    QVERIFY(m_dialogs->shown().isEmpty());
    QVERIFY(m_first->requests().isEmpty() && m_second->requests().isEmpty());
    QVERIFY(button("Button5")->isEnabled());
}

void TestResultsWindow::closeWaitsForTheImportAndRemovesLeftovers()
{
    const auto archives = {"D_mgsasc.zip", "D_quina.zip", "D_lotfac.zip", "D_lotoma.zip", "d_dplsen.zip"};
    for (const char *name : archives)
        m_folder->writeFile(QLatin1String(name), "old");
    m_folder->writeFile(QStringLiteral("Lotofacil"), "old");
    m_first->serve("/morlenda/Lotofacil", lotofacilArchive(1, 2));
    setServers(m_first->base(), m_second->base());
    m_window->setUpFromToolbar(GameCode::Lotomania);
    m_window->setUpFromToolbar(GameCode::Lotofacil);
    // On a fresh window Lotofacil has this button hidden. It is visible here because a set-up does
    // not hide what the earlier Lotomania set-up showed.
    QVERIFY(control("SpeedButton2")->isVisible());

    bool aliveAfterClose = false;
    // Closes the window in the middle of its own import. The pointer is tested before isVisible(),
    // because a close that went through at once could have deleted the window.
    m_first->onRequest = [&](const QString &) {
        m_window->close();
        aliveAfterClose = m_window && m_window->isVisible();
    };
    button("button3")->Click();
    QVERIFY(aliveAfterClose);
    QCOMPARE(lotofacilCount(), 2);
    QCOMPARE(m_dialogs->texts(), QStringList{"Importada com sucesso!"});
    // Closed once the import ended.
    QTRY_VERIFY(!m_window);
    // All five archives must be gone, not just that of the game imported here.
    for (const char *name : archives)
        QVERIFY2(!QFile::exists(m_folder->file(QLatin1String(name))), name);
    QVERIFY(QFile::exists(m_folder->file("Lotofacil")));   // not one of the five archive names
}

void TestResultsWindow::operatingSystemLine()
{
    const QString text = control<QLabel>("Label3")->text();
    // Only the fixed parts of the text are compared, because the system's name and version differ
    // between machines.
    QVERIFY2(text.startsWith(QString::fromUtf8("Versão do seu windows  ")), qPrintable(text));
    QVERIFY(text.contains(" (version "));
    QVERIFY(text.endsWith(')'));
    QCOMPARE(m_window->windowTitle(), "Frm_resultados");
    QCOMPARE(control<QLabel>("Label4")->text(), QString::fromUtf8("Aguarde a mensagem de término para Fechar"));
}

void TestResultsWindow::takesItsPlacesInTheProgram()
{
    // The download module is a start-up object, and it opens the main connection.
    QVERIFY(Startup::isRegistered(QStringLiteral("TDMROBO")));
    // Frees the connection name that init took, so that the data module can open it itself.
    Db::disconnect(QStringLiteral("TDM"));
    {
        TDM dm;
        dm.DataModuleCreate();
        // With the connection closed first, connected() can be true below only because the
        // download module's DataModuleCreate opened it. dm is declared before module and so also
        // outlives it.
        dm.closeConnection();
        TDMROBO module;
        module.DataModuleCreate();
        QVERIFY(dm.connected());
    }
    // The window opens by name, as an MDI child of the main window.
    TFrm_texto main;
    main.show();
    QWidget *w = OpenToolWindow(QStringLiteral("TFrm_resultados"));
    QVERIFY(qobject_cast<TFrm_resultados *>(w));
    QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
    // Asking for the same name again returns the window already open instead of making another.
    QCOMPARE(OpenToolWindow(QStringLiteral("TFrm_resultados")), w);
    w->close();
    // Carries out any pending deferred deletion now, while the main window still exists; with no
    // event loop running it would otherwise wait.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestResultsWindow)
#include "tst_results_window.moc"
