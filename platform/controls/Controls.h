#pragma once
#include "Handler.h"
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

// Controls whose events follow the rules the windows were designed around, which differ from
// Qt's own: state changes made by code run the handlers as the player's clicks do, a button
// can be pressed from code whatever its state, spin edits keep out-of-range values until
// stepped or left, and scroll bars moved by code stay silent.
//
// Each control carries its handlers as Handler members; widget signals run them, and code
// that wants the handler without the control calls the window's handler method directly.
// What the player sets off fails at the boundary with Qt (the error box, the program goes
// on); what code sets off (Click(), setChecked(), setValue()) fails its caller.
namespace Controls {

// A radio button. Its click handler runs whenever it becomes checked, by the player or by
// code, after the other radio buttons of the same parent have been unchecked; checking the
// radio that is already checked runs nothing. Unchecking (by code) runs nothing and may leave
// no radio of the parent checked.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(QWidget *parent = nullptr);
    explicit RadioButton(const QString &text, QWidget *parent = nullptr);

    Handler onClick;
    // Checked from code: the click handler's failure reaches the caller.
    void setChecked(bool on);

protected:
    void nextCheckState() override;

private:
    void whenToggled(bool on);
};

// A check box. Its click handler runs whenever its state changes, by the player or by code
// (also while it is disabled or hidden); setting the state it already has runs nothing.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(QWidget *parent = nullptr);
    explicit CheckBox(const QString &text, QWidget *parent = nullptr);

    Handler onClick;
    // Set from code: the click handler's failure reaches the caller.
    void setChecked(bool on);
    void setCheckState(Qt::CheckState state);
};

// A push button. The player's click runs the handler; Click() runs it from code even while
// the button is hidden or disabled.
class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(QWidget *parent = nullptr);
    explicit Button(const QString &text, QWidget *parent = nullptr);

    Handler onClick;
    void Click() { onClick(this); }
};

// A flat tool-bar button that never takes the focus (so a spin edit being typed into keeps
// its typed text while one is pressed). With a group index other than 0 it has a down state:
// the player's click puts it down and raises the other buttons of the same parent and group;
// clicking a down button raises it only when the group allows all buttons up. The click
// handler runs on every click of the player; Click() runs it from code whatever the state.
// Setting the down state from code runs no handler.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);
    explicit SpeedButton(const QString &text, QWidget *parent = nullptr);

    Handler onClick;
    void Click() { onClick(this); }

    void setGroupIndex(int index);
    bool allowAllUp() const { return m_allowAllUp; }
    void setAllowAllUp(bool allow) { m_allowAllUp = allow; }

    // The down state (shown as checked). Without a group a button is never down; a down
    // button of a group that does not allow all up cannot be raised from code directly,
    // only by putting another button of its group down.
    bool isDownState() const { return isChecked(); }
    void setDownState(bool down);

protected:
    void nextCheckState() override;

private:
    int m_groupIndex = 0;
    bool m_allowAllUp = false;
};

// A whole-number spin edit over free text.
// - value() reads the text; a text that is no integer reads as minValue().
// - setValue() writes the value held to minValue()..maxValue(); equal bounds mean no bounds.
// - Stepping (arrows, keys) moves from value() by one and holds the result to the bounds.
// - Leaving the edit runs onExit first, then brings an out-of-range value into the bounds.
// - Changing the bounds does not move the value; typed text is read as typed.
// - onChange runs whenever the text changes, typed or set by code.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    Handler onChange;
    Handler onExit;

    int value() const;
    void setValue(int value);
    QString text() const;
    void setText(const QString &text);

    int minValue() const { return m_min; }
    void setMinValue(int v) { m_min = v; }
    int maxValue() const { return m_max; }
    void setMaxValue(int v) { m_max = v; }

    // The value as the bounds would hold it.
    int boundedValue(int value) const;

    // Without the editor the text cannot be typed into; the arrows still step it.
    bool editorEnabled() const { return m_editorEnabled; }
    void setEditorEnabled(bool enabled);
    // The most characters the player may type (0: no limit); code may write longer texts.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QValidator::State validate(QString &input, int &pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The player's stepping and leaving: a handler's failure stops at the boundary.
    void writeValue(int value);

    int m_min = 0;
    int m_max = 0;
    bool m_editorEnabled = true;
    int m_maxLength = 0;
};

// A scroll bar. position() is its value; a position set from code is held to the range and
// runs no handler. onScroll runs once after each of the player's scroll actions (arrows, page
// clicks, keys, wheel, dragging), when the new position is already stored, also when the
// action left the position where it was.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    Handler onScroll;

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void whenPlayerActs(int action);
};

// Makes a tool button flat (autoRaise) or raised. A style sheet rule that picks flat
// buttons by that property is matched again, so the change shows under any skin.
void setAutoRaise(QToolButton *button, bool flat);

} // namespace Controls
