/*
 * Builds small button windows from a table of Button records and opens the print setup that a
 * clicked button's record names. The constructor ties each button by name to a click method, and
 * openSetup looks the record up again by that name, so the names must match in both places. An
 * event filter on the buttons sets their tips on hover. The two subclasses at the end only supply
 * captions and tables.
 */
#include "PlayslipChooser.h"
#include "Controls.h"
#include "GuardedApplication.h"
#include "TFrm_texto.h"
#include "ToolWindows.h"

#include <QAction>
#include <QEvent>

namespace {

const ToolWindowClass<Tfrm_escolhapreview_quina> registerQuinaChooser;
const ToolWindowClass<Tfrm_escolhapreview_independencia> registerLotofacilChooser;

bool helpOn()
{
    return Frm_texto && Frm_texto->Ajuda2 && Frm_texto->Ajuda2->isChecked();
}

const char *const OlderHintQuina =
    "Visualizar o preview \nde suas impressões com os cartões \n mais antigos da Lotofácil \n não muito antigos.";
const char *const OlderHintLotofacil = "Visualizar o preview \nde suas impressões com os cartões \n mais antigos da Lotofácil";
const char *const NewerHint = "Visualizar o preview \nde suas impressões com os cartões \n mais novos da Lotofácil";

} // namespace

PlayslipChooser::PlayslipChooser(const char *className, const char *caption, QList<Button> buttons, QWidget *owner)
    : QWidget(owner)
    , m_buttons(std::move(buttons))
{
    setObjectName(QLatin1String(className));
    setWindowTitle(QString::fromUtf8(caption));
    setFixedSize(263, 111);
    // Every record gets a button, hidden or not, and a name other than SpeedButton1 or
    // SpeedButton2 falls to SpeedButton3Click. The place comes from b.top, not from list order:
    // tops 1, 39 and 77 with height 33 end at 34, 72 and 110, inside the window's 111.
    for (const Button &b : m_buttons) {
        auto *button = new Controls::SpeedButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setGeometry(24, b.top, 217, 33);
        button->setVisible(b.visible);
        button->installEventFilter(this);
        const QString name = QLatin1String(b.name);
        if (name == QLatin1String("SpeedButton1"))
            button->onClick = [this] { SpeedButton1Click(); };
        else if (name == QLatin1String("SpeedButton2"))
            button->onClick = [this] { SpeedButton2Click(); };
        else
            button->onClick = [this] { SpeedButton3Click(); };
    }
}

void PlayslipChooser::openSetup(const char *buttonName)
{
    for (const Button &b : m_buttons)
        if (qstrcmp(b.name, buttonName) == 0 && !b.closes)
            PrintSetup::open(b.opens, this);
}

void PlayslipChooser::SpeedButton1Click()
{
    openSetup("SpeedButton1");
}

void PlayslipChooser::SpeedButton2Click()
{
    openSetup("SpeedButton2");
}

void PlayslipChooser::SpeedButton3Click()
{
    // The frame is closed in place of the chooser when frameOf finds another widget; null or the
    // chooser itself falls back to close().
    if (QWidget *frame = ToolWindows::frameOf(this); frame && frame != this)
        frame->close();
    else
        close();
}

bool PlayslipChooser::eventFilter(QObject *watched, QEvent *event)
{
    return atBoundaryOr(true, [&]() -> bool {
        // The tip is set again each time the pointer enters, so a change of the Ajuda2 check shows
        // at the next hover. The cast relies on the constructor installing this filter on buttons
        // alone. The base filter returns false, so the button still gets the event.
        if (event->type() == QEvent::Enter)
            for (const Button &b : m_buttons)
                if (b.hint && watched->objectName() == QLatin1String(b.name))
                    static_cast<QWidget *>(watched)->setToolTip(helpOn() ? QString::fromUtf8(b.hint) : QString());
        return QWidget::eventFilter(watched, event);
    });
}

Tfrm_escolhapreview_quina::Tfrm_escolhapreview_quina(QWidget *owner)
    : PlayslipChooser("Tfrm_escolhapreview_quina", "Impressão da Quina",
                      {{"SpeedButton1", 1, "Ímprimir nos Cartões da Quina de são joão", false, PlayslipWindowId::SaoJoao,
                        OlderHintQuina, false},
                       {"SpeedButton2", 39, "Ímprimir nos Cartões Normais", true, PlayslipWindowId::Quina, NewerHint, false},
                       {"SpeedButton3", 77, "Fechar", true, PlayslipWindowId::Quina, nullptr, true}},
                      owner)
{
}

Tfrm_escolhapreview_independencia::Tfrm_escolhapreview_independencia(QWidget *owner)
    : PlayslipChooser("Tfrm_escolhapreview_independencia", "Impressão da Lotofácil",
                      {{"SpeedButton1", 1, "Imprimir nos cartões normais", true, PlayslipWindowId::Lotofacil,
                        OlderHintLotofacil, false},
                       {"SpeedButton3", 37, "Fechar", true, PlayslipWindowId::Lotofacil, nullptr, true},
                       {"SpeedButton2", 71, "Imprimir lotofacil da independência", false,
                        PlayslipWindowId::Independencia, NewerHint, false}},
                      owner)
{
}
