#include "DialogService.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>
#include <cstdio>

namespace Dialogs {

namespace {

const Button kButtonOrder[] = {Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help};

QStringList buttonTexts(Buttons buttons, const StandardTexts &t = texts())
{
    QStringList out;
    for (Button b : kButtonOrder)
        if (buttons & b)
            out << t.buttonText(b);
    return out;
}

// Without a window system (a program that links no widgets) a box cannot be shown: its
// text goes to the error output and it is answered as closed.
class UnattendedService : public Service {
public:
    Answer show(const Shown &d, Icon, const QString &) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(d.caption), qPrintable(d.text));
        const bool ackOnly = d.kind != Kind::Input && d.kind != Kind::OpenFile && d.kind != Kind::SaveFile
            && d.buttons.size() <= 1;
        return ackOnly ? Answer{Ok, {}, true, {}} : Answer{Cancel, {}, false, {}};
    }
};

using ServiceMaker = std::unique_ptr<Service> (*)();

ServiceMaker &defaultMaker()
{
    static ServiceMaker m = nullptr;
    return m;
}

std::unique_ptr<Service> makeDefault()
{
    if (ServiceMaker m = defaultMaker())
        return m();
    return std::make_unique<UnattendedService>();
}

std::unique_ptr<Service> &current()
{
    static std::unique_ptr<Service> s;
    if (!s)
        s = makeDefault();
    return s;
}

} // namespace

QString StandardTexts::buttonText(Button b) const
{
    switch (b) {
    case Yes: return yes;
    case No: return no;
    case Ok: return ok;
    case Cancel: return cancel;
    case Abort: return abort;
    case Retry: return retry;
    case Ignore: return ignore;
    case All: return all;
    case NoToAll: return noToAll;
    case YesToAll: return yesToAll;
    case Help: return help;
    case NoButton: break;
    }
    return QString();
}

QString StandardTexts::captionFor(DlgType t) const
{
    switch (t) {
    case DlgType::Warning: return warning;
    case DlgType::Error: return error;
    case DlgType::Information: return information;
    case DlgType::Confirmation: return confirm;
    case DlgType::Custom: break;
    }
    return applicationTitle();
}

Service &service() { return *current(); }

void setDefaultService(std::unique_ptr<Service> (*make)())
{
    defaultMaker() = make;
    current().reset();
}

QList<Button> buttonsInOrder(Buttons buttons)
{
    QList<Button> out;
    for (Button b : kButtonOrder)
        if (buttons & b)
            out << b;
    return out;
}

Buttons buttonsOfTexts(const QStringList &shownTexts, const StandardTexts &t)
{
    Buttons r = 0;
    for (Button b : kButtonOrder)
        if (shownTexts.contains(t.buttonText(b)))
            r |= b;
    return r;
}

void install(std::unique_ptr<Service> s)
{
    current() = s ? std::move(s) : makeDefault();
}

std::unique_ptr<Service> exchange(std::unique_ptr<Service> s)
{
    std::unique_ptr<Service> previous = std::move(current());
    current() = s ? std::move(s) : makeDefault();
    return previous;
}

StandardTexts &texts()
{
    static StandardTexts t;
    return t;
}

const StandardTexts &systemBoxTexts()
{
    static const StandardTexts t;
    return t;
}

namespace {

using Text = QString StandardTexts::*;

// Qt's standard buttons take their texts from the platform theme; the generic theme and
// the GNOME one spell them differently.
struct QtButtonText {
    const char *source;
    Text field;
};

const QtButtonText kQtButtons[] = {
    {"OK", &StandardTexts::ok},
    {"&OK", &StandardTexts::ok},
    {"Cancel", &StandardTexts::cancel},
    {"&Cancel", &StandardTexts::cancel},
    {"&Yes", &StandardTexts::yes},
    {"&No", &StandardTexts::no},
    {"Yes to &All", &StandardTexts::yesToAll},
    {"N&o to All", &StandardTexts::noToAll},
    {"Abort", &StandardTexts::abort},
    {"&Abort", &StandardTexts::abort},
    {"Retry", &StandardTexts::retry},
    {"&Retry", &StandardTexts::retry},
    {"Ignore", &StandardTexts::ignore},
    {"&Ignore", &StandardTexts::ignore},
    {"Close", &StandardTexts::close},
    {"&Close", &StandardTexts::close},
    {"Help", &StandardTexts::help},
    {"&Help", &StandardTexts::help},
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
                return texts().*b.field;
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void useStandardTexts()
{
    texts() = StandardTexts();
    static QPointer<StandardButtonTranslator> translator;
    if (!translator && QCoreApplication::instance()) {
        translator = new StandardButtonTranslator;
        translator->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(translator);
    }
}

QString filterSuffix(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString qtFilters(const QString &filter)
{
    if (!filter.contains(QLatin1Char('|')) || filter.contains(QLatin1Char('(')))
        return filter;
    // "txt|*.txt|apo|*.apo" pairs a caption with its patterns.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
    }
    return out.isEmpty() ? filter : out.join(QLatin1String(";;"));
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

void showMessage(const QString &text)
{
    service().show({Kind::Message, applicationTitle(), text, buttonTexts(Ok)}, Icon::None, {});
}

Button messageBox(const QString &text, const QString &caption, Buttons buttons, Icon icon)
{
    return service().show({Kind::MessageBox, caption, text, buttonTexts(buttons, systemBoxTexts())}, icon, {}).button;
}

Button messageDlg(const QString &text, DlgType type, Buttons buttons)
{
    Icon icon = Icon::None;
    switch (type) {
    case DlgType::Warning: icon = Icon::Warning; break;
    case DlgType::Error: icon = Icon::Error; break;
    case DlgType::Information: icon = Icon::Information; break;
    case DlgType::Confirmation: icon = Icon::Question; break;
    case DlgType::Custom: break;
    }
    return service().show({Kind::MessageDlg, texts().captionFor(type), text, buttonTexts(buttons)}, icon, {}).button;
}

void errorBox(const QString &text)
{
    service().show({Kind::Error, applicationTitle(), text, buttonTexts(Ok)}, Icon::Error, {});
}

bool inputQuery(const QString &caption, const QString &prompt, QString &value)
{
    const Answer a = service().show({Kind::Input, caption, prompt, buttonTexts(Ok | Cancel)}, Icon::None, value);
    if (a.accepted)
        value = a.text;
    return a.accepted;
}

QString openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    const Answer a = service().show({Kind::OpenFile, caption, folder, {filter}}, Icon::None, {});
    return a.accepted ? a.text : QString();
}

QString screenText(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString savedName(const QString &typed, const QString &filter, bool addsExtension)
{
    const QString suffix = filterSuffix(filter);
    // Qt's rule for its default suffix: a name without any dot in it.
    if (!addsExtension || typed.isEmpty() || suffix.isEmpty() || QFileInfo(typed).fileName().contains(QLatin1Char('.')))
        return typed;
    return typed + QLatin1Char('.') + suffix;
}

QString saveFileName(const QString &caption, const QString &folder, const QString &filter, const QString &defaultName,
                     Overwrite overwrite, Extension extension)
{
    const QString start = defaultName.isEmpty() ? folder : folder + QLatin1Char('/') + defaultName;
    Shown shown{Kind::SaveFile, caption, folder, {filter}};
    shown.askOverwrite = overwrite == Overwrite::DialogAsks;
    shown.addsExtension = extension == Extension::FromFilter;
    const Answer a = service().show(shown, Icon::None, start);
    if (!a.accepted)
        return QString();
    return savedName(a.text, a.filter, shown.addsExtension);
}

} // namespace Dialogs
