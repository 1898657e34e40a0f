#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

class QFile;

// The one way a player's file is read (bet lists, line files, hand-off files), for
// every window of both programs:
// - only a regular file is opened, without waiting, and anything else (a FIFO, a
//   device, a folder) is refused at once;
// - the size is checked against the limit before a byte is read;
// - the file is read in slices, with progress when it is large;
// - a read that fails is told with the system's reason in Portuguese, apart from an
//   empty file, which reads fine with no byte;
// - the caller takes what was read only when the whole file was read.
namespace PlayerFile {

inline constexpr qint64 MaxBytes = qint64(256) << 20;
inline constexpr qint64 SliceBytes = qint64(4) << 20;
// Files past this show their progress while they are read.
inline constexpr qint64 ProgressFromBytes = qint64(16) << 20;

enum class Outcome {
    Read,         // the whole file was read (it may have been empty)
    TooLarge,     // past the limit: refused before reading, or grew past it meanwhile
    Unreadable,   // opening or reading failed
    Stopped,      // the caller's slice handler refused to go on
};

// The systemError of a name that is neither a regular file nor a folder (a FIFO, a
// device, a socket): refused before anything is read from it.
inline constexpr int NotAFileError = -1;
// The systemError of a file written to while it was read (cut, grown or rewritten in
// place): what was read is no whole version of it.
inline constexpr int ChangedError = -2;

struct Result {
    Outcome outcome = Outcome::Read;
    qint64 size = 0;        // the file's size when opened
    qint64 bytesRead = 0;
    int systemError = 0;    // the reason of an unreadable file (errno, NotAFileError or ChangedError)
    QString message;        // the player's text for TooLarge and Unreadable
    bool ok() const { return outcome == Outcome::Read; }
    bool empty() const { return ok() && bytesRead == 0; }
};

struct Options {
    qint64 maxBytes = MaxBytes;
    // No call to the progress set below: the read runs off the user-interface thread
    // and its caller shows its own progress.
    bool quiet = false;
};

// Reads the file slice by slice; take() gets each slice in order and returns false to
// stop the read (Outcome::Stopped).
Result read(const QString &path, const std::function<bool(QByteArrayView)> &take, const Options &options = {});
// The open step of read() alone, for a reader that takes the bytes its own way (a table
// read field by field): `file` is opened read-only on the file, or the refusal comes
// back as read() gives it; nothing is read either way.
Result open(const QString &path, QFile &file, const Options &options = {});
// The whole file; `bytes` is replaced only when the read succeeds.
Result readAll(const QString &path, QByteArray &bytes, const Options &options = {});
// The same, for a large file read from a disk or the system's cache: its bytes go
// straight into one buffer of the file's size (large pages), read on several threads at
// once. progress (optional) gets done of total bytes on the caller's thread and returns
// false to stop (Outcome::Stopped). A file written to while read is refused as read()
// refuses it.
Result readWhole(const QString &path, QByteArray &bytes, const std::function<bool(qint64 done, qint64 total)> &progress,
                 const Options &options = {});

// The same as read() for a large file read from a disk or the system's cache, where the
// caller takes its bytes in large steps: the file is read in parts of PartBytes (the last
// shorter), each filled on several threads into one buffer that the next part fills
// again, and handed to take() in order; take() returns false to stop (Outcome::Stopped).
// Only one part is held at a time. A file below some megabytes, or read through a test's
// read call, is read by read() itself. A file written to while read is refused as read()
// refuses it.
inline constexpr qint64 PartBytes = qint64(32) << 20;
Result readParts(const QString &path, const std::function<bool(QByteArrayView)> &take, const Options &options = {});

// For a large file whose bytes the caller takes in whole chunks on any thread: the file
// is cut into chunks of `chunk` bytes (the last shorter), each read on one of several
// threads into a buffer of that thread's own, where take(at, bytes) gets it, in no set
// order. take() returns false to stop every thread (Outcome::Stopped). progress
// (optional) gets done of total bytes on the caller's thread, first 0 of the size opened
// before any chunk is read, and returns false to stop.
// Nothing is read (nullopt) where readParts() would go through read(): a file below
// some megabytes, or a read through a test's read call. A file written to while read is
// refused as read() refuses it. into (optional): room for the whole file, where each
// chunk is read at its place instead (its pages taken as it goes).
std::optional<Result> readChunks(const QString &path, qint64 chunk,
                                 const std::function<bool(qint64 at, QByteArrayView bytes)> &take,
                                 const std::function<bool(qint64 done, qint64 total)> &progress,
                                 const Options &options = {}, char *into = nullptr);
// "Não foi possível ler o arquivo <nome>: <motivo>."
QString unreadableText(const QString &path, int systemError);
// "Não foi possível ler o arquivo <nome>: o arquivo é grande demais para uma lista de apostas."
QString tooLargeText(const QString &path);
// The system's reason for an errno value, in Portuguese.
QString reason(int systemError);

// Shows the progress of a large read: done of total bytes; called with done 0 before
// the first slice and with done == total at the end (also when the read fails).
using Progress = std::function<void(const QString &path, qint64 done, qint64 total)>;
void setProgress(Progress progress);

// The read call itself, so that tests can make a read fail (an unplugged stick): it
// returns the bytes read, 0 at the end, or -1 with errno set. nullptr: the system's.
using ReadCall = qint64 (*)(int fd, char *buffer, qint64 bytes);
void setReadCall(ReadCall call);

// For tests: while it lives, reads fail with `error` once `afterBytes` bytes of a file
// have been read (0: the first read fails).
class ReadFault {
public:
    explicit ReadFault(int error, qint64 afterBytes = 0);
    ~ReadFault();
    ReadFault(const ReadFault &) = delete;
    ReadFault &operator=(const ReadFault &) = delete;
};

// For tests: while it lives, a read on several threads gets at most `bytes` a call, as
// a disk or a network share may hand over less than was asked.
class ShortReads {
public:
    explicit ShortReads(qint64 bytes);
    ~ShortReads();
    ShortReads(const ShortReads &) = delete;
    ShortReads &operator=(const ShortReads &) = delete;
};
// For tests: while it lives, readParts reads parts of `bytes`.
class PartSize {
public:
    explicit PartSize(qint64 bytes);
    ~PartSize();
    PartSize(const PartSize &) = delete;
    PartSize &operator=(const PartSize &) = delete;
};

} // namespace PlayerFile
