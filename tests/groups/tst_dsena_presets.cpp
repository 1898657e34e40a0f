// The Dupla Sena "Retirar Pedras" strategies that the page shows: what each run sends, its
// guard, its repeat spin and the window it leaves.
#include "CompositeTestSupport.h"
#include "TFGerarNumJogos.h"
#include "TFTrevanorcomposto_dsena.h"

#include <QSet>
#include <QtTest>

using namespace CompositeSteps;

namespace {

QList<QStringList> sentGames(const Handoff::RecordingSender::Sent &s)
{
    QList<QStringList> out;
    for (const QString &line : QString::fromLatin1(s.text).split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                                                 Qt::SkipEmptyParts))
        out << line.split(u' ', Qt::SkipEmptyParts);
    return out;
}

} // namespace

class DuplaSenaPresetsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<GroupsFixture> f;

    TFTrevanorcomposto_dsena *open()
    {
        auto *w = OpenToolWindow<TFTrevanorcomposto_dsena>();
        GroupsFixture::settle();
        f->dialogs->clear();
        f->sender->sent.clear();
        return w;
    }

private slots:
    void initTestCase() { f = std::make_unique<GroupsFixture>(); }
    void cleanupTestCase() { f.reset(); }
    void cleanup()
    {
        CloseAllToolWindows();
        GroupsFixture::settle();
        f->dialogs->clear();
    }

    void eachRowSends_data()
    {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rounds");
        QTest::newRow("20, one round") << "rb_eliminar20" << "spb_elimina20" << 30 << 1;
        QTest::newRow("30, three rounds") << "rb_eliminar30" << "spb_elimina30" << 20 << 3;
        QTest::newRow("40, one round") << "rb_eliminar40" << "spb_elimina40" << 10 << 1;
    }
    void eachRowSends()
    {
        QFETCH(QString, radio);
        QFETCH(QString, button);
        QFETCH(int, size);
        QFETCH(int, rounds);
        auto *w = open();
        QVERIFY(w->lintPresets().isEmpty());
        w->names().press(radio);
        QVERIFY(!w->names().widget(QStringLiteral("SpinEdit1"))->isHidden());
        QVERIFY(w->spinNrGrupos->isHidden());
        w->names().setValue(QStringLiteral("SpinEdit1"), rounds);
        w->names().press(button);
        QVERIFY2(f->dialogs->shown().isEmpty(), qPrintable(f->dialogs->texts().join(u'|')));
        QCOMPARE(f->sender->sent.size(), 1);
        QCOMPARE(f->sender->sent.first().gameCode, quint32(GameCode::DuplaSena));
        const QList<QStringList> sent = sentGames(f->sender->sent.first());
        QCOMPARE(sent.size(), 10 * rounds);
        // Per build: five disjoint groups of ten covering 1 … 50.
        const int perBuild = size == 10 ? 5 : 10;
        for (int b = 0; b < sent.size() / perBuild; ++b) {
            QSet<QString> all;
            for (int i = 0; i < perBuild; ++i) {
                const QStringList &g = sent[b * perBuild + i];
                QCOMPARE(QSet<QString>(g.begin(), g.end()).size(), size);
                for (const QString &n : g)
                    all.insert(n);
            }
            QCOMPARE(all.size(), 50);
        }
        // Put back: anchor chosen, D 1, boxes empty, keep 2 off, the dialog asking again.
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
        QCOMPARE(w->spinDezenasPorJogo->value(), 1);
        for (int b = 1; b <= 11; ++b)
            QVERIFY(w->box(b).isEmpty());
        QVERIFY(!w->keepBox(2)->isChecked());
        QVERIFY(!FGerarNumJogos->RadioButton1->isChecked());
        QVERIFY(!w->PageControl1->isHidden());
        QVERIFY(w->names().widget(QStringLiteral("SpinEdit1"))->isHidden());
        QVERIFY(!w->spinNrGrupos->isHidden());
    }

    void guardsAndNoRound()
    {
        auto *w = open();
        w->names().press(QStringLiteral("rb_eliminar20"));
        sizes(w, 0, 1, 2, 1);
        click(w, {3, 4});
        w->names().press(QStringLiteral("spb_elimina30"));
        QCOMPARE(f->dialogs->texts(),
                 QStringList{QString::fromUtf8("Você deve marcar o campo,Eliminar30 pedras primeiro")});
        QCOMPARE(w->pad().MarkedNumberCount(), 0);   // the pad cleared first
        QVERIFY(f->sender->sent.isEmpty());
        f->dialogs->clear();
        w->names().press(QStringLiteral("rb_eliminar30"));
        w->names().setValue(QStringLiteral("SpinEdit1"), 0);
        w->names().press(QStringLiteral("spb_elimina30"));
        QCOMPARE(f->dialogs->texts(), QStringList{QStringLiteral("Carregue um arquivo para poder enviar")});
        QVERIFY(f->sender->sent.isEmpty());
        QVERIFY(w->names().control<QRadioButton>(QStringLiteral("RadioButton2"))->isChecked());
    }
};

QTEST_MAIN(DuplaSenaPresetsTest)
#include "tst_dsena_presets.moc"
