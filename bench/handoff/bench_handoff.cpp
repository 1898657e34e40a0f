// Hands every Lotofácil bet (3,268,760 lines, about 143 MiB) across the socket: from a
// sender thread to a receiver on this thread, and from a compact list to a receiver in
// another process, as the largest windows do.
#include "BenchMain.h"
#include "HandoffTiming.h"
#include "ProcessMemory.h"
#include "WholeSpace.h"
#include "CompactLines.h"
#include "HandoffSender.h"
#include "HandoffServer.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <cstring>
#include <future>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using ProcessMemory::statusMiB;

void BM_HandOffAllLotofacilLines(benchmark::State &state)
{
    // Made here, not kept for the process: the next benchmark's peak memory is its own list's.
    const QByteArray text = WholeSpace::lotofacilText();
    if (!HandoffTiming::sendEveryIteration(state, text, QStringLiteral("TFRezezizovera-bench")))
        return;
    state.SetBytesProcessed(state.iterations() * text.size());
    state.counters["lines"] = double(text.count('\n'));
}
BENCHMARK(BM_HandOffAllLotofacilLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// The sender's side as a window does it: the list held compactly and sent to a checking
// program in another process (this program started again as a receiver that drops the
// text), so the peak memory is the sender's alone, measured from the list on. In the same
// run: the literal way (the whole text made, then sent in one piece) and the limit (the
// same bytes from memory through a socket pair to a reader that drops them).
class ReceiverProcess {
public:
    explicit ReceiverProcess(const QString &path)
    {
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--receiver"), path});
        while (m_process.waitForReadyRead(10000))
            if (m_process.readAllStandardOutput().contains("LISTENING")) {
                m_listening = true;
                break;
            }
    }
    ~ReceiverProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool listening() const { return m_listening; }

private:
    QProcess m_process;
    bool m_listening = false;
};

Handoff::TextSource sourceOf(const CompactLines &list)
{
    Handoff::TextSource s;
    s.size = list.wholeTextSize();
    s.write = [&list](const std::function<bool(QByteArrayView)> &put) { return list.writePieces(put); };
    return s;
}

// A socket pair with as much room as the system allows on either side.
bool roomySocketPair(int fds[2])
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return false;
    const int room = 4 << 20;
    ::setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &room, sizeof room);
    ::setsockopt(fds[1], SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    return true;
}

// The same bytes from memory through a socket pair to a reader that drops them into a
// reused mebibyte, with as much socket room as the system allows and both threads
// started before the clock: the best of three.
double socketPairLimit(const QByteArray &text)
{
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        int fds[2];
        if (!roomySocketPair(fds))
            return 0;
        std::promise<void> go;
        std::shared_future<void> started = go.get_future().share();
        std::thread writer([&] {
            started.wait();
            for (qsizetype done = 0; done < text.size();) {
                const ssize_t w = ::write(fds[0], text.constData() + done, size_t(std::min<qsizetype>(text.size() - done, 1 << 20)));
                if (w <= 0)
                    break;
                done += w;
            }
            ::close(fds[0]);
        });
        std::vector<char> buf(size_t(1) << 20);
        QElapsedTimer clock;
        clock.start();
        go.set_value();
        while (::read(fds[1], buf.data(), buf.size()) > 0) {
        }
        best = std::min(best, clock.nsecsElapsed() / 1e6);
        writer.join();
        ::close(fds[1]);
    }
    return best;
}

// The same work done the plain way: the bytes through a socket pair to another process
// that lands them in one fresh buffer of the whole size (large pages asked for, the
// pages of each mebibyte taken before it is read, as a plain receiver does) and then
// answers; the best of three, each after the pause ours had.
double landingLimit(benchmark::State &state, const QByteArray &text)
{
    double best = 1e9;
    const size_t total = size_t(text.size());
    for (int run = 0; run < 3; ++run) {
        BenchPause::beforeRun(state);
        int fds[2];
        if (!roomySocketPair(fds))
            return 0;
        QElapsedTimer clock;
        clock.start();
        const pid_t child = ::fork();
        if (child < 0)
            return 0;
        if (child == 0) {
            ::close(fds[0]);
            void *map = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (map == MAP_FAILED)
                ::_exit(1);
            char *p = static_cast<char *>(map);
            ::madvise(p, total, MADV_HUGEPAGE);
            for (size_t got = 0; got < total;) {
                const size_t want = std::min(total, got + (size_t(1) << 20));
                const size_t page = got & ~size_t(4095);
                ::madvise(p + page, want - page, MADV_POPULATE_WRITE);
                while (got < want) {
                    const ssize_t r = ::read(fds[1], p + got, want - got);
                    if (r <= 0)
                        ::_exit(1);
                    got += size_t(r);
                }
            }
            const char done = 1;
            ::_exit(::write(fds[1], &done, 1) == 1 ? 0 : 1);
        }
        ::close(fds[1]);
        bool whole = true;
        for (size_t done = 0; whole && done < total;) {
            const ssize_t w = ::write(fds[0], text.constData() + done, std::min(total - done, size_t(1) << 20));
            whole = w > 0;
            done += whole ? size_t(w) : 0;
        }
        char answer = 0;
        whole = whole && ::read(fds[0], &answer, 1) == 1;
        const double ms = clock.nsecsElapsed() / 1e6;
        ::close(fds[0]);
        ::waitpid(child, nullptr, 0);
        if (whole)
            best = std::min(best, ms);
    }
    return best;
}

void BM_SendFromCompactList(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TFRezezizovera-bench2"));
    ReceiverProcess receiver(path);
    if (!receiver.listening()) {
        state.SkipWithError("cannot listen");
        return;
    }
    const CompactLines list = CompactLines::fromText(WholeSpace::lotofacilText());
    const double listMiB = statusMiB("VmRSS:");
    for (auto _ : state) {
        BenchPause::beforeRun(state);
        ProcessMemory::resetPeak();
        QElapsedTimer clock;
        clock.start();
        const Handoff::SendResult ours = Handoff::SocketSender(path).sendBetLinesFrom(2, sourceOf(list));
        const double oursMs = clock.nsecsElapsed() / 1e6;
        const double oursPeak = statusMiB("VmHWM:");
        if (ours.answer != Handoff::BetLinesAck)
            state.SkipWithError("not received");

        ProcessMemory::resetPeak();
        clock.restart();
        {
            const QByteArray text = list.wholeText();
            if (Handoff::SocketSender(path).sendBetLines(2, text).answer != Handoff::BetLinesAck)
                state.SkipWithError("not received");
        }
        const double literalMs = clock.nsecsElapsed() / 1e6;
        const double literalPeak = statusMiB("VmHWM:");

        const QByteArray text = list.wholeText();
        const double limitMs = socketPairLimit(text);
        const double landingMs = landingLimit(state, text);
        state.counters["list_MiB"] = listMiB;
        state.counters["ours_ms"] = oursMs;
        state.counters["peak_MiB"] = oursPeak;
        state.counters["literal_ms"] = literalMs;
        state.counters["literal_peak_MiB"] = literalPeak;
        state.counters["limit_ms"] = limitMs;
        state.counters["x_limit"] = oursMs / limitMs;
        state.counters["landing_ms"] = landingMs;
        state.counters["x_landing"] = oursMs / landingMs;
        std::printf("Hand-off of %lld lines from a compact list: ours %.0f ms (peak %.0f MiB), literal %.0f ms "
                    "(peak %.0f MiB, literal/ours %.1fx), socket-pair limit %.0f ms (ours/limit %.1fx), "
                    "landed in another process's fresh memory %.0f ms (ours/that %.1fx); the list alone %.0f MiB\n",
                    static_cast<long long>(list.count()), oursMs, oursPeak, literalMs, literalPeak,
                    literalMs / oursMs, limitMs, oursMs / limitMs, landingMs, oursMs / landingMs, listMiB);
    }
}
BENCHMARK(BM_SendFromCompactList)->Unit(benchmark::kMillisecond)->Iterations(3);

// The receiver process of BM_SendFromCompactList: answers every request and drops the text.
int runReceiver(int argc, char **argv, const QString &path)
{
    QCoreApplication app(argc, argv);
    Handoff::BetLinesServer server;
    server.setSocketPath(path);
    server.setBetLinesHandler([](Handoff::BetLinesServer::Call &call) {
        call.text = QByteArray();
        call.answer = Handoff::BetLinesAck;
    });
    if (server.listen() != Handoff::BetLinesServer::ListenResult::Listening)
        return 3;
    std::puts("LISTENING");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--receiver") == 0)
        return runReceiver(argc, argv, QString::fromLocal8Bit(argv[2]));
    return runBenchmarks<QCoreApplication>(argc, argv);
}
