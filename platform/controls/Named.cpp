/*
 * Lets code drive a window's controls by object name. Lookups go through find(), which keeps
 * results in a cache, and widget() turns a miss into a NamedError; press(), the check methods and
 * setValue() then act on what it returns. Registered operations live in a separate table that
 * press() consults before the controls.
 */
#include "Named.h"

namespace Controls {

Named::Named(QWidget *window)
    : m_window(window)
    , m_windowName(window ? window->objectName() : QString())
{
}

void Named::addOperation(const QString &name, std::function<void()> operation)
{
    m_operations.insert(name, std::move(operation));
}

void Named::fail(const QString &name, const char *why) const
{
    // The name saved at construction serves once the window is destroyed and the QPointer reads
    // null.
    const QString window = m_window ? m_window->objectName() : m_windowName;
    throw NamedError((window + QStringLiteral(": ") + name + QStringLiteral(" ") + QString::fromUtf8(why))
                         .toStdString());
}

QWidget *Named::find(const QString &name) const
{
    const auto it = m_cache.constFind(name);
    // A deleted control leaves a null pointer here, so the name is searched again and the entry
    // overwritten. While the control lives, a hit skips the duplicate check below.
    if (it != m_cache.constEnd() && it.value())
        return it.value();
    if (!m_window || name.isEmpty())
        return nullptr;
    // A miss searches again: controls made after the first look-up are found too.
    const QList<QWidget *> found = m_window->findChildren<QWidget *>(name);
    if (found.size() > 1)
        fail(name, "tem o nome repetido");
    if (found.isEmpty())
        return nullptr;
    m_cache.insert(name, found.first());
    return found.first();
}

bool Named::has(const QString &name) const
{
    // Throws, rather than returning false, when find() meets a repeated name.
    return m_operations.contains(name) || find(name) != nullptr;
}

QWidget *Named::widget(const QString &name) const
{
    if (QWidget *w = find(name))
        return w;
    fail(name, "não existe");
}

void Named::press(const QString &name)
{
    const auto op = m_operations.constFind(name);
    if (op != m_operations.constEnd()) {
        // Run from a copy: the operation may itself call addOperation(), which can replace or move
        // the stored function while it executes.
        const std::function<void()> run = op.value();
        run();
        return;
    }
    QWidget *w = widget(name);
    if (auto *b = qobject_cast<SpeedButton *>(w))
        b->Click();
    else if (auto *b = qobject_cast<Button *>(w))
        b->Click();
    else if (auto *r = qobject_cast<RadioButton *>(w))
        r->setChecked(true);
    else if (auto *c = qobject_cast<CheckBox *>(w))
        c->setChecked(!c->isChecked());
    else
        fail(name, "não pode ser pressionado");
}

void Named::setChecked(const QString &name, bool on)
{
    QWidget *w = widget(name);
    if (auto *r = qobject_cast<RadioButton *>(w))
        r->setChecked(on);
    else if (auto *c = qobject_cast<CheckBox *>(w))
        c->setChecked(on);
    else
        fail(name, "não pode ser marcado");
}

void Named::uncheckQuietly(const QString &name)
{
    QWidget *w = widget(name);
    if (auto *r = qobject_cast<RadioButton *>(w)) {
        // The handler returns when this scope ends, so the control must outlive the setChecked()
        // call.
        Detached keep(r->onClick);
        r->setChecked(false);
    } else if (auto *c = qobject_cast<CheckBox *>(w)) {
        Detached keep(c->onClick);
        c->setChecked(false);
    } else {
        fail(name, "não pode ser desmarcado");
    }
}

void Named::checkQuietly(const QString &name)
{
    auto *r = qobject_cast<RadioButton *>(widget(name));
    if (!r)
        fail(name, "não pode ser marcado sem evento");
    Detached keep(r->onClick);
    r->setChecked(true);
}

void Named::setValue(const QString &name, int value)
{
    control<SpinEdit>(name)->setValue(value);
}

} // namespace Controls
