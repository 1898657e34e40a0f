#pragma once
#include "CompositeCombiner.h"

// The composite group combiner of Lotofácil, the reference member.
class TFTrevanorcomposto : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto(QWidget *owner = nullptr);
};
