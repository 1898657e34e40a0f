#pragma once
#include <QString>

// A text written in our UTF-8 sources (accents included) as a QString.
inline QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}
