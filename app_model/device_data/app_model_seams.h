#pragma once
// The model's calls into what later subsystems build (device queries, caches, the listener hub,
// the Set pipeline, persistent user data, paper-profile adaption, locale and keychain) stand in as
// named stand-ins that report each call here, so that tests see which ran, in what order and with
// what argument. A device query is reported before the device is asked: an observer's answer wins,
// and while an observer is installed the device is asked only when the observer lets the call
// through (`askDevice`), so that a test's start-up never reaches a printer it did not set up.

#include <cstdint>
#include <list>
#include <string>

#include "core/record/trait_reference.h"

class PdInstallableOptions;
struct PdAdditionalTrayData;

struct PdAppSeamCall {
    const char* name = nullptr;  // the function called, as the model names it
    std::int64_t value = 0;      // its flag, mode, source or language argument, else 0
    std::string host;            // a device query: the host it addresses (UTF-8)
    const void* data = nullptr;  // the constraint data or record it was given, if any
    const std::list<PdDataTraitReference>* changed = nullptr;  // a notification's features
    // Where a device query's answer goes; the observer writes there and returns true to answer.
    unsigned char* macAnswer = nullptr;
    PdInstallableOptions* optionsAnswer = nullptr;
    PdAdditionalTrayData* mediaAnswer = nullptr;
    // A device query that no observer answered goes to the device while this holds. Without an
    // observer it stays true; an observer sees it false and sets it to let the call through.
    bool askDevice = true;
};

// True when the observer answered the call (device queries only).
using PdAppSeamObserver_t = bool (*)(PdAppSeamCall& call);

// Null (the start) reports to no one. Main thread only, like the model.
void PdSetAppSeamObserver(PdAppSeamObserver_t observer);
// The observer installed now; null when none is.
PdAppSeamObserver_t PdGetAppSeamObserver();
bool PdReportAppSeamCall(PdAppSeamCall& call);
void PdReportAppSeamCall(const char* name, std::int64_t value = 0);
