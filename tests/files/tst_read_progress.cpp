// The box a large player's file shows while it is read: there with the file's name and
// the hourglass during the read, gone (hourglass too) when the read ends, whole or not.
#include "FileReadProgress.h"
#include "PlayerFile.h"
#include <QApplication>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <optional>

namespace {

// Looks the box up by object name among the top-level widgets, so the test needs no pointer from
// the reader; null when there is none.
QProgressDialog *readingBox()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FileReadProgress"))
            return qobject_cast<QProgressDialog *>(w);
    return nullptr;
}

} // namespace

class ReadProgressTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { FileReadProgress::install(); }
    void cleanupTestCase() { PlayerFile::setProgress({}); }

    void boxShowsWhileReadingAndGoesAfter_data()
    {
        QTest::addColumn<qint64>("failAfter");   // 0: the whole file reads
        QTest::newRow("whole") << qint64(0);
        // Two whole slices and 3 bytes: the fault falls inside the third slice, not on a slice
        // boundary.
        QTest::newRow("fails midway") << 2 * PlayerFile::SliceBytes + 3;
    }
    void boxShowsWhileReadingAndGoesAfter()
    {
        QFETCH(qint64, failAfter);
        QFile f(m_dir.filePath(QStringLiteral("grande.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing gives the size without writing content, which take ignores; 5 bytes more than
        // ProgressFromBytes.
        QVERIFY(f.resize(PlayerFile::ProgressFromBytes + 5));
        f.close();

        int slices = 0, shown = 0, named = 0, waiting = 0;
        int lastValue = -1;
        bool risesOnly = true;
        // Called from inside the read, so it sees the box and the cursor as they are at each
        // slice.
        const auto take = [&](QByteArrayView) {
            ++slices;
            if (QProgressDialog *box = readingBox(); box && box->isVisible()) {
                ++shown;
                named += box->labelText().contains(QStringLiteral("grande.txt")) ? 1 : 0;
                // Equal values pass, as a slice may not move the bar; the maximum does not, since
                // a QProgressDialog by default resets and hides on reaching it.
                risesOnly = risesOnly && box->value() >= lastValue && box->value() < box->maximum();
                lastValue = box->value();
            }
            if (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor)
                ++waiting;
            return true;
        };
        // Declared outside the if so that the fault is still alive during the read.
        std::optional<PlayerFile::ReadFault> fault;
        if (failAfter > 0)
            fault.emplace(EIO, failAfter);
        const PlayerFile::Result r = PlayerFile::read(f.fileName(), take);
        QCOMPARE(r.ok(), failAfter == 0);
        // Without this, zero slices would satisfy the three equalities below.
        QVERIFY(slices > 1);
        QCOMPARE(shown, slices);
        QCOMPARE(named, slices);
        QCOMPARE(waiting, slices);
        QVERIFY(risesOnly);
        // No event loop runs in between, so a box merely left to deleteLater would still be found.
        QVERIFY(!readingBox());
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(ReadProgressTest)
#include "tst_read_progress.moc"
