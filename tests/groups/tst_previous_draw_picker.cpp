// The previous-draw picker over a fixture database: the four rules on their ranges,
// the listing, Lotomania's 00, Dupla Sena's first draw, and the refusals.
#include "GroupsFixture.h"

#include <QListWidget>
#include <QComboBox>
#include <QTimer>
#include <QTest>
#include <functional>

// Works a modal picker from inside its own blocking call: a zero-delay timer is queued first, then
// ChooseFromPreviousDraws runs, and the timer's lambda sets the contests, presses buttons and ends
// the dialog while the call is still waiting. The fixture database and its one picker are made in
// initTestCase and shared by the tests, so contest lists and marks left by one call are still
// there when the next begins. The recorded dialogs, by contrast, are cleared before each test and
// each data row. The damaged-row and hover tests need no shown dialog and call the drawing helpers
// or send events directly.
class PreviousDrawPickerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Calls the picker for the game; while it is shown, selects first/last by contest,
    // presses the rule and then the closing button. Returns the call's result and the
    // list lines as they stood.
    struct Outcome {
        bool result = false;
        QStringList lines;
        // This starts true and shown starts false, the values rules() rejects, so a timer that
        // never fired cannot pass for a dialog that behaved.
        bool okBeforeRule = true;
        bool shown = false;
    };
    // The timer has to be queued before the call, because ChooseFromPreviousDraws returns only
    // once the dialog is closed. The lambda holds out, p and the parameters by reference, which is
    // valid as long as it runs inside that call. Use it therefore only with a game the picker
    // shows; for a refused game the timer would fire after this function has returned.
    Outcome choose(const QString &game, int first, int last, const char *rule, bool ok = true)
    {
        Outcome out;
        TFAnteriores *p = f->picker.get();
        QTimer::singleShot(0, p, [&] {
            out.shown = p->isVisible();
            out.okBeforeRule = p->btnOK->isEnabled();
            // findText gives -1 for a contest that is not listed, and setCurrentIndex(-1) then
            // leaves nothing selected. That is what happens with the empty Mega-Sena table, so the
            // caller may still pass 1 and 1.
            p->cboxInicial->setCurrentIndex(p->cboxInicial->findText(QString::number(first)));
            p->cboxFinal->setCurrentIndex(p->cboxFinal->findText(QString::number(last)));
            if (rule)
                p->findChild<Controls::SpeedButton *>(QLatin1String(rule))->Click();
            for (int i = 0; i < p->ListBox1->count(); ++i)
                out.lines << p->ListBox1->item(i)->text();
            // The player's click: a disabled OK does nothing.
            (ok ? p->btnOK : p->btnCancel)->click();
            // Without this the call would wait forever whenever OK is disabled. Rejecting also
            // makes the call answer false, which the tests for an empty table rely on.
            if (p->isVisible())   // OK still disabled: close as the close box does
                p->reject();
        });
        out.result = p->ChooseFromPreviousDraws(game);
        return out;
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // Lotofácil: contests 1, 2 and 4 (3 missing).
        f->draw(GameCode::Lotofacil, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
        // Shares just 1 to 5 with contest 1, and the two together cover 1 to 25. Changing either
        // draw changes the expected lines of nearly every Lotofácil row below.
        f->draw(GameCode::Lotofacil, 2, {1, 2, 3, 4, 5, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
        // Holds the thirteen odd numbers plus 2 and 4, given out of order; the expected lists are
        // ascending all the same.
        f->draw(GameCode::Lotofacil, 4, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 2, 4});
        // Lotomania: a drawn 00 is stored as 0.
        f->draw(GameCode::Lotomania, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 91});
        // Dupla Sena: the second draw must not count.
        f->draw(GameCode::DuplaSena, 1, {1, 2, 3, 4, 5, 6}, {44, 45, 46, 47, 48, 49});
        // Mega-Sena stays empty.
    }
    void cleanupTestCase() { f.reset(); }
    // Qt Test runs this before each test function and each data row, so a check that no dialog was
    // shown speaks for that run alone.
    void init() { f->dialogs->clear(); }

    // Expected lines follow the tens of the range: 1 to 10, 11 to 20 and so on, each number as two
    // digits and a blank. A ten without marks gives no line, except the last ten, which gives one
    // even when empty. So 1 to 15 in Lotofácil ends with an empty string for 21 to 25, while 16 to
    // 25 starts directly with "16 17 18 19 20 ".
    void rules_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QStringList>("lines");
        const QString all1 = "01 02 03 04 05 06 07 08 09 10 ";
        const QString all2 = "11 12 13 14 15 16 17 18 19 20 ";
        const QString all3 = "21 22 23 24 25 ";
        QTest::newRow("first = last: Anteriores") << "Lotofacil" << 1 << 1 << "btnApurarAnteriores"
                                                  << QStringList{all1, "11 12 13 14 15 ", ""};
        QTest::newRow("first = last: Restantes") << "Lotofacil" << 1 << 1 << "btnApurarRestantes"
                                                 << QStringList{"16 17 18 19 20 ", all3};
        QTest::newRow("first = last: Repetidas") << "Lotofacil" << 1 << 1 << "btnApurarRepetidas" << QStringList{""};
        QTest::newRow("first = last: Nao Repetidas") << "Lotofacil" << 1 << 1 << "btnNaoRepetidas"
                                                     << QStringList{all1, "11 12 13 14 15 ", ""};
        // The ends are not swapped when the first contest comes after the last. The range 2 to 1
        // holds no contest, so Anteriores is empty and Restantes, its complement, has all 25
        // numbers.
        QTest::newRow("first after last: Anteriores") << "Lotofacil" << 2 << 1 << "btnApurarAnteriores"
                                                      << QStringList{""};
        QTest::newRow("first after last: Restantes") << "Lotofacil" << 2 << 1 << "btnApurarRestantes"
                                                     << QStringList{all1, all2, all3};
        QTest::newRow("first after last: Repetidas") << "Lotofacil" << 2 << 1 << "btnApurarRepetidas"
                                                     << QStringList{""};
        // The last contest is still taken, with no earlier one to compare it with, so all 15
        // numbers of contest 1 remain.
        QTest::newRow("first after last: Nao Repetidas") << "Lotofacil" << 2 << 1 << "btnNaoRepetidas"
                                                         << QStringList{all1, "11 12 13 14 15 ", ""};
        QTest::newRow("two consecutive contests: Repetidas") << "Lotofacil" << 1 << 2 << "btnApurarRepetidas"
                                                             << QStringList{"01 02 03 04 05 ", ""};
        // Each listed number was drawn in at least two of contests 1, 2 and 4: 1 to 5 in all
        // three, 7 to 15 odd in 1 and 4, 17 to 25 odd in 2 and 4. 6 and 16 came once and are left
        // out.
        QTest::newRow("range over the gap: Repetidas") << "Lotofacil" << 1 << 4 << "btnApurarRepetidas"
                                                       << QStringList{"01 02 03 04 05 07 09 ", "11 13 15 17 19 ", "21 23 25 "};
        // Contest 4 without the numbers of contest 2 leaves 7, 9, 11, 13 and 15. Contest 1 had
        // them too but lies outside the range, so it must not remove them.
        QTest::newRow("Nao Repetidas: the last contest against the earlier") << "Lotofacil" << 2 << 4
                                                                             << "btnNaoRepetidas"
                                                                             << QStringList{"07 09 ", "11 13 15 ", ""};
        // The stored 0 is marked at a position after 91, not at 0, so it prints last. The tens
        // from 21 to 90 are empty and give no lines.
        QTest::newRow("Lotomania 00 ends the last ten") << "Lotomania" << 1 << 1 << "btnApurarAnteriores"
                                                        << QStringList{all1, "11 12 13 14 15 16 17 18 ", "91 00 "};
        QTest::newRow("Dupla Sena: the first draw only") << "DuplaSena" << 1 << 1 << "btnApurarAnteriores"
                                                         << QStringList{"01 02 03 04 05 06 ", ""};
    }
    void rules()
    {
        QFETCH(QString, game);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, rule);
        QFETCH(QStringList, lines);
        // The temporary from toLatin1() lives until the whole statement ends, so the pointer is
        // still good when the timer's lambda reads it inside choose().
        const Outcome o = choose(game, first, last, rule.toLatin1().constData());
        QVERIFY(o.shown);
        QVERIFY(!o.okBeforeRule);
        QCOMPARE(o.lines, lines);
        QVERIFY(o.result);
        QCOMPARE(f->picker->windowTitle(), game);
        // IsNumberMarked agrees with the list.
        const auto g = Groups::PreviousDrawGame::byName(game);
        QString joined;
        for (int n = 1; n <= g->NumberRange; ++n)
            if (f->picker->IsNumberMarked(n))
                joined += Groups::PreviousDraws::numberText(n) + QLatin1Char(' ');
        // Joining removes the line division and the empty lines, leaving the numbers and their
        // order to compare.
        QCOMPARE(joined, lines.join(QString()));
    }

    void contestListsAndAnswers()
    {
        // Both lists run 1 .. MAX, also over the gap.
        TFAnteriores *p = f->picker.get();
        QStringList inicial, final_;
        int finalIndex = -1;
        QTimer::singleShot(0, p, [&] {
            for (int i = 0; i < p->cboxInicial->count(); ++i)
                inicial << p->cboxInicial->itemText(i);
            for (int i = 0; i < p->cboxFinal->count(); ++i)
                final_ << p->cboxFinal->itemText(i);
            finalIndex = p->cboxFinal->currentIndex();
            p->btnCancel->Click();
        });
        // The false comes from Cancel, not from a refusal: the lists were filled, so the name is
        // found in capitals too.
        QVERIFY(!p->ChooseFromPreviousDraws(QStringLiteral("LOTOFACIL")));
        QCOMPARE(inicial, (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(final_, inicial);
        // Index 3 is contest 4, so the final list opens on the newest contest.
        QCOMPARE(finalIndex, 3);

        // Cancel after a rule: false; the marks stay until the next call.
        QVERIFY(!choose("Lotofacil", 1, 1, "btnApurarAnteriores", false).result);
        QVERIFY(p->IsNumberMarked(1));
        QVERIFY(!p->IsNumberMarked(16));
        // Numbers outside 1 to 25 answer false instead of reading past the marks.
        QVERIFY(!p->IsNumberMarked(0));
        QVERIFY(!p->IsNumberMarked(26));
        // "Quina_L" is Quina: its table is read (empty here).
        QVERIFY(!choose("Quina_L", 1, 1, nullptr).result);
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    // Keys as on the dialog's buttons: Enter presses "OK" once a rule enabled it (before
    // that it does nothing), Esc presses "Cancelar"; from the contest lists too.
    void enterAndEscPressOkAndCancel_data()
    {
        QTest::addColumn<bool>("rule");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("stays");
        QTest::newRow("Enter after a rule") << true << int(Qt::Key_Return) << true << false;
        QTest::newRow("Enter of the keypad after a rule") << true << int(Qt::Key_Enter) << true << false;
        QTest::newRow("Enter before any rule") << false << int(Qt::Key_Return) << false << true;
        QTest::newRow("Esc after a rule") << true << int(Qt::Key_Escape) << false << false;
        QTest::newRow("Esc before any rule") << false << int(Qt::Key_Escape) << false << false;
    }
    void enterAndEscPressOkAndCancel()
    {
        QFETCH(bool, rule);
        QFETCH(int, key);
        QFETCH(bool, result);
        QFETCH(bool, stays);
        TFAnteriores *p = f->picker.get();
        bool stayed = false;
        QTimer::singleShot(0, p, [&] {
            if (rule)
                p->findChild<Controls::SpeedButton *>(QStringLiteral("btnApurarAnteriores"))->Click();
            // The key goes to a contest list on purpose, since a combo box could keep Enter or Esc
            // for itself and the dialog would never see it.
            p->activateWindow();
            p->cboxFinal->setFocus();
            QTest::keyClick(p->cboxFinal, Qt::Key(key));
            // keyClick delivers the key before it returns, so visibility at this point tells
            // whether the key closed the dialog.
            stayed = p->isVisible();
            if (stayed)
                p->reject();
        });
        QCOMPARE(p->ChooseFromPreviousDraws(QStringLiteral("LOTOFACIL")), result);
        QCOMPARE(stayed, stays);
    }

    void unknownGameIsNotShown()
    {
        TFAnteriores *p = f->picker.get();
        bool shown = false;
        QTimer::singleShot(0, p, [&] {
            shown = p->isVisible();
            p->reject();
        });
        QVERIFY(!p->ChooseFromPreviousDraws(QStringLiteral("XYZ")));
        // A refused game starts no event loop, so the timer is still pending here. It must fire
        // while shown exists; left over, it would reject the dialog of a later test and write to a
        // dead variable.
        QCoreApplication::processEvents();
        QVERIFY(!shown);
        QCOMPARE(p->windowTitle(), QStringLiteral("XYZ"));
        // The shared picker had contests from earlier calls; a refusal must not leave them in the
        // list.
        QCOMPARE(p->cboxInicial->count(), 0);
    }

    void emptyTableRunsNoRule()
    {
        const Outcome o = choose("Megasena", 1, 1, "btnApurarAnteriores");
        QVERIFY(o.shown);
        QVERIFY(!o.result);   // OK stayed disabled
        QVERIFY(o.lines.isEmpty());
        QCOMPARE(f->picker->cboxInicial->count(), 0);
        QVERIFY(!f->picker->btnOK->isEnabled());
        QVERIFY(f->dialogs->shown().isEmpty());
    }

    void damagedRowsAreSkipped()
    {
        const auto g = Groups::PreviousDrawGame::byName(QStringLiteral("Lotofacil"));
        Groups::DrawRow row;
        row.contest = 9;
        // With a range of 25, just 1 and 25 survive: 26 is too high, -3 and 0 too low, and the
        // null has no value. The 0 counts as a ball in Lotomania but not here.
        row.numbers = {1, 26, -3, std::nullopt, 0, 25};
        const std::vector<bool> marks = Groups::PreviousDraws::drawn(*g, {row});
        QCOMPARE(Groups::PreviousDraws::listLines(marks), (QStringList{"01 ", "25 "}));
    }

    void hoverHints()
    {
        TFAnteriores *p = f->picker.get();
        // Sent straight to the buttons, so the dialog need not be shown; the same event serves all
        // three sends.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        p->ajuda->setChecked(true);
        QCoreApplication::sendEvent(p->btnNaoRepetidas, &move);
        QCOMPARE(p->btnNaoRepetidas->toolTip(),
                 QString::fromUtf8("Clicando neste botão você verá as     \r\n dezenas que mão se repetiram do concurso "
                                   "anterior\r\n ou Concursos anteriores"));
        QCoreApplication::sendEvent(p->btnCancel, &move);
        QCOMPARE(p->btnCancel->toolTip(), QString::fromUtf8("Clicando neste botão você cancelará     \r\n o que foi feito"));
        // Unticking alone is not what is checked here: the next mouse move over the button has to
        // empty its tip.
        p->ajuda->setChecked(false);
        QCoreApplication::sendEvent(p->btnNaoRepetidas, &move);
        QCOMPARE(p->btnNaoRepetidas->toolTip(), QString());
    }
};

// The .moc include after it is needed because the Q_OBJECT class is defined in this .cpp and not
// in a header.
QTEST_MAIN(PreviousDrawPickerTest)
#include "tst_previous_draw_picker.moc"
