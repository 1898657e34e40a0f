// The workbench's bet list: loading from text and files, the intake checks, the
// count label, contest lists, the internal list, saving and sorting.
#include "BetListModel.h"
#include "DiskFull.h"
#include "ProgramFolder.h"
#include "TFuncoes.h"
#include "WorkBox.h"
#include "WorkbenchFixture.h"
#include "WithoutRootOverride.h"
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <algorithm>

// Drives workbenches from the outside: text enters through receive or LoadBetFile, buttons are
// pressed by object name, and results are read from the bet list, the count label, the engine's
// bet table and the files on disk. The fixture pointer is shared by the tests and renewed around
// each one. Dialogs take their answers from a queue, so an answer has to be set before the press
// that needs it. The tests of long work stop it once through pressParar and then let it finish.
class WorkbenchLoadSaveTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;

    // Builds the bytes a scrambled file should hold. Each line is encoded by itself and the CR LF
    // after it stays plain, so the file still splits into lines before decoding.
    static QByteArray scrambled(const QStringList &lines)
    {
        QByteArray out;
        for (const QString &l : lines)
            out += TCriptografia::EncodeLine(l).toLatin1() + "\r\n";
        return out;
    }

private slots:
    // Qt Test calls this before every test function and every data row, so each row of fileIntake
    // gets its own fixture.
    void init() { f = std::make_unique<WorkbenchFixture>(); }
    void cleanup() { f.reset(); }

    void textLoadsTheListTableAndCount()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        QVERIFY(w->betCountText().isEmpty());
        receive(w, QStringLiteral("01 02 03 04 05 06"));
        QCOMPARE(w->betCountText(), QStringLiteral("Uma aposta de 6 dezenas"));
        // The first bet is repeated here on purpose: a count of 3, not 4, shows that received text
        // replaces the list.
        receive(w, QStringLiteral("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n13 14 15 16 17 18"));
        QCOMPARE(w->betLines().size(), 3);
        QCOMPARE(w->betCountText(), QStringLiteral("3 apostas de 6 dezenas"));
        // Two fixed columns come first, then one column for each number of the bet, hence D01 to
        // D06 for bets of six.
        QCOMPARE(headerTitles(w, "dbgApostas"),
                 (QStringList{"Aposta", "Pontos", "D01", "D02", "D03", "D04", "D05", "D06"}));
        QCOMPARE(f->engine(GameCode::MegaSena)->BetCount(), 3);
        // Clearing has to reach the list, the label and the engine's table together; a table left
        // filled would still hold bets the player no longer sees.
        press(w, "btnLimparTudo");
        QVERIFY(w->betLines().isEmpty());
        QVERIFY(w->betCountText().isEmpty());
        QCOMPARE(f->engine(GameCode::MegaSena)->BetCount(), 0);
    }

    void fileReplacesOrAppends()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        const QString a = f->file("a.txt", "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        const QString b = f->file("b.txt", "21 22 23 24 25 26\r\n");
        QVERIFY(w->LoadBetFile(a));
        QVERIFY(w->LoadBetFile(b));
        QCOMPARE(w->betLines(), QStringList{"21 22 23 24 25 26"});
        // Ticked, this box makes a load append. The line from b.txt stays first and the two from
        // a.txt follow, so the engine's table must grow to three rows as well.
        control<QCheckBox>(w, "chkNaoApagarJogos")->setChecked(true);
        QVERIFY(w->LoadBetFile(a));
        QCOMPARE(w->betLines(), (QStringList{"21 22 23 24 25 26", "01 02 03 04 05 06", "07 08 09 10 11 12"}));
        QCOMPARE(f->engine(GameCode::MegaSena)->BetCount(), 3);
        QVERIFY(control<QPushButton>(w, "btnConferirTeste")->isEnabled());
    }

    void scrambledFilesAreToldByTheirExtension()
    {
        CheckWorkbench *w = f->open(GameCode::Lotofacil);
        const QStringList bets{"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15"};
        // The upper case name shows that the extension is matched without regard to case.
        QVERIFY(w->LoadBetFile(f->file("APOSTAS.DAT", scrambled(bets))));
        QCOMPARE(w->betLines(), bets);
        // Only the last extension counts: "apostas.dat.txt" is read as plain text in spite of the
        // ".dat" inside the name.
        QVERIFY(w->LoadBetFile(f->file("apostas.dat.txt", "02 03 04 05 06 07 08 09 10 11 12 13 14 15 16\r\n")));
        QCOMPARE(w->betLines(), QStringList{"02 03 04 05 06 07 08 09 10 11 12 13 14 15 16"});
        // Plain text under a scrambled name is refused, not read as garbage.
        QVERIFY(!w->LoadBetFile(f->file("plain.dat", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n")));
        // A refused file leaves the list of the last good load in place.
        QCOMPARE(w->betLines(), QStringList{"02 03 04 05 06 07 08 09 10 11 12 13 14 15 16"});
    }

    void fileIntake_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");   // empty: accepted
        QTest::addColumn<QStringList>("lines");
        const QStringList two{"01 02 03 04 05 06", "07 08 09 10 11 12"};
        QTest::newRow("empty") << QByteArray() << "O arquivo está vazio" << QStringList();
        // Spaces and tabs alone do not make a line, so this file gets the same message as one of
        // zero bytes.
        QTest::newRow("only blank lines") << QByteArray("\r\n  \r\n\t\r\n") << "O arquivo está vazio" << QStringList();
        QTest::newRow("blank lines inside") << QByteArray("01 02 03 04 05 06\r\n\r\n07 08 09 10 11 12\r\n\r\n")
                                           << QString() << two;
        QTest::newRow("CR only") << QByteArray("01 02 03 04 05 06\r07 08 09 10 11 12") << QString() << two;
        QTest::newRow("LF only") << QByteArray("01 02 03 04 05 06\n07 08 09 10 11 12\n") << QString() << two;
        // The literal is split after \xBF because a hex escape takes in every hex digit that
        // follows, and would swallow the "01". The byte order mark is dropped, tabs and runs of
        // spaces become one space and the ends are trimmed, which gives the same lines as the
        // clean text.
        QTest::newRow("BOM and tabs") << QByteArray("\xEF\xBB\xBF" "01\t02 03  04 05 06\n 07 08 09 10 11 12 ")
                                      << QString() << two;
        // Bets of seven and six numbers may share a file; lines need not be of one size.
        QTest::newRow("mixed sizes") << QByteArray("01 02 03 04 05 06 07\n08 09 10 11 12 13\n") << QString()
                                     << QStringList{"01 02 03 04 05 06 07", "08 09 10 11 12 13"};
        QTest::newRow("one digit") << QByteArray("01 02 03 04 05 06\n01 5 03 04 05 06\n") << "A linha 2" << QStringList();
        QTest::newRow("letters") << QByteArray("ab 02 03 04 05 06\n") << "A linha 1" << QStringList();
        QTest::newRow("three digits") << QByteArray("061 02 03 04 05 06\n") << "A linha 1" << QStringList();
        QTest::newRow("above 60") << QByteArray("\n61 02 03 04 05 06\n") << "A linha 2" << QStringList();
        QTest::newRow("00") << QByteArray("00 02 03 04 05 06\n") << "A linha 1" << QStringList();
        QTest::newRow("repeat") << QByteArray("01 02 03 04 05 05\n") << "se repete" << QStringList();
    }
    void fileIntake()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QStringList, lines);
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        // A known bet is loaded first so that a refusal can be seen to keep it. The dialogs are
        // then cleared, so the one counted below can only come from the file.
        receive(w, QStringLiteral("31 32 33 34 35 36"));
        f->dialogs.clear();
        const bool ok = w->LoadBetFile(f->file("bets.txt", bytes));
        // The message column decides both ways: an empty one demands success and no dialog, any
        // other demands failure and exactly one dialog containing that text.
        QCOMPARE(ok, message.isEmpty());
        if (ok) {
            QCOMPARE(w->betLines(), lines);
            QVERIFY(f->dialogs.shown().isEmpty());
        } else {
            QCOMPARE(w->betLines(), QStringList{"31 32 33 34 35 36"});
            QCOMPARE(f->dialogs.shown().size(), 1);
            QVERIFY2(f->dialogs.shown()[0].text.contains(message), qPrintable(f->dialogs.shown()[0].text));
        }
    }

    void unreadableFileIsReported()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        QVERIFY(!w->LoadBetFile(f->fixture.folder().file("missing.txt")));
        QCOMPARE(f->dialogs.shown().size(), 1);
        QVERIFY(f->dialogs.shown()[0].text.contains("missing.txt"));
    }

    void contestListsPanelAndPad()
    {
        CheckWorkbench *ms = f->open(GameCode::MegaSena);
        // Contests run newest first in three of the boxes and oldest first in
        // cbxConcursoInicialAV, so one index means different contests: index 0 is contest 5 in the
        // former and contest 1 in the latter.
        QCOMPARE(comboTexts(ms, "cboxConcursos"), (QStringList{"5", "4", "3", "2", "1"}));
        QCOMPARE(comboTexts(ms, "cbxConcursoFinalAV"), (QStringList{"5", "4", "3", "2", "1"}));
        QCOMPARE(comboTexts(ms, "cbxConcursoManualAV"), (QStringList{"5", "4", "3", "2", "1"}));
        QCOMPARE(comboTexts(ms, "cbxConcursoInicialAV"), (QStringList{"1", "2", "3", "4", "5"}));
        // Filling the box must not choose a contest by itself; -1 means no choice.
        QCOMPARE(control<QComboBox>(ms, "cboxConcursos")->currentIndex(), -1);
        QCOMPARE(listTexts(ms, "lboxDisponiveis").size(), 60);
        // Panel cells count from zero, ten to a row: row 5, column 9 is 5 * 10 + 9 + 1 = 60.
        QCOMPARE(ms->panelCellText(5, 9), QStringLiteral("60"));

        CheckWorkbench *lm = f->open(GameCode::Lotomania);
        const QStringList lmNumbers = listTexts(lm, "lboxDisponiveis");
        QCOMPARE(lmNumbers.size(), 100);
        // Lotomania's hundred numbers run from 01 to 99 with 00 last. Index 98 therefore holds 99
        // and index 99 holds 00, and the pad, whose buttons count from 1, shows 00 on button 100.
        QCOMPARE(lmNumbers.at(98), QStringLiteral("99"));
        QCOMPARE(lmNumbers.last(), QStringLiteral("00"));
        QCOMPARE(lm->panelCellText(9, 9), QStringLiteral("00"));
        QCOMPARE(lm->padButton(100)->text(), QStringLiteral("00"));
        QCOMPARE(lm->padButton(7)->text(), QStringLiteral("07"));
    }

    // Over each file button, the line of help that tells what it keeps, read whole.
    void fileButtonsCarryTheirHelp()
    {
        for (GameCode game : {GameCode::MegaSena, GameCode::DuplaSena}) {
            CheckWorkbench *w = f->open(game);
            // The window gets a fixed size and is waited for until exposed, since positions and
            // visibility mean little before the layout has been applied.
            w->resize(1344, 740);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            const QList<QLabel *> labels = w->findChildren<QLabel *>();
            const std::pair<const char *, const char *> helps[] = {
                {"btnAbrirArqJogos", "Abra jogos que estão \r\nsalvos em seu pc "},
                {game == GameCode::DuplaSena ? "SpeedButton2" : "btn_composto",
                 "Salve Jogos os ultimos \r\njogos que trabalhou"},
                {"btnSalvarApostas", "Salve Jogos que  quer\r\nguardar no pc"}};
            for (const auto &[name, text] : helps) {
                // The label is looked up by its exact text, line break and odd spacing included,
                // so a change of wording fails here before any position is measured.
                const auto found = std::find_if(labels.cbegin(), labels.cend(),
                                                [t = QString::fromUtf8(text)](QLabel *l) { return l->text() == t; });
                QVERIFY2(found != labels.cend(), text);
                QLabel *help = *found;
                auto *b = control<QPushButton>(w, name);
                // Both rectangles are mapped into the window's coordinates, because a button and
                // its label may sit in different parents and their own positions would not
                // compare.
                const QRect button(b->mapTo(w, QPoint(0, 0)), b->size());
                // QRect::bottom() is top + height - 1. A label at top 100 with height 20 ends at
                // 119, so its button has to start somewhere from 120 to 131 to pass the check
                // below.
                const QRect label(help->mapTo(w, QPoint(0, 0)), help->size());
                QVERIFY2(help->isVisible(), text);
                // Just above its own button, from its left edge, and whole.
                QVERIFY2(label.bottom() < button.top() && button.top() - label.bottom() <= 12, text);
                QCOMPARE(label.left(), button.left());
                QVERIFY2(help->width() >= help->sizeHint().width(), text);
            }
        }
    }

    void matrizlotRoundTrip()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        const QString path = ProgramFolder::file(QStringLiteral("matrizlot.txt"));
        // The internal list has not been saved yet in this test, so loading it must end in one
        // dialog naming the full path.
        press(w, "SpeedButton1");
        QCOMPARE(f->dialogs.shown().size(), 1);
        QVERIFY(f->dialogs.shown()[0].text.contains(QDir::toNativeSeparators(path)));

        receive(w, QStringLiteral("01 02 03 04 05 06\r\n07 08 09 10 11 12"));
        press(w, "btn_composto");
        // Opened without the Text flag, so the CR LF pairs are compared byte for byte. The last
        // line gets its own ending although the received text had none.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
        // The list is emptied first, otherwise the old lines would satisfy the check even if
        // nothing were loaded.
        press(w, "btnLimparTudo");
        press(w, "SpeedButton1");
        QCOMPARE(w->betLines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
    }

    void saveAs()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        // With no bets the save stops at this message; the list of texts is compared whole, so no
        // other dialog may appear.
        press(w, "btnSalvarApostas");
        QCOMPARE(f->dialogs.texts(), QStringList{"Você precisa ter jogos para salvar"});

        receive(w, QStringLiteral("01 02 03 04 05 06\r\n07 08 09 10 11 12"));
        const QString dir = f->fixture.folder().path();
        // Plain by extension; a name without one becomes a text file.
        f->dialogs.clear();
        f->dialogs.answerText(dir + "/plain");
        press(w, "btnSalvarApostas");
        QCOMPARE(f->fixture.folder().readFile("plain.txt"), QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
        QVERIFY(f->dialogs.shown().size() > 0);
        QCOMPARE(f->dialogs.shown()[0].caption, QStringLiteral("Salvando Apostas"));
        // Scrambled by extension, and read back as it was.
        f->dialogs.answerText(dir + "/bets.dat");
        // The bytes are compared with an encoding made line by line, and the load further down
        // proves the way back.
        press(w, "btnSalvarApostas");
        QCOMPARE(f->fixture.folder().readFile("bets.dat"),
                 scrambled({"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        press(w, "btnLimparTudo");
        QVERIFY(w->LoadBetFile(dir + "/bets.dat"));
        QCOMPARE(w->betLines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        // A name without an extension takes the chosen filter's: "Criptografado" writes
        // a scrambled .dat, "Texto" a plain .txt.
        f->dialogs.answerFile(dir + "/chosen", QStringLiteral("Criptografado (*.dat)"));
        press(w, "btnSalvarApostas");
        // This has to be checked before the "Texto" round, which creates chosen.txt under the same
        // base name.
        QVERIFY(!QFile::exists(dir + "/chosen.txt"));
        QCOMPARE(f->fixture.folder().readFile("chosen.dat"), scrambled({"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        f->dialogs.answerFile(dir + "/chosen", QStringLiteral("Texto (*.txt)"));
        press(w, "btnSalvarApostas");
        QCOMPARE(f->fixture.folder().readFile("chosen.txt"), QByteArray("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));

        // Overwrite: No leaves the file as it was; Yes writes only the marked lines.
        const QByteArray before = f->fixture.folder().readFile("plain.txt");
        // Rows count from zero, so this marks the second bet, 07 to 12.
        w->betList()->setSelected(1, true);
        control<QRadioButton>(w, "radioMarcadas")->setChecked(true);
        f->dialogs.clear();
        f->dialogs.answerText(dir + "/plain.txt");
        // The answers are taken in order: first the file name, then the reply to the overwrite
        // question. Clearing the dialogs just before makes the question entry 1.
        f->dialogs.answer(Dialogs::No);
        press(w, "btnSalvarApostas");
        QVERIFY(f->dialogs.shown().size() > 1);
        QCOMPARE(f->dialogs.shown()[1].text, "O arquivo: " + dir + "/plain.txt já existe. Deseja sobrepor ?");
        QCOMPARE(f->fixture.folder().readFile("plain.txt"), before);
        f->dialogs.answerText(dir + "/plain.txt");
        f->dialogs.answer(Dialogs::Yes);
        press(w, "btnSalvarApostas");
        // The file shrinks from two lines to one, so the old content must be replaced as a whole;
        // writing over its start would leave the tail of the former text.
        QCOMPARE(f->fixture.folder().readFile("plain.txt"), QByteArray("07 08 09 10 11 12\r\n"));
        // Not marked; then marked with nothing selected writes an empty file.
        control<QRadioButton>(w, "radioNaoMarcadas")->setChecked(true);
        f->dialogs.answerText(dir + "/rest.txt");
        press(w, "btnSalvarApostas");
        QCOMPARE(f->fixture.folder().readFile("rest.txt"), QByteArray("01 02 03 04 05 06\r\n"));
        w->betList()->clearSelection();
        control<QRadioButton>(w, "radioMarcadas")->setChecked(true);
        f->dialogs.answerText(dir + "/none.txt");
        press(w, "btnSalvarApostas");
        QCOMPARE(f->fixture.folder().readFile("none.txt"), QByteArray());
    }

    void failedSaveKeepsTheOldFile()
    {
        // Root may write into a folder whatever its permissions say, and the save would then
        // succeed. Where that power cannot be given up the test is skipped.
        WithoutRootOverride asUser;
        if (!asUser.holds())
            QSKIP("this process cannot give up root's write override");
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06"));
        const QString dir = f->fixture.folder().path() + "/locked";
        QDir().mkpath(dir);
        QFile::copy(f->file("old.txt", "old\r\n"), dir + "/old.txt");
        // The folder loses its write permission, not the file. The file can still be found, which
        // is why a Yes is queued for the overwrite question, but no new file can be created beside
        // it.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        f->dialogs.clear();
        f->dialogs.answerText(dir + "/old.txt");
        f->dialogs.answer(Dialogs::Yes);
        press(w, "btnSalvarApostas");
        // Write permission comes back before the first check, because a failing QVERIFY returns at
        // once and would leave a folder whose content cannot be deleted.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().last().kind, Dialogs::Kind::Error);
        QFile old(dir + "/old.txt");
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old\r\n"));
    }

    // A disk that fills while the list is written: the old file stays, and the player reads
    // the system's reason in Portuguese, not Qt's English nor an unknown error.
    void saveOnAFullDiskSaysWhy()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        QByteArray lines;
        // Each line is 17 characters plus CR LF, so the list takes 3000 * 19 = 57000 bytes, far
        // more than the 20000 given to DiskFullAt below.
        for (int i = 0; i < 3000; ++i)
            lines += "01 02 03 04 05 06\r\n";
        receive(w, lines);
        const QString path = f->file("old.txt", "old\r\n");
        f->dialogs.clear();
        f->dialogs.answerText(path);
        f->dialogs.answer(Dialogs::Yes);
        {
            // The limit is held only for this block, so it is gone when the dialogs are examined
            // and the old file is read. The set() check keeps the test from going on where the
            // limit did not take hold.
            const DiskFullAt full(20000);
            QVERIFY(full.set());
            press(w, "btnSalvarApostas");
        }
        QVERIFY(!f->dialogs.shown().isEmpty());
        QCOMPARE(f->dialogs.shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(f->dialogs.shown().last().text, QStringLiteral("Não foi possível gravar o arquivo %1: o arquivo é grande "
                                                                "demais para o disco")
                                                     .arg(QDir::toNativeSeparators(path)));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old\r\n"));
    }

    // Both saves write off the window's thread under the work box: "Parar" leaves the old
    // file as it was and no temporary file behind; let run, the file is whole.
    void savesStopOrWriteWhole_data()
    {
        // Each row names the button, the file it writes and the bytes expected once the save is
        // allowed to finish.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("written");
        const QByteArray plain("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        QTest::newRow("text") << "btnSalvarApostas" << "out.txt" << plain;
        QTest::newRow("scrambled") << "btnSalvarApostas" << "out.dat" << scrambled({"01 02 03 04 05 06", "07 08 09 10 11 12"});
        QTest::newRow("internal") << "btn_composto" << "matrizlot.txt" << plain;
    }

    void savesStopOrWriteWhole()
    {
        QFETCH(QString, button);
        QFETCH(QString, file);
        QFETCH(QByteArray, written);
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06\r\n07 08 09 10 11 12"));
        // The internal list goes to its fixed place in the program folder; the other two rows go
        // to whatever path the dialog returns.
        const QString dir = file == "matrizlot.txt" ? ProgramFolder::path() : f->fixture.folder().path();
        const QString path = QDir(dir).filePath(file);
        QFile old(path);
        // An old file is planted in all three cases, so that a stopped save has something it could
        // damage.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old\r\n");
        old.close();
        // Taken after the old file exists and with hidden files included, so a temporary file left
        // behind would show up as an extra name.
        const QStringList files = QDir(dir).entryList(QDir::Files | QDir::Hidden);
        f->dialogs.clear();
        // The answers are queued inside the lambda because it runs twice, and each run needs a
        // name and a Yes of its own.
        auto save = [&] {
            f->dialogs.answerText(path);
            f->dialogs.answer(Dialogs::Yes);
            press(w, button.toLatin1().constData());
        };
        QVERIFY(pressParar(save));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old\r\n"));
        // Closed before the second run, which replaces the file. Opening it again by name then
        // reads the new content.
        kept.close();
        QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), files);
        // A stop asked for by the player is not a failure: no dialog may carry the word used in
        // the message for a failed write.
        QVERIFY(f->dialogs.texts().filter(QStringLiteral("gravar")).isEmpty());

        QVERIFY(boxShowsWhile(save));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), written);
        QCOMPARE(w->betList()->count(), 2);
        QVERIFY(f->dialogs.texts().filter(QStringLiteral("gravar")).isEmpty());
    }

    // "Ordenar Dezenas" of a list long enough to be sorted in pieces: every line as
    // SortLine leaves it (a shorter line early on moves the later pieces down), the marks
    // and the current row on their rows; "Parar" leaves the list as it was.
    void sortingTheNumbersOfALongList()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("01 02 03 04 05 06"));
        // Doubled and leading spaces, single digits, short lines, a repeat and numbers outside 1
        // to 60. The intake would refuse such lines, so they are put straight into the list model
        // with setLines.
        const QStringList odd{"12  07 09 08 11 10", "5 10 07 05", " 09 03", "60 60 01", "00 99 50"};
        QStringList lines;
        // Every 9973rd line is an odd one: 15 in all, each of the five samples three times. The
        // others have their numbers out of order; i = 1 gives "59 04 11".
        for (int i = 0; i < 140000; ++i)
            lines << (i % 9973 == 0 ? odd.at((i / 9973) % odd.size())
                                    : QStringLiteral("%1 %2 %3").arg(60 - i % 50).arg(i % 7 + 3, 2, 10, QLatin1Char('0')).arg(i % 3 + 10));
        BetListModel *list = w->betList();
        list->setLines(CompactLines::fromText(lines.join(QStringLiteral("\r\n")).toLatin1()));
        // Multiple selection has to be on before the rows are marked, or the marks would not add
        // up.
        list->setSelectionMode(BetListModel::SelectionMode::Multi);
        // One row near the start, one in the middle and one near the end, so that marks in
        // different pieces of the work are covered.
        for (int row : {1, 69999, 139998})
            list->setSelected(row, true);
        list->setItemIndex(70001);

        QVERIFY(pressParar([&] { press(w, "btnOrdenarDezenas"); }));
        QCOMPARE(w->betLines(), lines);

        press(w, "btnOrdenarDezenas");
        // The expected list is made one line at a time with SortLine, so the sort in pieces must
        // agree with it on every line, odd ones included.
        QStringList sorted;
        for (const QString &l : lines)
            sorted << TFuncoes::SortLine(l);
        QCOMPARE(w->betLines(), sorted);
        QCOMPARE(list->selectedRows(), (QList<int>{1, 69999, 139998}));
        QCOMPARE(list->itemIndex(), 70001);
    }

    // "Ordenar Apostas" of a long list out of order: sorted off the window's thread in
    // runs on every core, equal bets in their order, and the bet table rewritten from it;
    // "Parar" leaves the list and the table as they were.
    void sortingALongListOfBets()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        QStringList lines;
        // A fixed seed gives the same list on every run. The multiplication overflows, which is
        // well defined for an unsigned type and simply wraps.
        quint32 seed = 7;
        for (int i = 0; i < 140000; ++i) {
            seed = seed * 1103515245u + 12345u;
            // a lies in 1 to 40, so the first three numbers reach 42 at most, the fourth is 50 to
            // 56, then come 58 and 59 or 60. Every line is thus ascending and free of repeats, as
            // the intake demands. Only 40 * 7 * 2 = 560 different bets are possible, so equal ones
            // abound.
            const int a = int((seed >> 8) % 40) + 1;
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(a, 2, 10, QLatin1Char('0'))
                         .arg(a + 1, 2, 10, QLatin1Char('0'))
                         .arg(a + 2, 2, 10, QLatin1Char('0'))
                         .arg(int((seed >> 16) % 7) + 50)
                         .arg(58)
                         .arg(i % 2 ? 59 : 60);
        }
        receive(w, lines.join(QStringLiteral("\r\n")));
        QCOMPARE(w->betLines(), lines);
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        // The first row's number is kept to show that a stopped sort has not begun to rewrite the
        // table.
        const QString firstRow = e->cdsAposta.rowAt(0).string(QStringLiteral("nm1"));

        QVERIFY(pressParar([&] { press(w, "btnOrdenarApostas"); }));
        QCOMPARE(w->betLines(), lines);
        QCOMPARE(e->cdsAposta.rowAt(0).string(QStringLiteral("nm1")), firstRow);

        QVERIFY(boxShowsWhile([&] { press(w, "btnOrdenarApostas"); }));
        QStringList sorted = lines;
        // The expected order uses the list's own comparison with a stable sort, on one thread and
        // without runs.
        std::stable_sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
            return CompactLines::compare(a.toLatin1(), b.toLatin1()) < 0;
        });
        QCOMPARE(w->betLines(), sorted);
        QCOMPARE(e->cdsAposta.recordCount(), int(sorted.size()) + 1);   // and its "TOTAL" row
        QCOMPARE(e->cdsAposta.rowAt(0).string(QStringLiteral("nm1")), sorted.first().left(2));
        // Bets fill rows 0 to 139999 and the totals follow them, so this is the last bet; right(2)
        // takes its final number.
        QCOMPARE(e->cdsAposta.rowAt(139999).string(QStringLiteral("nm6")), sorted.last().right(2));
    }

    void sorting()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, QStringLiteral("12 07 09 08 11 10\r\n06 05 04 03 02 01"));
        press(w, "btnOrdenarDezenas");
        // Sorting the numbers works within each line and leaves the lines where they were: the bet
        // starting with 07 stays above the one starting with 01. With two bets, the totals are row
        // 2.
        QCOMPARE(w->betLines(), (QStringList{"07 08 09 10 11 12", "01 02 03 04 05 06"}));
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        QCOMPARE(e->cdsAposta.rowAt(0).string(QStringLiteral("nm1")), QStringLiteral("07"));
        // Nothing is checked yet: the totals row holds no hit counts.
        QCOMPARE(e->cdsAposta.rowAt(2).string(0), QStringLiteral("TOTAL"));
        QVERIFY(e->cdsAposta.rowAt(2).string(QStringLiteral("nm1")).isEmpty());
        press(w, "btnOrdenarApostas");
        QCOMPARE(w->betLines(), (QStringList{"01 02 03 04 05 06", "07 08 09 10 11 12"}));
        // The table has to be rewritten along with the list; row 0 now starts with 01 instead of
        // 07.
        QCOMPARE(e->cdsAposta.rowAt(0).string(QStringLiteral("nm1")), QStringLiteral("01"));
        // The list stays sorted: appended lines take their places.
        control<QCheckBox>(w, "chkNaoApagarJogos")->setChecked(true);
        // The new bet starts with 04 and lands between those starting with 01 and 07, not at the
        // end where an append to an unsorted list would put it.
        QVERIFY(w->LoadBetFile(f->file("more.txt", "04 05 06 07 08 09\r\n")));
        QCOMPARE(w->betLines(), (QStringList{"01 02 03 04 05 06", "04 05 06 07 08 09", "07 08 09 10 11 12"}));
    }

    // A sorted list takes a replacing file or a received list in its own order: the bet
    // table's row n is line n, and so are its points.
    void sortedListRowsFollowTheLines()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        receive(w, QStringLiteral("07 08 09 10 11 12\r\n01 02 03 04 05 06"));
        press(w, "btnOrdenarApostas");
        const QStringList sorted{"05 07 13 17 23 28", "05 12 23 28 33 38"};
        // The file has the two bets in reverse. Both begin with 05, so the second number decides,
        // and 07 comes before 12.
        QVERIFY(w->LoadBetFile(f->file("two.txt", "05 12 23 28 33 38\r\n05 07 13 17 23 28\r\n")));
        QCOMPARE(w->betLines(), sorted);
        QCOMPARE(shownBets(e), sorted);
        chooseContest(w, 5);   // 01 02 03 04 05 07
        // The first bet shares 05 and 07 with the draw, the second only 05, giving 2 and 1. Points
        // that followed the file's order would read 1 and 2.
        QCOMPARE(betPoints(e), (QList<int>{2, 1}));

        // The same two bets arrive as received text, again in reverse, since this way in must keep
        // list and table in step too.
        receive(w, QStringLiteral("05 12 23 28 33 38\r\n05 07 13 17 23 28"));
        QCOMPARE(w->betLines(), sorted);
        QCOMPARE(shownBets(e), sorted);
    }
};

QTEST_MAIN(WorkbenchLoadSaveTest)
#include "tst_workbench_load_save.moc"
