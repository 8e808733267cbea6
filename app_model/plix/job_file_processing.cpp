#include "app_model/plix/job_file_processing.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <cwchar>

#include "app_model/plix/plix_model_functions.h"
#include "app_model/plix/ppd_lookup.h"
#include "core/defaults/core_defaults.h"
#include "core/pjl/pjl_merge.h"
#include "core/pjl/pjl_parser.h"
#include "core/postscript/job_settings_comments.h"
#include "core/postscript/plug_in_overwrites.h"
#include "core/postscript/setup_code.h"
#include "core/settings_text/settings_text_reader.h"
#include "core/verification/record_verification.h"
#include "platform/user_name.h"
#include "util/text/utf8_converter.h"

const char sc_universalExitLanguage[10] = "\x1b%-12345X";

namespace {

constexpr char sc_pjlBeginMarker[] = "\x1b%-12345X@PJL";
constexpr char sc_enterLanguage[] = "@PJL ENTER LANGUAGE";
constexpr char sc_postScriptStart[] = "%!PS-Adobe";
constexpr char sc_continuationComment[] = "%%+";
constexpr char sc_overwritesBegin[] = "%%Begin Plugin - Overwrites";
constexpr char sc_overwritesEnd[] = "%%End Plugin - Overwrites";
constexpr char sc_pageSizeFeature[] = "%%BeginFeature: *PageSize";
// Header and PostScript scans look at the first MiB only.
constexpr std::int64_t sc_scanLimit = 0xFFFFF;
constexpr std::size_t sc_lineChunk = 2048;
// The bytes of a line that its kind is told by: every marker looked for is shorter.
constexpr std::size_t sc_lineStartKept = 64;

// Whether the line starts the job-settings comment `key`: "%%" and the key.
bool StartsComment(const std::vector<unsigned char>& line, const char* key)
{
    const std::size_t length = std::strlen(key);
    return line.size() >= 2 + length && line[0] == '%' && line[1] == '%' &&
           std::memcmp(line.data() + 2, key, length) == 0;
}

// The status buffer's layout.
constexpr std::size_t sc_stateOffset = 0;
constexpr std::size_t sc_jobTypeOffset = 4;
constexpr std::size_t sc_ticketLanguageOffset = 8;
constexpr std::size_t sc_hasPjlOffset = 12;
constexpr std::size_t sc_positionOffset = 16;
constexpr std::size_t sc_recordOffset = 24;
static_assert(sc_recordOffset + sizeof(PdCoreData) + 6 == sc_processJobDataInfoSize, "six zero bytes end the status");

struct ExtensionRow {
    const wchar_t* extension;
    PjlParser::JobType_e jobType;
};
constexpr ExtensionRow sc_extensions[] = {
    {L"ps", PjlParser::JobType_PostScript}, {L"eps", PjlParser::JobType_PostScript},
    {L"pdf", PjlParser::JobType_Pdf},       {L"tif", PjlParser::JobType_Tiff},
    {L"tiff", PjlParser::JobType_Tiff},     {L"jpg", PjlParser::JobType_Jpeg},
    {L"jpeg", PjlParser::JobType_Jpeg},     {L"pcl", PjlParser::JobType_Pcl},
    {L"zip", PjlParser::JobType_Ppml},      {L"xps", PjlParser::JobType_Xps},
};

bool EqualsIgnoringAsciiCase(const wchar_t* a, const wchar_t* b)
{
    for (; *a != L'\0' && *b != L'\0'; ++a, ++b) {
        const wchar_t la = (*a >= L'A' && *a <= L'Z') ? *a - L'A' + L'a' : *a;
        const wchar_t lb = (*b >= L'A' && *b <= L'Z') ? *b - L'A' + L'a' : *b;
        if (la != lb)
            return false;
    }
    return *a == *b;
}

std::vector<unsigned char> ReadLineKeeping(PdJobFileStream& stream, std::size_t keep, bool passOver);

// A line read for its kind alone: only its start is kept, however long it is.
std::vector<unsigned char> ReadLineStart(PdJobFileStream& stream)
{
    return ReadLineKeeping(stream, sc_lineStartKept, true);
}

std::string Utf8OrEmpty(const wchar_t* text)
{
    return text == nullptr ? std::string() : std::string(TlUtf8Converter(text).c_str());
}

// The settings text of the host's bytes: up to the terminating NUL (or all of them without one).
std::string SettingsTextOf(const std::vector<unsigned char>& data)
{
    const auto end = std::find(data.begin(), data.end(), static_cast<unsigned char>(0));
    return std::string(data.begin(), end);
}

void SetJobData(std::vector<unsigned char>& jobData, const std::string& bytes)
{
    jobData.assign(bytes.begin(), bytes.end());
}

// The PostScript detection of a header scan: the first line must begin the PostScript, then the
// first job-settings comment decides the ticket language.
void ScanForPostScript(PdJobFileStream& stream, bool& isPostScript, PdJobTicketLanguage_e& language)
{
    isPostScript = false;
    language = PdJobTicketLanguage_Other;
    bool first = true;
    while (stream.IsGood() && !stream.IsAtEnd() && stream.Tell() <= sc_scanLimit) {
        const std::vector<unsigned char> line = ReadLineStart(stream);
        if (first) {
            first = false;
            if (!StartsWith(line, sc_postScriptStart))
                return;
            isPostScript = true;
        }
        if (StartsComment(line, sc_jobSettingsKey)) {
            language = PdJobTicketLanguage_PostScript;
            return;
        }
    }
}

// The part of a job that follows the last piece: the rest of the file, or the closing universal
// exit language once the file is copied. A file with its own PJL brings its trailer, so its rest
// completes the job at once; any other file's rest is followed by the exit language.
PdJobDataStatus_e FinishJob(PdJobDataStatus& status, const PdJobFileStream& stream, PdJobDataRange& range,
                            std::vector<unsigned char>& jobData, std::vector<unsigned char>& info)
{
    if (status.position < stream.Length()) {
        range.first = status.position;
        range.last = stream.Length() - 1;
        jobData.clear();
        if (status.hasPjl)
            return PdJobDataStatus_Complete;
        status.state = PdJobDataStatus::CopyingRest;
        status.position = stream.Length();
        status.Write(info);
        return PdJobDataStatus_More;
    }
    SetJobData(jobData, sc_universalExitLanguage);
    return PdJobDataStatus_Complete;
}

PdJobDataStatus_e ProcessHeader(PdJobDataStatus& status, PdJobFileStream& stream, const wchar_t* fileName,
                                std::vector<unsigned char>& jobData, std::vector<unsigned char>& info,
                                const PlixData* plixData)
{
    const std::string pjl = GetPjlCode(stream);
    if (pjl.empty())
        stream.Seek(0);
    const std::int64_t behindHeader = pjl.empty() ? 0 : stream.Tell();
    bool isPostScript = false;
    PdJobTicketLanguage_e language = PdJobTicketLanguage_Other;
    ScanForPostScript(stream, isPostScript, language);
    const int jobType = isPostScript ? PjlParser::JobType_PostScript : PdJobTypeFromFileName(fileName);
    // An absent job name is an empty one, so the job's own user and job names never come through.
    const std::string jobName = Utf8OrEmpty(plixData != nullptr ? plixData->jobName : nullptr);
    const std::string userName = TlGetUserName();
    SetJobData(jobData, PdGetMergedPjlSettings(status.record, pjl, userName.c_str(), jobName.c_str(), nullptr,
                                               language, static_cast<PjlParser::JobType_e>(jobType),
                                               PdSetupCodeMode_JobFile));
    status.state = PdJobDataStatus::Scanning;
    status.position = behindHeader;
    status.jobType = jobType;
    status.ticketLanguage = language;
    status.hasPjl = !pjl.empty();
    status.Write(info);
    return PdJobDataStatus_More;
}

// A PostScript file with the driver's comments: copy up to the comments and the overwrite block
// (or the page-size feature it goes in front of), replacing both.
PdJobDataStatus_e ProcessCommentedPostScript(PdJobDataStatus& status, PdJobFileStream& stream, PdJobDataRange& range,
                                             std::vector<unsigned char>& jobData, std::vector<unsigned char>& info,
                                             const PlixData* plixData)
{
    if (plixData == nullptr)
        return PdJobDataStatus_Failed;
    stream.Seek(status.position);
    for (;;) {
        const std::int64_t lineStart = stream.Tell();
        std::vector<unsigned char> line = ReadLineStart(stream);
        if (line.empty())
            return FinishJob(status, stream, range, jobData, info);
        const bool isComment = StartsComment(line, sc_jobSettingsKey);
        const bool isOverwrites = !isComment && StartsWith(line, sc_overwritesBegin);
        const bool isPageSize = !isComment && !isOverwrites && StartsWith(line, sc_pageSizeFeature);
        if (!isComment && !isOverwrites && !isPageSize)
            continue;
        if (lineStart != status.position) {
            range.first = status.position;
            range.last = lineStart - 1;
            jobData.clear();
            status.position = lineStart;
        } else if (isComment) {
            const bool isDescription = StartsComment(line, sc_jobSettingsDescriptionKey);
            std::int64_t next = stream.Tell();
            while (StartsWith(ReadLineStart(stream), sc_continuationComment))
                next = stream.Tell();
            status.position = next;
            jobData.clear();
            if (isDescription) {
                // Nothing to send: an empty range, so that no range of an earlier answer is copied again.
                range.first = next;
                range.last = next - 1;
            } else {
                SetJobData(jobData, PdGetCommentsCode(status.record));
            }
        } else {
            if (isOverwrites) {
                do {
                    line = ReadLineStart(stream);
                } while (!line.empty() && !StartsWith(line, sc_overwritesEnd));
                status.position = stream.Tell();
            }
            const PdPpdPath ppd = FindPpdPath(plixData->modelName, plixData->realPrinterName);
            SetJobData(jobData, GetPluginOverwrites(status.record, ppd.Get()));
            status.state = PdJobDataStatus::CopyingRest;
        }
        status.Write(info);
        return PdJobDataStatus_More;
    }
}

}  // namespace

PdJobDataStatus::PdJobDataStatus() : record(PdGetCoreDefaults()) {}

bool PdJobDataStatus::Read(const std::vector<unsigned char>& buffer)
{
    if (buffer.size() != sc_processJobDataInfoSize)
        return false;
    const unsigned char* data = buffer.data();
    std::memcpy(&state, data + sc_stateOffset, sizeof state);
    std::memcpy(&jobType, data + sc_jobTypeOffset, sizeof jobType);
    std::memcpy(&ticketLanguage, data + sc_ticketLanguageOffset, sizeof ticketLanguage);
    hasPjl = data[sc_hasPjlOffset] == 1;
    std::memcpy(&position, data + sc_positionOffset, sizeof position);
    std::memcpy(record.GetImage(), data + sc_recordOffset, sizeof(PdCoreData));
    return true;
}

void PdJobDataStatus::Write(std::vector<unsigned char>& buffer) const
{
    buffer.assign(sc_processJobDataInfoSize, 0);
    unsigned char* data = buffer.data();
    std::memcpy(data + sc_stateOffset, &state, sizeof state);
    std::memcpy(data + sc_jobTypeOffset, &jobType, sizeof jobType);
    std::memcpy(data + sc_ticketLanguageOffset, &ticketLanguage, sizeof ticketLanguage);
    data[sc_hasPjlOffset] = hasPjl ? 1 : 0;
    std::memcpy(data + sc_positionOffset, &position, sizeof position);
    std::memcpy(data + sc_recordOffset, record.GetImage(), sizeof(PdCoreData));
}

PdJobFileStream::PdJobFileStream(const wchar_t* path)
{
    if (path == nullptr || path[0] == L'\0')
        return;
    std::FILE* file = std::fopen(TlUtf8Converter(path).c_str(), "rb");
    if (file == nullptr)
        return;
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return;
    }
    m_file = file;
    m_length = static_cast<std::int64_t>(info.st_size);
}

PdJobFileStream::~PdJobFileStream()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool PdJobFileStream::IsAtEnd() const
{
    return m_file == nullptr || Tell() >= m_length;
}

std::int64_t PdJobFileStream::Tell() const
{
    return m_file == nullptr ? -1 : static_cast<std::int64_t>(::ftello(m_file));
}

bool PdJobFileStream::Seek(std::int64_t position)
{
    if (m_file == nullptr || position < 0 || ::fseeko(m_file, static_cast<off_t>(position), SEEK_SET) != 0) {
        m_failed = true;
        return false;
    }
    m_failed = false;
    return true;
}

std::size_t PdJobFileStream::Read(unsigned char* data, std::size_t size)
{
    if (!IsGood())
        return 0;
    const std::size_t read = std::fread(data, 1, size, m_file);
    if (read < size && std::ferror(m_file) != 0)
        m_failed = true;
    return read;
}

namespace {

bool IsLineEnd(unsigned char c)
{
    return c == '\r' || c == '\n';
}

// The next line, of which at most `keep` bytes are kept. With `passOver`, the rest of a longer line
// is read past without being kept, so that the stream ends behind the line's end; without it, the
// stream stays right behind the bytes kept.
std::vector<unsigned char> ReadLineKeeping(PdJobFileStream& stream, std::size_t keep, bool passOver)
{
    std::vector<unsigned char> line;
    // One byte of room for the partner of a line end that closes the chunk.
    unsigned char chunk[sc_lineChunk + 1];
    for (;;) {
        const std::int64_t chunkStart = stream.Tell();
        std::size_t read = stream.Read(chunk, sc_lineChunk);
        if (read == 0)
            return line;
        const unsigned char* found = std::find_if(chunk, chunk + read, IsLineEnd);
        const bool ended = found != chunk + read;
        std::size_t taken = read;
        if (ended) {
            taken = static_cast<std::size_t>(found - chunk) + 1;
            if (taken == read && stream.Read(chunk + read, 1) == 1)
                ++read;
            if (taken < read && IsLineEnd(chunk[taken]))
                ++taken;
        }
        const std::size_t room = keep - std::min(keep, line.size());
        line.insert(line.end(), chunk, chunk + std::min(taken, room));
        if (!passOver && taken > room) {
            stream.Seek(chunkStart + static_cast<std::int64_t>(room));
            return line;
        }
        if (ended) {
            stream.Seek(chunkStart + static_cast<std::int64_t>(taken));
            return line;
        }
    }
}

}  // namespace

std::vector<unsigned char> ReadLine(PdJobFileStream& stream)
{
    return ReadLineKeeping(stream, static_cast<std::size_t>(-1), true);
}

bool StartsWith(const std::vector<unsigned char>& line, const char* prefix)
{
    if (prefix == nullptr)
        return false;
    const std::size_t length = std::strlen(prefix);
    return line.size() >= length && std::memcmp(line.data(), prefix, length) == 0;
}

std::string GetPjlCode(PdJobFileStream& stream)
{
    std::string pjl;
    bool first = true;
    while (stream.IsGood() && !stream.IsAtEnd() && stream.Tell() <= sc_scanLimit) {
        // A line is not read beyond the scanned part of the file.
        const auto keep = static_cast<std::size_t>(sc_scanLimit + 1 - stream.Tell());
        const std::vector<unsigned char> line = ReadLineKeeping(stream, keep, false);
        if (first) {
            first = false;
            if (!StartsWith(line, sc_pjlBeginMarker))
                return std::string();
        }
        const auto end = std::find(line.begin(), line.end(), static_cast<unsigned char>(0));
        pjl.append(line.begin(), end);
        if (StartsWith(line, sc_enterLanguage))
            break;
    }
    return pjl;
}

std::string GetPjlCode(const wchar_t* path)
{
    PdJobFileStream stream(path);
    return stream.IsOpen() ? GetPjlCode(stream) : std::string();
}

int PdJobTypeFromFileName(const wchar_t* fileName)
{
    if (fileName == nullptr)
        return PjlParser::JobType_Unknown;
    const wchar_t* dot = std::wcsrchr(fileName, L'.');
    if (dot == nullptr)
        return PjlParser::JobType_Unknown;
    for (const ExtensionRow& row : sc_extensions)
        if (EqualsIgnoringAsciiCase(dot + 1, row.extension))
            return row.jobType;
    return PjlParser::JobType_Unknown;
}

std::string GetPluginOverwrites(const PdCoreData& record, const std::wstring& ppdPath)
{
    PdPpdInvocationCodes_t codes;
    GetPpdInvocationCodes(ppdPath.c_str(), codes);
    return std::string(sc_overwritesBegin) + "\r\n" + PdGetBeginSetupCode(record, PdSetupCodeMode_JobFile) +
           PdGetPlugInOverwrites(record, codes) + sc_overwritesEnd + "\r\n";
}

PdJobDataStatus_e PdProcessJobData(const wchar_t* fileName, const std::vector<unsigned char>& driverData,
                                   PdJobDataRange& range, std::vector<unsigned char>& jobData,
                                   std::vector<unsigned char>& info, const PlixData* plixData)
{
    PdJobDataStatus status;
    // A record from outside is verified before use.
    if (status.Read(info))
        PdVerifyCoreData(status.record);
    if (status.state == PdJobDataStatus::New) {
        if (!driverData.empty())
            PdString2CoreData(SettingsTextOf(driverData), status.record);
        ApplyDefaultHandlers(plixData, status.record, ApplyDefaultHandlerMode_Plix);
        status.state = PdJobDataStatus::RecordReady;
    }
    PdJobFileStream stream(fileName);
    if (!stream.IsOpen())
        return PdJobDataStatus_Failed;
    // A position the file does not hold (another file, or a damaged status) cannot go on.
    if (status.position < 0 || status.position > stream.Length() || !stream.Seek(status.position))
        return PdJobDataStatus_Failed;
    switch (status.state) {
    case PdJobDataStatus::RecordReady:
        return ProcessHeader(status, stream, fileName, jobData, info, plixData);
    case PdJobDataStatus::Scanning:
        if (status.jobType == PjlParser::JobType_PostScript && status.ticketLanguage == PdJobTicketLanguage_PostScript)
            return ProcessCommentedPostScript(status, stream, range, jobData, info, plixData);
        range.first = status.position;
        range.last = stream.Length() - 1;
        jobData.clear();
        status.position = stream.Length();
        status.state = PdJobDataStatus::CopyingRest;
        status.Write(info);
        return status.hasPjl ? PdJobDataStatus_Complete : PdJobDataStatus_More;
    case PdJobDataStatus::CopyingRest:
        return FinishJob(status, stream, range, jobData, info);
    default:
        return PdJobDataStatus_Failed;
    }
}
