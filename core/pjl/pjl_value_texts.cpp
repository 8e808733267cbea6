#include "core/pjl/pjl_value_texts.h"

#include <cstring>

#include "core/definitions/definition_helpers.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/tray_media.h"
#include "core/record/core_data.h"

namespace {

struct ValueText {
    int value;
    const char* text;
};

constexpr ValueText sc_trayTexts[] = {
    {PdUniversalTray_Auto, "AUTO"},       {PdUniversalTray_Tray1, "TRAY1"},    {PdUniversalTray_Tray2, "TRAY2"},
    {PdUniversalTray_Tray3, "TRAY3"},     {PdUniversalTray_Tray4, "TRAY4"},    {PdUniversalTray_Tray5, "TRAY5"},
    {PdUniversalTray_Tray6, "TRAY6"},     {PdUniversalTray_Tray7, "TRAY7"},    {PdUniversalTray_Tray8, "TRAY8"},
    {PdUniversalTray_Tray9, "TRAY9"},     {PdUniversalTray_MBT, "MANUALFEED"}, {PdUniversalTray_PITray1, "PITRAY1"},
    {PdUniversalTray_PITray2, "PITRAY2"}, {PdUniversalTray_PBTray, "PBTRAY"},
};

constexpr ValueText sc_mediaTypeTexts[] = {
    {0, "NOSET"},    {1, "PAPER"},    {2, "COLORCOPY"},    {3, "BOND"},
    {4, "ENVELOPE"}, {5, "EMBOSSED"}, {6, "COATEDGLOSSY"}, {7, "COATEDMATTE"},
};

constexpr ValueText sc_mediaWeightTexts[] = {
    {0, "NOSET"},  {1, "THIN"},   {2, "NORMAL"}, {3, "THICK"},   {4, "THICK2"},  {5, "THICK3"},   {6, "THICK4"},
    {7, "THICK5"}, {8, "THICK6"}, {9, "THICK7"}, {10, "THICK8"}, {11, "THICK9"}, {12, "THICK10"}, {13, "THICK11"},
};

constexpr ValueText sc_mediaColorTexts[] = {
    {0, "NOSET"},  {1, "WHITE"}, {2, "BLUE"}, {3, "GOLDENROD"}, {4, "GRAY"},   {5, "GREEN"},  {6, "IVORY"},
    {7, "ORANGE"}, {8, "PINK"},  {9, "RED"},  {10, "YELLOW"},   {11, "CREAM"}, {12, "OTHER"}, {13, "USERDEFINE"},
};

constexpr int sc_userDefinedColor = 13;

static_assert(sizeof sc_trayTexts / sizeof sc_trayTexts[0] == 14, "fourteen trays have a text");
static_assert(sizeof sc_mediaTypeTexts / sizeof sc_mediaTypeTexts[0] == 8, "eight media types");
static_assert(sizeof sc_mediaWeightTexts / sizeof sc_mediaWeightTexts[0] == 14, "fourteen media weights");
static_assert(sizeof sc_mediaColorTexts / sizeof sc_mediaColorTexts[0] == 14, "fourteen media colours");

template <std::size_t N>
std::string Lookup(const ValueText (&table)[N], int value, const char* missing)
{
    for (const ValueText& entry : table) {
        if (entry.value == value)
            return entry.text;
    }
    return missing;
}

// Only the trays with media features of their own; the perfect binder's and unknown trays have
// none, and read as no media at all.
PdMediaData TrayMedia(PdUniversalTray_e tray, const PdCoreData& record)
{
    if (tray >= PdUniversalTray_Auto && tray <= PdUniversalTray_PITray2)
        return PdGetMediaData(tray, record);
    return PdMediaData(static_cast<PdMediaTypeAuto_e>(0), static_cast<PdMediaWeightAuto_e>(0),
                       static_cast<PdMediaColorAuto_e>(0), std::string(), static_cast<PdMediaPrepunchedAuto_e>(0),
                       static_cast<PdWeightUnitAuto_e>(0));
}

const PdMediaData& MediaOf(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media,
                           PdMediaData& storage)
{
    if (media != nullptr)
        return *media;
    storage = TrayMedia(tray, record);
    return storage;
}

std::string CustomNameOf(const PdMediaData& media)
{
    const char* name = media.customColorName;
    return std::string(name, strnlen(name, PdMediaData::sc_customColorNameSize));
}

}  // namespace

std::string PdGetPjlCodeOrCustom(const PdEnumFeature& definition, int value)
{
    const auto code = GetPdlCode4Enums(definition, value, PdPdlLanguages::PdlLanguage_Pjl);
    if (!code.second || code.first == nullptr || *code.first == '\0')
        return "CUSTOM";
    return code.first;
}

std::string GetTrayText(PdUniversalTray_e tray)
{
    return Lookup(sc_trayTexts, tray, "AUTO");
}

std::string GetMediaTypeText(PdMediaTypeAuto_e type)
{
    return Lookup(sc_mediaTypeTexts, type, "NOSET");
}

std::string GetMediaWeightText(PdMediaWeightAuto_e weight)
{
    return Lookup(sc_mediaWeightTexts, weight, "NOSET");
}

std::string GetMediaColorText(PdMediaColorAuto_e color, const char* customName, GetMediaColorText_e mode)
{
    int value = color;
    if (customName != nullptr && value == sc_userDefinedColor && mode == GetMediaColorText_EmptyNameIsNoSet &&
        *customName == '\0')
        value = 0;
    return Lookup(sc_mediaColorTexts, value, "NOSET");
}

std::string GetMediaPrepunchedText(PdMediaPrepunchedAuto_e prepunched)
{
    return prepunched == 1 ? "ON" : "OFF";
}

std::string GetMediaTypeText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media)
{
    PdMediaData storage;
    return GetMediaTypeText(MediaOf(tray, record, media, storage).mediaType);
}

std::string GetMediaWeightText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media)
{
    PdMediaData storage;
    return GetMediaWeightText(MediaOf(tray, record, media, storage).mediaWeight);
}

std::string GetMediaColorText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media)
{
    PdMediaData storage;
    const PdMediaData& used = MediaOf(tray, record, media, storage);
    return GetMediaColorText(used.mediaColor, CustomNameOf(used).c_str(), GetMediaColorText_EmptyNameIsNoSet);
}

std::string GetMediaPrepunchedText(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media)
{
    PdMediaData storage;
    return GetMediaPrepunchedText(MediaOf(tray, record, media, storage).prepunched);
}

std::string GetCustomMediaColorName(PdUniversalTray_e tray, const PdCoreData& record, const PdMediaData* media)
{
    PdMediaData storage;
    return CustomNameOf(MediaOf(tray, record, media, storage));
}

std::string GetPageSizeText(PdPageSize_e pageSize)
{
    return PdGetPjlCodeOrCustom(DtPageSize::GetFeatureData(), pageSize);
}

std::string GetPageSizeText(PdTargetPaperSize_e targetPaperSize, HandlingForCoverSize_e /*handling*/)
{
    if (targetPaperSize == sc_customTargetPaperSize)
        return "AUTO";
    return PdGetPjlCodeOrCustom(DtTargetPaperSize::GetFeatureData(), targetPaperSize);
}

std::string GetPageSizeText(PdTrimLineSize_e trimLineSize)
{
    return GetPageSizeText(PdTrimLineSizeToPageSize(trimLineSize));
}

std::string GetFeedDirText(PdFeedDir_e feedDirection)
{
    switch (feedDirection) {
    case PdFeedDir_LongEdge: return "LEF";
    case PdFeedDir_ShortEdge: return "SEF";
    default: return "AUTO";
    }
}

std::string GetSoapControlTypeText(SoapControlType_e type)
{
    switch (type) {
    case SoapControlType_Numeric: return "NUMERIC";
    case SoapControlType_Toggle: return "TOGGLE";
    case SoapControlType_Date: return "DATEANDTIME1";
    case SoapControlType_Choice: return "STATICSELECT";
    default: return "STRING";
    }
}
