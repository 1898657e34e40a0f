/*
 * Builds a game's whole print setup window from a PlayslipMember record and then runs it, so games
 * differ by data and by a few tests on the id. The constructor sizes the print tables from the
 * layouts, creates the controls, hooks the print jobs to them by name and fills the printer box.
 * The first show then applies margins, echo texts, marker positions and the quota state. Handlers,
 * options() and the jobs reach controls through their object names, so a name given while building
 * must match the record and the job table. The bet list, the range spins and the quota digits are
 * the shared state that the click handlers keep in step.
 */
#include "PlayslipWindow.h"
#include "BetListTools.h"
#include "BetListView.h"
#include "Controls.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "OutsideAddresses.h"
#include "Printers.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

using Controls::CheckBox;
using Controls::RadioButton;
using Controls::SpeedButton;
using Controls::SpinEdit;

namespace {

// The hook lives in a function-local static, so it is created on first use and shared by every
// window, whichever game it is for.
PlayslipWindow::GeometryHook &builtInGeometry()
{
    static PlayslipWindow::GeometryHook hook;
    return hook;
}

// The captions are UTF-8 literals with accents; reading them as Latin-1 would garble words such as
// "Impressão".
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Returns the same pointer with its own type, so a control can be created, named and stored in one
// expression. The name is the key that find() uses later.
template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QGroupBox *group(const char *name, const QString &caption)
{
    return named(new QGroupBox(caption), name);
}

SpeedButton *speedButton(const char *name, const QString &caption)
{
    auto *b = named(new SpeedButton(caption), name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QLineEdit *edit(const char *name)
{
    auto *e = named(new QLineEdit, name);
    e->setFixedWidth(60);
    return e;
}

// The picture of a tab with the markers of where the name and numbers print.
QWidget *picture(const char *name)
{
    auto *p = named(new QFrame, name);
    p->setFrameShape(QFrame::StyledPanel);
    p->setMinimumSize(300, 120);
    return p;
}

} // namespace

// The order matters: the layouts come first because the tables and the grid are sized from their
// specs, build() must create the controls before wireJobs() looks them up, and FormCreate() needs
// the printer box to exist.
PlayslipWindow::PlayslipWindow(PlayslipWindowId id, QWidget *owner)
    : QWidget(owner)
    , m_member(PlayslipMembers::member(id))
{
    setObjectName(QLatin1String(m_member.className));
    setWindowTitle(u(m_member.caption));
    m_layouts = new LayoutSet(m_member, this);
    const LayoutSpec &a4 = m_layouts->a4().spec();
    const LayoutSpec &slip = m_layouts->slip().spec();
    m_tables[int(PrintTableId::TabelaMemoria)] = std::make_unique<PrintTable>(a4.betsPerRecord, a4.extraJogoField);
    m_tables[int(PrintTableId::TabelaMemoria2)] = std::make_unique<PrintTable>(slip.betsPerRecord);
    // A game without a pre-cut sheet still gets this table, with one bet per record, so
    // printTable() has an object to return for that id too.
    const PlayslipLayout *preCut = m_layouts->preCut();
    m_tables[int(PrintTableId::TabelaMemoria4)] =
        std::make_unique<PrintTable>(preCut ? preCut->spec().betsPerRecord : 1, true);
    // The grid covers the range of numbers of the official slip, not that of the A4 sheet.
    m_grid = std::make_unique<GridTable>(slip.firstNumber, slip.lastNumber);
    build();
    wireJobs();
    // Opens at the member's client size; maximised, the contents take the frame's room.
    resize(m_member.width, m_member.height);
    FormCreate();
}

// Only closing hides the main window's button: a window freed with its owner (the
// chooser) or released by another game's print leaves it shown.
PlayslipWindow::~PlayslipWindow() = default;

void PlayslipWindow::closeEvent(QCloseEvent *event)
{
    atBoundary([&] {
        HideMainControls({QLatin1String(m_member.button)});
        QWidget::closeEvent(event);
    });
}

// Set the hook before a window is first shown: FormShow() reads it once per window, and a window
// already shown will not pick up a later one. An empty hook is allowed and is skipped.
void PlayslipWindow::setBuiltInGeometry(GeometryHook hook)
{
    builtInGeometry() = std::move(hook);
}

// The reference points into the list view, so it can be used only after build() has created
// m_list.
BetListModel &PlayslipWindow::Listapostas()
{
    return *m_list->betList();
}

void PlayslipWindow::showTabSheet3()
{
    m_pages->setCurrentWidget(find<QWidget>("TabSheet3"));
}

// ---- building ------------------------------------------------------------------

void PlayslipWindow::build()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    // The content follows the window's size while there is room, and scroll bars appear once its
    // minimum no longer fits.
    scroll->setWidgetResizable(true);
    outer->addWidget(scroll);
    auto *content = new QWidget;
    // Scrolled rather than squeezed below what its controls need.
    content->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *row = new QHBoxLayout(content);
    row->addWidget(buildLeft(), 0, Qt::AlignTop);
    m_pages = named(new QTabWidget, m_member.pageControl);
    // Every tab in sight: the page control is never narrower than its tabs.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    row->addWidget(m_pages, 1);
    // The scroll area takes ownership of the content, whose layout has to be in place by now. The
    // pages are added to m_pages afterwards, which is why buildTabs() can come last.
    scroll->setWidget(content);
    buildTabs();

    // Help icons stand hidden until "Ajuda" is checked.
    for (QWidget *icon : m_icons)
        icon->hide();
}

// Returns nullptr when the record lists no icon of this name, so the building code can ask for the
// icons of all games and each caller tests the result. A created icon is added to m_icons, which
// cb_ajudaClick() shows and hides and eventFilter() recognises.
QWidget *PlayslipWindow::helpIcon(const char *name, QWidget *parent)
{
    for (const HelpIcon &h : m_member.icons) {
        if (qstrcmp(h.name, name) != 0)
            continue;
        auto *icon = named(new QLabel(QStringLiteral("?"), parent), name);
        icon->setCursor(Qt::WhatsThisCursor);
        icon->setFrameShape(QFrame::Box);
        icon->setAlignment(Qt::AlignCenter);
        icon->setFixedSize(18, 18);
        icon->installEventFilter(this);
        m_icons << icon;
        return icon;
    }
    return nullptr;
}

// Builds the option column from top to bottom. Groups are created without a parent and get one
// when they join a layout; the optional groups depend on a caption, name or flag in the record.
QWidget *PlayslipWindow::buildLeft()
{
    const PlayslipMember &m = m_member;
    auto *left = new QWidget;
    auto *col = new QVBoxLayout(left);
    col->setContentsMargins(0, 0, 0, 0);
    const auto withIcon = [&](QGroupBox *box, QLayout *inner, const char *icon) {
        if (QWidget *i = helpIcon(icon, box))
            inner->addWidget(i);
        col->addWidget(box);
    };

    // Printer
    auto *printer = group("GroupBox1", u("Impressora"));
    auto *pl = new QHBoxLayout(printer);
    auto *combo = named(new QComboBox, "ComboBox1");
    combo->setMinimumWidth(180);
    pl->addWidget(combo, 1);
    pl->addWidget(speedButton("SpeedButton1", u("Configurar")));
    // buildTabs() gives the name SpeedButton8 to the saved geometry button as well, so
    // savedGeometryButton should be false for a member that gets this one, or two controls would
    // share one lookup name.
    if (m.id == PlayslipWindowId::Independencia)
        pl->addWidget(speedButton("SpeedButton8", QString()));   // captionless, no action
    withIcon(printer, pl, "Image9");

    // Range
    auto *range = group("GroupBox2", u("Impressão dos cartões"));
    auto *rl = new QGridLayout(range);
    auto *all = named(new RadioButton(u("Todos os Cartões")), "RadioButton1");
    all->setChecked(true);
    auto *from = named(new RadioButton(u("Iniciar no cartão")), "RadioButton2");
    auto *between = named(new RadioButton(u("Selecionar cartão de")), "RadioButton3");
    auto *s1 = named(new SpinEdit, "SpinEdit1");
    auto *s2 = named(new SpinEdit, "SpinEdit2");
    auto *s3 = named(new SpinEdit, "SpinEdit3");
    // Zero is just the state before use. Choosing a range radio, or going to the A4 or pre-cut
    // tab, sets the bounds and moves the value to 1.
    for (SpinEdit *s : {s1, s2, s3})
        s->setValue(0);
    rl->addWidget(all, 0, 0, 1, 3);
    rl->addWidget(from, 1, 0);
    rl->addWidget(s1, 1, 1);
    rl->addWidget(between, 2, 0);
    rl->addWidget(s2, 2, 1);
    rl->addWidget(s3, 2, 2);
    from->onClick = [this] { RadioButton2Click(); };
    between->onClick = [this] { RadioButton3Click(); };
    if (QWidget *i = helpIcon("Image3", range))
        rl->addWidget(i, 0, 3);
    col->addWidget(range);

    // Show numbers / personalise
    m_options = named(new QTabWidget, "PageControl2");
    auto *show = named(new QWidget, "TabSheet4");
    auto *sl = new QVBoxLayout(show);
    sl->addWidget(new QLabel(u("Mostrar Números dos jogos nos cartões")));
    auto *mostrar = named(new CheckBox(u("Mostrar Números dos jogos nos cartões")), "cb_mostrar");
    mostrar->setChecked(true);
    sl->addWidget(mostrar);
    if (QWidget *i = helpIcon("Image5", show))
        sl->addWidget(i);
    auto *personal = named(new QWidget, "TabSheet5");
    auto *ppl = new QGridLayout(personal);
    ppl->addWidget(new QLabel(u("Personalizar seus jogos com seu nome ")), 0, 0, 1, 2);
    ppl->addWidget(named(new CheckBox(u("Ativar")), "cb_ativar"), 1, 0);
    auto *name = named(new QLineEdit, "Edit1");
    ppl->addWidget(name, 1, 1);
    connect(name, &QLineEdit::textChanged, this, guarded([this] { Edit1Change(); }));
    if (QWidget *i = helpIcon("Image7", personal))
        ppl->addWidget(i, 0, 2);
    m_options->addTab(show, u("Mostrar Números"));
    m_options->addTab(personal, u("Personalizar"));
    // The page is chosen after both tabs are added, since a tab widget can only switch to a page
    // it already holds.
    m_options->setCurrentWidget(m.personaliseFirst ? personal : show);
    // The filter on the whole tab widget is what lets eventFilter() show the personalise message
    // when the pointer enters it.
    m_options->installEventFilter(this);
    col->addWidget(m_options);

    // Numbers per bet
    if (m.numbersCaption) {
        auto *numbers = group("GroupBox17", u(m.numbersCaption));
        auto *nl = new QGridLayout(numbers);
        int cell = 0;
        if (m.numbersNone) {
            auto *none = named(new RadioButton(u("Não")), m.numbersNone);
            none->setChecked(true);
            // Zero stands for "no numbers per bet chosen"; numbersPerBetClick() closes the quota
            // digits on it for the Quina, São João, Mega-Sena and Dupla Sena rules.
            none->onClick = [this] { numbersPerBetClick(0); };
            nl->addWidget(none, 0, cell++);
        }
        // numbersRadios and numbersValues run in parallel: the radio at index i stands for the
        // value at index i, so both lists must have the same length and order.
        for (int i = 0; i < m.numbersRadios.size(); ++i) {
            auto *r = named(new RadioButton(u(m.numbersRadios[i].caption)), m.numbersRadios[i].name);
            const int value = m.numbersValues[i];
            if (!m.numbersNone && i == 0)
                r->setChecked(true);   // the form's default runs no handler
            r->onClick = [this, value] { numbersPerBetClick(value); };
            // Six cells to a row. With "Não" in cell 0, the first radio takes cell 1 (row 0,
            // column 1) and the sixth takes cell 6 (row 1, column 0). Column 6 stays free for the
            // help icon.
            nl->addWidget(r, cell / 6, cell % 6);
            ++cell;
        }
        if (QWidget *i = helpIcon("Image21", numbers))
            nl->addWidget(i, 0, 6);
        col->addWidget(numbers);
    }

    // Teimosinha
    auto *teim = group("GroupBox4", u("Teimosinha"));
    auto *tl = new QGridLayout(teim);
    auto *no = named(new RadioButton(u("Não")), "RadioButton4");
    no->setChecked(true);
    tl->addWidget(no, 0, 0);
    // "Não" fills the first cell, so the options start one further on, three to a row: index 0
    // goes to row 0, column 1 and index 2 to row 1, column 0.
    for (int i = 0; i < m.teimosinha.size(); ++i)
        tl->addWidget(named(new RadioButton(u(m.teimosinha[i].caption)), m.teimosinha[i].name), (i + 1) / 3, (i + 1) % 3);
    if (QWidget *i = helpIcon("Image6", teim))
        tl->addWidget(i, 0, 3);
    col->addWidget(teim);

    // Quota
    if (m.quotaGroup) {
        auto *quota = group(m.quotaGroup, u("Cotas de Bolão da Caixa"));
        auto *ql = new QVBoxLayout(quota);
        // Each row is a widget of its own because Qt radio buttons exclude one another among
        // siblings. In a common parent, choosing a units digit would clear the tens digit. The
        // captionless last radio means "no digit" and starts checked.
        const auto row = [&](const char *rowName, const QList<QPair<QString, QString>> &radios, const char *none) {
            auto *w = named(new QWidget, rowName);
            auto *l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(2);
            for (const auto &r : radios)
                l->addWidget(named(new RadioButton(r.second), r.first.toLatin1().constData()));
            auto *n = named(new RadioButton(QString()), none);
            n->setChecked(true);
            l->addWidget(n);
            l->addStretch();
            ql->addWidget(w);
        };
        QList<QPair<QString, QString>> tens;
        // Tens are CB1 to CBn and units are CB10 to CB19, so tens must not exceed 9 or CB10 would
        // name two buttons. A quota of 37 is CB3 together with CB17.
        for (int t = 1; t <= m.tens; ++t)
            tens.append({QStringLiteral("CB%1").arg(t), QString::number(t)});
        row("QuotaTens", tens, m.tensNone);
        // The hundred has its own row and its own "none" radio, so it is chosen apart from the
        // tens and units. Its name, CB20, follows on from the last unit, CB19.
        if (m.hundredNone)
            row("QuotaHundred", {{QStringLiteral("CB20"), QStringLiteral("100")}}, m.hundredNone);
        QList<QPair<QString, QString>> units;
        for (int d = 0; d <= 9; ++d)
            units.append({QStringLiteral("CB%1").arg(10 + d), QString::number(d)});
        row("QuotaUnits", units, m.unitsNone);
        if (QWidget *i = helpIcon("Image22", quota))
            ql->addWidget(i);
        col->addWidget(quota);
    }

    // Lotomania's mirror bets
    if (m.mirror) {
        auto *mirror = group("GroupBox18", u("Jogar apostas espelhos destes jogos?"));
        auto *ml = new QHBoxLayout(mirror);
        ml->addWidget(named(new RadioButton(u("Sim")), "rb_espelho"));
        auto *notMirror = named(new RadioButton(u("Não")), "RadioButton8");
        notMirror->setChecked(true);
        ml->addWidget(notMirror);
        col->addWidget(mirror);
    }

    // Direct print and raised buttons
    auto *buttons = group("GroupBox5", m.directPrint ? u("Ímprimir Direto") : u("Botões"));
    auto *bl = new QHBoxLayout(buttons);
    auto *notDirect = named(new RadioButton(u("Não")), "RadioButton10");
    notDirect->setChecked(true);
    auto *direct = named(new RadioButton(u("imprimir direto")), "RadioButton9");
    bl->addWidget(notDirect);
    bl->addWidget(direct);
    notDirect->setVisible(m.directPrint);
    direct->setVisible(m.directPrint);
    // Created without a parent and placed further down, in GroupBox5 or GroupBox11. autorelevoIn
    // must be one of those two names or nullptr; with another name the check box would never join
    // a layout and would have no owner.
    auto *raised = m.autorelevoIn ? named(new CheckBox(u("Auto Relevo")), "autorelevo") : nullptr;
    if (raised) {
        raised->onClick = [this] { autorelevoClick(); };
        m_hints.insert(QStringLiteral("autorelevo"), u("clique aqui para colocar,os componentes em auto relêvo"));
        m_hinted << raised;
        raised->installEventFilter(this);
    }
    if (raised && qstrcmp(m.autorelevoIn, "GroupBox5") == 0)
        bl->addWidget(raised);
    withIcon(buttons, bl, "Image8");

    // Pool copies, close and help
    auto *pool = group("GroupBox11", u(m.groupBox11Caption));
    auto *gl = new QGridLayout(pool);
    auto *close = speedButton("SpeedButton4", u("Fechar"));
    close->onClick = [this] { SpeedButton4Click(); };
    gl->addWidget(close, 0, 0);
    gl->addWidget(speedButton("spb_imprimirresultadosgerais", u("Imprímir em sequência")), 0, 1);
    auto *help = named(new CheckBox(u("Ajuda")), "cb_ajuda");
    help->onClick = [this] { cb_ajudaClick(); };
    gl->addWidget(help, 1, 0);
    // Counts cells across two rows. When the raised check box sits here it takes column 1 of row 1
    // and the first video goes to column 0 of row 2. Without it the first video goes to column 1
    // and the second to column 0.
    int slot = 1;
    if (raised && qstrcmp(m.autorelevoIn, "GroupBox11") == 0)
        gl->addWidget(raised, 1, slot++);
    for (const VideoLink &v : m.videos) {
        if (qstrcmp(v.tab, "GroupBox11") != 0)
            continue;
        auto *b = speedButton(v.button, u(v.caption));
        // The key is copied into the handler, which outlives this loop, and the address is looked
        // up when the button is clicked.
        const QString key = QLatin1String(v.addressKey);
        b->onClick = [key] { OutsideAddresses::openInBrowser(key); };
        gl->addWidget(b, 2, slot++ % 2);
    }
    if (!m.videos.isEmpty())
        gl->addWidget(new QLabel(u("Assista o vídeo sobre o funcionamento deste móidulo")), 3, 0, 1, 2);
    if (QWidget *i = helpIcon("Image15", pool))
        gl->addWidget(i, 0, 2);
    col->addWidget(pool);
    col->addStretch();
    return left;
}

// Adds the tabs in the order A4, pre-cut, official slip, bet list. The print and configuration
// buttons get no handler here; wireJobs() attaches one afterwards to those whose name is in the
// job table.
void PlayslipWindow::buildTabs()
{
    const PlayslipMember &m = m_member;
    const auto spinRow = [&](QGridLayout *l, int row, const char *name, const QString &caption) {
        // A margin the record does not list adds neither label nor spin, so the row stays empty.
        // The bounds are set before the value so that the value is not clipped to the limits of a
        // fresh control.
        for (const SpinValue &s : m.spins) {
            if (qstrcmp(s.name, name) != 0)
                continue;
            auto *spin = named(new SpinEdit, name);
            spin->setMinValue(s.min);
            spin->setMaxValue(s.max);
            // A value the show step does not set is the one the window is laid out with.
            if (!s.setByShow)
                spin->setValue(s.value);
            l->addWidget(new QLabel(caption), row, 0);
            l->addWidget(spin, row, 1);
        }
    };
    const auto markers = [&](QWidget *pic, const QStringList &names) {
        // The name decides the caption: names containing "Label5" and the four others tested here
        // read "Nome", the rest "Números". Label5 marks the name and Label7 the numbers. All start
        // at (8, 8) inside the picture, and FormShow() moves those that have a Marker.
        for (const QString &n : names) {
            auto *label = new QLabel(n.contains(QLatin1String("Label5")) || n == QLatin1String("Label4") ||
                                             n == QLatin1String("Label14") || n == QLatin1String("Label16") ||
                                             n == QLatin1String("Label_14")
                                         ? u("Nome")
                                         : u("Números"),
                                     pic);
            label->setObjectName(n);
            label->move(8, 8);
        }
    };
    const auto echoes = [&](QGridLayout *l, int row, const QStringList &names) {
        // The column order follows the names passed in, not the order in the record, and a name
        // the record does not have takes up no column. The edits stay empty until FormShow() fills
        // them.
        int c = 0;
        for (const QString &n : names) {
            for (const EchoText &e : m.echoes)
                if (n == QLatin1String(e.name))
                    l->addWidget(edit(e.name), row, c++);
        }
    };

    // A4 sheet
    auto *a4 = named(new QWidget, "TabSheet1");
    auto *al = new QGridLayout(a4);
    auto *a4pic = picture("Image1");
    markers(a4pic, {QStringLiteral("Label5"), QStringLiteral("Label7")});
    al->addWidget(a4pic, 0, 0, 1, 4);
    echoes(al, 1, {QStringLiteral("Edit2"), QStringLiteral("Edit3")});
    spinRow(al, 2, "SpinEdit4", u("Margem Superior"));
    spinRow(al, 3, "SpinEdit5", u("Margem Esquerda"));
    al->addWidget(speedButton("SpeedButton2", u("Ímprimir ")), 4, 0);
    // A video for this tab goes to a fixed cell, so the layout has room for one such entry per
    // record.
    for (const VideoLink &v : m.videos) {
        if (qstrcmp(v.tab, "TabSheet1") != 0)
            continue;
        auto *b = speedButton(v.button, u(v.caption));
        const QString key = QLatin1String(v.addressKey);
        b->onClick = [key] { OutsideAddresses::openInBrowser(key); };
        al->addWidget(b, 4, 1);
        al->addWidget(new QLabel(u("Assista o vídeo sobre o funcionamento deste móidulo")), 5, 0, 1, 3);
    }
    // The column advances only when an icon was created, so the icons a game lacks leave no gaps.
    int iconColumn = 0;
    for (const char *icon : {"Image17", "Image18", "Image19", "Image20"})
        if (QWidget *i = helpIcon(icon, a4))
            al->addWidget(i, 6, iconColumn++);
    m_pages->addTab(a4, u("Imprimir Papel A4"));

    // Pre-cut sheet
    if (m.preCutTab) {
        auto *cut = named(new QWidget, "TabSheet6");
        auto *cl = new QGridLayout(cut);
        auto *cutPic = picture("Image11");
        markers(cutPic, m.preCutMarkers);
        cl->addWidget(cutPic, 0, 0, 1, 4);
        echoes(cl, 1, m.preCutEchoes);
        spinRow(cl, 2, m.preCutTop, u("Margem Superior"));
        spinRow(cl, 3, m.preCutLeft, u("Margem Esquerda"));
        int c = 0;
        // Names and captions come from the record; a name must equal a job's control name for the
        // button to print.
        for (const NamedCaption &b : m.preCutButtons)
            cl->addWidget(speedButton(b.name, u(b.caption)), 4, c++);
        cl->addWidget(speedButton("SpeedButton10", u("Salvar configuração")), 5, 0);
        m_pages->addTab(cut, u(m.preCutTab));
    }

    // Official playslip and its calibration
    auto *slip = named(new QWidget, "TabSheet2");
    auto *pl = new QGridLayout(slip);
    auto *slipPic = picture("Image2");
    markers(slipPic, m.slipMarkers);
    pl->addWidget(slipPic, 0, 0, 1, 4);
    auto *modes = group("GroupBox7", u("Configurações dos Volantes"));
    auto *ml = new QGridLayout(modes);
    auto *standard = named(new RadioButton(u("Usar Configuração Padrão")), "rb_configPadrao");
    standard->setChecked(true);
    ml->addWidget(standard, 0, 0);
    ml->addWidget(named(new RadioButton(u("Vou Configurar")), "RB_Configurar"), 1, 0);
    // Lotomania uses another object name for this radio and shows the button for the saved
    // configuration from the start; the other games create that button hidden.
    const bool lotomania = m.id == PlayslipWindowId::Lotomania;
    ml->addWidget(named(new RadioButton(u("Usar Configuração Salva")), lotomania ? "RadioButton15" : "rb_configsalva"), 2, 0);
    auto *saveNew = speedButton("SpeedButton6", u("Salvar Configuração nova"));
    auto *useSaved = speedButton("SpeedButton7", u("Usar Configuração Salva"));
    // A child hidden explicitly stays hidden when its parent is shown, so these buttons need an
    // explicit show before they appear. They can still be found by name meanwhile.
    saveNew->hide();
    useSaved->setVisible(lotomania);
    ml->addWidget(saveNew, 0, 1);
    ml->addWidget(useSaved, 1, 1);
    int mi = 0;
    for (const char *icon : {"Image13", "Image23", "Image24", "Image26"})
        if (QWidget *i = helpIcon(icon, modes))
            ml->addWidget(i, mi++, 2);
    pl->addWidget(modes, 1, 0, 1, 4);
    auto *prints = group("GroupBox8", u("Ímprimir nos Volantes da CEF"));
    auto *prl = new QHBoxLayout(prints);
    prl->addWidget(speedButton("SpeedButton3", u("Ímprimir")));
    if (m.savedGeometryButton) {
        auto *saved = speedButton("SpeedButton8", m.id == PlayslipWindowId::Quina || m.id == PlayslipWindowId::SaoJoao
                                                      ? u("Ímprimir")
                                                      : u("Imprimir"));
        saved->hide();
        prl->addWidget(saved);
    }
    for (const char *icon : {"Image14", "Image25"})
        if (QWidget *i = helpIcon(icon, prints))
            prl->addWidget(i);
    pl->addWidget(prints, 2, 0, 1, 4);
    // Both branches create the same two spins under the same names, so FormShow() can set them
    // without knowing whether they stand in a group.
    if (m.marginsCaption) {
        auto *margins = new QGroupBox(u(m.marginsCaption));
        auto *mgl = new QGridLayout(margins);
        spinRow(mgl, 0, "SpinEdit6", u("Margem Superior"));
        spinRow(mgl, 1, "SpinEdit7", u("Margem Esquerda"));
        pl->addWidget(margins, 3, 0, 2, 2);
    } else {
        spinRow(pl, 3, "SpinEdit6", u("Margem Superior"));
        spinRow(pl, 4, "SpinEdit7", u("Margem Esquerda"));
    }
    // Edit32 and Edit35 belong here only if the pre-cut tab did not take them. If preCutEchoes
    // holds Edit32, it is left out, as a second edit of that name would confuse the lookup in
    // FormShow().
    QStringList slipEchoes{QStringLiteral("Edit4"), QStringLiteral("Edit5")};
    for (const EchoText &e : m.echoes)
        if (qstrcmp(e.name, "Edit32") == 0 || qstrcmp(e.name, "Edit35") == 0)
            if (!m.preCutEchoes.contains(QLatin1String(e.name)))
                slipEchoes << QLatin1String(e.name);
    echoes(pl, 5, slipEchoes);
    int si = 0;
    for (const char *icon : {"Image10", "Image12"})
        if (QWidget *i = helpIcon(icon, slip))
            pl->addWidget(i, 6, si++);
    m_pages->addTab(slip, u("Imprimir nos volantes da CEF"));

    // The bet list
    auto *listTab = named(new QWidget, "TabSheet3");
    auto *ll = new QGridLayout(listTab);
    m_list = named(new BetListView, "Listapostas");
    // Widths above 623 are capped: the default 302 is used as it stands, while 700 would become
    // 623.
    m_list->setMinimumWidth(qMin(m.listWidth, 623));
    // The mode is set on both the model and the view. The view governs what the user can mark, and
    // ListapostasClick() consults the model's mode.
    if (m.multiSelect) {
        m_list->betList()->setSelectionMode(BetListModel::SelectionMode::Multi);
        m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    connect(m_list, &QAbstractItemView::clicked, this, guarded([this] { ListapostasClick(); }));
    ll->addWidget(m_list, 0, 0, 8, 1);
    // r is the next free row beside the list, so optional controls close up with no gaps. The list
    // itself spans rows 0 to 7, the item label uses row 8 and the memos row 9.
    int r = 0;
    auto *loader = speedButton("SpeedButton5", u("Localizar cartões"));
    loader->onClick = [this] { SpeedButton5Click(); };
    ll->addWidget(loader, r++, 1);
    // r has already moved past the load button, so r - 1 puts the icon in that button's row.
    if (QWidget *i = helpIcon("Image16", listTab))
        ll->addWidget(i, r - 1, 2);
    if (m.concatenates) {
        auto *concat = named(new CheckBox(u("Vários Arquivos")), "cb_concatenar");
        // Hints are stored under the control's object name. eventFilter() looks them up there and
        // shows them as a tooltip only while help is on.
        m_hints.insert(QStringLiteral("cb_concatenar"), u("Marcando aqui, poderá buscar vários jogos \nsem apagar o "
                                                          "anterior que buscou,\ndesde que estejam em arquivos txt "));
        concat->installEventFilter(this);
        m_hinted << concat;
        ll->addWidget(concat, r++, 1);
    }
    if (m.sortNumbersButton) {
        auto *b = speedButton(m.sortNumbersButton, u(m.sortNumbersCaption));
        b->onClick = [this] { sortNumbersClick(); };
        ll->addWidget(b, r++, 1);
    }
    if (m.sortLinesCaption) {
        auto *b = speedButton("SpeedButton131", u(m.sortLinesCaption));
        b->onClick = [this] { SpeedButton131Click(); };
        ll->addWidget(b, r++, 1);
    }
    if (m.searchAndDelete) {
        auto *search = named(new QLineEdit, "Edit43");
        connect(search, &QLineEdit::textChanged, this, guarded([this] { Edit43Change(); }));
        ll->addWidget(search, r++, 1);
        auto *del = speedButton("spbExcluiJogosMarcados", u("Excluir Marcados"));
        del->onClick = [this] { spbExcluiJogosMarcadosClick(); };
        ll->addWidget(del, r++, 1);
    }
    // Without a caption the label does not exist, and ListapostasClick() then has nothing to fill
    // and returns at once.
    if (m.itemCaption) {
        auto *item = named(new QLabel(u(m.itemCaption)), "itemselecionado");
        item->setWordWrap(true);
        ll->addWidget(item, 8, 0, 1, 2);
    }
    // Tip switches and memos
    const auto memo = [&](const char *name, const QString &text) {
        // All memos of a window share one grid cell and start hidden, so tipSwitch() has to hide
        // one before or after showing the other or they would overlap.
        auto *w = named(new QPlainTextEdit(text), name);
        w->setReadOnly(true);
        w->hide();
        ll->addWidget(w, 9, 0, 1, 3);
        return w;
    };
    const auto tipBox = [&](const char *name, const char *caption) {
        auto *c = named(new CheckBox(u(caption)), name);
        const QString n = QLatin1String(name);
        // The handler keeps the bare pointer, not a copy of the text, so the name passed in must
        // be a string literal or something else that lives as long as the window.
        c->onClick = [this, name] { tipSwitch(name); };
        ll->addWidget(c, r++, 1);
        return c;
    };
    switch (m.tips) {
    case TipSwitches::Lotofacil: {
        auto *c = tipBox("cb_dicas_bolao", "Dicas Para Bolão da Caixa");
        m_hints.insert(QStringLiteral("cb_dicas_bolao"),
                       u("Marcando aqui, verá dicas de como organizar \nbolão pelo software,\nimprimindo cópias "));
        c->installEventFilter(this);
        m_hinted << c;
        // With this single switch Memo1 holds the quota tips; for the other games that have tips,
        // Memo1 holds the printing tips and the quota tips, if there are any, go to Memo2.
        memo("Memo1", m.quotaTips);
        break;
    }
    case TipSwitches::Quina:
    case TipSwitches::SaoJoao:
        tipBox("CheckBox1", "Dicas para Impressão de Jogos");
        tipBox("CheckBox2", "Dicas Para Bolão da Caixa");
        // Only Quina has the closing box, which is why tipSwitch() tests for Quina before it
        // touches CheckBox3.
        if (m.tips == TipSwitches::Quina)
            tipBox("CheckBox3", "Fechar");
        memo("Memo1", m.printingTips);
        memo("Memo2", m.quotaTips);
        break;
    case TipSwitches::SenaRadios: {
        // The two radios get a parent of their own, so they exclude only each other. Neither
        // starts checked, which matches both memos being hidden.
        auto *box = named(new QWidget, "TipChoice");
        auto *bl2 = new QVBoxLayout(box);
        bl2->setContentsMargins(0, 0, 0, 0);
        auto *a = named(new RadioButton(u("Dicas para Impressão de Jogos")), "RadioButton13");
        auto *b = named(new RadioButton(u("Dicas para Bolão da Caixa")), "RadioButton14");
        a->onClick = [this] { tipSwitch("RadioButton13"); };
        b->onClick = [this] { tipSwitch("RadioButton14"); };
        bl2->addWidget(a);
        bl2->addWidget(b);
        ll->addWidget(box, r++, 1);
        memo("Memo1", m.printingTips);
        memo("Memo2", m.quotaTips);
        break;
    }
    case TipSwitches::Lotomania:
        tipBox("CheckBox1", "Dicas para Impressão de Jogos");
        memo("Memo1", m.printingTips);
        break;
    case TipSwitches::None:
        break;
    }
    ll->setRowStretch(7, 1);
    m_pages->addTab(listTab, u("Números a Ímprimir"));

    // Connected after the last tab is added. Adding the first tab already changes the current
    // page, and resetRangeBounds() needs m_list, which does not exist at that point.
    connect(m_pages, &QTabWidget::currentChanged, this, guarded([this](int index) {
        // With no current page the index is -1 and widget() returns nullptr, which gives an empty
        // name and no reset. Going to the official slip or the list tab leaves the range as it is.
        const QString name = m_pages->widget(index) ? m_pages->widget(index)->objectName() : QString();
        if (name == QLatin1String("TabSheet1") || name == QLatin1String("TabSheet6"))
            resetRangeBounds();
    }));
}

void PlayslipWindow::wireJobs()
{
    // A job's control is looked for first as a button, then as a radio; a job whose control this
    // window does not have is passed over. The assignment replaces a handler set while building.
    for (const PrintJob &job : PrintJobs::of(m_member.id)) {
        // The handler needs its own copy, since it runs long after the loop's reference has ended.
        const PrintJob copy = job;
        if (auto *button = find<SpeedButton>(job.control))
            button->onClick = [this, copy] { PrintJobs::run(*this, copy); };
        else if (auto *radio = find<RadioButton>(job.control))
            radio->onClick = [this, copy] { PrintJobs::run(*this, copy); };
    }
    // Assigned after the jobs, so these two buttons keep these actions even if the job table
    // should name them.
    find<SpeedButton>("SpeedButton1")->onClick = [this] { SpeedButton1Click(); };
    find<SpeedButton>("spb_imprimirresultadosgerais")->onClick = [this] { spb_imprimirresultadosgeraisClick(); };
}

void PlayslipWindow::SpeedButton1Click()
{
    Printers::SetDefaultPrinter(m_member.id == PlayslipWindowId::MegaSena);
}

void PlayslipWindow::spb_imprimirresultadosgeraisClick()
{
    PrintJobs::runGrid(*this);
}

PlayslipWindow::Range PlayslipWindow::printRange() const
{
    const int n = m_list->betList()->count();
    if (isChecked("RadioButton2"))
        return {spinValue("SpinEdit1"), n};
    if (isChecked("RadioButton3"))
        return {spinValue("SpinEdit2"), spinValue("SpinEdit3")};
    return {1, n};
}

// The control must exist, as the result of find() is used unchecked; isChecked() below is the
// tolerant one.
int PlayslipWindow::spinValue(const char *name) const
{
    return find<SpinEdit>(name)->value();
}

// A control this game does not have counts as unchecked, so callers can ask about buttons that
// exist for some games only.
bool PlayslipWindow::isChecked(const char *name) const
{
    auto *b = find<QAbstractButton>(name);
    return b && b->isChecked();
}

// The table can be changed through the result even though the method is const, because the
// constness of the window does not extend to what its pointers own.
PrintTable &PlayslipWindow::printTable(PrintTableId id) const
{
    return *m_tables[int(id)];
}

// ---- life ---------------------------------------------------------------------

void PlayslipWindow::FormCreate()
{
    auto *box = find<QComboBox>("ComboBox1");
    box->clear();
    // These games offer a single entry, the current printer, or a message in its place when there
    // is none. That message is an ordinary item of the box, so its text is not a printer name.
    if (m_member.onlyCurrentPrinter) {
        const QString current = Printers::current();
        box->addItem(current.isEmpty() ? u("Nenhuma impressora Padrão foi detectada") : current);
    } else {
        box->addItems(Printers::names());
    }
    // With no printer in the list the index becomes -1, meaning no selection.
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    if (m_member.checksMostrar)
        find<CheckBox>("cb_mostrar")->setChecked(true);
}

void PlayslipWindow::showEvent(QShowEvent *event)
{
    atBoundary([&] {
        QWidget::showEvent(event);
        // Shown again after a restore: the show step ran already.
        if (!m_shown) {
            // Set before FormShow() runs, so a show event that arrives during the step cannot
            // start it again. Later shows keep the margins and choices the user has made.
            m_shown = true;
            FormShow();
        }
    });
}

void PlayslipWindow::FormShow()
{
    const PlayslipMember &m = m_member;
    ShowMainControls({QLatin1String(m.bar), QLatin1String(m.button)});
    // The hook runs only if the record asks for it and one has been set. It comes before the
    // margins, so the spin values below are applied after whatever it does.
    if (m.builtInGeometry && builtInGeometry())
        builtInGeometry()(*this);
    m_pages->setCurrentWidget(find<QWidget>(m.startTab));
    // A spin listed with setByShow must be one that buildTabs() lays out, as the lookup result is
    // used unchecked. The echo edits and markers below may be absent and are tested.
    for (const SpinValue &s : m.spins)
        if (s.setByShow)
            find<SpinEdit>(s.name)->setValue(s.value);
    for (const EchoText &e : m.echoes)
        if (auto *edit = find<QLineEdit>(e.name))
            edit->setText(QLatin1String(e.text));
    // A left of -1 keeps the present x: a label still at (8, 8) with top 40 and left -1 moves to
    // (8, 40). Zero is a real position, hence the comparison with >= 0.
    for (const Marker &mk : m.markers)
        if (auto *label = find<QLabel>(mk.name))
            label->move(mk.left >= 0 ? mk.left : label->x(), mk.top);

    switch (m.quotaRule) {
    case QuotaRule::Lotofacil:
        // Under this rule RadioButton8 must exist and stands for the choice without quota. Setting
        // the default radio while building ran no handler, so the digits are closed here.
        if (find<RadioButton>("RadioButton8")->isChecked())
            setQuotaDigitsEnabled(false);
        break;
    case QuotaRule::Quina:
    case QuotaRule::SaoJoao:
        // Quina and São João also drop a chosen digit on showing, whereas Mega-Sena and Dupla Sena
        // only have the digits enabled or disabled.
        clearQuota();
        if (find<RadioButton>("rbnao")->isChecked())
            setQuotaDigitsEnabled(false);
        break;
    case QuotaRule::MegaSena:
    case QuotaRule::DuplaSena:
        if (find<RadioButton>("rbnao")->isChecked())
            setQuotaDigitsEnabled(false);
        break;
    case QuotaRule::None:
        break;
    }
}

void PlayslipWindow::SpeedButton4Click()
{
    // When the window sits inside a frame it is the frame that has to close, or an empty frame
    // would remain. With no frame, or when the window is its own frame, it closes itself.
    if (QWidget *frame = ToolWindows::frameOf(this); frame && frame != this)
        frame->close();
    else
        close();
}

// ---- options -----------------------------------------------------------------

void PlayslipWindow::boundRange(SpinEdit *spin)
{
    // The highest position is the number of bets at this moment: with 12 bets the spin runs from 1
    // to 12. The bounds do not follow the list by themselves, so this has to run again after the
    // list changes.
    spin->setMinValue(1);
    spin->setMaxValue(Listapostas().count());
    spin->setValue(1);
}

void PlayslipWindow::RadioButton2Click()
{
    // Each click on the radio starts again from 1 and drops a number typed earlier.
    boundRange(find<SpinEdit>("SpinEdit1"));
}

void PlayslipWindow::RadioButton3Click()
{
    boundRange(find<SpinEdit>("SpinEdit2"));
    boundRange(find<SpinEdit>("SpinEdit3"));
}

void PlayslipWindow::resetRangeBounds()
{
    // All three spins are reset whichever radio is chosen, because bets may have been loaded or
    // deleted since the bounds were last set.
    for (const char *n : {"SpinEdit1", "SpinEdit2", "SpinEdit3"})
        boundRange(find<SpinEdit>(n));
}

void PlayslipWindow::setQuotaDigitsEnabled(bool on)
{
    // Covers CB1 to CBn, CB10 to CB19 and, where there is one, CB20. Apart from CB20 the buttons
    // must exist, so call this only for a member with a quota group. The "none" radios are not
    // touched and stay usable.
    const int tens = m_member.tens;
    for (int t = 1; t <= tens; ++t)
        find<RadioButton>(QStringLiteral("CB%1").arg(t).toLatin1().constData())->setEnabled(on);
    for (int d = 10; d <= 19; ++d)
        find<RadioButton>(QStringLiteral("CB%1").arg(d).toLatin1().constData())->setEnabled(on);
    if (auto *hundred = find<RadioButton>("CB20"))
        hundred->setEnabled(on);
}

void PlayslipWindow::clearQuota()
{
    // Checking the "none" radio of a row unchecks the digit in the same row. The hundred's row is
    // left alone.
    if (m_member.tensNone)
        find<RadioButton>(m_member.tensNone)->setChecked(true);
    if (m_member.unitsNone)
        find<RadioButton>(m_member.unitsNone)->setChecked(true);
}

void PlayslipWindow::numbersPerBetClick(int value)
{
    switch (m_member.quotaRule) {
    case QuotaRule::Lotofacil:
        if (value == 15) {
            // Disabling alone would not be enough: options() looks at which digit is checked, not
            // at whether it is enabled, so the choice is cleared first.
            clearQuota();
            setQuotaDigitsEnabled(false);
        } else {
            setQuotaDigitsEnabled(true);
        }
        break;
    case QuotaRule::Quina:
    case QuotaRule::SaoJoao:
        if (value == 0) {
            clearQuota();
            setQuotaDigitsEnabled(false);
        } else {
            // For São João, 5 numbers drops the chosen quota but leaves the digits enabled, so a
            // new one can be picked; the other values keep the present choice.
            if (m_member.quotaRule == QuotaRule::SaoJoao && value == 5)
                clearQuota();
            setQuotaDigitsEnabled(true);
        }
        break;
    case QuotaRule::MegaSena:
    case QuotaRule::DuplaSena:
        // Only the enabled state changes here; checked digits stay as they were.
        setQuotaDigitsEnabled(value != 0);
        break;
    case QuotaRule::None:
        break;
    }
}

void PlayslipWindow::autorelevoClick()
{
    const bool raised = find<CheckBox>("autorelevo")->isChecked();
    // Auto-raise draws a button flat until the pointer is over it, hence the negation: ticking the
    // box turns it off and the buttons stay raised. The search reaches the buttons of all tabs.
    for (SpeedButton *b : findChildren<SpeedButton *>())
        Controls::setAutoRaise(b, !raised);
}

void PlayslipWindow::Edit1Change()
{
    const QString text = find<QLineEdit>("Edit1")->text();
    // Clearing the name blanks these labels as well; the original "Nome" caption does not return.
    // Games with an empty nameMarkers list skip the loop.
    for (const QString &n : m_member.nameMarkers)
        if (auto *label = findChild<QLabel *>(n))
            label->setText(text);
}

// Takes a snapshot of the controls for printing. Fields without a checked control keep the
// defaults of PrintOptions, so "Não" and the captionless quota radios need no code of their own.
PrintOptions PlayslipWindow::options() const
{
    const PlayslipMember &m = m_member;
    PrintOptions o;
    o.nameOn = find<CheckBox>("cb_ativar")->isChecked();
    o.name = find<QLineEdit>("Edit1")->text();
    o.betLabelsOn = find<CheckBox>("cb_mostrar")->isChecked();
    // The index counts the options after "Não", so the first of them gives 0. With "Não" checked
    // the loop finds nothing and the default stays.
    for (int i = 0; i < m.teimosinha.size(); ++i)
        if (find<RadioButton>(m.teimosinha[i].name)->isChecked()) {
            o.teimosinha = i;
            break;
        }
    for (int i = 0; i < m.numbersRadios.size(); ++i)
        if (find<RadioButton>(m.numbersRadios[i].name)->isChecked()) {
            // The number comes from the parallel list, not from the caption: the third radio gives
            // numbersValues[2].
            o.numbersPerBet = m.numbersValues[i];
            break;
        }
    for (int t = 1; t <= m.tens; ++t)
        if (find<RadioButton>(QStringLiteral("CB%1").arg(t).toLatin1().constData())->isChecked()) {
            o.quotaTens = t;
            break;
        }
    // The guard is needed because the ten units radios exist only with a quota group. The tens
    // loop needs none, as tens is 0 in a record that does not set it. CB17 checked gives units 7.
    if (m.quotaGroup)
        for (int d = 0; d <= 9; ++d)
            if (find<RadioButton>(QStringLiteral("CB%1").arg(10 + d).toLatin1().constData())->isChecked()) {
                o.quotaUnits = d;
                break;
            }
    if (auto *hundred = find<RadioButton>("CB20"))
        o.quotaHundred = hundred->isChecked();
    if (auto *mirror = find<RadioButton>("rb_espelho"))
        o.mirror = mirror->isChecked();
    // Tests the radios in the same order as printRange(), so the running number and the printed
    // range rest on the same choice.
    const PrintOptions::Range range = find<RadioButton>("RadioButton2")->isChecked() ? PrintOptions::Range::StartAt
                                      : find<RadioButton>("RadioButton3")->isChecked() ? PrintOptions::Range::FromTo
                                                                                       : PrintOptions::Range::All;
    o.runningStart = PrintOptions::runningStartFor(range, find<SpinEdit>("SpinEdit1")->value(),
                                                   find<SpinEdit>("SpinEdit2")->value());
    return o;
}

// ---- the bet list ------------------------------------------------------------

void PlayslipWindow::SpeedButton5Click()
{
    const PlayslipMember &m = m_member;
    // Runs in a fixed order: choose, read, report a failure, and only then touch the list.
    // Cancelling or a failed read leaves the loaded bets as they were.
    BetListModel &list = Listapostas();
    const bool append = m.concatenates && find<CheckBox>("cb_concatenar")->isChecked();
    // "txt|*.txt|apo|*.apo" as the dialog writes its filters.
    const QStringList parts = QString::fromLatin1(m.filter).split(QLatin1Char('|'));
    // Turns pairs into the form Qt's file dialogs use: "txt|*.txt|apo|*.apo" becomes "txt
    // (*.txt);;apo (*.apo)". The i + 1 test drops a last part that has no partner.
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    const QString file = Dialogs::openFileName(QString(), QString(), filters.join(QLatin1String(";;")));
    // Set before the test for a cancelled dialog, so it applies even when no file is chosen.
    if (m.id == PlayslipWindowId::Lotomania)
        m_list->setProperty("scrollWidth", 780);
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    BetListTools::Loaded loaded =
        BetListTools::load(file, m.normalises ? BetListTools::LoadRule::Normalise : BetListTools::LoadRule::Raw);
    if (!loaded.ok()) {
        Dialogs::errorBox(loaded.error);
        return;
    }
    // The list changes only once the chosen file has been read.
    if (!append)
        list.clear();
    list.appendLines(loaded.lines);
}

void PlayslipWindow::sortNumbersClick()
{
    // Sorts the numbers inside each line and writes the line back to its own place; the order of
    // the lines is the business of SpeedButton131Click(). The batch object lasts until the end of
    // the method and so spans all the changes.
    BetListModel &list = Listapostas();
    BetListModel::Batch batch(list);
    for (int i = 0; i < list.count(); ++i)
        list.setText(i, BetListTools::sortedNumbers(list.text(i)));
}

void PlayslipWindow::SpeedButton131Click()
{
    // Switches on the model's sorted state instead of rearranging the lines here, and nothing in
    // this window switches it off again.
    Listapostas().setSorted(true);
}

void PlayslipWindow::Edit43Change()
{
    BetListModel &list = Listapostas();
    // Only the first 255 characters take part in the search.
    const QString text = find<QLineEdit>("Edit43")->text().left(255);
    const int n = list.count();
    int found = -1;
    if (!text.isEmpty() || n > 0) {
        for (int k = 0; k < n && found < 0; ++k) {
            const int i = (k + 1) % n;   // from the second line, the first last
            if (list.text(i).startsWith(text, Qt::CaseInsensitive))
                found = i;
        }
    }
    // With no match found is still -1, which leaves no line current.
    list.setItemIndex(found);
}

void PlayslipWindow::spbExcluiJogosMarcadosClick()
{
    // Any answer other than Yes keeps the bets.
    if (Dialogs::messageDlg(u("Os jogos selecionados serão apagados, deseja continuar?"), Dialogs::DlgType::Confirmation,
                            Dialogs::Yes | Dialogs::No) != Dialogs::Yes)
        return;
    BetListModel &list = Listapostas();
    list.removeSelected();
    if (list.count() > 0)
        list.setItemIndex(0);
}

void PlayslipWindow::ListapostasClick()
{
    auto *item = find<QLabel>("itemselecionado");
    if (!item)
        return;
    BetListModel &list = Listapostas();
    const int row = list.itemIndex();
    // The row can be -1 or lie past the end. With single selection the line must also be selected;
    // with multiple selection the current line is described even if the click has just unmarked
    // it.
    if (row < 0 || row >= list.count() || (list.selectionMode() == BetListModel::SelectionMode::Single && !list.isSelected(row)))
        return;
    item->setText(BetListTools::describeLine(row, list.text(row)));
}

// ---- help --------------------------------------------------------------------

void PlayslipWindow::cb_ajudaClick()
{
    const bool on = find<CheckBox>("cb_ajuda")->isChecked();
    // m_icons holds the icons of the left column and of all tabs, since helpIcon() collects them
    // wherever they are placed.
    for (QWidget *icon : m_icons)
        icon->setVisible(on);
}

void PlayslipWindow::showTip(const HelpIcon &icon)
{
    if (!icon.tip.isEmpty())
        Dialogs::showMessage(icon.tip);
}

void PlayslipWindow::tipSwitch(const char *name)
{
    const auto memo = [this](const char *n) { return find<QWidget>(n); };
    const auto box = [this](const char *n) { return find<CheckBox>(n); };
    // Text is compared by content here; comparing the pointers would depend on where the literals
    // are stored.
    const QString n = QLatin1String(name);
    switch (m_member.tips) {
    case TipSwitches::Lotofacil:
        // With a single switch the memo simply follows the box, on and off.
        memo("Memo1")->setVisible(box("cb_dicas_bolao")->isChecked());
        break;
    case TipSwitches::Lotomania:
        memo("Memo1")->setVisible(box("CheckBox1")->isChecked());
        break;
    case TipSwitches::Quina:
    case TipSwitches::SaoJoao: {
        // Unchecking a box changes nothing else.
        CheckBox *self = box(name);
        if (!self->isChecked())
            break;
        // Only Quina has CheckBox3, so for São João it must not be looked up and used.
        const bool quina = m_member.tips == TipSwitches::Quina;
        if (n == QLatin1String("CheckBox1")) {
            // Ticking the second box while the first is on shows Memo2, hides Memo1 and unticks
            // the first, so at most one memo is in sight.
            memo("Memo1")->show();
            memo("Memo2")->hide();
            box("CheckBox2")->setChecked(false);
            if (quina)
                box("CheckBox3")->setChecked(false);
        } else if (n == QLatin1String("CheckBox2")) {
            memo("Memo2")->show();
            memo("Memo1")->hide();
            box("CheckBox1")->setChecked(false);
            if (quina)
                box("CheckBox3")->setChecked(false);
        } else {
            // Reached by the "Fechar" box: it hides both memos and unticks the other two, and
            // stays ticked itself until one of them is chosen.
            box("CheckBox1")->setChecked(false);
            box("CheckBox2")->setChecked(false);
            memo("Memo1")->hide();
            memo("Memo2")->hide();
        }
        break;
    }
    case TipSwitches::SenaRadios:
        // Both lines depend on the same name, so choosing one radio shows its memo and hides the
        // other.
        memo("Memo1")->setVisible(n == QLatin1String("RadioButton13"));
        memo("Memo2")->setVisible(n == QLatin1String("RadioButton14"));
        break;
    case TipSwitches::None:
        break;
    }
}

bool PlayslipWindow::eventFilter(QObject *watched, QEvent *event)
{
    return atBoundaryOr(true, [&]() -> bool {
        // Once each time the pointer enters: a box at every move would keep the player in.
        if (event->type() == QEvent::Enter) {
            const bool help = find<CheckBox>("cb_ajuda")->isChecked();
            // The cast serves only to compare pointers with the stored icons. No test of the help
            // box is needed here, as the icons are hidden while it is off and receive no pointer.
            if (m_icons.contains(static_cast<QWidget *>(watched))) {
                for (const HelpIcon &h : m_member.icons)
                    if (watched->objectName() == QLatin1String(h.name))
                        showTip(h);
            } else if (watched == m_options) {
                if (m_member.pageControl2Message && help)
                    Dialogs::showMessage(u("personalise seus cartões da Lotomania colocando o seu nome"));
            } else if (auto *w = qobject_cast<QWidget *>(watched); w && m_hinted.contains(w)) {
                // Set anew on each entry, before Qt asks for the tooltip, so it follows the
                // present state of the help box; an empty text means no tooltip.
                w->setToolTip(help ? m_hints.value(w->objectName()) : QString());
            }
        }
        // The event goes on to its control after the tip, so icons and buttons still react to the
        // pointer as usual.
        return QWidget::eventFilter(watched, event);
    });
}
