#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The codec of scrambled bet files (".dat"): every character is XORed with a fixed
// eight-byte table and written as two upper-case hex digits. It only keeps the bets
// from being read in a text editor; it protects nothing.
class TCriptografia {
public:
    TCriptografia() = delete;

    static QString EncodeLine(const QString &line);
    // The same for a line of Latin-1 bytes, written at out (room for 2 × its size):
    // the count of bytes written.
    static qsizetype EncodeBytes(QByteArrayView line, char *out);
    // Decodes one line of Latin-1 bytes into out (replaced). An odd last digit is ignored;
    // hex digits may be of either case. Throws LineFormatError naming the pair when a pair
    // is not two hex digits.
    static void DecodeInto(QByteArrayView text, QByteArray &out);
    // Decodes the pairs from the start of a line at in, before stop, into out, up to the
    // first that is not two hex digits or `most` of them: how many were decoded. Bytes of
    // out past those, within `most`, may be written too.
    static qsizetype DecodePairs(const char *in, const char *stop, char *out, qsizetype most);

    // A scrambled file is told by its name alone: the extension ".dat", any case.
    static bool IsScrambledFileName(const QString &fileName);
};
