#include "core/ppd/ppd_feature_codes.h"

#include "core/definitions/page_size_table.h"
#include "core/paper/paper_profile_helpers.h"

template <>
PdPpdDefinitions_t PdGetPpdDefinitions<DtThirdPartyFinisherMode>()
{
    return {&gc_dfThirdPartyFinisherModePpd, nullptr};
}

template <>
PdPpdDefinitions_t PdGetPpdDefinitions<DtPIPrinterAndDeviceName>()
{
    return {&gc_dfPIPrinterName, &gc_dfPIDeviceName};
}

namespace {

// The paper profile's media value replaces the tray's while a main profile is chosen.
template <class DtOwn, class DtProfile>
std::uint32_t MediaChoice(const PdCoreData& record)
{
    return HasMainPaperProfile(record) ? record.Member<DtProfile>().Val() : record.Member<DtOwn>().Val();
}

}  // namespace

// "PaperProfile" has no PPD choice: it stands for the main profile's size, or "Auto" without one.
template <>
std::uint32_t PdGetPpdChoice<DtTargetPaperSize>(const PdCoreData& record)
{
    const std::uint32_t value = record.Member<DtTargetPaperSize>().Val();
    if (value != PdTargetPaperSize_PaperProfile)
        return value;
    if (!HasMainPaperProfile(record))
        return PdTargetPaperSize_Auto;
    const auto profileSize = static_cast<PdPageSize_e>(record.Member<DtMainPaperProfileSize>().Val());
    return static_cast<std::uint32_t>(PdPageSizeToTargetPaperSize(profileSize));
}

// The corner staple takes its side from the binding.
template <>
std::uint32_t PdGetPpdChoice<DtStaple>(const PdCoreData& record)
{
    const std::uint32_t value = record.Member<DtStaple>().Val();
    if (value != PdStaple_1Staple)
        return value;
    return record.Member<DtBinding>() == PdBinding_Right ? PdStaple_1StapleRight : PdStaple_1StapleLeft;
}

template <>
std::uint32_t PdGetPpdChoice<DtThirdPartyFinisherMode>(const PdCoreData& record)
{
    const bool endMode = record.Member<DtThirdPartyFinisherMode>().Val() != 0;
    const bool middleMode = record.Member<DtThirdPartyFinisherMiddleMode>().Val() != 0;
    if (!endMode && !middleMode)
        return PdThirdPartyFinisherModePpd_None;
    return middleMode ? PdThirdPartyFinisherModePpd_Middle : PdThirdPartyFinisherModePpd_Terminal;
}

template <>
std::uint32_t PdGetPpdChoice<DtMediaTypeAuto>(const PdCoreData& record)
{
    return MediaChoice<DtMediaTypeAuto, DtMainPaperProfileMediaType>(record);
}

template <>
std::uint32_t PdGetPpdChoice<DtMediaWeightAuto>(const PdCoreData& record)
{
    return MediaChoice<DtMediaWeightAuto, DtMainPaperProfileMediaWeight>(record);
}

// A custom colour without a name is no colour setting at all.
template <>
std::uint32_t PdGetPpdChoice<DtMediaColorAuto>(const PdCoreData& record)
{
    const std::uint32_t value = MediaChoice<DtMediaColorAuto, DtMainPaperProfileMediaColor>(record);
    if (value != PdMediaColorAuto_Custom)
        return value;
    const char* name = HasMainPaperProfile(record) ? record.Member<DtMainPaperProfileCustomMediaColorName>().Val()
                                                   : record.Member<DtCustomMediaColorNameAuto>().Val();
    return name[0] == '\0' ? static_cast<std::uint32_t>(PdMediaColorAuto_NoSet) : value;
}

template <>
std::uint32_t PdGetPpdChoice<DtMediaPrepunchedAuto>(const PdCoreData& record)
{
    return MediaChoice<DtMediaPrepunchedAuto, DtMainPaperProfileMediaPrepunched>(record);
}

// Any value but "True" writes "False"; an invalid value never falls back to the default.
template <>
std::uint32_t PdGetPpdChoice<DtPIPrinterAndDeviceName>(const PdCoreData& record)
{
    return record.Member<DtPIPrinterAndDeviceName>().Val() == 1 ? 1 : 0;
}

template <>
std::uint32_t PdGetPpdChoice<DtDateStyle>(const PdCoreData& record)
{
    if (record.Member<DtDateStamp>() == PdDateStamp_Off)
        return PdDateStyle_None;
    return record.Member<DtDateStyle>().Val();
}

// The PPD knows only the methods that print or hold; every other one prints.
template <>
std::uint32_t PdGetPpdChoice<DtOutputMethod>(const PdCoreData& record)
{
    const std::uint32_t value = record.Member<DtOutputMethod>().Val();
    return value >= PdOutputMethod_HoldNoRip && value <= PdOutputMethod_Form
               ? static_cast<std::uint32_t>(PdOutputMethod_Print)
               : value;
}
