// A main window with its bars, scripted dialogs and recorders, for the completer windows.
#pragma once
#include "../bars/BarsFixture.h"
#include "BetListModel.h"
#include "BetListView.h"
#include "BetSender.h"
#include "CompleterWindow.h"
#include "HandoffSender.h"
#include "ProgramFolder.h"
#include "Services.h"
#include <QTest>

class CompleterFixture : public BarsFixture {
public:
    CompleterFixture()
    {
        // The raw pointer is taken before the move, because the move leaves the unique_ptr empty.
        // The starter below follows the same order.
        auto s = std::make_unique<Handoff::RecordingSender>();
        sender = s.get();
        Handoff::install(std::move(s));
        auto p = std::make_unique<Services::RecordingProcessStarter>();
        starter = p.get();
        Services::install(std::move(p));
        BetSender::setStartWait(0);
    }
    ~CompleterFixture()
    {
        Handoff::install(nullptr);
        Services::install(std::unique_ptr<Services::ProcessStarter>());
    }

    CompleterWindow *open(GameCode game)
    {
        CompleterWindow *w = OpenCompleter(game);
        settle();
        return w;
    }

    static CompactLines linesOf(const QStringList &texts)
    {
        CompactLines out;
        for (const QString &t : texts)
            out.append(QStringView(t));
        return out;
    }
    static QStringList textsOf(const BetListModel &m)
    {
        QStringList out;
        for (int i = 0; i < m.count(); ++i)
            out << m.text(i);
        return out;
    }

    // Files of the fixture's program folder.
    static QString file(const QString &name) { return ProgramFolder::file(name); }
    static void write(const QString &name, const QByteArray &bytes)
    {
        // WriteOnly truncates, so the bytes replace any earlier content. A failed open makes
        // QVERIFY mark the test failed and return from this helper, while the calling test runs on
        // to its next check.
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString &name)
    {
        QFile f(file(name));
        // A file that cannot be opened gives the same empty result as an empty file, so a test
        // that must tell them apart has to check for existence.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Observers of objects handed over by unique_ptr in the constructor: never delete them, and do
    // not use them after another sender or starter is installed.
    Handoff::RecordingSender *sender = nullptr;
    Services::RecordingProcessStarter *starter = nullptr;
};

// A data function's rows: one per completer window, its game in the "game" column.
inline void memberRows()
{
    // The enum travels as an int, so a test fetches an int and casts it back to GameCode.
    QTest::addColumn<int>("game");
    for (const CompleterMember *m : completerMembers())
        QTest::newRow(m->windowClass) << int(m->game);
}
