/*
 * Builds the statistics fixture, installs recorders for the handoff sender and the process
 * starter, then adds 20 Quina and 20 Dupla Sena contests. The destructor takes these replacements
 * out again, so they do not outlive the fixture. Fixed seeds make the draws repeat from run to
 * run.
 */
#include "FinderFixture.h"
#include "BetSender.h"

FinderFixture::FinderFixture()
{
    f = std::make_unique<StatsFixture>();
    auto rec = std::make_unique<Handoff::RecordingSender>();
    // Taken before the move, which leaves rec null; the pointer is only borrowed from then on.
    sender = rec.get();
    Handoff::install(std::move(rec));
    auto st = std::make_unique<Services::RecordingProcessStarter>();
    starter = st.get();
    Services::install(std::move(st));
    BetSender::setStartWait(0);
    QList<int> contests;
    for (int c = 1; c <= 20; ++c)
        contests << c;
    quina = makeDraws(contests, 1, 80, 5, 21);
    QList<QVariantMap> rows;
    for (const SeedDraw &d : quina) {
        QVariantMap r{{"RESULTADO", d.contest}, {"DATA", QDateTime(d.date, QTime(0, 0))}};
        for (int i = 0; i < 5; ++i)
            r.insert(QStringLiteral("BOLA%1").arg(i + 1), d.balls[i]);
        rows << r;
    }
    f->folder->insertRows("QUINA_L", rows);
    duplaFirst = makeDraws(contests, 1, 50, 6, 31);
    const QList<SeedDraw> second = makeDraws(contests, 1, 50, 6, 41);
    rows.clear();
    for (int i = 0; i < duplaFirst.size(); ++i) {
        QVariantMap r{{"CONCURSO", duplaFirst[i].contest}, {"DATA", QDateTime(duplaFirst[i].date, QTime(0, 0))}};
        for (int b = 0; b < 6; ++b) {
            // Gives BOLA11 to BOLA16 for the first draw, BOLA21 to BOLA26 for the second.
            r.insert(QStringLiteral("BOLA1%1").arg(b + 1), duplaFirst[i].balls[b]);
            r.insert(QStringLiteral("BOLA2%1").arg(b + 1), second[i].balls[b]);
        }
        rows << r;
    }
    f->folder->insertRows("DUPLASENA", rows);
}

FinderFixture::~FinderFixture()
{
    // The windows go first, while the recorders are still installed.
    f.reset();
    Handoff::install(nullptr);
    Services::install(std::unique_ptr<Services::ProcessStarter>());
    BetSender::setStartWait(BetSender::DefaultStartWaitMs);
}
