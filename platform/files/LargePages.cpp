#include "LargePages.h"
#include <cstdint>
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

void reserve(QByteArray &a, qsizetype bytes)
{
    a.reserve(bytes);
    prefer(a.data(), std::size_t(a.capacity()));
}

} // namespace LargePages
