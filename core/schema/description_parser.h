#pragma once
// Reading a schema description back: the text splitter and the parser that turns one entry
// ("name:size:count:offset:signed:kind[:tail]") into a PdDescriptionData.

#include <string>
#include <vector>

// One entry of a stored description.
struct PdDescriptionData {
    // Exact, case-sensitive: callers pass names already in their lower-cased identifier form.
    bool operator==(const std::string& featureName) const { return name == featureName; }

    std::string name;
    unsigned int size = 0;
    unsigned int count = 0;
    unsigned int offset = 0;
    std::string kind;                     // "S", "R", "A" or any other non-empty text
    unsigned int unitValue = 0;           // non-zero in "R" entries only
    bool isSigned = false;
    std::vector<std::string> valueNames;  // "S" entries only; the position is the stored value
};

// Splits the text at every character of `separators` (up to its first NUL). Leading and doubled
// separators give empty tokens; a trailing one gives none; an empty text gives no tokens.
std::vector<std::string> Tokenize(const std::string& text, const std::string& separators);

// Applied to every entry token in order: appends each accepted entry; a rejected token sets the
// flag to false for good, while later accepted tokens are still appended.
class DescriptionParser {
public:
    DescriptionParser(std::vector<PdDescriptionData>& entries, bool& succeeded)
        : m_entries(entries), m_succeeded(succeeded)
    {
    }

    void operator()(const std::string& token);

private:
    std::vector<PdDescriptionData>& m_entries;
    bool& m_succeeded;
};
