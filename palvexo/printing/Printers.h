#pragma once
#include <QString>
#include <QStringList>
#include <memory>

// The printers the program can use, and the application's current printer: the one the
// player chose with "Configurar" while it is still installed, else the system default,
// else none. Nothing system-wide is ever changed.
class PrinterSource {
public:
    virtual ~PrinterSource() = default;
    virtual QStringList names() const = 0;
    virtual QString systemDefault() const = 0;   // empty when there is none
};

namespace Printers {

QStringList names();
// Empty when no printer is installed.
QString current();
// The player's choice, empty to follow the system default.
QString chosen();
void setChosen(const QString &name);

// The printing system, or a fake in tests (nullptr restores the printing system).
void install(std::unique_ptr<PrinterSource> source);

// A fake printing system for tests.
class FakeSource : public PrinterSource {
public:
    FakeSource(QStringList printers, QString defaultPrinter) : list(std::move(printers)), byDefault(std::move(defaultPrinter)) {}
    QStringList names() const override { return list; }
    QString systemDefault() const override { return byDefault; }
    QStringList list;
    QString byDefault;
};

} // namespace Printers
