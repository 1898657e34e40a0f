/*
 * Holds the main database connection with the row sets and entry tables of five lottery games, and
 * runs counting statements and partition saving on it. The constructor only builds the sets;
 * DataModuleCreate() reads the settings and connects, and later users go through
 * openedConnection(), which opens the connection again when needed. Counting uses a cache of
 * prepared statements that belongs to one opening of the connection. Partition calls turn a kind
 * into fixed table texts first and write inside a unit that is rolled back unless committed.
 */
#include "TDM.h"
#include "ConfIni.h"
#include "Database.h"
#include "DialogService.h"
#include "Boundary.h"
#include "StartupRegistry.h"
#include <QSqlError>
#include <QSqlQuery>

TDM *DM = nullptr;

namespace {

const Startup::Registrar registerTDM(Startup::TDM, "TDM", [] {
    auto *m = new TDM();
    m->DataModuleCreate();
    return m;
});

// kind is the key callers pass, table also serves as the stem of the column names, and groupSize
// is how many of the 25 positions share one group.
struct PartitionKind {
    const char *kind;
    const char *table;
    int groupSize;
    const char *selectNames;
    const char *deleteOne;
};

// Table names come only from here, never from the caller's text.
constexpr PartitionKind PartitionKinds[] = {
    {"Duque", "DUQUE", 2, "SELECT DISTINCT NOME FROM DUQUE", "DELETE FROM DUQUE  where nome = :pNome"},
    {"Terno", "TERNO", 3, "SELECT DISTINCT NOME FROM TERNO", "DELETE FROM TERNO  where nome = :pNome"},
    {"Quadra", "QUADRA", 4, "SELECT DISTINCT NOME FROM QUADRA", "DELETE FROM QUADRA where nome = :pNome"},
    {"Quina", "QUINA", 5, "SELECT DISTINCT NOME FROM QUINA", "DELETE FROM QUINA  where nome = :pNome"},
    {"Sena", "SENA", 6, "SELECT DISTINCT NOME FROM Sena", "DELETE FROM SENA   where nome = :pNome"},
    {"Oitavo", "OITAVO", 8, "SELECT DISTINCT NOME FROM Oitavo", "DELETE FROM OITAVO where nome = :pNome"},
    {"Nono", "NONO", 9, "SELECT DISTINCT NOME FROM NONO", "DELETE FROM NONO where nome = :pNome"},
    {"Doze", "DOZE", 12, "SELECT DISTINCT NOME FROM DOZE", "DELETE FROM DOZE where nome = :pNome"},
};

const PartitionKind *findKind(const QString &kind)
{
    for (const PartitionKind &k : PartitionKinds)
        if (kind == QLatin1String(k.kind))
            return &k;
    return nullptr;
}

const PartitionKind &requireKind(const QString &kind)
{
    if (const PartitionKind *k = findKind(kind))
        return *k;
    throw Db::Error(QStringLiteral("Tipo de aposta desconhecido: %1").arg(kind));
}

// Column order depends on extra, which matters to code that reads by position. Without it the
// contest comes last: numbers("QUINA_L", 1, 5, "RESULTADO") gives BOLA1 to BOLA5, then RESULTADO.
// With "DATA" as extra the list starts RESULTADO, DATA and the balls follow.
QString numbers(const char *table, int first, int last, const char *contest, const char *extra = nullptr)
{
    QStringList cols;
    if (extra)
        cols << QLatin1String(contest) << QLatin1String(extra);
    for (int i = first; i <= last; ++i)
        cols << QStringLiteral("BOLA%1").arg(i);
    if (!extra)
        cols << QLatin1String(contest);
    return QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(cols.join(QStringLiteral(", ")), QLatin1String(table),
                                                              QLatin1String(contest));
}

} // namespace

TDM::TDM(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TDM"));
    DM = this;

    using D = EntryTable::Default;
    ADOTabLotom15Pedras = query("ADOTabLotom15Pedras", QStringLiteral("select *  FROM LOTOFACIL  order by CONCURSO ASC"));
    ADOTabLotom15Pedras2 = entry("ADOTabLotom15Pedras2", "LOTOFACIL", "CONCURSO", true,
                                 {D{QStringLiteral("VALOR_RATEIO_11_NMEROS"), 3.00},
                                  D{QStringLiteral("VALOR_RATEIO_12_NMEROS"), 6.00},
                                  D{QStringLiteral("VALOR_RATEIO_13_NMEROS"), 15.00},
                                  D{QStringLiteral("VALOR_RATEIO_14_NMEROS"), 0.0},
                                  D{QStringLiteral("VALOR_RATEIO_15_NMEROS"), 0.0}});
    ADOTabLotom15Pedras_AC = query("ADOTabLotom15Pedras_AC", QStringLiteral("select * from LOTOFACIL order by  CONCURSO DESC"));
    ADOQuery1 = query("ADOQuery1", numbers("LOTOFACIL", 1, 15, "CONCURSO"));
    IBQuery1 = query("IBQuery1", numbers("LOTOFACIL", 1, 15, "CONCURSO"));
    ADOTabImprimir = query("ADOTabImprimir", QStringLiteral("SELECT * FROM LOTOFACIL"));
    ibq_excluir = query("ibq_excluir", QStringLiteral("select *  FROM LOTOFACIL "));

    ADOTabLotom6Pedras_quina = query("ADOTabLotom6Pedras_quina", QStringLiteral("select * from QUINA_L order by RESULTADO"));
    ADOTabLotom6Pedras2_quina = entry("ADOTabLotom6Pedras2_quina", "QUINA_L", "RESULTADO", true,
                                      {D{QStringLiteral("RATEIO_DUQUE"), 0.0}, D{QStringLiteral("RATEIO_TERNO"), 0.0},
                                       D{QStringLiteral("RATEIO_QUADRA"), 0.0}, D{QStringLiteral("RATEIO_QUINA"), 0.0}});
    ADOQuery1_quina = query("ADOQuery1_quina", numbers("QUINA_L", 1, 5, "RESULTADO"));
    IBQuery1_quina = query("IBQuery1_quina", numbers("QUINA_L", 1, 5, "RESULTADO", "DATA"));
    IBQuery2_quina = query("IBQuery2_quina", numbers("QUINA_L", 1, 5, "RESULTADO", "DATA"));
    ADOTabImprimir_quina = query("ADOTabImprimir_quina", QStringLiteral("SELECT * FROM QUINA_L"));

    ADOTabLotom6Pedras = query("ADOTabLotom6Pedras", QStringLiteral("select *  FROM MEGASENA order by CONCURSO ASC"));
    ADOTabLotom6Pedras2 = entry("ADOTabLotom6Pedras2", "MEGASENA", "CONCURSO", true,
                                {D{QStringLiteral("ARREGADACAO_TOTAL"), 0.0}, D{QStringLiteral("GANHADORES_SENA"), 0},
                                 D{QStringLiteral("RATEIO_SENA"), 0.0}, D{QStringLiteral("GANHADORES_QUINA"), 0},
                                 D{QStringLiteral("RATEIO_QUINA"), 0.0}, D{QStringLiteral("GANHADORES_QUADRA"), 0},
                                 D{QStringLiteral("RATEIO_QUADRA"), 0.0}, D{QStringLiteral("VALOR_ACUMULADO"), 0.0}});
    ADOTabLotom6Pedras_AC = query("ADOTabLotom6Pedras_AC", QStringLiteral("SELECT * FROM MEGASENA ORDER BY CONCURSO DESC"));
    ADOTabMega6P = query("ADOTabMega6P", QStringLiteral("SELECT * FROM MEGASENA ORDER BY CONCURSO ASC"));
    ADOQuery1_msena = query("ADOQuery1_msena", numbers("MEGASENA", 1, 6, "CONCURSO"));
    IBQuery1_msena = query("IBQuery1_msena", numbers("MEGASENA", 1, 6, "CONCURSO", "DATA"));
    IBQuery2 = query("IBQuery2", numbers("MEGASENA", 1, 6, "CONCURSO", "DATA"));
    ADOTabImprimir_msena = query("ADOTabImprimir_msena", QStringLiteral("SELECT * FROM MEGASENA"));

    ADOTabLotom6Pedras_dplsena = query("ADOTabLotom6Pedras_dplsena", QStringLiteral("select * from duplasena order by concurso "));
    ADOTabLotom6Pedras2_dplsena = entry("ADOTabLotom6Pedras2_dplsena", "DUPLASENA", "CONCURSO", false,
                                        {D{QStringLiteral("RATEIO_SENA_1"), 0.0}, D{QStringLiteral("RATEIO_QUINA_1"), 0.0},
                                         D{QStringLiteral("RATEIO_QUADRA_1"), 0.0}, D{QStringLiteral("RATEIO_SENA2"), 0.0},
                                         D{QStringLiteral("RATEIO_QUINA_2"), 0.0}, D{QStringLiteral("RATEIO_QUADRA_2"), 0.0}});
    // The database's own text first; the failure then reaches the window as usual.
    ADOTabLotom6Pedras2_dplsena->onPostError = [](const QString &text) { Dialogs::showMessage(text); };
    // The bounds are column suffixes, not quantities: this set reads BOLA11 to BOLA16, while the
    // next two read BOLA21 to BOLA26, six columns each.
    ADOQuery1_dplsena = query("ADOQuery1_dplsena", numbers("DUPLASENA", 11, 16, "CONCURSO"));
    IBQuery1_dplsena = query("IBQuery1_dplsena", numbers("DUPLASENA", 21, 26, "CONCURSO", "DATA"));
    IBQuery2_dplsena = query("IBQuery2_dplsena", numbers("DUPLASENA", 21, 26, "CONCURSO", "DATA"));
    ADOTabLotom6Pedras3_dplsena = query("ADOTabLotom6Pedras3_dplsena", QStringLiteral("SELECT * FROM DUPLASENA"));
    ADOTabLotom6Pedras4_dplsena = query("ADOTabLotom6Pedras4_dplsena", QStringLiteral("SELECT * FROM DUPLASENA"));
    ADOTabImprimir_dplsena = query("ADOTabImprimir_dplsena", QStringLiteral("SELECT * FROM DUPLASENA"));

    ADOTabLotom20Pedras = query("ADOTabLotom20Pedras", QStringLiteral("select *  FROM LOTOMANIA order by CONCURSO ASC"));
    ADOTabLotom20Pedras2 = entry("ADOTabLotom20Pedras2", "LOTOMANIA", "CONCURSO", false, {});
    ADOTabLotom20Pedras_AC = query("ADOTabLotom20Pedras_AC", QStringLiteral("SELECT * FROM LOTOMANIA ORDER BY CONCURSO DESC"));
    ADOQuery1_mania = query("ADOQuery1_mania", numbers("LOTOMANIA", 1, 20, "CONCURSO"));
    IBQuery1_mania = query("IBQuery1_mania", numbers("LOTOMANIA", 1, 20, "CONCURSO", "DATA_SORTEIO"));
    ADOTabImprimir_mania = query("ADOTabImprimir_mania", QStringLiteral("SELECT * FROM LOTOMANIA"));
    ibq_excluir_mania = query("ibq_excluir_mania", QStringLiteral("SELECT * FROM LOTOMANIA"));

    IBQDuque = query("IBQDuque", QStringLiteral("SELECT * FROM DUQUE WHERE NOME = :pNome"));
    IBQTerno = query("IBQTerno", QStringLiteral("SELECT * FROM TERNO WHERE NOME = :pNome"));
    IBQQuadra = query("IBQQuadra", QStringLiteral("SELECT * FROM QUADRA WHERE NOME = :pNome"));
    IBQuina = query("IBQuina", QStringLiteral("SELECT * FROM QUINA WHERE NOME = :pNome"));
    IBSena = query("IBSena", QStringLiteral("SELECT * FROM SENA WHERE NOME = :pNome"));
    IBQOitavo = query("IBQOitavo", QStringLiteral("SELECT * FROM OITAVO WHERE NOME = :pNome"));
    IBQnono = query("IBQnono", QStringLiteral("SELECT * FROM NONO WHERE NOME = :pNome"));
    IBQdoze = query("IBQdoze", QStringLiteral("SELECT * FROM DOZE WHERE NOME = :pNome"));

    // Each entry pairs a member's address with its number count. Counts 8, 9 and 12 appear twice:
    // the statements are equal, but countQuery() and crossCountQuery() hand out different sets for
    // them.
    const struct {
        RowSet **set;
        const char *name;
        int n;
    } counts[] = {{&IBQQuantasVezes, "IBQQuantasVezes", 1},         {&IBQQuantasVezesDuque, "IBQQuantasVezesDuque", 2},
                  {&IBQQuantasVezesTerno, "IBQQuantasVezesTerno", 3}, {&IBQQuantasVezesQuadra, "IBQQuantasVezesQuadra", 4},
                  {&IBQQuantasVezesQuina, "IBQQuantasVezesQuina", 5}, {&IBQQuantasVezesSena, "IBQQuantasVezesSena", 6},
                  {&IBQQuantasVezesSete, "IBQQuantasVezesSete", 7},   {&IBQQuantasVezesOitavo, "IBQQuantasVezesOitavo", 8},
                  {&IBQQuantasVezesNono, "IBQQuantasVezesNono", 9},   {&IBQQuantasVezes8, "IBQQuantasVezes8", 8},
                  {&IBQQuantasVezesNove, "IBQQuantasVezesNove", 9},   {&IBQQuantasVezes10, "IBQQuantasVezes10", 10},
                  {&IBQQuantasVezesDoze, "IBQQuantasVezesDoze", 12},  {&IBQQuantasVezes12, "IBQQuantasVezes12", 12},
                  {&IBQQuantasVezes13, "IBQQuantasVezes13", 13},      {&IBQQuantasVezes16, "IBQQuantasVezes16", 16},
                  {&IBQQuantasVezes18, "IBQQuantasVezes18", 18},      {&IBQQuantasVezes24, "IBQQuantasVezes24", 24}};
    for (const auto &c : counts)
        *c.set = query(c.name, countStatement(c.n));
    const struct {
        RowSet **set;
        const char *name;
        int n;
    } lasts[] = {{&IBQConcurso, "IBQConcurso", 1},           {&IBQConcursoDuque, "IBQConcursoDuque", 2},
                 {&IBQConcursoTerno, "IBQConcursoTerno", 3}, {&IBQConcursoQuadra, "IBQConcursoQuadra", 4},
                 {&IBQConcursoQuina, "IBQConcursoQuina", 5}, {&IBQConcursoSena, "IBQConcursoSena", 6},
                 {&IBQConcursoOitavo, "IBQConcursoOitavo", 8}, {&IBQConcursoNono, "IBQConcursoNono", 9},
                 {&IBQConcursoDoze, "IBQConcursoDoze", 12}};
    for (const auto &c : lasts)
        *c.set = query(c.name, lastContestStatement(c.n));

    versao_banco = query("versao_banco", QStringLiteral("SELECT * FROM VERSAO"));

    connect(ADOTabLotom15Pedras, &RowSet::afterScroll, this, guarded(this, &TDM::ADOTabLotom15PedrasAfterScroll));
}

TDM::~TDM()
{
    // Prepared statements hold on to the driver, so they go before the connection is removed. The
    // sets are children and are deleted later, by the QObject destructor.
    m_prepared.clear();
    Db::disconnect(QLatin1String(ConnectionName));
    if (DM == this)
        DM = nullptr;
}

// The lambda may keep this because the set is a child of the module and is deleted with it.
// runAggregate() also relies on this parent to find the module.
RowSet *TDM::query(const char *name, const QString &statement)
{
    return new RowSet(QLatin1String(name), [this] { return openedConnection(); }, statement, this);
}

EntryTable *TDM::entry(const char *name, const char *table, const char *key, bool ordered,
                       QList<EntryTable::Default> defaults)
{
    return new EntryTable(QLatin1String(name), [this] { return openedConnection(); }, QLatin1String(table),
                          QLatin1String(key), ordered, std::move(defaults), this);
}

// A first run writes the settings and reads them again, so the code below works with completed
// values. A Db::Error ends here in the error box, and the module can still connect later.
void TDM::DataModuleCreate()
{
    ConfIni::Settings s = ConfIni::read();
    if (s.first) {
        ConfIni::WriteFirstRunSettings();
        s = ConfIni::read();
    }
    // The connection keeps its database name even when it cannot be opened now.
    m_databaseName = s.database;
    try {
        // The settings were not written (a read-only conf.ini): that, not a missing key, is
        // what the player must know.
        if (s.first)
            throw Db::ConnectionError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(ConfIni::path()));
        Db::connect(QLatin1String(ConnectionName), s.database);
    } catch (const Db::Error &e) {
        Db::reportError(e);
        return;
    }
    // Published only after a successful connection; on failure these five members keep what they
    // held, while m_databaseName has already been set.
    skins = s.skins;
    images = s.images;
    Database = s.database;
    initialskin = s.initialskin;
    initialimage = s.initialimage;
}

QSqlDatabase TDM::ADOConnection1() const
{
    return QSqlDatabase::database(QLatin1String(ConnectionName), false);
}

bool TDM::connected() const
{
    return ADOConnection1().isOpen();
}

QSqlDatabase TDM::openedConnection()
{
    openConnection();
    return ADOConnection1();
}

// Tries the cheapest way first: nothing to do when open, then opening the existing connection
// again, and at last a new connect with the database name kept by DataModuleCreate(). That last
// step also covers a start-up in which the connection was never made.
void TDM::openConnection()
{
    QSqlDatabase db = ADOConnection1();
    if (db.isOpen())
        return;
    if (Db::reopen(db))
        return;
    Db::connect(QLatin1String(ConnectionName), m_databaseName);
}

// Closes in dependency order: statements, then sets, then the connection they read from.
// m_databaseName is kept, so the next openedConnection() can open it again.
void TDM::closeConnection()
{
    // Prepared statements die with the connection.
    m_prepared.clear();
    for (RowSet *s : dataSets())
        s->close();
    QSqlDatabase db = ADOConnection1();
    if (db.isOpen())
        db.close();
}

QList<RowSet *> TDM::dataSets() const
{
    // RowSet children include the entry tables, since EntryTable derives from RowSet, so
    // closeConnection() closes them too. The search does not descend to grandchildren.
    return findChildren<RowSet *>(QString(), Qt::FindDirectChildrenOnly);
}

RowSet *TDM::drawQuery(GameCode game) const
{
    switch (game) {
    case GameCode::Lotofacil: return ADOTabLotom15Pedras;
    case GameCode::Quina: return ADOTabLotom6Pedras_quina;
    case GameCode::MegaSena: return ADOTabLotom6Pedras;
    case GameCode::DuplaSena: return ADOTabLotom6Pedras_dplsena;
    case GameCode::Lotomania: return ADOTabLotom20Pedras;
    }
    return nullptr;
}

EntryTable *TDM::entryTable(GameCode game) const
{
    switch (game) {
    case GameCode::Lotofacil: return ADOTabLotom15Pedras2;
    case GameCode::Quina: return ADOTabLotom6Pedras2_quina;
    case GameCode::MegaSena: return ADOTabLotom6Pedras2;
    case GameCode::DuplaSena: return ADOTabLotom6Pedras2_dplsena;
    case GameCode::Lotomania: return ADOTabLotom20Pedras2;
    }
    return nullptr;
}

void TDM::ADOTabLotom15PedrasAfterScroll()
{
    RowSet *q = ADOTabLotom15Pedras;
    // Without a current row, or on one whose CONCURSO is empty, the array keeps the draw copied
    // last.
    if (q->recNo() < 0 || q->value(QStringLiteral("CONCURSO")).toString().isEmpty())
        return;
    for (int i = 0; i < 15; ++i)
        CurrentLotofacilDraw[i] = q->value(QStringLiteral("BOLA%1").arg(i + 1)).toInt();
}

// Names the 25 columns of a kind's table, in the order of the positions array. A group opens with
// the table name and its number, and further members add a letter. Duque gives DUQUE1, DUQUE1A and
// so on to DUQUE12A, then DUQUE13 alone; Doze gives DOZE1, DOZE1A to DOZE1K, the same for DOZE2,
// then DOZE3.
QStringList TDM::partitionColumns(const QString &kind)
{
    const PartitionKind &k = requireKind(kind);
    QStringList cols;
    const QString table = QLatin1String(k.table);
    for (int g = 1, left = 25; left > 0; ++g) {
        const int size = std::min(k.groupSize, left);
        cols << table + QString::number(g);
        for (int i = 1; i < size; ++i)
            cols << table + QString::number(g) + QChar(u'A' + i - 1);
        left -= size;
    }
    return cols;
}

// Adds a new row without looking for one of the same name; ReplacePartition() removes the old rows
// first. Failures come as Db::Error, so a returned value is true.
bool TDM::SaveGenerics(const QString &kind, const QString &name, const std::array<int, 25> &positions)
{
    const PartitionKind &k = requireKind(kind);
    const QStringList cols = partitionColumns(kind);
    QStringList params;
    // The placeholders :p1 to :p25 must match partitionColumns() in number and order, since the
    // statement pairs them by place.
    for (int i = 1; i <= 25; ++i)
        params << QStringLiteral(":p%1").arg(i);
    QSqlDatabase db = openedConnection();
    Db::WriteUnit unit(db);
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1 (NOME, %2) VALUES (:pNome, %3)")
                  .arg(QLatin1String(k.table), cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    q.bindValue(QStringLiteral(":pNome"), name);
    // params[i] is :p(i+1), so positions[0] is bound to :p1 and lands in the first column.
    for (int i = 0; i < 25; ++i)
        q.bindValue(params[i], positions[i]);
    Db::exec(q);
    unit.commit();
    return true;
}

// Reports an unknown kind or a database failure by returning false instead of throwing Db::Error.
// error may be null when the text is not wanted. A name with no rows also gives true, since the
// number of deleted rows is not examined.
bool TDM::Delete(const QString &kind, const QString &name, QString *error)
{
    const PartitionKind *k = findKind(kind);
    if (!k) {
        if (error)
            *error = QStringLiteral("Tipo de aposta desconhecido: %1").arg(kind);
        return false;
    }
    try {
        QSqlDatabase db = openedConnection();
        Db::WriteUnit unit(db);
        QSqlQuery q(db);
        q.prepare(QLatin1String(k->deleteOne));
        q.bindValue(QStringLiteral(":pNome"), name);
        Db::exec(q);
        unit.commit();
        return true;
    } catch (const Db::Error &e) {
        // Only this statement is undone: the write unit rolled it back.
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

// Delete and insert share one write unit, so a failed insert brings the old rows back. When the
// name is new, the delete removes nothing and the call amounts to a plain insert.
void TDM::ReplacePartition(const QString &kind, const QString &name, const std::array<int, 25> &positions)
{
    const PartitionKind &k = requireKind(kind);
    const QStringList cols = partitionColumns(kind);
    const QString stored = name.trimmed();
    QStringList params;
    for (int i = 1; i <= 25; ++i)
        params << QStringLiteral(":p%1").arg(i);
    QSqlDatabase db = openedConnection();
    Db::WriteUnit unit(db);
    QSqlQuery del(db);
    del.prepare(QLatin1String(k.deleteOne));
    del.bindValue(QStringLiteral(":pNome"), stored);
    Db::exec(del);
    QSqlQuery ins(db);
    ins.prepare(QStringLiteral("INSERT INTO %1 (NOME, %2) VALUES (:pNome, %3)")
                    .arg(QLatin1String(k.table), cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    ins.bindValue(QStringLiteral(":pNome"), stored);
    for (int i = 0; i < 25; ++i)
        ins.bindValue(params[i], positions[i]);
    Db::exec(ins);
    unit.commit();
}

namespace {

// Builds the condition that one draw contains all n numbers: each parameter must equal some ball
// column. For n = 2 it reads ((:p1 = BOLA1) or ... or (:p1 = BOLA15)) and the same for :p2, 30
// comparisons. n must be at least 1, because the callers append " and" after the result.
QString drawTests(int n)
{
    QStringList tests;
    for (int p = 1; p <= n; ++p) {
        QStringList eq;
        for (int b = 1; b <= 15; ++b)
            eq << QStringLiteral("(:p%1 = BOLA%2)").arg(p).arg(b);
        tests << QLatin1Char('(') + eq.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    return tests.join(QStringLiteral(" and "));
}

} // namespace

QString TDM::countStatement(int n)
{
    return QStringLiteral("Select count(*) as contador from lotofacil where ") + drawTests(n) +
           QStringLiteral(" and (concurso between :c1 and :c2)");
}

// ultimo is the last contest within the limits that contains the numbers; naosai is its distance
// from the newest contest of the whole table, whatever :c1 and :c2 are. With 3000 as the newest
// and 2990 as the last match, naosai is 10. Without a match both are null.
QString TDM::lastContestStatement(int n)
{
    return QStringLiteral("Select max(concurso) ultimo,  ((select max(concurso) from lotofacil) - max(concurso)) as naosai "
                          "from lotofacil where ") +
           drawTests(n) + QStringLiteral(" and (concurso between :c1 and :c2)");
}

// Sizes without a set, such as 11 and 14, give null, which runCount() turns into a Db::Error.
RowSet *TDM::countQuery(int n) const
{
    switch (n) {
    case 1: return IBQQuantasVezes;
    case 2: return IBQQuantasVezesDuque;
    case 3: return IBQQuantasVezesTerno;
    case 4: return IBQQuantasVezesQuadra;
    case 5: return IBQQuantasVezesQuina;
    case 6: return IBQQuantasVezesSena;
    case 7: return IBQQuantasVezesSete;
    case 8: return IBQQuantasVezesOitavo;
    case 9: return IBQQuantasVezesNono;
    case 10: return IBQQuantasVezes10;
    case 12: return IBQQuantasVezesDoze;
    case 13: return IBQQuantasVezes13;
    case 16: return IBQQuantasVezes16;
    case 18: return IBQQuantasVezes18;
    case 24: return IBQQuantasVezes24;
    default: return nullptr;
    }
}

// Has sets of its own for 8, 9 and 12 and shares the rest with countQuery(). As prepared
// statements are cached by set, the two families do not reuse each other's for those sizes.
RowSet *TDM::crossCountQuery(int n) const
{
    switch (n) {
    case 8: return IBQQuantasVezes8;
    case 9: return IBQQuantasVezesNove;
    case 12: return IBQQuantasVezes12;
    default: return countQuery(n);
    }
}

RowSet *TDM::lastContestQuery(int n) const
{
    switch (n) {
    case 1: return IBQConcurso;
    case 2: return IBQConcursoDuque;
    case 3: return IBQConcursoTerno;
    case 4: return IBQConcursoQuadra;
    case 5: return IBQConcursoQuina;
    case 6: return IBQConcursoSena;
    case 8: return IBQConcursoOitavo;
    case 9: return IBQConcursoNono;
    case 12: return IBQConcursoDoze;
    default: return nullptr;
    }
}

// Returns the cached statement for a set, preparing it on first use. The key is the set and not
// its text, so the text has to stay unchanged while cached. The reference points into the cache,
// which a later call may empty, so use it at once.
QSqlQuery &TDM::preparedQuery(const RowSet *query)
{
    // Statements prepared before the connection was opened again no longer run.
    if (!connected() || Db::opening(ADOConnection1()) != m_preparedOpening)
        m_prepared.clear();
    auto it = m_prepared.find(query);
    if (it != m_prepared.end())
        return it.value();
    QSqlQuery q(openedConnection());
    // Read after openedConnection(), which may have opened the connection anew; an earlier value
    // would make the next call throw away this statement.
    m_preparedOpening = Db::opening(ADOConnection1());
    // A failed prepare leaves the cache untouched, so the next call tries again. The database's
    // own text is preferred, with Qt's general text when it is empty.
    if (!q.prepare(query->statement()))
        throw Db::Error(q.lastError().databaseText().isEmpty() ? q.lastError().text() : q.lastError().databaseText());
    return m_prepared.insert(query, q).value();
}

namespace {

// Runs the statement of a set without opening the set, so its rows and cursor stay as they are.
// numbers must have one entry for each :p parameter of that statement.
int runAggregate(RowSet *query, const QList<int> &numbers, int c1, int c2, const char *column)
{
    // The set's parent leads back to the module that owns the connection. A null set takes the
    // same path to the error.
    auto *dm = query ? qobject_cast<TDM *>(query->parent()) : nullptr;
    if (!dm)
        throw Db::Error(QStringLiteral("Consulta de contagem inexistente para %1 números").arg(numbers.size()));
    QSqlQuery &q = dm->preparedQuery(query);
    for (int i = 0; i < numbers.size(); ++i)
        q.bindValue(QStringLiteral(":p%1").arg(i + 1), numbers[i]);
    q.bindValue(QStringLiteral(":c1"), c1);
    q.bindValue(QStringLiteral(":c2"), c2);
    Db::exec(q);
    // A null aggregate also converts to 0, so 0 from runLastContest() means that no draw matched.
    const int value = Db::next(q) ? q.value(QLatin1String(column)).toInt() : 0;
    // Frees the result but keeps the statement prepared, ready for new values in the next call.
    q.finish();
    return value;
}

} // namespace

int TDM::runCount(RowSet *query, const QList<int> &numbers, int c1, int c2)
{
    // Qt finds a field by name without regard to case, so CONTADOR matches the alias contador.
    return runAggregate(query, numbers, c1, c2, "CONTADOR");
}

int TDM::runLastContest(RowSet *query, const QList<int> &numbers, int c1, int c2)
{
    return runAggregate(query, numbers, c1, c2, "ULTIMO");
}

// DISTINCT gives each name once, however many rows carry it. The statement has no ORDER BY, so
// callers cannot count on a sequence.
QStringList TDM::RetornaNomeApostas(const QString &kind)
{
    const PartitionKind &k = requireKind(kind);
    QSqlQuery q = Db::exec(openedConnection(), QLatin1String(k.selectNames));
    QStringList names;
    while (Db::next(q))
        names << q.value(0).toString();
    return names;
}

QString TDM::OpenDialog11Filter()
{
    // Two semicolons separate the filters in Qt's file dialogs, so this offers .txt and .apo as
    // separate choices.
    return QStringLiteral("txt (*.txt);;apo (*.apo)");
}
