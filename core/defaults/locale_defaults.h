#pragma once
// Defaults that follow the user's locale: the measuring unit and, from it, the default page size.
// Each is decided once per process; a later change of the locale does not move it.

#include "core/definitions/definition_enums.h"

#include <string>

// An argument the default functions accept and ignore.
enum PdDefault_e : int {
    PdDefault_Default = 0,
};

// Answers the locale's measurement system as text ("Metric" for metric, anything else otherwise).
using PdMeasurementSystemProvider_t = std::string (*)();

// Reads LC_MEASUREMENT (through LC_ALL, LC_MEASUREMENT, LANG): "Metric" or "U.S."; "Metric" when
// the locale cannot be read.
std::string PdGetLocaleMeasurementSystem();
// Always "Metric": the fixed default of the filter, which has no user locale.
std::string PdGetFixedMeasurementSystem();

// Replaces the provider; null restores PdGetLocaleMeasurementSystem. Only a provider installed
// before the first call of the defaults below has any effect.
void PdSetMeasurementSystemProvider(PdMeasurementSystemProvider_t provider);

// 0 ("Metric") when the measurement system is exactly "Metric", else 1 ("Imperial").
PdMeasureUnit_e PdGetDefaultMeasuringUnit(PdDefault_e = PdDefault_Default);
// 19 ("Letter") when the default measuring unit is 1, else 1 ("A4").
PdPageSize_e PdGetDefaultPageSize(PdDefault_e = PdDefault_Default);
