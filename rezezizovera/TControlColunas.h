#pragma once
#include <QList>
#include <QString>

// The column mask of a bet list: number positions (the first number of a line is
// position 1) that the windows would hide. A mask takes its positions only from
// rules for a bet file's name, and the program has no such rules, so every mask
// stays empty; the windows still pass masks to each other as they always did.
class TControlColunas {
public:
    void ClearMask();
    // Empties the positions. When the file exists its first line is read (a file
    // that cannot be read, or is no regular file, throws std::runtime_error); no rule
    // matches it.
    void LoadRuleFor(const QString &fileName);
    // The most of a first line that is read: a rule names a file.
    static constexpr qint64 MaxRuleLine = 4096;
    // The trimmed line plus one blank, without the three-character slot of every
    // masked position.
    QString ApplyMask(const QString &line) const;

    const QList<int> &Positions() const { return m_positions; }
    void CopyFrom(const TControlColunas &other) { m_positions = other.m_positions; }

private:
    QList<int> m_positions;
};
