#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QFileDialog;
class QWidget;

// Every message, question, input box and file dialog of both programs goes
// through here, so tests can script the answers and read what was shown.
namespace Dialogs {

enum class Kind { Message, MessageBox, MessageDlg, Error, Input, OpenFile, SaveFile };
enum class Icon { None, Information, Warning, Error, Question };
enum Button { NoButton = 0, Ok = 1, Cancel = 2, Yes = 4, No = 8, Abort = 16, Retry = 32, Ignore = 64, All = 128, NoToAll = 256, YesToAll = 512, Help = 1024 };
using Buttons = int;
enum class DlgType { Warning, Error, Information, Confirmation, Custom };

// The standard captions and button texts of the message dialogs of both programs, in
// the player's language. Rezezizovera has always set these at start-up; Palvexo shows
// the same ones.
struct StandardTexts {
    QString warning = QStringLiteral("Atenção");
    QString error = QStringLiteral("Erro");
    QString information = QStringLiteral("Informação");
    QString confirm = QStringLiteral("Confirme");
    QString yes = QStringLiteral("&Sim");
    QString no = QStringLiteral("&Não");
    QString ok = QStringLiteral("OK");
    QString cancel = QStringLiteral("Cancelar");
    QString abort = QStringLiteral("&Abortar");
    QString retry = QStringLiteral("&Repetir");
    QString ignore = QStringLiteral("&Ignorar");
    QString all = QStringLiteral("&Tudo");
    QString noToAll = QStringLiteral("Não para Tudo");
    QString yesToAll = QStringLiteral("Sim para &Tudo");
    QString help = QStringLiteral("&Ajuda");
    QString helpCaption = QStringLiteral("Ajuda");   // the help window's caption
    QString close = QStringLiteral("&Fechar");
    QString buttonText(Button b) const;
    QString captionFor(DlgType t) const;
};

// The button texts of the system's own message box (messageBox, an explicit caption):
// the standard ones above, whatever a test has put in texts().
const StandardTexts &systemBoxTexts();

// Puts the standard texts in place for the whole process and makes Qt's own standard
// buttons (message boxes, button boxes, input boxes) show the same ones. Both programs
// run it at start-up; safe to run again.
void useStandardTexts();

// What one dialog showed: kind, caption, text and the button texts in order.
struct Shown {
    Kind kind;
    QString caption;
    QString text;
    QStringList buttons;
    bool askOverwrite = true;   // save dialogs: the file dialog asks before replacing a file
    bool addsExtension = true;  // save dialogs: a name typed without one takes the chosen filter's
};

// One answer for a scripted dialog: a button, or a text (input, file name) with
// accepted false for Cancel.
struct Answer {
    Button button = Ok;
    QString text{};
    bool accepted = true;
    QString filter{}; // file dialogs: the filter chosen, when known
};

class Service {
public:
    virtual ~Service() = default;
    // Returns the button pressed (Ok for plain messages), and for inputs and files the text.
    virtual Answer show(const Shown &dialog, Icon icon, const QString &defaultText) = 0;
};

// While it lives, the widget service's dialogs belong to `window` (shown over it, raised
// with it) instead of to whichever window is active: boxes a program shows on another
// program's behalf, when the other program's window may be the active one.
class BoxParent {
public:
    explicit BoxParent(QWidget *window);
    ~BoxParent();
    BoxParent(const BoxParent &) = delete;
    BoxParent &operator=(const BoxParent &) = delete;

private:
    QWidget *m_previous;
};

// The service in use; the real widget one unless a test installed another.
Service &service();
void install(std::unique_ptr<Service> s);   // nullptr restores the widget service
// The service shown when none is installed. The widget library (WidgetDialogs.cpp) sets
// the widget one; a program without widgets answers every box as closed.
void setDefaultService(std::unique_ptr<Service> (*make)());
// The buttons of a set in the order a box shows them, and the set whose texts (in t) a
// dialog showed.
QList<Button> buttonsInOrder(Buttons buttons);
Buttons buttonsOfTexts(const QStringList &shownTexts, const StandardTexts &t);
// Puts s in place and hands back the service it replaces, for a wrapper that forwards to it.
std::unique_ptr<Service> exchange(std::unique_ptr<Service> s);
StandardTexts &texts();
QString applicationTitle();

// Plain message box under the application title, OK only.
void showMessage(const QString &text);
// Message box with an explicit caption ("A T E N Ç Ã O", "mtconfirmation").
Button messageBox(const QString &text, const QString &caption, Buttons buttons = Ok, Icon icon = Icon::None);
// Message dialog with the standard caption of its type.
Button messageDlg(const QString &text, DlgType type, Buttons buttons);
// The error box that reports a failure nobody caught.
void errorBox(const QString &text);
// Input box: returns false on Cancel; value holds the default on entry and the text on OK.
bool inputQuery(const QString &caption, const QString &prompt, QString &value);
// File dialogs: an empty result means cancelled.
QString openFileName(const QString &caption, const QString &folder, const QString &filter);
// CallerAsks: the caller asks its own question about an existing file, so the file
// dialog asks none.
enum class Overwrite { DialogAsks, CallerAsks };
// FromFilter: a name typed without an extension takes the one of the filter chosen.
// AsTyped: the name comes back as typed (a window that adds its own extension).
enum class Extension { FromFilter, AsTyped };
QString saveFileName(const QString &caption, const QString &folder, const QString &filter, const QString &defaultName = QString(),
                     Overwrite overwrite = Overwrite::DialogAsks, Extension extension = Extension::FromFilter);
// The extension a file filter stands for ("Criptografado (*.dat)" gives "dat"); empty
// for a filter of every file.
QString filterSuffix(const QString &filter);

// A filter as Qt's dialog takes it; the pairs "txt|*.txt|apo|*.apo" become
// "txt (*.txt);;apo (*.apo)", any other filter is kept.
QString qtFilters(const QString &filter);

// The file dialog the widget service shows (WidgetDialogs.cpp): Qt's own, so that its detail view speaks
// Portuguese ("Pasta", dates dd/mm/yyyy) whatever the system's language.
QFileDialog *buildFileDialog(QWidget *parent, bool save, const QString &caption, const QString &start,
                             const QString &filter, bool askOverwrite, bool addsExtension = true);
// What a save dialog hands back for a typed name: with the filter's extension when the
// name has none and the dialog adds it (as Qt's dialog does with a default suffix).
QString savedName(const QString &typed, const QString &filter, bool addsExtension);

// A message's text as a box shows it: one line break for each CR LF, CR or LF.
QString screenText(const QString &text);

} // namespace Dialogs
