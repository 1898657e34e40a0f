#include "ToolWindows.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "RowSet.h"
#include "TDM.h"
#include "TFrm_texto.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolBar>

namespace ToolWindows {

namespace {

QHash<QString, Factory> &classes()
{
    static QHash<QString, Factory> c;
    return c;
}

QHash<QString, QPointer<QWidget>> &references()
{
    static QHash<QString, QPointer<QWidget>> r;
    return r;
}

// Windows whose close was accepted but that are not destroyed yet: no longer live.
QSet<const QObject *> &closedWindows()
{
    static QSet<const QObject *> c;
    return c;
}

void markClosed(QObject *o)
{
    if (!o || closedWindows().contains(o))
        return;
    closedWindows().insert(o);
    QObject::connect(o, &QObject::destroyed, guarded([o] { closedWindows().remove(o); }));
}

// Watches one tool window and its MDI frame. A close that was accepted is followed by
// the hide of the window: then the window is no longer live, its reference is cleared,
// and an MDI frame whose window closed by itself goes with it.
// An MDI child is not a top-level window, so nothing keeps its frame as large as its
// layout needs when a caption grows after opening; this does, up to the client area.
// A window fixed in size gets no maximise box on its frame; one that can grow has it.
class FitWatcher : public QObject {
public:
    FitWatcher(QWidget *window, QMdiSubWindow *frame)
        : QObject(frame)
        , m_window(window)
        , m_frame(frame)
    {
        window->installEventFilter(this);
        frame->installEventFilter(this);
        followFixedSize();
    }

    static QSize fitted(QMdiSubWindow *frame, QWidget *window, QSize content)
    {
        content = content.expandedTo(window->minimumSizeHint());
        const QSize margins = frame->size() - window->size();
        QSize s = content + margins;
        // Up to the client area, but never below what the window can shrink to: a window of
        // fixed size taller than the area stands whole, and the area scrolls to it.
        if (QMdiArea *area = frame->mdiArea())
            s = s.boundedTo(area->viewport()->size()).expandedTo(window->minimumSize() + margins);
        return s;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::LayoutRequest || !m_window || !m_frame)
            return false;
        if (watched == m_frame) {
            followFixedSize();
        } else if (!m_frame->isMaximized()) {
            const QSize s = fitted(m_frame, m_window, m_window->size()).expandedTo(m_frame->size());
            if (s != m_frame->size())
                m_frame->resize(s);
        }
        return false;
    }

private:
    void followFixedSize()
    {
        const bool growable = m_window->minimumSize() != m_window->maximumSize();
        Qt::WindowFlags flags = m_frame->windowFlags();
        if (bool(flags & Qt::WindowMaximizeButtonHint) == growable)
            return;
        if (!(flags & Qt::CustomizeWindowHint))
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        flags.setFlag(Qt::WindowMaximizeButtonHint, growable);
        m_frame->setWindowFlags(flags);
    }

    QPointer<QWidget> m_window;
    QPointer<QMdiSubWindow> m_frame;
};

class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget *window, QWidget *frame)
        : QObject(frame)
        , m_window(window)
        , m_frame(frame)
    {
        window->installEventFilter(this);
        if (frame != window)
            frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Close) {
            m_closing.insert(watched);
            // A refused close leaves no hide behind it: forget it once the event is done.
            QPointer<QObject> w(watched);
            QTimer::singleShot(0, this, guarded([this, w] { m_closing.remove(w.data()); }));
        } else if (e->type() == QEvent::Hide && !e->spontaneous() && m_closing.contains(watched)) {
            m_closing.remove(watched);
            closed();
        }
        return false;
    }

private:
    void closed()
    {
        markClosed(m_window);
        if (m_frame != m_window)
            markClosed(m_frame);
        for (auto it = references().begin(); it != references().end();) {
            if (it.value() == m_window)
                it = references().erase(it);
            else
                ++it;
        }
        if (m_frame && m_frame != m_window && !m_frame->isHidden()) {
            m_frame->hide();
            m_frame->deleteLater();
        }
    }

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_frame;
    QSet<QObject *> m_closing;
};

QMdiArea *mainArea()
{
    return Frm_texto ? Frm_texto->mdiArea() : nullptr;
}

// The window buttons of the side panels that are shown (not their close buttons).
QList<QPointer<QWidget>> shownPanelButtons()
{
    QList<QPointer<QWidget>> out;
    if (!Frm_texto)
        return out;
    for (GameCode g : {GameCode::Lotofacil, GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena, GameCode::Lotomania})
        for (QAbstractButton *b : Frm_texto->sidePanel(g)->findChildren<QAbstractButton *>())
            if (b->objectName().startsWith(QLatin1String("fsb_")) && !b->isHidden())
                out << b;
    return out;
}

// The side-panel buttons each live window shows of its own: those it showed when it
// first opened.
QHash<const QObject *, QList<QPointer<QWidget>>> &ownPanelButtons()
{
    static QHash<const QObject *, QList<QPointer<QWidget>>> own;
    return own;
}

void hidePanelButtonsOf(const QObject *window)
{
    for (const QPointer<QWidget> &b : ownPanelButtons().take(window))
        if (b)
            b->hide();
}

// A window freed without its close handling (released by a switch of game, or freed with
// the window that owns it) takes its side-panel buttons with it.
void keepPanelButtonsWithWindow(QWidget *window, const QList<QPointer<QWidget>> &shownBefore)
{
    QList<QPointer<QWidget>> own;
    for (const QPointer<QWidget> &b : shownPanelButtons())
        if (!shownBefore.contains(b))
            own << b;
    if (own.isEmpty())
        return;
    ownPanelButtons().insert(window, own);
    // Connected before any close can mark the window: a window that closed hid them itself.
    QObject::connect(window, &QObject::destroyed, guarded([](QObject *o) {
        if (closedWindows().contains(o))
            ownPanelButtons().remove(o);
        else
            hidePanelButtonsOf(o);
    }));
}

// The MDI children that are open: closed ones are hidden until they are destroyed.
QList<QMdiSubWindow *> openSubWindows()
{
    QList<QMdiSubWindow *> out;
    if (QMdiArea *area = mainArea()) {
        const auto subs = area->subWindowList(QMdiArea::StackingOrder);
        for (QMdiSubWindow *s : subs)
            if (!s->isHidden() && !closedWindows().contains(s))
                out << s;
    }
    return out;
}

void bringToFront(QWidget *window, bool toCorner = true)
{
    QWidget *f = frameOf(window);
    f->showNormal();
    f->raise();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(f)) {
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        f->activateWindow();
    }
    if (toCorner)
        f->move(0, 0);
}

} // namespace

void registerClass(const QString &className, Factory factory)
{
    classes().insert(className, std::move(factory));
}

bool isRegistered(const QString &className)
{
    return classes().contains(className);
}

QStringList registeredClasses()
{
    QStringList out = classes().keys();
    out.sort();
    return out;
}

QWidget *create(const QString &className, QWidget *owner)
{
    const Factory f = classes().value(className);
    return f ? f(owner) : nullptr;
}

QWidget *reference(const QString &className)
{
    QWidget *w = references().value(className).data();
    return ExisteForm(w) ? w : nullptr;
}

void setReference(const QString &className, QWidget *window)
{
    references().insert(className, window);
}

void clearReference(const QString &className)
{
    references().remove(className);
}

QWidget *frameOf(QWidget *window)
{
    if (!window)
        return nullptr;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        if (sub->widget() == window)
            return sub;
    return window;
}

namespace {

QWidget *openPlaced(const QString &className, const Factory &factory, QWidget *owner, bool toCorner)
{
    if (QWidget *live = reference(className)) {
        bringToFront(live, toCorner);
        return live;
    }
    QWidget *mainWindow = Frm_texto;
    if (!owner)
        owner = mainWindow;
    QWidget *w = factory(owner);
    if (!w)
        return nullptr;
    w->setAttribute(Qt::WA_DeleteOnClose);
    setReference(className, w);

    QWidget *frame = w;
    QMdiArea *area = mainArea();
    const QList<QPointer<QWidget>> panelButtons = shownPanelButtons();
    if (!w->isWindow() && area) {
        const QSize content = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
        QMdiSubWindow *sub = area->addSubWindow(w);
        frame = sub;
        // An MDI child lives in the main window's client area; when another window
        // opened it, it still goes when that window goes: no longer live at once, freed
        // once the owner's frame is gone. Freed inside that frame's destruction, the area
        // would activate and restyle the half-freed frame, and the skin's next change
        // would read what it left behind.
        if (owner && owner != mainWindow)
            QObject::connect(owner, &QObject::destroyed, sub, guarded([sub, w] {
                                 hidePanelButtonsOf(w);
                                 markClosed(w);
                                 markClosed(sub);
                                 sub->deleteLater();
                             }));
        sub->show();
        // Never below what its layout needs, or controls are drawn over one another;
        // never beyond the client area, where a window's scroll box takes over, unless
        // the window is fixed larger than the area.
        if (content.isValid())
            sub->resize(FitWatcher::fitted(sub, w, content));
        new FitWatcher(w, sub);
    } else {
        w->show();
    }
    new CloseWatcher(w, frame);
    keepPanelButtonsWithWindow(w, panelButtons);
    bringToFront(w, toCorner);
    return w;
}

} // namespace

QWidget *open(const QString &className, const Factory &factory, QWidget *owner)
{
    return openPlaced(className, factory, owner, true);
}

QWidget *openOwned(const QString &className, const Factory &factory, QWidget *owner)
{
    return openPlaced(className, factory, owner, false);
}

} // namespace ToolWindows

QWidget *OpenToolWindow(const QString &className, QWidget *owner)
{
    if (!ToolWindows::isRegistered(className))
        return nullptr;
    return ToolWindows::open(className, [className](QWidget *o) { return ToolWindows::create(className, o); }, owner);
}

void SwitchGameBars(GameCode game, const Bars &parts)
{
    TFrm_texto *m = Frm_texto;
    if (!m)
        return;
    const GameCode all[] = {GameCode::Lotofacil, GameCode::Quina, GameCode::MegaSena, GameCode::DuplaSena,
                            GameCode::Lotomania};
    if (parts.strip)
        m->showStrip();
    if (parts.showToolbar)
        m->toolbar(game)->setVisible(true);
    for (GameCode g : all)
        if (g != game && (parts.hideOtherToolbars || parts.hideToolbars.contains(g)))
            m->toolbar(g)->setVisible(false);
    if (parts.showPanel)
        m->sidePanel(game)->setVisible(true);
    for (GameCode g : all)
        if (g != game && (parts.hideOtherPanels || parts.hidePanels.contains(g)))
            m->sidePanel(g)->setVisible(false);
}

void ReleaseOtherGameWindows(const QStringList &classNames)
{
    for (const QString &name : classNames) {
        if (QWidget *w = ToolWindows::reference(name)) {
            // Its buttons go now: a window of the same class may open before it is destroyed.
            ToolWindows::hidePanelButtonsOf(w);
            ToolWindows::markClosed(w);
            ToolWindows::frameOf(w)->deleteLater();
        }
        ToolWindows::clearReference(name);
    }
}

void ReloadGameDraws(GameCode game)
{
    if (!DM)
        return;
    RowSet *q = DM->drawQuery(game);
    q->close();
    q->open();
    DM->openConnection();
}

bool RequireNoToolWindows()
{
    if (ToolWindows::openSubWindows().isEmpty())
        return true;
    Dialogs::showMessage(QStringLiteral("Para atualizar seus dados por favor \rFeche os formulários que estão abertos primeiro"));
    return false;
}

void CloseAllToolWindows()
{
    // Bottom of the stack first: the front window is the first of the main window's list.
    const auto subs = ToolWindows::openSubWindows();
    QList<QPointer<QMdiSubWindow>> keep(subs.begin(), subs.end());
    for (const QPointer<QMdiSubWindow> &s : keep)
        if (s)
            s->close();
}

bool ExisteForm(const QObject *window)
{
    if (!window)
        return false;
    // Compared by identity only: the pointer may be stale, so it is never followed.
    const QWidgetList all = QApplication::allWidgets();
    for (const QWidget *w : all)
        if (w == window)
            return !ToolWindows::closedWindows().contains(window);
    return false;
}

void ShowMainControls(const QStringList &names)
{
    if (Frm_texto)
        for (const QString &n : names)
            Frm_texto->setControlVisible(n, true);
}

void HideMainControls(const QStringList &names)
{
    if (Frm_texto)
        for (const QString &n : names)
            Frm_texto->setControlVisible(n, false);
}
