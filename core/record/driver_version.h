#pragma once
// The driver's version, as the build states it once (the project version).

#ifndef PD_DRIVER_VERSION
#error "PD_DRIVER_VERSION comes from the build"
#endif

constexpr const char sc_pdDriverVersion[] = PD_DRIVER_VERSION;
