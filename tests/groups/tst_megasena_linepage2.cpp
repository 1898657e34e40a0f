// The second line page of the Mega-Sena composite combiner: the line combiner's body under
// this page's names.
#include "CompositeTestSupport.h"
#include "BetListView.h"
#include "LineCombinerPanel.h"
#include "ProgramFolder.h"
#include "TFTrevanorcomposto_msena.h"

#include <QFile>
#include <QLabel>
#include <QTest>

using namespace CompositeSteps;

// Drives the second line page of the combiner window through Qt Test, pressing buttons by control
// name and comparing the lists' contents afterwards. One fixture lives for the whole run; each
// test opens its own window and cleanup() closes it, so no list contents carry over between tests.
// Settings go in through linePage2, while lists and labels are looked up by name. The fixture's
// dialogs supply file names, which have to be queued before the press that asks for them.
class MegaSenaLinePage2Test : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_msena *open() { return GroupsFixture::openSettled<TFTrevanorcomposto_msena>(); }
    // The lookup result is dereferenced unchecked, so name has to be a BetListView of w. The
    // reference is for use while that window is open.
    static BetListModel &list(TFTrevanorcomposto_msena *w, const char *name)
    {
        return *w->names().control<BetListView>(QLatin1String(name))->betList();
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup() { f->closeAll(); }

    void namesAndBounds()
    {
        auto *w = open();
        for (const char *name : {"listboxconcatenar2", "ListBox3", "concatenar10", "chkBoxNaoApagar", "lblConta2",
                                 "lbnumjogos15", "spinnumlinhas2", "spinIniciar2", "spinLinhasPorGrupo2", "SpinEdit28",
                                 "btnretirar2", "radiodividirlinhas2", "radioSelecionarPedras2",
                                 "radioNaoDividirNaoSelecionar2", "spinDividirLinhas2", "spinSelecionarQtePedras2",
                                 "spinInicioSelecaoPedras2", "chkComplemento2", "btnExecDivisao2", "btnImportarArquivo",
                                 "btnCombinar", "btn_concatenar", "btnRetirarRepetidos", "btnordenar2", "btnSalvar"})
            QVERIFY2(w->TabSheet16->isAncestorOf(w->names().widget(QLatin1String(name))), name);
        QCOMPARE(w->linePage2->SpinNumLinhas->maxValue(), 999999);
        QCOMPARE(w->linePage2->spinLinhasPorGrupo->maxValue(), 999999);
        QCOMPARE(w->linePage2->lblConta->text(), QStringLiteral("lblContar"));
        // isHidden() tests the control's own flag; isVisible() would be false here anyway, because
        // the page's tab is not shown.
        QVERIFY(!w->linePage2->radioSelecionarPedras->isHidden());
        QVERIFY(!w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->TabSheet16)));
    }

    void blockCombinationConcatenationAndCleaning()
    {
        auto *w = open();
        LineCombinerPanel *p = w->linePage2;
        list(w, "listboxconcatenar2").setLines([] {
            CompactLines l;
            for (const char *s : {"01", "02", "03", "04", "05", "06"})
                l.append(QByteArrayView(s));
            return l;
        }());
        // Six lines in blocks of two give {01,02}, {03,04}, {05,06}. Each result takes one line
        // from each of two different blocks: 3 block pairs × 2 × 2 = 12 results, and "01 02" never
        // occurs.
        p->spinLinhasPorGrupo->setValue(2);
        p->SpinNumLinhas->setValue(2);
        w->names().press(QStringLiteral("btnCombinar"));
        QCOMPARE(lines(list(w, "ListBox3")),
                 (QStringList{"01 03", "01 04", "01 05", "01 06", "02 03", "02 04", "02 05", "02 06", "03 05", "03 06",
                              "04 05", "04 06"}));
        // Concatenation: runs of 2 at stride 2, counted in lblConta2.
        w->names().press(QStringLiteral("btn_concatenar"));
        // Line i is joined with line i + 2 of the left list, so six lines give four starts. The
        // twelve combinations are replaced, not extended.
        QCOMPARE(lines(list(w, "ListBox3")), (QStringList{"01 03", "02 04", "03 05", "04 06"}));
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("lblConta2"))->text(), QStringLiteral("4 concatenações"));
        // Repeats and short lines.
        list(w, "ListBox3").setLines([] {
            CompactLines l;
            l.append(QByteArrayView("05 05 01"));
            l.append(QByteArrayView("02 03 04 05 06 07"));
            return l;
        }());
        w->names().press(QStringLiteral("btnRetirarRepetidos"));
        // Only repeats within a line go: the first 05 stays and the order is kept, not sorted.
        QCOMPARE(lines(list(w, "ListBox3")), (QStringList{"05 01", "02 03 04 05 06 07"}));
        // The limit itself survives: "05 01" with two numbers is dropped, the line with exactly
        // six stays.
        p->spinRetirar->setValue(6);
        w->names().press(QStringLiteral("btnretirar2"));
        QCOMPARE(lines(list(w, "ListBox3")), QStringList{"02 03 04 05 06 07"});
        // Still 4 with one line left, as neither cleaning step rewrites the label.
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("lblConta2"))->text(), QStringLiteral("4 concatenações"));
    }

    void sortStaysAndSaveAddsTxt()
    {
        auto *w = open();
        BetListModel &right = list(w, "ListBox3");
        fill(right, {"09", "03"});
        w->names().press(QStringLiteral("btnordenar2"));
        QCOMPARE(lines(right), (QStringList{"03", "09"}));
        right.add(QStringLiteral("05"));
        right.add(QStringLiteral("01"));
        // Later additions land in sorted position without another press.
        QCOMPARE(lines(right), (QStringList{"01", "03", "05", "09"}));
        const QString bare = ProgramFolder::file(QStringLiteral("jogos"));
        f->dialogs->answerText(bare);
        w->names().press(QStringLiteral("btnSalvar"));
        QFile file(bare + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read without text mode, so the CRLF after every line, the last included, is checked byte
        // for byte.
        QCOMPARE(file.readAll(), QByteArray("01\r\n03\r\n05\r\n09\r\n"));
        file.close();
        file.remove();
        // Import: the left list replaced, no count label written.
        QFile in(ProgramFolder::file(QStringLiteral("in.txt")));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("11 12\r\n13\r\n");
        // Closing flushes the buffered bytes, so the import finds both lines on disk.
        in.close();
        f->dialogs->answerText(in.fileName());
        w->names().press(QStringLiteral("btnImportarArquivo"));
        QCOMPARE(lines(list(w, "listboxconcatenar2")), (QStringList{"11 12", "13"}));
        QCOMPARE(w->names().control<QLabel>(QStringLiteral("lbnumjogos15"))->text(), QStringLiteral("Jogos14"));
        in.remove();
    }
};

QTEST_MAIN(MegaSenaLinePage2Test)
#include "tst_megasena_linepage2.moc"
