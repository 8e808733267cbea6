#pragma once
// The relay-server lines of the authentication block, for a list of screen controls as given.

#include <string>
#include <vector>

#include "core/pjl/relay_control_reader.h"

// OVCERTFLEXCONTNUM with the whole count, the type, enciphered value and id of the first six
// controls, then the screen lines; nothing for an empty list.
void PdAppendRelayControlLines(std::string& output, const std::vector<VantApiControl>& controls,
                               const std::string& screenId);
