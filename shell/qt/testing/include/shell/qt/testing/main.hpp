// The main of a Qt test of the backend or of a program: the shell's application object, as a
// program has it, then the test object's slots. Windows that close do not end the run.
#pragma once

#include <QApplication>
#include <QtTest>

#include <shell/application.hpp>

namespace shell::qt::testing {

template <class Tests>
int runTests(int argc, char* argv[])
{
    TApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}

}  // namespace shell::qt::testing

#define KAZCALC_QTEST_MAIN(Tests)                                                                                      \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        return shell::qt::testing::runTests<Tests>(argc, argv);                                                        \
    }
