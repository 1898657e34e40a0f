/*
 * Paints laid-out pages on printers, PDF files and images, and also writes their texts as plain
 * lines. The outputs fetch pages through ReportDocument::page, which hides whether they are stored
 * or come from a source. Painted output ends in paintPage, which takes layout pixels and a scale
 * to device dots; paint and paintPages choose the page range and the device around it. Files go
 * through WholeSaveFile: open, write, then commit, and a failure at either end is thrown as
 * std::runtime_error with the reason.
 */
#include "ReportDocument.h"
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include "WholeSaveFile.h"
#include <QtMath>
#include <algorithm>
#include <stdexcept>

QStringList ReportPage::texts() const
{
    QStringList out;
    for (const PageItem &i : items)
        if (i.kind == PageItem::Kind::Text)
            out << i.text;
    return out;
}

// One page can hold several items of the same name, since a detail band prints once per row; they
// come back in painting order.
QList<PageItem> ReportPage::itemsNamed(const QString &name) const
{
    QList<PageItem> out;
    for (const PageItem &i : items)
        if (i.name().compare(name, Qt::CaseInsensitive) == 0)
            out << i;
    return out;
}

// Only the first match counts, and an empty result can mean either no such item or an item with no
// text.
QString ReportPage::textOf(const QString &name) const
{
    for (const PageItem &i : items)
        if (i.name().compare(name, Qt::CaseInsensitive) == 0)
            return i.text;
    return {};
}

int ReportPage::bandCount(const QString &name) const
{
    int n = 0;
    for (const PlacedBand &b : bands)
        n += b.name.compare(name, Qt::CaseInsensitive) == 0;
    return n;
}

int ReportPage::bandCount(BandType type) const
{
    int n = 0;
    for (const PlacedBand &b : bands)
        n += b.type == type;
    return n;
}

QSizeF ReportDocument::pageSizePx() const
{
    QSizeF mm = pageSize.size(QPageSize::Millimeter);
    // The size is taken upright and turned here: A4, 210 by 297 mm, becomes 297 by 210, about
    // 1122.5 by 793.7 layout pixels.
    if (orientation == QPageLayout::Landscape)
        mm.transpose();
    return {LayoutUnits::fromMm(mm.width()), LayoutUnits::fromMm(mm.height())};
}

// The index counts from 0 and must be below pageCount() for stored pages. A source may lay the
// page out on the call, so keep the result instead of asking twice.
ReportPage ReportDocument::page(int index) const
{
    if (source)
        return source->page(index);
    return pages.at(index);
}

namespace ReportRender {

namespace {

QRectF scaled(const QRectF &r, double s)
{
    return {r.x() * s, r.y() * s, r.width() * s, r.height() * s};
}

void paintFrame(QPainter &p, const QRectF &r, const ReportFrame &f, double s)
{
    if (!f.sides || f.width <= 0)
        return;
    // Sides are filled strips lying inside the rectangle, so a frame never widens its item. A
    // width of 2 at scale 3.125 gives strips of 6.25 dots.
    const double w = f.width * s;
    if (f.sides & ReportFrame::Left)
        p.fillRect(QRectF(r.left(), r.top(), w, r.height()), f.color);
    if (f.sides & ReportFrame::Right)
        p.fillRect(QRectF(r.right() - w, r.top(), w, r.height()), f.color);
    if (f.sides & ReportFrame::Top)
        p.fillRect(QRectF(r.left(), r.top(), r.width(), w), f.color);
    if (f.sides & ReportFrame::Bottom)
        p.fillRect(QRectF(r.left(), r.bottom() - w, r.width(), w), f.color);
}

void paintShape(QPainter &p, const QRectF &r, const ItemStyle &st, double s)
{
    QPen pen(st.pen);
    pen.setWidthF(st.penWidth * s);
    // A QPen of width 0 still draws a hairline, so no outline needs NoPen.
    p.setPen(st.penWidth > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(st.brush.isValid() ? QBrush(st.brush) : QBrush(Qt::NoBrush));
    switch (st.shape) {
    case ShapeKind::Rectangle:
        if (st.penWidth > 0) {
            // The stroke is centred on its path, so the path moves in by half the pen: for a side
            // from 0 to 100 and a pen of 2 it runs from 1 to 99, and the ink ends at the
            // rectangle's edges.
            const double half = pen.widthF() / 2;
            p.drawRect(r.adjusted(half, half, -half, -half));
        } else {
            p.drawRect(r);
        }
        break;
    case ShapeKind::Ellipse:
        p.drawEllipse(r);
        break;
    case ShapeKind::HorizontalLine:
        // Lines run through the middle of the rectangle, so its height places a horizontal line
        // without thickening it.
        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        break;
    case ShapeKind::VerticalLine:
        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        break;
    }
}

void paintImage(QPainter &p, const QRectF &r, const ItemStyle &st, double s)
{
    if (st.image.isNull())
        return;
    // Stretching fills the rectangle and does not keep the picture's proportions.
    if (st.stretchImage) {
        p.drawImage(r, st.image);
        return;
    }
    // At its own size, counted in layout pixels.
    QSizeF size(st.image.width() * s, st.image.height() * s);
    QPointF at = r.topLeft();
    // A picture larger than its rectangle gets a start outside it: 100 wide in 60 starts 20 to the
    // left, and the clip below cuts 20 from either side.
    if (st.centerImage)
        at = r.center() - QPointF(size.width() / 2, size.height() / 2);
    p.save();
    // Intersecting keeps a clip the caller may have set; save and restore stop this one from
    // reaching later items.
    p.setClipRect(r, Qt::IntersectClip);
    p.drawImage(QRectF(at, size), st.image);
    p.restore();
}

} // namespace

void paintPage(QPainter &p, const ReportPage &page, double s)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    // List order is painting order: later items cover earlier ones, so a band's background must
    // come before the band's elements.
    for (const PageItem &item : page.items) {
        const ItemStyle &st = *item.style;
        const QRectF r = scaled(item.rect, s);
        switch (item.kind) {
        case PageItem::Kind::Band:
            if (st.background.isValid())
                p.fillRect(r, st.background);
            paintFrame(p, r, st.frame, s);
            break;
        case PageItem::Kind::Text: {
            if (st.background.isValid())
                p.fillRect(r, st.background);
            int flags = int(st.alignment);
            if (st.wordWrap)
                flags |= Qt::TextWordWrap;
            p.save();
            // Without clipping, the text may run past its rectangle, which then serves only to
            // align and wrap it.
            if (st.clip)
                p.setClipRect(r, Qt::IntersectClip);
            else
                flags |= Qt::TextDontClip;
            // The font is not multiplied by s: a size in points is resolved by Qt against the
            // device's own resolution.
            p.setFont(st.font);
            p.setPen(st.color);
            p.drawText(r, flags, item.text);
            p.restore();
            // Drawn after the restore, so the frame lies over the text and outside the text's
            // clip.
            paintFrame(p, r, st.frame, s);
            break;
        }
        case PageItem::Kind::Shape:
            paintShape(p, r, st, s);
            break;
        case PageItem::Kind::Image:
            paintImage(p, r, st, s);
            paintFrame(p, r, st.frame, s);
            break;
        }
    }
    p.restore();
}

namespace {

void paintPages(QPagedPaintDevice &device, const ReportDocument &doc, int fromPage, int toPage)
{
    if (auto *printer = dynamic_cast<QPrinter *>(&device))
        printer->setFullPage(true);   // our own margins, measured from the paper's edge
    // Set before the painter begins, so that the first page already has this size and orientation.
    device.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0)));

    const int count = doc.pageCount();
    // Page numbers count from 1, and 0 or less leaves that end open: of 5 pages, 3 and 0 print
    // pages 3 to 5, while a start of 6 prints nothing.
    const int first = fromPage > 0 ? fromPage : 1;
    const int last = toPage > 0 ? qMin(toPage, count) : count;
    if (first > last)
        return;

    QPainter painter;
    if (!painter.begin(&device))
        throw std::runtime_error("Não foi possível iniciar a impressão.");
    // Dots per layout pixel: a device of 300 dots to the inch gives 300 / 96 = 3.125.
    const double scale = device.logicalDpiX() / LayoutUnits::PerInch;
    for (int n = first; n <= last; ++n) {
        // begin() has already opened the first page, so a new one is asked for only between pages.
        if (n > first)
            device.newPage();
        paintPage(painter, doc.page(n - 1), scale);
    }
    painter.end();
}

[[noreturn]] void cannotWrite(const QString &fileName, const WholeSaveFile &file)
{
    throw std::runtime_error(
        QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.reason()).toStdString());
}

} // namespace

void paint(QPagedPaintDevice &device, const ReportDocument &doc, int fromPage, int toPage)
{
    auto *printer = dynamic_cast<QPrinter *>(&device);
    // Just a QPrinter set to write PDF into a named file takes the longer way below; a QPdfWriter,
    // as writePdf passes, is painted directly.
    if (!printer || printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty()) {
        paintPages(device, doc, fromPage, toPage);
        return;
    }
    // Printed to a file ("Imprimir para arquivo"): the printer writes the file in place and
    // takes a write the disk refused for success, leaving a cut file. It is saved as every
    // other file is: whole, or the old one stays and the player is told why.
    const int last = toPage > 0 ? qMin(toPage, doc.pageCount()) : doc.pageCount();
    if (qMax(fromPage, 1) > last)
        return;   // nothing to print: the file is not touched
    const QString fileName = printer->outputFileName();
    WholeSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(fileName, file);
    {
        // The block destroys the writer before commit, so the PDF is finished by then. If painting
        // throws, commit is never reached.
        QPdfWriter writer(&file);
        // The printer's resolution is carried over because paintPages derives its scale from it.
        writer.setResolution(printer->resolution());
        writer.setTitle(printer->docName().isEmpty() ? doc.title : printer->docName());
        paintPages(writer, doc, fromPage, toPage);
    }
    if (!file.commit())
        cannotWrite(fileName, file);
}

QImage pageImage(const ReportDocument &doc, int pageIndex, double dpi)
{
    const QSizeF px = doc.pageSizePx();
    const double scale = dpi / LayoutUnits::PerInch;
    // Rounded up so that a part pixel at the edge is kept: A4 at 96 dpi is 793.7 by 1122.5 and
    // gives 794 by 1123.
    QImage img(qCeil(px.width() * scale), qCeil(px.height() * scale), QImage::Format_ARGB32_Premultiplied);
    // Text depends on this setting: fonts sized in points follow the image's resolution, so it has
    // to agree with scale. 96 dpi gives 3780 dots per metre.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    img.setDotsPerMeterX(dotsPerMeter);
    img.setDotsPerMeterY(dotsPerMeter);
    img.fill(Qt::white);
    // An index out of range leaves a blank white page of the right size.
    if (pageIndex >= 0 && pageIndex < doc.pageCount()) {
        QPainter p(&img);
        paintPage(p, doc.page(pageIndex), scale);
    }
    return img;
}

void writePdf(const ReportDocument &doc, const QString &fileName)
{
    // Checked before the file is opened, so an existing file is left alone.
    if (doc.pageCount() == 0)
        throw std::runtime_error("O relatório não tem páginas para gravar.");
    WholeSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(fileName, file.reason()).toStdString());
    {
        // As in paint, the writer must be gone before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setTitle(doc.title);
        paint(writer, doc);
    }
    if (!file.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(fileName, file.reason()).toStdString());
}

QStringList textLines(const ReportDocument &doc)
{
    QStringList out;
    for (int n = 0; n < doc.pageCount(); ++n) {
        // Held in a local because the pointers collected below point into its items.
        const ReportPage page = doc.page(n);
        for (const PlacedBand &band : page.bands) {
            QList<const PageItem *> texts;
            // The name alone is not enough, as a detail band is placed many times on a page; the
            // text's top tells which placement it belongs to. The half pixel absorbs rounding: a
            // band from 100 to 124 takes tops from 99.5 up to, but not including, 123.5, where the
            // next band begins.
            for (const PageItem &i : page.items)
                if (i.kind == PageItem::Kind::Text && i.style->band.compare(band.name, Qt::CaseInsensitive) == 0 &&
                    i.rect.top() >= band.rect.top() - 0.5 && i.rect.top() < band.rect.bottom() - 0.5)
                    texts << &i;
            // Top to bottom; texts whose tops lie within 8 pixels read as one line, left to right.
            std::stable_sort(texts.begin(), texts.end(),
                             [](const PageItem *a, const PageItem *b) { return a->rect.top() < b->rect.top(); });
            for (qsizetype start = 0; start < texts.size();) {
                qsizetype end = start + 1;
                // Distance is measured from the first text of the group, not the previous one:
                // tops 0, 6 and 10 give a group of 0 and 6, and 10 starts another.
                while (end < texts.size() && texts[end]->rect.top() - texts[start]->rect.top() < 8)
                    ++end;
                std::stable_sort(texts.begin() + start, texts.begin() + end,
                                 [](const PageItem *a, const PageItem *b) { return a->rect.left() < b->rect.left(); });
                start = end;
            }
            QStringList parts;
            for (const PageItem *i : texts)
                parts << i->text;
            // Each placed band gives one line, empty when it has no texts; the groups above decide
            // just the order of the words.
            out << parts.join(QLatin1Char(' '));
        }
    }
    return out;
}

void writeText(const ReportDocument &doc, const QString &fileName)
{
    WholeSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(fileName, file.reason()).toStdString());
    // Lines end in CR LF on any platform and are written as Latin-1, one byte per character. A
    // document without pages gives an empty file here, where writePdf throws.
    for (const QString &line : textLines(doc)) {
        file.write(line.toLatin1());
        file.write("\r\n");
    }
    if (!file.commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(fileName, file.reason()).toStdString());
}

} // namespace ReportRender
