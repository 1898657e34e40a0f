// Toolbar tips follow the help switch at each mouse move; side-panel hints do not.
#include "BarsFixture.h"
#include <QMouseEvent>

// Sends synthetic mouse moves to buttons of the main window and reads the tool tip each one leaves
// behind. Ajuda2 is the checkable action that turns help on and off; the tests trigger it between
// moves and compare toolbar buttons, whose tip comes and goes, with a side-panel button, whose
// hint stays. Every test and every data row gets a fresh BarsFixture, so a switch left off does
// not carry over through the window.
class HoverHelpTest : public QObject {
    Q_OBJECT
    std::unique_ptr<BarsFixture> f;

    void hover(QWidget *w)
    {
        // The move carries no pressed button and goes straight to the widget, so the result does
        // not depend on where the real pointer is.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

private Q_SLOTS:
    void init() { f = std::make_unique<BarsFixture>(); }
    void cleanup() { f.reset(); }

    void tipsAtEveryMove_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip");
        // The tips are compared character for character, so the blanks around each CR LF, and a
        // trailing one, belong to the expected text.
        QTest::newRow("two blanks end a line") << "spb_resultamostragem" << "Veja os resultados iguais  \r\nao jogo anterior e outros dados";
        QTest::newRow("partition") << "spb_duque" << "Estatísticas por duque  \r\n da Lotofácil";
        QTest::newRow("named game") << "spb_conferencia_quina" << "Conferir todos os seus jogos da QUINA \r\ndesde que estejam em arquivos txt ";
        QTest::newRow("LF update") << "spb_atualizar" << "Atualizar todos  \r\nos resultados da Lotofácil automáticamente";
        QTest::newRow("shared: novo") << "spb_novo_dplsena" << "Gerar um novo jogo \r\natravés de Análise combinatória";
        QTest::newRow("shared: finder") << "spb_estatistica_dplsena" << "Veja as probabilidades dos números\r\n,escolha quais números quer e por quantos juntos";
        QTest::newRow("shared: settings") << "spb_configurar_dplsena" << "configurar o software, utilizando \r\nmais de 40 peles diferentes";
        QTest::newRow("per number") << "spb_pedra" << "Estatísticas por pedra  \r\n da Lotofácil";
    }
    void tipsAtEveryMove()
    {
        QFETCH(QString, button);
        QFETCH(QString, tip);
        auto *b = f->button(qPrintable(button));
        QVERIFY(f->main->Ajuda2->isChecked());
        hover(b);
        QCOMPARE(b->toolTip(), tip);
        // Toggling is always followed by a new hover, because the tip is expected to change with
        // the move and not with the switch itself.
        f->main->Ajuda2->trigger();   // off
        QVERIFY(!f->main->Ajuda2->isChecked());
        hover(b);
        QVERIFY(b->toolTip().isEmpty());
        f->main->Ajuda2->trigger();   // on again: back at the next move
        hover(b);
        QCOMPARE(b->toolTip(), tip);
    }

    void sidePanelHintsStay()
    {
        auto *b = f->button("fsb_probabilidades_quina");
        f->main->Ajuda2->trigger();
        hover(b);
        QCOMPARE(b->toolTip(), QStringLiteral("Estatisticas"));
        // This confirms that the trigger did switch help off; otherwise the unchanged hint above
        // would prove nothing.
        QVERIFY(!GameBars::helpOn());
    }

    void everyToolbarButtonHasATip()
    {
        for (QToolBar *bar : {f->main->CoolBar1, f->main->CoolBar2, f->main->CoolBar3, f->main->CoolBar7, f->main->CoolBar10})
            for (auto *b : bar->findChildren<Controls::SpeedButton *>(Qt::FindDirectChildrenOnly)) {
                const bool info = b->text() == QStringLiteral("Informações da");
                if (b->objectName() == QLatin1String("spb_versao"))
                    continue;
                // The equality checks both directions: a button captioned "Informações da" must
                // have no tip, and any other must have one. Only spb_versao is exempt.
                QVERIFY2(GameBars::toolbarTip(b->objectName()).isEmpty() == info, qPrintable(b->objectName()));
            }
    }
};

QTEST_MAIN(HoverHelpTest)
#include "tst_hover_help.moc"
