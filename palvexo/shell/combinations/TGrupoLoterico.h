#pragma once
#include "Combinations.h"
#include <QString>
#include <QStringList>
#include <memory>

// Groups of lottery numbers given as digit text, combined whole into bets: bet i is
// the concatenation of the groups of the i-th combination of the groups.
//
// Use: AddNumberGroup once per group (in screen order), PrepareCombinations, read
// CombinationCount (0: no bet can be built), then GetGroupCombination(i).
class TGrupoLoterico {
public:
    TGrupoLoterico();
    ~TGrupoLoterico();
    TGrupoLoterico(const TGrupoLoterico &) = delete;
    TGrupoLoterico &operator=(const TGrupoLoterico &) = delete;

    // True when the group was accepted. A refusal sets ErrorText, except for a text
    // without any digit, which leaves it as it was.
    bool AddNumberGroup(const QString &text);
    // The digits 0-9 of text in order; empty (and ErrorText set) for an odd count.
    QString ExtractDigits(const QString &text);

    // numbers: how many numbers the groups supply to each bet; k = numbers div GroupSize.
    // A count of 2^63 or more raises CombinationError and keeps the previous combinations.
    void PrepareCombinations(qint32 numbers);
    // The digit text of bet i (0-based), e.g. "01020304".
    QString GetGroupCombination(qint32 i) const;

    const QStringList &Groups() const { return m_groups; }
    const QString &ErrorText() const { return m_errorText; }
    qint32 GroupSize() const { return m_groupSize; }
    qint32 CombinationCount() const { return m_combinationCount; }
    const clsGruposLotericos::TCombinacoes *Combinations() const { return m_combinations.get(); }

private:
    QStringList m_groups;
    QString m_errorText;
    qint32 m_groupSize = -1;
    qint32 m_combinationCount = 0;
    std::unique_ptr<clsGruposLotericos::TCombinacoes> m_combinations;
};
