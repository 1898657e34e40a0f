#include "ReportPreview.h"
#include "DialogService.h"
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>

namespace ReportPreview {

namespace {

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
        dialog.exec();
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
