#include "DeliveredLook.h"
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <functional>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QPointer>
#include <QStyle>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

namespace Look {

namespace {

bool g_translated = false;

const char kBackground[] = "lookStateBackground";
const char kText[] = "lookStateText";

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

void applyDeliveredLook()
{
    if (QStyle *s = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(s);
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

QString stateStyleSheet()
{
    return QStringLiteral(
        "\nQToolButton:checked, QPushButton:checked, QToolButton[autoRaise=\"true\"]:checked"
        " { background-color: #b8b8c8; border: 1px inset #404050; }\n");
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
    QPalette p = w->palette();
    // Already so (pads repaint their numbers by the hundred): nothing to set again.
    if (oldBg == background && oldText == text && !w->styleSheet().isEmpty()) {
        bool same = true;
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            if (background.isValid())
                same = same && p.color(group, QPalette::Base) == background
                    && p.color(group, QPalette::Button) == background && p.color(group, QPalette::Window) == background;
            if (text.isValid())
                same = same && p.color(group, QPalette::Text) == text && p.color(group, QPalette::ButtonText) == text
                    && p.color(group, QPalette::WindowText) == text;
        }
        if (same)
            return;
    }
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (background.isValid()) {
            p.setColor(group, QPalette::Base, background);
            p.setColor(group, QPalette::Button, background);
            p.setColor(group, QPalette::Window, background);
        }
        if (text.isValid()) {
            p.setColor(group, QPalette::Text, text);
            p.setColor(group, QPalette::ButtonText, text);
            p.setColor(group, QPalette::WindowText, text);
        }
    }
    w->setPalette(p);
    if (oldBg == background && oldText == text && !w->styleSheet().isEmpty())
        return;
    w->setProperty(kBackground, background);
    w->setProperty(kText, text);
    // A widget's own sheet wins over the application's skin, whatever its selectors.
    QString sheet;
    if (background.isValid())
        sheet += QStringLiteral("background-color: %1;").arg(background.name());
    if (text.isValid())
        sheet += QStringLiteral("color: %1;").arg(text.name());
    w->setStyleSheet(sheet);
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
