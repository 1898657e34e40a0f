#include "Controls.h"
#include "GuardedApplication.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <climits>

namespace Controls {

// ---------------------------------------------------------------- RadioButton

RadioButton::RadioButton(QWidget *parent)
    : RadioButton(QString(), parent)
{
}

RadioButton::RadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    // Exclusivity is ours: Qt's would refuse to uncheck the checked radio from code and
    // would also reach radios nested deeper under the same parent.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, &RadioButton::whenToggled);
}

void RadioButton::setChecked(bool on)
{
    CarryAcross carry;
    QRadioButton::setChecked(on);
    carry.rethrow();
}

void RadioButton::nextCheckState()
{
    // The player's click checks; it never unchecks. Qt called this: the handler's failure
    // stops at the boundary.
    if (!isChecked())
        QRadioButton::setChecked(true);
}

void RadioButton::whenToggled(bool on)
{
    if (!on)
        return;
    if (QWidget *p = parentWidget()) {
        const auto siblings = p->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
        for (QRadioButton *other : siblings) {
            if (other == this || !other->isChecked())
                continue;
            const bool exclusive = other->autoExclusive();
            other->setAutoExclusive(false);
            other->setChecked(false);
            other->setAutoExclusive(exclusive);
        }
    }
    atBoundary([this] { onClick(this); });
}

// ---------------------------------------------------------------- CheckBox

CheckBox::CheckBox(QWidget *parent)
    : CheckBox(QString(), parent)
{
}

CheckBox::CheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this] { atBoundary([this] { onClick(this); }); });
}

void CheckBox::setChecked(bool on)
{
    CarryAcross carry;
    QCheckBox::setChecked(on);
    carry.rethrow();
}

void CheckBox::setCheckState(Qt::CheckState state)
{
    CarryAcross carry;
    QCheckBox::setCheckState(state);
    carry.rethrow();
}

// ---------------------------------------------------------------- Button

Button::Button(QWidget *parent)
    : Button(QString(), parent)
{
}

Button::Button(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] { atBoundary([this] { onClick(this); }); });
}

// ---------------------------------------------------------------- SpeedButton

SpeedButton::SpeedButton(QWidget *parent)
    : SpeedButton(QString(), parent)
{
}

SpeedButton::SpeedButton(const QString &text, QWidget *parent)
    : QToolButton(parent)
{
    setText(text);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { atBoundary([this] { onClick(this); }); });
}

void SpeedButton::setGroupIndex(int index)
{
    m_groupIndex = index;
    if (index == 0)
        setChecked(false);
    setCheckable(index != 0);
}

void SpeedButton::setDownState(bool down)
{
    if (m_groupIndex == 0)
        down = false;
    if (down == isChecked())
        return;
    if (!down && !m_allowAllUp)
        return;
    setChecked(down);
    if (!down || !parentWidget())
        return;
    const auto siblings = parentWidget()->findChildren<SpeedButton *>(Qt::FindDirectChildrenOnly);
    for (SpeedButton *other : siblings)
        if (other != this && other->m_groupIndex == m_groupIndex && other->isChecked())
            other->setChecked(false);
}

void SpeedButton::nextCheckState()
{
    setDownState(!isChecked());
}

// ---------------------------------------------------------------- SpinEdit

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    // The text is the value: nothing of the base class may reinterpret it behind our back.
    setKeyboardTracking(false);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { atBoundary([this] { onChange(this); }); });
}

int SpinEdit::value() const
{
    bool ok = false;
    const int v = lineEdit()->text().trimmed().toInt(&ok, 10);
    return ok ? v : m_min;
}

int SpinEdit::boundedValue(int value) const
{
    if (m_min == m_max)
        return value;
    if (value < m_min)
        return m_min;
    if (value > m_max)
        return m_max;
    return value;
}

void SpinEdit::setValue(int value)
{
    setText(QString::number(boundedValue(value)));
}

void SpinEdit::writeValue(int value)
{
    lineEdit()->setText(QString::number(boundedValue(value)));
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString &text)
{
    CarryAcross carry;
    lineEdit()->setText(text);
    carry.rethrow();
}

void SpinEdit::setEditorEnabled(bool enabled)
{
    m_editorEnabled = enabled;
    lineEdit()->setReadOnly(!enabled);
}

void SpinEdit::stepBy(int steps)
{
    if (isReadOnly())
        return;
    const qint64 next = qint64(value()) + steps;
    writeValue(int(std::clamp<qint64>(next, INT_MIN, INT_MAX)));
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

QSize SpinEdit::sizeHint() const
{
    // The base class sizes by values it does not know here; room for the bounds and a few digits.
    ensurePolished();
    const QFontMetrics fm = fontMetrics();
    int w = 0;
    for (const QString &s : {QString::number(m_min), QString::number(m_max), QStringLiteral("0000")})
        w = qMax(w, fm.horizontalAdvance(s));
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    const QSize text(w + 2, lineEdit()->sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, text, this);
}

QValidator::State SpinEdit::validate(QString &input, int &) const
{
    // Only what the player types passes here; code may write any text.
    if (m_maxLength > 0 && input.size() > m_maxLength)
        return QValidator::Invalid;
    for (const QChar c : input)
        if (!(c >= u'0' && c <= u'9') && c != u'-' && c != u'+')
            return QValidator::Invalid;
    return QValidator::Acceptable;
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // A menu popping up or the program losing the active window does not leave the edit.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    atBoundary([this] { onExit(this); });
    const int v = value();
    if (boundedValue(v) != v)
        writeValue(v);
}

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
    // The built-in menu's "Scroll here" moves the bar the way code does, without the
    // handler, which would leave whatever follows the bar behind.
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::whenPlayerActs);
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    // Qt's horizontal bar steps backwards on the arrow keys; the arrow points the way the
    // handle goes.
    if (orientation() == Qt::Horizontal && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        && event->modifiers() == Qt::NoModifier) {
        const bool towardsMaximum = (event->key() == Qt::Key_Right) != isRightToLeft();
        triggerAction(towardsMaximum ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::whenPlayerActs(int action)
{
    if (action == SliderNoAction)
        return;
    // Store the new position first (the base class would a moment later), so the handler
    // reads where the player left the bar.
    setValue(sliderPosition());
    atBoundary([this] { onScroll(this); });
}

void setAutoRaise(QToolButton *button, bool flat)
{
    if (button->autoRaise() == flat)
        return;
    button->setAutoRaise(flat);
    // Style sheets match property selectors once, when the widget is polished.
    QStyle *style = button->style();
    style->unpolish(button);
    style->polish(button);
    button->update();
}

} // namespace Controls
