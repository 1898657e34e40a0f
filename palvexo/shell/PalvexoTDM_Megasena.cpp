/*
 * Registers a start-up object that reads the highest contest number from the megasena table and
 * prepares a query for one contest by its number. The factory runs DataModuleCreate() on the new
 * object, which needs the main data module to exist already and opens its connection before the
 * first query. Database errors are reported there, so the object is still handed to the registry.
 */
#include "PalvexoTDM_Megasena.h"
#include "Database.h"
#include "StartupRegistry.h"
#include "TDM.h"

namespace Palvexo {

namespace {
const Startup::Registrar registerTDM_Megasena(Startup::TDM_Megasena, "TDM_Megasena", [] {
    auto *m = new TDM_Megasena();
    m->DataModuleCreate();
    return m;
});
}

TDM_Megasena::TDM_Megasena(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TDM_Megasena"));
}

TDM_Megasena::~TDM_Megasena()
{
    m_query.finish();
    // Replacing the prepared query with an empty one lets go of its statement and connection.
    m_query = QSqlQuery();
}

void TDM_Megasena::DataModuleCreate()
{
    try {
        if (!DM)
            throw Db::Error(QStringLiteral("O módulo de dados principal não foi criado"));
        DM->openConnection();
        QSqlDatabase db = DM->ADOConnection1();
        {
            // MAX over an empty table still returns one row, holding NULL, which toInt() turns
            // into 0.
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT MAX(concurso) FROM megasena"));
            m_latest = Db::next(q) ? q.value(0).toInt() : 0;
        }
        m_query = QSqlQuery(db);
        // This runs after m_latest is set, so a failure here keeps the number already read.
        if (!m_query.prepare(QStringLiteral("SELECT concurso, data,\n"
                                            "       bola1, bola2, bola3, bola4, bola5, bola6,\n"
                                            "       rateio_sena, rateio_quina, rateio_quadra\n"
                                            "FROM   megasena\n"
                                            "WHERE  concurso = :conc")))
            throw Db::Error(QStringLiteral("Não foi possível preparar a consulta da Mega-Sena"));
    } catch (const Db::Error &e) {
        Db::reportError(e);
    }
}

} // namespace Palvexo
