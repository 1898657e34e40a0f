// The banded report engine on its page model: where bands and elements land, how
// rows flow over pages, the handlers, the texts of system data, and painting to
// pictures, PDF and the print preview window.
#include "Report.h"
#include "ReportPreview.h"
#include <QAction>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QApplication>
#include <QTest>

namespace {

constexpr double Margin = 10 * 96 / 25.4;          // 10 mm in layout pixels
constexpr double PageHeight = 297 * 96 / 25.4;     // A4

// A list report shaped like the result lists: header 40, column header 63,
// detail 24, summary 24, footer 32.
struct ListReport {
    Report rep;
    ReportRows rows{QStringList{"N", "NAME"}};
    ListReport()
    {
        auto *head = rep.addBand(BandType::PageHeader, "Head", 40);
        head->addLabel("HeadText", 10, 8, "Cabeçalho");
        auto *cols = rep.addBand(BandType::ColumnHeader, "Cols", 63);
        cols->addLabel("ColText", 8, 40, "Coluna");
        auto *detail = rep.addBand(BandType::Detail, "Detail", 24);
        detail->addDataField("FieldN", 8, 0, 57, 17, "N");
        auto *sum = rep.addBand(BandType::Summary, "Sum", 24);
        sum->addSystemData("Count", 200, 8, ReportSystemData::Value::DetailCount);
        auto *foot = rep.addBand(BandType::PageFooter, "Foot", 32);
        foot->addSystemData("PageNo", 72, 8, ReportSystemData::Value::PageNumber, "Página");
        // The report reads this member through its address. That is why fill() can add rows after
        // construction, and why a ListReport has to stay where it was built.
        rep.setDataSet(&rows);
    }
    // Numbers start at 1 on each call, so a test fills a report once; a second call would repeat
    // them.
    void fill(int n)
    {
        for (int i = 1; i <= n; ++i)
            rows.append({i, QStringLiteral("linha %1").arg(i)});
    }
};

// Rows of different heights (a wrapped text that stretches its band), with page
// numbers, running counts, a summary and a footer.
std::shared_ptr<Report> wrappingList(int n)
{
    // Shared, because prepareOnDemand is handed the report itself and lays out its pages later.
    auto rep = std::make_shared<Report>();
    rep->addBand(BandType::PageHeader, "Head", 40)->addSystemData("HeadNo", 10, 8, ReportSystemData::Value::PageNumber, "Pág. ");
    auto *detail = rep->addBand(BandType::Detail, "Detail", 20);
    detail->addDataField("FieldN", 8, 0, 57, 17, "N");
    auto *text = detail->addDataField("FieldText", 80, 0, 120, 17, "TEXT");
    // Wrapping breaks the text at the field's 120 pixels, and stretching lets the field and its
    // band grow to hold the lines. The uneven heights this gives are what the paging tests need.
    text->setWordWrap(true);
    text->setAutoStretch(true);
    // A running count on each line shows whether a page laid out by itself starts from the right
    // number.
    detail->addSystemData("Seen", 300, 0, ReportSystemData::Value::DetailCount);
    rep->addBand(BandType::Summary, "Sum", 24)->addSystemData("Count", 200, 8, ReportSystemData::Value::DetailCount);
    rep->addBand(BandType::PageFooter, "Foot", 32)->addSystemData("PageNo", 72, 8, ReportSystemData::Value::PageNumber, "Página");
    // Given over to the report, which outlives this function; a local passed by address, as
    // ListReport does with its member, would not.
    auto rows = std::make_unique<ReportRows>(QStringList{"N", "TEXT"});
    // The text has 1 + (i % 7) * 3 words: 4 for row 1, 19 for row 6, 1 for row 7, then round
    // again.
    for (int i = 1; i <= n; ++i)
        rows->append({i, QStringLiteral("palavra ").repeated(1 + i % 7 * 3)});
    rep->setDataSet(std::move(rows));
    return rep;
}

// A page without detail lines counts as 0, so the list's length is also the number of pages.
QList<int> detailsPerPage(const ReportDocument &doc)
{
    QList<int> out;
    for (const ReportPage &p : doc.pages)
        out << p.bandCount(BandType::Detail);
    return out;
}

// Gives the page number counted from 1, or 0 when no page carries the summary. The band was added
// as "Sum"; names match in any case.
int pageOfSummary(const ReportDocument &doc)
{
    for (const ReportPage &p : doc.pages)
        if (p.bandCount("sum"))
            return p.number;
    return 0;
}

// The threshold leaves room for smoothed edges, so a pixel need not be pure black to count as ink.
bool isDark(QRgb c)
{
    return qGray(c) < 80;
}

} // namespace

class ReportEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsFlowOverPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("details");
        QTest::addColumn<int>("summaryPage");
        // 37 details of 24 fit between the headers (103) and the footer (32).
        QTest::newRow("empty") << 0 << QList<int>{0} << 1;
        QTest::newRow("three") << 3 << QList<int>{3} << 1;
        // 36 lines take 864 of the 911.9 pixels between headers and footer, and the summary's 24
        // still go below them.
        QTest::newRow("summary still fits") << 36 << QList<int>{36} << 1;
        // 37 lines take 888 and leave 23.9, a hair short of the summary's 24, so it goes alone to
        // a second page. A small change to any band height moves this edge.
        QTest::newRow("summary moves on") << 37 << QList<int>{37, 0} << 2;
        QTest::newRow("sixty") << 60 << QList<int>{37, 23} << 2;
        QTest::newRow("two full pages") << 74 << QList<int>{37, 37, 0} << 3;
    }
    void rowsFlowOverPages()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, details);
        QFETCH(int, summaryPage);
        ListReport r;
        r.fill(rows);
        const ReportDocument doc = r.rep.prepare();
        QCOMPARE(detailsPerPage(doc), details);
        QCOMPARE(pageOfSummary(doc), summaryPage);
        // Headers and footer belong on each page, even on one that carries nothing but the
        // summary.
        for (const ReportPage &p : doc.pages) {
            QCOMPARE(p.bandCount("Head"), 1);
            QCOMPARE(p.bandCount("Cols"), 1);
            QCOMPARE(p.bandCount("Foot"), 1);
            QCOMPARE(p.textOf("PageNo"), QStringLiteral("Página%1").arg(p.number));
        }
        QVERIFY(!doc.pages.isEmpty());
        QCOMPARE(doc.pages.last().textOf("Count"), QString::number(rows));
        // Rows print in order, each once.
        QStringList printed;
        for (const ReportPage &p : doc.pages)
            for (const PageItem &i : p.itemsNamed("FieldN"))
                printed << i.text;
        QCOMPARE(printed.size(), rows);
        // The empty case leaves nothing in the list, and last() may not be called on an empty
        // list.
        if (rows)
            QCOMPARE(printed.last(), QString::number(rows));
    }

    void placesBandsAndElementsInLayoutPixels()
    {
        ListReport r;
        r.fill(2);
        // A copy, not a reference: the document returned by prepare() is a temporary and is gone
        // after this line.
        const ReportPage page = r.rep.prepare().pages.first();
        // 210 mm less two margins is 718.1 pixels, kept as a whole number.
        QCOMPARE(r.rep.bandWidth(), 718);
        QVERIFY(!page.bands.isEmpty());
        QCOMPARE(page.bands.at(0).rect.topLeft(), QPointF(Margin, Margin));
        const QList<PageItem> fields = page.itemsNamed("FieldN");
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields.at(0).rect, QRectF(Margin + 8, Margin + 103, 57, 17));
        QCOMPARE(fields.at(1).rect.top(), Margin + 103 + 24);
        // The footer sits on the bottom margin; the summary right after the last line.
        QVERIFY(!page.itemsNamed("PageNo").isEmpty());
        // Counted up from the paper's lower edge: the margin, the footer's 32, then 8 down again
        // to the text inside it.
        QCOMPARE(page.itemsNamed("PageNo").first().rect.top(), PageHeight - Margin - 32 + 8);
        QVERIFY(!page.itemsNamed("Count").isEmpty());
        // Two lines of 24 make the 48; the 8 is the count's own place in the summary band.
        QCOMPARE(page.itemsNamed("Count").first().rect.top(), Margin + 103 + 48 + 8);
        // Labels sized to their text.
        QVERIFY(!page.itemsNamed("HeadText").isEmpty());
        const PageItem head = page.itemsNamed("HeadText").first();
        // The size follows the font found on the machine, so only a range can be asked for.
        QVERIFY(head.rect.width() > 30 && head.rect.width() < 120);
        QVERIFY(head.rect.height() >= 13 && head.rect.height() <= 20);
    }

    void headerFooterAndEmptyOptions()
    {
        ListReport r;
        r.fill(60);
        r.rep.setOptions({.firstPageHeader = false, .lastPageFooter = false, .printIfEmpty = true});
        ReportDocument doc = r.rep.prepare();
        QCOMPARE(doc.pages.size(), 2);
        QCOMPARE(doc.pages[0].bandCount("Head"), 0);
        QCOMPARE(doc.pages[1].bandCount("Head"), 1);
        QCOMPARE(doc.pages[0].bandCount("Foot"), 1);
        QCOMPARE(doc.pages[1].bandCount("Foot"), 0);
        // Without the first-page header the first page holds 40 pixels more: two more lines.
        QCOMPARE(detailsPerPage(doc), (QList<int>{39, 21}));

        ListReport empty;
        empty.rep.setOptions({.firstPageHeader = true, .lastPageFooter = true, .printIfEmpty = false});
        // With printIfEmpty off, no rows means no page at all, not a page of bare headers.
        QCOMPARE(empty.rep.prepare().pages.size(), 0);

        // Without a data set the detail prints once.
        ListReport none;
        // The cast picks the overload: setDataSet also takes a unique_ptr, and a bare nullptr
        // would suit both.
        none.rep.setDataSet(static_cast<const ReportDataSource *>(nullptr));
        doc = none.rep.prepare();
        // No data set differs from an empty one: an empty set prints no detail line, while none at
        // all prints one, with its data fields blank.
        QCOMPARE(detailsPerPage(doc), QList<int>{1});
        QCOMPARE(doc.pages[0].textOf("FieldN"), QString());
    }

    void titleBandOnlyOnFirstPageAndForcedPages()
    {
        ListReport r;
        r.fill(3);
        // Added after all the other bands, yet printed second: a band's type decides its place,
        // not the order of the calls.
        r.rep.addBand(BandType::Title, "Title", 50)->addLabel("TitleText", 0, 0, "Título");
        r.rep.band("detail")->setForceNewPage(true);
        const ReportDocument doc = r.rep.prepare();
        // The first line stays on the first page. Were the break forced there as well, the list
        // would start with a page of 0.
        QCOMPARE(detailsPerPage(doc), (QList<int>{1, 1, 1}));
        QVERIFY(doc.pages.size() > 0);
        QCOMPARE(doc.pages[0].bandCount("Title"), 1);
        QVERIFY(doc.pages.size() > 1);
        QCOMPARE(doc.pages[1].bandCount("Title"), 0);
        // Title after the page header, before the column header.
        QCOMPARE(doc.pages[0].bands.at(1).name, QStringLiteral("Title"));
        QCOMPARE(doc.pages[0].bands.at(1).rect.top(), Margin + 40);
        QVERIFY(!doc.pages[0].itemsNamed("FieldN").isEmpty());
        QCOMPARE(doc.pages[0].itemsNamed("FieldN").first().rect.top(), Margin + 40 + 50 + 63);
    }

    void handlersDecideWhatPrints()
    {
        ListReport r;
        r.fill(6);
        int starts = 0;
        // Leaving the bool alone lets the run go on. The count must end at 1, since the handler is
        // called once a run and not once a page.
        r.rep.setBeforePrint([&](Report &, bool &) { ++starts; });
        // Only even rows print; the count follows what printed.
        QList<int> seenRows;
        r.rep.band("Detail")->setBeforePrint([&](ReportBand &b, bool &print) {
            // The context's row counts from 0, so rows 0, 2 and 4 print, which carry the numbers
            // 1, 3 and 5.
            const PrintContext &ctx = b.report()->printContext();
            seenRows << ctx.row;
            print = ctx.row % 2 == 0;
        });
        // The handler receives the field's finished text and may change it in place.
        r.rep.element("FIELDN")->setPrintHandler([](ReportElement &, QString &text) { text = "#" + text; });
        auto *hidden = r.rep.band("Cols")->addLabel("Hidden", 300, 0, "não sai");
        hidden->setEnabled(false);

        const ReportDocument doc = r.rep.prepare();
        QCOMPARE(starts, 1);
        // The band is asked once for each row, the refused ones included.
        QCOMPARE(seenRows, (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(r.rep.printContext().row, -1);   // outside a run
        QCOMPARE(detailsPerPage(doc), QList<int>{3});
        QVERIFY(doc.pages.size() > 0);
        QCOMPARE(doc.pages[0].textOf("Count"), QStringLiteral("3"));
        QStringList printed;
        for (const PageItem &i : doc.pages[0].itemsNamed("FieldN"))
            printed << i.text;
        QCOMPARE(printed, (QStringList{"#1", "#3", "#5"}));
        // A disabled element leaves no item on the page, not even one with empty text.
        QVERIFY(doc.pages[0].itemsNamed("Hidden").isEmpty());

        // A start handler that refuses cancels the run: nothing is shown.
        auto &shown = ReportPreview::RecordingPresenter::installNew();
        r.rep.setBeforePrint([](Report &, bool &print) { print = false; });
        QVERIFY(r.rep.prepare().cancelled);
        // The refusal reaches the caller as false, and the presenter is never called.
        QVERIFY(!r.rep.preview());
        QVERIFY(shown.shown.isEmpty());
        // The presenter is shared by the whole process; left in place, it would catch the previews
        // of later tests.
        ReportPreview::install(nullptr);
    }

    void unknownFieldIsAnError()
    {
        ListReport r;
        r.fill(1);
        r.rep.element<ReportDataField>("FieldN")->setDataField("NOPE");
        // Setting the name raises nothing; it is looked up when the run is laid out.
        QVERIFY_THROWS_EXCEPTION(ReportError, r.rep.prepare());
        // Field names match in any case, as the database returns capitals.
        r.rep.element<ReportDataField>("FieldN")->setDataField("name");
        // The same report runs again after the error, so a failed run does not spoil the next one.
        QCOMPARE(r.rep.prepare().pages[0].textOf("FieldN"), QStringLiteral("linha 1"));
    }

    void wrappedTextStretchesOnlyWhenAsked()
    {
        // 360 characters, far more than one line of the 300 pixel field can hold.
        const QString longText = QString("01 02 03 04 05 06 07 08 09 10 ").repeated(12);
        for (bool stretch : {false, true}) {
            ListReport r;
            r.rows.append({1, longText});
            r.rows.append({2, "curta"});
            auto *f = r.rep.band("Detail")->addDataField("Wide", 81, 0, 300, 15, "NAME");
            f->setWordWrap(true);
            f->setAutoStretch(stretch);
            const ReportPage page = r.rep.prepare().pages.first();
            const QList<PageItem> items = page.itemsNamed("Wide");
            const double second = items.at(1).rect.top() - items.at(0).rect.top();
            if (stretch) {
                // More than three times the 15 pixels it was given.
                QVERIFY(items.at(0).rect.height() > 45);
                // The field starts at the top of its band, so the next line begins exactly where
                // the stretched text ends.
                QCOMPARE(second, items.at(0).rect.height());
                // Band 2 is the first detail line, after the page header and the column header.
                QCOMPARE(page.bands.at(2).rect.height(), items.at(0).rect.height());
            } else {
                QCOMPARE(items.at(0).rect.height(), 15.0);
                // Without stretching the band keeps its 24 pixels, and clipping keeps the overflow
                // from the line below.
                QCOMPARE(second, 24.0);
                QVERIFY(items.at(0).style->clip);
                QVERIFY(items.at(0).style->wordWrap);
            }
        }
    }

    void pageNumbersRestartOnEveryRun()
    {
        ListReport r;
        r.fill(60);
        for (int run = 0; run < 2; ++run) {
            const ReportDocument doc = r.rep.prepare();
            QCOMPARE(doc.pages.size(), 2);
            QCOMPARE(doc.pages[0].textOf("PageNo"), QStringLiteral("Página1"));
            QCOMPARE(doc.pages[1].textOf("PageNo"), QStringLiteral("Página2"));
            // A counter carried over from the first run would show 120 here on the second.
            QCOMPARE(doc.pages[1].textOf("Count"), QStringLiteral("60"));
        }
    }

    void systemDataAndExpressions()
    {
        // With neither a data set nor a detail band, the page header alone still makes one page.
        Report rep;
        rep.setReportTitle("Relatório");
        auto *b = rep.addBand(BandType::PageHeader, "H", 80);
        b->addSystemData("D", 0, 0, ReportSystemData::Value::Date, "Emissão:");
        b->addSystemData("T", 0, 20, ReportSystemData::Value::Time, "Hora");
        b->addSystemData("R", 0, 40, ReportSystemData::Value::ReportTitle);
        b->addExpression("E", 0, 60, [](const PrintContext &c) { return "Folha:" + QString::number(c.pageNumber); });
        // Read before the run, so that the check below takes either day when midnight falls in
        // between.
        const QDate before = QDate::currentDate();
        const ReportPage page = rep.prepare().pages.first();
        const QString date = page.textOf("D");
        QVERIFY2(QRegularExpression("^Emissão:\\d\\d/\\d\\d/\\d{4}$").match(date).hasMatch(), qPrintable(date));
        QVERIFY(date.endsWith(before.toString("dd/MM/yyyy")) || date.endsWith(QDate::currentDate().toString("dd/MM/yyyy")));
        QVERIFY(QRegularExpression("^Hora\\d\\d:\\d\\d$").match(page.textOf("T")).hasMatch());
        QCOMPARE(page.textOf("R"), QStringLiteral("Relatório"));
        QCOMPARE(page.textOf("E"), QStringLiteral("Folha:1"));
    }

    void valuesReadAsTheProgramShowsThem_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integer") << QVariant(5) << "5";
        QTest::newRow("large") << QVariant(qint64(1234567)) << "1234567";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 7)) << "07/03/2024";
        // A time of exactly 00:00 is left out, so a timestamp holding only a day reads as a date.
        QTest::newRow("midnight") << QVariant(QDateTime(QDate(2024, 3, 7), QTime(0, 0))) << "07/03/2024";
        QTest::newRow("timestamp") << QVariant(QDateTime(QDate(2024, 3, 7), QTime(20, 5, 9))) << "07/03/2024 20:05:09";
        // Decimal comma and no thousands separator.
        QTest::newRow("decimal") << QVariant(1234.5) << "1234,5";
        // Spaces at the ends are kept, not trimmed.
        QTest::newRow("text") << QVariant(" 01 02 ") << " 01 02 ";
        QTest::newRow("null") << QVariant() << "";
    }
    void valuesReadAsTheProgramShowsThem()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(reportValueText(value), text);
    }

    void rowsCopiedFromAModel()
    {
        QStandardItemModel model(2, 2);
        // The header labels become the field names, which are then found in any case.
        model.setHorizontalHeaderLabels({"Combinacao", "Sequencia"});
        model.setData(model.index(0, 0), 1);
        model.setData(model.index(0, 1), "01 02 03");
        model.setData(model.index(1, 0), 2);
        model.setData(model.index(1, 1), "01 02 04");
        const auto rows = ReportRows::fromModel(model);
        QCOMPARE(rows->rowCount(), 2);
        QCOMPARE(rows->fieldIndex("SEQUENCIA"), 1);
        QCOMPARE(rows->value(1, 0).toInt(), 2);
        QCOMPARE(rows->displayText(1, 1), QStringLiteral("01 02 04"));
    }

    void stylesChangedLaterDoNotReachPagesAlreadyLaid()
    {
        ListReport r;
        r.fill(1);
        auto *mark = r.rep.band("Detail")->addShape("Mark", 100, 2, 10, 10);
        mark->setBrush(Qt::black);
        const ReportDocument first = r.rep.prepare();
        mark->setBrush(Qt::white);
        QVERIFY(first.pages.size() > 0);
        QVERIFY(!first.pages[0].itemsNamed("Mark").isEmpty());
        // Each item carries the style as it was when its page was laid out, so the black stays in
        // the first document and the white appears only in the next run.
        QCOMPARE(first.pages[0].itemsNamed("Mark").first().style->brush, QColor(Qt::black));
        QCOMPARE(r.rep.prepare().pages[0].itemsNamed("Mark").first().style->brush, QColor(Qt::white));
    }

    void paintsInDeviceUnits()
    {
        Report rep;
        // A detail band without a data set prints once, which gives the painting one known band to
        // look at.
        auto *b = rep.addBand(BandType::Detail, "D", 200);
        auto *box = b->addShape("Box", 100, 50, 40, 20);
        box->setBrush(Qt::black);
        box->setPenWidth(0);
        b->addLabel("Text", 300, 50, "Texto de teste");
        b->setFrame({ReportFrame::All, 2, Qt::black});
        const ReportDocument doc = rep.prepare();
        for (double dpi : {96.0, 192.0}) {
            const QImage img = ReportRender::pageImage(doc, 0, dpi);
            const double s = dpi / 96;
            // The width is rounded up to whole pixels: 793.7 gives 794 at 96 dpi, and 1587.4 gives
            // 1588 at 192.
            QCOMPARE(img.width(), qCeil(210 * dpi / 25.4));
            // Takes layout pixels and scales them to the picture, so the same points serve both
            // resolutions.
            auto at = [&](double x, double y) { return img.pixel(qRound(x * s), qRound(y * s)); };
            // The box covers 100 to 140 across and 50 to 70 down; this is its middle, and the next
            // point lies 10 to the right of it.
            QVERIFY(isDark(at(Margin + 120, Margin + 60)));        // inside the box
            QVERIFY(!isDark(at(Margin + 150, Margin + 60)));       // beside it
            QVERIFY(isDark(at(Margin + 0.5, Margin + 100)));       // the band's left frame
            QVERIFY(!isDark(at(Margin + 5, Margin + 100)));
            // Letter shapes depend on the font, so dark pixels are counted over the label's area
            // and just a few are asked for.
            int ink = 0;
            for (int x = qRound((Margin + 300) * s); x < qRound((Margin + 380) * s); ++x)
                for (int y = qRound((Margin + 50) * s); y < qRound((Margin + 65) * s); ++y)
                    ink += isDark(img.pixel(x, y));
            QVERIFY(ink > 10);
        }
    }

    void writesPdf()
    {
        ListReport r;
        r.fill(60);
        QTemporaryDir dir;
        const QString file = dir.filePath("lista.pdf");
        QVERIFY(r.rep.exportPdf(file));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QVERIFY(pdf.startsWith("%PDF"));
        // The character after the word keeps "/Type /Pages", the node of the page tree, out of the
        // count. 60 rows make two pages.
        QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);

        // A range of pages that reaches past the last prints the pages there are.
        {
            // The block closes the file before it is read back, and the writer, declared after the
            // file, is destroyed before it.
            QFile out(dir.filePath("intervalo.pdf"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QPdfWriter writer(&out);
            // Pages are given from 1, so of the two there are only the second is painted.
            ReportRender::paint(writer, r.rep.prepare(), 2, 99);
        }
        QFile range(dir.filePath("intervalo.pdf"));
        QVERIFY(range.open(QIODevice::ReadOnly));
        const QByteArray one = range.readAll();
        QCOMPARE(one.count("/Type /Page\n") + one.count("/Type /Page\r") + one.count("/Type /Page "), 1);

        ListReport empty;
        empty.rep.setOptions({.firstPageHeader = true, .lastPageFooter = true, .printIfEmpty = false});
        // A run without pages raises an error and leaves no file behind.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, empty.rep.exportPdf(dir.filePath("vazio.pdf")));
        QVERIFY(!QFile::exists(dir.filePath("vazio.pdf")));
    }

    // The text a player saves of a report: its lines band by band, Latin-1, CR LF.
    void writesTextAsLatin1Lines()
    {
        ListReport r;
        r.fill(2);
        QTemporaryDir dir;
        const QString file = dir.filePath("lista.txt");
        ReportRender::writeText(r.rep.prepare(), file);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The first 2 is the second row, the next the summary's count. The literal is split after
        // \xE7 because a hex escape takes every hex digit that follows and would swallow the a of
        // "alho".
        QCOMPARE(f.readAll(), QByteArray("Cabe\xE7" "alho\r\nColuna\r\n1\r\n2\r\n2\r\nP\xE1gina1\r\n"));
    }

    // A run laid out page by page gives every page the whole run gives, wherever rows
    // of different heights break the pages, and holds no page itself.
    void pagesOnDemandAreTheWholeRunsPages()
    {
        const ReportDocument whole = wrappingList(900)->prepare();
        const ReportDocument paged = Report::prepareOnDemand(wrappingList(900));
        // Pages of such a document come from pageCount() and page(n); the list stays empty.
        QVERIFY(paged.pages.isEmpty());
        // Makes sure the rows really cross many page breaks, or the comparison would prove little.
        QVERIFY(whole.pages.size() > 20);
        QCOMPARE(paged.pageCount(), int(whole.pages.size()));
        // From the last page back, each laid out on its own.
        for (int n = paged.pageCount() - 1; n >= 0; --n) {
            const ReportPage p = paged.page(n);
            const ReportPage &w = whole.pages[n];
            QCOMPARE(p.number, w.number);
            QCOMPARE(p.texts(), w.texts());
            QCOMPARE(p.bands.size(), w.bands.size());
            for (qsizetype b = 0; b < p.bands.size(); ++b)
                QCOMPARE(p.bands[b].rect, w.bands[b].rect);
        }
        // Exactly one layout for each page asked for, so counting the pages did not add to the
        // total. The text comparison comes after this because it goes through the pages again.
        QCOMPARE(paged.source->pagesLaidOut(), qint64(paged.pageCount()));
        QCOMPARE(ReportRender::textLines(paged), ReportRender::textLines(whole));
    }

    // The preview window opens a run of hundreds of pages laying out only the page it shows.
    void previewLaysOutOnlyThePageShown()
    {
        const ReportDocument doc = Report::prepareOnDemand(wrappingList(6000));
        QVERIFY(doc.pageCount() > 200);
        ReportPreview::PreviewWindow window(doc, "Lista", QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pageCount(), doc.pageCount());
        // Read once the window is on screen, so the jump below can be measured on its own.
        const qint64 opened = doc.source->pagesLaidOut();
        QVERIFY2(opened >= 1 && opened <= 4, qPrintable(QString::number(opened)));
        window.findChild<QAction *>("lastPage")->trigger();
        // currentPage() counts from 0, unlike the number printed on the page.
        QCOMPARE(window.currentPage(), doc.pageCount() - 1);
        // Jumping to the end may not lay out the hundreds of pages in between.
        QVERIFY2(doc.source->pagesLaidOut() - opened <= 2, qPrintable(QString::number(doc.source->pagesLaidOut())));
    }

    // The page number shows whole beside the spin's arrows, with room for three digits,
    // with each delivered skin on.
    void previewPageNumberShowsWhole_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("default") << QStringLiteral("default.skn");
        QTest::newRow("noite") << QStringLiteral("noite.skn");
    }
    void previewPageNumberShowsWhole()
    {
        QFETCH(QString, skin);
        QFile sheet(QDir(QStringLiteral(PALVEXO_PROGRAM_DIR "/Skins/peles")).filePath(skin));
        QVERIFY2(sheet.open(QIODevice::ReadOnly), qPrintable(sheet.fileName()));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        // A failed check returns from the test at once; the guard still takes the skin off, which
        // would otherwise stay on for every later test.
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        const ReportDocument doc = Report::prepareOnDemand(wrappingList(40));
        ReportPreview::PreviewWindow window(doc, "Lista", QString());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *spin = window.findChild<QSpinBox *>(QStringLiteral("pageNumber"));
        QVERIFY(spin);
        // The last page has the longest number of the run, the hardest one to fit.
        window.findChild<QAction *>("lastPage")->trigger();
        QStyleOptionSpinBox opt;
        opt.initFrom(spin);
        opt.rect = spin->rect();
        opt.subControls = QStyle::SC_All;
        opt.buttonSymbols = spin->buttonSymbols();
        // Only the style knows where a skin puts the arrows, so it is asked with the spin's own
        // state and size.
        const QRect up = spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, spin);
        auto *edit = spin->findChild<QLineEdit *>();
        QVERIFY(edit);
        // Three digits at least: a short run does not leave the number squeezed by the arrows.
        const int need = spin->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 4;
        QVERIFY2(edit->width() >= need, qPrintable(QStringLiteral("%1 px for %2").arg(edit->width()).arg(spin->text())));
        // A skin that draws no up arrow gives an invalid rectangle, and then nothing can cover the
        // number.
        QVERIFY2(edit->geometry().right() < up.left() || !up.isValid(), "the arrows stand over the number");
    }

    void previewWindowShowsEveryPage()
    {
        // With no presenter installed, preview() opens the real window.
        ReportPreview::install(nullptr);
        ListReport r;
        r.fill(60);
        r.rep.setReportTitle("Lista de teste");
        int pages = -1;
        QString caption;
        // preview() does not return until its window closes, so this is queued beforehand and runs
        // while it is open. Without the reject() the test would hang.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (auto *dlg = qobject_cast<ReportPreview::PreviewWindow *>(w)) {
                    caption = dlg->windowTitle();
                    pages = dlg->pageCount();
                    dlg->reject();
                }
            }
        });
        // Closing the window with reject() still counts as shown.
        QVERIFY(r.rep.preview());
        QCOMPARE(pages, 2);
        QCOMPARE(caption, QStringLiteral("Lista de teste"));
    }

    // The page is as wide as the window, so it scrolls: it opens on its top, where the
    // report begins, not on its middle.
    void previewOpensAtTheTopOfTheFirstPage()
    {
        ReportPreview::install(nullptr);
        ListReport r;
        r.fill(60);
        int value = -1, minimum = -1, maximum = -1;
        QTimer poll;
        int ticks = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dlg = qobject_cast<ReportPreview::PreviewWindow *>(w);
                // The counter moves only once the window is visible, because || stops at the first
                // true part. The tenth tick of 30 ms gives the window about 300 ms to settle its
                // layout and scroll position.
                if (!dlg || !dlg->isVisible() || ++ticks < 10)
                    continue;
                if (auto *area = dlg->findChild<QScrollArea *>()) {
                    value = area->verticalScrollBar()->value();
                    minimum = area->verticalScrollBar()->minimum();
                    maximum = area->verticalScrollBar()->maximum();
                }
                dlg->reject();
            }
        });
        // Has to start before preview(), which holds this function until a tick closes the window.
        poll.start(30);
        QVERIFY(r.rep.preview());
        // If nothing could scroll, the value would equal the minimum whatever the window did, and
        // the next check would mean nothing.
        QVERIFY2(maximum > minimum, "the page fits the window; nothing to scroll");
        QCOMPARE(value, minimum);
    }
};

// All tests run in one process, so a presenter or style sheet that one of them leaves behind
// reaches those after it. The moc include below is needed because the Q_OBJECT class is declared
// in a source file.
QTEST_MAIN(ReportEngineTest)
#include "tst_report_engine.moc"
