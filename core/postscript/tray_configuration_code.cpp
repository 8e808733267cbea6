#include "core/postscript/tray_configuration_code.h"

#include "core/definitions/definition_enums.h"
#include "core/definitions/definition_helpers.h"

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
    // Auto (slot 0) is no tray of the dictionary, so only Tray1 to Tray9 and MBT can feed the profile.
#define PD_PS_TRAY_LINE(Tray)                                                                              \
    value += TrayLine<DtMediaType##Tray, DtMediaWeight##Tray, DtMediaColor##Tray, DtMediaPrepunched##Tray>( \
        #Tray, hasMainProfile && mainSlot == PdInputSlot_##Tray                                             \
                   ? profileMedia                                                                           \
                   : MediaOf<DtMediaType##Tray, DtMediaWeight##Tray, DtMediaColor##Tray,                    \
                             DtCustomMediaColorName##Tray, DtMediaPrepunched##Tray>(record));
    PD_PS_TRAY_LINE(Tray1)
    PD_PS_TRAY_LINE(Tray2)
    PD_PS_TRAY_LINE(Tray3)
    PD_PS_TRAY_LINE(Tray4)
    PD_PS_TRAY_LINE(Tray5)
    PD_PS_TRAY_LINE(Tray6)
    PD_PS_TRAY_LINE(Tray7)
    PD_PS_TRAY_LINE(Tray8)
    PD_PS_TRAY_LINE(Tray9)
    PD_PS_TRAY_LINE(MBT)
#undef PD_PS_TRAY_LINE
    value += ">>";
    return value;
}
