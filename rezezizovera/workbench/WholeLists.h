#pragma once
#include "BackgroundWork.h"
#include "CompactLines.h"
#include <QString>

// Every distinct number of the lines, ascending, one blank apart, as
// TFuncoes::UnionOfNumbers gives it; longest, when given, takes what UnionOfNumbers
// gives as the longest line's count.
QString poolOfLines(const CompactLines &lines, int *longest = nullptr);

// Each line with its numbers as TFuncoes::SortLine leaves them. Empty when stopped.
CompactLines eachLineSorted(const CompactLines &lines, BackgroundWork::Control &control);
