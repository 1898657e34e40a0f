// Steps on a composite group combiner as the player takes them.
#pragma once
#include "BetListModel.h"
#include "BetListView.h"
#include "CompositeCombiner.h"
#include "GroupsFixture.h"
#include "NumberPad.h"
#include "TFTrevanorcomposto.h"

#include <QColor>
#include <cstdlib>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QStringList>

namespace CompositeSteps {

// The pad's number colours.
inline const QColor Black = Groups::CombinerPad::toQColor(0x000000);
inline const QColor Green = Groups::CombinerPad::toQColor(0x008000);
inline const QColor Red = Groups::CombinerPad::toQColor(0x0000FF);
inline const QColor Blue = Groups::CombinerPad::toQColor(0xFF0000);
inline const QColor Grey = Groups::CombinerPad::toQColor(0x808080);

// The games of one send, each as its numbers' texts.
inline QList<QStringList> sentGames(const Handoff::RecordingSender::Sent &s)
{
    QList<QStringList> out;
    for (const QString &line : QString::fromLatin1(s.text).split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                 Qt::SkipEmptyParts))
        out << line.split(u' ', Qt::SkipEmptyParts);
    return out;
}

inline QSet<QString> unionOf(const QList<QStringList> &games)
{
    QSet<QString> out;
    for (const QStringList &g : games)
        for (const QString &n : g)
            out.insert(n);
    return out;
}

// The numbers 1 … last the pad holds in state s.
inline QList<int> numbersInState(CompositeCombiner *w, NumberState s, int last)
{
    QList<int> out;
    for (int n = 1; n <= last; ++n)
        if (w->pad().state(n) == s)
            out << n;
    return out;
}

// The numbers in a state over the whole pad (1 … the game's highest).
inline QList<int> inState(CompositeCombiner *w, NumberState s)
{
    return numbersInState(w, s, w->pad().NumberCount());
}

// "01" … n, one a line.
inline QStringList numbered(int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

// The numbers 1 … last the pad paints in colour c.
inline QList<int> numbersWithColour(CompositeCombiner *w, const QColor &c, int last)
{
    QList<int> out;
    for (int n = 1; n <= last; ++n)
        if (w->padButtons()->numberColor(n) == c)
            out << n;
    return out;
}

// The captions of the tabs shown, in order.
inline QStringList shownTabs(QTabWidget *tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            out << tabs->tabText(i);
    return out;
}

inline TFTrevanorcomposto *open()
{
    auto *w = OpenToolWindow<TFTrevanorcomposto>();
    GroupsFixture::settle();
    return w;
}

inline void sizes(CompositeCombiner *w, int f, int p, int g, int d)
{
    w->spinFixas->setValue(f);
    w->spinNrPedras->setValue(p);
    w->spinNrGrupos->setValue(g);
    w->spinDezenasPorJogo->setValue(d);
}

inline void click(CompositeCombiner *w, const QList<int> &numbers)
{
    for (int n : numbers)
        w->padButtons()->button(n)->Click();
}

inline QList<int> range(int first, int last)
{
    QList<int> out;
    for (int n = first; n <= last; ++n)
        out << n;
    return out;
}

inline QStringList lines(const BetListModel &m)
{
    QStringList out;
    for (int i = 0; i < m.count(); ++i)
        out << m.text(i);
    return out;
}

inline void fill(BetListModel &m, const QStringList &l)
{
    for (const QString &s : l)
        m.add(s);
}

// Runs once, inside the build, at the first step of the progress bar past `at`.
inline void duringBuild(CompositeCombiner *w, std::function<void()> act, int at = 0)
{
    auto *once = new QObject(w);
    QObject::connect(w->ProgressBar1, &QProgressBar::valueChanged, once, [once, act, at](int v) {
        if (once->property("done").toBool() || v <= at)
            return;
        once->setProperty("done", true);
        act();
    });
}

// The column boxes stand over the pad's columns and the row boxes left of its rows, each
// centred on its column or row (within 2 pixels). Empty when they do, else what is off.
inline QString lineBoxesOffThePad(CompositeCombiner *w, const QList<QWidget *> &columns, const QList<QWidget *> &rows)
{
    NumberPad *pad = w->padButtons();
    const int perRow = 10;
    auto centre = [w](QWidget *c) { return c->mapTo(w, c->rect().center()); };
    if (pad->buttons().isEmpty())
        return QStringLiteral("no pad buttons");
    const QPoint padTopLeft = pad->buttons().first()->mapTo(w, QPoint(0, 0));   // the buttons' corner
    for (int c = 0; c < columns.size(); ++c) {
        const QPoint box = centre(columns[c]), button = centre(pad->buttons()[c]);
        if (std::abs(box.x() - button.x()) > 2 || box.y() >= padTopLeft.y())
            return QStringLiteral("column %1: box %2,%3 button %4,%5")
                .arg(c + 1).arg(box.x()).arg(box.y()).arg(button.x()).arg(button.y());
    }
    for (int r = 0; r < rows.size(); ++r) {
        const QPoint box = centre(rows[r]), button = centre(pad->buttons()[r * perRow]);
        if (std::abs(box.y() - button.y()) > 2 || box.x() >= padTopLeft.x())
            return QStringLiteral("row %1: box %2,%3 button %4,%5")
                .arg(r + 1).arg(box.x()).arg(box.y()).arg(button.x()).arg(button.y());
    }
    return QString();
}

} // namespace CompositeSteps
