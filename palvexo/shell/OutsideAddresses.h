#pragma once
#include <QString>
#include <QUrl>

// The addresses of outside pages and servers (support page, results pages, tutorial
// videos, download links, results and update servers, database download). They are
// the player's settings in conf.ini, section ENDERECOS, empty unless set there: no
// address is written into the program.
namespace OutsideAddresses {

inline constexpr const char *Section = "ENDERECOS";

// Keys of the addresses the shell knows; other windows add their own keys.
inline constexpr const char *Support = "Suporte";
inline constexpr const char *ResultsServer1 = "ServidorResultados1";
inline constexpr const char *ResultsServer2 = "ServidorResultados2";
inline constexpr const char *UpdateServer = "ServidorAtualizacao";
inline constexpr const char *DatabaseDownload = "DownloadBanco";

// The address under key, trimmed; empty when not set.
QString read(const QString &key);

// The http or https address under key. An empty address, or one that is not an http
// or https address, gives a plain message saying which key to set and an empty result.
QUrl usable(const QString &key);

// Opens the page in the player's browser. An empty address, or one that is not an
// http or https address, gives a plain message instead and opens nothing.
bool openInBrowser(const QString &key);

} // namespace OutsideAddresses
