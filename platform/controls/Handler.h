#pragma once
#include <QObject>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace Controls {

// One event slot of a control (its click, change, exit or scroll). A window assigns one of its
// handler methods; the argument is the control that raised the event. A callable without the
// argument is accepted too. Assigning nullptr detaches the handler, and handlers often detach
// themselves (or a sibling's) while they change the controls that would call them back, so a
// handler stays alive until its own run ends even when it is replaced meanwhile.
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<std::decay_t<F>, Handler> && std::invocable<std::decay_t<F> &, QObject *>)
    Handler(F &&f)
        : m_fn(std::make_shared<Function>(std::forward<F>(f)))
    {
    }

    template <class F>
        requires(!std::same_as<std::decay_t<F>, Handler> && !std::invocable<std::decay_t<F> &, QObject *>
                 && std::invocable<std::decay_t<F> &>)
    Handler(F &&f)
        : m_fn(std::make_shared<Function>([g = std::decay_t<F>(std::forward<F>(f))](QObject *) mutable { g(); }))
    {
    }

    explicit operator bool() const { return m_fn != nullptr; }

    // Runs the handler, if one is attached, with the given sender.
    void operator()(QObject *sender) const
    {
        if (auto keep = m_fn)
            (*keep)(sender);
    }

private:
    using Function = std::function<void(QObject *)>;
    std::shared_ptr<Function> m_fn;
};

} // namespace Controls

namespace Controls {

// Detaches one handler slot for a span of code and puts the handler back at the end of
// the scope, on every way out:
//   Controls::Detached keep(spinNrGrupos->onChange);
//   spinNrGrupos->setValue(0);   // runs nothing
class Detached {
public:
    explicit Detached(Handler &slot)
        : m_slot(slot)
        , m_saved(slot)
    {
        m_slot = nullptr;
    }
    ~Detached() { m_slot = m_saved; }
    Detached(const Detached &) = delete;
    Detached &operator=(const Detached &) = delete;

private:
    Handler &m_slot;
    Handler m_saved;
};

} // namespace Controls
