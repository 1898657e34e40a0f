// The finders' tools: quick sets, the card view, "apagar", the sends and the
// short-line passes.
#include "BetListModel.h"
#include "FinderFixture.h"
#include "FinderSimplifier.h"
#include "FinderTools.h"
#include "MemoryTable.h"
#include "NumberCard.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

class TestFinderTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { x = std::make_unique<FinderFixture>(); }
    void cleanup() { x.reset(); }

    void quickSets_data();
    void quickSets();
    void cardColoursAndCaptions();
    void stepping();
    void apagar_data();
    void apagar();
    void sends();
    void beforeAnyRun();
    void helpAndRelief();

private:
    std::unique_ptr<FinderFixture> x;
};

// The number of boxes depends on the game, 25, 80 or 60, so the loop goes by the size of Chk.
static QList<int> ticked(FinderWindow *w)
{
    QList<int> out;
    for (int n = 1; n <= w->Chk.size(); ++n)
        if (w->Chk[n - 1]->isChecked())
            out << n;
    return out;
}

static QList<int> span(int a, int b)
{
    QList<int> out;
    for (int n = a; n <= b; ++n)
        out << n;
    return out;
}

// afterFirst lists what stays ticked once the first set is on, so set 1 is what is missing from
// it: 1 to 13 for Lotofácil, four runs of five for Quina and three for Mega-Sena. fifth lists the
// numbers of the fifth set itself.
void TestFinderTools::quickSets_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QList<int>>("afterFirst");
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("fifth");
    QTest::newRow("Lotofácil") << "Tfrm_estatisticas" << span(14, 25) << 25
                               << QList<int>({1, 2, 3, 4, 5, 7, 8, 9, 10, 13, 14, 15, 19, 20, 25});
    QList<int> quinaRest;
    for (int n = 1; n <= 80; ++n)
        if (!((n >= 1 && n <= 5) || (n >= 11 && n <= 15) || (n >= 21 && n <= 25) || (n >= 31 && n <= 35)))
            quinaRest << n;
    QList<int> odds;
    for (int n = 1; n <= 79; n += 2)
        odds << n;
    QTest::newRow("Quina") << "Tfrm_estatisticas_quina" << quinaRest << 80 << odds;
    QList<int> megaRest;
    for (int n = 1; n <= 60; ++n)
        if (!((n >= 1 && n <= 5) || (n >= 11 && n <= 15) || (n >= 21 && n <= 25)))
            megaRest << n;
    // The first 30 odd numbers end at 59, the last odd number in a game of 60.
    QTest::newRow("Mega-Sena") << "Tfrm_estatisticas_msena" << megaRest << 60 << odds.mid(0, 30);
}

// Ticking a set's box clears its numbers and unticking it ticks them again. The steps build on one
// another, starting from a form with all numbers ticked.
void TestFinderTools::quickSets()
{
    QFETCH(QString, cls);
    QFETCH(QList<int>, afterFirst);
    QFETCH(int, total);
    QFETCH(QList<int>, fifth);
    auto *w = qobject_cast<FinderWindow *>(OpenToolWindow(cls));
    QVERIFY(w);
    QCOMPARE(w->cbq[0]->text(), QStringLiteral("Quadrante 1"));
    w->cbq[0]->setChecked(true);
    QCOMPARE(ticked(w), afterFirst);
    w->cbq[0]->setChecked(false);
    QCOMPARE(ticked(w).size(), total);
    // The two last sets together cover every number.
    w->cbq[4]->setChecked(true);
    w->cbq[5]->setChecked(true);
    QVERIFY(ticked(w).isEmpty());
    // Unticking one ticks its whole set, whatever the other says.
    w->cbq[4]->setChecked(false);
    // Box 6 is still ticked, so its numbers stay out and only the fifth set is back.
    QCOMPARE(ticked(w), fifth);
}

// The left card shows the current line and the right card the one after it. In both lines here the
// even number comes out red and the odd one green.
void TestFinderTools::cardColoursAndCaptions()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas>();
    w->Listapostas->add(QStringLiteral("02 07 ") + QString(39, ' '));
    w->Listapostas->add(QStringLiteral("01 10 ") + QString(39, ' '));
    w->MoveCardLine(0);
    QCOMPARE(w->LBlG1->text(), QStringLiteral("Cartão 1"));
    QCOMPARE(w->LBlG2->text(), QStringLiteral("Cartão 2"));
    QCOMPARE(w->leftCard->background(2), QColor(255, 0, 0));
    QCOMPARE(w->leftCard->background(7), QColor(0, 255, 0));
    QVERIFY(!w->leftCard->isPainted(1));
    QCOMPARE(w->rightCard->background(10), QColor(255, 0, 0));
    QCOMPARE(w->rightCard->background(1), QColor(0, 255, 0));
    QCOMPARE(w->leftCard->cell(2)->objectName(), QStringLiteral("Edit2"));
    QCOMPARE(w->rightCard->cell(2)->objectName(), QStringLiteral("Edit2A"));
    // The last line: the right card blank, its caption kept.
    w->MoveCardLine(3);
    QCOMPARE(w->LBlG1->text(), QStringLiteral("Cartão 2"));
    QCOMPARE(w->LBlG2->text(), QStringLiteral("Cartão 2"));
    QVERIFY(w->rightCard->paintedNumbers().isEmpty());
    QCOMPARE(w->leftCard->paintedNumbers(), QList<int>({1, 10}));
}

void TestFinderTools::stepping()
{
    const struct {
        int tag, current, count, expected;
    } cases[] = {{0, 3, 5, 0}, {1, 3, 5, 2}, {1, 1, 5, 0}, {1, 0, 5, 0}, {2, 3, 5, 4}, {2, 4, 5, 4}, {3, 1, 5, 4},
                 {1, -1, 5, 0},  {2, -1, 5, 0}, {3, -1, 5, 4}, {0, -1, 0, -1}};
    for (const auto &c : cases)
        QCOMPARE(FinderTools::stepLine(c.tag, c.current, c.count), c.expected);
    auto *w = OpenToolWindow<Tfrm_estatisticas>();
    x->f->dialogs->clear();
    w->MoveCardLine(0);
    w->MoveCardLine(2);
    // The texts must match exactly; the one for tag 2 begins with a blank.
    QCOMPARE(x->f->dialogs->texts(), QStringList({"tem que gerar algumas estatísticas para para mostrar nos cartões",
                                                  " tem que gerar algumas estatísticas para para mostrar nos cartões"}));
    // Doubled blanks and pieces that are not numbers are skipped.
    QCOMPARE(FinderTools::lineNumbers(QStringLiteral("01 02  03 x")), QList<int>({1, 2, 3}));
}

// Text that is not a positive number, or is too large for a signed 32-bit value, counts as 0 and
// empties the table without a message. The -1 in the refused row is never compared, because the
// test returns before using it.
void TestFinderTools::apagar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("10") << "10" << 10 << false;
    QTest::newRow("empty") << "" << 0 << false;
    QTest::newRow("abc") << "abc" << 0 << false;
    QTest::newRow("-3") << "-3" << 0 << false;
    QTest::newRow("0") << "0" << 0 << false;
    QTest::newRow("beyond 32 bits") << "2147483648" << 0 << false;
    QTest::newRow("above the count") << "999999" << -1 << true;
}

void TestFinderTools::apagar()
{
    QFETCH(QString, text);
    QFETCH(int, kept);
    QFETCH(bool, refused);
    auto *w = OpenToolWindow<Tfrm_estatisticas>();
    w->RdgQtd[0]->setChecked(true);
    w->BtnGerarClick();
    QStringList best;
    // Keeps the ten best rows from before the cut. The final loop indexes this list up to kept, so
    // a data row that keeps more than ten needs a longer list here.
    for (int r = 0; r < 10; ++r)
        best << QString::fromLatin1(FinderSimplifier::line(*w->CdsNum, w->game(), r));
    const int before = w->CdsNum->recordCount();
    // Drops the messages of the count, so that an empty list below means the cut itself said
    // nothing.
    x->f->dialogs->clear();
    w->edtQtdeFica->setText(text);
    w->ApagarClick();
    if (refused) {
        QCOMPARE(x->f->dialogs->texts(), QStringList{"Quantidade superior a existente."});
        QCOMPARE(w->CdsNum->recordCount(), before);
        return;
    }
    QVERIFY(x->f->dialogs->shown().isEmpty());
    QCOMPARE(w->CdsNum->recordCount(), kept);
    QCOMPARE(w->lbltotal->text(), QString::number(kept));
    for (int r = 0; r < kept; ++r)
        QCOMPARE(QString::fromLatin1(FinderSimplifier::line(*w->CdsNum, w->game(), r)), best[r]);
    QVERIFY(w->CdsNum->hasIndex("Ordem"));
}

// The two sends have different sources: SpeedButton1 sends the simplified list as it stands, while
// SpeedButton2 sends all counted rows and puts them in the list in place of the simplified ones.
void TestFinderTools::sends()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas>();
    w->BtnGerarClick();
    w->BtnSimplificarClick();
    const int lines = w->Listapostas->count();
    w->SpeedButton1Click();
    QCOMPARE(x->sender->sent.size(), 1);
    QCOMPARE(x->sender->sent[0].gameCode, quint32(2));
    // The text ends in a line feed, so the split yields one empty piece after the last line, which
    // the - 1 below takes off.
    const QList<QByteArray> sentLines = x->sender->sent[0].text.split('\n');
    QCOMPARE(sentLines.size() - 1, lines);
    QCOMPARE(sentLines[0].size(), 46);   // 45 characters and the CR
    // Every row for "Conferir números totais"; the list keeps them.
    w->SpeedButton2Click();
    QCOMPARE(x->sender->sent.size(), 2);
    QCOMPARE(x->sender->sent[1].text.count('\n'), w->CdsNum->recordCount());
    QCOMPARE(w->Listapostas->count(), w->CdsNum->recordCount());
    QCOMPARE(w->Listapostas->itemIndex(), -1);
    QCOMPARE(w->Listapostas->text(0).size(), 45);
    // Each row's numbers as two digits and a blank, the empty letters as three blanks.
    const QList<QByteArray> all = x->sender->sent[1].text.split('\n');
    // chopped(1) removes the CR that the split leaves on the line, since FinderSimplifier::line
    // returns the row without a line end.
    for (int r = 0; r < w->CdsNum->recordCount(); ++r)
        QCOMPARE(all[r].chopped(1), FinderSimplifier::line(*w->CdsNum, w->game(), r));
    // No size button was set, so the count ran with the window's preset of four: four numbers take
    // 12 characters and 33 blanks fill the line to 45.
    QVERIFY(QRegularExpression(QStringLiteral("^(\\d\\d ){4} {33}$")).match(w->Listapostas->text(0)).hasMatch());
    // Stepping right after the refill starts at the first line.
    w->MoveCardLine(1);
    QCOMPARE(w->Listapostas->itemIndex(), 0);
}

// Without a count the send is refused and nothing reaches the sender. Keeping 3 of 0 rows is too
// many, whereas an empty text means 0, which does not exceed 0 and goes through.
void TestFinderTools::beforeAnyRun()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas>();
    x->f->dialogs->clear();
    w->SpeedButton2Click();
    QCOMPARE(x->f->dialogs->texts(), QStringList{"Carregue um arquivo para poder enviar"});
    QVERIFY(x->sender->sent.isEmpty());
    x->f->dialogs->clear();
    w->edtQtdeFica->setText("3");
    w->ApagarClick();
    QCOMPARE(x->f->dialogs->texts(), QStringList{"Quantidade superior a existente."});
    w->edtQtdeFica->setText("");
    w->ApagarClick();
    QCOMPARE(w->lbltotal->text(), QStringLiteral("0"));
}

void TestFinderTools::helpAndRelief()
{
    auto *w = OpenToolWindow<Tfrm_estatisticas>();
    // The help pictures start hidden and follow cb_ajuda. The buttons start flat, and autorelevo
    // gives them their raised look.
    QVERIFY(w->Image9->isHidden() && w->Image2->isHidden());
    QVERIFY(w->BtnGerar->autoRaise());
    w->autorelevo->setChecked(true);
    QVERIFY(!w->BtnGerar->autoRaise() && !w->Primeiro->autoRaise());
    w->cb_ajuda->setChecked(true);
    QVERIFY(!w->Image9->isHidden() && !w->Image2->isHidden());
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the tool tip can be read in the next statement, and it does
    // not take ownership, so the event may live on the stack.
    QApplication::sendEvent(w->Primeiro, &move);
    QCOMPARE(w->Primeiro->toolTip(),
             QStringLiteral("clique aqui para para o primeiro registro, depois de gerar as combinações"));
    w->cb_ajuda->setChecked(false);
    QVERIFY(w->Image9->isHidden());
    QCOMPARE(w->Primeiro->toolTip(), QString());
    // The short-line pass: full-width lines stay, a short one goes.
    BetListModel list;
    list.add(QStringLiteral("01 02 ") + QString(39, ' '));
    list.add(QStringLiteral("05 "));
    QCOMPARE(FinderSimplifier::removeShortLines(list, 3, 3), 1);
    QCOMPARE(list.count(), 1);
}

QTEST_MAIN(TestFinderTools)
#include "tst_finder_tools.moc"
