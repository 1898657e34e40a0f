/*
 * Runs a window that finds the groups of numbers drawn together most often in a range of contests,
 * for the game a FinderGame describes. A count loads the range into m_draws, fills CdsNum through
 * TogetherCounter and orders it. A simplification reads CdsNum in that order, builds disjoint
 * groups in CdsNum2 and turns them into the lines of Listapostas, which the cards show and the
 * send buttons pass on. The count must come first, because the simplification reuses its m_draws,
 * SelectedNumbers and m_countedK. Both pump events while they run, and m_busy keeps a second one
 * from starting.
 */
#include "FinderWindow.h"
#include "Controls.h"
#include "DeliveredLook.h"
#include "BetListModel.h"
#include "DialogService.h"
#include "BetSender.h"
#include "CompactLines.h"
#include "FinderSimplifier.h"
#include "FinderTools.h"
#include "HoverTips.h"
#include "NumberCard.h"
#include "OutsideAddresses.h"
#include "GuardedApplication.h"
#include "LongLoop.h"
#include "MemoryTable.h"
#include "MemoryTableModel.h"
#include "RowSet.h"
#include "TDM.h"
#include "ToolWindows.h"
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QProgressBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString NotCounted = QStringLiteral("Você tem que gerar os jogos primeiro");

// The whole-number value of a range text, as the conversion box reports a bad one.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    // Blanks around the digits are refused as well as bad digits: "12" gives 12, while " 12" and
    // an empty text show the message and give nullopt. The user has been told by then, so callers
    // just return.
    if (!ok || text.trimmed() != text) {
        Dialogs::errorBox(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
        return std::nullopt;
    }
    return v;
}

// Builds a read-only grid in which a click selects one whole row. The view does not own the model,
// and with a null parent it gets its owner when a layout takes it in.
QTableView *grid(const QString &name, MemoryTableModel *model, QWidget *parent)
{
    auto *v = new QTableView(parent);
    v->setObjectName(name);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->setDefaultSectionSize(18);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setDefaultSectionSize(24);
    Look::keepHeaderCaptionsWhole(v->horizontalHeader());
    return v;
}

} // namespace

// Builds the controls from the game's description, then fills the range boxes. m_game keeps the
// address of game, not a copy, so the description must outlive the window. The order matters near
// the end: tips and button looks are applied by searching this window's children, so the controls
// must be in place by then.
FinderWindow::FinderWindow(const FinderGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
    , m_draws(game.numbers)
{
    if (!DM)
        throw std::runtime_error("The main data module is not there: the finders read their draws through it.");
    setObjectName(QLatin1String(game.className).mid(1));
    setWindowTitle(game.caption);
    // One slot more than there are numbers, so that number n is found at index n; index 0 stays 0.
    SelectedNumbers.assign(std::size_t(game.numbers) + 1, 0);

    CdsNum = std::make_unique<MemoryTable>();
    CdsNum2 = std::make_unique<MemoryTable>();
    FinderSimplifier::defineCounted(*CdsNum, game);
    FinderSimplifier::defineSimplified(*CdsNum2, game);
    CdsNumModel = new MemoryTableModel(CdsNum.get(), this);
    CdsNum2Model = new MemoryTableModel(CdsNum2.get(), this);
    // Both grids show the same columns, so CdsNum2's ordem2 takes part in its ordering without
    // being displayed.
    QList<MemoryTableModel::Column> shown;
    for (const QString &l : game.letterFields)
        shown.append({l, QString(), std::nullopt});
    shown.append({QStringLiteral("qtde"), QStringLiteral("Quantidade"), std::nullopt});
    CdsNumModel->setColumns(shown);
    CdsNum2Model->setColumns(shown);
    Listapostas = new BetListModel(this);
    Listapostas->setObjectName(QStringLiteral("Listapostas"));

    // The row set gets a function rather than a connection, so openConnection runs when that
    // function is called, not at this line. The statement comes later, from FormCreate and
    // SimplificaResultado.
    IbqTotal = new RowSet(
        QStringLiteral("IbqTotal"),
        [] {
            DM->openConnection();
            return DM->ADOConnection1();
        },
        QString(), this);

    auto *content = new QWidget();
    auto *main = new QVBoxLayout(content);
    main->setContentsMargins(4, 4, 4, 4);
    auto *header = new QLabel(game.caption);
    header->setObjectName(QStringLiteral("Panel1"));
    header->setAlignment(Qt::AlignCenter);
    QFont hf = header->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 2);
    header->setFont(hf);
    main->addWidget(header);

    auto *top = new QHBoxLayout();
    main->addLayout(top);
    auto *leftColumn = new QVBoxLayout();
    top->addLayout(leftColumn);
    auto *sets = new QGridLayout();
    // The box's position i, captured by value, is the key of its numbers in quickSets. The boxes
    // stand in two rows of three: i = 4 lands at row 1, column 1.
    for (int i = 0; i < 6; ++i) {
        auto *b = new Controls::CheckBox(QStringLiteral("Quadrante %1").arg(i + 1));
        b->setObjectName(QStringLiteral("cbq%1").arg(i + 1));
        b->onClick = [this, i] { cbqClick(i); };
        sets->addWidget(b, i / 3, i % 3);
        cbq << b;
    }
    leftColumn->addLayout(sets);
    auto *helpRow = new QHBoxLayout();
    cb_ajuda = new Controls::CheckBox(QStringLiteral("Ajuda"));
    cb_ajuda->setObjectName(QStringLiteral("cb_ajuda"));
    if (game.helpIcons)
        cb_ajuda->setToolTip(QStringLiteral("Marque este componente e passe o mouse em cima dos botões para obter ajuda"));
    cb_ajuda->onClick = [this] { cb_ajudaClick(); };
    helpRow->addWidget(cb_ajuda);
    auto icon = [this](const QString &name) {
        auto *l = new QLabel();
        l->setObjectName(name);
        l->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16));
        l->hide();
        return l;
    };
    Image9 = icon(QStringLiteral("Image9"));
    Image2 = icon(QStringLiteral("Image2"));
    helpRow->addWidget(Image9);
    helpRow->addStretch();
    leftColumn->addLayout(helpRow);
    auto *size = new QGroupBox(QStringLiteral("Quantidade de dezenas"));
    size->setObjectName(QStringLiteral("RdgQtd"));
    auto *sg = new QGridLayout(size);
    sg->setContentsMargins(4, 2, 4, 2);
    // Button i stands for the size kMin + i, and groupSize turns it back the same way, so RdgQtd
    // must keep this order without gaps. With kMin 2, the third button (i = 2) reads "04".
    for (int k = game.kMin, i = 0; k <= game.kMax; ++k, ++i) {
        auto *r = new Controls::RadioButton(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
        r->setObjectName(QStringLiteral("RdgQtd%1").arg(i));
        sg->addWidget(r, i / game.radioColumns, i % game.radioColumns);
        RdgQtd << r;
    }
    // kStartItem is a position in RdgQtd, not a group size. value() gives a null pointer for a
    // position outside the list, so it must lie within 0..kMax - kMin.
    RdgQtd.value(game.kStartItem)->setChecked(true);
    leftColumn->addWidget(size);

    auto *numbers = new QGroupBox(QStringLiteral("Quais dezenas fazer a estatistica"));
    auto *ng = new QGridLayout(numbers);
    ng->setContentsMargins(4, 2, 4, 2);
    ng->setSpacing(2);
    // Chk holds number n at position n - 1, and VerificaChecks and cbqClick rely on that. All
    // start ticked, so a count made without choosing covers every number of the game. With 10
    // checks per row, number 11 opens the second row.
    for (int n = 1; n <= game.numbers; ++n) {
        auto *c = new Controls::CheckBox(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        c->setObjectName(QStringLiteral("Chk%1").arg(n));
        c->setChecked(true);
        ng->addWidget(c, (n - 1) / game.checksPerRow, (n - 1) % game.checksPerRow);
        Chk << c;
    }
    top->addWidget(Image2);
    top->addWidget(numbers);

    auto *range = new QGroupBox(QStringLiteral("Intervalo de Concursos"));
    auto *rg = new QGridLayout(range);
    rg->addWidget(new QLabel(QStringLiteral("Inicial")), 0, 0);
    rg->addWidget(new QLabel(QStringLiteral("Final")), 0, 1);
    cbInicial = new QComboBox();
    cbInicial->setObjectName(QStringLiteral("cbInicial"));
    cbInicial->setEditable(true);
    cbFinal = new QComboBox();
    cbFinal->setObjectName(QStringLiteral("cbFinal"));
    cbFinal->setEditable(true);
    rg->addWidget(cbInicial, 1, 0);
    rg->addWidget(cbFinal, 1, 1);
    auto button = [](const QString &name, const QString &text) {
        auto *b = new Controls::SpeedButton(text);
        b->setObjectName(name);
        b->setMinimumHeight(26);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    BtnGerar = button(game.gerarName, game.gerarCaption);
    BtnCancel = button(QStringLiteral("BtnCancel"), game.cancelCaption);
    BtnSimplificar = button(QStringLiteral("BtnSimplificar"), game.simplificarCaption);
    BtnSair = button(QStringLiteral("BtnSair"), game.sairCaption);
    SpeedButton1 = button(QStringLiteral("SpeedButton1"), QStringLiteral("&Conferir  simplificados"));
    SpeedButton2 = button(QStringLiteral("SpeedButton2"), QStringLiteral("Conferir números totais"));
    rg->addWidget(BtnGerar, 2, 0);
    rg->addWidget(BtnCancel, 2, 1);
    rg->addWidget(BtnSimplificar, 3, 0);
    rg->addWidget(BtnSair, 3, 1);
    rg->addWidget(SpeedButton1, 4, 0);
    rg->addWidget(SpeedButton2, 4, 1);
    SpeedButton1->onClick = [this] { runGuarded([this] { SpeedButton1Click(); }); };
    SpeedButton2->onClick = [this] { runGuarded([this] { SpeedButton2Click(); }); };
    // Only a game with apagar gets this edit and button. For the others the pointers must be null,
    // which is what setBusy and ApagarClick test.
    if (game.apagar) {
        auto *keep = new QLabel(QStringLiteral("Coloque aqui a quantidade  de  cartões para ficar em sua pesquisa, \n"
                                               "serão sempre os melhores resultados que ficarão>>>>>>>>>>>>>"));
        keep->setWordWrap(true);
        rg->addWidget(keep, 5, 0, 1, 2);
        edtQtdeFica = new QLineEdit();
        edtQtdeFica->setObjectName(QStringLiteral("edtQtdeFica"));
        rg->addWidget(edtQtdeFica, 6, 0);
        Apagar = button(QStringLiteral("Apagar"), QStringLiteral("apagar"));
        rg->addWidget(Apagar, 6, 1);
        auto *after = new QLabel(QStringLiteral("Após colocar a quantidade \nescolhida, clique em apagar"));
        rg->addWidget(after, 7, 0, 1, 2);
        Apagar->onClick = [this] { runGuarded([this] { ApagarClick(); }); };
    }
    if (!game.videoKey.isEmpty()) {
        spb_videos = button(game.videoButton, QStringLiteral("▶"));
        spb_videos->onClick = [this] { spb_videosClick(); };
        rg->addWidget(spb_videos, 8, 0);
        auto *videoLabel = new QLabel(QStringLiteral("Assista o vídeo sobre o funcionamento deste móidulo"));
        videoLabel->setWordWrap(true);
        rg->addWidget(videoLabel, 8, 1);
    }
    top->addWidget(range);
    BtnGerar->onClick = [this] { runGuarded([this] { BtnGerarClick(); }); };
    BtnCancel->onClick = [this] { BtnCancelClick(); };
    BtnSimplificar->onClick = [this] { runGuarded([this] { BtnSimplificarClick(); }); };
    BtnSair->onClick = [this] { BtnSairClick(); };

    auto *grids = new QHBoxLayout();
    DBGrid1 = grid(QStringLiteral("DBGrid1"), CdsNumModel, nullptr);
    DBGrid2 = grid(QStringLiteral("DBGrid2"), CdsNum2Model, nullptr);
    grids->addWidget(DBGrid1);
    grids->addWidget(DBGrid2);
    // The left card paints the current line and the right one the line after it, over the numbers
    // 1 to 25 in rows of five. In a game without cards, MoveCardLine and ListapostasClick return
    // at once on a null leftCard.
    if (game.cards) {
        auto *cards = new QGridLayout();
        NumberCard::Options o;
        o.first = 1;
        o.last = 25;
        o.columns = 5;
        o.namePrefix = QStringLiteral("Edit");
        o.tag = 2;
        leftCard = new NumberCard(o);
        o.nameSuffix = QStringLiteral("A");
        o.tag = 1;
        rightCard = new NumberCard(o);
        LBlG1 = new QLabel(QStringLiteral("Cartão"));
        LBlG1->setObjectName(QStringLiteral("LBlG1"));
        LBlG2 = new QLabel(QStringLiteral("Cartão"));
        LBlG2->setObjectName(QStringLiteral("LBlG2"));
        // A caption stays on its card however tall the row grows.
        cards->addWidget(LBlG1, 0, 0, Qt::AlignBottom);
        cards->addWidget(LBlG2, 0, 1, Qt::AlignBottom);
        cards->addWidget(leftCard, 1, 0);
        cards->addWidget(rightCard, 1, 1);
        auto *nav = new QVBoxLayout();
        autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"));
        autorelevo->setObjectName(QStringLiteral("autorelevo"));
        autorelevo->onClick = [this] { autorelevoClick(); };
        nav->addWidget(autorelevo);
        // Each entry carries the address of the member that receives its button and the tag handed
        // to stepLine. Ultimo is placed before Proximo, so the tags run 0, 1, 3, 2: the meaning
        // follows the tag, not the place.
        const struct {
            Controls::SpeedButton **member;
            const char *name;
            const char *caption;
            int tag;
        } steps[] = {{&Primeiro, "Primeiro", "&Primeiro", 0},
                     {&Anterior, "Anterior", "&Anterior", 1},
                     {&Ultimo, "Ultimo", "&Último", 3},
                     {&Proximo, "Proximo", "&Próximo", 2}};
        for (const auto &st : steps) {
            auto *b = button(QLatin1String(st.name), QString::fromUtf8(st.caption));
            b->setProperty("tag", st.tag);
            // The tag is copied because the handler outlives this table: st refers to a local
            // array that is gone when the constructor returns.
            const int tag = st.tag;
            b->onClick = [this, tag] { MoveCardLine(tag); };
            nav->addWidget(b);
            *st.member = b;
        }
        cards->addLayout(nav, 1, 2);
        grids->addLayout(cards);
    }
    main->addLayout(grids, 1);

    auto *bottom = new QHBoxLayout();
    Gauge1 = new QProgressBar();
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 0);
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, so the maximum
    // goes to 1 to leave an idle, empty bar.
    Gauge1->setMaximum(1);
    Gauge1->setValue(0);
    bottom->addWidget(Gauge1, 1);
    Label3 = new QLabel(QStringLiteral("Quantidade de grupos gerados"));
    Label3->setObjectName(QStringLiteral("Label3"));
    lbltotal = new QLabel();
    lbltotal->setObjectName(QStringLiteral("lbltotal"));
    QFont bf = lbltotal->font();
    bf.setBold(true);
    lbltotal->setFont(bf);
    QPalette red = lbltotal->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lbltotal->setPalette(red);
    Label3->hide();
    lbltotal->hide();
    bottom->addWidget(Label3);
    bottom->addWidget(lbltotal);
    main->addLayout(bottom);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    // The scroll box scrolls rather than squeeze a control below its size. The window
    // opens at its client size and grows with its frame (maximised: the whole frame).
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    resize(game.client);

    tips = new HoverTips([this] { return cb_ajuda->isChecked(); }, this);
    // Tips are attached by object name, which works only now: findChild sees the controls once
    // content sits in the scroll area and the scroll area in this window. A name that matches no
    // control is passed over.
    for (const auto &t : game.tips)
        if (auto *w = findChild<QWidget *>(t.first))
            tips->add(w, t.second);
    // Escape acts as a click on BtnCancel, but only while the focus is in this window or one of
    // its children.
    if (game.escCancels) {
        auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WidgetWithChildrenShortcut);
        connect(esc, &QShortcut::activated, this, guarded([this] { BtnCancel->Click(); }));
    }
    // Return and the keypad's Enter are separate keys in Qt, so each gets its own shortcut.
    if (game.enterRuns)
        for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto *enter = new QShortcut(QKeySequence(key), this);
            enter->setContext(Qt::WidgetWithChildrenShortcut);
            connect(enter, &QShortcut::activated, this, guarded([this] { BtnGerar->Click(); }));
        }
    // Called once by hand so that the buttons get their first look before anyone touches the box.
    autorelevoClick();
    runGuarded([this] { FormCreate(); });
}

FinderWindow::~FinderWindow() = default;

// These classes add nothing in their constructors but the game they pass on, so a difference
// between the windows belongs in the FinderGame fields, not here.
Tfrm_estatisticas::Tfrm_estatisticas(QWidget *owner) : FinderWindow(FinderGames::lotofacil(), owner) {}
Tfrm_estatisticas_quina::Tfrm_estatisticas_quina(QWidget *owner) : FinderWindow(FinderGames::quina(), owner) {}
Tfrm_estatisticas_msena::Tfrm_estatisticas_msena(QWidget *owner) : FinderWindow(FinderGames::megaSena(), owner) {}
Tfrm_estatisticas_dplsena::Tfrm_estatisticas_dplsena(QWidget *owner) : FinderWindow(FinderGames::duplaSena(), owner) {}

// The position of the checked button is added to kMin; with none checked the answer is kMin
// itself.
int FinderWindow::groupSize() const
{
    for (int i = 0; i < RdgQtd.size(); ++i)
        if (RdgQtd[i]->isChecked())
            return i + m_game->kMin;
    return m_game->kMin;
}

// Fills the two range boxes from the game's contest list. cbFinal gets it backwards and both start
// at index 0, so the default range is the whole list: contests 1, 2, 3 in that order give Inicial
// 1 and Final 3. With no contests both stay empty, and wholeNumber then refuses the range.
void FinderWindow::FormCreate()
{
    IbqTotal->setStatement(m_game->listStatement);
    IbqTotal->open();
    cbInicial->clear();
    cbFinal->clear();
    if (IbqTotal->recordCount() > 0) {
        for (int r = 0; r < IbqTotal->recordCount(); ++r)
            cbInicial->addItem(IbqTotal->value(r, m_game->contestField).toString());
        for (int i = cbInicial->count() - 1; i >= 0; --i)
            cbFinal->addItem(cbInicial->itemText(i));
        cbInicial->setCurrentIndex(0);
        cbFinal->setCurrentIndex(0);
    }
}

void FinderWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // A spontaneous show comes from the window system, as when a minimised window is restored.
        // Neither that nor a second show may call ShowMainControls again.
        if (m_shown || e->spontaneous())
            return;
        m_shown = true;
        ShowMainControls({m_game->panel, m_game->panelButton});
    });
}

void FinderWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        // A loop running: it ends as a confirmed cancel and the window closes after it.
        if (m_busy) {
            e->ignore();
            return;
        }
        HideMainControls({m_game->panelButton});
        QWidget::closeEvent(e);
    });
}

void FinderWindow::setBusy(bool busy)
{
    m_busy = busy;
    // Apagar and the step buttons depend on the game, hence the null test. BtnCancel is left out
    // of the list and kept enabled, so that a cancel can be asked for while a loop runs.
    for (QWidget *w : {static_cast<QWidget *>(BtnGerar), static_cast<QWidget *>(BtnSimplificar),
                       static_cast<QWidget *>(BtnSair), static_cast<QWidget *>(SpeedButton1),
                       static_cast<QWidget *>(SpeedButton2), static_cast<QWidget *>(Apagar),
                       static_cast<QWidget *>(Primeiro), static_cast<QWidget *>(Anterior),
                       static_cast<QWidget *>(Ultimo), static_cast<QWidget *>(Proximo)})
        if (w)
            w->setEnabled(!busy);
    BtnCancel->setEnabled(true);
}

// The count's step between batches: shows the progress, lets events run and answers whether to go
// on. Updates of CdsNum are resumed just for the pump and held again right after it, so the
// counter continues with them held; the guard in BtnGerarClick resumes them at the end.
bool FinderWindow::pumpLoop(LongLoop &loop, qint64 gauge)
{
    Gauge1->setValue(int(gauge));
    CdsNum->resumeUpdates();
    loop.pump();
    CdsNum->holdUpdates();
    // A close ends the loop without a question. It is tested first, so a cancel waiting at the
    // same moment opens no dialog.
    if (loop.closeRequested())
        return false;
    if (CancelRequested) {
        // Cleared before the dialog, so one request asks one question; after a No the count goes
        // on from where it was.
        CancelRequested = false;
        if (Dialogs::messageDlg(QStringLiteral("Deseja Cancelar ?"), Dialogs::DlgType::Confirmation,
                                Dialogs::Yes | Dialogs::No) == Dialogs::Yes)
            return false;
    }
    return true;
}

// Copies the ticks into SelectedNumbers, n itself for a ticked number and 0 for the others: with 7
// ticked, SelectedNumbers[7] is 7. The copy is made at the count, so ticks changed afterwards do
// not reach a simplification of that count.
void FinderWindow::VerificaChecks()
{
    for (int n = 1; n <= m_game->numbers; ++n)
        SelectedNumbers[n] = Chk[n - 1]->isChecked() ? n : 0;
}

// Loads the contests of the range into a fresh m_draws, so nothing of an earlier range stays in
// it. The count reads these draws, and leftoverStep reads them again later for its own counts.
void FinderWindow::SimplificaResultado(int initial, int final_)
{
    IbqTotal->close();
    IbqTotal->setStatement(m_game->rangeStatement);
    IbqTotal->setParam(QStringLiteral("inicio"), initial);
    IbqTotal->setParam(QStringLiteral("fim"), final_);
    IbqTotal->open();
    m_draws = FinderDraws(m_game->numbers);
    // The columns are looked up once for all rows. An index outside the row puts an invalid
    // QVariant in its place, so addContest gets as many values as there are ball fields, in their
    // order.
    QList<int> columns;
    for (const QString &b : m_game->ballFields)
        columns << IbqTotal->fieldIndex(b);
    for (int r = 0; r < IbqTotal->recordCount(); ++r) {
        const QVariantList row = IbqTotal->row(r);
        QVariantList balls;
        for (int c : std::as_const(columns))
            balls << (c >= 0 && c < row.size() ? row.at(c) : QVariant());
        m_draws.addContest(balls);
    }
}

// Works in a fixed order: check the range, take the loop, clear both tables, load the ticks and
// draws, count, and add the index last.
void FinderWindow::BtnGerarClick()
{
    if (m_busy)
        return;
    if (m_game->emptiesTotalFirst)
        lbltotal->setText(QString());
    // Both range texts are checked before anything changes.
    const std::optional<int> initial = wholeNumber(cbInicial->currentText());
    if (!initial)
        return;
    const std::optional<int> final_ = wholeNumber(cbFinal->currentText());
    if (!final_)
        return;

    // The loop is taken before any table is touched, so when it does not run the previous results
    // stay in both.
    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    setBusy(true);
    // Undoes the busy state on each way out, an exception included. Being declared after loop, it
    // is destroyed before it, so the buttons are back by the time the loop object goes.
    struct Done {
        FinderWindow *w;
        ~Done()
        {
            w->CdsNum->resumeUpdates();
            w->setBusy(false);
        }
    } done{this};

    // CdsNum2 was derived from the previous count, so it is made anew along with CdsNum and no old
    // simplification stands beside new groups.
    if (CdsNum2->hasIndex(QStringLiteral("Ordem")))
        CdsNum2->deleteIndex(QStringLiteral("Ordem"));
    CdsNum2->create();
    VerificaChecks();
    SimplificaResultado(*initial, *final_);
    const int k = groupSize();
    if (CdsNum->hasIndex(QStringLiteral("Ordem")))
        CdsNum->deleteIndex(QStringLiteral("Ordem"));
    CdsNum->create();
    const qint64 total = FinderGames::gaugeMaximum(*m_game, k);
    Gauge1->setMaximum(int(total));
    Gauge1->setValue(0);

    std::vector<bool> selected(std::size_t(m_game->numbers) + 1, false);
    for (int n = 1; n <= m_game->numbers; ++n)
        selected[n] = SelectedNumbers[n] != 0;
    // Looked up once, since the callback below runs for each group the counter reports.
    const int qtde = CdsNum->field(QStringLiteral("qtde"));
    CdsNum->holdUpdates();
    TogetherCounter counter(m_game->numbers, k);
    const bool finished = counter.run(
        m_draws, selected,
        [&](const std::uint8_t *numbers, int kk, quint32 count) {
            FinderSimplifier::appendCounted(*CdsNum, numbers, kk, count, qtde);
        },
        [&](qint64 reached) { return pumpLoop(loop, reached); });
    // Set even when the count is cancelled, because the rows it left can still be simplified, up
    // to this size.
    m_countedK = k;
    // A cancelled count keeps the groups appended so far and puts them in order. The total becomes
    // "0", which is not an empty text, so BtnSimplificarClick accepts these rows.
    if (!finished) {
        if (CdsNum->recordCount() > 0) {
            FinderSimplifier::addCountedOrder(*CdsNum, *m_game);
            CdsNum->first();
        }
        Gauge1->setValue(0);
        lbltotal->setText(QStringLiteral("0"));
        return;
    }
    Gauge1->setValue(int(total));
    // A finished count that found no group leaves the total empty, and BtnSimplificarClick then
    // answers with the NotCounted message.
    lbltotal->setText(QString());
    if (CdsNum->recordCount() > 0) {
        // The order is made once the last row is in. With qtde descending, the greedy pass and
        // keepBest both start from the best rows.
        FinderSimplifier::addCountedOrder(*CdsNum, *m_game);
        Label3->show();
        lbltotal->show();
        lbltotal->setText(QString::number(CdsNum->recordCount()));
        CdsNum->first();
    }
}

// Tells whether DBGrid1 has text to show at this row, in its current column or in the first one
// when none is current. The answer picks the form of CdsNum2's order: true puts ordem2 first,
// false qtde. A row outside the table, such as row 0 of an empty one, counts as no text.
bool FinderWindow::gridShowsValue(int row) const
{
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    const QModelIndex at = CdsNumModel->index(row, column);
    return at.isValid() && !CdsNumModel->data(at).toString().isEmpty();
}

// Reduces the counted groups to ones that share no number. The pass goes from the best down and
// takes a group when all its numbers are free: from 1 2 3, then 3 4 5, then 4 5 6, it keeps the
// first and the third.
void FinderWindow::BtnSimplificarClick()
{
    if (m_busy)
        return;
    const int k = groupSize();
    // No count, or a size larger than the one counted (its numbers are not there).
    if (lbltotal->text().isEmpty() || k > m_countedK) {
        Dialogs::showMessage(NotCounted);
        return;
    }
    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    setBusy(true);
    struct Done {
        FinderWindow *w;
        ~Done() { w->setBusy(false); }
    } done{this};

    // Hiding a label keeps its text, so the total can still be read below for the gauge's end.
    Label3->hide();
    lbltotal->hide();
    if (CdsNum2->hasIndex(QStringLiteral("Ordem")))
        CdsNum2->deleteIndex(QStringLiteral("Ordem"));
    CdsNum->first();
    Gauge1->setMaximum(lbltotal->text().toInt());
    Gauge1->setValue(0);
    // Sizes from 3 up place the numbers left over; below that only a game with pairsLeftover does.
    const bool leftover = k >= 3 || m_game->pairsLeftover;
    int visited = 0;
    const bool finished = FinderSimplifier::greedyPass(*CdsNum, *CdsNum2, *m_game, k, [&](int row) {
        // Remembered so that a cancelled pass can ask the grid about the row where it stopped.
        visited = row;
        Gauge1->setValue(row);
        // Close and cancel follow the same rules as in pumpLoop, but CdsNum's updates are not held
        // during this pass, so there is nothing to resume around the pump.
        loop.pump();
        if (loop.closeRequested())
            return false;
        if (CancelRequested) {
            CancelRequested = false;
            if (Dialogs::messageDlg(QStringLiteral("Deseja Cancelar ?"), Dialogs::DlgType::Confirmation,
                                    Dialogs::Yes | Dialogs::No) == Dialogs::Yes)
                return false;
        }
        return true;
    });
    // A cancelled pass returns before fillList: Listapostas keeps the lines it had, while CdsNum2
    // holds the groups taken so far.
    if (!finished) {
        FinderSimplifier::addSimplifiedOrder(*CdsNum2, *m_game, gridShowsValue(visited));
        Gauge1->setValue(0);
        lbltotal->setText(QStringLiteral("0"));
        return;
    }
    Gauge1->setValue(Gauge1->maximum());
    // The leftover rows go in before the index is made, and the index before fillList, which reads
    // CdsNum2 in its current order. With 1 to 5 selected and only 1 2 3 kept, 4 and 5 become rows
    // of one number. Without this step no index is added, and the lines keep the order in which
    // the pass took the groups.
    if (leftover) {
        CdsNum->first();
        FinderSimplifier::leftoverStep(*CdsNum2, *m_game, SelectedNumbers, m_draws);
        FinderSimplifier::addSimplifiedOrder(*CdsNum2, *m_game, gridShowsValue(0));
        CdsNum->first();
    } else {
        CdsNum->last();
    }
    FinderSimplifier::fillList(*Listapostas, *CdsNum2, *m_game);
    // A tokenWidth of 0 turns this off, and it must not reach removeShortLines, which divides by
    // it. With a width of 3, a line of 8 characters counts as (8 + 1) div 3 = 3 tokens.
    if (m_game->tokenWidth > 0)
        FinderSimplifier::removeShortLines(*Listapostas, m_game->tokenWidth, m_game->minAfterSimplify);
    Dialogs::showMessage(QStringLiteral("Filtragem com sucesso."));
}

// ---------------------------------------------------------------------------------
// Tools

void FinderWindow::cbqClick(int box)
{
    // A ticked box takes its numbers out and an unticked one puts them back. A box with no entry
    // in quickSets yields an empty list and changes nothing, and the range test below keeps a
    // number the game lacks from indexing outside Chk.
    const bool untick = cbq[box]->isChecked();
    for (int n : m_game->quickSets.value(box))
        if (n >= 1 && n <= Chk.size())
            Chk[n - 1]->setChecked(!untick);
}

void FinderWindow::MoveCardLine(int tag)
{
    if (!leftCard)
        return;
    if (Listapostas->isEmpty()) {
        Dialogs::showMessage(QStringLiteral("%1tem que gerar algumas estatísticas para para mostrar nos cartões")
                                 .arg(tag == 0 ? QString() : QStringLiteral(" ")));
        return;
    }
    // With 4 lines and the last one (3) current, tag 2 stays on 3: steps stop at the ends instead
    // of wrapping round. ListapostasClick is then called directly to repaint the cards.
    Listapostas->setItemIndex(FinderTools::stepLine(tag, Listapostas->itemIndex(), Listapostas->count()));
    ListapostasClick();
}

// Shows a pair of neighbouring lines on the two cards. Both cards are cleared first, so numbers of
// the former lines do not linger, and on the last line the right card gets no numbers.
void FinderWindow::ListapostasClick()
{
    if (!leftCard)
        return;
    const int c = Listapostas->itemIndex();
    if (c < 0)
        return;
    leftCard->clear();
    rightCard->clear();
    auto paint = [](NumberCard *card, const QString &line) {
        // Each number is written with two digits, 7 as "07", and coloured by parity: red when
        // even, green when odd.
        for (int n : FinderTools::lineNumbers(line))
            card->paintText(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                            n % 2 == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0));
    };
    // Captions count from 1, so the line at index 0 is card 1.
    LBlG1->setText(QStringLiteral("Cartão ") + QString::number(c + 1));
    paint(leftCard, Listapostas->text(c));
    if (c < Listapostas->count() - 1) {
        LBlG2->setText(QStringLiteral("Cartão ") + QString::number(c + 2));
        paint(rightCard, Listapostas->text(c + 1));
    }
}

void FinderWindow::SpeedButton1Click()
{
    // The short lines are removed from the list itself, not from a copy, so the cards cannot step
    // to them after a send either.
    if (m_game->tokenWidth > 0)
        FinderSimplifier::removeShortLines(*Listapostas, m_game->tokenWidth, m_game->minBeforeSend);
    SendBetLines(Listapostas->lines(), m_game->game, m_game->sendMode);
}

// Sends every row of CdsNum, not the simplified groups. Listapostas takes the same lines, so the
// cards can step through them, and the simplified lines are gone from it until the next
// simplification.
void FinderWindow::SpeedButton2Click()
{
    CdsNum->first();
    Listapostas->clear();
    // One buffer: the list takes the text that is sent.
    const QByteArray text = FinderTools::allLines(*CdsNum, *m_game);
    Listapostas->setLines(CompactLines::fromText(text));
    // With no line current, the next step starts at the first line, or at the last one for tag 3.
    Listapostas->setItemIndex(-1);
    SendBetLines(text, m_game->game, m_game->sendMode);
}

void FinderWindow::ApagarClick()
{
    if (!edtQtdeFica)
        return;
    // With 500 rows, "10" keeps the first 10 and "600" changes nothing but brings the message. A
    // text that is not a whole number counts as 0, which empties the table.
    const FinderTools::Trim t = FinderTools::keepBest(*CdsNum, edtQtdeFica->text());
    if (t.outcome == FinderTools::Trim::TooMany) {
        Dialogs::showMessage(QStringLiteral("Quantidade superior a existente."));
        return;
    }
    // A failure does not return: the grid and the total are refreshed from the rows as they now
    // stand.
    if (t.outcome == FinderTools::Trim::Failed)
        Dialogs::showMessage(QStringLiteral("Falha ao apagar resgitros. ") + t.error);
    DBGrid1->viewport()->update();
    // BtnSimplificarClick reads this text as its number of rows, so it must follow the trim.
    lbltotal->setText(QString::number(CdsNum->recordCount()));
    CdsNum->first();
}

// The raised look is the opposite of Qt's auto-raise, hence the negation below. The box is built
// only with the cards; where it is null, the buttons get auto-raise.
void FinderWindow::autorelevoClick()
{
    const bool raised = autorelevo && autorelevo->isChecked();
    const auto buttons = findChildren<Controls::SpeedButton *>();
    for (Controls::SpeedButton *b : buttons)
        Controls::setAutoRaise(b, !raised);
}

// The icons follow the box only in a game with helpIcons; elsewhere they stay hidden as built. The
// tips are applied again in both cases, since the function given to HoverTips reads this same box.
void FinderWindow::cb_ajudaClick()
{
    if (m_game->helpIcons) {
        Image9->setVisible(cb_ajuda->isChecked());
        Image2->setVisible(cb_ajuda->isChecked());
    }
    tips->apply();
}

void FinderWindow::spb_videosClick()
{
    OutsideAddresses::openInBrowser(m_game->videoKey);
}

namespace {
// Nothing refers to these constants by name: they matter for what their constructors do during
// static initialisation, so a further window class needs its own line here.
const ToolWindowClass<Tfrm_estatisticas> registerLotofacil;
const ToolWindowClass<Tfrm_estatisticas_quina> registerQuina;
const ToolWindowClass<Tfrm_estatisticas_msena> registerMegaSena;
const ToolWindowClass<Tfrm_estatisticas_dplsena> registerDuplaSena;
}
