// Every file the checking program opens goes through the one player-file read: a read
// that fails (an unplugged stick) or a file past the size limit is told with its
// reason and leaves the list on screen as it was.
#include "PlayerFile.h"
#include "SuperConfere.h"
#include "WorkbenchFixture.h"
#include <QFile>
#include <cerrno>

namespace {

const QString Kept = QStringLiteral("31 32 33 34 35 36");
const QByteArray Three = "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n13 14 15 16 17 18\r\n";

enum Path { SimpleCheckOpen, BlocksOpen, RankingOpen };
enum Fault { FailsAtOnce, FailsMidway, TooLarge };

} // namespace

class FileReadErrorsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;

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
            w->LoadFromText(Kept);
            shown = [w] { return w->betLines(); };
            break;
        case BlocksOpen:
            w->LoadBlockBets({Kept});
            shown = [w] { return w->blockLines(); };
            break;
        case RankingOpen:
            w->LoadFromText(Kept);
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
            switch (path) {
            case SimpleCheckOpen:
                QVERIFY(!w->LoadBetFile(file));
                break;
            case BlocksOpen:
                f->dialogs.answerText(file);
                press(w, "btnAbrirJogosMatrizes");
                break;
            case RankingOpen:
                f->dialogs.answerText(file);
                press(FSuperConfereMS, "btnAbrirJogos");
                break;
            }
        }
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
                QCOMPARE(f->dialogs.texts().last(), QStringLiteral("O arquivo está vazio"));
            }
        }
    }
};

QTEST_MAIN(FileReadErrorsTest)
#include "tst_file_read_errors.moc"
