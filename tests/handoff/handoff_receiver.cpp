// A stand-in for the checking program in the hand-off tests: listens on the
// socket it is given, records each request, and answers as told.
//
//   handoff_receiver --socket PATH [--record FILE] [--answer N] [--sleep MS]
//                    [--keepalive MS] [--idle MS] [--max-payload BYTES] [--die]
//
// Prints LISTENING, LIVE (exit 2) or FAILED <reason> (exit 3) on stdout.
// Record file, one entry per request: "BETLINES <code> <size>\n<text>\n" or "RAISE\n".
#include "HandoffServer.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

void record(const QString &file, const QByteArray &entry)
{
    if (file.isEmpty())
        return;
    QFile f(file);
    if (f.open(QIODevice::Append)) {
        f.write(entry);
        f.close();
    }
}

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addOptions({
        {"socket", "socket path", "path"},
        {"record", "record file", "file"},
        {"answer", "answer", "n", "1234"},
        {"sleep", "handler time in ms", "ms", "0"},
        {"keepalive", "working frame interval in ms", "ms", QString::number(Handoff::DefaultKeepAliveMs)},
        {"idle", "idle time-out in ms", "ms", QString::number(Handoff::DefaultTimeoutMs)},
        {"max-payload", "payload cap in bytes", "bytes", QString::number(Handoff::DefaultMaxPayload)},
        {"die", "die inside the handler"},
    });
    p.process(app);

    const QString recordFile = p.value("record");
    const qint32 answer = p.value("answer").toInt();
    const int sleepMs = p.value("sleep").toInt();
    const bool die = p.isSet("die");

    Handoff::BetLinesServer server;
    server.setSocketPath(p.value("socket"));
    server.setKeepAliveInterval(p.value("keepalive").toInt());
    server.setIdleTimeout(p.value("idle").toInt());
    server.setMaxPayload(p.value("max-payload").toUInt());
    server.setBetLinesHandler([&](Handoff::BetLinesServer::Call &call) {
        if (!recordFile.isEmpty()) {
            // Built in one buffer: a large text is held twice at most, not once per '+'.
            QByteArray entry = "BETLINES " + QByteArray::number(call.gameCode) + ' '
                + QByteArray::number(call.text.size()) + '\n';
            entry.reserve(entry.size() + call.text.size() + 1);
            entry += call.text;
            entry += '\n';
            record(recordFile, entry);
        }
        if (die)
            ::_exit(9);
        if (sleepMs > 0)
            QThread::msleep(sleepMs);   // a long load on the user-interface thread
        call.answer = answer;
    });
    server.setRaiseHandler([&] { record(recordFile, "RAISE\n"); });

    switch (server.listen()) {
    case Handoff::BetLinesServer::ListenResult::Listening:
        say("LISTENING");
        return app.exec();
    case Handoff::BetLinesServer::ListenResult::AnotherInstanceLive:
        say("LIVE");
        return 2;
    case Handoff::BetLinesServer::ListenResult::Failed:
        say("FAILED " + server.errorString().toUtf8());
        return 3;
    }
    return 3;
}
