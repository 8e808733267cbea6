#pragma once
// Builds the driver's PostScript fragments: entries of the driver dictionary and calls of
// procedures stored there. The first fragment of a block that produces text carries the prologue
// that creates the dictionary when the job has none; one guard serves one block.

#include <string>

class PostScriptGuard {
public:
    PostScriptGuard() = default;

    // The prologue on the first call, empty text on every later one.
    std::string MakeGuard();

    // "TLOVFeatures /key value put", or "... /key undef" for an empty value. The value is written
    // as PostScript unchanged. Empty text, without handing out the prologue, for an empty key or
    // a key or value that starts with a NUL.
    std::string AddDict(const std::string& key, const std::string& value);

    // Runs the procedure stored under `name` in the driver dictionary when it is defined there,
    // with the argument (when not empty) pushed first. Empty text for an empty name.
    std::string ExecuteFunction(const std::string& name, const std::string& argument);

private:
    bool m_guardDone = false;
};
