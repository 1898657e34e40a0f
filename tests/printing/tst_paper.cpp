/*
 * Drives playslip setup windows through their print button and checks the result on paper and on
 * screen. The paper test lets a recording presenter catch one job, works out from the A4 layout
 * where the marks belong, then turns a printed and an exported PDF into pictures and looks for a
 * dark blob at each place. The preview test installs the real window and keeps working while it is
 * open. The presenter is shared by both tests, so it must be in place before the print button is
 * clicked, and cleanup removes it.
 */
#include "RasterCheck.h"
#include "ReportPreview.h"
#include "SetupFixture.h"

#include <QFileInfo>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

using Controls::SpeedButton;
using Controls::SpinEdit;

// An A4 sheet job on paper: every mark where margin + layout position puts it, printed
// through a PDF printer and exported; and the real preview, which does not block.
class TestPaper : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<SetupFixture>(); }
    void cleanup()
    {
        ReportPreview::install(nullptr);
        f.reset();
    }
    void marksAtTheirPlaceInMillimetres();
    void previewDoesNotBlock();

private:
    std::unique_ptr<SetupFixture> f;
};

namespace {

// Returns the first page at 254 dpi, which is 10 pixels per millimetre. With -singlefile the tool
// adds no page number, so the picture is exactly prefix + ".ppm". If the tool fails, the image is
// null, and the caller has to check for that.
QImage rasterise(const QString &pdf, const QString &prefix)
{
    QProcess p;
    // Plain PPM: the same pixels as PNG, without the compression.
    p.start(QStringLiteral("/usr/bin/pdftoppm"), {"-r", "254", "-f", "1", "-l", "1", "-singlefile", pdf, prefix});
    p.waitForFinished(60000);
    return QImage(prefix + ".ppm");
}

} // namespace

void TestPaper::marksAtTheirPlaceInMillimetres()
{
    if (!QFileInfo::exists("/usr/bin/pdftoppm"))
        QSKIP("poppler-utils is not installed (scripts/palvexo.sh installs it)");
    auto &recorder = ReportPreview::RecordingPresenter::installNew();
    PlayslipWindow *w = f->open(PlayslipWindowId::Lotofacil);
    w->Listapostas().add(QStringLiteral("01 05 13 21 25 "));
    w->Listapostas().add(QStringLiteral("02 03 "));
    SetupFixture::child<SpinEdit>(w, "SpinEdit4")->setValue(2);
    SetupFixture::child<SpinEdit>(w, "SpinEdit5")->setValue(12);
    SetupFixture::child<Controls::RadioButton>(w, "RadioButton5")->setChecked(true);
    SetupFixture::child<SpeedButton>(w, "SpeedButton2")->Click();
    QCOMPARE(recorder.shown.size(), 1);
    PlayslipLayout &a4 = w->layouts().a4();

    // Where the marks must land: margins + layout position, in millimetres.
    QList<QRectF> expected;
    // Positions come in millimetres but sizes in 96 dpi pixels, so only the sizes are converted:
    // 96 pixels make 25.4 mm.
    const auto mark = [&](const QString &name) {
        const PaperPointMm at = a4.paperPosition(name);
        const ReportElement &e = a4.named(name);
        expected << QRectF(at.left, at.top, e.width() * 25.4 / 96, e.height() * 25.4 / 96);
    };
    for (int n : {1, 5, 13, 21, 25})
        mark(QStringLiteral("QRDBText_1_%1").arg(n));
    for (int n : {2, 3})
        mark(QStringLiteral("QRDBText_2_%1").arg(n));
    for (int s = 1; s <= 3; ++s)
        mark(QStringLiteral("QR2concursos%1").arg(s));
    for (int i = 1; i <= 20; ++i)
        mark(QStringLiteral("QRShape%1").arg(i));
    // The expected places come from the layout itself, so one is pinned to plain numbers: the 12
    // set in SpinEdit5 plus 183 pixels, 48.42 mm, gives 60.42 mm from the left edge.
    QCOMPARE(a4.paperPosition("QRDBText_1_21").left, 12 + 183 * 25.4 / 96);

    QTemporaryDir dir;
    const QString printed = dir.filePath("printed.pdf");
    {
        // The inner scope destroys the printer before the PDF is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        QVERIFY(recorder.shown.size() > 0);
        ReportRender::paint(printer, recorder.shown[0].document);
    }
    const QString exported = dir.filePath("exported.pdf");
    QVERIFY(a4.exportPdf(exported));
    for (const QString &pdf : {printed, exported}) {
        const QImage page = rasterise(pdf, pdf + "-page");
        QVERIFY(!page.isNull());
        // Texts print too here: every mark needs its blob, other blobs may be letters.
        QList<QRectF> blobs = RasterCheck::darkBlobsMm(page, 254);
        QStringList missing;
        for (const QString &p : RasterCheck::compare(expected, blobs, 0.2))
            if (p.startsWith("no blob"))
                missing << p;
        // The picture goes to the working directory because the temporary one is deleted when the
        // test ends.
        if (!missing.isEmpty())
            page.save(QDir::current().absoluteFilePath("printing_paper_" + QFileInfo(pdf).baseName() + ".png"));
        QVERIFY2(missing.isEmpty(), qPrintable(QFileInfo(pdf).fileName() + ": " + missing.join("; ")));
    }
}

void TestPaper::previewDoesNotBlock()
{
    ReportPreview::install(nullptr);   // the real preview window
    PlayslipWindow *w = f->open(PlayslipWindowId::Quina);
    w->Listapostas().add(QStringLiteral("01 02 03 04 05 "));
    SetupFixture::child<SpeedButton>(w, "SpeedButton2")->Click();   // returns while the preview is open
    // A QPointer turns null when the window is deleted, which is how the checks below tell an open
    // preview from a freed one.
    QPointer<ReportPreview::PreviewWindow> dialog;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ReportPreview::PreviewWindow *>(top); d && d->isVisible())
            dialog = d;
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());

    // Other windows go on meanwhile; closing the setup window leaves the preview.
    PlayslipWindow *ms = f->open(PlayslipWindowId::MegaSena);
    ms->Listapostas().add(QStringLiteral("01 02 03 04 05 06 "));
    SetupFixture::child<SpeedButton>(ms, "SpeedButton2")->Click();
    // Closing the Quina setup window must not take its preview along, so the preview cannot depend
    // on that window's lifetime.
    ToolWindows::frameOf(w)->close();
    SetupFixture::settle();
    QVERIFY(dialog);
    // The close runs from the event loop that QTRY_VERIFY keeps turning. The pointer only becomes
    // null if closing also deletes the preview.
    QTimer::singleShot(50, dialog, &QWidget::close);
    QTRY_VERIFY(dialog.isNull());
    // The Mega-Sena preview is still open and would otherwise outlive the test.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ReportPreview::PreviewWindow *>(top))
            d->close();
}

QTEST_MAIN(TestPaper)
#include "tst_paper.moc"
