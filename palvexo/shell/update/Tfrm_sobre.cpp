/*
 * Shows the program's name, description and installed version, and offers a button that leads to
 * the update dialog. The version and the position are worked out again at each showing, so a
 * change made since the last one is picked up. The button goes through a replaceable function,
 * which keeps this box independent of the main window.
 */
#include "Tfrm_sobre.h"
#include "GuardedApplication.h"
#include "TForm2.h"
#include "UpdateSettings.h"
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

Tfrm_sobre::Tfrm_sobre(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_sobre"));
    setWindowTitle(QStringLiteral("Sobre"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *logo = new QLabel(this);
    logo->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    logo->setAlignment(Qt::AlignTop);
    auto *title = new QLabel(QStringLiteral("Palvex"), this);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    title->setFont(big);
    auto *about = new QLabel(QStringLiteral("Assistente para os jogadores da Lotofácil, Quina, Mega-Sena, Lotomania "
                                            "e Dupla Sena.\nResultados, estatísticas, geração e conferência de apostas."),
                             this);
    about->setWordWrap(true);
    auto *versionCaption = new QLabel(QStringLiteral("Versão:"), this);
    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));

    SpeedButton1 = new QPushButton(QStringLiteral("Fechar"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton2 = new QPushButton(QStringLiteral("Verificar se existe nova versão  do Palvex."), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    connect(SpeedButton1, &QPushButton::clicked, this, guarded(this, &Tfrm_sobre::SpeedButton1Click));
    connect(SpeedButton2, &QPushButton::clicked, this, guarded(this, &Tfrm_sobre::SpeedButton2Click));

    auto *version = new QHBoxLayout;
    version->addWidget(versionCaption);
    version->addWidget(Label6, 1);
    auto *text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(about);
    text->addLayout(version);
    text->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(logo);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton2);
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addLayout(buttons);
    // A dialog border: the box keeps its size.
    setFixedSize(QSize(420, 200).expandedTo(sizeHint()));
}

// Hands out a reference to a function-local static, so the caller can both run and replace the
// action. It is built on first use, which makes it ready for start-up code in other files whatever
// their initialisation order. All about boxes share it.
std::function<void()> &Tfrm_sobre::openUpdateDialog()
{
    static std::function<void()> open = [] {
        if (Form2)
            Form2->exec();
    };
    return open;
}

void Tfrm_sobre::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        QDialog::showEvent(e);
        FormShow();
    });
}

void Tfrm_sobre::FormShow()
{
    // The installed version, as the update dialog knows it.
    QString version = UpdateSettings::installedVersion();
    // The second line of Params is the version the updater compares with; the size test protects
    // at(1).
    if (Form2 && Form2->RkAppUpdate1->Params.size() > 1)
        version = Form2->RkAppUpdate1->Params.at(1);
    Label6->setText(version);
    // Centres within the area left free by the taskbar. For a 420 by 200 box on a free area of
    // 1920 by 1040 at the origin, (959, 519) minus (209, 99) puts it at (750, 420).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tfrm_sobre::SpeedButton1Click()
{
    close();
}

void Tfrm_sobre::SpeedButton2Click()
{
    // Calling an empty std::function throws, so an action that was set to nothing makes the button
    // do nothing.
    if (openUpdateDialog())
        openUpdateDialog()();
}
