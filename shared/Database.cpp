#include "Database.h"
#include "ConfIni.h"
#include "ProgramFolder.h"
#include "DialogService.h"
#include "PlayerFile.h"
#include "SystemReason.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHash>
#include <QSqlDriver>
#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <dlfcn.h>
#include <fcntl.h>
#include <ibase.h>
#include <langinfo.h>
#include <list>
#include <mutex>
#include <optional>
#include <strings.h>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace Db {

static QString engineText(const QSqlError &e)
{
    QString t = e.databaseText();
    if (t.isEmpty())
        t = e.text();
    return t.trimmed();
}

QString writeFailureReason(const QString &engineText)
{
    // The engine tells it as: I/O error during "write" operation for file "…" - Error
    // while trying to write to file - <the C library's English text of errno>.
    if (!engineText.contains(QLatin1String("Error while trying to write to file")))
        return {};
    const qsizetype cut = engineText.lastIndexOf(QLatin1String(" - "));
    const int e = cut < 0 ? 0 : SystemReason::errorOf(engineText.mid(cut + 3));
    return SystemReason::ofWrite(e ? e : EIO);
}

QString readFailureReason(const QString &engineText)
{
    // I/O error during "read" operation for file "…" - File size is less than expected, or
    // - Error while trying to read from file - <the C library's English text of errno>.
    if (!engineText.contains(QLatin1String("during \"read\" operation")))
        return {};
    if (engineText.contains(QLatin1String("File size is less than expected")))
        return QStringLiteral("o arquivo está incompleto ou danificado (é menor do que deveria)");
    const qsizetype cut = engineText.lastIndexOf(QLatin1String(" - "));
    const int e = cut < 0 ? 0 : SystemReason::errorOf(engineText.mid(cut + 3));
    return PlayerFile::reason(e ? e : EIO);
}

// A statement naming a table or field the file does not have: the file is not of this
// version of the programs, or it is damaged. The engine tells it as: Dynamic SQL Error -
// SQL error code = -204 - Table unknown - NAME - At line 1, column 27.
static QString missingInSchema(const QString &engineText)
{
    static const QRegularExpression unknown(QStringLiteral("\\b(Table|Column) unknown - ([^ ]+)"));
    const QRegularExpressionMatch m = unknown.match(engineText);
    if (!m.hasMatch())
        return {};
    return (m.captured(1) == QLatin1String("Table") ? QStringLiteral("O banco de dados não tem a tabela %1")
                                                    : QStringLiteral("O banco de dados não tem o campo %1"))
        .arg(m.captured(2));
}

// The text of a failed statement: the engine's own, after a plain line saying why when
// the database file could not be written or read, or lacks what the statement names.
static QString errorText(const QSqlError &e)
{
    const QString text = engineText(e);
    if (const QString missing = missingInSchema(text); !missing.isEmpty())
        return QStringLiteral("%1: o arquivo é de outra versão do programa ou está danificado.\r\n%2").arg(missing, text);
    if (const QString reason = writeFailureReason(text); !reason.isEmpty())
        return QStringLiteral("Não foi possível gravar no arquivo do banco de dados: %1.\r\n%2").arg(reason, text);
    if (const QString reason = readFailureReason(text); !reason.isEmpty())
        return QStringLiteral("Não foi possível ler o arquivo do banco de dados: %1.\r\n%2").arg(reason, text);
    return text;
}

// Our file names reach the engine as UTF-8 whatever the locale, and the engine reads a
// database name in the locale's character set: under "C" or a Latin-1 locale a folder
// such as "Área de Trabalho" or "/home/joão" could not be opened. The character type
// alone is made UTF-8; messages, numbers and dates keep the player's locale.
static void engineReadsNamesAsUtf8()
{
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && (::strcasecmp(codeset, "UTF-8") == 0 || ::strcasecmp(codeset, "UTF8") == 0))
        return;
    for (const char *name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "pt_BR.UTF-8"})
        if (std::setlocale(LC_CTYPE, name))
            return;
}

// Why the engine could not open a database file, in the player's words: first from what
// the file is, then from the engine's own text; empty when neither tells. A name that is
// no local path (a server's "host:path") is left to the engine.
static QString openingReason(const QString &databaseFile, const QString &engineText)
{
    if (databaseFile.startsWith(QLatin1Char('/'))) {
        const QByteArray local = QFile::encodeName(databaseFile);
        struct stat st {};
        if (::stat(local.constData(), &st) != 0)
            return PlayerFile::reason(errno);
        if (S_ISDIR(st.st_mode))
            return PlayerFile::reason(EISDIR);
        if (!S_ISREG(st.st_mode))
            return PlayerFile::reason(PlayerFile::NotAFileError);
        if (st.st_size == 0)
            return QStringLiteral("o arquivo está vazio");
        // The rights this process opens with (its effective ones), as the engine's open meets them.
        if (::faccessat(AT_FDCWD, local.constData(), R_OK | W_OK, AT_EACCESS) != 0)
            return QStringLiteral("não há permissão para ler e gravar o arquivo");
    }
    // The engine keeps its locks in a folder of the system that the first user to open a
    // database makes for that user alone: "… access failed - Permission denied - <folder>/".
    if (engineText.contains(QLatin1String("operating system directive"))
        && engineText.contains(QLatin1String("Permission denied"))) {
        QString place = engineText.mid(engineText.lastIndexOf(QLatin1String(" - ")) + 3).trimmed();
        if (!place.isEmpty() && place != databaseFile) {
            if (!place.endsWith(QLatin1Char('/')))
                place = QFileInfo(place).absolutePath();   // a lock file: its folder
            return QStringLiteral("não há permissão para usar a pasta %1, onde o banco de dados guarda as suas travas (ela "
                                  "foi criada por outro usuário ou pelo administrador); peça que ela seja apagada ou "
                                  "reinicie o computador")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(place)));
        }
    }
    if (engineText.contains(QLatin1String("already opened with engine instance")))
        return QStringLiteral("o banco de dados está aberto por outro programa que não o compartilha; feche esse "
                              "programa e tente de novo");
    if (engineText.contains(QLatin1String("not a valid database"))
        || engineText.contains(QLatin1String("File size is less than expected")))
        return QStringLiteral("o arquivo não é um banco de dados ou está danificado");
    return {};
}

namespace {

// The file each connection opened, by connection name: a write must still reach it.
struct FileIdentity {
    dev_t device;
    ino_t inode;
};
std::mutex openedFilesMutex;   // connections are made in more than one thread
QHash<QString, FileIdentity> &openedFiles()
{
    static QHash<QString, FileIdentity> files;
    return files;
}
QHash<QString, quint64> &openings()
{
    static QHash<QString, quint64> counts;
    return counts;
}

// Statements of this thread that failed because the engine could not write the file.
thread_local quint64 writeFailures = 0;

void noteFailure(const QSqlError &e)
{
    if (e.isValid() && !writeFailureReason(engineText(e)).isEmpty())
        ++writeFailures;
}

std::optional<FileIdentity> identityOf(const QString &databaseFile)
{
    struct stat st {};
    if (!databaseFile.startsWith(QLatin1Char('/')) || ::stat(QFile::encodeName(databaseFile).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{st.st_dev, st.st_ino};
}

void rememberOpenedFile(const QString &connectionName, const QString &databaseFile)
{
    const std::optional<FileIdentity> id = identityOf(databaseFile);
    std::lock_guard lock(openedFilesMutex);
    ++openings()[connectionName];
    if (id)
        openedFiles().insert(connectionName, *id);
    else
        openedFiles().remove(connectionName);   // no local file: nothing to compare
}

void requireOpenedFile(const QSqlDatabase &db)
{
    std::optional<FileIdentity> opened;
    {
        std::lock_guard lock(openedFilesMutex);
        const auto it = openedFiles().constFind(db.connectionName());
        if (it == openedFiles().constEnd())
            return;
        opened = *it;
    }
    const std::optional<FileIdentity> now = identityOf(db.databaseName());
    if (now && now->device == opened->device && now->inode == opened->inode)
        return;
    throw ConnectionError(QStringLiteral("O arquivo do banco de dados %1 foi trocado ou apagado depois que o programa o "
                                         "abriu: o que fosse gravado agora iria para o arquivo antigo e se perderia. "
                                         "Nada foi gravado; feche o programa e abra-o de novo.")
                              .arg(QDir::toNativeSeparators(db.databaseName())));
}

} // namespace

void prepareEmbeddedEngine()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    engineReadsNamesAsUtf8();
    qputenv("FIREBIRD", ProgramFolder::file(QStringLiteral("firebird")).toLocal8Bit());
}

QSqlDatabase connect(const QString &connectionName, const QString &databaseFile)
{
    prepareEmbeddedEngine();
    if (QSqlDatabase::contains(connectionName))
        disconnect(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), connectionName);
    if (!db.isValid())
        throw Error(QStringLiteral("O driver do banco de dados não está disponível"));
    // An empty name would make the engine look for a default database: refuse it here.
    if (databaseFile.trimmed().isEmpty()) {
        QSqlDatabase::removeDatabase(connectionName);
        // The name is missing because conf.ini could not be read: that is what the player must know.
        if (const QString unreadable = ConfIni::readProblem(); !unreadable.isEmpty())
            throw ConnectionError(QStringLiteral("Não foi possível abrir o banco de dados: %1").arg(unreadable));
        throw ConnectionError(QStringLiteral("Não foi possível abrir o banco de dados: nenhum arquivo de banco de dados "
                                             "foi informado (conf.ini, seção %1, chave Database).")
                                  .arg(QLatin1String(ConfIni::Section)));
    }
    db.setDatabaseName(databaseFile);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setPassword(ConfIni::databasePassword());
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        const QString msg = engineText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        const QString reason = openingReason(databaseFile, msg);
        throw ConnectionError(QStringLiteral("Não foi possível abrir o banco de dados %1.\r\n%2%3")
                                  .arg(QDir::toNativeSeparators(databaseFile),
                                       reason.isEmpty() ? QString() : QStringLiteral("Motivo: %1.\r\n").arg(reason), msg));
    }
    {
        // Only a name for others to read: a failure here changes nothing for this connection.
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.prepare(QStringLiteral("SELECT RDB$SET_CONTEXT('USER_SESSION', '%1', ?) FROM RDB$DATABASE")
                          .arg(QLatin1String(ProgramSessionVariable)))) {
            q.addBindValue(QCoreApplication::applicationName().left(255));
            if (q.exec())
                q.next();   // the engine sets the variable as the row is fetched
        }
    }
    rememberOpenedFile(connectionName, databaseFile);
    return db;
}

namespace {
struct StartupReport {
    bool open = false;
    bool connectionShown = false;
};
StartupReport &startupReport()
{
    static StartupReport r;
    return r;
}
} // namespace

void reportError(const std::exception &e)
{
    StartupReport &r = startupReport();
    if (dynamic_cast<const ConnectionError *>(&e) && r.open) {
        if (r.connectionShown)
            return;
        r.connectionShown = true;
    }
    Dialogs::errorBox(QString::fromUtf8(e.what()));
}

void beginStartupReport()
{
    startupReport() = StartupReport{true, false};
}

void endStartupReport()
{
    startupReport() = StartupReport{};
}

bool reopen(QSqlDatabase &db)
{
    if (!db.isValid() || !db.open())
        return false;
    rememberOpenedFile(db.connectionName(), db.databaseName());
    return true;
}

quint64 opening(const QSqlDatabase &db)
{
    std::lock_guard lock(openedFilesMutex);
    return openings().value(db.connectionName());
}

void disconnect(const QString &connectionName)
{
    {
        std::lock_guard lock(openedFilesMutex);
        openedFiles().remove(connectionName);
    }
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
}

namespace {

using Clock = std::chrono::steady_clock;
std::atomic<int> waitLimit{10000};

using CancelOperation = ISC_STATUS (*)(ISC_STATUS *, isc_db_handle *, ISC_USHORT);

// The engine's own cancel call, from the client library the driver has loaded.
CancelOperation cancelOperation()
{
    static const CancelOperation f = [] {
        void *lib = ::dlopen("libfbclient.so.2", RTLD_NOW | RTLD_NOLOAD);
        return lib ? reinterpret_cast<CancelOperation>(::dlsym(lib, "fb_cancel_operation")) : nullptr;
    }();
    return f;
}

// The engine waits on a row another transaction changed until that transaction ends, and
// the driver offers no bounded wait: a thread of its own cancels a statement that runs
// past its deadline, and the statement then fails in its own thread.
class StatementWatch {
public:
    static StatementWatch &instance()
    {
        static StatementWatch w;
        return w;
    }

    ~StatementWatch()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    quint64 arm(isc_db_handle handle, Clock::time_point deadline)
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { watch(); });
        const quint64 id = ++m_lastId;
        m_watched.push_back({id, handle, deadline, false});
        // Deadlines only grow: the thread is woken only when it sleeps without one.
        if (deadline < m_sleepsUntil)
            m_wake.notify_all();
        return id;
    }

    // True when the statement was cancelled.
    bool disarm(quint64 id)
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::find_if(m_watched.begin(), m_watched.end(), [id](const Watched &w) { return w.id == id; });
        if (it == m_watched.end())
            return false;
        const bool cancelled = it->cancelled;
        m_watched.erase(it);
        return cancelled;
    }

private:
    struct Watched {
        quint64 id;
        isc_db_handle handle;
        Clock::time_point deadline;
        bool cancelled;
    };

    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            const Clock::time_point now = Clock::now();
            m_sleepsUntil = Clock::time_point::max();
            for (Watched &w : m_watched) {
                if (w.deadline > now) {
                    m_sleepsUntil = std::min(m_sleepsUntil, w.deadline);
                } else {
                    ISC_STATUS status[ISC_STATUS_LENGTH] = {};
                    const CancelOperation cancel = cancelOperation();
                    w.cancelled = cancel && cancel(status, &w.handle, fb_cancel_raise) == 0;
                    w.deadline = Clock::time_point::max();   // one try
                }
            }
            if (m_sleepsUntil == Clock::time_point::max())
                m_wake.wait(lock);
            else
                m_wake.wait_until(lock, m_sleepsUntil);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    std::list<Watched> m_watched;
    Clock::time_point m_sleepsUntil = Clock::time_point::max();
    quint64 m_lastId = 0;
    bool m_stop = false;
};

QString lockWaitText(int limit)
{
    return QStringLiteral("O banco de dados está ocupado: outro programa (ou outro Palvexo aberto) está alterando os "
                          "mesmos dados e não terminou em %1 segundos. Nada foi gravado; tente de novo quando ele "
                          "terminar.")
        .arg(std::max(1, (limit + 999) / 1000));
}

} // namespace

int lockWaitLimit()
{
    return waitLimit;
}

void setLockWaitLimit(int milliseconds)
{
    waitLimit = std::max(1, milliseconds);
}

bool run(QSqlQuery &q)
{
    const QSqlDriver *driver = q.driver();
    const QVariant h = driver ? driver->handle() : QVariant();
    // Reads never wait on others' rows: only writes are watched, so a long read is never cut.
    if (q.isSelect() || !h.isValid() || h.metaType() != QMetaType::fromType<isc_db_handle>()) {
        const bool ok = q.exec();
        if (!ok)
            noteFailure(q.lastError());
        return ok;
    }
    const int limit = lockWaitLimit();
    StatementWatch &watch = StatementWatch::instance();
    const quint64 id = watch.arm(*static_cast<const isc_db_handle *>(h.constData()),
                                 Clock::now() + std::chrono::milliseconds(limit));
    const bool ok = q.exec();
    if (watch.disarm(id) && !ok)
        throw LockWaitError(lockWaitText(limit));
    if (!ok)
        noteFailure(q.lastError());
    return ok;
}

void exec(QSqlQuery &q)
{
    if (!run(q))
        throw Error(errorText(q.lastError()));
}

QSqlQuery exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql) || !run(q))
        throw Error(errorText(q.lastError()));
    return q;
}

bool next(QSqlQuery &q)
{
    if (q.next())
        return true;
    // Past the last row, or a row the engine could not read.
    if (q.lastError().isValid()) {
        noteFailure(q.lastError());
        throw Error(errorText(q.lastError()));
    }
    return false;
}

WriteUnit::WriteUnit(QSqlDatabase db)
    : m_db(std::move(db)), m_writeFailuresBefore(writeFailures)
{
    requireOpenedFile(m_db);
    if (!m_db.transaction())
        throw Error(errorText(m_db.lastError()));
}

WriteUnit::~WriteUnit()
{
    if (!m_done) {
        m_db.rollback();
        renewAfterWriteFailure();
    }
}

void WriteUnit::commit()
{
    if (!m_db.commit()) {
        noteFailure(m_db.lastError());
        const QString msg = errorText(m_db.lastError());
        m_db.rollback();
        m_done = true;
        renewAfterWriteFailure();
        throw Error(msg);
    }
    m_done = true;
}

void WriteUnit::renewAfterWriteFailure()
{
    if (writeFailures == m_writeFailuresBefore || !m_db.isOpen())
        return;
    // Closing drops the pages the engine could not write; the unit rolled back, so nothing
    // of ours is in them. Should it not open again, the next use of the connection says so.
    m_db.close();
    reopen(m_db);
}

int schemaVersion(const QSqlDatabase &db)
{
    {
        QSqlQuery q = exec(db, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'VERSAO'"));
        if (!Db::next(q) || q.value(0).toInt() == 0)
            return -1;
    }
    // An empty table or a value that is no number counts as no version.
    QSqlQuery q = exec(db, QStringLiteral("SELECT NUMERODAVERSAO FROM VERSAO"));
    bool ok = false;
    const int v = Db::next(q) ? q.value(0).toString().toInt(&ok) : 0;
    return ok ? v : -1;
}

} // namespace Db
