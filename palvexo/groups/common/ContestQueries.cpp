/*
 * Reads a game's highest contest through the data module's shared query, IBQuery1, which is closed
 * before its statement is replaced and closed again once the value has been copied out.
 */
#include "ContestQueries.h"
#include "Database.h"
#include "RowSet.h"
#include "TDM.h"

namespace Groups {

RowSet &DrawQuery()
{
    RowSet *q = DM ? DM->IBQuery1 : nullptr;
    if (!q)
        throw Db::Error(QStringLiteral("O módulo de dados não está disponível"));
    return *q;
}

std::optional<int> HighestContest(const PreviousDrawGame &game)
{
    RowSet *q = &DrawQuery();
    q->close();
    q->setStatement(game.maxStatement());
    q->open();
    const QVariant max = q->isEmpty() ? QVariant() : q->row(0).value(0);
    q->close();
    if (max.isNull())
        return std::nullopt;
    return max.toInt();
}

} // namespace Groups
