/*
 * Checks the three-bet playslip window: which bars move which cells and marks, in which mode, and
 * with what offset. The data-driven test and the column test work in configure mode, while the
 * others compare modes or go from one to another. Row and column bars act only in configure mode,
 * but the label bars act in the others too. The built-in geometry replaces what a scroll did to
 * the marks, yet the echoes keep the last number shown. Tests read positions from the slip, A4 and
 * pre-cut layouts and from the mock-up of cells on screen.
 */
#include "CalibrationFixture.h"
#include "IniFile.h"

// The Lotofácil window's bars, built-in geometry and configure step.
class TestLotofacil : public QObject {
    Q_OBJECT
private slots:
    // A new fixture for each test function and data row keeps the selected mode and the scrolled
    // bars from reaching the next one.
    void init() { f = std::make_unique<CalibrationFixture>(); }
    void cleanup() { f.reset(); }

    void rowBarsInConfigureMode_data();
    void rowBarsInConfigureMode();
    void columnBarMovesItsCellsAndMarks();
    void barsAreInertOutsideConfigure();
    void labelBarsActInEveryMode();
    void builtInWhole();
    void configureAfterBuiltIn();

private:
    std::unique_ptr<CalibrationFixture> f;
};

void TestLotofacil::rowBarsInConfigureMode_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<int>("top");
    // Row 1 marks stand 10 below their cell. The two rows for 65 and 79 name different marks, so
    // the bar is seen to move the row as a whole.
    QTest::newRow("first row at 65") << "SBdezenasL1" << 65 << QStringList{"QRDBText_1_1", "QRDBText_1_21"} << 75;
    QTest::newRow("first row at 79") << "SBdezenasL1" << 79 << QStringList{"QRDBText_1_6", "QRDBText_1_16"} << 89;
    // The bar stops at 79, so a request for 200 gives 79 + 10 = 89, the same top as the row above.
    QTest::newRow("held to its range") << "SBdezenasL1" << 200 << QStringList{"QRDBText_1_11"} << 89;
    // The offset grows down the slip: 210 + 61 = 271 here, 330 + 121 = 451 for the next row and
    // 360 + 141 = 501 for the last.
    QTest::newRow("bet 3 row 11") << "SBdezenasL11" << 210 << QStringList{"QRDBText_3_1", "QRDBText_3_21"} << 271;
    QTest::newRow("teimosinha") << "sb_teimosinha" << 330 << QStringList{"QR2Concursos1", "QR10Concursos1"} << 451;
    QTest::newRow("bolão units") << "SBdezenasL18" << 360 << QStringList{"QR3quant_bolao1", "QR12quant_bolao1"} << 501;
}

void TestLotofacil::rowBarsInConfigureMode()
{
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QStringList, marks);
    QFETCH(int, top);
    f->check("RB_Configurar");
    // This is read after configure mode is chosen, since that choice moves marks by itself and
    // only the scroll is to be judged.
    const int tenthRow = f->slip().top("QRDBText_2_5");
    f->scroll(bar, position);
    for (const QString &m : marks)
        QCOMPARE(f->slip().top(m), top);
    // The echo is compared with the bar and not with the requested position, because the row that
    // asks for 200 ends at 79.
    QCOMPARE(f->echo(bar), QString::number(f->calibration->bar(bar)->position()));
    QCOMPARE(f->slip().top("QRDBText_2_5"), tenthRow);   // bet 2's last row stays, offset 61 or not
}

void TestLotofacil::columnBarMovesItsCellsAndMarks()
{
    f->check("RB_Configurar");
    f->scroll("SBdezenasLV1", 40);
    for (const char *cell : {"Panel21", "Panel46", "Panel59", "Panel51", "Panel55", "Panel121", "Panel131"})
        QCOMPARE(f->calibration->mock().position(cell, Axis::Left), 40);
    for (const char *mark : {"QRDBText_1_21", "QRDBText_2_25", "QRDBText_3_23", "QR2Concursos1", "QR15jogo1"})
        QCOMPARE(f->slip().left(mark), 46);
    // These two marks sit 9 to the right of the cell where the others in the column sit 6, so 40
    // gives 49 and not 46.
    for (const char *mark : {"QR1quant_bolao1", "QR3quant_bolao1"})
        QCOMPARE(f->slip().left(mark), 49);
    // The fifth column has no option cell but Panel139.
    const int teim = f->calibration->mock().position("Panel54", Axis::Left);
    f->scroll("SBdezenasLV5", 170);
    QCOMPARE(f->calibration->mock().position("Panel139", Axis::Left), 170);
    QCOMPARE(f->calibration->mock().position("Panel54", Axis::Left), teim);
    QCOMPARE(f->slip().left("QR11quant_bolao1"), 230);
}

void TestLotofacil::barsAreInertOutsideConfigure()
{
    const int before = f->slip().top("QRDBText_1_1");
    f->scroll("SBdezenasL1", 66);
    QCOMPARE(f->slip().top("QRDBText_1_1"), before);
    QCOMPARE(f->echo("SBdezenasL1"), QString::number(f->calibration->bar("SBdezenasL1")->position()));
    QCOMPARE(f->calibration->bar("SBdezenasL1")->position(), 72);   // the thumb goes back
    // The saved-geometry mode must refuse the row bars just as the built-in mode does.
    f->check("rb_configsalva");
    f->dialogs->clear();
    f->scroll("SBdezenasL1", 66);
    QCOMPARE(f->slip().top("QRDBText_1_1"), before);
    // A position set by code runs nothing.
    f->check("RB_Configurar");
    // setPosition moves the thumb without the scroll handling, so the echo still reads 84 while
    // the bar stands at 80. Only a scroll by the user may move marks.
    f->calibration->bar("SBdezenasL2")->setPosition(80);
    QCOMPARE(f->echo("SBdezenasL2"), QStringLiteral("84"));   // where it stood before
    // A bar scrolled outside configure mode leaves nothing that a save would write.
    f->check("rb_configPadrao");
    f->scroll("SBdezenasL5", 127);
    QCOMPARE(f->calibration->bar("SBdezenasL5")->position(), 122);
    f->check("RB_Configurar");
    QVERIFY(f->calibration->SaveGeometry());
    // A save takes what the bars hold. Had the refused scroll left the thumb at 127, that number
    // would be written as Linha5 although nothing on the slip had moved.
    QCOMPARE(IniFile(f->calibration->filePath()).readString(QStringLiteral("config_primeira"), QStringLiteral("Linha5")),
             QStringLiteral("122"));
}

void TestLotofacil::labelBarsActInEveryMode()
{
    f->scroll("ScrollBar2", 40);
    QCOMPARE(f->slip().left("QRNome1"), 40 + 122);
    QCOMPARE(f->slip().left("QRNumerosJogo3"), 40 + 22);
    // ScrollBar2 sets the name's left and also its top, from Label4's current place plus 82.
    // ScrollBar1 adds 130 to its own position, so the order of the two scrolls matters.
    const int label4 = f->calibration->mock().position("Label4", Axis::Top);
    QCOMPARE(f->slip().top("QRNome1"), label4 + 82);
    f->scroll("ScrollBar1", 325);
    QCOMPARE(f->slip().top("QRNome1"), 325 + 130);   // the last of the two decides
    QCOMPARE(f->echo("ScrollBar1"), QString("325"));
    f->scroll("sbnumerosjogados2", 340);
    QCOMPARE(f->slip().top("QRNumerosJogo1"), 467);
    QCOMPARE(f->slip().top("QRNumerosJogo2"), 497);
    QCOMPARE(f->slip().top("QRNumerosJogo3"), 526);
    // A4 lines stay in their own playslip and in order.
    PlayslipLayout &a4 = f->window->layouts().a4();
    f->scroll("sbnumerosjogados", 350);
    // The nine A4 lines form three groups of three. The loop compares neighbours inside a group
    // only, since lines of different playslips need not be in order.
    for (int first : {1, 4, 7})
        for (int k = first; k < first + 2; ++k)
            QVERIFY(a4.top(QStringLiteral("QRNumerosJogo%1").arg(k)) < a4.top(QStringLiteral("QRNumerosJogo%1").arg(k + 1)));
    QCOMPARE(a4.top("QRNumerosJogo1"), 457);
    f->scroll("SBaltNumeracao", 320);
    QCOMPARE(a4.top("QRNome3"), 426);
    f->scroll("sbnumerosjogados3", 345);
    QCOMPARE(f->window->layouts().preCut()->top("QRNumerosJogo3"), 495);
}

void TestLotofacil::builtInWhole()
{
    // Every number mark from the rows and columns, the options, the names; twice = once.
    const auto snapshot = [&] {
        QStringList out;
        // The snapshot covers the whole detail band, so an element that shifts on the second run
        // is caught even if no single check below names it.
        for (ReportElement *e : f->slip().detailBand()->elements())
            out << QStringLiteral("%1 %2 %3").arg(e->objectName()).arg(e->left()).arg(e->top());
        return out;
    };
    f->check("RB_Configurar");
    f->scroll("SBdezenasL1", 66);
    f->check("rb_configPadrao");
    const QStringList once = snapshot();
    const int rowTop[15] = {170, 187, 205, 222, 240, 266, 283, 300, 318, 335, 362, 379, 396, 414, 431};
    const int columnLeft[5] = {54, 102, 150, 199, 246};
    for (int bet = 1; bet <= 3; ++bet)
        for (int n = 1; n <= 25; ++n) {
            const QString mark = QStringLiteral("QRDBText_%1_%2").arg(bet).arg(n);
            // Rows are indexed over all three bets and columns from the right. Bet 2, number 13
            // gives row 5 + 12 % 5 = 7, top 300, and column 4 - 12 / 5 = 2, left 150.
            QCOMPARE(f->slip().top(mark), rowTop[(bet - 1) * 5 + (n - 1) % 5]);
            QCOMPARE(f->slip().left(mark), columnLeft[4 - (n - 1) / 5]);
        }
    QCOMPARE(f->slip().position("QR15jogo1"), (LayoutPoint{54, 459}));
    QCOMPARE(f->slip().position("QR10Concursos1"), (LayoutPoint{199, 518}));
    QCOMPARE(f->slip().position("QR1quant_bolao1"), (LayoutPoint{54, 543}));
    QCOMPARE(f->slip().position("QR2quant_bolao1"), (LayoutPoint{79, 543}));
    QCOMPARE(f->slip().position("QR4quant_bolao1"), (LayoutPoint{79, 557}));
    QCOMPARE(f->slip().position("QR5quant_bolao1"), (LayoutPoint{102, 557}));
    QCOMPARE(f->slip().position("QR12quant_bolao1"), (LayoutPoint{266, 557}));
    QCOMPARE(f->slip().top("QRNome1"), 585);
    QCOMPARE(f->slip().top("QRNumerosJogo3"), 658);
    QCOMPARE(f->calibration->mock().position("Panel1", Axis::Top), 72);
    QCOMPARE(f->echo("SBdezenasL1"), QString("66"));   // the bars keep what they showed
    // isHidden tells whether the button itself was hidden, so the answer does not change when its
    // tab is not the one in front.
    QVERIFY(!f->child<QWidget>(f->window, "SpeedButton3")->isHidden());
    QVERIFY(f->child<QWidget>(f->window, "SpeedButton8")->isHidden());
    f->calibration->ApplyBuiltInGeometry();
    QCOMPARE(snapshot(), once);
}

void TestLotofacil::configureAfterBuiltIn()
{
    f->check("RB_Configurar");
    QCOMPARE(f->echo("SBdezenasL1"), QString("72"));
    // The built-in top is 72 + 98 = 170, and the configure step puts the mark at 72 + 9 = 81. A
    // scroll of the bar adds 10, so the two differ by one.
    QCOMPARE(f->slip().top("QRDBText_1_1"), 81);     // 98 → 9
    QCOMPARE(f->slip().left("QRDBText_1_21"), 46);   // 17 → 9
    QCOMPARE(f->slip().left("QR2Concursos1"), 46);
    QCOMPARE(f->slip().left("QRDBText_3_21"), 54);   // bet 3 is not re-seated
    QVERIFY(f->child<QWidget>(f->window, "SpeedButton3")->isHidden());
    QVERIFY(!f->child<QWidget>(f->window, "SpeedButton6")->isHidden());
}

QTEST_MAIN(TestLotofacil)
#include "tst_lotofacil.moc"
