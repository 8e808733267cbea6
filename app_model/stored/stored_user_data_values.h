#pragma once
// The value codec of the persistent user data: a feature's value as the text that is stored, and a
// stored text taken back into the application (through Set, as a value that holds for the whole
// undo history) and into a record. Texts from the store are never trusted: a choice number that is
// no listed choice of the feature is ignored, a text is cut at a whole character to fit its member.

#include <cstdint>
#include <string>
#include <type_traits>

#include "app_model/set/set_operation.h"
#include "core/record/core_data.h"

// A choice as a decimal number; a text up to its terminator (empty for null); bytes as upper-case
// hexadecimal, two digits each (empty for null). The size of a choice or text is not used.
// Only the two forms below exist: bytes must come as `const unsigned char*`.
template <class T>
std::string ConvertToStringWrapper(T value, unsigned long size) = delete;
template <>
std::string ConvertToStringWrapper<unsigned char>(unsigned char value, unsigned long size);
template <>
std::string ConvertToStringWrapper<const char*>(const char* value, unsigned long size);
std::string ConvertToStringWrapper(const unsigned char* bytes, unsigned long count);

// The parsers of the three storage kinds; `value` is written only on success.
// An unsigned decimal as "%llu" reads it (blanks, a sign); above 255, or negative, gives 255.
bool PdParseStoredChoice(const std::string& text, unsigned char& value);
// Always succeeds: the text up to its first NUL, cut to at most size-1 bytes at a character
// boundary, zero-padded to `size` bytes.
void PdParseStoredText(const std::string& text, char* value, unsigned long size);
// Fails for odd length; else the hexadecimal digits in pairs into the zeroed `size` bytes.
bool PdParseStoredBytes(const std::string& text, unsigned char* value, unsigned long size);

// The feature's value as stored.
template <class Dt>
std::string PdStoredTextOf(const Dt& member)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated)
        return ConvertToStringWrapper<unsigned char>(member.Val(), sizeof(member));
    else if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text)
        return ConvertToStringWrapper<const char*>(member.Val(), Dt::sc_count);
    else
        return ConvertToStringWrapper(member.Val(), Dt::sc_count);
}

// Parses the stored text by the feature's storage; on success sets the value in the application
// (its Set operation, when given, first) and in the record (when given, directly). The tag's type picks the parser.
template <class Dt>
void CallCorrect(const std::string& text, PdSetOperation* app, PdCoreData* record, typename Dt::SingleTrait_t*)
{
    unsigned char value = 0;
    if (!PdParseStoredChoice(text, value))
        return;
    // A feature without listed choices (the server's index among the device's servers) has no count
    // to check against.
    const std::uint32_t choices = Dt::GetFeatureData().optionCount;
    if (choices != 0 && value >= choices)
        return;
    if (app != nullptr)
        app->SetFeature<Dt>(value, PdSetFlags::AutoUndoApplyToHistory);
    if (record != nullptr)
        record->Member<Dt>().SetVal(value);
}

template <class Dt>
void CallCorrect(const std::string& text, PdSetOperation* app, PdCoreData* record, typename Dt::MultiplesTrait_t*)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text) {
        char value[Dt::sc_count];
        PdParseStoredText(text, value, Dt::sc_count);
        if (app != nullptr)
            app->SetFeature<Dt>(value, PdSetFlags::AutoUndoApplyToHistory);
        if (record != nullptr)
            record->Member<Dt>().SetVal(value);
    } else {
        unsigned char value[Dt::sc_count];
        if (!PdParseStoredBytes(text, value, Dt::sc_count))
            return;
        if (app != nullptr)
            app->SetFeature<Dt>(&value, PdSetFlags::AutoUndoApplyToHistory);
        if (record != nullptr)
            record->Member<Dt>().SetVal(value);
    }
}

template <class Dt>
void CallCorrect(const std::string& text, PdSetOperation* app, PdCoreData* record)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated)
        CallCorrect<Dt>(text, app, record, static_cast<typename Dt::SingleTrait_t*>(nullptr));
    else
        CallCorrect<Dt>(text, app, record, static_cast<typename Dt::MultiplesTrait_t*>(nullptr));
}
