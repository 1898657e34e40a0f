#pragma once

#include <QSqlDatabase>

namespace Groups {

// The data module's connection, opened if need be; throws Db::Error when there is no module.
QSqlDatabase DataModuleConnection();

} // namespace Groups
