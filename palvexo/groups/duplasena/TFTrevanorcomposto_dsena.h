#pragma once
#include "CompositeCombiner.h"

#include <vector>

class GameFilterPanel;

namespace Groups {
// The Dupla Sena member of the composite group combiner.
const CompositeConfig &duplaSenaConfig();
std::vector<CompositeHelpRow> duplaSenaHelpRows();
} // namespace Groups

// The composite group combiner of Dupla Sena: the generic window with this game's
// configuration, its pages and the game filters over the total box.
class TFTrevanorcomposto_dsena : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto_dsena(QWidget *owner = nullptr);

    QWidget *TabFiltros;
    QWidget *TabSheet4;   // "combinar e concatenar"
    GameFilterPanel *filters;

private:
    void buildPadAids();
};
