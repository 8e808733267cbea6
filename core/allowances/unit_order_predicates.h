#pragma once
// Which finishing units are installed and which of two units the paper passes first, read from
// the installed options alone. Every predicate is false for null options.

#include "core/record/installable_options.h"

bool HasPelion(const PdInstallableOptions* options);
// A second relay unit of the later kind is installed.
bool HasRelayUnit3b(const PdInstallableOptions* options);
bool HasMultiFolderAndRelayUnit3bIsInFront(const PdInstallableOptions* options);
bool HasSaddleStitcherInFrontOfPelion(const PdInstallableOptions* options);
bool HasStacker1TrayInFrontOfPelion(const PdInstallableOptions* options);
bool HasPelionAndRelayUnit3bIsInFront(const PdInstallableOptions* options);
bool HasMultiFolderAndPelionIsInFront(const PdInstallableOptions* options);
bool HasExtFinisherMiddleAndRelayUnit3bInFront(const PdInstallableOptions* options);
bool HasSaddleStitcherAndRelayUnit3bIsInFront(const PdInstallableOptions* options);
