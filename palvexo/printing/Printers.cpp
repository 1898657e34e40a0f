#include "Printers.h"

#include <QPrinterInfo>

namespace Printers {

namespace {

class SystemSource : public PrinterSource {
public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString systemDefault() const override { return QPrinterInfo::defaultPrinterName(); }
};

std::unique_ptr<PrinterSource> &source()
{
    static std::unique_ptr<PrinterSource> s;
    if (!s)
        s = std::make_unique<SystemSource>();
    return s;
}

QString &chosenName()
{
    static QString name;
    return name;
}

} // namespace

QStringList names()
{
    return source()->names();
}

QString current()
{
    const QStringList installed = names();
    if (!chosenName().isEmpty() && installed.contains(chosenName()))
        return chosenName();
    return source()->systemDefault();
}

QString chosen()
{
    return chosenName();
}

void setChosen(const QString &name)
{
    chosenName() = name;
}

void install(std::unique_ptr<PrinterSource> s)
{
    source() = std::move(s);
}

} // namespace Printers
