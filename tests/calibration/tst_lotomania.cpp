/*
 * Checks the 100-number playslip window, whose built-in geometry is applied when its slip tab is
 * shown. Because of that, init brings the tab to the front before a test starts, and a reopened
 * window needs the same step. Scrolls take effect in configure mode only, and leaving the tab and
 * coming back undoes them on the slip. The later tests follow a geometry through save, reopening,
 * load and print, and do the same for the pre-cut margins and their preset buttons.
 */
#include "GameCalibrationFixture.h"
#include "LayoutCoordinates.h"

// The Lotomania window's calibration.
class TestLotomania : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<GameCalibrationFixture>(PlayslipWindowId::Lotomania);
        showSlipTab();
    }
    void cleanup() { f.reset(); }

    void builtInOnTheTab();
    void stepAndBack();
    void zeroZeroAndInertModes();
    void labelBars();
    void modesButtonsAndLoad();
    void marginsAndPresets();

private:
    // The detour through TabSheet3 forces a real page change, so the slip tab's show handling runs
    // even if it was already in front.
    void showSlipTab() const
    {
        auto *pages = f->child<QTabWidget>(f->window, "pagecontrol1");
        pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet3"));
        pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet2"));
    }
    std::unique_ptr<GameCalibrationFixture> f;
};

void TestLotomania::builtInOnTheTab()
{
    // The tab is shown again at the end of each pass, so the second pass proves that repeating the
    // built-in does not shift anything.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(f->slip().left("QRDBText_1_1"), 39);
        QCOMPARE(f->slip().top("QRDBText_1_1"), 120);
        QCOMPARE(f->slip().left("QRDBText_1_0"), 256);
        QCOMPARE(f->slip().top("QRDBText_1_0"), 283);
        QCOMPARE(f->slip().left("QRESPELHO"), 39);
        QCOMPARE(f->slip().top("QRESPELHO"), 418);
        QCOMPARE(f->slip().left("QR2Concursos1"), 233);
        QCOMPARE(f->slip().left("QR4Concursos1"), 256);
        QCOMPARE(f->slip().left("QR8Concursos1"), 279);
        QCOMPARE(f->slip().left("QRDBText_1_45"), 136);
        QCOMPARE(f->slip().top("QRNome11"), 386);
        QCOMPARE(f->slip().top("QRNumerosJogo1"), 446);
        QVERIFY(!f->visible("SpeedButton6"));
        QVERIFY(!f->visible("SpeedButton7"));
        showSlipTab();
    }
    // Leaving the tab after configuring and coming back restores the built-in.
    f->check("RB_Configurar");
    QVERIFY(f->visible("SpeedButton6"));
    f->scroll("SBdezenasL1", 110);
    // The row 1 offset is negative here: 110 - 17 = 93, so the mark lies above its cell's
    // position.
    QCOMPARE(f->slip().top("QRDBText_1_1"), 93);
    showSlipTab();
    QCOMPARE(f->slip().top("QRDBText_1_1"), 120);
    QCOMPARE(f->echo("SBdezenasL1"), QStringLiteral("110"));
    QVERIFY(!f->visible("SpeedButton6"));
    // The radio stays on configure although the built-in is back and the save button is hidden, so
    // the checked radio alone does not tell which geometry is on the slip.
    QVERIFY(f->child<QRadioButton>(f->window, "RB_Configurar")->isChecked());
    // Lowest margin values; a value already below stays.
    QCOMPARE(f->spin("SpinEdit6")->minValue(), 0);
    QCOMPARE(f->spin("SpinEdit7")->minValue(), -10);
}

void TestLotomania::stepAndBack()
{
    f->check("RB_Configurar");
    // A scroll counts only if the position changes. One step up and one back ends at the same
    // position with the bar's own offset applied, and it needs a free step above p.
    const auto stepAndBack = [&](const QString &bar) {
        const int p = f->calibration->bar(bar)->position();
        f->scroll(bar, p + 1);
        f->scroll(bar, p);
    };
    const int rows[10] = {92, 104, 130, 150, 168, 189, 208, 228, 247, 267};
    for (int r = 1; r <= 10; ++r) {
        stepAndBack(QStringLiteral("SBdezenasL%1").arg(r));
        // The mark taken is the second number of each row, so r = 1 reads mark 2 and r = 10 reads
        // mark 92. Row 1 gives 109 - 17 = 92.
        QCOMPARE(f->slip().top(QStringLiteral("QRDBText_1_%1").arg(10 * (r - 1) + 2)), rows[r - 1]);
    }
    stepAndBack("SBdezenasL12");
    QCOMPARE(f->slip().top("QR8Concursos1"), 409);
    const int columns[10] = {44, 67, 91, 119, 128, 154, 185, 210, 234, 258};
    for (int c = 1; c <= 11; ++c)
        stepAndBack(QStringLiteral("SBdezenasLV%1").arg(c));
    // Marks 11 to 20 make up the second row, one for each column. The eleventh bar has no number
    // column, and its effect shows in QR8Concursos1 below.
    for (int c = 1; c <= 10; ++c)
        QCOMPARE(f->slip().left(QStringLiteral("QRDBText_1_%1").arg(10 + c)), columns[c - 1]);
    QCOMPARE(f->slip().left("QR2Concursos1"), 234);
    QCOMPARE(f->slip().left("QR4Concursos1"), 258);
    QCOMPARE(f->slip().left("QR8Concursos1"), 267);
    QCOMPARE(f->slip().left("QRESPELHO"), 44);
}

void TestLotomania::zeroZeroAndInertModes()
{
    for (const char *mode : {"rb_configPadrao", "RadioButton15"}) {
        f->check(mode);
        f->scroll("SBdezenasL10", 250);
        QCOMPARE(f->slip().top("QRDBText_1_0"), 283);
        QCOMPARE(f->echo("SBdezenasL10"), QString::number(f->calibration->bar("SBdezenasL10")->position()));
    }
    f->check("RB_Configurar");
    f->scroll("SBdezenasL10", 250);
    QCOMPARE(f->cellTop("Panel100"), 250);
    // The mark numbered 0 closes the grid, so it follows the last row bar and the last column bar:
    // 250 + 18 = 268 and 240 + 12 = 252.
    QCOMPARE(f->slip().top("QRDBText_1_0"), 268);
    f->scroll("SBdezenasLV10", 240);
    QCOMPARE(f->slip().left("QRDBText_1_0"), 252);
    QCOMPARE(f->cellLeft("Panel54D"), 240);
}

void TestLotomania::labelBars()
{
    // The bet-text block's white text is bold; the name line is empty.
    auto *block = f->child<QLabel>(f->window, "Label13");
    QVERIFY(block->font().bold());
    QVERIFY(block->text().startsWith(QString::fromUtf8("Neste local será impresso")));
    f->scroll("ScrollBar1", 380);
    QCOMPARE(f->slip().top("QRNome11"), 462);
    f->scroll("sbnumerosjogados", 404);
    QCOMPARE(f->echo("sbnumerosjogados"), QStringLiteral("404"));
    QCOMPARE(f->child<QLabel>(f->window, "Label7")->y(), 404);
    QCOMPARE(f->a4().top("QRNumerosJogo1"), 461);
    QCOMPARE(f->a4().top("QRNumerosJogo4"), 988);
    f->scroll("sbnumerosjogados3", 402);
    QCOMPARE(f->preCut().top("QRNumerosJogo1"), 472);
    QCOMPARE(f->a4().top("QRNumerosJogo1"), 461);
    f->scroll("SBaltNumeracao", 370);
    QCOMPARE(f->a4().top("QRNome3"), 982);
}

void TestLotomania::modesButtonsAndLoad()
{
    f->check("RB_Configurar");
    f->scroll("SBdezenasL3", 145);
    f->scroll("SBdezenasLV11", 260);
    QVERIFY(f->calibration->SaveGeometry());
    QFile in(f->calibration->filePath());
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray saved = in.readAll();
    QVERIFY(saved.contains("[config_primeira_mania]\r\nLinha1=109\r\n"));
    // This window has no Linha11 key, and Linha12 follows Linha10 directly.
    QVERIFY(saved.contains("Linha10=249\r\nLinha12=363\r\nCol1=46\r\n"));
    QVERIFY(saved.contains("Col11=260\r\n"));
    f->reopen(PlayslipWindowId::Lotomania);
    showSlipTab();
    f->check("RadioButton15");
    QVERIFY(f->visible("SpeedButton7"));
    QVERIFY(!f->visible("SpeedButton6"));
    QCOMPARE(f->slip().top("QRDBText_1_21"), 156);   // the radio loads nothing
    f->child<Controls::SpeedButton>(f->window, "SpeedButton7")->Click();
    QCOMPARE(f->echo("SBdezenasL3"), QStringLiteral("145"));
    // The loaded row 3 gives 145 - 10 = 135, and the eleventh column gives 260 + 10 = 270.
    QCOMPARE(f->slip().top("QRDBText_1_21"), 135);
    QCOMPARE(f->slip().left("QR8Concursos1"), 270);
    // The playslip prints in every mode, with the marks where the load put them.
    const auto p = f->print("SpeedButton3", QStringLiteral("21 22 23"));
    QCOMPARE(p.at("QRDBText_1_21").y(), 135.0);
    // Both sides are rounded because the conversion from millimetres need not give a whole number
    // of layout units.
    QCOMPARE(qRound(p.band().top()), qRound(LayoutUnits::fromMm(1)));
}

void TestLotomania::marginsAndPresets()
{
    QCOMPARE(f->cellTop("Image2"), 2);   // the show step's 3
    auto *pages = f->child<QTabWidget>(f->window, "pagecontrol1");
    pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet6"));
    f->child<Controls::SpeedButton>(f->window, "SpeedButton11")->Click();
    QCOMPARE(f->spin("SpinEdit8")->value(), -12);
    QCOMPARE(f->spin("SpinEdit9")->value(), 34);
    QVERIFY(f->calibration->SavePrecutMargins());
    QFile in(f->calibration->preCutPath());
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), QByteArray("[config_impressao]\r\nTopocartaoA4=-12\r\nLeftcartaoA4=34\r\n"));
    // The file is closed before it is opened again for writing further down, so no handle from
    // this read remains on it.
    in.close();
    f->child<Controls::SpeedButton>(f->window, "SpeedButton13")->Click();
    QCOMPARE(f->spin("SpinEdit9")->value(), 64);
    // Saved values that are no whole number keep the spin edits.
    QFile out(f->calibration->preCutPath());
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("[config_impressao]\r\nTopocartaoA4=-12.5\r\nLeftcartaoA4=650mm\r\n");
    out.close();
    pages->setCurrentIndex(0);
    pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet6"));
    // A parser that stopped at the first odd character would give -12 and 650. The values 0 and 64
    // show that the whole text must be a number.
    QCOMPARE(f->spin("SpinEdit8")->value(), 0);
    QCOMPARE(f->spin("SpinEdit9")->value(), 64);
}

QTEST_MAIN(TestLotomania)
#include "tst_lotomania.moc"
