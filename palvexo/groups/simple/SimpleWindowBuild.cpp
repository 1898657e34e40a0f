// The simple group combiner's window: its three pages and controls, laid out once.
#include "SimpleGroupCombiner.h"
#include "BetListView.h"
#include "CellGrid.h"
#include "CombinerWindowKit.h"
#include "Controls.h"
#include "GameFilterPanel.h"
#include "GuardedApplication.h"
#include "NumberPad.h"
#include "Utf8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

// Makes a button with the given object name and caption and binds its click to a member function
// of this window. The pointer to member is copied into the lambda, so one helper serves buttons on
// every page. With a null handler onClick is left unset. The button gets a parent here but no
// place in a layout; that is left to the code that asked for it.
Controls::SpeedButton *SimpleGroupCombiner::command(const QString &name, const QString &caption, QWidget *parent,
                                                    void (SimpleGroupCombiner::*handler)())
{
    auto *b = Groups::NewCommandButton(name, caption, parent, 72);
    if (handler)
        b->onClick = [this, handler] { (this->*handler)(); };
    return b;
}

// Builds the pages in tab order, but the order matters beyond looks: the filter panel is handed
// ListBoxJogos, which buildGamesPage creates, so the games page has to exist first. Run it once
// per window, since it installs the window's layout and assigns every control field.
void SimpleGroupCombiner::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1);

    TabConfigs = buildConfigPage();
    PageControl1->addTab(TabConfigs, utf8("Configurações"));
    TabJogos = buildGamesPage();
    PageControl1->addTab(TabJogos, QStringLiteral("Jogos"));
    TabFiltros = new QWidget;
    TabFiltros->setObjectName(QStringLiteral("TabFiltros"));
    auto *fl = new QVBoxLayout(TabFiltros);
    // ListBoxJogos has no initial value in the class, so building this panel before buildGamesPage
    // would pass an indeterminate pointer.
    filters = new GameFilterPanel(ListBoxJogos, TabFiltros);
    fl->addWidget(filters);
    // The panel works on the same list the games page shows, so a change made there has to refresh
    // the count label on the games page.
    filters->onListChanged = [this] { GameCountText(); };
    // Only the Lotofácil window jumps to the games tab once numbers are removed; the others stay
    // on the filters tab.
    if (m_member->game == GameCode::Lotofacil)
        filters->onNumbersRemoved = [this] { PageControl1->setCurrentWidget(TabJogos); };
    afterBuild = [this] { filters->UntickKinds(); };
    PageControl1->addTab(TabFiltros, QStringLiteral("Filtros"));
    TabEspelho = buildMirrorPage();
    PageControl1->addTab(TabEspelho, QStringLiteral("Espelho"));

    // findChildren searches recursively, and addTab has already made the pages descendants of this
    // window, so this reaches every control on all four tabs. It must stay last: a control created
    // or named after this loop would get no hover help.
    for (QWidget *w : findChildren<QWidget *>())
        watchHover(w);
}

// Builds the settings page in two columns. The page is created without a parent and passes to the
// tab widget when buildControls adds it. Controls that depend on the member's settings keep their
// nullptr when left out, so code using them has to test first.
QWidget *SimpleGroupCombiner::buildConfigPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabConfigs"));
    auto *columns = new QHBoxLayout(page);

    // Left: the pad, the fixed row and the groups.
    auto *left = new QVBoxLayout;
    columns->addLayout(left);
    auto *padRow = new QHBoxLayout;
    left->addLayout(padRow);
    // All pad buttons share one handler, which receives the clicked button as its sender and tells
    // the numbers apart by it.
    m_padButtons = Groups::AddPadButtons(Groups::PadButtonOptions(100), page, padRow,
                                         [this](QObject *b) { btnPedraClick(b); });
    // padHelp governs this button, the help switch further down and the hover texts in watchHover
    // together, so a member has either all three or none.
    if (m_member->padHelp) {
        spb_espelho = command(QStringLiteral("spb_espelho"), QStringLiteral("Espelho"), page,
                              &SimpleGroupCombiner::spb_espelhoClick);
        padRow->addWidget(spb_espelho, 0, Qt::AlignTop);
    }
    padRow->addStretch();

    const Groups::PadGridBoxes grids = Groups::AddPadGrids(page, left, m_pad, "lblFixas", "lblGrupos");
    gridFixas = grids.gridFixas;
    gridGrupos = grids.gridGrupos;
    // The text colours are asked of the pad by number state, so the grids follow the pad's own
    // colours instead of repeating them here.
    gridFixas->setTextColour(m_pad.colourOf(nsFixed));
    gridGrupos->setTextColour(m_pad.colourOf(nsInGroup));
    left->addStretch();

    // Right: game, filling mode, counters, count text and commands.
    auto *right = new QVBoxLayout;
    columns->addLayout(right);

    const Groups::GameBox game =
        Groups::NewGameBox(page, m_member->item, Qt::Vertical, [this] { rdoSelecionaLoteriaClick(); });
    rdoSelecionaLoteria = game.box;
    rdoLoteriaItem = game.item;
    right->addWidget(rdoSelecionaLoteria);

    const Groups::FillingBox filling = Groups::NewFillingBox(page, QStringLiteral("Escolher dezenas para sorteio"),
                                                             [this] { rdoMontagemManualClick(); });
    gboxMontagemGrupos = filling.box;
    rdoMontagemManual = filling.manual;
    rdoSortearDezenas = filling.pool;
    QGridLayout *gl = filling.grid;
    btnSortearGrupos = command(QStringLiteral("btnSortearGrupos"), QStringLiteral("Sortear"), gboxMontagemGrupos,
                               &SimpleGroupCombiner::btnSortearGruposClick);
    btnSortearGrupos->setEnabled(false);
    autorelevo = Groups::NewAutoReliefBox(gboxMontagemGrupos, [this] { autorelevoClick(); });
    gl->addWidget(rdoMontagemManual, 0, 0);
    gl->addWidget(rdoSortearDezenas, 1, 0);
    gl->addWidget(btnSortearGrupos, 1, 1);
    gl->addWidget(autorelevo, 2, 0);
    if (m_member->padHelp) {
        ajuda = Groups::NewHelpSwitch(gboxMontagemGrupos, [this] { ajudaClick(); });
        ajuda->setToolTip(helpBoxTip());
        gl->addWidget(ajuda, 2, 1);
    }
    // CheckBox1 is one field with two possible owners: this box, and the one buildGamesPage makes
    // for Lotofácil. A member for Lotofácil must therefore leave equalTo50 off, or the later page
    // would overwrite this pointer.
    if (m_member->equalTo50) {
        CheckBox1 = new Controls::CheckBox(QStringLiteral("Igual A  50 Clique Aqui"), gboxMontagemGrupos);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->onClick = [this] { CheckBox1Click(); };
        gl->addWidget(CheckBox1, 3, 0, 1, 2);
    }
    right->addWidget(gboxMontagemGrupos);

    pnlCtrlNrs = new QWidget(page);
    pnlCtrlNrs->setObjectName(QStringLiteral("pnlCtrlNrs"));
    auto *cl = new QGridLayout(pnlCtrlNrs);
    cl->setContentsMargins(0, 0, 0, 0);
    const Groups::CounterSpins spins = Groups::AddCounterSpins(
        pnlCtrlNrs, cl, {0, 0, 0, 0}, false, [this](QObject *sender) { spinFixasExit(sender); });
    spinFixas = spins.spinFixas;
    spinNrPedras = spins.spinNrPedras;
    spinNrGrupos = spins.spinNrGrupos;
    spinDezenasPorJogo = spins.spinDezenasPorJogo;
    // Bounds before the handlers, so the first values run nothing.
    spinNrPedras->setMaxValue(m_member->numberCount);
    // Neither the numbers nor the groups can exceed N, the count of numbers in the game.
    spinNrGrupos->setMaxValue(m_member->numberCount);
    spinDezenasPorJogo->setMinValue(2);
    // The member's maximum caps both the game size and the fixed numbers. With a maxPerGame of 10,
    // for example, a game takes 2 to 10 numbers and spinFixas stops at 10.
    spinDezenasPorJogo->setMaxValue(m_member->maxPerGame);
    spinFixas->setMaxValue(m_member->maxPerGame);
    // This is only the starting value, equal to the minimum; a nonzero openingPerGame takes its
    // place after the first showing.
    spinDezenasPorJogo->setValue(2);
    // The whole window is handed over, so the four spin fields must be assigned by this point.
    Groups::ListenToCounters(*this);
    right->addWidget(pnlCtrlNrs);

    sttContaPedras = new QLabel(QStringLiteral("Nenhuma dezena marcada"), page);
    sttContaPedras->setObjectName(QStringLiteral("sttContaPedras"));
    sttContaPedras->setFrameShape(QFrame::StyledPanel);
    sttContaPedras->setMinimumWidth(200);
    right->addWidget(sttContaPedras);

    pnlBottom = new QWidget(page);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    auto *bl = new QVBoxLayout(pnlBottom);
    bl->setContentsMargins(0, 0, 0, 0);
    auto *commands = new QHBoxLayout;
    bl->addLayout(commands);
    btnEstatistica = command(QStringLiteral("btnEstatistica"), utf8("Estatística"), pnlBottom,
                             &SimpleGroupCombiner::btnEstatisticaClick);
    btnMontarJogos = command(QStringLiteral("btnMontarJogos"), QStringLiteral("Montar Jogos"), pnlBottom,
                             &SimpleGroupCombiner::btnMontarJogosClick);
    btnLimpar = command(QStringLiteral("btnLimpar"), QStringLiteral("Limpar Tudo"), pnlBottom,
                        &SimpleGroupCombiner::btnLimparClick);
    commands->addWidget(btnEstatistica);
    commands->addWidget(btnMontarJogos);
    commands->addWidget(btnLimpar);

    // The kit lays out the panel and calls back for each button. The MarkingCommand it passes
    // picks the click handler from MarkingHandlers, and the same enum indexes aux.buttons below,
    // so a new or reordered command has to be matched in both the enum and the handler table.
    const Groups::MarkingPanel aux = Groups::NewMarkingPanel(
        pnlBottom, [this](QWidget *panel, const QString &name, const QString &caption, Groups::MarkingCommand c) {
            return command(name, caption, panel, Groups::MarkingHandlers<SimpleGroupCombiner>[c]);
        });
    pnlAuxSorteio = aux.panel;
    QGridLayout *al = aux.grid;
    btnMarcarTodas = aux.buttons[Groups::MarkAll];
    btnDesmarcarTodas = aux.buttons[Groups::UnmarkAll];
    btnMarcarPares = aux.buttons[Groups::MarkEvens];
    btnMarcarImpares = aux.buttons[Groups::MarkOdds];
    btnMarcarAcima = aux.buttons[Groups::MarkAbove];
    btnMarcarAbaixo = aux.buttons[Groups::MarkBelow];
    // The object name comes from the member while the field is the same for all, so look the
    // button up through spb_anteriores and expect nullptr where the member names none.
    if (m_member->previousDrawsButton) {
        spb_anteriores = command(QLatin1String(m_member->previousDrawsButton), QStringLiteral("Marcar Anteriores"),
                                 pnlAuxSorteio, &SimpleGroupCombiner::spb_anterioresClick);
        al->addWidget(spb_anteriores, 3, 0, 1, 2);
    }
    Groups::HideKeepingRoom(pnlAuxSorteio);
    bl->addWidget(pnlAuxSorteio);
    right->addWidget(pnlBottom);
    right->addStretch();
    return page;
}

// Builds the games page: contest box, commands, progress box, list and count label. It creates
// ListBoxJogos, which buildControls needs right afterwards for the filter panel.
QWidget *SimpleGroupCombiner::buildGamesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabJogos"));
    auto *l = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    l->addLayout(top);
    auto *lbl = new QLabel(QStringLiteral("Concurso:"), page);
    top->addWidget(lbl);
    ComboBox4 = new QComboBox(page);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->setMinimumWidth(90);
    // activated fires only when the user picks an item, even the current one again, so filling the
    // box or setting its index from code runs neither handler. The member's contestLine decides
    // which one a pick runs.
    connect(ComboBox4, &QComboBox::activated, this, guarded([this] {
        if (m_member->contestLine)
            ComboBox4Change();
        else
            ComboBox4Click();
    }));
    top->addWidget(ComboBox4);
    // The label depends on the game, whereas ComboBox4Click runs for any member without
    // contestLine. The two settings have to agree, because sttDataConcurso stays nullptr outside
    // Lotomania.
    if (m_member->game == GameCode::Lotomania) {
        sttDataConcurso = new QLabel(page);
        sttDataConcurso->setObjectName(QStringLiteral("sttDataConcurso"));
        sttDataConcurso->setMinimumWidth(90);
        top->addWidget(sttDataConcurso);
    }
    // This field stays hidden and out of the layout, so the user can't type in it. textChanged
    // also fires for text set from code, which is how a new line placed here runs
    // edit_conf_manual_avChange; setting the same text again fires nothing.
    edit_conf_manual_av = new QLineEdit(page);
    edit_conf_manual_av->setObjectName(QStringLiteral("edit_conf_manual_av"));
    edit_conf_manual_av->hide();
    connect(edit_conf_manual_av, &QLineEdit::textChanged, this, guarded([this] { edit_conf_manual_avChange(); }));
    top->addStretch();

    auto *commands = new QHBoxLayout;
    l->addLayout(commands);
    // The handlers are fixed by position and only names and captions vary by member. An object
    // name such as SpeedButton3 can mean sending in one window and mirroring in another, so code
    // should go by the fields, not by the names.
    auto add = [this, page, commands](const SimpleCombinerMember::Command &c, void (SimpleGroupCombiner::*h)()) {
        auto *b = command(QLatin1String(c.name), utf8(c.caption), page, h);
        commands->addWidget(b);
        return b;
    };
    openButton = add(m_member->open, &SimpleGroupCombiner::openGamesClick);
    saveButton = add(m_member->save, &SimpleGroupCombiner::saveGamesClick);
    sendButton = add(m_member->send, &SimpleGroupCombiner::sendGamesClick);
    mirrorButton = add(m_member->mirror, &SimpleGroupCombiner::mirrorGamesClick);
    if (m_member->game == GameCode::Lotofacil) {
        // Stands on the page and changes nothing: opening always appends here.
        CheckBox1 = new Controls::CheckBox(QString::fromUtf8("Prencher caixa com vários arquivos txt"), page);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        commands->addWidget(CheckBox1);
    }
    commands->addStretch();

    // The stop button is made inside the callback because it needs the progress box as its parent;
    // the lambda stores it in the field and also returns it to the kit.
    const Groups::ProgressBox progress = Groups::NewProgressBox(page, [this](QWidget *box) {
        return btnCancelarMontagem = command(QStringLiteral("btnCancelarMontagem"), QStringLiteral("Parar"), box,
                                             &SimpleGroupCombiner::btnCancelarMontagemClick);
    });
    gboxProgress = progress.box;
    ProgressBar1 = progress.bar;
    l->addWidget(gboxProgress);

    ListBoxJogos = new BetListView(page);
    ListBoxJogos->setObjectName(QStringLiteral("ListBoxJogos"));
    l->addWidget(ListBoxJogos, 1);
    lbNumJogos = new QLabel(page);
    lbNumJogos->setObjectName(QStringLiteral("lbNumJogos"));
    lbNumJogos->setMinimumWidth(300);
    l->addWidget(lbNumJogos);
    return page;
}

// Builds the mirror page with its own list, count label, send and save buttons, apart from those
// of the games page. It uses no control from the other pages, so its place in buildControls only
// sets the tab position.
QWidget *SimpleGroupCombiner::buildMirrorPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabEspelho"));
    auto *l = new QVBoxLayout(page);
    auto *commands = new QHBoxLayout;
    l->addLayout(commands);
    mirrorSendButton = command(QLatin1String(m_member->mirrorSend.name), utf8(m_member->mirrorSend.caption), page,
                               &SimpleGroupCombiner::sendMirrorClick);
    mirrorSaveButton = command(QLatin1String(m_member->mirrorSave.name), utf8(m_member->mirrorSave.caption), page,
                               &SimpleGroupCombiner::saveMirrorClick);
    commands->addWidget(mirrorSendButton);
    commands->addWidget(mirrorSaveButton);
    commands->addStretch();
    Listespelho = new BetListView(page);
    Listespelho->setObjectName(QStringLiteral("Listespelho"));
    l->addWidget(Listespelho, 1);
    lbnumjogos2 = new QLabel(page);
    lbnumjogos2->setObjectName(QStringLiteral("lbnumjogos2"));
    lbnumjogos2->setMinimumWidth(300);
    l->addWidget(lbnumjogos2);
    return page;
}

// Registers one control for hover help, finding its text by object name. The window passes itself
// as the watcher, and the text is kept under the control's pointer only if WatchForHelp accepts
// the control.
void SimpleGroupCombiner::watchHover(QWidget *w)
{
    const QString name = w->objectName();
    // Qt names some of its own inner widgets, such as the stack inside a tab widget, so those pass
    // this test too; helpText gives them an empty text.
    if (name.isEmpty() || !m_member->padHelp)
        return;
    const QString text = helpText(name);
    if (Groups::WatchForHelp(w, this, text))
        m_hoverTexts.insert(w, text);
}
