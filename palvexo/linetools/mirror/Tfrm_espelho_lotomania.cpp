/*
 * Runs the mirror window: lines received on the first tab are compared with the numbers ticked on
 * a 10 by 10 pad, and what each line lacks appears on the second tab. The constructor builds both
 * tabs, and the buttons are wired by object name through m_buttons. From listespelho, lines can
 * move on to listespera, to the mirror file, or to the checker, completer and combiner windows;
 * chosenList decides which list those windows get. A caller with lines ready comes in through
 * OpenMirrorFor, which opens the window and then loads game and lines with ReceiveFromCombiner.
 */
#include "Tfrm_espelho_lotomania.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "CompleterWindow.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "LineFileLoading.h"
#include "LineFileSaving.h"
#include "LineFiles.h"
#include "MirrorLogic.h"
#include "ToolWindows.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString SaveFilter = QStringLiteral("txt|*.txt|apo|*.apo");

QString refusalText()
{
    return QStringLiteral("Você tem que gerar algum ou alguns jogos para abrir a conferência");
}

// One game's pair of buttons. The check and completer names become keys of m_buttons, so they must
// match the strings in buildMirrorTab's handler table. The captions hold accented UTF-8, hence
// fromUtf8 where they are used. A row's position matters too: ReceiveFromCombiner compares it with
// Mirror::gameIndex, so the rows must keep the order of Games in MirrorLogic.cpp.
struct GameButtons {
    GameCode game;
    const char *check;
    const char *checkCaption;
    const char *completer;
    const char *completerCaption;
};

// In rg_loterias order.
const GameButtons Buttons[] = {
    {GameCode::Lotofacil, "spb_confer_lotofacil", "Conferência da Lotofácil", "spb_completa_lotofacil",
     "Completar jogos da Lotofácil"},
    {GameCode::DuplaSena, "spb_dplsena", "Conferência da Dupla Sena", "spb_completa_duplasena",
     "Completar jogos da Dupla Sena"},
    {GameCode::MegaSena, "spb_msena", "Conferência da Mega Sena", "spb_completa_megasena",
     "Completar jogos da Mega Sena"},
    {GameCode::Quina, "spb_quina", "Conferência da Quina", "spb_completa_quina", "Completar jogos da Quina"},
    {GameCode::Lotomania, "spb_lotomania", "Conferência da Lotomania", "spb_completa_lotomania",
     "Completar jogos da Lotomania"},
};

// With a gap of 4 the five buttons start 156 apart: the last runs from 8 + 4 * 156 = 632 to 784,
// clear of SpeedButton9, which shares the lower row and starts at 840.
constexpr int ButtonWidth = 152;
constexpr int ButtonHeight = 30;

// A caption that would not fit the fixed width is drawn a little smaller.
void fitCaption(QWidget *b)
{
    // Steps of half a point end when the text plus 14 pixels fits or the size is down to 6; a font
    // sized in pixels reports -1 and is left alone. The loop measures against the button's width,
    // so callers set the geometry first.
    QFont f = b->font();
    const QString text = static_cast<QAbstractButton *>(b)->text();
    while (QFontMetrics(f).horizontalAdvance(text) + 14 > b->width() && f.pointSizeF() > 6)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    b->setFont(f);
}

} // namespace

// The tabs come before setGameIndex, which works on the m_games radios that buildReceiveTab
// appends. Lotofácil, index 0, is the starting game.
Tfrm_espelho_lotomania::Tfrm_espelho_lotomania(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("frm_espelho_lotomania"));
    setWindowTitle(QStringLiteral("frm_espelho_lotomania"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1);
    buildReceiveTab();
    buildMirrorTab();
    PageControl1->setCurrentWidget(TabSheet1);
    setFixedSize(947, 588);
    setGameIndex(0);
}

Tfrm_espelho_lotomania::~Tfrm_espelho_lotomania() = default;

// These four are shorthands for the models inside the list views. They dereference the view
// pointers, so they can be used once both build methods have run.
BetListModel &Tfrm_espelho_lotomania::received() const { return *LstNumeros->betList(); }
BetListModel &Tfrm_espelho_lotomania::picks() const { return *pega_numeros->betList(); }
BetListModel &Tfrm_espelho_lotomania::mirror() const { return *listespelho->betList(); }
BetListModel &Tfrm_espelho_lotomania::waiting() const { return *listespera->betList(); }

// Creates a button and files it in m_buttons under its object name, where the handler loops find
// it. Names must be unique in the window, because inserting an existing key replaces the earlier
// button. Without a caption the button is icon-only, so a visible one needs an icon from the
// caller.
Controls::SpeedButton *Tfrm_espelho_lotomania::makeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new Controls::SpeedButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    m_buttons.insert(b->objectName(), b);
    return b;
}

// ------------------------------------------------------------------ building

void Tfrm_espelho_lotomania::buildReceiveTab()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Recebe"));
    auto *columns = new QHBoxLayout(TabSheet1);

    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);
    LstNumeros = new BetListView(TabSheet1);
    LstNumeros->setObjectName(QStringLiteral("LstNumeros"));
    left->addWidget(LstNumeros, 1);
    lbNumJogos = new QLabel(QStringLiteral("Jogos"), TabSheet1);
    lbNumJogos->setObjectName(QStringLiteral("lbNumJogos"));
    QFont bold(QStringLiteral("Verdana"));
    bold.setBold(true);
    lbNumJogos->setFont(bold);
    left->addWidget(lbNumJogos);

    auto *group1 = new QGroupBox(TabSheet1);
    group1->setObjectName(QStringLiteral("GroupBox1"));
    auto *g1 = new QGridLayout(group1);
    g1->addWidget(makeButton("SpeedButton1", QStringLiteral("abrir arquivos"), group1), 0, 0);
    g1->addWidget(makeButton("SpeedButton2", QStringLiteral("Salvar arquivos"), group1), 0, 1);
    g1->addWidget(makeButton("SpeedButton4", QStringLiteral("Limpar"), group1), 0, 2);
    g1->addWidget(makeButton("SpeedButton11", QStringLiteral("Espelho"), group1), 1, 0);
    g1->addWidget(makeButton("BitBtn1", QStringLiteral("&Sair"), group1), 1, 1);
    auto *fromFile = makeButton("SpeedButton19", QString(), group1);
    fromFile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    g1->addWidget(fromFile, 1, 2);
    // Hidden and in no layout, yet it has to exist: the handler loop looks SpeedButton8 up and
    // dereferences the result.
    auto *count = makeButton("SpeedButton8", QString(), group1);
    count->hide();
    cb_concatenar = new Controls::RadioButton(QStringLiteral("Não Limpar Jogos"), group1);
    cb_concatenar->setObjectName(QStringLiteral("cb_concatenar"));
    RadioButton1 = new Controls::RadioButton(QStringLiteral("Limpar"), group1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    g1->addWidget(cb_concatenar, 2, 0, 1, 2);
    g1->addWidget(RadioButton1, 2, 2);
    left->addWidget(group1);

    auto *group2 = new QGroupBox(TabSheet1);
    group2->setObjectName(QStringLiteral("GroupBox2"));
    auto *g2 = new QVBoxLayout(group2);
    g2->setSpacing(1);
    RdbPar = new Controls::RadioButton(QStringLiteral("Somente Números Pares"), group2);
    RdbPar->setObjectName(QStringLiteral("RdbPar"));
    RdbImpar = new Controls::RadioButton(QStringLiteral("Somente Números Ímpares"), group2);
    RdbImpar->setObjectName(QStringLiteral("RdbImpar"));
    rdb_quais = new Controls::RadioButton(QStringLiteral("Quais números"), group2);
    rdb_quais->setObjectName(QStringLiteral("rdb_quais"));
    for (auto *r : {RdbPar, RdbImpar, rdb_quais})
        g2->addWidget(r);
    left->addWidget(group2);

    auto *games = new QGroupBox(QStringLiteral("LOTERIA"), TabSheet1);
    games->setObjectName(QStringLiteral("rg_loterias"));
    auto *gl = new QHBoxLayout(games);
    const char *items[] = {"Lotofácil", "Dupla Sena", "Mega Sena", "Quina", "Lotomania"};
    // The position in m_games is the game index that gameIndex, setGameIndex and Mirror::rangeOf
    // work with.
    for (int i = 0; i < 5; ++i) {
        auto *r = new Controls::RadioButton(QString::fromUtf8(items[i]), games);
        r->setObjectName(QStringLiteral("rg_loterias_%1").arg(i));
        gl->addWidget(r);
        m_games.append(r);
    }
    left->addWidget(games);

    // The pad.
    auto *pad = new QTabWidget(TabSheet1);
    pad->setObjectName(QStringLiteral("pg_lotomania"));
    auto *dezenas = new QWidget;
    dezenas->setObjectName(QStringLiteral("tbsDezenas"));
    pad->addTab(dezenas, QStringLiteral("Dezenas"));
    columns->addWidget(pad);
    auto *dv = new QVBoxLayout(dezenas);
    auto *grid = new QGridLayout;
    grid->setSpacing(1);
    dv->addLayout(grid);
    // The column boxes take the names CheckBox3 to CheckBox12 through c + 2, which leaves 1, 2 and
    // 13 to 20 for the row boxes.
    const int rowNames[] = {1, 2, 13, 14, 15, 16, 17, 18, 19, 20};
    for (int c = 1; c <= 10; ++c) {
        auto *box = new Controls::CheckBox(dezenas);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(c + 2));
        grid->addWidget(box, 0, c, Qt::AlignCenter);
        m_columns.append(box);
    }
    for (int r = 1; r <= 10; ++r) {
        auto *box = new Controls::CheckBox(dezenas);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(rowNames[r - 1]));
        grid->addWidget(box, r, 0);
        m_rows.append(box);
    }
    // Number n sits at m_numbers[n - 1], and the other methods index the pad that way. Row 0 and
    // column 0 of the grid hold the column and row boxes, so 37 lands in row 36 / 10 + 1 = 4,
    // column 36 % 10 + 1 = 7. The hundredth box reads "00", the text Mirror::buildPool gives it
    // too, and has that key in m_byText.
    for (int n = 1; n <= 100; ++n) {
        const QByteArray text = n == 100 ? QByteArray("00") : QByteArray::number(n).rightJustified(2, '0');
        auto *box = new Controls::CheckBox(QString::fromLatin1(text), dezenas);
        box->setObjectName(QStringLiteral("CB%1").arg(n, 3, 10, QLatin1Char('0')));
        // A hidden box keeps its cell, so the row boxes stay beside their rows.
        QSizePolicy keep = box->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        box->setSizePolicy(keep);
        grid->addWidget(box, (n - 1) / 10 + 1, (n - 1) % 10 + 1);
        m_numbers.append(box);
        m_byText.insert(text, box);
    }
    for (Controls::CheckBox *b : std::as_const(m_rows))
        b->onClick = [this](QObject *s) { lineBoxClick(s); };
    for (Controls::CheckBox *b : std::as_const(m_columns))
        b->onClick = [this](QObject *s) { lineBoxClick(s); };
    auto *tools = new QHBoxLayout;
    tools->addWidget(makeButton("SpeedButton6", QStringLiteral("Limpar Todos"), dezenas));
    tools->addWidget(makeButton("SpeedButton10", QStringLiteral("Marcar todos"), dezenas));
    tools->addWidget(makeButton("SpeedButton17", QStringLiteral("Marcar Pares"), dezenas));
    tools->addWidget(makeButton("SpeedButton18", QStringLiteral("Marcar Impares"), dezenas));
    dv->addLayout(tools);
    pega_numeros = new BetListView(dezenas);
    pega_numeros->setObjectName(QStringLiteral("pega_numeros"));
    // Keys reach the list itself and mouse presses its viewport, so the filter is needed on both.
    pega_numeros->installEventFilter(this);
    pega_numeros->viewport()->installEventFilter(this);
    connect(pega_numeros, &QAbstractItemView::clicked, this, guarded([this] { pega_numerosClick(); }));
    dv->addWidget(pega_numeros, 1);
    auto *pickTools = new QHBoxLayout;
    pickTools->addWidget(makeButton("SpeedButton5", QStringLiteral("abrir arquivos"), dezenas));
    pickTools->addWidget(makeButton("SpeedButton7", QStringLiteral("Limpar"), dezenas));
    pickTools->addStretch();
    dv->addLayout(pickTools);

    for (int i = 0; i < 5; ++i)
        m_games[i]->onClick = [this] { rg_loteriasClick(); };
    RdbPar->onClick = [this] { RdbParClick(); };
    RdbImpar->onClick = [this] { RdbImparClick(); };
    rdb_quais->onClick = [this] { rdb_quaisClick(); };
    const std::pair<const char *, void (Tfrm_espelho_lotomania::*)()> handlers[] = {
        {"SpeedButton1", &Tfrm_espelho_lotomania::SpeedButton1Click},
        {"SpeedButton2", &Tfrm_espelho_lotomania::SpeedButton2Click},
        {"SpeedButton4", &Tfrm_espelho_lotomania::SpeedButton4Click},
        {"SpeedButton11", &Tfrm_espelho_lotomania::SpeedButton11Click},
        {"BitBtn1", &Tfrm_espelho_lotomania::BitBtn1Click},
        {"SpeedButton19", &Tfrm_espelho_lotomania::SpeedButton19Click},
        {"SpeedButton8", &Tfrm_espelho_lotomania::SpeedButton8Click},
        {"SpeedButton6", &Tfrm_espelho_lotomania::SpeedButton6Click},
        {"SpeedButton10", &Tfrm_espelho_lotomania::SpeedButton10Click},
        {"SpeedButton17", &Tfrm_espelho_lotomania::SpeedButton17Click},
        {"SpeedButton18", &Tfrm_espelho_lotomania::SpeedButton18Click},
        {"SpeedButton5", &Tfrm_espelho_lotomania::SpeedButton5Click},
        {"SpeedButton7", &Tfrm_espelho_lotomania::SpeedButton7Click},
    };
    // A key missing from m_buttons would give a null pointer here, so each name in the table must
    // have passed through makeButton above. The capture copies the member pointer, which lets the
    // click work after the local table is gone.
    for (const auto &[name, handler] : handlers)
        m_buttons.value(QLatin1String(name))->onClick = [this, h = handler] { (this->*h)(); };
}

void Tfrm_espelho_lotomania::buildMirrorTab()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Espelho"));
    QWidget *p = TabSheet2;

    // Three radios of one group: the list the hand-offs pass on.
    cb_conferencia1 = new Controls::RadioButton(QStringLiteral("Enviar para conferência"), p);
    cb_conferencia1->setObjectName(QStringLiteral("cb_conferencia1"));
    cb_conferencia1->setGeometry(8, 6, 200, 22);
    cb_conferencia1->setChecked(true);
    cb_conferencia2 = new Controls::RadioButton(QStringLiteral("Enviar para conferência"), p);
    cb_conferencia2->setObjectName(QStringLiteral("cb_conferencia2"));
    cb_conferencia2->setGeometry(520, 6, 200, 22);
    concatenar2w = new Controls::RadioButton(QStringLiteral("Unir Jogos"), p);
    concatenar2w->setObjectName(QStringLiteral("concatenar2w"));
    concatenar2w->setGeometry(760, 6, 150, 22);

    listespelho = new BetListView(p);
    listespelho->setObjectName(QStringLiteral("listespelho"));
    listespelho->betList()->setSelectionMode(BetListModel::SelectionMode::Multi);
    listespelho->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listespelho->setGeometry(8, 30, 456, 349);
    lbnumjogosespelho = new QLabel(QStringLiteral("Jogos"), p);
    lbnumjogosespelho->setObjectName(QStringLiteral("lbnumjogosespelho"));
    QFont bold(QStringLiteral("Verdana"));
    bold.setBold(true);
    lbnumjogosespelho->setFont(bold);
    lbnumjogosespelho->setGeometry(8, 384, 456, 20);
    makeButton("SpeedButton3", QStringLiteral("Limpar"), p)->setGeometry(8, 406, 80, 26);
    makeButton("SpeedButton12", QStringLiteral(">>>"), p)->setGeometry(470, 190, 44, 26);
    listespera = new BetListView(p);
    listespera->setObjectName(QStringLiteral("listespera"));
    listespera->setGeometry(520, 30, 401, 349);
    makeButton("SpeedButton13", QStringLiteral("Limpar"), p)->setGeometry(520, 384, 80, 26);
    concatenar2 = new Controls::CheckBox(QStringLiteral("Unir Jogos"), p);
    concatenar2->setObjectName(QStringLiteral("concatenar2"));
    concatenar2->setGeometry(610, 386, 150, 22);
    auto *save1 = makeButton("SpeedButton16", QString(), p);
    save1->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    save1->setGeometry(100, 406, 28, 26);
    auto *save2 = makeButton("SpeedButton20", QString(), p);
    save2->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    save2->setGeometry(134, 406, 28, 26);
    makeButton("SpeedButton9", QStringLiteral("Fechar"), p)->setGeometry(840, 504, 80, ButtonHeight);

    // The game buttons: completers in the row above the checks, as laid out before a game is set.
    for (int i = 0; i < 5; ++i) {
        auto *check = makeButton(Buttons[i].check, QString::fromUtf8(Buttons[i].checkCaption), p);
        check->setGeometry(8 + i * (ButtonWidth + 4), 504, ButtonWidth, ButtonHeight);
        fitCaption(check);
        check->hide();
        auto *completer = makeButton(Buttons[i].completer, QString::fromUtf8(Buttons[i].completerCaption), p);
        completer->setGeometry(8 + i * (ButtonWidth + 4), 470, ButtonWidth, ButtonHeight);
        fitCaption(completer);
        // Before a game is set, no check shows and Dupla Sena's completer is the one completer
        // visible. ReceiveFromCombiner then shows one of each and moves them side by side.
        completer->setVisible(Buttons[i].game == GameCode::DuplaSena);
    }
    auto *eliminate = makeButton("spb_eliminarpedras", QStringLiteral("Eliminar Pedras"), p);
    eliminate->setGeometry(520, 436, 130, ButtonHeight);
    auto *composite = makeButton("SpeedButton14", QString(), p);
    composite->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    composite->setGeometry(660, 436, 32, ButtonHeight);
    auto *compositeLm = makeButton("spb_concatenar", QString(), p);
    compositeLm->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    compositeLm->setGeometry(700, 436, 32, ButtonHeight);

    const std::pair<const char *, void (Tfrm_espelho_lotomania::*)()> handlers[] = {
        {"SpeedButton3", &Tfrm_espelho_lotomania::SpeedButton3Click},
        {"SpeedButton12", &Tfrm_espelho_lotomania::SpeedButton12Click},
        {"SpeedButton13", &Tfrm_espelho_lotomania::SpeedButton13Click},
        {"SpeedButton16", &Tfrm_espelho_lotomania::SpeedButton16Click},
        {"SpeedButton20", &Tfrm_espelho_lotomania::SpeedButton20Click},
        {"SpeedButton9", &Tfrm_espelho_lotomania::SpeedButton9Click},
        {"spb_confer_lotofacil", &Tfrm_espelho_lotomania::spb_confer_lotofacilClick},
        {"spb_dplsena", &Tfrm_espelho_lotomania::spb_dplsenaClick},
        {"spb_msena", &Tfrm_espelho_lotomania::spb_msenaClick},
        {"spb_lotomania", &Tfrm_espelho_lotomania::spb_lotomaniaClick},
        {"spb_quina", &Tfrm_espelho_lotomania::spb_quinaClick},
        {"spb_completa_lotofacil", &Tfrm_espelho_lotomania::spb_completa_lotofacilClick},
        {"spb_completa_duplasena", &Tfrm_espelho_lotomania::spb_completa_duplasenaClick},
        {"spb_completa_megasena", &Tfrm_espelho_lotomania::spb_completa_megasenaClick},
        {"spb_completa_lotomania", &Tfrm_espelho_lotomania::spb_completa_lotomaniaClick},
        {"spb_completa_quina", &Tfrm_espelho_lotomania::spb_completa_quinaClick},
        {"spb_eliminarpedras", &Tfrm_espelho_lotomania::spb_eliminarpedrasClick},
        {"SpeedButton14", &Tfrm_espelho_lotomania::SpeedButton14Click},
        {"spb_concatenar", &Tfrm_espelho_lotomania::spb_concatenarClick},
    };
    for (const auto &[name, handler] : handlers)
        m_buttons.value(QLatin1String(name))->onClick = [this, h = handler] { (this->*h)(); };
}

// ------------------------------------------------------------------ game and pad

int Tfrm_espelho_lotomania::gameIndex() const
{
    // Without a ticked radio the result is -1, which Mirror::rangeOf turns into 0: the pad then
    // hides its numbers and the pool comes out empty.
    for (int i = 0; i < m_games.size(); ++i)
        if (m_games[i]->isChecked())
            return i;
    return -1;
}

void Tfrm_espelho_lotomania::setGameIndex(int index)
{
    if (index >= 0 && index < m_games.size())
        m_games[index]->setChecked(true);
}

// Shows the numbers the game has: Quina leaves 1 to 80 visible and hides 81 to 100. Hiding does
// not untick, but ticks on hidden boxes do not count, since buildPool stops at the same range.
void Tfrm_espelho_lotomania::rg_loteriasClick()
{
    const int range = Mirror::rangeOf(gameIndex());
    for (int n = 1; n <= 100; ++n)
        m_numbers[n - 1]->setVisible(n <= range);
}

// Called from the first showEvent. The pad is cut to size here for Lotofácil and Dupla Sena; with
// another game its visibility is left as it stands.
void Tfrm_espelho_lotomania::FormShow()
{
    PageControl1->setCurrentWidget(TabSheet1);
    const int index = gameIndex();
    if (index == 0 || index == 1)
        rg_loteriasClick();
}

// Serves row boxes and column boxes alike and tells them apart by the list that holds the sender.
// indexOf gives -1 for a miss, so after adding 1 a zero means not in this list. Row box 3 sets 21
// to 30; column box 3 sets 3, 13 and so on to 93. Hidden numbers are set too.
void Tfrm_espelho_lotomania::lineBoxClick(QObject *sender)
{
    auto *box = qobject_cast<Controls::CheckBox *>(sender);
    if (!box)
        return;
    const bool on = box->isChecked();
    if (const int r = int(m_rows.indexOf(box)) + 1; r > 0) {
        for (int n = 10 * (r - 1) + 1; n <= 10 * r; ++n)
            m_numbers[n - 1]->setChecked(on);
    } else if (const int c = int(m_columns.indexOf(box)) + 1; c > 0) {
        setColumn(c, on);
    }
}

void Tfrm_espelho_lotomania::setColumn(int column, bool on)
{
    for (int n = column; n <= 100; n += 10)
        m_numbers[n - 1]->setChecked(on);
}

void Tfrm_espelho_lotomania::SpeedButton10Click()
{
    for (Controls::CheckBox *b : std::as_const(m_numbers))
        b->setChecked(true);
    for (Controls::CheckBox *b : std::as_const(m_rows))
        b->setChecked(true);
    for (Controls::CheckBox *b : std::as_const(m_columns))
        b->setChecked(true);
    // concatenar2 sits on the mirror tab but follows this button: once it is ticked,
    // SpeedButton12Click adds to listespera instead of replacing its lines.
    concatenar2->setChecked(true);
}

// Clears the pad for the handlers that then tick numbers of their own. It unticks concatenar2 as
// well, so afterwards SpeedButton12Click empties listespera before adding, unless the box is
// ticked again.
void Tfrm_espelho_lotomania::UntickAllBoxes()
{
    for (Controls::CheckBox *b : std::as_const(m_numbers))
        b->setChecked(false);
    for (Controls::CheckBox *b : std::as_const(m_rows))
        b->setChecked(false);
    for (Controls::CheckBox *b : std::as_const(m_columns))
        b->setChecked(false);
    concatenar2->setChecked(false);
}

void Tfrm_espelho_lotomania::SpeedButton6Click()
{
    UntickAllBoxes();
}

// Column c holds the numbers ending in c, and column 10 those ending in 0, so the even columns
// hold the even numbers. The column boxes are set here; lineBoxClick is what passes a box's state
// on to its ten numbers.
void Tfrm_espelho_lotomania::SpeedButton17Click()
{
    for (int c : {2, 4, 6, 8, 10})
        columnBox(c)->setChecked(true);
    for (int c : {1, 3, 5, 7, 9})
        columnBox(c)->setChecked(false);
}

void Tfrm_espelho_lotomania::SpeedButton18Click()
{
    for (int c : {1, 3, 5, 7, 9})
        columnBox(c)->setChecked(true);
    for (int c : {2, 4, 6, 8, 10})
        columnBox(c)->setChecked(false);
}

// Ticks the numbers directly and leaves the row and column boxes clear. The evens up to 100 are
// ticked whatever the game; buildPool keeps those in range, so Lotofácil gets the twelve from 02
// to 24.
void Tfrm_espelho_lotomania::RdbParClick()
{
    UntickAllBoxes();
    for (int n = 2; n <= 100; n += 2)
        m_numbers[n - 1]->setChecked(true);
}

// Works like RdbParClick; for Lotofácil the pool becomes the thirteen odd numbers from 01 to 25.
void Tfrm_espelho_lotomania::RdbImparClick()
{
    UntickAllBoxes();
    for (int n = 1; n <= 99; n += 2)
        m_numbers[n - 1]->setChecked(true);
}

void Tfrm_espelho_lotomania::rdb_quaisClick()
{
    UntickAllBoxes();
}

// Copies the current row of pega_numeros to the pad. The pad is cleared before the row is checked,
// so having no current row means an empty pad. Pieces are matched as text: "07" and "00" find a
// box, while "7" finds none and is skipped.
void Tfrm_espelho_lotomania::TickListedNumbers()
{
    UntickAllBoxes();
    const int row = picks().itemIndex();
    if (row < 0 || row >= picks().count())
        return;
    for (QByteArrayView piece : LineFiles::pieces(picks().bytes(row)))
        if (Controls::CheckBox *box = m_byText.value(piece.toByteArray()))
            box->setChecked(true);
}

void Tfrm_espelho_lotomania::pega_numerosClick()
{
    TickListedNumbers();
}

// ------------------------------------------------------------------ lists and files

std::vector<QByteArray> Tfrm_espelho_lotomania::BuildMirrorPool() const
{
    // What counts is whether a box is ticked, not whether it shows; the game's range limits the
    // pool.
    return Mirror::buildPool(gameIndex(), [this](int n) { return m_numbers[n - 1]->isChecked(); });
}

// Replaces listespelho with one result per received line. With 01 to 05 ticked, the line "02 04"
// becomes "01 03 05 ". A line that already has the whole pool gives an empty line, which stays in
// the list, so row positions match those of LstNumeros.
void Tfrm_espelho_lotomania::MirrorLines()
{
    mirror().setLines(Mirror::mirrorLines(received().lines(), BuildMirrorPool()));
}

void Tfrm_espelho_lotomania::GameCountText(const BetListModel &list, QLabel *label)
{
    label->setText(LineFiles::gameCountText(list.lines()));
}

QList<QByteArray> Tfrm_espelho_lotomania::SplitByDelimiter(QByteArrayView text)
{
    // The pieces are views into text, so each is copied; the result stays valid after text is
    // gone.
    QList<QByteArray> out;
    for (QByteArrayView p : LineFiles::pieces(text))
        out.append(p.toByteArray());
    return out;
}

void Tfrm_espelho_lotomania::SpeedButton11Click()
{
    MirrorLines();
    PageControl1->setCurrentWidget(TabSheet2);
    GameCountText(mirror(), lbnumjogosespelho);
}

void Tfrm_espelho_lotomania::SpeedButton8Click()
{
    GameCountText(received(), lbNumJogos);
}

void Tfrm_espelho_lotomania::SpeedButton1Click()
{
    // The choice is taken before the dialog opens. An empty optional leaves LstNumeros as it was.
    const bool keep = cb_concatenar->isChecked();
    std::optional<CompactLines> read = LineFileLoading::askSortedFile(this, keep);
    if (!read)
        return;
    if (keep)
        received().appendLines(*read);
    else
        received().setLines(std::move(*read));
}

void Tfrm_espelho_lotomania::SpeedButton2Click()
{
    LineFileSaving::askAndSave(this, received().lines(), SaveFilter);
}

void Tfrm_espelho_lotomania::SpeedButton4Click()
{
    received().clear();
}

// Takes the mirror file as input, so a mirror saved by SpeedButton16Click can be mirrored again.
// It is read into a local first: on failure LstNumeros keeps its lines. cb_concatenar is not asked
// here; the lines are replaced.
void Tfrm_espelho_lotomania::SpeedButton19Click()
{
    CompactLines read;
    QString error;
    if (!LineFiles::readMirrorFile(read, &error)) {
        Dialogs::errorBox(error);
        return;
    }
    received().setLines(std::move(read));
}

void Tfrm_espelho_lotomania::SpeedButton5Click()
{
    std::optional<CompactLines> read = LineFileLoading::askSortedFile(this, false);
    if (read)
        picks().setLines(std::move(*read));
}

void Tfrm_espelho_lotomania::SpeedButton7Click()
{
    picks().clear();
}

void Tfrm_espelho_lotomania::SpeedButton3Click()
{
    mirror().clear();
}

// With 3 lines waiting and 5 mirrored, a ticked concatenar2 gives 8 lines, an unticked one 5. If
// listespelho is empty and the box is unticked, listespera ends up empty.
void Tfrm_espelho_lotomania::SpeedButton12Click()
{
    if (!concatenar2->isChecked())
        waiting().clear();
    waiting().appendLines(mirror().lines());
}

void Tfrm_espelho_lotomania::SpeedButton13Click()
{
    waiting().clear();
}

// ReceiveFromCombiner and handToCompleter load the mirror file as a pick list, so saving here
// changes what they fill in next.
void Tfrm_espelho_lotomania::SpeedButton16Click()
{
    QString error;
    if (!LineFiles::writeMirrorFile(mirror().lines(), &error))
        Dialogs::errorBox(error);
}

void Tfrm_espelho_lotomania::SpeedButton20Click()
{
    SpeedButton16Click();
}

void Tfrm_espelho_lotomania::BitBtn1Click()
{
    close();
}

void Tfrm_espelho_lotomania::SpeedButton9Click()
{
    close();
}

// ------------------------------------------------------------------ hand-offs

BetListModel *Tfrm_espelho_lotomania::chosenList() const
{
    // The result is null when concatenar2w, the third radio of the group, is ticked; sendChosen
    // and the two handTo methods then do nothing. Callers compare the pointer with the address of
    // mirror() or waiting() to learn which list they got.
    if (cb_conferencia1->isChecked())
        return &mirror();
    if (cb_conferencia2->isChecked())
        return &waiting();
    return nullptr;
}

// Sets the window up for one game: the lines go to LstNumeros, a readable mirror file to
// pega_numeros, and that game's two buttons come into view. pega_numeros is cleared even without a
// file, so no earlier picks remain. A game Mirror::gameIndex does not know is treated as
// Lotofácil.
void Tfrm_espelho_lotomania::ReceiveFromCombiner(GameCode game, const CompactLines &lines)
{
    // The whole file first: a failed read leaves the pick list as any missing file does.
    CompactLines mirrorFile;
    bool haveFile = false;
    if (LineFiles::mirrorFileExists()) {
        QString error;
        haveFile = LineFiles::readMirrorFile(mirrorFile, &error);
        if (!haveFile)
            Dialogs::errorBox(error);
    }
    received().setLines(lines);
    picks().clear();
    if (haveFile)
        picks().setLines(std::move(mirrorFile));
    const int index = Mirror::gameIndex(game);
    for (int i = 0; i < 5; ++i) {
        Controls::SpeedButton *check = button(QLatin1String(Buttons[i].check));
        Controls::SpeedButton *completer = button(QLatin1String(Buttons[i].completer));
        check->setVisible(i == index);
        completer->setVisible(i == index);
        if (i == index) {
            // The completer spans 160 to 312 and the check 315 to 467, short of spb_eliminarpedras
            // at 520.
            check->move(315, 436);
            completer->move(160, 436);
        }
    }
    SpeedButton8Click();
    setGameIndex(index);
}

// The game comes from the button clicked, not from the radio ticked in rg_loterias.
void Tfrm_espelho_lotomania::sendChosen(GameCode game)
{
    if (BetListModel *list = chosenList())
        SendBetLines(list->wholeText(), game, SendMode::LookFirst);
}

void Tfrm_espelho_lotomania::spb_confer_lotofacilClick() { sendChosen(GameCode::Lotofacil); }
void Tfrm_espelho_lotomania::spb_dplsenaClick() { sendChosen(GameCode::DuplaSena); }
void Tfrm_espelho_lotomania::spb_msenaClick() { sendChosen(GameCode::MegaSena); }
void Tfrm_espelho_lotomania::spb_lotomaniaClick() { sendChosen(GameCode::Lotomania); }
void Tfrm_espelho_lotomania::spb_quinaClick() { sendChosen(GameCode::Quina); }

// Opens the game's completer with the chosen lines, then prepares its pick list from the mirror
// file. An early return keeps what was done so far: a missing or unreadable file leaves the
// completer open with its lines but without picks. The lines are copied out before the window
// opens.
void Tfrm_espelho_lotomania::handToCompleter(GameCode game)
{
    BetListModel *list = chosenList();
    if (!list)
        return;
    if (list->isEmpty()) {
        Dialogs::showMessage(refusalText());
        return;
    }
    const CompactLines lines = list->lines();
    const bool waitingList = list == &waiting();
    CompleterWindow *w = OpenCompleter(game, this);
    if (!w)
        return;
    w->ReceiveLines(lines);
    // Lotofácil lines from listespera get no pick list: the completer stays as ReceiveLines left
    // it.
    if (game == GameCode::Lotofacil && waitingList)
        return;
    w->combina_peganumeros->show();
    if (!LineFiles::mirrorFileExists())
        return;
    CompactLines read;
    QString error;
    if (!LineFiles::readMirrorFile(read, &error)) {
        Dialogs::errorBox(error);
        return;
    }
    w->FillPickList(read);
    const CompleterMember &m = w->member();
    // rdb_quais is ticked for the games other than Lotofácil, while the size box is ticked for
    // Lotofácil too, picked by the member's own pickSize.
    if (game != GameCode::Lotofacil)
        w->radio(QStringLiteral("rdb_quais"))->setChecked(true);
    w->sizeBox(m.pickSize)->setChecked(true);
}

void Tfrm_espelho_lotomania::spb_completa_lotofacilClick() { handToCompleter(GameCode::Lotofacil); }
void Tfrm_espelho_lotomania::spb_completa_duplasenaClick() { handToCompleter(GameCode::DuplaSena); }
void Tfrm_espelho_lotomania::spb_completa_megasenaClick() { handToCompleter(GameCode::MegaSena); }
void Tfrm_espelho_lotomania::spb_completa_lotomaniaClick() { handToCompleter(GameCode::Lotomania); }
void Tfrm_espelho_lotomania::spb_completa_quinaClick() { handToCompleter(GameCode::Quina); }

// The list decides the target window, not the game: lines from listespelho go to TFTrevanor, lines
// from listespera to TFTrevanor_lotomania. An unregistered target ends the method without a
// message, but an empty list is refused before that is checked.
void Tfrm_espelho_lotomania::handToSimpleCombiner()
{
    BetListModel *list = chosenList();
    if (!list)
        return;
    const QString target = list == &mirror() ? QStringLiteral("TFTrevanor") : QStringLiteral("TFTrevanor_lotomania");
    if (list->isEmpty()) {
        Dialogs::showMessage(refusalText());
        return;
    }
    if (!ToolWindows::isRegistered(target))
        return;
    const CompactLines lines = list->lines();
    QWidget *w = OpenToolWindow(target, this);
    if (!w)
        return;
    // The combiner's own hand-in when it has one; otherwise its game list is replaced directly.
    QStringList texts;
    texts.reserve(lines.count());
    for (qsizetype i = 0; i < lines.count(); ++i)
        texts << lines.text(i);
    CarryAcross carry;
    // invokeMethod looks ReplaceGameList up by name and argument type at run time and returns
    // false when the window has no such method, which leads to the ListBoxJogos fallback. Renaming
    // the method would therefore change the path taken here without a compile error.
    const bool replaced = QMetaObject::invokeMethod(w, "ReplaceGameList", Q_ARG(QStringList, texts));
    carry.rethrow();
    if (replaced)
        return;
    if (auto *games = w->findChild<BetListView *>(QStringLiteral("ListBoxJogos")))
        games->betList()->setLines(lines);
}

void Tfrm_espelho_lotomania::spb_eliminarpedrasClick()
{
    handToSimpleCombiner();
}

// No lines go along with this window, so the choice made in chosenList plays no part.
void Tfrm_espelho_lotomania::SpeedButton14Click()
{
    OpenToolWindow(QStringLiteral("TFTrevanorcomposto"), this);
}

void Tfrm_espelho_lotomania::spb_concatenarClick()
{
    OpenToolWindow(QStringLiteral("TFTrevanorcomposto_lotomania"), this);
}

// ------------------------------------------------------------------ events

void Tfrm_espelho_lotomania::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // A borderless MDI child: its caption never shows.
        if (!m_frameless) {
            // Set before the flags change: setWindowFlags hides the subwindow and show brings it
            // back, which can lead into this event again. A second pass then skips the block, so
            // FormShow runs once per window.
            m_frameless = true;
            if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
                sub->setWindowFlags(Qt::FramelessWindowHint);
                sub->resize(size());
                sub->show();
            }
            FormShow();
        }
        QWidget::showEvent(e);
    });
}

bool Tfrm_espelho_lotomania::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        // A key release comes after the press has moved the current row, so the pad can follow at
        // once. A mouse press is seen here before the list handles it, while the row is still the
        // old one; the queued call runs later, when the new row is set. The event itself goes on
        // to the list.
        if (watched == pega_numeros && e->type() == QEvent::KeyRelease)
            TickListedNumbers();
        else if (watched == pega_numeros->viewport() && e->type() == QEvent::MouseButtonPress)
            QMetaObject::invokeMethod(this, guarded([this] { TickListedNumbers(); }), Qt::QueuedConnection);
        return QWidget::eventFilter(watched, e);
    });
}

static const ToolWindowClass<Tfrm_espelho_lotomania> registerTfrm_espelho_lotomania;

// Empty input is refused before a window is opened, so callers get nullptr then as well as when
// opening yields no window. ReceiveFromCombiner has to come after the opening, because it fills
// widgets the constructor makes.
Tfrm_espelho_lotomania *OpenMirrorFor(GameCode game, const CompactLines &lines, QWidget *owner)
{
    if (lines.isEmpty()) {
        Dialogs::showMessage(refusalText());
        return nullptr;
    }
    auto *w = OpenToolWindow<Tfrm_espelho_lotomania>(owner);
    if (w)
        w->ReceiveFromCombiner(game, lines);
    return w;
}
