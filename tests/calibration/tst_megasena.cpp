/*
 * Drives a Mega-Sena playslip window through its calibration and compares pixel positions on the
 * mock, on the report layouts and on the recorded print. A bar's position becomes the Left or Top
 * of its mock cells, and the report marks land at that position plus an offset of their own.
 * RB_Configurar lets the geometry bars act, rb_configPadrao brings the built-in tables back, and
 * rb_configsalva loads the file written by SaveGeometry. Tests of persistence therefore save
 * first, reopen the window and then choose the saved mode.
 */
#include "GameCalibrationFixture.h"
#include "LayoutCoordinates.h"

// The Mega-Sena window's calibration.
class TestMegaSena : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again for each data row, so bar moves made
    // in one row never reach the next.
    void init() { f = std::make_unique<GameCalibrationFixture>(PlayslipWindowId::MegaSena); }
    // Runs after a failed comparison too. Resetting here also destroys the old window before init
    // builds another; assigning over a live pointer would build the new fixture first.
    void cleanup() { f.reset(); }

    void configureBars_data();
    void configureBars();
    void columnBars();
    void betThreeStaysBelowBetTwo();
    void labelBars();
    void builtIn();
    void saveRightAfterOpeningLoadsBack();
    void loadRefusals();
    void preCutMargins();
    void printedMarks();

private:
    // Holds a fixture from init to cleanup, so the test bodies use it without a null check.
    std::unique_ptr<GameCalibrationFixture> f;
};

void TestMegaSena::configureBars_data()
{
    // The column names and types have to match the QFETCH lines of configureBars, and the values
    // of a row follow the order in which the columns are added.
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("markTop");
    // markTop is the position plus the mark's own offset: 60 + 8 = 68 here, while the teimosinha
    // row further down has 275 + 73 = 348.
    QTest::newRow("row 1") << "SBdezenasL1" << 60 << "Panel10" << "QRDBText_1_10" << 68;
    QTest::newRow("bet 2 row 6") << "SBdezenasL12" << 185 << "Panel111" << "QRDBText_2_51" << 221;
    QTest::newRow("bet 3 row 1") << "SBdezenasL13" << 213 << "Panel121" << "QRDBText_3_1" << 233;
    QTest::newRow("sizes") << "SBdezenasL20" << 220 << "panel190" << "QR15quant_jogos1" << 278;
    QTest::newRow("teimosinha") << "sb_teimosinha" << 275 << "Panel53c" << "QR8Concursos1" << 348;
    QTest::newRow("tens") << "SBdezenasL21" << 315 << "Panel129x" << "QR9quant_bolao1" << 352;
    QTest::newRow("units") << "SBdezenasL22" << 320 << "Panel140x" << "QR19quant_bolao1" << 356;
    QTest::newRow("hundred") << "SBdezenasL23" << 345 << "Panel141x" << "QR20quant_bolao1" << 383;
}

// Makes the same move twice, first in the built-in mode and then in Configure. The mark must keep
// its Top through the first move and through the change of mode, and take position plus offset
// after the second.
void TestMegaSena::configureBars()
{
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QString, cell);
    QFETCH(QString, mark);
    QFETCH(int, markTop);
    const int before = f->slip().top(mark);
    f->scroll(bar, position);   // built-in mode: the thumb only
    QCOMPARE(f->slip().top(mark), before);
    // Compared with the bar's own position and not with the requested one, so the check holds
    // wherever the thumb ends up in this mode.
    QCOMPARE(f->echo(bar), QString::number(f->calibration->bar(bar)->position()));
    f->check("RB_Configurar");
    QCOMPARE(f->slip().top(mark), before);
    f->scroll(bar, position);
    QCOMPARE(f->echo(bar), QString::number(position));
    QCOMPARE(f->cellTop(cell), position);
    QCOMPARE(f->slip().top(mark), markTop);
}

// A column bar moves a group that mixes bet numbers with extra cells, and the marks of one group
// need not share an offset.
void TestMegaSena::columnBars()
{
    f->check("RB_Configurar");
    f->scroll("SBdezenasLV1", 50);
    // The explicit reference return type hands out the group inside the spec instead of a copy. g
    // is read long after the lambda ends, so the spec behind megaSena() has to outlive this
    // function. qFatal ends the program, which is why no return follows it.
    const PlaceGroup &g = [&]() -> const PlaceGroup & {
        for (const BarSpec &b : CalibrationSpecs::megaSena().bars)
            if (b.name == QLatin1String("SBdezenasLV1"))
                return b.group;
        qFatal("no bar");
    }();
    QCOMPARE(g.cells.size(), 22);
    QCOMPARE(g.marks.size(), 22);
    for (const QString &c : g.cells)
        QCOMPARE(f->cellLeft(c), 50);
    for (const MarkPlacement &m : g.marks)
        QCOMPARE(f->slip().left(m.mark), 52);
    // Extra cells that belong to column 1 although their names do not follow the numbering of the
    // bet cells.
    QVERIFY(g.cells.contains("Panel141x") && g.cells.contains("panel181") && g.cells.contains("Panel171"));

    f->scroll("SBdezenasLV3", 100);
    QCOMPARE(f->slip().left("QRDBText_3_53"), 104);
    QCOMPARE(f->slip().left("QR8quant_jogos1"), 104);
    // Three offsets under one bar at 100: the number mark gets +4, this one +1, and the cell
    // Panel52b stands at -3.
    QCOMPARE(f->slip().left("QR4Concursos1"), 101);
    QCOMPARE(f->cellLeft("Panel52b"), 97);
    f->scroll("SBdezenasLV10", 260);
    QCOMPARE(f->cellLeft("Panel140x"), 260);
    QCOMPARE(f->slip().left("QR19quant_bolao1"), 264);
    // Column 10 is at 260 now, yet this cell is at 240, so it does not take the column's Left as
    // Panel140x does.
    QCOMPARE(f->cellLeft("Panel129x"), 240);
    QCOMPARE(f->slip().left("QR2Concursos1"), 51);
    // Column 8 reaches 219 at most.
    f->scroll("SBdezenasLV8", 230);
    QCOMPARE(f->cellLeft("Panel8"), 219);
    QCOMPARE(f->slip().left("QRDBText_1_8"), 223);
}

// Bars 7 to 12 are the rows of bet 2 and bars 13 to 18 those of bet 3. All twelve shift by the
// same step, after which the rows of bet 3 must still follow the last row of bet 2 in order.
void TestMegaSena::betThreeStaysBelowBetTwo()
{
    f->check("RB_Configurar");
    // Every bar of bets 2 and 3 at its start, then at the ends of the ranges.
    for (int step : {0, -10, 10}) {
        for (int g = 7; g <= 18; ++g) {
            const QString bar = QStringLiteral("SBdezenasL%1").arg(g);
            f->scroll(bar, f->calibration->bar(bar)->position() + step);
        }
        QVERIFY(f->cellTop("Panel121") > f->cellTop("Panel111"));
        // Row 6 of bet 2 is the starting point, so the first turn of the loop measures the gap
        // between the two bets.
        int previous = f->slip().top("QRDBText_2_51");
        for (int r = 1; r <= 6; ++r) {
            // The first number of row r stands for the whole row: r = 1 gives 1 and r = 6 gives
            // 51.
            const int top = f->slip().top(QStringLiteral("QRDBText_3_%1").arg(10 * (r - 1) + 1));
            QVERIFY2(top > previous, qPrintable(QString::number(r)));
            // The upper limit catches a row that keeps its order but drifts too far down.
            QVERIFY(top - previous < 20);
            previous = top;
        }
        for (int g = 7; g <= 18; ++g) {
            const QString bar = QStringLiteral("SBdezenasL%1").arg(g);
            // Undoes the step relative to where the bar stands. This returns to the start only if
            // the bar was not stopped at an end of its range, and the two comparisons after the
            // loop rely on it.
            f->scroll(bar, f->calibration->bar(bar)->position() - step);
        }
    }
    // At the built-in cell Tops the marks land 5 px above the built-in's.
    QCOMPARE(f->slip().top("QRDBText_3_1"), 233);
    QCOMPARE(f->slip().top("QRDBText_3_51"), 297);
}

void TestMegaSena::labelBars()
{
    // The second pass expects the same Tops, so a line's place must come from the bar's position
    // and not be added to the place it already has.
    for (int run = 0; run < 2; ++run) {
        f->scroll("sbnumerosjogados", 400);
        const int lines[9] = {470, 488, 506, 470, 488, 506, 467, 485, 503};
        for (int k = 1; k <= 9; ++k)
            QCOMPARE(f->a4().top(QStringLiteral("QRNumerosJogo%1").arg(k)), lines[k - 1]);
    }
    f->scroll("SBaltNumeracao", 380);
    QCOMPARE(f->a4().top("QRNome1"), 500);
    // The name follows whichever bar moved last.
    f->scroll("ScrollBar1", 420);
    QCOMPARE(f->slip().top("QRNome1"), 495);
    f->scroll("sbnumerosjogados2", 460);
    // The numbers bar places the name as well, at 460 + 8, which overrides the 495 left by
    // ScrollBar1.
    QCOMPARE(f->slip().top("QRNome1"), 468);
    QCOMPARE(f->slip().top("QRNumerosJogo3"), 568);
    // One more than the 420 set before, so the bar really moves; 421 + 75 = 496 shows that the
    // name follows it again.
    f->scroll("ScrollBar1", 421);
    QCOMPARE(f->slip().top("QRNome1"), 496);
    f->scroll("ScrollBar2", 50);
    QCOMPARE(f->child<QLabel>(f->window, "Label13")->x(), 50);
    QCOMPARE(f->slip().left("QRNome1"), 52);
    QCOMPARE(f->slip().left("QRNumerosJogo2"), 52);
    f->scroll("SBaltNumeracao_2", 380);
    QCOMPARE(f->preCut().top("QRNome1"), 490);
    f->scroll("sbnumerosjogados_3", 400);
    QCOMPARE(f->preCut().top("QRNumerosJogo1"), 470);
    QCOMPARE(f->preCut().top("QRNumerosJogo2"), 486);
    QCOMPARE(f->preCut().top("QRNumerosJogo3"), 503);
}

// Checks the whole built-in table, disturbs it with two bars and a margin, returns to the built-in
// mode and checks the table again. The second pass fails if any checked mark or cell keeps a moved
// position.
void TestMegaSena::builtIn()
{
    // Marks and cells have separate tables because no bar offset links them here: row 1 has its
    // mark at 50 and its cell at 54, whereas its bar puts the mark 8 px below the cell.
    const int tops[18] = {50, 64, 77, 87, 98, 113, 145, 158, 171, 181, 193, 208, 238, 253, 265, 277, 288, 302};
    const int cellTops[18] = {54, 68, 78, 91, 94, 109, 132, 125, 135, 144, 153, 167, 213, 228, 240, 252, 263, 277};
    const int lefts[10] = {56, 79, 103, 126, 150, 173, 199, 222, 246, 272};
    const int cellLefts[10] = {56, 77, 99, 122, 145, 168, 193, 216, 240, 264};
    for (int run = 0; run < 2; ++run) {
        for (int bet = 1; bet <= 3; ++bet)
            for (int n = 1; n <= 60; ++n) {
                // Bet 2, number 51 gives r = 6 + 5 = 11 and c = 0, so its mark is expected at Top
                // 208 and Left 56, and its cell is Panel111.
                const int r = 6 * (bet - 1) + (n - 1) / 10;
                const int c = (n - 1) % 10;
                const QString mark = QStringLiteral("QRDBText_%1_%2").arg(bet).arg(n);
                const QString cell = QStringLiteral("Panel%1").arg(60 * (bet - 1) + n);
                QCOMPARE(f->slip().top(mark), tops[r]);
                QCOMPARE(f->slip().left(mark), lefts[c]);
                QCOMPARE(f->cellTop(cell), cellTops[r]);
                QCOMPARE(f->cellLeft(cell), cellLefts[c]);
            }
        for (int k = 10; k <= 19; ++k) {
            // The marks run from 10 to 19 and their cells from Panel131x to Panel140x.
            QCOMPARE(f->slip().top(QStringLiteral("QR%1quant_bolao1").arg(k)), 462);
            QCOMPARE(f->cellTop(QStringLiteral("Panel%1x").arg(121 + k)), 388);
        }
        QCOMPARE(f->slip().left("QR13quant_jogos1"), 223);
        QCOMPARE(f->slip().left("QR12quant_jogos1"), 199);
        QCOMPARE(f->slip().top("QR13quant_jogos1"), 340);
        QCOMPARE(f->slip().left("QR2Concursos1"), 51);
        QCOMPARE(f->slip().left("QR4Concursos1"), 101);
        QCOMPARE(f->slip().left("QR8Concursos1"), 150);
        QCOMPARE(f->slip().top("QR8Concursos1"), 414);
        QCOMPARE(f->slip().top("QR9quant_bolao1"), 450);
        QCOMPARE(f->slip().top("QR20quant_bolao1"), 473);
        QCOMPARE(f->slip().top("QRNome1"), 487);
        QCOMPARE(f->slip().top("QRNumerosJogo3"), 548);
        // The show step then places the strips; the marks keep the built-in's.
        if (run == 0) {
            QCOMPARE(f->child<QLabel>(f->window, "Label_14")->y(), 410);
            QCOMPARE(f->child<QLabel>(f->window, "Label13")->y(), 454);
        }
        QVERIFY(f->visible("SpeedButton3"));
        QVERIFY(!f->visible("SpeedButton8"));
        // After bar moves the built-in brings everything back; bars and margins stay.
        f->check("RB_Configurar");
        f->scroll("SBdezenasL14", 230);
        f->scroll("SBdezenasLV8", 210);
        f->spin("SpinEdit6")->setValue(20);
        f->check("rb_configPadrao");
        QCOMPARE(f->calibration->bar("SBdezenasL14")->position(), 230);
        QCOMPARE(f->spin("SpinEdit6")->value(), 20);
    }
    f->spin("SpinEdit6")->setValue(37);
    // Fifty steps down from 37 would reach -13; the edit has to stop at 2.
    for (int i = 0; i < 50; ++i)
        f->spin("SpinEdit6")->stepBy(-1);
    QCOMPARE(f->spin("SpinEdit6")->value(), 2);
    for (int i = 0; i < 100; ++i)
        f->spin("SpinEdit7")->stepBy(-1);
    QCOMPARE(f->spin("SpinEdit7")->value(), 0);
}

// Saves without touching a bar, so the file holds the bars' starting positions. Those differ from
// the built-in places, which lets the checks after reopening tell a real load from a window that
// still shows the built-in.
void TestMegaSena::saveRightAfterOpeningLoadsBack()
{
    f->check("RB_Configurar");
    QVERIFY(f->calibration->SaveGeometry());
    QFile in(f->calibration->filePath());
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray saved = in.readAll();
    QVERIFY(saved.startsWith("[config_ms_primeira]\r\nLinha1=61\r\n"));
    QVERIFY(saved.contains("Linha18=277\r\nLinha19=280\r\nLinha20=223\r\nLinha21=315\r\nLinha22=325\r\nLinha23=335\r\nCol1=51\r\n"));
    // One section line, 23 Linha lines and 10 Col lines, each ended by CR LF.
    QCOMPARE(saved.count("\r\n"), 34);
    f->reopen(PlayslipWindowId::MegaSena);
    f->check("rb_configsalva");
    QCOMPARE(f->dialogs->texts(), QStringList());
    QCOMPARE(f->echo("SBdezenasL13"), QStringLiteral("213"));
    // The built-in has this mark at 50, so 69 can come only from the loaded row.
    QCOMPARE(f->slip().top("QRDBText_1_1"), 61 + 8);
    QCOMPARE(f->slip().top("QRDBText_3_1"), 213 + 20);
    QCOMPARE(f->slip().left("QRDBText_1_1"), 51 + 2);
    QCOMPARE(f->slip().top("QR20quant_bolao1"), 335 + 38);
}

// A file with a missing key must be refused as a whole. The rows ahead of the gap are valid, so a
// loader that applied values while reading would already have moved row 1.
void TestMegaSena::loadRefusals()
{
    QFile out(f->calibration->filePath());
    QVERIFY(out.open(QIODevice::WriteOnly));
    QByteArray file = "[config_ms_primeira]\r\n";
    for (int k = 1; k <= 19; ++k)
        file += "Linha" + QByteArray::number(k) + "=100\r\n";
    // Linha20 is left out, and no Col line is written either; the single expected message names
    // Linha20.
    file += "Linha21=315\r\nLinha22=325\r\nLinha23=335\r\n";
    out.write(file);
    // Closing flushes the buffered text to disk before the window reads the file.
    out.close();
    const int before = f->slip().top("QRDBText_1_1");
    f->check("rb_configsalva");
    QCOMPARE(f->dialogs->texts(),
             QStringList{"A configuração salva não pode ser usada: falta o valor de Linha20. Nada foi alterado."});
    QCOMPARE(f->slip().top("QRDBText_1_1"), before);
    QCOMPARE(f->echo("SBdezenasL1"), QString::number(f->calibration->bar("SBdezenasL1")->position()));
    // The refusal does not switch the mode back: the saved mode's print button is showing.
    QVERIFY(f->visible("SpeedButton8"));
}

void TestMegaSena::preCutMargins()
{
    auto *pages = f->child<QTabWidget>(f->window, "PageControl1");
    auto *cut = f->child<QWidget>(f->window, "TabSheet6");
    // No saved section: the spin edits keep their values.
    pages->setCurrentWidget(cut);
    QCOMPARE(f->spin("SpinEdit18")->value(), -5);
    QCOMPARE(f->spin("SpinEdit19")->value(), 62);
    f->spin("SpinEdit18")->setValue(4);
    f->spin("SpinEdit19")->setValue(60);
    QVERIFY(f->calibration->SavePrecutMargins());
    f->reopen(PlayslipWindowId::MegaSena);
    // The window is a new one after reopen, so the tab control and its page have to be looked up
    // again.
    pages = f->child<QTabWidget>(f->window, "PageControl1");
    pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet6"));
    // 4 instead of the -5 seen at the first opening shows that the value came from the file.
    QCOMPARE(f->spin("SpinEdit18")->value(), 4);
    QCOMPARE(f->spin("SpinEdit19")->value(), 60);
}

// Follows the geometry onto paper. The band carries the margins in millimetres, while the marks
// are compared at their layout positions.
void TestMegaSena::printedMarks()
{
    auto p = f->print("SpeedButton3", QStringLiteral("01 02 03 04 05 60"));
    QCOMPARE(qRound(p.band().top()), qRound(LayoutUnits::fromMm(35)));
    QCOMPARE(qRound(p.band().left()), qRound(LayoutUnits::fromMm(62)));
    QCOMPARE(p.at("QRDBText_1_1"), QPointF(56, 50));
    QCOMPARE(p.at("QRDBText_1_60"), QPointF(272, 113));

    f->check("RB_Configurar");
    f->scroll("SBdezenasL6", 120);
    f->scroll("SBdezenasLV10", 270);
    QVERIFY(f->calibration->SaveGeometry());
    f->reopen(PlayslipWindowId::MegaSena);
    f->check("rb_configsalva");
    p = f->print("SpeedButton8", QStringLiteral("01 02 03 04 05 60"));
    QCOMPARE(qRound(p.band().top()), qRound(LayoutUnits::fromMm(35)));
    // Both moved bars meet in number 60: Left 270 + 4 and Top 120 + 24. Number 1 shows the bars
    // left alone, at 51 + 2 and 61 + 8.
    QCOMPARE(p.at("QRDBText_1_60"), QPointF(274, 144));
    QCOMPARE(p.at("QRDBText_1_1"), QPointF(53, 69));
}

QTEST_MAIN(TestMegaSena)
#include "tst_megasena.moc"
