#include "FullCombinationTables.h"
#include "Combinations.h"
#include "ProgramFolder.h"
#include "TSorteio.h"
#include "WorkerGang.h"
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <cmath>
#include <future>
#include <memory>

namespace {

const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

// "#,##0" and "#,###,###" of a whole number held as a double.
QString grouped(double v)
{
    return brazil.toString(std::floor(v + 0.5), 'f', 0);
}

} // namespace

FullCombinationTables::FullCombinationTables(const FullCombMember &member)
    : m_member(&member)
    , m_gang(std::make_unique<WorkerGang>())
{
    TableDez.setFileName(dezenasFile());
    TableFixas.setFileName(fixasFile());
}

FullCombinationTables::~FullCombinationTables() = default;

QString FullCombinationTables::dezenasFile() { return ProgramFolder::file(QStringLiteral("Dezenas.cds")); }
QString FullCombinationTables::fixasFile() { return ProgramFolder::file(QStringLiteral("Fixas.cds")); }
QString FullCombinationTables::combinaFile() { return ProgramFolder::file(QStringLiteral("Combina.cds")); }

void FullCombinationTables::setUpPoolAndSelection(bool poolWithFixa)
{
    QList<FieldDef> pool{FieldDef::integer(QStringLiteral("Dezena"))};
    if (poolWithFixa)
        pool << FieldDef::text(QStringLiteral("Fixa"), 1);
    if (!TableDez.hasIndex(QStringLiteral("IdxDezena")))
        TableDez.addIndex(QStringLiteral("IdxDezena"), QStringLiteral("Dezena"));
    TableDez.create(pool);
    TableDez.setIndexName(QStringLiteral("IdxDezena"));
    const int n = m_member->highest;
    TableDez.appendRows(n, [](qsizetype i, RowFill &row) { row.setInteger(0, i + 1); });
    TableDez.first();
    TableSel.create({FieldDef::integer(QStringLiteral("Dezena")), FieldDef::text(QStringLiteral("Fixa"), 1)});
}

qint64 FullCombinationTables::rowLimit(int k, bool betLineForm)
{
    return std::min<qint64>(MaxRows, MaxListBytes / (CombinationStore::listLineLength(k, betLineForm) + 2));
}

qint64 FullCombinationTables::largestCombinaFile()
{
    // A Sequencia of up to 200 characters holds up to 66 numbers.
    qint64 largest = 0;
    for (int k = 1; 1 + 3 * k <= 200; ++k)
        for (const bool betLineForm : {false, true})
            largest = std::max(largest, CombinationStore::fileBytes(rowLimit(k, betLineForm), k));
    return largest;
}

void FullCombinationTables::FormCreate()
{
    setUpPoolAndSelection(false);
    if (!TableComb.readFile(combinaFile(), largestCombinaFile()))
        TableComb.clear();
    m_listFilled = false;
}

void FullCombinationTables::FormClose()
{
    TableSel.emptyTable();
    QFile::remove(dezenasFile());
    setUpPoolAndSelection(m_member->poolWithFixa);
}

QString FullCombinationTables::labelDez() const
{
    return (m_member->spacedLabels ? QStringLiteral("Dezenas:  ") : QStringLiteral("Dezenas:"))
        + QString::number(TableDez.recordCount());
}

QString FullCombinationTables::labelSele() const
{
    return (m_member->spacedLabels ? QStringLiteral("Dezenas: ") : QStringLiteral("Dezenas:"))
        + QString::number(TableSel.recordCount());
}

void FullCombinationTables::moveToSelection(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    const int fixa = TableSel.field(QStringLiteral("Fixa"));
    for (int v : numbers) {
        if (!TableDez.locate(QStringLiteral("Dezena"), {v}))
            continue;
        TableSel.insert();
        TableSel.setInteger(0, v);
        TableSel.setNull(fixa);   // empty and null are one value here
        TableSel.post();
        TableDez.deleteRecord();
    }
}

void FullCombinationTables::moveBack(const QList<int> &numbers)
{
    QList<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    for (int v : sorted) {
        if (!TableSel.locate(QStringLiteral("Dezena"), {v}))
            continue;
        TableSel.deleteRecord();
        TableDez.append();
        TableDez.setInteger(0, v);
        TableDez.post();
    }
}

void FullCombinationTables::toggleFixed(int row)
{
    if (row < 0 || row >= TableSel.recordCount())
        return;
    TableSel.setRecNo(row + 1);
    const int fixa = TableSel.field(QStringLiteral("Fixa"));
    const bool fixed = TableSel.string(fixa) == QLatin1String("*");
    TableSel.edit();
    TableSel.setString(fixa, fixed ? QString() : QStringLiteral("*"));
    TableSel.post();
}

QList<int> FullCombinationTables::poolNumbers() const
{
    QList<int> out;
    for (int i = 0; i < TableDez.recordCount(); ++i)
        out << int(TableDez.rowAt(i).integer(0));
    return out;
}

QList<int> FullCombinationTables::selectionNumbers() const
{
    QList<int> out;
    for (int i = 0; i < TableSel.recordCount(); ++i)
        out << int(TableSel.rowAt(i).integer(0));
    return out;
}

bool FullCombinationTables::isFixed(int row) const
{
    return TableSel.rowAt(row).string(1) == QLatin1String("*");
}

double FullCombinationTables::expectedCount(int n, int k)
{
    const int m = std::max(k, n - k);
    double top = 1;
    for (int i = n; i > m; --i)
        top *= i;
    double bottom = 1;
    for (int i = 2; i <= n - m; ++i)
        bottom *= i;
    return top / bottom;
}

FullCombinationTables::Plan FullCombinationTables::plan(const QString &sizeText)
{
    using O = Plan::Outcome;
    Plan p;
    if (sizeText.isEmpty())
        return p;   // EmptySize

    TableFixas.create({FieldDef::integer(QStringLiteral("Dezena"))});
    if (!TableFixas.hasIndex(QStringLiteral("IdxDezena")))
        TableFixas.addIndex(QStringLiteral("IdxDezena"), QStringLiteral("Dezena"));
    TableFixas.setIndexName(QStringLiteral("IdxDezena"));
    for (int i = 0; i < TableSel.recordCount(); ++i) {
        const Row r = TableSel.rowAt(i);
        if (r.string(1) == QLatin1String("*")) {
            ++p.fixedCount;
            TableFixas.appendRecord({r.integer(0)});
        } else {
            p.freeNumbers.push_back(int(r.integer(0)));
        }
    }
    for (int i = 0; i < TableFixas.recordCount(); ++i)
        p.fixedNumbers.push_back(int(TableFixas.rowAt(i).integer(0)));

    bool ok = false;
    p.size = sizeText.trimmed().toInt(&ok);
    if (!ok) {
        p.outcome = O::NotInteger;
        return p;
    }
    if (p.size <= p.fixedCount) {
        p.outcome = O::NothingToDo;
        return p;
    }
    p.freeCount = TableSel.recordCount() - p.fixedCount;
    p.pick = p.size - p.fixedCount;
    if (p.freeCount < p.pick) {
        p.outcome = O::TooFewFree;
        return p;
    }
    p.expected = expectedCount(p.freeCount, p.pick);
    p.expectedText = QStringLiteral("Combinações: ") + grouped(p.expected);

    const std::optional<qint64> exact = Combinatorics::exactCount(p.freeCount, p.pick);
    p.rows = exact ? *exact : -1;
    p.limit = rowLimit(p.size, m_member->betLineForm);
    if (!exact || *exact > p.limit) {
        p.outcome = O::TooMany;
        p.tooManyText = QStringLiteral("Quantidade de combinações muito grande: %1. O limite para %2 dezenas por "
                                       "combinação é de %3 combinações.")
                            .arg(exact ? brazil.toString(*exact) : grouped(p.expected))
                            .arg(p.size)
                            .arg(brazil.toString(p.limit));
        return p;
    }
    p.outcome = O::Go;
    return p;
}

namespace {

// A row's first n numbers from the row before: a few word moves for a short row in place
// of a call.
inline void copyStart(std::uint8_t *to, const std::uint8_t *from, size_t n)
{
    if (n >= 8 && n <= 16) {
        std::uint64_t a, b;
        std::memcpy(&a, from, 8);
        std::memcpy(&b, from + n - 8, 8);
        std::memcpy(to, &a, 8);
        std::memcpy(to + n - 8, &b, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t a, b;
        std::memcpy(&a, from, 4);
        std::memcpy(&b, from + n - 4, 4);
        std::memcpy(to, &a, 4);
        std::memcpy(to + n - 4, &b, 4);
    } else {
        std::memcpy(to, from, n);
    }
}

// Rows first … first + n − 1 of the plan's walk, `size` numbers each, side by side at out:
// every k-subset of the free indexes in lexicographic order, the fixed numbers standing
// in front of the first larger free number. From one row to the next only the free
// numbers from the first changed index on move; the row before them is the previous
// row's, copied.
void writeRows(const FullCombinationTables::Plan &p, qint64 first, qint64 n, std::uint8_t *out)
{
    const int free = p.freeCount, k = p.pick, f = p.fixedCount, size = k + f;
    const int *freeNumbers = p.freeNumbers.data();
    const int *fixedNumbers = p.fixedNumbers.data();
    std::vector<qint32> idx(size_t(k) + 1);
    // Where free number j of the row goes, and how many fixed numbers stand before it.
    std::vector<int> at(size_t(k) + 1), fixedBefore(size_t(k) + 1);
    Combinatorics::unrank(first, free, k, idx.data());
    // Writes the row from free number `from` on.
    const auto place = [&](std::uint8_t *line, int from) {
        int fi = fixedBefore[size_t(from)], o = at[size_t(from)];
        for (int j = from; j < k; ++j) {
            at[size_t(j)] = o;
            fixedBefore[size_t(j)] = fi;
            const int v = freeNumbers[idx[size_t(j)]];
            while (fi < f && fixedNumbers[fi] < v)
                line[o++] = std::uint8_t(fixedNumbers[fi++]);
            line[o++] = std::uint8_t(v);
        }
        while (fi < f)
            line[o++] = std::uint8_t(fixedNumbers[fi++]);
    };
    if (n <= 0)
        return;
    if (f == 0) {
        // Nothing fixed: most rows differ from the one before in the last number alone.
        for (int j = 0; j < k; ++j)
            out[j] = std::uint8_t(freeNumbers[idx[size_t(j)]]);
        std::uint8_t *line = out + size;
        for (qint64 r = 1;;) {
            int last = idx[size_t(k - 1)];
            const qint64 same = std::min<qint64>(free - 1 - last, n - r);
            for (qint64 t = 0; t < same; ++t, line += size) {
                copyStart(line, line - size, size_t(k - 1));
                line[k - 1] = std::uint8_t(freeNumbers[++last]);
            }
            idx[size_t(k - 1)] = last;
            r += same;
            if (r >= n)
                return;
            int i = k - 2;
            while (i >= 0 && idx[size_t(i)] == free - k + i)
                --i;
            if (i < 0)
                return;
            ++idx[size_t(i)];
            for (int j = i + 1; j < k; ++j)
                idx[size_t(j)] = idx[size_t(j - 1)] + 1;
            copyStart(line, line - size, size_t(i));
            for (int j = i; j < k; ++j)
                line[j] = std::uint8_t(freeNumbers[idx[size_t(j)]]);
            ++r;
            line += size;
        }
    }
    at[0] = 0;
    fixedBefore[0] = 0;
    place(out, 0);
    for (qint64 r = 1; r < n; ++r) {
        int i = k - 1;
        while (i >= 0 && idx[size_t(i)] == free - k + i)
            --i;
        if (i < 0)
            return;
        ++idx[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            idx[size_t(j)] = idx[size_t(j - 1)] + 1;
        std::uint8_t *line = out + r * size;
        copyStart(line, line - size, size_t(at[size_t(i)]));
        place(line, i);
    }
}

} // namespace

bool FullCombinationTables::generate(const Plan &p, const std::function<bool(qint64)> &keepGoing,
                                    const std::function<void()> &whileWriting)
{
    if (p.outcome != Plan::Outcome::Go)
        return false;
    const qint64 rows = p.rows;
    CombinationStore store;
    store.reset(p.size, rows);
    std::uint8_t *out = store.appendRows(rows);
    // The cores take parts of the rows one after another with no stop between them.
    // keepGoing is asked on this thread between its own parts and while it waits for the
    // last ones, so the window handles its events even when a core is slow; the rows so
    // far it is told go up a block at a time, as many as are written, every block once.
    constexpr qint64 Block = qint64(1) << 16;
    constexpr qint64 Part = qint64(1) << 13;   // below two parts, this thread works alone
    const qint64 parts = (rows + Part - 1) / Part;
    std::atomic<qint64> written{0};
    std::atomic<bool> stop{false};
    qint64 told = 0;
    WorkerGang alone(0);
    WorkerGang &gang = rows >= 2 * Part ? *m_gang : alone;
    gang.run(
        int(parts),
        [&](int part) {
            if (stop.load(std::memory_order_relaxed))
                return;
            const qint64 from = qint64(part) * Part, n = std::min(Part, rows - from);
            writeRows(p, from, n, out + from * p.size);
            written.fetch_add(n, std::memory_order_relaxed);
        },
        [&] {
            if (!keepGoing || stop.load(std::memory_order_relaxed))
                return;
            if (told + Block < rows && told + Block <= written.load(std::memory_order_relaxed))
                told += Block;
            else if (told == 0)
                return;
            if (!keepGoing(told))
                stop.store(true, std::memory_order_relaxed);
        });
    // The blocks the other cores finished after this thread last asked: each is told too.
    while (keepGoing && !stop.load() && told + Block < rows)
        if (!keepGoing(told += Block))
            stop.store(true);
    if (stop.load() || (keepGoing && !keepGoing(rows)))
        return false;
    TableComb = std::move(store);
    m_listFilled = true;
    writeCombina(whileWriting);
    return true;
}

bool FullCombinationTables::keepN(const QString &text)
{
    bool ok = false;
    int keep = text.trimmed().toInt(&ok);
    if (!ok)
        keep = 0;
    const qint64 rows = TableComb.rowCount();
    if (keep <= 0 || keep >= rows)
        return false;
    // Each draw takes the row at a random position among those left, as deleting the
    // r-th remaining row does.
    TSorteio urn(0, qint32(rows - 1));
    std::vector<bool> removed(size_t(rows), false);
    for (qint64 d = rows - keep; d > 0; --d)
        removed[size_t(urn.DrawNumber())] = true;
    TableComb.removeRows(removed);
    m_listFilled = true;
    writeCombina();
    return true;
}

void FullCombinationTables::writeCombina(const std::function<void()> &whileWriting)
{
    if (!whileWriting) {
        TableComb.writeFile(combinaFile());
        return;
    }
    std::future<void> written =
        std::async(std::launch::async, [this, path = combinaFile()] { TableComb.writeFile(path); });
    do
        whileWriting();
    while (written.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
    written.get();   // a failure of the write is thrown here
}
