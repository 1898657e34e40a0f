#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The group occurrence model: number-text helpers, one group with the contests in which
// it was drawn whole, one contest with its drawn groups, and the counting over a range
// of draws. No widgets; the occurrence windows show what this computes.
namespace Groups {

// Class-level helpers on number texts and integer arrays.
class TDiversos {
public:
    TDiversos() = delete;
    // Ascending by integer value, exchange sort; an item that is no integer raises
    // std::invalid_argument with the conversion error's text.
    static void SortNumberStrings(QStringList &list);
    static void SortIntegers(std::vector<int> &values);
    // Split at blank runs, sorted by value, trimmed, the non-empty items joined by one blank.
    static QString NormalizeNumberText(const QString &text);
    // Both ascending; each element pairs with at most one of the other array.
    static int CountCommonValues(const std::vector<int> &a, const std::vector<int> &b);
};

class TGrupo {
public:
    explicit TGrupo(const QString &text);   // Create
    void AddContest(int contest) { Contests.push_back(contest); }
    int ContestAt(int index) const { return Contests[size_t(index)]; }
    int ContestCount() const { return int(Contests.size()); }
    bool HasContest(int contest) const;
    // LastContest and Delay are left as they are.
    void ClearContests() { Contests.clear(); }

    std::vector<int> Contests;
    QString GroupText;
    int LastContest = 0;
    int Delay = 0;
};

class TConcurso {
public:
    explicit TConcurso(int contest)
        : ContestNumber(contest)
    {
    }
    void AddDrawnGroup(const QString &text) { DrawnGroups.append(text); }
    QString DrawnGroupAt(int index) const { return DrawnGroups.at(index); }
    int DrawnGroupCount() const { return int(DrawnGroups.size()); }

    int ContestNumber;
    QStringList DrawnGroups;
};

// One contest as read: its number and its drawn numbers (a stored 0 already read as 100
// where the game keeps 100 so; "00" in a group text is 100 too).
struct ContestDraw {
    int contest = 0;
    std::vector<int> numbers;
};

// The counting of one run ("Iniciar"), computed into new objects that replace the
// window's lists only when it ends.
class OccurrenceRun {
public:
    // Most groups a pool run may form.
    static constexpr qint64 GroupLimit = 500000;

    // The numbers of a group text of two-digit numbers one blank apart ("00" is 100);
    // nothing when a piece is not a two-digit number.
    static std::optional<std::vector<int>> groupNumbers(const QString &groupText);
    // C(m, k) exactly; -1 when it does not fit in 64 bits.
    static qint64 poolGroupCount(int m, int k);
    static QString tooManyGroupsText(qint64 n);
    static QString badGroupText(const QString &groupText);

    // Given groups: each counted as drawn whole in a contest when every one of its
    // numbers is among the drawn ones (a repeated number is never matched twice, an
    // empty group matches every contest). Draws ascending by contest; end = the range's end.
    // Fails (nothing returned, error set) for a group text that is not two-digit numbers.
    bool countGiven(const QStringList &groupTexts, const QList<ContestDraw> &draws, int end);
    // Pool: every k-of-m group of the pool's numbers in lexicographic order of positions,
    // then counted as above. Fails for a pool that is not two-digit numbers or above
    // GroupLimit groups.
    bool countPool(const QString &poolText, int k, const QList<ContestDraw> &draws, int end);

    QString errorText() const { return m_error; }

    // The result, in the order the groups were added.
    std::vector<TGrupo> groups;
    // Contests in which any group was drawn, ascending; for each, the groups drawn in
    // it as indexes into groups, in the order of `order` (see sortByOccurrences).
    std::vector<int> contests;
    std::vector<std::vector<int>> contestGroups;

    // Row order of the group list: indexes into groups. Stable: equal keys keep the
    // order in which their groups were added.
    std::vector<int> order;
    // Occurrences, most first for direction +1 (the column click rules).
    static void sortByOccurrences(const std::vector<TGrupo> &groups, std::vector<int> &order, int direction);
    static void sortByCaption(const std::vector<TGrupo> &groups, std::vector<int> &order);
    // Fills contests/contestGroups from the groups in `order`.
    void buildContestList();

private:
    void countMerge(const std::vector<std::vector<int>> &numbers, const QList<ContestDraw> &draws, int end);
    void finish(int end);
    QString m_error;
};

} // namespace Groups
