#pragma once
// One temporary file per check for the whole run, rewritten with each input and removed at exit:
// the readers under test take a path, not bytes.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

class FuzzTemporaryFile {
public:
    explicit FuzzTemporaryFile(const char* suffix)
    {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern =
            std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/pd_fuzz_XXXXXX" + suffix;
        const int descriptor = mkstemps(&pattern[0], static_cast<int>(std::string(suffix).size()));
        if (descriptor != -1) {
            close(descriptor);
            m_path = pattern;
            m_widePath.assign(m_path.begin(), m_path.end());  // the path is plain ASCII
        }
    }
    ~FuzzTemporaryFile()
    {
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    FuzzTemporaryFile(const FuzzTemporaryFile&) = delete;
    FuzzTemporaryFile& operator=(const FuzzTemporaryFile&) = delete;

    bool Write(const std::uint8_t* data, std::size_t size) const
    {
        std::FILE* file = m_path.empty() ? nullptr : std::fopen(m_path.c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool ok = size == 0 || std::fwrite(data, 1, size, file) == size;
        return std::fclose(file) == 0 && ok;
    }
    const wchar_t* Path() const { return m_widePath.c_str(); }

private:
    std::string m_path;
    std::wstring m_widePath;
};
