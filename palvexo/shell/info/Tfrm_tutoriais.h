#pragma once
#include <QFrame>
#include <QMainWindow>
#include <QMenuBar>
#include <QString>

// The tutorials window: a floating window whose own menu opens the tutorial videos in
// the player's browser. Three items also open the tool window their video is about,
// owned by this window (so they close with it).
class Tfrm_tutoriais : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_tutoriais(QWidget *owner = nullptr);

    // The setting (conf.ini, outside addresses) that holds the address of the video a
    // menu item opens; empty for an item without a video.
    static QString videoKey(const QString &itemName);

    QFrame *Panel1;
    QMenuBar *MainMenu1;

    // Menu handlers.
    void segundo1Click();
    void JogosAleatrios1Click();
    void Anlisecombinatriasimples1Click();
    void Anlisecombinatriacompleta1Click();
    void primeirogrupocomposto1Click();
    void segundogrupocomposto1Click();
    void terceirogrupocomposto1Click();
    void Conferncia1Click();
    void Confernciaa4Recortado1Click();
    void N1Dezena1Click();
    void N2Dezenas1Click();
    void N3Dezenas1Click();
    void N4Dezenas1Click();
    void N5Dezenas1Click();
    void N6Dezenas1Click();
    void N8Dezenas1Click();
    void N9Dezenas1Click();
    void N12Dezenas1Click();
    void ResultadoseGanhadores1Click();
    void ResultadosAnteriores1Click();
    void Jogosaleatrios2Click();
    void Conferncia2Click();
    void Impresso1Click();
    void ResultadoseGanhadores2Click();
    void EstatisticaporPedra1Click();
    void ResultadosAnteriores2Click();
    void AtualizarResultados1Click();
    void CombinaoporGrupos1Click();
    void N17Dezenas1carto1Click();
    void N18Dezenas1Carto1Click();
    void N19Dezenas1Carto1Click();
    void N20Dezenas3Cartes1Click();
    void CompletareGanhar1Click();

private:
    void buildMenu();
    void openVideo(const char *itemName);
    // Opens (or fronts) a tool window by class name with this window as its owner; nothing
    // while that class is not part of the program.
    void openOwnedToolWindow(const char *className);
};
