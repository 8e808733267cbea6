/*
 * Checks the weight choice with one tray's weights: the unit set before a fill picks the item
 * texts, a weight without text in that unit keeps its own, and the item listeners write the texts
 * again. The fixture puts a new choice into the frame of the shared bound-control base; a test
 * that wants a unit sets it before it fills, since the fill is where the unit is read. The last
 * test needs no window and calls the suffix stripping directly.
 */
#include "ui/controls/weight_choice.h"

#include "core/text_table/text_table.h"
#include "ui/controls/tests/bound_control_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WeightChoiceTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        // A fatal assertion inside the base's SetUp leaves only that function, so it is asked for
        // here before the frame and the sizer are used.
        if (HasFatalFailure())
            return;
        m_choice = new PdCcWeightChoice();
        ASSERT_TRUE(m_choice->Create(m_frame.get(), wxID_ANY));
        m_sizer->Add(m_choice);
        m_frame->Layout();
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i)
            texts.push_back(m_choice->GetString(i).utf8_string());
        return texts;
    }

    // The frame is the choice's wx parent and deletes it, so the fixture keeps a plain pointer.
    PdCcWeightChoice* m_choice = nullptr;
};

TEST_F(WeightChoiceTest, EachWeightReadsInTheTraysUnit)
{
    const PdEnumFeature& weights = DtMediaWeightTray1::GetFeatureData();
    m_choice->FillWithFeature(weights, m_app, PdMediaWeightAuto_Thick);
    ASSERT_EQ(m_choice->GetCount(), weights.optionCount);
    EXPECT_EQ(Texts()[1], "52-61 g/m²");  // g/m² is the unit before any is set
    EXPECT_EQ(m_choice->GetSelection(), static_cast<int>(PdMediaWeightAuto_Thick));

    for (const PdWeightUnitAuto_e unit : {PdWeightUnitAuto_kg1, PdWeightUnitAuto_lb6}) {
        m_choice->SetWeightUnit(unit);
        // SetWeightUnit changes no item by itself; the new unit shows only after this refill.
        m_choice->FillWithFeature(weights, m_app, PdMediaWeightAuto_Thin);
        ASSERT_EQ(m_choice->GetCount(), weights.optionCount) << unit;
        for (unsigned int i = 0; i < m_choice->GetCount(); ++i) {
            const unsigned long inUnit =
                PdTextTable::PdConvertMediaWeightLocalizationId(weights.options[i].textId, unit);
            // Rules out the fallback to the weight's own text, which would otherwise let the loop
            // pass without a conversion.
            ASSERT_NE(inUnit, sc_noTextId) << i;
            EXPECT_NE(inUnit, weights.options[i].textId) << i;  // another unit's text
            EXPECT_EQ(m_choice->GetString(i), m_app->Localize(inUnit)) << unit << " " << i;
            EXPECT_EQ(m_choice->GetClientDataOption(static_cast<int>(i)), i);
        }
        EXPECT_EQ(m_choice->GetSelection(), static_cast<int>(PdMediaWeightAuto_Thin));
        // One listener per item, the last fill's: each refill drops the ones before.
        EXPECT_EQ(LanguageListenersOf(m_choice).size(), weights.optionCount) << unit;
    }
}

TEST_F(WeightChoiceTest, AWeightWithoutTextInTheUnitShowsItsOwnTextAndNoChoicesGiveNoItem)
{
    PdEnumFeature definition = DtMediaWeightTray1::GetFeatureData();
    constexpr PdTextId_t sc_classless = 1534;  // "thick 10 R": in no weight class
    ASSERT_EQ(PdTextTable::PdConvertMediaWeightLocalizationId(sc_classless, PdWeightUnitAuto_kg2), sc_noTextId);
    definition.options[1].textId = sc_classless;
    m_choice->SetWeightUnit(PdWeightUnitAuto_kg2);
    m_choice->FillWithFeature(definition, m_app, 99);  // not a choice: the default's item
    EXPECT_EQ(m_choice->GetString(1), m_app->Localize(sc_classless));
    EXPECT_EQ(m_choice->GetSelection(), static_cast<int>(definition.defaultIndex));

    PdEnumFeature none = definition;
    // With no options there is no item to select, which the fill reports as -1.
    none.optionCount = 0;
    EXPECT_EQ(m_choice->FillWithFeatureLoop(none, m_app, 0), -1);
    // Without a context the plain choice's fill: nothing.
    EXPECT_EQ(m_choice->FillWithFeatureLoop(definition, nullptr, 0), -1);
}

TEST_F(WeightChoiceTest, ALanguageChangeRelabelsTheWeightsInTheUnit)
{
    const PdEnumFeature& weights = DtMediaWeightTray1::GetFeatureData();
    m_choice->SetWeightUnit(PdWeightUnitAuto_lb2);
    m_choice->FillWithFeature(weights, m_app, 1);
    const unsigned long inUnit =
        PdTextTable::PdConvertMediaWeightLocalizationId(weights.options[1].textId, PdWeightUnitAuto_lb2);
    // Overwrites the item by hand, so that the check below passes only if a listener wrote the
    // text again.
    m_choice->SetString(1, "stale");
    for (const LanguageListener& entry : LanguageListenersOf(m_choice))
        (*entry.listener)(m_app, entry.textId);
    EXPECT_EQ(m_choice->GetString(1), m_app->Localize(inUnit));
}

TEST(StripWeightUnitTest, AWeightLosesTheUnitItEndsWith)
{
    const struct {
        const char* weight;
        const char* unit;
        const char* shown;
    } cases[] = {
        {"52-61 g/m²", "g/m²", "52-61"},  {"g/m²", "g/m²", "g/m²"},  // no longer than the unit: whole
        {"35-41 lb", "Book", "35-41 lb"},                            // another ending: whole
        {" 80  lb", "lb", "80"},          {"No Setting", "g/m²", "No Setting"},
    };
    // " 80  lb" without its last two characters is " 80  ", and trimming both ends gives "80".
    // Both arguments are decoded from UTF-8, so "²" counts as one character in the lengths
    // compared.
    for (const auto& c : cases)
        EXPECT_EQ(PdStripWeightUnit(wxString::FromUTF8(c.weight), wxString::FromUTF8(c.unit)).utf8_string(), c.shown)
            << c.weight;
}

}  // namespace
