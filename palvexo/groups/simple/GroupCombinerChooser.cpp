/*
 * Puts up a small window of buttons that leads to one game's group combiners. Each chooser class
 * only picks its row of the Configs table; the shared base builds the buttons from that row and
 * keeps a pointer to it. Both opening buttons end in openCombiner, which switches the game bars,
 * reloads the game's draws, asks whether the combiner may open and only then opens it by class
 * name. A database error or a refusal ends that path early.
 */
#include "GroupCombinerChooser.h"
#include "Database.h"
#include "DialogService.h"
#include "GameBars.h"
#include "GuardedApplication.h"
#include "ToolWindows.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <cstring>

namespace {

// The first row doubles as the fallback of chooserConfig, so its place matters. Only the Mega-Sena
// row names a simple class; the others hold nullptr there and get no SpeedButton1.
const GroupChooserConfig Configs[] = {
    {"Tfrm_escolhadegrupos", "Escolha de Grupos", GameCode::Lotofacil, nullptr, "TFTrevanorcomposto", true},
    {"Tfrm_escolhadegrupos_quina", "Escolha de Grupos_quina", GameCode::Quina, nullptr, "TFTrevanorcomposto_quina",
     false},
    {"Tfrm_escolhadegrupos_msena", "Escolha de Grupos", GameCode::MegaSena, "TFTrevanor_msena",
     "TFTrevanorcomposto_msena", false},
    {"Tfrm_escolhadegrupos_dplsena", "Escolha de Grupos", GameCode::DuplaSena, nullptr, "TFTrevanorcomposto_dsena",
     false},
    {"Tfrm_escolhadegrupos_lotomania", "Escolha de Grupos", GameCode::Lotomania, nullptr,
     "TFTrevanorcomposto_lotomania", false},
};

// An unknown name yields the Lotofácil row instead of failing. The reference points into static
// storage, so the chooser may keep its address.
const GroupChooserConfig &chooserConfig(const char *className)
{
    for (const GroupChooserConfig &c : Configs)
        if (std::strcmp(c.className, className) == 0)
            return c;
    return Configs[0];
}

} // namespace

GroupCombinerChooser::GroupCombinerChooser(const GroupChooserConfig &config, QWidget *owner)
    : QWidget(owner)
    , m_config(&config)
{
    // The object name is the class name without its first letter: "Tfrm_escolhadegrupos" becomes
    // "frm_escolhadegrupos".
    setObjectName(QLatin1String(config.className).mid(1));
    setWindowTitle(QLatin1String(config.caption));
    auto *l = new QHBoxLayout(this);
    auto button = [this, l](const char *name, const QString &caption) {
        auto *b = new Controls::SpeedButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(b->fontMetrics().horizontalAdvance(caption) + 24, 32);
        l->addWidget(b);
        return b;
    };
    // Without a simple class SpeedButton1 stays nullptr, so code that uses it must test it first.
    if (config.simpleClass) {
        SpeedButton1 = button("SpeedButton1", QString::fromUtf8("Formação de Grupos"));
        SpeedButton1->onClick = [this] { SpeedButton1Click(); };
    }
    SpeedButton2 = button("SpeedButton2", QString::fromUtf8("Formação de Grupos Composto"));
    SpeedButton2->onClick = [this] { SpeedButton2Click(); };
    SpeedButton3 = button("SpeedButton3", QStringLiteral("Fechar"));
    SpeedButton3->onClick = [this] { SpeedButton3Click(); };
    // The size is frozen last, once the layout holds all the buttons and its hint covers them.
    setFixedSize(sizeHint());
}

// On entering an MDI frame the flags are listed in full: title, system menu and close button, with
// no minimise or maximise button.
bool GroupCombinerChooser::event(QEvent *e)
{
    return atBoundaryOr(true, [&]() -> bool {
        if (e->type() == QEvent::ParentChange)
            if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
                sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        return QWidget::event(e);
    });
}

void GroupCombinerChooser::openCombiner(const char *className)
{
    const QString cls = QLatin1String(className);
    SwitchGameBars(m_config->game, m_config->lotofacilBars
                                       ? Bars{true, true, false, {GameCode::Quina, GameCode::MegaSena}, true, false,
                                              {GameCode::MegaSena, GameCode::Quina}}
                                       : Bars{}.withStrip());
    // The bars have already changed by now; a failed reload shows its message and leaves them
    // switched, with no combiner opened.
    try {
        ReloadGameDraws(m_config->game);
    } catch (const Db::Error &err) {
        Dialogs::errorBox(QString::fromUtf8(err.what()));
        return;
    }
    if (!GameBars::groupCombinerAllowed(cls))
        return;
    OpenToolWindow(cls, this);   // nothing while the class is not built
}

void GroupCombinerChooser::SpeedButton1Click()
{
    // openCombiner needs a real class name, so a direct call on a chooser without a simple class
    // does nothing.
    if (m_config->simpleClass)
        openCombiner(m_config->simpleClass);
}

void GroupCombinerChooser::SpeedButton2Click()
{
    openCombiner(m_config->compositeClass);
}

void GroupCombinerChooser::SpeedButton3Click()
{
    if (QWidget *frame = ToolWindows::frameOf(this))
        frame->close();
}

Tfrm_escolhadegrupos::Tfrm_escolhadegrupos(QWidget *owner)
    : GroupCombinerChooser(chooserConfig("Tfrm_escolhadegrupos"), owner)
{
}
Tfrm_escolhadegrupos_quina::Tfrm_escolhadegrupos_quina(QWidget *owner)
    : GroupCombinerChooser(chooserConfig("Tfrm_escolhadegrupos_quina"), owner)
{
}
Tfrm_escolhadegrupos_msena::Tfrm_escolhadegrupos_msena(QWidget *owner)
    : GroupCombinerChooser(chooserConfig("Tfrm_escolhadegrupos_msena"), owner)
{
}
Tfrm_escolhadegrupos_dplsena::Tfrm_escolhadegrupos_dplsena(QWidget *owner)
    : GroupCombinerChooser(chooserConfig("Tfrm_escolhadegrupos_dplsena"), owner)
{
}
Tfrm_escolhadegrupos_lotomania::Tfrm_escolhadegrupos_lotomania(QWidget *owner)
    : GroupCombinerChooser(chooserConfig("Tfrm_escolhadegrupos_lotomania"), owner)
{
}

// These objects exist for what their constructors do at program start; no other code here uses
// them by name.
static const ToolWindowClass<Tfrm_escolhadegrupos> registerLotofacil;
static const ToolWindowClass<Tfrm_escolhadegrupos_quina> registerQuina;
static const ToolWindowClass<Tfrm_escolhadegrupos_msena> registerMegaSena;
static const ToolWindowClass<Tfrm_escolhadegrupos_dplsena> registerDuplaSena;
static const ToolWindowClass<Tfrm_escolhadegrupos_lotomania> registerLotomania;
