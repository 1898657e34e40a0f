// Palvexo's start-up order, main window, game modes, menus, clock and exit.
#include "ConfIni.h"
#include "Database.h"
#include "GuardedApplication.h"
#include "Controls.h"
#include "HoverHelp.h"
#include "PalvexoProgram.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "SpecialFiles.h"
#include "StartupRegistry.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"
#include "WithoutRootOverride.h"
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolTip>
#include <QTest>
#include <QTimer>

// Runs the program's shell inside Qt Test and checks what its player would meet, from object
// creation to the settings left behind at exit. A typical slot installs scripted dialogs, prepares
// a program folder, starts PalvexoProgram over it, then inspects the main window, the global DM
// and the list of boxes shown. Files must be in place before start(), and dialog answers before
// the action that asks for them. Where the state after shutdown matters, the program sits in an
// inner scope so its destructor runs first. Two probe objects, registered before main(), record in
// a shared list how far the start-up had come.
Q_DECLARE_METATYPE(GameCode)

namespace {

// What the start-up had created when two later slots ran.
struct Seen {
    // Class name of the probe that took this snapshot; the checks rely on position in the list,
    // not on this name.
    QString name;
    bool dataModule;
    bool mainWindow;
    // True once an object registered as TMainDataMod exists, looked up by name because it has no
    // global pointer here.
    bool databaseCheck;
};
// Filled by every program start in this process, since the probes stay registered; a test that
// counts entries has to clear it first.
QList<Seen> seen;

QObject *probe(const char *name)
{
    seen << Seen{QLatin1String(name), DM != nullptr, Frm_texto != nullptr,
                 Startup::object(QStringLiteral("TMainDataMod")) != nullptr};
    auto *o = new QObject();
    o->setObjectName(QLatin1String(name));
    return o;
}

// Namespace-scope registrars run during static initialisation, so both probes are in the registry
// before the first test asks for it. The lambda itself runs only when a program starts.
const Startup::Registrar probeStep4(Startup::TDMROBO, "TDMROBO", [] { return probe("TDMROBO"); });
const Startup::Registrar probeStep21(Startup::TFDadosEspelho, "TFDadosEspelho", [] { return probe("TFDadosEspelho"); });

// Changes the folder's database before the program opens it. The inner scope destroys the
// QSqlDatabase handle before the disconnect, because Qt wants no live handle on a connection that
// is being removed.
void runSql(const TestProgramFolder &f, const QString &sql)
{
    {
        QSqlDatabase db = f.connect(QStringLiteral("setup"));
        Db::exec(db, sql);
    }
    Db::disconnect(QStringLiteral("setup"));
}

// Names the bars not explicitly hidden, in the fixed order of the list below. isHidden() is used
// instead of isVisible() so that a hidden parent does not make a bar count as hidden. Comparing
// with a one-element list therefore also proves that the other nine bars are hidden.
QStringList visibleBars(TFrm_texto *w)
{
    QStringList out;
    for (QToolBar *b : {w->CoolBar1, w->CoolBar2, w->CoolBar3, w->CoolBar7, w->CoolBar10, w->CoolBar4, w->CoolBar6,
                        w->CoolBar8, w->CoolBar9, w->CoolBar5})
        if (!b->isHidden())
            out << b->objectName();
    return out;
}

} // namespace

// An empty tool window with a type of its own: OpenToolWindow and ToolWindowReference are keyed by
// class, so the tests can open and find it without involving a real tool.
class ToolProbe : public QWidget {
    Q_OBJECT
public:
    explicit ToolProbe(QWidget *owner) : QWidget(owner) {}
};

class ShellStartupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init() and cleanup() around every test function and every data row, so each
    // one starts from the same current directory whatever the one before left.
    void init() { QDir::setCurrent(QDir::tempPath()); }
    // The style sheet belongs to the application object, which outlives each PalvexoProgram, so it
    // has to be cleared here or it would carry over into the next test.
    void cleanup() { qApp->setStyleSheet(QString()); }

    void objectsAreCreatedInTheirOrder()
    {
        // Three registrations that must be refused: a name that does not belong to the slot, a
        // slot and name already taken, and a name unknown to the start-up. The null factories are
        // never meant to run.
        QVERIFY(!Startup::add(Startup::TFGerarNumJogos, "TDM", [] { return nullptr; }));
        QVERIFY(!Startup::add(Startup::TDM, "TDM", [] { return nullptr; }));
        QVERIFY(!Startup::add(Startup::TDM, "TNotAStartupClass", [] { return nullptr; }));
        const QStringList order = Startup::order();
        QCOMPARE(order.size(), 51);
        QCOMPARE(order.first(), QStringLiteral("TDM"));
        // Positions count from zero: 6 makes TFrm_texto the seventh of the 51 entries and 46 makes
        // TMainDataMod the forty-seventh, leaving four entries after it.
        QCOMPARE(order.indexOf(QStringLiteral("TFrm_texto")), 6);
        QCOMPARE(order.indexOf(QStringLiteral("TMainDataMod")), 46);
        QCOMPARE(order.last(), QStringLiteral("Tfrm_aviso"));
        // The shell's own classes and this test's two probes; other modules may add theirs.
        const QStringList expected = Startup::registered();
        for (const char *n : {"TDM", "TDM1", "TDM_Megasena", "TDMROBO", "TDM_Rezezizovera", "TFrm_texto", "TDM2", "TDM3",
                              "TMainDataMod", "TFDadosEspelho"})
            QVERIFY2(expected.contains(QLatin1String(n)), n);
        // Comparing each name with its neighbour is enough: if every adjacent pair is in order,
        // the whole registered list follows the start-up order, with gaps where a slot has no
        // class.
        for (int i = 1; i < expected.size(); ++i)
            QVERIFY(order.indexOf(expected[i - 1]) < order.indexOf(expected[i]));

        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        // Drops snapshots from any earlier start, so that the count of two further down belongs to
        // this start alone.
        seen.clear();
        {
            PalvexoProgram p;
            QVERIFY(p.start());
            QVERIFY(d.shown().isEmpty());
            const QList<QObject *> objects = p.objects();
            QCOMPARE(objects.size(), expected.size());
            // The program's own list and the lookup by name must give the same pointers in the
            // same positions, so neither can drift from the registered order.
            for (int i = 0; i < expected.size(); ++i)
                QCOMPARE(objects[i], Startup::object(expected[i]));
            QCOMPARE(p.mainWindow(), Frm_texto);
            QCOMPARE(p.dataModule(), DM);
        }
        // One entry for each probe: more would mean a factory ran twice, fewer that a slot was
        // skipped.
        QCOMPARE(seen.size(), 2);
        // TDMROBO is created when the data module exists but the main window and TMainDataMod do
        // not; TFDadosEspelho comes after both. Moving a slot across one of these marks fails
        // here.
        QVERIFY(seen[0].dataModule && !seen[0].mainWindow && !seen[0].databaseCheck);
        QVERIFY(seen[1].mainWindow && seen[1].databaseCheck);
        // Checked outside the scope: once the program is destroyed, the lookup must no longer hand
        // out a pointer to a deleted object.
        QVERIFY(!Startup::object(QStringLiteral("TDM")));
    }

    void unusableDatabaseEndsTheStart_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing") << QByteArray();
        // The sentence is 30 bytes in UTF-8, so 200 repeats give a file of 6000 bytes: large
        // enough to be read as something, but with no database header. The empty array of the
        // other row means that no file is written.
        QTest::newRow("not a database") << QByteArray("isto não é um banco de dados").repeated(200);
    }
    void unusableDatabaseEndsTheStart()
    {
        QFETCH(QByteArray, content);
        auto &d = ScriptedDialogs::installNew();
        // The flags ask for the settings and the assets but not for a database, so the "missing"
        // row really has none and the other row creates the DB folder itself.
        TestProgramFolder f(TestProgramFolder::WithConf | TestProgramFolder::WithAssets);
        if (!content.isEmpty()) {
            QDir(f.path()).mkpath(QStringLiteral("DB"));
            f.writeFile(QStringLiteral("DB/LOTERIA.GDB"), content);
        }
        {
            PalvexoProgram p;
            QVERIFY(!p.start());
            QVERIFY(d.shown().size() >= 2);
            // Stops one short of the end: every box before the last must be an error, while the
            // last one is the closing message and is judged by its text and caption.
            for (int i = 0; i < d.shown().size() - 1; ++i)
                QCOMPARE(d.shown()[i].kind, Dialogs::Kind::Error);
            QVERIFY(d.shown().last().text.startsWith(QStringLiteral("Banco de Dados retornou o seguinte  erro:\r")));
            QCOMPARE(d.shown().last().caption, QStringLiteral("A T E N Ç Ã O"));
        }
        // A failed start must leave the file byte for byte as it was, so a damaged database could
        // still be rescued. In the "missing" row both sides are empty.
        QCOMPARE(f.readFile(QStringLiteral("DB/LOTERIA.GDB")), content);
    }

    // A first run in a program folder the player may not write: the settings cannot be
    // completed, and that is what the box says (not that a key is missing); conf.ini stays.
    void aFirstRunThatCannotWriteConfIniSaysSo()
    {
        // Root ignores permission bits, so without giving up that override the writes below would
        // succeed and the test would prove nothing; hence the skip when it cannot be given up.
        WithoutRootOverride asUser;
        if (!asUser.holds())
            QSKIP("this process cannot give up root's read and write override");
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        const QByteArray conf = "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\n";
        f.writeFile(QStringLiteral("conf.ini"), conf);
        QVERIFY(QFile::setPermissions(f.file(QStringLiteral("conf.ini")), QFileDevice::ReadOwner));
        // The file's own read-only bit is not enough: in a writable folder it could still be
        // replaced by renaming a new file over it. The execute bit stays because files in a folder
        // cannot be reached without it.
        QVERIFY(QFile::setPermissions(f.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            PalvexoProgram p;
            p.start();
            QCOMPARE(d.shown().size(), 1);
            QCOMPARE(d.shown().first().kind, Dialogs::Kind::Error);
            QCOMPARE(d.shown().first().text, QStringLiteral("Não foi possível gravar o arquivo %1").arg(ConfIni::path()));
            // Must stay inside the scope, while the program still keeps DM alive.
            QVERIFY(!DM->connected());
        }
        // Write permission on the folder is given back because its entries cannot be deleted
        // without it.
        QFile::setPermissions(f.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(f.readFile(QStringLiteral("conf.ini")), conf);
    }

    void firstShowingOfAFreshDatabase()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        QDir(f.path()).mkpath(QStringLiteral("Tmp"));
        // Pins the exact names, since the rest of the test takes its list from the same function
        // and would otherwise pass with an empty one.
        QCOMPARE(TFrm_texto::leftoverUpdateFiles(),
                 QStringList({QStringLiteral("Tmp/palvex.inf"), QStringLiteral("Tmp/palvex.pkg"), QStringLiteral("Tmp/Updater.exe")}));
        for (const QString &n : TFrm_texto::leftoverUpdateFiles())
            f.writeFile(n, "old");
        // Lies next to the leftovers to show that the clean-up removes the listed names only and
        // not the whole Tmp folder.
        f.writeFile(QStringLiteral("Tmp/keep.txt"), "mine");
        PalvexoProgram p;
        QVERIFY(p.start());
        TFrm_texto *w = p.mainWindow();
        int clicks = 0;
        // Set before show(), which is where the refresh may be armed, so that a click raised by
        // the timer is counted here.
        w->spb_versao->onClick = [&clicks] { ++clicks; };
        w->show();

        QVERIFY(w->mdiArea()->isVisible());
        QCOMPARE(visibleBars(w), QStringList{QStringLiteral("CoolBar1")});
        QVERIFY(w->CoolBar1->isVisible());
        QVERIFY(w->Panel2->isHidden());
        QVERIFY(w->spb_versao->isHidden());
        // The button sits on CoolBar3, so that bar's visibility also decides whether the button
        // can be seen.
        QCOMPARE(w->spb_versao->parentWidget(), w->CoolBar3);
        for (const QString &n : TFrm_texto::leftoverUpdateFiles())
            QVERIFY2(!QFile::exists(f.file(n)), qPrintable(n));
        QVERIFY(QFile::exists(f.file(QStringLiteral("Tmp/keep.txt"))));
        QVERIFY(DM->ADOTabLotom15Pedras->isOpen() && DM->ADOTabLotom6Pedras_quina->isOpen());
        QVERIFY(DM->ADOTabImprimir->isOpen() && DM->ADOTabImprimir_quina->isOpen());

        // Hover help for the whole application.
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0, 255, 255));
        QCOMPARE(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);

        QVERIFY(w->Timer1->isActive());
        QCOMPARE(w->Timer1->interval(), 1000);
        QVERIFY(!w->Timer3->isActive());
        // Longer than the 3000 ms after which an armed refresh would click, so a count of zero
        // means it was never armed. It also gives the one-second clock timer time to fill the date
        // panel.
        QTest::qWait(3500);
        QCOMPARE(clicks, 0);
        QVERIFY(!w->statusPanel(2)->text().isEmpty());
        QVERIFY(d.shown().isEmpty());
    }

    // Only a database that opened may be refreshed: one whose conf.ini lost its
    // section is the player's, intact, and stays.
    void refreshTrigger_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QByteArray>("conf");
        QTest::addColumn<bool>("refresh");
        // An empty value means that the conf.ini supplied with the test folder is kept.
        const QByteArray delivered;
        // Version 2 alone would trigger the refresh, as a later row shows. Here conf.ini has no
        // [CONEXAO] section, so the expected false can only come from the failed connection.
        QTest::newRow("connection failure")
            << "UPDATE VERSAO SET NUMERODAVERSAO = 2"
            << QByteArray("[ENDERECOS]\r\nDownloadBanco=http://127.0.0.1:1/loteria.zip\r\n") << false;
        QTest::newRow("VERSAO = 3") << "UPDATE VERSAO SET NUMERODAVERSAO = 3" << delivered << false;
        QTest::newRow("VERSAO = 2") << "UPDATE VERSAO SET NUMERODAVERSAO = 2" << delivered << true;
        // A newer number counts as a mismatch just like an older one: the check is for equality
        // with 3, not for a minimum.
        QTest::newRow("VERSAO = 4") << "UPDATE VERSAO SET NUMERODAVERSAO = 4" << delivered << true;
        QTest::newRow("VERSAO empty") << "DELETE FROM VERSAO" << delivered << true;
        QTest::newRow("VERSAO dropped") << "DROP TABLE VERSAO" << delivered << true;
        QTest::newRow("VERSAO null") << "UPDATE VERSAO SET NUMERODAVERSAO = NULL" << delivered << true;
    }
    void refreshTrigger()
    {
        QFETCH(QString, sql);
        QFETCH(QByteArray, conf);
        QFETCH(bool, refresh);
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        runSql(f, sql);
        if (!conf.isEmpty())
            f.writeFile(QStringLiteral("conf.ini"), conf);
        // A marker row: contest 77 is looked up again at the end to prove that the player's
        // database was not replaced.
        f.insertRows(QStringLiteral("MEGASENA"), {{{QStringLiteral("CONCURSO"), 77}}});
        PalvexoProgram p;
        QVERIFY(p.start());
        TFrm_texto *w = p.mainWindow();
        int clicks = 0;
        w->spb_versao->onClick = [&clicks] { ++clicks; };
        w->show();
        QCOMPARE(w->Timer3->isActive(), refresh);
        if (refresh) {
            QCOMPARE(w->Timer3->interval(), 3000);
            // The timer fires after 3000 ms, so the 5000 ms limit leaves two seconds for a slow
            // machine. The timer must then be stopped, or the refresh would start again every
            // three seconds.
            QTRY_COMPARE_WITH_TIMEOUT(clicks, 1, 5000);
            QVERIFY(!w->Timer3->isActive());
            QVERIFY(d.shown().isEmpty());
            return;
        }
        // Only the version 3 row gets here with the supplied conf.ini: nothing to refresh and
        // nothing to report. The rest of the function is for the connection failure.
        if (conf.isEmpty()) {
            QVERIFY(d.shown().isEmpty());
            return;
        }
        // The failure is told once, in plain words first; nothing is replaced.
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        QVERIFY2(d.shown()[0].text.startsWith(QStringLiteral("Não foi possível abrir o banco de dados")),
                 qPrintable(d.shown()[0].text));
        QTest::qWait(3500);
        QCOMPARE(clicks, 0);
        // Stays 0 if the table is empty, so a replaced database fails the comparison with 77
        // instead of passing unnoticed.
        int contest = 0;
        {
            QSqlQuery q = Db::exec(f.connect(QStringLiteral("check")), QStringLiteral("SELECT CONCURSO FROM MEGASENA"));
            if (q.next())
                contest = q.value(0).toInt();
        }
        Db::disconnect(QStringLiteral("check"));
        QCOMPARE(contest, 77);
    }

    // The rows cover all seven weekdays and fix the exact spelling, including "Sabado" without its
    // accent, the lower-case "fevereiro" and days without a leading zero. Text from a system
    // locale would not match these strings.
    void longDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("Saturday") << QDate(2026, 12, 12) << "Sabado,12 de Dezembro de 2026";
        QTest::newRow("Sunday") << QDate(2026, 6, 7) << "Domingo,7 de Junho de 2026";
        QTest::newRow("Monday") << QDate(2027, 2, 1) << "Segunda-Feira,1 de fevereiro de 2027";
        QTest::newRow("Tuesday") << QDate(2028, 2, 29) << "Terça-Feira,29 de fevereiro de 2028";
        QTest::newRow("Wednesday") << QDate(2025, 1, 1) << "Quarta-Feira,1 de Janeiro de 2025";
        QTest::newRow("Thursday") << QDate(2026, 1, 1) << "Quinta-Feira,1 de Janeiro de 2026";
        QTest::newRow("Friday") << QDate(2027, 1, 1) << "Sexta-Feira,1 de Janeiro de 2027";
        QTest::newRow("March") << QDate(2026, 3, 3) << "Terça-Feira,3 de Março de 2026";
        QTest::newRow("August") << QDate(2026, 8, 31) << "Segunda-Feira,31 de Agosto de 2026";
    }
    void longDate()
    {
        QFETCH(QDate, date);
        QFETCH(QString, text);
        QCOMPARE(TFrm_texto::LongDateText(date), text);
    }

    // Builds the window alone, without a program or a database, and passes a fixed time so that
    // the result does not depend on when the test runs. Hours and minutes below ten show the zero
    // padding: 8:05:09 becomes 08:05:09.
    void clockPanels()
    {
        TFrm_texto w;
        QCOMPARE(w.stbdatahora->objectName(), QStringLiteral("stbdatahora"));
        w.showClock(QDateTime(QDate(2026, 12, 12), QTime(8, 5, 9)));
        QCOMPARE(w.statusPanel(0)->text(), QStringLiteral("12/12/2026"));
        QCOMPARE(w.statusPanel(1)->text(), QStringLiteral("08:05:09"));
        QCOMPARE(w.statusPanel(2)->text(), QStringLiteral("Sabado,12 de Dezembro de 2026"));
        // The three fixed panels take 600 pixels, so in a window 1366 wide roughly 760 remain for
        // the fourth.
        const int widths[] = {100, 100, 400};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.statusPanel(i)->width(), widths[i]);
        // The refresh's progress text: at least 100 pixels, and the rest of the bar.
        w.resize(1366, 768);
        w.show();
        w.statusPanel(3)->setText(QString::fromUtf8("Baixando atualização: 100% concluído."));
        // Widths are only meaningful after the layout has run, which needs the window exposed and
        // its pending events handled.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        QLabel *refresh = w.statusPanel(3);
        QVERIFY(refresh->width() > 100);
        // The panel's right edge may end at most 30 pixels before the end of the bar; a panel that
        // merely fitted its text would stop far earlier.
        QVERIFY(refresh->geometry().right() >= w.stbdatahora->width() - 30);
    }

    // The first column holds the object names of menu entries, which the test looks up with
    // findChild. They differ from the visible captions used as row names, so renaming an action
    // breaks the lookup.
    void gameModes_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("wallpaper");
        QTest::addColumn<QString>("toolbar");
        QTest::newRow("Quina") << "FechamentosGarantidos1" << "default1.jpg" << "CoolBar2";
        QTest::newRow("Lotofácil") << "Lotofcil9" << "default.jpg" << "CoolBar1";
        QTest::newRow("Megasena") << "Megasena1" << "default2.jpg" << "CoolBar3";
        QTest::newRow("Duplasena") << "Duplasena1" << "default3.jpg" << "CoolBar7";
        QTest::newRow("Lotomania") << "Lotomania1" << "default4.jpg" << "CoolBar10";
    }
    void gameModes()
    {
        QFETCH(QString, item);
        QFETCH(QString, wallpaper);
        QFETCH(QString, toolbar);
        ScriptedDialogs::installNew();
        TestProgramFolder f;
        PalvexoProgram p;
        QVERIFY(p.start());
        TFrm_texto *w = p.mainWindow();
        w->show();
        // Starts from a state that no row expects: the Lotomania bars with their strip, plus
        // CoolBar4. The menu entry then has to hide what was open as well as show its own bar.
        SwitchGameBars(GameCode::Lotomania, Bars::full().withStrip());
        w->CoolBar4->show();
        QWidget *tool = OpenToolWindow<ToolProbe>();

        w->findChild<QAction *>(item)->trigger();
        QCOMPARE(w->Image1()->pictureFile(), f.file(wallpaper));
        QCOMPARE(visibleBars(w), QStringList{toolbar});
        QVERIFY(!w->Panel2->isHidden());
        // The same pointer as before: changing the game must leave open tool windows alone,
        // neither closing nor recreating them.
        QCOMPARE(ToolWindowReference<ToolProbe>(), tool);
    }

    void missingWallpaperLeavesTheBarsAlone()
    {
        ScriptedDialogs::installNew();
        TestProgramFolder f;
        QFile::remove(f.file(QStringLiteral("default2.jpg")));
        PalvexoProgram p;
        QVERIFY(p.start());
        TFrm_texto *w = p.mainWindow();
        w->show();
        // Called directly instead of through the action, because Qt does not support exceptions
        // passing through its signal delivery. The unchanged bar and picture afterwards show that
        // the wallpaper is loaded before anything is switched.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, w->Megasena1Click());
        QCOMPARE(visibleBars(w), QStringList{QStringLiteral("CoolBar1")});
        QCOMPARE(w->Image1()->pictureFile(), f.file(QStringLiteral("default.jpg")));
    }

    void missingPicturesFallBack()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\ninitialskin=/nao/existe.skn\r\n"
                                               "initialImage=/nao/existe.jpg\r\n");
        {
            PalvexoProgram p;
            QVERIFY(p.start());
            QCOMPARE(p.mainWindow()->skinFile(), f.file(QStringLiteral("default.skn")));
            QCOMPARE(p.mainWindow()->Image1()->pictureFile(), f.file(QStringLiteral("default.jpg")));
            QVERIFY(d.shown().isEmpty());
        }
        // The default itself unreadable: the error box, and the program goes on.
        f.writeFile(QStringLiteral("default.jpg"), "not a picture");
        PalvexoProgram p;
        QVERIFY(p.start());
        QVERIFY(p.mainWindow());
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
    }

    // conf.ini may name anything as the wallpaper: a name that is no regular picture file
    // is refused at once (a FIFO would hold the start for good, a device or a file of many
    // gigabytes would be read without end), told once, and the program goes on.
    void wallpaperThatIsNoPictureFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("FIFO behind a symlink") << "fifo";
        QTest::newRow("symlink to /dev/zero") << "zero";
        QTest::newRow("symlink to /dev/urandom") << "urandom";
        QTest::newRow("folder") << "folder";
        QTest::newRow("20 GB sparse file") << "sparse";
    }
    void wallpaperThatIsNoPictureFileIsRefusedAtOnce()
    {
        QFETCH(QString, which);
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        SpecialFiles special(f.path());
        // The fifo and zero rows keep this path; the other three replace it below with an entry of
        // their own.
        QString picture = which == "fifo" ? special.fifo() : special.zero();
        if (which == "urandom") {
            picture = f.file(QStringLiteral("ruido.jpg"));
            QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), picture));
        } else if (which == "folder") {
            picture = f.file(QStringLiteral("pasta.jpg"));
            QVERIFY(QDir().mkpath(picture));
        } else if (which == "sparse") {
            picture = f.file(QStringLiteral("enorme.jpg"));
            QFile big(picture);
            // Resizing sets the length without writing data, so the file takes almost no disk
            // space. 20 << 30 is 21474836480 bytes, which does not fit in 32 bits, hence the
            // qint64.
            QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(qint64(20) << 30));
        }
        f.writeFile(QStringLiteral("conf.ini"),
                    "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\ninitialImage=" + picture.toUtf8() + "\r\n");
        PalvexoProgram p;
        bool started = false;
        // Runs the start under a watch that reports whether it had to wait and how many
        // milliseconds it took, so a blocked read becomes a failed check and not a hanging test.
        const SpecialFiles::Try t = special.try_([&] { started = p.start(); });
        QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
        QVERIFY(started);
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        QCOMPARE(d.shown()[0].text, QStringLiteral("Não foi possível carregar a imagem %1").arg(picture));
        QVERIFY(p.mainWindow());
        // No picture at all is expected: unlike a name that does not exist, which falls back to
        // default.jpg, a refused file leaves the image empty.
        QVERIFY(p.mainWindow()->Image1()->picture().isNull());
    }

    void menusOfTheMainWindow()
    {
        TFrm_texto w;
        QStringList top;
        for (QAction *a : w.menuBar()->actions())
            top << a->text();
        QCOMPARE(top, (QStringList{"Arquivo", "Configurações", "Exibir", "Janelas", "Ajuda", "Quina", "Lotofácil",
                                   "Megasena", "Duplasena", "Lotomania"}));
        // Turns a menu into a list of captions with "-" for each separator, so one comparison
        // covers entries, order and grouping.
        auto texts = [](QMenu *m) {
            QStringList out;
            for (QAction *a : m->actions())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return out;
        };
        QCOMPARE(texts(w.GrandeLivro1), (QStringList{"-", "sair"}));
        QCOMPARE(w.Sair->objectName(), QStringLiteral("Sair"));
        QCOMPARE(texts(w.Configuraes1), QStringList{"Configurar Software"});
        QCOMPARE(texts(w.Exibir1), (QStringList{"Barra de Status", "Barra de Ferramentas", "Barra Lateral"}));
        QCOMPARE(texts(w.Janelas1), (QStringList{"Lado a Lado", "Cascata", "-", "Minimizar Todas", "Fechar Todas"}));
        QCOMPARE(texts(w.Ajuda1), (QStringList{"Atualizações", "Suporte", "Sobre", "Ajuda"}));
        for (QAction *a : {w.BarradeStatus, w.BarradeFerramentas, w.BarraLateral1, w.Ajuda2})
            QVERIFY(a->isCheckable() && a->isChecked());
        // Nothing to open yet: the update dialog and the about box are other windows' classes.
        w.Atualizar_pg->trigger();
        w.Sobre1->trigger();
    }

    void viewAndWindowCommands()
    {
        ScriptedDialogs::installNew();
        TFrm_texto w;
        w.show();
        // The window was not brought up by a program start, so the bar is shown by hand to give
        // the toggles something to hide and bring back.
        w.CoolBar1->show();
        w.BarradeFerramentas->trigger();
        QVERIFY(w.Panel1->isHidden());
        QVERIFY(w.BarradeFerramentas->isChecked() == false);
        w.BarradeFerramentas->trigger();
        // isVisible() also needs every parent to be visible, so this proves more than the bar's
        // own flag. CoolBar2 must stay hidden: switching the toolbars back on does not reveal all
        // of them.
        QVERIFY(w.CoolBar1->isVisible());
        QVERIFY(w.CoolBar2->isHidden());
        w.BarraLateral1->trigger();
        QVERIFY(!w.Panel2->isHidden());
        w.BarraLateral1->trigger();
        QVERIFY(w.Panel2->isHidden());
        w.BarradeStatus->trigger();
        QVERIFY(w.stbdatahora->isHidden());

        QWidget *a = OpenToolWindow<ToolProbe>();
        w.MinimizarTodas1->trigger();
        // Inside the main window it is the surrounding frame that gets minimised, not the tool
        // widget, so the state has to be read from the frame.
        QVERIFY(ToolWindows::frameOf(a)->isMinimized());
        w.FecharTodas1->trigger();
        QVERIFY(!ToolWindowReference<ToolProbe>());
        QVERIFY(RequireNoToolWindows());
    }

    void supportAddressIsASetting()
    {
        auto &d = ScriptedDialogs::installNew();
        auto browser = std::make_unique<Services::RecordingBrowser>();
        // Services takes ownership in the next line, so this plain pointer is taken first. It is
        // valid only until another browser is installed at the end of the test.
        Services::RecordingBrowser *opened = browser.get();
        Services::install(std::move(browser));
        TestProgramFolder f;
        TFrm_texto w;
        w.Suporte1->trigger();
        QVERIFY(opened->urls.isEmpty());
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Message);
        QVERIFY(d.shown()[0].text.contains(QStringLiteral("Suporte")));

        // The same window is kept while conf.ini changes, so the address has to be read at each
        // click. A javascript: address must open nothing and add a second message.
        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nPassword=plumbvane\r\n[ENDERECOS]\r\nSuporte=javascript:alert(1)\r\n");
        w.Suporte1->trigger();
        QVERIFY(opened->urls.isEmpty());
        QCOMPARE(d.shown().size(), 2);

        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nPassword=plumbvane\r\n[ENDERECOS]\r\nSuporte=https://suporte.example/ajuda\r\n");
        w.Suporte1->trigger();
        QCOMPARE(opened->urls, QList<QUrl>{QUrl(QStringLiteral("https://suporte.example/ajuda"))});
        // Still two boxes: a web address that is accepted opens without any message.
        QCOMPARE(d.shown().size(), 2);
        // Removes the recording browser so later tests do not use it; "opened" must not be touched
        // after this line.
        Services::install(std::unique_ptr<Services::Browser>());
    }

    void exitAnsweredNoKeepsTheProgram()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        PalvexoProgram p;
        QVERIFY(p.start());
        TFrm_texto *w = p.mainWindow();
        w->show();
        SwitchGameBars(GameCode::Lotofacil, Bars::full().withStrip());
        OpenToolWindow<ToolProbe>();

        // The answer has to be queued before the trigger, because the question is asked and
        // answered within that call.
        d.answer(Dialogs::No);
        w->Sair->trigger();
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].text, QStringLiteral("Tem Certeza Que Deseja Sair Do Programa?"));
        QCOMPARE(d.shown()[0].caption, QStringLiteral("mtconfirmation"));
        QCOMPARE(d.shown()[0].buttons, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
        QVERIFY(w->isVisible());
        QVERIFY(!w->exitConfirmed());
        // Answering No keeps the program but not the workspace: the tool window is closed and the
        // side panel and CoolBar4 are hidden all the same.
        QVERIFY(!ToolWindowReference<ToolProbe>());
        QVERIFY(w->Panel2->isHidden());
        QVERIFY(w->CoolBar4->isHidden());

        // A close from the window manager asks the same question.
        d.answer(Dialogs::No);
        // close() returns false when the window refuses the close event. The second question needs
        // a second queued answer.
        QVERIFY(!w->close());
        QCOMPARE(d.shown().size(), 2);
        QCOMPARE(d.shown()[1].text, d.shown()[0].text);
        QVERIFY(w->isVisible());
    }

    void exitAnsweredYesEndsAndRewritesConfIni()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        const QByteArray picture = f.file(QStringLiteral("default3.jpg")).toUtf8();
        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\ninitialImage=" + picture
                                                    + "\r\ntipo=Centralizado\r\nZzz=mantida\r\n[Minha]\r\nchave=valor\r\n");
        {
            PalvexoProgram p;
            QVERIFY(p.start());
            TFrm_texto *w = p.mainWindow();
            QCOMPARE(w->Image1()->pictureFile(), QString::fromUtf8(picture));
            w->show();
            // Hand edits while the program runs are put back at the exit.
            f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nFirst=1\r\nPassword=plumbvane\r\ndatabase=/hand/edited.gdb\r\n"
                                                    "images=/hand/images\r\ninitialImage=" + picture
                                                    + "\r\ntipo=Centralizado\r\nZzz=mantida\r\n[Minha]\r\nchave=valor\r\n");
            d.answer(Dialogs::Yes);
            // Delayed until the event loop runs, because a quit requested before exec() would have
            // no effect and the loop would then never end.
            QTimer::singleShot(0, w, &TFrm_texto::BTNSairClick);
            // Ends a run that never quits after ten seconds; exit code 7 sets that case apart from
            // the 0 of a normal exit.
            QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(7); });
            QCOMPARE(qApp->exec(), 0);
            QVERIFY(w->exitConfirmed());
            QVERIFY(!w->isVisible());
        }
        // Read after the scope, once the program is gone, so these are the values left on disk.
        // The paths must point into the test folder again, not at the hand-edited ones.
        const ConfIni::Settings s = ConfIni::read();
        QCOMPARE(s.database, f.databaseFile());
        QCOMPARE(s.images, f.file(QStringLiteral("images")));
        QCOMPARE(s.skins, f.file(QStringLiteral("Skins/peles")));
        QVERIFY(!s.first);
        QCOMPARE(s.tipo, QStringLiteral("Centralizado"));
        const QByteArray text = f.readFile(QStringLiteral("conf.ini"));
        // Besides the corrected values, the rewrite must keep what it does not know: the extra key
        // Zzz and the whole [Minha] section. Losing either would destroy a player's own entries.
        QVERIFY(text.contains("\r\ninitialImage=" + picture + "\r\n"));
        QVERIFY(text.contains("First=0"));
        QVERIFY(text.contains("Zzz=mantida"));
        QVERIFY(text.contains("[Minha]\r\nchave=valor"));
    }

    void garbledConfIniReadsAsDefaults()
    {
        auto &d = ScriptedDialogs::installNew();
        TestProgramFolder f;
        f.writeFile(QStringLiteral("conf.ini"), "[CONEXAO]\r\nFirst=abc\r\nPassword=plumbvane\r\ndatabase=" + f.databaseFile().toUtf8()
                                                    + "\r\nDesconhecida=1\r\nlinha sem igual\r\n");
        {
            PalvexoProgram p;
            QVERIFY(p.start());
            QVERIFY(d.shown().isEmpty());
            QVERIFY(p.dataModule()->connected());
            // The missing skins setting is still empty during this run; the default path is found
            // only in the file read after the end. Code that uses the value in the first run has
            // to cope with an empty string.
            QVERIFY(p.dataModule()->skins.isEmpty());
        }
        const QByteArray text = f.readFile(QStringLiteral("conf.ini"));
        QVERIFY(text.contains("Desconhecida=1"));
        QVERIFY(text.contains("First=0"));
        QCOMPARE(ConfIni::read().skins, f.file(QStringLiteral("Skins/peles")));
    }
};

// The application object must exist before any widget is made and has to outlive the tests.
// qExec() returns a non-zero value if a test fails, which becomes the exit code.
int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    ShellStartupTest t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_shell_startup.moc"
