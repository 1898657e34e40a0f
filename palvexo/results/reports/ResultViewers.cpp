/*
 * Keeps a process-wide table that maps a viewer's name to a weak pointer to the viewer and a
 * function that produces its rows. Announcing under a name overwrites the earlier entry, and a
 * lookup runs the function only while the viewer still exists.
 */
#include "ResultViewers.h"
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSqlQuery>

namespace ResultViewers {

namespace {

struct Entry {
    QPointer<QObject> viewer;
    RowsProvider rows;
};

QHash<QString, Entry> &entries()
{
    static QHash<QString, Entry> e;
    return e;
}

} // namespace

void announce(const QString &name, QObject *viewer, RowsProvider rows)
{
    if (!viewer || !rows) {
        entries().remove(name);
        return;
    }
    entries().insert(name, {viewer, std::move(rows)});
}

void announce(const QString &name, QObject *viewer, QSqlQuery *rangeQuery)
{
    if (!rangeQuery) {
        entries().remove(name);
        return;
    }
    announce(name, viewer, [rangeQuery]() -> std::unique_ptr<ReportDataSource> {
        return ReportRows::fromQuery(*rangeQuery);
    });
}

bool isLive(const QString &name)
{
    const auto it = entries().constFind(name);
    return it != entries().constEnd() && !it->viewer.isNull();
}

std::unique_ptr<ReportDataSource> rangeRows(const QString &name)
{
    // The provider may point into the destroyed viewer, so it is dropped without being called.
    if (!isLive(name)) {
        entries().remove(name);
        return nullptr;
    }
    return entries().value(name).rows();
}

} // namespace ResultViewers
