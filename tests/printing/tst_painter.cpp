/*
 * Checks how play slips are painted: bets and options go in, a run is prepared into a paged
 * document, and the tests read back which boxes are black and what the labels say. A Run ties one
 * layout to one table. The tests fill the table through bets() or record by record, then call
 * prepare(), which returns the pages and leaves the label counter readable on the layout. Several
 * tests call prepare() twice on one Run, because marks and numbering from one run must not reach
 * the next. Bet validation is tested separately, by calling the check directly with small
 * callbacks instead of a document.
 */
#include "PrintingSupport.h"

#include <QGuiApplication>
#include <QTest>

using namespace PrintingSupport;

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot whose name ends in _data runs first and supplies the rows for the slot of the same name
// without the suffix, so both names must change together.
class TestPainter : public QObject {
    Q_OBJECT
private slots:
    void optionsMarkTheirBoxes_data();
    void optionsMarkTheirBoxes();
    void betNumbersAsTheGridReadsThem_data();
    void betNumbersAsTheGridReadsThem();
    void runningNumbers();
    void nullAndEmptyFields();
    void labelsOffStillCount();
    void nameLabels();
    void shortLastPageKeepsEverySlip();
    void megaSenaQuotaOnEverySlip();
    void betCheckRefuses_data();
    void betCheckRefuses();
    void allNullRecordStaysSafe();
};

void TestPainter::optionsMarkTheirBoxes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("teimosinha");
    QTest::addColumn<int>("numbers");
    QTest::addColumn<int>("tens");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("hundred");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QStringList>("marks");
    // Values are streamed in the order of the addColumn calls above, because QTest matches them by
    // position and type. The enum is cast to int to suit the "id" column, and the test casts it
    // back.
    const auto row = [](const char *name, LayoutId id, int t, int n, int tens, int units, bool h, bool m, QStringList marks) {
        QTest::newRow(name) << int(id) << t << n << tens << units << h << m << marks;
    };
    // On this slip the unit boxes follow the tens boxes, so a unit's box is the unit plus 3: tens
    // 2 marks QR2quant_bolao1 and units 5 marks QR8quant_bolao1. The teimosinha value is a
    // position in a list, not a count: 2 marks box 8.
    row("Lotofácil", LayoutId::LotofacilSlip, 2, 16, 2, 5, false, false,
        {"QR8Concursos1", "QR16jogo1", "QR2quant_bolao1", "QR8quant_bolao1"});
    // The "not chosen" values differ by option: -1 for teimosinha and units, 0 for numbers and
    // tens. Hundred and mirror are switched on here to show that this layout ignores them.
    row("Lotofácil nothing chosen", LayoutId::LotofacilSlip, -1, 0, 0, -1, true, true, {});
    // Units 0 is a real choice, unlike tens 0, and marks box 3 (0 + 3). The sheet holds three
    // slips, so every option is marked three times, with the slip number as the name's suffix.
    // Names compare case-sensitively, and this sheet spells "concursos" in lower case.
    row("Lotofácil A4 unit 0", LayoutId::LotofacilA4, 3, 18, 1, 0, false, false,
        {"QR10concursos1", "QR10concursos2", "QR10concursos3", "QR18jogo1", "QR18jogo2", "QR18jogo3", "QR1quant_bolao1",
         "QR1quant_bolao2", "QR1quant_bolao3", "QR3quant_bolao1", "QR3quant_bolao2", "QR3quant_bolao3"});
    // Tens and units are set, yet no quant_bolao mark is expected.
    row("Independência has no quota", LayoutId::IndependenciaSlip, 0, 15, 1, 3, false, false,
        {"QR2Concursos1", "QR15jogo1"});
    row("Quina", LayoutId::QuinaSlip, 4, 7, 1, 9, false, false,
        {"QR24Concursos1", "QR7quant_jogos1", "QR1quant_bolao1", "QR12quant_bolao1"});
    // The teimosinha list belongs to the layout: position 1 marks box 6 here, but box 4 on the
    // Dupla Sena pre-cut form below.
    row("São João pre-cut Quina", LayoutId::QuinaPreCut, 1, 5, 2, 0, false, false,
        {"QR6Concursos1", "QR5quant_jogos1", "QR2quant_bolao1", "QR3quant_bolao1"});
    // Tens run up to 9 here, so unit boxes start at 10: units 0 marks box 10, tens 9 marks box 9,
    // and the hundred has box 20. Dupla Sena uses the same offset of 10, so its units 9 marks box
    // 19.
    row("Mega-Sena", LayoutId::MegaSenaSlip, 0, 15, 9, 0, true, false,
        {"QR2Concursos1", "QR15quant_jogos1", "QR9quant_bolao1", "QR10quant_bolao1", "QR20quant_bolao1"});
    row("Dupla Sena", LayoutId::DuplaSenaSlip, 2, 6, 5, 9, false, false,
        {"QR8Concursos1", "QR6quant_jogos1", "QR5quant_bolao1", "QR19quant_bolao1"});
    row("Dupla Sena pre-cut", LayoutId::DuplaSenaPreCut, 1, 10, 3, 1, false, false,
        {"QR4Concursos1", "QR10quant_jogos1", "QR3quant_bolao1", "QR11quant_bolao1"});
    row("Lotomania mirror on sheets", LayoutId::LotomaniaA4, 1, 0, 0, -1, false, true,
        {"QR4Concursos1", "QR4Concursos2", "QR4Concursos3", "QR4Concursos4", "QR1ESPELHO1", "QR1ESPELHO2", "QR1ESPELHO3",
         "QR1ESPELHO4"});
    // The official slip has one mirror box whose name carries no box or slip number, unlike the
    // numbered ones on the sheet above.
    row("Lotomania official mirror", LayoutId::LotomaniaSlip, 2, 0, 0, -1, false, true, {"QR8Concursos1", "QRESPELHO"});
    row("Lotomania official no mirror", LayoutId::LotomaniaSlip, -1, 0, 0, -1, false, false, {});
}

void TestPainter::optionsMarkTheirBoxes()
{
    QFETCH(int, id);
    QFETCH(int, teimosinha);
    QFETCH(int, numbers);
    QFETCH(int, tens);
    QFETCH(int, units);
    QFETCH(bool, hundred);
    QFETCH(bool, mirror);
    QFETCH(QStringList, marks);
    Run run{LayoutId(id)};
    // With no number cells black, the set read back holds option boxes alone and can be compared
    // exactly with the expected marks.
    run.bets({QString()});   // one bet without numbers
    PrintOptions o;
    o.teimosinha = teimosinha;
    o.numbersPerBet = numbers;
    o.quotaTens = tens;
    o.quotaUnits = units;
    o.quotaHundred = hundred;
    o.mirror = mirror;
    const ReportDocument doc = run.prepare(o);
    QCOMPARE(doc.pages.size(), 1);
    QCOMPARE(blackMarks(doc.pages[0]), QSet<QString>(marks.begin(), marks.end()));
    // A second run with other options leaves nothing of the first.
    const ReportDocument plain = run.prepare(PrintOptions{});
    QVERIFY(plain.pages.size() > 0);
    QVERIFY(blackMarks(plain.pages[0]).isEmpty());
}

void TestPainter::betNumbersAsTheGridReadsThem_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("bet");
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("plain") << int(LayoutId::LotofacilSlip) << "01 02 25" << QStringList{"QRDBText_1_1", "QRDBText_1_2", "QRDBText_1_25"};
    QTest::newRow("leading, doubled and trailing blanks") << int(LayoutId::LotofacilSlip) << "  05   06 " << QStringList{"QRDBText_1_5", "QRDBText_1_6"};
    QTest::newRow("tabs and one digit") << int(LayoutId::QuinaSlip) << "7\t80\t\t08" << QStringList{"QRDBText_1_7", "QRDBText_1_80", "QRDBText_1_8"};
    // Leading zeros are read as decimal, so "010" is 10 and not octal 8. All three tokens name the
    // same cell.
    QTest::newRow("a number twice marks once") << int(LayoutId::MegaSenaSlip) << "10 10 010" << QStringList{"QRDBText_1_10"};
    // Lotomania counts from 0 to 99, so "00" is a valid number and its cell is named with a plain
    // 0.
    QTest::newRow("Lotomania 00 and 0") << int(LayoutId::LotomaniaSlip) << "00 99" << QStringList{"QRDBText_1_0", "QRDBText_1_99"};
    QTest::newRow("blanks only") << int(LayoutId::DuplaSenaSlip) << "   " << QStringList{};
    // The literal is split after \x01 because a hex escape takes in all hex digits that follow;
    // written together, "\x0103" would be one character.
    QTest::newRow("control characters end tokens") << int(LayoutId::DuplaSenaSlip) << QString("01\r02\x01" "03") << QStringList{"QRDBText_1_1", "QRDBText_1_2", "QRDBText_1_3"};
}

void TestPainter::betNumbersAsTheGridReadsThem()
{
    QFETCH(int, id);
    QFETCH(QString, bet);
    QFETCH(QStringList, cells);
    Run run{LayoutId(id)};
    // The check returns a message only when it refuses a bet, so an empty result means the bet
    // fits. Each row must pass here as well as mark the right cells, which keeps the check and the
    // painter reading the text alike.
    QVERIFY(!run.layout->betCheck().run(1, [&](int) { return bet; }, [](int i) { return i + 1; }));
    run.bets({bet});
    const ReportDocument doc = run.prepare();
    QVERIFY(doc.pages.size() > 0);
    QCOMPARE(blackMarks(doc.pages[0]), QSet<QString>(cells.begin(), cells.end()));
    if (id == int(LayoutId::LotomaniaSlip)) {
        // 00 is drawn in the last row and column.
        QVERIFY(!doc.pages[0].itemsNamed(QStringLiteral("QRDBText_1_0")).isEmpty());
        const PageItem zero = doc.pages[0].itemsNamed(QStringLiteral("QRDBText_1_0")).first();
        QVERIFY(doc.pages[0].bands.size() > 0);
        const QRectF band = doc.pages[0].bands[0].rect;
        // Measured from the band's corner, so the expected offset does not depend on where the
        // band sits on the page.
        QCOMPARE(zero.rect.topLeft() - band.topLeft(), QPointF(245, 262));
    }
}

void TestPainter::runningNumbers()
{
    QStringList bets;
    for (int i = 0; i < 12; ++i)
        bets << QStringLiteral("%1 02 03").arg(i + 1, 2, 10, QLatin1Char('0'));

    {   // From the start of the range, and the same in two runs.
        Run run(LayoutId::LotofacilSlip);
        // Dropping four bets leaves 05 to 12. The slip takes three bets per page, so page 1 holds
        // 5, 6 and 7, and page 2 opens with 8.
        run.bets(bets.mid(4));
        PrintOptions o;
        o.betLabelsOn = true;
        // runningStart is the number before the first label, so starting at 5 must give a first
        // label of 5. The second pass shows that the counter returns to this value on each
        // prepare().
        o.runningStart = PrintOptions::runningStartFor(PrintOptions::Range::StartAt, 5, 0);
        for (int pass = 0; pass < 2; ++pass) {
            const ReportDocument doc = run.prepare(o);
            QVERIFY(doc.pages.size() > 0);
            QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("5 - 05 02 03"));
            QVERIFY(doc.pages.size() > 1);
            QCOMPARE(doc.pages[1].textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("8 - 08 02 03"));
        }
        // A start of 0 still labels the first bet 1. The label counts bets in the run and is
        // unrelated to the bet's text, hence "1 - 05 02 03".
        o.runningStart = PrintOptions::runningStartFor(PrintOptions::Range::StartAt, 0, 0);
        QVERIFY(run.prepare(o).pages.size() > 0);
        QCOMPARE(run.prepare(o).pages[0].textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("1 - 05 02 03"));
        // For a range, the first bet's position sets the start: from 3 gives 2, so the first label
        // is 3. The 9 is the StartAt argument and is ignored here; with All, both numbers are
        // ignored.
        QCOMPARE(PrintOptions::runningStartFor(PrintOptions::Range::FromTo, 9, 3), 2);
        QCOMPARE(PrintOptions::runningStartFor(PrintOptions::Range::All, 9, 3), 0);
    }
    {   // Page 2 of a Lotofácil A4 run starts at 10.
        Run run(LayoutId::LotofacilA4);
        run.bets(bets);
        PrintOptions o;
        o.betLabelsOn = true;
        const ReportDocument doc = run.prepare(o);
        QCOMPARE(doc.pages.size(), 2);
        QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo9")), QStringLiteral("9 - 09 02 03"));
        QCOMPARE(doc.pages[1].textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("10 - 10 02 03"));
    }
    {   // The Dupla Sena A4 sheet restarts at every run, in its own wording.
        Run run(LayoutId::DuplaSenaA4);
        run.bets({QStringLiteral("04 11 23 38 45 50"), QStringLiteral("01")});
        PrintOptions o;
        o.betLabelsOn = true;
        // Start 2 makes the labels 3 and 4, in both passes.
        o.runningStart = 2;
        for (int pass = 0; pass < 2; ++pass) {
            const ReportDocument doc = run.prepare(o);
            QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("cartão - 3 - - 04 11 23 38 45 50"));
            QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo2")), QStringLiteral("cartão - 4 - - 01"));
        }
    }
    {   // The Independência playslip and A4 sheet print the text alone.
        for (LayoutId id : {LayoutId::IndependenciaSlip, LayoutId::IndependenciaA4}) {
            Run run(id);
            run.bets({QStringLiteral("01 02"), QStringLiteral("02 03 05")});
            PrintOptions o;
            o.betLabelsOn = true;
            // A start of 7 would show up as 8 and 9 if these layouts numbered their labels; the
            // expected text has no number at all.
            o.runningStart = 7;
            const ReportDocument doc = run.prepare(o);
            QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo2")), QStringLiteral("02 03 05"));
        }
    }
}

void TestPainter::nullAndEmptyFields()
{
    Run run(LayoutId::LotofacilSlip);
    // The new record's fields begin as null. Only slots 1 and 2 are written below, so slot 3 stays
    // null and the two kinds of "nothing" can be compared side by side.
    run.table->appendRecord();
    run.table->setBet(0, 1, QStringLiteral("01"));
    run.table->setBet(0, 2, QString());   // a null text given is an empty bet
    QVERIFY(run.table->bet(0, 2).has_value());
    QVERIFY(!run.table->bet(0, 3).has_value());
    // bet() counts slots from 1 while value() counts columns from 0, so column 2 here is slot 3,
    // the untouched one, and column 1 on the next line is slot 2.
    QVERIFY(run.table->value(0, 2).isNull() || !run.table->value(0, 2).isValid());
    QVERIFY(run.table->value(0, 1).isValid());
    PrintOptions o;
    o.betLabelsOn = true;
    const ReportDocument doc = run.prepare(o);
    QVERIFY(doc.pages.size() > 0);
    QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("1 - 01"));
    // An empty bet is still a bet: it takes a number and prints its label without numbers. The
    // null slot after it prints nothing and is not counted, which is why runningNumber() ends at
    // 2.
    QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo2")), QStringLiteral("2 - "));
    QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNumerosJogo3")), QString());
    QCOMPARE(blackMarks(doc.pages[0]), QSet<QString>{QStringLiteral("QRDBText_1_1")});
    QCOMPARE(run.layout->runningNumber(), 2);
    QVERIFY(run.table->fieldNames().contains(QStringLiteral("jogo3")));

    // A sheet's extra field "jogo" is never written: null in every record, the last included.
    PrintTable sheet(9, true);
    sheet.fill(10, [](int i) { return QString::number(i + 1); });
    const int jogo = sheet.fieldIndex(QStringLiteral("jogo"));
    // The nine bet fields fill columns 0 to 8, so the extra field comes last, at 9. Ten bets at
    // nine per record make two records.
    QCOMPARE(jogo, 9);
    QCOMPARE(sheet.recordCount(), 2);
    for (int r = 0; r < sheet.recordCount(); ++r)
        QVERIFY(sheet.value(r, jogo).isNull());
}

void TestPainter::labelsOffStillCount()
{
    Run run(LayoutId::MegaSenaA4);
    QStringList bets;
    for (int i = 0; i < 10; ++i)
        bets << QStringLiteral("01 02 03 04 05 06");
    run.bets(bets);
    ReportDocument doc = run.prepare();
    QVERIFY(doc.pages.size() > 0);
    QCOMPARE(countNamed(doc.pages[0], QStringLiteral("QRNumerosJogo")), 0);
    // The counter advances for each bet even when no label is drawn. Tying it to the drawing of
    // labels would make it end at 0 here.
    QCOMPARE(run.layout->runningNumber(), 10);
    QVERIFY(doc.pages.size() > 1);
    // Nine bets fill page 1, so the tenth stands alone on page 2 with its six numbers.
    QCOMPARE(blackMarks(doc.pages[1]).size(), 6);
    PrintOptions o;
    o.betLabelsOn = true;
    doc = run.prepare(o);
    QCOMPARE(doc.pages[1].textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("10 - 01 02 03 04 05 06"));
}

void TestPainter::nameLabels()
{
    Run run(LayoutId::QuinaA4);
    run.bets({QStringLiteral("01")});
    PrintOptions o;
    o.nameOn = true;
    o.name = QStringLiteral("Ana Souza");
    ReportDocument doc = run.prepare(o);
    QVERIFY(doc.pages.size() > 0);
    // One bet fills only the first slip, but the name is expected on all four slips of the sheet.
    QCOMPARE(countNamed(doc.pages[0], QStringLiteral("QRNome")), 4);
    QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNome4")), QStringLiteral("Ana Souza"));
    QVERIFY(!doc.pages[0].itemsNamed(QStringLiteral("QRNome1")).isEmpty());
    QCOMPARE(doc.pages[0].itemsNamed(QStringLiteral("QRNome1")).first().style->background, QColor(0xC0, 0xC0, 0xC0));
    // With the option on and no name, the label's text is empty. Further down the option is off
    // with a name set, and then no name label may appear: the switch decides, not the text.
    o.name.clear();
    doc = run.prepare(o);
    QCOMPARE(doc.pages[0].textOf(QStringLiteral("QRNome1")), QString());
    o.nameOn = false;
    o.name = QStringLiteral("Ana");
    doc = run.prepare(o);
    QCOMPARE(countNamed(doc.pages[0], QStringLiteral("QRNome")), 0);
}

void TestPainter::shortLastPageKeepsEverySlip()
{
    Run run(LayoutId::LotofacilA4);
    QStringList bets;
    // Ten bets at nine per sheet leave one bet on the last page, so two of its three slips carry
    // no bet at all. They must still get their shapes, names, cut lines and option marks, since
    // the whole sheet is printed.
    for (int i = 0; i < 10; ++i)
        bets << QStringLiteral("01 02 03");
    run.bets(bets);
    QCOMPARE(run.table->recordCount(), 2);
    PrintOptions o;
    o.nameOn = true;
    o.name = QStringLiteral("X");
    o.betLabelsOn = true;
    o.teimosinha = 0;
    const ReportDocument doc = run.prepare(o);
    QCOMPARE(doc.pages.size(), 2);
    const ReportPage &full = doc.pages[0];
    const ReportPage &last = doc.pages[1];
    QCOMPARE(countNamed(last, QStringLiteral("QRShape")), countNamed(full, QStringLiteral("QRShape")));
    // Guards the comparison above, which would also hold if both pages had no shapes.
    QVERIFY(countNamed(last, QStringLiteral("QRShape")) > 60);
    QCOMPARE(countNamed(last, QStringLiteral("QRNome")), 3);
    QCOMPARE(countNamed(last, QStringLiteral("QRLabelMorlenda")), 3);
    QCOMPARE(countNamed(last, QStringLiteral("QRLinhaCorte")), 4);
    // The option box is black on all three slips, including the two without bets, while number
    // cells come from the single bet.
    QCOMPARE(blackMarks(last), (QSet<QString>{"QR2concursos1", "QR2concursos2", "QR2concursos3", "QRDBText_1_1",
                                              "QRDBText_1_2", "QRDBText_1_3"}));
    QCOMPARE(last.textOf(QStringLiteral("QRNumerosJogo2")), QString());
    QCOMPARE(last.textOf(QStringLiteral("QRNumerosJogo1")), QStringLiteral("10 - 01 02 03"));
}

void TestPainter::megaSenaQuotaOnEverySlip()
{
    Run run(LayoutId::MegaSenaA4);
    run.bets({QStringLiteral("01")});
    PrintOptions o;
    o.quotaTens = 2;
    o.quotaUnits = 5;
    o.quotaHundred = true;
    const ReportDocument doc = run.prepare(o);
    // One number cell plus three quota boxes on each of three slips makes ten marks. Tens 2 gives
    // box 2, units 5 gives box 15 (5 + 10), and the hundred gives box 20.
    QSet<QString> expected{QStringLiteral("QRDBText_1_1")};
    for (int s = 1; s <= 3; ++s)
        expected << QStringLiteral("QR2quant_bolao%1").arg(s) << QStringLiteral("QR15quant_bolao%1").arg(s)
                 << QStringLiteral("QR20quant_bolao%1").arg(s);
    QVERIFY(doc.pages.size() > 0);
    QCOMPARE(blackMarks(doc.pages[0]), expected);
}

void TestPainter::betCheckRefuses_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("bet");
    QTest::addColumn<bool>("fits");
    const auto row = [](const char *n, LayoutId id, const QString &bet, bool fits) { QTest::newRow(n) << int(id) << bet << fits; };
    row("Lotofácil 26", LayoutId::LotofacilA4, QStringLiteral("01 26"), false);
    // Zero is refused here but accepted for Lotomania below, because the lowest number depends on
    // the game.
    row("Lotofácil 00", LayoutId::LotofacilSlip, QStringLiteral("00 01"), false);
    row("Lotofácil 0", LayoutId::LotofacilSlip, QStringLiteral("0"), false);
    row("Quina 81", LayoutId::QuinaSlip, QStringLiteral("80 81"), false);
    row("Lotomania 100", LayoutId::LotomaniaSlip, QStringLiteral("100"), false);
    row("Lotomania 0 and 00", LayoutId::LotomaniaA4, QStringLiteral("0 00 99"), true);
    row("letters", LayoutId::MegaSenaSlip, QStringLiteral("01 02 ab"), false);
    row("sign", LayoutId::DuplaSenaSlip, QStringLiteral("-1"), false);
    row("exponent", LayoutId::DuplaSenaSlip, QStringLiteral("1e2"), false);
    row("comma", LayoutId::QuinaA4, QStringLiteral("05,06"), false);
    // Twenty nines do not fit in a 64-bit integer, so an overflowing conversion must count as a
    // refusal and not wrap round to some number within the grid.
    row("huge digits", LayoutId::QuinaA4, QStringLiteral("99999999999999999999"), false);
    row("tabs", LayoutId::QuinaA4, QStringLiteral("05\t06"), true);
    // A bet without any number is not an error; only tokens that are present can be refused.
    row("blanks only", LayoutId::QuinaA4, QStringLiteral("    "), true);
    QString longLine;
    // 700 tokens of three characters give 2,100 characters, cycling through 01 to 25. Neither
    // length nor repetition is a reason to refuse.
    for (int i = 0; i < 700; ++i)
        longLine += QStringLiteral("%1 ").arg(i % 25 + 1, 2, 10, QLatin1Char('0'));
    row("2,000 characters", LayoutId::LotofacilA4, longLine, true);
}

void TestPainter::betCheckRefuses()
{
    QFETCH(int, id);
    QFETCH(QString, bet);
    QFETCH(bool, fits);
    PlayslipLayout layout{LayoutId(id)};
    // The first bet is valid, so a refusal has to come from the second. Its index 1 is turned into
    // place 7 by the second callback (1 + 6), which shows that the message uses the caller's
    // numbering and not the index.
    const QStringList bets{QStringLiteral("01 02"), bet};
    const std::optional<QString> refusal = layout.betCheck().run(2, [&](int i) { return bets.at(i); },
                                                                 [](int i) { return i + 6; });
    QCOMPARE(!refusal.has_value(), fits);
    if (refusal)
        QVERIFY(refusal->startsWith(QStringLiteral("O cartão 7 (")));
}

void TestPainter::allNullRecordStaysSafe()
{
    // Outer blanks are trimmed from the quoted bet, but the text inside is kept as typed.
    QCOMPARE(BetNumbers::refusal(7, QStringLiteral("  01 02 ab ")),
             QStringLiteral("O cartão 7 (01 02 ab) tem um número que não existe neste jogo. Nada foi impresso."));
    // The message wording contains no 1 of its own, so counting them gives 60 from the shortened
    // bet and one from the place.
    QCOMPARE(BetNumbers::refusal(1, QString(80, QLatin1Char('1'))).count(QLatin1Char('1')), 61);   // cut at 60, plus the place

    Run run(LayoutId::DuplaSenaSlip);
    // No slot is written, so the whole record is null. It still produces its page, but with no
    // black boxes and without advancing the counter.
    run.table->appendRecord();
    PrintOptions o;
    o.betLabelsOn = true;
    const ReportDocument doc = run.prepare(o);
    QCOMPARE(doc.pages.size(), 1);
    QVERIFY(blackMarks(doc.pages[0]).isEmpty());
    QCOMPARE(run.layout->runningNumber(), 0);
}

// Supplies main() and the application object the tests run under. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPainter)
#include "tst_painter.moc"
