#include "core/pjl/pjl_generic_handlers.h"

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

std::string PdBoundedText(const char* text, unsigned long capacity)
{
    if (text == nullptr)
        return std::string();
    const void* end = std::memchr(text, '\0', capacity);
    return std::string(text, end != nullptr ? static_cast<const char*>(end) - text : capacity);
}
