/*
 * Clicks the print buttons of real playslip windows and checks what comes out, with a recording
 * presenter in place of the preview and a fake source in place of the printers. withBets() fills a
 * window's bet list, press() clicks a button, and the job copies the bets into one of the window's
 * print tables in records of k bets. Each record becomes one page, found afterwards in
 * preview->shown or printer->printed. Both recordings grow through a test function, so later
 * counts include earlier jobs unless the test clears them.
 */
#include "PrintJobs.h"
#include "ReportPreview.h"
#include "SetupFixture.h"

using Controls::RadioButton;
using Controls::SpeedButton;
using Controls::SpinEdit;

// The print jobs: what each puts in its table, on which layout and margins, and how
// it shows or prints the pages.
class TestJobs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so each starts with empty
    // recordings. The default printer is the second of the two, so a job that simply took the
    // first would be recorded under "Laser" and fail.
    void init()
    {
        f = std::make_unique<SetupFixture>();
        preview = &ReportPreview::RecordingPresenter::installNew();
        auto fake = std::make_unique<Printers::FakeSource>(QStringList{"Laser", "Jato"}, "Jato");
        // The plain pointer has to be taken before the move, which leaves fake empty. Ownership
        // goes to Printers, and the test keeps this address to read and change the source.
        printer = fake.get();
        Printers::install(std::move(fake));
    }
    // The presenter is uninstalled while the fixture still exists. The preview and printer
    // pointers keep their old addresses until the next init(), so nothing may use them in between.
    void cleanup()
    {
        ReportPreview::install(nullptr);
        f.reset();
    }

    void recordsOfKBets_data();
    void recordsOfKBets();
    void guardsAndGeometryModes();
    void emptyListPerJob();
    void marginsAndPictures();
    void directPrint();
    void refusedRuns();
    void aLongJobIsLaidOutPageByPage();

private:
    // Bet i gets the two neighbouring numbers i % last + 1 and (i + 1) % last + 1, wrapping at the
    // game's last number. With last = 25, i = 0 gives "01 02 " and i = 24 gives "25 01 ", so any
    // count yields numbers the game has.
    PlayslipWindow *withBets(PlayslipWindowId id, int count)
    {
        PlayslipWindow *w = f->open(id);
        const int last = w->layouts().slip().spec().lastNumber;
        for (int i = 0; i < count; ++i)
            w->Listapostas().add(QStringLiteral("%1 %2 ").arg(i % last + 1, 2, 10, QLatin1Char('0')).arg((i + 1) % last + 1, 2, 10, QLatin1Char('0')));
        return w;
    }
    // Counts the filled slots of each record. Records are numbered from 0 but bet slots from 1,
    // and an unfilled slot holds no value, so 10 bets at 9 per record give {9, 1}.
    static QList<int> perRecord(const PrintTable &t)
    {
        QList<int> out;
        for (int r = 0; r < t.recordCount(); ++r) {
            int n = 0;
            for (int k = 1; k <= t.betsPerRecord(); ++k)
                n += t.bet(r, k).has_value();
            out << n;
        }
        return out;
    }
    static void press(PlayslipWindow *w, const char *control) { SetupFixture::child<SpeedButton>(w, control)->Click(); }
    // Collects the marked boxes by name. Being a set, it ignores the order and the position of the
    // shapes, so two pages compare equal when the same boxes are black.
    static QSet<QString> blackShapes(const ReportPage &page)
    {
        QSet<QString> out;
        for (const PageItem &i : page.items)
            if (i.kind == PageItem::Kind::Shape && i.style->brush == QColor(Qt::black))
                out.insert(i.name());
        return out;
    }

    std::unique_ptr<SetupFixture> f;
    // Neither pointer owns its object; both are set again in init().
    ReportPreview::RecordingPresenter *preview = nullptr;
    Printers::FakeSource *printer = nullptr;
};

// The expected list follows from the bets per record: 7 bets at 3 per record make {3, 3, 1}.
// Starting at bet 5 of 12 leaves bets 5 to 12, which is 8 bets in a single record.
void TestJobs::recordsOfKBets_data()
{
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("bets");
    QTest::addColumn<int>("range");   // 0 all, else "Iniciar no cartão" at that bet
    QTest::addColumn<QList<int>>("records");
    QTest::newRow("LF A4, 10") << PlayslipWindowId::Lotofacil << "SpeedButton2" << 10 << 0 << QList<int>{9, 1};
    QTest::newRow("LF A4, 9") << PlayslipWindowId::Lotofacil << "SpeedButton2" << 9 << 0 << QList<int>{9};
    QTest::newRow("LF A4, from 5 of 12") << PlayslipWindowId::Lotofacil << "SpeedButton2" << 12 << 5 << QList<int>{8};
    QTest::newRow("LF playslip, 5") << PlayslipWindowId::Lotofacil << "SpeedButton3" << 5 << 0 << QList<int>{3, 2};
    QTest::newRow("MS pre-cut, 7") << PlayslipWindowId::MegaSena << "spb_imprimir_A4_recortado" << 7 << 0 << QList<int>{3, 3, 1};
    QTest::newRow("DS pre-cut, 3") << PlayslipWindowId::DuplaSena << "SpeedButton9" << 3 << 0 << QList<int>{2, 1};
    QTest::newRow("LM pre-cut twin button") << PlayslipWindowId::Lotomania << "SpeedButton12" << 2 << 0 << QList<int>{1, 1};
    QTest::newRow("QSJ A4, 17") << PlayslipWindowId::SaoJoao << "SpeedButton2" << 17 << 0 << QList<int>{8, 8, 1};
}

void TestJobs::recordsOfKBets()
{
    QFETCH(PlayslipWindowId, id);
    QFETCH(QString, control);
    QFETCH(int, bets);
    QFETCH(int, range);
    QFETCH(QList<int>, records);
    PlayslipWindow *w = withBets(id, bets);
    // The start bet is set through the controls, as a player would do it, and the labels are
    // switched on so that the running number can be read from the page.
    if (range) {
        SetupFixture::child<RadioButton>(w, "RadioButton2")->setChecked(true);
        SetupFixture::child<SpinEdit>(w, "SpinEdit1")->setValue(range);
        SetupFixture::child<QCheckBox>(w, "cb_mostrar")->setChecked(true);
    }
    press(w, qPrintable(control));
    QCOMPARE(preview->shown.size(), 1);
    QVERIFY(!preview->shown[0].waits);                    // the job does not wait for the preview
    QCOMPARE(preview->shown[0].printerName, QString("Jato"));
    const PrintJob *job = PrintJobs::find(id, control);
    QVERIFY(job);
    const PrintTable &table = w->printTable(job->table);
    QCOMPARE(perRecord(table), records);
    QCOMPARE(preview->shown[0].document.pages.size(), records.size());
    // The range counts bets from 1 and the list from 0, so a start at 5 must put list entry 4 into
    // the first slot. The label still says 5, the bet's place in the whole list.
    QCOMPARE(*table.bet(0, 1), w->Listapostas().text(range ? range - 1 : 0));
    if (range)
        QVERIFY(preview->shown[0].document.pages[0].textOf("QRNumerosJogo1").startsWith("5 - "));
}

void TestJobs::guardsAndGeometryModes()
{
    PlayslipWindow *w = withBets(PlayslipWindowId::Lotofacil, 5);
    // The saved-geometry button does nothing, silently, in the standard mode.
    press(w, "SpeedButton8");
    QVERIFY(preview->shown.isEmpty());
    QVERIFY(f->dialogs->texts().isEmpty());
    SetupFixture::child<RadioButton>(w, "rb_configsalva")->setChecked(true);
    press(w, "SpeedButton3");
    QVERIFY(preview->shown.isEmpty());
    // While the player configures, neither playslip button prints.
    SetupFixture::child<RadioButton>(w, "RB_Configurar")->setChecked(true);
    press(w, "SpeedButton3");
    press(w, "SpeedButton8");
    QVERIFY(preview->shown.isEmpty());
    SetupFixture::child<RadioButton>(w, "rb_configsalva")->setChecked(true);
    press(w, "SpeedButton8");
    // The saved-geometry job puts two bets in a record, so 5 bets give {2, 2, 1}, where the
    // standard playslip job gives {3, 2}.
    QCOMPARE(perRecord(w->printTable(PrintTableId::TabelaMemoria2)), (QList<int>{2, 2, 1}));
    // Independência's and Lotomania's playslip buttons print in every mode.
    PlayslipWindow *lm = withBets(PlayslipWindowId::Lotomania, 2);
    SetupFixture::child<RadioButton>(lm, "RB_Configurar")->setChecked(true);
    press(lm, "SpeedButton3");
    // Two previews in all: the saved-geometry job above and this one. The refused presses before
    // them added none.
    QCOMPARE(preview->shown.size(), 2);
}

void TestJobs::emptyListPerJob()
{
    const QString message = QString::fromUtf8(PrintJobs::EmptyListImport);
    for (const PrintJob &job : PrintJobs::all()) {
        // These jobs do nothing in the standard mode, so neither a message nor a page could be
        // expected from them here.
        if (job.guard == JobGuard::SavedGeometry)
            continue;
        f->dialogs->clear();
        preview->shown.clear();
        printer->printed.clear();
        PlayslipWindow *w = f->open(job.window);
        w->Listapostas().clear();
        if (job.direct) {
            // A direct job starts when RadioButton9 becomes checked. Checking RadioButton10 first
            // makes sure there is such a change, whatever the window opened with.
            SetupFixture::child<RadioButton>(w, "RadioButton10")->setChecked(true);
            SetupFixture::child<RadioButton>(w, "RadioButton9")->setChecked(true);
        } else {
            press(w, job.control);
        }
        const QString what = QStringLiteral("%1 %2").arg(w->member().className, job.control);
        if (job.emptyMessage) {
            QVERIFY2(f->dialogs->texts() == QStringList{message}, qPrintable(what));
            QVERIFY2(preview->shown.isEmpty(), qPrintable(what));
        } else if (job.direct) {
            // Without the message, an empty list still goes through as one print run; for the
            // previewed jobs below, as one page.
            QVERIFY2(f->dialogs->texts().isEmpty(), qPrintable(what));
            QVERIFY2(printer->printed.size() == 1, qPrintable(what));
        } else {
            QVERIFY2(f->dialogs->texts().isEmpty(), qPrintable(what));
            QVERIFY2(preview->shown.size() == 1 && preview->shown[0].document.pages.size() == 1, qPrintable(what));
        }
        // Every job gets a freshly opened window, so the controls and lists changed for one job
        // don't carry over to the next.
        CloseAllToolWindows();
        SetupFixture::settle();
    }
}

void TestJobs::marginsAndPictures()
{
    PlayslipWindow *qn = withBets(PlayslipWindowId::Quina, 2);
    // The two settings reach the layout differently: 30 here becomes a top margin of 28 mm, two
    // less, while the 60 in SpinEdit7 arrives unchanged as the left margin.
    SetupFixture::child<SpinEdit>(qn, "SpinEdit6")->setValue(30);
    SetupFixture::child<SpinEdit>(qn, "SpinEdit7")->setValue(60);
    press(qn, "SpeedButton3");
    QCOMPARE(qn->layouts().slip().marginsMm().top(), 28.0);
    QCOMPARE(qn->layouts().slip().marginsMm().left(), 60.0);
    QVERIFY(preview->shown.size() > 0);
    QVERIFY(preview->shown[0].document.pages.size() > 0);
    QVERIFY(preview->shown[0].document.pages[0].bands.size() > 0);
    const PlacedBand band = preview->shown[0].document.pages[0].bands[0];
    QCOMPARE(qRound(band.rect.top()), qRound(LayoutUnits::fromMm(28)));

    PlayslipWindow *lm = withBets(PlayslipWindowId::Lotomania, 1);
    press(lm, "SpeedButton8");
    QCOMPARE(lm->layouts().preCut()->marginsMm().left(), 65.0);   // 650 tenths

    PlayslipWindow *lf = withBets(PlayslipWindowId::Lotofacil, 3);
    SetupFixture::child<SpinEdit>(lf, "SpinEdit6")->setValue(10);
    SetupFixture::child<SpinEdit>(lf, "SpinEdit7")->setValue(100);
    press(lf, "SpeedButton3");
    PlayslipLayout &slip = lf->layouts().slip();
    // The job itself places the pictures, one per bet: each stands 1 to the right of and 119 below
    // the one before (72, 191, 310).
    QCOMPARE(slip.position("QRImage1"), (LayoutPoint{55, 72}));
    QCOMPARE(slip.position("QRImage2"), (LayoutPoint{56, 191}));
    QCOMPARE(slip.position("QRImage3"), (LayoutPoint{57, 310}));
    // A top of 0 is a value the standard job would overwrite with 310, so finding it unchanged
    // shows that the saved-geometry job left the third picture alone.
    slip.setTop("QRImage3", 0);
    SetupFixture::child<RadioButton>(lf, "rb_configsalva")->setChecked(true);
    press(lf, "SpeedButton8");
    QCOMPARE(slip.top("QRImage3"), 0);   // the saved-geometry job places two
}

void TestJobs::directPrint()
{
    // Lotomania's sheet takes 4 bets per record, so 9 bets make records of 4, 4 and 1 on three
    // pages.
    PlayslipWindow *w = withBets(PlayslipWindowId::Lotomania, 9);
    auto *direct = SetupFixture::child<RadioButton>(w, "RadioButton9");
    direct->setChecked(true);
    QCOMPARE(printer->printed.size(), 1);
    QCOMPARE(printer->printed[0].printer, QString("Jato"));
    QCOMPARE(printer->printed[0].document.pages.size(), 3);
    QCOMPARE(perRecord(w->printTable(PrintTableId::TabelaMemoria)), (QList<int>{4, 4, 1}));
    QVERIFY(preview->shown.isEmpty());
    // Printing hangs on the change to checked, not on the assignment. To print again, the test
    // first moves the choice to RadioButton10, as below.
    direct->setChecked(true);   // already checked: nothing
    QCOMPARE(printer->printed.size(), 1);
    SetupFixture::child<RadioButton>(w, "RadioButton10")->setChecked(true);
    direct->setChecked(true);
    QCOMPARE(printer->printed.size(), 2);

    // No printer installed: the message, nothing printed. A printer that cannot start: the error.
    printer->list.clear();
    printer->byDefault.clear();
    SetupFixture::child<RadioButton>(w, "RadioButton10")->setChecked(true);
    direct->setChecked(true);
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("Nenhuma impressora Padrão foi detectada"));
    QCOMPARE(printer->printed.size(), 2);
    printer->list = {"Laser"};
    printer->byDefault = "Laser";
    printer->failPrint = true;
    SetupFixture::child<RadioButton>(w, "RadioButton10")->setChecked(true);
    direct->setChecked(true);
    QVERIFY(!f->dialogs->shown().isEmpty());
    QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
}

void TestJobs::refusedRuns()
{
    PlayslipWindow *w = withBets(PlayslipWindowId::MegaSena, 12);
    // 12 bets at 9 per record fill two records. The count is kept to show later that a refused run
    // leaves the table as it was.
    press(w, "SpeedButton2");
    const int records = w->printTable(PrintTableId::TabelaMemoria).recordCount();
    preview->shown.clear();

    // 7..3: an empty report.
    SetupFixture::child<RadioButton>(w, "RadioButton3")->setChecked(true);
    SetupFixture::child<SpinEdit>(w, "SpinEdit2")->setValue(7);
    SetupFixture::child<SpinEdit>(w, "SpinEdit3")->setValue(3);
    press(w, "SpeedButton2");
    QCOMPARE(w->printTable(PrintTableId::TabelaMemoria).recordCount(), 0);
    QCOMPARE(preview->shown.size(), 1);
    preview->shown.clear();
    press(w, "SpeedButton2");   // refill for the checks below
    // Printing the whole list again gives the table its two records back, so the check after the
    // refused run has something that could be lost.
    SetupFixture::child<RadioButton>(w, "RadioButton1")->setChecked(true);
    press(w, "SpeedButton2");
    preview->shown.clear();

    // A typed value past the list, or a list shortened after the bounds were set.
    SetupFixture::child<RadioButton>(w, "RadioButton3")->setChecked(true);
    SetupFixture::child<SpinEdit>(w, "SpinEdit3")->setText("15");
    press(w, "SpeedButton2");
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("Intervalo de cartões inválido: a lista tem 12 cartões."));
    QVERIFY(preview->shown.isEmpty());
    QCOMPARE(w->printTable(PrintTableId::TabelaMemoria).recordCount(), records);   // nothing emptied
    // A start typed below the first bet, a single bet past the list.
    for (const auto &[from, to] : {std::pair{"0", "12"}, std::pair{"13", "13"}}) {
        f->dialogs->clear();
        SetupFixture::child<SpinEdit>(w, "SpinEdit2")->setText(from);
        SetupFixture::child<SpinEdit>(w, "SpinEdit3")->setText(to);
        press(w, "SpeedButton2");
        QCOMPARE(f->dialogs->texts(), QStringList{"Intervalo de cartões inválido: a lista tem 12 cartões."});
        QVERIFY(preview->shown.isEmpty());
    }
    SetupFixture::child<SpinEdit>(w, "SpinEdit2")->setText("1");
    SetupFixture::child<SpinEdit>(w, "SpinEdit3")->setText("12");
    // Index 11 is the twelfth bet. The bounds 1 to 12 were valid when typed and are one too long
    // now, so the check has to happen when the job runs.
    w->Listapostas().remove(11);
    press(w, "SpeedButton2");
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(), QString("Intervalo de cartões inválido: a lista tem 11 cartões."));

    // A bet with a number without a cell.
    SetupFixture::child<RadioButton>(w, "RadioButton1")->setChecked(true);
    // Index 6 is the bet the message calls 7, and 61 lies just past Mega-Sena's last number, 60.
    w->Listapostas().setText(6, QStringLiteral("01 02 61 "));
    press(w, "SpeedButton2");
    QVERIFY(!f->dialogs->texts().isEmpty());
    QCOMPARE(f->dialogs->texts().last(),
             QString("O cartão 7 (01 02 61) tem um número que não existe neste jogo. Nada foi impresso."));
    QVERIFY(preview->shown.isEmpty());
}

// A long job previews pages laid out one at a time from its own copy of the layout and
// the records: a later job on the same table, or a moved mark, leaves the open preview
// as it was.
void TestJobs::aLongJobIsLaidOutPageByPage()
{
    PlayslipWindow *w = withBets(PlayslipWindowId::Lotofacil, 1000);
    press(w, "SpeedButton3");
    QCOMPARE(preview->shown.size(), 1);
    const ReportDocument doc = preview->shown[0].document;   // the preview's own copy
    QVERIFY(doc.pages.isEmpty());
    // 1000 bets at 3 per record fill 333 pages and leave bet 1000 alone on the last one, page 333
    // counted from 0.
    QCOMPARE(doc.pageCount(), 334);
    const QString last = doc.page(333).textOf("QRNumerosJogo1");
    QVERIFY2(last.startsWith("1000 - "), qPrintable(last));
    const QSet<QString> marks = blackShapes(doc.page(333));

    // Bet 1000 is "25 01 ", so its page marks both boxes, and the moved one is among them. The new
    // list holds just 25: a page read from the live table would lose a mark and its label.
    w->layouts().slip().setTop("QRDBText_1_1", w->layouts().slip().top("QRDBText_1_1") + 30);
    w->Listapostas().clear();
    w->Listapostas().add(QStringLiteral("25 "));
    press(w, "SpeedButton3");
    QCOMPARE(preview->shown.size(), 2);
    QCOMPARE(preview->shown[1].document.pages.size(), 1);
    QCOMPARE(doc.page(333).textOf("QRNumerosJogo1"), last);
    QCOMPARE(blackShapes(doc.page(333)), marks);
}

QTEST_MAIN(TestJobs)
#include "tst_jobs.moc"
