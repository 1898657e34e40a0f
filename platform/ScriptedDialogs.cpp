/*
 * Stands in for the dialog service without drawing anything: it records each dialog and its icon,
 * and answers questions from a queue filled beforehand, first in, first out. Boxes that only need
 * acknowledging get OK and leave the queue alone. A question that finds the queue empty ends the
 * process.
 */
#include "ScriptedDialogs.h"
#include <cstdio>
#include <cstdlib>

ScriptedDialogs &ScriptedDialogs::installNew()
{
    // The service list owns the object, so the returned reference holds only until another service
    // is installed.
    auto s = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs &ref = *s;
    Dialogs::install(std::move(s));
    return ref;
}

void ScriptedDialogs::answer(Dialogs::Button b)
{
    m_answers.append({b, {}, b != Dialogs::Cancel, {}});
}

void ScriptedDialogs::answerText(const QString &text, bool accepted)
{
    m_answers.append({accepted ? Dialogs::Ok : Dialogs::Cancel, text, accepted, {}});
}

void ScriptedDialogs::answerFile(const QString &name, const QString &filter)
{
    m_answers.append({Dialogs::Ok, name, true, filter});
}

void ScriptedDialogs::clear()
{
    m_shown.clear();
    m_icons.clear();
    m_answers.clear();
}

QStringList ScriptedDialogs::texts() const
{
    QStringList out;
    for (const auto &d : m_shown)
        out << d.text;
    return out;
}

Dialogs::Answer ScriptedDialogs::show(const Dialogs::Shown &dialog, Dialogs::Icon icon, const QString &)
{
    m_shown.append(dialog);
    m_icons.append(icon);
    // Runs before the queue is read, so the callback can still add the answer for this very
    // dialog.
    if (whileShown)
        whileShown(dialog);
    const bool ackOnly = dialog.kind == Dialogs::Kind::Message || dialog.kind == Dialogs::Kind::Error
        || (dialog.kind == Dialogs::Kind::MessageBox && dialog.buttons.size() == 1)
        || (dialog.kind == Dialogs::Kind::MessageDlg && dialog.buttons.size() == 1);
    // Acknowledge-only boxes never take a queued answer meant for a later question.
    if (ackOnly)
        return {Dialogs::Ok, {}, true, {}};
    if (m_answers.isEmpty()) {
        std::fprintf(stderr, "FAIL! unscripted dialog \"%s\": %s\n", qPrintable(dialog.caption), qPrintable(dialog.text));
        std::fflush(stderr);
        // _Exit runs no destructors and need not flush streams, hence the flush before it.
        std::_Exit(3);
    }
    Dialogs::Answer a = m_answers.takeFirst();
    // A file dialog answers as Qt's does: the filter shown first unless another was chosen,
    // and a saved name typed without an extension carries the chosen filter's.
    if (a.accepted && (dialog.kind == Dialogs::Kind::SaveFile || dialog.kind == Dialogs::Kind::OpenFile)) {
        // "txt|*.txt|apo|*.apo" becomes "txt (*.txt);;apo (*.apo)", of which the first part, "txt
        // (*.txt)", is taken.
        if (a.filter.isEmpty())
            a.filter = Dialogs::qtFilters(dialog.buttons.value(0)).section(QStringLiteral(";;"), 0, 0);
        if (dialog.kind == Dialogs::Kind::SaveFile)
            a.text = Dialogs::savedName(a.text, a.filter, dialog.addsExtension);
    }
    return a;
}
