/*
 * Formats dates, numbers and money as Brazilian text; number() and money() use an explicit pt_BR
 * locale, so their result is the same whether or not install() has run.
 */
#include "Formats.h"
#include <QLocale>

namespace Formats {

static QLocale brazil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

void install()
{
    QLocale::setDefault(brazil());
}

QString date(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString number(double value, int decimals)
{
    QLocale l = brazil();
    l.setNumberOptions(QLocale::DefaultNumberOptions);
    return l.toString(value, 'f', decimals);
}

QString money(double value)
{
    return QStringLiteral("R$ ") + number(value, 2);
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace Formats
