#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

// Controls placed by hand at a window's design size, kept fastened to the edges of their
// parent as it grows or shrinks: a control fastened left and right widens with the parent,
// one fastened right only moves with its right edge (likewise top and bottom).
namespace Controls {

class Anchors : public QObject {
public:
    enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    // Watches parent; its current size is the design size the controls are placed for.
    explicit Anchors(QWidget *parent);

    // control (a child of the parent), as it stands at the design size, keeps to the edges
    // given (an OR of Edge).
    void fasten(QWidget *control, int edges);
    // A fastened control put at its design place (at the design size): it is placed there
    // as the parent's present size puts it.
    void place(QWidget *control, const QRect &designPlace);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    struct Fastened {
        QPointer<QWidget> control;
        int edges;
        QRect design;
    };
    QRect placed(const Fastened &f) const;
    QWidget *m_parent;
    QSize m_design;
    std::vector<Fastened> m_controls;
};

} // namespace Controls
