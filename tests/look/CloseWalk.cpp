/*
 * Takes a window through the ways a player can leave it and collects a line of text for each way
 * that ends wrong. walk() asks open() for a fresh window per attempt, finds the close buttons by
 * caption once and looks each up again by object name in the next window. fault() compares window
 * and frame with the expected end, while runAndClose() repeats a close inside a LongLoop run. The
 * texts gathered by AnsweringDialogs are shared state: a step notes the list's size first and
 * searches what was added after it, so the boxes must reach that same object.
 */
#include "CloseWalk.h"
#include "Boundary.h"
#include "LongLoop.h"
#include "LookCheckParts.h"
#include "LookFixture.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace CloseWalk {

Dialogs::Answer AnsweringDialogs::show(const Dialogs::Shown &dialog, Dialogs::Icon, const QString &)
{
    // Recorded before the kind is looked at, so input and file dialogs that get cancelled are in
    // the list too.
    shown << dialog.text;
    Dialogs::Answer a;
    switch (dialog.kind) {
    case Dialogs::Kind::Input:
    case Dialogs::Kind::OpenFile:
    case Dialogs::Kind::SaveFile:
        a.accepted = false;
        a.button = Dialogs::Cancel;
        return a;
    default:
        break;
    }
    // The first button in Dialogs' own order is the answer. A box offering Cancel alone therefore
    // comes back not accepted, and an empty order is answered with Ok and counts as accepted.
    const QList<Dialogs::Button> order = Dialogs::buttonsInOrder(Dialogs::buttonsOfTexts(dialog.buttons, Dialogs::texts()));
    a.button = order.isEmpty() ? Dialogs::Ok : order.constFirst();
    a.accepted = a.button != Dialogs::Cancel;
    return a;
}

namespace {

// A button the player presses (a check box or radio captioned "Fechar" is a setting).
bool isPushed(QAbstractButton *b)
{
    return !qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b);
}

bool saysClose(const QString &caption)
{
    // The whole caption has to match once trimmed and lower-cased: " FECHAR " counts, "Fechar
    // tudo" does not.
    const QString t = LookCheck::shownText(caption).trimmed().toLower();
    return t == QLatin1String("fechar") || t == QLatin1String("sair");
}

// Out of the player's reach: hidden by the design, or on a page the program switches
// (a stack without tabs) that is not in front. A tab the player can bring forward.
bool outOfReach(QWidget *w, QWidget *window)
{
    // isHidden() tells of a widget's own state, not its parent's, so each ancestor is asked in
    // turn. The window itself is left out: one not shown yet still has its buttons in reach. A
    // QTabWidget keeps its pages in an inner QStackedWidget, which is how a tab is told from a
    // plain stack.
    for (QWidget *p = w; p && p != window; p = p->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget());
        const bool tab = stack && qobject_cast<QTabWidget *>(stack->parentWidget());
        if (p->isHidden() && !tab)
            return true;
    }
    return false;
}

} // namespace

QStringList closeButtonNames(QWidget *window)
{
    // Names are returned, not pointers, because walk() closes this window and needs the same
    // buttons in the next one. A button without a name could not be found again and is passed
    // over.
    QStringList out;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (isPushed(b) && saysClose(b->text()) && b->isEnabled() && !outOfReach(b, window)
            && !b->objectName().isEmpty())
            out << b->objectName();
    out.removeDuplicates();
    return out;
}

QList<QAbstractButton *> stopButtons(QWidget *window)
{
    QList<QAbstractButton *> out;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (isPushed(b) && LookCheck::shownText(b->text()).trimmed().toLower() == QLatin1String("parar"))
            out << b;
    return out;
}

QAbstractButton *closeButton(QWidget *window, const QString &name)
{
    // Another button may carry the same name, so the caption is checked again. Reach and enabled
    // state are not: the name is expected to come from closeButtonNames(). Null when nothing
    // matches.
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>(name))
        if (isPushed(b) && saysClose(b->text()))
            return b;
    return nullptr;
}

void showPageOf(QWidget *w)
{
    // Works outward from w, so with tabs inside tabs each level is turned to the page that holds
    // w.
    for (QWidget *p = w; p; p = p->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget());
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr; tabs && tabs->indexOf(p) >= 0)
            tabs->setCurrentWidget(p);
    }
}

void pressEscape(QWidget *window)
{
    window->activateWindow();
    QWidget *focus = window->focusWidget();
    // isAncestorOf() is false for the window itself, so focus on the window also comes here. If no
    // child takes the focus, the key goes to the window.
    if (!focus || !window->isAncestorOf(focus)) {
        window->setFocus(Qt::OtherFocusReason);
        focus = window->focusWidget() && window->isAncestorOf(window->focusWidget()) ? window->focusWidget() : window;
    }
    QTest::keyClick(focus, Qt::Key_Escape);
}

bool Watched::open() const
{
    // Both pointers are QPointers and turn null when the widget is deleted, so a freed window
    // reads as not open.
    return window && frame && window->isVisible() && frame->isVisible();
}

bool Watched::closed() const
{
    // Not the opposite of open(): with the window hidden and its frame still shown, both are
    // false.
    return (!window || window->isHidden()) && (!frame || frame->isHidden());
}

QString fault(const QString &way, const Watched &w, bool shouldClose)
{
    // Example: shouldClose with the window hidden but the frame up gives closed() false and open()
    // false, hence "closed only in part".
    if (shouldClose && !w.closed())
        return way + (w.open() ? QStringLiteral(": the window stayed open") : QStringLiteral(": the window closed only in part"));
    if (!shouldClose && !w.open())
        return way + (w.closed() ? QStringLiteral(": the window closed") : QStringLiteral(": the window closed only in part"));
    return QString();
}

namespace {

// How a long run of the window ends before the player closes it.
enum class RunEnd { Finished, Failed, Stopped };

// A long run of the window (as its builds and reads run) during which the player closes
// it by closing(), the frame's close box when none (Stopped: presses "Parar" instead).
// What went wrong: the close not put off while the run worked, no error box for a
// failed run.
QStringList runAndClose(const Watched &w, RunEnd end, const AnsweringDialogs &dialogs,
                        QAbstractButton *closing = nullptr)
{
    QStringList out;
    const qsizetype boxesBefore = dialogs.shown.size();
    const QString failure = QStringLiteral("Falha de leitura do arquivo");
    // Starts true because a Stopped run returns before the close is tried and must not be reported
    // for it.
    bool putOff = true;
    // The Failed case throws out of the run, and its text is then looked for among the boxes
    // shown.
    runGuarded([&] {
        LongLoop::run(w.window, [&](LongLoop &loop) {
            if (end == RunEnd::Stopped) {
                // Queued, not clicked here, so that the press arrives while the loop handles
                // events, as a player's would.
                for (QAbstractButton *b : stopButtons(w.window))
                    QTimer::singleShot(0, b, [b] { b->click(); });
                loop.pumpWaiting(50);
                return;
            }
            if (closing)
                QTimer::singleShot(0, closing, [closing] { closing->click(); });
            else
                QTimer::singleShot(0, w.frame, [f = w.frame] { f->close(); });
            // Ends as soon as the close is noticed, and after five rounds at the latest, so an
            // ignored close cannot hang the walk.
            for (int i = 0; i < 5 && !loop.closeRequested(); ++i)
                loop.pumpWaiting(50);
            // Read while the run is still working, and before the throw below, so a failed run is
            // tested for this as well.
            putOff = loop.closeRequested() && w.open();
            if (end == RunEnd::Failed)
                throw std::runtime_error(failure.toStdString());
        });
    });
    if (!putOff)
        out << QStringLiteral("the close was not put off while the run worked");
    if (end == RunEnd::Failed && !dialogs.shown.mid(boxesBefore).contains(failure))
        out << QStringLiteral("no error box for the failed run");
    return out;
}

} // namespace

QStringList walk(const std::function<Watched()> &open, const Rules &rules, const AnsweringDialogs &dialogs)
{
    QStringList faults;
    // Judges one attempt after settle(). The program's own closedFault is asked just when the
    // window was meant to close and did.
    const auto closedBy = [&](const QString &way, const Watched &w, bool shouldClose) {
        LookFixture::settle();
        QString f = fault(way, w, shouldClose);
        if (f.isEmpty() && shouldClose) {
            const QString more = rules.closedFault(w);
            if (!more.isEmpty())
                f = way + QStringLiteral(": ") + more;
        }
        faults << f;
    };

    Watched w = open();
    if (!w.open())
        return {QStringLiteral("did not open")};
    // Read before the first close, which may delete the window.
    const QStringList buttons = closeButtonNames(w.window);
    w.frame->close();
    closedBy(QStringLiteral("frame's close box"), w, true);

    w = open();
    // Asked before the key is pressed, as the window may be gone afterwards. This rule has no
    // default in Rules, so the caller must set it.
    const bool escCloses = rules.escapeCloses(w.window);
    pressEscape(w.window);
    closedBy(QStringLiteral("Esc"), w, escCloses);

    for (const QString &name : buttons) {
        w = open();
        QAbstractButton *b = w.window ? closeButton(w.window, name) : nullptr;
        if (!b) {
            faults << name + QStringLiteral(": not there when opened again");
            continue;
        }
        showPageOf(b);
        // Built before the click, which may delete b along with its window.
        const QString way = QStringLiteral("\"%1\" (%2)").arg(LookCheck::shownText(b->text()), name);
        b->click();
        closedBy(way, w, rules.buttonCloses(name));

        // Pressed while a long run works: put off as the close box is.
        if (!rules.buttonCloses(name))
            continue;
        // The earlier click closed the window b belonged to, so both are fetched anew.
        w = open();
        b = w.window ? closeButton(w.window, name) : nullptr;
        if (!b)
            continue;
        showPageOf(b);
        for (const QString &f : runAndClose(w, RunEnd::Finished, dialogs, b))
            faults << way + QStringLiteral(" during a run: ") + f;
        closedBy(way + QStringLiteral(" during a run"), w, true);
    }

    const struct {
        RunEnd end;
        const char *way;
    } runs[] = {{RunEnd::Finished, "close box during a run"},
                {RunEnd::Failed, "close box during a run that failed"},
                {RunEnd::Stopped, "close box after \"Parar\""}};
    for (const auto &run : runs) {
        w = open();
        if (run.end == RunEnd::Stopped && stopButtons(w.window).isEmpty())
            continue;
        const QString way = QLatin1String(run.way);
        for (const QString &f : runAndClose(w, run.end, dialogs))
            faults << way + QStringLiteral(": ") + f;
        // runAndClose() pressed just "Parar" in this case; the close box comes now, with the run
        // over.
        if (run.end == RunEnd::Stopped && w.open())
            w.frame->close();
        closedBy(way, w, true);
    }
    // closedBy() adds an empty text for each attempt that went well; those are dropped here.
    faults.removeAll(QString());
    return faults;
}

QStringList leaveDuringRun(const Watched &w, QWidget *program, const std::function<void()> &leave,
                           const QString &question, const AnsweringDialogs &dialogs)
{
    QStringList out;
    const qsizetype boxesBefore = dialogs.shown.size();
    bool stopAsked = false, programShown = false;
    LongLoop::run(w.window, [&](LongLoop &loop) {
        QTimer::singleShot(0, program, leave);
        for (int i = 0; i < 10 && !loop.closeRequested(); ++i)
            loop.pumpWaiting(50);
        // One more round after the request, so a program window that goes too early has gone by
        // the time programShown is read.
        loop.pumpWaiting(50);
        stopAsked = loop.closeRequested();
        programShown = program->isVisible() && w.open();
    });
    if (!dialogs.shown.mid(boxesBefore).contains(question))
        out << QStringLiteral("the question was not asked");
    if (!stopAsked)
        out << QStringLiteral("the window was not asked to stop its run");
    if (!programShown)
        out << QStringLiteral("the program's window went while a run worked");
    // Waits up to 100 times 20 ms, about two seconds, handling events meanwhile, then asks one
    // last time. The window and the program each get their own two seconds.
    const auto over = [&](const std::function<bool()> &done) {
        for (int i = 0; i < 100 && !done(); ++i)
            QTest::qWait(20);
        return done();
    };
    if (!over([&] { return w.closed(); }))
        out << QStringLiteral("the window did not close after the run");
    if (!over([&] { return !program->isVisible(); }))
        out << QStringLiteral("the program did not end after the run");
    return out;
}

} // namespace CloseWalk
