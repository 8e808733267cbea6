#include "util/time/measurer.h"

#include <gtest/gtest.h>

#include <thread>

using namespace std::chrono_literals;

TEST(Measurer, NeverStartedReportsZero)
{
    TlMeasurer measurer;
    EXPECT_EQ(measurer.GetTotalDurationInMilliSecs(), 0);
    EXPECT_EQ(measurer.End(), 0);
    EXPECT_EQ(measurer.GetTotalDurationInMilliSecs(), 0);
}

TEST(Measurer, LapsAddUpToTheTotal)
{
    TlMeasurer measurer;
    measurer.Start();
    std::this_thread::sleep_for(250ms);
    const long long first = measurer.End();
    EXPECT_GE(first, 250);
    EXPECT_LT(first, 1000);
    EXPECT_EQ(measurer.GetTotalDurationInMilliSecs(), first);

    measurer.Start();
    std::this_thread::sleep_for(50ms);
    const long long second = measurer.End();
    EXPECT_GE(second, 50);
    EXPECT_NEAR(measurer.GetTotalDurationInMilliSecs(), first + second, 1);  // laps are summed in microseconds
}

TEST(Measurer, TotalWhileRunningGrowsWithoutDisturbingTheLap)
{
    TlMeasurer measurer(TlMeasurer::StartMode_Started);
    std::this_thread::sleep_for(30ms);
    const long long early = measurer.GetTotalDurationInMilliSecs();
    EXPECT_GE(early, 30);
    std::this_thread::sleep_for(30ms);
    const long long later = measurer.GetTotalDurationInMilliSecs();
    EXPECT_GE(later, early + 30);
    const long long lap = measurer.End();
    EXPECT_GE(lap, later);  // the lap still runs from Start, not from the last reading
    EXPECT_EQ(measurer.GetTotalDurationInMilliSecs(), lap);
}

TEST(Measurer, LapsUnderAMillisecondGiveZero)
{
    TlMeasurer measurer;
    measurer.Start();
    EXPECT_EQ(measurer.End(), 0);
}
