// The game boxes of the Quina composite combiner: count texts, open, save, clear, send and
// the hand-offs to the Quina completer and the mirror tool.
#include "CompleterWindow.h"
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_quina.h"
#include "Tfrm_espelho_lotomania.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTest>

using namespace CompositeSteps;

// Follows games into and out of the eleven boxes of a fresh combiner: typed in, opened from a
// file, saved, sent, cleared or handed to another tool window. Results are read from the box
// lines, their count labels, the fixture's recorded sends and dialogs, and the files in its
// folder. One fixture serves all tests, and cleanup closes the windows after each.
class QuinaBoxesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open() { return f->openFresh<TFTrevanorcomposto_quina>(); }
    // The returned path is what answerText gives to the file dialog, so the test and the window
    // use the same file.
    QString write(const char *name, const QByteArray &bytes)
    {
        f->folder->writeFile(QLatin1String(name), bytes);
        return f->folder->file(QLatin1String(name));
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void tableAndCounts()
    {
        auto *w = open();
        QCOMPARE(w->boxCount(), 11);
        // Position k - 1 belongs to box k. The names do not follow the box numbers: box 3 is sent
        // by btnConferencia4, whose caption reads 3.
        const QStringList sends{"btnConferencia", "btnConferencia2", "btnConferencia4", "SpeedButton9",
                                "SpeedButton13",  "SpeedButton17",   "SpeedButton21",   "SpeedButton25",
                                "SpeedButton29",  "SpeedButton33",   "btnConferenciatotal"};
        QCOMPARE(w->names().control<Controls::SpeedButton>(QStringLiteral("btnConferencia4"))->text(),
                 QString::fromUtf8("Conferência3"));
        QCOMPARE(w->names().control<Controls::SpeedButton>(QStringLiteral("btn_abrirjogos2"))->text(),
                 QStringLiteral("Abrir jogos "));
        QCOMPARE(w->names().control<Controls::SpeedButton>(QStringLiteral("btnSalvarJogos_total"))->text(),
                 QStringLiteral("Salvar em Arquivo"));
        QCOMPARE(w->box(1).selectionMode(), BetListModel::SelectionMode::Multi);
        QCOMPARE(w->box(2).selectionMode(), BetListModel::SelectionMode::Single);
        QCOMPARE(w->boxLabel(11)->text(), QStringLiteral("Jogos11"));
        // Every send carries Quina and its own box.
        for (int k = 1; k <= 11; ++k) {
            // The first number is k + 10, so each box has a line of its own: 11 in box 1, 21 in
            // box 11. A send that took the wrong box would show in the text.
            fill(w->box(k), {QStringLiteral("%1 02 03 04 05").arg(k + 10)});
            w->names().press(sends[k - 1]);
        }
        QCOMPARE(f->sender->sent.size(), 11);
        QCOMPARE(f->sender->sent.at(3).gameCode, quint32(gameInfo(GameCode::Quina).codeValue()));
        QVERIFY(QString::fromLatin1(f->sender->sent.at(10).text).startsWith(QStringLiteral("21 02")));
        // The total box's label follows when it gets the focus; two lines end in a blank.
        fill(w->box(11), {"01 02 03 04 06"});
        QFocusEvent in(QEvent::FocusIn);
        // Sent directly, because real focus depends on the window being active. The box already
        // held its line from the loop, which makes two.
        QCoreApplication::sendEvent(w->boxView(11), &in);
        QCOMPARE(w->boxLabel(11)->text(), QString::fromUtf8("2 jogos com 5 números "));
        // "Limpar" and "Limpar todos".
        w->names().press(QStringLiteral("btn_limpar4"));
        QVERIFY(w->box(4).isEmpty() && w->boxLabel(4)->text().isEmpty());
        w->keepBox(2)->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton2"));
        for (int k = 1; k <= 11; ++k)
            QVERIFY(w->box(k).isEmpty() && w->boxLabel(k)->text().isEmpty());
        // "Criar mais jogos".
        w->PageControl1->setCurrentWidget(w->TabJogos);
        w->names().press(QStringLiteral("SpeedButton3"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
    }

    void openAndSave()
    {
        auto *w = open();
        const QString one = write("um.txt", "13 05 01 05\r\n");
        f->dialogs->answerText(one);
        w->names().press(QStringLiteral("btn_abrirjogos"));
        // The line is sorted and the second 05 dropped, which leaves three numbers for the label
        // to count.
        QCOMPARE(lines(w->box(1)), QStringList{"01 05 13 "});
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("Um jogo com 3 números."));
        // Odd items kept as text; quotes whole; CR-only ends and blank lines; replaced, not appended.
        const QString odd = write("odd.txt", "81 00 ab\r\r\"x y\" 07\r\n");
        w->keepBox(1)->setChecked(true);
        f->dialogs->answerText(odd);
        w->names().press(QStringLiteral("btn_abrirjogos"));
        QCOMPARE(lines(w->box(1)), (QStringList{"00 81 ab ", "", "07 x y "}));
        // Cancelled: the box stays as it was.
        f->dialogs->answerText(QString(), false);
        w->names().press(QStringLiteral("btn_abrirjogos5"));
        // The first cancel met an empty box; this line lets the second one show that cancelling
        // does not clear it.
        fill(w->box(5), {"09"});
        f->dialogs->answerText(QString(), false);
        w->names().press(QStringLiteral("btn_abrirjogos5"));
        QCOMPARE(lines(w->box(5)), QStringList{"09"});
        // Save replaces an existing file without a question.
        const QString saved = write("salvo.txt", "velho\r\n");
        f->dialogs->answerText(saved);
        w->names().press(QStringLiteral("btnSalvarJogos5"));
        QCOMPARE(f->folder->readFile(QStringLiteral("salvo.txt")), QByteArray("09\r\n"));
    }

    void completerHandOffs()
    {
        auto *w = open();
        w->names().press(QStringLiteral("SpeedButton8"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        // With every box empty the message is all that happens; no completer window is made.
        QVERIFY(!ToolWindowReference<Tfrm_combinacao_quina>());
        fill(w->box(1), {"01 02 03 04 05", "06 07 08 09 10"});
        w->names().press(QStringLiteral("SpeedButton4"));
        // A QPointer turns null when its window is destroyed, which the last check of this test
        // needs.
        QPointer<Tfrm_combinacao_quina> c = ToolWindowReference<Tfrm_combinacao_quina>();
        QVERIFY(c);
        QCOMPARE(lines(c->lines()), lines(w->box(1)));
        QCOMPARE(c->lbNumJogos->text(), QString::fromUtf8("2 jogos com 5 números por jogo"));
        QCOMPARE(ToolWindows::frameOf(c)->pos(), QPoint(0, 0));
        fill(w->box(11), {"11 12 13 14 15"});
        w->names().press(QStringLiteral("SpeedButton6"));
        // The second hand-off uses the same window again, and its lines are replaced by those of
        // box 11.
        QCOMPARE(ToolWindowReference<Tfrm_combinacao_quina>(), c.data());
        QCOMPARE(lines(c->lines()), QStringList{"11 12 13 14 15"});
        // Made by the combiner: freed with it.
        ToolWindows::frameOf(w)->close();
        // A window deleted through the event loop still exists when close() returns, so the events
        // are settled before the pointer is tested.
        GroupsFixture::settle();
        QVERIFY(c.isNull());
    }

    void mirrorHandOff()
    {
        auto *w = open();
        QCOMPARE(w->spb_espelho->text(), QStringLiteral("Espelhar Jogos"));
        w->names().press(QStringLiteral("spb_espelho"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência")});
        // Must be in the folder before the button is pressed, as its line is expected among the
        // picks once the tool is open.
        write("mespelho.txt", "07 33 80 \r\n");
        fill(w->box(1), {"01 02 03 04 05"});
        w->names().press(QStringLiteral("spb_espelho"));
        QPointer<Tfrm_espelho_lotomania> m = ToolWindowReference<Tfrm_espelho_lotomania>();
        QVERIFY(m);
        QCOMPARE(ToolWindows::frameOf(m)->pos(), QPoint(0, 0));
        QCOMPARE(m->gameIndex(), 3);
        QVERIFY(!m->button(QStringLiteral("spb_quina"))->isHidden());
        // The Quina buttons have their own places in the tool, and the Mega-Sena one is hidden, so
        // the game handed over decides the layout.
        QCOMPARE(m->button(QStringLiteral("spb_quina"))->pos(), QPoint(315, 436));
        QCOMPARE(m->button(QStringLiteral("spb_completa_quina"))->pos(), QPoint(160, 436));
        QVERIFY(m->button(QStringLiteral("spb_msena"))->isHidden());
        QCOMPARE(lines(m->picks()), QStringList{"07 33 80 "});
        // Counts the one game handed over from box 1, with 5 numbers; the three numbers from the
        // file are picks and do not enter it.
        QCOMPARE(m->lbNumJogos->text(), QString::fromUtf8("Um jogo com 5 números."));
        // The mirror tool is tied to the combiner as the completer is: closing the combiner frees
        // it.
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(m.isNull());
    }
};

QTEST_MAIN(QuinaBoxesTest)
#include "tst_quina_boxes.moc"
