// Hands every Lotofácil bet (3,268,760 lines, about 143 MiB) across the socket,
// from a sender thread to a receiver on this thread, as the largest windows do.
#include "BenchMain.h"
#include "HandoffTiming.h"
#include "ProcessMemory.h"
#include "CompactLines.h"
#include "HandoffSender.h"
#include "HandoffServer.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <future>

namespace {

using ProcessMemory::statusMiB;

QByteArray allLotofacilLines()
{
    QByteArray text;
    text.reserve(qsizetype(3268760) * 46);
    int c[15];
    for (int i = 0; i < 15; ++i)
        c[i] = i + 1;
    for (;;) {
        for (int i = 0; i < 15; ++i) {
            text += char('0' + c[i] / 10);
            text += char('0' + c[i] % 10);
            if (i < 14)
                text += ' ';
        }
        text += "\r\n";
        int i = 14;
        while (i >= 0 && c[i] == 25 - 14 + i)
            --i;
        if (i < 0)
            break;
        ++c[i];
        for (int j = i + 1; j < 15; ++j)
            c[j] = c[j - 1] + 1;
    }
    return text;
}

void BM_HandOffAllLotofacilLines(benchmark::State &state)
{
    static const QByteArray text = allLotofacilLines();
    if (!HandoffTiming::sendEveryIteration(state, text, QStringLiteral("TFRezezizovera-bench")))
        return;
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["lines"] = double(text.count('\n'));
}
BENCHMARK(BM_HandOffAllLotofacilLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// The sender's side as a window does it: the list held compactly, its text made once
// and streamed to the socket. Peak memory is measured from the list on.
void BM_SendFromCompactList(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TFRezezizovera-bench2"));
    Handoff::BetLinesServer server;
    server.setSocketPath(path);
    server.setBetLinesHandler([&](Handoff::BetLinesServer::Call &call) {
        call.text = QByteArray();
        call.answer = Handoff::BetLinesAck;
    });
    if (server.listen() != Handoff::BetLinesServer::ListenResult::Listening) {
        state.SkipWithError("cannot listen");
        return;
    }
    const CompactLines list = CompactLines::fromText(allLotofacilLines());
    const double before = statusMiB("VmRSS:");
    double peak = 0;
    for (auto _ : state) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
        clear.close();
        auto done = std::async(std::launch::async, [&] {
            const QByteArray text = list.wholeText();
            return Handoff::SocketSender(path).sendBetLines(2, text);
        });
        while (done.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done.get().answer != Handoff::BetLinesAck)
            state.SkipWithError("not received");
        peak = statusMiB("VmHWM:");
    }
    state.counters["list_MiB"] = before;
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_SendFromCompactList)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
