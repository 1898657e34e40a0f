#include "SimpleGroupCombiner.h"
#include "Controls.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CellGrid.h"
#include "CombinerWindowKit.h"
#include "Database.h"
#include "DialogService.h"
#include "NumberPad.h"
#include "PlayerFile.h"
#include "RowSet.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "BetSender.h"
#include "BuildEngine.h"
#include "GameFilterPanel.h"
#include "GroupOccurrenceWindow.h"
#include "LongLoop.h"
#include "Random.h"
#include "TDM_Lotomania.h"
#include "TFGerarNumJogos.h"
#include "ToolWindows.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabBar>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString utf8(const char *s)
{
    return QString::fromUtf8(s);
}

QSqlDatabase mainConnection()
{
    if (!DM)
        throw Db::Error(QStringLiteral("O módulo de dados não está disponível"));
    DM->openConnection();
    return DM->ADOConnection1();
}

using C = SimpleCombinerMember::Command;
const C Save{"btnSalvarJogos", "Salvar em arquivo"};
const C Mirror{"btnespelho", "Criar jogos espelhos"};
const C OpenFiles{"SpeedButton1", "Abrir jogos de arquivos"};

const SimpleCombinerMember Members[] = {
    {"TFTrevanor", GameCode::Lotofacil, "Lotofacil", 24, 25, 15, "fsb_gpsimples", nullptr, true, "spb_anteriores", true,
     {"btn_abrirjogos", "Abrir jogos de arquivos"}, Save, {"btnconferencia", "Conferência"}, Mirror,
     {"SpeedButton4", "Conferência de Jogos"}, {"SpeedButton5", "Salvar em arquivo"}, false, true, true, false, false},
    {"TFTrevanor_lotomania", GameCode::Lotomania, "Lotomania", 70, 100, 0, "fsb_gpsimples_lotomania", "CoolBar10", false,
     nullptr, false, OpenFiles, Save, {"SpeedButton2", "Conferência"}, {"SpeedButton3", "Criar jogos espelhos"},
     {"SpeedButton4", "Conferência de Jogos"}, {"SpeedButton5", "Salvar em arquivo"}, true, true, false, false, true},
    {"TFTrevanor_msena", GameCode::MegaSena, "MegaSena", 40, 60, 0, "fsb_gpsimples_sena", "CoolBar5", false, nullptr,
     false, OpenFiles, Save, {"SpeedButton2", "Conferência"}, Mirror, {"SpeedButton4", "Conferência"},
     {"SpeedButton3", "Salvar em arquivo"}, false, true, true, false, false},
    {"TFTrevanor_quina", GameCode::Quina, "Quina", 40, 80, 0, "fsb_gpsimples_quina", "CoolBar6", false, "SpeedButton4",
     false, OpenFiles, Save, {"SpeedButton3", "conferencia2"}, Mirror, {"SpeedButton5", "Conferência"},
     {"SpeedButton6", "Salvar em arquivo"}, false, true, true, true, false},
    {"TFTrevanor_dsena", GameCode::DuplaSena, "DuplaSena", 40, 50, 0, "fsb_gpsimples_duplasena", "CoolBar8", false,
     nullptr, false, OpenFiles, Save, {"SpeedButton2", "Conferência"}, Mirror, {"SpeedButton4", "Conferência de Jogos"},
     {"SpeedButton5", "Salvar em arquivo"}, false, false, true, false, false},
};

// The reference member's hover help: one text per control, the pad buttons share theirs.
const QHash<QString, QString> &referenceHelp()
{
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> t;
        auto add = [&t](const char *name, const char *text) { t.insert(QLatin1String(name), utf8(text)); };
        add("spb_espelho", "Troca as dezenas marcadas pelas desmarcadas\r\ne limpa os grupos e as fixas.");
        add("gridFixas", "Dezenas fixas: entram em todos os jogos montados.");
        add("gridGrupos", "Grupos de dezenas: cada linha é um grupo,\r\nos jogos levam grupos inteiros.");
        add("lblFixas", "Abaixo ficam as dezenas fixas escolhidas.");
        add("lblGrupos", "Abaixo ficam os grupos de dezenas escolhidos.");
        add("spinFixas", "Quantas dezenas fixas cada jogo terá.");
        add("spinNrPedras", "Quantas dezenas cada grupo terá.");
        add("spinNrGrupos", "Quantos grupos de dezenas serão formados.");
        add("spinDezenasPorJogo", "Quantas dezenas cada jogo montado terá.");
        add("lblFixasCount", "Número de dezenas fixas de cada jogo.");
        add("lblPedrasCount", "Número de dezenas de cada grupo.");
        add("lblGruposCount", "Número de grupos a preencher.");
        add("lblDezenasCount", "Número de dezenas de cada jogo.");
        add("pnlCtrlNrs", "Aqui se define o tamanho das fixas, dos grupos e dos jogos.");
        add("sttContaPedras", "Mostra quantas dezenas estão marcadas.");
        add("rdoSelecionaLoteria", "A loteria destes jogos.");
        add("rdoLoteriaItem", "Clique para recomeçar com a loteria escolhida.");
        add("gboxMontagemGrupos", "Escolha como os grupos serão preenchidos.");
        add("rdoMontagemManual", "Você mesmo coloca cada dezena nas fixas e nos grupos.");
        add("rdoSortearDezenas", "Marque as dezenas e deixe o sorteio\r\npreencher as fixas e os grupos.");
        add("btnSortearGrupos", "Sorteia as fixas e os grupos entre as dezenas marcadas.");
        add("ajuda", "Desmarque para esconder estas explicações.");
        add("pnlBottom", "Botões para montar, analisar e limpar.");
        add("btnEstatistica", "Mostra quantas vezes cada grupo já foi sorteado.");
        add("btnMontarJogos", "Monta todos os jogos das fixas com os grupos.");
        add("btnLimpar", "Limpa as dezenas, as fixas, os grupos e os jogos.");
        add("pnlAuxSorteio", "Atalhos para marcar dezenas para o sorteio.");
        add("btnMarcarTodas", "Marca todas as dezenas para o sorteio.");
        add("btnDesmarcarTodas", "Desmarca todas as dezenas.");
        add("btnMarcarPares", "Marca as dezenas pares para o sorteio.");
        add("btnMarcarImpares", "Marca as dezenas ímpares para o sorteio.");
        add("btnMarcarAcima", "Marca as dezenas acima do número que você informar.");
        add("btnMarcarAbaixo", "Marca as dezenas abaixo do número que você informar.");
        add("spb_anteriores", "Marca dezenas escolhidas a partir de concursos anteriores.");
        add("PageControl1", "Configure, veja os jogos, filtre e crie espelhos.");
        add("ComboBox4", "Escolha um concurso para ver as suas dezenas.");
        add("ListBoxJogos", "Os jogos montados aparecem aqui.");
        add("lbNumJogos", "Quantidade de jogos da lista.");
        add("btn_abrirjogos", "Abre jogos gravados em um arquivo.");
        add("btnSalvarJogos", "Grava os jogos da lista em um arquivo.");
        add("btnconferencia", "Envia os jogos para a conferência.");
        add("btnespelho", "Cria os jogos espelhos dos jogos da lista.");
        add("btnCancelarMontagem", "Para a montagem dos jogos.");
        return t;
    }();
    return texts;
}

Groups::PadCounters countersOf(SimpleGroupCombiner &w)
{
    return {w.pad(), w.padButtons(), w.gridFixas, w.gridGrupos,
            w.spinFixas, w.spinNrPedras, w.spinNrGrupos, w.spinDezenasPorJogo};
}

} // namespace

const SimpleCombinerMember &simpleCombinerMember(GameCode game)
{
    for (const SimpleCombinerMember &m : Members)
        if (m.game == game)
            return m;
    return Members[0];
}

SimpleGroupCombiner::SimpleGroupCombiner(const SimpleCombinerMember &member, QWidget *owner)
    : QWidget(owner)
    , m_member(&member)
{
    setObjectName(QLatin1String(member.windowClass));
    m_pad.setNumberCount(member.numberCount);
    m_pad.isPoolMode = [this] { return isPoolMode(); };
    m_pad.onNumberShown = [this](int n, const QColor &c) {
        if (m_padButtons)
            m_padButtons->setNumberColor(n, c);
    };
    m_pad.onCountText = [this](const QString &t) { sttContaPedras->setText(t); };
    qryConcursos = new RowSet(QStringLiteral("qryConcursos"), [] { return mainConnection(); }, QString(), this);
    buildControls();
    setFixedSize(sizeHint());
}

SimpleGroupCombiner::~SimpleGroupCombiner() = default;

bool SimpleGroupCombiner::isPoolMode() const
{
    return rdoSortearDezenas && rdoSortearDezenas->isChecked();
}

QString SimpleGroupCombiner::gameItem() const
{
    return rdoLoteriaItem->text();
}

QString SimpleGroupCombiner::padHelpText()
{
    return utf8("Clique em um dos Botões para Escolher um Número   \r\npara jogar, manualmente ou automáticamente. ");
}

QString SimpleGroupCombiner::helpBoxTip()
{
    return utf8(" clique aqui e passe o mouse em cima  \r\ndos componentes para ver uma descrição. ");
}

QString SimpleGroupCombiner::autoReliefTip()
{
    return QStringLiteral("clique aqui para colocar,os componentes em auto relevo");
}

QString SimpleGroupCombiner::helpText(const QString &controlName) const
{
    if (!m_member->padHelp)
        return QString();
    if (controlName.startsWith(QLatin1String("btnPedra"), Qt::CaseInsensitive))
        return padHelpText();
    return referenceHelp().value(controlName);
}

// ------------------------------------------------------------------ building

Controls::SpeedButton *SimpleGroupCombiner::command(const QString &name, const QString &caption, QWidget *parent,
                                                    void (SimpleGroupCombiner::*handler)())
{
    auto *b = Groups::NewCommandButton(name, caption, parent, 72);
    if (handler)
        b->onClick = [this, handler] { (this->*handler)(); };
    return b;
}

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
    filters = new GameFilterPanel(ListBoxJogos, TabFiltros);
    fl->addWidget(filters);
    filters->onListChanged = [this] { GameCountText(); };
    if (m_member->game == GameCode::Lotofacil)
        filters->onNumbersRemoved = [this] { PageControl1->setCurrentWidget(TabJogos); };
    afterBuild = [this] { filters->UntickKinds(); };
    PageControl1->addTab(TabFiltros, QStringLiteral("Filtros"));
    TabEspelho = buildMirrorPage();
    PageControl1->addTab(TabEspelho, QStringLiteral("Espelho"));

    for (QWidget *w : findChildren<QWidget *>())
        watchHover(w);
}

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
    m_padButtons = Groups::AddPadButtons(Groups::PadButtonOptions(100), page, padRow,
                                         [this](QObject *b) { btnPedraClick(b); });
    if (m_member->padHelp) {
        spb_espelho = command(QStringLiteral("spb_espelho"), QStringLiteral("Espelho"), page,
                              &SimpleGroupCombiner::spb_espelhoClick);
        padRow->addWidget(spb_espelho, 0, Qt::AlignTop);
    }
    padRow->addStretch();

    const Groups::PadGridBoxes grids = Groups::AddPadGrids(page, left, m_pad, "lblFixas", "lblGrupos");
    gridFixas = grids.gridFixas;
    gridGrupos = grids.gridGrupos;
    gridFixas->setTextColour(m_pad.colourOf(nsFixed));
    gridGrupos->setTextColour(m_pad.colourOf(nsInGroup));
    left->addStretch();

    // Right: game, filling mode, counters, count text and commands.
    auto *right = new QVBoxLayout;
    columns->addLayout(right);

    rdoSelecionaLoteria = new QGroupBox(QStringLiteral("Selecionar loteria:"), page);
    rdoSelecionaLoteria->setObjectName(QStringLiteral("rdoSelecionaLoteria"));
    auto *rl = new QVBoxLayout(rdoSelecionaLoteria);
    rdoLoteriaItem = new Controls::RadioButton(QLatin1String(m_member->item), rdoSelecionaLoteria);
    rdoLoteriaItem->setObjectName(QStringLiteral("rdoLoteriaItem"));
    rdoLoteriaItem->onClick = [this] { rdoSelecionaLoteriaClick(); };
    rl->addWidget(rdoLoteriaItem);
    right->addWidget(rdoSelecionaLoteria);

    gboxMontagemGrupos = new QGroupBox(QStringLiteral("Preencimento dos Grupos: "), page);
    gboxMontagemGrupos->setObjectName(QStringLiteral("gboxMontagemGrupos"));
    auto *gl = new QGridLayout(gboxMontagemGrupos);
    rdoMontagemManual = new Controls::RadioButton(QStringLiteral("Preenchimento manual"), gboxMontagemGrupos);
    rdoMontagemManual->setObjectName(QStringLiteral("rdoMontagemManual"));
    rdoMontagemManual->setChecked(true);
    rdoSortearDezenas = new Controls::RadioButton(QStringLiteral("Escolher dezenas para sorteio"), gboxMontagemGrupos);
    rdoSortearDezenas->setObjectName(QStringLiteral("rdoSortearDezenas"));
    rdoMontagemManual->onClick = [this] { rdoMontagemManualClick(); };
    rdoSortearDezenas->onClick = [this] { rdoMontagemManualClick(); };
    btnSortearGrupos = command(QStringLiteral("btnSortearGrupos"), QStringLiteral("Sortear"), gboxMontagemGrupos,
                               &SimpleGroupCombiner::btnSortearGruposClick);
    btnSortearGrupos->setEnabled(false);
    autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"), gboxMontagemGrupos);
    autorelevo->setObjectName(QStringLiteral("autorelevo"));
    autorelevo->setToolTip(autoReliefTip());
    autorelevo->onClick = [this] { autorelevoClick(); };
    gl->addWidget(rdoMontagemManual, 0, 0);
    gl->addWidget(rdoSortearDezenas, 1, 0);
    gl->addWidget(btnSortearGrupos, 1, 1);
    gl->addWidget(autorelevo, 2, 0);
    if (m_member->padHelp) {
        ajuda = new Controls::CheckBox(QStringLiteral("Ajuda"), gboxMontagemGrupos);
        ajuda->setObjectName(QStringLiteral("ajuda"));
        ajuda->setToolTip(helpBoxTip());
        ajuda->onClick = [this] { ajudaClick(); };
        gl->addWidget(ajuda, 2, 1);
    }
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
    spinNrGrupos->setMaxValue(m_member->numberCount);
    spinDezenasPorJogo->setMinValue(2);
    spinDezenasPorJogo->setMaxValue(m_member->maxPerGame);
    spinFixas->setMaxValue(m_member->maxPerGame);
    spinDezenasPorJogo->setValue(2);
    spinFixas->onChange = [this] { spinFixasChange(); };
    spinNrPedras->onChange = [this] { spinNrPedrasChange(); };
    spinNrGrupos->onChange = [this] { spinNrGruposChange(); };
    spinDezenasPorJogo->onChange = [this] { spinNrGruposChange(); };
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

    pnlAuxSorteio = new QWidget(pnlBottom);
    pnlAuxSorteio->setObjectName(QStringLiteral("pnlAuxSorteio"));
    auto *al = new QGridLayout(pnlAuxSorteio);
    al->setContentsMargins(0, 0, 0, 0);
    btnMarcarTodas = command(QStringLiteral("btnMarcarTodas"), QStringLiteral("Marcar Todas"), pnlAuxSorteio,
                             &SimpleGroupCombiner::btnMarcarTodasClick);
    btnDesmarcarTodas = command(QStringLiteral("btnDesmarcarTodas"), QStringLiteral("Desmarcar Todas"), pnlAuxSorteio,
                                &SimpleGroupCombiner::btnDesmarcarTodasClick);
    btnMarcarPares = command(QStringLiteral("btnMarcarPares"), QStringLiteral("Marcar Pares"), pnlAuxSorteio,
                             &SimpleGroupCombiner::btnMarcarParesClick);
    btnMarcarImpares = command(QStringLiteral("btnMarcarImpares"), QStringLiteral("Marcar Impares"), pnlAuxSorteio,
                               &SimpleGroupCombiner::btnMarcarImparesClick);
    btnMarcarAcima = command(QStringLiteral("btnMarcarAcima"), QStringLiteral("Marcar acima de "), pnlAuxSorteio,
                             &SimpleGroupCombiner::btnMarcarAcimaClick);
    btnMarcarAbaixo = command(QStringLiteral("btnMarcarAbaixo"), QStringLiteral("Marcar abaixo de"), pnlAuxSorteio,
                              &SimpleGroupCombiner::btnMarcarAbaixoClick);
    al->addWidget(btnMarcarTodas, 0, 0);
    al->addWidget(btnDesmarcarTodas, 0, 1);
    al->addWidget(btnMarcarPares, 1, 0);
    al->addWidget(btnMarcarImpares, 1, 1);
    al->addWidget(btnMarcarAcima, 2, 0);
    al->addWidget(btnMarcarAbaixo, 2, 1);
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
    connect(ComboBox4, &QComboBox::activated, this, [this] {
        if (m_member->contestLine)
            ComboBox4Change();
        else
            ComboBox4Click();
    });
    top->addWidget(ComboBox4);
    if (m_member->game == GameCode::Lotomania) {
        sttDataConcurso = new QLabel(page);
        sttDataConcurso->setObjectName(QStringLiteral("sttDataConcurso"));
        sttDataConcurso->setMinimumWidth(90);
        top->addWidget(sttDataConcurso);
    }
    edit_conf_manual_av = new QLineEdit(page);
    edit_conf_manual_av->setObjectName(QStringLiteral("edit_conf_manual_av"));
    edit_conf_manual_av->hide();
    connect(edit_conf_manual_av, &QLineEdit::textChanged, this, [this] { edit_conf_manual_avChange(); });
    top->addStretch();

    auto *commands = new QHBoxLayout;
    l->addLayout(commands);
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

void SimpleGroupCombiner::watchHover(QWidget *w)
{
    const QString name = w->objectName();
    if (name.isEmpty() || !m_member->padHelp)
        return;
    const QString text = helpText(name);
    if (text.isEmpty())
        return;
    m_hoverTexts.insert(w, text);
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

// ------------------------------------------------------------------ window events

bool SimpleGroupCombiner::event(QEvent *e)
{
    Groups::KeepDialogBorder(this, e);
    return QWidget::event(e);
}

void SimpleGroupCombiner::showEvent(QShowEvent *e)
{
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
    QWidget::showEvent(e);
}

void SimpleGroupCombiner::closeEvent(QCloseEvent *e)
{
    FormClose();
    QWidget::closeEvent(e);
}

bool SimpleGroupCombiner::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
        const auto it = m_hoverTexts.constFind(watched);
        if (it != m_hoverTexts.constEnd()) {
            auto *w = static_cast<QWidget *>(watched);
            if (ajuda && ajuda->isChecked())
                w->setToolTip(it.value());
            else if (w == ajuda)
                w->setToolTip(helpBoxTip());
            else
                w->setToolTip(QString());
        }
    }
    return QWidget::eventFilter(watched, e);
}

void SimpleGroupCombiner::FormShow()
{
    QStringList shown{QLatin1String(m_member->sidePanelButton)};
    if (m_member->sidePanel)
        shown.append(QLatin1String(m_member->sidePanel));
    ShowMainControls(shown);

    ComboBox4->clear();
    try {
        const GameInfo &g = gameInfo(m_member->game);
        qryConcursos->setStatement(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                       .arg(g.contestColumnName(), g.drawTableName()));
        qryConcursos->open();
        QStringList items;
        for (int r = 0; r < qryConcursos->recordCount(); ++r)
            items.append(qryConcursos->row(r).value(0).toString());
        qryConcursos->close();
        ComboBox4->addItems(items);
        if (!items.isEmpty())
            ComboBox4->setCurrentIndex(0);
    } catch (const Db::Error &err) {
        Dialogs::errorBox(QString::fromUtf8(err.what()));
    }

    // Every pad button gets its entry, free and black.
    countersOf(*this).freeEveryNumber();
    lbNumJogos->clear();
    rdoLoteriaItem->setChecked(true);   // runs the game set-up

    countersOf(*this).boldGrids(m_pad.colourOf(nsFixed), m_pad.colourOf(nsInGroup));
    PageControl1->setCurrentWidget(TabConfigs);
    if (m_member->openingPerGame > 0)
        spinDezenasPorJogo->setValue(m_member->openingPerGame);
}

void SimpleGroupCombiner::FormClose()
{
    HideMainControls({QLatin1String(m_member->sidePanelButton)});
}

void SimpleGroupCombiner::rdoSelecionaLoteriaClick()
{
    ClearAll();
    countersOf(*this).setUpGame(this, gameItem(), m_member->item, 2, m_member->maxPerGame, m_member->numberCount);
    pnlCtrlNrs->setEnabled(true);
    PageControl1->setEnabled(true);
}

// ------------------------------------------------------------------ pad and counters

void SimpleGroupCombiner::syncGrids()
{
    countersOf(*this).syncGrids();
}

void SimpleGroupCombiner::setSpinQuietly(Controls::SpinEdit *spin, int value)
{
    Groups::SetSpinQuietly(spin, value);
}

void SimpleGroupCombiner::btnPedraClick(QObject *sender)
{
    m_pad.SetNumberState(NumberPad::captionValue(sender), Groups::CombinerPad::Toggle);
    syncGrids();
}

void SimpleGroupCombiner::spinFixasChange()
{
    countersOf(*this).fixedCountChanged();
}

void SimpleGroupCombiner::spinNrPedrasChange()
{
    countersOf(*this).groupSizeChanged();
}

void SimpleGroupCombiner::spinNrGruposChange()
{
    // The per-game counter runs this handler too: held while the group size is written.
    countersOf(*this).groupCountChanged(true);
}

void SimpleGroupCombiner::spinFixasExit(QObject *sender)
{
    if (auto *s = qobject_cast<Controls::SpinEdit *>(sender))
        if (s->text().isEmpty())
            s->setText(QStringLiteral("0"));
}

void SimpleGroupCombiner::rdoMontagemManualClick()
{
    Controls::Detached manual(rdoMontagemManual->onClick);
    Controls::Detached pool(rdoSortearDezenas->onClick);
    ClearAll();
    btnSortearGrupos->setEnabled(isPoolMode());
    pnlAuxSorteio->setVisible(isPoolMode());
}

void SimpleGroupCombiner::ClearAll()
{
    countersOf(*this).clearPad();
    ListBoxJogos->betList()->clear();
    sttContaPedras->clear();
    lbNumJogos->clear();
}

void SimpleGroupCombiner::btnLimparClick()
{
    ClearAll();
}

void SimpleGroupCombiner::btnMarcarTodasClick()
{
    m_pad.markAll();
}

void SimpleGroupCombiner::btnDesmarcarTodasClick()
{
    m_pad.unmarkAll();
    syncGrids();
}

void SimpleGroupCombiner::btnMarcarParesClick()
{
    m_pad.markEvens();
}

void SimpleGroupCombiner::btnMarcarImparesClick()
{
    m_pad.markOdds();
}

void Groups::AskAndMarkPad(CombinerPad &pad, const QString &prompt, bool above)
{
    QString value;
    if (!Dialogs::inputQuery(QStringLiteral("Marcar"), prompt, value))
        return;
    const std::optional<int> x = CombinerPad::wholeNumber(value);
    if (!x)
        return;
    if (above)
        pad.markAbove(*x);
    else
        pad.markBelow(*x);
}

void SimpleGroupCombiner::askAndMark(const QString &prompt, bool above)
{
    Groups::AskAndMarkPad(m_pad, prompt, above);
}

void SimpleGroupCombiner::btnMarcarAcimaClick()
{
    askAndMark(QStringLiteral("Dezenas acima de:"), true);
}

void SimpleGroupCombiner::btnMarcarAbaixoClick()
{
    askAndMark(QStringLiteral("Dezenas abaixo de:"), false);
}

void SimpleGroupCombiner::spb_anterioresClick()
{
    countersOf(*this).markFromPreviousDraws(gameItem());
}

void SimpleGroupCombiner::spb_espelhoClick()
{
    countersOf(*this).clearForMirror();
    m_pad.mirrorFlip();
    syncGrids();
}

void SimpleGroupCombiner::autorelevoClick()
{
    const bool raised = autorelevo->isChecked();
    for (Controls::SpeedButton *b : findChildren<Controls::SpeedButton *>())
        Controls::setAutoRaise(b, !raised);
}

void SimpleGroupCombiner::ajudaClick()
{
    const bool on = ajuda && ajuda->isChecked();
    for (Controls::SpeedButton *b : findChildren<Controls::SpeedButton *>()) {
        if (on)
            b->setCursor(Qt::WhatsThisCursor);
        else
            b->setToolTip(QString());
    }
    if (!on && ajuda)
        ajuda->setToolTip(helpBoxTip());
}

// ------------------------------------------------------------------ games

void SimpleGroupCombiner::GameCountText()
{
    const BetListModel &m = *ListBoxJogos->betList();
    lbNumJogos->setText(Groups::GameCountText(m.count(), m.isEmpty() ? QString() : m.text(0)));
}

void SimpleGroupCombiner::MirrorCountText()
{
    const BetListModel &m = *Listespelho->betList();
    lbnumjogos2->setText(Groups::MirrorCountText(m.count(), m.isEmpty() ? QString() : m.text(0)));
}

void SimpleGroupCombiner::setBuilding(bool on)
{
    m_building = on;
    // Only "Parar" answers the player meanwhile.
    PageControl1->tabBar()->setEnabled(!on);
    for (QWidget *w : {TabConfigs, TabFiltros, TabEspelho})
        w->setEnabled(!on);
    for (QWidget *w : {static_cast<QWidget *>(ComboBox4), static_cast<QWidget *>(openButton),
                       static_cast<QWidget *>(saveButton), static_cast<QWidget *>(sendButton),
                       static_cast<QWidget *>(mirrorButton), static_cast<QWidget *>(ListBoxJogos)})
        w->setEnabled(!on);
    if (CheckBox1 && CheckBox1->parentWidget() != gboxMontagemGrupos)
        CheckBox1->setEnabled(!on);
}

void SimpleGroupCombiner::btnMontarJogosClick()
{
    if (m_building)
        return;
    lbNumJogos->clear();
    const Groups::GroupGrids &grids = m_pad.grids();
    const int perGame = spinDezenasPorJogo->value();
    const QString error = Groups::BuildEngine::check(grids, perGame);
    if (!error.isEmpty()) {
        Dialogs::messageBox(error, Groups::AttentionCaption());
        return;
    }
    Groups::BuildEngine engine;
    PageControl1->setCurrentWidget(TabJogos);
    const qint64 available = engine.prepare(grids, perGame);
    if (available <= 0) {
        PageControl1->setCurrentWidget(TabConfigs);
        Dialogs::messageBox(QString::fromUtf8("Não é possível montar quantidade"), Groups::AttentionCaption());
        return;
    }
    const qint64 count = FGerarNumJogos ? FGerarNumJogos->AskGameCount(int(available)) : available;
    if (count <= 0)
        return;
    BetListModel &list = *ListBoxJogos->betList();
    const qint64 kept = m_member->appends ? list.count() : 0;
    const qint64 keptBytes = m_member->appends ? qint64(list.lines().wholeTextSize()) : 0;
    const qint64 room = Groups::ListLimit::room(kept, keptBytes, perGame);
    if (count > room) {
        Dialogs::messageBox(room > 0 ? Groups::ListLimit::tooManyText(count, room)
                                     : Groups::ListLimit::tooLargeText(kept + count),
                            Groups::AttentionCaption());
        return;
    }

    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    setBuilding(true);
    m_buildCancelled = false;
    gboxProgress->setTitle(QStringLiteral("Montando ") + Groups::thousands(count) + QStringLiteral(" jogos: "));
    ProgressBar1->setRange(0, int(count));
    ProgressBar1->setValue(0);
    gboxProgress->show();
    ListBoxJogos->hide();
    if (!m_member->appends)
        list.clear();
    const int before = list.count();
    {
        BetListModel::Batch batch(list);
        const qsizetype length = engine.lineLength();
        list.reserve(count, count * length);
        engine.buildBlocks(
            count, [&list, length](qint64 n) { return list.appendUniform(int(n), length); },
            [&](qint64 done) {
                ProgressBar1->setValue(int(done));
                loop.pump();
                return !m_buildCancelled;
            });
    }
    ListBoxJogos->show();
    if (m_buildCancelled) {
        // Only this build's lines go; the replacing members end empty.
        list.removeFrom(before);
    } else if (afterBuild) {
        afterBuild();
    }
    GameCountText();
    gboxProgress->hide();
    setBuilding(false);
}

void SimpleGroupCombiner::btnCancelarMontagemClick()
{
    m_buildCancelled = true;
}

void SimpleGroupCombiner::btnSortearGruposClick()
{
    if (m_building)
        return;
    Random::OneReseedScope once;
    const std::optional<QString> refusal = Groups::PoolDraw(m_pad);
    syncGrids();
    if (refusal)
        Dialogs::messageBox(*refusal, Groups::AttentionCaption());
}

GroupOccurrenceWindow *SimpleGroupCombiner::statisticsWindow() const
{
    if (m_member->quinaStatistics)
        return FEstatistica_quina;
    return FEstatistica;
}

void SimpleGroupCombiner::btnEstatisticaClick()
{
    if (m_building)
        return;
    GroupOccurrenceWindow *w = statisticsWindow();
    if (!w)
        return;
    Groups::ShowPadStatistics(w, m_pad, isPoolMode(), gameItem());
}

QByteArray SimpleGroupCombiner::openedLine(QByteArrayView line)
{
    QList<QByteArray> pieces;
    QByteArray piece;
    for (char c : line) {
        if (uchar(c) < 33) {
            if (!piece.isEmpty())
                pieces.append(piece);
            piece.clear();
        } else {
            piece.append(c);
        }
    }
    if (!piece.isEmpty())
        pieces.append(piece);
    std::sort(pieces.begin(), pieces.end());
    pieces.erase(std::unique(pieces.begin(), pieces.end()), pieces.end());
    QByteArray out;
    for (const QByteArray &p : pieces)
        out += p + ' ';
    return out;
}

void SimpleGroupCombiner::openGamesClick()
{
    if (m_building)
        return;
    const QString name = Dialogs::openFileName(QStringLiteral("Abrir"), QStringLiteral("."), QString());
    if (name.isEmpty())
        return;
    // The whole file first: a failed read changes nothing.
    QByteArray text;
    // Up to the list's own size, so that a list this window saved opens again.
    if (const PlayerFile::Result read = PlayerFile::readAll(name, text, {Groups::ListLimit::MaxBytes}); !read.ok()) {
        Dialogs::errorBox(read.message);
        return;
    }
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    CompactLines lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != '\r' && text[end] != '\n')
            ++end;
        lines.append(QByteArrayView(openedLine(QByteArrayView(text).sliced(start, end - start))));
        if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    if (!Groups::TakeOpenedLines(*ListBoxJogos->betList(), std::move(lines), m_member->appends))
        return;
    GameCountText();
}

void SimpleGroupCombiner::saveList(BetListView *view)
{
    if (m_building)
        return;
    Groups::SaveListAs(*view->betList(), QStringLiteral("Salvar em arquivo"), Dialogs::Overwrite::DialogAsks);
}

void SimpleGroupCombiner::saveGamesClick()
{
    saveList(ListBoxJogos);
}

void SimpleGroupCombiner::saveMirrorClick()
{
    saveList(Listespelho);
}

void SimpleGroupCombiner::sendGamesClick()
{
    if (m_building)
        return;
    SendBetLines(ListBoxJogos->betList()->lines(), m_member->game, SendMode::LookFirst);
}

void SimpleGroupCombiner::sendMirrorClick()
{
    SendBetLines(Listespelho->betList()->lines(), m_member->game, SendMode::LookFirst);
}

void SimpleGroupCombiner::mirrorGamesClick()
{
    if (m_building)
        return;
    const int first = m_member->mirrorFromZero ? 0 : 1;
    const int last = m_member->mirrorFromZero ? 99 : m_pad.NumberCount();
    const BetListModel &games = *ListBoxJogos->betList();
    CompactLines out;
    std::vector<char> present(size_t(last + 1));
    QByteArray line;
    for (int r = 0; r < games.count(); ++r) {
        std::fill(present.begin(), present.end(), 0);
        const QByteArrayView bytes = games.bytes(r);
        qsizetype i = 0;
        while (i < bytes.size()) {
            while (i < bytes.size() && bytes[i] == ' ')
                ++i;
            qsizetype j = i;
            int v = 0;
            bool number = j < bytes.size();
            while (j < bytes.size() && bytes[j] != ' ') {
                if (bytes[j] < '0' || bytes[j] > '9')
                    number = false;
                else
                    v = v * 10 + (bytes[j] - '0');
                ++j;
                if (v > 1000)
                    number = false;
            }
            if (number && j > i && v >= first && v <= last)
                present[size_t(v)] = 1;
            i = j;
        }
        line.clear();
        for (int n = first; n <= last; ++n)
            if (!present[size_t(n)]) {
                line += char('0' + n / 10);
                line += char('0' + n % 10);
                line += ' ';
            }
        out.append(QByteArrayView(line));
    }
    if (out.count() > Groups::ListLimit::MaxLines || qint64(out.wholeTextSize()) > Groups::ListLimit::MaxBytes) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(out.count()), Groups::AttentionCaption());
        return;
    }
    Listespelho->betList()->setLines(std::move(out));
    PageControl1->setCurrentWidget(TabEspelho);
    if (m_member->mirrorLabel)
        MirrorCountText();
}

void SimpleGroupCombiner::ComboBox4Change()
{
    if (m_building || !m_member->contestLine || ComboBox4->currentIndex() < 0)
        return;
    bool ok = false;
    const int contest = ComboBox4->currentText().toInt(&ok);
    if (!ok)
        return;
    const GameInfo &g = gameInfo(m_member->game);
    QString line;
    try {
        RowSet q(QStringLiteral("qryLinha"), [] { return mainConnection(); },
                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :c")
                     .arg(g.numberColumns(1).join(QLatin1Char(',')), g.drawTableName(), g.contestColumnName()));
        q.setParam(QStringLiteral("c"), contest);
        q.open();
        if (q.isEmpty())
            return;   // a missing contest leaves the list as it is
        for (const QVariant &v : q.row(0)) {
            if (v.isNull())
                return;
            line += QStringLiteral("%1 ").arg(v.toInt(), 2, 10, QLatin1Char('0'));
        }
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    lbNumJogos->clear();
    ListBoxJogos->betList()->clear();
    edit_conf_manual_av->setText(line);
    GameCountText();
}

void SimpleGroupCombiner::edit_conf_manual_avChange()
{
    BetListModel &list = *ListBoxJogos->betList();
    const QString text = edit_conf_manual_av->text();
    if (list.isEmpty())
        list.add(text);
    else {
        list.setItemIndex(0);
        list.setText(0, text);
    }
}

void SimpleGroupCombiner::ComboBox4Click()
{
    if (m_building || m_member->game != GameCode::Lotomania || ComboBox4->currentIndex() < 0)
        return;
    if (!DM_Lotomania)
        return;
    DM_Lotomania->LoadContest(ComboBox4->currentText().toInt());
    if (sttDataConcurso)
        sttDataConcurso->setText(DM_Lotomania->DrawDate());
}

void SimpleGroupCombiner::CheckBox1Click()
{
    if (!m_member->equalTo50)
        return;
    spinDezenasPorJogo->setText(CheckBox1->isChecked() ? QStringLiteral("50") : QStringLiteral("2"));
}

void SimpleGroupCombiner::ReplaceGameList(const QStringList &lines)
{
    CompactLines fresh;
    for (const QString &l : lines)
        fresh.append(QStringView(l));
    if (fresh.count() > Groups::ListLimit::MaxLines || qint64(fresh.wholeTextSize()) > Groups::ListLimit::MaxBytes) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(fresh.count()), Groups::AttentionCaption());
        return;
    }
    ListBoxJogos->betList()->setLines(std::move(fresh));
    // The count beside the box describes the lines it now holds.
    GameCountText();
}

// ------------------------------------------------------------------ members

TFTrevanor::TFTrevanor(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::Lotofacil), owner)
{
}

TFTrevanor_lotomania::TFTrevanor_lotomania(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::Lotomania), owner)
{
}

TFTrevanor_msena::TFTrevanor_msena(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::MegaSena), owner)
{
}

TFTrevanor_quina::TFTrevanor_quina(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::Quina), owner)
{
}

TFTrevanor_dsena::TFTrevanor_dsena(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::DuplaSena), owner)
{
}

static const ToolWindowClass<TFTrevanor> registerTFTrevanor;
static const ToolWindowClass<TFTrevanor_lotomania> registerTFTrevanor_lotomania;
static const ToolWindowClass<TFTrevanor_msena> registerTFTrevanor_msena;
static const ToolWindowClass<TFTrevanor_quina> registerTFTrevanor_quina;
static const ToolWindowClass<TFTrevanor_dsena> registerTFTrevanor_dsena;
