#pragma once
// The DSC blocks whose insides the stream pass leaves alone: one marker per block kind, with the
// nesting count of the blocks of that kind now open.

#include <cstddef>
#include <iterator>
#include <string>

// The feature keyword of a "%%BeginFeature:" line: the text after its first asterisk up to the
// next blank, or to the end of the line (terminator included) when no blank follows; an asterisk
// with a blank or nothing after it starts none.
class DscFeatureKeywordReader {
public:
    DscFeatureKeywordReader();

    std::string GetFeatureKeyword(const char* line, std::size_t length) const;
};

enum class DscMatch_e { None, Begin, End };

// True when the line starts with exactly these bytes.
bool DscLineBeginsWith(const char* line, std::size_t length, const char* text, std::size_t textLength);

class DscBlockMarker {
public:
    DscBlockMarker(const char* beginText, const char* endText, bool keywordRequired);

    // Begin (count up) for a begin line that carries a keyword where one is required, else End
    // (count down) for an end line, else None.
    DscMatch_e Match(const char* line, std::size_t length, const DscFeatureKeywordReader& keywords);

    int Count() const { return m_count; }
    void SetCount(int count) { m_count = count; }

private:
    const char* m_beginText;
    std::size_t m_beginLength;
    const char* m_endText;
    std::size_t m_endLength;
    bool m_keywordRequired;
    int m_count = 0;
};

struct DscBlockMarkerRow {
    const char* beginText;
    const char* endText;
    bool keywordRequired;
};

// Tried in this order; the first row is the feature block.
inline constexpr DscBlockMarkerRow gc_dscBlockMarkerRows[] = {
    {"%%BeginFeature:", "%%EndFeature", true},
    {"%%BeginDocument:", "%%EndDocument", false},
    {"%%BeginResource:", "%%EndResource", false},
    {"%%BeginProcSet:", "%%EndProcSet", false},
    {"%%BeginFile:", "%%EndFile", false},
    {"%%BeginFont:", "%%EndFont", false},
    {"%%BeginBinary:", "%%EndBinary", false},
    {"%%BeginData:", "%%EndData", false},
    {"%%BeginCustomColor:", "%%EndCustomColor", false},
    {"%%BeginObject:", "%%EndObject", false},
};
inline constexpr std::size_t sc_dscBlockMarkerCount = std::size(gc_dscBlockMarkerRows);
static_assert(sc_dscBlockMarkerCount == 10, "ten block kinds are tracked");
inline constexpr std::size_t sc_dscFeatureMarkerIndex = 0;

// The stream pass looks no further at a line that does not start with "%".
constexpr bool DscBlockMarkersStartWithPercent()
{
    for (const DscBlockMarkerRow& row : gc_dscBlockMarkerRows)
        if (row.beginText[0] != '%' || row.endText[0] != '%')
            return false;
    return true;
}
static_assert(DscBlockMarkersStartWithPercent(), "every begin and end line starts with %");
