#pragma once
// What the tests of the compact line store share: a list's lines, marks and bytes read
// back, lists made with and without a word per line, texts of repeated lines and files.
#include "CompactLines.h"
#include <QFile>
#include <QList>
#include <QTemporaryDir>

namespace {
inline QList<QByteArray> toList(const CompactLines &lines)
{
    QList<QByteArray> out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.line(i).toByteArray();
    return out;
}

inline QList<bool> marksOf(const CompactLines &lines)
{
    QList<bool> out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.isMarked(i);
    return out;
}

inline qsizetype textBytes(const CompactLines &lines)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < lines.count(); ++i)
        bytes += lines.line(i).size();
    return bytes;
}

// A list of the given lines that keeps a word per line whatever they are: a mark
// set and taken back makes the words, and they stay.
inline CompactLines withWords(const QList<QByteArray> &lines)
{
    CompactLines out;
    for (const QByteArray &l : lines)
        out.append(QByteArrayView(l));
    if (!out.isEmpty()) {
        // A line in front, then gone: an insert before the last line gives every line its word.
        out.insert(0, QByteArrayView("x"));
        out.remove(0);
    }
    return out;
}

inline CompactLines lineList(std::initializer_list<const char *> lines)
{
    CompactLines out;
    for (const char *s : lines)
        out.append(QByteArrayView(s));
    return out;
}

// `lines` times `line`, each followed by the break.
inline QByteArray repeated(const QByteArray &line, const QByteArray &lineBreak, int lines)
{
    QByteArray out;
    out.reserve(qsizetype(lines) * (line.size() + lineBreak.size()));
    for (int i = 0; i < lines; ++i)
        out += line + lineBreak;
    return out;
}

inline QByteArray readAll(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// read: the lines of a file of exactly these bytes; false when the file could not be made.
inline bool loadedFrom(const QByteArray &text, CompactLines &read)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("list.txt"));
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        return false;
    f.close();
    read.loadFile(name);
    return true;
}
} // namespace
