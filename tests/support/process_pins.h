#pragma once
// What a test program fixes for its whole process before its first case runs: the measurement
// system the locale reports and the language the text source detects. The defaults derived from
// them are decided once per process, so every CTest run of a program names its pins in the variable
// PD_TEST_PINS (comma-separated words; unset or empty: a metric locale, US English detected):
//   us        the locale measures in U.S. units (Letter paper);
//   japanese  Japanese is the detected language.
// The cases that need other pins than the main run's are selected into runs of their own (RERUN
// in cmake/Testing.cmake), never pinned by a static initialiser of a test file.

#include <string>

#include <gtest/gtest.h>

struct PdTestPins {
    bool usMeasurement = false;
    bool japaneseDetected = false;
};

// The pins of this process as PD_TEST_PINS names them; false with the offending word in `error`
// when the variable holds a word that is no pin.
bool PdReadTestPins(PdTestPins& pins, std::string& error);

// The pins installed for this process (the defaults before the environment has run).
const PdTestPins& PdGetTestPins();

// "Metric" or "U.S.", as the pinned locale reports it.
std::string PdGetPinnedMeasurementSystem();

// Installs the pins before the first case; a variable that names no pin fails the program.
::testing::Environment* PdMakeProcessPinsEnvironment();
