#pragma once
#include "PartitionFixture.h"
#include "PartitionStatistics.h"
#include "TFrm_texto.h"
#include <QCoreApplication>
#include <memory>

// A statistics window's world: the fixture database with 40 generated contests, the
// main window shown, and windows opened by class name.
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    PartitionStatistics *open(const char *className);
    static void settle();

    PartitionFixture db;
    QList<GroupCounting::MemoryCounter::Draw> draws;
    std::unique_ptr<TFrm_texto> main;
};
