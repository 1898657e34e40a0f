#pragma once
#include "Games.h"
#include "RowSet.h"
#include <QObject>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <array>

// The main data module: the connection every window of Palvexo reads draws through
// and the only one it writes with, the draw data sets windows bind to, the statements
// on the partition tables, and the conf.ini texts the windows use.
//
// Data sets are read whole when opened; windows may also run statements of their own
// on ADOConnection1(). Every write is one unit, committed when it completes.
class TDM : public QObject {
    Q_OBJECT
public:
    static constexpr const char *ConnectionName = "TDM";

    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    // conf.ini read (first run completed), connection opened; a failure shows the
    // error box and leaves the texts empty.
    void DataModuleCreate();

    QSqlDatabase ADOConnection1() const;
    bool connected() const;
    // Opens the connection when it is closed (no effect when open); Db::Error on failure.
    void openConnection();
    // Closes every data set and the connection.
    void closeConnection();

    QString skins, images, Database, initialskin, initialimage;

    // The numbers of the current row of ADOTabLotom15Pedras, kept after every scroll.
    std::array<int, 15> CurrentLotofacilDraw{};

    // Draw data sets, by game. Windows open, close and move them as they need.
    RowSet *ADOTabLotom15Pedras;          // Lotofácil, ascending; feeds CurrentLotofacilDraw
    EntryTable *ADOTabLotom15Pedras2;     // Lotofácil entry
    RowSet *ADOTabLotom15Pedras_AC;       // Lotofácil, descending
    RowSet *ADOQuery1;                    // Lotofácil numbers by contest
    RowSet *IBQuery1;                     // scratch: users set their own statement
    RowSet *ADOTabImprimir;
    RowSet *ibq_excluir;

    RowSet *ADOTabLotom6Pedras_quina;
    EntryTable *ADOTabLotom6Pedras2_quina;
    RowSet *ADOQuery1_quina;
    RowSet *IBQuery1_quina;
    RowSet *IBQuery2_quina;
    RowSet *ADOTabImprimir_quina;

    RowSet *ADOTabLotom6Pedras;           // Mega-Sena
    EntryTable *ADOTabLotom6Pedras2;
    RowSet *ADOTabLotom6Pedras_AC;
    RowSet *ADOTabMega6P;
    RowSet *ADOQuery1_msena;
    RowSet *IBQuery1_msena;
    RowSet *IBQuery2;
    RowSet *ADOTabImprimir_msena;

    RowSet *ADOTabLotom6Pedras_dplsena;
    EntryTable *ADOTabLotom6Pedras2_dplsena;
    RowSet *ADOQuery1_dplsena;
    RowSet *IBQuery1_dplsena;
    RowSet *IBQuery2_dplsena;
    RowSet *ADOTabLotom6Pedras3_dplsena;
    RowSet *ADOTabLotom6Pedras4_dplsena;
    RowSet *ADOTabImprimir_dplsena;

    RowSet *ADOTabLotom20Pedras;          // Lotomania
    EntryTable *ADOTabLotom20Pedras2;
    RowSet *ADOTabLotom20Pedras_AC;
    RowSet *ADOQuery1_mania;
    RowSet *IBQuery1_mania;
    RowSet *ADOTabImprimir_mania;
    RowSet *ibq_excluir_mania;

    // One partition by name (parameter pNome).
    RowSet *IBQDuque, *IBQTerno, *IBQQuadra, *IBQuina, *IBSena, *IBQOitavo, *IBQnono, *IBQdoze;

    // Lotofácil draws holding every one of the numbers :p1 … :pN with CONCURSO between
    // :c1 and :c2: their count (CONTADOR) and the newest of them (ULTIMO, null when none;
    // NAOSAI is the table's newest contest minus ULTIMO).
    RowSet *IBQQuantasVezes, *IBQQuantasVezesDuque, *IBQQuantasVezesTerno, *IBQQuantasVezesQuadra,
        *IBQQuantasVezesQuina, *IBQQuantasVezesSena, *IBQQuantasVezesSete, *IBQQuantasVezesOitavo,
        *IBQQuantasVezesNono, *IBQQuantasVezes8, *IBQQuantasVezesNove, *IBQQuantasVezes10, *IBQQuantasVezesDoze,
        *IBQQuantasVezes12, *IBQQuantasVezes13, *IBQQuantasVezes16, *IBQQuantasVezes18, *IBQQuantasVezes24;
    RowSet *IBQConcurso, *IBQConcursoDuque, *IBQConcursoTerno, *IBQConcursoQuadra, *IBQConcursoQuina,
        *IBQConcursoSena, *IBQConcursoOitavo, *IBQConcursoNono, *IBQConcursoDoze;

    // The statements of those queries for n numbers.
    static QString countStatement(int n);
    static QString lastContestStatement(int n);
    // The count query of n numbers (1 … 9, 10, 12, 13, 16, 18, 24) and the last-contest
    // query of a partition size (1 … 6, 8, 9, 12); nullptr for other sizes.
    RowSet *countQuery(int n) const;
    RowSet *lastContestQuery(int n) const;
    // The count query the cross windows use for n numbers (3 … 10, 12, 13, 16, 18, 24).
    RowSet *crossCountQuery(int n) const;
    // Runs one of them with every parameter bound by name: CONTADOR, or ULTIMO with null
    // read as 0. Db::Error on failure or a wrong number count. The statement is prepared
    // once per opened connection (preparing the long ones cost more than running them).
    static int runCount(RowSet *query, const QList<int> &numbers, int c1, int c2);
    static int runLastContest(RowSet *query, const QList<int> &numbers, int c1, int c2);
    // The statement of one of this module's data sets, prepared on the opened connection.
    QSqlQuery &preparedQuery(const RowSet *query);

    RowSet *versao_banco;

    // The draw query of a game (the one ReloadGameDraws reopens).
    RowSet *drawQuery(GameCode game) const;
    EntryTable *entryTable(GameCode game) const;
    // Every data set of the module.
    QList<RowSet *> dataSets() const;

    // Partitions; kind is "Duque", "Terno", "Quadra", "Quina", "Sena", "Oitavo", "Nono"
    // or "Doze", exactly. Saves one partition and commits it; an unknown kind or a
    // database error throws Db::Error.
    bool SaveGenerics(const QString &kind, const QString &name, const std::array<int, 25> &positions);
    // Deletes the partitions of that name and commits; false (and nothing else undone)
    // when the kind is unknown or the database refuses, with the database's text in error.
    bool Delete(const QString &kind, const QString &name, QString *error = nullptr);
    // The partition of that name (blanks around it dropped) replaced by these numbers:
    // the delete and the insert commit together or not at all. Db::Error on failure.
    void ReplacePartition(const QString &kind, const QString &name, const std::array<int, 25> &positions);
    // The stored partition names of the kind; an unknown kind throws Db::Error.
    QStringList RetornaNomeApostas(const QString &kind);

    // The slot columns of a partition table, in order.
    static QStringList partitionColumns(const QString &kind);

    // The file filter of the bet files the generators open.
    static QString OpenDialog11Filter();

    void ADOTabLotom15PedrasAfterScroll();

private:
    QSqlDatabase openedConnection();
    RowSet *query(const char *name, const QString &statement);
    EntryTable *entry(const char *name, const char *table, const char *key, bool ordered,
                      QList<EntryTable::Default> defaults);


    QString m_databaseName;
    QHash<const RowSet *, QSqlQuery> m_prepared;
    quint64 m_preparedOpening = 0;   // the connection's opening they were prepared under
};

extern TDM *DM;
