// Saving on a disk that fills up partway: every way a file is saved reports the failure
// and leaves the old file as it was, byte for byte, with no temporary file behind.
// The full disk is the process's file-size limit, lowered around the save alone.
#include "BetLine.h"
#include "CompactLines.h"
#include "DiskFull.h"
#include "IniFile.h"
#include "ReportDocument.h"
#include "SystemReason.h"
#include "WholeSaveFile.h"
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <functional>

namespace {

constexpr rlim_t Room = 20000;   // past the write buffer, short of every new file below

// What the size limit makes the system say, as the player reads it.
const QString TooLarge = QStringLiteral("o arquivo é grande demais para o disco");

// Each save, run on `path`: empty when it reported success, else its message (the
// settings file tells none of its own: its callers have fixed words).
using Save = std::function<QString(const QString &path)>;
const QString Failed = QStringLiteral("falhou");

QString linesFile(const QString &path)
{
    CompactLines lines;
    for (int i = 0; i < 20000; ++i)
        lines.append(QByteArrayView("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"));
    try {
        lines.saveFile(path);
        return {};
    } catch (const LinesFileError &e) {
        return QString::fromStdString(e.what());
    }
}

QString betList(const QString &path)
{
    QString error;
    return BetList::save(path, QStringList(20000, QStringLiteral("01 02 03 04 05 06")), &error) ? QString() : error;
}

QString iniFile(const QString &path)
{
    IniFile ini(path);
    QList<QPair<QString, QString>> values;
    for (int i = 0; i < 2000; ++i)
        values.append({QStringLiteral("Chave%1").arg(i), QStringLiteral("um valor de linha comprida %1").arg(i)});
    return ini.writeStrings(QStringLiteral("CALIBRAGEM"), values) ? QString() : Failed;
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

QString pdfReport(const QString &path)
{
    const ReportDocument doc = noisyReport();
    try {
        ReportRender::writePdf(doc, path);
        return {};
    } catch (const std::runtime_error &e) {
        return QString::fromStdString(e.what());
    }
}

// The print dialog's "print to file": the printer would write the file in place.
QString printedToFile(const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    try {
        ReportRender::paint(printer, noisyReport());
        return {};
    } catch (const std::runtime_error &e) {
        return QString::fromStdString(e.what());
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
            QTest::addRow("printed to a PDF file%s", when) << Save(printedToFile) << atTheEnd;
        }
    }
    void fullDiskLeavesTheOldFile()
    {
        QFETCH(Save, save);
        QFETCH(bool, atTheEnd);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("arquivo.txt"));
        // Each save works with room to spare, and makes more than the room below.
        QCOMPARE(save(path), QString());
        QVERIFY(QFileInfo(path).size() > qint64(Room));
        const rlim_t room = atTheEnd ? rlim_t(QFileInfo(path).size() - 10) : Room;

        const QByteArray old = "[CONEXAO]\r\nPassword=antiga\r\n";
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(old) == old.size());
        }
        QString message;
        {
            const DiskFullAt full(room);
            QVERIFY(full.set());
            message = save(path);
        }
        QVERIFY2(!message.isEmpty(), "a cut file was reported as saved");
        // The system's reason in the player's words, not Qt's English nor its "unknown error".
        if (message != Failed)
            QVERIFY2(message.contains(TooLarge), qPrintable(message));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"arquivo.txt"});
    }

    // A list cut by the full disk names the file and the system's reason in one sentence.
    void aListCutByAFullDiskNamesItsFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("jogos.txt"));
        QString message;
        {
            const DiskFullAt full(Room);
            QVERIFY(full.set());
            message = linesFile(path);
        }
        QCOMPARE(message, QStringLiteral("Não foi possível gravar o arquivo \"%1\". %2")
                              .arg(QDir::toNativeSeparators(path), TooLarge));
        QVERIFY(!QFileInfo::exists(path));
    }

    // A print to a file of pages the report does not have leaves the file alone.
    void printingNoPageToAFileLeavesIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("impresso.pdf"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("antigo") == 6);
        old.close();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        ReportRender::paint(printer, noisyReport(), 2, 3);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("antigo"));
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
        QCOMPARE(file.reason(), TooLarge);   // the system's reason, kept past the close
    }

    // A save that cannot be made says why in the player's words. Qt tells these in English
    // (a path through a file) or in words of its own (a folder named as the file).
    void aSaveThatCannotBeMadeSaysWhy_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder missing") << "falta/arquivo.txt" << "a pasta não existe";
        QTest::newRow("a file on the way") << "arquivo.txt/dentro.txt" << "a pasta não existe";
        QTest::newRow("a folder of that name") << "pasta" << "o nome é de uma pasta, não de um arquivo";
        QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << "o nome do arquivo é longo demais";
    }
    void aSaveThatCannotBeMadeSaysWhy()
    {
        QFETCH(QString, where);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta")));
        QFile plain(dir.filePath(QStringLiteral("arquivo.txt")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // The file may only fail where it takes its name, as it is committed.
        WholeSaveFile file(dir.filePath(where));
        QVERIFY(!(file.open(QIODevice::WriteOnly) && file.commit()));
        QCOMPARE(file.reason(), expected);
        // And so through a save that reports its message.
        QVERIFY2(linesFile(dir.filePath(where)).contains(expected), qPrintable(linesFile(dir.filePath(where))));
    }

    // Every system error Qt may tell in English is known by its number, whichever of them
    // Qt translates; a text that is no system error is kept.
    void systemTextsAreKnownByNumber()
    {
        for (const int e : {ENOSPC, EDQUOT, EROFS, EACCES, EIO, EFBIG, ENOTDIR, ENAMETOOLONG, EMFILE}) {
            QCOMPARE(SystemReason::errorOf(qt_error_string(e)), e);
            QVERIFY(!SystemReason::ofWrite(qt_error_string(e)).startsWith(QLatin1String("erro do sistema")));
        }
        QCOMPARE(SystemReason::ofWrite(qt_error_string(EROFS)), QStringLiteral("o disco só permite leitura"));
        QCOMPARE(SystemReason::ofWrite(qt_error_string(ENOSPC)), QStringLiteral("não há espaço livre no disco"));
        QCOMPARE(SystemReason::ofRead(qt_error_string(EIO)),
                 QStringLiteral("erro de leitura no dispositivo (o disco ou o pendrive pode ter sido retirado)"));
        QCOMPARE(SystemReason::ofWrite(qt_error_string(EXFULL)), QStringLiteral("erro do sistema nº %1").arg(EXFULL));
        QCOMPARE(SystemReason::ofWrite(QStringLiteral("Texto do Qt")), QStringLiteral("Texto do Qt"));
        QCOMPARE(SystemReason::errorOf(QString()), 0);
    }
};

QTEST_MAIN(WholeSaveTest)
#include "tst_whole_save.moc"
