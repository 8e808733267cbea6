#pragma once
// Shared helpers of the expansions of the definition tables (see tables/README.md).

#include "core/record/definition_records.h"

#define PD_NO_PPD_VALUES {}
#define PD_PPD_VALUES(...) {__VA_ARGS__}

