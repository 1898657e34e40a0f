#include "LargePages.h"
#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace LargePages {

void prefer(void *p, std::size_t bytes)
{
    if (!p || bytes < FromBytes)
        return;
    constexpr std::uintptr_t page = 4096;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
}

void populate(void *p, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    constexpr std::uintptr_t page = 4096;
    if (!p)
        return;
    // Whole pages only: a page the range shares with bytes before or after it is written
    // as it comes.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
    // In steps of one large page: the call holds the process's memory map while it works,
    // and on a virtual machine a long range takes many milliseconds, through which any
    // other thread that maps memory (the window's, allocating) would wait.
    constexpr std::uintptr_t step = std::uintptr_t(2) << 20;
    for (std::uintptr_t at = begin; at < end;) {
        const std::uintptr_t next = std::min(end, (at + step) & ~(step - 1));
        ::madvise(reinterpret_cast<void *>(at), next - at, MADV_POPULATE_WRITE);
        at = next;
    }
#else
    (void)p;
    (void)bytes;
#endif
}

void reserve(QByteArray &a, qsizetype bytes)
{
    a.reserve(bytes);
    prefer(a.data(), std::size_t(a.capacity()));
}

namespace {
constexpr std::size_t Page = 4096;
std::size_t pagesOf(std::size_t bytes)
{
    return (std::max<std::size_t>(bytes, 1) + Page - 1) & ~(Page - 1);
}
} // namespace

void *zeroed(std::size_t bytes)
{
    void *p = ::mmap(nullptr, pagesOf(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    prefer(p, pagesOf(bytes));
    return p;
}

void release(void *p, std::size_t bytes) noexcept
{
    if (p)
        ::munmap(p, pagesOf(bytes));
}

void *resize(void *p, std::size_t oldBytes, std::size_t bytes)
{
    void *q = ::mremap(p, pagesOf(oldBytes), pagesOf(bytes), MREMAP_MAYMOVE);
    if (q == MAP_FAILED)
        throw std::bad_alloc();
    prefer(q, pagesOf(bytes));
    return q;
}

} // namespace LargePages
