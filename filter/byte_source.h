#pragma once
// Where the job's bytes come from: standard input or the job file in the program.

#include <cstddef>
#include <cstdio>

class FilterByteSource {
public:
    virtual ~FilterByteSource() = default;

    // Up to `size` bytes into `buffer`: the count read, 0 at the end of the input, -1 on a read error.
    virtual long Read(char* buffer, std::size_t size) = 0;
};

// Reads the descriptor of a C stream the caller keeps open and has read nothing from, taking what
// the descriptor has ready: from a pipe, the pass goes on while the writer writes.
class FilterFileSource : public FilterByteSource {
public:
    explicit FilterFileSource(std::FILE* file) : m_file(file) {}

    long Read(char* buffer, std::size_t size) override;

private:
    std::FILE* m_file;
};
