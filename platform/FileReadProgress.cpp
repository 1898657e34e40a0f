/*
 * Drives one shared progress box from PlayerFile's progress calls: the first call with something
 * left to read creates it, later ones move the bar, and the call where done reaches total removes
 * it and restores the cursor.
 */
#include "FileReadProgress.h"
#include "PlayerFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>

namespace FileReadProgress {

namespace {

QPointer<QProgressDialog> g_box;

void show(const QString &path, qint64 done, qint64 total)
{
    if (done >= total) {
        if (g_box) {
            delete g_box;
            QApplication::restoreOverrideCursor();
        }
        return;
    }
    if (!g_box) {
        g_box = new QProgressDialog(QApplication::activeWindow());
        g_box->setObjectName(QStringLiteral("FileReadProgress"));
        g_box->setWindowTitle(QStringLiteral("Aguarde"));
        g_box->setCancelButton(nullptr);
        g_box->setMinimumDuration(0);
        // Closing is left to the check at the top, not to the bar reaching its maximum.
        g_box->setAutoClose(false);
        g_box->setAutoReset(false);
        g_box->setRange(0, 1000);
        g_box->setLabelText(QStringLiteral("Lendo o arquivo %1...").arg(QFileInfo(path).fileName()));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        g_box->show();
    }
    // Scaled to thousandths so that 64-bit sizes fit the bar's int range: 512 of 2048 gives 250.
    g_box->setValue(int(done * 1000 / qMax<qint64>(1, total)));
    // Paint only: the player's clicks and keys wait for the end of the read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void install()
{
    PlayerFile::setProgress(&show);
}

} // namespace FileReadProgress
