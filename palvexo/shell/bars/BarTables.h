#pragma once
#include "GameBars.h"
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace GameBars::Tables {

// A side panel's simple and composite group combiner of one game.
struct GroupPair {
    const char *simple;
    const char *composite;
};
const std::vector<GroupPair> &groupPairs();

// Tip texts of the toolbar buttons, by button name.
const QHash<QString, QString> &toolbarTips();

} // namespace GameBars::Tables
