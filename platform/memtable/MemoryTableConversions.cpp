// The conversions between field types: a cell read as text, number, date or variant, and values
// written into a field of another type.
#include "MemoryTableImpl.h"
#include <QLocale>
#include <cmath>
#include <limits>

namespace memtable_detail {

namespace {

// Uses the default locale's decimal separator and the fewest digits that still identify the
// double, never an exponent. Group separators are left out, so 1234.5 becomes "1234,5" under a
// Brazilian locale, not "1.234,5".
QString floatText(double v)
{
    QLocale loc;
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', QLocale::FloatingPointShortest);
}

// The default locale gets the first say and the C locale is only a fallback, so the order decides
// ambiguous text. Under a Brazilian locale "1.234" is a valid grouped number and gives 1234, while
// "1.5" has a misplaced group separator, fails there and is then read by the C locale as 1.5. On
// failure the result is false and out must not be used.
bool parseFloat(const QString &text, double &out)
{
    const QString t = text.trimmed();
    bool ok = false;
    out = QLocale().toDouble(t, &ok);
    if (!ok)
        out = QLocale::c().toDouble(t, &ok);
    return ok;
}

// These formats serve both for writing and for parsing, so text produced for a cell can be read
// back. They are day first and do not follow the locale. The case matters to Qt: MM is the month,
// mm the minutes.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm:ss");
const QString kDateTimeFormat = QStringLiteral("dd/MM/yyyy hh:mm:ss");
// Milliseconds in a day, 24 * 60 * 60 * 1000. A DateTime cell holds the Julian day times this
// value plus the milliseconds since midnight.
constexpr qint64 kDayMs = 86400000;

// Always throws. The noreturn mark lets callers use it as the last statement of a switch branch
// without a return or break after it.
[[noreturn]] void cannotRead(const FieldDef &def, const QString &as)
{
    throw MemoryTableError(QStringLiteral("O campo '%1' (%2) não pode ser lido como %3")
                               .arg(def.name, fieldTypeName(def.type), as));
}

[[noreturn]] void cannotTake(const FieldDef &def, const QString &what)
{
    throw MemoryTableError(QStringLiteral("O campo '%1' (%2) não aceita %3")
                               .arg(def.name, fieldTypeName(def.type), what));
}

[[noreturn]] void outOfRange(const FieldDef &def, const QString &value)
{
    throw MemoryTableError(
        QStringLiteral("O valor %1 está fora da faixa do campo '%2'").arg(value, def.name));
}

bool isIntegerType(FieldType t)
{
    return t == FieldType::Int8 || t == FieldType::Int16 || t == FieldType::Int32
           || t == FieldType::Int64;
}

// Every write to an integer field ends here, so a stored value is known to fit the field's width.
// 200 for an Int8 field throws rather than wrapping to -56. Int64 keeps the full qint64 limits, so
// its check never fails.
Cell integerCell(const FieldDef &def, qint64 v)
{
    qint64 lo = std::numeric_limits<qint64>::min();
    qint64 hi = std::numeric_limits<qint64>::max();
    switch (def.type) {
    case FieldType::Int8: lo = -128; hi = 127; break;
    case FieldType::Int16: lo = -32768; hi = 32767; break;
    case FieldType::Int32:
        lo = std::numeric_limits<qint32>::min();
        hi = std::numeric_limits<qint32>::max();
        break;
    default: break;
    }
    if (v < lo || v > hi)
        outOfRange(def, QString::number(v));
    Cell c;
    c.null = false;
    c.i = v;
    return c;
}

// Stores the Julian day number itself in the cell, after limiting it to what 32 bits can hold.
Cell dateCell(const FieldDef &def, qint64 julianDay)
{
    if (julianDay < std::numeric_limits<qint32>::min() || julianDay > std::numeric_limits<qint32>::max())
        outOfRange(def, QString::number(julianDay));
    Cell c;
    c.null = false;
    c.i = julianDay;
    return c;
}

// Packs day and time into one integer that sorts chronologically. Day 2 at 00:00:01 becomes 2 *
// 86400000 + 1000 = 172801000. datePart and timePart undo it.
Cell dateTimeCell(const FieldDef &def, const QDate &d, const QTime &t)
{
    const qint64 jd = d.toJulianDay();
    // Keeps the multiplication below from overflowing: 100000000000 * 86400000 is 8.64e18, under
    // the qint64 limit of about 9.22e18, with ample room for the time of day.
    if (jd < -100000000000LL || jd > 100000000000LL)
        outOfRange(def, d.toString(kDateFormat));
    Cell c;
    c.null = false;
    // An invalid time counts as midnight, so a valid date is still stored.
    c.i = jd * kDayMs + (t.isValid() ? t.msecsSinceStartOfDay() : 0);
    return c;
}

// Divides rounding down, because plain division rounds toward zero and would put moments before
// day 0 on the wrong day. For v = -1 it gives -((1 + 86399999) / 86400000) = -1, the day before
// day 0.
QDate datePart(qint64 v) { return QDate::fromJulianDay(v >= 0 ? v / kDayMs : -((-v + kDayMs - 1) / kDayMs)); }
QTime timePart(qint64 v)
{
    qint64 ms = v % kDayMs;
    // The remainder of a negative number is negative in C++. Adding a day gives the time within
    // the day datePart returns: -1 becomes 86399999, which is 23:59:59.999 on day -1.
    if (ms < 0)
        ms += kDayMs;
    return QTime::fromMSecsSinceStartOfDay(int(ms));
}

} // namespace

// Text form by field type, with null as an empty string. Only floats depend on the locale;
// booleans and dates have fixed forms. Times are written to the second, so milliseconds held in
// the cell do not appear.
QString cellText(FieldType t, const Cell &c)
{
    if (c.null)
        return QString();
    switch (t) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32:
    case FieldType::Int64: return QString::number(c.i);
    case FieldType::Float: return floatText(c.f);
    case FieldType::Boolean: return c.i ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Date: return QDate::fromJulianDay(c.i).toString(kDateFormat);
    case FieldType::Time: return QTime::fromMSecsSinceStartOfDay(int(c.i)).toString(kTimeFormat);
    case FieldType::DateTime: return QDateTime(datePart(c.i), timePart(c.i)).toString(kDateTimeFormat);
    case FieldType::String: return c.s;
    }
    return QString();
}

// Null reads as 0, so a caller that must tell the two apart has to look at c.null. Integer and
// Boolean cells share the c.i storage and fall to the default branch.
qint64 cellInteger(const FieldDef &def, const Cell &c)
{
    if (c.null)
        return 0;
    switch (def.type) {
    case FieldType::Float:
        // The limit sits a little below 2^63, about 9.223e18, because casting a double outside the
        // qint64 range is undefined. The finite test also keeps NaN out, since a comparison with
        // NaN would be false.
        if (!std::isfinite(c.f) || std::fabs(c.f) > 9.2e18)
            outOfRange(def, floatText(c.f));
        // Under the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5
        // gives 4.
        return qint64(std::nearbyint(c.f));
    case FieldType::String: {
        bool ok = false;
        // The whole text must be an integer. "1.5" and empty text throw instead of being rounded
        // or read as 0.
        const qint64 v = c.s.trimmed().toLongLong(&ok);
        if (!ok)
            throw MemoryTableError(QStringLiteral("'%1' não é um valor inteiro válido").arg(c.s));
        return v;
    }
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: cannotRead(def, QStringLiteral("inteiro"));
    default: return c.i;
    }
}

// Null reads as 0.0. Text goes through parseFloat and so follows its locale order. Int64 values
// beyond 2^53 may lose their last digits in the conversion to double.
double cellReal(const FieldDef &def, const Cell &c)
{
    if (c.null)
        return 0.0;
    switch (def.type) {
    case FieldType::Float: return c.f;
    case FieldType::String: {
        double v = 0;
        if (!parseFloat(c.s, v))
            throw MemoryTableError(QStringLiteral("'%1' não é um número válido").arg(c.s));
        return v;
    }
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: cannotRead(def, QStringLiteral("número"));
    default: return double(c.i);
    }
}

// Null reads as false, and any nonzero number as true.
bool cellBoolean(const FieldDef &def, const Cell &c)
{
    if (c.null)
        return false;
    switch (def.type) {
    case FieldType::Float: return c.f != 0.0;
    case FieldType::String: {
        const QString t = c.s.trimmed();
        // Words are judged by their first letter in either case, so "True", "yes" and "sim" are
        // true while "False", "no" and "não" are false. Digits must match exactly: "1" and "0" are
        // accepted, "10" throws. Empty text yields a null QChar, matches nothing and throws too.
        const QChar first = t.isEmpty() ? QChar() : t.at(0).toUpper();
        if (first == u'T' || first == u'Y' || first == u'S' || t == u"1")
            return true;
        if (first == u'F' || first == u'N' || t == u"0")
            return false;
        throw MemoryTableError(QStringLiteral("'%1' não é um valor lógico válido").arg(c.s));
    }
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime: cannotRead(def, QStringLiteral("lógico"));
    default: return c.i != 0;
    }
}

// Null gives an invalid QDate. A DateTime cell loses its time of day, but text must be a date
// alone: a string that also carries a time does not match the format and throws.
QDate cellDate(const FieldDef &def, const Cell &c)
{
    if (c.null)
        return QDate();
    switch (def.type) {
    case FieldType::Date: return QDate::fromJulianDay(c.i);
    case FieldType::DateTime: return datePart(c.i);
    case FieldType::String: {
        const QDate d = QDate::fromString(c.s.trimmed(), kDateFormat);
        if (!d.isValid())
            throw MemoryTableError(QStringLiteral("'%1' não é uma data válida").arg(c.s));
        return d;
    }
    default: cannotRead(def, QStringLiteral("data"));
    }
}

// Null gives an invalid QTime, and a Date field is refused since it holds no time.
QTime cellTime(const FieldDef &def, const Cell &c)
{
    if (c.null)
        return QTime();
    switch (def.type) {
    case FieldType::Time: return QTime::fromMSecsSinceStartOfDay(int(c.i));
    case FieldType::DateTime: return timePart(c.i);
    case FieldType::String: {
        // Seconds are optional in text: "14:30" fails the first format and is accepted by the
        // second as 14:30:00.
        QTime t = QTime::fromString(c.s.trimmed(), kTimeFormat);
        if (!t.isValid())
            t = QTime::fromString(c.s.trimmed(), QStringLiteral("hh:mm"));
        if (!t.isValid())
            throw MemoryTableError(QStringLiteral("'%1' não é uma hora válida").arg(c.s));
        return t;
    }
    default: cannotRead(def, QStringLiteral("hora"));
    }
}

// Widens where nothing has to be invented beyond midnight: a Date cell, or text holding only a
// date, becomes that day at 00:00. A Time field is refused because it has no date. The result is
// in local time, as the cell stores no zone.
QDateTime cellDateTime(const FieldDef &def, const Cell &c)
{
    if (c.null)
        return QDateTime();
    switch (def.type) {
    case FieldType::DateTime: return QDateTime(datePart(c.i), timePart(c.i));
    case FieldType::Date: return QDateTime(QDate::fromJulianDay(c.i), QTime(0, 0));
    case FieldType::String: {
        const QString t = c.s.trimmed();
        QDateTime dt = QDateTime::fromString(t, kDateTimeFormat);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(t, kDateFormat);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid())
            throw MemoryTableError(QStringLiteral("'%1' não é uma data e hora válida").arg(c.s));
        return dt;
    }
    default: cannotRead(def, QStringLiteral("data e hora"));
    }
}

// Each type gets its natural Qt type, and null gives an invalid variant, which fromVariant turns
// back into an empty cell. The casts to int lose nothing for cells built by integerCell, which has
// already checked the width.
QVariant cellValue(FieldType t, const Cell &c)
{
    if (c.null)
        return QVariant();
    switch (t) {
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int32: return QVariant(int(c.i));
    case FieldType::Int64: return QVariant(qlonglong(c.i));
    case FieldType::Float: return QVariant(c.f);
    case FieldType::Boolean: return QVariant(c.i != 0);
    case FieldType::Date: return QVariant(QDate::fromJulianDay(c.i));
    case FieldType::Time: return QVariant(QTime::fromMSecsSinceStartOfDay(int(c.i)));
    case FieldType::DateTime: return QVariant(QDateTime(datePart(c.i), timePart(c.i)));
    case FieldType::String: return QVariant(c.s);
    }
    return QVariant();
}

// A field's own formatter receives the typed value rather than text, and is never called for null.
QString cellDisplay(const FieldDef &def, const Cell &c)
{
    if (c.null)
        return QString();
    if (def.displayFormat)
        return def.displayFormat(cellValue(def.type, c));
    return cellText(def.type, c);
}

// The text entry point, also used by the other writers when the target is a String field, so that
// the size limit is applied in one place. For other types the text is parsed and then passed to
// the matching writer, or to integerCell for integers.
Cell fromString(const FieldDef &def, const QString &v)
{
    Cell c;
    if (def.type == FieldType::String) {
        QString s = v;
        // Text ends at the first NUL character. The cut comes before the length test, so what
        // follows the NUL does not count toward the size.
        const qsizetype nul = s.indexOf(QChar(0));
        if (nul >= 0)
            s.truncate(nul);
        if (s.size() > def.size) {
            int n = def.size;
            // The size counts UTF-16 units, so the cut could fall inside a surrogate pair. With
            // size 5 and a high surrogate at index 4, only 4 units are kept instead of half a
            // character.
            if (s.at(n - 1).isHighSurrogate())
                --n;
            s.truncate(n);
        }
        // An empty string is stored as null, so the two cannot be told apart later. Spaces are
        // kept, since this branch does not trim.
        c.null = s.isEmpty();
        c.s = s;
        return c;
    }
    const QString t = v.trimmed();
    // Blank text clears a field that is not a String, giving the same default cell as a null
    // variant, rather than raising a parse error.
    if (t.isEmpty())
        return c;
    switch (def.type) {
    case FieldType::Float: {
        double d = 0;
        if (!parseFloat(t, d))
            throw MemoryTableError(QStringLiteral("'%1' não é um número válido").arg(v));
        return fromReal(def, d);
    }
    case FieldType::Boolean: {
        // Wraps the text in a temporary String cell and field so that cellBoolean judges it.
        // Writing therefore accepts the same words as reading.
        Cell s;
        s.null = false;
        s.s = t;
        FieldDef textDef = def;
        textDef.type = FieldType::String;
        return fromBoolean(def, cellBoolean(textDef, s));
    }
    case FieldType::Date: {
        const QDate d = QDate::fromString(t, kDateFormat);
        if (!d.isValid())
            throw MemoryTableError(QStringLiteral("'%1' não é uma data válida").arg(v));
        return fromDate(def, d);
    }
    case FieldType::Time: {
        QTime tm = QTime::fromString(t, kTimeFormat);
        if (!tm.isValid())
            tm = QTime::fromString(t, QStringLiteral("hh:mm"));
        if (!tm.isValid())
            throw MemoryTableError(QStringLiteral("'%1' não é uma hora válida").arg(v));
        return fromTime(def, tm);
    }
    case FieldType::DateTime: {
        QDateTime dt = QDateTime::fromString(t, kDateTimeFormat);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(t, kDateFormat);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid())
            throw MemoryTableError(QStringLiteral("'%1' não é uma data e hora válida").arg(v));
        return fromDateTime(def, dt);
    }
    default: {
        // Integer fields take whole numbers only: "2.5" throws here, although fromReal would round
        // the number 2.5.
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (!ok)
            throw MemoryTableError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v));
        return integerCell(def, n);
    }
    }
}

// Date, Time and DateTime fields refuse numbers. The other types pass on to their own writer,
// which applies its range or size rule.
Cell fromInteger(const FieldDef &def, qint64 v)
{
    if (isIntegerType(def.type))
        return integerCell(def, v);
    switch (def.type) {
    case FieldType::Float: return fromReal(def, double(v));
    case FieldType::Boolean: return fromBoolean(def, v != 0);
    case FieldType::String: return fromString(def, QString::number(v));
    default: cannotTake(def, QStringLiteral("um número inteiro"));
    }
}

Cell fromReal(const FieldDef &def, double v)
{
    if (isIntegerType(def.type)) {
        if (!std::isfinite(v) || std::fabs(v) > 9.2e18)
            outOfRange(def, floatText(v));
        return integerCell(def, qint64(std::nearbyint(v)));
    }
    switch (def.type) {
    case FieldType::Float: {
        Cell c;
        c.null = false;
        c.f = v;
        return c;
    }
    case FieldType::Boolean: return fromBoolean(def, v != 0.0);
    case FieldType::String: return fromString(def, floatText(v));
    default: cannotTake(def, QStringLiteral("um número"));
    }
}

// The words stored in a String field are ones that cellBoolean reads back to the same value.
Cell fromBoolean(const FieldDef &def, bool v)
{
    switch (def.type) {
    case FieldType::Boolean: {
        Cell c;
        c.null = false;
        c.i = v ? 1 : 0;
        return c;
    }
    case FieldType::Float: return fromReal(def, v ? 1.0 : 0.0);
    case FieldType::String: return fromString(def, v ? QStringLiteral("True") : QStringLiteral("False"));
    default:
        if (isIntegerType(def.type))
            return integerCell(def, v ? 1 : 0);
        cannotTake(def, QStringLiteral("um valor lógico"));
    }
}

// An invalid date clears the field instead of throwing, whatever its type. A DateTime field
// receives midnight of that day.
Cell fromDate(const FieldDef &def, const QDate &v)
{
    if (!v.isValid())
        return Cell();
    switch (def.type) {
    case FieldType::Date: return dateCell(def, v.toJulianDay());
    case FieldType::DateTime: return dateTimeCell(def, v, QTime(0, 0));
    case FieldType::String: return fromString(def, v.toString(kDateFormat));
    default: cannotTake(def, QStringLiteral("uma data"));
    }
}

// An invalid time clears the field. Date and DateTime fields refuse a lone time, since there is no
// day to attach it to.
Cell fromTime(const FieldDef &def, const QTime &v)
{
    if (!v.isValid())
        return Cell();
    switch (def.type) {
    case FieldType::Time: {
        Cell c;
        c.null = false;
        c.i = v.msecsSinceStartOfDay();
        return c;
    }
    case FieldType::String: return fromString(def, v.toString(kTimeFormat));
    default: cannotTake(def, QStringLiteral("uma hora"));
    }
}

// Narrowing is allowed here: a Date field drops the time and a Time field drops the date. Both
// parts are taken in the value's own zone, with no conversion, and the zone is not stored.
Cell fromDateTime(const FieldDef &def, const QDateTime &v)
{
    if (!v.isValid())
        return Cell();
    switch (def.type) {
    case FieldType::DateTime: return dateTimeCell(def, v.date(), v.time());
    case FieldType::Date: return dateCell(def, v.date().toJulianDay());
    case FieldType::Time: return fromTime(def, v.time());
    case FieldType::String: return fromString(def, v.toString(kDateTimeFormat));
    default: cannotTake(def, QStringLiteral("uma data e hora"));
    }
}

// Picks the writer from the variant's runtime type, so the rules for the target field stay in the
// writers.
Cell fromVariant(const FieldDef &def, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return Cell();
    switch (v.typeId()) {
    case QMetaType::Bool: return fromBoolean(def, v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong: return fromInteger(def, v.toLongLong());
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // Unsigned values above the qint64 maximum would turn negative in the cast below, so they
        // are rejected first, even for Float and String fields.
        if (u > qulonglong(std::numeric_limits<qint64>::max()))
            outOfRange(def, QString::number(u));
        return fromInteger(def, qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float: return fromReal(def, v.toDouble());
    case QMetaType::QDate: return fromDate(def, v.toDate());
    case QMetaType::QTime: return fromTime(def, v.toTime());
    case QMetaType::QDateTime: return fromDateTime(def, v.toDateTime());
    // Other types go through their text form, so a variant holding a string is parsed for the
    // target field like typed text.
    default: return fromString(def, v.toString());
    }
}

} // namespace memtable_detail
