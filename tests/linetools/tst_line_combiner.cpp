// The line combiner: combination and run groups, joining, select, divide, cleaning,
// files and the caps of a run.
#include "BetListModel.h"
#include "BetListView.h"
#include "LineCombining.h"
#include "Random.h"
#include "ScriptedDialogs.h"
#include "TFDavuzideRiroro2.h"
#include "TestProgramFolder.h"
#include "WorkBox.h"

#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTest>

namespace {

CompactLines linesOf(const QStringList &texts)
{
    CompactLines out;
    for (const QString &t : texts)
        out.append(QStringView(t));
    return out;
}

QStringList textsOf(const CompactLines &lines)
{
    QStringList out;
    for (qsizetype i = 0; i < lines.count(); ++i)
        out << lines.text(i);
    return out;
}

QStringList textsOf(const BetListModel &m)
{
    return textsOf(m.lines());
}

const QString Fifteen1 = QStringLiteral("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15");
const QString Fifteen2 = QStringLiteral("11 12 13 14 15 16 17 18 19 20 21 22 23 24 25");

} // namespace

class LineCombinerTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestProgramFolder> m_folder;
    ScriptedDialogs *m_dialogs = nullptr;
    QPointer<TFDavuzideRiroro2> m_w;

    TFDavuzideRiroro2 *open(const QStringList &lines)
    {
        m_w = OpenLineCombiner(nullptr, linesOf(lines));
        return m_w;
    }

private slots:
    void initTestCase() { m_folder = std::make_unique<TestProgramFolder>(TestProgramFolder::WithConf); }
    void init() { m_dialogs = &ScriptedDialogs::installNew(); }
    void cleanup() { delete m_w.data(); }

    void groups_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("s");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("combine") << "combine" << 4 << 2 << 1 << 1 << QStringList{"A B", "A C", "A D", "B C", "B D", "C D"};
        QTest::newRow("combine blocks of 2") << "combine" << 4 << 2 << 2 << 1 << QStringList{"A C", "A D", "B C", "B D"};
        QTest::newRow("combine from line 2") << "combine" << 4 << 2 << 1 << 2 << QStringList{"B C", "B D", "C D"};
        QTest::newRow("combine k above n") << "combine" << 1 << 2 << 1 << 1 << QStringList{};
        QTest::newRow("combine k below 2") << "combine" << 4 << 1 << 1 << 1 << QStringList{};
        QTest::newRow("combine g below 1") << "combine" << 4 << 2 << 0 << 1 << QStringList{};
        QTest::newRow("runs at distance 3") << "concat" << 6 << 2 << 3 << 1 << QStringList{"A D", "B E", "C F"};
        QTest::newRow("runs of 2") << "concat" << 6 << 2 << 1 << 1 << QStringList{"A B", "B C", "C D", "D E", "E F"};
        QTest::newRow("runs of 3 from 3") << "concat" << 6 << 3 << 1 << 3 << QStringList{"C D E", "D E F"};
        QTest::newRow("complete runs only") << "concat" << 5 << 2 << 3 << 1 << QStringList{"A D", "B E"};
        QTest::newRow("runs s below 1") << "concat" << 5 << 2 << 1 << 0 << QStringList{};
    }
    void groups()
    {
        QFETCH(QString, kind);
        QFETCH(int, lines);
        QFETCH(int, k);
        QFETCH(int, g);
        QFETCH(int, s);
        QFETCH(QStringList, expected);
        QStringList source;
        for (int i = 0; i < lines; ++i)
            source << QString(QChar('A' + i));
        const auto out = kind == QLatin1String("combine")
                              ? LineCombining::combine(linesOf(source), k, g, s)
                              : LineCombining::concatenate(linesOf(source), k, g, s);
        QCOMPARE(out.stop, LineCombining::Stop::None);
        QCOMPARE(textsOf(out.lines), expected);
    }

    void joiningKeepsInnerBlanks()
    {
        TFDavuzideRiroro2 *w = open({"01 02", "02 03", " 04"});
        w->btnCombinar->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 02 02 03", "01 02  04", "02 03  04"}));
        QCOMPARE(w->lblConta->text(), QStringLiteral("3 combinações"));
        w->btnRetirarRepetidos->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 02 03", "01 02 04", "02 03 04"}));
        QCOMPARE(QString::fromLatin1(LineCombining::withoutRepeats("105 05 01 05")), QStringLiteral("105 05 01"));
    }

    void retirarShortLines()
    {
        TFDavuzideRiroro2 *w = open({});
        const QStringList lines{"01 02 03 04 05", "01 02 03 04 05 06", "", "1", "01"};
        w->results().setLines(linesOf(lines));
        w->spinRetirar->setValue(1);
        w->btnRetirar->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 02 03 04 05", "01 02 03 04 05 06", "01"}));
        w->spinRetirar->setValue(6);
        w->btnRetirar->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 02 03 04 05 06"}));
    }

    // Each line as taking out repeats leaves it, and whether a list of it comes back as it
    // was: tokens are compared as written ("5" is not "05"), blanks at the ends and
    // between tokens go.
    void repeatsLineByLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << QByteArray("01 02 03") << QByteArray("01 02 03");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("one digit and two") << QByteArray("5 05 50") << QByteArray("5 05 50");
        QTest::newRow("one digit twice") << QByteArray("5 6 5") << QByteArray("5 6");
        QTest::newRow("last two the same") << QByteArray("01 02 02") << QByteArray("01 02");
        QTest::newRow("words") << QByteArray("ab 01 ab") << QByteArray("ab 01");
        QTest::newRow("three digits") << QByteArray("100 10 100") << QByteArray("100 10");
        QTest::newRow("blank at the end") << QByteArray("01 02 ") << QByteArray("01 02");
        QTest::newRow("blank at the start") << QByteArray(" 01 02") << QByteArray("01 02");
        QTest::newRow("two blanks between") << QByteArray("01  02") << QByteArray("01 02");
        QTest::newRow("blanks only") << QByteArray("  ") << QByteArray();
    }
    void repeatsLineByLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, expected);
        QCOMPARE(LineCombining::withoutRepeats(QByteArrayView(line)), expected);
        // The line deep in a long list (read in pieces, held in blocks a copy shares),
        // between lines that stay.
        const QByteArray other = Fifteen1.toLatin1();
        CompactLines list;
        for (int i = 0; i < 120000; ++i)
            list.append(i == 70000 ? QByteArrayView(line) : QByteArrayView(other));
        const CompactLines out = LineCombining::withoutRepeats(list);
        QCOMPARE(out.line(0).data() == list.line(0).data(), line == expected);
        QCOMPARE(out.count(), list.count());
        QCOMPARE(out.line(70000), QByteArrayView(expected));
        QCOMPARE(out.line(69999), QByteArrayView(other));
        QCOMPARE(out.line(70001), QByteArrayView(other));
    }

    // A list that taking out repeats or short lines leaves as it is comes back sharing its
    // bytes (the whole game is not held twice); a line that changes anywhere gives a list
    // of its own, every line in its place.
    void unchangedListsAreNotCopied_data()
    {
        QTest::addColumn<int>("changedAt");   // -1: no line changes
        for (int at : {-1, 0, 7, 199999})
            QTest::addRow("%d", at) << at;
    }
    void unchangedListsAreNotCopied()
    {
        QFETCH(int, changedAt);
        CompactLines big;
        for (int i = 0; i < 200000; ++i) {
            QByteArray line = QByteArray::number(10 + i % 80) + " 02 03 04 05 06 07 08";   // 4.6 MB in all
            if (i == changedAt)
                line = "05 05 06";   // a repeat, and short
            big.append(QByteArrayView(line));
        }
        const CompactLines noRepeats = LineCombining::withoutRepeats(big);
        const CompactLines noShort = LineCombining::withoutShortLines(big, 4);
        QCOMPARE(noRepeats.line(0).data() == big.line(0).data(), changedAt < 0);
        QCOMPARE(noShort.line(0).data() == big.line(0).data(), changedAt < 0);
        QCOMPARE(noRepeats.count(), big.count());
        QCOMPARE(noShort.count(), big.count() - (changedAt < 0 ? 0 : 1));
        for (const qsizetype i : {qsizetype(0), qsizetype(6), qsizetype(7), qsizetype(8), big.count() - 1}) {
            QCOMPARE(noRepeats.line(i), i == changedAt ? QByteArrayView("05 06") : big.line(i));
            const qsizetype from = changedAt >= 0 && i >= changedAt && i < big.count() - 1 ? i + 1 : i;
            if (i < noShort.count())
                QCOMPARE(noShort.line(i), big.line(from));
        }
    }

    // Taking out repeats or short lines works off the window's thread (the list may be the
    // whole game) under a box; "Parar" leaves the results as they were.
    void pararLeavesTheResults()
    {
        TFDavuzideRiroro2 *w = open({});
        const QStringList lines{"01 01 02", "01 02 03 04 05 06", "1"};
        w->results().setLines(linesOf(lines));
        w->spinRetirar->setValue(2);
        QVERIFY(pressParar([&] { w->btnRetirarRepetidos->Click(); }));
        QCOMPARE(textsOf(w->results()), lines);
        QVERIFY(pressParar([&] { w->btnRetirar->Click(); }));
        QCOMPARE(textsOf(w->results()), lines);
        QVERIFY(m_dialogs->shown().isEmpty());
        w->btnRetirarRepetidos->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 02", "01 02 03 04 05 06", "1"}));
        w->btnRetirar->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 02", "01 02 03 04 05 06"}));
    }

    // "Ordenar" sorts off the window's thread: "Parar" leaves the lines and the mode as
    // they were; the sort is stable and folds case as the list's own order does.
    void sortingStops()
    {
        TFDavuzideRiroro2 *w = open({});
        const QStringList lines{"b", "A 2", "a 2", "", "a 1", "B"};
        w->results().setLines(linesOf(lines));
        w->results().setItemIndex(1);
        QVERIFY(pressParar([&] { w->btnOrdenar->Click(); }));
        QCOMPARE(textsOf(w->results()), lines);
        QVERIFY(!w->results().isSorted());
        QCOMPARE(w->results().itemIndex(), 1);
        QVERIFY(boxShowsWhile([&] { w->btnOrdenar->Click(); }));
        QCOMPARE(textsOf(w->results()), QStringList({"", "a 1", "A 2", "a 2", "b", "B"}));
        QVERIFY(w->results().isSorted());
        QCOMPARE(w->results().itemIndex(), -1);
        w->results().add(QStringLiteral("a 3"));
        QCOMPARE(w->results().text(4), QStringLiteral("a 3"));
        // Without upper case the plain bytes decide: a line before the longer ones it begins.
        QCOMPARE(textsOf(LineCombining::inTextOrder(linesOf({"01 02", "01", "", "03", "0"}))),
                 QStringList({"", "0", "01", "01 02", "03"}));
        // The sorted list has no line marked.
        CompactLines marked = linesOf({"b", "a"});
        marked.setMarked(0, true);
        QCOMPARE(LineCombining::inTextOrder(marked).markedCount(), qsizetype(0));
    }

    void sortedStaysSortedAndAppending()
    {
        TFDavuzideRiroro2 *w = open({"05", "01", "03"});
        w->btnConcatenar->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"05 01", "01 03"}));
        QCOMPARE(w->lblConta->text(), QStringLiteral("2 concatenações"));
        w->btnOrdenar->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 03", "05 01"}));
        w->chkBoxNaoApagar->setChecked(true);
        w->btnCombinar->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"01 03", "01 03", "05 01", "05 01", "05 03"}));
        QCOMPARE(w->lblConta->text(), QStringLiteral("5 combinações"));
    }

    void selectCuts()
    {
        QCOMPARE(textsOf(LineCombining::cuts(linesOf({"01 02 03 04 05 06", "01 02 03 04"}), 3, 2)),
                 QStringList({"02 03 04", "02 03 04"}));
        QCOMPARE(textsOf(LineCombining::cuts(linesOf({"01 02 03 04"}), 2, 5)), QStringList({""}));
        TFDavuzideRiroro2 *w = open({"01 02 03 04 05 06", "01 02 03 04", "10 11 12 13 14 15"});
        // Leaving the divide for the select sets P back to 0, or "Executar" would divide.
        w->radioDividirLinhas->setChecked(true);
        w->spinDividirLinhas->setValue(3);
        w->radioSelecionarPedras->setChecked(true);
        QVERIFY(w->spinSelecionarQtePedras->isEnabled());
        QVERIFY(!w->spinDividirLinhas->isEnabled());
        QCOMPARE(w->spinDividirLinhas->value(), 0);
        w->spinSelecionarQtePedras->setValue(2);
        w->spinInicioSelecaoPedras->setValue(5);
        w->btnExecDivisao->Click();
        // Only the first line has a fifth and sixth number; the empty cut joins as nothing.
        QCOMPARE(textsOf(w->results()), QStringList({"05 06", "14 15"}));
        QCOMPARE(w->lblConta->text(), QStringLiteral("2 sequências"));
        // f = 0 with t set: "Executar" does nothing at all.
        w->spinInicioSelecaoPedras->setValue(0);
        w->btnExecDivisao->Click();
        QCOMPARE(textsOf(w->results()), QStringList({"05 06", "14 15"}));
        QCOMPARE(w->lblConta->text(), QStringLiteral("2 sequências"));
    }

    void divideIntoRandomParts()
    {
        Random::setSeed(1234);
        TFDavuzideRiroro2 *w = open({Fifteen1, Fifteen2});
        w->radioDividirLinhas->setChecked(true);
        QVERIFY(w->spinDividirLinhas->isEnabled());
        QVERIFY(!w->spinSelecionarQtePedras->isEnabled());
        w->spinDividirLinhas->setValue(3);
        w->btnExecDivisao->Click();
        QCOMPARE(w->results().count(), 3);
        QCOMPARE(w->lblConta->text(), QStringLiteral("3 sequências"));
        QSet<QString> seen;
        for (const QString &line : textsOf(w->results())) {
            QVERIFY2(line.startsWith(Fifteen1 + QLatin1Char(' ')), qPrintable(line));
            const QStringList part = line.mid(Fifteen1.size() + 1).split(QLatin1Char(' '));
            QCOMPARE(part.size(), 5);
            for (const QString &n : part) {
                QVERIFY(Fifteen2.contains(n));
                QVERIFY(!seen.contains(n));
                seen.insert(n);
            }
        }
        QCOMPARE(seen.size(), 15);

        // P = 1 with no selection does nothing.
        const QStringList before = textsOf(w->results());
        w->spinDividirLinhas->setValue(1);
        w->btnExecDivisao->Click();
        QCOMPARE(textsOf(w->results()), before);
        w->radioNaoDividirNaoSelecionar->setChecked(true);
        QCOMPARE(w->spinDividirLinhas->value(), 0);
        QVERIFY(!w->spinDividirLinhas->isEnabled());
    }

    void divideEdges()
    {
        Random::setSeed(7);
        // A first line shorter than P gives the block size 0: no block rule, no fault.
        auto out = LineCombining::divide(linesOf({"01", Fifteen2}), 2, 1, 1, 3, false);
        QCOMPARE(out.lines.count(), 3);
        // With the complement both lines are split; one part of each, never two of one line.
        out = LineCombining::divide(linesOf({Fifteen1, Fifteen2}), 2, 1, 1, 3, true);
        // six parts, blocks of 5 positions: only pairs with the last part pass, two of them
        // from one line.
        QCOMPARE(out.lines.count(), 3);
        for (const QString &line : textsOf(out.lines)) {
            const QStringList n = line.split(QLatin1Char(' '));
            QCOMPARE(n.size(), 10);
        }
        // P above a line's numbers: no lines.
        QCOMPARE(LineCombining::divide(linesOf({Fifteen1, "01 02"}), 2, 1, 1, 3, false).lines.count(), 0);
        QCOMPARE(LineCombining::splitIntoParts("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", 4).size(), 4);
        QCOMPARE(LineCombining::splitIntoParts("01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", 4)[0].size(), 8);
        // P equal to the line's numbers: one number a part, each number once.
        const QList<QByteArray> ones = LineCombining::splitIntoParts("07 08 09", 3);
        QCOMPARE(ones.size(), 3);
        QCOMPARE(QSet<QByteArray>(ones.begin(), ones.end()), (QSet<QByteArray>{"07", "08", "09"}));
    }

    void caps()
    {
        // C(100, 5) is refused before any work; both lists stay.
        QStringList hundred;
        for (int i = 1; i <= 100; ++i)
            hundred << QString::number(i);
        TFDavuzideRiroro2 *w = open(hundred);
        w->results().add(QStringLiteral("keep"));
        w->SpinNumLinhas->setValue(5);
        w->btnCombinar->Click();
        QCOMPARE(m_dialogs->texts(), QStringList({"Quantidade de combinações muito grande: 75.287.520. O limite é de "
                                                  "50.000.000 combinações."}));
        QCOMPARE(textsOf(w->results()), QStringList({"keep"}));
        QCOMPARE(w->source().count(), 100);
        QCOMPARE(w->lblConta->text(), QStringLiteral("lblContar"));
        // Ten digits: a dot before every group of three, none at the front.
        QCOMPARE(LineCombining::tooManyCombinationsText(1192052400),
                 QStringLiteral("Quantidade de combinações muito grande: 1.192.052.400. O limite é de 50.000.000 "
                                "combinações."));

        // Lines and bytes past the caps: the result is dropped and the run says why.
        const CompactLines four = linesOf({"A", "B", "C", "D"});
        auto out = LineCombining::combine(four, 2, 1, 1, {LineCombining::MaxLines - 2, 0});
        QCOMPARE(out.stop, LineCombining::Stop::TooManyLines);
        QVERIFY(out.lines.isEmpty());
        // Reaching the cap exactly is still allowed.
        out = LineCombining::combine(four, 2, 1, 1, {LineCombining::MaxLines - 6, 0});
        QCOMPARE(out.stop, LineCombining::Stop::None);
        QCOMPARE(out.lines.count(), 6);
        out = LineCombining::concatenate(four, 2, 1, 1, {0, LineCombining::MaxBytes - 6});
        QCOMPARE(out.stop, LineCombining::Stop::TooManyLines);
        QCOMPARE(LineCombining::tooManyLinesText(),
                 QStringLiteral("Quantidade de linhas muito grande: o resultado passaria de 5.000.000 linhas."));
        // A run told to stop drops what it built.
        QStringList many;
        for (int i = 0; i < 300; ++i)
            many << QStringLiteral("%1").arg(i);
        out = LineCombining::combine(linesOf(many), 2, 1, 1, {}, [] { return false; });
        QCOMPARE(out.stop, LineCombining::Stop::Cancelled);
        QVERIFY(out.lines.isEmpty());
    }

    void refusedRequestsGiveNoLines()
    {
        TFDavuzideRiroro2 *w = open({"01 02"});
        w->results().add(QStringLiteral("old"));
        w->btnCombinar->Click();   // k = 2 with one line
        QVERIFY(w->results().isEmpty());
        QCOMPARE(w->lblConta->text(), QStringLiteral("0 combinações"));
        QVERIFY(m_dialogs->shown().isEmpty());
    }

    void files()
    {
        TFDavuzideRiroro2 *w = open({"x"});
        m_folder->writeFile(QStringLiteral("in.txt"), " 01 02\r\n05 04\r\n\r\n");
        m_dialogs->answerText(m_folder->file(QStringLiteral("in.txt")));
        w->btnImportarArquivo->Click();
        QCOMPARE(textsOf(w->source()), QStringList({" 01 02", "05 04", ""}));
        QVERIFY(!m_dialogs->shown().isEmpty());
        QCOMPARE(m_dialogs->shown().last().buttons, QStringList({"Texto|*.txt|Todos|*.*"}));
        // Unreadable: the list stays, the player is told.
        m_dialogs->answerText(m_folder->file(QStringLiteral("none.txt")));
        w->btnImportarArquivo->Click();
        QCOMPARE(w->source().count(), 3);
        QVERIFY(!m_dialogs->texts().isEmpty());
        QCOMPARE(m_dialogs->texts().last(), QStringLiteral("Não foi possível ler o arquivo none.txt: o arquivo não existe."));
        // Empty file: an empty source.
        m_folder->writeFile(QStringLiteral("empty.txt"), "");
        m_dialogs->answerText(m_folder->file(QStringLiteral("empty.txt")));
        w->btnImportarArquivo->Click();
        QVERIFY(w->source().isEmpty());

        w->results().setLines(linesOf({"01 02", "03"}));
        // Written off the window's thread: "Parar" writes nothing.
        m_dialogs->answerText(m_folder->file(QStringLiteral("jogos")));
        QVERIFY(pressParar([&] { w->btnSalvar->Click(); }));
        QVERIFY(!QFile::exists(m_folder->file(QStringLiteral("jogos.txt"))));
        m_dialogs->answerText(m_folder->file(QStringLiteral("jogos")));
        w->btnSalvar->Click();
        QCOMPARE(m_folder->readFile(QStringLiteral("jogos.txt")), QByteArray("01 02\r\n03\r\n"));
        m_dialogs->answerText(m_folder->file(QStringLiteral("jogos.apo")));
        w->btnSalvar->Click();
        QCOMPARE(m_folder->readFile(QStringLiteral("jogos.apo")), QByteArray("01 02\r\n03\r\n"));
    }

    void floatingAndFreedOnClose()
    {
        QWidget owner;
        QPointer<TFDavuzideRiroro2> w = OpenLineCombiner(&owner, linesOf({"01"}));
        QVERIFY(w->isWindow());
        QCOMPARE(w->windowTitle(), QStringLiteral("Combinar Linhas 2"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }
};

QTEST_MAIN(LineCombinerTest)
#include "tst_line_combiner.moc"
