// The user-authentication lines that close the ticket.
// Not written yet: the call keeps its place after the last feature slot and writes nothing.

#include "core/pjl/pjl_handlers.h"

void HandlePjlCodeUserAuthentication(std::string* /*output*/, const PdCoreData* /*source*/, const char* /*userName*/)
{
}
