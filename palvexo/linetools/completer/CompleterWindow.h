#pragma once
#include "CompactLines.h"
#include "CompleterMembers.h"
#include "Completion.h"
#include "Controls.h"

#include <QHash>
#include <QList>
#include <QWidget>

class BetListModel;
class BetListView;
class QLabel;
class QTabWidget;

// The game completer "Gerador de Combinações" of one game: the base lines, the size boxes,
// the mode radios with their pages (numbers, range, quadras), the completion run, files,
// the send, the hand-off to the number remover, the pick lists and the member's pad tools.
// Every control carries its name as objectName; what differs between the games is the
// CompleterMember row.
class CompleterWindow : public QWidget {
    Q_OBJECT
public:
    CompleterWindow(const CompleterMember &member, QWidget *owner);
    ~CompleterWindow() override;

    const CompleterMember &member() const { return *m_member; }
    const Completion &completion() const { return m_completion; }

    // --- published
    void InformaNumJogos();
    // Hand-in: the list replaced by the lines as they are (the caller opened the window).
    Q_INVOKABLE void ReceiveLines(const CompactLines &lines);
    Q_INVOKABLE void ReceiveLines(const QStringList &lines);
    // With append the lines go after those the list holds.
    void ReceiveLines(const CompactLines &lines, bool append);
    // Lines for the pick list (the mirror and the file button fill it this way).
    void FillPickList(const CompactLines &lines);

    // --- handlers
    void abrirArquivosClick();     // SpeedButton1
    void salvarArquivosClick();    // SpeedButton2
    void confeirJogosClick();      // SpeedButton3
    void limparClick();            // SpeedButton4
    void gerarCombinacoesClick();  // Button2 / SpeedButton5
    void salvarInternosClick();    // SpeedButton150
    void abrirInternosClick();     // SpeedButton51 / SpeedButton9
    void eliminarPedrasClick();    // the remover hand-off
    void sairClick();
    void sizeBoxClick(QObject *sender);
    void ShowModePage();
    void UntickAllBoxes();
    void markAllClick();
    void clearSpinsClick();
    void TickListedNumbers(BetListView *list);
    void mirrorFileClick();
    void quadrantClick(int quadrant);   // Mega-Sena Q01 … Q04
    void SpeedButton18Click();          // Mega-Sena: the numbers the lines use
    void SpeedButton17Click();          // Mega-Sena: "Espelho"
    void videosClick();
    void LstNumerosEnter();

    // --- controls
    BetListModel &lines() const;
    BetListView *LstNumeros;
    QLabel *lbNumJogos;
    BetListView *combina_peganumeros;
    BetListView *lstnumeros2 = nullptr;    // Mega-Sena
    BetListView *listespelho2 = nullptr;   // Mega-Sena
    QLabel *Label49 = nullptr;             // Mega-Sena
    Controls::SpinEdit *spinCompletar = nullptr;
    QTabWidget *pages;
    Controls::CheckBox *sizeBox(int size) const;
    Controls::CheckBox *numberBox(int number) const;   // 1 … highest (Lotomania 100 = "00")
    Controls::RadioButton *radio(const QString &name) const { return m_radios.value(name); }
    Controls::SpinEdit *spin(const QString &name) const { return m_spins.value(name); }
    Controls::CheckBox *checkBox(const QString &name) const { return m_checks.value(name); }
    Controls::SpeedButton *button(const QString &name) const { return m_buttons.value(name); }
    // The tab of a page by its name (tbsDezenas …).
    QWidget *tab(const QString &name) const { return m_tabs.value(name); }
    bool keepsListOnLoad() const;
    int tickedSize() const;
    Completion::Settings settings() const;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // The player's Tab and Backtab pass here; the frame's own activation moves the focus
    // with the same reason without passing here.
    bool focusNextPrevChild(bool next) override;

private:
    void buildControls();
    QWidget *buildLeft();
    QWidget *buildMiddle();
    void buildPages();
    QWidget *buildNumbersTab();
    QWidget *buildRangeTab();
    QWidget *buildQuadraTab(const QuadraTable &table, int which);
    Controls::SpeedButton *makeButton(const char *name, const QString &caption, QWidget *parent);
    Controls::CheckBox *makeCheck(const QString &name, const QString &caption, QWidget *parent);
    Controls::SpinEdit *makeSpin(const QString &name, int min, int max, QWidget *parent);
    BetListView *makeList(const char *name, QWidget *parent);
    void watchPickList(BetListView *list);

    const CompleterMember *m_member;
    Completion m_completion;
    QList<Controls::CheckBox *> m_numbers;   // index = number - 1
    QList<Controls::CheckBox *> m_sizes;     // member.sizes order
    QHash<QString, Controls::RadioButton *> m_radios;
    QHash<QString, Controls::SpinEdit *> m_spins;
    QHash<QString, Controls::CheckBox *> m_checks;
    QHash<QString, Controls::SpeedButton *> m_buttons;
    QHash<QString, QWidget *> m_tabs;
    QHash<QByteArray, Controls::CheckBox *> m_byText;   // "05" -> CB005, "00" -> CB100
    QList<Controls::SpinEdit *> m_allSpins;
    Controls::CheckBox *m_keepBox = nullptr;        // cb_concatenar as a check box
    Controls::RadioButton *m_keepRadio = nullptr;   // Lotomania's "Não Limpar Jogos"
    QList<BetListView *> m_pickLists;
    QWidget *m_oddTabArea = nullptr;
    bool m_tabbing = false;   // a Tab of the player's moves the focus now
};

class Tfrm_combinacao_lotofacil : public CompleterWindow {
    Q_OBJECT
public:
    explicit Tfrm_combinacao_lotofacil(QWidget *owner = nullptr);
};

class Tfrm_combinacao_duplasena : public CompleterWindow {
    Q_OBJECT
public:
    explicit Tfrm_combinacao_duplasena(QWidget *owner = nullptr);
};

class Tfrm_combinacao_megasena : public CompleterWindow {
    Q_OBJECT
public:
    explicit Tfrm_combinacao_megasena(QWidget *owner = nullptr);
};

class Tfrm_combinacao_lotomania : public CompleterWindow {
    Q_OBJECT
public:
    explicit Tfrm_combinacao_lotomania(QWidget *owner = nullptr);
};

class Tfrm_combinacao_quina : public CompleterWindow {
    Q_OBJECT
public:
    explicit Tfrm_combinacao_quina(QWidget *owner = nullptr);
};

// Opens or activates the completer of the game (owner: the opener) through OpenToolWindow.
CompleterWindow *OpenCompleter(GameCode game, QWidget *owner = nullptr);
