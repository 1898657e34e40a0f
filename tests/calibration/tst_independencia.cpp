/*
 * Drives one playslip window through its bars, radios, spin edits and buttons, then checks where
 * the on-screen cells, the printed marks and the saved file end up. The tests share the fixture f,
 * which holds the window, its calibration and the captured dialogs and is rebuilt for each run. A
 * mark's expected place is its cell's position plus an offset, and the offset depends on the path
 * taken: the built-in geometry, the configure step, a bar scroll and a file load do not all use
 * the same one. The helpers read and write the calibration's file directly, so a load can be given
 * hand-made text.
 */
#include "GameCalibrationFixture.h"
#include "LayoutCoordinates.h"

#include <QFile>
#include <QStyleOptionSpinBox>

// The Lotofácil da Independência window's calibration.
class TestIndependencia : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so no row sees
    // what the one before it scrolled, loaded or selected.
    void init() { f = std::make_unique<GameCalibrationFixture>(PlayslipWindowId::Independencia); }
    void cleanup() { f.reset(); }

    void builtInAndModes();
    void configureAndBars_data();
    void configureAndBars();
    void countBarAndRowTen();
    void loadPlacesWithItsOwnOffsets();
    void brokenFilesChangeNothing_data();
    void brokenFilesChangeNothing();
    void labelBars();
    void marginsAndPicture();
    void linkToPaper();

private:
    // The click lands in the line edit inside the spin box, not on its arrows, so the window sees
    // a click while the value stays as it was.
    void click(const char *spin) const
    {
        QTest::mouseClick(f->spin(spin)->findChild<QLineEdit *>(), Qt::LeftButton, {}, QPoint(4, 4));
    }
    // QTabWidget reports a change only when the current page differs. Going through TabSheet3
    // first makes showing the wanted tab count as a change even when it is already in front.
    void showTab(const char *tab) const
    {
        auto *pages = f->child<QTabWidget>(f->window, "PageControl1");
        pages->setCurrentWidget(f->child<QWidget>(f->window, "TabSheet3"));
        pages->setCurrentWidget(f->child<QWidget>(f->window, tab));
    }
    // A file that can't be opened reads as an empty array, so the comparison in the calling test
    // fails on it.
    QByteArray fileText() const
    {
        QFile in(f->calibration->filePath());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // WriteOnly truncates, so the text given here is the whole file afterwards and nothing from an
    // earlier save remains.
    void writeFile(const QByteArray &text) const
    {
        QFile out(f->calibration->filePath());
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    // A saved geometry with every key.
    static QByteArray savedGeometry(const QByteArray &leaveOut = QByteArray())
    {
        // Each of the 17 values differs from what the window saves right after opening, for
        // example Linha1 60 against 63. A mark moved by a load can therefore be told from one that
        // stayed.
        QByteArray text = "[config_primeira_independencia]\r\n";
        const QList<QPair<QByteArray, int>> keys{{"Linha1", 60},  {"Linha2", 80},  {"Linha3", 95},  {"Linha4", 110},
                                                 {"Linha5", 125}, {"Linha6", 150}, {"Linha7", 165}, {"Linha8", 180},
                                                 {"Linha9", 196}, {"Linha10", 212}, {"Linha11", 220}, {"Linha12", 270},
                                                 {"Col1", 38},    {"Col2", 74},    {"Col3", 108},   {"Col4", 143},
                                                 {"Col5", 178}};
        // The key named in leaveOut is skipped and the others keep their order, which gives the
        // broken-file tests a file that lacks just one key.
        for (const auto &k : keys)
            if (k.first != leaveOut)
                text += k.first + '=' + QByteArray::number(k.second) + "\r\n";
        return text;
    }
    std::unique_ptr<GameCalibrationFixture> f;
};

void TestIndependencia::builtInAndModes()
{
    QCOMPARE(f->spin("SpinEdit6")->value(), 47);   // the show step's, after the built-in's 4
    // The show step fills these echo edits only; the pre-cut name's stays empty.
    const std::pair<const char *, const char *> echoes[] = {{"SBaltNumeracao", "332"}, {"sbnumerosjogados", "360"},
                                                            {"ScrollBar1", "275"},     {"sbnumerosjogados2", "336"},
                                                            {"sbnumerosjogados3", "360"}, {"SBaltNumeracao2", ""}};
    for (const auto &[bar, text] : echoes)
        QCOMPARE(f->echo(QLatin1String(bar)), QLatin1String(text));
    // The second pass checks the same positions after ApplyBuiltInGeometry has run again, so
    // applying it twice must not add its offsets twice.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(f->slip().position("QRDBText_1_1"), (LayoutPoint{237, 73}));
        QCOMPARE(f->slip().position("QRDBText_1_21"), (LayoutPoint{48, 73}));
        // Marks count down five rows, then move one column to the left. Number 13 has (13 - 1) % 5
        // = 2, the third row, and 12 / 5 = 2 columns in from the right, the middle one. Its place
        // is 107 + 34 = 141 and 94 + 21 = 115.
        QCOMPARE(f->slip().position("QRDBText_1_13"), (LayoutPoint{141, 115}));
        QCOMPARE(f->slip().position("QRDBText_2_25"), (LayoutPoint{48, 271}));
        QCOMPARE(f->slip().position("QRDBText_2_9"), (LayoutPoint{189, 251}));
        // The built-in has its own figure for the count marks. The SBdezenasL11 bar and a load use
        // the cell plus 71 instead, which from the 223 saved at opening would give 294, not 303.
        QCOMPARE(f->slip().position("QR15jogo1"), (LayoutPoint{48, 303}));
        QCOMPARE(f->slip().position("QR10Concursos1"), (LayoutPoint{189, 331}));
        QCOMPARE(f->slip().top("QRNome1"), 420);
        QCOMPARE(f->slip().top("QRNumerosJogo1"), 480);
        QCOMPARE(f->slip().top("QRNumerosJogo2"), 498);
        QCOMPARE(f->cellLeft("Panel46"), 40);
        QCOMPARE(f->cellTop("Panel30"), 210);
        f->calibration->ApplyBuiltInGeometry();
    }
    // Two modes; the save and load buttons stay, whatever the mode.
    QVERIFY(!f->visible("rb_configsalva"));
    // A value other than 4 goes in first, so the 4 expected further down has to come from the
    // change of mode.
    f->spin("SpinEdit6")->setValue(47);
    f->check("RB_Configurar");
    QVERIFY(f->visible("SpeedButton6") && f->visible("SpeedButton7") && f->visible("SpeedButton3"));
    f->scroll("SBdezenasL6", 150);
    // The bar's own offset for row 6 is 36, so 150 gives 186. The built-in's is 41, so the return
    // to it below gives 147 + 41 = 188.
    QCOMPARE(f->slip().top("QRDBText_2_1"), 186);
    f->check("rb_configPadrao");
    QVERIFY(f->visible("SpeedButton6") && f->visible("SpeedButton7") && f->visible("SpeedButton3"));
    QCOMPARE(f->spin("SpinEdit6")->value(), 4);
    QCOMPARE(f->spin("SpinEdit7")->value(), 63);
    QCOMPARE(f->cellTop("Panel26"), 147);
    QCOMPARE(f->slip().top("QRDBText_2_1"), 188);
    // Going back to the built-in moves the cells and marks but leaves the bar and its echo at 150.
    // After a mode change the bar's position therefore need not match its cell, which is at 147
    // again.
    QCOMPARE(f->echo("SBdezenasL6"), QStringLiteral("150"));
    QCOMPARE(f->calibration->bar("SBdezenasL6")->position(), 150);
    // The checked radio again: nothing.
    f->spin("SpinEdit6")->setValue(20);
    // Applying the built-in would put 4 back into SpinEdit6, so the 20 that stays shows that
    // nothing ran.
    f->check("rb_configPadrao");
    QCOMPARE(f->spin("SpinEdit6")->value(), 20);
}

void TestIndependencia::configureAndBars_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<int>("expected");
    // A row bar is checked with one cell and one mark, and the bar's name doubles as the data
    // row's name. Column bars move cells of several groups, so they get their own lists below.
    const auto row = [](const char *bar, int position, const char *cell, const char *mark, int expected) {
        QTest::newRow(bar) << QString::fromLatin1(bar) << position << QStringList{QLatin1String(cell)}
                           << QStringList{QLatin1String(mark)} << expected;
    };
    // The expected top is the position plus the bar's own offset: 60 + 12 = 72 here, rising to 215
    // + 56 = 271 for row 10 and 270 + 71 = 341 for sb_teimosinha.
    row("SBdezenasL1", 60, "Panel21", "QRDBText_1_21", 72);
    row("SBdezenasL2", 80, "Panel7", "QRDBText_1_7", 96);
    row("SBdezenasL3", 90, "Panel3", "QRDBText_1_3", 109);
    row("SBdezenasL4", 110, "Panel24", "QRDBText_1_24", 133);
    row("SBdezenasL5", 130, "Panel10", "QRDBText_1_10", 158);
    row("SBdezenasL6", 150, "Panel46", "QRDBText_2_21", 186);
    row("SBdezenasL7", 170, "Panel27", "QRDBText_2_2", 214);
    row("SBdezenasL8", 180, "Panel38", "QRDBText_2_13", 227);
    row("SBdezenasL9", 200, "Panel49", "QRDBText_2_24", 251);
    row("SBdezenasL10", 215, "Panel50", "QRDBText_2_25", 271);
    row("sb_teimosinha", 270, "Panel54", "QR10Concursos1", 341);
    // Column 1 carries number cells of both bets, a Concursos cell and a count cell. All their
    // marks share one offset, 30 + 11 = 41.
    QTest::newRow("SBdezenasLV1") << QStringLiteral("SBdezenasLV1") << 30
                                  << QStringList{"Panel21", "Panel50", "Panel51", "Panel55"}
                                  << QStringList{"QRDBText_1_21", "QRDBText_2_25", "QR2Concursos1", "QR15jogo1"} << 41;
    QTest::newRow("SBdezenasLV2") << QStringLiteral("SBdezenasLV2") << 70 << QStringList{"Panel16", "Panel45", "Panel52", "Panel56"}
                                  << QStringList{"QRDBText_1_16", "QRDBText_2_20", "QR4Concursos1", "QR16jogo1"} << 91;
    QTest::newRow("SBdezenasLV3") << QStringLiteral("SBdezenasLV3") << 100 << QStringList{"Panel13", "Panel53", "Panel57"}
                                  << QStringList{"QRDBText_2_13", "QR8Concursos1", "QR17jogo1"} << 134;
    QTest::newRow("SBdezenasLV4") << QStringLiteral("SBdezenasLV4") << 140 << QStringList{"Panel6", "Panel35", "Panel58"}
                                  << QStringList{"QRDBText_1_6", "QRDBText_2_10", "QR18jogo1"} << 187;
    QTest::newRow("SBdezenasLV5") << QStringLiteral("SBdezenasLV5") << 180 << QStringList{"Panel1", "Panel30"}
                                  << QStringList{"QRDBText_1_1", "QRDBText_2_5"} << 240;
}

void TestIndependencia::configureAndBars()
{
    QFETCH(QString, bar);
    QFETCH(int, position);
    QFETCH(QStringList, cells);
    QFETCH(QStringList, marks);
    QFETCH(int, expected);
    // Row bars are named SBdezenasL plus a digit, so the extra V is what tells a column bar.
    // sb_teimosinha lacks the prefix and falls to the top axis, which is right for it.
    const Axis axis = bar.startsWith(QLatin1String("SBdezenasLV")) ? Axis::Left : Axis::Top;
    const auto markAt = [&](const QString &m) { return axis == Axis::Top ? f->slip().top(m) : f->slip().left(m); };
    // Built-in mode: the bar moves nothing, not even its echo.
    const int before = markAt(marks.first());
    f->scroll(bar, position);
    QCOMPARE(markAt(marks.first()), before);
    // Echo and thumb must agree after a scroll that was refused, or the window would show a number
    // that the bar does not hold.
    QCOMPARE(f->echo(bar), QString::number(f->calibration->bar(bar)->position()));

    // Configure: row 1 from its bar, marks 10 below; column 1 at 37, marks at 43.
    f->check("RB_Configurar");
    QCOMPARE(f->echo("SBdezenasL1"), QString::number(f->calibration->bar("SBdezenasL1")->position()));
    // The configure step uses 10 here while a scroll of the same bar uses 12, so the first scroll
    // shifts the marks by 2 more than the bar itself moved. The two offsets must not be merged.
    QCOMPARE(f->slip().top("QRDBText_1_6"), f->cellTop("Panel6") + 10);
    for (const char *cell : {"Panel21", "Panel25", "Panel46", "Panel50", "Panel51", "Panel55"})
        QCOMPARE(f->cellLeft(QLatin1String(cell)), 37);
    for (const char *mark : {"QRDBText_1_21", "QRDBText_1_25", "QRDBText_2_21", "QRDBText_2_25", "QR2Concursos1", "QR15jogo1"})
        QCOMPARE(f->slip().left(QLatin1String(mark)), 43);

    // Then the bar, by its own offset.
    f->scroll(bar, position);
    // In configure mode the scroll is accepted, so the echo shows the requested position itself,
    // and the positions in the data must lie inside each bar's range.
    QCOMPARE(f->echo(bar), QString::number(position));
    for (const QString &c : cells)
        QCOMPARE(axis == Axis::Top ? f->cellTop(c) : f->cellLeft(c), position);
    for (const QString &m : marks)
        QCOMPARE(markAt(m), expected);
}

void TestIndependencia::countBarAndRowTen()
{
    f->check("RB_Configurar");
    // Row 10's place is kept before the count bar moves, because the two bars sit next to each
    // other in numbering and only the count cells and marks may follow SBdezenasL11.
    const LayoutPoint rowTen = f->slip().position("QRDBText_2_5");
    f->scroll("SBdezenasL11", 215);
    QCOMPARE(f->echo("SBdezenasL11"), QStringLiteral("215"));
    QCOMPARE(f->calibration->echo("SBdezenasL11")->objectName(), QStringLiteral("Edit22"));
    // Panel55 to Panel58 pair with QR15jogo1 to QR18jogo1, so one index serves both names. The
    // marks stand at 215 + 71 = 286.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(f->cellTop(QStringLiteral("Panel%1").arg(55 + i)), 215);
        QCOMPARE(f->slip().top(QStringLiteral("QR%1jogo1").arg(15 + i)), 286);
    }
    QCOMPARE(f->slip().position("QRDBText_2_5"), rowTen);   // row 10 stays
    QCOMPARE(f->echo("SBdezenasL10"), QString::number(f->calibration->bar("SBdezenasL10")->position()));
    // Row 10's bar at its start puts its marks 5 above the built-in's, as row 9's bar does.
    f->scroll("SBdezenasL10", 210);
    // 210 + 56 = 266, while the built-in and a load add 61 and reach 271 from the same cell.
    QCOMPARE(f->slip().top("QRDBText_2_5"), 266);
    f->scroll("SBdezenasL9", 195);
    QCOMPARE(f->slip().top("QRDBText_2_4"), 246);
}

void TestIndependencia::loadPlacesWithItsOwnOffsets()
{
    // A save straight after opening writes every bar where it stands, 17 keys, in order.
    QVERIFY(f->calibration->SaveGeometry());
    // The exact text fixes the section name, the key order and the CRLF line ends. No mode was
    // chosen before the save, so saving must not depend on the configure mode.
    QCOMPARE(fileText(), QByteArray("[config_primeira_independencia]\r\nLinha1=63\r\nLinha2=79\r\nLinha3=94\r\n"
                                    "Linha4=109\r\nLinha5=124\r\nLinha6=147\r\nLinha7=164\r\nLinha8=178\r\nLinha9=195\r\n"
                                    "Linha10=210\r\nLinha11=223\r\nLinha12=261\r\nCol1=40\r\nCol2=73\r\nCol3=107\r\n"
                                    "Col4=142\r\nCol5=177\r\n"));
    // Keys in any letter case; a value outside its bar's range is held by the bar, placed as read.
    QByteArray text = savedGeometry();
    // The search text holds the equals sign, so Linha10, Linha11 and Linha12 are not touched by
    // the change to Linha1.
    text.replace("Linha1=60", "Linha1=50").replace("Col1=", "COL1=");
    writeFile(text);
    f->reopen(PlayslipWindowId::Independencia);
    f->child<Controls::SpeedButton>(f->window, "SpeedButton7")->Click();   // in the built-in mode
    QCOMPARE(f->dialogs->texts(), QStringList());
    QVERIFY(f->child<QRadioButton>(f->window, "rb_configPadrao")->isChecked());
    QCOMPARE(f->echo("SBdezenasL1"), QStringLiteral("50"));
    // The bar cannot go below 55 and stops there, while the echo and the cell take the 50 from the
    // file. Code that places cells from the bar's position would put this row 5 too low.
    QCOMPARE(f->calibration->bar("SBdezenasL1")->position(), 55);
    QCOMPARE(f->cellTop("Panel1"), 50);
    struct Expect {
        const char *mark;
        int left, top;
    };
    // Rows +10, +15, +21, +26, +31, +41, +46, +51, +56, +61; columns +6, +21, +34, +47, +60.
    const Expect expected[] = {{"QRDBText_1_21", 44, 60},  {"QRDBText_1_17", 95, 95},  {"QRDBText_1_13", 142, 116},
                               {"QRDBText_1_9", 190, 136}, {"QRDBText_1_5", 238, 156}, {"QRDBText_2_1", 238, 191},
                               {"QRDBText_2_7", 190, 211}, {"QRDBText_2_13", 142, 231}, {"QRDBText_2_19", 95, 252},
                               {"QRDBText_2_25", 44, 273}, {"QR15jogo1", 44, 291},      {"QR18jogo1", 190, 291},
                               {"QR2Concursos1", 44, 341}, {"QR10Concursos1", 190, 341}};
    // The marks run diagonally through the grid so that each row and each column offset is used at
    // least once. QRDBText_1_17 is row 2, column 2: left 74 + 21 = 95, top 80 + 15 = 95.
    for (const Expect &e : expected)
        QCOMPARE(f->slip().position(QLatin1String(e.mark)), (LayoutPoint{e.left, e.top}));
    QCOMPARE(f->cellTop("Panel55"), 220);
    QCOMPARE(f->cellTop("Panel51"), 270);
    QCOMPARE(f->echo("SBdezenasL11"), QStringLiteral("220"));
    QCOMPARE(f->echo("sb_teimosinha"), QStringLiteral("270"));
    // The same in the configure mode, and a save gives the same file back.
    f->check("RB_Configurar");
    // Entering the configure mode has just moved row 1 and column 1 to their own starting places,
    // so the file is loaded again before positions are compared.
    f->child<Controls::SpeedButton>(f->window, "SpeedButton7")->Click();
    QCOMPARE(f->slip().position("QRDBText_2_25"), (LayoutPoint{44, 273}));
    QVERIFY(f->calibration->SaveGeometry());
    // The save writes the 50 that was loaded, not the 55 held by the bar, so loading and saving
    // again does not change an out-of-range value.
    QVERIFY(fileText().contains("Linha1=50\r\n"));
    QVERIFY(fileText().contains("Linha11=220\r\nLinha12=270\r\n"));
}

void TestIndependencia::brokenFilesChangeNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // Linha11 comes after ten good row keys, so a load that placed rows while still reading would
    // already have moved row 1 when it found the gap.
    QTest::newRow("no Linha11") << savedGeometry("Linha11") << QStringLiteral("Linha11");
    QTest::newRow("no Col5") << savedGeometry("Col5") << QStringLiteral("Col5");
    QByteArray words = savedGeometry();
    words.replace("Linha7=165", "Linha7=sete");
    QTest::newRow("a word") << words << QStringLiteral("Linha7");
    // This section name is the beginning of the right one. It must not be taken for a match, and
    // its Linha1 must not be used.
    QTest::newRow("no section") << QByteArray("[config_primeira]\r\nLinha1=60\r\n") << QStringLiteral("Nenhuma");
}

void TestIndependencia::brokenFilesChangeNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    writeFile(text);
    // One number mark and one count mark stand for the whole slip. With Linha1=60 a load would put
    // the first at 60 + 10 = 70 instead of 73.
    const LayoutPoint first = f->slip().position("QRDBText_1_1");
    const LayoutPoint count = f->slip().position("QR15jogo1");
    f->child<Controls::SpeedButton>(f->window, "SpeedButton7")->Click();
    // Just one dialog may appear, however many keys are absent, and its text must name the key or
    // say that no section was found.
    QCOMPARE(f->dialogs->texts().size(), 1);
    QVERIFY2(f->dialogs->texts().first().contains(message), qPrintable(f->dialogs->texts().first()));
    QCOMPARE(f->slip().position("QRDBText_1_1"), first);
    QCOMPARE(f->slip().position("QR15jogo1"), count);
    QCOMPARE(f->echo("SBdezenasL1"), QString::number(f->calibration->bar("SBdezenasL1")->position()));
    QCOMPARE(f->calibration->bar("SBdezenasL1")->position(), 63);
}

void TestIndependencia::labelBars()
{
    // No mode is chosen in this test, so the label bars have to work in the built-in mode, where
    // the row and column bars are held.
    f->scroll("ScrollBar1", 300);
    QCOMPARE(f->echo("ScrollBar1"), QStringLiteral("300"));
    QCOMPARE(f->child<QLabel>(f->window, "Label4")->y(), 300);
    QCOMPARE(f->slip().top("QRNome1"), 382);
    f->scroll("sbnumerosjogados2", 340);
    // The first line stands at 340 + 127 = 467 and the second 18 below it, the same spacing as the
    // built-in's 480 and 498.
    QCOMPARE(f->slip().top("QRNumerosJogo1"), 467);
    QCOMPARE(f->slip().top("QRNumerosJogo2"), 485);
    f->scroll("SBaltNumeracao", 330);
    QCOMPARE(f->child<QLabel>(f->window, "Label5")->y(), 330);
    // An A4 page holds two playslips, the second 533 below the first. Names 1 and 2 share 330 +
    // 107 = 437, and names 3 and 4 share 437 + 533 = 970.
    const int names[4] = {437, 437, 970, 970};
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(f->a4().top(QStringLiteral("QRNome%1").arg(k)), names[k - 1]);
    f->scroll("sbnumerosjogados", 355);
    // Each playslip has two pairs of lines, 22 apart within a pair: 355 + 107 = 462, then 484, and
    // both again 533 lower.
    const int lines[8] = {462, 484, 462, 484, 995, 1017, 995, 1017};
    for (int k = 1; k <= 8; ++k)
        QCOMPARE(f->a4().top(QStringLiteral("QRNumerosJogo%1").arg(k)), lines[k - 1]);
    f->scroll("SBaltNumeracao2", 320);
    QCOMPARE(f->echo("SBaltNumeracao2"), QStringLiteral("320"));
    QCOMPARE(f->preCut().top("QRNome1"), 427);
    f->scroll("sbnumerosjogados3", 345);
    QCOMPARE(f->child<QLabel>(f->window, "Label10")->y(), 345);
    QCOMPARE(f->preCut().top("QRNumerosJogo1"), 452);
    QCOMPARE(f->preCut().top("QRNumerosJogo2"), 474);
    // The A4 line still stands where its own bar put it, so the pre-cut bar must not write to the
    // A4 layout.
    QCOMPARE(f->a4().top("QRNumerosJogo1"), 462);
}

void TestIndependencia::marginsAndPicture()
{
    // The picture stands at its place until a margin is clicked; changes alone move nothing.
    QCOMPARE(f->cellTop("Image2"), 0);
    QCOMPARE(f->cellLeft("Image2"), 4);
    f->spin("SpinEdit6")->setValue(10);
    QCOMPARE(f->cellTop("Image2"), 0);
    click("SpinEdit6");
    // The picture's top is the value less 4, so 10 gives 6. Its left is the value less 59, so 70
    // gives 11 further down.
    QCOMPARE(f->cellTop("Image2"), 6);
    // An arrow click steps the value, then moves the picture.
    QStyleOptionSpinBox opt;
    // The option is filled by hand because the arrow's place depends on the style in use. The
    // style can then be asked for the up arrow's rectangle, and no pixel position is written into
    // the test.
    opt.initFrom(f->spin("SpinEdit6"));
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    opt.frame = true;
    const QRect up = f->spin("SpinEdit6")->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp,
                                                                  f->spin("SpinEdit6"));
    QTest::mouseClick(f->spin("SpinEdit6"), Qt::LeftButton, {}, up.center());
    QCOMPARE(f->spin("SpinEdit6")->value(), 11);
    QCOMPARE(f->cellTop("Image2"), 7);
    f->spin("SpinEdit7")->setValue(70);
    click("SpinEdit7");
    QCOMPARE(f->cellLeft("Image2"), 11);
    // The margin spin edits move the picture only, and the marks in the layout keep their built-in
    // places.
    QCOMPARE(f->slip().position("QRDBText_1_1"), (LayoutPoint{237, 73}));

    // The A4 margins keep their values when clicked.
    click("SpinEdit4");
    click("SpinEdit5");
    QCOMPARE(f->spin("SpinEdit4")->text(), QStringLiteral("3"));
    QCOMPARE(f->spin("SpinEdit5")->text(), QStringLiteral("15"));

    // The pre-cut margins are saved in the window's own section and never read back.
    f->spin("SpinEdit8")->setValue(-5);
    f->spin("SpinEdit9")->setValue(70);
    QVERIFY(f->calibration->SavePrecutMargins());
    QVERIFY(f->calibration->preCutPath().endsWith(QLatin1String("/config.ini")));
    // The file holds this section alone, so saving the margins must not write any geometry keys
    // along with them.
    QCOMPARE(fileText(), QByteArray("[config_impressao_independencia]\r\nTopocartaoA4=-5\r\nLeftcartaoA4=70\r\n"));
    f->reopen(PlayslipWindowId::Independencia);
    QCOMPARE(f->spin("SpinEdit8")->value(), 1);
    QCOMPARE(f->spin("SpinEdit9")->value(), 63);
    // Showing the tab is a second moment at which saved values could be read, so the defaults 1
    // and 63 are checked again after it.
    showTab("TabSheet6");
    QCOMPARE(f->spin("SpinEdit8")->value(), 1);
    QCOMPARE(f->spin("SpinEdit9")->value(), 63);
}

void TestIndependencia::linkToPaper()
{
    // The bet has fifteen numbers and includes 1, 13, 21 and 25, the ones looked up below. A
    // number left out of it would have no printed mark to measure.
    const QString bet = QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 21 25");
    // Paper millimetres of a printed mark against the page model of its layout point.
    const auto check = [&](const GameCalibrationFixture::Printed &p, const char *mark, LayoutPoint at, QMarginsF margins) {
        // The list is tested before first() is called on it, since first() on an empty list is
        // undefined.
        QVERIFY(!p.page.itemsNamed(QLatin1String(mark)).isEmpty());
        const QRectF item = p.page.itemsNamed(QLatin1String(mark)).first().rect;
        const PaperPointMm paper = LayoutCoordinates::toPaper(at, margins);
        // Item and model are compared in millimetres with a tolerance of 0.01, because the unit
        // conversions work in floating point.
        QVERIFY2(qAbs(LayoutUnits::toMm(item.left()) - paper.left) < 0.01, mark);
        QVERIFY2(qAbs(LayoutUnits::toMm(item.top()) - paper.top) < 0.01, mark);
    };
    // The built-in, with the show step's margins 47 and 63.
    auto p = f->print("SpeedButton3", bet);
    // QMarginsF takes left before top, so SpinEdit7's 63 comes first and SpinEdit6's 47 second.
    const QMarginsF shown(63, 47, 0, 0);
    check(p, "QRDBText_1_1", {237, 73}, shown);
    check(p, "QRDBText_1_21", {48, 73}, shown);
    check(p, "QRDBText_1_25", {48, 155}, shown);

    // A saved geometry loaded in a new window: the load's offsets reach the paper.
    writeFile(savedGeometry());
    f->reopen(PlayslipWindowId::Independencia);
    f->child<Controls::SpeedButton>(f->window, "SpeedButton7")->Click();
    f->check("RB_Configurar");   // configuring moves row 1 and column 1 again
    f->child<Controls::SpeedButton>(f->window, "SpeedButton7")->Click();
    // The top margin is set after the last mode change and load, so the print is sure to use 5,
    // the value in the margins below.
    f->spin("SpinEdit6")->setValue(5);
    p = f->print("SpeedButton3", bet);
    const QMarginsF margins(63, 5, 0, 0);
    // The sums are spelled out as key value plus load offset. A bar scroll would add 12 to row 1,
    // so a print that used that offset would miss by 2.
    check(p, "QRDBText_1_1", {178 + 60, 60 + 10}, margins);
    check(p, "QRDBText_1_21", {38 + 6, 60 + 10}, margins);
    check(p, "QRDBText_1_13", {108 + 34, 95 + 21}, margins);
    check(p, "QRDBText_1_25", {38 + 6, 125 + 31}, margins);
}

QTEST_MAIN(TestIndependencia)
#include "tst_independencia.moc"
