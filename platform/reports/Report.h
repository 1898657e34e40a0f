#pragma once
#include "ReportData.h"
#include "ReportDocument.h"
#include <QDateTime>
#include <QMarginsF>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <stdexcept>

class QPagedPaintDevice;
class Report;
class ReportBand;

// A banded report: paper and margins in millimetres, bands and their elements in
// layout pixels (96 to the inch) from the band's top-left corner. A run lays the
// bands out on pages (ReportDocument); the preview, the printer and PDF output all
// paint that same page model.
//
//     Report rep(this);
//     auto *head = rep.addBand(BandType::PageHeader, "PageHeaderBand1", 40);
//     head->addSystemData("QRSysData1", 40, 8, ReportSystemData::Value::Time, "Hora");
//     auto *line = rep.addBand(BandType::Detail, "DetailBand1", 24);
//     line->addDataField("QRDBText1", 8, 0, 57, 17, "CONCURSO");
//     rep.setDataSet(std::move(rows));
//     rep.preview();
//
// How a run fills pages: the page header (on the first page only with
// firstPageHeader), the title band on the first page, the column header on every
// page, then one detail band per row (once when there is no data set), then the
// summary. A band that does not fit above the page footer goes to a new page; a
// detail band with forceNewPage starts one. The page footer sits at the bottom of
// every page, of the last only with lastPageFooter. Page numbers count from 1 in
// every run.

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// What a running report knows while one band prints.
struct PrintContext {
    int pageNumber = 0;
    int detailCount = 0;       // detail lines printed so far
    int row = -1;              // current row of the data set; -1 without one
    QDateTime startedAt;       // the same for every page of the run
    QString reportTitle;
    const ReportDataSource *data = nullptr;

    // A field of the current row; throws ReportError when the data set has no such field.
    QVariant field(const QString &name) const;
    QString fieldText(const QString &name) const;
};

class ReportElement : public QObject {
    Q_OBJECT
public:
    enum class Kind { Label, DataField, Expression, SystemData, Shape, Image };
    // Runs as the element prints and may change the text it prints.
    using PrintHandler = std::function<void(ReportElement &element, QString &text)>;

    virtual Kind kind() const = 0;
    ReportBand *band() const;
    Report *report() const;

    int left() const { return m_geometry.left(); }
    int top() const { return m_geometry.top(); }
    int width() const { return m_geometry.width(); }
    int height() const { return m_geometry.height(); }
    QRect geometry() const { return m_geometry; }
    void setLeft(int v) { m_geometry.moveLeft(v); }
    void setTop(int v) { m_geometry.moveTop(v); }
    void setWidth(int v) { m_geometry.setWidth(v); }
    void setHeight(int v) { m_geometry.setHeight(v); }
    void setGeometry(int left, int top, int width, int height) { m_geometry = QRect(left, top, width, height); }

    // A disabled element does not print.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The report's font until the element gets one of its own.
    QFont font() const { return m_style->font; }
    void setFont(const QFont &font);
    void setFontSize(qreal points);
    void setBold(bool bold);

    QColor color() const { return m_style->color; }
    void setColor(const QColor &c) { style().color = c; }
    QColor background() const { return m_style->background; }
    void setBackground(const QColor &c) { style().background = c; }   // invalid: transparent
    Qt::Alignment alignment() const { return m_style->alignment; }
    void setAlignment(Qt::Alignment a);
    ReportFrame frame() const { return m_style->frame; }
    void setFrame(const ReportFrame &f) { style().frame = f; }

    // The element takes the width and height of its text.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool wordWrap() const { return m_style->wordWrap; }
    void setWordWrap(bool on) { style().wordWrap = on; }
    // Grows downward, and its band with it, to hold its wrapped text.
    bool autoStretch() const { return m_autoStretch; }
    void setAutoStretch(bool on) { m_autoStretch = on; }

    void setPrintHandler(PrintHandler handler) { m_onPrint = std::move(handler); }
    // The text it prints in ctx, after the print handler.
    QString printText(const PrintContext &ctx);

    ~ReportElement() override;

    // Place, look, state and text of an element of the same kind (its handlers stay its own).
    void copyFrom(const ReportElement &other);

protected:
    ReportElement(ReportBand *band, const QString &name);
    virtual QString content(const PrintContext &ctx) const;
    virtual void copyContent(const ReportElement &other) { Q_UNUSED(other); }
    ItemStyle &style();
    const ItemStyle &look() const { return *m_style; }

private:
    friend class Report;
    friend class ReportRun;
    std::shared_ptr<const ItemStyle> sharedStyle() const { return m_style; }
    void followReportFont(const QFont &font);

    QRect m_geometry;
    bool m_enabled = true;
    bool m_autoSize = false;
    bool m_autoStretch = false;
    bool m_followsReportFont = true;
    int m_tag = 0;
    PrintHandler m_onPrint;
    std::shared_ptr<ItemStyle> m_style;
};

class ReportLabel : public ReportElement {
    Q_OBJECT
public:
    ReportLabel(ReportBand *band, const QString &name, const QString &caption = {});
    Kind kind() const override { return Kind::Label; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &c) { m_caption = c; }

protected:
    QString content(const PrintContext &) const override { return m_caption; }
    void copyContent(const ReportElement &other) override;

private:
    QString m_caption;
};

// Prints one field of the current row as the data set shows it.
class ReportDataField : public ReportElement {
    Q_OBJECT
public:
    ReportDataField(ReportBand *band, const QString &name, const QString &field = {});
    Kind kind() const override { return Kind::DataField; }
    QString dataField() const { return m_field; }
    void setDataField(const QString &field) { m_field = field; }

protected:
    QString content(const PrintContext &ctx) const override;
    void copyContent(const ReportElement &other) override;

private:
    QString m_field;
};

// Prints what a formula makes of the running report (page number, fields, texts).
class ReportExpression : public ReportElement {
    Q_OBJECT
public:
    using Formula = std::function<QString(const PrintContext &)>;
    ReportExpression(ReportBand *band, const QString &name, Formula formula = {});
    Kind kind() const override { return Kind::Expression; }

protected:
    QString content(const PrintContext &ctx) const override;

private:
    Formula m_formula;
};

// A value of the running report after a fixed text, with nothing between them.
class ReportSystemData : public ReportElement {
    Q_OBJECT
public:
    enum class Value { Date, Time, DateTime, PageNumber, DetailCount, ReportTitle };
    ReportSystemData(ReportBand *band, const QString &name, Value value, const QString &text = {});
    Kind kind() const override { return Kind::SystemData; }
    Value value() const { return m_value; }
    void setValue(Value v) { m_value = v; }
    QString text() const { return m_text; }
    void setText(const QString &t) { m_text = t; }

protected:
    QString content(const PrintContext &ctx) const override;
    void copyContent(const ReportElement &other) override;

private:
    Value m_value;
    QString m_text;
};

class ReportShape : public ReportElement {
    Q_OBJECT
public:
    ReportShape(ReportBand *band, const QString &name, ShapeKind shape = ShapeKind::Rectangle);
    Kind kind() const override { return Kind::Shape; }
    ShapeKind shape() const { return look().shape; }
    QColor brush() const { return look().brush; }
    void setBrush(const QColor &c) { style().brush = c; }   // invalid: not filled
    QColor pen() const { return look().pen; }
    void setPen(const QColor &c) { style().pen = c; }
    int penWidth() const { return look().penWidth; }
    void setPenWidth(int w) { style().penWidth = w; }      // 0: no outline
};

class ReportImage : public ReportElement {
    Q_OBJECT
public:
    ReportImage(ReportBand *band, const QString &name, const QImage &picture = {});
    Kind kind() const override { return Kind::Image; }
    QImage picture() const { return look().image; }
    void setStretch(bool on) { style().stretchImage = on; }
};

class ReportBand : public QObject {
    Q_OBJECT
public:
    // Runs before the band prints; clearing print leaves it out this time.
    using BeforePrint = std::function<void(ReportBand &band, bool &print)>;

    ReportBand(Report *report, BandType type, const QString &name, int height);
    ~ReportBand() override;

    Report *report() const;
    BandType type() const { return m_type; }
    int height() const { return m_height; }
    void setHeight(int h) { m_height = h; }
    QColor color() const { return m_style->background; }
    void setColor(const QColor &c) { style().background = c; }   // invalid: transparent
    ReportFrame frame() const { return m_style->frame; }
    void setFrame(const ReportFrame &f) { style().frame = f; }
    bool forceNewPage() const { return m_forceNewPage; }
    void setForceNewPage(bool on) { m_forceNewPage = on; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on) { m_enabled = on; }
    void setBeforePrint(BeforePrint handler) { m_beforePrint = std::move(handler); }

    const QList<ReportElement *> &elements() const { return m_elements; }
    ReportElement *element(const QString &name) const;   // any letter case

    // A label sized to its text, or of a fixed size.
    ReportLabel *addLabel(const QString &name, int left, int top, const QString &caption);
    ReportLabel *addLabel(const QString &name, int left, int top, int width, int height, const QString &caption);
    ReportDataField *addDataField(const QString &name, int left, int top, int width, int height, const QString &field = {});
    ReportExpression *addExpression(const QString &name, int left, int top, ReportExpression::Formula formula);
    ReportSystemData *addSystemData(const QString &name, int left, int top, ReportSystemData::Value value,
                                    const QString &text = {});
    ReportShape *addShape(const QString &name, int left, int top, int width, int height,
                          ShapeKind shape = ShapeKind::Rectangle);
    ReportImage *addImage(const QString &name, int left, int top, int width, int height, const QImage &picture = {});

private:
    friend class Report;
    friend class ReportElement;
    friend class ReportRun;
    ItemStyle &style();

    BandType m_type;
    int m_height;
    bool m_forceNewPage = false;
    bool m_enabled = true;
    BeforePrint m_beforePrint;
    QList<ReportElement *> m_elements;
    std::shared_ptr<ItemStyle> m_style;
};

struct ReportOptions {
    bool firstPageHeader = true;   // the page header prints on the first page too
    bool lastPageFooter = true;    // the page footer prints on the last page too
    bool printIfEmpty = true;      // an empty data set still gives a page
};

class Report : public QObject {
    Q_OBJECT
public:
    // Runs at the start of every run; clearing print cancels the run.
    using BeforePrint = std::function<void(Report &report, bool &print)>;

    explicit Report(QObject *parent = nullptr);
    ~Report() override;

    static QFont defaultFont();   // Arial, 10 points

    QPageSize pageSize() const { return m_pageSize; }
    void setPageSize(const QPageSize &size) { m_pageSize = size; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation o) { m_orientation = o; }
    QMarginsF marginsMm() const { return m_marginsMm; }
    void setMarginsMm(const QMarginsF &m) { m_marginsMm = m; }
    QSizeF pageSizePx() const;    // oriented
    int bandWidth() const;        // between the left and right margins, in layout pixels

    QFont font() const { return m_font; }
    void setFont(const QFont &font);   // and every element that follows it
    QString reportTitle() const { return m_title; }
    void setReportTitle(const QString &t) { m_title = t; }
    // The preview window's caption; the report title when empty.
    QString previewCaption() const;
    ReportOptions options() const { return m_options; }
    void setOptions(const ReportOptions &o) { m_options = o; }

    ReportBand *addBand(BandType type, const QString &name, int height);
    const QList<ReportBand *> &bands() const { return m_bands; }
    ReportBand *band(const QString &name) const;             // any letter case
    ReportElement *element(const QString &name) const;       // any band, any letter case
    template <class E>
    E *element(const QString &name) const { return qobject_cast<E *>(element(name)); }

    // The rows the detail band prints, not owned; without any the detail prints once.
    void setDataSet(const ReportDataSource *rows);
    void setDataSet(std::unique_ptr<ReportDataSource> rows);   // owned
    const ReportDataSource *dataSet() const { return m_data; }
    void setBeforePrint(BeforePrint handler) { m_beforePrint = std::move(handler); }
    // The running report's page, row and counts, for band and print handlers;
    // an empty context outside a run.
    const PrintContext &printContext() const;

    // One run of the report, as pages.
    ReportDocument prepare();
    // One run whose pages are laid out when they are asked for (ReportDocument::source),
    // for runs too long to hold: a first pass keeps only where each page starts. The
    // report serves the document alone from now on, so it is a copy made for it (with
    // data of its own) that nothing changes any more; its start handler runs once, here.
    static ReportDocument prepareOnDemand(std::shared_ptr<Report> frozen);
    // Page settings, bands and elements (places, looks, states, texts) of another report
    // built the same way, matched by name; handlers and data stay this report's own.
    void copyLayoutFrom(const Report &other);
    // Runs the report and shows it in the preview window, where the player pages,
    // zooms and prints; returns when the window closes. False when the run was cancelled.
    bool preview();
    // Runs the report straight onto a printer or other paged device.
    bool print(QPagedPaintDevice &device);
    // Runs the report into a PDF file. Throws std::runtime_error when it cannot be written.
    bool exportPdf(const QString &fileName);

protected:
    // What the report's handlers carry from one band to the next beyond the run's own
    // counters (a running number, say): a page laid out again starts from what it was.
    virtual QVariant runState() const { return {}; }
    virtual void restoreRunState(const QVariant &state) { Q_UNUSED(state); }

private:
    friend class ReportBand;
    friend class ReportRun;
    QPageSize m_pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_marginsMm{10, 10, 10, 10};
    QFont m_font;
    QString m_title;
    QString m_previewCaption;
    ReportOptions m_options;
    QList<ReportBand *> m_bands;
    const ReportDataSource *m_data = nullptr;
    std::unique_ptr<ReportDataSource> m_ownedData;
    BeforePrint m_beforePrint;
    const PrintContext *m_running = nullptr;
};
