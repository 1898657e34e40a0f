#pragma once
#include "Combinations.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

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

    // Without the table: the same k (numbers div GroupSize) and the same CombinationCount
    // as PrepareCombinations (0 for k above the group count and above 2^31 - 1), and 0
    // also for a count of 2^63 or more instead of raising. Then walk the bets.
    void PrepareCombinationCount(qint32 numbers);
    // k of the last PrepareCombinationCount (-1 when it gave 0).
    qint32 CombinationSize() const { return m_walkK; }
    // Hands bets 0 .. count-1 in GetGroupCombination order, as the group indexes of each
    // (0-based, ascending), from a cursor: nothing is stored. Stops when f returns false.
    // Returns the bets handed.
    qint64 WalkCombinations(qint64 count, const std::function<bool(const std::vector<qint32> &groups)> &f) const;
    // The same as digit texts.
    qint64 WalkGroupCombinations(qint64 count, const std::function<bool(const QString &text)> &f) const;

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
    qint32 m_walkK = -1;
    std::unique_ptr<clsGruposLotericos::TCombinacoes> m_combinations;
};
