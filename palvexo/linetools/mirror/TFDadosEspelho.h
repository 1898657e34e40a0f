#pragma once
#include "Controls.h"

#include <QDialog>

// A small dialog the program creates hidden at start-up; nothing shows it or reads it.
class TFDadosEspelho : public QDialog {
    Q_OBJECT
public:
    explicit TFDadosEspelho(QWidget *parent = nullptr);

    Controls::SpinEdit *SpinEdit1;
    Controls::SpinEdit *SpinEdit2;
    Controls::CheckBox *CheckBox1;
    Controls::SpeedButton *SpeedButton1;
    Controls::Button *BitBtn1;
    Controls::Button *BitBtn2;
};
