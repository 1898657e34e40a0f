// The five simple combiners, one table: their values, controls and the ways they differ.
#include "GroupsFixture.h"
#include "SimpleTestSupport.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace SimpleSteps;

// Runs the same steps over the five combiner windows, which are opened by class name and handled
// through their common base. The table in members_data holds what differs from one to the next,
// and members reads each row against the window, its side button, the sender, the mirror and the
// contest box. The remaining tests cover behaviour that belongs to a single member. The draws are
// stored once for the whole run, and after each test the windows are closed.
class SimpleMembersTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Gives null when the class name opens nothing or opens a window that is not a simple
    // combiner; members checks this before it goes on.
    SimpleGroupCombiner *open(const QString &cls)
    {
        auto *w = qobject_cast<SimpleGroupCombiner *>(OpenToolWindow(cls));
        GroupsFixture::settle();
        return w;
    }
    void chooseContest(SimpleGroupCombiner *w, const QString &contest)
    {
        w->ComboBox4->setCurrentIndex(w->ComboBox4->findText(contest));
        // Setting the index from code does not emit activated, which Qt keeps for the user's
        // choice, so it is emitted by hand after the index has changed.
        emit w->ComboBox4->activated(w->ComboBox4->currentIndex());
    }

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // Contest 3 missing in every table.
        for (int c : {1, 2, 4}) {
            // The contest number is itself the first number drawn, so the line in the list tells
            // which contest was read. Contest 4 gives "04 02 03 ...", which also shows that the
            // order of the draw is kept.
            f->draw(GameCode::Lotofacil, c, {c, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
            f->draw(GameCode::MegaSena, c, {c, 10, 20, 30, 40, 60});
            f->draw(GameCode::Quina, c, {c, 11, 22, 33, 80});
            // The second draw uses 40 to 45, so its numbers would stand out if they got into the
            // contest line.
            f->draw(GameCode::DuplaSena, c, {c, 12, 13, 14, 15, 50}, {40, 41, 42, 43, 44, 45});
        }
    }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAllAndSends(); }

    void members_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("maxD");
        QTest::addColumn<int>("openingD");
        QTest::addColumn<QString>("sideButton");
        QTest::addColumn<QString>("send");
        QTest::addColumn<int>("code");
        // An empty text in this column or the next means that members skips the exact comparison
        // for that row.
        QTest::addColumn<QString>("mirrorOf");     // the mirror of "01 02"
        QTest::addColumn<QString>("contestLine");  // the line of contest 4
        QTest::newRow("Lotofacil") << "TFTrevanor" << "Lotofacil" << 25 << 24 << 15 << "fsb_gpsimples"
                                   << "btnconferencia" << 2 << "03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "
                                   << "04 02 03 04 05 06 07 08 09 10 11 12 13 14 15 ";
        QTest::newRow("Lotomania") << "TFTrevanor_lotomania" << "Lotomania" << 100 << 70 << 2 << "fsb_gpsimples_lotomania"
                                   << "SpeedButton2" << 3 << "" << "";
        QTest::newRow("MegaSena") << "TFTrevanor_msena" << "MegaSena" << 60 << 40 << 2 << "fsb_gpsimples_sena"
                                  << "SpeedButton2" << 4 << "" << "04 10 20 30 40 60 ";
        QTest::newRow("Quina") << "TFTrevanor_quina" << "Quina" << 80 << 40 << 2 << "fsb_gpsimples_quina"
                               << "SpeedButton3" << 5 << "" << "04 11 22 33 80 ";
        // Just the six numbers of the first draw are expected; the second draw stays out of the
        // line.
        QTest::newRow("DuplaSena") << "TFTrevanor_dsena" << "DuplaSena" << 50 << 40 << 2 << "fsb_gpsimples_duplasena"
                                   << "SpeedButton2" << 1 << "" << "04 12 13 14 15 50 ";
    }
    void members()
    {
        QFETCH(QString, cls);
        QFETCH(QString, item);
        QFETCH(int, n);
        QFETCH(int, maxD);
        QFETCH(int, openingD);
        QFETCH(QString, sideButton);
        QFETCH(QString, send);
        QFETCH(int, code);
        QFETCH(QString, mirrorOf);
        QFETCH(QString, contestLine);
        SimpleGroupCombiner *w = open(cls);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - ") + item);
        QCOMPARE(w->pad().NumberCount(), n);
        QCOMPARE(w->spinDezenasPorJogo->maxValue(), maxD);
        QCOMPARE(w->spinDezenasPorJogo->value(), openingD);
        // The pad has a hundred buttons in each member; those above the member's highest number
        // are hidden.
        for (int k = 1; k <= 100; ++k)
            QCOMPARE(w->padButtons()->isNumberShown(k), k <= n);
        auto *side = f->main->findChild<QWidget *>(sideButton);
        QVERIFY(side && !side->isHidden());
        // These pointers are null in the members that lack the control, so the comparison is
        // between having it and being meant to have it.
        QCOMPARE(bool(w->ajuda), cls == "TFTrevanor");
        QCOMPARE(bool(w->spb_espelho), cls == "TFTrevanor");
        QCOMPARE(bool(w->spb_anteriores), cls == "TFTrevanor" || cls == "TFTrevanor_quina");
        QCOMPARE(bool(w->sttDataConcurso), cls == "TFTrevanor_lotomania");
        QCOMPARE(w->sendButton->objectName(), send);
        QCOMPARE(w->PageControl1->count(), 4);

        // Send with the member's game code.
        w->ListBoxJogos->betList()->add(QStringLiteral("01 02"));
        w->sendButton->Click();
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(int(f->sender->sent.first().gameCode), code);
        // The list is sent as text with a CR LF after each bet, the last included.
        QCOMPARE(f->sender->sent.first().text, QByteArray("01 02\r\n"));

        // Mirror ranges: 01..N, Lotomania 00..99 with 00 first.
        w->mirrorButton->Click();
        const QString mirror = w->Listespelho->betList()->text(0);
        if (!mirrorOf.isEmpty())
            QCOMPARE(mirror, mirrorOf);
        // The bet "01 02" takes out 01 and 02, so Lotomania's mirror goes from 00 straight to 03.
        if (cls == "TFTrevanor_lotomania")
            QVERIFY(mirror.startsWith(QStringLiteral("00 03 04")) && mirror.endsWith(QStringLiteral("99 ")));
        else
            QVERIFY(mirror.endsWith(QStringLiteral("%1 ").arg(n)));
        // Dupla Sena builds the mirror but leaves its count label empty; the other four fill it.
        QCOMPARE(w->lbnumjogos2->text().isEmpty(), cls == "TFTrevanor_dsena");

        // The contest line, by contest number (3 is missing: 4 is the third item).
        if (!contestLine.isEmpty()) {
            QCOMPARE(w->ComboBox4->itemText(2), QStringLiteral("4"));
            chooseContest(w, QStringLiteral("4"));
            // The bet "01 02" added above is gone: a contest line replaces the list, even in
            // Lotofácil, whose builds append.
            QCOMPARE(lines(w->ListBoxJogos), QStringList{contestLine});
            QCOMPARE(w->lbNumJogos->text().isEmpty(), false);
        }
    }

    void lotomaniaDifferences()
    {
        SimpleGroupCombiner *w = open("TFTrevanor_lotomania");
        QCOMPARE(w->CheckBox1->text(), QStringLiteral("Igual A  50 Clique Aqui"));
        w->CheckBox1->setChecked(true);
        QCOMPARE(w->spinDezenasPorJogo->value(), 50);
        // Taking the mark away goes back to the opening value 2.
        w->CheckBox1->setChecked(false);
        QCOMPARE(w->spinDezenasPorJogo->value(), 2);
        QVERIFY(w->PageControl1->isTabVisible(3));   // "Espelho" reachable

        // "45 99 00" is built with 00 last.
        sizes(w, 0, 3, 1, 3);
        // Button 100 is the one that shows 00. It is clicked first and still has to come out last.
        click(w, {100, 45, 99});
        f->answerCount();
        w->btnMontarJogos->Click();
        QCOMPARE(lines(w->ListBoxJogos), QStringList{"45 99 00"});

        // The contest box's change writes nothing.
        w->ListBoxJogos->betList()->clear();
        // With no contest selected the handler is called directly, so an empty list proves that it
        // adds no line.
        w->ComboBox4->setCurrentIndex(-1);
        w->ComboBox4Change();
        QCOMPARE(w->ListBoxJogos->betList()->count(), 0);
    }

    void quinaUsesItsTwinStatistics()
    {
        SimpleGroupCombiner *w = open("TFTrevanor_quina");
        sizes(w, 1, 2, 1, 3);
        click(w, {5, 6, 7});
        w->btnEstatistica->Click();
        QVERIFY(f->statisticsQuina->isVisible());
        QVERIFY(!f->statistics->isVisible());
        QCOMPARE(f->statisticsQuina->windowTitle(), QString::fromUtf8("Estatísticas - Quina"));
        // One entry for the fixed row and one for the single group, the fixed row first.
        QCOMPARE(int(f->statisticsQuina->groups().size()), 2);
        QCOMPARE(f->statisticsQuina->groups()[0].GroupText, QStringLiteral("05"));
        QCOMPARE(f->statisticsQuina->groups()[1].GroupText, QStringLiteral("06 07"));
        f->statisticsQuina->hide();

        // Lotofácil, pool mode with empty cells: the pool handed over.
        SimpleGroupCombiner *lf = open("TFTrevanor");
        lf->rdoSortearDezenas->setChecked(true);
        click(lf, {3, 1, 2});
        lf->btnEstatistica->Click();
        QVERIFY(f->statistics->isVisible());
        QCOMPARE(f->statistics->SourceMode(), 2);
        // No groups are passed in this case, since the three clicks went to the pool and filled no
        // cell.
        QVERIFY(f->statistics->groups().empty());
        f->statistics->hide();
    }

    void duplaSenaKeepsItsListOnFocus()
    {
        SimpleGroupCombiner *w = open("TFTrevanor_dsena");
        w->ListBoxJogos->betList()->add(QStringLiteral("01 02 03 04 05 06"));
        w->PageControl1->setCurrentWidget(w->TabJogos);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        // Sent straight to the list because setFocus delivers its event only when the window is
        // active, which a test run cannot count on.
        QCoreApplication::sendEvent(w->ListBoxJogos, &in);
        w->ListBoxJogos->setFocus();
        QCOMPARE(w->ListBoxJogos->betList()->count(), 1);
    }

    void handInByName()
    {
        QWidget *w = OpenToolWindow(QStringLiteral("TFTrevanor"));
        auto *combiner = qobject_cast<SimpleGroupCombiner *>(w);
        combiner->lbNumJogos->setText(QStringLiteral("old"));
        combiner->PageControl1->setCurrentWidget(combiner->TabConfigs);
        // Goes through the meta-object, as a caller would that knows just the class name and the
        // method's name. The inner parentheses keep the commas of the list from splitting the
        // macro's arguments.
        QVERIFY(QMetaObject::invokeMethod(w, "ReplaceGameList",
                                          Q_ARG(QStringList, (QStringList{"01 02 03 ", "04 05 06 "}))));
        QCOMPARE(lines(combiner->ListBoxJogos), (QStringList{"01 02 03 ", "04 05 06 "}));
        // The count follows the lines handed in: no count of lines no longer there.
        QCOMPARE(combiner->lbNumJogos->text(), QStringLiteral("2 jogos com 3 números por jogo"));
        // Handing in a list does not switch to the page that shows it.
        QCOMPARE(combiner->PageControl1->currentWidget(), combiner->TabConfigs);
        combiner->mirrorButton->Click();
        // The lines handed in serve as ordinary bets: the mirror makes one line for each.
        QCOMPARE(combiner->Listespelho->betList()->count(), 2);
    }
};

QTEST_MAIN(SimpleMembersTest)
#include "tst_simple_members.moc"
