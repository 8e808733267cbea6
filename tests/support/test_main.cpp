// main() of the test programs whose cases need the process pins: GoogleTest owns the environment
// and sets it up before the first case.

#include <gtest/gtest.h>

#include "tests/support/process_pins.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(PdMakeProcessPinsEnvironment());
    return RUN_ALL_TESTS();
}
