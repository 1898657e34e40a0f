// The result-list printouts of Quina, Mega-Sena and the Dupla Sena second draw, fed
// by a stand-in viewer whose range query has the viewer's columns, on the fixture
// database: one line per contest as the fields show them, the count at the end,
// page numbers from 1 in every preview, and no crash when the viewer is gone.
#include "ReportPreview.h"
#include "ResultListLayouts.h"
#include "ResultViewers.h"
#include "ScriptedDialogs.h"
#include "StartupRegistry.h"
#include "TestProgramFolder.h"
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <optional>

namespace {

// What sets one printout apart from the next. The table and column names must match the database
// as it is, because StandInViewer pastes them into its SQL and seed uses them as row keys. The
// order of numbers is the order of the printed columns, and its length, 5 or 6, sets how many
// headings the tests expect.
struct Layout {
    QString table;
    QString contest;
    QStringList numbers;   // table columns
    QString title;
    QString viewer;
};

// Takes the row's number from addLayoutRows; 0 and 1 are Quina and Mega-Sena and every other value
// gives the Dupla Sena. Quina keeps its contest number in RESULTADO where the other two use
// CONCURSO, and the Dupla Sena takes BOLA21 to BOLA26, so the second draw is what gets printed.
Layout layoutCase(int which)
{
    switch (which) {
    case 0:
        return {"QUINA_L", "RESULTADO", {"BOLA1", "BOLA2", "BOLA3", "BOLA4", "BOLA5"},
                "Relatório de Todos os Resultados da QUINA", "frmResultadosGanhadoresquina"};
    case 1:
        return {"MEGASENA", "CONCURSO", {"BOLA1", "BOLA2", "BOLA3", "BOLA4", "BOLA5", "BOLA6"},
                "Relatório de Todos os Resultados da MegaSena", "frmResultadosGanhadoresmegasena"};
    default:
        return {"DUPLASENA", "CONCURSO", {"BOLA21", "BOLA22", "BOLA23", "BOLA24", "BOLA25", "BOLA26"},
                "Relatório de Todos os Resultados da Dupla Sena Segundo Sorteio", "frmResultadosGanhadoresduplasena"};
    }
}

// The layouts as the start-up creates them; the report the viewer previews.
struct Layouts {
    TfrmPrint6Pedras quina;
    TfrmPrint6Pedras_msena megaSena;
    Tfrmprint6pedras2sorteio_dplsena duplaSena;
    // The casts bring the branches to one pointer type. The first two forms hold their report in
    // QuickRep1, while the Dupla Sena layout is itself the report, so its own address is returned.
    // The pointer is good as long as this Layouts lives.
    Report *report(int which)
    {
        return which == 0 ? static_cast<Report *>(quina.QuickRep1)
                          : which == 1 ? static_cast<Report *>(megaSena.QuickRep1) : &duplaSena;
    }
};

// A stand-in for a results viewer: its range query over the game's table.
class StandInViewer : public QObject {
public:
    // Runs the query first and then announces it, so a report finds rows ready. Both ends of the
    // range count: 1 to 3 gives three contests. A failed query leaves a warning in the log and is
    // announced all the same.
    StandInViewer(const Layout &l, const QSqlDatabase &db, int first, int last) : query(db)
    {
        // Names can't be bound as values, so they go in as text and the range goes in through the
        // two marks. For Quina the query selects RESULTADO, DATA and BOLA1 to BOLA5 from QUINA_L,
        // filtered and sorted by RESULTADO.
        query.prepare(QStringLiteral("SELECT %1, DATA, %2 FROM %3 WHERE %1 BETWEEN ? AND ? ORDER BY %1")
                          .arg(l.contest, l.numbers.join(','), l.table));
        query.addBindValue(first);
        query.addBindValue(last);
        if (!query.exec())
            qWarning("%s", qPrintable(query.lastError().text()));
        // Hands over the address of the member query, which therefore has to live as long as this
        // object.
        ResultViewers::announce(l.viewer, this, &query);
    }
    QSqlQuery query;
};

// Fills one table with contests 1 to count, three days apart from 1 January 2024, so contest 1
// falls on 04/01/2024 and contest 3 on 10/01/2024.
void seed(const TestProgramFolder &folder, const Layout &l, int count)
{
    QList<QVariantMap> rows;
    for (int c = 1; c <= count; ++c) {
        QVariantMap r{{l.contest, c}, {"DATA", QDateTime(QDate(2024, 1, 1).addDays(c * 3), QTime(0, 0))}};
        for (int i = 0; i < l.numbers.size(); ++i)
            r.insert(l.numbers.at(i), (c + i * 7) % 50 + 1);   // contest 1: 2, 9, 16, ...
        r[l.numbers.first()] = 5;                               // a one-digit number in every line
        rows << r;
    }
    folder.insertRows(l.table, rows);
}

QStringList column(const ReportDocument &doc, const QString &name)
{
    QStringList out;
    for (const ReportPage &p : doc.pages)
        for (const PageItem &i : p.itemsNamed(name))
            out << i.text;
    return out;
}

void addLayoutRows()
{
    QTest::addColumn<int>("which");
    QTest::newRow("Quina") << 0;
    QTest::newRow("Mega-Sena") << 1;
    QTest::newRow("Dupla Sena second draw") << 2;
}

} // namespace

class ResultListsTest : public QObject {
    Q_OBJECT
    std::optional<TestProgramFolder> m_folder;
    QSqlDatabase m_db;

private Q_SLOTS:
    void initTestCase()
    {
        m_folder.emplace();
        for (int which = 0; which < 3; ++which)
            seed(*m_folder, layoutCase(which), 60);
        m_db = m_folder->connect("result-lists");
        QVERIFY(m_db.isOpen());
    }
    void cleanupTestCase()
    {
        // The handle goes first, because removeDatabase expects that nothing still uses the
        // connection; the folder with the database file goes last.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase("result-lists");
        m_folder.reset();
    }
    // A fresh presenter and fresh dialogs for each test, so the counts of previews and messages
    // start at zero. The casts in the tests rely on these two being the installed ones.
    void init()
    {
        ReportPreview::RecordingPresenter::installNew();
        ScriptedDialogs::installNew();
    }

    void threeContestsThreeLines_data() { addLayoutRows(); }
    void threeContestsThreeLines()
    {
        QFETCH(int, which);
        const Layout l = layoutCase(which);
        Layouts layouts;
        StandInViewer viewer(l, m_db, 1, 3);
        auto &shown = static_cast<ReportPreview::RecordingPresenter &>(ReportPreview::presenter());
        QVERIFY(layouts.report(which)->preview());
        QCOMPARE(shown.shown.size(), 1);
        const ReportDocument doc = shown.shown.first().document;
        QCOMPARE(doc.pages.size(), 1);
        const ReportPage &page = doc.pages.first();

        QVERIFY(QRegularExpression("^Hora\\d\\d:\\d\\d$").match(page.textOf("PrintTime")).hasMatch());
        QVERIFY(QRegularExpression("^Data\\d\\d/\\d\\d/\\d{4}$").match(page.textOf("PrintDate")).hasMatch());
        QCOMPARE(page.textOf("Title"), l.title);
        QStringList headings{"Concurso", "Data"};
        for (int i = 1; i <= l.numbers.size(); ++i)
            headings << QStringLiteral("B-%1").arg(i);
        // The headings must follow straight after the first three texts of the page: contest,
        // date, then B-1 up to B-5 or B-6.
        QCOMPARE(page.texts().mid(3, headings.size()), headings);
        QVERIFY(page.itemsNamed("NumberHeading6").size() == (l.numbers.size() == 6 ? 1 : 0));

        QCOMPARE(page.bandCount("DetailBand1"), 3);
        QCOMPARE(column(doc, "Contest"), (QStringList{"1", "2", "3"}));
        QCOMPARE(column(doc, "DrawDate"), (QStringList{"04/01/2024", "07/01/2024", "10/01/2024"}));
        QCOMPARE(column(doc, "Number1"), (QStringList{"5", "5", "5"}));
        // Number1 is the fixed 5 that seed puts in; Number2 follows its formula, (1 + 7) % 50 + 1
        // = 9 for contest 1.
        QCOMPARE(column(doc, "Number2"), (QStringList{"9", "10", "11"}));
        QCOMPARE(column(doc, QStringLiteral("Number%1").arg(l.numbers.size())).size(), 3);
        QCOMPARE(page.textOf("TotalHeading"), QStringLiteral("Total de Concursos"));
        QCOMPARE(page.textOf("TotalCount"), QStringLiteral("3"));
        QCOMPARE(page.textOf("PageNumber"), QStringLiteral("Página1"));

        // Where the numbers stand: 24 pixels apart from x = 152 of the band.
        const double margin = 10 * 96 / 25.4;
        QVERIFY(!page.itemsNamed("Number2").isEmpty());
        // The second number stands at 152 + 24 = 176 pixels inside the margin, and the margin is
        // 10 mm at 96 dots an inch, about 37.8 pixels.
        QCOMPARE(page.itemsNamed("Number2").first().rect.left(), margin + 176);
        QVERIFY(!page.itemsNamed("Contest").isEmpty());
        QCOMPARE(page.itemsNamed("Contest").first().rect.top(), margin + 40 + 63);
        for (const PageItem &i : page.items)
            if (i.kind == PageItem::Kind::Text)
                QCOMPARE(i.style->font.pointSizeF(), 10.0);
    }

    void emptyRangeStillPrintsTheFrame_data() { addLayoutRows(); }
    void emptyRangeStillPrintsTheFrame()
    {
        QFETCH(int, which);
        Layouts layouts;
        // No contest from 1000 to 2000 was seeded, so the query succeeds with no rows. That still
        // counts as a preview: one page with its headings and footer, no detail line and a total
        // of 0.
        StandInViewer viewer(layoutCase(which), m_db, 1000, 2000);
        QVERIFY(layouts.report(which)->preview());
        auto &shown = static_cast<ReportPreview::RecordingPresenter &>(ReportPreview::presenter()).shown;
        QVERIFY(!shown.isEmpty());
        const ReportDocument doc = shown.first().document;
        QCOMPARE(doc.pages.size(), 1);
        const ReportPage &page = doc.pages.first();
        QCOMPARE(page.bandCount(BandType::PageHeader), 1);
        QCOMPARE(page.bandCount(BandType::ColumnHeader), 1);
        QCOMPARE(page.bandCount(BandType::Detail), 0);
        QCOMPARE(page.bandCount(BandType::Summary), 1);
        QCOMPARE(page.bandCount(BandType::PageFooter), 1);
        QCOMPARE(page.textOf("TotalCount"), QStringLiteral("0"));
        QCOMPARE(page.textOf("PageNumber"), QStringLiteral("Página1"));
    }

    void sixtyContestsOnTwoPagesNumberedInEveryPreview_data() { addLayoutRows(); }
    void sixtyContestsOnTwoPagesNumberedInEveryPreview()
    {
        QFETCH(int, which);
        Layouts layouts;
        StandInViewer viewer(layoutCase(which), m_db, 1, 60);
        QVERIFY(layouts.report(which)->preview());
        // A second preview of the same layout object must count its pages from 1 again and not
        // carry on at 3.
        QVERIFY(layouts.report(which)->preview());
        const auto &shown = static_cast<ReportPreview::RecordingPresenter &>(ReportPreview::presenter()).shown;
        QCOMPARE(shown.size(), 2);
        for (const auto &s : shown) {
            const ReportDocument &doc = s.document;
            QCOMPARE(doc.pages.size(), 2);
            // 37 lines fill the first page and the other 60 - 37 = 23 go to the second, where the
            // column headings are repeated and the total follows the last contest.
            QCOMPARE(doc.pages[0].bandCount("DetailBand1"), 37);
            QCOMPARE(doc.pages[1].bandCount("DetailBand1"), 23);
            QCOMPARE(doc.pages[0].textOf("PageNumber"), QStringLiteral("Página1"));
            QCOMPARE(doc.pages[1].textOf("PageNumber"), QStringLiteral("Página2"));
            QCOMPARE(doc.pages[1].bandCount("ColumnHeaderBand1"), 1);
            QCOMPARE(doc.pages[1].textOf("TotalCount"), QStringLiteral("60"));
            QVERIFY(!column(doc, "Contest").isEmpty());
            QCOMPARE(column(doc, "Contest").last(), QStringLiteral("60"));
        }
    }

    void readsTheViewerThatIsOpenWhenThePreviewStarts_data() { addLayoutRows(); }
    void readsTheViewerThatIsOpenWhenThePreviewStarts()
    {
        QFETCH(int, which);
        const Layout l = layoutCase(which);
        Layouts layouts;
        auto &dialogs = static_cast<ScriptedDialogs &>(Dialogs::service());
        auto &shown = static_cast<ReportPreview::RecordingPresenter &>(ReportPreview::presenter()).shown;

        // No viewer yet: a message, no preview.
        QVERIFY(!layouts.report(which)->preview());
        QVERIFY(shown.isEmpty());
        QCOMPARE(dialogs.shown().size(), 1);
        QVERIFY(dialogs.shown().first().text.contains("abra a janela de resultados"));

        auto viewer = std::make_unique<StandInViewer>(l, m_db, 1, 3);
        QVERIFY(layouts.report(which)->preview());
        viewer.reset();   // the player closes the viewer
        // With the viewer destroyed the layout is back to the message, the second one, and must
        // not touch the query that went with it.
        QVERIFY(!layouts.report(which)->preview());
        QCOMPARE(dialogs.shown().size(), 2);

        // Opened again on another range: the new instance is read.
        viewer = std::make_unique<StandInViewer>(l, m_db, 10, 14);
        viewer->query.next();   // the viewer's grid has moved on
        QVERIFY(layouts.report(which)->preview());
        QCOMPARE(shown.size(), 2);
        // The viewer already stands on contest 10, yet the list begins there too and not at 11.
        QCOMPARE(column(shown.last().document, "Contest"), (QStringList{"10", "11", "12", "13", "14"}));
        QCOMPARE(viewer->query.value(0).toInt(), 10);   // and it stays where it was
    }

    void layoutsAreHiddenAndKnownByTheirReferences()
    {
        // The three global pointers are null before the layouts exist, point to them inside the
        // block and must be null again after it, so no layout leaves a dangling reference.
        QVERIFY(!frmPrint6Pedras && !frmPrint6Pedras_msena && !frmprint6pedras2sorteio_dplsena);
        {
            Layouts layouts;
            QCOMPARE(frmPrint6Pedras, &layouts.quina);
            QCOMPARE(frmPrint6Pedras_msena, &layouts.megaSena);
            QCOMPARE(frmprint6pedras2sorteio_dplsena, &layouts.duplaSena);
            QCOMPARE(layouts.quina.windowTitle(), QStringLiteral("IMPRESSÃO RESULTADOS GERAIS 6 PEDRAS"));
            QCOMPARE(layouts.megaSena.windowTitle(), QStringLiteral("IMPRESSÃO RESULTADOS GERAIS 6 PEDRAS"));
            QVERIFY(!layouts.quina.isVisible() && !layouts.megaSena.isVisible());
            QVERIFY(!qobject_cast<QWidget *>(&layouts.duplaSena));
            QCOMPARE(layouts.quina.QuickRep1->objectName(), QStringLiteral("QuickRep1"));
        }
        QVERIFY(!frmPrint6Pedras && !frmPrint6Pedras_msena && !frmprint6pedras2sorteio_dplsena);

        // The start-up creates them in their places of the creation order.
        const QStringList registered = Startup::registered();
        const qsizetype quina = registered.indexOf("TfrmPrint6Pedras");
        const qsizetype megaSena = registered.indexOf("TfrmPrint6Pedras_msena");
        const qsizetype duplaSena = registered.indexOf("Tfrmprint6pedras2sorteio_dplsena");
        // indexOf gives -1 for a name that isn't registered, so these comparisons also prove that
        // all three are there.
        QVERIFY(quina >= 0 && quina < megaSena && megaSena < duplaSena);
    }
};

QTEST_MAIN(ResultListsTest)
#include "tst_result_lists.moc"
