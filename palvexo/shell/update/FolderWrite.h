#pragma once
#include <QString>

// The database refresh's writes into the program's DB folder. A failed write keeps the
// system's reason, so that the player is told what happened (a full disk, a folder
// that cannot be written) and not that the download failed.
namespace FolderWrite {

// Writes every byte to the open file; false with errno set when the system refused.
bool writeAll(int fd, const char *data, qint64 size);

// 0 when a small file can be created and written in the folder (it is removed again);
// the system's error otherwise.
int probe(const QString &folder);

// The reason of a failed write, in Portuguese: "não há espaço livre no disco".
QString reason(int systemError);

// For tests: while it lives, writes fail with `error` once `afterBytes` bytes have
// been written, all files together.
class WriteFault {
public:
    explicit WriteFault(int error, qint64 afterBytes = 0);
    ~WriteFault();
    WriteFault(const WriteFault &) = delete;
    WriteFault &operator=(const WriteFault &) = delete;
};

} // namespace FolderWrite
