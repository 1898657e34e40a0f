// The Quina combiner's extras: the matrix loaders and run as the presets use them, box 2's
// mirror, the arrow from box 2 to box 1, "Marcar linhas" with its keeping arrow, the first
// pool click and the tutorial video button.
#include "CompositeTestSupport.h"
#include "Services.h"
#include "TFTrevanorcomposto_quina.h"
#include "Tfrm_espelho_lotomania.h"

#include <QPointer>
#include <QTest>

using namespace CompositeSteps;

namespace {
const QString EmptyBox = QString::fromUtf8("Você tem que gerar algum ou alguns jogos para abrir a conferência");
} // namespace

class QuinaExtrasTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_quina *open() { return f->openFresh<TFTrevanorcomposto_quina>(); }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void matrixLoadersAndRun()
    {
        auto *w = open();
        // An empty list: the run only ticks box 2's keep box.
        w->names().press(QStringLiteral("btnmatriz"));
        QVERIFY(w->keepBox(2)->isChecked());
        QVERIFY(w->box(2).isEmpty() && w->box(3).isEmpty());
        QVERIFY(!w->SkipCountQuestion);
        // Box 4's loader: CheckBox2 ticked, box 3's keep box left as it was.
        w->names().press(QStringLiteral("SpeedButton16"));
        QCOMPARE(f->dialogs->texts(), QStringList{EmptyBox});
        QVERIFY(w->CheckBox2->isChecked());
        w->CheckBox2->setChecked(false);
        fill(w->box(4), {"01 02 03 04 05 06"});
        w->names().press(QStringLiteral("SpeedButton16"));
        QVERIFY(w->CheckBox2->isChecked());
        QVERIFY(!w->keepBox(3)->isChecked());
        QCOMPARE(lines(*w->Listbox_matrizes->betList()), QStringList{"01 02 03 04 05 06"});
        // The box-1 loader unticks it; box 2's ticks box 3's keep box.
        fill(w->box(1), {"01"});
        w->names().press(QStringLiteral("SpeedButton7"));
        QVERIFY(!w->CheckBox2->isChecked());
        fill(w->box(2), {"01"});
        w->names().press(QStringLiteral("SpeedButton1"));
        QVERIFY(w->CheckBox2->isChecked() && w->keepBox(3)->isChecked());
    }

    void markAndKeepLines()
    {
        auto *w = open();
        auto *spin = w->names().control<Controls::SpinEdit>(QStringLiteral("SpinEdit16"));
        QCOMPARE(spin->value(), 0);
        QCOMPARE(spin->minValue(), INT_MIN);
        QCOMPARE(w->names().widget(QStringLiteral("SpeedButton132"))->toolTip(),
                 QStringLiteral("Filtrar seus jogos, para dimunir os valores de apostas"));
        fill(w->box(1), {"05", "01", "04", "02", "03"});
        w->box(1).setSelected(1, true);
        spin->setValue(-3);   // below 0: nothing more
        w->names().press(QStringLiteral("SpeedButton132"));
        QCOMPARE(w->box(1).selectedRows(), QList<int>{1});
        QCOMPARE(w->numeros->text(), QStringLiteral("1 linha(s) selecionada(s)"));
        spin->setValue(2);
        w->names().press(QStringLiteral("SpeedButton132"));
        QCOMPARE(w->box(1).selectedRows().size(), 3);   // the earlier mark kept, two more
        const QList<int> rows = w->box(1).selectedRows();
        QStringList expected;
        for (int r : rows)
            expected << w->box(1).text(r);
        w->names().press(QStringLiteral("SpeedButton134"));
        QCOMPARE(lines(w->box(1)), expected);   // in their order
        QVERIFY(w->box(1).selectedRows().isEmpty());
        QCOMPARE(w->boxLabel(1)->text(), QString::fromUtf8("3 jogos com 1 números "));
        spin->setValue(99);   // above the lines: all of them
        w->names().press(QStringLiteral("SpeedButton132"));
        QCOMPARE(w->numeros->text(), QStringLiteral("3 linha(s) selecionada(s)"));
    }

    void arrowFromBoxTwo()
    {
        auto *w = open();
        QCOMPARE(w->SpeedButton66->toolTip(),
                 QStringLiteral("Clique aqui para mandar os números escolhidos para o outro componente"));
        QVERIFY(!w->SpeedButton66->isHidden());
        fill(w->box(1), {"09", "03"});
        fill(w->box(2), {"03", "07", "08"});
        // Nothing chosen: no line moves, but box 1's "03" still takes box 2's.
        w->names().press(QStringLiteral("SpeedButton66"));
        QCOMPARE(lines(w->box(2)), (QStringList{"07", "08"}));
        QCOMPARE(lines(w->box(1)), (QStringList{"03", "09"}));
        w->box(2).setItemIndex(0);
        w->names().press(QStringLiteral("SpeedButton66"));
        QCOMPARE(lines(w->box(2)), QStringList{"08"});
        QCOMPARE(lines(w->box(1)), (QStringList{"03", "07", "09"}));
        fill(w->box(1), {"01"});   // sorted once, not kept sorted
        QCOMPARE(w->box(1).text(3), QStringLiteral("01"));
    }

    void mirrorOfBoxTwo()
    {
        auto *w = open();
        w->names().press(QStringLiteral("SpeedButton15"));
        QCOMPARE(f->dialogs->texts(), QStringList{EmptyBox});
        fill(w->box(2), {"01 02 03 04 05"});
        w->names().press(QStringLiteral("SpeedButton15"));
        QPointer<Tfrm_espelho_lotomania> m = ToolWindowReference<Tfrm_espelho_lotomania>();
        QVERIFY(m);
        QCOMPARE(m->gameIndex(), 3);
        QCOMPARE(m->button(QStringLiteral("spb_quina"))->pos(), QPoint(315, 436));
        QCOMPARE(lines(m->received()), QStringList{"01 02 03 04 05"});
    }

    void firstPoolClickAndVideo()
    {
        auto *w = open();
        sizes(w, 0, 1, 2, 1);
        click(w, {1, 2});
        QCOMPARE(w->pad().MarkedNumberCount(), 2);
        w->rdoSortearDezenas->setChecked(true);
        QCOMPARE(w->pad().MarkedNumberCount(), 2);   // the pad kept
        QVERIFY(w->btnSortearGrupos->isEnabled());

        QVERIFY(w->spb_video->isHidden());
        QCOMPARE(w->spb_video->toolTip(), QString::fromUtf8("Veja o Vídeo sobre esta combinação"));
        QCOMPARE(w->spb_video->geometry(), QRect(508, 32, 40, 40));
        auto browser = std::make_unique<Services::RecordingBrowser>();
        Services::RecordingBrowser *b = browser.get();
        Services::install(std::move(browser));
        w->names().press(QStringLiteral("spb_video"));   // no address set: a message, nothing opened
        QCOMPARE(f->dialogs->shown().size(), 1);
        QVERIFY(b->urls.isEmpty());
        Services::install(std::unique_ptr<Services::Browser>());
        w->spb_video->show();
        w->spinDezenasPorJogo->setValue(7);
        w->names().press(QStringLiteral("RadioButton7Click"));
        QVERIFY(w->spb_video->isHidden());
    }
};

QTEST_MAIN(QuinaExtrasTest)
#include "tst_quina_extras.moc"
