// The main of a neutral window test: GoogleTest's options first, then the application object
// that every window needs, started with the program's name only, as a program starts it.
#include <gtest/gtest.h>

#include <shell/application.hpp>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest does it at build time) needs no window system.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    TApplication application(argc, argv);
    application.Initialize();
    return RUN_ALL_TESTS();
}
