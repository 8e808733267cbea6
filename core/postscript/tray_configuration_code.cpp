#include "core/postscript/tray_configuration_code.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_families.h"

namespace {

// The colour choice that names its colour in a text of its own; the same index for every tray.
constexpr unsigned char sc_customMediaColor = PdMediaColorTray1_Custom;
static_assert(PdMediaColorMBT_Custom == sc_customMediaColor && PdMediaColorTray9_Custom == sc_customMediaColor,
              "every tray numbers its colours alike");
static_assert(PdMediaColorTray1_NoSet == 0, "no colour is choice 0");

struct MediaValues {
    unsigned int type;
    unsigned int weight;
    unsigned int color;
    const char* customColorName;
    unsigned int prepunched;
};

// The definitions a tray's line reads its codes from: the tray's own.
struct TrayDefinitions {
    const PdEnumFeature& type;
    const PdEnumFeature& weight;
    const PdEnumFeature& color;
    const PdEnumFeature& prepunched;
};

// Appends the PostScript code of a value in its definition; out-of-range values give the default
// choice's code, a choice without a code gives nothing.
void AppendPsCode(std::string& out, const PdEnumFeature& definition, unsigned int value)
{
    const char* code = GetPdlCode4Enums(definition, value, PdPdlLanguages::PdlLanguage_PostScript).first;
    if (code != nullptr)
        out += code;
}

// One body for every tray: the trays differ only in their definitions and values.
void AppendTrayLine(std::string& out, const char* trayName, const TrayDefinitions& definitions,
                    const MediaValues& media)
{
    const bool unnamedCustom = media.color == sc_customMediaColor &&
                               (media.customColorName == nullptr || media.customColorName[0] == '\0');
    out.append("/").append(trayName).append(" << /TLOVMediaType /");
    AppendPsCode(out, definitions.type, media.type);
    out += " /TLOVMediaWeight /";
    AppendPsCode(out, definitions.weight, media.weight);
    out += " /TLOVMediaColor /";
    AppendPsCode(out, definitions.color, unnamedCustom ? 0u : media.color);
    out += " /TLOVMediaPrepunched ";
    AppendPsCode(out, definitions.prepunched, media.prepunched);
    out += " >>\r\n";
}

template <class DtType, class DtWeight, class DtColor, class DtColorName, class DtPrepunched>
MediaValues MediaOf(const PdCoreData& record)
{
    return {record.Member<DtType>().Val(), record.Member<DtWeight>().Val(), record.Member<DtColor>().Val(),
            record.Member<DtColorName>().Val(), record.Member<DtPrepunched>().Val()};
}

}  // namespace

std::string PdGetTrayConfigurationValue(const PdCoreData& record)
{
    const bool hasMainProfile = record.Member<DtMainPaperProfileIndex>().Val() != 0;
    const unsigned int mainSlot = hasMainProfile ? record.Member<DtInputSlot>().Val() : 0u;
    const MediaValues profileMedia =
        MediaOf<DtMainPaperProfileMediaType, DtMainPaperProfileMediaWeight, DtMainPaperProfileMediaColor,
                DtMainPaperProfileCustomMediaColorName, DtMainPaperProfileMediaPrepunched>(record);

    std::string value = "\r\n<<\r\n";
    value.reserve(1024);
    // Auto (slot 0) is no tray of the dictionary, and no input slot feeds from the post inserter's
    // trays, so only Tray1 to Tray9 and MBT can feed the profile.
    PdForEachMember(PdTrays_t{}, [&](auto member) {
        using Tray = decltype(member);
        if constexpr (Tray::sc_inputSlot != sc_noInputSlot) {
            const TrayDefinitions definitions{Tray::MediaType::GetFeatureData(), Tray::MediaWeight::GetFeatureData(),
                                              Tray::MediaColor::GetFeatureData(),
                                              Tray::MediaPrepunched::GetFeatureData()};
            const bool fedByProfile = hasMainProfile && mainSlot == static_cast<unsigned int>(Tray::sc_inputSlot);
            AppendTrayLine(
                value, Tray::sc_name, definitions,
                fedByProfile ? profileMedia
                             : MediaOf<typename Tray::MediaType, typename Tray::MediaWeight, typename Tray::MediaColor,
                                       typename Tray::CustomMediaColorName, typename Tray::MediaPrepunched>(record));
        }
    });
    value += ">>";
    return value;
}
