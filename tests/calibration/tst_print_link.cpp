/*
 * Follows one Lotofácil calibration from the bars through the saved file to a recorded print job.
 * The window that saves is closed before another one loads, so the printed positions can have come
 * only through the file. The built-in job is then printed from the same window to show that the
 * loaded geometry does not leak into it.
 */
#include "CalibrationFixture.h"
#include "ReportPreview.h"

// A calibration saved, the window closed, a new window in the saved mode: the playslip
// job prints every moved mark at margin + (bar position + offset).
class TestPrintLink : public QObject {
    Q_OBJECT
private slots:
    void savedGeometryReachesPaper();
};

void TestPrintLink::savedGeometryReachesPaper()
{
    auto f = std::make_unique<CalibrationFixture>();
    // Installed before any print, so that jobs land in preview.shown instead of going to the usual
    // presenter.
    auto &preview = ReportPreview::RecordingPresenter::installNew();
    f->check("RB_Configurar");
    f->scroll("SBdezenasL1", 66);
    f->scroll("SBdezenasLV2", 70);
    f->scroll("sb_teimosinha", 333);
    QVERIFY(f->calibration->SaveGeometry());
    ToolWindows::frameOf(f->window)->close();
    SetupFixture::settle();

    PlayslipWindow *w = f->open(PlayslipWindowId::Lotofacil);
    w->Listapostas().add(QStringLiteral("01 06 16 17 21 "));
    SetupFixture::child<Controls::RadioButton>(w, "rb_configsalva")->setChecked(true);
    SetupFixture::child<Controls::SpeedButton>(w, "SpeedButton8")->Click();
    QCOMPARE(preview.shown.size(), 1);
    QVERIFY(preview.shown[0].document.pages.size() > 0);
    const ReportPage &page = preview.shown[0].document.pages[0];
    QVERIFY(page.bands.size() > 0);
    const QRectF band = page.bands[0].rect;
    // Subtracting the band's corner takes the margins out. A missing mark yields a default item,
    // so the comparison fails rather than reading past an empty list.
    const auto at = [&](const char *mark) { return page.itemsNamed(mark).value(0).rect.topLeft() - band.topLeft(); };
    QCOMPARE(at("QRDBText_1_1").y(), 66 + 10.0);
    QCOMPARE(at("QRDBText_1_16").x(), 70 + 21.0);
    QCOMPARE(at("QRDBText_1_17").x(), 70 + 21.0);
    QCOMPARE(at("QR2Concursos1").y(), 333 + 121.0);
    // Margins in millimetres: the band starts at the playslip margins.
    QCOMPARE(qRound(band.top()), qRound(LayoutUnits::fromMm(4)));
    QCOMPARE(qRound(band.left()), qRound(LayoutUnits::fromMm(63)));

    // The built-in with its own button.
    SetupFixture::child<Controls::RadioButton>(w, "rb_configPadrao")->setChecked(true);
    SetupFixture::child<Controls::SpeedButton>(w, "SpeedButton3")->Click();
    QVERIFY(preview.shown.size() > 1);
    QVERIFY(preview.shown[1].document.pages.size() > 0);
    const ReportPage &builtIn = preview.shown[1].document.pages[0];
    QVERIFY(builtIn.bands.size() > 0);
    const QRectF b = builtIn.bands[0].rect;
    QVERIFY(!builtIn.itemsNamed("QRDBText_1_1").isEmpty());
    // The saved row had put this mark at 66 + 10 = 76.
    QCOMPARE(builtIn.itemsNamed("QRDBText_1_1").first().rect.top() - b.top(), 170.0);
    QCOMPARE(builtIn.itemsNamed("QRDBText_1_1").first().rect.left() - b.left(), 246.0);
    // Uninstalls the recorder; preview is not used after this.
    ReportPreview::install(nullptr);
}

QTEST_MAIN(TestPrintLink)
#include "tst_print_link.moc"
