#pragma once
// The system bell, through one seam so that tests can hear it.

#include <functional>

// Rings the replacement when one is set, else the system bell.
void TlRingBell();
// Replaces the system bell (empty: the system's again); returns the one before.
std::function<void()> TlSetRingBell(std::function<void()> ring);
