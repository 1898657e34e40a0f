#pragma once
#include "ReportDocument.h"
#include <QList>
#include <memory>

// Where a report run is shown: the print preview window (pages, zoom, printer
// choice and print), or, in tests, a recorder that keeps what would have been shown.
namespace ReportPreview {

class Presenter {
public:
    virtual ~Presenter() = default;
    // Returns when the player closes the preview.
    virtual void show(const ReportDocument &document, const QString &caption) = 0;
};

Presenter &presenter();
void install(std::unique_ptr<Presenter> presenter);   // nullptr restores the preview window

class RecordingPresenter : public Presenter {
public:
    struct Shown {
        QString caption;
        ReportDocument document;
    };
    static RecordingPresenter &installNew();   // installs a fresh one and returns it

    void show(const ReportDocument &document, const QString &caption) override { shown.append({caption, document}); }
    QList<Shown> shown;
};

} // namespace ReportPreview
