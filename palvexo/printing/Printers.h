#pragma once
#include "ReportDocument.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>

// The printers the program can use, and the application's current printer: the one the
// player chose with "Configurar" while it is still installed, else the system default,
// else none. The choice is a setting of ours (conf.ini, IMPRESSORA, device); nothing
// system-wide is ever changed.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    virtual QStringList names() const = 0;
    virtual QString systemDefault() const = 0;       // empty when there is none
    virtual QString driver(const QString &printer) const = 0;
    // The standard print dialog on the printer; the printer confirmed, none when cancelled.
    virtual std::optional<QString> choose(const QString &printer, bool oneCopyWithSelection) = 0;
    // Prints the pages on the printer, without a dialog. Throws std::runtime_error.
    virtual void print(const ReportDocument &document, const QString &printer) = 0;
};

namespace Printers {

QStringList names();
// Empty when no printer is installed.
QString current();
// The player's choice, empty to follow the system default.
QString chosen();
void setChosen(const QString &name);
// The choice as the next start reads it from conf.ini.
void reloadSetting();

// "Configurar": the print dialog on the current printer; the printer confirmed becomes the
// application's printer and is stored. Cancelled: Mega-Sena stops, the others store the
// printer they hold. Returns whether an entry was stored.
bool SetDefaultPrinter(bool megaSena);
// The stored entry: device + "," + driver + "," + port (empty).
QString storedEntry();

// The pages printed at once on the current printer; a message when there is none, the
// error box when it cannot start. False when nothing was printed.
bool printNow(const ReportDocument &document);

// The printing system, or a fake in tests (nullptr restores the printing system).
void install(std::unique_ptr<PrinterSource> source);

// A fake printing system for tests: scripted dialog answers, printed runs kept.
class FakeSource : public PrinterSource {
public:
    FakeSource(QStringList printers, QString defaultPrinter) : list(std::move(printers)), byDefault(std::move(defaultPrinter)) {}
    QStringList names() const override { return list; }
    QString systemDefault() const override { return byDefault; }
    QString driver(const QString &printer) const override { return printer + QStringLiteral(" driver"); }
    std::optional<QString> choose(const QString &printer, bool oneCopy) override
    {
        dialogs.push_back({printer, oneCopy});
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> a = answers.front();
        answers.pop_front();
        return a;
    }
    void print(const ReportDocument &document, const QString &printer) override
    {
        if (failPrint)
            throw std::runtime_error("Não foi possível iniciar a impressão.");
        printed.push_back({printer, document});
    }
    struct Dialog {
        QString printer;
        bool oneCopy;
    };
    struct Printed {
        QString printer;
        ReportDocument document;
    };
    QStringList list;
    QString byDefault;
    std::deque<std::optional<QString>> answers;   // nullopt: cancelled
    QList<Dialog> dialogs;
    QList<Printed> printed;
    bool failPrint = false;
};

} // namespace Printers
