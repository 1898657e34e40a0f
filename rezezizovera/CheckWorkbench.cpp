/*
 * Builds and runs the window in which a player loads bets, checks them against a draw and tests
 * them in blocks, for each of five lottery games. The bet list model holds the lines; after a load
 * or a change the game's engine rebuilds its tables, which the grids show through models. A check
 * reads the drawn list on the screen, whether a stored contest, the player or a random test filled
 * it. A filter text and a fixed subset of rows narrow the table and leave the list whole. Without
 * a created engine the window still opens and lists bets.
 */
#include "CheckWorkbench.h"
#include "ParallelRanges.h"
#include "DeliveredLook.h"
#include <QScrollArea>
#include "BetLine.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetTextCheck.h"
#include "CheckEngines.h"
#include "DialogService.h"
#include "Games.h"
#include "LineText.h"
#include "MemoryTableModel.h"
#include "PlayerFile.h"
#include "ProgramFolder.h"
#include "TControlColunas.h"
#include "TCriptografia.h"
#include "TFFiltroApostas.h"
#include "TFMostrarMarcadas.h"
#include "TFuncoes.h"
#include "WindowHelpers.h"
#include "Random.h"
#include "SuperConfere.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QApplication>
#include <algorithm>
#include <array>
#include <charconv>
#include <set>

// Each points at its game's open workbench or is nullptr: the constructor sets it and
// clearReference empties it, so it has to be tested before each use.
CheckWorkbench *FConfereDS = nullptr;
CheckWorkbench *FConfereLF = nullptr;
CheckWorkbench *FConfereLM = nullptr;
CheckWorkbench *FConfereMS = nullptr;
CheckWorkbench *FConfereQN = nullptr;

namespace {

// What sets the five windows apart beyond the game's own data. The builders and the draw
// statistics read it through memberOf, so a game needs its row in kMembers before its workbench
// can be made.
struct Member {
    GameCode code;
    const char *caption;
    // The address of the game's global pointer, not its value: workbenchOf reads through it at
    // each call and so sees a window opened or closed in the meantime.
    CheckWorkbench **reference;
    CheckWorkbench *(*create)(QWidget *);
    int panelColumns;
    int rangeSize;       // width of each range row of the draw statistics
    int quadrantSplit;   // 0: no quadrant boxes
    bool ownOpenDialog;  // false: a fresh dialog starting in the program folder
};

// Wraps each window class's constructor in a plain function of one type, since a constructor has
// no address that kMembers could hold.
template <class W>
CheckWorkbench *make(QWidget *parent)
{
    return new W(parent);
}

const Member kMembers[] = {
    {GameCode::DuplaSena, "DUPLASENA", &FConfereDS, &make<TFConfereDS>, 10, 10, 0, false},
    {GameCode::Lotofacil, "LOTOFACIL", &FConfereLF, &make<TFConfereLF>, 5, 5, 0, true},
    {GameCode::Lotomania, "LOTOMANIA", &FConfereLM, &make<TFConfereLM>, 10, 20, 0, true},
    {GameCode::MegaSena, "MEGASENA", &FConfereMS, &make<TFConfereMS>, 10, 20, 30, true},
    {GameCode::Quina, "QUINA", &FConfereQN, &make<TFConfereQN>, 10, 20, 40, false},
};

const Member *memberOf(qint64 gameCode)
{
    for (const Member &m : kMembers)
        if (qint64(m.code) == gameCode)
            return &m;
    // An unknown code. The free functions below turn it into an empty caption or no window; the
    // members of the class dereference the result at once, which holds because the five subclasses
    // pass only codes of the table.
    return nullptr;
}

const QString kOpenFilter = QStringLiteral("Texto (*.txt);;Criptografado (*.dat);;Todos (*)");
const QString kSaveFilter = QStringLiteral("Texto (*.txt);;Criptografado (*.dat)");
const QString kTextFilter = QStringLiteral("Texto (*.txt)");
const QString kInternalFile = QStringLiteral("matrizlot.txt");
// A signal as well as a colour: the points proxy answers it for a hit mark, and PointsBarDelegate
// draws its bar only on meeting exactly this value. Change it here and both follow.
const QColor kBarGrey(128, 128, 128);

// Extra roles on top of a grid model: colours, fonts, blanked cells.
class StyledProxy : public QIdentityProxyModel {
public:
    using Styler = std::function<QVariant(const QModelIndex &, int, bool &)>;
    StyledProxy(Styler styler, QObject *parent) : QIdentityProxyModel(parent), m_styler(std::move(styler)) {}
    // Asks the styler first, and passes the grid's own value through only when the styler leaves
    // handled false. An empty answer with handled set therefore blanks the value, which is not the
    // same as having no opinion.
    QVariant data(const QModelIndex &index, int role) const override
    {
        bool handled = false;
        QVariant v = m_styler(index, role, handled);
        return handled ? v : QIdentityProxyModel::data(index, role);
    }

private:
    Styler m_styler;
};

// A prize grid's view: the TOTAL row's "Quant." and "Rateio (CEF)" cells blank.
StyledProxy *prizeProxy(QObject *parent)
{
    return new StyledProxy(
        [](const QModelIndex &i, int role, bool &handled) -> QVariant {
            // The row is known by the text of its first cell, so it is found wherever it stands.
            // That cell is read through this same proxy, which works because column 0 is not one
            // of the blanked columns and the lookup ends there.
            if (role == Qt::DisplayRole && (i.column() == 1 || i.column() == 2)
                && i.siblingAtColumn(0).data().toString() == QLatin1String("TOTAL")) {
                handled = true;
                return QString();
            }
            return {};
        },
        parent);
}

// The hit mark of a bet row drawn as a bar inset in its cell.
class PointsBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The return matters: the cell's text is the mark itself, an x, which the usual painting
        // would write as well. The bar leaves 8 px free at each side and 2 px above and below.
        if (index.data(Qt::BackgroundRole).value<QColor>() == kBarGrey) {
            p->fillRect(option.rect.adjusted(8, 2, -8, -2), kBarGrey);
            return;
        }
        QStyledItemDelegate::paint(p, option, index);
    }
};

// Bet lines as the column mask shows them, 2 px in from the left.
class MaskedLineDelegate : public QStyledItemDelegate {
public:
    // The mask is kept by pointer, so the workbench has to change its mask in place (CopyFrom,
    // LoadRuleFor, ClearMask) and not put a new object in its stead, which would leave this
    // pointer dangling.
    MaskedLineDelegate(const TControlColunas *mask, QObject *parent) : QStyledItemDelegate(parent), m_mask(mask) {}
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A copy, since option is const and initStyleOption fills in what the model says of the
        // cell. Background and text are then drawn by hand, as the base class would write the line
        // without the mask.
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const bool selected = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, selected ? o.palette.highlight() : o.palette.base());
        p->setPen(selected ? o.palette.highlightedText().color() : o.palette.text().color());
        p->drawText(o.rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    m_mask->ApplyMask(index.data().toString()));
    }

private:
    const TControlColunas *m_mask;
};

// Pads to two digits: 7 gives 07. A 100 stays three digits long; numberText deals with it where
// the game stores it as 00.
QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

using WindowHelpers::HourglassScope;

// Every distinct number of the lines, ascending, one blank apart (what
// TFuncoes::UnionOfNumbers gives), read from the bytes: lines of two-digit numbers
// one blank apart need no copy; any other line sends the whole list the long way.
QString poolOfLines(const CompactLines &lines)
{
    // Pieces of the list on threads of their own, each with its own numbers seen.
    struct Piece {
        // Indexed by the number as its two digits read, 00 to 99. A hundred written 00 sits at
        // index 0 and so comes first in the pool.
        std::array<bool, 100> seen{};
        // Turns false at the first line of another form and ends the piece there. The numbers seen
        // up to then are dropped with it, as the whole list is then read the long way.
        bool plain = true;
    };
    // At least one piece, so that an empty list still passes through the loops below and gives an
    // empty text.
    std::vector<Piece> pieces(size_t(std::max(1, ParallelRanges::pieces(lines.count(), 1 << 15))));
    // Each call writes only to the Piece of its own index, so the threads need no lock; the
    // results are joined in the loop after it.
    ParallelRanges::forPieces(lines.count(), int(pieces.size()), 0, 1, [&](int p, long long begin, long long end) {
        Piece &piece = pieces[size_t(p)];
        for (qsizetype i = begin; i < end && piece.plain; ++i) {
            const QByteArrayView l = lines.line(i);
            qsizetype b = 0, e = l.size();
            while (b < e && uchar(l[b]) <= ' ')
                ++b;
            while (e > b && uchar(l[e - 1]) <= ' ')
                --e;
            // Numbers of two digits with single blanks between them take 3n - 1 bytes, so the
            // length leaves 2 when divided by 3: 01 05 12 has 8 bytes. An empty line leaves 0 and
            // is not plain. The same test keeps l[k + 1] inside the line in the loop below.
            bool plain = (e - b) % 3 == 2;
            for (qsizetype k = b; plain && k < e; k += 3) {
                plain = l[k] >= '0' && l[k] <= '9' && l[k + 1] >= '0' && l[k + 1] <= '9'
                        && (k + 2 == e || l[k + 2] == ' ');
                if (plain)
                    piece.seen[size_t((l[k] - '0') * 10 + (l[k + 1] - '0'))] = true;
            }
            piece.plain = plain;
        }
    });
    std::array<bool, 100> seen{};
    for (const Piece &piece : pieces) {
        if (!piece.plain) {
            QStringList all;
            all.reserve(lines.count());
            for (qsizetype j = 0; j < lines.count(); ++j)
                all << lines.text(j);
            return TFuncoes::UnionOfNumbers(all);
        }
        for (int n = 0; n < 100; ++n)
            seen[size_t(n)] = seen[size_t(n)] || piece.seen[size_t(n)];
    }
    QString out;
    for (int n = 0; n < 100; ++n)
        if (seen[size_t(n)]) {
            if (!out.isEmpty())
                out += QLatin1Char(' ');
            out += QLatin1Char(char('0' + n / 10));
            out += QLatin1Char(char('0' + n % 10));
        }
    return out;
}

// Writes through a QSaveFile, whose bytes go to a temporary file until commit puts it in the old
// file's place. A failure at any point thus leaves the old file as it was; the result is false and
// error holds the reason.
bool writeLinesFile(const QString &fileName, const QStringList &lines, QString &error)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    // The writes are not tested one by one, because QSaveFile remembers a failed write and commit
    // then returns false. Every line ends in CR LF, the last one too.
    for (const QString &l : lines) {
        f.write(l.toLatin1());
        f.write("\r\n", 2);
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

} // namespace

// Gives the compact reading as a string list. The error comes over unchanged, so a file without
// any bet line also counts as an error here.
BetFileReading readBetFile(const QByteArray &bytes, bool scrambled, const GameInfo &game)
{
    BetFileLines read = readBetFileLines(bytes, scrambled, game);
    BetFileReading r;
    r.error = read.error;
    r.lines.reserve(read.lines.count());
    for (qsizetype i = 0; i < read.lines.count(); ++i)
        r.lines << read.lines.text(i);
    return r;
}

QString workbenchCaption(int gameCode)
{
    const Member *m = memberOf(gameCode);
    return m ? QString::fromLatin1(m->caption) : QString();
}

// The caller need not record the window: its constructor puts it in the game's global pointer. It
// deletes itself once closed, so later uses should go through workbenchOf rather than a kept
// pointer.
CheckWorkbench *createWorkbench(int gameCode, QWidget *parent)
{
    const Member *m = memberOf(gameCode);
    return m ? m->create(parent) : nullptr;
}

// nullptr stands for two cases, a code that is none of the five games and a game whose window is
// not open.
CheckWorkbench *workbenchOf(int gameCode)
{
    const Member *m = memberOf(gameCode);
    return m ? *m->reference : nullptr;
}

// The order of the steps counts. The mask and the bet model exist before buildWindow, whose
// delegate and list view take their addresses; every widget exists before firstShow, which fills
// them; and the global pointer is set in between, so it already names this window while the tables
// are filled.
CheckWorkbench::CheckWorkbench(int gameCode, CheckWorkbench **reference, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_game(findGame(gameCode))
    , m_reference(reference)
    , m_mask(std::make_unique<TControlColunas>())
    , m_bets(new BetListModel(this))
{
    // A code without game data stops a debug build here; everything after this reads m_game
    // without testing it.
    Q_ASSERT(m_game);
    // Closing the window also ends the object, which is why closeEvent takes back what the outside
    // knows of it.
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool-window frame without frame buttons: the window is left through "Fechar".
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(workbenchCaption(gameCode));
    m_bets->setSelectionMode(BetListModel::SelectionMode::Multi);
    buildWindow();
    *m_reference = this;
    firstShow();
}

// Needed beside closeEvent: a window destroyed along with its parent gets no close event, and its
// global pointer would be left dangling.
CheckWorkbench::~CheckWorkbench()
{
    clearReference();
}

// The engine belongs to the game and not to this window, and it may not be created yet. It is
// asked for anew at each use, and callers have to cope with nullptr: the bet list then works
// alone, without tables or checks.
GameCheckEngine *CheckWorkbench::engine() const
{
    GameCheckEngine *e = checkEngineOf(m_game->codeValue());
    return e && e->created() ? e : nullptr;
}

// The text of a number in the available list and on the panel. paintPanel compares it as text with
// the drawn list, so both must be written alike: 7 is 07, and 100 is 00 in a game that stores it
// so.
QString CheckWorkbench::numberText(int n) const
{
    return n == 100 && m_game->hundredStoredAsZero ? QStringLiteral("00") : twoDigits(n);
}

// ---------------------------------------------------------------------------- building

namespace {
using WindowHelpers::button;
using WindowHelpers::named;
QLabel *label(const char *name, const QString &text = QString())
{
    return named(new QLabel(text), name);
}
} // namespace

void CheckWorkbench::buildWindow()
{
    const Member &m = *memberOf(m_game->codeValue());
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    // The order of the tabs is relied on: ResetWorkbench and handBackToSimple go to index 0, and
    // index 2 is hidden just below. btnEnviarSimplesParaMatrizesClick finds the blocks tab by its
    // object name instead, so that name has to stay too.
    PageControl1 = named(new QTabWidget, "PageControl1");
    PageControl1->addTab(named(buildSimpleTab(), "tabRezezizoverAimples"), QStringLiteral("Conferência Simples"));
    PageControl1->addTab(named(buildAdvancedTab(), "tabConferenciaAvancada"), QStringLiteral("Conferência Avançada"));
    PageControl1->addTab(named(buildBlocksTab(), "tabMatrizes"), QStringLiteral("Matrizes"));
    // Hidden rather than left out: its lists and spins have to exist in every game, because
    // LoadBetFile and ResetWorkbench touch them without asking which game this is.
    if (m.code == GameCode::DuplaSena || m.code == GameCode::Quina)
        PageControl1->setTabVisible(2, false);
    layout->addWidget(PageControl1);

    // File and list buttons.
    auto *buttons = new QHBoxLayout;
    auto *abrir = button(QStringLiteral("Abrir"), "btnAbrirArqJogos");
    // Captions and object names vary with the game here; the handlers connected further down are
    // the same for all five.
    const bool ds = m.code == GameCode::DuplaSena;
    auto *abrirInternos = button(ds ? QStringLiteral("Abrir J/internos") : QStringLiteral("Abrir jogos internos"),
                                 "SpeedButton1");
    auto *salvarInternos = button(ds ? QStringLiteral("Salvar J/internos") : QStringLiteral("Salvar Jogos interno"),
                                  ds ? "SpeedButton2" : "btn_composto");
    auto *salvar = button(QStringLiteral("Salvar Como"), "btnSalvarApostas");
    auto *ordDezenas = button(QStringLiteral("Ordenar Dezenas"), "btnOrdenarDezenas");
    auto *ordApostas = button(QStringLiteral("Ordenar Apostas"), "btnOrdenarApostas");
    auto *limpar = button(QStringLiteral("Limpar Tudo"), "btnLimparTudo");
    limpar->setToolTip(QStringLiteral("Limpar o componente abaixo dos seus jogos"));
    auto *fechar = button(QStringLiteral("Fechar"), "btnFechar");
    chkNaoApagarJogos = named(new QCheckBox(QStringLiteral("Não apagar jogos")), "chkNaoApagarJogos");
    for (QWidget *w : {static_cast<QWidget *>(abrir), static_cast<QWidget *>(abrirInternos),
                       static_cast<QWidget *>(salvarInternos), static_cast<QWidget *>(salvar),
                       static_cast<QWidget *>(chkNaoApagarJogos), static_cast<QWidget *>(ordDezenas),
                       static_cast<QWidget *>(ordApostas), static_cast<QWidget *>(limpar)})
        buttons->addWidget(w);
    buttons->addStretch();
    buttons->addWidget(fechar);
    layout->addLayout(buttons);
    // On a small screen the workbench scrolls rather than hide its lower controls.
    auto *scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("WorkbenchScroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(content);
    setWidget(scroller);

    connect(abrir, &QPushButton::clicked, this, &CheckWorkbench::btnAbrirArqJogosClick);
    connect(abrirInternos, &QPushButton::clicked, this, &CheckWorkbench::SpeedButton1Click);
    connect(salvarInternos, &QPushButton::clicked, this, &CheckWorkbench::btnSalvarInternosClick);
    connect(salvar, &QPushButton::clicked, this, &CheckWorkbench::btnSalvarApostasClick);
    connect(ordDezenas, &QPushButton::clicked, this, &CheckWorkbench::btnOrdenarDezenasClick);
    connect(ordApostas, &QPushButton::clicked, this, &CheckWorkbench::btnOrdenarApostasClick);
    connect(limpar, &QPushButton::clicked, this, &CheckWorkbench::btnLimparTudoClick);
    connect(fechar, &QPushButton::clicked, this, &CheckWorkbench::btnFecharClick);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc closes the window only while the focus is in it or in one of its children. Other
    // workbenches can stand in the same frame, each with such a shortcut of its own.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &CheckWorkbench::btnFecharClick);
    ppmnuMostrarAposta = named(new QMenu(this), "ppmnuMostrarAposta");
}

// Lays out bets, points and prizes at the left and the draw with its tools at the right. The grids
// stay without a model here and the number lists empty; firstShow fills them, once the whole
// window is built.
QWidget *CheckWorkbench::buildSimpleTab()
{
    const Member &m = *memberOf(m_game->codeValue());
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);

    // Left: the bets and their points.
    PageControl2 = named(new QTabWidget, "PageControl2");
    dbgApostas = named(new QTableView, "dbgApostas");
    dbgApostas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgApostas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgApostas->setStyleSheet(QStringLiteral("QTableView { selection-background-color: navy; selection-color: white; }"));
    dbgApostas->verticalHeader()->setDefaultSectionSize(20);
    lboxApostas = named(new BetListView, "lboxApostas");
    // The view works on m_bets itself, the same model whose lines and selection the handlers read
    // and change, so there is no second list to keep in step.
    lboxApostas->setBetList(m_bets);
    lboxApostas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lboxApostas->setItemDelegate(new MaskedLineDelegate(m_mask.get(), lboxApostas));
    PageControl2->addTab(dbgApostas, QStringLiteral("Contagem de Pontos"));
    PageControl2->addTab(lboxApostas, QStringLiteral("Lista de Apostas"));
    lblNumJogos = label("lblNumJogos");
    dbgPontos = named(new QTableView, "dbgPontos");
    dbgPontos->setItemDelegate(new PointsBarDelegate(dbgPontos));
    dbgPontos->verticalHeader()->setDefaultSectionSize(20);
    dbgPremiacao = named(new QTableView, "dbgPremiacao");
    dbgPremiacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Look::showEveryRow(dbgPremiacao);
    chkAcumular = named(new QCheckBox(QStringLiteral("Acumular")), "chkAcumular");
    auto *zerar = button(QStringLiteral("Zerar Acumulado"), "btnZerarAcumulado");
    auto *premios = new QGroupBox(QStringLiteral("Premiação (R$) "));
    auto *pl = new QVBoxLayout(premios);
    pl->addWidget(dbgPremiacao);
    auto *accRow = new QHBoxLayout;
    accRow->addWidget(chkAcumular);
    accRow->addWidget(zerar);
    pl->addLayout(accRow);
    auto *left = new QVBoxLayout;
    left->addWidget(lblNumJogos);
    left->addWidget(PageControl2, 3);
    left->addWidget(dbgPontos, 2);
    left->addWidget(premios, 1);
    grid->addLayout(left, 0, 0, 2, 1);

    // Right: the draw.
    auto *db = new QGroupBox(QStringLiteral("Resultado do Banco de Dados"));
    auto *dbl = new QHBoxLayout(db);
    dbl->addWidget(new QLabel(QStringLiteral("Concurso:")));
    cboxConcursos = named(new QComboBox, "cboxConcursos");
    cboxConcursos->setToolTip(QStringLiteral("Escolha um concurso para conferir seus jogos"));
    dbl->addWidget(cboxConcursos);
    sttDataConcurso = label("sttDataConcurso");
    dbl->addWidget(sttDataConcurso);
    if (m.code == GameCode::DuplaSena) {
        radioSorteio1 = named(new QRadioButton(QStringLiteral("1º Sorteio")), "radioSorteio1");
        radioSorteio2 = named(new QRadioButton(QStringLiteral("2º Sorteio")), "radioSorteio2");
        // Checked before the signals are connected, so that building the window does not call
        // radioSorteioClick.
        radioSorteio1->setChecked(true);
        dbl->addWidget(radioSorteio1);
        dbl->addWidget(radioSorteio2);
        // When the choice moves, both buttons send toggled, one off and one on. Only the one
        // turned on is passed to the engine, which is thus told once.
        connect(radioSorteio1, &QRadioButton::toggled, this, [this](bool on) { if (on) radioSorteioClick(1); });
        connect(radioSorteio2, &QRadioButton::toggled, this, [this](bool on) { if (on) radioSorteioClick(2); });
    }

    auto *edit = new QGroupBox(QStringLiteral("Criar/Editar Resultado"));
    auto *el = new QGridLayout(edit);
    lboxDisponiveis = named(new QListWidget, "lboxDisponiveis");
    lboxDisponiveis->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lboxSorteados = named(new QListWidget, "lboxSorteados");
    lboxSorteados->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The order is by text, which for numbers of two digits is also their order by value, with 00
    // first. drawnNumbers hands them out in this order.
    lboxSorteados->setSortingEnabled(true);
    sttQteDisponiveis = label("sttQteDisponiveis", QString::number(m_game->numberCount()));
    sttQteSorteados = label("sttQteSorteados", QStringLiteral("0"));
    auto *toDrawn = button(QString(), "btnDisponiveis2Sorteados");
    toDrawn->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    auto *fromDrawn = button(QString(), "btnExcluiSorteado");
    fromDrawn->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    auto *limpar = button(QStringLiteral("Limpar"), "btnLimparResultado");
    auto *conferir = button(QStringLiteral("Conferir"), "btnConferirMeuResultado");
    el->addWidget(new QLabel(QStringLiteral("Disponíveis")), 0, 0);
    el->addWidget(new QLabel(QStringLiteral("Resultado")), 0, 2);
    el->addWidget(lboxDisponiveis, 1, 0, 3, 1);
    el->addWidget(toDrawn, 1, 1);
    el->addWidget(fromDrawn, 2, 1);
    el->addWidget(lboxSorteados, 1, 2, 3, 1);
    el->addWidget(sttQteDisponiveis, 4, 0);
    el->addWidget(sttQteSorteados, 4, 2);
    el->addWidget(limpar, 5, 0);
    el->addWidget(conferir, 5, 2);

    const int cols = m.panelColumns;
    // Whole division, so the number count has to be a multiple of the columns: 60 numbers in 10
    // columns make 6 rows, while a remainder would leave the last numbers without a cell.
    const int rows = m_game->numberCount() / cols;
    grdPainelPedras = named(new QTableWidget(rows, cols), "grdPainelPedras");
    grdPainelPedras->horizontalHeader()->hide();
    grdPainelPedras->verticalHeader()->hide();
    grdPainelPedras->horizontalHeader()->setDefaultSectionSize(26);
    grdPainelPedras->verticalHeader()->setDefaultSectionSize(20);
    grdPainelPedras->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPainelPedras->setSelectionMode(QAbstractItemView::NoSelection);
    lblNrPedrasSorteadas = label("lblNrPedrasSorteadas", QStringLiteral("0"));
    auto *panelBox = new QVBoxLayout;
    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(new QLabel(QStringLiteral("Total de Dezenas:")));
    totalRow->addWidget(lblNrPedrasSorteadas);
    panelBox->addLayout(totalRow);
    panelBox->addWidget(grdPainelPedras);
    // Only a game with a split gets these boxes. They are stored in the order Q1 to Q4, since
    // paintPanel takes box q - 1 for quadrant q, and they start checked so that every number
    // shows.
    if (m.quadrantSplit) {
        auto *qRow = new QHBoxLayout;
        for (int q = 1; q <= 4; ++q) {
            auto *c = new QCheckBox(QStringLiteral("Q%1").arg(q));
            c->setObjectName(QStringLiteral("chkQuadrante%1").arg(q));
            c->setChecked(true);
            connect(c, &QCheckBox::clicked, this, &CheckWorkbench::paintPanel);
            m_quadrants << c;
            qRow->addWidget(c);
        }
        panelBox->addLayout(qRow);
    }
    lvwDistrPedras = named(new QTreeWidget, "lvwDistrPedras");
    lvwDistrPedras->setColumnCount(2);
    lvwDistrPedras->setRootIsDecorated(false);
    lvwDistrPedras->setHeaderHidden(true);
    // ShowDrawStats counts on this order of rows: odd numbers at 0, even ones at 1, then the
    // ranges. With a range size of 20 the captions run De 01 a 20, De 21 a 40 and so on, and a
    // range that ends at 100 is written as ending at 00.
    QStringList captions{QStringLiteral("Impares"), QStringLiteral("Pares")};
    for (int lo = 1; lo <= m_game->lastNumber; lo += m.rangeSize) {
        const int hi = lo + m.rangeSize - 1;
        captions << QStringLiteral("De %1 a %2").arg(lo == 1 ? QStringLiteral("01") : QString::number(lo),
                                                     hi == 100 ? QStringLiteral("00") : QString::number(hi));
    }
    for (const QString &c : captions)
        lvwDistrPedras->addTopLevelItem(new QTreeWidgetItem(QStringList{c, QString()}));

    auto *tests = new QGroupBox(QStringLiteral("Testes"));
    auto *tl = new QHBoxLayout(tests);
    btnConferirTeste = button(QStringLiteral("Testar"), "btnConferirTeste");
    spinCondicaoTeste = named(new QSpinBox, "spinCondicaoTeste");
    // The condition starts at its upper limit, the count of numbers drawn in a contest.
    spinCondicaoTeste->setRange(0, m_game->drawnPerContest);
    spinCondicaoTeste->setValue(m_game->drawnPerContest);
    // Only the label's object name depends on the game; the code reaches it through the same
    // member in all five.
    const bool labelDraw = m.code == GameCode::Lotofacil || m.code == GameCode::Lotomania;
    sttSorteadosParaTestes = label(labelDraw ? "lblSorteadosParaTestes" : "sttSorteadosParaTestes");
    tl->addWidget(btnConferirTeste);
    tl->addWidget(new QLabel(QStringLiteral("Condição")));
    tl->addWidget(spinCondicaoTeste);
    tl->addWidget(new QLabel(QStringLiteral("Sorteados:")));
    tl->addWidget(sttSorteadosParaTestes, 1);

    auto *pool = new QGroupBox(QStringLiteral("Pontuação da Matriz"));
    auto *pol = new QVBoxLayout(pool);
    lblTodasPedrasMatriz = label("lblTodasPedrasMatriz");
    lblTodasPedrasMatriz->setWordWrap(true);
    lblTotalPedrasMatriz = label("lblTotalPedrasMatriz");
    lblAcertosMatriz = label("lblAcertosMatriz");
    auto *poolBet = button(QStringLiteral("Colocar matriz para conferência"), "btnMatrizParaConferencia");
    pol->addWidget(lblTodasPedrasMatriz);
    pol->addWidget(lblTotalPedrasMatriz);
    pol->addWidget(lblAcertosMatriz);
    pol->addWidget(poolBet);
    auto *toBlocks = button(QStringLiteral("Enviar Para Matrizes"), "btnEnviarSimplesParaMatrizes");
    pol->addWidget(toBlocks);
    connect(toBlocks, &QPushButton::clicked, this, &CheckWorkbench::btnEnviarSimplesParaMatrizesClick);

    pnlMarcarApostas = named(new QWidget, "pnlMarcarApostas");
    auto *mv = new QVBoxLayout(pnlMarcarApostas);
    mv->setContentsMargins(0, 0, 0, 0);
    auto *ml = new QHBoxLayout;
    spinMarcarLinhas = named(new QSpinBox, "spinMarcarLinhas");
    // No rows can be asked for yet; afterTableLoaded sets the range to the number of bets.
    spinMarcarLinhas->setRange(0, 0);
    auto *marcar = button(QStringLiteral("Marcar"), "btnMarcarLinhas");
    auto *desmarcar = button(QStringLiteral("Desmarcar"), "btnDesmarcarTodas");
    auto *excluir = button(QStringLiteral("Excluir"),
                           m.code == GameCode::DuplaSena ? "btnExcluirMarcadasOuNao" : "btnExcluirMarcadosOuNao");
    ml->addWidget(new QLabel(QStringLiteral("Marcar")));
    ml->addWidget(spinMarcarLinhas);
    ml->addWidget(new QLabel(QStringLiteral("linhas")));
    ml->addWidget(marcar);
    ml->addWidget(desmarcar);
    ml->addStretch();
    mv->addLayout(ml);
    radioExcluirSalvarMarcs = named(new QGroupBox(QStringLiteral("Excluir ou Salvar")), "radioExcluirSalvarMarcs");
    auto *rl = new QHBoxLayout(radioExcluirSalvarMarcs);
    radioMarcadas = named(new QRadioButton(QStringLiteral("Marcadas")), "radioMarcadas");
    radioNaoMarcadas = named(new QRadioButton(QStringLiteral("Não Marcadas")), "radioNaoMarcadas");
    rl->addWidget(radioMarcadas);
    rl->addWidget(radioNaoMarcadas);
    rl->addWidget(excluir);
    mv->addWidget(radioExcluirSalvarMarcs);
    if (m.code == GameCode::DuplaSena)
        mv->addWidget(new QLabel(QStringLiteral("Marca a quantidade de dezenas que deseja jogar e exclua o restante")));
    connect(marcar, &QPushButton::clicked, this, &CheckWorkbench::btnMarcarLinhasClick);
    connect(desmarcar, &QPushButton::clicked, this, &CheckWorkbench::btnDesmarcarTodasClick);
    connect(excluir, &QPushButton::clicked, this, &CheckWorkbench::btnExcluirMarcadosOuNaoClick);

    // The filter panel: Mega-Sena's tab is the panel itself, the others hold it.
    auto *filterTab = new QWidget;
    // Names whichever widget receives the buttons, the tab itself or a panel inside it, so that
    // the code below need not tell the two cases apart.
    QWidget *filterPanel = filterTab;
    if (m.code == GameCode::MegaSena) {
        filterTab->setObjectName(QStringLiteral("pnlfiltroapostas"));
    } else {
        auto *tl0 = new QVBoxLayout(filterTab);
        filterPanel = named(new QWidget, "pnlFiltroApostas");
        tl0->addWidget(filterPanel);
        tl0->addStretch();
    }
    auto *fl = new QVBoxLayout(filterPanel);
    btnFiltrarApostas = button(QStringLiteral("Filtrar"), "btnFiltrarApostas");
    btnSalvarFiltradas = button(QStringLiteral("Salvar filtradas"), "btnSalvarFiltradas");
    btnSalvarFiltradas->setToolTip(QStringLiteral("Salvar apostas com filtro"));
    btnFixarFiltradas = button(QStringLiteral("Fixar apostas filtradas como base para próximas conferências"), "btnFixarFiltradas");
    btnRecarregarOriginais = button(QStringLiteral("Recarregar apostas originais"), "btnRecarregarOriginais");
    for (QPushButton *b : {btnFiltrarApostas, btnSalvarFiltradas, btnFixarFiltradas, btnRecarregarOriginais})
        fl->addWidget(b);
    // Where the tab is itself the panel there is no outer layout whose stretch would keep the
    // buttons at the top, so the stretch goes in here.
    if (m.code == GameCode::MegaSena)
        fl->addStretch();
    PageControl2->addTab(filterTab, QStringLiteral("Filtrar Apostas"));
    connect(btnFiltrarApostas, &QPushButton::clicked, this, &CheckWorkbench::btnFiltrarApostasClick);
    connect(btnSalvarFiltradas, &QPushButton::clicked, this, &CheckWorkbench::btnSalvarFiltradasClick);
    connect(btnFixarFiltradas, &QPushButton::clicked, this, &CheckWorkbench::btnFixarFiltradasClick);
    connect(btnRecarregarOriginais, &QPushButton::clicked, this, &CheckWorkbench::btnRecarregarOriginaisClick);

    auto *right = new QVBoxLayout;
    right->addWidget(db);
    right->addWidget(edit);
    right->addLayout(panelBox);
    right->addWidget(lvwDistrPedras);
    right->addWidget(tests);
    right->addWidget(pool);
    right->addWidget(pnlMarcarApostas);
    grid->addLayout(right, 0, 1, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    // QComboBox sends activated only for a choice the player makes. Clearing, refilling or
    // resetting the box from code therefore starts no check, which fillContestLists and
    // ResetWorkbench rely on.
    connect(cboxConcursos, &QComboBox::activated, this, [this] { cboxConcursosChange(); });
    connect(toDrawn, &QPushButton::clicked, this, &CheckWorkbench::btnDisponiveis2SorteadosClick);
    connect(lboxDisponiveis, &QListWidget::itemDoubleClicked, this, &CheckWorkbench::btnDisponiveis2SorteadosClick);
    connect(fromDrawn, &QPushButton::clicked, this, &CheckWorkbench::btnExcluiSorteadoClick);
    connect(lboxSorteados, &QListWidget::itemDoubleClicked, this, &CheckWorkbench::btnExcluiSorteadoClick);
    connect(limpar, &QPushButton::clicked, this, &CheckWorkbench::btnLimparResultadoClick);
    connect(conferir, &QPushButton::clicked, this, &CheckWorkbench::btnConferirMeuResultadoClick);
    connect(btnConferirTeste, &QPushButton::clicked, this, &CheckWorkbench::btnConferirTesteClick);
    connect(poolBet, &QPushButton::clicked, this, &CheckWorkbench::btnMatrizParaConferenciaClick);
    connect(zerar, &QPushButton::clicked, this, &CheckWorkbench::btnZerarAcumuladoClick);
    connect(dbgApostas, &QTableView::clicked, this, [this](const QModelIndex &i) { betGridClicked(i.row()); });
    return tab;
}

// The tab works on m_blockLines, a list apart from m_bets; lines pass from one to the other only
// through the buttons that send them across. A block is a run of consecutive bets, as many as
// spinApostasPorMatriz says, and its union is the set of numbers those bets hold.
QWidget *CheckWorkbench::buildBlocksTab()
{
    auto *tab = new QWidget;
    auto *l = new QGridLayout(tab);
    spinApostasPorMatriz = named(new QSpinBox, "spinApostasPorMatriz");
    // The lower limit of 1 is a rule the handlers need: they divide the number of lines by this
    // value.
    spinApostasPorMatriz->setRange(1, 1000000);
    spinDeixarExcluirApostasMatrizes = named(new QSpinBox, "spinDeixarExcluirApostasMatrizes");
    // This spin and the next accept zero and negative values; their handlers simply do nothing for
    // a value below 1.
    spinDeixarExcluirApostasMatrizes->setRange(-1000000, 1000000);
    spinAddPedrasApostaMatriz = named(new QSpinBox, "spinAddPedrasApostaMatriz");
    spinAddPedrasApostaMatriz->setRange(-1000000, 1000000);
    spinCondicao2 = named(new QSpinBox, "spinCondicao2");
    spinCondicao2->setRange(0, m_game->drawnPerContest);
    spinCondicao2->setValue(m_game->drawnPerContest);
    chkAcumular2 = named(new QCheckBox(QStringLiteral("Acumular")), "chkAcumular2");
    lboxTestesGerados = named(new QListWidget, "lboxTestesGerados");
    lboxMatrizes = named(new QListWidget, "lboxMatrizes");
    // One line per block: thousands of them lay out without measuring each.
    lboxTestesGerados->setUniformItemSizes(true);
    lboxMatrizes->setUniformItemSizes(true);
    lboxNumApostasMatrizes = named(new QListWidget, "lboxNumApostasMatrizes");
    lboxNumApostasMatrizes->setMaximumHeight(44);
    lblNumMatrizes = label("lblNumMatrizes");
    radioDeixarApostasMatriz = named(new QRadioButton(QStringLiteral("Deixar")), "radioDeixarApostasMatriz");
    radioExcluirApostasMatriz = named(new QRadioButton(QStringLiteral("Excluir")), "radioExcluirApostasMatriz");
    btnTestarPorMatriz = button(QStringLiteral("Testar"), "btnTestarPorMatriz");
    auto *keep = button(QStringLiteral("Executar"), "btnDeixarExcluirApostasMatrizes");
    auto *widen = button(QStringLiteral("Executar"), "btnAddPedrasApostaMatriz");
    auto *toSimple = button(QStringLiteral("Conferência Simples"), "btnApostasMatzParaConfSimples");
    auto *unionsToSimple
        = button(QStringLiteral("Enviar Para Conferência Simples"), "btnEnviarMatrizesParaRezezizoverAimples");

    auto *openBets = button(QStringLiteral("Abrir Jogos"), "btnAbrirJogosMatrizes");
    auto *saveBets = button(QStringLiteral("Salvar"), "btnSalvarApostaaMatrizes");
    auto *saveUnions = button(QStringLiteral("Salvar"), "btnSalvarListaMatrizes");
    auto *zeroAccum = button(QStringLiteral("Zerar Acumulado"), "btnZerarAcumulado2");

    dbgMatrizes = named(new QTableView, "dbgMatrizes");
    dbgMatrizes->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgMatrizes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dbgMatrizes->verticalHeader()->setDefaultSectionSize(20);
    dbgMatrizes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPontosMatriz = named(new QTableView, "dbgPontosMatriz");
    dbgPontosMatriz->verticalHeader()->setDefaultSectionSize(20);
    dbgPontosMatriz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPremiacaoMatrizes = named(new QTableView, "dbgPremiacaoMatrizes");
    dbgPremiacaoMatrizes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dbgPremiacaoMatrizes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Look::showEveryRow(dbgPremiacaoMatrizes);

    auto *bets = new QGroupBox(QStringLiteral("Apostas"));
    auto *bl = new QVBoxLayout(bets);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(openBets);
    fileRow->addWidget(saveBets);
    fileRow->addStretch();
    bl->addLayout(fileRow);
    bl->addWidget(dbgMatrizes, 1);
    bl->addWidget(lboxNumApostasMatrizes);
    bl->addWidget(toSimple);
    auto *blocks = new QGroupBox(QStringLiteral("Matrizes"));
    auto *ml = new QVBoxLayout(blocks);
    ml->addWidget(lboxMatrizes, 1);
    ml->addWidget(lblNumMatrizes);
    auto *unionRow = new QHBoxLayout;
    unionRow->addWidget(saveUnions);
    unionRow->addWidget(unionsToSimple);
    ml->addLayout(unionRow);
    auto *tests = new QGroupBox(QStringLiteral("Testes Gerados"));
    auto *tl = new QVBoxLayout(tests);
    tl->addWidget(lboxTestesGerados);
    auto *points = new QGroupBox(QStringLiteral("Pontuação"));
    auto *pl = new QVBoxLayout(points);
    pl->addWidget(dbgPontosMatriz);
    auto *prizes = new QGroupBox(QStringLiteral("Premiação (R$) "));
    auto *prl = new QVBoxLayout(prizes);
    prl->addWidget(dbgPremiacaoMatrizes);
    auto *accRow = new QHBoxLayout;
    accRow->addWidget(chkAcumular2);
    accRow->addWidget(zeroAccum);
    accRow->addStretch();
    prl->addLayout(accRow);

    auto *controls = new QGridLayout;
    controls->addWidget(new QLabel(QStringLiteral("Nr. de apostas por matriz")), 0, 0);
    controls->addWidget(spinApostasPorMatriz, 0, 1);
    controls->addWidget(new QLabel(QStringLiteral("Condição")), 0, 2);
    controls->addWidget(spinCondicao2, 0, 3);
    controls->addWidget(btnTestarPorMatriz, 0, 5);
    controls->addWidget(radioDeixarApostasMatriz, 1, 0);
    controls->addWidget(radioExcluirApostasMatriz, 1, 1);
    controls->addWidget(spinDeixarExcluirApostasMatrizes, 1, 2);
    controls->addWidget(new QLabel(QStringLiteral("apostas de cada matriz")), 1, 3, 1, 2);
    controls->addWidget(keep, 1, 5);
    controls->addWidget(new QLabel(QStringLiteral("Adicionar")), 2, 0);
    controls->addWidget(spinAddPedrasApostaMatriz, 2, 1);
    auto *widenText = new QLabel(QStringLiteral("pedras a cada aposta, escolhidas de suas respectivas matrizes de origem "
                                                "e que não estejam presentes na própria aposta."));
    widenText->setWordWrap(true);
    controls->addWidget(widenText, 2, 2, 1, 3);
    controls->addWidget(widen, 2, 5);

    l->addWidget(bets, 0, 0, 2, 1);
    l->addWidget(blocks, 0, 1);
    l->addWidget(tests, 0, 2);
    l->addWidget(points, 1, 1);
    l->addWidget(prizes, 1, 2);
    l->addLayout(controls, 2, 0, 1, 3);
    l->setColumnStretch(0, 3);
    l->setColumnStretch(1, 2);
    l->setColumnStretch(2, 2);
    l->setRowStretch(0, 1);
    l->setRowStretch(1, 1);

    connect(openBets, &QPushButton::clicked, this, &CheckWorkbench::btnAbrirJogosMatrizesClick);
    connect(saveBets, &QPushButton::clicked, this, &CheckWorkbench::btnSalvarApostaaMatrizesClick);
    connect(saveUnions, &QPushButton::clicked, this, &CheckWorkbench::btnSalvarListaMatrizesClick);
    connect(zeroAccum, &QPushButton::clicked, this, &CheckWorkbench::btnZerarAcumulado2Click);
    connect(btnTestarPorMatriz, &QPushButton::clicked, this, &CheckWorkbench::btnTestarPorMatrizClick);
    connect(keep, &QPushButton::clicked, this, &CheckWorkbench::btnDeixarExcluirApostasMatrizesClick);
    connect(widen, &QPushButton::clicked, this, &CheckWorkbench::btnAddPedrasApostaMatrizClick);
    connect(toSimple, &QPushButton::clicked, this, &CheckWorkbench::btnApostasMatzParaConfSimplesClick);
    connect(unionsToSimple, &QPushButton::clicked, this,
            &CheckWorkbench::btnEnviarMatrizesParaRezezizoverAimplesClick);
    return tab;
}

// Runs once, as the constructor's last step. With an engine it first makes the models and gives
// them to the grids; the reset, the contest lists, the pad index and the panel cells follow in any
// case, so a window without an engine is complete but has no tables.
void CheckWorkbench::firstShow()
{
    GameCheckEngine *e = engine();
    if (e) {
        // The models read the engine's tables in place. Those tables outlast the window, while the
        // models are its children and go with it.
        m_betModel = new MemoryTableModel(&e->cdsAposta, this);
        m_pointsModel = new MemoryTableModel(&e->cdsPontos, this);
        m_prizeModel = new MemoryTableModel(&e->cdsPremiacao, this);
        m_prizeModel->setColumns({{QStringLiteral("premio"), QStringLiteral("Prêmio"), {}},
                                  {QStringLiteral("quant"), QStringLiteral("Quant."), Qt::AlignRight | Qt::AlignVCenter},
                                  {QStringLiteral("rateio"), QStringLiteral("Rateio (CEF)"), {}},
                                  {QStringLiteral("ganho"), QStringLiteral("Ganho"), {}},
                                  {QStringLiteral("acumul"), QStringLiteral("Acumulado"), {}}});
        setupPointsGrid();

        m_betProxy = new StyledProxy(
            [this](const QModelIndex &i, int role, bool &handled) -> QVariant {
                // Asked for again at each call instead of keeping the pointer from firstShow, so a
                // cell painted while there is no created engine falls back to its plain look.
                const GameCheckEngine *eng = engine();
                // Columns 0 and 1 hold the bet's nr and its points, and the last row is TOTAL;
                // none of them takes a colour. The rows are counted in the model as it shows now,
                // so the last row is also the right one under a filter.
                if (!eng || i.column() < 2 || i.row() >= i.model()->rowCount() - 1)
                    return {};
                if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole)
                    return {};
                const QString text = i.data(Qt::DisplayRole).toString();
                // This window's own drawn list: the engine's outlives the window and its contest.
                const bool drawn = !text.isEmpty() && !lboxSorteados->findItems(text, Qt::MatchExactly).isEmpty();
                // The row on the screen need not be the line's place in the list. The nr in column
                // 0 leads to it through lineOfRow, which also knows a fixed subset; TOTAL or an
                // unknown nr gives -1 and counts as unmarked.
                const int line = lineOfRow(i.siblingAtColumn(0).data().toInt());
                const bool marked = line >= 0 && line < m_bets->count() && m_bets->isSelected(line);
                // From here on the answer is final even when it is empty: a cell neither drawn nor
                // marked gets no colour, whatever the model underneath would say.
                handled = true;
                if (role == Qt::FontRole) {
                    if (!drawn)
                        return {};
                    QFont f;
                    f.setBold(true);
                    return f;
                }
                // A drawn number wins over the mark of its row, so inside a green bet it still
                // stands white on grey.
                if (drawn)
                    return role == Qt::BackgroundRole ? QColor(Qt::gray) : QColor(Qt::white);
                if (marked)
                    return role == Qt::BackgroundRole ? QColor(Qt::darkGreen) : QColor(Qt::white);
                return {};
            },
            this);
        m_betProxy->setSourceModel(m_betModel);
        dbgApostas->setModel(m_betProxy);

        m_pointsProxy = new StyledProxy(
            [](const QModelIndex &i, int role, bool &handled) -> QVariant {
                if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
                    return {};
                const bool betRow = i.siblingAtColumn(0).data().toString() != QLatin1String("TOTAL");
                if (betRow && i.column() > 0 && i.data(Qt::DisplayRole).toString() == QLatin1String("x")) {
                    handled = true;
                    return kBarGrey;
                }
                if (role == Qt::ForegroundRole) {
                    handled = true;
                    return QColor(Qt::black);
                }
                return {};
            },
            this);
        m_pointsProxy->setSourceModel(m_pointsModel);
        dbgPontos->setModel(m_pointsProxy);

        m_prizeProxy = prizeProxy(this);
        m_prizeProxy->setSourceModel(m_prizeModel);
        dbgPremiacao->setModel(m_prizeProxy);

        // The blocks tab: its bets, points per block and prizes, the last drawn as the
        // simple check's prize grid.
        m_blockBetModel = new MemoryTableModel(&e->cdsApostasMatrizes, this);
        dbgMatrizes->setModel(m_blockBetModel);
        m_blockPointsModel = new MemoryTableModel(&e->cdsPontosMatriz, this);
        setupBlockPointsGrid();
        dbgPontosMatriz->setModel(m_blockPointsModel);
        m_blockPrizeModel = new MemoryTableModel(&e->cdsPremiacaoMatrizes, this);
        // Copies the columns of the simple check's prize grid, which must have been set by now; a
        // change to them thus reaches both grids.
        m_blockPrizeModel->setColumns(m_prizeModel->columns());
        auto *blockPrizeProxy = prizeProxy(this);
        blockPrizeProxy->setSourceModel(m_blockPrizeModel);
        dbgPremiacaoMatrizes->setModel(blockPrizeProxy);
        // The marks live in the bet list and not in the bet table, so no signal of the table tells
        // the grid that they changed. It is repainted from here.
        connect(m_bets, &BetListModel::selectionChanged, dbgApostas->viewport(), qOverload<>(&QWidget::update));
    }

    // The panel has no cells at this point. The reset ends in paintPanel, which passes over
    // missing cells, and the panel is painted again once they are made below.
    ResetWorkbench();
    for (int n = m_game->firstNumber; n <= m_game->lastNumber; ++n)
        lboxDisponiveis->addItem(numberText(n));

    fillContestLists();

    // Indexed by the number itself, hence one slot more than the last number. A button's number is
    // read from its text, so 00 goes to slot 0; a text that is no number reads as 0 as well.
    m_padIndex = QList<QPushButton *>(m_game->lastNumber + 1, nullptr);
    for (QPushButton *b : pnlPedrasAV->findChildren<QPushButton *>()) {
        const int n = b->text().toInt();
        if (n >= 0 && n < m_padIndex.size())
            m_padIndex[n] = b;
        b->setProperty("tag", 0);
    }
    // The button 00 answers for both 0 and 100. This needs a lastNumber of at least 100, or the
    // slot would not exist.
    if (m_game->hundredStoredAsZero)
        m_padIndex[100] = m_padIndex[0];

    const int cols = grdPainelPedras->columnCount();
    // Cells are filled row by row: in 10 columns the twelfth number has i = 11 and goes to row 1,
    // column 1. paintPanel walks the numbers in the same way and has to keep to it.
    for (int n = m_game->firstNumber, i = 0; n <= m_game->lastNumber; ++n, ++i) {
        auto *item = new QTableWidgetItem(numberText(n));
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
        grdPainelPedras->setItem(i / cols, i % cols, item);
    }
    paintPanel();
    m_blockLines.clear();
}

// Every stored contest, the latest first (the initial list the other way round).
void CheckWorkbench::fillContestLists()
{
    // Without an engine the latest contest is 0, both loops below do nothing, and the boxes are
    // left empty.
    GameCheckEngine *e = engine();
    const int latest = e ? e->LatestContest() : 0;
    // The advanced tab keeps its choices through a refresh; it has none at start.
    const QString first = cbxConcursoInicialAV->currentText(), last = cbxConcursoFinalAV->currentText(),
                  manual = cbxConcursoManualAV->currentText();
    for (QComboBox *c : {cboxConcursos, cbxConcursoFinalAV, cbxConcursoManualAV, cbxConcursoInicialAV})
        c->clear();
    for (int c = latest; c >= 1; --c) {
        cboxConcursos->addItem(QString::number(c));
        cbxConcursoFinalAV->addItem(QString::number(c));
        cbxConcursoManualAV->addItem(QString::number(c));
    }
    for (int c = 1; c <= latest; ++c)
        cbxConcursoInicialAV->addItem(QString::number(c));
    cboxConcursos->setCurrentIndex(-1);
    // The choices come back by text because positions shift. With 12 contests, number 10 stands at
    // index 2 of a box that runs downwards; with 13 it stands at index 3. A text that is not found
    // gives -1, which means no choice.
    cbxConcursoInicialAV->setCurrentIndex(cbxConcursoInicialAV->findText(first));
    cbxConcursoFinalAV->setCurrentIndex(cbxConcursoFinalAV->findText(last));
    cbxConcursoManualAV->setCurrentIndex(cbxConcursoManualAV->findText(manual));
}

// ---------------------------------------------------------------------------- bet list

void CheckWorkbench::LoadFromText(const QString &text)
{
    // All characters are tested before anything changes. Latin-1 ends at 0xFF, so a character
    // above it would be lost in toLatin1 and the list would hold another text than the one given.
    for (QChar c : text)
        if (c.unicode() > 0xFF) {
            // Not a text the hand-off can carry: the line check names the line.
            const BetTextReading reading = readBetText(text, *m_game);
            throw LineFormatError(reading.ok() ? QStringLiteral("O texto não é Latin-1") : reading.message);
        }
    LoadFromBytes(text.toLatin1());
}

// All or nothing: the text is checked whole before the workbench is touched, so a thrown
// LineFormatError leaves the former bets in place. The masks made by the same reading are not used
// here.
void CheckWorkbench::LoadFromBytes(QByteArray text)
{
    const HourglassScope hourglass;
    BetBytesReading reading = readBetBytes(std::move(text), *m_game);
    if (!reading.ok())
        throw LineFormatError(reading.message);
    LoadCheckedLines(std::move(reading.lines));
}

// Takes lines that the caller has already checked; nothing here looks at them again. The reset has
// to come first, since it empties the list. It also turns the test button off, which is why that
// is turned on again below.
void CheckWorkbench::LoadCheckedLines(CompactLines lines)
{
    const HourglassScope hourglass;
    ResetWorkbench();
    m_bets->setLines(std::move(lines));
    pnlMarcarApostas->setEnabled(true);
    btnConferirTeste->setEnabled(true);
    // Paints at once, because building the table below keeps the window's thread busy and the new
    // list would otherwise show only afterwards.
    repaint();
    rebuildFromList();
}

// Puts lines into the list without checking them, and leaves the table as it is: the caller has to
// go on with rebuildFromList or showWholeList, or grid and list no longer agree.
void CheckWorkbench::setBetLines(const QStringList &lines, bool append)
{
    CompactLines compact;
    // The sizes are added up first, one byte for each character, so that the compact list can
    // reserve its room in one go.
    qsizetype bytes = 0;
    for (const QString &l : lines)
        bytes += l.size();
    compact.reserve(lines.size(), bytes);
    for (const QString &l : lines)
        compact.append(QStringView(l));
    if (append)
        m_bets->appendLines(compact);
    else
        m_bets->setLines(std::move(compact));
}

// On false the bets are as they were: the column rule, the reading and the line check each return
// before the list changes. On success the filter, the fixed subset and the marks are dropped,
// since they refer to rows of the former table, and the table is built anew. The drawn list is
// left alone, which btnAbrirArqJogosClick counts on.
bool CheckWorkbench::LoadBetFile(const QString &fileName)
{
    try {
        m_mask->LoadRuleFor(fileName);
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return false;
    }
    const HourglassScope hourglass;
    QByteArray bytes;
    if (const PlayerFile::Result read = PlayerFile::readAll(fileName, bytes); !read.ok()) {
        Dialogs::errorBox(read.message);
        return false;
    }
    BetFileLines reading = readBetFileLines(std::move(bytes), TCriptografia::IsScrambledFileName(fileName), *m_game);
    if (!reading.ok()) {
        Dialogs::messageDlg(reading.error, Dialogs::DlgType::Warning, Dialogs::Ok);
        return false;
    }
    if (chkNaoApagarJogos->isChecked())
        m_bets->appendLines(reading.lines);
    else
        m_bets->setLines(std::move(reading.lines));
    repaint();

    spinApostasPorMatriz->setValue(1);
    if (GameCheckEngine *e = engine())
        e->cdsPontosMatriz.emptyTable();
    lboxTestesGerados->clear();
    if (m_game->code == GameCode::DuplaSena || m_game->code == GameCode::Lotomania)
        lboxMatrizes->clear();
    spinDeixarExcluirApostasMatrizes->setValue(0);
    spinAddPedrasApostaMatriz->setValue(0);

    m_bets->clearSelection();
    radioExcluirSalvarMarcs->setProperty("choice", 0);
    for (QRadioButton *r : {radioMarcadas, radioNaoMarcadas}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so the
        // exclusiveness is lifted for a moment. ResetWorkbench and btnDesmarcarTodasClick do the
        // same to get back to no choice at all.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    spinMarcarLinhas->setValue(0);
    if (GameCheckEngine *e = engine())
        e->cdsAposta.setFiltered(false);
    m_filterText.clear();
    m_rowLines.clear();

    pnlMarcarApostas->setEnabled(!m_bets->isEmpty());
    rebuildFromList();
    btnConferirTeste->setEnabled(!m_bets->isEmpty());
    return true;
}

// The sender's column mask is copied before the table is rebuilt, because setupBetGrid hides
// columns by it. The lines themselves are taken without a check.
void CheckWorkbench::TakeBetLines(const QStringList &lines, const TControlColunas &mask)
{
    m_mask->CopyFrom(mask);
    setBetLines(lines, chkNaoApagarJogos->isChecked());
    showWholeList();
}

// The filter and the fixed subset go before the rebuild: positions in m_rowLines hold only for the
// list they were made from and would name other bets in a new one.
void CheckWorkbench::showWholeList()
{
    if (GameCheckEngine *e = engine())
        e->cdsAposta.setFiltered(false);
    m_filterText.clear();
    m_rowLines.clear();
    pnlMarcarApostas->setEnabled(!m_bets->isEmpty());
    btnConferirTeste->setEnabled(!m_bets->isEmpty());
    rebuildFromList();
}

// Builds the table from the given lines instead of the whole list, as rebuildTable needs for a
// fixed subset. An engine error is shown but does not end the method, so the ranges, labels and
// buttons are brought up to date either way.
void CheckWorkbench::RebuildBetTable(const QStringList &lines)
{
    if (GameCheckEngine *e = engine()) {
        try {
            e->LoadBets(lines);
        } catch (const CheckEngineError &err) {
            Dialogs::errorBox(err.message());
        }
    }
    afterTableLoaded();
}

// The bet table from the list itself, read in place.
void CheckWorkbench::rebuildFromList()
{
    if (GameCheckEngine *e = engine()) {
        try {
            e->LoadBetLines(m_bets->lines());
        } catch (const CheckEngineError &err) {
            Dialogs::errorBox(err.message());
        }
    }
    afterTableLoaded();
}

// Every rebuild of the bet table ends here, so whatever depends on the table belongs in this
// method: the marking range, the grid's columns, the number pool, the count and the filter
// buttons.
void CheckWorkbench::afterTableLoaded()
{
    const int bets = m_bets->count();
    // The range goes before the value, since a spin box cuts a value to the limits it has at that
    // moment. After an empty load both are 0.
    spinMarcarLinhas->setRange(bets > 0 ? 1 : 0, bets);
    spinMarcarLinhas->setValue(bets > 0 ? 1 : 0);
    setupBetGrid();
    ShowNumberPool();
    showBetCount();
    dbgApostas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    updateFilterButtons();
}

void CheckWorkbench::setupBetGrid()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    QList<MemoryTableModel::Column> cols;
    cols.append({QStringLiteral("nr"), QStringLiteral("Aposta"), Qt::AlignRight | Qt::AlignVCenter});
    cols.append({QStringLiteral("pontos"), QStringLiteral("Pontos"), {}});
    const int fields = e->cdsAposta.fieldCount();
    // The numbers start at field 2, after nr and pontos, so field 2 is headed D01 and field 7 is
    // headed D06.
    for (int f = 2; f < fields; ++f)
        cols.append({e->cdsAposta.fields().at(f).name, QStringLiteral("D") + twoDigits(f - 1), Qt::AlignCenter});
    m_betModel->setColumns(cols);
    dbgApostas->setColumnWidth(0, 40);
    dbgApostas->setColumnWidth(1, 40);
    // Runs over all the number columns and not just the masked ones, so that a column hidden by an
    // earlier mask shows again. The mask counts numbers from 1 and the grid has two columns before
    // them: position 1 is column 2.
    for (int c = 2; c < fields; ++c) {
        dbgApostas->setColumnWidth(c, 28);
        dbgApostas->setColumnHidden(c, m_mask->Positions().contains(c - 1));
    }
    dbgApostas->horizontalHeader()->setVisible(true);
}

// Columns are tied to the table by field name (pts0, pts1 and so on), which leaves each game free
// to show them in its own order. Lotofácil runs from the most hits down to 0, Lotomania puts 0
// first and then runs down from the most, and the others run upwards from 0.
void CheckWorkbench::setupPointsGrid()
{
    const int d = m_game->drawnPerContest;
    QList<MemoryTableModel::Column> cols;
    auto pts = [](int k) { return QStringLiteral("pts%1").arg(k); };
    auto ponto = [](int k) { return k < 2 ? QStringLiteral("%1 Ponto").arg(k) : QStringLiteral("%1 Pontos").arg(k); };
    switch (m_game->code) {
    case GameCode::Lotofacil:
        cols.append({QStringLiteral("nr"), QStringLiteral("Concurso"), {}});
        for (int k = d; k >= 0; --k)
            cols.append({pts(k), ponto(k), {}});
        break;
    case GameCode::Lotomania:
        cols.append({QStringLiteral("nr"), QStringLiteral("Aposta"), {}});
        cols.append({pts(0), QStringLiteral("0 Ac"), {}});
        for (int k = d; k >= 1; --k)
            cols.append({pts(k), QStringLiteral("%1 Ac").arg(k), {}});
        break;
    default:
        cols.append({QStringLiteral("nr"), QStringLiteral(" Aposta"), {}});
        for (int k = 0; k <= d; ++k)
            cols.append({pts(k), ponto(k), {}});
        break;
    }
    m_pointsModel->setColumns(cols);
}

// The same field names and the same order for each game as in setupPointsGrid, here for the points
// of each block. A change to the order has to be made in both.
void CheckWorkbench::setupBlockPointsGrid()
{
    const int d = m_game->drawnPerContest;
    QList<MemoryTableModel::Column> cols{{QStringLiteral("nr"), QStringLiteral("Matriz"), {}}};
    auto pts = [](int k) { return QStringLiteral("pts%1").arg(k); };
    auto ac = [](int k) { return QStringLiteral("%1 AC").arg(k); };
    switch (m_game->code) {
    case GameCode::Lotofacil:
        for (int k = d; k >= 0; --k)
            cols.append({pts(k), ac(k), {}});
        break;
    case GameCode::Lotomania:
        cols.append({pts(0), ac(0), {}});
        for (int k = d; k >= 1; --k)
            cols.append({pts(k), ac(k), {}});
        break;
    default:
        for (int k = 0; k <= d; ++k)
            cols.append({pts(k), k < 2 ? QStringLiteral("%1 Ponto").arg(k) : QStringLiteral("%1 Pontos").arg(k), {}});
        break;
    }
    m_blockPointsModel->setColumns(cols);
}

// The block bets: "Aposta", then one narrow centred column per number.
void CheckWorkbench::SetupBlockGrid()
{
    GameCheckEngine *e = engine();
    if (!e || !m_blockBetModel)
        return;
    const MemoryTable &t = e->cdsApostasMatrizes;
    QList<MemoryTableModel::Column> cols{{QStringLiteral("nr"), QStringLiteral("Aposta"), Qt::AlignRight | Qt::AlignVCenter}};
    // A closed table leaves the nr column alone. There is no points field in this table, so the
    // numbers start at field 1, which is D01, and not at field 2 as in the bet table.
    const int fields = t.isOpen() ? t.fieldCount() : 1;
    for (int f = 1; f < fields; ++f)
        cols.append({t.fields().at(f).name, QStringLiteral("D") + twoDigits(f), Qt::AlignCenter});
    m_blockBetModel->setColumns(cols);
    dbgMatrizes->setColumnWidth(0, 40);
    for (int c = 1; c < fields; ++c)
        dbgMatrizes->setColumnWidth(c, 28);
}

QString CheckWorkbench::betCountText() const
{
    return lblNumJogos->text();
}

void CheckWorkbench::showBetCount()
{
    // With an engine the counts are those of its table, which holds fewer bets than the list while
    // a subset is fixed.
    GameCheckEngine *e = engine();
    int n = 0;
    int k = 0;
    bool open = false;
    if (e) {
        open = e->cdsAposta.isOpen();
        n = e->BetCount();
        k = e->BetNumberCount();
    } else {
        // Without an engine the list itself is the table.
        open = !m_bets->isEmpty();
        n = m_bets->count();
        // Lines can differ in size, so the largest one gives the count, just as a table needs
        // columns for its widest bet.
        for (int i = 0; i < n; ++i)
            k = std::max(k, int(m_bets->text(i).split(QLatin1Char(' '), Qt::SkipEmptyParts).size()));
    }
    QString text = n == 0 ? QStringLiteral("Nenhuma aposta")
                 : n == 1 ? QStringLiteral("Uma aposta")
                          : QString::number(n) + QStringLiteral(" apostas");
    if (open)
        text += QStringLiteral(" de ") + QString::number(k) + QStringLiteral(" dezenas");
    lblNumJogos->setText(text);
}

// Puts the window back to the state in which it opens: bets, drawn list, marks, filter and fixed
// subset all go. m_blockLines and the column mask are left alone. As the list is emptied too, a
// loader has to set its lines after this call.
void CheckWorkbench::ResetWorkbench()
{
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
    if (GameCheckEngine *e = engine()) {
        e->ClearResults();
        // Contests saved in the main program since the last look reach the lists.
        if (e->RefreshLatest())
            fillContestLists();
    }
    dbgApostas->horizontalHeader()->setVisible(false);
    lboxSorteados->clear();
    m_bets->clear();
    for (int i = 0; i < lvwDistrPedras->topLevelItemCount(); ++i)
        lvwDistrPedras->topLevelItem(i)->setText(1, QString());
    for (QLabel *l : {sttDataConcurso, lblTodasPedrasMatriz, lblTotalPedrasMatriz, lblAcertosMatriz, lblNumJogos,
                      sttSorteadosParaTestes, lblNumMatrizes})
        l->clear();
    sttQteSorteados->setText(QStringLiteral("0"));
    spinMarcarLinhas->setRange(0, 0);
    spinMarcarLinhas->setValue(0);
    for (QRadioButton *r : {radioMarcadas, radioNaoMarcadas}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    chkNaoApagarJogos->setChecked(false);
    m_rowLines.clear();
    m_filterText.clear();
    // The window of marked bets is shared by the workbenches, so it is hidden only while it shows
    // the table of this game's engine.
    if (FMostrarMarcadas && FMostrarMarcadas->boundTable() == (engine() ? &engine()->cdsMarcadas : nullptr))
        FMostrarMarcadas->hide();
    cboxConcursos->setCurrentIndex(-1);
    chkAcumular->setChecked(false);
    btnConferirTeste->setEnabled(false);
    // Comes last because the panel takes its colours from the drawn list, which has been cleared
    // above.
    paintPanel();
}

QStringList CheckWorkbench::betLines() const
{
    QStringList out;
    out.reserve(m_bets->count());
    for (int i = 0; i < m_bets->count(); ++i)
        out << m_bets->text(i);
    return out;
}

// A game with its own dialog starts in the folder of the last file chosen; the others start in the
// program folder each time. A cancelled dialog gives an empty name and false, and the remembered
// folder stays.
bool CheckWorkbench::askBetFileName(QString &fileName)
{
    const bool own = memberOf(m_game->codeValue())->ownOpenDialog;
    const QString folder = own && !m_openFolder.isEmpty() ? m_openFolder : ProgramFolder::path();
    m_openFile = Dialogs::openFileName(QStringLiteral("Escolher arquivo com jogos"), folder, kOpenFilter);
    if (own && !m_openFile.isEmpty())
        m_openFolder = QFileInfo(m_openFile).absolutePath();
    fileName = m_openFile;
    return !fileName.isEmpty();
}

void CheckWorkbench::btnAbrirArqJogosClick()
{
    QString name;
    // The tests run from left to right: nothing loads without a name, and the bets are checked
    // again only after a load that worked and with a full draw on the screen. A partly filled draw
    // waits for the player's own command.
    if (askBetFileName(name) && LoadBetFile(name) && lboxSorteados->count() == m_game->drawnPerContest)
        RecheckBets();
}

// Goes through LoadBetFile like any other file, so its lines are checked as well, and they are
// added to the list instead of replacing it while chkNaoApagarJogos is checked.
void CheckWorkbench::SpeedButton1Click()
{
    const QString path = ProgramFolder::file(kInternalFile);
    if (!QFileInfo::exists(path)) {
        Dialogs::errorBox(QStringLiteral("O arquivo %1 não existe").arg(QDir::toNativeSeparators(path)));
        return;
    }
    LoadBetFile(path);
}

// Writes the whole list over the internal file without a question; marks, filter and the choice
// between marked and unmarked play no part. The lines are plain text, one bet each.
void CheckWorkbench::btnSalvarInternosClick()
{
    const QString path = ProgramFolder::file(kInternalFile);
    QString error;
    if (!writeLinesFile(path, betLines(), error))
        Dialogs::errorBox(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(QDir::toNativeSeparators(path), error));
}

// Gives 1 for the marked lines, 2 for the unmarked ones and 0 when neither button is on. The
// callers treat 0 differently: saving then takes every line, deleting takes none.
int CheckWorkbench::saveChoice() const
{
    return radioMarcadas->isChecked() ? 1 : radioNaoMarcadas->isChecked() ? 2 : 0;
}

void CheckWorkbench::btnSalvarApostasClick()
{
    if (m_bets->isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Você precisa ter jogos para salvar"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    QString name = Dialogs::saveFileName(QStringLiteral("Salvando Apostas"), ProgramFolder::path(), kSaveFilter,
                                         QString(), Dialogs::Overwrite::CallerAsks);
    if (name.isEmpty())
        return;
    // The file's own extension decides the form, so that opening it again reads it
    // the way it was written; a name typed without one is a text file.
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    // Asked after the ending has been added, so that the question is about the file really
    // written: a typed jogos asks about jogos.txt. The dialog was told to leave this question to
    // its caller.
    if (QFileInfo::exists(name)
        && Dialogs::messageDlg(QStringLiteral("O arquivo: ") + name + QStringLiteral(" já existe. Deseja sobrepor ?"),
                               Dialogs::DlgType::Confirmation, Dialogs::Yes | Dialogs::No)
               != Dialogs::Yes)
        return;
    const bool scrambled = TCriptografia::IsScrambledFileName(name);
    const int choice = saveChoice();
    QStringList out;
    // Choice 1 passes over the unmarked lines, choice 2 over the marked ones, and 0 over none.
    // Each line is encoded by itself, so a scrambled file also has one bet to a line.
    for (int i = 0; i < m_bets->count(); ++i) {
        if ((choice == 1 && !m_bets->isSelected(i)) || (choice == 2 && m_bets->isSelected(i)))
            continue;
        const QString line = m_bets->text(i);
        out << (scrambled ? TCriptografia::EncodeLine(line) : line);
    }
    QString error;
    if (!writeLinesFile(name, out, error))
        Dialogs::errorBox(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(QDir::toNativeSeparators(name), error));
}

// List and table are sorted separately: first every line of the list, then the numbers in the
// engine's rows. Numbers change columns in this, so the hits under each column have to be counted
// again.
void CheckWorkbench::btnOrdenarDezenasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    {
        // One batch spans the changes to all the lines, and the inner block ends it before the
        // engine starts on the table.
        BetListModel::Batch batch(*m_bets);
        for (int i = 0; i < m_bets->count(); ++i)
            m_bets->setText(i, TFuncoes::SortLine(m_bets->text(i)));
    }
    e->SortBetNumbers();
    CountColumnHits();
    dbgApostas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CheckWorkbench::btnOrdenarApostasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    if (!m_rowLines.empty()) {
        // A fixed subset: the table is built again from the subset's lines in their
        // new order (the engine rewrites only a table of the whole list).
        QHash<QString, int> wanted;
        // Sorting moves the lines, so the old positions are useless afterwards and the subset is
        // found again by text. The counts take care of equal bets: a text fixed twice that stands
        // three times in the list takes the first two of its places.
        for (int l : m_rowLines)
            ++wanted[m_bets->text(l)];
        m_bets->setSorted(true);
        std::vector<int> subset;
        for (int i = 0; i < m_bets->count(); ++i) {
            auto it = wanted.find(m_bets->text(i));
            if (it != wanted.end() && it.value() > 0) {
                --it.value();
                subset.push_back(i);
            }
        }
        // Has to be in place before rebuildTable, which takes the table's lines from it.
        m_rowLines = std::move(subset);
        rebuildTable();
        e->cdsAposta.first();
        return;
    }
    m_bets->setSorted(true);
    QList<GameCheckEngine::RatedLine> rated;
    rated.reserve(m_bets->count());
    for (int i = 0; i < m_bets->count(); ++i)
        rated.append({m_bets->text(i), 0});
    try {
        e->RewriteBets(rated);
    } catch (const CheckEngineError &err) {
        Dialogs::errorBox(err.message());
    }
    e->cdsAposta.first();
}

void CheckWorkbench::btnLimparTudoClick()
{
    ResetWorkbench();
}

void CheckWorkbench::betGridClicked(int row)
{
    GameCheckEngine *e = engine();
    if (!e || row < 0 || row >= e->cdsAposta.recordCount())
        return;
    const auto r = e->cdsAposta.rowAt(row);
    bool isBet = false;
    // TOTAL does not read as a number, so a click on that row opens no menu.
    const int nr = r.string(0).toInt(&isBet);
    if (!isBet)
        return;
    QStringList numbers;
    // Columns hidden by the mask are left out, so the menu shows the bet as the grid does; empty
    // fields of a shorter bet are passed over.
    for (int f = 2; f < e->cdsAposta.fieldCount(); ++f)
        if (!dbgApostas->isColumnHidden(f) && !r.isNull(f) && !r.string(f).isEmpty())
            numbers << r.string(f);
    ppmnuMostrarAposta->clear();
    ppmnuMostrarAposta->addAction(QStringLiteral("Aposta nr. ") + QString::number(nr));
    ppmnuMostrarAposta->addAction(numbers.join(QLatin1Char(' ')));
    // The menu is filled even while the window is hidden; only popping it up needs a place on the
    // screen.
    if (isVisible())
        ppmnuMostrarAposta->popup(lblNumJogos->mapToGlobal(QPoint(0, lblNumJogos->height())));
}

// ---------------------------------------------------------------------------- simple check

QStringList CheckWorkbench::drawnNumbers() const
{
    // The list on the screen is itself the record of the draw: checks, cell colours, statistics
    // and pool hits all read it from here, and no second copy has to follow it.
    QStringList out;
    for (int i = 0; i < lboxSorteados->count(); ++i)
        out << lboxSorteados->item(i)->text();
    return out;
}

void CheckWorkbench::setDrawn(const QStringList &numbers)
{
    lboxSorteados->clear();
    for (const QString &n : numbers)
        if (!n.trimmed().isEmpty())
            lboxSorteados->addItem(n.trimmed());
}

void CheckWorkbench::cboxConcursosChange()
{
    GameCheckEngine *e = engine();
    if (!e || cboxConcursos->currentIndex() < 0)
        return;
    const int contest = cboxConcursos->currentText().toInt();
    // The engine has to hold the contest before anything else happens, since the date and the
    // numbers below are read from it. When this fails the method ends before the points table and
    // the drawn list are touched.
    if (!e->LoadContest(contest)) {
        // A contest missing from the results would show an empty date and no numbers.
        sttDataConcurso->clear();
        Dialogs::messageDlg(QStringLiteral("O concurso %1 não foi encontrado no banco de dados").arg(contest),
                            Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    sttDataConcurso->setText(e->DrawDate());
    // The check below fills the points table itself: its rows of zeros are not made first.
    resetPointsTable(m_bets->isEmpty() || e->BetCount() == 0);
    // Has to follow resetPointsTable, which clears the drawn list whether it fills the table or
    // not.
    setDrawn(e->DrawnNumbers());
    ShowDrawStats();
    ShowPoolHits();
    if (!m_bets->isEmpty())
        RecheckBets();
}

// Does nothing while the table has no bets or no number is drawn, so it can be called after any
// load without a test of one's own.
void CheckWorkbench::RecheckBets()
{
    GameCheckEngine *e = engine();
    if (!e || e->BetCount() == 0 || lboxSorteados->count() == 0)
        return;
    // The engine compares with the draw on its side; a typed draw reaches it as text.
    checkText(drawnNumbers().join(QLatin1Char(' ')));
    showPointsTab();
}

// Runs the check and then brings along what hangs on it: the marked bets carry points of their
// own, and the filter buttons depend on the draw. The two grids are repainted by hand because the
// cell colours also come from the drawn list, whose changes no table signals.
void CheckWorkbench::checkText(const QString &draw)
{
    GameCheckEngine *e = engine();
    if (!e)
        return;
    e->CheckWithText(draw, chkAcumular->isChecked());
    RefreshMarkedPoints();
    updateFilterButtons();
    dbgApostas->viewport()->update();
    dbgPontos->viewport()->update();
}

void CheckWorkbench::showPointsTab()
{
    PageControl2->setCurrentIndex(0);
}

void CheckWorkbench::ResetPointsTable()
{
    resetPointsTable(true);
}

// The drawn list is cleared in both cases; fill only decides whether each bet gets a row of zeros.
// A caller that checks straight afterwards passes false, since the check fills the table itself
// and the zeros would be made for nothing.
void CheckWorkbench::resetPointsTable(bool fill)
{
    lboxSorteados->clear();
    if (GameCheckEngine *e = engine(); e && fill) {
        MemoryTable &t = e->cdsPontos;
        MemoryTable::UpdateHold hold(t);
        t.emptyTable();
        const int fields = t.fieldCount();
        for (int f = 1; f < fields; ++f)
            t.knowTexts(f, {QStringLiteral("0")});
        // The rows are made on several threads, so the function uses only its own index and a
        // buffer of its own. 24 characters are enough for any 64-bit number; i counts from 0,
        // while the bets are numbered from 1.
        t.appendRowsInParallel(m_bets->count(), [fields](qsizetype i, RowFill &row) {
            char nr[24];
            const auto end = std::to_chars(nr, nr + sizeof nr, i + 1).ptr;
            row.setText(0, QLatin1StringView(nr, end - nr));
            for (int f = 1; f < fields; ++f)
                row.setText(f, QLatin1StringView("0"));
        });
    }
    if (lboxDisponiveis->count() > 0)
        lboxDisponiveis->setCurrentRow(0);
    ShowDrawStats();
}

void CheckWorkbench::CountColumnHits()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    MemoryTable &t = e->cdsAposta;
    const int rows = t.recordCount();
    const int fields = t.fieldCount();
    if (rows == 0)
        return;
    const std::vector<int> hits = e->ColumnHits(drawnNumbers());
    MemoryTable::UpdateHold hold(t);
    MemoryTable::KeepPosition keep(t);
    // Record numbers start at 1, so this is the last record, the TOTAL row that takes the sums.
    t.setRecNo(rows);
    t.edit();
    // The first hit count belongs to the first number of the bets, so field 2 takes hits[0]. The
    // loop ends with the shorter of the two, so neither is read past its end.
    for (int f = 2; f < fields && size_t(f - 2) < hits.size(); ++f)
        t.setString(f, QString::number(hits[size_t(f - 2)]));
    t.post();
}

void CheckWorkbench::RefreshMarkedPoints()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsMarcadas.isOpen() || e->cdsMarcadas.recordCount() == 0 || !e->cdsAposta.isOpen())
        return;
    // Rows are found by their nr, whatever filter or order the bet table shows.
    QHash<QString, qint64> points;
    // One pass puts the points in a hash, so that a large bet table is not searched again for
    // every marked bet.
    e->cdsAposta.forEachRow([&](qsizetype, const Row &r) { points.insert(r.string(0), r.integer(1)); });
    MemoryTable &m = e->cdsMarcadas;
    MemoryTable::UpdateHold hold(m);
    MemoryTable::KeepPosition keep(m);
    // Records count from 1 and the loop stops before the last one, where btnMarcarLinhasClick puts
    // TOTAL. A marked bet whose nr is no longer in the bet table keeps the points it has.
    for (int r = 1; r < m.recordCount(); ++r) {
        m.setRecNo(r);
        const auto it = points.constFind(m.string(0));
        if (it == points.cend() || m.string(0) == QLatin1String("TOTAL"))
            continue;
        m.edit();
        m.setInteger(1, it.value());
        m.post();
    }
}

void CheckWorkbench::ShowDrawStats()
{
    const Member &mb = *memberOf(m_game->codeValue());
    const QStringList drawn = drawnNumbers();
    sttQteSorteados->setText(QString::number(drawn.size()));
    lblNrPedrasSorteadas->setText(QString::number(drawn.size()));
    QList<int> counts(lvwDistrPedras->topLevelItemCount(), 0);
    for (const QString &t : drawn) {
        int n = t.toInt();
        // A drawn 00 reads as 0 but stands for 100 in such a game: it counts as even and belongs
        // to the last range, not the first.
        if (n == 0 && m_game->hundredStoredAsZero)
            n = 100;
        ++counts[n % 2 ? 0 : 1];
        // The first two rows are odd and even, the ranges follow. With ranges of 20, number 20
        // gives 2 + 19 / 20 = 2, number 21 gives 3 and 100 gives 2 + 99 / 20 = 6.
        const int range = 2 + (n - 1) / mb.rangeSize;
        // The lower bound is needed because division rounds towards zero: for n = 0, -1 / 20 is 0,
        // and the number would be counted in the first range.
        if (n >= 1 && range < counts.size())
            ++counts[range];
    }
    for (int i = 0; i < counts.size(); ++i)
        lvwDistrPedras->topLevelItem(i)->setText(1, twoDigits(counts[i]));
    paintPanel();
}

// The pool comes from the whole list, also while the table shows only a fixed subset of it.
void CheckWorkbench::ShowNumberPool()
{
    lblTodasPedrasMatriz->setText(m_bets->isEmpty() ? QString() : poolOfLines(m_bets->lines()));
    ShowPoolHits();
}

void CheckWorkbench::ShowPoolHits()
{
    // The label is where the pool is kept: this method, the random test and
    // btnMatrizParaConferenciaClick all read it back as numbers. It must therefore hold nothing
    // but the numbers and their blanks.
    const QString pool = lblTodasPedrasMatriz->text();
    if (pool.isEmpty())
        return;
    lblTotalPedrasMatriz->setText(QString::number(pool.split(QLatin1Char(' '), Qt::SkipEmptyParts).size())
                                  + QStringLiteral(" pedras"));
    const QStringList drawn = drawnNumbers();
    if (drawn.isEmpty())
        return;
    const int k = TFuncoes::CountHitsLines(pool, drawn.join(QLatin1Char(' ')));
    lblAcertosMatriz->setText(k == 0 ? QStringLiteral("Nenhum acerto")
                              : k == 1 ? QStringLiteral("Um acerto")
                                       : QString::number(k) + QStringLiteral(" acertos"));
}

// Splits the panel in halves twice: by the last digit, 1 to 5 against 6 to 9 and 0, and by the
// number against the game's split. With a split of 30, 25 is in quadrant 1, 30 in 2, 31 in 3 and
// 47 in 4. A game without a split gives 0.
int CheckWorkbench::QuadrantOf(int number) const
{
    const int split = memberOf(m_game->codeValue())->quadrantSplit;
    if (!split)
        return 0;
    const int d = number % 10;
    const bool low = d >= 1 && d <= 5;
    return number <= split ? (low ? 1 : 2) : (low ? 3 : 4);
}

// nullptr for a number outside the pad or without a button, and for every number once the window
// has closed, as closeEvent empties the index.
QPushButton *CheckWorkbench::padButton(int number) const
{
    return number >= 0 && number < m_padIndex.size() ? m_padIndex[number] : nullptr;
}

QString CheckWorkbench::panelCellText(int row, int column) const
{
    const QTableWidgetItem *item = grdPainelPedras->item(row, column);
    return item ? item->text() : QString();
}

void CheckWorkbench::paintPanel()
{
    const QStringList drawn = drawnNumbers();
    const int cols = grdPainelPedras->columnCount();
    for (int n = m_game->firstNumber, i = 0; n <= m_game->lastNumber; ++n, ++i) {
        QTableWidgetItem *item = grdPainelPedras->item(i / cols, i % cols);
        // The first reset paints before firstShow has made the cells, and there is nothing to
        // colour then.
        if (!item)
            continue;
        const QString text = numberText(n);
        const bool isDrawn = drawn.contains(text);
        item->setBackground(isDrawn ? QBrush(QColor(192, 192, 192)) : QBrush());
        item->setForeground(isDrawn ? (n % 2 ? QColor(Qt::red) : QColor(Qt::blue)) : QColor(Qt::gray));
        const int q = QuadrantOf(n);
        // Quadrant 0 is tested first because a game without a split has no boxes, and value would
        // give a nullptr to dereference. An unchecked box removes only the text; the cell keeps
        // its place and its background.
        const bool shown = q == 0 || m_quadrants.value(q - 1)->isChecked();
        item->setText(shown ? text : QString());
    }
}

void CheckWorkbench::btnDisponiveis2SorteadosClick()
{
    const QList<QListWidgetItem *> chosen = lboxDisponiveis->selectedItems();
    const int draw = m_game->drawnPerContest;
    // All or nothing: with 6 numbers to a draw and 4 already there, free is 2, and a selection of
    // 3 moves none of them. Numbers already drawn count in the selection here, though the loop
    // below does not add them twice.
    const int free = draw - lboxSorteados->count();
    if (chosen.isEmpty() || lboxSorteados->count() >= draw || free < chosen.size())
        return;
    const QStringList drawn = drawnNumbers();
    for (QListWidgetItem *i : chosen)
        if (!drawn.contains(i->text().trimmed()))
            lboxSorteados->addItem(i->text().trimmed());
    ShowDrawStats();
    lboxDisponiveis->clearSelection();
}

void CheckWorkbench::btnExcluiSorteadoClick()
{
    // Deleting a QListWidgetItem also takes it out of its list. selectedItems returns a list of
    // its own, so the loop is not disturbed by the rows that go.
    for (QListWidgetItem *i : lboxSorteados->selectedItems())
        delete i;
    ShowDrawStats();
}

void CheckWorkbench::btnLimparResultadoClick()
{
    lboxSorteados->clear();
    ShowDrawStats();
}

void CheckWorkbench::btnConferirMeuResultadoClick()
{
    if (m_bets->isEmpty() || lboxSorteados->count() == 0)
        return;
    checkText(drawnNumbers().join(QLatin1Char(' ')));
}

void CheckWorkbench::btnConferirTesteClick()
{
    if (m_bets->isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Abra um arquivo para fazer testes"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    GameCheckEngine *e = engine();
    if (!e)
        return;
    // The draw made below is no stored contest, so the contest box and its date must not go on
    // naming one. Setting the index from code does not send activated, so no contest is loaded by
    // this.
    cboxConcursos->setCurrentIndex(-1);
    sttDataConcurso->clear();
    const QString draw = e->RandomDraw(lblTodasPedrasMatriz->text(), spinCondicaoTeste->value());
    sttSorteadosParaTestes->setText(draw);
    // Goes before the two calls that follow, which read the draw from the list on the screen.
    setDrawn(draw.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    ShowPoolHits();
    ShowDrawStats();
    checkText(draw);
}

void CheckWorkbench::btnMatrizParaConferenciaClick()
{
    const QString pool = lblTodasPedrasMatriz->text();
    if (pool.isEmpty())
        return;
    setBetLines({pool}, false);
    rebuildFromList();
    if (!m_bets->isEmpty() && lboxSorteados->count() > 0) {
        checkText(drawnNumbers().join(QLatin1Char(' ')));
        showPointsTab();
    }
}

void CheckWorkbench::btnZerarAcumuladoClick()
{
    if (GameCheckEngine *e = engine())
        e->ZeroAccum(e->cdsPremiacao);
}

void CheckWorkbench::radioSorteioClick(int draw)
{
    if (GameCheckEngine *e = engine())
        e->SelectDraw(draw);
}

// ---------------------------------------------------------------------------- filtering and marking

int CheckWorkbench::lineOfRow(int nr) const
{
    // The nr counts from 1. TOTAL reads as 0 through toInt, so it becomes -1 here and belongs to
    // no line.
    const int row = nr - 1;
    if (row < 0)
        return -1;
    // An empty m_rowLines means that the table holds the whole list, in its order. Otherwise entry
    // nr - 1 is the place in the list: with {4, 9}, nr 2 gives 9 and nr 3 gives -1. An empty
    // subset therefore cannot be told from the whole list, which the code that sets m_rowLines has
    // to keep in mind.
    if (m_rowLines.empty())
        return row < m_bets->count() ? row : -1;
    return size_t(row) < m_rowLines.size() ? m_rowLines[size_t(row)] : -1;
}

void CheckWorkbench::updateFilterButtons()
{
    GameCheckEngine *e = engine();
    const bool open = e && e->cdsAposta.isOpen();
    // A filter that is on keeps the buttons enabled whatever it leaves on show; otherwise the
    // player could not change it or take it off. Without one they need both bets and a draw, as
    // there are no points to filter by before.
    const bool on = open && (e->cdsAposta.isFiltered() || (e->BetCount() > 0 && lboxSorteados->count() > 0));
    for (QPushButton *b : {btnFiltrarApostas, btnSalvarFiltradas, btnFixarFiltradas, btnRecarregarOriginais})
        b->setEnabled(on);
}

// The bet table shows TOTAL and the bets whose points the filter text names.
void CheckWorkbench::applyFilter()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    if (m_filterText.isEmpty()) {
        e->cdsAposta.setFiltered(false);
        return;
    }
    const QSet<int> kept = pointsOfFilter(m_filterText);
    // The set of points is captured by value, so the filter does not depend on a local of this
    // method when the table runs it later. A row whose points are null passes only as TOTAL, and
    // the points are read only in rows that have them.
    e->cdsAposta.setFilter([kept](const Row &r) {
        return r.isNull(1) ? r.string(0) == QLatin1String("TOTAL") : kept.contains(int(r.integer(1)));
    });
    e->cdsAposta.setFiltered(true);
}

// Builds the table again for the present state: from the whole list, or from the lines that
// m_rowLines names. The filter comes last, so that it works on the new rows.
void CheckWorkbench::rebuildTable()
{
    if (m_rowLines.empty()) {
        rebuildFromList();
    } else {
        QStringList lines;
        lines.reserve(qsizetype(m_rowLines.size()));
        for (int l : m_rowLines)
            lines << m_bets->text(l);
        RebuildBetTable(lines);
    }
    applyFilter();
}

void CheckWorkbench::btnFiltrarApostasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || !FFiltroApostas)
        return;
    QString text;
    FFiltroApostas->AskPointsFilter(m_game->drawnPerContest, text);
    // An empty answer is stored as well, and applyFilter then takes the filter off. What follows
    // brings the count, the hits of each column and the buttons in line with the new state.
    m_filterText = text;
    applyFilter();
    showBetCount();
    CountColumnHits();
    updateFilterButtons();
}

// The final extension decides the form; a name without one is a text file. Written
// whole or not at all.
bool CheckWorkbench::saveLinesAs(const QStringList &lines, const QString &overwriteQuestion, const QString &title,
                                 const QString &filter)
{
    // An empty filter stands for the choice between plain and scrambled files; the blocks tab
    // passes the text filter instead. Only a file fully written gives true: a cancelled dialog, a
    // refused overwrite and a failed write all give false.
    QString name = Dialogs::saveFileName(title, ProgramFolder::path(), filter.isEmpty() ? kSaveFilter : filter, QString(),
                                         Dialogs::Overwrite::CallerAsks);
    if (name.isEmpty())
        return false;
    if (QFileInfo(name).suffix().isEmpty())
        name += QStringLiteral(".txt");
    if (QFileInfo::exists(name)
        && Dialogs::messageDlg(QStringLiteral("O arquivo: ") + name + overwriteQuestion, Dialogs::DlgType::Confirmation,
                               Dialogs::Yes | Dialogs::No)
               != Dialogs::Yes)
        return false;
    const bool scrambled = TCriptografia::IsScrambledFileName(name);
    QStringList out;
    out.reserve(lines.size());
    for (const QString &l : lines)
        out << (scrambled ? TCriptografia::EncodeLine(l) : l);
    QString error;
    if (!writeLinesFile(name, out, error)) {
        Dialogs::errorBox(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(name), error));
        return false;
    }
    return true;
}

namespace {
// The numbers of the rows the table shows, but TOTAL, one blank apart.
QStringList shownLines(const MemoryTable &t)
{
    QStringList out;
    const int rows = t.recordCount();
    for (int r = 0; r < rows; ++r) {
        const Row row = t.rowAt(r);
        if (row.string(0) == QLatin1String("TOTAL"))
            continue;
        QStringList numbers;
        // Skips nr and points. A bet shorter than the table is wide has empty fields, which are
        // left out so that no extra blanks get into the line.
        for (int f = 2; f < t.fieldCount(); ++f) {
            const QString v = row.string(f);
            if (!v.isEmpty())
                numbers << v;
        }
        out << numbers.join(QLatin1Char(' ')).trimmed();
    }
    return out;
}
} // namespace

void CheckWorkbench::btnSalvarFiltradasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || e->cdsAposta.recordCount() == 0) {
        Dialogs::messageDlg(QStringLiteral("Você precisa ter jogos para salvar"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    // Takes the rows the table shows, so the filter decides what is saved; the marks and the
    // choice between marked and unmarked do not.
    saveLinesAs(shownLines(e->cdsAposta), QStringLiteral(" já existe. Deseja sobregravar."));
}

void CheckWorkbench::btnFixarFiltradasClick()
{
    GameCheckEngine *e = engine();
    // TOTAL takes one row, so fewer than two means that no bet is shown. Fixing none would give an
    // empty subset, which stands for the whole list.
    if (!e || !e->cdsAposta.isOpen() || e->cdsAposta.recordCount() < 2)
        return;
    std::vector<int> subset;
    const MemoryTable &t = e->cdsAposta;
    for (int r = 0; r < t.recordCount(); ++r) {
        const Row row = t.rowAt(r);
        if (row.string(0) == QLatin1String("TOTAL"))
            continue;
        // Read through the present m_rowLines, which is replaced only after the loop. Fixing a
        // second time thus still gives places in the whole list: with {4, 9} fixed, a shown bet of
        // nr 2 becomes 9, not 1.
        const int line = lineOfRow(row.string(0).toInt());
        if (line >= 0)
            subset.push_back(line);
    }
    m_filterText.clear();
    e->cdsAposta.setFiltered(false);
    m_rowLines = std::move(subset);
    rebuildTable();
    CountColumnHits();
}

void CheckWorkbench::btnRecarregarOriginaisClick()
{
    m_filterText.clear();
    m_rowLines.clear();
    if (GameCheckEngine *e = engine())
        e->cdsAposta.setFiltered(false);
    rebuildTable();
    RecheckBets();
}

void CheckWorkbench::btnMarcarLinhasClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen())
        return;
    const int n = e->BetCount();
    const int m = spinMarcarLinhas->value();
    // No row is drawn twice, so there have to be at least as many rows as marks; with fewer, the
    // loop below would run out of rows to draw from.
    if (n < m) {
        Dialogs::messageDlg(QStringLiteral("Nr. de apostas a marcar maior que quantidade de apostas,"),
                            Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    m_bets->clearSelection();
    e->cdsMarcadas.emptyTable();
    // m draws among the rows left: the k-th row still there is found through counts
    // per block (a Fenwick tree), so the picks are those of taking rows out of a list.
    std::vector<int> tree(size_t(n) + 1, 0);
    // Builds the tree in one pass, each entry handing its count on to the next one that covers it.
    // Entry i ends up with the rows of the last (i & -i) places up to i: for 5 rows the counts are
    // 1, 2, 1, 4, 1.
    for (int i = 1; i <= n; ++i) {
        tree[size_t(i)] += 1;
        const int up = i + (i & -i);
        if (up <= n)
            tree[size_t(up)] += tree[size_t(i)];
    }
    // The largest power of two not above n, from which each search starts: 4 for 5 rows.
    int top = 1;
    while (top * 2 <= n)
        top *= 2;
    std::vector<int> picks;
    picks.reserve(size_t(m));
    for (int left = n; int(picks.size()) < m; --left) {
        int k = Random::below(left) + 1;   // the k-th row left
        int pos = 0;
        // Goes forward while the rows covered are fewer than k, so pos ends just before the row
        // wanted. With 5 rows and k = 3: the 4 rows of step 4 are too many, step 2 covers 2 rows
        // and leaves k = 1 at pos 2, step 1 covers 1 and is not taken, so the row is 3.
        for (int step = top; step > 0; step /= 2)
            if (pos + step <= n && tree[size_t(pos + step)] < k) {
                pos += step;
                k -= tree[size_t(pos)];
            }
        const int row = pos + 1;
        picks.push_back(row);
        // Takes the row out of every count that covers it, so that it cannot be drawn again. Once
        // row 3 has gone, a k of 3 finds row 4, the third of those left.
        for (int i = row; i <= n; i += i & -i)
            tree[size_t(i)] -= 1;
    }
    // Puts the picks in the order of the table; until here they stand in the order they were
    // drawn.
    std::sort(picks.begin(), picks.end());
    {
        BetListModel::Batch batch(*m_bets);
        MemoryTable::UpdateHold hold(e->cdsMarcadas);
        MemoryTable::UpdateHold holdBets(e->cdsAposta);
        e->MarkBets(picks);
        for (int row : picks) {
            // A pick is a position in the table. The nr of the row there leads through lineOfRow
            // to the line in the list, so that with a fixed subset the mark still falls on the
            // right bet.
            const int line = lineOfRow(e->cdsAposta.rowAt(row - 1).string(0).toInt());
            if (line >= 0)
                m_bets->setSelected(line, true);
        }
    }
    // TOTAL closes the table of marked bets; RefreshMarkedPoints counts on it being the last
    // record.
    e->cdsMarcadas.appendRecord({QStringLiteral("TOTAL")});
    if (FMostrarMarcadas)
        FMostrarMarcadas->ShowMarkedBets(drawnNumbers().join(QLatin1Char(' ')), e->cdsMarcadas);
    dbgApostas->viewport()->update();
}

void CheckWorkbench::btnDesmarcarTodasClick()
{
    m_bets->clearSelection();
    for (QRadioButton *r : {radioMarcadas, radioNaoMarcadas}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    // The spin is an edit that takes any value from code; its bounds apply to the player.
    spinMarcarLinhas->setMinimum(0);
    spinMarcarLinhas->setValue(0);
    if (GameCheckEngine *e = engine(); e && e->cdsMarcadas.isOpen())
        e->cdsMarcadas.emptyTable();
    if (FMostrarMarcadas)
        FMostrarMarcadas->hide();
    dbgApostas->viewport()->update();
}

void CheckWorkbench::btnExcluirMarcadosOuNaoClick()
{
    GameCheckEngine *e = engine();
    if (!e || !e->cdsAposta.isOpen() || e->cdsAposta.recordCount() < 2)
        return;
    const int choice = saveChoice();
    // With neither radio button on, no bet is deleted; the marks are dropped and the table of
    // marked bets is emptied.
    if (choice != 0) {
        // The chosen lines go from the whole list; the table is built again from what
        // remains (a fixed subset stays fixed, a filter stays set).
        const int lines = m_bets->count();
        std::vector<int> newIndex(size_t(lines), -1);
        CompactLines kept;
        for (int i = 0; i < lines; ++i) {
            const bool marked = m_bets->isSelected(i);
            if ((choice == 1 && marked) || (choice == 2 && !marked))
                continue;
            newIndex[size_t(i)] = int(kept.count());
            // Copied while the old list still stands; the new one replaces it only after the loop,
            // so the marks and places read here stay valid throughout.
            kept.append(m_bets->bytes(i));
        }
        std::vector<int> subset;
        for (int l : m_rowLines)
            if (newIndex[size_t(l)] >= 0)
                subset.push_back(newIndex[size_t(l)]);
        // Has to be asked before m_rowLines is replaced: afterwards an empty one could mean either
        // that nothing was fixed or that all of the fixed bets have gone.
        const bool wasFixed = !m_rowLines.empty();
        m_bets->setLines(std::move(kept));
        m_rowLines = std::move(subset);
        if (m_bets->isEmpty() || (wasFixed && m_rowLines.empty())) {
            if (m_bets->isEmpty()) {
                ResetWorkbench();
                showBetCount();
                return;
            }
        }
        if (wasFixed && m_rowLines.empty()) {
            // Nothing of the subset is left: the table shows the whole list again.
            m_filterText.clear();
        }
        rebuildTable();
        // The table has been built again, so its points are counted once more when a draw is on
        // the screen.
        if (lboxSorteados->count() > 0)
            checkText(drawnNumbers().join(QLatin1Char(' ')));
    } else {
        m_bets->clearSelection();
    }
    if (e->cdsMarcadas.isOpen())
        e->cdsMarcadas.emptyTable();
    showBetCount();
    dbgApostas->viewport()->update();
}

// ---------------------------------------------------------------------------- closing

void CheckWorkbench::clearReference()
{
    // The comparison protects a newer workbench of the same game: if that one has already put
    // itself in the pointer, the end of this one must not empty it. It also makes a second call,
    // from the destructor after closeEvent, do nothing.
    if (*m_reference == this)
        *m_reference = nullptr;
}

void CheckWorkbench::btnFecharClick()
{
    close();
}

void CheckWorkbench::closeEvent(QCloseEvent *event)
{
    if (!m_closed && m_game->code == GameCode::DuplaSena)
        ResetWorkbench();
    QMdiSubWindow::closeEvent(event);
    // A refused close ends here, and so does a second one: what follows may run only once, and
    // only for a window that is really going.
    if (!event->isAccepted() || m_closed)
        return;
    m_closed = true;
    closeSuperConfere(m_game->codeValue());
    // From now on padButton gives nullptr, so nobody gets a button of a window that is about to be
    // deleted.
    m_padIndex.fill(nullptr);
    m_bets->clearSelection();
    // Done before the handler is called, so that a handler asking workbenchOf no longer finds this
    // window.
    clearReference();
    if (OnWorkbenchClosed) {
        // Called through a copy, so that the handler can set or clear OnWorkbenchClosed while it
        // is running.
        const ClosedEvent handler = OnWorkbenchClosed;
        handler(this);
    }
}

// The five subclasses only pass on their game's code and global pointer and set an object name.
// Everything else that differs comes from kMembers or from tests on the code in the base class.
TFConfereDS::TFConfereDS(QWidget *parent) : CheckWorkbench(int(GameCode::DuplaSena), &FConfereDS, parent)
{
    setObjectName(QStringLiteral("FConfereDS"));
}
TFConfereLF::TFConfereLF(QWidget *parent) : CheckWorkbench(int(GameCode::Lotofacil), &FConfereLF, parent)
{
    setObjectName(QStringLiteral("FConfereLF"));
}
TFConfereLM::TFConfereLM(QWidget *parent) : CheckWorkbench(int(GameCode::Lotomania), &FConfereLM, parent)
{
    setObjectName(QStringLiteral("FConfereLM"));
}
TFConfereMS::TFConfereMS(QWidget *parent) : CheckWorkbench(int(GameCode::MegaSena), &FConfereMS, parent)
{
    setObjectName(QStringLiteral("FConfereMS"));
}
TFConfereQN::TFConfereQN(QWidget *parent) : CheckWorkbench(int(GameCode::Quina), &FConfereQN, parent)
{
    setObjectName(QStringLiteral("FConfereQN"));
}

// --- blocks

void CheckWorkbench::LoadBlockBets(const QStringList &lines)
{
    // The lines are stored first because the version without arguments works from m_blockLines.
    // Handlers that have changed those lines in place call that version directly.
    m_blockLines = lines;
    LoadBlockBets();
}

// Shows m_blockLines anew. The draws and unions on the screen came from a test of the former
// lines, so they are cleared and the next test makes new ones. An engine error is shown, and the
// columns and the caption are still set.
void CheckWorkbench::LoadBlockBets()
{
    lboxTestesGerados->clear();
    lboxMatrizes->clear();
    lblNumMatrizes->clear();
    if (GameCheckEngine *e = engine()) {
        try {
            if (m_blockLines.isEmpty()) {
                // The engine keeps an empty list's tables as they were: empty them here.
                for (MemoryTable *t : {&e->cdsApostasMatrizes, &e->cdsPontosMatriz})
                    if (t->isOpen())
                        t->emptyTable();
            } else {
                e->LoadMatrixBets(m_blockLines);
            }
        } catch (const CheckEngineError &err) {
            Dialogs::errorBox(err.message());
        }
    }
    SetupBlockGrid();
    // Only the first bet is counted, so the caption speaks for all of them only when they have the
    // same size.
    const int k = m_blockLines.isEmpty() ? 0 : int(m_blockLines.first().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    lboxNumApostasMatrizes->clear();
    lboxNumApostasMatrizes->addItem(QString::number(m_blockLines.size()) + QStringLiteral(" apostas de"));
    lboxNumApostasMatrizes->addItem(QString::number(k) + QStringLiteral(" dezenas cada"));
    dbgMatrizes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CheckWorkbench::btnAbrirJogosMatrizesClick()
{
    QString name;
    if (!askBetFileName(name))
        return;
    const HourglassScope hourglass;
    QByteArray bytes;
    if (const PlayerFile::Result read = PlayerFile::readAll(name, bytes); !read.ok()) {
        Dialogs::errorBox(read.message);
        return;
    }
    BetFileLines reading = readBetFileLines(std::move(bytes), TCriptografia::IsScrambledFileName(name), *m_game);
    // An empty file empties the blocks without a word; a line that is no bet changes nothing.
    if (!reading.ok() && !reading.empty) {
        Dialogs::messageDlg(reading.error, Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    QStringList lines;
    lines.reserve(reading.lines.count());
    for (qsizetype i = 0; i < reading.lines.count(); ++i)
        lines << reading.lines.text(i);
    LoadBlockBets(lines);
}

void CheckWorkbench::btnSalvarApostaaMatrizesClick()
{
    if (m_blockLines.isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Nenhuma aposta para salvar em arquivo"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    saveLinesAs(m_blockLines, QStringLiteral(" já existe. Deseja sobrepor ?"), QStringLiteral("Salvando Apostas"),
                kTextFilter);
}

void CheckWorkbench::btnSalvarListaMatrizesClick()
{
    // Read from the list on the screen, which a block test fills and LoadBlockBets empties.
    // Without a test since the last load there is nothing to save, and the warning says so.
    QStringList unions;
    for (int i = 0; i < lboxMatrizes->count(); ++i)
        unions << lboxMatrizes->item(i)->text();
    if (unions.isEmpty()) {
        Dialogs::messageDlg(QStringLiteral("Nenhuma matriz para salvar em arquivo"), Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    saveLinesAs(unions, QStringLiteral(" já existe. Deseja sobrepor ?"), QStringLiteral("Salvando Matrizes"), kTextFilter);
}

void CheckWorkbench::btnZerarAcumulado2Click()
{
    if (GameCheckEngine *e = engine())
        e->ZeroAccum(e->cdsPremiacaoMatrizes);
}

void CheckWorkbench::btnEnviarSimplesParaMatrizesClick()
{
    // Sends the whole list of the simple tab, not just the bets that a filter or a fixed subset
    // leaves in its table.
    LoadBlockBets(betLines());
    PageControl1->setCurrentWidget(PageControl1->findChild<QWidget *>(QStringLiteral("tabMatrizes")));
}

// Also called by the two handlers that change the block bets, right after LoadBlockBets has
// cleared the old results. The unions are read only once the test has run, as the engine makes
// them there; an error leaves the lists as they were.
void CheckWorkbench::btnTestarPorMatrizClick()
{
    GameCheckEngine *e = engine();
    if (!e || m_blockLines.isEmpty())
        return;
    QList<GameCheckEngine::BlockLine> lines;
    lines.reserve(m_blockLines.size());
    for (const QString &l : m_blockLines)
        lines.append({l, false});
    QStringList draws;
    try {
        e->MatrixTest(lines, spinApostasPorMatriz->value(), chkAcumular2->isChecked(), draws, spinCondicao2->value());
    } catch (const CheckEngineError &err) {
        Dialogs::errorBox(err.message());
        return;
    }
    const QStringList unions = e->BlockUnions();
    lboxMatrizes->clear();
    lboxMatrizes->addItems(unions);
    const int firstSize = unions.isEmpty() ? 0 : int(unions.first().split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
    lblNumMatrizes->setText(QString::number(unions.size()) + QStringLiteral(" matrizes / ") + spinApostasPorMatriz->text()
                            + QStringLiteral(" apostas / ") + QString::number(firstSize) + QStringLiteral(" dezenas"));
    lboxTestesGerados->clear();
    // The width of the largest position, so that the texts after it line up: with 12 draws the
    // first starts with a blank and 1, the last with 12.
    const int width = int(QString::number(draws.size()).size());
    for (int i = 0; i < draws.size(); ++i)
        draws[i] = QString::number(i + 1).rightJustified(width, QLatin1Char(' ')) + QStringLiteral(" - ") + draws[i];
    lboxTestesGerados->addItems(draws);
}

void CheckWorkbench::btnDeixarExcluirApostasMatrizesClick()
{
    const bool keep = radioDeixarApostasMatriz->isChecked();
    if (!keep && !radioExcluirApostasMatriz->isChecked())
        return;
    const int c = spinDeixarExcluirApostasMatrizes->value();
    if (c < 1)
        return;
    // Both choices come down to d, the bets each block loses. With 10 to a block, keeping 3 gives
    // d = 7 and deleting 3 gives d = 3; keeping 12 gives d = -2, which deletes nothing and makes
    // the blocks 12 long.
    const int p = spinApostasPorMatriz->value();
    // Keeping more than a block holds deletes nothing (d < 0) and makes the blocks c long.
    const int d = keep ? p - c : c;
    // Can only happen when deleting: keeping gives p - c, which is below p for every c from 1 up.
    // A d equal to p is let through and empties each whole block.
    if (p < d) {
        Dialogs::messageDlg(QStringLiteral("Nr. de apostas a excluir não pode ser maior que apostas por maatriz"),
                            Dialogs::DlgType::Warning, Dialogs::Ok);
        return;
    }
    if (d > 0) {
        // One pass: each whole block keeps the positions not drawn for deletion.
        const int whole = int(m_blockLines.size()) / p;
        QStringList kept;
        kept.reserve(m_blockLines.size());
        std::vector<char> drop(static_cast<size_t>(p));
        // Draws anew for each block, first marking the positions to drop and then copying the
        // others, so the bets kept stay in their order.
        for (int b = 0; b < whole; ++b) {
            std::fill(drop.begin(), drop.end(), 0);
            std::vector<int> left(static_cast<size_t>(p));
            for (int i = 0; i < p; ++i)
                left[size_t(i)] = i;
            // left holds the positions not drawn yet. Each one drawn is erased from it, so exactly
            // d different bets go.
            for (int n = 0; n < d; ++n) {
                const int k = Random::below(int(left.size()));
                drop[size_t(left[size_t(k)])] = 1;
                left.erase(left.begin() + k);
            }
            for (int i = 0; i < p; ++i)
                if (!drop[size_t(i)])
                    kept << m_blockLines[b * p + i];
        }
        // The bets after the last whole block are fewer than p and are all kept: with 25 bets in
        // blocks of 10, these are the last 5.
        for (int i = whole * p; i < m_blockLines.size(); ++i)
            kept << m_blockLines[i];
        m_blockLines = kept;
    }
    // The spin has to hold the new block size before the test below, which divides the lines by
    // it: blocks of 10 that lost 3 bets are now blocks of 7.
    spinApostasPorMatriz->setValue(p - d);   // the spin keeps it at 1 at least
    LoadBlockBets();
    btnTestarPorMatrizClick();
}

void CheckWorkbench::btnAddPedrasApostaMatrizClick()
{
    const int k = spinAddPedrasApostaMatriz->value();
    if (k <= 0 || m_blockLines.isEmpty())
        return;
    GameCheckEngine *e = engine();
    const QStringList unions = e ? e->BlockUnions() : QStringList();
    const int p = spinApostasPorMatriz->value();
    // Rounded up, so that a shorter last block counts too: 25 bets in blocks of 10 give 34 / 10 =
    // 3 blocks.
    const int blocks = (int(m_blockLines.size()) + p - 1) / p;
    // The unions come from the last test. Another count than that of the blocks means that there
    // was no test yet or that the blocks are cut differently now, and i / p would then lead to a
    // wrong union or past the end.
    if (unions.size() != blocks) {
        Dialogs::messageDlg(QStringLiteral("Teste as matrizes antes de adicionar pedras."), Dialogs::DlgType::Warning,
                            Dialogs::Ok);
        return;
    }
    // The numbers of every union, and for a bet the positions of its union's numbers
    // it lacks (a set of 100 slots per bet, no text copies).
    std::vector<QStringList> unionNumbers(static_cast<size_t>(unions.size()));
    // Runs parallel to unionNumbers, with the same indexes: the values serve for comparing, the
    // texts for writing, so that a number such as 05 or 00 is added just as the union writes it.
    std::vector<std::vector<int>> unionValues(static_cast<size_t>(unions.size()));
    for (qsizetype b = 0; b < unions.size(); ++b) {
        unionNumbers[size_t(b)] = unions[b].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &n : unionNumbers[size_t(b)])
            unionValues[size_t(b)].push_back(n.toInt());
    }
    std::vector<int> pool;
    // Fills pool with the positions, in the union of bet i's block, of the numbers the bet does
    // not hold; i / p is the block. pool is shared by all calls, so its content lasts only until
    // the next one.
    auto freeOf = [&](int i) {
        std::array<bool, 100> own{};
        for (QStringView n : QStringView(m_blockLines[i]).tokenize(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (const int v = n.toInt(); v >= 0 && v < 100)
                own[size_t(v)] = true;
        pool.clear();
        const std::vector<int> &values = unionValues[size_t(i / p)];
        for (size_t j = 0; j < values.size(); ++j)
            if (values[j] < 0 || values[j] >= 100 || !own[size_t(values[j])])
                pool.push_back(int(j));
    };
    // Every bet is checked before any changes.
    for (int i = 0; i < m_blockLines.size(); ++i) {
        freeOf(i);
        // A bet can take only what its union has beyond it: with 15 numbers in the union and 6 in
        // the bet there are 9 to choose from. One bet with too few stops the whole step, while no
        // line has changed yet.
        if (int(pool.size()) < k) {
            Dialogs::messageDlg(QStringLiteral("Nr. de dezenas disponíveis em cada aposta \ré menor que nr. de dezenas "
                                               "solicitado."),
                                Dialogs::DlgType::Warning, Dialogs::Ok);
            return;
        }
    }
    for (int i = 0; i < m_blockLines.size(); ++i) {
        // Worked out again for each bet, since pool still holds what the bet before left in it.
        freeOf(i);
        const QStringList &numbers = unionNumbers[size_t(i / p)];
        QString line = LineText::trimmed(m_blockLines[i]);
        line.reserve(line.size() + 3 * k);
        for (int n = 0; n < k; ++n) {
            const int at = Random::below(int(pool.size()));
            line += QLatin1Char(' ');
            line += numbers[pool[size_t(at)]];
            // The position leaves the pool once used, so a bet gets no number twice. The new
            // numbers stand at the end of the line in the order drawn; they are not sorted in.
            pool.erase(pool.begin() + at);
        }
        m_blockLines[i] = line;
    }
    LoadBlockBets();
    btnTestarPorMatrizClick();
}

void CheckWorkbench::handBackToSimple(const QStringList &source)
{
    if (source.isEmpty())
        return;
    // The length in characters stands for the count of numbers: with two digits to each and one
    // blank between, 6 numbers take 17 characters and 7 take 20.
    const int size = int(source.first().trimmed().size());
    // A single line of another length refuses them all, before the mask, the list or the table has
    // changed.
    for (const QString &l : source)
        if (int(l.trimmed().size()) != size) {
            Dialogs::messageDlg(QStringLiteral("Conferência não pode ser efetuada.\rHá divergência no nr. de dezenas entre "
                                               "matrizes."),
                                Dialogs::DlgType::Information, Dialogs::Ok);
            return;
        }
    // The column mask belonged to the bets loaded before. These lines come without one, so every
    // column has to show again; this goes before the rebuild, in which the columns are hidden by
    // the mask.
    m_mask->ClearMask();
    setBetLines(source, false);
    showWholeList();
    PageControl1->setCurrentIndex(0);
}

void CheckWorkbench::btnApostasMatzParaConfSimplesClick()
{
    handBackToSimple(m_blockLines);
}

void CheckWorkbench::btnEnviarMatrizesParaRezezizoverAimplesClick()
{
    // Each union goes over as one bet that holds all the numbers of its block. The unions are
    // those on the screen, so without a test the list is empty and handBackToSimple does nothing.
    QStringList unions;
    for (int i = 0; i < lboxMatrizes->count(); ++i)
        unions << lboxMatrizes->item(i)->text();
    handBackToSimple(unions);
}
