/*
 * Finds dialog texts that are still standard English words and reports each as a line of text.
 * englishWord() judges one text, check() turns a hit into a line, and the two englishFaults() feed
 * them from live widgets or from recorded dialogs. The other functions put a real dialog on screen
 * and read it while it is up: modal ones from a timer that fires inside the dialog's own event
 * loop, progress boxes from the callback of the work or file read behind them. The box delay and
 * the dialog service are shared settings, changed for the look and put back afterwards.
 */
#include "DialogLanguage.h"
#include "BackgroundWork.h"
#include "DialogService.h"
#include "LookCheck.h"
#include "LookCheckParts.h"
#include "PlayerFile.h"
#include "ScriptedDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace LookCheck {

namespace {

// The standard words of message boxes, input boxes and file dialogs as Qt and the class
// library spell them in English (lower case, no shortcut mark, no closing colon).
const QSet<QString> &englishWords()
{
    // englishWord() looks up a text already stripped and lower-cased, so an entry with a capital,
    // a shortcut mark or a closing colon would never match.
    static const QSet<QString> words{
        QStringLiteral("warning"), QStringLiteral("error"), QStringLiteral("information"),
        QStringLiteral("confirm"), QStringLiteral("question"), QStringLiteral("yes"), QStringLiteral("no"),
        QStringLiteral("cancel"), QStringLiteral("help"), QStringLiteral("abort"), QStringLiteral("retry"),
        QStringLiteral("ignore"), QStringLiteral("all"), QStringLiteral("no to all"), QStringLiteral("yes to all"),
        QStringLiteral("close"), QStringLiteral("open"), QStringLiteral("save"), QStringLiteral("save all"),
        QStringLiteral("apply"), QStringLiteral("reset"), QStringLiteral("discard"), QStringLiteral("don't save"),
        QStringLiteral("restore defaults"), QStringLiteral("choose"), QStringLiteral("look in"),
        QStringLiteral("file name"), QStringLiteral("files of type"), QStringLiteral("back"),
        QStringLiteral("forward"), QStringLiteral("parent directory"), QStringLiteral("create new folder"),
        QStringLiteral("new folder"), QStringLiteral("list view"), QStringLiteral("detail view"),
        QStringLiteral("name"), QStringLiteral("size"), QStringLiteral("type"), QStringLiteral("date modified"),
        QStringLiteral("show hidden files"), QStringLiteral("delete"), QStringLiteral("rename"),
        QStringLiteral("computer"), QStringLiteral("recent places"),
    };
    return words;
}

QString controlName(QWidget *w)
{
    // A control without a name can still be traced by its class, as in "(no name) (QLabel)".
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(no name)") : w->objectName();
    return name + QStringLiteral(" (") + QLatin1String(w->metaObject()->className()) + QLatin1Char(')');
}

void check(QStringList &out, const QString &where, const QString &text)
{
    // Example: where "showMessage: caption" and text "&Yes" give: showMessage: caption '&Yes':
    // English "Yes".
    const QString word = englishWord(text);
    if (!word.isEmpty())
        out << where + QStringLiteral(" '") + text + QStringLiteral("': English \"") + word + QLatin1Char('"');
}

} // namespace

QString englishWord(const QString &text)
{
    QString t = text;
    // A doubled & is a literal one, so it is parked as \x01 while the single shortcut marks are
    // removed: "Save && &Close" becomes "Save & Close".
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    t = t.trimmed();
    if (t.endsWith(QLatin1Char(':')))
        t.chop(1);
    // Trimmed again for a space before the colon: "File name :" loses the colon, then the space,
    // and matches.
    t = t.trimmed();
    // The whole text has to be a listed word, so "Error reading file" passes. A hit comes back
    // with its own capitals; an empty result means no fault.
    return englishWords().contains(t.toLower()) ? t : QString();
}

QStringList englishFaults(QWidget *dialog, const QString &dialogName)
{
    QStringList out;
    if (!dialog)
        return out;
    check(out, dialogName + QStringLiteral(": caption"), dialog->windowTitle());
    const QList<QWidget *> children = dialog->findChildren<QWidget *>();
    for (QWidget *w : children) {
        // Asks whether w would show if the dialog did, so a dialog not on screen can be read too,
        // while controls it hides are skipped.
        if (!w->isVisibleTo(dialog))
            continue;
        const QString where = dialogName + QStringLiteral(": ") + controlName(w);
        if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            check(out, where, b->text());
            check(out, where + QStringLiteral(" tip"), b->toolTip());
        } else if (auto *l = qobject_cast<QLabel *>(w)) {
            check(out, where, l->text());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            check(out, where, g->title());
        } else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            // Column titles live in the model, not in child widgets, so they are fetched from
            // there; a header without a model has none to read.
            if (!h->model())
                continue;
            for (int s = 0; s < h->count(); ++s)
                if (!h->isSectionHidden(s))
                    check(out, where, h->model()->headerData(s, h->orientation()).toString());
        }
    }
    return out;
}

QStringList englishFaults(const ScriptedDialogs &recorded, const QString &windowName)
{
    QStringList out;
    for (const Dialogs::Shown &d : recorded.shown()) {
        // The message text is not checked itself; its first 50 characters tell the reader which
        // dialog a fault belongs to.
        const QString where = windowName + QStringLiteral(": dialog \"") + d.text.left(50) + QLatin1Char('"');
        check(out, where + QStringLiteral(" caption"), d.caption);
        // A file dialog's record holds its filter where a box holds its buttons.
        if (d.kind == Dialogs::Kind::OpenFile || d.kind == Dialogs::Kind::SaveFile)
            continue;
        for (const QString &b : d.buttons)
            check(out, where + QStringLiteral(" button"), b);
    }
    return out;
}

QStringList modalDialogFaults(const QString &name, const std::function<void()> &open, bool whole)
{
    QStringList out;
    bool seen = false;
    // Counted from here, before open() is called.
    const QDeadlineTimer deadline(5000);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *d = QApplication::activeModalWidget();
        if (d && !seen) {
            // Just the first dialog is examined. If open() brings up another, a later tick closes
            // it unread.
            seen = true;
            out << englishFaults(d, name);
            if (whole) {
                // A file dialog reads its folder in the background: both entries first.
                if (auto *files = d->findChild<QAbstractItemView *>(QStringLiteral("treeView"))) {
                    // Two rows are what standardDialogFaults() puts in the folder: "Jogos" and
                    // "apostas.txt". Handling events lets the listing arrive; after three seconds
                    // the look goes on with whatever is there.
                    const QDeadlineTimer listed(3000);
                    while (files->model()->rowCount(files->rootIndex()) < 2 && !listed.hasExpired())
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                }
                settle();
                out << faults(d, name);
            }
        }
        // Closed once looked at; anything left up at the deadline is closed too.
        if (d && (seen || deadline.hasExpired())) {
            // reject() ends the dialog's exec() as a cancel would, which lets open() return.
            if (auto *dialog = qobject_cast<QDialog *>(d))
                dialog->reject();
            else
                d->close();
        }
    });
    // Has to run before open(), which blocks for as long as the dialog is up; the ticks come from
    // the dialog's event loop.
    poll.start();
    open();
    poll.stop();
    if (!seen)
        out << name + QStringLiteral(": no dialog showed");
    return out;
}

QStringList workBoxFaults(QWidget *window, const QString &label)
{
    // The delay is shared by all background work, so it is kept here and put back below. Zero lets
    // the box appear without a wait, however short the work.
    const int delay = BackgroundWork::boxDelayMs();
    BackgroundWork::setBoxDelayMs(0);
    QStringList out;
    bool seen = false;
    BackgroundWork::await(window, label, [&](BackgroundWork::Control &) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QProgressDialog *>(w);
            if (!box || !box->isVisible() || seen)
                continue;
            seen = true;
            settle();
            out << englishFaults(box, QStringLiteral("WorkProgress")) << faults(box, QStringLiteral("WorkProgress"));
            // The box must also carry the label the caller gave, not merely be free of English.
            if (box->labelText() != label)
                out << QStringLiteral("WorkProgress: the box shows \"%1\"").arg(box->labelText());
        }
        // The wait is reported as done once a box has been read, and not before.
        return seen;
    });
    BackgroundWork::setBoxDelayMs(delay);
    if (!seen)
        out << QStringLiteral("WorkProgress: no box showed");
    return out;
}

QStringList readingBoxFaults(const QString &fileName)
{
    // Removes the folder and the file in it on return.
    QTemporaryDir place;
    QFile file(QDir(place.path()).filePath(fileName));
    // resize() gives the file its length without content being written. Five bytes past
    // ProgressFromBytes makes it large enough for the progress box; a failure to create it is
    // returned as the fault.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(PlayerFile::ProgressFromBytes + 5))
        return {file.fileName() + QStringLiteral(": ") + file.errorString()};
    file.close();
    QStringList out;
    bool seen = false;
    PlayerFile::read(file.fileName(), [&](QByteArrayView) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QProgressDialog *>(w);
            if (seen || !box || !box->isVisible())
                continue;
            seen = true;
            // Read from within the callback because the box is up just while the file is being
            // read.
            out << englishFaults(box, QStringLiteral("FileReadProgress")) << faults(box, QStringLiteral("FileReadProgress"));
        }
        return true;
    });
    if (!seen)
        out << QStringLiteral("FileReadProgress: no box showed");
    return out;
}

QStringList standardDialogFaults()
{
    using namespace Dialogs;
    const Buttons every = Yes | No | Ok | Cancel | Abort | Retry | Ignore | All | NoToAll | YesToAll | Help;
    // A folder as a player's: a saved bet list and a folder.
    QTemporaryDir place;
    // QTemporaryDir deletes the folder when place goes out of scope, so place has to outlive the
    // file dialogs opened below.
    const QString folder = place.path();
    QDir(folder).mkdir(QStringLiteral("Jogos"));
    // The name fits the "*.txt" filter used below, so the dialog lists it; with the folder that
    // makes the two rows modalDialogFaults() waits for.
    QFile list(QDir(folder).filePath(QStringLiteral("apostas.txt")));
    if (list.open(QIODevice::WriteOnly))
        list.write("01 02 03 04 05\r\n");
    list.close();
    // Each open blocks until modalDialogFaults() has closed its dialog. The answers are ignored,
    // as the dialogs are cancelled.
    const struct {
        const char *name;
        std::function<void()> open;
        // Captions and list items whole too; the box of every button at once is only
        // read for its words (no window asks for all eleven).
        bool whole = true;
    } kinds[] = {
        {"showMessage", [] { showMessage(QStringLiteral("Concluído.")); }},
        {"messageBox", [] { messageBox(QStringLiteral("Tem Certeza?"), QStringLiteral("A T E N Ç Ã O"), Yes | No | Cancel, Icon::Question); }},
        {"messageDlg confirmation", [] { messageDlg(QStringLiteral("Deseja Cancelar ?"), DlgType::Confirmation, Yes | No); }},
        {"messageDlg warning", [every] { messageDlg(QStringLiteral("Aviso"), DlgType::Warning, every); }, false},
        {"messageDlg error", [] { messageDlg(QStringLiteral("Falha"), DlgType::Error, Ok); }},
        {"messageDlg information", [] { messageDlg(QStringLiteral("Pronto"), DlgType::Information, Ok | Cancel); }},
        {"errorBox", [] { errorBox(QStringLiteral("Falha de leitura do arquivo")); }},
        {"inputQuery", [] {
             QString value = QStringLiteral("1");
             inputQuery(QStringLiteral("Concurso"), QStringLiteral("Digite um número de Concurso"), value);
         }},
        {"openFileName", [folder] { openFileName(QStringLiteral("Escolher arquivo com jogos"), folder, QStringLiteral("Texto (*.txt)")); }},
        {"saveFileName", [folder] { saveFileName(QStringLiteral("Salvando Apostas"), folder, QStringLiteral("Texto (*.txt)")); }},
    };

    QStringList out;
    // The widgets the player sees, not the test's script.
    std::unique_ptr<Service> previous = exchange(nullptr);
    // Must stay between the two exchange() calls: with a scripted service in place no widget would
    // come up, and the kinds would end in "no dialog showed".
    for (const auto &kind : kinds)
        out << modalDialogFaults(QLatin1String(kind.name), kind.open, kind.whole);
    // Gives the caller's service back, so dialogs shown after this are answered as before.
    exchange(std::move(previous));
    return out;
}

} // namespace LookCheck
