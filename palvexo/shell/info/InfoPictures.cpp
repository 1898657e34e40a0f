/*
 * Turns a GameTables::Table into a picture and wraps it in a scrollable page. layout() measures
 * everything first, paint() calls it and draws at those positions, and tablePage() shows the
 * result in a label. The two must agree on fonts, wrapping and gaps, because the image is created
 * at the height layout() worked out before anything is drawn. placeholder() stands apart and only
 * makes a framed text panel.
 */
#include "InfoPictures.h"
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace InfoPictures {

QLabel *placeholder(const QString &objectName, const QString &subject, const QSize &size)
{
    // Created without a parent, so the caller has to place it in a layout or widget, or delete it.
    auto *label = new QLabel(subject.trimmed());
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFixedSize(size);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPixelSize(22);
    label->setFont(f);
    return label;
}

namespace {

QFont sized(int pixels, bool bold)
{
    // Sizes are in pixels, not points, so the text keeps its proportion to the picture whatever
    // the screen's DPI.
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

int textHeight(const QFont &font, const QString &text, int width)
{
    // The huge height leaves room for any number of wrapped lines. Font, width and wrapping must
    // match those paint() uses, or the text will not fit the rectangle reserved for it.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height();
}

// Neighbouring equal group texts make one cell: [first, last] column of each.
QList<QPair<int, int>> groupSpans(const QStringList &groups)
{
    QList<QPair<int, int>> spans;
    for (int c = 0; c < groups.size(); ++c) {
        // Only neighbours are merged, so a text that returns later starts a new cell. The texts
        // "", "A", "A", "B" give [0,0], [1,2] and [3,3].
        if (!spans.isEmpty() && groups[spans.last().first] == groups[c])
            spans.last().second = c;
        else
            spans.append({c, c});
    }
    return spans;
}

// The columns' widths at one body size: each as wide as its widest text.
QList<int> naturalColumns(const GameTables::Table &t, const QFont &head, const QFont &body, int padding)
{
    const QFontMetrics hm(head), bm(body);
    // The heads decide how many columns there are; cells beyond them in a longer row are ignored.
    QList<int> cols;
    for (const QString &h : t.heads)
        cols << hm.horizontalAdvance(h) + 2 * padding;
    for (const QStringList &row : t.rows)
        for (int c = 0; c < row.size() && c < cols.size(); ++c)
            cols[c] = std::max(cols[c], bm.horizontalAdvance(row[c]) + 2 * padding);
    // A group's text across its columns: the last of them takes what is missing.
    for (auto [first, last] : groupSpans(t.groups)) {
        // Spans run from left to right, so once one passes the last column the later ones do too.
        if (last >= cols.size())
            break;
        int across = 0;
        for (int c = first; c <= last; ++c)
            across += cols[c];
        const int need = hm.horizontalAdvance(t.groups[first]) + 2 * padding;
        // Columns of 40 and 50 under a group text that needs 120 are 30 short, so the second grows
        // to 80.
        if (need > across)
            cols[last] += need - across;
    }
    return cols;
}

} // namespace

int TableLayout::tableWidth() const
{
    int w = 0;
    for (int c : columns)
        w += c;
    return w;
}

TableLayout layout(const GameTables::Table &t, int width)
{
    TableLayout l;
    l.width = width;
    l.margin = 16;
    l.padding = 8;
    const int room = width - 2 * l.margin;
    l.title = sized(20, true);
    l.titleHeight = textHeight(l.title, t.title, room);

    // The largest body size at which every column fits; the room left shared out.
    int size = 15;
    // Tries 15 pixels and goes down one at a time, measuring all columns again each time. Size 9
    // is the floor and ends the loop whether or not the columns fit.
    for (;; --size) {
        l.head = sized(size, true);
        l.body = sized(size, false);
        l.columns = naturalColumns(t, l.head, l.body, l.padding);
        if (l.tableWidth() <= room || size <= 9)
            break;
    }
    // The empty check also prevents a division by zero on pages that have only notes. Spare pixels
    // are shared evenly and the remainder goes to the first columns: 11 over three columns adds 4,
    // 4 and 3.
    if (!l.columns.isEmpty() && l.tableWidth() < room) {
        const int extra = room - l.tableWidth();
        for (int c = 0; c < l.columns.size(); ++c)
            l.columns[c] += extra / int(l.columns.size()) + (c < extra % int(l.columns.size()) ? 1 : 0);
    }
    // The bold head font sets one height for group, head and body rows alike.
    l.rowHeight = QFontMetrics(l.head).height() + 10;
    // A page without rows is all text, so its paragraphs get a larger font.
    l.notes = sized(t.rows.isEmpty() ? 17 : 14, false);

    l.tableTop = l.margin + l.titleHeight + 14;
    int y = l.tableTop;
    // Counts the body rows, the head row and the group row if there is one. This sum and the gaps
    // of 14 and 10 are repeated by paint() as it moves y; change them in both places or the last
    // notes fall outside the image.
    if (!t.heads.isEmpty())
        y += l.rowHeight * (int(t.rows.size()) + 1 + (t.groups.isEmpty() ? 0 : 1)) + 14;
    for (const QString &n : t.notes) {
        l.noteHeights << textHeight(l.notes, n, room);
        y += l.noteHeights.last() + 10;
    }
    l.height = y + l.margin;
    return l;
}

QImage paint(const GameTables::Table &t, int width)
{
    const TableLayout l = layout(t, width);
    QImage image(l.width, l.height, QImage::Format_RGB32);
    // Fixed colours: the table reads the same under every skin.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int room = width - 2 * l.margin;
    p.setPen(QColor(0x1a, 0x3a, 0x6b));
    p.setFont(l.title);
    p.drawText(QRect(l.margin, l.margin, room, l.titleHeight), Qt::TextWordWrap | Qt::AlignHCenter, t.title);

    int y = l.tableTop;
    const QColor grid(0x9a, 0xa8, 0xb8);
    // y is captured by reference, so advancing it below moves the next row's cells. The font is
    // whatever was set last, which is why it is set before each kind of row.
    auto cell = [&](int x, int w, const QString &text, const QColor &fill) {
        const QRect r(x, y, w, l.rowHeight);
        p.fillRect(r, fill);
        p.setPen(grid);
        // A one-pixel outline reaches one pixel past its rectangle on the right and bottom; the
        // adjustment keeps it inside the cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(l.padding, 0, -l.padding, 0), Qt::AlignCenter, text);
    };
    if (!t.heads.isEmpty()) {
        if (!t.groups.isEmpty()) {
            p.setFont(l.head);
            for (auto [first, last] : groupSpans(t.groups)) {
                int x = l.margin, w = 0;
                for (int c = 0; c < first; ++c)
                    x += l.columns[c];
                // Stops at the last real column, in case there are more group texts than heads.
                for (int c = first; c <= last && c < l.columns.size(); ++c)
                    w += l.columns[c];
                cell(x, w, t.groups[first], QColor(0xc8, 0xd6, 0xe8));
            }
            y += l.rowHeight;
        }
        p.setFont(l.head);
        int x = l.margin;
        for (int c = 0; c < t.heads.size(); ++c) {
            cell(x, l.columns[c], t.heads[c], QColor(0xdd, 0xe6, 0xf0));
            x += l.columns[c];
        }
        y += l.rowHeight;
        p.setFont(l.body);
        for (int r = 0; r < t.rows.size(); ++r) {
            x = l.margin;
            // Odd rows get a light tint so that long rows are easier to follow.
            const QColor fill = r % 2 ? QColor(0xf3, 0xf6, 0xfa) : QColor(Qt::white);
            for (int c = 0; c < t.rows[r].size() && c < l.columns.size(); ++c) {
                cell(x, l.columns[c], t.rows[r][c], fill);
                x += l.columns[c];
            }
            y += l.rowHeight;
        }
        y += 14;
    }
    p.setFont(l.notes);
    p.setPen(Qt::black);
    for (int i = 0; i < t.notes.size(); ++i) {
        p.drawText(QRect(l.margin, y, room, l.noteHeights[i]), Qt::TextWordWrap, t.notes[i]);
        y += l.noteHeights[i] + 10;
    }
    return image;
}

QWidget *tablePage(const QString &objectName, const GameTables::Table &table, const QSize &room)
{
    auto *box = new QScrollArea;
    box->setFrameShape(QFrame::NoFrame);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // As wide as the room with a vertical scroll bar beside it, so no page scrolls sideways.
    const int bar = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box->verticalScrollBar());
    auto *label = new QLabel;
    label->setObjectName(objectName);
    // The 4 pixels are a little slack beyond the scroll bar's width.
    label->setPixmap(QPixmap::fromImage(paint(table, room.width() - bar - 4)));
    // Fixed at the picture's size, so a tall table makes the area scroll instead of being
    // squeezed.
    label->setFixedSize(label->pixmap().size());
    // The sheet is white under every skin, as the table is painted.
    QPalette sheet = label->palette();
    sheet.setColor(QPalette::Window, Qt::white);
    label->setPalette(sheet);
    label->setAutoFillBackground(true);
    // The scroll area takes ownership of the label here; the area itself has no parent, so the
    // caller must take it.
    box->setWidget(label);
    return box;
}

} // namespace InfoPictures
