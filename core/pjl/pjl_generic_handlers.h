#pragma once
// The three generic job-ticket handlers: enumerated choices, numbers and texts, each in both
// directions. Callers include pjl_handlers.h, which also declares the handlers written for single
// features; a generic handler instantiated for such a feature does not compile.
//
// Each *With form takes the definition explicitly so that special handlers can reuse the generic
// line; the HandlePjlCode* templates pass the feature's own definition. A whole ticket being
// written does not call them for its generic slots: it writes those lines from the dense
// definition view through the same bodies (PdWritePjlGenericSlot, pjl_feature_order.h).

#include <cstring>
#include <string>
#include <type_traits>

#include "core/definitions/definition_helpers.h"
#include "core/definitions/pjl_definition_view.h"
#include "core/pjl/pjl_handler_frame.h"
#include "core/pjl/pjl_line.h"
#include "core/pjl/pjl_parser.h"
#include "core/pjl/pjl_slot_kinds.h"
#include "core/pjl/pjl_types.h"
#include "core/record/core_data.h"
#include "util/base/unit_scaling.h"
#include "util/conversions/string_conversions.h"

// The index of the first choice whose PJL code is exactly `code` (choices without a code or with
// an empty one are skipped), or -1. Names are never compared.
int PdFindPjlChoice(const PdEnumFeature& definition, const std::string& code);

// A stored text of at most `capacity` bytes, up to its NUL; a record from outside may lack one.
std::string PdBoundedText(const char* text, unsigned long capacity);

// Reads a text feature from the ticket; an absent or empty value keeps what is stored.
template <class Dt>
void PdReadPjlText(const PjlParser& parser, PdCoreData& target, const std::string& keyword)
{
    const std::string value = parser.GetValue(keyword);
    if (!value.empty())
        target.Member<Dt>().SetVal(value.c_str());
}

// The bodies the generic handlers share: one per shape, for every feature of that shape, so a
// ticket runs through the same few functions for its hundreds of features. Each takes what it
// reads of a definition as PdPjlMemberFacts, whether from the definition view (the ticket's generic
// slots) or from a definition (the forms below taking one), and writes or reads nothing when the
// definition has no PJL keyword.

// Appends the line of an enumerated feature when the job kind gets the feature and `codeOf()`,
// the stored choice's code, is not null. The code is asked for only when a line may be written.
template <class CodeOf>
void PdWritePjlChoice(std::string& output, const PdPjlMemberFacts& facts, CodeOf&& codeOf,
                      PdJobTicketLanguage_e language)
{
    const char* keyword = PdFindPjlKeyword(facts.keyword);
    if (keyword == nullptr || !IsPjlCodeRelevantForPjlMode(language, facts.mode))
        return;
    const char* code = codeOf();
    if (code != nullptr)
        PdAppendPjlLine(output, keyword, code, AddPJLLine_QuoteWhenNeeded);
}

// The same for a definition: the stored choice's code, or the default choice's when the value is
// out of range.
template <class Value>
void PdWritePjlChoice(std::string& output, const PdEnumFeature& definition, Value value,
                      PdJobTicketLanguage_e language)
{
    PdWritePjlChoice(
        output, PdPjlFactsOf(definition.languages),
        [&] { return GetPdlCode4Enums(definition, value, PdPdlLanguages::PdlLanguage_Pjl).first; }, language);
}

// The index of the choice the ticket names for an enumerated feature, or -1 when it names none
// that the feature knows.
int PdReadPjlChoice(const PjlParser& parser, const PdEnumFeature& definition);

// Appends the line of a number, scaled to its PJL unit. The value keeps the type the trait stores,
// which chooses the scaling's arithmetic.
template <class Value>
void PdWritePjlNumber(std::string& output, const PdPjlMemberFacts& facts, Value value, PdJobTicketLanguage_e language)
{
    const char* keyword = PdFindPjlKeyword(facts.keyword);
    if (keyword == nullptr || !IsPjlCodeRelevantForPjlMode(language, facts.mode))
        return;
    const auto scaled = TlConvertFactor(value, facts.unitValue, facts.pjlFactor);
    PdAppendPjlLine(output, keyword, TlConvertToString(scaled), AddPJLLine_QuoteWhenNeeded);
}

template <class Value, class T>
void PdWritePjlNumber(std::string& output, const PdRangeFeature<T>& definition, Value value,
                      PdJobTicketLanguage_e language)
{
    PdWritePjlNumber(output, PdPjlFactsOf(definition), value, language);
}

// The number the ticket gives for a feature, scaled back to the feature's unit; false when it gives
// none or no number.
template <class Value, class Definition>
bool PdReadPjlNumber(const PjlParser& parser, const Definition& definition, Value& value)
{
    const char* keyword = PdFindPjlKeyword(definition.languages);
    if (keyword == nullptr)
        return false;
    const std::string text = parser.GetValue(keyword);
    if (text.empty())
        return false;
    Value parsed{};
    if (!TlConvertFromString(text, parsed))
        return false;
    value = static_cast<Value>(TlConvertFactor(parsed, definition.factors.pjl, definition.unitValue));
    return true;
}

// Appends the line of a stored text of at most `capacity` bytes, always quoted.
void PdWritePjlText(std::string& output, const PdPjlMemberFacts& facts, const char* text, unsigned long capacity,
                    PdJobTicketLanguage_e language);

inline void PdWritePjlText(std::string& output, const PdPdlLanguages& languages, const char* text,
                           unsigned long capacity, PdJobTicketLanguage_e language)
{
    PdWritePjlText(output, PdPjlFactsOf(languages), text, capacity, language);
}

template <class Dt>
void HandlePjlCodeSingleWith(const PdEnumFeature& definition, const PjlParser* parser, PdCoreData* target,
                             std::string* output, const PdCoreData* source, PdJobTicketLanguage_e language,
                             PdSetupCodeMode_e /*mode*/)
{
    static_assert(Dt::sc_storageKind == PdStorageKind_e::Enumerated, "enumerated features only");
    switch (PdGetPjlDirection(parser, target, output, source)) {
    case PdPjlDirection_e::Write:
        PdWritePjlChoice(*output, definition, source->Member<Dt>().Val(), language);
        return;
    case PdPjlDirection_e::Read: {
        const int index = PdReadPjlChoice(*parser, definition);
        if (index >= 0)
            target->Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(index));
        return;
    }
    case PdPjlDirection_e::None: return;
    }
}

// Numbers go to PJL as value x PJL factor / unit value, rounded when scaling down, and come back
// the other way; values read are not checked against the feature's limits.
template <class Dt, class Definition>
void HandlePjlCodeRangeWith(const Definition& definition, const PjlParser* parser, PdCoreData* target,
                            std::string* output, const PdCoreData* source, PdJobTicketLanguage_e language,
                            PdSetupCodeMode_e /*mode*/)
{
    static_assert(Dt::sc_storageKind == PdStorageKind_e::Range, "numeric features only");
    switch (PdGetPjlDirection(parser, target, output, source)) {
    case PdPjlDirection_e::Write:
        PdWritePjlNumber(*output, definition, source->Member<Dt>().Val(), language);
        return;
    case PdPjlDirection_e::Read: {
        typename Dt::CoreData_t value{};
        if (PdReadPjlNumber(*parser, definition, value))
            target->Member<Dt>().SetVal(value);
        return;
    }
    case PdPjlDirection_e::None: return;
    }
}

// Texts are always written quoted; a text read back is cut to the feature's size.
template <class Dt>
void HandlePjlCodeTextWith(const PdPdlLanguages& languages, const PjlParser* parser, PdCoreData* target,
                           std::string* output, const PdCoreData* source, PdJobTicketLanguage_e language,
                           PdSetupCodeMode_e /*mode*/)
{
    static_assert(Dt::sc_storageKind == PdStorageKind_e::Text, "text features only");
    switch (PdGetPjlDirection(parser, target, output, source)) {
    case PdPjlDirection_e::Write:
        PdWritePjlText(*output, languages, source->Member<Dt>().Val(), Dt::sc_count, language);
        return;
    case PdPjlDirection_e::Read: {
        const char* keyword = PdFindPjlKeyword(languages);
        if (keyword != nullptr)
            PdReadPjlText<Dt>(*parser, *target, keyword);
        return;
    }
    case PdPjlDirection_e::None: return;
    }
}

// The handler of an enumerated feature stored in 8 or 16 bits.
template <class Dt>
void HandlePjlCodeSingle(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                         PdJobTicketLanguage_e language, PdSetupCodeMode_e mode)
{
    static_assert(PdPjlSlotOf<Dt>::sc_kind == PdPjlSlotKind_e::Generic,
                  "this feature has its own handler or none; include core/pjl/pjl_handlers.h");
    static_assert(sizeof(typename Dt::CoreData_t) <= 2, "the generic handler serves 8- and 16-bit choices");
    HandlePjlCodeSingleWith<Dt>(Dt::GetFeatureData(), parser, target, output, source, language, mode);
}

// The handler of a numeric feature (unsigned 16- or 32-bit, signed 32-bit).
template <class Dt>
void HandlePjlCodeRange(const PjlParser* parser, PdCoreData* target, std::string* output, const PdCoreData* source,
                        PdJobTicketLanguage_e language, PdSetupCodeMode_e mode)
{
    static_assert(PdPjlSlotOf<Dt>::sc_kind == PdPjlSlotKind_e::Generic,
                  "this feature has its own handler or none; include core/pjl/pjl_handlers.h");
    HandlePjlCodeRangeWith<Dt>(Dt::GetFeatureData(), parser, target, output, source, language, mode);
}

// The handler of a text or array feature; the generic text handler reaches its definition
// through the trait and ignores the first argument.
template <class Dt>
void HandlePjlCodeArray(const typename Dt::Definition_t& /*definition*/, const PjlParser* parser, PdCoreData* target,
                        std::string* output, const PdCoreData* source, PdJobTicketLanguage_e language,
                        PdSetupCodeMode_e mode)
{
    static_assert(PdPjlSlotOf<Dt>::sc_kind == PdPjlSlotKind_e::Generic,
                  "this feature has its own handler or none; include core/pjl/pjl_handlers.h");
    HandlePjlCodeTextWith<Dt>(Dt::GetFeatureData().languages, parser, target, output, source, language, mode);
}
