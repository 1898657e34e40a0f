#pragma once
#include "CompositeCombiner.h"

namespace Groups {
class LotofacilPresets;
class LotofacilReadyPages;
}

// The composite group combiner of Lotofácil, the reference member.
class TFTrevanorcomposto : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto(QWidget *owner = nullptr);

    // The preset pages "Completar e Ganhar", "Tirar e Ganhar", "Completar e Ganhar 2".
    Groups::LotofacilPresets *presets = nullptr;
    // "Semi Prontos", "Palvex das Combinações" and the handlers beside them.
    Groups::LotofacilReadyPages *readyPages = nullptr;
};
