// Build tool: turns the text data file into the C++ source of the built-in text table. Every
// refusal names the file and line and fails the build, so a damaged data file never becomes a
// table with shifted ids.
// Usage: pd_text_table_generator <data file> <generated source>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int sc_textRows = 2028;  // the end row after them is generated, all null
constexpr int sc_languages = 9;
constexpr int sc_fields = 1 + sc_languages + 1;  // key, the languages, status
// The tags of the status, one per translated column (US English is the stand-in itself).
const char* const sc_columnTags[sc_languages] = {nullptr, "ja", "fr", "it", "de", "es", "tw", "cn", "ko"};
const std::string sc_untranslated = "untranslated=";
const std::string sc_same = "same=";

struct Failure {
    std::string reason;
};

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool DecodeUtf8(const std::string& bytes, std::u32string& out)
{
    out.clear();
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(length) > bytes.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (length > 1 && (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            return false;
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::vector<std::string> SplitAtTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// The cell's characters with its two escapes resolved; C0 and C1 controls and DEL are refused
// (a line feed enters only as an escape).
std::u32string ReadCell(const std::u32string& raw, const char* column, Failure& failure)
{
    std::u32string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char32_t c = raw[i];
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) {
            failure.reason = std::string("control character in the ") + column + " column";
            return {};
        }
        if (c != U'\\') {
            text.push_back(c);
            continue;
        }
        const char32_t next = i + 1 < raw.size() ? raw[i + 1] : 0;
        if (next != U'n' && next != U'\\') {
            failure.reason = std::string("bad escape in the ") + column + " column (only \\n and \\\\)";
            return {};
        }
        text.push_back(next == U'n' ? U'\n' : U'\\');
        ++i;
    }
    return text;
}

bool IsKey(const std::string& key)
{
    if (key.size() <= 5 || key.compare(0, 5, "L10N_") != 0)
        return false;
    for (const char c : key)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Which language columns the status says hold the US English text: "untranslated=" marks a
// stand-in still waiting for its translation, "same=" and a reason after a colon a text that is
// the US English one on purpose (a unit, a paper-size name, a product name).
struct RowStatus {
    bool matchesEnglish[sc_languages] = {};
    bool untranslated = false;
};

bool ReadTags(const std::string& tagList, bool (&columns)[sc_languages])
{
    if (tagList.empty() || tagList.back() == ',')
        return false;
    int lastColumn = 0;
    std::stringstream tags(tagList);
    std::string tag;
    while (std::getline(tags, tag, ',')) {
        int column = 1;
        while (column < sc_languages && tag != sc_columnTags[column])
            ++column;
        // Known tags in column order, each once.
        if (column == sc_languages || column <= lastColumn)
            return false;
        columns[column] = true;
        lastColumn = column;
    }
    return true;
}

bool ReadStatus(const std::string& status, RowStatus& row)
{
    row = RowStatus();
    if (status == "-")
        return true;
    if (status.compare(0, sc_untranslated.size(), sc_untranslated) == 0) {
        row.untranslated = true;
        return ReadTags(status.substr(sc_untranslated.size()), row.matchesEnglish);
    }
    if (status.compare(0, sc_same.size(), sc_same) != 0)
        return false;
    const std::size_t colon = status.find(": ", sc_same.size());
    if (colon == std::string::npos || status.find_first_not_of(' ', colon + 2) == std::string::npos)
        return false;
    return ReadTags(status.substr(sc_same.size(), colon - sc_same.size()), row.matchesEnglish);
}

// One row, or the reason it is refused.
bool ReadRow(const std::string& line, std::string& key, std::u32string (&texts)[sc_languages], Failure& failure)
{
    static const char* const columnNames[sc_languages] = {"US English", "Japanese", "French", "Italian",
        "German", "Spanish", "Traditional Chinese", "Simplified Chinese", "Korean"};
    std::u32string decoded;
    if (!DecodeUtf8(line, decoded)) {
        failure.reason = "invalid UTF-8";
        return false;
    }
    const std::vector<std::string> fields = SplitAtTabs(line);
    if (fields.size() != static_cast<std::size_t>(sc_fields)) {
        failure.reason = (fields.size() < static_cast<std::size_t>(sc_fields) ? "missing field: " : "extra field: ") +
                         std::to_string(fields.size()) + " fields, expected " + std::to_string(sc_fields);
        return false;
    }
    key = fields[0];
    if (!IsKey(key)) {
        failure.reason = "bad key \"" + key + "\" (L10N_ followed by capitals, digits and _)";
        return false;
    }
    for (int column = 0; column < sc_languages; ++column) {
        std::u32string raw;
        DecodeUtf8(fields[static_cast<std::size_t>(1 + column)], raw);
        texts[column] = ReadCell(raw, columnNames[column], failure);
        if (!failure.reason.empty())
            return false;
    }
    RowStatus status;
    if (!ReadStatus(fields.back(), status)) {
        failure.reason = "bad status \"" + fields.back() +
                         "\" (-, untranslated= and tags, or same= and tags, a colon and the reason; "
                         "tags ja,fr,it,de,es,tw,cn,ko in that order)";
        return false;
    }
    int empty = 0;
    for (int column = 0; column < sc_languages; ++column) {
        if (status.matchesEnglish[column] && texts[column] != texts[0]) {
            failure.reason = std::string("bad status: the ") + columnNames[column] + " column is marked " +
                             (status.untranslated ? "untranslated" : "the same") + " but differs from US English";
            return false;
        }
        empty += texts[column].empty() ? 1 : 0;
    }
    if (empty != 0 && empty != sc_languages) {
        failure.reason = "empty in some languages only";
        return false;
    }
    return true;
}

// A wide literal of ASCII characters only: everything else as a universal character name, which
// (unlike a hexadecimal escape) never runs into the character after it.
std::string WideLiteral(const std::u32string& text)
{
    std::string literal = "L\"";
    for (const char32_t c : text) {
        char buffer[16];
        if (c == U'\n')
            literal += "\\n";
        else if (c == U'\\' || c == U'"' || c == U'?')  // '?' so that no trigraph can form
            literal += std::string("\\") + static_cast<char>(c);
        else if (c < 0x80)
            literal += static_cast<char>(c);
        else {
            std::snprintf(buffer, sizeof buffer, c > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned int>(c));
            literal += buffer;
        }
    }
    return literal + "\"";
}

int Refuse(const std::string& file, int line, const std::string& reason)
{
    std::cerr << file << ":" << line << ": " << reason << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pd_text_table_generator <data file> <generated source>\n";
        return 2;
    }
    const std::string input = argv[1];
    std::ifstream in(input, std::ios::binary);
    if (!in)
        return Refuse(input, 0, "cannot be read");

    std::ostringstream rows;
    std::map<std::string, int> keyLines;
    int lineNumber = 0;
    int rowCount = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (!line.empty() && line[0] == '#')
            continue;
        std::string key;
        std::u32string texts[sc_languages];
        Failure failure;
        if (!ReadRow(line, key, texts, failure))
            return Refuse(input, lineNumber, failure.reason);
        const auto seen = keyLines.emplace(key, lineNumber);
        if (!seen.second)
            return Refuse(input, lineNumber, "repeated key " + key + " (first on line " +
                                                 std::to_string(seen.first->second) + ")");
        if (rowCount == sc_textRows)
            return Refuse(input, lineNumber, "more than " + std::to_string(sc_textRows) + " rows");
        rows << "    {";
        for (const std::u32string& text : texts)
            rows << WideLiteral(text) << ", ";
        rows << "L\"" << key << "\"},  // " << rowCount << "\n";
        ++rowCount;
    }
    if (rowCount != sc_textRows)
        return Refuse(input, lineNumber, std::to_string(rowCount) + " rows, expected " + std::to_string(sc_textRows));

    std::ostringstream source;
    source << "// Generated from built_in_texts.tsv by pd_text_table_generator; edit the data file instead.\n"
           << "#include \"core/text_table/text_table.h\"\n\n"
           << "namespace PdTextTable {\n\n"
           << "const wchar_t* const sc_builtInLocalizations[sc_textTableRows][sc_textTableColumns] = {\n"
           << rows.str()
           << "    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},  // "
           << sc_textRows << "\n};\n\n}  // namespace PdTextTable\n";
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << source.str();
    if (!out.flush())
        return Refuse(argv[2], 0, "cannot be written");
    return 0;
}
