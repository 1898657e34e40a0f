#pragma once
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

// The about box: who makes the program, the installed version, and a way to the
// update dialog.
class Tfrm_sobre : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_sobre(QWidget *parent = nullptr);

    QLabel *Label6;
    QPushButton *SpeedButton1;
    QPushButton *SpeedButton2;

    void FormShow();
    void SpeedButton1Click();
    void SpeedButton2Click();

    // What "Verificar se existe nova versão" runs: the main menu's "Atualizações".
    // Until the main window sets it, the update dialog is shown directly.
    static std::function<void()> &openUpdateDialog();

protected:
    void showEvent(QShowEvent *e) override;
};
