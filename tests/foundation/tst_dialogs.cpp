// The dialog service: what tests script and read, the standard captions, and the
// rule that an exception escaping an event handler ends up in the error box.
#include "DialogService.h"
#include "GuardedApplication.h"
#include "ScriptedDialogs.h"
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTreeView>
#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QTranslator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <stdexcept>

// Stands in for any object whose handler fails: the last test posts it an event and looks for the
// exception's text in the error box.
class Thrower : public QObject {
protected:
    // Only QEvent::User throws. Other events go on to QObject, so the object otherwise behaves
    // normally in the event loop.
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("Falha de leitura do arquivo");
        return QObject::event(e);
    }
};

// QtTest runs the private slots one by one. A slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once per row. The checking macros return from the
// slot on failure, so whatever a test replaces must be put back before its first check.
class DialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before every test function and every data row, so no answer or recorded
    // box is carried over from the one before.
    void init() { ScriptedDialogs::installNew(); }

    void scriptedAnswersAndRecordedTexts()
    {
        // The returned reference serves both ways: answers are queued on it before the calls, and
        // the boxes shown are read from it afterwards.
        auto &d = ScriptedDialogs::installNew();
        // Two answers serve three boxes: the No goes to the question and "1234" to the input box.
        // The plain message between them takes neither.
        d.answer(Dialogs::No);
        d.answerText(QStringLiteral("1234"));
        QCOMPARE(Dialogs::messageBox(QStringLiteral("Tem Certeza?"), QStringLiteral("mtconfirmation"), Dialogs::Yes | Dialogs::No),
                 Dialogs::No);
        Dialogs::showMessage(QStringLiteral("Pronto"));
        // Starts different from the scripted text, so an inputQuery that returned true without
        // writing the value would fail the comparison below.
        QString value = QStringLiteral("1");
        QVERIFY(Dialogs::inputQuery(QStringLiteral("Concurso"), QStringLiteral("Digite um número de Concurso"), value));
        QCOMPARE(value, QStringLiteral("1234"));
        // Checked before any entry is read: a failed comparison leaves the test here, so the
        // indexes below stay inside the list.
        QCOMPARE(d.shown().size(), 3);
        QCOMPARE(d.shown()[0].caption, QStringLiteral("mtconfirmation"));
        // The extra parentheses keep the macro from splitting the braced list at its comma. The
        // ampersand marks the shortcut letter and is part of the recorded text.
        QCOMPARE(d.shown()[0].buttons, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
        QCOMPARE(d.shown()[1].text, QStringLiteral("Pronto"));
        QCOMPARE(d.shown()[1].kind, Dialogs::Kind::Message);
        // A plain message is captioned with the program's title.
        QVERIFY(!QCoreApplication::applicationName().isEmpty());
        QCOMPARE(d.shown()[1].caption, QCoreApplication::applicationName());
        QVERIFY(d.shown().size() > 2);
        QCOMPARE(d.shown()[2].text, QStringLiteral("Digite um número de Concurso"));
    }

    // The standard captions and buttons speak Portuguese in both programs.
    void standardCaptionsArePortuguese()
    {
        auto &d = ScriptedDialogs::installNew();
        // Answers are queued in the order the boxes open: Yes for the confirmation, Cancel for the
        // three-button warning.
        d.answer(Dialogs::Yes);
        d.answer(Dialogs::Cancel);
        Dialogs::messageDlg(QStringLiteral("a"), Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No);
        Dialogs::messageDlg(QStringLiteral("b"), Dialogs::DlgType::Warning, Dialogs::Yes | Dialogs::No | Dialogs::Cancel);
        QVERIFY(d.shown().size() > 0);
        QCOMPARE(d.shown()[0].caption, QStringLiteral("Confirme"));
        QCOMPARE(d.shown()[0].buttons, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não")}));
        QVERIFY(d.shown().size() > 1);
        QCOMPARE(d.shown()[1].caption, QStringLiteral("Atenção"));
        QCOMPARE(d.shown()[1].buttons, (QStringList{QStringLiteral("&Sim"), QStringLiteral("&Não"), QStringLiteral("Cancelar")}));
    }

    // Each kind of box carries its own icon: a warning is not shown as a note.
    void eachKindOfBoxShowsItsIcon_data()
    {
        // Both enums travel through the table as plain int and are cast back in the test.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("icon");
        QTest::newRow("warning") << int(Dialogs::DlgType::Warning) << int(Dialogs::Icon::Warning);
        QTest::newRow("error") << int(Dialogs::DlgType::Error) << int(Dialogs::Icon::Error);
        QTest::newRow("information") << int(Dialogs::DlgType::Information) << int(Dialogs::Icon::Information);
        QTest::newRow("confirmation") << int(Dialogs::DlgType::Confirmation) << int(Dialogs::Icon::Question);
        QTest::newRow("custom") << int(Dialogs::DlgType::Custom) << int(Dialogs::Icon::None);
    }
    void eachKindOfBoxShowsItsIcon()
    {
        QFETCH(int, type);
        QFETCH(int, icon);
        // No answer is queued although three boxes open: a box with only OK, the error box and the
        // plain message leave nothing to choose.
        auto &d = ScriptedDialogs::installNew();
        Dialogs::messageDlg(QStringLiteral("a"), Dialogs::DlgType(type), Dialogs::Ok);
        // These two boxes are the same in every row, which shows that the type given to messageDlg
        // changes the icon of its own box only.
        Dialogs::errorBox(QStringLiteral("b"));
        Dialogs::showMessage(QStringLiteral("c"));
        // One icon per box, in the order shown. For the "warning" row the list reads Warning,
        // Error, None.
        QCOMPARE(d.icons(), (QList<Dialogs::Icon>{Dialogs::Icon(icon), Dialogs::Icon::Error, Dialogs::Icon::None}));
    }

    // A message box under a caption of our own: its buttons speak the player's language.
    void messageBoxButtonsArePortuguese_data()
    {
        // The button set is an int because it is a combination of flags, not one enum value.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("sim/não") << int(Dialogs::Yes | Dialogs::No) << QStringList{"&Sim", "&Não"};
        QTest::newRow("ok/cancelar") << int(Dialogs::Ok | Dialogs::Cancel) << QStringList{"OK", "Cancelar"};
        QTest::newRow("sim/não/cancelar") << int(Dialogs::Yes | Dialogs::No | Dialogs::Cancel)
                                          << QStringList{"&Sim", "&Não", "Cancelar"};
    }
    void messageBoxButtonsArePortuguese()
    {
        QFETCH(int, buttons);
        QFETCH(QStringList, shown);
        auto &d = ScriptedDialogs::installNew();
        // The question needs an answer in the queue, but the result is not looked at: only the
        // recorded button captions matter here.
        d.answer(Dialogs::Cancel);
        Dialogs::messageBox(QStringLiteral("Deseja Excluir Este Registro?"), QStringLiteral("Excluir Dados"), buttons,
                            Dialogs::Icon::Question);
        QVERIFY(d.shown().size() > 0);
        QCOMPARE(d.shown()[0].buttons, shown);
    }

    // A box as the player has it: Enter presses "OK", else "Sim"; Esc and the frame's close
    // press "Cancelar", else "Não", else "OK"; the box goes away and says which.
    void boxKeysPressTheButtonsAPlayerExpects_data()
    {
        // True opens the box through messageBox, false through messageDlg, so both ways of asking
        // are held to the same keys.
        QTest::addColumn<bool>("systemBox");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("pressed");
        // The values of the "way" column. The test body compares against the bare numbers 0 and 1
        // and takes anything else as closing, so the two places must change together.
        const int enter = 0, esc = 1, close = 2;
        // Each set names the button expected for Enter and for Esc. Closing by the frame has no
        // column of its own because it must give the same button as Esc.
        const struct {
            const char *name;
            int buttons, onEnter, onEsc;
        } sets[] = {
            {"ok", Dialogs::Ok, Dialogs::Ok, Dialogs::Ok},
            {"sim/não", Dialogs::Yes | Dialogs::No, Dialogs::Yes, Dialogs::No},
            {"ok/cancelar", Dialogs::Ok | Dialogs::Cancel, Dialogs::Ok, Dialogs::Cancel},
            {"sim/não/cancelar", Dialogs::Yes | Dialogs::No | Dialogs::Cancel, Dialogs::Yes, Dialogs::Cancel},
        };
        // Two kinds of box, four button sets and three ways out make 24 rows. The prefix in the
        // row name tells the two kinds apart.
        for (bool systemBox : {false, true})
            for (const auto &s : sets) {
                const QString kind = QLatin1String(systemBox ? "caixa " : "diálogo ") + QLatin1String(s.name);
                QTest::newRow(qPrintable(kind + QStringLiteral(", Enter"))) << systemBox << s.buttons << enter << s.onEnter;
                QTest::newRow(qPrintable(kind + QStringLiteral(", Esc"))) << systemBox << s.buttons << esc << s.onEsc;
                QTest::newRow(qPrintable(kind + QStringLiteral(", fechar"))) << systemBox << s.buttons << close << s.onEsc;
            }
    }
    void boxKeysPressTheButtonsAPlayerExpects()
    {
        QFETCH(bool, systemBox);
        QFETCH(int, buttons);
        QFETCH(int, way);
        QFETCH(int, pressed);
        // Takes the scripted service out so that real boxes open, and keeps it here so it can be
        // put back afterwards.
        std::unique_ptr<Dialogs::Service> scripted = Dialogs::exchange(nullptr);
        bool acted = false, stayed = false;
        QTimer poll;
        poll.setInterval(10);
        QElapsedTimer since;
        // The call that opens the box does not return until the box closes, so the key has to come
        // from a timer that fires while the box is waiting. Ticks before the box is up find no
        // modal widget and do nothing.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            if (!acted) {
                // Set before the press, so that a tick arriving while the press is being handled
                // does not press a second time. Later ticks only measure how long the box has
                // stayed.
                acted = true;
                since.start();
                // A key typed by a player goes to the widget with the focus, usually a button. The
                // box itself gets it only when nothing inside has the focus.
                QWidget *target = box->focusWidget() ? box->focusWidget() : box;
                if (way == 0)
                    QTest::keyClick(target, Qt::Key_Return);
                else if (way == 1)
                    QTest::keyClick(target, Qt::Key_Escape);
                else
                    box->close();
            } else if (since.elapsed() > 500) {
                // Still up: the key did nothing. Taken down so the test goes on.
                stayed = true;
                box->done(QDialog::Rejected);
            }
        });
        poll.start();
        const QString text = QStringLiteral("O arquivo: apostas.txt já existe. Deseja sobregravar.");
        const Dialogs::Button answer = systemBox
            ? Dialogs::messageBox(text, QStringLiteral("A T E N Ç Ã O"), buttons, Dialogs::Icon::Question)
            : Dialogs::messageDlg(text, Dialogs::DlgType::Confirmation, buttons);
        // Stopped as soon as the box is gone, so the timer cannot act on anything else.
        poll.stop();
        // Put back before the checks, because a failing check returns at once and would leave the
        // following tests without the scripted service.
        Dialogs::exchange(std::move(scripted));
        // Fails if the box never came up or returned by itself. The check for a box that stayed
        // comes before the comparison, since the answer of a box taken down by force says nothing
        // about the key.
        QVERIFY(acted);
        QVERIFY2(!stayed, "the box stayed up");
        QCOMPARE(int(answer), pressed);
    }

    // Save dialogs: a name chosen without an extension takes the chosen filter's.
    void savedNameTakesTheChosenFiltersExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        const QString dir = QStringLiteral("/tmp/apostas/");
        QTest::newRow("dat") << dir + "jogos" << "Criptografado (*.dat)" << dir + "jogos.dat";
        QTest::newRow("txt") << dir + "jogos" << "Texto (*.txt)" << dir + "jogos.txt";
        // The typed name already ends in .txt, so the chosen .dat filter must not add a second
        // extension or replace the first.
        QTest::newRow("own extension kept") << dir + "jogos.txt" << "Criptografado (*.dat)" << dir + "jogos.txt";
        // The pattern * names no extension, so there is nothing to add.
        QTest::newRow("every file") << dir + "jogos" << "Todos (*)" << dir + "jogos";
        // With no filter chosen the first in the dialog's own list counts, here "Texto (*.txt)",
        // so "jogos" becomes "jogos.txt".
        QTest::newRow("none chosen: the first shown") << dir + "jogos" << "" << dir + "jogos.txt";
        // Only the last part of the path may be searched for a dot. Searching the whole path would
        // find the one in "a.b" and take the name as already having an extension.
        QTest::newRow("dot in a folder") << QStringLiteral("/tmp/a.b/jogos") << "Texto (*.txt)"
                                         << QStringLiteral("/tmp/a.b/jogos.txt");
    }
    void savedNameTakesTheChosenFiltersExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        auto &d = ScriptedDialogs::installNew();
        // Scripts both what the player typed and which filter stood selected on saving.
        d.answerFile(typed, filter);
        QCOMPARE(Dialogs::saveFileName(QStringLiteral("Salvando Apostas"), QStringLiteral("/tmp/apostas"),
                                       QStringLiteral("Texto (*.txt);;Criptografado (*.dat)")),
                 saved);
    }

    // Filters written as caption|patterns pairs show every pair.
    void captionPatternFiltersShowEveryPair()
    {
        // Four pieces between the bars make two pairs, joined by the double semicolon that Qt
        // expects between filters.
        QCOMPARE(Dialogs::qtFilters(QStringLiteral("txt|*.txt|apo|*.apo")), QStringLiteral("txt (*.txt);;apo (*.apo)"));
        // Several patterns under one caption are parted by a semicolon on the way in and by a
        // space on the way out.
        QCOMPARE(Dialogs::qtFilters(QStringLiteral("Jogos|*.txt;*.apo")), QStringLiteral("Jogos (*.txt *.apo)"));
        // Text without a bar is already in Qt's form and passes through unchanged.
        QCOMPARE(Dialogs::qtFilters(QStringLiteral("Texto (*.txt)")), QStringLiteral("Texto (*.txt)"));
        // A caption left without its patterns is dropped, not read past the end.
        QCOMPARE(Dialogs::qtFilters(QStringLiteral("txt|*.txt|todos")), QStringLiteral("txt (*.txt)"));
    }

    // Messages written with CR LF or a lone CR (the list's line description) break their
    // lines on the screen too.
    void messageLineBreaksShowOnScreen()
    {
        // CR LF must count as one break. Turning each CR into a break by itself would leave an
        // empty line between "Linha 1" and "Linha 2".
        QCOMPARE(Dialogs::screenText(QStringLiteral("Linha 1\r\nLinha 2\rLinha 3\nFim")),
                 QStringLiteral("Linha 1\nLinha 2\nLinha 3\nFim"));
    }

    // The save dialog opens at the offered name inside the folder, and replaces a file
    // without asking only where the window asks itself.
    void saveDialogStartsAtTheOfferedName()
    {
        // A service that keeps the last request and its starting path and answers OK with that
        // same path, so the test can see what saveFileName asks for.
        struct Recorder : Dialogs::Service {
            Dialogs::Shown shown{Dialogs::Kind::Message, {}, {}, {}};
            QString start;
            Dialogs::Answer show(const Dialogs::Shown &d, Dialogs::Icon, const QString &t) override
            {
                shown = d;
                start = t;
                return {Dialogs::Ok, t, true, {}};
            }
        };
        auto owned = std::make_unique<Recorder>();
        // The reference is taken before ownership moves to the dialog service. The object itself
        // does not move, so it stays valid while the recorder is installed.
        Recorder &r = *owned;
        auto previous = Dialogs::exchange(std::move(owned));
        Dialogs::saveFileName(QStringLiteral("Salvar"), QStringLiteral("/tmp/apostas"), QStringLiteral("Texto (*.txt)"),
                              QStringLiteral("jogos.txt"), Dialogs::Overwrite::CallerAsks);
        // Copied at once, because the second call overwrites what the recorder holds.
        const QString start = r.start;
        const bool asks = r.shown.askOverwrite;
        Dialogs::saveFileName(QStringLiteral("Salvar"), QStringLiteral("/tmp/apostas"), QStringLiteral("Texto (*.txt)"));
        const QString bare = r.start;
        const bool asksByDefault = r.shown.askOverwrite;
        // Brings back the earlier service. The recorder handed back here is dropped and destroyed,
        // so nothing may be read through r after this line.
        Dialogs::exchange(std::move(previous));
        // Folder and offered name are joined with a slash. Without an offered name the dialog
        // starts at the folder alone, as the second call shows.
        QCOMPARE(start, QStringLiteral("/tmp/apostas/jogos.txt"));
        QVERIFY(!asks);
        QCOMPARE(bare, QStringLiteral("/tmp/apostas"));
        QVERIFY(asksByDefault);
    }

    // A scripted save dialog hands back what Qt's own dialog hands back for the same typing:
    // the name with the filter's extension only when the dialog adds one and none was typed.
    void scriptedSaveAnswersAsTheRealDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("addsExtension");
        QTest::addColumn<QString>("saved");
        QTest::newRow("extension added") << "jogos" << "txt (*.txt);;apo (*.apo)" << true << "jogos.txt";
        // Here the dialog is told not to add extensions, so the name stays bare even though the
        // filter has one.
        QTest::newRow("as typed") << "jogos" << "txt|*.txt;" << false << "jogos";
        QTest::newRow("typed extension kept") << "jogos.apo" << "txt (*.txt)" << true << "jogos.apo";
        // The caption|patterns form is accepted too, and its first pair supplies the extension.
        QTest::newRow("pairs of the other form") << "jogos" << "txt|*.txt|apo|*.apo" << true << "jogos.txt";
        QTest::newRow("every file") << "jogos" << "Todos (*)" << true << "jogos";
    }
    void scriptedSaveAnswersAsTheRealDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(bool, addsExtension);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        // The dialog has no parent, so the unique_ptr is its sole owner. It is never shown: the
        // name is set and accepted directly.
        std::unique_ptr<QFileDialog> real(
            Dialogs::buildFileDialog(nullptr, true, QStringLiteral("Salvar"), dir.path(), filter, false, addsExtension));
        // Looked up by the object name Qt gives the name field in its own widget dialog.
        auto *name = real->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        // QFileDialog declares accept() protected while QDialog has it public, hence the cast. The
        // call is virtual, so QFileDialog's version still runs.
        static_cast<QDialog *>(real.get())->accept();   // the Save button, as the player presses it
        QVERIFY(!real->selectedFiles().isEmpty());
        QCOMPARE(QFileInfo(real->selectedFiles().constFirst()).fileName(), saved);

        auto &d = ScriptedDialogs::installNew();
        // The real dialog returns a full path, so the scripted one is given the typed name inside
        // the same folder to make the two results comparable.
        d.answerText(dir.filePath(typed));
        const QString scripted = Dialogs::saveFileName(QStringLiteral("Salvar"), dir.path(), filter, QString(),
                                                       Dialogs::Overwrite::DialogAsks,
                                                       addsExtension ? Dialogs::Extension::FromFilter
                                                                     : Dialogs::Extension::AsTyped);
        QCOMPARE(scripted, real->selectedFiles().constFirst());
    }

    // The file dialog's detail view: a folder is a "Pasta", dates read dd/mm/yyyy, each
    // shown whole, and a typed name takes the extension of the filter chosen.
    void fileDialogSpeaksPortuguese()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("jogos")));
        QFile file(dir.filePath(QStringLiteral("apostas.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("01 02 03\r\n");
        file.close();
        std::unique_ptr<QFileDialog> dialog(Dialogs::buildFileDialog(nullptr, true, QStringLiteral("Salvar"), dir.path(),
                                                                     QStringLiteral("Texto (*.txt);;Criptografado (*.dat)"),
                                                                     true));
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        QAbstractItemModel *m = dialog->proxyModel();
        QVERIFY(m);
        auto *files = qobject_cast<QFileSystemModel *>(dialog->proxyModel()->sourceModel());
        QVERIFY(files);
        // Finds the entry by path in the file system model, then maps it to the proxy, because the
        // text the player sees is the proxy's. Column 2 is the type and column 3 the date.
        auto shown = [&](const QString &name, int column) {
            return m->data(dialog->proxyModel()->mapFromSource(files->index(dir.filePath(name), column))).toString();
        };
        // The file system model reads the folder in the background, so this waits for the row to
        // fill in instead of checking once.
        QTRY_COMPARE(shown(QStringLiteral("jogos"), 2), QStringLiteral("Pasta"));
        QCOMPARE(shown(QStringLiteral("apostas.txt"), 2), QStringLiteral("Arquivo TXT"));
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        // The file was written a moment ago, so its date is today's. Only the start is compared,
        // which leaves room for a time after it.
        QVERIFY2(shown(QStringLiteral("apostas.txt"), 3).startsWith(today), qPrintable(shown(QStringLiteral("apostas.txt"), 3)));
        // Those words whole: the places on the left by their longest name ("Computador"),
        // each of our columns by what it shows, all in view beside the names.
        auto *places = dialog->findChild<QListView *>(QStringLiteral("sidebar"));
        auto *detail = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        QVERIFY(places && detail);
        // Widths mean something only once the window is on the screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY2(places->sizeHintForColumn(0) <= places->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(places->sizeHintForColumn(0)).arg(places->viewport()->width())));
        // QTreeView makes sizeHintForColumn protected, while the base class has it public, so it
        // is called through the base pointer.
        const QAbstractItemView *view = detail;   // what the view needs, as any item view tells it
        for (int c = 1; c <= 3; ++c)
            QTRY_VERIFY2(view->sizeHintForColumn(c) <= detail->columnWidth(c),
                         qPrintable(QStringLiteral("column %1: %2 > %3").arg(c).arg(view->sizeHintForColumn(c))
                                        .arg(detail->columnWidth(c))));
        // A maximum of 0 means there is nothing to scroll to sideways: all columns fit in the view
        // together.
        QTRY_COMPARE(detail->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("txt"));
        dialog->selectNameFilter(QStringLiteral("Criptografado (*.dat)"));
        // Selecting a filter from code does not send the signal that a player's choice does, so
        // the test sends it to make the suffix follow, from "txt" to "dat".
        Q_EMIT dialog->filterSelected(QStringLiteral("Criptografado (*.dat)"));
        QCOMPARE(dialog->defaultSuffix(), QStringLiteral("dat"));
    }

    // A file dialog given no title of its own shows the standard one, in Portuguese.
    void untitledFileDialogsTakeTheStandardTitle()
    {
        QTranslator qt;
        if (!qt.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("the Portuguese translation of Qt is not installed");
        QCoreApplication::installTranslator(&qt);
        std::unique_ptr<QFileDialog> save(Dialogs::buildFileDialog(nullptr, true, QString(), QStringLiteral("."),
                                                                   QStringLiteral("txt (*.txt);;apo (*.apo)"), false));
        std::unique_ptr<QFileDialog> open(Dialogs::buildFileDialog(nullptr, false, QString(), QStringLiteral("."),
                                                                   QString(), false));
        // Both titles are copied while the translator is still installed, since removing it can
        // make the dialogs take their texts again.
        const QString saveTitle = save->windowTitle();
        const QString openTitle = open->windowTitle();
        QCoreApplication::removeTranslator(&qt);
        QCOMPARE(saveTitle, QStringLiteral("Salvar como"));
        QCOMPARE(openTitle, QStringLiteral("Abrir"));
    }

    void cancelledInputKeepsTheValue()
    {
        auto &d = ScriptedDialogs::installNew();
        // The false marks the box as cancelled. The empty text scripted with it must not reach the
        // value, which stays "7".
        d.answerText(QString(), false);
        QString value = QStringLiteral("7");
        QVERIFY(!Dialogs::inputQuery(QStringLiteral("c"), QStringLiteral("p"), value));
        QCOMPARE(value, QStringLiteral("7"));
    }

    // The question has to end the whole process, so it is asked in a second run of this same
    // program and judged from outside.
    void unscriptedQuestionEndsTheTestAtOnce()
    {
        QProcess p;
        // The argument is the name of a test function, so QtTest runs that one alone in the child,
        // and main recognises it too.
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("unscriptedQuestionChild")},
                QIODevice::ReadOnly);
        p.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        QVERIFY(p.waitForFinished(20000));
        QVERIFY(p.exitCode() != 0);
        // A failed check would also give a nonzero exit code. The words on the error output show
        // that it was the unanswered question that ended the run.
        QVERIFY(QString::fromLocal8Bit(p.readAllStandardError()).contains(QStringLiteral("unscripted dialog")));
    }

    // In an ordinary run this function is skipped. In the child it asks a question with no answer
    // queued.
    void unscriptedQuestionChild()
    {
        if (!qEnvironmentVariableIsSet("PALVEXO_DIALOG_CHILD"))
            QSKIP("runs only as the child of unscriptedQuestionEndsTheTestAtOnce");
        Dialogs::messageBox(QStringLiteral("Sair?"), QStringLiteral("c"), Dialogs::Yes | Dialogs::No);
    }

    void exceptionInHandlerReachesTheErrorBoxAndProgramGoesOn()
    {
        auto &d = ScriptedDialogs::installNew();
        Thrower t;
        // Posted rather than sent, so the exception is thrown while the event loop is delivering
        // it and not inside this function. The event queue owns the event and deletes it.
        QCoreApplication::postEvent(&t, new QEvent(QEvent::User));
        bool later = false;
        // Proves the loop is still turning after the exception: the flag can only be set by a
        // timer that the loop fires.
        QTimer::singleShot(0, [&later] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(d.shown().size(), 1);
        QCOMPARE(d.shown()[0].kind, Dialogs::Kind::Error);
        // The box shows the exception's own what() text, unchanged.
        QCOMPARE(d.shown()[0].text, QStringLiteral("Falha de leitura do arquivo"));
    }
};

int main(int argc, char **argv)
{
    // The child run of the unscripted-dialog test is marked by its single argument.
    if (argc == 2 && qstrcmp(argv[1], "unscriptedQuestionChild") == 0)
        qputenv("PALVEXO_DIALOG_CHILD", "1");
    // Comes before the test object because the tests create widgets and need a running event loop,
    // and it is destroyed after it.
    GuardedApplication app(argc, argv);
    ScriptedDialogs::installNew();
    DialogsTest t;
    // The result is the number of failed tests, so the exit code is zero only when none failed.
    return QTest::qExec(&t, argc, argv);
}
#include "tst_dialogs.moc"
