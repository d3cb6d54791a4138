#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Also for the programs that the tests start.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Without a screen the toolkit warns about every window that is raised.
    setenv("QT_LOGGING_RULES", "default.warning=false", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
