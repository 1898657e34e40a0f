// Saving on a disk that fills up partway: every way a file is saved reports the failure
// and leaves the old file as it was, byte for byte, with no temporary file behind.
// The full disk is the process's file-size limit, lowered around the save alone.
#include "BetLine.h"
#include "CompactLines.h"
#include "IniFile.h"
#include "ReportDocument.h"
#include "WholeSaveFile.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// While it lives, no file can grow past `bytes`: a write that would pass it fails, as on
// a full disk, after the part that still fits was taken.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~DiskFullAt()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
    bool m_set = false;
};

constexpr rlim_t Room = 20000;   // past the write buffer, short of every new file below

// Each save, run on `path`; true when it reported success.
using Save = std::function<bool(const QString &path)>;

bool linesFile(const QString &path)
{
    CompactLines lines;
    for (int i = 0; i < 20000; ++i)
        lines.append(QByteArrayView("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"));
    try {
        lines.saveFile(path);
        return true;
    } catch (const LinesFileError &) {
        return false;
    }
}

bool betList(const QString &path)
{
    return BetList::save(path, QStringList(20000, QStringLiteral("01 02 03 04 05 06")));
}

bool iniFile(const QString &path)
{
    IniFile ini(path);
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < 2000; ++i)
        values.append({QStringLiteral("Chave%1").arg(i), QStringLiteral("um valor de linha comprida %1").arg(i)});
    return ini.writeStrings(QStringLiteral("CALIBRAGEM"), values);
}

ReportDocument noisyReport()
{
    QImage noise(400, 400, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate());
    auto style = std::make_shared<ItemStyle>();
    style->image = noise;
    style->stretchImage = true;
    ReportPage page;
    PageItem item;
    item.kind = PageItem::Kind::Image;
    item.rect = QRectF(20, 20, 400, 400);
    item.style = style;
    page.items.append(item);
    ReportDocument doc;
    doc.title = QStringLiteral("Relatório");
    doc.pages.append(page);
    return doc;
}

bool pdfReport(const QString &path)
{
    const ReportDocument doc = noisyReport();
    try {
        ReportRender::writePdf(doc, path);
        return true;
    } catch (const std::runtime_error &) {
        return false;
    }
}

} // namespace

class WholeSaveTest : public QObject {
    Q_OBJECT

private slots:
    void fullDiskLeavesTheOldFile_data()
    {
        QTest::addColumn<Save>("save");
        QTest::addColumn<bool>("atTheEnd");   // full at the last bytes, which wait in the write buffer
        for (const bool atTheEnd : {false, true}) {
            const char *when = atTheEnd ? ", full at its last bytes" : "";
            QTest::addRow("lines file%s", when) << Save(linesFile) << atTheEnd;
            QTest::addRow("bet list%s", when) << Save(betList) << atTheEnd;
            QTest::addRow("settings file%s", when) << Save(iniFile) << atTheEnd;
            QTest::addRow("PDF report%s", when) << Save(pdfReport) << atTheEnd;
        }
    }
    void fullDiskLeavesTheOldFile()
    {
        QFETCH(Save, save);
        QFETCH(bool, atTheEnd);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("arquivo.txt"));
        // Each save works with room to spare, and makes more than the room below.
        QVERIFY(save(path));
        QVERIFY(QFileInfo(path).size() > qint64(Room));
        const rlim_t room = atTheEnd ? rlim_t(QFileInfo(path).size() - 10) : Room;

        const QByteArray old = "[CONEXAO]\r\nPassword=antiga\r\n";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(old) == old.size());
        }
        bool saved = true;
        {
            const DiskFullAt full(room);
            QVERIFY(full.set());
            saved = save(path);
        }
        QVERIFY2(!saved, "a cut file was reported as saved");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"arquivo.txt"});
    }

    // The save file itself: one block larger than the write buffer, cut by the full disk,
    // fails as a whole, in the write and in the commit.
    void aBlockCutByAFullDiskFails_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("failsInWrite");   // else the rest waits in the write buffer, to fail in the commit
        QTest::newRow("three times the room") << qint64(Room) * 3 << true;
        QTest::newRow("one byte past the room") << qint64(Room) + 1 << false;
    }
    void aBlockCutByAFullDiskFails()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, failsInWrite);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bloco.dat"));
        const QByteArray block(qsizetype(bytes), 'x');
        WholeSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        qint64 written = 0;
        bool committed = true;
        {
            const DiskFullAt full(Room);
            QVERIFY(full.set());
            written = file.write(block);
            committed = file.commit();
        }
        QCOMPARE(written, failsInWrite ? -1 : bytes);   // never a part reported as the whole
        QVERIFY(!committed);
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY2(!file.errorString().contains(QLatin1String("canceled")), qPrintable(file.errorString()));   // the system's reason
    }
};

QTEST_MAIN(WholeSaveTest)
#include "tst_whole_save.moc"
