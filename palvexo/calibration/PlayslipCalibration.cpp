/*
 * Drives the on-screen calibration of a playslip window: scroll bars move the cells of a drawn
 * mock, and the marks in the window's layouts are recalculated from where those cells stand. A
 * CalibrationSpec supplies the cells, bars, built-in steps and file keys, and build() turns them
 * into controls wired by object name. Scrolling, the built-in geometry, configure mode and a saved
 * file end in place(), which moves cells before it derives marks. m_held remembers the last
 * accepted bar positions, while the echo boxes hold the texts that saving writes to the ini file.
 */
#include "PlayslipCalibration.h"
#include "Controls.h"
#include "DialogService.h"
#include "GuardedApplication.h"
#include "IniFile.h"
#include "PlayslipWindow.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

using Controls::RadioButton;
using Controls::ScrollBar;
using Controls::SpeedButton;
using Controls::SpinEdit;

// ---- mock ------------------------------------------------------------------

MockModel::MockModel(const CalibrationSpec &spec, QWidget *window) : m_spec(spec), m_window(window)
{
    // The rectangles are copied, so later moves change m_cells only and the spec keeps its
    // starting positions. A name that occurs twice ends with the last rectangle inserted.
    for (const MockCell &c : spec.cells)
        m_cells.insert(c.name, c.rect);
    // The picture is stored as one more cell, which lets the margin spin edits move it through
    // setPosition like the others. A spec without a picture leaves the name empty and adds
    // nothing.
    if (!spec.picture.name.isEmpty())
        m_cells.insert(spec.picture.name, spec.picture.rect);
}

// Cells are tried first and then a QLabel of the window, so a mark can take its position from a
// drawn cell or from a real marker label alike. A label's coordinates are relative to its parent
// widget. A name found in neither place throws instead of returning a number that would pass for a
// position.
int MockModel::position(const QString &name, Axis axis) const
{
    if (auto it = m_cells.constFind(name); it != m_cells.constEnd())
        return axis == Axis::Top ? it->top() : it->left();
    if (auto *label = m_window->findChild<QLabel *>(name))
        return axis == Axis::Top ? label->y() : label->x();
    throw std::invalid_argument(QStringLiteral("no mock cell %1").arg(name).toStdString());
}

// Searches in the same order as position(), so a value set here is the one read back there for a
// cell. moveTop and moveLeft shift the rectangle without resizing it: a cell with top 10 and
// height 12, moved to 30, covers 30 to 41.
void MockModel::setPosition(const QString &name, Axis axis, int value)
{
    if (auto it = m_cells.find(name); it != m_cells.end()) {
        if (axis == Axis::Top)
            it->moveTop(value);
        else
            it->moveLeft(value);
        return;
    }
    if (auto *label = m_window->findChild<QLabel *>(name)) {
        // QWidget::move takes both coordinates, so the one that is not being changed is passed
        // back as it stands.
        label->move(axis == Axis::Left ? value : label->x(), axis == Axis::Top ? value : label->y());
        return;
    }
    throw std::invalid_argument(QStringLiteral("no mock cell %1").arg(name).toStdString());
}

MockPlayslip::MockPlayslip(const MockModel &model, QWidget *parent) : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("MockPlayslip"));
}

// Reads the cell positions from the model at every paint, so whoever moves a cell only has to call
// update(). The card goes first and the cells after it in spec order; a later cell covers an
// earlier one where they overlap.
void MockPlayslip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A playslip of ours: a pale card with its outline.
    const QString picture = m_model.spec().picture.name;
    // Without a picture the card fills the whole widget.
    const QRect card = picture.isEmpty() ? rect() : m_model.cell(picture);
    p.fillRect(card, QColor(0xFF, 0xF4, 0xE0));
    p.setPen(QColor(0xC0, 0x40, 0x40));
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height.
    // Shrinking by one keeps the right and bottom lines inside the card.
    p.drawRect(card.adjusted(0, 0, -1, -1));
    for (const MockCell &c : m_model.spec().cells)
        p.fillRect(m_model.cell(c.name), c.colour);
}

// The cells are painted, not widgets, so Qt cannot find a tooltip for them by itself. The pointer
// position is tested against the model's current rectangles, and the first cell in spec order that
// has a hint and contains the pointer supplies the text.
bool MockPlayslip::event(QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (e->type() == QEvent::ToolTip) {
            auto *help = static_cast<QHelpEvent *>(e);
            for (const MockCell &c : m_model.spec().cells)
                if (!c.hint.isEmpty() && m_model.cell(c.name).contains(help->pos())) {
                    QToolTip::showText(help->globalPos(), c.hint, this);
                    return true;
                }
            // Between cells the previous hint is taken down, and the event counts as handled so
            // that QWidget's own tooltip handling does not run.
            QToolTip::hideText();
            return true;
        }
        return QWidget::event(e);
    });
}

// ---- the engine --------------------------------------------------------------

PlayslipCalibration::PlayslipCalibration(PlayslipWindow &window, const CalibrationSpec &spec)
    : QObject(&window), m_window(window), m_spec(spec), m_mock(spec, &window)
{
    setObjectName(QStringLiteral("PlayslipCalibration"));
    // Runs last, once the members it uses are set. The window's named controls must exist by now,
    // because build() looks them up once and skips the optional ones it does not find.
    build();
}

// Finds the window's engine or makes it on first use. The engine is a child of the window, so the
// window owns it and a second call returns the same object. The search stays with direct children
// so that an engine deeper in the tree is not taken for this window's own. A class without a spec
// gives null, which callers must expect.
PlayslipCalibration *PlayslipCalibration::of(PlayslipWindow &window)
{
    if (auto *c = window.findChild<PlayslipCalibration *>(QString(), Qt::FindDirectChildrenOnly))
        return c;
    const CalibrationSpec *spec = CalibrationSpecs::forWindow(QLatin1String(window.member().className));
    return spec ? new PlayslipCalibration(window, *spec) : nullptr;
}

void PlayslipCalibration::install()
{
    // Only a callback is handed over here, so this can run during static initialisation, before
    // there is a window. When the callback runs, of() builds the engine if needed and the built-in
    // geometry follows at once.
    PlayslipWindow::setBuiltInGeometry([](PlayslipWindow &w) {
        if (PlayslipCalibration *c = of(w))
            c->ApplyBuiltInGeometry();
    });
}

namespace {
// The built-in geometry goes into every window's show step once this module is linked.
const bool installed = (PlayslipCalibration::install(), true);

// A window whose show step has no built-in (Lotomania) gets its calibration as it is
// first shown, before its show step sets its start values.
class MakeOnShow : public QObject {
public:
    // A filter on the application sees an event before its receiver does, which is how the engine
    // exists by the time the window handles its own Show. Showing the window again does no harm,
    // since of() then returns the engine already made.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<PlayslipWindow *>(watched); w && !w->member().builtInGeometry)
                atBoundary([w] { PlayslipCalibration::of(*w); });
        // False lets the event travel on; true would keep the window from ever receiving its Show.
        return false;
    }
};

// The player's click into a spin edit, its text or its arrows (an arrow has stepped the
// value on the press already): runs the action as the button is released over the edit.
class SpinClick : public QObject {
public:
    // The spin edit is the parent, so the helper is deleted with it. Two filters are needed
    // because a click on the text goes to the inner QLineEdit, while a click on the arrows goes to
    // the spin edit itself.
    SpinClick(SpinEdit *spin, std::function<void()> action) : QObject(spin), m_action(std::move(action))
    {
        spin->installEventFilter(this);
        if (QLineEdit *text = spin->findChild<QLineEdit *>())
            text->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            auto *widget = static_cast<QWidget *>(watched);
            // Qt sends the release to the widget that was pressed, even when the pointer has left
            // it. The position is relative to that widget, so the rectangle test drops a press
            // that was dragged away before release.
            if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
                atBoundary(m_action);
        }
        // The edit still needs the release for its own work, such as ending an arrow's repeat.
        return false;
    }

private:
    std::function<void()> m_action;
};

// An event filter needs the application object, which does not exist during static initialisation.
// Registered as a startup function, this runs when the application is constructed.
void installMakeOnShow()
{
    qApp->installEventFilter(new MakeOnShow);
}
Q_COREAPP_STARTUP_FUNCTION(installMakeOnShow)
} // namespace

// Builds the controls in the order they depend on each other: the mock, the side columns, the bars
// with their echo boxes, the markers, then the handlers. It places no marks itself; that waits for
// a scroll, a mode change or the built-in geometry.
void PlayslipCalibration::build()
{
    // The mock and its bars on the playslip tab.
    auto *slipTab = m_window.findChild<QWidget *>(QStringLiteral("TabSheet2"));
    auto *slipLayout = qobject_cast<QGridLayout *>(slipTab->layout());
    auto *box = new QGroupBox(QStringLiteral("Posições do volante"), slipTab);
    box->setObjectName(QStringLiteral("GroupBoxPosicoes"));
    auto *grid = new QGridLayout(box);
    // The mock is drawn on the tab's picture, under the name and numbers markers, whole:
    // every cell where its bars and the built-in geometry can put it.
    if (auto *picture = m_window.findChild<QWidget *>(QStringLiteral("Image2"))) {
        const QSize whole = mockExtent();
        // expandedTo takes the larger of each dimension, so the picture can grow but never shrink:
        // a minimum of 300x200 with a mock of 250x400 becomes 300x400.
        picture->setMinimumSize(picture->minimumSize().expandedTo(whole));
        m_mockWidget = new MockPlayslip(m_mock, picture);
        m_mockWidget->setGeometry(QRect(QPoint(0, 0), whole));
        // Puts the mock beneath its siblings in the picture, so the marker labels stay visible on
        // top of it.
        m_mockWidget->lower();
    }
    // The mock's bars: its rows in columns of fifteen, then its columns; each bar with the
    // hint that names its row written beside it, and its echo box.
    constexpr int PerColumn = 15;
    int rowBars = 0;
    // Counted before any bar is placed, because the column bars start after the last block of row
    // bars, whatever order the spec lists them in.
    for (const BarSpec &b : m_spec.bars)
        rowBars += b.tab == QLatin1String("TabSheet2") && b.gated && b.orientation == Qt::Vertical;
    int rowIndex = 0, columnIndex = 0;
    // Beside each tab's picture, a column: on the playslip tab the cell positions, then on
    // every tab the label bars in group boxes named by what they move, one row a bar.
    QHash<QString, QVBoxLayout *> sideColumns;
    // Makes a tab's side column on first request and returns the same one afterwards. A missing
    // tab, or one without a grid layout, gives null, and the caller then leaves that bar out of
    // the page.
    const auto sideColumn = [&](const QString &tabName) -> QVBoxLayout * {
        if (QVBoxLayout *column = sideColumns.value(tabName))
            return column;
        auto *tab = m_window.findChild<QWidget *>(tabName);
        auto *tabGrid = qobject_cast<QGridLayout *>(tab ? tab->layout() : nullptr);
        if (!tabGrid)
            return nullptr;
        auto *holder = new QWidget(tab);
        auto *column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 0, 0);
        if (tab == slipTab) {
            column->addWidget(box);
            tabGrid->addWidget(holder, 0, 4, 7, 1);
        } else {
            tabGrid->addWidget(holder, 0, 4, 1, 1, Qt::AlignTop);
        }
        // The stretch stays the last item, so the group boxes inserted before it remain packed at
        // the top.
        column->addStretch();
        sideColumns.insert(tabName, column);
        return column;
    };
    // Asked for up front so that the positions box is laid out even when no label bar belongs to
    // the playslip tab.
    if (slipLayout)
        sideColumn(QStringLiteral("TabSheet2"));
    QHash<QString, QGroupBox *> labelGroups;
    QHash<QGroupBox *, int> labelRows;
    for (const BarSpec &b : m_spec.bars) {
        auto *bar = new ScrollBar(b.orientation);
        bar->setObjectName(b.name);
        // The range is set before the position, because the position is held to it.
        bar->setRange(b.min, b.max);
        bar->setPosition(b.start);
        bar->setToolTip(b.hint);
        // The handler outlives this loop, so it keeps its own copy of the name and finds the spec
        // again by that name when the bar moves.
        const QString name = b.name;
        bar->onScroll = [this, name] { barScrolled(name); };
        m_bars.insert(b.name, bar);
        // An edit the window already has is reused, along with any text in it; otherwise one is
        // made under the same object name.
        QLineEdit *echo = m_window.findChild<QLineEdit *>(b.echo);
        if (!echo) {
            echo = new QLineEdit;
            echo->setObjectName(b.echo);
            echo->setFixedWidth(44);
        }
        m_echoes.insert(b.name, echo);
        if (b.tab == QLatin1String("TabSheet2") && b.gated) {
            const bool row = b.orientation == Qt::Vertical;
            bar->setFixedSize(row ? QSize(20, 18) : QSize(23, 17));
            const int at = row ? rowIndex++ : columnIndex++;
            // Each block holds fifteen bars and takes three grid columns: caption, bar, echo. With
            // 32 row bars, row bar 17 (from zero) lands in block 1, grid row 2. The column bars
            // begin at block (32 + 14) / 15 = 3, which is grid column 9, and column bar 15 opens
            // block 4.
            const int block = row ? at / PerColumn : (rowBars + PerColumn - 1) / PerColumn + at / PerColumn;
            if (!b.hint.isEmpty()) {
                auto *caption = new QLabel(b.hint);
                caption->setObjectName(b.name + QStringLiteral("Caption"));
                grid->addWidget(caption, at % PerColumn, 3 * block);
            }
            grid->addWidget(bar, at % PerColumn, 3 * block + 1);
            grid->addWidget(echo, at % PerColumn, 3 * block + 2);
            // From the opening the box shows where its bar stands: what a save writes for it.
            if (echo->text().isEmpty())
                echo->setText(QString::number(b.start));
        } else {
            QVBoxLayout *column = sideColumn(b.tab);
            if (!column)
                continue;
            const QString caption = labelBarCaption(b);
            // The key joins tab and caption, so equal captions on two tabs get separate boxes. The
            // variable is a reference into the hash, so assigning the new box below also stores it
            // for the next bar.
            QGroupBox *&group = labelGroups[b.tab + QLatin1Char('/') + caption];
            if (!group) {
                group = new QGroupBox(caption);
                new QGridLayout(group);
                column->insertWidget(column->count() - 1, group);
            }
            auto *groupGrid = static_cast<QGridLayout *>(group->layout());
            // A group seen for the first time starts at row 0, the value a hash gives a new int
            // entry.
            const int r = labelRows[group]++;
            groupGrid->addWidget(new QLabel(labelBarText(b)), r, 0);
            groupGrid->addWidget(bar, r, 1);
            // The echo edit beside its bar, wherever the window first put it.
            if (echo->parentWidget())
                if (QLayout *old = echo->parentWidget()->layout())
                    old->removeWidget(echo);
            groupGrid->addWidget(echo, r, 2);
            // An empty fourth column takes the spare width and keeps the text, bar and echo
            // together on the left.
            groupGrid->setColumnStretch(3, 1);
        }
    }
    placeSheetMarkers();

    // The markers of the name and the numbers: black labels of their own size.
    for (const MockCell &l : m_spec.labels)
        if (auto *label = m_window.findChild<QLabel *>(l.name)) {
            label->setGeometry(l.rect);
            label->setText(l.text);
            label->setWordWrap(true);
            // A label does not paint its Window colour unless it fills its background; without
            // this the white text would stand on the picture itself.
            label->setAutoFillBackground(true);
            QPalette pal = label->palette();
            pal.setColor(QPalette::Window, l.colour);
            pal.setColor(QPalette::WindowText, Qt::white);
            label->setPalette(pal);
            if (l.bold) {
                QFont f = label->font();
                f.setBold(true);
                label->setFont(f);
            }
        }

    for (const QString &name : m_spec.hiddenControls)
        if (auto *w = m_window.findChild<QWidget *>(name))
            w->hide();

    // Modes and buttons.
    if (auto *r = m_window.findChild<RadioButton *>(QStringLiteral("rb_configPadrao")))
        r->onClick = [this] { ApplyBuiltInGeometry(); };
    if (auto *r = m_window.findChild<RadioButton *>(QStringLiteral("RB_Configurar")))
        r->onClick = [this] { EnterConfigureMode(); };
    if (auto *r = m_window.findChild<RadioButton *>(m_spec.savedRadio)) {
        // With no load button, choosing the saved mode loads at once. With one, the radio button
        // only switches the buttons shown, and the load waits for the click.
        if (m_spec.loadButton.isEmpty())
            r->onClick = [this] { LoadSavedGeometry(); };
        else
            r->onClick = [this] { setButtons(m_spec.savedButtons); };
    }
    // findChild with an empty name matches any button of the type, so the name is checked first.
    if (!m_spec.loadButton.isEmpty())
        if (auto *b = m_window.findChild<SpeedButton *>(m_spec.loadButton))
            b->onClick = [this] { LoadSavedGeometry(); };
    for (const CalibrationSpec::Preset &p : m_spec.preCutPresets) {
        auto *b = m_window.findChild<SpeedButton *>(p.button);
        auto *cut = m_window.findChild<QWidget *>(QStringLiteral("TabSheet6"));
        auto *cutGrid = qobject_cast<QGridLayout *>(cut ? cut->layout() : nullptr);
        // A preset button the window lacks is added on a new row; rowCount() is the first row
        // after those in use.
        if (!b && cutGrid) {
            b = new SpeedButton(p.caption);
            b->setObjectName(p.button);
            cutGrid->addWidget(b, cutGrid->rowCount(), 0);
        }
        if (b)
            b->onClick = [this, p] {
                m_window.findChild<SpinEdit *>(m_spec.preCutTop)->setValue(p.top);
                m_window.findChild<SpinEdit *>(m_spec.preCutLeft)->setValue(p.left);
            };
    }
    if (auto *b = m_window.findChild<SpeedButton *>(QStringLiteral("SpeedButton6")))
        b->onClick = [this] { SaveGeometry(); };
    if (auto *b = m_window.findChild<SpeedButton *>(QStringLiteral("SpeedButton10")))
        b->onClick = [this] { SavePrecutMargins(); };
    // The margins move the picture under the mock; the cells and marks stay.
    for (const PictureFollow &f : m_spec.pictureFollows)
        if (auto *spin = m_window.findChild<SpinEdit *>(f.spin)) {
            const PictureFollow follow = f;
            // Moves the picture directly and not through place(), so no mark is recalculated. A
            // spin value of 12 with a delta of 5 puts the picture at 17 on its axis.
            auto move = [this, spin, follow] {
                m_mock.setPosition(m_spec.picture.name, follow.axis, spin->value() + follow.delta);
                if (m_mockWidget)
                    m_mockWidget->update();
            };
            // In the click variant the picture follows only when the left button is released over
            // the edit, using the value it holds then; typing alone does not move it. Otherwise
            // the edit's change handler does the move.
            if (f.onClick)
                new SpinClick(spin, move);
            else
                spin->onChange = move;
        }
    if (auto *pages = m_window.findChild<QTabWidget *>(QLatin1String(m_window.member().pageControl)))
        connect(pages, &QTabWidget::currentChanged, this, guarded([this, pages](int i) {
            // widget(i) is null when the last page goes and the index becomes -1, hence the test
            // before its name is read. Turning to the pre-cut tab reads the margins from the file
            // again, so saved values replace unsaved ones in the edits.
            if (m_spec.readsPreCut && pages->widget(i) && pages->widget(i)->objectName() == QLatin1String("TabSheet6"))
                LoadPrecutMargins();
            if (pages->widget(i) && !m_spec.builtInTab.isEmpty() && pages->widget(i)->objectName() == m_spec.builtInTab)
                ApplyBuiltInGeometry();
        }));
}

namespace {

// A label bar that moves the name's marks and none of the bet texts'.
bool movesName(const BarSpec &b)
{
    // One bet-text mark settles the answer as false, even after name marks have been seen. A bar
    // with neither kind, or with no marks, is not a name bar either.
    bool name = false;
    for (const MarkPlacement &m : b.group.marks) {
        if (m.mark.startsWith(QLatin1String("QRNumerosJogo")))
            return false;
        name = name || m.mark.startsWith(QLatin1String("QRNome"));
    }
    return name;
}

bool onSlipTab(const BarSpec &b)
{
    return b.tab == QLatin1String("TabSheet2");
}

// The marker sizes of the sheet tabs: the name and the bet text.
constexpr QSize SheetNameMarker(169, 20);
constexpr QSize SheetTextMarker(169, 41);
constexpr int MarkerRoom = 8;

} // namespace

// Any bar along Left gets the shared text. A vertical bar that moves both the name and the numbers
// is labelled as a numbers bar, because movesName() refuses it.
QString PlayslipCalibration::labelBarText(const BarSpec &b)
{
    if (b.group.axis == Axis::Left)
        return QStringLiteral("Esquerda do nome e dos números");
    return movesName(b) ? QStringLiteral("Altura do nome") : QStringLiteral("Altura dos números");
}

// The caption also decides the grouping in build(): bars on one tab with equal captions share a
// box. A Left bar without a hint therefore joins the name's box.
QString PlayslipCalibration::labelBarCaption(const BarSpec &b)
{
    // A bar with a group of its own names it in its hint.
    if (b.group.axis == Axis::Left && !b.hint.isEmpty())
        return b.hint;
    if (b.group.axis == Axis::Left || movesName(b))
        return onSlipTab(b) ? QStringLiteral("Configure Local do Nome nos Cartões")
                            : QStringLiteral("Configure local do nome no cartão");
    return onSlipTab(b) ? QStringLiteral("Configure Local dos Números nos Cartões")
                        : QStringLiteral("Configurar Local dos Números nos Cartões");
}

// Works from the spec's starting rectangles, not the model's current ones, so the result does not
// depend on what has been moved. QRect's union is a bounding box, so testing both ends of a bar's
// range also covers the positions between them.
QSize PlayslipCalibration::mockExtent() const
{
    QHash<QString, QRect> rects;
    for (const MockCell &c : m_spec.cells)
        rects.insert(c.name, c.rect);
    for (const MockCell &l : m_spec.labels)
        rects.insert(l.name, l.rect);
    QRect all;
    for (const QRect &r : std::as_const(rects))
        all |= r;
    if (!m_spec.picture.name.isEmpty())
        all |= m_spec.picture.rect;
    const auto reach = [&](const PlaceGroup &g, int value) {
        for (const QString &name : g.cells) {
            // A name that is neither a cell nor a marker label yields a null rectangle and is
            // skipped; it would otherwise stretch the result with an empty spot.
            QRect r = rects.value(name);
            if (r.isNull())
                continue;
            if (g.axis == Axis::Top)
                r.moveTop(value);
            else
                r.moveLeft(value);
            all |= r;
        }
    };
    for (const BarSpec &b : m_spec.bars)
        if (onSlipTab(b)) {
            reach(b.group, b.min);
            reach(b.group, b.max);
        }
    // Built-in values are not held to a bar's range, so they are measured separately.
    for (const BuiltInStep &step : m_spec.builtIn)
        reach(step.group, step.value);
    // QRect::right() is left + width - 1, hence the added one. A cell at left 100 and 20 wide has
    // right 119, which gives a width of 119 + 1 + 8 = 128.
    return QSize(all.right() + 1 + MarkerRoom, all.bottom() + 1 + MarkerRoom);
}

void PlayslipCalibration::placeSheetMarkers()
{
    // The A4 and pre-cut markers: at the Left of the playslip's own markers, and their
    // picture tall and wide enough to hold them wherever their bars put them.
    for (const BarSpec &b : m_spec.bars) {
        // Only a vertical bar of a sheet tab sets up a marker here, and the first cell of its
        // group names the label.
        if (onSlipTab(b) || b.group.axis != Axis::Top || b.group.cells.isEmpty())
            continue;
        auto *label = m_window.findChild<QLabel *>(b.group.cells.first());
        QWidget *picture = label ? label->parentWidget() : nullptr;
        if (!picture)
            continue;
        const bool name = movesName(b);
        const QSize size = name ? SheetNameMarker : SheetTextMarker;
        const int slipMarker = name ? 0 : 1;
        // The first label of the spec is taken as the name's marker and the second as the bet
        // text's. If the list is too short, the marker keeps its own left.
        const int left = m_spec.labels.size() > slipMarker ? m_spec.labels[slipMarker].rect.left() : label->x();
        label->setGeometry(QRect(QPoint(left, b.start), size));
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
        // Uses the lowest place the marker can take. With left 40, a name marker of 169x20 and a
        // bar maximum of 300, the picture needs at least 40 + 169 + 8 = 217 by 300 + 20 + 8 = 328.
        const QSize reach(left + size.width() + MarkerRoom, qMax(b.max, b.start) + size.height() + MarkerRoom);
        picture->setMinimumSize(picture->minimumSize().expandedTo(reach));
    }
}

ScrollBar *PlayslipCalibration::bar(const QString &name) const
{
    return m_bars.value(name);
}

QLineEdit *PlayslipCalibration::echo(const QString &bar) const
{
    return m_echoes.value(bar);
}

// Returns a pointer into the spec's own list, or null for an unknown name; barScrolled() relies on
// that null to ignore the call.
const BarSpec *PlayslipCalibration::barSpec(const QString &name) const
{
    for (const BarSpec &b : m_spec.bars)
        if (b.name == name)
            return &b;
    return nullptr;
}

PlayslipLayout &PlayslipCalibration::layoutOf(MarkLayout which) const
{
    switch (which) {
    case MarkLayout::A4: return m_window.layouts().a4();
    // The pre-cut layout is held by pointer, so a spec may name it only for a window that has one.
    case MarkLayout::PreCut: return *m_window.layouts().preCut();
    case MarkLayout::Slip: break;
    }
    return m_window.layouts().slip();
}

QString PlayslipCalibration::filePath() const
{
    return ProgramFolder::file(m_spec.fileName);
}

QString PlayslipCalibration::preCutPath() const
{
    return ProgramFolder::file(m_spec.preCutFileName.isEmpty() ? m_spec.fileName : m_spec.preCutFileName);
}

// Every change of geometry to cells and marks together comes through here. Cells must move first,
// because a mark's place is read back from the mock: a cell moved to Top 120 with an offset of -3
// puts its mark at 117.
void PlayslipCalibration::place(const PlaceGroup &group, int value)
{
    for (const QString &cell : group.cells)
        m_mock.setPosition(cell, group.axis, value);
    for (const MarkPlacement &m : group.marks) {
        // A mark may name an axis of its own; it then takes its cell's current position on that
        // axis, not the value just set.
        const Axis axis = m.axis.value_or(group.axis);
        // For an absolute mark the offset is the position itself and the mock is not consulted.
        const int at = m.absolute ? m.offset : m_mock.position(m.from, axis) + m.offset;
        PlayslipLayout &layout = layoutOf(m.layout);
        if (axis == Axis::Top)
            layout.setTop(m.mark, at);
        else
            layout.setLeft(m.mark, at);
    }
    if (m_mockWidget)
        m_mockWidget->update();
}

// Buttons not in the list keep the visibility they had.
void PlayslipCalibration::setButtons(const QList<QPair<QString, bool>> &buttons)
{
    for (const auto &b : buttons)
        if (auto *w = m_window.findChild<QWidget *>(b.first))
            w->setVisible(b.second);
}

void PlayslipCalibration::showButtons(bool print, bool save, bool printSaved)
{
    const auto set = [this](const char *name, bool visible) {
        if (auto *b = m_window.findChild<QWidget *>(QLatin1String(name)))
            b->setVisible(visible);
    };
    set("SpeedButton3", print);
    set("SpeedButton6", save);
    set("SpeedButton8", printSaved);
}

// Leaves the scroll bars, their echo boxes and m_held alone, so the bars do not show the built-in
// positions.
void PlayslipCalibration::ApplyBuiltInGeometry()
{
    if (m_spec.ownButtons)
        setButtons(m_spec.builtInButtons);
    else
        showButtons(true, false, false);
    for (const auto &spin : m_spec.builtInSpins)
        if (auto *s = m_window.findChild<SpinEdit *>(spin.first))
            s->setValue(spin.second);
    for (const auto &spin : m_spec.builtInMinimums)
        if (auto *s = m_window.findChild<SpinEdit *>(spin.first))
            s->setMinValue(spin.second);
    // The steps run in the order listed: a mark taken from a cell sees what the earlier steps did
    // to that cell.
    for (const BuiltInStep &step : m_spec.builtIn)
        place(step.group, step.value);
}

void PlayslipCalibration::EnterConfigureMode()
{
    if (m_spec.ownButtons)
        setButtons(m_spec.configureButtons);
    else
        showButtons(false, true, false);
    // Without a configure row bar, entering the mode only changes the buttons.
    if (m_spec.configureRowBar.isEmpty())
        return;
    ScrollBar *rowBar = bar(m_spec.configureRowBar);
    QLineEdit *rowEcho = echo(m_spec.configureRowBar);
    rowEcho->setText(QString::number(rowBar->position()));
    rowBar->setPosition(rowEcho->text().toInt());
    m_held.insert(m_spec.configureRowBar, rowBar->position());
    // Only this row and this column are placed; other cells and marks stay where the last geometry
    // left them until their bars are scrolled.
    place(m_spec.configureRow, rowEcho->text().toInt());
    place(m_spec.configureColumn, m_spec.configureColumnValue);
}

void PlayslipCalibration::barScrolled(const QString &name)
{
    const BarSpec *b = barSpec(name);
    if (!b)
        return;
    // Gated bars work only while the configure radio button is checked; the others always act.
    // With a held position of 62, a thumb dragged to 90 outside the mode goes back to 62, or to
    // the bar's start if nothing was held yet.
    if (b->gated) {
        auto *configure = m_window.findChild<RadioButton *>(QStringLiteral("RB_Configurar"));
        if (!configure || !configure->isChecked()) {
            // Outside configure mode the bar moves nothing, itself included: a thumb left
            // where the player dragged it would be saved and loaded as a position.
            bar(name)->setPosition(m_held.value(name, b->start));
            return;
        }
    }
    const int position = bar(name)->position();
    // Recorded before anything is placed, so a later refused drag returns to this position.
    m_held.insert(name, position);
    echo(name)->setText(QString::number(position));
    place(b->group, position);
}

namespace {

// A text that is a whole number that fits an int.
std::optional<int> integerOf(const QString &text)
{
    // " 42 " gives 42; an empty text, "1.5", "12a" and 3000000000 give nothing.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// Works in two passes: the first reads and checks the values without moving anything, the second
// fills the controls and places the groups. False means no position was changed.
bool PlayslipCalibration::LoadSavedGeometry()
{
    if (!m_spec.ownButtons)
        showButtons(false, false, true);
    IniFile file(filePath());
    if (!file.sectionExists(m_spec.section)) {
        Dialogs::showMessage(QStringLiteral("Nenhuma configuração salva foi encontrada."));
        return false;
    }
    // Every value checked first: a load is whole or nothing.
    QList<const BarSpec *> order;
    // Without an explicit order the bars load as the spec lists them, leaving out those with no
    // key to read. The order matters when a mark depends on a cell that another bar moves.
    if (m_spec.loadOrder.isEmpty()) {
        for (const BarSpec &b : m_spec.bars)
            if (!b.keyRead.isEmpty())
                order << &b;
    } else {
        for (const QString &name : m_spec.loadOrder)
            order << barSpec(name);
    }
    QList<QString> texts;
    QList<int> values;
    for (const BarSpec *bp : order) {
        const BarSpec &b = *bp;
        if (!file.valueExists(m_spec.section, b.keyRead)) {
            Dialogs::showMessage(QStringLiteral("A configuração salva não pode ser usada: falta o valor de %1. Nada "
                                                "foi alterado.")
                                     .arg(b.keyWritten));
            return false;
        }
        const QString text = file.readString(m_spec.section, b.keyRead);
        const std::optional<int> v = integerOf(text);
        if (!v) {
            Dialogs::showMessage(QStringLiteral("A configuração salva não pode ser usada: o valor de %1 não é um número "
                                                "inteiro. Nada foi alterado.")
                                     .arg(b.keyWritten));
            return false;
        }
        texts << text;
        values << *v;
    }
    int i = 0;
    for (const BarSpec *bp : order) {
        const BarSpec &b = *bp;
        // The echo keeps the number as the file has it, even when the bar cannot reach it. With a
        // range of 0 to 300 and a saved 400, the echo shows 400 and the bar stands at 300; a load
        // group is placed at 400, a plain group at 300.
        echo(b.name)->setText(texts[i]);
        ScrollBar *sb = bar(b.name);
        sb->setPosition(values[i]);   // held to its range, no handler
        m_held.insert(b.name, sb->position());
        // What it loads is placed: by the load's own offsets at the value read where the
        // window has them, else as the bar's scroll would place it.
        if (b.loadGroup)
            place(*b.loadGroup, values[i]);
        else
            place(b.group, sb->position());
        ++i;
    }
    return true;
}

// Saves the echo boxes' texts, not the bars' positions, so a loaded value beyond a bar's range is
// written back unchanged. The values are collected and checked before the file is touched; one bad
// text leaves the saved configuration as it was.
bool PlayslipCalibration::SaveGeometry()
{
    QList<QPair<QString, QString>> values;
    for (const BarSpec &b : m_spec.bars) {
        if (b.keyWritten.isEmpty())
            continue;
        QString text = echo(b.name)->text();
        // An edit never filled holds its bar's position.
        if (text.trimmed().isEmpty())
            text = QString::number(bar(b.name)->position());
        if (!integerOf(text)) {
            Dialogs::showMessage(
                QStringLiteral("O valor de %1 não é um número inteiro. A configuração não foi salva.").arg(b.keyWritten));
            return false;
        }
        values.append({b.keyWritten, text.trimmed()});
    }
    if (!IniFile(filePath()).writeStrings(m_spec.section, values)) {
        Dialogs::showMessage(
            QStringLiteral("Não foi possível gravar o arquivo %1. A configuração não foi salva.").arg(m_spec.fileName));
        return false;
    }
    return true;
}

bool PlayslipCalibration::SavePrecutMargins()
{
    // A window without pre-cut margins has nothing to save (an empty name would find any spin).
    if (m_spec.preCutTop.isEmpty() || m_spec.preCutLeft.isEmpty())
        return false;
    auto *top = m_window.findChild<SpinEdit *>(m_spec.preCutTop);
    auto *left = m_window.findChild<SpinEdit *>(m_spec.preCutLeft);
    if (!top || !left)
        return false;
    if (!IniFile(preCutPath()).writeStrings(m_spec.preCutSection, {{QStringLiteral("TopocartaoA4"), QString::number(top->value())},
                                                                 {QStringLiteral("LeftcartaoA4"), QString::number(left->value())}})) {
        Dialogs::showMessage(
            QStringLiteral("Não foi possível gravar o arquivo %1. A configuração não foi salva.")
                .arg(m_spec.preCutFileName.isEmpty() ? m_spec.fileName : m_spec.preCutFileName));
        return false;
    }
    return true;
}

void PlayslipCalibration::LoadPrecutMargins()
{
    if (m_spec.preCutTop.isEmpty() || m_spec.preCutLeft.isEmpty())
        return;
    IniFile file(preCutPath());
    // Each margin stands by itself, unlike in LoadSavedGeometry(): a bad top value does not stop
    // the left one from loading, and no message is shown.
    const auto load = [&](const QString &spin, const char *key) {
        auto *s = m_window.findChild<SpinEdit *>(spin);
        const std::optional<int> v = integerOf(file.readString(m_spec.preCutSection, QLatin1String(key)));
        // A missing or broken value keeps the spin edit; a saved one is held to its range.
        if (s && v)
            s->setValue(*v);
    };
    load(m_spec.preCutTop, "TopocartaoA4");
    load(m_spec.preCutLeft, "LeftcartaoA4");
}
