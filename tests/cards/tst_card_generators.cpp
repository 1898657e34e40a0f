// The bet card generators of Quina, Mega-Sena, Dupla Sena and Lotomania: what their rows
// change in the one design (pads, limits, prices, card views, navigation, modes, opening
// of bet files, sends, printing, makers, hints), and the logic shared by all five.
#include "BetLine.h"
#include "CardTestSupport.h"
#include "FixedRandomMakerWindow.h"
#include "PrintSetupHost.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace CardTest;

// Drives the bet card generator windows as a player would and checks what they show, store, send,
// print and play. One Environment serves the whole run and stands in for the dialogs, the sound,
// the sender and the starter, so a test acts on a window and then reads what those doubles
// recorded. Data slots supply one row per game, and the matching test opens that game's window by
// its class name from cardGame(). The last tests need no window and call BetCardLogic directly.
// GameCode is declared a metatype here because the rows carry it in QVariant columns.
Q_DECLARE_METATYPE(GameCode)

// A print setup window that records what the generators hand it (outside the anonymous
// namespace: the test's opener lambda holds one by reference).
class RecordingSetup : public QWidget, public PrintSetupHost {
public:
    // QWidget has a const window() of its own, which this one hides. A call through RecordingSetup
    // therefore gets the recorder itself, just as a call through PrintSetupHost does.
    QWidget *window() override { return this; }
    BetListModel &Listapostas() override { return list; }
    // Counts the call and empties the simulated table. Keeping clears apart from records lets a
    // test tell "cleared before each append" from "cleared once": with three bets both give three
    // appends, but only the first ends with a single record.
    void clearTabelaMemoria3() override
    {
        ++clears;
        records = 0;
    }
    void appendBlankTabelaMemoria3() override
    {
        ++appends;
        ++records;
    }
    int TabelaMemoria3RecordCount() const override { return records; }
    void showTabSheet3() override { ++pageShown; }

    BetListModel list;
    int clears = 0;
    int appends = 0;
    int records = 0;
    int pageShown = 0;
};

namespace {

// Converted from UTF-8 because the text has an accented letter. It is compared whole with the
// dialog text, so a change of one character in the window's message fails the navigation test.
const QString NeedLines = QString::fromUtf8("você tem que gerar alguns jogos");

} // namespace

// Qt Test runs the private slots in the order they are declared and pairs a slot with its data
// function by the suffix _data. The helpers above "private slots:" are ordinary members, so they
// are not run as tests.
class CardGeneratorsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Environment> m_env;
    // Renewed by init() for each test row. Data functions run before init(), so a row must carry
    // bytes and leave writeFile() to the test body; on the first test this pointer would still be
    // null there.
    std::unique_ptr<QTemporaryDir> m_dir;

    ScriptedDialogs &dialogs() { return *m_env->dialogs; }

    // Opens the window through its registered class name; the cast gives null if something else
    // comes back. The recorded sounds are dropped last, so later sound comparisons hold only what
    // the test itself caused, not what opening the window played.
    BetCardGeneratorWindow *open(GameCode game)
    {
        auto *w = qobject_cast<BetCardGeneratorWindow *>(OpenToolWindow(QLatin1String(cardGame(game).windowClass)));
        m_env->sound->files.clear();
        return w;
    }
    // Writes the bytes exactly as given: without QIODevice::Text no line break is translated,
    // which the tests of CR, LF and CRLF files depend on. The QFile closes when the function
    // returns, so the caller gets the path of a complete file. A second call with the same name
    // replaces the first file.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir->filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // Puts lines straight into the list, past the pad, the price and the count field. Line i holds
    // i and i + 10 with a trailing blank, so i = 3 gives "03 13 ". Numbering restarts at 1 on each
    // call: two lines and then three give 01, 02, 01, 02, 03 as first numbers.
    static void addLines(BetCardGeneratorWindow *w, int n)
    {
        for (int i = 1; i <= n; ++i)
            w->bets().add(QString("%1 %2 ").arg(i, 2, 10, QLatin1Char('0')).arg(i + 10, 2, 10, QLatin1Char('0')));
    }
    // For tests that need nothing but the game. Lotofácil is left out here and appears only in the
    // rows of tests that name it themselves.
    static void addGameRows()
    {
        QTest::addColumn<GameCode>("game");
        QTest::newRow("Quina") << GameCode::Quina;
        QTest::newRow("Mega-Sena") << GameCode::MegaSena;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena;
        QTest::newRow("Lotomania") << GameCode::Lotomania;
    }

private slots:
    void initTestCase() { m_env = std::make_unique<Environment>(); }
    void cleanupTestCase() { m_env.reset(); }
    // Runs before each test row, not just once per function. Assigning a new QTemporaryDir
    // destroys the earlier one, which deletes its folder and the files in it.
    void init()
    {
        m_env->record();
        m_dir = std::make_unique<QTemporaryDir>();
    }
    // Runs also after a failed check, which leaves a test slot early. That is why the opener is
    // reset here as well: printing() installs a lambda that refers to its own local variables, and
    // a failure there would otherwise leave it in place after they are gone.
    void cleanup()
    {
        CloseAllToolWindows();
        settle();
        PrintSetup::setOpener({});
    }

    // ---------------------------------------------------------------- the rows

    void windowsFromTheirRows_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("padCount");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("send");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("addAtOpen");
        QTest::newRow("Quina") << GameCode::Quina << "TFrm_gerarcartoesquina"
                               << QString::fromUtf8("Gerar Cartões da Quina  Aleatóriamente") << 80 << "Spbg1" << "5"
                               << "Conferir Resultados" << true << 2 << false;
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << "TFrm_gerarcartoesmegasena"
                                   << QString::fromUtf8("Gerar Cartões da MegaSena  Aleatóriamente") << 60 << "Spbg10"
                                   << "6" << "Simular Resultados" << true << 0 << false;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << "TFrm_gerarcartoesduplasena"
                                    << QString::fromUtf8("Gerar Cartões da Dupla Sena  Aleatóriamente") << 50 << "Spbg1"
                                    << "6" << "Conferir Resultados" << false << 4 << true;
        QTest::newRow("Lotomania") << GameCode::Lotomania << "TFrm_gerarcartoeslotomania"
                                   << QString::fromUtf8("Gerar Cartões da Lotomania  Aleatóriamente") << 100 << "Spbg1"
                                   << "50" << "Conferir Resultados" << true << 3 << false;
    }
    void windowsFromTheirRows()
    {
        QFETCH(GameCode, game);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        QFETCH(int, padCount);
        QFETCH(QString, fill);
        QFETCH(QString, spin);
        QFETCH(QString, send);
        QFETCH(bool, prints);
        QFETCH(int, item);
        QFETCH(bool, addAtOpen);
        QPointer<BetCardGeneratorWindow> w = open(game);
        QVERIFY(w);
        QCOMPARE(QString(w->metaObject()->className()), className);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->pad()->buttons().size(), padCount);
        QCOMPARE(w->fillButton()->objectName(), fill);
        QCOMPARE(w->fillButton()->text(), spin);
        QCOMPARE(w->SpinEdit1->text(), spin);
        QCOMPARE(w->countEdit()->objectName(), QString("quant_apostas"));
        QCOMPARE(w->spb_conferir->text(), send);
        // isVisibleTo(w) asks whether the button would show whenever the window does, so the
        // answer does not depend on the window being on screen at that moment.
        QCOMPARE(w->spb_imprimir->isVisibleTo(w), prints);
        QCOMPARE(w->loteria->currentIndex(), item);
        // Dupla Sena is the one game here whose add button is enabled from the start.
        // handMarkedBetsOneAfterAnother() checks for that state before it expects a disabled
        // button.
        QCOMPARE(w->btnadd->isEnabled(), addAtOpen);
        QCOMPARE(w->makerButton()->objectName(), QString("spb_geraraleatorios"));
        QCOMPARE(w->makerButton()->text(), QString::fromUtf8("gerar Cartões\nFixos e Aleatórios\n"));
        // Lotomania hides both the random-card button and its check box, so tests of random cards
        // have to leave that game out.
        QCOMPARE(w->dxbutton->isVisibleTo(w), game != GameCode::Lotomania);
        QCOMPARE(w->cbaleatorios->isVisibleTo(w), game != GameCode::Lotomania);
        QCOMPARE(w->autorelevo != nullptr, game == GameCode::MegaSena);
        QVERIFY(m_env->sideButtonVisible(w->game()));
        // Closing must also delete the window, which takes effect once settle() has run; the
        // QPointer then reads null. From here on the game's row has to come from cardGame(),
        // because w->game() would go through a null pointer.
        w->close();
        settle();
        QVERIFY(!w);
        QVERIFY(!m_env->sideButtonVisible(cardGame(game)));
    }

    // maxPicks is the most numbers the pad accepts by hand, minimum the fewest a bet may have.
    // Lotomania has 50 for both, so its 50th press is the first that makes a valid bet and its
    // 51st is already refused.
    void pickLimitsAndMinimums_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("maxPicks");
        QTest::addColumn<int>("minimum");
        QTest::newRow("Quina") << GameCode::Quina << 7 << 5;
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << 15 << 6;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << 25 << 6;
        QTest::newRow("Lotomania") << GameCode::Lotomania << 50 << 50;
    }
    void pickLimitsAndMinimums()
    {
        QFETCH(GameCode, game);
        QFETCH(int, maxPicks);
        QFETCH(int, minimum);
        BetCardGeneratorWindow *w = open(game);
        // One press short of a valid bet: for Quina the numbers 1 to 4. range() includes both of
        // its ends.
        pressAll(w, range(1, minimum - 1));
        // Click() reaches the handler even though Quina's button is still disabled at this point,
        // whereas click() of a Qt button does nothing while it is disabled. Tests that care about
        // the enabled state must use click() or check isEnabled() themselves.
        w->btnadd->Click();
        const QString need = QString::fromUtf8("Você precisa escolher pelo menos %1 Números para Gerar o Jogo").arg(minimum);
        QCOMPARE(dialogs().texts(), QStringList{need});
        QVERIFY(w->bets().isEmpty());

        dialogs().clear();
        // Goes on from the marks already set, so the total is one press more than allowed. For
        // Quina these are 5, 6, 7 and 8: the first three bring the count to 7, and 8 brings the
        // message. The earlier message was cleared first so that exactly one text remains to
        // compare.
        pressAll(w, range(minimum, maxPicks + 1));
        QCOMPARE(dialogs().texts(), QStringList{QString::fromUtf8("Já foram selecionados %1 numeros.").arg(maxPicks)});
        QCOMPARE(w->PickedCount(), maxPicks);
        // The refused press must also spring back. If the button stayed down, the pad would show
        // one number more than the count.
        QVERIFY(!w->pad()->isDown(maxPicks + 1));
        QCOMPARE(w->Label1->text(), QString("Total de Dezenas escolhidas: %1").arg(maxPicks));
    }

    // The expected figures are the price of the smallest bet times the number of smallest bets the
    // card contains. Thirteen Quina numbers hold 1287 groups of five, and 1287 × 2.00 = 2574;
    // fourteen Mega-Sena numbers hold 3003 groups of six, and 3003 × 4.50 = 13513.5.
    void prices_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QString>("size");
        QTest::addColumn<double>("price");   // < 0: no price
        QTest::newRow("Lotofácil 15") << GameCode::Lotofacil << "15" << 2.5;
        QTest::newRow("Lotofácil 19") << GameCode::Lotofacil << "19" << 9690.0;
        QTest::newRow("Lotofácil 21") << GameCode::Lotofacil << "21" << -1.0;
        // The size is matched as text, not read as a number: a leading blank is enough to leave
        // "15" without a price.
        QTest::newRow("Lotofácil blank") << GameCode::Lotofacil << " 15" << -1.0;
        QTest::newRow("Quina 5") << GameCode::Quina << "5" << 2.0;
        QTest::newRow("Quina 13") << GameCode::Quina << "13" << 2574.0;
        QTest::newRow("Quina 15") << GameCode::Quina << "15" << 6006.0;
        QTest::newRow("Quina 4") << GameCode::Quina << "4" << -1.0;
        QTest::newRow("Mega-Sena 6") << GameCode::MegaSena << "6" << 4.5;
        QTest::newRow("Mega-Sena 12") << GameCode::MegaSena << "12" << 4158.0;
        QTest::newRow("Mega-Sena 14") << GameCode::MegaSena << "14" << 13513.5;
        QTest::newRow("Mega-Sena 16") << GameCode::MegaSena << "16" << -1.0;
        QTest::newRow("Dupla Sena 7") << GameCode::DuplaSena << "7" << 17.5;
        QTest::newRow("Dupla Sena 15") << GameCode::DuplaSena << "15" << 12512.5;
        QTest::newRow("Lotomania 50") << GameCode::Lotomania << "50" << 2.5;
        QTest::newRow("Lotomania 49") << GameCode::Lotomania << "49" << -1.0;
    }
    void prices()
    {
        QFETCH(GameCode, game);
        QFETCH(QString, size);
        QFETCH(double, price);
        const std::optional<double> p = BetCardLogic(cardGame(game)).unitPrice(size);
        // First settles whether there is a price at all, then compares the amount. The optional
        // may be dereferenced only when it holds a value, hence the test before the second
        // comparison.
        QCOMPARE(p.has_value(), price >= 0);
        if (p)
            QCOMPARE(*p, price);
    }

    // ---------------------------------------------------------------- prices in the windows

    void quinaPricesThirteenNumbers()
    {
        BetCardGeneratorWindow *w = open(GameCode::Quina);
        w->SpinEdit1->setText("13");
        w->fillButton()->Click();
        QCOMPARE(w->PickedCount(), 13);
        // After a fill Quina's label uses this shorter wording, unlike the "Total de Dezenas
        // escolhidas" text that presses on the pad produce.
        QCOMPARE(w->Label1->text(), QString("escolhidas: 13"));
        w->btnadd->Click();
        // The fill draws at random, so the test can check how many numbers the bet has but not
        // which ones.
        QCOMPARE(numbersOf(w->bets().text(0)).size(), 13);
        QCOMPARE(w->countEdit()->text(), QString("1"));
        QCOMPARE(w->CEdit1->value(), 2574.0);
        QVERIFY(!w->btnadd->isEnabled());

        // Switches to random cards: cartelas holds how many cards to make and Extra how many
        // numbers go on each. The bet added above must not survive, so the list ends with 2 lines
        // and not 3.
        w->cbaleatorios->setChecked(true);
        w->cartelas->setText("2");
        w->Extra->setText("13");
        w->dxbutton->Click();
        QCOMPARE(w->bets().count(), 2);
        for (const QString &line : lines(w)) {
            const QList<int> n = numbersOf(line);
            QCOMPARE(n.size(), 13);
            // Looking only at the first and last number is enough because random cards are written
            // in ascending order. If that order changed, this check would no longer cover the
            // numbers between them.
            QVERIFY(n.constFirst() >= 1 && n.constLast() <= 80);
        }
        QCOMPARE(w->CEdit1->value(), 2 * 2574.0);
    }

    void megaSenaPadCarriesTheCount()
    {
        BetCardGeneratorWindow *w = open(GameCode::MegaSena);
        w->cbaleatorios->setChecked(true);
        w->cartelas->setText("2");
        w->Extra->setText("12");
        w->dxbutton->Click();
        QCOMPARE(w->bets().count(), 2);
        QCOMPARE(numbersOf(w->bets().text(0)).size(), 12);
        // Priced by the twelve numbers typed in Extra: twelve numbers hold 924 groups of six, and
        // 924 × 4.50 = 4158 for each card.
        QCOMPARE(w->CEdit1->value(), 2 * 4158.0);

        // A press writes the count into SpinEdit1 and the fill caption; the list stays.
        press(w, 7);
        QCOMPARE(w->SpinEdit1->text(), QString("1"));
        QCOMPARE(w->fillButton()->text(), QString("1"));
        QCOMPARE(w->bets().count(), 2);
        QVERIFY(!w->btnadd->isEnabled());
        // Together with the 7 pressed before, these make seven marks. On this pad the marks alone
        // enable the add button, with no mode box ticked, which the other games' pads do not do.
        pressAll(w, {8, 9, 10, 11, 12, 13});
        QVERIFY(w->btnadd->isEnabled());
        QVERIFY(w->btnLimpar->isEnabled());
        QCOMPARE(w->SpinEdit1->text(), QString("7"));
        w->btnadd->Click();
        QCOMPARE(w->bets().count(), 3);
        QCOMPARE(w->countEdit()->text(), QString("3"));
        // The total is the number of lines times the price of the size just added: seven numbers
        // cost 7 × 4.50 = 31.50, and three lines make 94.50.
        QCOMPARE(w->CEdit1->value(), 3 * 31.5);

        // A fill while SpinEdit1 reads "0" does nothing at all.
        pressAll(w, {1, 2});
        // The two presses have just written "2" here, so the zero has to be set after them. The
        // sounds are cleared next, so that silence afterwards speaks for the fill alone.
        w->SpinEdit1->setText("0");
        m_env->sound->files.clear();
        w->fillButton()->Click();
        QCOMPARE(w->pad()->downNumbers(), (QList<int>{1, 2}));
        QCOMPARE(w->PickedCount(), 2);
        QVERIFY(m_env->sounds().isEmpty());

        // Typed past the pad the fill stops at the pad's sixty numbers.
        w->SpinEdit1->setText("75");
        w->fillButton()->Click();
        QCOMPARE(w->pad()->downCount(), 60);
    }

    // ---------------------------------------------------------------- card views and navigation

    void navigationNeedsTwoLines_data() { addGameRows(); }
    void navigationNeedsTwoLines()
    {
        QFETCH(GameCode, game);
        BetCardGeneratorWindow *w = open(game);
        addLines(w, 1);
        w->PrimeiroClick();
        w->AnteriorClick();
        w->ProximoClick();
        w->UltimoClick();
        // Four calls give four messages, one for each direction. The index stays at -1, so a
        // refused step selects nothing.
        QCOMPARE(dialogs().texts(), QStringList(4, NeedLines));
        QCOMPARE(w->bets().itemIndex(), -1);
    }

    void quinaSteps()
    {
        BetCardGeneratorWindow *w = open(GameCode::Quina);
        QVERIFY(!w->Anterior->isEnabled());
        addLines(w, 2);
        w->PrimeiroClick();
        QVERIFY(w->Anterior->isEnabled());
        // Quina steps forward no further than the third line from the end. With two lines there is
        // no such line, and the selection stays on the first.
        w->ProximoClick();
        QCOMPARE(w->bets().itemIndex(), 0);

        addLines(w, 3);   // five lines
        // From index 0 of five lines the four steps give 1, 2, 2, 2, because index 2 is the third
        // from the end and the limit for "next".
        for (int i = 0; i < 4; ++i)
            w->ProximoClick();
        QCOMPARE(w->bets().itemIndex(), 2);
        w->UltimoClick();
        QCOMPARE(w->bets().itemIndex(), 4);
        // From the last line Quina goes back two places, 4 to 2, and after that one at a time: 1,
        // then 0, where it stays.
        w->AnteriorClick();
        QCOMPARE(w->bets().itemIndex(), 2);
        w->AnteriorClick();
        QCOMPARE(w->bets().itemIndex(), 1);
        w->AnteriorClick();
        w->AnteriorClick();
        QCOMPARE(w->bets().itemIndex(), 0);

        // Clearing the list disables Anterior again, as at opening; a navigation call that finds
        // enough lines brings it back.
        w->spb_limparClick();
        QVERIFY(!w->Anterior->isEnabled());
        addLines(w, 3);
        w->UltimoClick();
        w->AnteriorClick();
        // With three lines the jump back from the last, index 2, lands on index 0. The views below
        // must then show the first line and the one after it.
        QCOMPARE(w->bets().itemIndex(), 0);
        QCOMPARE(w->LBlG1->text(), QString::fromUtf8("Cartão 1"));
        // In this window card 2 shows the selected bet and card 1 the next one. The other games
        // number their views differently, which is why selectedAndNextViews() has no Quina row.
        QCOMPARE(w->card(2)->paintedNumbers(), (QList<int>{1, 11}));
        QCOMPARE(w->card(1)->paintedNumbers(), (QList<int>{2, 12}));
        QVERIFY(dialogs().shown().isEmpty());
    }

    // The tags are the numbers passed to card(). A nextTag of 0 means the game has no view of the
    // following bet, and the test then skips each check of it.
    void selectedAndNextViews_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("selectedTag");
        QTest::addColumn<int>("nextTag");
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << 3 << 2;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << 3 << 2;
        QTest::newRow("Lotomania") << GameCode::Lotomania << 2 << 0;
    }
    void selectedAndNextViews()
    {
        QFETCH(GameCode, game);
        QFETCH(int, selectedTag);
        QFETCH(int, nextTag);
        BetCardGeneratorWindow *w = open(game);
        addLines(w, 4);
        w->PrimeiroClick();
        QCOMPARE(w->card(selectedTag)->paintedNumbers(), (QList<int>{1, 11}));
        QCOMPARE(w->card(selectedTag)->cell(5)->objectName(), QString("Edit5"));
        if (nextTag) {
            QCOMPARE(w->card(nextTag)->paintedNumbers(), (QList<int>{2, 12}));
            QCOMPARE(w->card(nextTag)->cell(5)->objectName(), QString("Edit5A"));
        } else {
            // Number 100 is the "00" of Lotomania, so its cell is named Edit0 and not Edit100.
            QCOMPARE(w->card(selectedTag)->cell(100)->objectName(), QString("Edit0"));
            QVERIFY(!w->LBlG2);
        }
        QCOMPARE(w->LBlG3 != nullptr, game == GameCode::MegaSena);
        if (w->LBlG3) {
            QCOMPARE(w->LBlG3->text(), QString::fromUtf8("Cartão 3"));
            w->UltimoClick();
            w->AnteriorClick();   // two lines left: no third title written
            QCOMPARE(w->LBlG3->text(), QString::fromUtf8("Cartão 3"));
            w->PrimeiroClick();
        }
        // The views must be emptied along with the list, otherwise they would go on showing a bet
        // that no longer exists.
        w->spb_limparClick();
        QVERIFY(w->card(selectedTag)->paintedNumbers().isEmpty());
        if (nextTag)
            QVERIFY(w->card(nextTag)->paintedNumbers().isEmpty());

        // A list emptied or replaced otherwise shows no card of a bet that is gone.
        const QString file = writeFile("two.txt", "01 11 \r\n02 12 \r\n");
        // Each entry pairs a name for the failure message with one way of losing the list. The
        // lambdas hold w, file and the test object by reference or pointer, so they may be called
        // only inside this function.
        const std::vector<std::pair<const char *, std::function<void()>>> drops{
            {"open cancelled", [&] { dialogs().answerText(QString(), false); w->AbrirClick(); }},
            {"open", [&] { dialogs().answerText(file); w->AbrirClick(); }},
            {"card size", [&] { w->SpinEdit1->setText(w->SpinEdit1->text() == "7" ? "8" : "7"); }},
            {"random cards", [&] { w->cartelas->setText("2"); w->dxbuttonClick(); }}};
        for (const auto &[name, drop] : drops) {
            // The name is wrapped in a QByteArray so that the characters are compared; two plain
            // const char pointers would be compared by address.
            if (game == GameCode::Lotomania && QByteArray(name) != "open cancelled")
                continue;   // its one size and no random cards; its open paints the first line
            addLines(w, 4);
            // Going to the last of four lines and back one selects index 2, with index 3 still
            // after it. Both views therefore hold a bet before the drop, and finding them empty
            // afterwards means something.
            w->UltimoClick();
            w->AnteriorClick();
            QVERIFY(!w->card(selectedTag)->paintedNumbers().isEmpty());
            drop();
            QVERIFY2(w->card(selectedTag)->paintedNumbers().isEmpty(), name);
            if (nextTag)
                QVERIFY2(w->card(nextTag)->paintedNumbers().isEmpty(), name);
            // Some drops leave lines behind, such as the two of the opened file. Clearing here
            // lets each round start from exactly four.
            w->spb_limparClick();
        }
    }

    // ---------------------------------------------------------------- modes

    void quinaOwnMarkingEmptiesEitherWay()
    {
        BetCardGeneratorWindow *w = open(GameCode::Quina);
        addLines(w, 2);
        w->cb_eumarco->setChecked(true);
        QVERIFY(w->bets().isEmpty());
        QVERIFY(w->btnadd->isEnabled());
        QVERIFY(!w->fillButton()->isEnabled());
        QVERIFY(!w->cbindividual->isChecked());

        addLines(w, 2);
        // Remembers whether the random-card button is enabled, because in Quina the mode boxes
        // must leave that state alone. megaSenaModesEmptyTheList() expects the opposite: there
        // cbaleatorios switches the button on and off.
        const bool generate = w->dxbutton->isEnabled();
        w->cbindividual->setChecked(true);   // unticks cb_eumarco: the list goes
        QVERIFY(w->bets().isEmpty());
        QVERIFY(w->cbindividual->isChecked());
        QVERIFY(!w->cb_eumarco->isChecked());
        QVERIFY(w->fillButton()->isEnabled());
        QCOMPARE(w->dxbutton->isEnabled(), generate);

        w->cbaleatorios->setChecked(true);
        QVERIFY(w->cartelas->isEnabled());
        QCOMPARE(w->dxbutton->isEnabled(), generate);
    }

    // "Eu vou marcar os números": the player marks a bet, adds it, marks the next and adds
    // it too, also after "&Limpar Botões"; every click a real one on an enabled button.
    void handMarkedBetsOneAfterAnother_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("minimum");
        QTest::newRow("Lotofácil") << GameCode::Lotofacil << 15;
        QTest::newRow("Quina") << GameCode::Quina << 5;
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << 6;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << 6;
        QTest::newRow("Lotomania") << GameCode::Lotomania << 50;
    }
    void handMarkedBetsOneAfterAnother()
    {
        QFETCH(GameCode, game);
        QFETCH(int, minimum);
        BetCardGeneratorWindow *w = open(game);
        // Outside that mode the pad's marks alone do not bring "&Adicionar" (Mega-Sena's
        // pad has its own rule).
        if (game != GameCode::MegaSena && !w->btnadd->isEnabled()) {
            pressAll(w, range(1, minimum));
            QVERIFY(!w->btnadd->isEnabled());
            // Releases the marks of this preliminary check, so that the first bet starts on an
            // empty pad.
            w->btnLimpar->click();
        }
        w->cb_eumarco->click();
        QVERIFY(w->cb_eumarco->isChecked());
        // Each bet starts one number later than the one before, so bets 1 and 3 begin with "01 02"
        // and "03 04". The checks after the loop use this to confirm that the list keeps the order
        // of adding.
        for (int bet = 1; bet <= 3; ++bet) {
            // Before the third bet two stray marks are set and released. For Quina, whose third
            // bet is 3 to 7, leftover marks on 10 and 11 would give a bet of seven numbers in
            // place of five.
            if (bet == 3) {
                pressAll(w, {10, 11});
                QVERIFY(w->btnLimpar->isEnabled());
                w->btnLimpar->click();
                QCOMPARE(w->PickedCount(), 0);
            }
            pressAll(w, range(bet, bet + minimum - 1));
            // Checked just before the click because click() on a disabled button does nothing, and
            // the failure would then show up only as a wrong count. The message names the bet that
            // failed.
            QVERIFY2(w->btnadd->isEnabled(), qPrintable(QStringLiteral("bet %1").arg(bet)));
            w->btnadd->click();
            QCOMPARE(w->bets().count(), bet);
            QCOMPARE(w->PickedCount(), 0);
        }
        QVERIFY(lines(w).first().startsWith(QLatin1String("01 02 ")));
        QVERIFY(lines(w).last().startsWith(QLatin1String("03 04 ")));
    }

    void megaSenaModesEmptyTheList()
    {
        BetCardGeneratorWindow *w = open(GameCode::MegaSena);
        // setChecked() signals only when the state changes, so a box must be unticked when its
        // turn comes or the list would not be emptied. Bear this in mind when reordering the
        // boxes.
        for (Controls::CheckBox *box : {w->cbaleatorios, w->cb_eumarco, w->cbindividual}) {
            addLines(w, 2);
            box->setChecked(true);
            QVERIFY2(w->bets().isEmpty(), qPrintable(box->objectName()));
        }
        w->cbaleatorios->setChecked(true);
        QVERIFY(w->dxbutton->isEnabled());
        w->cbaleatorios->setChecked(false);
        QVERIFY(!w->dxbutton->isEnabled());
    }

    void lotomaniaOwnMarkingUntickedGoesBackToIndividual()
    {
        BetCardGeneratorWindow *w = open(GameCode::Lotomania);
        w->cb_eumarco->setChecked(true);
        QVERIFY(!w->cbindividual->isChecked());
        QVERIFY(w->btnadd->isEnabled());
        // In Lotomania unticking this box is enough to tick cbindividual and enable the fill
        // again. The Quina test reaches that state from the other side, by ticking cbindividual.
        w->cb_eumarco->setChecked(false);
        QVERIFY(w->cbindividual->isChecked());
        QVERIFY(w->fillButton()->isEnabled());
    }

    // ---------------------------------------------------------------- Dupla Sena

    void duplaSenaOpensWithoutPrice()
    {
        BetCardGeneratorWindow *w = open(GameCode::DuplaSena);
        // A price is planted first, so the empty field after opening shows that it was erased and
        // not merely never written.
        w->CEdit1->setValue(99);
        dialogs().answerText(writeFile("ds.txt", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
        w->AbrirClick();
        QCOMPARE(lines(w), (QStringList{"01 02 03 04 05 06 ", "07 08 09 10 11 12 "}));
        QCOMPARE(w->countEdit()->text(), QString("2"));
        QVERIFY(w->CEdit1->text().isEmpty());

        // Adding while the second line is selected shows the cards anew.
        w->bets().setItemIndex(1);
        // Wipes the view by hand. If the numbers of the second line are there after the add, only
        // the add can have painted them.
        w->card(3)->clear();
        pressAll(w, range(1, 6));
        w->btnadd->Click();
        QCOMPARE(w->card(3)->paintedNumbers(), (QList<int>{7, 8, 9, 10, 11, 12}));
        // The two opened lines count in the total as well: three lines at 2.50 make 7.50, although
        // opening the file had left the field empty.
        QCOMPARE(w->CEdit1->value(), 3 * 2.5);

        // Printing is not this window's.
        w->spb_imprimirClick();
        QCOMPARE(dialogs().shown().size(), 1);
    }

    // Every line of an opened file with a blank after it, whatever its breaks.
    void openedLinesGetABlank_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        const QStringList two{"01 02 03 04 05 06 ", "07 08 09 10 11 12 "};
        QTest::newRow("LF") << QByteArray("01 02 03 04 05 06\n07 08 09 10 11 12\n") << two;
        QTest::newRow("CR") << QByteArray("01 02 03 04 05 06\r07 08 09 10 11 12\r") << two;
        QTest::newRow("no final break") << QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12") << two;
        // An empty line inside the file is kept and becomes a lone blank, while the break that
        // ends the last line adds no further line.
        QTest::newRow("lines of other lengths, an empty one")
            << QByteArray("01 02\r\n\r\n07 08 09 10 11 12 13\n") << QStringList{"01 02 ", " ", "07 08 09 10 11 12 13 "};
        QTest::newRow("one line") << QByteArray("05") << QStringList{"05 "};
        // The literal is split after the byte order mark because a hex escape takes in as many hex
        // digits as follow it: joined, \xBF would swallow the "01". The mark itself must not reach
        // the first line, and text that is no number is kept.
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF" "01 02\r\nJo\xC3\xA3o\r\n")
                                             << QStringList{"01 02 ", QString::fromUtf8("João ")};
        // Long enough to be split on several threads: lines of one length, and the same
        // with a shorter last line.
        QByteArray many;
        QStringList manyLines;
        for (int i = 0; i < 120000; ++i) {
            many += "01 02 03 04 05 06\r\n";
            manyLines << QStringLiteral("01 02 03 04 05 06 ");
        }
        QTest::newRow("many lines of one length") << many << manyLines;
        // The addition comes before <<, so each column gets its joined value. The short last line
        // has no break and differs in length from the rest, so reading by a fixed line length
        // would go wrong on it.
        QTest::newRow("many lines, a shorter last one") << many + "07 08" << manyLines + QStringList{"07 08 "};
    }
    void openedLinesGetABlank()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        BetCardGeneratorWindow *w = open(GameCode::DuplaSena);
        dialogs().answerText(writeFile("open.txt", text));
        w->AbrirClick();
        QCOMPARE(lines(w), expected);
        QCOMPARE(w->countEdit()->text(), QString::number(expected.size()));
    }

    // ---------------------------------------------------------------- Lotomania

    void lotomaniaPad()
    {
        BetCardGeneratorWindow *w = open(GameCode::Lotomania);
        // The pad counts Lotomania's numbers from 1 to 100, and 100 is the button labelled "00".
        // Marks, counts and colours use 100, while names and written bets use 0 or "00".
        QCOMPARE(w->pad()->button(100)->objectName(), QString("SpeedButton0"));
        QCOMPARE(w->pad()->button(100)->text(), QString("00"));
        press(w, 100);
        QVERIFY(w->pad()->isDown(100));
        QCOMPARE(w->pad()->numberColor(100), QColor(0, 0, 255));
        QCOMPARE(w->PickedCount(), 1);

        // With the "00" pressed above, ten marks are down. The fill to 50 is above that count, so
        // it keeps them and draws only the 40 that are missing.
        pressAll(w, range(1, 9));   // ten by hand
        w->fillButton()->Click();
        QCOMPARE(w->pad()->downCount(), 50);
        QCOMPARE(w->PickedCount(), 50);
        QVERIFY(w->pad()->isDown(100));
        QCOMPARE(w->Label1->text(), QString("Total de Dezenas escolhidas: 50"));

        // Drops the sounds of the presses and the fill, so that the comparison further down lists
        // only the two that adding a bet plays, in their order.
        m_env->sound->files.clear();
        w->btnadd->Click();
        const QString line = w->bets().text(0);
        // The ten numbers marked by hand are the lowest of the pad, so they open the line whatever
        // the fill drew. "00" comes first because it sorts as zero, not as 100.
        QVERIFY(line.startsWith("00 01 02 03 04 05 06 07 08 09 "));
        QCOMPARE(numbersOf(line).size(), 50);
        QCOMPARE(dialogs().texts(), QStringList{"(50) " + line});
        QCOMPARE(w->countEdit()->text(), QString("1"));
        QCOMPARE(w->CEdit1->value(), 2.5);
        QCOMPARE(w->lbNumJogos->text(), QString::fromUtf8("Um jogo com 50 números."));
        QVERIFY(w->Label1->text().isEmpty());
        QCOMPARE(w->pad()->downCount(), 0);
        QCOMPARE(m_env->sounds(), (QStringList{"Certa.wav", "clique2.wav"}));

        w->fillButton()->Click();
        w->btnadd->Click();
        // The wording changes from the singular sentence for one bet to this plural form with the
        // count in front.
        QCOMPARE(w->lbNumJogos->text(), QString::fromUtf8("2 jogos com 50 números por jogo"));
        QCOMPARE(w->CEdit1->value(), 5.0);

        // "&Limpar Botões" releases "00" too.
        pressAll(w, {100, 50});
        w->btnLimpar->Click();
        QCOMPARE(w->pad()->downCount(), 0);
        QCOMPARE(w->PickedCount(), 0);
        QCOMPARE(w->Label2->text(), QString("Nova aposta:"));
    }

    void lotomaniaFillWithAStoppedClock()
    {
        // A clock that never moves gives the same seed at every reseed: the fill must
        // still come to its fifty numbers.
        const Random::Clock before = Random::setClock([] { return quint64(42); });
        BetCardGeneratorWindow *w = open(GameCode::Lotomania);
        w->fillButton()->Click();
        Random::setClock(before);
        QCOMPARE(w->pad()->downCount(), 50);
    }

    void lotomaniaOpen()
    {
        BetCardGeneratorWindow *w = open(GameCode::Lotomania);
        QCOMPARE(w->lbNumJogos->text(), QString("Nenhum jogo"));
        // Puts one mark on the pad beforehand, so that the checks at the end can show that opening
        // a file leaves pad and count as they were.
        press(w, 5);
        dialogs().answerText(writeFile("lm.txt", "05 00 05 03\r\n100 7 05\r\n"));
        w->AbrirClick();
        // Opening drops repeats and sorts each line as text. In the first line the second 05 goes;
        // in the second the order is 05, 100, 7, because "0" sorts before "1" and "1" before "7",
        // and no token is padded or rewritten.
        QCOMPARE(lines(w), (QStringList{"00 03 05 ", "05 100 7 "}));
        QCOMPARE(w->countEdit()->text(), QString("2"));
        QCOMPARE(w->CEdit1->value(), 3.0);
        // Unlike Dupla Sena's open, this one selects the first line and paints it at once. The
        // view reads "00" as number 100.
        QCOMPARE(w->bets().itemIndex(), 0);
        QCOMPARE(w->card(2)->paintedNumbers(), (QList<int>{3, 5, 100}));
        QCOMPARE(w->card(2)->background(100), QColor(255, 0, 0));
        QCOMPARE(w->lbNumJogos->text(), QString::fromUtf8("2 jogos com 3 números por jogo"));
        QVERIFY(w->pad()->isDown(5));   // the pad is not touched
        QCOMPARE(w->PickedCount(), 1);
        // "Limpar Todos os Jogos" leaves no count of the bets it dropped.
        w->spb_limparClick();
        QCOMPARE(w->lbNumJogos->text(), QString("Nenhum jogo"));

        // A cancelled dialog must leave the window as an empty list does: no lines, the "Nenhum
        // jogo" text and a count of 0.
        dialogs().answerText(QString(), false);
        w->AbrirClick();
        QVERIFY(w->bets().isEmpty());
        QCOMPARE(w->lbNumJogos->text(), QString("Nenhum jogo"));
        QCOMPARE(w->countEdit()->text(), QString("0"));
    }

    // ---------------------------------------------------------------- sends, printing, makers

    void sends_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<bool>("startFirst");
        QTest::newRow("Quina") << GameCode::Quina << false;
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << true;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << false;
        QTest::newRow("Lotomania") << GameCode::Lotomania << false;
    }
    void sends()
    {
        QFETCH(GameCode, game);
        QFETCH(bool, startFirst);
        BetCardGeneratorWindow *w = open(game);
        addLines(w, 2);
        w->spb_conferir->Click();
        QCOMPARE(m_env->sender->sent.size(), 1);
        QCOMPARE(m_env->sender->sent[0].gameCode, quint32(game));
        // The list is sent as one text, each line with its trailing blank kept and ended by CR LF,
        // the last one included.
        QCOMPARE(m_env->sender->sent[0].text, QByteArray("01 11 \r\n02 12 \r\n"));
        // Two ways of sending: Mega-Sena goes through the starter and raises nothing, while the
        // other three raise the receiver and start nothing.
        QCOMPARE(m_env->starter->starts.size(), startFirst ? 1 : 0);
        QCOMPARE(m_env->sender->raiseCalls, startFirst ? 0 : 1);
    }

    // Dupla Sena has no row because its print button is hidden. The column window holds the id as
    // an int, and listPage says whether the setup window is expected to be switched to its list
    // page.
    void printing_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("listPage");
        QTest::newRow("Quina") << GameCode::Quina << int(PlayslipWindowId::SaoJoao) << true;
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << int(PlayslipWindowId::MegaSena) << false;
        QTest::newRow("Lotomania") << GameCode::Lotomania << int(PlayslipWindowId::Lotomania) << false;
    }
    void printing()
    {
        QFETCH(GameCode, game);
        QFETCH(int, window);
        QFETCH(bool, listPage);
        RecordingSetup setup;
        QList<QWidget *> owners;
        // The opener notes who asked and returns the recorder only for the expected window id. For
        // another id it returns null, so the recorder stays untouched and the comparisons below
        // fail.
        PrintSetup::setOpener([&](PlayslipWindowId w, QWidget *owner) -> PrintSetupHost * {
            owners << owner;
            return int(w) == window ? &setup : nullptr;
        });
        BetCardGeneratorWindow *w = open(game);

        w->spb_imprimir->Click();
        QCOMPARE(dialogs().texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a Impressão")});
        // With no bets the click must stop at the message; an empty owners list shows that no
        // setup window was asked for.
        QVERIFY(owners.isEmpty());

        addLines(w, 3);
        // A leftover line in the receiving list. Since three lines are expected afterwards and not
        // four, the bets must replace the old contents.
        setup.list.add(QString("old"));
        w->spb_imprimir->Click();
        QCOMPARE(owners, QList<QWidget *>{w});
        QCOMPARE(setup.list.count(), 3);
        QCOMPARE(setup.list.text(2), QString("03 13 "));
        // One clear and one append for each of the three bets, with one record left at the end:
        // the table is emptied before each append and does not grow with the list.
        QCOMPARE(setup.clears, 3);
        QCOMPARE(setup.appends, 3);
        QCOMPARE(setup.TabelaMemoria3RecordCount(), 1);
        QCOMPARE(setup.pageShown, listPage ? 1 : 0);
        QCOMPARE(m_env->sounds(), QStringList{"Certa.wav"});
        PrintSetup::setOpener({});
    }

    void makers_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<bool>("closesItself");
        QTest::newRow("Quina") << GameCode::Quina << true;
        QTest::newRow("Mega-Sena") << GameCode::MegaSena << true;
        QTest::newRow("Dupla Sena") << GameCode::DuplaSena << false;
        QTest::newRow("Lotomania") << GameCode::Lotomania << true;
    }
    void makers()
    {
        QFETCH(GameCode, game);
        QFETCH(bool, closesItself);
        const QString makerClass = QLatin1String(cardGame(game).makerClass);
        // A QPointer, because in three of the four games the click on the maker button closes and
        // deletes this window. It then reads null, where a plain pointer would dangle.
        QPointer<BetCardGeneratorWindow> w = open(game);
        addLines(w, 2);
        w->makerButton()->Click();
        settle();
        QPointer<QWidget> maker = ToolWindows::reference(makerClass);
        QVERIFY(maker);
        QVERIFY(qobject_cast<FixedRandomMakerWindow *>(maker));
        QCOMPARE(!w, closesItself);

        if (closesItself) {
            // Reopened, the generator starts empty; a second maker opens beside the first.
            w = open(game);
            QVERIFY(w->bets().isEmpty());
            w->makerButton()->Click();
            settle();
            QVERIFY(maker);
            // reference() now names the newer maker, while the QPointer above shows that the first
            // is still alive. Code that looks a maker up by its class therefore reaches only the
            // latest one.
            QVERIFY(ToolWindows::reference(makerClass) != maker.data());
            QVERIFY(!w);
        } else {
            // Here the generator stays open and keeps its maker, so a second click returns to the
            // same window and makes no new one.
            w->makerButton()->Click();
            QCOMPARE(ToolWindows::reference(makerClass), maker.data());
            w->close();
            settle();
            QVERIFY(!maker);   // it belonged to the generator
        }
    }

    // ---------------------------------------------------------------- help

    void fillHints_data()
    {
        QTest::addColumn<GameCode>("game");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");   // empty: left as it was
        const QString text = QString::fromUtf8("clique aqui para gerar \r\njogos com %1 números");
        QTest::newRow("Quina 7") << GameCode::Quina << "7" << text.arg(7);
        QTest::newRow("Quina 8") << GameCode::Quina << "8" << QString();
        QTest::newRow("Dupla Sena 15") << GameCode::DuplaSena << "15" << text.arg(15);
        QTest::newRow("Dupla Sena 5") << GameCode::DuplaSena << "5" << QString();
        QTest::newRow("Lotomania 50") << GameCode::Lotomania << "50" << text.arg(50);
    }
    void fillHints()
    {
        QFETCH(GameCode, game);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        BetCardGeneratorWindow *w = open(game);
        // Plants a known text. Where the row's hint is empty, finding "before" again shows that
        // hovering left the tooltip alone, which is different from clearing it.
        w->fillButton()->setToolTip("before");
        w->SpinEdit1->setText(caption);
        // The tooltip is chosen when the pointer enters the button, from the size then set in
        // SpinEdit1. Sending the event directly avoids any dependence on the real mouse position.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w->fillButton(), &enter);
        QCOMPARE(w->fillButton()->toolTip(), hint.isEmpty() ? QString("before") : hint);
    }

    void hoverAndLayoutHints()
    {
        // Sends the enter event and returns the tooltip as it stands afterwards, so an empty
        // result means that hovering supplied no hint.
        auto hover = [](QWidget *c) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(c, &enter);
            return c->toolTip();
        };
        BetCardGeneratorWindow *q = open(GameCode::Quina);
        QCOMPARE(q->dxbutton->toolTip(), QString::fromUtf8("Clicando aqui, você irá gerar todos  os cartões escolhidos"));
        QCOMPARE(hover(q->Primeiro),
                 QString::fromUtf8("clique aqui  para o primeiro registro, depois de gerar as combinações"));
        QCOMPARE(q->cb_ajuda->toolTip(),
                 QString::fromUtf8("Marcando esta caixa, passe o mouse em cima dos \r\nlocais que quer saber o que ele faz."));
        q->cb_ajuda->setChecked(true);
        // Ticking cb_ajuda marks the controls that have a hint with the help cursor. In Quina the
        // Extra field keeps its arrow, while in Mega-Sena the same field gets the help cursor.
        QCOMPARE(q->Primeiro->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(q->Extra->cursor().shape(), Qt::ArrowCursor);

        BetCardGeneratorWindow *d = open(GameCode::DuplaSena);
        QCOMPARE(hover(d->Primeiro),
                 QString::fromUtf8("clique aqui para para o primeiro registro, depois de gerar as combinações"));

        BetCardGeneratorWindow *m = open(GameCode::MegaSena);
        // Mega-Sena gives this hint only while cb_ajuda is ticked, so the same hover is tried
        // before and after. Quina and Dupla Sena already answered above with the box unticked.
        QCOMPARE(hover(m->btnadd), QString());
        m->cb_ajuda->setChecked(true);
        QCOMPARE(m->Extra->cursor().shape(), Qt::WhatsThisCursor);
        QCOMPARE(hover(m->btnadd), QString::fromUtf8("Click aqui para adicionar \r\n os jogos criados,na caixa abaixo  "));
        QCOMPARE(hover(m->makerButton()),
                 QString::fromUtf8("Click aqui para ir para o formulário de criações \r\n de jogos com a escolha de "
                                   "números fixos e aleatórios juntos"));
        QCOMPARE(hover(m->fillButton()), QString::fromUtf8("Click aqui para gerar um\r\n Cartão Com  6 Números."));
        QCOMPARE(m->videoButton->objectName(), QString("SpeedButton61"));
        QCOMPARE(d->videoButton->objectName(), QString("SpeedButton51"));
        QVERIFY(!q->videoButton);
    }

    // ---------------------------------------------------------------- logic

    void navigationSteps_data()
    {
        QTest::addColumn<bool>("quina");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << false << 3 << 5 << 0 << 0;
        QTest::newRow("prior on first") << false << 0 << 5 << 1 << 0;
        QTest::newRow("next on last") << false << 4 << 5 << 2 << 4;
        QTest::newRow("last") << false << 1 << 5 << 3 << 4;
        QTest::newRow("empty") << false << -1 << 0 << 2 << -1;
        QTest::newRow("nothing selected, next") << false << -1 << 3 << 2 << 0;
        // Quina's own rule: prior from the last of five goes 4 to 2, and with two lines it is held
        // at 0. Next stops at count - 3, which is index 2 of five.
        QTest::newRow("quina prior from last") << true << 4 << 5 << 1 << 2;
        QTest::newRow("quina prior from last of two") << true << 1 << 2 << 1 << 0;
        QTest::newRow("quina next before third-to-last") << true << 1 << 5 << 2 << 2;
        QTest::newRow("quina next at third-to-last") << true << 2 << 5 << 2 << 2;
    }
    void navigationSteps()
    {
        QFETCH(bool, quina);
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(int, direction);
        QFETCH(int, expected);
        const int got = quina ? BetCardLogic::StepBetsQuina(current, count, direction)
                              : BetCardLogic::NavigateBets(current, count, direction);
        QCOMPARE(got, expected);
    }

    // A fill to no more than the count picked starts over; above it, only the missing
    // numbers are drawn, among the free buttons.
    void fillStartsOverUnlessAbovePicked_data()
    {
        QTest::addColumn<int>("picked");   // 1..picked down and counted
        QTest::addColumn<int>("wanted");
        QTest::addColumn<bool>("releaseAll");
        QTest::addColumn<int>("drawn");
        QTest::newRow("equal starts over") << 15 << 15 << true << 15;
        QTest::newRow("below starts over") << 15 << 10 << true << 10;
        QTest::newRow("one above adds one") << 15 << 16 << false << 1;
        // Asks for 40 on a pad of 25 with 3 marks down: only the 22 free numbers can be drawn, and
        // the count ends at 25.
        QTest::newRow("past the pad") << 3 << 40 << false << 22;
    }
    void fillStartsOverUnlessAbovePicked()
    {
        QFETCH(int, picked);
        QFETCH(int, wanted);
        QFETCH(bool, releaseAll);
        QFETCH(int, drawn);
        BetCardLogic logic(cardGame(GameCode::Lotofacil));
        // One entry more than the pad has numbers, so that a number is its own index; entry 0 is
        // not used.
        QList<bool> down(26, false);
        for (int n = 1; n <= picked; ++n)
            down[n] = true;
        // The count is kept apart from the button states, so both have to be set to describe the
        // same pad.
        logic.setPickedCount(picked);
        const BetCardLogic::Fill f = logic.fill(wanted, down);
        QCOMPARE(f.releaseAll, releaseAll);
        QCOMPARE(f.picks.size(), drawn);
        QCOMPARE(QSet<int>(f.picks.begin(), f.picks.end()).size(), drawn);
        // When the marks are kept, 1 to picked are already down, so a drawn number must lie above
        // them. After a full release any number from 1 to 25 will do.
        for (int n : f.picks)
            QVERIFY2(n >= 1 && n <= 25 && (releaseAll || n > picked), qPrintable(QString::number(n)));
        QCOMPARE(logic.pickedCount(), std::min(wanted, 25));
    }

    void randomCardDraws()
    {
        // RandomCard draws twenty distinct numbers of the range, more when a card needs
        // them, and OrdenarExecute gives the first n of them in order.
        BetCardLogic logic(cardGame(GameCode::Lotofacil));
        // The fixed seed makes the draw repeatable. The same seed is set again before makeCards()
        // below, which must then arrive at the same fifteen numbers.
        Random::setSeed(7);
        const QString text = logic.RandomCard(1, 25, 15);
        const QList<int> drawn = logic.DrawnNumbers();
        QCOMPARE(drawn.size(), 20);
        QCOMPARE(text.split('-').size(), 20);
        QCOMPARE(QSet<int>(drawn.begin(), drawn.end()).size(), 20);
        // Takes the first fifteen in the order drawn and only then sorts them. Sorting all twenty
        // first would keep the fifteen lowest, which is a different card.
        QList<int> firstFifteen = drawn.mid(0, 15);
        std::sort(firstFifteen.begin(), firstFifteen.end());
        QCOMPARE(logic.OrdenarExecute(15), firstFifteen);

        logic.RandomCard(1, 25, 23);
        QCOMPARE(logic.DrawnNumbers().size(), 23);
        // Asking for more than was drawn gives all that was drawn: 30 wanted, 23 returned.
        QCOMPARE(logic.OrdenarExecute(30).size(), 23);

        // makeCards follows the same draws.
        Random::setSeed(7);
        const CompactLines cards = logic.makeCards(1, 15, 25);
        QCOMPARE(cards.text(0), BetLine::format(firstFifteen, BetLine::Spacing::TrailingBlank));

        // The game item decides the range of the random cards: Mega-Sena 1..60,
        // Lotofácil 1..25, Quina 1..80, Dupla Sena 1..50.
        const struct {
            int item, highest;
        } ranges[] = {{0, 60}, {1, 25}, {2, 80}, {4, 50}};
        for (const auto &r : ranges) {
            QSet<int> seen;
            // Three hundred cards of twenty numbers are enough to meet every number of a range.
            // Even with 80 numbers, the chance that a given one is missing from all cards is 0.75
            // to the power of 300, which is practically nil.
            const CompactLines many = logic.makeCards(300, 20, BetCardLogic::loteriaRange(r.item));
            for (qsizetype i = 0; i < many.count(); ++i)
                for (const QString &t : many.text(i).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    seen.insert(t.toInt());
            QCOMPARE(seen.size(), r.highest);
            QVERIFY(seen.contains(r.highest) && !seen.contains(0));
        }
    }
};

// Supplies main() with the application object that the windows need. The moc file is included
// below it because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(CardGeneratorsTest)
#include "tst_card_generators.moc"
