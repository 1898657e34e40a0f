/*
 * Shows a report run in a dialog one page at a time, prints it, and decides which presenter
 * callers get. presenter() hands out the preview presenter unless another is installed, and that
 * one makes a PreviewWindow, modal or free-standing. Moves, zooms and, in a fit mode, resizes end
 * in render(), which works from m_page, m_fit and m_zoom and paints the current page afresh as one
 * image. Printing does not use that image: printPages() paints the document itself on the window's
 * own printer.
 */
#include "ReportPreview.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

namespace ReportPreview {

PreviewWindow::PreviewWindow(const ReportDocument &document, const QString &caption, const QString &printerName,
                             QWidget *parent)
    : QDialog(parent), m_doc(document), m_pageCount(document.pageCount())
{
    setObjectName(QStringLiteral("ReportPreviewDialog"));
    setWindowTitle(caption);
    if (!printerName.isEmpty())
        m_printer.setPrinterName(printerName);
    // Items are measured from the paper's corner, so the printer's origin must be there too, not
    // at the start of its printable area.
    m_printer.setFullPage(true);
    m_printer.setPageLayout(QPageLayout(m_doc.pageSize, m_doc.orientation, QMarginsF(0, 0, 0, 0)));
    m_printer.setDocName(m_doc.title.isEmpty() ? caption : m_doc.title);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_bar = new QToolBar(this);
    m_bar->setObjectName(QStringLiteral("previewTools"));
    layout->addWidget(m_bar);
    auto action = [this](const QString &name, const QString &text, auto slot) {
        QAction *a = m_bar->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, guarded(slot));
        return a;
    };
    action(QStringLiteral("firstPage"), QString::fromUtf8("Primeira"), [this] { showPage(0); });
    action(QStringLiteral("previousPage"), QStringLiteral("Anterior"), [this] { showPage(m_page - 1); });
    m_pageSpin = new QSpinBox(m_bar);
    m_pageSpin->setObjectName(QStringLiteral("pageNumber"));
    m_pageSpin->setRange(m_pageCount > 0 ? 1 : 0, qMax(m_pageCount, 0));
    // The value changes only when typing ends: entering 12 does not lay out page 1 on the way.
    m_pageSpin->setKeyboardTracking(false);
    // Room for three digits (more for a longer run) beside the arrows: sized for its range
    // alone, a short run's spin is so narrow that the arrows crowd the number.
    {
        const QString widest(qMax<qsizetype>(3, QString::number(m_pageCount).size()), QLatin1Char('8'));
        QStyleOptionSpinBox opt;
        opt.initFrom(m_pageSpin);
        opt.rect = QRect(0, 0, 200, m_pageSpin->sizeHint().height());
        opt.subControls = QStyle::SC_All;
        // A trial spin 200 pixels wide tells what the style takes for frame and arrows: if its
        // field is 176, that is 24, and digits 21 wide need 21 + 8 + 24 = 53 pixels.
        const QRect field = m_pageSpin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField,
                                                                m_pageSpin);
        m_pageSpin->setMinimumWidth(m_pageSpin->fontMetrics().horizontalAdvance(widest) + 8 + (200 - field.width()));
    }
    m_bar->addWidget(m_pageSpin);
    m_ofPages = new QLabel(QStringLiteral(" de %1 ").arg(m_pageCount), m_bar);
    m_bar->addWidget(m_ofPages);
    connect(m_pageSpin, &QSpinBox::valueChanged, this, guarded([this](int v) {
        if (v - 1 != m_page)
            showPage(v - 1);
    }));
    action(QStringLiteral("nextPage"), QString::fromUtf8("Próxima"), [this] { showPage(m_page + 1); });
    action(QStringLiteral("lastPage"), QString::fromUtf8("Última"), [this] { showPage(m_pageCount - 1); });
    m_bar->addSeparator();
    action(QStringLiteral("fitWidth"), QStringLiteral("Largura"), [this] {
        m_fit = Fit::Width;
        render();
    });
    action(QStringLiteral("fitPage"), QString::fromUtf8("Página inteira"), [this] {
        m_fit = Fit::Page;
        render();
    });
    // A fit leaves its result in m_zoom, so these steps start from the size on screen: 0.8 goes to
    // 1.0.
    action(QStringLiteral("zoomIn"), QStringLiteral("Ampliar"), [this] { setZoom(m_zoom * 1.25); });
    action(QStringLiteral("zoomOut"), QStringLiteral("Reduzir"), [this] { setZoom(m_zoom / 1.25); });
    m_bar->addSeparator();
    action(QStringLiteral("print"), QStringLiteral("Imprimir"), [this] { printPages(); });

    m_area = new QScrollArea(this);
    m_area->setObjectName(QStringLiteral("previewPages"));
    m_area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_area->setBackgroundRole(QPalette::Dark);
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("previewPage"));
    m_area->setWidget(m_view);
    layout->addWidget(m_area, 1);
    resize(900, 700);
    // Last, because it uses the spin, the scroll area and the label made above.
    showPage(0);
}

void PreviewWindow::showPage(int index)
{
    if (m_pageCount <= 0) {
        m_page = 0;
        render();
        return;
    }
    // Buttons and keys may ask for one page too far: in a run of 5, index -1 becomes 0 and 5
    // becomes 4.
    m_page = qBound(0, index, m_pageCount - 1);
    {
        // The spin follows the page here; with its signal blocked, moving it does not come back as
        // another request.
        const QSignalBlocker quiet(m_pageSpin);
        m_pageSpin->setValue(m_page + 1);
    }
    render();
}

void PreviewWindow::setZoom(double zoom)
{
    // A fit mode would make render() work the zoom out again and lose the one asked for.
    m_fit = Fit::None;
    m_zoom = qBound(0.1, zoom, 8.0);
    render();
}

void PreviewWindow::render()
{
    const QSizeF paper = m_doc.pageSizePx();
    // The room can be negative while the window is tiny or not yet laid out; the floor of 0.1
    // below keeps the zoom usable. A4 upright is about 794 pixels wide, so a viewport of 1215
    // leaves 1191 and gives a zoom of 1.5.
    const QSize room = m_area->viewport()->size() - QSize(24, 24);
    if (m_fit == Fit::Width && paper.width() > 0)
        m_zoom = qMax(0.1, room.width() / paper.width());
    else if (m_fit == Fit::Page && paper.width() > 0 && paper.height() > 0)
        m_zoom = qMax(0.1, qMin(room.width() / paper.width(), room.height() / paper.height()));
    QImage image;
    if (m_pageCount > 0) {
        try {
            image = ReportRender::pageImage(m_doc, m_page, LayoutUnits::PerInch * m_zoom);
        } catch (const std::exception &e) {
            // The image stays null, so the view is emptied rather than left with the previous page
            // under the new number.
            Dialogs::errorBox(QString::fromUtf8(e.what()));
        }
    }
    m_view->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget, so the label must take the picture's size for
    // the scroll bars to match.
    m_view->adjustSize();
}

void PreviewWindow::printPages()
{
    if (m_pageCount <= 0)
        return;
    const std::unique_ptr<QPrintDialog> dialog = newPrintDialog(&m_printer, this);
    dialog->setMinMax(1, m_pageCount);
    if (dialog->exec() != QDialog::Accepted)
        return;
    // Zeros mean the whole run to paint(); only a page range replaces them, and 3 to 5 prints
    // three pages.
    int from = 0;
    int to = 0;
    if (m_printer.printRange() == QPrinter::PageRange) {
        from = m_printer.fromPage();
        to = m_printer.toPage();
    }
    try {
        ReportRender::paint(m_printer, m_doc, from, to);
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void PreviewWindow::resizeEvent(QResizeEvent *event)
{
    atBoundary([&] {
        QDialog::resizeEvent(event);
        if (m_fit != Fit::None)
            render();
    });
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    atBoundary([&] {
        switch (event->key()) {
        case Qt::Key_PageDown:
            showPage(m_page + 1);
            return;
        case Qt::Key_PageUp:
            showPage(m_page - 1);
            return;
        case Qt::Key_Home:
            showPage(0);
            return;
        case Qt::Key_End:
            showPage(m_pageCount - 1);
            return;
        default:
            QDialog::keyPressEvent(event);
        }
    });
}

// The caller owns the dialog even when it has a parent: it must let go before the parent is
// destroyed, or both would delete it.
std::unique_ptr<QPrintDialog> newPrintDialog(QPrinter *printer, QWidget *parent)
{
    auto dialog = std::make_unique<QPrintDialog>(printer, parent);
    // The printers are listed as the dialog shows: its lists are widened then.
    class OnShow : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                for (QComboBox *list : static_cast<QWidget *>(watched)->findChildren<QComboBox *>()) {
                    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                    // The entry is drawn a few pixels in from the field's edge.
                    list->setMinimumWidth(list->sizeHint().width() + 6);
                }
            return false;
        }
    };
    dialog->installEventFilter(new OnShow(dialog.get()));
    return dialog;
}

namespace {

class PrintPreviewPresenter : public Presenter {
public:
    void show(const ReportDocument &doc, const QString &caption) override
    {
        // An empty name leaves the printer at the system's default. The window can live on the
        // stack, as exec() returns only once it is closed.
        PreviewWindow window(doc, caption, QString(), QApplication::activeWindow());
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        window.exec();
    }

    void open(const ReportDocument &doc, const QString &caption, const QString &printerName,
              const QList<Extra> &extras) override
    {
        // The window holds its own printer and its copy of the pages (a long run shares
        // its frozen layout), so the job that opened it can go on, or be gone, meanwhile.
        auto *window = new PreviewWindow(doc, caption, printerName, QApplication::activeWindow());
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowModality(Qt::NonModal);
        for (const Extra &x : extras) {
            QAction *a = window->toolBar()->addAction(x.caption);
            a->setObjectName(x.caption);
            // A copy, since the caller's list may be gone by the time the button is pressed.
            const auto run = x.run;
            QObject::connect(a, &QAction::triggered, window, guarded([window, run] { run(window->document()); }));
        }
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        window->show();
    }
};

} // namespace

namespace {

// A static inside a function exists from its first use, whatever order files are initialised in;
// it stays null until a presenter is installed or asked for.
std::unique_ptr<Presenter> &current()
{
    static std::unique_ptr<Presenter> p;
    return p;
}

} // namespace

Presenter &presenter()
{
    if (!current())
        current() = std::make_unique<PrintPreviewPresenter>();
    return *current();
}

void install(std::unique_ptr<Presenter> p)
{
    current() = std::move(p);
}

// The reference is taken before the pointer moves. The slot then owns the recorder, so the
// reference must not be used after another install().
RecordingPresenter &RecordingPresenter::installNew()
{
    auto p = std::make_unique<RecordingPresenter>();
    RecordingPresenter &ref = *p;
    install(std::move(p));
    return ref;
}

} // namespace ReportPreview
