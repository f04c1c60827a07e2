#pragma once

// A test that needs something of the machine (a PulseAudio server, an X
// server of its own, xclip, the udev socket) and does not find it tells ctest
// that it skipped, not that it passed: its run ends with kExitCode, the
// SKIP_RETURN_CODE its ctest carries (tests/extra.cmake), and ctest's summary
// lists it as skipped. scripts/test.sh fails when a test whose environment
// scripts/install-deps.sh installs is listed so.
//
//   void tst_x::initTestCase()
//   {
//       if (!server.start())
//           SKIP_FOR_ENVIRONMENT("no PulseAudio server can start here: " + server.error());
//   }
//   TEST_MAIN_TELLING_SKIPS(tst_x)           // or TEST_GUILESS_MAIN_TELLING_SKIPS
//
// A run where nothing failed and any function skipped this way ends with
// kExitCode; a failure keeps its own code. A test with its own main() returns
// environmentSkip::exitCode(QTest::qExec(...)), or kExitCode before it starts.
//
// Header-only.

#include <QString>
#include <QtTest/QtTest>

#include <cstdio>

namespace environmentSkip {

constexpr int kExitCode = 77;

inline QString &reason()
{
    static QString why;
    return why;
}

// Records why the run cannot do everything it holds; the caller then skips.
inline void record(const QString &why)
{
    if (reason().isEmpty())
        reason() = why;
}

// What the test's main() returns: kExitCode, told on stderr, after a run
// without failures that skipped for want of its environment.
inline int exitCode(int qtestResult)
{
    if (qtestResult != 0 || reason().isEmpty())
        return qtestResult;
    fprintf(stderr, "SKIP: %s\n", qPrintable(reason()));
    fflush(stderr);
    return kExitCode;
}

// Before any application object: the whole run cannot happen here.
inline int skipWholeRun(const QString &why)
{
    record(why);
    return exitCode(0);
}

} // namespace environmentSkip

#define SKIP_FOR_ENVIRONMENT(why)                                  \
    do {                                                           \
        const QString environmentSkipWhy_ = (why);                 \
        environmentSkip::record(environmentSkipWhy_);              \
        QSKIP(qPrintable(environmentSkipWhy_));                    \
    } while (false)

// QTEST_MAIN and QTEST_GUILESS_MAIN, returning environmentSkip::exitCode.
#define TEST_MAIN_TELLING_SKIPS(TestObject)                                     \
    static int environmentSkipTestMain_(int argc, char *argv[])                \
    {                                                                          \
        QTEST_MAIN_IMPL(TestObject)                                            \
    }                                                                          \
    int main(int argc, char *argv[])                                           \
    {                                                                          \
        return environmentSkip::exitCode(environmentSkipTestMain_(argc, argv)); \
    }

#define TEST_GUILESS_MAIN_TELLING_SKIPS(TestObject)                             \
    static int environmentSkipTestMain_(int argc, char *argv[])                \
    {                                                                          \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();     \
        QCoreApplication app(argc, argv);                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                               \
        TestObject tc;                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                             \
        return QTest::qExec(&tc, argc, argv);                                  \
    }                                                                          \
    int main(int argc, char *argv[])                                           \
    {                                                                          \
        return environmentSkip::exitCode(environmentSkipTestMain_(argc, argv)); \
    }
