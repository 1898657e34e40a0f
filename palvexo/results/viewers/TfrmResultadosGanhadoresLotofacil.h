#pragma once
#include "ResultsViewer.h"
#include <array>

class QTabWidget;

// The Lotofácil results and winners viewer: the current contest of the shared draw
// query on five cards, its winners and prizes, and a range list of contests that can
// be filtered by the 15-hit winners, stepped through on a small card and sent to the
// checking program.
class TfrmResultadosGanhadoresLotofacil : public ResultsViewer {
    Q_OBJECT
public:
    explicit TfrmResultadosGanhadoresLotofacil(QWidget *owner = nullptr);

    // --- handlers
    void FormCreate();
    void FormShow() override;
    void FormClose() override;
    void DBNavigator2Click();
    void spb_localizarClick();
    void SpeedButton4Click();    // "Gerar"
    void TabSheet5Show();        // tab "15 Pedras" shown
    void SpeedButton1Click();    // "Atualizar"
    void SpeedButton6Click();    // more than X winners
    void SpeedButton7Click();    // exactly X winners
    void PrimeiroClick();
    void AnteriorClick();
    void ProximoClick();
    void UltimoClick();
    void listapostasClick();
    void SpeedButton5Click();    // "Simular Resultados"
    void SpeedButton8Click();    // "Super Conferência"
    void cb_posicaoClick(int box);
    void autorelevoClick();
    void spb_videosClick();
    void SpeedButton2Click();    // "FECHAR"

    // --- controls
    DrawNavigator *DBNavigator2;
    QLineEdit *DBEditConcurso, *DBEditData;
    Controls::CheckBox *autorelevo;
    QTabWidget *PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet5, *TabSheet4;   // Completo, pares, ímpares, 15 Pedras, Ganhadores
    std::array<Controls::CheckBox *, 6> cb_posicao;
    QTableView *DBGrid1;
    BetListView *listapostas;
    BetListModel *list() const;
    QLabel *LBLG2, *Label19, *Label21, *Label50;
    QComboBox *cbInicial, *cbFinal;
    Controls::SpinEdit *SpinEdit1, *SpinEdit2;
    Controls::SpeedButton *Primeiro, *Anterior, *Proximo, *Ultimo;
    Controls::SpeedButton *SpeedButton5, *SpeedButton8, *spb_localizar;
    Controls::SpeedButton *SpeedButton4, *SpeedButton1, *SpeedButton6, *SpeedButton7;
    Controls::SpeedButton *SpeedButton2, *spb_videos, *spb_imprimir;

    static QString rangeStatement(bool fromTab);
    static QString filterStatement(bool equal);

private:
    void buildHeader(QWidget *parent);
    QWidget *buildCompleto();
    QWidget *buildParity(bool even);
    QWidget *buildFifteen();
    QWidget *buildCommands();
    void filter(bool equal);
    void step(int tag);

    FieldBinder *m_draw;
};
