#include "MemberPadParts.h"
#include "BetListView.h"
#include "CompositeCombiner.h"

#include "NumberPad.h"
#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QTabWidget>

namespace Groups {

QLabel *AddPadHelpPicture(CompositeCombiner &w)
{
    auto *picture = new QLabel(w.PanelContem);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setPixmap(w.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(16, 16));
    picture->setFixedSize(16, 16);
    picture->move(0, 0);
    picture->setMouseTracking(true);
    picture->hide();
    picture->installEventFilter(&w);
    return picture;
}

QMenu *AddBoxOneJoinMenu(CompositeCombiner &w, const char *itemName, std::function<void()> join, QAction **item)
{
    auto *menu = new QMenu(&w);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *action = menu->addAction(QStringLiteral("Unir Jogos"));
    action->setObjectName(QLatin1String(itemName));
    QObject::connect(action, &QAction::triggered, &w, [join] { join(); });
    BetListView *first = w.boxView(1);
    first->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(first, &QWidget::customContextMenuRequested, &w,
                     [menu, first](const QPoint &at) { menu->popup(first->viewport()->mapToGlobal(at)); });
    w.names().addOperation(QLatin1String(itemName) + QStringLiteral("Click"), [join] { join(); });
    if (item)
        *item = action;
    return menu;
}

void SetUpMemberControls(CompositeCombiner &w)
{
    for (Controls::SpinEdit *spin : {w.spinFixas, w.spinNrPedras, w.spinNrGrupos, w.spinDezenasPorJogo})
        spin->setEditorEnabled(false);
    w.rdoSortearDezenas->setText(QStringLiteral("Escolher dezenas para sorteio"));
    w.btnLimpar->setText(QStringLiteral("Limpar Tudo"));
    w.btnLimpar->setMinimumWidth(w.btnLimpar->fontMetrics().horizontalAdvance(w.btnLimpar->text()) + 16);
    w.btnLimpar->onClick = [&w] { w.ResetPad(); };
    w.spb_videos->onClick = {};
    w.spb_videos->setToolTip(QString());
    w.ajuda->setToolTip(QString::fromUtf8("Clique aqui, e passe o mouse em cima  componentes para ver uma descrição"));
}

void DropGenericPresetPages(CompositeCombiner &w)
{
    while (w.PageControl2->count() > 0) {
        QWidget *page = w.PageControl2->widget(0);
        w.PageControl2->removeTab(0);
        page->deleteLater();
    }
}

namespace {

// Keeps each column box over the centre of its pad column and each row box beside the
// centre of its pad row, wherever the pad's own layout puts the buttons.
class LineBoxPlacer : public QObject {
public:
    LineBoxPlacer(NumberPad *pad, QWidget *frame, QList<QWidget *> columns, QList<QWidget *> rows)
        : QObject(frame), m_pad(pad), m_frame(frame), m_columns(std::move(columns)), m_rows(std::move(rows))
    {
        pad->installEventFilter(this);
        frame->installEventFilter(this);
    }

    void place()
    {
        if (QLayout *l = m_pad->layout())
            l->activate();
        const QList<Controls::SpeedButton *> &buttons = m_pad->buttons();
        const int perRow = qMax(1, m_pad->property("padColumns").toInt());
        const QPoint origin = m_pad->pos();
        for (int c = 0; c < m_columns.size() && c < buttons.size(); ++c) {
            QWidget *box = m_columns[c];
            const QRect b = buttons[c]->geometry();
            box->move(origin.x() + b.center().x() - box->width() / 2, origin.y() - box->height());
        }
        for (int r = 0; r < m_rows.size() && r * perRow < buttons.size(); ++r) {
            QWidget *box = m_rows[r];
            const QRect b = buttons[r * perRow]->geometry();
            box->move(origin.x() - box->width(), origin.y() + b.center().y() - box->height() / 2);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if ((watched == m_pad && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::LayoutRequest))
            || (watched == m_frame && (t == QEvent::Show || t == QEvent::Resize)))
            QMetaObject::invokeMethod(this, [this] { place(); }, Qt::QueuedConnection);
        return false;
    }

private:
    NumberPad *m_pad;
    QWidget *m_frame;
    QList<QWidget *> m_columns, m_rows;
};

} // namespace

QWidget *FramePadWithLineBoxes(NumberPad *pad, const QList<QWidget *> &columnBoxes, const QList<QWidget *> &rowBoxes,
                               const QString &frameName)
{
    QWidget *panel = pad->parentWidget();
    auto *frame = new QWidget(panel);
    frame->setObjectName(frameName);
    int boxWidth = 0, boxHeight = 0;
    for (QWidget *box : columnBoxes + rowBoxes) {
        box->setParent(frame);
        box->resize(box->sizeHint());
        boxWidth = qMax(boxWidth, box->width());
        boxHeight = qMax(boxHeight, box->height());
    }
    // Room for the boxes above and left of the pad; the placer puts them there.
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, rowBoxes.isEmpty() ? 0 : boxWidth);
    grid->setRowMinimumHeight(0, columnBoxes.isEmpty() ? 0 : boxHeight);
    auto *row = panel ? qobject_cast<QBoxLayout *>(panel->layout()) : nullptr;
    const int at = row ? row->indexOf(pad) : -1;
    if (row && at >= 0)
        row->removeWidget(pad);
    grid->addWidget(pad, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    if (row)
        row->insertWidget(qMax(0, at), frame, 0, Qt::AlignTop);
    pad->setProperty("padColumns", columnBoxes.size());
    auto *placer = new LineBoxPlacer(pad, frame, columnBoxes, rowBoxes);
    placer->place();
    return frame;
}

} // namespace Groups
