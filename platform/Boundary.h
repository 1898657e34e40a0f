#pragma once
#include <concepts>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// The edge between Qt and the programs' code: handlers catch their own failures here and
// report them through the dialog service, so no exception unwinds Qt's frames.

// Reports an exception caught at an event boundary in the error box.
void reportUncaught(const std::exception_ptr &e);

// Runs work; an exception that escapes it is reported the same way (a control's handler
// that is called directly rather than from an event).
void runGuarded(const std::function<void()> &work);

// Our code that sets off a handler through a call into Qt (a radio checked from code runs
// its click handler inside Qt's toggled signal) gets the handler's failure as a direct call
// would: while a CarryAcross lives, the first exception caught at a boundary of the same
// event-loop level is kept instead of reported, and rethrow() throws it once Qt's call has
// returned. Anything caught in a nested event loop (a box, a dialog) is reported as usual.
class CarryAcross {
public:
    CarryAcross();
    ~CarryAcross();
    CarryAcross(const CarryAcross &) = delete;
    CarryAcross &operator=(const CarryAcross &) = delete;

    void rethrow();

    // The innermost carry that takes an exception caught now, or nullptr.
    static CarryAcross *taking();
    void keep(std::exception_ptr e) { m_error = std::move(e); }

private:
    CarryAcross *m_outer;
    int m_loopLevel;
    std::exception_ptr m_error;
};

// An exception caught at the edge with Qt: carried to the code that made the Qt call, or
// reported in the error box. Never throws.
void failedAtBoundary(std::exception_ptr e) noexcept;

// The edge between Qt and the programs' code. No exception may unwind Qt's own frames,
// so whatever Qt calls of ours (a signal's slot, a timer, a socket read, an event handler,
// a model callback) runs through here: a failure is reported (or carried, above) and goes
// no further.
template <class Work>
void atBoundary(Work &&work) noexcept
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        failedAtBoundary(std::current_exception());
    }
}

// A slot for connect() or QTimer::singleShot that runs f at the boundary; it takes as many
// of the signal's arguments as f does.
template <class F>
class Guarded {
public:
    explicit Guarded(F f) : m_f(std::move(f)) {}
    template <class... Args>
        requires std::invocable<F &, Args...>
    void operator()(Args &&...args) const
    {
        atBoundary([&] { std::invoke(m_f, std::forward<Args>(args)...); });
    }

private:
    mutable F m_f;
};

template <class F>
Guarded<std::decay_t<F>> guarded(F &&f)
{
    return Guarded<std::decay_t<F>>(std::forward<F>(f));
}

// A method of obj as such a slot.
template <class Obj, class R, class C, class... P>
    requires std::derived_from<Obj, C>
auto guarded(Obj *obj, R (C::*method)(P...))
{
    return guarded([obj, method](P... p) { (obj->*method)(std::forward<P>(p)...); });
}

// The same for a handler that answers (an event filter, an event handler): the fallback
// is the answer when it failed.
template <class R, class Work>
R atBoundaryOr(R fallback, Work &&work) noexcept
{
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        failedAtBoundary(std::current_exception());
        return fallback;
    }
}
