#pragma once
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>

// The MDI client area with the wallpaper painted behind the tool windows.
class WallpaperArea : public QMdiArea {
    Q_OBJECT
public:
    explicit WallpaperArea(QWidget *parent = nullptr);
    // Loads a picture; false (and the old picture kept) when it cannot be read.
    bool loadPicture(const QString &file);
    void setStretch(bool stretch);
    bool stretch() const { return m_stretch; }
    const QImage &picture() const { return m_picture; }
    QString pictureFile() const { return m_file; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage m_picture;
    QString m_file;
    bool m_stretch = true;
};

// Palvexo's main window: the MDI frame of every tool window.
class TFrm_texto : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrm_texto(QWidget *parent = nullptr);

    void FormCreate();
    WallpaperArea *Image1() const { return m_area; }
    QMdiArea *mdiArea() const { return m_area; }
    QString skinFile() const { return m_skinFile; }

    // Closes every tool window, then asks; true when the player confirmed.
    bool FormCloseQuery();
    void BTNSairClick();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    bool loadSkin(const QString &file);

    WallpaperArea *m_area;
    QString m_skinFile;
};

extern TFrm_texto *Frm_texto;
