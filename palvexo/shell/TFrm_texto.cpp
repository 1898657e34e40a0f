#include "TFrm_texto.h"
#include "DialogService.h"
#include "ProgramFolder.h"
#include "TDM.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPainter>
#include <stdexcept>

TFrm_texto *Frm_texto = nullptr;

WallpaperArea::WallpaperArea(QWidget *parent)
    : QMdiArea(parent)
{
    setObjectName(QStringLiteral("Image1"));
}

bool WallpaperArea::loadPicture(const QString &file)
{
    QImage img;
    if (!img.load(file))
        return false;
    m_picture = img;
    m_file = file;
    viewport()->update();
    return true;
}

void WallpaperArea::setStretch(bool stretch)
{
    m_stretch = stretch;
    viewport()->update();
}

void WallpaperArea::paintEvent(QPaintEvent *e)
{
    QMdiArea::paintEvent(e);
    if (m_picture.isNull())
        return;
    QPainter p(viewport());
    const QRect r = viewport()->rect();
    if (m_stretch) {
        p.drawImage(r, m_picture);
    } else {
        QRect target(QPoint(0, 0), m_picture.size());
        target.moveCenter(r.center());
        p.drawImage(target, m_picture);
    }
}

TFrm_texto::TFrm_texto(QWidget *parent)
    : QMainWindow(parent)
    , m_area(new WallpaperArea(this))
{
    setObjectName(QStringLiteral("Frm_texto"));
    setWindowTitle(QStringLiteral("Palvexo"));
    setCentralWidget(m_area);
    resize(1024, 700);
    Frm_texto = this;
}

bool TFrm_texto::loadSkin(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    qApp->setStyleSheet(QString::fromUtf8(f.readAll()));
    m_skinFile = file;
    return true;
}

void TFrm_texto::FormCreate()
{
    const QString initialskin = DM ? DM->initialskin : QString();
    const QString initialimage = DM ? DM->initialimage : QString();

    // The title-bar close is not offered: the program is left through "Sair".
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    const QString skin = (!initialskin.isEmpty() && QFileInfo::exists(initialskin))
        ? initialskin : ProgramFolder::file(QStringLiteral("default.skn"));
    if (!loadSkin(skin))
        throw std::runtime_error(QStringLiteral("Não foi possível carregar o arquivo %1").arg(skin).toStdString());

    const QString wallpaper = (!initialimage.isEmpty() && QFileInfo::exists(initialimage))
        ? initialimage : ProgramFolder::file(QStringLiteral("default.jpg"));
    if (!m_area->loadPicture(wallpaper))
        throw std::runtime_error(QStringLiteral("Não foi possível carregar a imagem %1").arg(wallpaper).toStdString());
}

bool TFrm_texto::FormCloseQuery()
{
    const auto children = m_area->subWindowList();
    for (int i = children.size() - 1; i >= 0; --i)
        children[i]->close();
    return Dialogs::messageBox(QStringLiteral("Tem Certeza Que Deseja Sair Do Programa?"),
                               QStringLiteral("mtconfirmation"), Dialogs::Yes | Dialogs::No,
                               Dialogs::Icon::Question)
        == Dialogs::Yes;
}

void TFrm_texto::BTNSairClick()
{
    close();
}

void TFrm_texto::closeEvent(QCloseEvent *e)
{
    // A close from the window manager takes the same path as "Sair".
    if (FormCloseQuery()) {
        e->accept();
        QApplication::quit();
    } else {
        e->ignore();
    }
}
