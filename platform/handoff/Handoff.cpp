#include "Handoff.h"
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Handoff {

QByteArray encodeHeader(Kind kind, quint32 value, quint32 size)
{
    QByteArray out(HeaderSize, Qt::Uninitialized);
    auto *p = reinterpret_cast<uchar *>(out.data());
    qToBigEndian<quint32>(Magic, p);
    qToBigEndian<quint32>(quint32(kind), p + 4);
    qToBigEndian<quint32>(value, p + 8);
    qToBigEndian<quint32>(size, p + 12);
    return out;
}

std::optional<Header> decodeHeader(const char *data, qsizetype available)
{
    if (available < HeaderSize)
        return std::nullopt;
    const auto *p = reinterpret_cast<const uchar *>(data);
    Header h;
    h.magic = qFromBigEndian<quint32>(p);
    h.kind = qFromBigEndian<quint32>(p + 4);
    h.value = qFromBigEndian<quint32>(p + 8);
    h.size = qFromBigEndian<quint32>(p + 12);
    return h;
}

QString defaultSocketPath()
{
    // The runtime folder is the user's own (mode 0700), so no one else can reach
    // or replace the socket. Empty when there is none: then nothing listens.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        return {};
    return dir + QStringLiteral("/TFRezezizovera-") + QString::number(::geteuid());
}

ChannelObstacle channelObstacle(const QString &path)
{
    if (path.isEmpty())
        return {QStringLiteral("Não há pasta de execução do usuário para o canal de apostas."),
                QStringLiteral("Saia da sessão do usuário, entre de novo e tente outra vez.")};
    // The folder must be the user's and closed to others, or someone else could put a
    // socket of their own in its place.
    const QString dir = QFileInfo(path).absolutePath();
    struct stat st {};
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return {QStringLiteral("A pasta do canal de apostas não é privada do usuário: %1").arg(dir),
                QStringLiteral("Deixe essa pasta só para o seu usuário (permissão 700) e tente outra vez.")};
    // Whatever is not a socket is left alone: it may be the player's.
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) == 0 && !S_ISSOCK(st.st_mode))
        return {QStringLiteral("Já existe um arquivo que não é um canal no lugar do canal de apostas: %1").arg(path),
                QStringLiteral("Apague ou mova esse arquivo e tente outra vez.")};
    if (std::size_t(name.size()) >= sizeof(sockaddr_un::sun_path))
        return {QStringLiteral("O caminho do canal de apostas é longo demais: %1").arg(path),
                QStringLiteral("Use uma pasta de execução de caminho mais curto e tente outra vez.")};
    return {};
}

bool peerIsSameUser(qintptr socketDescriptor)
{
#ifdef SO_PEERCRED
    struct ucred cred {};
    socklen_t len = sizeof cred;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(socketDescriptor), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#endif
}

} // namespace Handoff
