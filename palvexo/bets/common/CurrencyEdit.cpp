/*
 * Keeps the amount as a double beside its formatted text, and reads money texts back into numbers.
 */
#include "CurrencyEdit.h"
#include "Formats.h"

#include <QLocale>

CurrencyEdit::CurrencyEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

void CurrencyEdit::setValue(double value)
{
    m_value = value;
    setText(display(value));
}

QString CurrencyEdit::display(double value)
{
    return Formats::money(value);
}

double parseMoney(const QString &text, bool *ok)
{
    // In this locale the comma marks decimals and the dot groups thousands: "1.234,56" gives
    // 1234.56.
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    bool good = false;
    const double v = brazil.toDouble(text.trimmed(), &good);
    if (ok)
        *ok = good;
    return good ? v : 0.0;
}
