#pragma once
// Where the HTTP client reads a response from: a connected socket in the program, bytes in memory
// in the tests and fuzzers.

class TlByteSource {
public:
    virtual ~TlByteSource() = default;
    // Until the buffer is full or the stream ends (true with what came); adds the bytes read to the
    // optional counter, which the caller sets to 0 first.
    virtual bool Read(void* buffer, unsigned long length, unsigned long* counter) const = 0;
};
