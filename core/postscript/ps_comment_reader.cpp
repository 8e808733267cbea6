#include "core/postscript/ps_comment_reader.h"

#include "core/conversion/record_conversion.h"
#include "core/postscript/job_settings_comments.h"
#include "core/verification/record_verification.h"
#include "util/codecs/base64.h"
#include "util/memory/buffers.h"
#include "util/text/utf8_converter.h"

#include <cstdio>
#include <cstring>

namespace {

// Closes the file on every way out of the lookup.
class Fcloser {
public:
    explicit Fcloser(std::FILE* file) : m_file(file) {}
    Fcloser(const Fcloser&) = delete;
    Fcloser& operator=(const Fcloser&) = delete;
    ~Fcloser()
    {
        if (m_file != nullptr)
            std::fclose(m_file);
    }
    std::FILE* get() const { return m_file; }

private:
    std::FILE* m_file;
};

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

const char* SkipLineEnds(const char* position)
{
    while (IsLineEnd(*position))
        ++position;
    return position;
}

// Appends the rest of the line (up to CR, LF or NUL) and returns where it ends.
const char* AppendLine(const char* position, std::string& value)
{
    const char* end = position;
    while (*end != '\0' && !IsLineEnd(*end))
        ++end;
    value.append(position, end);
    return end;
}

// `text` is NUL-terminated.
std::string FindCommentValue(const char* text, const std::string& pattern)
{
    const char* match = std::strstr(text, pattern.c_str());
    while (match != nullptr && match != text && !IsLineEnd(match[-1]))
        match = std::strstr(match + 1, pattern.c_str());
    if (match == nullptr)
        return std::string();

    std::string value;
    const char* position = SkipLineEnds(AppendLine(match + pattern.size(), value));
    static constexpr char sc_continuation[] = "%%+ ";
    while (std::strncmp(position, sc_continuation, sizeof sc_continuation - 1) == 0)
        position = SkipLineEnds(AppendLine(position + sizeof sc_continuation - 1, value));
    return value;
}

}  // namespace

std::string GetPsCommentValue(const char* key, const wchar_t* path)
{
    if (key == nullptr || path == nullptr)
        return std::string();
    const TlUtf8Converter utf8Path(path);
    Fcloser file(std::fopen(utf8Path.c_str(), "rb"));
    if (file.get() == nullptr)
        return std::string();

    // One byte more than is read, so the text always ends with a NUL.
    TlByteBuffer<char> text(sc_psCommentReadLimit + 1, TlBuffer::InitMode_ZeroFill);
    if (std::fread(text.data(), 1, sc_psCommentReadLimit, file.get()) == 0)
        return std::string();
    return FindCommentValue(text.data(), std::string("%%") + key + ": ");
}

bool PdReadCoreDataFromPsFile(const wchar_t* path, PdCoreData& record)
{
    const std::string settings = GetPsCommentValue(sc_jobSettingsKey, path);
    const std::string description = GetPsCommentValue(sc_jobSettingsDescriptionKey, path);
    if (settings.empty() || description.empty())
        return false;

    TlByteBuffer<unsigned char> image(settings.size(), TlBuffer::InitMode_ZeroFill);
    unsigned long decoded = 0;
    if (!TlBase64Decode(settings, image.data(), image.GetByteCount(), &decoded))
        return false;

    // Converted into a copy, so an image that cannot be used leaves the caller's record as it was
    // and the caller falls back to the job's PJL. Every record taken from a file is verified.
    PdCoreData converted(record);
    if (PdConvertCoreDataEx(converted, image.data(), decoded, description) == PdRecordConversion_Unusable)
        return false;
    static_cast<void>(PdVerifyCoreData(converted));
    record = converted;
    return true;
}
