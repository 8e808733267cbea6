#include "core/pjl/pjl_generic_handlers.h"

#include <cstring>
#include <string_view>

int PdFindPjlChoice(const PdEnumFeature& definition, const std::string& code)
{
    const unsigned int count = definition.optionCount < PdEnumFeature::sc_maxOptions ? definition.optionCount
                                                                                      : PdEnumFeature::sc_maxOptions;
    for (unsigned int i = 0; i < count; ++i) {
        const char* choiceCode = definition.options[i].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Pjl);
        if (choiceCode == nullptr || *choiceCode == '\0')
            continue;
        if (code == choiceCode)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

std::string_view BoundedView(const char* text, unsigned long capacity)
{
    if (text == nullptr)
        return std::string_view();
    const void* end = std::memchr(text, '\0', capacity);
    return std::string_view(text, end != nullptr ? static_cast<const char*>(end) - text : capacity);
}

}  // namespace

std::string PdBoundedText(const char* text, unsigned long capacity)
{
    return std::string(BoundedView(text, capacity));
}

int PdReadPjlChoice(const PjlParser& parser, const PdEnumFeature& definition)
{
    const char* keyword = PdFindPjlKeyword(definition.languages);
    if (keyword == nullptr)
        return -1;
    const std::string value = parser.GetValue(keyword);
    return value.empty() ? -1 : PdFindPjlChoice(definition, value);
}

void PdWritePjlText(std::string& output, const PdPjlMemberFacts& facts, const char* text, unsigned long capacity,
                    PdJobTicketLanguage_e language)
{
    const char* keyword = PdFindPjlKeyword(facts.keyword);
    if (keyword == nullptr || !IsPjlCodeRelevantForPjlMode(language, facts.mode))
        return;
    PdAppendPjlLine(output, keyword, BoundedView(text, capacity), AddPJLLine_AlwaysQuote);
}
