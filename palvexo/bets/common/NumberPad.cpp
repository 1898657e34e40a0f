/*
 * Builds one button per number and offers their down state, visibility and caption colour by
 * number. The constructor adds the buttons in number order, and button() depends on that order to
 * turn a number into an index; the setters and queries for a single number go through it and do
 * nothing, or return an empty answer, when the pad lacks the number. In the other direction,
 * numberOf() recovers the number from the caption, which makes the caption text part of the pad's
 * logic.
 */
#include "NumberPad.h"
#include "Controls.h"
#include "DeliveredLook.h"

#include <QGridLayout>
#include <QPalette>
#include <QStyle>

NumberPad::NumberPad(const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
{
    m_options.first = qBound(1, m_options.first, 100);
    m_options.last = qBound(m_options.first, m_options.last, 100);
    m_options.columns = qMax(1, m_options.columns);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(m_options.spacing);
    for (int n = m_options.first; n <= m_options.last; ++n) {
        auto *b = new Controls::SpeedButton(caption(n), this);
        QString name = n == 100 && !m_options.hundredName.isEmpty()
            ? m_options.hundredName
            : m_options.namePrefix + QString::number(n);
        // Replaces the name just built, except where 100 has a name of its own: 7 becomes prefix +
        // "07", and 100 becomes prefix + "00".
        if (m_options.twoDigitNames && !(n == 100 && !m_options.hundredName.isEmpty()))
            name = m_options.namePrefix + caption(n);
        b->setObjectName(name);
        b->setGroupIndex(m_options.latching ? n : 0);
        b->setAllowAllUp(true);
        b->setFixedSize(m_options.buttonSize);
        // m_raised is still false here, so a new pad starts with flat buttons until
        // setRaised(true).
        Controls::setAutoRaise(b, !m_raised);
        // The window's handler may be replaced at any time: look it up at each click.
        b->onClick = [this](QObject *sender) { onClick(sender); };
        const int i = n - m_options.first;
        grid->addWidget(b, i / m_options.columns, i % m_options.columns);
        m_buttons.append(b);
    }
    resetColors();
}

QString NumberPad::caption(int number)
{
    if (number == 100 || number == 0)
        return QStringLiteral("00");
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

int NumberPad::captionValue(const QObject *button)
{
    const auto *b = qobject_cast<const QAbstractButton *>(button);
    if (!b)
        return -1;
    bool ok = false;
    // toInt() reads in base 10 whatever the leading zero, so "08" gives 8.
    const int v = b->text().toInt(&ok);
    return ok ? v : -1;
}

int NumberPad::numberOf(const QObject *button)
{
    const int v = captionValue(button);
    // Only 0 is translated; the -1 for a null sender, an object that is no button or a caption
    // that is no number passes through.
    return v == 0 ? 100 : v;
}

QList<int> NumberPad::numbers() const
{
    QList<int> out;
    for (int n = m_options.first; n <= m_options.last; ++n)
        out.append(n);
    return out;
}

Controls::SpeedButton *NumberPad::button(int number) const
{
    if (number == 0)
        number = 100;
    if (number < m_options.first || number > m_options.last)
        return nullptr;
    return m_buttons.at(number - m_options.first);
}

bool NumberPad::isDown(int number) const
{
    const auto *b = button(number);
    return b && b->isDownState();
}

void NumberPad::setDown(int number, bool down)
{
    if (auto *b = button(number))
        b->setDownState(down);
}

QList<int> NumberPad::downNumbers() const
{
    QList<int> out;
    // The order of the result is that of the buttons, but the numbers come from the captions: a
    // button given another caption would be reported under the new text.
    for (auto *b : m_buttons)
        if (b->isDownState())
            out.append(numberOf(b));
    return out;
}

int NumberPad::downCount() const
{
    int c = 0;
    for (auto *b : m_buttons)
        c += b->isDownState() ? 1 : 0;
    return c;
}

void NumberPad::releaseAll()
{
    for (auto *b : m_buttons)
        b->setDownState(false);
}

void NumberPad::setNumberShown(int number, bool shown)
{
    if (auto *b = button(number))
        b->setVisible(shown);
}

bool NumberPad::isNumberShown(int number) const
{
    const auto *b = button(number);
    // isHidden() looks at the button's own state. isVisible() would also be false while the window
    // around the pad is not on screen, and every number would then seem hidden.
    return b && !b->isHidden();
}

void NumberPad::showAll()
{
    for (auto *b : m_buttons)
        b->setVisible(true);
}

void NumberPad::setRaised(bool raised)
{
    m_raised = raised;
    for (auto *b : m_buttons) {
        Controls::setAutoRaise(b, !raised);
        // The skin picks flat buttons by this property: read it again.
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
}

void NumberPad::setNumberColor(int number, const QColor &color)
{
    auto *b = button(number);
    if (!b)
        return;
    Look::setStateColours(b, QColor(), color);
}

QColor NumberPad::numberColor(int number) const
{
    const auto *b = button(number);
    return b ? b->palette().color(QPalette::ButtonText) : QColor();
}

void NumberPad::resetColors(const QColor &color)
{
    for (auto *b : m_buttons)
        setNumberColor(numberOf(b), color);
}
