/*
 * Builds a window with one tab per program, each tab a button above a picture. The constructor
 * makes a tab from each row of Programs; a click runs that row's handler, which calls openDownload
 * with a program number. That number becomes a setting name, and OutsideAddresses opens the
 * address kept under it. Programs, Handlers and the SpeedButton array share one order, with index
 * i standing for program i + 1, so a change to one must be made in the others.
 */
#include "Tfrm_link.h"
#include "InfoPictures.h"
#include "OutsideAddresses.h"
#include "ToolWindows.h"
#include <QVBoxLayout>

static const ToolWindowClass<Tfrm_link> registerLinks;

namespace {

// Captions hold accents and are read with fromUtf8. The page part is read as Latin-1, so it has to
// stay plain ASCII.
struct Program {
    const char *tab;
    const char *button;
    const char *page;   // the setting of its download address is "Download_" + page
};

// Row 2, Lotofácil, is program 3: SpeedButton3Click opens it through Download_lotofacil. A row
// left out would still compile and leave null pointers at the end.
const Program Programs[Tfrm_link::ProgramCount] = {
    {"Palvexo", "Baixar o Palvexo", "palvexo"},
    {"Rezezizovera", "Baixar o Rezezizovera", "rezezizovera"},
    {"Lotofácil", "Baixar o programa da Lotofácil", "lotofacil"},
    {"Megasena", "Baixar o programa da Megasena", "megasena"},
    {"DuplaSena", "Baixar o programa da DuplaSena", "duplasena"},
    {"Quina", "Baixar o programa da Quina", "quina"},
    {"Lotomania", "Baixar o programa da Lotomania", "lotomania"},
};

using ButtonHandler = void (Tfrm_link::*)();
// An entry left out would be a null member pointer, which the click lambda calls without a check.
constexpr ButtonHandler Handlers[Tfrm_link::ProgramCount] = {
    &Tfrm_link::SpeedButton1Click, &Tfrm_link::SpeedButton2Click, &Tfrm_link::SpeedButton3Click,
    &Tfrm_link::SpeedButton4Click, &Tfrm_link::SpeedButton5Click, &Tfrm_link::SpeedButton6Click,
    &Tfrm_link::SpeedButton7Click,
};

} // namespace

Tfrm_link::Tfrm_link(QWidget *owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("frm_link"));
    setWindowTitle(QStringLiteral("Softwares da Morlenda da Lotofácil, Megasena,DuplaSena,Quina,Lotomania para baixar grátis para testar"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Its own size; on a smaller screen the scroll box scrolls, and maximised the pictures
    // take the room.
    resize(862, 692);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto *whole = new QVBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(Panel1);
    Panel1->setAutoFillBackground(true);
    QPalette teal = Panel1->palette();
    teal.setColor(QPalette::Window, QColor(0, 128, 128));
    Panel1->setPalette(teal);

    ScrollBox1 = new QScrollArea(Panel1);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    auto *inPanel = new QVBoxLayout(Panel1);
    inPanel->setContentsMargins(0, 0, 0, 0);
    inPanel->addWidget(ScrollBox1);
    // Lets the tabs grow with the window; without it they would keep their own size when it is
    // maximised.
    ScrollBox1->setWidgetResizable(true);

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int i = 0; i < ProgramCount; ++i) {
        const int n = i + 1;
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(n));
        auto *layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);

        auto *top = new QFrame;
        top->setFixedHeight(89);
        SpeedButton[i] = new Controls::SpeedButton(QString::fromUtf8(Programs[i].button), top);
        SpeedButton[i]->setObjectName(QStringLiteral("SpeedButton%1").arg(n));
        SpeedButton[i]->setGeometry(260, 12, 325, 69);
        SpeedButton[i]->setAutoRaise(false);
        // The handler is copied into the lambda because i is gone once the loop ends.
        SpeedButton[i]->onClick = [this, h = Handlers[i]] { (this->*h)(); };
        layout->addWidget(top);
        QLabel *picture = InfoPictures::placeholder(QStringLiteral("Image%1").arg(n), QString::fromUtf8(Programs[i].tab),
                                                    QSize(820, 520));
        picture->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(picture, 1);
        PageControl1->addTab(sheet, QString::fromUtf8(Programs[i].tab));
    }
    PageControl1->setCurrentIndex(0);
    ScrollBox1->setWidget(PageControl1);
}

QString Tfrm_link::downloadKey(int n)
{
    // Numbers start at 1: 7 reads Programs[6] and gives Download_lotomania, while 0 or 8 gives an
    // empty string instead of reading outside the table.
    if (n < 1 || n > ProgramCount)
        return QString();
    return QStringLiteral("Download_") + QLatin1String(Programs[n - 1].page);
}

void Tfrm_link::openDownload(int n)
{
    OutsideAddresses::openInBrowser(downloadKey(n));
}

void Tfrm_link::SpeedButton1Click() { openDownload(1); }
void Tfrm_link::SpeedButton2Click() { openDownload(2); }
void Tfrm_link::SpeedButton3Click() { openDownload(3); }
void Tfrm_link::SpeedButton4Click() { openDownload(4); }
void Tfrm_link::SpeedButton5Click() { openDownload(5); }
void Tfrm_link::SpeedButton6Click() { openDownload(6); }
void Tfrm_link::SpeedButton7Click() { openDownload(7); }
