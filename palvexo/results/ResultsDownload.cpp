/*
 * Downloads one address into memory and turns whatever goes wrong into a Portuguese message.
 * fetch() checks the address, starts the request and lets signal handlers gather the body while
 * BackgroundWork::await runs the check that decides when to give up. The handlers, that check and
 * the final tests share the local variable failure: once it holds a reason, the status and error
 * tests are skipped and the partial body is dropped. Limits are read from m_limits as the transfer
 * goes on.
 */
#include "ResultsDownload.h"
#include "BackgroundWork.h"
#include "GuardedApplication.h"
#include <QElapsedTimer>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

ResultsDownload::ResultsDownload(QNetworkAccessManager *manager, QObject *parent)
    : QObject(parent), m_manager(manager)
{
}

namespace {

// A missing header and "identity" both mean a plain body; any other value counts as compressed,
// whether or not the coding is known.
bool isCompressed(const QByteArray &contentEncoding)
{
    const QByteArray c = contentEncoding.trimmed().toLower();
    return !c.isEmpty() && c != "identity";
}

// Whole seconds show no decimals, others one, with the Brazilian comma: 30000 gives "30" and 1500
// gives "1,5".
QString seconds(int ms)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(ms / 1000.0, 'f', ms % 1000 ? 1 : 0);
}

} // namespace

// The switch has no default label, so a compiler can warn about an enum value left out. The return
// after it serves values outside the list.
QString ResultsDownload::networkReason(QNetworkReply::NetworkError e, bool compressedBody)
{
    // Every code the network library knows has its own words: its English text never
    // reaches the player.
    switch (e) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("o servidor recusou a conexão");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("o servidor fechou a conexão antes do fim");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("o servidor não foi encontrado");
    case QNetworkReply::TimeoutError:
    // Qt's own transfer timeout ends a request as cancelled, so both codes share these words.
    // Cancels made by fetch() itself have set failure by then and do not come through here.
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("o servidor não respondeu a tempo");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("a conexão segura com o servidor falhou");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("a conexão de rede deste computador caiu");
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QStringLiteral("o sistema não permitiu o download");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("o servidor redirecionou o pedido vezes demais");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("o servidor redirecionou o pedido para um endereço inseguro");
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("falha desconhecida na rede");
    case QNetworkReply::ProxyConnectionRefusedError:
        return QStringLiteral("o proxy recusou a conexão");
    case QNetworkReply::ProxyConnectionClosedError:
        return QStringLiteral("o proxy fechou a conexão antes do fim");
    case QNetworkReply::ProxyNotFoundError:
        return QStringLiteral("o proxy não foi encontrado");
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral("o proxy não respondeu a tempo");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("o proxy pede usuário e senha");
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("falha desconhecida no proxy");
    case QNetworkReply::ContentAccessDenied:
        return QStringLiteral("o servidor negou o acesso ao arquivo");
    case QNetworkReply::ContentOperationNotPermittedError:
        return QStringLiteral("o servidor não permitiu o acesso ao arquivo");
    case QNetworkReply::ContentNotFoundError:
        return QStringLiteral("o arquivo não existe no servidor");
    case QNetworkReply::AuthenticationRequiredError:
        return QStringLiteral("o servidor pede usuário e senha");
    case QNetworkReply::ContentReSendError:
        return QStringLiteral("o pedido precisaria ser enviado de novo");
    case QNetworkReply::ContentConflictError:
        return QStringLiteral("o arquivo está em conflito no servidor");
    case QNetworkReply::ContentGoneError:
        return QStringLiteral("o arquivo não está mais no servidor");
    case QNetworkReply::UnknownContentError:
        // Unpacking a compressed body (broken, or far larger than it weighs) fails here.
        if (compressedBody)
            return QStringLiteral("o arquivo compactado enviado pelo servidor não pôde ser descompactado");
        return QStringLiteral("o servidor não entregou o arquivo");
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("o endereço usa um protocolo desconhecido");
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("o servidor recusou o pedido");
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("o servidor enviou uma resposta que não pôde ser lida");
    case QNetworkReply::InternalServerError:
        return QStringLiteral("o servidor teve um erro interno");
    case QNetworkReply::OperationNotImplementedError:
        return QStringLiteral("o servidor não atende a esse pedido");
    case QNetworkReply::ServiceUnavailableError:
        return QStringLiteral("o serviço está fora do ar no servidor");
    case QNetworkReply::UnknownServerError:
        return QStringLiteral("falha desconhecida no servidor");
    }
    return QStringLiteral("erro de rede (código %1)").arg(int(e));
}

QByteArray ResultsDownload::fetch(const QString &address)
{
    // Messages show a valid address without the user name and password it may carry.
    const QUrl url(address.trimmed());
    // An address that does not parse has no text of its own to show: the player's is shown.
    const QString where = url.isValid() ? url.toString(QUrl::RemoveUserInfo) : address.trimmed();
    // The scheme is tested because QUrl also accepts addresses of other kinds, such as local
    // files, and the host because an address can parse without one.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        throw Error(QStringLiteral("O endereço \"%1\" não é um endereço http ou https válido.").arg(where));

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Palvexo"));
    request.setRawHeader("Accept", "text/html, */*");
    // Redirects from http to https are followed, but one from https down to http ends the request
    // with InsecureRedirectError.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    // Qt restarts this timer whenever bytes move, so it catches complete silence only. A slow
    // trickle is left to the check in over.
    request.setTransferTimeout(m_limits.silenceMs);

    QPointer<QNetworkReply> reply = m_manager->get(request);
    // The connections below read this call's variables: they end with it.
    QObject scope;
    QByteArray body;
    QString failure;
    bool finished = false;
    qint64 announced = -1;

    connect(reply, &QNetworkReply::readyRead, &scope, guarded([&] {
        // The body is gathered as it arrives, so the cap can end an oversized transfer midway
        // instead of after the last byte.
        body += reply->readAll();
        if (body.size() > m_limits.maxBytes) {
            // Set before abort(), which emits finished at once: the wait then ends with this
            // reason in place, and the cancel error is not looked at.
            failure = QStringLiteral("o arquivo recebido passa do tamanho permitido (%1 bytes)").arg(m_limits.maxBytes);
            reply->abort();
        }
    }));
    connect(reply, &QNetworkReply::downloadProgress, &scope, guarded([this, &announced](qint64 received, qint64 total) {
        // Qt reports -1 while the total size is unknown; the signal passes that on unchanged.
        announced = total;
        emit progress(received, total);
    }));
    connect(reply, &QNetworkReply::finished, &scope, guarded([&finished] { finished = true; }));

    // A transfer is given up when it does not move progressBytes in silenceMs, whatever
    // it sends now and then, or when it passes the total time.
    QElapsedTimer clock;
    // Both marks start at zero, so the first progressBytes must arrive within silenceMs of this
    // point, connection time included.
    clock.start();
    qint64 markBytes = 0;
    qint64 markMs = 0;
    // Returns true when the wait should end, either because the reply finished or because a limit
    // or the player stopped it. A finished reply is looked at first, so a transfer that completed
    // is not failed for its time.
    const auto over = [&](BackgroundWork::Control &control) {
        if (finished)
            return true;
        const qint64 now = clock.elapsed();
        // Counts the bytes already moved into body and those still waiting in the reply.
        const qint64 got = body.size() + (reply ? reply->bytesAvailable() : 0);
        // The mark moves only after a full progressBytes. With the defaults, 10000 bytes at 10 s
        // change nothing; 17000 at 20 s move the mark there, and the next 16384 bytes are due
        // before 50 s.
        if (got - markBytes >= m_limits.progressBytes) {
            markBytes = got;
            markMs = now;
        }
        // The order picks the message when several apply: the player's stop comes first, then the
        // stall, then the total time. A stall without a single byte is worded as no answer.
        if (control.stopRequested())
            failure = QStringLiteral("o download foi interrompido");
        else if (now - markMs >= m_limits.silenceMs)
            failure = got == 0 ? QStringLiteral("o servidor não respondeu a tempo")
                               : QStringLiteral("o servidor parou de enviar os dados (menos de %1 KB em %2 segundos)")
                                     .arg(m_limits.progressBytes / 1024)
                                     .arg(seconds(m_limits.silenceMs));
        else if (now >= m_limits.totalMs)
            failure = QStringLiteral("o servidor não respondeu a tempo");
        if (!failure.isEmpty()) {
            reply->abort();
            return true;
        }
        // An unknown total, -1, is handed over as 0.
        control.progress(got, announced > 0 ? announced : 0);
        return false;
    };
    // A request that has already ended needs no waiting box and goes straight to the checks below.
    if (reply->isRunning())
        // The results window keeps its own guard against a second import and a close
        // meanwhile (a close waits for the import's end, as its note asks the player to).
        BackgroundWork::await(nullptr,
                              QStringLiteral("Baixando os resultados de %1...\nSem avançar por %2 segundos, o download é "
                                             "cancelado.")
                                  .arg(url.host(), seconds(m_limits.silenceMs)),
                              over);

    if (failure.isEmpty()) {
        // Picks up bytes that came with the end of the transfer and were not yet taken by
        // readyRead. A closed reply can no longer be read.
        if (reply->isOpen())
            body += reply->readAll();
        const QNetworkReply::NetworkError e = reply->error();
        // Gives 0 when no HTTP answer came, so such a failure falls through to the network error.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // The tests run from the most telling to the least. Qt also sets an error for statuses
        // from 400 up, so the status goes first: a 404 is reported by its number. A redirect that
        // failed has a 3xx status plus an error, and gets the error's words; a 3xx without an
        // error is caught after that. The size is tested again because the last read above can
        // pass the cap.
        if (status >= 400)
            failure = QStringLiteral("o servidor respondeu com o código %1").arg(status);
        else if (e != QNetworkReply::NoError)
            failure = networkReason(e, isCompressed(reply->rawHeader("Content-Encoding")));
        else if (status >= 300)
            failure = QStringLiteral("o servidor respondeu com o código %1").arg(status);
        else if (body.size() > m_limits.maxBytes)
            failure = QStringLiteral("o arquivo recebido passa do tamanho permitido (%1 bytes)").arg(m_limits.maxBytes);
        else if (body.isEmpty())
            failure = QStringLiteral("o servidor não enviou nenhum dado");
    }
    // Placed before the throw so the reply is released on success and failure alike. Deletion
    // waits for the event loop, as Qt advises for replies.
    reply->deleteLater();
    if (!failure.isEmpty())
        throw Error(QStringLiteral("Não foi possível baixar os resultados de %1: %2.").arg(where, failure));
    return body;
}
