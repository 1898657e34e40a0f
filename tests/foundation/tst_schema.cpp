// The results database as delivered: every table, column, type and column order the
// programs and the results import rely on.
#include "Database.h"
#include "TestProgramFolder.h"
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>

namespace {

// "BOLA1..15:I" expands to BOLA1:I … BOLA15:I. Types: I int, T timestamp,
// D double precision, N numeric(18,4), S varchar(3), V10/V15 varchar names.
QStringList expand(const QString &spec)
{
    QStringList out;
    static const QRegularExpression range(QStringLiteral("^(\\w*?)(\\d+)\\.\\.(\\d+)(\\w*):(\\w+)$"));
    for (const QString &item : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto m = range.match(item);
        if (m.hasMatch()) {
            const int from = m.captured(2).toInt(), to = m.captured(3).toInt();
            // Ranges may run downwards, because column order is part of what is compared:
            // GANHADORES_15..11_NMEROS starts with GANHADORES_15_NMEROS and ends with
            // GANHADORES_11_NMEROS.
            const int step = from <= to ? 1 : -1;
            // The end test comes after the append, so both ends are included in either direction
            // and a range such as 4..4 gives one item.
            for (int i = from;; i += step) {
                out << m.captured(1) + QString::number(i) + m.captured(4) + QLatin1Char(':') + m.captured(5);
                if (i == to)
                    break;
            }
        } else {
            // An item without a range passes through unchanged, so it must already be written as
            // NAME:TYPE.
            out << item;
        }
    }
    return out;
}

// Builds the expected columns of a table that splits 25 numbers into groups of k. The first column
// of a group carries only the group number, the others add a letter: DUQUE with k = 2 gives
// DUQUE1, DUQUE1A, DUQUE2, DUQUE2A and so on to DUQUE13. k must be positive, since with 0 nothing
// would be taken from left and the loop would not end.
QStringList partitionColumns(const QString &table, int k, const QString &nameType)
{
    QStringList out{QStringLiteral("NOME:") + nameType};
    int left = 25;
    for (int g = 1; left > 0; ++g) {
        // The last group takes what remains: with k = 8 the groups hold 8, 8, 8 and 1, so the
        // fourth has a single column without a letter.
        const int n = qMin(k, left);
        for (int j = 0; j < n; ++j)
            out << table + QString::number(g) + (j ? QString(QChar('A' + j - 1)) : QString()) + QStringLiteral(":I");
        left -= n;
    }
    return out;
}

// Turns a row of Firebird's column catalogue into the letters used by expand. Whatever the tables
// are not expected to contain becomes a code starting with a question mark, which matches no
// expected entry and so shows up as a difference.
QString typeCode(int fieldType, int subType, int scale, int precision, int charLength)
{
    switch (fieldType) {
    // Firebird also keeps small scaled numerics in this type, so only scale 0 counts as a plain
    // integer.
    case 8: return scale == 0 ? QStringLiteral("I") : QStringLiteral("?");
    case 35: return QStringLiteral("T");
    case 27: return QStringLiteral("D");
    // The catalogue stores the scale as a negative number, so four decimals appear as -4. Sub type
    // 1 separates NUMERIC from DECIMAL and from a plain 64-bit integer.
    case 16: return (subType == 1 && scale == -4 && precision == 18) ? QStringLiteral("N") : QStringLiteral("?int64");
    case 37: return charLength == 3 ? QStringLiteral("S") : QStringLiteral("V") + QString::number(charLength);
    }
    return QStringLiteral("?%1").arg(fieldType);
}

} // namespace

// The tests share one connection, opened before the first and closed after the last. They only
// read, so none depends on what another did.
class SchemaTest : public QObject {
    Q_OBJECT
    TestProgramFolder *folder = nullptr;
    QSqlDatabase db;

    // Lists the real columns as NAME:TYPE in table order, the same form expand and
    // partitionColumns produce, so the two lists can be compared directly. A table that does not
    // exist gives an empty list, not an error.
    QStringList actualColumns(const QString &table)
    {
        QSqlQuery q(db);
        // System names are padded with blanks, hence TRIM, and attributes that do not apply to a
        // type are null, hence COALESCE. The sort by field position makes the result comparable,
        // as the catalogue promises no order of its own.
        q.prepare(QStringLiteral(
            "SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, COALESCE(f.RDB$FIELD_SUB_TYPE, 0), "
            "COALESCE(f.RDB$FIELD_SCALE, 0), COALESCE(f.RDB$FIELD_PRECISION, 0), COALESCE(f.RDB$CHARACTER_LENGTH, 0) "
            "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
            "WHERE rf.RDB$RELATION_NAME = ? ORDER BY rf.RDB$FIELD_POSITION"));
        q.addBindValue(table);
        Db::exec(q);
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + QLatin1Char(':')
                    + typeCode(q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        folder = new TestProgramFolder;
        db = folder->connect(QStringLiteral("schema"));
    }
    void cleanupTestCase()
    {
        // The member must let go of the connection first, because Qt complains when a connection
        // is removed while a handle still refers to it. The folder goes last, once nothing is
        // connected through it.
        db = QSqlDatabase();
        Db::disconnect(QStringLiteral("schema"));
        delete folder;
    }

    // Names are compared letter by letter, so odd spellings must stay: LOTOFACIL has
    // ESTIMATIVA_PREIMO where QUINA_L has ESTIMATIVA_PREMIO.
    void columns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("LOTOFACIL") << "LOTOFACIL" << expand(QStringLiteral(
            "CONCURSO:I DATASORTEIO:T BOLA1..15:I ARRECADACAO_TOTAL:D GANHADORES_15..11_NMEROS:I "
            "VALOR_RATEIO_15..11_NMEROS:D ACUMULADO_15_NMEROS:D ESTIMATIVA_PREIMO:D"));
        QTest::newRow("QUINA_L") << "QUINA_L" << expand(QStringLiteral(
            "RESULTADO:I DATA:T BOLA1..5:I ARRECADACAO_TOTAL:N GANHADORES_QUINA:I RATEIO_QUINA:N GANHADORES_QUADRA:I "
            "RATEIO_QUADRA:N GANHADORES_TERNO:I RATEIO_TERNO:N GANHADORES_DUQUE:I RATEIO_DUQUE:N ACUMULADO:S "
            "VALOR_ACUMULADO:N ESTIMATIVA_PREMIO:N SORTEIO_ESPECIAL_SAO_JOAO:N"));
        QTest::newRow("MEGASENA") << "MEGASENA" << expand(QStringLiteral(
            "CONCURSO:I DATA:T BOLA1..6:I ARREGADACAO_TOTAL:N GANHADORES_SENA:I RATEIO_SENA:N GANHADORES_QUINA:I "
            "RATEIO_QUINA:N GANHADORES_QUADRA:I RATEIO_QUADRA:N ACUMULADO:S VALOR_ACUMULADO:N ESTIMATIVA_PREMIO:N "
            "ACUMULADO_NATAL:N"));
        // The first digit after BOLA is the draw, the second the ball: 11..16 and 21..26 give six
        // columns each.
        QTest::newRow("DUPLASENA") << "DUPLASENA" << expand(QStringLiteral(
            "CONCURSO:I DATA:T BOLA11..16:I ARRECADACAO_TOTAL:N GANHADORES_SENA_1:I RATEIO_SENA_1:N ACUMULADO_SENA_1:S "
            "VALOR_ACUMULADOSENA_1:N GANHADORES_QUINA_1:I RATEIO_QUINA_1:N GANHADORES_QUADRA_1:I RATEIO_QUADRA_1:N "
            "GANHADOR_TERNO_1:I RATEIO_TERNO1:N BOLA21..26:I GANHADORES_SENA_2:I RATEIO_SENA2:N GANHADORES_QUINA_2:I "
            "RATEIO_QUINA_2:N GANHADORES_QUADRA_2:I RATEIO_QUADRA_2:N GANHADOR_TERNO_2:I RATEIO_TERNO_2:N "
            "ESTIMATIVA_PREIMO:N"));
        QTest::newRow("LOTOMANIA") << "LOTOMANIA" << expand(QStringLiteral(
            "CONCURSO:I DATA_SORTEIO:T BOLA1..20:I ARRECADACAO_TOTAL:N GANHADORES_20..15_NUMEROS:I "
            "GANHADORES_NENHUM_NUMEROS:I VALOR_RATEIO_20..15_NUMEROS:N VALOR_RATEIO_NENHUM_NUMEROS:N "
            "ACUMULADO_20..15_NUMEROS:N ACUMULADO_NENHUM_NUMERO:N ESTIMATIVA_PREMIO:N"));
        QTest::newRow("VERSAO") << "VERSAO" << QStringList{QStringLiteral("NUMERODAVERSAO:I")};
        QTest::newRow("DUQUE") << "DUQUE" << partitionColumns(QStringLiteral("DUQUE"), 2, QStringLiteral("V10"));
        QTest::newRow("TERNO") << "TERNO" << partitionColumns(QStringLiteral("TERNO"), 3, QStringLiteral("V10"));
        QTest::newRow("QUADRA") << "QUADRA" << partitionColumns(QStringLiteral("QUADRA"), 4, QStringLiteral("V10"));
        QTest::newRow("QUINA") << "QUINA" << partitionColumns(QStringLiteral("QUINA"), 5, QStringLiteral("V10"));
        QTest::newRow("SENA") << "SENA" << partitionColumns(QStringLiteral("SENA"), 6, QStringLiteral("V10"));
        QTest::newRow("OITAVO") << "OITAVO" << partitionColumns(QStringLiteral("OITAVO"), 8, QStringLiteral("V10"));
        QTest::newRow("NONO") << "NONO" << partitionColumns(QStringLiteral("NONO"), 9, QStringLiteral("V10"));
        // Twelve to a group gives 12, 12 and 1 columns, so the letters run up to K and the last
        // column is DOZE3. Its NOME is wider than in the other group tables.
        QTest::newRow("DOZE") << "DOZE" << partitionColumns(QStringLiteral("DOZE"), 12, QStringLiteral("V15"));
    }
    void columns()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, expected);
        QCOMPARE(actualColumns(table), expected);
    }

    // These figures are written out, not taken from expand, so a slip in a column specification
    // cannot hide here. LOTOFACIL, for example, has 2 + 15 + 1 + 5 + 5 + 2 = 30.
    void tableCounts()
    {
        // The spot checks of the column counts the import depends on.
        QCOMPARE(actualColumns(QStringLiteral("LOTOFACIL")).size(), 30);
        QCOMPARE(actualColumns(QStringLiteral("QUINA_L")).size(), 20);
        QCOMPARE(actualColumns(QStringLiteral("MEGASENA")).size(), 19);
        QCOMPARE(actualColumns(QStringLiteral("DUPLASENA")).size(), 34);
        QCOMPARE(actualColumns(QStringLiteral("LOTOMANIA")).size(), 45);
    }

    void versionIsThree()
    {
        QSqlQuery q = Db::exec(db, QStringLiteral("SELECT NUMERODAVERSAO FROM VERSAO"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        // A second row would leave the version ambiguous, so exactly one is allowed.
        QVERIFY(!q.next());
    }

    void contestIsThePrimaryKey_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::newRow("LOTOFACIL") << "LOTOFACIL" << "CONCURSO";
        QTest::newRow("QUINA_L") << "QUINA_L" << "RESULTADO";
        QTest::newRow("MEGASENA") << "MEGASENA" << "CONCURSO";
        QTest::newRow("DUPLASENA") << "DUPLASENA" << "CONCURSO";
        QTest::newRow("LOTOMANIA") << "LOTOMANIA" << "CONCURSO";
    }
    void contestIsThePrimaryKey()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QSqlQuery q(db);
        // Firebird backs a primary key with an index, and the segments of that index name the
        // key's columns, one row each.
        q.prepare(QStringLiteral(
            "SELECT TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS rc "
            "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
            "WHERE rc.RDB$RELATION_NAME = ? AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"));
        q.addBindValue(table);
        Db::exec(q);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), column);
        // A further row would mean a key of several columns, which would let the same contest
        // number be stored twice.
        QVERIFY(!q.next());
    }

    void deliveredDatabaseHoldsNoContests()
    {
        for (const QString &t : {QStringLiteral("LOTOFACIL"), QStringLiteral("QUINA_L"), QStringLiteral("MEGASENA"),
                                 QStringLiteral("DUPLASENA"), QStringLiteral("LOTOMANIA")}) {
            // A table name cannot be bound as a parameter, so it is joined into the text. COUNT(*)
            // returns a row even for an empty table, which is why next() must succeed.
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT COUNT(*) FROM ") + t);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(SchemaTest)
#include "tst_schema.moc"
