#include "TTraducao.h"
#include "DialogService.h"
#include <QCoreApplication>
#include <QTranslator>
#include <iterator>

namespace {

using Text = QString Dialogs::StandardTexts::*;

struct Replacement {
    Text field;
    const char *portuguese;   // UTF-8
};

const Replacement kReplacements[] = {
    {&Dialogs::StandardTexts::warning, "Atenção"},
    {&Dialogs::StandardTexts::error, "Erro"},
    {&Dialogs::StandardTexts::information, "Informação"},
    {&Dialogs::StandardTexts::confirm, "Confirme"},
    {&Dialogs::StandardTexts::yes, "&Sim"},
    {&Dialogs::StandardTexts::no, "&Não"},
    {&Dialogs::StandardTexts::ok, "OK"},
    {&Dialogs::StandardTexts::cancel, "Cancelar"},
    {&Dialogs::StandardTexts::help, "&Ajuda"},
    {&Dialogs::StandardTexts::helpCaption, "Ajuda"},
    {&Dialogs::StandardTexts::abort, "&Abortar"},
    {&Dialogs::StandardTexts::retry, "&Repetir"},
    {&Dialogs::StandardTexts::ignore, "&Ignorar"},
    {&Dialogs::StandardTexts::all, "&Tudo"},
    {&Dialogs::StandardTexts::noToAll, "Não para Tudo"},
    {&Dialogs::StandardTexts::yesToAll, "Sim para &Tudo"},
    {&Dialogs::StandardTexts::close, "&Fechar"},
};

// Qt's standard buttons (message boxes, button boxes) take their texts from the
// platform theme; the generic theme and the GNOME one spell them differently.
struct QtButtonText {
    const char *source;
    Text field;
};

const QtButtonText kQtButtons[] = {
    {"OK", &Dialogs::StandardTexts::ok},
    {"&OK", &Dialogs::StandardTexts::ok},
    {"Cancel", &Dialogs::StandardTexts::cancel},
    {"&Cancel", &Dialogs::StandardTexts::cancel},
    {"&Yes", &Dialogs::StandardTexts::yes},
    {"&No", &Dialogs::StandardTexts::no},
    {"Yes to &All", &Dialogs::StandardTexts::yesToAll},
    {"N&o to All", &Dialogs::StandardTexts::noToAll},
    {"Abort", &Dialogs::StandardTexts::abort},
    {"&Abort", &Dialogs::StandardTexts::abort},
    {"Retry", &Dialogs::StandardTexts::retry},
    {"&Retry", &Dialogs::StandardTexts::retry},
    {"Ignore", &Dialogs::StandardTexts::ignore},
    {"&Ignore", &Dialogs::StandardTexts::ignore},
    {"Close", &Dialogs::StandardTexts::close},
    {"&Close", &Dialogs::StandardTexts::close},
    {"Help", &Dialogs::StandardTexts::help},
    {"&Help", &Dialogs::StandardTexts::help},
};

class StandardButtonTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!context || !sourceText)
            return {};
        if (qstrcmp(context, "QPlatformTheme") != 0 && qstrcmp(context, "QGnomeTheme") != 0)
            return {};
        for (const QtButtonText &b : kQtButtons)
            if (qstrcmp(sourceText, b.source) == 0)
                return Dialogs::texts().*b.field;
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void TTraducao::ReplaceDialogTexts()
{
    Dialogs::StandardTexts &t = Dialogs::texts();
    for (const Replacement &r : kReplacements)
        t.*r.field = QString::fromUtf8(r.portuguese);

    static StandardButtonTranslator *translator = nullptr;
    if (!translator && QCoreApplication::instance()) {
        translator = new StandardButtonTranslator;
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator);
    }
}
