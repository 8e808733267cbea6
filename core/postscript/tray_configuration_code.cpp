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

// The PostScript code of a value in the tray's own definition; out-of-range values give the
// default choice's code, a choice without a code gives nothing.
template <class Dt>
std::string PsCode(unsigned int value)
{
    const char* code = GetPdlCode4Enums(Dt::GetFeatureData(), value, PdPdlLanguages::PdlLanguage_PostScript).first;
    return code != nullptr ? std::string(code) : std::string();
}

template <class DtType, class DtWeight, class DtColor, class DtPrepunched>
std::string TrayLine(const char* trayName, const MediaValues& media)
{
    const bool unnamedCustom = media.color == sc_customMediaColor &&
                               (media.customColorName == nullptr || media.customColorName[0] == '\0');
    const unsigned int color = unnamedCustom ? 0u : media.color;
    return std::string("/") + trayName + " << /TLOVMediaType /" + PsCode<DtType>(media.type) +
           " /TLOVMediaWeight /" + PsCode<DtWeight>(media.weight) + " /TLOVMediaColor /" + PsCode<DtColor>(color) +
           " /TLOVMediaPrepunched " + PsCode<DtPrepunched>(media.prepunched) + " >>\r\n";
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
    // Auto (slot 0) is no tray of the dictionary, and no input slot feeds from the post inserter's
    // trays, so only Tray1 to Tray9 and MBT can feed the profile.
    PdForEachMember(PdTrays_t{}, [&](auto member) {
        using Tray = decltype(member);
        if constexpr (Tray::sc_inputSlot != sc_noInputSlot) {
            value += TrayLine<typename Tray::MediaType, typename Tray::MediaWeight, typename Tray::MediaColor,
                              typename Tray::MediaPrepunched>(
                Tray::sc_name, hasMainProfile && mainSlot == static_cast<unsigned int>(Tray::sc_inputSlot)
                                   ? profileMedia
                                   : MediaOf<typename Tray::MediaType, typename Tray::MediaWeight,
                                             typename Tray::MediaColor, typename Tray::CustomMediaColorName,
                                             typename Tray::MediaPrepunched>(record));
        }
    });
    value += ">>";
    return value;
}
