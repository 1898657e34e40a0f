#pragma once
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

// Two wait windows made hidden at start-up and kept until exit. Nothing in the program
// shows them today; they keep their places in the start-up order.

// Borderless: a status text, a progress bar and the elapsed time.
class TfrmProgress : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget *parent = nullptr);

    void FormShow();
    void TimerThreadTimer();

    QGroupBox *GroupBox1;
    QLabel *lblStatus;
    QProgressBar *pbProgresso;
    QLabel *lblTemp;
    QTimer *TimerThread;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QElapsedTimer m_started;
};

// Stay-on-top: a gauge and a status line.
class TFormProcess : public QDialog {
    Q_OBJECT
public:
    explicit TFormProcess(QWidget *parent = nullptr);

    QWidget *pnlData;
    QProgressBar *gauProcess;
    QLabel *lblStatus;
};
