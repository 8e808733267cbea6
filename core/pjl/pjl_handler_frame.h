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

// The PJL keyword of a definition or choice; "" when it has none.
inline std::string PdGetPjlKeyword(const PdPdlLanguages& languages)
{
    const char* code = languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Pjl);
    return code != nullptr ? std::string(code) : std::string();
}
