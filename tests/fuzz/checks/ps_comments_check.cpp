// The job-settings comments read back from a job file: the input is the file. Comment values
// never hold a line end, and a record taken from the file verifies unchanged.
#include "core/defaults/core_defaults.h"
#include "core/postscript/job_settings_comments.h"
#include "core/postscript/ps_comment_reader.h"
#include "core/verification/record_verification.h"
#include "tests/fuzz/fuzz_check.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// One temporary file for the whole run, removed at exit.
class TemporaryJobFile {
public:
    TemporaryJobFile()
    {
        const char* folder = std::getenv("TMPDIR");
        std::string pattern = std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/pd_fuzz_XXXXXX";
        const int descriptor = mkstemp(&pattern[0]);
        if (descriptor != -1) {
            close(descriptor);
            m_path = pattern;
            m_widePath.assign(m_path.begin(), m_path.end());
        }
    }
    ~TemporaryJobFile()
    {
        if (!m_path.empty())
            std::remove(m_path.c_str());
    }
    TemporaryJobFile(const TemporaryJobFile&) = delete;
    TemporaryJobFile& operator=(const TemporaryJobFile&) = delete;

    bool Write(const std::uint8_t* data, std::size_t size) const
    {
        std::FILE* file = m_path.empty() ? nullptr : std::fopen(m_path.c_str(), "wb");
        if (file == nullptr)
            return false;
        const bool ok = std::fwrite(data, 1, size, file) == size;
        return std::fclose(file) == 0 && ok;
    }
    const wchar_t* Path() const { return m_widePath.c_str(); }

private:
    std::string m_path;
    std::wstring m_widePath;  // the path is plain ASCII
};
}  // namespace

void CheckPsComments(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryJobFile file;
    if (!file.Write(data, size))
        return;
    for (const char* key : {sc_jobSettingsKey, sc_jobSettingsDescriptionKey}) {
        const std::string value = GetPsCommentValue(key, file.Path());
        PD_FUZZ_REQUIRE(value.find_first_of("\r\n") == std::string::npos);
    }
    PdCoreData record = PdGetCoreDefaults();
    if (PdReadCoreDataFromPsFile(file.Path(), record)) {
        PdCoreData verified = record;
        PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
        PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);
    }
}
