#pragma once
#include "CombinerPad.h"
#include "GroupGrids.h"
#include "TGrupoLoterico.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the group combiners do with their pad and grids, without widgets: "Montar Jogos"
// (checks, count, the walk that writes the bets), "Sortear" (the pool draw), the list
// limit and the count texts. The simple combiners use them as they are; the composites
// set the parameters (target, what "Parar" leaves, line formatter, count source).
namespace Groups {

// A games or mirror list holds at most 10,000,000 lines and 400 MiB of text (lines of
// k numbers take 3k + 1 bytes with CR LF: what a save writes and a send carries).
struct ListLimit {
    static constexpr qint64 MaxLines = 10000000;
    static constexpr qint64 MaxBytes = qint64(400) << 20;
    static qint64 lineBytes(int numbers) { return 3 * qint64(numbers) + 1; }
    // How many lines of `numbers` numbers still fit beside what the list holds.
    static qint64 room(qint64 lines, qint64 bytes, int numbers);
    // "A lista de jogos ficaria grande demais (n jogos). O limite é …"
    static QString tooLargeText(qint64 lines);
    // "Quantidade de jogos muito grande: n. Escolha no máximo max jogos."
    static QString tooManyText(qint64 n, qint64 max);
};

// "Nenhum jogo", "Um jogo com k números.", "n jogos com k números por jogo".
QString GameCountText(qint64 lines, const QString &firstLine);
// "Nenhum jogo", "Um jogo com k  números.", "n espelhos dos jogos anteriores com k números por jogo".
QString MirrorCountText(qint64 lines, const QString &firstLine);
// Two-character pieces ordered by value ("00" as 100), one blank apart: "05 17 00".
QString FormatSortedGameLine(const QString &text);
// pt_BR "#,##0": 10000 -> "10.000".
QString thousands(qint64 n);

class BuildEngine {
public:
    // The checks of "Montar Jogos" in their order; empty when the grids can build.
    static QString check(const GroupGrids &grids, int perGame);

    // The group rows handed to the group combination (each row's cells joined with a
    // blank and trimmed; the result of the hand-in is not looked at), the count prepared
    // without a table. Returns CombinationCount (0: nothing can be built).
    qint64 prepare(const GroupGrids &grids, int perGame);
    qint64 count() const { return m_groups.CombinationCount(); }
    const TGrupoLoterico &groups() const { return m_groups; }

    // Bet i = its groups' numbers + the fixed cells, formatted. Calls add(line) per bet and
    // after(done) after it; after returns false to stop after that bet. Returns the bets
    // built. The default formatter is FormatSortedGameLine; a custom one gets the digit text.
    std::function<QString(const QString &digits)> formatter;
    // Without a formatter: lines in ascending order (the simple combiners), or false for
    // the groups in group order followed by the fixed cells in column order (the
    // composites' FormatGameLine of the same text).
    bool sortLines = true;
    qint64 build(qint64 count, const std::function<void(QByteArrayView line)> &add,
                 const std::function<bool(qint64 done)> &after);

    // Without a formatter every bet's line has the same length (numbers × 3 − 1).
    qsizetype lineLength() const;
    // Bets first … first + n − 1, their lines side by side at out (lineLength() bytes
    // each, nothing between them): the text build() hands line by line.
    void writeLines(qint64 first, qint64 n, char *out) const;
    // build() without a formatter, a block at a time: room(n) gives where the block's
    // n lines go (lineLength() bytes each), the cores write them, then after(done);
    // false stops after that block. Blocks start at 64 bets and grow, so progress and
    // "Parar" are seen often. Returns the bets built.
    qint64 buildBlocks(qint64 count, const std::function<char *(qint64 n)> &room,
                       const std::function<bool(qint64 done)> &after);

private:
    TGrupoLoterico m_groups;
    std::vector<int> m_fixed;                 // fixed numbers (100 for "00")
    std::vector<std::vector<int>> m_rows;     // numbers of the accepted group rows
    QString m_fixedText;
};

// "Sortear" of the simple combiners: fills the fixed cells and the groups at random
// from the pool (the numbers 1..N that are not free). Returns the refusal text, or
// nothing when it drew.
std::optional<QString> PoolDraw(CombinerPad &pad);

inline const QString &AttentionCaption()
{
    static const QString c = QString::fromUtf8("A T E N Ç Ã O");
    return c;
}

} // namespace Groups
