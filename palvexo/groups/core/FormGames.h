#pragma once
#include <QtGlobal>
#include <functional>
#include <vector>

class CompactLines;

// "Formar Jogos": every way of taking one line from each of the first K boxes, the pieces
// joined by one blank, box K varying fastest. K counts the non-empty boxes from the first
// up to the first empty one; K = 0 copies the second box, K = 1 the first.
namespace Groups {

struct FormGamesPlan {
    int k = 0;
    qint64 lines = 0;   // saturates at the largest qint64
    qint64 bytes = 0;   // whole text, CR LF included
};

// The count and the text size, computed exactly before anything is listed. With no box to
// join (box 1 empty) the box numbered noneCopies (1-based) is copied whole.
FormGamesPlan PlanFormGames(const std::vector<const CompactLines *> &boxes, int noneCopies = 2);

// Appends the lines to out; progress(listed) is asked now and then and stops the run
// with false (out then holds what was listed so far). Returns false when stopped.
bool FormGames(const std::vector<const CompactLines *> &boxes, CompactLines &out,
               const std::function<bool(qint64)> &progress = {}, int noneCopies = 2);

} // namespace Groups
