// The Lotofácil finder window in the main window on the fixture's history: defaults,
// a run, the cancel question, the guarded loop, refusals.
#include "BetListModel.h"
#include "FrameRoom.h"
#include "FinderWindow.h"
#include "MemoryTable.h"
#include "NumberCard.h"
#include "StatsFixture.h"
#include "ToolWindows.h"
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <utility>

// Scripted answers, with a look at the window while the question is up.
class WatchingDialogs : public Dialogs::Service {
public:
    // Runs while the code that asked is still waiting for its answer, so a test can look at the
    // window or press its buttons in the middle of a run. Left empty, the question is answered
    // with Ok.
    std::function<Dialogs::Button(const Dialogs::Shown &)> onShow;
    QStringList texts;
    Dialogs::Answer show(const Dialogs::Shown &d, Dialogs::Icon, const QString &) override
    {
        // The text is recorded before the callback runs, so a question raised from inside the
        // callback would be listed after this one.
        texts << d.text;
        return {onShow ? onShow(d) : Dialogs::Ok, {}, true};
    }
};

class TestFinderWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The order matters: the fixture comes first, then the watching service takes over the
        // dialogs, and the window opens last so that its questions reach that service.
        f = std::make_unique<StatsFixture>();
        auto d = std::make_unique<WatchingDialogs>();
        // The plain pointer has to be taken before the move, which leaves d empty and hands
        // ownership to Dialogs.
        dialogs = d.get();
        Dialogs::install(std::move(d));
        w = OpenToolWindow<Tfrm_estatisticas>();
    }
    void cleanup()
    {
        f.reset();
    }

    void defaultsAndARun();
    void cancelQuestionNoAndYes();
    void pressWhileIdleIsAskedNextRun();
    void buttonsAndCloseDuringARun();
    void conversionBoxChangesNothing();
    void emptyRangeAndFewTicks();
    void usesTheRoomOfItsFrame();

private:
    std::unique_ptr<StatsFixture> f;
    // Not owned: the installed service belongs to Dialogs, and init() sets this pointer anew for
    // each test.
    WatchingDialogs *dialogs = nullptr;
    QPointer<Tfrm_estatisticas> w;
};

void TestFinderWindow::defaultsAndARun()
{
    QVERIFY(w);
    QVERIFY(ToolWindows::isRegistered("Tfrm_estatisticas"));
    QCOMPARE(w->groupSize(), 4);
    // Sizes 2 to 15 give 14 choices, so index i stands for i + 2 numbers and the default of 4 is
    // index 2.
    QCOMPARE(w->RdgQtd.size(), 14);
    QCOMPARE(w->RdgQtd[0]->text(), QStringLiteral("02"));
    QCOMPARE(w->Chk.size(), 25);
    for (auto *c : w->Chk)
        QVERIFY(c->isChecked());
    // There are 30 entries although the last contest is 31, because the fixture has a gap in its
    // contest numbers. The final box lists them downwards, with 31 first and 30 next.
    QCOMPARE(w->cbInicial->count(), 30);
    QCOMPARE(w->cbInicial->currentText(), QStringLiteral("1"));
    QCOMPARE(w->cbFinal->currentText(), QStringLiteral("31"));
    QCOMPARE(w->cbFinal->itemText(1), QStringLiteral("30"));
    QVERIFY(w->Label3->isHidden() && w->lbltotal->isHidden());
    QVERIFY(w->CdsNum->isOpen() && w->CdsNum2->isOpen());

    w->BtnGerarClick();
    // The number of groups of 4 out of 25: 25 * 24 * 23 * 22 / 24 = 12650. A run that isn't
    // stopped ends with the gauge at this value.
    QCOMPARE(w->Gauge1->maximum(), 12650);
    QCOMPARE(w->Gauge1->value(), 12650);
    QVERIFY(!w->Label3->isHidden() && !w->lbltotal->isHidden());
    QCOMPARE(w->lbltotal->text(), QString::number(w->CdsNum->recordCount()));
    QVERIFY(w->CdsNum->recordCount() > 1000);
    QCOMPARE(w->CdsNum->recNo(), 1);
    // Best count first, then the groups in order.
    const Row a = w->CdsNum->rowAt(0), b = w->CdsNum->rowAt(1);
    // Column 15 holds the count, after the 15 letter columns 0 to 14. Equal counts are allowed
    // here.
    QVERIFY(a.integer(15) >= b.integer(15));
    // A count over a range checked by hand for one group.
    const Row first = w->CdsNum->rowAt(0);
    int expected = 0;
    // A draw counts when it holds all four numbers; three hits add nothing. The number is wrapped
    // as an int QVariant so that it can be compared with the stored balls.
    for (const SeedDraw &d : f->lotofacil) {
        int hits = 0;
        for (int i = 0; i < 4; ++i)
            hits += d.balls.contains(QVariant(int(first.integer(i))));
        expected += hits == 4;
    }
    QCOMPARE(int(first.integer(15)), expected);
    QVERIFY(dialogs->texts.isEmpty());
}

void TestFinderWindow::cancelQuestionNoAndYes()
{
    // A full run gives the row count that the run answered with No has to reach again.
    w->BtnGerarClick();
    const int full = w->CdsNum->recordCount();
    w->BtnCancelClick();
    dialogs->onShow = [](const Dialogs::Shown &) { return Dialogs::No; };
    w->BtnGerarClick();
    QCOMPARE(dialogs->texts, QStringList{"Deseja Cancelar ?"});
    QCOMPARE(w->CdsNum->recordCount(), full);
    QCOMPARE(w->lbltotal->text(), QString::number(full));

    // Yes at the first pump: nothing counted, gauge 0, "0", labels as they were.
    w->BtnCancelClick();
    dialogs->texts.clear();
    // Replacing the callback changes the answer for the next run; the same press of the cancel
    // button now leads to a stop.
    dialogs->onShow = [](const Dialogs::Shown &) { return Dialogs::Yes; };
    w->BtnGerarClick();
    QCOMPARE(dialogs->texts, QStringList{"Deseja Cancelar ?"});
    QCOMPARE(w->CdsNum->recordCount(), 0);
    // The stop comes before the first group is counted, so the gauge hasn't moved from 0. The
    // total label keeps the visibility it got from the first run.
    QCOMPARE(w->Gauge1->value(), 0);
    QCOMPARE(w->lbltotal->text(), QStringLiteral("0"));
    QVERIFY(!w->lbltotal->isHidden());
    // A caption "0" counts as a count: pairs end empty with the message.
    w->RdgQtd[0]->setChecked(true);
    dialogs->texts.clear();
    // Simplifying goes ahead on the caption "0", unlike on an empty caption, and ends with an
    // empty second table and an empty bet list.
    w->BtnSimplificarClick();
    QCOMPARE(dialogs->texts, QStringList{"Filtragem com sucesso."});
    QCOMPARE(w->CdsNum2->recordCount(), 0);
    QCOMPARE(w->Listapostas->count(), 0);
}

// A press with no run going sets the flag and asks nothing. The next run asks once, and the answer
// No clears the flag.
void TestFinderWindow::pressWhileIdleIsAskedNextRun()
{
    w->BtnCancelClick();
    QVERIFY(w->CancelRequested);
    QVERIFY(dialogs->texts.isEmpty());
    dialogs->onShow = [](const Dialogs::Shown &) { return Dialogs::No; };
    w->BtnGerarClick();
    QCOMPARE(dialogs->texts, QStringList{"Deseja Cancelar ?"});
    QVERIFY(!w->CancelRequested);
}

void TestFinderWindow::buttonsAndCloseDuringARun()
{
    // Each variable starts at the opposite of what is expected, so the test can't pass if the
    // callback never runs.
    bool gerarEnabled = true, cancelEnabled = false, sairEnabled = true;
    dialogs->onShow = [&](const Dialogs::Shown &) {
        gerarEnabled = w->BtnGerar->isEnabled();
        sairEnabled = w->BtnSair->isEnabled();
        cancelEnabled = w->BtnCancel->isEnabled();
        // A second run from inside the loop is refused; a close waits for the loop.
        w->BtnGerarClick();
        // The close is asked for while the loop still uses the window. Deleting it at once would
        // leave the loop working on a dead object.
        ToolWindows::frameOf(w)->close();
        // No lets the run go on to its end, with the close still pending.
        return Dialogs::No;
    };
    w->BtnCancelClick();
    w->BtnGerarClick();
    QVERIFY(!gerarEnabled && !sairEnabled && cancelEnabled);
    // One recorded question shows that the nested press of the run button started no loop of its
    // own.
    QCOMPARE(dialogs->texts, QStringList{"Deseja Cancelar ?"});
    // Handling the pending events after the run carries out the close; the QPointer then shows
    // that the window was deleted.
    StatsFixture::settle();
    StatsFixture::settle();
    QVERIFY(w.isNull());
}

void TestFinderWindow::conversionBoxChangesNothing()
{
    w->BtnGerarClick();
    const int rows = w->CdsNum->recordCount();
    // The range is refused before the table is touched, so the rows of the earlier run stay. The
    // message quotes the text as it was typed.
    for (const char *text : {"abc", ""}) {
        dialogs->texts.clear();
        w->cbInicial->setEditText(QLatin1String(text));
        w->BtnGerarClick();
        QCOMPARE(dialogs->texts, QStringList{QStringLiteral("'%1' não é um valor inteiro válido").arg(QLatin1String(text))});
        QCOMPARE(w->CdsNum->recordCount(), rows);
    }
}

void TestFinderWindow::emptyRangeAndFewTicks()
{
    // A start above the end is a range without contests, not an error: no message, no rows, and an
    // empty caption where a run cancelled at once shows "0".
    w->cbInicial->setEditText("20");
    w->cbFinal->setEditText("10");
    w->BtnGerarClick();
    QCOMPARE(w->CdsNum->recordCount(), 0);
    QCOMPARE(w->lbltotal->text(), QString());
    QVERIFY(dialogs->texts.isEmpty());
    w->cbInicial->setEditText("1");
    w->cbFinal->setEditText("31");
    // Unticking 4 to 25 leaves 1, 2 and 3, too few for a group of four.
    for (int n = 4; n <= 25; ++n)
        w->Chk[n - 1]->setChecked(false);
    w->BtnGerarClick();
    QCOMPARE(w->CdsNum->recordCount(), 0);
    // The gauge still runs through the groups of all 25 numbers, whether ticked or not.
    QCOMPARE(w->Gauge1->value(), 12650);
}

// In a 1366x768 frame: scrolled at its opening size, never squeezed; maximised, it fills
// the client area and its contents take the room, each card under its caption.
void TestFinderWindow::usesTheRoomOfItsFrame()
{
    f->main->resize(1366, 768);
    // init() has already opened this finder at the earlier main window size. It is released so
    // that the loop opens it afresh in the resized one.
    ReleaseOtherGameWindows({"Tfrm_estatisticas"});
    StatsFixture::settle();
    for (const char *name : {"Tfrm_estatisticas", "Tfrm_estatisticas_quina", "Tfrm_estatisticas_msena",
                             "Tfrm_estatisticas_dplsena"}) {
        QWidget *finder = OpenToolWindow(QLatin1String(name));
        QVERIFY2(finder, name);
        FrameRoom::settle();
        const QStringList opening = FrameRoom::scrollFaults(finder);
        QVERIFY2(opening.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + opening.join("; ")));
        const QStringList maximised = FrameRoom::maximisedFaults(finder);
        QVERIFY2(maximised.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + maximised.join("; ")));
        // Maximised, each card's caption stays just above its card.
        auto *cards = qobject_cast<FinderWindow *>(finder);
        QVERIFY(cards);
        // Finders without number cards, such as the Quina one, have a null leftCard and skip the
        // caption check.
        if (cards->leftCard) {
            finder->parentWidget()->showMaximized();
            FrameRoom::settle();
            // The first pair spells out its type, which lets the second be written in plain
            // braces.
            for (const auto &[caption, card] : {std::pair{cards->LBlG1, cards->leftCard}, {cards->LBlG2, cards->rightCard}}) {
                // Where the caption's words are drawn in its label, as the label lays them.
                const QRect words = caption->style()->itemTextRect(caption->fontMetrics(), caption->contentsRect(),
                                                                   int(caption->alignment()), true, caption->text());
                // Both positions are mapped to the finder so that they can be subtracted. Words
                // ending at y = 100 above a card at y = 104 give 4 and pass; a gap of 9 fails, and
                // so does a negative one, where the card covers the words.
                const int gap = card->mapTo(finder, QPoint()).y() - caption->mapTo(finder, words.bottomLeft()).y();
                QVERIFY2(gap >= 0 && gap <= 8, qPrintable(QStringLiteral("%1: %2 px between %3 and its card")
                                                             .arg(QLatin1String(name)).arg(gap).arg(caption->objectName())));
            }
            finder->parentWidget()->showNormal();
            FrameRoom::settle();
        }
        // Released before the next name, so that each finder is measured with the previous one
        // gone.
        ReleaseOtherGameWindows({QLatin1String(name)});
        StatsFixture::settle();
    }
}

QTEST_MAIN(TestFinderWindow)
#include "tst_finder_window.moc"
