#include "TFGerarNumJogos.h"
#include "DialogService.h"
#include "Formats.h"
#include "GuardedApplication.h"
#include "StartupRegistry.h"
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

TFGerarNumJogos *FGerarNumJogos = nullptr;

static const Startup::Registrar registerGamesCountDialog(Startup::TFGerarNumJogos, "TFGerarNumJogos",
                                                         [] { return new TFGerarNumJogos(); });

TFGerarNumJogos::TFGerarNumJogos(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FGerarNumJogos"));
    setWindowTitle(QStringLiteral("Nr. de jogos a gerar"));
    setFixedSize(384, 152);

    lbQteJogosAGerar = new QLabel(QStringLiteral("Podem ser gerados até"), this);
    lbQteJogosAGerar->setObjectName(QStringLiteral("lbQteJogosAGerar"));
    lbQteJogosAGerar->move(8, 16);
    lbQteJogosAGerar->setMinimumWidth(300);

    chkGerarTodosJogos = new Controls::CheckBox(QStringLiteral("Gerar todos"), this);
    chkGerarTodosJogos->setObjectName(QStringLiteral("chkGerarTodosJogos"));
    chkGerarTodosJogos->setGeometry(48, 53, 97, 17);
    chkGerarTodosJogos->setChecked(true);

    chkGerarQteJogos = new Controls::CheckBox(QStringLiteral("Gerar"), this);
    chkGerarQteJogos->setObjectName(QStringLiteral("chkGerarQteJogos"));
    chkGerarQteJogos->setGeometry(48, 83, 49, 17);

    spinGerarQteJogos = new Controls::SpinEdit(this);
    spinGerarQteJogos->setObjectName(QStringLiteral("spinGerarQteJogos"));
    spinGerarQteJogos->setGeometry(96, 80, 65, 22);
    spinGerarQteJogos->setMinValue(1);
    // Only a starting value; prepare() sets the real maximum before each question.
    spinGerarQteJogos->setMaxValue(1);
    spinGerarQteJogos->setValue(1);

    btnCancel = new Controls::Button(Dialogs::texts().cancel, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(31, 116, 75, 25);
    btnCancel->setAutoDefault(false);

    btnOK = new Controls::Button(Dialogs::texts().ok, this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(111, 116, 75, 25);
    btnOK->setDefault(true);

    setTabOrder(chkGerarTodosJogos, chkGerarQteJogos);
    setTabOrder(chkGerarQteJogos, spinGerarQteJogos);

    // Partly outside the client area, as it always was: it is the switch of unattended runs.
    RadioButton1 = new Controls::RadioButton(QStringLiteral("RadioButton1"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(312, 32, 97, 17);

    Label1 = new QLabel(QStringLiteral("Label1"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(8, 32);
    Label1->setMinimumWidth(360);
    Label1->hide();

    spb_quantidade = new Controls::SpeedButton(this);
    spb_quantidade->setObjectName(QStringLiteral("spb_quantidade"));
    spb_quantidade->setGeometry(336, 80, 41, 25);

    // Connected after the starting values are set, so the setup above runs none of these handlers.
    chkGerarTodosJogos->onClick = [this] { chkGerarTodosJogosClick(); };
    chkGerarQteJogos->onClick = [this] { chkGerarQteJogosClick(); };
    spinGerarQteJogos->onChange = [this] { spinGerarQteJogosChange(); };
    spinGerarQteJogos->onExit = [this] { spinGerarQteJogosExit(); };
    spb_quantidade->onClick = [this] { spb_quantidadeClick(); };
    btnOK->onClick = [this] { btnOKClick(); };
    btnCancel->onClick = [this] { btnCancelClick(); };

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ticks for as long as the dialog exists, but Timer1Timer() acts only while RadioButton1 is
    // checked.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, guarded(this, &TFGerarNumJogos::Timer1Timer));
    Timer1->start();

    FGerarNumJogos = this;
}

TFGerarNumJogos::~TFGerarNumJogos()
{
    // Clears the global only if it still points here, so destroying an older instance does not
    // drop a newer one.
    if (FGerarNumJogos == this)
        FGerarNumJogos = nullptr;
}

void TFGerarNumJogos::setQuietly(Controls::CheckBox *box, bool checked)
{
    // The handler is taken off while the box changes and then put back. Otherwise each box's
    // handler could set the other box and call the other handler in turn.
    Controls::Handler keep = box->onClick;
    box->onClick = nullptr;
    box->setChecked(checked);
    box->onClick = keep;
}

void TFGerarNumJogos::chkGerarTodosJogosClick()
{
    setQuietly(chkGerarQteJogos, !chkGerarTodosJogos->isChecked());
}

void TFGerarNumJogos::chkGerarQteJogosClick()
{
    setQuietly(chkGerarTodosJogos, !chkGerarQteJogos->isChecked());
}

void TFGerarNumJogos::spinGerarQteJogosChange()
{
    chkGerarQteJogos->setChecked(true);
}

void TFGerarNumJogos::spinGerarQteJogosExit()
{
    // An emptied field becomes "0", which confirmedAnswer() later raises to 1.
    if (spinGerarQteJogos->text().trimmed().isEmpty())
        spinGerarQteJogos->setText(QStringLiteral("0"));
}

void TFGerarNumJogos::spb_quantidadeClick()
{
    // Chooses the typed quantity and confirms in one press; OK still goes through btnOKClick() and
    // its check.
    chkGerarTodosJogos->setChecked(false);
    chkGerarQteJogos->setChecked(true);
    btnOK->Click();
}

void TFGerarNumJogos::btnOKClick()
{
    // m_running is true only while exec() is active. The timer can press OK when no question is
    // open, and then nothing must happen.
    if (m_running)
        accept();
}

void TFGerarNumJogos::btnCancelClick()
{
    if (m_running)
        reject();
}

void TFGerarNumJogos::Timer1Timer()
{
    if (RadioButton1->isChecked())
        btnOK->Click();
}

void TFGerarNumJogos::prepare(int max, bool allGames)
{
    lbQteJogosAGerar->setText(QStringLiteral("Podem ser gerados até ") + Formats::number(max, 0) + QStringLiteral(" jogos"));
    lbQteJogosAGerar->adjustSize();
    spinGerarQteJogos->setMaxValue(max);
    // Set last, so allGames decides the choice even if the new maximum makes the spin run its
    // change handler.
    chkGerarTodosJogos->setChecked(allGames);
}

int TFGerarNumJogos::confirmedAnswer(int max) const
{
    // max must be at least 1, since std::clamp needs its lower bound no greater than its upper;
    // the Ask methods return early otherwise. With max 10, an entry of 25 gives 10 and 0 gives 1.
    if (chkGerarTodosJogos->isChecked())
        return max;
    // Held to 1..max here as well: with max = 1 the spin's own bounds are equal, which
    // the spin reads as "no bounds", and the callers must never get more than max.
    return std::clamp(spinGerarQteJogos->boundedValue(spinGerarQteJogos->value()), 1, max);
}

int TFGerarNumJogos::AskGameCount(int max)
{
    // Returns 0 when there is nothing to generate and also when the dialog is cancelled, so a
    // result above 0 is always a confirmed count.
    if (max < 1)
        return 0;
    prepare(max, true);
    m_running = true;
    const int result = exec();
    m_running = false;
    return result == QDialog::Accepted ? confirmedAnswer(max) : 0;
}

int TFGerarNumJogos::AskGameQuantity(int max)
{
    if (max < 1)
        return 0;
    // Opens with "Gerar" chosen. prepare() does not set the number itself, so the spin offers what
    // it already holds.
    prepare(max, false);
    m_running = true;
    const int result = exec();
    m_running = false;
    return result == QDialog::Accepted ? confirmedAnswer(max) : 0;
}

int TFGerarNumJogos::AskGameCountUnattended(int max)
{
    if (max < 1)
        return 0;
    prepare(max, true);
    return confirmedAnswer(max);
}

int TFGerarNumJogos::AskGameQuantityUnattended(int max)
{
    if (max < 1)
        return 0;
    prepare(max, false);
    return confirmedAnswer(max);
}

void TFGerarNumJogos::BeginUnattendedRun()
{
    // From here on the timer confirms any question opened with exec(), at its next tick.
    RadioButton1->setChecked(true);
    lbQteJogosAGerar->hide();
    chkGerarQteJogos->hide();
    spinGerarQteJogos->hide();
    Label1->setText(waitText());
    Label1->adjustSize();
    Label1->show();
}

void TFGerarNumJogos::EndUnattendedRun()
{
    // RestoreAfterRun() brings back the controls and stops the automatic OK but leaves the wait
    // text showing, so that is hidden here.
    RestoreAfterRun();
    Label1->hide();
}

void TFGerarNumJogos::RestoreAfterRun()
{
    RadioButton1->setChecked(false);
    lbQteJogosAGerar->show();
    chkGerarQteJogos->show();
    spinGerarQteJogos->show();
}

void TFGerarNumJogos::showEvent(QShowEvent *e)
{
    atBoundary([&] {
        // The base class goes first, then the dialog is centred by its frame, title bar included,
        // in the part of the screen that taskbars leave free.
        QDialog::showEvent(e);
        QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            const QRect area = s->availableGeometry();
            const QRect frame = frameGeometry();
            move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
        }
    });
}
