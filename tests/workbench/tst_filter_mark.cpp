// Filtering by points, fixing the filtered bets, marking at random and deleting
// marked or unmarked bets, also under a filter and a fixed subset.
#include "BetListModel.h"
#include "BetTextCheck.h"
#include "Random.h"
#include "TFFiltroApostas.h"
#include "TFMostrarMarcadas.h"
#include "WorkbenchFixture.h"
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

class FilterMarkTest : public QObject {
    Q_OBJECT
    std::unique_ptr<WorkbenchFixture> f;
    std::unique_ptr<TFFiltroApostas> filterDialog;
    std::unique_ptr<TFMostrarMarcadas> markedWindow;

    // Against contest 5 (01 02 03 04 05 07): 5 4 3 5 0 4 1 2 3 5 points.
    const QStringList bets{"01 02 03 04 05 06", "01 02 03 04 10 11", "01 02 03 10 11 12", "01 02 03 04 07 20",
                           "20 21 22 23 24 25", "01 02 03 04 30 31", "01 30 31 32 33 34", "01 02 30 31 32 33",
                           "01 02 03 30 31 32", "02 03 04 05 07 40"};

    CheckWorkbench *loaded()
    {
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, bets.join("\r\n"));
        chooseContest(w, 5);
        return w;
    }
    void filter(CheckWorkbench *w, std::initializer_list<int> ticked)
    {
        QTimer::singleShot(0, filterDialog.get(), [this, ticked] {
            for (int k = 0; k <= 20; ++k)
                filterDialog->box(k)->setChecked(false);
            for (int k : ticked)
                filterDialog->box(k)->setChecked(true);
            filterDialog->findChild<QPushButton *>(QStringLiteral("btnSelecionar"))->click();
        });
        press(w, "btnFiltrarApostas");
    }
    static QList<int> selected(CheckWorkbench *w) { return w->betList()->selectedRows(); }
    // The picks of taking rows out of a list, one at a time, from the seed.
    static QList<int> literalPicks(quint32 seed, int n, int m)
    {
        Random::setSeed(seed);
        QList<int> left;
        for (int i = 1; i <= n; ++i)
            left << i;
        QList<int> picks;
        for (int k = 0; k < m; ++k)
            picks << left.takeAt(Random::below(int(left.size())));
        std::sort(picks.begin(), picks.end());
        return picks;
    }
    // 1,000 Mega-Sena bets of six numbers, a run of five and one more.
    static QStringList thousandBets()
    {
        QStringList lines;
        for (int i = 0; i < 1000; ++i) {
            const int a = 1 + i % 50;
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(a, 2, 10, QChar('0'))
                         .arg(a + 1, 2, 10, QChar('0'))
                         .arg(a + 2, 2, 10, QChar('0'))
                         .arg(a + 3, 2, 10, QChar('0'))
                         .arg(a + 4, 2, 10, QChar('0'))
                         .arg(a + 5 + (i / 50) % 5, 2, 10, QChar('0'));
        }
        return lines;
    }
    static void choose(CheckWorkbench *w, const char *radio) { control<QRadioButton>(w, radio)->setChecked(true); }
    static void mark(CheckWorkbench *w, int m, quint32 seed)
    {
        control<QSpinBox>(w, "spinMarcarLinhas")->setValue(m);
        Random::setSeed(seed);
        press(w, "btnMarcarLinhas");
    }

private slots:
    void init()
    {
        f = std::make_unique<WorkbenchFixture>();
        filterDialog = std::make_unique<TFFiltroApostas>();
        markedWindow = std::make_unique<TFMostrarMarcadas>();
    }
    void cleanup()
    {
        markedWindow.reset();
        filterDialog.reset();
        f.reset();
    }

    void filterFixAndReload()
    {
        // The filter buttons wait for a check: bets alone do not enable them.
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, bets.join("\r\n"));
        QVERIFY(!control<QPushButton>(w, "btnFiltrarApostas")->isEnabled());
        chooseContest(w, 5);
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        filter(w, {4, 5});
        QCOMPARE(w->filterText(), QStringLiteral("nr='TOTAL' or pontos=4 or pontos=5"));
        QCOMPARE(w->betCountText(), QStringLiteral("5 apostas de 6 dezenas"));
        QCOMPARE(betPoints(e), (QList<int>{5, 4, 5, 4, 5}));
        QVERIFY(control<QPushButton>(w, "btnFixarFiltradas")->isEnabled());

        press(w, "btnFixarFiltradas");
        QVERIFY(w->subsetFixed());
        QVERIFY(!e->cdsAposta.isFiltered());
        QCOMPARE(w->betList()->count(), 10);   // the list keeps every bet
        chooseContest(w, 1);                   // 10 20 30 40 50 60
        QCOMPARE(betPoints(e), (QList<int>{0, 1, 1, 1, 1}));
        QVERIFY(!shownBets(e).isEmpty());
        QCOMPARE(shownBets(e).last(), bets.last());

        press(w, "btnRecarregarOriginais");
        QVERIFY(!w->subsetFixed());
        QCOMPARE(e->BetCount(), 10);
        QCOMPARE(betPoints(e), (QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));   // checked again

        filter(w, {});   // nothing ticked: every bet again
        QVERIFY(!e->cdsAposta.isFiltered());
        QCOMPARE(w->filterText(), QString());

        // Deleting a bet outside a fixed subset keeps the whole subset, its first line too.
        filter(w, {0});   // against contest 1 only bet 1 misses everything
        press(w, "btnFixarFiltradas");
        QCOMPARE(e->BetCount(), 1);
        w->betList()->setSelected(1, true);
        choose(w, "radioMarcadas");
        press(w, "btnExcluirMarcadosOuNao");
        QCOMPARE(w->betList()->count(), 9);
        QVERIFY(w->subsetFixed());
        QCOMPARE(shownBets(e), QStringList{bets.first()});
    }

    void seededMarksAndDeletion()
    {
        CheckWorkbench *w = loaded();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        const QList<int> picks = literalPicks(2026, 10, 3);
        mark(w, 3, 2026);
        QList<int> rows;
        for (int p : picks)
            rows << p - 1;
        QCOMPARE(selected(w), rows);
        QCOMPARE(e->cdsMarcadas.recordCount(), 4);
        QCOMPARE(e->cdsMarcadas.rowAt(3).string(0), QStringLiteral("TOTAL"));
        QVERIFY(markedWindow->isVisible());

        // More than shown: refused, marks stay.
        control<QSpinBox>(w, "spinMarcarLinhas")->setMaximum(100);
        control<QSpinBox>(w, "spinMarcarLinhas")->setValue(11);
        press(w, "btnMarcarLinhas");
        QVERIFY(!f->dialogs.shown().isEmpty());
        QVERIFY(f->dialogs.shown().last().text.startsWith(QStringLiteral("Nr. de apostas a marcar maior")));
        QCOMPARE(selected(w), rows);

        choose(w, "radioNaoMarcadas");
        press(w, "btnExcluirMarcadosOuNao");
        QStringList keptLines;
        for (int p : picks)
            keptLines << bets[p - 1];
        QCOMPARE(w->betLines(), keptLines);
        QCOMPARE(e->BetCount(), 3);
        QCOMPARE(e->cdsMarcadas.recordCount(), 0);
        QCOMPARE(shownBets(e), keptLines);   // the table is of the kept bets, in their order
        // The check after deleting counts every bet left and keeps one totals row.
        const QList<int> points{5, 4, 3, 5, 0, 4, 1, 2, 3, 5};
        QList<int> keptPoints;
        for (int p : picks)
            keptPoints << points[p - 1];
        QCOMPARE(betPoints(e), keptPoints);
        QStringList pointRows;
        for (int r = 0; r < e->cdsPontos.recordCount(); ++r)
            pointRows << e->cdsPontos.rowAt(r).string(e->cdsPontos.fieldIndex(QStringLiteral("nr"))).trimmed();
        QCOMPARE(pointRows.count(QStringLiteral("TOTAL")), 1);
        QCOMPARE(pointRows.size(), 4);

        control<QSpinBox>(w, "spinMarcarLinhas")->setValue(3);
        press(w, "btnMarcarLinhas");
        choose(w, "radioMarcadas");
        press(w, "btnExcluirMarcadosOuNao");
        QVERIFY(w->betLines().isEmpty());
        QVERIFY(!e->cdsAposta.isOpen());   // reset

        // Desmarcar hides the window and clears the marks.
        receive(w, bets.join("\r\n"));
        mark(w, 2, 7);
        choose(w, "radioMarcadas");
        QVERIFY(e->cdsMarcadas.recordCount() > 0);
        press(w, "btnDesmarcarTodas");
        QVERIFY(selected(w).isEmpty());
        QVERIFY(!control<QRadioButton>(w, "radioMarcadas")->isChecked());
        QVERIFY(!control<QRadioButton>(w, "radioNaoMarcadas")->isChecked());
        QCOMPARE(e->cdsMarcadas.recordCount(), 0);
        QVERIFY(!markedWindow->isVisible());
        QCOMPARE(control<QSpinBox>(w, "spinMarcarLinhas")->value(), 0);
    }

    // "Excluir" with neither "Marcadas" nor "Não Marcadas" chosen deletes nothing but
    // still clears the marks and the marked-bets table.
    void deletingWithNoChoiceOnlyClearsTheMarks()
    {
        CheckWorkbench *w = loaded();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        mark(w, 3, 2026);
        QCOMPARE(selected(w).size(), 3);
        QCOMPARE(e->cdsMarcadas.recordCount(), 4);
        press(w, "btnExcluirMarcadosOuNao");
        QCOMPARE(w->betLines(), bets);
        QCOMPARE(e->BetCount(), 10);
        QVERIFY(selected(w).isEmpty());
        QCOMPARE(e->cdsMarcadas.recordCount(), 0);
    }

    // Under a filter, every new check or rewrite moves bets in or out of view: the count
    // and the column totals follow the rows shown, a filter that shows no bet still
    // checks, and a new list comes in unfiltered.
    void filterFollowsNewPointsAndEndsWithTheList()
    {
        CheckWorkbench *w = loaded();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        const auto totalsOfShownRows = [e](const QSet<QString> &drawn) {
            const MemoryTable &t = e->cdsAposta;
            const int rows = t.recordCount();
            QStringList want, shown;
            for (int c = 2; c < t.fieldCount(); ++c) {
                int hits = 0;
                for (int r = 0; r + 1 < rows; ++r)
                    hits += drawn.contains(t.rowAt(r).string(c));
                want << QString::number(hits);
                shown << t.rowAt(rows - 1).string(c);
            }
            return shown == want;
        };
        filter(w, {1});
        QCOMPARE(w->betCountText(), QStringLiteral("Uma aposta de 6 dezenas"));
        chooseContest(w, 1);   // 10 20 30 40 50 60: nine bets of 1 point
        QCOMPARE(w->betCountText(), QStringLiteral("9 apostas de 6 dezenas"));
        QVERIFY(totalsOfShownRows({"10", "20", "30", "40", "50", "60"}));

        filter(w, {4, 5});
        QCOMPARE(w->betCountText(), QStringLiteral("Nenhuma aposta de 6 dezenas"));
        chooseContest(w, 5);   // nothing shown, yet every bet is checked
        QCOMPARE(betPoints(e), (QList<int>{5, 4, 5, 4, 5}));
        QCOMPARE(w->betCountText(), QStringLiteral("5 apostas de 6 dezenas"));
        QVERIFY(totalsOfShownRows({"01", "02", "03", "04", "05", "07"}));

        press(w, "btnOrdenarApostas");   // every bet back to 0 points
        QCOMPARE(e->BetCount(), 0);
        QCOMPARE(w->betCountText(), QStringLiteral("Nenhuma aposta de 6 dezenas"));

        receive(w, QStringLiteral("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n"));
        QVERIFY(!e->cdsAposta.isFiltered());
        QCOMPARE(e->BetCount(), 2);
        QCOMPARE(w->betCountText(), QStringLiteral("2 apostas de 6 dezenas"));
    }

    // The pool as one bet replaces the list: a subset fixed from the former list is gone.
    void poolAsOneBetDropsAFixedSubset()
    {
        CheckWorkbench *w = loaded();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        filter(w, {4, 5});
        press(w, "btnFixarFiltradas");
        QVERIFY(w->subsetFixed());
        press(w, "btnMatrizParaConferencia");
        QVERIFY(!w->subsetFixed());
        QCOMPARE(w->betLines().size(), 1);
        QCOMPARE(e->BetCount(), 1);
        press(w, "btnOrdenarApostas");
        QCOMPARE(e->BetCount(), 1);
        QCOMPARE(w->lineOfRow(1), 0);
    }

    // A filtered table keeps the filter panel enabled even with no drawn numbers, so the
    // filter can always be taken off again.
    void filteredTableKeepsTheFilterButtons()
    {
        CheckWorkbench *w = loaded();
        filter(w, {4, 5});
        press(w, "btnLimparResultado");
        filter(w, {5});
        QVERIFY(f->engine(GameCode::MegaSena)->cdsAposta.isFiltered());
        for (const char *button : {"btnFiltrarApostas", "btnSalvarFiltradas", "btnFixarFiltradas", "btnRecarregarOriginais"})
            QVERIFY2(control<QPushButton>(w, button)->isEnabled(), button);
    }

    // A list of many rows (the draws cross words of 64 rows, the last one partly
    // used): the picks are the literal ones, the marked rows are their bets, follow a
    // recheck, and "TOTAL" counts the drawn numbers per field.
    void manyMarksFollowARecheck()
    {
        const QStringList lines = thousandBets();
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, lines.join("\r\n"));
        chooseContest(w, 5);
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        const QList<int> picks = literalPicks(7, 1000, 777);
        mark(w, 777, 7);
        QList<int> rows;
        for (int p : picks)
            rows << p - 1;
        QCOMPARE(selected(w), rows);
        const MemoryTable &m = e->cdsMarcadas;
        QCOMPARE(m.recordCount(), 778);

        chooseContest(w, 1);   // 10 20 30 40 50 60
        const QStringList drawn{"10", "20", "30", "40", "50", "60"};
        std::vector<int> totals(6, 0);
        for (int j = 0; j < picks.size(); ++j) {
            const Row r = m.rowAt(j);
            QCOMPARE(r.string(0), QString::number(picks[j]));
            const QStringList numbers = lines.at(picks[j] - 1).split(' ');
            QStringList shown;
            for (int c = 2; c < 8; ++c) {
                shown << r.string(c);
                totals[size_t(c - 2)] += drawn.contains(r.string(c));
            }
            QCOMPARE(shown, numbers);
            QCOMPARE(r.integer(1), e->cdsAposta.rowAt(picks[j] - 1).integer(1));
        }
        QCOMPARE(m.rowAt(777).string(0), QStringLiteral("TOTAL"));

        // The window's totals count the draw it was shown with.
        mark(w, 777, 7);
        for (int c = 2; c < 8; ++c)
            QCOMPARE(m.rowAt(777).string(c), QString::number(totals[size_t(c - 2)]));
    }

    // Deleting from a long list of one line length (its lines closed up in place, the
    // kept bets' table made from the masks): exactly the other bets stay, in order, with
    // the points of a recheck, nothing marked; a new marking reads the kept bets.
    void deletingFromALongListKeepsExactlyTheOtherBets()
    {
        const QStringList lines = thousandBets();
        const QStringList drawn{"01", "02", "03", "04", "05", "07"};   // contest 5
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        // Received as the receiver hands a list over (with the masks its reading made)
        // and as lines alone.
        for (const auto &[radio, withMasks] : {std::pair{"radioMarcadas", true}, {"radioNaoMarcadas", true},
                                               {"radioMarcadas", false}, {"radioNaoMarcadas", false}}) {
            BetBytesReading reading = readBetBytes(lines.join("\r\n").toLatin1(), w->game());
            QVERIFY(reading.ok());
            w->LoadCheckedLines(std::move(reading.lines), withMasks ? std::move(reading.masks) : BetMasks());
            chooseContest(w, 5);
            GameCheckEngine *e = f->engine(GameCode::MegaSena);
            const QList<int> picks = literalPicks(11, 1000, 400);
            mark(w, 400, 11);
            choose(w, radio);
            press(w, "btnExcluirMarcadosOuNao");
            const bool dropMarked = QByteArray(radio) == "radioMarcadas";
            QStringList kept;
            QList<int> points;
            for (int i = 0; i < lines.size(); ++i) {
                if (picks.contains(i + 1) == dropMarked)
                    continue;
                kept << lines.at(i);
                int hits = 0;
                for (const QString &n : lines.at(i).split(' '))
                    hits += drawn.contains(n);
                points << hits;
            }
            QCOMPARE(w->betLines(), kept);
            QCOMPARE(e->BetCount(), int(kept.size()));
            QCOMPARE(shownBets(e), kept);
            QCOMPARE(betPoints(e), points);
            QVERIFY(selected(w).isEmpty());
            QCOMPARE(w->betList()->itemIndex(), -1);
            QCOMPARE(w->betCountText(), QStringLiteral("%1 apostas de 6 dezenas").arg(kept.size()));

            const QList<int> again = literalPicks(3, int(kept.size()), 5);
            mark(w, 5, 3);
            const MemoryTable &m = e->cdsMarcadas;
            QCOMPARE(m.recordCount(), 6);
            QCOMPARE(markedWindow->boundTable(), &m);
            for (int j = 0; j < again.size(); ++j) {
                QStringList shown;
                for (int c = 2; c < 8; ++c)
                    shown << m.rowAt(j).string(c);
                QCOMPARE(shown.join(' '), kept.at(again[j] - 1));
                QCOMPARE(int(m.rowAt(j).integer(1)), points.at(again[j] - 1));
            }
        }
    }

    // A list long enough for three levels of counts of rows left (over 4,096 rows): the
    // marked lines are the literal picks for one, half and every bet.
    void longListMarksAreTheLiteralPicks()
    {
        const int n = 9000;
        QStringList lines;
        for (int i = 0; i < n; ++i)
            lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(1 + i % 40, 2, 10, QChar('0'))
                         .arg(41 + i % 3, 2, 10, QChar('0'))
                         .arg(44 + i % 3, 2, 10, QChar('0'))
                         .arg(47 + i % 5, 2, 10, QChar('0'))
                         .arg(52 + i % 4, 2, 10, QChar('0'))
                         .arg(56 + i % 5, 2, 10, QChar('0'));
        CheckWorkbench *w = f->open(GameCode::MegaSena);
        receive(w, lines.join("\r\n"));
        chooseContest(w, 5);
        for (const auto &[m, seed] : {std::pair{1, 3u}, {n / 2, 9u}, {n, 1u}}) {
            const QList<int> picks = literalPicks(seed, n, m);
            mark(w, m, seed);
            QList<int> rows;
            for (int p : picks)
                rows << p - 1;
            QCOMPARE(selected(w), rows);
        }
    }

    // Under a filter and under a fixed subset the marked rows are the bets they show.
    void marksFollowTheBetsUnderAFilterAndASubset()
    {
        CheckWorkbench *w = loaded();
        GameCheckEngine *e = f->engine(GameCode::MegaSena);
        filter(w, {4, 5});   // rows: bets 1, 2, 4, 6, 10
        const QList<int> filteredLines{0, 1, 3, 5, 9};
        const QList<int> picks = literalPicks(99, 5, 2);
        mark(w, 2, 99);
        QList<int> expected;
        for (int p : picks)
            expected << filteredLines[p - 1];
        QCOMPARE(selected(w), expected);
        // The green rows are the marked bets.
        QAbstractItemModel *grid = control<QAbstractItemView>(w, "dbgApostas")->model();
        for (int r = 0; r < 5; ++r) {
            const bool green = grid->index(r, 7).data(Qt::BackgroundRole).value<QColor>() == QColor(Qt::darkGreen);
            QCOMPARE(green, picks.contains(r + 1) && grid->index(r, 7).data().toString() != QStringLiteral("07"));
        }

        choose(w, "radioMarcadas");
        press(w, "btnExcluirMarcadosOuNao");
        QStringList left = bets;
        for (int i = expected.size() - 1; i >= 0; --i)
            left.removeAt(expected[i]);
        QCOMPARE(w->betLines(), left);
        QCOMPARE(w->filterText(), QStringLiteral("nr='TOTAL' or pontos=4 or pontos=5"));
        QCOMPARE(e->BetCount(), 3);   // the filter stays set

        // A fixed subset: marks and deletion go by the subset's own lines.
        press(w, "btnFixarFiltradas");
        mark(w, 1, 5);
        const int line = selected(w).value(0, -1);
        QVERIFY(line >= 0);
        const QString gone = w->betLines().at(line);
        choose(w, "radioMarcadas");
        press(w, "btnExcluirMarcadosOuNao");
        QVERIFY(!w->betLines().contains(gone));
        QCOMPARE(w->betLines().size(), left.size() - 1);
        QVERIFY(w->subsetFixed());
        QCOMPARE(e->BetCount(), 2);

        // Sorting under a fixed subset sorts the list and shows the subset in its new order.
        QStringList subset = shownBets(e);
        press(w, "btnOrdenarApostas");
        std::sort(subset.begin(), subset.end());
        QCOMPARE(shownBets(e), subset);
        QVERIFY(w->subsetFixed());
        QStringList sorted = w->betLines();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(w->betLines(), sorted);
    }

    void savedFilteredBetsReadBack()
    {
        CheckWorkbench *w = loaded();
        filter(w, {3});
        const QString name = f->fixture.folder().file(QStringLiteral("x.dat"));
        f->dialogs.answerText(name);
        press(w, "btnSalvarFiltradas");
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(fileLines(file.readAll(), true, GameCode::MegaSena), (QStringList{bets[2], bets[8]}));

        // Overwrite answered No: the bytes stay.
        file.close();
        QFile::resize(name, 0);
        f->dialogs.answerText(name);
        f->dialogs.answer(Dialogs::No);
        press(w, "btnSalvarFiltradas");
        QCOMPARE(QFileInfo(name).size(), qint64(0));
        QVERIFY(!f->dialogs.shown().isEmpty());
        QVERIFY(f->dialogs.shown().last().text.endsWith(QStringLiteral(" já existe. Deseja sobregravar.")));
    }
};

QTEST_MAIN(FilterMarkTest)
#include "tst_filter_mark.moc"
