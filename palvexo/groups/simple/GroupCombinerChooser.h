#pragma once
#include "Controls.h"
#include "Games.h"

#include <QWidget>

// What sets one chooser apart.
struct GroupChooserConfig {
    const char *className;
    const char *caption;
    GameCode game;
    const char *simpleClass;      // nullptr: no "Formação de Grupos"
    const char *compositeClass;
    bool lotofacilBars;           // the Lotofácil toolbar and side panel shown
};

// "Escolha de Grupos": opens a game's simple or composite group combiner, owned by the
// chooser, and keeps the two of one game from being open together.
class GroupCombinerChooser : public QWidget {
    Q_OBJECT
public:
    GroupCombinerChooser(const GroupChooserConfig &config, QWidget *owner = nullptr);

    const GroupChooserConfig &config() const { return *m_config; }

    void SpeedButton1Click();   // "Formação de Grupos"
    void SpeedButton2Click();   // "Formação de Grupos Composto"
    void SpeedButton3Click();   // "Fechar"

    Controls::SpeedButton *SpeedButton1 = nullptr;
    Controls::SpeedButton *SpeedButton2;
    Controls::SpeedButton *SpeedButton3;

protected:
    bool event(QEvent *e) override;

private:
    void openCombiner(const char *className);
    const GroupChooserConfig *m_config;
};

class Tfrm_escolhadegrupos : public GroupCombinerChooser {
    Q_OBJECT
public:
    explicit Tfrm_escolhadegrupos(QWidget *owner = nullptr);
};
class Tfrm_escolhadegrupos_quina : public GroupCombinerChooser {
    Q_OBJECT
public:
    explicit Tfrm_escolhadegrupos_quina(QWidget *owner = nullptr);
};
class Tfrm_escolhadegrupos_msena : public GroupCombinerChooser {
    Q_OBJECT
public:
    explicit Tfrm_escolhadegrupos_msena(QWidget *owner = nullptr);
};
class Tfrm_escolhadegrupos_dplsena : public GroupCombinerChooser {
    Q_OBJECT
public:
    explicit Tfrm_escolhadegrupos_dplsena(QWidget *owner = nullptr);
};
class Tfrm_escolhadegrupos_lotomania : public GroupCombinerChooser {
    Q_OBJECT
public:
    explicit Tfrm_escolhadegrupos_lotomania(QWidget *owner = nullptr);
};
