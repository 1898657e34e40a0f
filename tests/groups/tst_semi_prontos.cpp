// "Semi Prontos" of the Lotofácil composite combiner: what each preset sends per pass, the
// complements the mirror tool sends, the repeat spin, the radios and the anchor, the video
// button, and the window's handlers among them ("Trabalhar Matrizes", the mirror hand-offs
// of boxes 2 and 9, box 3 -> box 2, the result line).
#include "CompositeTestSupport.h"
#include "LotofacilReadyPages.h"
#include "Random.h"
#include "Services.h"
#include "TFGerarNumJogos.h"
#include "Tfrm_espelho_lotomania.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSet>
#include <QTest>

using namespace CompositeSteps;

namespace {

using Game = QSet<int>;

Game numbersOf(const QString &line)
{
    Game out;
    for (const QString &p : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        out.insert(p.toInt());
    return out;
}

Game complementOf(const Game &g)
{
    Game out;
    for (int n = 1; n <= 25; ++n)
        if (!g.contains(n))
            out.insert(n);
    return out;
}

QList<Game> sentGames(const Handoff::RecordingSender &sender)
{
    QList<Game> out;
    for (const auto &s : sender.sent)
        for (const QString &line : QString::fromLatin1(s.text).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            out << numbersOf(line);
    return out;
}

QList<int> listOf(std::initializer_list<std::pair<int, int>> ranges)
{
    QList<int> out;
    for (const auto &r : ranges)
        out << range(r.first, r.second);
    return out;
}

// The lines a box held the last time it was emptied or replaced with lines in it.
class LastLines : public QObject {
public:
    LastLines(BetListModel &box) : m_box(box)
    {
        connect(&box, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            if (!m_box.isEmpty())
                last = lines(m_box);
        });
    }
    QStringList last;

private:
    BetListModel &m_box;
};

bool shown(CompositeCombiner *w, const QString &name)
{
    return !w->names().widget(name)->isHidden();
}

bool checked(CompositeCombiner *w, const QString &name)
{
    return w->names().control<QAbstractButton>(name)->isChecked();
}

const QStringList runButtons{"spb_elimina4",   "spb_elimina5",   "spb_elimina6",   "spb_elimina7",
                             "spb_elimina7_2", "spb_elimina8",   "spb_elimina8_2", "spb_elimina9",
                             "spb_elimina9_2", "spb_elimina8_3", "spb_elimina9_3"};
const QStringList radios{"rb_eliminar4",  "rb_eliminar5", "rb_eliminar6",  "rb_eliminar7",
                         "rb_eliminar7b", "rb_eliminar8", "rb_eliminar8b", "rb_eliminar9",
                         "rb_eliminar9b", "rb_eliminar8c", "rb_eliminar9c"};

} // namespace

class SemiProntosTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // The window after a run: back to its starting look, the count dialog asking again.
    void checkRestored(CompositeCombiner *w)
    {
        QVERIFY(!w->isRunningPreset());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(!w->isBusyPictureRunning());
        for (int b = 1; b <= w->boxCount(); ++b)
            QVERIFY2(w->box(b).isEmpty(), qPrintable(QString::number(b)));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(checked(w, QStringLiteral("RadioButton2")));
        for (const QString &b : runButtons)
            QVERIFY(!shown(w, b));
        for (const char *c : {"spinFixas", "spinNrPedras", "spinNrGrupos", "spinDezenasPorJogo"})
            QVERIFY2(shown(w, QLatin1String(c)), c);
        QVERIFY(w->matrices().isEmpty());
        QVERIFY(!f->counts->RadioButton1->isChecked());
        QVERIFY(!f->counts->lbQteJogosAGerar->isHidden());
        QVERIFY(!f->counts->chkGerarQteJogos->isHidden());
        QVERIFY(!f->counts->spinGerarQteJogos->isHidden());
        QVERIFY(f->counts->Label1->isHidden());
        QVERIFY(!ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania")));
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void init() { Random::setSeed(45); }
    void cleanup() { f->closeAllAndSends(); }

    // One row per preset and per repeat count: games per pass and their size, the complement
    // of a built game for the mirror rows, the numbers no built game takes.
    void runs_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("builtBox");   // 0: the box itself is sent
        QTest::addColumn<QList<int>>("always");
        const struct {
            const char *radio, *button;
            int games, size, builtBox;
            QList<int> always;
        } rows[] = {
            {"rb_eliminar4", "spb_elimina4", 6, 21, 0, {}},
            {"rb_eliminar5", "spb_elimina5", 5, 20, 0, {}},
            {"rb_eliminar6", "spb_elimina6", 4, 19, 1, {}},
            {"rb_eliminar7", "spb_elimina7", 10, 18, 1, {}},
            {"rb_eliminar7b", "spb_elimina7_2", 20, 18, 1, {}},
            {"rb_eliminar8", "spb_elimina8", 42, 17, 9, {}},
            {"rb_eliminar8b", "spb_elimina8_2", 36, 17, 9, {}},
            {"rb_eliminar9", "spb_elimina9", 168, 16, 9, {7, 8, 9}},
            {"rb_eliminar9b", "spb_elimina9_2", 40, 16, 1, {}},
            {"rb_eliminar8c", "spb_elimina8_3", 120, 17, 9, listOf({{7, 10}, {21, 25}})},
            {"rb_eliminar9c", "spb_elimina9_3", 180, 16, 9, listOf({{7, 10}, {21, 23}})},
        };
        for (const auto &r : rows)
            for (int passes : {1, 2})
                QTest::addRow("%s x%d", r.radio, passes) << QString::fromLatin1(r.radio) << QString::fromLatin1(r.button)
                                                         << passes << r.games << r.size << r.builtBox << r.always;
    }
    void runs()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, passes);
        QFETCH(int, games);
        QFETCH(int, size);
        QFETCH(int, builtBox);
        QFETCH(QList<int>, always);
        auto *w = open();
        LastLines built(w->box(builtBox == 0 ? 2 : builtBox));
        w->names().press(radio);
        w->names().setValue(QStringLiteral("SpinEdit1"), passes);
        w->names().press(button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(QLatin1Char('|'))));
        const QList<Game> sent = sentGames(*f->sender);
        QCOMPARE(sent.size(), passes * games);
        for (const Game &g : sent) {
            QCOMPARE(g.size(), size);
            for (int n : always)
                QVERIFY2(g.contains(n), qPrintable(QString::number(n)));
        }
        // Every game sent is the complement of a built one (or the built game itself).
        QList<Game> expected;
        for (const QString &l : built.last)
            expected << (builtBox == 0 ? numbersOf(l) : complementOf(numbersOf(l)));
        QCOMPARE(expected.size(), sent.size());
        for (const Game &g : sent)
            QVERIFY(expected.contains(g));
        checkRestored(w);
    }

    // "Eliminar 8 pedras": ten games of 3 from each of 11-15, 16-20 and 21-25 in turn; "Unir 2"
    // gives them to the 42 lines of box 1 and starts again from the first after the thirtieth.
    void eliminar8TakesEveryBlockInTurn()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rb_eliminar8"));
        w->names().setValue(QStringLiteral("SpinEdit1"), 1);
        w->names().press(QStringLiteral("spb_elimina8"));
        const QList<Game> sent = sentGames(*f->sender);
        QList<int> perBlock;   // the games sent without three of the block's numbers
        for (int first : {11, 16, 21})
            perBlock << int(std::count_if(sent.begin(), sent.end(), [first](const Game &g) {
                return Game(g).intersect(Game{first, first + 1, first + 2, first + 3, first + 4}).size() == 2;
            }));
        QCOMPARE(perBlock, (QList<int>{20, 12, 10}));
    }

    // Repeat 0: no pass; the send or the mirror opener finds its box empty. "9 pedras"
    // builds box 1 in its prologue but finds box 9 empty; "9 pedras-3" forms box 9 from box
    // 1 alone and sends the complements of its six games of 5.
    void repeatZero_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("games");
        const QString empty = QStringLiteral("Carregue um arquivo para poder enviar");
        const QString mirror = QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência");
        for (int i = 0; i < radios.size(); ++i) {
            const QString message = i < 2 ? empty : i == 10 ? QString() : mirror;
            QTest::addRow("%s", qPrintable(radios[i])) << radios[i] << runButtons[i] << 0 << message << (i == 10 ? 6 : 0);
        }
        QTest::newRow("negative repeat") << "rb_eliminar6" << "spb_elimina6" << -3 << mirror << 0;
    }
    void repeatZero()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, repeat);
        QFETCH(QString, message);
        QFETCH(int, games);
        auto *w = open();
        w->names().press(radio);
        w->names().setValue(QStringLiteral("SpinEdit1"), repeat);
        w->names().press(button);
        QCOMPARE(f->dialogs->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        const QList<Game> sent = sentGames(*f->sender);
        QCOMPARE(sent.size(), games);
        for (const Game &g : sent) {
            QCOMPARE(g.size(), 20);
            QVERIFY(complementOf(g).subtract(Game{1, 2, 3, 4, 5, 6}).isEmpty());
        }
        checkRestored(w);
    }

    // Each radio shows its own run button alone at 577/32, the video button and the repeat
    // controls; the anchor hides them again.
    void radiosAndAnchor()
    {
        auto *w = open();
        QVERIFY(checked(w, QStringLiteral("RadioButton2")));
        QCOMPARE(w->PageControl2->currentWidget(), w->names().widget(QStringLiteral("tabsemiprontos")));
        for (const char *c : {"SpinEdit1", "Label30", "spb_video"})
            QVERIFY(!shown(w, QLatin1String(c)));
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit1"))->value(), 1);
        QCOMPARE(w->names().widget(QStringLiteral("spb_video"))->toolTip(),
                 QString::fromUtf8("Veja o Vídeo sobre esta combinação"));
        for (int i = 0; i < radios.size(); ++i) {
            w->names().press(radios[i]);
            QStringList visible;
            for (const QString &b : runButtons)
                if (shown(w, b))
                    visible << b;
            QCOMPARE(visible, QStringList{runButtons[i]});
            QCOMPARE(w->names().widget(runButtons[i])->geometry(), QRect(577, 32, 93, 40));
            QCOMPARE(w->names().widget(QStringLiteral("spb_video"))->geometry(), QRect(678, 32, 40, 40));
            QVERIFY(shown(w, QStringLiteral("SpinEdit1")) && shown(w, QStringLiteral("Label30")));
            // Only "Eliminar 4 pedras" hides the configuration; the pad is never touched.
            QCOMPARE(w->spinFixas->isHidden(), i == 0);
            QCOMPARE(w->names().widget(QStringLiteral("Label5"))->isHidden(), i == 0);
            QCOMPARE(w->names().widget(QStringLiteral("sbxGrupos"))->isHidden(), i == 0);
            QCOMPARE(w->pad().MarkedNumberCount(), 0);
            w->names().press(QStringLiteral("RadioButton2"));
            QVERIFY(!w->spinFixas->isHidden() && !w->names().widget(QStringLiteral("Label5"))->isHidden());
        }
        w->names().press(QStringLiteral("rb_eliminar8b"));
        w->names().press(QStringLiteral("rb_eliminar8c"));
        for (const QString &b : runButtons)
            QCOMPARE(shown(w, b), b == QLatin1String("spb_elimina8_3"));
        QCOMPARE(w->names().control<QAbstractButton>(QStringLiteral("spb_elimina8_3"))->text(), QStringLiteral("120 Jogos"));

        // The anchor: pad, grids and boxes emptied, the count dialog's controls shown.
        fill(w->box(3), {"01 02 03"});
        fill(w->matrices(), {"01 02 03"});
        w->keepBox(9)->setChecked(true);
        click(w, {4, 5});
        f->counts->chkGerarQteJogos->hide();
        w->names().press(QStringLiteral("RadioButton2"));
        for (const QString &b : runButtons)
            QVERIFY(!shown(w, b));
        QVERIFY(!shown(w, QStringLiteral("spb_video")));
        QVERIFY(shown(w, QStringLiteral("SpinEdit1")));   // the repeat controls stay as they are
        QVERIFY(w->box(3).isEmpty() && w->matrices().isEmpty());
        QVERIFY(!w->keepBox(9)->isChecked());
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QVERIFY(!f->counts->chkGerarQteJogos->isHidden());
    }

    // A run button whose radio is not selected empties the pad and does nothing else.
    void guard()
    {
        auto *w = open();
        fill(w->box(2), {"01 02 03"});
        click(w, {1, 2, 3});
        w->names().press(QStringLiteral("spb_elimina5"));
        QCOMPARE(w->pad().MarkedNumberCount(), 0);
        QCOMPARE(lines(w->box(2)), QStringList{"01 02 03"});
        QVERIFY(f->sender->sent.isEmpty() && f->dialogs->shown().isEmpty());
        QVERIFY(!w->PageControl1->isHidden());
    }

    // The mirror tool already open (with lines of its own) takes this run's lines.
    void mirrorToolAlreadyOpen()
    {
        auto *w = open();
        fill(w->box(2), {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"});
        w->names().press(QStringLiteral("SpeedButton41"));   // box 2's hand-off
        auto *mirror = qobject_cast<Tfrm_espelho_lotomania *>(ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania")));
        QVERIFY(mirror);
        QCOMPARE(lines(*mirror->LstNumeros->betList()), lines(w->box(2)));
        w->ClearBox(2);
        w->names().press(QStringLiteral("rb_eliminar6"));
        w->names().press(QStringLiteral("spb_elimina6"));
        QCOMPARE(sentGames(*f->sender).size(), 4);
        checkRestored(w);
    }

    // "9 pedras-2" writes D = 0 and raises the window through the side panel; the spin
    // holds what it can and the run still ends with the dialog asking again.
    void eliminar9bClose()
    {
        auto *w = open();
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        sub->move(40, 30);
        w->names().press(QStringLiteral("rb_eliminar9b"));
        w->names().press(QStringLiteral("spb_elimina9_2"));
        QCOMPARE(sentGames(*f->sender).size(), 40);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        QCOMPARE(sub->pos(), QPoint(0, 0));   // raised through the side panel's button
        checkRestored(w);
    }

    // The repeat count is read once, when the passes start.
    void repeatReadOnce()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rb_eliminar5"));
        w->names().setValue(QStringLiteral("SpinEdit1"), 2);
        duringBuild(w, [w] { w->names().setValue(QStringLiteral("SpinEdit1"), 5); });
        w->names().press(QStringLiteral("spb_elimina5"));
        QCOMPARE(sentGames(*f->sender).size(), 10);
        QCOMPARE(w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit1"))->value(), 5);
    }

    // The video of the first selected radio (7 and 7-2 share one); none selected: nothing.
    void videoButton()
    {
        auto *w = open();
        auto browser = std::make_unique<Services::RecordingBrowser>();
        Services::RecordingBrowser *b = browser.get();
        Services::install(std::move(browser));
        w->names().press(QStringLiteral("spb_video"));
        QVERIFY(b->urls.isEmpty() && f->dialogs->shown().isEmpty());
        for (const char *radio : {"rb_eliminar7", "rb_eliminar7b"}) {
            f->dialogs->clear();
            w->names().press(QLatin1String(radio));
            w->names().press(QStringLiteral("spb_video"));
            // No address set: the message names the key the player has to fill in.
            QCOMPARE(f->dialogs->texts().size(), 1);
            QVERIFY(f->dialogs->texts().first().contains(QStringLiteral("VideoLotofacilEliminar7)")));
        }
        QCOMPARE(Groups::LotofacilReadyPages::videoKey(QStringLiteral("rb_eliminar9c")),
                 QStringLiteral("VideoLotofacilEliminar9c"));
        QVERIFY(b->urls.isEmpty());
        Services::install(std::unique_ptr<Services::Browser>());
    }

    // "Trabalhar Matrizes": every line picked, drawn and built into box 2 unasked; the
    // question stays skipped until a line is picked again.
    void matrixPass()
    {
        auto *w = open();
        const QString a = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16";
        const QString b = "10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25";
        fill(w->matrices(), {a, b});
        sizes(w, 0, 1, 16, 15);
        w->names().press(QStringLiteral("SpeedButton85"));
        QVERIFY(w->keepBox(2)->isChecked());
        QCOMPARE(w->box(2).count(), 32);
        QVERIFY(f->dialogs->shown().isEmpty());
        QVERIFY(w->SkipCountQuestion);
        Game fromB;
        for (int i = 16; i < 32; ++i)
            fromB.unite(numbersOf(w->box(2).text(i)));
        QCOMPARE(fromB, numbersOf(b));

        // A later "Montar Jogos 2" and "Montar Jogos 3" ask nothing (a question would
        // have answered one game).
        f->answerCount(1);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QCOMPARE(w->box(2).count(), 48);
        f->answerCount(1);
        w->names().press(QStringLiteral("btnMontarJogos3"));
        QCOMPARE(w->box(3).count(), 16);
        GroupsFixture::settle();
        // A pick asks again.
        w->matrices().setItemIndex(0);
        w->Listbox_matrizesClick();
        QVERIFY(!w->SkipCountQuestion);
        w->btnSortearGruposClick();
        f->answerCount(2);
        w->names().press(QStringLiteral("btnMontarJogos3"));
        QCOMPARE(w->box(3).count(), 2);
    }

    // Into box 3 (CheckBox2), whose keep box the pass leaves alone: the last line's games.
    void matrixPassIntoBoxThree()
    {
        auto *w = open();
        const QString b = "10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25";
        fill(w->matrices(), {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16", b});
        w->names().setChecked(QStringLiteral("CheckBox2"), true);
        sizes(w, 0, 1, 16, 15);
        w->names().press(QStringLiteral("SpeedButton85"));
        QVERIFY(w->box(2).isEmpty());
        QCOMPARE(w->box(3).count(), 16);
        for (const QString &l : lines(w->box(3)))
            QVERIFY(numbersOf(b).contains(numbersOf(l)));
        // With concatenar5 ticked both lines' games stay.
        w->ClearBox(3);
        w->keepBox(3)->setChecked(true);
        w->names().press(QStringLiteral("SpeedButton85"));
        QCOMPARE(w->box(3).count(), 32);
    }

    // "Parar" during a line's build ends the whole pass: that build's games are dropped and
    // no later line is built.
    void matrixPassStopped()
    {
        auto *w = open();
        fill(w->matrices(), {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20",
                             "06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25"});
        sizes(w, 0, 1, 20, 15);
        duringBuild(w, [w] { w->btnCancelarMontagemClick(); });
        w->names().press(QStringLiteral("SpeedButton85"));
        QVERIFY(w->box(2).isEmpty());
        QVERIFY(!w->isBuilding());
    }

    // Box 3's selected lines to the end of box 2, box 2 sorted once; the mirror hand-offs
    // of boxes 2 and 9 with their empty-box message.
    void boxHandlers()
    {
        auto *w = open();
        fill(w->box(2), {"09 10", "01 02"});
        fill(w->box(3), {"05 06", "03 04", "07 08"});
        w->box(3).setSelected(0, true);
        w->box(3).setSelected(1, true);
        w->names().press(QStringLiteral("SpeedButton40"));
        QCOMPARE(lines(w->box(2)), (QStringList{"01 02", "03 04", "05 06", "09 10"}));
        QVERIFY(!w->box(2).isSorted());
        QCOMPARE(lines(w->box(3)), QStringList{"07 08"});

        const QString empty = QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência");
        w->names().press(QStringLiteral("SpeedButton35"));
        QCOMPARE(f->dialogs->texts(), QStringList{empty});
        QVERIFY(!ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania")));
        fill(w->box(9), {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17"});
        w->names().press(QStringLiteral("SpeedButton35"));
        auto *mirror = qobject_cast<Tfrm_espelho_lotomania *>(ToolWindows::reference(QStringLiteral("Tfrm_espelho_lotomania")));
        QVERIFY(mirror);
        QCOMPARE(lines(*mirror->LstNumeros->betList()), lines(w->box(9)));
        QCOMPARE(w->names().widget(QStringLiteral("SpeedButton41"))->toolTip(), QStringLiteral("espelhar"));
        QCOMPARE(w->names().widget(QStringLiteral("SpeedButton35"))->toolTip(), QStringLiteral("Espelhar Jogos"));
    }

    // Entering the result line sorts its pieces as text, each followed by one blank.
    void resultLineSorted()
    {
        auto *w = open();
        QLineEdit *edit = w->edt_resultado;
        edit->setText(QStringLiteral("15  3 07 22\t01"));
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(edit, &in);
        QCOMPARE(edit->text(), QStringLiteral("01 07 15 22 3 "));
        edit->setText(QString());
        QCoreApplication::sendEvent(edit, &in);
        QCOMPARE(edit->text(), QString());
    }
};

QTEST_MAIN(SemiProntosTest)
#include "tst_semi_prontos.moc"
