// The Lotofácil results and winners viewer on a fixture database of five contests:
// opening, painting, find, range lists and filters, stepping, card blocks, relief,
// sending and closing; and the logic the viewers share.
#include "BetListModel.h"
#include "DeliveredLook.h"
#include "BetListView.h"
#include "NumberCard.h"
#include "RowSet.h"
#include "TfrmResultadosGanhadoresLotofacil.h"
#include "ToolWindows.h"
#include "ViewerFixture.h"
#include "ViewerLogic.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QMap>
#include <QTest>
#include <optional>

using Viewer = TfrmResultadosGanhadoresLotofacil;

namespace {

// Built once by a lambda called on the spot: BOLA1 to BOLA15, in the same order as the numbers of
// a draw.
const QStringList Balls = [] {
    QStringList b;
    for (int i = 1; i <= 15; ++i)
        b << QStringLiteral("BOLA%1").arg(i);
    return b;
}();

// Drawn-column order, not sorted.
const QList<QList<int>> Draws{
    {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 1, 3, 5},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
    {25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 1, 2, 3, 4, 5},
    {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 2, 4},
};
// Indexed by contest minus one: contest 2 has two winners, contest 4 has one and the others none.
// The winners filters rest on these values.
const QList<int> Winners15{0, 2, 0, 1, 0};

// Spells out the expected list text without calling ViewerLogic, so that a change there cannot
// alter both sides of a comparison. {2, 4} gives "02 04" and three blanks.
QString line(const QList<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join(' ') + QStringLiteral("   ");
}

// Contest c takes Draws[c - 1]. The 14-hit winners are 100 + c, so the value shown tells which
// contest is current: contest 5 gives 105.
QList<QVariantMap> fiveContests()
{
    QList<QVariantMap> rows;
    for (int c = 1; c <= 5; ++c) {
        QVariantMap r = contestRow("CONCURSO", c, "DATASORTEIO", drawDate(c), Balls, Draws[c - 1]);
        r.insert("GANHADORES_15_NMEROS", Winners15[c - 1]);
        r.insert("GANHADORES_14_NMEROS", 100 + c);
        r.insert("VALOR_RATEIO_15_NMEROS", 1234567.5);
        r.insert("VALOR_RATEIO_11_NMEROS", 5.0);
        rows << r;
    }
    return rows;
}

} // namespace

// Each window case gets a new fixture from init, opens the viewer with open(), works its controls
// and reads back cells, list and dialogs. The fixture sits in an optional so that a case can do
// without it or build it anew.
class ViewerLotofacilTest : public QObject {
    Q_OBJECT
    std::optional<ViewerFixture> f;
    // A QPointer turns null when the viewer is deleted, which is how the cases notice that the
    // window is really gone.
    QPointer<Viewer> w;

    void open()
    {
        w = OpenToolWindow<Viewer>();
        QVERIFY(w);
    }
    // An unknown name gives null and a warning that carries the name, which helps to find the
    // cause when the caller then stumbles over the null.
    template <class T = QWidget>
    T *control(const QString &name) const
    {
        T *c = w->findChild<T *>(name);
        if (!c)
            qWarning("no control %s", qPrintable(name));
        return c;
    }
    QLineEdit *cell(const QString &name) const { return control<QLineEdit>(name); }
    QStringList lines() const
    {
        QStringList out;
        for (int i = 0; i < w->list()->count(); ++i)
            out << w->list()->text(i);
        return out;
    }
    // Only fills the two boxes. The list follows when SpeedButton4 is clicked or the page turns to
    // TabSheet5.
    void setRange(const QString &from, const QString &to)
    {
        w->cbInicial->setEditText(from);
        w->cbFinal->setEditText(to);
    }
    // The colours of a draw on the four painted cards, every other cell in the window colour.
    void verifyPainted(const QList<int> &draw)
    {
        // Drawn odd numbers are red on all four cards; drawn even ones are yellow on Edit and ed
        // but inactiveCaption on Edite and Ede. A drawn 8 thus gives yellow in Edit8 and
        // inactiveCaption in Edite8, while its small-card cell Edit33 keeps the window colour.
        // This holds only while no list line is selected, because a selection colours the small
        // card.
        for (int n = 1; n <= 25; ++n) {
            const bool drawn = draw.contains(n);
            const QColor bright = n % 2 ? ViewerLogic::red() : ViewerLogic::yellow();
            const QColor slip = n % 2 ? ViewerLogic::red() : ViewerLogic::inactiveCaption();
            QCOMPARE(background(cell(QStringLiteral("Edit%1").arg(n))), drawn ? bright : windowColour());
            QCOMPARE(background(cell(QStringLiteral("ed%1").arg(n))), drawn ? bright : windowColour());
            QCOMPARE(background(cell(QStringLiteral("Edite%1").arg(n))), drawn ? slip : windowColour());
            QCOMPARE(background(cell(QStringLiteral("Ede%1").arg(n))), drawn ? slip : windowColour());
            // The small card belongs to the range list, never to the draw.
            QCOMPARE(background(cell(QStringLiteral("Edit%1").arg(n + 25))), windowColour());
        }
    }

private Q_SLOTS:
    void init()
    {
        // The shared logic's cases need no program nor database.
        static const QList<QByteArray> logicOnly{"lineFormat", "tokensOfALine", "plainStep", "wholeNumbers"};
        // Returning here leaves f empty and w null, so a case named in this list must touch
        // neither. A new case that needs the window must stay out of it.
        if (logicOnly.contains(QByteArray(QTest::currentTestFunction())))
            return;
        f.emplace();
        f->seed("LOTOFACIL", fiveContests());
    }
    void cleanup()
    {
        // Resetting the fixture destroys the main window and flushes deferred deletions, so a
        // viewer the case left open must be gone as well. On an empty optional the reset does
        // nothing.
        f.reset();
        QVERIFY(!w);
    }

    // --- logic shared by every viewer
    void lineFormat_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("trailing");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two digits, three blanks") << QList<int>{1, 20, 3} << 3 << "01 20 03   ";
        QTest::newRow("Lotomania 00") << QList<int>{0, 99} << 4 << "00 99    ";
        QTest::newRow("no blanks") << QList<int>{7} << 0 << "07";
    }
    void lineFormat()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, trailing);
        QFETCH(QString, expected);
        QCOMPARE(ViewerLogic::betLine(numbers, trailing), expected);
    }

    void tokensOfALine()
    {
        // Each blank closes a token. The first blank after 03 ends "03" and the second ends an
        // empty one, which makes the fourth entry.
        QCOMPARE(ViewerLogic::lineTokens("01 02 03  "), (QStringList{"01", "02", "03", ""}));
        // Text after the last blank lights nothing.
        QCOMPARE(ViewerLogic::lineTokens("01 02"), (QStringList{"01"}));
    }

    void plainStep_data()
    {
        // The tag picks the step: 0 first, 1 prior, 2 next, 3 last. Results stay within 0 and
        // count - 1, so next from index 4 of 5 gives 4 again. With no selection, -1, both prior
        // and next go to 0.
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 0 << 5 << 3 << 0;
        QTest::newRow("prior") << 1 << 5 << 3 << 2;
        QTest::newRow("prior on the first stays") << 1 << 5 << 0 << 0;
        QTest::newRow("prior with none selected: first") << 1 << 5 << -1 << 0;
        QTest::newRow("next") << 2 << 5 << 3 << 4;
        QTest::newRow("next on the last stays") << 2 << 5 << 4 << 4;
        QTest::newRow("next with none selected: first") << 2 << 5 << -1 << 0;
        QTest::newRow("last") << 3 << 5 << 1 << 4;
    }
    void plainStep()
    {
        QFETCH(int, tag);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, expected);
        QCOMPARE(ViewerLogic::stepRangeList(tag, count, current), expected);
    }

    void wholeNumbers()
    {
        QCOMPARE(ViewerLogic::wholeNumber(" 12 "), 12);
        for (const QString &bad : {QString(), QStringLiteral("1a"), QStringLiteral("1' OR '1'='1")}) {
            try {
                // Must throw; QFAIL is reached only when the text was accepted. The message quotes
                // the text exactly as it was given.
                ViewerLogic::wholeNumber(bad);
                QFAIL("accepted");
            } catch (const ViewerLogic::ConversionError &e) {
                QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("'%1' não é um valor inteiro válido").arg(bad));
            }
        }
    }

    // --- the window
    void opensOnTheLatestContest()
    {
        open();
        QCOMPARE(w->windowTitle(), QStringLiteral("LOTOFÁCIL"));
        QCOMPARE(ToolWindowReference<Viewer>(), w.data());
        QCOMPARE(w->Label50->text(),
                 QStringLiteral("Atualizado até o Concurso 5. Sorteado em: ") + drawDate(5).toString("dd/MM/yyyy"));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabSheet1);
        QVERIFY(f->panelButton("fsb_result_ganha")->isVisible());
        QVERIFY(f->main->CoolBar1->isVisibleTo(f->main.get()));
        // The viewer has no position of its own: the data module's query stands on the contest
        // being shown.
        QCOMPARE(f->dm->ADOTabLotom15Pedras->value("CONCURSO").toInt(), 5);
        verifyPainted(Draws[4]);
        // Only colours change: every cell keeps its number.
        QCOMPARE(cell("Edit7")->text(), QStringLiteral("07"));
        // The small card's cells are numbered 25 higher, so Edit32 is its cell for 7.
        QCOMPARE(cell("Edit32")->text(), QStringLiteral("07"));
        // The range boxes: first contest first, latest first.
        QCOMPARE(w->cbInicial->count(), 5);
        QCOMPARE(w->cbInicial->currentText(), QStringLiteral("1"));
        QCOMPARE(w->cbFinal->currentText(), QStringLiteral("5"));
        QCOMPARE(w->cbFinal->itemText(4), QStringLiteral("1"));
        // Winners and prizes of the current contest.
        QCOMPARE(control<QLineEdit>("DBEditGGANHADORES_14_NMEROS")->text(), QStringLiteral("105"));
        QCOMPARE(control<QLineEdit>("DBEditGVALOR_RATEIO_15_NMEROS")->text(), QStringLiteral("R$ 1.234.567,50"));
        // Contest 5 drew 1 first. The field shows the bare value, without the leading zero of the
        // card cells.
        QCOMPARE(control<QLineEdit>("DBEditBOLA1")->text(), QStringLiteral("1"));
    }

    // The drawn numbers read under the dark skin whether it came on before the viewer
    // opened or while it stood open, and after a step: a light background gets dark text.
    void drawnNumbersReadUnderTheDarkSkin()
    {
        const QString noite = QStringLiteral(PALVEXO_PROGRAM_DIR "/Skins/peles/noite.skn");
        const QString plain = f->folder->file(QStringLiteral("default.skn"));
        // Looks only at the cells of drawn numbers, on two of the cards, and compares the text
        // colour with the background actually set. A failed check leaves the lambda, not the case.
        auto verifyReadable = [this](const QList<int> &draw) {
            for (int n : draw)
                for (const QString &prefix : {QStringLiteral("Edite"), QStringLiteral("Edit")}) {
                    const QLineEdit *c = cell(prefix + QString::number(n));
                    QVERIFY(c);
                    QVERIFY2(Look::contrast(textColour(c), background(c)) >= 3.0,
                             qPrintable(QStringLiteral("%1%2: %3 on %4").arg(prefix).arg(n)
                                            .arg(textColour(c).name(), background(c).name())));
                }
        };
        open();
        QVERIFY(f->main->applySkin(noite));
        verifyReadable(Draws[4]);
        // Opening stands on contest 5, so one step back is contest 4, which is Draws[3].
        w->DBNavigator2->BtnClick(DrawNavigator::Prior);
        verifyReadable(Draws[3]);
        w->close();
        // Lets the closed window be deleted, so that the next open() makes a new viewer with the
        // skin already on.
        ViewerFixture::settle();
        open();
        verifyReadable(Draws[4]);
        QVERIFY(f->main->applySkin(plain));
        verifyReadable(Draws[4]);
        w->close();
        ViewerFixture::settle();
    }

    void navigatorStepRepaintsFromClean()
    {
        open();
        // A cell lit for contest 5 but absent from contest 4, such as 7, must go back to the
        // window colour; verifyPainted checks the undrawn cells too.
        w->DBNavigator2->BtnClick(DrawNavigator::Prior);
        QCOMPARE(w->DBEditConcurso->text(), QStringLiteral("4"));
        verifyPainted(Draws[3]);
        // The shared cursor: the data module's draw query moved with it.
        QCOMPARE(f->dm->ADOTabLotom15Pedras->value("CONCURSO").toInt(), 4);
        // The data module keeps the numbers in drawn order. Contest 4 starts with 25, where a
        // sorted copy would start with 1.
        QCOMPARE(f->dm->CurrentLotofacilDraw[0], 25);
        w->DBNavigator2->BtnClick(DrawNavigator::First);
        verifyPainted(Draws[0]);
    }

    void damagedRowPaintsWhatItCan()
    {
        // Contest 6 joins the five seeded by init and, as the latest, is the one the viewer opens
        // on. Its 26 and 0 lie outside the card's 1 to 25; the other thirteen numbers must still
        // be painted.
        f->seed("LOTOFACIL", {contestRow("CONCURSO", 6, "DATASORTEIO", drawDate(6), Balls,
                                         {26, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})});
        open();
        QCOMPARE(w->DBEditConcurso->text(), QStringLiteral("6"));
        verifyPainted({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    }

    void emptyTableOpensQuietly()
    {
        // A fresh database: nothing to show, nothing to fail.
        f.reset();
        // init has already seeded five contests, so the fixture is thrown away and built again
        // without seeding.
        f.emplace();
        open();
        // With no current contest both values come out empty, and the label keeps only its fixed
        // words.
        QCOMPARE(w->Label50->text(), QStringLiteral("Atualizado até o Concurso . Sorteado em: "));
        QCOMPARE(w->cbInicial->count(), 0);
        verifyPainted({});
        QVERIFY(f->dialogs->shown().isEmpty());
        w->SpeedButton4->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"'' não é um valor inteiro válido"});
        QCOMPARE(w->list()->count(), 0);
        w->close();
    }

    void find_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("contest");
        QTest::addColumn<QStringList>("messages");
        // The contest column is the one shown after the search. A 5 means that the viewer stayed
        // where it opened.
        QTest::newRow("found") << "2" << true << 2 << QStringList{};
        QTest::newRow("not found: stays, says nothing") << "99" << true << 5 << QStringList{};
        QTest::newRow("empty") << "" << true << 5 << QStringList{};
        QTest::newRow("cancel") << "2" << false << 5 << QStringList{};
        QTest::newRow("not a number") << "2x" << true << 5 << QStringList{"'2x' não é um valor inteiro válido"};
    }
    void find()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(int, contest);
        QFETCH(QStringList, messages);
        open();
        // The answer is queued first, because the input box is asked for during the click.
        f->dialogs->answerText(answer, accepted);
        w->spb_localizar->Click();
        QVERIFY(!f->dialogs->shown().isEmpty());
        const Dialogs::Shown &box = f->dialogs->shown().first();
        QCOMPARE(box.kind, Dialogs::Kind::Input);
        QCOMPARE(box.caption, QStringLiteral("Localizar"));
        QCOMPARE(box.text, QStringLiteral("Digite um número de Concurso"));
        // The first text is the prompt itself, so only what follows it counts as a message.
        QCOMPARE(f->dialogs->texts().mid(1), messages);
        QCOMPARE(w->DBEditConcurso->text(), QString::number(contest));
        // The cards keep the painting until the next navigator click.
        verifyPainted(Draws[4]);
    }

    void rangeList()
    {
        open();
        // A stale text is planted so that the empty label afterwards proves that the range list
        // clears it.
        w->Label19->setText("old");
        setRange("1", "3");
        w->SpeedButton4->Click();
        QCOMPARE(lines(), (QStringList{line(Draws[0]), line(Draws[1]), line(Draws[2])}));
        QCOMPARE(w->Label19->text(), QString());
        // The grid shows the same contests, in the same order.
        QCOMPARE(w->DBGrid1->model()->rowCount(), 3);
        QCOMPARE(w->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Conc"));
        QCOMPARE(w->DBGrid1->model()->headerData(17, Qt::Horizontal).toString(), QStringLiteral("Qua_ganhadores"));
        // Row 1 is contest 2, whose entry in Winners15 is 2.
        QCOMPARE(w->DBGrid1->model()->index(1, 17).data().toString(), QStringLiteral("2"));

        // "Inicial" after "Final": an empty list.
        setRange("4", "2");
        w->SpeedButton4->Click();
        QCOMPARE(w->list()->count(), 0);

        // Not a whole number: the conversion message, the list empty, the query closed.
        setRange("1", "3");
        // A filled list comes first, so finding it empty after the bad value shows that it was
        // cleared and not merely never built.
        w->SpeedButton4->Click();
        setRange("1", "tres");
        w->SpeedButton4->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"'tres' não é um valor inteiro válido"});
        QCOMPARE(w->list()->count(), 0);
        QVERIFY(!w->IBQuery1->isOpen());

        // "Atualizar": every contest in the grid again, the boxes refilled, the list untouched.
        setRange("2", "3");
        w->SpeedButton4->Click();
        w->SpeedButton1->Click();
        // The grid is back to five contests while the list keeps the two lines of range 2 to 3, so
        // after "Atualizar" the rows of the two no longer correspond.
        QCOMPARE(w->IBQuery1->recordCount(), 5);
        QCOMPARE(w->cbInicial->currentText(), QStringLiteral("1"));
        QCOMPARE(w->list()->count(), 2);
    }

    void winnersFilters_data()
    {
        // True uses SpinEdit2 with SpeedButton7, false SpinEdit1 with SpeedButton6. The second
        // filter is strict: "more than 1" finds contest 2 with its two winners and leaves out
        // contest 4, which has exactly one.
        QTest::addColumn<bool>("equal");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QList<int>>("contests");
        QTest::addColumn<QString>("label");
        QTest::newRow("equal to 0") << true << "0" << QList<int>{1, 3, 5}
                                    << "Existem   3  Concursos igual a  0  Ganhadores  ";
        QTest::newRow("more than 0") << false << "0" << QList<int>{2, 4}
                                     << "Existem   2  Concursos acima de  0  Ganhadores  ";
        QTest::newRow("more than 1") << false << "1" << QList<int>{2}
                                     << "Existem   1  Concursos acima de  1  Ganhadores  ";
        QTest::newRow("none meets it") << true << "50" << QList<int>{}
                                       << "Existem   0  Concursos igual a  50  Ganhadores  ";
    }
    void winnersFilters()
    {
        QFETCH(bool, equal);
        QFETCH(QString, x);
        QFETCH(QList<int>, contests);
        QFETCH(QString, label);
        open();
        (equal ? w->SpinEdit2 : w->SpinEdit1)->setText(x);
        (equal ? w->SpeedButton7 : w->SpeedButton6)->Click();
        QStringList expected;
        for (int c : contests)
            expected << line(Draws[c - 1]);
        QCOMPARE(lines(), expected);
        QCOMPARE(w->Label19->text(), label);
        // The result stands whole and no other control of its panel stands over it.
        QCoreApplication::processEvents();
        // Widths and positions are read only after pending events have run, since the new text can
        // still cause a layout pass.
        QVERIFY(w->Label19->isVisible());
        QVERIFY2(w->Label19->width() >= w->Label19->sizeHint().width(), qPrintable(QString::number(w->Label19->width())));
        const QRect at = w->Label19->geometry();
        // geometry() is relative to the parent, so only direct children of the same parent can be
        // compared with the label's rectangle.
        for (QWidget *other : w->Label19->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (other != w->Label19 && other->isVisible())
                QVERIFY2(!other->geometry().intersects(at), qPrintable(other->objectName()));
    }

    void filterTextNeverReachesTheStatement()
    {
        open();
        w->SpinEdit2->setText("0' OR '1'='1");
        w->SpeedButton7->Click();
        // The conversion refuses the whole text, so the quotes it contains never become part of a
        // query and the list stays empty.
        QCOMPARE(f->dialogs->texts(), QStringList{"'0' OR '1'='1' não é um valor inteiro válido"});
        QCOMPARE(w->list()->count(), 0);
        QVERIFY(!Viewer::filterStatement(true).contains('\''));
    }

    void stepping()
    {
        open();
        // Fewer than two lines.
        setRange("3", "3");
        // The range 3 to 3 gives a single line, too few to step through: the click brings the
        // message and selects nothing.
        w->SpeedButton4->Click();
        w->Proximo->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"você tem que gerar alguns jogos"});
        QCOMPARE(w->list()->itemIndex(), -1);

        setRange("1", "5");
        w->SpeedButton4->Click();
        // Drops the message from the single-line attempt, so the check for no dialogs further down
        // covers only the steps from here on.
        f->dialogs->clear();
        w->Anterior->Click();   // none selected: the first line
        QCOMPARE(w->list()->itemIndex(), 0);
        w->Anterior->Click();
        QCOMPARE(w->list()->itemIndex(), 0);
        w->Ultimo->Click();
        QCOMPARE(w->list()->itemIndex(), 4);
        w->Proximo->Click();
        QCOMPARE(w->list()->itemIndex(), 4);
        // The grid's current row follows the list.
        QCOMPARE(w->IBQuery1->recNo(), 4);
        w->Primeiro->Click();
        w->Proximo->Click();
        QCOMPARE(w->list()->itemIndex(), 1);
        QCOMPARE(w->IBQuery1->recNo(), 1);
        QVERIFY(f->dialogs->shown().isEmpty());

        // The small card shows exactly the selected line: lime odd, red even.
        for (int n = 1; n <= 25; ++n) {
            // Contest 2 drew 1 to 15. Its 7 makes Edit32 lime, its 8 makes Edit33 red, and the
            // undrawn 16 leaves Edit41 in the window colour.
            QLineEdit *c = cell(QStringLiteral("Edit%1").arg(n + 25));
            const QColor expected = Draws[1].contains(n) ? (n % 2 ? ViewerLogic::lime() : ViewerLogic::red())
                                                         : windowColour();
            QCOMPARE(background(c), expected);
            QCOMPARE(textColour(c), QColor(Qt::black));
        }
        // The card number is the list index plus one.
        QCOMPARE(w->LBLG2->text(), QStringLiteral("Cartão 2"));
        QCOMPARE(w->Label21->text(), QStringLiteral("O item selecionado é: ") + line(Draws[1]));
        // The draw's cards are not touched.
        verifyPaintedDrawOnly();

        // Another line clears the cells of the previous one.
        w->Ultimo->Click();
        QCOMPARE(background(cell("Edit32")), ViewerLogic::lime());   // 7 is in contest 5
        // Contest 2 had lit this cell, so the window colour here proves the clearing.
        QCOMPARE(background(cell("Edit31")), windowColour());        // 6 is not
    }

    void tabFifteenRebuildsAndLocksTheSteps()
    {
        open();
        setRange("2", "4");
        // Turning to this page builds the list by itself; no list button is clicked.
        w->PageControl1->setCurrentWidget(w->TabSheet5);
        QCOMPARE(lines(), (QStringList{line(Draws[1]), line(Draws[2]), line(Draws[3])}));
        QVERIFY(!w->Proximo->isEnabled());
        QVERIFY(!w->Anterior->isEnabled());
        QVERIFY(!w->Ultimo->isEnabled());
        QVERIFY(w->Primeiro->isEnabled());
        // The first step stays enabled while the other three are locked, and using it is what
        // unlocks them.
        w->Primeiro->Click();
        QVERIFY(w->Proximo->isEnabled() && w->Anterior->isEnabled() && w->Ultimo->isEnabled());
        QCOMPARE(w->list()->itemIndex(), 0);

        // "&Primeiro" unlocks them also when there is nothing to step.
        w->PageControl1->setCurrentWidget(w->TabSheet1);
        // The page was left first, because a tab widget signals no change when its current page is
        // set again. No contest 9 exists, so the rebuilt list is empty.
        setRange("9", "9");
        w->PageControl1->setCurrentWidget(w->TabSheet5);
        QVERIFY(!w->Proximo->isEnabled());
        w->Primeiro->Click();
        QCOMPARE(f->dialogs->texts(), QStringList{"você tem que gerar alguns jogos"});
        QVERIFY(w->Proximo->isEnabled());
    }

    void noSelectionSaysSo()
    {
        open();
        // Called directly, since no line is selected after opening.
        w->listapostasClick();
        QCOMPARE(f->dialogs->texts(), QStringList{"Nenhum item selecionado."});
    }

    void cardBlocks()
    {
        open();
        // Box 0 stays checked and hides 5, 10, 15 and 20. Box 1 is checked and unchecked again, so
        // the cells it governs must be back.
        w->cb_posicao[0]->setChecked(true);
        w->cb_posicao[1]->setChecked(true);
        w->cb_posicao[1]->setChecked(false);
        for (int n : {5, 10, 15, 20})
            QVERIFY(cell(QStringLiteral("Edit%1").arg(n))->isHidden());
        for (int n : {1, 2, 6, 7, 3, 4, 8, 9, 11, 25})
            QVERIFY(!cell(QStringLiteral("Edit%1").arg(n))->isHidden());
        // Only the "Completo" card.
        QVERIFY(!cell("Edite5")->isHidden());
    }

    // The "Completo" card stands in its six blocks of four, set apart, with 25 alone below;
    // hiding blocks leaves the other cells where they were.
    void cardInBlocks()
    {
        open();
        ViewerFixture::settle();
        const auto at = [this](int n) { return cell(QStringLiteral("Edit%1").arg(n))->geometry(); };
        // QRect::right() is left + width - 1, hence the extra - 1 in the gaps. A cell at left 0
        // and 20 wide ends at 19; a neighbour at 22 leaves a gap of 2, which counts as close. Gaps
        // of 4 or 5 count as neither close nor apart.
        const auto close = [](int gap) { return gap >= 0 && gap <= 3; };
        const auto apart = [](int gap) { return gap >= 6; };
        // n is the top left cell of a square: n + 1 stands beside it, n + 5 below it and n + 6
        // across. For 13 the square is 13, 14, 18 and 19.
        for (int n : {1, 3, 11, 13}) {   // the four squares
            QVERIFY2(close(at(n + 1).left() - at(n).right() - 1) && at(n + 1).top() == at(n).top(), qPrintable(QString::number(n)));
            QVERIFY2(close(at(n + 5).top() - at(n).bottom() - 1) && at(n + 5).left() == at(n).left(), qPrintable(QString::number(n)));
            QVERIFY(at(n + 6).left() == at(n + 1).left() && at(n + 6).top() == at(n + 5).top());
        }
        QVERIFY(apart(at(3).left() - at(2).right() - 1));
        QVERIFY(apart(at(11).top() - at(6).bottom() - 1));
        QVERIFY(apart(at(5).left() - at(4).right() - 1));
        for (int n : {10, 15, 20}) {   // down the right
            // This block is one column: 5, 10, 15 and 20 share a left edge, and the cell above n
            // is n - 5.
            QCOMPARE(at(n).left(), at(5).left());
            QVERIFY(close(at(n).top() - at(n - 5).bottom() - 1));
        }
        for (int n : {22, 23, 24}) {   // the row of four
            QCOMPARE(at(n).top(), at(21).top());
            QVERIFY(close(at(n).left() - at(n - 1).right() - 1));
        }
        QVERIFY(apart(at(21).top() - at(16).bottom() - 1));
        QVERIFY(at(25).top() > at(21).bottom());

        QMap<int, QRect> was;
        // Positions are noted before anything is hidden, to be compared cell by cell afterwards. A
        // layout that closed up around hidden cells would move the others.
        for (int n = 1; n <= 25; ++n)
            was[n] = at(n);
        for (Controls::CheckBox *box : w->cb_posicao)
            box->setChecked(true);
        ViewerFixture::settle();
        QVERIFY(cell("Edit1")->isHidden() && cell("Edit24")->isHidden());
        for (int n = 1; n <= 25; ++n)
            QCOMPARE(at(n), was[n]);
    }

    void relief()
    {
        open();
        // The buttons start out mixed: Primeiro is flat and SpeedButton2 raised. Unchecking the
        // box later makes all of them flat, SpeedButton2 included, so it does not bring back the
        // opening state.
        QVERIFY(w->Primeiro->autoRaise());
        QVERIFY(!w->SpeedButton2->autoRaise());
        w->autorelevo->setChecked(true);
        for (auto *b : w->findChildren<Controls::SpeedButton *>())
            QVERIFY(!b->autoRaise());
        w->autorelevo->setChecked(false);
        for (auto *b : w->findChildren<Controls::SpeedButton *>())
            QVERIFY(b->autoRaise());
    }

    void sending()
    {
        open();
        setRange("1", "1");
        w->SpeedButton4->Click();
        // The range is built and the list then emptied, so the refusal has to come from the list's
        // own lines and not from the range in the boxes.
        w->list()->clear();
        w->SpeedButton5->Click();
        w->SpeedButton8->Click();
        QCOMPARE(f->dialogs->texts(), (QStringList{"Carregue um arquivo para poder enviar",
                                                   "Carregue um arquivo para poder enviar"}));
        QVERIFY(f->sender->sent.isEmpty());

        setRange("1", "2");
        w->SpeedButton4->Click();
        w->SpeedButton5->Click();
        w->SpeedButton8->Click();
        // One entry for each of the two buttons; both must carry the same game code and text.
        QCOMPARE(f->sender->sent.size(), 2);
        for (const auto &s : f->sender->sent) {
            QCOMPARE(s.gameCode, quint32(2));
            // Every line ends in CR LF, the last one too, and keeps its three trailing blanks
            // before it.
            QCOMPARE(s.text, (line(Draws[0]) + "\r\n" + line(Draws[1]) + "\r\n").toLatin1());
        }
    }

    void closeHidesItsPanelButtonAndFreesTheWindow()
    {
        open();
        QVERIFY(f->panelButton("fsb_result_ganha")->isVisible());
        w->SpeedButton2->Click();
        QVERIFY(!f->panelButton("fsb_result_ganha")->isVisible());
        // The reference is dropped as soon as the viewer closes, while the object itself lives
        // until the deferred deletion runs. That is why w is checked only after settle().
        QVERIFY(!ToolWindowReference<Viewer>());
        ViewerFixture::settle();
        QVERIFY(!w);
        // A new opening starts afresh, by class name too.
        QWidget *again = OpenToolWindow(QStringLiteral("TfrmResultadosGanhadoresLotofacil"));
        QVERIFY(qobject_cast<Viewer *>(again));
        // The cast is sound because the line before has checked the type. Setting w lets cleanup
        // confirm that this second viewer goes too.
        w = static_cast<Viewer *>(again);
        QCOMPARE(w->list()->count(), 0);
    }

private:
    // Checks one of the draw's cards and leaves the small card out. verifyPainted would fail once
    // a line is selected, because it expects the small card in the window colour.
    void verifyPaintedDrawOnly()
    {
        for (int n = 1; n <= 25; ++n) {
            const QColor bright = n % 2 ? ViewerLogic::red() : ViewerLogic::yellow();
            QCOMPARE(background(cell(QStringLiteral("Edit%1").arg(n))), Draws[4].contains(n) ? bright : windowColour());
        }
    }
};

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(ViewerLotofacilTest)
#include "tst_viewer_lotofacil.moc"
