/*
 * Splits a job into numbered parts that the workers and the calling thread take from one shared
 * counter, so a quick thread takes more of them. run() publishes the job under the mutex and wakes
 * the workers, then takes parts itself and waits until the finished count reaches the total. Parts
 * run with the mutex unlocked. The fields describe one job at a time, so a second run() must not
 * start before the first returns.
 */
#include "WorkerGang.h"
#include "ParallelRanges.h"

#include <algorithm>
#include <chrono>
#include <utility>

int WorkerGang::usableCores()
{
    return ParallelRanges::processors();
}

WorkerGang::WorkerGang(int threads)
{
    // On 4 cores this gives 3 workers, as the calling thread is the fourth; on 16 it stops at 7.
    if (threads < 0)
        threads = std::min(usableCores(), 8) - 1;
    m_threads.reserve(size_t(std::max(threads, 0)));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { work(); });
}

WorkerGang::~WorkerGang()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread &t : m_threads)
        t.join();
}

bool WorkerGang::takePart(int *part)
{
    if (!m_job || m_next >= m_parts)
        return false;
    *part = m_next++;
    return true;
}

void WorkerGang::finishPart(std::exception_ptr failure)
{
    if (failure && !m_failure)
        m_failure = failure;
    if (++m_finished == m_parts)
        m_done.notify_all();
}

void WorkerGang::work()
{
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // m_job stays set until the last part ends, so without the generation check a worker that
        // found no part left would spin here instead of sleeping.
        m_wake.wait(lock, [&] { return m_stopping || (m_generation != seen && m_job); });
        if (m_stopping)
            return;
        seen = m_generation;
        int part;
        while (takePart(&part)) {
            const std::function<void(int)> *job = m_job;
            lock.unlock();
            std::exception_ptr failure;
            try {
                (*job)(part);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            finishPart(failure);
        }
    }
}

void WorkerGang::run(int parts, const std::function<void(int part)> &job)
{
    run(parts, job, {});
}

void WorkerGang::run(int parts, const std::function<void(int part)> &job, const std::function<void()> &between)
{
    if (parts <= 0)
        return;
    if (m_threads.empty() || parts == 1) {
        for (int p = 0; p < parts; ++p) {
            job(p);
            if (between)
                between();
        }
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    m_job = &job;
    m_parts = parts;
    m_next = 0;
    m_finished = 0;
    m_failure = nullptr;
    ++m_generation;
    lock.unlock();
    m_wake.notify_all();
    std::exception_ptr betweenFailure;
    const auto callBetween = [&] {
        if (betweenFailure || !between)
            return;
        try {
            between();
        } catch (...) {
            betweenFailure = std::current_exception();
            std::lock_guard<std::mutex> relock(m_mutex);
            // With 10 parts, 6 taken and 4 ended, the count goes from 4 to 8, and the two still
            // running bring it to 10.
            m_finished += m_parts - m_next;   // the parts not started count as ended
            m_next = m_parts;
        }
    };
    lock.lock();
    int part;
    while (takePart(&part)) {
        lock.unlock();
        std::exception_ptr failure;
        try {
            job(part);
        } catch (...) {
            // Held until the wait below is over: workers may still be calling job, which belongs
            // to the caller and must outlive them.
            failure = std::current_exception();
        }
        lock.lock();
        finishPart(failure);
        lock.unlock();
        callBetween();
        lock.lock();
    }
    const auto allEnded = [&] { return m_finished == m_parts; };
    if (!between)
        m_done.wait(lock, allEnded);
    while (!m_done.wait_for(lock, std::chrono::milliseconds(2), allEnded)) {
        lock.unlock();
        callBetween();
        lock.lock();
    }
    m_job = nullptr;
    std::exception_ptr failure = std::exchange(m_failure, nullptr);
    lock.unlock();
    // When both failed, the exception from between() wins and the part's is dropped.
    if (betweenFailure)
        std::rethrow_exception(betweenFailure);
    if (failure)
        std::rethrow_exception(failure);
}
