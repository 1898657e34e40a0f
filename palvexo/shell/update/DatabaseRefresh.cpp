#include "DatabaseRefresh.h"
#include "Database.h"
#include "DialogService.h"
#include "HandoffSender.h"
#include "ProgramFolder.h"
#include "UpdateSettings.h"
#include "ZipExtract.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

namespace {

const QString KeepsOld = QStringLiteral("\r\nA base de dados atual continua em uso.");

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
    closeConnections = &DatabaseRefresh::closeEveryConnection;
    terminate = [] { QCoreApplication::exit(0); };
}

QString DatabaseRefresh::zipFile() { return ProgramFolder::file(QStringLiteral("DB/loteria.zip")); }
QString DatabaseRefresh::databaseFile() { return ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB")); }
QString DatabaseRefresh::newDatabaseFile() { return ProgramFolder::file(QStringLiteral("DB/LOTERIA.GDB.new")); }
QString DatabaseRefresh::oldDatabaseFile() { return ProgramFolder::file(QStringLiteral("DB/OLD.GDB")); }

QString DatabaseRefresh::progressText(qint64 bytesReceived)
{
    const qint64 percent = qRound64(double(bytesReceived) / double(ProgressDivisor) * 100.0);
    return QStringLiteral("Baixando atualização: ") + QString::number(percent) + QStringLiteral("% concluído.");
}

void DatabaseRefresh::spb_versaoClick()
{
    tell(QStringLiteral("A sua base de dados precisa ser atualizada \r\n para o bom funcionamento do software. "
                        "\r\nA atualização será muito rápido"));
    const QString address = UpdateSettings::databaseDownloadAddress();
    if (address.isEmpty()) {
        tell(QStringLiteral("O endereço para baixar a base de dados ainda não foi configurado (conf.ini, seção %1, chave %2).")
                 .arg(QLatin1String(UpdateSettings::Section), QLatin1String(UpdateSettings::DatabaseDownloadKey)));
        return;
    }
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
    m_tooLarge = false;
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
    default:
        break;   // deDownloding: the refresh is already running
    }
}

void DatabaseRefresh::discard()
{
    QFile::remove(zipFile());
    QFile::remove(newDatabaseFile());
}

void DatabaseRefresh::dbancoEnd(qint64, bool success)
{
    if (!success) {
        discard();
        if (m_tooLarge)
            tell(QStringLiteral("Não foi possível baixar a nova base de dados: o arquivo passa de %1 MB, muito mais do que "
                                "uma base de dados de resultados, e o download foi interrompido.")
                     .arg(MaxDownloadBytes / (1024 * 1024))
                 + KeepsOld);
        else
            tell(QStringLiteral("Não foi possível baixar a nova base de dados.") + KeepsOld);
        return;
    }
    const QString fresh = newDatabaseFile();
    QFile::remove(fresh);
    QString why;
    if (!ZipExtract::extractEntry(zipFile(), QStringLiteral("LOTERIA.GDB"), fresh, MaxDatabaseBytes, &why)) {
        discard();
        tell(QStringLiteral("O arquivo baixado não traz uma base de dados válida (%1).").arg(why) + KeepsOld);
        return;
    }
    QFile::setPermissions(fresh, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (schemaVersion(fresh) != CurrentSchemaVersion) {
        discard();
        tell(QStringLiteral("O arquivo baixado não traz uma base de dados válida.") + KeepsOld);
        return;
    }
    // The checking program holds the file open while it runs.
    if (Handoff::sender().findReceiver()) {
        discard();
        tell(QStringLiteral("Feche o programa Rezezizovera para que a base de dados possa ser atualizada.\r\n"
                            "A atualização será oferecida de novo quando o Palvexo for aberto novamente."));
        return;
    }

    if (closeConnections)
        closeConnections();
    const QString current = databaseFile();
    const QString old = oldDatabaseFile();
    if (QFileInfo::exists(current)) {
        QFile::remove(old);
        if (!QFile::rename(current, old)) {
            discard();
            tell(QStringLiteral("Não foi possível substituir a base de dados: o arquivo atual está em uso.") + KeepsOld);
            return;
        }
    }
    if (!QFile::rename(fresh, current)) {
        // The old file is only given up once the new one stands in its place.
        QFile::rename(old, current);
        discard();
        tell(QStringLiteral("Não foi possível substituir a base de dados.") + KeepsOld);
        return;
    }
    QFile::remove(zipFile());
    QFile::remove(old);
    tell(QStringLiteral("Atualização completada com sucesso \r\n sua aplicação será fechada  \r\npedimos que abra "
                        "novamente e volte \r\n a trabalhar normalmente,Obrigado."));
    if (terminate)
        terminate();
}

void DatabaseRefresh::closeEveryConnection()
{
    for (const QString &name : QSqlDatabase::connectionNames()) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
}

int DatabaseRefresh::schemaVersion(const QString &databaseFile)
{
    const QString name = QStringLiteral("DatabaseRefreshCheck");
    int version = -1;
    try {
        QSqlDatabase db = Db::connect(name, databaseFile);
        QSqlQuery q = Db::exec(db, QStringLiteral("SELECT NUMERODAVERSAO FROM VERSAO"));
        if (q.next()) {
            bool ok = false;
            const int v = q.value(0).toInt(&ok);
            if (ok)
                version = v;
        }
    } catch (const std::exception &) {
        version = -1;
    }
    Db::disconnect(name);
    return version;
}
