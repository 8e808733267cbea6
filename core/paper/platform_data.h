#pragma once
// The page setup the print system owns (paper, orientation, input slot, copies), as one fixed
// 141-byte image without pointers, so it crosses process and file boundaries by plain copy. Each
// member is the record trait of the same name and keeps its value exactly as the record does.

#include "core/record/feature_traits.h"
#include "core/paper/page_size_data.h"

#include <cstdint>

class PdPlatformData {
public:
    // Orientation and input-slot values that leave the settings record's value alone.
    static constexpr unsigned char sc_keepOrientation = 2;
    static constexpr unsigned char sc_keepInputSlot = 11;

    PdPlatformData() { Init(); }
    PdPlatformData(const PdPlatformData& other) = default;
    PdPlatformData& operator=(const PdPlatformData& other) = default;

    // All zero, then the region's default page size, portrait, Auto and the default copy count.
    void Init();

    // False for null. A custom size (sc_customPageSize, or a paper from the engine) keeps its size;
    // every other paper stores zero sizes.
    bool ConvertFrom(const PdPageSizeData* paper);
    bool ConvertTo(PdPageSizeData* paper) const;

    // Names compare byte for byte in UTF-8; null or empty never matches.
    bool IsPageSizeEqual(const wchar_t* name) const;
    bool IsPageSizeEqual(const PdPageSizeData* paper) const;
    // Width with width, height with height, in 1/unit mm; false when either side is zero.
    bool IsPageSizeEqual(std::uint64_t width, std::uint64_t height, std::uint32_t unit,
                         std::uint64_t allowedDifference) const;
    std::uint32_t GetCustomWidth(std::uint32_t unit) const;
    std::uint32_t GetCustomHeight(std::uint32_t unit) const;
    bool IsPageSizeValid() const { return true; }

    const unsigned char* GetImage() const { return reinterpret_cast<const unsigned char*>(this); }

    DtPageSizeName m_pageSizeName;
    DtPageSize m_pageSize;
    // Height before width, unlike the settings record.
    DtCustomPageSizeHeight m_customPageSizeHeight;
    DtCustomPageSizeWidth m_customPageSizeWidth;
    DtOrientation m_orientation;
    DtInputSlot m_inputSlot;
    DtNumCopies m_numCopies;
};

static_assert(sizeof(PdPlatformData) == 141, "the platform image is a fixed 141-byte layout");
