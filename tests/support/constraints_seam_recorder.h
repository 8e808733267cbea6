/*
 * Construction empties one static list and installs a static callback as the seam observer; the
 * callback appends each reported call, and destruction removes the observer but leaves the entries
 * readable. Two recorders alive together would share that list and the one observer.
 */
#pragma once
// Records the calls the whole-job checks and the paper-size dependence test report, for the length
// of one test.

#include <string>
#include <vector>

#include "core/engine/seam_observer.h"

class SeamRecorder {
public:
    struct Call {
        std::string name;
        std::string feature;
        const PdCoreData* record;
        const PdConstrainedSetExParams* params;
        long long value;
        long long constraint;
    };

    SeamRecorder()
    {
        Calls().clear();
        PdSetSeamObserver(&Record);
    }
    ~SeamRecorder() { PdSetSeamObserver(nullptr); }
    SeamRecorder(const SeamRecorder&) = delete;
    SeamRecorder& operator=(const SeamRecorder&) = delete;

    static std::vector<Call>& Calls()
    {
        static std::vector<Call> s_calls;
        return s_calls;
    }

private:
    static void Record(const PdSeamCall& call)
    {
        // Null texts become empty strings, as std::string cannot be built from null.
        Calls().push_back({call.name ? call.name : "", call.feature ? call.feature : "", call.record, call.params,
                           call.value, call.constraint});
    }
};
