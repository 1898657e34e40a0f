// The covered-control rule of the walk: every visible, enabled control takes a click at
// its centre and halfway to its edges.
#include "LookCheck.h"
#include "LookCheckParts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace LookCheck {

// ---------------------------------------------------------------------------------
// Covered controls.

namespace {

// The part of w that its parents let show, in w's coordinates (empty when none).
QRect shownPart(QWidget *w, QWidget *top)
{
    QRect r = w->rect();
    QPoint offset;
    for (QWidget *p = w; p && p != top; p = p->parentWidget()) {
        offset += p->pos();
        QWidget *parent = p->parentWidget();
        if (!parent)
            break;
        r = r.intersected(parent->rect().translated(-offset));
    }
    return r;
}

// Where a click on the control counts: a check box or radio answers only over its mark
// and caption.
QRect clickArea(QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    const bool check = qobject_cast<QCheckBox *>(w);
    if (!b || !(check || qobject_cast<QRadioButton *>(w)))
        return w->rect();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    opt.text = b->text();
    return b->style()->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &opt, b);
}

// The widget that stands over `control` where `hit` takes the click: the outermost
// control holding `hit` (a spin box, not its edit), else the child of the common parent
// that holds it.
QWidget *coverer(QWidget *hit, QWidget *control)
{
    QWidget *outer = nullptr;
    QWidget *top = hit;
    for (QWidget *p = hit; p && !p->isAncestorOf(control); p = p->parentWidget()) {
        if (isControl(p))
            outer = p;
        top = p;
    }
    return outer ? outer : top;
}

} // namespace

QString coveredFault(QWidget *control, QWidget *window)
{
    if (control->testAttribute(Qt::WA_TransparentForMouseEvents) || control == window)
        return {};
    const QRect r = shownPart(control, window).intersected(clickArea(control));
    if (r.width() < 4 || r.height() < 4)
        return {};
    const QPoint c = r.center();
    const QPoint points[] = {c, {(r.left() + c.x()) / 2, c.y()}, {(r.right() + c.x()) / 2, c.y()},
                             {c.x(), (r.top() + c.y()) / 2}, {c.x(), (r.bottom() + c.y()) / 2}};
    for (const QPoint &p : points) {
        QWidget *hit = window->childAt(control->mapTo(window, p));
        if (!hit || hit == control || control->isAncestorOf(hit) || hit->isAncestorOf(control))
            continue;
        return QStringLiteral("covered by %1 at %2,%3: a click there does not reach it")
            .arg(describe(coverer(hit, control))).arg(p.x()).arg(p.y());
    }
    return {};
}

} // namespace LookCheck
