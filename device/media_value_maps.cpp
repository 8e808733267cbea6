#include "device/media_value_maps.h"

#include <cstddef>

#include "core/definitions/page_size_table.h"
#include "core/paper/media_data.h"

namespace {

template <class T>
struct DeviceCode {
    int device;
    T driver;
};

// The driver's value of a listed code; the no-choice value (the choice count) for any other.
template <class T, std::size_t N, class NoChoice>
T Lookup(const DeviceCode<T> (&table)[N], int deviceValue, NoChoice noChoice)
{
    for (const DeviceCode<T>& row : table)
        if (row.device == deviceValue)
            return row.driver;
    return static_cast<T>(noChoice);
}

constexpr DeviceCode<PdPageSize_e> sc_pageSizes[] = {
    {0x103, PdPageSize_A3},       {0x104, PdPageSize_A4},        {0x105, PdPageSize_A5},
    {0x106, PdPageSize_A6},       {0x204, PdPageSize_B4},        {0x205, PdPageSize_B5},
    {0x206, PdPageSize_B6},       {0x304, PdPageSize_ISOB4},     {0x305, PdPageSize_ISOB5},
    {0x306, PdPageSize_ISOB6},    {0xE03, PdPageSize_Postcard},  {0x913, PdPageSize_SRA3},
    {0x914, PdPageSize_SRA4},     {0x605, PdPageSize_Tabloid},   {0x604, PdPageSize_TabloidExtra},
    {0x603, PdPageSize_13x19},    {0xC41, PdPageSize_9x11},      {0x60B, PdPageSize_Legal},
    {0x614, PdPageSize_8x13},     {0x60F, PdPageSize_Letter},    {0x618, PdPageSize_Statement},
    {0x803, PdPageSize_8K},       {0x804, PdPageSize_16K},       {0x4104, PdPageSize_OVA4Tab1},
    {0x8104, PdPageSize_OVA4Tab2}, {0x460F, PdPageSize_OVLetterTab},
};
static_assert(sizeof sc_pageSizes / sizeof sc_pageSizes[0] == sc_customPageSize, "every named size once");

constexpr DeviceCode<PdMediaTypeAuto_e> sc_mediaTypes[] = {
    {0, PdMediaTypeAuto_NoSet},      {1, PdMediaTypeAuto_Plain},      {24, PdMediaTypeAuto_ColorCopy},
    {25, PdMediaTypeAuto_Fine},      {40, PdMediaTypeAuto_Envelope},  {115, PdMediaTypeAuto_Embossed},
    {113, PdMediaTypeAuto_CoatedG},  {114, PdMediaTypeAuto_CoatedM},
};

constexpr DeviceCode<PdMediaWeightAuto_e> sc_mediaWeights[] = {
    {0, PdMediaWeightAuto_Normal},   {17, PdMediaWeightAuto_Thin},    {33, PdMediaWeightAuto_Thick},
    {34, PdMediaWeightAuto_Thick2},  {35, PdMediaWeightAuto_Thick3},  {36, PdMediaWeightAuto_Thick4},
    {37, PdMediaWeightAuto_Thick5},  {38, PdMediaWeightAuto_Thick6},  {65, PdMediaWeightAuto_Thick7},
    {66, PdMediaWeightAuto_Thick8},  {67, PdMediaWeightAuto_Thick9},  {68, PdMediaWeightAuto_Thick10},
    {69, PdMediaWeightAuto_Thick11},
};

constexpr DeviceCode<PdMediaColorAuto_e> sc_mediaColors[] = {
    {0, PdMediaColorAuto_NoSet},     {1, PdMediaColorAuto_White},     {3, PdMediaColorAuto_Yellow},
    {4, PdMediaColorAuto_Pink},      {5, PdMediaColorAuto_Blue},      {6, PdMediaColorAuto_Green},
    {7, PdMediaColorAuto_Goldenrod}, {8, PdMediaColorAuto_Gray},      {9, PdMediaColorAuto_Ivory},
    {10, PdMediaColorAuto_Orange},   {11, PdMediaColorAuto_Cream},    {12, PdMediaColorAuto_Custom},
    {13, PdMediaColorAuto_Red},      {15, PdMediaColorAuto_NotWhite},
};

constexpr DeviceCode<PdMediaPrepunchedAuto_e> sc_prepunched[] = {
    {0, PdMediaPrepunchedAuto_False},
    {1, PdMediaPrepunchedAuto_True},
};

constexpr DeviceCode<PdWeightUnitAuto_e> sc_weightUnits[] = {
    {0, PdWeightUnitAuto_gm2}, {1, PdWeightUnitAuto_kg1}, {2, PdWeightUnitAuto_kg4},  {3, PdWeightUnitAuto_lb1},
    {4, PdWeightUnitAuto_lb5}, {5, PdWeightUnitAuto_lb4}, {6, PdWeightUnitAuto_kg2},  {7, PdWeightUnitAuto_kg3},
    {8, PdWeightUnitAuto_lb2}, {9, PdWeightUnitAuto_lb3}, {10, PdWeightUnitAuto_lb6},
};

}  // namespace

PdPageSize_e MapPageSize(int deviceValue)
{
    return Lookup(sc_pageSizes, deviceValue, sc_customPageSize);
}

PdMediaTypeAuto_e MapMediaType(int deviceValue)
{
    return Lookup(sc_mediaTypes, deviceValue, PdMediaData::sc_anyMediaType);
}

PdMediaWeightAuto_e MapMediaWeight(int deviceValue)
{
    return Lookup(sc_mediaWeights, deviceValue, PdMediaData::sc_anyMediaWeight);
}

PdMediaColorAuto_e MapMediaColor(int deviceValue)
{
    return Lookup(sc_mediaColors, deviceValue, PdMediaData::sc_anyMediaColor);
}

PdMediaPrepunchedAuto_e MapMediaPrepunched(int deviceValue)
{
    return Lookup(sc_prepunched, deviceValue, PdMediaData::sc_anyPrepunched);
}

PdWeightUnitAuto_e MapWeightUnit(int deviceValue)
{
    return Lookup(sc_weightUnits, deviceValue, PdMediaData::sc_anyWeightUnit);
}
