#include "ReportPreview.h"
#include "SetupFixture.h"

using Controls::SpeedButton;

// "Configurar": the application's printer, chosen in the print dialog and kept in conf.ini.
class TestPrinterChoice : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<SetupFixture>();
        auto fake = std::make_unique<Printers::FakeSource>(QStringList{"Laser", "Jato", "Térmica"}, "Jato");
        printer = fake.get();
        Printers::install(std::move(fake));
        Printers::reloadSetting();
    }
    void cleanup()
    {
        Printers::setChosen({});
        f.reset();
    }

    void chosenPrinterIsStoredAndReadBack();
    void cancelledDialog();
    void previewsUseTheApplicationsPrinter();

private:
    std::unique_ptr<SetupFixture> f;
    Printers::FakeSource *printer = nullptr;
};

void TestPrinterChoice::chosenPrinterIsStoredAndReadBack()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::Lotofacil);
    printer->answers.push_back(QStringLiteral("Térmica"));
    SetupFixture::child<SpeedButton>(w, "SpeedButton1")->Click();
    QCOMPARE(printer->dialogs.size(), 1);
    QCOMPARE(printer->dialogs[0].printer, QString("Jato"));   // preset to the application's printer
    QVERIFY(!printer->dialogs[0].oneCopy);
    QCOMPARE(Printers::current(), QString("Térmica"));
    QCOMPARE(Printers::storedEntry(), QString("Térmica,Térmica driver,"));

    // A new start reads it back; a printer no longer installed falls back to the default.
    Printers::setChosen({});
    Printers::reloadSetting();
    QCOMPARE(Printers::current(), QString("Térmica"));
    printer->list.removeAll("Térmica");
    Printers::reloadSetting();
    QCOMPARE(Printers::current(), QString("Jato"));
    // The Lotofácil printer box shows it when a window is made.
    printer->list << "Térmica";
    CloseAllToolWindows();
    SetupFixture::settle();
    w = f->open(PlayslipWindowId::Lotofacil);
    QCOMPARE(SetupFixture::child<QComboBox>(w, "ComboBox1")->currentText(), QString("Térmica"));
}

void TestPrinterChoice::cancelledDialog()
{
    // Lotofácil goes on with the printer it holds; Mega-Sena stores nothing.
    PlayslipWindow *ms = f->open(PlayslipWindowId::MegaSena);
    SetupFixture::child<SpeedButton>(ms, "SpeedButton1")->Click();
    QVERIFY(!printer->dialogs.isEmpty());
    QVERIFY(printer->dialogs.last().oneCopy);
    QCOMPARE(Printers::storedEntry(), QString());
    PlayslipWindow *lf = f->open(PlayslipWindowId::Lotofacil);
    SetupFixture::child<SpeedButton>(lf, "SpeedButton1")->Click();
    QCOMPARE(Printers::storedEntry(), QString("Jato,Jato driver,"));
    // No printer at all: nothing to store.
    printer->list.clear();
    printer->byDefault.clear();
    QVERIFY(!Printers::SetDefaultPrinter(false));
}

void TestPrinterChoice::previewsUseTheApplicationsPrinter()
{
    auto &preview = ReportPreview::RecordingPresenter::installNew();
    Printers::setChosen(QStringLiteral("Laser"));
    PlayslipWindow *w = f->open(PlayslipWindowId::DuplaSena);
    w->Listapostas().add(QStringLiteral("01 02 03 04 05 06 "));
    SetupFixture::child<SpeedButton>(w, "SpeedButton2")->Click();
    QCOMPARE(preview.shown.size(), 1);
    QCOMPARE(preview.shown[0].printerName, QString("Laser"));
    ReportPreview::install(nullptr);
}

QTEST_MAIN(TestPrinterChoice)
#include "tst_printer_choice.moc"
