#pragma once
#include "Controls.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <functional>
#include <stdexcept>

// The controls of one window reached by name, as scripted runs (presets, other windows)
// drive them: a press runs the control's own handler, so a click and a script are one path.
// Names are object names; routines that have no control are registered as operations.
//   Controls::Named names(this);
//   names.press("btnMontarJogos2");        // Click(), also hidden or disabled
//   names.setChecked("rdoSortearDezenas", true);
//   names.setValue("spinFixas", 3);
// An unknown name, or a name two controls carry, throws Controls::NamedError.
namespace Controls {

class NamedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Named {
public:
    explicit Named(QWidget *window);

    // A routine reached by name like a control's click; it wins over a control of that name.
    void addOperation(const QString &name, std::function<void()> operation);

    bool has(const QString &name) const;
    // The control itself (to show, hide or move it).
    QWidget *widget(const QString &name) const;
    template <class T>
    T *control(const QString &name) const
    {
        T *t = qobject_cast<T *>(widget(name));
        if (!t)
            fail(name, "não é do tipo esperado");
        return t;
    }

    // Button or speed button: its handler. Radio: checked (its handler runs when it becomes
    // checked). Check box: flipped (its handler runs). Operation: run.
    void press(const QString &name);
    // Radio or check box; the handler rules of the control apply.
    void setChecked(const QString &name, bool on);
    // Unchecked with its click handler detached meanwhile.
    void uncheckQuietly(const QString &name);
    // Radio checked and its siblings unticked, no handler of any of them run.
    void checkQuietly(const QString &name);
    // Spin edit (its change handler runs when the text changes).
    void setValue(const QString &name, int value);

private:
    QWidget *find(const QString &name) const;
    [[noreturn]] void fail(const QString &name, const char *why) const;

    QPointer<QWidget> m_window;
    QString m_windowName;
    mutable QHash<QString, QPointer<QWidget>> m_cache;
    QHash<QString, std::function<void()>> m_operations;
};

} // namespace Controls
