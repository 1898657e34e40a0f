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
    const rCombinacao c = m_combinations->GetCombination(i);
    QString bet;
    bet.reserve(int(c.size()) * m_groupSize * 2);
    for (qint32 g : c)
        bet += m_groups.at(g - 1);
    return bet;
}
