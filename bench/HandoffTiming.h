// Times the hand-off of one text of bet lines across the socket, from a sender thread to a
// receiver on this thread, once per benchmark iteration.
#pragma once
#include "HandoffSender.h"
#include "HandoffServer.h"
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <future>

namespace HandoffTiming {

// socketName: the socket's file in a fresh folder. False (the run marked skipped) when
// the receiver cannot listen; an iteration whose text does not arrive whole is marked too.
inline bool sendEveryIteration(benchmark::State &state, const QByteArray &text, const QString &socketName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(socketName);
    Handoff::BetLinesServer server;
    server.setSocketPath(path);
    qsizetype received = 0;
    server.setBetLinesHandler([&](Handoff::BetLinesServer::Call &call) {
        received = call.text.size();
        call.answer = Handoff::BetLinesAck;
    });
    if (server.listen() != Handoff::BetLinesServer::ListenResult::Listening) {
        state.SkipWithError("cannot listen");
        return false;
    }
    for (auto _ : state) {
        auto done = std::async(std::launch::async, [&] { return Handoff::SocketSender(path).sendBetLines(2, text); });
        while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const Handoff::SendResult r = done.get();
        if (r.answer != Handoff::BetLinesAck || received != text.size())
            state.SkipWithError("not received whole");
    }
    return true;
}

} // namespace HandoffTiming
