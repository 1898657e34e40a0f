#pragma once
#include "UpdatePackage.h"
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// Files the update tests serve: zip archives, update packages, control files and
// database files.
namespace UpdateFixtures {

// A zip archive holding the named entries, deflated.
QByteArray zipArchive(const QList<QPair<QString, QByteArray>> &entries);

// A package as the update server delivers it: the records, then one zlib stream.
QByteArray packageRecords(const QList<UpdatePackage::PackedFile> &files);
QByteArray compress(const QByteArray &raw);
inline QByteArray package(const QList<UpdatePackage::PackedFile> &files) { return compress(packageRecords(files)); }

QString sha256Hex(const QByteArray &data);

// A control file for a program file and its package.
struct Control {
    QString fileName = QStringLiteral("Palvexo");
    QString version = QStringLiteral("1.0.0");
    QString size, pkgSize, datetime, sha256, pkgSha256;
    QString info = QStringLiteral("Novidades desta versão:\r\n- mais rápido");
    bool withInformations = true;
    QString lineEnd = QStringLiteral("\r\n");

    // Sizes and hashes taken from the program file and the package.
    static Control describing(const QByteArray &program, const QByteArray &pkg, quint32 datetime);
    QByteArray text() const;
};

// A copy of the fixture's template database with NUMERODAVERSAO set to version and
// one Mega-Sena contest numbered marker, read as bytes. Needs a program folder (the
// database password comes from its conf.ini).
QByteArray database(int version, int marker);

// Waits in a plain event loop, as the program does (the worker's events are handled
// the moment they arrive), until done() holds or ms pass.
bool waitUntil(const std::function<bool()> &done, int ms = 30000);

} // namespace UpdateFixtures
