/*
 * Answers what kind of print type one entry has and keeps its paper choice consistent. The paper
 * is described by paperSizeCode, pageSize, width and height taken together, plus the number of a
 * chosen paper profile. The setters write these as a group, and the size queries tell from the
 * group whether the size is the body's, the profile's or a named one. Two reserved codes mark the
 * first two cases; setters and queries fetch them through the same functions, so they compare like
 * with like.
 */
#include "core/definitions/page_size_table.h"
#include "core/ranges/tray_data.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/tray_table.h"
#include "core/paper/page_size_data.h"
#include "core/paper/paper_profile_data.h"

#include <cstring>

namespace {
// A profile's value above this becomes 0 in SetToPaperProfile.
constexpr std::uint32_t sc_lastFeedDirection = 2;  // ShortEdge

// The first printer-language code of a PPSPaperSize choice; empty when it has none.
std::string PaperSizeChoiceCode(unsigned int choice)
{
    // An index equal to optionCount is already past the last option.
    if (choice >= gc_dfPPSPaperSize.optionCount)
        return std::string();
    const char* const code = gc_dfPPSPaperSize.options[choice].languages.GetFirstAvailablePdlCode();
    return code != nullptr ? std::string(code) : std::string();
}
}  // namespace

void PdTabSubData::SetTabText(const char* text)
{
    // Copied before the old text goes, so an entry's own text survives.
    std::string copy(text != nullptr ? text : "");
    // The old text now sits in the local copy and is freed on return.
    tabText.swap(copy);
}

void PdTabSubData::SetTabText(const std::string& text)
{
    // Going through c_str() ends the text at its first NUL character.
    SetTabText(text.c_str());
}

bool PdTabSubData::operator==(const PdTabSubData& other) const
{
    return pageMode == other.pageMode && tabType == other.tabType && insert == other.insert &&
           tabPosition == other.tabPosition && textColor == other.textColor && tabText == other.tabText;
}

std::string PdTrayData::SameAsBodyPaperSizeCode()
{
    return PaperSizeChoiceCode(PdPPSPaperSize_SameAsBody);
}

std::string PdTrayData::PaperProfilePaperSizeCode()
{
    return PaperSizeChoiceCode(PdPPSPaperSize_PaperProfile);
}

// With the field defaults this makes a new entry pass IsPageSizeSameAsBody.
PdTrayData::PdTrayData() : paperSizeCode(SameAsBodyPaperSizeCode()) {}

bool PdTrayData::IsTab() const
{
    // Relies on the tab print types being consecutive in the enumeration, with the two tab inserts
    // inside the range.
    return printType >= PdPPSPrintType_Tab && printType <= PdPPSPrintType_InsertTabAfter;
}

bool PdTrayData::IsBlankInsert() const
{
    return printType == PdPPSPrintType_InsertBlankBeforeFstPage || printType == PdPPSPrintType_InsertBlankSheet;
}

bool PdTrayData::IsTabInsert() const
{
    return printType == PdPPSPrintType_InsertTabBefore || printType == PdPPSPrintType_InsertTabAfter;
}

bool PdTrayData::IsInsertionBeforeFirstPage(PdPPSPrintType_e type)
{
    return type == PdPPSPrintType_InsertBlankBeforeFstPage;
}

bool PdTrayData::IsInsertionBeforeFirstPage(std::uint8_t type, const PdPageRanges_t& ranges)
{
    static_cast<void>(ranges);
    return type == PdPPSPrintType_InsertBlankBeforeFstPage;
}

bool PdTrayData::IsPITray() const
{
    return PdIsPiTray(PdConvertTray(static_cast<PdPPSInputSlot_e>(inputSlot)));
}

bool PdTrayData::IsPageSizeSameAsBody() const
{
    // All four must agree: the body's code with a leftover width of 210000 does not count as the
    // body's size.
    return pageSize == sc_noPageSize && width == 0 && height == 0 && paperSizeCode == SameAsBodyPaperSizeCode();
}

bool PdTrayData::IsPageSizeByPaperProfile() const
{
    // The code alone is not enough, since clearing the profile number leaves the code in place.
    if (paperSizeCode != PaperProfilePaperSizeCode() || paperProfileIndex == 0)
        return false;
    // A profile without a size of its own cannot have given one.
    return pageSize != sc_noPageSize || (width != 0 && height != 0);
}

bool PdTrayData::IsPaperProfileWithNoPageSize() const
{
    return paperProfileIndex != 0 && (IsPageSizeSameAsBody() || !IsPageSizeByPaperProfile());
}

void PdTrayData::SetToPaperProfile(const PdPaperProfileData* profile)
{
    // Media, feed direction and size stay as they were, so a caller that wants the size gone too
    // must reset it, as SetPageSizeToSameAsBody does.
    if (profile == nullptr || profile->number == 0) {
        paperProfileIndex = 0;
        return;
    }
    paperProfileIndex = profile->number;
    media = profile->media;
    // A profile without a feed direction of its own (3) leaves the entry's choice to the printer.
    feedDirection =
        profile->feedDirection <= sc_lastFeedDirection ? static_cast<std::uint8_t>(profile->feedDirection) : 0;
    const bool withoutPageSize = static_cast<unsigned int>(profile->pageSize) == sc_noPageSize &&
                                 profile->width == 0 && profile->height == 0;
    // The entry keeps the size it had before; the media and feed direction above are already taken
    // over.
    if (withoutPageSize)
        return;
    pageSize = static_cast<std::uint8_t>(profile->pageSize);
    paperSizeCode = PaperProfilePaperSizeCode();
    width = profile->width;
    height = profile->height;
}

void PdTrayData::SetPageSizeToSameAsBody(DeselectPaperProfile_e mode)
{
    // With Keep, a nonzero profile number survives the reset and IsPaperProfileWithNoPageSize then
    // holds.
    if (mode == DeselectPaperProfile_Deselect)
        SetToPaperProfile(nullptr);
    pageSize = sc_noPageSize;
    paperSizeCode = SameAsBodyPaperSizeCode();
    width = 0;
    height = 0;
}

void PdTrayData::SetToNormalPageSize(const PdPageSizeData* size)
{
    // Must run before the size fields change, because the test reads the old size. After a
    // media-only profile 4 and a named size, the code is not the profile's, so a second named size
    // keeps profile 4 as well.
    if (!IsPaperProfileWithNoPageSize())
        SetToPaperProfile(nullptr);
    if (size == nullptr) {
        SetPageSizeToSameAsBody(DeselectPaperProfile_Deselect);
        return;
    }
    // The length is bounded because a name may fill its array without a terminator.
    paperSizeCode.assign(size->name, strnlen(size->name, sizeof(size->name)));
    pageSize = static_cast<std::uint8_t>(size->pageSize);
    width = size->width;
    height = size->height;
}

bool PdTrayData::operator==(const PdTrayData& other) const
{
    // Comparing insertedTabSheets applies this operator to the nested entries, in order.
    return printType == other.printType && inputSlot == other.inputSlot && paperSizeCode == other.paperSizeCode &&
           pageSize == other.pageSize && width == other.width && height == other.height &&
           paperProfileIndex == other.paperProfileIndex && media == other.media &&
           multiInsertionCount == other.multiInsertionCount && punch == other.punch && staple == other.staple &&
           finishStapling == other.finishStapling && feedDirection == other.feedDirection &&
           tabSheetValue == other.tabSheetValue && tab == other.tab && insertedTabSheets == other.insertedTabSheets;
}
