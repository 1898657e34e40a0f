#pragma once
// A fixture database with a few contests per game (see EngineFixture), the five
// check engines created on it, scripted dialogs, and helpers to reach the controls.
#include "BetTextCheck.h"
#include "CheckEngines.h"
#include "workbench/CheckWorkbench.h"
#include "EngineFixture.h"
#include "LineText.h"
#include "ScriptedDialogs.h"
#include "TCriptografia.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <memory>

class WorkbenchFixture {
public:
    WorkbenchFixture()
        : dialogs(ScriptedDialogs::installNew())
    {
        for (int code = 1; code <= 5; ++code) {
            engines.emplace_back(newCheckEngine(code, fixture.connection()));
            if (!engines.back()->DataModuleCreate())
                qFatal("engine creation failed");
        }
    }
    ~WorkbenchFixture()
    {
        windows.clear();
        engines.clear();
        Dialogs::install(nullptr);
    }

    CheckWorkbench *open(GameCode game)
    {
        windows.emplace_back(createWorkbench(int(game)));
        return windows.back().get();
    }
    QString file(const QString &name, const QByteArray &bytes)
    {
        fixture.folder().writeFile(name, bytes);
        return fixture.folder().file(name);
    }
    GameCheckEngine *engine(GameCode game) { return checkEngineOf(int(game)); }

    EngineFixture fixture;
    ScriptedDialogs &dialogs;
    std::vector<std::unique_ptr<GameCheckEngine>> engines;
    std::vector<std::unique_ptr<CheckWorkbench>> windows;
};

// Bets as the checking program takes a received list: the bytes checked for the
// workbench's game, then taken whole. A list that is refused throws LineFormatError,
// as the reception reports it, and the workbench keeps what it had.
inline void receive(CheckWorkbench *w, QByteArray bytes)
{
    BetBytesReading reading = readBetBytes(std::move(bytes), w->game());
    if (!reading.ok())
        throw LineFormatError(reading.message);
    w->LoadCheckedLines(std::move(reading.lines));
}
inline void receive(CheckWorkbench *w, const QString &text)
{
    receive(w, text.toLatin1());
}

// A bet file's lines as the workbench reads them, one string a line.
inline QStringList fileLines(const QByteArray &bytes, bool scrambled, GameCode game, QString *error = nullptr)
{
    const BetFileLines read = readBetFileLines(bytes, scrambled, gameInfo(game));
    if (error)
        *error = read.error;
    QStringList out;
    for (qsizetype i = 0; i < read.lines.count(); ++i)
        out << read.lines.text(i);
    return out;
}

template <class T>
T *control(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

inline void press(QWidget *w, const char *name)
{
    control<QPushButton>(w, name)->click();
}

inline QString labelText(QWidget *w, const char *name)
{
    return control<QLabel>(w, name)->text();
}

inline QStringList listTexts(QWidget *w, const char *name)
{
    QStringList out;
    auto *l = control<QListWidget>(w, name);
    for (int i = 0; i < l->count(); ++i)
        out << l->item(i)->text();
    return out;
}

inline QStringList comboTexts(QWidget *w, const char *name)
{
    QStringList out;
    auto *c = control<QComboBox>(w, name);
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

inline void chooseContest(QWidget *w, int contest)
{
    auto *c = control<QComboBox>(w, "cboxConcursos");
    c->setCurrentIndex(c->findText(QString::number(contest)));
    static_cast<CheckWorkbench *>(w)->cboxConcursosChange();
}

inline QStringList headerTitles(QWidget *w, const char *name)
{
    QStringList out;
    QAbstractItemModel *m = control<QAbstractItemView>(w, name)->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// The bets of the bet table's rows as the grid shows them (the TOTAL row left out).
inline QStringList shownBets(GameCheckEngine *e)
{
    QStringList out;
    for (int r = 0; r + 1 < e->cdsAposta.recordCount(); ++r) {
        QStringList n;
        for (int c = 2; c < e->cdsAposta.fieldCount(); ++c)
            n << e->cdsAposta.rowAt(r).string(c);
        out << n.join(' ');
    }
    return out;
}

inline QList<int> betPoints(GameCheckEngine *e)
{
    QList<int> out;
    for (int r = 0; r + 1 < e->cdsAposta.recordCount(); ++r)
        out << int(e->cdsAposta.rowAt(r).integer(QStringLiteral("pontos")));
    return out;
}
