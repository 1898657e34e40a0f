/*
 * Builds the parts of the program a results viewer leans on and takes them down in a set order.
 * The constructor installs the scripted dialogs, then makes the folder, the data module, the
 * recorder and last the main window with its hidden viewer buttons. Tests seed rows, open a viewer
 * and compare its cells through the colour helpers. The destructor drops the window first and
 * flushes deferred deletions before the data module goes, so that a closing viewer does not
 * outlive the connection it reads through.
 */
#include "ViewerFixture.h"
#include "Database.h"
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QToolButton>

ViewerFixture::ViewerFixture()
{
    dialogs = &ScriptedDialogs::installNew();
    folder = std::make_unique<TestProgramFolder>();
    dm = std::make_unique<TDM>();
    dm->DataModuleCreate();
    auto recorder = std::make_unique<Handoff::RecordingSender>();
    // The plain pointer is taken before the move; Handoff owns the recorder from then on.
    sender = recorder.get();
    Handoff::install(std::move(recorder));
    main = std::make_unique<TFrm_texto>();
    const struct {
        GameCode game;
        const char *name;
    } buttons[] = {{GameCode::Lotofacil, "fsb_result_ganha"},
                   {GameCode::Quina, "fsb_result_ganha_quina"},
                   {GameCode::MegaSena, "fsb_result_ganha_sena"},
                   {GameCode::Lotomania, "fsb_result_ganha_lotomania"},
                   {GameCode::DuplaSena, "fsb_result_ganha_duplasena"}};
    for (const auto &b : buttons) {
        auto *button = new QToolButton(main->sidePanel(b.game));
        button->setObjectName(QLatin1String(b.name));
        button->setText(QStringLiteral("Resultados e Ganhadores"));
        main->sidePanel(b.game)->addWidget(button)->setVisible(false);
    }
    main->show();
}

ViewerFixture::~ViewerFixture()
{
    main.reset();
    settle();
    Handoff::install(nullptr);
    dm.reset();
    folder.reset();
    Dialogs::install(nullptr);
}

// Returns the action and not the button, because a QToolBar shows and hides an added widget
// through its action. The result is null when no widget has that name.
QAction *ViewerFixture::panelButton(const QString &name) const
{
    auto *button = main->findChild<QWidget *>(name);
    if (!button)
        return nullptr;
    auto *bar = qobject_cast<QToolBar *>(button->parentWidget());
    const auto actions = bar->actions();
    for (QAction *a : actions)
        if (bar->widgetForAction(a) == button)
            return a;
    return nullptr;
}

void ViewerFixture::settle()
{
    // Handling ordinary events can post further deletions, so a second pass follows the first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor background(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Base);
}

QColor textColour(const QWidget *w)
{
    return w->palette().color(QPalette::Active, QPalette::Text);
}

QColor windowColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QVariantMap contestRow(const QString &contestField, int contest, const QString &dateField, const QDate &date,
                       const QStringList &numberFields, const QList<int> &numbers)
{
    QVariantMap r{{contestField, contest}, {dateField, QDateTime(date, QTime(0, 0))}};
    // Stops at the shorter list, leaving surplus fields out of the row.
    for (int i = 0; i < numberFields.size() && i < numbers.size(); ++i)
        r.insert(numberFields.at(i), numbers.at(i));
    return r;
}
