#include "core/verification/output_handler.h"

void OutputHandler::Print(const char* /*prefix*/, const char* /*subject*/, const char* /*suffix*/) const {}
