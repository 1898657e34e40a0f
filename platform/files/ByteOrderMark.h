#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The UTF-8 byte order mark some editors write at the head of a text file. Every reader of
// a player's text takes it off here.
inline constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF", 3);

inline bool startsWithByteOrderMark(QByteArrayView text)
{
    return text.startsWith(ByteOrderMark);
}

// The text without a leading mark.
inline QByteArrayView withoutByteOrderMark(QByteArrayView text)
{
    return startsWithByteOrderMark(text) ? text.sliced(ByteOrderMark.size()) : text;
}

// The same for a text already decoded (the mark reads as U+FEFF).
inline QStringView withoutByteOrderMark(QStringView text)
{
    return text.startsWith(QChar(0xFEFF)) ? text.sliced(1) : text;
}

// A bet file's text as the lists keep it, Latin-1: the bytes as they are, or after a mark
// the rest read as UTF-8 (written so by some other program).
inline QByteArray latin1BetText(QByteArray bytes)
{
    if (!startsWithByteOrderMark(bytes))
        return bytes;
    return QString::fromUtf8(withoutByteOrderMark(bytes)).toLatin1();
}
