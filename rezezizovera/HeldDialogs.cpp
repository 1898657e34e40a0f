/*
 * Swaps a wrapper into the dialog layer that queues boxes needing no decision, answering Ok at
 * once, and passes the others to the service it replaced. Ending the hold restores that service
 * before the queued boxes are shown.
 */
#include "HeldDialogs.h"
#include <utility>

class DialogHold::Service : public Dialogs::Service {
public:
    explicit Service(std::unique_ptr<Dialogs::Service> inner) : m_inner(std::move(inner)) {}

    Dialogs::Answer show(const Dialogs::Shown &dialog, Dialogs::Icon icon, const QString &defaultText) override
    {
        // A MessageBox with two buttons goes through; with one or none it is held.
        const bool informOnly = dialog.kind == Dialogs::Kind::Message || dialog.kind == Dialogs::Kind::Error
            || ((dialog.kind == Dialogs::Kind::MessageBox || dialog.kind == Dialogs::Kind::MessageDlg)
                && dialog.buttons.size() <= 1);
        if (!informOnly)
            return m_inner->show(dialog, icon, defaultText);
        m_held.append({dialog, icon});
        return {Dialogs::Ok, {}, true};
    }

    std::unique_ptr<Dialogs::Service> m_inner;
    QList<Held> m_held;
};

DialogHold::DialogHold()
{
    // m_service stays null here, so an inner hold's release() returns nothing and leaves the outer
    // hold in place.
    if (dynamic_cast<Service *>(&Dialogs::service()))
        return;
    auto s = std::make_unique<Service>(nullptr);
    Service *raw = s.get();
    raw->m_inner = Dialogs::exchange(std::move(s));
    m_service = raw;
}

DialogHold::~DialogHold()
{
    show(release());
}

QList<DialogHold::Held> DialogHold::release()
{
    Service *s = std::exchange(m_service, nullptr);
    // Someone who installed another service meanwhile has freed the hold's one.
    if (!s || &Dialogs::service() != s)
        return {};
    // Taken out first, since the exchange below destroys the list along with s.
    QList<Held> held = std::move(s->m_held);
    Dialogs::exchange(std::move(s->m_inner));   // frees s
    return held;
}

void DialogHold::show(const QList<Held> &boxes)
{
    for (const Held &h : boxes)
        Dialogs::service().show(h.dialog, h.icon, {});
}
