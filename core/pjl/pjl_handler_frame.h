#pragma once
// The frame every job-ticket handler follows: the pointers it is given choose the direction, and
// a feature's PJL keyword comes from its definition.

#include <string>

#include "core/record/definition_records.h"

class PjlParser;
class PdCoreData;

enum class PdPjlDirection_e { None, Write, Read };

// Output and source: write; parser and target: read; both pairs or neither: nothing.
inline PdPjlDirection_e PdGetPjlDirection(const PjlParser* parser, const PdCoreData* target,
                                          const std::string* output, const PdCoreData* source)
{
    const bool write = output != nullptr && source != nullptr;
    const bool read = parser != nullptr && target != nullptr;
    if (write == read)
        return PdPjlDirection_e::None;
    return write ? PdPjlDirection_e::Write : PdPjlDirection_e::Read;
}

inline bool PdIsPjlWriting(const PjlParser* parser, const PdCoreData* target, const std::string* output,
                           const PdCoreData* source)
{
    return PdGetPjlDirection(parser, target, output, source) == PdPjlDirection_e::Write;
}

// The PJL keyword of a definition or choice, or null when it has none (or an empty one).
inline const char* PdFindPjlKeyword(const char* keyword)
{
    return keyword != nullptr && *keyword != '\0' ? keyword : nullptr;
}
inline const char* PdFindPjlKeyword(const PdPdlLanguages& languages)
{
    return PdFindPjlKeyword(languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Pjl));
}

// The same as a text; "" when there is none.
inline std::string PdGetPjlKeyword(const PdPdlLanguages& languages)
{
    const char* keyword = PdFindPjlKeyword(languages);
    return keyword != nullptr ? std::string(keyword) : std::string();
}
