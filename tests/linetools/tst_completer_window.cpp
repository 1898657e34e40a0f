// The five completer windows in the main window: opening, the count label, loading and
// saving, sizes, the run's refusals, sends, J/internos and the hand-off to the remover.
#include "CompleterFixture.h"
#include "SpecialFiles.h"
#include "BetLine.h"
#include "LineFiles.h"
#include "Random.h"
#include "Tfrm_retirar_pedras.h"
#include "WorkBox.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {

// A full list line of fifteen ascending two-digit numbers. It doubles as a line of exactly the
// ticked size in the size tests, and being sorted already it must come back from a run unchanged.
const char *const Fifteen = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15";

} // namespace

class CompleterWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<CompleterFixture> f;

    // Reads the "game" column of the current data row, so it can be called only from a test whose
    // _data slot provides that column; QFETCH aborts on a column that does not exist.
    CompleterWindow *openMember()
    {
        QFETCH(int, game);
        return f->open(GameCode(game));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // windows, queued answers or sent lists of the row before.
    void init() { f = std::make_unique<CompleterFixture>(); }
    // The fixture is dropped here and not by the assignment in init(), which would build the new
    // one while the old one still existed.
    void cleanup() { f.reset(); }

    void openedFromTheToolbarWithTheSidePanelButton_data() { memberRows(); }
    void openedFromTheToolbarWithTheSidePanelButton()
    {
        QFETCH(int, game);
        const CompleterMember &m = completerMember(GameCode(game));
        // Toolbar button of each game. value() gives a null pointer for a game without an entry,
        // so a member added to memberRows() needs its button added here too.
        static const QHash<int, const char *> rows{{int(GameCode::Lotofacil), "spb_complemento_lotofacil"},
                                                   {int(GameCode::DuplaSena), "spb_completar_dplsena"},
                                                   {int(GameCode::MegaSena), "spb_complemento_m"},
                                                   {int(GameCode::Lotomania), "spb_complemento_lotomania"},
                                                   {int(GameCode::Quina), "spb_complemento_quina"}};
        // Mega-Sena's button is never shown by its completer, yet it opens it.
        const char *side = m.sidePanelButton ? m.sidePanelButton : "fsb_completarjogos_sena";
        f->button(rows.value(game))->Click();
        CompleterFixture::settle();
        auto *w = qobject_cast<CompleterWindow *>(f->ref(QLatin1String(m.windowClass)));
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Gerador de Combinações"));
        // The side button is shown exactly when the member names one. Mega-Sena names none, so
        // there the fallback button must be hidden although clicking it still works.
        QCOMPARE(f->button(side)->isHidden(), m.sidePanelButton == nullptr);
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
        // The side-panel button opens the same window.
        f->button(side)->Click();
        // The same pointer as before the second click: the existing window was brought back and no
        // second one was built.
        QCOMPARE(f->ref(QLatin1String(m.windowClass)), w);
        QVERIFY(w->sizeBox(m.startSize)->isChecked());
        // A member with an option radio starts on rdb_opcao, the others on RdbTodos.
        QCOMPARE(w->radio(m.optionRadio ? QStringLiteral("rdb_opcao") : QStringLiteral("RdbTodos"))->isChecked(), true);
        w->button(QLatin1String(m.exitButton))->Click();
        CompleterFixture::settle();
        // After the exit button the lookup by class name must find nothing, and the side button
        // must be hidden again.
        QVERIFY(!f->ref(QLatin1String(m.windowClass)));
        QVERIFY(f->button(side)->isHidden());
    }

    // Opened by another window (the mirror tool, the composite combiner), the Mega-Sena
    // completer shows no side panel and no button; Lotomania's shows the Lotomania toolbar
    // (not its side panel); the others show their side panel.
    void whatTheCompletersShow()
    {
        CompleterWindow *w = f->open(GameCode::MegaSena);
        QVERIFY(w);
        QVERIFY(!f->visiblePanels().contains(GameCode::MegaSena));
        QVERIFY(f->button("fsb_completarjogos_sena")->isHidden());
        f->open(GameCode::Quina);
        QVERIFY(f->visiblePanels().contains(GameCode::Quina));
        QVERIFY(!f->button("fsb_completarjogos_quina")->isHidden());
        f->open(GameCode::Lotomania);
        QVERIFY(f->visibleToolbars().contains(GameCode::Lotomania));
        QVERIFY(!f->visiblePanels().contains(GameCode::Lotomania));
        // isHidden() tells whether the button itself was hidden, not whether it can be seen. So it
        // can be false here although the check before found Lotomania's side panel not visible.
        QVERIFY(!f->button("fsb_completarjogos_lotomania")->isHidden());
    }

    void countLoadingAndSaving_data() { memberRows(); }
    void countLoadingAndSaving()
    {
        CompleterWindow *w = openMember();
        w->ReceiveLines(CompleterFixture::linesOf({Fifteen, "01 02 03 04 05 06 07 08 09 10"}));
        // The label takes its size from the first line: 15, although the second line has only 10
        // numbers.
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("2 jogos com 15 números por jogo"));

        // Unsorted, with a repeat and a CRLF end. Loading has to sort it and drop the second 05,
        // which leaves three numbers and a trailing blank: "01 05 13 ".
        CompleterFixture::write(QStringLiteral("base.txt"), "13 05 05 01\r\n");
        const QString file = CompleterFixture::file(QStringLiteral("base.txt"));
        f->dialogs->answerText(file);
        w->abrirArquivosClick();
        QCOMPARE(CompleterFixture::textsOf(w->lines()), QStringList({"01 05 13 "}));
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("Um jogo com 3 números."));
        f->dialogs->answerText(file);
        w->abrirArquivosClick();
        // Still one line after loading the same file twice: without the keep option a load
        // replaces the list.
        QCOMPARE(w->lines().count(), 1);
        // A cancel keeps the list; with "Não limpar ..." the dialog comes once more.
        f->dialogs->answerText(QString(), false);
        w->abrirArquivosClick();
        QCOMPARE(w->lines().count(), 1);
        // Some members offer the keep option as a radio button and others as a check box, under
        // the same object name, so the lookup has to follow the member table.
        if (w->member().keepIsRadio)
            w->radio(QStringLiteral("cb_concatenar"))->setChecked(true);
        else
            w->checkBox(QStringLiteral("cb_concatenar"))->setChecked(true);
        // Two answers for one click: the first dialog is cancelled, the one that follows gets the
        // file. The list then grows from 1 to 2, and no pending answer is left, which shows that
        // both dialogs really came.
        f->dialogs->answerText(QString(), false);
        f->dialogs->answerText(file);
        w->abrirArquivosClick();
        QCOMPARE(w->lines().count(), 2);
        QCOMPARE(f->dialogs->pendingAnswers(), 0);

        // Written off the window's thread: "Parar" writes nothing.
        f->dialogs->answerText(CompleterFixture::file(QStringLiteral("saved")));
        QVERIFY(pressParar([&] { w->salvarArquivosClick(); }));
        QVERIFY(!QFile::exists(CompleterFixture::file(QStringLiteral("saved.txt"))));
        // The name is given without an extension, and the list is expected in saved.txt.
        f->dialogs->answerText(CompleterFixture::file(QStringLiteral("saved")));
        w->salvarArquivosClick();
        // Lines are written as they are stored, trailing blank included, each ended by CRLF.
        QCOMPARE(CompleterFixture::read(QStringLiteral("saved.txt")), QByteArray("01 05 13 \r\n01 05 13 \r\n"));
        // last() must not be called on an empty list, so the check for a shown dialog comes first.
        // For a file dialog the fixture records the filter string as its buttons.
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().buttons, QStringList({"txt|*.txt|apo|*.apo"}));

        w->limparClick();
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("Nenhum jogo"));
    }

    void internalFileRoundTrip()
    {
        CompleterWindow *w = f->open(GameCode::Quina);
        f->dialogs->clear();
        w->abrirInternosClick();   // no matrizlot.txt yet
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().last().contains(QStringLiteral("não existe")));
        // The leading blank and the short second line are deliberate input: the internal file has
        // to give lines back byte for byte, where a file opened by the player is sorted and
        // stripped of repeats.
        w->ReceiveLines(CompleterFixture::linesOf({"01 02 03 04 05", " 07 08"}));
        w->salvarInternosClick();
        QCOMPARE(CompleterFixture::read(QStringLiteral("matrizlot.txt")), QByteArray("01 02 03 04 05\r\n 07 08\r\n"));
        w->limparClick();
        w->abrirInternosClick();
        QCOMPARE(CompleterFixture::textsOf(w->lines()), QStringList({"01 02 03 04 05", " 07 08"}));
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("2 jogos com 5 números por jogo"));

        // matrizlot.txt made a FIFO (its open would wait for a writer) or /dev/zero (it
        // reads without end): refused at once, the list kept.
        const QString internal = CompleterFixture::file(QStringLiteral("matrizlot.txt"));
        SpecialFiles special(QFileInfo(internal).absolutePath());
        for (const QString &target : {special.fifo(), special.zero()}) {
            // link() does not replace an existing name, so the old one goes first. In the second
            // pass this removes the link made by the first, not the file it points to.
            QFile::remove(internal);
            // The paths from special are links themselves. Taking their target makes matrizlot.txt
            // point straight at the FIFO or the device.
            QVERIFY(QFile::link(QFileInfo(target).symLinkTarget(), internal));
            f->dialogs->clear();
            const SpecialFiles::Try t = special.try_([&] { w->abrirInternosClick(); });
            // Two separate conditions: the read did not wait, and it returned within the limit.
            // The measured milliseconds are printed on failure.
            QVERIFY2(!t.waited && t.ms < SpecialFiles::AtOnceMs, qPrintable(QString::number(t.ms)));
            QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Não foi possível ler o arquivo matrizlot.txt: o nome não "
                                                                     "é de um arquivo comum, mas de um dispositivo, de uma "
                                                                     "fila ou de um canal.")});
            QCOMPARE(CompleterFixture::textsOf(w->lines()), QStringList({"01 02 03 04 05", " 07 08"}));
        }
    }

    void sizesAreExclusive_data() { memberRows(); }
    void sizesAreExclusive()
    {
        CompleterWindow *w = openMember();
        const CompleterMember &m = w->member();
        // The first size in the member's table. The test needs it to differ from startSize, or
        // ticking it could not untick the start size.
        const int other = m.sizes.front().size;
        w->sizeBox(other)->setChecked(true);
        QVERIFY(!w->sizeBox(m.startSize)->isChecked());
        QCOMPARE(w->tickedSize(), other);
        // Unlike radio buttons, the ticked box can be cleared by itself. tickedSize() is then 0,
        // which the run answers with the member's own message, leaving the list alone.
        w->sizeBox(other)->setChecked(false);
        QCOMPARE(w->tickedSize(), 0);
        // A line has to be present, because an empty list is refused with a message of its own.
        w->ReceiveLines(CompleterFixture::linesOf({"01"}));
        w->gerarCombinacoesClick();
        QCOMPARE(f->dialogs->texts(), QStringList({QString::fromUtf8(m.sizeMessage)}));
        QCOMPARE(CompleterFixture::textsOf(w->lines()), QStringList({"01"}));
    }

    void runRefusesEmptyListsAndBadTokens()
    {
        CompleterWindow *w = f->open(GameCode::Lotofacil);
        w->gerarCombinacoesClick();
        w->ReceiveLines(CompleterFixture::linesOf({"01 02", "03 x4"}));
        w->gerarCombinacoesClick();
        QCOMPARE(f->dialogs->texts(), QStringList({"Não há jogos para completar.",
                                                   "A linha 2 tem um valor que não é número: \"x4\""}));
        QCOMPARE(CompleterFixture::textsOf(w->lines()), QStringList({"01 02", "03 x4"}));
    }

    // "Gerar" over a list: "Parar" leaves the list as it was; the run itself cuts and
    // completes the same lines from the same seed, whatever thread does it.
    void gerarStopsOrGivesTheSameLines()
    {
        // With the clock fixed, the stopped run and the full run start from the same seed.
        // setClock() returns the clock it replaces, which is kept to be put back.
        const Random::Clock before = Random::setClock([] { return quint64(4242); });
        CompleterWindow *w = f->open(GameCode::Lotofacil);
        const QStringList start{"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17", "01 02 03", "05 09"};
        w->ReceiveLines(CompleterFixture::linesOf(start));
        // The first line has 17 numbers for a size of 15, so the run asks before it starts and
        // needs a Yes, also when it is to be stopped.
        f->dialogs->answer(Dialogs::Yes);
        QVERIFY(pressParar([&] { w->gerarCombinacoesClick(); }));
        QCOMPARE(CompleterFixture::textsOf(w->lines()), start);
        f->dialogs->answer(Dialogs::Yes);
        w->gerarCombinacoesClick();
        // The first line lost 04, 06 and 17 to the cut, which leaves 14 of its own, and got 24.
        // The second got twelve numbers beside its three, the third thirteen beside its two.
        QCOMPARE(CompleterFixture::textsOf(w->lines()),
                 QStringList({"01 02 03 05 07 08 09 10 11 12 13 14 15 16 24", "01 02 03 04 06 07 08 10 12 14 16 18 20 22 24",
                              "02 04 05 06 08 09 10 12 14 16 18 20 22 24 25"}));
        Random::setClock(before);
    }

    void firstLineAboveTheSize()
    {
        CompleterWindow *w = f->open(GameCode::Lotofacil);
        const QStringList start{"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17", Fifteen};
        w->ReceiveLines(CompleterFixture::linesOf(start));
        f->dialogs->answer(Dialogs::No);
        w->gerarCombinacoesClick();
        // A No brings two texts: the question, then the refusal with the same figures. The list
        // stays as it was.
        QCOMPARE(f->dialogs->texts(),
                 QStringList({"Foi selecionado uma combinação máxima de 15 dezenas, já existem 17 dezenas. Deseja continuar",
                              "Não é possível completar as dezenas pois foi selecionado uma combinação máxima de 15 "
                              "dezenas e as combinações existentes já possuem 17 dezenas"}));
        QCOMPARE(CompleterFixture::textsOf(w->lines()), start);
        f->dialogs->answer(Dialogs::Yes);
        w->gerarCombinacoesClick();
        // Cut to 14 of its own numbers, then completed to 15; the line at 15 only sorted.
        QCOMPARE(w->lines().count(), 2);
        QCOMPARE(BetLine::count(w->lines().text(0)), 15);
        QCOMPARE(w->lines().text(1), QString::fromLatin1(Fifteen));
        QCOMPARE(w->lbNumJogos->text(), QStringLiteral("2 jogos com 15 números por jogo"));

        // A first line of exactly the size is asked about as well.
        const QStringList full{QString::fromLatin1(Fifteen), "01 02 03"};
        w->ReceiveLines(CompleterFixture::linesOf(full));
        // Texts of the runs before are cleared, so the comparison sees only the question and the
        // refusal of this one.
        f->dialogs->clear();
        f->dialogs->answer(Dialogs::No);
        w->gerarCombinacoesClick();
        QCOMPARE(f->dialogs->texts(),
                 QStringList({"Foi selecionado uma combinação máxima de 15 dezenas, já existem 15 dezenas. Deseja continuar",
                              "Não é possível completar as dezenas pois foi selecionado uma combinação máxima de 15 "
                              "dezenas e as combinações existentes já possuem 15 dezenas"}));
        QCOMPARE(CompleterFixture::textsOf(w->lines()), full);
        // Yes: a longer line further down is cut and completed to the size all the same.
        w->ReceiveLines(CompleterFixture::linesOf({QString::fromLatin1(Fifteen), "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17"}));
        f->dialogs->answer(Dialogs::Yes);
        w->gerarCombinacoesClick();
        QCOMPARE(w->lines().text(0), QString::fromLatin1(Fifteen));
        // The question looks at the first line alone, but the cut goes through the whole list: the
        // 17 numbers of the second line become 15.
        QCOMPARE(BetLine::count(w->lines().text(1)), 15);
    }

    void sendsInTheMembersMode_data() { memberRows(); }
    void sendsInTheMembersMode()
    {
        CompleterWindow *w = openMember();
        const CompleterMember &m = w->member();
        w->confeirJogosClick();   // empty: the sender's own message
        QCOMPARE(f->dialogs->texts(), QStringList({"Carregue um arquivo para poder enviar"}));
        QVERIFY(f->sender->sent.isEmpty());
        w->ReceiveLines(CompleterFixture::linesOf({"01 02 03"}));
        // Earlier starts are forgotten, so the count below belongs to this one send.
        f->starter->starts.clear();
        w->confeirJogosClick();
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent[0].gameCode, quint32(m.game));
        QCOMPARE(f->sender->sent[0].text, QByteArray("01 02 03\r\n"));
        // Start-first (Mega-Sena) starts the checking program every time.
        QCOMPARE(f->starter->starts.size(), m.sendMode == SendMode::StartFirst ? 1 : 0);
    }

    void handOffToTheRemover_data() { memberRows(); }
    void handOffToTheRemover()
    {
        CompleterWindow *w = openMember();
        const CompleterMember &m = w->member();
        w->eliminarPedrasClick();
        QCOMPARE(f->dialogs->texts(),
                 QStringList({"Você tem que gerar algum ou alguns jogos para abrir o eliminador de pedras"}));
        QVERIFY(!ToolWindowReference<Tfrm_retirar_pedras>());
        w->ReceiveLines(CompleterFixture::linesOf({"01 02 03", "04 05 06"}));
        // The copy is made off the window's thread; "Parar" opens nothing.
        QVERIFY(pressParar([&] { w->button(QLatin1String(m.removerButton))->Click(); }));
        QVERIFY(!ToolWindowReference<Tfrm_retirar_pedras>());
        // Run to its end, the same click must show the work box while the copy is made; only then
        // does the remover exist.
        QVERIFY(boxShowsWhile([&] { w->button(QLatin1String(m.removerButton))->Click(); }));
        CompleterFixture::settle();
        // A QPointer turns null when the remover is destroyed, which is what the last check relies
        // on; a plain pointer would dangle there.
        QPointer<Tfrm_retirar_pedras> r = ToolWindowReference<Tfrm_retirar_pedras>();
        QVERIFY(r);
        QVERIFY(r->gameRadio(QLatin1String(m.removerRadio))->isChecked());
        // isVisibleTo() asks whether the radio would show if the remover did, so the answer does
        // not depend on the state of its frame.
        QVERIFY(r->gameRadio(QLatin1String(m.removerRadio))->isVisibleTo(r));
        // The player maximising, restoring and clicking either frame: the frame hands its
        // first control the focus, which is no move of the player's into a list.
        w->window()->activateWindow();
        // Focus moves between controls only in an active window. Without waiting for it, the frame
        // clicks below would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        // Remover, completer, remover again: each frame gets the focus at least once after the
        // other had it. The casts give the list one element type.
        for (QWidget *tool : {static_cast<QWidget *>(r.data()), static_cast<QWidget *>(w), static_cast<QWidget *>(r.data())}) {
            auto *frame = qobject_cast<QMdiSubWindow *>(ToolWindows::frameOf(tool));
            QVERIFY(frame);
            frame->showMaximized();
            frame->showNormal();
            frame->mdiArea()->setActiveSubWindow(frame);
            CompleterFixture::settle();
        }
        QCOMPARE(r->box1().count(), 2);
        QCOMPARE(w->lines().count(), 2);
        // With the keep option on, the second hand-off adds its three lines to the two already
        // there, in the same window: 2 + 3 = 5, with one zero counter for each line.
        r->cb_concatenar->setChecked(true);
        w->ReceiveLines(CompleterFixture::linesOf({"07 08 09", "10 11 12", "13 14 15"}));
        w->eliminarPedrasClick();
        QCOMPARE(ToolWindowReference<Tfrm_retirar_pedras>(), r.data());
        QCOMPARE(r->box1().count(), 5);
        QCOMPARE(r->counters(), std::vector<int>(5, 0));
        QCOMPARE(r->lbNumJogos->text(), QStringLiteral("5 jogos com 3 números por jogo"));
        QCOMPARE(CompleterFixture::textsOf(r->box1()),
                 QStringList({"01 02 03", "04 05 06", "07 08 09", "10 11 12", "13 14 15"}));
        // The hand-off copies: the completer still holds its own three lines.
        QCOMPARE(CompleterFixture::textsOf(w->lines()), QStringList({"07 08 09", "10 11 12", "13 14 15"}));
        // Closing the completer frees the remover it owns.
        w->sairClick();
        CompleterFixture::settle();
        QVERIFY(!r);
    }
};

QTEST_MAIN(CompleterWindowTest)
#include "tst_completer_window.moc"
