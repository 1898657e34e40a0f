#include "TFTrevanorcomposto_msena.h"
#include "Database.h"
#include "DialogService.h"
#include "NumberPad.h"
#include "Random.h"
#include "RowSet.h"
#include "TDM.h"
#include "TFAnteriores.h"
#include "TSorteio.h"
#include "ToolWindows.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Groups {

const CompositeConfig &megaSenaConfig()
{
    static const CompositeConfig config{
        "TFTrevanorcomposto_msena",
        "Combina Grupos de Loterias da Megasena",
        "Megasena",
        GameCode::MegaSena,
        60,
        6,
        10,
        {0x000000, 0x008000, 0x0000FF, 0xFF0000},
        10,
        1,
        "fsb_gpcomposto_sena",
        false,
        false,
        {
            {"ListBoxJogos", "lbNumJogos", nullptr, nullptr, true, false, false, nullptr, nullptr},
        },
        0,
        {},
        nullptr,
        "VideoCompostoMegasena",
        0,
        "CoolBar5",
    };
    return config;
}

} // namespace Groups

namespace {

// Pages of each tab control, in order: name, caption, tab shown at design.
struct PageRow {
    const char *name;
    const char *caption;
    bool tabShown;
};

const PageRow firstPages[] = {
    {"TabFiltros", "Filtros", true},
    {"Tabconcatenar", "Combinar e Concatenar Linhas", true},
    {"TabSheet11", "TabSheet11", false},
    {"TabSheet16", "TabSheet16", true},
    {"TabSheet4", "probabilidades", true},
};

const PageRow secondPages[] = {
    {"TabSheet17", "Quadrante", true},
    {"TabSheet1", "Retirar Pedras", true},
    {"TabSheet2", "15 Pedras", false},
    {"TabSheet3", "18 Pedras", false},
    {"TabSheet6", "20 Pedras", false},
    {"TabSheet7", "24 pedras", true},
    {"TabSheet8", "30 pedras", true},
    {"TabSheet9", "Pedras Diamante", true},
    {"TabSheet10", "36 pedras", true},
    {"TabSheet12", "Grupos que dão prêmios sempre.", true},
    {"TabSheet13", "varios", true},
    {"TabSheet14", "concatenar meu", true},
    {"TabSheet15", "concatenar2", true},
    {"TabSheet18", "40 dez", true},
    {"TabSheet5", "Palvex das combinações", true},
    {"TabSheet19", "Completar e ganhar", true},
    {"TabSheet20", "Completar e ganhar-2", true},
    {"TabSheet21", "Varias Matrizes", true},
};

// What each page switch shows while ticked and hides while unticked.
const std::vector<const char *> switch23Tabs = {"TabSheet7",  "TabSheet8",  "TabSheet9",  "TabSheet10",
                                                "TabSheet12", "TabSheet13", "TabSheet14", "TabSheet15",
                                                "TabSheet18", "TabSheet20", "TabSheet21"};
const std::vector<const char *> switch2Tabs = {"Tabconcatenar", "TabSheet16"};

QWidget *addPage(QTabWidget *tabs, const PageRow &row)
{
    auto *w = new QWidget;
    w->setObjectName(QLatin1String(row.name));
    const int index = tabs->addTab(w, QString::fromUtf8(row.caption));
    tabs->setTabVisible(index, row.tabShown);
    return w;
}

} // namespace

TFTrevanorcomposto_msena::TFTrevanorcomposto_msena(QWidget *owner)
    : CompositeCombiner(Groups::megaSenaConfig(), owner)
{
    for (const PageRow &row : firstPages)
        addPage(PageControl1, row);
    // The generic preset pages belong to Lotofácil: this game has its own.
    while (PageControl2->count() > 0) {
        QWidget *w = PageControl2->widget(0);
        PageControl2->removeTab(0);
        w->deleteLater();
    }
    for (const PageRow &row : secondPages)
        addPage(PageControl2, row);
    TabFiltros = page(QStringLiteral("TabFiltros"));
    Tabconcatenar = page(QStringLiteral("Tabconcatenar"));
    TabSheet11 = page(QStringLiteral("TabSheet11"));
    TabSheet16 = page(QStringLiteral("TabSheet16"));
    TabSheet4 = page(QStringLiteral("TabSheet4"));
    TabSheet17 = page(QStringLiteral("TabSheet17"));
    tabsemiprontos = TabSheet17;   // the page shown first

    CheckBox23 = new Controls::CheckBox(QStringLiteral("abas pagecontrol2"), client);
    CheckBox23->setObjectName(QStringLiteral("CheckBox23"));
    CheckBox2 = new Controls::CheckBox(QStringLiteral("CheckBox2"), client);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    for (Controls::CheckBox *box : {CheckBox23, CheckBox2}) {
        box->setChecked(true);
        box->setVisible(false);
    }
    CheckBox23->onClick = [this](QObject *) { CheckBox23Click(); };
    CheckBox2->onClick = [this](QObject *) { CheckBox2Click(); };

    buildPadTools();
    loadContests();
}

namespace {
const QString Attention = QString::fromUtf8("A T E N Ç Ã O");

QSqlDatabase dataModuleConnection()
{
    if (!DM)
        throw Db::Error(QString::fromUtf8("O módulo de dados não está disponível"));
    DM->openConnection();
    return DM->ADOConnection1();
}
} // namespace

void TFTrevanorcomposto_msena::buildPadTools()
{
    auto *tools = new QWidget(PanelContem);
    tools->setObjectName(QStringLiteral("pnlFerramentas"));
    auto *tl = new QVBoxLayout(tools);
    tl->setContentsMargins(4, 0, 0, 0);
    tl->setSpacing(2);
    auto button = [this, tools, tl](const char *name, const QString &caption, Controls::Handler h) {
        auto *b = new Controls::SpeedButton(caption, tools);
        b->setObjectName(QLatin1String(name));
        b->onClick = std::move(h);
        tl->addWidget(b);
        return b;
    };
    // Column and row boxes: one per pad column, one per pad row.
    auto *lines = new QGridLayout;
    lines->setSpacing(0);
    for (int i = 0; i < 16; ++i) {
        auto *box = new Controls::CheckBox(tools);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 3));
        box->setToolTip(i < 10 ? QStringLiteral("Coluna %1").arg(i + 1) : QStringLiteral("Linha %1").arg(i - 9));
        box->onClick = [this, i] { LineBoxClick(i); };
        lineBoxes[size_t(i)] = box;
        if (i < 10)
            lines->addWidget(box, 0, i);
        else
            lines->addWidget(box, 1 + (i - 10) / 10, (i - 10) % 10);
    }
    tl->addLayout(lines);
    sb_desmarcar = button("sb_desmarcar", QStringLiteral("Desmarcar Todas"), [this] { btnDesmarcarTodasClick(); });
    btnMarcarRestantes =
        button("btnMarcarRestantes", QStringLiteral("Marcar Restantes"), [this] { btnMarcarRestantesClick(); });
    btnMarcarRestantes->hide();
    btn_espelho = button("btn_espelho", QStringLiteral("Espelho"), [this] { btn_espelhoClick(); });
    SpeedButton50 = button("SpeedButton50", QStringLiteral("Espelho Par"), [this] { SpeedButton50Click(); });
    SpeedButton51 = button("SpeedButton51", QStringLiteral("Espelho Impar"), [this] { SpeedButton51Click(); });
    auto *pick = new QHBoxLayout;
    btnSortearPedras = new Controls::SpeedButton(QStringLiteral("btnSortearPedras"), tools);
    btnSortearPedras->setObjectName(QStringLiteral("btnSortearPedras"));
    btnSortearPedras->onClick = [this] { btnSortearPedrasClick(); };
    spinQteSortPedras = new Controls::SpinEdit(tools);
    spinQteSortPedras->setObjectName(QStringLiteral("spinQteSortPedras"));
    spinQteSortPedras->setMinValue(0);
    spinQteSortPedras->setMaxValue(100);
    pick->addWidget(btnSortearPedras);
    pick->addWidget(spinQteSortPedras);
    tl->addLayout(pick);
    spb_anteriores = button("spb_anteriores", QStringLiteral("Marcar Anteriores"), [this] { spb_anterioresClick(); });
    ComboBox5 = new QComboBox(tools);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    ComboBox5->setEditable(true);
    ComboBox5->setInsertPolicy(QComboBox::NoInsert);
    connect(ComboBox5, &QComboBox::activated, this, [this] {
        if (ComboBox5Click(ComboBox5->currentText()))
            ComboBox5Select();
    });
    tl->addWidget(ComboBox5);
    edt_resultado = new QLineEdit(tools);
    edt_resultado->setObjectName(QStringLiteral("edt_resultado"));
    edt_resultado->setReadOnly(true);
    edt_resultado->setMaxLength(35);
    tl->addWidget(edt_resultado);
    tl->addStretch();
    padButtons()->setMinimumSize(padButtons()->sizeHint());
    if (auto *pl = qobject_cast<QHBoxLayout *>(PanelContem->layout()))
        pl->insertWidget(1, tools, 0, Qt::AlignTop);

    // The quadrants, on their page.
    auto *ql = new QGridLayout(TabSheet17);
    CheckBox24 = new Controls::CheckBox(QStringLiteral("CheckBox24"), TabSheet17);
    CheckBox24->setObjectName(QStringLiteral("CheckBox24"));
    ql->addWidget(CheckBox24, 0, 0, 1, 2);
    for (int q = 1; q <= 4; ++q) {
        auto *b = new Controls::SpeedButton(QStringLiteral("Quadrante %1").arg(q), TabSheet17);
        b->setObjectName(QStringLiteral("SPB_Q%1").arg(q));
        b->onClick = [this, q] { QuadrantClick(q); };
        quadrants[size_t(q - 1)] = b;
        ql->addWidget(b, 1 + (q - 1) / 2, (q - 1) % 2);
    }
    ql->setRowStretch(3, 1);

    // Mode tools follow the filling mode; the core's handlers run first.
    for (Controls::RadioButton *r : {rdoMontagemManual, rdoSortearDezenas, rdoEscolherFixas}) {
        Controls::Handler base = r->onClick;
        r->onClick = [this, base](QObject *sender) {
            base(sender);
            sb_desmarcar->setVisible(rdoMontagemManual->isChecked());
            btnMarcarRestantes->setVisible(isFixedFirstMode());
        };
    }
}

// The contests as the window's query reads them: contest -> its balls.
void TFTrevanorcomposto_msena::loadContests()
{
    ComboBox5->clear();
    try {
        RowSet table(QStringLiteral("ADOTable1"), [] { return dataModuleConnection(); },
                     QStringLiteral("SELECT * FROM MEGASENA ORDER BY Concurso "));
        table.open();
        const QStringList fields = table.fieldNames();
        const auto column = [&fields](const QString &name) {
            for (int i = 0; i < fields.size(); ++i)
                if (fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
                    return i;
            return -1;
        };
        const int key = column(QStringLiteral("CONCURSO"));
        std::vector<int> balls;
        for (int b = 1; b <= 6; ++b)
            balls.push_back(column(QStringLiteral("BOLA%1").arg(b)));
        QStringList items;
        for (int r = 0; r < table.recordCount(); ++r) {
            const QVariantList row = table.row(r);
            const int contest = row.value(key).toInt();
            QList<int> numbers;
            for (int c : balls) {
                const QVariant v = row.value(c);
                if (c >= 0 && !v.isNull() && v.toInt() >= 1 && v.toInt() <= 60)
                    numbers << v.toInt();   // a damaged ball is left out
            }
            m_contests.insert(contest, numbers);
            items << QString::number(contest);
        }
        ComboBox5->addItems(items);
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
    ComboBox5->setCurrentIndex(-1);
}

void TFTrevanorcomposto_msena::btnMarcarRestantesClick()
{
    for (int n = 1; n <= pad().NumberCount(); ++n)
        if (pad().state(n) != nsFixed)
            pad().SetNumberState(n, Groups::CombinerPad::Pool);
    syncGrids();
}

void TFTrevanorcomposto_msena::Mirror(Parity parity)
{
    Groups::CombinerPad &p = pad();
    p.grids().clearCells();
    p.setCountText(QString());
    if (parity != Parity::All) {
        spinFixas->setValue(0);
        spinNrPedras->setValue(0);
        spinNrGrupos->setValue(0);
        spinDezenasPorJogo->setValue(0);
    }
    for (int n = 1; n <= p.NumberCount(); ++n) {
        if ((parity == Parity::Even && n % 2 != 0) || (parity == Parity::Odd && n % 2 == 0))
            continue;
        NumberState &state = p.entry(n).State;
        if (state == nsFree)
            state = nsInGroup;
        else if (state == nsInGroup || state == nsPool)
            state = nsFree;
        else
            continue;   // fixed: stays red, now in no cell
        padButtons()->setNumberColor(n, p.colourOf(state));
    }
    p.setCountText(Groups::CombinerPad::countText(p.MarkedNumberCount()));
    syncGrids();
}

void TFTrevanorcomposto_msena::LineBoxClick(int index)
{
    const bool on = lineBoxes[size_t(index)]->isChecked();
    QList<int> numbers;
    if (index < 10)
        for (int r = 0; r < 6; ++r)
            numbers << index + 1 + 10 * r;
    else
        for (int c = 1; c <= 10; ++c)
            numbers << 10 * (index - 10) + c;
    for (int n : numbers)
        pad().SetNumberState(n, on ? Groups::CombinerPad::Pool : Groups::CombinerPad::Free);
    syncGrids();
}

void TFTrevanorcomposto_msena::QuadrantClick(int quadrant)
{
    const int firstRow = quadrant <= 2 ? 0 : 3;
    const int firstColumn = quadrant % 2 == 1 ? 1 : 6;
    const int mode = CheckBox24->isChecked() ? Groups::CombinerPad::Pool : Groups::CombinerPad::Free;
    for (int r = firstRow; r < firstRow + 3; ++r)
        for (int c = firstColumn; c < firstColumn + 5; ++c)
            pad().SetNumberState(10 * r + c, mode);
    syncGrids();
}

void TFTrevanorcomposto_msena::btnSortearPedrasClick()
{
    Random::OneReseedScope once;
    Groups::CombinerPad &p = pad();
    QList<int> free;
    for (int n = 1; n <= p.NumberCount(); ++n)
        if (p.state(n) == nsFree)
            free << n;
    const qint64 freeCount = free.size();
    const qint64 cells = qint64(spinFixas->value()) + qint64(spinNrPedras->value()) * spinNrGrupos->value();
    const qint64 missing = isPoolMode() ? freeCount : cells - (p.NumberCount() - freeCount);
    const int q = spinQteSortPedras->value();
    if (freeCount < q) {
        Dialogs::messageBox(QString::fromUtf8("Nr de pedras disponíveis é insuficiente para sortear a quantidade solicitada."),
                            Attention);
        return;
    }
    if (missing < q) {
        Dialogs::messageBox(QStringLiteral("Nr de pedras que faltam é menor que a quantidade solicitada"), Attention);
        return;
    }
    if (q == 0)
        return;
    TSorteio urn(1, qint32(freeCount));
    const int mode = isPoolMode() ? Groups::CombinerPad::Pool : Groups::CombinerPad::Place;
    for (int i = 0; i < q; ++i)
        p.SetNumberState(free.at(urn.DrawNumber() - 1), mode);
    syncGrids();
}

void TFTrevanorcomposto_msena::spb_anterioresClick()
{
    for (int n = 1; n <= pad().NumberCount(); ++n)
        pad().SetNumberState(n, Groups::CombinerPad::Free);
    syncGrids();
    if (!FAnteriores || !FAnteriores->ChooseFromPreviousDraws(gameItem()))
        return;
    for (int n = 1; n <= pad().NumberCount(); ++n)
        if (FAnteriores->IsNumberMarked(n))
            pad().SetNumberState(n, Groups::CombinerPad::Pool);
    syncGrids();
}

bool TFTrevanorcomposto_msena::ComboBox5Click(const QString &contestText)
{
    edt_resultado->clear();
    bool ok = false;
    const int contest = contestText.trimmed().toInt(&ok);
    if (!ok || !m_contests.contains(contest)) {
        Dialogs::showMessage(QString::fromUtf8("O concurso ") + contestText +
                             QString::fromUtf8(" não foi encontrado no banco de dados"));
        return false;
    }
    QList<int> numbers = m_contests.value(contest);
    std::sort(numbers.begin(), numbers.end());
    QString text;
    for (int n : numbers)
        text += Groups::numberCaption(n) + QLatin1Char(' ');
    edt_resultado->setText(text);
    return true;
}

void TFTrevanorcomposto_msena::ComboBox5Select()
{
    for (int n = 1; n <= 100; ++n)
        pad().SetNumberState(n, Groups::CombinerPad::Free);
    for (const QString &piece : SplitText(edt_resultado->text()))
        pad().SetNumberState(piece.toInt(), Groups::CombinerPad::Pool);
    syncGrids();
}

QStringList TFTrevanorcomposto_msena::SplitText(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}


QWidget *TFTrevanorcomposto_msena::page(const QString &name) const
{
    for (QTabWidget *tabs : {PageControl1, PageControl2})
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == name)
                return tabs->widget(i);
    return nullptr;
}

void TFTrevanorcomposto_msena::applySwitch(Controls::CheckBox *box, const std::vector<const char *> &pages)
{
    for (const char *name : pages) {
        QWidget *w = page(QLatin1String(name));
        for (QTabWidget *tabs : {PageControl1, PageControl2}) {
            const int index = tabs->indexOf(w);
            if (index >= 0)
                tabs->setTabVisible(index, box->isChecked());
        }
    }
}

void TFTrevanorcomposto_msena::CheckBox23Click() { applySwitch(CheckBox23, switch23Tabs); }
void TFTrevanorcomposto_msena::CheckBox2Click() { applySwitch(CheckBox2, switch2Tabs); }

void TFTrevanorcomposto_msena::showEvent(QShowEvent *e)
{
    // The switches are ticked at design only: the player never sees those pages.
    CheckBox23->setChecked(false);
    CheckBox2->setChecked(false);
    CompositeCombiner::showEvent(e);
}

static const ToolWindowClass<TFTrevanorcomposto_msena> registerTFTrevanorcomposto_msena;
