#include "core/schema/description_writer.h"

#include <type_traits>

#include "core/defaults/version_checksum.h"
#include "core/record/feature_list.h"
#include "util/codecs/base64.h"
#include "util/codecs/hex.h"
#include "util/conversions/string_conversions.h"
#include "util/text/text_helpers.h"

namespace {
constexpr unsigned long sc_wholeText = ~0ul;

// ":" and the lower-cased name of every choice, in index order.
std::string PdGetCoreDataDescription4EnumNames(const PdEnumFeature& feature)
{
    std::string names;
    for (unsigned int i = 0; i < feature.optionCount && i < PdEnumFeature::sc_maxOptions; ++i) {
        names += ':';
        names += TlIdentifierToLower(feature.options[i].name, sc_wholeText);
    }
    return names;
}

template <class Dt>
void AppendEntry(std::string& text)
{
    using Storage = typename Dt::Storage_t;
    constexpr PdStorageKind_e kind = Storage::sc_storageKind;
    constexpr bool isArray = kind == PdStorageKind_e::Text || kind == PdStorageKind_e::Bytes;
    constexpr unsigned int size = isArray ? 1u : static_cast<unsigned int>(sizeof(Dt));
    constexpr unsigned int count = isArray ? static_cast<unsigned int>(sizeof(Dt)) : 1u;
    constexpr bool isSigned =
        kind == PdStorageKind_e::Text ||
        (kind == PdStorageKind_e::Range && std::is_signed<typename Storage::CoreData_t>::value);

    text += ' ';
    text += TlIdentifierToLower(Dt::GetFeatureName(), sc_wholeText);
    text += ':';
    text += TlConvertToString(size);
    text += ':';
    text += TlConvertToString(count);
    text += ':';
    text += TlConvertToString(static_cast<unsigned int>(PdCoreDataMemberOf<Dt>::offset));
    text += isSigned ? ":1" : ":0";
    if constexpr (kind == PdStorageKind_e::Enumerated) {
        text += ":S";
        text += PdGetCoreDataDescription4EnumNames(Dt::GetFeatureData());
    } else if constexpr (kind == PdStorageKind_e::Range) {
        text += ":R:";
        text += TlConvertToString(static_cast<unsigned int>(Dt::GetFeatureData().unitValue));
    } else {
        // Texts whose definition is enumerated are still texts here: they hold a code or a name.
        text += ":A";
    }
}
}  // namespace

std::string PdGetCoreDataDescriptionText(unsigned int version)
{
    std::string text;
    text.reserve(28 * 1024);
    text += TlConvertToString("1", sc_wholeText);
    text += ' ';
    text += TlHexEncode(static_cast<unsigned long long>(version));
    text += ' ';
    text += TlConvertToString(static_cast<unsigned int>(sizeof(PdCoreData)));
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        AppendEntry<Dt>(text);
    });
    text += ' ';
    return text;
}

std::string PdGetCoreDataDescription()
{
    const std::string text = PdGetCoreDataDescriptionText(PdGetCoreDataVersion());
    // c_str() ends in the NUL, which readers expect to decode too.
    return TlBase64Encode(reinterpret_cast<const unsigned char*>(text.c_str()), text.size() + 1);
}
