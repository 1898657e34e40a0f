#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// A statement's rows, read whole when opened, with one current row that every view
// bound to it shares (the results viewers' makeGrid binds a grid both ways). Windows
// read fields of the current row. Every value of the statement is a bound parameter
// (":name").
class RowSet : public QAbstractTableModel {
    Q_OBJECT
public:
    // Gives the connection, opened; throws Db::Error when it cannot be opened.
    using Connection = std::function<QSqlDatabase()>;

    RowSet(const QString &name, Connection connection, const QString &statement, QObject *parent = nullptr);

    QString statement() const { return m_statement; }
    // A new statement closes the set and forgets the parameters.
    void setStatement(const QString &statement);
    void setParam(const QString &name, const QVariant &value);

    // Reads every row and moves to the first; Db::Error on failure (the set stays closed).
    void open();
    void close();
    void reopen() { close(); open(); }
    bool isOpen() const { return m_open; }

    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    int recNo() const { return m_current; }   // -1 when there is no current row
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    void first();
    void last();
    void next();    // at the last row: stays there and sets eof
    void prior();   // at the first row: stays there and sets bof
    void moveTo(int row);
    // Moves to the first row whose field equals value; false (cursor kept) when none.
    bool locate(const QString &field, const QVariant &value);

    QStringList fieldNames() const { return m_fields; }
    int fieldIndex(const QString &field) const;   // case-insensitive; -1 when unknown
    // The field of the current row; null without a current row. Db::Error for an unknown field.
    virtual QVariant value(const QString &field) const;
    QVariant value(int row, const QString &field) const;
    QVariantList row(int row) const { return m_rows.value(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void afterOpen();
    void afterClose();
    // After every move of the cursor, the open included.
    void afterScroll();

protected:
    QSqlDatabase connection() const { return m_connection(); }
    int requireField(const QString &field) const;
    void setCurrent(int row);
    // Rows of a subclass's own making (a saved record).
    void replaceRow(int row, const QVariantList &values);
    int insertRow(int before, const QVariantList &values);

    QStringList m_fields;
    QList<int> m_fieldTypes;   // QMetaType ids of the columns
    QList<QVariantList> m_rows;

private:
    Connection m_connection;
    QString m_statement;
    QVariantMap m_params;
    int m_current = -1;
    bool m_open = false;
    bool m_eof = true;
    bool m_bof = true;
};

// A whole table for entering and correcting rows: new records start with the table's
// defaults; a posted record is written and committed at once, or rolled back whole and
// left pending when the database refuses it.
class EntryTable : public RowSet {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    struct Default {
        QString field;
        QVariant value;
    };

    // table and keyField are fixed texts of the program, never outside input.
    EntryTable(const QString &name, Connection connection, const QString &table, const QString &keyField,
               bool orderedByKey, QList<Default> defaults, QObject *parent = nullptr);

    QString table() const { return m_table; }
    State state() const { return m_state; }
    const QList<Default> &defaults() const { return m_defaults; }

    void insert();   // a new record at the cursor
    void append();   // a new record at the end
    void edit();     // the current row into edit state
    // Sets a field of the pending record; in browse state the current row goes into edit.
    // A text is converted to the field's type when the record is posted.
    void setValue(const QString &field, const QVariant &value);
    QVariant value(const QString &field) const override;
    // Writes the pending record; Db::Error when it cannot (the record stays pending).
    void post();
    void cancel();

    // Runs with the database's text before a failed post reaches its caller.
    std::function<void(const QString &)> onPostError;

Q_SIGNALS:
    void stateChanged(EntryTable::State state);
    void newRecord();

private:
    void startRecord(bool atEnd);
    void setState(State s);
    QVariant converted(int column, const QVariant &v) const;

    QString m_table;
    QString m_keyField;
    bool m_orderedByKey;
    QList<Default> m_defaults;
    State m_state = State::Inactive;
    QVariantList m_buffer;
    bool m_appendPending = false;
};
