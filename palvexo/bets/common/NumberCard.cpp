/*
 * Builds a grid of read-only cells for a range of numbers and shows a bet through their background
 * colours. The constructor creates the cells in number order and ends with clear(), which gives
 * them their first colours. Lookups by number go through cell(), which relies on that order, while
 * lookups by text scan the cells. Colouring goes through setColors(), which also records on the
 * cell whether it counts as painted; isPainted() reads that record, not the palette.
 */
#include "NumberCard.h"
#include "NumberPad.h"
#include "DeliveredLook.h"

#include <QGridLayout>
#include <QPalette>

namespace {
QColor windowColour(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}
} // namespace

NumberCard::NumberCard(const Options &options, QWidget *parent)
    : QWidget(parent)
    , m_options(options)
{
    // first is clamped before last, because it serves as the lower bound of last: 30 and 25 give a
    // card with the single number 30.
    m_options.first = qBound(1, m_options.first, 100);
    m_options.last = qBound(m_options.first, m_options.last, 100);
    m_options.columns = qMax(1, m_options.columns);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(m_options.spacing);
    for (int n = m_options.first; n <= m_options.last; ++n) {
        auto *c = new QLineEdit(NumberPad::caption(n), this);
        c->setObjectName(n == 100 && !m_options.hundredName.isEmpty()
                             ? m_options.hundredName
                             : m_options.namePrefix + QString::number(n) + m_options.nameSuffix);
        c->setProperty("tag", m_options.tag);
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        c->setAlignment(Qt::AlignCenter);
        c->setFixedSize(m_options.cellSize);
        // With first = 1 and 5 columns, number 7 has i = 6 and lands in row 1, column 1, both
        // counted from 0.
        const int i = n - m_options.first;
        grid->addWidget(c, i / m_options.columns, i % m_options.columns);
        m_cells.append(c);
    }
    clear();
}

QLineEdit *NumberCard::cell(int number) const
{
    if (number == 0)
        number = 100;
    if (number < m_options.first || number > m_options.last)
        return nullptr;
    return m_cells.at(number - m_options.first);
}

QLineEdit *NumberCard::cellWithText(const QString &text) const
{
    for (QLineEdit *c : m_cells)
        if (c->text() == text)
            return c;
    return nullptr;
}

void NumberCard::setColors(QLineEdit *cell, const QColor &background, const QColor &text)
{
    // Painting a cell in exactly the card's Base colour leaves it unpainted for isPainted(). The
    // comparison is made now and stored, so a later palette change does not alter the answer.
    const bool painted = background != windowColour(cell->parentWidget());
    Look::setStateColours(cell, background, text);
    cell->setProperty("painted", painted);
}

// The numbers keep the skin's text; on a colour where that would not read, black.
void NumberCard::clear()
{
    const QColor window = windowColour(this);
    for (QLineEdit *c : m_cells)
        setColors(c, window, QColor());
}

void NumberCard::paint(int number, const QColor &background)
{
    if (QLineEdit *c = cell(number))
        setColors(c, background, QColor());
}

bool NumberCard::paintText(const QString &text, const QColor &background)
{
    bool any = false;
    for (QLineEdit *c : m_cells) {
        if (c->text() != text)
            continue;
        setColors(c, background, QColor());
        any = true;
    }
    return any;
}

QColor NumberCard::background(int number) const
{
    const QLineEdit *c = cell(number);
    return c ? c->palette().color(QPalette::Active, QPalette::Base) : QColor();
}

bool NumberCard::isPainted(int number) const
{
    const QLineEdit *c = cell(number);
    return c && c->property("painted").toBool();
}

QList<int> NumberCard::paintedNumbers() const
{
    QList<int> out;
    for (int n = m_options.first; n <= m_options.last; ++n)
        if (isPainted(n))
            out.append(n);
    return out;
}
