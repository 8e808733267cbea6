#pragma once
// Records the calls the model makes to its stand-ins for the length of one test, and answers the
// device queries with what the test set. By default the device does not answer and is never asked;
// a test that set up the loopback test device lets the queries through to it (LetDeviceAnswer).
// Recorders may nest (a fixture's and a test's own): they share one record, and the observer stays
// installed until the last of them ends, so no start-up runs unobserved in between.

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app_model/device_data/app_model_seams.h"
#include "core/paper/device_data_lists.h"
#include "core/record/installable_options.h"

class AppSeamRecorder {
public:
    struct Call {
        std::string name;
        long long value;
        std::string host;
        const void* data;
        std::size_t changedCount;
    };

    AppSeamRecorder()
    {
        State() = StateData();
        ++Depth();
        PdSetAppSeamObserver(&Record);
    }
    ~AppSeamRecorder()
    {
        if (--Depth() == 0)
            PdSetAppSeamObserver(nullptr);
    }
    AppSeamRecorder(const AppSeamRecorder&) = delete;
    AppSeamRecorder& operator=(const AppSeamRecorder&) = delete;

    const std::vector<Call>& Calls() const { return State().calls; }
    void Clear() { State().calls.clear(); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const Call& call : State().calls)
            names.push_back(call.name);
        return names;
    }
    // The calls of that name, in order.
    std::vector<Call> CallsOf(const std::string& name) const
    {
        std::vector<Call> found;
        for (const Call& call : State().calls)
            if (call.name == name)
                found.push_back(call);
        return found;
    }

    // From now on the device answers the MAC query with `mac`.
    void AnswerMacAddress(const unsigned char (&mac)[6])
    {
        State().answersMac = true;
        std::memcpy(State().mac, mac, sizeof State().mac);
    }
    // From now on the device answers the options query with `options`.
    void AnswerInstallableOptions(const PdInstallableOptions& options)
    {
        State().answersOptions = true;
        State().options = options;
    }
    // From now on the device answers the tray media query with `trays`.
    void AnswerMediaInformation(const PdAdditionalTrayData& trays)
    {
        State().answersMedia = true;
        State().media = trays;
    }
    // From now on device queries that no answer was set for go to the device.
    void LetDeviceAnswer() { State().asksDevice = true; }
    // Runs at every call, before it is answered.
    void OnCall(std::function<void(const PdAppSeamCall&)> hook) { State().hook = std::move(hook); }

private:
    struct StateData {
        std::vector<Call> calls;
        bool answersMac = false;
        unsigned char mac[6] = {};
        bool answersOptions = false;
        PdInstallableOptions options;
        bool answersMedia = false;
        PdAdditionalTrayData media;
        bool asksDevice = false;
        std::function<void(const PdAppSeamCall&)> hook;
    };
    static int& Depth()
    {
        static int s_depth = 0;
        return s_depth;
    }
    static StateData& State()
    {
        static StateData s_state;
        return s_state;
    }

    static bool Record(PdAppSeamCall& call)
    {
        StateData& state = State();
        state.calls.push_back({call.name != nullptr ? call.name : "", call.value, call.host, call.data,
                               call.changed != nullptr ? call.changed->size() : 0});
        if (state.hook)
            state.hook(call);
        if (call.macAnswer != nullptr && state.answersMac) {
            std::memcpy(call.macAnswer, state.mac, sizeof state.mac);
            return true;
        }
        if (call.optionsAnswer != nullptr && state.answersOptions) {
            *call.optionsAnswer = state.options;
            return true;
        }
        if (call.mediaAnswer != nullptr && state.answersMedia) {
            *call.mediaAnswer = state.media;
            return true;
        }
        call.askDevice = state.asksDevice;
        return false;
    }
};
