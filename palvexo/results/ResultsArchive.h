#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <stdexcept>

// Reading one file out of a zip archive held in memory: nothing is written to disk.
namespace ResultsArchive {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// Largest unpacked entry accepted unless the caller says otherwise.
inline constexpr qint64 DefaultMaxEntrySize = 64ll * 1024 * 1024;

// The unpacked bytes of the entry whose name equals name without regard to letter
// case. Throws Error when the bytes are no zip archive, the entry is missing, its
// unpacked size is over maxSize, or its data is damaged (checksum, inflate).
QByteArray readEntry(QByteArrayView archive, const QString &name, qint64 maxSize = DefaultMaxEntrySize);

} // namespace ResultsArchive
