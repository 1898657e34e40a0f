/*
 * Compares the black shapes of a page model with the dark blobs found in pictures of the same
 * pages. Each data row builds a text-free document through markedRun, which then takes three ways
 * out: painted straight to an image, written as PDF, and printed through a PDF printer. The image
 * is compared first and needs no outside tool; both PDFs go through checkPdf, which asks pdfinfo
 * for page count and size and pdftoppm for the pixels. Problems from the PDFs are collected as
 * text and reported together at the end.
 */
#include "PrintingSupport.h"
#include "RasterCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace PrintingSupport;

// Printed pages hold every black mark where the page model puts it: painted as a
// picture, written as PDF, and printed through a PDF printer.
class TestRaster : public QObject {
    Q_OBJECT
private slots:
    void marksWhereTheModelPutsThem_data();
    void marksWhereTheModelPutsThem();

private:
    QString keepPicture(const QImage &img, const QString &what);
    QStringList checkPdf(const QString &pdf, const ReportDocument &doc, const QString &what, QSize pointsExpected);
};

namespace {

// At 254 dpi a millimetre is 10 pixels, so the tolerance of 0.2 mm allows a mark to be 2 pixels
// off.
const double Dpi = 254;
const double ToleranceMm = 0.2;
const char *PdfToPpm = "/usr/bin/pdftoppm";
const char *PdfInfo = "/usr/bin/pdfinfo";

// Builds a job that fills one record and starts a second, with the texts removed so that letters
// cannot be taken for marks. With setMargins false the two margin arguments are ignored and the
// layout keeps the margins it has.
ReportDocument markedRun(LayoutId id, int topMargin, int leftMargin, bool setMargins)
{
    Run run(id);
    const int k = run.layout->spec().betsPerRecord;
    const int last = run.layout->spec().lastNumber;
    QStringList bets;
    // One bet more than a record holds, so the test gets its second page. Each bet takes every
    // third number and starts one later than the bet before: with 25 as the last number, the first
    // is 01 04 07 up to 25 and the second 02 05 08 up to 23.
    for (int i = 0; i < k + 1; ++i) {
        QStringList numbers;
        for (int n = 1 + i; n <= last; n += 3)
            numbers << QStringLiteral("%1").arg(n % (last + 1), 2, 10, QLatin1Char('0'));
        bets << numbers.join(QLatin1Char(' '));
    }
    run.bets(bets);
    if (setMargins)
        run.layout->setJobMargins(topMargin, leftMargin);
    PrintOptions o;
    o.teimosinha = 1;
    o.numbersPerBet = run.layout->spec().game == SlipGame::Lotomania ? 0 : 15;
    o.quotaTens = 1;
    o.quotaUnits = 4;
    o.mirror = true;
    return RasterCheck::withoutTexts(run.prepare(o));
}

} // namespace

// Saves a failing page in the working directory, where it outlives the temporary files, and
// returns its path for the message. Each run of characters outside letters, digits and underscore
// becomes one underscore: "Lotofácil playslip pdf1" is saved as
// printing_raster_Lotof_cil_playslip_pdf1.png.
QString TestRaster::keepPicture(const QImage &img, const QString &what)
{
    QString name = what;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("printing_raster_%1.png").arg(name));
    img.save(file);
    return file;
}

// Returns an empty list when page count, page size and marks all agree with doc. A pdfinfo that
// does not finish ends the check at once, while a page that cannot be rendered is noted and the
// next one is still tried.
QStringList TestRaster::checkPdf(const QString &pdf, const ReportDocument &doc, const QString &what, QSize points)
{
    QStringList problems;
    QProcess info;
    info.start(QLatin1String(PdfInfo), {pdf});
    if (!info.waitForFinished(30000))
        return {QStringLiteral("pdfinfo did not finish")};
    const QString text = QString::fromLatin1(info.readAllStandardOutput());
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const auto pm = pages.match(text);
    const auto sm = size.match(text);
    if (!pm.hasMatch() || pm.captured(1).toInt() != doc.pages.size())
        problems << QStringLiteral("%1: page count %2").arg(what, pm.captured(1));
    // Sizes are compared in whole points, since A4 is not a whole number of them: 210 x 297 mm is
    // about 595.28 x 841.89, which rounds to 595 x 842.
    if (!sm.hasMatch() || qRound(sm.captured(1).toDouble()) != points.width() ||
        qRound(sm.captured(2).toDouble()) != points.height())
        problems << QStringLiteral("%1: page size %2 x %3").arg(what, sm.captured(1), sm.captured(2));

    QTemporaryDir out;
    for (int p = 0; p < doc.pages.size(); ++p) {
        const QString prefix = out.filePath(QStringLiteral("page%1").arg(p + 1));
        QProcess ppm;
        // Plain PPM: the same pixels as PNG, without compressing 6 million of them twice.
        ppm.start(QLatin1String(PdfToPpm), {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-f"),
                                             QString::number(p + 1), QStringLiteral("-l"), QString::number(p + 1), QStringLiteral("-singlefile"), pdf, prefix});
        if (!ppm.waitForFinished(60000) || ppm.exitCode() != 0) {
            problems << QStringLiteral("%1: pdftoppm failed on page %2").arg(what).arg(p + 1);
            continue;
        }
        const QImage img(prefix + QStringLiteral(".ppm"));
        const QStringList found = RasterCheck::compare(RasterCheck::blackShapesMm(doc.pages[p]),
                                                       RasterCheck::darkBlobsMm(img, Dpi), ToleranceMm);
        // Five differences per page are enough for the message; the saved picture shows the rest.
        if (!found.isEmpty())
            problems << QStringLiteral("%1 page %2 (%3): %4")
                            .arg(what).arg(p + 1).arg(keepPicture(img, what + QString::number(p + 1)), found.mid(0, 5).join(QLatin1String("; ")));
    }
    return problems;
}

// The points column is the paper size pdfinfo must report, so the landscape row has width and
// height swapped. The row without margins passes zeros that markedRun does not use.
void TestRaster::marksWhereTheModelPutsThem_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("setMargins");
    QTest::addColumn<QSize>("points");
    QTest::newRow("Lotofácil playslip") << int(LayoutId::LotofacilSlip) << 4 << 63 << true << QSize(595, 842);
    QTest::newRow("Lotofácil A4 landscape") << int(LayoutId::LotofacilA4) << 3 << 15 << true << QSize(842, 595);
    QTest::newRow("Independência pre-cut") << int(LayoutId::IndependenciaPreCut) << 0 << 0 << false << QSize(396, 612);
    QTest::newRow("Lotomania pre-cut in tenths") << int(LayoutId::LotomaniaPreCut) << 650 << 0 << true << QSize(595, 842);
}

void TestRaster::marksWhereTheModelPutsThem()
{
    QFETCH(int, id);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(bool, setMargins);
    QFETCH(QSize, points);
    const QString what = QString::fromUtf8(QTest::currentDataTag());
    const ReportDocument doc = markedRun(LayoutId(id), top, left, setMargins);
    QCOMPARE(doc.pages.size(), 2);
    // Guards against an empty model: with no shapes to look for, the comparisons below would have
    // nothing to miss.
    QVERIFY(RasterCheck::blackShapesMm(doc.pages[0]).size() > 20);

    // The page model painted as a picture.
    for (int p = 0; p < doc.pages.size(); ++p) {
        const QImage img = ReportRender::pageImage(doc, p, Dpi);
        const QStringList problems = RasterCheck::compare(RasterCheck::blackShapesMm(doc.pages[p]),
                                                          RasterCheck::darkBlobsMm(img, Dpi), ToleranceMm);
        if (!problems.isEmpty())
            QFAIL(qPrintable(keepPicture(img, what + QStringLiteral(" picture")) + QLatin1String(": ") +
                             problems.mid(0, 5).join(QLatin1String("; "))));
    }

    // The skip comes after the picture comparison, so that part still counts on a machine without
    // the tools.
    if (!QFileInfo::exists(QLatin1String(PdfToPpm)) || !QFileInfo::exists(QLatin1String(PdfInfo)))
        QSKIP("poppler-utils is not installed (scripts/palvexo.sh installs it)");
    QTemporaryDir dir;
    // Written as PDF.
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    ReportRender::writePdf(doc, written);
    QStringList problems = checkPdf(written, doc, what + QStringLiteral(" pdf"), points);
    // Printed through a printer writing PDF.
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));
    {
        // The printer is destroyed at the end of this scope, before checkPdf opens its file.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        ReportRender::paint(printer, doc);
    }
    problems += checkPdf(printed, doc, what + QStringLiteral(" printer"), points);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestRaster)
#include "tst_raster.moc"
