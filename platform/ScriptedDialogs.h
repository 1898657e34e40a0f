#pragma once
#include "DialogService.h"
#include <QList>
#include <functional>

// A dialog service for tests: answers come from a queue, and every dialog shown
// is kept in order. A dialog with no queued answer ends the test process at once
// with the dialog's text, instead of waiting for a click that never comes.
class ScriptedDialogs : public Dialogs::Service {
public:
    static ScriptedDialogs &installNew();   // installs a fresh one and returns it

    void answer(Dialogs::Button b);
    // An input box's text, or a file dialog closed on a typed name with its first filter.
    void answerText(const QString &text, bool accepted = true);
    // A file dialog closed on a typed name with filter chosen.
    void answerFile(const QString &name, const QString &filter);

    const QList<Dialogs::Shown> &shown() const { return m_shown; }
    // The icon each shown dialog had, in the same order.
    const QList<Dialogs::Icon> &icons() const { return m_icons; }
    QStringList texts() const;
    void clear();
    int pendingAnswers() const { return int(m_answers.size()); }

    Dialogs::Answer show(const Dialogs::Shown &dialog, Dialogs::Icon icon, const QString &defaultText) override;

    // Runs while each dialog is up, to look at what the window shows behind it.
    std::function<void(const Dialogs::Shown &)> whileShown;

private:
    QList<Dialogs::Shown> m_shown;
    QList<Dialogs::Icon> m_icons;
    QList<Dialogs::Answer> m_answers;   // in order; queued and taken only in the .cpp, so tests compile no queue code
};
