#include "Handoff.h"
#include <QStandardPaths>
#include <QtEndian>
#include <sys/socket.h>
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
