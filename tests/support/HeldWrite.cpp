/*
 * Holds a database write open from a worker thread: the constructor waits up to 20 seconds for the
 * write to run or fail, and release() sets the flag that the worker polls every 20 ms before its
 * write unit leaves scope.
 */
#include "HeldWrite.h"
#include "Database.h"
#include <QElapsedTimer>
#include <QTest>
#include <QThread>

HeldWrite::HeldWrite(const QString &databaseFile, const QString &statement)
{
    const QString name = QStringLiteral("held-write-%1").arg(quintptr(this));
    m_thread.reset(QThread::create([this, name, databaseFile, statement] {
        try {
            QSqlDatabase db = Db::connect(name, databaseFile);
            Db::WriteUnit unit(db);
            Db::exec(db, statement);
            m_held = true;
            QElapsedTimer t;
            t.start();
            while (!m_release && t.elapsed() < 30000)
                QThread::msleep(20);
        } catch (const std::exception &) {
            m_failed = true;
        }
        // Comes after the try block, so unit and db are already gone when the connection is
        // dropped.
        Db::disconnect(name);
    }));
    m_thread->start();
    // held() tells the test whether it came.
    (void)QTest::qWaitFor([this] { return m_held || m_failed; }, 20000);
}

HeldWrite::~HeldWrite()
{
    release();
}

void HeldWrite::release()
{
    m_release = true;
    m_thread->wait(40000);
}
