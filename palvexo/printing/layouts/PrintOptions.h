#pragma once
#include <QString>

// The print options of a run, by role, as the setup window reads them from its
// controls when a job starts. The painters read only this.
struct PrintOptions {
    bool nameOn = false;
    QString name;
    bool betLabelsOn = false;
    int teimosinha = -1;      // the first checked radio in the member's order (0-based); -1: none
    int numbersPerBet = 0;    // the numbers each bet has (15..18, 5..7, 6..15); 0: none
    int quotaTens = 0;        // 1..9; 0: none
    int quotaUnits = -1;      // 0..9; -1: none
    bool quotaHundred = false;
    bool mirror = false;      // Lotomania
    int runningStart = 0;     // the running number before the first bet

    // The report-start rule: all → 0; "Iniciar no cartão" v > 0 → v − 1;
    // "Selecionar cartão de" v > 0 → v − 1.
    enum class Range { All, StartAt, FromTo };
    static int runningStartFor(Range range, int startAt, int from)
    {
        const int v = range == Range::StartAt ? startAt : range == Range::FromTo ? from : 0;
        return v > 0 ? v - 1 : 0;
    }
};
