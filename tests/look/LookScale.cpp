// A chart's value scale: each mark must name the value at its height. A scale divided
// into equal parts of an odd top (fifths of 5.75) writes rounded numbers at heights that
// are not theirs, and skips some; the player reads the bars against the wrong numbers.
#include "LookCheckParts.h"
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <QRegularExpression>
#include <QVariantMap>
#include <QWidget>
#include <cmath>

namespace LookCheck {

namespace {

QString misnamedMark(double value, const QString &text)
{
    bool ok = false;
    const double read = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (ok && std::abs(read - value) <= 1e-9 * std::max(1.0, std::abs(value)))
        return {};
    return QStringLiteral("its value scale writes \"%1\" at the height of %2").arg(text).arg(value);
}

// The text Qt Charts writes at a value with the axis's format: integer conversions take
// the whole part.
QString axisText(const QValueAxis *axis, double value)
{
    const QString format = axis->labelFormat();
    const QByteArray f = format.toLatin1();
    if (format.contains(QRegularExpression(QStringLiteral("%[-+ #0-9]*[dic]"))))
        return QString::asprintf(f.constData(), qint64(value));
    return QString::asprintf(f.constData(), value);
}

} // namespace

QString scaleFault(QWidget *w)
{
    // A painted scale publishes its marks as {value, text}.
    const QVariant published = w->property("scaleMarks");
    if (published.isValid()) {
        for (const QVariant &m : published.toList()) {
            const QVariantMap mark = m.toMap();
            const QString fault = misnamedMark(mark.value(QStringLiteral("value")).toDouble(),
                                               mark.value(QStringLiteral("text")).toString());
            if (!fault.isEmpty())
                return fault;
        }
    }
    auto *view = qobject_cast<QChartView *>(w);
    if (!view || !view->chart())
        return {};
    for (QAbstractAxis *a : view->chart()->axes()) {
        auto *axis = qobject_cast<QValueAxis *>(a);
        if (!axis || !axis->isVisible() || !axis->labelsVisible() || axis->tickType() != QValueAxis::TicksFixed
            || axis->tickCount() < 2)
            continue;
        for (int i = 0; i < axis->tickCount(); ++i) {
            const double value = axis->min() + (axis->max() - axis->min()) * i / (axis->tickCount() - 1);
            const QString fault = misnamedMark(value, axisText(axis, value));
            if (!fault.isEmpty())
                return fault;
        }
    }
    return {};
}

} // namespace LookCheck
