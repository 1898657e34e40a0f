#include "ResultsDownload.h"
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

ResultsDownload::ResultsDownload(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager)
{
}

namespace {

QString reasonOf(QNetworkReply::NetworkError e, const QString &qtText)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("o servidor recusou a conexão");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("o servidor não foi encontrado");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("o servidor não respondeu a tempo");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("o servidor fechou a conexão antes do fim");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("o servidor redirecionou o pedido vezes demais");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("o servidor redirecionou o pedido para um endereço inseguro");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("a conexão segura com o servidor falhou");
    default:
        // Portuguese first; the network library's own words follow.
        return QStringLiteral("erro de rede (%1)").arg(qtText);
    }
}

} // namespace

QByteArray ResultsDownload::fetch(const QUrl &url)
{
    const QString where = url.toString(QUrl::RemoveUserInfo);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw Error(QStringLiteral("O endereço \"%1\" não é um endereço http ou https válido.").arg(where));

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Palvexo"));
    request.setRawHeader("Accept", "text/html, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setTransferTimeout(m_limits.silenceMs);

    QPointer<QNetworkReply> reply = m_manager->get(request);
    QByteArray body;
    QString failure;
    QEventLoop loop;
    QTimer total;
    total.setSingleShot(true);

    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > m_limits.maxBytes) {
            failure = QStringLiteral("o arquivo recebido passa do tamanho permitido (%1 bytes)").arg(m_limits.maxBytes);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &ResultsDownload::progress);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&total, &QTimer::timeout, &loop, [&] {
        failure = QStringLiteral("o servidor não respondeu a tempo");
        reply->abort();
    });
    total.start(m_limits.totalMs);
    if (reply->isRunning())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    total.stop();

    if (failure.isEmpty()) {
        if (reply->isOpen())
            body += reply->readAll();
        const QNetworkReply::NetworkError e = reply->error();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 400)
            failure = QStringLiteral("o servidor respondeu com o código %1").arg(status);
        else if (e != QNetworkReply::NoError)
            failure = reasonOf(e, reply->errorString());
        else if (status >= 300)
            failure = QStringLiteral("o servidor respondeu com o código %1").arg(status);
        else if (body.size() > m_limits.maxBytes)
            failure = QStringLiteral("o arquivo recebido passa do tamanho permitido (%1 bytes)").arg(m_limits.maxBytes);
        else if (body.isEmpty())
            failure = QStringLiteral("o servidor não enviou nenhum dado");
    }
    reply->deleteLater();
    if (!failure.isEmpty())
        throw Error(QStringLiteral("Não foi possível baixar os resultados de %1: %2.").arg(where, failure));
    return body;
}
