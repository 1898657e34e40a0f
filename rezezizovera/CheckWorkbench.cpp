#include "CheckWorkbench.h"
#include "BetTextCheck.h"
#include "Games.h"
#include "LineText.h"
#include <QCloseEvent>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QStringListModel>
#include <QVBoxLayout>

CheckWorkbench *FConfereDS = nullptr;
CheckWorkbench *FConfereLF = nullptr;
CheckWorkbench *FConfereLM = nullptr;
CheckWorkbench *FConfereMS = nullptr;
CheckWorkbench *FConfereQN = nullptr;

namespace {

struct Member {
    GameCode code;
    const char *caption;
    CheckWorkbench **reference;
    CheckWorkbench *(*create)(QWidget *);
};

template <class W>
CheckWorkbench *make(QWidget *parent)
{
    return new W(parent);
}

const Member kMembers[] = {
    {GameCode::DuplaSena, "DUPLASENA", &FConfereDS, &make<TFConfereDS>},
    {GameCode::Lotofacil, "LOTOFACIL", &FConfereLF, &make<TFConfereLF>},
    {GameCode::Lotomania, "LOTOMANIA", &FConfereLM, &make<TFConfereLM>},
    {GameCode::MegaSena, "MEGASENA", &FConfereMS, &make<TFConfereMS>},
    {GameCode::Quina, "QUINA", &FConfereQN, &make<TFConfereQN>},
};

const Member *memberOf(qint64 gameCode)
{
    for (const Member &m : kMembers)
        if (qint64(m.code) == gameCode)
            return &m;
    return nullptr;
}

} // namespace

QString workbenchCaption(int gameCode)
{
    const Member *m = memberOf(gameCode);
    return m ? QString::fromLatin1(m->caption) : QString();
}

CheckWorkbench *createWorkbench(int gameCode, QWidget *parent)
{
    const Member *m = memberOf(gameCode);
    return m ? m->create(parent) : nullptr;
}

CheckWorkbench *workbenchOf(int gameCode)
{
    const Member *m = memberOf(gameCode);
    return m ? *m->reference : nullptr;
}

CheckWorkbench::CheckWorkbench(int gameCode, CheckWorkbench **reference, QWidget *parent)
    : QMdiSubWindow(parent)
    , m_game(findGame(gameCode))
    , m_reference(reference)
    , m_bets(new QStringListModel(this))
{
    Q_ASSERT(m_game);
    setAttribute(Qt::WA_DeleteOnClose);
    // A tool-window frame without frame buttons: the window is left through "Fechar".
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(workbenchCaption(gameCode));

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    lboxApostas = new QListView(content);
    lboxApostas->setObjectName(QStringLiteral("lboxApostas"));
    lboxApostas->setModel(m_bets);
    lboxApostas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lboxApostas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lboxApostas->setUniformItemSizes(true);
    layout->addWidget(lboxApostas);
    btnFechar = new QPushButton(QStringLiteral("Fechar"), content);
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    layout->addWidget(btnFechar, 0, Qt::AlignRight);
    setWidget(content);
    connect(btnFechar, &QPushButton::clicked, this, &CheckWorkbench::btnFecharClick);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &CheckWorkbench::btnFecharClick);

    *m_reference = this;
}

CheckWorkbench::~CheckWorkbench()
{
    clearReference();
}

void CheckWorkbench::clearReference()
{
    if (*m_reference == this)
        *m_reference = nullptr;
}

void CheckWorkbench::LoadFromText(const QString &text)
{
    BetTextReading reading = readBetText(text, *m_game);
    if (!reading.ok())
        throw LineFormatError(reading.message);
    ResetWorkbench();
    m_bets->setStringList(reading.lines);
}

void CheckWorkbench::ResetWorkbench()
{
    m_bets->setStringList({});
}

QStringList CheckWorkbench::betLines() const
{
    return m_bets->stringList();
}

void CheckWorkbench::btnFecharClick()
{
    close();
}

void CheckWorkbench::closeEvent(QCloseEvent *event)
{
    QMdiSubWindow::closeEvent(event);
    if (!event->isAccepted() || m_closed)
        return;
    m_closed = true;
    clearReference();
    if (OnWorkbenchClosed) {
        const ClosedEvent handler = OnWorkbenchClosed;
        handler(this);
    }
}

TFConfereDS::TFConfereDS(QWidget *parent) : CheckWorkbench(int(GameCode::DuplaSena), &FConfereDS, parent)
{
    setObjectName(QStringLiteral("FConfereDS"));
}
TFConfereLF::TFConfereLF(QWidget *parent) : CheckWorkbench(int(GameCode::Lotofacil), &FConfereLF, parent)
{
    setObjectName(QStringLiteral("FConfereLF"));
}
TFConfereLM::TFConfereLM(QWidget *parent) : CheckWorkbench(int(GameCode::Lotomania), &FConfereLM, parent)
{
    setObjectName(QStringLiteral("FConfereLM"));
}
TFConfereMS::TFConfereMS(QWidget *parent) : CheckWorkbench(int(GameCode::MegaSena), &FConfereMS, parent)
{
    setObjectName(QStringLiteral("FConfereMS"));
}
TFConfereQN::TFConfereQN(QWidget *parent) : CheckWorkbench(int(GameCode::Quina), &FConfereQN, parent)
{
    setObjectName(QStringLiteral("FConfereQN"));
}
