// The column mask: always empty in this program, yet its operations behave as with
// an empty mask for any file.
#include "TControlColunas.h"
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class ColumnMaskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void applyMask_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("blanks around") << " 01 02 03 " << "01 02 03 ";
        QTest::newRow("plain") << "01 02 03" << "01 02 03 ";
        QTest::newRow("inner blanks kept") << "01  02" << "01  02 ";
        QTest::newRow("empty") << "" << " ";
    }
    void applyMask()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        TControlColunas mask;
        QCOMPARE(mask.ApplyMask(line), shown);
    }

    void loadRuleForLeavesTheMaskEmpty()
    {
        QTemporaryDir dir;
        const QString bets = dir.filePath(QStringLiteral("jogos.txt"));
        QFile f(bets);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
        f.close();

        TControlColunas mask;
        for (const QString &name : {bets, dir.filePath(QStringLiteral("nao-existe.txt")), dir.path()}) {
            mask.LoadRuleFor(name);
            QVERIFY(mask.Positions().isEmpty());
            QCOMPARE(mask.ApplyMask(QStringLiteral("01 02 03")), QStringLiteral("01 02 03 "));
        }
        TControlColunas other;
        other.CopyFrom(mask);
        QVERIFY(other.Positions().isEmpty());
    }

    void unreadableFileStopsTheLoad()
    {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        QTemporaryDir dir;
        const QString bets = dir.filePath(QStringLiteral("trancado.txt"));
        QFile f(bets);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("01 02\r\n");
        f.close();
        QFile::setPermissions(bets, QFileDevice::WriteOwner);
        TControlColunas mask;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, mask.LoadRuleFor(bets));
    }
};

QTEST_APPLESS_MAIN(ColumnMaskTest)
#include "tst_column_mask.moc"
