/*
 * Checks the size drop-downs for target paper, trim line, perfect-binding cover and page-specific
 * paper: the items listed, the one selected and what a selection writes. For the first three a
 * shared fixture binds the choice to the working record; tests change the record directly, pass
 * the notification on by hand and read the selection. Writes in the other direction are checked
 * against the undo history from a mark onwards. The page-specific choice is filled from a name and
 * a size instead. Papers are given in 1/1000 mm and record sizes in 1/10000 mm, so a paper's
 * 300000 matches 3000000 in the record.
 */
#include "ui/controls/feature_size_choices.h"

#include "core/definitions/feature_definitions.h"
#include "app_model/device_data/paper_profile_adaption.h"
#include "tests/support/gui/screenshot.h"
#include "tests/support/option_setters.h"
#include "ui/controls/tests/size_choice_test_support.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <memory>
#include <string>

namespace {

// One choice of the feature Dt bound to the working record beside its label, with the selection
// events it sends counted.
template <class Choice, class Dt>
class FeatureSizeChoiceTest : public SizeChoiceTest {
protected:
    void SetUp() override
    {
        SizeChoiceTest::SetUp();
        // A fatal assertion leaves only the function it stands in, so the base SetUp can fail and
        // still return here; the lines below need its model and frame.
        if (HasFatalFailure())
            return;
        // Copied by value before the options are overwritten, so that TearDown can put them back
        // into the model.
        m_savedOptions = m_model->GetInstallableOptions();
        // The binder allows every cover size.
        m_model->GetInstallableOptions() = pd_option_test::FullyEquipped();
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        m_sizer->Add(m_label);
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown after a failed SetUp too, when there may be no model to
        // restore.
        if (m_model != nullptr)
            m_model->GetInstallableOptions() = m_savedOptions;
        SizeChoiceTest::TearDown();
    }
    // A new choice bound to the record as it stands, in place of the one before.
    void Bind()
    {
        // The frame owns the choice, so it is destroyed rather than deleted; a test can call Bind
        // repeatedly to see the list built afresh from a changed record or paper list.
        if (m_choice != nullptr)
            m_choice->Destroy();
        m_events = 0;
        m_choice = new Choice(m_frame.get(), wxID_ANY);
        m_choice->SetMinSize(wxSize(240, -1));
        m_sizer->Add(m_choice);
        // Connected before the choice is bound to the record, so an event sent while it fills
        // would be counted too. Without Skip the event would end here and the choice's other
        // handlers would not see it.
        m_choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
            ++m_events;
            event.Skip();
        });
        m_choice->template BindCoreDataListener<Dt>(Record().template Member<Dt>(), m_app, m_label);
        m_frame->Layout();
    }
    // What the model tells the choice's own listener about its feature.
    void Update(unsigned int flags, const std::list<unsigned long>& values = {})
    {
        // Calls the choice directly instead of going through the model, so a test decides when the
        // choice hears of a record change and with which flags. The values name the items
        // concerned, such as 26 for the trim line's custom item.
        BindablePrivateDataEx<Dt> data(m_app, m_choice);
        m_choice->ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t(static_cast<CoreDataUpdateFlags_e>(flags)), values,
                                          data);
    }
    // Compares the whole text including case, so "A" does not find "A4"; the result is wxNOT_FOUND
    // when no item has the name.
    int IndexOf(const std::string& name) const { return m_choice->FindString(wxString::FromUTF8(name.c_str()), true); }
    std::size_t History() const { return m_model->GetUndoHistory().size(); }
    // A recorded change of an unrelated feature, so that the next recorded change makes an entry of
    // its own (one led by the feature of the entry before would take that one's place); the
    // history's length after it.
    std::size_t MarkHistory()
    {
        // The new number differs from the current one in every case (1 becomes 2, 2 becomes 3, 3
        // becomes 2), so the call is a real change however often a test marks.
        const unsigned int copies = PdMember<DtNumCopies>(*m_model).Val();
        m_model->template Set<DtNumCopies>(static_cast<PdSetValueOf<DtNumCopies>::type>(copies == 2 ? 3 : 2));
        return History();
    }
    // Since the mark, exactly one recorded change, led by the feature.
    bool OneChangeLedBy(const PdDataTrait& feature, std::size_t mark) const
    {
        // The length rules out both a missing and a second entry; the trait of the last entry
        // tells which feature leads the change.
        return History() == mark + 1 && m_model->GetUndoHistory().back().trait == PdDataTraitReference(feature);
    }

    wxStaticText* m_label = nullptr;
    // Null until the first Bind; owned by the frame.
    Choice* m_choice = nullptr;
    // Selection events since the last Bind.
    int m_events = 0;

private:
    PdInstallableOptions m_savedOptions;
};

// ---- Target paper size ----

class TargetPaperSizeChoiceTest : public FeatureSizeChoiceTest<PdCcTargetPaperSizeChoice, DtTargetPaperSize> {
protected:
    // The record's custom target size, its name and the value 28.
    void SetCustomTarget(unsigned int width, unsigned int height, const char* name)
    {
        // 28 is shared by all custom papers, so the name and the size written here are what tells
        // them apart.
        Record().Member<DtTargetPaperSize>().SetVal(28);
        Record().Member<DtCustomTargetPaperSizeWidth>().SetVal(width);
        Record().Member<DtCustomTargetPaperSizeHeight>().SetVal(height);
        Record().Member<DtTargetPaperSizeName>().SetVal(name);
    }
};

TEST_F(TargetPaperSizeChoiceTest, DefaultAndPaperProfileComeFirstThenEveryPaperWithItsTargetValue)
{
    // 19 is the page size of the "Letter" paper, which is why item 3 is expected to be selected
    // below.
    Record().Member<DtTargetPaperSize>().SetVal(PdPageSizeToTargetPaperSize(static_cast<PdPageSize_e>(19)));
    Bind();
    EXPECT_EQ(Names(*m_choice), (Names_t{"Default", "Use Paper Profile", "A4", "Letter", "Z", "A"}));
    // "Z" and "A" carry the same value 28: a lookup by value alone could not choose between them.
    EXPECT_EQ(ItemValues(*m_choice), (Values_t{0, 1, PageSizeToTargetPaperSize(static_cast<PdPageSize_e>(1)),
                                               PageSizeToTargetPaperSize(static_cast<PdPageSize_e>(19)), 28, 28}));
    EXPECT_EQ(m_choice->GetSelection(), 3);
    // "Default" stands for no paper and so has no size or origin to show, unlike "Z" at index 4.
    EXPECT_EQ(m_choice->GetClientDataToolTip(0), "");
    EXPECT_EQ(m_choice->GetClientDataToolTip(4), "300.0x400.0 mm\nOrigin: Main Body");
    PdSaveScreenshot(m_frame.get(), "target_paper_size_choice");
}

TEST_F(TargetPaperSizeChoiceTest, ACustomTargetPrefersThePaperOfTheRecordsNameAndElseTheFirstOfItsSize)
{
    // Two papers of one size, so that only the name can decide between them.
    SetPapers({Paper("A4", 1, 0, 210000, 297000), Paper("Big1", 26, 0, 300000, 400000),
               Paper("Big2", 26, 0, 300000, 400000)});
    SetCustomTarget(3000000, 4000000, "Big2");
    Bind();
    EXPECT_EQ(m_choice->GetStringSelection(), "Big2");
    // No paper is called "Other"; the size fits both big papers and the first one wins.
    SetCustomTarget(3000000, 4000000, "Other");
    Bind();
    EXPECT_EQ(m_choice->GetStringSelection(), "Big1");
}

TEST_F(TargetPaperSizeChoiceTest, AValueNotificationFindsTheCustomPaperByNameThenByTheSizeOfAnUnnamedOne)
{
    // The unnamed paper and "Named" share 300 x 400 mm while "Other size" alone has 100 x 200 mm,
    // so each lookup below can succeed in one pass only.
    SetPapers({Paper("A4", 1, 0, 210000, 297000), Paper("", 26, 0, 300000, 400000),
               Paper("Named", 26, 0, 300000, 400000), Paper("Other size", 26, 0, 100000, 200000)});
    Record().Member<DtTargetPaperSize>().SetVal(0);
    Bind();
    ASSERT_EQ(m_choice->GetSelection(), 0);
    SetCustomTarget(3000000, 4000000, "Named");
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetStringSelection(), "Named") << "first pass: name and size";
    // The name points to "Named" but the size to "Other size": the name outweighs the size.
    SetCustomTarget(1000000, 2000000, "Named");
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetStringSelection(), "Named") << "second pass: the name alone";
    // Back to item 0 without an event, so that the next match cannot be a selection left over from
    // the last one.
    m_choice->SetSelection(0, false);
    // No paper has this name, and two have the size; the unnamed one is preferred to "Named",
    // whose own name contradicts the record.
    SetCustomTarget(3000000, 4000000, "Nobody");
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetSelection(), IndexOf("")) << "second pass: the unnamed paper of the size";
    // The only paper of this size has a different name, so it is taken last, once the stricter
    // passes have found nothing.
    SetCustomTarget(1000000, 2000000, "Nobody");
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetStringSelection(), "Other size") << "third pass: the size alone";
    SetCustomTarget(5000000, 5000000, "Nobody");
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetSelection(), 0) << "nothing matches: item 0";
    // None of the five notifications sent a selection event: following the record must not look
    // like a user's choice, which would be written back.
    EXPECT_EQ(m_events, 0);
}

TEST_F(TargetPaperSizeChoiceTest, ASelectionSetsTheTargetGroupInOneRecordedChange)
{
    Record().Member<DtTargetPaperSize>().SetVal(0);
    Bind();
    // Marked after binding, so that only what the selection records is counted.
    const std::size_t mark = MarkHistory();
    // With true the choice acts as if the user had picked the item, and the record is written.
    m_choice->SetSelection(IndexOf("Z"), true);
    EXPECT_EQ(Record().Member<DtTargetPaperSize>().Val(), 28);
    EXPECT_STREQ(Record().Member<DtTargetPaperSizeName>().Val(), "Z");
    EXPECT_EQ(Record().Member<DtTargetPaperSizeType>().Val(), 1) << "from the printer";
    // The paper's 300 x 400 mm in the record's finer unit.
    EXPECT_EQ(Record().Member<DtCustomTargetPaperSizeWidth>().Val(), 3000000u);
    EXPECT_EQ(Record().Member<DtCustomTargetPaperSizeHeight>().Val(), 4000000u);
    // The name leads the entry, not the size value; the other members of the group join it.
    EXPECT_TRUE(OneChangeLedBy(Record().Member<DtTargetPaperSizeName>(), mark));
    EXPECT_EQ(m_choice->GetStringSelection(), "Z");

    // "Default" also clears the name, so no stale paper name can steer a later lookup.
    m_choice->SetSelection(0, true);
    EXPECT_EQ(Record().Member<DtTargetPaperSize>().Val(), 0);
    EXPECT_STREQ(Record().Member<DtTargetPaperSizeName>().Val(), "");
}

// ---- Trim-line size ----

class TrimLineSizeChoiceTest : public FeatureSizeChoiceTest<PdCcTrimLineSizeChoice, DtTrimLineSize> {
protected:
    // Leaves DtTrimLineSize as it is; a test sets that itself, since the custom size is also kept
    // beside a standard one.
    void SetCustomTrimLine(unsigned int width, unsigned int height)
    {
        Record().Member<DtTrimLineCustomPageSizeWidth>().SetVal(width);
        Record().Member<DtTrimLineCustomPageSizeHeight>().SetVal(height);
    }
};

TEST_F(TrimLineSizeChoiceTest, TheCustomItemStandsAfterTheStandardSizesAndBeforeTheCustomPapersOrLast)
{
    // The custom size equals A4 on purpose: with the value Custom the custom item is selected, not
    // the A4 paper of the same measurements.
    SetCustomTrimLine(2100000, 2970000);
    Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_Custom);
    Bind();
    EXPECT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Trim Line Custom Size", "Z", "A"}));
    // The custom item has the value 26, while all custom papers share 27.
    EXPECT_EQ(ItemValues(*m_choice), (Values_t{PageSizeToTrimLineSize(static_cast<PdPageSize_e>(1)),
                                               PageSizeToTrimLineSize(static_cast<PdPageSize_e>(19)), 26, 27, 27}));
    EXPECT_EQ(m_choice->GetSelection(), 2);

    SetPapers({Paper("A4", 1, 0, 210000, 297000), Paper("Letter", 19, 0, 215900, 279400)});
    Bind();
    EXPECT_EQ(Names(*m_choice), (Names_t{"A4", "Letter", "Trim Line Custom Size"}));
    EXPECT_EQ(m_choice->GetSelection(), 2);

    // A standard size stays selected across the inserted item; a custom paper by its size.
    SetPapers(m_papers);
    Record().Member<DtTrimLineSize>().SetVal(27);
    // Both "Z" and "A" have the value 27; 150 x 300 mm picks "A".
    SetCustomTrimLine(1500000, 3000000);
    Bind();
    EXPECT_EQ(m_choice->GetStringSelection(), "A");
    Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_Letter);
    Bind();
    EXPECT_EQ(m_choice->GetStringSelection(), "Letter");
    PdSaveScreenshot(m_frame.get(), "trim_line_size_choice");
}

TEST_F(TrimLineSizeChoiceTest, FillingBringsTheCustomTrimLineSizeWithinTheLimitsInOneRecordedChange)
{
    const struct {
        const char* what;
        // Whether the plug-in mode is switched on, which brings larger limits.
        bool plix;
        unsigned int width;  // 1/10000 mm
        unsigned int height;
        unsigned int expectedWidth;
        unsigned int expectedHeight;
    } cases[] = {
        {"raised to the least paper", false, 500000, 500000, 1000000, 1397000},
        {"lowered to the largest paper", false, 20000000, 20000000, 3302000, 13000000},
        {"the plug-in's largest trim line", true, 20000000, 20000000, 16000000, 20000000},
    };
    // In millimetres: 50 x 50 is raised to 100 x 139.7, 2000 x 2000 is lowered to 330.2 x 1300,
    // and in plug-in mode only the width changes, to 1600.
    for (const auto& c : cases) {
        PdAppModel::UiModeFlags_t modes;
        if (c.plix)
            modes |= PdAppModel::UiMode_Plix;
        m_model->SetUiModeFlags(modes);
        // The limits apply to the stored custom size even while a standard size is chosen.
        Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_A4);
        SetCustomTrimLine(c.width, c.height);
        // Taken before Bind, because binding itself makes the correction.
        const std::size_t mark = MarkHistory();
        Bind();
        EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(), c.expectedWidth) << c.what;
        EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeHeight>().Val(), c.expectedHeight) << c.what;
        EXPECT_TRUE(OneChangeLedBy(Record().Member<DtTrimLineCustomPageSizeWidth>(), mark)) << c.what;
    }
    // Within the limits nothing is set.
    m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t());
    // 210 x 297 mm lies between the least and the largest paper, so binding must leave the history
    // at the mark.
    SetCustomTrimLine(2100000, 2970000);
    const std::size_t mark = MarkHistory();
    Bind();
    EXPECT_EQ(History(), mark);
}

TEST_F(TrimLineSizeChoiceTest, ASelectionWritesSizeAndNameAndTheCustomSizeOnlyForACustomPaper)
{
    SetCustomTrimLine(2100000, 2970000);
    Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_Custom);
    Bind();
    const std::size_t mark = MarkHistory();
    m_choice->SetSelection(IndexOf("Letter"), true);
    EXPECT_EQ(Record().Member<DtTrimLineSize>().Val(), PdTrimLineSize_Letter);
    EXPECT_STREQ(Record().Member<DtTrimLineSizeName>().Val(), "Letter");
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(), 2100000u) << "kept";
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeHeight>().Val(), 2970000u);
    // The width leads the entry although its value did not change.
    EXPECT_TRUE(OneChangeLedBy(Record().Member<DtTrimLineCustomPageSizeWidth>(), mark));

    m_choice->SetSelection(IndexOf("A"), true);
    EXPECT_EQ(Record().Member<DtTrimLineSize>().Val(), 27);
    EXPECT_STREQ(Record().Member<DtTrimLineSizeName>().Val(), "A");
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(), 1500000u);
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeHeight>().Val(), 3000000u);

    // The custom item has no size of its own to write: it clears the name and keeps the 150 mm
    // width that "A" left behind.
    m_choice->SetSelection(IndexOf("Trim Line Custom Size"), true);
    EXPECT_EQ(Record().Member<DtTrimLineSize>().Val(), PdTrimLineSize_Custom);
    EXPECT_STREQ(Record().Member<DtTrimLineSizeName>().Val(), "");
    EXPECT_EQ(Record().Member<DtTrimLineCustomPageSizeWidth>().Val(), 1500000u);
}

TEST_F(TrimLineSizeChoiceTest, ARebuildKeepsTheCustomItemAndPutsStandardSizesBeforeItOrAtTheEndWhileItIsHidden)
{
    Record().Member<DtTrimLineSize>().Set(PdTrimLineSize_Custom);
    Bind();
    // Addresses of the items' data; if they are the same after an update, the items were not
    // deleted and made again.
    const std::vector<const void*> containers = Containers(*m_choice);
    Update(CoreDataValueChanged);
    EXPECT_EQ(Containers(*m_choice), containers) << "an unchanged list keeps its items";

    // Added last to the papers, yet listed between "A4" and "Letter".
    m_papers.push_back(Paper("A5", 2, 0, 148000, 210000));
    SetPapers(m_papers);
    Update(CoreDataValueChanged);
    EXPECT_EQ(Names(*m_choice), (Names_t{"A4", "A5", "Letter", "Trim Line Custom Size", "Z", "A"}));
    // The selection stays with the item although its index moved from 2 to 3.
    EXPECT_EQ(m_choice->GetStringSelection(), "Trim Line Custom Size");

    Update(CoreDataValuesHidden, {26});
    m_papers.push_back(Paper("A3", 0, 0, 297000, 420000));
    SetPapers(m_papers);
    // The filter is a member of the derived class cast to the base's pointer type, which is valid
    // only because m_choice really is a PdCcTrimLineSizeChoice.
    m_choice->SynchronizePapers(m_app, {26}, PageSizeToTrimLineSize,
                                static_cast<PdCcSizeChoice::PaperFilter_t>(&PdCcTrimLineSizeChoice::ShouldAddPageSize));
    EXPECT_EQ(Names(*m_choice), (Names_t{"A3", "A4", "A5", "Letter", "Z", "A"}));
    Update(CoreDataValuesShown, {26});
    // "A3", "A4", "A5" and "Letter" take 0 to 3, so the item returns at 4, not at the end.
    EXPECT_EQ(m_choice->FindByValue(std::uint64_t{26}), 4) << "back before the custom papers";
}

// ---- Perfect-binding cover size ----

class PerfectBindPaperSizeChoiceTest
    : public FeatureSizeChoiceTest<PdCcPerfectBindPaperSizeChoice, DtPerfectBindPaperSize> {
protected:
    void SetUp() override
    {
        FeatureSizeChoiceTest::SetUp();
        if (HasFatalFailure())
            return;
        // Papers on both sides of the cover limits: "Edge" and "Largest" lie exactly on them,
        // "Narrow" is 0.001 mm too narrow and "Tall" 0.001 mm too tall.
        SetPapers({Paper("A4", 1, 0, 210000, 297000), Paper("Cover", 26, 0, 200000, 300000),
                   Paper("Edge", 26, 0, 139000, 279000), Paper("Largest", 26, 1, 330200, 472000),
                   Paper("Narrow", 26, 0, 138999, 300000), Paper("Tall", 26, 0, 200000, 472001)});
        Record().Member<DtPerfectBindMode>().Set(PdPerfectBindMode_Blank);
    }
    // Size 0 is the custom cover size, 1 the paper profile and 2 any listed paper, which width and
    // height then identify.
    void SetCover(unsigned int size, unsigned int width, unsigned int height)
    {
        Record().Member<DtPerfectBindPaperSize>().SetVal(static_cast<unsigned char>(size));
        Record().Member<DtPerfectBindCustomPageSizeWidth>().SetVal(width);
        Record().Member<DtPerfectBindCustomPageSizeHeight>().SetVal(height);
    }
};

TEST_F(PerfectBindPaperSizeChoiceTest, OnlyCustomPapersWithinTheCoverLimitsAreListed)
{
    SetCover(2, 1390000, 2790000);
    Bind();
    // "A4" would fit the limits but is missing because it is a standard size; "Narrow" and "Tall"
    // are custom but miss the limits by one unit.
    EXPECT_EQ(Names(*m_choice), (Names_t{"Cover Custom Size", "Use Paper Profile", "Largest", "Cover", "Edge"}));
    EXPECT_EQ(ItemValues(*m_choice), (Values_t{0, 1, 2, 2, 2}));
    EXPECT_EQ(m_choice->GetStringSelection(), "Edge");
    PdSaveScreenshot(m_frame.get(), "perfect_bind_paper_size_choice");
}

TEST_F(PerfectBindPaperSizeChoiceTest, ChoosingTheCustomCoverSizeClearsTheProfileAndAListedPaperSetsItsSize)
{
    SetCover(1, 2100000, 2970000);
    Record().Member<DtPerfectBindPaperProfileIndex>().SetVal(5);
    Bind();
    EXPECT_EQ(m_choice->GetSelection(), 1);
    std::size_t mark = MarkHistory();
    m_choice->SetSelection(0, true);
    EXPECT_EQ(Record().Member<DtPerfectBindPaperSize>().Val(), 0);
    EXPECT_EQ(Record().Member<DtPerfectBindPaperProfileIndex>().Val(), 0);
    // Size and profile index are both reset, but in a single entry, so one undo step covers them.
    EXPECT_TRUE(OneChangeLedBy(Record().Member<DtPerfectBindPaperSize>(), mark)) << "the profile joins it";

    mark = MarkHistory();
    m_choice->SetSelection(IndexOf("Cover"), true);
    EXPECT_EQ(Record().Member<DtPerfectBindPaperSize>().Val(), 2);
    EXPECT_EQ(Record().Member<DtPerfectBindCustomPageSizeWidth>().Val(), 2000000u);
    EXPECT_EQ(Record().Member<DtPerfectBindCustomPageSizeHeight>().Val(), 3000000u);
    EXPECT_TRUE(OneChangeLedBy(Record().Member<DtPerfectBindPaperSize>(), mark));
    EXPECT_EQ(m_choice->GetStringSelection(), "Cover");
}

TEST_F(PerfectBindPaperSizeChoiceTest, AListedSizeNoPaperHasFallsBackToTheCustomCoverSizeAsIfChosen)
{
    SetCover(0, 2000000, 3000000);
    Bind();
    ASSERT_EQ(m_choice->GetSelection(), 0);
    // A paper has this size, so the choice follows the record without an event.
    SetCover(2, 2000000, 3000000);
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetStringSelection(), "Cover");
    EXPECT_EQ(m_events, 0);
    // 250 x 300 mm is within the limits, but no listed paper has it.
    SetCover(2, 2500000, 3000000);
    Update(CoreDataValueChanged);
    EXPECT_EQ(m_choice->GetSelection(), 0);
    // Unlike the target paper's silent fall-back to item 0, this one goes the way of a user's
    // choice, and so the record's size value is set to 0 as well.
    EXPECT_EQ(m_events, 1) << "selected with its event";
    EXPECT_EQ(Record().Member<DtPerfectBindPaperSize>().Val(), 0);
}

TEST_F(PerfectBindPaperSizeChoiceTest, AProfileChosenElsewhereGivesItsSizeAndSwitchesToUseProfile)
{
    PdPaperProfileData profile;
    profile.number = 5;
    std::strcpy(profile.name, "Profile five");
    profile.width = 220000;
    profile.height = 310000;
    profile.hidden = false;
    profile.media.mediaType = static_cast<PdMediaTypeAuto_e>(1);
    m_model->GetPaperProfileList().push_back(profile);
    // A visible profile a cover cannot use: "Use Paper Profile" is offered only beside one.
    PdPaperProfileData a4 = profile;
    a4.number = 6;
    a4.pageSize = static_cast<PdPageSize_e>(1);
    m_model->GetPaperProfileList().push_back(a4);
    // Starts on the custom size, so that the switch to the profile shows in both record and
    // choice.
    SetCover(0, 2000000, 3000000);
    // Without a cover mode no cover media check stands in the profile's way.
    Record().Member<DtPerfectBindMode>().Set(PdPerfectBindMode_None);
    Bind();
    // The pointer is taken once both profiles are in the list, so no later push_back can move the
    // entry it refers to.
    m_model->SetPaperProfile<DtPerfectBindPaperProfileIndex>(&m_model->GetPaperProfileList().front(), 0, 0,
                                                             PdAppModel::AutoUndoRecord);
    EXPECT_EQ(Record().Member<DtPerfectBindPaperProfileIndex>().Val(), 5);
    EXPECT_EQ(Record().Member<DtPerfectBindPaperSize>().Val(), 1);
    EXPECT_EQ(Record().Member<DtPerfectBindCustomPageSizeWidth>().Val(), 2200000u);
    EXPECT_EQ(Record().Member<DtPerfectBindCustomPageSizeHeight>().Val(), 3100000u);
    // No Update call here: the choice hears of the change from the model itself.
    EXPECT_EQ(m_choice->GetSelection(), 1);
}

// ---- Page-specific paper size ----

class PpsPaperSizeChoiceTest : public SizeChoiceTest {
protected:
    void SetUp() override
    {
        SizeChoiceTest::SetUp();
        if (HasFatalFailure())
            return;
        m_choice = new PdCcPpsPaperSizeChoice(m_frame.get(), wxID_ANY);
        m_sizer->Add(m_choice);
    }
    void Fill(const std::string& name, std::uint32_t width, std::uint32_t height)
    {
        // Name and size have to be set first, since filling uses them to pick the selection.
        m_choice->SetInitialPaperExtensions(name, width, height);
        // Filling again replaces the items, so one choice serves several calls in a test.
        m_choice->FillWithFeature(gc_dfPPSPaperSize, m_app, 0UL);
    }
    void AddProfile(bool hidden)
    {
        PdPaperProfileData profile;
        profile.number = 3;
        profile.hidden = hidden;
        m_model->GetPaperProfileList().push_back(profile);
    }

    PdCcPpsPaperSizeChoice* m_choice = nullptr;
};

TEST_F(PpsPaperSizeChoiceTest, UsePaperProfileIsOfferedOnlyWithAVisibleProfile)
{
    Fill("\xFE", 0, 0);
    EXPECT_EQ(Names(*m_choice), (Names_t{"Same as Body", "A4", "Letter", "Z", "A"}));
    // The same name selects item 0 here and "Use Paper Profile" further down, once that item is
    // offered.
    EXPECT_EQ(m_choice->GetSelection(), 0);
    AddProfile(true);
    Fill("\xFE", 0, 0);
    EXPECT_EQ(m_choice->GetCount(), 5u) << "a hidden profile does not count";
    AddProfile(false);
    Fill("\xFE", 0, 0);
    EXPECT_EQ(Names(*m_choice), (Names_t{"Same as Body", "Use Paper Profile", "A4", "Letter", "Z", "A"}));
    EXPECT_EQ(m_choice->GetSelection(), 1);
    EXPECT_EQ(m_choice->GetPageSizeDataOfSelected().first, 1u);
    // The item stands for no particular paper, so callers must expect a null pointer beside its
    // value.
    EXPECT_EQ(m_choice->GetPageSizeDataOfSelected().second, nullptr);
}

TEST_F(PpsPaperSizeChoiceTest, TheEntrysPaperIsSelectedByNameAndSize)
{
    Fill("A", 150000, 300000);
    EXPECT_EQ(m_choice->GetStringSelection(), "A");
    const std::pair<std::uint64_t, const PdPageSizeData*> selected = m_choice->GetPageSizeDataOfSelected();
    // The value is shared by all custom papers; the page size data beside it identifies the paper.
    EXPECT_EQ(selected.first, 28u);
    ASSERT_NE(selected.second, nullptr);
    EXPECT_EQ(selected.second->width, 150000u);
    // 0.001 mm more is enough to lose the match: here the name alone does not suffice, as it does
    // for the target paper.
    Fill("A", 150000, 300001);
    EXPECT_EQ(m_choice->GetSelection(), 0) << "another size: Same as Body";
    Fill("\xFF", 0, 0);
    EXPECT_EQ(m_choice->GetSelection(), 0);
}

}  // namespace
