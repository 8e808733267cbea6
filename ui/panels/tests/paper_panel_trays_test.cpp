// The paper panel's tray list (paper_panel_trays.cpp): its rows, its cells and its editors.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "app_model/set/set_operation.h"
#include "core/paper/page_size_text.h"
#include "core/text_table/text_table.h"
#include "tests/support/gui/choice_pop_up.h"
#include "tests/support/option_setters.h"
#include "ui/controls/weight_choice.h"
#include "ui/panels/tests/paper_panel_test_support.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/text_ctrl.h"

namespace {

using List = TlCcListCtrl;
using Rows = std::vector<unsigned long>;
using namespace pd_option_test;

// Drives the tray list of a real paper panel and checks what it shows and stores. Most tests write
// the record or the model directly and then call UpdateTraySettings, because such a write alone is
// not relied on to redraw the rows. Edits go the other way: a cell editor is opened, a value is
// accepted, and the record, the cells and the reported calls are compared. MakeTrayPanel has to
// run first, since the cell helpers read m_list without checking it.
class PaperPanelTraysTest : public PaperPanelTest {
protected:
    // The installed options taken as a gathering takes them, through the pipeline.
    void Install(const PdInstallableOptions& options)
    {
        // Features that already have the wanted value are skipped, so the pipeline runs only for
        // real changes. The configured marker is left out at compile time: inside this generic
        // lambda the discarded branch is not even instantiated for it.
        PdInstallableOptionFeatures_t::ForEach([&](auto tag) {
            using Dt = typename decltype(tag)::Trait_t;
            if constexpr (!std::is_same<Dt, DtInstallableOptionsConfigured>::value)
                if (options.Member<Dt>().Val() != Model().GetInstallableOptions().Member<Dt>().Val())
                    Model().Set<Dt>(options.Member<Dt>().Val(), PdAppModel::AutoUndoApplyToHistory);
        });
    }
    // Returns null when either the panel or its tray list is missing, so one ASSERT_NE in the test
    // covers both.
    PaperPanel* MakeTrayPanel(const PdInstallableOptions& options = FullyEquipped())
    {
        // The options go in before the panel is made, so its first activation already meets the
        // equipment under test.
        Install(options);
        m_panel = MakePanel();
        if (m_panel != nullptr)
            m_list = m_panel->GetTrayList();
        return m_list != nullptr ? m_panel : nullptr;
    }

    // The values come in display order, so a comparison with a list of numbers checks the order of
    // the rows as well as their presence.
    Rows TrayRows() const
    {
        Rows rows;
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item)
            rows.push_back(m_list->GetItemValue(item));
        return rows;
    }
    // Finds the row by its value and not by a fixed position, because sorting moves rows. A
    // missing tray is recorded as a failure and sc_none is returned, so the calling test runs on
    // with an index that names no row.
    unsigned long Item(PdUniversalTray_e tray) const
    {
        for (unsigned long item = 0; item < m_list->GetItemCount(); ++item)
            if (m_list->GetItemValue(item) == static_cast<unsigned long>(tray))
                return item;
        ADD_FAILURE() << "no row of tray " << tray;
        return List::sc_none;
    }
    // The panel is asked where a column stands; the enumerator itself is not a list column index.
    unsigned long Column(PdTrayListColumn_e column) const
    {
        return static_cast<unsigned long>(m_panel->GetTrayColumn(column));
    }
    // UTF-8 lets the cells be compared with plain literals, including ones beyond ASCII such as
    // "g/m²".
    std::string Cell(PdUniversalTray_e tray, PdTrayListColumn_e column) const
    {
        return m_list->GetItemText(Item(tray), Column(column)).utf8_string();
    }
    // Opens the cell's choice editor, as a click on the cell does.
    TlCcChoice* OpenChoice(PdUniversalTray_e tray, PdTrayListColumn_e column)
    {
        // The result is null when the cell opened no editor or one that is not a choice. Choose
        // checks for that, so its callers can pass the result straight on.
        m_list->CreateChoice(Item(tray), Column(column));
        return dynamic_cast<TlCcChoice*>(m_list->GetEditor());
    }
    // Chooses the entry with the value in the open editor's pop-up as the user would.
    void Choose(TlCcChoice* choice, std::uint64_t value)
    {
        // A failed ASSERT here leaves Choose but not the test that called it; the expectations
        // after the call still run.
        ASSERT_NE(choice, nullptr);
        const int entry = choice->FindByValue(value);
        ASSERT_NE(entry, wxNOT_FOUND) << value;
        ASSERT_TRUE(PdChooseInOpenPopUp(choice, static_cast<unsigned int>(entry)));
        // The choice is handled through the event loop, so the list is checked for a closed editor
        // only after it has gone idle. The pending events are then processed to let the editor go,
        // which means the pointer passed in must not be used after this method.
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        EXPECT_EQ(m_list->GetEditor(), nullptr);
        wxTheApp->ProcessPendingEvents();  // the editor goes
    }
    // The features of each notification while the test runs.
    void WatchNotifications()
    {
        // The changed features arrive through a pointer, so the list is copied to be read after
        // the call. Calls without a list are passed over. Start watching after the test's own
        // setup, or the setup's notifications are kept too.
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
                m_notified.push_back(*call.changed);
        });
    }
    // Whether one notification named both features: one change set them together.
    bool NotifiedTogether(const PdDataTrait& a, const PdDataTrait& b) const
    {
        // Both features must be in the same list. Two notifications that name one feature each
        // give false, which is how two separate changes are told from a combined one.
        for (const std::list<PdDataTraitReference>& changed : m_notified)
            if (PdIsTraitInTraits(changed, a) && PdIsTraitInTraits(changed, b))
                return true;
        return false;
    }

    // Neither pointer owns anything: panel and list go with the frame, which the base fixture's
    // TearDown resets.
    PaperPanel* m_panel = nullptr;
    PdCcListCtrl* m_list = nullptr;
    std::vector<std::list<PdDataTraitReference>> m_notified;
};

// One equipment and the row values expected for it, in display order.
struct SourcesCase {
    const char* name;
    PdInstallableOptions options;
    Rows rows;
};

TEST_F(PaperPanelTraysTest, RowsAreTheSourcesTheInstalledOptionsFeedFromAndThePostInsertersTrays)
{
    ASSERT_NE(MakeTrayPanel(Options()), nullptr);
    // Value 0 is the automatic row, present even without a paper source. Each feeder adds three
    // trays, so one gives 1 to 3 and three give 1 to 9. The bypass tray is 10, and the post
    // inserter's trays are 11 and 12.
    const SourcesCase cases[] = {
        {"no paper source", Options(), {0}},
        {"one feeder and the bypass tray",
         Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)}),
         {0, 1, 2, 3, 10}},
        {"three feeders, no post inserter",
         Options({Set<DtPaperSources>(PdPaperSources_ZV_217_217_217_ZV_211)}),
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"fully equipped", FullyEquipped(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const SourcesCase& c : cases) {
        // Written straight into the model, past the pipeline that Install uses, so the panel has
        // to be told to rebuild.
        Model().GetInstallableOptions() = c.options;
        m_panel->UpdateTraySettings();
        EXPECT_EQ(TrayRows(), c.rows) << c.name;
    }
    // These cells rely on the last case of the loop: only the full equipment has the post
    // inserter's rows.
    EXPECT_EQ(Cell(PdUniversalTray_Auto, TrayColumn_Tray), "Auto");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_Tray), "Tray 1");
    EXPECT_EQ(Cell(PdUniversalTray_Tray9, TrayColumn_Tray), "Tray 9");
    EXPECT_EQ(Cell(PdUniversalTray_MBT, TrayColumn_Tray), "Bypass Tray");
    EXPECT_EQ(Cell(PdUniversalTray_PITray1, TrayColumn_Tray), "PI Tray 1");
    EXPECT_EQ(Cell(PdUniversalTray_PITray2, TrayColumn_Tray), "PI Tray 2");
}

// The panel asks for three rows at least and six at most; the layout may give the list more.
TEST_F(PaperPanelTraysTest, TheListAsksForThreeToSixRowsOfHeight)
{
    ASSERT_NE(MakeTrayPanel(Options()), nullptr);
    const int header = m_list->GetHeaderHeight();
    const int row = m_list->GetItemHeight(0);
    // Here rows is the number of rows in the list, and shown is that number held between three and
    // six.
    const struct {
        PdInstallableOptions options;
        unsigned long rows;
        int shown;
    } cases[] = {
        {Options(), 1, 3},
        {Options({Set<DtPaperSources>(PdPaperSources_ZV_219_ZV_211)}), 5, 5},
        {FullyEquipped(), 13, 6},
    };
    for (const auto& c : cases) {
        Model().GetInstallableOptions() = c.options;
        m_panel->UpdateTraySettings();
        ASSERT_EQ(m_list->GetItemCount(), c.rows);
        // The wanted height is the header, the held number of rows and 8 pixels more. One row
        // still asks for the height of three, five rows ask for five, and thirteen ask for six.
        EXPECT_EQ(m_list->GetMinSize().GetHeight(), header + c.shown * row + 8) << c.rows;
    }
    // At that height the rows past the sixth are scrolled to.
    m_list->SetSize(m_list->GetSize().GetWidth(), m_list->GetMinSize().GetHeight());
    // Rows count from zero, so with six in view the last fully visible one is 5. Bringing row 12,
    // the last of thirteen, into view must then move the first visible row away from 0.
    EXPECT_EQ(m_list->CalcLastFullyVisibleItem(), 5u);
    EXPECT_TRUE(m_list->EnsureFullyVisible(12));
    EXPECT_GT(m_list->GetFirstFullyVisibleItem(), 0u);
}

// Gives neighbouring trays contrasting values, so that each kind of cell is seen both with
// something to show and without.
TEST_F(PaperPanelTraysTest, CellsShowTheRecordAndTheProfileNames)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    Model().GetPaperProfileList() = PdPaperProfiles_t{MakeProfile(7, "Coated 120")};
    PdCoreData& r = Record();
    // Three cases of a profile number: 7 is on the printer and shows number and name, 9 is not and
    // shows its number with an empty name, and 0 means no profile and leaves the number cell
    // empty.
    r.Member<DtPaperProfileIndexTray1>().SetVal(7);
    r.Member<DtPaperProfileIndexTray2>().SetVal(9);  // no such profile on the printer
    r.Member<DtPaperProfileIndexTray3>().SetVal(0);
    r.Member<DtFeedDirTray1>().SetVal(PdFeedDir_LongEdge);
    // A direction of 3 has no text to show, so the cell is expected to be empty.
    r.Member<DtFeedDirTray2>().SetVal(3);
    r.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_CoatedG);
    r.Member<DtMediaWeightTray1>().SetVal(PdMediaWeightTray1_Thin);
    r.Member<DtWeightUnitTray1>().SetVal(PdWeightUnitTray1_gm2);
    r.Member<DtMediaWeightTray2>().SetVal(PdMediaWeightTray2_Thin);
    r.Member<DtWeightUnitTray2>().SetVal(PdWeightUnitTray2_lb2);
    // Trays 1 and 2 both use the custom colour, but only tray 2 has a name. The red cell further
    // down depends on this difference.
    r.Member<DtMediaColorTray1>().SetVal(PdMediaColorTray1_Custom);
    r.Member<DtCustomMediaColorNameTray1>().Set("");
    r.Member<DtMediaColorTray2>().SetVal(PdMediaColorTray2_Custom);
    r.Member<DtCustomMediaColorNameTray2>().Set("Sky");
    r.Member<DtMediaPrepunchedTray1>().SetVal(PdMediaPrepunchedTray1_True);
    r.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Fine);
    r.Member<DtMediaPrepunchedPITray1>().SetVal(PdMediaPrepunchedPITray1_True);
    Model().UpdateBoundListeners({}, 0);  // the UI state of this record
    // Disabled after the UI state was worked out from the record, so that it is laid over that
    // state, and before the rebuild that reads it.
    Model().GetTargetUiStates().Disable(r.Member<DtCustomMediaColorNameTray2>());
    m_panel->UpdateTraySettings();

    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_ProfileNumber), "7");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_ProfileName), "Coated 120");
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_ProfileNumber), "9");
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_ProfileName), "");
    EXPECT_EQ(Cell(PdUniversalTray_Tray3, TrayColumn_ProfileNumber), "");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_FeedDirection), "Long Edge");
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_FeedDirection), "");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_MediaType), "Coated G");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_MediaWeight), "52-61");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_WeightUnit), "g/m²");
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_WeightUnit), m_app->Localize(1035).utf8_string());
    // The unit has a column of its own, so the weight cell is the localized weight text in the
    // tray's unit with the unit's text taken off.
    EXPECT_EQ(
        Cell(PdUniversalTray_Tray2, TrayColumn_MediaWeight),
        PdStripWeightUnit(m_app->Localize(PdTextTable::PdConvertMediaWeightLocalizationId(1522, PdWeightUnitAuto_lb2)),
                          m_app->Localize(1035))
            .utf8_string());
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_CustomMediaColorName), "Sky");
    EXPECT_TRUE(m_list->IsChecked(Item(PdUniversalTray_Tray1), Column(TrayColumn_MediaPrepunched)));
    EXPECT_FALSE(m_list->IsChecked(Item(PdUniversalTray_Tray2), Column(TrayColumn_MediaPrepunched)));
    // The name cell follows its feature's enabled state.
    EXPECT_TRUE(m_list->IsCellEnabled(Item(PdUniversalTray_Tray1), Column(TrayColumn_CustomMediaColorName)));
    EXPECT_FALSE(m_list->IsCellEnabled(Item(PdUniversalTray_Tray2), Column(TrayColumn_CustomMediaColorName)));

    // The automatic row has no profile, size or direction.
    for (const PdTrayListColumn_e column :
         {TrayColumn_ProfileNumber, TrayColumn_ProfileName, TrayColumn_PaperSize, TrayColumn_FeedDirection})
        EXPECT_EQ(Cell(PdUniversalTray_Auto, column), "") << column;
    EXPECT_EQ(Cell(PdUniversalTray_Auto, TrayColumn_MediaType), "Fine");

    // The post inserter's rows show no colour, name or punching and none of them can be edited.
    for (const PdUniversalTray_e tray : {PdUniversalTray_PITray1, PdUniversalTray_PITray2}) {
        // Such a cell is empty in four ways: no item type, no text, no check mark and no editor.
        // The media type of the same row stays editable, so it is the cells that are blocked and
        // not the row.
        for (const PdTrayListColumn_e column :
             {TrayColumn_MediaColor, TrayColumn_CustomMediaColorName, TrayColumn_MediaPrepunched}) {
            EXPECT_EQ(m_list->GetItemType(Item(tray), Column(column)), List::eItemNone) << tray << " " << column;
            EXPECT_EQ(Cell(tray, column), "");
            EXPECT_FALSE(m_list->IsChecked(Item(tray), Column(column)));
            EXPECT_FALSE(m_list->AllowInPlaceEdit(Item(tray), Column(column)));
        }
        EXPECT_TRUE(m_list->AllowInPlaceEdit(Item(tray), Column(TrayColumn_MediaType)));
    }

    // The user's colour without a name paints the name red, with one it does not.
    m_frame->Layout();
    // The list has to be laid out and painted before its pixels are captured.
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const std::vector<wxColour> pixels = CaptureWindow(m_list);
    // Samples a point three pixels inside the lower left corner of the name cell. The rectangle is
    // checked with EXPECT because ASSERT returns without a value and would not compile in a lambda
    // that returns a colour.
    const auto nameCellPixel = [&](PdUniversalTray_e tray) {
        wxRect cell;
        EXPECT_TRUE(m_list->GetItemRect(Item(tray), Column(TrayColumn_CustomMediaColorName), cell));
        return PixelAt(pixels, m_list, cell.GetLeft() + 3, cell.GetBottom() - 3);
    };
    EXPECT_EQ(nameCellPixel(PdUniversalTray_Tray1), wxColour(255, 0, 0));
    EXPECT_NE(nameCellPixel(PdUniversalTray_Tray2), wxColour(255, 0, 0));

    // Sorted by a column (the merge moves every row), the list rebuilds with the red where it was.
    m_list->Sort(Column(TrayColumn_Tray), false);
    m_panel->UpdateTraySettings();
    // The rebuild must keep the sort column. This is an ASSERT because the check of the red cell
    // would say nothing about a sorted list otherwise.
    ASSERT_EQ(m_list->GetSortColumn(), Column(TrayColumn_Tray));
    ASSERT_EQ(m_list->GetItemValue(1), static_cast<unsigned long>(PdUniversalTray_Tray1));
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    // Captured again, and the cell's rectangle looked up again, since the earlier pixels and
    // position belong to the unsorted list.
    const std::vector<wxColour> sorted = CaptureWindow(m_list);
    wxRect cell;
    ASSERT_TRUE(m_list->GetItemRect(Item(PdUniversalTray_Tray1), Column(TrayColumn_CustomMediaColorName), cell));
    EXPECT_EQ(PixelAt(sorted, m_list, cell.GetLeft() + 3, cell.GetBottom() - 3), wxColour(255, 0, 0));
}

TEST_F(PaperPanelTraysTest, TheSizeCellShowsTheDefinitionsTextOrTheDevicesCustomSize)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    PdCoreData& r = Record();
    r.Member<DtTargetPaperSizeTray1>().SetVal(0);
    r.Member<DtTargetPaperSizeTray2>().SetVal(static_cast<unsigned char>(sc_customTargetPaperSize));
    r.Member<DtTargetPaperSizeTray3>().SetVal(static_cast<unsigned char>(sc_customTargetPaperSize));
    r.Member<DtTargetPaperSizeTray4>().SetVal(PdTargetPaperSize_A4);
    // The trays are indexed from zero, so trays[1] is tray 2. Each side is a validity flag with a
    // length in thousandths of a millimetre: 330000 is shown as 330.0 mm.
    PdAdditionalTrayData media;
    media.trays[1].sideLength1 = {true, 330000};
    media.trays[1].sideLength2 = {true, 487700};
    media.trays[2].sideLength1 = {true, 330000};  // no height: not a size
    Model().GetMediaInformation() = media;
    Model().GetCurrentMeasureUnit().SetVal(0);
    m_panel->UpdateTraySettings();
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_PaperSize),
              m_app->Localize(PdSafeGetLocId(DtTargetPaperSize::GetFeatureData(), 0)).utf8_string());
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_PaperSize), "Default");
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_PaperSize), "330.0x487.7 mm");
    // With one valid side the pair is no size, so the cell falls back to the text of the custom
    // entry.
    EXPECT_EQ(Cell(PdUniversalTray_Tray3, TrayColumn_PaperSize), "Custom");
    EXPECT_EQ(Cell(PdUniversalTray_Tray4, TrayColumn_PaperSize), "A4");
    Model().GetCurrentMeasureUnit().SetVal(1);
    m_panel->UpdateTraySettings();
    // The same lengths divided by 25400 and shown to two decimals: 330000 gives 12.99 and 487700
    // gives 19.20.
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_PaperSize), "12.99x19.20 inch");
}

// The rule under test compares the chosen type with the one the device reports for that tray, not
// with the type the record held before.
TEST_F(PaperPanelTraysTest, ATypeLikeTheDevicesIsSetAloneAnotherOneDropsTheTraysProfile)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    Model().GetPaperProfileList() = PdPaperProfiles_t{MakeProfile(5, "Bond")};
    PdAdditionalTrayData media;
    media.trays[0].mediaType = {true, PdMediaTypeTray1_CoatedG};
    Model().GetMediaInformation() = media;
    Record().Member<DtMediaTypeTray1>().SetVal(PdMediaTypeTray1_Plain);
    Record().Member<DtPaperProfileIndexTray1>().SetVal(5);
    Record().Member<DtPaperProfileIndexTray2>().SetVal(5);
    m_panel->UpdateTraySettings();
    WatchNotifications();

    // The record changes from Plain to Coated G, but the device reports Coated G as well, so
    // profile 5 stays.
    Choose(OpenChoice(PdUniversalTray_Tray1, TrayColumn_MediaType), PdMediaTypeTray1_CoatedG);
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_CoatedG);
    EXPECT_EQ(Record().Member<DtPaperProfileIndexTray1>().Val(), 5u);
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_MediaType), "Coated G");

    Choose(OpenChoice(PdUniversalTray_Tray1, TrayColumn_MediaType), PdMediaTypeTray1_Fine);
    EXPECT_EQ(Record().Member<DtMediaTypeTray1>().Val(), PdMediaTypeTray1_Fine);
    // Fine differs from the reported Coated G, so the profile number falls to 0. The type and the
    // profile must be named in one notification, not in two that follow each other.
    EXPECT_EQ(Record().Member<DtPaperProfileIndexTray1>().Val(), 0u);
    EXPECT_TRUE(NotifiedTogether(Record().Member<DtMediaTypeTray1>(), Record().Member<DtPaperProfileIndexTray1>()));
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_ProfileNumber), "");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_ProfileName), "");

    // Tray 2 reports no type: any type is set alone.
    Choose(OpenChoice(PdUniversalTray_Tray2, TrayColumn_MediaType), PdMediaTypeTray2_Fine);
    EXPECT_EQ(Record().Member<DtMediaTypeTray2>().Val(), PdMediaTypeTray2_Fine);
    // With no reported type there is nothing to differ from, so tray 2 keeps profile 5 although
    // its type has changed.
    EXPECT_EQ(Record().Member<DtPaperProfileIndexTray2>().Val(), 5u);
}

TEST_F(PaperPanelTraysTest, AnEditOfTheAutomaticRowSetsOnlyItsOwnFeature)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    // A full copy of the record, taken before the edit to compare the trays' colours with
    // afterwards.
    const PdCoreData before = Record();
    Choose(OpenChoice(PdUniversalTray_Auto, TrayColumn_MediaColor), PdMediaColorAuto_Blue);
    EXPECT_EQ(Record().Member<DtMediaColorAuto>().Val(), PdMediaColorAuto_Blue);
    // Each tray is a type that names its own features, so the loop compares the colour tray by
    // tray without listing the trays here.
    PdForEachMember(PdTrays_t{}, [&](auto tray) {
        using Tray = decltype(tray);
        EXPECT_EQ(Record().Member<typename Tray::MediaColor>().Val(), before.Member<typename Tray::MediaColor>().Val());
    });
    EXPECT_EQ(Cell(PdUniversalTray_Auto, TrayColumn_MediaColor), "Blue");
}

TEST_F(PaperPanelTraysTest, ChoiceEditorsAreBoundAndADisabledEntryChangesNothing)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    // The unit is set before the rebuild and the opening of the editor, which has to offer its
    // weights in the unit of the row.
    Record().Member<DtWeightUnitTray1>().SetVal(PdWeightUnitTray1_lb2);
    m_panel->UpdateTraySettings();
    // The weight editor: a weight choice in the row's unit.
    TlCcChoice* editor = OpenChoice(PdUniversalTray_Tray1, TrayColumn_MediaWeight);
    auto* weights = dynamic_cast<PdCcWeightChoice*>(editor);
    ASSERT_NE(weights, nullptr);
    // The editor gives its unit in the automatic row's values, whichever tray it was opened for.
    EXPECT_EQ(weights->GetWeightUnit(), PdWeightUnitAuto_lb2);
    EXPECT_TRUE(weights->IsBoundToRecord());
    // Unlike the cell, the editor's entry keeps the unit in its text.
    EXPECT_EQ(weights->GetString(1),
              m_app->Localize(PdTextTable::PdConvertMediaWeightLocalizationId(1522, PdWeightUnitAuto_lb2)));
    Choose(editor, PdMediaWeightTray1_Thick2);
    EXPECT_EQ(Record().Member<DtMediaWeightTray1>().Val(), PdMediaWeightTray1_Thick2);

    // Another column's editor is a bound choice; an entry it shows disabled is refused.
    editor = OpenChoice(PdUniversalTray_Tray2, TrayColumn_MediaType);
    auto* types = dynamic_cast<PdCcChoice*>(editor);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(dynamic_cast<PdCcWeightChoice*>(editor), nullptr);
    EXPECT_TRUE(types->IsBoundToRecord());
    const auto before = Record().Member<DtMediaTypeTray2>().Val();
    const std::string shown = Cell(PdUniversalTray_Tray2, TrayColumn_MediaType);
    // If the record already held Envelope, an unchanged value would prove nothing, so the test
    // stops here in that case.
    ASSERT_NE(before, PdMediaTypeTray2_Envelope);
    types->Disable(std::uint64_t{PdMediaTypeTray2_Envelope});
    // Clears the earlier rebuilds, so that the count at the end covers this one refused choice.
    m_seams.Clear();
    // The pop-up still takes the pick and the editor still closes; the refusal shows in the
    // record, the cell and the missing rebuild.
    Choose(editor, PdMediaTypeTray2_Envelope);
    EXPECT_EQ(Record().Member<DtMediaTypeTray2>().Val(), before);
    EXPECT_EQ(Cell(PdUniversalTray_Tray2, TrayColumn_MediaType), shown);
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 0u);
}

TEST_F(PaperPanelTraysTest, TheColorNameEditorTakesTwentyCharactersWithoutQuotesAndTheRedGoes)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    Record().Member<DtMediaColorTray1>().SetVal(PdMediaColorTray1_Custom);
    Record().Member<DtCustomMediaColorNameTray1>().Set("");
    m_panel->UpdateTraySettings();
    // The row index is kept for the whole test. That holds because accepting the name refreshes
    // the list without rebuilding it.
    const unsigned long item = Item(PdUniversalTray_Tray1);
    const unsigned long nameColumn = Column(TrayColumn_CustomMediaColorName);
    m_list->CreateTextCtrl(item, nameColumn);
    auto* text = dynamic_cast<TlCcTextCtrl*>(m_list->GetEditor());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetMaxLength(), 20u);
    const auto* validator = dynamic_cast<const TlExtendedTextValidator*>(text->GetValidator());
    ASSERT_NE(validator, nullptr);
    // Just the double quotes are dropped; spaces, digits and the tilde pass.
    EXPECT_EQ(TlExtendedTextValidator::GetValidatedString(wxString("Sky \"Blue\" 7~"), validator), "Sky Blue 7~");
    const wxString entered = "Sea \"Green\" Tones Of The Deep";
    const std::string accepted = TlExtendedTextValidator::GetValidatedString(entered, validator).utf8_string();
    // A typed double quote goes no further than the validator.
    wxKeyEvent quote(wxEVT_CHAR);
    quote.m_keyCode = '"';
    quote.m_uniChar = '"';
    quote.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(quote);
    EXPECT_EQ(text->GetValue(), "");

    // A longer text, pasted past the limits: the record keeps twenty bytes of its ASCII.
    m_seams.Clear();
    // ChangeValue sends no key or text events, so the quotes and the excess length are still in
    // the control when the edit is accepted.
    text->ChangeValue(entered);
    EXPECT_TRUE(m_list->FinishControl(List::eFinishAccept));
    wxTheApp->ProcessPendingEvents();  // the editor goes
    const std::string stored = Record().Member<DtCustomMediaColorNameTray1>().Val();
    // The quotes go first and the cut comes second. The 29 characters entered become 27 without
    // quotes, and the first twenty are "Sea Green Tones Of T". Cutting first would leave just 18,
    // "Sea Green Tones Of".
    EXPECT_EQ(stored, accepted.substr(0, 20));
    EXPECT_EQ(stored, "Sea Green Tones Of T");
    EXPECT_EQ(Cell(PdUniversalTray_Tray1, TrayColumn_CustomMediaColorName), stored);
    // The list was refreshed, not rebuilt, while its own edit ran.
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 0u);
    EXPECT_FALSE(m_panel->IsHandlingTrayEdit());

    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const std::vector<wxColour> pixels = CaptureWindow(m_list);
    wxRect cell;
    ASSERT_TRUE(m_list->GetItemRect(item, nameColumn, cell));
    // The name is no longer empty, so the red must be gone after the refresh alone; the test does
    // not ask for a rebuild.
    EXPECT_NE(PixelAt(pixels, m_list, cell.GetLeft() + 3, cell.GetBottom() - 3), wxColour(255, 0, 0));
}

TEST_F(PaperPanelTraysTest, APunchedBoxStoresThroughTheStoringRule)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    PdAdditionalTrayData media;
    // The device reports a valid value of 0, unpunched, for tray 1. Ticking the box therefore
    // departs from the report and drops profile 5, as a differing media type does.
    media.trays[0].mediaPrepunched = {true, 0};
    Model().GetMediaInformation() = media;
    Model().GetPaperProfileList() = PdPaperProfiles_t{MakeProfile(5, "Bond")};
    Record().Member<DtPaperProfileIndexTray1>().SetVal(5);
    m_panel->UpdateTraySettings();
    const unsigned long item = Item(PdUniversalTray_Tray1);
    m_list->SendCheckedEvent(item, Column(TrayColumn_MediaPrepunched));
    EXPECT_EQ(Record().Member<DtMediaPrepunchedTray1>().Val(), PdMediaPrepunchedTray1_True);
    EXPECT_EQ(Record().Member<DtPaperProfileIndexTray1>().Val(), 0u);  // the printer reports unpunched
    // The row is looked up afresh, so the check does not depend on the list having kept its order
    // through the edit.
    EXPECT_TRUE(m_list->IsChecked(Item(PdUniversalTray_Tray1), Column(TrayColumn_MediaPrepunched)));
}

TEST_F(PaperPanelTraysTest, AGatheringRebuildsTheListOnceAtItsEnd)
{
    ASSERT_NE(MakeTrayPanel(), nullptr);
    PdAdditionalTrayData media;
    // Two values for each of three trays give the gathering several changes to take over, so a
    // rebuild for each change would show in the count.
    for (unsigned int k = 0; k < 3; ++k) {
        media.trays[k].mediaType = {true, PdMediaTypeTray1_Fine};
        media.trays[k].mediaColor = {true, PdMediaColorTray1_Green};
    }
    m_device->media = media;
    // Making the panel may have reported rebuilds already; they must not be counted with those of
    // the gathering.
    m_seams.Clear();
    m_panel->GatherMediaInformationAndPaperProfiles(
        PaperPanel::GatherDataFlags_t(PaperPanel::GatherData_MediaInformation));
    // Checked straight after the call, so the one rebuild has to happen before the gathering
    // returns. Tray 3's new colour then shows that it came after the last tray was taken over.
    EXPECT_EQ(CountOf("PaperPanel::UpdateTraySettings"), 1u);
    EXPECT_EQ(Cell(PdUniversalTray_Tray3, TrayColumn_MediaColor), "Green");
}

}  // namespace
