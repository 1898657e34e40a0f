// The partition editors: the pad, the slots, the random fill and the save.
#include "Controls.h"
#include "PartitionEditor.h"
#include "PartitionFixture.h"
#include "PartitionKinds.h"
#include "Random.h"
#include "DeliveredLook.h"
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QLineEdit>
#include <QTest>
#include <deque>

namespace {

// Reads the slots in index order, with an empty string standing for an empty slot. The list
// therefore has 25 entries and entry s belongs to slot s, which the tests below rely on when they
// index or cut it.
QStringList slotTexts(const PartitionEditor &e)
{
    QStringList out;
    for (int s = 0; s < 25; ++s)
        out << e.slot(s)->text();
    return out;
}

// Takes the number a button shows, not the N in SpeedButtonN, and goes through the button itself,
// so the wiring from the pad to the editor is tested too.
void click(PartitionEditor &e, int number)
{
    e.padButton(number)->Click();
}

// Draws from a list, then from the generator.
std::function<int()> scripted(std::deque<int> draws)
{
    // The queue is shared because std::function copies its callable: copies of the returned
    // function go on drawing from one list instead of each starting over with their own.
    auto q = std::make_shared<std::deque<int>>(std::move(draws));
    return [q] {
        // A fill needs more draws than a test scripts. Once the list is used up, the generator
        // supplies numbers from 0 to 24, so the fill can still finish.
        if (q->empty())
            return Random::below(25);
        const int v = q->front();
        q->pop_front();
        return v;
    };
}

} // namespace

class EditorTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PartitionFixture> f;

private Q_SLOTS:
    // Qt Test runs this before each test function and before each data row, so no saved partition
    // or recorded dialog carries over from one case to the next.
    void init() { f = std::make_unique<PartitionFixture>(); }
    void cleanup() { f.reset(); }

    void everySizeIsBuiltFromItsRow()
    {
        for (const Partitions::Kind &k : Partitions::kinds()) {
            std::unique_ptr<PartitionEditor> e(createPartitionEditor(k, nullptr));
            // The factory returns a base class pointer, so the class name from the meta-object is
            // what shows that the right editor was made for this row.
            QCOMPARE(e->metaObject()->className(), k.editorClass);
            QCOMPARE(e->windowTitle(), QString::fromUtf8(k.editorCaption));
            QCOMPARE(e->size(), QSize(k.editorWidth, k.editorHeight));
            QCOMPARE(e->findChild<QWidget *>(QStringLiteral("GroupBox1Caption"))->property("text").toString(),
                     QString::fromUtf8(k.padCaption));
            QCOMPARE(e->editNome->maxLength(), 10);
            // The pad: SpeedButtonN shows 5·((N−1) mod 5) + (N−1) div 5 + 1, at its row and column.
            for (int n = 1; n <= 25; ++n) {
                auto *b = e->findChild<Controls::SpeedButton *>(QStringLiteral("SpeedButton%1").arg(n));
                // The buttons are named down the columns but numbered along the rows. SpeedButton2
                // gives 5·1 + 0 + 1 = 6, which stands in column 0 of the second row, at top 32 +
                // 44 = 76.
                const int number = 5 * ((n - 1) % 5) + (n - 1) / 5 + 1;
                QCOMPARE(b->text(), QString::number(number));
                QCOMPARE(b->geometry(), QRect(k.padLeft + 44 * ((number - 1) % 5), 32 + 44 * ((number - 1) / 5), 39, 38));
            }
            // Group box g holds its group's slots; the last one the remainder.
            for (int g = 1; g <= k.groupCount(); ++g) {
                // Reset for each group, so a missing title fails the check below instead of
                // passing with the previous group's box.
                QGroupBox *box = nullptr;
                for (QGroupBox *b : e->findChildren<QGroupBox *>())
                    if (b->title() == QStringLiteral("%1 %2").arg(QString::fromUtf8(k.groupBoxPrefix)).arg(g))
                        box = b;
                QVERIFY2(box, k.editorClass);
                for (int s : k.slotsOf(g)) {
                    QCOMPARE(e->slot(s)->parentWidget(), box);
                    // Slot indexes count from 0 and the object names from 1: slot 0 is Edit1 and
                    // slot 24 is Edit25.
                    QCOMPARE(e->slot(s)->objectName(), QStringLiteral("Edit%1").arg(s + 1));
                    // A disabled edit takes no typing, so the user can fill a slot only through
                    // the pad or the random fill. setText from code still works.
                    QVERIFY(!e->slot(s)->isEnabled());
                }
            }
        }
    }

    void clicksFillTheSlotsInClickOrder()
    {
        TFrmMontaTerno e(nullptr);
        const QList<int> order = {7, 25, 1, 13};
        for (int n : order)
            click(e, n);
        // The fifth, empty entry is part of the comparison so that a click filling more than one
        // slot would show.
        QCOMPARE(slotTexts(e).mid(0, 5), (QStringList{"7", "25", "1", "13", ""}));
        // The pointer is the zero-based index of the slot the next click fills, so after four
        // clicks it is 4.
        QCOMPARE(e.slotPointer(), 4);
        // isHidden reads the button's own flag. The editor is not shown here, so isVisible would
        // be false for every button and prove nothing.
        for (int n : order)
            QVERIFY(e.padButton(n)->isHidden());
        QVERIFY(!e.padButton(2)->isHidden());
        // The rest, then the pointer is back at slot 1.
        for (int n = 1; n <= 25; ++n)
            if (!order.contains(n))
                click(e, n);
        QCOMPARE(e.slotPointer(), 0);
        // The other 21 numbers were clicked in ascending order and 25 was already placed, so the
        // last slot gets 24.
        QCOMPARE(slotTexts(e)[24], QStringLiteral("24"));

        // "Recomeçar": every button back, slots and name empty, the next click in slot 1.
        e.editNome->setText(QStringLiteral("nome"));
        // The name and all 25 slots are filled at this point, so the reset has something to clear
        // in each of them.
        e.bitBtnResetClick();
        QCOMPARE(slotTexts(e), QStringList(25, QString()));
        QVERIFY(e.editNome->text().isEmpty());
        for (int n = 1; n <= 25; ++n)
            QVERIFY(!e.padButton(n)->isHidden());
        click(e, 9);
        QCOMPARE(e.slot(0)->text(), QStringLiteral("9"));
        QCOMPARE(e.slot(0)->palette().color(QPalette::Base), QColor(255, 255, 255));
    }

    void randomFillSearchesUpwardFromACollision_data()
    {
        QTest::addColumn<QList<int>>("placedFirst");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<int>("expected");   // the number the fill puts in the first empty slot
        QList<int> but25, but1;
        for (int n = 1; n <= 25; ++n) {
            if (n != 25)
                but25 << n;
            if (n != 1)
                but1 << n;
        }
        // The draw of 24 hits a placed number and the search steps up to 25, which no draw can
        // give directly.
        QTest::newRow("24 placed, 25 free") << but25 << QList<int>{24} << 25;
        // Here 25 is taken as well, so the search has to wrap from 25 round to 1.
        QTest::newRow("24 and 25 placed, 1 free") << but1 << QList<int>{24} << 1;
        QTest::newRow("a free number is placed") << QList<int>{} << QList<int>{7} << 7;
        QTest::newRow("1, the first button made") << QList<int>{} << QList<int>{1} << 1;
        // Both zeros are used up without filling a slot, and the 12 that follows still lands in
        // the first one.
        QTest::newRow("a 0 places nothing") << QList<int>{} << QList<int>{0, 0, 12} << 12;
        QTest::newRow("collision runs on to the next free") << QList<int>{3, 4, 5} << QList<int>{3} << 6;
    }
    void randomFillSearchesUpwardFromACollision()
    {
        QFETCH(QList<int>, placedFirst);
        QFETCH(QList<int>, draws);
        QFETCH(int, expected);
        TFrmMontaQuadra e(nullptr);
        for (int n : placedFirst)
            click(e, n);
        std::deque<int> d(draws.begin(), draws.end());
        // Must be set before the fill, which takes its numbers from this member.
        e.draw = scripted(d);
        e.FillRandomNumbers();
        // Clicks fill from slot 0 without gaps, so the count of numbers placed is also the index
        // of the first empty slot. With 3, 4 and 5 placed, the fill starts at slot 3.
        QCOMPARE(e.slot(int(placedFirst.size()))->text(), QString::number(expected));
        QStringList all = slotTexts(e);
        QVERIFY(!all.contains(QString()));
    }

    // The generator's draws are 0 … 24: 25 comes only from a collision's search.
    void fillDrawsStayBelow25()
    {
        TFrmMontaQuadra e(nullptr);
        Random::setSeed(99);
        int low = 25, high = 0;
        // Each of the 25 values is expected about 80 times in 2000 draws, and the fixed seed makes
        // the run repeatable. Both ends are compared for equality, so a range that is too narrow
        // fails as well.
        for (int i = 0; i < 2000; ++i) {
            const int d = e.draw();
            low = qMin(low, d);
            high = qMax(high, d);
        }
        QCOMPARE(low, 0);
        QCOMPARE(high, 24);
    }

    void oneDrawCanPlaceARunOfNumbers()
    {
        // With 7 and 8 placed, a draw of 7 collides and places 9; the scan goes on from the
        // button after 7 with 9, meets 9's button (now placed) and places 10, then meets
        // 10's and places 11.
        TFrmMontaDuque e(nullptr);
        click(e, 7);
        click(e, 8);
        e.draw = scripted({7});
        e.FillRandomNumbers();
        // Slots 0 and 1 hold the clicked 7 and 8. Only the next three follow from the scripted
        // draw; the later ones come from the generator and are not checked.
        QCOMPARE(slotTexts(e).mid(2, 3), (QStringList{"9", "10", "11"}));
    }

    void fullFillIsAPermutationForEverySize()
    {
        for (const Partitions::Kind &k : Partitions::kinds()) {
            std::unique_ptr<PartitionEditor> e(createPartitionEditor(k, nullptr));
            Random::setSeed(1000 + k.k);
            e->editNome->setText(QStringLiteral("apagado"));
            e->Button1Click();
            QStringList texts = slotTexts(*e);
            QList<int> numbers;
            for (const QString &t : texts)
                numbers << t.toInt();
            // Sorted, the slots must read exactly 1 to 25. A duplicate leaves a gap, and an empty
            // slot turns into 0, so either one fails the comparison.
            std::sort(numbers.begin(), numbers.end());
            QList<int> expected;
            for (int n = 1; n <= 25; ++n)
                expected << n;
            QCOMPARE(numbers, expected);
            QVERIFY(e->editNome->text().isEmpty());
            QCOMPARE(e->slotPointer(), 0);
            // The generator is not reseeded: the same seed gives the same fill.
            std::unique_ptr<PartitionEditor> again(createPartitionEditor(k, nullptr));
            // Seeding again restarts the sequence. This works only if the fill itself never seeds
            // the generator.
            Random::setSeed(1000 + k.k);
            again->Button1Click();
            QCOMPARE(slotTexts(*again), texts);
        }
    }

    void saveRefusalsTouchNoTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("placed");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << 25 << "É necessário inserir um nome para o jogo";
        QTest::newRow("blanks only") << "   " << 25 << "É necessário inserir um nome para o jogo";
        QTest::newRow("24 of 25") << "quase" << 24 << "É necessário a montagem das Nove Pedras";
    }
    void saveRefusalsTouchNoTable()
    {
        QFETCH(QString, name);
        QFETCH(int, placed);
        QFETCH(QString, message);
        // Stored under the same name the third row tries to save. An editor that deleted the old
        // partition before checking its slots would lose it, and the two table checks at the end
        // would fail.
        f->savePartition(QStringLiteral("Nono"), QStringLiteral("quase"), PartitionFixture::identity());
        TFrmMontaNono e(nullptr);
        // Places from 25 downwards: with placed at 24 the loop stops after 2, leaving number 1 on
        // the pad and the last slot empty.
        for (int n = 25; n > 25 - placed; --n)
            click(e, n);
        e.editNome->setText(name);
        e.BitBtn1Click();
        QCOMPARE(f->dialogs->texts(), QStringList{message});
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QCOMPARE(f->rowsOf(QStringLiteral("NONO")), 1);
        QCOMPARE(f->dm->RetornaNomeApostas(QStringLiteral("Nono")), QStringList{"quase"});
    }

    void emptySlotMessagesPerSize()
    {
        const QStringList expected = {"É necessário a montagem dos Duques", "É necessário a montagem dos Ternos",
                                      "É necessário a montagem das Quadras", "É necessário a montagem das Quinas",
                                      "É necessário a montagem das Senas",  "É necessário a montagem das Quinas",
                                      "É necessário a montagem das Nove Pedras", "É necessário a montagem das Nove Pedras"};
        QStringList shown;
        for (const Partitions::Kind &k : Partitions::kinds()) {
            std::unique_ptr<PartitionEditor> e(createPartitionEditor(k, nullptr));
            // A name is needed to get past the name check, so that the refusal comes from the
            // empty slots.
            e->editNome->setText(QStringLiteral("x"));
            e->BitBtn1Click();
        }
        // Compared by position: the texts above must stay in the order of Partitions::kinds().
        QCOMPARE(f->dialogs->texts(), expected);
    }

    void saveReplacesTheTrimmedNameAndCloses()
    {
        f->savePartition(QStringLiteral("Sena"), QStringLiteral("meu"), PartitionFixture::identity());
        TFrmMontaSena e(nullptr);
        Random::setSeed(5);
        e.Button1Click();
        // The leading blank must be trimmed before the old partition is looked up. Otherwise "
        // meu" would be stored beside "meu" and the list of names would have two entries.
        e.editNome->setText(QStringLiteral(" meu"));
        e.BitBtn1Click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
        QVERIFY(f->dialogs->texts().isEmpty());
        QCOMPARE(f->dm->RetornaNomeApostas(QStringLiteral("Sena")), QStringList{"meu"});
        RowSet *q = f->dm->IBSena;
        // Closed and opened again so that the query runs with the name set here and reads the rows
        // just saved.
        q->close();
        q->setParam(QStringLiteral("pNome"), QStringLiteral("meu"));
        q->open();
        // Reads back both ends of the partition, slot 1 from the first group's column and slot 25
        // from the fifth's, so a shifted or shortened save is noticed.
        QCOMPARE(q->value(0, QStringLiteral("SENA1")).toString(), e.slot(0)->text());
        QCOMPARE(q->value(0, QStringLiteral("SENA5")).toString(), e.slot(24)->text());
    }

    void aFailedSaveKeepsTheEditorOpenAndTheOldPartition()
    {
        f->refuseInsertsOf99(QStringLiteral("OITAVO"));
        f->savePartition(QStringLiteral("Oitavo"), QStringLiteral("velho"), PartitionFixture::identity());
        TFrmMontaOitavo e(nullptr);
        for (int n = 1; n <= 25; ++n)
            click(e, n);
        // Written straight into the slot because the pad has no 99. All slots are filled, so the
        // editor's own checks pass and the failure comes from the table during the save.
        e.slot(0)->setText(QStringLiteral("99"));
        e.editNome->setText(QStringLiteral("velho"));
        e.BitBtn1Click();
        QCOMPARE(f->dialogs->shown().size(), 1);
        QCOMPARE(f->dialogs->shown()[0].kind, Dialogs::Kind::Error);
        QVERIFY(e.result() != int(QDialog::Accepted));
        // The old partition must survive a replacement that fails part way.
        QCOMPARE(f->rowsOf(QStringLiteral("OITAVO"), QStringLiteral("velho")), 1);
    }

    // A placed number reads on its slot under every delivered skin: the slot's white and
    // black stand against the dark skin's rules for edit boxes.
    void placedNumbersReadUnderEverySkin_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("default") << QStringLiteral(PALVEXO_PROGRAM_DIR "/Skins/peles/default.skn");
        QTest::newRow("noite") << QStringLiteral(PALVEXO_PROGRAM_DIR "/Skins/peles/noite.skn");
    }
    void placedNumbersReadUnderEverySkin()
    {
        QFETCH(QString, skin);
        QFile file(skin);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(skin));
        // A skin applies to the whole application, not to one editor, which is why the end of this
        // test puts the style sheet and the palette back.
        Look::applySkin(Look::parseSkin(QString::fromUtf8(file.readAll())));
        TFrmMontaTerno e(nullptr);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        for (int n : {7, 25, 1})
            click(e, n);
        // Filling, clearing and filling again checks that the colours also hold on slots that have
        // been reset once.
        e.bitBtnResetClick();
        for (int n : {12, 3})
            click(e, n);
        QCoreApplication::processEvents();
        for (int s : {0, 1}) {
            const QImage shot = e.slot(s)->grab().toImage();
            // Sampled near the left edge at half height, outside the area scanned for text, which
            // begins at x = 6.
            const QColor behind = shot.pixelColor(4, shot.height() / 2);
            // 1 is the contrast of a colour with itself, the lowest possible. The best pixel
            // counts, since the smoothed edges of a digit are paler than its strokes.
            double best = 1;
            for (int y = 4; y < shot.height() - 4; ++y)
                for (int x = 6; x < shot.width() - 6; ++x)
                    best = qMax(best, Look::contrast(shot.pixelColor(x, y), behind));
            QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("slot %1 \"%2\": %3 on %4")
                                                 .arg(s + 1).arg(e.slot(s)->text()).arg(best).arg(behind.name())));
        }
        qApp->setStyleSheet(QString());
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void cancelOnlyCloses()
    {
        TFrmMontaDuque e(nullptr);
        // A number is placed first, so there is unsaved work that cancelling must not write to the
        // table.
        click(e, 1);
        e.findChild<Controls::Button *>(QStringLiteral("BitBtn2"))->Click();
        QCOMPARE(e.result(), int(QDialog::Rejected));
        QCOMPARE(f->rowsOf(QStringLiteral("DUQUE")), 0);
    }
};

// Supplies a main with a QApplication, which widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(EditorTest)
#include "tst_editor.moc"
