#include "DialogService.h"
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>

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

Buttons buttonsOfTexts(const QStringList &shownTexts, const StandardTexts &t)
{
    Buttons r = 0;
    for (Button b : kButtonOrder)
        if (shownTexts.contains(t.buttonText(b)))
            r |= b;
    return r;
}

// The detail view's own words come from the system's language (an English "Folder",
// "15 Dec 2026"); these columns are said in Portuguese instead.
class PortugueseFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(info.size());
        case 2:
            if (info.isDir())
                return QStringLiteral("Pasta");
            return info.suffix().isEmpty() ? QStringLiteral("Arquivo")
                                           : QStringLiteral("Arquivo ") + info.suffix().toUpper();
        default:
            return info.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        }
    }
};

class WidgetService : public Service {
public:
    Answer show(const Shown &d, Icon icon, const QString &defaultText) override
    {
        QWidget *parent = QApplication::activeWindow();
        Answer a;
        switch (d.kind) {
        case Kind::Input: {
            bool ok = false;
            a.text = QInputDialog::getText(parent, d.caption, d.text, QLineEdit::Normal, defaultText, &ok);
            a.accepted = ok;
            a.button = ok ? Ok : Cancel;
            return a;
        }
        case Kind::OpenFile:
        case Kind::SaveFile: {
            // text carries the folder, buttons[0] the filter
            std::unique_ptr<QFileDialog> dialog(buildFileDialog(parent, d.kind == Kind::SaveFile, d.caption,
                                                                defaultText.isEmpty() ? d.text : defaultText,
                                                                d.buttons.value(0), d.askOverwrite,
                                                                d.addsExtension));
            if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
                a.text = dialog->selectedFiles().constFirst();
                a.filter = dialog->selectedNameFilter();
            }
            a.accepted = !a.text.isEmpty();
            a.button = a.accepted ? Ok : Cancel;
            return a;
        }
        default:
            break;
        }
        QMessageBox box(parent);
        box.setWindowTitle(d.caption);
        box.setText(screenText(d.text));
        switch (icon) {
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Icon::None: break;
        }
        const StandardTexts &t = d.kind == Kind::MessageBox ? systemBoxTexts() : texts();
        const Buttons wanted = buttonsOfTexts(d.buttons, t);
        QList<QPair<QAbstractButton *, Button>> map;
        for (Button b : kButtonOrder) {
            if (!(wanted & b))
                continue;
            const auto role = (b == No || b == Cancel || b == Abort) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
            map.append({box.addButton(t.buttonText(b), role), b});
        }
        if (map.isEmpty())
            map.append({box.addButton(t.ok, QMessageBox::AcceptRole), Ok});
        box.exec();
        a.button = Cancel;
        for (const auto &p : map)
            if (box.clickedButton() == p.first)
                a.button = p.second;
        a.accepted = a.button != Cancel;
        return a;
    }
};

std::unique_ptr<Service> &current()
{
    static std::unique_ptr<Service> s = std::make_unique<WidgetService>();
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

void install(std::unique_ptr<Service> s)
{
    current() = s ? std::move(s) : std::make_unique<WidgetService>();
}

std::unique_ptr<Service> exchange(std::unique_ptr<Service> s)
{
    std::unique_ptr<Service> previous = std::move(current());
    current() = s ? std::move(s) : std::make_unique<WidgetService>();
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

QFileDialog *buildFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start,
                             const QString &filter, bool askOverwrite, bool addsExtension)
{
    auto *dialog = new QFileDialog(parent, caption, start, qtFilters(filter));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new PortugueseFileColumns(dialog));
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !askOverwrite);
        // A name typed without an extension takes the chosen filter's, before the
        // dialog asks about replacing the file.
        if (addsExtension) {
            dialog->setDefaultSuffix(filterSuffix(dialog->selectedNameFilter()));
            QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                             [dialog](const QString &f) { dialog->setDefaultSuffix(filterSuffix(f)); });
        }
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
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
