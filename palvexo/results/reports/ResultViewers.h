#pragma once
#include "ReportData.h"
#include <QString>
#include <functional>
#include <memory>

class QObject;
class QSqlQuery;

// The results and winners viewers that feed the result-list printouts. A viewer
// announces its range query under its process-wide name when it is created; the
// announcement ends with the viewer, and a new instance replaces an old one.
//
//     // in the viewer's constructor
//     ResultViewers::announce("frmResultadosGanhadoresquina", this, &IBQuery1);
namespace ResultViewers {

using RowsProvider = std::function<std::unique_ptr<ReportDataSource>()>;

void announce(const QString &name, QObject *viewer, RowsProvider rows);
// The query's rows are read, first to last, each time a printout starts.
void announce(const QString &name, QObject *viewer, QSqlQuery *rangeQuery);

// The rows the live viewer holds now; nullptr when no such viewer lives.
std::unique_ptr<ReportDataSource> rangeRows(const QString &name);
bool isLive(const QString &name);

} // namespace ResultViewers
