#pragma once
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <stdexcept>

class QNetworkAccessManager;

// One HTTP GET of a results archive into memory. The call waits for the transfer while
// the program keeps answering: a box shows the bytes received with "Parar" (Esc stops it
// too), and the transfer is bounded by a time without progress (a server that trickles
// is no less stuck than a silent one), by a total time-out and by a size cap. A stopped
// or failed transfer gives nothing.
class ResultsDownload : public QObject {
    Q_OBJECT
public:
    class Error : public std::runtime_error {
    public:
        explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
        QString message() const { return m_message; }

    private:
        QString m_message;
    };

    struct Limits {
        // Less than progressBytes in this long ends the transfer: a server that sends a
        // byte now and then is no less stuck than a silent one.
        int silenceMs = 30000;
        qint64 progressBytes = 16 * 1024;
        int totalMs = 180000;                    // the whole transfer, redirects included
        qint64 maxBytes = 64ll * 1024 * 1024;    // a larger answer is refused
        int maxRedirects = 5;
    };

    explicit ResultsDownload(QNetworkAccessManager *manager, QObject *parent = nullptr);

    void setLimits(const Limits &limits) { m_limits = limits; }
    const Limits &limits() const { return m_limits; }

    // The body of a 200 answer. Only http and https addresses are fetched. Throws
    // Error with a message for the player on any failure (no answer, refused, time
    // out, no progress, stopped by the player, an HTTP error status, an empty body,
    // too many redirects, too large).
    QByteArray fetch(const QString &address);

    // The player's words for a network failure. compressedBody: the answer came with a
    // content encoding, so a content error means it could not be unpacked.
    static QString networkReason(QNetworkReply::NetworkError e, bool compressedBody = false);

signals:
    // Bytes received so far and the announced total (-1 when not announced).
    void progress(qint64 received, qint64 total);

private:
    QNetworkAccessManager *m_manager;
    Limits m_limits;
};
