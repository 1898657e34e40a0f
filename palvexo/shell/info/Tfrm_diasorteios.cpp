#include "Tfrm_diasorteios.h"
#include <QVBoxLayout>
#include "InfoPictures.h"
#include "PageControl.h"
#include "ToolWindows.h"
#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

static const ToolWindowClass<Tfrm_diasorteios> registerDrawDays;

namespace {

struct GameTab {
    const char *name;      // tab sheet
    const char *caption;
    const char *pages;     // inner page control
    std::initializer_list<const char *> tabs;
    int shown;             // the inner tab shown first
};

} // namespace

Tfrm_diasorteios::Tfrm_diasorteios(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("frm_diasorteios"));
    setWindowTitle(QStringLiteral("Dia dos Sorteios das Loterias"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed in size, with a dialog border: 946 x 669, wider where its tabs need it. Taller
    // than a client area under extra toolbars it stands whole, and the area scrolls to it.
    resize(946, 669);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(ScrollBox1);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    content->setFixedSize(944, 667);

    Button1 = new Controls::Button(QStringLiteral("Fechar"), content);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(864, 27, 75, 633);
    Button1->onClick = [this] { Button1Click(); };

    PageControl1 = new QTabWidget(content);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(2, 5, 857, 657);

    // First tab: the draw days.
    auto *sheet1 = new QWidget;
    sheet1->setObjectName(QStringLiteral("TabSheet1"));
    StringGrid1 = new QTableWidget(7, 8, sheet1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(64, 36, 561, 297);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageControl1->addTab(sheet1, QStringLiteral("Dia dos Sortreiros"));

    // The games' tabs, each a page control of pictures (Image1 .. Image19 in order), one
    // table of the game's figures each.
    const GameTab games[] = {
        {"TabSheet2", "Informações da  Megasena", "PageControl2",
         {"Preços e Probabilidades", "Premios a receber acertando", "Preços e Probabilidades  usando o palvex"}, 2},
        {"TabSheet5", "Informações da Lotofácil", "PageControl3",
         {"Tabela de preços", "Probabilidades", "Premios a receber acertando 15", "Acertando 14", "Acertando 13",
          "Acertando 12", "Acertando 11", "Regras de Bolão"},
         6},
        {"TabSheet6", "Informações da Dupla Sena", "PageControl4",
         {"Preços e Probabilidades", "Quantidade Premios a receber acertando", "Boão da dupla sena"}, 2},
        {"TabSheet7", "Informações da Quina", "PageControl5",
         {"Preços e Probabilidades", "Quantidade Premios a receber acertando", "Boão da Quina"}, 1},
        {"TabSheet8", "Informações da Lotomania", "PageControl6", {"Preços ", "Probabilidades"}, 1},
    };
    const QList<GameTables::Table> tables = GameTables::pages();
    int image = 0;
    for (const GameTab &g : games) {
        auto *sheet = new QWidget;
        sheet->setObjectName(QLatin1String(g.name));
        auto *pages = new QTabWidget(sheet);
        pages->setObjectName(QLatin1String(g.pages));
        pages->setGeometry(0, 0, 849, 627);
        for (const char *caption : g.tabs) {
            const QString text = QString::fromUtf8(caption);
            const GameTables::Table &table = tables.at(image);
            pages->addTab(InfoPictures::tablePage(QStringLiteral("Image%1").arg(++image), table, QSize(841, 597)), text);
        }
        pages->setCurrentIndex(g.shown);
        PageControl1->addTab(sheet, QString::fromUtf8(g.caption));
    }
    PageControl1->setCurrentWidget(PageControl1->findChild<QWidget *>(QStringLiteral("TabSheet5")));

    // The page controls as wide as their tabs side by side (the design's widths hold them
    // in a narrower font), the button at their right, and the window as wide as its content.
    int inner = 849;
    for (QTabWidget *pages : PageControl1->findChildren<QTabWidget *>())
        inner = std::max(inner, Controls::widthForEveryTab(pages));
    const int outer = std::max({857, inner + 8, Controls::widthForEveryTab(PageControl1)});
    for (QTabWidget *pages : PageControl1->findChildren<QTabWidget *>())
        pages->resize(outer - 8, pages->height());
    PageControl1->resize(outer, PageControl1->height());
    Button1->move(PageControl1->geometry().right() + 6, Button1->y());
    content->setFixedSize(Button1->geometry().right() + 6, content->height());
    setFixedSize(QSize(946, 669).expandedTo(content->size() + QSize(2, 2)));

    ScrollBox1->setWidget(content);
    FormCreate();
}

void Tfrm_diasorteios::FormCreate()
{
    static const char *const rows[7][8] = {
        {"Loterias", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado", "Domingo"},
        {"Megasena", "", "", "20:00", "", "", "20:00", ""},
        {"Dupla Sena", "", "20:00", "", "20:00", "", "20:00", ""},
        {"Quina", "20:00", "20:00", "20:00", "20:00", "20:00", "20:00", ""},
        {"Lotomania", "20:00", "", "20:00", "", "20:00", "", ""},
        {"Lotofácil", "20:00", "20:00", "20:00", "20:00", "20:00", "20:00", ""},
        {"Timemania", "", "20:00", "", "20:00", "", "20:00", ""},
    };
    const QBrush fixed = palette().brush(QPalette::Button);
    for (int r = 0; r < 7; ++r) {
        for (int c = 0; c < 8; ++c) {
            auto *item = new QTableWidgetItem(QString::fromUtf8(rows[r][c]));
            item->setFlags(Qt::ItemIsEnabled);
            if (r == 0 || c == 0)
                item->setBackground(fixed);
            StringGrid1->setItem(r, c, item);
        }
    }
    // Every day in sight: the columns as wide as their texts, the grid as wide and as
    // tall as its cells, never below its own size.
    StringGrid1->resizeColumnsToContents();
    StringGrid1->resizeRowsToContents();
    int width = 2 * StringGrid1->frameWidth();
    for (int c = 0; c < StringGrid1->columnCount(); ++c)
        width += StringGrid1->columnWidth(c);
    int height = 2 * StringGrid1->frameWidth();
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        height += StringGrid1->rowHeight(r);
    const QSize given = StringGrid1->size();
    if (width < given.width()) {
        // The room left shared among the day columns.
        const int days = StringGrid1->columnCount() - 1;
        const int extra = given.width() - width;
        for (int c = 1; c <= days; ++c)
            StringGrid1->setColumnWidth(c, StringGrid1->columnWidth(c) + extra / days);
    }
    if (height < given.height()) {
        const int extra = given.height() - height;
        for (int r = 0; r < StringGrid1->rowCount(); ++r)
            StringGrid1->setRowHeight(r, StringGrid1->rowHeight(r) + extra / StringGrid1->rowCount());
    }
    StringGrid1->resize(given.expandedTo(QSize(width, height)));
}

QString Tfrm_diasorteios::cell(int col, int row) const
{
    const QTableWidgetItem *item = StringGrid1->item(row, col);
    return item ? item->text() : QString();
}

void Tfrm_diasorteios::Button1Click()
{
    close();
}
