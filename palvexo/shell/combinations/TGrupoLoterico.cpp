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
    if (m_groupSize == -1) {
        m_groupSize = size;
    } else if (size != m_groupSize) {
        m_errorText = QStringLiteral("Grupo com nr. de pedras diferente.");
        return false;
    }
    m_groups.append(d);
    return true;
}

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
        std::copy_n(m_groups.at(c[j] - 1).constData(), width, out);
        out += width;
    }
    return bet;
}
