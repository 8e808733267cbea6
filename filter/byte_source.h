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

// Reads a C stream the caller keeps open.
class FilterFileSource : public FilterByteSource {
public:
    explicit FilterFileSource(std::FILE* file) : m_file(file) {}

    long Read(char* buffer, std::size_t size) override;

private:
    std::FILE* m_file;
};
