#pragma once
// The optional diagnostic sink of record verification and the settings text reader. It only ever
// receives fixed texts and feature names, never a value, so no secret can pass through it.

class OutputHandler {
public:
    OutputHandler() = default;
    OutputHandler(const OutputHandler&) = default;
    OutputHandler& operator=(const OutputHandler&) = default;
    virtual ~OutputHandler() = default;

    // Writes nothing. The subject and the suffix may be null.
    virtual void Print(const char* prefix, const char* subject, const char* suffix) const;
};
