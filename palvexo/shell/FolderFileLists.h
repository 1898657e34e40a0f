#pragma once
#include <QListWidget>
#include <QStringList>

class FileList;

// A folder chooser: the chain of folders down to the current one, then its
// subfolders; activating an entry moves there. A linked file list follows it.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget *parent = nullptr);
    QString directory() const { return m_directory; }
    void setDirectory(const QString &directory);
    void setFileList(FileList *files) { m_files = files; }

Q_SIGNALS:
    void directoryChanged(const QString &directory);

private:
    QString m_directory;
    FileList *m_files = nullptr;
};

// The files of one folder that match a mask ("*.bmp;*.jpg;*.gif;"), letter case ignored.
class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget *parent = nullptr);
    void setMask(const QString &mask);
    QString mask() const { return m_mask; }
    QString directory() const { return m_directory; }
    // Another folder lists its files with none selected; the same folder keeps the selection.
    void setDirectory(const QString &directory);
    // The selected file's full path; empty when none is selected.
    QString fileName() const;
    // Moves to the file's folder and selects it.
    void setFileName(const QString &file);
    QStringList fileNames() const;

private:
    void refill();

    QString m_mask;
    QString m_directory;
};
