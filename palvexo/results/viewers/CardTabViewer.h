#pragma once
#include "ResultsViewer.h"
#include <QHash>
#include <array>

class QStackedWidget;
class QTabWidget;

// The viewers of Quina, Mega-Sena and Lotomania: the current contest on the full card
// and on the even and odd cards, its winners, and the range list stepped through on the
// cards laid over the playslip ("Visualizar resultados no cartão oficial"), with a
// command area of two pages below the tabs. The three window classes only pick their
// game's row.
class CardTabViewer : public ResultsViewer {
    Q_OBJECT
public:
    // The command area's pages.
    enum Page { Primeira = 0, Segunda = 1 };

    // --- handlers
    void FormCreate();
    void FormShow() override;
    void DBNavigator1Click();
    void spb_localizarClick();
    void TabShow(Viewers::Tab tab);
    void GerarClick(Page page);
    void AtualizarClick(Page page);
    void ImprimirClick(Page page);
    void FecharClick(Page page);
    void PrimeiroClick();
    void AnteriorClick();
    void ProximoClick();
    void UltimoClick();
    void listapostasClick();
    void SpeedButton5Click();   // "Simular Resultados"
    void cb_ajudaClick();
    void CheckBoxClick(int box);
    void spb_videosClick();

    // --- controls
    DrawNavigator *DBNavigator1;
    QLineEdit *DBEditConcurso, *DBEditData;
    Controls::CheckBox *cb_ajuda;
    QTabWidget *PageControl1;
    std::array<QWidget *, 5> tabSheet{};           // by Viewers::Tab
    QStackedWidget *Notebook1;
    QComboBox *cb_inicial2, *cb_final2, *cbInicial, *cbFinal;
    QLabel *Label21, *Label51, *Label5, *LBlG1, *LBlG2;
    BetListView *listapostas;
    BetListModel *list() const;
    QTableView *DBGrid1 = nullptr;                // "Completo" (Quina, Mega-Sena)
    QTableView *DBGrid2;                          // card tab
    Controls::SpeedButton *spb_localizar, *SpeedButton5, *spb_videos = nullptr;
    // The four step buttons of a tab (card tab, "Pedras Pares", "Pedras Ímpares").
    struct StepButtons {
        Controls::SpeedButton *Primeiro, *Proximo, *Anterior, *Ultimo;
    };
    StepButtons stepButtons(Viewers::Tab tab) const;
    // A command button of a page: "Gerar", "Atualizar", "ÍMPRIMIR", "FECHAR".
    struct PageButtons {
        Controls::SpeedButton *Gerar, *Atualizar, *Imprimir, *Fechar;
    };
    PageButtons pageButtons(Page page) const { return m_pages[page]; }
    QList<Controls::CheckBox *> cardBoxes;        // in the game row's order

protected:
    CardTabViewer(const Viewers::ViewerGame &game, QWidget *owner);

private:
    QWidget *buildHeader();
    QWidget *buildTab(Viewers::Tab tab);
    QWidget *buildPage(Page page);
    void addCards(Viewers::Tab tab, QWidget *parent, QLayout *layout, const QHash<int, QLabel *> &titles = {});
    void addBoxes(Viewers::Tab tab, QWidget *parent, QLayout *layout);
    StepButtons addStepButtons(Viewers::Tab tab, QWidget *parent, QLayout *layout);
    void step(int tag);

    FieldBinder *m_draw;
    std::array<StepButtons, 5> m_steps{};
    std::array<PageButtons, 2> m_pages{};
};

class TfrmResultadosGanhadoresquina : public CardTabViewer {
    Q_OBJECT
public:
    explicit TfrmResultadosGanhadoresquina(QWidget *owner = nullptr);
};

class TfrmResultadosGanhadoresmegasena : public CardTabViewer {
    Q_OBJECT
public:
    explicit TfrmResultadosGanhadoresmegasena(QWidget *owner = nullptr);
};

class TfrmResultadosGanhadores_lotomania : public CardTabViewer {
    Q_OBJECT
public:
    explicit TfrmResultadosGanhadores_lotomania(QWidget *owner = nullptr);
};
