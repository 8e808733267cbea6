#pragma once
// One page-specific entry (inserted sheet, print-type change or tab) and its tab settings.

#include "core/definitions/definition_enums.h"
#include "core/paper/media_data.h"

#include <cstdint>
#include <string>
#include <vector>

struct PdTabSubData {
    std::uint8_t pageMode = 0;  // 0 "Tab", 1 "NoTab"
    std::uint8_t tabType = 0;  // PdTPPSTabType_e
    std::uint8_t insert = 0;  // PdTPPSInsert_e: 0 "Off", 1 "Before", 2 "After"
    std::uint8_t tabPosition = 0;  // 0: none
    std::uint8_t textColor = 0;  // PdTPPSTabTextColor_e
    std::string tabText;
};

struct PdTrayData {
    PdTrayData();

    // The code of the first PPSPaperSize choice: the entry's paper is the body's.
    static std::string SameAsBodyPaperSizeCode();

    bool IsTab() const;
    bool IsBlankInsert() const;
    bool IsTabInsert() const;
    static bool IsInsertionBeforeFirstPage(PdPPSPrintType_e type);
    bool IsPITray() const;
    bool IsPageSizeSameAsBody() const;
    bool IsPageSizeByPaperProfile() const;

    std::uint8_t printType = 0;  // PdPPSPrintType_e
    std::uint8_t inputSlot = 0;  // PdPPSInputSlot_e
    std::uint16_t multiInsertionCount = 0;
    std::string paperSizeCode;
    std::uint8_t pageSize = 26;  // PdPageSize_e; 26: custom or none
    std::uint32_t width = 0;  // micrometres
    std::uint32_t height = 0;
    std::uint16_t paperProfileIndex = 0;  // 0: none
    PdMediaData media;
    std::uint8_t punch = 0;  // PdPPSPunch_e
    std::uint8_t staple = 0;  // PdPPSStaple_e
    std::uint8_t finishStapling = 0;  // PdPPSFinishStapling_e
    std::uint8_t feedDirection = 0;  // 0 Auto, 1 LongEdge, 2 ShortEdge
    std::uint16_t tabSheetValue = 0;  // carried by inserted tab sheets
    PdTabSubData tab;
    std::vector<PdTrayData> insertedTabSheets;  // entries of print type 5
};
