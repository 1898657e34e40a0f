/*
 * Shows how often the bets of a list scored each number of hits over a range of contests, in one
 * window per lottery game. The bets come from the game's workbench or from a file and sit in the
 * window's line list, while the hit counts live in tables owned by the game's check engine, which
 * the two grids read through models. The load button has the engine fill those tables. Filters,
 * sorting and deletion then work on the rows through a shared set of marked bet numbers, which
 * must stay in step with the grid's selection and with the line list. The remaining bets can go
 * back to the workbench as the window closes.
 */
#include "SuperConfere.h"
#include "BackgroundWork.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetTextCheck.h"
#include "CheckEngines.h"
#include "CheckWindows.h"
#include "GuardedApplication.h"
#include "workbench/CheckWorkbench.h"
#include "Controls.h"
#include "Database.h"
#include "DeliveredLook.h"
#include "DialogService.h"
#include "Games.h"
#include "MemoryTableModel.h"
#include "PlayerFile.h"
#include "ProgramFolder.h"
#include "TCriptografia.h"
#include "TControlColunas.h"
#include "TFRezezizovera.h"
#include "TFuncoes.h"
#include "WindowHelpers.h"
#include "workbench/WholeLists.h"
#include "workbench/WorkbenchParts.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// One pointer per game to its open window, null while there is none. The constructor sets it, and
// closing or destroying the window clears it, so a game's second opening finds the window that is
// already there.
SuperConfere *FSuperConfereDS = nullptr;
SuperConfere *FSuperConfereLF = nullptr;
SuperConfere *FSuperConfereLM = nullptr;
SuperConfere *FSuperConfereMS = nullptr;
SuperConfere *FSuperConfereQN = nullptr;

namespace {

// What differs between the five windows, one row per game. The shared class reads its captions,
// layout and start values from here instead of branching on the game.
struct SuperMember {
    GameCode code;
    const char *caption;
    // The address of the game's global pointer, not its value: the table is constant, but the
    // pointer behind it changes as windows open and close.
    SuperConfere **reference;
    SuperConfere *(*create)(QWidget *);
    // When false, the grids and the list stand side by side with no tabs.
    bool pages;               // tabs "Pontuação" and "Lista Apostas"
    const char *openCaption;
    const char *loadName;     // the range check button
    int filterStart;          // start value of the two points spins
};

// The address of a constructor cannot be taken, so this gives each window class a plain function
// with the one signature that the table's create field can hold.
template <class W>
SuperConfere *makeSuper(QWidget *parent)
{
    return new W(parent);
}

// Rows are found by their code in superMemberOf, so their order here has no effect.
const SuperMember kSuperMembers[] = {
    {GameCode::DuplaSena, "Super Conferência de Resultados da Duplasena", &FSuperConfereDS, &makeSuper<TFSuperConfereDS>,
     false, "Abrir jogos de arquivos", "btnCarregarResultados", 0},
    {GameCode::Lotofacil, "Super Conferência de Resultados da LOTOFACIL", &FSuperConfereLF, &makeSuper<TFSuperConfereLF>,
     true, "Abrir jogos", "btnCarregar_resultados", 1},
    {GameCode::Lotomania, "Super Conferência de Resultados da LOTOMANIA", &FSuperConfereLM, &makeSuper<TFSuperConfereLM>,
     true, "Abrir jogos", "btnCarregar_resultados", 1},
    {GameCode::MegaSena, "Super Conferência de Resultados da Megasena", &FSuperConfereMS, &makeSuper<TFSuperConfereMS>,
     false, "Abrir jogos de arquivos", "btnCarregarResultados", 0},
    {GameCode::Quina, "Super Conferência de Resultados da Quina", &FSuperConfereQN, &makeSuper<TFSuperConfereQN>, false,
     "Abrir jogos de arquivos", "btnCarregarResultados", 0},
};

// Finds the row of a game code by a linear walk. The result points into the constant table and is
// null for a code that has no row, which callers taking codes from outside must check.
const SuperMember *superMemberOf(int gameCode)
{
    for (const SuperMember &m : kSuperMembers)
        if (int(m.code) == gameCode)
            return &m;
    return nullptr;
}

// Compared with the reader's error text in btnAbrirJogosClick to tell an empty file from a bad
// line, so the wording must match what the reader reports, character for character.
const QString kEmptyFile = QStringLiteral("O arquivo está vazio");

using WindowHelpers::button;
using WindowHelpers::named;

void warnConfere(const QString &text)
{
    Dialogs::messageDlg(text, Dialogs::DlgType::Warning, Dialogs::Ok);
}

using WindowHelpers::HourglassScope;

// Zero takes the singular as well as one: 0 gives "0 Ponto", 1 gives "1 Ponto" and 2 gives "2
// Pontos".
QString confereTitle(int k)
{
    return k < 2 ? QStringLiteral("%1 Ponto").arg(k) : QStringLiteral("%1 Pontos").arg(k);
}

// The hit counts in the grids' column order.
QList<int> columnOrder(GameCode g, int d)
{
    // With d = 15, Lotofácil runs 15, 14 down to 0. With d = 20, Lotomania runs 20, 0, 19 down to
    // 1, so the full score and the zero score come first. The other games run 0 up to d. This is
    // display order alone: the grids name their fields by hit count, so the engine's tables are
    // not affected.
    QList<int> out;
    if (g == GameCode::Lotofacil) {
        for (int k = d; k >= 0; --k)
            out << k;
    } else if (g == GameCode::Lotomania) {
        out << d << 0;
        for (int k = d - 1; k >= 1; --k)
            out << k;
    } else {
        for (int k = 0; k <= d; ++k)
            out << k;
    }
    return out;
}

// Bet lines drawn through the window's mask, 2 px in from the left; selected items
// look like the others.
class MaskedLines : public QStyledItemDelegate {
public:
    // The mask is borrowed from the window, which changes it in place with CopyFrom and never
    // swaps the object. The delegate therefore draws with a newly loaded mask without being told
    // of it.
    MaskedLines(const TControlColunas *mask, QObject *parent) : QStyledItemDelegate(parent), m_mask(mask) {}
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The whole item is painted here from the plain base and text colours, and the option's
        // selected state is not consulted. Calling the base class's paint instead would bring the
        // highlight back.
        p->fillRect(option.rect, option.palette.base());
        p->setPen(option.palette.text().color());
        p->drawText(option.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    m_mask->ApplyMask(index.data().toString()));
    }

private:
    const TControlColunas *m_mask;
};

// Marked rows white on navy, the others black on the grid's colour.
class MarkedRows : public QIdentityProxyModel {
public:
    // The set is the window's own m_marks, read at paint time. A change to it sends no model
    // signal, so whoever changes the marks has to update the grid's viewport.
    MarkedRows(const QSet<int> *marks, QObject *parent) : QIdentityProxyModel(parent), m_marks(marks) {}
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole) {
            // A mark is a bet number, taken from the first column, and not a row position. The
            // colour thus follows its bet when the table is sorted another way.
            const bool marked = m_marks->contains(index.siblingAtColumn(0).data().toInt());
            if (role == Qt::BackgroundRole)
                return marked ? QVariant(QColor(Qt::darkBlue)) : QVariant();
            return marked ? QColor(Qt::white) : QColor(Qt::black);
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    const QSet<int> *m_marks;
};

} // namespace

// Null both for an unknown code and for a game whose window is not open.
SuperConfere *superConfereOf(int gameCode)
{
    const SuperMember *m = superMemberOf(gameCode);
    return m ? *m->reference : nullptr;
}

// The new window enters itself in its game's pointer from its constructor, so the caller does not
// store it there.
SuperConfere *createSuperConfere(int gameCode, QWidget *parent)
{
    const SuperMember *m = superMemberOf(gameCode);
    return m ? m->create(parent) : nullptr;
}

// Brings up the game's window with the workbench's present bets, creating it on first use. A
// window that is already open is reused, and the lines and mask it held are replaced by those of
// the workbench.
SuperConfere *openSuperConfere(CheckWorkbench *workbench)
{
    const int code = workbench->game().codeValue();
    SuperConfere *w = superConfereOf(code);
    QMdiArea *area = workbench->mdiArea();
    if (!w) {
        w = createSuperConfere(code);
        if (!w)
            return nullptr;
        // The area takes the window in as its child. This happens once, at creation, and before
        // the move below, so that the position is read in the area's coordinates.
        if (area)
            area->addSubWindow(w);
    }
    w->move(workbench->pos());
    w->LoadSuperBets(workbench->betList()->lines(), &workbench->columnMask());
    w->show();
    w->raise();
    if (area)
        area->setActiveSubWindow(w);
    return w;
}

void closeSuperConfere(int gameCode)
{
    // Closing clears the game's pointer at once through closeEvent, while the object itself is
    // deleted afterwards because of WA_DeleteOnClose. The pointer must not be used after this
    // call.
    if (SuperConfere *w = superConfereOf(gameCode))
        w->close();
}

// Builds the widgets first, then binds the grids to the engine's tables, then sets the contest
// range, since each step uses what the one before it made. The window registers itself in the
// game's pointer near the end.
SuperConfere::SuperConfere(int gameCode, SuperConfere **reference, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_game(findGame(gameCode))
    , m_reference(reference)
    , m_mask(std::make_unique<TControlColunas>())
    , m_lines(new BetListModel(this))
{
    Q_ASSERT(m_game);
    setAttribute(Qt::WA_DeleteOnClose);
    // A sizeable tool-window frame without frame buttons: left through "Fechar".
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromUtf8(superMemberOf(gameCode)->caption));
    buildWindow();
    setupGrids();
    // Both ends of the range start at the latest contest, so an untouched range checks one
    // contest. Without an engine or contests the value is 0, which the lines below raise to 1 to
    // keep the maximum from falling under the minimum.
    const int latest = engine() ? engine()->LatestContest() : 0;
    for (Controls::SpinEdit *s : {spinEdtIni, spinEdtFim}) {
        s->setMinValue(1);
        s->setMaxValue(std::max(1, latest));
        s->setValue(std::max(1, latest));
    }
    *m_reference = this;
    resize(1060, 620);
}

SuperConfere::~SuperConfere()
{
    // Covers a window that is destroyed without having been closed, for instance along with its
    // parent. After a normal close this does nothing more.
    clearReference();
}

void SuperConfere::clearReference()
{
    // A closed window may still await deletion while a new one for the same game has already
    // registered. The comparison keeps the old window's destructor from wiping the new window's
    // entry.
    if (m_reference && *m_reference == this)
        *m_reference = nullptr;
}

// Looked up afresh at each use and null unless the engine exists and reports itself created. The
// handlers test for null and then do nothing, so the window can stand without an engine.
GameCheckEngine *SuperConfere::engine() const
{
    GameCheckEngine *e = checkEngineOf(m_game->codeValue());
    return e && e->created() ? e : nullptr;
}

// Creates the widgets, places them and wires their signals. Widgets used later are kept in
// members, while buttons needed just for their connection stay local. The grids get no models
// here; that is left to setupGrids.
void SuperConfere::buildWindow()
{
    const SuperMember &m = *superMemberOf(m_game->codeValue());
    const int d = m_game->drawnPerContest;
    auto *content = new QWidget;
    auto *layout = new QHBoxLayout(content);

    grdConf = named(new QTableView, "grdConf");
    grdConf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdConf->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdConf->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdConf->verticalHeader()->setVisible(false);
    grdConf->verticalHeader()->setDefaultSectionSize(18);
    grdConf->horizontalHeader()->setDefaultSectionSize(m_game->code == GameCode::Lotomania ? 56 : 62);
    grdConf->horizontalHeader()->setSectionsClickable(true);
    // The highlight colours are the ones MarkedRows gives to marked rows. Selection and marking
    // are one thing to the player, so both have to look alike.
    QPalette marked = grdConf->palette();
    marked.setColor(QPalette::Highlight, Qt::darkBlue);
    marked.setColor(QPalette::HighlightedText, Qt::white);
    grdConf->setPalette(marked);
    grdTotal = named(new QTableView, "grdTotal");
    grdTotal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTotal->verticalHeader()->setVisible(false);
    grdTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdTotal->horizontalHeader()->setVisible(m_game->code == GameCode::Lotomania);
    grdTotal->horizontalHeader()->setDefaultSectionSize(grdConf->horizontalHeader()->defaultSectionSize());

    auto *grids = new QWidget;
    auto *gl = new QVBoxLayout(grids);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->addWidget(grdConf, 1);
    gl->addWidget(grdTotal);

    lstNumeros = named(new BetListView, "lstNumeros");
    lstNumeros->setBetList(m_lines);
    lstNumeros->setItemDelegate(new MaskedLines(m_mask.get(), lstNumeros));
    auto *ordenar = button(QStringLiteral("Ordenar Dezenas"), "btnOrdenarDezenas");
    auto *listBox = new QWidget;
    auto *ll = new QVBoxLayout(listBox);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(lstNumeros, 1);
    ll->addWidget(ordenar);

    // The two paged games put the grids and the bet list on tabs, with the points first. In the
    // others the list is a fixed strip beside the grids.
    if (m.pages) {
        PageControl1 = named(new QTabWidget, "PageControl1");
        PageControl1->addTab(named(grids, "tabPontuacao"), QStringLiteral("Pontuação"));
        PageControl1->addTab(named(listBox, "tabListaApostas"), QStringLiteral("Lista Apostas"));
        PageControl1->setCurrentIndex(0);
        layout->addWidget(PageControl1, 1);
    } else {
        layout->addWidget(grids, 1);
        listBox->setFixedWidth(170);
        layout->addWidget(listBox);
    }

    // The tools.
    auto *tools = new QWidget;
    tools->setFixedWidth(300);
    auto *tl = new QVBoxLayout(tools);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(4);

    auto *rangeBox = new QGroupBox(QStringLiteral("Intervalo de concursos: "));
    auto *rl = new QHBoxLayout(rangeBox);
    spinEdtIni = named(new Controls::SpinEdit, "spinEdtIni");
    spinEdtFim = named(new Controls::SpinEdit, "spinEdtFim");
    rl->addWidget(new QLabel(QStringLiteral("De")));
    rl->addWidget(spinEdtIni);
    rl->addWidget(new QLabel(QStringLiteral("a")));
    rl->addWidget(spinEdtFim);
    auto *carregar = button(QStringLiteral("Carregar Resultados"), m.loadName);
    tl->addWidget(rangeBox);
    tl->addWidget(carregar);

    auto *best = new QGroupBox(QStringLiteral("Deixar os"));
    auto *bl = new QGridLayout(best);
    edtQtdeFica = named(new QLineEdit, "edtQtdeFica");
    edtQtdeFica->setFixedWidth(60);
    bl->addWidget(edtQtdeFica, 0, 0);
    bl->addWidget(new QLabel(QStringLiteral("melhores")), 0, 1);
    bl->addWidget(new QLabel(QStringLiteral("e")), 0, 2);
    auto *markOrDelete = named(new QGroupBox, "boxMarcarExcluir");
    auto *ml = new QVBoxLayout(markOrDelete);
    ml->setContentsMargins(4, 2, 4, 2);
    radioMarcar = named(new QRadioButton(QStringLiteral("marcar")), "radioMarcar");
    radioExcluir = named(new QRadioButton(QStringLiteral("excluir")), "radioExcluir");
    radioMarcar->setChecked(true);
    ml->addWidget(radioMarcar);
    ml->addWidget(radioExcluir);
    bl->addWidget(markOrDelete, 1, 0, 1, 2);
    bl->addWidget(new QLabel(QStringLiteral("os restantes")), 1, 2);
    auto *executar = button(QStringLiteral("Executar"), "btnDeixarMelhores");
    bl->addWidget(executar, 2, 0, 1, 3);
    tl->addWidget(best);

    auto *marks = new QGridLayout;
    auto *excluirMarcados = button(QStringLiteral("Excluir Marcados"), "btnExcluirMarcados");
    auto *excluirNaoMarcados = button(QStringLiteral("Excluir Não Marcados"), "btnExcluirNaoMarcados");
    btnDesmarcar = button(QStringLiteral("Desmarcar"), "btnDesmarcar");
    marks->addWidget(excluirMarcados, 0, 0);
    marks->addWidget(excluirNaoMarcados, 0, 1);
    marks->addWidget(btnDesmarcar, 1, 0);
    tl->addLayout(marks);

    // Builds one of the two filter boxes. The spin is handed back through the reference parameter
    // and the OK button as the result, so that the button can be connected further down.
    auto pointsBox = [&](const QString &title, Controls::SpinEdit *&spin, const char *spinName, const char *okName) {
        auto *box = new QGroupBox(title);
        auto *l = new QGridLayout(box);
        spin = named(new Controls::SpinEdit, spinName);
        // From 0 to d hits is also the range FilterByPoints accepts; a count outside it has no
        // column.
        spin->setMinValue(0);
        spin->setMaxValue(d);
        spin->setValue(m.filterStart);
        l->addWidget(new QLabel(QStringLiteral("com")), 0, 0);
        l->addWidget(spin, 0, 1);
        auto *ok = button(QStringLiteral("OK"), okName);
        l->addWidget(ok, 0, 2);
        l->addWidget(new QLabel(QStringLiteral("pontos em pelo menos 1 concurso")), 1, 0, 1, 3);
        tl->addWidget(box);
        return ok;
    };
    auto *retirar = pointsBox(QStringLiteral("Excluir jogos "), spinRetirarJogosPontos, "spinRetirarJogosPontos",
                              "btnRetirarJogos");
    auto *deixar = pointsBox(QStringLiteral("Deixar somente jogos "), spinDeixarJogosPontos, "spinDeixarJogosPontos",
                             "btnDeixarJogos");

    auto *test = new QGridLayout;
    auto *conferirTeste = button(QStringLiteral("Fazer a conferencia em seus testes"), "btnConferirTeste");
    // How many numbers the random test draw gets, from 1 to the game's normal draw. ShowSuperPool
    // moves this value when another list is loaded.
    spinCondicao = named(new Controls::SpinEdit, "spinCondicao");
    spinCondicao->setMinValue(1);
    spinCondicao->setMaxValue(d);
    spinCondicao->setValue(d);
    sttResultadoTestes = named(new QLabel, "sttResultadoTestes");
    sttResultadoTestes->setWordWrap(true);
    sttResultadoTestes->setFrameShape(QFrame::Panel);
    sttResultadoTestes->setFrameShadow(QFrame::Sunken);
    test->addWidget(conferirTeste, 0, 0);
    test->addWidget(spinCondicao, 0, 1);
    test->addWidget(sttResultadoTestes, 1, 0, 1, 2);
    tl->addLayout(test);

    lblNumPedrasMatriz = named(new QLabel(QStringLiteral("Nº de Pedras utilizadas na combinação: ")), "lblNumPedrasMatriz");
    sttTodasPedras = named(new QLabel, "sttTodasPedras");
    sttTodasPedras->setWordWrap(true);
    lblNumJogos = named(new QLabel, "lblNumJogos");
    lblNumJogos->setVisible(false);
    tl->addWidget(lblNumPedrasMatriz);
    tl->addWidget(sttTodasPedras);
    tl->addWidget(lblNumJogos);
    tl->addStretch();

    auto *files = new QGridLayout;
    auto *abrir = button(QString::fromUtf8(m.openCaption), "btnAbrirJogos");
    btnLimpatudo = button(QStringLiteral("Limpar tudo"), "btnLimpatudo");
    btnConferencia = button(QStringLiteral("Conferencia"), "btnConferencia");
    auto *fechar = button(QStringLiteral("Fechar"), "btnFechar");
    cb_ajuda = named(new QCheckBox(QStringLiteral("Ajuda")), "cb_ajuda");
    cb_ajuda->setChecked(true);
    cb_ajuda->setToolTip(QStringLiteral("Passe o mouse em cima \r\ndos botões para visualizar suas funções.\r\nNão "
                                        "querendo visualizar as dicas, desmarque aqui"));
    files->addWidget(abrir, 0, 0);
    files->addWidget(btnLimpatudo, 0, 1);
    files->addWidget(btnConferencia, 1, 0);
    files->addWidget(fechar, 1, 1);
    files->addWidget(cb_ajuda, 2, 0);
    tl->addLayout(files);
    layout->addWidget(tools);
    setWidget(content);

    // These three buttons get their hints in eventFilter as the mouse enters, so they have to be
    // watched from here on.
    for (QPushButton *b : {btnDesmarcar, btnConferencia, btnLimpatudo})
        b->installEventFilter(this);

    connect(carregar, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnCarregarResultadosClick));
    connect(executar, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnDeixarMelhoresClick));
    connect(excluirMarcados, &QPushButton::clicked, this, guarded(this, &SuperConfere::DeleteMarkedBets));
    connect(excluirNaoMarcados, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnExcluirNaoMarcadosClick));
    connect(btnDesmarcar, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnDesmarcarClick));
    connect(retirar, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnRetirarJogosClick));
    connect(deixar, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnDeixarJogosClick));
    connect(conferirTeste, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnConferirTesteClick));
    connect(abrir, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnAbrirJogosClick));
    connect(ordenar, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnOrdenarDezenasClick));
    connect(btnLimpatudo, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnLimpatudoClick));
    connect(btnConferencia, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnConferenciaClick));
    connect(fechar, &QPushButton::clicked, this, guarded(this, &SuperConfere::btnFecharClick));
    connect(cb_ajuda, &QCheckBox::clicked, this, guarded(this, &SuperConfere::cb_ajudaClick));
    connect(grdConf->horizontalHeader(), &QHeaderView::sectionClicked, this, guarded(this, &SuperConfere::grdConfTitleClick));
    // The totals grid copies the width of the column above it, which lines up because both grids
    // have the same column order. The link runs one way: resizing a totals column leaves the upper
    // grid alone.
    connect(grdConf->horizontalHeader(), &QHeaderView::sectionResized, this,
            guarded([this](int column, int, int size) { grdTotal->setColumnWidth(column, size); }));
    // The totals row scrolls with the grid above it.
    connect(grdConf->horizontalScrollBar(), &QScrollBar::valueChanged, grdTotal->horizontalScrollBar(),
            &QScrollBar::setValue);
    // The two scroll bars drive each other without looping, because a scroll bar sends
    // valueChanged only when its value really changes.
    connect(grdTotal->horizontalScrollBar(), &QScrollBar::valueChanged, grdConf->horizontalScrollBar(),
            &QScrollBar::setValue);
}

// Binds both grids to the engine's in-memory tables. Without an engine the grids stay without
// models, which is why later methods test the proxy or the grid's model before using them.
void SuperConfere::setupGrids()
{
    GameCheckEngine *e = engine();
    if (!e)
        return;
    const QList<int> order = columnOrder(m_game->code, m_game->drawnPerContest);
    m_confModel = new MemoryTableModel(&e->cdsSuperConf, this);
    QList<MemoryTableModel::Column> cols{{QStringLiteral("jogo"), QStringLiteral("  Jogo"), {}}};
    // Columns are bound by field name, such as "pontos11" for eleven hits. The display order can
    // therefore differ from the field order in the table, on which FilterByPoints relies.
    for (int k : order)
        cols.append({QStringLiteral("pontos%1").arg(k), confereTitle(k), {}});
    m_confModel->setColumns(cols);
    m_confProxy = new MarkedRows(&m_marks, this);
    m_confProxy->setSourceModel(m_confModel);
    grdConf->setModel(m_confProxy);
    Look::keepHeaderCaptionsWhole(grdConf->horizontalHeader());
    // This must come after setModel, which gives the view a new selection model; a connection made
    // earlier would hang on to the old one.
    connect(grdConf->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            guarded([this] { marksFromSelection(); }));
    // A reset of the model drops the view's selection. The marks survive in m_marks, so the
    // selection is rebuilt from them.
    connect(m_confModel, &QAbstractItemModel::modelReset, this, guarded([this] { showMarks(); }));

    m_totalModel = new MemoryTableModel(&e->cdsTotaisSuper, this);
    // The first totals column has no title and stands under the bet number. It keeps the later
    // columns at the same index as in the grid above.
    QList<MemoryTableModel::Column> totals{
        {QLatin1String(e->config().superTotalsField), QString(), {}}};
    for (int k : order)
        totals.append({QStringLiteral("total_%1").arg(k), confereTitle(k), {}});
    m_totalModel->setColumns(totals);
    grdTotal->setModel(m_totalModel);
    fitTotals();
}

// The totals grid shows its one row (and its titles in Lotomania) and nothing more.
void SuperConfere::fitTotals()
{
    if (grdTotal->model() && grdConf->model())
        for (int c = 0; c < grdConf->model()->columnCount(); ++c)
            grdTotal->setColumnWidth(c, grdConf->columnWidth(c));
    const int header = grdTotal->horizontalHeader()->isHidden() ? 0 : grdTotal->horizontalHeader()->sizeHint().height();
    // While the totals table has no row the section size is 0, so the default height reserves the
    // room its row will need.
    const int row = grdTotal->verticalHeader()->sectionSize(0) > 0 ? grdTotal->verticalHeader()->sectionSize(0)
                                                                    : grdTotal->verticalHeader()->defaultSectionSize();
    // The height adds the title, one row, the horizontal scroll bar and the frame at top and
    // bottom. Room for the scroll bar is kept even when it is not showing.
    grdTotal->setFixedHeight(header + row + grdTotal->horizontalScrollBar()->sizeHint().height()
                             + 2 * grdTotal->frameWidth());
}

// The totals row sums each column over every bet and contest, nine digits and more for a
// long list over a long range: each column widens to its total (the totals grid follows
// the grid above it, whose counts per bet are never longer).
void SuperConfere::fitColumnsToFigures()
{
    QAbstractItemModel *conf = grdConf->model();
    QAbstractItemModel *totals = grdTotal->model();
    if (!conf || !totals || totals->rowCount() == 0)
        return;
    QHeaderView *header = grdConf->horizontalHeader();
    // Only the upper grid is resized here. Its sectionResized signal carries the new width down to
    // the totals grid.
    for (int c = 0; c < conf->columnCount(); ++c)
        header->resizeSection(
            c, WorkbenchParts::textColumnWidth(grdConf, header->sectionSize(c), totals->index(0, c).data().toString()));
}

void SuperConfere::showEvent(QShowEvent *event)
{
    atBoundary([&] {
        QMdiSubWindow::showEvent(event);
        fitTotals();
    });
}

// Counts the rows of the engine's table, not the lines of the list; 0 without an engine.
int SuperConfere::rowCount() const
{
    GameCheckEngine *e = engine();
    return e ? e->cdsSuperConf.recordCount() : 0;
}

// ---------------------------------------------------------------------------- lines

void SuperConfere::LoadSuperBets(CompactLines lines, const TControlColunas *mask)
{
    // A null mask means that the window keeps the one it has.
    if (mask)
        m_mask->CopyFrom(*mask);
    // Taken before the move below, after which the lines parameter no longer holds the list.
    const int count = int(lines.count());
    m_lines->setLines(std::move(lines));
    // Marks are bet numbers of the previous list and would point at unrelated bets in the new one,
    // so they go before the table is reset and its model shows the marks again.
    m_marks.clear();
    if (GameCheckEngine *e = engine()) {
        e->ResetSuperRows(count);
        if (count > 0)
            m_confModel->setCurrentRow(0);
    }
    if (count > 0)
        m_lines->setItemIndex(0);
    showMarks();
    ShowSuperPool();
    ShowSuperCount();
}

void SuperConfere::LoadSuperBets(const QStringList &lines, const TControlColunas *mask)
{
    CompactLines compact;
    // Packs the lines one by one into the compact form, then takes the same path as the other
    // overload.
    for (const QString &l : lines)
        compact.append(QStringView(l));
    LoadSuperBets(std::move(compact), mask);
}

QStringList SuperConfere::lines() const
{
    QStringList out;
    out.reserve(m_lines->count());
    for (int i = 0; i < m_lines->count(); ++i)
        out << m_lines->text(i);
    return out;
}

// Shows the distinct numbers used by the list and how many there are. The pool text in
// sttTodasPedras is more than display: btnConferirTesteClick reads it back as the numbers to draw
// from, so its format must stay what RandomDraw takes.
void SuperConfere::ShowSuperPool()
{
    int longest = 0;
    const QString pool = m_lines->isEmpty() ? QString() : poolOfLines(m_lines->lines(), &longest);
    // The length that poolOfLines reports is held to the spin's range. A list of 50-number bets in
    // a game that draws 20 gives 20. An empty list leaves the spin as it was.
    if (!m_lines->isEmpty())
        spinCondicao->setValue(spinCondicao->boundedValue(longest));
    const qsizetype distinct = pool.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    lblNumPedrasMatriz->setText(QStringLiteral("Nº de Pedras utilizadas na combinação: ") + QString::number(distinct));
    sttTodasPedras->setText(pool);
}

void SuperConfere::ShowSuperCount()
{
    const int c = m_lines->count();
    if (c == 0) {
        lblNumJogos->setText(QStringLiteral("Nenhum jogo"));
        return;
    }
    const QString first = m_lines->text(0).trimmed();
    // Each number takes two digits and a separator, with no separator after the last. Six numbers
    // make 17 characters, and (17 + 1) / 3 = 6. Only the first line is measured, so the figure
    // speaks for the whole list just when its bets are of equal length.
    const int m = int((first.size() + 1) / 3);
    lblNumJogos->setText(c == 1 ? QStringLiteral("Um jogo com %1 números.").arg(m)
                                : QStringLiteral("%1 jogos com %2 números por jogo").arg(c).arg(m));
    lblNumJogos->setVisible(true);
}

// ---------------------------------------------------------------------------- marks

void SuperConfere::setMarks(const QSet<int> &jogos)
{
    // The set holds bet numbers counted from 1, as in the table's first field, not grid rows.
    m_marks = jogos;
    showMarks();
}

// The grid's selection shows the marks.
void SuperConfere::showMarks()
{
    if (!m_confProxy || !grdConf->selectionModel())
        return;
    // Selecting rows below fires selectionChanged, and marksFromSelection would then rewrite the
    // marks from a half-built state. The flag holds it off. The earlier value is restored at the
    // end, so a nested call does not lift the guard too soon.
    const bool was = std::exchange(m_syncing, true);
    QItemSelection sel;
    const int rows = m_confProxy->rowCount();
    const int last = m_confProxy->columnCount() - 1;
    GameCheckEngine *e = engine();
    int runStart = -1;
    // Neighbouring marked rows are joined into one selection range, which keeps the selection
    // small on long lists. The loop goes one step past the last row so that a run reaching the end
    // is closed too. With five rows and marks on rows 1, 2 and 4, it selects 1 to 2 and then 4 to
    // 4.
    for (int r = 0; r <= rows; ++r) {
        // The row is tested against the table as well as the proxy, since the two counts may
        // differ while the table is being changed.
        const bool on = r < rows && e && r < e->cdsSuperConf.recordCount()
                     && m_marks.contains(int(e->cdsSuperConf.rowAt(r).integer(0)));
        if (on && runStart < 0)
            runStart = r;
        if (!on && runStart >= 0) {
            sel.select(m_confProxy->index(runStart, 0), m_confProxy->index(r - 1, last));
            runStart = -1;
        }
    }
    grdConf->selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
    grdConf->viewport()->update();
    m_syncing = was;
}

// The table and the grid on the first row, the grid scrolled to its top: a new order
// is read from its head. The grid is rebuilt whenever the table changes and would
// otherwise keep its scrolled place. The marks stay.
void SuperConfere::showFirstRow()
{
    GameCheckEngine *e = engine();
    if (!e || e->cdsSuperConf.isEmpty())
        return;
    e->cdsSuperConf.first();
    if (!m_confProxy || !grdConf->selectionModel())
        return;
    // Keeps the current column, or else the leftmost one in view, so that going to the top does
    // not also shift the grid sideways.
    const int column = grdConf->currentIndex().isValid() ? grdConf->currentIndex().column() : grdConf->columnAt(0);
    // NoUpdate moves the current cell without touching the selection. A selecting move would
    // reduce the marks to this single row.
    grdConf->selectionModel()->setCurrentIndex(m_confProxy->index(0, std::max(0, column)),
                                               QItemSelectionModel::NoUpdate);
    grdConf->scrollToTop();
}

// The player's selection in the grid is the marking.
void SuperConfere::marksFromSelection()
{
    // Skipped while showMarks is setting the selection itself, because the marks are then the
    // source and not the result.
    if (m_syncing)
        return;
    GameCheckEngine *e = engine();
    if (!e)
        return;
    // The marks are rebuilt from the full selection rather than patched with the change. Rows are
    // turned into bet numbers so that the marks outlast a later sort.
    m_marks.clear();
    for (const QModelIndex &i : grdConf->selectionModel()->selectedRows())
        if (i.row() < e->cdsSuperConf.recordCount())
            m_marks.insert(int(e->cdsSuperConf.rowAt(i.row()).integer(0)));
    grdConf->viewport()->update();
}

// ---------------------------------------------------------------------------- checks

bool SuperConfere::heldRange(int &first, int &last)
{
    // Values typed beyond the contests are brought back before the check.
    for (Controls::SpinEdit *s : {spinEdtIni, spinEdtFim})
        s->setValue(s->boundedValue(s->value()));
    // Read after the correction above, so both values lie within the contests the spins allow.
    // Equal ends are a valid range of one contest; an end below the start gives false, and the
    // caller warns.
    first = spinEdtIni->value();
    last = spinEdtFim->value();
    return last >= first;
}

void SuperConfere::btnCarregarResultadosClick()
{
    if (m_lines->isEmpty()) {
        warnConfere(QStringLiteral("Nenhum jogo listado."));
        return;
    }
    int first = 0, last = 0;
    if (!heldRange(first, last)) {
        warnConfere(QStringLiteral("Nr. concurso final menor que nr. concurso inicial"));
        return;
    }
    GameCheckEngine *e = engine();
    if (!e)
        return;
    // An error from the check is shown and the method still goes on to refit the columns and
    // restore the marks, so the grid matches whatever the table then holds.
    try {
        const HourglassScope hourglass;
        e->SuperCheckLines(m_lines->lines(), first, last);
    } catch (const CheckEngineError &err) {
        Dialogs::errorBox(err.message());
    } catch (const std::exception &err) {
        Db::reportError(err);
    }
    fitColumnsToFigures();
    showMarks();
}

void SuperConfere::btnDeixarMelhoresClick()
{
    if (m_lines->isEmpty()) {
        warnConfere(QStringLiteral("Nenhum arquivo de jogos foi aberto"));
        return;
    }
    const QString text = edtQtdeFica->text().trimmed();
    if (text.isEmpty()) {
        warnConfere(QStringLiteral("Digite a quantidade de jogos"));
        return;
    }
    // Text that is no whole number, or one too large for an int, leaves ok false and ends in the
    // warning.
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok) {
        warnConfere(QStringLiteral("Erro na quantidade digitada"));
        return;
    }
    GameCheckEngine *e = engine();
    if (!e)
        return;
    MemoryTable &t = e->cdsSuperConf;
    // Asking for as many bets as there are is allowed and marks none.
    if (n > t.recordCount()) {
        warnConfere(QStringLiteral("A quantidade não pode ser superior ao número de jogos."));
        return;
    }
    {
        const HourglassScope hourglass;
        MemoryTable::UpdateHold hold(t);
        m_marks.clear();
        // Sorts the table by its best-first index, so that the rows from position n on are the
        // ones to give up. With 10 bets and n = 3, rows 3 to 9 are marked, seven bets. Zero or a
        // negative n marks the whole list. The index must be set before the loop, which goes by
        // row position.
        t.setIndexName(QStringLiteral("ixMelhores"));
        for (int r = std::max(0, n); r < t.recordCount(); ++r)
            m_marks.insert(int(t.rowAt(r).integer(0)));
    }
    // The rest is marked in either case, and deleting is just a further step on those marks. It
    // comes after the block above, when the hold on the table has ended.
    if (radioExcluir->isChecked())
        DeleteMarkedBets();
    showMarks();
    showFirstRow();
}

// Removes the marked bets from both the line list and the engine's table. The filters and the
// keep-the-best command set m_marks and then end here, so the two stores are cut by the same set.
void SuperConfere::DeleteMarkedBets()
{
    GameCheckEngine *e = engine();
    if (!e)
        return;
    const HourglassScope hourglass;
    CompactLines kept;
    // A reference to the model's own lines, so the copying of the kept ones has to be finished
    // before setLines replaces them below.
    const CompactLines &all = m_lines->lines();
    // Line i is bet i + 1. With marks 2 and 4 over five lines, the lines at index 0, 2 and 4 are
    // kept, in their old order.
    for (qsizetype i = 0; i < all.count(); ++i)
        if (!m_marks.contains(int(i + 1)))
            kept.append(all.line(i));
    // The numbers are copied out because the engine needs them after the marks are emptied. The
    // marks go first, since a reset of the model during the deletion calls showMarks, which must
    // not find numbers of bets that are gone.
    const QList<int> gone(m_marks.begin(), m_marks.end());
    m_marks.clear();
    m_lines->setLines(std::move(kept));
    try {
        e->DeleteSuperRows(gone);
    } catch (const std::exception &err) {
        Dialogs::errorBox(QString::fromUtf8(err.what()));
    }
    showMarks();
    ShowSuperCount();
}

void SuperConfere::btnExcluirNaoMarcadosClick()
{
    // Turns the marks around over the bet numbers 1 to the line count and lets the common deletion
    // do the rest. With four bets and mark 2, the set becomes 1, 3 and 4. With no marks at all,
    // the whole list goes.
    QSet<int> inverted;
    for (int j = 1; j <= m_lines->count(); ++j)
        if (!m_marks.contains(j))
            inverted.insert(j);
    m_marks = inverted;
    DeleteMarkedBets();
}

void SuperConfere::btnDesmarcarClick()
{
    m_marks.clear();
    showMarks();
}

// Deletes bets by whether they ever made exactly k hits in the contests counted. With deleteWith
// true the bets that did are removed; with false, those that did not. Marks the player had set are
// replaced.
void SuperConfere::FilterByPoints(int k, bool deleteWith)
{
    GameCheckEngine *e = engine();
    if (!e || k < 0 || k > m_game->drawnPerContest)
        return;
    MemoryTable &t = e->cdsSuperConf;
    t.setIndexName(QStringLiteral("ixJogo"));
    m_marks.clear();
    // Field 0 is the bet number and the counts follow from zero hits upward, so k hits are in
    // field 1 + k: four hits in field 5. This is the table's field order, not the grid's column
    // order.
    const int f = 1 + k;
    t.forEachRow([&](qsizetype, const Row &r) {
        // A bet whose field for k holds 3 is marked when deleteWith is true and spared when it is
        // false; a bet with 0 there is treated the other way round.
        if ((r.integer(f) > 0) == deleteWith)
            m_marks.insert(int(r.integer(0)));
    });
    DeleteMarkedBets();
}

void SuperConfere::btnRetirarJogosClick()
{
    // A typed value may lie outside the spin's range, so it is brought back and shown corrected
    // before it is used.
    spinRetirarJogosPontos->setValue(spinRetirarJogosPontos->boundedValue(spinRetirarJogosPontos->value()));
    FilterByPoints(spinRetirarJogosPontos->value(), true);
}

void SuperConfere::btnDeixarJogosClick()
{
    spinDeixarJogosPontos->setValue(spinDeixarJogosPontos->boundedValue(spinDeixarJogosPontos->value()));
    FilterByPoints(spinDeixarJogosPontos->value(), false);
}

void SuperConfere::grdConfTitleClick(int column)
{
    GameCheckEngine *e = engine();
    if (!e || !m_confModel || column < 0 || column >= m_confModel->columns().size())
        return;
    // Index names are built from field names: "pontos12" gives "ixPontos12" and "jogo" gives
    // "ixJogo". A new field needs indexes named by this pattern before its title can sort.
    QString field = m_confModel->columns().at(column).field;
    field[0] = field[0].toUpper();
    QString name = QStringLiteral("ix") + field;
    MemoryTable &t = e->cdsSuperConf;
    // A second click on the same title asks for the "_desc" index. A third finds that name in
    // place, which differs from the plain one, and so returns to the plain index.
    if (t.indexName() == name)
        name += QStringLiteral("_desc");
    t.setIndexName(name);
    showMarks();
    showFirstRow();
}

void SuperConfere::btnConferirTesteClick()
{
    if (m_lines->isEmpty()) {
        warnConfere(QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        return;
    }
    GameCheckEngine *e = engine();
    if (!e)
        return;
    spinCondicao->setValue(spinCondicao->boundedValue(spinCondicao->value()));
    // Draws from the pool text shown in the window, taking as many numbers as the spin says. The
    // result is shown before the bets are counted against it, so the player sees the draw even if
    // the count fails.
    const QString draw = e->RandomDraw(sttTodasPedras->text(), spinCondicao->value());
    sttResultadoTestes->setText(draw);
    try {
        e->SuperCountDrawLines(m_lines->lines(), draw);
    } catch (const CheckEngineError &err) {
        Dialogs::errorBox(err.message());
    }
    fitColumnsToFigures();
    showMarks();
}

void SuperConfere::btnAbrirJogosClick()
{
    const QString name = Dialogs::openFileName(QStringLiteral("Escolher arquivo com jogos"), ProgramFolder::path(),
                                               WindowHelpers::BetFileOpenFilter);
    if (name.isEmpty())
        return;
    // Read into a local rule first. The window's mask changes only after the bets have been read
    // as well, so a failure at either step leaves lines and mask as they were.
    TControlColunas rule;
    try {
        rule.LoadRuleFor(name);
    } catch (const std::exception &err) {
        Dialogs::errorBox(QString::fromUtf8(err.what()));
        return;
    }
    BetFileRead read = readBetFileFrom(name, *m_game);
    if (!read.file.ok()) {
        Dialogs::errorBox(read.file.message);
        return;
    }
    BetFileLines &reading = read.reading;
    // A file without bets empties the window; a line that is no bet names itself and
    // leaves the window as it was.
    if (!reading.ok() && !(reading.error == kEmptyFile && reading.lines.isEmpty())) {
        warnConfere(reading.error);
        return;
    }
    m_mask->CopyFrom(rule);
    // The null mask keeps the rule copied in just above.
    LoadSuperBets(std::move(reading.lines), nullptr);
}

void SuperConfere::btnOrdenarDezenasClick()
{
    // A whole game's list: sorted off the window's thread; "Parar" leaves it as it was.
    CompactLines sorted;
    // The work fills a local list, so the window's own lines are untouched until the result is
    // known to be complete.
    const BackgroundWork::Outcome outcome =
        BackgroundWork::run(this, QStringLiteral("Ordenando as dezenas..."),
                            [&](BackgroundWork::Control &control) { sorted = eachLineSorted(m_lines->lines(), control); });
    // The count is compared because marks and table rows refer to bets by position. A shorter or
    // longer list would tie them to the wrong bets.
    if (outcome == BackgroundWork::Outcome::Stopped || sorted.count() != m_lines->count())
        return;
    const int current = m_lines->itemIndex();
    // Only the numbers inside each line change places, while the lines keep their order. The marks
    // and the counts therefore still fit, and the selected item can be set again by its index.
    m_lines->setLines(std::move(sorted));
    if (current >= 0 && current < m_lines->count())
        m_lines->setItemIndex(current);
}

void SuperConfere::btnLimpatudoClick()
{
    if (m_lines->isEmpty())
        return;
    if (Dialogs::messageBox(QStringLiteral("Apagar todos oa dados ?"), QStringLiteral("Confirme"),
                            Dialogs::Yes | Dialogs::No, Dialogs::Icon::Question)
        != Dialogs::Yes)
        return;
    if (GameCheckEngine *e = engine()) {
        MemoryTable::UpdateHold hold(e->cdsSuperConf);
        e->cdsSuperConf.emptyTable();
    }
    m_marks.clear();
    m_lines->clear();
}

void SuperConfere::btnConferenciaClick()
{
    // An empty list is not handed over, so the workbench then keeps the bets it has. The window
    // closes in either case.
    if (!m_lines->isEmpty())
        if (CheckWorkbench *w = workbenchOf(m_game->codeValue()))
            w->TakeBetLines(m_lines->lines(), *m_mask);
    close();
}

void SuperConfere::btnFecharClick()
{
    close();
}

void SuperConfere::cb_ajudaClick()
{
    // Hints already set on the buttons would stay after help is switched off, so they are removed
    // here. Switching it on again needs no step, as the next mouse entry sets them.
    if (!cb_ajuda->isChecked())
        for (QPushButton *b : {btnDesmarcar, btnConferencia, btnLimpatudo})
            b->setToolTip(QString());
}

bool SuperConfere::eventFilter(QObject *watched, QEvent *event)
{
    return atBoundaryOr(true, [&]() -> bool {
        // The hint is set as the mouse enters, before a tooltip can appear. With help off it stays
        // empty, which also clears an earlier one.
        if (event->type() == QEvent::Enter) {
            QString hint;
            if (cb_ajuda->isChecked()) {
                if (watched == btnDesmarcar)
                    hint = QStringLiteral("Este botão desmarca os jogos que estão marcados");
                else if (watched == btnConferencia)
                    hint = QStringLiteral("Este botão leva os jogos \r\npara o módulo de conferencia \r\npara que possa fazer "
                                          "simulações");
                else if (watched == btnLimpatudo)
                    hint = QStringLiteral("Este botão limpa todos os jogos dos componentes");
            }
            if (auto *b = qobject_cast<QPushButton *>(watched))
                b->setToolTip(hint);
        }
        // The event is passed on in each case, so the buttons react to the mouse as usual.
        return QMdiSubWindow::eventFilter(watched, event);
    });
}

void SuperConfere::closeEvent(QCloseEvent *event)
{
    atBoundary([&] {
        // The base class decides first whether the close is accepted; the clean-up must not run
        // for a window that stays open.
        QMdiSubWindow::closeEvent(event);
        if (!event->isAccepted() || m_closed)
            return;
        // A window can receive more than one close event before it is deleted, and the clean-up is
        // to run once. The game's pointer is cleared here rather than left to the destructor, so
        // that opening the game again in the meantime creates a new window.
        m_closed = true;
        m_lines->clear();
        m_marks.clear();
        clearReference();
    });
}

// The five classes add no behaviour of their own. Each passes its game code and the matching
// global pointer to the shared constructor, and takes the pointer's name as its object name.
TFSuperConfereDS::TFSuperConfereDS(QWidget *parent) : SuperConfere(int(GameCode::DuplaSena), &FSuperConfereDS, parent)
{
    setObjectName(QStringLiteral("FSuperConfereDS"));
}
TFSuperConfereLF::TFSuperConfereLF(QWidget *parent) : SuperConfere(int(GameCode::Lotofacil), &FSuperConfereLF, parent)
{
    setObjectName(QStringLiteral("FSuperConfereLF"));
}
TFSuperConfereLM::TFSuperConfereLM(QWidget *parent) : SuperConfere(int(GameCode::Lotomania), &FSuperConfereLM, parent)
{
    setObjectName(QStringLiteral("FSuperConfereLM"));
}
TFSuperConfereMS::TFSuperConfereMS(QWidget *parent) : SuperConfere(int(GameCode::MegaSena), &FSuperConfereMS, parent)
{
    setObjectName(QStringLiteral("FSuperConfereMS"));
}
TFSuperConfereQN::TFSuperConfereQN(QWidget *parent) : SuperConfere(int(GameCode::Quina), &FSuperConfereQN, parent)
{
    setObjectName(QStringLiteral("FSuperConfereQN"));
}

namespace {

// Each window opens as the player opens it: from its game's workbench.
QWidget *openFromWorkbench(TFRezezizovera *main, void (TFRezezizovera::*opener)(), int gameCode)
{
    (main->*opener)();
    // Looked up after the opener has run, since that is the call that brings up the game's
    // workbench.
    CheckWorkbench *w = workbenchOf(gameCode);
    if (!w)
        return nullptr;
    // Goes through the button's own handler, so the window gets its bets the way it does for the
    // player. The result is then read from the game's pointer and is null if no window came up.
    w->btnAbrirSuperConferenciaClick();
    return superConfereOf(gameCode);
}

// These constants are built as the program loads, before main, so the lambdas only record how to
// open a window and run later. The number must be the code of the game whose button is named
// beside it, or the window of another game would be looked up.
const CheckWindows::Registrar registerDS("TFSuperConfereDS", [](TFRezezizovera *m) {
    return openFromWorkbench(m, &TFRezezizovera::btnDuplasenaClick, 1);
});
const CheckWindows::Registrar registerLF("TFSuperConfereLF", [](TFRezezizovera *m) {
    return openFromWorkbench(m, &TFRezezizovera::btnLotofacilClick, 2);
});
const CheckWindows::Registrar registerLM("TFSuperConfereLM", [](TFRezezizovera *m) {
    return openFromWorkbench(m, &TFRezezizovera::btnLotomaniaClick, 3);
});
const CheckWindows::Registrar registerMS("TFSuperConfereMS", [](TFRezezizovera *m) {
    return openFromWorkbench(m, &TFRezezizovera::btnMegasenaClick, 4);
});
const CheckWindows::Registrar registerQN("TFSuperConfereQN", [](TFRezezizovera *m) {
    return openFromWorkbench(m, &TFRezezizovera::btnQuinaClick, 5);
});

} // namespace
