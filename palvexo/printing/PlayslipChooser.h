#pragma once
#include "PrintSetupHost.h"

#include <QWidget>

namespace Controls {
class SpeedButton;
}

// A small window that picks which playslip of a game to print on: the normal one or
// the playslip of the special draw (whose button stays hidden). A button opens its
// print setup window, owned by the chooser, at the top-left corner, with an empty list.
class PlayslipChooser : public QWidget {
    Q_OBJECT
public:
    struct Button {
        const char *name;
        int top;
        const char *caption;
        bool visible;
        PlayslipWindowId opens;   // unused for "Fechar"
        const char *hint;         // nullptr: none
        bool closes;
    };
    PlayslipChooser(const char *className, const char *caption, QList<Button> buttons, QWidget *owner);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openSetup(const char *buttonName);
    QList<Button> m_buttons;
};

class Tfrm_escolhapreview_quina : public PlayslipChooser {
    Q_OBJECT
public:
    explicit Tfrm_escolhapreview_quina(QWidget *owner);
};

class Tfrm_escolhapreview_independencia : public PlayslipChooser {
    Q_OBJECT
public:
    explicit Tfrm_escolhapreview_independencia(QWidget *owner);
};
