#include "PrintingSupport.h"

#include <QGuiApplication>
#include <QTest>

using namespace PrintingSupport;

class TestLayouts : public QObject {
    Q_OBJECT
private slots:
    void paperBandAndCells_data();
    void paperBandAndCells();
    void statedPositions_data();
    void statedPositions();
    void calibratedNamesExist();
    void lookupsIgnoreCaseAndUnknownNamesThrow();
    void lotomaniaPreCutSitsOnItsMargins();
    void movedElementsPrintWhereMoved();
    void aLongRunPageByPageIsTheWholeRun();
};

void TestLayouts::paperBandAndCells_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("bandHeight");
    QTest::addColumn<int>("bandWidth");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("numbers");
    const int A4 = QPageSize::A4;
    const int St = QPageSize::Statement;
    struct Row {
        LayoutId id;
        const char *cls;
        int paper;
        bool landscape;
        int height;
        int width;
        int k;
        int numbers;
    };
    const Row rows[] = {
        {LayoutId::LotofacilSlip, "Tqr_impri_lotofacil_2", A4, false, 979, 718, 3, 25},
        {LayoutId::IndependenciaSlip, "Tqr_impri_lotofacil_independencia", A4, false, 536, 718, 2, 25},
        {LayoutId::QuinaSlip, "Tqr_impri_quina2", A4, false, 557, 718, 2, 80},
        {LayoutId::SaoJoaoSlip, "Tqr_impri_quina", A4, false, 557, 718, 2, 80},
        {LayoutId::MegaSenaSlip, "Tqr_impri_megasena", A4, false, 571, 718, 3, 60},
        {LayoutId::DuplaSenaSlip, "Tqr_impri_duplasenacc", A4, false, 557, 718, 2, 50},
        {LayoutId::LotomaniaSlip, "Tqr_impri_lotomania", A4, false, 557, 718, 1, 100},
        {LayoutId::LotofacilA4, "TQR_impressao_A4_2", A4, true, 1095, 1047, 9, 25},
        {LayoutId::LotofacilPreCut, "TQR_impressao_A4_3", St, false, 1095, 452, 3, 25},
        {LayoutId::IndependenciaA4, "TQR_impressao_A4_independencia", A4, false, 1073, 718, 8, 25},
        {LayoutId::IndependenciaPreCut, "TQR_impressao_A4_4_independencia", St, false, 1095, 452, 2, 25},
        {LayoutId::QuinaA4, "TQR_impressao2_A4_quina", A4, false, 1073, 718, 8, 80},
        {LayoutId::QuinaPreCut, "TQR_impressao2_A42_quina", A4, false, 531, 718, 2, 80},
        {LayoutId::SaoJoaoA4, "TQR_impressao_A4_quina", A4, false, 1073, 718, 8, 80},
        {LayoutId::MegaSenaA4, "TQR_impressao_A4_msena", A4, true, 1505, 1047, 9, 60},
        {LayoutId::MegaSenaPreCut, "TQR_impressao2_A42_msena", A4, false, 795, 718, 3, 60},
        {LayoutId::DuplaSenaA4, "TQR_impressao_A4_dplsena", A4, false, 1099, 718, 8, 50},
        {LayoutId::DuplaSenaPreCut, "TQR_impressao_A43ds", A4, false, 563, 718, 2, 50},
        {LayoutId::LotomaniaA4, "TQR_impressao_A4_lotomania", A4, false, 1088, 718, 4, 100},
        {LayoutId::LotomaniaPreCut, "TQR_impressao_A42_lotomania", A4, false, 515, 718, 1, 100},
    };
    QCOMPARE(int(std::size(rows)), LayoutCount);
    for (const Row &r : rows)
        QTest::newRow(r.cls) << int(r.id) << QString::fromLatin1(r.cls) << r.paper << r.landscape << r.height << r.width
                             << r.k << r.numbers;
}

void TestLayouts::paperBandAndCells()
{
    QFETCH(int, id);
    QFETCH(QString, className);
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(int, bandHeight);
    QFETCH(int, bandWidth);
    QFETCH(int, k);
    QFETCH(int, numbers);

    LayoutId found;
    QVERIFY(Layouts::byClassName(className.toUpper(), &found));
    QCOMPARE(int(found), id);

    PlayslipLayout layout{LayoutId(id)};
    QCOMPARE(layout.className(), className);
    QCOMPARE(int(layout.pageSize().id()), paper);
    QCOMPARE(layout.orientation() == QPageLayout::Landscape, landscape);
    QCOMPARE(layout.detailBand()->objectName(), QStringLiteral("DetailBand1"));
    QCOMPARE(layout.detailBand()->height(), bandHeight);
    QCOMPARE(layout.bandWidth(), bandWidth);
    QCOMPARE(layout.detailBand()->color(), QColor(Qt::white));
    QCOMPARE(layout.bands().size(), 1);

    // K × numbers cells, each name once in any letter case, white in the stored layout.
    QSet<QString> names;
    int cells = 0;
    for (ReportElement *e : layout.detailBand()->elements()) {
        const QString lower = e->objectName().toLower();
        QVERIFY2(!names.contains(lower), qPrintable(e->objectName()));
        names.insert(lower);
        if (lower.startsWith(QLatin1String("qrdbtext_"))) {
            ++cells;
            auto *s = qobject_cast<ReportShape *>(e);
            QVERIFY(s);
            QCOMPARE(s->brush(), QColor(Qt::white));
            QCOMPARE(s->penWidth(), 0);
        }
    }
    QCOMPARE(cells, k * numbers);
    const int first = layout.spec().firstNumber;
    for (int slot = 1; slot <= k; ++slot)
        for (int n = first; n < first + numbers; ++n)
            QVERIFY(names.contains(QStringLiteral("qrdbtext_%1_%2").arg(slot).arg(n)));

    // Edge marks print on the sheets only; name and bet labels start disabled.
    const bool official = layout.spec().official;
    QCOMPARE(layout.element(QStringLiteral("QRShape1")) == nullptr, official);
    for (int slot = 1; slot <= k; ++slot)
        QVERIFY(!layout.named(QStringLiteral("QRNumerosJogo%1").arg(slot)).isEnabled());
}

void TestLayouts::statedPositions_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("Lotofácil 21 of bet 1") << int(LayoutId::LotofacilSlip) << "QRDBText_1_21" << 40 << 196;
    QTest::newRow("Lotofácil 5 of bet 3") << int(LayoutId::LotofacilSlip) << "QRDBText_3_5" << 230 << 499;
    QTest::newRow("Quina 80 of bet 2") << int(LayoutId::QuinaSlip) << "QRDBText_2_80" << 257 << 259;
    QTest::newRow("São João 80 of bet 2") << int(LayoutId::SaoJoaoSlip) << "QRDBText_2_80" << 257 << 259;
    QTest::newRow("Mega-Sena 60 of bet 3") << int(LayoutId::MegaSenaSlip) << "QRDBText_3_60" << 275 << 290;
    QTest::newRow("Dupla Sena 50 of bet 2") << int(LayoutId::DuplaSenaSlip) << "QRDBText_2_50" << 262 << 213;
    QTest::newRow("Lotomania 00") << int(LayoutId::LotomaniaSlip) << "QRDBText_1_0" << 245 << 262;
    QTest::newRow("Lotomania 99") << int(LayoutId::LotomaniaSlip) << "QRDBText_1_99" << 222 << 262;
    QTest::newRow("Lotofácil A4 bet 8 origin (21)") << int(LayoutId::LotofacilA4) << "QRDBText_8_21" << 797 << 269;
    QTest::newRow("Lotofácil A4 bet 8, 5") << int(LayoutId::LotofacilA4) << "QRDBText_8_5" << 797 + 192 << 269 + 69;
    QTest::newRow("Independência A4 outline 4") << int(LayoutId::IndependenciaA4) << "QRContorno4" << 314 << 536;
    QTest::newRow("Mega-Sena A4 slip 3 hundred") << int(LayoutId::MegaSenaA4) << "QR20quant_bolao3" << 214 + 624 << 588;
    QTest::newRow("Dupla Sena A4 slip 3 mark") << int(LayoutId::DuplaSenaA4) << "QR2Concursos3" << 48 << 379 + 536;
    QTest::newRow("Lotomania A4 00 of bet 3") << int(LayoutId::LotomaniaA4) << "QRDBText_3_0" << 48 + 216 << 676 + 161;
    QTest::newRow("Lotomania pre-cut mirror") << int(LayoutId::LotomaniaPreCut) << "QR1ESPELHO1" << 43 << 403;
    QTest::newRow("Mega-Sena official hundred") << int(LayoutId::MegaSenaSlip) << "QR20quant_bolao1" << 58 << 459;
}

void TestLayouts::statedPositions()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, left);
    QFETCH(int, top);
    PlayslipLayout layout{LayoutId(id)};
    QCOMPARE(layout.position(name), (LayoutPoint{left, top}));
}

void TestLayouts::calibratedNamesExist()
{
    // What the calibration moves: cells, option marks and labels of the playslips,
    // the name and bet labels of the sheets.
    struct Moved {
        LayoutId id;
        QStringList names;
    };
    const auto numbered = [](const QString &pattern, int first, int last) {
        QStringList out;
        for (int i = first; i <= last; ++i)
            out << pattern.arg(i);
        return out;
    };
    const QList<Moved> moved{
        {LayoutId::LotofacilSlip,
         numbered(QStringLiteral("QR%1jogo1"), 15, 18) + numbered(QStringLiteral("QR%1quant_bolao1"), 1, 12) +
             QStringList{"QR2Concursos1", "QR4Concursos1", "QR8Concursos1", "QR10Concursos1", "QRNome1"} +
             numbered(QStringLiteral("QRNumerosJogo%1"), 1, 3)},
        {LayoutId::IndependenciaSlip,
         numbered(QStringLiteral("QR%1jogo1"), 15, 18) +
             QStringList{"QR2Concursos1", "QR10Concursos1", "QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::QuinaSlip,
         QStringList{"QR5quant_jogos1", "QR7quant_jogos1", "QR3Concursos1", "QR24Concursos1", "QRNome11"} +
             numbered(QStringLiteral("QR%1quant_bolao1"), 1, 12)},
        {LayoutId::SaoJoaoSlip, QStringList{"QR6quant_jogos1", "QR18Concursos1", "QRNome11", "QRNumerosJogo2"}},
        {LayoutId::MegaSenaSlip,
         numbered(QStringLiteral("QR%1quant_jogos1"), 6, 15) + numbered(QStringLiteral("QR%1quant_bolao1"), 1, 20) +
             QStringList{"QR2Concursos1", "QR8Concursos1", "QRNome1", "QRNumerosJogo3"}},
        {LayoutId::DuplaSenaSlip,
         numbered(QStringLiteral("QR%1quant_bolao1"), 1, 5) + numbered(QStringLiteral("QR%1quant_bolao1"), 10, 19) +
             QStringList{"QR6quant_jogos1", "QR15quant_jogos1", "QR4Concursos1", "QRNome11", "QRNumerosJogo2"}},
        {LayoutId::LotomaniaSlip, QStringList{"QRESPELHO", "QR2Concursos1", "QR8Concursos1", "QRNome11", "QRNumerosJogo1"}},
        {LayoutId::LotofacilA4, numbered(QStringLiteral("QRNome%1"), 1, 3) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 9)},
        {LayoutId::LotofacilPreCut, numbered(QStringLiteral("QRNumerosJogo%1"), 1, 3) + QStringList{"QRNome1"}},
        {LayoutId::IndependenciaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::IndependenciaPreCut, QStringList{"QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::QuinaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::SaoJoaoA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::QuinaPreCut, QStringList{"QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::MegaSenaA4, numbered(QStringLiteral("QRNumerosJogo%1"), 1, 9) + QStringList{"QRNome1"}},
        {LayoutId::MegaSenaPreCut, numbered(QStringLiteral("QRNumerosJogo%1"), 1, 3) + QStringList{"QRNome1"}},
        {LayoutId::DuplaSenaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 8)},
        {LayoutId::DuplaSenaPreCut, QStringList{"QRNome1", "QRNumerosJogo1", "QRNumerosJogo2"}},
        {LayoutId::LotomaniaA4, numbered(QStringLiteral("QRNome%1"), 1, 4) + numbered(QStringLiteral("QRNumerosJogo%1"), 1, 4)},
        {LayoutId::LotomaniaPreCut, QStringList{"QRNome1", "QRNumerosJogo1"}},
    };
    for (const Moved &m : moved) {
        PlayslipLayout layout(m.id);
        for (const QString &name : m.names)
            QVERIFY2(layout.element(name), qPrintable(layout.className() + QLatin1Char(' ') + name));
    }
}

void TestLayouts::lookupsIgnoreCaseAndUnknownNamesThrow()
{
    PlayslipLayout lf(LayoutId::LotofacilA4);
    QCOMPARE(&lf.named(QStringLiteral("QR2Concursos1")), &lf.named(QStringLiteral("qr2concursos1")));
    lf.setTop(QStringLiteral("qrnome2"), 600);
    QCOMPARE(lf.top(QStringLiteral("QRNome2")), 600);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lf.top(QStringLiteral("QRNome4")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lf.setLeft(QStringLiteral("QRDBText_10_1"), 3));
    PlayslipLayout lm(LayoutId::LotomaniaSlip);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, lm.left(QStringLiteral("QRDBText_1_100")));
}

void TestLayouts::lotomaniaPreCutSitsOnItsMargins()
{
    Run run(LayoutId::LotomaniaPreCut);
    run.bets({QStringLiteral("00 01")});
    ReportDocument doc = run.prepare();
    QCOMPARE(doc.pages.size(), 1);
    QVERIFY(doc.pages[0].bands.size() > 0);
    QCOMPARE(qRound(doc.pages[0].bands[0].rect.left()), 34);
    // The job's settings are tenths of a millimetre.
    run.layout->setJobMargins(650, 0);
    QCOMPARE(run.layout->marginsMm().top(), 65.0);
    QCOMPARE(run.layout->marginsMm().left(), 0.0);
    doc = run.prepare();
    QCOMPARE(qRound(doc.pages[0].bands[0].rect.top()), qRound(LayoutUnits::fromMm(65)));
    QCOMPARE(qRound(doc.pages[0].bands[0].rect.left()), 0);

    PlayslipLayout quina(LayoutId::QuinaSlip);
    quina.setJobMargins(7, 63);
    QCOMPARE(quina.marginsMm(), QMarginsF(63, 7, 10, 10));
    const PaperPointMm at = quina.paperPosition(QStringLiteral("QRDBText_1_1"));
    QCOMPARE(at.left, 63 + 44 * 25.4 / 96);
    QCOMPARE(at.top, 7 + 79 * 25.4 / 96);
}

void TestLayouts::movedElementsPrintWhereMoved()
{
    // The São João geometry of the calibration puts marks below the band's 557 px:
    // they print all the same.
    Run run(LayoutId::SaoJoaoSlip);
    run.layout->setTop(QStringLiteral("QRDBText_2_80"), 600);
    run.layout->setLeft(QStringLiteral("QRDBText_2_80"), 250);
    run.bets({QStringLiteral("01"), QStringLiteral("80")});
    const ReportDocument doc = run.prepare();
    QVERIFY(doc.pages.size() > 0);
    const QList<PageItem> items = doc.pages[0].itemsNamed(QStringLiteral("QRDBText_2_80"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0].style->brush, QColor(Qt::black));
    QVERIFY(doc.pages[0].bands.size() > 0);
    const QRectF band = doc.pages[0].bands[0].rect;
    QCOMPARE(items[0].rect.top() - band.top(), 600.0);
    QCOMPARE(items[0].rect.left() - band.left(), 250.0);
    QVERIFY(items[0].rect.top() > band.bottom());
}

// A run laid out page by page from a frozen copy gives the pages of the whole run, running
// bet numbers and marks included, in whatever order they are asked for; moving the
// layout or refilling the table afterwards changes none of them.
void TestLayouts::aLongRunPageByPageIsTheWholeRun()
{
    PlayslipLayout layout(LayoutId::LotofacilSlip);
    PrintTable table(layout.spec().betsPerRecord, layout.spec().extraJogoField);
    table.fill(1000, [](int i) {
        QList<int> numbers;
        for (int j = 0; j < 15; ++j)
            numbers << (i + j * 2) % 25 + 1;
        std::sort(numbers.begin(), numbers.end());
        QStringList parts;
        for (int n : numbers)
            parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        return parts.join(QLatin1Char(' '));
    });
    layout.setRecords(&table);
    PrintOptions o;
    o.betLabelsOn = true;
    o.nameOn = true;
    o.name = QStringLiteral("Jogador");
    o.runningStart = 5;
    layout.setOptions(o);
    const ReportDocument whole = layout.prepare();
    const ReportDocument paged = Report::prepareOnDemand(layout.frozenCopy(table));
    QVERIFY(paged.pages.isEmpty());
    QCOMPARE(paged.pageCount(), 334);
    QCOMPARE(paged.pageCount(), int(whole.pages.size()));

    layout.setTop(QStringLiteral("QRDBText_1_1"), layout.top(QStringLiteral("QRDBText_1_1")) + 40);
    table.fill(1, [](int) { return QStringLiteral("01"); });
    for (int n : {333, 0, 166, 1}) {
        const ReportPage p = paged.page(n);
        const ReportPage &w = whole.pages.at(n);
        QCOMPARE(p.number, w.number);
        QCOMPARE(p.texts(), w.texts());
        QCOMPARE(blackMarks(p), blackMarks(w));
        QCOMPARE(p.items.size(), w.items.size());
        for (qsizetype i = 0; i < p.items.size(); ++i)
            QCOMPARE(p.items[i].rect, w.items[i].rect);
    }
    QCOMPARE(paged.source->pagesLaidOut(), qint64(4));
}

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
