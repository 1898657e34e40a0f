#include "DeliveredLook.h"
#include <QFile>
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <cmath>
#include <functional>
#include <QHash>
#include <QIcon>
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMenuBar>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <QPointer>
#include <algorithm>
#include <QStyle>
#include <QLibraryInfo>
#include <QPainter>
#include <QGroupBox>
#include <QPixmap>
#include <qdrawutil.h>
#include <QPalette>
#include <QTransform>
#include <QProxyStyle>
#include <QStyleOption>
#include <QRegularExpression>
#include <QStyleFactory>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

namespace Look {

namespace {

bool g_translated = false;

double luminance(const QColor &c)
{
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}


const char kBackground[] = "lookStateBackground";
const char kText[] = "lookStateText";
const char kFace[] = "lookStateFace";
// The face a coloured text was drawn for (the standard light window), and the contrast
// below which a text does not read on what is behind it.
const QRgb kLightFace = 0xf0f0f0;
constexpr double kReadable = 3.0;
// The face of a pressed-in (picked) button, and the least contrast a colour the program
// gives keeps there; a paler one reads black instead.
const QRgb kPressedFace = 0xb8b8c8;
constexpr double kPressedReadable = 2.0;
constexpr double kClearlyReadable = 4.5;

void loadQtTranslations()
{
    if (g_translated)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *name : {"qtbase_pt_BR", "qt_pt_BR"}) {
        auto *t = new QTranslator(qApp);
        if (t->load(QLatin1String(name), folder)) {
            QCoreApplication::installTranslator(t);
            g_translated = true;
            return;
        }
        delete t;
    }
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QFont applicationFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    // 8.25 points: 11 pixels on a 96 dpi screen, the size the layouts were drawn for.
    f.setPointSizeF(8.25);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QString iconThemeName()
{
    return QStringLiteral("Adwaita");
}

namespace {

// The skin's ring colour for check boxes and radio buttons; invalid: the style's own.
QColor g_indicatorOutline;

// Qt's raster engine hands a translucent fill of more than 96 rows to a pool of threads
// and waits for them all: on a busy machine the hand-off costs far more than the fill (the
// frame of a workbench's tabs, a whole window high, took about a millisecond to paint).
// Drawn in bands of fewer rows, each clipped to its band, the same pixels come out on the
// painting thread alone. The bands reach past the rectangle's sides, and the first above
// it: on a scaled screen the frame's lines fall partly outside it. Only for elements that
// set no clip of their own (the scroll bar's groove does, and would be drawn whole in
// every band).
constexpr int kRows = 90;   // a band's rows: below the hand-off

template <typename Draw>
void inBands(QPainter *p, const QRect &rect, const Draw &draw)
{
    const QTransform device = p->deviceTransform();
    const qreal scale = std::abs(device.m22());
    if (device.type() > QTransform::TxScale || scale <= 0 || rect.height() * scale <= kRows) {
        draw();
        return;
    }
    const int step = std::max(1, int(kRows / scale));
    constexpr int kFar = 1 << 20;
    for (int top = rect.top(); top <= rect.bottom(); top += step) {
        const int from = top == rect.top() ? top - kFar : top;
        const int to = std::min(top + step - 1, rect.bottom());
        p->save();
        p->setClipRect(QRect(QPoint(rect.left() - kFar, from), QPoint(rect.right() + kFar, to)), Qt::IntersectClip);
        draw();
        p->restore();
    }
}

// A tall element that sets a clip of its own (a scroll bar's groove) cannot be drawn in
// clipped bands: each band is drawn on an image of its own, whose edges no clip passes,
// and laid where it goes. Only where the painter is plain (no scale, fully opaque, drawing
// over): there the pixels are the same as drawn in one go.
template <typename Draw>
bool inStrips(QPainter *p, const QRect &rect, const Draw &draw)
{
    constexpr int kMargin = 8;   // a scroll bar's slider is drawn past its side
    if (p->deviceTransform().type() > QTransform::TxTranslate || p->opacity() < 1
        || p->compositionMode() != QPainter::CompositionMode_SourceOver || rect.height() <= kRows)
        return false;
    for (int top = rect.top(); top <= rect.bottom(); top += kRows) {
        QImage strip(rect.width() + 2 * kMargin, std::min(kRows, rect.bottom() + 1 - top),
                     QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        {
            QPainter sp(&strip);
            sp.setPen(p->pen());
            sp.setBrush(p->brush());
            sp.setFont(p->font());
            sp.setRenderHints(p->renderHints());
            sp.translate(kMargin - rect.left(), -top);
            draw(&sp);
        }
        p->drawImage(QPoint(rect.left() - kMargin, top), strip);
    }
    return true;
}

// Fusion draws the ring of a check box and a radio button from the window colour (a
// shade darker): given the window colour that shade comes from, the ring takes the skin's
// colour and the mark, the field and the focus stay the style's.
class DeliveredStyle : public QProxyStyle {
public:
    DeliveredStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    void drawPrimitive(PrimitiveElement pe, const QStyleOption *option, QPainter *p, const QWidget *w) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        if ((pe == PE_IndicatorCheckBox || pe == PE_IndicatorRadioButton) && button && g_indicatorOutline.isValid()) {
            // The check box's ring is window.darker(140).lighter(110), the radio's
            // window.darker(150).
            QStyleOptionButton copy(*button);
            copy.palette.setColor(QPalette::Window, pe == PE_IndicatorCheckBox
                                                        ? g_indicatorOutline.darker(110).lighter(140)
                                                        : g_indicatorOutline.lighter(150));
            QProxyStyle::drawPrimitive(pe, &copy, p, w);
            return;
        }
        if (pe == PE_FrameGroupBox && option && p) {
            // Fusion loads its frame image by file name on every paint, a look-up of the
            // file's time each time (about half a millisecond a group box): kept here.
            if (m_groupFrame.isNull())
                m_groupFrame.load(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
            const auto *box = qobject_cast<const QGroupBox *>(w);
            constexpr int kTopMargin = 3;
            const int top = box && !box->isCheckable() && box->title().isEmpty()
                                ? kTopMargin
                                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) + kTopMargin;
            const QRect frame = option->rect.adjusted(0, top, 0, 0);
            inBands(p, frame, [&] { qDrawBorderPixmap(p, frame, QMargins(6, 6, 6, 6), m_groupFrame); });
            return;
        }
        if (pe == PE_FrameTabWidget && option && p) {
            inBands(p, option->rect, [&] { QProxyStyle::drawPrimitive(pe, option, p, w); });
            return;
        }
        QProxyStyle::drawPrimitive(pe, option, p, w);
    }

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex *option, QPainter *p,
                            const QWidget *w) const override
    {
        if (cc == CC_ScrollBar && option && p
            && inStrips(p, option->rect, [&](QPainter *strip) { QProxyStyle::drawComplexControl(cc, option, strip, w); }))
            return;
        QProxyStyle::drawComplexControl(cc, option, p, w);
    }

    // A hidden tab has no room on its bar, yet the bar paints it when it is the current one
    // (a page a button opens without its tab): a piece of its caption at the bar's edge.
    void drawControl(ControlElement ce, const QStyleOption *option, QPainter *p, const QWidget *w) const override
    {
        if ((ce == CE_TabBarTab || ce == CE_TabBarTabShape || ce == CE_TabBarTabLabel) && option
            && option->rect.width() <= 0)
            return;
        QProxyStyle::drawControl(ce, option, p, w);
    }

    // Each call makes the icon anew: the title-bar glyphs every workbench's frame asks for,
    // and, where no icon theme has the icon, its image files read again (about a
    // millisecond on X). An icon asked without an option depends only on the icon theme
    // and the application's reading direction.
    QIcon standardIcon(StandardPixmap sp, const QStyleOption *option, const QWidget *w) const override
    {
        if (option)
            return QProxyStyle::standardIcon(sp, option, w);
        const QString theme = QIcon::themeName() + QLatin1Char('\n') + QIcon::fallbackThemeName() + QLatin1Char('\n')
            + QIcon::themeSearchPaths().join(QLatin1Char('\n'));
        if (theme != m_iconTheme) {
            m_icons.clear();
            m_iconTheme = theme;
        }
        const int key = int(sp) * 2 + int(QGuiApplication::layoutDirection() == Qt::RightToLeft);
        const auto kept = m_icons.constFind(key);
        if (kept != m_icons.cend())
            return *kept;
        const QIcon icon = QProxyStyle::standardIcon(sp, option, w);
        m_icons.insert(key, icon);
        return icon;
    }

private:
    mutable QPixmap m_groupFrame;
    mutable QHash<int, QIcon> m_icons;
    mutable QString m_iconTheme;
};

} // namespace

QStyle *newDeliveredStyle()
{
    return new DeliveredStyle;
}

void applyDeliveredLook()
{
    QApplication::setStyle(newDeliveredStyle());
    QApplication::setFont(applicationFont());
    loadQtTranslations();
    // Every platform looks where the desktop keeps its icon themes (the offscreen one
    // of the tests knows no folder of its own).
    QStringList paths = QIcon::themeSearchPaths();
    QStringList data = qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (data.isEmpty())
        data = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    for (const QString &d : std::as_const(data)) {
        const QString icons = d + QStringLiteral("/icons");
        if (!paths.contains(icons) && QDir(icons).exists())
            paths << icons;
    }
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(iconThemeName());
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
}

bool qtTranslationsLoaded()
{
    return g_translated;
}

QIcon themedIcon(const QStringList &names, const QIcon &fallback)
{
    for (const QString &n : names)
        if (QIcon::hasThemeIcon(n))
            return QIcon::fromTheme(n);
    return fallback;
}

QString stateStyleSheet(const QColor &text)
{
    return QStringLiteral(
               "\nQToolButton:checked, QPushButton:checked, QToolButton[autoRaise=\"true\"]:checked"
               " { background-color: %1; color: %2; border: 1px inset #404050; }\n")
        .arg(QColor(kPressedFace).name(), text.isValid() ? text.name() : QStringLiteral("#000000"));
}

namespace {

struct PaletteRole {
    const char *name;
    QPalette::ColorRole role;
};

const PaletteRole kRoles[] = {
    {"window", QPalette::Window},
    {"window-text", QPalette::WindowText},
    {"base", QPalette::Base},
    {"alternate-base", QPalette::AlternateBase},
    {"text", QPalette::Text},
    {"button", QPalette::Button},
    {"button-text", QPalette::ButtonText},
    {"bright-text", QPalette::BrightText},
    {"highlight", QPalette::Highlight},
    {"highlighted-text", QPalette::HighlightedText},
    {"link", QPalette::Link},
    {"link-visited", QPalette::LinkVisited},
    {"placeholder-text", QPalette::PlaceholderText},
    {"tool-tip-base", QPalette::ToolTipBase},
    {"tool-tip-text", QPalette::ToolTipText},
    {"light", QPalette::Light},
    {"midlight", QPalette::Midlight},
    {"mid", QPalette::Mid},
    {"dark", QPalette::Dark},
    {"shadow", QPalette::Shadow},
};

} // namespace

bool isSkinText(QByteArrayView bytes)
{
    for (char c : bytes) {
        const uchar u = uchar(c);
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f') || u == 0x7f)
            return false;
    }
    return true;
}

bool skinPicturesAreFiles(const QString &sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*(['\"]?)([^'\")]*)\\1\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch &m : url.globalMatch(sheet)) {
        const QString name = m.captured(2).trimmed();
        struct stat st {};
        if (!name.isEmpty() && !name.startsWith(QLatin1Char(':'))
            && ::stat(QFile::encodeName(name).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return false;
    }
    return true;
}

Skin parseSkin(const QString &text)
{
    Skin skin;
    static const QRegularExpression block(QStringLiteral("(^|[\\s}])Palette\\s*\\{([^}]*)\\}"));
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = block.match(text);
    skin.styleSheet = text;
    if (!m.hasMatch())
        return skin;
    // Keep what stood before the block's name, drop the block itself.
    skin.styleSheet = text.left(m.capturedStart(0) + m.capturedLength(1)) + text.mid(m.capturedEnd(0));

    QHash<QString, QColor> given;
    QString body = m.captured(2);
    body.remove(comment);
    for (const QString &entry : body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QColor c = QColor::fromString(entry.mid(colon + 1).trimmed());
        if (c.isValid())
            given.insert(entry.left(colon).trimmed().toLower(), c);
    }
    skin.indicatorOutline = given.value(QStringLiteral("indicator-outline"));
    const QColor window = given.value(QStringLiteral("window"));
    if (!window.isValid())
        return skin;
    const QColor button = given.value(QStringLiteral("button"), window);
    QPalette p(button, window);
    for (const PaletteRole &r : kRoles) {
        const QString name = QLatin1String(r.name);
        if (given.contains(name))
            p.setColor(r.role, given.value(name));
        const QString disabled = QStringLiteral("disabled-") + name;
        if (given.contains(disabled))
            p.setColor(QPalette::Disabled, r.role, given.value(disabled));
    }
    skin.palette = p;
    skin.hasPalette = true;
    return skin;
}

void applySkin(const Skin &skin, const QString &extraRules)
{
    g_indicatorOutline = skin.indicatorOutline;
    QApplication::setPalette(skin.hasPalette ? skin.palette : QApplication::style()->standardPalette());
    qApp->setStyleSheet(skin.styleSheet + extraRules);
    // Colours given for a state were made readable on the skin they were set under: weigh
    // them again on this one, outer widgets first (they are what the inner ones lie on).
    QList<QPair<int, QPointer<QWidget>>> given;
    for (QWidget *w : QApplication::allWidgets()) {
        if (!w->property(kBackground).isValid() && !w->property(kText).isValid())
            continue;
        int depth = 0;
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            ++depth;
        given.append({depth, w});
    }
    std::stable_sort(given.begin(), given.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[depth, w] : std::as_const(given))
        if (w)
            setStateColours(w, stateBackground(w), stateText(w));
}

namespace {

void widenToCaptions(QHeaderView *h)
{
    QAbstractItemModel *m = h->model();
    if (!m)
        return;
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    const int count = h->orientation() == Qt::Horizontal ? m->columnCount(h->rootIndex()) : m->rowCount(h->rootIndex());
    for (int i = 0; i < count && i < 400; ++i) {
        const QString text = m->headerData(i, h->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty() || h->isSectionHidden(i))
            continue;
        QFont f = h->font();
        const QVariant fv = m->headerData(i, h->orientation(), Qt::FontRole);
        if (fv.canConvert<QFont>())
            f = fv.value<QFont>().resolve(f);
        const QFontMetrics fm(f);
        int need = 0;
        for (const QString &line : text.split(QLatin1Char('\n')))
            need = qMax(need, fm.horizontalAdvance(line));
        need += 2 * margin + 2;
        if (h->orientation() == Qt::Horizontal && h->sectionSize(i) < need)
            h->resizeSection(i, need);
    }
}

} // namespace

void keepHeaderCaptionsWhole(QHeaderView *header)
{
    if (!header || header->property("lookKeepsCaptions").toBool())
        return;
    header->setProperty("lookKeepsCaptions", true);
    auto follow = [header] {
        QAbstractItemModel *m = header->model();
        if (!m)
            return;
        const QPointer<QHeaderView> h(header);
        auto again = [h] {
            if (h)
                widenToCaptions(h);
        };
        QObject::connect(m, &QAbstractItemModel::modelReset, header, again);
        QObject::connect(m, &QAbstractItemModel::layoutChanged, header, again);
        QObject::connect(m, &QAbstractItemModel::columnsInserted, header, again);
        QObject::connect(m, &QAbstractItemModel::headerDataChanged, header, again);
        widenToCaptions(header);
    };
    follow();
    // A view given a new model later follows that one.
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, [header] { widenToCaptions(header); });
}

namespace {

// Runs a function when the watched widget is shown (a model set before that sends no signal).
class OnShow : public QObject {
public:
    OnShow(QWidget *w, std::function<void()> f)
        : QObject(w)
        , m_f(std::move(f))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            m_f();
        return false;
    }

private:
    std::function<void()> m_f;
};

} // namespace

void showEveryRow(QTableView *grid)
{
    if (!grid)
        return;
    auto fit = [g = QPointer<QTableView>(grid)] {
        if (!g || !g->model())
            return;
        const int header = g->horizontalHeader()->isHidden() ? 0 : g->horizontalHeader()->sizeHint().height();
        int rows = 0;
        for (int r = 0; r < g->model()->rowCount(g->rootIndex()); ++r)
            rows += g->verticalHeader()->sectionSize(r);
        const int scroll = g->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
            ? 0 : g->horizontalScrollBar()->sizeHint().height();
        g->setMinimumHeight(header + rows + scroll + 2 * g->frameWidth());
    };
    QObject::connect(grid->verticalHeader(), &QHeaderView::sectionCountChanged, grid, fit);
    QObject::connect(grid->verticalHeader(), &QHeaderView::sectionResized, grid, fit);
    new OnShow(grid, fit);
    fit();
}

void setStateColours(QWidget *w, const QColor &background, const QColor &text)
{
    if (!w)
        return;
    const QColor oldBg = w->property(kBackground).value<QColor>();
    const QColor oldText = w->property(kText).value<QColor>();
    const QColor oldFace = w->property(kFace).value<QColor>();
    // What shows: a text colour given alone keeps its exact colour, on the light face it
    // was drawn for where the skin's own colour behind it would not let it read; a
    // background given alone keeps the skin's text unless black reads better on it.
    QColor bg = background, fg = text;
    // What the parent has of its own, the rest from the skin: a skin just put on reaches
    // the windows' palettes only later.
    QWidget *parent = w->parentWidget();
    const QPalette behind = parent ? parent->palette().resolve(QApplication::palette(parent)) : QApplication::palette(w);
    if (!bg.isValid() && fg.isValid()
        && qMin(contrast(fg, behind.color(QPalette::Window)), contrast(fg, behind.color(QPalette::Button))) < kReadable)
        bg = QColor(kLightFace);
    // Named outright: a style sheet set again puts back the palette it first found.
    if (bg.isValid() && !fg.isValid())
        fg = contrast(QColor(Qt::black), bg) >= contrast(QColor(Qt::white), bg)
            ? QColor(Qt::black) : behind.color(w->foregroundRole());
    const QColor face = bg != background ? bg : QColor();

    QPalette p = w->palette();
    // Already so (pads repaint their numbers by the hundred): nothing to set again.
    if (oldBg == background && oldText == text && oldFace == face && !w->styleSheet().isEmpty()) {
        bool same = true;
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            if (bg.isValid())
                same = same && p.color(group, QPalette::Base) == bg && p.color(group, QPalette::Button) == bg
                    && p.color(group, QPalette::Window) == bg;
            if (fg.isValid())
                same = same && p.color(group, QPalette::Text) == fg && p.color(group, QPalette::ButtonText) == fg
                    && p.color(group, QPalette::WindowText) == fg;
        }
        if (same)
            return;
    }
    // A role this routine set before and no longer gives goes back to the window's.
    auto unset = [&p](QPalette::ColorGroup group, QPalette::ColorRole role) {
        p.setResolveMask(p.resolveMask() & ~(QPalette::ResolveMask(1) << (int(role) + int(QPalette::NColorRoles) * int(group))));
    };
    const bool hadBg = oldBg.isValid() || oldFace.isValid();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
            if (bg.isValid())
                p.setColor(group, role, bg);
            else if (hadBg)
                unset(group, role);
        }
        // Disabled text keeps the skin's greyed colour unless a text was given.
        const QColor t = text.isValid() ? text : group == QPalette::Disabled ? QColor() : fg;
        if (t.isValid())
            for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
                p.setColor(group, role, t);
    }
    w->setPalette(p);
    w->setProperty(kBackground, background);
    w->setProperty(kText, text);
    w->setProperty(kFace, face);
    // A widget's own sheet wins over the application's skin, whatever its selectors.
    QString sheet;
    if (bg.isValid())
        sheet += QStringLiteral("background-color: %1;").arg(bg.name());
    if (fg.isValid())
        sheet += QStringLiteral("color: %1;").arg(fg.name());
    // A face of its own must not hide a picked (pressed-in) number, nor the colour the
    // number was given.
    if (face.isValid() && qobject_cast<QAbstractButton *>(w))
        sheet = QStringLiteral("* { %1 }").arg(sheet)
            + stateStyleSheet(fg.isValid() && contrast(fg, QColor(kPressedFace)) >= kPressedReadable ? fg : QColor());
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

namespace {

// The colour the style draws the MDI buttons' glyphs in: the most used opaque colour of
// its close glyph.
QColor mdiGlyphColour(QWidget *w)
{
    const QImage glyph = w->style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, w).pixmap(16, 16).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb c = glyph.pixel(x, y);
            if (qAlpha(c) == 255)
                ++counts[c];
        }
    QRgb most = qRgb(0, 0, 0);
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    return QColor(most);
}

class MdiButtonsWatch : public QObject {
public:
    explicit MdiButtonsWatch(QMenuBar *bar)
        : QObject(bar)
        , m_bar(bar)
    {
        bar->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        switch (e->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::LayoutRequest:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            follow();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void follow()
    {
        QWidget *corner = m_bar->cornerWidget(Qt::TopRightCorner);
        if (!corner)
            return;
        // The style draws these buttons a shade off the skin's window, so the glyph must
        // stand well clear of it, not just past the bare reading line.
        const QColor glyph = mdiGlyphColour(corner);
        const QColor window = QApplication::palette(corner).color(QPalette::Window);
        setStateColours(corner, contrast(glyph, window) < kClearlyReadable ? QColor(kLightFace) : QColor(), glyph);
    }
    QMenuBar *m_bar;
};

} // namespace

void keepMdiButtonsReadable(QMenuBar *bar)
{
    if (!bar || bar->property("lookWatchesMdiButtons").toBool())
        return;
    bar->setProperty("lookWatchesMdiButtons", true);
    new MdiButtonsWatch(bar);
}

QColor stateBackground(const QWidget *w)
{
    return w ? w->property(kBackground).value<QColor>() : QColor();
}

QColor stateText(const QWidget *w)
{
    return w ? w->property(kText).value<QColor>() : QColor();
}

} // namespace Look
