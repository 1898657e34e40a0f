#pragma once
#include "ResultsViewer.h"
#include <array>

class QTabWidget;

// The Dupla Sena viewer: two draws per contest, each on its own outer tab with its
// navigator, cards, winners and card tab. Both range lists light the same two sets of
// line cards, so the card tabs of both draws show the line last selected in either list.
class TfrmResultadosGanhadoresduplasena : public ResultsViewer {
    Q_OBJECT
public:
    enum Draw { FirstDraw = 0, SecondDraw = 1 };

    explicit TfrmResultadosGanhadoresduplasena(QWidget *owner = nullptr);

    // --- handlers
    void FormCreate();
    void FormShow() override;
    void DBNavigatorClick(Draw d);        // DBNavigator1 / DBNavigator2
    void DrawTabShow(Draw d);             // "Primeiro Sorteio" / "Segundo Sorteio" shown
    void CardTabShow(Draw d);             // the draw's card tab shown
    void GerarClick(Draw d);
    void AtualizarClick(Draw d);
    void ImprimirClick(Draw d);
    void FecharClick(Draw d);
    void PrimeiroClick(Draw d);
    void AnteriorClick(Draw d);
    void ProximoClick(Draw d);
    void UltimoClick(Draw d);
    void listapostasClick(Draw d);
    void SimularClick(Draw d);
    void LocalizarClick(Draw d);
    void cb_ajudaClick(QObject *sender);  // cb_ajuda and CheckBox1

    // --- controls of one draw
    struct DrawControls {
        QWidget *tab = nullptr;
        DrawNavigator *navigator = nullptr;
        QLineEdit *contest = nullptr, *date = nullptr;
        Controls::CheckBox *help = nullptr;      // cb_ajuda / CheckBox1
        Controls::CheckBox *drawBox = nullptr;   // rb_primeiro / rb_segundo
        QTabWidget *pages = nullptr;
        std::array<QWidget *, 5> page{};         // by Viewers::Tab
        Controls::SpeedButton *Primeiro = nullptr, *Proximo = nullptr, *Anterior = nullptr, *Ultimo = nullptr;
        Controls::SpeedButton *Simular = nullptr, *Localizar = nullptr;
        Controls::SpeedButton *Imprimir = nullptr, *Gerar = nullptr, *Atualizar = nullptr, *Fechar = nullptr;
        QComboBox *initial = nullptr, *final_ = nullptr;   // ComboBox2, ComboBox1 / cb_inicial3, cb_final3
        QTableView *grid = nullptr;
        BetListView *list = nullptr;             // Listapostas / listapostas2
        QLabel *card1 = nullptr, *card2 = nullptr; // LBLG1, LBLG2 / LBlG11, LBlG12
        QLabel *item = nullptr;
        QList<QLineEdit *> styled;
    };
    std::array<DrawControls, 2> draws;
    QTabWidget *PageControl1;
    BetListModel *list(Draw d) const;

    // The drawn columns of a draw.
    static QStringList drawnColumns(Draw d);

private:
    QWidget *buildDraw(Draw d);
    QWidget *buildCardTab(Draw d, QWidget *parent);
    QWidget *buildWinners(Draw d, QWidget *parent);
    void step(Draw d, int tag);

    FieldBinder *m_draw;
};
