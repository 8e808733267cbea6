#pragma once
// Splits settings text into (key, value) pairs: a key runs to the next "=" (across line feeds), a
// value from there to the next line feed. Nothing is trimmed; carriage returns stay in place.

#include <string>
#include <string_view>

class PdSettingsTextPairs {
public:
    // The text must outlive the splitter.
    explicit PdSettingsTextPairs(std::string_view text) : m_rest(text) {}

    // The next complete pair; false when there is none left. A key without "=", or a value
    // without its line feed, ends the text as incomplete.
    bool Next(std::string_view& key, std::string_view& value);

    // True once the pairs ran out anywhere but right behind a line feed (an empty text included).
    bool EndedIncomplete() const { return m_incomplete; }

private:
    std::string_view m_rest;
    bool m_finished = false;
    bool m_incomplete = false;
};

// True when a pair is keyed exactly "MainPaperProfileCustomMediaColorName", wherever it stands:
// such a text comes from a version that knows custom media colour names.
bool HasUserColorName(const std::string& text);
