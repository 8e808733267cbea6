/*
 * Pins down the rules of one tray entry: its defaults, the questions asked about its print type
 * and page size, the calls that change its paper, and how it compares and copies. The page size
 * has several states that follow from paper code, page size, width, height and profile number
 * together, so the tests check the predicates as well as the fields. SetToPaperProfile,
 * SetToNormalPageSize and SetPageSizeToSameAsBody move an entry between these states, and each
 * keeps or drops the profile by its own rule. Two local helpers build the profiles and papers.
 */
#include "core/ranges/tray_data.h"

#include "core/definitions/tray_table.h"
#include "core/paper/page_size_data.h"
#include "core/paper/paper_profile_data.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

TEST(TrayData, DefaultEntryIsSameAsBody)
{
    const PdTrayData entry;
    EXPECT_EQ(entry.printType, 0);
    // 26 is the page size that the state table below calls custom. It goes with a width and height
    // of 0 in an entry that follows the body.
    EXPECT_EQ(entry.pageSize, 26);
    EXPECT_EQ(entry.width, 0u);
    EXPECT_EQ(entry.paperProfileIndex, 0);
    EXPECT_EQ(entry.media, PdMediaData());
    EXPECT_EQ(entry.paperSizeCode, "\xFF");
    EXPECT_TRUE(entry.IsPageSizeSameAsBody());
    EXPECT_FALSE(entry.IsPageSizeByPaperProfile());
    EXPECT_EQ(entry.tab.insert, 0);
    EXPECT_TRUE(entry.tab.tabText.empty());
    EXPECT_TRUE(entry.insertedTabSheets.empty());

    PdTrayData sized = entry;
    // A width alone is enough to leave the same-as-body state, even while the paper code still
    // holds its marker.
    sized.width = 100000;
    EXPECT_FALSE(sized.IsPageSizeSameAsBody());
    sized = entry;
    sized.paperSizeCode = "A4";
    EXPECT_FALSE(sized.IsPageSizeSameAsBody());
}

TEST(TrayData, PrintTypePredicates)
{
    // Kinds 5 to 7 are tabs, but of these just 6 and 7 are tab insertions. Kinds 1 and 2 are the
    // blank insertions. 3 is left out, and 8 answers no to all the questions.
    const struct {
        int type;
        bool tab, blank, tabInsert;
    } cases[] = {{0, false, false, false}, {1, false, true, false}, {2, false, true, false},
                 {4, false, false, false}, {5, true, false, false}, {6, true, false, true},
                 {7, true, false, true},   {8, false, false, false}};
    for (const auto& c : cases) {
        PdTrayData entry;
        entry.printType = static_cast<std::uint8_t>(c.type);
        EXPECT_EQ(entry.IsTab(), c.tab) << c.type;
        EXPECT_EQ(entry.IsBlankInsert(), c.blank) << c.type;
        EXPECT_EQ(entry.IsTabInsert(), c.tabInsert) << c.type;
        // Of the two blank insertions, kind 1 alone goes before the first page.
        EXPECT_EQ(PdTrayData::IsInsertionBeforeFirstPage(static_cast<PdPPSPrintType_e>(c.type)), c.type == 1);
    }
}

TEST(TrayData, PostInserterSlots)
{
    const struct {
        PdUniversalTray_e tray;
        bool postInserter;
    } cases[] = {{PdUniversalTray_PITray1, true}, {PdUniversalTray_PITray2, true}, {PdUniversalTray_Tray1, false},
                 {PdUniversalTray_MBT, false}, {PdUniversalTray_Auto, false}};
    for (const auto& c : cases) {
        // The slot comes from the tray conversion, so the test does not depend on slot numbers
        // written out here.
        PdPPSInputSlot_e slot{};
        PdConvertTray(c.tray, slot);
        PdTrayData entry;
        entry.inputSlot = static_cast<std::uint8_t>(slot);
        EXPECT_EQ(entry.IsPITray(), c.postInserter) << c.tray;
    }
    PdTrayData entry;
    entry.inputSlot = 200;  // no slot
    // A number that matches no slot is answered with false.
    EXPECT_FALSE(entry.IsPITray());
}

namespace {

// The media and feed values are fixed and differ from those of a default entry, so a test can tell
// that they came from the profile.
PdPaperProfileData Profile(std::uint16_t number, PdPageSize_e pageSize, std::uint32_t width, std::uint32_t height)
{
    PdPaperProfileData profile;
    profile.number = number;
    profile.pageSize = pageSize;
    profile.width = width;
    profile.height = height;
    // A direction of its own, which an entry is expected to take over. The test for a profile
    // without one overwrites it.
    profile.feedDirection = PdFeedDir_ShortEdge;
    profile.media = PdMediaData(static_cast<PdMediaTypeAuto_e>(2), static_cast<PdMediaWeightAuto_e>(3),
                                static_cast<PdMediaColorAuto_e>(13), "Sky", static_cast<PdMediaPrepunchedAuto_e>(0),
                                static_cast<PdWeightUnitAuto_e>(4));
    return profile;
}

PdPageSizeData Paper(const char* name, PdPageSize_e pageSize, std::uint32_t width, std::uint32_t height)
{
    PdPageSizeData paper;
    // At most one byte less than the field is copied, so a longer name is cut and the last byte is
    // not written here.
    std::strncpy(paper.name, name, sizeof(paper.name) - 1);
    paper.pageSize = pageSize;
    paper.width = width;
    paper.height = height;
    return paper;
}

}  // namespace

TEST(TrayData, MarkersAreTheFirstTwoPaperSizeCodesComparedWhole)
{
    EXPECT_EQ(PdTrayData::SameAsBodyPaperSizeCode(), "\xFF");
    EXPECT_EQ(PdTrayData::PaperProfilePaperSizeCode(), "\xFE");
    // A longer text that starts with a marker is a paper name, not the marker.
    PdTrayData entry;
    // The marker and A4 are joined at run time because a hex escape in a literal takes every hex
    // digit that follows, and A and 4 would become part of it.
    entry.paperSizeCode = std::string("\xFF") + "A4";
    EXPECT_FALSE(entry.IsPageSizeSameAsBody());
    // A string holding one zero character has length 1, so it is neither empty nor the marker.
    entry.paperSizeCode = std::string(1, '\0');
    EXPECT_FALSE(entry.IsPageSizeSameAsBody());
}

TEST(TrayData, PageSizeStates)
{
    // A size comes from the profile when the marker is set, the profile number is not 0, and the
    // size is either a standard one or custom with both extents. A custom size with a width of
    // 210000 and a height of 0 fails this. The last column is true in each row that has a profile
    // number but does not take its size from it, including the same-as-body row.
    const struct {
        const char* name;
        const char* code;
        std::uint16_t profile;
        std::uint8_t pageSize;
        std::uint32_t width, height;
        bool sameAsBody, byProfile, profileWithNoSize;
    } cases[] = {
        {"default", "\xFF", 0, 26, 0, 0, true, false, false},
        {"same as body with a media profile", "\xFF", 5, 26, 0, 0, true, false, true},
        {"profile marker, custom without width", "\xFE", 5, 26, 0, 297000, false, false, true},
        {"profile marker, custom without height", "\xFE", 5, 26, 210000, 0, false, false, true},
        {"profile marker, custom with extents", "\xFE", 5, 26, 210000, 297000, false, true, false},
        {"profile marker, standard size", "\xFE", 5, PdPageSize_A4, 0, 0, false, true, false},
        {"profile marker, no profile", "\xFE", 0, PdPageSize_A4, 210000, 297000, false, false, false},
        {"normal size with a media profile", "A4", 5, PdPageSize_A4, 210000, 297000, false, false, true},
    };
    for (const auto& c : cases) {
        PdTrayData entry;
        entry.paperSizeCode = c.code;
        entry.paperProfileIndex = c.profile;
        entry.pageSize = c.pageSize;
        entry.width = c.width;
        entry.height = c.height;
        EXPECT_EQ(entry.IsPageSizeSameAsBody(), c.sameAsBody) << c.name;
        EXPECT_EQ(entry.IsPageSizeByPaperProfile(), c.byProfile) << c.name;
        EXPECT_EQ(entry.IsPaperProfileWithNoPageSize(), c.profileWithNoSize) << c.name;
    }
}

TEST(TrayData, InsertionsAndTheirCount)
{
    // Insertions are the blank kinds 1 and 2 and the tab kinds 6 and 7. Kind 5 is a tab but
    // inserts nothing by itself, so it is false here.
    const struct {
        int type;
        bool insertion;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, true}, {7, true}};
    // Pages that start at 4 and an empty list must give the same answer, since the kind alone
    // decides.
    const PdPageRanges_t laterPages = {PdPageRange(4, 9)};
    for (const auto& c : cases) {
        PdTrayData entry;
        entry.printType = static_cast<std::uint8_t>(c.type);
        EXPECT_EQ(entry.IsInsertion(), c.insertion) << c.type;
        EXPECT_EQ(PdTrayData::IsInsertionBeforeFirstPage(static_cast<std::uint8_t>(c.type), laterPages), c.type == 1);
        EXPECT_EQ(PdTrayData::IsInsertionBeforeFirstPage(static_cast<std::uint8_t>(c.type), PdPageRanges_t()),
                  c.type == 1);
    }
    PdTrayData entry;
    // 500 does not fit into one byte, so a narrower field or return type would show here.
    entry.multiInsertionCount = 500;
    EXPECT_EQ(entry.GetMultiInsertionCount(), 500);
}

TEST(TrayData, ProfileWithoutPageSizeKeepsSameAsBodyAndBringsMediaAndFeed)
{
    PdTrayData entry;
    // A custom size without extents means that this profile says nothing about the page size.
    const PdPaperProfileData profile = Profile(7, static_cast<PdPageSize_e>(26), 0, 0);
    entry.SetToPaperProfile(&profile);
    EXPECT_EQ(entry.paperProfileIndex, 7);
    EXPECT_EQ(entry.media, profile.media);
    // The name and the weight unit are checked separately, because the equality of entries leaves
    // them out and a lost name could go unnoticed.
    EXPECT_STREQ(entry.media.customColorName, "Sky");
    EXPECT_EQ(entry.media.weightUnit, 4);
    EXPECT_EQ(entry.feedDirection, PdFeedDir_ShortEdge);
    // The paper code still holds the body marker, so the profile number, media and feed are all
    // that was added.
    EXPECT_TRUE(entry.IsPageSizeSameAsBody());
    EXPECT_FALSE(entry.IsPageSizeByPaperProfile());
    EXPECT_TRUE(entry.IsPaperProfileWithNoPageSize());
}

TEST(TrayData, ProfileWithPageSizeGivesTheEntryItsSize)
{
    PdTrayData entry;
    // The same custom size as above, but with both extents, now counts as a size of the profile.
    const PdPaperProfileData profile = Profile(3, static_cast<PdPageSize_e>(26), 100000, 150000);
    entry.SetToPaperProfile(&profile);
    // The code becomes the profile marker and not a paper name. The size predicates depend on it.
    EXPECT_EQ(entry.paperSizeCode, "\xFE");
    EXPECT_EQ(entry.pageSize, 26);
    EXPECT_EQ(entry.width, 100000u);
    EXPECT_EQ(entry.height, 150000u);
    EXPECT_TRUE(entry.IsPageSizeByPaperProfile());
    EXPECT_FALSE(entry.IsPaperProfileWithNoPageSize());

    // Null and number 0 clear the number alone.
    PdTrayData cleared = entry;
    // Removing the profile leaves media and size as they were. With number 0 the size no longer
    // counts as coming from a profile, although the marker stays.
    cleared.SetToPaperProfile(nullptr);
    EXPECT_EQ(cleared.paperProfileIndex, 0);
    EXPECT_EQ(cleared.media, profile.media);
    EXPECT_EQ(cleared.width, 100000u);
    cleared = entry;
    // This profile has a size of its own, and the checks below show that nothing of it is taken
    // when its number is 0.
    const PdPaperProfileData none = Profile(0, PdPageSize_A4, 210000, 297000);
    cleared.SetToPaperProfile(&none);
    EXPECT_EQ(cleared.paperProfileIndex, 0);
    EXPECT_EQ(cleared.pageSize, 26);
}

TEST(TrayData, ProfileWithoutItsOwnFeedDirectionLeavesTheFeedToThePrinter)
{
    PdTrayData entry;
    // The entry starts with a direction other than the automatic one, so the result can only come
    // from the call.
    entry.feedDirection = PdFeedDir_LongEdge;
    PdPaperProfileData profile = Profile(2, PdPageSize_A4, 210000, 297000);
    profile.feedDirection = 3;  // not set
    entry.SetToPaperProfile(&profile);
    // The earlier long edge is not kept, since it belonged to the paper the entry had before.
    EXPECT_EQ(entry.feedDirection, PdFeedDir_Auto);
}

TEST(TrayData, SameAsBodyKeepsOrDropsTheProfileButNeverTheMedia)
{
    PdTrayData entry;
    const PdPaperProfileData profile = Profile(4, PdPageSize_A5, 148000, 210000);
    entry.SetToPaperProfile(&profile);
    for (DeselectPaperProfile_e mode : {DeselectPaperProfile_Deselect, DeselectPaperProfile_Keep}) {
        // A copy for each mode, so that the second does not start from what the first left.
        PdTrayData copy = entry;
        copy.SetPageSizeToSameAsBody(mode);
        EXPECT_TRUE(copy.IsPageSizeSameAsBody()) << mode;
        // With Keep the number 4 stays and the entry becomes same as body with a profile for the
        // media.
        EXPECT_EQ(copy.paperProfileIndex, mode == DeselectPaperProfile_Deselect ? 0 : 4) << mode;
        EXPECT_EQ(copy.media, profile.media) << mode;
    }
}

TEST(TrayData, NormalPageSize)
{
    const PdPageSizeData a4 = Paper("A4", PdPageSize_A4, 210000, 297000);
    const PdPaperProfileData sized = Profile(4, PdPageSize_A5, 148000, 210000);
    const PdPaperProfileData mediaOnly = Profile(6, static_cast<PdPageSize_e>(26), 0, 0);

    // A profile that gave the size goes; one that gives only media stays.
    PdTrayData entry;
    entry.SetToPaperProfile(&sized);
    entry.SetToNormalPageSize(&a4);
    // Number 4 would otherwise stay beside a size that no longer comes from it.
    EXPECT_EQ(entry.paperProfileIndex, 0);
    EXPECT_EQ(entry.paperSizeCode, "A4");
    EXPECT_EQ(entry.pageSize, PdPageSize_A4);
    EXPECT_EQ(entry.width, 210000u);
    EXPECT_EQ(entry.height, 297000u);
    EXPECT_FALSE(entry.IsPageSizeSameAsBody());

    // A fresh entry, so that nothing of the profile with a size is left when the one without is
    // tried.
    entry = PdTrayData();
    entry.SetToPaperProfile(&mediaOnly);
    entry.SetToNormalPageSize(&a4);
    EXPECT_EQ(entry.paperProfileIndex, 6);
    EXPECT_EQ(entry.paperSizeCode, "A4");
    // The profile still supplies the media, while the size now comes from the chosen paper.
    EXPECT_TRUE(entry.IsPaperProfileWithNoPageSize());

    // Null is the body's size without any profile, whatever the entry held.
    for (const PdPaperProfileData* profile : {&sized, &mediaOnly}) {
        // Both kinds of profile are tried, since a paper keeps the one and drops the other, while
        // null must drop either.
        PdTrayData other;
        other.SetToPaperProfile(profile);
        other.SetToNormalPageSize(nullptr);
        EXPECT_EQ(other.paperProfileIndex, 0) << profile->number;
        EXPECT_TRUE(other.IsPageSizeSameAsBody()) << profile->number;
        // The media outlives the profile it came from, as in the same-as-body call.
        EXPECT_EQ(other.media, profile->media) << profile->number;
    }
}

TEST(TrayData, NormalPageSizeNameIsBoundedByItsField)
{
    PdPageSizeData paper = Paper("", static_cast<PdPageSize_e>(26), 100000, 100000);
    // The name now fills the field to its last byte, so a reader that looks for a terminator would
    // run past the field.
    std::memset(paper.name, 'x', sizeof(paper.name));  // no terminator
    PdTrayData entry;
    entry.SetToNormalPageSize(&paper);
    // The name ends at the size of the field, with no character lost.
    EXPECT_EQ(entry.paperSizeCode, std::string(sizeof(paper.name), 'x'));
}

TEST(TrayData, EqualityIgnoresColourNameAndWeightUnitOnly)
{
    // The entry gets a tab text and three sheets, so the comparison has nested values to go
    // through.
    PdTrayData entry;
    entry.printType = PdPPSPrintType_Tab;
    entry.tab.SetTabText("Chapter");
    for (std::uint16_t i = 0; i < 3; ++i) {
        PdTrayData sheet;
        sheet.printType = PdPPSPrintType_Tab;
        sheet.tabSheetValue = i;
        sheet.tab.SetTabText("Sheet " + std::to_string(i));
        entry.insertedTabSheets.push_back(sheet);
    }
    PdTrayData same = entry;
    EXPECT_TRUE(same == entry);
    // The new name and unit affect neither operator, so two entries that differ in nothing else
    // count as equal.
    std::strcpy(same.media.customColorName, "Rose");
    same.media.weightUnit = static_cast<PdWeightUnitAuto_e>(3);
    EXPECT_TRUE(same == entry);
    EXPECT_FALSE(same != entry);

    // Each row changes one field of a copy, so a failure names the field the comparison forgot. A
    // field added to the entry needs a row here if it takes part in equality. The functions
    // capture nothing, which lets them convert to plain function pointers.
    const struct {
        const char* name;
        void (*change)(PdTrayData&);
    } changes[] = {
        {"print type", [](PdTrayData& e) { e.printType = 4; }},
        {"tray", [](PdTrayData& e) { e.inputSlot = 2; }},
        {"paper code", [](PdTrayData& e) { e.paperSizeCode = "A4"; }},
        {"page size", [](PdTrayData& e) { e.pageSize = 3; }},
        {"width", [](PdTrayData& e) { e.width = 1; }},
        {"height", [](PdTrayData& e) { e.height = 1; }},
        {"profile", [](PdTrayData& e) { e.paperProfileIndex = 1; }},
        {"media type", [](PdTrayData& e) { e.media.mediaType = static_cast<PdMediaTypeAuto_e>(1); }},
        {"insertion count", [](PdTrayData& e) { e.multiInsertionCount = 2; }},
        {"punch", [](PdTrayData& e) { e.punch = 1; }},
        {"staple", [](PdTrayData& e) { e.staple = 1; }},
        {"finish stapling", [](PdTrayData& e) { e.finishStapling = 1; }},
        {"feed direction", [](PdTrayData& e) { e.feedDirection = 2; }},
        {"insertion index", [](PdTrayData& e) { e.tabSheetValue = 1; }},
        {"tab text", [](PdTrayData& e) { e.tab.SetTabText("Other"); }},
        {"tab colour", [](PdTrayData& e) { e.tab.textColor = 3; }},
        {"one sheet's text", [](PdTrayData& e) { e.insertedTabSheets[1].tab.SetTabText("Changed"); }},
        {"one sheet fewer", [](PdTrayData& e) { e.insertedTabSheets.pop_back(); }},
    };
    for (const auto& c : changes) {
        PdTrayData changed = entry;
        c.change(changed);
        // Both operators are checked, so that they cannot drift apart.
        EXPECT_FALSE(changed == entry) << c.name;
        EXPECT_TRUE(changed != entry) << c.name;
    }
}

TEST(TrayData, CopiesAreDeep)
{
    PdTrayData entry;
    for (int i = 0; i < 3; ++i) {
        PdTrayData sheet;
        sheet.tab.SetTabText("Tab " + std::to_string(i));
        entry.insertedTabSheets.push_back(sheet);
    }
    // The copy constructor is tried here and the assignment further down, as either could share
    // the sheets with the source.
    PdTrayData copy(entry);
    for (PdTrayData& sheet : copy.insertedTabSheets)
        sheet.tab.SetTabText("Changed");
    PdTrayData assigned;
    assigned = entry;
    // Null clears the text of the assigned copy, while the same sheet in the source has to keep
    // Tab 0.
    assigned.insertedTabSheets[0].tab.SetTabText(nullptr);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(entry.insertedTabSheets[i].tab.GetTabText(), "Tab " + std::to_string(i));
    EXPECT_EQ(assigned.insertedTabSheets[0].tab.GetTabText(), "");
}

TEST(TrayData, TabText)
{
    PdTabSubData tab;
    EXPECT_EQ(tab.GetTabText(), "");
    tab.SetTabText("Intro");
    // The argument comes from the text that is being replaced, so the call must not lose it before
    // it has been copied.
    tab.SetTabText(tab.GetTabText().c_str());  // its own text
    EXPECT_EQ(tab.GetTabText(), "Intro");
    // The same again with a string argument in place of a character pointer.
    tab.SetTabText(tab.GetTabText());
    EXPECT_EQ(tab.GetTabText(), "Intro");
    tab.SetTabText(nullptr);
    EXPECT_EQ(tab.GetTabText(), "");

    PdTabSubData other;
    // One text was never set and the other was set and cleared, and they still count as equal.
    EXPECT_TRUE(other == tab);
    other.SetTabText("x");
    EXPECT_FALSE(other == tab);
    other = tab;
    // The text is equal again after the assignment, so the insert setting alone makes the
    // difference.
    other.insert = PdTPPSInsert_After;
    EXPECT_TRUE(other != tab);
}
