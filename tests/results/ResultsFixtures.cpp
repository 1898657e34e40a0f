/*
 * Builds the material of the import tests: contest makes the cells of one draw, each as page text
 * and as stored value, pageTexts takes the text side, page lays rows out as HTML and zip packs the
 * result in memory. kindOf decides a column's kind from its name and place, both for contest and
 * for the tests that compare stored values, so the two can't drift apart. The values follow from
 * game, contest number and column alone, so a test can work them out.
 */
#include "ResultsFixtures.h"
#include <QDate>
#include <QDateTime>
#include <QTemporaryDir>
#include <QFile>
#include <zip.h>

namespace Fixtures {

QByteArray zip(const QList<QPair<QString, QByteArray>> &entries, bool stored)
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    int err = 0;
    zip_t *za = zip_open(file.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        return {};
    QList<QByteArray> keep;   // the sources borrow the bytes until zip_close
    for (const auto &e : entries) {
        // The list holds a share of the bytes, so they stay in place even when the list itself
        // grows.
        keep << e.second;
        zip_source_t *src = zip_source_buffer(za, keep.last().constData(), zip_uint64_t(keep.last().size()), 0);
        const zip_int64_t idx = zip_file_add(za, e.first.toUtf8().constData(), src, ZIP_FL_OVERWRITE);
        if (stored)
            zip_set_file_compression(za, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    // The file is written here, so it can be read back only afterwards, and before the temporary
    // folder goes at the end of the function.
    zip_close(za);
    QFile f(dir.filePath(QStringLiteral("a.zip")));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

Kind kindOf(const QString &column, int index)
{
    if (index == 0 || column.startsWith(QLatin1String("BOLA")) || column.startsWith(QLatin1String("GANHADOR")))
        return Kind::Integer;
    if (column.startsWith(QLatin1String("DATA")))
        return Kind::Date;
    // Compared as whole names, since ACUMULADO_NATAL is an amount and falls through to Decimal.
    if (column == QLatin1String("ACUMULADO") || column == QLatin1String("ACUMULADO_SENA_1"))
        return Kind::Text;
    return Kind::Decimal;
}

QList<Cell> contest(const ResultsGame &game, const QStringList &columns, int number)
{
    QList<Cell> out;
    int ball = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const QString &c = columns.at(i);
        switch (kindOf(c, i)) {
        case Kind::Integer:
            if (i == 0) {
                out.append({QLocale(QLocale::Portuguese, QLocale::Brazil).toString(number), number});
            } else if (c.startsWith(QLatin1String("BOLA"))) {
                // Counts on through the ball columns of the row. Contest 1003 leaves 1 on division
                // by 3, so its balls are 02, 03, 04 and so on.
                ++ball;
                if (game.code == GameCode::Lotomania && ball == 1)
                    out.append({QStringLiteral("00"), 0});
                else
                    out.append({QStringLiteral("%1").arg(ball + number % 3, 2, 10, QLatin1Char('0')), ball + number % 3});
            } else {
                const int v = 1234 + i + number;
                out.append({QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v), v});
            }
            break;
        case Kind::Date: {
            // Days run from 1 to 28, so the date exists; contest 1003 gives 24/03/2005.
            const QDate d(2005, 3, 1 + number % 28);
            out.append({d.toString(QStringLiteral("dd/MM/yyyy")), QDateTime(d, QTime(0, 0))});
            break;
        }
        case Kind::Text:
            out.append(number % 2 ? Cell{QString::fromUtf8("NÃO"), QStringLiteral("NAO")}
                                  : Cell{QStringLiteral("SIM"), QStringLiteral("SIM")});
            break;
        case Kind::Decimal:
            // Neighbouring columns take different forms, as do neighbouring contests in one
            // column.
            switch ((i + number) % 3) {
            case 0:
                out.append({QStringLiteral("1.234.567,00"), 1234567.0});
                break;
            case 1:
                out.append({QStringLiteral("1.234,56"), 1234.56});
                break;
            default:
                out.append({QStringLiteral("0,00"), 0.0});
                break;
            }
            break;
        }
    }
    return out;
}

QStringList pageTexts(const QList<Cell> &cells)
{
    QStringList out;
    for (const Cell &c : cells)
        out << c.page;
    return out;
}

QString line(const QString &value)
{
    return QStringLiteral("\t\t<td rowspan=\"2\">") + value + QStringLiteral("</td>");
}

QByteArray page(const ResultsGame &game, const QList<QStringList> &rows)
{
    QStringList lines{QStringLiteral("<html><head><title>Resultados</title></head>"),
                      QStringLiteral("<body><table>"),
                      QStringLiteral("<tr><th>Concurso</th><th>Data</th></tr>")};
    for (const QStringList &row : rows) {
        lines << QStringLiteral("<tr>");
        for (const QString &cell : row)
            lines << line(cell);
        // A row short of the table's columns stays short: a truncated page.
        if (row.size() >= game.cellsKept)
            for (int extra = int(row.size()); extra < game.cellsPerRow; ++extra)
                lines << line(QString::fromUtf8("SÃO PAULO"));
        lines << QStringLiteral("\t\t<td rowspan=\"2\">&nbsp</td>") << QStringLiteral("\t\t<td>cidade</td>")
              << QStringLiteral("</tr>");
    }
    lines << QStringLiteral("</table></body></html>");
    // Latin-1 turns the Ã of NÃO into one byte, so the reader has to decode the page as such.
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

} // namespace Fixtures
