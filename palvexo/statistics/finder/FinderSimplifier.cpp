/*
 * Reduces a table of counted number groups to groups that share no number, then writes the result
 * as fixed-width text lines. cdsNum is defined and filled through appendCounted; greedyPass copies
 * the disjoint groups into cdsNum2, leftoverStep adds selected numbers that no group used, and
 * fillList turns the rows into a list. Rows are written by position, so the field order must hold:
 * letter fields, then qtde, then ordem2 in cdsNum2.
 */
#include "FinderSimplifier.h"
#include "BetListModel.h"
#include "MemoryTable.h"
#include <algorithm>

namespace FinderSimplifier {

namespace {

QString twoDigits(const QVariant &v)
{
    return QStringLiteral("%1").arg(v.toInt(), 2, 10, QLatin1Char('0'));
}

// Ordem2, when asked for, comes first and so outranks Qtde; the letter fields settle ties.
QString orderFields(const FinderGame &g, bool withOrdem2)
{
    return (withOrdem2 ? QStringLiteral("Ordem2;Qtde;") : QStringLiteral("Qtde;")) + g.letterFields.join(';');
}

} // namespace

void defineCounted(MemoryTable &cdsNum, const FinderGame &g)
{
    QList<FieldDef> fields;
    for (const QString &l : g.letterFields)
        fields << FieldDef::tinyInt(l).withLabel(QString()).withFormat(twoDigits);
    fields << FieldDef::integer(QStringLiteral("qtde")).withLabel(QStringLiteral("Quantidade"));
    cdsNum.create(fields);
}

void defineSimplified(MemoryTable &cdsNum2, const FinderGame &g)
{
    QList<FieldDef> fields;
    for (const QString &l : g.letterFields)
        fields << FieldDef::tinyInt(l).withLabel(QString()).withFormat(twoDigits);
    fields << FieldDef::integer(QStringLiteral("qtde")).withLabel(QStringLiteral("Quantidade"));
    fields << FieldDef::text(QStringLiteral("ordem2"), 20);
    cdsNum2.create(fields);
}

void addCountedOrder(MemoryTable &cdsNum, const FinderGame &g)
{
    // The field list is the same on every call for one game, so an existing index is kept.
    if (!cdsNum.hasIndex(QStringLiteral("Ordem")))
        cdsNum.addIndex(QStringLiteral("Ordem"), orderFields(g, false), QStringLiteral("Qtde"));
    cdsNum.setIndexName(QStringLiteral("Ordem"));
}

void addSimplifiedOrder(MemoryTable &cdsNum2, const FinderGame &g, bool firstForm)
{
    // withOrdem2 may differ from the last call, so the index is dropped and built again with the
    // right fields.
    if (cdsNum2.hasIndex(QStringLiteral("Ordem")))
        cdsNum2.deleteIndex(QStringLiteral("Ordem"));
    cdsNum2.addIndex(QStringLiteral("Ordem"), orderFields(g, firstForm), QStringLiteral("Qtde"));
    cdsNum2.setIndexName(QStringLiteral("Ordem"));
}

// k must not exceed the number of letter fields, or the numbers would run into qtde. Fields from k
// up to qtde are left unset.
void appendCounted(MemoryTable &cdsNum, const std::uint8_t *numbers, int k, quint32 count, int qtdeField)
{
    cdsNum.append();
    for (int i = 0; i < k; ++i)
        cdsNum.setInteger(i, numbers[i]);
    cdsNum.setInteger(qtdeField, count);
    cdsNum.post();
}

// Walks the rows in table order and keeps a group if none of its numbers was used by a group kept
// before. With 1-2, 2-3 and 3-4 the first and third stay, so the order of cdsNum decides the
// result.
bool greedyPass(MemoryTable &cdsNum, MemoryTable &cdsNum2, const FinderGame &g, int k, const Pump &pump)
{
    if (cdsNum2.hasIndex(QStringLiteral("Ordem")))
        cdsNum2.deleteIndex(QStringLiteral("Ordem"));
    cdsNum2.create();
    // Indexed by the number itself, so slot 0 stays unused.
    std::vector<bool> taken(std::size_t(g.numbers) + 1, false);
    const int qtde = cdsNum.field(QStringLiteral("qtde"));
    const int letters = int(g.letterFields.size());
    const int rows = cdsNum.recordCount();
    std::vector<int> group(static_cast<std::size_t>(k));
    for (int r = 0; r < rows; ++r) {
        // When the pump says stop, the result is false and cdsNum2 keeps the groups accepted so
        // far.
        if (!pump(r)) {
            cdsNum.setRecNo(r + 1);
            return false;
        }
        const Row row = cdsNum.rowAt(r);
        bool free = true;
        for (int i = 0; i < k && free; ++i) {
            const int n = int(row.integer(i));
            group[i] = n;
            if (n >= 1 && n <= g.numbers && taken[n])
                free = false;
        }
        if (!free)
            continue;
        QVariantList values;
        // One null for each letter field plus qtde and ordem2. Letters past k and ordem2 stay null
        // in these rows.
        for (int i = 0; i < letters + 2; ++i)
            values << QVariant();
        for (int i = 0; i < k; ++i) {
            if (group[i] >= 1 && group[i] <= g.numbers)
                taken[group[i]] = true;
            values[i] = group[i];
        }
        values[letters] = row.value(qtde);
        cdsNum2.appendRecord(values);
    }
    cdsNum2.first();
    return true;
}

void leftoverStep(MemoryTable &cdsNum2, const FinderGame &g, const std::vector<int> &selected,
                  const FinderDraws &draws)
{
    const int letters = int(g.letterFields.size());
    // Holds n for a number already in a row, -1 for one not selected and 0 for a leftover.
    std::vector<int> taken(std::size_t(g.numbers) + 1, 0);
    for (int r = 0; r < cdsNum2.recordCount(); ++r) {
        const Row row = cdsNum2.rowAt(r);
        // Groups fill the letter fields from the left, so the first null ends the group.
        for (int i = 0; i < letters && !row.isNull(i); ++i) {
            const int n = int(row.integer(i));
            if (n >= 1 && n <= g.numbers)
                taken[n] = n;
        }
    }
    QString text;
    for (int n = 1; n <= g.numbers; ++n) {
        // selected is indexed by number, and numbers past its end count as not selected.
        if (n >= int(selected.size()) || selected[n] == 0)
            taken[n] = -1;
        if (taken[n] == 0)
            text += QString::number(n) + (n == g.numbers ? QString() : QStringLiteral(";"));
    }
    if (text.isEmpty())
        return;
    QStringList pieces = text.split(QLatin1Char(';'));
    // Sorted as text, so 12 comes before 3. For 3 and 12 out of 25 the text ends in a semicolon;
    // the empty piece sorts first and is skipped, and 12 gets ordem2 1 and 3 gets 2.
    std::stable_sort(pieces.begin(), pieces.end(), [](const QString &a, const QString &b) { return a < b; });
    for (int p = 0; p < pieces.size(); ++p) {
        if (pieces[p].isEmpty())
            continue;
        const int n = pieces[p].toInt();
        QVariantList values;
        for (int i = 0; i < letters + 2; ++i)
            values << QVariant();
        values[0] = n;
        // A number found in no draw keeps qtde and ordem2 null.
        if (const int count = draws.containing(n)) {
            values[letters] = count;
            values[letters + 1] = QString::number(p);
        }
        cdsNum2.appendRecord(values);
    }
}

// Empty slots become three blanks, so each line has lineSlots * 3 bytes and the columns stay
// aligned; 7 is written as 07 and a space.
QByteArray line(MemoryTable &cdsNum2, const FinderGame &g, int row)
{
    const Row r = cdsNum2.rowAt(row);
    QByteArray out;
    out.reserve(g.lineSlots * 3);
    for (int i = 0; i < g.lineSlots; ++i) {
        if (i < g.letterFields.size() && !r.isNull(i)) {
            const int n = int(r.integer(i));
            out += char('0' + (n / 10) % 10);
            out += char('0' + n % 10);
            out += ' ';
        } else {
            out += "   ";
        }
    }
    return out;
}

void fillList(BetListModel &list, MemoryTable &cdsNum2, const FinderGame &g)
{
    cdsNum2.first();
    QByteArray text;
    const int rows = cdsNum2.recordCount();
    // The extra 2 is the line break, so 15 slots take 47 bytes a row.
    text.reserve(qsizetype(rows) * (g.lineSlots * 3 + 2));
    for (int r = 0; r < rows; ++r) {
        text += line(cdsNum2, g, r);
        text += "\r\n";
    }
    list.clear();
    // An empty table leaves the list just cleared.
    if (rows > 0)
        list.setWholeText(text);
    list.setItemIndex(-1);
    cdsNum2.last();
}

// tokenWidth must be above zero, as it divides. The last token has no trailing space, hence the +
// 1: 01 02 03 is 8 bytes, and 9 / 3 gives 3 tokens.
int removeShortLines(BetListModel &list, int tokenWidth, int minimum)
{
    int removed = 0;
    for (int i = 0; i < list.count();) {
        if ((int(list.bytes(i).size()) + 1) / tokenWidth < minimum) {
            // The next line moves into place i, so i does not advance after a removal.
            list.remove(i);
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

} // namespace FinderSimplifier
