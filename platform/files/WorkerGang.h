#pragma once
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A few threads kept for one long piece of work (a build of millions of lines), handed
// part after part: run() splits a job over them and the calling thread and returns when
// every part is done, so the caller can show progress and look at "Parar" in between.
class WorkerGang {
public:
    // threads: workers besides the calling thread; -1 takes the cores this process may use.
    explicit WorkerGang(int threads = -1);
    ~WorkerGang();
    WorkerGang(const WorkerGang &) = delete;
    WorkerGang &operator=(const WorkerGang &) = delete;

    // Threads that take parts, the calling one included.
    int size() const { return int(m_threads.size()) + 1; }

    // job(part) for part 0 … parts-1, each once, on any of the threads. The first
    // exception a part throws is thrown again here once every part has ended.
    void run(int parts, const std::function<void(int part)> &job);
    // The same, without a stop for all threads between steps: the calling thread also
    // calls between() after each part it ran and every few milliseconds while it waits
    // for the last parts (to show progress, handle events, ask for a stop). When
    // between() throws, no further part starts, and it is thrown again here once the
    // running parts have ended. An empty between() is the plain run above.
    void run(int parts, const std::function<void(int part)> &job, const std::function<void()> &between);

    // The cores this process may run on (at least 1).
    static int usableCores();

private:
    void work();
    bool takePart(int *part);
    void finishPart(std::exception_ptr failure);

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)> *m_job = nullptr;
    int m_parts = 0;
    int m_next = 0;
    int m_finished = 0;
    unsigned m_generation = 0;
    bool m_stopping = false;
    std::exception_ptr m_failure;
};
