/*
 * Runs the calibration checks on the Quina and the São João windows, mostly through one shared
 * data table. Both use the same bars, cells and file section, but their built-in marks stand at
 * different heights, so expected values branch on the window while bar offsets do not. Test bodies
 * build their own fixture from the fetched id, choose a mode, move bars and compare cells, marks
 * and echo boxes. Saved geometry is read when rb_configsalva is chosen, so the file has to be in
 * place before that.
 */
#include "GameCalibrationFixture.h"
#include "LayoutCoordinates.h"
#include <QGroupBox>

// The two Quina windows' calibration: one table of cases for both windows.
class TestQuina : public QObject {
    Q_OBJECT
private slots:
    // Qt Test does not run a slot ending in _data as a test, so this one serves just as the table
    // that the other _data slots call.
    void bothWindows_data();
    void barsInertOutsideConfigure_data() { bothWindows_data(); }
    void barsInertOutsideConfigure();
    void configureBars_data() { bothWindows_data(); }
    void configureBars();
    void lineBarsInEveryMode_data() { bothWindows_data(); }
    void lineBarsInEveryMode();
    void a4LinesStayInTheirPlayslips_data() { bothWindows_data(); }
    void a4LinesStayInTheirPlayslips();
    void marginsMoveThePicture_data() { bothWindows_data(); }
    void marginsMoveThePicture();
    // Has a table of its own, because the expected places differ from mark to mark as well as
    // between the windows.
    void builtIn_data();
    void builtIn();
    void builtInAfterBars_data() { bothWindows_data(); }
    void builtInAfterBars();
    void savedInOneLoadsInTheOther_data();
    void savedInOneLoadsInTheOther();
    void refusedLoadsAndPreCutMargins();
    void printedMarks_data() { bothWindows_data(); }
    void printedMarks();
};

void TestQuina::bothWindows_data()
{
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::newRow("Quina") << PlayslipWindowId::Quina;
    QTest::newRow("São João") << PlayslipWindowId::SaoJoao;
}

// Outside Configure a row bar must do nothing at all: thumb, cell, mark and echo keep their
// values. Both other modes are tried on the same window, so a move that leaked in the first would
// show in the second.
void TestQuina::barsInertOutsideConfigure()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    const int mark = f.slip().top("QRDBText_1_41");
    const int start = f.calibration->bar("SBdezenasL5")->position();
    for (const char *mode : {"rb_configPadrao", "rb_configsalva"}) {
        f.check(mode);
        f.scroll("SBdezenasL5", 120);
        QCOMPARE(f.calibration->bar("SBdezenasL5")->position(), start);   // the thumb goes back too
        QCOMPARE(f.cellTop("Panel41"), 130);
        QCOMPARE(f.slip().top("QRDBText_1_41"), mark);
        QCOMPARE(f.echo("SBdezenasL5"), QString::number(f.calibration->bar("SBdezenasL5")->position()));
    }
}

// Moves one bar of each kind and checks the cells and marks it carries. The expected values are
// the same for both windows, since the offsets belong to the marks and not to the window.
void TestQuina::configureBars()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    f.check("RB_Configurar");
    QVERIFY(f.visible("SpeedButton6"));
    // The print button of the built-in mode gives way to the Configure mode's own button.
    QVERIFY(!f.visible("SpeedButton3"));
    // Entering the mode moves nothing.
    QCOMPARE(f.slip().top("QRDBText_1_1"), id == PlayslipWindowId::Quina ? 90 : 254);

    f.scroll("SBdezenasL1", 85);
    QCOMPARE(f.echo("SBdezenasL1"), QStringLiteral("85"));
    for (int n = 1; n <= 10; ++n) {
        QCOMPARE(f.cellTop(QStringLiteral("Panel%1").arg(n)), 85);
        // 85 + 32 for the ten numbers of the row.
        QCOMPARE(f.slip().top(QStringLiteral("QRDBText_1_%1").arg(n)), 117);
    }
    f.scroll("SBdezenasL9", 180);
    // The cells of bet 2 continue after the 80 of bet 1, so Panel81 is its number 1. Its mark is
    // at 180 + 55 = 235.
    QCOMPARE(f.cellTop("Panel81"), 180);
    QCOMPARE(f.slip().top("QRDBText_2_1"), 235);
    QCOMPARE(f.slip().top("QRDBText_2_10"), 235);
    f.scroll("SBdezenasL18B", 285);
    // Three marks hang on the one bar of this row, at 285 + 63.
    for (const char *m : {"QR5quant_jogos1", "QR6quant_jogos1", "QR7quant_jogos1"})
        QCOMPARE(f.slip().top(QLatin1String(m)), 348);
    QCOMPARE(f.cellTop("panel183"), 285);
    f.scroll("sb_teimosinha", 345);
    // These marks share a single Top, 345 + 59 = 404.
    for (const char *m : {"QR3Concursos1", "QR6Concursos1", "QR12Concursos1", "QR18Concursos1", "QR24Concursos1"})
        QCOMPARE(f.slip().top(QLatin1String(m)), 404);
    QCOMPARE(f.cellTop("Panel55E"), 345);
    // Wide range of row 4: any value in it is taken.
    f.scroll("SBdezenasL4", 133);
    QCOMPARE(f.slip().top("QRDBText_1_31"), 168);
    // 500 lies beyond the range, and the bar stays at its highest value, 133. The call goes
    // straight to the bar instead of through scroll.
    f.calibration->bar("SBdezenasL4")->setPosition(500);
    QCOMPARE(f.calibration->bar("SBdezenasL4")->position(), 133);

    f.scroll("SBdezenasLV3", 95);
    // A column runs through the eight rows of both bets, so cells 3, 13 and so on up to 153 share
    // one Left.
    for (int r = 0; r < 16; ++r)
        QCOMPARE(f.cellLeft(QStringLiteral("Panel%1").arg(3 + 10 * r)), 95);
    // Numbers 3 to 73 are the column's marks in each bet, at 95 + 4.
    for (int n = 3; n <= 73; n += 10) {
        QCOMPARE(f.slip().left(QStringLiteral("QRDBText_1_%1").arg(n)), 99);
        QCOMPARE(f.slip().left(QStringLiteral("QRDBText_2_%1").arg(n)), 99);
    }
    // Extra marks from their own cells, which no column bar moves.
    QCOMPARE(f.slip().left("QR7quant_jogos1"), 94);
    QCOMPARE(f.slip().left("QR5quant_bolao1"), 94);
    f.scroll("SBdezenasLV3", 80);
    // Still 94 after column 3 went from 95 to 80: the mark keeps 4 px from its own cell, panel183,
    // which stands at 90.
    QCOMPARE(f.slip().left("QR7quant_jogos1"), 94);
    QCOMPARE(f.cellLeft("panel183"), 90);
}

// The bars for the name and the bet lines are not tied to Configure, unlike the row and column
// bars, so the same moves must work in the built-in mode too.
void TestQuina::lineBarsInEveryMode()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    // Row bars stand upright; column, name and numbers bars lie flat.
    QCOMPARE(f.calibration->bar("SBdezenasL1")->orientation(), Qt::Vertical);
    QCOMPARE(f.calibration->bar("SBdezenasLV1")->orientation(), Qt::Horizontal);
    // bar() gives null for a name the window does not have. São João has no sbnumerosjogados_3, so
    // the names are looked up before their orientation is read.
    for (const char *bar : {"ScrollBar1", "sbnumerosjogados2", "SBaltNumeracao", "sbnumerosjogados",
                            "SBaltNumeracao_3", "sbnumerosjogados_3"})
        if (f.calibration->bar(QLatin1String(bar)))
            QCOMPARE(f.calibration->bar(QLatin1String(bar))->orientation(), Qt::Horizontal);
    for (const char *mode : {"rb_configPadrao", "RB_Configurar"}) {
        f.check(mode);
        f.scroll("ScrollBar1", 405);
        QCOMPARE(f.child<QLabel>(f.window, "Label_14")->y(), 405);
        QCOMPARE(f.echo("ScrollBar1"), QStringLiteral("405"));
        // 405 + 72 for the name; the two bet lines below get 392 + 127 and 392 + 145.
        QCOMPARE(f.slip().top("QRNome11"), 477);
        f.scroll("sbnumerosjogados2", 392);
        QCOMPARE(f.slip().top("QRNumerosJogo1"), 519);
        QCOMPARE(f.slip().top("QRNumerosJogo2"), 537);
    }
    if (id == PlayslipWindowId::Quina) {
        f.scroll("sbnumerosjogados_3", 402);
        QCOMPARE(f.child<QLabel>(f.window, "Label8")->y(), 402);
        QCOMPARE(f.preCut().top("QRNumerosJogo1"), 472);
        QCOMPARE(f.preCut().top("QRNumerosJogo2"), 490);
        f.scroll("SBaltNumeracao_3", 370);
        QCOMPARE(f.preCut().top("QRNome1"), 490);
    } else {
        // São João has neither this bar nor a pre-cut layout, so callers must be ready for both to
        // be missing.
        QVERIFY(!f.calibration->bar("sbnumerosjogados_3"));
        QVERIFY(!f.window->layouts().preCut());
    }
}

// One bar drives the lines of four playslips on the A4 sheet. Playslips 1 and 2 lie above the
// middle and 3 and 4 below it, and no bar position tried may push a line across.
void TestQuina::a4LinesStayInTheirPlayslips()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    // The height that divides the upper playslips from the lower ones; it differs between the
    // windows.
    const int half = id == PlayslipWindowId::Quina ? 527 : 532;
    for (int position : {365, 379}) {
        f.scroll("SBaltNumeracao", position);
        for (int k = 1; k <= 4; ++k) {
            const int top = f.a4().top(QStringLiteral("QRNome%1").arg(k));
            QVERIFY2(k <= 2 ? top < half : top > half, qPrintable(QString::number(k)));
        }
        QCOMPARE(f.a4().top("QRNome1"), f.a4().top("QRNome2"));
        QCOMPARE(f.a4().top("QRNome3"), f.a4().top("QRNome4"));
    }
    for (int position : {400, 410}) {
        f.scroll("sbnumerosjogados", position);
        for (int p = 1; p <= 4; ++p) {
            const int first = f.a4().top(QStringLiteral("QRNumerosJogo%1").arg(2 * p - 1));
            const int second = f.a4().top(QStringLiteral("QRNumerosJogo%1").arg(2 * p));
            QVERIFY(first < second);
            QVERIFY2(p <= 2 ? second + 17 < half : first > half, qPrintable(QString::number(p)));
        }
        QCOMPARE(f.a4().top("QRNumerosJogo1"), position + 70);
        QCOMPARE(f.a4().top("QRNumerosJogo8"), position + 623);
    }
}

// The margin edits shift the playslip's picture on the mock, one pixel per unit, and the band on
// paper, but leave the marks' layout positions alone. Adding the margin to the marks as well would
// count it twice in print.
void TestQuina::marginsMoveThePicture()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    // The playslip's margins stand in a group of their own, captioned per window.
    for (const char *name : {"SpinEdit6", "SpinEdit7"}) {
        auto *group = qobject_cast<QGroupBox *>(f.spin(name)->parentWidget());
        QVERIFY2(group, name);
        // The Quina caption ends in a space, and the comparison needs it.
        QCOMPARE(group->title(), id == PlayslipWindowId::SaoJoao
                                     ? QStringLiteral("Configurar Margens dos Volantes Para Impressão")
                                     : QStringLiteral("Configurar Margens dos Volantes "));
    }
    // The show step's 1 is held to the built-in's lowest value.
    QCOMPARE(f.spin("SpinEdit6")->value(), 2);
    QCOMPARE(f.spin("SpinEdit7")->value(), 64);
    QCOMPARE(f.cellTop("Image2"), 1);
    QCOMPARE(f.cellLeft("Image2"), 5);
    const int mark = f.slip().left("QRDBText_1_1");
    f.spin("SpinEdit7")->setValue(70);
    // 70 - 64 = 6 units to the right of the starting 5.
    QCOMPARE(f.cellLeft("Image2"), 11);
    QCOMPARE(f.cellLeft("Panel1"), 43);
    QCOMPARE(f.slip().left("QRDBText_1_1"), mark);
    f.spin("SpinEdit6")->setValue(5);
    QCOMPARE(f.cellTop("Image2"), 4);
    const auto printed = f.print("SpeedButton3", QStringLiteral("01 02 03 04 05"));
    // Printing takes 2 mm off the top margin, so 5 gives 3 mm; the left margin is used as it is.
    QCOMPARE(qRound(printed.band().top()), qRound(LayoutUnits::fromMm(3)));
    QCOMPARE(qRound(printed.band().left()), qRound(LayoutUnits::fromMm(70)));
    // Stepping down stops at the built-in's lowest value.
    f.spin("SpinEdit6")->setValue(2);
    f.spin("SpinEdit6")->stepBy(-1);
    QCOMPARE(f.spin("SpinEdit6")->value(), 2);
}

void TestQuina::builtIn_data()
{
    // A left or top of -1 means that this side is not compared, which is safe as a marker because
    // builtIn tests for values from 0 up.
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    const auto Q = PlayslipWindowId::Quina;
    const auto S = PlayslipWindowId::SaoJoao;
    QTest::newRow("Q 1_1") << Q << "QRDBText_1_1" << 44 << 90;
    QTest::newRow("Q 2_80") << Q << "QRDBText_2_80" << 260 << 298;
    QTest::newRow("Q 1_15") << Q << "QRDBText_1_15" << 141 << 104;
    QTest::newRow("Q count 7") << Q << "QR7quant_jogos1" << 93 << 337;
    QTest::newRow("Q teim 24") << Q << "QR24Concursos1" << 265 << 400;
    QTest::newRow("Q tens") << Q << "QR2quant_bolao1" << -1 << 438;
    QTest::newRow("Q units") << Q << "QR12quant_bolao1" << -1 << 452;
    QTest::newRow("S 1_1") << S << "QRDBText_1_1" << 44 << 254;
    QTest::newRow("S 1_15") << S << "QRDBText_1_15" << 141 << 266;
    QTest::newRow("S 2_45") << S << "QRDBText_2_45" << 141 << 428;
    QTest::newRow("S 2_80") << S << "QRDBText_2_80" << 260 << 466;
    QTest::newRow("S count 6") << S << "QR6quant_jogos1" << 69 << 508;
    // The São João built-in sets no Top for the teimosinha row, so only the Left is given.
    QTest::newRow("S teim 3 side only") << S << "QR3Concursos1" << 70 << -1;
    QTest::newRow("S tens") << S << "QR1quant_bolao1" << -1 << 584;
    QTest::newRow("S units") << S << "QR3quant_bolao1" << -1 << 600;
}

// Compares one mark per data row, together with the lines, cells and buttons that are the same for
// all rows of a window. Applying the built-in a second time must give the same places, so nothing
// in it may build on the current position.
void TestQuina::builtIn()
{
    QFETCH(PlayslipWindowId, id);
    QFETCH(QString, mark);
    QFETCH(int, left);
    QFETCH(int, top);
    GameCalibrationFixture f(id);
    const bool quina = id == PlayslipWindowId::Quina;
    for (int run = 0; run < 2; ++run) {
        if (left >= 0)
            QCOMPARE(f.slip().left(mark), left);
        if (top >= 0)
            QCOMPARE(f.slip().top(mark), top);
        QCOMPARE(f.slip().top("QRNome11"), quina ? 476 : 631);
        QCOMPARE(f.slip().top("QRNumerosJogo1"), quina ? 491 : 665);
        QCOMPARE(f.slip().top("QRNumerosJogo2"), quina ? 508 : 681);
        // The same cell position is expected in both windows although their marks differ.
        QCOMPARE(f.cellTop("Panel160"), 260);
        QCOMPARE(f.cellLeft("Panel160"), 251);
        QVERIFY(f.visible("SpeedButton3"));
        QVERIFY(!f.visible("SpeedButton8"));
        QVERIFY(!f.visible("SpeedButton6"));
        f.calibration->ApplyBuiltInGeometry();
    }
}

// Returning to the built-in resets cells and marks but leaves the bars alone, so a bar and its row
// may disagree afterwards. The next move of the bar brings them together again.
void TestQuina::builtInAfterBars()
{
    QFETCH(PlayslipWindowId, id);
    GameCalibrationFixture f(id);
    const bool quina = id == PlayslipWindowId::Quina;
    f.check("RB_Configurar");
    f.scroll("SBdezenasL1", 84);
    f.scroll("SBdezenasLV3", 95);
    f.scroll("sb_teimosinha", 345);
    f.check("rb_configPadrao");
    // Back from 84, although the bar itself is still at 84.
    QCOMPARE(f.cellTop("Panel1"), 80);
    QCOMPARE(f.slip().top("QRDBText_1_10"), quina ? 90 : 254);
    QCOMPARE(f.cellLeft("Panel153"), 89);
    QCOMPARE(f.slip().left("QRDBText_2_73"), 92);
    // The bars and their edits stay where the player left them.
    QCOMPARE(f.calibration->bar("SBdezenasL1")->position(), 84);
    QCOMPARE(f.echo("SBdezenasLV3"), QStringLiteral("95"));
    // The São João built-in has no teimosinha row: it stays where the bar put it.
    QCOMPARE(f.slip().top("QR3Concursos1"), quina ? 400 : 404);
    QCOMPARE(f.cellTop("Panel51a"), quina ? 350 : 345);
}

// Tries both directions, because either window may be the one that wrote the file.
void TestQuina::savedInOneLoadsInTheOther_data()
{
    QTest::addColumn<PlayslipWindowId>("saving");
    QTest::addColumn<PlayslipWindowId>("loading");
    QTest::newRow("Quina to São João") << PlayslipWindowId::Quina << PlayslipWindowId::SaoJoao;
    QTest::newRow("São João to Quina") << PlayslipWindowId::SaoJoao << PlayslipWindowId::Quina;
}

// Both windows read and write one section, so a geometry saved in one has to give the same Tops
// and Lefts in the other. Four bars are moved; the rest save the positions they start with.
void TestQuina::savedInOneLoadsInTheOther()
{
    QFETCH(PlayslipWindowId, saving);
    QFETCH(PlayslipWindowId, loading);
    GameCalibrationFixture f(saving);
    f.check("RB_Configurar");
    f.scroll("SBdezenasL1", 85);
    f.scroll("SBdezenasL21", 395);
    f.scroll("sb_teimosinha", 341);
    f.scroll("SBdezenasLV10", 250);
    QVERIFY(f.calibration->SaveGeometry());
    // The file object lives only inside the lambda, so the file is closed again before the other
    // window opens it.
    const QByteArray saved = [&] {
        QFile in(f.calibration->filePath());
        in.open(QIODevice::ReadOnly);
        return in.readAll();
    }();
    QVERIFY(saved.contains("[config_quina_primeira]\r\nLinha1=85\r\nLinha2=91\r\n"));
    // The order of the rows is part of the format: Linha18B follows Linha16, and the columns come
    // after Linha21.
    QVERIFY(saved.contains("Linha16=260\r\nLinha18B=292\r\nLinha19=341\r\nLinha20=378\r\nLinha21=395\r\nCol1=43\r\n"));
    QVERIFY(saved.contains("Col10=250\r\n"));

    f.reopen(loading);
    f.check("rb_configsalva");
    QVERIFY(f.visible("SpeedButton8"));
    QVERIFY(!f.visible("SpeedButton3"));
    QCOMPARE(f.echo("SBdezenasL1"), QStringLiteral("85"));
    QCOMPARE(f.calibration->bar("SBdezenasL21")->position(), 395);
    QCOMPARE(f.slip().top("QRDBText_1_1"), 117);
    QCOMPARE(f.slip().top("QR12quant_bolao1"), 395 + 81);
    QCOMPARE(f.slip().top("QR24Concursos1"), 341 + 59);
    // Column 10 was saved at 250, and its number marks stand 4 px further right.
    QCOMPARE(f.slip().left("QRDBText_2_80"), 254);
    QCOMPARE(f.slip().left("QR24Concursos1"), 260);
    QCOMPARE(f.dialogs->texts(), QStringList());
}

// Covers three readings of the file in one Quina window: a complete file with an excessive value,
// the same file with one key removed, and the margins of the pre-cut tab.
void TestQuina::refusedLoadsAndPreCutMargins()
{
    GameCalibrationFixture f(PlayslipWindowId::Quina);
    // Keys in capitals are found; a value outside the wide row-4 range is held by its bar.
    QByteArray file = "[CONFIG_QUINA_PRIMEIRA]\r\n";
    for (int r = 1; r <= 16; ++r)
        file += "LINHA" + QByteArray::number(r) + "=" + (r == 4 ? "140" : "100") + "\r\n";
    file += "Linha18B=290\r\nLinha19=350\r\nLinha20=380\r\nLinha21=390\r\n";
    for (int c = 1; c <= 10; ++c)
        file += "COL" + QByteArray::number(c) + "=" + QByteArray::number(40 + 20 * c) + "\r\n";
    {
        // The inner block closes the file and so flushes it before the mode change reads it.
        QFile out(f.calibration->filePath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    f.check("rb_configsalva");
    // The echo shows the number from the file, while the bar and the marks use the held one: 133 +
    // 35 = 168, not 175.
    QCOMPARE(f.echo("SBdezenasL4"), QStringLiteral("140"));
    QCOMPARE(f.calibration->bar("SBdezenasL4")->position(), 133);
    QCOMPARE(f.slip().top("QRDBText_1_40"), 133 + 35);
    QCOMPARE(f.echo("SBdezenasLV3"), QStringLiteral("100"));

    // A file without the count row: nothing changes.
    file.replace("Linha18B=290\r\n", "");
    {
        QFile out(f.calibration->filePath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // The saved mode is still chosen from the step before. Leaving it makes the next check a real
    // change of mode that reads the new file, and also puts the built-in geometry in place.
    f.check("rb_configPadrao");
    f.check("rb_configsalva");
    QVERIFY(!f.dialogs->texts().isEmpty());
    QCOMPARE(f.dialogs->texts().last(),
             QStringLiteral("A configuração salva não pode ser usada: falta o valor de Linha18B. Nada foi alterado."));
    // The built-in Top of row 4. Applying the refused file would have given 168 again.
    QCOMPARE(f.slip().top("QRDBText_1_40"), 129);

    // Pre-cut margins: read each time the tab shows; a missing section keeps the edits.
    auto *pages = f.child<QTabWidget>(f.window, "PageControl1");
    auto *cut = f.child<QWidget>(f.window, "TabSheet6");
    pages->setCurrentWidget(cut);
    QCOMPARE(f.spin("SpinEdit8")->value(), 0);
    QCOMPARE(f.spin("SpinEdit9")->value(), 64);
    f.spin("SpinEdit8")->setValue(3);
    f.spin("SpinEdit9")->setValue(70);
    QVERIFY(f.calibration->SavePrecutMargins());
    // Spoils the edit on purpose, so that the 3 expected below has to come from the file.
    f.spin("SpinEdit8")->setValue(0);
    // Selecting the page that is already current changes nothing in a QTabWidget, so the test
    // leaves the tab before showing it again.
    pages->setCurrentIndex(0);
    pages->setCurrentWidget(cut);
    QCOMPARE(f.spin("SpinEdit8")->value(), 3);
    QCOMPARE(f.spin("SpinEdit9")->value(), 70);
}

// Checks both print buttons against the layout positions, first with the built-in geometry and
// then with one saved, reopened and loaded.
void TestQuina::printedMarks()
{
    QFETCH(PlayslipWindowId, id);
    const bool quina = id == PlayslipWindowId::Quina;
    GameCalibrationFixture f(id);
    // Built-in: margin (top − 2 mm) + position.
    auto p = f.print("SpeedButton3", QStringLiteral("01 15 80"));
    QCOMPARE(qRound(p.band().top()), qRound(LayoutUnits::fromMm(0)));
    QCOMPARE(p.at("QRDBText_1_1"), QPointF(44, quina ? 90 : 254));
    QCOMPARE(p.at("QRDBText_1_80"), QPointF(260, quina ? 181 : 341));

    // A saved geometry, loaded in a new window.
    f.check("RB_Configurar");
    f.scroll("SBdezenasL1", 86);
    f.scroll("SBdezenasLV1", 40);
    QVERIFY(f.calibration->SaveGeometry());
    f.reopen(id);
    // Set before the load on purpose: the band top of 12 - 2 = 10 mm shows that loading a geometry
    // leaves the margin edit alone.
    f.spin("SpinEdit6")->setValue(12);
    f.check("rb_configsalva");
    p = f.print("SpeedButton8", QStringLiteral("01 15 80"));
    QCOMPARE(qRound(p.band().top()), qRound(LayoutUnits::fromMm(10)));
    QCOMPARE(qRound(p.band().left()), qRound(LayoutUnits::fromMm(64)));
    // Left is 40 + 2 and Top is 86 + 32, the same in both windows, whereas their built-in Tops are
    // 90 and 254.
    QCOMPARE(p.at("QRDBText_1_1"), QPointF(42, 118));
}

QTEST_MAIN(TestQuina)
#include "tst_quina.moc"
