// The fixed-plus-random maker windows inside the main window: presets, the pad, the
// generation with its refusals and Esc, count and price, save, send, print, opening
// rules and the window's life.
#include "BetLine.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "ConfIni.h"
#include "CurrencyEdit.h"
#include "FixedRandomMakerWindow.h"
#include "HandoffSender.h"
#include "IniFile.h"
#include "NumberPad.h"
#include "LayoutSet.h"
#include "PlayslipWindow.h"
#include "PrintSetupHost.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "TFrm_texto.h"
#include "TestProgramFolder.h"
#include "ToolWindows.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <QTimer>

namespace {

// Lets queued work finish before a test looks at the result. A window closed with deleteLater() is
// only gone once its DeferredDelete event is delivered, and a plain processEvents() does not
// promise that outside a running event loop, so the event type is sent explicitly.
void settle()
{
    // One round can post new work, for instance a deletion that queues further deletions or
    // repaints. Three rounds let such follow-ups run before the caller checks that a QPointer is
    // null.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Selects a preset radio so that its handler runs, also when it is shown selected already.
void choose(FixedRandomMakerWindow *w, Controls::RadioButton *radio)
{
    // Checking a radio that is already checked emits nothing, so another preset is selected first.
    // That detour runs its own handler too, so the pool and the fixed numbers pass through a
    // second preset; rb_pares is the detour only when rb_voumarcar is the target.
    if (radio->isChecked())
        (radio == w->rb_voumarcar ? w->rb_pares : w->rb_voumarcar)->setChecked(true);
    radio->setChecked(true);
}

// Clicks the pad buttons one by one, as a player would. A click toggles, so a number that is down
// already would be released, and the click that brings the fixed count up to the bet size also
// raises a message box.
void fix(FixedRandomMakerWindow *w, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        w->pad()->button(n)->click();
}

// Finds the button by its name in the game's table and clicks it. QVERIFY2 leaves only this helper
// when the button is missing: the failure is recorded, but the calling test goes on with its next
// statement.
void press(FixedRandomMakerWindow *w, const MakerControl &control)
{
    QVERIFY2(w->command(control.name), control.name);
    w->command(control.name)->Click();
}

// The generation runs inside this click, so the list, the count and the price can be compared as
// soon as the call returns. Slots connected to the bet list run during the call as well.
void play(FixedRandomMakerWindow *w)
{
    press(w, w->game().generate);
}

// Reads the pool back in ascending order. It goes through 100 boxes for each game, hidden ones
// included, so a preset that ticked a box beyond the game's last number would show up in the
// comparison.
QList<int> ticked(FixedRandomMakerWindow *w)
{
    QList<int> out;
    for (int n = 1; n <= 100; ++n)
        if (w->poolBox(n)->isChecked())
            out.append(n);
    return out;
}

// Lists the pad numbers on display, whether or not they are fixed. A fixed number can be hidden,
// so this says nothing about which numbers are down; use isDown() or isFixed() for that.
QList<int> shown(FixedRandomMakerWindow *w)
{
    QList<int> out;
    for (int n : w->pad()->numbers())
        if (w->pad()->isNumberShown(n))
            out.append(n);
    return out;
}

// Both ends are included: range(2, 24, 2) gives the 12 even numbers 2 to 24, and range(1, 25, 2)
// the 13 odd ones. The step must be positive, or the loop would not reach its end.
QList<int> range(int low, int high, int step = 1)
{
    QList<int> out;
    for (int n = low; n <= high; n += step)
        out.append(n);
    return out;
}

// Turns a bet line back into numbers, for tests that care about the content of a bet. Tests about
// spacing and the two-digit form compare the raw text instead.
QList<int> numbersOf(const QString &line)
{
    return BetLine::parse(line).numbers;
}

} // namespace

// Drives the maker windows through their real controls inside one main window that lives for the
// whole run. init() puts fresh recorders for dialogs, sending and program starts in place before
// each test or data row, and cleanup() closes the windows after it, so a test can count messages
// and starts from zero. Most tests open a window, choose a preset, fix numbers, play, and then
// compare list, count, price and messages.
class FixedRandomWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    // Declared after the folder, so it is also destroyed before it should cleanupTestCase() not
    // have reset the two.
    std::unique_ptr<TFrm_texto> m_main;
    // Borrowed pointers, like the two below: the recorders belong to the place they were installed
    // in. Each init() replaces them, so nothing taken from them may be kept from one test to the
    // next.
    ScriptedDialogs *m_dialogs = nullptr;
    Handoff::RecordingSender *m_sender = nullptr;
    Services::RecordingProcessStarter *m_starter = nullptr;

    // Opens through the program's own opening function and lets the events of opening and
    // activation run. For Lotofácil and Dupla Sena a second call returns the window already open;
    // the other games get a new one each time.
    FixedRandomMakerWindow *open(GameCode game)
    {
        FixedRandomMakerWindow *w = OpenFixedRandomMaker(game, nullptr);
        settle();
        return w;
    }

private slots:
    // The folder is set up before the main window is built, so that the window already starts in
    // it. The main window is shown and large, since the tests activate subwindows and click at
    // positions inside them.
    void initTestCase()
    {
        m_folder = std::make_unique<TestProgramFolder>();
        m_main = std::make_unique<TFrm_texto>();
        m_main->resize(1400, 1000);
        m_main->show();
        BetSender::setStartWait(0);
    }
    // Undoes initTestCase() in reverse, the main window before the folder, and then takes out the
    // recorders left by the last init().
    void cleanupTestCase()
    {
        m_main.reset();
        m_folder.reset();
        Handoff::install(nullptr);
        // The typed null pointer picks the overload: install() also takes a Browser, as
        // megaSenaVideo shows, so a bare nullptr would not say which service is meant.
        Services::install(std::unique_ptr<Services::ProcessStarter>());
    }
    void init()
    {
        m_dialogs = &ScriptedDialogs::installNew();
        auto sender = std::make_unique<Handoff::RecordingSender>();
        // The raw pointer has to be taken before the move, because the unique_ptr is empty
        // afterwards. The same goes for the process starter below.
        m_sender = sender.get();
        Handoff::install(std::move(sender));
        auto starter = std::make_unique<Services::RecordingProcessStarter>();
        m_starter = starter.get();
        Services::install(std::move(starter));
    }
    // Qt Test runs this after a failed test too, so windows left open by an early return are
    // closed here. settle() then completes their deletion before the next test opens its own and
    // compares window references or live layout counts.
    void cleanup()
    {
        CloseAllToolWindows();
        settle();
    }

    // One row per game with the title and the bet size's opening value and limits: Lotofácil opens
    // at 15 and accepts 5 to 21. The game travels as an int and is cast back in the test. The
    // double space in the Lotofácil and Quina titles is part of the expected text.
    void windowsOfTheTable_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        QTest::newRow("LF") << int(GameCode::Lotofacil) << "Combinações com números  Fixos e Aleatórios" << 15 << 5 << 21;
        QTest::newRow("QN") << int(GameCode::Quina) << "Combinações com números  Fixos e Aleatórios" << 7 << 2 << 15;
        QTest::newRow("MS") << int(GameCode::MegaSena) << "Combinação Fixos e Aleatórios da Mega Sena" << 6 << 3 << 15;
        QTest::newRow("DS") << int(GameCode::DuplaSena) << "Combinação Fixos e Aleatórios da Dupla Sena" << 15 << 3
                            << 15;
        QTest::newRow("LM") << int(GameCode::Lotomania) << "Combinações de números Fixos e Aleatórios da Lotomania" << 25
                            << 3 << 50;
    }
    // Compares a freshly opened window with the game's table: class name, title, limits, preset,
    // number boxes and captions. The class name matters because windows are also looked up and
    // opened by that string.
    void windowsOfTheTable()
    {
        QFETCH(int, game);
        QFETCH(QString, caption);
        QFETCH(int, size);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        FixedRandomMakerWindow *w = open(GameCode(game));
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), QString(w->game().windowClass));
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
        QCOMPARE(w->SpinEditNumPossiveis->value(), size);
        QCOMPARE(w->SpinEditNumPossiveis->minValue(), smallest);
        QCOMPARE(w->SpinEditNumPossiveis->maxValue(), largest);
        QCOMPARE(w->SpinEditQuantJogos->value(), 1);
        QCOMPARE(w->SpinEditQuantJogos->maxValue(), 9999);
        // Opening applied "Eu vou escolher", and shows it selected: a player's click on
        // "Deixar Todos" then ticks every number.
        QVERIFY(ticked(w).isEmpty());
        QVERIFY(w->rb_voumarcar->isChecked());
        QVERIFY(!w->rb_todos->isChecked());
        // The click goes 8 pixels from the left edge at half height, onto the radio's mark. The
        // middle of a wide radio button can lie beyond its text, where Qt does not accept the
        // click.
        QTest::mouseClick(w->rb_todos, Qt::LeftButton, {}, QPoint(8, w->rb_todos->height() / 2));
        QCOMPARE(ticked(w), w->pad()->numbers());
        choose(w, w->rb_voumarcar);

        // Pool boxes and pad buttons follow different rules: the 100 boxes exist in each window
        // and those past the last number are hidden, while pad buttons past it are not created at
        // all.
        const int last = w->game().lastNumber;
        for (int n = 1; n <= 100; ++n) {
            // The number is padded to three digits, so 7 gives "CB007" and 100 gives "CB100". The
            // pad buttons below use the bare number, as in "SpeedButton7".
            auto *box = w->findChild<Controls::CheckBox *>(QStringLiteral("CB%1").arg(n, 3, 10, QLatin1Char('0')));
            QVERIFY(box);
            QCOMPARE(!box->isHidden(), n <= last);
            QCOMPARE(bool(w->findChild<QWidget *>(QStringLiteral("SpeedButton%1").arg(n))), n <= last);
        }
        // Number 100 is written "00", which keeps it at two digits; other last numbers, such as 60
        // or 80, appear as they are.
        QCOMPARE(w->poolBox(last)->text(), last == 100 ? QString("00") : QString::number(last));
        for (const MakerControl &c : {w->game().poolToPad, w->game().generate, w->game().clearList, w->game().reset,
                                      w->game().saveButton, w->game().send, w->game().close}) {
            QVERIFY2(w->command(c.name), c.name);
            QCOMPARE(w->command(c.name)->text(), QString::fromUtf8(c.caption));
        }
    }

    // The radios rb_maior50 and rb_menor50 keep their names in each game, but the cut moves with
    // the last number: 13 for Lotofácil, 25 for Dupla Sena, 30 for Mega-Sena, 40 for Quina and 50
    // for Lotomania. With 25 numbers the halves are uneven, 13 below and 12 above.
    void presetsTickAndShow_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("caption");
        QTest::newRow("LF all") << int(GameCode::Lotofacil) << "rb_todos" << range(1, 25) << "Deixar Todos";
        QTest::newRow("LF even") << int(GameCode::Lotofacil) << "rb_pares" << range(2, 24, 2) << "Números Pares";
        QTest::newRow("LF odd") << int(GameCode::Lotofacil) << "rb_impares" << range(1, 25, 2) << "Números Ímpares";
        QTest::newRow("LF upper") << int(GameCode::Lotofacil) << "rb_maior50" << range(14, 25) << "Maior de 13";
        QTest::newRow("LF lower") << int(GameCode::Lotofacil) << "rb_menor50" << range(1, 13) << "Menor de 14";
        QTest::newRow("QN upper") << int(GameCode::Quina) << "rb_maior50" << range(41, 80) << "Maior de 40";
        QTest::newRow("QN lower") << int(GameCode::Quina) << "rb_menor50" << range(1, 40) << "Menor de 41";
        QTest::newRow("MS upper") << int(GameCode::MegaSena) << "rb_maior50" << range(31, 60) << "Maior de 30";
        QTest::newRow("MS lower") << int(GameCode::MegaSena) << "rb_menor50" << range(1, 30) << "Menor de 31";
        QTest::newRow("MS all") << int(GameCode::MegaSena) << "rb_todos" << range(1, 60) << "Deixar Todos";
        QTest::newRow("DS upper") << int(GameCode::DuplaSena) << "rb_maior50" << range(26, 50) << "Maior de 25";
        QTest::newRow("DS lower") << int(GameCode::DuplaSena) << "rb_menor50" << range(1, 25) << "Menor de 26";
        QTest::newRow("LM upper") << int(GameCode::Lotomania) << "rb_maior50" << range(51, 100) << "Maior de 50";
        QTest::newRow("LM lower") << int(GameCode::Lotomania) << "rb_menor50" << range(1, 50) << "Menor de 51";
        QTest::newRow("LM even") << int(GameCode::Lotomania) << "rb_pares" << range(2, 100, 2) << "Números Pares";
        QTest::newRow("LM choose") << int(GameCode::Lotomania) << "rb_voumarcar" << QList<int>{} << "Eu vou escolher";
    }
    // Checks each preset on both sides, the ticked pool and the pad. Comparing whole lists also
    // catches numbers ticked or shown that should not be.
    void presetsTickAndShow()
    {
        QFETCH(int, game);
        QFETCH(QString, radio);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, caption);
        FixedRandomMakerWindow *w = open(GameCode(game));
        auto *r = w->findChild<Controls::RadioButton *>(radio);
        QVERIFY(r);
        QCOMPARE(r->text(), caption);
        choose(w, w->rb_pares);   // something else first, pad arranged otherwise
        choose(w, r);
        QCOMPARE(ticked(w), numbers);
        // These two presets put the whole pad on display, though one ticks everything and the
        // other nothing. The remaining presets show just the numbers they tick.
        const bool wholePad = radio == "rb_todos" || radio == "rb_voumarcar";
        QCOMPARE(shown(w), wholePad ? w->pad()->numbers() : numbers);

        // A click on the selected radio runs nothing.
        w->poolBox(1)->setChecked(!w->poolBox(1)->isChecked());
        // Box 1 was just flipped by hand, so the pool no longer matches the preset. If the click
        // ran the handler again, the box would flip back and the lists would differ.
        const QList<int> touched = ticked(w);
        QTest::mouseClick(r, Qt::LeftButton);
        QCOMPARE(ticked(w), touched);
    }

    void fixedNumbersAndLowerPreset()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        choose(w, w->rb_todos);
        fix(w, {20, 5});
        // The fixed numbers are listed in ascending order, not in the order of the clicks (20 came
        // first), with two digits and a space after each.
        QCOMPARE(w->EditSelFixos->text(), QString("05 20 "));

        // The lower range hides 20 but keeps it fixed.
        choose(w, w->rb_menor50);
        // Shown, down and fixed are three separate states. "Menor de 14" arranges the pad without
        // 20, yet the button stays down and the maker still counts the number as fixed.
        QVERIFY(!w->pad()->isNumberShown(20));
        QVERIFY(w->pad()->isDown(20));
        QVERIFY(w->maker().isFixed(20));
        QCOMPARE(w->EditSelFixos->text(), QString("05 20 "));

        // 12 pool numbers fill 12 places beside the 2 fixed ones.
        w->SpinEditNumPossiveis->setValue(14);
        w->SpinEditQuantJogos->setValue(25);
        // The preset ticks 1 to 13. Taking out the fixed 5 leaves 12 numbers, and 20 lies outside
        // the range, so 14 - 2 = 12 places use up the whole pool. This is the tightest case that
        // still draws.
        play(w);
        QCOMPARE(w->bets().count(), 25);
        QVERIFY(!w->poolBox(5)->isChecked());   // the pool scan unticks fixed numbers
        for (int i = 0; i < w->bets().count(); ++i) {
            const QList<int> nums = numbersOf(w->bets().text(i));
            QCOMPARE(nums.size(), 14);
            QVERIFY(nums.contains(5) && nums.contains(20));
        }

        // Releasing a number; any other preset releases them all.
        w->pad()->button(5)->click();
        QCOMPARE(w->EditSelFixos->text(), QString("20 "));
        // "Maior de 13" would show 20 again, but as a preset other than the lower one it releases
        // it: the text, the maker's count and the pad's buttons must agree that nothing is fixed.
        choose(w, w->rb_maior50);
        QCOMPARE(w->EditSelFixos->text(), QString());
        QCOMPARE(w->maker().fixedCount(), 0);
        QCOMPARE(w->pad()->downCount(), 0);
    }

    // The button narrows the pad to the ticked pool numbers and leaves the fixed ones alone. The
    // pad then shows 3, 33 and 60, while 7, which is not ticked, disappears without being
    // released.
    void poolToPad()
    {
        FixedRandomMakerWindow *w = open(GameCode::MegaSena);
        fix(w, {7});
        for (int n : {3, 33, 60})
            w->poolBox(n)->setChecked(true);
        press(w, w->game().poolToPad);
        QCOMPARE(w->game().poolToPad.caption, ">>>");
        QCOMPARE(shown(w), (QList<int>{3, 33, 60}));
        QVERIFY(w->maker().isFixed(7));   // hidden, still fixed
    }

    // Mega-Sena opens with a bet size of 6, so five fixed numbers pass silently and the sixth
    // brings the message. It is a notice, not a refusal: the button stays down and generating
    // still works.
    void padWarnsAtTheBetSize()
    {
        FixedRandomMakerWindow *w = open(GameCode::MegaSena);
        fix(w, {1, 2, 3, 4, 5});
        QVERIFY(m_dialogs->texts().isEmpty());
        fix(w, {6});
        QCOMPARE(m_dialogs->texts(), QStringList{FixedRandomMakerWindow::allFixedText()});
        QVERIFY(w->pad()->isDown(6));   // the click stands

        // Every bet is then the fixed numbers.
        choose(w, w->rb_todos);   // releases them: fix again
        fix(w, {1, 2, 3, 4, 5, 60});
        w->SpinEditQuantJogos->setValue(3);
        play(w);
        // With 6 of 6 places fixed nothing is left to draw, so the three bets are identical. Equal
        // lines are kept and counted: 3 x 3,50 makes R$ 10,50.
        QCOMPARE(w->bets().count(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w->bets().text(i), QString("01 02 03 04 05 60 "));
        QCOMPARE(w->Edit51->text(), QString("3"));
        QCOMPARE(w->CEdit1->text(), QString("R$ 10,50"));
    }

    // Fixing numbers is checked against the size in force at that moment, so lowering the size
    // afterwards can leave too many. Here 6 numbers are fixed under size 15 and the size then
    // drops to 5; the check at generation has to catch it.
    void moreFixedThanTheSizeDrawsNothing()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        choose(w, w->rb_todos);
        w->SpinEditNumPossiveis->setValue(15);
        play(w);
        const QString count = w->Edit51->text();
        fix(w, {1, 2, 3, 4, 5, 6});
        w->SpinEditNumPossiveis->setText("5");   // lowered after fixing
        m_dialogs->clear();
        play(w);
        QCOMPARE(m_dialogs->texts(), QStringList{FixedRandomMakerWindow::tooManyFixedText()});
        // The list is emptied although nothing is drawn, while the count still shows the earlier
        // run. Count and list can therefore differ after a refused run.
        QCOMPARE(w->bets().count(), 0);
        QCOMPARE(w->Edit51->text(), count);
        QCOMPARE(w->StatusBar->currentMessage(), QString());
    }

    void lotofacilBetsCountAndPrice()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        choose(w, w->rb_todos);
        fix(w, {5, 20});
        w->SpinEditQuantJogos->setValue(30);
        play(w);
        QCOMPARE(w->bets().count(), 30);
        for (int i = 0; i < 30; ++i) {
            const QString line = w->bets().text(i);
            // Each number is followed by a space, so a line ends with one but never begins with
            // one. The saved files and the texts sent carry this same form.
            QVERIFY(line.endsWith(' ') && !line.startsWith(' '));
            const QList<int> nums = numbersOf(line);
            QCOMPARE(nums.size(), 15);
            QVERIFY(nums.contains(5) && nums.contains(20));
            // Strictly rising neighbours prove two things at once: the line is sorted with the
            // fixed numbers in their places, and no number occurs twice, so a fixed one was not
            // drawn again from the pool.
            for (int k = 1; k < nums.size(); ++k)
                QVERIFY(nums[k - 1] < nums[k] && nums[k] <= 25);
        }
        QCOMPARE(w->Edit51->text(), QString("30"));
        // 30 bets of 15 numbers at 2,50 each make R$ 75,00.
        QCOMPARE(w->CEdit1->text(), QString("R$ 75,00"));
        QCOMPARE(w->StatusBar->currentMessage(), QString());

        // A size without a price leaves both.
        w->SpinEditNumPossiveis->setValue(20);
        w->SpinEditQuantJogos->setValue(2);
        play(w);
        QCOMPARE(w->bets().count(), 2);
        // Two new bets are in the list, but size 20 has no price, so count and total both still
        // describe the 30 bets of the run before.
        QCOMPARE(w->Edit51->text(), QString("30"));
        QCOMPARE(w->CEdit1->text(), QString("R$ 75,00"));
    }

    // Covers number 100, written "00" but ranked as the highest. A line that holds it must end in
    // "00 " and not start with it, which sorting by the text would do.
    void lotomaniaWithHundredFixed()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotomania);
        choose(w, w->rb_todos);
        w->pad()->button(100)->click();
        // When 100 is the fixed number the text has no space behind it, unlike "05 20 " in
        // Lotofácil.
        QCOMPARE(w->EditSelFixos->text(), QString("00"));
        w->SpinEditNumPossiveis->setValue(50);
        w->SpinEditQuantJogos->setValue(5);
        play(w);
        QVERIFY(!w->poolBox(100)->isChecked());
        QCOMPARE(w->bets().count(), 5);
        for (int i = 0; i < 5; ++i) {
            const QString line = w->bets().text(i);
            QCOMPARE(BetLine::count(line), 50);
            QVERIFY(line.endsWith("00 "));
        }
        QCOMPARE(w->Edit51->text(), QString("5"));
        // 5 bets at 1,50 each make R$ 7,50.
        QCOMPARE(w->CEdit1->text(), QString("R$ 7,50"));
    }

    // Two runs of 3 bets show whether a run replaces the list or adds to it. Four games start from
    // an empty list and end with 3; Lotomania keeps what is there and ends with 3 + 3 = 6.
    void playTwice_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("expected");
        QTest::newRow("LF") << int(GameCode::Lotofacil) << 3;
        QTest::newRow("QN") << int(GameCode::Quina) << 3;
        QTest::newRow("MS") << int(GameCode::MegaSena) << 3;
        QTest::newRow("DS") << int(GameCode::DuplaSena) << 3;
        QTest::newRow("LM") << int(GameCode::Lotomania) << 6;
    }
    void playTwice()
    {
        QFETCH(int, game);
        QFETCH(int, expected);
        FixedRandomMakerWindow *w = open(GameCode(game));
        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(3);
        play(w);
        play(w);
        QCOMPARE(w->bets().count(), expected);
        QVERIFY(m_dialogs->texts().isEmpty());
    }

    // Checks what a refused run leaves behind. A first good run of 2 bets gives count and total
    // known values (2 and R$ 5,00), so that a later refusal can be seen to leave them as they are.
    void refusals()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(2);
        play(w);
        QCOMPARE(w->Edit51->text(), QString("2"));

        // Empty pool: refused, the list emptied, count and total as they were.
        choose(w, w->rb_voumarcar);
        play(w);
        QCOMPARE(m_dialogs->texts(), QStringList{FixedRandomMakerWindow::refusalText()});
        QCOMPARE(w->bets().count(), 0);
        QCOMPARE(w->Edit51->text(), QString("2"));
        QCOMPARE(w->CEdit1->text(), QString("R$ 5,00"));
        QCOMPARE(w->StatusBar->currentMessage(), QString());

        // "Menor de 14": 13 numbers cannot fill 15 places.
        m_dialogs->clear();
        choose(w, w->rb_menor50);
        w->SpinEditNumPossiveis->setValue(15);
        play(w);
        QCOMPARE(m_dialogs->texts(), QStringList{FixedRandomMakerWindow::refusalText()});
        QCOMPARE(w->bets().count(), 0);
        QCOMPARE(w->Edit51->text(), QString("2"));

        // Lotomania keeps its list on a refusal (size + 2 pool numbers needed).
        m_dialogs->clear();
        FixedRandomMakerWindow *lm = open(GameCode::Lotomania);
        choose(lm, lm->rb_todos);
        play(lm);
        choose(lm, lm->rb_menor50);
        // "Menor de 51" ticks 50 numbers and size 49 asks for 49 + 2 = 51, so the run is refused
        // although 50 numbers could fill 49 places. The one bet from the first run stays in the
        // list.
        lm->SpinEditNumPossiveis->setValue(49);
        play(lm);
        QCOMPARE(m_dialogs->texts(), QStringList{FixedRandomMakerWindow::refusalText()});
        QCOMPARE(lm->bets().count(), 1);
    }

    void escapeStopsTheGeneration()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(1);
        play(w);
        QCOMPARE(w->Edit51->text(), QString("1"));

        QStringList statusWhileDrawing;
        // The slot runs directly from the insertion, in the middle of the generation, so Esc
        // arrives after an exact number of bets. With a timer the stopping point would depend on
        // the machine's speed.
        auto c = connect(&w->bets(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (w->bets().count() == 1)
                statusWhileDrawing << w->StatusBar->currentMessage();
            if (w->bets().count() == 3)
                QTest::keyPress(w, Qt::Key_Escape);
        });
        // The message is gone again when play() returns, so the flag remembers that it was shown
        // at some moment during the run.
        bool calculatingShown = false;
        auto s = connect(w->StatusBar, &QStatusBar::messageChanged, this, [&](const QString &m) {
            calculatingShown = calculatingShown || m == FixedRandomMakerWindow::calculatingText();
        });
        w->SpinEditQuantJogos->setValue(100);
        play(w);
        // Both connections have to go before the next run: the first would press Esc again at the
        // third bet, and the two lambdas hold references to local variables of this test.
        disconnect(c);
        disconnect(s);
        QCOMPARE(w->bets().count(), 3);
        QVERIFY(calculatingShown);
        QCOMPARE(w->StatusBar->currentMessage(), QString());
        // The 3 bets drawn before Esc stay in the list, but count and price are not brought up to
        // date. They still show the single bet of the first run, 1 and R$ 2,50.
        QCOMPARE(w->Edit51->text(), QString("1"));
        QCOMPARE(w->CEdit1->text(), QString("R$ 2,50"));
        QVERIFY(m_dialogs->texts().isEmpty());

        // The next run starts afresh.
        w->SpinEditQuantJogos->setValue(4);
        play(w);
        QCOMPARE(w->bets().count(), 4);
    }

    // Text that is not a whole number gives a message quoting it, and nothing is drawn. setText()
    // is used because setValue() could only pass a number.
    void badNumbersInTheSpinEdits()
    {
        FixedRandomMakerWindow *w = open(GameCode::Quina);
        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(2);
        play(w);
        QCOMPARE(w->Edit51->text(), QString("2"));

        w->SpinEditNumPossiveis->setText("x");
        play(w);
        QCOMPARE(m_dialogs->texts(), QStringList{"'x' não é um valor inteiro válido"});
        QCOMPARE(w->bets().count(), 0);
        QCOMPARE(w->Edit51->text(), QString("2"));
        QCOMPARE(w->StatusBar->currentMessage(), QString());

        m_dialogs->clear();
        FixedRandomMakerWindow *lm = open(GameCode::Lotomania);
        choose(lm, lm->rb_todos);
        play(lm);
        // "1a" starts with a digit, but it is refused as a whole and not read as 1.
        lm->SpinEditQuantJogos->setText("1a");
        play(lm);
        QCOMPARE(m_dialogs->texts(), QStringList{"'1a' não é um valor inteiro válido"});
        QCOMPARE(lm->bets().count(), 1);   // bets so far kept

        // A number of bets above the limit is held to it.
        m_dialogs->clear();
        FixedRandomMakerWindow *ms = open(GameCode::MegaSena);
        choose(ms, ms->rb_todos);
        ms->SpinEditQuantJogos->setText("12000");
        play(ms);
        QCOMPARE(ms->bets().count(), 9999);
        QCOMPARE(ms->Edit51->text(), QString("9999"));
        // 12000 is cut to 9999 without a message, and the price follows the bets really made: 9999
        // x 3,50 = 34.996,50, with a point for thousands and a comma for cents.
        QCOMPARE(ms->CEdit1->text(), QString("R$ 34.996,50"));
    }

    // Compares the two ways to empty the list. Clearing removes only the bets and keeps the fixed
    // numbers; the reset also restores preset, sizes and fixed numbers. Neither touches the count
    // or the total.
    void resetAndClearList()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotomania);
        choose(w, w->rb_todos);
        fix(w, {9});
        w->SpinEditQuantJogos->setValue(3);
        w->SpinEditNumPossiveis->setValue(50);
        play(w);
        QCOMPARE(w->Edit51->text(), QString("3"));

        press(w, w->game().clearList);
        QCOMPARE(w->bets().count(), 0);
        QVERIFY(w->maker().isFixed(9));
        QCOMPARE(w->Edit51->text(), QString("3"));

        play(w);
        press(w, w->game().reset);
        QCOMPARE(w->bets().count(), 0);
        QVERIFY(w->rb_voumarcar->isChecked());
        QVERIFY(ticked(w).isEmpty());
        // In Lotomania the reset sets the size to 6, not to the 25 the window opens with.
        // Lotofácil, below, goes back to its opening 15.
        QCOMPARE(w->SpinEditNumPossiveis->value(), 6);
        QCOMPARE(w->SpinEditQuantJogos->value(), 1);
        QCOMPARE(w->maker().fixedCount(), 0);
        QCOMPARE(w->EditSelFixos->text(), QString());
        QCOMPARE(w->Edit51->text(), QString("3"));
        QCOMPARE(w->CEdit1->text(), QString("R$ 4,50"));

        FixedRandomMakerWindow *lf = open(GameCode::Lotofacil);
        lf->SpinEditNumPossiveis->setValue(18);
        press(lf, lf->game().reset);
        QCOMPARE(lf->SpinEditNumPossiveis->value(), 15);
    }

    // Follows the Lotofácil save through its three outcomes: an empty list is refused before any
    // file is asked for, a cancelled dialog ends in the error message, and a given name gets
    // ".txt" added and is reported back.
    void saveLotofacil()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        press(w, w->game().saveButton);
        QCOMPARE(m_dialogs->texts(), QStringList{"Não há nenhum jogo para ser salvo."});

        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(3);
        play(w);
        m_dialogs->clear();
        // The false makes the scripted dialog answer as cancelled. Answers are queued before the
        // button is pressed, because the dialog asks for them during the click.
        m_dialogs->answerText(QString(), false);
        press(w, w->game().saveButton);
        QVERIFY(!m_dialogs->texts().isEmpty());
        QCOMPARE(m_dialogs->texts().constLast(), QString("Erro na gravação do arquivo."));

        m_dialogs->clear();
        const QString name = m_folder->file("jogos");
        m_dialogs->answerText(name);
        press(w, w->game().saveButton);
        QVERIFY(!m_dialogs->texts().isEmpty());
        QCOMPARE(m_dialogs->texts().constLast(), QString("File : ") + name + ".txt");
        // The expected file is compared byte by byte: each bet with its closing space, then CR and
        // LF, also after the last one.
        QByteArray expected;
        for (int i = 0; i < 3; ++i)
            expected += w->bets().text(i).toLatin1() + "\r\n";
        QCOMPARE(m_folder->readFile("jogos.txt"), expected);
    }

    // An existing file is replaced only on Yes. No and Cancel are both tried and must both leave
    // the old content; the script is queued in the order of asking, first the name and then the
    // button.
    void saveWithOverwriteQuestion()
    {
        FixedRandomMakerWindow *w = open(GameCode::Quina);
        choose(w, w->rb_todos);
        play(w);
        const QString name = m_folder->file("quina.apo");
        m_folder->writeFile("quina.apo", "antigo\r\n");
        for (Dialogs::Button answer : {Dialogs::No, Dialogs::Cancel}) {
            m_dialogs->clear();
            m_dialogs->answerText(name);
            m_dialogs->answer(answer);
            press(w, w->game().saveButton);
            QVERIFY(!m_dialogs->shown().isEmpty());
            QCOMPARE(m_dialogs->shown().constLast().text, "O arquivo: " + name + " já existe. Deseja sobregravar.");
            QCOMPARE(m_folder->readFile("quina.apo"), QByteArray("antigo\r\n"));
        }
        QVERIFY(!m_dialogs->shown().isEmpty());
        // The dialogs of the Cancel round are still recorded, as nothing was cleared after the
        // loop. The first of them is the one that asked for the name, and its caption is checked
        // here.
        QCOMPARE(m_dialogs->shown().at(0).caption, QString("Salvando Apostas"));
        m_dialogs->answerText(name);
        m_dialogs->answer(Dialogs::Yes);
        press(w, w->game().saveButton);
        // The file now holds exactly the one new bet, so the old line was replaced and not added
        // to.
        QCOMPARE(m_folder->readFile("quina.apo"), w->bets().text(0).toLatin1() + "\r\n");
    }

    // Dupla Sena adds ".txt" to whatever name it is given, without looking for an ending.
    // "apostas" becomes "apostas.txt", and the name "apostas.txt" becomes "apostas.txt.txt"; no
    // overwrite question comes up on the way.
    void saveDuplaSenaAppendsTxt()
    {
        FixedRandomMakerWindow *w = open(GameCode::DuplaSena);
        choose(w, w->rb_pares);
        play(w);
        m_dialogs->answerText(m_folder->file("apostas"));
        press(w, w->game().saveButton);
        QVERIFY(QFile::exists(m_folder->file("apostas.txt")));
        QVERIFY(!QFile::exists(m_folder->file("apostas.txt.txt")));
        m_dialogs->answerText(m_folder->file("apostas.txt"));
        press(w, w->game().saveButton);
        QVERIFY(QFile::exists(m_folder->file("apostas.txt.txt")));
        QVERIFY(m_dialogs->texts().filter("já existe").isEmpty());
    }

    void saveMegaSenaAndFailures()
    {
        // No question and no empty test: an empty list gives an empty file.
        FixedRandomMakerWindow *w = open(GameCode::MegaSena);
        m_folder->writeFile("ms.txt", "antigo\r\n");
        m_dialogs->answerText(m_folder->file("ms.txt"));
        press(w, w->game().saveButton);
        // The old content is gone and the file has no bytes, which shows that it is opened for
        // writing even when there is nothing to write.
        QCOMPARE(m_folder->readFile("ms.txt"), QByteArray());
        QCOMPARE(m_dialogs->shown().size(), 1);   // only the dialog
        QCOMPARE(m_dialogs->shown()[0].kind, Dialogs::Kind::SaveFile);

        // A file that cannot be written: the error box, the list kept.
        FixedRandomMakerWindow *lm = open(GameCode::Lotomania);
        choose(lm, lm->rb_todos);
        play(lm);
        m_dialogs->clear();
        // The folders in this path do not exist, so opening the file fails on any system and the
        // test needs no special access rights.
        m_dialogs->answerText(m_folder->file("nao/existe/lm.txt"));
        press(lm, lm->game().saveButton);
        QVERIFY(!m_dialogs->shown().isEmpty());
        QCOMPARE(m_dialogs->shown().constLast().kind, Dialogs::Kind::Error);
        QCOMPARE(lm->bets().count(), 1);
    }

    // Only Mega-Sena starts the checking program before it looks at the list, so it is the one row
    // with true.
    void sendFrames_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("startFirst");
        QTest::newRow("LF") << int(GameCode::Lotofacil) << false;
        QTest::newRow("QN") << int(GameCode::Quina) << false;
        QTest::newRow("MS") << int(GameCode::MegaSena) << true;
        QTest::newRow("DS") << int(GameCode::DuplaSena) << false;
        QTest::newRow("LM") << int(GameCode::Lotomania) << false;
    }
    // Presses send twice, first with an empty list and then with two bets. The starts add up over
    // both presses, hence 2 for the start-first game and 0 for the others.
    void sendFrames()
    {
        QFETCH(int, game);
        QFETCH(bool, startFirst);
        FixedRandomMakerWindow *w = open(GameCode(game));

        // An empty list is refused; start-first starts the checking program even so.
        press(w, w->game().send);
        QVERIFY(m_sender->sent.isEmpty());
        QCOMPARE(m_dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
        QCOMPARE(m_starter->starts.size(), startFirst ? 1 : 0);

        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(2);
        play(w);
        press(w, w->game().send);
        QCOMPARE(m_sender->sent.size(), 1);
        QCOMPARE(m_sender->sent[0].gameCode, quint32(game));
        // The receiver gets the list as one text, exactly as the list itself gives it, together
        // with the game's code as an unsigned 32-bit number.
        QCOMPARE(m_sender->sent[0].text, w->bets().wholeText());
        QCOMPARE(m_starter->starts.size(), startFirst ? 2 : 0);
    }

    // The two windows differ in the name of their print button and in the wording for an empty
    // list, so both are given per row.
    void printMegaSenaAndLotomania_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("empty");
        QTest::newRow("MS") << int(GameCode::MegaSena) << "btn_imprimir"
                            << "Você tem que gerar algum ou alguns jogos para abrir a conferência";
        QTest::newRow("LM") << int(GameCode::Lotomania) << "Button1"
                            << "Você tem que gerar algum ou alguns jogos para abrir a Impressão";
    }
    // Follows the print button from an empty list to a setup window that is opened, reused and
    // finally closed with its maker. The setup window is looked up by class name, because the
    // maker does not hand it out.
    void printMegaSenaAndLotomania()
    {
        QFETCH(int, game);
        QFETCH(QString, button);
        QFETCH(QString, empty);
        const QString setupClass = PrintSetup::windowClass(PrintSetup::betToolsWindow(GameCode(game)));
        // The number of live layout sets is taken as a baseline before anything is opened, so the
        // checks are about the change and not about an absolute count.
        const int liveSets = LayoutSet::liveCount();
        FixedRandomMakerWindow *w = open(GameCode(game));
        w->command(button.toLatin1().constData())->Click();
        QCOMPARE(m_dialogs->texts(), QStringList{empty});
        QVERIFY(!ToolWindows::reference(setupClass));
        QCOMPARE(LayoutSet::liveCount(), liveSets);   // no layouts without a window

        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(4);
        play(w);
        w->command(button.toLatin1().constData())->Click();
        settle();
        // reference() gives the registered window of that class, or null when there is none; the
        // cast also proves that it is a playslip window.
        auto *setup = qobject_cast<PlayslipWindow *>(ToolWindows::reference(setupClass));
        QVERIFY(setup);
        QCOMPARE(LayoutSet::liveCount(), liveSets + 1);
        LayoutSet *layouts = &setup->layouts();
        QCOMPARE(setup->Listapostas().wholeText(), w->bets().wholeText());
        QCOMPARE(ToolWindows::frameOf(setup)->pos(), QPoint(0, 0));

        // Printing again reuses the live window and replaces its lines.
        choose(w, w->rb_todos);
        w->SpinEditQuantJogos->setValue(2);
        play(w);
        w->command(button.toLatin1().constData())->Click();
        QCOMPARE(ToolWindows::reference(setupClass), setup);
        QCOMPARE(&setup->layouts(), layouts);   // the same layouts, calibrated or not
        // The first run made 4 bets and this one 2. Lotomania adds to its list and so hands over 4
        // + 2 = 6 lines, while Mega-Sena replaces its list and hands over 2.
        QCOMPARE(setup->Listapostas().count(), game == int(GameCode::Lotomania) ? 6 : 2);

        // The setup window goes with the maker that owns it, and its layouts with it.
        QPointer<PlayslipWindow> alive(setup);
        ToolWindows::frameOf(w)->close();
        settle();
        QVERIFY(alive.isNull());
        QCOMPARE(LayoutSet::liveCount(), liveSets);
    }

    // What the bet card generators use of the print setup window, and a test's opener.
    void printSetupHost()
    {
        // Works through the host interface without a maker window: the table is cleared, filled
        // with three blank records and counted, and the third tab is brought to the front.
        PrintSetupHost *host = PrintSetup::open(PlayslipWindowId::SaoJoao, nullptr);
        QVERIFY(host);
        QCOMPARE(host->window()->windowTitle(), QString("Impressão dos cartões da  quina de são joão"));
        host->clearTabelaMemoria3();
        for (int i = 0; i < 3; ++i)
            host->appendBlankTabelaMemoria3();
        QCOMPARE(host->TabelaMemoria3RecordCount(), 3);
        host->showTabSheet3();
        auto *pages = host->window()->findChild<QTabWidget *>("PageControl1");
        QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet3"));
        QCOMPARE(pages->tabText(pages->currentIndex()), QString("Números a Ímprimir"));
        // A second opening with the same window id returns the live host instead of building
        // another.
        QCOMPARE(PrintSetup::open(PlayslipWindowId::SaoJoao, nullptr), host);

        int asked = 0;
        // The replacement opener counts its calls and returns no window, so this also shows that
        // the print button copes with a null host.
        PrintSetup::setOpener([&](PlayslipWindowId, QWidget *) -> PrintSetupHost * { ++asked; return nullptr; });
        FixedRandomMakerWindow *w = open(GameCode::MegaSena);
        choose(w, w->rb_todos);
        play(w);
        w->command("btn_imprimir")->Click();
        QCOMPARE(asked, 1);
        // An empty function puts the normal opener back. This must happen before the test ends,
        // since the lambda refers to the local counter.
        PrintSetup::setOpener({});
    }

    // Coming back to a window applies "Eu vou escolher" again: ticks and fixed numbers are dropped
    // and the whole pad is shown. Anything marked by hand is therefore lost when the player moves
    // to another window and returns.
    void activationStartsWithAnEmptyPool()
    {
        FixedRandomMakerWindow *w = open(GameCode::MegaSena);
        choose(w, w->rb_pares);
        fix(w, {2});
        QVERIFY(!ticked(w).isEmpty());
        FixedRandomMakerWindow *other = open(GameCode::DuplaSena);
        QVERIFY(other != w);
        m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
        QVERIFY(ticked(w).isEmpty());
        QCOMPARE(w->maker().fixedCount(), 0);
        QCOMPARE(shown(w), w->pad()->numbers());
        // The preset shown is the one applied: a click on "Números Pares" applies it again.
        QVERIFY(w->rb_voumarcar->isChecked());
        QTest::mouseClick(w->rb_pares, Qt::LeftButton, {}, QPoint(8, w->rb_pares->height() / 2));
        QVERIFY(w->rb_pares->isChecked());
        // The even numbers are half of the pad, 30 of Mega-Sena's 60.
        QVERIFY(!ticked(w).isEmpty() && ticked(w).size() == w->pad()->numbers().size() / 2);
        // Marking by hand under "Eu vou escolher", then away and back: empty again.
        choose(w, w->rb_voumarcar);
        w->poolBox(5)->setChecked(true);
        fix(w, {7});
        m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(other)));
        m_main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
        QVERIFY(ticked(w).isEmpty());
        QCOMPARE(w->maker().fixedCount(), 0);
    }

    // Covers which makers open once and which open anew, and the link between the Dupla Sena
    // window and its button on the side panel: the button appears with the window and goes away
    // when it closes.
    void openingRules()
    {
        // The Dupla Sena side panel's button (placed here when the panel has none yet).
        QToolBar *panel = m_main->sidePanel(GameCode::DuplaSena);
        QCOMPARE(panel->objectName(), QString("CoolBar8"));
        auto *button = m_main->findChild<QAction *>(QStringLiteral("fsb_fixo_aleatorio"));
        // The button may exist as an action or as a widget of that name. One is added only if
        // neither is found, so the rest of the test works in both cases.
        if (!button && !m_main->findChild<QWidget *>(QStringLiteral("fsb_fixo_aleatorio"))) {
            button = panel->addAction(QStringLiteral("Combinação aleatória"));
            button->setObjectName(QStringLiteral("fsb_fixo_aleatorio"));
        }
        // Panel and button are hidden first, so that finding them on display later can only come
        // from opening the window.
        panel->hide();
        m_main->setControlVisible(QStringLiteral("fsb_fixo_aleatorio"), false);
        // Looks the button up at each call and asks for its own state. For a widget isHidden() is
        // used, because isVisible() would also be false when only a parent is hidden.
        auto buttonShown = [this] {
            if (auto *a = m_main->findChild<QAction *>(QStringLiteral("fsb_fixo_aleatorio")))
                return a->isVisible();
            return !m_main->findChild<QWidget *>(QStringLiteral("fsb_fixo_aleatorio"))->isHidden();
        };

        // Lotofácil and Dupla Sena: open-or-activate.
        FixedRandomMakerWindow *lf = open(GameCode::Lotofacil);
        QCOMPARE(open(GameCode::Lotofacil), lf);
        FixedRandomMakerWindow *ds = open(GameCode::DuplaSena);
        // Opening by class name leads to the same window as opening by game.
        QCOMPARE(OpenToolWindow(QStringLiteral("TFrm_loterias_dplsena")), ds);
        QVERIFY(!panel->isHidden());
        QVERIFY(buttonShown());
        // The others: a new window at each opening.
        for (GameCode g : {GameCode::Quina, GameCode::MegaSena, GameCode::Lotomania}) {
            FixedRandomMakerWindow *a = open(g);
            FixedRandomMakerWindow *b = open(g);
            QVERIFY(a && b && a != b);
            // The first window must still exist after the second was opened, so the new one did
            // not take its place.
            QVERIFY(ExisteForm(a));
        }

        ToolWindows::frameOf(ds)->close();
        settle();
        QVERIFY(!buttonShown());
        QVERIFY(!panel->isHidden());   // the panel itself stays
        QVERIFY(!ToolWindowReference<TFrm_loterias_dplsena>());
    }

    // Closes the window from inside its own generation. The run must stop early, and the object
    // must outlive it, because the generation code is still working with the window's members when
    // the close comes.
    void closingDuringAGenerationWaits()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        QPointer<FixedRandomMakerWindow> alive(w);
        choose(w, w->rb_todos);
        bool closedInside = false;
        connect(&w->bets(), &QAbstractItemModel::rowsInserted, this, [&] {
            if (w->bets().count() == 2) {
                ToolWindows::frameOf(w)->close();
                closedInside = true;
            }
        });
        w->SpinEditQuantJogos->setValue(9999);
        // The slot sits in the same call chain as play(), so the frame was closed before this line
        // is reached. The list may still be read here; after settle() the pointer w is no longer
        // valid.
        play(w);
        QVERIFY(closedInside);
        QVERIFY(alive);                       // still here while it ran
        QVERIFY(w->bets().count() < 9999);    // the generation ended early
        settle();
        QVERIFY(alive.isNull());
    }

    // The hint texts are set when the mouse enters a control, so the test sends Enter events and
    // then reads the tooltip. With help off the text is empty, except on the relief switch, which
    // shows its own hint either way.
    void hoverHelpAndRelief()
    {
        FixedRandomMakerWindow *w = open(GameCode::Lotofacil);
        QWidget *jogar = w->command("BtnJogar");
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(jogar, &enter);
        QCOMPARE(jogar->toolTip(), QString());
        QCoreApplication::sendEvent(w->autorelevo, &enter);
        QCOMPARE(w->autorelevo->toolTip(), QString("clique aqui para colocar,os componentes em auto relêvo"));

        choose(w, w->rb_pares);
        w->helpSwitch->setChecked(true);
        // The help switch and the presets exclude each other on display: turning help on unselects
        // the preset but leaves its ticks, and choosing a preset turns help off again, so the next
        // Enter event clears the hint.
        QVERIFY(!w->rb_pares->isChecked());
        QCOMPARE(ticked(w), range(2, 24, 2));   // the pool stays
        QCoreApplication::sendEvent(jogar, &enter);
        QCOMPARE(jogar->toolTip(), QString("Gerar jogo \r\nclique aqui"));
        choose(w, w->rb_impares);
        QCoreApplication::sendEvent(jogar, &enter);
        QCOMPARE(jogar->toolTip(), QString());

        QVERIFY(w->pad()->button(1)->autoRaise());
        w->autorelevo->setChecked(true);
        // Relief on means raised buttons, that is autoRaise off, for each speed button in the
        // window and not just for the pad.
        for (auto *b : w->findChildren<Controls::SpeedButton *>())
            QVERIFY(!b->autoRaise());
        w->autorelevo->setChecked(false);
        // The button is held as a plain QWidget here, so autoRaise is read as a Qt property
        // instead of through a cast.
        QVERIFY(jogar->property("autoRaise").toBool());

        // Mega-Sena: its own texts and the switch's fixed hint; Dupla Sena and Lotomania have none.
        FixedRandomMakerWindow *ms = open(GameCode::MegaSena);
        QCOMPARE(ms->helpSwitch->objectName(), QString("cb_ajuda2"));
        QVERIFY(ms->helpSwitch->toolTip().startsWith("Marque aqui, e passe o mouse"));
        ms->helpSwitch->setChecked(true);
        QCoreApplication::sendEvent(ms->SpinEditQuantJogos, &enter);
        QCOMPARE(ms->SpinEditQuantJogos->toolTip(), QString("Marque quantos jogos quer criar"));
        FixedRandomMakerWindow *ds = open(GameCode::DuplaSena);
        // The members for controls a game does not have are null, so code shared by the makers has
        // to test them before use.
        QVERIFY(!ds->helpSwitch && !ds->autorelevo && ds->inertHelpRadio);
        FixedRandomMakerWindow *lm = open(GameCode::Lotomania);
        QVERIFY(!lm->helpSwitch && !lm->autorelevo && !lm->inertHelpRadio);
    }

    // The Mega-Sena video button opens the address stored in the settings file. The test writes
    // its own address first and puts a recording browser in place, so no real browser is started.
    void megaSenaVideo()
    {
        auto browser = std::make_unique<Services::RecordingBrowser>();
        auto *urls = browser.get();
        Services::install(std::move(browser));
        // The temporary IniFile is gone at the end of this statement, before the window is opened
        // and the button reads the value.
        IniFile(ConfIni::path())
            .writeString(QStringLiteral("ENDERECOS"), QStringLiteral("VideoFixosAleatoriosMegaSena"),
                         QStringLiteral("https://videos.test/fixos"));
        FixedRandomMakerWindow *ms = open(GameCode::MegaSena);
        ms->command("spb_videos")->Click();
        QCOMPARE(urls->urls, QList<QUrl>{QUrl("https://videos.test/fixos")});
        Services::install(std::unique_ptr<Services::Browser>());
    }

    // Dupla Sena's "Sair" closes its own window only, as the other makers' does: the program
    // and the other windows go on, with no exit question.
    void duplaSenaSairClosesItsWindow()
    {
        // Guarded pointers, because one of the two windows is expected to be deleted during the
        // test and both are checked afterwards.
        QPointer<FixedRandomMakerWindow> lf = open(GameCode::Lotofacil);
        QPointer<FixedRandomMakerWindow> ds = open(GameCode::DuplaSena);
        // A nested loop stands in for the running program. The click comes first, and 300 ms later
        // the loop ends itself with 7; a quit request would end it sooner with another code, as
        // QCoreApplication::quit() uses 0.
        QEventLoop loop;
        QTimer::singleShot(0, ds, [ds] { ds->command("spb_sair")->Click(); });
        QTimer::singleShot(300, &loop, [&loop] { loop.exit(7); });
        QCOMPARE(loop.exec(), 7);   // the loop ran on: nothing told the program to end
        settle();
        QVERIFY(ds.isNull());
        // The registration under the class name must be gone too, or a later opening could be led
        // to a deleted window.
        QVERIFY(!ToolWindows::reference(QStringLiteral("TFrm_loterias_dplsena")));
        QVERIFY(!lf.isNull() && ToolWindows::frameOf(lf)->isVisible());
        QVERIFY(m_main->isVisible());
        QVERIFY(m_dialogs->shown().isEmpty());
        QVERIFY(!m_main->exitConfirmed());
    }
};

// Supplies main() with a widget application and runs the private slots as tests. Since the test
// class is declared in this source file, the moc output has to be included after it.
QTEST_MAIN(FixedRandomWindowTest)
#include "tst_fixed_random_window.moc"
