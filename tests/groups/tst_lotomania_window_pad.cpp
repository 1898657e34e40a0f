// The Lotomania member of the composite group combiner: its openers, the state after
// showing, the pad on a hundred numbers with its counters and modes, and the help mode.
#include "LotomaniaTestSupport.h"
#include "GroupCombinerChooser.h"
#include "SimpleGroupCombiner.h"
#include "Tfrm_espelho_lotomania.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>

using namespace CompositeSteps;
using namespace LotomaniaSteps;

namespace {
// Exercises the Lotomania window as a player would: opening it by its different ways, marking
// numbers on the pad, changing counters and modes, and switching help on and off. initTestCase()
// stores two draws before a window exists, because the contest list is expected to show them. Each
// test opens its own window through the shared fixture, and cleanup() closes it again, so the pad
// rules start from an empty pad. hover() imitates the pointer entering a control, which is what
// the help texts react to.
void hover(QWidget *w)
{
    // sendEvent handles the event before it returns and does not take ownership, so a local event
    // is enough and the tooltip can be read on the next line.
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}
} // namespace

// The fixture lives for the whole class, while windows live for one test or data row. State kept
// in the fixture, such as the dialog texts, can outlast a window.
class LotomaniaWindowPadTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

private slots:
    void initTestCase()
    {
        f = std::make_unique<GroupsFixture>();
        // The draw includes 0, the number this game prints as "00" and the pad holds as 100.
        f->draw(GameCode::Lotomania, 1, {0, 5, 12, 99});
        f->draw(GameCode::Lotomania, 2, {1, 2, 3});
    }
    void cleanupTestCase() { f.reset(); }
    // Runs after each data row as well, which is what gives every row of padRules() a fresh
    // window.
    void cleanup() { f->closeAll(); }

    // Walks through one window's life: the state on showing, the captions, finding the same window
    // again through the chooser, and closing. The order matters, since the last part destroys the
    // window that the first part examines.
    void opensAsTheGameSetUpLeavesIt()
    {
        auto *w = open(*f);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Combina Grupos de Loterias - Lotomania"));
        QCOMPARE(w->gameItem(), QStringLiteral("Lotomania"));
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
        QCOMPARE(w->spinDezenasPorJogo->minValue(), 1);
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        // The upper limit is 100 for all four counters, the size of the pad.
        for (Controls::SpinEdit *s : {w->spinFixas, w->spinNrPedras, w->spinNrGrupos, w->spinDezenasPorJogo})
            QCOMPARE(s->maxValue(), 100);
        // The button for 100 carries the name and text "00"; code that addresses the pad uses 100,
        // while text shown to the player uses "00".
        QCOMPARE(w->padButtons()->button(100)->objectName(), QStringLiteral("btnPedra00"));
        QCOMPARE(w->padButtons()->button(100)->text(), QStringLiteral("00"));
        QCOMPARE(w->padButtons()->button(7)->size(), QSize(25, 21));
        QVERIFY(w->padButtons()->button(7)->font().bold());
        QCOMPARE(w->padButtons()->numberColor(100), Black);
        // The button sits two levels below the named panel, so both parents are part of the
        // expected layout.
        QCOMPARE(w->names().widget(QStringLiteral("btnPedra01"))->parentWidget()->parentWidget()->objectName(),
                 QStringLiteral("panelconten"));
        // Box 1's label is blanked on showing, the others read their box numbers.
        QCOMPARE(w->boxLabel(1)->text(), QString());
        QCOMPARE(w->boxLabel(7)->text(), QStringLiteral("7"));
        QCOMPARE(w->boxLabel(11)->text(), QString());
        QVERIFY(!f->main->CoolBar10->isHidden());
        QVERIFY(!sideButton(*f)->isHidden());
        // Joined with "|" and compared as a list, so both the set of visible tabs and their order
        // are fixed.
        QCOMPARE(shownTabs(w->PageControl1), QString::fromUtf8("Configurações|Jogos|Filtros").split(u'|'));
        QCOMPARE(shownTabs(w->PageControl2),
                 QString::fromUtf8("Quadrantes|Eliminando Dezenas|Palvex da LOTOMANIA|Esta aba é para superenaloto da "
                                   "itália|Criar Matrizes|Completar e Ganhar")
                     .split(u'|'));
        QCOMPARE(w->PageControl1->currentWidget(), w->TabConfigs);
        QCOMPARE(w->PageControl2->currentWidget(), w->TabSheet1);
        // Captions as the player reads them.
        const QList<QPair<const char *, const char *>> captions{
            {"gboxMontagemGrupos", "Preencimento dos Grupos: "},
            {"rdoMontagemManual", "Preenchimento manual"},
            {"rdoSortearDezenas", "Escolher dezenas para sorteio"},
            {"rdoEscolherFixas", "Escolher dezenas FIXAS para sorteio"},
            {"btnSortearGrupos", "Sortear"},
            {"btnLimpar", "Limpar Tudo"},
            {"btnMontarJogos1", "Montar Jogos1"},
            {"btnMontarJogos5", "Montar Jogos 5"},
            {"SpeedButton4", "Montar Jogos 6"},
            {"SpeedButton7", "Montar Jogos 7"},
            {"btnEstatistica", "Estatística"},
            {"SpeedButton33", "Matriz para Espelho"},
            {"btnMarcarRestantes", "Marcar Restantes"},
            {"SpeedButton13", "Limpar Todos"},
            {"SpeedButton14", "Criar Mais Jogos"},
        };
        // Group boxes carry their caption in "title", buttons and radios in "text". property()
        // returns an invalid value for a property the control does not have, which is how the two
        // are told apart.
        for (const auto &c : captions) {
            QWidget *control = w->names().widget(QLatin1String(c.first));
            const QString text = control->property("title").isValid() ? control->property("title").toString()
                                                                        : control->property("text").toString();
            QCOMPARE(text, QString::fromUtf8(c.second));
        }
        // This button exists but is hidden, unlike ListBoxJogos8 below, which must not be on the
        // window at all.
        QVERIFY(w->names().widget(QStringLiteral("SpeedButton9"))->isHidden());
        QVERIFY(!w->names().has(QStringLiteral("ListBoxJogos8")));

        // One instance; the chooser and the mirror tool find it; closing hides the button.
        QCOMPARE(open(*f), w);
        OpenToolWindow(QStringLiteral("Tfrm_escolhadegrupos_lotomania"), nullptr);
        GroupsFixture::settle();
        auto *chooser = ToolWindowReference<Tfrm_escolhadegrupos_lotomania>();
        QVERIFY(chooser);
        // Choosing from the chooser while the window is open has to find that window and not
        // replace it; the reference is compared only after pending events have run.
        chooser->SpeedButton2Click();
        GroupsFixture::settle();
        QCOMPARE(ToolWindowReference<TFTrevanorcomposto_lotomania>(), w);
        // Closes the frame around the window, as the player would. From here on w must not be
        // used, because the window is expected to be gone once events settle.
        ToolWindows::frameOf(w)->close();
        GroupsFixture::settle();
        QVERIFY(!ToolWindowReference<TFTrevanorcomposto_lotomania>());
        QVERIFY(sideButton(*f)->isHidden());
    }

    // The two ways in differ: one refuses while the simple combiner is open, the other does not.
    // The simple combiner therefore stays open through the whole test.
    void openers()
    {
        // Refused while the simple Lotomania combiner is open, by the row and the chooser.
        OpenToolWindow<TFTrevanor_lotomania>();
        GroupsFixture::settle();
        // Drops whatever opening the simple combiner may have said, so the refusal is the only
        // text compared.
        f->dialogs->clear();
        QVERIFY(!open(*f));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{"Feche o gerador de grupos primeiro para usar o gerador de grupos composto"});
        // The mirror tool opens it without that test.
        auto *mirror = OpenToolWindow<Tfrm_espelho_lotomania>();
        GroupsFixture::settle();
        // Opens the composite window from the mirror tool while the simple combiner is still
        // there, so getting a window here shows that this way does no such check.
        mirror->spb_concatenarClick();
        GroupsFixture::settle();
        auto *w = ToolWindowReference<TFTrevanorcomposto_lotomania>();
        QVERIFY(w);
        QCOMPARE(ToolWindows::frameOf(w)->pos(), QPoint(0, 0));
    }

    void contestsFromTheGamesTable()
    {
        auto *w = open(*f);
        QCOMPARE(w->ComboBox5->count(), 2);
        QCOMPARE(w->ComboBox5->itemText(0), QStringLiteral("1"));
        // The contests are listed but none is selected, so index -1 is expected although there are
        // two entries.
        QCOMPARE(w->ComboBox5->currentIndex(), -1);
    }

    // The pad's rules, each row from a fresh pad.
    void padRules_data()
    {
        // The string is both the row's name and the key of the branch in padRules(). A new name
        // needs its own branch there, since a name that matches none would check nothing.
        QTest::addColumn<QString>("rule");
        for (const char *r : {"placing", "hole filled first", "pool", "00", "lowered counters", "coupled counters",
                              "mode switches", "reset", "lowered F"})
            QTest::newRow(r) << QString::fromLatin1(r);
    }
    void padRules()
    {
        QFETCH(QString, rule);
        auto *w = open(*f);
        // A reference to the pad's own grids, so each later read sees the result of the clicks
        // before it.
        const auto &grids = w->pad().grids();
        if (rule == "placing") {
            // sizes() takes F, P, G and D. Here there is room for 2 + 2 * 1 = 4 numbers: 1 and 2
            // become fixed, 3 and 4 fill the group, and 5 finds no cell and stays black.
            sizes(w, 2, 2, 1, 4);
            click(w, {1, 2, 3, 4, 5});
            QCOMPARE(grids.fixedRow(), (QStringList{"01", "02"}));
            QCOMPARE(grids.groupRow(0), (QStringList{"03", "04"}));
            QCOMPARE(w->padButtons()->numberColor(1), Red);
            QCOMPARE(w->padButtons()->numberColor(3), Green);
            QCOMPARE(w->padButtons()->numberColor(5), Black);
            QCOMPARE(w->sttContaPedras->text(), QStringLiteral("4 dezenas marcadas"));
        } else if (rule == "hole filled first") {
            sizes(w, 2, 2, 1, 4);
            // The second click on 1 takes it off and leaves a hole in the first fixed cell. The 9
            // goes there and not into the free group cell, so fixed cells are filled before
            // groups.
            click(w, {1, 2, 3, 1, 9});
            QCOMPARE(grids.fixedRow(), (QStringList{"09", "02"}));
            QCOMPARE(grids.groupRow(0), (QStringList{"03", ""}));
        } else if (rule == "pool") {
            // In this mode a click puts the number in the pool and no cell is filled, so the
            // counters do not limit how many can be marked. A second click takes the number out.
            w->rdoSortearDezenas->setChecked(true);
            click(w, range(11, 20));
            QCOMPARE(w->padButtons()->numberColor(15), Blue);
            QCOMPARE(grids.fixedRow(), QStringList{});
            QCOMPARE(w->sttContaPedras->text(), QStringLiteral("10 dezenas marcadas"));
            click(w, {15});
            QCOMPARE(w->padButtons()->numberColor(15), Black);
        } else if (rule == "00") {
            sizes(w, 1, 0, 0, 1);
            click(w, {100});
            QCOMPARE(w->pad().state(100), nsFixed);
            QCOMPARE(grids.fixedRow(), QStringList{"00"});
            // Both 0 and 100 address the same button, so freeing 0 must free the number placed as
            // 100.
            w->SetNumberState(0, Groups::CombinerPad::Free);   // 0 stands for 100
            QCOMPARE(w->pad().state(100), nsFree);
        } else if (rule == "lowered counters") {
            // Numbers 1 to 6 fill three groups of two: 1 2, 3 4 and 5 6. One group fewer frees 5
            // and 6 and leaves 4 marked; one number per group fewer then frees 2 and 4.
            sizes(w, 0, 2, 3, 6);
            click(w, range(1, 6));
            w->spinNrGrupos->stepBy(-1);
            QCOMPARE(w->pad().state(5), nsFree);
            QCOMPARE(w->sttContaPedras->text(), QStringLiteral("4 dezenas marcadas"));
            w->spinNrPedras->stepBy(-1);
            QCOMPARE(w->pad().state(4), nsFree);
            QCOMPARE(w->padButtons()->numberColor(4), Black);
            // The second step leaves the text as it was, although only 1 and 3 are still marked.
            // The test fixes this behaviour, so refreshing the label here would fail it.
            QCOMPARE(w->sttContaPedras->text(), QStringLiteral("4 dezenas marcadas"));   // not refreshed
        } else if (rule == "coupled counters") {
            // Groups without numbers make no sense to the window: P at 0 pulls G to 0, and raising
            // P again starts with one group, not the earlier two.
            sizes(w, 0, 3, 2, 1);
            w->spinNrPedras->setValue(0);
            QCOMPARE(w->spinNrGrupos->value(), 0);
            w->spinNrPedras->setValue(1);
            QCOMPARE(w->spinNrGrupos->value(), 1);
        } else if (rule == "mode switches") {
            sizes(w, 1, 1, 1, 2);
            click(w, {1, 2});
            // Gives box 1 a line, so that its emptying by the pool mode below can be seen.
            fill(w->box(1), {"01 02"});
            w->rdoEscolherFixas->setChecked(true);   // keeps everything
            QCOMPARE(w->pad().MarkedNumberCount(), 2);
            QVERIFY(!w->btnMarcarRestantes->isHidden());
            QVERIFY(w->btnSortearGrupos->isEnabled());
            QVERIFY(w->pnlAuxSorteio->isHidden());
            // Unlike the switch to fixed numbers before it, this one throws the work away, so the
            // order of the two switches matters to the counts checked.
            w->rdoSortearDezenas->setChecked(true);  // clears pad, counters and box 1
            QCOMPARE(w->pad().MarkedNumberCount(), 0);
            QCOMPARE(w->spinFixas->value(), 0);
            QCOMPARE(w->box(1).count(), 0);
            QVERIFY(!w->pnlAuxSorteio->isHidden());
            QVERIFY(!w->btnMarcarRestantes->isHidden());   // stays once shown
            w->rdoMontagemManual->setChecked(true);
            QVERIFY(w->pnlAuxSorteio->isHidden());
            QVERIFY(!w->btnSortearGrupos->isEnabled());
            // "Marcar Restantes": every number not fixed into the pool.
            sizes(w, 1, 1, 1, 2);
            click(w, {7, 8});
            w->names().press(QStringLiteral("btnMarcarRestantes"));
            QCOMPARE(w->pad().state(7), nsFixed);
            // The 8 moves from its group to the pool: only fixed numbers are spared. Number 100
            // shows that the fill reaches the end of the pad.
            QCOMPARE(w->pad().state(8), nsPool);
            QCOMPARE(w->pad().state(100), nsPool);
        } else if (rule == "reset") {
            sizes(w, 1, 0, 0, 1);
            click(w, {4});
            // One line in the matrix list, to show that "btnLimpar" clears more than the pad.
            w->Listbox_matrizes->betList()->add(QStringLiteral("01 02"));
            w->names().press(QStringLiteral("btnLimpar"));
            // After a reset the counter text is empty, not "0 dezenas marcadas".
            QCOMPARE(w->sttContaPedras->text(), QString());
            QCOMPARE(w->pad().state(4), nsFree);
            QCOMPARE(w->Listbox_matrizes->betList()->count(), 0);
        } else if (rule == "lowered F") {
            sizes(w, 3, 0, 0, 3);
            click(w, {1, 2, 3});
            // Lowering F frees the number in the last fixed cell. Raising it again must show an
            // empty cell, because a returned 03 could be clicked once more and stand there twice.
            w->spinFixas->stepBy(-1);
            QCOMPARE(w->pad().state(3), nsFree);
            w->spinFixas->stepBy(1);
            QCOMPARE(grids.fixedCell(2), QString());   // no number twice
            click(w, {3});
            QCOMPARE(grids.fixedRow(), (QStringList{"01", "02", "03"}));
        }
    }

    // The same button switches help on and off. Tooltips are given on entering a control, so each
    // check hovers first and reads afterwards.
    void helpMode()
    {
        auto *w = open(*f);
        QWidget *sortear = w->btnSortearGrupos;
        // With help off, entering the control must leave no tooltip; this is the state the end of
        // the test returns to.
        hover(sortear);
        QCOMPARE(sortear->toolTip(), QString());
        w->names().press(QStringLiteral("ajuda"));
        QCOMPARE(w->cursor().shape(), Qt::WhatsThisCursor);
        QVERIFY(!w->Image3->isHidden());
        hover(sortear);
        // Texts are compared character by character, including double spaces, the space before the
        // full stop and the CR LF, so tidying them in the program would fail here.
        QCOMPARE(sortear->toolTip(),
                 QString::fromUtf8("Clique aqui, para sorter os números  \r\nescolhidos anteriormente . "));
        hover(w->names().widget(QStringLiteral("btnSalvarJogos7")));
        QCOMPARE(w->names().widget(QStringLiteral("btnSalvarJogos7"))->toolTip(),
                 QString::fromUtf8("Clicando neste botão você poderá salvar estes  \r\n jogos acima em seu computador. "));
        hover(w->names().widget(QStringLiteral("ListBoxJogos5")));
        QCOMPARE(w->names().widget(QStringLiteral("ListBoxJogos5"))->toolTip(),
                 QString::fromUtf8("Neste local ficarão todos os números dos outros Treis   \r\n locais enviandos "
                                   "anteriormente, formando assim os jogos. "));
        // The picture's message once per entry of the pointer, not at every move.
        hover(w->Image3);
        // A move after the entry, inside the picture. The single text expected below shows that it
        // does not repeat the message.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w->Image3, &move);
        QCOMPARE(f->dialogs->texts(), QStringList{CompositeCombiner::padPictureMessage()});
        hover(w->autorelevo);
        QCOMPARE(w->autorelevo->toolTip(), QStringLiteral("clique aqui para colocar,os componentes em auto relevo"));
        w->names().press(QStringLiteral("ajuda"));
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(w->Image3->isHidden());
        // The control still holds its help text from before, so it is entered again to show that
        // the text is removed once help is off.
        hover(sortear);
        QCOMPARE(sortear->toolTip(), QString());
        // The help cursor belongs to the window alone; an application-wide override left behind
        // would affect other windows too.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(LotomaniaWindowPadTest)
#include "tst_lotomania_window_pad.moc"
