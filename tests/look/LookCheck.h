// Checks what a player sees of one window at its opening size: every visible caption
// fits its control and every enabled control can be reached on the screen.
#pragma once
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QAbstractItemView;
class QColor;
class QComboBox;
class QImage;
class QWidget;

namespace LookCheck {

// The screen the walk uses.
inline constexpr int ScreenWidth = 1366;
inline constexpr int ScreenHeight = 768;
QRect screenRect();

// Makes the offscreen platform show one 1366x768 screen; call before QApplication.
void useScreenOfTheWalk();

// Faults of the window, each "window: control (class) 'text': what". Every page of
// every tab widget is looked at (its handlers are not run). Besides captions and reach:
// text readable on what is drawn behind it, item views and combo lists (popups
// included) without cut item texts and with their current item readable, no caption
// that is a control's internal name (unless partGivenNameCaptions() holds it), and no
// caption or grid heading that is a database column name ("GANHADORES_SENA"), and no
// drawn number shown as the table keeps it (Lotomania's 00 read "0").
QStringList faults(QWidget *window, const QString &windowName);

// Captions that are a control's name because the program's design gives them so, each
// with where that caption stands.
const QMap<QString, QString> &partGivenNameCaptions();

// Database column names that a window shows as a heading because its design gives that
// heading, keyed "window/control/text", each with where the heading stands.
const QMap<QString, QString> &partGivenColumnHeadings();

// How a window uses the room it is given: frame is an MDI child frame (or a floating
// window). A window whose content scrolls at its opening size can be maximised; no
// window has a maximum size below its frame's room; maximised, no scroll bar shows
// where the content fits, the content never scrolls sideways and no content stays in a
// box smaller than its view. The
// window is left as it opened.
QStringList roomFaults(QWidget *frame, const QString &windowName);

// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor &a, const QColor &b);
// The strongest contrast in rect of image against the rect's most common colour: the
// text drawn there against its background (1 when the rect shows one colour).
double strongestContrast(const QImage &image, const QRect &rect);

// The ring of an unchecked check box or radio button against the panel it stands on, as
// the control paints itself (0 when there is none to judge: checked, hidden, no ring).
double indicatorContrast(QAbstractButton *control);
// A ring below the contrast that lets it be seen on its panel; empty when it shows.
QString indicatorFault(QAbstractButton *control);

// The caption of one control, when it does not fit; empty when it fits or the control
// has no caption to check.
QString captionFault(QWidget *control);
// Why an enabled control cannot be reached; empty when it can.
QString reachFault(QWidget *control, const QRect &screen);
// Item texts an item view cuts (elided or clipped); empty when every shown item fits.
QString elidedItemFault(QAbstractItemView *view);
// The combo's list opened: item texts cut, or the current item unreadable.
QString comboPopupFault(QComboBox *combo);

// ---------------------------------------------------------------------------------
// Covered controls: a click at the control's centre, and halfway from there to each edge
// of its visible part (for a check box or radio, of its caption and mark), reaches the
// control; otherwise it names the widget of the same window that takes the click.
QString coveredFault(QWidget *control, QWidget *window);

// Windows whose size their design fixes: fixed (the window or its frame) and without a
// maximise box, and their content fits (no scroll bar shows).
QStringList fixedWindowFaults(QWidget *frame, const QString &windowName);

// The first frame of a window is its final one: made before a window opens, it keeps
// where each control stood when it first painted; faults() lists the controls of frame
// that stand elsewhere once the window has settled, with nothing done meanwhile (the
// player saw the window jump as it opened).
class FirstFrame : public QObject {
public:
    FirstFrame();
    ~FirstFrame() override;
    QStringList faults(QWidget *frame, const QString &windowName);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QHash<QWidget *, std::pair<QPointer<QWidget>, QRect>> m_first;
};

} // namespace LookCheck
