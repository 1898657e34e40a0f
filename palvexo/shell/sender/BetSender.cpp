#include "BetSender.h"
#include "BackgroundWork.h"
#include "BetLine.h"
#include "CompactLines.h"
#include "DialogService.h"
#include "HandoffSender.h"
#include "ProgramFolder.h"
#include "Services.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>

namespace BetSender {

namespace {

int g_startWaitMs = DefaultStartWaitMs;
// How often a checking program just started is looked for.
constexpr qint64 LookAgainMs = 100;

const QString EmptyListWarning = QStringLiteral("Carregue um arquivo para poder enviar");
const QString WarningCaption = QStringLiteral("A T E N Ç Ã O");
const QString NotReceived = QStringLiteral("Os dados não foram recebidos no destino");

void warnEmptyList()
{
    Dialogs::messageBox(EmptyListWarning, WarningCaption, Dialogs::Ok);
}

bool startReceiver()
{
    return Services::processStarter().start(receiverProgram());
}

// Something in the socket's place keeps any checking program from listening: one
// started now would only show its own box and stay, and the next send would start
// another. The player is told what is in the way instead, and nothing is started.
bool refusedAsBlocked(const Handoff::Sender &sender)
{
    const Handoff::ChannelObstacle obstacle = sender.channelObstacle();
    if (!obstacle.blocks())
        return false;
    Dialogs::showMessage(QStringLiteral("O Rezezizovera não consegue abrir o canal por onde recebe as apostas.\n%1\n%2")
                             .arg(obstacle.reason, obstacle.remedy));
    return true;
}

enum class Awaited { Found, NotFound, Stopped };

// The checking program takes a moment to open its socket after it starts: it is looked
// for off the window's thread until it answers or the wait is over, while the window
// keeps answering, with "Parar" in a box when the wait lasts.
Awaited awaitReceiver(Handoff::Sender &sender)
{
    bool found = false;
    const int waitMs = g_startWaitMs;
    const BackgroundWork::Outcome outcome = BackgroundWork::run(
        QApplication::activeWindow(), QStringLiteral("Aguardando o Rezezizovera abrir..."),
        [&](BackgroundWork::Control &control) {
            QElapsedTimer clock;
            clock.start();
            for (;;) {
                if (sender.findReceiver()) {
                    found = true;
                    return;
                }
                if (clock.elapsed() >= waitMs || control.stopRequested())
                    return;
                control.progress(clock.elapsed(), waitMs);
                QThread::msleep(quint32(qBound<qint64>(1, waitMs - clock.elapsed(), LookAgainMs)));
            }
        });
    if (outcome == BackgroundWork::Outcome::Stopped)
        return Awaited::Stopped;
    return found ? Awaited::Found : Awaited::NotFound;
}

QString megabytes(qint64 bytes)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const double mb = double(bytes) / (1024.0 * 1024.0);
    return mb == double(qint64(mb)) ? brazil.toString(qint64(mb)) : brazil.toString(mb, 'f', 1);
}

// The list and the hand-off's limit, in lines like the list's own.
// (The lines are counted only for this message, piece by piece.)
QString tooLargeText(const Handoff::TextSource &text, quint32 limit)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    const qint64 bytes = text.size + 1;
    qint64 breaks = 0;
    if (text.write)
        text.write([&breaks](QByteArrayView piece) { breaks += piece.count('\n'); return true; });
    const qint64 lines = qMax<qint64>(1, breaks);
    const qint64 fit = qint64(double(limit) * double(lines) / double(bytes));
    return QStringLiteral("A lista é grande demais para ser enviada ao Rezezizovera: tem %1 linhas (%2 MB), e o "
                          "envio aceita até %3 MB, cerca de %4 linhas como estas. Envie a lista em partes menores.")
        .arg(brazil.toString(lines), megabytes(bytes), megabytes(limit), brazil.toString(fit));
}

// Over the hand-off's limit: the player is told how large the list may be, before
// anything is started or sent.
bool refusedAsTooLarge(const Handoff::TextSource &text, Handoff::Sender &sender)
{
    if (text.size + 1 <= qint64(sender.maxPayload()))
        return false;
    Dialogs::showMessage(tooLargeText(text, sender.maxPayload()));
    return true;
}

// The failure as the player reads it.
void reportNotSent(const Handoff::SendResult &r, const Handoff::TextSource &text, Handoff::Sender &sender)
{
    if (r.status == Handoff::SendResult::Status::TooLarge)
        Dialogs::showMessage(tooLargeText(text, sender.maxPayload()));
    else
        Dialogs::showMessage(NotReceived);
}

// The receiver's answer as the sender tells it: 0 for anything but an answer.
qint32 answerOf(const Handoff::SendResult &r)
{
    return r.status == Handoff::SendResult::Status::Answered ? r.answer : 0;
}

bool encode(const QStringList &list, QByteArray *text)
{
    qsizetype bad = -1;
    *text = BetList::encode(list, &bad);
    if (bad >= 0) {
        Dialogs::showMessage(QStringLiteral("A linha %1 da lista tem um caractere que não pode ser enviado.").arg(bad + 1));
        return false;
    }
    return true;
}

} // namespace

QString receiverProgram()
{
    return ProgramFolder::file(QStringLiteral("Rezezizovera"));
}

void setStartWait(int ms)
{
    g_startWaitMs = qMax(0, ms);
}

static Handoff::TextSource wholeText(const QByteArray &text)
{
    Handoff::TextSource s;
    s.size = text.size();
    s.write = [&text](const std::function<bool(QByteArrayView)> &put) { return text.isEmpty() || put(text); };
    return s;
}

void sendLookFirst(const QByteArray &text, GameCode game)
{
    sendLookFirst(wholeText(text), game);
}

void sendLookFirst(const Handoff::TextSource &text, GameCode game)
{
    Handoff::Sender &sender = Handoff::sender();
    if (!sender.findReceiver()) {
        if (refusedAsBlocked(sender))
            return;
        // A program that could not be started is not waited for; a wait the player
        // stopped sends nothing.
        if (startReceiver()) {
            switch (awaitReceiver(sender)) {
            case Awaited::Found:
                sender.raiseReceiver();
                break;
            case Awaited::Stopped:
                return;
            case Awaited::NotFound:
                break;
            }
        }
    }
    const Handoff::SendResult result = sender.sendBetLinesFrom(quint32(game), text);
    if (answerOf(result) == 0) {
        reportNotSent(result, text, sender);
        return;
    }
    if (sender.findReceiver())
        sender.raiseReceiver();
}

static void sendStartFirst(const Handoff::TextSource &text, GameCode game)
{
    Handoff::Sender &sender = Handoff::sender();
    // Started every time, unless nothing started now could take the bets.
    if (refusedAsBlocked(sender))
        return;
    startReceiver();
    if (text.size == 0) {
        warnEmptyList();
        return;
    }
    if (refusedAsTooLarge(text, sender))
        return;
    if (!sender.findReceiver()) {
        Dialogs::showMessage(QStringLiteral("É necessário que o programa ") + QStringLiteral("\"Rezezizovera.exe\"")
                             + QStringLiteral(" ") + QStringLiteral("\r")
                             + QStringLiteral("esteja em execução para poder enviar as linhas do TListBox."));
        return;
    }
    const Handoff::SendResult result = sender.sendBetLinesFrom(quint32(game), text);
    if (answerOf(result) == 0)
        reportNotSent(result, text, sender);
}

} // namespace BetSender

void SendBetLines(const Handoff::TextSource &text, GameCode game, SendMode mode)
{
    if (mode == SendMode::StartFirst) {
        BetSender::sendStartFirst(text, game);
        return;
    }
    if (text.size == 0) {
        BetSender::warnEmptyList();
        return;
    }
    if (BetSender::refusedAsTooLarge(text, Handoff::sender()))
        return;
    BetSender::sendLookFirst(text, game);
}

void SendBetLines(const QByteArray &text, GameCode game, SendMode mode)
{
    SendBetLines(BetSender::wholeText(text), game, mode);
}

void SendBetLines(const CompactLines &lines, GameCode game, SendMode mode)
{
    Handoff::TextSource s;
    s.size = lines.wholeTextSize();
    s.write = [&lines](const std::function<bool(QByteArrayView)> &put) { return lines.writePieces(put); };
    SendBetLines(s, game, mode);
}

void SendBetLines(const QStringList &list, GameCode game, SendMode mode)
{
    QByteArray text;
    if (mode == SendMode::StartFirst && list.isEmpty()) {
        SendBetLines(text, game, mode);   // starts the checking program, then warns
        return;
    }
    if (!BetSender::encode(list, &text))
        return;
    SendBetLines(text, game, mode);
}
