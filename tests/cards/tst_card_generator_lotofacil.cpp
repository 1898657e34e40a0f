// The Lotofácil bet card generator: pad, random fill, "&Adicionar", random cards, prices,
// modes, card views and navigation, save and open, send, the fixed-plus-random maker,
// sounds and help.
#include "CardTestSupport.h"
#include "FixedRandomMakerWindow.h"
#include "PlayerFile.h"
#include "SpecialFiles.h"
#include "WorkBox.h"

#include <QComboBox>
#include <QMdiSubWindow>

#include <algorithm>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QTest>

using namespace CardTest;

namespace {
// These texts are compared whole with the recorded dialogs, so accents, capitals and the final dot
// all count.
const QString Refusal = QString::fromUtf8("Já foram selecionados 18 numeros.");
const QString Minimum = QString::fromUtf8("Você precisa escolher 15 Números para Gerar o Jogo");
const QString NoCards = QString::fromUtf8("Escolha a quantidade de cartões deseja gerar");
} // namespace

// One Environment serves the whole run, while init() gives each test function and each data row
// new recorders, an empty temporary folder and a newly opened window. A test may therefore leave
// the list, the pad and the modes in any state, but a service that record() does not install has
// to be put back by the test itself.
class CardGeneratorLotofacilTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Environment> m_env;
    // Turns null when the window is destroyed, which is how cleanup() and the maker test tell a
    // deleted window from a closed one.
    QPointer<TFrm_gerarcartoeslotofacil> w;
    std::unique_ptr<QTemporaryDir> m_dir;

    ScriptedDialogs &dialogs() { return *m_env->dialogs; }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // The file is opened without text mode, so line ends and zero bytes reach the disk exactly as
    // given. Leaving the function closes the file before the window reads it.
    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void openFile(const QString &name)
    {
        // The answer is queued before the click because AbrirClick() asks for the file name during
        // the call.
        dialogs().answerText(path(name));
        w->AbrirClick();
    }
    // Puts lines straight into the list, without the pad or the minimum of 15 numbers. That allows
    // short or odd lines such as "abc 07 xyz 09".
    void addLines(const QStringList &list)
    {
        for (const QString &l : list)
            w->bets().add(l);
    }

private slots:
    void initTestCase() { m_env = std::make_unique<Environment>(); }
    void cleanupTestCase() { m_env.reset(); }
    void init()
    {
        // The recorders are in place before the window opens, so whatever opening does already
        // reaches them.
        m_env->record();
        m_dir = std::make_unique<QTemporaryDir>();
        w = OpenToolWindow<TFrm_gerarcartoeslotofacil>();
        QVERIFY(w);
        // Drops any sound played while opening, so a test's sound list starts empty.
        m_env->sound->files.clear();
    }
    void cleanup()
    {
        // A test may have closed the window already, as the maker test does, and then the pointer
        // is null.
        if (w)
            w->close();
        settle();
        // Proves that the window was destroyed and not just hidden; otherwise the next init()
        // could meet the old one.
        QVERIFY(!w);
    }

    void opensReadyToPick()
    {
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Gerar Cartões da Lotofácil Aleatóriamente"));
        QVERIFY(qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(w)));
        QCOMPARE(ToolWindowReference<TFrm_gerarcartoeslotofacil>(), w.data());
        QCOMPARE(w->pad()->buttons().size(), 25);
        QCOMPARE(w->findChild<QWidget *>("SpeedButton25"), w->pad()->button(25));
        QCOMPARE(w->fillButton()->objectName(), QString("Spbg10"));
        QCOMPARE(w->fillButton()->text(), QString("15"));
        QCOMPARE(w->SpinEdit1->text(), QString("15"));
        QCOMPARE(w->Extra->text(), QString("10"));
        QCOMPARE(w->loteria->currentIndex(), 1);
        QCOMPARE(w->PickedCount(), 0);
        QVERIFY(w->cbindividual->isChecked());
        QVERIFY(!w->btnadd->isEnabled());
        QVERIFY(!w->dxbutton->isEnabled());
        QVERIFY(!w->cartelas->isEnabled());
        QVERIFY(w->fillButton()->isEnabled());
        // isVisibleTo() asks whether the button itself is hidden inside the window, so the answer
        // does not depend on the window being on screen.
        QVERIFY(!w->spb_imprimir->isVisibleTo(w));
        QCOMPARE(w->makerButton()->text(), QString::fromUtf8("Gerar Cartões Fixos e  Aleatórios"));
        QVERIFY(m_env->sideButtonVisible(w->game()));
    }

    void eighteenPicksThenRefusal()
    {
        pressAll(w, range(1, 18));
        QCOMPARE(w->PickedCount(), 18);
        QCOMPARE(w->Label1->text(), QString("escolhidas: 18"));
        // On the pad a picked odd number turns red and an even one blue.
        QCOMPARE(w->pad()->numberColor(1), QColor(255, 0, 0));
        QCOMPARE(w->pad()->numberColor(2), QColor(0, 0, 255));
        QCOMPARE(m_env->sounds(), QStringList(18, "Letra.wav"));
        QVERIFY(w->dxbutton->isEnabled());
        QVERIFY(w->btnLimpar->isEnabled());

        // Cleared so that the check after the refusal sees only what the nineteenth press played,
        // which is nothing.
        m_env->sound->files.clear();
        press(w, 19);
        QCOMPARE(dialogs().texts(), QStringList{Refusal});
        // The click must not leave the button down: the pad and the counter have to agree on 18
        // after the refusal.
        QVERIFY(!w->pad()->isDown(19));
        QCOMPARE(w->PickedCount(), 18);
        QCOMPARE(w->pad()->downCount(), 18);
        QCOMPARE(w->Label1->text(), QString("escolhidas: 18"));
        QVERIFY(m_env->sounds().isEmpty());

        press(w, 2);   // released
        QCOMPARE(w->PickedCount(), 17);
        QCOMPARE(m_env->sounds(), QStringList{"Cartas.wav"});
        // A single release gives the number the palette's text colour back, while adding a bet
        // leaves the numbers plain black, as addingBets() checks.
        QCOMPARE(w->pad()->numberColor(2), w->palette().color(QPalette::WindowText));
        QCOMPARE(w->Label1->text(), QString("escolhidas: 17"));

        // Down to one number: no random cards; none: nothing to release.
        pressAll(w, range(3, 18));
        // Of 1 to 18, number 2 is already up, and pressing 3 to 18 again releases those sixteen,
        // so only 1 stays down.
        QCOMPARE(w->PickedCount(), 1);
        QVERIFY(!w->dxbutton->isEnabled());
        QVERIFY(w->btnLimpar->isEnabled());
        press(w, 1);
        QVERIFY(!w->btnLimpar->isEnabled());
    }

    // The count typed in SpinEdit1 is the total wanted on the pad, hand picks included: 3 by hand
    // and "20" give 20, not 23. With more picked than asked for, 16 against 15, the fill begins
    // anew. Counts are held to what the pad can show, so "30" gives 25 and "-4" gives 0.
    void randomFill_data()
    {
        QTest::addColumn<QList<int>>("byHand");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("down");
        // False means only that the hand picks are not checked; a fill that starts over may still
        // draw some of them again.
        QTest::addColumn<bool>("keepsHandPicks");
        QTest::newRow("20 with 3 by hand") << QList<int>{4, 9, 22} << "20" << 20 << true;
        QTest::newRow("15 with 16 picked starts over") << range(1, 16) << "15" << 15 << false;
        QTest::newRow("more than the pad") << QList<int>{3} << "30" << 25 << true;
        QTest::newRow("zero releases all") << QList<int>{3, 5} << "0" << 0 << false;
        QTest::newRow("negative as zero") << QList<int>{3} << "-4" << 0 << false;
    }
    void randomFill()
    {
        QFETCH(QList<int>, byHand);
        QFETCH(QString, count);
        QFETCH(int, down);
        QFETCH(bool, keepsHandPicks);
        pressAll(w, byHand);
        w->SpinEdit1->setText(count);
        // The button's caption follows the typed text as it stands, "-4" included, before any fill
        // takes place.
        QCOMPARE(w->fillButton()->text(), count);
        m_env->sound->files.clear();

        w->fillButton()->Click();
        QCOMPARE(w->pad()->downCount(), down);
        QCOMPARE(w->PickedCount(), down);
        QCOMPARE(w->Label1->text(), QString("escolhidas: %1").arg(down));
        // A fill plays one sound however many buttons it presses, unlike presses by hand, which
        // play one each.
        QCOMPARE(m_env->sounds(), QStringList{"Letra.wav"});
        // Adding needs at least two numbers down in this mode, while releasing is enabled after a
        // fill even when the fill put nothing down.
        QCOMPARE(w->btnadd->isEnabled(), down >= 2);
        QVERIFY(w->btnLimpar->isEnabled());
        if (keepsHandPicks)
            for (int n : byHand)
                QVERIFY(w->pad()->isDown(n));
        // Drawn numbers are coloured by the same odd and even rule as hand picks.
        for (int n : w->pad()->downNumbers())
            QCOMPARE(w->pad()->numberColor(n), n % 2 ? QColor(255, 0, 0) : QColor(0, 0, 255));
        QVERIFY(dialogs().shown().isEmpty());
    }

    void fillPastTheLimitAndBack()
    {
        // The limit of 18 holds for presses by hand; a fill may go beyond it without the refusal
        // message.
        w->SpinEdit1->setText("21");
        w->fillButton()->Click();
        QCOMPARE(w->PickedCount(), 21);
        const QList<int> freeOnes = [&] {
            QList<int> out;
            for (int n = 1; n <= 25; ++n)
                if (!w->pad()->isDown(n))
                    out << n;
            return out;
        }();
        // 25 buttons less the 21 drawn leave 4, and the steps below use each of them.
        QCOMPARE(freeOnes.size(), 4);

        // Past the limit a press is neither counted nor coloured; a release counts nothing.
        QVERIFY(!w->pad()->downNumbers().isEmpty());
        const int counted = w->pad()->downNumbers().constFirst();
        press(w, freeOnes[0]);
        QVERIFY(w->pad()->isDown(freeOnes[0]));
        QCOMPARE(w->PickedCount(), 21);
        QCOMPARE(w->pad()->numberColor(freeOnes[0]), QColor(Qt::black));
        press(w, counted);
        // The counter stays at 21 although one button went down and another came up. At 18 or
        // fewer a release does count, as eighteenPicksThenRefusal() shows with 18 going to 17.
        QCOMPARE(w->PickedCount(), 21);
        QVERIFY(dialogs().shown().isEmpty());

        // A fill to the whole pad while every free button is already down ends at once.
        pressAll(w, {counted, freeOnes[1], freeOnes[2], freeOnes[3]});
        // After the press and the release 21 buttons are down; these four bring the pad to 25
        // while the counter still says 21. The fill then sets the counter to the real number.
        QCOMPARE(w->pad()->downCount(), 25);
        w->SpinEdit1->setText("25");
        w->fillButton()->Click();
        QCOMPARE(w->PickedCount(), 25);
        QCOMPARE(w->pad()->downCount(), 25);

        // "&Adicionar" writes every button that is down.
        w->btnadd->Click();
        // The line follows the order of the pad, not of the presses, with two digits and a blank
        // for each number, the last included.
        QCOMPARE(lines(w), QStringList{"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "});
        QCOMPARE(w->PickedCount(), 0);
    }

    void fillWithNoNumberInTheSpinEdit()
    {
        pressAll(w, {1, 2});
        w->SpinEdit1->setText("doze");
        m_env->sound->files.clear();
        w->fillButton()->Click();
        // The typed text and the click together give one error. The count is read before anything
        // changes, so the two picks, the counter and the silence all stay as they were.
        QCOMPARE(dialogs().shown().size(), 1);
        QCOMPARE(dialogs().shown()[0].kind, Dialogs::Kind::Error);
        QCOMPARE(dialogs().shown()[0].text, QString("'doze' não é um valor inteiro válido"));
        QCOMPARE(w->pad()->downNumbers(), (QList<int>{1, 2}));
        QCOMPARE(w->PickedCount(), 2);
        QVERIFY(m_env->sounds().isEmpty());
    }

    void addingBets()
    {
        // Marking by hand is what enables "&Adicionar".
        w->cb_eumarco->setChecked(true);
        QVERIFY(w->btnadd->isEnabled());
        pressAll(w, range(1, 14));
        w->btnadd->Click();
        QCOMPARE(dialogs().texts(), QStringList{Minimum});
        QVERIFY(w->bets().isEmpty());
        // A refused bet keeps its picks, so the player can go on from 14; the presses below rely
        // on it.
        QCOMPARE(w->PickedCount(), 14);

        // Seventeen numbers priced by SpinEdit1 ("15"), not by their count.
        dialogs().clear();
        // 14 kept picks and these three make 17, which is under the limit of 18.
        pressAll(w, {15, 18, 25});
        m_env->sound->files.clear();
        w->btnadd->Click();
        QCOMPARE(lines(w), QStringList{"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 18 25 "});
        QCOMPARE(w->countEdit()->objectName(), QString("Edit51"));
        QCOMPARE(w->countEdit()->text(), QString("1"));
        // One bet at the price for size 15 gives 2.50, although the line holds 17 numbers.
        QCOMPARE(w->CEdit1->value(), 2.5);
        QCOMPARE(w->CEdit1->text(), QString("R$ 2,50"));
        // The order matters: the first sound belongs to the accepted bet and the second to the
        // release of the pad after it.
        QCOMPARE(m_env->sounds(), (QStringList{"Certa.wav", "clique2.wav"}));
        QCOMPARE(w->pad()->downCount(), 0);
        QCOMPARE(w->pad()->numberColor(1), QColor(Qt::black));
        QCOMPARE(w->PickedCount(), 0);
        QVERIFY(!w->btnLimpar->isEnabled());
        // With marking by hand ticked the add button stays enabled on an empty pad; in the
        // starting mode releasingThePad() finds it disabled.
        QVERIFY(w->btnadd->isEnabled());
        QCOMPARE(w->Label2->text(), QString("Nova aposta:"));
        QVERIFY(dialogs().shown().isEmpty());

        // A size off the price table leaves count and total as they were.
        w->SpinEdit1->setText("20");   // empties the list
        QVERIFY(w->bets().isEmpty());
        // Emptying the list this way does not touch the count, which still shows the bet added
        // before.
        QCOMPARE(w->countEdit()->text(), QString("1"));
        pressAll(w, range(1, 15));
        w->btnadd->Click();
        QCOMPARE(w->CEdit1->value(), 38760.0);
        // This empties the list again, and the bet added next is its only line. The total still
        // shows the 38760 of size 20, since size 21 has no price to replace it with.
        w->SpinEdit1->setText("21");
        pressAll(w, range(1, 15));
        w->btnadd->Click();
        QCOMPARE(w->bets().count(), 1);
        QCOMPARE(w->CEdit1->value(), 38760.0);
    }

    void releasingThePad()
    {
        pressAll(w, {2, 3});
        w->btnLimpar->Click();
        QCOMPARE(w->pad()->downCount(), 0);
        QCOMPARE(w->PickedCount(), 0);
        QVERIFY(!w->btnLimpar->isEnabled());
        QVERIFY(!w->btnadd->isEnabled());
        QCOMPARE(w->Label2->text(), QString("Nova aposta:"));
        QVERIFY(!m_env->sounds().isEmpty());
        // Only the last sound is compared because the two presses before it played their own.
        QCOMPARE(m_env->sounds().constLast(), QString("clique2.wav"));
    }

    void randomCards()
    {
        addLines({"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 "});
        w->countEdit()->setText("1");
        w->dxbutton->Click();
        QCOMPARE(dialogs().texts(), QStringList{NoCards});
        // Without a mode for random cards the request is refused before the list or the count is
        // touched.
        QCOMPARE(w->bets().count(), 1);
        QCOMPARE(w->countEdit()->text(), QString("1"));

        dialogs().clear();
        w->cbaleatorios->setChecked(true);
        w->cartelas->setText("5");
        w->Extra->setText("15");
        // A fixed seed makes the draw repeatable, which the second run below depends on.
        Random::setSeed(20240601);
        w->dxbutton->Click();
        const QStringList made = lines(w);
        // Five and not six: the cards replace the line that was there instead of joining it.
        QCOMPARE(made.size(), 5);
        QStringList sorted = made;
        std::sort(sorted.begin(), sorted.end());
        // Numbers are written with two digits, so sorting the lines as text also sorts them by
        // number.
        QCOMPARE(made, sorted);
        for (const QString &line : made) {
            // 15 numbers of two digits and a blank each make 45 characters.
            QCOMPARE(line.size(), 45);
            QVERIFY(line.endsWith(' '));
            const QList<int> numbers = numbersOf(line);
            QCOMPARE(numbers.size(), 15);
            for (int i = 0; i < numbers.size(); ++i) {
                QVERIFY(numbers[i] >= 1 && numbers[i] <= 25);
                // Strictly rising numbers also rule out a number drawn twice on one card.
                if (i)
                    QVERIFY(numbers[i - 1] < numbers[i]);
            }
        }
        QCOMPARE(w->countEdit()->text(), QString("5"));
        // Five cards at 2.50 each.
        QCOMPARE(w->CEdit1->value(), 12.5);
        QVERIFY(w->bets().isSorted());
        QVERIFY(dialogs().shown().isEmpty());

        // The same seed makes the same cards.
        Random::setSeed(20240601);
        w->dxbutton->Click();
        // Still five lines, so a second run replaces the first one's cards too.
        QCOMPARE(lines(w), made);

        // A hand bet added later takes its place in text order.
        pressAll(w, range(11, 25));
        w->btnadd->Click();
        QStringList after = lines(w);
        QCOMPARE(after.size(), 6);
        QVERIFY(std::is_sorted(after.begin(), after.end()));
    }

    // Size and price are separate matters: a card can be made in a size that has no price. "40" is
    // cut to the 25 numbers there are, and sizes 12, 21 and 40 leave count and total alone.
    void randomCardSizes_data()
    {
        QTest::addColumn<QString>("extra");
        QTest::addColumn<int>("numbers");
        QTest::addColumn<bool>("priced");
        QTest::newRow("12: made, not priced") << "12" << 12 << false;
        QTest::newRow("20") << "20" << 20 << true;
        QTest::newRow("21: more than the 20 drawn") << "21" << 21 << false;
        QTest::newRow("40: held to the range") << "40" << 25 << false;
    }
    void randomCardSizes()
    {
        QFETCH(QString, extra);
        QFETCH(int, numbers);
        QFETCH(bool, priced);
        // The count and the total start with values no run would produce, so an unpriced size can
        // be seen to leave them untouched.
        w->countEdit()->setText("old");
        w->CEdit1->setValue(7);
        w->cbaleatorios->setChecked(true);
        w->cartelas->setText("3");
        w->Extra->setText(extra);
        w->dxbutton->Click();
        QCOMPARE(w->bets().count(), 3);
        for (const QString &line : lines(w)) {
            const QList<int> n = numbersOf(line);
            QCOMPARE(n.size(), numbers);
            // A set drops repeats, so equal sizes mean that no number occurs twice on the card.
            QCOMPARE(QSet<int>(n.begin(), n.end()).size(), numbers);
            QVERIFY(n.constFirst() >= 1 && n.constLast() <= 25);
        }
        QCOMPARE(w->countEdit()->text(), priced ? QString("3") : QString("old"));
        // Three priced cards of 20 numbers come to 3 * 38760 = 116280.
        QCOMPARE(w->CEdit1->value(), priced ? 3 * 38760.0 : 7.0);
    }

    // Each row spoils one field and leaves the other valid, so the message tells which check
    // fired. 1000001 is one more than the largest number of cards accepted.
    void randomCardsRefuseBadNumbers_data()
    {
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("message");
        QTest::newRow("cards no number") << "cinco" << "15" << "'cinco' não é um valor inteiro válido";
        QTest::newRow("size no number") << "5" << "1x" << "'1x' não é um valor inteiro válido";
        QTest::newRow("too many cards") << "1000001" << "15" << QString::fromUtf8("Escolha no máximo 1000000 cartões.");
        QTest::newRow("empty cards") << "5" << "0" << QString::fromUtf8("Escolha quantos números terá cada cartão.");
    }
    void randomCardsRefuseBadNumbers()
    {
        QFETCH(QString, cards);
        QFETCH(QString, extra);
        QFETCH(QString, message);
        addLines({"kept "});
        w->cbaleatorios->setChecked(true);
        w->cartelas->setText(cards);
        w->Extra->setText(extra);
        w->dxbutton->Click();
        QCOMPARE(dialogs().texts(), QStringList{message});
        // The fields are checked before the list is emptied, so a refusal costs the player no
        // bets.
        QCOMPARE(lines(w), QStringList{"kept "});
    }

    // The three tick boxes exclude one another, but the buttons also depend on the way a mode was
    // reached, so the order of these steps is part of the test.
    void modes()
    {
        auto state = [&] {
            return QList<bool>{w->cbindividual->isChecked(), w->cbaleatorios->isChecked(), w->cb_eumarco->isChecked(),
                               w->fillButton()->isEnabled(), w->cartelas->isEnabled(), w->dxbutton->isEnabled(),
                               w->btnadd->isEnabled()};
        };
        //                              indiv  random own    fill   cards  generate add
        QCOMPARE(state(), (QList<bool>{true, false, false, true, false, false, false}));
        w->cbaleatorios->setChecked(true);
        // Generating is enabled here with nothing picked, while in the individual mode it waits
        // for numbers on the pad.
        QCOMPARE(state(), (QList<bool>{false, true, false, false, true, true, false}));
        w->cb_eumarco->setChecked(true);
        QCOMPARE(state(), (QList<bool>{false, false, true, false, true, false, true}));
        w->cbindividual->setChecked(true);
        // Back in the first mode the add button stays enabled, unlike at the start, because
        // marking by hand had enabled it.
        QCOMPARE(state(), (QList<bool>{true, false, false, true, false, false, true}));
        w->cbaleatorios->setChecked(true);
        w->cbaleatorios->setChecked(false);   // unticked by the player
        // With no box ticked, filling and generating are both off, while the number of cards and
        // the add button are on.
        QCOMPARE(state(), (QList<bool>{false, false, false, false, true, false, true}));
    }

    // Bets of the old size are dropped, while the count and the total go on showing the last bet
    // added.
    void cardSizeChangeEmptiesTheList()
    {
        pressAll(w, range(1, 15));
        w->btnadd->Click();
        QCOMPARE(w->bets().count(), 1);
        w->SpinEdit1->setText("16");
        QVERIFY(w->bets().isEmpty());
        QCOMPARE(w->countEdit()->text(), QString("1"));
        QCOMPARE(w->CEdit1->value(), 2.5);
        QCOMPARE(w->fillButton()->text(), QString("16"));
    }

    void cardViewsAndNavigation()
    {
        addLines({"01 02 03 ", "04 05 25 ", "abc 07 xyz 09", "10 11 "});
        // The view numbers run against the labels: card(2) shows the selected line under LBlG1 and
        // card(1) the line after it under LBlG2.
        NumberCard *selected = w->card(2);
        NumberCard *next = w->card(1);
        QCOMPARE(selected->cell(7)->objectName(), QString("Edit7"));
        QCOMPARE(next->cell(7)->objectName(), QString("Edit7A"));

        w->PrimeiroClick();
        QCOMPARE(w->bets().itemIndex(), 0);
        QCOMPARE(w->LBlG1->text(), QString::fromUtf8("Cartão 1"));
        QCOMPARE(w->LBlG2->text(), QString::fromUtf8("Cartão 2"));
        QCOMPARE(selected->paintedNumbers(), (QList<int>{1, 2, 3}));
        // The card views use their own colours, green for odd and red for even, not the red and
        // blue of the pad.
        QCOMPARE(selected->background(1), QColor(0, 255, 0));
        QCOMPARE(selected->background(2), QColor(255, 0, 0));
        QCOMPARE(next->paintedNumbers(), (QList<int>{4, 5, 25}));

        // Pieces that are no cell's text light nothing; the last one lacks its blank.
        w->ProximoClick();
        w->ProximoClick();
        QCOMPARE(w->bets().itemIndex(), 2);
        // Of "abc 07 xyz 09" only 7 lights up: two pieces match no cell, and "09" ends the line
        // without its blank.
        QCOMPARE(selected->paintedNumbers(), (QList<int>{7}));
        QCOMPARE(next->paintedNumbers(), (QList<int>{10, 11}));

        // On the last line the second view is cleared and keeps its title.
        w->UltimoClick();
        QCOMPARE(w->LBlG1->text(), QString::fromUtf8("Cartão 4"));
        QCOMPARE(w->LBlG2->text(), QString::fromUtf8("Cartão 4"));
        QVERIFY(next->paintedNumbers().isEmpty());
        w->ProximoClick();
        // Moving past either end keeps the selection where it is: index 3 here and index 0 further
        // down.
        QCOMPARE(w->bets().itemIndex(), 3);
        w->AnteriorClick();
        QCOMPARE(w->bets().itemIndex(), 2);
        w->PrimeiroClick();
        w->AnteriorClick();
        QCOMPARE(w->bets().itemIndex(), 0);

        // The player's click on a line shows it too.
        w->bets().setItemIndex(1);
        w->ListApostasClick();
        QCOMPARE(selected->paintedNumbers(), (QList<int>{4, 5, 25}));
        QCOMPARE(selected->background(25), QColor(0, 255, 0));

        // "Limpar Todos os Jogos".
        w->countEdit()->setText("4");
        w->CEdit1->setValue(5);
        w->Label7->setText("x");
        m_env->sound->files.clear();
        w->spb_limpar->Click();
        QVERIFY(w->bets().isEmpty());
        // Clearing leaves the count and the total blank, whereas a cancelled open dialog leaves
        // "0" and zero.
        QVERIFY(w->countEdit()->text().isEmpty());
        QVERIFY(w->CEdit1->text().isEmpty());
        QVERIFY(w->Label7->text().isEmpty());
        QVERIFY(selected->paintedNumbers().isEmpty());
        QCOMPARE(m_env->sounds(), QStringList{"clique2.wav"});

        // No line, nothing selected.
        for (auto click : {&BetCardGeneratorWindow::PrimeiroClick, &BetCardGeneratorWindow::AnteriorClick,
                           &BetCardGeneratorWindow::ProximoClick, &BetCardGeneratorWindow::UltimoClick})
            (w.data()->*click)();
        QCOMPARE(w->bets().itemIndex(), -1);
        QVERIFY(dialogs().shown().isEmpty());
    }

    void saving()
    {
        addLines({"01 02 03 ", QString::fromUtf8("ação ")});
        // The name is given without an ending, and the file is then found as "apostas.txt".
        dialogs().answerText(path("apostas"));
        w->spb_salvar->Click();
        QVERIFY(dialogs().shown().size() > 0);
        QCOMPARE(dialogs().shown()[0].kind, Dialogs::Kind::SaveFile);
        QCOMPARE(dialogs().shown()[0].caption, QString("Salvando Apostas"));
        QFile f(path("apostas.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Lines end in CR LF and the text is Latin-1, so each accented letter of the second line
        // takes one byte, not the two of UTF-8.
        QCOMPARE(f.readAll(), QByteArray("01 02 03 \r\n") + QString::fromUtf8("ação ").toLatin1() + "\r\n");
        f.close();

        // Over an existing file only Yes writes.
        writeFile("old.txt", "old\r\n");
        for (Dialogs::Button answer : {Dialogs::No, Dialogs::Cancel}) {
            dialogs().clear();
            dialogs().answerText(path("old.txt"));
            dialogs().answer(answer);
            w->spb_salvarClick();
            // The first dialog is the one for the file name and the second the question about
            // overwriting, so there must be two before index 1 is read.
            QVERIFY(dialogs().shown().size() > 1);
            QCOMPARE(dialogs().shown()[1].text, "O arquivo: " + path("old.txt") + QString::fromUtf8(" já existe. Deseja sobregravar."));
            QCOMPARE(dialogs().shown()[1].buttons.size(), 3);
            QFile old(path("old.txt"));
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("old\r\n"));
        }
        // Written off the window's thread: "Parar" leaves the old file as it was and no other.
        const QStringList files = QDir(path(QString())).entryList(QDir::Files | QDir::Hidden);
        dialogs().answerText(path("old.txt"));
        dialogs().answer(Dialogs::Yes);
        QVERIFY(pressParar([&] { w->spb_salvarClick(); }));
        QFile kept(path("old.txt"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old\r\n"));
        QCOMPARE(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden), files);
        // Both answers are queued again for a new save, which asks for the name and the permission
        // once more.
        dialogs().answerText(path("old.txt"));
        dialogs().answer(Dialogs::Yes);
        w->spb_salvarClick();
        QFile replaced(path("old.txt"));
        QVERIFY(replaced.open(QIODevice::ReadOnly));
        QVERIFY(replaced.readAll().startsWith("01 02 03 \r\n"));

        // A folder that does not exist: the error box, the list as it was.
        dialogs().clear();
        dialogs().answerText(path("nowhere/apostas.txt"));
        w->spb_salvarClick();
        QVERIFY(!dialogs().shown().isEmpty());
        // The error is looked for at the end because the dialog for the file name comes before it.
        QCOMPARE(dialogs().shown().constLast().kind, Dialogs::Kind::Error);
        QCOMPARE(w->bets().count(), 2);
    }

    void opening()
    {
        // The three lines end in CR LF, LF and CR, and each ending has to split the text. The
        // words in the middle show that a line need not hold numbers to be taken in.
        writeFile("tres.txt", "01 02 03\r\nnot a bet\n04 05 06\r");
        pressAll(w, {1, 2});
        m_env->sound->files.clear();
        openFile("tres.txt");
        QVERIFY(dialogs().shown().size() > 0);
        QCOMPARE(dialogs().shown()[0].kind, Dialogs::Kind::OpenFile);
        // Each line gets the closing blank that the file lacked, which the card views need to
        // light the last number.
        QCOMPARE(lines(w), (QStringList{"01 02 03 ", "not a bet ", "04 05 06 "}));
        QCOMPARE(w->countEdit()->text(), QString("3"));
        // Three lines come to 3.75, or 1.25 a line, so this total is not reckoned at the 2.50 a
        // bet of addingBets().
        QCOMPARE(w->CEdit1->value(), 3.75);
        QCOMPARE(w->Label2->text(), QString("tres.txt"));
        QVERIFY(w->Label1->text().isEmpty());
        QCOMPARE(w->pad()->downCount(), 0);
        QCOMPARE(w->PickedCount(), 0);
        QVERIFY(!w->btnadd->isEnabled());
        // Releasing is enabled although no button is down, and adding is disabled.
        QVERIFY(w->btnLimpar->isEnabled());
        QCOMPARE(m_env->sounds(), QStringList{"clique2.wav"});

        // Files that cannot be a bet list leave the list alone.
        writeFile("binary.apo", QByteArray("01 02\0\x01\x02", 8));
        {
            QFile huge(path("huge.txt"));
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte over the limit, made by setting the size and not by writing the content.
            // The block closes the file before it is opened below.
            QVERIFY(huge.resize(BetCardLogic::maxFileBytes() + 1));
        }
        for (const QString &bad : {QString("missing.txt"), QString("binary.apo"), QString("huge.txt")}) {
            dialogs().clear();
            openFile(bad);
            // One dialog asks for the name and one tells the error. The three lines of "tres.txt"
            // have to outlive each of the refused files.
            QCOMPARE(dialogs().shown().size(), 2);
            QCOMPARE(dialogs().shown()[1].kind, Dialogs::Kind::Error);
            QVERIFY2(dialogs().shown()[1].text.contains(bad), qPrintable(dialogs().shown()[1].text));
            QCOMPARE(w->bets().count(), 3);
            QCOMPARE(w->countEdit()->text(), QString("3"));
        }
        // A read that fails midway (an unplugged stick) is told with its reason.
        writeFile("pendrive.txt", "01 02 03\r\n04 05 06\r\n");
        {
            const PlayerFile::ReadFault unplugged(EIO, 4);
            dialogs().clear();
            openFile("pendrive.txt");
        }
        QCOMPARE(dialogs().shown()[1].text,
                 QString("Não foi possível ler o arquivo pendrive.txt: erro de leitura no dispositivo (o disco ou o "
                         "pendrive pode ter sido retirado)."));
        QCOMPARE(w->bets().count(), 3);
        // A FIFO behind a symlink (its open would wait for a writer) and /dev/zero (it
        // reads without end) are refused at once.
        SpecialFiles special(QFileInfo(path("x")).absolutePath());
        for (const QString &name : {special.fifo(), special.zero()}) {
            dialogs().clear();
            const SpecialFiles::Try t = special.try_([&] { openFile(QFileInfo(name).fileName()); });
            // It is not enough that the file is refused in the end: the attempt must neither wait
            // nor take as long as the limit allows.
            QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
            QCOMPARE(dialogs().shown().size(), 2);
            QCOMPARE(dialogs().shown()[1].text,
                     QString("Não foi possível ler o arquivo %1: o nome não é de um arquivo comum, mas de um dispositivo, "
                             "de uma fila ou de um canal.")
                         .arg(QFileInfo(name).fileName()));
            QCOMPARE(w->bets().count(), 3);
        }

        // "Parar" while the file is read leaves the list whole.
        dialogs().clear();
        QVERIFY(pressParar([&] { openFile("pendrive.txt"); }));
        QCOMPARE(w->bets().count(), 3);
        // Only the dialog for the file name was shown: stopping is the player's own choice and
        // gives no error.
        QCOMPARE(dialogs().shown().size(), 1);

        // A cancelled dialog still empties the list.
        dialogs().clear();
        // The false answers the dialog as cancelled. Unlike a file that cannot be read, this
        // empties the list and sets count and total to zero.
        dialogs().answerText(QString(), false);
        w->AbrirClick();
        QVERIFY(w->bets().isEmpty());
        QCOMPARE(w->countEdit()->text(), QString("0"));
        QCOMPARE(w->CEdit1->value(), 0.0);
        QVERIFY(w->Label2->text().isEmpty());

        // A file written as UTF-8 with a byte order mark.
        writeFile("utf8.txt", "\xEF\xBB\xBF" "01 02\r\n" + QString::fromUtf8("ação").toUtf8());
        openFile("utf8.txt");
        QCOMPARE(lines(w), (QStringList{"01 02 ", QString::fromUtf8("ação ")}));
    }

    void sendingToTheCheckingProgram()
    {
        addLines({"01 02 03 ", "04 05 06 "});
        w->spb_conferir->Click();
        QCOMPARE(w->spb_conferir->text(), QString::fromUtf8("Conferência de Resultados"));
        QCOMPARE(m_env->sender->sent.size(), 1);
        QCOMPARE(m_env->sender->sent[0].gameCode, quint32(2));
        // The bets go out as one text, in list order, with CR LF after each line and the closing
        // blanks kept.
        QCOMPARE(m_env->sender->sent[0].text, QByteArray("01 02 03 \r\n04 05 06 \r\n"));
        QCOMPARE(m_env->sender->raiseCalls, 1);
        // With the hand-off accepted, no program has to be started.
        QVERIFY(m_env->starter->starts.isEmpty());

        w->spb_limparClick();
        w->spb_conferirClick();
        QCOMPARE(dialogs().texts(), QStringList{"Carregue um arquivo para poder enviar"});
        // The empty list gives a message and no second hand-off, so the one sent before is still
        // the only one.
        QCOMPARE(m_env->sender->sent.size(), 1);

        // The print button of this window is hidden and does nothing.
        addLines({"01 "});
        w->spb_imprimirClick();
        // The one dialog is still the message about the empty list, so printing added none.
        QCOMPARE(dialogs().shown().size(), 1);
    }

    void fixedPlusRandomMakerBelongsToTheGenerator()
    {
        w->makerButton()->Click();
        QPointer<TFrm_loterias> maker = ToolWindowReference<TFrm_loterias>();
        QVERIFY(maker);
        QCOMPARE(ToolWindows::frameOf(maker)->pos(), QPoint(0, 0));
        // Moved away so that the second call can be seen to bring the same window back to the
        // corner and not open another.
        ToolWindows::frameOf(maker)->move(30, 40);
        w->gerar_fixosealeatoriosClick();
        QCOMPARE(ToolWindowReference<TFrm_loterias>(), maker.data());
        QCOMPARE(ToolWindows::frameOf(maker)->pos(), QPoint(0, 0));

        // Freed with the generator.
        w->close();
        settle();
        QVERIFY(!w);
        QVERIFY(!maker);
        // The game is looked up by its code here because the window that would give it no longer
        // exists.
        QVERIFY(!m_env->sideButtonVisible(cardGame(GameCode::Lotofacil)));
        QVERIFY(!ToolWindowReference<TFrm_gerarcartoeslotofacil>());
    }

    void helpAndRelief()
    {
        // Sends the enter event directly, so no real mouse is needed, and reads the hint
        // afterwards because entering the control is what sets or clears it.
        auto hover = [](QWidget *c) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(c, &enter);
            return c->toolTip();
        };
        QCOMPARE(w->Primeiro->toolTip(), QString());
        QCOMPARE(hover(w->btnadd), QString());
        // This hint appears even with help switched off, unlike the one of the add button above.
        QCOMPARE(hover(w->autorelevo), QString::fromUtf8("clique aqui para colocar,os componentes em auto relêvo"));

        w->cb_ajuda->setChecked(true);
        QCOMPARE(w->btnadd->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(w->Extra->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(w->pad()->button(3)->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(hover(w->btnadd), QString::fromUtf8("Click aqui para adicionar \r\n os jogos criados,na caixa abaixo  "));
        QCOMPARE(hover(w->fillButton()), QString::fromUtf8("Click aqui para gerar um\r\n Cartão Com  15 Números."));
        QCOMPARE(hover(w->Ultimo),
                 QString::fromUtf8("clique aqui para ir para o Último registro, depois de gerar as combinações"));
        // Read without hovering: ticking the help box has already given the pad buttons their
        // hint.
        QCOMPARE(w->pad()->button(3)->toolTip(), QString::fromUtf8("Clique em um dos Botões para Escolher um Número"));

        w->cb_ajuda->setChecked(false);
        QCOMPARE(hover(w->btnadd), QString());
        // Unticking help takes the hint away, but the question mark cursor stays.
        QCOMPARE(w->btnadd->cursor().shape(), Qt::WhatsThisCursor);

        w->autorelevo->setChecked(true);
        QVERIFY(w->pad()->isRaised());
        // In Qt a button with auto raise looks flat until the mouse is over it, so switching the
        // relief on means switching auto raise off.
        QVERIFY(!w->btnadd->autoRaise());
        w->autorelevo->setChecked(false);
        QVERIFY(!w->pad()->isRaised());
        QVERIFY(w->btnadd->autoRaise());
    }

    void videoOpensInTheBrowser()
    {
        auto browser = std::make_unique<Services::RecordingBrowser>();
        // Kept before the move, since the installed service owns the recorder from then on. It is
        // valid only until another browser is installed.
        auto *seen = browser.get();
        Services::install(std::move(browser));
        w->videoButton->Click();   // no address set: a message, no page
        QCOMPARE(dialogs().shown().size(), 1);
        QVERIFY(seen->urls.isEmpty());
        // Environment neither installs nor removes a browser, so the test takes its own away. The
        // recorder that seen points to must not be used after this.
        Services::install(std::unique_ptr<Services::Browser>());
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this .cpp, and
// the generated code needs its full definition.
QTEST_MAIN(CardGeneratorLotofacilTest)
#include "tst_card_generator_lotofacil.moc"
