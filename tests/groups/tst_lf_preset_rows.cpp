// The preset rows of the Lotofácil composite combiner: the table's own consistency, the
// row set-up on the window, the anchors of the pages.
#include "LotofacilPresetSupport.h"
#include "LotofacilPresetRows.h"
#include "CellGrid.h"
#include "LotofacilPresets.h"
#include "TFGerarNumJogos.h"

#include <QLabel>
#include <QSet>
#include <QTest>

using namespace CompositeSteps;
using namespace LotofacilPresetSteps;
using Groups::LfPresetRow;

namespace {
// Checks the table of preset rows and what ticking a row's radio does to the window. The first
// case compares the table with itself, with binomial counts and with the names the window knows.
// The others press radios and read back the pad, the spin boxes with their bounds, the hidden
// controls and the flat buttons, with the small helpers here doing the reading. Pressing a radio
// runs the row's set-up at once, so the checks can follow directly; no game button is pressed in
// these cases.
QList<int> pooled(CompositeCombiner *w)
{
    QList<int> out;
    for (int n = 1; n <= 25; ++n)
        if (w->pad().state(n) == nsPool)
            out << n;
    return out;
}

// The set-up marks a row by making its game button flat, which Qt calls auto-raise.
bool flat(CompositeCombiner *w, const char *name)
{
    return w->names().control<QToolButton>(QLatin1String(name))->autoRaise();
}


QString caption(CompositeCombiner *w, const char *name)
{
    return w->names().control<QLabel>(QLatin1String(name))->text();
}
} // namespace

// The cases need no seed, since a set-up marks fixed numbers and draws none. Each case opens its
// own window, and the closing after it keeps one row's marks away from the next case.
class LfPresetRowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    // X and Y from the captions, maxima and captions against the games' figures, groups.
    void lint()
    {
        const auto &rows = Groups::lotofacilPresetRows();
        // Adding or removing a row has to be matched here, and in the name lists below when its
        // figures do not follow the common rule.
        QCOMPARE(int(rows.size()), 52);
        QSet<QString> names;
        int count = 0;
        for (const LfPresetRow &r : rows)
            for (const char *n : {r.radio, r.gameButton, r.one, r.two, r.three})
                if (n) {
                    names.insert(QLatin1String(n));
                    ++count;
                }
        // A set drops duplicates, so a control name used twice, in one row or in two, makes the
        // set smaller than the count. Null names stand for buttons a row does not have and are
        // left out of both.
        QCOMPARE(names.size(), count);
        // The rows whose maximum is not the number of all games of x out of y; the binomial check
        // passes over them.
        const QSet<QString> notBinomial{"rbt_4_7", "rbt_6_16", "rbt_8", "rbt_8_15", "rbt_12_2", "rbt_11_4"};
        // For these rows the number on the button is the full table, C(y, x), and not the row's
        // minimum.
        const QSet<QString> captionIsBuilt{"rbt_2", "rbt_3", "rbt_4", "rbt_4_2"};
        // "11/25 Dez" makes one game a pass: its caption is no count of its table.
        for (const LfPresetRow &r : rows) {
            int x = 0, y = 0;
            // A short caption has no x and y to read, so the parser must refuse it, and the
            // remaining checks, which need both, are skipped.
            if (r.shortForm) {
                QVERIFY(!Groups::presetXY(QString::fromUtf8(r.caption), x, y));
                continue;
            }
            QVERIFY2(Groups::presetXY(QString::fromUtf8(r.caption), x, y), r.caption);
            QCOMPARE(r.g, r.p == 1 ? y : 5);
            // With one number per group there are y groups, otherwise 5. For "4 Dez-7" that is 1
            // number in each of 7 groups, so 7 cells in all.
            QCOMPARE(r.d, r.p * r.g);   // a game takes every cell of the groups
            // For example, "4 Dez-7" must allow C(7, 4) = 35 games and "5 Dez-15" C(15, 5) = 3003.
            if (!notBinomial.contains(QLatin1String(r.radio)))
                QCOMPARE(qint64(r.maximum), Groups::presetBinomial(y, x));
            // Takes the number in front of the caption. "4Jogo" has no space, so the word is
            // removed to leave 4; "510 jogos" is cut at the space. Anything else would turn into 0
            // and fail the comparison.
            const int shown = QString::fromUtf8(r.gameCaption).section(QLatin1Char(' '), 0, 0).remove(QStringLiteral("Jogo")).toInt();
            // Four ways to judge the caption's number. Two rows are held to a fixed minimum
            // instead: "11/25 Dez" to 60, and "7 Dez-17" to 570, which differs from the 510 on its
            // button.
            if (captionIsBuilt.contains(QLatin1String(r.radio)))
                QCOMPARE(qint64(shown), Groups::presetBinomial(y, x));
            else if (QLatin1String(r.radio) == QLatin1String("rbt_11_4"))
                QCOMPARE(r.minimum, 60);
            else if (QLatin1String(r.radio) == QLatin1String("rbt_7_17"))
                QCOMPARE(r.minimum, 570);
            else
                QCOMPARE(shown, r.minimum);
            // A pool smaller than y could not fill a single matrix line.
            QCOMPARE(int(Groups::presetPool(r).size()) >= y, true);
        }
        QCOMPARE(int(Groups::presetMarkGroup(Groups::LfMarkGroup::A).size()), 30);
        QCOMPARE(int(Groups::presetMarkGroup(Groups::LfMarkGroup::B).size()), 20);
        int x = 0, y = 0;
        // The two spellings of a caption: y follows the slash in both, but the word may stand
        // after it or before it.
        QVERIFY(Groups::presetXY(QStringLiteral("8/12 Dez"), x, y) && x == 8 && y == 12);
        QVERIFY(Groups::presetXY(QStringLiteral("1 Dez/2"), x, y) && x == 1 && y == 2);
        auto *w = open();
        // The stages of a run refer to controls by name, so a misspelt name would compile and fail
        // only when that stage is reached. This walks the stages before, inside and after the
        // repetitions of each row and looks every name up in a real window.
        for (const LfPresetRow &r : rows) {
            const Groups::PresetRow &run = w->presets->runRow(r);
            for (const auto *list : {&run.prologue, &run.body, &run.epilogue})
                for (const Groups::PresetStage &s : *list) {
                    if (s.name)
                        QVERIFY2(w->names().has(QLatin1String(s.name)), s.name);
                    // Only values of the Spin kind name a control, so the others have nothing to
                    // look up.
                    for (const Groups::PresetValue &v : s.values)
                        if (v.kind == Groups::PresetValue::Kind::Spin)
                            QVERIFY2(w->names().has(QLatin1String(v.spin)), v.spin);
                }
        }
        for (const LfPresetRow &r : rows)
            for (const char *n : {r.radio, r.gameButton, r.one, r.two, r.three})
                if (n)
                    QVERIFY2(w->names().has(QLatin1String(n)), n);
    }

    // Follows one row through its whole set-up: pad, group figures, hidden controls, bounds and
    // button mark. After that it checks that a hand build is not affected by it.
    void fourOfSeven()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_4_3"));
        QCOMPARE(pooled(w), range(1, 25));
        QVERIFY(w->rdoSortearDezenas->isChecked());
        QCOMPARE(w->spinFixas->value(), 0);
        // 1 number per group in 7 groups gives the 7 numbers of a matrix line.
        QCOMPARE(w->spinNrPedras->value(), 1);
        QCOMPARE(w->spinNrGrupos->value(), 7);
        QCOMPARE(w->spinDezenasPorJogo->value(), 7);
        QVERIFY(w->spinFixas->isHidden() && w->spinNrGrupos->isHidden() && w->gridGrupos->isHidden());
        QVERIFY(!w->names().widget(QStringLiteral("Label62"))->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("Label65"))->isHidden());
        QVERIFY(spin(w, "SpinEdit22")->isHidden());
        // The repetition box is hidden for this row but still holds 1, so the run makes a single
        // pass.
        QCOMPARE(spin(w, "SpinEdit22")->value(), 1);
        QCOMPARE(spin(w, "SpinEdit23")->value(), 8);
        QCOMPARE(spin(w, "SpinEdit23")->minValue(), 0);
        // The upper bound is the full table of the row, C(7, 4) = 35; the 8 above is only the
        // proposed number of games.
        QCOMPARE(spin(w, "SpinEdit23")->maxValue(), 35);
        QCOMPARE(caption(w, "Label81"), QStringLiteral("35"));
        QVERIFY(flat(w, "SpeedButton209"));
        QVERIFY(!flat(w, "SpeedButton200"));
        // The switch is only recorded: a hand build still asks.
        QVERIFY(!f->counts->RadioButton1->isChecked());
        w->RadioButton16->setChecked(true);
        sizes(w, 0, 1, 3, 2);
        click(w, {1, 2, 3});
        // The answer -1 declines the count question, so no line may appear. A silent build would
        // fill box 2 and fail the check.
        f->answerCount(-1);
        w->names().press(QStringLiteral("btnMontarJogos2"));
        QVERIFY(w->box(2).isEmpty());
        // A typed games box meets the bounds on leaving.
        w->names().press(QStringLiteral("rbt_4_3"));
        QCOMPARE(spin(w, "SpinEdit23")->boundedValue(-5), 0);
        QCOMPARE(spin(w, "SpinEdit23")->boundedValue(99), 35);
    }

    // The radios are pressed in the order listed, so a second one shows what a set-up does to the
    // traces of the first. The column check picks the additional checks made in edgeCases().
    void edgeCases_data()
    {
        QTest::addColumn<QStringList>("radios");
        QTest::addColumn<QList<int>>("pool");
        QTest::addColumn<QString>("check");
        QTest::newRow("1 Dez/2 then 5 Dez-15") << QStringList{"rbt_1", "rbt_5_15"} << range(1, 25) << "5-15";
        QTest::newRow("7 Dez-15") << QStringList{"rbt_7_15"} << range(11, 25) << "";
        QTest::newRow("8/15 Dez") << QStringList{"rbt_8_15"} << range(11, 25) << "8/15";
        QTest::newRow("9/15 Dez") << QStringList{"rbt_9_15"} << range(11, 25) << "9/15";
        QTest::newRow("10/15 Dez") << QStringList{"rbt_10_15"} << range(11, 25) << "";
        QList<int> even;
        for (int n = 2; n <= 24; n += 2)
            even << n;
        QTest::newRow("8/12 Dez") << QStringList{"rbt_8"} << even << "";
        QList<int> odd;
        for (int n = 1; n <= 25; n += 2)
            odd << n;
        QList<int> seventeen = odd + QList<int>{6, 8, 10, 14};
        // The 13 odd numbers plus 4 even ones make 17. pooled() lists the numbers in ascending
        // order and comparing lists depends on order, hence the sort; the 16 below are 13 + 3.
        std::sort(seventeen.begin(), seventeen.end());
        QTest::newRow("12/17 Dez") << QStringList{"rbt_12_3"} << seventeen << "";
        QList<int> sixteen = odd + QList<int>{16, 18, 20};
        std::sort(sixteen.begin(), sixteen.end());
        QTest::newRow("11/16 Dez") << QStringList{"rbt_11_3"} << sixteen << "";
        QTest::newRow("12/16 Dez") << QStringList{"rbt_12_2"} << sixteen << "";
        QTest::newRow("group A after B: two flat") << QStringList{"rbt_7_9", "rbt_6_7"} << range(1, 25) << "two flat";
        QTest::newRow("4 Dez-8 shows SpinEdit22") << QStringList{"rbt_4_3", "rbt_4_4"} << range(1, 25) << "show22";
        QTest::newRow("11/25 Dez") << QStringList{"rbt_8", "rbt_11_4"} << range(1, 25) << "11/25";
        QTest::newRow("12 Dez") << QStringList{"rbt_tg_1"} << range(1, 25) << "12 Dez";
    }
    void edgeCases()
    {
        QFETCH(QStringList, radios);
        QFETCH(QList<int>, pool);
        QFETCH(QString, check);
        auto *w = open();
        // One line in box 9 shows which set-ups clear it: "8/15 Dez" leaves it there, "9/15 Dez"
        // and "4 Dez-8" empty the box.
        fill(w->box(9), {"01 02"});
        for (const QString &r : radios)
            if (w->names().has(r))
                w->names().press(r);
        QCOMPARE(pooled(w), pool);
        if (check == QLatin1String("5-15")) {
            QCOMPARE(spin(w, "SpinEdit23")->value(), 90);
            // The bounds must be those of the second row, C(15, 5) = 3003, with nothing left over
            // from "1 Dez/2".
            QCOMPARE(spin(w, "SpinEdit23")->maxValue(), 3003);
            QCOMPARE(caption(w, "Label81"), QStringLiteral("3003"));
            QVERIFY(flat(w, "SpeedButton38") && !flat(w, "SpeedButton200"));
        } else if (check == QLatin1String("8/15")) {
            QVERIFY(!w->spinFixas->isHidden());
            QVERIFY(w->names().widget(QStringLiteral("Label62"))->isHidden());
            QCOMPARE(w->box(9).count(), 1);
        } else if (check == QLatin1String("9/15")) {
            QVERIFY(w->spinFixas->isHidden());
            QVERIFY(w->box(9).isEmpty());
        } else if (check == QLatin1String("two flat")) {
            // The two rows belong to different mark groups. Setting up the second does not raise
            // the button the first one made flat, so both stay marked.
            QVERIFY(flat(w, "SpeedButton55") && flat(w, "SpeedButton43"));
            QVERIFY(!w->names().widget(QStringLiteral("Label65"))->isHidden());
        } else if (check == QLatin1String("11/25")) {
            // SpeedButton207 belongs to the row pressed first; its mark has to be gone once the
            // second row is set up.
            QVERIFY(flat(w, "SpeedButton298") && !flat(w, "SpeedButton207"));
            QCOMPARE(spin(w, "SpinEdit3")->value(), 60);
            QCOMPARE(spin(w, "SpinEdit3")->maxValue(), 10000);
            QCOMPARE(caption(w, "Label42"), QStringLiteral("10000"));
        } else if (check == QLatin1String("show22")) {
            QVERIFY(!spin(w, "SpinEdit22")->isHidden());
            QVERIFY(w->box(9).isEmpty());
        } else if (check == QLatin1String("12 Dez")) {
            QCOMPARE(w->spinNrPedras->value(), 5);
            QCOMPARE(w->spinDezenasPorJogo->value(), 25);
            QVERIFY(!w->spinFixas->isHidden());   // steps 1 to 6 only
        }
    }

    // Pressing a radio that is already ticked must not run the set-up again, or the player's own
    // changes would be lost.
    void sameRadioAgainRunsNothing()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_5_9"));
        // Clicking 3 on the pad takes it out of the pool. The 100 set next is within the row's
        // maximum, C(9, 5) = 126, so only a second set-up could change either of them.
        w->padButtons()->button(3)->Click();
        spin(w, "SpinEdit23")->setValue(100);
        w->names().press(QStringLiteral("rbt_5_9"));
        QVERIFY(!pooled(w).contains(3));
        QCOMPARE(spin(w, "SpinEdit23")->value(), 100);
    }

    void anchors()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rbt_6_7"));
        w->names().press(QStringLiteral("rbt_10_12"));
        auto *six = w->names().control<QAbstractButton>(QStringLiteral("rbt_6_7"));
        auto *ten = w->names().control<QAbstractButton>(QStringLiteral("rbt_10_12"));
        // The two pages have separate radio groups, so a row can be ticked on each of them at the
        // same time.
        QVERIFY(six->isChecked() && ten->isChecked());
        // "Ãncora" of the first page unticks the listed radios of both pages, no handler run.
        const QList<int> before = pooled(w);
        w->RadioButton16->setChecked(true);
        QVERIFY(!six->isChecked() && !ten->isChecked());
        // Had unticking run the rows' handlers, the pool would have been marked anew.
        QCOMPARE(pooled(w), before);
        QVERIFY(!w->spinFixas->isHidden());
        // "Ãncora" of page 2: the controls shown, F 0, "6 Dez-7" unticked quietly, pool kept.
        w->names().press(QStringLiteral("rbt_6_7"));
        w->names().press(QStringLiteral("rbt_9"));
        // A value of the player's own, there to show that the page-2 anchor resets the fixed
        // numbers to 0 but leaves SpinEdit3 alone.
        spin(w, "SpinEdit3")->setValue(7);
        w->names().press(QStringLiteral("RadioButton3"));
        QVERIFY(!six->isChecked());
        QVERIFY(!w->names().control<QAbstractButton>(QStringLiteral("rbt_9"))->isChecked());
        QVERIFY(!w->spinFixas->isHidden() && !w->gridGrupos->isHidden());
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(spin(w, "SpinEdit3")->value(), 7);
        // The 12 numbers that "9/12 Dez" marked are still in the pool after its radio has been
        // unticked.
        QCOMPARE(int(pooled(w).size()), 12);
        // A later click on "6 Dez-7" runs its set-up again.
        w->names().press(QStringLiteral("rbt_6_7"));
        // This works only because the anchor really unticked the radio; had it stayed ticked, the
        // press would have run nothing, as sameRadioAgainRunsNothing() shows.
        QVERIFY(w->spinFixas->isHidden());
    }
};

QTEST_MAIN(LfPresetRowsTest)
#include "tst_lf_preset_rows.moc"
