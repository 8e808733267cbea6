#pragma once
// Sending a job file a plug-in host has on disk with the driver's settings, one call at a time:
// each call hands back bytes to send (job data) or a range of the file to copy unchanged. The
// first piece is the file's own PJL header merged with the record's job ticket; a PostScript file
// that carries the driver's job-settings comments gets new comments and the driver's option
// overwrites in place of its old ones. The state between calls lives in a buffer the host keeps.
// Also the helpers the job processing and the settings read-back share: the PJL header of a file,
// the byte-line reader and the option-overwrite block.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/record/core_data.h"
#include "util/config/plix_config_path.h"

// The job status as the host keeps it: exactly this many bytes, host byte order; a buffer of any
// other size starts the job anew.
constexpr std::size_t sc_processJobDataInfoSize = 27768;

// The universal exit language sequence (escape, "%-12345X") that ends a job without a trailer.
extern const char sc_universalExitLanguage[10];

// What a call answers: more output follows, the job is complete, or it failed.
enum PdJobDataStatus_e : int {
    PdJobDataStatus_More = 0,
    PdJobDataStatus_Complete = 1,
    PdJobDataStatus_Failed = 2,
};

// First and last byte (inclusive) of the file range the host copies.
struct PdJobDataRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
};

// The status kept between calls (the host's buffer in its fixed layout).
struct PdJobDataStatus {
    enum State_e : std::int32_t { New = 0, RecordReady = 1, Scanning = 2, CopyingRest = 3 };

    std::int32_t state = New;
    std::int32_t jobType = 0;          // PjlParser::JobType_e
    std::int32_t ticketLanguage = 0;   // PdJobTicketLanguage_e
    bool hasPjl = false;               // the file starts with its own PJL header
    std::int64_t position = 0;         // the next byte of the file to process
    PdCoreData record;                 // the default record in a new status

    PdJobDataStatus();
    // From the host's buffer; false (this status unchanged) for a buffer of another size. The
    // record is taken as it stands: the caller verifies it.
    bool Read(const std::vector<unsigned char>& buffer);
    void Write(std::vector<unsigned char>& buffer) const;
};

// A file read by bytes with its own position; not copyable.
class PdJobFileStream {
public:
    // Only regular files open; anything else (a folder, a pipe) counts as unreadable.
    explicit PdJobFileStream(const wchar_t* path);
    ~PdJobFileStream();
    PdJobFileStream(const PdJobFileStream&) = delete;
    PdJobFileStream& operator=(const PdJobFileStream&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // Open and no read or seek failed.
    bool IsGood() const { return m_file != nullptr && !m_failed; }
    bool IsAtEnd() const;
    std::int64_t Tell() const;
    bool Seek(std::int64_t position);
    std::int64_t Length() const { return m_length; }
    // Up to `size` bytes; fewer at the end of the file.
    std::size_t Read(unsigned char* data, std::size_t size);

private:
    std::FILE* m_file = nullptr;
    std::int64_t m_length = 0;
    bool m_failed = false;
};

// The next line, its line end included: the first CR or LF ends it, and a CR or LF right behind
// belongs to it as well. Empty at the end of the file.
std::vector<unsigned char> ReadLine(PdJobFileStream& stream);

// The line begins with the prefix's bytes; false for a null prefix or a shorter line.
bool StartsWith(const std::vector<unsigned char>& line, const char* prefix);

// The PJL header at the stream's position: from the universal exit language through the
// "@PJL ENTER LANGUAGE" line, line ends included, each line up to its first NUL. Empty when the
// first line is no PJL. Lines that start beyond the first MiB are not read.
std::string GetPjlCode(PdJobFileStream& stream);
// The same from the start of a file; empty for a file that cannot be read.
std::string GetPjlCode(const wchar_t* path);

// The job type of a file by its name's extension, compared without regard to case.
int PdJobTypeFromFileName(const wchar_t* fileName);

// The option-overwrite block: its begin line, the record's setup code, the overwrites of the
// record's PPD choices with the invocation codes of the PPD at the path, and its end line.
std::string GetPluginOverwrites(const PdCoreData& record, const std::wstring& ppdPath);

// One call of the job processing. `driverData` is the settings text with its terminating NUL,
// used on the first call only. Job data and range are written only where the answer gives them;
// `info` is the host's status buffer.
PdJobDataStatus_e PdProcessJobData(const wchar_t* fileName, const std::vector<unsigned char>& driverData,
                                   PdJobDataRange& range, std::vector<unsigned char>& jobData,
                                   std::vector<unsigned char>& info, const PlixData* plixData);
