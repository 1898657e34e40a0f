// The combinations list printout as the full combination generators use it: the
// caller's headings and fields, one line per row, pages of sixty lines, a page
// header on every page whose page number counts from 1 in every preview.
#include "ReportPreview.h"
#include "StartupRegistry.h"
#include "TFormRel.h"
#include <QRegularExpression>
#include <QTest>

namespace {

// Ten millimetres at 96 layout pixels an inch, about 37.8. Item and band rectangles are measured
// from the paper's edge, so each expected position below starts with it.
constexpr double Margin = 10 * 96 / 25.4;

// Rows are numbered from 1. Without a given sequence the last number is i % 90 + 5 on two digits:
// row 1 ends in 06, row 90 in 05, and it never passes 94. A given sequence is repeated in every
// row.
ReportRows combinations(int count, const QString &sequence = {})
{
    ReportRows rows({"Combinacao", "Sequencia"});
    for (int i = 1; i <= count; ++i)
        rows.append({i, sequence.isEmpty() ? QStringLiteral("01 02 03 04 %1").arg(i % 90 + 5, 2, 10, QLatin1Char('0')) : sequence});
    return rows;
}

// What the generators set before they preview.
void setUpAsGenerator(TFormRel &form, const ReportRows &rows)
{
    form.LabelTexto->setCaption("Combinação");
    form.LabelTitulo->setCaption("Listagem das combinações");
    form.Texto->setDataField("Combinacao");
    form.Sequencia->setDataField("Sequencia");
    // The report gets the address of the caller's rows, so they have to live until the last
    // preview; a temporary passed here would be gone by then.
    form.QuickRep1->setDataSet(&rows);
}

// Swaps in a recording presenter, so the preview opens no window, and copies out the last document
// it was shown. The copy is made before install(nullptr) takes the presenter away, because shown
// is only a reference to it.
ReportDocument previewed(TFormRel &form)
{
    auto &shown = ReportPreview::RecordingPresenter::installNew();
    const bool ran = form.QuickRep1->preview();
    ReportDocument doc = shown.shown.isEmpty() ? ReportDocument() : shown.shown.last().document;
    ReportPreview::install(nullptr);
    // This only warns. The caller gets an empty document back, and its own page count check is
    // what fails.
    if (!ran || doc.pages.isEmpty())
        qWarning("the preview showed nothing");
    return doc;
}

// Gathers one field's texts page after page, so the result can be compared with the rows in their
// order.
QStringList column(const ReportDocument &doc, const QString &name)
{
    QStringList out;
    for (const ReportPage &p : doc.pages)
        for (const PageItem &i : p.itemsNamed(name))
            out << i.text;
    return out;
}

} // namespace

class CombinationsReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyListGivesOnePageWithTheHeader()
    {
        TFormRel form;
        const ReportRows rows = combinations(0);
        setUpAsGenerator(form, rows);
        const ReportDocument doc = previewed(form);
        QCOMPARE(doc.pages.size(), 1);
        const ReportPage &page = doc.pages.first();
        QCOMPARE(page.bandCount("DetailBand1"), 0);
        // setUpAsGenerator does not touch this caption, nor that of QRLabel3, so both come from
        // the form itself.
        QCOMPARE(page.textOf("QRLabel1"), QStringLiteral("Combina"));
        QCOMPARE(page.textOf("LabelTitulo"), QStringLiteral("Listagem das combinações"));
        QCOMPARE(page.textOf("LabelTexto"), QStringLiteral("Combinação"));
        QCOMPARE(page.textOf("QRLabel3"), QStringLiteral("Sequência"));
        QCOMPARE(page.textOf("QRExpr2"), QStringLiteral("Folha:1"));
        QCOMPARE(page.textOf("QRSysData2"), QStringLiteral("Emissão:") + QDate::currentDate().toString("dd/MM/yyyy"));
        // The framed header band across the printable width, the silver heading bar inside it.
        QVERIFY(!page.bands.isEmpty());
        // A4 is 793.7 pixels wide; less two margins that leaves 718.
        QCOMPARE(page.bands.first().rect, QRectF(Margin, Margin, 718, 80));
        // A framed band is an item too, and comes ahead of the elements it holds.
        const PageItem band = page.items.first();
        QCOMPARE(band.kind, PageItem::Kind::Band);
        QCOMPARE(band.style->frame.sides, int(ReportFrame::All));
        QCOMPARE(band.style->frame.width, 2);
        QVERIFY(!page.itemsNamed("QRShape1").isEmpty());
        const PageItem bar = page.itemsNamed("QRShape1").first();
        // One pixel inside the band on three sides: 1 + 716 = 717 of 718 across, and 57 + 22 = 79
        // of 80 down.
        QCOMPARE(bar.rect, QRectF(Margin + 1, Margin + 57, 716, 22));
        QCOMPARE(bar.style->brush, QColor(192, 192, 192));
        QVERIFY(!page.itemsNamed("QRLabel1").isEmpty());
        QCOMPARE(page.itemsNamed("QRLabel1").first().style->font.pointSizeF(), 12.0);
        QVERIFY(page.itemsNamed("QRLabel1").first().style->font.bold());
        QCOMPARE(page.itemsNamed("QRImage1").size(), 1);
    }

    void oneLinePerRowInOrder()
    {
        TFormRel form;
        const ReportRows rows = combinations(3);
        setUpAsGenerator(form, rows);
        const ReportDocument doc = previewed(form);
        QCOMPARE(doc.pages.size(), 1);
        QCOMPARE(doc.pages[0].bandCount("DetailBand1"), 3);
        QCOMPARE(column(doc, "Texto"), (QStringList{"1", "2", "3"}));
        // Row 1 gives 1 % 90 + 5 = 6, hence the 06.
        QCOMPARE(column(doc, "Sequencia"), (QStringList{"01 02 03 04 06", "01 02 03 04 07", "01 02 03 04 08"}));
        const QList<PageItem> numbers = doc.pages[0].itemsNamed("Texto");
        QCOMPARE(numbers.at(0).rect, QRectF(Margin + 8, Margin + 80, 70, 15));
        // Two lines of 16 above the third row.
        QCOMPARE(numbers.at(2).rect.top(), Margin + 80 + 32);
        QVERIFY(numbers.at(0).style->alignment & Qt::AlignHCenter);
        QCOMPARE(numbers.at(0).style->font.pointSizeF(), 8.0);
    }

    // The header's 80 and sixty lines of 16 take 1040 of the 1047 printable pixels. The 7 left
    // cannot hold another line, so the cases sit on both sides of each page break.
    void sixtyLinesToAPage_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        QTest::newRow("60") << 60 << 1;
        QTest::newRow("61") << 61 << 2;
        QTest::newRow("120") << 120 << 2;
        QTest::newRow("121") << 121 << 3;
    }
    void sixtyLinesToAPage()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        TFormRel form;
        const ReportRows data = combinations(rows);
        setUpAsGenerator(form, data);
        const ReportDocument doc = previewed(form);
        QCOMPARE(doc.pages.size(), pages);
        for (const ReportPage &p : doc.pages) {
            // Despite its name the title band is expected on every page, not just the first.
            QCOMPARE(p.bandCount("TitleBand1"), 1);
            QCOMPARE(p.textOf("QRExpr2"), QStringLiteral("Folha:%1").arg(p.number));
            QCOMPARE(p.textOf("LabelTitulo"), QStringLiteral("Listagem das combinações"));
        }
        QCOMPARE(column(doc, "Texto").size(), rows);
        QCOMPARE(column(doc, "Texto").last(), QString::number(rows));
    }

    void longSequenceWrapsInsideItsLine()
    {
        TFormRel form;
        QStringList numbers;
        for (int n = 1; n <= 66; ++n)
            numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        const ReportRows rows = combinations(3, numbers.join(' '));
        setUpAsGenerator(form, rows);
        const ReportDocument doc = previewed(form);
        QVERIFY(doc.pages.size() > 0);
        const QList<PageItem> lines = doc.pages[0].itemsNamed("Sequencia");
        QCOMPARE(lines.size(), 3);
        // 66 numbers of two digits and 65 spaces: 132 + 65 = 197. The item keeps the whole text
        // even where its box cannot show it.
        QCOMPARE(lines[0].text.size(), 197);
        QCOMPARE(lines[0].rect, QRectF(Margin + 81, Margin + 80, 629, 15));
        // However long the text, the lines stay 16 apart; growing bands would break the sixty
        // lines to a page.
        QCOMPARE(lines[1].rect.top() - lines[0].rect.top(), 16.0);
        QVERIFY(lines[0].style->wordWrap);
        QVERIFY(lines[0].style->clip);
        for (const PlacedBand &b : doc.pages[0].bands)
            if (b.name == "DetailBand1")
                QCOMPARE(b.rect.height(), 16.0);
    }

    void everyPreviewCountsPagesFromOneAndKeepsTheCallersSettings()
    {
        TFormRel form;
        const ReportRows rows = combinations(130);
        setUpAsGenerator(form, rows);
        const ReportDocument first = previewed(form);
        // A second caller previews without setting anything: the same layout again.
        const ReportDocument second = previewed(form);
        // 130 rows make pages of 60, 60 and 10.
        QCOMPARE(first.pages.size(), 3);
        QCOMPARE(second.pages.size(), 3);
        QCOMPARE(second.pages[0].textOf("QRExpr2"), QStringLiteral("Folha:1"));
        QCOMPARE(second.pages[2].textOf("QRExpr2"), QStringLiteral("Folha:3"));
        QCOMPARE(second.pages[0].textOf("LabelTexto"), QStringLiteral("Combinação"));
        QCOMPARE(column(second, "Texto"), column(first, "Texto"));
    }

    void processWideReferenceFollowsTheInstance()
    {
        QVERIFY(Startup::isRegistered("TFormRel"));
        // The forms of the earlier tests were locals, so none is left to be pointed at.
        QVERIFY(!FormRel);
        {
            // The inner block ends the form's life, so the pointer can be checked again
            // afterwards.
            TFormRel form;
            QCOMPARE(FormRel, &form);
            QCOMPARE(form.objectName(), QStringLiteral("FormRel"));
            QVERIFY(!form.isVisible());
            QCOMPARE(form.QuickRep1->objectName(), QStringLiteral("QuickRep1"));
            // Elements are found by name in any case.
            QCOMPARE(form.QuickRep1->element("sequencia"), form.Sequencia);
        }
        QVERIFY(!FormRel);
    }

    void paintsTheHeadingBar()
    {
        TFormRel form;
        const ReportRows rows = combinations(2);
        setUpAsGenerator(form, rows);
        // At 96 dpi one layout pixel is one image pixel, so the positions below need no scaling.
        const QImage img = ReportRender::pageImage(form.QuickRep1->prepare(), 0, 96);
        QCOMPARE(QColor(img.pixel(qRound(Margin + 400), qRound(Margin + 70))), QColor(192, 192, 192));
        QCOMPARE(QColor(img.pixel(qRound(Margin + 0.5), qRound(Margin + 40))), QColor(Qt::black));   // the frame
    }
};

QTEST_MAIN(CombinationsReportTest)
#include "tst_combinations_report.moc"
