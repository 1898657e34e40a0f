#pragma once
#include "CombinationStore.h"
#include "FullCombMembers.h"
#include "MemoryTable.h"
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class WorkerGang;

// The tables of one full combination generator window and what it does with them,
// without widgets: the pool (TableDez, "Dezenas.cds"), the selection in placement order
// (TableSel), the fixed numbers of the last generation (TableFixas, "Fixas.cds"), the
// generated bets (TableComb, "Combina.cds"), the generation and keep-N. The files live in
// the program folder.
class FullCombinationTables {
public:
    explicit FullCombinationTables(const FullCombMember &member);
    ~FullCombinationTables();

    const FullCombMember &member() const { return *m_member; }

    MemoryTable TableDez;
    MemoryTable TableSel;
    MemoryTable TableFixas;
    CombinationStore TableComb;

    static QString dezenasFile();   // program folder + "Dezenas.cds"
    static QString fixasFile();
    static QString combinaFile();

    // Set-up: pool 1..N, empty selection, the rows of an existing "Combina.cds" (a
    // damaged or foreign one counts as absent). The list stays empty.
    void FormCreate();
    // Tear-down: selection emptied, "Dezenas.cds" deleted, pool and selection set up again.
    void FormClose();

    QString labelDez() const;    // "Dezenas:  25" (Lotofácil) / "Dezenas:25"
    QString labelSele() const;
    QString movedLabel(const MemoryTable &t) const { return QStringLiteral("Dezenas:") + QString::number(t.recordCount()); }

    // The pool numbers given (any order) go to the selection in ascending order, each
    // inserted before the selection's current row.
    void moveToSelection(QList<int> numbers);
    // The selection numbers given go back to the pool.
    void moveBack(const QList<int> &numbers);
    // Fixa of the selection row (0-based, placement order): "*" <-> empty.
    void toggleFixed(int row);
    QList<int> poolNumbers() const;
    QList<int> selectionNumbers() const;   // placement order
    bool isFixed(int row) const;

    // --- generation
    struct Plan {
        enum class Outcome { Go, EmptySize, NotInteger, NothingToDo, TooFewFree, TooMany };
        Outcome outcome = Outcome::EmptySize;
        int size = 0;          // K
        int fixedCount = 0;    // f
        int freeCount = 0;     // n
        int pick = 0;          // k = K - f
        std::vector<int> freeNumbers;    // selection order
        std::vector<int> fixedNumbers;   // ascending
        double expected = 0;             // C(n, k) as the double product gives it
        qint64 rows = -1;                // C(n, k) exactly; -1 beyond 64 bits
        qint64 limit = 0;                // most rows a generation of this size may give
        QString expectedText;            // "Combinações: 3.268.760"
        QString tooManyText;
    };
    static constexpr qint64 MaxRows = 10'000'000;
    static constexpr qint64 MaxListBytes = 400ll * 1024 * 1024;
    // Most rows a generation of k numbers per row may give.
    static qint64 rowLimit(int k, bool betLineForm);
    // The largest "Combina.cds" a generation of any size may write.
    static qint64 largestCombinaFile();

    // Steps 1 to 7 and the size limit; TableFixas is rebuilt once the size is given.
    Plan plan(const QString &sizeText);
    // Every combination of the plan into a new store, in lexicographic order of the free
    // indexes, the cores sharing the work. keepGoing(rows so far) is asked often on the
    // calling thread, the count going up 65,536 rows at a time (the same count may be
    // asked again), and last with every row; false stops the run and leaves TableComb,
    // the list and "Combina.cds" as they were.
    // On completion TableComb is replaced, the list filled and "Combina.cds" written; a
    // file that cannot be written throws std::runtime_error after the rows are in place.
    // With whileWriting the file is written on another thread while this one calls it,
    // at once and then every few milliseconds (the window shows the bets meanwhile and
    // handles events; it must not change TableComb).
    bool generate(const Plan &plan, const std::function<bool(qint64)> &keepGoing = {},
                  const std::function<void()> &whileWriting = {});

    // Keep-N: N the text as an integer (else 0); nothing for N <= 0 or N at or above the
    // rows. One reseed, then R - N draws from an urn over the row positions; the rows
    // left keep their order. True when rows were deleted ("Combina.cds" written, the list
    // filled; std::runtime_error when the file cannot be written).
    bool keepN(const QString &text);

    // --- the list (listapostas): the store's lines once a generation or keep-N filled it.
    bool listFilled() const { return m_listFilled; }
    qint64 lineCount() const { return m_listFilled ? TableComb.rowCount() : 0; }
    QByteArray line(qint64 i) const { return TableComb.listLine(i, m_member->betLineForm); }

    // C(n, k) as a double product n (n-1) … (m+1) / (n-m)!, m the larger of k and n-k.
    static double expectedCount(int n, int k);

private:
    void setUpPoolAndSelection(bool poolWithFixa);
    void writeCombina(const std::function<void()> &whileWriting = {});

    const FullCombMember *m_member;
    bool m_listFilled = false;
    // The cores' threads, made with the tables rather than when a generation starts.
    std::unique_ptr<WorkerGang> m_gang;
};
