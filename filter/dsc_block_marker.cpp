#include "filter/dsc_block_marker.h"

#include <cstring>

DscFeatureKeywordReader::DscFeatureKeywordReader() = default;

// The first asterisk with a byte other than a blank after it starts the keyword, which runs to the
// next blank or to the end of the line. The line is read as text: it ends at a NUL.
std::string DscFeatureKeywordReader::GetFeatureKeyword(const char* line, std::size_t length) const
{
    if (line == nullptr)
        return std::string();
    const std::size_t end = strnlen(line, length);
    for (std::size_t i = 0; i + 1 < end; ++i) {
        if (line[i] != '*' || line[i + 1] == ' ')
            continue;
        const std::size_t start = i + 1;
        std::size_t stop = start;
        while (stop < end && line[stop] != ' ')
            ++stop;
        return std::string(line + start, stop - start);
    }
    return std::string();
}

bool DscLineBeginsWith(const char* line, std::size_t length, const char* text, std::size_t textLength)
{
    return line != nullptr && length >= textLength && std::memcmp(line, text, textLength) == 0;
}

DscBlockMarker::DscBlockMarker(const char* beginText, const char* endText, bool keywordRequired)
    : m_beginText(beginText),
      m_beginLength(std::strlen(beginText)),
      m_endText(endText),
      m_endLength(std::strlen(endText)),
      m_keywordRequired(keywordRequired)
{
}

DscMatch_e DscBlockMarker::Match(const char* line, std::size_t length, const DscFeatureKeywordReader& keywords)
{
    if (DscLineBeginsWith(line, length, m_beginText, m_beginLength) &&
        (!m_keywordRequired || !keywords.GetFeatureKeyword(line, length).empty())) {
        ++m_count;
        return DscMatch_e::Begin;
    }
    if (DscLineBeginsWith(line, length, m_endText, m_endLength)) {
        --m_count;
        return DscMatch_e::End;
    }
    return DscMatch_e::None;
}
