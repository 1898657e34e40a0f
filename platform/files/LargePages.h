#pragma once
#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <cstddef>
#include <memory>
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

// Takes the pages of [p, p + bytes) from the system now, in one call, for bytes about
// to be written: a first write to each page would stop the thread once a page, and on
// a virtual machine each such stop costs more than the page's bytes. A range smaller
// than a page, or a system without the call, is left to take its pages as written.
void populate(void *p, std::size_t bytes);

// The pages of one fresh buffer taken on a few threads ahead of the one writer that
// fills it front to back. On a virtual machine the first touch of memory the host has
// taken back costs far more than the bytes (a quarter of a second for a list's
// 143 MiB), and several threads pay it side by side. The helpers go no further than
// the large page that holds the byte `lead` past the end the writer last asked for,
// and never further past it than the writer has come, so a buffer sized from a peer's
// header claims memory only as its bytes come.
class PagesAhead {
public:
    // helpers: threads besides the writer (0: the writer takes each step's pages itself,
    // as populate() does); lead: how far past the writer they may go.
    PagesAhead(char *p, std::size_t bytes, int helpers, std::size_t lead);
    // Stops the helpers; pages nobody took are taken as written.
    ~PagesAhead();
    PagesAhead(const PagesAhead &) = delete;
    PagesAhead &operator=(const PagesAhead &) = delete;

    // The writer is about to write [p, p + end): returns once those pages are taken,
    // taking itself any no helper has started on.
    void before(std::size_t end);

    // Helpers worth starting for a buffer of `bytes` on this machine.
    static int helpersFor(std::size_t bytes);

private:
    struct State;
    std::unique_ptr<State> d;
};

// The pages of [p, p + bytes) taken now on a few threads (a plain populate() for a
// small range), for a buffer about to be written whole.
void populateOnCores(void *p, std::size_t bytes);

// Reserves room for `bytes` and asks for large pages over it.
void reserve(QByteArray &a, qsizetype bytes);

template<class T>
void reserve(std::vector<T> &v, std::size_t count)
{
    v.reserve(count);
    prefer(v.data(), v.capacity() * sizeof(T));
}

// v made `count` copies of value; a buffer too small for them is replaced by one whose
// fresh pages are taken on a few threads first, not one at a time as the copies go in.
template<class T>
void assignOnCores(std::vector<T> &v, std::size_t count, const T &value)
{
    if (v.capacity() < count) {
        std::vector<T>().swap(v);
        reserve(v, count);
        populateOnCores(v.data(), count * sizeof(T));
    }
    v.assign(count, value);
}

// Zeroed pages straight from the system, large pages asked for over big ones; a page
// is taken only when first written, so room may be asked far beyond what is used.
void *zeroed(std::size_t bytes);
void release(void *p, std::size_t bytes) noexcept;
// Moves a block from zeroed() to `bytes` (its first min(old, new) bytes kept).
void *resize(void *p, std::size_t oldBytes, std::size_t bytes);

// `count` items of a trivial type T in zeroed pages; move-only.
template<class T>
class ZeroedArray {
public:
    ZeroedArray() = default;
    explicit ZeroedArray(std::size_t count) : m_count(count), m_room(count)
    {
        if (count > 0)
            m_data = static_cast<T *>(zeroed(count * sizeof(T)));
    }
    ZeroedArray(ZeroedArray &&o) noexcept : m_data(o.m_data), m_count(o.m_count), m_room(o.m_room)
    {
        o.m_data = nullptr;
        o.m_count = o.m_room = 0;
    }
    ZeroedArray &operator=(ZeroedArray &&o) noexcept
    {
        if (this != &o) {
            free();
            m_data = o.m_data;
            m_count = o.m_count;
            m_room = o.m_room;
            o.m_data = nullptr;
            o.m_count = o.m_room = 0;
        }
        return *this;
    }
    ZeroedArray(const ZeroedArray &) = delete;
    ZeroedArray &operator=(const ZeroedArray &) = delete;
    ~ZeroedArray() { free(); }

    T *data() { return m_data; }
    const T *data() const { return m_data; }
    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    T &operator[](std::size_t i) { return m_data[i]; }
    const T &operator[](std::size_t i) const { return m_data[i]; }

    // Keeps the first `count` items; the room past them goes back to the system.
    void shrink(std::size_t count)
    {
        if (count >= m_count)
            return;
        if (count == 0) {
            free();
            return;
        }
        m_data = static_cast<T *>(resize(m_data, m_room * sizeof(T), count * sizeof(T)));
        m_count = m_room = count;
        // What the last page holds past the items is zero again, as grow() promises.
        const std::size_t end = count * sizeof(T), page = (end + 4095) & ~std::size_t(4095);
        std::memset(reinterpret_cast<char *>(m_data) + end, 0, page - end);
    }
    // `count` more zeroed items at the end (the block moves when it has no room left).
    T *grow(std::size_t count)
    {
        if (m_count + count > m_room) {
            const std::size_t room = std::max(m_count + count, m_room + m_room / 2 + 1024);
            m_data = static_cast<T *>(m_data ? resize(m_data, m_room * sizeof(T), room * sizeof(T))
                                             : zeroed(room * sizeof(T)));
            m_room = room;
        }
        T *at = m_data + m_count;
        m_count += count;
        return at;
    }
    // Room for `count` items in all, taken now (as address space) so that grow() never moves them.
    void reserve(std::size_t count)
    {
        if (count > m_room) {
            const std::size_t keep = m_count;
            grow(count - m_count);
            m_count = keep;
        }
    }

private:
    void free() noexcept
    {
        if (m_data)
            release(m_data, m_room * sizeof(T));
        m_data = nullptr;
        m_count = m_room = 0;
    }
    T *m_data = nullptr;
    std::size_t m_count = 0;
    std::size_t m_room = 0;
};

} // namespace LargePages
