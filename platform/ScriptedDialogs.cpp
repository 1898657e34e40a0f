#include "ScriptedDialogs.h"
#include <cstdio>
#include <cstdlib>

ScriptedDialogs &ScriptedDialogs::installNew()
{
    auto s = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs &ref = *s;
    Dialogs::install(std::move(s));
    return ref;
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto &d : m_shown)
        out << d.text;
    return out;
}

Dialogs::Answer ScriptedDialogs::show(const Dialogs::Shown &dialog, Dialogs::Icon, const QString &)
{
    m_shown.append(dialog);
    if (whileShown)
        whileShown(dialog);
    const bool ackOnly = dialog.kind == Dialogs::Kind::Message || dialog.kind == Dialogs::Kind::Error
        || (dialog.kind == Dialogs::Kind::MessageBox && dialog.buttons.size() == 1)
        || (dialog.kind == Dialogs::Kind::MessageDlg && dialog.buttons.size() == 1);
    // Acknowledge-only boxes never take a queued answer meant for a later question.
    if (ackOnly && m_autoAck)
        return {Dialogs::Ok, {}, true, {}};
    if (m_answers.empty()) {
        std::fprintf(stderr, "FAIL! unscripted dialog \"%s\": %s\n", qPrintable(dialog.caption), qPrintable(dialog.text));
        std::fflush(stderr);
        std::_Exit(3);
    }
    Dialogs::Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}
