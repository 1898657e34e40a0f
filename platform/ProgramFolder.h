#pragma once
#include <QString>

// The folder of the running program. Every file the programs address as
// "program folder + name" resolves here, whatever the current folder is.
namespace ProgramFolder {
QString path();                       // without a trailing separator
QString file(const QString &name);    // path() + "/" + name; "\" in name becomes "/"
// Tests point a program at a fixture folder; an empty path removes the override.
void setOverride(const QString &folder);
}
