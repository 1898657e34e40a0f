#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class NumberCard;
class QDataWidgetMapper;
class QLineEdit;
class QTableView;
class QToolButton;
class RowSet;

// The pieces the results viewers are made of: a four-button navigator on a shared
// draw cursor, grids and read-only fields that follow a row set, and number cards.

// First, prior, next and last on a row set. Moving the set moves every window bound
// to it; the click handler runs after the move.
class DrawNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last };

    DrawNavigator(RowSet *set, const QString &name, QWidget *parent);

    RowSet *dataSet() const { return m_set; }
    QToolButton *button(Button b) const { return m_buttons[b]; }
    // Presses a button from code: the move, then the click handler.
    void BtnClick(Button b);

    std::function<void(Button)> onClick;

private:
    RowSet *m_set;
    QToolButton *m_buttons[4];
};

// A row set's rows as a table: the listed fields under their titles (every field under
// the heading the windows give it when none are listed), texts as the windows show them.
class RowSetColumns : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString title;
        QString field;
    };

    RowSetColumns(RowSet *set, QList<Column> columns, QObject *parent);

    // The set is the Dupla Sena table: its balls are headed by draw.
    void setTwoDraws(bool on) { m_twoDraws = on; }
    // The set is the Lotomania table: a ball kept as 0 reads "00".
    void setHundredStoredAsZero(bool on) { m_hundredStoredAsZero = on; }

    RowSet *dataSet() const { return m_set; }
    // Column of the field in this model; -1 when the set has no such field.
    int columnOf(const QString &field) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString fieldAt(int column) const;

    RowSet *m_set;
    QList<Column> m_columns;
    bool m_twoDraws = false;
    bool m_hundredStoredAsZero = false;
};

// A read-only grid on a row set whose current row follows the set's cursor both ways.
QTableView *makeGrid(RowSet *set, const QList<RowSetColumns::Column> &columns, const QString &name, QWidget *parent,
                     bool twoDraws = false, bool hundredStoredAsZero = false);

// Read-only fields showing the current row of a row set; they follow every move and
// every reopening of the set, and show nothing without a current row.
class FieldBinder : public QObject {
    Q_OBJECT
public:
    FieldBinder(RowSet *set, QObject *parent);

    RowSet *dataSet() const { return m_set; }
    QLineEdit *addEdit(const QString &field, const QString &name, QWidget *parent);
    // The set is the Lotomania table: a ball kept as 0 reads "00".
    void setHundredStoredAsZero(bool on);
    void refresh();

private:
    void remap();

    RowSet *m_set;
    RowSetColumns *m_model;
    QDataWidgetMapper *m_mapper;
    QList<QPair<QPointer<QLineEdit>, QString>> m_edits;
};

// A number card of a viewer, built on the bet windows' card view. A card may hold only
// the even or only the odd numbers of the game, and its cells may be named from an
// offset ("Edit26" for the number 1); 0 stands for Lotomania's 00.
struct CardSpec {
    enum Parity { All, Even, Odd };
    QString prefix = {};
    QString suffix = {};
    int tag = 0;
    Parity parity = All;
    int nameOffset = 0;
};

NumberCard *makeCard(const CardSpec &spec, int first, int last, int columns, QWidget *parent);
