/*
 * Builds the lottery tables as ready-to-show text. pages() makes one Game per lottery and passes
 * it to table builders, which loop over the bet sizes and write one row for each. Game does the
 * counting with binomial coefficients, and odds(), moneyText() and countText() turn the results
 * into Brazilian-style text at the last step. Counts stay in unsigned 128-bit integers until then,
 * so chances are rounded once, when they are printed. Nothing is kept between calls, and the order
 * in which pages() appends tables is the order the caller gets.
 */
#include "GameTables.h"
#include "CheckEngineConfig.h"
#include "Games.h"
#include "Binomial.h"

#include <algorithm>

namespace GameTables {

using Count = unsigned __int128;

Count binomial(int n, int k)
{
    return binomialOf<Count>(n, k);
}

namespace {

// "3.268.760"
QString grouped(Count v)
{
    // Digits come out lowest first, so each is put in front. The do-while runs once even for 0,
    // which gives "0" and not an empty string.
    QString digits;
    do {
        digits.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    } while (v);
    // Dots go in from the right, so the positions still to come are not shifted. For 3268760 the
    // loop inserts at 4 and then at 1; stopping above 0 keeps "760" from becoming ".760".
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, u'.');
    return digits;
}

QString countText(Count v)
{
    // Zero becomes a dash, which marks a prize or bet count that does not occur.
    return v ? grouped(v) : QStringLiteral("-");
}

// "4,50" -> 450
qint64 cents(const char *price)
{
    const QString text = QString::fromLatin1(price);
    const qsizetype comma = text.indexOf(u',');
    // A price without a comma is taken as whole reais: "4" gives 400. The text must carry no
    // thousands dot, because toLongLong() returns 0 for text it cannot read in full.
    if (comma < 0)
        return text.toLongLong() * 100;
    // The decimals are padded on the right and cut to two places, so "4,5" counts as 4,50 and
    // gives 450, not 405.
    return text.left(comma).toLongLong() * 100 + text.mid(comma + 1).leftJustified(2, u'0').left(2).toLongLong();
}

QString moneyText(Count centsValue)
{
    // The cents are padded with a zero to two digits: 450 gives "R$ 4,50" and 5 gives "R$ 0,05".
    return QStringLiteral("R$ ") + grouped(centsValue / 100) + u','
        + QStringLiteral("%1").arg(int(centsValue % 100), 2, 10, QLatin1Char('0'));
}

// "SENA" -> "Sena"; "15" -> "15 acertos".
QString tierText(const CheckEngineConfig::Tier &t)
{
    const QString name = QString::fromLatin1(t.name);
    bool numeric = false;
    // Only the success flag matters here; the number itself is dropped, since the name is shown as
    // written.
    name.toInt(&numeric);
    if (numeric)
        return name + QStringLiteral(" acertos");
    return name.left(1) + name.mid(1).toLower();
}

// One game as the tables see it: the pool 1..N, D numbers drawn, the prize tiers, the
// sizes a bet may have and the price of the smallest.
struct Game {
    // Held by reference, so the tables behind the three lookups must outlive the Game.
    const GameInfo &info;
    const BetPrice &bet;
    const CheckEngineConfig &engine;

    explicit Game(GameCode code) : info(gameInfo(code)), bet(betPrice(code)), engine(checkEngineConfig(code)) {}
    int pool() const { return info.numberCount(); }
    int drawn() const { return info.drawnPerContest; }
    int smallest() const { return bet.minSize; }
    int largest() const { return bet.maxSize; }
    // A larger bet costs as much as all the simple bets it contains. With choose 6 and a base
    // price of "4,50", 7 numbers hold 7 simple bets and cost 3150 cents.
    Count price(int size) const { return binomial(size, bet.choose) * Count(cents(bet.basePrice)); }

    // Ways of D drawn numbers to meet a bet of n numbers in exactly k.
    Count ways(int n, int k) const { return binomial(n, k) * binomial(pool() - n, drawn() - k); }
    // Every possible result of one draw, the total that odds() divides by the favourable ways.
    Count draws() const { return binomial(pool(), drawn()); }
    // The last test makes the bet's misses fit among the numbers not drawn. With 15 drawn from 25,
    // only 10 stay undrawn, so a bet of 18 hits at least 8.
    bool possible(int n, int k) const { return k <= n && k <= drawn() && n - k <= pool() - drawn(); }
    // The bets of D numbers inside a bet of n that hits k, which hit exactly j.
    Count prizes(int n, int k, int j) const
    {
        // Picks j of the k hits and fills the simple bet from the n - k misses. With 6 drawn, a
        // bet of 7 that hits 5 holds C(5,5) * C(2,1) = 2 bets with five hits and C(5,4) * C(2,2) =
        // 5 with four. drawn() doubles as the simple bet's size, so this fits only games where the
        // two are equal. The builders pass j no greater than k, and possible() rules out the other
        // negative arguments.
        return possible(n, k) ? binomial(k, j) * binomial(n - k, drawn() - j) : 0;
    }
};

QString numbersText(int n)
{
    return QStringLiteral("%1 números").arg(n);
}

Table pricesAndOdds(const Game &g, const QString &title)
{
    // The price has to stay in column 1, because pages() removes that column for the Lotofácil
    // odds.
    Table t;
    t.title = title;
    t.heads << QStringLiteral("Números") << QStringLiteral("Preço");
    for (const auto &tier : g.engine.tiers())
        t.heads << tierText(tier);
    for (int n = g.smallest(); n <= g.largest(); ++n) {
        QStringList row{numbersText(n), moneyText(g.price(n))};
        for (const auto &tier : g.engine.tiers())
            row << odds(g.draws(), g.ways(n, tier.hits));
        t.rows << row;
    }
    t.notes << QStringLiteral("Probabilidade de cada faixa de prêmio: uma chance em tantos resultados possíveis.");
    return t;
}

// How many prizes of each tier a bet wins when it hits each tier's count: one column per
// (hits, tier) pair, the hits in groups above the tiers.
Table prizeCounts(const Game &g, const QString &title)
{
    Table t;
    t.title = title;
    // groups gets one entry per head, so both lists index the same columns; the blank one stands
    // above "Números".
    t.groups << QString();
    t.heads << QStringLiteral("Números");
    const auto tiers = g.engine.tiers();
    for (const auto &hit : tiers) {
        for (const auto &tier : tiers) {
            // A bet with fewer hits cannot reach a higher tier. Tiers of 6, 5 and 4 hits therefore
            // give three, two and one columns, six in all.
            if (tier.hits > hit.hits)
                continue;
            t.groups << QStringLiteral("Acertando %1").arg(hit.hits);
            t.heads << tierText(tier);
        }
    }
    for (int n = g.smallest(); n <= g.largest(); ++n) {
        // The cells are added with the same loop order and the same condition as the heads above;
        // a change to one must be made to the other or the numbers land under the wrong tier.
        QStringList row{numbersText(n)};
        for (const auto &hit : tiers)
            for (const auto &tier : tiers)
                if (tier.hits <= hit.hits)
                    row << countText(g.prizes(n, hit.hits, tier.hits));
        t.rows << row;
    }
    return t;
}

// The prizes of a bet that hits `hits`, one column per tier it wins.
Table prizesWhenHitting(const Game &g, int hits)
{
    Table t;
    t.title = QStringLiteral("Prêmios a receber acertando %1 números").arg(hits);
    t.heads << QStringLiteral("Números");
    // Heads and cells share this filter: with tiers from 15 down to 11, a table for 13 hits shows
    // only 13, 12 and 11.
    for (const auto &tier : g.engine.tiers())
        if (tier.hits <= hits)
            t.heads << tierText(tier);
    for (int n = g.smallest(); n <= g.largest(); ++n) {
        QStringList row{numbersText(n)};
        for (const auto &tier : g.engine.tiers())
            if (tier.hits <= hits)
                row << countText(g.prizes(n, hits, tier.hits));
        t.rows << row;
    }
    t.notes << QStringLiteral("Quantidade de prêmios de cada faixa que uma aposta ganha quando %1 dos seus números "
                              "são sorteados.")
                   .arg(hits);
    return t;
}

Table pool(const QString &game)
{
    // Heads and rows stay empty, so the page is painted as a title and paragraphs, without a grid.
    Table t;
    t.title = QStringLiteral("Bolão da %1").arg(game);
    t.notes << QStringLiteral("Bolão é uma aposta feita em grupo: o valor das apostas é dividido em cotas entre os "
                              "participantes, e o prêmio é repartido na proporção das cotas de cada um.")
            << QStringLiteral("Nas janelas de impressão, o número de cotas de um bolão da Caixa é marcado no volante "
                              "no quadro \"Cotas de Bolão da Caixa\"; para um bolão entre amigos, use "
                              "\"Ímprimir Para Bolão Particular\".")
            << QStringLiteral("O preço mínimo do bolão e das cotas e o número de cotas permitido são os que a Caixa "
                              "publica para a %1; confira-os na casa lotérica.")
                   .arg(game);
    return t;
}

} // namespace

QString odds(Count total, Count ways)
{
    // Also keeps the divisions below from dividing by zero.
    if (ways == 0)
        return QStringLiteral("-");
    // Rounded to the nearest whole; below ten the fraction matters, to two decimals.
    const Count whole = (2 * total + ways) / (2 * ways);
    // The limit is tested after rounding: 95 in 10 is 9.5, rounds to 10 and prints "1 em 10".
    if (whole >= 10)
        return QStringLiteral("1 em ") + grouped(whole);
    // The same half-up rounding on a hundredfold scale: 94 in 10 gives (18800 + 10) / 20 = 940,
    // printed "1 em 9,40". Values here are below 9.5, so the result cannot round up to 10,00.
    const Count hundredths = (200 * total + ways) / (2 * ways);
    return QStringLiteral("1 em %1,%2").arg(grouped(hundredths / 100)).arg(int(hundredths % 100), 2, 10, QLatin1Char('0'));
}

QList<Table> pages()
{
    // Fourteen pages are fixed and Lotofácil adds one per prize tier, so the 19 pages promised in
    // the header depend on that game having five tiers.
    QList<Table> out;

    const Game mega(GameCode::MegaSena);
    out << pricesAndOdds(mega, QStringLiteral("Mega-Sena: preços e probabilidades"));
    out << prizeCounts(mega, QStringLiteral("Mega-Sena: prêmios a receber acertando"));
    {
        Table t;
        t.title = QStringLiteral("Mega-Sena: preços e probabilidades usando o Palvexo");
        t.heads << QStringLiteral("Números escolhidos") << QStringLiteral("Apostas de 6 números")
                << QStringLiteral("Custo") << QStringLiteral("Sena");
        // Starts one above the smallest bet, which would be a single simple bet with nothing to
        // expand. Choosing 8 numbers gives C(8,6) = 28 bets, which cover 28 of the possible draws.
        for (int n = mega.smallest() + 1; n <= mega.largest(); ++n)
            t.rows << QStringList{numbersText(n), countText(binomial(n, mega.drawn())),
                                  moneyText(binomial(n, mega.drawn()) * Count(cents(mega.bet.basePrice))),
                                  odds(mega.draws(), binomial(n, mega.drawn()))};
        t.notes << QStringLiteral("O Palvexo desdobra os números escolhidos em todas as apostas de 6 números: "
                                  "o custo e a chance da sena são os mesmos da aposta com todos os números.");
        out << t;
    }

    const Game lotofacil(GameCode::Lotofacil);
    {
        Table t;
        t.title = QStringLiteral("Lotofácil: tabela de preços");
        t.heads << QStringLiteral("Números") << QStringLiteral("Apostas de 15 números") << QStringLiteral("Preço");
        for (int n = lotofacil.smallest(); n <= lotofacil.largest(); ++n)
            t.rows << QStringList{numbersText(n), countText(binomial(n, lotofacil.bet.choose)),
                                  moneyText(lotofacil.price(n))};
        out << t;
    }
    {
        Table t = pricesAndOdds(lotofacil, QStringLiteral("Lotofácil: probabilidades"));
        // The price has its own table above, so column 1 is taken out of every row and out of the
        // heads; both must go or the columns no longer match.
        for (QStringList &row : t.rows)
            row.removeAt(1);
        t.heads.removeAt(1);
        out << t;
    }
    for (const auto &tier : lotofacil.engine.tiers())
        out << prizesWhenHitting(lotofacil, tier.hits);
    out << pool(QStringLiteral("Lotofácil"));

    const Game dupla(GameCode::DuplaSena);
    {
        Table t = pricesAndOdds(dupla, QStringLiteral("Dupla Sena: preços e probabilidades"));
        // Replaces the general note of pricesAndOdds() instead of adding a second one.
        t.notes = QStringList{QStringLiteral("Probabilidades em cada um dos dois sorteios do concurso.")};
        out << t;
    }
    {
        Table t = prizeCounts(dupla, QStringLiteral("Dupla Sena: quantidade de prêmios a receber acertando"));
        t.notes << QStringLiteral("Em cada um dos dois sorteios do concurso.");
        out << t;
    }
    out << pool(QStringLiteral("Dupla Sena"));

    const Game quina(GameCode::Quina);
    out << pricesAndOdds(quina, QStringLiteral("Quina: preços e probabilidades"));
    out << prizeCounts(quina, QStringLiteral("Quina: quantidade de prêmios a receber acertando"));
    out << pool(QStringLiteral("Quina"));

    const Game lotomania(GameCode::Lotomania);
    {
        Table t;
        t.title = QStringLiteral("Lotomania: preços");
        t.heads << QStringLiteral("Números") << QStringLiteral("Preço");
        for (int n = lotomania.smallest(); n <= lotomania.largest(); ++n)
            t.rows << QStringList{numbersText(n), moneyText(lotomania.price(n))};
        QStringList tiers;
        for (const auto &tier : lotomania.engine.tiers())
            tiers << QString::number(tier.hits);
        // All tiers but the final one are joined by commas and the final one follows "e": 20, 19
        // and 18 would read "20, 19 e 18 acertos". last() needs at least one tier.
        t.notes << QStringLiteral("Faixas de prêmio: %1 e %2 acertos.")
                       .arg(tiers.mid(0, tiers.size() - 1).join(QStringLiteral(", ")), tiers.last());
        out << t;
    }
    {
        // One size of bet: the tiers down the rows.
        Table t;
        t.title = QStringLiteral("Lotomania: probabilidades");
        t.heads << QStringLiteral("Acertos") << QStringLiteral("Probabilidade com %1 números").arg(lotomania.smallest());
        for (const auto &tier : lotomania.engine.tiers())
            t.rows << QStringList{tierText(tier), odds(lotomania.draws(), lotomania.ways(lotomania.smallest(), tier.hits))};
        out << t;
    }
    return out;
}

} // namespace GameTables
