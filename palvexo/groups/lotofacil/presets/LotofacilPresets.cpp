/*
 * Builds the controls of the preset pages from the row table and plays their games through the
 * window's preset runner. Construction creates the widgets, then prepares one run per row in table
 * order. Picking a radio goes through PresetRowSetup, which loads the row's values into the
 * window; the "N Jogo" button then estimates the result and, if it fits the list limit, plays the
 * prepared run. During a run the dialog service is swapped, so a repeated message appears once and
 * a limit refusal ends the run. The shortcut buttons move lines between the boxes, the matrix list
 * and the internal games.
 */
#include "LotofacilPresets.h"
#include "InternalGames.h"
#include "MemberPadParts.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "CompactLines.h"
#include "CompositeCombiner.h"
#include "CellGrid.h"
#include "DialogService.h"
#include "ProgramFolder.h"
#include "Utf8.h"

#include <QEvent>
#include <QSet>
#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

namespace Groups {

namespace {

QString lines(std::initializer_list<const char *> parts)
{
    QStringList out;
    for (const char *p : parts)
        out << utf8(p);
    return out.join(QStringLiteral("\r\n"));
}

// Pixels. Row r of a page starts at RowTop + (r - 1) * RowHeight, so row 10 sits at 36 + 9 * 20 =
// 216. Small and SmallHeight size the completion buttons.
constexpr int RowTop = 36, RowHeight = 20, Small = 18, SmallHeight = 17;

// Box 4's cover: the caption-less button lies under box 4 and is reached only while the box
// is hidden (during "Montar Jogos 4"); it follows the box wherever the layout puts it.
class UnderBox : public QObject {
public:
    // The filter is a child of the button and is deleted with it; m_box and m_button are borrowed.
    // Box and button must share one parent, because place() uses the box's geometry unchanged and
    // stackUnder() works between siblings.
    UnderBox(QWidget *box, QWidget *button) : QObject(button), m_box(box), m_button(button)
    {
        box->installEventFilter(this);
        place();
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_box && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show
                           || e->type() == QEvent::Hide))
            place();
        // False passes the event on, so the box still handles its own move, resize, show or hide.
        return false;
    }

private:
    void place()
    {
        // Keeps the button just inside the bottom right corner. QRect::right() and bottom() give
        // the last pixel, so a box at (10, 20) sized 200 x 100 has right 209 and bottom 119, and
        // the button lands at (152, 89). Stacking it under the box is what covers it while the box
        // is visible.
        const QRect g = m_box->geometry();
        m_button->setGeometry(g.right() - 57, g.bottom() - 30, 49, 22);
        m_button->stackUnder(m_box);
    }
    QWidget *m_box;
    QWidget *m_button;
};

// The dialogs of one run: a refusal already shown in the run is not shown again (a pass that
// fails S times would stack S boxes), and "Formar Jogos" refused for the list limit ends the
// run, so no later step clears the boxes it would have read.
struct LimitEndsRun {};

class RunDialogs : public Dialogs::Service {
public:
    // Takes the installed service out and puts nothing in its place, so RunDialogsScope has to
    // install this object right after constructing it.
    RunDialogs() : m_previous(Dialogs::exchange(nullptr)) {}
    ~RunDialogs() override
    {
        // Hands the service back; this object is owned by whoever gets it (the swap's result).
    }
    Dialogs::Answer show(const Dialogs::Shown &d, Dialogs::Icon icon, const QString &defaultText) override
    {
        // A message with at most one button offers no choice, so a repeat can be answered with an
        // empty Answer and left unshown. Dialogs with two or more buttons, and other kinds, are
        // passed on each time. Texts are compared whole: the same refusal with another number in
        // it counts as new.
        const bool message = d.kind == Dialogs::Kind::Message || d.kind == Dialogs::Kind::MessageBox
                             || d.kind == Dialogs::Kind::MessageDlg;
        if (message && d.buttons.size() <= 1) {
            if (m_shown.contains(d.text))
                return {};
            m_shown.insert(d.text);
        }
        const Dialogs::Answer a = m_previous->show(d, icon, defaultText);
        // Thrown once the user has closed the box, from inside the stage that asked, and caught in
        // runGuarded(). The set of shown texts cannot swallow it, since the first showing already
        // ends the run and the next run starts with an empty set.
        if (message && d.text.startsWith(limitText()))
            throw LimitEndsRun{};
        return a;
    }
    // Leaves m_previous null, and show() dereferences it, so this has to be the last call made on
    // the object.
    std::unique_ptr<Dialogs::Service> takePrevious() { return std::move(m_previous); }

private:
    static QString limitText()
    {
        // Cuts the message before its first bracket, so what follows there, built here with 0
        // instead of a real count, plays no part in the comparison. Without a bracket indexOf()
        // gives -1, and left(-1) returns the whole text.
        const QString t = Groups::ListLimit::tooLargeText(0);
        return t.left(t.indexOf(QLatin1Char('(')));
    }
    std::unique_ptr<Dialogs::Service> m_previous;
    QSet<QString> m_shown;
};

// Installs RunDialogs for its life and puts the service before it back.
class RunDialogsScope {
public:
    RunDialogsScope()
    {
        auto run = std::make_unique<RunDialogs>();
        // Ownership goes to the dialog service slot with the next statement; the raw pointer stays
        // behind for the destructor, which needs takePrevious().
        m_run = run.get();
        Dialogs::exchange(std::move(run));
    }
    ~RunDialogsScope()
    {
        // The earlier service has to be taken out first. The exchange below returns the run's
        // service as a temporary that dies at the end of the statement, and it would take the
        // earlier one with it.
        std::unique_ptr<Dialogs::Service> previous = m_run->takePrevious();
        Dialogs::exchange(std::move(previous));   // destroys the run's service
    }

private:
    RunDialogs *m_run;
};

} // namespace

QString LotofacilPresets::tipOf(const char *control)
{
    const QString name = utf8(control);
    // Tested before the table lookup: SpeedButton199 is also the gameButton of "12 Dez" and would
    // otherwise get the general tip of those buttons.
    if (name == QLatin1String("SpeedButton199"))
        return lines({"Na caixa ao lado está o mínimo  para obter pontuações, se quer ",
                      "criar mais jogos do que esta estipulado, é so acrescentar o que",
                      "quer a mais. ex. está 15 você pode colocar 20-30 etc",
                      "para garantir 9 quando acertar 9 nas 12 dezenas deverá jogar 220 jogos"});
    if (name == QLatin1String("SpinEdit23") || name == QLatin1String("SpinEdit2"))
        return lines({"Coloque aqui quantas jogos quer", "que o palvex faça para você, o que está",
                      "vendo na caixa é o mínimo necessário ", "para prêmios"});
    if (name == QLatin1String("SpinEdit7"))
        return lines({"Coloque de quantos numeros quer criar os jogos",
                      "se já tem 1 número, e quer criar de 15 então coloque",
                      "14, se tem 2 números e quer criar de 15 coloque 13 ",
                      "se você quer criar números para 12 digamos assim", "coloque 10 se já tiver 2 etc"});
    // The text depends on the button's place in its row. one and two are tested for null because
    // "12 Dez" has neither; a name that passes both tests can only be three. Names outside the
    // table, such as SpinEdit3, end in the empty string, which means no tooltip.
    if (const LfPresetRow *r = presetRowByButton(name)) {
        if (name == QLatin1String(r->gameButton))
            return utf8("Eu complementarei manualmente os jogos");
        if (r->one && name == QLatin1String(r->one))
            return lines({"Quero que o Palvex Termine para mim", "usando análise combinatória"});
        if (r->two && name == QLatin1String(r->two))
            return lines({"Quero que o Palvex Termine para mim", "usando concatenação"});
        return lines({"Quero que o Palvex Termine para mim", "colocando o restante das pedras que ", "falta  fixa."});
    }
    return {};
}

LotofacilPresets::LotofacilPresets(CompositeCombiner *window) : QObject(window), m_w(window)
{
    setObjectName(QStringLiteral("LotofacilPresets"));
    // Comes first because it creates the radios, buttons and boxes that the row handlers and the
    // runs look up by name.
    buildPages();
    buildShortcuts();
    buildRunRows();
    buildCompletionRows();
    buildMatrixPage();
    buildHoverHelp();
    // buildRunRows() has already put press("BlankMatrixLabels") into the epilogues by name; here
    // the name gets its action, before a user can start a run. The two spellings have to stay the
    // same.
    m_w->names().addOperation(QStringLiteral("BlankMatrixLabels"), [this] { blankMatrixLabels(); });
    m_w->names().addOperation(QStringLiteral("ClearBox7UnlessKept"), [this] { ClearBox7UnlessKept(); });
    m_w->names().addOperation(QStringLiteral("JoinAsChecked"), [this] { m_w->JoinBoxLines(); });
    m_w->names().addOperation(QStringLiteral("ShowJogos"), [this] {
        m_w->TabJogos->setVisible(true);
        m_w->setMainPage(m_w->TabJogos);
    });
}

LotofacilPresets *installLotofacilPresets(CompositeCombiner *window)
{
    // The window is the QObject parent and deletes the object, so the returned pointer is a
    // borrowed one.
    return new LotofacilPresets(window);
}

// ------------------------------------------------------------------ pages

void LotofacilPresets::buildPages()
{
    CompositeCombiner &w = *m_w;
    QTabWidget *tabs = w.PageControl2;
    QWidget *first = w.tab_completareganhar;
    const int at = tabs->indexOf(first);
    auto *tirar = new QWidget;
    tirar->setObjectName(QStringLiteral("TabSheet4"));
    auto *second = new QWidget;
    second->setObjectName(QStringLiteral("TabSheet5"));
    tabs->insertTab(at + 1, tirar, QStringLiteral("Tirar e Ganhar"));
    tabs->insertTab(at + 2, second, QStringLiteral("Completar e Ganhar 2"));
    // In the order of LfPresetRow::page, not of the tabs: the strip shows page 1, then TabSheet4,
    // which is page 3, then TabSheet5, which is page 2. The loop below relies on pages[p - 1].
    QWidget *pages[] = {first, second, tirar};

    auto label = [](const char *name, const char *caption, QWidget *parent, int x, int y) {
        auto *l = new QLabel(utf8(caption), parent);
        l->setObjectName(utf8(name));
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    auto spin = [](const char *name, int value, QWidget *parent, int x, int y) {
        auto *s = new Controls::SpinEdit(parent);
        s->setObjectName(utf8(name));
        s->setValue(value);
        s->setGeometry(x, y, 64, s->sizeHint().height());
        s->setToolTip(tipOf(name));
        return s;
    };
    auto anchor = [this](const char *name, QWidget *page, Controls::Handler handler) {
        auto *r = new Controls::RadioButton(utf8("Ãncora"), page);
        r->setObjectName(utf8(name));
        r->move(8, 8);
        r->adjustSize();
        // Ticked before the handler is attached, so building the page cannot run the anchor's
        // click code.
        r->setChecked(true);
        r->onClick = std::move(handler);
        Q_UNUSED(this);
        return r;
    };
    anchor("RadioButton3", second, [this] { RadioButton3Click(); });
    anchor("RadioButton17", tirar, [this] { RadioButton17Click(); });

    auto *help = new Controls::CheckBox(utf8("Marque Aqui para ajuda dos botões"), first);
    help->setObjectName(QStringLiteral("CheckBox7"));
    help->move(120, 8);
    help->adjustSize();

    // Columns sized by the captions in the layouts' font (the design's pixel Lefts assume a
    // smaller one); "1", "2", "3" keep their 18 × 17.
    const QFontMetrics fm(first->font());
    for (int p = 1; p <= 3; ++p) {
        QWidget *page = pages[p - 1];
        // The first pass over the page's rows measures: the widest captions set one width for all
        // columns, and the highest column and row give the page's extent. The second pass creates
        // the controls.
        int radioW = 0, buttonW = 0, columns = 0, rowsMax = 0;
        for (const LfPresetRow &r : lotofacilPresetRows())
            if (r.page == p) {
                radioW = qMax(radioW, fm.horizontalAdvance(utf8(r.caption)) + 26);
                buttonW = qMax(buttonW, fm.horizontalAdvance(utf8(r.gameCaption)) + 12);
                columns = qMax(columns, r.column);
                rowsMax = qMax(rowsMax, r.row);
            }
        // Has to agree with the one, two and three entries of the table, because the column width
        // is worked out from it: on page 1 three buttons take 3 * 19 = 57 pixels. A third button
        // on page 2 would run into the next column.
        const int smallCount = p == 1 ? 3 : p == 2 ? 2 : 0;
        const int columnW = radioW + buttonW + smallCount * (Small + 1) + 12;
        for (const LfPresetRow &r : lotofacilPresetRows()) {
            if (r.page != p)
                continue;
            const int x = 4 + (r.column - 1) * columnW;
            const int y = RowTop + (r.row - 1) * RowHeight;
            auto *radio = new Controls::RadioButton(utf8(r.caption), page);
            radio->setObjectName(utf8(r.radio));
            radio->setGeometry(x, y, radioW, RowHeight - 1);
            // The handlers keep a pointer into the static row table, which outlives the widgets.
            // It must point at the table's own element, as runPage() and runRow() derive an index
            // from the address.
            const LfPresetRow *row = &r;
            radio->onClick = [this, row] { PresetRowSetup(*row); };
            auto *game = new Controls::SpeedButton(utf8(r.gameCaption), page);
            game->setObjectName(utf8(r.gameButton));
            game->setGeometry(x + radioW, y, buttonW, RowHeight - 1);
            game->setAutoRaise(false);
            game->setToolTip(tipOf(r.gameButton));
            game->onClick = [this, row] { MinimumGamesMacro(*row); };
            const Completion designs[] = {Completion::Analysis, Completion::Concatenation, Completion::Rest};
            int sx = x + radioW + buttonW + 2;
            for (const char *n : {r.one, r.two, r.three}) {
                if (!n)
                    continue;
                // n is a copy of one of the row's three pointers, so comparing addresses tells
                // which one it is. The same test picks the entry of designs below: "1" is
                // Analysis, "2" Concatenation and "3" Rest.
                const char *caption = n == r.one ? "1" : n == r.two ? "2" : "3";
                auto *b = new Controls::SpeedButton(QLatin1String(caption), page);
                b->setObjectName(utf8(n));
                b->setGeometry(sx, y + 1, Small, SmallHeight);
                b->setToolTip(tipOf(n));
                sx += Small + 1;
                const Completion design = designs[n == r.one ? 0 : n == r.two ? 1 : 2];
                if (QLatin1String(n) != QLatin1String("SpeedButton300"))   // no action of its own
                    b->onClick = [this, row, design] { CompleteRow(*row, design); };
            }
        }
        const int right = 4 + columns * columnW + 8;
        const int bottom = RowTop + rowsMax * RowHeight;
        // The object names given here must match gamesBox, repeatBox, maxLabel and sizeSpin in
        // lotofacilPresetPages(), through which the set-up and the runs find the controls. The
        // first values of the games and repeat boxes last until a radio is picked on pages 1 and
        // 2, when PresetRowSetup overwrites them.
        if (p == 1) {
            label("Label66", "1", page, right, RowTop + 4);
            spin("SpinEdit23", 0, page, right + 14, RowTop);
            label("Label80", "maximo ", page, right, RowTop + 32);
            label("Label81", "", page, right + 60, RowTop + 32)->setMinimumWidth(50);
            spin("SpinEdit7", 4, page, right + 14, RowTop + 56);
            label("Label65", "2", page, right, RowTop + 92);
            spin("SpinEdit22", 2, page, right + 14, RowTop + 88);
            QLabel *hint = label("Label62", "Passe o mouse nos botões  para visualizar a ajuda", page, 4, bottom + 4);
            // Stays hidden until PresetRowSetup hides the configuration controls and shows this
            // hint.
            hint->hide();
            page->setMinimumSize(right + 110, bottom + 28);
        } else if (p == 2) {
            label("Label31", "1", page, right, RowTop + 4);
            spin("SpinEdit3", 0, page, right + 14, RowTop);
            label("Label36", "2", page, right, RowTop + 32);
            spin("SpinEdit2", 0, page, right + 14, RowTop + 28);
            label("Label38", "maximo ", page, right, RowTop + 60);
            label("Label42", "maximo ", page, right + 60, RowTop + 60)->setMinimumWidth(50);
            spin("SpinEdit8", 4, page, right + 14, RowTop + 84);
            page->setMinimumSize(right + 110, qMax(bottom, RowTop + 120) + 8);
        } else {
            // The row loop above has just created SpeedButton199 on this page, so the lookup finds
            // it. Renaming that button in the table means changing it here too, or the result is
            // null and is dereferenced.
            const QRect b = page->findChild<QWidget *>(QStringLiteral("SpeedButton199"))->geometry();
            spin("SpinEdit24", 1, page, b.right() + 8, RowTop);
            spin("SpinEdit25", 1, page, b.right() + 80, RowTop);
            page->setMinimumSize(b.right() + 160, RowTop + 40);
        }
    }

    // "Ãncora" of the first page unticks these radios (without their handlers).
    for (const char *n : {"rbt_1", "rbt_2", "rbt_3", "rbt_4", "rbt_5", "rbt_6_7", "rbt_6_8", "rbt_6_9", "rbt_6_10",
                          "rbt_6_11", "rbt_6_12", "rbt_6_13", "rbt_6_14", "rbt_6_15", "rbt_8", "rbt_8_15", "rbt_9",
                          "rbt_9_15", "rbt_10_12", "rbt_11_2", "rbt_10_15", "rbt_12_2"})
        w.registerAnchoredPreset(w.names().control<Controls::RadioButton>(utf8(n)));
}

void LotofacilPresets::buildShortcuts()
{
    CompositeCombiner &w = *m_w;
    auto button = [this](const char *name, const char *caption, QWidget *parent, void (LotofacilPresets::*handler)()) {
        auto *b = new Controls::SpeedButton(utf8(caption), parent);
        b->setObjectName(utf8(name));
        b->onClick = [this, handler] { (this->*handler)(); };
        return b;
    };
    // Jogos: "Jogar para caixa 1", "ver matriz", "Salvar J/internos" in a row of their own.
    if (auto *l = qobject_cast<QVBoxLayout *>(w.TabJogos->layout())) {
        auto *row = new QHBoxLayout;
        row->addWidget(button("SpeedButton216", "ver matriz", w.TabJogos, &LotofacilPresets::SpeedButton216Click));
        row->addWidget(button("SpeedButton354", "Salvar J/internos", w.TabJogos, &LotofacilPresets::SpeedButton354Click));
        row->addWidget(button("SpeedButton222", "Jogar para caixa 1", w.TabJogos, &LotofacilPresets::SpeedButton222Click));
        row->addStretch();
        // Third place in the tab, or the end when its layout holds fewer than two items.
        l->insertLayout(qMin(2, l->count()), row);
    }
    // Flat, unlike its two neighbours below. These lookups need the buttons made in the block
    // above, and so a QVBoxLayout on TabJogos.
    w.names().control<Controls::SpeedButton>(QStringLiteral("SpeedButton354"))->setAutoRaise(true);
    for (const char *n : {"SpeedButton216", "SpeedButton222"})
        w.names().control<Controls::SpeedButton>(utf8(n))->setAutoRaise(false);
    // Gets the same parent as box 4, which UnderBox needs for both position and stacking. No
    // layout holds the button; UnderBox alone places it.
    auto *under = button("SpeedButton221", "", w.boxView(4)->parentWidget(), &LotofacilPresets::SpeedButton221Click);
    under->setProperty("passesBuildFilter", true);
    new UnderBox(w.boxView(4), under);

    // Configurações: beside the preset pages.
    QWidget *pageParent = w.PageControl2->parentWidget();
    auto *open = button("SpeedButton29", "Abrir jogos Internos", pageParent, &LotofacilPresets::SpeedButton29Click);
    auto *all = button("SpeedButton39", "Marcar Todas", pageParent, &LotofacilPresets::SpeedButton39Click);
    for (Controls::SpeedButton *b : {open, all}) {
        b->setAutoRaise(false);
        b->resize(qMax(106, b->sizeHint().width()), 19);
    }
    // Inserting at the index of the tab control pushes the tabs one place on, so the button column
    // comes before them. If no box layout holds the tabs, the buttons keep the size set above and
    // are not placed.
    if (QBoxLayout *box = Groups::BoxLayoutHolding(pageParent->layout(), w.PageControl2)) {
        auto *column = new QVBoxLayout;
        column->addWidget(open);
        column->addWidget(all);
        column->addStretch();
        box->insertLayout(box->indexOf(w.PageControl2), column);
    }
}

// ------------------------------------------------------------------ set-ups and anchors

void LotofacilPresets::showConfig(CompositeCombiner &w, bool on)
{
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (QWidget *c : {static_cast<QWidget *>(w.spinFixas), static_cast<QWidget *>(w.spinNrPedras),
                       static_cast<QWidget *>(w.spinNrGrupos), static_cast<QWidget *>(w.spinDezenasPorJogo),
                       static_cast<QWidget *>(w.gridGrupos), static_cast<QWidget *>(w.gridFixas)})
        c->setVisible(on);
    // Looked up inside TabConfigs; a name that is not found there is skipped.
    for (const char *n : {"sbxFixas", "sbxGrupos", "Label5", "Label4", "lblFixas", "lblGrupos"})
        if (auto *c = w.TabConfigs->findChild<QWidget *>(QLatin1String(n)))
            c->setVisible(on);
}

void LotofacilPresets::PresetRowSetup(const LfPresetRow &row)
{
    CompositeCombiner &w = *m_w;
    Controls::Named &n = w.names();
    // Done before the radio is tested, so a call with the radio off still clears the 25 numbers
    // and still moves the button marks further down. The pads pressed later toggle, so they depend
    // on this empty start.
    for (int k = 1; k <= 25; ++k)
        w.SetNumberState(k, 0);
    if (n.control<QAbstractButton>(utf8(row.radio))->isChecked()) {
        // The count dialog's switch is only recorded: the run turns it on (shape B).
        w.rdoSortearDezenas->setChecked(true);
        w.spinFixas->setValue(0);
        // p numbers to a group, g groups and d numbers to a game: "1 Dez/2" loads 5, 5 and 25, "7
        // Dez-10" loads 1, 10 and 10.
        w.spinNrPedras->setValue(row.p);
        w.spinNrGrupos->setValue(row.g);
        w.spinDezenasPorJogo->setValue(row.d);
        // The base has to come before the single pads, which flip numbers on top of it. For "12/17
        // Dez" the odd base marks 13 numbers, and the pads 6, 8, 10 and 14 make 17.
        switch (row.base) {
        case LfPoolBase::All:
            w.btnMarcarTodasClick();
            break;
        case LfPoolBase::Even:
            w.btnMarcarParesClick();
            break;
        case LfPoolBase::Odd:
            w.btnMarcarImparesClick();
            break;
        case LfPoolBase::None:
            break;
        }
        // Pad names carry two digits, so 6 presses btnPedra06.
        for (int k : row.pads)
            n.press(QStringLiteral("btnPedra%1").arg(k, 2, 10, QLatin1Char('0')));
        // The page of a short form row has no games box and no maximum label, so the steps below
        // would work with null names. The button marks are skipped as well, which agrees with the
        // row's group None.
        if (row.shortForm)
            return;
        const LfPresetPage &page = presetPageOf(row);
        if (row.hidesConfig) {
            showConfig(false);
            n.widget(QStringLiteral("Label62"))->show();
        }
        for (LfExtra e : row.extras) {
            switch (e) {
            case LfExtra::HideLabel65:
                n.widget(QStringLiteral("Label65"))->hide();
                break;
            case LfExtra::ClearBox9:
                n.press(QStringLiteral("SpeedButton3"));
                break;
            case LfExtra::HideSpin22:
                n.widget(QStringLiteral("SpinEdit22"))->hide();
                break;
            case LfExtra::ShowSpin22:
                n.widget(QStringLiteral("SpinEdit22"))->show();
                break;
            }
        }
        auto *games = n.control<Controls::SpinEdit>(utf8(page.gamesBox));
        games->show();
        // Set even if an extra has just hidden the box: the run and plannedLines() read it hidden
        // or not, and a value left by another row would change the number of passes.
        n.setValue(utf8(page.repeatBox), 1);
        // The limit goes in before the value, so that the minimum is set under this row's limit
        // and not the last row's. After "1 Dez/2" with its limit of 2, "4 Dez-14" asks for 80.
        games->setMaxValue(row.maximum);
        games->setValue(row.minimum);
        if (auto *max = qobject_cast<QLabel *>(n.widget(utf8(page.maxLabel))))
            max->setText(QString::number(row.maximum));
    }
    if (row.group == LfMarkGroup::None)
        return;
    // autoRaise serves as the mark, a flat button meaning the picked row. The loop also resets the
    // picked row's own button if it is in the list, so the line that flattens it has to come
    // afterwards.
    for (const char *b : presetMarkGroup(row.group))
        n.control<QToolButton>(utf8(b))->setAutoRaise(false);
    n.control<QToolButton>(utf8(row.gameButton))->setAutoRaise(true);
}

void LotofacilPresets::RadioButton3Click()
{
    CompositeCombiner &w = *m_w;
    // Brings back the configuration controls that a row set-up on this page has hidden. The radio
    // unticked below, rbt_6_7, belongs to page 1, not to this page.
    showConfig(true);
    w.spinFixas->setValue(0);
    w.names().uncheckQuietly(QStringLiteral("rbt_6_7"));
}

void LotofacilPresets::RadioButton17Click()
{
    showConfig(true);
    m_w->spinFixas->setValue(0);
}

void LotofacilPresets::blankMatrixLabels()
{
    // A name that does not lead to a QLabel is skipped. The Reseeding and Collecting runs press
    // this operation as their last stage.
    for (const char *n : {"numeros", "itemselecionado2"})
        if (auto *l = qobject_cast<QLabel *>(m_w->names().widget(utf8(n))))
            l->clear();
}

// ------------------------------------------------------------------ the "N Jogo" runs

void LotofacilPresets::buildRunRows()
{
    using namespace Stages;
    // One run per table row, pushed in table order. runPage() and runRow() find a run by the row's
    // index, so no row may be skipped or moved here.
    for (const LfPresetRow &r : lotofacilPresetRows()) {
        const LfPresetPage &pg = presetPageOf(r);
        // "12 Dez" does not parse and leaves both at 0. Its ThreeGroup stages have fixed sizes and
        // do not use them.
        int x = 0, y = 0;
        presetXY(utf8(r.caption), x, y);
        Run run;
        PresetPage &page = run.page;
        page = PresetPage{pg.tab, pg.anchor, "Ãncora", {8, 8}, nullptr, pg.repeatBox, 0, nullptr, nullptr, nullptr,
                          nullptr, {}, /*keepsWaitingText*/ true};
        PresetRow &row = run.row;
        row.radio = r.radio;
        row.radioCaption = r.caption;
        row.radioAt = {};
        row.setUp.shape = PresetSetUp::Shape::B;
        row.button = r.gameButton;
        row.buttonCaption = r.gameCaption;
        row.buttonHint = "";
        row.clearPadFirst = false;
        row.guardMessage = nullptr;   // silent
        row.busyAfterPrologue = true;
        // The pool line: one game of the row's pool into box 4.
        row.prologue = {draw(), build(4)};
        // The start shared by the four forms. The prologue has just built one line of the pool
        // into box 4, and loadMatrices(4) makes it the matrix that pickMatrix(0) takes.
        const PresetStage opening[] = {loadMatrices(4), beginUnattended(), poolMode()};
        row.body.assign(std::begin(opening), std::end(opening));
        auto add = [&row](std::initializer_list<PresetStage> stages) {
            row.body.insert(row.body.end(), stages.begin(), stages.end());
        };
        // Null on page 3, whose ThreeGroup stages do not use it.
        const char *games = pg.gamesBox;
        switch (r.form) {
        // For "4 Dez-7", seven single numbers in games of four give C(7, 4) = 35 lines in box 1,
        // which are cut at random to the count in the games box. setSpins(0, 1, y, y) then builds
        // one newly drawn line of seven into box 4, and loading it as the matrix gives the next
        // pass its new seed.
        case LfForm::Reseeding:
            row.busy = PresetRow::Busy::WorkArea;
            // ofSpin() is given the name of the box, not its value: this code runs at
            // construction, before a user has typed a count.
            add({setSpins(0, 1, y, x), pickMatrix(0), draw(), build(1), setSpin("SpinEdit16", PresetValue::ofSpin(games)),
                 keepRandomLines(1, PresetValue::ofSpin("SpinEdit16")), setSpins(0, 1, y, y), draw(), build(4),
                 resetTab(), loadMatrices(4), pickMatrix(0)});
            row.epilogue = {endBusy(), restoreDialog(), keepBox(1, false), resetTab(), press("BlankMatrixLabels")};
            break;
        // Box 1 is filled and cut as in the form above, then formGames() joins it with the filled
        // boxes after it into box 9. Box 9's keep tick is set before that, so the passes add up.
        // In the epilogue SpeedButton222 has to come first: it carries the collected games from
        // box 9 to box 1 before the keep ticks are taken away.
        case LfForm::Collecting:
            row.busy = PresetRow::Busy::WorkArea;
            add({setSpins(0, 1, y, x), pickMatrix(0), draw(), build(1), keepBox(9, true),
                 setSpin("SpinEdit16", PresetValue::ofSpin(games)), keepRandomLines(1, PresetValue::ofSpin("SpinEdit16")),
                 formGames()});
            row.epilogue = {press("SpeedButton222"), keepBox(9, false), endBusy(),      restoreDialog(),
                            keepBox(1, false),       resetTab(),         press("BlankMatrixLabels")};
            break;
        // setSpins(0, 8, 3, 8) makes three lines of eight numbers in box 1. They are loaded as
        // matrices before the loop, because its first round builds into box 1 again. Each matrix
        // gives C(8, 6) = 28 lines, in boxes 1, 2 and 3, and plannedLines() counts 28 for the join
        // of the three.
        case LfForm::ThreeGroup:
            row.busy = PresetRow::Busy::PictureOnly;
            add({setSpins(0, 8, 3, 8), pickMatrix(0), draw(), build(1), loadMatrices(1)});
            for (int k = 0; k < 3; ++k)
                add({setSpins(0, 1, 8, 6), pickMatrix(k), draw(), build(k + 1)});
            add({joinBoxLines(3), formGames()});
            row.epilogue = {endBusy(), restoreDialog()};
            break;
        // Eleven numbers in games of eleven give one line, so the games box doubles as the number
        // of passes. Box 1's keep tick is set after the first build: lines from before the run
        // stay only if the user had ticked it, while later passes add to the first line.
        case LfForm::SingleDraw:
            row.busy = PresetRow::Busy::PictureOnly;
            page.repeatSpin = pg.gamesBox;   // one game a pass
            add({setSpins(0, 1, 11, 11), pickMatrix(0), draw(), build(1), keepBox(1, true), loadMatrices(1),
                 setSpin("SpinEdit16", PresetValue::ofSpin(games))});
            row.epilogue = {endBusy(), restoreDialog()};
            break;
        }
        // Copied in last, once prologue, body and epilogue are complete; a later change to row
        // would not reach page.rows. page and row refer into run, so they must not be used after
        // the move below.
        page.rows = {row};
        m_runs.push_back(std::move(run));
    }
}

const PresetPage &LotofacilPresets::runPage(const LfPresetRow &row) const
{
    // The index is the distance from the start of the table, so row has to be an element of
    // lotofacilPresetRows() itself. A copy of a row would give a meaningless index.
    return m_runs[size_t(&row - lotofacilPresetRows().data())].page;
}

const PresetRow &LotofacilPresets::runRow(const LfPresetRow &row) const
{
    return m_runs[size_t(&row - lotofacilPresetRows().data())].row;
}

// Works out, from the boxes and spins as they stand before the run, how many lines the box it
// fills would have to hold. The sum differs by form because the forms fill different boxes and
// treat earlier lines differently.
qint64 LotofacilPresets::plannedLines(const LfPresetRow &row) const
{
    CompositeCombiner &w = *m_w;
    Controls::Named &n = w.names();
    const LfPresetPage &pg = presetPageOf(row);
    // Widened to qint64 here, so that the products below are not computed in int.
    const auto spin = [&](const char *name) { return qint64(n.control<Controls::SpinEdit>(utf8(name))->value()); };
    const bool keep1 = w.keepBox(1)->isChecked();
    int x = 0, y = 0;
    presetXY(utf8(row.caption), x, y);
    switch (row.form) {
    case LfForm::Collecting: {
        // Worked through for "7 Dez-10" with 8 games, 2 passes, 5 lines in box 2, box 3 empty and
        // 100 lines in box 9: kept is min(8, 120) = 8, joined is 5, perPass is 40 and the total
        // 100 + 2 * 40 = 180. Box 9's lines count whether or not its keep box is ticked now,
        // because the run ticks it.
        const qint64 r = qMax<qint64>(0, spin(pg.repeatBox));
        const qint64 kept = qMin(qMax<qint64>(0, spin(pg.gamesBox)), presetBinomial(y, x));
        // "Formar Jogos" joins box 1 with the non-empty boxes that follow it from box 2.
        qint64 joined = 1;
        // The first empty box ends the chain, even if a later one holds lines. Once joined is
        // above the limit it stops growing: the exact figure no longer matters, and multiplying on
        // through box 8 could overflow.
        for (int b = 2; b <= 8 && !w.box(b).isEmpty(); ++b)
            joined = joined > Groups::ListLimit::MaxLines ? joined : joined * w.box(b).count();
        const qint64 perPass = qMax<qint64>(kept, 0) * joined;
        // Summed in double because passes times lines could overflow qint64. 9e18 lies just under
        // LLONG_MAX, about 9.22e18, so the cast back stays in range.
        const double total = double(w.box(9).count()) + double(r) * double(perPass);
        return total > 9e18 ? LLONG_MAX : qint64(total);
    }
    // One line per pass, on top of what box 1 already holds if its keep box is ticked at the
    // start.
    case LfForm::SingleDraw:
        return (keep1 ? w.box(1).count() : 0) + qMax<qint64>(0, spin(pg.gamesBox));
    // Without the keep tick on box 9 a pass replaces the one before it, so the result stays at 28
    // however many passes are asked for.
    case LfForm::ThreeGroup: {
        const qint64 r = qMax<qint64>(0, spin(pg.repeatBox));
        return w.keepBox(9)->isChecked() ? w.box(9).count() + 28 * r : 28;
    }
    // Counts the full C(y, x) that box 1 holds before the random cut, as that is the peak: "6
    // Dez-14" builds 3003 lines even though its games box starts at 65.
    case LfForm::Reseeding:
        return (keep1 ? w.box(1).count() : 0) + presetBinomial(y, x);
    }
    return 0;
}

void LotofacilPresets::MinimumGamesMacro(const LfPresetRow &row)
{
    CompositeCombiner &w = *m_w;
    // A click during a build or another preset run is dropped, since a second run would work on
    // the same boxes and spins.
    if (w.isBuilding() || w.isRunningPreset())
        return;
    // The run uses the pool and spin values that PresetRowSetup loaded for this radio; with
    // another radio picked they would belong to that row.
    if (!w.names().control<QAbstractButton>(utf8(row.radio))->isChecked())
        return;   // the guard is silent
    // Worked out before the first stage: a run that would overfill a box changes nothing.
    const qint64 lines = plannedLines(row);
    // Strictly greater, so a plan of exactly MaxLines still runs.
    if (lines > Groups::ListLimit::MaxLines) {
        Dialogs::messageBox(Groups::ListLimit::tooLargeText(lines), AttentionCaption());
        return;
    }
    runGuarded(runPage(row), runRow(row));
}

void LotofacilPresets::runGuarded(const PresetPage &page, const PresetRow &row)
{
    // Declared outside the try block, so the run's dialog service stays installed until a handler
    // has finished, and the earlier one returns after a stopped run just as after a complete one.
    RunDialogsScope dialogs;
    try {
        m_w->RunPreset(page, row);
    } catch (const LimitEndsRun &) {
        // Shown already; the runner has restored the window.
    } catch (const RunStageFailed &) {
    }
}

// ------------------------------------------------------------------ shortcuts

void LotofacilPresets::SpeedButton222Click()
{
    CompositeCombiner &w = *m_w;
    // Collecting runs press this button as the first stage of their epilogue, so the lines box 1
    // kept for joining give way here to the finished games.
    w.ClearBox(1);
    BetListModel &nine = w.box(9);
    // Sorted before the lines are selected and moved, so they leave in sorted order. Box 1 has its
    // own sorting switched off and takes them as they arrive.
    nine.setSorted(true);
    w.box(1).setSorted(false);
    nine.selectAll();
    w.MoveSelectedLines(nine, w.box(1));
    w.GameCountText(1);
}

void LotofacilPresets::SpeedButton29Click()
{
    auto read = Groups::ReadInternalGames();
    // A failed read leaves the present matrix list as it is.
    if (!read)
        return;
    BetListModel &list = m_w->matrices();
    list.setLines(std::move(*read));
    // An index from the old list would point at an unrelated line of the new one, so no line is
    // left picked.
    list.setItemIndex(-1);
}

void LotofacilPresets::SpeedButton216Click()
{
    m_w->BoxNumberPool(1);
}

void LotofacilPresets::SpeedButton39Click()
{
    try {
        // Takes the first matrix. If the pick throws out_of_range, its text is shown and the step
        // that follows, btn_espelhoClick(), is skipped, as it would have no picked matrix to work
        // on.
        m_w->PickMatrix(0);
    } catch (const std::out_of_range &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    m_w->btn_espelhoClick();
}

void LotofacilPresets::SpeedButton354Click()
{
    // Written whole or not at all: the file the checking program and the other combiners share.
    try {
        m_w->box(4).saveToFile(ProgramFolder::file(QStringLiteral("matrizlot.txt")));
    } catch (const LinesFileError &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
    }
}

void LotofacilPresets::SpeedButton221Click()
{
    auto read = Groups::ReadInternalGames();
    // Box 4 is replaced as a whole, and only after a successful read; otherwise its lines and its
    // count text stay as they were.
    if (!read)
        return;
    m_w->box(4).setLines(std::move(*read));
    m_w->GameCountText(4);
}

void LotofacilPresets::ClearBox7UnlessKept()
{
    // Without a keep box for box 7 the lines count as not kept and are cleared.
    if (Controls::CheckBox *keep = m_w->keepBox(7); keep && keep->isChecked())
        return;
    m_w->box(7).clear();
}

} // namespace Groups
