// The bet table and the simple check: loading, sorting and marking bets, counting
// points and filling the prize grid.
#include "GameCheckEngineParts.h"
#include "TFuncoes.h"
#include "LargePages.h"
#include <QHash>

// ---------------------------------------------------------------------------------------
// Bet table

void GameCheckEngine::BuildBetTable(int count)
{
    requireCreated();
    if (count < 0)
        throw CheckEngineError(QStringLiteral("Quantidade de números inválida: %1").arg(count));
    QList<FieldDef> fields{FieldDef::text(QStringLiteral("nr"), CountTextSize), FieldDef::integer(QStringLiteral("pontos"))};
    // The number fields follow nr and pontos, so the k-th number sits at field index k + 1. The
    // rest of the code relies on this by reading number f (from 0) at field 2 + f.
    for (int k = 1; k <= count; ++k)
        fields << FieldDef::text(numberField(k), CountTextSize).withFewValues();
    cdsAposta.close();
    cdsAposta.create(fields);
    cdsMarcadas.close();
    cdsMarcadas.create(fields);
    // The record of what the marked table showed belongs to rows that have just been closed.
    m_markedShown.reset();
}

void GameCheckEngine::LoadBets(const QStringList &lines)
{
    loadBets(lines);
}

// Makes the store of a list without touching the tables or m_store; LoadPrepared shows it later.
// An empty list gives null, which LoadPrepared ignores. When usable masks come along, the lines
// are not checked or parsed again for them, and the masks are handed over by move.
std::shared_ptr<GameCheckEngine::PreparedBets> GameCheckEngine::PrepareBetLines(const CompactLines &lines,
                                                                                BetMasks *masks) const
{
    requireCreated();
    if (lines.count() == 0)
        return nullptr;
    auto prepared = std::make_shared<PreparedBets>();
    // Masks are taken only if they were made for as many lines as the list has. Four words are 128
    // bits, enough for the codes 0 to 99, and also the size of the draw mask in countStore.
    // Otherwise the lines are read from scratch.
    if (masks && masks->made() && masks->lines == lines.count() && masks->words <= 4 && masks->numbers > 0) {
        prepared->k = masks->numbers;
        prepared->store = storeOfMasks(lines, std::move(*masks));
    } else {
        std::array<bool, CodeCount> used{};
        // The check throws on a bad line. It also returns the number of fields the bets need and
        // marks in `used` the codes that occur, from which makeStore gives out its bits.
        prepared->k = checkBetList(lines, &used);
        prepared->store = makeStore(lines, prepared->k, used);
    }
    return prepared;
}

// Puts a store made by PrepareBetLines in place of the present bets. With nothing prepared it
// returns early and the bets already loaded stay.
void GameCheckEngine::LoadPrepared(std::shared_ptr<PreparedBets> bets)
{
    requireCreated();
    if (!bets || !bets->store)
        return;
    // Both tables are closed, remade and filled below; the holds span the whole change.
    MemoryTable::UpdateHold hold(cdsAposta);
    MemoryTable::UpdateHold holdMarked(cdsMarcadas);
    cdsAposta.close();
    m_store.reset();
    // The table must be open with k + 2 fields before showStore can attach a source to each of
    // them.
    BuildBetTable(bets->k);
    showStore(std::move(bets->store));
}

template <class Lines>
void GameCheckEngine::loadBets(const Lines &lines)
{
    // Loads a list in one go: check, drop the old bets, make the store, show it. An empty list
    // does nothing, so the earlier bets stay loaded.
    requireCreated();
    if (lineCount(lines) == 0)
        return;
    std::array<bool, CodeCount> used{};
    // The check comes before the old rows are closed: if it throws, the table and its store are
    // still as they were.
    const int k = checkBetList(lines, &used);
    MemoryTable::UpdateHold hold(cdsAposta);
    MemoryTable::UpdateHold holdMarked(cdsMarcadas);
    // The old rows go before the new ones are made: a list is never held twice.
    cdsAposta.close();
    m_store.reset();
    std::shared_ptr<BetStore> store = makeStore(lines, k, used);
    BuildBetTable(k);
    showStore(std::move(store));
}

// Lines already checked: every token is a number of one or two digits.
template <class Lines>
std::shared_ptr<GameCheckEngine::BetStore> GameCheckEngine::makeStore(const Lines &lines, int k,
                                                                      const std::array<bool, CodeCount> &used) const
{
    auto store = std::make_shared<BetStore>();
    BetStore &b = *store;
    b.n = lineCount(lines);
    b.k = k;
    // NoCode marks a number that no bet holds; later loops test for it before using the bit.
    b.bitOf.fill(NoCode);
    int bits = 0;
    // Bits are given out densely and in rising code order. If the list uses only the codes 5, 17
    // and 60, they get bits 0, 1 and 2, so one word per bet is enough, and codeOfBit[1] leads back
    // to 17. The rising order is what lets a mask stand for a bet whose numbers ascend.
    for (int c = 0; c < CodeCount; ++c)
        if (used[size_t(c)]) {
            b.bitOf[size_t(c)] = quint8(bits);
            b.codeOfBit[size_t(bits)] = quint8(c);
            ++bits;
            // Codes from 100 up belong to numbers written with a single digit. They do not sort
            // among the two-digit ones as their text does, so SortBetNumbers and masksOf ask for
            // this flag.
            b.oneDigit = b.oneDigit || c >= 100;
        }
    // Rounds up to whole words of 32 bits: 32 bits take 1 word, 33 take 2. A list that uses no
    // number still gets one word.
    b.words = std::max(1, (bits + 31) / 32);
    // Fresh buffers of megabytes: large pages spare a page fault every 4 KiB.
    b.masks = LargePages::ZeroedArray<quint32>(size_t(b.n) * size_t(b.words));
    b.points = LargePages::ZeroedArray<quint8>(size_t(b.n));
    b.totals.assign(size_t(k), QByteArray());
    const int pieces = std::max(1, ParallelRanges::pieces(b.n, 1 << 15));
    // One char per piece and not vector<bool>, whose packed bits share bytes: threads writing
    // neighbouring flags would then race.
    std::vector<char> plain(size_t(pieces), 1);
    ParallelRanges::forPieces(b.n, pieces, 0, 1, [&](int p, long long begin, long long end) {
        bool inOrder = true;
        for (qsizetype i = begin; i < end; ++i) {
            const auto line = lineAt(lines, i);
            quint32 *mask = b.masks.data() + size_t(i) * size_t(b.words);
            // Starts below every code, so that a first number with code 0 still counts as
            // ascending.
            int last = -1;
            forEachTokenAt(line, [&](qsizetype at, qsizetype len) {
                const quint8 code = tokenCode(line, at, len);
                const int bit = b.bitOf[code];
                // The upper part of the bit number picks the word and the lower five bits the
                // place in it: bit 37 is word 1, place 5. A number repeated in the line sets the
                // same bit again, so the mask holds it once.
                mask[bit >> 5] |= quint32(1) << (bit & 31);
                // The comparison is strict, so a repeated number breaks the order as well. Such a
                // bet cannot be rebuilt from its mask, which has lost both the order and the
                // repetition.
                inOrder = inOrder && int(code) > last;
                last = code;
                return true;
            });
        }
        plain[size_t(p)] = inOrder;
    });
    // One line out of order in any piece is enough to make the whole store keep codes per field.
    b.plain = std::all_of(plain.begin(), plain.end(), [](char c) { return c != 0; });
    if (!b.plain)
        fillCodes(b, lines, pieces);
    return store;
}

// A bet whose numbers are not ascending, once each, keeps the code of each field.
template <class Lines>
void GameCheckEngine::fillCodes(BetStore &b, const Lines &lines, int pieces)
{
    // Takes n times k bytes, one code per field, and is called only for a store that is not plain.
    const int k = b.k;
    // Tens of megabytes on a long list, in fresh pages: each piece writes its own lines
    // whole, so the pages' first writes are spread over the cores.
    b.codes = LargePages::ZeroedArray<quint8>(size_t(b.n) * size_t(k));
    ParallelRanges::forPieces(b.n, pieces, 0, 1, [&](int, long long begin, long long end) {
        for (qsizetype i = begin; i < end; ++i) {
            const auto line = lineAt(lines, i);
            quint8 *codes = b.codes.data() + size_t(i) * size_t(k);
            int f = 0;
            forEachTokenAt(line, [&](qsizetype at, qsizetype len) {
                codes[f] = tokenCode(line, at, len);
                // Stops after k numbers, which keeps the writes inside this bet's k bytes.
                return ++f < k;
            });
            // The buffer starts as zeros, and zero is itself a number code. Fields past the bet's
            // last number therefore need NoCode, or they would show a number the bet does not
            // have.
            std::fill(codes + f, codes + k, NoCode);
        }
    });
}

// The store of lines whose reader made their masks: bit c of a mask is the number
// code c, so the masks are taken as they are.
std::shared_ptr<GameCheckEngine::BetStore> GameCheckEngine::storeOfMasks(const CompactLines &lines,
                                                                         BetMasks &&masks) const
{
    // Unlike makeStore, which packs the bits, this store has bit and code equal: number 42 is bit
    // 42, that is word 1, place 10. It may take more words per bet, but the reader's masks need no
    // translation.
    auto store = std::make_shared<BetStore>();
    BetStore &b = *store;
    b.n = lines.count();
    b.k = masks.numbers;
    b.words = masks.words;
    b.bitOf.fill(NoCode);
    // Only codes below 100 are looked at, so the store is not marked as having one-digit numbers.
    for (int c = 0; c < 100; ++c)
        if (masks.used[size_t(c)]) {
            b.bitOf[size_t(c)] = quint8(c);
            b.codeOfBit[size_t(c)] = quint8(c);
        }
    // The buffer changes owner here; the caller's masks have no bits left to use after it.
    b.masks = std::move(masks.masks);
    b.points = LargePages::ZeroedArray<quint8>(size_t(b.n));
    b.totals.assign(size_t(b.k), QByteArray());
    // The reader tells whether each line was ascending. If not, the lines are walked once more for
    // the codes per field, since the masks alone do not give the order.
    b.plain = masks.ascending;
    if (!b.plain)
        fillCodes(b, lines, std::max(1, ParallelRanges::pieces(b.n, 1 << 15)));
    return store;
}

// Masks of the bets at the given places, counted from 0 in the store and kept in the order given.
// One place outside the store makes the whole result empty, not shorter.
BetMasks GameCheckEngine::MasksOfBets(const std::vector<qsizetype> &places) const
{
    return masksOf(qsizetype(places.size()), [&](auto take) {
        for (const qsizetype i : places)
            if (!take(i))
                return false;
        return true;
    });
}

// Masks of the bets not marked in `drop`, in store order. The flags must match the store's bets
// one to one; with another size, or no store, the result is empty.
BetMasks GameCheckEngine::MasksOfBets(const std::vector<bool> &drop) const
{
    if (!m_store || qsizetype(drop.size()) != m_store->n)
        return BetMasks();
    // The number kept has to be exact: masksOf sizes its buffer by it and rejects a walk that
    // hands over more or fewer places.
    const qsizetype kept = std::count(drop.begin(), drop.end(), false);
    return masksOf(kept, [&](auto take) {
        for (qsizetype i = 0; i < qsizetype(drop.size()); ++i)
            if (!drop[size_t(i)] && !take(i))
                return false;
        return true;
    });
}

// The masks of `count` bets, the places handed one by one to the walk's `take`.
template <class Walk>
BetMasks GameCheckEngine::masksOf(qsizetype count, const Walk &walk) const
{
    BetMasks out;
    // The result has bits for the numbers 0 to 99 and nothing about order. A store with one-digit
    // numbers or with bets out of order cannot be told that way, so the caller gets an empty
    // result. The same goes for a table no longer read from the store.
    if (!storeActive() || !m_store->plain || m_store->oneDigit)
        return out;
    const BetStore &b = *m_store;
    // The highest number of the whole store, not just of the chosen bets, sets the width, so each
    // chosen bet fits without looking at it first.
    int top = 0;
    for (int c = 0; c < 100; ++c)
        if (b.bitOf[size_t(c)] != NoCode)
            top = c;
    out.words = BetMasks::wordsFor(top);
    out.lines = count;
    out.masks = LargePages::ZeroedArray<quint32>(size_t(count) * size_t(out.words));
    quint32 *to = out.masks.data();
    const quint32 *end = to + size_t(count) * size_t(out.words);
    // A store whose bit c is the number c (masks taken from the reading) hands its
    // masks over as they are.
    bool sameBits = b.words == out.words;
    for (int c = 0; c < 100 && sameBits; ++c)
        sameBits = b.bitOf[size_t(c)] == NoCode || b.bitOf[size_t(c)] == c;
    if (sameBits) {
        std::array<quint32, 4> seen{};
        // The walk stops at a place outside the store or once the buffer is full, so a wrong count
        // cannot write past its end.
        const bool whole = walk([&](qsizetype i) {
            if (i < 0 || i >= b.n || to == end)
                return false;
            const quint32 *from = b.masks.data() + size_t(i) * size_t(b.words);
            int numbers = 0;
            for (int w = 0; w < out.words; ++w) {
                to[w] = from[w];
                seen[size_t(w)] |= from[w];
                numbers += std::popcount(from[w]);
            }
            // Keeps the size of the longest bet, which becomes the number of fields when a store
            // is made from these masks.
            out.numbers = std::max(out.numbers, numbers);
            to += out.words;
            return true;
        });
        // Stopping early and handing over too few bets both count as failure; a partly filled
        // buffer is not returned.
        if (!whole || to != end)
            return BetMasks();
        // The union of the copied masks tells which numbers occur. Number 70 is read from word 2,
        // place 6.
        for (int c = 0; c < 100; ++c)
            out.used[size_t(c)] = (seen[size_t(c >> 5)] >> (c & 31)) & 1;
        return out;
    }
    // The store's bits are packed here, so each bet is turned back into number codes and set again
    // at bit = number. The buffer starts zeroed, which the OR depends on.
    const bool whole = walk([&](qsizetype i) {
        if (i < 0 || i >= b.n || to == end)
            return false;
        int numbers = 0;
        b.forEachCode(i, [&](int, quint8 c) {
            to[c >> 5] |= quint32(1) << (c & 31);
            out.used[c] = true;
            ++numbers;
        });
        out.numbers = std::max(out.numbers, numbers);
        to += out.words;
        return true;
    });
    if (!whole || to != end)
        return BetMasks();
    return out;
}

// The bet table (open, with the store's fields and no rows) reads its rows from the
// store: nr, pontos, the numbers, then "TOTAL".
void GameCheckEngine::showStore(std::shared_ptr<BetStore> store)
{
    // The member is replaced first, then each source below takes its own shared pointer. The store
    // therefore lives as long as a table field still reads from it, even after m_store is reset.
    m_store = std::move(store);
    const std::shared_ptr<const BetStore> b = m_store;
    const quint32 n = quint32(b->n);
    MemoryTable &t = cdsAposta;
    // Rows are known by their id: 0 to n - 1 are the bets and n is the totals row. The bet with id
    // 0 shows nr 1. The digits go to the value's own buffer because the text is just a view.
    t.setFieldSource(0, [b, n](quint32 id, SourcedValue &v) {
        if (id < n) {
            const auto r = std::to_chars(v.buf, v.buf + sizeof v.buf, qint64(id) + 1);
            v.text = QLatin1StringView(v.buf, r.ptr - v.buf);
        } else if (id == n) {
            v.text = QLatin1StringView("TOTAL");
        }
    });
    // Read from the store at the moment of asking, so after a new count it is enough to call
    // sourcesChanged(). For the totals row nothing is set here.
    t.setFieldSource(1, [b, n](quint32 id, SourcedValue &v) {
        if (id < n) {
            v.null = false;
            v.integer = b->points[id];
        }
    });
    // Each field's source carries its own f. A bet with fewer than k numbers gives NoCode for its
    // last fields, and their text is left unset.
    for (int f = 0; f < b->k; ++f)
        t.setFieldSource(2 + f, [b, n, f](quint32 id, SourcedValue &v) {
            if (id < n) {
                const quint8 c = b->code(id, f);
                if (c != NoCode)
                    v.text = codeText(c);
            } else if (id == n) {
                v.text = b->total(f);
            }
        });
    // The extra row is the totals row, whose id n the sources above test for.
    t.appendSourcedRows(qsizetype(n) + 1);
}

// Whether the bet table is still the store's rows, as loaded (no row deleted or added,
// no field written through the table).
bool GameCheckEngine::storeActive() const
{
    // The fast paths index the store by row id, which is right only while the table has the
    // store's k + 2 fields, a source on each and n + 1 rows. When this is false the callers work
    // row by row through the table instead.
    if (!m_store || !cdsAposta.isOpen() || cdsAposta.fieldCount() != m_store->k + 2)
        return false;
    for (int f = 0; f < cdsAposta.fieldCount(); ++f)
        if (!cdsAposta.hasFieldSource(f))
            return false;
    return qsizetype(cdsAposta.placementIds().size()) == m_store->n + 1;
}

int GameCheckEngine::BetNumberCount() const
{
    return cdsAposta.isOpen() ? std::max(0, cdsAposta.fieldCount() - 2) : 0;
}

// The last row is left out only if it really is the totals row, so the count is also right for a
// table that has none yet.
int GameCheckEngine::BetCount() const
{
    if (!cdsAposta.isOpen())
        return 0;
    const int rows = cdsAposta.recordCount();
    if (rows > 0 && cdsAposta.rowAt(rows - 1).string(0) == TotalRow)
        return rows - 1;
    return rows;
}

// Answers in the order of the request, with -1 for a bet that is not found or when the table is
// closed.
std::vector<qint64> GameCheckEngine::PointsOfBets(const QStringList &nrs) const
{
    std::vector<qint64> out(size_t(nrs.size()), -1);
    if (!cdsAposta.isOpen())
        return out;
    if (storeActive()) {
        // Rows as loaded: bet nr is the nr-th row.
        for (qsizetype i = 0; i < nrs.size(); ++i) {
            bool ok = false;
            const qint64 nr = nrs.at(i).toLongLong(&ok);
            // Comparing with the number written back turns away forms such as "007" or "+7", which
            // toLongLong accepts. The slow path below matches the exact text of nr, and both must
            // give the same answer.
            if (ok && nr >= 1 && nr <= m_store->n && nrs.at(i) == QString::number(nr))
                out[size_t(i)] = m_store->points[size_t(nr - 1)];
        }
        return out;
    }
    // The table is read once into a map instead of being searched for each request. If an nr
    // occurs twice, the later row wins.
    QHash<QString, qint64> points;
    cdsAposta.forEachRow([&](qsizetype, const Row &r) {
        if (const QString nr = r.string(0); nr != TotalRow)
            points.insert(nr, r.integer(1));
    });
    for (qsizetype i = 0; i < nrs.size(); ++i)
        if (const auto it = points.constFind(nrs.at(i)); it != points.cend())
            out[size_t(i)] = it.value();
    return out;
}

void GameCheckEngine::WriteColumnTotals(const std::vector<int> &counts)
{
    requireBetTable();
    MemoryTable &t = cdsAposta;
    const int rows = t.recordCount();
    if (rows == 0)
        return;
    const int fields = t.fieldCount();
    MemoryTable::UpdateHold hold(t);
    // With the store in use the totals are kept there and shown through the sources. Writing the
    // fields through the table would end the store's hold on it and send later calls down the slow
    // path.
    if (storeActive() && t.rowAt(rows - 1).id() == quint32(m_store->n)) {
        m_store->setTotals(counts);
        t.sourcesChanged();
        return;
    }
    MemoryTable::KeepPosition keep(t);
    t.setRecNo(rows);
    t.edit();
    // counts[0] belongs to field 2, the first number. Whichever is shorter, the fields or the
    // counts, ends the loop, so surplus fields keep their text.
    for (int f = 2; f < fields && size_t(f - 2) < counts.size(); ++f)
        t.setString(f, QString::number(counts[size_t(f - 2)]));
    t.post();
}

void GameCheckEngine::SortBetNumbers()
{
    requireBetTable();
    // One-digit numbers rule out the shortcut: "5" has a code of 100 or more and would land after
    // "60", while as text it comes before it.
    if (storeActive() && !m_store->oneDigit) {
        // Two-digit numbers sort as text the way their codes do, and a mask holds each
        // number once: sorted, every bet is its mask's numbers in order (the plain form).
        // The cursor ends where a pass over the rows leaves it.
        MemoryTable::UpdateHold hold(cdsAposta);
        FilterSuspended all(cdsAposta);
        // Sorting moves no data. Once the store is marked plain, the fields are read from the mask
        // in rising order, and the codes that held the old order can be released.
        if (!m_store->plain) {
            m_store->plain = true;
            m_store->codes = {};
            cdsAposta.sourcesChanged();
        }
        cdsAposta.last();
        return;
    }
    MemoryTable &t = cdsAposta;
    MemoryTable::UpdateHold hold(t);
    FilterSuspended all(t);
    PendingEditGuard guard(t);
    const int k = BetNumberCount();
    for (t.first(); !t.eof(); t.next()) {
        if (t.string(0) == TotalRow)
            continue;
        // Empty fields are skipped, so the sorted numbers close up to the left and the freed
        // fields at the end are cleared: "30", "", "05" becomes "05", "30" and an empty field.
        QStringList numbers;
        for (int f = 0; f < k; ++f) {
            const QString v = t.string(2 + f);
            if (!v.isEmpty())
                numbers << v;
        }
        const QStringList sorted = TFuncoes::SortLine(numbers.join(QLatin1Char(' '))).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        t.edit();
        for (int f = 0; f < k; ++f)
            t.setString(2 + f, f < sorted.size() ? sorted.at(f) : QString());
        t.post();
    }
}

// Replaces the numbers and points of all the bets, line i going to the i-th bet. The table must
// already have as many bets as there are lines; it is neither lengthened nor shortened.
void GameCheckEngine::RewriteBets(const QList<RatedLine> &lines)
{
    requireBetTable();
    MemoryTable &t = cdsAposta;
    MemoryTable::UpdateHold hold(t);
    // The filter is lifted before the bets are counted, so hidden bets are counted and rewritten
    // too.
    FilterSuspended all(t);
    const int k = BetNumberCount();
    if (lines.size() != BetCount())
        throw CheckEngineError(QStringLiteral("São %1 apostas e %2 linhas para regravar.").arg(BetCount()).arg(lines.size()));
    QList<QStringList> tokens;
    tokens.reserve(lines.size());
    // All lines are split and measured before anything is written: a line that is too long throws
    // while the table is still whole.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        tokens << splitTokens(lines.at(i).line);
        if (tokens.last().size() > k)
            throw CheckEngineError(QStringLiteral("A linha %1 tem mais de %2 números: \"%3\"")
                                       .arg(i + 1)
                                       .arg(k)
                                       .arg(shownLine(lines.at(i).line)));
    }
    if (storeActive()) {
        QStringList texts;
        texts.reserve(lines.size());
        for (const RatedLine &l : lines)
            texts << l.line;
        // Tries to swap in a new store at once. A false return has changed nothing, and the loop
        // below then writes the same lines row by row.
        if (rewriteStore(texts, [&lines](qsizetype i) { return lines.at(i).points; }))
            return;
    }
    PendingEditGuard guard(t);
    int r = 0;
    for (t.first(); !t.eof() && r < lines.size(); t.next()) {
        if (t.string(0) == TotalRow)
            continue;
        t.edit();
        // The bets are numbered anew from 1 in their new order, whatever nr the row had before.
        t.setString(0, valueText(r + 1));
        t.setInteger(1, lines.at(r).points);
        for (int f = 0; f < k; ++f)
            t.setString(2 + f, f < tokens.at(r).size() ? tokens.at(r).at(f) : QString());
        t.post();
        ++r;
    }
}

// The same rewrite for compact lines, with the points of each bet set to 0. If the store cannot
// take them, or the count differs, the lines become rated ones and go through the other overload,
// which throws on a wrong count.
void GameCheckEngine::RewriteBets(const CompactLines &lines)
{
    requireBetTable();
    if (lines.count() == BetCount() && storeActive()) {
        MemoryTable::UpdateHold hold(cdsAposta);
        FilterSuspended all(cdsAposta);
        if (rewriteStore(lines, [](qsizetype) { return 0; }))
            return;
    }
    QList<RatedLine> rated;
    rated.reserve(lines.count());
    for (qsizetype i = 0; i < lines.count(); ++i)
        rated.append({QString::fromLatin1(lines.line(i)), 0});
    RewriteBets(rated);
}

// The slow part of a rewrite, which changes nothing in the engine: RewritePrepared swaps the
// result in afterwards. Null means that there is no store or that the lines do not fit one.
std::shared_ptr<GameCheckEngine::PreparedBets> GameCheckEngine::PrepareRewrite(const CompactLines &lines) const
{
    if (!m_store)
        return nullptr;
    return prepareRewrite(lines, m_store->k, [](qsizetype) { return 0; });
}

bool GameCheckEngine::RewritePrepared(std::shared_ptr<PreparedBets> bets, qsizetype lines)
{
    requireBetTable();
    // The table may have changed since the store was prepared, so the bet count, the number of
    // fields and the tie to the store are tested again. On false nothing has been touched and the
    // caller can still use RewriteBets.
    if (!bets || !bets->store || lines != BetCount() || !storeActive() || bets->k != m_store->k)
        return false;
    MemoryTable::UpdateHold hold(cdsAposta);
    FilterSuspended all(cdsAposta);
    showRewritten(std::move(bets->store));
    return true;
}

// The bet table as loaded, read again from lines in a new order: a new store, made on
// any thread. Null when a line is not one the store keeps (then the rows are rewritten
// one by one).
template <class Lines, class Points>
std::shared_ptr<GameCheckEngine::PreparedBets> GameCheckEngine::prepareRewrite(const Lines &lines, int k,
                                                                               const Points &pointsOf) const
{
    const qsizetype n = lineCount(lines);
    // The store keeps points in one byte, so a value outside 0 to 255 sends the caller to the
    // row-by-row way.
    for (qsizetype i = 0; i < n; ++i)
        if (pointsOf(i) < 0 || pointsOf(i) > 255)
            return nullptr;
    std::array<bool, CodeCount> used{};
    try {
        // Bets with more numbers than the table has fields do not fit. Neither that nor a failed
        // check is an error here: both become null.
        if (checkBetList(lines, &used) > k)
            return nullptr;
    } catch (const CheckEngineError &) {
        return nullptr;
    }
    auto prepared = std::make_shared<PreparedBets>();
    prepared->k = k;
    // Uses the table's k and not the longest new line. In a table of 15 fields, lines of at most
    // 14 numbers still give a store of 15, so storeActive() goes on matching.
    prepared->store = makeStore(lines, k, used);
    for (qsizetype i = 0; i < n; ++i)
        prepared->store->points[size_t(i)] = quint8(pointsOf(i));
    return prepared;
}

void GameCheckEngine::showRewritten(std::shared_ptr<BetStore> store)
{
    // The "TOTAL" row stays as it was.
    for (int f = 0; f < m_store->k; ++f) {
        const QLatin1StringView total = m_store->total(f);
        // Copies the bytes, because the view points to the old store, which showStore is about to
        // replace. The index is valid because both stores have the same k.
        store->totals[size_t(f)] = QByteArray(total.data(), total.size());
    }
    // Remakes the table first, since showStore adds n + 1 rows and counts on ids that start at 0.
    cdsAposta.create();
    showStore(std::move(store));
}

template <class Lines, class Points>
bool GameCheckEngine::rewriteStore(const Lines &lines, const Points &pointsOf)
{
    // Makes the whole new store before the shown one is given up, so a false return leaves the
    // table as it was.
    std::shared_ptr<PreparedBets> prepared = prepareRewrite(lines, m_store->k, pointsOf);
    if (!prepared)
        return false;
    showRewritten(std::move(prepared->store));
    return true;
}

// Copies one bet, given by its record number from 1, to the end of the marked table. The bet
// table's own position is put back afterwards, and the totals row is refused.
void GameCheckEngine::MarkBet(int recNo)
{
    requireBetTable();
    MemoryTable::KeepPosition keep(cdsAposta);
    cdsAposta.setRecNo(recNo);
    if (cdsAposta.string(0) == TotalRow)
        throw CheckEngineError(QStringLiteral("A linha de totais não é uma aposta."));
    QVariantList values;
    values.reserve(cdsAposta.fieldCount());
    for (int f = 0; f < cdsAposta.fieldCount(); ++f)
        values << cdsAposta.value(f);
    cdsMarcadas.appendRecord(values);
}

void GameCheckEngine::MarkBets(const std::vector<int> &recNos)
{
    requireBetTable();
    const int rows = cdsAposta.recordCount();
    // All records are checked before the first is copied, so a bad one throws with the marked
    // table unchanged. A record given twice is copied twice.
    for (int r : recNos) {
        if (r < 1 || r > rows)
            throw CheckEngineError(QStringLiteral("Registro %1 inexistente").arg(r));
        if (cdsAposta.rowAt(r - 1).string(0) == TotalRow)
            throw CheckEngineError(QStringLiteral("A linha de totais não é uma aposta."));
    }
    const int fields = cdsAposta.fieldCount();
    if (storeActive()) {
        // The rows read from the store: nr, points and each field's number text.
        const BetStore &b = *m_store;
        // The texts of all numbers in the store are made known to each field first, so the threads
        // below meet no new text while they fill rows.
        QStringList texts;
        for (int c = 0; c < CodeCount; ++c)
            if (b.bitOf[size_t(c)] != NoCode)
                texts << QString(codeText(quint8(c)));
        for (int f = 2; f < fields; ++f)
            cdsMarcadas.knowTexts(f, texts);
        cdsMarcadas.appendRowsInParallel(qsizetype(recNos.size()), [&](qsizetype i, RowFill &row) {
            // The record number gives the row's place and the id gives the bet in the store. The
            // two can differ once the rows have another order, so nr and points are taken by id.
            const quint32 id = cdsAposta.rowAt(recNos[size_t(i)] - 1).id();
            row.setText(0, NumberText(qint64(id) + 1).view);
            row.setInteger(1, b.points[id]);
            b.forEachCode(id, [&](int f, quint8 c) { row.setText(2 + f, codeText(c)); });
        });
        return;
    }
    // Number fields keep few values: each value's bytes are made once and copied by
    // code, not read back as a string per cell.
    std::vector<MemoryTable::TextCodes> codes(static_cast<size_t>(fields));
    std::vector<std::vector<QByteArray>> bytes(static_cast<size_t>(fields));
    for (int f = 2; f < fields; ++f) {
        codes[size_t(f)] = cdsAposta.textCodes(f);
        bool latin1 = codes[size_t(f)].coded;
        for (const QString &t : codes[size_t(f)].texts) {
            // Below 0x80 a character is the same single byte in Latin-1, so the stored bytes can
            // be shown as a Latin-1 view. One other character sends the whole field back to
            // copying strings.
            latin1 = latin1 && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.unicode() < 0x80; });
            bytes[size_t(f)].push_back(t.toLatin1());
        }
        // From here on the flag means "may be copied by code", which the row filler below tests.
        codes[size_t(f)].coded = latin1;
        // Known to the marked table's field beforehand, so the rows are copied on several threads.
        if (latin1)
            cdsMarcadas.knowTexts(f, codes[size_t(f)].texts.mid(1));
    }
    cdsMarcadas.appendRowsInParallel(qsizetype(recNos.size()), [&](qsizetype i, RowFill &row) {
        const Row src = cdsAposta.rowAt(recNos[size_t(i)] - 1);
        for (int f = 0; f < fields; ++f) {
            if (f >= 2 && codes[size_t(f)].coded) {
                // Code 0 stands for a cell without text: it is left unset, and that is why the
                // first entry was cut off when the texts were made known.
                if (const quint8 code = codes[size_t(f)].codes[src.id()])
                    row.setText(f, QLatin1StringView(bytes[size_t(f)][code]));
                continue;
            }
            if (src.isNull(f))
                continue;
            if (f == 1)
                row.setInteger(f, src.integer(f));
            else
                row.setString(f, src.string(f));
        }
    });
}

// Fills the marked table with the given bets and a totals row. If it is open and empty and the
// bets are still read from their store, just the ids are kept and the fields read through them;
// otherwise the rows are copied.
void GameCheckEngine::MarkBetsWithTotal(const std::vector<int> &recNos)
{
    requireBetTable();
    MemoryTable &m = cdsMarcadas;
    const std::size_t held = m.isOpen() ? m.placementIds().size() : 0;
    if (!storeActive() || !m.isOpen() || held != 0 || m.fieldCount() != cdsAposta.fieldCount()) {
        MarkBets(recNos);
        m.appendRecord({TotalRow});
        return;
    }
    const int rows = cdsAposta.recordCount();
    auto shown = std::make_shared<MarkedShown>();
    // Holding the store here keeps the marked rows readable after other bets have been loaded into
    // the bet table.
    shown->store = m_store;
    shown->ids.reserve(recNos.size());
    for (int r : recNos) {
        if (r < 1 || r > rows)
            throw CheckEngineError(QStringLiteral("Registro %1 inexistente").arg(r));
        const quint32 id = cdsAposta.rowAt(r - 1).id();
        // Bets have the ids below n, so this catches the totals row wherever it is placed. Nothing
        // in the marked table has changed yet when it throws.
        if (id >= quint32(m_store->n))
            throw CheckEngineError(QStringLiteral("A linha de totais não é uma aposta."));
        shown->ids.push_back(id);
    }
    shown->totals.assign(size_t(m_store->k), QByteArray());
    MemoryTable::UpdateHold hold(m);
    m.emptyTable();
    // The member and the sources share one object, which is how WriteMarkedTotals can later change
    // the totals that the sources show.
    m_markedShown = shown;
    const std::shared_ptr<const MarkedShown> s = shown;
    const quint32 n = quint32(s->ids.size());
    m.setFieldSource(0, [s, n](quint32 id, SourcedValue &v) {
        if (id < n) {
            // Two steps lead to the bet: the row's id picks an entry of ids, and that is the bet
            // in the store. With ids 4, 9 and 12 the third marked row shows nr 13.
            const auto r = std::to_chars(v.buf, v.buf + sizeof v.buf, qint64(s->ids[id]) + 1);
            v.text = QLatin1StringView(v.buf, r.ptr - v.buf);
        } else if (id == n) {
            v.text = QLatin1StringView("TOTAL");
        }
    });
    m.setFieldSource(1, [s, n](quint32 id, SourcedValue &v) {
        if (id < n) {
            v.null = false;
            v.integer = s->store->points[s->ids[id]];
        }
    });
    for (int f = 0; f < s->store->k; ++f)
        m.setFieldSource(2 + f, [s, n, f](quint32 id, SourcedValue &v) {
            if (id < n) {
                const quint8 c = s->store->code(s->ids[id], f);
                if (c != NoCode)
                    v.text = codeText(c);
            } else if (id == n) {
                const QByteArray &t = s->totals[size_t(f)];
                v.text = QLatin1StringView(t.constData(), t.size());
            }
        });
    m.appendSourcedRows(qsizetype(n) + 1);
}

// The counterpart of storeActive() for the marked table: one row for each kept id plus the totals,
// with a source on each field. A row appended or deleted since then makes it false.
bool GameCheckEngine::markedSourced() const
{
    const MemoryTable &m = cdsMarcadas;
    if (!m_markedShown || !m.isOpen() || m.fieldCount() != m_markedShown->store->k + 2)
        return false;
    for (int f = 0; f < m.fieldCount(); ++f)
        if (!m.hasFieldSource(f))
            return false;
    return m.placementIds().size() == m_markedShown->ids.size() + 1;
}

bool GameCheckEngine::MarkedFollowBets() const
{
    // Compares the stores by address. Loading or rewriting the bets makes a new store, so rows
    // marked earlier no longer follow the table even if the numbers are equal.
    return markedSourced() && m_markedShown->store == m_store && storeActive();
}

// Counts, field by field, how many marked bets hold one of the given numbers there, and shows the
// counts in the totals row. False means the rows were copied in, and nothing has been written.
bool GameCheckEngine::WriteMarkedTotals(const QSet<QString> &numbers)
{
    if (!markedSourced())
        return false;
    MarkedShown &s = *m_markedShown;
    const BetStore &b = *s.store;
    // The texts are compared once per number code; after that each cell costs one lookup, whose
    // true or false adds 1 or 0.
    std::array<bool, 256> wanted{};
    for (int c = 0; c < CodeCount; ++c)
        wanted[size_t(c)] = b.bitOf[size_t(c)] != NoCode && numbers.contains(QString(codeText(quint8(c))));
    std::vector<int> counts(size_t(b.k), 0);
    for (quint32 id : s.ids)
        b.forEachCode(id, [&](int f, quint8 c) { counts[size_t(f)] += wanted[c]; });
    for (int f = 0; f < b.k; ++f) {
        const NumberText t(counts[size_t(f)]);
        s.totals[size_t(f)] = QByteArray(t.view.data(), t.view.size());
    }
    // The sources read the totals afresh, so the table has to be told that they changed.
    cdsMarcadas.sourcesChanged();
    return true;
}

// ---------------------------------------------------------------------------------------
// Points and prizes

void GameCheckEngine::CountPoints(bool accumulate)
{
    // Counts the hits of each bet against m_drawn, then fills the points, the column totals, the
    // points grid and the prizes. The fast path works on the store's masks; the other reads the
    // table and writes its rows.
    requireBetTable();
    MemoryTable &t = cdsAposta;
    MemoryTable::UpdateHold holdBets(t);
    MemoryTable::UpdateHold holdPoints(cdsPontos);
    MemoryTable::UpdateHold holdPrizes(cdsPremiacao);
    // Leaves the cursor on the last row on every way out. It is declared before the filter guard
    // and so runs after it, when the filter is back. Exceptions are swallowed because one leaving
    // a destructor while another is in flight ends the program.
    struct EndOnLast {
        MemoryTable &t;
        ~EndOnLast()
        {
            try {
                if (t.isOpen())
                    t.last();
            } catch (...) {
            }
        }
    } endOnLast{t};
    FilterSuspended all(t);
    // A row still being edited is written first, so that its numbers take part in the count.
    if (t.state() == MemoryTable::State::Edit || t.state() == MemoryTable::State::Insert)
        t.post();

    // Each bet number is a small code, and a bet the set of its codes: its hits are
    // the drawn codes it holds, each once.
    std::array<bool, 256> drawn{};
    for (const QString &n : std::as_const(m_drawn))
        if (const quint8 c = textCode(n); c != NoCode)
            drawn[c] = true;

    const int d = drawSize();
    const int k = BetNumberCount();
    if (storeActive()) {
        // The bets' masks against the draw's; the table and the points grid read the
        // points from the store.
        std::vector<int> histogram(size_t(d) + 1, 0);
        // The points have to be in the store before either table is told to read them again.
        countStore(drawn, histogram);
        t.sourcesChanged();
        showStorePoints(histogram);
        FillPrizes(cdsPremiacao, histogram, accumulate);
        return;
    }
    const int rows = t.recordCount();
    const bool hasTotal = rows > 0 && t.rowAt(rows - 1).string(0) == TotalRow;
    const int bets = hasTotal ? rows - 1 : rows;

    std::vector<MemoryTable::TextCodes> codes;
    // Each field numbers its texts in its own way. This maps a field's text code to the common
    // number code, so a row is counted without building strings.
    std::vector<std::array<quint8, 256>> toBet(static_cast<size_t>(k));
    bool allCoded = true;
    for (int f = 0; f < k; ++f) {
        codes.push_back(t.textCodes(2 + f));
        toBet[size_t(f)].fill(NoCode);
        // A single field without codes sends the whole count to the text path, which runs on one
        // thread.
        allCoded = allCoded && codes.back().coded;
        for (qsizetype c = 0; c < codes.back().texts.size() && c < 256; ++c)
            toBet[size_t(f)][size_t(c)] = textCode(codes.back().texts.at(c));
    }

    std::vector<quint8> points(size_t(bets), 0);
    std::vector<int> histogram(size_t(d) + 1, 0);
    std::vector<int> perPosition(size_t(k), 0);
    // The hits of one row; the counts go to the piece's own totals.
    auto countRow = [&](qsizetype i, const Row &row, int *pieceHistogram, int *piecePositions) {
        // Two words of 64 bits cover the codes 0 to 127. Code 70 is word 1, place 6.
        quint64 seen[2] = {0, 0};
        int hits = 0;
        const quint32 id = row.id();
        for (int f = 0; f < k; ++f) {
            const quint8 c = allCoded ? toBet[size_t(f)][codes[size_t(f)].codes[id]] : textCode(row.string(2 + f));
            if (c == NoCode || !drawn[c])
                continue;
            const quint64 bit = quint64(1) << (c & 63);
            if (seen[c >> 6] & bit)
                continue;   // a number the bet holds twice hits once
            seen[c >> 6] |= bit;
            ++hits;
            ++piecePositions[f];
        }
        // Keeps the hits within the draw size, since they are used as an index into d + 1
        // counters.
        hits = std::min(hits, d);
        points[size_t(i)] = quint8(hits);
        ++pieceHistogram[hits];
    };
    if (allCoded) {
        // Rows read straight from their codes, on several threads.
        const SlotIds ids = t.placementIds();
        const int pieces = std::max(1, ParallelRanges::pieces(bets, 1 << 15));
        // Each piece has counters of its own, so the threads need no lock; they are added up
        // afterwards.
        std::vector<std::vector<int>> pieceHistogram(size_t(pieces), std::vector<int>(size_t(d) + 1, 0));
        std::vector<std::vector<int>> piecePositions(size_t(pieces), std::vector<int>(size_t(k) + 1, 0));
        ParallelRanges::forPieces(bets, pieces, 0, 1, [&](int p, long long begin, long long end) {
            for (long long i = begin; i < end; ++i)
                countRow(qsizetype(i), Row(&t, ids[i]), pieceHistogram[size_t(p)].data(),
                         piecePositions[size_t(p)].data());
        });
        for (int p = 0; p < pieces; ++p) {
            for (int h = 0; h <= d; ++h)
                histogram[size_t(h)] += pieceHistogram[size_t(p)][size_t(h)];
            for (int f = 0; f < k; ++f)
                perPosition[size_t(f)] += piecePositions[size_t(p)][size_t(f)];
        }
    } else {
        t.forEachRow([&](qsizetype i, const Row &row) {
            if (i < bets)
                countRow(i, row, histogram.data(), perPosition.data());
        });
    }

    auto writeTotal = [&](RowFill &row) {
        row.setText(0, QLatin1StringView("TOTAL"));
        for (int f = 0; f < k; ++f)
            row.setText(2 + f, NumberText(perPosition[size_t(f)]).view);
    };
    // The points on several threads; the totals row, which takes new texts, after them.
    t.updateRowsInParallel([&](qsizetype i, RowFill &row) {
        if (i < bets)
            row.setInteger(1, points[size_t(i)]);
    });
    // Runs once when there is a totals row and not at all when there is none; in that case the row
    // is appended below.
    for (qsizetype i = bets; i < rows; ++i)
        t.updateRowAt(i, [&](qsizetype, RowFill &row) { writeTotal(row); });
    if (!hasTotal)
        t.appendRows(1, [&](qsizetype, RowFill &row) { writeTotal(row); });

    cdsPontos.emptyTable();
    // A points column holds just two texts, the "x" and its own total. Making both known
    // beforehand lets the rows be filled on several threads.
    for (int h = 0; h <= d; ++h)
        cdsPontos.knowTexts(1 + h, {QStringLiteral("x"), QString(NumberText(histogram[size_t(h)]).view)});
    cdsPontos.appendRowsInParallel(qsizetype(bets) + 1, [&](qsizetype i, RowFill &row) {
        if (i < bets) {
            row.setText(0, NumberText(i + 1).view);
            // Column h of the grid is field 1 + h, so a bet with 3 hits gets its "x" in field 4.
            row.setText(1 + points[size_t(i)], QLatin1StringView("x"));
            return;
        }
        row.setText(0, QLatin1StringView("TOTAL"));
        for (int h = 0; h <= d; ++h)
            row.setText(1 + h, NumberText(histogram[size_t(h)]).view);
    });

    FillPrizes(cdsPremiacao, histogram, accumulate);
}

namespace {

// The hits of bets begin..end against the draw's mask, into their points and a histogram.
template <int FixedWords>
[[gnu::always_inline]] inline void countHitsOf(const quint32 *masks, quint8 *points, long long begin, long long end,
                                              int words, const quint32 *draw, int d, int *hist)
{
    // With a fixed width the compiler knows the length of the inner loop and can drop it for one
    // word; 0 means the width is known only at run time.
    const int w = FixedWords > 0 ? FixedWords : words;
    for (long long i = begin; i < end; ++i) {
        const quint32 *mask = masks + size_t(i) * size_t(w);
        int hits = 0;
        // A hit is a bit set in both masks: 10110 and 00111 share 00110, which is 2 hits.
        for (int x = 0; x < w; ++x)
            hits += std::popcount(mask[x] & draw[x]);
        hits = std::min(hits, d);
        points[i] = quint8(hits);
        ++hist[hits];
    }
}

void countHits(const quint32 *masks, quint8 *points, long long begin, long long end, int words, const quint32 *draw,
               int d, int *hist)
{
    if (words == 1)
        countHitsOf<1>(masks, points, begin, end, words, draw, d, hist);
    else
        countHitsOf<0>(masks, points, begin, end, words, draw, d, hist);
}

// The same with the processor's popcount instruction, where it has one.
__attribute__((target("popcnt"))) void countHitsWithInstruction(const quint32 *masks, quint8 *points, long long begin,
                                                               long long end, int words, const quint32 *draw, int d,
                                                               int *hist)
{
    // countHitsOf is forced inline so that its popcount is compiled under this function's target.
    // As a function of its own it would be built without the instruction.
    if (words == 1)
        countHitsOf<1>(masks, points, begin, end, words, draw, d, hist);
    else
        countHitsOf<0>(masks, points, begin, end, words, draw, d, hist);
}

bool hasPopcount()
{
    // Asked once and kept. The answer must be yes before countHitsWithInstruction is called, as a
    // processor without popcnt would stop on an illegal instruction.
    static const bool has = __builtin_cpu_supports("popcnt");
    return has;
}

} // namespace

void GameCheckEngine::countStore(const std::array<bool, 256> &drawn, std::vector<int> &histogram)
{
    BetStore &b = *m_store;
    const int d = drawSize();
    // The draw is written in the store's own bits. If the bets use 05, 17 and 60 as bits 0, 1 and
    // 2, a draw of 17 and 33 sets bit 1 alone: no bet holds 33, so it cannot be a hit.
    std::array<quint32, 4> draw{};
    for (int c = 0; c < CodeCount; ++c)
        if (drawn[size_t(c)] && b.bitOf[size_t(c)] != NoCode)
            draw[size_t(b.bitOf[size_t(c)] >> 5)] |= quint32(1) << (b.bitOf[size_t(c)] & 31);
    const int pieces = std::max(1, ParallelRanges::pieces(b.n, 1 << 16));
    // Each piece counts on its own stack and adds its counts once at the end.
    constexpr int MaxHits = 128;
    // Hits are capped at d, so these arrays need a draw size below 128.
    std::vector<std::array<int, MaxHits>> pieceHistogram(static_cast<size_t>(pieces), std::array<int, MaxHits>{});
    const int words = b.words;
    const bool instruction = hasPopcount();
    ParallelRanges::forPieces(b.n, pieces, 0, 1, [&](int p, long long begin, long long end) {
        const quint32 *masks = b.masks.data();
        quint8 *points = b.points.data();
        int *hist = pieceHistogram[size_t(p)].data();
        if (instruction)
            countHitsWithInstruction(masks, points, begin, end, words, draw.data(), d, hist);
        else
            countHits(masks, points, begin, end, words, draw.data(), d, hist);
    });
    for (int p = 0; p < pieces; ++p)
        for (int h = 0; h <= d; ++h)
            histogram[size_t(h)] += pieceHistogram[size_t(p)][size_t(h)];
    // The totals per column are not counted here. The draw is kept and the totals are marked as
    // pending, under the lock that guards them.
    std::lock_guard<std::mutex> lock(b.totalsLock);
    b.drawn = drawn;
    b.totalsPending = true;
}

// cdsPontos after a check of the store's bets: nr, "x" under each bet's hits, then
// "TOTAL" with the bets per hit count; read from the store, not written row by row.
void GameCheckEngine::showStorePoints(const std::vector<int> &histogram)
{
    const std::shared_ptr<const BetStore> b = m_store;
    const quint32 n = quint32(b->n);
    MemoryTable &t = cdsPontos;
    const qsizetype rows = t.isOpen() ? qsizetype(t.placementIds().size()) : 0;
    // If the grid already reads from this very store, its rows stay: the "x" marks follow the
    // store's points, and only the totals need new texts.
    bool same = m_pointsShown && m_pointsShown->store == b && t.isOpen() && rows == qsizetype(n) + 1;
    for (int f = 0; same && f < t.fieldCount(); ++f)
        same = t.hasFieldSource(f);
    // A fresh object is used for a new set of sources, so the one that older sources may still
    // hold is not changed.
    if (!same)
        m_pointsShown = std::make_shared<PointsShown>();
    PointsShown &shown = *m_pointsShown;
    shown.store = b;
    shown.totals.assign(size_t(t.fieldCount() > 0 ? t.fieldCount() - 1 : 0), QByteArray());
    // Stops at the shorter of the two, so a grid with more columns than the histogram has entries
    // shows empty totals there.
    for (size_t h = 0; h < shown.totals.size() && h < histogram.size(); ++h) {
        const NumberText text(histogram[h]);
        shown.totals[h] = QByteArray(text.view.data(), text.view.size());
    }
    if (same) {
        t.sourcesChanged();
        return;
    }
    const std::shared_ptr<const PointsShown> s = m_pointsShown;
    t.emptyTable();
    t.setFieldSource(0, [n](quint32 id, SourcedValue &v) {
        if (id < n) {
            const auto r = std::to_chars(v.buf, v.buf + sizeof v.buf, qint64(id) + 1);
            v.text = QLatin1StringView(v.buf, r.ptr - v.buf);
        } else if (id == n) {
            v.text = QLatin1StringView("TOTAL");
        }
    });
    for (int h = 0; h + 1 < t.fieldCount(); ++h)
        t.setFieldSource(1 + h, [s, n, h](quint32 id, SourcedValue &v) {
            if (id < n) {
                // The "x" is worked out from the bet's points when the cell is read; nothing is
                // stored per cell.
                if (s->store->points[id] == h)
                    v.text = QLatin1StringView("x");
            } else if (id == n) {
                const QByteArray &total = s->totals[size_t(h)];
                v.text = QLatin1StringView(total.constData(), total.size());
            }
        });
    t.appendSourcedRows(qsizetype(n) + 1);
}

// Shows a grid of the given number of rows with "0" in each hit column and no totals row. A
// negative number gives an empty grid.
void GameCheckEngine::ZeroPointsRows(int rows)
{
    requireCreated();
    MemoryTable &t = cdsPontos;
    MemoryTable::UpdateHold hold(t);
    // The grid stops reading the store, so the next check must build its sources again.
    m_pointsShown.reset();
    t.emptyTable();
    const quint32 n = quint32(std::max(0, rows));
    t.setFieldSource(0, [n](quint32 id, SourcedValue &v) {
        if (id < n) {
            const auto r = std::to_chars(v.buf, v.buf + sizeof v.buf, qint64(id) + 1);
            v.text = QLatin1StringView(v.buf, r.ptr - v.buf);
        }
    });
    for (int f = 1; f < t.fieldCount(); ++f)
        t.setFieldSource(f, [n](quint32 id, SourcedValue &v) {
            if (id < n)
                v.text = QLatin1StringView("0");
        });
    t.appendSourcedRows(qsizetype(n));
}

// For each number field, counts the bets that have one of the given numbers there. The bet table
// is only read; a closed one gives an empty list.
std::vector<int> GameCheckEngine::ColumnHits(const QStringList &numbers) const
{
    const int k = BetNumberCount();
    std::vector<int> hits(size_t(k), 0);
    if (!cdsAposta.isOpen())
        return hits;
    std::array<bool, 256> wanted{};
    for (const QString &n : numbers)
        if (const quint8 c = textCode(n); c != NoCode)
            wanted[c] = true;
    const MemoryTable &t = cdsAposta;
    const int rows = t.recordCount();
    if (storeActive()) {
        const BetStore &b = *m_store;
        // The last row is taken to be the totals row and left out of the count. The id test below
        // keeps the totals out even if that row stands elsewhere.
        for (int r = 0; r + 1 < rows; ++r) {
            const quint32 id = t.rowAt(r).id();
            if (id < b.n)
                b.forEachCode(id, [&](int f, quint8 c) { hits[size_t(f)] += wanted[c]; });
        }
        return hits;
    }
    for (int f = 0; f < k; ++f) {
        const MemoryTable::TextCodes codes = t.textCodes(2 + f);
        int count = 0;
        if (codes.coded) {
            // The decision is made once per text of the field, and each row then costs a single
            // lookup by its code.
            std::array<bool, 256> hit{};
            for (qsizetype c = 0; c < codes.texts.size() && c < 256; ++c) {
                const quint8 b = textCode(codes.texts.at(c));
                hit[size_t(c)] = b != NoCode && wanted[b];
            }
            for (int r = 0; r + 1 < rows; ++r)
                count += hit[codes.codes[t.rowAt(r).id()]];
        } else {
            // Without codes each cell's text is looked for in the list itself.
            for (int r = 0; r + 1 < rows; ++r)
                count += numbers.contains(t.rowAt(r).string(2 + f));
        }
        hits[size_t(f)] = count;
    }
    return hits;
}

void GameCheckEngine::CheckWithText(const QString &drawText, bool accumulate)
{
    requireCreated();
    QStringList numbers;
    // Numbers are read two characters wide at every third position, whatever the separator is: in
    // "05 17 33" the second starts at 3 and gives "17". Beyond the end of the text the piece is
    // empty and is skipped.
    for (int i = 0; i < drawSize(); ++i) {
        const QString piece = drawText.mid(3 * i, 2);
        if (!piece.trimmed().isEmpty())
            numbers << piece;
    }
    // CountPoints takes the draw from the member, so it has to be set first.
    setDrawn(numbers);
    CountPoints(accumulate);
}

void GameCheckEngine::FillPrizes(MemoryTable &prizeTable, const std::vector<int> &histogram, bool accumulate)
{
    requireCreated();
    // Compares addresses: only this engine's own two prize tables have the rows, one per tier and
    // then the sum, that are written below.
    if (&prizeTable != &cdsPremiacao && &prizeTable != &cdsPremiacaoMatrizes)
        throw CheckEngineError(QStringLiteral("A tabela não é uma tabela de prêmios desta conferência."));
    MemoryTable &t = prizeTable;
    MemoryTable::UpdateHold hold(t);
    PendingEditGuard guard(t);
    const int tiers = m_config->tierCount;
    t.setRecNo(tiers + 1);
    // The running total is read from the sum row before the tiers are written, and goes back there
    // at the end.
    double runningTotal = t.real(fAcumul);
    double sum = 0.0;
    for (int i = 0; i < tiers; ++i) {
        const int hits = m_config->tierStorage[size_t(i)].hits;
        // A tier that asks for more hits than the histogram covers has no winners.
        const int n = hits < int(histogram.size()) ? histogram[size_t(hits)] : 0;
        const double rateio = TierPrize(i);
        // Bets in the tier times the prize of one: 3 bets at 10.00 give 30.00.
        const double ganho = n * rateio;
        t.setRecNo(i + 1);
        t.edit();
        t.setString(fQuant, valueText(n));
        t.setReal(fRateio, rateio);
        t.setReal(fGanho, ganho);
        // Without accumulation the tier's accumulated value is left alone, not cleared; ZeroAccum
        // is what clears it.
        if (accumulate) {
            t.setReal(fAcumul, t.real(fAcumul) + ganho);
            runningTotal += ganho;
        }
        t.post();
        sum += ganho;
    }
    t.setRecNo(tiers + 1);
    t.edit();
    t.setReal(fGanho, sum);
    // Without accumulation this writes back the value read at the start.
    t.setReal(fAcumul, runningTotal);
    t.post();
}

void GameCheckEngine::ZeroAccum(MemoryTable &prizeTable)
{
    requireCreated();
    if (&prizeTable != &cdsPremiacao && &prizeTable != &cdsPremiacaoMatrizes)
        throw CheckEngineError(QStringLiteral("A tabela não é uma tabela de prêmios desta conferência."));
    MemoryTable::UpdateHold hold(prizeTable);
    PendingEditGuard guard(prizeTable);
    // Includes the sum row, which matters because FillPrizes carries on from the total it finds
    // there.
    for (prizeTable.first(); !prizeTable.eof(); prizeTable.next()) {
        prizeTable.edit();
        prizeTable.setReal(fAcumul, 0.0);
        prizeTable.post();
    }
}

// Empties both points grids, closes the bet and marked tables and resets the main prize table. The
// tables stay closed until bets are loaded again.
void GameCheckEngine::ClearResults()
{
    requireCreated();
    {
        MemoryTable::UpdateHold h1(cdsPontos), h2(cdsPontosMatriz);
        cdsPontos.emptyTable();
        cdsPontosMatriz.emptyTable();
    }
    m_pointsShown.reset();
    // The table is closed before the store is let go, so no open row stands for bets the engine
    // has dropped.
    cdsAposta.close();
    m_store.reset();
    if (cdsMarcadas.isOpen())
        cdsMarcadas.close();
    m_markedShown.reset();
    resetPrizeTable(cdsPremiacao);
}
