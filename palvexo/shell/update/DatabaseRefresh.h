#pragma once
#include "FileDownload.h"
#include <QObject>
#include <QString>
#include <functional>

// Replaces the results database with a fresh copy from the maker's server, then ends
// the program so that the player starts again on the new file.
//
// The download lands in DB/loteria.zip; its LOTERIA.GDB is extracted beside the
// database as DB/LOTERIA.GDB.new and must open and hold schema version 3. Only then,
// with the checking program closed and every connection of this process closed, the
// old file steps aside as DB/OLD.GDB, the new one takes its name, and the leftovers
// go. Any failure is told to the player and leaves the old database in use.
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
    static constexpr int CurrentSchemaVersion = 3;

    explicit DatabaseRefresh(QObject *parent = nullptr);

    FileDownload *dbanco;

    // Where the progress text goes (the main window's fourth status panel).
    std::function<void(const QString &)> showProgress;
    // Closes every database connection of the process; the default closes every
    // connection Qt knows of.
    std::function<void()> closeConnections;
    // Ends the program; the default leaves the event loop at once.
    std::function<void()> terminate;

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
    static QString oldDatabaseFile();   // DB/OLD.GDB

private:
    void dbancoError(FileDownload::Error e);
    void discard();

    bool m_tooLarge = false;   // the running download passed MaxDownloadBytes
};
