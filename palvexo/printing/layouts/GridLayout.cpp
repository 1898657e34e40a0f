/*
 * Draws bets as a grid in which an X marks the numbers a bet contains. The table turns a bet text
 * into a row with one character per number and names its fields after the numbers; the layout
 * creates data fields under those same names, which ties a cell to its column. Depending on the
 * game, the constructor builds either a single line of 25 cells or several lines described by a
 * block spec. The data set is attached afterwards and has to be in place before pages are
 * prepared.
 */
#include "GridLayout.h"
#include "BetNumbers.h"

#include <cmath>

GridTable::GridTable(int firstNumber, int lastNumber) : m_first(firstNumber), m_last(lastNumber) {}

void GridTable::appendBlank()
{
    // One blank per number, both ends included: 1..25 gives 25 characters.
    m_rows.emplace_back(m_last - m_first + 1, ' ');
}

void GridTable::appendBet(QStringView bet)
{
    QByteArray row(m_last - m_first + 1, ' ');
    BetNumbers::forEachToken(bet, [&](QStringView token) {
        const std::optional<int> n = BetNumbers::tokenValue(token);
        // Tokens that are not numbers or lie outside the range are skipped without notice, and a
        // repeated number marks the same cell again. In a table starting at 1, number 7 lands at
        // index 6.
        if (n && *n >= m_first && *n <= m_last)
            row[*n - m_first] = 'X';
    });
    m_rows.push_back(std::move(row));
}

QString GridTable::fieldText(int row, int number) const
{
    // Takes the number itself, whereas value takes a column index. Row and number must be in
    // range, as no check is made here.
    return QString(QLatin1Char(m_rows.at(size_t(row)).at(number - m_first)));
}

QStringList GridTable::fieldNames() const
{
    QStringList out;
    // The names carry no leading zero ("1", not "01") and must stay equal to the ones the builders
    // give their data fields.
    for (int n = m_first; n <= m_last; ++n)
        out << QString::number(n);
    return out;
}

QVariant GridTable::value(int row, int field) const
{
    // A row or column outside the table gives an invalid QVariant.
    if (row < 0 || row >= rowCount() || field < 0 || field > m_last - m_first)
        return {};
    return QString(QLatin1Char(m_rows[size_t(row)].at(field)));
}

namespace {

// rowTops and rowSizes run in parallel, one entry per line of cells. The sizes must add up to the
// number of cells wanted, since buildBlocks numbers the cells by counting through them: 30 and 20
// give 50.
struct BlockSpec {
    const char *className;
    const char *title;
    int last;                  // numbers 1..last; Lotomania 1..99 then 00
    QList<int> rowTops;
    QList<int> rowSizes;
    int firstLeft;
    double pitch;
    int lineTop;
    int lineHeight;
    int lineLeft;
    int bandHeight;
};

const BlockSpec &blockSpec(GridId id)
{
    static const BlockSpec quina{"Tqr_resultados_gerais2_quina", "  Impressão de Jogos da Quina", 80,
                                 {22, 62, 99, 141, 181, 221, 262, 302}, {10, 10, 10, 10, 10, 10, 10, 10}, 274, 22, 328, 1, 0,
                                 336};
    static const BlockSpec mega{"Tqr_resultados_gerais_msena", "  Impressão de Jogos da MegaSena  ", 60, {22, 63}, {30, 30},
                                50, 22, 85, 2, 3, 93};
    static const BlockSpec dupla{"Tqr_resultados_gerais_dplsena", "  Impressão de Jogos da Dupla Sena ", 50, {22, 63},
                                 {30, 20}, 50, 22, 85, 2, 3, 93};
    static const BlockSpec mania{"Tqr_resultados_gerais_lotomania", "  Impressão de Jogos da Lotomania ", 100,
                                 {22, 66, 106, 146}, {25, 25, 25, 25}, 50, 23.1, 176, 2, 3, 187};
    switch (id) {
    case GridId::Quina: return quina;
    case GridId::MegaSena: return mega;
    case GridId::DuplaSena: return dupla;
    // Any id without a spec of its own ends up here, so the two single-line games must be handled
    // before this is called, as the constructor and className do.
    default: return mania;
    }
}

QFont gridFont(const char *family, double pt, bool bold)
{
    // Starting from the report's default font keeps whatever properties are not set below.
    QFont f = Report::defaultFont();
    f.setFamily(QLatin1String(family));
    f.setPointSizeF(pt);
    f.setBold(bold);
    return f;
}

} // namespace

GridLayout::GridLayout(GridId id, QObject *parent) : Report(parent), m_id(id)
{
    // className depends on m_id, which the initializer list has already set.
    setObjectName(className());
    setPageSize(QPageSize(QPageSize::A4));
    setMarginsMm(QMarginsF(10, 10, 10, 10));
    // The options are read, changed and set back so that the others keep their values.
    // printIfEmpty is there for a run whose range holds no bets.
    ReportOptions o = options();
    o.printIfEmpty = true;
    setOptions(o);
    // Substitutes apply when the named family is not available, and they hold for the whole
    // application, not just this report.
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans")});
    if (id == GridId::Lotofacil || id == GridId::Independencia)
        buildRows();
    else
        buildBlocks();
}

QString GridLayout::className() const
{
    switch (m_id) {
    case GridId::Lotofacil: return QStringLiteral("Tqr_resultados_gerais_2");
    case GridId::Independencia: return QStringLiteral("Tqr_resultados_gerais_independencia");
    default: return QLatin1String(blockSpec(m_id).className);
    }
}

GridId GridLayout::forGame(SlipGame game)
{
    switch (game) {
    case SlipGame::Lotofacil: return GridId::Lotofacil;
    case SlipGame::Independencia: return GridId::Independencia;
    case SlipGame::Quina:
    // Both games are drawn on the same 80-number grid.
    case SlipGame::SaoJoao: return GridId::Quina;
    case SlipGame::MegaSena: return GridId::MegaSena;
    case SlipGame::DuplaSena: return GridId::DuplaSena;
    case SlipGame::Lotomania: return GridId::Lotomania;
    }
    // Reached only by a value outside the cases above, as they return on their own.
    return GridId::Lotofacil;
}

void GridLayout::buildRows()
{
    addBand(BandType::Title, QStringLiteral("TitleBand1"), 40);
    ReportBand *head = addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 40);
    head->addLabel(QStringLiteral("QRLabel1"), 11, 10, QStringLiteral("Conc"));
    head->addLabel(QStringLiteral("QRLabel2"), 333, 3, QStringLiteral("Bola"))->setFont(gridFont("Arial", 12, true));
    ReportBand *detail = addBand(BandType::Detail, QStringLiteral("DetailBand1"), 29);
    for (int n = 1; n <= 25; ++n) {
        // Rounding the full product keeps the 25.5 pitch from drifting: cells start at 53, 79, 104
        // and so on up to 665, with gaps alternating between 26 and 25.
        const int left = int(std::lround(53 + 25.5 * (n - 1)));
        head->addLabel(QStringLiteral("QRLabelNumero%1").arg(n), left + 5, 20, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        auto *box = detail->addShape(QStringLiteral("QRShape%1").arg(n), left, 2, 24, 22);
        box->setBrush(Qt::white);
        // The field sits inside the box drawn just before it, and its last argument is the
        // unpadded table field name, although the heading shows two digits.
        auto *text = detail->addDataField(QStringLiteral("QRDBText%1").arg(n), left + 3, 5, 18, 17, QString::number(n));
        text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        if (n >= 16 && n <= 20)
            text->setFont(gridFont("MS Sans Serif", 10, false));
    }
    addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 40);
}

void GridLayout::buildBlocks()
{
    const BlockSpec &s = blockSpec(m_id);
    ReportBand *title = addBand(BandType::Title, QStringLiteral("TitleBand1"), 40);
    auto *t = title->addLabel(QStringLiteral("QRLabelTitulo"), 0, 16, 718, 20, QString::fromUtf8(s.title));
    t->setFont(gridFont("Verdana", 10, true));
    t->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ReportBand *head = addBand(BandType::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), 27);
    head->addLabel(QStringLiteral("QRLabelBola"), 325, 3, QStringLiteral("Bola"))->setFont(gridFont("Arial", 12, true));
    ReportBand *detail = addBand(BandType::Detail, QStringLiteral("DetailBand1"), s.bandHeight);
    // Runs on across the lines instead of restarting: with 25 cells a line, the second line starts
    // at 26.
    int n = 1;
    for (int row = 0; row < s.rowTops.size(); ++row) {
        for (int col = 0; col < s.rowSizes[row]; ++col, ++n) {
            const int number = n == 100 ? 0 : n;   // Lotomania's 00 after 99
            // The pitch may be fractional, so the position is computed from the line's start. At
            // 23.1 the 25th cell lies at 604; adding up a rounded 23 would put it at 602.
            const int left = int(std::lround(s.firstLeft + s.pitch * col));
            const int top = s.rowTops[row];
            // The label stands 20 above its box, so a line's top must be at least 20 to stay
            // inside the band. For Mega-Sena's second line, 63 puts it at 43, just below the first
            // boxes, which end at 40.
            detail->addLabel(QStringLiteral("QRLabel_%1").arg(number), left, top - 20,
                             QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')))
                ->setFont(gridFont("Verdana", 10, true));
            auto *box = detail->addShape(QStringLiteral("QRShape_%1").arg(number), left, top, 19, 18);
            box->setBrush(Qt::white);
            // The cell printed as 00 is bound to field "0", so it needs a table whose range starts
            // at 0.
            auto *text = detail->addDataField(QStringLiteral("QRDBText_%1").arg(number), left + 2, top + 2, 15, 14,
                                              QString::number(number));
            text->setFont(gridFont("Verdana", 7, true));
            text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    }
    // A filled shape serves as the rule between bets. It must clear the last boxes and fit the
    // band: for Mega-Sena the boxes end at 81, the rule covers 85 to 87 and the band is 93 high.
    auto *line = detail->addShape(QStringLiteral("QRShapeLinha"), s.lineLeft, s.lineTop, 718, s.lineHeight);
    line->setBrush(Qt::black);
    line->setPenWidth(0);
    addBand(BandType::PageFooter, QStringLiteral("PageFooterBand1"), 6);
}
