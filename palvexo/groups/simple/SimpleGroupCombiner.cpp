#include "SimpleGroupCombiner.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "CellGrid.h"
#include "Database.h"
#include "DialogService.h"
#include "NumberPad.h"
#include "RowSet.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "ToolWindows.h"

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

const SimpleCombinerMember Members[] = {
    {"TFTrevanor", GameCode::Lotofacil, "Lotofacil", 24, 25, 15, "fsb_gpsimples", nullptr, true, "spb_anteriores"},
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
    auto *b = new Controls::SpeedButton(caption, parent);
    b->setObjectName(name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumWidth(qMax(72, b->fontMetrics().horizontalAdvance(caption) + 16));
    b->setMinimumHeight(24);
    b->setAutoRaise(true);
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
    PageControl1->addTab(TabFiltros, QStringLiteral("Filtros"));
    TabEspelho = new QWidget;
    TabEspelho->setObjectName(QStringLiteral("TabEspelho"));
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
    NumberPad::Options o;
    o.first = 1;
    o.last = 100;
    o.namePrefix = QStringLiteral("btnPedra");
    o.hundredName = QStringLiteral("btnPedra00");
    o.twoDigitNames = true;
    o.latching = false;
    m_padButtons = new NumberPad(o, page);
    m_padButtons->setObjectName(QStringLiteral("pnlPad"));
    m_padButtons->onClick = [this](QObject *b) { btnPedraClick(b); };
    padRow->addWidget(m_padButtons, 0, Qt::AlignTop);
    if (m_member->padHelp) {
        spb_espelho = command(QStringLiteral("spb_espelho"), QStringLiteral("Espelho"), page,
                              &SimpleGroupCombiner::spb_espelhoClick);
        padRow->addWidget(spb_espelho, 0, Qt::AlignTop);
    }
    padRow->addStretch();

    auto *lblFixas = new QLabel(QStringLiteral("Dezenas fixas:"), page);
    lblFixas->setObjectName(QStringLiteral("lblFixas"));
    left->addWidget(lblFixas);
    gridFixas = new CellGrid;
    gridFixas->setObjectName(QStringLiteral("gridFixas"));
    gridFixas->setTextColour(m_pad.colourOf(nsFixed));
    gridFixas->cellText = [this](int, int c) { return m_pad.grids().fixedCell(c); };
    auto *fixedArea = new QScrollArea(page);
    fixedArea->setObjectName(QStringLiteral("sbxFixas"));
    fixedArea->setWidget(gridFixas);
    fixedArea->setFixedSize(330, 46);
    left->addWidget(fixedArea);

    auto *lblGrupos = new QLabel(QStringLiteral("Grupos de dezenas"), page);
    lblGrupos->setObjectName(QStringLiteral("lblGrupos"));
    left->addWidget(lblGrupos);
    gridGrupos = new CellGrid;
    gridGrupos->setObjectName(QStringLiteral("gridGrupos"));
    gridGrupos->setTextColour(m_pad.colourOf(nsInGroup));
    gridGrupos->cellText = [this](int r, int c) { return m_pad.grids().groupCell(r, c); };
    auto *groupArea = new QScrollArea(page);
    groupArea->setObjectName(QStringLiteral("sbxGrupos"));
    groupArea->setWidget(gridGrupos);
    groupArea->setFixedSize(330, 150);
    left->addWidget(groupArea);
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
    btnSortearGrupos = command(QStringLiteral("btnSortearGrupos"), QStringLiteral("Sortear"), gboxMontagemGrupos, nullptr);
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
    right->addWidget(gboxMontagemGrupos);

    pnlCtrlNrs = new QWidget(page);
    pnlCtrlNrs->setObjectName(QStringLiteral("pnlCtrlNrs"));
    auto *cl = new QGridLayout(pnlCtrlNrs);
    cl->setContentsMargins(0, 0, 0, 0);
    auto spin = [this, cl](const char *name, const char *labelName, const char *label, int row) {
        auto *l = new QLabel(utf8(label), pnlCtrlNrs);
        l->setObjectName(QLatin1String(labelName));
        auto *s = new Controls::SpinEdit(pnlCtrlNrs);
        s->setObjectName(QLatin1String(name));
        s->setEditorEnabled(false);
        s->setMinValue(0);
        s->setMaxValue(0);
        s->setValue(0);
        s->setMinimumWidth(60);
        s->onExit = [this](QObject *sender) { spinFixasExit(sender); };
        cl->addWidget(l, row, 0);
        cl->addWidget(s, row, 1);
        return s;
    };
    spinFixas = spin("spinFixas", "lblFixasCount", "Número de dezenas fixas:", 0);
    spinNrPedras = spin("spinNrPedras", "lblPedrasCount", "Número de dezenas por grupo:", 1);
    spinNrGrupos = spin("spinNrGrupos", "lblGruposCount", "Número de grupos:", 2);
    spinDezenasPorJogo = spin("spinDezenasPorJogo", "lblDezenasCount", "Número de dezenas por jogo:", 3);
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
    btnEstatistica = command(QStringLiteral("btnEstatistica"), utf8("Estatística"), pnlBottom, nullptr);
    btnMontarJogos = command(QStringLiteral("btnMontarJogos"), QStringLiteral("Montar Jogos"), pnlBottom, nullptr);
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
    QSizePolicy keep = pnlAuxSorteio->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    pnlAuxSorteio->setSizePolicy(keep);
    pnlAuxSorteio->hide();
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
    top->addWidget(ComboBox4);
    top->addStretch();
    ListBoxJogos = new BetListView(page);
    ListBoxJogos->setObjectName(QStringLiteral("ListBoxJogos"));
    l->addWidget(ListBoxJogos, 1);
    lbNumJogos = new QLabel(page);
    lbNumJogos->setObjectName(QStringLiteral("lbNumJogos"));
    lbNumJogos->setMinimumWidth(300);
    l->addWidget(lbNumJogos);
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
    if (e->type() == QEvent::ParentChange) {
        // A dialog border: system menu and minimise, no resizing.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    }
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
    for (Controls::SpeedButton *b : findChildren<Controls::SpeedButton *>()) {
        if (!b->objectName().startsWith(QLatin1String("btnPedra"), Qt::CaseInsensitive))
            continue;
        const int n = NumberPad::numberOf(b);
        if (n < 1 || n > 100)
            continue;
        m_pad.entry(n).State = nsFree;
        m_padButtons->setNumberColor(n, m_pad.colourOf(nsFree));
    }
    lbNumJogos->clear();
    rdoLoteriaItem->setChecked(true);   // runs the game set-up

    QFont f = gridFixas->font();
    f.setBold(true);
    gridFixas->setFont(f);
    gridGrupos->setFont(f);
    gridGrupos->setTextColour(m_pad.colourOf(nsInGroup));
    gridFixas->setTextColour(m_pad.colourOf(nsFixed));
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
    const QString item = gameItem();
    if (item.compare(QLatin1String(m_member->item), Qt::CaseInsensitive) == 0) {
        spinDezenasPorJogo->setMinValue(2);
        spinDezenasPorJogo->setMaxValue(m_member->maxPerGame);
        m_pad.setNumberCount(m_member->numberCount);
    }
    spinDezenasPorJogo->setValue(spinDezenasPorJogo->minValue());
    setWindowTitle(QStringLiteral("Combina Grupos de Loterias - ") + item);
    spinFixas->setMaxValue(spinDezenasPorJogo->maxValue());
    spinNrPedras->setMaxValue(m_pad.NumberCount());
    spinNrGrupos->setMaxValue(m_pad.NumberCount());
    for (int n = 1; n <= 100; ++n)
        m_padButtons->setNumberShown(n, n <= m_pad.NumberCount());
    pnlCtrlNrs->setEnabled(true);
    PageControl1->setEnabled(true);
}

// ------------------------------------------------------------------ pad and counters

void SimpleGroupCombiner::syncGrids()
{
    const Groups::GroupGrids &g = m_pad.grids();
    gridFixas->setDimensions(1, g.fixedCount());
    gridFixas->setGridLines(g.fixedCount() > 0);
    gridGrupos->setDimensions(g.groupCount(), g.groupSize());
    gridGrupos->setGridLines(g.groupCount() > 0);
    gridFixas->update();
    gridGrupos->update();
}

void SimpleGroupCombiner::setSpinQuietly(Controls::SpinEdit *spin, int value)
{
    Controls::Detached keep(spin->onChange);
    spin->setValue(value);
}

void SimpleGroupCombiner::btnPedraClick(QObject *sender)
{
    m_pad.SetNumberState(NumberPad::captionValue(sender), Groups::CombinerPad::Toggle);
    syncGrids();
}

void SimpleGroupCombiner::spinFixasChange()
{
    m_pad.changeFixedCount(spinFixas->value());
    syncGrids();
}

void SimpleGroupCombiner::spinNrPedrasChange()
{
    Controls::Detached self(spinNrPedras->onChange);
    const int g = m_pad.changeGroupSize(spinNrPedras->value());
    setSpinQuietly(spinNrGrupos, g);
    syncGrids();
}

void SimpleGroupCombiner::spinNrGruposChange()
{
    Controls::Detached self(spinNrGrupos->onChange);
    Controls::Detached perGame(spinDezenasPorJogo->onChange);
    const int p = m_pad.changeGroupCount(spinNrGrupos->value());
    setSpinQuietly(spinNrPedras, p);
    syncGrids();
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
    m_pad.ClearAll();
    setSpinQuietly(spinFixas, 0);
    setSpinQuietly(spinNrPedras, 0);
    setSpinQuietly(spinNrGrupos, 0);
    syncGrids();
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

void SimpleGroupCombiner::askAndMark(const QString &prompt, bool above)
{
    QString value;
    if (!Dialogs::inputQuery(QStringLiteral("Marcar"), prompt, value))
        return;
    const std::optional<int> x = Groups::CombinerPad::wholeNumber(value);
    if (!x)
        return;
    if (above)
        m_pad.markAbove(*x);
    else
        m_pad.markBelow(*x);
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
    for (int n = 1; n <= m_pad.NumberCount(); ++n)
        m_pad.SetNumberState(n, Groups::CombinerPad::Free);
    syncGrids();
    if (!FAnteriores || !FAnteriores->ChooseFromPreviousDraws(gameItem()))
        return;
    for (int n = 1; n <= m_pad.NumberCount(); ++n)
        if (FAnteriores->IsNumberMarked(n))
            m_pad.SetNumberState(n, Groups::CombinerPad::Pool);
}

void SimpleGroupCombiner::spb_espelhoClick()
{
    m_pad.grids().clearCells();
    spinFixas->setValue(0);
    spinNrPedras->setValue(0);
    spinNrGrupos->setValue(0);
    spinDezenasPorJogo->setValue(0);
    m_pad.setCountText(QString());
    m_pad.mirrorFlip();
    syncGrids();
}

void SimpleGroupCombiner::autorelevoClick()
{
    const bool raised = autorelevo->isChecked();
    for (Controls::SpeedButton *b : findChildren<Controls::SpeedButton *>())
        b->setAutoRaise(!raised);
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

// ------------------------------------------------------------------ members

TFTrevanor::TFTrevanor(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::Lotofacil), owner)
{
}

static const ToolWindowClass<TFTrevanor> registerTFTrevanor;
