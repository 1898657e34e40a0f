/*
 * Trims and evens out bet lines so that numbers can be taken by position, and raises the shared
 * error for a piece that is no integer.
 */
#include "LineText.h"

namespace LineText {

QString trimmed(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s.at(b).unicode() <= ' ')
        ++b;
    while (e > b && s.at(e - 1).unicode() <= ' ')
        --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

QString normalized(const QString &line)
{
    const QString t = trimmed(line);
    if (!t.contains(QLatin1String("  ")))
        return t;
    QString out;
    out.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        // Looking at the last character kept cuts a run of any length to one blank; a tab inside
        // the line is not a blank here and stays.
        if (t.at(i) == QLatin1Char(' ') && !out.isEmpty() && out.back() == QLatin1Char(' '))
            continue;
        out.append(t.at(i));
    }
    return out;
}

void throwNotAnInteger(const QString &piece)
{
    throw LineFormatError(QStringLiteral("'%1' is not a valid integer value").arg(piece));
}

} // namespace LineText
