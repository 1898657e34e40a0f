#pragma once
#include "ResultsDownload.h"
#include "ResultsImport.h"
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QNetworkAccessManager;
class TableSnapshot;

// The two results servers: base addresses among the outside addresses of conf.ini,
// empty unless set there.
namespace ResultsServers {
QString address(int server);   // 1 or 2; trimmed, empty when not set
QString key(int server);       // the conf.ini key of the server's address
} // namespace ResultsServers

// The results-download module: created at start-up, it keeps the HTTP client that
// every import of the program uses.
class TDMROBO : public QObject {
    Q_OBJECT
public:
    explicit TDMROBO(QObject *parent = nullptr);
    ~TDMROBO() override;

    // Opens the main connection when it is not open yet.
    void DataModuleCreate();

    QNetworkAccessManager *http() const { return m_http; }

    // The module in use; one is made on first use when the start-up made none.
    static TDMROBO &instance();

private:
    QNetworkAccessManager *m_http;
};

extern TDMROBO *DMROBO;

// One results import of one game: fetch the archive, take the results page out of
// it, read the page and write the new contests. Made for one button press.
class TRoboLoterica : public QObject {
    Q_OBJECT
public:
    // db: the connection that writes (the main connection); http: the client to use.
    TRoboLoterica(QSqlDatabase db, QNetworkAccessManager *http, QObject *parent = nullptr);
    ~TRoboLoterica() override;

    // The game's table as it stood when the import opened it, for the window's grid.
    TableSnapshot *table() const { return m_table; }
    ResultsDownload &download() { return m_download; }
    void setMaxPageSize(qint64 bytes) { m_maxPageSize = bytes; }
    ImportCounts counts() const { return m_counts; }

    // The whole import from the archive address; shows "Importada com sucesso!" when
    // it is done. Throws ImportError, with nothing written, on any failure.
    void ImportResults(GameCode game, const QString &url);

    // The steps, for the benchmark and the tests.
    QByteArray FetchArchive(const QString &url);
    QByteArray ExtractResultPage(const QByteArray &archive, const QString &pageName);
    QStringList FilterResultLines(const QByteArray &page);
    ImportCounts ParseResultRows(const QStringList &resultLines, const ResultsGame &game);

signals:
    void transferProgress(qint64 received, qint64 total);
    void parseProgress(int percent);

private:
    QSqlDatabase m_db;
    QList<int> m_rowStarts;   // the page's own rows, from FilterResultLines
    qsizetype m_filteredLines = -1;
    ResultsDownload m_download;
    TableSnapshot *m_table;
    qint64 m_maxPageSize;
    ImportCounts m_counts;
};
