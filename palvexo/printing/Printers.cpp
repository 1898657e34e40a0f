/*
 * Resolves which printer the application uses and prints documents on it through a replaceable
 * source, by default Qt's printing system. The choice is read from the ini file on first use and
 * then kept in process-wide state. Setting it changes memory alone; the configuration dialog also
 * writes it back. The printer in force is worked out anew on each request, against the printers
 * installed at that time.
 */
#include "Printers.h"
#include "ConfIni.h"
#include "DialogService.h"
#include "IniFile.h"
#include "ReportPreview.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace Printers {

namespace {

const char *const Section = "IMPRESSORA";
const char *const Key = "device";

class SystemSource : public PrinterSource {
public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString systemDefault() const override { return QPrinterInfo::defaultPrinterName(); }
    QString driver(const QString &printer) const override { return QPrinterInfo::printerInfo(printer).makeAndModel(); }
    std::optional<QString> choose(const QString &printer, bool oneCopyWithSelection) override
    {
        QPrinter p(QPrinter::HighResolution);
        if (!printer.isEmpty())
            p.setPrinterName(printer);
        const std::unique_ptr<QPrintDialog> dialog = ReportPreview::newPrintDialog(&p);
        // These settings must be made before exec, which shows the dialog with them.
        if (oneCopyWithSelection) {
            p.setCopyCount(1);
            dialog->setOption(QAbstractPrintDialog::PrintSelection, true);
        }
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        return p.printerName();
    }
    void print(const ReportDocument &document, const QString &printer) override
    {
        QPrinter p(QPrinter::HighResolution);
        p.setPrinterName(printer);
        p.setDocName(document.title);
        ReportRender::paint(p, document);
    }
};

std::unique_ptr<PrinterSource> &source()
{
    static std::unique_ptr<PrinterSource> s;
    // Also runs after install(nullptr): the next use finds no source and builds the system one
    // again.
    if (!s)
        s = std::make_unique<SystemSource>();
    return s;
}

struct Choice {
    bool loaded = false;
    QString name;
};

Choice &choice()
{
    static Choice c;
    if (!c.loaded) {
        // The flag, not the name, marks the setting as read, so an empty entry is not read from
        // the file again on each call.
        c.loaded = true;
        // The device name is what stands before the first comma.
        const QString entry = IniFile(ConfIni::path()).readString(QLatin1String(Section), QLatin1String(Key));
        // The entry "Laser 1,Model X," gives "Laser 1"; an empty entry gives an empty name, which
        // means following the system default.
        c.name = entry.section(QLatin1Char(','), 0, 0).trimmed();
    }
    return c;
}

} // namespace

QStringList names()
{
    return source()->names();
}

QString current()
{
    // A chosen printer that is not installed is passed over but not forgotten, so it is used again
    // once it reappears.
    const QString &mine = choice().name;
    if (!mine.isEmpty() && names().contains(mine))
        return mine;
    return source()->systemDefault();
}

QString chosen()
{
    return choice().name;
}

void setChosen(const QString &name)
{
    // Going through choice() loads the stored entry first; otherwise a later first read would
    // overwrite the name set here.
    choice().name = name;
}

void reloadSetting()
{
    // Any choice not yet written to the file is lost here.
    choice().loaded = false;
    choice();
}

QString storedEntry()
{
    return IniFile(ConfIni::path()).readString(QLatin1String(Section), QLatin1String(Key));
}

bool SetDefaultPrinter(bool megaSena)
{
    const std::optional<QString> confirmed = source()->choose(current(), megaSena);
    if (!confirmed && megaSena)
        return false;
    if (confirmed)
        setChosen(*confirmed);
    // Asked again after the dialog, so the stored device is one current() accepts, which may be
    // the system default.
    const QString device = current();
    if (device.isEmpty())
        return false;
    // The trailing comma leaves the port empty. Device "Laser 1" with driver "Model X" is stored
    // as "Laser 1,Model X,".
    const QString entry = device + QLatin1Char(',') + source()->driver(device) + QLatin1Char(',');
    IniFile(ConfIni::path()).writeString(QLatin1String(Section), QLatin1String(Key), entry);
    return true;
}

bool printNow(const ReportDocument &document)
{
    const QString printer = current();
    if (printer.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Nenhuma impressora Padrão foi detectada"));
        return false;
    }
    try {
        source()->print(document, printer);
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void install(std::unique_ptr<PrinterSource> s)
{
    source() = std::move(s);
}

} // namespace Printers
