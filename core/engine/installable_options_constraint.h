#pragma once
// Whether the installed options forbid one value of a feature. The engine reaches the
// availability rows only through this header.

#include "core/allowances/option_availability.h"
