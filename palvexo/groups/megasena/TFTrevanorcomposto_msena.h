#pragma once
#include "CompositeCombiner.h"

namespace Groups {
// The Mega-Sena member of the composite group combiner.
const CompositeConfig &megaSenaConfig();
} // namespace Groups

// The composite group combiner of Mega-Sena: the generic window with this game's
// configuration and its own pages.
class TFTrevanorcomposto_msena : public CompositeCombiner {
    Q_OBJECT
public:
    explicit TFTrevanorcomposto_msena(QWidget *owner = nullptr);

    // A page of either page control by its name (nullptr: none).
    QWidget *page(const QString &name) const;

    QWidget *TabFiltros;
    QWidget *Tabconcatenar;
    QWidget *TabSheet11;
    QWidget *TabSheet16;
    QWidget *TabSheet4;
    QWidget *TabSheet17;
    Controls::CheckBox *CheckBox23;
    Controls::CheckBox *CheckBox2;

    void CheckBox23Click();
    void CheckBox2Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void applySwitch(Controls::CheckBox *box, const std::vector<const char *> &pages);
};
