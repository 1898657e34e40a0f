#pragma once
#include <QByteArrayView>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QString>

class QHeaderView;
class QMenuBar;
class QStyle;
class QTableView;
class QWidget;

// What both programs set up before their first window, so that a test building a
// window after applyDeliveredLook() sees what the player sees.
namespace Look {

// The font the windows were laid out for: Liberation Sans (metric-compatible with
// Arial) at 8.25 points, 11 pixels on a 96 dpi screen.
QFont applicationFont();

// Application font, the Fusion style, Qt's own Brazilian Portuguese texts for the
// standard file, print and page dialogs, and the icon theme. Safe to call twice.
void applyDeliveredLook();

// A new instance of the style applyDeliveredLook() puts on: Fusion, whose check box and
// radio rings take the skin's indicator-outline colour when it gives one. Wrap this one
// (a proxy) rather than a style made by name.
QStyle *newDeliveredStyle();

// Whether Qt's Portuguese texts were found and installed.
bool qtTranslationsLoaded();

// The icon theme the toolbars take their glyphs from.
QString iconThemeName();
// A themed icon, or the fallback when the theme has none of these names.
QIcon themedIcon(const QStringList &names, const QIcon &fallback = QIcon());

// Rules put after any skin: a pressed-in (down) button always looks pressed in, so a
// pad shows which numbers are picked or fixed whatever the skin says. text: the colour a
// pressed-in number keeps (black when none is given).
QString stateStyleSheet(const QColor &text = QColor());

// A skin file is a Qt style sheet that may carry one block
//     Palette { window: #2b2e35; window-text: #e6e6e6; base: ...; }
// giving the colours the windows themselves are drawn with (a style sheet alone cannot
// reach a window's own background, fields and texts). The block is taken out of the
// sheet; roles it leaves out are derived from window and button. The block may also give
//     indicator-outline: #7d8593;
// the ring of unchecked check boxes and radio buttons, which the style otherwise draws a
// shade off the window colour (on a dark window, hardly seen).
struct Skin {
    QString styleSheet;
    QPalette palette;
    bool hasPalette = false;
    QColor indicatorOutline;
};
Skin parseSkin(const QString &text);
// Far past any skin (a few kilobytes of rules): a larger file is refused before it is
// read: the style engine takes most of a second over a sheet of this size, and more than
// twenty over one of 1 MiB, with every window waiting.
inline constexpr qint64 MaxSkinBytes = qint64(64) << 10;
// Whether a skin file's bytes are text: no control character but tab, line breaks and
// form feed. A file of another kind (the binary skins of other programs) cannot be
// read as style rules, and a sheet that does not read makes Qt drop all of the
// application's rules, the state colours given after the skin's included.
bool isSkinText(QByteArrayView bytes);

// Whether every picture the sheet names with url(...) that exists on disk is a regular
// file: a FIFO or a device named there would hold every window as it is styled. Names
// that do not exist and the program's own resources (":/...") are let be.
bool skinPicturesAreFiles(const QString &sheet);

// Puts the skin on the whole application, followed by extraRules: its sheet, and its
// palette or, without one, the style's own.
void applySkin(const Skin &skin, const QString &extraRules = QString());

// Keeps every section of a header at least as wide as its caption, now and whenever
// the model's columns or captions change (a wider section is left as it is).
void keepHeaderCaptionsWhole(QHeaderView *header);

// A grid whose vertical scroll bar is off keeps a minimum height that shows every row
// (and its header), now and as rows come and go.
void showEveryRow(QTableView *grid);

// Colours that carry meaning (drawn, fixed, odd/even, marked, winners): set on the
// widget's own style sheet as well as its palette, so no skin rule hides them.
// An invalid colour leaves that part to the skin.
void setStateColours(QWidget *w, const QColor &background, const QColor &text = QColor());
// The minimise, restore and close buttons a maximised MDI child puts at the right of
// the menu bar: their glyphs have one colour of the style's own, drawn for a light face,
// so they keep that face where the skin's would not let them read.
void keepMdiButtonsReadable(QMenuBar *bar);

// WCAG contrast ratio of two colours (1 to 21).
double contrast(const QColor &a, const QColor &b);

QColor stateBackground(const QWidget *w);
QColor stateText(const QWidget *w);

} // namespace Look
