// Run once per measurement system, each in a fresh process: the defaults are fixed for the life of
// the process, and the first use races between threads. The process pins name the system the
// locale reports.
#include "core/defaults/locale_defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/process_pins.h"

namespace {

std::string TestedSystem()
{
    return PdGetPinnedMeasurementSystem();
}

std::string OppositeSystem()
{
    return PdGetTestPins().usMeasurement ? "Metric" : "U.S.";
}

}  // namespace

TEST(LocaleDefaults, FixedAndLocaleProvidersAnswerAKnownSystem)
{
    EXPECT_EQ(PdGetFixedMeasurementSystem(), "Metric");
    const std::string system = PdGetLocaleMeasurementSystem();
    EXPECT_TRUE(system == "Metric" || system == "U.S.") << system;
}

TEST(LocaleDefaults, DecidedOnceFromTheProvider)
{
    const bool metric = !PdGetTestPins().usMeasurement;
    PdSetMeasurementSystemProvider(&TestedSystem);
    std::vector<PdPageSize_e> pageSizes(8);
    std::vector<std::thread> threads;
    for (PdPageSize_e& pageSize : pageSizes)
        threads.emplace_back([&pageSize] { pageSize = PdGetDefaultPageSize(PdDefault_Default); });
    for (std::thread& thread : threads)
        thread.join();

    const PdMeasureUnit_e unit = metric ? PdMeasureUnit_Metric : PdMeasureUnit_Imperial;
    const PdPageSize_e pageSize = metric ? PdPageSize_A4 : PdPageSize_Letter;
    EXPECT_EQ(PdGetDefaultMeasuringUnit(PdDefault_Default), unit);
    EXPECT_EQ(static_cast<int>(unit), metric ? 0 : 1);
    EXPECT_EQ(static_cast<int>(pageSize), metric ? 1 : 19);
    for (PdPageSize_e seen : pageSizes)
        EXPECT_EQ(seen, pageSize);

    // A later change of the locale does not move the defaults.
    PdSetMeasurementSystemProvider(&OppositeSystem);
    EXPECT_EQ(PdGetDefaultMeasuringUnit(), unit);
    EXPECT_EQ(PdGetDefaultPageSize(), pageSize);
    PdSetMeasurementSystemProvider(nullptr);
}
