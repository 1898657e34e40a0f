// The window map (docs/windows.md) lists exactly the windows each program registers for
// opening by name: a window added or renamed without its row fails here, by name.
#include "CheckWindows.h"
#include "StartupRegistry.h"
#include "ToolWindows.h"
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// The map's table rows by the registry their second column names: "tool" (Palvexo's tool
// windows), "check" (Rezezizovera's windows), "start-up" (Palvexo's start-up objects) or
// "direct" (created by the window or program that shows it).
struct WindowMap {
    QMap<QString, QSet<QString>> byRegistry;
    QStringList faults;   // rows that cannot be read, identifiers listed twice
};

namespace {

WindowMap readMap(const QString &path)
{
    WindowMap map;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        map.faults << QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return map;
    }
    static const QRegularExpression identifier(QStringLiteral("^`(\\w+)`$"));
    static const QSet<QString> registries{"tool", "check", "start-up", "direct"};
    QSet<QString> seen;
    int lineNo = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        ++lineNo;
        if (!line.startsWith(QLatin1Char('|')))
            continue;
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 4)
            continue;
        const QString first = cells.at(1).trimmed();
        // A table's header and rule rows carry no identifier; other tables start with plain text.
        if (!first.startsWith(QLatin1Char('`')))
            continue;
        const QRegularExpressionMatch m = identifier.match(first);
        const QString registry = cells.at(2).trimmed();
        if (!m.hasMatch() || !registries.contains(registry)) {
            map.faults << QStringLiteral("line %1 unreadable: %2").arg(lineNo).arg(line.left(80));
            continue;
        }
        const QString name = m.captured(1);
        if (seen.contains(name))
            map.faults << QStringLiteral("line %1 lists %2 a second time").arg(lineNo).arg(name);
        seen.insert(name);
        map.byRegistry[registry].insert(name);
    }
    return map;
}

QString sortedList(const QSet<QString> &names)
{
    QStringList l(names.begin(), names.end());
    l.sort();
    return l.isEmpty() ? QStringLiteral("none") : l.join(QStringLiteral(", "));
}

// Empty when the map's rows of one registry equal the registry; otherwise both differences.
QString compare(const QString &program, const QSet<QString> &mapped, const QStringList &registered)
{
    const QSet<QString> reg(registered.begin(), registered.end());
    const QSet<QString> missing = reg - mapped;
    const QSet<QString> extra = mapped - reg;
    if (missing.isEmpty() && extra.isEmpty())
        return {};
    return QStringLiteral("%1: registered but missing from the map: %2; in the map but not registered: %3")
        .arg(program, sortedList(missing), sortedList(extra));
}

} // namespace

class TestWindowMap : public QObject {
    Q_OBJECT

    WindowMap map;

private slots:
    void initTestCase()
    {
        map = readMap(QStringLiteral(WINDOW_MAP_PATH));
    }

    void mapRowsAreReadable()
    {
        QVERIFY2(map.faults.isEmpty(), qPrintable(map.faults.join(QLatin1Char('\n'))));
    }

    void palvexoToolWindowsEqualTheRegistry()
    {
        QVERIFY(!ToolWindows::registeredClasses().isEmpty());
        const QString diff = compare(QStringLiteral("Palvexo"), map.byRegistry.value("tool"),
                                     ToolWindows::registeredClasses());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void rezezizoveraWindowsEqualTheRegistry()
    {
        QVERIFY(!CheckWindows::registeredClasses().isEmpty());
        const QString diff = compare(QStringLiteral("Rezezizovera"), map.byRegistry.value("check"),
                                     CheckWindows::registeredClasses());
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    // The start-up also creates data modules and report layouts, which the map leaves out.
    void startUpWindowsAreStartUpObjects()
    {
        QSet<QString> unknown;
        for (const QString &name : map.byRegistry.value("start-up"))
            if (!Startup::isRegistered(name))
                unknown.insert(name);
        QVERIFY2(unknown.isEmpty(), qPrintable("in the map as start-up windows but not registered: " + sortedList(unknown)));
    }
};

QTEST_GUILESS_MAIN(TestWindowMap)
#include "tst_window_map.moc"
