/*
 * Runs the statistics window shared by all partition sizes, with a table row supplying its texts,
 * names and variations. Choosing a saved partition loads 25 numbers, writes them into the boxes
 * and then counts how each group fared over the chosen contest range. The counted rows go to the
 * list, are sorted there, and are read back from it to draw the two charts. The draw query is
 * shared with other windows, so a move in one recolours the boxes in the others. Construction
 * builds the widgets first, the first show positions the draws, and activation inside the MDI area
 * loads the partition.
 */
#include "PartitionStatistics.h"
#include "Controls.h"
#include "Database.h"
#include "DeliveredLook.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "HoverTips.h"
#include "OutsideAddresses.h"
#include "CellDrag.h"
#include "PartitionCross.h"
#include "PartitionEditor.h"
#include "PartitionLayouts.h"
#include "Anchors.h"
#include "RowSet.h"
#include "SortedListView.h"
#include "StatBarChart.h"
#include "TDM.h"
#include "ToolWindows.h"
#include "ViewerParts.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// White marks a number that is not in the current draw, Aqua a drawn even number and Red a drawn
// odd one.
const QColor White(255, 255, 255);
const QColor Aqua(0, 255, 255);
const QColor Red(255, 0, 0);

// The drawn numbers' colours carry meaning: set so that no skin rule hides them.
void setBoxColour(QLineEdit *e, const QColor &c)
{
    Look::setStateColours(e, c, QColor(Qt::black));
}

// Restores the cursor and hides "Aguarde" on every way out of a counting run.
class RunScope {
public:
    explicit RunScope(QWidget *waiting)
        : m_waiting(waiting)
    {
        // Override cursors are stacked by Qt, so this call must be matched by exactly one restore,
        // which the destructor makes even when counting throws.
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RunScope()
    {
        if (m_waiting)
            m_waiting->hide();
        QApplication::restoreOverrideCursor();
    }

private:
    // A QPointer turns null if the panel is destroyed while the run is still going, which is why
    // the destructor tests it before hiding.
    QPointer<QWidget> m_waiting;
};

// Boxes per row of one group's cluster on "Geral".
int clusterColumns(int size)
{
    // The sizes that occur are the full group sizes and the remainders 1 and 7. Six boxes go in
    // two rows of three, seven in rows of three, three and one; twelve falls to the default and
    // makes three rows of four.
    switch (size) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 6: return 3;
    case 7: return 3;
    case 8: return 4;
    case 9: return 3;
    default: return 4;
    }
}

} // namespace

// These three hooks are static, so one assignment affects all statistics windows. runModal is
// called without a test and must hold a callable, because an empty std::function throws. The other
// two may stay empty, and then the built-in cross window and print layout are used.
std::function<int(QDialog *)> PartitionStatistics::runModal = [](QDialog *d) { return d->exec(); };
std::function<void(PartitionStatistics *)> PartitionStatistics::openCross;
std::function<void(PartitionStatistics *)> PartitionStatistics::print;

PartitionStatistics::PartitionStatistics(const Partitions::Kind &kind, QWidget *owner)
    : QWidget(owner)
    , m_kind(kind)
{
    setObjectName(QLatin1String(kind.windowClass));
    // The widgets must exist before FormCreate, which fills the two contest combos.
    build();
    FormCreate();
}

PartitionStatistics::~PartitionStatistics() = default;

// ---------------------------------------------------------------------------------
// Building

static Controls::SpeedButton *makeButton(const char *name, const QString &text, QWidget *parent, QRect r)
{
    // The parent owns the button; the returned pointer is only for wiring it up. Auto-raise gives
    // the flat look that the Auto Relevo box later switches off.
    auto *b = new Controls::SpeedButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setAutoRaise(true);
    return b;
}

static QLabel *makeLabel(const QString &text, QWidget *parent, QRect r, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    return l;
}

// Order matters in here: the tabs create the boxes and panels that buildDrag registers, and the
// draw query is connected at the very end, when all the boxes that a scroll would colour exist.
void PartitionStatistics::build()
{
    setWindowTitle(QString::fromUtf8(m_kind.caption));
    resize(770, 470);
    setMinimumSize(770, 470);

    makeLabel(QStringLiteral("Selecione o Jogo:"), this, {8, 4, 160, 18});
    cbApostas = new QComboBox(this);
    cbApostas->setObjectName(QStringLiteral("cbApostas"));
    cbApostas->setEditable(false);
    cbApostas->setGeometry(8, 22, 160, 24);
    // The activated signal comes from the player's choice and not from setCurrentIndex or a
    // refill, so code that changes the combo must call cbApostasChange itself. The leading ::
    // picks the global wrapper, since inside this class a plain guarded means the member that runs
    // its work at once.
    connect(cbApostas, &QComboBox::activated, this, ::guarded([this] { cbApostasChange(); }));

    makeLabel(QStringLiteral("Inicial"), this, {176, 4, 80, 18});
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // NoInsert keeps a typed contest out of the list. The typed text still counts, because
    // AtualizaEdits reads the text of both range boxes.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setGeometry(176, 22, 84, 24);
    makeLabel(QStringLiteral("Final"), this, {266, 4, 80, 18});
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setGeometry(266, 22, 84, 24);

    SpeedButton2 = makeButton("SpeedButton2", QStringLiteral("&Exibir"), this, {358, 18, 92, 30});
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    SpeedButton3 = makeButton("SpeedButton3", QStringLiteral("&Imprimir"), this, {454, 18, 92, 30});
    SpeedButton3->onClick = [this] { SpeedButton3Click(); };
    // There is nothing to print until a count has gone through; AtualizaEdits enables the button
    // at its end.
    SpeedButton3->setEnabled(false);
    spb_estatisticas_avancadas =
        makeButton("spb_estatisticas_avancadas", QStringLiteral("Estatísticas Avançadas"), this, {550, 18, 212, 30});
    spb_estatisticas_avancadas->onClick = [this] { spb_estatisticas_avancadasClick(); };

    SpeedButton1 = makeButton("SpeedButton1", QString::fromUtf8(m_kind.crossButton), this, {8, 54, 124, 30});
    SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    SpeedButton9 = makeButton("SpeedButton9", QString::fromUtf8(m_kind.createButton), this, {136, 54, 124, 30});
    SpeedButton9->onClick = [this] { SpeedButton9Click(); };
    spb_excluir = makeButton("spb_excluir", QString::fromUtf8(m_kind.deleteButton), this, {264, 54, 124, 30});
    spb_excluir->onClick = [this] { spb_excluirClick(); };
    ajuda2 = new QCheckBox(QStringLiteral("Dicas"), this);
    ajuda2->setObjectName(QStringLiteral("ajuda2"));
    ajuda2->setGeometry(396, 58, 70, 22);
    ajuda2->setToolTip(QStringLiteral("Clique aqui e passe o mouse acima do local para visualizar a Dica."));
    autorelevo = new QCheckBox(QStringLiteral("Auto Relevo"), this);
    autorelevo->setObjectName(QStringLiteral("autorelevo"));
    autorelevo->setGeometry(470, 58, 110, 22);
    connect(autorelevo, &QCheckBox::toggled, this, ::guarded([this] { autorelevoClick(); }));
    spb_videos = makeButton("spb_videos", QStringLiteral("▶"), this, {584, 54, 30, 30});
    spb_videos->onClick = [this] { spb_videosClick(); };
    auto *videoLabel = makeLabel(QStringLiteral("Assista o vídeo sobre o funcionamento deste móidulo"), this,
                                 {618, 50, 146, 40}, "Label_video");
    videoLabel->setWordWrap(true);

    RowSet *draws = DM->ADOTabLotom15Pedras;
    navigator = new DrawNavigator(draws, QLatin1String(m_kind.navigatorName), this);
    navigator->setGeometry(8, 92, 124, 26);
    // The loop index is cast to DrawNavigator::Button, so these hints must stand in the order of
    // that enum's values.
    const char *hints[] = {"Primeiro Registro", "Registro Anterior", "Próximo Registro", "Último Registro"};
    for (int b = 0; b < 4; ++b)
        navigator->button(DrawNavigator::Button(b))->setToolTip(QString::fromUtf8(hints[b]));
    navigator->onClick = [this](DrawNavigator::Button) { NavigatorClick(); };
    m_fields = new FieldBinder(draws, this);
    makeLabel(QStringLiteral("Conc"), this, {140, 96, 34, 18});
    m_fields->addEdit(QStringLiteral("CONCURSO"), QStringLiteral("DBEdit1"), this)->setGeometry(174, 92, 60, 24);
    makeLabel(QStringLiteral("Data Sorteio"), this, {242, 96, 80, 18});
    m_fields->addEdit(QStringLiteral("DATASORTEIO"), QStringLiteral("DBEdit2"), this)->setGeometry(322, 92, 90, 24);
    statusLine = makeLabel(QString(), this, {420, 92, 342, 26}, m_kind.statusName);
    statusLine->setFrameShape(QFrame::Panel);
    statusLine->setFrameShadow(QFrame::Sunken);

    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setGeometry(8, 124, 368, 338);
    const struct {
        const char *sheet;
        QWidget *panel;
        // The panels are built while this array is initialised, from top to bottom, and that also
        // fills m_panels 0 to 2 and the three box lists. They start without a parent; the layout
        // below hands each one to its sheet, and the tab widget then takes the sheet.
        QString caption;
    } tabs[] = {{"TabSheet4", buildGeral(), QStringLiteral("Geral")},
                {"TabSheet5", buildParity(true), QString::fromUtf8(m_kind.evenTab)},
                {"TabSheet6", buildParity(false), QString::fromUtf8(m_kind.oddTab)}};
    for (const auto &t : tabs) {
        auto *sheet = new QWidget;
        sheet->setObjectName(QLatin1String(t.sheet));
        auto *fill = new QVBoxLayout(sheet);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(t.panel);
        PageControl2->addTab(sheet, t.caption);
    }

    // This has to follow the tabs, since it walks the box lists and panels they created.
    buildDrag();

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(384, 124, 380, 338);
    using C = SortedListView::Column;
    using Cmp = SortedListView::Compare;
    // AtualizaEdits adds its cells in this column order and fillCharts reads them back by index,
    // so a column moved here must move there too. The figures compare as integers so that 10 sorts
    // after 9.
    ListView1 = new SortedListView(QStringLiteral("ListView1"),
                                   {C{QString::fromUtf8(m_kind.firstColumn), 60, Qt::AlignLeft, Cmp::Text},
                                    C{QStringLiteral("Já saiu:"), 70, Qt::AlignCenter, Cmp::Integer},
                                    C{QStringLiteral("Não sai a:"), 70, Qt::AlignCenter, Cmp::Integer},
                                    C{QStringLiteral("A ultima vez foi:"), 155, Qt::AlignCenter, Cmp::Integer}});
    ListView1->setBanding(White, Aqua);
    connect(ListView1, &SortedListView::listDoubleClicked, this, ::guarded([this] { ListView1DblClick(); }));
    PageControl1->addTab(ListView1, QStringLiteral("Tabela"));
    PageControl1->widget(0)->setProperty("sheet", QStringLiteral("TabSheet1"));
    Chart1 = new StatBarChart(QStringLiteral("Chart1"), QStringLiteral("Series1"), StatBarChart::View::Flat);
    Chart2 = new StatBarChart(QStringLiteral("Chart2"), QStringLiteral("Series2"), StatBarChart::View::Flat);
    PageControl1->addTab(Chart1, QStringLiteral("Gráfico (Mais sairam)"));
    PageControl1->addTab(Chart2, QStringLiteral("Gráfico (Menos sairam)"));
    Chart1->setTitle(QString::fromUtf8(m_kind.mostTitle));
    Chart2->setTitle(QString::fromUtf8(m_kind.leastTitle));
    Chart1->setCornerLabel(QString::fromUtf8(m_kind.chartLabel));
    Chart2->setCornerLabel(QString::fromUtf8(m_kind.chartLabel));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    // A plain child frame lets its parent's background show through; filling it keeps the waiting
    // text readable over the list.
    Panel1->setAutoFillBackground(true);
    // Centred across PageControl1 at the starting size: 384 + 380 / 2 and 484 + 180 / 2 are both
    // 574. The panel is not fastened below, so it keeps this place when the window grows.
    Panel1->setGeometry(484, 260, 180, 50);
    auto *wait = new QLabel(QStringLiteral("Aguarde"), Panel1);
    wait->setAlignment(Qt::AlignCenter);
    wait->setGeometry(0, 0, 180, 50);
    Panel1->hide();
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(484, 316, 180, 16);
    ProgressBar1->hide();

    // Grown, the list and charts take the room; the cards grow down; the status line across.
    using A = Controls::Anchors;
    auto *anchors = new A(this);
    anchors->fasten(PageControl1, A::Left | A::Top | A::Right | A::Bottom);
    anchors->fasten(PageControl2, A::Left | A::Top | A::Bottom);
    anchors->fasten(statusLine, A::Left | A::Top | A::Right);

    // Hover tips: the common ones, then the size's.
    tips = new HoverTips([this] { return ajuda2->isChecked(); }, this);
    tips->add(SpeedButton1, QString::fromUtf8(m_kind.crossTip));
    tips->add(SpeedButton2, QStringLiteral("Atualizar estatisticas \r\npor todos os concursos"));
    tips->add(SpeedButton3, QStringLiteral("Imprimir estatisticas. \r\n Os dados serão impressos na ordem, \r\n   que "
                                           "está sendo exibida no momento"));
    tips->add(spb_estatisticas_avancadas, QStringLiteral("Gerar estatísticas por  \r\num intervalo de concursos"));
    tips->add(ListView1, QStringLiteral("Clique nas colunas para \r\nordenar por ordem crescente"));
    tips->add(autorelevo, QStringLiteral("clique aqui para colocar,os componentes em auto relêvo"));
    // Reads the first character, so an empty text adds no tip. The field must point to a string,
    // since nullptr would crash here.
    if (*m_kind.createTip)
        tips->add(SpeedButton9, QString::fromUtf8(m_kind.createTip));
    tips->add(spb_excluir, QString::fromUtf8(m_kind.deleteTip));

    // The draw query is shared: whoever moves it (another statistics window, a pairing
    // window), the boxes colour the draw that the navigator's boxes show.
    connect(draws, &RowSet::afterScroll, this, ::guarded(this, &PartitionStatistics::colourForCurrentDraw));
}

// Lays the groups out like words on a line, each as a label above its cluster of boxes, and starts
// a new line when the next cluster would pass the right edge.
QWidget *PartitionStatistics::buildGeral()
{
    auto *panel = new QFrame;
    // The object names differ by size: the three panels are Panel3, Panel16 and Panel17 for k 2,
    // Panel3, Panel17 and Panel18 for k 4, and Panel16 to Panel18 for the rest. No name repeats
    // within one window.
    panel->setObjectName(QLatin1String(m_kind.k == 2 || m_kind.k == 4 ? "Panel3" : "Panel16"));
    m_panels[0] = panel;
    QFont boxFont = font();
    boxFont.setBold(true);
    // Indexed by slot. The groups together must cover all 25 slots, or an entry stays null and
    // FillArrPartition fails on it.
    m_geral.resize(25);
    int x = 8, y = 8, lineHeight = 0;
    const int right = 352;
    for (int g = 1; g <= m_kind.groupCount(); ++g) {
        const QList<int> members = m_kind.slotsOf(g);
        const int cols = clusterColumns(int(members.size()));
        // Rounds up: seven boxes in three columns give (7 + 2) / 3 = 3 rows.
        const int rows = (int(members.size()) + cols - 1) / cols;
        // Wide enough for its label ("DOZE3" over one box).
        const int w = std::max(cols * 32, 48), h = 18 + rows * 24;
        // With k 2 each cluster is 64 wide and x runs 8, 82, 156, 230; the fifth would end at 304
        // + 64 = 368, beyond 352, so it wraps. The test x > 8 keeps a cluster that is too wide
        // even for a fresh line from leaving an empty line above it.
        if (x + w > right && x > 8) {
            x = 8;
            y += lineHeight + 8;
            lineHeight = 0;
        }
        auto *label = makeLabel(QString::fromUtf8(m_kind.groupLabelPrefix) + QString::number(g), panel, {x, y, w, 16});
        label->setObjectName(QStringLiteral("LabelGroup%1").arg(g));
        for (int i = 0; i < members.size(); ++i) {
            // Until a partition is loaded the box shows its slot plus one. The object name keeps
            // that value for good, so Edit7 means slot 6 and not the box that currently holds
            // number 7.
            auto *e = new QLineEdit(QString::number(members[i] + 1), panel);
            e->setObjectName(QStringLiteral("Edit%1").arg(members[i] + 1));
            e->setReadOnly(true);
            e->setFont(boxFont);
            e->setAlignment(Qt::AlignCenter);
            e->setGeometry(x + (i % cols) * 32, y + 18 + (i / cols) * 24, 30, 22);
            m_geral[members[i]] = e;
        }
        x += w + 10;
        // The tallest cluster sets the height of the line, so a one-box remainder does not pull
        // the next line up into its neighbours.
        lineHeight = std::max(lineHeight, h);
    }
    return panel;
}

// Makes 12 boxes for the even numbers or 13 for the odd ones, four to a row. The starting numbers
// are placeholders that FillArrPartition overwrites in the order of the loaded partition.
QWidget *PartitionStatistics::buildParity(bool even)
{
    auto *panel = new QFrame;
    const bool duque = m_kind.k == 2, quadra = m_kind.k == 4;
    panel->setObjectName(QLatin1String(even ? (duque ? "Panel16" : "Panel17") : (duque ? "Panel17" : "Panel18")));
    m_panels[even ? 1 : 2] = panel;
    Q_UNUSED(quadra);
    QFont boxFont = font();
    boxFont.setBold(true);
    QList<QLineEdit *> &list = even ? m_even : m_odd;
    const int first = even ? 2 : 1;
    int i = 0;
    for (int n = first; n <= 25; n += 2, ++i) {
        auto *e = new QLineEdit(QString::number(n), panel);
        e->setObjectName(QStringLiteral("Ed%1").arg(n));
        e->setReadOnly(true);
        e->setFont(boxFont);
        e->setAlignment(Qt::AlignCenter);
        e->setGeometry(16 + (i % 4) * 40, 16 + (i / 4) * 30, 34, 24);
        list << e;
    }
    // The last odd box has i 12 and sits at y 106 with height 24, ending at 130, so the button at
    // 150 clears it.
    if (!even && m_kind.k >= 9) {
        // Shown on the odd tab of the nine- and twelve-number windows; it does nothing.
        auto *reorder = new QPushButton(QStringLiteral("Reordernar Pedras"), panel);
        reorder->setObjectName(QStringLiteral("BitBtnReordenar"));
        reorder->setGeometry(16, 150, 140, 28);
    }
    return panel;
}

namespace {

// Every live statistics window: an edit dropped on another window's bare panel moves on
// its own panel to that point, so each window's drag knows every window's panels.
QList<QPointer<PartitionStatistics>> &liveWindows()
{
    // Entries turn null by themselves when a window is destroyed, so closing a window needs no
    // call to leave the list; buildDrag clears the nulls out.
    static QList<QPointer<PartitionStatistics>> windows;
    return windows;
}

} // namespace

void PartitionStatistics::buildDrag()
{
    m_drag = new CellDrag(this);
    m_drag->setDragCursor(m_kind.k == 3 || m_kind.k == 4 ? Qt::DragMoveCursor : Qt::PointingHandCursor);
    for (const QList<QLineEdit *> *list : {&m_geral, &m_even, &m_odd})
        for (QLineEdit *e : *list)
            m_drag->addCell(e);
    QList<QPointer<PartitionStatistics>> &live = liveWindows();
    // Must come before the loop below, which dereferences each entry without a test.
    live.removeAll(nullptr);
    for (QWidget *p : m_panels)
        m_drag->addPanel(p);
    // Registration goes both ways: this window learns the panels of the older ones, and they learn
    // its three. Windows opened earlier could not have known them when they were built.
    for (const QPointer<PartitionStatistics> &other : std::as_const(live))
        for (QWidget *p : other->m_panels) {
            m_drag->addPanel(p);
            other->m_drag->addPanel(m_panels[0]);
            other->m_drag->addPanel(m_panels[1]);
            other->m_drag->addPanel(m_panels[2]);
        }
    // Added last, so that the loop above does not pair the window with itself.
    live << this;
}

// ---------------------------------------------------------------------------------
// Life

void PartitionStatistics::FormCreate()
{
    // A query that fails to open is reported here and goes no further, so the window is still
    // constructed, though its contest boxes may be empty.
    try {
        FillComboBoxSorteios();
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
    m_firstActivationDone = false;
    FillArr();
}

void PartitionStatistics::FillComboBoxSorteios()
{
    RowSet *q = DM->ADOTabLotom15Pedras;
    // Closing and opening reads the draws afresh. The query is shared, so other windows that use
    // it see it reopened as well.
    q->close();
    q->open();
    QStringList contests;
    for (int r = 0; r < q->recordCount(); ++r)
        contests << q->value(r, QStringLiteral("CONCURSO")).toString();
    ComboBox1->clear();
    ComboBox2->clear();
    ComboBox1->addItems(contests);
    ComboBox2->addItems(contests);
    ComboBox1->setCurrentIndex(contests.isEmpty() ? -1 : 0);
    // First and last entries are preselected, which makes the whole table the default range. With
    // no contests the size is 0 and the index becomes -1, meaning no selection.
    ComboBox2->setCurrentIndex(int(contests.size()) - 1);
}

void PartitionStatistics::FillArr()
{
    // The three lists are built with the tabs: Geral in slot order, even and odd by number.
}

void PartitionStatistics::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // Qt sends a show event each time the window is shown again, but FormShow and the
        // activation hookup must happen once; a second hookup would connect the signal twice.
        if (m_shown)
            return;
        // Set before FormShow runs, so a failure there is reported once and not tried again on the
        // next show.
        m_shown = true;
        try {
            FormShow();
        } catch (const std::exception &ex) {
            Dialogs::errorBox(QString::fromUtf8(ex.what()));
        }
        // Stands outside the try block, so the window follows its activation even when FormShow
        // failed.
        watchActivation();
    });
}

void PartitionStatistics::FormShow()
{
    ShowMainControls({QStringLiteral("CoolBar4"), QLatin1String(m_kind.sidePanelButton)});
    PageControl2->setCurrentIndex(0);
    RowSet *q = DM->ADOTabLotom15Pedras;
    // Some sizes reopen the query unconditionally; the others open it only if it is closed,
    // keeping rows that are already loaded.
    if (m_kind.reopenOnShow) {
        q->close();
        q->open();
    }
    if (!q->isOpen())
        q->open();
    q->last();
    navigator->BtnClick(DrawNavigator::Last);
    // A negative record number means there is no current draw, as with an empty table; the status
    // line then keeps its earlier text.
    if (q->recNo() >= 0)
        statusLine->setText(QStringLiteral("Atualizado até o Concurso ") +
                            QString::number(q->value(QStringLiteral("CONCURSO")).toInt()) +
                            QStringLiteral(". Sorteado em: ") +
                            q->value(QStringLiteral("DATASORTEIO")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
}

QString PartitionStatistics::statusText() const
{
    return statusLine->text();
}

void PartitionStatistics::watchActivation()
{
    // The parent is an MDI frame only once the window has been placed in one, which is why this is
    // done at the first show and not in the constructor. Outside an MDI area nothing is connected
    // and FormActivate is not triggered from here.
    m_frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    QMdiArea *area = m_frame ? m_frame->mdiArea() : nullptr;
    if (!area)
        return;
    connect(area, &QMdiArea::subWindowActivated, this, ::guarded(this, &PartitionStatistics::whenSubWindowActivated));
    // The frame may have become active before the connection was made, and that signal would be
    // missed. The queued call makes up for it after the show event has returned; if the signal
    // arrives as well, m_activeChild lets only one of them through.
    if (area->activeSubWindow() == m_frame)
        QMetaObject::invokeMethod(this, ::guarded([this] { whenSubWindowActivated(m_frame); }), Qt::QueuedConnection);
}

void PartitionStatistics::whenSubWindowActivated(QMdiSubWindow *sub)
{
    // The main window losing and regaining the focus (a modal editor, a message box)
    // reports no window and then this one again: only another child's turn counts.
    if (!sub || !m_frame)
        return;
    // Receiving this window, none, this window leads to one FormActivate; this window, another
    // one, this window leads to two.
    if (sub != m_frame) {
        m_activeChild = false;
        return;
    }
    if (m_activeChild)
        return;
    m_activeChild = true;
    FormActivate();
}

// Runs the work at once and tells the caller whether it went through. Exceptions derived from
// std::exception become an error box and false; other types pass on.
bool PartitionStatistics::guarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const std::exception &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return false;
    }
}

// Each return from another child window refills the partition names and loads the first one, so an
// earlier choice does not survive the switch. The load is skipped when the refill failed.
void PartitionStatistics::FormActivate()
{
    bool ok = guarded([this] {
        FillComboBox();
        cbApostas->setCurrentIndex(cbApostas->count() > 0 ? 0 : -1);
    });
    if (ok)
        ok = guarded([this] { cbApostasChange(); });
    if (!m_firstActivationDone) {
        // One box per activation: the second run only when the first went through.
        if (ok)
            guarded([this] { AtualizaEdits(); });
        // Set after a failure too, so later activations do not make the extra run.
        m_firstActivationDone = true;
    }
}

void PartitionStatistics::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        FormClose();
        QWidget::closeEvent(e);
    });
}

void PartitionStatistics::FormClose()
{
    // Counterpart of ShowMainControls in FormShow, but only the size's own side button is passed
    // here, not CoolBar4.
    HideMainControls({QLatin1String(m_kind.sidePanelButton)});
}

// ---------------------------------------------------------------------------------
// Loading

void PartitionStatistics::FillComboBox()
{
    // The names are fetched after the clearing, so a failing query leaves the combo empty. Both
    // callers wrap this method in guarded, which reports the error.
    cbApostas->clear();
    cbApostas->addItems(DM->RetornaNomeApostas(QString::fromUtf8(m_kind.kind)));
    // A refill names nothing: filling an empty combo would show its first name
    // without loading it. The activation or the player's pick chooses and loads.
    cbApostas->setCurrentIndex(-1);
}

namespace {

RowSet *selectQuery(const QString &kind)
{
    if (kind == QLatin1String("Duque")) return DM->IBQDuque;
    if (kind == QLatin1String("Terno")) return DM->IBQTerno;
    if (kind == QLatin1String("Quadra")) return DM->IBQQuadra;
    if (kind == QLatin1String("Quina")) return DM->IBQuina;
    if (kind == QLatin1String("Sena")) return DM->IBSena;
    if (kind == QLatin1String("Oitavo")) return DM->IBQOitavo;
    if (kind == QLatin1String("Nono")) return DM->IBQnono;
    // Any kind not listed above ends up here, so a new size needs its own line or it would read
    // the twelve-number query.
    return DM->IBQdoze;
}

} // namespace

// Loads the partition named in the combo: query, numbers, boxes, count, in that order. The texts
// must be in the boxes before AtualizaEdits, because the colouring matches on them.
void PartitionStatistics::cbApostasChange()
{
    const QString kind = QString::fromUtf8(m_kind.kind);
    RowSet *q = selectQuery(kind);
    // The query is closed first so that opening it runs it again with the new name.
    q->close();
    q->setParam(QStringLiteral(":pNome"), cbApostas->currentText());
    q->open();
    const QStringList cols = TDM::partitionColumns(kind);
    // Only the first row is read, and partitionColumns must supply 25 column names in slot order.
    // If the name has no row, all slots become 0 so that no number of the previous partition
    // remains.
    for (int s = 0; s < 25; ++s)
        m_numbers[s] = q->isEmpty() ? 0 : q->value(0, cols[s]).toInt();
    FillArrPartition();
    AtualizaEdits();
}

// Writes each number to its slot on the first tab and to the next free box of its parity, so the
// parity tabs follow slot order rather than ascending order.
void PartitionStatistics::FillArrPartition()
{
    int even = 0, odd = 0;
    for (int s = 0; s < 25; ++s) {
        const int n = m_numbers[s];
        const QString text = QString::number(n);
        m_geral[s]->setText(text);
        setBoxColour(m_geral[s], White);
        QLineEdit *box = nullptr;
        // A full set of 1 to 25 fits exactly, with 12 even and 13 odd. If the even boxes run out,
        // a number spills into the odd ones; with 25 zeros, and Par(0) true, 12 go to the even tab
        // and 13 to the odd one, so each box is overwritten.
        if (Par(n) && even < m_even.size())
            box = m_even[even++];
        else if (odd < m_odd.size())
            box = m_odd[odd++];
        if (box) {
            box->setText(text);
            setBoxColour(box, White);
        }
    }
}

// ---------------------------------------------------------------------------------
// Draws

void PartitionStatistics::colourForCurrentDraw()
{
    // All boxes go back to white first, otherwise numbers of the previous draw would stay
    // coloured. With no numbers in the current draw they simply remain white.
    for (const QList<QLineEdit *> *list : {&m_geral, &m_even, &m_odd})
        for (QLineEdit *e : *list)
            setBoxColour(e, White);
    for (int n : DM->CurrentLotofacilDraw) {
        // Boxes are matched by the text they show, not by slot, so this works for whichever
        // partition is loaded. The first tab mixes parities and needs Par to choose the colour;
        // each of the other two uses one fixed colour.
        for (QLineEdit *e : std::as_const(m_geral))
            if (e->text().toInt() == n)
                setBoxColour(e, Par(n) ? Aqua : Red);
        for (QLineEdit *e : std::as_const(m_even))
            if (e->text().toInt() == n)
                setBoxColour(e, Aqua);
        for (QLineEdit *e : std::as_const(m_odd))
            if (e->text().toInt() == n)
                setBoxColour(e, Red);
    }
}

void PartitionStatistics::NavigatorClick()
{
    // In this mode a step through the draws repeats the whole count, and AtualizaEdits does the
    // colouring itself. The other modes only recolour, which needs no counting.
    if (m_kind.navigatorMode == Partitions::NavigatorMode::Counting) {
        guarded([this] { AtualizaEdits(); });
        return;
    }
    colourForCurrentDraw();
    if (m_kind.navigatorMode == Partitions::NavigatorMode::ColoursThenFocus)
        navigator->setFocus();
}

// ---------------------------------------------------------------------------------
// Counting

void PartitionStatistics::SpeedButton2Click()
{
    // Counts whatever range the two contest boxes hold, which is the whole table unless the player
    // changed them.
    guarded([this] { AtualizaEdits(); });
}

void PartitionStatistics::spb_estatisticas_avancadasClick()
{
    if (ComboBox1->currentIndex() == ComboBox2->currentIndex()) {
        Dialogs::showMessage(QStringLiteral("escolha um concurso no Inicial e um maior no Final"));
        return;
    }
    guarded([this] { AtualizaEdits(); });
}

int PartitionStatistics::RetornaNaoSaiUltimaVez(const QList<int> &numbers, int initial, int final_, int mode)
{
    // The number of entries in the group selects which query is run. Mode 1 returns the contest
    // found; any other mode turns it into a delay within the range.
    const int u = TDM::runLastContest(DM->lastContestQuery(int(numbers.size())), numbers, initial, final_);
    return mode == 1 ? u : GroupCounting::delay(u, initial, final_);
}

bool PartitionStatistics::noContests() const
{
    // Typed text counts as a contest too: with an empty table but something entered in either box,
    // the count goes ahead and the text is checked there.
    return ComboBox1->count() == 0 && ComboBox2->count() == 0 && ComboBox1->currentText().trimmed().isEmpty()
        && ComboBox2->currentText().trimmed().isEmpty();
}

// Central counting step, reached from loading, activation and the buttons. It reports failures by
// throwing, so callers in this class go through guarded or have the exception caught further up.
void PartitionStatistics::AtualizaEdits()
{
    colourForCurrentDraw();
    // No contest in the table yet (a first run): nothing to count, and nothing wrong.
    if (noContests()) {
        ListView1->clearRows();
        Chart1->clear();
        Chart2->clear();
        return;
    }
    // Both range texts first: a bad one leaves list and charts as they were.
    const int initial = GroupCounting::toContest(ComboBox1->currentText());
    const int final_ = GroupCounting::toContest(ComboBox2->currentText());
    // Counting keeps the event loop busy, so pending paints would wait until it is over. This
    // repaint and the one on Panel1 draw the new boxes and the waiting panel right away.
    repaint();
    // Created before the panel is shown, so an exception anywhere below hides it again and
    // restores the cursor.
    RunScope scope(Panel1);
    Panel1->show();
    Panel1->raise();
    Panel1->repaint();
    GroupCounting::DatabaseCounter counter(DM);
    // The rows are complete before the list is cleared, so a count that throws leaves the previous
    // list and charts standing.
    const QList<GroupCounting::Row> rows = GroupCounting::count(m_kind, m_numbers, initial, final_, counter);
    ListView1->clearRows();
    for (const GroupCounting::Row &r : rows)
        ListView1->addRow({r.caption, QString::number(r.count), QString::number(r.delay), QString::number(r.last)});
    ProgressBar1->hide();
    SpeedButton2->setText(QStringLiteral("&Atualizar"));
    Panel1->hide();
    // Sorts by the count column. This must come before fillCharts, which takes the rows in the
    // order the list shows them.
    ListView1ColumnClick(1);
    fillCharts();
    SpeedButton3->setEnabled(true);
    // Set after the sorting and the charts, so it does not influence the bars; from here
    // sortColumn reports 0 until something changes it.
    ListView1->SortColumn = 0;
}

void PartitionStatistics::fillCharts()
{
    QList<GroupCounting::Row> sorted;
    // The rows are rebuilt from the cell texts because the order wanted is the list's sorted one,
    // not the order in which they were counted.
    for (int i = 0; i < ListView1->rowCount(); ++i)
        sorted << GroupCounting::Row{ListView1->text(i, 0), ListView1->text(i, 1).toInt(), ListView1->text(i, 2).toInt(),
                                     ListView1->text(i, 3).toInt()};
    Chart1->clear();
    for (const GroupCounting::Bar &b : GroupCounting::mostDrawn(m_kind, sorted))
        Chart1->addBar(b.label, b.value, b.colour);
    Chart2->clear();
    for (const GroupCounting::Bar &b : GroupCounting::leastDrawn(m_kind, sorted))
        Chart2->addBar(b.label, b.value, b.colour);
}

// ---------------------------------------------------------------------------------
// List

int PartitionStatistics::sortColumn() const
{
    return ListView1->SortColumn;
}

void PartitionStatistics::ListView1ColumnClick(int column)
{
    ListView1->sortBy(column);
}

void PartitionStatistics::ListView1DblClick()
{
    // A double click with no row selected is ignored, so code that calls this directly must select
    // a row first, as SpeedButton1Click does.
    if (ListView1->selectedRow() < 0)
        return;
    if (openCross)
        openCross(this);
    else
        PartitionCross::handOver(this);
}

void PartitionStatistics::SpeedButton1Click()
{
    // crossRow counts from 0, so a value of 2 needs at least three rows. Before the first count
    // the list is empty and the button does nothing.
    if (ListView1->rowCount() <= m_kind.crossRow)
        return;
    ListView1->selectRow(m_kind.crossRow);
    ListView1DblClick();
}

void PartitionStatistics::SpeedButton9Click()
{
    PartitionEditor *editor = createPartitionEditor(m_kind, this);
    // The refill leaves no name selected, so after a new partition is saved the boxes and list
    // keep the old one until the player picks a name or the window is activated again.
    if (runModal(editor) == QDialog::Accepted)
        guarded([this] { FillComboBox(); });
}

void PartitionStatistics::SpeedButton3Click()
{
    if (print)
        print(this);
    else
        PartitionLayouts::printStatistics(this);
}

void PartitionStatistics::spb_excluirClick()
{
    const Dialogs::Button answer =
        Dialogs::messageBox(QStringLiteral("Deseja Excluir Este Registro?"),
                            QStringLiteral("Excluir Dados") + QString::fromUtf8(m_kind.caption),
                            Dialogs::Yes | Dialogs::No, Dialogs::Icon::Question);
    // Any answer other than Yes cancels, including closing the box without choosing.
    if (answer != Dialogs::Yes)
        return;
    QString error;
    // Deletes by kind and by the name showing in the combo. Failure comes back as false, with the
    // reason written to error.
    if (!DM->Delete(QString::fromUtf8(m_kind.kind), cbApostas->currentText(), &error))
        Dialogs::showMessage(QStringLiteral("Falha na Exclusão dos Dados!\r Mensagem: ") + error);
}

void PartitionStatistics::autorelevoClick()
{
    const bool raised = autorelevo->isChecked();
    const auto buttons = findChildren<QToolButton *>();
    // The raised look is auto-raise switched off, hence the negation. findChildren searches the
    // whole widget tree, so tool buttons nested inside child widgets change as well.
    for (QToolButton *b : buttons)
        Controls::setAutoRaise(b, !raised);
}

void PartitionStatistics::spb_videosClick()
{
    // Passes the size's configuration key, not an address; the lookup is left to OutsideAddresses.
    OutsideAddresses::openInBrowser(QLatin1String(m_kind.videoKey));
}

// ---------------------------------------------------------------------------------

#define STATISTICS_CLASS(Name)                                                                                         \
    Name::Name(QWidget *owner)                                                                                         \
        : PartitionStatistics(*Partitions::byWindowClass(QStringLiteral(#Name)), owner)                                \
    {                                                                                                                  \
    }                                                                                                                  \
    static const ToolWindowClass<Name> register##Name;
// Each line defines a constructor and a static object that registers the class at program start.
// The class name is turned into text and looked up when a window is created, and the result is
// dereferenced directly, so it must equal a windowClass in the table. A new size therefore needs a
// table row, a class declaration, a line here and a branch in selectQuery.
STATISTICS_CLASS(TfrmEstatPDLotom)
STATISTICS_CLASS(TfrmEstatPTLotom)
STATISTICS_CLASS(TfrmEstatPQLotom)
STATISTICS_CLASS(TfrmEstatPQuinaLotofacil)
STATISTICS_CLASS(TfrmEstatPSenaLotofacil)
STATISTICS_CLASS(TfrmEstatPOitavo)
STATISTICS_CLASS(TfrmEstatPNono)
STATISTICS_CLASS(TfrmEstatPDoze)
#undef STATISTICS_CLASS
