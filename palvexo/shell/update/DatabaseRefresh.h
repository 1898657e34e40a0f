#pragma once
#include "FileDownload.h"
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

// Replaces the results database with a fresh copy from the maker's server, then ends
// the program so that the player starts again on the new file.
//
// The file it would replace is the program folder's DB/LOTERIA.GDB, whatever conf.ini
// names: its own VERSAO decides (a current one is left alone), and before anything is
// fetched the player is asked, with the contests it holds, whether to replace it.
// The download lands in DB/loteria.zip; its LOTERIA.GDB is extracted beside the
// database as DB/LOTERIA.GDB.new and must open and hold schema version 3. Only then,
// with no other process attached to the file (the database engine is asked, before the
// question and again before the swap) and every connection of this process closed, the
// old file steps aside under a name with the date (DB/LOTERIA_yyyy-MM-dd_HH-mm-ss.GDB,
// never deleted), the new one takes its name, and the download goes. A refusal or any
// failure is told to the player and leaves the old database in use.
//
// The address must be https, or http to a literal loopback address, as for program
// updates, and so must every address it redirects to.
class DatabaseRefresh : public QObject {
    Q_OBJECT
public:
    // The fixed size the progress text divides by (it may pass 100%).
    static constexpr qint64 ProgressDivisor = 5111808;
    static constexpr qint64 MaxDatabaseBytes = 2048ll * 1024 * 1024;
    // A results database is a few MB; a download past this is no database of ours.
    static constexpr qint64 MaxDownloadBytes = 256ll * 1024 * 1024;

    explicit DatabaseRefresh(QObject *parent = nullptr);

    FileDownload *dbanco;

    // Where the progress text goes (the main window's fourth status panel).
    std::function<void(const QString &)> showProgress;
    // Closes every database connection of the process; the default closes every
    // connection Qt knows of.
    std::function<void()> closeConnections;
    // Ends the program; the default leaves the event loop at once.
    std::function<void()> terminate;
    // The clock that dates the kept file, and the file rename (tests make it fail).
    std::function<QDateTime()> now;
    std::function<bool(const QString &from, const QString &to)> rename;

    // What the refresh learns of a database file before it offers to replace it.
    struct DatabaseFacts {
        bool exists = false;
        bool readable = false;   // opened and its tables read
        int version = -1;        // NUMERODAVERSAO; -1 without the table or a number
        qint64 contests = 0;     // contests of the five games together
        QString error;           // why it could not be read
    };
    static DatabaseFacts inspect(const QString &databaseFile);

    void spb_versaoClick();
    void dbancoProgress(qint64 bytesReceived);
    void dbancoEnd(qint64 bytesReceived, bool success);

    // "Baixando atualização: 42% concluído."
    static QString progressText(qint64 bytesReceived);
    static void closeEveryConnection();
    // NUMERODAVERSAO of the table VERSAO of a database file; -1 when it cannot be read.
    static int schemaVersion(const QString &databaseFile);

    static QString zipFile();           // DB/loteria.zip
    static QString databaseFile();      // DB/LOTERIA.GDB
    static QString newDatabaseFile();   // DB/LOTERIA.GDB.new
    // DB/LOTERIA_yyyy-MM-dd_HH-mm-ss.GDB, with _2, _3 … when that name is taken.
    static QString keptDatabaseFile(const QDateTime &when);

    // "A base de dados do programa (…) tem N concursos gravados e será substituída …"
    static QString replaceQuestion(const QString &databaseFile, qint64 contests);
    // "Não foi possível gravar em <caminho>: não há espaço livre no disco." and that nothing changed.
    static QString cannotWriteText(const QString &path, int systemError);

private:
    void dbancoError(FileDownload::Error e);
    void discard();
    // True, with the player told which programs to close, while another process holds the file.
    bool heldElsewhere(const QString &databaseFile);

    bool m_tooLarge = false;   // the running download passed MaxDownloadBytes
    bool m_writeFailed = false;   // the download could not be written to its file
};
