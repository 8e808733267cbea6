#include "util/config/config_text.h"

#include <cstddef>
#include <iterator>
#include <map>
#include <vector>

#include <wx/string.h>

#include "util/config/config.h"

namespace {

// What the file reads as white space before a line and after a key.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The file compares group and key names without regard to the letter case.
std::string Folded(const std::string& name)
{
    std::string folded = name;
    for (char& c : folded)
        c = Lower(c);
    return folded;
}

// A name as the file reads it: each backslash stands for the character after it.
std::string Unescaped(const std::string& text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && ++i == text.size())
            break;
        name += text[i];
    }
    return name;
}

// The group a header names, as the file resolves its path: names between "/", empty ones dropped.
// A header the store refuses (a "." or ".." among its names, a control character) is no group of
// the store: `refused`. The name is decoded as the file decodes its whole text: UTF-8, or, where the
// text is no UTF-8, ISO 8859-1, in which the bytes 80 to 9F are control characters.
std::string ResolvedGroup(const std::string& header, bool latin1, bool& refused)
{
    const std::string path = "/" + Unescaped(header);
    const wxString decoded =
        latin1 ? wxString(path.data(), wxConvISO8859_1, path.size()) : wxString::FromUTF8(path.data(), path.size());
    refused = !TlIsStorableConfigPath(decoded);
    std::vector<std::string> names;
    std::string current;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') {
            current += path[i];
            continue;
        }
        if (!current.empty())
            names.push_back(current);
        current.clear();
    }
    std::string group;
    for (const std::string& name : names)
        group += "/" + Folded(name);
    return group;
}

enum LineKind_e { Line_Other, Line_Header, Line_RefusedHeader, Line_Entry };

struct Line {
    std::string text;
    LineKind_e kind = Line_Other;
    std::string group;  // a header's, resolved and folded
    std::string key;    // an entry's, folded
};

// Splits as the file does: "\r\n", "\n" and "\r" each end a line.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// Reads one line as the file does: up to its first zero character, where the file's reading of a
// line ends. An entry with the immutable prefix, and an entry without a name (which reads as no
// entry at all), set `drop` and `changed`.
Line ReadLine(const std::string& whole, bool latin1, bool& changed, bool& drop)
{
    Line line;
    line.text = whole;
    const std::string text = whole.substr(0, whole.find('\0'));
    std::size_t start = 0;
    while (start < text.size() && IsSpace(text[start]))
        ++start;
    if (start == text.size() || text[start] == ';' || text[start] == '#')
        return line;
    if (text[start] == '[') {
        std::size_t end = start + 1;
        while (end < text.size() && text[end] != ']') {
            if (text[end] == '\\')
                ++end;
            ++end;
        }
        if (end >= text.size())
            return line;  // no closing bracket: the file skips the line
        bool refused = false;
        line.group = ResolvedGroup(text.substr(start + 1, end - start - 1), latin1, refused);
        line.kind = refused ? Line_RefusedHeader : Line_Header;
        return line;
    }
    std::size_t equals = start;
    while (equals < text.size() && text[equals] != '=') {
        if (text[equals] == '\\')
            ++equals;
        ++equals;
    }
    if (equals >= text.size())
        return line;  // no "=": the file skips the line
    // A key with the immutable prefix, also escaped, is no key of the store.
    const std::size_t keyStart = start;
    if (text[keyStart] == '!' || (keyStart + 1 < equals && text[keyStart] == '\\' && text[keyStart + 1] == '!')) {
        changed = true;
        drop = true;
        return line;
    }
    std::size_t keyEnd = equals;
    while (keyEnd > keyStart && IsSpace(text[keyEnd - 1]))
        --keyEnd;
    const std::string key = Unescaped(text.substr(keyStart, keyEnd - keyStart));
    if (key.empty()) {
        drop = true;
        return line;
    }
    line.kind = Line_Entry;
    line.key = Folded(key);
    return line;
}

struct Section {
    bool hasHeader = false;
    std::string header;
    std::vector<Line> lines;
};

// The length of the UTF-8 form at `at` of a code point beyond Unicode (above U+10FFFF: a lead
// byte F4 followed by 90 to BF, or F5 to FD, with all its continuation bytes); 0 for anything
// else. The file's decoder takes such a form for a character, but no text holding it can be
// written back: every later save of the file fails, and the changes made since are lost.
std::size_t BeyondUnicodeAt(const std::string& text, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0xF4 || lead > 0xFD || at + 1 >= text.size())
        return 0;
    const unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if (lead == 0xF4 && second < 0x90)
        return 0;
    const std::size_t length = lead <= 0xF7 ? 4 : lead <= 0xFB ? 5 : 6;
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

// Each form of a code point beyond Unicode replaced by U+FFFD; true when there was one.
bool ReplaceBeyondUnicode(std::string& text)
{
    static const std::string sc_replacement = "\xEF\xBF\xBD";
    std::string replaced;
    bool any = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = BeyondUnicodeAt(text, at);
        if (length == 0) {
            replaced.push_back(text[at++]);
            continue;
        }
        replaced += sc_replacement;
        at += length;
        any = true;
    }
    if (any)
        text = std::move(replaced);
    return any;
}

}  // namespace

bool TlRepairConfigText(std::string& text)
{
    // A text in UTF-16 or UTF-32 is not read byte by byte.
    static const std::string sc_wideMarks[] = {"\xFF\xFE", "\xFE\xFF", std::string("\0\0\xFE\xFF", 4)};
    for (const std::string& mark : sc_wideMarks)
        if (text.compare(0, mark.size(), mark) == 0)
            return false;
    static const std::string sc_byteOrderMark = "\xEF\xBB\xBF";
    const bool marked = text.compare(0, sc_byteOrderMark.size(), sc_byteOrderMark) == 0;

    // A character the file could not write back is replaced first; the lines are read from the rest.
    std::string body = marked ? text.substr(sc_byteOrderMark.size()) : text;
    bool changed = ReplaceBeyondUnicode(body);
    // The file reads a text that is no UTF-8 as ISO 8859-1 (wxConvAuto's fallback), byte by byte.
    const bool latin1 = !marked && !body.empty() && wxString::FromUTF8(body.data(), body.size()).empty();
    // The top level (before the first header, and wherever a header names it) is section 0.
    std::vector<Section> sections(1);
    std::map<std::string, std::size_t> sectionOfGroup{{std::string(), 0}};
    std::size_t current = 0;
    // Under the header of a group the store refuses: its lines go with it, up to the next header.
    bool inRefusedGroup = false;
    for (const std::string& lineText : SplitLines(body)) {
        bool drop = false;
        Line line = ReadLine(lineText, latin1, changed, drop);
        if (line.kind == Line_RefusedHeader)
            inRefusedGroup = true;
        else if (line.kind == Line_Header)
            inRefusedGroup = false;
        if (drop || inRefusedGroup) {
            changed = true;
            continue;
        }
        if (line.kind != Line_Header) {
            sections[current].lines.push_back(std::move(line));
            continue;
        }
        const auto found = sectionOfGroup.find(line.group);
        if (found != sectionOfGroup.end()) {
            // A header of a group met before: its lines join that group's.
            changed = true;
            current = found->second;
            continue;
        }
        current = sections.size();
        sectionOfGroup.emplace(line.group, current);
        Section section;
        section.hasHeader = true;
        section.header = std::move(line.text);
        sections.push_back(std::move(section));
    }

    // Of a key's lines in one group the last is the value the file reads.
    for (Section& section : sections) {
        std::map<std::string, bool> seen;
        std::vector<Line> kept;
        for (auto line = section.lines.rbegin(); line != section.lines.rend(); ++line) {
            if (line->kind == Line_Entry && !seen.emplace(line->key, true).second) {
                changed = true;
                continue;
            }
            kept.push_back(std::move(*line));
        }
        section.lines.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
    }
    if (!changed)
        return false;

    std::string repaired = marked ? sc_byteOrderMark : std::string();
    for (const Section& section : sections) {
        if (section.hasHeader)
            repaired.append(section.header).push_back('\n');
        for (const Line& line : section.lines)
            repaired.append(line.text).push_back('\n');
    }
    text = std::move(repaired);
    return true;
}
