/*
 * Checks which row ids a panel offers to the general panel and to its own page, in which order,
 * under what names and at which row position. Most tests call PdAppendPanelOffers with a panel
 * name and a flag mask and compare the ids it appended; 1 asks for the general panel, 2 for the
 * own page and 3 for both. The literal lists and totals mirror the table sc_generalPanelOffers, so
 * a change to its rows, their order or their flags has to be followed here. Hidden rows are still
 * offered: the UI state affects an entry's shown flag, not the lists.
 */
#include "ui/panels/general_panel_offers.h"

#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace {

// Keeps the order and the duplicates of the entries, since the tests compare both; the panel name
// and the shown flag are dropped.
std::vector<std::uint32_t> Ids(const CustomGeneralPanelControlDatas_t& entries)
{
    std::vector<std::uint32_t> ids;
    for (const CustomGeneralPanelControlData& entry : entries)
        ids.push_back(entry.GetFeature());
    return ids;
}

// The flags come in as a plain number so that a test can also ask with 0 or with both bits, which
// the casts turn into the mask type. The list starts empty, so the result holds this one panel's
// offers alone.
std::vector<std::uint32_t> Offers(const PdAppModel& model, const char* panel, unsigned int flags,
                                  bool conditionalRowsListed = true)
{
    CustomGeneralPanelControlDatas_t entries;
    PdAppendPanelOffers(panel, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)), model, conditionalRowsListed, entries);
    return Ids(entries);
}

// The order counts: the first test walks the offer table along this list, so a panel must stand
// here where its rows stand in the table. Elsewhere the list only feeds sets, which would accept a
// different order.
const char* const sc_panelOrder[] = {
    "GenericPanel",     "LayoutPanel",   "FinishingPanel", "FoldPanel",           "PaperPanel",
    "CoverPanel",       "PerfectBindingPanel", "TraysPpsPanel", "TabSettingsPanel", "ColorPanel",
    "ColorManagementPanel", "ZektPanel", "ScreenPanel",    "FormsPanel",          "ShiftingPanel",
    "MarksPanel",       "PostProcessingPanel", "WorkflowPanel", "AuthenticationPanel",
};

}  // namespace

// The totals the offers are known by: 233 ids reach the general panel, ids 1 and 2 among them,
// and 54 more are only ever prepared on their own pages; no panel lists 3 or 4.
TEST(GeneralPanelOffers, TheTableOffersTheKnownNumbersOfIds)
{
    PdAppModel model;
    // Sets, because several panels may offer the same id: 330 comes from both GenericPanel and
    // ColorPanel and must count once.
    std::set<std::uint32_t> general;
    std::set<std::uint32_t> own;
    for (const char* panel : sc_panelOrder) {
        for (std::uint32_t id : Offers(model, panel, PrepareFeatureFlag_GeneralPanel))
            general.insert(id);
        for (std::uint32_t id : Offers(model, panel, PrepareFeatureFlag_OwnPanel))
            own.insert(id);
    }
    // What is prepared on an own page and offered to the general panel by no panel in the list.
    // With the 233 general ids this makes 287 different ids in total.
    std::set<std::uint32_t> ownOnly;
    for (std::uint32_t id : own)
        if (general.count(id) == 0)
            ownOnly.insert(id);
    EXPECT_EQ(general.size(), 233u);
    EXPECT_EQ(ownOnly.size(), 54u);
    EXPECT_EQ(general.count(1), 1u);
    EXPECT_EQ(general.count(2), 1u);
    for (std::uint32_t unused : {3u, 4u}) {
        EXPECT_EQ(general.count(unused), 0u);
        EXPECT_EQ(own.count(unused), 0u);
    }
    for (std::uint32_t id : general)
        EXPECT_TRUE(id <= 2 || (id >= 5 && id <= 517)) << id;

    // Every row of the table belongs to a panel of the panel table, in that table's order.
    std::size_t panelIndex = 0;
    // The index moves forward and is not reset between rows. If a row of LayoutPanel (index 1)
    // followed one of ColorPanel (index 9), the search would run from 9 to the end of the list
    // without a match and the assertion below would stop the test. Panels without rows are stepped
    // over, and the bounds test comes first so that the list is not read past its end.
    for (std::size_t row = 0; row < sc_generalPanelOfferCount; ++row) {
        while (panelIndex < std::size(sc_panelOrder) && wxString(sc_panelOrder[panelIndex]) != sc_generalPanelOffers[row].panel)
            ++panelIndex;
        ASSERT_LT(panelIndex, std::size(sc_panelOrder)) << "row " << row << " is out of panel order";
    }
}

// Rows 2 and 1 come last, in that order, even with no flag set; the seven ids before them need the
// general panel's flag.
TEST(GeneralPanelOffers, TheGeneralPanelListsItsOwnRowsWhateverTheFlags)
{
    PdAppModel model;
    EXPECT_EQ(Offers(model, "GenericPanel", 1), (std::vector<std::uint32_t>{5, 10, 11, 53, 54, 330, 58, 2, 1}));
    EXPECT_EQ(Offers(model, "GenericPanel", 2), (std::vector<std::uint32_t>{2, 1}));
    EXPECT_EQ(Offers(model, "GenericPanel", 0), (std::vector<std::uint32_t>{2, 1}));
}

TEST(GeneralPanelOffers, OwnPageOnlyPanelsOfferNothingToTheGeneralPanel)
{
    PdAppModel model;
    for (const char* panel : {"TabSettingsPanel", "AuthenticationPanel", "AboutPanel", "OptionsPanel", "TabsPpsPanel"})
        EXPECT_TRUE(Offers(model, panel, PrepareFeatureFlag_GeneralPanel).empty()) << panel;
    // The list is in offer order, not sorted: 512 stands before 511, and 495 to 497 come after the
    // 510s.
    EXPECT_EQ(Offers(model, "AuthenticationPanel", PrepareFeatureFlag_OwnPanel),
              (std::vector<std::uint32_t>{510, 512, 511, 513, 514, 495, 496, 497}));
    EXPECT_EQ(Offers(model, "TabSettingsPanel", PrepareFeatureFlag_OwnPanel).size(), 31u);
    EXPECT_TRUE(Offers(model, "AboutPanel", 3).empty());
}

// Asked with both flags, a row listed once for each place comes twice; every other row once.
TEST(GeneralPanelOffers, BothFlagsListTheShiftingPanelsDoubleRowsTwice)
{
    PdAppModel model;
    const std::vector<std::uint32_t> both = Offers(model, "ShiftingPanel", 3);
    // A row is listed when it shares a bit with the mask. 443 and 448 have two rows, one for each
    // flag, while 444 to 447 have one row with both, so the single questions give 6 ids each and
    // the double one 6 + 6 - 4 = 8.
    EXPECT_EQ(both, (std::vector<std::uint32_t>{443, 443, 444, 445, 446, 447, 448, 448}));
    EXPECT_EQ(Offers(model, "ShiftingPanel", 1), (std::vector<std::uint32_t>{443, 444, 445, 446, 447, 448}));
    EXPECT_EQ(Offers(model, "ShiftingPanel", 2), (std::vector<std::uint32_t>{443, 444, 445, 446, 447, 448}));
    // The corner crop-mark type is one row of the marks panel.
    std::map<std::uint32_t, int> marks;
    // Asked with both flags, so a separate row for each place would give 2. An id that is absent
    // reads as 0 and fails as well.
    for (std::uint32_t id : Offers(model, "MarksPanel", 3))
        ++marks[id];
    EXPECT_EQ(marks[452], 1);
}

TEST(GeneralPanelOffers, MasksDecideWhichRowsEachQuestionGets)
{
    PdAppModel model;
    EXPECT_EQ(Offers(model, "ColorManagementPanel", 1).front(), 362u);
    EXPECT_EQ(Offers(model, "ColorPanel", 1).front(), 330u);
    // Rows of the own page only are not offered; rows of the general panel only are not prepared.
    const std::vector<std::uint32_t> coverGeneral = Offers(model, "CoverPanel", 1);
    EXPECT_EQ(coverGeneral, (std::vector<std::uint32_t>{211, 212, 214, 226, 228, 241, 243, 256, 258}));
    // 397 is a row for the general panel only, so it must be missing here. 412 has a row for each
    // place, and the count of 1 shows that the mask picks just one of the two.
    const std::vector<std::uint32_t> screenOwn = Offers(model, "ScreenPanel", 2);
    EXPECT_EQ(std::count(screenOwn.begin(), screenOwn.end(), 397u), 0);
    EXPECT_EQ(std::count(screenOwn.begin(), screenOwn.end(), 412u), 1);
    // 294 answers both questions, 296 only the general panel's.
    EXPECT_EQ(Offers(model, "TraysPpsPanel", 2), (std::vector<std::uint32_t>{294}));
    EXPECT_EQ(Offers(model, "TraysPpsPanel", 1), (std::vector<std::uint32_t>{294, 296}));
}

TEST(GeneralPanelOffers, TheFinishingPanelsFoldingRowsFollowItsCondition)
{
    PdAppModel model;
    const std::vector<std::uint32_t> with = Offers(model, "FinishingPanel", 1, true);
    const std::vector<std::uint32_t> without = Offers(model, "FinishingPanel", 1, false);
    for (std::uint32_t id : {72u, 73u, 74u, 75u}) {
        EXPECT_EQ(std::count(with.begin(), with.end(), id), 1) << id;
        EXPECT_EQ(std::count(without.begin(), without.end(), id), 0) << id;
    }
    // Together with the loop this shows that the four folding ids make up the whole difference in
    // length: the condition drops no further row of the panel.
    EXPECT_EQ(with.size(), without.size() + 4);
    // The fold panel lists them unconditionally.
    const std::vector<std::uint32_t> fold = Offers(model, "FoldPanel", 1, false);
    EXPECT_EQ(fold.front(), 72u);
    EXPECT_EQ(fold.size(), 16u);
}

TEST(GeneralPanelOffers, EntriesCarryThePanelNameAndTheShownState)
{
    PdAppModel model;
    model.GetInstallableOptions().Member<DtEnvelopeFusingUnit>().SetVal(0);
    // The staple is row 53. It has to be hidden before the offers are asked for, since an entry
    // carries its shown state as a value of its own.
    model.GetTargetUiStates().Hide(model.GetCoreData().Member<DtStaple>());
    // An entry already in the list must survive in front: 1 + 9 makes the 10 entries expected
    // below. The nine are the seven rows with the general panel's flag and the two own rows.
    CustomGeneralPanelControlDatas_t entries{CustomGeneralPanelControlData("Earlier", GeneralPanelFeature_Zoom, true)};
    PdAppendPanelOffers("GenericPanel", PrepareFeatureFlag_GeneralPanel, model, true, entries);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front().GetPanelName(), "Earlier");
    std::map<std::uint32_t, bool> shown;
    for (const CustomGeneralPanelControlData& entry : entries) {
        if (entry.GetPanelName() == "GenericPanel")
            shown[entry.GetFeature()] = entry.IsShown();
    }
    // Read with at(), which throws for a missing id; the index operator would insert false and let
    // a missing row pass as a hidden one.
    EXPECT_FALSE(shown.at(53));  // hidden, and still offered
    EXPECT_TRUE(shown.at(54));
    EXPECT_FALSE(shown.at(2));
    EXPECT_TRUE(shown.at(1));
}

// Every id offered to the general panel, with the name its row shows in US English.
TEST(GeneralPanelOffers, EveryOfferedRowShowsItsName)
{
    // Names are not unique, so a row cannot be recognised by its text: 67 and 68 are both
    // "External Finisher", and "Top Slitting" is both 79 and 276. The comparison is exact, so the
    // space at the end of "Output Order " belongs to the expected text.
    const struct {
        std::uint32_t id;
        const char* name;
    } names[] = {
    {1, "Quick Print"}, {2, "Envelope Only"}, {5, "Original Size"}, {10, "Original Orientation"}, {11, "Paper Tray"},
    {12, "Paper Profile"}, {24, "Imposition"}, {25, "2-Sided"}, {26, "Binding Position"}, {27, "Imposition Quality"},
    {28, "Page Interval"}, {29, "Creep Adjustment"}, {31, "Booklet Splitting"}, {33, "Book Spread"},
    {34, "Combination"}, {35, "Poster Printing"}, {36, "Output Order "}, {37, "Width"}, {38, "Height"},
    {39, "Paper Size"}, {44, "Fit to Paper Size"}, {45, "Zoom"}, {46, "Full Bleed"}, {47, "Postcard Full Bleed"},
    {48, "180°Rotate"}, {49, "Booklet Cover Blank Page Insertion"}, {50, "Trimming Profile"},
    {51, "Trimming Profile for Cover"}, {52, "Output Tray"}, {53, "Staple"}, {54, "Punch"}, {55, "Feed Direction"},
    {56, "Face Up"}, {57, "N to 1"}, {58, "Copies"}, {59, "Sort/Group"}, {60, "Divide Output"},
    {62, "Offset Output Copies"}, {64, "Offset Output Sheets"}, {66, "Pile Setting"}, {67, "External Finisher"},
    {68, "External Finisher"}, {69, "Page Range"}, {70, "(Page Range) From"}, {71, "(Page Range) To"}, {72, "Fold"},
    {73, "Folding Direction"}, {74, "Fold and Staple"}, {75, "Trim"}, {76, "Spine Corner Forming"},
    {77, "Spine Corner Forming Strength"}, {78, "2-Side Slitting"}, {79, "Top Slitting"}, {80, "Bottom Slitting"},
    {81, "Offset against Cover"}, {82, "Number of Crease"}, {83, "Crease Side"}, {84, "Crease Position (1)"},
    {85, "Crease Position (2)"}, {86, "Crease Position (3)"}, {87, "Crease Position (4)"}, {211, "Banner Tray"},
    {212, "PI Front Cover Tray"}, {214, "PI Front Cover Paper Profile"}, {226, "Front Cover Tray"},
    {228, "Front Cover Paper Profile"}, {241, "Back Cover Tray"}, {243, "Back Cover Paper Profile"},
    {256, "PI Back Cover Tray"}, {258, "PI Back Cover Paper Profile"}, {270, "Cover Print Mode"}, {271, "Cover Trim"},
    {272, "Spine Width"}, {273, "Cover 2-Sided"}, {274, "Cover Tray"}, {275, "Cover 2-Side Slitting"},
    {276, "Top Slitting"}, {277, "Bottom Slitting"}, {278, "Cover Crease"}, {279, "Cover Size"},
    {282, "Perfect Binding Cover Paper Profile"}, {294, "Chapters"}, {296, "Repeat Pages"}, {330, "Output Color"},
    {331, "(2-Color Printing) Cyan"}, {332, "(2-Color Printing) Magenta"}, {333, "(2-Color Printing) Yellow"},
    {334, "(2-Color Printing) Black"}, {339, "Separation Output"}, {340, "Color Bar"},
    {341, "Color Settings Information"}, {342, "Number of Lines"}, {343, "(Color Settings Information) Font Size"},
    {344, "Background Transparency"}, {345, "(Printed Items) Date/Time"}, {346, "(Printed Items) Job Name"},
    {347, "(Printed Items) User Name"}, {348, "(Printed Items) Calibration Date/Time"},
    {349, "(Printed Items) Printer Name/Model Name"}, {350, "(Printed Items) RGB Color Conversion"},
    {351, "(Printed Items) CMYK Color Conversion"}, {352, "(Printed Items) Tone Curve Name"},
    {353, "(Printed Items) Spot Color"}, {354, "(Printed Items) Alternative Color Table"},
    {355, "(Printed Items) Black Handling"}, {356, "(Printed Items) Composite Overprint"},
    {357, "(Printed Items) ROM Version"}, {358, "(Printed Items) Screening"}, {359, "(Printed Items) DocumentID"},
    {360, "(Printed Items) PDF Creation Date/Time"}, {361, "Comment"}, {362, "Color Management"},
    {363, "RGB Conversion"}, {364, "(RGB Device Link) Image"}, {365, "(RGB Device Link) Graphics"},
    {366, "(RGB Device Link) Text"}, {367, "RGB Source Profile"}, {368, "(Rendering) Image"},
    {369, "(Rendering) Graphics"}, {370, "(Rendering) Text"}, {371, "CMYK Conversion"},
    {372, "(CMYK Device Link) Image"}, {373, "(CMYK Device Link) Graphics"}, {374, "(CMYK Device Link) Text"},
    {375, "CMYK Target Profile"}, {376, "Paper Simulation"}, {377, "Printer Profile"},
    {378, "Use Default Optional Settings"}, {379, "(Tone Curve) Image"}, {380, "(Tone Curve) Text/Graphics"},
    {381, "Pure Black"}, {382, "(Gray Replacement) RGB"}, {383, "(Gray Replacement) CMYK"}, {384, "Black Overprint"},
    {385, "Composite Overprint"}, {386, "Spot Color"}, {388, "Alternative Color Table"},
    {389, "Use Embedded RGB Profile"}, {390, "Use Embedded CMYK Profile"}, {391, "RGB Simulation"},
    {392, "PDF/X Output Intent"}, {393, "Target Settings"}, {394, "Auto Image Adjustment"}, {395, "Patch Adjustment"},
    {396, "Resolution"}, {397, "Screening"}, {398, "(Fixed Screen) Image"}, {399, "(Fixed Screen) Text/Graphics"},
    {400, "(Dot Shape) Cyan"}, {401, "(Dot Shape) Magenta"}, {402, "(Dot Shape) Yellow"}, {403, "(Dot Shape) Black"},
    {404, "(Screen Frequency) Cyan"}, {405, "(Screen Frequency) Magenta"}, {406, "(Screen Frequency) Yellow"},
    {407, "(Screen Frequency) Black"}, {408, "(Screen Angle) Cyan"}, {409, "(Screen Angle) Magenta"},
    {410, "(Screen Angle) Yellow"}, {411, "(Screen Angle) Black"}, {412, "Object"}, {413, "Thinning"},
    {414, "Smoothing"}, {415, "Halftone Text Enhancement"}, {416, "Auto Trapping"},
    {417, "Color Text Blur Prevention"}, {418, "1 Dot Line Emphasis"}, {419, "Use CIE Color"}, {420, "PDF RIP"},
    {421, "Form"}, {426, "Forms Print Mode"}, {427, "Repeat Pages"}, {433, "Prepend"}, {438, "Append"},
    {443, "Image Shift"}, {444, "Right"}, {445, "Bottom"}, {446, "Right (Back Side)"}, {447, "Bottom (Back Side)"},
    {448, "Image Position"}, {449, "Crop Mark"}, {450, "Setting for Imposition"}, {451, "Only on Front Side"},
    {452, "Corner Crop Mark Type"}, {453, "(Crop Mark) Trim Margin"}, {454, "(Crop Mark) Horizontal Shift"},
    {455, "(Crop Mark) Vertical Shift"}, {456, "Trim Line"}, {457, "Use PDF Trim Box"}, {458, "Trim Line Size"},
    {463, "(Trim Line) Trim Margin"}, {464, "(Trim Line) Color"}, {465, "Line Width"}, {466, "Date/Time"},
    {467, "Date"}, {468, "Time"}, {469, "(Date/Time) Position"}, {470, "(Date/Time) Font"},
    {471, "(Date/Time) Outside Print"}, {472, "(Date/Time) Color"}, {473, "Page Number"}, {474, "Starting Page"},
    {475, "Starting Page Number"}, {476, "(Page Number) Style"}, {477, "(Page Number) Position"},
    {478, "(Page Number) Font"}, {479, "(Page Number) Outside Print"}, {480, "(Page Number) Color"},
    {481, "Numbering"}, {482, "Starting Number"}, {483, "(Numbering) Style"}, {484, "(Numbering) Position"},
    {485, "(Numbering) Font Size"}, {486, "(Numbering) Outside Print"}, {487, "(Numbering) Color"},
    {488, "Copy Protect"}, {489, "Back Pattern"}, {490, "Preset Stamp"}, {491, "(Preset Stamp) Text Language"},
    {492, "Send E-Mail"}, {493, "to"}, {494, "Auto Duplex Adjustment"}, {498, "Output Method"}, {499, "Folder Name"},
    {500, "(Folder Name) Password"}, {501, "User Box Name"}, {502, "Secure Print ID"},
    {503, "(Secure Print) Password"}, {504, "File Name"}, {505, "PDF/VT-2 External Files Search"},
    {507, "Encrypted PDF"}, {508, "(Encrypted PDF) Password"}, {509, "Add showpage command"},
    };
    PdAppModel model;
    std::set<std::uint32_t> offered;
    for (const char* panel : sc_panelOrder)
        for (std::uint32_t id : Offers(model, panel, PrepareFeatureFlag_GeneralPanel))
            offered.insert(id);
    // Equal sizes together with the lookup of each id below make the two sets the same, as long as
    // no id is written twice in the table. An extra offer without a name fails this line; a name
    // without an offer fails the count in the loop.
    EXPECT_EQ(offered.size(), std::size(names));
    for (const auto& row : names) {
        EXPECT_EQ(offered.count(row.id), 1u) << row.id;
        // The degree sign of row 48 is not ASCII, so the text is converted explicitly from UTF-8
        // and does not depend on the current locale.
        EXPECT_EQ(PdGetGeneralPanelFeatureName(model, row.id), wxString::FromUTF8(row.name)) << row.id;
    }
}

// A panel that places an id in different rows on its page and on the general panel builds the row
// its offer names for each.
TEST(GeneralPanelOffers, AnIdsRowIsTheFirstOfItsPanelOfferedThere)
{
    // The row is the position among all rows of the panel, counted from 0 whatever their flags,
    // and -1 means that the panel does not offer the id at that place. For 330 in ColorPanel row 0
    // serves the own page and row 1 the general panel, although 330 is the first id offered there:
    // the own page's row is counted too.
    const struct {
        const char* panel;
        std::uint32_t id;
        PrepareFeatureFlags_e flag;
        int row;
    } cases[] = {
        {"ScreenPanel", 396, PrepareFeatureFlag_OwnPanel, 0},
        {"ScreenPanel", 396, PrepareFeatureFlag_GeneralPanel, 0},
        {"ScreenPanel", 397, PrepareFeatureFlag_GeneralPanel, 1},
        {"ScreenPanel", 397, PrepareFeatureFlag_OwnPanel, -1},
        {"ScreenPanel", 412, PrepareFeatureFlag_OwnPanel, 21},
        {"ScreenPanel", 412, PrepareFeatureFlag_GeneralPanel, 22},
        {"ScreenPanel", 420, PrepareFeatureFlag_OwnPanel, 25},
        {"ScreenPanel", 421, PrepareFeatureFlag_OwnPanel, -1},
        {"ColorPanel", 330, PrepareFeatureFlag_OwnPanel, 0},
        {"ColorPanel", 330, PrepareFeatureFlag_GeneralPanel, 1},
        {"FinishingPanel", 61, PrepareFeatureFlag_GeneralPanel, -1},
        {"NoSuchPanel", 396, PrepareFeatureFlag_OwnPanel, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdFindPanelOfferRow(c.panel, c.id, c.flag), c.row) << c.panel << " " << c.id << " " << c.flag;
}
