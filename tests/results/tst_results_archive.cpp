/*
 * Packs pages with Fixtures::zip and reads them back through ResultsArchive::readEntry, first with
 * a good archive and then with bad ones. failures_data pairs each archive and size cap with words
 * the error must contain, and failures expects readEntry to throw for every row.
 */
#include "ResultsArchive.h"
#include "ResultsFixtures.h"
#include <QTest>

// Reading the results page out of an archive held in memory.
class TestResultsArchive : public QObject {
    Q_OBJECT
private slots:
    void readsTheEntryWhateverItsLetterCase();
    void failures_data();
    void failures();
};

void TestResultsArchive::readsTheEntryWhateverItsLetterCase()
{
    const QByteArray page = QByteArray("<td rowspan=\"2\">1</td>\r\n").repeated(500);
    const QByteArray z = Fixtures::zip({{"leia-me.txt", "x"}, {"d_lotfac.htm", page}});
    QCOMPARE(ResultsArchive::readEntry(z, QStringLiteral("D_LOTFAC.HTM")), page);
    QCOMPARE(ResultsArchive::readEntry(z, QStringLiteral("d_lotfac.htm")), page);
    // Exactly at the cap is still accepted.
    QCOMPARE(ResultsArchive::readEntry(z, QStringLiteral("D_LotFac.htm"), page.size()), page);
}

void TestResultsArchive::failures_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<QString>("expected");

    const QByteArray page = QByteArray("<td rowspan=\"2\">123456</td>\r\n").repeated(200);
    const QByteArray good = Fixtures::zip({{"d_mega.htm", page}});
    // Stored without compression, so the digits stand readable in the archive and one can be
    // changed. The entry then no longer matches its checksum, while the archive still opens.
    QByteArray damaged = Fixtures::zip({{"d_mega.htm", page}}, true);
    const qsizetype at = damaged.indexOf("123456");
    damaged[at + 2] = 'X';

    // Portuguese first; the library's own words may follow.
    QTest::newRow("not a zip") << QByteArray("<html>Servidor em manutenção</html>") << qint64(1 << 20)
                               << "O arquivo recebido não é um arquivo zip válido: o conteúdo não tem o formato zip (";
    QTest::newRow("empty") << QByteArray() << qint64(1 << 20) << "vazio";
    QTest::newRow("entry missing") << Fixtures::zip({{"d_quina.htm", page}}) << qint64(1 << 20) << "não contém a página \"d_mega.htm\"";
    // One byte below the page's size, the other side of the limit that the test above accepts.
    QTest::newRow("over the cap") << good << qint64(page.size() - 1) << "passa do tamanho permitido";
    QTest::newRow("checksum") << damaged << qint64(1 << 20) << "danificada";
    // A zip keeps its directory at the end, so half a file is no zip at all to the reader and
    // gives the same words as the first row.
    QTest::newRow("cut short") << good.left(good.size() / 2) << qint64(1 << 20)
                               << "O arquivo recebido não é um arquivo zip válido: o conteúdo não tem o formato zip (";
}

void TestResultsArchive::failures()
{
    QFETCH(QByteArray, archive);
    QFETCH(qint64, cap);
    QFETCH(QString, expected);
    try {
        ResultsArchive::readEntry(archive, QStringLiteral("d_mega.htm"), cap);
        QFAIL("no error");
    } catch (const ResultsArchive::Error &e) {
        QVERIFY2(e.message().contains(expected), qPrintable(e.message()));
    }
}

QTEST_GUILESS_MAIN(TestResultsArchive)
#include "tst_results_archive.moc"
