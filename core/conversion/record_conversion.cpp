/*
 * Rebuilds a settings record from a stored image and the text that describes its layout. The
 * description is decoded and split at spaces, its header is checked against the image, and the
 * remaining tokens are parsed into entries. Only when all entries parse does the walk over the
 * current features begin, so a rejected description never leaves a half-converted record.
 */
#include "core/conversion/record_conversion.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/conversion/feature_value_conversion.h"
#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/record/feature_list.h"
#include "core/schema/description_parser.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"
#include "util/conversions/string_conversions.h"
#include "util/memory/buffers.h"
#include "util/text/text_helpers.h"

namespace {

// The description text up to its first NUL; the spare zero bytes end it even when the Base64
// carried no terminator.
std::string DecodeDescription(const std::string& description)
{
    // Six spare bytes, of which the decoder is offered all but the last: 8 characters give a
    // buffer of 14 and a limit of 13. An empty description yields an empty string.
    TlByteBuffer<unsigned char> buffer(description.size() + 6, TlBuffer::InitMode_ZeroFill);
    static_cast<void>(TlBase64Decode(description, buffer.data(), buffer.GetByteCount() - 1, nullptr));
    return std::string(reinterpret_cast<const char*>(buffer.data()));
}

// Copies the four bytes out, so the image needs no particular alignment.
unsigned int ReadVersionWord(const unsigned char* stored)
{
    unsigned int version;
    std::memcpy(&version, stored, sizeof version);
    return TlNetworkToHost(version);
}

// The branch is chosen at compile time. It has to be, since the choice and range converters refuse
// other storage kinds with a static assertion.
template <class Dt>
void ConvertFeature(PdCoreData& target, const unsigned char* stored, unsigned long length,
                    const PdDescriptionData& entry)
{
    constexpr PdStorageKind_e kind = Dt::Storage_t::sc_storageKind;
    if constexpr (kind == PdStorageKind_e::Enumerated)
        ConvertCoreDataSingle<Dt>(target, stored, length, entry, Dt::GetFeatureData());
    else if constexpr (kind == PdStorageKind_e::Range)
        ConvertCoreDataRange<Dt>(target, stored, length, entry, Dt::GetFeatureData());
    else
        ConvertCoreDataArray<Dt>(target, stored, length, entry);
}

}  // namespace

PdRecordConversion_e PdConvertCoreDataEx(PdCoreData& target, const unsigned char* stored, unsigned long length,
                                         const std::string& description)
{
    const std::string text = DecodeDescription(description);
    if (stored == nullptr || length == 0 || text.empty())
        return PdRecordConversion_Unusable;

    const unsigned int currentVersion = PdGetCoreDataVersion();
    target.SetVersion(currentVersion);

    const std::vector<std::string> tokens = Tokenize(text, " ");
    unsigned int recordSize = 0;
    // The tokens are "1", the version in hex, the record size and then at least one entry. The
    // count is tested first, which makes the indexing that follows valid.
    if (tokens.size() <= 3 || tokens[0] != "1" || !TlConvertFromString(tokens[2], recordSize) ||
        recordSize > length)
        return PdRecordConversion_Unusable;

    // Only the last eight digits count.
    const unsigned int storedVersion = static_cast<unsigned int>(TlHexDecode(tokens[1], nullptr));
    // The length is tested before the version word is read, so the read stays inside the image.
    if (length < 5 || ReadVersionWord(stored) != storedVersion) {
        target = PdGetCoreDefaults();
        return PdRecordConversion_Unusable;
    }

    std::vector<PdDescriptionData> entries;
    bool parsed = true;
    DescriptionParser parser(entries, parsed);
    // The algorithm works on a copy of the parser, so the results are taken from the entries and
    // the flag, not from the parser object.
    std::for_each(tokens.begin() + 3, tokens.end(), parser);
    if (entries.empty() || !parsed)
        return PdRecordConversion_Unusable;

    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const std::string key = TlIdentifierToLower(Dt::GetFeatureName(), ~0ul);
        // The first entry of that name wins; a later duplicate is ignored.
        const auto found = std::find(entries.begin(), entries.end(), key);
        if (found != entries.end())
            ConvertFeature<Dt>(target, stored, length, *found);
    });
    // Rests on the version words alone; an entry that a converter passed over does not change the
    // answer.
    return storedVersion == currentVersion ? PdRecordConversion_Copied : PdRecordConversion_Converted;
}

bool PdConvertCoreData(PdCoreData& target, const unsigned char* stored, unsigned long length,
                       const std::string& description)
{
    return PdConvertCoreDataEx(target, stored, length, description) != PdRecordConversion_Copied;
}
