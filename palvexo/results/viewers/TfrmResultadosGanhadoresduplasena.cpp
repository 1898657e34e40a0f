/*
 * Builds and runs a viewer for contests that hold two draws, with one outer tab per draw. Rows,
 * indexed by the Draw enum, supplies the names and captions by which the two tabs differ, and the
 * build methods fill the matching entry of draws; the constructor wires the handlers once both
 * entries are filled. The tabs share one draw query, behind the navigators and bound edits, and
 * one range query, IBQuery1, behind the grids. Showing a card tab reads the table into both hidden
 * lists; the step buttons walk a list, and listapostasClick lights the chosen line on the cards.
 */
#include "TfrmResultadosGanhadoresduplasena.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Viewers;

// Exists for its constructor, which runs during static initialisation; nothing below refers to the
// object.
static const ToolWindowClass<TfrmResultadosGanhadoresduplasena> registerTfrmResultadosGanhadoresduplasena;

namespace {

using D = TfrmResultadosGanhadoresduplasena;

// What differs between the two draws of a contest.
struct DrawRow {
    // The captions and the panel title are decoded with fromUtf8 and may hold accents; the object
    // names go through QLatin1String, so they must stay plain ASCII.
    const char *tabCaption;
    const char *tabName;
    const char *navigator;
    const char *helpBox;
    const char *drawBox;
    const char *drawBoxCaption;
    const char *paintPrefix;      // "Completo" card; the even and odd cards add "d"/"deS"
    const char *paintParity;      // prefix of the even and odd cards
    // Built with tag 2, which must equal game().selectedTag, just as the next card's tag 3 must
    // equal game().nextTag; listapostasClick finds the two cards by those tags.
    const char *selectedCard;     // Tag 2
    const char *nextCard;         // Tag 3
    const char *list;
    const char *card1Label;
    const char *card2Label;
    const char *itemLabel;
    const char *initialBox;
    const char *finalBox;
    const char *panelTitle;
    // Empty for the first draw and "2" for the second, so one line of code yields "Gerar" and
    // "Gerar2".
    const char *suffix;           // of the names of the draw's buttons and grid
    const char *valueCaption;     // the accumulated value's caption
};

// Subscripted by Draw, so the first draw's row must stay first. The initialisers are positional: a
// field added to DrawRow needs a value at the same place in both rows. Note that the first draw's
// initial box is ComboBox2 and its final box ComboBox1.
const DrawRow Rows[2] = {
    {"Primeiro Sorteio", "TabSheet1", "DBNavigator1", "cb_ajuda", "rb_primeiro", "Primeiro sorteio", "Edit", "Ed",
     "EditP", "EditPA", "Listapostas", "LBLG1", "LBLG2", "Label21", "ComboBox2", "ComboBox1",
     "RESULTADO DAS PEDRAS ÍMPARES E PARES DO PRIMEIRO SORTEIO", "", "Valor Acumulado Sena"},
    {"Segundo Sorteio", "TabSheet2", "DBNavigator2", "CheckBox1", "rb_segundo", "Segundo sorteio", "EditeS", "EdeS",
     "EditSP", "EditPP", "listapostas2", "LBlG11", "LBlG12", "Label22", "cb_inicial3", "cb_final3",
     "RESULTADO DAS PEDRAS ÍMPARES E PARES DO SEGUNDO SORTEIO", "2", "Valor Acumulado Sena 1"},
};

// Subscripted by Viewers::Tab, so the order must follow that enum.
const char *const InnerCaptions[] = {"Completo", "Pedras Pares", "Pedras Ímpares", "Ganhadores",
                                     "Visualizar resultados no cartão oficial"};

// The prize and winner columns of one draw, best tier first. They are spelled out because the
// names follow no single pattern: RATEIO_SENA_1 but RATEIO_SENA2, RATEIO_TERNO1 but
// RATEIO_TERNO_2. They must match the table's columns letter for letter.
QList<Tier> tiers(D::Draw d)
{
    if (d == D::FirstDraw)
        return {{"Sena", "GANHADORES_SENA_1", "RATEIO_SENA_1"},
                {"Quina", "GANHADORES_QUINA_1", "RATEIO_QUINA_1"},
                {"Quadra", "GANHADORES_QUADRA_1", "RATEIO_QUADRA_1"},
                {"Terno", "GANHADOR_TERNO_1", "RATEIO_TERNO1"}};
    return {{"Sena", "GANHADORES_SENA_2", "RATEIO_SENA2"},
            {"Quina", "GANHADORES_QUINA_2", "RATEIO_QUINA_2"},
            {"Quadra", "GANHADORES_QUADRA_2", "RATEIO_QUADRA_2"},
            {"Terno", "GANHADOR_TERNO_2", "RATEIO_TERNO_2"}};
}

// Leaves the suffix at its default, since the prefixes in Rows already tell this viewer's cards
// apart. Parity is named just for the even and odd cards.
CardSpec spec(const char *prefix, int tag, CardSpec::Parity parity = CardSpec::All)
{
    CardSpec s;
    s.prefix = QLatin1String(prefix);
    s.tag = tag;
    s.parity = parity;
    return s;
}

} // namespace

// Gives BOLA11 to BOLA16 for the first draw and BOLA21 to BOLA26 for the second. Painting, the
// lists and the winners pages share these names, so a statement that feeds a draw's list must
// select its six columns.
QStringList TfrmResultadosGanhadoresduplasena::drawnColumns(Draw d)
{
    QStringList out;
    // The tens digit is the draw and the units digit the ball, from 1 to 6.
    const int first = d == FirstDraw ? 11 : 21;
    for (int i = first; i < first + 6; ++i)
        out << QStringLiteral("BOLA%1").arg(i);
    return out;
}

// The order matters: build both tabs, connect the handlers, index the cells, then fill the range
// boxes. The handlers reach the controls through draws, which buildDraw fills.
TfrmResultadosGanhadoresduplasena::TfrmResultadosGanhadoresduplasena(QWidget *owner)
    : ResultsViewer(Viewers::duplaSena(), owner)
    , m_draw(new FieldBinder(drawQuery(), this))
{
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(4, 4, 4, 4);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Tabs are added before currentChanged is connected. The first page added to a QTabWidget
    // becomes current and emits that signal, which would run DrawTabShow while the window is still
    // half built. Adding in Draw order also lets a tab index be cast to a Draw.
    for (Draw d : {FirstDraw, SecondDraw})
        PageControl1->addTab(buildDraw(d), QString::fromUtf8(Rows[d].tabCaption));
    main->addWidget(PageControl1);

    connect(PageControl1, &QTabWidget::currentChanged, this, ::guarded([this](int index) {
        if (index >= 0)
            guarded([this, index] { DrawTabShow(Draw(index)); });
    }));
    for (Draw d : {FirstDraw, SecondDraw}) {
        DrawControls &c = draws[d];
        // The draw is captured by value, so each connection keeps its own after the loop ends. The
        // card page is the one that has to load something; the other pages follow the draw query.
        connect(c.pages, &QTabWidget::currentChanged, this, ::guarded([this, d](int index) {
            if (index == Cartao)
                guarded([this, d] { CardTabShow(d); });
        }));
        // Whichever button was pressed, the response is the same full repaint, so the argument is
        // ignored.
        c.navigator->onClick = [this, d](DrawNavigator::Button) { DBNavigatorClick(d); };
        // One handler serves both help boxes, hence the sender.
        c.help->onClick = [this](QObject *sender) { cb_ajudaClick(sender); };
        c.Primeiro->onClick = [this, d] { PrimeiroClick(d); };
        c.Proximo->onClick = [this, d] { ProximoClick(d); };
        c.Anterior->onClick = [this, d] { AnteriorClick(d); };
        c.Ultimo->onClick = [this, d] { UltimoClick(d); };
        c.Simular->onClick = [this, d] { SimularClick(d); };
        c.Localizar->onClick = [this, d] { guarded([this, d] { LocalizarClick(d); }); };
        c.Gerar->onClick = [this, d] { guarded([this, d] { GerarClick(d); }); };
        c.Atualizar->onClick = [this, d] { AtualizarClick(d); };
        c.Imprimir->onClick = [this, d] { guarded([this, d] { ImprimirClick(d); }); };
        c.Fechar->onClick = [this, d] { FecharClick(d); };
    }
    // No first-draw printout exists.
    draws[FirstDraw].Imprimir->setEnabled(false);

    // Comes after both draws are built, when the cells of all their cards exist.
    indexCells();
    guarded([this] { FormCreate(); });
}

// Valid once buildCardTab has created the draw's list view.
BetListModel *TfrmResultadosGanhadoresduplasena::list(Draw d) const
{
    return draws[d].list->betList();
}

// Stores each control in draws[d] as it is made; the constructor and the handlers find them there,
// not by object name.
QWidget *TfrmResultadosGanhadoresduplasena::buildDraw(Draw d)
{
    const DrawRow &r = Rows[d];
    DrawControls &c = draws[d];
    auto *tab = new QWidget(PageControl1);
    tab->setObjectName(QLatin1String(r.tabName));
    c.tab = tab;
    auto *column = new QVBoxLayout(tab);

    auto *header = new QHBoxLayout();
    header->addWidget(label(QString(), QStringLiteral("Resultados"), tab));
    // Both navigators stand on the same draw query, so moving in one tab also moves the record
    // behind the other.
    c.navigator = new DrawNavigator(drawQuery(), QLatin1String(r.navigator), tab);
    header->addWidget(c.navigator);
    c.contest = m_draw->addEdit(game().contestField, QStringLiteral("DBEditConcurso") + QLatin1String(r.suffix), tab);
    c.date = m_draw->addEdit(game().dateField, QStringLiteral("DBEditData") + QLatin1String(r.suffix), tab);
    header->addWidget(c.contest);
    header->addWidget(c.date);
    c.help = new Controls::CheckBox(QStringLiteral("Ajuda"), tab);
    c.help->setObjectName(QLatin1String(r.helpBox));
    header->addWidget(c.help);
    // For the second draw this box is a gate: GerarClick returns at once while it is unchecked.
    c.drawBox = new Controls::CheckBox(QString::fromUtf8(r.drawBoxCaption), tab);
    c.drawBox->setObjectName(QLatin1String(r.drawBox));
    header->addWidget(c.drawBox);
    header->addStretch();
    column->addLayout(header);

    c.pages = new QTabWidget(tab);
    // Gives PageControl2 and PageControl3, as PageControl1 is the outer control.
    c.pages->setObjectName(QStringLiteral("PageControl%1").arg(d + 2));
    // The order of this list fixes the page indexes, and other methods compare or set those
    // indexes with Cartao, so it must follow Viewers::Tab.
    for (Tab t : {Completo, Pares, Impares, Ganhadores, Cartao}) {
        QWidget *page = nullptr;
        if (t == Ganhadores) {
            page = buildWinners(d, c.pages);
        } else if (t == Cartao) {
            page = buildCardTab(d, c.pages);
        } else {
            page = new QWidget(c.pages);
            auto *row = new QHBoxLayout(page);
            // The even and odd cards share one prefix without a clash, because no number stands on
            // both.
            const CardSpec::Parity parity = t == Completo ? CardSpec::All : t == Pares ? CardSpec::Even : CardSpec::Odd;
            const char *prefix = t == Completo ? r.paintPrefix : r.paintParity;
            // Tag 0 marks the cards of the current contest. It is not among the tags
            // listapostasClick clears, so stepping through a list leaves these cards lit.
            row->addWidget(makeCard(spec(prefix, 0, parity), game().first, game().last, game().columns, page));
            row->addStretch();
        }
        // Page number, then draw number, both counted from 1: the second draw's Pares page is
        // TabSheet2_2.
        page->setObjectName(QStringLiteral("TabSheet%1_%2").arg(int(t) + 1).arg(d + 1));
        c.page[t] = page;
        c.pages->addTab(page, QString::fromUtf8(InnerCaptions[t]));
    }
    column->addWidget(c.pages, 1);
    return tab;
}

// Lays out, from top to bottom, the two line cards, the step buttons, the grid, the hidden list
// and the command panel.
QWidget *TfrmResultadosGanhadoresduplasena::buildCardTab(Draw d, QWidget *parent)
{
    const DrawRow &r = Rows[d];
    DrawControls &c = draws[d];
    const QString suffix = QLatin1String(r.suffix);
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);

    // Each card's title stands right under it, so each "Cartão n" names its own card.
    auto *cards = new QHBoxLayout();
    c.card1 = label(QLatin1String(r.card1Label), QString(), page);
    c.card2 = label(QLatin1String(r.card2Label), QString(), page);
    const auto titled = [&](NumberCard *card, QLabel *title) {
        auto *pair = new QVBoxLayout();
        pair->addWidget(card);
        pair->addWidget(title);
        cards->addLayout(pair);
    };
    titled(makeCard(spec(r.selectedCard, 2), game().first, game().last, game().columns, page), c.card1);
    titled(makeCard(spec(r.nextCard, 3), game().first, game().last, game().columns, page), c.card2);
    cards->addStretch();
    column->addLayout(cards);

    auto *buttons = new QHBoxLayout();
    const auto button = [&](const char *name, const QString &text, TipRole role) {
        auto *b = speedButton(QLatin1String(name) + suffix, text, page);
        addHelpTip(b, role);
        buttons->addWidget(b);
        return b;
    };
    c.Primeiro = button("Primeiro", QStringLiteral("&Primeiro"), TipRole::First);
    c.Proximo = button("Proximo", QStringLiteral("Próximo"), TipRole::Next);
    c.Anterior = button("Anterior", QStringLiteral("Anterior"), TipRole::Prior);
    c.Ultimo = button("Ultimo", QStringLiteral("Último"), TipRole::Last);
    c.Simular = button("SpeedButton5", QStringLiteral("Simular Resultados"), TipRole::Send);
    c.Localizar = button("spb_localizar", QStringLiteral("Localizar registro"), TipRole::Find);
    buttons->addStretch();
    column->addLayout(buttons);

    // Both draws' grids show IBQuery1, so a statement opened for one draw appears in the other's
    // grid too. The grids are numbered 1 and 2 here, not by the suffix, which is empty for the
    // first draw.
    c.grid = makeGrid(IBQuery1, {}, QStringLiteral("DBGrid") + (d == FirstDraw ? QStringLiteral("1") : QStringLiteral("2")),
                      page, true);
    if (d == SecondDraw)
        addHelpTip(c.grid, TipRole::Grid);
    column->addWidget(c.grid, 1);
    c.item = label(QLatin1String(r.itemLabel), QString(), page);
    column->addWidget(c.item);
    // Disabled and hidden: the list just holds the rows and the current position for the step
    // buttons, and the user sees the grid and the cards instead.
    c.list = rangeListView(QLatin1String(r.list), page);
    c.list->setEnabled(false);
    c.list->hide();
    column->addWidget(c.list);

    auto *panel = new QFrame(page);
    panel->setFrameShape(QFrame::StyledPanel);
    auto *panelColumn = new QVBoxLayout(panel);
    panelColumn->addWidget(label(QString(), QString::fromUtf8(r.panelTitle), panel));
    auto *commands = new QHBoxLayout();
    c.Imprimir = speedButton(QStringLiteral("IMPRIMIR") + suffix, QStringLiteral("ÍMPRIMIR"), panel);
    commands->addWidget(c.Imprimir);
    commands->addWidget(label(QString(), QStringLiteral("Inicial"), panel));
    c.initial = rangeBox(QLatin1String(r.initialBox), panel);
    commands->addWidget(c.initial);
    commands->addWidget(label(QString(), QStringLiteral("Final"), panel));
    c.final_ = rangeBox(QLatin1String(r.finalBox), panel);
    commands->addWidget(c.final_);
    c.Gerar = speedButton(QStringLiteral("Gerar") + suffix, QStringLiteral("Gerar"), panel);
    c.Atualizar = speedButton(QStringLiteral("Atualizar") + suffix, QStringLiteral("Atualizar"), panel);
    c.Fechar = speedButton(QStringLiteral("FECHAR") + suffix, QStringLiteral("FECHAR"), panel);
    addHelpTip(c.Gerar, TipRole::Gerar);
    addHelpTip(c.Atualizar, TipRole::Refresh);
    addHelpTip(c.Fechar, TipRole::Close);
    for (QWidget *b : {c.Gerar, c.Atualizar, c.Fechar})
        commands->addWidget(b);
    commands->addStretch();
    panelColumn->addLayout(commands);
    column->addWidget(panel);
    return page;
}

// Adds the draw's own block of numbers, tiers and totals, then collects the edits to be styled by
// looking up their object names.
QWidget *TfrmResultadosGanhadoresduplasena::buildWinners(Draw d, QWidget *parent)
{
    DrawControls &c = draws[d];
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    // Edits are named prefix plus field, such as DBEditG1BOLA11; the lookups below depend on that
    // form.
    const QString prefix = QStringLiteral("DBEditG%1").arg(d + 1);
    Winners own;
    own.tiersHeading = game().winners.tiersHeading;
    own.prizeHeading = game().winners.prizeHeading;
    own.tiers = tiers(d);
    own.others = {{QStringLiteral("Estimativa de Prêmio"), QStringLiteral("ESTIMATIVA_PREIMO")},
                  {QString::fromUtf8(Rows[d].valueCaption), QStringLiteral("VALOR_ACUMULADOSENA_1")}};
    QWidget *mine = winnersPage(m_draw, prefix, drawnColumns(d), own, page);
    column->addWidget(mine);
    QStringList styledFields = QStringList{game().contestField, game().dateField} + drawnColumns(d);
    QWidget *second = nullptr;
    if (d == FirstDraw) {
        // The first draw's tab also shows the second draw's numbers and tiers.
        Winners other = own;
        other.tiers = tiers(SecondDraw);
        other.others.clear();
        // The extra S gives this block its own names, such as DBEditG1SBOLA21. Its totals were
        // cleared because the block above already shows them.
        second = winnersPage(m_draw, prefix + QLatin1Char('S'), drawnColumns(SecondDraw), other, page, false);
        column->addWidget(second);
    }
    // A name that is not found is skipped without notice, so a renamed field shows up as an
    // unstyled edit, not as an error.
    for (const QString &f : styledFields)
        if (auto *e = mine->findChild<QLineEdit *>(prefix + f))
            c.styled << e;
    if (second)
        for (const QString &f : drawnColumns(SecondDraw))
            if (auto *e = second->findChild<QLineEdit *>(prefix + QLatin1Char('S') + f))
                c.styled << e;
    styleEdits(c.styled);
    column->addStretch();
    return page;
}

// ---------------------------------------------------------------------------------

void TfrmResultadosGanhadoresduplasena::FormCreate()
{
    // The first draw's boxes offer the contests as the other viewers' boxes do; the
    // second draw's are typed.
    fillRangeBoxes(game().fillStatement, draws[FirstDraw].initial, draws[FirstDraw].final_);
}

// Opens on the first draw's card tab with the navigator on its last record, whatever tabs were
// left selected before.
void TfrmResultadosGanhadoresduplasena::FormShow()
{
    showMainControls();
    // Must precede the tab changes, whose handlers read the data sets.
    reopenDataSets();
    // setCurrentIndex emits currentChanged just when the index changes, so the handler is called
    // directly if the tab is already current. Either way it runs once. The card page below needs
    // the same care.
    if (PageControl1->currentIndex() != FirstDraw)
        PageControl1->setCurrentIndex(FirstDraw);
    else
        DrawTabShow(FirstDraw);
    if (draws[FirstDraw].pages->currentIndex() != Cartao)
        draws[FirstDraw].pages->setCurrentIndex(Cartao);
    else
        CardTabShow(FirstDraw);
}

// Both draws of a contest lie in one record; the prefixes and columns passed here decide which of
// them is painted on which cards.
void TfrmResultadosGanhadoresduplasena::DBNavigatorClick(Draw d)
{
    paintDraw({QLatin1String(Rows[d].paintPrefix), QLatin1String(Rows[d].paintParity)}, drawnColumns(d), game().odd,
              game().even);
}

// Goes to the last record each time the tab is shown, so a position chosen earlier is not kept.
void TfrmResultadosGanhadoresduplasena::DrawTabShow(Draw d)
{
    draws[d].navigator->BtnClick(DrawNavigator::Last);
}

// Reloads the lists of both draws, whichever card tab was shown, so a range made with Gerar in
// either tab lasts until one of the card tabs is shown again.
void TfrmResultadosGanhadoresduplasena::CardTabShow(Draw d)
{
    if (d == SecondDraw) {
        list(SecondDraw)->clear();
        PageControl1->setCurrentIndex(SecondDraw);
    }
    // This statement takes no parameters and selects every column, so one pass of the table can
    // feed both lists.
    IBQuery1->setStatement(game().cardTabStatement);
    IBQuery1->open();
    if (IBQuery1->isEmpty())
        return;
    for (Draw each : {FirstDraw, SecondDraw}) {
        list(each)->clear();
        appendRangeRows(list(each), drawnColumns(each), game().trailingCardTab);
    }
}

// Rebuilds the list of one draw from the contests between its two boxes. The statement selects
// just that draw's six balls, so the other list cannot be filled from it and is left alone.
void TfrmResultadosGanhadoresduplasena::GerarClick(Draw d)
{
    const CommandPage &c = d == FirstDraw ? game().primeira : game().segunda;
    if (d == SecondDraw && !draws[SecondDraw].drawBox->isChecked())
        return;
    buildRangeList(list(d), c.gerarStatement, draws[d].initial->currentText(), draws[d].final_->currentText(),
                   drawnColumns(d), c.trailing);
}

void TfrmResultadosGanhadoresduplasena::AtualizarClick(Draw)
{
    // Nothing to reread: the card tab rereads the whole table each time it is shown.
}

// Reaches a real layout for the second draw; the first draw's is PrintLayout::None and its button
// is disabled.
void TfrmResultadosGanhadoresduplasena::ImprimirClick(Draw d)
{
    printRange((d == FirstDraw ? game().primeira : game().segunda).print);
}

void TfrmResultadosGanhadoresduplasena::FecharClick(Draw d)
{
    if ((d == FirstDraw ? game().primeira : game().segunda).closes)
        close();
}

// The four step buttons of both draws end here. Previous and next use the Pair kind, first and
// last the Plain kind.
void TfrmResultadosGanhadoresduplasena::step(Draw d, int tag)
{
    const bool pair = tag == ViewerLogic::StepPrior || tag == ViewerLogic::StepNext;
    // The second draw's "&Primeiro" says nothing about a short list.
    const bool quiet = d == SecondDraw && tag == ViewerLogic::StepFirst;
    // The lighting is handed over as a callback, so the cards are painted from the list's position
    // after the step.
    stepList(list(d), tag, pair ? StepKind::Pair : StepKind::Plain, [this, d] { listapostasClick(d); }, quiet);
}

void TfrmResultadosGanhadoresduplasena::PrimeiroClick(Draw d) { step(d, ViewerLogic::StepFirst); }
void TfrmResultadosGanhadoresduplasena::AnteriorClick(Draw d) { step(d, ViewerLogic::StepPrior); }
void TfrmResultadosGanhadoresduplasena::ProximoClick(Draw d) { step(d, ViewerLogic::StepNext); }
void TfrmResultadosGanhadoresduplasena::UltimoClick(Draw d) { step(d, ViewerLogic::StepLast); }

// Clears the line cards and lights them from the draw's list, with the labels of the draw whose
// list was used.
void TfrmResultadosGanhadoresduplasena::listapostasClick(Draw d)
{
    Lighting l;
    l.list = list(d);
    // Leaves out tag 0, the cards of the current contest, which would otherwise go dark at each
    // step.
    l.clearTags = {1, 2, 3};
    l.selectedTag = game().selectedTag;
    l.selectedLabel = draws[d].card1;
    l.nextTag = game().nextTag;
    l.nextLabel = draws[d].card2;
    l.itemLabel = draws[d].item;
    lightSelection(l);
}

void TfrmResultadosGanhadoresduplasena::SimularClick(Draw d)
{
    sendList(list(d));
}

void TfrmResultadosGanhadoresduplasena::LocalizarClick(Draw)
{
    // Both finds position the viewer's own range query: the grid's row, not the header.
    findContest(IBQuery1, game().findKey);
}

// Takes the state of whichever help box was clicked. A sender that is null or no check box changes
// nothing.
void TfrmResultadosGanhadoresduplasena::cb_ajudaClick(QObject *sender)
{
    if (auto *box = qobject_cast<QCheckBox *>(sender))
        applyHelpTips(box->isChecked());
}
