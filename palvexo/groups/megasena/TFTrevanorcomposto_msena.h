#pragma once
#include "CompositeCombiner.h"

#include <QMap>
#include <array>

class QComboBox;
class QLineEdit;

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

    // --- the pad's own tools
    Controls::SpeedButton *sb_desmarcar;
    Controls::SpeedButton *btnMarcarRestantes;
    Controls::SpeedButton *btn_espelho;
    Controls::SpeedButton *SpeedButton50;   // "Espelho Par"
    Controls::SpeedButton *SpeedButton51;   // "Espelho Impar"
    Controls::SpeedButton *btnSortearPedras;
    Controls::SpinEdit *spinQteSortPedras;
    Controls::SpeedButton *spb_anteriores;
    std::array<Controls::CheckBox *, 16> lineBoxes{};   // CheckBox3 … CheckBox18
    Controls::CheckBox *CheckBox24;
    std::array<Controls::SpeedButton *, 4> quadrants{}; // SPB_Q1 … SPB_Q4
    QComboBox *ComboBox5;
    QLineEdit *edt_resultado;

    enum class Parity { All, Even, Odd };
    void btnMarcarRestantesClick();
    void Mirror(Parity parity);
    void btn_espelhoClick() { Mirror(Parity::All); }
    void SpeedButton50Click() { Mirror(Parity::Even); }
    void SpeedButton51Click() { Mirror(Parity::Odd); }
    void LineBoxClick(int index);   // 0: CheckBox3
    void QuadrantClick(int quadrant);   // 1 … 4
    void btnSortearPedrasClick();
    void spb_anterioresClick();
    // The contest's numbers into edt_resultado, looked up by its number; false: none.
    bool ComboBox5Click(const QString &contestText);
    void ComboBox5Select();
    static QStringList SplitText(const QString &text);

protected:
    void showEvent(QShowEvent *e) override;

private:
    void buildPadTools();
    void loadContests();
    void applySwitch(Controls::CheckBox *box, const std::vector<const char *> &pages);

    QMap<int, QList<int>> m_contests;
};
