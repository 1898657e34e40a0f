/*
 * Builds and runs the completer window, in which a list of bet lines is loaded or received, then
 * completed or cut to a chosen size. One class serves five games: the constructor lays out the
 * controls from a CompleterMember row and files them by object name, and the handlers find them
 * again through those names. Generating takes a snapshot of the controls as Completion::Settings,
 * works on a background run and replaces the list once the result is whole. Pick lists work the
 * other way, ticking the number boxes from a line. Five small subclasses just choose the row and
 * give each game a window type of its own.
 */
#include "CompleterWindow.h"
#include "BackgroundWork.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "LineFileLoading.h"
#include "LineFileSaving.h"
#include "LineFiles.h"
#include "OutsideAddresses.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "Tfrm_retirar_pedras.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSet>
#include <QTabWidget>
#include "PageControl.h"
#include <QVBoxLayout>

#include <set>

namespace {

const QString SaveFilter = QStringLiteral("txt|*.txt|apo|*.apo");

// One fixed file in the program folder, whatever the game. The internal save and open buttons both
// come here, so lines saved in one completer can be opened in another, and a new save goes to the
// same file.
QString matrizlot()
{
    return ProgramFolder::file(QStringLiteral("matrizlot.txt"));
}

// The area starts without a parent and takes ownership of the content; the tab widget then takes
// the area. The page stored as a tab is therefore the scroll area, and the content has to be
// reached through widget().
QWidget *scrolled(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidget(content);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

// The window keeps a pointer to the row, so the row must outlive it; those from completerMember()
// do. Resizing comes after the controls are built and is left out when the row gives no size.
CompleterWindow::CompleterWindow(const CompleterMember &member, QWidget *owner)
    : QWidget(owner)
    , m_member(&member)
    , m_completion(member)
{
    setObjectName(QLatin1String(member.objectName));
    setWindowTitle(QStringLiteral("Gerador de Combinações"));
    buildControls();
    if (!member.clientSize.isEmpty())
        resize(member.clientSize);
}

CompleterWindow::~CompleterWindow() = default;

// The model of LstNumeros is the window's one store of its lines; no second copy is held. It
// exists from buildLeft() on, so nothing may ask for it earlier.
BetListModel &CompleterWindow::lines() const
{
    return *LstNumeros->betList();
}

// Relies on m_sizes having the same order as the row's sizes. The result is null for a size the
// game lacks, and callers that use it directly depend on the row naming sizes it really has.
Controls::CheckBox *CompleterWindow::sizeBox(int size) const
{
    const int i = m_member->sizeBoxIndex(size);
    return i >= 0 ? m_sizes[i] : nullptr;
}

// Numbers count from 1 and the list from 0, so 25 is found at index 24. In Lotomania 100 is the
// box "00". Numbers outside the pad give null.
Controls::CheckBox *CompleterWindow::numberBox(int number) const
{
    return number >= 1 && number <= m_numbers.size() ? m_numbers[number - 1] : nullptr;
}

// ------------------------------------------------------------------ building

Controls::SpeedButton *CompleterWindow::makeButton(const char *name, const QString &caption, QWidget *parent)
{
    // Buttons start as text only; callers that want an icon alone set the icon and change the
    // style afterwards.
    auto *b = new Controls::SpeedButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_buttons.insert(b->objectName(), b);
    return b;
}

Controls::CheckBox *CompleterWindow::makeCheck(const QString &name, const QString &caption, QWidget *parent)
{
    auto *c = new Controls::CheckBox(caption, parent);
    c->setObjectName(name);
    // Being entered in m_checks has a consequence beyond the lookup: UntickAllBoxes() goes through
    // this whole map, so a box made here is cleared along with the pad.
    m_checks.insert(name, c);
    return c;
}

Controls::SpinEdit *CompleterWindow::makeSpin(const QString &name, int min, int max, QWidget *parent)
{
    auto *s = new Controls::SpinEdit(parent);
    s->setObjectName(name);
    s->setMinValue(min);
    s->setMaxValue(max);
    s->setValue(0);
    // Two registers with different uses: m_spins finds a spin by name for settings(), while
    // m_allSpins is the list clearSpinsClick() resets. Both include the range spins and, in
    // Mega-Sena, spinCompletar.
    m_spins.insert(name, s);
    m_allSpins.append(s);
    return s;
}

BetListView *CompleterWindow::makeList(const char *name, QWidget *parent)
{
    auto *v = new BetListView(parent);
    v->setObjectName(QLatin1String(name));
    return v;
}

void CompleterWindow::buildControls()
{
    const CompleterMember &m = *m_member;
    auto *outer = new QVBoxLayout(this);
    auto *header = new QLabel(utf8(m.header), this);
    header->setObjectName(QStringLiteral("Panel1"));
    QFont f = header->font();
    f.setBold(true);
    header->setFont(f);
    outer->addWidget(header);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    columns->addWidget(buildLeft(), 1);
    columns->addWidget(buildMiddle());
    buildPages();
    columns->addWidget(pages, 2);

    // Mega-Sena and Quina name no video button and get no row at all.
    if (m.videoButton) {
        auto *row = new QHBoxLayout;
        auto *video = makeButton(m.videoButton, QString(), this);
        video->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        video->setToolButtonStyle(Qt::ToolButtonIconOnly);
        if (m.videoHint)
            video->setToolTip(utf8(m.videoHint));
        video->onClick = [this] { videosClick(); };
        row->addWidget(video);
        row->addWidget(new QLabel(QStringLiteral("Assista o vídeo sobre o funcionamento deste móidulo"), this));
        row->addStretch();
        outer->addLayout(row);
    }
    // Comes last because it needs both the list and its label, which buildLeft() has made by then.
    InformaNumJogos();
}

QWidget *CompleterWindow::buildLeft()
{
    const CompleterMember &m = *m_member;
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    LstNumeros = makeList("LstNumeros", w);
    // Lets eventFilter() see the focus arriving in the list, which in Lotofácil empties it or adds
    // a blank line.
    LstNumeros->installEventFilter(this);
    v->addWidget(LstNumeros, 1);
    lbNumJogos = new QLabel(w);
    lbNumJogos->setObjectName(QStringLiteral("lbNumJogos"));
    v->addWidget(lbNumJogos);

    auto *group = new QGroupBox(w);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto *g = new QGridLayout(group);
    auto add = [&](Controls::SpeedButton *b, int row, int col) { g->addWidget(b, row, col); };
    auto *open = makeButton("SpeedButton1", QStringLiteral("abrir arquivos"), group);
    auto *save = makeButton("SpeedButton2", QStringLiteral("Salvar arquivos"), group);
    auto *send = makeButton("SpeedButton3", QStringLiteral("Confeir jogos"), group);
    auto *clear = makeButton("SpeedButton4", QStringLiteral("Limpar"), group);
    // Four of the buttons take their names from the row, so a name alone does not tell the action:
    // "SpeedButton5" generates in Mega-Sena but clears the pad in Lotofácil, where the generator
    // is "Button2".
    auto *generate = makeButton(m.generateButton, QStringLiteral("Gerar Combinações"), group);
    auto *saveInternal = makeButton("SpeedButton150", QStringLiteral("Salvar J/internos"), group);
    auto *openInternal = makeButton(m.openInternalButton, QStringLiteral("Abrir J/internos"), group);
    auto *remover = makeButton(m.removerButton, utf8(m.removerCaption), group);
    auto *exit = makeButton(m.exitButton, utf8(m.exitCaption), group);
    add(open, 0, 0);
    add(save, 0, 1);
    add(send, 1, 0);
    add(clear, 1, 1);
    add(saveInternal, 2, 0);
    add(openInternal, 2, 1);
    g->addWidget(generate, 3, 0, 1, 2);
    g->addWidget(remover, 4, 0, 1, 2);
    g->addWidget(exit, 5, 0, 1, 2);
    v->addWidget(group);
    open->onClick = [this] { abrirArquivosClick(); };
    save->onClick = [this] { salvarArquivosClick(); };
    send->onClick = [this] { confeirJogosClick(); };
    clear->onClick = [this] { limparClick(); };
    generate->onClick = [this] { gerarCombinacoesClick(); };
    saveInternal->onClick = [this] { salvarInternosClick(); };
    openInternal->onClick = [this] { abrirInternosClick(); };
    remover->onClick = [this] { eliminarPedrasClick(); };
    exit->onClick = [this] { sairClick(); };
    return w;
}

QWidget *CompleterWindow::buildMiddle()
{
    const CompleterMember &m = *m_member;
    auto *w = new QWidget(this);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);

    auto *lottery = new QGroupBox(QStringLiteral("Escolha a Loteria"), w);
    lottery->setObjectName(QStringLiteral("RdgLoteria"));
    auto *lv = new QVBoxLayout(lottery);
    auto *item = new Controls::RadioButton(QLatin1String(m.lotteryItem), lottery);
    item->setObjectName(QStringLiteral("RdgLoteriaItem0"));
    item->setChecked(true);
    lv->addWidget(item);
    v->addWidget(lottery);

    // Just one of m_keepRadio and m_keepBox is set, and keepsListOnLoad() depends on that. The
    // radios sit in a group box of their own so that they do not exclude the mode radios. The box
    // variant is filed in m_checks and the radios are not, so clearing the pad resets the one and
    // leaves the other.
    if (m.keepIsRadio) {
        auto *keep = new QGroupBox(w);
        keep->setObjectName(QStringLiteral("GroupBoxLimpar"));
        auto *kl = new QHBoxLayout(keep);
        m_keepRadio = new Controls::RadioButton(QStringLiteral("Não Limpar Jogos"), keep);
        m_keepRadio->setObjectName(QStringLiteral("cb_concatenar"));
        auto *clear = new Controls::RadioButton(QStringLiteral("Limpar"), keep);
        clear->setObjectName(QStringLiteral("RadioButton1"));
        clear->setChecked(true);
        m_radios.insert(m_keepRadio->objectName(), m_keepRadio);
        m_radios.insert(clear->objectName(), clear);
        kl->addWidget(m_keepRadio);
        kl->addWidget(clear);
        v->addWidget(keep);
    } else {
        m_keepBox = makeCheck(QStringLiteral("cb_concatenar"), QStringLiteral("Não limpar ao buscar jogos"), w);
        v->addWidget(m_keepBox);
    }

    auto *sizes = new QGroupBox(w);
    sizes->setObjectName(QStringLiteral("GroupBoxTamanhos"));
    auto *sg = new QGridLayout(sizes);
    sg->setVerticalSpacing(1);
    // Two columns, filled row by row: index 5 goes to row 2, column 1. Appending in the same pass
    // keeps m_sizes parallel to the row's sizes, as sizeBox() and tickedSize() need.
    for (size_t i = 0; i < m.sizes.size(); ++i) {
        Controls::CheckBox *box =
            makeCheck(QString::fromLatin1(m.sizes[i].name), QString::fromUtf8(m.sizes[i].caption), sizes);
        sg->addWidget(box, int(i) / 2, int(i) % 2);
        m_sizes.append(box);
    }
    // The start size is ticked before the handlers are attached, so building the window does not
    // run sizeBoxClick().
    sizeBox(m.startSize)->setChecked(true);
    for (Controls::CheckBox *box : std::as_const(m_sizes))
        box->onClick = [this](QObject *s) { sizeBoxClick(s); };
    v->addWidget(sizes);

    auto *modes = new QGroupBox(w);
    modes->setObjectName(QStringLiteral("GroupBox2"));
    auto *mv = new QVBoxLayout(modes);
    mv->setSpacing(1);
    // The mode radios share one parent, which in Qt makes them exclude each other. Parity and
    // number pool are thus one choice: a quadra or range mode cannot be combined with even or odd
    // numbers.
    auto radio = [&](const char *name, const QString &caption) {
        auto *r = new Controls::RadioButton(caption, modes);
        r->setObjectName(QLatin1String(name));
        m_radios.insert(r->objectName(), r);
        mv->addWidget(r);
        return r;
    };
    radio("RdbPar", QStringLiteral("Somente Números Pares"));
    radio("RdbImpar", QStringLiteral("Somente Números Ímpares"));
    auto *both = radio("RdbTodos", QStringLiteral("Números Ímpares e Pares"));
    // These five modes have a tab of their own, so they alone get the handler that brings it
    // forward.
    for (const char *name : {"Rdb_Q_Pares", "Rdb_Q_Impares", "Rdb_Q_todas", "Rdb_entre", "rdb_quais"}) {
        static const QHash<QString, QString> captions{{"Rdb_Q_Pares", "Quadras pares"},
                                                      {"Rdb_Q_Impares", "Quadras Impares"},
                                                      {"Rdb_Q_todas", "Quadras Impares e Pares"},
                                                      {"Rdb_entre", "Escolher entre"},
                                                      {"rdb_quais", "Quais números"}};
        auto *r = radio(name, captions.value(QLatin1String(name)));
        r->onClick = [this] { ShowModePage(); };
    }
    // rdb_opcao is not read by settings(), so Lotofácil starts with both parities and with the
    // pool left at its default until the player picks a mode.
    if (m.optionRadio)
        radio("rdb_opcao", QStringLiteral("Escolher uma opção abaixo"))->setChecked(true);
    else
        both->setChecked(true);
    v->addWidget(modes);
    v->addStretch();
    return w;
}

void CompleterWindow::buildPages()
{
    const CompleterMember &m = *m_member;
    pages = new QTabWidget(this);
    pages->setObjectName(QLatin1String(m.pageControl));
    if (!m.pageSize.isEmpty())
        pages->setMinimumSize(m.pageSize);
    // The tab is filed under its name so that ShowModePage() can find its index without relying on
    // the order in which the tabs are added.
    auto add = [this](QWidget *page, const char *name, const QString &caption) {
        page->setObjectName(QLatin1String(name));
        m_tabs.insert(page->objectName(), page);
        pages->addTab(page, caption);
    };
    add(buildNumbersTab(), "tbsDezenas", QStringLiteral("Dezenas"));
    add(buildRangeTab(), "tbsEntreValores", QStringLiteral("Entre Valores"));
    add(buildQuadraTab(m.all, 0), "tbsQuadrasLF", QString::fromUtf8(m.quadraTabs[0]));
    add(buildQuadraTab(m.odd, 1), "tbsQdrImpares", QString::fromUtf8(m.quadraTabs[1]));
    add(buildQuadraTab(m.even, 2), "tbsQdrPares", QString::fromUtf8(m.quadraTabs[2]));
    // Index 2 is the tab of all quadras, added third; the others open on the numbers tab.
    pages->setCurrentIndex(m.quadraTabInFront ? 2 : 0);
    Controls::keepEveryTabInSight(pages);
    // Dupla Sena: a click on the empty area of the odd-quadra tab works as the radios do.
    if (m.game == GameCode::DuplaSena)
        m_oddTabArea = qobject_cast<QScrollArea *>(tab(QStringLiteral("tbsQdrImpares")))->widget();
    // The pointer is set for Dupla Sena alone. It is the content inside the scroll area and not
    // the area itself, since that is the widget the mouse presses on the empty part go to.
    if (m_oddTabArea)
        m_oddTabArea->installEventFilter(this);
}

QWidget *CompleterWindow::buildNumbersTab()
{
    const CompleterMember &m = *m_member;
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *pad = new QWidget(page);
    pad->setObjectName(QStringLiteral("PainelDezenas"));
    // Compact boxes: ten columns fit the narrowest page.
    pad->setStyleSheet(QStringLiteral("QCheckBox { spacing: 1px; }"));
    auto *grid = new QGridLayout(pad);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The boxes are made in number order, which numberBox() needs for its index. Number 23 is
    // named CB023 and stands at row 2, column 2 with ten columns, or row 4, column 2 with
    // Lotofácil's five. m_byText maps the shown text to the box, so a line's "07" finds number 7
    // and "00" finds Lotomania's 100.
    for (int n = 1; n <= m.highest; ++n) {
        const QByteArray text = twoDigits(n);
        Controls::CheckBox *box =
            makeCheck(QStringLiteral("CB%1").arg(n, 3, 10, QLatin1Char('0')), QString::fromLatin1(text), pad);
        grid->addWidget(box, (n - 1) / m.padColumns, (n - 1) % m.padColumns);
        m_numbers.append(box);
        m_byText.insert(text, box);
    }
    v->addWidget(pad);
    if (m.numbersNote)
        v->addWidget(new QLabel(utf8(m.numbersNote), page));

    auto *row = new QHBoxLayout;
    auto *clear = makeButton(m.padClear, QStringLiteral("Limpar Todos"), page);
    auto *all = makeButton(m.padMarkAll, QStringLiteral("Marcar todos"), page);
    clear->onClick = [this] { UntickAllBoxes(); };
    all->onClick = [this] { markAllClick(); };
    row->addWidget(clear);
    row->addWidget(all);
    row->addStretch();
    v->addLayout(row);

    if (m.megaSenaTools) {
        auto *quadrants = new QHBoxLayout;
        // The button names do not follow the order of the quadrants: Q02 is SpeedButton16. The
        // position in this array gives the quadrant, and i is captured by value because the loop
        // variable is gone when the click comes.
        const std::pair<const char *, const char *> q[] = {
            {"SpeedButton13", "Q01"}, {"SpeedButton16", "Q02"}, {"SpeedButton14", "Q03"}, {"SpeedButton15", "Q04"}};
        for (int i = 0; i < 4; ++i) {
            auto *b = makeButton(q[i].first, QLatin1String(q[i].second), page);
            b->onClick = [this, i] { quadrantClick(i + 1); };
            quadrants->addWidget(b);
        }
        quadrants->addStretch();
        v->addLayout(quadrants);
        auto *tools = new QHBoxLayout;
        // Equal bounds mean no limits here, so SpeedButton18Click() can store any line length.
        spinCompletar = makeSpin(QStringLiteral("spinCompletar"), 0, 0, page);
        spinCompletar->setValue(1);
        auto *used = makeButton("SpeedButton18", QString(), page);
        used->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
        used->setToolButtonStyle(Qt::ToolButtonIconOnly);
        used->onClick = [this] { SpeedButton18Click(); };
        Label49 = new QLabel(QStringLiteral("Label49"), page);
        Label49->setObjectName(QStringLiteral("Label49"));
        tools->addWidget(spinCompletar);
        tools->addWidget(used);
        tools->addWidget(Label49, 1);
        v->addLayout(tools);
        auto *lists = new QHBoxLayout;
        lstnumeros2 = makeList("lstnumeros2", page);
        listespelho2 = makeList("listespelho2", page);
        lists->addWidget(lstnumeros2);
        lists->addWidget(listespelho2);
        v->addLayout(lists);
        auto *mirror = makeButton("SpeedButton17", QStringLiteral("Espelho"), page);
        mirror->onClick = [this] { SpeedButton17Click(); };
        v->addWidget(mirror, 0, Qt::AlignLeft);
        watchPickList(lstnumeros2);
        watchPickList(listespelho2);
    }

    // Built in every game, hidden or not, because FillPickList() and the wiring below use it
    // without asking whether it is shown.
    combina_peganumeros = makeList("combina_peganumeros", page);
    combina_peganumeros->setMaximumHeight(60);
    combina_peganumeros->setVisible(m.pickListShown);
    v->addWidget(combina_peganumeros);
    watchPickList(combina_peganumeros);
    // For Dupla Sena a filled list ticks the pad without a click. There is one call per inserted
    // row, and TickListedNumbers() works from the list's current item.
    if (m.pickOnLineAdded)
        connect(combina_peganumeros->betList(), &QAbstractItemModel::rowsInserted, this,
                guarded([this](const QModelIndex &, int first, int last) {
                    for (int i = first; i <= last; ++i)
                        TickListedNumbers(combina_peganumeros);
                }));
    auto *pickRow = new QHBoxLayout;
    if (m.mirrorFileButton) {
        auto *b = makeButton(m.mirrorFileButton, QString(), page);
        b->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->onClick = [this] { mirrorFileClick(); };
        pickRow->addWidget(b);
    }
    if (m.pickButton4) {
        auto *b = new Controls::Button(QStringLiteral("Button4"), page);
        b->setObjectName(QStringLiteral("Button4"));
        b->onClick = [this] { TickListedNumbers(combina_peganumeros); };
        pickRow->addWidget(b);
    }
    pickRow->addStretch();
    v->addLayout(pickRow);
    v->addStretch();
    return scrolled(page);
}

// This page is not wrapped in a scroll area, unlike the other four. Lotomania and Quina leave both
// bounds at 0, which leaves their spins unlimited. settings() passes the two values on as they
// stand, without putting them in order.
QWidget *CompleterWindow::buildRangeTab()
{
    const CompleterMember &m = *m_member;
    auto *page = new QWidget;
    auto *g = new QGridLayout(page);
    g->addWidget(new QLabel(QStringLiteral("Escolha um número inicial"), page), 0, 0);
    g->addWidget(makeSpin(QStringLiteral("spe_inicial"), m.rangeMin, m.rangeMax, page), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Escolha um número final"), page), 1, 0);
    g->addWidget(makeSpin(QStringLiteral("spe_final"), m.rangeMin, m.rangeMax, page), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Os números serão sorteados entre\r\n estre intervalo de números"), page), 2, 0,
                 1, 2);
    g->setRowStretch(3, 1);
    g->setColumnStretch(2, 1);
    return page;
}

// The parameter which is 0 for all, 1 for odd and 2 for even, and indexes quadraClear in the row.
// The table passed must be the one of that mode, since settings() later looks for the spins under
// the names in it.
QWidget *CompleterWindow::buildQuadraTab(const QuadraTable &table, int which)
{
    const CompleterMember &m = *m_member;
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    const int perRow = 3;
    // Three groups to a row: the eighth, i = 7, goes to row 2, column 1. The spin takes its name
    // from the group, which is the one link between this cell and the value settings() reads.
    for (size_t i = 0; i < table.groups.size(); ++i) {
        const QuadraGroup &q = table.groups[i];
        auto *cell = new QWidget(page);
        auto *cl = new QVBoxLayout(cell);
        cl->setContentsMargins(0, 0, 0, 0);
        cl->setSpacing(1);
        cl->addWidget(new QLabel(QLatin1String(q.label), cell));
        auto *numbers = new QHBoxLayout;
        numbers->setSpacing(1);
        // The boxes show exactly the numbers the completion takes from the group.
        for (int n : q.numbers) {
            auto *box = new QLineEdit(QString::fromLatin1(twoDigits(n)), cell);
            box->setReadOnly(true);
            box->setFixedWidth(26);
            if (which == 0 && m.allBoxesHint)
                box->setToolTip(utf8(m.allBoxesHint));
            numbers->addWidget(box);
        }
        numbers->addStretch();
        cl->addLayout(numbers);
        cl->addWidget(makeSpin(q.spin, 0, 4, cell), 0, Qt::AlignLeft);
        grid->addWidget(cell, int(i) / perRow, int(i) % perRow);
    }
    v->addLayout(grid);
    // The lone box is filed like other check boxes, so settings() finds it by name and
    // UntickAllBoxes() clears it.
    if (table.lone.name)
        v->addWidget(makeCheck(QLatin1String(table.lone.name), QLatin1String(table.lone.caption), page), 0,
                     Qt::AlignLeft);
    if (which == 1 && m.oddTabNote)
        v->addWidget(new QLabel(utf8(m.oddTabNote), page));
    // A null name, as for the three tabs of Dupla Sena, leaves the button out.
    if (const char *clear = m.quadraClear[which]) {
        auto *b = makeButton(clear, QStringLiteral("Limpar Todos"), page);
        b->onClick = [this] { clearSpinsClick(); };
        v->addWidget(b, 0, Qt::AlignLeft);
    }
    v->addStretch();
    return scrolled(page);
}

// Keys arrive at the list itself, but an item view receives the mouse on its viewport, so the
// filter goes on both. The clicked signal adds the case of a completed click on an item.
void CompleterWindow::watchPickList(BetListView *list)
{
    m_pickLists.append(list);
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(list, &QAbstractItemView::clicked, this, guarded([this, list] { TickListedNumbers(list); }));
}

// ------------------------------------------------------------------ published

void CompleterWindow::InformaNumJogos()
{
    lbNumJogos->setText(LineFiles::gameCountText(lines().lines()));
}

void CompleterWindow::ReceiveLines(const CompactLines &in)
{
    lines().setLines(in);
    InformaNumJogos();
}

// Without append the list is replaced. Either way the argument is copied from and left as it was,
// and the count label is refreshed after the change.
void CompleterWindow::ReceiveLines(const CompactLines &in, bool append)
{
    if (!append) {
        ReceiveLines(in);
        return;
    }
    lines().appendLines(in);
    InformaNumJogos();
}

void CompleterWindow::ReceiveLines(const QStringList &in)
{
    CompactLines all;
    for (const QString &line : in)
        all.append(QStringView(line));
    ReceiveLines(all);
}

// The old lines go first, then the new ones are added singly, so that in Dupla Sena the hook on
// inserted rows works line by line.
void CompleterWindow::FillPickList(const CompactLines &in)
{
    BetListModel *pick = combina_peganumeros->betList();
    pick->clear();
    for (qsizetype i = 0; i < in.count(); ++i)
        pick->add(in.line(i));
}

// Whichever of the two controls was built answers; buildMiddle() makes one or the other.
bool CompleterWindow::keepsListOnLoad() const
{
    return m_keepBox ? m_keepBox->isChecked() : m_keepRadio->isChecked();
}

// Sizes are tried in increasing order, so the smallest wins if several are ticked. 0 means none,
// and gerarCombinacoesClick() answers that with the game's size message.
int CompleterWindow::tickedSize() const
{
    for (size_t i = 0; i < m_member->sizes.size(); ++i)
        if (m_sizes[int(i)]->isChecked())
            return m_member->sizes[i].size;
    return 0;
}

// Copies what the completion needs out of the controls, so that the background work can run on
// plain values and touch no widget.
Completion::Settings CompleterWindow::settings() const
{
    const CompleterMember &m = *m_member;
    Completion::Settings s;
    s.size = tickedSize();
    auto on = [this](const char *name) {
        Controls::RadioButton *r = radio(QLatin1String(name));
        return r && r->isChecked();
    };
    s.parity = on("RdbPar") ? Completion::Parity::Even : on("RdbImpar") ? Completion::Parity::Odd
                                                                          : Completion::Parity::Both;
    // If none of the five pool radios is ticked, as with a plain parity mode, the pool stays at
    // the default of Settings. The same modes leave parity at Both when a pool is chosen.
    if (on("Rdb_Q_todas"))
        s.pool = Completion::Pool::QuadrasAll;
    else if (on("rdb_quais"))
        s.pool = Completion::Pool::Chosen;
    else if (on("Rdb_entre"))
        s.pool = Completion::Pool::Between;
    else if (on("Rdb_Q_Pares"))
        s.pool = Completion::Pool::QuadrasEven;
    else if (on("Rdb_Q_Impares"))
        s.pool = Completion::Pool::QuadrasOdd;
    // Values are collected in the order of the table's groups, so allSpins[0] belongs to Q1. Spins
    // of the tabs not in use are collected too; the pool says which set counts.
    auto spins = [this](const QuadraTable &t) {
        std::vector<int> out;
        for (const QuadraGroup &g : t.groups)
            out.push_back(spin(g.spin)->value());
        return out;
    };
    s.allSpins = spins(m.all);
    s.oddSpins = spins(m.odd);
    s.evenSpins = spins(m.even);
    // The test of the name comes first because a mode without a lone box has no control to look
    // up.
    auto lone = [this](const QuadraTable &t) { return t.lone.name && checkBox(QLatin1String(t.lone.name))->isChecked(); };
    s.allLone = lone(m.all);
    s.oddLone = lone(m.odd);
    s.evenLone = lone(m.even);
    s.rangeFrom = spin(QStringLiteral("spe_inicial"))->value();
    s.rangeTo = spin(QStringLiteral("spe_final"))->value();
    for (int n = 1; n <= m.highest; ++n)
        if (numberBox(n)->isChecked())
            s.chosen.push_back(n);
    return s;
}

// ------------------------------------------------------------------ handlers

void CompleterWindow::abrirArquivosClick()
{
    // The choice is read once, before the dialog, so that loading and the step that joins or
    // replaces follow the same answer.
    const bool keep = keepsListOnLoad();
    std::optional<CompactLines> read = LineFileLoading::askSortedFile(this, keep);
    if (!read)
        return;
    if (keep)
        lines().appendLines(*read);
    else
        lines().setLines(std::move(*read));
    InformaNumJogos();
}

void CompleterWindow::salvarArquivosClick()
{
    LineFileSaving::askAndSave(this, lines().lines(), SaveFilter);
}

void CompleterWindow::confeirJogosClick()
{
    SendBetLines(lines().lines(), m_member->game, m_member->sendMode);
}

void CompleterWindow::limparClick()
{
    lines().clear();
    InformaNumJogos();
}

void CompleterWindow::salvarInternosClick()
{
    LineFileSaving::saveLines(this, matrizlot(), lines().lines());
}

// Reads into a local list first, so a failed read shows its message and leaves the list on screen
// as it was. The lines replace the list even when the player chose to keep games;
// keepsListOnLoad() is not asked here.
void CompleterWindow::abrirInternosClick()
{
    CompactLines read;
    QString error;
    if (!LineFiles::readLines(matrizlot(), read, &error)) {
        Dialogs::errorBox(error);
        return;
    }
    lines().setLines(std::move(read));
    InformaNumJogos();
}

void CompleterWindow::eliminarPedrasClick()
{
    if (lines().isEmpty()) {
        Dialogs::showMessage(
            QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir o eliminador de pedras"));
        return;
    }
    // The remover gets a copy of its own, made off the window's thread (the list may be the
    // whole game); this window takes no input meanwhile, so its list stays as it is.
    // A big list's copy shares its bytes until either window changes its list, so the
    // whole game is not held twice. "Parar" opens nothing.
    CompactLines copy;
    const CompactLines &now = lines().lines();
    if (BackgroundWork::run(this, QStringLiteral("Copiando os jogos..."), [&](BackgroundWork::Control &) { copy = now; })
        == BackgroundWork::Outcome::Stopped)
        return;
    // The radio name tells the remover which game to arrange itself for. The copy is moved over,
    // so nothing here may use it afterwards.
    if (auto *remover = OpenToolWindow<Tfrm_retirar_pedras>(this))
        remover->ReceiveFromCompleter(QLatin1String(m_member->removerRadio), std::move(copy));
}

void CompleterWindow::sairClick()
{
    close();
}

// Works in stages that each may end the run with the list unchanged: no size, no lines, a bad
// token, a refused question, a stop or a failed cut. The settings are taken at the start, so the
// whole run uses one set of values.
void CompleterWindow::gerarCombinacoesClick()
{
    const Completion::Settings s = settings();
    if (s.size == 0) {
        Dialogs::showMessage(utf8(m_member->sizeMessage));
        return;
    }
    if (lines().isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Não há jogos para completar."));
        return;
    }
    // The lines are checked, cut and completed off the window's thread (the list may be
    // the whole game), and read where they stand: the list on screen is replaced only when
    // all is done, and no copy of it is made first.
    const CompactLines &list = lines().lines();
    std::optional<QString> bad;
    if (BackgroundWork::run(this, QStringLiteral("Completando os jogos..."),
                            [&](BackgroundWork::Control &) { bad = Completion::firstBadToken(list); })
        == BackgroundWork::Outcome::Stopped)
        return;
    // The check returns the text to show, and no value means the lines passed.
    if (bad) {
        Dialogs::showMessage(*bad);
        return;
    }
    // One seed per run: the same uniform draws without reseeding before each one.
    Random::reseed();
    // The question first, then the work.
    const int count = Completion::firstLineCount(list);
    // The first line speaks for the whole list. With size 15, a first line of 14 numbers goes
    // straight to completion, while one of 15 or 18 brings up the question. Any answer but Yes
    // shows the refusal and ends the run.
    if (count >= s.size
        && Dialogs::messageDlg(m_completion.sizeQuestion(s.size, count), Dialogs::DlgType::Confirmation,
                               Dialogs::Yes | Dialogs::No)
            != Dialogs::Yes) {
        Dialogs::showMessage(m_completion.sizeRefusal(s.size, count));
        return;
    }
    CompactLines work;
    // Starts true because the path that merely completes does not set it; only a failed cut makes
    // it false.
    bool cut = true;
    const BackgroundWork::Outcome outcome = BackgroundWork::run(
        this, QStringLiteral("Completando os jogos..."), [&](BackgroundWork::Control &) {
            // Shorter lines are completed directly. Longer or equal ones are first cut into a list
            // of their own, then filled up from the pool like the rest, so the original lines are
            // read and not altered. If the cut fails, nothing is completed.
            if (count < s.size) {
                m_completion.completeFromPool(list, work, s);
                return;
            }
            CompactLines shorter;
            cut = m_completion.CutLinesToSize(list, shorter, s.size);
            if (cut)
                m_completion.completeFromPool(shorter, work, s);
        });
    // Stopping is tested before the cut, since after a stop neither the flag nor the result needs
    // to be complete.
    if (outcome == BackgroundWork::Outcome::Stopped)
        return;
    if (!cut) {
        Dialogs::showMessage(QStringLiteral("Erro ao quebrar linha"));
        return;
    }
    lines().setLines(std::move(work));
    InformaNumJogos();
}

// Ticking one size unticks the others, while unticking does nothing more, so the player can end
// with no size at all. The early return also stops the handler from going round again should
// clearing the others call it.
void CompleterWindow::sizeBoxClick(QObject *sender)
{
    auto *box = qobject_cast<Controls::CheckBox *>(sender);
    if (!box || !box->isChecked())
        return;
    for (Controls::CheckBox *other : std::as_const(m_sizes))
        if (other != box)
            other->setChecked(false);
}

void CompleterWindow::ShowModePage()
{
    auto on = [this](const char *name) { return radio(QLatin1String(name))->isChecked(); };
    // The parity modes need no page, so the whole tab control disappears for them.
    pages->setVisible(!(on("RdbPar") || on("RdbImpar") || on("RdbTodos")));
    const std::pair<const char *, const char *> map[] = {{"rdb_quais", "tbsDezenas"},
                                                          {"Rdb_entre", "tbsEntreValores"},
                                                          {"Rdb_Q_todas", "tbsQuadrasLF"},
                                                          {"Rdb_Q_Impares", "tbsQdrImpares"},
                                                          {"Rdb_Q_Pares", "tbsQdrPares"}};
    // Stays at -1 when none of the five page modes is ticked; the current tab is then left alone.
    // Hidden tabs keep their index, so hiding some inside the loop does not upset the later ones.
    int shown = -1;
    for (const auto &[radioName, tabName] : map) {
        const int index = pages->indexOf(tab(QLatin1String(tabName)));
        const bool visible = on(radioName);
        pages->setTabVisible(index, visible);
        if (visible)
            shown = index;
    }
    if (shown >= 0)
        pages->setCurrentIndex(shown);
}

// Reaches beyond the number pad: the sizes, the lone boxes and, outside Lotomania, the box for
// keeping games are in the same map. After it no size is ticked, so a caller that wants one has to
// tick it again.
void CompleterWindow::UntickAllBoxes()
{
    for (Controls::CheckBox *c : std::as_const(m_checks))
        c->setChecked(false);
}

void CompleterWindow::markAllClick()
{
    if (m_keepBox)
        m_keepBox->setChecked(true);
    for (Controls::CheckBox *c : std::as_const(m_numbers))
        c->setChecked(true);
    for (const QuadraTable *t : {&m_member->all, &m_member->odd, &m_member->even})
        if (t->lone.name)
            checkBox(QLatin1String(t->lone.name))->setChecked(true);
    // Sizes exclude each other in sizeBoxClick(), so where a tick reaches that handler the last of
    // the sequence is the one that stays. Quina's row runs from 2 to 7 and then names 5 again.
    for (int size : m_member->markAllSizeOrder)
        sizeBox(size)->setChecked(true);
}

// One button clears the spins of the three quadra tabs and the range tab together, whichever tab
// it stands on.
void CompleterWindow::clearSpinsClick()
{
    for (Controls::SpinEdit *s : std::as_const(m_allSpins))
        s->setValue(0);
}

// Makes the pad mirror the list's current line: clear the boxes, tick the line's numbers, then
// tick the game's pick size, which the clearing has just removed.
void CompleterWindow::TickListedNumbers(BetListView *list)
{
    BetListModel *model = list->betList();
    const int row = model->itemIndex();
    const bool selected = row >= 0 && row < model->count();
    // Lotofácil leaves before anything is cleared, so its ticks survive when no line is selected.
    // In the other games the boxes are cleared first and the method then ends.
    if (m_member->pickNeedsSelection && !selected)
        return;
    UntickAllBoxes();
    const QByteArray line = selected ? model->bytes(row).toByteArray() : QByteArray();
    // A blank line ends here except in Lotofácil, which goes on with no numbers and ticks its pick
    // size alone.
    if (!selected || (line.trimmed().isEmpty() && !m_member->pickNeedsSelection))
        return;
    // Pieces are matched as text, so "07" finds its box and "7" does not. Pieces without a box,
    // such as a number above the game's highest, are passed over.
    for (QByteArrayView piece : LineFiles::pieces(line))
        if (Controls::CheckBox *box = m_byText.value(piece.toByteArray()))
            box->setChecked(true);
    sizeBox(m_member->pickSize)->setChecked(true);
}

void CompleterWindow::mirrorFileClick()
{
    // Lotomania leaves quietly when the file is missing; Lotofácil goes on and lets the failed
    // read produce the message. A file that exists but cannot be read is reported in both.
    if (!m_member->mirrorFileMissingTold && !LineFiles::mirrorFileExists())
        return;
    CompactLines read;
    QString error;
    if (!LineFiles::readMirrorFile(read, &error)) {
        Dialogs::errorBox(error);
        return;
    }
    FillPickList(read);
}

// Quadrant 4 starts at row 3 and column 6 and ticks 36–40, 46–50 and 56–60. The numbers must exist
// on the pad, which holds for Mega-Sena, the one row that builds these buttons. Earlier ticks
// stay, so quadrants can be combined.
void CompleterWindow::quadrantClick(int quadrant)
{
    // Halves 01–30 and 31–60; in each row the numbers ending in 1–5 or in 6–0.
    const int firstRow = quadrant <= 2 ? 0 : 3;
    const int firstColumn = quadrant % 2 == 1 ? 1 : 6;
    for (int row = firstRow; row < firstRow + 3; ++row)
        for (int c = firstColumn; c < firstColumn + 5; ++c)
            numberBox(row * 10 + c)->setChecked(true);
}

// Gathers the distinct numbers of the whole list into one line and finds the longest line. From
// "01 02 03" and "02 05" it puts 3 in the spin, shows 4 in the label and adds "01 02 03 05" to
// lstnumeros2.
void CompleterWindow::SpeedButton18Click()
{
    spinCompletar->setValue(0);
    std::set<int> used;
    int longest = 0;
    const CompactLines &all = lines().lines();
    for (qsizetype i = 0; i < all.count(); ++i) {
        const QList<QByteArrayView> numbers = LineFiles::pieces(all.line(i));
        if (numbers.isEmpty())
            continue;
        longest = std::max(longest, int(numbers.size()));
        for (QByteArrayView t : numbers) {
            bool ok = false;
            const int v = t.toByteArray().toInt(&ok);
            // "00" is stored as 100, so the ordered set places it last and twoDigits() writes it
            // as "00" again. Pieces that are not numbers are left out here but have already
            // counted towards the longest line.
            if (ok)
                used.insert(v == 0 ? 100 : v);
        }
    }
    spinCompletar->setValue(longest);
    Label49->setText(QStringLiteral("Todas as Pedras utilizadas na combinação (%1)").arg(used.size()));
    if (used.empty())
        return;
    QByteArray line;
    for (int v : used) {
        if (!line.isEmpty())
            line.append(' ');
        line.append(twoDigits(v));
    }
    // The line is added and not exchanged, so repeated clicks build up a list for
    // SpeedButton17Click() to work on.
    lstnumeros2->betList()->add(QByteArrayView(line));
}

// For each line of lstnumeros2, writes the ticked numbers that the line does not hold. With 01 02
// 03 04 ticked, the line "02 04" gives "01 03". The pool is the ticked boxes and not the whole
// game.
void CompleterWindow::SpeedButton17Click()
{
    BetListModel *mirror = listespelho2->betList();
    mirror->clear();
    std::vector<QByteArray> pool;
    for (int n = 1; n <= m_member->highest; ++n)
        if (numberBox(n)->isChecked())
            pool.push_back(twoDigits(n));
    const CompactLines &source = lstnumeros2->betList()->lines();
    CompactLines out;
    for (qsizetype i = 0; i < source.count(); ++i) {
        const QList<QByteArrayView> in = LineFiles::pieces(source.line(i));
        QByteArray line;
        // The comparison is between texts, so both sides need the two-digit form. A space follows
        // each number, the last one included.
        for (const QByteArray &p : pool)
            if (!in.contains(QByteArrayView(p))) {
                line.append(p);
                line.append(' ');
            }
        // Appended even when nothing is left over, so row i of the mirror keeps matching row i of
        // the source.
        out.append(QByteArrayView(line));
    }
    mirror->appendLines(out);
}

void CompleterWindow::videosClick()
{
    OutsideAddresses::openInBrowser(QLatin1String(m_member->videoKey));
}

// Entering the list prepares it for typing: it is emptied, or, when games are to be kept, a blank
// line is added at the end.
void CompleterWindow::LstNumerosEnter()
{
    if (!keepsListOnLoad())
        lines().clear();
    else
        lines().add(QByteArrayView());
    InformaNumJogos();
}

// ------------------------------------------------------------------ events

bool CompleterWindow::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (watched == LstNumeros && e->type() == QEvent::FocusIn && m_member->focusEmptiesList) {
            // Only the player's move into the list counts, never activation (its MDI frame
            // gives the focus to its first control as a Tab would) or code.
            const Qt::FocusReason why = static_cast<QFocusEvent *>(e)->reason();
            if (why == Qt::MouseFocusReason || (m_tabbing && (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason)))
                LstNumerosEnter();
        }
        // The key is taken on release, when the press has already moved the current row. A mouse
        // press reaches this filter before the view has handled it, so the ticking is queued and
        // runs once the new row is current.
        for (BetListView *list : std::as_const(m_pickLists)) {
            if (watched == list && e->type() == QEvent::KeyRelease)
                TickListedNumbers(list);
            else if (watched == list->viewport() && e->type() == QEvent::MouseButtonPress)
                QMetaObject::invokeMethod(this, guarded([this, list] { TickListedNumbers(list); }), Qt::QueuedConnection);
        }
        if (m_oddTabArea && watched == m_oddTabArea && e->type() == QEvent::MouseButtonPress)
            ShowModePage();
        // The events are watched and not swallowed: after the work here they go on to the control
        // as usual.
        return QWidget::eventFilter(watched, e);
    });
}

bool CompleterWindow::focusNextPrevChild(bool next)
{
    // The focus change happens inside the base call, so the FocusIn seen by eventFilter() finds
    // the flag set. The rollback restores it on leaving, also when an exception passes through.
    const QScopedValueRollback<bool> tabbing(m_tabbing, true);
    return QWidget::focusNextPrevChild(next);
}

void CompleterWindow::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // Mega-Sena has no side panel in its row and skips this. A row that names a panel must
        // name its button too, since both are passed on.
        if (m_member->sidePanel)
            ShowMainControls({QLatin1String(m_member->sidePanel), QLatin1String(m_member->sidePanelButton)});
        QWidget::showEvent(e);
    });
}

void CompleterWindow::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        // Closing hides the button alone; the panel shown by showEvent() stays visible.
        if (m_member->sidePanelButton)
            HideMainControls({QLatin1String(m_member->sidePanelButton)});
        QWidget::closeEvent(e);
    });
}

// ------------------------------------------------------------------ the five windows

Tfrm_combinacao_lotofacil::Tfrm_combinacao_lotofacil(QWidget *owner)
    : CompleterWindow(completerMember(GameCode::Lotofacil), owner)
{
}

Tfrm_combinacao_duplasena::Tfrm_combinacao_duplasena(QWidget *owner)
    : CompleterWindow(completerMember(GameCode::DuplaSena), owner)
{
}

Tfrm_combinacao_megasena::Tfrm_combinacao_megasena(QWidget *owner)
    : CompleterWindow(completerMember(GameCode::MegaSena), owner)
{
}

Tfrm_combinacao_lotomania::Tfrm_combinacao_lotomania(QWidget *owner)
    : CompleterWindow(completerMember(GameCode::Lotomania), owner)
{
}

Tfrm_combinacao_quina::Tfrm_combinacao_quina(QWidget *owner)
    : CompleterWindow(completerMember(GameCode::Quina), owner)
{
}

// These objects exist for the effect of their constructors, which run during static
// initialization; nothing below uses them by name. A new completer class needs its own line here
// and a case in OpenCompleter().
static const ToolWindowClass<Tfrm_combinacao_lotofacil> registerLotofacil;
static const ToolWindowClass<Tfrm_combinacao_duplasena> registerDuplaSena;
static const ToolWindowClass<Tfrm_combinacao_megasena> registerMegaSena;
static const ToolWindowClass<Tfrm_combinacao_lotomania> registerLotomania;
static const ToolWindowClass<Tfrm_combinacao_quina> registerQuina;

CompleterWindow *OpenCompleter(GameCode game, QWidget *owner)
{
    switch (game) {
    case GameCode::Lotofacil: return OpenToolWindow<Tfrm_combinacao_lotofacil>(owner);
    case GameCode::DuplaSena: return OpenToolWindow<Tfrm_combinacao_duplasena>(owner);
    case GameCode::MegaSena: return OpenToolWindow<Tfrm_combinacao_megasena>(owner);
    case GameCode::Lotomania: return OpenToolWindow<Tfrm_combinacao_lotomania>(owner);
    case GameCode::Quina: return OpenToolWindow<Tfrm_combinacao_quina>(owner);
    }
    // A game without a completer gives null, so callers must test the result. This differs from
    // completerMember(), which falls back to Lotofácil.
    return nullptr;
}
