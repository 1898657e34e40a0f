#pragma once
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

class QAbstractItemModel;
class QSqlQuery;

// The rows a report prints, read by position. Field names match without regard to
// case, as the database hands them back in capitals.
class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    virtual int rowCount() const = 0;
    virtual QStringList fieldNames() const = 0;
    virtual QVariant value(int row, int field) const = 0;
    // The text a data field prints; by default the value as the program shows it.
    virtual QString displayText(int row, int field) const;

    int fieldIndex(const QString &name) const;   // -1 when there is no such field
};

// How a value reads on paper: integers plain ("5", never "05"), dates dd/mm/yyyy,
// a timestamp at midnight as its date alone, decimals with a comma, null as nothing.
QString reportValueText(const QVariant &value);

// Rows held in memory: a stand-in data set, or a copy taken from a query or a model
// when the report starts, so a commit elsewhere cannot close it under the report.
class ReportRows : public ReportDataSource {
public:
    explicit ReportRows(QStringList fields = {});

    // Texts, when given, replace the default display of the values one for one.
    void append(const QVariantList &values, const QStringList &texts = {});

    int rowCount() const override { return int(m_values.size()); }
    QStringList fieldNames() const override { return m_fields; }
    QVariant value(int row, int field) const override;
    QString displayText(int row, int field) const override;

    // Every row of an active select, first to last, in its order. A query that can
    // move back is left on the row it was on; a forward-only one that has moved on
    // is run again with its bound values. Throws std::runtime_error when that fails.
    static std::unique_ptr<ReportRows> fromQuery(QSqlQuery &query);
    // Every row of a table model: values from the edit role, texts from the display
    // role; field names from the horizontal header unless given.
    static std::unique_ptr<ReportRows> fromModel(const QAbstractItemModel &model, const QStringList &fields = {});

private:
    QStringList m_fields;
    QList<QVariantList> m_values;
    QList<QStringList> m_texts;
};
