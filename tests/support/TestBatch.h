// Included first by a generated test batch (several test files compiled as one). Each test file's
// QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN then defines the entry named by
// PALVEXO_TEST_ENTRY, which that test program's main calls, instead of main itself; the entry
// does exactly what Qt's main does.
#pragma once
#include <QTest>

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) \
int PALVEXO_TEST_ENTRY(int argc, char *argv[]) \
{ \
    TESTLIB_SELFCOVERAGE_START(#TestObject) \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
    __VA_ARGS__ \
    TestObject tc; \
    QTEST_SET_MAIN_SOURCE_PATH \
    return QTest::qExec(&tc, argc, argv); \
}
