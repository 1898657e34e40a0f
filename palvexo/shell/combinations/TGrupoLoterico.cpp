/*
 * Keeps groups of two-digit numbers as digit text and joins them into bets by two routes.
 * PrepareCombinations builds a table that GetGroupCombination reads by position, while
 * PrepareCombinationCount only counts and the Walk methods then step a cursor through the same
 * order. Both routes write m_combinationCount, so it belongs to whichever preparation last
 * completed. Add the groups first, because either preparation works from the group list as it
 * stands.
 */
#include "TGrupoLoterico.h"
#include <algorithm>
#include <climits>

TGrupoLoterico::TGrupoLoterico() = default;
TGrupoLoterico::~TGrupoLoterico() = default;

QString TGrupoLoterico::ExtractDigits(const QString &text)
{
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    // Each number takes two digits: "01 02 03" gives six and passes, "1 02" gives three and is
    // refused.
    if (digits.size() % 2 != 0) {
        m_errorText = QStringLiteral("Tentativa de adicionar grupo inválido");
        return QString();
    }
    return digits;
}

bool TGrupoLoterico::AddNumberGroup(const QString &text)
{
    const QString d = ExtractDigits(text);
    if (d.isEmpty())
        return false;
    const qint32 size = qint32(d.size() / 2);
    // The first accepted group fixes the size for the rest. It is at least 1, as empty text was
    // refused above, so the later divisions never meet zero.
    if (m_groupSize == -1) {
        m_groupSize = size;
    } else if (size != m_groupSize) {
        m_errorText = QStringLiteral("Grupo com nr. de pedras diferente.");
        return false;
    }
    m_groups.append(d);
    return true;
}

// The division drops any remainder: with groups of 3, both 15 and 16 numbers give k = 5.
void TGrupoLoterico::PrepareCombinations(qint32 numbers)
{
    // Before the first group GroupSize is -1, so a positive count gives a negative k.
    const qint64 k = std::clamp<qint64>(qint64(numbers) / m_groupSize, INT32_MIN, INT32_MAX);
    // Built aside first: when the count cannot be computed the old combinations stay.
    auto fresh = std::make_unique<clsGruposLotericos::TCombinacoes>(qint32(m_groups.size()), qint32(k));
    m_combinations = std::move(fresh);
    m_combinationCount = m_combinations->CombinationCount();
}

QString TGrupoLoterico::GetGroupCombination(qint32 i) const
{
    if (!m_combinations)
        throw CombinationError(QStringLiteral("List index out of bounds (%1)").arg(i).toStdString());
    // Read into a buffer on the stack: bets are asked for millions of times in a row.
    const qint32 k = m_combinations->SubsetSize();
    qint32 small[64];
    std::vector<qint32> large;
    qint32 *c = small;
    if (k > 64) {
        large.resize(static_cast<std::size_t>(k));
        c = large.data();
    }
    m_combinations->GetCombination(i, c);
    // Every group has the same length, so the bet is written in place.
    const qsizetype width = qsizetype(m_groupSize) * 2;
    QString bet(k * width, Qt::Uninitialized);
    QChar *out = bet.data();
    for (qint32 j = 0; j < k; ++j) {
        // Table entries are 1-based, hence the - 1; the cursor's indexes in WalkGroupCombinations
        // are 0-based and used directly.
        std::copy_n(m_groups.at(c[j] - 1).constData(), width, out);
        out += width;
    }
    return bet;
}

void TGrupoLoterico::PrepareCombinationCount(qint32 numbers)
{
    // Cleared first, so each early return below leaves a count of 0 and nothing to walk.
    m_walkK = -1;
    m_combinationCount = 0;
    const qint64 k = qint64(numbers) / m_groupSize;
    const qint64 n = m_groups.size();
    if (k < 0 || k > n || k > INT32_MAX)
        return;
    const std::optional<qint64> count = Combinatorics::exactCount(int(n), int(k));
    if (!count || *count > INT32_MAX)
        return;   // also 2^63 or more, which no longer raises
    m_walkK = qint32(k);
    m_combinationCount = qint32(*count);
}

qint64 TGrupoLoterico::WalkCombinations(qint64 count, const std::function<bool(const std::vector<qint32> &)> &f) const
{
    if (m_walkK < 0 || count <= 0)
        return 0;
    qint64 handed = 0;
    for (CombinationCursor c(int(m_groups.size()), m_walkK); !c.atEnd() && handed < count; c.next()) {
        // Counted before the call, so the bet on which f returns false is included in the result.
        ++handed;
        if (!f(c.indexes()))
            break;
    }
    return handed;
}

qint64 TGrupoLoterico::WalkGroupCombinations(qint64 count, const std::function<bool(const QString &)> &f) const
{
    const qsizetype width = qsizetype(m_groupSize) * 2;
    return WalkCombinations(count, [&](const std::vector<qint32> &groups) {
        QString bet(qsizetype(groups.size()) * width, Qt::Uninitialized);
        QChar *out = bet.data();
        for (qint32 g : groups) {
            std::copy_n(m_groups.at(g).constData(), width, out);
            out += width;
        }
        return f(bet);
    });
}
