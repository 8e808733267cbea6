#pragma once
// The whole-job checks and the paper-size dependence test report each call here, so that tests
// can see that and how a setter called them.

#include <cstdint>

class PdConstrainedSetExParams;
class PdCoreData;

struct PdSeamCall {
    const char* name = nullptr;                        // the function called
    const char* feature = nullptr;                     // the feature it was asked about, if any
    const PdCoreData* record = nullptr;                // the record it was given
    const PdConstrainedSetExParams* params = nullptr;  // null where it takes none
    std::int64_t value = 0;                            // its value or flags argument, else 0
    std::int64_t constraint = 0;                       // its constraint number, else 0
};

using PdSeamObserver_t = void (*)(const PdSeamCall& call);

// Null (the start) reports to no one. Single-threaded use only, like the engine.
void PdSetSeamObserver(PdSeamObserver_t observer);
void PdReportSeamCall(const PdSeamCall& call);
