/*
 * Turns a report, made of bands that hold elements, into pages of placed items for preview,
 * printer or PDF. prepare() lays out the pages in one ReportRun; prepareOnDemand() walks the
 * report once to record where pages start and leaves a PagesOnDemand that lays out a page when
 * asked. A run takes the data rows through the detail bands, then the summaries, and passes its
 * row, page number and counts to the elements in a PrintContext. Styles are shared between
 * elements, laid-out pages and copied reports, so changes go through style(), which first detaches
 * a shared one.
 */
#include "Report.h"
#include "ReportPreview.h"
#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <climits>
#include <vector>

// ---- context -------------------------------------------------------------

QVariant PrintContext::field(const QString &name) const
{
    // Outside the rows the value is null, and the name is not looked up, so a wrong field name
    // shows up only once there is a current row.
    if (!data || row < 0 || row >= data->rowCount())
        return {};
    const int i = data->fieldIndex(name);
    if (i < 0)
        throw ReportError(QStringLiteral("Campo não encontrado no relatório: %1").arg(name));
    return data->value(row, i);
}

// Unlike field(), an empty name gives empty text instead of a lookup, so a data field with no
// field set prints blank.
QString PrintContext::fieldText(const QString &name) const
{
    if (name.isEmpty() || !data || row < 0 || row >= data->rowCount())
        return {};
    const int i = data->fieldIndex(name);
    if (i < 0)
        throw ReportError(QStringLiteral("Campo não encontrado no relatório: %1").arg(name));
    return data->displayText(row, i);
}

// ---- elements ------------------------------------------------------------

ReportElement::ReportElement(ReportBand *band, const QString &name) : QObject(band), m_style(std::make_shared<ItemStyle>())
{
    setObjectName(name);
    m_style->name = name;
    m_style->band = band->objectName();
    if (Report *r = band->report())
        m_style->font = r->font();
    // The band's list order is the order in which layBand() lays elements out, so creation order
    // decides it.
    band->m_elements.append(this);
}

ReportElement::~ReportElement()
{
    // The cast gives null when there is no band to leave, for instance when the parent is already
    // past its own destructor.
    if (auto *b = qobject_cast<ReportBand *>(parent()))
        b->m_elements.removeOne(this);
}

ReportBand *ReportElement::band() const
{
    return qobject_cast<ReportBand *>(parent());
}

Report *ReportElement::report() const
{
    ReportBand *b = band();
    return b ? b->report() : nullptr;
}

// The way to change a style: a shared one is copied first, so the change does not reach the other
// holders. A reference kept from an earlier call may point at a style that pages now share, so
// call this again for each change.
ItemStyle &ReportElement::style()
{
    // Pages already laid out keep the style they were printed with.
    if (m_style.use_count() > 1)
        m_style = std::make_shared<ItemStyle>(*m_style);
    return *m_style;
}

void ReportElement::setFont(const QFont &font)
{
    style().font = font;
    // A font set on the element itself wins from now on: followReportFont() then leaves it alone.
    // setFontSize() and setBold() come through here too, so they also cut the tie to the report's
    // font.
    m_followsReportFont = false;
}

void ReportElement::setFontSize(qreal points)
{
    QFont f = font();
    f.setPointSizeF(points);
    setFont(f);
}

void ReportElement::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

// Writes the font straight into the style instead of calling setFont(), which would end the
// following after the first change.
void ReportElement::followReportFont(const QFont &font)
{
    if (m_followsReportFont)
        style().font = font;
}

void ReportElement::setAlignment(Qt::Alignment a)
{
    // An alignment with no vertical part gets the top: AlignRight becomes AlignRight | AlignTop.
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignTop;
    style().alignment = a;
}

void ReportElement::setAutoSize(bool on)
{
    m_autoSize = on;
    // An auto-sized box is measured to fit its text, so clipping goes off with it and comes back
    // when the size is fixed again.
    style().clip = !on;
}

QString ReportElement::content(const PrintContext &) const
{
    return {};
}

// The handler runs after the content is known and before layBand() measures it, so a text it
// rewrites is the one measured and placed. Style changes it makes stay on the element for later
// prints until something sets them back.
QString ReportElement::printText(const PrintContext &ctx)
{
    QString text = content(ctx);
    if (m_onPrint)
        m_onPrint(*this, text);
    return text;
}

// Takes over layout and content, but not the print handler. The other element must be of the same
// kind, because the copyContent() overrides cast without checking; copyLayoutFrom() compares the
// kinds first.
void ReportElement::copyFrom(const ReportElement &other)
{
    m_geometry = other.m_geometry;
    m_enabled = other.m_enabled;
    m_autoSize = other.m_autoSize;
    m_autoStretch = other.m_autoStretch;
    m_followsReportFont = other.m_followsReportFont;
    m_tag = other.m_tag;
    m_style = other.m_style;   // shared until either side changes it
    copyContent(other);
}

void ReportLabel::copyContent(const ReportElement &other)
{
    m_caption = static_cast<const ReportLabel &>(other).m_caption;
}

void ReportDataField::copyContent(const ReportElement &other)
{
    m_field = static_cast<const ReportDataField &>(other).m_field;
}

void ReportSystemData::copyContent(const ReportElement &other)
{
    const auto &o = static_cast<const ReportSystemData &>(other);
    m_value = o.m_value;
    m_text = o.m_text;
}

ReportLabel::ReportLabel(ReportBand *band, const QString &name, const QString &caption)
    : ReportElement(band, name), m_caption(caption)
{
}

ReportDataField::ReportDataField(ReportBand *band, const QString &name, const QString &field)
    : ReportElement(band, name), m_field(field)
{
}

QString ReportDataField::content(const PrintContext &ctx) const
{
    return ctx.fieldText(m_field);
}

ReportExpression::ReportExpression(ReportBand *band, const QString &name, Formula formula)
    : ReportElement(band, name), m_formula(std::move(formula))
{
}

QString ReportExpression::content(const PrintContext &ctx) const
{
    // A formula that was never set prints as empty text.
    return m_formula ? m_formula(ctx) : QString();
}

ReportSystemData::ReportSystemData(ReportBand *band, const QString &name, Value value, const QString &text)
    : ReportElement(band, name), m_value(value), m_text(text)
{
}

// The fixed text goes in front of the value. Dates and times come from the start of the run, not
// from the clock, so they agree on all pages, including those laid out later on demand.
QString ReportSystemData::content(const PrintContext &ctx) const
{
    switch (m_value) {
    case Value::Date:
        return m_text + ctx.startedAt.date().toString(QStringLiteral("dd/MM/yyyy"));
    case Value::Time:
        return m_text + ctx.startedAt.time().toString(QStringLiteral("HH:mm"));
    case Value::DateTime:
        return m_text + ctx.startedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case Value::PageNumber:
        return m_text + QString::number(ctx.pageNumber);
    case Value::DetailCount:
        // Counts detail bands already placed, since placeBody() adds one after placing: the first
        // detail band prints 0, and a summary after 3 rows of 2 printed bands prints 6.
        return m_text + QString::number(ctx.detailCount);
    case Value::ReportTitle:
        return m_text + ctx.reportTitle;
    }
    return m_text;
}

ReportShape::ReportShape(ReportBand *band, const QString &name, ShapeKind shape) : ReportElement(band, name)
{
    style().shape = shape;
}

ReportImage::ReportImage(ReportBand *band, const QString &name, const QImage &picture) : ReportElement(band, name)
{
    style().image = picture;
}

// ---- bands ---------------------------------------------------------------

ReportBand::ReportBand(Report *report, BandType type, const QString &name, int height)
    : QObject(report), m_type(type), m_height(height), m_style(std::make_shared<ItemStyle>())
{
    setObjectName(name);
    m_style->name = name;
    m_style->band = name;
    // Bands of the same type print in the order they were added here.
    report->m_bands.append(this);
}

ReportBand::~ReportBand()
{
    // Each element's destructor removes itself from m_elements, so the list is copied and emptied
    // first; otherwise it would change while qDeleteAll walks it.
    const QList<ReportElement *> elements = m_elements;
    m_elements.clear();
    qDeleteAll(elements);
    if (auto *r = qobject_cast<Report *>(parent()))
        r->m_bands.removeOne(this);
}

Report *ReportBand::report() const
{
    return qobject_cast<Report *>(parent());
}

ItemStyle &ReportBand::style()
{
    if (m_style.use_count() > 1)
        m_style = std::make_shared<ItemStyle>(*m_style);
    return *m_style;
}

// Ignores case and returns the first match in creation order, or null, so with duplicate names the
// later ones cannot be reached this way.
ReportElement *ReportBand::element(const QString &name) const
{
    for (ReportElement *e : m_elements)
        if (e->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

// The box starts as 0 by 0 and gets its size from the text at each layout. The band owns the
// returned element, as with the other add methods.
ReportLabel *ReportBand::addLabel(const QString &name, int left, int top, const QString &caption)
{
    auto *e = new ReportLabel(this, name, caption);
    e->setGeometry(left, top, 0, 0);
    e->setAutoSize(true);
    return e;
}

ReportLabel *ReportBand::addLabel(const QString &name, int left, int top, int width, int height, const QString &caption)
{
    auto *e = new ReportLabel(this, name, caption);
    e->setGeometry(left, top, width, height);
    return e;
}

ReportDataField *ReportBand::addDataField(const QString &name, int left, int top, int width, int height, const QString &field)
{
    auto *e = new ReportDataField(this, name, field);
    e->setGeometry(left, top, width, height);
    return e;
}

ReportExpression *ReportBand::addExpression(const QString &name, int left, int top, ReportExpression::Formula formula)
{
    auto *e = new ReportExpression(this, name, std::move(formula));
    e->setGeometry(left, top, 0, 0);
    e->setAutoSize(true);
    return e;
}

ReportSystemData *ReportBand::addSystemData(const QString &name, int left, int top, ReportSystemData::Value value,
                                            const QString &text)
{
    auto *e = new ReportSystemData(this, name, value, text);
    e->setGeometry(left, top, 0, 0);
    e->setAutoSize(true);
    return e;
}

ReportShape *ReportBand::addShape(const QString &name, int left, int top, int width, int height, ShapeKind shape)
{
    auto *e = new ReportShape(this, name, shape);
    e->setGeometry(left, top, width, height);
    return e;
}

ReportImage *ReportBand::addImage(const QString &name, int left, int top, int width, int height, const QImage &picture)
{
    auto *e = new ReportImage(this, name, picture);
    e->setGeometry(left, top, width, height);
    return e;
}

// ---- the run -------------------------------------------------------------

namespace {

// Text is measured as it will stand on paper: at 96 dots to the inch.
const QPaintDevice *layoutDevice()
{
    static const QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        // QImage takes its resolution in dots per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
        const int dotsPerMeter = qRound(LayoutUnits::PerInch / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return &device;
}

} // namespace

// Where a page of a run starts: the band that opens it (a step of the body: each
// detail band of each row, then the summary bands; -1 before the first) and what the
// run and the report held before that band's handler ran.
struct RunStart {
    int step = -1;
    // Needed because a page can open on the second or a later detail band of a row, or on a
    // summary, where runSteps() does not set the row itself.
    int row = -1;
    int detailCount = 0;
    QVariant state;
};

// One run of a report: places bands on pages and elements in bands. Whole lays every
// page out into the document; Starts only finds where each page starts (nothing of a
// page is kept); OnePage lays out one page again from where it starts.
class ReportRun {
public:
    enum class Mode { Whole, Starts, OnePage };

    ReportRun(Report &report, ReportDocument &doc, Mode mode = Mode::Whole, const QDateTime &startedAt = {})
        : m_report(report), m_doc(doc), m_mode(mode)
    {
        const QSizeF page = report.pageSizePx();
        const QMarginsF m = report.marginsMm();
        m_pageHeight = page.height();
        m_left = LayoutUnits::fromMm(m.left());
        m_top = LayoutUnits::fromMm(m.top());
        m_bottom = page.height() - LayoutUnits::fromMm(m.bottom());
        // The room for footers is reserved up front from the declared heights of the enabled ones,
        // before any handler or text stretching has had a say.
        for (ReportBand *b : report.bands())
            if (b->type() == BandType::PageFooter && b->isEnabled())
                m_footerHeight += b->height();
        m_ctx.startedAt = startedAt.isValid() ? startedAt : QDateTime::currentDateTime();
        m_ctx.reportTitle = report.reportTitle();
        m_ctx.data = report.dataSet();
        // Steps are numbers into these two lists, so they are fixed for the whole run, whereas
        // headers and footers are looked up again on each page. A page start holds good only for a
        // run with the same enabled bands and row count.
        m_details = bandsOf(BandType::Detail);
        m_summaries = bandsOf(BandType::Summary);
        const ReportDataSource *data = m_ctx.data;
        m_rows = data ? data->rowCount() : 1;   // without data the detail prints once
        // Lets printContext() answer handlers during the run. It points into this object, so the
        // destructor must clear it, also when a missing field throws in mid-layout.
        report.m_running = &m_ctx;
    }
    ~ReportRun() { m_report.m_running = nullptr; }

    const PrintContext &context() const { return m_ctx; }
    std::vector<RunStart> takeStarts() { return std::move(m_starts); }

    void run()
    {
        // An empty data set then gives a document without pages, and no page starts either.
        if (m_ctx.data && m_rows == 0 && !m_report.options().printIfEmpty)
            return;
        // The first page starts before any band, hence step -1. It is recorded ahead of
        // startPage(), so the state is the one before the header and title handlers run.
        if (m_mode == Mode::Starts)
            m_starts.push_back({-1, m_ctx.row, 0, m_report.runState()});
        startPage();
        runSteps(0, false);
        finishPage(true);
    }

    // Page number `number` again, from where it starts.
    void runPage(int number, const RunStart &from)
    {
        m_target = number;
        // One less than the page wanted, because startPage() counts up. In runSteps() a number
        // below m_target means that the page is still to be opened.
        m_ctx.pageNumber = number - 1;
        m_ctx.row = from.row;
        m_ctx.detailCount = from.detailCount;
        m_report.restoreRunState(from.state);
        // The first page opens before the body, as in run(). Later pages are opened by the band
        // that caused the break, so that its handler runs ahead of the page headers as it did the
        // first time.
        if (from.step < 0) {
            startPage();
            runSteps(0, false);
        } else {
            runSteps(from.step, true);
        }
        // If a band stopped the run, more pages follow; if the steps ran out, this is the last
        // page and the last-page footer option applies.
        finishPage(!m_stopped);
    }

private:
    struct Laid {
        PageItem::Kind kind;
        QRectF rect;   // from the band's top-left corner
        QString text;
        std::shared_ptr<const ItemStyle> style;
    };
    struct LaidBand {
        QList<Laid> items;
        double height = 0;
    };

    QList<ReportBand *> bandsOf(BandType type) const
    {
        QList<ReportBand *> out;
        for (ReportBand *b : m_report.bands())
            if (b->type() == type && b->isEnabled())
                out << b;
        return out;
    }

    bool keepsItems() const { return m_mode != Mode::Starts; }
    ReportPage &page() { return m_doc.pages.last(); }

    // The body's steps from `from` on; opening: the first of them opens a new page.
    void runSteps(int from, bool opening)
    {
        const int details = int(m_details.size());
        const int bodySteps = m_rows * details;
        const int steps = bodySteps + int(m_summaries.size());
        // With 3 rows, 2 detail bands and 1 summary there are 7 steps: step 5 is row 5 / 2 = 2
        // with band 5 % 2 = 1, and step 6 is the summary. Without detail bands bodySteps is 0, so
        // the division by details is never reached.
        for (int step = from; step < steps && !m_stopped; ++step) {
            const bool detail = step < bodySteps;
            // The row moves on at its first detail band and stays on the last row for the
            // summaries. Without data it is -1, so fields come out empty.
            if (detail && step % details == 0)
                m_ctx.row = m_ctx.data ? step / details : -1;
            ReportBand &band = detail ? *m_details[step % details] : *m_summaries[step - bodySteps];
            // A band that does not print passes the opening of the page on to the next.
            placeBody(band, detail, step, opening && m_ctx.pageNumber < m_target);
        }
    }

    void startPage()
    {
        ++m_ctx.pageNumber;
        if (keepsItems()) {
            ReportPage p;
            p.number = m_ctx.pageNumber;
            m_doc.pages.append(p);
        }
        // The body flag goes down with each new page: headers and titles do not count as body, so
        // the first body band stays on the page whatever its height.
        m_y = m_top;
        m_bodyUsed = false;
        if (m_ctx.pageNumber > 1 || m_report.options().firstPageHeader)
            for (ReportBand *b : bandsOf(BandType::PageHeader))
                placeFixed(*b);
        if (m_ctx.pageNumber == 1)
            for (ReportBand *b : bandsOf(BandType::Title))
                placeFixed(*b);
        for (ReportBand *b : bandsOf(BandType::ColumnHeader))
            placeFixed(*b);
    }

    void finishPage(bool last)
    {
        if (last && !m_report.options().lastPageFooter)
            return;
        // Footers stand at the bottom margin however little of the page the body used.
        m_y = m_bottom - m_footerHeight;
        for (ReportBand *b : bandsOf(BandType::PageFooter))
            placeFixed(*b);
    }

    // Runs before the band is laid out, so the handler can still change its elements. For a body
    // band it is not repeated when the band moves to a new page.
    bool wantsPrint(ReportBand &band)
    {
        bool print = true;
        if (band.m_beforePrint)
            band.m_beforePrint(band, print);
        return print;
    }

    // Headers and footers: where the page puts them.
    void placeFixed(ReportBand &band)
    {
        if (!wantsPrint(band))
            return;
        const LaidBand laid = layBand(band);
        emitBand(band, laid);
    }

    // Title-less bands of the body: a new page when it does not fit.
    void placeBody(ReportBand &band, bool detail, int step, bool opensPage)
    {
        // Taken before the handler runs, because laying the page out again runs it again. If the
        // run state holds a total of 100 and the handler adds 20, storing 100 gives 120 again,
        // where storing the later value would give 140. The state is fetched only while looking
        // for page starts.
        const RunStart before{step, m_ctx.row, m_ctx.detailCount,
                              m_mode == Mode::Starts ? m_report.runState() : QVariant()};
        if (!wantsPrint(band))
            return;
        LaidBand laid = layBand(band);
        // The check on m_bodyUsed keeps a band taller than the page from breaking forever, and a
        // forced new page from leaving an empty one before it. The small tolerance lets a band
        // that fits exactly stay despite rounding in the millimetre conversions.
        const bool newPage = opensPage
            || (m_bodyUsed && (band.forceNewPage() || m_y + laid.height > m_bottom - m_footerHeight + 1e-6));
        if (newPage) {
            // This band belongs to the next page. Its handler has already run, which does no harm
            // to that page, since runPage() restores the state first.
            if (m_mode == Mode::OnePage && !opensPage) {
                m_stopped = true;   // the page asked for ends here
                return;
            }
            if (!opensPage)
                finishPage(false);
            if (m_mode == Mode::Starts)
                m_starts.push_back(before);
            startPage();
            // Laid out again after startPage() has raised the page number, so texts showing it are
            // right. Print handlers and formulas of the elements therefore run twice for a band
            // that opens a page.
            laid = layBand(band);   // page-dependent texts
        }
        emitBand(band, laid);
        m_bodyUsed = true;
        if (detail)
            ++m_ctx.detailCount;
    }

    // Works out texts and sizes without placing anything, so the height can be tested against the
    // room left. Page starts need the same measuring as full pages, or the breaks would fall
    // elsewhere.
    LaidBand layBand(ReportBand &band)
    {
        LaidBand out;
        out.height = band.height();
        for (ReportElement *e : band.elements()) {
            if (!e->isEnabled())
                continue;
            Laid item;
            item.rect = QRectF(e->geometry());
            switch (e->kind()) {
            case ReportElement::Kind::Shape:
                item.kind = PageItem::Kind::Shape;
                break;
            case ReportElement::Kind::Image:
                item.kind = PageItem::Kind::Image;
                break;
            // The kinds that carry text. The print handler is called from here, so it does not run
            // for shapes and images.
            default: {
                item.kind = PageItem::Kind::Text;
                item.text = e->printText(m_ctx);
                const bool measures = e->autoSize() || (e->autoStretch() && e->wordWrap());
                if (!measures)
                    break;
                const QFontMetricsF fm(e->font(), layoutDevice());
                // Fits a single line. This alone does not make the band taller; only the
                // stretching below does.
                if (e->autoSize()) {
                    item.rect.setWidth(qCeil(fm.horizontalAdvance(item.text)));
                    item.rect.setHeight(qCeil(fm.height()));
                }
                if (e->autoStretch() && e->wordWrap()) {
                    // Wraps at the box's width with practically unlimited height to find the
                    // height needed. Box and band only grow: a box at top 4, 16 high, needing 31.2
                    // becomes 32 high, and a band of 20 becomes 4 + 32 = 36.
                    const QRectF need = fm.boundingRect(QRectF(0, 0, item.rect.width(), INT_MAX),
                                                        int(Qt::TextWordWrap | e->alignment()), item.text);
                    item.rect.setHeight(qMax(item.rect.height(), double(qCeil(need.height()))));
                    out.height = qMax(out.height, item.rect.top() + item.rect.height());
                }
                break;
            }
            }
            // Picked up after printText(), so it includes what the handler changed. Holding it
            // makes the next style() call copy instead of altering this item.
            if (keepsItems())
                item.style = e->sharedStyle();
            out.items << item;
        }
        return out;
    }

    void emitBand(ReportBand &band, const LaidBand &laid)
    {
        const QRectF rect(m_left, m_y, m_report.bandWidth(), laid.height);
        // Moves on in Starts mode too, since the page breaks depend on it.
        m_y += laid.height;
        if (!keepsItems())
            return;
        ReportPage &p = page();
        p.bands.append({band.objectName(), band.type(), rect});
        const ItemStyle &bs = *band.m_style;
        // A band with neither background nor frame adds no item. Otherwise its item goes in ahead
        // of its elements' items.
        if (bs.background.isValid() || bs.frame.sides)
            p.items.append({PageItem::Kind::Band, rect, QString(), band.m_style});
        for (const Laid &l : laid.items)
            p.items.append({l.kind, l.rect.translated(rect.topLeft()), l.text, l.style});
    }

    Report &m_report;
    ReportDocument &m_doc;
    Mode m_mode;
    PrintContext m_ctx;
    QList<ReportBand *> m_details;
    QList<ReportBand *> m_summaries;
    int m_rows = 0;
    std::vector<RunStart> m_starts;
    int m_target = 0;
    bool m_stopped = false;
    double m_pageHeight = 0;
    double m_left = 0;
    double m_top = 0;
    double m_bottom = 0;
    // Height kept free above the bottom margin on every page, also on a last page that prints no
    // footer.
    double m_footerHeight = 0;
    double m_y = 0;
    bool m_bodyUsed = false;
};

namespace {

// The pages of a long run, each laid out again from where it starts when asked for.
class PagesOnDemand : public PageSource {
public:
    PagesOnDemand(std::shared_ptr<Report> report, std::vector<RunStart> starts, QDateTime startedAt)
        : m_report(std::move(report)), m_starts(std::move(starts)), m_startedAt(std::move(startedAt))
    {
    }
    int pageCount() const override { return int(m_starts.size()); }
    qint64 pagesLaidOut() const override { return m_laid; }
    // Takes an index from 0 and lays the page out afresh on each call, keeping no copy. The run
    // works on the shared report, changing its run state and running context, so calls must not
    // overlap.
    ReportPage page(int index) const override
    {
        if (index < 0 || index >= pageCount())
            throw std::runtime_error("O relatório não tem essa página.");
        ReportDocument one;
        ReportRun run(*m_report, one, ReportRun::Mode::OnePage, m_startedAt);
        run.runPage(index + 1, m_starts[size_t(index)]);
        ++m_laid;
        if (one.pages.isEmpty())
            throw std::runtime_error("O relatório não tem essa página.");
        return one.pages.takeFirst();
    }

private:
    // Kept alive as long as the pages can be asked for, because bands, data and handlers are used
    // again for each one.
    std::shared_ptr<Report> m_report;
    std::vector<RunStart> m_starts;
    QDateTime m_startedAt;
    mutable qint64 m_laid = 0;
};

} // namespace

// ---- the report ----------------------------------------------------------

Report::Report(QObject *parent) : QObject(parent), m_font(defaultFont()) {}

Report::~Report()
{
    // Emptied before deleting for the same reason as in the band's destructor: each band takes
    // itself out of m_bands.
    const QList<ReportBand *> bands = m_bands;
    m_bands.clear();
    qDeleteAll(bands);
}

QFont Report::defaultFont()
{
    // Layouts are measured for Arial; where it is missing, a face with the same widths
    // keeps dates and numbers inside their columns.
    static const bool substitutes = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                                             QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
        return true;
    }();
    Q_UNUSED(substitutes);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    return f;
}

QSizeF Report::pageSizePx() const
{
    ReportDocument d;
    d.pageSize = m_pageSize;
    d.orientation = m_orientation;
    return d.pageSizePx();
}

// The width between the side margins, in whole layout units: at 96 to the inch, a 210 mm page with
// 10 mm margins gives 718.
int Report::bandWidth() const
{
    return qRound(pageSizePx().width() - LayoutUnits::fromMm(m_marginsMm.left() + m_marginsMm.right()));
}

void Report::setFont(const QFont &font)
{
    m_font = font;
    for (ReportBand *b : m_bands)
        for (ReportElement *e : b->elements())
            e->followReportFont(font);
}

QString Report::previewCaption() const
{
    if (!m_previewCaption.isEmpty())
        return m_previewCaption;
    if (!m_title.isEmpty())
        return m_title;
    return QStringLiteral("Visualização da impressão");
}

// The context belongs to the run, so the reference must not be kept past it. Outside a run an idle
// context is returned instead.
const PrintContext &Report::printContext() const
{
    static const PrintContext idle;
    return m_running ? *m_running : idle;
}

ReportBand *Report::addBand(BandType type, const QString &name, int height)
{
    return new ReportBand(this, type, name, height);
}

ReportBand *Report::band(const QString &name) const
{
    for (ReportBand *b : m_bands)
        if (b->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

ReportElement *Report::element(const QString &name) const
{
    for (ReportBand *b : m_bands)
        if (ReportElement *e = b->element(name))
            return e;
    return nullptr;
}

// The caller keeps ownership and must keep the rows alive while the report uses them. An owned
// source is released unless the very same one is passed in.
void Report::setDataSet(const ReportDataSource *rows)
{
    m_data = rows;
    if (m_ownedData.get() != rows)
        m_ownedData.reset();
}

void Report::setDataSet(std::unique_ptr<ReportDataSource> rows)
{
    m_ownedData = std::move(rows);
    m_data = m_ownedData.get();
}

// The report handed over must stay unchanged from here on, as pages are laid out from it later and
// must match the starts found now. Its before-print handler runs once, here, and not again for
// each page.
ReportDocument Report::prepareOnDemand(std::shared_ptr<Report> frozen)
{
    ReportDocument doc;
    doc.title = frozen->m_title;
    doc.pageSize = frozen->m_pageSize;
    doc.orientation = frozen->m_orientation;
    bool print = true;
    if (frozen->m_beforePrint)
        frozen->m_beforePrint(*frozen, print);
    if (!print) {
        doc.cancelled = true;
        return doc;
    }
    std::vector<RunStart> starts;
    QDateTime startedAt;
    {
        ReportRun run(*frozen, doc, ReportRun::Mode::Starts);
        run.run();
        starts = run.takeStarts();
        startedAt = run.context().startedAt;
    }
    doc.source = std::make_shared<PagesOnDemand>(std::move(frozen), std::move(starts), startedAt);
    return doc;
}

// Matches bands and elements by name and leaves unmatched ones as they are; nothing is added or
// removed. Handlers and the data set stay this report's own.
void Report::copyLayoutFrom(const Report &other)
{
    m_pageSize = other.m_pageSize;
    m_orientation = other.m_orientation;
    m_marginsMm = other.m_marginsMm;
    // Set directly instead of through setFont(), which would push the font into elements that have
    // no counterpart; the matched ones get theirs with the copied style.
    m_font = other.m_font;
    m_title = other.m_title;
    m_previewCaption = other.m_previewCaption;
    m_options = other.m_options;
    for (ReportBand *b : m_bands) {
        const ReportBand *from = other.band(b->objectName());
        if (!from)
            continue;
        b->m_height = from->m_height;
        b->m_forceNewPage = from->m_forceNewPage;
        b->m_enabled = from->m_enabled;
        b->m_style = from->m_style;   // shared until either side changes it
        for (ReportElement *e : b->elements())
            if (const ReportElement *src = from->element(e->objectName()); src && src->kind() == e->kind())
                e->copyFrom(*src);
    }
}

ReportDocument Report::prepare()
{
    ReportDocument doc;
    doc.title = m_title;
    doc.pageSize = m_pageSize;
    doc.orientation = m_orientation;
    bool print = true;
    if (m_beforePrint)
        m_beforePrint(*this, print);
    if (!print) {
        doc.cancelled = true;
        return doc;
    }
    // The temporary run is gone at the end of this statement, so no running context is left behind
    // when the document is returned.
    ReportRun(*this, doc).run();
    return doc;
}

// False means that the before-print handler cancelled. A data set without rows is not a cancel:
// its document, possibly without pages, is still shown. print() and exportPdf() follow the same
// rule.
bool Report::preview()
{
    const ReportDocument doc = prepare();
    if (doc.cancelled)
        return false;
    ReportPreview::presenter().show(doc, previewCaption());
    return true;
}

bool Report::print(QPagedPaintDevice &device)
{
    const ReportDocument doc = prepare();
    if (doc.cancelled)
        return false;
    ReportRender::paint(device, doc);
    return true;
}

bool Report::exportPdf(const QString &fileName)
{
    const ReportDocument doc = prepare();
    if (doc.cancelled)
        return false;
    ReportRender::writePdf(doc, fileName);
    return true;
}
