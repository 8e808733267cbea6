// A library the program links: usable from its start, as the loader refuses a program whose
// libraries are missing. Compiled once per such library, with PD_LIBRARY_ID naming its row of
// on_demand_libraries.def.
#include "platform/library_on_demand.h"

template <>
PdLibraryFailure_e PdOpenLibrary<PdLibrary_e::PD_LIBRARY_ID>()
{
    return PdLibraryFailure_e::None;
}
