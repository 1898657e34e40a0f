#include "ViewerLogic.h"
#include "Formats.h"
#include <QDateTime>
#include <algorithm>

namespace ViewerLogic {

ConversionError::ConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString())
{
}

int wholeNumber(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(text);
    return n;
}

QString betLine(const QList<int> &numbers, int trailing)
{
    QStringList parts;
    parts.reserve(numbers.size());
    for (int n : numbers)
        parts << Formats::twoDigits(n);
    return parts.join(QLatin1Char(' ')) + QString(trailing, QLatin1Char(' '));
}

QString betLine(const QVariantList &values, int trailing)
{
    QList<int> numbers;
    numbers.reserve(values.size());
    for (const QVariant &v : values)
        numbers << v.toInt();
    return betLine(numbers, trailing);
}

QStringList lineTokens(const QString &line)
{
    QStringList tokens;
    qsizetype from = 0;
    for (qsizetype blank = line.indexOf(QLatin1Char(' ')); blank >= 0; blank = line.indexOf(QLatin1Char(' '), from)) {
        tokens << line.mid(from, blank - from);
        from = blank + 1;
    }
    return tokens;
}

int stepRangeList(int tag, int count, int current)
{
    const int last = count - 1;
    switch (tag) {
    case StepFirst:
        return 0;
    case StepPrior:
        return current <= 0 ? 0 : current - 1;
    case StepNext:
        return std::min(current + 1, last);
    default:
        return last;
    }
}

std::optional<int> stepRangeListPair(int tag, int count, int current)
{
    if (tag == StepPrior) {
        if (current < 0)
            return 0;
        return std::max(0, current == count - 1 ? current - 2 : current - 1);
    }
    if (tag == StepNext) {
        // Kept as the lists always stepped: two lines before the end the step does
        // nothing, and on the last two lines it stays.
        if (current == count - 3)
            return std::nullopt;
        if (current == count - 2 || current == count - 1)
            return current;
        return current + 1;
    }
    return stepRangeList(tag, count, current);
}

QString winnersFilterText(int found, const QString &x, bool equal)
{
    return QStringLiteral("Existem   ") + QString::number(found)
           + (equal ? QStringLiteral("  Concursos igual a  ") : QStringLiteral("  Concursos acima de  ")) + x
           + QStringLiteral("  Ganhadores  ");
}

QString updatedUntilText(const QString &contest, const QString &date)
{
    return QStringLiteral("Atualizado até o Concurso ") + contest + QStringLiteral(". Sorteado em: ") + date;
}

QString cardLabelText(int index)
{
    return QStringLiteral("Cartão ") + QString::number(index + 1);
}

QString selectedItemText(const QString &line)
{
    return QStringLiteral("O item selecionado é: ") + line;
}

QColor HexToColor(const QString &hex)
{
    const auto part = [&hex](int at) { return hex.mid(at, 2).toInt(nullptr, 16); };
    return QColor(part(0), part(2), part(4));
}

QColor red() { return QColor(255, 0, 0); }
QColor yellow() { return QColor(255, 255, 0); }
QColor lime() { return QColor(0, 255, 0); }
QColor inactiveCaption() { return QColor(191, 205, 219); }

QString fieldText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (dt.time() == QTime(0, 0))
            return Formats::date(dt.date());
        return Formats::date(dt.date()) + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::QDate:
        return Formats::date(value.toDate());
    case QMetaType::Double:
    case QMetaType::Float:
        return Formats::money(value.toDouble());
    case QMetaType::QString:
        return value.toString().trimmed();
    default:
        return value.toString();
    }
}

QList<int> lotofacilBlockNumbers(int box)
{
    switch (box) {
    case 1: return {3, 4, 8, 9, 5, 10, 15, 20};
    case 2: return {1, 2, 6, 7, 3, 4, 8, 9};
    case 3: return {5, 10, 15, 20, 21, 22, 23, 24};
    case 4: return {1, 2, 6, 7, 11, 12, 16, 17};
    case 5: return {5, 10, 15, 20, 11, 12, 16, 17};
    case 6: return {1, 2, 6, 7, 21, 22, 23, 24};
    default: return {};
    }
}

} // namespace ViewerLogic
