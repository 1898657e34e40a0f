#include "Report.h"
#include "ReportPreview.h"
#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <climits>

// ---- context -------------------------------------------------------------

QVariant PrintContext::field(const QString &name) const
{
    if (!data || row < 0 || row >= data->rowCount())
        return {};
    const int i = data->fieldIndex(name);
    if (i < 0)
        throw ReportError(QStringLiteral("Campo não encontrado no relatório: %1").arg(name));
    return data->value(row, i);
}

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
    band->m_elements.append(this);
}

ReportElement::~ReportElement()
{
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

void ReportElement::followReportFont(const QFont &font)
{
    if (m_followsReportFont)
        style().font = font;
}

void ReportElement::setAlignment(Qt::Alignment a)
{
    if (!(a & Qt::AlignVertical_Mask))
        a |= Qt::AlignTop;
    style().alignment = a;
}

void ReportElement::setAutoSize(bool on)
{
    m_autoSize = on;
    style().clip = !on;
}

QString ReportElement::content(const PrintContext &) const
{
    return {};
}

QString ReportElement::printText(const PrintContext &ctx)
{
    QString text = content(ctx);
    if (m_onPrint)
        m_onPrint(*this, text);
    return text;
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
    return m_formula ? m_formula(ctx) : QString();
}

ReportSystemData::ReportSystemData(ReportBand *band, const QString &name, Value value, const QString &text)
    : ReportElement(band, name), m_value(value), m_text(text)
{
}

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
    report->m_bands.append(this);
}

ReportBand::~ReportBand()
{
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

ReportElement *ReportBand::element(const QString &name) const
{
    for (ReportElement *e : m_elements)
        if (e->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return nullptr;
}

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
        const int dotsPerMeter = qRound(LayoutUnits::PerInch / 0.0254);
        img.setDotsPerMeterX(dotsPerMeter);
        img.setDotsPerMeterY(dotsPerMeter);
        return img;
    }();
    return &device;
}

} // namespace

// One run of a report: places bands on pages and elements in bands.
class ReportRun {
public:
    ReportRun(Report &report, ReportDocument &doc) : m_report(report), m_doc(doc)
    {
        const QSizeF page = report.pageSizePx();
        const QMarginsF m = report.marginsMm();
        m_pageHeight = page.height();
        m_left = LayoutUnits::fromMm(m.left());
        m_top = LayoutUnits::fromMm(m.top());
        m_bottom = page.height() - LayoutUnits::fromMm(m.bottom());
        for (ReportBand *b : report.bands())
            if (b->type() == BandType::PageFooter && b->isEnabled())
                m_footerHeight += b->height();
        m_ctx.startedAt = QDateTime::currentDateTime();
        m_ctx.reportTitle = report.reportTitle();
        m_ctx.data = report.dataSet();
        report.m_running = &m_ctx;
    }
    ~ReportRun() { m_report.m_running = nullptr; }

    void run()
    {
        const ReportDataSource *data = m_ctx.data;
        const int rows = data ? data->rowCount() : 1;   // without data the detail prints once
        if (data && rows == 0 && !m_report.options().printIfEmpty)
            return;
        startPage();
        for (int r = 0; r < rows; ++r) {
            m_ctx.row = data ? r : -1;
            for (ReportBand *b : bandsOf(BandType::Detail))
                placeBody(*b, true);
        }
        for (ReportBand *b : bandsOf(BandType::Summary))
            placeBody(*b, false);
        finishPage(true);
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

    ReportPage &page() { return m_doc.pages.last(); }

    void startPage()
    {
        ReportPage p;
        p.number = int(m_doc.pages.size()) + 1;
        m_doc.pages.append(p);
        m_ctx.pageNumber = p.number;
        m_y = m_top;
        m_bodyUsed = false;
        if (p.number > 1 || m_report.options().firstPageHeader)
            for (ReportBand *b : bandsOf(BandType::PageHeader))
                placeFixed(*b);
        if (p.number == 1)
            for (ReportBand *b : bandsOf(BandType::Title))
                placeFixed(*b);
        for (ReportBand *b : bandsOf(BandType::ColumnHeader))
            placeFixed(*b);
    }

    void finishPage(bool last)
    {
        if (last && !m_report.options().lastPageFooter)
            return;
        m_y = m_bottom - m_footerHeight;
        for (ReportBand *b : bandsOf(BandType::PageFooter))
            placeFixed(*b);
    }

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
    void placeBody(ReportBand &band, bool detail)
    {
        if (!wantsPrint(band))
            return;
        LaidBand laid = layBand(band);
        const bool newPage = m_bodyUsed && (band.forceNewPage() || m_y + laid.height > m_bottom - m_footerHeight + 1e-6);
        if (newPage) {
            finishPage(false);
            startPage();
            laid = layBand(band);   // page-dependent texts
        }
        emitBand(band, laid);
        m_bodyUsed = true;
        if (detail)
            ++m_ctx.detailCount;
    }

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
            default: {
                item.kind = PageItem::Kind::Text;
                item.text = e->printText(m_ctx);
                const QFontMetricsF fm(e->font(), layoutDevice());
                if (e->autoSize()) {
                    item.rect.setWidth(qCeil(fm.horizontalAdvance(item.text)));
                    item.rect.setHeight(qCeil(fm.height()));
                }
                if (e->autoStretch() && e->wordWrap()) {
                    const QRectF need = fm.boundingRect(QRectF(0, 0, item.rect.width(), INT_MAX),
                                                        int(Qt::TextWordWrap | e->alignment()), item.text);
                    item.rect.setHeight(qMax(item.rect.height(), double(qCeil(need.height()))));
                    out.height = qMax(out.height, item.rect.top() + item.rect.height());
                }
                break;
            }
            }
            item.style = e->sharedStyle();
            out.items << item;
        }
        return out;
    }

    void emitBand(ReportBand &band, const LaidBand &laid)
    {
        const QRectF rect(m_left, m_y, m_report.bandWidth(), laid.height);
        ReportPage &p = page();
        p.bands.append({band.objectName(), band.type(), rect});
        const ItemStyle &bs = *band.m_style;
        if (bs.background.isValid() || bs.frame.sides)
            p.items.append({PageItem::Kind::Band, rect, QString(), band.m_style});
        for (const Laid &l : laid.items)
            p.items.append({l.kind, l.rect.translated(rect.topLeft()), l.text, l.style});
        m_y += laid.height;
    }

    Report &m_report;
    ReportDocument &m_doc;
    PrintContext m_ctx;
    double m_pageHeight = 0;
    double m_left = 0;
    double m_top = 0;
    double m_bottom = 0;
    double m_footerHeight = 0;
    double m_y = 0;
    bool m_bodyUsed = false;
};

// ---- the report ----------------------------------------------------------

Report::Report(QObject *parent) : QObject(parent), m_font(defaultFont()) {}

Report::~Report()
{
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
    ReportRun(*this, doc).run();
    return doc;
}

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
