#pragma once
#include "CompositeCombiner.h"

namespace Groups {
// The Lotomania member of the composite group combiner.
const CompositeConfig &lotomaniaConfig();
} // namespace Groups

// The composite group combiner of Lotomania: the generic window with this game's
// configuration, its pages and the few controls only this member has.
class TFTrevanorcomposto_lotomania : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto_lotomania(QWidget *owner = nullptr);

    // A page of either page control by its name (nullptr: none).
    QWidget *page(const QString &name) const;

    QWidget *TabFiltros;
    QWidget *TabSheet1;
    BetListView *Listbox_matrizes;
    QLabel *itemselecionado2;
    Controls::CheckBox *cb_matriz2;
    Controls::SpeedButton *SpeedButton14;    // "Criar Mais Jogos"
    Controls::SpeedButton *btnAbrirJgsInterno;   // SpeedButton191 "Abrir Jgs Interno"

    void SpeedButton14Click();
    void AbrirJgsInternoClick();
    // After every completed build: the removal filters of "Filtros" back to their start.
    void ResetRemovalFilters();
private:
    void buildPages();
    void buildMemberControls();

    bool m_restantesShown = false;
};
