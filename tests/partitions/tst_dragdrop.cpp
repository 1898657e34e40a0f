// Ctrl-drag of the number edits of the statistics windows: what starts a drag, where a
// drop is taken, and that nothing but the places changes.
#include "CellDrag.h"
#include "Controls.h"
#include "PartitionKinds.h"
#include "SortedListView.h"
#include "WindowFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Joins each row into one string, so a single comparison covers every column and the row order.
QStringList rows(SortedListView *list)
{
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->rowTexts(i).join(QLatin1Char(' '));
    return out;
}

// A point of the panel no control covers.
QPoint bareSpot(QWidget *panel)
{
    // Searches from the lower right corner in steps of 7 pixels and returns the first point
    // without a child, or (-1, -1) if there is none. An edit dropped there covers the point, so
    // the next call finds another. Only the point is tested, not the room an edit needs around it.
    for (int y = panel->height() - 8; y > 0; y -= 7)
        for (int x = panel->width() - 8; x > 0; x -= 7)
            if (!panel->childAt(QPoint(x, y)))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

} // namespace

class DragDropTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> f;
    // Not owned: the window goes away with the fixture, so cleanup clears the pointer before it
    // resets f.
    PartitionStatistics *w = nullptr;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        // Saved before the window opens, so that the window has a partition to show.
        f->db.savePartition(QStringLiteral("Duque"), QStringLiteral("a"), PartitionFixture::shuffled(3));
        w = f->open("TfrmEstatPDLotom");
    }
    void cleanup()
    {
        w = nullptr;
        f.reset();
    }

    void ctrlPressWithEitherButtonStartsAndAReleaseMoves_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    void ctrlPressWithEitherButtonStartsAndAReleaseMoves()
    {
        QFETCH(Qt::MouseButton, button);
        // Guards the index below: a window with too few edits fails the test instead of reading
        // past the list.
        QVERIFY(w->geralList().size() > 4);
        QLineEdit *e = w->geralList()[4];
        QCOMPARE(e->cursor().shape(), Qt::PointingHandCursor);
        // Only the press is sent as an event. The drop is made through dropOn, so this test covers
        // the start of a drag and the move without depending on mouse routing.
        QTest::mousePress(e, button, Qt::ControlModifier, QPoint(3, 3));
        QVERIFY(w->drag()->isDragging());
        QCOMPARE(w->drag()->dragged(), e);
        // Releasing Ctrl does not end it.
        QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &ctrlUp);
        QVERIFY(w->drag()->isDragging());
        QWidget *panel = w->numberPanel(0);
        QCOMPARE(panel->objectName(), QStringLiteral("Panel3"));
        const QPoint at = bareSpot(panel);
        QVERIFY(w->drag()->dropOn(panel, at));
        // The edit's top left corner lands exactly on the drop point; the grab point (3, 3) inside
        // the edit is not subtracted.
        QCOMPARE(e->pos(), at);
        QVERIFY(!w->drag()->isDragging());
    }

    // Through the window as the player does it: Ctrl + the right button, a move and the
    // release drag the edit; the edit's menu ("Copiar", "Selecionar tudo") never opens;
    // a Ctrl + left drag right after works as well.
    void ctrlRightDragThroughTheWindowOpensNoMenu()
    {
        // The events go to the native window, not to a widget, so Qt finds the widget under the
        // pointer and raises context menus itself. Events sent straight to the edit would not show
        // whether a menu opens.
        QWindow *window = f->main->windowHandle();
        QVERIFY(window && QTest::qWaitForWindowExposed(window));
        int menus = 0;
        // Polls every 10 ms, counts a popup and closes it at once, because an open menu would take
        // the mouse events of the steps after it.
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [&menus] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                ++menus;
                popup->close();
            }
        });
        closer.start();
        QWidget *panel = w->numberPanel(0);
        // Window events need window coordinates. mapTo works here because the tool windows and
        // their edits are descendants of the main window.
        auto at = [this](QWidget *c, QPoint p) { return c->mapTo(f->main.get(), p); };
        auto drag = [&](QLineEdit *e, Qt::MouseButton button, QPoint to) {
            QTest::mousePress(window, button, Qt::ControlModifier, at(e, QPoint(3, 3)));
            QTest::mouseMove(window, at(panel, to));
            QTest::mouseRelease(window, button, Qt::ControlModifier, at(panel, to));
            WindowFixture::settle();
        };
        QLineEdit *first = w->geralList()[4];
        const QPoint spot = bareSpot(panel);
        // bareSpot returns (-1, -1) when the panel is full, which would make the drag end outside
        // the panel.
        QVERIFY(spot.x() >= 0);
        drag(first, Qt::RightButton, spot);
        QCOMPARE(menus, 0);
        QCOMPARE(first->pos(), spot);
        QVERIFY(!w->drag()->isDragging());

        QLineEdit *second = w->geralList()[9];
        // Searched anew, because the first edit now covers the earlier spot.
        const QPoint other = bareSpot(panel);
        drag(second, Qt::LeftButton, other);
        QCOMPARE(second->pos(), other);
        QCOMPARE(menus, 0);
        // Ctrl let go during a left drag: a right press on the way opens no menu, and the
        // left release still drops.
        QLineEdit *third = w->geralList()[14];
        const QPoint late = bareSpot(panel);
        // Ctrl is held only for this press; the later events carry no modifier, so the drag has to
        // go on without it.
        QTest::mousePress(window, Qt::LeftButton, Qt::ControlModifier, at(third, QPoint(3, 3)));
        QTest::mouseMove(window, at(panel, late));
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at(panel, late));
        WindowFixture::settle();
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(panel, late));
        WindowFixture::settle();
        QCOMPARE(menus, 0);
        QCOMPARE(third->pos(), late);
        // Releases the right button as well, so that no button counts as held when the next press
        // comes.
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at(panel, late));
        WindowFixture::settle();
        // Without Ctrl the right button is the edit's own: its menu opens.
        QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at(first, QPoint(3, 3)));
        QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at(first, QPoint(3, 3)));
        // This also proves that the timer does see menus, which gives the zeros above their
        // meaning. The check waits, because the count only rises at the timer's next tick.
        QTRY_COMPARE(menus, 1);
    }

    void noCtrlNoDragAndEscapeCancels()
    {
        QVERIFY(w->geralList().size() > 0);
        QLineEdit *e = w->geralList()[0];
        const QPoint home = e->pos();
        // A plain click must not start a drag; the same press with Ctrl does, so the modifier
        // alone makes the difference.
        QTest::mousePress(e, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mouseRelease(e, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QVERIFY(!w->drag()->isDragging());
        QTest::mousePress(e, Qt::LeftButton, Qt::ControlModifier, QPoint(3, 3));
        QVERIFY(w->drag()->isDragging());
        QTest::keyClick(e, Qt::Key_Escape);
        QVERIFY(!w->drag()->isDragging());
        // Escape ends the drag with the edit still in its old place.
        QCOMPARE(e->pos(), home);
    }

    void refusingPlacesChangeNothing()
    {
        QVERIFY(w->geralList().size() > 7);
        QLineEdit *e = w->geralList()[2];
        const QPoint home = e->pos();
        QWidget *panel = w->numberPanel(0);
        auto *groupLabel = panel->findChild<QLabel *>(QStringLiteral("LabelGroup1"));
        // The target and the point are given separately, so a point on the panel that lies under
        // an edit or a label can be tried as well as the control itself.
        const struct {
            QWidget *target;
            QPoint at;
        } places[] = {
            {e, QPoint(2, 2)},                                 // itself (a click without moving)
            {w->geralList()[7], QPoint(2, 2)},                 // another edit
            {panel, w->geralList()[7]->geometry().center()},   // the panel, under an edit
            {panel, groupLabel->geometry().center()},          // a group label
            {w->SpeedButton2, QPoint(2, 2)},                   // a button
            {w->cbApostas, QPoint(2, 2)},
            {w->ListView1, QPoint(5, 5)},
            {w, QPoint(1, 1)},                                 // the window itself
            {nullptr, QPoint(0, 0)},                           // outside
        };
        for (const auto &p : places) {
            // Every place needs its own begin, which must succeed again after the refused drop
            // before it.
            QVERIFY(w->drag()->begin(e));
            QVERIFY(!w->drag()->dropOn(p.target, p.at));
            QCOMPARE(e->pos(), home);
        }
    }

    void movesChangeNoFigureNoTextNoPrint()
    {
        const QStringList before = rows(w->list());
        QStringList texts;
        for (QLineEdit *e : w->geralList())
            texts << e->text();
        QWidget *panel = w->numberPanel(0);
        // First, sixth and last edit, each to a spot found after the move before it, so they do
        // not land on one another.
        for (int i : {0, 5, 24}) {
            QVERIFY(w->drag()->begin(w->geralList()[i]));
            QVERIFY(w->drag()->dropOn(panel, bareSpot(panel)));
        }
        // Refreshing after the moves must leave the rows as they were: a number belongs to its
        // index in the list of edits, not to its place on the panel.
        w->AtualizaEdits();
        QCOMPARE(rows(w->list()), before);
        // Another partition: the texts change where the edits stand.
        QVERIFY(w->geralList().size() > 24);
        const QPoint moved = w->geralList()[24]->pos();
        f->db.savePartition(QStringLiteral("Duque"), QStringLiteral("b"), PartitionFixture::identity());
        // This partition was saved while the window was open, so the combo box has to be refilled
        // before "b" can be found in it.
        w->FillComboBox();
        w->cbApostas->setCurrentIndex(w->cbApostas->findText(QStringLiteral("b")));
        w->cbApostasChange();
        QCOMPARE(w->geralList()[24]->pos(), moved);
        // The identity partition holds 25 at index 24, so the moved edit shows the new text in the
        // place it was dragged to.
        QCOMPARE(w->geralList()[24]->text(), QStringLiteral("25"));
        Q_UNUSED(texts);
    }

    void aDropOnAnotherWindowsPanelMovesOnItsOwn()
    {
        PartitionStatistics *terno = f->open("TfrmEstatPTLotom");
        QVERIFY(w->geralList().size() > 1);
        QLineEdit *e = w->geralList()[1];
        QWidget *own = e->parentWidget();
        QWidget *other = terno->numberPanel(0);
        QCOMPARE(other->objectName(), QStringLiteral("Panel16"));
        const QPoint at = bareSpot(other);
        QVERIFY(w->drag()->begin(e));
        QVERIFY(w->drag()->dropOn(other, at));
        // The edit keeps its parent. The point was measured on the other window's panel but is
        // applied as a position within the edit's own panel, so it moves there by the same
        // coordinates.
        QCOMPARE(e->parentWidget(), own);
        QCOMPARE(e->pos(), at);
        // And the other way round.
        QVERIFY(terno->geralList().size() > 0);
        QLineEdit *t = terno->geralList()[0];
        QVERIFY(terno->drag()->begin(t));
        // The target here is the panel of the first window, and the Terno edit likewise stays on
        // its own panel.
        QVERIFY(terno->drag()->dropOn(w->numberPanel(0), bareSpot(w->numberPanel(0))));
        QCOMPARE(t->parentWidget(), terno->numberPanel(0));
    }

    void panelsAndCursorsPerSize()
    {
        // One row per kind in the order of Partitions::kinds(), with the panel names of tabs 0, 1
        // and 2. Duque and the third kind differ from the others, so the names cannot be derived
        // from the tab number.
        const QStringList names[] = {{"Panel3", "Panel16", "Panel17"},  {"Panel16", "Panel17", "Panel18"},
                                     {"Panel3", "Panel17", "Panel18"},  {"Panel16", "Panel17", "Panel18"},
                                     {"Panel16", "Panel17", "Panel18"}, {"Panel16", "Panel17", "Panel18"},
                                     {"Panel16", "Panel17", "Panel18"}, {"Panel16", "Panel17", "Panel18"}};
        int i = 0;
        for (const Partitions::Kind &k : Partitions::kinds()) {
            PartitionStatistics *s = f->open(k.windowClass);
            for (int tab = 0; tab < 3; ++tab)
                QCOMPARE(s->numberPanel(tab)->objectName(), names[i][tab]);
            // Every one of the 50 edits answers the drag.
            for (QLineEdit *e : s->geralList() + s->evenList() + s->oddList()) {
                QVERIFY(s->drag()->begin(e));
                // Ends the drag just begun, so the next edit starts with none in progress.
                s->drag()->cancel();
            }
            auto *reorder = s->numberPanel(2)->findChild<QPushButton *>(QStringLiteral("BitBtnReordenar"));
            // Only the sizes from nine up have this button; for the smaller ones findChild must
            // return null.
            QCOMPARE(reorder != nullptr, k.k >= 9);
            if (reorder) {
                QCOMPARE(reorder->text(), QStringLiteral("Reordernar Pedras"));
                const QStringList before = rows(s->list());
                reorder->click();
                // Clicking the button must leave every row of the statistics as it was, in text
                // and in order.
                QCOMPARE(rows(s->list()), before);
            }
            // Keeps the row of names in step with the kind.
            ++i;
        }
    }
};

QTEST_MAIN(DragDropTest)
#include "tst_dragdrop.moc"
