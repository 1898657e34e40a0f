#pragma once
#include "ReportDocument.h"
#include <QDialog>
#include <QList>
#include <QPrinter>
#include <functional>
#include <memory>

class QLabel;
class QPrintDialog;
class QScrollArea;
class QSpinBox;
class QToolBar;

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

// The print preview window. It lays out and paints only the page it shows, so a run of
// any length opens at once and holds one page; the player pages, zooms and prints the
// run or a range of it, page by page.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    PreviewWindow(const ReportDocument &document, const QString &caption, const QString &printerName,
                  QWidget *parent = nullptr);

    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_page; }   // from 0
    void showPage(int index);
    QToolBar *toolBar() const { return m_bar; }
    const ReportDocument &document() const { return m_doc; }
    // The print dialog on the window's printer, then the pages chosen.
    void printPages();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Fit { Width, Page, None };
    void render();
    void setZoom(double zoom);

    ReportDocument m_doc;
    QPrinter m_printer{QPrinter::HighResolution};
    int m_pageCount = 0;
    int m_page = 0;
    Fit m_fit = Fit::Width;
    double m_zoom = 1.0;
    QToolBar *m_bar = nullptr;
    QScrollArea *m_area = nullptr;
    QLabel *m_view = nullptr;
    QSpinBox *m_pageSpin = nullptr;
    QLabel *m_ofPages = nullptr;
};

// The system's print dialog on printer, each of its lists as wide as its longest entry: Qt
// sizes them for its own words, which cut ours ("Imprimir para arquivo (PDF)").
std::unique_ptr<QPrintDialog> newPrintDialog(QPrinter *printer, QWidget *parent = nullptr);

Presenter &presenter();
void install(std::unique_ptr<Presenter> presenter);   // nullptr restores the preview window

class RecordingPresenter : public Presenter {
public:
    struct Shown {
        QString caption{};
        ReportDocument document{};
        bool waits = true;          // shown by show(), not by open()
        QString printerName{};
        QList<Extra> extras{};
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
