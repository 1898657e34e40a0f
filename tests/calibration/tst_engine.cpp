/*
 * Tests the calibration engine on a hand-made specification small enough that every expected
 * number can be worked out from it. A test either places a group directly or goes through the
 * scroll helper, then reads the outcome from the mock's cells, the slip layout, the bar and its
 * echo. The two bars differ in one respect that matters: ToyRow is gated by the configure mode,
 * ToyLabel is not.
 */
#include "CalibrationFixture.h"

// The placing step on a toy calibration of two bars over the Lotofácil window.
class TestEngine : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<SetupFixture>();
        window = f->open(PlayslipWindowId::Lotofacil);
        spec = toy();
        // Qt Test calls init before each test function, so window, spec and engine are renewed
        // every time and no test sees places left by another.
        engine = new PlayslipCalibration(*window, spec);
    }
    void cleanup()
    {
        f.reset();
    }
    void marksFollowTheirOwnCells();
    void gatingAndCodeSetPositions();
    void builtInTwiceIsOnce();

private:
    static CalibrationSpec toy()
    {
        CalibrationSpec s;
        s.className = "Toy";
        s.fileName = "toy.ini";
        s.section = "toy";
        // A and B start at top 10 and belong to the row group. C starts at top 99 outside it, so a
        // mark tied to C shows whether offsets are taken from the right cell.
        s.cells = {{"A", QRect(10, 10, 5, 5), Qt::black, {}, {}}, {"B", QRect(30, 10, 5, 5), Qt::black, {}, {}},
                   {"C", QRect(50, 99, 5, 5), Qt::black, {}, {}}};
        PlaceGroup rows{Axis::Top, {"A", "B"}, {}};
        rows.marks << MarkPlacement{"QRDBText_1_1", "A", 10} << MarkPlacement{"QRDBText_1_2", "C", 5};
        MarkPlacement fixed{"QRDBText_1_3", {}, 543};
        // An absolute mark names no cell; its offset field is the final place, so it stays at 543
        // whatever the bar's position.
        fixed.absolute = true;
        rows.marks << fixed;
        BarSpec row;
        row.name = "ToyRow";
        row.min = 0;
        row.max = 100;
        row.start = 20;
        row.echo = "ToyEcho";
        row.keyWritten = row.keyRead = "Linha1";
        row.group = rows;
        BarSpec label;
        label.name = "ToyLabel";
        label.min = 0;
        label.max = 100;
        label.start = 5;
        label.echo = "ToyLabelEcho";
        // Ungated: a scroll of this bar takes effect in every mode, whereas ToyRow keeps the
        // default.
        label.gated = false;
        label.group = PlaceGroup{Axis::Left, {"C"}, {MarkPlacement{"QRNome1", "C", 7}}};
        s.bars << row << label;
        // The built-in geometry places the same row group at 40, away from the bar's start of 20,
        // so the two sources can be told apart in the results.
        s.builtIn << BuiltInStep{rows, 40};
        s.configureRowBar = "ToyRow";
        s.configureRow = rows;
        return s;
    }
    // Acts as a user's scroll. Setting the position alone runs nothing, so barScrolled must follow
    // it, and in this order, since the engine works from where the bar then stands.
    void scroll(const QString &bar, int position)
    {
        engine->bar(bar)->setPosition(position);
        engine->barScrolled(bar);
    }
    std::unique_ptr<SetupFixture> f;
    PlayslipWindow *window = nullptr;
    CalibrationSpec spec;
    PlayslipCalibration *engine = nullptr;
};

void TestEngine::marksFollowTheirOwnCells()
{
    PlayslipLayout &slip = window->layouts().slip();
    engine->place(spec.bars[0].group, 60);
    QCOMPARE(engine->mock().position("A", Axis::Top), 60);
    QCOMPARE(engine->mock().position("B", Axis::Top), 60);
    QCOMPARE(slip.top("QRDBText_1_1"), 70);        // its own cell + offset
    QCOMPARE(slip.top("QRDBText_1_2"), 104);       // a cell the group does not move
    QCOMPARE(slip.top("QRDBText_1_3"), 543);       // absolute
    // Placing reads the cell's position as it stands now.
    engine->place(PlaceGroup{Axis::Top, {"C"}, {}}, 10);
    engine->place(spec.bars[0].group, 60);
    // C now stands at 10, so its mark lands at 10 + 5 = 15. The rows had to be placed again,
    // because moving C through a group without marks does not carry the mark along.
    QCOMPARE(slip.top("QRDBText_1_2"), 15);
}

void TestEngine::gatingAndCodeSetPositions()
{
    PlayslipLayout &slip = window->layouts().slip();
    const int before = slip.top("QRDBText_1_1");
    scroll("ToyRow", 50);                       // not in configure mode: the bar goes back
    QCOMPARE(slip.top("QRDBText_1_1"), before);
    QCOMPARE(engine->bar("ToyRow")->position(), 20);
    scroll("ToyLabel", 12);                     // label bars in every mode
    // C moves to left 12 and the label follows at 12 + 7 = 19.
    QCOMPARE(slip.left("QRNome1"), 19);
    QCOMPARE(engine->echo("ToyLabel")->text(), QString("12"));
    SetupFixture::child<Controls::RadioButton>(window, "RB_Configurar")->setChecked(true);
    engine->bar("ToyRow")->setPosition(33);     // by code: nothing runs
    // The configure step took the bar where it stood; nothing since.
    QCOMPARE(engine->echo("ToyRow")->text(), QString("20"));
    QCOMPARE(slip.top("QRDBText_1_1"), 20 + 10);
    scroll("ToyRow", 55);
    QCOMPARE(slip.top("QRDBText_1_1"), 65);
    QCOMPARE(engine->echo("ToyRow")->text(), QString("55"));
    // Back in the built-in mode a scroll leaves the bar where the configure mode put it.
    SetupFixture::child<Controls::RadioButton>(window, "rb_configPadrao")->setChecked(true);
    scroll("ToyRow", 80);
    QCOMPARE(engine->bar("ToyRow")->position(), 55);
    QCOMPARE(engine->echo("ToyRow")->text(), QString("55"));
}

void TestEngine::builtInTwiceIsOnce()
{
    PlayslipLayout &slip = window->layouts().slip();
    engine->ApplyBuiltInGeometry();
    const LayoutPoint a = slip.position("QRDBText_1_1");
    const LayoutPoint b = slip.position("QRDBText_1_2");
    engine->ApplyBuiltInGeometry();
    QCOMPARE(slip.position("QRDBText_1_1"), a);
    QCOMPARE(slip.position("QRDBText_1_2"), b);
    // Row position 40 plus offset 10. Without this check the comparisons above would also hold if
    // neither call had placed anything.
    QCOMPARE(a.top, 50);
}

QTEST_MAIN(TestEngine)
#include "tst_engine.moc"
