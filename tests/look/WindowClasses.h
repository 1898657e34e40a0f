// The window classes of the source tree, read from its C++ declarations: every class that
// derives, through classes declared there, from a Qt window base (QWidget, QFrame,
// QDialog, QMainWindow, QMdiSubWindow). What the look walks must reach, or set aside
// with a reason, so that a window added without a way into the walks fails by its name.
#pragma once
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QObject;

namespace WindowClasses {

// Each class declared in the .h and .cpp files under the folders, with its bases (namespaces
// dropped), also the classes a macro declares (`#define M(Class, ...) class Class : Base`
// used as `M(Name, ...)`).
QMap<QString, QStringList> declared(const QStringList &folders);

// The declared classes that derive from a window base.
QStringList windowClasses(const QMap<QString, QStringList> &declared);

// The window classes that no walked class is or derives from, and that are not set aside;
// then the set-aside names that are no window class of the tree (a stale entry).
QStringList unwalked(const QMap<QString, QStringList> &declared, const QSet<QString> &walked,
                     const QMap<QString, QString> &setAside);

// The classes an object is, its own and its bases', without namespaces.
QSet<QString> classesOf(const QObject *object);

// A class's name without its namespaces ("ReportPreview::PreviewWindow" -> "PreviewWindow").
QString plainName(const QString &className);

} // namespace WindowClasses
