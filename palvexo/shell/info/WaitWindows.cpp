/*
 * Provides two waiting windows, each handed to the start-up registry as a function that creates
 * it. TfrmProgress times the wait: showing it starts the clock, and each tick of TimerThread
 * rewrites the elapsed time and closes the window once the bar is full. TFormProcess only lays out
 * a bar above a status line.
 */
#include "WaitWindows.h"
#include "GuardedApplication.h"
#include "StartupRegistry.h"
#include <QTime>
#include <QVBoxLayout>

// The window is created inside the lambda because this line runs before main, when no QApplication
// exists and a widget cannot be made.
static const Startup::Registrar registerProgress(Startup::TfrmProgress, "TfrmProgress", [] { return new TfrmProgress(); });
static const Startup::Registrar registerProcess(Startup::TFormProcess, "TFormProcess", [] { return new TFormProcess(); });

namespace {
QString elapsedText(qint64 ms)
{
    // The remainder by one day (86400000 ms) keeps the value within int and starts again from zero
    // after 24 hours. 3723004 ms reads "Tempo: 01:02:03.004".
    return QStringLiteral("Tempo: ") + QTime(0, 0).addMSecs(int(ms % 86400000)).toString(QStringLiteral("hh:mm:ss.zzz"));
}
} // namespace

TfrmProgress::TfrmProgress(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmProgress"));
    setFixedSize(401, 89);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 0, 386, 82);

    lblStatus = new QLabel(QStringLiteral("Aguarde carregando arquivo ... "), GroupBox1);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->move(8, 15);
    QFont bold(QStringLiteral("Verdana"));
    bold.setPixelSize(11);
    bold.setBold(true);
    lblStatus->setFont(bold);

    pbProgresso = new QProgressBar(GroupBox1);
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    pbProgresso->setGeometry(8, 40, 369, 17);
    // A new QProgressBar starts below its minimum and shows no percentage; 0 makes it a real
    // value.
    pbProgresso->setValue(0);

    lblTemp = new QLabel(QStringLiteral("Tempo 0:00:000"), GroupBox1);
    lblTemp->setObjectName(QStringLiteral("lblTemp"));
    lblTemp->setGeometry(120, 61, 258, 18);
    lblTemp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTemp->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 13px;"));

    TimerThread = new QTimer(this);
    TimerThread->setObjectName(QStringLiteral("TimerThread"));
    // Only connected here; ticks begin when the timer is started.
    connect(TimerThread, &QTimer::timeout, this, guarded(this, &TfrmProgress::TimerThreadTimer));
}

void TfrmProgress::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QDialog::showEvent(e);
        FormShow();
    });
}

void TfrmProgress::FormShow()
{
    // Runs at each show event, so a window used again counts from zero.
    m_started.start();
    lblTemp->setText(elapsedText(0));
}

void TfrmProgress::TimerThreadTimer()
{
    // Before the first show the clock is not valid and its elapsed time is undefined, so 0 is
    // shown.
    lblTemp->setText(elapsedText(m_started.isValid() ? m_started.elapsed() : 0));
    // With the default range 99 keeps the window open and 100 closes it. A busy bar, range 0 to 0
    // with value 0, already counts as full. The timer stops first, so no tick follows the close.
    if (pbProgresso->value() >= pbProgresso->maximum()) {
        TimerThread->stop();
        close();
    }
}

// These flags leave a title bar without a close button and keep the window above others.
TFormProcess::TFormProcess(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormProcess"));
    setWindowTitle(QStringLiteral("Processo"));
    setFixedSize(447, 55);

    pnlData = new QWidget(this);
    pnlData->setObjectName(QStringLiteral("pnlData"));
    auto *layout = new QVBoxLayout(pnlData);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);

    gauProcess = new QProgressBar(pnlData);
    gauProcess->setObjectName(QStringLiteral("gauProcess"));
    gauProcess->setValue(0);
    gauProcess->setStyleSheet(QStringLiteral("QProgressBar { font-weight: bold; font-size: 13px; }"
                                             "QProgressBar::chunk { background: blue; }"));
    // The stretch of 1 gives the bar the height the label leaves free.
    layout->addWidget(gauProcess, 1);

    lblStatus = new QLabel(pnlData);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(lblStatus);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pnlData);
}
