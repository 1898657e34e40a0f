#pragma once
#include "Games.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

// Hands a window's bet list to the checking program and tells the player how it went.
//
// Look-first (the usual mode): an empty list is refused with a warning; when the
// checking program is not running it is started and awaited for a bounded time (the
// window keeps answering meanwhile, and "Parar" ends the wait without sending);
// then the lines are sent, and when they arrived the checking program is restored
// and brought to the front.
// Start-first: the checking program is started every time, then an empty list is
// refused, then it is looked for once: when it is not there yet the player is told
// to have it running; the lines are sent; the checking program is not fronted.
enum class SendMode { LookFirst, StartFirst };

class CompactLines;
namespace Handoff {
struct TextSource;
}

// list: the lines of the window's list box, sent each followed by CR LF.
void SendBetLines(const QStringList &list, GameCode game, SendMode mode = SendMode::LookFirst);
// text: the list's text as it is sent (Latin-1, every line followed by CR LF), as a
// large list keeps it; an empty text is an empty list.
void SendBetLines(const QByteArray &text, GameCode game, SendMode mode = SendMode::LookFirst);
// The same text made piece by piece while it goes out (no whole copy of a large list).
void SendBetLines(const Handoff::TextSource &text, GameCode game, SendMode mode = SendMode::LookFirst);
void SendBetLines(const CompactLines &lines, GameCode game, SendMode mode = SendMode::LookFirst);

namespace BetSender {

// The checking program: its file in the program folder.
QString receiverProgram();

// How long look-first waits for a checking program it has just started.
inline constexpr int DefaultStartWaitMs = 15000;
void setStartWait(int ms);

// Look-first without the empty-list test: sends the text as it is (an empty text
// asks the checking program only to open the game's workbench).
void sendLookFirst(const QByteArray &text, GameCode game);
void sendLookFirst(const Handoff::TextSource &text, GameCode game);

} // namespace BetSender
