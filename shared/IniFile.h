#pragma once
#include <QString>
#include <QStringList>

// A profile file with Windows INI rules: section and key names match without regard
// to letter case; an update keeps the file's order, comments and key spelling; a new
// key goes to the end of its section, a new section to the end of the file; lines end
// in CR LF. Every write goes to disk at once, as the programs' INI files always did.
class IniFile {
public:
    explicit IniFile(const QString &fileName);

    const QString &fileName() const { return m_fileName; }

    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    int readInteger(const QString &section, const QString &key, int def = 0) const;
    bool readBool(const QString &section, const QString &key, bool def = false) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList readSections() const;
    QStringList readSection(const QString &section) const;   // key names as written

    // Write methods return false when the file could not be written.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, int value);
    bool writeBool(const QString &section, const QString &key, bool value);
    bool deleteKey(const QString &section, const QString &key);
    bool eraseSection(const QString &section);

private:
    void load();
    bool save() const;
    int findSection(const QString &section) const;           // index of the [section] line or -1
    int sectionEnd(int headerLine) const;                     // first line after the section
    int findKey(int headerLine, const QString &key) const;    // line index or -1
    static bool splitKey(const QString &line, QString *key, QString *value);

    QString m_fileName;
    QStringList m_lines;
};
