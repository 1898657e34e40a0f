/*
 * Turns numbers, database values and field names into the texts, list steps and colours that the
 * viewers show. Nothing is kept between calls except a few compiled patterns, so the functions can
 * be called in any order. betLine writes the lines that lineTokens cuts up again, so both must
 * keep to a blank as the separator. The draw tables' rules sit in fieldHeading for names and
 * fieldText for values, and the grid model in ViewerParts.cpp passes its headers and cells through
 * them.
 */
#include "ViewerLogic.h"
#include <QRegularExpression>
#include "Formats.h"
#include <QDateTime>
#include <algorithm>

namespace ViewerLogic {

// runtime_error stores bytes, so the accented message is kept as UTF-8 and must be read back as
// UTF-8.
ConversionError::ConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString())
{
}

int wholeNumber(const QString &text)
{
    // The flag is what tells a real 0 from a failed conversion, since toInt returns 0 for both.
    // Empty text, "1.5" and values beyond the range of int throw; " 12 " gives 12. The message
    // quotes the text as typed, blanks included.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError(text);
    return n;
}

QString betLine(const QList<int> &numbers, int trailing)
{
    // {1, 2, 25} with trailing 1 gives "01 02 25 ". With trailing 0 no blank closes the last
    // number, and lineTokens would then leave 25 out.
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
    // Unlike wholeNumber this never throws: a value that does not convert becomes 0 and is written
    // as "00".
    for (const QVariant &v : values)
        numbers << v.toInt();
    return betLine(numbers, trailing);
}

QStringList lineTokens(const QString &line)
{
    QStringList tokens;
    qsizetype from = 0;
    // "01 02  " gives "01", "02" and one empty piece: each blank closes the piece that began after
    // the previous blank. A line without blanks gives an empty list.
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
        // From the last line, prior moves two up, because the line above it belongs to the same
        // pair: with 10 lines, 9 and 8 both go to 7, and 7 goes to 6. The lower bound of 0 covers
        // lists too short for that, such as a single line, where 0 - 2 would be negative.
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
    // "FF8000" gives 255, 128, 0. A pair that is missing or not hexadecimal reads as 0, and a
    // leading "#" is not skipped.
    const auto part = [&hex](int at) { return hex.mid(at, 2).toInt(nullptr, 16); };
    return QColor(part(0), part(2), part(4));
}

QColor red() { return QColor(255, 0, 0); }
QColor yellow() { return QColor(255, 255, 0); }
QColor lime() { return QColor(0, 255, 0); }
QColor inactiveCaption() { return QColor(191, 205, 219); }

namespace {

// "QUINA" as the windows name the tier: "Quina"; "NENHUM" is no hit at all.
QString tierWord(const QString &upper)
{
    if (upper == QLatin1String("NENHUM"))
        return QStringLiteral("0");
    // Digits pass through unchanged, so "15" stays "15" while "QUINA" becomes "Quina".
    return upper.left(1) + upper.mid(1).toLower();
}

// The tier of a winners or prize field: "Sena", "Terno", "15 pontos".
QString tierName(const QString &tier)
{
    // The vowel is optional, so "15_NMEROS" reads "15 pontos" just as "15_NUMEROS" does.
    static const QRegularExpression hits(QStringLiteral("^(\\d+|NENHUM)_N[UÚ]?MEROS?$"));
    if (const auto m = hits.match(tier); m.hasMatch())
        return tierWord(m.captured(1)) + QStringLiteral(" pontos");
    return tierWord(tier);
}

QString drawSuffix(int draw)
{
    // 0 stands for a field without a draw digit and adds nothing.
    return draw > 0 ? QStringLiteral(" (%1º sorteio)").arg(draw) : QString();
}

} // namespace

QString fieldHeading(const QString &field, bool twoDraws)
{
    // Exact names are tried before the patterns, and the order matters: ACUMULADO_NATAL would also
    // fit the tier pattern and come out as "Acumulado Natal".
    const QString f = field.trimmed().toUpper();
    if (f == QLatin1String("CONCURSO") || f == QLatin1String("RESULTADO"))
        return QStringLiteral("Concurso");
    if (f == QLatin1String("DATA") || f == QLatin1String("DATASORTEIO") || f == QLatin1String("DATA_SORTEIO"))
        return QStringLiteral("Data do Sorteio");
    static const QRegularExpression ball(QStringLiteral("^BOLA(\\d+)$"));
    if (const auto m = ball.match(f); m.hasMatch()) {
        const QString n = m.captured(1);
        // With twoDraws, BOLA23 is ball 3 of draw 2, "Bola 3 (2º sorteio)"; without it the same
        // name is "Bola 23".
        if (twoDraws && n.size() == 2)
            return QStringLiteral("Bola ") + n.mid(1) + drawSuffix(n.left(1).toInt());
        return QStringLiteral("Bola ") + n;
    }
    if (f == QLatin1String("ARRECADACAO_TOTAL") || f == QLatin1String("ARREGADACAO_TOTAL"))
        return QString::fromUtf8("Arrecadação Total");
    if (f == QLatin1String("ACUMULADO"))
        return QStringLiteral("Acumulado");
    if (f == QLatin1String("VALOR_ACUMULADO"))
        return QStringLiteral("Valor Acumulado");
    if (f == QLatin1String("ESTIMATIVA_PREMIO") || f == QLatin1String("ESTIMATIVA_PREIMO"))
        return QString::fromUtf8("Estimativa de Prêmio");
    if (f == QLatin1String("ACUMULADO_NATAL"))
        return QStringLiteral("Acumulado Mega Sena da Virada");
    if (f == QLatin1String("SORTEIO_ESPECIAL_SAO_JOAO"))
        return QString::fromUtf8("Sorteio Especial São João");
    if (f == QLatin1String("ACUMULADO_NENHUM_NUMERO"))
        return QStringLiteral("Acumulado com 0 pontos");
    if (f == QLatin1String("VALOR_ACUMULADOSENA_1"))
        return QStringLiteral("Valor Acumulado Sena");
    // Tier fields, the Dupla Sena ones with the draw at the end ("RATEIO_SENA_1", "RATEIO_TERNO1").
    static const QRegularExpression tier(
        QStringLiteral("^(GANHADORES|GANHADOR|RATEIO|VALOR_RATEIO|ACUMULADO)_([A-Z0-9_]*?[A-Z])_?([12])?$"));
    // The tier part must end in a letter, which leaves a final 1 or 2 to the draw: "RATEIO_SENA_1"
    // splits into RATEIO, SENA and 1 and reads "Rateio Sena (1º sorteio)". Without a draw digit
    // the third capture is empty and converts to 0.
    if (const auto m = tier.match(f); m.hasMatch()) {
        const QString kind = m.captured(1);
        const QString t = m.captured(2);
        const QString name = tierName(t);
        const QString suffix = drawSuffix(m.captured(3).toInt());
        const bool hits = name.endsWith(QLatin1String(" pontos"));
        if (kind.startsWith(QLatin1String("GANHADOR"))) {
            if (hits)
                return QStringLiteral("Ganhadores com ") + name + suffix;
            // The article follows the gender of the tier's name: "Ganhadores do Terno", but
            // "Ganhadores da Quina".
            const bool masculine = t == QLatin1String("TERNO") || t == QLatin1String("DUQUE");
            return (masculine ? QStringLiteral("Ganhadores do ") : QStringLiteral("Ganhadores da ")) + name + suffix;
        }
        if (kind == QLatin1String("ACUMULADO"))
            return QStringLiteral("Acumulado ") + name + suffix;
        return (hits ? QString::fromUtf8("Prêmio ") : QStringLiteral("Rateio ")) + name + suffix;
    }
    // A field no window names: its words, as a caption reads.
    QString words = f.toLower().replace(QLatin1Char('_'), QLatin1Char(' ')).simplified();
    // A name made only of underscores leaves no words, and indexing its first letter would be out
    // of range.
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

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
    // Each floating-point value is shown as money, whatever its field; counts must arrive as
    // integers to read plain.
    case QMetaType::Double:
    case QMetaType::Float:
        return Formats::money(value.toDouble());
    case QMetaType::QString:
        return value.toString().trimmed();
    default:
        return value.toString();
    }
}

QString fieldText(const QString &field, const QVariant &value, bool hundredStoredAsZero)
{
    static const QRegularExpression ball(QStringLiteral("^BOLA\\d+$"), QRegularExpression::CaseInsensitiveOption);
    // A null ball stays empty instead of reading "00". The second flag below rejects text that
    // does not convert, for which toInt also returns 0.
    if (hundredStoredAsZero && !value.isNull() && value.isValid() && ball.match(field.trimmed()).hasMatch()) {
        bool whole = false;
        if (value.toInt(&whole) == 0 && whole)
            return QStringLiteral("00");
    }
    return fieldText(value);
}

QList<int> lotofacilBlockNumbers(int box)
{
    // The blocks overlap, so one number can be hidden by several boxes: 5 is in blocks 1, 3 and 5.
    // The numbers 13, 14, 18, 19 and 25 are in none, and a box outside 1 to 6 gives an empty list.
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
