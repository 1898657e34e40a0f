/*
 * Runs one import from the download to the refreshed grid, and keeps the program-wide module that
 * owns the network client. ImportResults() passes the data through the steps in order: archive,
 * page, result lines, stored contests. FilterResultLines() also leaves the row starts and line
 * count in members, which ParseResultRows() reads, so the two belong together. Download, archive
 * and database errors are turned into ImportError on the way out, so the window has one type to
 * catch.
 */
#include "TDMROBO.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "OutsideAddresses.h"
#include "StartupRegistry.h"
#include "TDM.h"
#include "ResultsArchive.h"
#include "ResultsGames.h"
#include "ResultsPage.h"
#include "TableSnapshot.h"
#include "Database.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>

namespace ResultsServers {

QString key(int server)
{
    // Any number other than 1 selects the second server.
    return QLatin1String(server == 1 ? OutsideAddresses::ResultsServer1 : OutsideAddresses::ResultsServer2);
}

QString address(int server)
{
    return OutsideAddresses::read(key(server));
}

} // namespace ResultsServers

namespace {
// Registers how the module is made at start-up. The connection is opened after construction, when
// DMROBO is already set.
const Startup::Registrar registerTDMROBO(Startup::TDMROBO, "TDMROBO", [] {
    auto *m = new TDMROBO();
    m->DataModuleCreate();
    return m;
});
} // namespace

TDMROBO *DMROBO = nullptr;

TDMROBO::TDMROBO(QObject *parent)
    : QObject(parent), m_http(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("DMROBO"));
    // The first module made becomes the shared one; a later one leaves the pointer alone, and the
    // destructor clears it only for the module it points to.
    if (!DMROBO)
        DMROBO = this;
}

TDMROBO::~TDMROBO()
{
    if (DMROBO == this)
        DMROBO = nullptr;
}

// A database error is reported here and goes no further, so the module exists even without a
// connection.
void TDMROBO::DataModuleCreate()
{
    try {
        if (DM)
            DM->openConnection();
    } catch (const Db::Error &e) {
        Db::reportError(e);
    }
}

// The constructor sets DMROBO itself, so the new object needs no assignment, and the application
// owns it as parent. A module made this way does not open the connection.
TDMROBO &TDMROBO::instance()
{
    if (!DMROBO)
        new TDMROBO(QCoreApplication::instance());
    return *DMROBO;
}

TRoboLoterica::TRoboLoterica(QSqlDatabase db, QNetworkAccessManager *http, QObject *parent)
    : QObject(parent)
    , m_db(std::move(db))
    , m_download(http)
    , m_table(new TableSnapshot(this))
    , m_maxPageSize(ResultsArchive::DefaultMaxEntrySize)
{
    connect(&m_download, &ResultsDownload::progress, this, guarded(this, &TRoboLoterica::transferProgress));
}

TRoboLoterica::~TRoboLoterica() = default;

QByteArray TRoboLoterica::FetchArchive(const QString &url)
{
    return m_download.fetch(url);
}

QByteArray TRoboLoterica::ExtractResultPage(const QByteArray &archive, const QString &pageName)
{
    return ResultsArchive::readEntry(archive, pageName, m_maxPageSize);
}

// Remembers the row starts and the number of lines for ParseResultRows(). That step uses the
// starts only when it is given the same number of lines; otherwise it passes an empty list, and
// the check by marked rows is left out.
QStringList TRoboLoterica::FilterResultLines(const QByteArray &page)
{
    m_rowStarts = ResultsPage::markedRowStarts(page);
    const QStringList lines = ResultsPage::resultLines(page);
    m_filteredLines = lines.size();
    return lines;
}

ImportCounts TRoboLoterica::ParseResultRows(const QStringList &resultLines, const ResultsGame &game)
{
    ResultsWriter writer(m_db, game);
    writer.prepare();
    // The grid shows the table as it stands before the new contests.
    m_table->load(m_db, game.info().drawTableName(), writer.columns().first());

    emit parseProgress(0);
    QElapsedTimer sincePump;
    sincePump.start();
    int shown = 0;
    // The write runs inside a transaction of the main connection: the window repaints
    // and the bar moves, but the player's input waits until the import is over.
    const auto progress = [&](int done, int total) {
        // The product is taken in 64 bits so that it cannot overflow. 150 of 400 gives 37; the
        // signal goes out only when the whole percent changes, not for each contest.
        const int percent = total > 0 ? int(qint64(done) * 100 / total) : 100;
        if (percent != shown) {
            shown = percent;
            emit parseProgress(percent);
        }
        // Events are handled at most about every 40 ms, so that repainting does not slow the write
        // down.
        if (sincePump.elapsed() >= 40) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sincePump.restart();
        }
    };
    // The page's rows go with the lines read from that page only.
    const ImportCounts counts =
        writer.write(resultLines, progress, resultLines.size() == m_filteredLines ? m_rowStarts : QList<int>());
    // Behind the success message the grid shows the table with the new contests, not as it was.
    m_table->load(m_db, game.info().drawTableName(), writer.columns().first());
    return counts;
}

// m_counts is set only when the write has been committed. The success message stands after the try
// block, so it cannot appear when a step failed.
void TRoboLoterica::ImportResults(GameCode code, const QString &url)
{
    const ResultsGame &game = resultsGame(code);
    try {
        const QByteArray archive = FetchArchive(url);
        const QByteArray page = ExtractResultPage(archive, game.page());
        const QStringList lines = FilterResultLines(page);
        m_counts = ParseResultRows(lines, game);
    } catch (const ResultsDownload::Error &e) {
        throw ImportError(e.message());
    } catch (const ResultsArchive::Error &e) {
        throw ImportError(e.message());
    } catch (const Db::Error &e) {
        throw ImportError(QStringLiteral("O banco de dados recusou a importação: %1").arg(QString::fromStdString(e.what())));
    }
    Dialogs::showMessage(QStringLiteral("Importada com sucesso!"));
}
