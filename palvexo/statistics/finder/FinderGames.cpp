#include "FinderGames.h"
#include "Combinations.h"

namespace FinderGames {

namespace {
QStringList numbered(const QString &prefix, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << prefix + QString::number(i);
    return out;
}
QStringList letters(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString(QChar('A' + i));
    return out;
}
} // namespace

const FinderGame &lotofacil()
{
    static const FinderGame g{GameCode::Lotofacil,
                              "Tfrm_estatisticas",
                              QStringLiteral("Probabilidade Lotofácil: Números que mais saem juntos"),
                              QSize(785, 559),
                              25,
                              2,
                              15,
                              2,
                              5,
                              5,
                              QStringLiteral("SELECT * FROM LOTOFACIL  ORDER BY Concurso"),
                              QStringLiteral("select * from lotofacil where concurso>=:inicio and concurso<=:fim order by "
                                             "concurso desc"),
                              QStringLiteral("CONCURSO"),
                              numbered(QStringLiteral("BOLA"), 15),
                              letters(15),
                              15,
                              false,
                              QStringLiteral("CoolBar4"),
                              QStringLiteral("fsb_probabilidades")};
    return g;
}

qint64 gaugeMaximum(const FinderGame &g, int k)
{
    return Combinatorics::exactCount(g.numbers, k).value_or(0);
}

} // namespace FinderGames
