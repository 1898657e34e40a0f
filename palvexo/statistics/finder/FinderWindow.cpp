#include "FinderWindow.h"
#include "DeliveredLook.h"
#include "BetListModel.h"
#include "DialogService.h"
#include "FinderSimplifier.h"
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
#include <QProgressBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString NotCounted = QStringLiteral("Você tem que gerar os jogos primeiro");

void guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

// The whole-number value of a range text, as the conversion box reports a bad one.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || text.trimmed() != text) {
        Dialogs::errorBox(QStringLiteral("'%1' is not a valid integer value").arg(text));
        return std::nullopt;
    }
    return v;
}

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

FinderWindow::FinderWindow(const FinderGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
    , m_draws(game.numbers)
{
    if (!DM)
        throw std::runtime_error("The main data module is not there: the finders read their draws through it.");
    setObjectName(QLatin1String(game.className).mid(1));
    setWindowTitle(game.caption);
    SelectedNumbers.assign(std::size_t(game.numbers) + 1, 0);

    CdsNum = std::make_unique<MemoryTable>();
    CdsNum2 = std::make_unique<MemoryTable>();
    FinderSimplifier::defineCounted(*CdsNum, game);
    FinderSimplifier::defineSimplified(*CdsNum2, game);
    CdsNumModel = new MemoryTableModel(CdsNum.get(), this);
    CdsNum2Model = new MemoryTableModel(CdsNum2.get(), this);
    QList<MemoryTableModel::Column> shown;
    for (const QString &l : game.letterFields)
        shown.append({l, QString(), std::nullopt});
    shown.append({QStringLiteral("qtde"), QStringLiteral("Quantidade"), std::nullopt});
    CdsNumModel->setColumns(shown);
    CdsNum2Model->setColumns(shown);
    Listapostas = new BetListModel(this);
    Listapostas->setObjectName(QStringLiteral("Listapostas"));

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
    auto *size = new QGroupBox(QStringLiteral("Quantidade de dezenas"));
    size->setObjectName(QStringLiteral("RdgQtd"));
    auto *sg = new QGridLayout(size);
    sg->setContentsMargins(4, 2, 4, 2);
    for (int k = game.kMin, i = 0; k <= game.kMax; ++k, ++i) {
        auto *r = new Controls::RadioButton(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
        r->setObjectName(QStringLiteral("RdgQtd%1").arg(i));
        sg->addWidget(r, i / game.radioColumns, i % game.radioColumns);
        RdgQtd << r;
    }
    RdgQtd.value(game.kStartItem)->setChecked(true);
    top->addWidget(size);

    auto *numbers = new QGroupBox(QStringLiteral("Quais dezenas fazer a estatistica"));
    auto *ng = new QGridLayout(numbers);
    ng->setContentsMargins(4, 2, 4, 2);
    ng->setSpacing(2);
    for (int n = 1; n <= game.numbers; ++n) {
        auto *c = new Controls::CheckBox(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        c->setObjectName(QStringLiteral("Chk%1").arg(n));
        c->setChecked(true);
        ng->addWidget(c, (n - 1) / game.checksPerRow, (n - 1) % game.checksPerRow);
        Chk << c;
    }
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
    BtnGerar = button(QStringLiteral("BtnGerar"), QStringLiteral("Gerar"));
    BtnCancel = button(QStringLiteral("BtnCancel"), QStringLiteral("Cancelar Gerar"));
    BtnSimplificar = button(QStringLiteral("BtnSimplificar"), QStringLiteral("Simplificar"));
    BtnSair = button(QStringLiteral("BtnSair"), QStringLiteral("Sair"));
    rg->addWidget(BtnGerar, 2, 0);
    rg->addWidget(BtnCancel, 2, 1);
    rg->addWidget(BtnSimplificar, 3, 0);
    rg->addWidget(BtnSair, 3, 1);
    top->addWidget(range);
    BtnGerar->onClick = [this] { guarded([this] { BtnGerarClick(); }); };
    BtnCancel->onClick = [this] { BtnCancelClick(); };
    BtnSimplificar->onClick = [this] { guarded([this] { BtnSimplificarClick(); }); };
    BtnSair->onClick = [this] { BtnSairClick(); };

    auto *grids = new QHBoxLayout();
    DBGrid1 = grid(QStringLiteral("DBGrid1"), CdsNumModel, nullptr);
    DBGrid2 = grid(QStringLiteral("DBGrid2"), CdsNum2Model, nullptr);
    grids->addWidget(DBGrid1);
    grids->addWidget(DBGrid2);
    main->addLayout(grids, 1);

    auto *bottom = new QHBoxLayout();
    Gauge1 = new QProgressBar();
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 0);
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
    setFixedSize(game.client);

    guarded([this] { FormCreate(); });
}

FinderWindow::~FinderWindow() = default;

Tfrm_estatisticas::Tfrm_estatisticas(QWidget *owner) : FinderWindow(FinderGames::lotofacil(), owner) {}

int FinderWindow::groupSize() const
{
    for (int i = 0; i < RdgQtd.size(); ++i)
        if (RdgQtd[i]->isChecked())
            return i + m_game->kMin;
    return m_game->kMin;
}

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
    QWidget::showEvent(e);
    if (m_shown || e->spontaneous())
        return;
    m_shown = true;
    ShowMainControls({m_game->panel, m_game->panelButton});
}

void FinderWindow::closeEvent(QCloseEvent *e)
{
    // A loop running: it ends as a confirmed cancel and the window closes after it.
    if (m_busy) {
        e->ignore();
        return;
    }
    HideMainControls({m_game->panelButton});
    QWidget::closeEvent(e);
}

void FinderWindow::setBusy(bool busy)
{
    m_busy = busy;
    for (QWidget *w : {static_cast<QWidget *>(BtnGerar), static_cast<QWidget *>(BtnSimplificar),
                       static_cast<QWidget *>(BtnSair)})
        w->setEnabled(!busy);
    BtnCancel->setEnabled(true);
}

bool FinderWindow::pumpLoop(LongLoop &loop, qint64 gauge)
{
    Gauge1->setValue(int(gauge));
    CdsNum->resumeUpdates();
    loop.pump();
    CdsNum->holdUpdates();
    if (loop.closeRequested())
        return false;
    if (CancelRequested) {
        CancelRequested = false;
        if (Dialogs::messageDlg(QStringLiteral("Deseja Cancelar ?"), Dialogs::DlgType::Confirmation,
                                Dialogs::Yes | Dialogs::No) == Dialogs::Yes)
            return false;
    }
    return true;
}

void FinderWindow::VerificaChecks()
{
    for (int n = 1; n <= m_game->numbers; ++n)
        SelectedNumbers[n] = Chk[n - 1]->isChecked() ? n : 0;
}

void FinderWindow::SimplificaResultado(int initial, int final_)
{
    IbqTotal->close();
    IbqTotal->setStatement(m_game->rangeStatement);
    IbqTotal->setParam(QStringLiteral("inicio"), initial);
    IbqTotal->setParam(QStringLiteral("fim"), final_);
    IbqTotal->open();
    m_draws = FinderDraws(m_game->numbers);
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

void FinderWindow::BtnGerarClick()
{
    if (m_busy)
        return;
    // Both range texts are checked before anything changes.
    const std::optional<int> initial = wholeNumber(cbInicial->currentText());
    if (!initial)
        return;
    const std::optional<int> final_ = wholeNumber(cbFinal->currentText());
    if (!final_)
        return;

    LongLoop loop(this);
    if (!loop.isRunning())
        return;
    setBusy(true);
    struct Done {
        FinderWindow *w;
        ~Done()
        {
            w->CdsNum->resumeUpdates();
            w->setBusy(false);
        }
    } done{this};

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
    const int qtde = CdsNum->field(QStringLiteral("qtde"));
    CdsNum->holdUpdates();
    TogetherCounter counter(m_game->numbers, k);
    const bool finished = counter.run(
        m_draws, selected,
        [&](const std::uint8_t *numbers, int kk, quint32 count) {
            FinderSimplifier::appendCounted(*CdsNum, numbers, kk, count, qtde);
        },
        [&](qint64 reached) { return pumpLoop(loop, reached); });
    m_countedK = k;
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
    lbltotal->setText(QString());
    if (CdsNum->recordCount() > 0) {
        FinderSimplifier::addCountedOrder(*CdsNum, *m_game);
        Label3->show();
        lbltotal->show();
        lbltotal->setText(QString::number(CdsNum->recordCount()));
        CdsNum->first();
    }
}

bool FinderWindow::gridShowsValue(int row) const
{
    const int column = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().column() : 0;
    const QModelIndex at = CdsNumModel->index(row, column);
    return at.isValid() && !CdsNumModel->data(at).toString().isEmpty();
}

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

    Label3->hide();
    lbltotal->hide();
    if (CdsNum2->hasIndex(QStringLiteral("Ordem")))
        CdsNum2->deleteIndex(QStringLiteral("Ordem"));
    CdsNum->first();
    Gauge1->setMaximum(lbltotal->text().toInt());
    Gauge1->setValue(0);
    const bool leftover = k >= 3 || m_game->pairsLeftover;
    int visited = 0;
    const bool finished = FinderSimplifier::greedyPass(*CdsNum, *CdsNum2, *m_game, k, [&](int row) {
        visited = row;
        Gauge1->setValue(row);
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
    if (!finished) {
        FinderSimplifier::addSimplifiedOrder(*CdsNum2, *m_game, gridShowsValue(visited));
        Gauge1->setValue(0);
        lbltotal->setText(QStringLiteral("0"));
        return;
    }
    Gauge1->setValue(Gauge1->maximum());
    if (leftover) {
        CdsNum->first();
        FinderSimplifier::leftoverStep(*CdsNum2, *m_game, SelectedNumbers, m_draws);
        FinderSimplifier::addSimplifiedOrder(*CdsNum2, *m_game, gridShowsValue(0));
        CdsNum->first();
    } else {
        CdsNum->last();
    }
    FinderSimplifier::fillList(*Listapostas, *CdsNum2, *m_game);
    FinderSimplifier::removeShortLines(*Listapostas, 3, 3);
    Dialogs::showMessage(QStringLiteral("Filtragem com sucesso."));
}

namespace {
const ToolWindowClass<Tfrm_estatisticas> registerLotofacil;
}
