#include "core/defaults/core_defaults.h"

#include <atomic>
#include <cstring>

#include "core/defaults/locale_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/record/feature_list.h"
#include "util/base/value_helpers.h"
#include "util/threading/critical_section.h"

namespace {

TL_STATIC_CRITICAL_SECTION(PdGetCoreDefaults);

std::atomic<bool> s_bInited{false};

// Created on first use, so no static initialiser of another unit can see it unconstructed.
PdCoreData& DefaultsStorage()
{
    static PdCoreData s_defaults;
    return s_defaults;
}

constexpr PdLanguage_e sc_automaticLanguage = static_cast<PdLanguage_e>(9);

// Whether the locale's default page size is inch-based, which selects the Letter-based defaults.
bool UsesLetterBasedDefaults()
{
    return PdGetPaperRegion(PdGetDefaultPageSize()) == PdPaperRegion_Inch;
}

PdPageSize_e DefaultCustomSizeBase()
{
    return UsesLetterBasedDefaults() ? PdPageSize_Letter : PdPageSize_A4;
}

template <class Dt>
unsigned int DefaultCustomWidth()
{
    return PdGetPaperSizeExtensions(DefaultCustomSizeBase(), Dt::GetFeatureData().unitValue,
                                    PdGetPaperSizeAccuracy_Micrometres)
        .width;
}

template <class Dt>
unsigned int DefaultCustomHeight()
{
    return PdGetPaperSizeExtensions(DefaultCustomSizeBase(), Dt::GetFeatureData().unitValue,
                                    PdGetPaperSizeAccuracy_Micrometres)
        .height;
}

// 34.3 mm on Letter tab stock, 40.3 mm on A4 tab stock, in the feature's unit.
template <class Dt>
unsigned int DefaultTabHeight()
{
    const double millimetres = UsesLetterBasedDefaults() ? 34.3 : 40.3;
    return TlRound<unsigned int>(Dt::GetFeatureData().unitValue * millimetres);
}

template <class Dt>
void SetDefaultTabFont(Dt& member)
{
    const std::string font = PdGetDefaultTabFont(sc_automaticLanguage);
    member.SetVal(font.c_str());
}

}  // namespace

void PdGetCoreDefaults(PdCoreData::FavoriteSettingsData& header)
{
    header.SetIndex(0);
    header.SetNameChecksum(0xFFFFFFFFu);
}

PdCoreData PdMakeCoreDefaults()
{
    PdCoreData defaults;
    // Stored big-endian by the record, as every number of it.
    defaults.SetVersion(PdGetCoreDataVersion());
    PdGetCoreDefaults(defaults.GetFavoriteSettingsData());
    PdForEachFeature(defaults, [](auto& member) { PdGetRecordDefault(member); });
    return defaults;
}

const PdCoreData& PdGetCoreDefaults()
{
    PdCoreData& defaults = DefaultsStorage();
    if (s_bInited.load(std::memory_order_acquire))
        return defaults;
    TlCriticalSectionLocker locker(s_csPdGetCoreDefaults);
    if (s_bInited.load(std::memory_order_acquire))
        return defaults;
    defaults = PdMakeCoreDefaults();
    s_bInited.store(true, std::memory_order_release);
    return defaults;
}

void PdUseCoreDefaults(const unsigned char (&image)[sizeof(PdCoreData)])
{
    TlCriticalSectionLocker locker(s_csPdGetCoreDefaults);
    if (s_bInited.load(std::memory_order_acquire))
        return;
    std::memcpy(DefaultsStorage().GetImage(), image, sizeof image);
    s_bInited.store(true, std::memory_order_release);
}

std::string PdGetDefaultTabFont(PdLanguage_e language)
{
    const bool japanese = language == PdLanguage_Japanese ||
                          (language == sc_automaticLanguage && PdGetAutoDetectedLanguage() == PdLanguage_Japanese);
    return japanese ? "Ryumin-Light" : "ArialMT";
}

void PdGetRecordDefault(DtTab1FontName& member)
{
    SetDefaultTabFont(member);
}

void PdGetRecordDefault(DtTab2FontName& member)
{
    SetDefaultTabFont(member);
}

#define PD_DEFAULT_FIXED(Operation, Name, Value)                                                  \
    void GetCoreDefaults##Operation(Dt##Name& member)                                             \
    {                                                                                             \
        member.SetVal(static_cast<Dt##Name::CoreData_t>(Value));                                  \
    }
#include "core/defaults/default_exceptions.def"
#undef PD_DEFAULT_FIXED

void GetCoreDefaultsEnum(DtPageSize& member)
{
    member.Set(PdGetDefaultPageSize());
}

void GetCoreDefaultsEnum(DtTrimLineSize& member)
{
    member.Set(UsesLetterBasedDefaults() ? PdTrimLineSize_Letter : PdTrimLineSize_A4);
}

void GetCoreDefaultsEnum(DtTab1PageSize& member)
{
    member.Set(UsesLetterBasedDefaults() ? PdTab1PageSize_OVLetterTab : PdTab1PageSize_OVA4Tab1);
}

void GetCoreDefaultsEnum(DtTab2PageSize& member)
{
    member.Set(UsesLetterBasedDefaults() ? PdTab2PageSize_OVLetterTab : PdTab2PageSize_OVA4Tab1);
}

void GetCoreDefaultsRange(DtTab1Height& member)
{
    member.SetVal(DefaultTabHeight<DtTab1Height>());
}

void GetCoreDefaultsRange(DtTab2Height& member)
{
    member.SetVal(DefaultTabHeight<DtTab2Height>());
}

void GetCoreDefaultsRange(DtPerfectBindCustomPageSizeWidth& member)
{
    member.SetVal(DefaultCustomWidth<DtPerfectBindCustomPageSizeWidth>());
}

void GetCoreDefaultsRange(DtPerfectBindCustomPageSizeHeight& member)
{
    member.SetVal(DefaultCustomHeight<DtPerfectBindCustomPageSizeHeight>());
}

void GetCoreDefaultsRange(DtTrimLineCustomPageSizeWidth& member)
{
    member.SetVal(DefaultCustomWidth<DtTrimLineCustomPageSizeWidth>());
}

void GetCoreDefaultsRange(DtTrimLineCustomPageSizeHeight& member)
{
    member.SetVal(DefaultCustomHeight<DtTrimLineCustomPageSizeHeight>());
}
