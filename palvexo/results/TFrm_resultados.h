#pragma once
#include "Games.h"
#include <QWidget>
#include <array>

class QLabel;
class QFrame;
class QProgressBar;
class QTableView;
namespace Controls {
class Anchors;
class Button;
class RadioButton;
class SpeedButton;
}

// The results download window: one game's import button and its two server radio
// buttons ("Primeiro" = first results server, "Segundo" = second), the grid that
// shows the game's table while an import runs, and the progress bar.
class TFrm_resultados : public QWidget {
    Q_OBJECT
public:
    explicit TFrm_resultados(QWidget *owner = nullptr);
    ~TFrm_resultados() override;

    QTableView *DBGrid1;
    QProgressBar *ProgressBar1;
    Controls::Button *Button2;   // Mega-Sena, Tag 1
    Controls::Button *Button1;   // Quina, Tag 2
    Controls::Button *button3;   // Lotofácil, Tag 3
    Controls::Button *Button4;   // Lotomania, Tag 4
    Controls::Button *Button5;   // Dupla Sena, Tag 5
    Controls::RadioButton *RBT3, *RBT2, *RBTMS3, *RBTMS2, *RBTQ3, *RBTQ2, *RBTDS3, *RBTDS2, *RBTMANIA3, *RBTMANIA2;
    Controls::SpeedButton *SpeedButton1;   // "fechar"
    Controls::SpeedButton *spb_videos;
    Controls::SpeedButton *SpeedButton2;
    QLabel *Label1, *Label3, *Label4, *Label5, *Label37;
    QFrame *Panel1;

    // What the openers set. The toolbar buttons check the game's "Primeiro" radio,
    // the menu items its "Segundo" radio (which runs that radio's click handler when
    // it was not checked before).
    // The shell's openers call them by name.
    Q_INVOKABLE void setUpFromToolbar(GameCode game);
    Q_INVOKABLE void setUpFromMenu(GameCode game);

    // Handlers.
    void ButtonClick(QObject *sender);
    void RadioClick(QObject *sender);
    void SpeedButton1Click();
    void spb_videosClick();
    void SpeedButton2Click();
    void FormShow();
    void RunImport(int gameIndex);

    bool importing() const { return m_importing; }
    static QString WindowsVersionText();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    Controls::Button *importButton(GameCode game) const;
    Controls::RadioButton *radio(const char *name) const;
    void showOnly(Controls::Button *button);
    // The game's import button alone, enabled, at place.
    void showImportButton(GameCode game, const QRect &place);
    // The two draw radios, the checked one at top and the other below it.
    void showDrawChoice(Controls::RadioButton *checked, Controls::RadioButton *other, int top);

    bool m_importing = false;
    Controls::Anchors *m_anchors = nullptr;   // the controls kept to the window's edges
    bool m_closeWhenDone = false;
};

