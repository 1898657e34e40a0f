// The game boxes and pad tools of the Dupla Sena composite combiner: open, save, send,
// "Estatística" and the pad's "Espelho".
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

using namespace CompositeSteps;

// Drives the boxes, the draw picker and the pad tools through the same named buttons a user
// presses, then reads back the box lines, labels, files and recorded sends. One fixture lives for
// the whole run and carries the scripted dialogs, the sender and the temporary folder. Each test
// takes a fresh window from open(), and cleanup() closes it again. Answers for a dialog have to be
// queued before the press that raises it.
class DuplaSenaBoxesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_dsena *open() { return f->openFresh<TFTrevanorcomposto_dsena>(); }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // The picker test looks up draw "1" by its text, so this draw has to be stored before any
        // window opens.
        f->draw(GameCode::DuplaSena, 1, {3, 14, 25, 36, 47, 50}, {1, 2, 3, 4, 5, 6});
    }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void filesAndSends()
    {
        auto *w = open();
        QCOMPARE(w->names().control<Controls::SpeedButton>(QStringLiteral("btn_abrirjogos"))->text(),
                 QStringLiteral("Abrir J/ arquivos"));
        // The literal is split after the byte order mark because a hex escape would otherwise
        // swallow the digits 13. The content mixes CRLF, a lone CR, an empty line, a tab separator
        // and repeated numbers. "13 05 01 05" comes out sorted and without the second 05, and the
        // word "ab" survives beside 07.
        f->folder->writeFile(QStringLiteral("j.txt"), "\xEF\xBB\xBF" "13 05 01 05\r\n\r\n07\tab 07\r");
        f->dialogs->answerText(f->folder->file(QStringLiteral("j.txt")));
        w->names().press(QStringLiteral("btn_abrirjogos3"));
        QCOMPARE(lines(w->box(3)), (QStringList{"01 05 13 ", "", "07 ab "}));
        // The empty line counts as a game, and the "3 números" agree with the first line, not with
        // the shorter last one.
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("3 jogos com 3 números"));
        // A cancelled open keeps box and label.
        f->dialogs->answerText(QString(), false);
        w->names().press(QStringLiteral("btn_abrirjogos3"));
        QCOMPARE(w->box(3).count(), 3);
        QCOMPARE(w->boxLabel(3)->text(), QString::fromUtf8("3 jogos com 3 números"));
        // Saved bytes; sends carry Dupla Sena.
        f->dialogs->answerText(f->folder->file(QStringLiteral("s.txt")));
        w->names().press(QStringLiteral("btnSalvarJogos3"));
        // Every line ends in CRLF, the last one too, and the trailing space of the box lines goes
        // into the file.
        QCOMPARE(f->folder->readFile(QStringLiteral("s.txt")), QByteArray("01 05 13 \r\n\r\n07 ab \r\n"));
        // An unwritable place: the error box, the box unchanged.
        f->dialogs->clear();
        f->dialogs->answerText(f->folder->file(QStringLiteral("no/such/folder/s.txt")));
        w->names().press(QStringLiteral("btnSalvarJogos3"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(w->box(3).count(), 3);
        fill(w->box(11), {"01 02 03 04 05 06"});
        w->names().press(QStringLiteral("btnConferencia11"));
        w->names().press(QStringLiteral("btnConferencia3"));
        QCOMPARE(f->sender->sent.size(), 2);
        // Box 11 was sent first, so the first record must hold its six numbers.
        QCOMPARE(f->sender->sent.first().gameCode, quint32(gameInfo(GameCode::DuplaSena).codeValue()));
        QCOMPARE(f->sender->sent.first().text, QByteArray("01 02 03 04 05 06\r\n"));
        w->names().press(QStringLiteral("btn_limpar_total"));
        QVERIFY(w->box(11).isEmpty());
    }

    void previousDrawsPooledAlsoInTheManualMode()
    {
        auto *w = open();
        sizes(w, 1, 0, 0, 1);
        click(w, {9});
        TFAnteriores *p = f->picker.get();
        // The timer is queued before the press, so the click on Cancel runs from the event loop
        // while the picker is up.
        QTimer::singleShot(0, p, [p] { p->btnCancel->click(); });
        w->names().press(QStringLiteral("spb_anteriores"));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);   // freed before the picker asks
        QTimer::singleShot(0, p, [p] {
            p->cboxInicial->setCurrentIndex(p->cboxInicial->findText(QStringLiteral("1")));
            p->cboxFinal->setCurrentIndex(p->cboxFinal->findText(QStringLiteral("1")));
            p->btnApurarAnteriores->Click();
            p->btnOK->click();
        });
        w->names().press(QStringLiteral("spb_anteriores"));
        QList<int> expected, grey;
        // Both lists are filled in one ascending pass, so their equality means a number is grey
        // exactly when the picker has it marked.
        for (int n = 1; n <= 50; ++n) {
            if (p->IsNumberMarked(n))
                expected << n;
            if (w->padButtons()->numberColor(n) == Groups::CombinerPad::toQColor(0x808080))
                grey << n;
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(grey, expected);
        QVERIFY(w->rdoMontagemManual->isChecked());
    }

    void statisticsAndMirror()
    {
        auto *w = open();
        // Manual mode with nothing placed: nothing shown.
        w->names().press(QStringLiteral("btnEstatistica"));
        QVERIFY(FEstatistica->isHidden());

        // One fixed cell and one group of one: the clicks put 9 in the fixed cell and 5 in the
        // group, and 7 is added to the pool by hand.
        sizes(w, 1, 1, 1, 2);
        click(w, {9, 5});
        w->pad().SetNumberState(7, Groups::CombinerPad::Pool);
        w->names().press(QStringLiteral("btn_espelho"));
        QCOMPARE(w->padButtons()->numberColor(5), Black);
        QCOMPARE(w->padButtons()->numberColor(7), Black);
        QCOMPARE(w->padButtons()->numberColor(9), Red);
        QCOMPARE(w->padButtons()->numberColor(50), Green);
        // The mirror frees 5 and 7, keeps the fixed 9 and marks the 47 numbers that were free: 1 +
        // 47 = 48. The group is gone, so G falls to 0 and D to the single fixed number.
        QCOMPARE(w->pad().MarkedNumberCount(), 48);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QVERIFY(w->sttContaPedras->text().isEmpty());
    }
};

QTEST_MAIN(DuplaSenaBoxesTest)
#include "tst_dsena_boxes.moc"
