#pragma once
#include "SystemReason.h"
#include <QSaveFile>

// The one way a file is saved: written to a temporary file that replaces the old one
// on commit(), as QSaveFile does, with one difference. A block larger than the write
// buffer goes to the system at once, and when the disk fills (or the size limit is
// reached) partway through it, the system takes part of it without an error: QSaveFile
// alone then commits the cut file over the old one and reports success. Here the rest
// is offered again, so the failure is met, recorded and commit() refuses.
class WholeSaveFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

    bool open(OpenMode mode) override;

    // The last bytes wait in the write buffer until the file is closed, and QSaveFile's
    // commit() takes the file as written even when that last write fails (a disk full at
    // the end): they are written here first, and a failure cancels the file.
    bool commit();

    // Why the file was not saved, in the player's words: the first failure met. Qt's
    // errorString() is English for most system errors, and once the file has closed
    // it no longer names a failed write at all.
    QString reason() const { return m_reason.isEmpty() ? SystemReason::ofWrite(errorString()) : m_reason; }

protected:
    qint64 writeData(const char *data, qint64 len) override
    {
        qint64 done = 0;
        while (done < len) {
            const qint64 n = QSaveFile::writeData(data + done, len - done);
            if (n < 0) {
                keepReason();
                return -1;
            }
            if (n == 0)
                break;
            done += n;
        }
        return done;
    }

private:
    void keepReason()
    {
        if (m_reason.isEmpty())
            m_reason = SystemReason::ofWrite(errorString());
    }

    QString m_reason;
};
