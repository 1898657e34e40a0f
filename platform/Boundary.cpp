/*
 * Sends an exception caught at the edge with Qt either to a waiting CarryAcross or to the error
 * box. failedAtBoundary asks taking() first, while runGuarded reports at once. The carries form a
 * stack per thread, linked through m_outer, so they must be destroyed in reverse order of
 * creation.
 */
#include "Boundary.h"
#include "DialogService.h"
#include <QThread>
#include <exception>
#include <stdexcept>

void reportUncaught(const std::exception_ptr &e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        Dialogs::errorBox(QString::fromUtf8(ex.what()));
    } catch (...) {
        Dialogs::errorBox(QStringLiteral("Erro desconhecido"));
    }
}

void runGuarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (...) {
        reportUncaught(std::current_exception());
    }
}

namespace {
thread_local CarryAcross *t_carry = nullptr;

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}
} // namespace

CarryAcross::CarryAcross()
    : m_outer(t_carry)
    , m_loopLevel(loopLevel())
{
    t_carry = this;
}

CarryAcross::~CarryAcross()
{
    t_carry = m_outer;
}

void CarryAcross::rethrow()
{
    // m_error is emptied before the throw, so a second call does nothing.
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
}

CarryAcross *CarryAcross::taking()
{
    CarryAcross *c = t_carry;
    // Only the innermost carry is examined; when it is full or belongs to another loop level, the
    // outer ones are not tried.
    return c && !c->m_error && c->m_loopLevel == loopLevel() ? c : nullptr;
}

void failedAtBoundary(std::exception_ptr e) noexcept
{
    if (CarryAcross *c = CarryAcross::taking()) {
        c->keep(std::move(e));
        return;
    }
    try {
        reportUncaught(e);
    } catch (...) {
        // The box itself failed: nothing more can be told, and Qt must not see it.
    }
}
