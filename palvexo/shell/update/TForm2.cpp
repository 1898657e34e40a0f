/*
 * Turns the callbacks of a ProgramUpdate into labels, buttons and message boxes. A showing resets
 * the fields and posts a check to the event loop; the check comes back as no update, an error or a
 * new version. For a new version the callback waits in a nested event loop until a button, Esc or
 * closing settles m_answer, which decides whether the package is fetched. The callback, the
 * buttons and done() share m_answer and m_wait, so a new way of closing the dialog has to go
 * through done() to release that loop.
 */
#include "TForm2.h"
#include "DialogService.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "ProgramFolder.h"
#include "UpdateSettings.h"
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

// Names the first dialog constructed and is null before that and after its destruction, so users
// test it first.
TForm2 *Form2 = nullptr;

namespace {
QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    return l;
}
} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent), RkAppUpdate1(new ProgramUpdate(this))
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Atualização"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    RkAppUpdate1->setObjectName(QStringLiteral("RkAppUpdate1"));
    // The third line, the address, stays empty here because FormShow reads it anew for each
    // showing.
    RkAppUpdate1->Params = {ProgramFolder::file(UpdateSettings::programFileName()), UpdateSettings::installedVersion(),
                            QString(), QStringLiteral("Palvexo.inf")};

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *data = new QGroupBox(QStringLiteral("Dados da nova versão:"), this);
    LabVersao = namedLabel("LabVersao", data);
    LabData = namedLabel("LabData", data);
    LabTamanho = namedLabel("LabTamanho", data);
    auto *dataGrid = new QGridLayout(data);
    dataGrid->addWidget(new QLabel(QStringLiteral("Versão:"), data), 0, 0);
    dataGrid->addWidget(LabVersao, 0, 1);
    dataGrid->addWidget(new QLabel(QStringLiteral("Data:"), data), 1, 0);
    dataGrid->addWidget(LabData, 1, 1);
    dataGrid->addWidget(new QLabel(QStringLiteral("Tamanho:"), data), 2, 0);
    dataGrid->addWidget(LabTamanho, 2, 1);
    dataGrid->setColumnStretch(1, 1);

    auto *infoBox = new QGroupBox(QStringLiteral("Informações:"), this);
    LabInfo = namedLabel("LabInfo", infoBox);
    LabInfo->setWordWrap(true);
    LabInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    LabInfo->setMinimumHeight(80);
    (new QVBoxLayout(infoBox))->addWidget(LabInfo);

    auto *progressBox = new QGroupBox(QStringLiteral("Download:"), this);
    LabAndamento = namedLabel("LabAndamento", progressBox);
    ProgressBar1 = new QProgressBar(progressBox);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    auto *progressGrid = new QGridLayout(progressBox);
    progressGrid->addWidget(new QLabel(QStringLiteral("Andamento:"), progressBox), 0, 0);
    progressGrid->addWidget(LabAndamento, 0, 1);
    progressGrid->addWidget(ProgressBar1, 1, 0, 1, 2);
    progressGrid->setColumnStretch(1, 1);

    BtnAtualizar = new QPushButton(QStringLiteral("&Atualizar"), this);
    BtnAtualizar->setObjectName(QStringLiteral("BtnAtualizar"));
    BtnAtualizar->setDefault(true);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    connect(BtnAtualizar, &QPushButton::clicked, this, guarded(this, &TForm2::BtnAtualizarClick));
    connect(BtnCancelar, &QPushButton::clicked, this, guarded(this, &TForm2::BtnCancelarClick));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnAtualizar);
    buttons->addWidget(BtnCancelar);
    auto *right = new QVBoxLayout;
    right->addWidget(data);
    right->addWidget(infoBox, 1);
    right->addWidget(progressBox);
    right->addLayout(buttons);
    auto *main = new QHBoxLayout(this);
    main->addWidget(picture);
    main->addLayout(right, 1);
    resize(460, 400);

    // The lambdas capture this unchecked; the updater is a child of the dialog and does not
    // outlive it.
    RkAppUpdate1->OnAppIsUpdated = [this](ProgramUpdate *) { RkAppUpdate1AppIsUpdated(); };
    RkAppUpdate1->OnNewVersion = [this](ProgramUpdate *, ProgramUpdate::Flags f, const QString &info,
                                        const QString &version, qint64 size, quint32 datetime, bool &go) {
        RkAppUpdate1NewVersion(f, info, version, size, datetime, go);
    };
    RkAppUpdate1->OnDownloadProgress = [this](ProgramUpdate *, double total, double received) {
        RkAppUpdate1DownloadProgress(total, received);
    };
    RkAppUpdate1->OnError = [this](ProgramUpdate *, ProgramUpdate::Error e) { RkAppUpdate1Error(e); };
    RkAppUpdate1->OnRequestLogout = [this](ProgramUpdate *) { RkAppUpdate1RequestLogout(); };

    if (!Form2)
        Form2 = this;
}

TForm2::~TForm2()
{
    if (m_wait)
        m_wait->quit();
    // Only the dialog that Form2 names clears it; destroying a second one leaves the first
    // reachable.
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QDialog::showEvent(e);
        FormShow();
    });
}

void TForm2::FormShow()
{
    LabVersao->setText(QStringLiteral("Obtendo informações..."));
    LabData->clear();
    LabTamanho->clear();
    LabInfo->clear();
    LabAndamento->clear();
    // Both buttons stay off until a new version is announced. While BtnCancelar is off, reject()
    // closes the dialog at once instead of treating Esc as an answer.
    BtnAtualizar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    ProgressBar1->setValue(0);
    // The address may have been set in conf.ini since the last showing.
    if (RkAppUpdate1->Params.size() < 4)
        RkAppUpdate1->Params.resize(4);
    RkAppUpdate1->Params[2] = UpdateSettings::updateFolderAddress();
    // The check starts once the dialog stands on the screen.
    QTimer::singleShot(0, this, guarded([this] {
        // The user may close the dialog before the timer fires; then no check starts.
        if (isVisible())
            RkAppUpdate1->Check();
    }));
}

// Has no default case, so a compiler that warns about unhandled enumerators points to a newly
// added error. The empty string is left for values outside the enum.
QString TForm2::errorText(ProgramUpdate::Error error)
{
    switch (error) {
    case ProgramUpdate::ueInvalidURL:
        return QStringLiteral("O endereço no Servidor de atualização não é válido.");
    case ProgramUpdate::ueControlFile:
        return QStringLiteral("Não foi possível baixar o arquivo de controle da atualização.");
    case ProgramUpdate::ueApplicationFile:
        return QStringLiteral("Não foi possível baixar o arquivo da atualização.");
    case ProgramUpdate::ueInvalidControlFile:
        return QStringLiteral("O arquivo de controle da atualização não é válido.");
    case ProgramUpdate::ueUpdateError:
        return QStringLiteral("Um erro impediu a conclusão do processo de atualização.");
    case ProgramUpdate::ueAborted:
        return QStringLiteral("O processo de atualização foi abortado pelo usuário.");
    case ProgramUpdate::ueCheckFailed:
        return QStringLiteral("O arquivo da atualização foi baixado, mas não passou na verificação de integridade; "
                              "nada foi instalado.");
    }
    return {};
}

// Rounds both figures to whole KB of 1024 bytes: 1536 of 2048000 bytes gives 1.5, rounded to 2,
// and so "2KB de 2000KB".
QString TForm2::progressText(double bytesTotal, double bytesReceived)
{
    return QString::number(qRound64(bytesReceived / 1024.0)) + QStringLiteral("KB de ")
        + QString::number(qRound64(bytesTotal / 1024.0)) + QStringLiteral("KB");
}

void TForm2::RkAppUpdate1AppIsUpdated()
{
    Dialogs::showMessage(QStringLiteral("Nenhuma atualização encontrada."));
    done(QDialog::Rejected);
}

// Does not return until there is an answer, because Continue is the updater's only way to learn
// it. With a hidden dialog the wait is skipped, and the unanswered 0 becomes 2, a refusal.
void TForm2::RkAppUpdate1NewVersion(ProgramUpdate::Flags, const QString &info, const QString &version, qint64 size,
                                    quint32 datetime, bool &Continue)
{
    LabVersao->setText(version);
    // A datetime of 0 decodes to month 0 and day 0, which is no valid date, so the label stays
    // blank.
    const QDateTime when = UpdatePackage::fromDosDateTime(datetime);
    LabData->setText(when.isValid() ? Formats::date(when.date()) : QString());
    LabTamanho->setText(Formats::number(double(size) / 1024.0, 0) + QStringLiteral("KB"));
    LabInfo->setText(info);
    BtnAtualizar->setEnabled(true);
    BtnCancelar->setEnabled(true);
    // A 1 left from an earlier showing would do harm: BtnCancelarClick would abort instead of
    // answering, and closing the dialog would keep the 1 and let the fetch go ahead.
    m_answer = 0;

    // The download's worker waits while the player decides; the dialog stays usable.
    if (isVisible()) {
        // The loop lives on this stack frame, so m_wait may point to it only while exec() runs. A
        // non-null m_wait therefore means that a question is pending.
        QEventLoop wait;
        m_wait = &wait;
        wait.exec();
        m_wait = nullptr;
    }
    if (m_answer == 1) {
        Continue = true;
        return;
    }
    if (m_answer == 0)
        m_answer = 2;   // the dialog went away without an answer
    Continue = false;
    // Closing is put off until this callback has returned, since done() calls Abort() on the
    // updater that is waiting for the answer. If done() was what ended the wait, the dialog is
    // already hidden and nothing more happens.
    QTimer::singleShot(0, this, guarded([this] {
        if (isVisible())
            done(QDialog::Rejected);
    }));
}

void TForm2::RkAppUpdate1DownloadProgress(double bytesTotal, double bytesReceived)
{
    LabAndamento->setText(progressText(bytesTotal, bytesReceived));
    // A total of 0 gives 0 percent and avoids the division; 512 of 2048 bytes gives 25.
    ProgressBar1->setValue(bytesTotal > 0 ? int(qRound64(bytesReceived / bytesTotal * 100.0)) : 0);
}

void TForm2::RkAppUpdate1Error(ProgramUpdate::Error error)
{
    // An error reported after the dialog has closed is dropped without a message.
    if (!isVisible())
        return;
    QString text = errorText(error);
    // An empty setting gets its own text, naming the section and key to fill in; a malformed
    // address keeps the general one.
    if (error == ProgramUpdate::ueInvalidURL && UpdateSettings::updateFolderAddress().isEmpty())
        text = QStringLiteral("O endereço do Servidor de atualização ainda não foi configurado (conf.ini, seção %1, chave %2).")
                   .arg(QLatin1String(UpdateSettings::Section), QLatin1String(UpdateSettings::UpdateFolderKey));
    Dialogs::showMessage(text);
    done(QDialog::Rejected);
}

void TForm2::RkAppUpdate1RequestLogout()
{
    Dialogs::showMessage(QStringLiteral("A atualização foi baixada com sucesso.") + QLatin1Char('\r')
                         + QStringLiteral("Encerre esta aplicação para concluir o processo de atualização."));
    // The one place here that closes with Accepted: the package is ready and the program has to
    // end.
    done(QDialog::Accepted);
}

// quit() only tells the nested loop to stop; RkAppUpdate1NewVersion reads m_answer after the click
// handler has returned.
void TForm2::setAnswer(int answer)
{
    m_answer = answer;
    if (m_wait)
        m_wait->quit();
}

void TForm2::BtnAtualizarClick()
{
    setAnswer(1);
}

// The meaning follows m_answer: at 0 the click refuses the new version, at 1 it stops the
// transfer, and at 2 it does nothing because the closing is already posted.
void TForm2::BtnCancelarClick()
{
    if (m_answer == 0)
        setAnswer(2);
    else if (m_answer == 1)
        RkAppUpdate1->Abort();   // the package is coming: it reports the abort
}

// During a transfer this leaves the dialog open: Abort() is called, and the dialog closes when the
// updater reports the error.
void TForm2::reject()
{
    // Esc and the close box act as Cancelar while it is enabled.
    if (BtnCancelar->isEnabled() && isVisible())
        BtnCancelarClick();
    else
        done(QDialog::Rejected);
}

void TForm2::done(int r)
{
    // Closing ends a pending question and any transfer still running.
    if (m_wait) {
        // An answer already given is kept; only an open question turns into a refusal.
        if (m_answer == 0)
            m_answer = 2;
        m_wait->quit();
    }
    // Called on each closing, even when nothing is being transferred.
    RkAppUpdate1->Abort();
    QDialog::done(r);
}
