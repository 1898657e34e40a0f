#pragma once
#include "Controls.h"

#include <QWidget>
#include <functional>

class BetListView;
class QGroupBox;

// The "Filtros" panel: four boxes of game filters bound to one target list. The simple
// combiners put it on "Filtros" over ListBoxJogos; the composite members put it over the
// box their configuration names. The filtering itself is Groups::LineFilters.
class GameFilterPanel : public QWidget {
    Q_OBJECT
public:
    GameFilterPanel(BetListView *target, QWidget *parent = nullptr);

    BetListView *target() const { return m_target; }
    // Runs after the list changed (the window rewrites its count label).
    std::function<void()> onListChanged;
    // Runs when "Filtrar" of "Retirar" removed numbers (Lotofácil shows "Jogos").
    std::function<void()> onNumbersRemoved;

    // With neither a below nor an above count, the count comes from all the numbers of a
    // game (else that split must add up to the count).
    bool removeWithoutSide = false;
    // A refused below side ends the removal (the above side does not run).
    bool refusalEndsRemoval = false;

    // A build that was not stopped unticks the three kind boxes.
    void UntickKinds();

    // Handlers.
    void btnFiltrarClick();
    void btnFiltrar2Click();
    void btnFiltrar3Click();
    void btnFiltrar4Click();
    // sender: the kind box clicked.
    void CheckBoxRetirarClick(QObject *sender);
    void spinRetirarAleatorioChange();
    void chkRetirarAbaixoClick();
    void chkRetirarAcimaClick();
    void chkDeixarJogosComParesClick();
    void chkDeixarJogosComImparesClick();
    void chkRetirarJogosComParesClick();
    void chkRetirarJogosComImparesClick();
    void chkRetirarParesEntreClick();
    void chkRetirarImparesEntreClick();
    void spinRetirarParesEntreChange();

    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3, *GroupBox4;
    Controls::CheckBox *chkRetirarAleatorio, *chkRetirarPares, *chkRetirarImpares, *chkRetirarAbaixo, *chkRetirarAcima;
    Controls::SpinEdit *spinRetirarAleatorio, *spinRetirarPares, *spinRetirarImpares, *spinRetirarAbaixo,
        *spinAbaixode, *spinRetirarAcima, *spinAcimade;
    Controls::CheckBox *chkDeixarJogosComPares, *chkDeixarJogosComImpares;
    Controls::SpinEdit *spinDeixarJogosComPares, *spinDeixarJogosComImpares;
    Controls::CheckBox *chkRetirarJogosComPares, *chkRetirarJogosComImpares;
    Controls::SpinEdit *spinRetirarJogosComPares, *spinRetirarJogosComImpares;
    Controls::CheckBox *chkRetirarParesEntre, *chkRetirarImparesEntre;
    Controls::SpinEdit *spinRetirarParesEntre, *spinRetirarImparesEntre, *spinEntreMenor, *spinEntreMaior;
    Controls::Button *btnFiltrar, *btnFiltrar2, *btnFiltrar3, *btnFiltrar4;

private:
    void pairClick(Controls::CheckBox *own, Controls::SpinEdit *ownSpin, Controls::CheckBox *other,
                   Controls::SpinEdit *otherSpin, bool spinFollowsBox);
    void keepOrRemove(bool keep, Controls::CheckBox *pares, Controls::SpinEdit *paresSpin, Controls::CheckBox *impares,
                      Controls::SpinEdit *imparesSpin);

    BetListView *m_target;
};
