#include "core/defaults/locale_defaults.h"

#include "util/threading/critical_section.h"

#include <atomic>
#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace {

TL_STATIC_CRITICAL_SECTION(PdGetDefaultMeasuringUnit);
TL_STATIC_CRITICAL_SECTION(PdGetDefaultPageSize);

std::atomic<PdMeasurementSystemProvider_t> s_measurementSystemProvider{nullptr};

std::atomic<bool> s_measuringUnitReady{false};
PdMeasureUnit_e s_measuringUnit = PdMeasureUnit_Metric;

std::atomic<bool> s_pageSizeReady{false};
PdPageSize_e s_pageSize = PdPageSize_A4;

}  // namespace

std::string PdGetLocaleMeasurementSystem()
{
// glibc's measurement item is an enumerator, not a macro: the C library is what tells whether it
// exists.
#if defined(__GLIBC__)
    // The empty name takes LC_ALL, LC_MEASUREMENT or LANG from the environment.
    const locale_t locale = newlocale(LC_MEASUREMENT_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return "Metric";
    const char* const answer = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale);
    // glibc answers 1 for metric and 2 for U.S. units.
    const bool usUnits = answer != nullptr && answer[0] == 2;
    freelocale(locale);
    return usUnits ? "U.S." : "Metric";
#else
    return "Metric";
#endif
}

std::string PdGetFixedMeasurementSystem()
{
    return "Metric";
}

void PdSetMeasurementSystemProvider(PdMeasurementSystemProvider_t provider)
{
    s_measurementSystemProvider.store(provider, std::memory_order_release);
}

PdMeasureUnit_e PdGetDefaultMeasuringUnit(PdDefault_e)
{
    if (s_measuringUnitReady.load(std::memory_order_acquire))
        return s_measuringUnit;
    TlCriticalSectionLocker lock(s_csPdGetDefaultMeasuringUnit);
    if (!s_measuringUnitReady.load(std::memory_order_acquire)) {
        const PdMeasurementSystemProvider_t provider = s_measurementSystemProvider.load(std::memory_order_acquire);
        const std::string system = provider != nullptr ? provider() : PdGetLocaleMeasurementSystem();
        s_measuringUnit = system == "Metric" ? PdMeasureUnit_Metric : PdMeasureUnit_Imperial;
        s_measuringUnitReady.store(true, std::memory_order_release);
    }
    return s_measuringUnit;
}

PdPageSize_e PdGetDefaultPageSize(PdDefault_e)
{
    if (s_pageSizeReady.load(std::memory_order_acquire))
        return s_pageSize;
    TlCriticalSectionLocker lock(s_csPdGetDefaultPageSize);
    if (!s_pageSizeReady.load(std::memory_order_acquire)) {
        s_pageSize = PdGetDefaultMeasuringUnit() == PdMeasureUnit_Imperial ? PdPageSize_Letter : PdPageSize_A4;
        s_pageSizeReady.store(true, std::memory_order_release);
    }
    return s_pageSize;
}
