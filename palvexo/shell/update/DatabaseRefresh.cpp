/*
 * Replaces the local database with a downloaded one when its schema version is not the current
 * one. The button handler makes the checks, asks the player and starts the download; the
 * transfer's callbacks carry on from there, and the end callback unpacks the zip, verifies the
 * result, swaps the files and ends the program. The two halves share two failure flags, cleared
 * before the start and set by the error callback. Until the first rename of the swap the current
 * database keeps its name and place, so a failure before that removes only the downloaded and
 * unpacked files.
 */
#include "DatabaseRefresh.h"
#include "Database.h"
#include "DatabaseHolders.h"
#include "DialogService.h"
#include "FolderWrite.h"
#include "Games.h"
#include "ProgramFolder.h"
#include "UpdateSettings.h"
#include "ZipExtract.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

namespace {

const QString KeepsOld = QStringLiteral("\r\nNada foi alterado. A base de dados atual continua em uso.");

QString dbFolder()
{
    return ProgramFolder::file(QStringLiteral("DB"));
}

void tell(const QString &text)
{
    Dialogs::showMessage(text);
}

} // namespace

DatabaseRefresh::DatabaseRefresh(QObject *parent)
    : QObject(parent), dbanco(new FileDownload(this))
{
    dbanco->setObjectName(QStringLiteral("dbanco"));
    dbanco->OnProgress = [this](FileDownload *, qint64 bytes) { dbancoProgress(bytes); };
    dbanco->OnEnd = [this](FileDownload *, qint64 bytes, bool success) { dbancoEnd(bytes, success); };
    dbanco->OnError = [this](FileDownload *, FileDownload::Error e) { dbancoError(e); };
    dbanco->MaxSize = MaxDownloadBytes;
    dbanco->AcceptAddress = &UpdateSettings::isAcceptedUpdateAddress;
    // Closing connections, ending the program, the clock and the rename are replaceable functions.
    // The first two are tested before the call and may be empty; the clock and the rename are
    // called untested and must stay set.
    closeConnections = &DatabaseRefresh::closeEveryConnection;
    terminate = [] { QCoreApplication::exit(0); };
    now = [] { return QDateTime::currentDateTime(); };
    rename = [](const QString &from, const QString &to) { return QFile::rename(from, to); };
}

QString DatabaseRefresh::zipFile() { return ProgramFolder::file(QStringLiteral("DB/loteria.zip")); }
QString DatabaseRefresh::databaseFile() { return ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB")); }
QString DatabaseRefresh::newDatabaseFile() { return ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB.new")); }

QString DatabaseRefresh::keptDatabaseFile(const QDateTime &when)
{
    const QString stem = QStringLiteral("DB/LOTERIA_") + when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString name = ProgramFolder::file(stem + QStringLiteral(".GDB"));
    // A name already taken, as after two swaps within the same second, gets _2, then _3, until one
    // is free.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = ProgramFolder::file(stem + QStringLiteral("_%1.GDB").arg(n));
    return name;
}

QString DatabaseRefresh::replaceQuestion(const QString &databaseFile, qint64 contests)
{
    const QString held = contests == 1 ? QStringLiteral("1 concurso gravado")
                                       : QStringLiteral("%1 concursos gravados").arg(contests);
    // Both values go in with a single arg() call, so a %2 inside the path is not taken for a
    // placeholder.
    return QStringLiteral("A base de dados do programa (%1) tem %2 e será substituída por uma nova, baixada da "
                          "internet.\r\nA base atual não será apagada: ela será guardada na mesma pasta, com a data "
                          "de hoje no nome.\r\nDeseja substituir a base de dados?")
        .arg(QDir::toNativeSeparators(databaseFile), held);
}

QString DatabaseRefresh::progressText(qint64 bytesReceived)
{
    // The share is of a fixed divisor, not of the real file size: half the divisor reads 50%, and
    // a file one and a half times as large ends at 150%.
    const qint64 percent = qRound64(double(bytesReceived) / double(ProgressDivisor) * 100.0);
    return QStringLiteral("Baixando atualização: ") + QString::number(percent) + QStringLiteral("% concluído.");
}

// Two early returns are silent: the version is already current, or the player declines. Every
// other one comes after a message has been shown.
void DatabaseRefresh::spb_versaoClick()
{
    // The file that would be replaced decides, not the one conf.ini may name instead.
    const QString current = databaseFile();
    const DatabaseFacts facts = inspect(current);
    // With an unreadable file neither the version nor the number of stored contests can be relied
    // on, so the replacement is not even offered.
    if (facts.exists && !facts.readable) {
        Dialogs::errorBox(QStringLiteral("Não foi possível ler a versão do banco de dados; ele não será substituído.")
                          + QStringLiteral("\r\n") + facts.error);
        return;
    }
    // The test is for equality, so a file with a newer version is offered for replacement just
    // like an older one. A missing file also goes on to the download, without the holder check and
    // the question.
    if (facts.exists && facts.version == Db::CurrentSchemaVersion)
        return;
    tell(QStringLiteral("A sua base de dados precisa ser atualizada \r\n para o bom funcionamento do software. "
                        "\r\nA atualização será muito rápido"));
    const QString address = UpdateSettings::databaseDownloadAddress();
    if (address.isEmpty()) {
        tell(QStringLiteral("O endereço para baixar a base de dados ainda não foi configurado (conf.ini, seção %1, chave %2).")
                 .arg(QLatin1String(UpdateSettings::Section), QLatin1String(UpdateSettings::DatabaseDownloadKey)));
        return;
    }
    // StrictMode leaves a malformed address invalid instead of letting Qt correct it, so the test
    // below sees what conf.ini really holds.
    const QUrl url(address, QUrl::StrictMode);
    if (!UpdateSettings::isWebAddress(url)) {
        tell(QStringLiteral("O endereço para baixar a base de dados configurado em conf.ini (seção %1, chave %2) não é válido.")
                 .arg(QLatin1String(UpdateSettings::Section), QLatin1String(UpdateSettings::DatabaseDownloadKey)));
        return;
    }
    if (!UpdateSettings::isAcceptedUpdateAddress(url)) {
        tell(QStringLiteral("O endereço para baixar a base de dados configurado em conf.ini (seção %1, chave %2) precisa "
                            "começar com https://; http só é aceito para um servidor nesta máquina (127.0.0.1).")
                 .arg(QLatin1String(UpdateSettings::Section), QLatin1String(UpdateSettings::DatabaseDownloadKey)));
        return;
    }
    // Asked before the confirmation, so the player does not agree to a replacement that another
    // program would block anyway.
    if (facts.exists && heldElsewhere(current))
        return;
    if (facts.exists
        && Dialogs::messageDlg(replaceQuestion(current, facts.contests), Dialogs::DlgType::Confirmation,
                               Dialogs::Yes | Dialogs::No)
            != Dialogs::Yes)
        return;
    // A folder that takes no file is told now, not as a failed download later.
    if (const int error = FolderWrite::probe(dbFolder())) {
        tell(cannotWriteText(dbFolder(), error));
        return;
    }
    // Cleared before Start(), because a flag left from an earlier failed run would give the next
    // failure the wrong message.
    m_tooLarge = false;
    m_writeFailed = false;
    dbanco->FromURL = address;
    dbanco->ToFile = zipFile();
    dbanco->Start();
}

void DatabaseRefresh::dbancoProgress(qint64 bytesReceived)
{
    if (showProgress)
        showProgress(progressText(bytesReceived));
}

void DatabaseRefresh::dbancoError(FileDownload::Error e)
{
    // Errors of a running transfer are told when it ends; these come before it starts.
    switch (e) {
    case FileDownload::deInvalidURL:
        tell(QStringLiteral("O endereço para baixar a base de dados configurado em conf.ini (seção %1, chave %2) não é válido.")
                 .arg(QLatin1String(UpdateSettings::Section), QLatin1String(UpdateSettings::DatabaseDownloadKey)));
        break;
    case FileDownload::deInvalidFile:
    case FileDownload::deOverwrite:
        tell(QStringLiteral("Não foi possível gravar a nova base de dados na pasta DB do programa.") + KeepsOld);
        break;
    case FileDownload::deTooLarge:
        m_tooLarge = true;   // told when the transfer ends
        break;
    case FileDownload::deCreateFile:
    case FileDownload::deWriteFile:
        m_writeFailed = true;   // told when the transfer ends
        break;
    default:
        break;   // deDownloding: the refresh is already running
    }
}

// Can be called at any stage: removing a file that does not exist merely returns false, so it does
// not matter whether the unpacking had begun.
void DatabaseRefresh::discard()
{
    QFile::remove(zipFile());
    QFile::remove(newDatabaseFile());
}

void DatabaseRefresh::dbancoEnd(qint64, bool success)
{
    if (!success) {
        // Asked before the partial download goes: a full disk still shows.
        const int folderError = m_writeFailed ? FolderWrite::probe(dbFolder()) : 0;
        discard();
        // When both flags are set, the write failure is the one told. The probe may find the
        // folder writable again and give 0; the message then uses its general wording.
        if (m_writeFailed)
            tell(cannotWriteText(zipFile(), folderError));
        else if (m_tooLarge)
            tell(QStringLiteral("Não foi possível baixar a nova base de dados: o arquivo passa de %1 MB, muito mais do que "
                                "uma base de dados de resultados, e o download foi interrompido.")
                     .arg(MaxDownloadBytes / (1024 * 1024))
                 + KeepsOld);
        else
            tell(QStringLiteral("Não foi possível baixar a nova base de dados.") + KeepsOld);
        return;
    }
    const QString fresh = newDatabaseFile();
    // A leftover from an interrupted run goes first, so what is checked below can only come from
    // this download.
    QFile::remove(fresh);
    QString why;
    int writeError = 0;
    // A non-zero writeError means the disk refused the unpacked file; otherwise the archive itself
    // is at fault and the text in why says how.
    if (!ZipExtract::extractEntry(zipFile(), QStringLiteral("LOTERIA.GDB"), fresh, MaxDatabaseBytes, &why, &writeError)) {
        discard();
        if (writeError)
            tell(cannotWriteText(fresh, writeError));
        else
            tell(QStringLiteral("O arquivo baixado não traz uma base de dados válida (%1).").arg(why) + KeepsOld);
        return;
    }
    QFile::setPermissions(fresh, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The new file has to open as a database and carry the current version before the old one is
    // moved. A file that cannot be opened gives -1 and fails the same test.
    if (schemaVersion(fresh) != Db::CurrentSchemaVersion) {
        discard();
        tell(QStringLiteral("O arquivo baixado não traz uma base de dados válida.") + KeepsOld);
        return;
    }
    // Asked again now: a program may have opened the file during the download.
    const QString current = databaseFile();
    if (QFileInfo::exists(current) && heldElsewhere(current)) {
        discard();
        return;
    }

    // The holder check leaves out this process's own connections, so they are closed here; on
    // Windows an open file could make the rename fail.
    if (closeConnections)
        closeConnections();
    // The old file is never deleted: it steps aside under a dated name and stays there.
    QString kept;
    // The kept name stays empty when there was no old file; the steps below use that to tell
    // whether there is something to put back or to mention.
    if (QFileInfo::exists(current)) {
        kept = keptDatabaseFile(now());
        if (!rename(current, kept)) {
            discard();
            tell(QStringLiteral("Não foi possível substituir a base de dados: o arquivo atual está em uso.") + KeepsOld);
            return;
        }
    }
    // Between the two renames no file bears the database's name, so when the second fails the old
    // file is renamed back. All the names lie in the DB folder, which keeps each rename within one
    // folder.
    if (!rename(fresh, current)) {
        if (!kept.isEmpty())
            rename(kept, current);
        discard();
        tell(QStringLiteral("Não foi possível substituir a base de dados.") + KeepsOld);
        return;
    }
    QFile::remove(zipFile());
    QString done = QStringLiteral("Atualização completada com sucesso \r\n sua aplicação será fechada  \r\npedimos que abra "
                                  "novamente e volte \r\n a trabalhar normalmente,Obrigado.");
    if (!kept.isEmpty())
        done += QStringLiteral("\r\n\r\nA base de dados anterior foi guardada em: ") + QDir::toNativeSeparators(kept);
    tell(done);
    // The connections closed above are not reopened here. The default action only asks the event
    // loop to end, so this method still returns normally first.
    if (terminate)
        terminate();
}

// True means "do not replace" and that the player has already been told why, so callers just clean
// up and return. Doubt counts as held: when the engine cannot be asked, the answer is also true.
bool DatabaseRefresh::heldElsewhere(const QString &databaseFile)
{
    // A program that keeps the file open would go on writing into the copy set aside,
    // and the new file would miss what it writes.
    QList<DatabaseHolders::Holder> holders;
    try {
        holders = DatabaseHolders::others(databaseFile);
    } catch (const std::exception &e) {
        tell(QStringLiteral("Não foi possível saber se outro programa está usando a base de dados, e por isso ela não "
                            "será substituída.\r\n%1")
                 .arg(QString::fromUtf8(e.what()))
             + KeepsOld);
        return true;
    }
    if (holders.isEmpty())
        return false;
    const bool one = holders.size() == 1;
    tell(QStringLiteral("A base de dados está aberta em %1: %2.\r\n%3 para que ela possa ser atualizada; a atualização "
                        "será oferecida de novo quando o Palvexo for aberto novamente.")
             .arg(one ? QStringLiteral("outro programa") : QStringLiteral("outros programas"),
                  DatabaseHolders::describe(holders),
                  one ? QStringLiteral("Feche esse programa") : QStringLiteral("Feche esses programas"))
         + KeepsOld);
    return true;
}

// A systemError of 0 stands for an unknown cause and gives a general phrase in place of the
// system's reason.
QString DatabaseRefresh::cannotWriteText(const QString &path, int systemError)
{
    return QStringLiteral("Não foi possível gravar em %1: %2.")
               .arg(QDir::toNativeSeparators(path),
                    systemError ? FolderWrite::reason(systemError) : QStringLiteral("o sistema recusou a gravação"))
           + KeepsOld;
}

void DatabaseRefresh::closeEveryConnection()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        // The false fetches the connection without opening it; by default Qt would open a closed
        // one just to have it closed again. The connections stay registered under their names.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
}

// Does not pass on standard exceptions: the caller reads exists first, then readable, and finds
// the reason in error when the file is there but could not be read.
DatabaseRefresh::DatabaseFacts DatabaseRefresh::inspect(const QString &databaseFile)
{
    DatabaseFacts facts;
    facts.exists = QFileInfo(databaseFile).isFile();
    if (!facts.exists)
        return facts;
    const QString name = QStringLiteral("DatabaseRefreshInspect");
    try {
        QSqlDatabase db = Db::connect(name, databaseFile);
        QStringList tables;
        {
            // Relation names can come back padded with blanks, and the lookup below compares whole
            // strings, hence the TRIM. A null system flag counts as 0, a user table.
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
            while (Db::next(q))
                tables << q.value(0).toString();
        }
        facts.version = Db::schemaVersion(db);
        for (const GameInfo &g : GameTable) {
            // A file may lack the table of some game; counting it regardless would throw and make
            // the whole file pass for unreadable. Tables with 100 and 50 draws give 150 contests.
            if (!tables.contains(g.drawTableName()))
                continue;
            QSqlQuery q = Db::exec(db, QStringLiteral("SELECT COUNT(*) FROM ") + g.drawTableName());
            if (Db::next(q))
                facts.contests += q.value(0).toLongLong();
        }
        // Set only once every query has gone through; a failure halfway leaves it false even if
        // the version is already filled in.
        facts.readable = true;
    } catch (const std::exception &e) {
        facts.error = QString::fromUtf8(e.what());
    }
    // The database and query objects lived inside the try block and are gone by now, so none of
    // them still uses the connection when it is dropped.
    Db::disconnect(name);
    return facts;
}

int DatabaseRefresh::schemaVersion(const QString &databaseFile)
{
    const QString name = QStringLiteral("DatabaseRefreshCheck");
    int version = -1;
    try {
        // The connection object is a temporary that ends with this statement, ahead of the
        // disconnect below.
        version = Db::schemaVersion(Db::connect(name, databaseFile));
    } catch (const std::exception &) {
        version = -1;
    }
    Db::disconnect(name);
    return version;
}
