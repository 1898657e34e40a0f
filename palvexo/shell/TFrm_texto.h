#pragma once
#include "Games.h"
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <functional>

class QLabel;
class TDM;
class QMenu;
class QAction;
class QStatusBar;
class QTimer;
class QToolBar;
namespace Controls {
class SpeedButton;
}

// The MDI client area with the wallpaper painted behind the tool windows.
class WallpaperArea : public QMdiArea {
    Q_OBJECT
public:
    explicit WallpaperArea(QWidget *parent = nullptr);
    // Loads a picture; false (and the old picture kept) when it cannot be read.
    bool loadPicture(const QString &file);
    // A picture file read as a player's file: a FIFO or a device named in conf.ini or
    // chosen in the settings is refused at once, never waited on. Null when unreadable.
    static QImage readPicture(const QString &file);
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

// Palvexo's main window: the MDI frame of every tool window, with one toolbar and one
// side panel per game, the menus, the status-bar clock and the exit question.
// The toolbars' buttons and the side panels' buttons are added by their own code; the
// bars and menus here are public so it can reach them.
class TFrm_texto : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrm_texto(QWidget *parent = nullptr);
    ~TFrm_texto() override;

    void FormCreate();
    // Runs once, when the window is first shown.
    void FormShow();
    // Closes every tool window, then asks; true when the player confirmed.
    bool FormCloseQuery();

    WallpaperArea *Image1() const { return m_area; }
    QMdiArea *mdiArea() const { return m_area; }
    QString skinFile() const { return m_skinFile; }

    // Loads a skin (a style sheet file) for the whole application; false when unreadable.
    bool applySkin(const QString &file);
    // Loads the wallpaper; throws std::runtime_error when the picture cannot be read.
    void loadWallpaper(const QString &file);

    QToolBar *toolbar(GameCode game) const;
    QToolBar *sidePanel(GameCode game) const;
    // The strip Panel2 made visible, 40 pixels wide.
    void showStrip();
    // Shows or hides a control of this window by name (a button on a bar, a bar, a
    // panel); false when there is no such control yet.
    bool setControlVisible(const QString &name, bool visible);

    QLabel *statusPanel(int index) const;   // 0 date, 1 time, 2 long date, 3 refresh text
    // "Sabado,12 de Dezembro de 2026"
    static QString LongDateText(const QDate &date);
    static QString wallpaperFile(GameCode game);
    // The leftover files of a program update, relative to the program folder.
    static QStringList leftoverUpdateFiles();

    // What the first showing makes of the database's schema version. Only an opened
    // database whose VERSAO holds another value, or lacks its table or row, may be
    // refreshed: a database that did not open is the player's, intact as far as we know.
    enum class SchemaState { Current, Outdated, NotOpened, Unreadable };
    static SchemaState checkSchema(TDM *dm, QString *error = nullptr);

    // True once the player confirmed the exit.
    bool exitConfirmed() const { return m_exitConfirmed; }

    QWidget *Panel1;
    QWidget *Panel2;
    QToolBar *CoolBar1, *CoolBar2, *CoolBar3, *CoolBar7, *CoolBar10;   // toolbars
    QToolBar *CoolBar4, *CoolBar6, *CoolBar8, *CoolBar9, *CoolBar5;    // side panels
    Controls::SpeedButton *spb_versao;
    QStatusBar *stbdatahora;
    QTimer *Timer1;
    QTimer *Timer3;

    QMenu *GrandeLivro1, *Configuraes1, *Exibir1, *Janelas1, *Ajuda1;
    QAction *N4, *Sair, *ACsair;
    QAction *configuracoes;
    QAction *BarradeStatus, *BarradeFerramentas, *BarraLateral1;
    QAction *LadoaLado1, *Cascata1, *MinimizarTodas1, *FecharTodas1;
    QAction *Atualizar_pg, *Suporte1, *Sobre1, *Ajuda2;
    QAction *FechamentosGarantidos1, *Lotofcil9, *Megasena1, *Duplasena1, *Lotomania1;

    // Code of other modules that fills the frame (buttons, menu items) at the end of
    // the window's construction; registered from static objects.
    using Builder = std::function<void(TFrm_texto *)>;
    static void addBuilder(Builder builder);

    void Timer1Timer();
    void Timer3Timer();
    // The clock for a given moment.
    void showClock(const QDateTime &now);
    void selectGameMode(GameCode game);
    void Lotofcil9Click() { selectGameMode(GameCode::Lotofacil); }
    void FechamentosGarantidos1Click() { selectGameMode(GameCode::Quina); }
    void Megasena1Click() { selectGameMode(GameCode::MegaSena); }
    void Duplasena1Click() { selectGameMode(GameCode::DuplaSena); }
    void Lotomania1Click() { selectGameMode(GameCode::Lotomania); }
    void BTNSairClick();
    void configuracoesClick();
    void BarradeStatusClick();
    void BarradeFerramentasClick();
    void BarraLateral1Click();
    void LadoaLado1Click();
    void Cascata1Click();
    void MinimizarTodas1Click();
    void FecharTodas1Click();
    void Atualizar_pgClick();
    void Suporte1Click();
    void Sobre1Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void buildBars();
    void buildMenus();
    void buildStatusBar();

    WallpaperArea *m_area;
    QString m_skinFile;
    QList<QLabel *> m_panels;
    bool m_shown = false;
    bool m_exitConfirmed = false;
};

extern TFrm_texto *Frm_texto;
