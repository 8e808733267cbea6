#include "filter/dsc_block_marker.h"

#include <cstring>

DscFeatureKeywordReader::DscFeatureKeywordReader()
{
    // The backslash makes the asterisk literal.
    m_regex.Compile("\\*([^ ]+)", REG_EXTENDED);
}

std::string DscFeatureKeywordReader::GetFeatureKeyword(const char* line, std::size_t length) const
{
    if (line == nullptr || length == 0)
        return std::string();
    const std::vector<std::string> texts = m_regex.Match(std::string(line, length), 0);
    return texts.size() >= 2 ? texts[1] : std::string();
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
