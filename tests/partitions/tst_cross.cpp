// The cross windows: the hand-over, the cross count of every size, the sentences, the
// list's sort and bands, "LIMPAR", "FECHAR" and the life with the statistics window.
#include "Controls.h"
#include "CrossCounting.h"
#include "PartitionCross.h"
#include "PartitionKinds.h"
#include "SortedListView.h"
#include "ToolWindows.h"
#include "WindowFixture.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Returns the texts in the order the list shows them, so comparing a column also checks the order
// of the rows.
QStringList column(SortedListView *list, int c)
{
    QStringList out;
    for (int i = 0; i < list->rowCount(); ++i)
        out << list->text(i, c);
    return out;
}

// Looks the row up by caption because the list's order need not follow the group numbers. Returns
// -1 when no row has the caption.
int statsRow(PartitionStatistics *w, const QString &caption)
{
    for (int i = 0; i < w->list()->rowCount(); ++i)
        if (w->list()->text(i, 0) == caption)
            return i;
    return -1;
}

// Opens the cross window on the statistics row of that caption.
PartitionCross *crossOn(PartitionStatistics *w, const QString &caption)
{
    // The handler takes no argument, so the row has to be selected before it is called.
    w->list()->selectRow(statsRow(w, caption));
    w->ListView1DblClick();
    WindowFixture::settle();
    // The window is fetched from the tool windows by the class name its kind gives; the cast
    // yields null if there is no such cross window, which the callers check.
    return qobject_cast<PartitionCross *>(ToolWindows::reference(QLatin1String(w->kind().crossClass)));
}

} // namespace

class CrossTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WindowFixture> f;

    PartitionCross *cross(PartitionStatistics *w)
    {
        return qobject_cast<PartitionCross *>(ToolWindows::reference(QLatin1String(w->kind().crossClass)));
    }

    // The partition is saved before the window opens, so the window can find it without having its
    // combo box refilled.
    PartitionStatistics *openWith(const char *kind, const std::array<int, 25> &numbers)
    {
        f->db.savePartition(QString::fromUtf8(kind), QStringLiteral("p"), numbers);
        return f->open(Partitions::byKind(QString::fromUtf8(kind))->windowClass);
    }

    // Every row against the draws in memory: the chosen numbers with the row's own.
    void checkRows(PartitionCross *c, const std::array<int, 25> &numbers, int chosen)
    {
        // Counts from the fixture's own draws, so the expected figures do not depend on the
        // database query being tested.
        GroupCounting::MemoryCounter memory(f->draws);
        const Partitions::Kind &k = c->kind();
        const QList<int> mine = CrossCounting::chosenNumbers(k, numbers, chosen);
        // The chosen group is not crossed with itself, so the list is one row shorter than the
        // number of groups: 12 for Duque, 2 for Nono.
        QCOMPARE(c->ListView1->rowCount(), k.groupCount() - 1);
        for (int i = 0; i < c->ListView1->rowCount(); ++i) {
            // The group number is read from the caption, "D12" giving 12, because the row index
            // skips the chosen group and changes with sorting.
            const int g = c->ListView1->text(i, 0).mid(QString::fromUtf8(k.rowLetter).size()).toInt();
            QVERIFY(g != chosen);
            const QList<int> own = GroupCounting::rowNumbers(k, numbers, g);
            // Column 0 is the caption, column 1 the number of contests from 1 to 40 that hold both
            // groups, and the row's own numbers follow from column 2.
            QCOMPARE(c->ListView1->text(i, 1), QString::number(memory.count(mine + own, 1, 40)));
            for (int j = 0; j < own.size(); ++j)
                QCOMPARE(c->ListView1->text(i, 2 + j), QString::number(own[j]));
        }
    }

private Q_SLOTS:
    // Each test gets a new database and main window, because the tests save partitions and leave
    // windows open; cleanup has freed the previous ones by then.
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void duqueRemainderAndFirstGroup()
    {
        const std::array<int, 25> numbers = PartitionFixture::shuffled(21);
        PartitionStatistics *w = openWith("Duque", numbers);
        PartitionCross *c = crossOn(w, QStringLiteral("D13"));
        QVERIFY(c);
        QCOMPARE(c->windowTitle(), QStringLiteral("Estatísticas Por Duque Individual Lotofácil"));
        QCOMPARE(c->ComboBox1->count(), 13);
        QCOMPARE(c->ComboBox1->currentText(), QStringLiteral("13"));
        // The remainder has one number, so it is repeated to fill the size of two. A repeated
        // number adds no condition: the cross asks for that number and the row's pair.
        QCOMPARE(CrossCounting::chosenNumbers(c->kind(), numbers, 13), (QList<int>{numbers[24], numbers[24]}));
        QCOMPARE(column(c->ListView1, 0), (QStringList{"D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10",
                                                       "D11", "D12"}));
        checkRows(c, numbers, 13);
        QCOMPARE(c->Edit1->text(), QStringLiteral("1"));
        QCOMPARE(c->Edit2->text(), QStringLiteral("40"));
        QCOMPARE(c->Label7->text(), w->statusText());
        // Equal lists of pointers mean that the cross window refers to the statistics window's own
        // edits, not to copies of them.
        QCOMPARE(c->NumberBoxes, w->geralList());
        // The sentences from the statistics list's row.
        const int r = statsRow(w, QStringLiteral("D13"));
        // Columns 1, 2 and 3 of the statistics row are the count, the delay and the last contest;
        // each feeds one sentence.
        QCOMPARE(c->Label1->text(), QStringLiteral("O duque 13 já saiu %1 vezes.").arg(w->list()->text(r, 1)));
        QCOMPARE(c->Label2->text(), QStringLiteral("O duque 13 não sai a %1 concursos.").arg(w->list()->text(r, 2)));
        QCOMPARE(c->Label3->text(), QStringLiteral("O último concurso que saiu o duque 13 foi o %1").arg(w->list()->text(r, 3)));

        // The same window again, on group 1: the remainder row counts its one number.
        PartitionCross *again = crossOn(w, QStringLiteral("D1"));
        // Opening on another group reuses the window that is already there and only changes its
        // group.
        QCOMPARE(again, c);
        QVERIFY(!column(c->ListView1, 0).isEmpty());
        QCOMPARE(column(c->ListView1, 0).last(), QStringLiteral("D13"));
        // With D1 left out, D13 moves to row index 11, and its first number column shows the value
        // at index 24.
        QCOMPARE(c->ListView1->text(11, 2), QString::number(numbers[24]));
        checkRows(c, numbers, 1);
        // The same group twice gives the same list.
        const QStringList counts = column(c->ListView1, 1);
        // Counting the same group again must replace the rows, not append to them.
        c->ComboBox1Change();
        QCOMPARE(column(c->ListView1, 1), counts);
    }

    void nonoChosenRemainderAndFirst()
    {
        const std::array<int, 25> numbers = PartitionFixture::shuffled(5);
        PartitionStatistics *w = openWith("Nono", numbers);
        w->SpeedButton1Click();   // the third row of the list as it stands
        PartitionCross *c = cross(w);
        QVERIFY(c);
        // Combo index 2 is group 3. The change handler is called by hand, so the test does not
        // depend on setCurrentIndex triggering it.
        c->ComboBox1->setCurrentIndex(2);
        c->ComboBox1Change();
        const QList<int> mine = CrossCounting::chosenNumbers(c->kind(), numbers, 3);
        // As the chosen group, the remainder brings all seven of its numbers, and its first one
        // twice more to reach nine. As a row in the list it counts by its first number alone,
        // which the checks on group 1 below show.
        QCOMPARE(mine.size(), 9);
        QCOMPARE(mine.mid(0, 7), (QList<int>{numbers[18], numbers[19], numbers[20], numbers[21], numbers[22],
                                             numbers[23], numbers[24]}));
        QCOMPARE(mine.mid(7), (QList<int>{numbers[18], numbers[18]}));
        QCOMPARE(column(c->ListView1, 0), (QStringList{"O1", "O2"}));
        checkRows(c, numbers, 3);
        c->ComboBox1->setCurrentIndex(0);
        c->ComboBox1Change();
        QCOMPARE(column(c->ListView1, 0), (QStringList{"O2", "O3"}));
        QCOMPARE(c->ListView1->text(1, 2), QString::number(numbers[18]));
        QVERIFY(c->ListView1->text(1, 3).isEmpty());   // only the first remainder number
        checkRows(c, numbers, 1);
        // The first 35 characters run up to the space after "Nono1", leaving out the contest
        // number that follows.
        QCOMPARE(c->Label3->text().left(35), QStringLiteral("O último concurso que saiu o Nono1 "));
    }

    void quinaCountsFourRowsOfTenNumbers()
    {
        std::array<int, 25> numbers = PartitionFixture::shuffled(8);
        // Index 7 lies in the second group, indexes 5 to 9. No contest holds 0, so crossing Q2
        // with any group gives 0.
        numbers[7] = 0;   // a row holding 0 counts 0
        PartitionStatistics *w = openWith("Quina", numbers);
        PartitionCross *c = crossOn(w, QStringLiteral("Q3"));
        QCOMPARE(column(c->ListView1, 0), (QStringList{"Q1", "Q2", "Q4", "Q5"}));
        checkRows(c, numbers, 3);
        QCOMPARE(c->ListView1->text(1, 1), QStringLiteral("0"));   // Q2 holds the 0
        QCOMPARE(c->Label1->text().left(10), QStringLiteral("A Quina 3 "));
    }

    void everySizeCountsAndWordsItsSentences()
    {
        for (const Partitions::Kind &k : Partitions::kinds()) {
            const std::array<int, 25> numbers = PartitionFixture::shuffled(k.k * 3);
            PartitionStatistics *w = openWith(k.kind, numbers);
            // Group 2 is a full group in every size, since even the largest sizes have two full
            // groups before the remainder.
            const QString caption = QString::fromUtf8(k.rowLetter) + QLatin1Char('2');
            PartitionCross *c = crossOn(w, caption);
            QVERIFY2(c, k.kind);
            const PartitionCross::Member &m = c->memberRow();
            // The class name comes from the meta-object of the actual window, so a base-class
            // window opened in place of the size's own would fail here.
            QCOMPARE(c->metaObject()->className(), m.windowClass);
            QCOMPARE(c->size(), QSize(m.clientWidth, m.clientHeight));
            QCOMPARE(c->ListView1->headerItem()->text(0), QString::fromUtf8(m.groupColumn));
            checkRows(c, numbers, 2);
            const int r = statsRow(w, caption);
            QCOMPARE(c->Label2->text(), QString::fromUtf8(m.subject) + QStringLiteral("2 não sai a ") +
                                            w->list()->text(r, 2) + QStringLiteral(" concursos."));
            QCOMPARE(c->Label3->text(), QString::fromUtf8(m.lead) + QStringLiteral("2 foi o ") + w->list()->text(r, 3));
            // Duque and Terno wrote their own first status line; the hand-over replaced it.
            QCOMPARE(c->Label7->text(), w->statusText());
            // Closes this size's window before the next one opens; settle then runs the deferred
            // deletions.
            ToolWindows::frameOf(w)->close();
            WindowFixture::settle();
        }
    }

    void sortBandsClearAndClose()
    {
        PartitionStatistics *w = openWith("Quadra", PartitionFixture::identity());
        PartitionCross *c = crossOn(w, QStringLiteral("Q1"));
        // The counted rows make way for three chosen so that text order and number order differ.
        c->ListView1->clearRows();
        for (const char *n : {"9", "100", "10"})
            c->ListView1->addRow({QStringLiteral("Q%1").arg(n), QLatin1String(n)});
        c->ListView1ColumnClick(1);
        // The counts are compared as text: "10" is the start of "100" and "1" comes before "9". A
        // sort by number would give 9, 10, 100.
        QCOMPARE(column(c->ListView1, 1), (QStringList{"10", "100", "9"}));
        // The bands belong to the position, not to the row: after sorting, the first row is white
        // and the second cyan.
        QCOMPARE(c->ListView1->rowColour(0), QColor(255, 255, 255));
        QCOMPARE(c->ListView1->rowColour(1), QColor(0, 255, 255));
        c->ListView1ColumnClick(0);
        QCOMPARE(column(c->ListView1, 0), (QStringList{"Q10", "Q100", "Q9"}));

        // "LIMPAR", then choosing a group counts again.
        c->BitBtn2->Click();
        QCOMPARE(c->Label1->text(), QStringLiteral("Inativo"));
        QVERIFY(c->Label2->text().isEmpty() && c->Label3->text().isEmpty());
        QCOMPARE(c->ListView1->rowCount(), 0);
        // Clearing leaves group 1 in the combo box, so the change handler can count again without
        // a new choice.
        QCOMPARE(c->ComboBox1->currentText(), QStringLiteral("1"));
        c->ComboBox1Change();
        // Quadra has seven groups, six full and one remainder; without the chosen one, six rows
        // are left.
        QCOMPARE(c->ListView1->rowCount(), 6);
        QVERIFY(c->Label1->text().startsWith(QStringLiteral("A Quadra 1 já saiu ")));

        // "FECHAR" frees it; the next opening makes a new one.
        QPointer<PartitionCross> alive(c);
        // The QPointer turns null once the window is destroyed, and a deferred deletion only
        // happens when settle runs it.
        c->Button1->Click();
        WindowFixture::settle();
        QVERIFY(!alive);
        PartitionCross *fresh = crossOn(w, QStringLiteral("Q2"));
        QVERIFY(fresh);
        // Closing the statistics window frees its cross window.
        QPointer<PartitionCross> owned(fresh);
        ToolWindows::frameOf(w)->close();
        WindowFixture::settle();
        QVERIFY(!owned);
    }

    void dozeSortsAndABadRangeLeavesEveryRowAtZero()
    {
        PartitionStatistics *w = openWith("Doze", PartitionFixture::identity());
        PartitionCross *c = crossOn(w, QStringLiteral("O3"));
        QCOMPARE(column(c->ListView1, 0), (QStringList{"O1", "O2"}));
        c->ListView1ColumnClick(0);
        // Renaming the first row puts the list out of order as O9, O2. The second click on the
        // same column must sort ascending again; a click that reversed the direction would leave
        // O9 on top.
        c->ListView1->setText(0, 0, QStringLiteral("O9"));
        c->ListView1ColumnClick(0);
        QCOMPARE(column(c->ListView1, 0), (QStringList{"O2", "O9"}));
        // A range that is no number, another group chosen: the error box, then every group's
        // row with "0" and the sentences still "Processando...", none of the old figures.
        c->Edit1->setText(QStringLiteral("abc"));
        c->ComboBox1->setCurrentIndex(0);
        c->ComboBox1Change();
        QVERIFY(!f->db.dialogs->texts().isEmpty());
        QCOMPARE(f->db.dialogs->texts().last(), QStringLiteral("'abc' não é um valor inteiro válido"));
        // O1 is the chosen group, yet its row is still there: with the range refused, the step
        // that takes it out is not reached, so three rows remain instead of two.
        QCOMPARE(column(c->ListView1, 0), (QStringList{"O1", "O2", "O3"}));
        QCOMPARE(column(c->ListView1, 1), (QStringList{"0", "0", "0"}));
        for (QLabel *l : {c->Label1, c->Label2, c->Label3})
            QCOMPARE(l->text(), QStringLiteral("Processando..."));
        // The failed count must also take back any busy cursor; overrideCursor() is null when none
        // is set.
        QVERIFY(!QApplication::overrideCursor());
        // A good range again: the chosen group's row goes and the figures come back.
        c->Edit1->setText(w->ComboBox1->currentText());
        c->ComboBox1Change();
        // O1 is out again, which shows that the failed attempt left nothing behind that blocks the
        // next count.
        QCOMPARE(column(c->ListView1, 0), (QStringList{"O2", "O3"}));
        QVERIFY(c->Label1->text().startsWith(QStringLiteral("O Doze 1 já saiu ")));
    }
};

QTEST_MAIN(CrossTest)
#include "tst_cross.moc"
