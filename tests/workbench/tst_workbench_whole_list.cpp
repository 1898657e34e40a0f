// The workbench's buttons that work on the whole bet list, pressed on a list of 100,000
// bets: none may make an allocation per line (a string per line, a list of strings).
// Such work takes seconds and gigabytes at the whole Lotofacil space and, on the
// window's thread, holds the window for as long. Memory allocations are counted, not
// time, so a loaded machine cannot make the check fail.
#include "BetListModel.h"
#include "ProgramFolder.h"
#include "SuperConfere.h"
#include "WorkbenchFixture.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <atomic>
#include <cstdlib>
#include <functional>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

} // namespace

extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
extern "C" void *__libc_realloc(void *, size_t);

// Every allocation of the process (Qt's containers and operator new end here) is
// counted while a button runs.
extern "C" void *malloc(size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
extern "C" void *calloc(size_t n, size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
extern "C" void *realloc(void *p, size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}

class WorkbenchWholeListTest : public QObject {
    Q_OBJECT
    static constexpr int Lines = 100000;

    // The first bets of Lotofacil in order, each written from its highest number down.
    static QByteArray bets()
    {
        QByteArray out;
        std::array<int, 15> c{};
        for (int i = 0; i < 15; ++i)
            c[size_t(i)] = i + 1;
        for (int n = 0; n < Lines; ++n) {
            for (int i = 14; i >= 0; --i) {
                out += char('0' + c[size_t(i)] / 10);
                out += char('0' + c[size_t(i)] % 10);
                out += i > 0 ? ' ' : '\r';
            }
            out += '\n';
            int i = 14;
            while (i >= 0 && c[size_t(i)] == 25 - (14 - i))
                --i;
            ++c[size_t(i)];
            for (int j = i + 1; j < 15; ++j)
                c[size_t(j)] = c[size_t(j - 1)] + 1;
        }
        return out;
    }

private slots:
    void noAllocationPerLine_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("setup");
        enum { None, Marked, Contest };
        QTest::newRow("Salvar Como") << "btnSalvarApostas" << int(None);
        QTest::newRow("Salvar Como, the marked ones") << "btnSalvarApostas" << int(Marked);
        QTest::newRow("Salvar Jogos interno") << "btn_composto" << int(None);
        QTest::newRow("Ordenar Dezenas") << "btnOrdenarDezenas" << int(None);
        QTest::newRow("Ordenar Apostas") << "btnOrdenarApostas" << int(None);
        QTest::newRow("Conferir") << "btnConferirMeuResultado" << int(Contest);
        QTest::newRow("Marcar") << "btnMarcarLinhas" << int(None);
        QTest::newRow("Desmarcar todas") << "btnDesmarcarTodas" << int(Marked);
        QTest::newRow("Excluir marcadas") << "btnExcluirMarcadosOuNao" << int(Marked);
        QTest::newRow("Salvar filtradas") << "btnSalvarFiltradas" << int(None);
        QTest::newRow("Fixar filtradas") << "btnFixarFiltradas" << int(None);
        QTest::newRow("Recarregar originais") << "btnRecarregarOriginais" << int(None);
        // The ranking window: opened with the list, its sort, the list handed back.
        QTest::newRow("Super Conferencia") << "btnAbrirSuperConferencia" << int(None);
        QTest::newRow("Super Conferencia: Ordenar Dezenas") << "super:btnOrdenarDezenas" << int(None);
        QTest::newRow("Super Conferencia: Conferencia") << "super:btnConferencia" << int(None);
    }

    void noAllocationPerLine()
    {
        QFETCH(QString, button);
        QFETCH(int, setup);
        WorkbenchFixture f;
        CheckWorkbench *w = f.open(GameCode::Lotofacil);
        w->show();
        receive(w, bets());
        QCOMPARE(w->betList()->count(), Lines);
        if (setup == 1) {
            for (int row = 0; row < Lines; row += 2)
                w->betList()->setSelected(row, true);
            control<QRadioButton>(w, "radioMarcadas")->setChecked(true);
        } else if (setup == 2) {
            auto *contests = control<QComboBox>(w, "cboxConcursos");
            contests->setCurrentIndex(0);
            w->cboxConcursosChange();
        }
        control<QSpinBox>(w, "spinMarcarLinhas")->setValue(Lines / 2);
        QWidget *window = w;
        if (button.startsWith(QLatin1String("super:"))) {
            press(w, "btnAbrirSuperConferencia");
            window = superConfereOf(int(GameCode::Lotofacil));
            QVERIFY(window);
            button = button.mid(6);
        }
        f.dialogs.answerText(f.fixture.folder().file(QStringLiteral("lista.txt")));
        f.dialogs.answer(Dialogs::Yes);
        QCoreApplication::processEvents();
        g_allocations = 0;
        g_counting = true;
        press(window, button.toLatin1().constData());
        QCoreApplication::processEvents();
        g_counting = false;
        closeSuperConfere(int(GameCode::Lotofacil));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long long made = g_allocations;
        // What the window does whatever the list (paints, timers) stays far below a line's worth.
        QVERIFY2(made < Lines / 2, qPrintable(QStringLiteral("%1 allocations for %2 lines").arg(made).arg(Lines)));
    }
};

QTEST_MAIN(WorkbenchWholeListTest)
#include "tst_workbench_whole_list.moc"
