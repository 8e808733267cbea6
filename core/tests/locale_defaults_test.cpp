// Built twice, once per measurement system, because the defaults are fixed for the life of the
// process: PD_TEST_MEASUREMENT_SYSTEM names the system the locale reports.
#include "core/paper/locale_defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#ifndef PD_TEST_MEASUREMENT_SYSTEM
#error "PD_TEST_MEASUREMENT_SYSTEM must name the measurement system under test"
#endif

namespace {

const bool sc_metric = std::string(PD_TEST_MEASUREMENT_SYSTEM) == "Metric";

std::string TestedSystem()
{
    return PD_TEST_MEASUREMENT_SYSTEM;
}

std::string OppositeSystem()
{
    return sc_metric ? "U.S." : "Metric";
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
    PdSetMeasurementSystemProvider(&TestedSystem);
    std::vector<PdPageSize_e> pageSizes(8);
    std::vector<std::thread> threads;
    for (PdPageSize_e& pageSize : pageSizes)
        threads.emplace_back([&pageSize] { pageSize = PdGetDefaultPageSize(PdDefault_Default); });
    for (std::thread& thread : threads)
        thread.join();

    const PdMeasureUnit_e unit = sc_metric ? PdMeasureUnit_Metric : PdMeasureUnit_Imperial;
    const PdPageSize_e pageSize = sc_metric ? PdPageSize_A4 : PdPageSize_Letter;
    EXPECT_EQ(PdGetDefaultMeasuringUnit(PdDefault_Default), unit);
    EXPECT_EQ(static_cast<int>(unit), sc_metric ? 0 : 1);
    EXPECT_EQ(static_cast<int>(pageSize), sc_metric ? 1 : 19);
    for (PdPageSize_e seen : pageSizes)
        EXPECT_EQ(seen, pageSize);

    // A later change of the locale does not move the defaults.
    PdSetMeasurementSystemProvider(&OppositeSystem);
    EXPECT_EQ(PdGetDefaultMeasuringUnit(), unit);
    EXPECT_EQ(PdGetDefaultPageSize(), pageSize);
    PdSetMeasurementSystemProvider(nullptr);
}
