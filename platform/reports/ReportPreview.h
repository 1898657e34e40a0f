#pragma once
#include "ReportDocument.h"
#include <QList>
#include <functional>
#include <memory>

// Where a report run is shown: the print preview window (pages, zoom, printer
// choice and print), or, in tests, a recorder that keeps what would have been shown.
namespace ReportPreview {

// A command the preview window offers beside its own (saving the pages as text, say).
struct Extra {
    QString caption;
    std::function<void(const ReportDocument &)> run;
};

class Presenter {
public:
    virtual ~Presenter() = default;
    // Returns when the player closes the preview.
    virtual void show(const ReportDocument &document, const QString &caption) = 0;
    // Shows the pages and returns at once: the window keeps its own copy of the pages, is
    // freed when closed, and prints on the named printer unless the player picks another
    // (empty: the system's default). By default it waits like show().
    virtual void open(const ReportDocument &document, const QString &caption, const QString &printerName,
                      const QList<Extra> &extras = {})
    {
        Q_UNUSED(printerName);
        Q_UNUSED(extras);
        show(document, caption);
    }
};

Presenter &presenter();
void install(std::unique_ptr<Presenter> presenter);   // nullptr restores the preview window

class RecordingPresenter : public Presenter {
public:
    struct Shown {
        QString caption;
        ReportDocument document;
        bool waits = true;          // shown by show(), not by open()
        QString printerName;
        QList<Extra> extras;
    };
    static RecordingPresenter &installNew();   // installs a fresh one and returns it

    void show(const ReportDocument &document, const QString &caption) override { shown.append({caption, document}); }
    void open(const ReportDocument &document, const QString &caption, const QString &printerName,
              const QList<Extra> &extras = {}) override
    {
        shown.append({caption, document, false, printerName, extras});
    }
    QList<Shown> shown;
};

} // namespace ReportPreview
