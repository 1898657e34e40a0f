#include "LookCheck.h"
#include "LookCheckParts.h"
#include "DeliveredLook.h"
#include "TestScreen.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <cmath>
#include <typeinfo>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

namespace {

QSize textSize(const QFontMetrics &fm, const QString &text)
{
    const QStringList lines = shownText(text).split(QLatin1Char('\n'));
    int w = 0;
    for (QString l : lines) {
        // Blanks at a line's end (a "\r" is drawn as one) take no room on the screen.
        while (!l.isEmpty() && l.back().isSpace())
            l.chop(1);
        w = qMax(w, fm.horizontalAdvance(l));
    }
    return {w, fm.height() + (int(lines.size()) - 1) * fm.lineSpacing()};
}

QString tooSmall(const QSize &need, const QRect &has)
{
    return QStringLiteral("caption needs %1x%2 px, has %3x%4")
        .arg(need.width()).arg(need.height()).arg(has.width()).arg(has.height());
}

// A part of a check box or radio button as its style lays it out (its mark, its caption).
QRect checkButtonPart(QAbstractButton *b, QStyle::SubElement boxPart, QStyle::SubElement radioPart)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = b->rect();
    opt.text = b->text();
    return b->style()->subElementRect(qobject_cast<QCheckBox *>(b) ? boxPart : radioPart, &opt, b);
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
        const QRect room = checkButtonPart(b, QStyle::SE_CheckBoxContents, QStyle::SE_RadioButtonContents);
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
    // Tabs beyond the bar's width are cut at its edge, or hidden behind its scroll arrows.
    int shownWidth = bar->width();
    for (QToolButton *arrow : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        if (arrow->isVisible())
            shownWidth = std::min(shownWidth, arrow->x());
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
        else if (!vertical && (r.left() < 0 || r.right() >= shownWidth))
            out << QStringLiteral("tab \"%1\" runs past the tab bar's %2 px in sight").arg(bar->tabText(i)).arg(shownWidth);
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

// The field shows any of the items whole (a pick list shows every one of them there).
QString comboFault(QComboBox *c)
{
    if (c->count() == 0 && c->currentText().isEmpty())
        return {};
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.rect = c->rect();
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.currentText = c->currentText();
    QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    if (c->isEditable() && c->lineEdit())
        room = c->lineEdit()->geometry().adjusted(2, 0, -2, 0);
    const QFontMetrics fm(c->font());
    QString widest = c->currentText();
    // The label is drawn a few pixels in from the field's edge.
    constexpr int labelMargins = 4;
    int need = fm.horizontalAdvance(widest) + labelMargins;
    for (int i = 0; i < c->count() && i < 500; ++i) {
        const int w = fm.horizontalAdvance(c->itemText(i)) + labelMargins
            + (c->itemIcon(i).isNull() ? 0 : c->iconSize().width() + 4);
        if (w > need) {
            need = w;
            widest = c->itemText(i);
        }
    }
    if (need > room.width())
        return QStringLiteral("item \"%1\" needs %2 px, the field has %3").arg(widest).arg(need).arg(room.width());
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

// Columns a grid's visible width leaves out, whole or in part, reach the player only
// through its horizontal scroll bar: that bar must then be in sight whole (not below
// the fold of a scrolled page, not off the screen), or the columns are lost to him.
QString sidewaysScrollFault(QAbstractItemView *v, const QRect &screen)
{
    // The column heading of any grid: a table's, a tree's, or one a grid builds itself.
    QHeaderView *h = nullptr;
    for (QHeaderView *c : v->findChildren<QHeaderView *>(Qt::FindDirectChildrenOnly))
        if (c->orientation() == Qt::Horizontal)
            h = c;
    if (!h || !h->model() || !canScroll(v, Qt::Horizontal))
        return {};
    QScrollBar *bar = v->horizontalScrollBar();
    const QRect seen = bar->isVisible() ? bar->visibleRegion().boundingRect() : QRect();
    const QRect global(bar->mapToGlobal(seen.topLeft()), seen.size());
    if (seen.size() == bar->size() && screen.contains(global))
        return {};
    const int width = v->viewport()->width();
    QStringList out;
    int count = 0;
    for (int visual = 0; visual < h->count(); ++visual) {
        const int at = h->logicalIndex(visual);
        if (h->isSectionHidden(at))
            continue;
        const int x = h->sectionViewportPosition(at);
        if (x >= 0 && x + h->sectionSize(at) <= width)
            continue;
        if (++count <= 3) {
            const QString text = h->model()->headerData(at, Qt::Horizontal, Qt::DisplayRole).toString();
            out << (text.isEmpty() ? QStringLiteral("column %1").arg(at + 1) : QLatin1Char('"') + text + QLatin1Char('"'));
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 column%2 (%3%4) beyond its visible width of %5 px, and its scroll bar is out of sight")
        .arg(count).arg(count == 1 ? QString() : QStringLiteral("s"), out.join(QStringLiteral(", ")),
                        count > 3 ? QStringLiteral(", ...") : QString()).arg(width);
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

} // namespace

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

namespace {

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

// ---------------------------------------------------------------------------------
// Readable text: what is drawn in the text's place, with the skin on.

// Text drawn at least this far from its background reads; light grey on white (the
// faint text of a disabled control) is about 1.6, black on a dark skin's field 1.3, a
// vanished caption 1.1.
constexpr double ReadableContrast = 2.0;
constexpr double ReadableDisabledContrast = 1.3;

double linear(int v)
{
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double ratio(double a, double b)
{
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// Where the widget draws its text (widget coordinates), or an empty rect when it
// shows none.
QList<QRect> textAreas(QWidget *w)
{
    const auto inner = [](QRect r) { return r.adjusted(1, 1, -1, -1); };
    if (auto *l = qobject_cast<QLabel *>(w)) {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull())
            return {};
        QRect room = l->contentsRect();
        const int m = l->margin();
        room.adjust(m, m, -m, -m);
        const bool rich = l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich || l->wordWrap())
            return {room};
        return {QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                    textSize(QFontMetrics(l->font()), l->text()).boundedTo(room.size()), room)};
    }
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        if (b->text().trimmed().isEmpty())
            return {};
        if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
            return {checkButtonPart(b, QStyle::SE_CheckBoxContents, QStyle::SE_RadioButtonContents)};
        if (auto *t = qobject_cast<QToolButton *>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly
                                                         && !t->icon().isNull())
            return {};
        return {inner(buttonContents(b))};
    }
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        if (g->title().trimmed().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.rect = g->rect();
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        return {g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g)};
    }
    if (auto *t = qobject_cast<QTabBar *>(w)) {
        QList<QRect> out;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i) && !t->tabText(i).trimmed().isEmpty())
                out << t->tabRect(i).adjusted(4, 3, -4, -3);
        return out;
    }
    if (auto *h = qobject_cast<QHeaderView *>(w)) {
        QAbstractItemModel *m = h->model();
        if (!m)
            return {};
        const int count = h->orientation() == Qt::Horizontal ? m->columnCount(h->rootIndex()) : m->rowCount(h->rootIndex());
        for (int i = 0; i < count && i < 50; ++i) {
            if (h->isSectionHidden(i) || h->sectionSize(i) <= 8
                || m->headerData(i, h->orientation(), Qt::DisplayRole).toString().trimmed().isEmpty())
                continue;
            const int at = h->sectionViewportPosition(i);
            const QRect r = h->orientation() == Qt::Horizontal ? QRect(at, 0, h->sectionSize(i), h->height())
                                                               : QRect(0, at, h->width(), h->sectionSize(i));
            return {r.adjusted(3, 2, -3, -2)};
        }
        return {};
    }
    if (auto *e = qobject_cast<QLineEdit *>(w)) {
        if (e->text().trimmed().isEmpty() || e->echoMode() != QLineEdit::Normal)
            return {};
        return {e->rect().adjusted(3, 3, -3, -3)};
    }
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        if (c->currentText().trimmed().isEmpty())
            return {};
        if (c->isEditable() && c->lineEdit())
            return {c->lineEdit()->geometry().adjusted(1, 1, -1, -1)};
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.rect = c->rect();
        opt.currentText = c->currentText();
        return {inner(c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c))};
    }
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
        if (s->text().trimmed().isEmpty())
            return {};
        if (auto *e = s->findChild<QLineEdit *>())
            return {e->geometry().adjusted(1, 1, -1, -1)};
    }
    return {};
}

// Up to three texts an item view shows: its current item and the first rows (view
// coordinates of the viewport).
QList<QRect> itemTextAreas(QAbstractItemView *v)
{
    QList<QRect> out;
    QAbstractItemModel *m = v->model();
    if (!m)
        return out;
    QList<QModelIndex> shown;
    if (v->currentIndex().isValid())
        shown << v->currentIndex();
    const QModelIndex first = v->indexAt(QPoint(2, 2));
    if (first.isValid()) {
        shown << first;
        const QModelIndex second = v->indexAt(QPoint(2, v->visualRect(first).bottom() + 3));
        if (second.isValid() && second != first)
            shown << second;
    }
    for (QModelIndex i : std::as_const(shown)) {
        // The first column of the row that shows text.
        for (int c = 0; c < m->columnCount(i.parent()) && c < 40; ++c) {
            const QModelIndex at = i.sibling(i.row(), c);
            const QRect r = v->visualRect(at);
            if (r.width() > 8 && !at.data(Qt::DisplayRole).toString().trimmed().isEmpty()) {
                out << r.adjusted(3, 2, -3, -2);
                break;
            }
        }
    }
    return out;
}

QString contrastFault(const QImage &shot, const QRect &where, bool enabled)
{
    const double c = strongestContrast(shot, where);
    if (c <= 0)
        return {};
    const double need = enabled ? ReadableContrast : ReadableDisabledContrast;
    if (c < need)
        return QStringLiteral("text hardly readable (contrast %1:1 with what is behind it, needs %2)")
            .arg(c, 0, 'f', 2).arg(need, 0, 'f', 1);
    return {};
}

// The palette role a control writes its text in.
QPalette::ColorRole textRole(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractItemView *>(w)
        || (qobject_cast<QComboBox *>(w) && static_cast<QComboBox *>(w)->isEditable()))
        return QPalette::Text;
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

// A disabled control the window writes in a colour of its own (a partition slot's black
// number), not in the skin's greyed text: its text is meant to be read, so it is held to
// what an enabled control's is.
bool writtenAsEnabled(QWidget *w)
{
    if (w->isEnabled() || Look::stateText(w).isValid())
        return true;
    const QPalette::ColorRole role = textRole(w);
    return w->palette().color(QPalette::Disabled, role)
        != QApplication::palette(w).color(QPalette::Disabled, role);
}

// The text of w against what the shot shows behind it.
QString readabilityFault(QWidget *w, QWidget *shotRoot, const QImage &shot)
{
    if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
        QWidget *port = v->viewport();
        const QRect seen = port->visibleRegion().boundingRect();
        for (const QRect &r : itemTextAreas(v)) {
            // A text scrolled partly out of sight is judged where it shows whole.
            const QRect part = r.intersected(seen);
            if (part != r || part.width() < 4 || part.height() < 4)
                continue;
            const QString f = contrastFault(shot, QRect(port->mapTo(shotRoot, part.topLeft()), part.size()),
                                            v->isEnabled());
            if (!f.isEmpty())
                return QStringLiteral("item: ") + f;
        }
        return {};
    }
    const QRect seen = w->visibleRegion().boundingRect();
    for (const QRect &r : textAreas(w)) {
        const QRect part = r.intersected(seen);
        if (part != r || part.width() < 4 || part.height() < 4)
            continue;
        const QString f = contrastFault(shot, QRect(w->mapTo(shotRoot, part.topLeft()), part.size()),
                                        writtenAsEnabled(w));
        if (!f.isEmpty())
            return f;
    }
    return {};
}

// ---------------------------------------------------------------------------------
// Colours given for a state: a background given alone must take a text that reads on it,
// and a text given alone a background it reads on, under every skin. Judged from the
// colours themselves, so a cell scrolled out of sight or a number painted after the
// window opened is judged too.

constexpr double GivenColourContrast = 3.0;
// The light face a coloured text was chosen for: a text colour the window gives that is
// faint even there (a dimmed grey) is held to what it shows there, not to the full line.
const QColor LightFace(0xf0f0f0);

QString pairFault(const QString &what, const QColor &text, const QColor &background, bool textGiven = false)
{
    const double c = contrast(text, background);
    const double need = textGiven ? qMin(GivenColourContrast, contrast(text, LightFace) - 0.01) : GivenColourContrast;
    if (c >= need)
        return {};
    return QStringLiteral("%1text %2 on %3 hardly readable (contrast %4:1, needs %5)")
        .arg(what, text.name(), background.name())
        .arg(c, 0, 'f', 2)
        .arg(need, 0, 'f', 1);
}

// The text of the view's cells that the model colours on one side only, against the other
// side as the view draws it; a delegate of the window's own is judged on what it paints.
QString cellColourFault(QAbstractItemView *v)
{
    QAbstractItemModel *m = v->model();
    if (!m || !v->isEnabled() || qobject_cast<QHeaderView *>(v))
        return {};
    QAbstractItemDelegate *delegate = v->itemDelegate();
    const bool ownDelegate = delegate && typeid(*delegate) != typeid(QStyledItemDelegate);
    const QPalette pal = v->palette();
    const int rows = qMin(m->rowCount(v->rootIndex()), 200);
    const int columns = qMin(m->columnCount(v->rootIndex()), 40);
    int painted = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex i = m->index(r, c, v->rootIndex());
            const QString text = i.data(Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty())
                continue;
            const QVariant bgRole = i.data(Qt::BackgroundRole);
            const QVariant fgRole = i.data(Qt::ForegroundRole);
            const QColor bg = bgRole.canConvert<QBrush>() ? bgRole.value<QBrush>().color() : QColor();
            const QColor fg = fgRole.canConvert<QBrush>() ? fgRole.value<QBrush>().color() : QColor();
            const QString where = QStringLiteral("cell %1,%2 '%3': ").arg(r).arg(c).arg(text.left(20));
            if (bg.isValid() != fg.isValid()) {
                const QString f = pairFault(where, fg.isValid() ? fg : pal.color(QPalette::Text),
                                            bg.isValid() ? bg : pal.color(QPalette::Base), fg.isValid());
                if (!f.isEmpty())
                    return f;
            }
            if (!ownDelegate || painted >= 60)
                continue;
            // What the window's delegate paints on the view's own field.
            ++painted;
            QStyleOptionViewItem opt;
            opt.initFrom(v->viewport());
            opt.widget = v;
            opt.font = v->font();
            opt.rect = QRect(QPoint(0, 0), v->visualRect(i).size().expandedTo(QSize(24, 18)));
            opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            QImage cell(opt.rect.size(), QImage::Format_RGB32);
            cell.fill(pal.color(QPalette::Base));
            {
                QPainter p(&cell);
                delegate->paint(&p, opt, i);
            }
            const double seen = strongestContrast(cell, cell.rect().adjusted(2, 2, -2, -2));
            if (seen > 1 && seen < ReadableContrast)
                return where + QStringLiteral("painted text hardly readable (contrast %1:1, needs %2)")
                    .arg(seen, 0, 'f', 2).arg(ReadableContrast, 0, 'f', 1);
        }
    }
    return {};
}

// A control whose state colour was given on one side only, against the side the skin
// gives it: the text its background took, or the face its text took and, with none,
// the window it stands on.
QString stateColourFault(QWidget *w)
{
    const QColor bg = Look::stateBackground(w), text = Look::stateText(w);
    if (bg.isValid() == text.isValid() || !w->isEnabled())
        return {};
    if (bg.isValid())
        return pairFault(QString(), w->palette().color(w->foregroundRole()), bg);
    // The light face the text was given where the skin's would not let it read.
    const QColor face = w->property("lookStateFace").value<QColor>();
    if (face.isValid())
        return pairFault(QString(), text, face, true);
    QWidget *parent = w->parentWidget();
    const QPalette behind = parent ? parent->palette().resolve(QApplication::palette(parent)) : QApplication::palette(w);
    return pairFault(QString(), text, behind.color(QPalette::Window), true);
}

// ---------------------------------------------------------------------------------
// The window's own background: the skin's, or a colour the window itself gives.

// A shade the style draws from one of these colours (a tab's pane, a frame) stays close
// to it; a window left in another skin's colours is far (light on dark: 10:1 and more).
bool near(QRgb a, QRgb b)
{
    return ratio(luminance(a), luminance(b)) <= 1.5;
}

// The colour most of root shows in the shot.
QRgb mostShown(const QImage &shot, const QRect &area)
{
    const QRect r = area.intersected(shot.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = r.left(); x <= r.right(); x += 2)
            ++counts[line[x] & 0xffffff];
    }
    QRgb most = 0;
    int seen = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > seen)
            seen = it.value(), most = it.key();
    return most;
}

QString backgroundFault(QWidget *root)
{
    // The page itself: a page of a tab nested in a scrolled page may lie outside the
    // window's picture.
    const QRect area = root->rect();
    if (area.width() < 40 || area.height() < 40)
        return {};
    const QImage rgb = root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb shown = mostShown(rgb, rgb.rect());
    // The skin's colours of a window, a field and a button, and those a window, one of
    // its frames or one of its panels was given of its own.
    QList<QRgb> allowed;
    auto allow = [&](const QPalette &p) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::AlternateBase})
            allowed << (p.color(QPalette::Active, role).rgb() & 0xffffff);
    };
    allow(QApplication::palette(root));
    // A work area shows its own backdrop (or the wallpaper) behind its windows.
    for (QMdiArea *area : root->findChildren<QMdiArea *>())
        allowed << (area->background().color().rgb() & 0xffffff);
    for (QWidget *w = root; w; w = w->parentWidget())
        allow(w->palette());
    // A palette a style sheet wrote (the sheet styles its widget through it) is not one
    // the window gave.
    auto styled = [root](QWidget *w) {
        for (; w && w != root; w = w->parentWidget())
            if (!w->styleSheet().isEmpty())
                return true;
        return false;
    };
    for (QWidget *w : root->findChildren<QWidget *>())
        if (w->isVisible() && w->testAttribute(Qt::WA_SetPalette) && !styled(w)
            && w->width() * w->height() * 4 >= area.width() * area.height())
            allow(w->palette());
    for (QRgb a : std::as_const(allowed))
        if (near(shown, a))
            return {};
    return QStringLiteral("background %1 is not the skin's window colour %2")
        .arg(QColor(shown).name(), QApplication::palette(root).color(QPalette::Window).name());
}

// ---------------------------------------------------------------------------------

struct Walk {
    QWidget *window;
    QString name;
    QRect screen;
    QHash<QString, ControlName> names;
};

void checkTree(QWidget *root, const Walk &walk, const QString &windowName, QStringList &out)
{
    const QImage shot = walk.window->grab().toImage();
    // LOOK_SHOT=<window name> keeps the pictures the walk judged the window by.
    if (qEnvironmentVariable("LOOK_SHOT") == walk.name)
        shot.save(QDir::temp().filePath(QStringLiteral("look-%1-%2.png").arg(walk.name).arg(quintptr(root), 0, 16)));
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    auto add = [&](QWidget *w, const QString &fault) {
        if (!fault.isEmpty())
            out << windowName + QStringLiteral(": ") + describe(w) + QStringLiteral(": ") + fault;
    };
    add(root, backgroundFault(root));
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->isVisible() || (w != root && w->isWindow()) || isInternal(w, root))
            continue;
        QString fault = captionFault(w);
        if (auto *l = qobject_cast<QLabel *>(w); l && fault.isEmpty())
            fault = overlapFault(l);
        add(w, fault);
        add(w, readabilityFault(w, walk.window, shot));
        add(w, stateColourFault(w));
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(w, indicatorFault(b));
        if (auto *v = qobject_cast<QAbstractItemView *>(w))
            add(w, cellColourFault(v));
        add(w, nameCaptionFault(w, walk.names));
        add(w, columnNameFault(w, walk.name));
        add(w, drawnNumberFault(w));
        add(w, scaleFault(w));
        if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            add(w, elidedItemFault(v));
            add(w, sidewaysScrollFault(v, walk.screen));
        }
        if (auto *c = qobject_cast<QComboBox *>(w); c && c->isEnabled())
            add(w, comboPopupFault(c));
        if (w->isEnabled() && isControl(w)) {
            const QString reach = reachFault(w, walk.screen);
            add(w, reach);
            if (reach.isEmpty())
                add(w, coveredFault(w, walk.window));
        }
    }
}

// The hidden tab i, current: the bar as painted must not change when the tab's caption
// goes (a hidden current tab painted anyway shows a piece of its caption at the bar's edge).
QString hiddenTabFault(QTabBar *bar, int i)
{
    const QImage shown = bar->grab().toImage();
    const QString text = bar->tabText(i);
    bar->setTabText(i, QString());
    const QImage blank = bar->grab().toImage();
    bar->setTabText(i, text);
    return shown == blank ? QString() : QStringLiteral("the hidden tab \"%1\" shows on its bar").arg(text);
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

void visitTabs(QWidget *root, const Walk &walk, QStringList &out)
{
    const QString &windowName = walk.name;
    for (QTabWidget *tw : directTabWidgets(root)) {
        if (!tw->isVisible())
            continue;
        const int keep = tw->currentIndex();
        for (int i = 0; i < tw->count(); ++i) {
            if (!tw->isTabVisible(i)) {
                // A page the program shows without its tab (a button opens it): nothing of
                // that tab may show on the bar.
                const QSignalBlocker quiet(tw);
                tw->setCurrentIndex(i);
                settle();
                if (const QString fault = hiddenTabFault(tw->tabBar(), i); !fault.isEmpty())
                    out << windowName + QStringLiteral(": ") + describe(tw) + QStringLiteral(": ") + fault;
                continue;
            }
            if (i != keep) {
                const QSignalBlocker quiet(tw);
                tw->setCurrentIndex(i);
                settle();
                checkTree(tw->widget(i), walk, windowName + QStringLiteral(" [") + tw->tabText(i) + QLatin1Char(']'),
                          out);
            }
            visitTabs(tw->widget(i), walk, out);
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
    TestScreen::use(ScreenWidth, ScreenHeight);
}


double contrast(const QColor &a, const QColor &b)
{
    return ratio(luminance(a.rgb()), luminance(b.rgb()));
}

double strongestContrast(const QImage &image, const QRect &rect)
{
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return 0;
    const QImage part = image.copy(r).convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < part.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            ++counts[line[x] & 0xffffff];
    }
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            back = it.key();
        }
    const double lb = luminance(back);
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, ratio(lb, luminance(it.key())));
    return best;
}

// The plain style's own rings show 1.65:1 (box) and 2.1:1 (radio) on its light window; a
// ring below 1.5:1 is lost on its panel (a dark skin left to the style's shade: 1.2:1).
constexpr double IndicatorContrast = 1.5;

double indicatorContrast(QAbstractButton *b)
{
    auto *box = qobject_cast<QCheckBox *>(b);
    if ((!box && !qobject_cast<QRadioButton *>(b)) || b->isChecked() || !b->isVisible()
        || (box && box->checkState() != Qt::Unchecked))
        return 0;
    const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = checkButtonPart(b, QStyle::SE_CheckBoxIndicator, QStyle::SE_RadioButtonIndicator)
                        .intersected(shot.rect());
    if (r.width() < 4 || r.height() < 4)
        return 0;
    // The panel: what most of the control shows (its ring is a small part of it).
    const QRgb panel = mostShown(shot, shot.rect());
    double best = 1;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = qMax(best, ratio(luminance(panel), luminance(shot.pixel(x, y))));
    return best;
}

QString indicatorFault(QAbstractButton *b)
{
    if (!b->isEnabled())
        return {};
    const double c = indicatorContrast(b);
    if (c <= 0 || c >= IndicatorContrast)
        return {};
    return QStringLiteral("its unchecked ring hardly seen (contrast %1:1 with its panel, needs %2)")
        .arg(c, 0, 'f', 2).arg(IndicatorContrast, 0, 'f', 1);
}

QString elidedItemFault(QAbstractItemView *v)
{
    QAbstractItemModel *m = v->model();
    if (!m)
        return {};
    QStringList out;
    const QRect port = v->viewport()->rect();
    QModelIndex row = v->indexAt(QPoint(2, 2));
    for (int seen = 0; row.isValid() && seen < 40 && out.size() < 3; ++seen) {
        const QRect rowRect = v->visualRect(row);
        for (int c = 0; c < m->columnCount(row.parent()) && c < 60 && out.size() < 3; ++c) {
            const QModelIndex at = row.sibling(row.row(), c);
            const QRect r = v->visualRect(at);
            if (r.isEmpty() || !port.intersects(r))
                continue;
            const QString text = at.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                continue;
            QAbstractItemDelegate *d = v->itemDelegateForIndex(at);
            if (!d)
                continue;
            int need;
            if (qobject_cast<QStyledItemDelegate *>(d)) {
                QStyleOptionViewItem opt;
                opt.initFrom(v);
                opt.font = v->font();
                opt.decorationSize = v->iconSize().isValid() ? v->iconSize() : QSize(16, 16);
                need = d->sizeHint(opt, at).width();
            } else {
                // The plain item delegate (combo lists): text between two focus margins.
                QFont f = v->font();
                if (const QVariant fv = at.data(Qt::FontRole); fv.canConvert<QFont>())
                    f = fv.value<QFont>().resolve(f);
                const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
                need = int(std::ceil(QFontMetricsF(f).horizontalAdvance(text))) + 2 * margin;
                if (at.data(Qt::DecorationRole).isValid())
                    need += v->iconSize().width() + 2 * margin;
                if (at.data(Qt::CheckStateRole).isValid())
                    need += v->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, v) + 2 * margin;
            }
            // The delegate lays the text in the cell less its margins and cuts what
            // passes it by any fraction of a pixel.
            if (need > r.width())
                out << QStringLiteral("item \"%1\" cut: needs %2 px, has %3").arg(text.left(40)).arg(need).arg(r.width());
        }
        const QModelIndex next = v->indexAt(QPoint(2, rowRect.bottom() + 3));
        if (!next.isValid() || next == row || rowRect.bottom() > port.bottom())
            break;
        row = next;
    }
    return out.join(QStringLiteral("; "));
}

QString comboPopupFault(QComboBox *c)
{
    if (c->count() == 0 || !c->isVisible())
        return {};
    c->showPopup();
    QAbstractItemView *v = c->view();
    QWidget *popup = v->window();
    settle();
    QString fault;
    if (popup->isVisible()) {
        fault = elidedItemFault(v);
        const QModelIndex current = v->currentIndex().isValid() ? v->currentIndex() : v->model()->index(0, c->modelColumn());
        const QRect r = v->visualRect(current).intersected(v->viewport()->rect()).adjusted(3, 2, -3, -2);
        if (!c->itemText(current.row()).trimmed().isEmpty() && r.width() > 4 && r.height() > 4) {
            const QImage shot = popup->grab().toImage();
            const QString f = contrastFault(shot, QRect(v->viewport()->mapTo(popup, r.topLeft()), r.size()), true);
            if (!f.isEmpty())
                fault += (fault.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("current item of its list: ") + f;
        }
    }
    c->hidePopup();
    settle();
    if (!fault.isEmpty())
        fault = QStringLiteral("its list: ") + fault;
    return fault;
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
    const Walk walk{window, windowName, screenRect(), controlNames(window)};
    checkTree(window, walk, windowName, out);
    visitTabs(window, walk, out);
    out.removeDuplicates();
    return out;
}

} // namespace LookCheck
