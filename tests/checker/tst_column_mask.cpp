// The column mask: always empty in this program, yet its operations behave as with
// an empty mask for any file.
#include "SpecialFiles.h"
#include "TControlColunas.h"
#include "WithoutRootOverride.h"
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Bytes this process has read from files so far.
qint64 bytesReadByProcess()
{
    // Linux keeps this process's I/O counters here. Reading them adds a little to the count
    // itself, so differences between two calls are slightly high.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The number follows the six characters of "rchar:", which counts bytes returned by read calls
    // even when they come from the page cache.
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

// Checks that a mask stays without positions after each load that succeeds, and that loads which
// must be refused throw. Files are made in a temporary folder of each test, which goes away with
// it.
class ColumnMaskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void applyMask_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        // Blanks at both ends are trimmed, then a single one is added at the end.
        QTest::newRow("blanks around") << " 01 02 03 " << "01 02 03 ";
        QTest::newRow("plain") << "01 02 03" << "01 02 03 ";
        QTest::newRow("inner blanks kept") << "01  02" << "01  02 ";
        // The closing blank is added even when nothing is left of the line.
        QTest::newRow("empty") << "" << " ";
    }
    void applyMask()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        TControlColunas mask;
        QCOMPARE(mask.ApplyMask(line), shown);
    }

    void loadRuleForLeavesTheMaskEmpty()
    {
        QTemporaryDir dir;
        const QString bets = dir.filePath(QStringLiteral("jogos.txt"));
        QFile f(bets);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        f.close();

        TControlColunas mask;
        // A bet file, a name that does not exist and a folder all load without an error. One mask
        // takes all three in turn, so a load must leave nothing behind for the next.
        for (const QString &name : {bets, dir.filePath(QStringLiteral("nao-existe.txt")), dir.path()}) {
            mask.LoadRuleFor(name);
            QVERIFY(mask.Positions().isEmpty());
            QCOMPARE(mask.ApplyMask(QStringLiteral("01 02 03")), QStringLiteral("01 02 03 "));
        }
        TControlColunas other;
        other.CopyFrom(mask);
        QVERIFY(other.Positions().isEmpty());
    }

    // A large list without line breaks (a scrambled one) is not read whole for its
    // first line.
    void onlyTheFirstLineIsRead()
    {
        QTemporaryDir dir;
        const QString bets = dir.filePath(QStringLiteral("jogos.dat"));
        QFile f(bets);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 64 MiB that read back as zero bytes, so no line break is ever found and a search for one
        // would run through the whole file.
        QVERIFY(f.resize(qint64(64) << 20));   // sparse: nothing is written
        f.close();
        const qint64 before = bytesReadByProcess();
        // Without this, a counter that cannot be read would give -1 both times, a difference of 0,
        // and the limit below would pass without measuring anything.
        QVERIFY(before >= 0);
        TControlColunas mask;
        mask.LoadRuleFor(bets);
        QVERIFY(mask.Positions().isEmpty());
        // The limit is 1 MiB, a 64th of the file, which leaves room for buffering and for reading
        // the counter.
        QVERIFY2(bytesReadByProcess() - before < qint64(1) << 20,
                 qPrintable(QString::number(bytesReadByProcess() - before)));
    }

    // A FIFO (behind a symlink) or a device is no list: refused at once, unopened.
    void specialFilesStopTheLoadAtOnce()
    {
        QTemporaryDir dir;
        SpecialFiles special(dir.path());
        for (const QString &name : {special.fifo(), special.zero()}) {
            TControlColunas mask;
            bool thrown = false;
            const SpecialFiles::Try t = special.try_([&] {
                try {
                    mask.LoadRuleFor(name);
                } catch (const std::runtime_error &e) {
                    // Only the refusal with this text counts; a runtime_error for another reason
                    // leaves thrown false and fails the test.
                    thrown = QString::fromUtf8(e.what()).contains(QStringLiteral("não é de um arquivo comum"));
                }
            });
            QVERIFY(thrown);
            // Opening a FIFO for reading normally blocks until a writer comes, so the time is
            // checked as well as the error.
            QVERIFY(!t.waited && t.ms < SpecialFiles::AtOnceMs);
        }
    }

    void unreadableFileStopsTheLoad()
    {
        // Root reads files whatever their permissions, so the override has to stay off until the
        // load below is done.
        WithoutRootOverride asUser;
        if (!asUser.holds())
            QSKIP("this process cannot give up root's read override");
        QTemporaryDir dir;
        const QString bets = dir.filePath(QStringLiteral("trancado.txt"));
        QFile f(bets);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01 02\r\n");
        f.close();
        // Set only after writing: the owner keeps write permission but loses read.
        QFile::setPermissions(bets, QFileDevice::WriteOwner);
        TControlColunas mask;
        // Unlike a missing file, which leaves the mask empty, one that exists but cannot be read
        // is an error.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, mask.LoadRuleFor(bets));
    }
};

QTEST_APPLESS_MAIN(ColumnMaskTest)
#include "tst_column_mask.moc"
