#pragma once
// The test classes of many files share one executable and one main (testmain.cpp). Each
// file registers its class under the stem of its file name, and the executable runs the
// one named first on its command line; the rest goes to Qt Test:
//
//   tarvel-tests-widgets tst_mainwindow -v2 someTestFunction
//
// TARVEL_TEST_MAIN, TARVEL_TEST_GUILESS_MAIN and TARVEL_TEST_APPLESS_MAIN stand where
// QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN would, and set up the same
// application object before the test object is made.

#include <QCoreApplication>
#include <QTest>
#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

#include <type_traits>

namespace tarvel::testing {

using TestRunner = int (*)(int argc, char **argv);

// Registers run under the stem of sourceFile ("tst_barcode" for ".../tst_barcode.cpp").
// A stem registered twice ends the program at start.
bool registerTest(const char *sourceFile, TestRunner run);

struct NoApplication
{
};

#ifdef QT_TESTCASE_BUILDDIR
inline void setSourcePath(const char *sourceFile)
{
    QTest::setMainSourcePath(sourceFile, QT_TESTCASE_BUILDDIR);
}
#else
inline void setSourcePath(const char *sourceFile)
{
    QTest::setMainSourcePath(sourceFile);
}
#endif

template <class TestObject, class Application>
int runTestObject(int argc, char **argv, const char *sourceFile)
{
    QTest::Internal::callInitMain<TestObject>();
    if constexpr (std::is_same_v<Application, NoApplication>) {
        TestObject tc;
        setSourcePath(sourceFile);
        return QTest::qExec(&tc, argc, argv);
    } else {
        Application app(argc, argv);
        app.setAttribute(Qt::AA_Use96Dpi, true);
        TestObject tc;
        setSourcePath(sourceFile);
        return QTest::qExec(&tc, argc, argv);
    }
}

#if defined(QT_WIDGETS_LIB)
using MainApplication = QApplication;
#elif defined(QT_GUI_LIB)
using MainApplication = QGuiApplication;
#else
using MainApplication = QCoreApplication;
#endif

} // namespace tarvel::testing

#define TARVEL_TEST_CAT2(a, b) a##b
#define TARVEL_TEST_NAME(a, b) TARVEL_TEST_CAT2(a, b)

#define TARVEL_TEST_REGISTER(TestObject, Application)                                                                  \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool TARVEL_TEST_NAME(tarvelTestRegistered, __COUNTER__) =                                  \
        ::tarvel::testing::registerTest(__FILE__, [](int argc, char **argv) {                                          \
            return ::tarvel::testing::runTestObject<TestObject, Application>(argc, argv, __FILE__);                    \
        });                                                                                                            \
    }

#define TARVEL_TEST_MAIN(TestObject) TARVEL_TEST_REGISTER(TestObject, ::tarvel::testing::MainApplication)
#define TARVEL_TEST_GUILESS_MAIN(TestObject) TARVEL_TEST_REGISTER(TestObject, QCoreApplication)
#define TARVEL_TEST_APPLESS_MAIN(TestObject) TARVEL_TEST_REGISTER(TestObject, ::tarvel::testing::NoApplication)
