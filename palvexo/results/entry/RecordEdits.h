#pragma once
#include "Controls.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class EntryTable;
class QLineEdit;
class RowSet;

// Line edits that show fields of a data set's current record (or of the record being
// entered). On an entry table the player's first key in a stored record puts it into
// edit state; what is typed stays in the edits until the window writes it to the
// record. The edits follow every move, open, close, new record, save and cancel.
class RecordEdits : public QObject {
    Q_OBJECT
public:
    enum class Show { Integer, Date, TwoDigits };

    explicit RecordEdits(RowSet *set, QObject *parent = nullptr);

    void add(QLineEdit *edit, const QString &field, Show show);
    // The edits show the record again.
    void refresh();
    // Empties every edit (the record is left alone).
    void clear();

    static QString display(const QVariant &value, Show show);

private:
    struct Bound {
        QPointer<QLineEdit> edit;
        QString field;
        Show show;
    };
    RowSet *m_set;
    EntryTable *m_entry;   // the same set when it takes entries, else null
    QList<Bound> m_edits;
    bool m_refreshing = false;
};

// Four buttons (first, prior, next, last) that move a data set. On an entry table they
// stand disabled while a record is being entered or changed: moving away would save it
// without the window's checks.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    RecordNavigator(RowSet *set, QWidget *parent = nullptr);

    Controls::SpeedButton *nbFirst, *nbPrior, *nbNext, *nbLast;

    void updateButtons();

private:
    RowSet *m_set;
    EntryTable *m_entry;
};
