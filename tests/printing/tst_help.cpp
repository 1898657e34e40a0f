/*
 * Checks the help of the playslip windows: icons that open a tip when the pointer enters, hints on
 * controls, and memos with longer advice. Icons and hints depend on the window's own cb_ajuda box,
 * while the chooser follows Ajuda2 of the main window, and the memos have switches of their own.
 * Tips arrive as texts of the scripted dialogs, so the tests clear or count those. No real pointer
 * moves: the tests send the enter event themselves, and send it again after each switch before
 * they read a hint.
 */
#include "SetupFixture.h"

#include <QAction>
#include <QPlainTextEdit>

using Controls::CheckBox;
using Controls::RadioButton;

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<SetupFixture>(); }
    void cleanup() { f.reset(); }

    void iconsPerMember_data();
    void iconsPerMember();
    void oneTipPerEntry();
    void hintsOnlyWithHelpOn();
    void tipMemos();
    void choosersHintWithMainHelp();

private:
    std::unique_ptr<SetupFixture> f;
};

void TestHelp::iconsPerMember_data()
{
    QTest::addColumn<PlayslipWindowId>("id");
    QTest::addColumn<int>("icons");
    QTest::addColumn<QStringList>("silent");   // shown but open nothing
    // Of these 21 icons, two are silent, so 19 must open a tip.
    QTest::newRow("LF") << PlayslipWindowId::Lotofacil << 21 << QStringList{"Image5", "Image7"};
    QTest::newRow("Ind") << PlayslipWindowId::Independencia << 16 << QStringList{"Image5", "Image7"};
    QTest::newRow("QN") << PlayslipWindowId::Quina << 21 << QStringList{};
    QTest::newRow("QSJ") << PlayslipWindowId::SaoJoao << 21 << QStringList{};
    QTest::newRow("MS") << PlayslipWindowId::MegaSena << 22 << QStringList{};
    QTest::newRow("DS") << PlayslipWindowId::DuplaSena << 22 << QStringList{};
    QTest::newRow("LM") << PlayslipWindowId::Lotomania << 15 << QStringList{};
}

void TestHelp::iconsPerMember()
{
    QFETCH(PlayslipWindowId, id);
    QFETCH(int, icons);
    QFETCH(QStringList, silent);
    PlayslipWindow *w = f->open(id);
    // Looks again at each call, so it serves before, during and after help is on. The name must be
    // Image and digits only, and the cursor with the question mark tells a help icon from any
    // other picture.
    const auto shownIcons = [w] {
        QStringList out;
        for (QWidget *c : w->findChildren<QWidget *>(QRegularExpression("^Image\\d+$")))
            if (!c->isHidden() && c->cursor().shape() == Qt::WhatsThisCursor)
                out << c->objectName();
        return out;
    };
    // Help starts switched off in a new window, so no icon may show yet.
    QVERIFY(shownIcons().isEmpty());
    SetupFixture::child<CheckBox>(w, "cb_ajuda")->setChecked(true);
    const QStringList shown = shownIcons();
    QCOMPARE(shown.size(), icons);
    for (const QString &name : shown) {
        // Cleared for each icon, so the count below belongs to this one entry: 1, or 0 for a
        // silent icon.
        f->dialogs->clear();
        SetupFixture::enter(w->findChild<QWidget *>(name));
        QCOMPARE(f->dialogs->texts().size(), silent.contains(name) ? 0 : 1);
    }
    SetupFixture::child<CheckBox>(w, "cb_ajuda")->setChecked(false);
    QVERIFY(shownIcons().isEmpty());
}

void TestHelp::oneTipPerEntry()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::DuplaSena);
    SetupFixture::child<CheckBox>(w, "cb_ajuda")->setChecked(true);
    QWidget *icon = w->findChild<QWidget *>("Image22");
    SetupFixture::enter(icon);
    // Moving about inside the icon must not open the tip again; only the entry before counts.
    for (int i = 0; i < 5; ++i) {
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(icon, &move);
    }
    // The whole list is compared, so a second tip from the moves would fail here.
    QCOMPARE(f->dialogs->texts(),
             QStringList{" Se quiser jogar bolão, escolher , \num número acima, outro abaixo se for\nmais de 5 sócios.O "
                         "máximo\né de 50 sócios para cada bolão.\nO valor de cada cota tem que ser no mínimo de 2,00"});

    // Lotomania's name page speaks only with help on.
    PlayslipWindow *lm = f->open(PlayslipWindowId::Lotomania);
    // Removes the tip of the other window; otherwise the check for silence would find it.
    f->dialogs->clear();
    QWidget *names = lm->findChild<QWidget *>("PageControl2");
    // This control is not one of the icons that appear with help, so it can be entered while help
    // is off and must then say nothing.
    SetupFixture::enter(names);
    QVERIFY(f->dialogs->texts().isEmpty());
    SetupFixture::child<CheckBox>(lm, "cb_ajuda")->setChecked(true);
    SetupFixture::enter(names);
    QCOMPARE(f->dialogs->texts(), QStringList{"personalise seus cartões da Lotomania colocando o seu nome"});
}

void TestHelp::hintsOnlyWithHelpOn()
{
    PlayslipWindow *w = f->open(PlayslipWindowId::Lotofacil);
    auto *raised = SetupFixture::child<CheckBox>(w, "autorelevo");
    auto *several = SetupFixture::child<CheckBox>(w, "cb_concatenar");
    SetupFixture::enter(raised);
    QCOMPARE(raised->toolTip(), QString());
    SetupFixture::child<CheckBox>(w, "cb_ajuda")->setChecked(true);
    // Ticking the box is followed by a new entry, which brings the hint.
    SetupFixture::enter(raised);
    SetupFixture::enter(several);
    QCOMPARE(raised->toolTip(), QString("clique aqui para colocar,os componentes em auto relêvo"));
    QVERIFY(several->toolTip().startsWith("Marcando aqui, poderá buscar vários jogos \n"));
    SetupFixture::child<CheckBox>(w, "cb_ajuda")->setChecked(false);
    // An entry with help off also takes away the hint set earlier, not merely leaves it unset.
    SetupFixture::enter(raised);
    QCOMPARE(raised->toolTip(), QString());

    // "Auto Relevo" raises every speed button, and flattens them again.
    raised->setChecked(true);
    for (auto *b : w->findChildren<Controls::SpeedButton *>())
        QVERIFY(!b->autoRaise());
    raised->setChecked(false);
    for (auto *b : w->findChildren<Controls::SpeedButton *>())
        QVERIFY(b->autoRaise());
}

void TestHelp::tipMemos()
{
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::Quina);
        auto *memo1 = w->findChild<QPlainTextEdit *>("Memo1");
        auto *memo2 = w->findChild<QPlainTextEdit *>("Memo2");
        auto *box1 = SetupFixture::child<CheckBox>(w, "CheckBox1");
        auto *box2 = SetupFixture::child<CheckBox>(w, "CheckBox2");
        auto *close = SetupFixture::child<CheckBox>(w, "CheckBox3");
        QVERIFY(memo1->isHidden() && memo2->isHidden());
        // In this window the first two boxes exclude each other: ticking the second hides Memo1,
        // shows Memo2 and unticks the first. The third hides both memos and unticks the second.
        box1->setChecked(true);
        QVERIFY(!memo1->isHidden() && memo2->isHidden());
        QVERIFY(memo1->toPlainText().contains("até 7 números"));
        box2->setChecked(true);
        QVERIFY(memo1->isHidden() && !memo2->isHidden() && !box1->isChecked());
        QVERIFY(memo2->toPlainText().contains("25"));
        close->setChecked(true);
        QVERIFY(memo1->isHidden() && memo2->isHidden() && !box2->isChecked());
    }
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::SaoJoao);
        auto *box1 = SetupFixture::child<CheckBox>(w, "CheckBox1");
        box1->setChecked(true);
        box1->setChecked(false);
        QVERIFY(!w->findChild<QWidget *>("Memo1")->isHidden());   // unchecking changes nothing
        // The box that closes the memos in the Quina window does not exist here.
        QVERIFY(!w->findChild<QWidget *>("CheckBox3"));
    }
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::MegaSena);
        // Radio buttons choose the memo here, and the numbers run crosswise: 14 shows Memo2 and 13
        // shows Memo1.
        SetupFixture::child<RadioButton>(w, "RadioButton14")->setChecked(true);
        QVERIFY(w->findChild<QWidget *>("Memo1")->isHidden() && !w->findChild<QWidget *>("Memo2")->isHidden());
        SetupFixture::child<RadioButton>(w, "RadioButton13")->setChecked(true);
        QVERIFY(!w->findChild<QWidget *>("Memo1")->isHidden() && w->findChild<QWidget *>("Memo2")->isHidden());
    }
    {
        PlayslipWindow *w = f->open(PlayslipWindowId::Lotofacil);
        // One box for one memo, and here unticking does hide it, unlike in the São João window.
        auto *box = SetupFixture::child<CheckBox>(w, "cb_dicas_bolao");
        box->setChecked(true);
        QVERIFY(!w->findChild<QWidget *>("Memo1")->isHidden());
        QVERIFY(static_cast<QPlainTextEdit *>(w->findChild<QWidget *>("Memo1"))->toPlainText().contains("16"));
        box->setChecked(false);
        QVERIFY(w->findChild<QWidget *>("Memo1")->isHidden());
    }
}

void TestHelp::choosersHintWithMainHelp()
{
    // Opened by its name, because the fixture's open() returns playslip windows only.
    QWidget *chooser = OpenToolWindow("Tfrm_escolhapreview_quina");
    auto *normal = SetupFixture::child<QWidget>(chooser, "SpeedButton2");
    // The chooser's hints obey the main window's switch, so this is set on f->main and not on the
    // chooser.
    f->main->Ajuda2->setChecked(true);
    SetupFixture::enter(normal);
    QCOMPARE(normal->toolTip(), QString("Visualizar o preview \nde suas impressões com os cartões \n mais novos da Lotofácil"));
    f->main->Ajuda2->setChecked(false);
    // As in the playslip windows, the next entry with help off empties the hint.
    SetupFixture::enter(normal);
    QCOMPARE(normal->toolTip(), QString());
    QVERIFY(SetupFixture::child<QWidget>(chooser, "SpeedButton1")->isHidden());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
