#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A profile file with Windows INI rules: section and key names match without regard
// to letter case; an update keeps the file's order, comments and key spelling; a new
// key goes to the end of its section, a new section to the end of the file; lines end
// in CR LF. Every write goes to disk at once, as the programs' INI files always did.
//
// Each line is read as UTF-8 when it is valid UTF-8 and as Latin-1 otherwise, so one
// stray byte spoils no other line. Lines the program did not change are written back
// byte for byte; a changed line is written in the file's own encoding (the one most of
// its non-ASCII lines use; UTF-8 for a file with a byte order mark or no such line).
class IniFile {
public:
    // Far past any profile file the programs write or a player edits: a larger file (a
    // damaged one) is refused before a byte is read, as a file that cannot be read.
    static constexpr qint64 MaxBytes = qint64(1) << 20;

    explicit IniFile(const QString &fileName);

    // Why the file cannot be read, in the player's words; empty when it reads or is missing.
    static QString readProblem(const QString &fileName);

    const QString &fileName() const { return m_fileName; }

    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    int readInteger(const QString &section, const QString &key, int def = 0) const;
    bool readBool(const QString &section, const QString &key, bool def = false) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;

    // Write methods return false when the file could not be written, and also when it
    // is there but could not be read: it is left as it is, not replaced by what was read.
    bool writeString(const QString &section, const QString &key, const QString &value);
    // Several keys of one section, in order, with one save: all of them or none reach the file.
    bool writeStrings(const QString &section, const QList<QPair<QString, QString>> &values);
    bool writeBool(const QString &section, const QString &key, bool value);

private:
    void load();
    bool save() const;
    void put(const QString &section, const QString &key, const QString &value);
    int findSection(const QString &section) const;           // index of the [section] line or -1
    int sectionEnd(int headerLine) const;                     // first line after the section
    int findKey(int headerLine, const QString &key) const;    // line index or -1
    static bool splitKey(const QString &line, QString *key, QString *value);
    void setLine(int index, const QString &text);
    void insertLine(int index, const QString &text);
    QByteArray encode(const QString &text) const;

    QString m_fileName;
    QStringList m_lines;          // decoded text of each line
    QList<QByteArray> m_raw;      // the line's bytes as read; null once the line changed
    bool m_bom = false;
    bool m_latin1 = false;        // the file's own encoding is Latin-1
    bool m_unreadable = false;    // the file is there but its last read failed
};
