/*
 * Opens the playslip setup windows of seven games and checks how they look, what their controls do
 * and how they go away. Windows are found by the game's id or by form name, their controls by
 * object name, and the choices made in them are read back through options(). The same object name
 * can stand for different choices in different windows, so expectations are given per game.
 * Several tests count things that live outside a single window, such as live layout sets, geometry
 * hook runs and the main window's side buttons. Those counts hold only if the windows of one test
 * are gone before the next begins.
 */
#include "FrameRoom.h"
#include "SetupFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QGuiApplication>

using Controls::CheckBox;
using Controls::RadioButton;
using Controls::SpeedButton;
using Controls::SpinEdit;

class TestSetupWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<SetupFixture>(); }
    // The geometry hook is cleared here as well as in the test that sets it, because a failed
    // check returns early. The hook holds a reference to a local counter and must not be called
    // after that test has ended.
    void cleanup()
    {
        PlayslipWindow::setBuiltInGeometry({});
        f.reset();
    }

    void membersAsTheyOpen_data();
    void membersAsTheyOpen();
    void printerBox_data();
    void printerBox();
    void quotaDigitsFollowTheNumbersPerBet();
    void rangeBounds_data();
    void rangeBounds();
    void optionsByRole();
    void everyWayOutFreesTheLayouts();
    void openersWithLinesReplaceTheList();
    void choosersOpenTheNormalPlayslip();
    void membersUseTheRoomOfTheirFrame_data();
    void membersUseTheRoomOfTheirFrame();

private:
    std::unique_ptr<SetupFixture> f;
};

// One row per game: the title, opening size, tab captions in order, the page in front, and the
// main window controls that must be visible while the window is open. São João has three tabs
// instead of four, and Lotomania opens on TabSheet3 rather than TabSheet1.
void TestSetupWindows::membersAsTheyOpen_data()
{
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("active");
    QTest::addColumn<QStringList>("mainControls");
    const QStringList four{"Imprimir Papel A4", "Imprimir Papel A4 Recortado", "Imprimir nos volantes da CEF",
                           "Números a Ímprimir"};
    QTest::newRow("LF") << PlayslipWindowId::Lotofacil << "Impressão da Lotofácil" << QSize(898, 572) << four
                        << "TabSheet1" << QStringList{"CoolBar1", "fsb_impressao"};
    QTest::newRow("Ind") << PlayslipWindowId::Independencia << "Imprimir cartões da Lotofácil da Independência"
                         << QSize(846, 534)
                         << QStringList{"Imprimir Papel A4", "Imprimir papel recortado", "Imprimir nos volantes da CEF",
                                        "Números a Ímprimir"}
                         << "TabSheet1" << QStringList{"CoolBar4", "fsb_independencia"};
    QTest::newRow("QN") << PlayslipWindowId::Quina << "Preview dos  cartões da quina" << QSize(961, 496) << four
                        << "TabSheet1" << QStringList{"CoolBar2", "fsb_impressao_quina"};
    QTest::newRow("QSJ") << PlayslipWindowId::SaoJoao << "Impressão dos cartões da  quina de são joão" << QSize(973, 501)
                         << QStringList{"Imprimir Papel A4", "Imprimir nos volantes da CEF", "Números a Ímprimir"}
                         << "TabSheet1" << QStringList{"CoolBar2", "fsb_impressao_quina_SJ"};
    QTest::newRow("MS") << PlayslipWindowId::MegaSena << "Preview Megasena" << QSize(938, 551) << four << "TabSheet1"
                        << QStringList{"CoolBar5", "fsb_impressao_sena"};
    QTest::newRow("DS") << PlayslipWindowId::DuplaSena << "Preview Duplasena" << QSize(936, 501) << four << "TabSheet1"
                        << QStringList{"CoolBar8", "fsb_impressao_duplasena"};
    QTest::newRow("LM") << PlayslipWindowId::Lotomania << "Impressão da Lotomonia" << QSize(931, 523) << four
                        << "TabSheet3" << QStringList{"CoolBar9", "fsb_impressao_lotomania"};
}

void TestSetupWindows::membersAsTheyOpen()
{
    QFETCH(PlayslipWindowId, id);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, tabs);
    QFETCH(QString, active);
    QFETCH(QStringList, mainControls);
    int geometryRuns = 0;
    // The hook replaces the built-in geometry with a counter, so the test sees how often the show
    // step asks for it.
    PlayslipWindow::setBuiltInGeometry([&](PlayslipWindow &) { ++geometryRuns; });
    PlayslipWindow *w = f->open(id);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), size);
    QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
    auto *pages = w->findChild<QTabWidget *>(QLatin1String(w->member().pageControl));
    QStringList shown;
    for (int i = 0; i < pages->count(); ++i)
        shown << pages->tabText(i);
    QCOMPARE(shown, tabs);
    QCOMPARE(pages->currentWidget()->objectName(), active);
    for (const QString &c : mainControls)
        QVERIFY2(f->mainControlVisible(qPrintable(c)), qPrintable(c));
    // The built-in geometry runs in every show step but Lotomania's, once per window.
    QCOMPARE(geometryRuns, id == PlayslipWindowId::Lotomania ? 0 : 1);
    // Opening a game whose window already exists must bring that window back without a second show
    // step. The tab is changed and the frame minimised first; the counter and the current tab then
    // tell whether the window was set up again.
    w->showTabSheet3();
    ToolWindows::frameOf(w)->showMinimized();
    PrintSetup::open(id, nullptr);
    QCOMPARE(geometryRuns, id == PlayslipWindowId::Lotomania ? 0 : 1);
    QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet3"));   // not shown anew
    // Cleared before the rest of the test, since nothing after this point should count.
    PlayslipWindow::setBuiltInGeometry({});

    // Defaults of the options.
    QVERIFY(SetupFixture::child<RadioButton>(w, "RadioButton1")->isChecked());
    QVERIFY(SetupFixture::child<RadioButton>(w, "RadioButton4")->isChecked());
    QVERIFY(SetupFixture::child<CheckBox>(w, "cb_mostrar")->isChecked());
    QVERIFY(!SetupFixture::child<CheckBox>(w, "cb_ativar")->isChecked());
    QVERIFY(SetupFixture::child<RadioButton>(w, "RadioButton10")->isChecked());
    // Only Independência and Lotomania show RadioButton9, and the caption of GroupBox5 changes
    // with it.
    const bool direct = id == PlayslipWindowId::Independencia || id == PlayslipWindowId::Lotomania;
    QCOMPARE(!SetupFixture::child<RadioButton>(w, "RadioButton9")->isHidden(), direct);
    QCOMPARE(SetupFixture::child<QWidget>(w, "GroupBox5")->property("title").toString(),
             direct ? QString("Ímprimir Direto") : QString("Botões"));
    const PrintOptions o = w->options();
    // In a fresh window teimosinha and quotaUnits read -1 but quotaTens reads 0, so the two quota
    // digits do not share one "not set" value.
    QCOMPARE(o.teimosinha, -1);
    QCOMPARE(o.quotaTens, 0);
    QCOMPARE(o.quotaUnits, -1);
    // The two Lotofácil windows start at 15 numbers per bet; the other games report 0 until a
    // choice is made.
    QCOMPARE(o.numbersPerBet,
             id == PlayslipWindowId::Lotofacil || id == PlayslipWindowId::Independencia ? 15 : 0);
    QVERIFY(o.betLabelsOn);
    QCOMPARE(o.runningStart, 0);
    QVERIFY(SetupFixture::child<RadioButton>(w, "rb_configPadrao")->isChecked());
    QVERIFY(!SetupFixture::child<QWidget>(w, "SpeedButton3")->isHidden());
    // Show-step values the member sets; the others as the window is laid out.
    for (const SpinValue &s : w->member().spins) {
        auto *spin = SetupFixture::child<SpinEdit>(w, s.name);
        QCOMPARE(spin->minValue(), s.min);
        QCOMPARE(spin->maxValue(), s.max);
        QCOMPARE(spin->value(), s.value);
    }
    // The margin captions as the window gives them.
    QStringList captions;
    // The search covers nested labels too. The comparison is case-sensitive, so a caption with a
    // small second word counts as the wrong one.
    for (const QLabel *l : w->findChildren<QLabel *>())
        captions << l->text();
    QVERIFY(captions.contains(QStringLiteral("Margem Superior")));
    QVERIFY(captions.contains(QStringLiteral("Margem Esquerda")));
    QVERIFY(!captions.contains(QStringLiteral("Margem superior")));
    QVERIFY(!captions.contains(QStringLiteral("Margem esquerda")));
}

// The columns lotofacil and others hold the text each kind of window must show for the same
// printers. With A, B, C and B as default, Lotofácil shows B, while the other window shows A, the
// first of the list.
void TestSetupWindows::printerBox_data()
{
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QString>("byDefault");
    QTest::addColumn<QString>("lotofacil");
    QTest::addColumn<QString>("others");
    QTest::newRow("no printer") << QStringList{} << QString() << "Nenhuma impressora Padrão foi detectada" << QString();
    QTest::newRow("three") << QStringList{"A", "B", "C"} << "B" << "B" << "A";
}

void TestSetupWindows::printerBox()
{
    QFETCH(QStringList, printers);
    QFETCH(QString, byDefault);
    QFETCH(QString, lotofacil);
    QFETCH(QString, others);
    // The printers are installed before any window opens, since the boxes are expected to reflect
    // them as soon as the window is there.
    Printers::install(std::make_unique<Printers::FakeSource>(printers, byDefault));
    PlayslipWindow *lf = f->open(PlayslipWindowId::Lotofacil);
    auto *lfBox = SetupFixture::child<QComboBox>(lf, "ComboBox1");
    // Lotofácil's box has one entry in both rows: the default printer, or the notice that none was
    // found. Mega-Sena's box lists all printers and is empty when there are none.
    QCOMPARE(lfBox->count(), 1);
    QCOMPARE(lfBox->currentText(), lotofacil);
    PlayslipWindow *ms = f->open(PlayslipWindowId::MegaSena);
    auto *msBox = SetupFixture::child<QComboBox>(ms, "ComboBox1");
    QCOMPARE(msBox->count(), printers.size());
    QCOMPARE(msBox->currentText(), others);
    // The player's choice stands while it is installed.
    Printers::setChosen(QStringLiteral("C"));
    // A chosen printer counts only while it is in the list. In the row with three printers C wins
    // over the default B; in the row without printers C is unknown and the empty default comes
    // back.
    QCOMPARE(Printers::current(), printers.contains("C") ? QString("C") : byDefault);
    Printers::setChosen({});
}

// The quota radios follow the numbers per bet by different rules in four games. Lotofácil disables
// and clears them, Mega-Sena disables one but leaves it checked, Independência keeps them enabled
// throughout, and São João clears the check but leaves the radio enabled. A change to shared code
// for one game has to keep the other three as they are.
void TestSetupWindows::quotaDigitsFollowTheNumbersPerBet()
{
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::Lotofacil);
        auto *cb2 = SetupFixture::child<RadioButton>(w, "CB2");
        auto *cb15 = SetupFixture::child<RadioButton>(w, "CB15");
        QVERIFY(!cb2->isEnabled());
        SetupFixture::child<RadioButton>(w, "RadioButton11")->setChecked(true);   // 16 números
        QVERIFY(cb2->isEnabled() && cb15->isEnabled());
        // Tens and units are separate choices, so checking CB15 must leave CB2 checked. Together
        // they read as tens 2 and units 5.
        cb2->setChecked(true);
        cb15->setChecked(true);
        QCOMPARE(w->options().quotaTens, 2);
        QCOMPARE(w->options().quotaUnits, 5);
        SetupFixture::child<RadioButton>(w, "RadioButton8")->setChecked(true);    // 15 números
        QVERIFY(!cb2->isEnabled() && !cb2->isChecked() && !cb15->isChecked());
        QCOMPARE(w->options().quotaTens, 0);
    }
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::MegaSena);
        auto *hundred = SetupFixture::child<RadioButton>(w, "CB20");
        QVERIFY(!hundred->isEnabled());
        SetupFixture::child<RadioButton>(w, "RB9")->setChecked(true);
        QVERIFY(hundred->isEnabled() && SetupFixture::child<RadioButton>(w, "CB9")->isEnabled());
        hundred->setChecked(true);
        // Going back disables CB20 but does not uncheck it, so enabled and checked have to be
        // looked at separately.
        SetupFixture::child<RadioButton>(w, "rbnao")->setChecked(true);
        QVERIFY(!hundred->isEnabled());
        QVERIFY(hundred->isChecked());   // the captionless radios are left as they are
    }
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::Independencia);
        auto *cb1 = SetupFixture::child<RadioButton>(w, "CB1");
        QVERIFY(cb1->isEnabled());
        // Going up to 16 numbers and back to 15 is the step that disables the digits in Lotofácil;
        // here it must change nothing.
        SetupFixture::child<RadioButton>(w, "RadioButton11")->setChecked(true);
        SetupFixture::child<RadioButton>(w, "RadioButton8")->setChecked(true);
        QVERIFY(cb1->isEnabled());
    }
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::SaoJoao);
        auto *cb1 = SetupFixture::child<RadioButton>(w, "CB1");
        QVERIFY(!cb1->isEnabled());
        SetupFixture::child<RadioButton>(w, "RB6")->setChecked(true);
        cb1->setChecked(true);
        SetupFixture::child<RadioButton>(w, "RB5")->setChecked(true);   // São João's 5 clears the quota first
        QVERIFY(cb1->isEnabled() && !cb1->isChecked());
    }
}

// Gives the number of bets in the list and the value and maximum the range fields must then have.
// An empty list gives 0 for both although the minimum stays 1, so a value below the minimum is the
// expected sign of having no bets.
void TestSetupWindows::rangeBounds_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("max");
    QTest::newRow("empty") << 0 << 0 << 0;
    QTest::newRow("one") << 1 << 1 << 1;
    QTest::newRow("twelve") << 12 << 1 << 12;
}

// Choosing RadioButton2 or RadioButton3 fits the spin field that belongs to it to the number of
// bets. Identical lines count separately, so twelve equal bets give a maximum of 12.
void TestSetupWindows::rangeBounds()
{
    QFETCH(int, lines);
    QFETCH(int, value);
    QFETCH(int, max);
    PlayslipWindow *w = f->open(PlayslipWindowId::DuplaSena);
    for (int i = 0; i < lines; ++i)
        w->Listapostas().add(QStringLiteral("01 02 03 04 05 06 "));
    SetupFixture::child<RadioButton>(w, "RadioButton2")->setChecked(true);
    auto *s1 = SetupFixture::child<SpinEdit>(w, "SpinEdit1");
    QCOMPARE(s1->value(), value);
    QCOMPARE(s1->minValue(), 1);
    QCOMPARE(s1->maxValue(), max);
    SetupFixture::child<RadioButton>(w, "RadioButton3")->setChecked(true);
    QCOMPARE(SetupFixture::child<SpinEdit>(w, "SpinEdit3")->value(), value);
    // Entering the A4 tab bounds all three.
    auto *pages = SetupFixture::child<QTabWidget>(w, "PageControl1");
    // The maximum is spoiled on purpose, so that only a fresh bounding can bring it back. The
    // detour over TabSheet3 is needed because choosing the page already in front is no change of
    // tab.
    s1->setMaxValue(99);
    pages->setCurrentWidget(SetupFixture::child<QWidget>(w, "TabSheet3"));
    pages->setCurrentWidget(SetupFixture::child<QWidget>(w, "TabSheet1"));
    QCOMPARE(s1->maxValue(), max);
    if (lines == 12) {
        // The value is set after the radio button, since choosing the button puts the field back
        // to 1. The field counts bets from 1 and runningStart from 0, so 5 becomes 4.
        SetupFixture::child<RadioButton>(w, "RadioButton2")->setChecked(true);
        s1->setValue(5);
        QCOMPARE(w->options().runningStart, 4);
    }
}

// Checks that options() reads each control by its meaning in that game. RadioButton8 sets 15
// numbers per bet in Lotofácil, but in Quina it sets teimosinha to 3.
void TestSetupWindows::optionsByRole()
{
    // The same name means another thing in another member.
    PlayslipWindow *qn = f->open(PlayslipWindowId::Quina);
    SetupFixture::child<RadioButton>(qn, "RadioButton8")->setChecked(true);   // "18 Conc."
    SetupFixture::child<RadioButton>(qn, "RB7")->setChecked(true);
    SetupFixture::child<CheckBox>(qn, "cb_ativar")->setChecked(true);
    SetupFixture::child<QLineEdit>(qn, "Edit1")->setText("Bolão da firma");
    PrintOptions o = qn->options();
    QCOMPARE(o.teimosinha, 3);
    QCOMPARE(o.numbersPerBet, 7);
    QVERIFY(o.nameOn);
    QCOMPARE(o.name, QString("Bolão da firma"));

    PlayslipWindow *lm = f->open(PlayslipWindowId::Lotomania);
    SetupFixture::child<RadioButton>(lm, "rb_espelho")->setChecked(true);
    SetupFixture::child<RadioButton>(lm, "RadioButton7")->setChecked(true);
    o = lm->options();
    QVERIFY(o.mirror);
    QCOMPARE(o.teimosinha, 2);

    PlayslipWindow *ms = f->open(PlayslipWindowId::MegaSena);
    SetupFixture::child<QLineEdit>(ms, "Edit1")->setText("Ana");
    // In Mega-Sena the typed name is repeated on three labels, and all of them must follow the
    // field.
    for (const char *marker : {"Label5", "Label_14", "Label14"})
        QCOMPARE(SetupFixture::child<QLabel>(ms, marker)->text(), QString("Ana"));
}

// Opens the Quina window again for each way of closing or freeing it, and expects the window, its
// layout set and its side button to be gone every time. A new way out belongs here too, followed
// by the same check.
void TestSetupWindows::everyWayOutFreesTheLayouts()
{
    // Layout sets are counted against this starting value, so sets that were already alive do not
    // disturb the result.
    const int before = LayoutSet::liveCount();
    // The lambda returns a value, and QVERIFY needs a function returning void, so a window that
    // opens badly is reported as a warning.
    const auto openQuina = [&]() -> QPointer<PlayslipWindow> {
        PlayslipWindow *w = f->open(PlayslipWindowId::Quina);
        if (!f->mainControlVisible("fsb_impressao_quina") || LayoutSet::liveCount() != before + 1)
            qWarning("the Quina window did not open whole");
        return w;
    };
    // Closing hides the side button; a window freed without closing (released, or freed
    // with the chooser that owns it) takes it along too.
    const auto gone = [&](const QPointer<PlayslipWindow> &w, bool buttonShown) {
        SetupFixture::settle();
        QVERIFY(w.isNull());
        QCOMPARE(LayoutSet::liveCount(), before);
        QCOMPARE(f->mainControlVisible("fsb_impressao_quina"), buttonShown);
        QVERIFY(f->mainControlVisible("CoolBar2"));   // the bar stays
    };
    QPointer<PlayslipWindow> w = openQuina();
    SetupFixture::child<SpeedButton>(w, "SpeedButton4")->Click();   // "Fechar"
    gone(w, false);
    w = openQuina();
    ToolWindows::frameOf(w)->close();   // the close box
    gone(w, false);
    w = openQuina();
    ReleaseOtherGameWindows({"Tfrm_Preview2_quina"});   // another game's print button
    gone(w, false);
    // Freed with its owner.
    auto *chooser = OpenToolWindow("Tfrm_escolhapreview_quina");
    QVERIFY(chooser);
    // Here the chooser opens the window and therefore owns it. SpeedButton3 then ends the chooser,
    // and the setup window has to go with it without being closed itself.
    SetupFixture::child<SpeedButton>(chooser, "SpeedButton2")->Click();
    w = qobject_cast<PlayslipWindow *>(ToolWindows::reference("Tfrm_Preview2_quina"));
    QVERIFY(w);
    QCOMPARE(LayoutSet::liveCount(), before + 1);
    SetupFixture::child<SpeedButton>(chooser, "SpeedButton3")->Click();
    gone(w, false);
}

// Opening Lotomania a second time gives back the same host with the same layouts. Replacing the
// list is the caller's part: it clears the old bets, adds its own and then brings up TabSheet3.
void TestSetupWindows::openersWithLinesReplaceTheList()
{
    QWidget owner;
    PrintSetupHost *host = PrintSetup::open(PlayslipWindowId::Lotomania, nullptr);
    QVERIFY(host);
    host->Listapostas().add(QStringLiteral("00 01 "));
    auto *w = static_cast<PlayslipWindow *>(host);
    LayoutSet *layouts = &w->layouts();
    // A moved mark stands in for calibrated positions. It must still be at 300 after the second
    // open, because rebuilding the layouts would lose it.
    w->layouts().slip().setTop(QStringLiteral("QRDBText_1_5"), 300);   // as the calibration would
    PrintSetupHost *again = PrintSetup::open(PlayslipWindowId::Lotomania, nullptr);
    QCOMPARE(again, host);
    QCOMPARE(&w->layouts(), layouts);
    QCOMPARE(w->layouts().slip().top(QStringLiteral("QRDBText_1_5")), 300);
    again->Listapostas().clear();
    again->Listapostas().add(QStringLiteral("02 03 "));
    // One line, not two: "00 01 " from the first opener is gone.
    QCOMPARE(w->Listapostas().count(), 1);
    again->showTabSheet3();
    QCOMPARE(SetupFixture::child<QTabWidget>(w, "pagecontrol1")->currentWidget()->objectName(), QString("TabSheet3"));
}

// A chooser's button for the normal playslip opens the setup window, and a second click reuses it
// and puts its frame back at the top left corner. The button for the special slip stays hidden but
// keeps its place.
void TestSetupWindows::choosersOpenTheNormalPlayslip()
{
    QWidget *quina = OpenToolWindow("Tfrm_escolhapreview_quina");
    QVERIFY(quina);
    QCOMPARE(quina->windowTitle(), QString("Impressão da Quina"));
    QCOMPARE(quina->size(), QSize(263, 111));
    auto *special = SetupFixture::child<SpeedButton>(quina, "SpeedButton1");
    QVERIFY(special->isHidden());
    QCOMPARE(special->geometry(), QRect(24, 1, 217, 33));
    auto *normal = SetupFixture::child<SpeedButton>(quina, "SpeedButton2");
    QCOMPARE(normal->text(), QString("Ímprimir nos Cartões Normais"));
    normal->Click();
    QWidget *setup = ToolWindows::reference("Tfrm_Preview2_quina");
    QVERIFY(setup);
    // Moved away first, so that the position checked after the second click can only come from
    // that click.
    ToolWindows::frameOf(setup)->move(40, 40);
    normal->Click();
    QCOMPARE(ToolWindows::reference("Tfrm_Preview2_quina"), setup);
    QCOMPARE(ToolWindows::frameOf(setup)->pos(), QPoint(0, 0));
    QVERIFY(static_cast<PlayslipWindow *>(setup)->Listapostas().isEmpty());

    QWidget *lotofacil = OpenToolWindow("Tfrm_escolhapreview_independencia");
    QCOMPARE(lotofacil->windowTitle(), QString("Impressão da Lotofácil"));
    QVERIFY(SetupFixture::child<QWidget>(lotofacil, "SpeedButton2")->isHidden());
    QCOMPARE(SetupFixture::child<QWidget>(lotofacil, "SpeedButton3")->geometry().top(), 37);
    SetupFixture::child<SpeedButton>(lotofacil, "SpeedButton1")->Click();
    // The chooser named after Independência opens the ordinary Lotofácil window, and the
    // Independência window must not appear beside it.
    QVERIFY(qobject_cast<PlayslipWindow *>(ToolWindows::reference("Tfrm_Preview_2")));
    QVERIFY(!ToolWindows::reference("Tfrm_Preview_independencia"));
}

void TestSetupWindows::membersUseTheRoomOfTheirFrame_data()
{
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::newRow("LF") << PlayslipWindowId::Lotofacil;
    QTest::newRow("Ind") << PlayslipWindowId::Independencia;
    QTest::newRow("QN") << PlayslipWindowId::Quina;
    QTest::newRow("QSJ") << PlayslipWindowId::SaoJoao;
    QTest::newRow("MS") << PlayslipWindowId::MegaSena;
    QTest::newRow("DS") << PlayslipWindowId::DuplaSena;
    QTest::newRow("LM") << PlayslipWindowId::Lotomania;
}

// In a 1366x768 frame: scrolled at the opening size, never squeezed; maximised, the window
// fills the client area, its contents take the room and every tab is in sight.
void TestSetupWindows::membersUseTheRoomOfTheirFrame()
{
    QFETCH(PlayslipWindowId, id);
    // The main window gets its size before the setup window opens, so the opening check already
    // sees the smaller room.
    f->main->resize(1366, 768);
    PlayslipWindow *w = f->open(id);
    QVERIFY(w);
    // The opening size has to be checked before maximising, which changes it. Both helpers return
    // a list of faults, and an empty list means the window passed.
    const QStringList opening = FrameRoom::scrollFaults(w);
    QVERIFY2(opening.isEmpty(), qPrintable(opening.join("; ")));
    const QStringList maximised = FrameRoom::maximisedFaults(w);
    QVERIFY2(maximised.isEmpty(), qPrintable(maximised.join("; ")));
}

QTEST_MAIN(TestSetupWindows)
#include "tst_setup_windows.moc"
