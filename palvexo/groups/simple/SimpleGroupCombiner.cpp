// The simple group combiner: its five members, the hover help, the window's events, the pad
// and counters' handlers and the contest box.
#include "SimpleGroupCombiner.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BuildEngine.h"
#include "CombinerWindowKit.h"
#include "Controls.h"
#include "Database.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "NumberPad.h"
#include "RowSet.h"
#include "TDM.h"
#include "TDM_Lotomania.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Reports a missing data module as a Db::Error, so the callers' catch blocks treat it like any
// other database failure. The connection is opened before it is handed out.
QSqlDatabase mainConnection()
{
    if (!DM)
        throw Db::Error(QStringLiteral("O módulo de dados não está disponível"));
    DM->openConnection();
    return DM->ADOConnection1();
}

using C = SimpleCombinerMember::Command;
// These name and caption pairs are shared by several rows below. Control names differ between
// members for the same command, so a row that departs from the shared pair spells out its own.
const C Save{"btnSalvarJogos", "Salvar em arquivo"};
const C Mirror{"btnespelho", "Criar jogos espelhos"};
const C OpenFiles{"SpeedButton1", "Abrir jogos de arquivos"};

// The rows are filled by position, so a field added to or moved in SimpleCombinerMember must be
// changed in every row; the run of plain booleans at the end would shift without an error. The
// first row is also the fallback of simpleCombinerMember.
const SimpleCombinerMember Members[] = {
    {"TFTrevanor", GameCode::Lotofacil, "Lotofacil", 24, 25, 15, "fsb_gpsimples", nullptr, true, "spb_anteriores", true,
     {"btn_abrirjogos", "Abrir jogos de arquivos"}, Save, {"btnconferencia", "Conferência"}, Mirror,
     {"SpeedButton4", "Conferência de Jogos"}, {"SpeedButton5", "Salvar em arquivo"}, false, true, true, false, false},
    {"TFTrevanor_lotomania", GameCode::Lotomania, "Lotomania", 70, 100, 0, "fsb_gpsimples_lotomania", "CoolBar10", false,
     nullptr, false, OpenFiles, Save, {"SpeedButton2", "Conferência"}, {"SpeedButton3", "Criar jogos espelhos"},
     {"SpeedButton4", "Conferência de Jogos"}, {"SpeedButton5", "Salvar em arquivo"}, true, true, false, false, true},
    {"TFTrevanor_msena", GameCode::MegaSena, "MegaSena", 40, 60, 0, "fsb_gpsimples_sena", "CoolBar5", false, nullptr,
     false, OpenFiles, Save, {"SpeedButton2", "Conferência"}, Mirror, {"SpeedButton4", "Conferência"},
     {"SpeedButton3", "Salvar em arquivo"}, false, true, true, false, false},
    {"TFTrevanor_quina", GameCode::Quina, "Quina", 40, 80, 0, "fsb_gpsimples_quina", "CoolBar6", false, "SpeedButton4",
     false, OpenFiles, Save, {"SpeedButton3", "conferencia2"}, Mirror, {"SpeedButton5", "Conferência"},
     {"SpeedButton6", "Salvar em arquivo"}, false, true, true, true, false},
    {"TFTrevanor_dsena", GameCode::DuplaSena, "DuplaSena", 40, 50, 0, "fsb_gpsimples_duplasena", "CoolBar8", false,
     nullptr, false, OpenFiles, Save, {"SpeedButton2", "Conferência"}, Mirror, {"SpeedButton4", "Conferência de Jogos"},
     {"SpeedButton5", "Salvar em arquivo"}, false, false, true, false, false},
};

// The reference member's hover help: one text per control, the pad buttons share theirs.
const QHash<QString, QString> &referenceHelp()
{
    // Built once, on the first call, and then shared by all windows, which is why a reference can
    // be returned. Keys are control object names and are matched exactly, case included.
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> t;
        auto add = [&t](const char *name, const char *text) { t.insert(QLatin1String(name), utf8(text)); };
        add("spb_espelho", "Troca as dezenas marcadas pelas desmarcadas\r\ne limpa os grupos e as fixas.");
        add("gridFixas", "Dezenas fixas: entram em todos os jogos montados.");
        add("gridGrupos", "Grupos de dezenas: cada linha é um grupo,\r\nos jogos levam grupos inteiros.");
        add("lblFixas", "Abaixo ficam as dezenas fixas escolhidas.");
        add("lblGrupos", "Abaixo ficam os grupos de dezenas escolhidos.");
        add("spinFixas", "Quantas dezenas fixas cada jogo terá.");
        add("spinNrPedras", "Quantas dezenas cada grupo terá.");
        add("spinNrGrupos", "Quantos grupos de dezenas serão formados.");
        add("spinDezenasPorJogo", "Quantas dezenas cada jogo montado terá.");
        add("lblFixasCount", "Número de dezenas fixas de cada jogo.");
        add("lblPedrasCount", "Número de dezenas de cada grupo.");
        add("lblGruposCount", "Número de grupos a preencher.");
        add("lblDezenasCount", "Número de dezenas de cada jogo.");
        add("pnlCtrlNrs", "Aqui se define o tamanho das fixas, dos grupos e dos jogos.");
        add("sttContaPedras", "Mostra quantas dezenas estão marcadas.");
        add("rdoSelecionaLoteria", "A loteria destes jogos.");
        add("rdoLoteriaItem", "Clique para recomeçar com a loteria escolhida.");
        add("gboxMontagemGrupos", "Escolha como os grupos serão preenchidos.");
        add("rdoMontagemManual", "Você mesmo coloca cada dezena nas fixas e nos grupos.");
        add("rdoSortearDezenas", "Marque as dezenas e deixe o sorteio\r\npreencher as fixas e os grupos.");
        add("btnSortearGrupos", "Sorteia as fixas e os grupos entre as dezenas marcadas.");
        add("ajuda", "Desmarque para esconder estas explicações.");
        add("pnlBottom", "Botões para montar, analisar e limpar.");
        add("btnEstatistica", "Mostra quantas vezes cada grupo já foi sorteado.");
        add("btnMontarJogos", "Monta todos os jogos das fixas com os grupos.");
        add("btnLimpar", "Limpa as dezenas, as fixas, os grupos e os jogos.");
        add("pnlAuxSorteio", "Atalhos para marcar dezenas para o sorteio.");
        add("btnMarcarTodas", "Marca todas as dezenas para o sorteio.");
        add("btnDesmarcarTodas", "Desmarca todas as dezenas.");
        add("btnMarcarPares", "Marca as dezenas pares para o sorteio.");
        add("btnMarcarImpares", "Marca as dezenas ímpares para o sorteio.");
        add("btnMarcarAcima", "Marca as dezenas acima do número que você informar.");
        add("btnMarcarAbaixo", "Marca as dezenas abaixo do número que você informar.");
        add("spb_anteriores", "Marca dezenas escolhidas a partir de concursos anteriores.");
        add("PageControl1", "Configure, veja os jogos, filtre e crie espelhos.");
        add("ComboBox4", "Escolha um concurso para ver as suas dezenas.");
        add("ListBoxJogos", "Os jogos montados aparecem aqui.");
        add("lbNumJogos", "Quantidade de jogos da lista.");
        add("btn_abrirjogos", "Abre jogos gravados em um arquivo.");
        add("btnSalvarJogos", "Grava os jogos da lista em um arquivo.");
        add("btnconferencia", "Envia os jogos para a conferência.");
        add("btnespelho", "Cria os jogos espelhos dos jogos da lista.");
        add("btnCancelarMontagem", "Para a montagem dos jogos.");
        return t;
    }();
    return texts;
}

} // namespace

// A game without a row gets the Lotofácil member. The reference points into the static table, so a
// window can keep its address for life.
const SimpleCombinerMember &simpleCombinerMember(GameCode game)
{
    for (const SimpleCombinerMember &m : Members)
        if (m.game == game)
            return m;
    return Members[0];
}

// Sets up the pad and its callbacks before buildControls, so the pad is ready when the controls
// are made. The size is fixed last, when the layout can give its full hint. The contest list and
// the game set-up wait for FormShow.
SimpleGroupCombiner::SimpleGroupCombiner(const SimpleCombinerMember &member, QWidget *owner)
    : QWidget(owner)
    , m_member(&member)
{
    setObjectName(QLatin1String(member.windowClass));
    m_pad.setNumberCount(member.numberCount);
    // The pad asks the window for its mode at each use instead of holding a copy, so it cannot
    // fall out of step with the radio buttons.
    m_pad.isPoolMode = [this] { return isPoolMode(); };
    // The pad may report a colour while no buttons exist; such a report is dropped. The count
    // callback below has no such test and needs sttContaPedras to exist.
    m_pad.onNumberShown = [this](int n, const QColor &c) {
        if (m_padButtons)
            m_padButtons->setNumberColor(n, c);
    };
    m_pad.onCountText = [this](const QString &t) { sttContaPedras->setText(t); };
    // Created with an empty statement; FormShow writes the query once the game's table and column
    // names are needed.
    qryConcursos = new RowSet(QStringLiteral("qryConcursos"), [] { return mainConnection(); }, QString(), this);
    buildControls();
    setFixedSize(sizeHint());
}

SimpleGroupCombiner::~SimpleGroupCombiner() = default;

// While rdoSortearDezenas does not exist the answer is manual mode, so the pad's callback can be
// asked early.
bool SimpleGroupCombiner::isPoolMode() const
{
    return rdoSortearDezenas && rdoSortearDezenas->isChecked();
}

// Reads the radio button without a null test, so it is for use after buildControls only.
QString SimpleGroupCombiner::gameItem() const
{
    return rdoLoteriaItem->text();
}

QString SimpleGroupCombiner::padHelpText()
{
    return utf8("Clique em um dos Botões para Escolher um Número   \r\npara jogar, manualmente ou automáticamente. ");
}

QString SimpleGroupCombiner::helpBoxTip()
{
    return utf8(" clique aqui e passe o mouse em cima  \r\ndos componentes para ver uma descrição. ");
}

QString SimpleGroupCombiner::autoReliefTip()
{
    return Groups::AutoReliefTip();
}

// Members without padHelp get no text for any control. The number buttons share one text through
// their name prefix, whatever its case; an unlisted name gives an empty string.
QString SimpleGroupCombiner::helpText(const QString &controlName) const
{
    if (!m_member->padHelp)
        return QString();
    if (controlName.startsWith(QLatin1String("btnPedra"), Qt::CaseInsensitive))
        return padHelpText();
    return referenceHelp().value(controlName);
}

// ------------------------------------------------------------------ window events

bool SimpleGroupCombiner::event(QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        Groups::KeepDialogBorder(this, e);
        return QWidget::event(e);
    });
}

void SimpleGroupCombiner::showEvent(QShowEvent *e)
{
    // FormShow runs on the first show only, as later ones would clear the player's work. The flag
    // is set before the call, so a show event that arrives during it, or a failure in it, does not
    // start it again.
    atBoundary([&] {
        if (!m_shownOnce) {
            m_shownOnce = true;
            FormShow();
        }
        QWidget::showEvent(e);
    });
}

void SimpleGroupCombiner::closeEvent(QCloseEvent *e)
{
    atBoundary([&] {
        FormClose();
        QWidget::closeEvent(e);
    });
}

// Sets the tip at the moment the mouse enters or moves, so ticking or clearing the help box takes
// effect on the next hover. With help on, a control shows its own text; with help off, only the
// help box keeps a tip, the one that invites a click. The event itself still goes on to the
// control.
bool SimpleGroupCombiner::eventFilter(QObject *watched, QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) {
            const auto it = m_hoverTexts.constFind(watched);
            if (it != m_hoverTexts.constEnd()) {
                // The cast is unchecked, so only widgets may be entered as keys of m_hoverTexts.
                auto *w = static_cast<QWidget *>(watched);
                if (ajuda && ajuda->isChecked())
                    w->setToolTip(it.value());
                else if (w == ajuda)
                    w->setToolTip(helpBoxTip());
                else
                    w->setToolTip(QString());
            }
        }
        return QWidget::eventFilter(watched, e);
    });
}

// Prepares the window in a fixed order: main window controls, contest box, counters and pad, game
// set-up, then the opening page and game size. The set-up clears the pad and the list, so whatever
// must survive it comes later.
void SimpleGroupCombiner::FormShow()
{
    QStringList shown{QLatin1String(m_member->sidePanelButton)};
    // Not every member has a toolbar of its own; a null name must not be turned into an empty
    // entry.
    if (m_member->sidePanel)
        shown.append(QLatin1String(m_member->sidePanel));
    ShowMainControls(shown);

    ComboBox4->clear();
    try {
        const GameInfo &g = gameInfo(m_member->game);
        // "%1" stands twice and both are replaced by the contest column. The order is ascending,
        // so the entry chosen below is the lowest contest.
        qryConcursos->setStatement(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1")
                                       .arg(g.contestColumnName(), g.drawTableName()));
        qryConcursos->open();
        QStringList items;
        for (int r = 0; r < qryConcursos->recordCount(); ++r)
            items.append(qryConcursos->row(r).value(0).toString());
        // The rows are already copied into items, so the query is closed before the box is filled
        // and its selection changes.
        qryConcursos->close();
        ComboBox4->addItems(items);
        if (!items.isEmpty())
            ComboBox4->setCurrentIndex(0);
    } catch (const Db::Error &err) {
        // A database failure leaves the box without contests but does not stop the rest of the
        // set-up; the pad and counters work without them.
        Dialogs::errorBox(QString::fromUtf8(err.what()));
    }

    // Every pad button gets its entry, free and black.
    Groups::countersOf(*this).freeEveryNumber();
    lbNumJogos->clear();
    rdoLoteriaItem->setChecked(true);   // runs the game set-up

    Groups::countersOf(*this).boldGrids(m_pad.colourOf(nsFixed), m_pad.colourOf(nsInGroup));
    PageControl1->setCurrentWidget(TabConfigs);
    // Written after the game set-up so that the member's own opening value stands. Members with 0
    // keep what the set-up left.
    if (m_member->openingPerGame > 0)
        spinDezenasPorJogo->setValue(m_member->openingPerGame);
}

void SimpleGroupCombiner::FormClose()
{
    HideMainControls({QLatin1String(m_member->sidePanelButton)});
}

// Starts over for the game: everything is cleared under the old limits first, then the counters
// get the member's limits, and last the counter panel and the pages are enabled for use.
void SimpleGroupCombiner::rdoSelecionaLoteriaClick()
{
    ClearAll();
    Groups::countersOf(*this).setUpGame(this, gameItem(), m_member->item, 2, m_member->maxPerGame, m_member->numberCount);
    pnlCtrlNrs->setEnabled(true);
    PageControl1->setEnabled(true);
}

// ------------------------------------------------------------------ pad and counters

void SimpleGroupCombiner::syncGrids()
{
    // Brings the grids into line with the pad. Handlers that change numbers through m_pad directly
    // call this afterwards.
    Groups::countersOf(*this).syncGrids();
}

void SimpleGroupCombiner::btnPedraClick(QObject *sender)
{
    // The number comes from the caption of the clicked button, so one handler serves the whole pad
    // and the captions must stay plain numbers.
    m_pad.SetNumberState(NumberPad::captionValue(sender), Groups::CombinerPad::Toggle);
    syncGrids();
}

void SimpleGroupCombiner::spinFixasChange()
{
    Groups::countersOf(*this).fixedCountChanged();
}

void SimpleGroupCombiner::spinNrPedrasChange()
{
    Groups::countersOf(*this).groupSizeChanged();
}

void SimpleGroupCombiner::spinNrGruposChange()
{
    // The per-game counter runs this handler too: held while the group size is written.
    Groups::countersOf(*this).groupCountChanged(true);
}

// Serves any counter: one left with its text deleted gets "0" back. A sender that is not a
// SpinEdit, or is null, is ignored.
void SimpleGroupCombiner::spinFixasExit(QObject *sender)
{
    if (auto *s = qobject_cast<Controls::SpinEdit *>(sender))
        if (s->text().isEmpty())
            s->setText(QStringLiteral("0"));
}

// Reads the resulting mode instead of asking which radio was clicked, so the same steps suit both
// modes. The draw button and the marking shortcuts are available in pool mode only. A change of
// mode discards the pad, the grids and the games.
void SimpleGroupCombiner::rdoMontagemManualClick()
{
    // The click handlers of both mode buttons are held by these guards while ClearAll runs; the
    // guards live until the closing brace.
    Controls::Detached manual(rdoMontagemManual->onClick);
    Controls::Detached pool(rdoSortearDezenas->onClick);
    ClearAll();
    btnSortearGrupos->setEnabled(isPoolMode());
    pnlAuxSorteio->setVisible(isPoolMode());
}

// Clears the pad before its labels: clearing can report a new count through onCountText, which
// would write into sttContaPedras again after it had been emptied.
void SimpleGroupCombiner::ClearAll()
{
    Groups::countersOf(*this).clearPad();
    ListBoxJogos->betList()->clear();
    sttContaPedras->clear();
    lbNumJogos->clear();
}

void SimpleGroupCombiner::btnLimparClick()
{
    ClearAll();
}

void SimpleGroupCombiner::btnMarcarTodasClick()
{
    m_pad.markAll();
}

void SimpleGroupCombiner::btnDesmarcarTodasClick()
{
    // As after a single click on the pad, the grids are refreshed from the new state.
    m_pad.unmarkAll();
    syncGrids();
}

void SimpleGroupCombiner::btnMarcarParesClick()
{
    m_pad.markEvens();
}

void SimpleGroupCombiner::btnMarcarImparesClick()
{
    m_pad.markOdds();
}

void SimpleGroupCombiner::btnMarcarAcimaClick()
{
    Groups::AskAndMarkPad(m_pad, true);
}

void SimpleGroupCombiner::btnMarcarAbaixoClick()
{
    Groups::AskAndMarkPad(m_pad, false);
}

void SimpleGroupCombiner::spb_anterioresClick()
{
    Groups::countersOf(*this).markFromPreviousDraws(gameItem());
}

// The fixed numbers and groups are cleared before the flip, so mirrorFlip works on marks alone;
// the grids are then redrawn from the result.
void SimpleGroupCombiner::spb_espelhoClick()
{
    Groups::countersOf(*this).clearForMirror();
    m_pad.mirrorFlip();
    syncGrids();
}

void SimpleGroupCombiner::autorelevoClick()
{
    Groups::ApplyRelief(this, autorelevo->isChecked());
}

// The texts themselves are set by eventFilter on hover. Switching help off has to empty the
// buttons' tips here, or the last one shown would stay until the next hover.
void SimpleGroupCombiner::ajudaClick()
{
    const bool on = ajuda && ajuda->isChecked();
    for (Controls::SpeedButton *b : findChildren<Controls::SpeedButton *>()) {
        if (on)
            b->setCursor(Qt::WhatsThisCursor);
        else
            b->setToolTip(QString());
    }
    // Restores the invitation on the help box itself, the one tip that is kept while help is off.
    if (!on && ajuda)
        ajuda->setToolTip(helpBoxTip());
}

// Shows the chosen contest's numbers as the only line of the game list. The line is completed
// before anything is cleared, so a bad entry, a missing contest, a null number or a database error
// leaves the list as it is.
void SimpleGroupCombiner::ComboBox4Change()
{
    if (m_building || !m_member->contestLine || ComboBox4->currentIndex() < 0)
        return;
    bool ok = false;
    const int contest = ComboBox4->currentText().toInt(&ok);
    if (!ok)
        return;
    const GameInfo &g = gameInfo(m_member->game);
    QString line;
    try {
        // Table and column names cannot be bound as parameters, so they come from the game's own
        // description through arg(); the contest number is bound as ":c".
        RowSet q(QStringLiteral("qryLinha"), [] { return mainConnection(); },
                 QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :c")
                     .arg(g.numberColumns(1).join(QLatin1Char(',')), g.drawTableName(), g.contestColumnName()));
        q.setParam(QStringLiteral("c"), contest);
        q.open();
        if (q.isEmpty())
            return;   // a missing contest leaves the list as it is
        // One null column means the draw is incomplete, so the whole line is given up and no
        // partial game is shown.
        for (const QVariant &v : q.row(0)) {
            if (v.isNull())
                return;
            // Pads to two digits and adds a space: 7, 12 and 80 give "07 12 80 ".
            line += QStringLiteral("%1 ").arg(v.toInt(), 2, 10, QLatin1Char('0'));
        }
    } catch (const Db::Error &e) {
        Dialogs::errorBox(QString::fromUtf8(e.what()));
        return;
    }
    lbNumJogos->clear();
    // Emptied before the text is set, so that edit_conf_manual_avChange, when the new text runs
    // it, takes its empty-list branch and adds the line. The count is read after that.
    ListBoxJogos->betList()->clear();
    edit_conf_manual_av->setText(line);
    GameCountText();
}

// Keeps row 0 of the game list equal to the edit's text. An empty list gets the row added;
// otherwise row 0 is selected and overwritten, and the other games stay.
void SimpleGroupCombiner::edit_conf_manual_avChange()
{
    BetListModel &list = *ListBoxJogos->betList();
    const QString text = edit_conf_manual_av->text();
    if (list.isEmpty())
        list.add(text);
    else {
        list.setItemIndex(0);
        list.setText(0, text);
    }
}

// Loads the contest into the Lotomania data module and shows its draw date. Other games leave at
// once, and the date label is optional.
void SimpleGroupCombiner::ComboBox4Click()
{
    if (m_building || m_member->game != GameCode::Lotomania || ComboBox4->currentIndex() < 0)
        return;
    if (!DM_Lotomania)
        return;
    DM_Lotomania->LoadContest(ComboBox4->currentText().toInt());
    if (sttDataConcurso)
        sttDataConcurso->setText(DM_Lotomania->DrawDate());
}

void SimpleGroupCombiner::CheckBox1Click()
{
    // Comes before CheckBox1 is read, since a member without this option need not have the box.
    if (!m_member->equalTo50)
        return;
    // Ticked asks for 50 numbers a game; unticked goes back to 2, not to the value held before the
    // tick.
    spinDezenasPorJogo->setText(CheckBox1->isChecked() ? QStringLiteral("50") : QStringLiteral("2"));
}

void SimpleGroupCombiner::ReplaceGameList(const QStringList &lines)
{
    // Run by name through Qt: a failure stops here and goes on to the caller (CarryAcross).
    atBoundary([&] {
        // The new lines are gathered aside and measured first, so a list over the line or byte
        // limit is refused with the old games still in place.
        CompactLines fresh;
        for (const QString &l : lines)
            fresh.append(QStringView(l));
        if (fresh.count() > Groups::ListLimit::MaxLines || qint64(fresh.wholeTextSize()) > Groups::ListLimit::MaxBytes) {
            Dialogs::messageBox(Groups::ListLimit::tooLargeText(fresh.count()), Groups::AttentionCaption());
            return;
        }
        ListBoxJogos->betList()->setLines(std::move(fresh));
        // The count beside the box describes the lines it now holds.
        GameCountText();
    });
}

// ------------------------------------------------------------------ members

TFTrevanor::TFTrevanor(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::Lotofacil), owner)
{
}

// The members differ only in the table row they fetch by game; all behaviour is in the base class
// and steered by that row.
TFTrevanor_lotomania::TFTrevanor_lotomania(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::Lotomania), owner)
{
}

TFTrevanor_msena::TFTrevanor_msena(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::MegaSena), owner)
{
}

TFTrevanor_quina::TFTrevanor_quina(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::Quina), owner)
{
}

TFTrevanor_dsena::TFTrevanor_dsena(QWidget *owner)
    : SimpleGroupCombiner(simpleCombinerMember(GameCode::DuplaSena), owner)
{
}

// Constructed at program start, one for each window class. GroupCombinerChooser opens combiners by
// class name, so "TFTrevanor_msena" in its table must match the class registered here.
static const ToolWindowClass<TFTrevanor> registerTFTrevanor;
static const ToolWindowClass<TFTrevanor_lotomania> registerTFTrevanor_lotomania;
static const ToolWindowClass<TFTrevanor_msena> registerTFTrevanor_msena;
static const ToolWindowClass<TFTrevanor_quina> registerTFTrevanor_quina;
static const ToolWindowClass<TFTrevanor_dsena> registerTFTrevanor_dsena;
