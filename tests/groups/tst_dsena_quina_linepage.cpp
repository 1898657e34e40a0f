// The line page of the Dupla Sena and Quina combiners, one table of cases run on both
// windows: combining, concatenating, cleaning, files, sends and the boxes' internal file.
#include "CompositeLinePage.h"
#include "CompositeTestSupport.h"
#include "TFTrevanorcomposto_dsena.h"
#include "TFTrevanorcomposto_quina.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace CompositeSteps;

// One opened window as the tests see it: the combiner, its line page, the tab that holds the page,
// and which game it is. The flag is there because the two windows name some controls differently
// and differ in a few results, so a test can pick the right name or expectation on the spot.
struct Member {
    CompositeCombiner *w;
    CompositeLinePage *p;
    QWidget *tab;
    bool dsena;
};

// Runs each test once per game: the global table supplies the flag, open() turns it into a Member,
// and the test presses buttons by name and compares lists, labels, files and sends. The fixture is
// shared by the whole run, while windows are opened anew through open(), so a file left in the
// fixture's folder by one test can still be there for the next.
class LinePageTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    // Takes the game from the global row, so a test gets the right window without a parameter.
    // Call it once at the start of a test: it also empties the dialog record, and messages noted
    // before it are lost.
    Member open()
    {
        QFETCH_GLOBAL(bool, dsena);
        Member m{};
        m.dsena = dsena;
        if (dsena) {
            auto *w = OpenToolWindow<TFTrevanorcomposto_dsena>();
            m = {w, w->linePage, w->TabSheet4, true};
        } else {
            auto *w = OpenToolWindow<TFTrevanorcomposto_quina>();
            // Quina's tab is hidden, but its controls are still found by name, so the same presses
            // work on both windows.
            m = {w, w->linePage, w->combinar, false};
        }
        GroupsFixture::settle();
        // Whatever was shown while opening must not count, since tests compare the exact list of
        // dialogs.
        f->dialogs->clear();
        return m;
    }
    // The spin both operations read: for combining it is k, the lines taken at once; for
    // concatenating it is L, the lines joined into one. The two windows' names differ only in
    // letter case, so the lookup needs the exact spelling.
    static Controls::SpinEdit *k(const Member &m)
    {
        return m.w->names().control<Controls::SpinEdit>(m.dsena ? QStringLiteral("spinnumlinhas")
                                                                : QStringLiteral("SpinNumLinhas"));
    }
    static QString concat(const Member &m) { return m.dsena ? QStringLiteral("btnconcatenar") : QStringLiteral("SpeedButton43"); }

private slots:
    // A table filled in initTestCase_data is global: Qt Test repeats each test function for each
    // of its rows, on top of the function's own rows. concatenateLines has 5 rows of its own, so
    // it runs 5 x 2 = 10 times.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("dsena");
        QTest::newRow("Dupla Sena") << true;
        QTest::newRow("Quina") << false;
    }
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    // Qt Test calls this after each row, also after a failed one. open() clears the dialogs but
    // not the sends, so a test that counts sends from zero relies on this step.
    void cleanup() { f->closeAllAndSends(); }

    void namesCaptionsAndRanges()
    {
        const Member m = open();
        const int index = m.w->PageControl1->indexOf(m.tab);
        QCOMPARE(m.w->PageControl1->isTabVisible(index), m.dsena);   // Quina's tab is hidden
        QCOMPARE(m.w->PageControl1->tabText(index),
                 m.dsena ? QStringLiteral("combinar e concatenar") : QStringLiteral("Combinar e Concatenar"));
        Controls::SpinEdit *spin = k(m);
        QCOMPARE(spin->value(), 0);
        // No lower or upper limit, so 0 and negative values can really be entered; combineLines
        // depends on that for its k 0 and k -1 cases.
        QCOMPARE(spin->minValue(), INT_MIN);
        QCOMPARE(spin->maxValue(), INT_MAX);
        QCOMPARE(m.p->spinIniciar->maxValue(), 999999);
        QCOMPARE(m.p->spinLinhasPorGrupo->maxValue(), 999999);
        QCOMPARE(m.p->spinRetirar->minValue(), 1);
        QCOMPARE(m.p->spinRetirar->maxValue(), 9999);
        auto caption = [&m](const QString &name) { return m.w->names().control<Controls::SpeedButton>(name)->text(); };
        QCOMPARE(caption(QStringLiteral("SpeedButton48")), m.dsena ? QStringLiteral("Limpar <<<") : QStringLiteral("Limpar <"));
        QCOMPARE(caption(QStringLiteral("SpeedButton47")), m.dsena ? QStringLiteral("Limpar >>>") : QStringLiteral("Limpar >"));
        QCOMPARE(caption(m.dsena ? QStringLiteral("SpeedButton54") : QStringLiteral("SpeedButton18")), QStringLiteral("ordenar"));
        QCOMPARE(caption(concat(m)), QStringLiteral("concatenar linhas."));
        QCOMPARE(caption(QStringLiteral("SpeedButton52")), QStringLiteral("Enviar para  caixas em jogo"));
        QCOMPARE(caption(QStringLiteral("SpeedButton45")), QString::fromUtf8("Conferência"));
        QCOMPARE(caption(QStringLiteral("SpeedButton135")), QStringLiteral("conferencia n"));
        // These two buttons move the left list to and from the internal file, which internalFile
        // tries on Dupla Sena alone.
        QCOMPARE(m.p->findChild<QWidget *>(QStringLiteral("SpeedButton6")) != nullptr, m.dsena);
        QCOMPARE(m.p->findChild<QWidget *>(QStringLiteral("SpeedButton7")) != nullptr, m.dsena);
        QVERIFY(!m.w->names().has(QStringLiteral("cx6")));
        QVERIFY(!m.w->names().has(QStringLiteral("GroupBox10")));   // the Mega-Sena page's extras
        QVERIFY(m.w->names().has(QStringLiteral("cx5")));
    }

    void combineLines()
    {
        const Member m = open();
        // With k 2 the three lines give C(3, 2) = 3 pairs, in line order. "01 02" with "02 03"
        // becomes "01 02 03", because a number already in the joined line is not added again.
        fill(m.p->left(), {"01 02", "02 03", "04"});
        struct Case {
            int k;
            QStringList right;
            QString count;
        };
        const QList<Case> cases = {
            {2, {"01 02 03", "01 02 04", "02 03 04"}, QString::fromUtf8("3 combinações")},
            {1, {"01 02", "02 03", "04"}, QString::fromUtf8("3 combinações")},
            {4, {}, QString::fromUtf8("0 combinações")},   // above the lines: emptied
        };
        for (const Case &c : cases) {
            // fill appends, so from the second case on the list holds the previous result plus
            // "old". The exact comparison below therefore proves that combining replaces the whole
            // right list.
            fill(m.p->right(), {"old"});
            k(m)->setValue(c.k);
            m.w->names().press(QStringLiteral("SpeedButton42"));
            QCOMPARE(lines(m.p->right()), c.right);
            QCOMPARE(m.p->lblConta->text(), c.count);
        }
        // k 0 and below: nothing changes.
        for (int bad : {0, -1}) {
            // Needed because fill appends: in the second round "old" is still there and would
            // otherwise stand twice.
            m.p->right().clear();
            fill(m.p->right(), {"old"});
            k(m)->setValue(bad);
            m.w->names().press(QStringLiteral("SpeedButton42"));
            QCOMPARE(lines(m.p->right()), QStringList{"old"});
            // The k 4 case above ended on this same text, so the label is expected to keep it.
            QCOMPARE(m.p->lblConta->text(), QString::fromUtf8("0 combinações"));
        }
        // One line's repeats removed by whole numbers ("1" after "13" stays).
        m.p->left().clear();
        // Repeats go by exact text and the first one keeps its place: the second "13" is dropped,
        // while "01" and "1" count as different. With k 1 each line comes out alone, which shows
        // this step by itself.
        fill(m.p->left(), {"13 01 13 1", "01 05"});
        k(m)->setValue(1);
        m.w->names().press(QStringLiteral("SpeedButton42"));
        QCOMPARE(lines(m.p->right()), (QStringList{"13 01 1", "01 05"}));
        // C(200, 5) passes the cap: refused, the right list kept.
        m.p->left().clear();
        // C(200, 5) = 2,535,650,040, far above the limit of 50,000,000. The refusal has to come
        // before the right list is touched, so the k 1 result from above is still expected.
        fill(m.p->left(), numbered(200));
        k(m)->setValue(5);
        f->dialogs->clear();
        m.w->names().press(QStringLiteral("SpeedButton42"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Quantidade de combinações muito grande: 2.535.650.040. O limite é de "
                                               "50.000.000 combinações.")});
        QCOMPARE(lines(m.p->right()), (QStringList{"13 01 1", "01 05"}));
    }

    // A result starting at line i joins lines i, i+G, i+2G and so on, L of them, and i then moves
    // on by one. The last start that fits is 10 - (L - 1) x G: for G 5, L 2 that is 5, giving 5
    // results; for G 1, L 3 it is 8. Starts without a whole group give nothing.
    void concatenateLines_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("stride");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("right");
        QTest::newRow("G 5, L 2") << 1 << 5 << 2 << QStringList{"01 06", "02 07", "03 08", "04 09", "05 10"};
        QTest::newRow("G 1, L 2") << 1 << 1 << 2 << QStringList{"01 02", "02 03", "03 04", "04 05", "05 06", "06 07",
                                                                 "07 08", "08 09", "09 10"};
        QTest::newRow("G 1, L 3 whole groups only")
            << 1 << 1 << 3 << QStringList{"01 02 03", "02 03 04", "03 04 05", "04 05 06", "05 06 07", "06 07 08", "07 08 09", "08 09 10"};
        QTest::newRow("start 8, L 1") << 8 << 1 << 1 << QStringList{"08", "09", "10"};
        QTest::newRow("start past the end") << 11 << 1 << 2 << QStringList{};
    }
    void concatenateLines()
    {
        QFETCH(int, start);
        QFETCH(int, stride);
        QFETCH(int, lines);
        QFETCH(QStringList, right);
        const Member m = open();
        fill(m.p->left(), numbered(10));
        fill(m.p->right(), {"old"});
        m.p->spinIniciar->setValue(start);
        m.p->spinLinhasPorGrupo->setValue(stride);
        k(m)->setValue(lines);
        m.w->names().press(concat(m));
        // The helper is written with its namespace because the fetched column "lines" hides it
        // here. "old" must be gone, as the keep box is not ticked yet.
        QCOMPARE(CompositeSteps::lines(m.p->right()), right);
        QCOMPARE(m.p->lblConta->text(), QString::number(right.size()) + QString::fromUtf8(" concatenações"));
        // Kept: appended after the old lines. L 0: nothing, "0 concatenações".
        m.p->concatenar9->setChecked(true);
        m.w->names().press(concat(m));
        QCOMPARE(m.p->right().count(), 2 * right.size());
        // The keep box is still ticked, so an unchanged count shows that L 0 adds nothing; only
        // the label is rewritten.
        k(m)->setValue(0);
        m.w->names().press(concat(m));
        QCOMPARE(m.p->right().count(), 2 * right.size());
        QCOMPARE(m.p->lblConta->text(), QString::fromUtf8("0 concatenações"));
    }

    void cleaningTheRightList()
    {
        const Member m = open();
        // One line per case: a repeated number, an empty line, a double blank, a plain line and a
        // single digit. The button drops repeats and squeezes blanks but keeps the empty line, so
        // line positions do not shift.
        fill(m.p->right(), {"01 02 01", "", "03  04", "05 06 07", "1"});
        m.w->names().press(QStringLiteral("SpeedButton44"));
        QCOMPARE(lines(m.p->right()), (QStringList{"01 02", "", "03 04", "05 06 07", "1"}));
        m.p->right().clear();
        // Loaded again because the press above squeezed the double blank, which the count below
        // needs.
        fill(m.p->right(), {"01 02", "", "03  04", "05 06 07", "1"});
        m.p->lblConta->setText(QStringLiteral("x"));
        // Lines with fewer numbers than this value are removed. With 1 only the empty line goes;
        // with 3 "03  04" goes too, though splitting at each blank would have given it three
        // parts.
        m.p->spinRetirar->setValue(1);
        m.w->names().press(QStringLiteral("btnRetirar"));
        QCOMPARE(lines(m.p->right()), (QStringList{"01 02", "03  04", "05 06 07", "1"}));
        m.p->spinRetirar->setValue(3);
        m.w->names().press(QStringLiteral("btnRetirar"));
        QCOMPARE(lines(m.p->right()), QStringList{"05 06 07"});   // double blanks count no number
        // Only Dupla Sena reports what is left; the "x" set earlier shows that Quina leaves the
        // label alone.
        QCOMPARE(m.p->lblConta->text(),
                 m.dsena ? QString::fromUtf8("1 Combinações que Restaram") : QStringLiteral("x"));
        m.p->spinRetirar->setValue(9999);
        m.w->names().press(QStringLiteral("btnRetirar"));
        QVERIFY(m.p->right().isEmpty());
    }

    void filesAndSorting()
    {
        const Member m = open();
        // The literal is split after \xBF because a hex escape takes all hex digits that follow,
        // so "\xBF13" would be read as one escape. The content mixes a byte order mark, a tab, CR
        // LF and repeated numbers.
        f->folder->writeFile(QStringLiteral("j.txt"), "\xEF\xBB\xBF" "13 05 05 01\r\n07\tab 07\r\n");
        fill(m.p->left(), {"zz"});
        f->dialogs->answerText(f->folder->file(QStringLiteral("j.txt")));
        m.w->names().press(QStringLiteral("Button1"));
        // Loading sorts each line, drops its repeats and ends it with a blank: "13 05 05 01"
        // becomes "01 05 13 ". The label says 3 numbers, as the first line has, although the
        // second has two.
        QCOMPARE(lines(m.p->left()), (QStringList{"01 05 13 ", "07 ab "}));
        QCOMPARE(m.p->lbnumjogos14->text(), QString::fromUtf8("2 jogos com 3 números"));
        m.p->concatenar8->setChecked(true);
        f->dialogs->answerText(f->folder->file(QStringLiteral("j.txt")));
        m.w->names().press(QStringLiteral("Button1"));
        QCOMPARE(m.p->left().count(), 4);
        // A missing file: the error box, the list as it was.
        f->dialogs->clear();
        f->dialogs->answerText(f->folder->file(QStringLiteral("none.txt")));
        m.w->names().press(QStringLiteral("Button1"));
        QVERIFY(!f->dialogs->shown().isEmpty());
        QCOMPARE(f->dialogs->shown().last().kind, Dialogs::Kind::Error);
        QCOMPARE(m.p->left().count(), 4);

        // "ordenar" keeps the list sorted.
        m.w->names().press(m.dsena ? QStringLiteral("SpeedButton54") : QStringLiteral("SpeedButton18"));
        fill(m.p->left(), {"02 "});
        // The line added after the press lands in its sorted place, and equal lines stay: 4 + 1 =
        // 5, the number of line ends the saved left list must have below.
        QCOMPARE(lines(m.p->left()), (QStringList{"01 05 13 ", "01 05 13 ", "02 ", "07 ab ", "07 ab "}));

        // Saves: every line and CR LF, ".txt" added, replaced without a question.
        fill(m.p->right(), {"01 02", "03"});
        f->folder->writeFile(QStringLiteral("r.txt"), "old\r\n");
        f->dialogs->answerText(f->folder->file(QStringLiteral("r")));
        m.w->names().press(QStringLiteral("SpeedButton49"));
        QCOMPARE(f->folder->readFile(QStringLiteral("r.txt")), QByteArray("01 02\r\n03\r\n"));
        f->dialogs->answerText(f->folder->file(QStringLiteral("l.txt")));
        m.w->names().press(QStringLiteral("SpeedButton53"));
        QCOMPARE(f->folder->readFile(QStringLiteral("l.txt")).count("\r\n"), 5);
        // The keep box of the left list is still ticked from above, yet the clear button empties
        // the list all the same.
        m.w->names().press(QStringLiteral("SpeedButton48"));
        m.w->names().press(QStringLiteral("SpeedButton47"));
        QVERIFY(m.p->left().isEmpty() && m.p->right().isEmpty());
    }

    void sendsToBoxesAndChecking()
    {
        const Member m = open();
        fill(m.w->box(3), {"keep"});
        m.w->PageControl1->setCurrentWidget(m.tab);
        m.w->names().press(QStringLiteral("SpeedButton52"));   // no box ticked
        QCOMPARE(lines(m.w->box(3)), QStringList{"keep"});
        // The tick boxes count from 0 and the game boxes from 1, so cx[2] stands for box 3. An
        // empty right list still overwrites a ticked box, but the page does not change; it moves
        // to the games page only when there are lines to send.
        m.p->cx[2]->setChecked(true);
        m.w->names().press(QStringLiteral("SpeedButton52"));   // empty right list: box 3 emptied
        QVERIFY(m.w->box(3).isEmpty());
        QCOMPARE(m.w->PageControl1->currentWidget(), m.tab);
        fill(m.p->right(), {"01 02 03 04 05"});
        m.w->boxLabel(2)->setText(QStringLiteral("label"));
        m.p->cx[1]->setChecked(true);
        m.w->names().press(QStringLiteral("SpeedButton52"));
        QCOMPARE(lines(m.w->box(2)), QStringList{"01 02 03 04 05"});
        QCOMPARE(m.w->boxLabel(2)->text(), QStringLiteral("label"));
        QCOMPARE(m.w->PageControl1->currentWidget(), m.w->TabJogos);

        const quint32 code = quint32(gameInfo(m.dsena ? GameCode::DuplaSena : GameCode::Quina).codeValue());
        m.w->names().press(QStringLiteral("SpeedButton45"));
        // A line unlike the one in the right list, so the sent texts show which list each button
        // took.
        fill(m.w->box(1), {"06 07 08 09 10"});
        m.w->names().press(QStringLiteral("SpeedButton135"));
        QCOMPARE(f->sender->sent.size(), 2);
        QCOMPARE(f->sender->sent[0].text, QByteArray("01 02 03 04 05\r\n"));
        QCOMPARE(f->sender->sent[1].text, QByteArray("06 07 08 09 10\r\n"));
        QCOMPARE(f->sender->sent[1].gameCode, code);
    }

    void internalFile()
    {
        const Member m = open();
        const QStringList radios = m.dsena ? QStringList{"RadioButton14", "RadioButton15", "RadioButton16"}
                                           : QStringList{"RadioButton17", "RadioButton18", "RadioButton19"};
        QCOMPARE(m.w->names().control<QRadioButton>(radios[1])->text(), QStringLiteral("Savar J/internos"));
        // The save radios share their parent with the join radios.
        QCOMPARE(m.w->names().widget(radios[0])->parentWidget(), m.w->names().widget(QStringLiteral("rb2"))->parentWidget());
        // From here on this string hides the open() method, which is why the window is opened
        // first.
        const QString open = m.dsena ? QStringLiteral("SpeedButton5") : QStringLiteral("SpeedButton22");
        // The folder outlives a single test, and this test writes the file itself, so the first
        // game's run could leave one behind for the second.
        QFile::remove(f->folder->file(QStringLiteral("matrizlot.txt")));
        f->dialogs->clear();
        fill(m.w->box(1), {"old"});
        m.w->names().press(open);   // matrizlot.txt missing: the error, box 1 kept
        QCOMPARE(f->dialogs->shown().size(), 1);
        QVERIFY(!f->dialogs->texts().isEmpty());
        QVERIFY(f->dialogs->texts().first().contains(QStringLiteral("matrizlot.txt")));
        QCOMPARE(lines(m.w->box(1)), QStringList{"old"});

        fill(m.w->box(2), {"01 02", "03 04"});
        // The middle radio saves box 2. It acts on the change to ticked, without a separate save
        // button.
        m.w->names().control<QRadioButton>(radios[1])->setChecked(true);
        QCOMPARE(f->folder->readFile(QStringLiteral("matrizlot.txt")), QByteArray("01 02\r\n03 04\r\n"));
        // The ticked radio pressed again writes nothing.
        f->folder->writeFile(QStringLiteral("matrizlot.txt"), "05\r\n");
        // A click on a radio that is already ticked does not change its state. The hand-written
        // "05" would be overwritten by box 2 if the click itself saved.
        m.w->names().control<QRadioButton>(radios[1])->click();
        QCOMPARE(f->folder->readFile(QStringLiteral("matrizlot.txt")), QByteArray("05\r\n"));
        m.w->boxLabel(1)->setText(QStringLiteral("label"));
        m.w->names().press(open);
        // Loading replaces "old" instead of adding to it, and the box's own label is left as it
        // was.
        QCOMPARE(lines(m.w->box(1)), QStringList{"05"});
        QCOMPARE(m.w->boxLabel(1)->text(), QStringLiteral("label"));
        if (m.dsena) {   // the left list to and from the file
            fill(m.p->left(), {"11 12"});
            m.w->names().press(QStringLiteral("SpeedButton6"));
            QCOMPARE(f->folder->readFile(QStringLiteral("matrizlot.txt")), QByteArray("11 12\r\n"));
            m.p->left().clear();
            m.w->names().press(QStringLiteral("SpeedButton7"));
            QCOMPARE(lines(m.p->left()), QStringList{"11 12"});
        }
    }

    void stonesReordered()
    {
        const Member m = open();
        // Two groups of three. The clicks are out of order on purpose: sorting runs across both
        // groups, so 01 05 12 fill the first and 19 30 44 the second, whatever group they were
        // clicked into.
        sizes(m.w, 0, 3, 2, 6);
        click(m.w, {30, 12, 5, 44, 1, 19});
        m.w->names().press(QStringLiteral("btnOrdenar"));
        QCOMPARE(m.w->pad().grids().groupRow(0), (QStringList{"01", "05", "12"}));
        QCOMPARE(m.w->pad().grids().groupRow(1), (QStringList{"19", "30", "44"}));
        // A number freed from the middle leaves a gap: no number stands twice afterwards.
        click(m.w, {12});
        m.w->names().press(QStringLiteral("btnOrdenar"));
        QStringList cells = m.w->pad().grids().groupRow(0) + m.w->pad().grids().groupRow(1);
        // Blank cells are dropped, so the test fixes the order of the five numbers but not where
        // the gap stands.
        cells.removeAll(QString());
        QCOMPARE(cells, (QStringList{"01", "05", "19", "30", "44"}));
        m.w->names().press(QStringLiteral("btnEmbaralhar"));
        cells = m.w->pad().grids().groupRow(0) + m.w->pad().grids().groupRow(1);
        cells.removeAll(QString());
        // A shuffle has no fixed order, so the cells are sorted before comparing: no number may be
        // lost or doubled.
        cells.sort();
        QCOMPARE(cells, (QStringList{"01", "05", "19", "30", "44"}));
    }

    // Quina: "Combinar e Concatenar " builds into the left list; its page's tab is hidden,
    // so Configurações stays in front.
    void quinaBuildIntoTheLeftList()
    {
        // Read before open(), so the Dupla Sena run is skipped without opening a window.
        QFETCH_GLOBAL(bool, dsena);
        if (dsena)
            QSKIP("Quina only");
        const Member m = open();
        QCOMPARE(m.w->names().control<Controls::SpeedButton>(QStringLiteral("btnmontarjogos14"))->text(),
                 QStringLiteral("Combinar e Concatenar "));
        // Six groups of one number and games of five: C(6, 5) = 6 games, the count expected below.
        sizes(m.w, 0, 1, 6, 5);
        click(m.w, {1, 2, 3, 4, 5, 6});
        fill(m.p->left(), {"old"});
        f->answerCount();
        m.w->names().press(QStringLiteral("btnmontarjogos14"));
        QCOMPARE(m.p->left().count(), 6);
        QCOMPARE(m.p->lbnumjogos14->text(), QString::fromUtf8("6 jogos com 5 números"));
        QCOMPARE(m.w->PageControl1->currentWidget(), m.w->TabConfigs);
        // Kept, then stopped: only this build's lines go.
        m.p->concatenar8->setChecked(true);
        f->answerCount();
        // Has to be set before the press, since the build runs inside it. The stopped build must
        // take back its own lines and no others: the six from the first build stay, where a full
        // second build would have made twelve.
        duringBuild(m.w, [m] { m.w->btnCancelarMontagem->Click(); });
        m.w->names().press(QStringLiteral("btnmontarjogos14"));
        QCOMPARE(m.p->left().count(), 6);
    }
};

// The .moc include has to follow, because a class with Q_OBJECT declared in a .cpp file gets its
// meta-object code from there.
QTEST_MAIN(LinePageTest)
#include "tst_dsena_quina_linepage.moc"
