#pragma once
#include <QString>
#include <stdexcept>

// A piece of a bet line (a number, a hex pair) that cannot be read. The text names
// the piece; callers that know the line add its number.
class LineFormatError : public std::runtime_error {
public:
    explicit LineFormatError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};

namespace LineText {

// Drops every character up to and including the blank (control characters too)
// at both ends, as the bet files' readers always did.
QString trimmed(const QString &s);

// Trimmed, with every run of blanks inside cut to one blank, so the k-th number
// stands at position 3k whatever spacing the writer used.
QString normalized(const QString &line);

// The conversion error for a piece that is no integer, in its usual English words.
[[noreturn]] void throwNotAnInteger(const QString &piece);

} // namespace LineText
