#include "device/tray_media_maps.h"

#include <cstddef>
#include <iterator>

#include "core/definitions/page_size_table.h"
#include "core/paper/paper_profile_helpers.h"

namespace {

// One printer code and the driver's value for it.
template <class E>
struct CodeRow {
    int device;
    E value;
};

template <class E>
constexpr E NoChoiceAfter(E last)
{
    return static_cast<E>(last + 1);
}

template <class E, std::size_t N>
E Lookup(const CodeRow<E> (&rows)[N], int deviceValue, E noChoice)
{
    for (const CodeRow<E>& row : rows)
        if (row.device == deviceValue)
            return row.value;
    return noChoice;
}

// Every printer code once, every driver value once and a choice of the enumeration.
template <class E, std::size_t N>
constexpr bool IsOneToOne(const CodeRow<E> (&rows)[N], E noChoice)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].value < 0 || rows[i].value >= noChoice)
            return false;
        for (std::size_t k = i + 1; k < N; ++k)
            if (rows[k].device == rows[i].device || rows[k].value == rows[i].value)
                return false;
    }
    return true;
}

// The printer's page-size codes: the high byte names the series, the low byte the size.
constexpr CodeRow<PdPageSize_e> sc_pageSizes[] = {
    {0x103, PdPageSize_A3},        {0x104, PdPageSize_A4},       {0x105, PdPageSize_A5},
    {0x106, PdPageSize_A6},        {0x204, PdPageSize_B4},       {0x205, PdPageSize_B5},
    {0x206, PdPageSize_B6},        {0x304, PdPageSize_ISOB4},    {0x305, PdPageSize_ISOB5},
    {0x306, PdPageSize_ISOB6},     {0xE03, PdPageSize_Postcard}, {0x913, PdPageSize_SRA3},
    {0x914, PdPageSize_SRA4},      {0x605, PdPageSize_Tabloid},  {0x604, PdPageSize_TabloidExtra},
    {0x603, PdPageSize_13x19},     {0xC41, PdPageSize_9x11},     {0x60B, PdPageSize_Legal},
    {0x614, PdPageSize_8x13},      {0x60F, PdPageSize_Letter},   {0x618, PdPageSize_Statement},
    {0x803, PdPageSize_8K},        {0x804, PdPageSize_16K},      {0x4104, PdPageSize_OVA4Tab1},
    {0x8104, PdPageSize_OVA4Tab2}, {0x460F, PdPageSize_OVLetterTab},
};
static_assert(std::size(sc_pageSizes) == 26 && sc_noPageSize == 26, "a code for each of the 26 named page sizes");
static_assert(IsOneToOne(sc_pageSizes, sc_noPageSize), "");
// Codes of sizes without a name that the printer may report for a loaded tray.
constexpr int sc_unnamedSizeCode = 2;
constexpr int sc_profileSizeCode = 1;

constexpr CodeRow<PdMediaTypeAuto_e> sc_mediaTypes[] = {
    {0, PdMediaTypeAuto_NoSet},     {1, PdMediaTypeAuto_Plain},     {24, PdMediaTypeAuto_ColorCopy},
    {25, PdMediaTypeAuto_Fine},     {40, PdMediaTypeAuto_Envelope}, {115, PdMediaTypeAuto_Embossed},
    {113, PdMediaTypeAuto_CoatedG}, {114, PdMediaTypeAuto_CoatedM},
};
constexpr PdMediaTypeAuto_e sc_noMediaType = NoChoiceAfter(PdMediaTypeAuto_CoatedM);
static_assert(std::size(sc_mediaTypes) == 8 && sc_noMediaType == 8, "");
static_assert(IsOneToOne(sc_mediaTypes, sc_noMediaType), "");

// The printer's 0 is the normal weight; "NoSet" never comes from it.
constexpr CodeRow<PdMediaWeightAuto_e> sc_mediaWeights[] = {
    {0, PdMediaWeightAuto_Normal},   {17, PdMediaWeightAuto_Thin},    {33, PdMediaWeightAuto_Thick},
    {34, PdMediaWeightAuto_Thick2},  {35, PdMediaWeightAuto_Thick3},  {36, PdMediaWeightAuto_Thick4},
    {37, PdMediaWeightAuto_Thick5},  {38, PdMediaWeightAuto_Thick6},  {65, PdMediaWeightAuto_Thick7},
    {66, PdMediaWeightAuto_Thick8},  {67, PdMediaWeightAuto_Thick9},  {68, PdMediaWeightAuto_Thick10},
    {69, PdMediaWeightAuto_Thick11},
};
constexpr PdMediaWeightAuto_e sc_noMediaWeight = NoChoiceAfter(PdMediaWeightAuto_Thick11);
static_assert(std::size(sc_mediaWeights) == 13 && sc_noMediaWeight == 14, "every weight but NoSet");
static_assert(IsOneToOne(sc_mediaWeights, sc_noMediaWeight), "");

// The printer's codes 2 and 14 name no colour the driver offers.
constexpr CodeRow<PdMediaColorAuto_e> sc_mediaColors[] = {
    {0, PdMediaColorAuto_NoSet},   {1, PdMediaColorAuto_White},     {3, PdMediaColorAuto_Yellow},
    {4, PdMediaColorAuto_Pink},    {5, PdMediaColorAuto_Blue},      {6, PdMediaColorAuto_Green},
    {7, PdMediaColorAuto_Goldenrod}, {8, PdMediaColorAuto_Gray},    {9, PdMediaColorAuto_Ivory},
    {10, PdMediaColorAuto_Orange}, {11, PdMediaColorAuto_Cream},    {12, PdMediaColorAuto_Custom},
    {13, PdMediaColorAuto_Red},    {15, PdMediaColorAuto_NotWhite},
};
constexpr PdMediaColorAuto_e sc_noMediaColor = NoChoiceAfter(PdMediaColorAuto_Custom);
static_assert(std::size(sc_mediaColors) == 14 && sc_noMediaColor == 14, "every colour once");
static_assert(IsOneToOne(sc_mediaColors, sc_noMediaColor), "");

constexpr CodeRow<PdMediaPrepunchedAuto_e> sc_prepunched[] = {
    {0, PdMediaPrepunchedAuto_False},
    {1, PdMediaPrepunchedAuto_True},
};
constexpr PdMediaPrepunchedAuto_e sc_noPrepunched = NoChoiceAfter(PdMediaPrepunchedAuto_True);
static_assert(std::size(sc_prepunched) == 2 && sc_noPrepunched == 2, "");
static_assert(IsOneToOne(sc_prepunched, sc_noPrepunched), "");

constexpr CodeRow<PdWeightUnitAuto_e> sc_weightUnits[] = {
    {0, PdWeightUnitAuto_gm2}, {1, PdWeightUnitAuto_kg1}, {2, PdWeightUnitAuto_kg4}, {3, PdWeightUnitAuto_lb1},
    {4, PdWeightUnitAuto_lb5}, {5, PdWeightUnitAuto_lb4}, {6, PdWeightUnitAuto_kg2}, {7, PdWeightUnitAuto_kg3},
    {8, PdWeightUnitAuto_lb2}, {9, PdWeightUnitAuto_lb3}, {10, PdWeightUnitAuto_lb6},
};
constexpr PdWeightUnitAuto_e sc_noWeightUnit = NoChoiceAfter(PdWeightUnitAuto_lb6);
static_assert(std::size(sc_weightUnits) == 11 && sc_noWeightUnit == 11, "every unit once");
static_assert(IsOneToOne(sc_weightUnits, sc_noWeightUnit), "");

// The printer's 0 and 1 ("other" and "unknown") name no feed direction.
constexpr CodeRow<PdFeedDir_e> sc_feedDirections[] = {
    {2, PdFeedDir_LongEdge},
    {3, PdFeedDir_ShortEdge},
};
constexpr PdFeedDir_e sc_noFeedDirection = NoChoiceAfter(PdFeedDir_ShortEdge);
static_assert(std::size(sc_feedDirections) == 2 && sc_noFeedDirection == 3, "");
static_assert(IsOneToOne(sc_feedDirections, sc_noFeedDirection), "");

template <class E, std::size_t N>
void MapInto(const CodeRow<E> (&rows)[N], int deviceValue, E noChoice, E* out)
{
    if (out != nullptr)
        *out = Lookup(rows, deviceValue, noChoice);
}

}  // namespace

bool MapPageSize(int deviceValue, PdPageSize_e* pageSize)
{
    if (pageSize == nullptr)
        return false;
    *pageSize = Lookup(sc_pageSizes, deviceValue, sc_noPageSize);
    if (*pageSize != sc_noPageSize || deviceValue == sc_unnamedSizeCode)
        return true;
    return deviceValue == sc_profileSizeCode && !PdIsPageSizeInPaperProfileRequired();
}

PdPageSize_e MapPageSize(int deviceValue)
{
    PdPageSize_e pageSize = sc_noPageSize;
    MapPageSize(deviceValue, &pageSize);
    return pageSize;
}

void MapTargetPaperSize(int deviceValue, PdTargetPaperSize_e* targetPaperSize)
{
    if (targetPaperSize == nullptr)
        return;
    PdPageSize_e pageSize = sc_noPageSize;
    *targetPaperSize =
        MapPageSize(deviceValue, &pageSize) ? PdPageSizeToTargetPaperSize(pageSize) : PdTargetPaperSize_Auto;
}

PdTargetPaperSize_e MapTargetPaperSize(int deviceValue)
{
    PdTargetPaperSize_e targetPaperSize = PdTargetPaperSize_Auto;
    MapTargetPaperSize(deviceValue, &targetPaperSize);
    return targetPaperSize;
}

void MapMediaType(int deviceValue, PdMediaTypeAuto_e* mediaType)
{
    MapInto(sc_mediaTypes, deviceValue, sc_noMediaType, mediaType);
}
void MapMediaWeight(int deviceValue, PdMediaWeightAuto_e* mediaWeight)
{
    MapInto(sc_mediaWeights, deviceValue, sc_noMediaWeight, mediaWeight);
}
void MapMediaColor(int deviceValue, PdMediaColorAuto_e* mediaColor)
{
    MapInto(sc_mediaColors, deviceValue, sc_noMediaColor, mediaColor);
}
void MapMediaPrepunched(int deviceValue, PdMediaPrepunchedAuto_e* prepunched)
{
    MapInto(sc_prepunched, deviceValue, sc_noPrepunched, prepunched);
}
void MapWeightUnit(int deviceValue, PdWeightUnitAuto_e* weightUnit)
{
    MapInto(sc_weightUnits, deviceValue, sc_noWeightUnit, weightUnit);
}
void MapFeedDir(int deviceValue, PdFeedDir_e* feedDirection)
{
    MapInto(sc_feedDirections, deviceValue, sc_noFeedDirection, feedDirection);
}

PdMediaTypeAuto_e MapMediaType(int deviceValue)
{
    return Lookup(sc_mediaTypes, deviceValue, sc_noMediaType);
}
PdMediaWeightAuto_e MapMediaWeight(int deviceValue)
{
    return Lookup(sc_mediaWeights, deviceValue, sc_noMediaWeight);
}
PdMediaColorAuto_e MapMediaColor(int deviceValue)
{
    return Lookup(sc_mediaColors, deviceValue, sc_noMediaColor);
}
PdMediaPrepunchedAuto_e MapMediaPrepunched(int deviceValue)
{
    return Lookup(sc_prepunched, deviceValue, sc_noPrepunched);
}
PdWeightUnitAuto_e MapWeightUnit(int deviceValue)
{
    return Lookup(sc_weightUnits, deviceValue, sc_noWeightUnit);
}
PdFeedDir_e MapFeedDir(int deviceValue)
{
    return Lookup(sc_feedDirections, deviceValue, sc_noFeedDirection);
}
