#pragma once
#include <QDate>
#include <QString>

// Brazilian formats of every date, number and money text of the programs.
namespace Formats {
void install();                               // pt_BR as the process default locale
QString date(const QDate &d);                 // dd/mm/yyyy
QString money(double value);                  // "R$ 1.234,56"
QString number(double value, int decimals);   // "1.234,56"
QString twoDigits(int n);                     // "07"
}
