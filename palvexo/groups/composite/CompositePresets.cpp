// The preset pages of the composite combiner and the window side of the one runner: the
// radios and run buttons built from a member's rows, and every stage bound to the
// window's own operations and named controls (or those of the count dialog, the mirror
// tool and the main window).
#include "CompositeCombiner.h"
#include "Controls.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "DialogService.h"
#include "LongLoop.h"
#include "Random.h"
#include "CompactLines.h"
#include "CompositeBoxes.h"
#include "TFGerarNumJogos.h"
#include "TFrm_texto.h"
#include "Tfrm_espelho_lotomania.h"
#include "ToolWindows.h"
#include "Utf8.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMovie>
#include <QScrollArea>
#include <QTabWidget>
#include <map>

namespace {

// Compared with the text before the dot in a stage's control name; MirrorView is also the key
// under which ToolWindows finds the window.
const char *const CountDialogView = "TFGerarNumJogos";
const char *const MirrorView = "Tfrm_espelho_lotomania";

// While a run lasts the player's input to the window is held back.
class RunInputFilter : public QObject {
public:
    explicit RunInputFilter(QWidget *window) : m_window(window) {}
    // Returning true swallows the event. Only input and shortcuts aimed at the window or its
    // children are stopped: isAncestorOf does not reach into other top-level windows, so a dialog
    // opened during a run can still be answered.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (!isPlayerInput(e->type()) && e->type() != QEvent::Shortcut)
            return false;
        auto *w = qobject_cast<QWidget *>(watched);
        return w && (w == m_window || m_window->isAncestorOf(w));
    }

private:
    QWidget *m_window;
};

} // namespace

struct CompositeCombiner::Presets {
    // The handlers made in addPresetPage keep pointers into data, so a Page must stay at one
    // address and its rows must not be changed afterwards.
    struct Page {
        Groups::PresetPage data;
        QWidget *widget = nullptr;
    };
    // Held through unique_ptr because a growing vector moves its elements; the pages themselves
    // stay where they are.
    std::vector<std::unique_ptr<Page>> pages;
    // Above zero while RunPreset is at work; isRunningPreset reads it to refuse a second run.
    int running = 0;
    QMovie *movie = nullptr;
    // The buffer reads straight from these bytes and the movie from the buffer, so they have to
    // last as long as the picture does.
    QByteArray movieBytes;
    QBuffer *movieBuffer = nullptr;
    // One lookup per foreign window, made at first use by named() and reused by later stages.
    std::map<QWidget *, std::unique_ptr<Controls::Named>> views;
};

// The window as the runner sees it.
class CompositePresetHost : public Groups::PresetHost {
public:
    CompositePresetHost(CompositeCombiner *w, const Groups::PresetPage &page) : m_w(w), m_page(page) {}

    // "View.name": the count dialog, the mirror tool or the main window; else the window's own.
    struct Target {
        // Together with known this gives three cases: a window to drive, a closed window whose
        // stages are skipped, and an unknown view, which is an error.
        QWidget *window = nullptr;   // nullptr: a view whose window is not open
        QString name{};
        bool known = true;           // the view exists in this program
        QString view{};
    };
    // A name without a dot belongs to the combiner. "TFGerarNumJogos.RadioButton1" gives the count
    // dialog and RadioButton1. Only the first dot splits, so any later one stays in the control's
    // name.
    Target resolve(const char *full)
    {
        const QString text = utf8(full);
        const int dot = text.indexOf(QLatin1Char('.'));
        if (dot < 0)
            return {m_w, text, true};
        const QString view = text.left(dot);
        Target t{nullptr, text.mid(dot + 1), true, view};
        if (view == QLatin1String(CountDialogView))
            t.window = FGerarNumJogos;
        else if (view == QLatin1String(MirrorView))
            t.window = ToolWindows::reference(view);
        else if (view == QLatin1String("TFrm_texto"))
            t.window = Frm_texto;
        else
            t.known = false;
        return t;
    }
    // The combiner has its own lookup with the registered operations, so it must not get a second
    // one from the cache.
    Controls::Named *named(QWidget *window)
    {
        if (window == m_w)
            return &m_w->names();
        auto &slot = m_w->m_presets->views[window];
        if (!slot)
            slot = std::make_unique<Controls::Named>(window);
        return slot.get();
    }
    // The named view of a target; nullptr when its window is not open (the stage is skipped).
    Controls::Named *view(const Target &t)
    {
        // An unknown view is an error in the row itself and stops the run, while a closed window
        // is an ordinary state and gives nullptr.
        if (!t.known)
            throw Controls::NamedError(("Janela desconhecida: " + t.name).toStdString());
        return t.window ? named(t.window) : nullptr;
    }

    void clearPad() override
    {
        for (int n = 1; n <= m_w->pad().NumberCount(); ++n)
            m_w->SetNumberState(n, Groups::CombinerPad::Free);
    }
    // A control in a closed window counts as unticked, so a guard that asks for it sees false and
    // no error.
    bool isChecked(const char *name) override
    {
        const Target t = resolve(name);
        Controls::Named *v = view(t);
        return v && v->control<QAbstractButton>(t.name)->isChecked();
    }
    void guardMessage(const QString &text) override { Dialogs::messageBox(text, m_w->attention()); }
    // Reads as 0 when the control's window is closed.
    int spinValue(const char *name) override
    {
        const Target t = resolve(name);
        Controls::Named *v = view(t);
        return v ? v->control<Controls::SpinEdit>(t.name)->value() : 0;
    }
    // Without matrix tools there is no list to ask, so the count is 0 and matrices() is not
    // reached.
    int matrixLineCount() override { return m_w->hasMatrixTools() ? m_w->matrices().count() : 0; }
    int boxLineCount(int box) override { return m_w->box(checkedBox(box)).count(); }
    // WorkArea hides the tabs as well; any other mode except None shows only the picture. EndBusy
    // undoes both.
    void beginBusy(Groups::PresetRow::Busy mode) override
    {
        if (mode == Groups::PresetRow::Busy::None)
            return;
        if (mode == Groups::PresetRow::Busy::WorkArea)
            m_w->PageControl1->hide();
        m_w->startBusyPicture();
    }
    void unattendedSwitch(bool on) override
    {
        if (FGerarNumJogos && FGerarNumJogos->RadioButton1)
            FGerarNumJogos->RadioButton1->setChecked(on);
    }
    // Brings the window back before looking at the dialog, so the tabs return even when the dialog
    // does not exist.
    void restore() override
    {
        m_w->EndBusy();
        if (!FGerarNumJogos)
            return;
        // A run whose end restores the dialog keeps its waiting text, and so does every run
        // of a page or a member whose runs never hide it; the others leave the dialog as it
        // was before the run.
        if (m_keepsWaitingText || m_page.keepsWaitingText || m_w->config().presetsKeepWaitingText)
            FGerarNumJogos->RestoreAfterRun();
        else
            FGerarNumJogos->EndUnattendedRun();
    }
    // For a closed tool window only its class can be confirmed, so the control's name goes
    // unchecked until the window is open.
    bool has(const char *name) override
    {
        const Target t = resolve(name);
        if (!t.known)
            return false;
        if (t.window)
            return named(t.window)->has(t.name);
        // A tool window that is not open: its class must exist.
        return ToolWindows::isRegistered(t.view);
    }
    // Adds to the base's names the controls a stage uses without naming them, such as the keep box
    // behind KeepBox, so that the lint can ask has() about them as well.
    QStringList namesOf(const Groups::PresetStage &s) override
    {
        using K = Groups::PresetStage::Kind;
        QStringList out = PresetHost::namesOf(s);
        // The box is known beforehand only when the first value is a literal; otherwise 0 stands
        // in for it.
        const int box = s.values[0].kind == Groups::PresetValue::Kind::Literal ? s.values[0].value : 0;
        // The member pointer chooses which control of the box is meant. A box without that
        // control, or a number outside the config, yields a descriptive text in place of a name.
        auto boxName = [&](auto field) {
            if (box >= 1 && box <= int(m_w->config().boxes.size())) {
                const char *n = m_w->config().box(box).*field;
                out << (n ? utf8(n) : QStringLiteral("caixa %1 sem controle").arg(box));
            } else {
                out << QStringLiteral("caixa %1").arg(box);
            }
        };
        switch (s.kind) {
        case K::Build: {
            // Remains as the name when no builder in the config fills this box.
            QString name = QStringLiteral("Montar Jogos %1").arg(box);
            for (const Groups::CompositeBuilder &b : m_w->config().builders)
                if (b.box == box)
                    name = utf8(b.button);
            out << name;
            break;
        }
        case K::KeepBox:
            boxName(&Groups::CompositeBox::keep);
            break;
        case K::ClearBox:
        case K::SendBox:
        case K::KeepRandomLines:
            boxName(&Groups::CompositeBox::list);
            break;
        case K::JoinBoxLines:
            out << QStringLiteral("rb%1").arg(box);
            break;
        case K::LoadMatrices:
            out << QStringLiteral("Listbox_matrizes");
            // Adds a name for the absent copy button, because perform throws for a box without
            // one.
            if (!m_w->matrixCopyFor(box))
                out << QStringLiteral("Trabalhar matrizes da caixa %1").arg(box);
            break;
        case K::PickMatrix:
        case K::DrawMatrix:
            out << QStringLiteral("Listbox_matrizes");
            break;
        case K::MatrixMode:
            out << QStringLiteral("rbMatrizes");
            break;
        case K::MatrixPass:
            out << QStringLiteral("MatrixPass");
            break;
        case K::MirrorAndSend:
            out << QStringLiteral("MirrorHandOff%1").arg(box);
            break;
        case K::ResetTab:
            out << utf8(m_page.anchor);
            break;
        default:
            break;
        }
        return out;
    }

    // Carries out one stage. v holds its four values, already worked out by the caller, with
    // INT_MIN meaning not given. Names and number lists still come from s. A bad box or an unknown
    // control ends in an exception, while a closed window is passed over.
    void perform(const Groups::PresetStage &s, const int v[4]) override
    {
        using K = Groups::PresetStage::Kind;
        CompositeCombiner &w = *m_w;
        switch (s.kind) {
        case K::ClearPad:
            clearPad();
            break;
        case K::HideConfig:
            w.showConfigControls(false);
            break;
        case K::ShowConfig:
            w.setMainPage(w.TabConfigs);
            break;
        case K::BeginBusy:
            beginBusy(Groups::PresetRow::Busy::WorkArea);
            break;
        case K::EndBusy:
            w.EndBusy();
            break;
        case K::BeginUnattended:
            if (FGerarNumJogos)
                FGerarNumJogos->BeginUnattendedRun();
            break;
        case K::UnattendedOn:
            unattendedSwitch(true);
            break;
        case K::UnattendedOff:
            unattendedSwitch(false);
            break;
        case K::EndUnattended:
            if (FGerarNumJogos)
                FGerarNumJogos->EndUnattendedRun();
            break;
        case K::RestoreDialog:
            // Remembered for restore(), which at the end of the run then keeps the dialog's
            // waiting text.
            m_keepsWaitingText = true;
            if (FGerarNumJogos)
                FGerarNumJogos->RestoreAfterRun();
            break;
        case K::PoolMode:
            w.rdoSortearDezenas->setChecked(true);
            break;
        case K::SetSpins: {
            // The order of the four values is fixed. PresetRadioClick and presetGameCount read a
            // row's spins in the same order, so the three must change together.
            Controls::SpinEdit *spins[] = {w.spinFixas, w.spinNrPedras, w.spinNrGrupos, w.spinDezenasPorJogo};
            for (int i = 0; i < 4; ++i)
                if (v[i] != INT_MIN)
                    spins[i]->setValue(v[i]);
            break;
        }
        case K::MarkAll:
            w.btnMarcarTodasClick();
            break;
        case K::UnmarkAll:
            w.btnDesmarcarTodasClick();
            break;
        case K::MarkPool:
            for (int n : s.numbers)
                w.SetNumberState(n, Groups::CombinerPad::Pool);
            break;
        case K::Draw:
            w.btnSortearGruposClick();
            w.rdoEscolherFixas->setVisible(true);
            break;
        case K::Build:
            // btnMontarJogosClick takes the builder's position, not the box: if builders[1] fills
            // box 3, a stage for box 3 passes 1. Returning on the match leaves the throw for a box
            // with no builder.
            for (size_t i = 0; i < w.config().builders.size(); ++i)
                if (w.config().builders[i].box == v[0]) {
                    w.btnMontarJogosClick(int(i));
                    return;
                }
            throw Controls::NamedError(QStringLiteral("Nenhum Montar Jogos para a caixa %1").arg(v[0]).toStdString());
        case K::KeepBox:
            if (Controls::CheckBox *k = w.keepBox(checkedBox(v[0])))
                k->setChecked(v[1] != 0);
            break;
        case K::ClearBox:
            w.ClearBox(checkedBox(v[0]));
            break;
        case K::ClearAllBoxes:
            w.SpeedButton32Click();
            break;
        case K::FormGames:
            w.FormGames();
            break;
        case K::JoinBoxLines:
            // JoinBoxLines reads its choice from the radios, so the right one has to be ticked
            // first.
            w.names().setChecked(QStringLiteral("rb%1").arg(v[0]), true);
            w.JoinBoxLines();
            break;
        case K::SendBox:
            w.SendBox(checkedBox(v[0]));
            break;
        case K::MirrorAndSend:
            w.MirrorAndSend(checkedBox(v[0]));
            break;
        case K::LoadMatrices:
            // Goes through the button's own handler, so the flags of its row are set as if the
            // player had clicked it.
            if (const Groups::MatrixCopyButton *c = w.matrixCopyFor(v[0]))
                w.MatrixCopyClick(*c);
            else
                throw Controls::NamedError(QStringLiteral("Nenhum Trabalhar matrizes para a caixa %1").arg(v[0]).toStdString());
            break;
        case K::PickMatrix:
            w.PickMatrix(v[0]);
            break;
        case K::MatrixPass:
            w.names().press(QStringLiteral("MatrixPass"));
            break;
        case K::MatrixMode:
            w.names().setChecked(QStringLiteral("rbMatrizes"), true);
            break;
        case K::DrawMatrix:
            w.btnSorteioMatrizClick();
            break;
        case K::RaiseWindow:
            OpenToolWindow(utf8(w.config().windowClass));
            break;
        case K::ResetTab:
            // Ticks the page's anchor radio, which belongs to the page being run and is not named
            // in the stage.
            w.names().setChecked(utf8(m_page.anchor), true);
            break;
        case K::KeepRandomLines:
            w.KeepRandomLines(checkedBox(v[0]), v[1]);
            break;
        case K::MoveBox:
            w.MoveBox(checkedBox(v[0]), checkedBox(v[1]));
            break;
        case K::MatrixToMirrorFile:
            w.SpeedButton33Click();
            break;
        // These kinds name their control in the stage, which may lie in another window; generic()
        // finds it.
        case K::Press:
        case K::SetChecked:
        case K::UncheckQuietly:
        case K::CheckQuietly:
        case K::SetSpin:
        case K::Show:
        case K::Hide:
        case K::Move:
            generic(s, v);
            break;
        // Loop marks drive no control, so there is nothing to do for them here.
        case K::Loop:
        case K::LoopPerMatrixLine:
        case K::LoopEnd:
            break;
        }
    }

private:
    // Box numbers start at 1, while the message gives the index from 0: with eight boxes, 9
    // reports index 8 and 0 reports -1. It guards the calls to box(), which index the boxes.
    int checkedBox(int number) const
    {
        if (number < 1 || number > m_w->boxCount())
            throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(number - 1).toStdString());
        return number;
    }

    void generic(const Groups::PresetStage &s, const int v[4])
    {
        using K = Groups::PresetStage::Kind;
        const Target t = resolve(s.name);
        Controls::Named *named = view(t);
        if (!named)
            return;   // its window is not open: nothing to drive
        switch (s.kind) {
        case K::Press:
            named->press(t.name);
            break;
        case K::SetChecked:
            named->setChecked(t.name, v[0] != 0);
            break;
        case K::UncheckQuietly:
            named->uncheckQuietly(t.name);
            break;
        case K::CheckQuietly:
            named->checkQuietly(t.name);
            break;
        case K::SetSpin:
            named->setValue(t.name, v[0]);
            break;
        case K::Show:
            named->widget(t.name)->show();
            break;
        case K::Hide:
            named->widget(t.name)->hide();
            break;
        // INT_MIN keeps that part of the geometry. With a control at 10, 20 sized 90 by 25, the
        // values 50, INT_MIN, INT_MIN, 30 give 50, 20 and 90 by 30.
        case K::Move: {
            QWidget *c = named->widget(t.name);
            const QRect g = c->geometry();
            c->setGeometry(v[0] == INT_MIN ? g.x() : v[0], v[1] == INT_MIN ? g.y() : v[1],
                           v[2] == INT_MIN ? g.width() : v[2], v[3] == INT_MIN ? g.height() : v[3]);
            break;
        }
        default:
            break;
        }
    }

    CompositeCombiner *m_w;
    // A reference, so a host must not outlive its page; hosts are made as locals for one run or
    // one check.
    const Groups::PresetPage &m_page;
    // Starts false with each new host, so one run's choice does not carry over to the next.
    bool m_keepsWaitingText = false;   // a RestoreDialog stage ran
};

// ------------------------------------------------------------------ the busy picture

void CompositeCombiner::ensurePresets()
{
    // Callers use this freely before touching m_presets; only the first call builds anything.
    if (m_presets)
        return;
    m_presets = std::make_shared<Presets>();
    rximage = new QLabel(client);
    rximage->setObjectName(QStringLiteral("rximage"));
    rximage->setGeometry(1160, 24, 90, 107);
    QFile gif(QStringLiteral(":/groups/rximage.gif"));
    // If the picture cannot be opened, movie stays null and the label is shown without animation;
    // the later uses test for that.
    if (gif.open(QIODevice::ReadOnly)) {
        m_presets->movieBytes = gif.readAll();
        // Buffer and movie are children of the label and go with it, while the bytes they read
        // live in m_presets.
        m_presets->movieBuffer = new QBuffer(&m_presets->movieBytes, rximage);
        m_presets->movieBuffer->open(QIODevice::ReadOnly);
        m_presets->movie = new QMovie(m_presets->movieBuffer, QByteArray("gif"), rximage);
        rximage->setMovie(m_presets->movie);
    }
    rximage->hide();
    names().addOperation(QStringLiteral("HideConfig"), [this] { showConfigControls(false); });
    names().addOperation(QStringLiteral("EndBusy"), [this] { EndBusy(); });
    // One operation per box, with b captured by value so that each keeps its own number.
    for (int b = 1; b <= boxCount(); ++b)
        names().addOperation(QStringLiteral("MirrorHandOff%1").arg(b), [this, b] { MirrorHandOff(b); });
}

void CompositeCombiner::startBusyPicture()
{
    // May be reached before any page is registered, and the label is made there.
    ensurePresets();
    rximage->move(100, 24);
    rximage->show();
    rximage->raise();
    if (m_presets->movie)
        m_presets->movie->start();
}

// Can be called without a matching start: the tabs are shown in any case, and the picture is
// touched only if it was made.
void CompositeCombiner::EndBusy()
{
    PageControl1->show();
    if (!rximage)
        return;
    if (m_presets && m_presets->movie)
        m_presets->movie->stop();
    rximage->hide();
    rximage->move(920, 24);
}

bool CompositeCombiner::isBusyPictureRunning() const
{
    // True only when the picture can be seen and is moving, so a missing file or a hidden window
    // gives false.
    return rximage && rximage->isVisible() && m_presets && m_presets->movie
        && m_presets->movie->state() == QMovie::Running;
}

void CompositeCombiner::showConfigControls(bool on)
{
    QWidget *shown[] = {spinFixas, spinNrPedras, spinNrGrupos, spinDezenasPorJogo};
    for (QWidget *c : shown)
        c->setVisible(on);
    // Looked up by name because a window may lack some of these; the missing ones are skipped.
    for (const char *n : {"sbxFixas", "sbxGrupos", "Label4", "Label5", "lblFixas", "lblGrupos"})
        if (auto *c = findChild<QWidget *>(QLatin1String(n)))
            c->setVisible(on);
}

// ------------------------------------------------------------------ pages

void CompositeCombiner::addPresetPage(const Groups::PresetPage &data)
{
    ensurePresets();
    auto page = std::make_unique<Presets::Page>();
    // From here on only the stored copy is used. The handlers keep references to its rows, and
    // references into the caller's data could dangle after this call.
    page->data = data;
    const Groups::PresetPage &p = page->data;
    // A tab that already bears this name is filled instead of adding a second one.
    QWidget *widget = PageControl2->findChild<QWidget *>(utf8(p.page));
    if (!widget) {
        widget = new QWidget;
        widget->setObjectName(utf8(p.page));
        PageControl2->addTab(widget, utf8(p.page));
    }
    page->widget = widget;
    const Presets::Page *self = page.get();

    auto *anchor = new Controls::RadioButton(utf8(p.anchorCaption), widget);
    anchor->setObjectName(utf8(p.anchor));
    anchor->move(p.anchorAt.left, p.anchorAt.top);
    anchor->adjustSize();
    // Ticked before onClick is set, so building the page cannot set off the reset operation.
    anchor->setChecked(true);
    anchor->onClick = [this, self] {
        if (self->data.reset)
            names().press(utf8(self->data.reset));
    };
    // right and bottom follow the far edge of what is placed, starting from the video and run
    // button spots, which are filled later.
    int right = Groups::PresetPlaces::VideoLeftA + Groups::PresetPlaces::VideoSize;
    int bottom = Groups::PresetPlaces::ButtonTop + Groups::PresetPlaces::ButtonHeight;
    if (p.repeatSpin) {
        auto *label = new QLabel(utf8(p.repeatCaption), widget);
        label->setObjectName(utf8(p.repeatLabel));
        label->adjustSize();
        label->move(Groups::PresetPlaces::ButtonLeft - 40, 80);
        label->hide();
        auto *spin = new Controls::SpinEdit(widget);
        spin->setObjectName(utf8(p.repeatSpin));
        spin->setValue(p.repeatValue);
        spin->setGeometry(Groups::PresetPlaces::ButtonLeft, 80 + label->height() + 4, 60, spin->sizeHint().height());
        spin->hide();
        // A rectangle's right() is its last pixel: x 10 and width 50 give 59, so one is added to
        // get the edge at 60.
        right = qMax(right, label->geometry().right() + 1);
        bottom = qMax(bottom, spin->geometry().bottom() + 1);
    }
    if (p.video) {
        auto *video = new Controls::SpeedButton(widget);
        video->setObjectName(utf8(p.video));
        video->setToolTip(utf8(p.videoHint));
        video->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        video->setGeometry(Groups::PresetPlaces::VideoLeftA, Groups::PresetPlaces::VideoTop,
                           Groups::PresetPlaces::VideoSize, Groups::PresetPlaces::VideoSize);
        video->hide();
    }
    for (const Groups::PresetRow &row : p.rows) {
        auto *radio = new Controls::RadioButton(utf8(row.radioCaption), widget);
        radio->setObjectName(utf8(row.radio));
        radio->move(row.radioAt.left, row.radioAt.top);
        radio->adjustSize();
        // row refers to an element of the stored page, not to the loop's own copy, so it stays
        // valid after this function returns.
        radio->onClick = [this, self, &row] { PresetRadioClick(self->data, row); };
        auto *button = new Controls::SpeedButton(utf8(row.buttonCaption), widget);
        button->setObjectName(utf8(row.button));
        if (row.buttonHint && *row.buttonHint)
            button->setToolTip(utf8(row.buttonHint));
        // The run buttons of a page lie on the same spot, hidden, and choosing a row's radio shows
        // the one that belongs to it.
        button->setGeometry(Groups::PresetPlaces::ButtonLeft, Groups::PresetPlaces::ButtonTop,
                            Groups::PresetPlaces::ButtonWidth, Groups::PresetPlaces::ButtonHeight);
        button->hide();
        button->onClick = [this, self, &row] { RunPreset(self->data, row); };
        right = qMax(right, radio->geometry().right() + 1);
        bottom = qMax(bottom, radio->geometry().bottom() + 1);
    }
    // The controls are placed by hand without a layout, so the page cannot work out a size of its
    // own.
    widget->setMinimumSize(right + 4, bottom + 4);
    m_presets->pages.push_back(std::move(page));
}

// Prepares the window for the chosen row without running it. Shape A shows the row's button and
// returns early. Stages runs its list, and B fills the pad and the spins; both then go on to mark
// the current button if the row asks for it.
void CompositeCombiner::PresetRadioClick(const Groups::PresetPage &page, const Groups::PresetRow &row)
{
    QWidget *pageWidget = names().widget(utf8(page.page));
    const Groups::PresetSetUp &s = row.setUp;
    auto placeVideo = [&](int left) {
        if (page.video) {
            QWidget *video = names().widget(utf8(page.video));
            video->setGeometry(left, Groups::PresetPlaces::VideoTop, Groups::PresetPlaces::VideoSize,
                               Groups::PresetPlaces::VideoSize);
            video->show();
        }
    };
    auto showRepeat = [&] {
        if (page.repeatSpin) {
            names().widget(utf8(page.repeatLabel))->show();
            names().widget(utf8(page.repeatSpin))->show();
        }
    };
    if (s.shape == Groups::PresetSetUp::Shape::Stages) {
        RunPresetStages(page, s.stages);
    } else if (s.shape == Groups::PresetSetUp::Shape::A) {
        // The other rows' buttons cover the same place, so they must be hidden or the wrong one
        // could lie on top.
        for (const Groups::PresetRow &other : page.rows)
            if (&other != &row)
                names().widget(utf8(other.button))->hide();
        QWidget *button = names().widget(utf8(row.button));
        button->setGeometry(Groups::PresetPlaces::ButtonLeft, Groups::PresetPlaces::ButtonTop,
                            Groups::PresetPlaces::ButtonWidth, Groups::PresetPlaces::ButtonHeight);
        button->show();
        placeVideo(Groups::PresetPlaces::VideoLeftA);
        showRepeat();
        if (s.hidesConfig)
            showConfigControls(false);
        Q_UNUSED(pageWidget);
        return;
    }
    // Shape B: the pad prepared; the count dialog's switch waits for the run.
    CompositePresetHost host(this, page);
    // The pad is cleared even if the radio turns out not to be ticked; the rest of the set-up
    // needs the tick.
    if (s.shape == Groups::PresetSetUp::Shape::B)
        host.clearPad();
    if (s.shape == Groups::PresetSetUp::Shape::B && names().control<QAbstractButton>(utf8(row.radio))->isChecked()) {
        rdoSortearDezenas->setChecked(true);
        Controls::SpinEdit *spins[] = {spinFixas, spinNrPedras, spinNrGrupos, spinDezenasPorJogo};
        for (int i = 0; i < 4; ++i)
            spins[i]->setValue(s.spins[i]);
        // An empty pool means every number of the pad, not none.
        if (s.pool.empty())
            btnMarcarTodasClick();
        else
            for (int n : s.pool)
                SetNumberState(n, Groups::CombinerPad::Pool);
        showConfigControls(false);
        if (s.showsRepeat && page.repeatSpin) {
            showRepeat();
            names().setValue(utf8(page.repeatSpin), 1);
        }
        if (s.showsVideo)
            placeVideo(Groups::PresetPlaces::VideoLeftB);
        if (s.countSpin) {
            auto *spin = names().control<Controls::SpinEdit>(utf8(s.countSpin));
            const qint64 games = presetGameCount(s);
            // The limit is set before the value, so that the value meets this row's limit and not
            // the one left by the row before. The cast needs the cap at INT_MAX.
            spin->setMaxValue(int(qMin<qint64>(games, INT_MAX)));
            spin->setValue(s.countValue);
            if (s.countLabel)
                if (auto *label = qobject_cast<QLabel *>(names().widget(utf8(s.countLabel))))
                    label->setText(QString::number(games));
        }
    }
    // Goes over all rows so that the flag is taken off the previously chosen button as well.
    if (s.marksCurrent)
        for (const Groups::PresetRow &other : page.rows)
            if (auto *b = qobject_cast<QToolButton *>(names().widget(utf8(other.button))))
                Controls::setAutoRaise(b, &other == &row);
}

// Example with F 5, P 5, G 10 and D 20: three whole groups are needed, so the result is C(10, 3) =
// 120. A remainder is dropped, so D 22 also gives three groups.
qint64 CompositeCombiner::presetGameCount(const Groups::PresetSetUp &s) const
{
    // The games the row's spins make: C(G, (D - F) / P).
    const int f = s.spins[0], p = s.spins[1], g = s.spins[2], d = s.spins[3];
    // Keeps the division below from a zero P and from a negative difference; both give 0 games.
    if (p <= 0 || d < f)
        return 0;
    const int k = (d - f) / p;
    if (k > g || k < 0)
        return 0;
    qint64 c = 1;
    // Multiplying before dividing keeps each step whole, since after step i the value is C(g - k +
    // i, i). For C(10, 3) it goes 8, 36, 120. With k at 0 the loop is skipped and 1 remains.
    for (int i = 1; i <= k; ++i)
        c = c * (g - k + i) / i;
    return c;
}

// ------------------------------------------------------------------ the run

bool CompositeCombiner::isRunningPreset() const
{
    return m_presets && m_presets->running > 0;
}

void CompositeCombiner::RunPreset(const Groups::PresetPage &page, const Groups::PresetRow &row)
{
    // Refuses to start during a build or inside another run, so the clean-up below belongs to
    // exactly one run.
    if (m_building || isRunningPreset())
        return;
    // Events are handled ten times a second: enough for the picture, the progress and
    // "Parar", and a run of many short passes does not spend its time painting.
    LongLoop::Options pace;
    pace.pumpIntervalMs = 100;
    LongLoop loop(this, pace);
    if (!loop.isRunning())
        return;
    ensurePresets();   // a member may run rows of its own without a registered page
    Random::OneReseedScope once;
    // Declared before end, so it is destroyed after end has removed it from the application.
    RunInputFilter filter(this);
    qApp->installEventFilter(&filter);
    ++m_presets->running;
    // Undoes the run on every way out, also when a stage throws. The counter goes down first, so
    // showDeferredView already finds no run in progress.
    struct End {
        CompositeCombiner *w;
        RunInputFilter *filter;
        ~End()
        {
            --w->m_presets->running;
            qApp->removeEventFilter(filter);
            w->gboxProgress->hide();
            w->showDeferredView();
        }
    } end{this, &filter};
    CompositePresetHost host(this, page);
    Groups::RunPreset(page, row, host);
}

// Used for a radio's stages. Unlike RunPreset it holds back no input and leaves the run counter
// alone, so isRunningPreset stays false unless a run is already going on.
void CompositeCombiner::RunPresetStages(const Groups::PresetPage &page, const std::vector<Groups::PresetStage> &stages)
{
    ensurePresets();
    CompositePresetHost host(this, page);
    Groups::RunPresetStages(stages, host);
}

// Checks a page that need not be registered; lintPresets does the same for the registered ones.
QStringList CompositeCombiner::lintPresetPage(const Groups::PresetPage &page)
{
    ensurePresets();
    CompositePresetHost host(this, page);
    return Groups::LintPresetPage(page, host);
}

QStringList CompositeCombiner::lintPresets()
{
    QStringList out;
    if (!m_presets)
        return out;
    for (const auto &page : m_presets->pages) {
        // A host is bound to one page, so each page gets its own.
        CompositePresetHost host(this, page->data);
        out << Groups::LintPresetPage(page->data, host);
    }
    return out;
}

// The pointers lead into the stored pages and stay good while m_presets keeps them. Without
// presets the list is empty.
std::vector<const Groups::PresetPage *> CompositeCombiner::registeredPresetPages() const
{
    std::vector<const Groups::PresetPage *> out;
    if (m_presets)
        for (const auto &page : m_presets->pages)
            out.push_back(&page->data);
    return out;
}

// ------------------------------------------------------------------ stages of the window

const Groups::MatrixCopyButton *CompositeCombiner::matrixCopyFor(int number) const
{
    if (!m_matrices)
        return nullptr;
    // The first row for the box wins. The result points into the stored rows, so it must not be
    // deleted or kept past the tools.
    for (const Groups::MatrixCopyButton &c : matrixCopies())
        if (c.box == number)
            return &c;
    return nullptr;
}

// index counts from 0. A missing list raises the same kind of error as a missing line, so a preset
// stops instead of going on with the old matrix.
void CompositeCombiner::PickMatrix(int index)
{
    if (!m_matrices)
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
    (void)matrices().text(index);   // the list's own error for an index it lacks
    // Selecting alone does not fill the pad; the click handler reads this index back and does
    // that.
    matrices().setItemIndex(index);
    Listbox_matrizesClick();
}

// Gives the box's lines to the mirror window and returns true only if that window was opened. A
// running build or an empty box returns false, which stops MirrorAndSend before it clicks
// anything.
bool CompositeCombiner::MirrorHandOff(int number)
{
    if (m_building)
        return false;
    if (box(number).isEmpty()) {
        Dialogs::showMessage(utf8("Você tem que gerar algum ou alguns jogos para abrir a conferência"));
        return false;
    }
    Tfrm_espelho_lotomania *w = OpenMirrorFor(m_config->game, box(number).lines(), this);
    if (!w)
        return false;
    // Inside an MDI area the frame around the tool window has to be moved, not the tool window
    // itself.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
        sub->move(0, 0);
    return true;
}

void CompositeCombiner::MirrorAndSend(int number)
{
    if (!MirrorHandOff(number))
        return;
    // MirrorHandOff answers only yes or no, so the window is fetched again by its name.
    auto *m = qobject_cast<Tfrm_espelho_lotomania *>(ToolWindows::reference(QLatin1String(MirrorView)));
    if (!m)
        return;
    m->SpeedButton10Click();   // Marcar todos
    m->SpeedButton11Click();   // Espelho
    m->spb_confer_lotofacilClick();
    m->LstNumeros->betList()->clear();
    m->listespelho->betList()->clear();
    m->SpeedButton6Click();    // Limpar Todos
    m->pega_numeros->betList()->clear();
}

// Marks n random lines and deletes the rest. Both ways end in DeleteUnmarkedLines, so the marking
// has to be finished by then.
void CompositeCombiner::KeepRandomLines(int number, int n)
{
    // "Marcar linhas" on the box (box 1 reads its count from SpinEdit16), then "Excluir n/m".
    if (number == 1 && SpinEdit16) {
        SpinEdit16->setValue(n);
        SpeedButton132Click();
    } else {
        // Also taken for box 1 when the window has no SpinEdit16.
        BetListModel &b = box(number);
        Groups::MarkRandomLines(b, n);
        if (numeros)
            numeros->setText(QString::number(b.selectedCount()) + QStringLiteral(" linha(s) selecionada(s)"));
    }
    DeleteUnmarkedLines(number);
}

// Keeps only the marked lines. With five lines and rows 1 and 3 marked, two remain as rows 0 and
// 1. With none marked the box ends up empty.
void CompositeCombiner::DeleteUnmarkedLines(int number)
{
    if (m_building)
        return;
    BetListModel &b = box(number);
    if (!b.isEmpty()) {
        // The marked lines stay in their order, unmarked; one pass whatever the box's size.
        CompactLines kept;
        for (int r = 0; r < b.count(); ++r)
            if (b.isSelected(r))
                kept.append(b.bytes(r));
        b.setLines(std::move(kept));
        // The row numbers have shifted, so an old selection would point at the wrong lines.
        b.clearSelection();
        if (!b.isEmpty())
            b.setItemIndex(0);
    }
    // Done for an empty box as well, so the label matches the box whatever happened above.
    GameCountText(number);
}
