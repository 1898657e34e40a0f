#pragma once
#include "Controls.h"
#include <QFrame>
#include <QScrollArea>
#include <QTabWidget>
#include <QString>
#include <QWidget>

// The maker's programs, one tab each, with a button that opens the program's download
// page in the player's browser.
class Tfrm_link : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_link(QWidget *owner = nullptr);

    static constexpr int ProgramCount = 7;
    // The setting (conf.ini, outside addresses) that holds the download page of
    // program n (1 .. 7).
    static QString downloadKey(int n);

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();

    QFrame *Panel1;
    QScrollArea *ScrollBox1;
    QTabWidget *PageControl1;
    Controls::SpeedButton *SpeedButton[ProgramCount];

private:
    void openDownload(int n);
};
