#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// The bet hand-off between Palvexo and Rezezizovera: a local socket private to the
// user, in place of the window message the two programs exchanged.
//
// Wire format. Every frame starts with a 16-byte header; each field is a 32-bit
// unsigned integer in big-endian (network) byte order:
//
//   bytes  0..3   magic   0x50 0x56 0x58 0x31 ("PVX1")
//   bytes  4..7   kind    1 bet lines      (sender -> receiver)
//                         2 raise window   (sender -> receiver)
//                         3 working        (receiver -> sender)
//                         4 answer         (receiver -> sender)
//   bytes  8..11  value   bet lines: the game code (dwData), passed untouched
//                         answer: the receiver's answer, two's complement (1234 = bet
//                                 lines received; 1 = window raised; 0 = failure)
//                         raise window, working: 0
//   bytes 12..15  size    bet lines: the number of payload bytes that follow (cbData)
//                         every other kind: 0, no payload
//
// The bet-lines payload is the text exactly as bytes (Latin-1, never re-encoded)
// normally ended by one NUL, so size = text length + 1. The receiver keeps the text
// up to the first NUL; a payload without NUL is used whole.
//
// One request per connection: the sender connects, writes one request frame and
// reads frames until the answer. While the request is handled the receiver sends a
// working frame every few seconds, and the sender restarts its time-out on each.
// The receiver answers once and closes. A malformed request (wrong magic, unknown
// kind, a raise request with a payload, a size over the cap, a connection that
// ends or stalls mid-frame) is dropped: the connection closes without an answer.
namespace Handoff {

inline constexpr qint32 BetLinesAck = 1234;

inline constexpr int HeaderSize = 16;
inline constexpr quint32 Magic = 0x50565831u;   // "PVX1"
// Largest payload either side accepts; 3 million Lotofácil lines are about 140 MB.
inline constexpr quint32 DefaultMaxPayload = 512u * 1024u * 1024u;
inline constexpr int DefaultTimeoutMs = 30000;
inline constexpr int DefaultKeepAliveMs = 2000;
// A request's header must arrive within this time of the connection, and its payload
// at this rate or faster (a local socket carries hundreds of MB a second).
inline constexpr int DefaultHeaderDeadlineMs = 5000;
inline constexpr qint64 DefaultFloorRate = 1024 * 1024;

enum class Kind : quint32 { BetLines = 1, RaiseWindow = 2, Working = 3, Answer = 4 };

struct Header {
    quint32 magic = Magic;
    quint32 kind = 0;
    quint32 value = 0;
    quint32 size = 0;
};

QByteArray encodeHeader(Kind kind, quint32 value, quint32 size);
// Reads the 16 bytes at data; nullopt when fewer bytes are there.
std::optional<Header> decodeHeader(const char *data, qsizetype available);

// The socket of the checking program for the user running this process, in the
// user's runtime folder: ".../TFRezezizovera-<uid>".
QString defaultSocketPath();

// What keeps a checking program from listening at path, in the player's words: what is
// in the way and what to do about it. No reason when nothing that can be seen from
// outside is (the place is free, or a socket is there).
struct ChannelObstacle {
    QString reason;
    QString remedy;
    bool blocks() const { return !reason.isEmpty(); }
};
ChannelObstacle channelObstacle(const QString &path);

// True when the process on the other end of a connected local socket runs as the
// same user as this one.
bool peerIsSameUser(qintptr socketDescriptor);

} // namespace Handoff
