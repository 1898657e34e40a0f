#pragma once
#include <QString>
#include <QUrl>

// Where the database refresh and the program update fetch from, and the names of
// what they replace. The addresses are the player's settings in conf.ini (section
// ENDERECOS, shared with the other outside addresses), empty unless set there.
namespace UpdateSettings {

inline constexpr const char *Section = "ENDERECOS";
inline constexpr const char *DatabaseDownloadKey = "DownloadBanco";     // address of loteria.zip
inline constexpr const char *UpdateFolderKey = "ServidorAtualizacao";   // address of the update folder

QString databaseDownloadAddress();
QString updateFolderAddress();

// The version of the running program.
QString installedVersion();
// The program file the update replaces and the mover that puts it in place.
QString programFileName();
QString moverFileName();
QString moverPath();   // program folder + moverFileName()

// Updates and the database refresh are fetched over https only; plain http is accepted
// for a server on this machine, where nothing travels over the network.
bool isAcceptedUpdateAddress(const QUrl &url);
// http or https with a host.
bool isWebAddress(const QUrl &url);

} // namespace UpdateSettings
