/*
 * Stores the contests of a results page in one game's draw table, turning page text into typed
 * column values and refusing the whole import when something does not fit. write() is the entry:
 * it loads the table's layout through prepare() when that is not done yet, checks that the page's
 * rows are whole, then opens a transaction. Inside it, each contest not yet stored goes through
 * convert() and checkDraws() before the insert. The column lists filled by prepare() are shared by
 * position, so index c means the same column in m_columns, m_kinds, m_lengths and the row's cells.
 * Failures found here leave as ImportError with a message for the player.
 */
#include "ResultsImport.h"
#include "Database.h"
#include "DrawCheck.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Stricter than QString::toInt, which also takes a sign: "+5" is refused here. An empty string is
// refused too. Length is not judged, so "99999999999" passes and the caller must still check the
// conversion for overflow.
bool allDigits(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Picks the branch of convert() for a column from the type the driver reports. A type not listed,
// such as a time, falls to Text and is bound as a string.
ResultsWriter::Kind kindOf(const QSqlField &f)
{
    switch (f.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return ResultsWriter::Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return ResultsWriter::Kind::Decimal;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ResultsWriter::Kind::Date;
    default:
        return ResultsWriter::Kind::Text;
    }
}

// "-5": digits after a minus sign.
bool isNegative(const QString &s)
{
    return s.startsWith(QLatin1Char('-')) && allDigits(s.mid(1));
}

// A row the database would not take. Two imports of one game at once (two programs
// open on one database) meet on the contest's key: that is said plainly, not in the
// engine's words.
QString refusedRowText(const QSqlError &e, const QString &contest, const GameInfo &game)
{
    // The engine's code for a key already taken (SQLCODE -803).
    if (e.nativeErrorCode() == QLatin1String("-803"))
        return QStringLiteral("O concurso %1 da %2 acabou de ser gravado por outra importação feita ao mesmo tempo "
                              "(há outro Palvexo aberto?). Importe de novo para trazer os concursos que faltam.")
            .arg(contest, game.displayName());
    // The engine's own text is preferred; the driver's combined text stands in when the engine
    // gave none. The same string is searched for a write failure and then shown.
    const QString text = (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
    // A full disk is no fault of the row, and the whole import is rolled back.
    if (const QString reason = Db::writeFailureReason(text); !reason.isEmpty())
        return QStringLiteral("Os resultados da %1 não foram importados: não foi possível gravar no arquivo do banco de "
                              "dados (%2). Nada foi gravado.\r\n%3")
            .arg(game.displayName(), reason, text);
    return QStringLiteral("Concurso %1: o banco de dados recusou a linha: %2").arg(contest, text);
}

// Used for messages alone, so that an empty first cell still gives a readable sentence. The stored
// number comes from convert().
QString contestText(const QString &cell)
{
    const QString t = cell.trimmed();
    return t.isEmpty() ? QStringLiteral("(sem número)") : t;
}

} // namespace

ResultsWriter::ResultsWriter(QSqlDatabase db, const ResultsGame &game)
    : m_db(std::move(db)), m_game(game)
{
}

// Reads the layout in two steps: the column names and types from the driver's record, the
// character limits from the catalogue. It must run before fits(), checkDraws() or the insert, as
// all of them index the lists it fills.
void ResultsWriter::prepare()
{
    if (!m_db.isOpen())
        throw ImportError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    const QString table = m_game.info().drawTableName();
    const QSqlRecord rec = m_db.record(table);
    if (rec.isEmpty())
        throw ImportError(QStringLiteral("A tabela %1 não foi encontrada no banco de dados.").arg(table));
    // Cells are paired with columns by position alone, so a table with one column more or less
    // would leave a column without a value or a cell without a place.
    if (rec.count() != m_game.cellsKept)
        throw ImportError(QStringLiteral("A tabela %1 tem %2 colunas, mas a página de resultados traz %3 valores por concurso.")
                              .arg(table).arg(rec.count()).arg(m_game.cellsKept));
    // write() takes the contest number from cell 0 and reads the stored contests from the first
    // column, so both must be the contest's.
    if (rec.fieldName(0).compare(m_game.info().contestColumnName(), Qt::CaseInsensitive) != 0)
        throw ImportError(QStringLiteral("A primeira coluna da tabela %1 não é a do número do concurso.").arg(table));

    // The text columns' limits in characters (the catalogue's byte lengths depend on
    // the character set).
    QHash<QString, int> characters;
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        // A column's length is held by its field source, hence the join. Numbers and dates have a
        // null character length and get no entry in the hash.
        q.prepare(QStringLiteral("SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS rf "
                                 "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                 "WHERE rf.RDB$RELATION_NAME = ?"));
        q.addBindValue(table);
        Db::exec(q);
        while (Db::next(q))
            if (!q.value(1).isNull())
                characters.insert(q.value(0).toString().toUpper(), q.value(1).toInt());
    }

    // Column names cannot be bound as values; write() joins them into the INSERT text, so this
    // pattern decides what may stand there.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    m_columns.clear();
    m_kinds.clear();
    m_lengths.clear();
    for (int i = 0; i < rec.count(); ++i) {
        const QSqlField f = rec.field(i);
        // Names come from the database's own catalogue; still, only plain names go into SQL.
        if (!identifier.match(f.name()).hasMatch())
            throw ImportError(QStringLiteral("A coluna \"%1\" da tabela %2 tem um nome inesperado.").arg(f.name(), table));
        m_columns << f.name().toUpper();
        m_kinds << kindOf(f);
        // -1 means no limit: convert() checks the length only when the limit is above zero.
        m_lengths << (kindOf(f) == Kind::Text ? characters.value(f.name().toUpper(), -1) : -1);
    }
    // Keeps the positions of each draw's numbers instead of their names, so checkDraws() can index
    // the converted values directly. The lookup uses upper case because m_columns was filled in
    // upper case.
    m_drawColumns.clear();
    const GameInfo &g = m_game.info();
    for (int d = 1; d <= g.drawsPerContest; ++d) {
        QList<int> draw;
        for (const QString &name : g.numberColumns(d)) {
            const qsizetype at = m_columns.indexOf(name.toUpper());
            if (at < 0)
                throw ImportError(QStringLiteral("A tabela %1 não tem a coluna %2.").arg(table, name));
            draw << int(at);
        }
        m_drawColumns << draw;
    }
}

// Trims the cell and parses it by the column's kind. An empty cell gives a null that still carries
// a type, so the bound value is typed even without content. The contest and column arguments serve
// the error message only.
QVariant ResultsWriter::convert(const QString &cell, Kind kind, int maxLength, const QString &contest,
                                const QString &column)
{
    const QString s = cell.trimmed();
    const auto fail = [&](const QString &what) {
        return ImportError(QStringLiteral("Concurso %1, coluna %2: o valor \"%3\" %4.").arg(contest, column, s, what));
    };
    switch (kind) {
    case Kind::Integer: {
        if (s.isEmpty())
            return QVariant(QMetaType::fromType<int>());
        bool ok = false;
        const int v = s.toInt(&ok);
        // A negative number would fail the digit test as well, so it is tested first to get its
        // own message. "-5" is reported as negative, "5a" as no integer, and "99999999999" passes
        // the digit test but fails toInt by overflow.
        if (isNegative(s))
            throw fail(QStringLiteral("é um número negativo, que a coluna não aceita"));
        if (!allDigits(s) || !ok)
            throw fail(QStringLiteral("não é um número inteiro"));
        return v;
    }
    case Kind::Decimal: {
        if (s.isEmpty())
            return QVariant(QMetaType::fromType<double>());
        const qsizetype comma = s.indexOf(QLatin1Char(','));
        const QString whole = comma < 0 ? s : s.left(comma);
        const QString fraction = comma < 0 ? QString() : s.mid(comma + 1);
        if (isNegative(whole) && (comma < 0 || allDigits(fraction)))
            throw fail(QStringLiteral("é um valor negativo, que a coluna não aceita"));
        if (!allDigits(whole) || (comma >= 0 && !allDigits(fraction)))
            throw fail(QStringLiteral("não é um valor numérico válido"));
        bool ok = false;
        const double v = (comma < 0 ? whole : whole + QLatin1Char('.') + fraction).toDouble(&ok);
        // Reached by a run of digits too large for a double, which passes the digit tests.
        if (!ok)
            throw fail(QStringLiteral("não é um valor numérico válido"));
        return v;
    }
    case Kind::Date: {
        if (s.isEmpty())
            return QVariant(QMetaType::fromType<QDateTime>());
        static const QRegularExpression form(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
        // Both tests are needed: the pattern holds the cell to two, two and four digits, so
        // "1/2/2020" fails, while the date check catches days that do not exist, such as
        // "31/02/2020".
        const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
        if (!form.match(s).hasMatch() || !d.isValid())
            throw fail(QStringLiteral("não é uma data válida no formato dd/mm/aaaa"));
        // Bound as midnight of that day, which serves date and timestamp columns alike, since
        // kindOf() puts both under Date.
        return QDateTime(d, QTime(0, 0));
    }
    case Kind::Text:
        if (s.isEmpty())
            return QVariant(QMetaType::fromType<QString>());
        // A text of exactly maxLength is accepted. The length is that of the trimmed text, which
        // is also what gets stored.
        if (maxLength > 0 && s.size() > maxLength)
            throw fail(QStringLiteral("tem mais de %1 caracteres").arg(maxLength));
        return s;
    }
    return {};
}

// Tries a cell against a column and turns convert()'s exception into false. It serves the guess in
// shortRowDetail() and decides nothing about what is stored, which is why the contest passed on is
// empty.
bool ResultsWriter::fits(const QString &cell, int column) const
{
    if (column >= m_columns.size())
        return true;   // a cell the table does not keep takes anything
    QVariant v;
    try {
        v = convert(cell, m_kinds.at(column), m_lengths.at(column), QString(), m_columns.at(column));
    } catch (const ImportError &) {
        return false;
    }
    // A row cannot do without its contest number, so an empty cell does not fit column 0, though
    // it fits other columns.
    if (column == 0)
        return !v.isNull();
    const GameInfo &g = m_game.info();
    // For a drawn number the type alone tells little, as a contest number is an integer too. The
    // range of the game is tested as well, after fromStored() has turned the stored form into the
    // number played.
    if (!v.isNull() && g.allNumberColumns().contains(m_columns.at(column), Qt::CaseInsensitive))
        return g.isValidNumber(g.fromStored(v.toInt()));
    return true;
}

// Which column a row short of cells lacks, as far as the cells' values tell.
QString ResultsWriter::shortRowDetail(const QStringList &cells) const
{
    // The returned text is appended to the message of checkMarkedRows(), hence the leading
    // semicolon. It is empty when the values allow no guess.
    const int n = m_game.cellsPerRow;
    const int size = int(cells.size());
    const int missing = n - size;
    if (missing == 1) {
        // A gap at column p: the cells before it fill their own columns, the cells
        // after it the next ones. Every p the values allow is a candidate.
        QList<int> gaps;
        // With n = 4 and three cells, p = 1 tests cell 0 against column 0, cell 1 against column 2
        // and cell 2 against column 3. p = 3 shifts nothing and stands for a missing last cell.
        for (int p = 0; p < n; ++p) {
            bool ok = true;
            for (int i = 0; i < size && ok; ++i)
                ok = fits(cells.at(i), i < p ? i : i + 1);
            if (ok)
                gaps << p;
        }
        // Positions from kept onwards are cells the page has but the table does not store, so they
        // have no column name to show.
        const int kept = int(m_columns.size());
        QList<int> named;
        for (int p : gaps)
            if (p < kept)
                named << p;
        // Two cases meet here: no position fits at all, or the gap can only lie among the cells
        // that are not stored, in which case the last stored column is the nearest name to give.
        if (named.isEmpty())
            return gaps.isEmpty() ? QString()
                                  : QStringLiteral("; falta a célula que segue a coluna %1").arg(m_columns.last());
        if (named.size() == 1 && gaps.size() == 1)
            return QStringLiteral("; falta a coluna %1").arg(m_columns.at(named.first()));
        // The gaps were collected in rising order, so the first and last bound the range. Gaps 2,
        // 3 and 4 name columns 2 and 4; when the last gap lies past the stored columns, the range
        // ends at the last stored one.
        return QStringLiteral("; falta o valor de uma das colunas %1 a %2")
            .arg(m_columns.at(named.first()), gaps.last() < kept ? m_columns.at(gaps.last()) : m_columns.last());
    }
    // With several cells missing only one case is tried: the row breaks off at its end and the
    // cells present sit in their own columns. The size test also keeps m_columns.at(size) in
    // range.
    if (missing > 1 && size < m_columns.size()) {
        for (int i = 0; i < size; ++i)
            if (!fits(cells.at(i), i))
                return QString();
        return QStringLiteral("; falta a coluna %1 e as seguintes").arg(m_columns.at(size));
    }
    return QString();
}

// ResultsPage::rows() cuts the page every cellsPerRow lines, so one missing cell would shift all
// later contests by one column. Comparing the page's own row marks with the expected count finds
// the row that is really at fault, before anything is cut.
void ResultsWriter::checkMarkedRows(const QStringList &resultLines, const QList<int> &rowStarts) const
{
    // Only a page whose every result line sits in a marked row is checked this way.
    if (rowStarts.isEmpty() || rowStarts.first() != 0)
        return;
    const int n = m_game.cellsPerRow;
    for (qsizetype r = 0; r < rowStarts.size(); ++r) {
        const int begin = rowStarts.at(r);
        // A row ends where the next one begins, and the last one at the end of the lines. With
        // starts 0, 4, 7, eleven lines and n = 4, the counts are 4, 3 and 4, so the second row is
        // refused.
        const int end = r + 1 < rowStarts.size() ? rowStarts.at(r + 1) : int(resultLines.size());
        const int count = end - begin;
        if (count == n)
            continue;
        QStringList cells;
        // Cleaned as rows() does it, so the guess about the missing column judges the text that an
        // import would convert.
        for (int i = begin; i < end; ++i)
            cells << ResultsPage::cleanCell(resultLines.at(i));
        const QString contest = contestText(cells.value(0));
        if (count > n)
            throw ImportError(QStringLiteral("O concurso %1 tem %2 valores na página, mais que os %3 esperados.")
                                  .arg(contest)
                                  .arg(count)
                                  .arg(n));
        throw ImportError(QStringLiteral("O concurso %1 está incompleto na página: tem %2 dos %3 valores esperados%4.")
                              .arg(contest)
                              .arg(count)
                              .arg(n)
                              .arg(shortRowDetail(cells)));
    }
}

// Runs on converted values, before they are bound. A draw without fault is rewritten in place in
// the table's stored form; a faulty one throws and ends the import.
void ResultsWriter::checkDraws(const QString &contest, const QStringList &cells, QVariantList &values) const
{
    const GameInfo &g = m_game.info();
    for (int d = 0; d < m_drawColumns.size(); ++d) {
        const QList<int> &columns = m_drawColumns.at(d);
        QList<std::optional<int>> numbers;
        // A null cell stays distinct from a zero: it goes on as nullopt, so that checkDraw can
        // report a missing number.
        for (int c : columns)
            numbers << (values.at(c).isNull() ? std::nullopt : std::optional<int>(values.at(c).toInt()));
        const DrawFault fault = checkDraw(g, numbers);
        if (!fault) {
            for (int c : columns)
                values[c] = g.toStored(g.fromStored(values.at(c).toInt()));
            continue;
        }
        const QString which = g.drawsPerContest < 2 ? QString()
                              : d == 0            ? QStringLiteral(", no primeiro sorteio,")
                                                  : QStringLiteral(", no segundo sorteio,");
        const QString head = QStringLiteral("O concurso %1 da %2 traz%3 ").arg(contest, g.displayName(), which);
        // The positions in the fault count from 1, the column list from 0: position 3 is
        // columns.at(2).
        const int at = columns.at(fault.position - 1);
        switch (fault.kind) {
        case DrawFault::Missing:
            throw ImportError(head
                              + QStringLiteral("um sorteio incompleto: falta o número da coluna %1 (o sorteio tem %2 "
                                               "números).")
                                    .arg(m_columns.at(at))
                                    .arg(g.drawnPerContest));
        case DrawFault::OutOfRange:
            // Shows the cell as the page gave it, so the player can find it there. The repeated
            // number below is instead rebuilt from its stored form and padded to two digits, 5
            // becoming "05".
            throw ImportError(head + QStringLiteral("o número %1 (coluna %2), fora da faixa do jogo (%3).")
                                         .arg(cells.at(at).trimmed(), m_columns.at(at), drawRangeText(g)));
        case DrawFault::Repeated:
            throw ImportError(head + QStringLiteral("o número %1 duas vezes (colunas %2 e %3).")
                                         .arg(QStringLiteral("%1").arg(g.toStored(fault.number), 2, 10, QLatin1Char('0')),
                                              m_columns.at(columns.at(fault.earlier - 1)), m_columns.at(at)));
        case DrawFault::None:
            break;
        }
    }
}

// The page checks come first and need no transaction. From the WriteUnit on, any exception leaves
// before commit() is reached, so a fault in the last contest also undoes the first.
ImportCounts ResultsWriter::write(const QStringList &resultLines, const Progress &progress, const QList<int> &rowStarts)
{
    if (m_columns.isEmpty())
        prepare();
    const QString table = m_game.info().drawTableName();
    const QString key = m_columns.first();

    if (resultLines.isEmpty())
        throw ImportError(QStringLiteral("A página de resultados \"%1\" não traz nenhuma linha de resultado.").arg(m_game.page()));

    // Goes before rows() because its message can point at the short row itself; the check after
    // rows() sees only that the lines ran out at the end.
    checkMarkedRows(resultLines, rowStarts);
    const QList<ResultsPage::Row> rows = ResultsPage::rows(resultLines, m_game.cellsKept, m_game.cellsPerRow);
    // Every row must be whole: a short one would be stored with empty columns and,
    // since stored contests are never updated, could not be mended by a later import.
    const ResultsPage::Row &last = rows.last();
    // Only the last row can be short, as rows() fills each one before starting the next: ten lines
    // at four per row give 4, 4 and 2. The empty page was refused above, so last exists.
    if (last.lineCount != m_game.cellsPerRow) {
        QString text = QStringLiteral("O concurso %1 está incompleto na página: tem %2 dos %3 valores esperados")
                           .arg(contestText(last.cells.value(0)))
                           .arg(last.lineCount)
                           .arg(m_game.cellsPerRow);
        // The number of cells present is also the index of the first column without one. When only
        // cells that are not stored are missing, the two sizes are equal and no column is named.
        if (last.cells.size() < m_columns.size())
            text += QStringLiteral("; falta a coluna %1").arg(m_columns.at(last.cells.size()));
        throw ImportError(text + QLatin1Char('.'));
    }

    Db::WriteUnit unit(m_db);

    // The stored contest numbers are read once, so the loop needs no query per row.
    QSet<int> present;
    {
        QSqlQuery q = Db::exec(m_db, QStringLiteral("SELECT %1 FROM %2").arg(key, table));
        while (Db::next(q))
            present.insert(q.value(0).toInt());
    }

    // One placeholder per column, in the order of m_columns; the bindValue(c, ...) calls below
    // rely on that order. The statement is prepared once and bound anew for each contest.
    QStringList marks;
    for (int i = 0; i < m_columns.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(m_db);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, m_columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
        throw Db::Error(insert.lastError().databaseText().isEmpty() ? insert.lastError().text()
                                                                     : insert.lastError().databaseText());

    ImportCounts counts;
    const int total = int(rows.size());
    for (int r = 0; r < total; ++r) {
        const ResultsPage::Row &row = rows.at(r);
        const QString contest = contestText(row.cells.value(0));
        const QString contestCell = row.cells.value(0).trimmed();
        // Tested before convert() so that "0", "000" and "-3" get a message about contest numbers
        // and not about a column. An empty cell passes this test and is caught as a null just
        // below.
        if (isNegative(contestCell) || (allDigits(contestCell) && contestCell.toLongLong() == 0))
            throw ImportError(QStringLiteral("A página traz o concurso \"%1\", que não pode ser: o número de um concurso "
                                             "é um número inteiro maior que zero.")
                                  .arg(contestCell));
        const QVariant number = convert(row.cells.value(0), Kind::Integer, -1, contest, key);
        if (number.isNull())
            throw ImportError(QStringLiteral("Há um concurso sem número na página (coluna %1).").arg(key));
        // A contest already known is skipped before its other cells are converted, so a fault in
        // them does not stop the import. As each inserted number joins the set, a contest listed
        // twice on the page is inserted once and counted once as skipped.
        if (present.contains(number.toInt())) {
            ++counts.skipped;
        } else {
            QVariantList values;
            // The cells can be indexed without a check because prepare() matched the column count
            // to cellsKept and a short last row was refused above.
            for (int c = 0; c < m_columns.size(); ++c)
                values << convert(row.cells.at(c), m_kinds.at(c), m_lengths.at(c), contest, m_columns.at(c));
            checkDraws(contest, row.cells, values);
            for (int c = 0; c < m_columns.size(); ++c)
                insert.bindValue(c, values.at(c));
            // Two failures are told apart here: a lock wait arrives as an exception and gets the
            // contest added to its text, while a plain false is explained by refusedRowText() from
            // the statement's last error. Other exceptions pass through to the caller.
            bool written = false;
            try {
                written = Db::run(insert);
            } catch (const Db::LockWaitError &e) {
                throw ImportError(QStringLiteral("O concurso %1 da %2 não pôde ser gravado. %3")
                                      .arg(contest, m_game.info().displayName(), QString::fromUtf8(e.what())));
            }
            if (!written)
                throw ImportError(refusedRowText(insert.lastError(), contest, m_game.info()));
            // Added only once the row is in, so the set mirrors what the transaction holds.
            present.insert(number.toInt());
            ++counts.inserted;
        }
        // Skipped contests count as progress too, so the last call reports total of total. An
        // empty function means nobody is listening.
        if (progress)
            progress(r + 1, total);
    }
    unit.commit();
    return counts;
}
