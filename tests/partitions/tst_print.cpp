// The printed pages of the statistics and cross windows, as page models: the rows in
// their orders, the range lines, the legends, the refusal and the blanks, positions.
#include "Controls.h"
#include "PartitionCross.h"
#include "PartitionKinds.h"
#include "PartitionLayouts.h"
#include "ReportPreview.h"
#include "SortedListView.h"
#include "ToolWindows.h"
#include "WindowFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The sixteen layouts as the start-up makes them.
struct Layouts {
    // The tests do not hand these objects to the windows. PartitionLayouts::layout finds the one
    // for a size and window type, so they have to exist before anything is printed.
    TfrmPrintLotoEstatPD pd;
    TfrmPrintLotoEstatPT pt;
    TfrmPrintLotoEstatPQ pq;
    TfrmPrintLotoEstatPQuina pquina;
    TfrmPrintLotoEstatPSena psena;
    TfrmPrintLotoEstatPOitavo poitavo;
    TfrmPrintEstatPNono pnono;
    TfrmPrintEstatPDoze pdoze;
    TfrmPrintLotoEstatPDuque pduque;
    TfrmPrintLotoEstatPTerno pterno;
    TfrmPrintLotoEstatPQuadra pquadra;
    TfrmPrintLotoEstatPQuinaind pquinaind;
    TfrmPrintLotoEstatPSenaind psenaind;
    TfrmPrintLotoEstatPOitavoind poitavoind;
    TfrmPrintEstatPNonoind pnonoind;
    TfrmPrintEstatPDozeind pdozeind;
};

namespace {

// An item's place from the top-left corner of the detail band.
QPointF placeOf(const ReportPage &page, const QString &name)
{
    QRectF band;
    // Expected places are relative to this band, so page margins and the bands above it do not
    // enter the numbers in the tests.
    for (const PlacedBand &b : page.bands)
        if (b.name == QLatin1String("DetailBand1"))
            band = b.rect;
    const QList<PageItem> items = page.itemsNamed(name);
    // A missing item gets a place far from any expected one, so the position check fails instead
    // of first() being called on an empty list.
    if (items.isEmpty())
        return QPointF(-999, -999);
    return items.first().rect.topLeft() - band.topLeft();
}

// Each axis is checked on its own and the limit counts as near: with a tolerance of 2, (3, 104)
// still matches (1, 102).
bool near(const QPointF &a, QPointF b, double tolerance)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

} // namespace

class PrintTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<Layouts> layouts;
    // Borrowed from the presenter installed in init() and not deleted here. It is valid only
    // between init() and cleanup().
    ReportPreview::RecordingPresenter *shown = nullptr;

    // The partition is saved before the window opens, so the window finds it when it loads. The
    // kind must be one that Partitions::byKind knows, as its result is used without a check.
    PartitionStatistics *openWith(const char *kind, const std::array<int, 25> &numbers)
    {
        f->db.savePartition(QString::fromUtf8(kind), QStringLiteral("p"), numbers);
        return f->open(Partitions::byKind(QString::fromUtf8(kind))->windowClass);
    }

    // The first page of the last preview; an empty page when nothing was shown.
    ReportPage lastPage() const
    {
        // Both lists are tested before last() and first(), which must not be called on an empty
        // list. The empty page then fails the caller's text checks.
        if (shown->shown.isEmpty() || shown->shown.last().document.pages.isEmpty())
            return {};
        return shown->shown.last().document.pages.first();
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        layouts = std::make_unique<Layouts>();
        // Previews are recorded in this presenter, so a test can read the pages of each print
        // afterwards.
        shown = &ReportPreview::RecordingPresenter::installNew();
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(): first the presenter, then the layouts, and
        // the windows' fixture last.
        ReportPreview::install(nullptr);
        layouts.reset();
        f.reset();
    }

    void duqueStatisticsPage()
    {
        PartitionStatistics *w = openWith("Duque", PartitionFixture::shuffled(12));
        // Only the text of the box changes, with no new count. The range line must therefore say
        // 2000 while the figures still come from the contests counted when the window opened.
        w->ComboBox2->setEditText(QStringLiteral("2000"));
        w->SpeedButton3Click();
        QCOMPARE(shown->shown.size(), 1);
        QCOMPARE(shown->shown.last().document.pages.size(), 1);
        // lastPage() returns a copy, which this reference keeps alive to the end of the test. A
        // later print does not change it.
        const ReportPage &page = lastPage();
        QCOMPARE(page.textOf("QRLabel1"), QStringLiteral("ESTATÍSTICAS DA LOTOFÁCIL POR Duque"));
        QCOMPARE(page.textOf("QRLabel5"), QStringLiteral("Estatisticas atualizadas do Concurso 1 até 2000"));
        QCOMPARE(page.textOf("QRLabel4"),
                 QStringLiteral("Quantas vezes saiu cada Duque: (Ordenado pelo que mais saiu para o que menos saiu)"));
        QCOMPARE(page.textOf("QRLabel3"), QStringLiteral("A quantos concursos não sai cada duque:"));
        QCOMPARE(page.textOf("QRLabel6"), QStringLiteral("Qual o último concurso que saiu cada duque:"));
        QCOMPARE(page.textOf("QRLabel38"),
                 QStringLiteral("Obs: Os Duques  são formados em grupos de duas pedras. Dizemos que saiu determinada "
                                "duque sempre que sair as duas  pedras que o formam."));
        // Blocks 1, 3 and 4 by name as text; block 2 from the most drawn down.
        const QStringList byName = {"D1", "D10", "D11", "D12", "D13", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9"};
        // The list was counted on 1 … 40; the values follow their names.
        SortedListView *list = w->list();
        // Keyed by name because printing re-sorts the list, so a row number says nothing about
        // which group a printed value belongs to.
        QHash<QString, QStringList> values;
        for (int i = 0; i < list->rowCount(); ++i)
            values.insert(list->text(i, 0), list->rowTexts(i));
        // Thirteen groups: twelve pairs and the one number left over. Sorted as text, D10 comes
        // before D2, so Np2 shows D10.
        for (int i = 1; i <= 13; ++i) {
            const QString name = byName[i - 1];
            QCOMPARE(page.textOf(QStringLiteral("Np%1").arg(i)), name);
            QCOMPARE(page.textOf(QStringLiteral("nx%1").arg(i)), name);
            QCOMPARE(page.textOf(QStringLiteral("nm%1").arg(i)), name);
            // The first count label is spelled NS1, with a capital S, while the others are Ns2 to
            // Ns13. The lookup has to follow that spelling.
            QCOMPARE(page.textOf(i == 1 ? QStringLiteral("NS1") : QStringLiteral("Ns%1").arg(i)), values[name][1]);
            QCOMPARE(page.textOf(QStringLiteral("nb%1").arg(i)), values[name][2]);
            QCOMPARE(page.textOf(QStringLiteral("nj%1").arg(i)), values[name][3]);
        }
        // Equal counts may stand next to each other, so the check allows equality and does not fix
        // the order among ties.
        for (int i = 2; i <= 13; ++i)
            QVERIFY(page.textOf(QStringLiteral("na%1").arg(i - 1)).toInt() >= page.textOf(QStringLiteral("na%1").arg(i)).toInt());
        // Ties the name at the top of block 2 to its own count. Sorting the counts without their
        // names would pass the loop above but fail here.
        QCOMPARE(values[page.textOf("nn1")][1], page.textOf("na1"));
        // The list is left sorted by "Já saiu:".
        QCOMPARE(w->sortColumn(), 1);
        // The list ends up ascending although block 2 on the page runs from the highest count
        // down.
        for (int i = 1; i < list->rowCount(); ++i)
            QVERIFY(list->text(i - 1, 1).toInt() <= list->text(i, 1).toInt());
        // The legend: headings, "Duque2", the numbers as the edits show them.
        QCOMPARE(page.textOf("QRLabelG1"), QStringLiteral("Duque-1"));
        QCOMPARE(page.textOf("QRLabelG2"), QStringLiteral("Duque2"));
        QCOMPARE(page.textOf("QRLabelG13"), QStringLiteral("Duque-13"));
        for (int s = 0; s < 25; ++s)
            QCOMPARE(page.textOf(QStringLiteral("QRLegenda%1").arg(s + 1)), w->geralList()[s]->text());
        // Positions: two rows of headings, blocks in two rows, the note.
        QVERIFY(near(placeOf(page, "QRLabelG7"), {9, 472}, 0.5));
        // The seventh heading starts a second row at the left edge, 40 below the first row at 432,
        // and the thirteenth closes that row.
        QVERIFY(near(placeOf(page, "QRLabelG13"), {484, 472}, 0.5));
        // The last number stands alone, 16 in from its heading. The numbers of a pair stand 8 and
        // 32 in, as the next two checks show.
        QVERIFY(near(placeOf(page, "QRLegenda25"), {484 + 16, 472 + 16}, 8));
        QVERIFY(near(placeOf(page, "QRLegenda3"), {89 + 8, 432 + 16}, 8));
        QVERIFY(near(placeOf(page, "QRLegenda4"), {89 + 32, 432 + 16}, 8));
        QVERIFY(near(placeOf(page, "Np7"), {1, 102}, 2));
        // Columns are 72 apart and a count starts 24 after its name, so Ns8, in the second column
        // of the second row, is expected at 1 + 72 + 24 = 97.
        QVERIFY(near(placeOf(page, "Ns8"), {1 + 72 + 24, 102}, 2));
        QVERIFY(near(placeOf(page, "nx1"), {1, 240}, 2));
        QVERIFY(near(placeOf(page, "QRLabel38"), {0, 521}, 0.5));

        // Every name ends before its value begins ("D13" never runs into "26"), and the
        // preview window carries the statistics window's caption, not a class name.
        auto rectOf = [&page](const QString &name) { return page.itemsNamed(name).value(0).rect; };
        for (int i = 1; i <= 13; ++i) {
            const QString count = i == 1 ? QStringLiteral("NS1") : QStringLiteral("Ns%1").arg(i);
            const QList<QPair<QString, QString>> pairs{{QStringLiteral("Np%1").arg(i), count},
                                                       {QStringLiteral("nn%1").arg(i), QStringLiteral("na%1").arg(i)},
                                                       {QStringLiteral("nx%1").arg(i), QStringLiteral("nb%1").arg(i)},
                                                       {QStringLiteral("nm%1").arg(i), QStringLiteral("nj%1").arg(i)}};
            for (const auto &p : pairs)
                QVERIFY2(rectOf(p.first).right() < rectOf(p.second).left(),
                         qPrintable(page.textOf(p.first) + QLatin1Char('|') + page.textOf(p.second)));
        }
        QVERIFY(!shown->shown.isEmpty());
        QCOMPARE(shown->shown.last().caption, QStringLiteral("Estatísticas Por Duque da Lotofácil"));

        // Printing twice gives the same page.
        w->SpeedButton3Click();
        // These checks leave the test before the indexing below could go past the end of a list.
        QVERIFY(shown->shown.size() > 1);
        QVERIFY(!shown->shown[1].document.pages.isEmpty());
        QVERIFY(!shown->shown[0].document.pages.isEmpty());
        // The first print left the list in another order, so equal texts show that the page does
        // not depend on how the list was sorted beforehand.
        QCOMPARE(shown->shown[1].document.pages.first().texts(), shown->shown[0].document.pages.first().texts());
    }

    void rangeLinesAndLegendsPerSize()
    {
        PartitionStatistics *t = openWith("Terno", PartitionFixture::identity());
        t->ComboBox2->setEditText(QStringLiteral("2000"));
        t->SpeedButton3Click();
        QCOMPARE(lastPage().textOf("QRLabel5"), QStringLiteral("Concurso atualizado de 1 até 2000"));
        QCOMPARE(lastPage().textOf("QRLabel2"), QStringLiteral("Quantas vezes saiu cada terno"));
        // Terno has only nine groups, so its blocks are laid out differently from Duque's and the
        // eighth name still belongs to the first row of its block.
        QVERIFY(near(placeOf(lastPage(), "Np8"), {505, 80}, 2));
        QVERIFY(near(placeOf(lastPage(), "nm9"), {569, 341}, 2));
        QVERIFY(near(placeOf(lastPage(), "QRLegenda1"), {9 + 16, 432 + 16}, 8));
        // The third number of a group goes on a second line, 21 below the first, since 37 − 16 =
        // 21.
        QVERIFY(near(placeOf(lastPage(), "QRLegenda3"), {9 + 27, 432 + 37}, 8));
        QVERIFY(near(placeOf(lastPage(), "QRLegenda25"), {641 + 16, 432 + 21}, 8));

        // A further window in the same test is enough: lastPage() reads the most recent preview,
        // which from here on belongs to this window.
        PartitionStatistics *n = openWith("Nono", PartitionFixture::shuffled(2));
        n->SpeedButton3Click();
        QCOMPARE(lastPage().textOf("QRLabelG3"), QStringLiteral("Nono-3"));
        // The third heading holds the seven remaining numbers, in rows of 2, 2, 2, 1.
        const int tops[] = {20, 20, 36, 36, 57, 57, 74};
        // Two groups of nine use slots 0 to 17, so the third heading starts at slot 18. Slot 20,
        // for example, has tops[2] = 36 and is expected at 432 + 36 = 468, give or take 8.
        for (int s = 18; s < 25; ++s) {
            QCOMPARE(lastPage().textOf(QStringLiteral("QRLegenda%1").arg(s + 1)), n->geralList()[s]->text());
            QVERIFY(std::abs(placeOf(lastPage(), QStringLiteral("QRLegenda%1").arg(s + 1)).y() - (432 + tops[s - 18])) <= 8);
        }

        PartitionStatistics *d = openWith("Doze", PartitionFixture::identity());
        d->SpeedButton3Click();
        QCOMPARE(lastPage().textOf("QRLabel1"), QStringLiteral("ESTATÍSTICAS DA LOTOFÁCIL POR DOZE PEDRAS"));
        // Three a row: −10, 13, 36 from the heading; rows 20, 39, 58, 78 below.
        QVERIFY(near(placeOf(lastPage(), "QRLegenda1"), {25 - 10, 432 + 20}, 8));
        QVERIFY(near(placeOf(lastPage(), "QRLegenda3"), {25 + 36, 432 + 20}, 8));
        QVERIFY(near(placeOf(lastPage(), "QRLegenda4"), {25 - 10, 432 + 39}, 8));
        // Two groups of twelve leave 25 alone under the third heading, at its own offset rather
        // than in the three-column grid.
        QVERIFY(near(placeOf(lastPage(), "QRLegenda25"), {204 + 14, 432 + 34}, 8));
        QVERIFY(near(placeOf(lastPage(), "QRLabel38"), {16, 539}, 0.5));
    }

    void aShortListIsRefused()
    {
        PartitionStatistics *w = f->open("TfrmEstatPSenaLotofacil");
        // One group short is refused as an empty list is.
        w->list()->removeRow(w->list()->rowCount() - 1);
        w->SpeedButton3Click();
        w->list()->clearRows();
        w->SpeedButton3Click();
        // Both attempts must give the same message, one entry for each click on print.
        QCOMPARE(f->db.dialogs->texts(),
                 QStringList({"Exiba as estatísticas antes de imprimir.", "Exiba as estatísticas antes de imprimir."}));
        QVERIFY(shown->shown.isEmpty());
        // The label still shows its own name as placeholder text, so the refusal came before
        // anything was written to the layout.
        QCOMPARE(layouts->psena.label(QStringLiteral("Np1"))->caption(), QStringLiteral("Np1"));
    }

    void crossPages()
    {
        PartitionStatistics *w = openWith("Duque", PartitionFixture::shuffled(6));
        // The double-click works from the selected row, so the selection has to come first.
        w->list()->selectRow(0);
        w->ListView1DblClick();
        WindowFixture::settle();
        // The cross window is reached by its class name, as the double-click handler returns
        // nothing. The cast gives null if that window is absent or of another type, and the next
        // line stops the test.
        auto *c = qobject_cast<PartitionCross *>(ToolWindows::reference(QStringLiteral("TfrmEstatPDGeralLotom")));
        QVERIFY(c);
        // Re-sorted before printing, because the page must follow the order on screen: row i − 1
        // of the list goes to Np and Ns number i.
        c->ListView1ColumnClick(1);
        c->BitBtn1->Click();
        const ReportPage &page = lastPage();
        QCOMPARE(page.textOf("QRLabel1"), QStringLiteral("Número de vezes que saiu cada Duque:"));
        QCOMPARE(page.textOf("QRLabel5"), QStringLiteral("Concurso atualizado de 1 até 40"));
        QCOMPARE(page.textOf("QRLabel3"), c->Label1->text());
        QCOMPARE(page.textOf("QRLabel6"), c->Label3->text());
        // Twelve rows, one fewer than the thirteen groups on the statistics page.
        for (int i = 1; i <= 12; ++i) {
            QCOMPARE(page.textOf(QStringLiteral("Np%1").arg(i)), c->ListView1->text(i - 1, 0));
            QCOMPARE(page.textOf(i == 1 ? QStringLiteral("NS1") : QStringLiteral("Ns%1").arg(i)), c->ListView1->text(i - 1, 1));
        }
        // Rows are 16 apart, so the twelfth lies eleven steps below the first: 152 + 176 = 328.
        QVERIFY(near(placeOf(page, "Np12"), {9, 152 + 16 * 11}, 0.5));
        // The legend moved 152 right and 60 up.
        QVERIFY(near(placeOf(page, "QRLabelG1"), {9 + 152, 372}, 0.5));
        // The second row of headings moves with the first: 472 − 60 = 412.
        QVERIFY(near(placeOf(page, "QRLabelG7"), {9 + 152, 412}, 0.5));
        QVERIFY(near(placeOf(page, "QRLegenda1"), {9 + 152 + 8, 372 + 16}, 10));
        QVERIFY(near(placeOf(page, "QRLabel37"), {153, 351}, 0.5));

        // Another partition chosen: the next print's legend shows its numbers.
        f->db.savePartition(QStringLiteral("Duque"), QStringLiteral("q"), PartitionFixture::identity());
        // The box was filled before "q" was saved, so it has to be filled again before findText
        // can find the new name.
        w->FillComboBox();
        w->cbApostas->setCurrentIndex(w->cbApostas->findText(QStringLiteral("q")));
        // The handler is called directly, so the test does not depend on which signal of the box
        // it is connected to.
        w->cbApostasChange();
        // "LIMPAR", then print: the rows there (none) and blanks.
        c->BitBtn2->Click();
        // Unlike the statistics window, the cross window prints even with an empty list.
        c->BitBtn1->Click();
        QCOMPARE(lastPage().textOf("QRLegenda1"), QStringLiteral("1"));
        QCOMPARE(lastPage().textOf("QRLabel3"), QStringLiteral("Inativo"));
        // The first print put a name in this label, so the blank shows that unused rows are
        // overwritten and keep nothing from the page before.
        QVERIFY(lastPage().textOf("Np1").isEmpty());
        QVERIFY(lastPage().textOf("Ns12").isEmpty());
    }

    void crossLegendRowsOfTheTightSizes()
    {
        PartitionStatistics *w = openWith("Sena", PartitionFixture::identity());
        w->SpeedButton1Click();
        WindowFixture::settle();
        auto *c = qobject_cast<PartitionCross *>(ToolWindows::reference(QStringLiteral("TfrmEstatPSenaIndLotom")));
        QVERIFY(c);
        c->BitBtn1->Click();
        const ReportPage &page = lastPage();
        QCOMPARE(page.textOf("Np4"), c->ListView1->text(3, 0));
        QVERIFY(near(placeOf(page, "QRLabelG5"), {325, 304}, 0.5));
        QVERIFY(near(placeOf(page, "QRLegenda3"), {9 + 6, 304 + 34}, 10));
        QVERIFY(near(placeOf(page, "QRLegenda5"), {9 + 6, 304 + 51}, 10));
        // The 25th number is alone under the fifth heading and has its own offset of 13 and 18.
        QVERIFY(near(placeOf(page, "QRLegenda25"), {325 + 13, 304 + 18}, 10));
        QVERIFY(near(placeOf(page, "QRLabel38"), {8, 395}, 0.5));
    }

    void everyLayoutIsOnePage()
    {
        for (PartitionLayout *l : layouts->pd.findChildren<PartitionLayout *>())
            Q_UNUSED(l);
        for (const Partitions::Kind &k : Partitions::kinds())
            for (bool cross : {false, true}) {
                PartitionLayout *l = PartitionLayouts::layout(k, cross);
                QVERIFY(l);
                // Builds the pages straight from the layout, with no window, no data and no
                // presenter, so this tests the layout by itself.
                const ReportDocument doc = l->QuickRep1->prepare();
                QCOMPARE(doc.pages.size(), 1);
                // Exactly one: a legend that lost its last number or placed it twice would fail.
                QCOMPARE(doc.pages.first().itemsNamed(QStringLiteral("QRLegenda25")).size(), 1);
                // Together with the next line this ties listRows() to the labels that exist. With
                // 12 rows, Np12 must be there and Np13 must not.
                QCOMPARE(l->label(QStringLiteral("Np%1").arg(l->listRows())) != nullptr, true);
                QCOMPARE(l->label(QStringLiteral("Np%1").arg(l->listRows() + 1)), nullptr);
            }
    }
};

// The widgets and windows opened here need the QApplication that this main creates. The moc
// include has to follow the class, which is defined in this source file.
QTEST_MAIN(PrintTest)
#include "tst_print.moc"
