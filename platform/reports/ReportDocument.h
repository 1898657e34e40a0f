#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

class QPagedPaintDevice;
class QPainter;

// Report geometry is kept in layout pixels, 96 to the inch, whatever the device.
namespace LayoutUnits {
constexpr double PerInch = 96.0;
constexpr double fromMm(double mm) { return mm * PerInch / 25.4; }
constexpr double toMm(double px) { return px * 25.4 / PerInch; }
}

enum class BandType { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter };
enum class ShapeKind { Rectangle, Ellipse, HorizontalLine, VerticalLine };

// Lines drawn on chosen sides of an element or band, inside its rectangle.
struct ReportFrame {
    enum Side { Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };
    int sides = 0;
    int width = 1;   // layout pixels
    QColor color = Qt::black;
};

// How one element or band prints. Items placed in one run share it, so a long list
// of lines costs one text and one rectangle per line.
struct ItemStyle {
    QString name;                  // the element's or band's name
    QString band;                  // the band that holds it
    QFont font;
    QColor color = Qt::black;      // text colour
    QColor background;             // invalid: transparent
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool clip = true;              // text stays inside its rectangle
    ReportFrame frame;
    ShapeKind shape = ShapeKind::Rectangle;
    QColor brush;                  // shape fill; invalid: none
    QColor pen = Qt::black;        // shape outline
    int penWidth = 1;              // 0: no outline
    QImage image;
    bool stretchImage = false;
    bool centerImage = false;
};

struct PageItem {
    enum class Kind : quint8 { Band, Text, Shape, Image };
    Kind kind = Kind::Text;
    QRectF rect;                   // layout pixels from the paper's top-left corner
    QString text;
    std::shared_ptr<const ItemStyle> style;

    const QString &name() const { return style->name; }
};

struct PlacedBand {
    QString name;
    BandType type;
    QRectF rect;
};

// One laid-out page: where every band went and what prints on it.
struct ReportPage {
    int number = 0;
    QList<PlacedBand> bands;
    QList<PageItem> items;

    QStringList texts() const;                               // the text items in print order
    QList<PageItem> itemsNamed(const QString &name) const;   // any letter case
    QString textOf(const QString &name) const;               // the first such item's text
    int bandCount(const QString &name) const;
    int bandCount(BandType type) const;
};

// Pages laid out one at a time, when they are asked for: a long run keeps where each
// page starts, not the page. Lays out on the thread that made it.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    // Page index (from 0), laid out now. Throws std::runtime_error when it cannot.
    virtual ReportPage page(int index) const = 0;
    // How many pages it has laid out so far.
    virtual qint64 pagesLaidOut() const = 0;
};

// A report run: the pages as they will print, independent of any printer. The pages of
// a short run are all in `pages`; a long one leaves `pages` empty and lays each page out
// from `source` when it is shown, printed or written (page() serves both).
struct ReportDocument {
    QString title;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool cancelled = false;        // the report's start handler refused to print
    QList<ReportPage> pages;
    std::shared_ptr<const PageSource> source;

    QSizeF pageSizePx() const;     // oriented
    int pageCount() const { return source ? source->pageCount() : int(pages.size()); }
    ReportPage page(int index) const;
};

namespace ReportRender {
// Paints one page; scale is device pixels per layout pixel.
void paintPage(QPainter &painter, const ReportPage &page, double scale);
// Gives the device the document's paper and paints pages fromPage..toPage
// (1-based, 0 for the whole run). A printer that prints to a PDF file has the file
// replaced only when complete, as writePdf does. Throws std::runtime_error when it cannot
// paint or the file cannot be written.
void paint(QPagedPaintDevice &device, const ReportDocument &document, int fromPage = 0, int toPage = 0);
// One page as a picture at the given resolution.
QImage pageImage(const ReportDocument &document, int pageIndex, double dpi);
// The whole run as a PDF file, page by page, replaced only when complete. Throws std::runtime_error.
void writePdf(const ReportDocument &document, const QString &fileName);
// The run as text: one line per band, its texts in reading order one blank apart.
QStringList textLines(const ReportDocument &document);
// Those lines as a Latin-1 file with CR LF, replaced only when complete. Throws std::runtime_error.
void writeText(const ReportDocument &document, const QString &fileName);
}
