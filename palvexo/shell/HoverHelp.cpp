/*
 * Sets the colours, delay and display time of tool tips for the whole application. The colours go
 * into the tool-tip palette, the delay comes from a proxy style, and the display time from an
 * event filter on the application object that shows the tip itself.
 */
#include "HoverHelp.h"
#include "DeliveredLook.h"
#include <QApplication>
#include <QHelpEvent>
#include <QPalette>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace HoverHelp {

namespace {

class TipTimingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return HintPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Shows a widget's own tip for the fixed time instead of a time based on its length.
class TipDuration : public QObject {
protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        // Widgets without a tip of their own, and those with a duration already set, are left to
        // Qt's handling.
        if (!w || w->toolTip().isEmpty() || w->toolTipDuration() > 0)
            return false;
        auto *he = static_cast<QHelpEvent *>(e);
        QToolTip::showText(he->globalPos(), w->toolTip(), w, QRect(), HintHidePause);
        // Returning true keeps the widget from showing the tip again with Qt's length-based time.
        return true;
    }
};

} // namespace

void install()
{
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipBase, QColor::fromRgb(TipColour));
    p.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(p);

    // The palette may be set again, but a second call must not stack another style and filter.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QApplication::setStyle(new TipTimingStyle(Look::newDeliveredStyle()));
    qApp->installEventFilter(new TipDuration());
}

QString tipStyleSheet()
{
    // Repeats TipColour as text, so the two must change together.
    return QStringLiteral("\nQToolTip { background-color: #00ffff; color: #000000; }\n");
}

} // namespace HoverHelp
