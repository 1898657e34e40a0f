#pragma once
#include "ReportDocument.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// Checks a printed page against its page model: every black shape of the page is one
// dark blob of the picture, by centre and size, and there is no other blob.
namespace RasterCheck {

// The page without its texts (what the check compares is the marks).
inline ReportDocument withoutTexts(const ReportDocument &doc)
{
    ReportDocument out = doc;
    for (ReportPage &p : out.pages) {
        QList<PageItem> kept;
        for (const PageItem &i : p.items)
            if (i.kind != PageItem::Kind::Text)
                kept << i;
        p.items = kept;
    }
    return out;
}

// Black shapes of a page in millimetres from the paper's corner.
inline QList<QRectF> blackShapesMm(const ReportPage &page)
{
    const double mm = 25.4 / 96.0;
    QList<QRectF> out;
    for (const PageItem &i : page.items)
        if (i.kind == PageItem::Kind::Shape && i.style->brush == QColor(Qt::black))
            out << QRectF(i.rect.x() * mm, i.rect.y() * mm, i.rect.width() * mm, i.rect.height() * mm);
    return out;
}

// Dark connected regions of a picture, in millimetres.
inline QList<QRectF> darkBlobsMm(const QImage &picture, double dpi)
{
    const QImage img = picture.convertToFormat(QImage::Format_Grayscale8);
    const int w = img.width();
    const int h = img.height();
    std::vector<uchar> seen(size_t(w) * size_t(h), 0);
    const double mmPerDot = 25.4 / dpi;
    QList<QRectF> out;
    std::vector<int> stack;
    for (int y = 0; y < h; ++y) {
        const uchar *row = img.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (row[x] >= 128 || seen[size_t(y) * w + x])
                continue;
            int x0 = x, x1 = x, y0 = y, y1 = y;
            stack.assign(1, y * w + x);
            seen[size_t(y) * w + x] = 1;
            while (!stack.empty()) {
                const int at = stack.back();
                stack.pop_back();
                const int cx = at % w;
                const int cy = at / w;
                x0 = qMin(x0, cx);
                x1 = qMax(x1, cx);
                y0 = qMin(y0, cy);
                y1 = qMax(y1, cy);
                const int nx[4] = {cx - 1, cx + 1, cx, cx};
                const int ny[4] = {cy, cy, cy - 1, cy + 1};
                for (int d = 0; d < 4; ++d) {
                    if (nx[d] < 0 || ny[d] < 0 || nx[d] >= w || ny[d] >= h)
                        continue;
                    const size_t i = size_t(ny[d]) * w + nx[d];
                    if (seen[i] || img.constScanLine(ny[d])[nx[d]] >= 128)
                        continue;
                    seen[i] = 1;
                    stack.push_back(ny[d] * w + nx[d]);
                }
            }
            out << QRectF(x0 * mmPerDot, y0 * mmPerDot, (x1 - x0 + 1) * mmPerDot, (y1 - y0 + 1) * mmPerDot);
        }
    }
    return out;
}

// Problems found: shapes without their blob, blobs without a shape.
inline QStringList compare(const QList<QRectF> &expected, QList<QRectF> blobs, double toleranceMm)
{
    QStringList problems;
    for (const QRectF &e : expected) {
        int match = -1;
        for (int i = 0; i < blobs.size(); ++i) {
            const QRectF &b = blobs.at(i);
            if (qAbs(b.center().x() - e.center().x()) <= toleranceMm && qAbs(b.center().y() - e.center().y()) <= toleranceMm &&
                qAbs(b.width() - e.width()) <= toleranceMm && qAbs(b.height() - e.height()) <= toleranceMm) {
                match = i;
                break;
            }
        }
        if (match < 0)
            problems << QStringLiteral("no blob for the shape at %1, %2 mm (%3 × %4)")
                            .arg(e.x(), 0, 'f', 2).arg(e.y(), 0, 'f', 2).arg(e.width(), 0, 'f', 2).arg(e.height(), 0, 'f', 2);
        else
            blobs.removeAt(match);
    }
    for (const QRectF &b : blobs)
        problems << QStringLiteral("blob without a shape at %1, %2 mm (%3 × %4)")
                        .arg(b.x(), 0, 'f', 2).arg(b.y(), 0, 'f', 2).arg(b.width(), 0, 'f', 2).arg(b.height(), 0, 'f', 2);
    return problems;
}

} // namespace RasterCheck
