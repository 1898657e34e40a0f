/*
 * Builds and adjusts pieces of a CompositeCombiner window: the help picture, box 1's context menu,
 * settings on shared controls, extra tab pages and the boxes set around a number pad. The
 * functions stand alone and keep no state between calls. What they create gets a parent in the
 * window, which deletes it. Only the boxes need upkeep after the call: a LineBoxPlacer owned by
 * the pad watches the pad's events and moves them again when its layout may have moved the
 * buttons.
 */
#include "MemberPadParts.h"
#include "BetListView.h"
#include "CompositeCombiner.h"
#include "GuardedApplication.h"

#include "NumberPad.h"
#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>

namespace Groups {

QLabel *AddPadHelpPicture(CompositeCombiner &w)
{
    auto *picture = new QLabel(w.PanelContem);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setPixmap(w.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16));
    picture->setFixedSize(16, 16);
    picture->move(0, 0);
    // Without mouse tracking a label gets move events only while a button is held, so hovering
    // would go unseen by the filter.
    picture->setMouseTracking(true);
    picture->hide();
    picture->installEventFilter(&w);
    return picture;
}

// join is copied into both the menu item's handler and the named operation, so whatever it
// captures must stay valid as long as either can run.
QMenu *AddBoxOneJoinMenu(CompositeCombiner &w, const char *itemName, std::function<void()> join, QAction **item)
{
    auto *menu = new QMenu(&w);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *action = menu->addAction(QStringLiteral("Unir Jogos"));
    action->setObjectName(QLatin1String(itemName));
    QObject::connect(action, &QAction::triggered, &w, guarded([join] { join(); }));
    BetListView *first = w.boxView(1);
    first->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports the click in viewport coordinates, hence the mapping through the
    // viewport and not the list. popup() returns at once, so the handler does not wait for a
    // choice.
    QObject::connect(first, &QWidget::customContextMenuRequested, &w,
                     guarded([menu, first](const QPoint &at) { menu->popup(first->viewport()->mapToGlobal(at)); }));
    w.names().addOperation(QLatin1String(itemName) + QStringLiteral("Click"), [join] { join(); });
    // item may be null when the caller has no use for the action.
    if (item)
        *item = action;
    return menu;
}

void SetUpMemberControls(CompositeCombiner &w)
{
    for (Controls::SpinEdit *spin : {w.spinFixas, w.spinNrPedras, w.spinNrGrupos, w.spinDezenasPorJogo})
        spin->setEditorEnabled(false);
    w.rdoSortearDezenas->setText(QStringLiteral("Escolher dezenas para sorteio"));
    w.btnLimpar->setText(QStringLiteral("Limpar Tudo"));
    // Measured after setText, since the width must fit the new caption: a text 70 pixels wide
    // gives a minimum of 86.
    w.btnLimpar->setMinimumWidth(w.btnLimpar->fontMetrics().horizontalAdvance(w.btnLimpar->text()) + 16);
    w.btnLimpar->onClick = [&w] { w.ResetPad(); };
    w.spb_videos->onClick = {};
    w.spb_videos->setToolTip(QString());
    w.ajuda->setToolTip(QString::fromUtf8("Clique aqui, e passe o mouse em cima  componentes para ver uma descrição"));
}

void DropGenericPresetPages(CompositeCombiner &w)
{
    // The remaining tabs shift down after each removal, so index 0 is the next page until none is
    // left. removeTab only detaches a page, which is why its pointer is taken first and the page
    // deleted separately; deleteLater puts that off until control is back in the event loop.
    // Pointers to these pages or their children must not be used after that.
    while (w.PageControl2->count() > 0) {
        QWidget *page = w.PageControl2->widget(0);
        w.PageControl2->removeTab(0);
        page->deleteLater();
    }
}

namespace {

// Keeps each column box over the centre of its pad column and each row box beside the
// centre of its pad row, wherever the pad's own layout puts the buttons.
class LineBoxPlacer : public QObject {
public:
    // Being the pad's child, the placer dies with the pad, so m_pad stays valid for its whole
    // life. The boxes are held as plain pointers and must not be deleted while the pad lives.
    LineBoxPlacer(NumberPad *pad, QList<QWidget *> columns, QList<QWidget *> rows)
        : QObject(pad), m_pad(pad), m_columns(std::move(columns)), m_rows(std::move(rows))
    {
        pad->installEventFilter(this);
    }

    // Reads the buttons as rows laid end to end, with the number of column boxes as the row
    // length. With ten column boxes, row box 2 (from 0) goes by button 20, the first of the third
    // row. The caller must therefore pass one column box for each pad column, or the row boxes go
    // by the wrong buttons. Boxes beyond the last button stay where they are.
    void place()
    {
        // Carries out a pending layout now, so that the geometries read below are current.
        if (QLayout *l = m_pad->layout())
            l->activate();
        const QList<Controls::SpeedButton *> &buttons = m_pad->buttons();
        const int perRow = qMax(1, int(m_columns.size()));
        for (int c = 0; c < m_columns.size() && c < buttons.size(); ++c) {
            QWidget *box = m_columns[c];
            const QRect b = buttons[c]->geometry();
            // For a button at x 40, y 20, 30 pixels square, the centre is x 54, so a box 16 by 16
            // goes to x 46, y 4, its bottom edge touching the button's top.
            box->move(b.center().x() - box->width() / 2, b.top() - box->height());
        }
        for (int r = 0; r < m_rows.size() && r * perRow < buttons.size(); ++r) {
            QWidget *box = m_rows[r];
            const QRect b = buttons[r * perRow]->geometry();
            box->move(b.left() - box->width(), b.center().y() - box->height() / 2);
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        // The filter sees the event before the pad does, when the buttons may still have their old
        // places. The queued call runs place() once the pad has handled it, and is dropped if the
        // placer is gone by then. Returning false lets the event go on to the pad.
        if (t == QEvent::Show || t == QEvent::Resize || t == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(this, guarded([this] { place(); }), Qt::QueuedConnection);
        return false;
    }

private:
    NumberPad *m_pad;
    QList<QWidget *> m_columns, m_rows;
};

} // namespace

void AddLineBoxesToPad(NumberPad *pad, const QList<QWidget *> &columnBoxes, const QList<QWidget *> &rowBoxes)
{
    // The widest and the tallest box set the margins, so that each box fits. Boxes are sized after
    // they get their new parent, because the font and style they inherit from it can change the
    // size hint.
    int boxWidth = 0, boxHeight = 0;
    for (QWidget *box : columnBoxes + rowBoxes) {
        box->setParent(pad);
        box->resize(box->sizeHint());
        boxWidth = qMax(boxWidth, box->width());
        boxHeight = qMax(boxHeight, box->height());
    }
    // Room above and left of the buttons, inside the pad, for the boxes.
    if (QLayout *l = pad->layout())
        l->setContentsMargins(rowBoxes.isEmpty() ? 0 : boxWidth, columnBoxes.isEmpty() ? 0 : boxHeight, 0, 0);
    // Made after the margins are set: the first placement needs the buttons already moved down and
    // right, or the boxes would land outside the pad. Later placements come from the pad's events.
    auto *placer = new LineBoxPlacer(pad, columnBoxes, rowBoxes);
    placer->place();
}

// Searches depth first and returns the first match. Only layouts nested in root are entered, not
// those set on child widgets.
QBoxLayout *BoxLayoutHolding(QLayout *root, QWidget *w)
{
    if (!root)
        return nullptr;
    // indexOf finds direct items only. If the layout holding w is of another kind, such as a grid,
    // the cast gives nullptr.
    if (root->indexOf(w) >= 0)
        return qobject_cast<QBoxLayout *>(root);
    for (int i = 0; i < root->count(); ++i)
        if (QLayout *inner = root->itemAt(i)->layout())
            if (QBoxLayout *found = BoxLayoutHolding(inner, w))
                return found;
    return nullptr;
}

QWidget *AddMemberPage(QTabWidget *tabs, const char *name, const char *caption)
{
    // Made without a parent; addTab hands the page over to the tab widget.
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(name));
    tabs->addTab(w, QString::fromUtf8(caption));
    return w;
}

} // namespace Groups
