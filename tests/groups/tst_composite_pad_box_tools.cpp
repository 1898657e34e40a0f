// The composite combiner's small pad and box tools: the even and odd mirrors, the corner
// strip, "Acertar Números", "jogos cx1 x cx2" and the anchor radio of "Completar e Ganhar".
#include "CompositeBoxes.h"
#include "CompositeMarking.h"
#include "CompositeTestSupport.h"

#include "CellGrid.h"
#include "DeliveredLook.h"
#include "ToolWindows.h"
#include <QAbstractButton>
#include <QHash>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QStyle>
#include <QTest>
#include <algorithm>

using namespace CompositeSteps;

namespace {
QList<int> steps(int first, int last, int step)
{
    QList<int> out;
    for (int n = first; n <= last; n += step)
        out << n;
    return out;
}
} // namespace

class CompositePadBoxToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    // Under the dark skin, put on after the main window was built, the colours the window
    // gives still read: the grids' numbers keep their state colours on the light face
    // they were drawn for, and so do the side panel's close mark and the minimise,
    // restore and close buttons of the maximised window.
    void stateColoursReadUnderTheDarkSkin()
    {
        QVERIFY(f->main->applySkin(QStringLiteral(PALVEXO_PROGRAM_DIR "/Skins/peles/noite.skn")));
        const auto plain = qScopeGuard([this] { f->main->applySkin(f->folder->file(QStringLiteral("default.skn"))); });
        auto *w = open();
        QVERIFY(w);
        const struct {
            CellGrid *grid;
            QColor colour;
        } grids[] = {{w->gridGrupos, Green}, {w->gridFixas, Red}};
        for (const auto &g : grids) {
            QVERIFY(g.grid);
            QCOMPARE(g.grid->textColour(), g.colour);
            // Dark green reads hardly better than 3:1 on the dark field: the numbers stand on
            // the light face their colours were chosen for.
            const QColor face = g.grid->palette().color(g.grid->backgroundRole());
            QVERIFY2(face.lightness() >= 0xe0 && Look::contrast(g.colour, face) >= 3.0,
                     qPrintable(g.grid->objectName() + QLatin1Char(' ') + face.name()));
        }
        auto *close = f->main->findChild<QAbstractButton *>(QStringLiteral("FlatSpeedButton2"));
        QVERIFY(close);
        QCOMPARE(close->palette().color(QPalette::ButtonText), QColor(0x80, 0, 0));
        QVERIFY(Look::contrast(QColor(0x80, 0, 0), close->palette().color(QPalette::Button)) >= 3.0);

        ToolWindows::frameOf(w)->showMaximized();
        GroupsFixture::settle();
        QWidget *buttons = f->main->menuBar()->cornerWidget(Qt::TopRightCorner);
        QVERIFY(buttons);
        const QImage shot = buttons->grab().toImage();
        QVERIFY(!shot.isNull());
        // The style's glyph colour (the most drawn in its close glyph) against what the
        // buttons draw around it: most of it must stand clear of the glyph.
        const QImage glyph = buttons->style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, buttons)
                                 .pixmap(16, 16).toImage();
        QHash<QRgb, int> counts;
        for (int y = 0; y < glyph.height(); ++y)
            for (int x = 0; x < glyph.width(); ++x)
                if (qAlpha(glyph.pixel(x, y)) == 255)
                    ++counts[glyph.pixel(x, y)];
        QVERIFY(!counts.isEmpty());
        const QColor ink(std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                                          [](const auto &a, const auto &b) { return a.second < b.second; })->first);
        int clear = 0, other = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.rgb() == ink.rgb())
                    continue;
                ++other;
                clear += Look::contrast(c, ink) >= 3.0;
            }
        QVERIFY2(clear * 2 > other, qPrintable(QStringLiteral("%1 of %2 clear of %3").arg(clear).arg(other).arg(ink.name())));
        ToolWindows::frameOf(w)->showNormal();
    }

    void evenAndOddMirrors()
    {
        auto *w = open();
        w->names().press("SpeedButton190");
        QCOMPARE(inState(w, nsInGroup), steps(2, 24, 2));
        QCOMPARE(w->padButtons()->numberColor(2), Green);
        QCOMPARE(w->padButtons()->numberColor(1), Black);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("12 dezenas marcadas"));
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->spinNrPedras->value(), 0);
        QCOMPARE(w->spinNrGrupos->value(), 0);
        QCOMPARE(w->spinDezenasPorJogo->value(), w->spinDezenasPorJogo->minValue());
        QCOMPARE(w->pad().grids().groupCount(), 0);
        w->names().press("SpeedButton191");
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("25 dezenas marcadas"));
        QCOMPARE(inState(w, nsInGroup).size(), 25);

        // Twice on partly marked evens: the marks come back, pool as group; fixed stays.
        w->btnLimparClick();
        sizes(w, 1, 1, 1, 2);
        click(w, {2, 4});          // 02 fixed, 04 in the group
        w->pad().SetNumberState(6, Groups::CombinerPad::Pool);
        w->pad().SetNumberState(8, Groups::CombinerPad::Pool);
        w->SpeedButton190Click();
        QCOMPARE(w->pad().state(2), nsFixed);
        QCOMPARE(w->padButtons()->numberColor(2), Red);
        QVERIFY(w->pad().grids().fixedCount() == 0 || w->pad().grids().fixedCell(0).isEmpty());
        QCOMPARE(w->pad().state(4), nsFree);
        QCOMPARE(w->pad().state(6), nsFree);
        QCOMPARE(w->pad().state(10), nsInGroup);
        w->SpeedButton190Click();
        QCOMPARE(w->pad().state(2), nsFixed);
        QCOMPARE(w->pad().state(4), nsInGroup);
        QCOMPARE(w->pad().state(6), nsInGroup);   // was pool
        QCOMPARE(w->pad().state(8), nsInGroup);
        QCOMPARE(w->pad().state(10), nsFree);
        QCOMPARE(w->pad().grids().groupCount(), 0);
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("4 dezenas marcadas"));
    }

    void cornerStrip()
    {
        auto *w = open();
        QCOMPARE(w->SpeedButton196->size(), QSize(169, 14));
        QVERIFY(w->SpeedButton196->text().isEmpty());
        w->rdoSortearDezenas->setChecked(true);
        w->names().press("SpeedButton196");
        QCOMPARE(inState(w, nsPool), (QList<int>{1, 2, 4, 5, 6, 10, 16, 20, 21, 22, 24, 25}));
        QCOMPARE(w->sttContaPedras->text(), QStringLiteral("12 dezenas marcadas"));

        // Manual mode with full grids: the numbers that find no cell stay free.
        w->rdoMontagemManual->setChecked(true);
        sizes(w, 1, 2, 2, 5);
        click(w, {3, 7, 8, 9});
        w->SpeedButton196Click();
        QCOMPARE(w->pad().MarkedNumberCount(), 5);
        QCOMPARE(inState(w, nsInGroup), (QList<int>{1, 7, 8, 9}));
    }

    void acertarNumeros_data()
    {
        QTest::addColumn<bool>("tidy");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("ticked") << true << QStringList{"1,5;13", " 7 ", "123-4", "abc", ""}
                                << QStringList{"01 05 13", "07", "123 04", "", ""};
        QTest::newRow("ticked, list form") << true << QStringList{" 01 02 03  ", "1;2 x 13"}
                                           << QStringList{"01 02 03", "01 02 13"};
        QTest::newRow("unticked") << false << QStringList{"01-05-13", "1 5 13", "7", "ab"}
                                  << QStringList{"01 05 13 ", "15 13 ", "", ""};
    }
    void acertarNumeros()
    {
        QFETCH(bool, tidy);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        auto *w = open();
        QVERIFY(!w->cb_acertarnumeros->isChecked());
        QCOMPARE(w->cb_acertarnumeros->text(), QString::fromUtf8("Acerta Números"));
        w->SpeedButton192Click();   // an empty box: nothing
        QCOMPARE(w->box(1).count(), 0);
        w->cb_acertarnumeros->setChecked(tidy);
        fill(w->box(1), before);
        w->box(1).setSelected(1, true);
        w->boxLabel(1)->setText(QStringLiteral("label"));
        w->names().press("SpeedButton192");
        QCOMPARE(lines(w->box(1)), after);
        QVERIFY(w->box(1).isSelected(1));
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("label"));
    }

    void acertarNumerosKeepsASortedBoxInPlace()
    {
        auto *w = open();
        w->cb_acertarnumeros->setChecked(true);
        w->box(1).setSorted(true);
        fill(w->box(1), {"1 2", "03"});   // sorted: "03", "1 2"
        w->SpeedButton192Click();
        QCOMPARE(lines(w->box(1)), (QStringList{"03", "01 02"}));
    }

    void box1ToBox2()
    {
        auto *w = open();
        QCOMPARE(w->SpeedButton189->height(), 33);
        QVERIFY(w->SpeedButton189->autoRaise());
        // Empty box 1: nothing moves, modes set, box 2's label refreshed.
        w->box(2).setSorted(true);
        w->SpeedButton189Click();
        QVERIFY(w->box(1).isSorted());
        QVERIFY(!w->box(2).isSorted());
        QCOMPARE(w->boxLabel(2)->text(), QStringLiteral("Nenhum jogo"));

        fill(w->box(2), {"05 06 ", "01 02 "});
        fill(w->box(1), {"03 04 ", "01 02 "});   // sorted as they come in
        w->boxLabel(1)->setText(QStringLiteral("kept"));
        w->names().press("SpeedButton189");
        QCOMPARE(lines(w->box(2)), (QStringList{"05 06 ", "01 02 ", "01 02 ", "03 04 "}));
        QCOMPARE(w->box(1).count(), 0);
        QCOMPARE(w->boxLabel(1)->text(), QStringLiteral("kept"));
        QCOMPARE(w->boxLabel(2)->text(), Groups::CompositeCountText(w->box(2)));

        // Box 1 unsorted before the press: sorted by it, and stays sorted.
        w->box(1).setSorted(false);
        fill(w->box(1), {"09 ", "07 "});
        w->MoveBox(1, 2);
        QCOMPARE(lines(w->box(2)).mid(4), (QStringList{"07 ", "09 "}));
        QVERIFY(w->box(1).isSorted());
    }

    void anchorRadio()
    {
        auto *w = open();
        QVERIFY(w->RadioButton16->isChecked());
        QCOMPARE(w->RadioButton16->text(), QString::fromUtf8("Ãncora"));
        QCOMPARE(w->tab_completareganhar->objectName(), QStringLiteral("tab_completareganhar"));

        // A preset radio of the page, registered with the anchor, in a box of its own.
        auto *group = new QWidget(w->tab_completareganhar);
        auto *preset = new Controls::RadioButton(QStringLiteral("rbt_teste"), group);
        preset->setObjectName(QStringLiteral("rbt_teste"));
        int presetRuns = 0;
        preset->onClick = [&presetRuns] { ++presetRuns; };
        const int registered = w->anchoredPresets().size();   // the member's own preset radios
        w->registerAnchoredPreset(preset);
        w->registerAnchoredPreset(preset);
        QCOMPARE(w->anchoredPresets().size(), registered + 1);

        // Checked while checked: nothing happens.
        w->spinFixas->hide();
        w->names().setChecked(QStringLiteral("RadioButton16"), true);
        QVERIFY(w->spinFixas->isHidden());

        // As a preset leaves the page.
        preset->setChecked(true);
        QCOMPARE(presetRuns, 1);
        w->RadioButton16->setChecked(false);
        sizes(w, 2, 0, 0, 2);
        for (const char *name : {"spinNrPedras", "spinNrGrupos", "spinDezenasPorJogo", "gridGrupos", "gridFixas",
                                 "Label4", "Label5"})
            w->names().widget(QLatin1String(name))->hide();
        w->names().setChecked(QStringLiteral("RadioButton16"), true);
        QVERIFY(!preset->isChecked());
        QCOMPARE(presetRuns, 1);
        QCOMPARE(w->spinFixas->value(), 0);
        QCOMPARE(w->pad().grids().fixedCount(), 0);
        for (const char *name : {"spinFixas", "spinNrPedras", "spinNrGrupos", "spinDezenasPorJogo", "gridGrupos",
                                 "gridFixas", "Label4", "Label5"})
            QVERIFY2(!w->names().widget(QLatin1String(name))->isHidden(), name);
    }
};

QTEST_MAIN(CompositePadBoxToolsTest)
#include "tst_composite_pad_box_tools.moc"
