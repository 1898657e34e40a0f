#pragma once
#include "ProgramUpdate.h"
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QEventLoop;

// The update dialog: shows what the update server offers, asks whether to fetch it,
// shows the package's progress and tells how the update ended. Created once at
// start-up and shown modally from the main menu and the about box.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    ProgramUpdate *RkAppUpdate1;

    QLabel *LabVersao;
    QLabel *LabData;
    QLabel *LabTamanho;
    QLabel *LabInfo;
    QLabel *LabAndamento;
    QProgressBar *ProgressBar1;
    QPushButton *BtnAtualizar;
    QPushButton *BtnCancelar;

    // 0 no answer yet, 1 update, 2 cancel.
    int answer() const { return m_answer; }

    void FormShow();
    void RkAppUpdate1AppIsUpdated();
    void RkAppUpdate1NewVersion(ProgramUpdate::Flags flags, const QString &info, const QString &version, qint64 size,
                                quint32 datetime, bool &Continue);
    void RkAppUpdate1DownloadProgress(double bytesTotal, double bytesReceived);
    void RkAppUpdate1Error(ProgramUpdate::Error error);
    void RkAppUpdate1RequestLogout();
    void BtnAtualizarClick();
    void BtnCancelarClick();

    static QString errorText(ProgramUpdate::Error error);
    // "1.234KB de 5.678KB"
    static QString progressText(double bytesTotal, double bytesReceived);

    void done(int r) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void setAnswer(int answer);

    int m_answer = 0;
    QEventLoop *m_wait = nullptr;
};

extern TForm2 *Form2;
