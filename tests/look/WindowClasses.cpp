/*
 * Finds window classes by matching patterns in the source text, not by compiling it, and reports
 * those that no walk reaches. declared() turns the files into a map from class to direct bases;
 * windowClasses() climbs that map to a Qt window base; unwalked() climbs it from the walked
 * classes and compares the two results. classesOf() gives the same kind of names for a live
 * object. The stages meet on class names without namespaces, so a name must be spelled that way to
 * match.
 */
#include "WindowClasses.h"

#include <QDirIterator>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <functional>

namespace WindowClasses {

namespace {

// The climb ends at these names. Other Qt widgets are not listed, so a class whose only base is
// QPushButton does not count as a window.
const QSet<QString> &windowBases()
{
    static const QSet<QString> bases{QStringLiteral("QWidget"), QStringLiteral("QFrame"), QStringLiteral("QDialog"),
                                     QStringLiteral("QMainWindow"), QStringLiteral("QMdiSubWindow")};
    return bases;
}

// The text without comments, continued lines joined.
QString code(const QString &text)
{
    static const QRegularExpression block(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(QStringLiteral("//[^\n]*"));
    QString t = text;
    t.remove(block);
    t.remove(line);
    // Joining continued lines puts a macro's whole body on one line, which the define pattern in
    // declared() needs because it reads only to the line's end.
    t.replace(QStringLiteral("\\\r\n"), QStringLiteral(" "));
    t.replace(QStringLiteral("\\\n"), QStringLiteral(" "));
    return t;
}

// "public Base, private Other<T>" -> {"Base", "Other"}.
QStringList basesOf(const QString &list)
{
    static const QRegularExpression templateArgs(QStringLiteral("<[^<>]*>"));
    static const QRegularExpression access(QStringLiteral("\\b(public|protected|private|virtual)\\b"));
    QString l = list;
    // Each pass removes the innermost brackets: "A<B<C>>" becomes "A<B>", then "A". This comes
    // before the split, so commas between template arguments do not make extra bases.
    while (l.contains(templateArgs))
        l.remove(templateArgs);
    l.remove(access);
    QStringList out;
    for (const QString &b : l.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!b.trimmed().isEmpty())
            out << plainName(b.trimmed());
    return out;
}

// Captures the name and the base list. A class without bases or a forward declaration does not
// match, and the lookbehind keeps out "enum class E : int {".
const QRegularExpression &classDeclaration()
{
    static const QRegularExpression re(
        QStringLiteral("(?<!enum )\\b(?:class|struct)\\s+((?:\\w+::)*\\w+)\\s*(?:final\\s*)?:(?!:)\\s*([^{;()]+)\\{"));
    return re;
}

} // namespace

QString plainName(const QString &className)
{
    const qsizetype at = className.lastIndexOf(QStringLiteral("::"));
    return (at < 0 ? className : className.mid(at + 2)).trimmed();
}

QSet<QString> classesOf(const QObject *object)
{
    QSet<QString> out;
    // A null object gives an empty set. A class without Q_OBJECT does not appear, since its
    // meta-object is that of its nearest base that has one.
    for (const QMetaObject *m = object ? object->metaObject() : nullptr; m; m = m->superClass())
        out.insert(plainName(QLatin1String(m->className())));
    return out;
}

QMap<QString, QStringList> declared(const QStringList &folders)
{
    QStringList texts;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                texts << code(QString::fromUtf8(f.readAll()));
        }
    }
    static const QRegularExpression define(QStringLiteral("^[ \\t]*#[ \\t]*define[ \\t]+(\\w+)\\(([^)]*)\\)([^\n]*)"),
                                           QRegularExpression::MultilineOption);
    QMap<QString, QStringList> out;
    // Macros that declare a class named by one of their parameters: name -> (parameter, bases).
    QMap<QString, QPair<int, QStringList>> macros;
    // Macros are gathered from all the texts before any use is looked up, as one may be defined in
    // one file and used in another.
    for (QString &t : texts) {
        for (auto m = define.globalMatch(t); m.hasNext();) {
            const QRegularExpressionMatch d = m.next();
            const QStringList params = d.captured(2).split(QLatin1Char(','));
            for (auto c = classDeclaration().globalMatch(d.captured(3)); c.hasNext();) {
                const QRegularExpressionMatch cm = c.next();
                for (int p = 0; p < params.size(); ++p)
                    if (params[p].trimmed() == plainName(cm.captured(1)))
                        macros.insert(d.captured(1), {p, basesOf(cm.captured(2))});
            }
        }
        // With the definition gone, the next pass cannot take the macro's parameter for a real
        // class name, nor the definition for a use.
        t.remove(define);
    }
    for (const QString &t : texts) {
        for (auto m = classDeclaration().globalMatch(t); m.hasNext();) {
            const QRegularExpressionMatch cm = m.next();
            out.insert(plainName(cm.captured(1)), basesOf(cm.captured(2)));
        }
        for (auto it = macros.cbegin(); it != macros.cend(); ++it) {
            const QRegularExpression use(QStringLiteral("\\b%1\\(([^)]*)\\)").arg(it.key()));
            for (auto m = use.globalMatch(t); m.hasNext();) {
                const QStringList args = m.next().captured(1).split(QLatin1Char(','));
                // A use with too few arguments to reach the naming parameter is skipped.
                if (it.value().first < args.size())
                    out.insert(args[it.value().first].trimmed(), it.value().second);
            }
        }
    }
    return out;
}

QStringList windowClasses(const QMap<QString, QStringList> &declared)
{
    QMap<QString, bool> known;
    std::function<bool(const QString &, int)> isWindow = [&](const QString &c, int depth) {
        if (windowBases().contains(c))
            return true;
        // The depth limit ends the recursion when names form a loop, as "class A : ns::A" does
        // once namespaces are dropped; the memo is filled only after the bases are done.
        if (depth > 32 || !declared.contains(c))
            return false;
        if (known.contains(c))
            return known.value(c);
        bool w = false;
        for (const QString &b : declared.value(c))
            w = w || isWindow(b, depth + 1);
        known.insert(c, w);
        return w;
    };
    QStringList out;
    for (auto it = declared.cbegin(); it != declared.cend(); ++it)
        if (isWindow(it.key(), 0))
            out << it.key();
    return out;
}

QStringList unwalked(const QMap<QString, QStringList> &declared, const QSet<QString> &walked,
                     const QMap<QString, QString> &setAside)
{
    // A walked class reaches its bases too: a base is walked in each of its members.
    QSet<QString> reached;
    QStringList pending(walked.cbegin(), walked.cend());
    while (!pending.isEmpty()) {
        const QString c = pending.takeLast();
        // Skips shared bases already handled and ends loops. With D : B and B : QWidget, walking D
        // reaches B, but walking B leaves D to be reported.
        if (reached.contains(c))
            continue;
        reached.insert(c);
        pending << declared.value(c);
    }
    const QStringList windows = windowClasses(declared);
    QStringList out;
    for (const QString &c : windows)
        if (!reached.contains(c) && !setAside.contains(c))
            out << c + QStringLiteral(": a window class no walk opens (walk it, or set it aside with the reason)");
    for (auto it = setAside.cbegin(); it != setAside.cend(); ++it)
        if (!windows.contains(it.key()))
            out << it.key() + QStringLiteral(": set aside, but no window class of the tree");
    return out;
}

} // namespace WindowClasses
