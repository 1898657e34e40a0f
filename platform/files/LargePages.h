#pragma once
#include <QByteArray>
#include <cstddef>
#include <vector>

// Buffers of many megabytes (a whole bet list's text, its masks, a received list):
// the first write to each 4 KiB page costs a page fault, which on some machines
// costs more than the work on the bytes. These ask the kernel for 2 MiB pages over
// the buffer instead. Where the system has no such pages, nothing changes.
namespace LargePages {

// Buffers below this keep ordinary pages.
inline constexpr std::size_t FromBytes = std::size_t(4) << 20;

// Asks for large pages over the whole 4 KiB pages of [p, p + bytes); call it before
// the buffer is first written.
void prefer(void *p, std::size_t bytes);

// Reserves room for `bytes` and asks for large pages over it.
void reserve(QByteArray &a, qsizetype bytes);

template<class T>
void reserve(std::vector<T> &v, std::size_t count)
{
    v.reserve(count);
    prefer(v.data(), v.capacity() * sizeof(T));
}

} // namespace LargePages
