#include "ReportPreview.h"
#include "DialogService.h"
#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QScrollBar>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <exception>

namespace ReportPreview {

namespace {

// Most of the screen and the page as wide as the window: readable at once.
void readable(QPrintPreviewDialog *dialog)
{
    if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
        view->setZoomMode(QPrintPreviewWidget::FitToWidth);
}

// Fitting the page to the width centres the view on page 1, so the window would open
// on its middle. Each fit goes back to the top until the player scrolls.
void openAtTheTop(QPrintPreviewDialog *dialog)
{
    auto *preview = dialog->findChild<QPrintPreviewWidget *>();
    auto *view = preview ? preview->findChild<QGraphicsView *>() : nullptr;
    if (!view)
        return;
    QScrollBar *bar = view->verticalScrollBar();
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar] { bar->setProperty("playerScrolled", true); });
    QObject::connect(preview, &QPrintPreviewWidget::previewChanged, bar, [bar] {
        if (!bar->property("playerScrolled").toBool())
            bar->setValue(bar->minimum());
    });
}

class PrintPreviewPresenter : public Presenter {
public:
    void show(const ReportDocument &doc, const QString &caption) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setFullPage(true);
        printer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0)));
        printer.setDocName(doc.title.isEmpty() ? caption : doc.title);

        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setObjectName(QStringLiteral("ReportPreviewDialog"));
        dialog.setWindowTitle(caption);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&doc](QPrinter *target) {
            int from = 0;
            int to = 0;
            if (target->printRange() == QPrinter::PageRange) {
                from = target->fromPage();
                to = target->toPage();
            }
            try {
                ReportRender::paint(*target, doc, from, to);
            } catch (const std::exception &e) {
                Dialogs::errorBox(QString::fromUtf8(e.what()));
            }
        });
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
        readable(&dialog);
        openAtTheTop(&dialog);
        dialog.exec();
    }

    void open(const ReportDocument &doc, const QString &caption, const QString &printerName,
              const QList<Extra> &extras) override
    {
        // The window owns its printer and its copy of the pages, so the job that opened it
        // can go on, or be gone, while it stays open.
        struct Owned : QObject {
            QPrinter printer{QPrinter::HighResolution};
            ReportDocument pages;
        };
        auto *own = new Owned;
        own->pages = doc;
        if (!printerName.isEmpty())
            own->printer.setPrinterName(printerName);
        own->printer.setFullPage(true);
        own->printer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF(0, 0, 0, 0)));
        own->printer.setDocName(doc.title.isEmpty() ? caption : doc.title);
        auto *dialog = new QPrintPreviewDialog(&own->printer, QApplication::activeWindow());
        own->setParent(dialog);   // freed after the preview widgets that use its printer
        dialog->setObjectName(QStringLiteral("ReportPreviewDialog"));
        dialog->setWindowTitle(caption);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::NonModal);
        QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog, [own](QPrinter *target) {
            int from = 0;
            int to = 0;
            if (target->printRange() == QPrinter::PageRange) {
                from = target->fromPage();
                to = target->toPage();
            }
            try {
                ReportRender::paint(*target, own->pages, from, to);
            } catch (const std::exception &e) {
                Dialogs::errorBox(QString::fromUtf8(e.what()));
            }
        });
        if (auto *bar = dialog->findChild<QToolBar *>()) {
            for (const Extra &x : extras) {
                QAction *a = bar->addAction(x.caption);
                a->setObjectName(x.caption);
                const auto run = x.run;
                QObject::connect(a, &QAction::triggered, dialog, [own, run] { run(own->pages); });
            }
        }
        dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
        readable(dialog);
        openAtTheTop(dialog);
        dialog->show();
    }
};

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

RecordingPresenter &RecordingPresenter::installNew()
{
    auto p = std::make_unique<RecordingPresenter>();
    RecordingPresenter &ref = *p;
    install(std::move(p));
    return ref;
}

} // namespace ReportPreview
