/*
 * Generates repeatable lottery draws, writes them to a test program folder and starts the data
 * module and main window on top of it. The draws are also kept in memory, so a test can compare
 * what a window shows with what the tables hold. Construction runs dialogs, folder, tables, data
 * module, window; destruction runs the other way.
 */
#include "StatsFixture.h"
#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

// Each ball is taken out of the pool, so a contest has no duplicates; count must not exceed the
// size of the range, or the modulo would be by zero. The generator state runs on across contests,
// so changing count or the contest list changes later draws.
QList<SeedDraw> makeDraws(const QList<int> &contests, int first, int last, int count, quint32 seed)
{
    QList<SeedDraw> out;
    quint32 x = seed;
    for (int c : contests) {
        QList<int> pool;
        for (int n = first; n <= last; ++n)
            pool << n;
        SeedDraw d{c, QDate(2024, 1, 1).addDays(c * 3), {}};
        for (int i = 0; i < count; ++i) {
            // Unsigned arithmetic wraps at 32 bits, and the shift drops the weak low bits. Seed 7
            // over 1 to 25 gives x = 3429651764, index 2, ball 3.
            x = x * 1103515245u + 12345u;
            const int at = int((x >> 8) % quint32(pool.size()));
            d.balls << pool.takeAt(at);
        }
        out << d;
    }
    return out;
}

void seedTable(TestProgramFolder &folder, const QString &table, const QString &dateField, const QList<SeedDraw> &draws)
{
    QList<QVariantMap> rows;
    for (const SeedDraw &d : draws) {
        QVariantMap r{{QStringLiteral("CONCURSO"), d.contest}, {dateField, QDateTime(d.date, QTime(0, 0))}};
        for (int i = 0; i < d.balls.size(); ++i)
            r.insert(QStringLiteral("BOLA%1").arg(i + 1), d.balls.at(i));
        rows << r;
    }
    folder.insertRows(table, rows);
}

StatsFixture::StatsFixture()
{
    dialogs = &ScriptedDialogs::installNew();
    folder = std::make_unique<TestProgramFolder>();
    QList<int> contests;
    for (int c = 1; c <= 31; ++c)
        if (c != 17)
            contests << c;
    // Built even when the tables are restored below; the fixed seeds keep lists and tables equal.
    lotofacil = makeDraws(contests, 1, 25, 15, 7);
    megaSena = makeDraws(contests, 1, 60, 6, 11);
    lotomania = makeDraws(contests, 0, 99, 20, 13);
    // 00 drawn in the last contest for sure.
    if (!lotomania.last().balls.contains(QVariant(0)))
        lotomania.last().balls[0] = 0;
    // The draws above are the same for every fixture: seeded once per test program.
    if (!folder->restoreSeeded(QStringLiteral("stats-draws"))) {
        seedTable(*folder, QStringLiteral("LOTOFACIL"), QStringLiteral("DATASORTEIO"), lotofacil);
        seedTable(*folder, QStringLiteral("MEGASENA"), QStringLiteral("DATA"), megaSena);
        seedTable(*folder, QStringLiteral("LOTOMANIA"), QStringLiteral("DATA_SORTEIO"), lotomania);
        folder->keepSeeded(QStringLiteral("stats-draws"));
    }

    dm = std::make_unique<TDM>();
    dm->DataModuleCreate();
    main = std::make_unique<TFrm_texto>();
    const struct {
        GameCode game;
        const char *name;
    } buttons[] = {{GameCode::Lotofacil, "fsb_estat1pedra"},
                   {GameCode::MegaSena, "fsb_estat1pedra_sena"},
                   {GameCode::Lotomania, "fsb_estat1pedra_lotomania"}};
    for (const auto &b : buttons) {
        auto *button = new QToolButton(main->sidePanel(b.game));
        button->setObjectName(QLatin1String(b.name));
        button->setText(QStringLiteral("Estatistica por uma dezena"));
        // addWidget returns the action that holds the button; a toolbar shows or hides a widget
        // through that action.
        main->sidePanel(b.game)->addWidget(button)->setVisible(false);
    }
    main->show();
}

StatsFixture::~StatsFixture()
{
    // The window is destroyed and its deferred deletions run while the data module and folder
    // still exist.
    main.reset();
    settle();
    dm.reset();
    folder.reset();
    Dialogs::install(nullptr);
}

// Returns null when the name is unknown or the button's parent is not a toolbar.
QAction *StatsFixture::panelButton(const QString &name) const
{
    auto *button = main->findChild<QWidget *>(name);
    auto *bar = button ? qobject_cast<QToolBar *>(button->parentWidget()) : nullptr;
    if (!bar)
        return nullptr;
    const auto actions = bar->actions();
    for (QAction *a : actions)
        if (bar->widgetForAction(a) == button)
            return a;
    return nullptr;
}

void StatsFixture::settle()
{
    // processEvents alone does not run deleteLater deletions outside an event loop. The second
    // pass catches those requested by the events just processed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
