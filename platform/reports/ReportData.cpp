/*
 * Copies rows from a query or a table model into memory and turns their values into the text a
 * report prints. fieldIndex gives the position that value and displayText take. A row appended
 * with texts of its own shows those; otherwise reportValueText formats the value. fromQuery stores
 * values alone, while fromModel stores the model's display texts beside them.
 */
#include "ReportData.h"
#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <stdexcept>

QString ReportDataSource::displayText(int row, int field) const
{
    return reportValueText(value(row, field));
}

// With duplicate names the first one wins.
int ReportDataSource::fieldIndex(const QString &name) const
{
    const QStringList names = fieldNames();
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString reportValueText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        const QString date = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        // A time of exactly 00:00:00 counts as no time: 05/03/2024 00:00:00 prints as
        // "05/03/2024".
        if (dt.time() == QTime(0, 0))
            return date;
        return date + QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints "0,3". There is no
        // thousands separator, and 1e15 or more turns to exponent form.
        return QString::number(value.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

ReportRows::ReportRows(QStringList fields) : m_fields(std::move(fields)) {}

void ReportRows::append(const QVariantList &values, const QStringList &texts)
{
    // Both lists grow together, even when texts is empty, so one row number serves both.
    m_values.append(values);
    m_texts.append(texts);
}

QVariant ReportRows::value(int row, int field) const
{
    // The row is checked because at() requires a valid index; a bad field needs no check, as
    // QList::value() gives an invalid QVariant for it.
    if (row < 0 || row >= m_values.size())
        return {};
    return m_values.at(row).value(field);
}

QString ReportRows::displayText(int row, int field) const
{
    if (row < 0 || row >= m_values.size())
        return {};
    const QStringList &texts = m_texts.at(row);
    // Texts may be fewer than the values: with two texts for three values, field 2 falls through
    // to the default display.
    if (field >= 0 && field < texts.size())
        return texts.at(field);
    return reportValueText(m_values.at(row).value(field));
}

std::unique_ptr<ReportRows> ReportRows::fromQuery(QSqlQuery &query)
{
    const QSqlRecord record = query.record();
    QStringList fields;
    for (int i = 0; i < record.count(); ++i)
        fields << record.fieldName(i);
    auto rows = std::make_unique<ReportRows>(fields);
    if (!query.isActive() || !query.isSelect())
        return rows;

    const int wasAt = query.at();
    bool positioned;
    // A forward-only query cannot go back to its first row, so it has to be executed again.
    if (query.isForwardOnly() && wasAt != QSql::BeforeFirstRow) {
        if (!query.exec())
            throw std::runtime_error(query.lastError().text().toStdString());
        positioned = query.next();
    } else {
        positioned = query.first();
    }
    for (; positioned; positioned = query.next()) {
        QVariantList values;
        values.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            values << query.value(i);
        rows->append(values);
    }
    if (!query.isForwardOnly()) {
        if (wasAt >= 0) {
            query.seek(wasAt);
        } else if (wasAt == QSql::BeforeFirstRow) {
            // Stepping back from the first row is what puts the query before it again.
            if (query.first())
                query.previous();
        }   // after the last row it already is
    }
    return rows;
}

std::unique_ptr<ReportRows> ReportRows::fromModel(const QAbstractItemModel &model, const QStringList &fields)
{
    QStringList names = fields;
    if (names.isEmpty())
        for (int c = 0; c < model.columnCount(); ++c)
            names << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    auto rows = std::make_unique<ReportRows>(names);
    // Names pair with model columns by position, not by header: two given names copy columns 0 and
    // 1.
    const int columns = int(names.size());
    for (int r = 0; r < model.rowCount(); ++r) {
        QVariantList values;
        QStringList texts;
        for (int c = 0; c < columns; ++c) {
            const QModelIndex at = model.index(r, c);
            values << model.data(at, Qt::EditRole);
            texts << model.data(at, Qt::DisplayRole).toString();
        }
        rows->append(values, texts);
    }
    return rows;
}
