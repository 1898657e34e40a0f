// Every file the checking program opens goes through the one player-file read: a read
// that fails (an unplugged stick) or a file past the size limit is told with its
// reason and leaves the list on screen as it was.
#include "BackgroundWork.h"
#include "PlayerFile.h"
#include "SpecialFiles.h"
#include "SuperConfere.h"
#include "WorkbenchFixture.h"
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <cerrno>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

const QString Kept = QStringLiteral("31 32 33 34 35 36");
const QByteArray Three = "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n13 14 15 16 17 18\r\n";

enum Path { SimpleCheckOpen, BlocksOpen, RankingOpen, InternalOpen };
enum Stop { Parar, EscInWindow, EscOnBox };
enum Fault { FailsAtOnce, FailsMidway, TooLarge };

// A slow stick: a few bytes a call, and a pause before each.
qint64 slowRead(int fd, char *buffer, qint64 bytes)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return ::read(fd, buffer, size_t(std::min<qint64>(bytes, 4)));
}

// A file of several slices: the first comes at once, the rest slowly; counts what was read.
qint64 g_delivered = 0;
qint64 slowAfterFirstSlice(int fd, char *buffer, qint64 bytes)
{
    if (g_delivered >= PlayerFile::SliceBytes)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const qint64 n = ::read(fd, buffer, size_t(std::min<qint64>(bytes, 256 * 1024)));
    if (n > 0)
        g_delivered += n;
    return n;
}

// Opens the file in the workbench, reading it through `read` with the reading box shown
// at once; while the box shows, `atBox` is called every `everyMs` until it returns true.
bool loadWhileBoxShows(CheckWorkbench *w, const QString &file, PlayerFile::ReadCall read, int everyMs,
                       const std::function<bool(QProgressDialog *)> &atBox)
{
    BackgroundWork::setBoxDelayMs(0);
    PlayerFile::setReadCall(read);
    QTimer poll;
    poll.setInterval(everyMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = w->window()->findChild<QProgressDialog *>(QStringLiteral("WorkProgress"));
        if (box && box->isVisible() && atBox(box))
            poll.stop();
    });
    poll.start();
    const bool loaded = w->LoadBetFile(file);
    PlayerFile::setReadCall(nullptr);
    BackgroundWork::setBoxDelayMs(400);
    return loaded;
}

} // namespace

class FileReadErrorsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;

    // Opens the file through one of the three windows that read bet files; false when
    // the workbench's own open reported success.
    bool openFails(Path path, CheckWorkbench *w, const QString &file)
    {
        switch (path) {
        case SimpleCheckOpen:
            return !w->LoadBetFile(file);
        case BlocksOpen:
            f->dialogs.answerText(file);
            press(w, "btnAbrirJogosMatrizes");
            return true;
        case RankingOpen:
            f->dialogs.answerText(file);
            press(FSuperConfereMS, "btnAbrirJogos");
            return true;
        case InternalOpen:
            break;
        }
        return false;
    }

private slots:
    void init() { f = std::make_unique<WorkbenchFixture>(); }
    void cleanup()
    {
        closeSuperConfere(int(GameCode::MegaSena));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.reset();
    }

    void failedReadsLeaveTheListAlone_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        const QString eio = QStringLiteral("Não foi possível ler o arquivo jogos.txt: erro de leitura no dispositivo (o disco "
                                           "ou o pendrive pode ter sido retirado).");
        const QString large = QStringLiteral("Não foi possível ler o arquivo jogos.txt: o arquivo é grande demais para uma "
                                             "lista de apostas.");
        const std::pair<Path, const char *> paths[] = {
            {SimpleCheckOpen, "simple check"}, {BlocksOpen, "Matrizes"}, {RankingOpen, "ranking"}};
        for (const auto &[path, name] : paths) {
            QTest::addRow("%s, read fails at once", name) << int(path) << int(FailsAtOnce) << eio;
            QTest::addRow("%s, read fails midway", name) << int(path) << int(FailsMidway) << eio;
            QTest::addRow("%s, past 256 MB", name) << int(path) << int(TooLarge) << large;
        }
    }
    void failedReadsLeaveTheListAlone()
    {
        QFETCH(int, path);
        QFETCH(int, fault);
        QFETCH(QString, message);
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        const QString file = f->file(QStringLiteral("jogos.txt"), Three);
        if (fault == TooLarge) {
            QFile big(file);
            QVERIFY(big.open(QIODevice::ReadWrite));
            QVERIFY(big.resize(PlayerFile::MaxBytes + 1));   // sparse: nothing is written
        }
        // What each window shows before the open.
        std::function<QStringList()> shown;
        switch (path) {
        case SimpleCheckOpen:
            receive(w, Kept);
            shown = [w] { return w->betLines(); };
            break;
        case BlocksOpen:
            w->LoadBlockBets({Kept});
            shown = [w] { return w->blockLines(); };
            break;
        case RankingOpen:
            receive(w, Kept);
            press(w, "btnAbrirSuperConferencia");
            QVERIFY(FSuperConfereMS);
            shown = [] { return FSuperConfereMS->lines(); };
            break;
        }
        QCOMPARE(shown(), QStringList{Kept});
        f->dialogs.clear();
        {
            // Too large: any read at all would fail the test with another message.
            const PlayerFile::ReadFault unplugged(EIO, fault == FailsMidway ? 20 : 0);
            QVERIFY(openFails(Path(path), w, file));
        }
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().last().text, message);
        QCOMPARE(f->dialogs.shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(shown(), QStringList{Kept});

        // The same file read whole loads; an empty one is told apart (or empties the
        // blocks, as that tab does) without a read error.
        if (fault != TooLarge) {
            f->dialogs.clear();
            if (path == SimpleCheckOpen) {
                QVERIFY(w->LoadBetFile(file));
                QCOMPARE(shown().size(), 3);
                QVERIFY(!w->LoadBetFile(f->file(QStringLiteral("vazio.txt"), QByteArray())));
                QVERIFY(!f->dialogs.texts().isEmpty());
                QCOMPARE(f->dialogs.texts().last(), QStringLiteral("O arquivo está vazio"));
            }
        }
    }

    // A FIFO behind a symlink (its open would wait for a writer) and /dev/zero (it reads
    // without end) through each window that opens bet files, and as the internal list
    // matrizlot.txt: refused at once, the list left as it was.
    void specialFilesAreRefusedAtOnce_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<bool>("fifo");
        const std::pair<int, const char *> paths[] = {{SimpleCheckOpen, "simple check"},
                                                      {BlocksOpen, "Matrizes"},
                                                      {RankingOpen, "ranking"},
                                                      {InternalOpen, "matrizlot.txt"}};
        for (const auto &[path, name] : paths) {
            QTest::addRow("%s, FIFO behind a symlink", name) << path << true;
            QTest::addRow("%s, /dev/zero", name) << path << false;
        }
    }
    void specialFilesAreRefusedAtOnce()
    {
        QFETCH(int, path);
        QFETCH(bool, fifo);
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, Kept);
        w->LoadBlockBets({Kept});
        std::function<QStringList()> shown = [w] { return w->betLines(); };
        if (path == BlocksOpen)
            shown = [w] { return w->blockLines(); };
        if (path == RankingOpen) {
            press(w, "btnAbrirSuperConferencia");
            QVERIFY(FSuperConfereMS);
            shown = [] { return FSuperConfereMS->lines(); };
        }
        SpecialFiles special(f->fixture.folder().path());
        QString file = fifo ? special.fifo() : special.zero();
        if (path == InternalOpen) {
            const QString internal = f->fixture.folder().file(QStringLiteral("matrizlot.txt"));
            QFile::remove(internal);
            QVERIFY(QFile::link(QFileInfo(file).symLinkTarget(), internal));
            file = internal;
        }
        f->dialogs.clear();
        const SpecialFiles::Try t = special.try_([&] {
            if (path == InternalOpen)
                press(w, "SpeedButton1");
            else
                openFails(Path(path), w, file);
        });
        QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(f->dialogs.shown().last().text,
                 QStringLiteral("Não foi possível ler o arquivo %1: o nome não é de um arquivo comum, mas de um "
                                "dispositivo, de uma fila ou de um canal.")
                     .arg(QFileInfo(file).fileName()));
        QCOMPARE(shown(), QStringList{Kept});
    }

    // A scrambled file takes two characters for each of the text: the whole Lotofácil
    // space saved as .dat (~294 MB) opens again in each window that opens bet files;
    // past twice the text's limit it is refused.
    void scrambledFilesTakeTwiceTheTextLimit()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, Kept);
        press(w, "btnAbrirSuperConferencia");
        QVERIFY(FSuperConfereMS);
        const QString file = f->file(QStringLiteral("jogos.dat"), QByteArray());
        QFile big(file);
        QVERIFY(big.open(QIODevice::ReadWrite));
        const QString eio = QStringLiteral("Não foi possível ler o arquivo jogos.dat: erro de leitura no dispositivo (o "
                                           "disco ou o pendrive pode ter sido retirado).");
        const QString large = QStringLiteral("Não foi possível ler o arquivo jogos.dat: o arquivo é grande demais para "
                                             "uma lista de apostas.");
        for (const Path path : {SimpleCheckOpen, BlocksOpen, RankingOpen}) {
            for (const qint64 size : {PlayerFile::MaxBytes + 1, 2 * PlayerFile::MaxBytes + 1}) {
                QVERIFY(big.resize(size));   // sparse: nothing is written
                f->dialogs.clear();
                {
                    // Accepted by size, the read starts (and here fails at once).
                    const PlayerFile::ReadFault unplugged(EIO, 0);
                    QVERIFY(openFails(path, w, file));
                }
                QVERIFY(!f->dialogs.shown().isEmpty());
                QCOMPARE(f->dialogs.shown().last().text, size > 2 * PlayerFile::MaxBytes ? large : eio);
            }
        }
        QCOMPARE(w->betLines(), QStringList{Kept});
    }

    // "Parar" on the reading box, or Esc in the window or on the box, while a file is
    // read: the list stays as it was and nothing is told; the window painted meanwhile.
    void stoppedOpenKeepsTheList_data()
    {
        QTest::addColumn<int>("stop");
        QTest::newRow("Parar") << int(Parar);
        QTest::newRow("Esc") << int(EscInWindow);
        QTest::newRow("Esc on the box") << int(EscOnBox);
    }
    void stoppedOpenKeepsTheList()
    {
        QFETCH(int, stop);
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        w->setAttribute(Qt::WA_DeleteOnClose, false);   // the fixture frees it; a closing is seen, not freed
        w->show();
        receive(w, Kept);
        const QString file = f->file(QStringLiteral("jogos.txt"), Three);
        f->dialogs.clear();
        bool boxShown = false;
        const bool loaded = loadWhileBoxShows(w, file, &slowRead, 10, [&](QProgressDialog *box) {
            boxShown = true;
            if (stop == EscInWindow)
                QTest::keyClick(control<QPushButton>(w, "btnAbrirArqJogos"), Qt::Key_Escape);
            else if (stop == EscOnBox)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->cancel();
            return true;
        });
        QVERIFY(boxShown);
        QVERIFY(!loaded);
        QCOMPARE(w->betLines(), QStringList{Kept});
        QVERIFY(f->dialogs.shown().isEmpty());
        QCoreApplication::processEvents();
        QVERIFY(w->isVisible());   // Esc stopped the read, it did not close the window

        // Not stopped: the slow file loads whole.
        QVERIFY(w->LoadBetFile(file));
        QCOMPARE(w->betLines().size(), 3);
    }

    // A file of several slices goes into the list as it is read: stopped after its
    // first slice, the read ends there and the list stays as it was.
    void stopBetweenSlices()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        w->show();
        receive(w, Kept);
        QByteArray big;
        while (big.size() < 4 * PlayerFile::SliceBytes)
            big += Three;
        const QString file = f->file(QStringLiteral("grande.txt"), big);
        f->dialogs.clear();
        g_delivered = 0;
        const bool loaded = loadWhileBoxShows(w, file, &slowAfterFirstSlice, 5, [](QProgressDialog *box) {
            if (g_delivered <= PlayerFile::SliceBytes)
                return false;
            box->cancel();
            return true;
        });
        QVERIFY(!loaded);
        QVERIFY2(g_delivered < big.size(), qPrintable(QString::number(g_delivered)));
        QCOMPARE(w->betLines(), QStringList{Kept});
        QVERIFY(f->dialogs.shown().isEmpty());
    }
};

QTEST_MAIN(FileReadErrorsTest)
#include "tst_file_read_errors.moc"
