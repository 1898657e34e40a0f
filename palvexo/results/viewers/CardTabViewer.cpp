/*
 * Builds a results window from the game row given to the constructor. Header, tabs and command
 * pages come first, then the handlers, the index of number cells and the first load of data; each
 * stage relies on the earlier ones. Generating a range list runs a statement on the shared
 * IBQuery1 and turns its rows into lines of a hidden list. The step buttons move the selection in
 * that list, and each move repaints the card tab. The current draw takes another path, from the
 * draw query through the navigator handler to the coloured cells.
 */
#include "CardTabViewer.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "GuardedApplication.h"
#include "NumberCard.h"
#include "RowSet.h"
#include "ToolWindows.h"
#include "ViewerLogic.h"
#include "ViewerParts.h"
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Viewers;

static const ToolWindowClass<TfrmResultadosGanhadoresquina> registerTfrmResultadosGanhadoresquina;
static const ToolWindowClass<TfrmResultadosGanhadoresmegasena> registerTfrmResultadosGanhadoresmegasena;
static const ToolWindowClass<TfrmResultadosGanhadores_lotomania> registerTfrmResultadosGanhadores_lotomania;

TfrmResultadosGanhadoresquina::TfrmResultadosGanhadoresquina(QWidget *owner)
    : CardTabViewer(Viewers::quina(), owner)
{
}

TfrmResultadosGanhadoresmegasena::TfrmResultadosGanhadoresmegasena(QWidget *owner)
    : CardTabViewer(Viewers::megaSena(), owner)
{
}

TfrmResultadosGanhadores_lotomania::TfrmResultadosGanhadores_lotomania(QWidget *owner)
    : CardTabViewer(Viewers::lotomania(), owner)
{
}

namespace {

// These tables are indexed by Tab value, so their order must follow the enum.
const char *const TabNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4", "TabSheet5"};
const char *const TabCaptions[] = {"Completo", "Pedras Pares", "Pedras Ímpares", "Ganhadores",
                                   "Visualizar resultados no cartão oficial"};
// The step buttons of the even and odd tabs carry the card tab's names with the tab's.
const char *const StepSuffix[] = {"", "Pares", "Impares", "", ""};

} // namespace

CardTabViewer::CardTabViewer(const ViewerGame &game, QWidget *owner)
    : ResultsViewer(game, owner)
    , m_draw(new FieldBinder(drawQuery(), this))
{
    m_draw->setHundredStoredAsZero(gameInfo(game.code).hundredStoredAsZero);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    main->addWidget(buildHeader());

    // Built before the tabs: the card tab holds the range list the steps use.
    listapostas = nullptr;
    // Sized before the tabs are built because addBoxes writes into it by index. A box whose tab is
    // not Completo, Pares or Impares would leave a null slot, which the loop that attaches the
    // click handlers dereferences.
    cardBoxes = QList<Controls::CheckBox *>(game.boxes.size(), nullptr);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The order matters: currentChanged hands over a page index that is cast straight to Tab, so
    // each page must sit at the position of its enum value.
    for (Tab t : {Completo, Pares, Impares, Ganhadores, Cartao}) {
        tabSheet[t] = buildTab(t);
        tabSheet[t]->setObjectName(QLatin1String(TabNames[t]));
        PageControl1->addTab(tabSheet[t], QString::fromUtf8(TabCaptions[t]));
    }
    // Connected after the tabs are added. Adding the first tab makes it current and emits this
    // signal, and TabShow would then use Notebook1 before it exists. The index is -1 when no tab
    // is left.
    connect(PageControl1, &QTabWidget::currentChanged, this, ::guarded([this](int index) {
        if (index >= 0)
            TabShow(Tab(index));
    }));
    main->addWidget(PageControl1, 1);

    // The pages go in by the order of the Page enum, because TabShow passes Primeira and Segunda
    // as stack indexes.
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->addWidget(buildPage(Primeira));
    Notebook1->addWidget(buildPage(Segunda));
    main->addWidget(Notebook1);

    DBNavigator1->onClick = [this](DrawNavigator::Button) { DBNavigator1Click(); };
    cb_ajuda->onClick = [this] { cb_ajudaClick(); };
    spb_localizar->onClick = [this] { guarded([this] { spb_localizarClick(); }); };
    SpeedButton5->onClick = [this] { SpeedButton5Click(); };
    // Only these three tabs get step buttons; the entries of the other two in m_steps keep null
    // pointers.
    for (Tab t : {Cartao, Pares, Impares}) {
        const StepButtons &s = m_steps[t];
        s.Primeiro->onClick = [this] { PrimeiroClick(); };
        s.Proximo->onClick = [this] { ProximoClick(); };
        s.Anterior->onClick = [this] { AnteriorClick(); };
        s.Ultimo->onClick = [this] { UltimoClick(); };
    }
    for (Page p : {Primeira, Segunda}) {
        m_pages[p].Gerar->onClick = [this, p] { guarded([this, p] { GerarClick(p); }); };
        m_pages[p].Atualizar->onClick = [this, p] { guarded([this, p] { AtualizarClick(p); }); };
        m_pages[p].Imprimir->onClick = [this, p] { guarded([this, p] { ImprimirClick(p); }); };
        m_pages[p].Fechar->onClick = [this, p] { FecharClick(p); };
    }
    // The button exists only when the game row names one of the two pages as its video page.
    if (spb_videos) {
        spb_videos->onClick = [this] { spb_videosClick(); };
        if (!game.videoTip.isEmpty()) {
            // This tip shows at once, without the "Ajuda" box. Because it is also registered as a
            // help tip, it follows that box from its first click on.
            spb_videos->setToolTip(game.videoTip);
            addHelpTip(spb_videos, game.videoTip);
        }
    }
    for (int i = 0; i < cardBoxes.size(); ++i)
        cardBoxes[i]->onClick = [this, i] { CheckBoxClick(i); };

    // Must come after the last tab is built, since it searches the existing child widgets; an edit
    // created later would not be found by cell().
    indexCells();
    // An exception in the first load is reported here and does not leave the constructor, so the
    // window still comes into being, with whatever was loaded until then.
    guarded([this] { FormCreate(); });
}

BetListModel *CardTabViewer::list() const
{
    // Valid only once the card tab is built; until then listapostas is null.
    return listapostas->betList();
}

CardTabViewer::StepButtons CardTabViewer::stepButtons(Tab tab) const
{
    return m_steps[tab];
}

QWidget *CardTabViewer::buildHeader()
{
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label(QString(), QStringLiteral("Resultados"), header));
    DBNavigator1 = new DrawNavigator(drawQuery(), QStringLiteral("DBNavigator1"), header);
    row->addWidget(DBNavigator1);
    DBEditConcurso = m_draw->addEdit(game().contestField, QStringLiteral("DBEditConcurso"), header);
    DBEditData = m_draw->addEdit(game().dateField, QStringLiteral("DBEditData"), header);
    row->addWidget(DBEditConcurso);
    row->addWidget(DBEditData);
    cb_ajuda = new Controls::CheckBox(QStringLiteral("Ajuda"), header);
    cb_ajuda->setObjectName(QStringLiteral("cb_ajuda"));
    row->addWidget(cb_ajuda);
    row->addStretch();
    return header;
}

// Lays the tab's cards side by side in one frame. The titles are keyed by card tag, and a card
// whose tag has no entry goes in without a label.
void CardTabViewer::addCards(Tab tab, QWidget *parent, QLayout *layout, const QHash<int, QLabel *> &titles)
{
    // The cards of the tab lie over a picture of the playslip; a card's title stands
    // right under it, so each "Cartão n" names the card it belongs to.
    auto *picture = new QFrame(parent);
    picture->setObjectName(QStringLiteral("Image%1").arg(int(tab) + 1));
    picture->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(picture);
    for (const Card &c : game().cards) {
        if (c.tab != tab)
            continue;
        NumberCard *card = makeCard(c.spec, game().first, game().last, game().columns, picture);
        QLabel *title = titles.value(c.spec.tag);
        if (!title) {
            row->addWidget(card);
            continue;
        }
        auto *titled = new QVBoxLayout();
        titled->addWidget(card);
        // The label was created on the tab page; it moves into the frame so that it shares a
        // parent with its card.
        title->setParent(picture);
        titled->addWidget(title);
        row->addLayout(titled);
    }
    row->addStretch();
    for (const auto &[t, tip] : game().pictureTips)
        if (t == tab)
            addHelpTip(picture, tip);
    layout->addWidget(picture);
}

// Places the tab's check boxes in a single group and enters each in cardBoxes under its position
// in the game row, which is the number CheckBoxClick receives.
void CardTabViewer::addBoxes(Tab tab, QWidget *parent, QLayout *layout)
{
    // Seven boxes to a row: fourteen in one row do not fit a window 1024 pixels wide.
    constexpr int PerRow = 7;
    QGroupBox *frame = nullptr;
    QGridLayout *rows = nullptr;
    int placed = 0;
    for (const CellBox &b : game().boxes) {
        if (b.tab != tab)
            continue;
        // The group is made when the first matching box turns up, so a tab without boxes shows no
        // empty frame. Its heading is the group of that first box.
        if (!frame) {
            frame = new QGroupBox(b.group, parent);
            rows = new QGridLayout(frame);
            rows->setColumnStretch(PerRow, 1);
            layout->addWidget(frame);
        }
        auto *box = new Controls::CheckBox(b.caption, frame);
        box->setObjectName(b.name);
        // The slot is the distance of b from the start of the whole list, not its place on this
        // tab: the third box of the row gets slot 2 even if it is the first one here. This needs b
        // to stay a reference to the stored element; a copy would give a meaningless distance.
        cardBoxes[int(&b - game().boxes.data())] = box;
        // Set before any handler is attached: the start state hides nothing.
        box->setChecked(game().boxesCheckedShow);
        // With seven to a row, the box with placed = 6 lands in row 0, column 6, and the next one,
        // placed = 7, in row 1, column 0.
        rows->addWidget(box, placed / PerRow, placed % PerRow);
        ++placed;
    }
}

CardTabViewer::StepButtons CardTabViewer::addStepButtons(Tab tab, QWidget *parent, QLayout *layout)
{
    auto *row = new QHBoxLayout();
    const QString suffix = QLatin1String(StepSuffix[tab]);
    // The suffix keeps the object names apart, for example "Primeiro" on the card tab and
    // "PrimeiroPares" on the even tab. The click handlers pass their own step constant and do not
    // read the Tag set here.
    const auto make = [&](const char *name, const QString &text, int tag, TipRole role) {
        auto *b = speedButton(QLatin1String(name) + suffix, text, parent);
        b->setProperty("Tag", tag);
        addHelpTip(b, role);
        row->addWidget(b);
        return b;
    };
    StepButtons s;
    s.Primeiro = make("Primeiro", QStringLiteral("&Primeiro"), 0, TipRole::First);
    s.Proximo = make("Proximo", QStringLiteral("Próximo"), 2, TipRole::Next);
    s.Anterior = make("Anterior", QStringLiteral("Anterior"), 1, TipRole::Prior);
    s.Ultimo = make("Ultimo", QStringLiteral("Último"), 3, TipRole::Last);
    if (tab == Cartao) {
        SpeedButton5 = speedButton(QStringLiteral("SpeedButton5"), QStringLiteral("Simular Resultados"), parent);
        addHelpTip(SpeedButton5, TipRole::Send);
        row->addWidget(SpeedButton5);
    }
    row->addStretch();
    // The cast is unchecked, so the caller has to pass a box layout; buildTab passes its
    // QVBoxLayout.
    static_cast<QBoxLayout *>(layout)->addLayout(row);
    m_steps[tab] = s;
    return s;
}

// Builds one page by its Tab value. The game row decides which cards, boxes and fields appear, and
// the control pointers are filled in on the way, so a control that belongs to one tab is unset
// until that tab is built.
QWidget *CardTabViewer::buildTab(Tab tab)
{
    auto *page = new QWidget(PageControl1);
    auto *column = new QVBoxLayout(page);
    switch (tab) {
    case Completo: {
        addCards(Completo, page, column);
        auto *numbers = new QHBoxLayout();
        for (const QString &f : game().drawn) {
            QLineEdit *e = m_draw->addEdit(f, QStringLiteral("DBEdit") + f, page);
            e->setMaximumWidth(36);
            numbers->addWidget(e);
        }
        numbers->addStretch();
        column->addLayout(numbers);
        spb_localizar = speedButton(QStringLiteral("spb_localizar"), QStringLiteral("Localizar registro"), page);
        addHelpTip(spb_localizar, TipRole::Find);
        column->addWidget(spb_localizar, 0, Qt::AlignLeft);
        addBoxes(Completo, page, column);
        // Without this flag DBGrid1 stays null, so code that uses it has to test it first.
        if (game().completoGrid) {
            DBGrid1 = makeGrid(IBQuery1, {}, QStringLiteral("DBGrid1"), page, false, gameInfo(game().code).hundredStoredAsZero);
            addHelpTip(DBGrid1, TipRole::Grid);
            column->addWidget(DBGrid1, 1);
        }
        break;
    }
    case Pares:
    case Impares:
        addCards(tab, page, column);
        addBoxes(tab, page, column);
        addStepButtons(tab, page, column);
        break;
    case Ganhadores: {
        QWidget *w = winnersPage(m_draw, QStringLiteral("DBEditG"), game().drawn, game().winners, page);
        column->addWidget(w);
        QList<QLineEdit *> styled;
        for (const QString &f : game().styledFields)
            if (auto *e = w->findChild<QLineEdit *>(QStringLiteral("DBEditG") + f))
                styled << e;
        styleEdits(styled, game().styledHeaderKeepsSize ? QStringList{game().contestField, game().dateField}
                                                         : QStringList{});
        break;
    }
    case Cartao: {
        LBlG1 = label(QStringLiteral("LBlG1"), QString(), page);
        LBlG2 = label(QStringLiteral("LBlG2"), QString(), page);
        // Ties each label to the tag of its card. A nextTag of 0 means that the game shows one
        // list line at a time.
        QHash<int, QLabel *> titles{{game().selectedTag, LBlG1}};
        if (game().nextTag)
            titles.insert(game().nextTag, LBlG2);
        else
            LBlG2->hide();   // one card: its title is LBlG1's
        addCards(Cartao, page, column, titles);
        addStepButtons(Cartao, page, column);
        DBGrid2 = makeGrid(IBQuery1, {}, QStringLiteral("DBGrid2"), page, false, gameInfo(game().code).hundredStoredAsZero);
        addHelpTip(DBGrid2, TipRole::Grid);
        column->addWidget(DBGrid2, 1);
        Label21 = label(QStringLiteral("Label21"), QString(), page);
        column->addWidget(Label21);
        // The list itself stays out of sight: the cards show its lines.
        listapostas = rangeListView(QStringLiteral("listapostas"), page);
        listapostas->setEnabled(false);
        listapostas->hide();
        column->addWidget(listapostas);
        break;
    }
    }
    return page;
}

// Builds one command page. Both pages carry the same commands and their own pair of range boxes;
// the object names tell them apart, such as "Gerar2" on the first page and "Gerar" on the second.
QWidget *CardTabViewer::buildPage(Page page)
{
    auto *w = new QWidget(Notebook1);
    w->setObjectName(page == Primeira ? QStringLiteral("primeira") : QStringLiteral("segunda"));
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    const QString n = page == Primeira ? QStringLiteral("2") : QString();
    PageButtons b;
    b.Fechar = speedButton(QStringLiteral("FECHAR") + n, QStringLiteral("FECHAR"), w);
    b.Imprimir = speedButton(QStringLiteral("IMPRIMIR") + n, QStringLiteral("ÍMPRIMIR"), w);
    addHelpTip(b.Fechar, TipRole::Close);
    row->addWidget(b.Fechar);
    row->addWidget(b.Imprimir);
    QComboBox *initial = rangeBox(page == Primeira ? QStringLiteral("cb_inicial2") : QStringLiteral("cbInicial"), w);
    QComboBox *final_ = rangeBox(page == Primeira ? QStringLiteral("cb_final2") : QStringLiteral("cbFinal"), w);
    addHelpTip(initial, TipRole::Initial);
    addHelpTip(final_, TipRole::Final);
    row->addWidget(label(QString(), QStringLiteral("Inicial"), w));
    row->addWidget(initial);
    row->addWidget(label(QString(), QStringLiteral("Final"), w));
    row->addWidget(final_);
    b.Gerar = speedButton(QStringLiteral("Gerar") + n, QStringLiteral("Gerar"), w);
    b.Atualizar = speedButton(page == Primeira ? QStringLiteral("Atualizar1") : QStringLiteral("Atualizar"),
                              QStringLiteral("Atualizar"), w);
    addHelpTip(b.Gerar, TipRole::Gerar);
    addHelpTip(b.Atualizar, TipRole::Refresh);
    row->addWidget(b.Gerar);
    row->addWidget(b.Atualizar);
    if (page == Primeira) {
        cb_inicial2 = initial;
        cb_final2 = final_;
    } else {
        cbInicial = initial;
        cbFinal = final_;
        // These two labels exist on the second page alone, which is why GerarClick clears Label5
        // only for that page.
        Label51 = label(QStringLiteral("Label51"), QString(), w);
        Label5 = label(QStringLiteral("Label5"), QString(), w);
        row->addWidget(Label51, 1);
        row->addWidget(Label5);
    }
    if (game().videoPage == page) {
        spb_videos = speedButton(QStringLiteral("spb_videos"), QStringLiteral("Vídeo"), w);
        row->addWidget(spb_videos);
    }
    row->addStretch();
    m_pages[page] = b;
    return w;
}

// ---------------------------------------------------------------------------------

void CardTabViewer::FormCreate()
{
    // Both calls run on IBQuery1, so after them it holds the rows of the second. The added space
    // leaves the statement's meaning alone but makes its text differ from the one just run.
    fillRangeBoxes(game().fillStatement, cbInicial, cbFinal);
    fillRangeBoxes(game().fillStatement + QLatin1Char(' '), cb_inicial2, cb_final2);
    // The list is filled from the rows left by the range boxes. The fill statement therefore has
    // to return the contest in its first column and the drawn fields under their names.
    if (!IBQuery1->isEmpty()) {
        list()->clear();
        appendRangeRows(list(), game().drawn, game().trailingAll);
    }
}

void CardTabViewer::FormShow()
{
    showMainControls();
    // Setting the index that is already current emits no signal, so TabShow is called directly in
    // that case to select the command page.
    if (PageControl1->currentIndex() != Completo)
        PageControl1->setCurrentIndex(Completo);
    else
        TabShow(Completo);
    reopenDataSets();
    if (game().reopensRangeQuery && !IBQuery1->statement().isEmpty())
        IBQuery1->reopen();
    DBNavigator1->BtnClick(DrawNavigator::Last);
    // The text comes from the two header edits, so this has to follow the reopening and the move
    // to the last draw.
    Label51->setText(ViewerLogic::updatedUntilText(DBEditConcurso->text(), DBEditData->text()));
}

void CardTabViewer::DBNavigator1Click()
{
    // A number can have a cell under each prefix: for 7 both "Edit7" and "Ed7" are tried, and a
    // name without a cell is skipped.
    const QStringList prefixes{QStringLiteral("Edit"), QStringLiteral("Ed")};
    RowSet *draw = drawQuery();
    if (game().first == 0 && draw->isOpen() && draw->recNo() >= 0) {
        // Lotomania's drawn cells show their number without the leading zero; 00 stays.
        for (const QString &f : game().drawn) {
            const QVariant v = draw->value(f);
            if (v.isNull())
                continue;
            const int n = v.toInt();
            for (const QString &p : prefixes)
                if (QLineEdit *c = cell(p + QString::number(n)))
                    c->setText(n == 0 ? QStringLiteral("00") : QString::number(n));
        }
    }
    // Clears the cells of the previous draw before it lights the new ones; with no current row it
    // only clears.
    paintDraw(prefixes, game().drawn, game().odd, game().even);
}

void CardTabViewer::spb_localizarClick()
{
    findContest(drawQuery(), game().findKey);
}

void CardTabViewer::TabShow(Tab tab)
{
    // Selects the command page that belongs to the tab. The card tab may also rebuild the range
    // list, depending on the game row.
    if (tab != Cartao) {
        Notebook1->setCurrentIndex(Segunda);
        return;
    }
    if (game().cardTabShowsPrimeira) {
        Notebook1->setCurrentIndex(Primeira);
        return;
    }
    if (!game().cardTabStatement.isEmpty()) {
        // The list is rebuilt each time the card tab is shown, which replaces lines generated
        // earlier, and the range comes from the boxes of the second page. A failure is reported
        // inside guarded, so the buttons below are still disabled and the page is still selected.
        guarded([this] {
            buildRangeList(list(), game().cardTabStatement, cbInicial->currentText(), cbFinal->currentText(),
                           game().drawn, game().trailingCardTab);
        });
        // For good: the even and odd tabs still step the same list.
        m_steps[Cartao].Proximo->setEnabled(false);
        m_steps[Cartao].Ultimo->setEnabled(false);
        m_steps[Cartao].Anterior->setEnabled(false);
    }
    Notebook1->setCurrentIndex(Segunda);
}

// The page chooses both the command row and the pair of range boxes. What the button does then
// depends on the row's gerar value, and with None it does nothing.
void CardTabViewer::GerarClick(Page page)
{
    const CommandPage &c = page == Primeira ? game().primeira : game().segunda;
    const QString initial = (page == Primeira ? cb_inicial2 : cbInicial)->currentText();
    const QString final_ = (page == Primeira ? cb_final2 : cbFinal)->currentText();
    switch (c.gerar) {
    case Gerar::None:
        return;
    case Gerar::RangeList:
        buildRangeList(list(), c.gerarStatement, initial, final_, game().drawn, c.trailing);
        if (page == Segunda)
            Label5->clear();
        return;
    case Gerar::GridOnly:
        // Only the grid shows the range; the list keeps its lines.
        IBQuery1->close();
        IBQuery1->setStatement(c.gerarStatement);
        IBQuery1->setParam(QStringLiteral("inicial"), ViewerLogic::wholeNumber(initial));
        IBQuery1->setParam(QStringLiteral("final"), ViewerLogic::wholeNumber(final_));
        IBQuery1->open();
        return;
    }
}

void CardTabViewer::AtualizarClick(Page page)
{
    const CommandPage &c = page == Primeira ? game().primeira : game().segunda;
    // The refresh runs on the shared IBQuery1 too, so its rows replace the range that was open
    // there.
    if (c.refresh)
        fillRangeBoxes(game().refreshStatement, cb_inicial2, cb_final2);
}

void CardTabViewer::ImprimirClick(Page page)
{
    printRange((page == Primeira ? game().primeira : game().segunda).print);
}

void CardTabViewer::FecharClick(Page page)
{
    if ((page == Primeira ? game().primeira : game().segunda).closes)
        close();
}

void CardTabViewer::step(int tag)
{
    // Lists shown on two cards step by the pair rule; Lotomania's single card steps plainly.
    const bool pair = game().nextTag != 0 && (tag == ViewerLogic::StepPrior || tag == ViewerLogic::StepNext);
    stepList(list(), tag, pair ? StepKind::Pair : StepKind::Plain, [this] { listapostasClick(); });
}

void CardTabViewer::PrimeiroClick() { step(ViewerLogic::StepFirst); }
void CardTabViewer::AnteriorClick() { step(ViewerLogic::StepPrior); }
void CardTabViewer::ProximoClick() { step(ViewerLogic::StepNext); }
void CardTabViewer::UltimoClick() { step(ViewerLogic::StepLast); }

void CardTabViewer::listapostasClick()
{
    // Runs after stepList has set the new index. Tags 1, 2 and 3 are cleared first, so nothing
    // from the earlier selection stays lit; then the selected line and, if the game has a second
    // card, the line after it are painted.
    Lighting l;
    l.list = list();
    l.clearTags = {1, 2, 3};
    l.selectedTag = game().selectedTag;
    l.selectedLabel = LBlG1;
    l.nextTag = game().nextTag;
    l.nextLabel = game().nextTag ? LBlG2 : nullptr;
    l.itemLabel = Label21;
    lightSelection(l);
}

void CardTabViewer::SpeedButton5Click()
{
    // Sends every line of the list, not just the selected one.
    sendList(list());
}

void CardTabViewer::cb_ajudaClick()
{
    applyHelpTips(cb_ajuda->isChecked());
}

void CardTabViewer::CheckBoxClick(int box)
{
    const CellBox &b = game().boxes.at(box);
    const bool checked = cardBoxes.at(box)->isChecked();
    // The flag gives the sense of a tick. If true, a ticked box shows its cells; if false, a
    // ticked box hides them. The boxes start with the flag's own value, so in both cases the cells
    // begin visible: true gives true, and false gives !false.
    showCells(b.prefix, b.numbers, game().boxesCheckedShow ? checked : !checked);
}

void CardTabViewer::spb_videosClick()
{
    openVideo();
}
