/*
 * Holds an ini file in memory as two parallel lists, the decoded text of each line and its
 * original bytes, and edits it line by line so that comments, blank lines and order survive a
 * write. Lookups scan the lines of the last load; there is no index to keep in step. A write loads
 * the file again, changes the lines in memory and saves the whole file, so untouched lines go back
 * with their own bytes. A load that fails on an existing file leaves a mark that makes save()
 * refuse.
 */
#include "IniFile.h"
#include "ByteOrderMark.h"
#include "LineBreaks.h"
#include "PlayerFile.h"
#include <QFile>
#include <QFileInfo>
#include "WholeSaveFile.h"
#include <QStringDecoder>
#include <QByteArrayView>
#include <cerrno>

IniFile::IniFile(const QString &fileName)
    : m_fileName(fileName)
{
    load();
}

namespace {

// The whole file, within the size of a profile file.
PlayerFile::Result readIni(const QString &fileName, QByteArray &bytes)
{
    PlayerFile::Options options;
    options.maxBytes = IniFile::MaxBytes;
    PlayerFile::Result r = PlayerFile::readAll(fileName, bytes, options);
    if (r.outcome == PlayerFile::Outcome::TooLarge)
        r.message = QStringLiteral("Não foi possível ler o arquivo %1: o arquivo é grande demais para um arquivo de "
                                   "configurações.")
                        .arg(QFileInfo(fileName).fileName());
    return r;
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (uchar(c) >= 0x80)
            return false;
    return true;
}

// The text of one line: UTF-8 when the bytes are valid UTF-8, Latin-1 otherwise.
QString decodeLine(QByteArrayView bytes, bool *utf8 = nullptr)
{
    // Stateless makes a sequence cut off at the end of the line count as an error instead of
    // waiting for more bytes. The lone byte E7 is therefore refused as UTF-8 and read as Latin-1.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    const bool ok = !decoder.hasError();
    if (utf8)
        *utf8 = ok;
    return ok ? text : QString::fromLatin1(bytes);
}

} // namespace

// Empty both when the file reads well and when it does not exist, since a missing file is a normal
// start.
QString IniFile::readProblem(const QString &fileName)
{
    QByteArray bytes;
    const PlayerFile::Result r = readIni(fileName, bytes);
    return r.ok() || r.systemError == ENOENT ? QString() : r.message;
}

void IniFile::load()
{
    m_lines.clear();
    m_raw.clear();
    m_bom = false;
    m_latin1 = false;
    QByteArray bytes;
    const PlayerFile::Result read = readIni(m_fileName, bytes);
    // A missing file reads as empty and is made by the first write; one that is there
    // but could not be read is never replaced by the few keys written now.
    m_unreadable = !read.ok() && read.systemError != ENOENT;
    if (!read.ok())
        return;
    m_bom = startsWithByteOrderMark(bytes);
    int utf8Lines = 0, latin1Lines = 0;
    LineBreaks::forEachLine(withoutByteOrderMark(bytes), [&](QByteArrayView line) {
        // A null entry in m_raw means "encode the text again" to save(), so an empty line is
        // stored as empty but non-null bytes.
        const QByteArray raw = line.isEmpty() ? QByteArray("") : line.toByteArray();
        bool utf8 = true;
        m_lines << decodeLine(raw, &utf8);
        m_raw << raw;
        // Pure ASCII lines are the same in both encodings and count for neither.
        if (!isAscii(raw))
            ++(utf8 ? utf8Lines : latin1Lines);
        return true;
    });
    // Decides only how changed lines are encoded. A tie, or a byte order mark, gives UTF-8.
    m_latin1 = !m_bom && latin1Lines > utf8Lines;
}

QByteArray IniFile::encode(const QString &text) const
{
    // For example, "ç" becomes the byte E7, which reads back as "ç", so it is kept. The text "Ã§"
    // would become C3 A7, which reads back as "ç", so that line is written in UTF-8.
    if (m_latin1) {
        // Only when the line reads back as written: a character Latin-1 lacks, or bytes
        // that would pass for UTF-8, keep the line in UTF-8.
        const QByteArray latin1 = text.toLatin1();
        if (QString::fromLatin1(latin1) == text && decodeLine(latin1) == text)
            return latin1;
    }
    return text.toUtf8();
}

void IniFile::setLine(int index, const QString &text)
{
    if (m_lines[index] == text)
        return;   // the same text keeps its bytes
    m_lines[index] = text;
    // Null bytes tell save() to encode the new text.
    m_raw[index] = QByteArray();
}

// Both lists must grow at the same index, or later lines would be saved with the bytes of another
// line.
void IniFile::insertLine(int index, const QString &text)
{
    m_lines.insert(index, text);
    m_raw.insert(index, QByteArray());
}

bool IniFile::save() const
{
    if (m_unreadable)
        return false;
    WholeSaveFile f(m_fileName);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray out;
    if (m_bom)
        out.append(ByteOrderMark);
    // Each line ends in CRLF, the last one too, whatever break it had when read.
    for (int i = 0; i < m_lines.size(); ++i) {
        out += m_raw[i].isNull() ? encode(m_lines[i]) : m_raw[i];
        out += "\r\n";
    }
    f.write(out);
    return f.commit();
}

static QString sectionName(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']')))
        return t.mid(1, t.size() - 2).trimmed();
    return QString();
}

// Asked apart from sectionName(), which returns empty text both for "[]" and for a line that is no
// header.
static bool isSectionLine(const QString &line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'));
}

bool IniFile::splitKey(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || isSectionLine(t))
        return false;
    // The first "=" splits the line, so "a = b=c" gives the key "a" and the value "b=c".
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = line.left(eq).trimmed();
    if (key->isEmpty())
        return false;
    if (value) {
        QString v = line.mid(eq + 1).trimmed();
        // One matching pair of quotes is removed after trimming, so spaces inside the quotes
        // survive. The size check keeps a value that is a single quote mark.
        if (v.size() >= 2 && ((v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                              || (v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))))
            v = v.mid(1, v.size() - 2);
        *value = v;
    }
    return true;
}

// The first match wins, ignoring case; a later section of the same name is reached by neither
// reads nor writes.
int IniFile::findSection(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (isSectionLine(m_lines[i]) && sectionName(m_lines[i]).compare(section.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Index just past the section: the next header, or the line count for the last section.
int IniFile::sectionEnd(int headerLine) const
{
    int i = headerLine + 1;
    while (i < m_lines.size() && !isSectionLine(m_lines[i]))
        ++i;
    return i;
}

int IniFile::findKey(int headerLine, const QString &key) const
{
    const int end = sectionEnd(headerLine);
    for (int i = headerLine + 1; i < end; ++i) {
        QString k;
        if (splitKey(m_lines[i], &k, nullptr) && k.compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The default stands in only for an absent section or key; a line "key=" returns empty text.
QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const int s = findSection(section);
    if (s < 0)
        return def;
    const int k = findKey(s, key);
    if (k < 0)
        return def;
    QString name, value;
    splitKey(m_lines[k], &name, &value);
    return value;
}

// "$1F" and "0x1F" both give 31; empty, non-numeric or out-of-range text gives the default.
int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    QString v = readString(section, key).trimmed();
    if (v.isEmpty())
        return def;
    bool ok = false;
    int n;
    if (v.startsWith(QLatin1Char('$')))
        n = v.mid(1).toInt(&ok, 16);
    else if (v.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        n = v.mid(2).toInt(&ok, 16);
    else
        n = v.toInt(&ok, 10);
    return ok ? n : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    return s >= 0 && findKey(s, key) >= 0;
}

bool IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    load();   // another program may have written the file since
    put(section, key, value);
    return save();
}

// One load and one save serve the whole list, so the keys reach the file together.
bool IniFile::writeStrings(const QString &section, const QList<QPair<QString, QString>> &values)
{
    load();
    for (const auto &kv : values)
        put(section, kv.first, kv.second);
    return save();
}

// Changes only the lines in memory; the caller loads before and saves after.
void IniFile::put(const QString &section, const QString &key, const QString &value)
{
    const QString sec = section.trimmed();
    const QString k = key.trimmed();
    int s = findSection(sec);
    if (s < 0) {
        // A blank line sets the new section apart, unless the file is empty or already ends in
        // one.
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            insertLine(int(m_lines.size()), QString());
        insertLine(int(m_lines.size()), QLatin1Char('[') + sec + QLatin1Char(']'));
        insertLine(int(m_lines.size()), k + QLatin1Char('=') + value);
        return;
    }
    const int line = findKey(s, k);
    if (line >= 0) {
        // The key keeps the spelling it has in the file: writing 4 to "volume" over "Volume = 3"
        // gives "Volume=4".
        QString name;
        splitKey(m_lines[line], &name, nullptr);
        setLine(line, name + QLatin1Char('=') + value);
        return;
    }
    // After the section's last non-blank line.
    int insertAt = sectionEnd(s);
    // With the header at 4, a key at 5, a blank at 6 and the next header at 7, the index falls
    // from 7 to 6, so the blank stays before the next header. The bound s + 1 keeps the new key
    // below its own header.
    while (insertAt > s + 1 && m_lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    insertLine(insertAt, k + QLatin1Char('=') + value);
}

bool IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}
