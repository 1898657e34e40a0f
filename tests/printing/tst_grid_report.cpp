/*
 * Presses the grid print button of the playslip windows and checks both results of the job: the
 * window's gridTable(), one row for each bet of the range, and the report document that the table
 * feeds. A recording presenter takes the documents in place of a preview, so the tests can read
 * their pages, bands and texts. The list preview->shown grows with every print of a test, which is
 * why later checks take its last entry or compare sizes. Fields are asked for by the number
 * itself, and 0 stands for "00" in Lotomania.
 */
#include "GridLayout.h"
#include "PrintJobs.h"
#include "ReportPreview.h"
#include "SetupFixture.h"

#include <QFile>
#include <QTemporaryDir>

using Controls::RadioButton;
using Controls::SpeedButton;
using Controls::SpinEdit;

// "Imprímir em sequência": the bets of the range as a grid of boxes with an X.
class TestGridReport : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<SetupFixture>();
        preview = &ReportPreview::RecordingPresenter::installNew();
    }
    void cleanup()
    {
        // The presenter is withdrawn before the windows close; preview must not be used after this
        // until the next init().
        ReportPreview::install(nullptr);
        f.reset();
    }

    void marksTheBetsNumbers();
    void everyNumberHasItsBox();
    void rangesAndEmptyList();
    void bothQuinaWindowsShareTheLayout();
    void independenciaSavesAsText();
    void refusals();

private:
    // A print that asks for something needs its answer queued before this call.
    void press(PlayslipWindow *w) { SetupFixture::child<SpeedButton>(w, "spb_imprimirresultadosgerais")->Click(); }
    std::unique_ptr<SetupFixture> f;
    ReportPreview::RecordingPresenter *preview = nullptr;
};

void TestGridReport::marksTheBetsNumbers()
{
    PlayslipWindow *ms = f->open(PlayslipWindowId::MegaSena);
    // The blanks around the bet must not count as numbers; exactly six marks are expected below.
    ms->Listapostas().add(QStringLiteral(" 04 10 27 33 51 60 "));
    press(ms);
    const GridTable &t = ms->gridTable();
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(t.fieldNames().size(), 60);
    int x = 0;
    for (int n = 1; n <= 60; ++n) {
        const QString v = t.fieldText(0, n);
        // An unmarked number is one blank, not an empty text, and the report repeats that blank in
        // its box.
        QVERIFY(v == "X" || v == " ");
        x += v == "X";
    }
    QCOMPARE(x, 6);
    QCOMPARE(t.fieldText(0, 4), QString("X"));
    QCOMPARE(t.fieldText(0, 60), QString("X"));
    QVERIFY(preview->shown.size() > 0);
    const ReportDocument &doc = preview->shown[0].document;
    QVERIFY(!preview->shown[0].waits);
    QVERIFY(doc.pages.size() > 0);
    QCOMPARE(doc.pages[0].textOf("QRDBText_27"), QString("X"));
    QCOMPARE(doc.pages[0].textOf("QRDBText_28"), QString(" "));
    QCOMPARE(doc.pages[0].textOf("QRLabelTitulo"), QString("  Impressão de Jogos da MegaSena  "));

    PlayslipWindow *lm = f->open(PlayslipWindowId::Lotomania);
    // 00 is a real number in Lotomania, so it needs field 0 as well as a box and a text ending in
    // _0.
    lm->Listapostas().add(QStringLiteral("00 01 99"));
    press(lm);
    QCOMPARE(lm->gridTable().fieldText(0, 0), QString("X"));
    QVERIFY(preview->shown.size() > 1);
    QVERIFY(preview->shown[1].document.pages.size() > 0);
    const ReportPage &page = preview->shown[1].document.pages[0];
    QVERIFY(!page.itemsNamed("QRShape_0").isEmpty());
    const PageItem zero = page.itemsNamed("QRShape_0").first();
    QVERIFY(!page.itemsNamed("QRShape_99").isEmpty());
    const PageItem last99 = page.itemsNamed("QRShape_99").first();
    QVERIFY(zero.rect.left() > last99.rect.left());       // the last box of the fourth row, after 99
    // Equal tops put both boxes in the same row; together with the check before, 00 stands to the
    // right of 99.
    QCOMPARE(zero.rect.top(), last99.rect.top());
    QCOMPARE(page.textOf("QRDBText_0"), QString("X"));
}

// Each game's grid holds a box for every one of its numbers, and a bet of the lowest and
// the highest marks both.
void TestGridReport::everyNumberHasItsBox()
{
    // Each bet marks just the two ends of its range, so an error of one in the field or box
    // numbers shows at either end.
    const struct {
        PlayslipWindowId id;
        int first, last;   // Lotomania: 0 is "00"
        const char *bet;
    } games[] = {{PlayslipWindowId::Quina, 1, 80, "01 80"},
                 {PlayslipWindowId::MegaSena, 1, 60, "01 60"},
                 {PlayslipWindowId::DuplaSena, 1, 50, "01 50"},
                 {PlayslipWindowId::Lotomania, 0, 99, "00 99"}};
    for (const auto &g : games) {
        PlayslipWindow *w = f->open(g.id);
        w->Listapostas().add(QString::fromLatin1(g.bet));
        // Earlier games have left their documents in the list, so one more than before proves that
        // this press printed.
        const qsizetype before = preview->shown.size();
        press(w);
        QCOMPARE(preview->shown.size(), before + 1);
        QVERIFY(!preview->shown.last().document.pages.isEmpty());
        const ReportPage &page = preview->shown.last().document.pages[0];
        for (int n = g.first; n <= g.last; ++n)
            QVERIFY2(!page.itemsNamed(QStringLiteral("QRShape_%1").arg(n)).isEmpty(),
                     qPrintable(QStringLiteral("%1: no box %2").arg(g.bet).arg(n)));
        QCOMPARE(page.textOf(QStringLiteral("QRDBText_%1").arg(g.first)), QString("X"));
        QCOMPARE(page.textOf(QStringLiteral("QRDBText_%1").arg(g.last)), QString("X"));
        // The neighbour of the lowest number is not in the bet and must stay blank, so a grid that
        // marks everything fails.
        QCOMPARE(page.textOf(QStringLiteral("QRDBText_%1").arg(g.first + 1)), QString(" "));
    }
    // The Lotofácil rows: box n at 53 + 25.5 × (n − 1), the last at 666, within 4 px.
    PlayslipWindow *lf = f->open(PlayslipWindowId::Lotofacil);
    lf->Listapostas().add(QStringLiteral("01 25"));
    press(lf);
    QVERIFY(!preview->shown.last().document.pages.isEmpty());
    const ReportPage &rows = preview->shown.last().document.pages[0];
    // This layout names its boxes without the underscore: QRShape1, not QRShape_1.
    QVERIFY(!rows.itemsNamed(QStringLiteral("QRShape1")).isEmpty() && !rows.itemsNamed(QStringLiteral("QRShape25")).isEmpty());
    const qreal span = rows.itemsNamed(QStringLiteral("QRShape25")).first().rect.left() -
                       rows.itemsNamed(QStringLiteral("QRShape1")).first().rect.left();
    // 666 − 53 gives 613, while 24 steps of 25.5 give 612; the tolerance of 4 px takes in such
    // rounding.
    QVERIFY2(qAbs(span - 613) <= 4, qPrintable(QString::number(span)));
    QCOMPARE(rows.textOf(QStringLiteral("QRDBText25")), QString("X"));
}

void TestGridReport::rangesAndEmptyList()
{
    PlayslipWindow *lm = f->open(PlayslipWindowId::Lotomania);
    press(lm);
    // Comparing the whole list also proves that only one message came up. The Lotofácil window,
    // next, has a different text for the same refusal.
    QCOMPARE(f->dialogs->texts(), QStringList{QString::fromUtf8(PrintJobs::EmptyListFill)});
    QVERIFY(preview->shown.isEmpty());
    PlayslipWindow *lf = f->open(PlayslipWindowId::Lotofacil);
    press(lf);
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString::fromUtf8(PrintJobs::EmptyListImport));

    PlayslipWindow *ds = f->open(PlayslipWindowId::DuplaSena);
    // Bets 01 50 to 05 50: the first number tells which line was printed.
    for (int i = 1; i <= 5; ++i)
        ds->Listapostas().add(QStringLiteral("%1 50").arg(i, 2, 10, QLatin1Char('0')));
    SetupFixture::child<RadioButton>(ds, "RadioButton3")->setChecked(true);
    // From 3 to 3 gives one row, and its X in field 3 shows that it is the third bet, so both ends
    // belong to the range and count from 1.
    SetupFixture::child<SpinEdit>(ds, "SpinEdit2")->setValue(3);
    SetupFixture::child<SpinEdit>(ds, "SpinEdit3")->setValue(3);
    press(ds);
    QCOMPARE(ds->gridTable().rowCount(), 1);
    QCOMPARE(ds->gridTable().fieldText(0, 3), QString("X"));
    // Now the range runs from 4 to 3 and holds no bet. Unlike an empty list, this is not refused:
    // one page comes out with title and column header but no detail band.
    SetupFixture::child<SpinEdit>(ds, "SpinEdit2")->setValue(4);
    press(ds);
    QCOMPARE(ds->gridTable().rowCount(), 0);
    QVERIFY(!preview->shown.isEmpty());
    const ReportDocument &empty = preview->shown.last().document;
    QCOMPARE(empty.pages.size(), 1);
    QCOMPARE(empty.pages[0].bandCount(BandType::Title), 1);
    QCOMPARE(empty.pages[0].bandCount(BandType::ColumnHeader), 1);
    QCOMPARE(empty.pages[0].bandCount(BandType::Detail), 0);
    QCOMPARE(empty.pages[0].textOf("QRLabelTitulo"), QString("  Impressão de Jogos da Dupla Sena "));
}

void TestGridReport::bothQuinaWindowsShareTheLayout()
{
    PlayslipWindow *qn = f->open(PlayslipWindowId::Quina);
    PlayslipWindow *sj = f->open(PlayslipWindowId::SaoJoao);
    for (int i = 0; i < 12; ++i) {
        // The two windows get different bets, so a table shared by mistake would show: 80 is
        // marked in the first and must be blank in the second.
        qn->Listapostas().add(QStringLiteral("01 80"));
        sj->Listapostas().add(QStringLiteral("02 79"));
    }
    press(qn);
    press(sj);
    QCOMPARE(preview->shown.size(), 2);
    QCOMPARE(qn->gridTable().fieldText(11, 80), QString("X"));
    QCOMPARE(sj->gridTable().fieldText(11, 79), QString("X"));
    QCOMPARE(sj->gridTable().fieldText(0, 80), QString(" "));
    for (const auto &shown : preview->shown) {
        // Detail bands are added up over all pages, so the check does not depend on where the
        // twelve rows break.
        int details = 0;
        for (const ReportPage &p : shown.document.pages)
            details += p.bandCount(BandType::Detail);
        QCOMPARE(details, 12);
        QVERIFY(shown.document.pages.size() > 0);
        QCOMPARE(shown.document.pages[0].textOf("QRLabelTitulo"), QString("  Impressão de Jogos da Quina"));
    }
    // The layout lived for the job only.
    QVERIFY(qn->findChildren<GridLayout *>().isEmpty());
    // The search goes down through all children, and it covers the window as well as the
    // application as possible owners.
    QVERIFY(QCoreApplication::instance()->findChildren<GridLayout *>().isEmpty());
}

void TestGridReport::independenciaSavesAsText()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::Independencia);
    w->Listapostas().add(QStringLiteral("01 02 25 "));
    w->Listapostas().add(QStringLiteral("03 "));
    press(w);
    QCOMPARE(preview->shown.size(), 1);
    QCOMPARE(preview->shown[0].extras.size(), 1);
    QCOMPARE(preview->shown[0].extras[0].caption, QString("Salvar como texto"));
    QTemporaryDir dir;
    const QString file = dir.filePath("grade.txt");
    // The path is queued first because run() asks for the file name.
    f->dialogs->answerText(file);
    preview->shown[0].extras[0].run(preview->shown[0].document);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    QVERIFY(lines[0].startsWith("\r") || lines[0].isEmpty() || lines[0] == "\r");   // the empty title band
    QVERIFY(lines[1].startsWith("Conc Bola 01 02 03"));
    QVERIFY(lines[2].startsWith("X X"));
    // Bet 01 02 25 gives three marks and bet 03 gives one.
    QCOMPARE(lines[2].count('X'), 3);
    QCOMPARE(lines[3].count('X'), 1);
    // An unwritable folder: the error box, nothing written.
    f->dialogs->answerText(dir.filePath("no/such/folder/grade.txt"));
    // The same action runs again on the same document; missing folders are not created for it.
    preview->shown[0].extras[0].run(preview->shown[0].document);
    QVERIFY(!f->dialogs->shown().isEmpty());
    QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
    // Only the Independência grid offers it.
    PlayslipWindow *lf = f->open(PlayslipWindowId::Lotofacil);
    lf->Listapostas().add(QStringLiteral("01 "));
    press(lf);
    QVERIFY(!preview->shown.isEmpty());
    QVERIFY(preview->shown.last().extras.isEmpty());
}

void TestGridReport::refusals()
{
    PlayslipWindow *lm = f->open(PlayslipWindowId::Lotomania);
    lm->Listapostas().add(QStringLiteral("01 02"));
    // A good print first fills the table, so the refusals below have something they could spoil.
    press(lm);
    const int rows = lm->gridTable().rowCount();
    // 100 is above Lotomania's highest number and ab is no number. Each text replaces the only
    // line of the list, so both messages name card 1.
    for (const char *bad : {"100", "01 ab"}) {
        lm->Listapostas().setText(0, QString::fromLatin1(bad));
        press(lm);
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().last().startsWith("O cartão 1 ("));
        QCOMPARE(lm->gridTable().rowCount(), rows);   // left as it was
    }
    PlayslipWindow *lf = f->open(PlayslipWindowId::Lotofacil);
    // 00 is valid in Lotomania but not here, where numbers start at 01. One such number refuses
    // the whole job, even though 01 is good.
    lf->Listapostas().add(QStringLiteral("00 01"));
    press(lf);
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("O cartão 1 (00 01) tem um número que não existe neste jogo. Nada foi impresso."));
}

QTEST_MAIN(TestGridReport)
#include "tst_grid_report.moc"
