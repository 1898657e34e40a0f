/*
 * Builds and runs the per-number statistics window that three lottery games share, each through a
 * small subclass handing its NumberGame table to the base constructor. The constructor lays out
 * the controls the table asks for, so range lists, cards, navigator and print button can be null
 * and later code tests for that. The first show opens the draw sets and fills texts and lists; the
 * first activation in the main window's area then starts a count over every contest. A run fills
 * the list and m_stats, and the charts are drawn from m_stats, so the count has to come first. The
 * draw set the navigator moves is shared with other windows, and the cards follow it through its
 * signals.
 */
#include "CellDrag.h"
#include "DeliveredLook.h"
#include "Controls.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "HoverTips.h"
#include "NumberWindows.h"
#include "OutsideAddresses.h"
#include "RowSet.h"
#include "SortedListView.h"
#include "StatBarChart.h"
#include "StatisticsLayouts.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"
#include "ViewerParts.h"
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor Aqua(0, 255, 255);
const QColor Red(255, 0, 0);
const QSize CellSize(26, 22);
// Horizontal pitch of the card cells: the 26 pixels of CellSize plus a gap of 4. The vertical
// pitch is worked out from CellSize, but this one is not, so a new cell width needs a new step
// here.
constexpr int CellStep = 30;

QColor windowColour()
{
    // Read from the application palette at each call, so cells painted after a palette change take
    // the new colour.
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

// The drawn numbers' colours carry meaning: set so that no skin rule hides them. The
// text is black on them and the skin's on the window colour.
void setCellColour(QLineEdit *c, const QColor &background)
{
    Look::setStateColours(c, background, QColor());
}

} // namespace

NumberStatisticsWindow::NumberStatisticsWindow(const NumberGame &game, QWidget *owner)
    : QWidget(owner)
    , m_game(&game)
{
    // Checked before anything is built, because statsSet() gives nullptr without DM, and
    // FormShow() and run() use its result without testing it.
    if (!DM)
        throw std::runtime_error("The main data module is not there: the statistics read their draws through it.");
    // Drops the first character of the class name: "TfrmX" becomes the object name "frmX".
    setObjectName(QLatin1String(game.className).mid(1));
    setWindowTitle(game.caption);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, NumberWindowParts::Teal);
    setPalette(pal);

    auto *content = new QWidget();
    auto *main = new QVBoxLayout(content);
    main->setContentsMargins(4, 4, 4, 4);
    main->setSpacing(4);

    // Button bar.
    auto *bar = new QHBoxLayout();
    auto button = [](const QString &name, const QString &text) {
        auto *b = new Controls::Button(text);
        b->setObjectName(name);
        b->setMinimumHeight(28);
        return b;
    };
    BitBtn1 = button(QStringLiteral("BitBtn1"), game.porPedra);
    BitBtn2 = button(QStringLiteral("BitBtn2"), game.exibir);
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    if (!game.printName.isEmpty()) {
        QAbstractButton *print;
        // BitBtn3 is a full button and a print button of another name is a speed button. The
        // difference shows later: autorelevoClick() changes the relief of speed buttons and leaves
        // this one alone.
        if (game.printName == QLatin1String("BitBtn3")) {
            auto *b = button(game.printName, game.printCaption);
            b->onClick = [this] { runGuarded([this] { printClick(); }); };
            print = b;
        } else {
            auto *b = new Controls::SpeedButton(game.printCaption);
            b->setObjectName(game.printName);
            b->setMinimumHeight(28);
            b->onClick = [this] { runGuarded([this] { printClick(); }); };
            print = b;
        }
        print->setVisible(!game.printHidden);
        bar->addWidget(print);
        printButton = print;
    }
    if (!game.closeCaption.isEmpty()) {
        closeButton = new Controls::SpeedButton(game.closeCaption);
        closeButton->setObjectName(QStringLiteral("SpeedButton1"));
        closeButton->setMinimumHeight(28);
        closeButton->onClick = [this] { close(); };
        bar->addWidget(closeButton);
    }
    ProgressBar4 = new QProgressBar();
    ProgressBar4->setObjectName(QStringLiteral("ProgressBar4"));
    // An explicit hide keeps the bar out of sight when the window itself is shown; run() shows it
    // while counting.
    ProgressBar4->hide();
    bar->addWidget(ProgressBar4, 1);
    bar->addStretch();
    main->addLayout(bar);
    BitBtn1->onClick = [this] { runGuarded([this] { BitBtn1Click(); }); };
    BitBtn2->onClick = [this] { runGuarded([this] { Atualiza(); }); };

    // Last-contest text.
    lastContestText = new QLabel();
    lastContestText->setObjectName(game.lastContestHolder);
    if (game.tips == NumberGame::Tips::Dicas) {
        lastContestText->setFrameShape(QFrame::Panel);
        lastContestText->setMinimumHeight(24);
        // The label carries a layout of its own: its text is drawn at the left and the stretch
        // pushes the two check boxes to the right edge.
        auto *pl = new QHBoxLayout(lastContestText);
        pl->setContentsMargins(4, 0, 4, 0);
        pl->addStretch();
        ajuda2 = new Controls::CheckBox(QStringLiteral("Dicas"));
        ajuda2->setObjectName(QStringLiteral("ajuda2"));
        ajuda2->setToolTip(QStringLiteral("Clique aqui e passe o mouse acima do local para visualizar a Dica."));
        autorelevo = new Controls::CheckBox(QStringLiteral("Auto Relevo"));
        autorelevo->setObjectName(QStringLiteral("autorelevo"));
        pl->addWidget(ajuda2);
        pl->addWidget(autorelevo);
        autorelevo->onClick = [this] { autorelevoClick(); };
        // The lambda reads tips when clicked, not now: the HoverTips object is created further
        // down, once the controls it describes exist.
        ajuda2->onClick = [this] { tips->apply(); };
        lastContestText->setIndent(4);
    }
    main->addWidget(lastContestText);

    auto *body = new QHBoxLayout();
    main->addLayout(body, 1);

    // Pages: the list and the two charts.
    PageControl1 = new QTabWidget();
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *tablePage = new QWidget();
    tablePage->setObjectName(QStringLiteral("TabSheet1"));
    auto *tv = new QVBoxLayout(tablePage);
    tv->setContentsMargins(2, 2, 2, 2);
    const QStringList captions{QStringLiteral("Dezena"), QStringLiteral("Já saiu:"), QStringLiteral("Não sai a:"),
                               QStringLiteral("A ultima vez foi:")};
    QList<SortedListView::Column> columns;
    // Reads four entries by index, so the game's column table must hold at least four, in the
    // order of the captions.
    for (int i = 0; i < 4; ++i)
        columns.append({captions.at(i), game.columns.at(i).width, game.columns.at(i).alignment});
    ListView1 = new SortedListView(QStringLiteral("ListView1"), columns);
    if (game.banded)
        ListView1->setBanding(Qt::white, Aqua);
    tv->addWidget(ListView1, 1);
    if (!game.label152.isEmpty()) {
        Label152 = new QLabel();
        Label152->setObjectName(QStringLiteral("Label152"));
        Label152->setWordWrap(true);
        tv->addWidget(Label152);
    }
    // A child of the page but not in its layout, so it keeps the fixed place given below and lies
    // over the list; raise() keeps it on top. It is visible from the start and goes at the end of
    // a run.
    Panel1 = new QLabel(game.busyText, tablePage);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setAutoFillBackground(true);
    QPalette tip = Panel1->palette();
    tip.setColor(QPalette::Window, QColor(255, 255, 225));
    Panel1->setPalette(tip);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setGeometry(60, 80, 180, 40);
    Panel1->raise();
    PageControl1->addTab(tablePage, QStringLiteral("Tabela"));

    // The same count limits the bars in fillCharts(), so titles and bars agree as long as the game
    // has that many numbers.
    const int k = game.chartBars;
    Chart1 = new StatBarChart(QStringLiteral("Chart1"), QStringLiteral("Desempenho"), StatBarChart::View::Depth);
    Chart1->setTitle(QStringLiteral("As %1 pedras que mais foram sorteadas!").arg(k));
    Chart1->setCornerLabel(game.chartCorner);
    Chart2 = new StatBarChart(QStringLiteral("Chart2"), QStringLiteral("Menos"), StatBarChart::View::Depth);
    Chart2->setTitle(QStringLiteral("As %1 pedras que menos foram sorteadas!").arg(k));
    Chart2->setCornerLabel(game.chartCorner);
    PageControl1->addTab(Chart1, QStringLiteral("Gráfico (Mais sairam)"));
    PageControl1->addTab(Chart2, QStringLiteral("Gráfico (Menos sairam)"));
    // The pages take the height the window has (the charts would like 480 pixels); below
    // a list of some rows they are not squeezed.
    PageControl1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    PageControl1->setMinimumHeight(160);
    body->addWidget(PageControl1, 1);

    // Right side: range, current contest, cards.
    auto *side = new QVBoxLayout();
    body->addLayout(side);
    // Without a range button both combo boxes stay null, and FormShow(), rangeClick() and
    // printClick() test for that.
    if (!game.rangeButton.isEmpty()) {
        rangeButton = new Controls::SpeedButton(QStringLiteral("Estatísticas Avançadas"));
        rangeButton->setObjectName(game.rangeButton);
        rangeButton->onClick = [this] { runGuarded([this] { rangeClick(); }); };
        side->addWidget(rangeButton);
        auto *grid = new QGridLayout();
        grid->addWidget(new QLabel(QStringLiteral("Inicial")), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Final")), 0, 1);
        ComboBox1 = new QComboBox();
        ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
        // Editable, so the text may be something that is no entry of the list; rangeEntry() looks
        // it up before a run uses it.
        ComboBox1->setEditable(true);
        ComboBox2 = new QComboBox();
        ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
        ComboBox2->setEditable(true);
        grid->addWidget(ComboBox1, 1, 0);
        grid->addWidget(ComboBox2, 1, 1);
        side->addLayout(grid);
    }
    // Games without a navigator set skip this whole block: m_fields, the two edits, DBNavigator1,
    // PageControl2 and the cells stay null or empty.
    if (RowSet *nav = navigatorSet()) {
        m_fields = new FieldBinder(nav, this);
        auto *grid = new QGridLayout();
        grid->addWidget(new QLabel(game.contestCaption), 0, 0);
        grid->addWidget(new QLabel(QStringLiteral("Data Sorteio")), 0, 1);
        DBEdit1 = m_fields->addEdit(game.fields.contestField, QStringLiteral("DBEdit1"), nullptr);
        DBEdit2 = m_fields->addEdit(game.fields.dateField, QStringLiteral("DBEdit2"), nullptr);
        grid->addWidget(DBEdit1, 1, 0);
        grid->addWidget(DBEdit2, 1, 1);
        side->addLayout(grid);
        DBNavigator1 = new DrawNavigator(nav, QStringLiteral("DBNavigator1"), nullptr);
        // The hints are handed out by the button's enum number, so their order here has to match
        // the order of DrawNavigator::Button.
        const QString hints[] = {QStringLiteral("Primeiro Registro"), QStringLiteral("Registro Anterior"), game.nextHint,
                                 QStringLiteral("Último Registro")};
        for (int b = 0; b < 4; ++b)
            DBNavigator1->button(DrawNavigator::Button(b))->setToolTip(hints[b]);
        DBNavigator1->onClick = [this](DrawNavigator::Button) { runGuarded([this] { DBNavigator1Click(); }); };
        side->addWidget(DBNavigator1);
        buildCards(nullptr);
        side->addWidget(PageControl2);
        // The draw set is shared: a run here or the pairing window moves it as the
        // navigator does, and the cards go with the contest the boxes show.
        connect(nav, &RowSet::afterScroll, this, guarded(this, &NumberStatisticsWindow::paintCurrentContest));
        // Closing the set repaints as well: the cells go back to plain first, and are coloured
        // again only while the set reports a current record.
        connect(nav, &RowSet::afterClose, this, guarded(this, &NumberStatisticsWindow::paintCurrentContest));
    }
    auto *video = new QHBoxLayout();
    spb_videos = new Controls::SpeedButton(QStringLiteral("▶"));
    spb_videos->setObjectName(QStringLiteral("spb_videos"));
    if (!game.videoHint.isEmpty())
        spb_videos->setToolTip(game.videoHint);
    spb_videos->onClick = [this] { spb_videosClick(); };
    video->addWidget(spb_videos);
    auto *videoLabel = new QLabel(QStringLiteral("Assista o vídeo sobre o funcionamento deste móidulo"));
    videoLabel->setWordWrap(true);
    video->addWidget(videoLabel, 1);
    // Beside the pages with the range and the cards; under them when there are none, so
    // that the list has the window's width.
    if (side->isEmpty()) {
        // removeItem() takes the layout out of the body without destroying it, so it must be
        // deleted by hand.
        body->removeItem(side);
        delete side;
        main->addLayout(video);
    } else {
        side->addLayout(video);
        side->addStretch();
    }

    // Hover help.
    if (game.tips == NumberGame::Tips::Dicas) {
        // The check box is asked through the lambda, so the tips follow its present state instead
        // of the one at construction.
        tips = new HoverTips([this] { return ajuda2->isChecked(); }, this);
        tips->add(BitBtn1, QStringLiteral("Gerar estatísticas por pedra \r\nindividual"));
        tips->add(BitBtn2, QStringLiteral("Atualizar estatisticas \r\npor todos os concursos"));
        tips->add(printButton, QStringLiteral("Imprimir estatisticas \r\n Os dados serão impressos na ordem \r\r   que "
                                              "está sendo exibida no momento"));
        tips->add(ListView1, QStringLiteral("Clique nas colunas para \r\nordenar por ordem crescente"));
        tips->add(rangeButton, QStringLiteral("Gerar estatísticas por  \r\num intervalo de concursos"));
        tips->add(autorelevo, QStringLiteral("clique aqui para colocar,os componentes em auto relêvo"));
    } else if (game.tips == NumberGame::Tips::Fixed) {
        BitBtn1->setToolTip(QStringLiteral("     Apertando êste botão\r\n você saberá quantas vezes\r\na pedra tal saiu com "
                                           "todas as \r\noutras em todos os concursos."));
        ListView1->setToolTip(QStringLiteral("Clicando duas vêzes sobre a\r\nlinha do número,você saberá\r\nquantas vêzes "
                                             "o mesmo já\r\nsaiu com todos os outros."));
    }
    connect(ListView1, &SortedListView::listDoubleClicked, this, guarded([this] { runGuarded([this] { ListView1DblClick(); }); }));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // Set after setWidget(), which turns the content's background filling on. With both fillings
    // off, the teal of the window shows through.
    content->setAutoFillBackground(false);
    outer->addWidget(scroll);
    if (game.fixedBorder) {
        // Sets the minimum and the maximum size alike; the handler below has to lift both to let
        // the window grow.
        setFixedSize(game.client);
        // The fixed border holds while the content fits it (with the skin's metrics);
        // content that needs more lets the window grow with its frame.
        for (QScrollBar *bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
            connect(bar, &QScrollBar::rangeChanged, this, guarded([this, scroll](int, int max) {
                // A maximum of 0 means that no scrolling is needed. An unlimited maximum width
                // means that the fixed size was already lifted, so this is done once at most.
                if (max <= 0 || maximumWidth() == QWIDGETSIZE_MAX)
                    return;
                QWidget *c = scroll->widget();
                // The viewport's size as if no scroll bar were shown. Otherwise the thickness of
                // one bar would count as missing room and could make the other direction seem too
                // small as well.
                const QSize room = scroll->maximumViewportSize();
                QSize need = c->minimumSizeHint().expandedTo(c->minimumSize());
                // Word-wrapped labels need more height the narrower they are, so the height is
                // asked for at the width really available.
                if (c->hasHeightForWidth())
                    need.setHeight(qMax(need.height(), c->heightForWidth(room.width())));
                if (need.width() <= room.width() && need.height() <= room.height())
                    return;   // a passing bar while the window is laid out
                // Undoes setFixedSize(): the lower limit goes first, then the upper one, after
                // which layout and frame decide the size.
                setMinimumSize(0, 0);
                setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }));
    } else {
        resize(game.client);
    }
    // Last, because it searches the finished widget tree: speed buttons added after this call
    // would miss their relief. With the box absent or unticked they all become auto-raised.
    autorelevoClick();
}

NumberStatisticsWindow::~NumberStatisticsWindow() = default;

TfrmLotofacilEstatisticas::TfrmLotofacilEstatisticas(QWidget *owner)
    : NumberStatisticsWindow(NumberGames::lotofacil(), owner)
{
}
TfrmMegaSenaEstatisticas::TfrmMegaSenaEstatisticas(QWidget *owner)
    : NumberStatisticsWindow(NumberGames::megaSena(), owner)
{
}
TfrmLotomaniaEstatisticas::TfrmLotomaniaEstatisticas(QWidget *owner)
    : NumberStatisticsWindow(NumberGames::lotomania(), owner)
{
}

RowSet *NumberStatisticsWindow::statsSet() const
{
    // The game table holds a pointer to a member of TDM, not a set, so the set is looked up in the
    // data module at each call.
    return DM ? DM->*(m_game->statsSet) : nullptr;
}

RowSet *NumberStatisticsWindow::navigatorSet() const
{
    // The member pointer itself may be null, which marks a game without navigator and cards; it
    // has to be tested before it is applied.
    return DM && m_game->navigatorSet ? DM->*(m_game->navigatorSet) : nullptr;
}

// ---------------------------------------------------------------------------------
// Cards

void NumberStatisticsWindow::buildCards(QWidget *parent)
{
    PageControl2 = new QTabWidget(parent);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    const DrawFields &f = m_game->fields;
    struct Place {
        int number, row, column;
    };
    auto page = [&](const QString &caption, const QString &panelName, const QString &prefix, const QList<Place> &places) {
        auto *panel = new QWidget();
        panel->setObjectName(panelName);
        int rows = 0, columns = 0;
        for (const Place &p : places) {
            auto *c = new QLineEdit(NumberCounts::twoDigits(p.number), panel);
            c->setObjectName(prefix + QString::number(p.number));
            c->setReadOnly(true);
            c->setFocusPolicy(Qt::NoFocus);
            c->setAlignment(Qt::AlignCenter);
            c->setFixedSize(CellSize);
            // Column 2 of row 1 lies at x = 6 + 2 * 30 = 66 and y = 6 + 1 * 26 = 32.
            c->move(6 + p.column * CellStep, 6 + p.row * (CellSize.height() + 4));
            setCellColour(c, windowColour());
            // Keys are lower case, as cell() looks them up. The even and odd cards share the
            // prefix "Ed" without a clash, since no number is on both.
            m_cells.insert(c->objectName().toLower(), c);
            m_cellList.append(c);
            rows = qMax(rows, p.row + 1);
            columns = qMax(columns, p.column + 1);
            if (cellDrag)
                cellDrag->addCell(c);
        }
        panel->setMinimumSize(12 + columns * CellStep, 12 + rows * (CellSize.height() + 4));
        if (cellDrag)
            cellDrag->addPanel(panel);
        m_panels.append(panel);
        PageControl2->addTab(panel, caption);
    };
    // Must come before the page() calls below, which register each cell and panel with cellDrag
    // when there is one.
    if (m_game->draggableCells)
        cellDrag = new CellDrag(this);
    QList<Place> all, evens, odds;
    const int perRow = m_game->cardColumns;
    // Fills row by row from the first number: with 5 cells a row and a first number of 1, number
    // 12 goes to row 11 / 5 = 2, column 11 % 5 = 1. cardColumns must not be 0 for a game with
    // cards.
    for (int n = f.first; n <= f.last; ++n)
        all.append({n, (n - f.first) / perRow, (n - f.first) % perRow});
    if (m_game->game == GameCode::Lotofacil) {
        // Twelve even numbers in four rows of three: 14 is the seventh, i = 6, so it starts row 2.
        for (int i = 0, n = 2; n <= 24; n += 2, ++i)
            evens.append({n, i / 3, i % 3});
        for (int i = 0, n = 1; n <= 23; n += 2, ++i)
            odds.append({n, i / 3, i % 3});
        // The twelve odd numbers up to 23 fill rows 0 to 3; 25 is left over and stands alone in
        // the middle of a fifth row.
        odds.append({25, 4, 1});
    } else {
        // One row for each ten numbers, five cells wide. 38 gives row 37 / 10 = 3 and column 7 / 2
        // = 3; its odd neighbour 37 gets the same place on the other card.
        for (int n = 2; n <= f.last; n += 2)
            evens.append({n, (n - 1) / 10, ((n - 1) % 10) / 2});
        for (int n = 1; n <= f.last; n += 2)
            odds.append({n, (n - 1) / 10, ((n - 1) % 10) / 2});
    }
    // The order of these calls is the index cardPanel() takes: 0 for "Geral", 1 for "Pares", 2 for
    // "Ímpares".
    page(QStringLiteral("Geral"), QStringLiteral("Panel6"), QStringLiteral("Edit"), all);
    page(QStringLiteral("Pares"), QStringLiteral("Panel16"), QStringLiteral("Ed"), evens);
    page(QStringLiteral("Ímpares"), QStringLiteral("Panel17"), QStringLiteral("Ed"), odds);
}

QLineEdit *NumberStatisticsWindow::cell(const QString &name) const
{
    // An unknown name, or a window without cards, gives nullptr.
    return m_cells.value(name.toLower());
}

QWidget *NumberStatisticsWindow::cardPanel(int page) const
{
    // An index outside the list gives nullptr rather than failing.
    return m_panels.value(page);
}

void NumberStatisticsWindow::DBNavigator1Click()
{
    paintCurrentContest();
    if (DBNavigator1)
        DBNavigator1->setFocus();
}

void NumberStatisticsWindow::paintCurrentContest()
{
    // All cells are cleared first, so nothing of the contest shown before remains, even when there
    // is no current record.
    for (QLineEdit *c : std::as_const(m_cellList))
        setCellColour(c, windowColour());
    RowSet *nav = navigatorSet();
    if (nav && nav->recNo() >= 0) {
        const DrawFields &f = m_game->fields;
        for (const QString &b : f.ballFields) {
            const QVariant v = nav->value(b);
            bool ok = false;
            const int n = v.toInt(&ok);
            // Leaves out empty, non-numeric and out-of-range balls. Null is tested separately
            // because a null integer variant can convert to 0 with ok set.
            if (v.isNull() || !ok || n < f.first || n > f.last)
                continue;
            // Odd numbers are red, even ones aqua: 13 turns Edit13 and Ed13 red. Whole names are
            // compared below, so 1 does not touch Edit13.
            const QColor colour = n % 2 ? Red : Aqua;
            // Every cell of the number, on whichever card holds one.
            for (QLineEdit *c : std::as_const(m_cellList))
                if (c->objectName().compare(QStringLiteral("Edit%1").arg(n), Qt::CaseInsensitive) == 0 ||
                    c->objectName().compare(QStringLiteral("Ed%1").arg(n), Qt::CaseInsensitive) == 0)
                    setCellColour(c, colour);
        }
    }
}

// ---------------------------------------------------------------------------------
// Showing, activation, closing

void NumberStatisticsWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QWidget::showEvent(e);
        // Spontaneous show events come from the window system, for example on restoring a
        // minimised window. They and later shows must not run FormShow() again, which would reset
        // the position in the draws and add the contests to the lists twice.
        if (m_shown || e->spontaneous())
            return;
        m_shown = true;
        runGuarded([this] { FormShow(); });
        // The first activation in the main window's area runs the full run once.
        QMdiArea *area = Frm_texto ? Frm_texto->mdiArea() : nullptr;
        // Without the main window's area nothing starts the first run by itself; it then waits for
        // BitBtn2 or the range button.
        if (area) {
            connect(area, &QMdiArea::subWindowActivated, this, guarded([this](QMdiSubWindow *sub) {
                if (sub && sub->widget() == this && !ActivatedOnce)
                    QTimer::singleShot(0, this, guarded([this] { FormActivate(); }));
            }));
            // Covers a subwindow that was already active before the connection was made and so
            // sends no further signal. If both ways queue a call, ActivatedOnce turns the second
            // into a no-op. The zero timer lets the show event finish before the long count.
            QTimer::singleShot(0, this, guarded([this, area] {
                if (auto *sub = area->activeSubWindow(); sub && sub->widget() == this)
                    FormActivate();
            }));
        }
    });
}

void NumberStatisticsWindow::FormActivate()
{
    if (ActivatedOnce)
        return;
    // Set before the run, so that an activation arriving during it, or after a failed one, does
    // not start another.
    ActivatedOnce = true;
    runGuarded([this] { Atualiza(); });
}

void NumberStatisticsWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        HideMainControls({m_game->panelButton});
        QWidget::closeEvent(e);
    });
}

void NumberStatisticsWindow::FormShow()
{
    ShowMainControls(m_game->shownControls);
    RowSet *stats = statsSet();
    RowSet *nav = navigatorSet();
    // A game may use one set for both purposes; it is then reopened once, below, instead of twice.
    if (nav && nav != stats) {
        nav->reopen();
        nav->last();
    }
    stats->reopen();
    stats->last();
    if (m_fields)
        m_fields->refresh();
    if (DBNavigator1) {
        if (m_game->game == GameCode::Lotofacil)
            DBNavigator1->setFocus();
        DBNavigator1->BtnClick(DrawNavigator::Last);
    }
    const DrawFields &f = m_game->fields;
    // An empty set leaves the text blank. Otherwise the last row is taken as the newest contest,
    // so the set's order matters; the values are read by row number.
    if (stats->recordCount() > 0) {
        const int last = stats->recordCount() - 1;
        lastContestText->setText(QStringLiteral("Atualizado até o Concurso ") +
                                 stats->value(last, f.contestField).toString() + QStringLiteral(". Sorteado em: ") +
                                 stats->value(last, f.dateField).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    if (ComboBox1 && ComboBox2) {
        // Entries are appended without clearing the lists, which relies on FormShow() running once
        // for each window.
        for (int r = 0; r < stats->recordCount(); ++r) {
            const QString c = stats->value(r, f.contestField).toString();
            ComboBox1->addItem(c);
            ComboBox2->addItem(c);
        }
        // The preset range goes from the first contest to the last. With an empty set both indexes
        // become -1, which means no selection.
        ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
        ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    }
}

// ---------------------------------------------------------------------------------
// Runs

void NumberStatisticsWindow::Atualiza()
{
    run(std::nullopt);
}

std::optional<int> NumberStatisticsWindow::rangeEntry(QComboBox *box) const
{
    // The text must equal an entry exactly: "0012" does not find "12", although both are the same
    // number.
    const int i = box->findText(box->currentText(), Qt::MatchExactly);
    if (i < 0)
        return std::nullopt;
    bool ok = false;
    const int c = box->itemText(i).toInt(&ok);
    return ok ? std::optional<int>(c) : std::nullopt;
}

void NumberStatisticsWindow::rangeClick()
{
    if (!ComboBox1 || !ComboBox2)
        return;
    const std::optional<int> i = rangeEntry(ComboBox1), f = rangeEntry(ComboBox2);
    // The end must lie above the start: 100 to 101 is accepted, 100 to 100 is refused with the
    // message.
    if (!i || !f || *f <= *i) {
        Dialogs::showMessage(NumberWindowParts::RangeMessage);
        return;
    }
    run(ContestRange{*i, *f});
}

void NumberStatisticsWindow::run(std::optional<ContestRange> range)
{
    RowSet *set = statsSet();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // repaint() draws at once. The count blocks the event loop, so a mere update() could show
    // nothing until it is over; the busy panel is repainted for the same reason.
    repaint();
    Panel1->show();
    Panel1->raise();
    Panel1->repaint();
    // Takes the wait cursor off on every way out from here, exceptions included. Qt stacks
    // override cursors, so each one set needs one restore.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;

    const DrawFields &f = m_game->fields;
    ListView1->clearRows();
    // Row n - first belongs to number n: with a first number of 1, number 7 is in row 6. The texts
    // are filled in by that index below, so the rows must keep this order until then.
    for (int n = f.first; n <= f.last; ++n)
        ListView1->addRow({NumberCounts::twoDigits(n), QString(), QString(), QString()});
    // Closed since it was shown (the connection was reopened): open it again.
    if (!set->isOpen())
        set->open();
    // Records are numbered from 0, so 300 of them end at 299; qMax keeps an empty set from giving
    // -1.
    ProgressBar4->setMaximum(qMax(0, set->recordCount() - 1));
    ProgressBar4->setValue(0);
    ProgressBar4->show();
    // The result is kept in m_stats because fillCharts() and stats() read it after the run.
    m_stats = NumberCounts::count(*set, f, range, [this](int recNo) { ProgressBar4->setValue(recNo); });
    for (int n = f.first; n <= f.last; ++n) {
        const QStringList cells = NumberCounts::rowTexts(m_stats, n);
        // The three texts go to columns 1 to 3; column 0 keeps the two-digit number.
        for (int c = 0; c < 3; ++c)
            ListView1->setText(n - f.first, c + 1, cells.at(c));
    }
    if (m_game->keepsWalkCursor) {
        // A full run leaves the cursor on the last record, a range run where cursorAfterWalk()
        // puts it. With no records the full run gives -1 and the cursor is not moved. If the
        // navigator uses the same set, the move can also change the contest on the cards.
        const int at = range ? NumberCounts::cursorAfterWalk(m_stats.lastRead, m_stats.records) : m_stats.records - 1;
        if (at >= 0)
            set->moveTo(at);
    }
    ProgressBar4->hide();
    // From the first finished run on, this caption replaces the one from the game table.
    BitBtn2->setText(QStringLiteral("&Atualizar"));
    fillCharts();
    Panel1->hide();
    if (Label152)
        Label152->setText(m_game->label152);
    ListView1->SortColumn = 0;
}

void NumberStatisticsWindow::fillCharts()
{
    const DrawFields &f = m_game->fields;
    QList<int> numbers, counts;
    for (int n = f.first; n <= f.last; ++n) {
        numbers << n;
        counts << m_stats.timesOf(n);
    }
    // The order runs from the least drawn number to the most drawn, since the first chart reads it
    // from the end and the second from the start.
    const QList<int> order = NumberCounts::exchangeOrder(numbers, counts);
    // With 6 bars and 25 numbers the first chart takes places 24 down to 19 and the second places
    // 0 to 5. The smaller value keeps the indexes valid when there are fewer numbers than bars.
    const int k = qMin(m_game->chartBars, int(order.size()));
    Chart1->clear();
    for (int i = 0; i < k; ++i) {
        const int n = order.at(order.size() - 1 - i);
        Chart1->addBar(QString::number(n), m_stats.timesOf(n), StatColours::byPlace(i));
    }
    Chart2->clear();
    for (int i = 0; i < k; ++i) {
        const int n = order.at(i);
        Chart2->addBar(QString::number(n), m_stats.timesOf(n), StatColours::byPlace(i));
    }
}

// ---------------------------------------------------------------------------------
// Pairing window, hover, relief, video, print

QWidget *NumberStatisticsWindow::openPairing()
{
    const QString cls = m_game->pairingClass;
    return ToolWindows::openOwned(cls, [cls](QWidget *o) { return ToolWindows::create(cls, o); }, this);
}

void NumberStatisticsWindow::BitBtn1Click()
{
    openPairing();
}

void NumberStatisticsWindow::ListView1DblClick()
{
    const int row = ListView1->selectedRow();
    if (row < 0)
        return;
    // The number is read from the row's text, because after a sort the row index no longer tells
    // it: "07" gives 7.
    const int number = ListView1->text(row, 0).toInt();
    // The cast gives null when no window came back or it is of another kind; the double click then
    // counts nothing.
    if (auto *w = qobject_cast<PairingWindow *>(openPairing()))
        w->pickAndCount(number);
}

void NumberStatisticsWindow::autorelevoClick()
{
    const bool raised = autorelevo && autorelevo->isChecked();
    const auto buttons = findChildren<QToolButton *>();
    // Qt's own widgets hold tool buttons too, such as the scroll arrows of a tab bar; the cast
    // leaves those as they are.
    for (QToolButton *b : buttons)
        if (qobject_cast<Controls::SpeedButton *>(b))
            Controls::setAutoRaise(b, !raised);
}

void NumberStatisticsWindow::spb_videosClick()
{
    OutsideAddresses::openInBrowser(m_game->videoKey);
}

void NumberStatisticsWindow::printClick()
{
    const bool lotofacil = m_game->game == GameCode::Lotofacil;
    // Lotofácil has a layout of its own; the other games share the second one.
    StatisticsLayoutWindow *layout =
        statisticsLayout(lotofacil ? QStringLiteral("TPrintLotofacilEstatisticas") : QStringLiteral("TfrmPrintMegaEstatv2"));
    if (!layout)
        return;
    const int n = m_game->fields.numberCount();
    // The list has no rows before the first run, so printing then does nothing.
    if (ListView1->rowCount() < n)
        return;
    layout->setCaption(QStringLiteral("QRLabel5"),
                       lotofacil && ComboBox1 && ComboBox2
                           ? QStringLiteral("Estatisticas atualizadas do Concurso ") + ComboBox1->currentText() +
                                 QStringLiteral(" até ") + ComboBox2->currentText()
                           : lastContestText->text());
    // Reads the list as it stands when called, so the same lambda gives new numbers, such as
    // "(07)", after each sort below.
    auto number = [this](int row) { return QLatin1Char('(') + ListView1->text(row, 0) + QLatin1Char(')'); };
    ListView1->sortBy(0);
    for (int e = 1; e <= n; ++e) {
        layout->setCaption(QStringLiteral("Np%1").arg(e), number(e - 1));
        // Cuts a fixed tail off the text: five characters here and eleven in the third block.
        // chopped() needs a text at least that long, so a change to the wording from
        // NumberCounts::rowTexts() has to be matched here.
        layout->setCaption(QStringLiteral("NS%1").arg(e), ListView1->text(e - 1, 1).chopped(5));
    }
    ListView1->sortBy(1);
    for (int e = 1; e <= n; ++e) {
        // Read from the bottom up: with 25 rows, nn1 takes row 24 and nn25 takes row 0.
        layout->setCaption(QStringLiteral("nn%1").arg(e), number(n - e));
        layout->setCaption(QStringLiteral("na%1").arg(e), ListView1->text(n - e, 1).chopped(5));
    }
    // The third sort is the last, so the list on the screen stays in this order after printing.
    ListView1->sortBy(2);
    const QString prefix = lotofacil ? QStringLiteral("C.") : QStringLiteral("c.");
    for (int e = 1; e <= n; ++e) {
        layout->setCaption(QStringLiteral("nx%1").arg(e), number(e - 1));
        layout->setCaption(QStringLiteral("nb%1").arg(e), ListView1->text(e - 1, 2).chopped(11));
        layout->setCaption(QStringLiteral("nm%1").arg(e), number(e - 1));
        // Takes four characters from index 9 of the last column's text, so this too depends on the
        // exact wording of that cell.
        layout->setCaption(QStringLiteral("nj%1").arg(e), prefix + ListView1->text(e - 1, 3).mid(9, 4));
    }
    layout->QuickRep1->preview();
}

namespace {
// Nothing refers to these objects by name; what they do happens in their constructors during
// static initialisation, so they are not leftovers to remove.
const ToolWindowClass<TfrmLotofacilEstatisticas> registerTfrmLotofacilEstatisticas;
const ToolWindowClass<TfrmMegaSenaEstatisticas> registerTfrmMegaSenaEstatisticas;
const ToolWindowClass<TfrmLotomaniaEstatisticas> registerTfrmLotomaniaEstatisticas;
}
