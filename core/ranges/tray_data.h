#pragma once
// One page-specific entry (inserted sheet, print-type change or tab) and its tab settings.

#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/paper/media_data.h"
#include "core/ranges/page_range.h"

#include <cstdint>
#include <string>
#include <vector>

struct PdPaperProfileData;
struct PdPageSizeData;

struct PdTabSubData {
    // A null text gives an empty one; the entry's own text may be passed.
    void SetTabText(const char* text);
    void SetTabText(const std::string& text);
    const std::string& GetTabText() const { return tabText; }

    bool operator==(const PdTabSubData& other) const;
    bool operator!=(const PdTabSubData& other) const { return !(*this == other); }

    std::uint8_t pageMode = 0;  // 0 "Tab", 1 "NoTab"
    std::uint8_t tabType = 0;  // PdTPPSTabType_e
    std::uint8_t insert = 0;  // PdTPPSInsert_e: 0 "Off", 1 "Before", 2 "After"
    std::uint8_t tabPosition = 0;  // 0: none
    std::uint8_t textColor = 0;  // PdTPPSTabTextColor_e
    std::string tabText;
};

// What SetPageSizeToSameAsBody does with the entry's paper profile.
enum DeselectPaperProfile_e : std::int32_t {
    DeselectPaperProfile_Deselect = 0,
    DeselectPaperProfile_Keep = 1,
};

struct PdTrayData {
    PdTrayData();

    // The codes of the first two PPSPaperSize choices, read from the definitions: the entry's paper
    // is the body's, or its size comes from its paper profile.
    static std::string SameAsBodyPaperSizeCode();
    static std::string PaperProfilePaperSizeCode();

    bool IsTab() const;
    bool IsBlankInsert() const;
    bool IsTabInsert() const;
    bool IsInsertion() const { return IsBlankInsert() || IsTabInsert(); }
    static bool IsInsertionBeforeFirstPage(PdPPSPrintType_e type);
    // The pages do not decide it.
    static bool IsInsertionBeforeFirstPage(std::uint8_t type, const PdPageRanges_t& ranges);
    bool IsPITray() const;
    std::uint16_t GetMultiInsertionCount() const { return multiInsertionCount; }
    bool IsPageSizeSameAsBody() const;
    bool IsPageSizeByPaperProfile() const;
    // A profile is selected but the entry's size does not come from it.
    bool IsPaperProfileWithNoPageSize() const;

    // Null or profile number 0 clears the profile number alone; a profile brings its media and feed
    // direction, and its size unless it has none.
    void SetToPaperProfile(const PdPaperProfileData* profile);
    void SetPageSizeToSameAsBody(DeselectPaperProfile_e mode);
    // Null gives the body's size and no profile; a profile that gave the size is dropped, one that
    // gives only media stays.
    void SetToNormalPageSize(const PdPageSizeData* size);

    // The media's custom colour name and weight unit take no part.
    bool operator==(const PdTrayData& other) const;
    bool operator!=(const PdTrayData& other) const { return !(*this == other); }

    std::uint8_t printType = 0;  // PdPPSPrintType_e
    std::uint8_t inputSlot = 0;  // PdPPSInputSlot_e
    std::uint16_t multiInsertionCount = 0;
    std::string paperSizeCode;
    std::uint8_t pageSize = sc_noPageSize;  // PdPageSize_e; with no width and height, no size
    std::uint32_t width = 0;  // micrometres
    std::uint32_t height = 0;
    std::uint16_t paperProfileIndex = 0;  // 0: none
    PdMediaData media;
    std::uint8_t punch = 0;  // PdPPSPunch_e
    std::uint8_t staple = 0;  // PdPPSStaple_e
    std::uint8_t finishStapling = 0;  // PdPPSFinishStapling_e
    std::uint8_t feedDirection = 0;  // 0 Auto, 1 LongEdge, 2 ShortEdge
    std::uint16_t tabSheetValue = 0;  // an inserted tab sheet's 0-based position in its list
    PdTabSubData tab;
    std::vector<PdTrayData> insertedTabSheets;  // entries of print type 5
};
