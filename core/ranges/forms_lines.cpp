/*
 * Turns a decoded forms list into printer-language lines by filling one line at a time.
 * PdMakeFormsLines adds whole items to the current line while they fit and lets AppendSplitEntry
 * spread a longer entry over several lines. Both work on the same unfinished line, so the next
 * entry continues where the last one stopped, and a last EmitLine stores what remains.
 */
#include "core/ranges/forms_lines.h"

#include <string>

namespace
{
constexpr unsigned int kNoForm = 0xFFFFFFFFu;
constexpr const char* kFormSeparator = ":1:";
constexpr std::size_t kFormSeparatorLength = 3;
constexpr std::size_t kMostLines = 3;

void AppendItem(std::string& line, const std::string& item)
{
    if (!line.empty())
        line += ' ';
    line += item;
}

void EmitLine(std::list<std::string>& lines, std::string& line)
{
    if (!line.empty())
        lines.push_back(line);
    line.clear();
}

// Splits the entry's pages into chunks that fit the room left when the entry was started.
void AppendSplitEntry(const std::string& valueText, const PdPageRanges_t& ranges, std::size_t room,
                      std::string& line, std::list<std::string>& lines)
{
    std::string chunk;
    for (const PdPageRange& range : ranges)
    {
        const std::string text = PdRangeToString(range, nullptr);
        if (text.empty())
            continue;
        const std::size_t grown = chunk.size() + (chunk.empty() ? 0 : 1) + text.size();
        // Room is measured once, for the line the entry started on, and holds for the later chunks
        // too. With room 4, the pages 1-3,7 split: 1-3 takes three characters, and adding ,7 would
        // make five.
        if (grown > room)
        {
            if (!chunk.empty())
                AppendItem(line, valueText + kFormSeparator + chunk);
            EmitLine(lines, line);
            chunk.clear();
        }
        if (!chunk.empty())
            chunk += ',';
        chunk += text;
    }
    if (!chunk.empty())
        AppendItem(line, valueText + kFormSeparator + chunk);
}
} // namespace

bool PdMakeFormsLines(const PdFormRanges_t& list, std::list<std::string>& lines)
{
    lines.clear();
    std::string line;
    for (const PdRangeOf<unsigned int>& entry : list)
    {
        if (entry.value == kNoForm)
            continue;
        const std::string pages = PdRangesToString(entry.ranges, nullptr, nullptr);
        if (pages.empty())
            continue;
        const std::string valueText = std::to_string(entry.value);
        const std::string item = valueText + kFormSeparator + pages;
        for (;;)
        {
            const std::size_t separator = line.empty() ? 0 : 1;
            if (line.size() + separator + item.size() <= sc_nMaxFormsLineLength)
            {
                AppendItem(line, item);
                break;
            }
            const std::size_t prefix = valueText.size() + kFormSeparatorLength + line.size() + separator;
            // Not even one page character would fit here, so the line is closed and the loop tries
            // again. On an empty line the prefix is at most 13 characters, so the second try gets
            // through.
            if (prefix >= sc_nMaxFormsLineLength)
            {
                EmitLine(lines, line);
                continue;
            }
            AppendSplitEntry(valueText, entry.ranges, sc_nMaxFormsLineLength - prefix, line, lines);
            break;
        }
    }
    EmitLine(lines, line);
    // Lines beyond the third stay in the list; only the result tells.
    return lines.size() <= kMostLines;
}

bool PdDecodeToCorrectedList(const PdCoreData& record, PdFormRanges_t& list, std::list<std::string>& lines)
{
    const DtPageSpecificForms& forms = record.Member<DtPageSpecificForms>();
    const bool decoded = PdDecodeToList(forms.Val(), DtPageSpecificForms::sc_count, list);
    const bool fits = PdMakeFormsLines(list, lines);
    return decoded && fits;
}
