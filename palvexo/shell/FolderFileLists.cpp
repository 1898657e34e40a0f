/*
 * Fills two linked lists from the disk: one shows a path's ancestors and subfolders as indented
 * entries, the other the masked file names of one folder. Activating a folder entry rebuilds the
 * first list, then passes the folder to the linked file list, and last signals the change. Both
 * keep their folder as a cleaned absolute path.
 */
#include "FolderFileLists.h"
#include "GuardedApplication.h"
#include <QDir>
#include <QFileInfo>

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, guarded([this](QListWidgetItem *item) {
        // The path is a copy of its own, as clear() in setDirectory() deletes the activated item.
        setDirectory(item->data(Qt::UserRole).toString());
    }));
}

void FolderList::setDirectory(const QString &directory)
{
    const QString dir = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    if (directory.isEmpty() || !QFileInfo(dir).isDir())
        return;
    m_directory = dir;
    clear();
    QStringList chain;
    // Climbs until cdUp() fails at the root, prepending, so the root comes first: "/dados/fotos"
    // gives "/", "/dados" and "/dados/fotos", indented by 0, 2 and 4 spaces, and its subfolders by
    // 6.
    for (QDir d(dir);; ) {
        chain.prepend(d.absolutePath());
        if (!d.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &p : chain) {
        const QString name = QFileInfo(p).fileName().isEmpty() ? p : QFileInfo(p).fileName();
        auto *item = new QListWidgetItem(QString(depth++ * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        if (p == dir)
            setCurrentItem(item);
    }
    const QStringList subs = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &s : subs) {
        auto *item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + s, this);
        item->setData(Qt::UserRole, QDir(dir).filePath(s));
    }
    if (m_files)
        m_files->setDirectory(dir);
    Q_EMIT directoryChanged(dir);
}

FileList::FileList(QWidget *parent)
    : QListWidget(parent)
{
}

void FileList::setMask(const QString &mask)
{
    m_mask = mask;
    refill();
}

void FileList::setDirectory(const QString &directory)
{
    const QString dir = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    if (dir == m_directory)
        return;
    m_directory = dir;
    refill();
}

void FileList::refill()
{
    clear();
    if (m_directory.isEmpty())
        return;
    QDir d(m_directory);
    // "*.bmp;*.jpg;" gives two filters, as the empty piece at the end is dropped; an empty mask
    // gives none, which lists every file.
    const QStringList filters = m_mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    const QStringList files = d.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
    addItems(files);
    setCurrentRow(-1);
}

QString FileList::fileName() const
{
    const QListWidgetItem *item = currentItem();
    // An item can be current without being selected, so both are checked.
    if (!item || !item->isSelected())
        return {};
    return QDir(m_directory).filePath(item->text());
}

void FileList::setFileName(const QString &file)
{
    const QFileInfo fi(file);
    // The folder goes first because changing it refills the list searched below. A file the mask
    // leaves out is not found, and the selection then stays as it is.
    setDirectory(fi.absolutePath());
    const auto found = findItems(fi.fileName(), Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        setCurrentItem(found.first());
}

QStringList FileList::fileNames() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}
