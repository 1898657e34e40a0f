// Where the lines' bytes live: big blocks straight from the system with large pages,
// and the growing buffer of a list.
#include "CompactLines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#endif

// --- big blocks -----------------------------------------------------------------

namespace {
constexpr size_t HugePage = size_t(2) << 20;

// Adding one less than a power of two and clearing the low bits rounds up: 3 MiB becomes 4 MiB, 4
// MiB stays, 0 stays 0.
size_t roundToHugePage(size_t bytes)
{
    return (bytes + HugePage - 1) & ~(HugePage - 1);
}

#ifdef __linux__
void adviseHuge(void *p, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    madvise(p, bytes, MADV_HUGEPAGE);   // a hint only: without it the pages are small
#endif
}

void *mapPages(size_t bytes)
{
    void *p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    adviseHuge(p, bytes);
    return p;
}
#endif
} // namespace

// The size alone decides where a block comes from, so deallocate() must be given the same byte
// count to pick the matching way of freeing.
void *LargeBlocks::allocate(size_t bytes)
{
#ifdef __linux__
    if (bytes >= LargeBlocks::Threshold)
        return mapPages(roundToHugePage(bytes));
#endif
    return ::operator new(bytes);
}

void LargeBlocks::deallocate(void *p, size_t bytes) noexcept
{
#ifdef __linux__
    if (bytes >= LargeBlocks::Threshold) {
        munmap(p, roundToHugePage(bytes));
        return;
    }
#endif
    ::operator delete(p);
}

// --- buffer -------------------------------------------------------------------------

CompactLines::Buffer::Buffer(const Buffer &other)
{
    // A big block is shared, not copied: the first write to either holder copies it then.
    if (other.m_size > 0 && (other.m_mapped || other.m_shared)) {
        // sharedBlock() comes first, as it may turn the other's mapping into a shared one and cut
        // its capacity. Capacity equals size here, so neither holder sees spare room in the common
        // block.
        m_shared = other.sharedBlock();
        m_data = other.m_data;
        m_size = m_capacity = other.m_size;
        return;
    }
    if (!other.m_adopted.isNull()) {   // a taken-over array is shared by its own means
        m_adopted = other.m_adopted;
        m_data = const_cast<char *>(m_adopted.constData());
        m_size = other.m_size;
        m_capacity = other.m_capacity;
        return;
    }
    // A small heap block is really copied, and sized to its bytes, without the other's spare room.
    if (other.m_size > 0) {
        reallocate(other.m_size);
        std::memcpy(m_data, other.m_data, size_t(other.m_size));
        m_size = other.m_size;
    }
}

CompactLines::Buffer::Buffer(Buffer &&other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_capacity(std::exchange(other.m_capacity, 0))
    , m_mapped(std::exchange(other.m_mapped, false))
    , m_adopted(std::exchange(other.m_adopted, QByteArray()))
    , m_shared(std::exchange(other.m_shared, nullptr))
{
}

// Taken by value, so one operator serves copying and moving. The old storage leaves with the
// parameter and is released when that dies; assigning a buffer to itself does no harm.
CompactLines::Buffer &CompactLines::Buffer::operator=(Buffer other) noexcept
{
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_mapped, other.m_mapped);
    m_adopted.swap(other.m_adopted);
    m_shared.swap(other.m_shared);
    return *this;
}

std::shared_ptr<char> CompactLines::Buffer::sharedBlock() const
{
    // Two threads may copy one list at once (copying is reading).
    static std::mutex handing;
    const std::lock_guard<std::mutex> hold(handing);
#ifdef __linux__
    if (!m_shared && m_mapped) {
        // Taken before the capacity is cut below, because unmapping needs the whole length: for 5
        // MiB of bytes in a 6 MiB mapping, the capacity drops to 5 but the deleter unmaps 6.
        const size_t bytes = size_t(m_capacity);
        m_shared = std::shared_ptr<char>(m_data, [bytes](char *p) { munmap(p, bytes); });
        // From here the shared pointer owns the mapping; with the flag still set, it could be
        // unmapped a second time.
        m_mapped = false;
        // The room past the bytes is no longer this holder's to write into.
        m_capacity = m_size;
    }
#endif
    return m_shared;
}

CompactLines::Buffer::~Buffer()
{
    release();
}

void CompactLines::Buffer::adopt(QByteArray &&bytes)
{
    release();
    if (bytes.isEmpty())
        return;   // a null array has no buffer of its own to take
    m_adopted = std::move(bytes);
    m_data = const_cast<char *>(m_adopted.constData());   // read-only until data() is asked for
    // No spare room is claimed, so growing by even one byte moves the bytes to storage of this
    // holder's own.
    m_size = m_capacity = m_adopted.size();
}

// Moves the bytes to a block of at least the given capacity, cutting them if it is smaller.
// Pointers into the buffer may go stale. Only the shared or taken-over path sets m_size; otherwise
// the caller keeps it right.
void CompactLines::Buffer::reallocate(qsizetype capacity)
{
    if (m_shared || !m_adopted.isNull()) {
        // Bytes of a shared or taken-over block move to storage of this holder's own.
        const std::shared_ptr<char> shared = std::exchange(m_shared, nullptr);
        // The two locals keep the old bytes alive until they are copied. With the members emptied,
        // the inner call starts from nothing and cannot come back into this branch.
        const QByteArray adopted = std::exchange(m_adopted, QByteArray());
        const char *old = shared ? shared.get() : adopted.constData();
        const qsizetype size = m_size;
        m_data = nullptr;
        m_size = m_capacity = 0;
        reallocate(capacity);
        const qsizetype keep = std::min(size, capacity);
        if (keep > 0)
            std::memcpy(m_data, old, size_t(keep));
        m_size = keep;
        return;
    }
    const size_t keep = size_t(std::min(m_size, capacity));
#ifdef __linux__
    if (size_t(capacity) >= LargeBlocks::Threshold) {
        const size_t bytes = roundToHugePage(size_t(capacity));
        void *p;
        if (m_mapped) {
            // Growing a mapping moves its pages, not its bytes. On failure the old mapping is
            // still whole and the members still describe it.
            p = mremap(m_data, size_t(m_capacity), bytes, MREMAP_MAYMOVE);
            if (p == MAP_FAILED)
                throw std::bad_alloc();
            adviseHuge(p, bytes);
        } else {
            p = mapPages(bytes);
            if (keep > 0)
                std::memcpy(p, m_data, keep);
            std::free(m_data);
        }
        m_data = static_cast<char *>(p);
        // The rounded length is kept as the capacity, because mremap and munmap must later be
        // given the mapping's full size.
        m_capacity = qsizetype(bytes);
        m_mapped = true;
        return;
    }
    if (m_mapped) {
        // The heap block is obtained before the mapping goes, so a failure leaves the buffer as it
        // was. At least one byte is asked for: malloc(0) may return null, which would pass for a
        // failure.
        void *p = std::malloc(size_t(std::max<qsizetype>(capacity, 1)));
        if (!p)
            throw std::bad_alloc();
        if (keep > 0)
            std::memcpy(p, m_data, keep);
        munmap(m_data, size_t(m_capacity));
        m_data = static_cast<char *>(p);
        m_capacity = capacity;
        m_mapped = false;
        return;
    }
#endif
    void *p = std::realloc(m_data, size_t(std::max<qsizetype>(capacity, 1)));
    if (!p)
        throw std::bad_alloc();
    m_data = static_cast<char *>(p);
    m_capacity = capacity;
}

void CompactLines::Buffer::reserve(qsizetype capacity)
{
    if (capacity > m_capacity)
        reallocate(capacity);
}

// Returns the start of n new bytes, not yet set, for the caller to fill; the pointer holds only
// until the next reallocation.
char *CompactLines::Buffer::grow(qsizetype n)
{
    const qsizetype needed = m_size + n;
    // Room grows by half plus 4096, so many small appends seldom move the bytes: a full 1000-byte
    // buffer asked for 10 more gets 5596, asked for 10000 more gets 11000.
    if (needed > m_capacity || sharedWithOthers())
        reallocate(std::max(needed, m_capacity + m_capacity / 2 + 4096));
    char *at = m_data + m_size;
    m_size = needed;
    return at;
}

// The source must not lie in this buffer, since grow() may move it before the copy; appendText()
// copies such text first.
void CompactLines::Buffer::append(const char *bytes, qsizetype n)
{
    if (n > 0)
        std::memcpy(grow(n), bytes, size_t(n));
}

void CompactLines::Buffer::shrinkTo(qsizetype size)
{
    m_size = std::min(size, m_size);
    if (!m_adopted.isNull()) {
        // A big array gives its pages back in place.
        m_adopted.truncate(m_size);
        m_adopted.squeeze();
        // Cutting and squeezing may have moved the array's bytes, so the pointer and capacity are
        // read again.
        m_data = m_adopted.data();
        m_capacity = m_adopted.capacity();
        return;
    }
    squeeze();
}

// A shared block just cut by shrinkTo() has more capacity than size, so it is copied here to
// storage of its own, and the other holders keep theirs.
void CompactLines::Buffer::squeeze()
{
    if (m_size == 0)
        release();
    else if (m_capacity > m_size)
        reallocate(m_size);
}

// Shared and taken-over blocks are handled first: m_data only points into memory another object
// owns, and must not reach munmap or free. The buffer ends empty and can be used again, as adopt()
// does.
void CompactLines::Buffer::release()
{
    if (m_shared) {
        m_shared.reset();
        m_data = nullptr;
        m_size = m_capacity = 0;
        return;
    }
    if (!m_adopted.isNull()) {
        m_adopted = QByteArray();
        m_data = nullptr;
        m_size = m_capacity = 0;
        return;
    }
#ifdef __linux__
    if (m_mapped)
        munmap(m_data, size_t(m_capacity));
    else
#endif
        std::free(m_data);
    m_data = nullptr;
    m_size = m_capacity = 0;
    m_mapped = false;
}
