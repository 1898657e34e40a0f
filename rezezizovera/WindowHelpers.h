#pragma once
#include <QApplication>
#include <QLatin1String>
#include <QPushButton>
#include <QString>

// Small pieces the check windows build and run with.
namespace WindowHelpers {

// The hourglass while a long step runs; restored on every way out.
class HourglassScope {
public:
    HourglassScope() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassScope() { QApplication::restoreOverrideCursor(); }
    HourglassScope(const HourglassScope &) = delete;
    HourglassScope &operator=(const HourglassScope &) = delete;
};

// A control with its object name set, as the windows' tables and tests find it.
template <class T>
T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

inline QPushButton *button(const QString &caption, const char *name)
{
    return named(new QPushButton(caption), name);
}

// The open dialog's filter for a file of bets: text or scrambled.
inline const QString BetFileOpenFilter = QStringLiteral("Texto (*.txt);;Criptografado (*.dat);;Todos (*)");

} // namespace WindowHelpers
