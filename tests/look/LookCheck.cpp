#include "LookCheck.h"
#include <unistd.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

namespace LookCheck {

namespace {

QString describe(QWidget *c)
{
    QString text;
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        text = b->text();
    else if (auto *l = qobject_cast<QLabel *>(c))
        text = l->text();
    else if (auto *g = qobject_cast<QGroupBox *>(c))
        text = g->title();
    else if (auto *e = qobject_cast<QLineEdit *>(c))
        text = e->text();
    const QString name = c->objectName().isEmpty() ? QStringLiteral("(no name)") : c->objectName();
    QString out = name + QStringLiteral(" (") + QLatin1String(c->metaObject()->className()) + QLatin1Char(')');
    if (!text.isEmpty())
        out += QStringLiteral(" \"") + text.left(60).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('"');
    return out;
}

// The text as drawn: "&&" is one ampersand, a lone '&' marks the shortcut.
QString shownText(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

QSize textSize(const QFontMetrics &fm, const QString &text)
{
    const QStringList lines = shownText(text).split(QLatin1Char('\n'));
    int w = 0;
    for (const QString &l : lines)
        w = qMax(w, fm.horizontalAdvance(l));
    return {w, fm.height() + (int(lines.size()) - 1) * fm.lineSpacing()};
}

QString tooSmall(const QSize &need, const QRect &has)
{
    return QStringLiteral("caption needs %1x%2 px, has %3x%4")
        .arg(need.width()).arg(need.height()).arg(has.width()).arg(has.height());
}

// Room for text in a button, as its style draws it (border and padding of the skin off).
QRect buttonContents(QAbstractButton *b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
}

QString buttonFault(QAbstractButton *b)
{
    const QFontMetrics fm(b->font());
    if (auto *c = qobject_cast<QCheckBox *>(b); c || qobject_cast<QRadioButton *>(b)) {
        if (b->text().isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.rect = b->rect();
        opt.text = b->text();
        const QRect room = b->style()->subElementRect(c ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                      &opt, b);
        const QSize need = textSize(fm, b->text());
        if (need.width() > room.width() || need.height() > b->height())
            return tooSmall(need, room);
        return {};
    }
    QString text = b->text();
    QSize icon;
    if (auto *t = qobject_cast<QToolButton *>(b)) {
        const auto style = t->toolButtonStyle();
        if (style == Qt::ToolButtonIconOnly && !t->icon().isNull())
            return {};
        if (t->icon().isNull() || style == Qt::ToolButtonTextOnly)
            icon = QSize();
        else if (style == Qt::ToolButtonTextUnderIcon || style == Qt::ToolButtonTextBesideIcon)
            icon = t->iconSize();
        if (style == Qt::ToolButtonTextUnderIcon && icon.isValid()) {
            const QRect room = buttonContents(b);
            const QSize t1 = textSize(fm, text);
            const QSize need(qMax(t1.width(), icon.width()), t1.height() + icon.height());
            if (need.width() > room.width() || need.height() > room.height() + 2)
                return tooSmall(need, room);
            return {};
        }
    } else if (!b->icon().isNull()) {
        icon = b->iconSize();
    }
    if (text.isEmpty())
        return {};
    const QRect room = buttonContents(b);
    QSize need = textSize(fm, text);
    if (icon.isValid())
        need.rwidth() += icon.width() + 4;
    if (need.width() > room.width() || need.height() > room.height() + 2)
        return tooSmall(need, room);
    return {};
}

QString labelFault(QLabel *l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return {};
    const bool rich = l->textFormat() == Qt::RichText
        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    QRect room = l->contentsRect();
    const int m = l->margin();
    room.adjust(m, m, -m, -m);
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setHtml(l->text());
        doc.setDocumentMargin(0);
        if (l->wordWrap())
            doc.setTextWidth(room.width());
        const QSize need = doc.size().toSize();
        if ((!l->wordWrap() && need.width() > room.width() + 1) || need.height() > room.height() + 2)
            return tooSmall(need, room);
        return {};
    }
    const QFontMetrics fm(l->font());
    QString text = l->text();
    if (l->hasSelectedText() || l->textInteractionFlags() & Qt::TextSelectableByMouse)
        ; // selectable labels draw the same text
    if (l->buddy() || text.contains(QLatin1Char('&')))
        text = shownText(text);
    if (l->wordWrap()) {
        const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | l->alignment(), text);
        if (need.height() > room.height() + 2 || need.width() > room.width())
            return tooSmall(need.size(), room);
        return {};
    }
    const QSize need = textSize(fm, text);
    if (need.width() > room.width() || need.height() > room.height() + 2)
        return tooSmall(need, room);
    return {};
}

QString groupFault(QGroupBox *g)
{
    if (g->title().isEmpty())
        return {};
    const QFontMetrics fm(g->font());
    int need = textSize(fm, g->title()).width() + 6;
    if (g->isCheckable())
        need += g->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
    if (need > g->width())
        return QStringLiteral("title needs %1 px, has %2").arg(need).arg(g->width());
    return {};
}

QString tabFault(QTabBar *bar)
{
    const QFontMetrics fm(bar->font());
    QStringList out;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        QStyleOptionTab opt;
        opt.initFrom(bar);
        opt.shape = bar->shape();
        opt.text = bar->tabText(i);
        const int hspace = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, bar);
        int need = textSize(fm, bar->tabText(i)).width() + hspace;
        if (!bar->tabIcon(i).isNull())
            need += bar->iconSize().width() + 4;
        const QRect r = bar->tabRect(i);
        const bool vertical = bar->shape() == QTabBar::RoundedEast || bar->shape() == QTabBar::RoundedWest
            || bar->shape() == QTabBar::TriangularEast || bar->shape() == QTabBar::TriangularWest;
        const int has = vertical ? r.height() : r.width();
        if (need > has)
            out << QStringLiteral("tab \"%1\" needs %2 px, has %3").arg(bar->tabText(i)).arg(need).arg(has);
    }
    return out.join(QStringLiteral("; "));
}

QString headerFault(QHeaderView *h)
{
    QAbstractItemModel *model = h->model();
    if (!model || h->isHidden())
        return {};
    QStringList out;
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const int count = h->orientation() == Qt::Horizontal ? model->columnCount(h->rootIndex())
                                                         : model->rowCount(h->rootIndex());
    for (int i = 0; i < count && i < 400; ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) <= 0)
            continue;
        const QString text = model->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QFont f = h->font();
        const QVariant fv = model->headerData(i, h->orientation(), Qt::FontRole);
        if (fv.canConvert<QFont>())
            f = fv.value<QFont>().resolve(f);
        const QSize t = textSize(QFontMetrics(f), text);
        const int need = t.width() + 2 * margin;
        const int has = h->orientation() == Qt::Horizontal ? h->sectionSize(i) : h->width();
        if (need > has)
            out << QStringLiteral("header \"%1\" needs %2 px, has %3").arg(text.left(40)).arg(need).arg(has);
        else if (h->orientation() == Qt::Horizontal && t.height() > h->height())
            out << QStringLiteral("header \"%1\" needs %2 px high, has %3").arg(text.left(40)).arg(t.height()).arg(h->height());
        if (out.size() > 6)
            break;
    }
    return out.join(QStringLiteral("; "));
}

QString lineEditFault(QLineEdit *e)
{
    if (e->text().isEmpty() || !(e->isReadOnly() || !e->isEnabled()) || e->echoMode() != QLineEdit::Normal)
        return {};
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    if (e->isReadOnly())
        opt.state |= QStyle::State_ReadOnly;
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    room = room.marginsRemoved(e->textMargins());
    room.adjust(2, 0, -2, 0);   // the edit's own inner margin
    const QFontMetrics fm(e->font());
    const QSize need(fm.horizontalAdvance(e->text()), fm.height());
    if (need.width() > room.width() || need.height() > room.height() + 2)
        return QStringLiteral("text needs %1x%2 px, has %3x%4")
            .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
    return {};
}

QString comboFault(QComboBox *c)
{
    if (c->isEditable() || c->currentText().isEmpty())
        return {};
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.rect = c->rect();
    opt.editable = false;
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm(c->font());
    int need = fm.horizontalAdvance(c->currentText());
    if (!c->itemIcon(c->currentIndex()).isNull())
        need += c->iconSize().width() + 4;
    if (need > room.width())
        return QStringLiteral("shown item \"%1\" needs %2 px, has %3").arg(c->currentText()).arg(need).arg(room.width());
    return {};
}

// A grid whose scroll bar the program turns off must show every row (column) it holds.
QString unscrolledGridFault(QTableView *v)
{
    QAbstractItemModel *m = v->model();
    if (!m)
        return {};
    QStringList out;
    const QSize view = v->viewport()->size();
    if (v->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && m->rowCount(v->rootIndex()) > 0) {
        const int need = v->verticalHeader()->length();
        if (need > view.height())
            out << QStringLiteral("its %1 rows need %2 px, it shows %3 and cannot scroll")
                       .arg(m->rowCount(v->rootIndex())).arg(need).arg(view.height());
    }
    if (v->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && m->columnCount(v->rootIndex()) > 0) {
        const int need = v->horizontalHeader()->length();
        if (need > view.width())
            out << QStringLiteral("its %1 columns need %2 px, it shows %3 and cannot scroll")
                       .arg(m->columnCount(v->rootIndex())).arg(need).arg(view.width());
    }
    return out.join(QStringLiteral("; "));
}

QString menuBarFault(QMenuBar *bar)
{
    QStringList out;
    for (QAction *a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        const QRect r = bar->actionGeometry(a);
        if (r.isEmpty() || !bar->rect().contains(r))
            out << QStringLiteral("menu \"%1\" is not on the menu bar (overflow)").arg(shownText(a->text()));
    }
    return out.join(QStringLiteral("; "));
}

// Widgets Qt builds inside a control (scroll bars of a scroll area, an edit inside a
// spin box or combo box, the scroll buttons of a tab bar) are the control's own business.
bool isInternal(QWidget *w, QWidget *root)
{
    for (QWidget *p = w; p && p != root->parentWidget(); p = p->parentWidget()) {
        const QString n = p->objectName();
        if (n == QLatin1String("qt_scrollarea_hcontainer") || n == QLatin1String("qt_scrollarea_vcontainer")
            || n == QLatin1String("qt_toolbar_ext_button") || n == QLatin1String("qt_menubar_ext_button"))
            return true;
        if (p != w) {
            if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QTabBar *>(p))
                return true;
        }
        if (p->isWindow())
            break;
    }
    return false;
}

bool isControl(QWidget *w)
{
    if (qobject_cast<QMdiArea *>(w) || qobject_cast<QScrollBar *>(w) || w->inherits("QTableCornerButton"))
        return false;
    return qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
        || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractItemView *>(w) || qobject_cast<QTabBar *>(w)
        || qobject_cast<QSlider *>(w) || (qobject_cast<QAbstractScrollArea *>(w) && w->focusPolicy() != Qt::NoFocus);
}

bool canScroll(QAbstractScrollArea *sa, Qt::Orientation o)
{
    if (o == Qt::Horizontal)
        return sa->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && sa->horizontalScrollBar()->maximum() > 0;
    return sa->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && sa->verticalScrollBar()->maximum() > 0;
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

QString overlapFault(QLabel *l)
{
    QWidget *parent = l->parentWidget();
    if (!parent || l->text().isEmpty())
        return {};
    // Only the part of the label its text covers.
    const QFontMetrics fm(l->font());
    const QRect textRect = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                               textSize(fm, l->text()).boundedTo(l->size()), l->geometry());
    for (QObject *o : parent->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        if (!s || s == l || !s->isVisible() || s->isWindow())
            continue;
        if (!(qobject_cast<QComboBox *>(s) || qobject_cast<QLineEdit *>(s) || qobject_cast<QAbstractSpinBox *>(s)
              || qobject_cast<QAbstractButton *>(s)))
            continue;
        if (textRect.intersects(s->geometry()))
            return QStringLiteral("drawn over %1").arg(describe(s));
    }
    return {};
}

void checkTree(QWidget *root, const QString &windowName, const QRect &screen, QStringList &out)
{
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisible() || (w != root && w->isWindow()) || isInternal(w, root))
            continue;
        QString fault = captionFault(w);
        if (auto *l = qobject_cast<QLabel *>(w); l && fault.isEmpty())
            fault = overlapFault(l);
        if (!fault.isEmpty())
            out << windowName + QStringLiteral(": ") + describe(w) + QStringLiteral(": ") + fault;
        if (w->isEnabled() && isControl(w)) {
            const QString reach = reachFault(w, screen);
            if (!reach.isEmpty())
                out << windowName + QStringLiteral(": ") + describe(w) + QStringLiteral(": ") + reach;
        }
    }
}

// Tab widgets of root whose nearest tab-widget ancestor is not below root.
QList<QTabWidget *> directTabWidgets(QWidget *root)
{
    QList<QTabWidget *> out;
    for (QTabWidget *t : root->findChildren<QTabWidget *>()) {
        bool nested = false;
        for (QWidget *p = t->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<QTabWidget *>(p))
                nested = true;
        if (!nested)
            out << t;
    }
    return out;
}

void visitTabs(QWidget *root, const QString &windowName, const QRect &screen, QStringList &out)
{
    for (QTabWidget *tw : directTabWidgets(root)) {
        if (!tw->isVisible())
            continue;
        const int keep = tw->currentIndex();
        for (int i = 0; i < tw->count(); ++i) {
            if (!tw->isTabVisible(i))
                continue;
            if (i != keep) {
                const QSignalBlocker quiet(tw);
                tw->setCurrentIndex(i);
                settle();
                checkTree(tw->widget(i), windowName + QStringLiteral(" [") + tw->tabText(i) + QLatin1Char(']'), screen,
                          out);
            }
            visitTabs(tw->widget(i), windowName, screen, out);
        }
        const QSignalBlocker quiet(tw);
        tw->setCurrentIndex(keep);
        settle();
    }
}

} // namespace

QRect screenRect()
{
    return {0, 0, ScreenWidth, ScreenHeight};
}

void useScreenOfTheWalk()
{
    // One file per process: both look tests start at once under ctest -j.
    const QString file = QDir::temp().filePath(QStringLiteral("palvexo-look-screen-%1.json").arg(getpid()));
    QFile f(file);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringLiteral("{ \"screens\": [ { \"name\": \"look\", \"x\": 0, \"y\": 0, \"width\": %1, "
                               "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
                    .arg(ScreenWidth).arg(ScreenHeight).toUtf8());
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + file).toLocal8Bit());
}

QString captionFault(QWidget *c)
{
    if (auto *b = qobject_cast<QAbstractButton *>(c))
        return buttonFault(b);
    if (auto *l = qobject_cast<QLabel *>(c))
        return labelFault(l);
    if (auto *g = qobject_cast<QGroupBox *>(c))
        return groupFault(g);
    if (auto *t = qobject_cast<QTabBar *>(c))
        return tabFault(t);
    if (auto *h = qobject_cast<QHeaderView *>(c))
        return headerFault(h);
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return lineEditFault(e);
    if (auto *cb = qobject_cast<QComboBox *>(c))
        return comboFault(cb);
    if (auto *m = qobject_cast<QMenuBar *>(c))
        return menuBarFault(m);
    if (auto *v = qobject_cast<QTableView *>(c))
        return unscrolledGridFault(v);
    return {};
}

QString reachFault(QWidget *control, const QRect &screen)
{
    QRect r = control->rect();
    QWidget *w = control;
    while (!w->isWindow()) {
        QWidget *p = w->parentWidget();
        if (!p)
            break;
        r.translate(w->pos());
        auto *sa = qobject_cast<QAbstractScrollArea *>(p->parentWidget());
        if (sa && sa->viewport() == p) {
            const QRect view = p->rect();
            const bool outH = r.left() < view.left() || r.right() > view.right();
            const bool outV = r.top() < view.top() || r.bottom() > view.bottom();
            if ((outH && !canScroll(sa, Qt::Horizontal)) || (outV && !canScroll(sa, Qt::Vertical)))
                return QStringLiteral("lies outside %1 (%2,%3 %4x%5 in a %6x%7 view) and it does not scroll there")
                    .arg(describe(sa)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                    .arg(view.width()).arg(view.height());
            // Scrolled into view, the control shows where the viewport is.
            r = r.intersected(view);
            if (r.isEmpty())
                r = view;
        } else if (!p->rect().contains(r)) {
            return QStringLiteral("lies outside %1 (%2,%3 %4x%5 in %6x%7)")
                .arg(describe(p)).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                .arg(p->width()).arg(p->height());
        }
        w = p;
    }
    const QRect global(w->mapToGlobal(r.topLeft()), r.size());
    if (!screen.contains(global))
        return QStringLiteral("off the %1x%2 screen at %3,%4 %5x%6")
            .arg(screen.width()).arg(screen.height()).arg(global.x()).arg(global.y())
            .arg(global.width()).arg(global.height());
    return {};
}

QStringList faults(QWidget *window, const QString &windowName)
{
    settle();
    QStringList out;
    // LOOK_DUMP=<window name> lists every visible widget of that window with its place.
    if (qEnvironmentVariable("LOOK_DUMP") == windowName) {
        QList<QWidget *> all{window};
        all += window->findChildren<QWidget *>();
        for (QWidget *w : std::as_const(all))
            if (w->isVisible())
                qInfo("%s at %d,%d %dx%d (global %d,%d)", qPrintable(describe(w)), w->x(), w->y(), w->width(),
                      w->height(), w->mapToGlobal(QPoint()).x(), w->mapToGlobal(QPoint()).y());
    }
    const QRect screen = screenRect();
    checkTree(window, windowName, screen, out);
    visitTabs(window, windowName, screen, out);
    out.removeDuplicates();
    return out;
}

} // namespace LookCheck
