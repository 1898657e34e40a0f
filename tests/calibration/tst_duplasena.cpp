/*
 * Drives the Dupla Sena window's calibration from scroll bar to printed page: which cells and
 * marks a bar moves, what its echo shows, what the files keep and where the marks land on paper.
 * Each test function works on a fresh fixture, addresses controls by name and reads the resulting
 * places from the slip, A4 or pre-cut layout. A scroll of SBdezenasL1 moves no mark until
 * RB_Configurar is checked, so the slip tests check it first. Saving, reopening and checking
 * rb_configsalva then make the round trip through the geometry file.
 */
#include "GameCalibrationFixture.h"
#include "LayoutCoordinates.h"

// The Dupla Sena window's calibration.
class TestDuplaSena : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<GameCalibrationFixture>(PlayslipWindowId::DuplaSena); }
    void cleanup() { f.reset(); }

    void configureBars();
    void builtInAndFirstMoves();
    void labelBars();
    void keysWithBlanksAndPreCutFile();
    void printedMarks();

private:
    std::unique_ptr<GameCalibrationFixture> f;
};

void TestDuplaSena::configureBars()
{
    // Scrolled on purpose before RB_Configurar is checked: the echo must agree with the bar, and
    // the mark must keep its built-in top of 84.
    f->scroll("SBdezenasL1", 70);
    QCOMPARE(f->echo("SBdezenasL1"), QString::number(f->calibration->bar("SBdezenasL1")->position()));
    QCOMPARE(f->slip().top("QRDBText_1_1"), 84);
    f->check("RB_Configurar");
    f->scroll("SBdezenasL1", 70);
    QCOMPARE(f->echo("SBdezenasL1"), QStringLiteral("70"));
    QCOMPARE(f->cellTop("Panel10"), 70);
    // A mark's place is the bar's position plus an offset that depends on the row: 70 + 10 = 80
    // here, but 70 + 20 = 90 for the second row below.
    QCOMPARE(f->slip().top("QRDBText_1_10"), 80);
    f->scroll("SBdezenasL2", 70);
    QCOMPARE(f->slip().top("QRDBText_1_11"), 90);
    f->scroll("SBdezenasLV3", 100);
    for (const char *c : {"Panel3", "Panel43", "Panel63", "Panel103", "Panel123", "Panel133", "panel183"})
        QCOMPARE(f->cellLeft(QLatin1String(c)), 100);
    // One column bar carries marks of several kinds, all at 100 + 4 = 104. QR4Concursos1 follows
    // the same bar with an offset of 2.
    for (const char *m : {"QRDBText_1_3", "QRDBText_2_43", "QR3quant_bolao1", "QR12quant_bolao1", "QR8quant_jogos1"})
        QCOMPARE(f->slip().left(QLatin1String(m)), 104);
    QCOMPARE(f->slip().left("QR4Concursos1"), 102);
    // Quota row 1: nine cells, five marks.
    const int sixth = f->slip().top("QR15quant_bolao1");
    // The sixth mark's top is read before this scroll, because the test must show that it does not
    // move with the first five, which go to 310 + 37 = 347.
    f->scroll("SBdezenasL13", 310);
    for (int c = 1; c <= 9; ++c)
        QCOMPARE(f->cellTop(QStringLiteral("Panel%1").arg(120 + c)), 310);
    for (int k = 1; k <= 5; ++k)
        QCOMPARE(f->slip().top(QStringLiteral("QR%1quant_bolao1").arg(k)), 347);
    QCOMPARE(f->slip().top("QR15quant_bolao1"), sixth);
    f->scroll("SBdezenasLV10", 270);
    // Panel129 lies in the neighbouring column and keeps its 240 while the last column moves to
    // 270.
    QCOMPARE(f->cellLeft("Panel129"), 240);
    QCOMPARE(f->cellLeft("Panel140"), 270);
    QCOMPARE(f->slip().left("QR15quant_jogos1"), 274);
    // The count bar starts at its Max.
    QCOMPARE(f->calibration->bar("SBdezenasL20")->position(), 233);
}

void TestDuplaSena::builtInAndFirstMoves()
{
    // The first pass checks the places the window opens with, the second the places after
    // ApplyBuiltInGeometry, so opening and applying must agree.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(f->slip().top("QRDBText_1_1"), 84);
        QCOMPARE(f->slip().top("QRDBText_2_50"), 227);
        QCOMPARE(f->slip().left("QRDBText_2_50"), 272);
        QCOMPARE(f->slip().left("QR13quant_jogos1"), 223);
        QCOMPARE(f->slip().top("QR13quant_jogos1"), 276);
        QCOMPARE(f->slip().top("QR5quant_bolao1"), 391);
        QCOMPARE(f->slip().top("QR19quant_bolao1"), 405);
        QCOMPARE(f->slip().left("QR8Concursos1"), 151);
        QCOMPARE(f->slip().top("QR8Concursos1"), 348);
        QCOMPARE(f->cellLeft("panel182"), 74);
        QCOMPARE(f->slip().top("QRNome11"), 447);
        QCOMPARE(f->slip().top("QRNumerosJogo2"), 485);
        f->calibration->ApplyBuiltInGeometry();
    }
    f->check("RB_Configurar");
    f->scroll("SBdezenasL1", 65);
    // In configure mode the mark stands at 65 + 10 = 75, not at the built-in 84, although 65 is
    // also the bar's starting position.
    QCOMPARE(f->slip().top("QRDBText_1_1"), 75);
}

void TestDuplaSena::labelBars()
{
    // The show margins put the picture at Top 2, Left 3.
    QCOMPARE(f->cellTop("Image2"), 2);
    QCOMPARE(f->cellLeft("Image2"), 3);
    // RB_Configurar is not checked in this test: the label bars work without it. Each label has
    // its own offset, such as 380 + 93 = 473 and 380 + 612 = 992.
    f->scroll("SBaltNumeracao", 380);
    QCOMPARE(f->a4().top("QRNome1"), 473);
    QCOMPARE(f->a4().top("QRNome2"), 473);
    QCOMPARE(f->a4().top("QRNome4"), 992);
    f->scroll("sbnumerosjogados", 424);
    // Tops for labels 1 to 8 with the bar at 424, for example 424 + 70 = 494 and 424 + 607 = 1031.
    // They do not rise evenly, so they are listed rather than computed.
    const int lines[8] = {494, 512, 496, 515, 1031, 1050, 1029, 1047};
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(f->a4().top(QStringLiteral("QRNumerosJogo%1").arg(k)), lines[k - 1]);
    // The pre-cut bars move their own labels and sheet; at their start, the layout's places.
    const int name = f->preCut().top("QRNome1");
    f->scroll("ScrollBar2", 379);
    QCOMPARE(f->preCut().top("QRNome1"), name);
    f->scroll("ScrollBar2", 390);
    QCOMPARE(f->echo("ScrollBar2"), QStringLiteral("390"));
    QCOMPARE(f->child<QLabel>(f->window, "Label16")->y(), 390);
    QCOMPARE(f->preCut().top("QRNome1"), 453);
    f->scroll("ScrollBar3", 400);
    QCOMPARE(f->preCut().top("QRNumerosJogo1"), 463);
    QCOMPARE(f->preCut().top("QRNumerosJogo2"), 483);
    QCOMPARE(f->child<QLabel>(f->window, "Label15")->y(), 400);
    // The A4 label keeps the 494 set by sbnumerosjogados, since ScrollBar3 moves only the pre-cut
    // sheet's labels of that name.
    QCOMPARE(f->a4().top("QRNumerosJogo1"), 494);
}

void TestDuplaSena::keysWithBlanksAndPreCutFile()
{
    f->check("RB_Configurar");
    f->scroll("SBdezenasL5", 100);
    f->scroll("SBdezenasLV1", 45);
    QVERIFY(f->calibration->SaveGeometry());
    QFile in(f->calibration->filePath());
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray saved = in.readAll();
    QVERIFY(saved.startsWith("[config_primeira_dplsena]\r\nLinha1=65\r\n"));
    // The keys are not numbered without gaps: Linha7 directly follows Linha5, and Linha19 follows
    // Linha14. Filling a gap would change the files players already have.
    QVERIFY(saved.contains("Linha5=100\r\nLinha7=140\r\n"));
    QVERIFY(saved.contains("Linha14=326\r\nLinha19=281\r\nLinha20=233\r\nCol1=45\r\n"));
    f->reopen(PlayslipWindowId::DuplaSena);
    // The reopened window takes its geometry from the file here. An empty dialog list shows that
    // the load was accepted.
    f->check("rb_configsalva");
    QCOMPARE(f->dialogs->texts(), QStringList());
    QCOMPARE(f->echo("SBdezenasL5"), QStringLiteral("100"));
    // The loaded values go through the same offsets as a scroll: row 100 + 22 = 122, column 45 + 2
    // = 47.
    QCOMPARE(f->slip().top("QRDBText_1_41"), 122);
    QCOMPARE(f->slip().left("QRDBText_2_41"), 47);

    // Pre-cut margins saved and read in config_dplsena.ini.
    f->spin("SpinEdit18")->setValue(5);
    f->spin("SpinEdit19")->setValue(70);
    QVERIFY(f->calibration->SavePrecutMargins());
    QVERIFY(f->calibration->preCutPath().endsWith(QLatin1String("config_dplsena.ini")));
    QVERIFY(QFile::exists(f->calibration->preCutPath()));
    f->reopen(PlayslipWindowId::DuplaSena);
    auto *pages = f->child<QTabWidget>(f->window, "PageControl1");
    // The page with the margins is brought to the front before the spin edits are compared, as
    // showing it is what reads them from the file.
    pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet6"));
    QCOMPARE(f->spin("SpinEdit18")->value(), 5);
    QCOMPARE(f->spin("SpinEdit19")->value(), 70);
}

void TestDuplaSena::printedMarks()
{
    auto p = f->print("SpeedButton3", QStringLiteral("01 02 03 04 05 50"));
    QCOMPARE(qRound(p.band().top()), qRound(LayoutUnits::fromMm(6)));
    // Printed places are given as left, then top. With the built-in geometry they equal the
    // layout's own numbers, 51 and 84.
    QCOMPARE(p.at("QRDBText_1_1"), QPointF(51, 84));
    QCOMPARE(p.at("QRDBText_1_50"), QPointF(272, 136));
    f->check("RB_Configurar");
    f->scroll("SBdezenasL1", 60);
    QVERIFY(f->calibration->SaveGeometry());
    f->reopen(PlayslipWindowId::DuplaSena);
    f->check("rb_configsalva");
    p = f->print("SpeedButton8", QStringLiteral("01 02 03 04 05 50"));
    // The saved row gives 60 + 10 = 70 for the top, and the untouched first column gives 51 + 2 =
    // 53 for the left.
    QCOMPARE(p.at("QRDBText_1_1"), QPointF(53, 70));
}

QTEST_MAIN(TestDuplaSena)
#include "tst_duplasena.moc"
