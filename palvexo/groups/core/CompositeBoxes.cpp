/*
 * Formats, moves, opens and randomly marks the game lines of a box, and sorts, shuffles, checks
 * and fills the number grids of a pad. The box and grid functions keep nothing between calls;
 * their effect lands in the box, grids or pad passed in. Sorting and shuffling go through
 * GridCells, so one read and one write routine serve both the group grid and the fixed row, and
 * they change cell texts without touching number states. CompositeDraw places numbers through
 * SetNumberState instead, which keeps states, cells, colours and the count text in step. The last
 * part builds the constant table that describes the Lotofácil member.
 */
#include "CompositeBoxes.h"
#include "CompositeMarking.h"
#include "BetListModel.h"
#include "BoxPool.h"
#include "BuildEngine.h"
#include "CompositeConfig.h"
#include "Random.h"
#include "TSorteio.h"

#include <QHash>
#include <vector>

namespace Groups {

// Puts a blank before each pair and trims the leading one at the end: "03071" grows to " 03 07 1"
// and returns as "03 07 1". Empty text stays empty.
QString FormatGameLine(const QString &digits)
{
    QString out;
    // One blank per started pair: 5 characters need 5 + 2 + 1 = 8 places, the 1 covering an odd
    // last character.
    out.reserve(digits.size() + digits.size() / 2 + 1);
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        out += QLatin1Char(' ');
        out += digits.mid(i, 2);
    }
    return out.trimmed();
}

// Cuts the tail off the text GameCountText makes, so the lengths cut here must match that
// function's wording. The number per game is taken from the first line alone. An ending wins over
// perGame, but a box of one line ignores both.
QString CompositeCountText(const BetListModel &box, bool perGame, const char *ending)
{
    if (box.isEmpty())
        return QStringLiteral("Nenhum jogo");
    const QString text = GameCountText(box.count(), box.text(0));
    // The length is taken from a UTF-16 literal because "ú" is one unit there but two bytes in
    // UTF-8; sizeof of a narrow string would cut one character too many.
    if (ending && box.count() > 1)
        return text.left(text.size() - int(QStringView(u" números por jogo").size())) + QString::fromUtf8(ending);
    if (perGame || box.count() == 1)
        return text;
    // This tail is plain ASCII, so sizeof less the terminating zero equals its 9 characters.
    return text.left(text.size() - int(sizeof(" por jogo") - 1));
}

// With nothing selected the append is skipped, but the removal of lines the target already holds
// still runs. Example: source A, A, B with B selected and target A gives target A, B, and the
// source keeps one A.
void MoveSelectedLines(BetListModel &source, BetListModel &target)
{
    if (source.isEmpty())
        return;
    if (source.selectedCount() > 0) {
        CompactLines moved;
        for (int row : source.selectedRows())
            moved.append(source.bytes(row));
        target.appendLines(moved);
    }
    // Every line of the target, the ones it held before included, takes the first equal
    // line still in the source: per text, the first min(target, source) copies go. The
    // smaller list is hashed, so a small move into a huge box stays cheap.
    const int ns = source.count(), nt = target.count();
    // The keys are views of the boxes' bytes, not copies, so neither box may change while the
    // table is in use. That is why rows are first marked in drop and removed together at the end.
    QHash<QByteArrayView, qint64> budget;
    // The table is keyed by source texts starting at 0, then counts the target's copies of those
    // texts. A count above the number of source copies does no harm, as the surplus is not used
    // up.
    if (ns <= nt) {
        budget.reserve(ns);
        for (int r = 0; r < ns; ++r)
            budget.insert(source.bytes(r), 0);
        for (int r = 0; r < nt; ++r)
            if (auto it = budget.find(target.bytes(r)); it != budget.end())
                ++*it;
    } else {
        budget.reserve(nt);
        for (int r = 0; r < nt; ++r)
            ++budget[target.bytes(r)];
    }
    std::vector<bool> drop(size_t(ns), false);
    for (int r = 0; r < ns; ++r)
        if (auto it = budget.find(source.bytes(r)); it != budget.end() && *it > 0) {
            // One target copy pays for one source row, so the topmost equal rows go first and
            // later repeats stay once the budget is spent.
            --*it;
            drop[size_t(r)] = true;
        }
    source.removeRows(drop);
}

// Sorting is by text, not by value, so "10" comes before "9". The result ends in a blank unless
// the line has no items, in which case it is empty.
QByteArray OpenedBoxLine(QByteArrayView line, bool keepOrder)
{
    QByteArrayList items = SplitBoxItems(line);
    if (!keepOrder) {
        auto less = [](const QByteArray &a, const QByteArray &b) {
            return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) < 0;
        };
        std::sort(items.begin(), items.end(), less);
        // Two items count as equal when neither sorts before the other, the same rule the sort
        // used; unique drops neighbours only, so the sort must come first.
        items.erase(std::unique(items.begin(), items.end(),
                                [&less](const QByteArray &a, const QByteArray &b) { return !less(a, b) && !less(b, a); }),
                    items.end());
    }
    QByteArray out;
    for (const QByteArray &item : items) {
        out += item;
        out += ' ';
    }
    return out;
}

// error is written on failure only, while overLimit, when given, is set on success too.
bool ReadBoxFile(const QString &fileName, bool keepOrder, CompactLines &lines, QString *error, bool *overLimit)
{
    // The list limit is checked while reading: a file past it stops the read at once.
    CompactLines raw;
    const CompactLines::LinesReading r = raw.readListFile(fileName, ListLimit::MaxLines, ListLimit::MaxBytes);
    if (overLimit)
        *overLimit = r.overLimit;
    if (!r.ok()) {
        if (error)
            *error = r.overLimit ? ListLimit::tooLargeText(r.lines) : r.file.message;
        return false;
    }
    // Built apart from the caller's list and moved over at the end, so a failed read leaves lines
    // as it was.
    CompactLines out;
    for (qsizetype r = 0; r < raw.count(); ++r)
        out.append(QByteArrayView(OpenedBoxLine(raw.line(r), keepOrder)));
    lines = std::move(out);
    return true;
}

// Both ways below draw once per pick among the lines still unselected and take the same line for
// the same draw; they differ in cost only. Asking for more lines than are left selects all of
// them, and s of zero or less selects none.
void MarkRandomLines(BetListModel &box, int s)
{
    const int n = box.count();
    // Keeping the picked list sorted costs about s * s steps, so this way is taken up to 4 * n:
    // with 100 lines, 20 picks (400) go here and 21 (441) use the tree. The product is made in 64
    // bits so a large s cannot overflow.
    if (box.selectedCount() == 0 && qint64(std::max(s, 0)) * s <= qint64(n) * 4) {
        // A few picks in a box with nothing selected: the r-th unpicked line is r moved on
        // past each line picked before it (a table over the whole box would cost more).
        std::vector<int> picked;   // rising
        BetListModel::Batch batch(box);
        for (int k = 0; k < s && k < n; ++k) {
            int pos = Random::below(n - k);
            size_t j = 0;
            while (j < picked.size() && picked[j] <= pos) {
                ++pos;
                ++j;
            }
            // Inserting at j keeps the list rising, which the walk above depends on.
            picked.insert(picked.begin() + qsizetype(j), pos);
            box.setSelected(pos, true);
        }
        return;
    }
    // The r-th unselected line found in a Fenwick tree over the unselected lines: the
    // same lines as walking the box per pick, in O(log n) each.
    std::vector<int> tree(size_t(n) + 1, 0);
    int unselected = 0;
    for (int r = 0; r < n; ++r)
        if (!box.isSelected(r)) {
            ++unselected;
            tree[size_t(r) + 1] = 1;
        }
    // Each slot hands its sum to its parent. Going upwards matters: slot i has received all its
    // parts by the time it is passed on.
    for (int i = 1; i <= n; ++i)   // built in place, linear
        if (const int up = i + (i & -i); up <= n)
            tree[size_t(up)] += tree[size_t(i)];
    // Largest power of two not above n, the first step of the descent.
    int top = 1;
    while (top * 2 <= n)
        top *= 2;
    BetListModel::Batch batch(box);
    for (int k = 0; k < s && unselected > 0; ++k) {
        int rank = Random::below(unselected) + 1;   // 1-based among the unselected
        int pos = 0;
        // Skips the blocks that hold fewer than rank unselected lines, so pos ends as the number
        // of rows before the wanted one, which is its 0-based index. With 4 rows and row 1
        // selected, rank 2 passes step 4 (3 lines), takes step 2 (1 line, rank now 1), refuses
        // step 1 and stops at row 2.
        for (int step = top; step > 0; step /= 2)
            if (pos + step <= n && tree[size_t(pos + step)] < rank) {
                pos += step;
                rank -= tree[size_t(pos)];
            }
        box.setSelected(pos, true);   // row pos is the (rank)-th unselected line
        // Takes the row out of each block that covers it, so the next ranks count the remaining
        // lines.
        for (int i = pos + 1; i <= n; i += i & -i)
            --tree[size_t(i)];
        --unselected;
    }
}

namespace {

// Shows either grid as rows and columns; the fixed row is one row, or none when F is 0, and its
// row index is ignored. It holds a reference, so writes reach the caller's grids.
struct GridCells {
    GroupGrids &g;
    bool groups;
    int rows() const { return groups ? g.groupCount() : (g.fixedCount() > 0 ? 1 : 0); }
    int columns() const { return groups ? g.groupSize() : g.fixedCount(); }
    QString at(int r, int c) const { return groups ? g.groupCell(r, c) : g.fixedCell(c); }
    void set(int r, int c, const QString &t)
    {
        if (groups)
            g.setGroupCell(r, c, t);
        else
            g.setFixedCell(c, t);
    }
    QStringList readByColumns() const
    {
        QStringList items;
        for (int c = 0; c < columns(); ++c)
            for (int r = 0; r < rows(); ++r)
                if (!at(r, c).isEmpty())
                    items << at(r, c);
        return items;
    }
    // Needs no more items than cells, or the surplus is lost; items read from the same grid meet
    // that. With no columns the loop does not run, so there is no division by zero.
    void writeByRows(const QStringList &items)
    {
        const int cols = columns();
        for (int i = 0; i < rows() * cols; ++i)
            set(i / cols, i % cols, i < items.size() ? items[i] : QString());
    }
};

} // namespace

// Groups 05 01 09 and 02 (empty) 07 become 01 02 05 and 07 09 (empty).
void SortGridNumbers(GroupGrids &grids, bool groupGrid)
{
    GridCells cells{grids, groupGrid};
    QStringList items = cells.readByColumns();
    std::sort(items.begin(), items.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    items.erase(std::unique(items.begin(), items.end(),
                            [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }),
                items.end());
    cells.writeByRows(items);
}

void ShuffleGridNumbers(GroupGrids &grids, bool groupGrid)
{
    GridCells cells{grids, groupGrid};
    const QStringList items = cells.readByColumns();
    // An empty grid would give the urn the range 0 to -1.
    if (items.isEmpty())
        return;
    TSorteio urn(0, int(items.size()) - 1);
    QStringList drawn;
    // Positions are drawn rather than texts, so equal texts count as separate items.
    for (qsizetype i = 0; i < items.size(); ++i)
        drawn << items[urn.DrawNumber()];
    cells.writeByRows(drawn);
}

// The first message found is returned, so the order of the checks decides what the player reads.
QString CompositeBuildCheck(const GroupGrids &grids, int perGame, bool groupsWithFixed)
{
    if (groupsWithFixed && grids.fixedCount() > 0) {
        for (int c = 0; c < grids.fixedCount(); ++c)
            if (grids.fixedCell(c).isEmpty())
                return QStringLiteral("Faltando informar dezena fixa.");
        for (int r = 0; r < grids.groupCount(); ++r)
            for (int c = 0; c < grids.groupSize(); ++c)
                if (grids.groupCell(r, c).isEmpty())
                    return QString::fromUtf8("Faltando informar dezena(s) em um ou mais grupos.");
    }
    const QString plain = BuildEngine::check(grids, perGame);
    // What is left after this line is a grid with fixed numbers, a passed engine check and more
    // numbers per game than fixed ones, where the groups must supply the rest.
    if (groupsWithFixed || !plain.isEmpty() || grids.fixedCount() == 0 || perGame <= grids.fixedCount())
        return plain;
    for (int r = 0; r < grids.groupCount(); ++r)
        for (int c = 0; c < grids.groupSize(); ++c)
            if (!grids.groupCell(r, c).isEmpty())
                return plain;
    // Reached also when there are no group cells at all: F = 5 with 15 per game and no filled
    // group cell stops here.
    return QString::fromUtf8("Faltando informar dezena(s) em um ou mais grupos.");
}

// Refusals come before the first change, so a refused draw leaves pad and grids untouched.
std::optional<QString> CompositeDraw(CombinerPad &pad, bool fixedFirst)
{
    GroupGrids &grids = pad.grids();
    const int f = grids.fixedCount(), p = grids.groupSize(), g = grids.groupCount();
    if (fixedFirst && f > 0) {
        int fixed = 0;
        for (int n = 1; n <= pad.NumberCount(); ++n)
            fixed += pad.state(n) == nsFixed;
        if (fixed != f)
            return QStringLiteral("Escolha as dezenas fixas.");
    }
    std::vector<int> pool;
    for (int n = 1; n <= pad.NumberCount(); ++n) {
        const NumberState s = pad.state(n);
        if (s == nsInGroup || s == nsPool || (s == nsFixed && !fixedFirst))
            pool.push_back(n);
    }
    const int m = int(pool.size());
    // Must precede the remainder below, which divides by g.
    if (g == 0)
        return QString::fromUtf8("Nr de grupos não definido.");
    if (fixedFirst && f > 0) {
        if (m % g != 0)
            return QString::fromUtf8("Nr de pedras insuficientes.");
    } else if (qint64(p) * g + f > m) {
        // All cells must be filled: P = 5, G = 3 and F = 2 need 17 numbers.
        return QString::fromUtf8("Nr de pedras insuficientes.");
    }
    // Mode Pool changes states but no grid, so the cells are emptied separately below; otherwise
    // the old texts would block the placing.
    for (int n : pool)
        pad.SetNumberState(n, CombinerPad::Pool);
    for (int r = 0; r < g; ++r)
        for (int c = 0; c < p; ++c)
            grids.setGroupCell(r, c, QString());
    // With fixedFirst the chosen fixed numbers keep their cells and the draw fills the groups.
    if (!fixedFirst)
        for (int c = 0; c < f; ++c)
            grids.setFixedCell(c, QString());

    // Placing works as in manual mode for the span.
    std::function<bool()> poolMode = pad.isPoolMode;
    // In pool mode Place would store nsPool and fill no cell.
    pad.isPoolMode = [] { return false; };
    // Puts the owner's callback back however the function is left, also by an exception.
    struct Restore {
        CombinerPad &pad;
        std::function<bool()> mode;
        ~Restore() { pad.isPoolMode = mode; }
    } restore{pad, poolMode};
    TSorteio urn(1, m);
    // Place fills empty fixed cells first, then the groups row by row, so the draw order decides
    // where a number lands. With 20 numbers and 17 cells the last 3 end free.
    for (int i = 0; i < m; ++i)
        pad.SetNumberState(pool[size_t(urn.DrawNumber() - 1)], CombinerPad::Place);
    return std::nullopt;
}

// ------------------------------------------------------------------ the reference member

namespace {

// The pool, mirror, completer, forming and move tools of the Lotofácil boxes.
CompositeConfig withLotofacilBoxTools(CompositeConfig c)
{
    const char *quantas = "Quantas Dezenas";
    // Box 9 has a mirror button but no pool of its own, so its mirror takes the pool of box 1.
    c.boxTools = {
        {1, "spbespelhar1", 1, "SpeedButton145", "lblTitTodasPedras", "Quantas Dezenas Usadas na Matriz Abaixo",
         "lbltodaspedras"},
        {2, "spbespelhar2", 2, "SpeedButton148", "lblTitTodasPedras2", quantas, "lbltodaspedras2"},
        {3, "spbespelhar3", 3, "SpeedButton149", "lblTitTodasPedras3", quantas, "lbltodaspedras3"},
        {9, "spbespelhar4", 1, nullptr, nullptr, nullptr, nullptr},
    };
    c.completerButtons = {
        {"SpeedButton7", "Excluir Dezenas", 1, "completar jogos"},
        {"SpeedButton8", "Completar jogos", 9, nullptr},
    };
    c.repeatsButton = "SpeedButton157";
    c.savePoolButton = "SpeedButton86";
    c.moreGamesButton = "SpeedButton9";
    c.reliefBox = "cb_autorelevo";
    c.formGamesButton = "SpeedButton5";
    c.moveAllButton = "SpeedButton127";
    c.concatButton = "spbConcatenar";
    // Stored as an address, so the marking table has to outlive the configuration.
    c.marking = &lotofacilMarking();
    return c;
}

} // namespace

// Built on the first call and shared by later ones, so the reference stays valid for the rest of
// the run.
const CompositeConfig &lotofacilComposite()
{
    using Q = CompositeBuilder::Question;
    // The values are matched to the fields of CompositeConfig by position, so a field added or
    // moved there shifts them. The list ends at linePageBox; later fields keep their defaults
    // unless withLotofacilBoxTools sets them. The order of the boxes is their number, which
    // totalBox, the builders and the tools refer to counting from 1.
    static const CompositeConfig config = withLotofacilBoxTools({
        "TFTrevanorcomposto",
        "Combina Grupos de Loterias da Lotofácil",
        "Lotofacil",
        GameCode::Lotofacil,
        25,
        5,
        5,
        {0x000000, 0x008000, 0x0000FF, 0xFF0000},
        10,
        1,
        "fsb_gpcomposto",
        true,
        true,
        {
            {"ListBoxJogos", "lbNumJogos", "concatenar1", "Não apagar jogos", true, true, true, "btnConferencia",
             "Conferência1", "SpeedButton6", "btnSalvarJogos", "Salvar em arquivo", "btn_abrirjogos", "Abrir jogos ", true, "SpeedButton51", "SpeedButton150"},
            {"ListBoxJogos2", "lbNumJogos2", "concatenar4", "Não apagar jogos", true, true, true, "btnConferencia2",
             "Conferência2", "SpeedButton4", "btnSalvarJogos2", "Salvar em arquivo", "btn_abrirjogos2", "Abrir jogos ", false, "SpeedButton146", "SpeedButton151"},
            {"ListBoxJogos3", "lbNumJogos3", "concatenar5", "Não apagar jogos da caixa montar jogos 1", true, false, true,
             "btnConferencia3", "Conferência4", "SpeedButton2", "btnSalvarJogos4", "Salvar em arquivo", "btn_abrirjogos3", "Abrir jogos", false, "SpeedButton147", "SpeedButton152"},
            {"ListBoxJogos4", "lbNumJogos4", "concatenar6", "Não apagar jogos", false, false, true, "btnConferencia4",
             "Conferência4", "SpeedButton13", "SpeedButton10", "Salvar em arquivo", "btn_abrirjogos4", "Abrir jogos ", false, nullptr, nullptr},
            {"ListBoxJogos5", "lbNumJogos5", nullptr, nullptr, false, false, false, "btnConferencia5", "Conferência5", "SpeedButton11", "SpeedButton14", "Salvar em arquivo", "btn_abrirjogos5", "Abrir jogos ", false, nullptr, nullptr},
            {"ListBoxJogos6", "lbNumJogos6", nullptr, nullptr, false, false, false, "SpeedButton18", "Conferência6", "SpeedButton20", "SpeedButton17", "Salvar em arquivo", "btn_abrirjogos6", "Abrir jogos ", false, nullptr, nullptr},
            {"ListBoxJogos7", "lbNumJogos7", "concatenar10", "Não apagar jogos", false, false, false, "SpeedButton22",
             "Conferência7", "SpeedButton24", "SpeedButton21", "Salvar em arquivo", "btn_abrirjogos7", "Abrir jogos ", false, nullptr, nullptr},
            {"ListBoxJogos8", "lbNumJogos8", nullptr, nullptr, false, false, false, "SpeedButton26", "Conferência8", "SpeedButton28", "SpeedButton25", "Salvar em arquivo", "btn_abrirjogos8", "Abrir jogos ", false, nullptr, nullptr},
            {"ListBoxJogos9", "lbNumJogos9", "concatenar3", "Não apagar jogos acima", true, false, true,
             "btnConferencia9", "conferencia 9", "SpeedButton3", "btnSalvarJogos3", "Salvar em Arquivo", nullptr, nullptr, false, nullptr, nullptr},
        },
        9,
        {
            {"btnMontarJogos1", "Montar Jogos1", 1, "concatenar1", Q::Ask, true, true},
            {"btnMontarJogos2", "Montar Jogos 2", 2, "concatenar4", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos3", "Montar Jogos 3", 3, "concatenar5", Q::AskUnlessSkipped, false, true},
            {"btnMontarJogos4", "Montar Jogos 4", 4, "concatenar6", Q::Ask, false, true},
            {"btnMontarJogos5", "Montar Jogos 5", 5, nullptr, Q::Ask, false, true},
            {"btnMontarJogos6", "Montar Jogos 6", 6, nullptr, Q::Ask, false, true},
            {"btnMontarJogos7", "Montar Jogos 7", 7, "concatenar10", Q::Ask, false, true},
            {"btnMontarJogos8", "Montar Jogos 8", 8, nullptr, Q::Ask, false, true},
            {"SpeedButton33", "Matriz para Espelho", 0, "concatenar4", Q::AskUnlessSkipped, false, false},
        },
        "spb_espelho",
        "VIDEOS_GRUPOS_COMPOSTOS",
        0,
    });
    return config;
}

} // namespace Groups
