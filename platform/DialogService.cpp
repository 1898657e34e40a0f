/*
 * Turns each call such as messageDlg or saveFileName into a Shown record, hands it with an icon
 * and a default text to the current Service, and turns the Answer back into a button, a flag or a
 * file name. Unless another service is installed, WidgetService runs the dialog with Qt's widgets
 * and waits for it to close. Buttons travel as texts, so a helper and WidgetService must use the
 * same StandardTexts table or the buttons are not recognised. The service, the text tables and the
 * box parent are state shared by the whole process.
 */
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

namespace Dialogs {

namespace {

// Fixes the order in which texts are listed and buttons are added, however the bits were combined:
// Yes | No | Cancel, 4 + 8 + 2 = 14, gives Yes, No, Cancel. A Button value missing from this array
// is dropped by each loop over it.
const Button kButtonOrder[] = {Yes, No, Ok, Cancel, Abort, Retry, Ignore, All, NoToAll, YesToAll, Help};

QStringList buttonTexts(Buttons buttons, const StandardTexts &t = texts())
{
    QStringList out;
    for (Button b : kButtonOrder)
        if (buttons & b)
            out << t.buttonText(b);
    return out;
}

// Inverse of buttonTexts, provided t is the table the texts came from: "&Sim" and "&Não" give 4 |
// 8 = 12. The whole text must match, ampersand included, and a text that t does not hold adds
// nothing.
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
        // The cast gives null until a file system model is the source; the base class answers
        // then.
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < 1 || index.column() > 3)
            return QIdentityProxyModel::data(index, role);
        // index belongs to this proxy, so it has to be mapped before the file model can read it.
        const QFileInfo info = files->fileInfo(mapToSource(index));
        switch (index.column()) {
        case 1:
            return info.isDir() ? QString() : QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(info.size());
        case 2:
            if (info.isDir())
                return QStringLiteral("Pasta");
            // A file named jogo.dat shows "Arquivo DAT".
            return info.suffix().isEmpty() ? QStringLiteral("Arquivo")
                                           : QStringLiteral("Arquivo ") + info.suffix().toUpper();
        default:
            return info.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        }
    }
};

// A QPointer, so a window destroyed while it is the parent reads as null and show() falls back to
// the active window.
QPointer<QWidget> g_boxParent;

class WidgetService : public Service {
public:
    Answer show(const Shown &d, Icon icon, const QString &defaultText) override
    {
        QWidget *parent = g_boxParent ? g_boxParent.data() : QApplication::activeWindow();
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
                                                                d.buttons.value(0), d.askOverwrite));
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
        // Has to be the table the caller built d.buttons from: messageBox uses systemBoxTexts(),
        // the other message helpers use texts().
        const StandardTexts &t = d.kind == Kind::MessageBox ? systemBoxTexts() : texts();
        const Buttons wanted = buttonsOfTexts(d.buttons, t);
        QList<QPair<QAbstractButton *, Button>> map;
        for (Button b : kButtonOrder) {
            if (!(wanted & b))
                continue;
            const auto role = (b == No || b == Cancel || b == Abort) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
            map.append({box.addButton(t.buttonText(b), role), b});
        }
        // With no recognised text the box still needs a way out, so it gets an OK button.
        if (map.isEmpty())
            map.append({box.addButton(t.ok, QMessageBox::AcceptRole), Ok});
        box.exec();
        // Stays Cancel when the clicked button is none of those added. No and Abort still leave
        // accepted true, so a caller asking a question must look at the button.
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
    // Takes one button at a time: a combined set such as Ok | Cancel (3) matches no case and gives
    // an empty text.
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

// Scopes may nest: each remembers the parent set before it, so they must end in the reverse order
// of their start.
BoxParent::BoxParent(QWidget *window)
    : m_previous(g_boxParent)
{
    g_boxParent = window;
}

BoxParent::~BoxParent()
{
    g_boxParent = m_previous;
}

// The replaced service is destroyed here, so a reference obtained earlier from service() must not
// be used afterwards.
void install(std::unique_ptr<Service> s)
{
    current() = s ? std::move(s) : std::make_unique<WidgetService>();
}

std::unique_ptr<Service> exchange(std::unique_ptr<Service> s)
{
    // Taken out first, since the assignment below would otherwise destroy it. current() is empty
    // between these two lines, so nothing may show a dialog there.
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
    // Filled once and kept apart from the editable texts(), so a change there alters neither what
    // messageBox shows nor how show() recognises its buttons.
    static const StandardTexts t = [] {
        StandardTexts p;
        p.warning = QStringLiteral("Atenção");
        p.error = QStringLiteral("Erro");
        p.information = QStringLiteral("Informação");
        p.confirm = QStringLiteral("Confirme");
        p.yes = QStringLiteral("&Sim");
        p.no = QStringLiteral("&Não");
        p.ok = QStringLiteral("OK");
        p.cancel = QStringLiteral("Cancelar");
        p.abort = QStringLiteral("&Abortar");
        p.retry = QStringLiteral("&Repetir");
        p.ignore = QStringLiteral("&Ignorar");
        p.all = QStringLiteral("&Tudo");
        p.noToAll = QStringLiteral("Não para Tudo");
        p.yesToAll = QStringLiteral("Sim para &Tudo");
        p.help = QStringLiteral("&Ajuda");
        p.helpCaption = QStringLiteral("Ajuda");
        p.close = QStringLiteral("&Fechar");
        return p;
    }();
    return t;
}

QString filterSuffix(const QString &filter)
{
    // The first "*.ext" in the filter wins: "Textos (*.txt *.apo)" gives "txt", while "*.*" has no
    // letter or digit after the dot and gives an empty string.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The caller must delete the result when done, even with a parent given; show() does so through a
// unique_ptr.
QFileDialog *buildFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start,
                             const QString &filter, bool askOverwrite)
{
    auto *dialog = new QFileDialog(parent, caption, start, filter);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // The proxy sits over the dialog's own file model and works only with Qt's own dialog, hence
    // the option set above. The dialog owns it as its parent.
    dialog->setProxyModel(new PortugueseFileColumns(dialog));
    if (save) {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !askOverwrite);
        // A name typed without an extension takes the chosen filter's, before the
        // dialog asks about replacing the file.
        dialog->setDefaultSuffix(filterSuffix(dialog->selectedNameFilter()));
        // The dialog holds a single default suffix, so it has to be worked out again when another
        // filter is picked.
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                         [dialog](const QString &f) { dialog->setDefaultSuffix(filterSuffix(f)); });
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
    // Pairs go first: replacing single CRs first would turn the one break in "a\r\nb" into two.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString saveFileName(const QString &caption, const QString &folder, const QString &filter, const QString &defaultName,
                     Overwrite overwrite)
{
    const QString start = defaultName.isEmpty() ? folder : folder + QLatin1Char('/') + defaultName;
    Shown shown{Kind::SaveFile, caption, folder, {filter}};
    shown.askOverwrite = overwrite == Overwrite::DialogAsks;
    const Answer a = service().show(shown, Icon::None, start);
    if (!a.accepted)
        return QString();
    QString name = a.text;
    const QString suffix = filterSuffix(a.filter);
    // Covers a service that returns a bare name with its filter: "jogo" with "Dados (*.dat)"
    // becomes "jogo.dat", while "jogo.v2" already has a suffix and stays. With no filter reported,
    // nothing is added.
    if (!name.isEmpty() && !suffix.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + suffix;
    return name;
}

} // namespace Dialogs
