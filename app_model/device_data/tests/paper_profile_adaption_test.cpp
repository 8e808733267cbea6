#include "app_model/device_data/paper_profile_adaption.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/device_data/device_data_caches.h"
#include "app_model/tests/app_model_start_fixture.h"
#include "app_model/device_data/tests/scripted_device.h"
#include "tests/support/paper_profiles.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

PdPaperProfileData Profile(std::uint16_t number, PdPageSize_e size, std::uint32_t width, std::uint32_t height)
{
    PdPaperProfileData profile = PaperProfile(number, size, width, height);
    std::snprintf(profile.name, sizeof profile.name, "Profile %u", static_cast<unsigned int>(number));
    profile.media.mediaType = static_cast<PdMediaTypeAuto_e>(1);
    return profile;
}

PdRangeOf<PdTrayData> Entry(PdPPSPrintType_e type, PdPPSInputSlot_e slot, unsigned int page)
{
    PdRangeOf<PdTrayData> entry;
    entry.value.printType = static_cast<std::uint8_t>(type);
    entry.value.inputSlot = static_cast<std::uint8_t>(slot);
    entry.ranges.push_back(PdPageRange(page));
    return entry;
}

class PaperProfileAdaptionTest : public AppModelStartTest {
protected:
    void SetUp() override
    {
        AppModelStartTest::SetUp();
        Start(OfficeStart());
        m_model->GetPaperProfileList() = {Profile(4, PdPageSize_A4, 210000, 297000),
                                          Profile(5, PdPageSize_A3, 297000, 420000),
                                          Profile(7, sc_noPageSize, 0, 0)};
        m_seams.Clear();
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
                m_notified.push_back(*call.changed);
        });
    }

    // Calls the k-th adaption listener as a notification with these flags would.
    void Fire(std::size_t k, unsigned int flags)
    {
        const std::list<unsigned long>& ids = m_model->GetPaperProfileAdaptionIds();
        ASSERT_LT(k, ids.size());
        const unsigned long id = *std::next(ids.begin(), static_cast<long>(k));
        for (const PdAppModel::SecondaryBound_t& bound : m_model->GetSecondaryBindings())
            if (bound.id == id && bound.IsValid())
                (*bound.listener)(static_cast<CoreDataUpdateFlags_e>(flags));
    }
    PdCoreData& R() { return m_model->GetCoreData(); }
    template <class Dt, class V>
    void Put(V value)
    {
        R().Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(value));
    }
    PdPaperProfileData& Listed(std::uint16_t number) { return *m_model->GetPaperProfileList().find(number); }

    PdTrayRanges_t PageSpecific()
    {
        PdTrayRanges_t list;
        EXPECT_TRUE(PdDecodeToList(R().Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list,
                                   false, false));
        return list;
    }
    void PutPageSpecific(const PdTrayRanges_t& list)
    {
        unsigned char bytes[DtPageSpecificTrays::sc_count];
        ASSERT_TRUE(PdEncodePageSpecificTrays(list, bytes));
        R().Member<DtPageSpecificTrays>().SetVal(bytes);
    }

    ScriptedDevice m_device;
    std::vector<Traits> m_notified;
};

}  // namespace

TEST_F(PaperProfileAdaptionTest, BindsEighteenListenersInOrderAndUnbindsThemAll)
{
    const std::list<unsigned long> ids = m_model->GetPaperProfileAdaptionIds();
    ASSERT_EQ(ids.size(), 18u);
    Traits trays;
    PdForEachMember(PdTrays_t{}, [&](auto tray) { trays.push_back(R().Member<typename decltype(tray)::PaperProfileIndex>()); });
    std::vector<Traits> expected = {
        trays + R().Member<DtInputSlot>(),       trays + R().Member<DtFrontCoverTray>(),
        trays + R().Member<DtBackCoverTray>(),   trays + R().Member<DtPIFrontCoverTray>(),
        trays + R().Member<DtPIBackCoverTray>(), trays + R().Member<DtPerfectBindTray>()};
    for (const PdDataTraitReference& tray : trays)
        expected.push_back({tray});
    std::size_t k = 0;
    unsigned long previous = 0;
    for (const unsigned long id : ids) {
        EXPECT_GT(id, previous) << "kept in binding order";
        previous = id;
        bool found = false;
        for (const PdAppModel::SecondaryBound_t& bound : m_model->GetSecondaryBindings())
            if (bound.id == id) {
                found = true;
                EXPECT_EQ(bound.traits, expected[k]) << k;
            }
        EXPECT_TRUE(found) << k;
        ++k;
    }

    m_model->UninitializePaperProfileAutoAdaption();
    EXPECT_TRUE(m_model->GetPaperProfileAdaptionIds().empty());
    for (const PdAppModel::SecondaryBound_t& bound : m_model->GetSecondaryBindings())
        for (const unsigned long id : ids)
            EXPECT_FALSE(bound.IsValid() && bound.id == id);
}

TEST_F(PaperProfileAdaptionTest, OnlyValueChangesAdapt)
{
    Put<DtInputSlot>(PdInputSlot_Tray3);
    Put<DtPaperProfileIndexTray3>(4);
    for (const unsigned int flags : {1u | 8192u, 1u | 4096u, 0u, 128u, 8192u}) {
        Fire(0, flags);
        EXPECT_EQ(R().Member<DtMainPaperProfileIndex>().Val(), 0u) << flags;
    }
    Fire(0, 1);
    EXPECT_EQ(R().Member<DtMainPaperProfileIndex>().Val(), 4u);
}

TEST_F(PaperProfileAdaptionTest, TheChosenTraysProfileBecomesTheSelection)
{
    struct Case {
        const char* name;
        PdInputSlot_e slot;
        unsigned int trayProfile;
        bool hidden;
        unsigned int selection;  // from 5
    };
    const Case cases[] = {
        {"automatic slot", PdInputSlot_Auto, 4, false, 5},
        {"tray without profile", PdInputSlot_Tray3, 0, false, 0},
        {"hidden profile", PdInputSlot_Tray3, 4, true, 5},
        {"visible profile", PdInputSlot_Tray3, 4, false, 4},
        {"unknown profile", PdInputSlot_Tray3, 9, false, 0},
    };
    for (const Case& c : cases) {
        m_model->SetPaperProfile<DtMainPaperProfileIndex>(&Listed(5), 0, 0, PdAppModel::AutoUndoRecord);
        ASSERT_EQ(R().Member<DtMainPaperProfileIndex>().Val(), 5u) << c.name;
        Put<DtInputSlot>(c.slot);
        Put<DtPaperProfileIndexTray3>(c.trayProfile);
        Listed(4).hidden = c.hidden;
        Fire(0, 1);
        EXPECT_EQ(R().Member<DtMainPaperProfileIndex>().Val(), c.selection) << c.name;
        if (c.selection == 0)
            EXPECT_EQ(R().Member<DtMainPaperProfileSize>().Val(), 26u) << c.name;
        Listed(4).hidden = false;
    }
}

TEST_F(PaperProfileAdaptionTest, APerfectBindingProfileOutsideTheCoverLimitsIsNotTaken)
{
    Put<DtPerfectBindTray>(PdPerfectBindTray_Tray1);
    Put<DtPaperProfileIndexTray1>(4);  // A4, no custom size
    Fire(5, 1);
    EXPECT_EQ(R().Member<DtPerfectBindPaperProfileIndex>().Val(), 0u);
}

TEST_F(PaperProfileAdaptionTest, ATraysProfileReachesOnlyItsOwnPageSpecificEntries)
{
    PdTrayRanges_t list = {Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2, 2),
                           Entry(PdPPSPrintType_Tab, PdPPSInputSlot_Tray2, 3),
                           Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray1, 4)};
    PutPageSpecific(list);
    const PdTrayRanges_t before = PageSpecific();
    Put<DtPaperProfileIndexTray2>(7);  // a profile without page size
    Put<DtPaperProfileIndexTray1>(4);
    m_notified.clear();
    Fire(6 + 1, 1);
    const PdTrayRanges_t now = PageSpecific();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now.front().value.paperProfileIndex, 7u);
    EXPECT_EQ(now.front().value.media.mediaType, 1);
    EXPECT_TRUE(std::next(now.begin())->value == std::next(before.begin())->value) << "the tab entry is untouched";
    EXPECT_TRUE(now.back().value == before.back().value) << "another tray's entry is untouched";
    EXPECT_FALSE(m_notified.empty());

    // Nothing left to change: the list is not set again.
    m_notified.clear();
    Fire(6 + 1, 1);
    EXPECT_TRUE(m_notified.empty());
}

TEST_F(PaperProfileAdaptionTest, SetPaperProfileSetsTheWholeGroupInOneChange)
{
    using Width = DtMainPaperProfileWidth;
    PdPaperProfileData profile = Profile(5, PdPageSize_A3, 297000, 420000);
    profile.feedDirection = 1;
    profile.media.mediaWeight = static_cast<PdMediaWeightAuto_e>(3);
    std::strcpy(profile.media.customColorName, "Sand");
    m_notified.clear();
    m_model->SetPaperProfile<DtMainPaperProfileIndex>(&profile, 1, 6, PdAppModel::AutoUndoRecord);
    EXPECT_EQ(m_notified.size(), 1u);
    EXPECT_EQ(R().Member<DtMainPaperProfileIndex>().Val(), 5u);
    EXPECT_EQ(R().Member<DtMainPaperProfileFeedDir>().Val(), 1u);
    EXPECT_EQ(R().Member<DtMainPaperProfileMediaType>().Val(), 1u);
    EXPECT_EQ(R().Member<DtMainPaperProfileMediaWeight>().Val(), 3u);
    EXPECT_STREQ(R().Member<DtMainPaperProfileCustomMediaColorName>().Val(), "Sand");
    EXPECT_EQ(R().Member<Width>().Val(), TlConvertFactor(297000u, 1000u, Width::GetFeatureData().unitValue));
    EXPECT_EQ(R().Member<DtMainPaperProfileSize>().Val(), static_cast<unsigned int>(PdPageSize_A3));
    EXPECT_EQ(R().Member<DtMainPaperProfileType>().Val(), 1u);
    EXPECT_EQ(R().Member<DtMainPaperProfileFavoriteSpecial>().Val(), 6u);

    m_model->SetPaperProfile<DtMainPaperProfileIndex>(nullptr, 0, 0, PdAppModel::AutoUndoRecord);
    EXPECT_EQ(R().Member<DtMainPaperProfileIndex>().Val(), 0u);
    EXPECT_EQ(R().Member<DtMainPaperProfileFeedDir>().Val(), 3u);
    EXPECT_EQ(R().Member<DtMainPaperProfileMediaType>().Val(), 8u);
    EXPECT_EQ(R().Member<DtMainPaperProfileMediaWeight>().Val(), 14u);
    EXPECT_EQ(R().Member<DtMainPaperProfileMediaColor>().Val(), 14u);
    EXPECT_STREQ(R().Member<DtMainPaperProfileCustomMediaColorName>().Val(), "");
    EXPECT_EQ(R().Member<DtMainPaperProfileMediaPrepunched>().Val(), 2u);
    EXPECT_EQ(R().Member<Width>().Val(), 0u);
    EXPECT_EQ(R().Member<DtMainPaperProfileHeight>().Val(), 0u);
    EXPECT_EQ(R().Member<DtMainPaperProfileSize>().Val(), 26u);
}

TEST_F(PaperProfileAdaptionTest, ShowPaperProfileStoresAndTellsOnlyAChange)
{
    OfficeConfig()->Delete(L"LastPaperProfiles");
    for (const auto& [number, show] : {std::pair<unsigned long, bool>{9, false}, {4, true}, {70000, false}}) {
        m_model->ShowPaperProfile(number, show);
        EXPECT_TRUE(m_notified.empty()) << number;
        EXPECT_FALSE(OfficeConfig()->Exists(L"LastPaperProfiles")) << number;
    }
    m_model->ShowPaperProfile(4, false);
    EXPECT_TRUE(Listed(4).hidden);
    ASSERT_EQ(m_notified.size(), 1u);
    EXPECT_EQ(m_notified[0].size(), 7u);
    EXPECT_TRUE(OfficeConfig()->Exists(L"LastPaperProfiles"));
}

TEST_F(PaperProfileAdaptionTest, SetPpsPaperProfileAppliesOrRemovesAProfile)
{
    PdRangeOf<PdTrayData> entry = Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2, 2);
    m_model->SetPpsPaperProfile(entry, 4);
    EXPECT_EQ(entry.value.paperProfileIndex, 4u);
    EXPECT_TRUE(entry.value.IsPageSizeByPaperProfile());
    // A profile without page size: the size goes back to the body's, the profile stays.
    m_model->SetPpsPaperProfile(entry, 7);
    EXPECT_EQ(entry.value.paperProfileIndex, 7u);
    EXPECT_TRUE(entry.value.IsPageSizeSameAsBody());
    m_model->SetPpsPaperProfile(entry, 9);
    EXPECT_EQ(entry.value.paperProfileIndex, 7u) << "an unknown profile leaves the entry";
    m_model->SetPpsPaperProfile(entry, 4);
    m_model->SetPpsPaperProfile(entry, 0);
    EXPECT_EQ(entry.value.paperProfileIndex, 0u);
    EXPECT_TRUE(entry.value.IsPageSizeSameAsBody());
}

TEST_F(PaperProfileAdaptionTest, AListThatWouldNoLongerFitIsNotStoredBack)
{
    // As many Tray 2 entries as the record holds; the profile's colour name makes each longer.
    PdTrayRanges_t list;
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    for (unsigned int page = 2;; ++page) {
        list.push_back(Entry(PdPPSPrintType_PrintSingleSided, PdPPSInputSlot_Tray2, page));
        if (!PdEncodePageSpecificTrays(list, bytes)) {
            list.pop_back();
            break;
        }
    }
    ASSERT_GT(list.size(), 10u);
    PutPageSpecific(list);
    std::memcpy(bytes, R().Member<DtPageSpecificTrays>().Val(), sizeof bytes);
    std::strcpy(Listed(4).media.customColorName, "Twenty characters ab");
    Put<DtPaperProfileIndexTray2>(4);
    m_notified.clear();
    Fire(6 + 1, 1);
    EXPECT_TRUE(m_notified.empty());
    EXPECT_EQ(std::memcmp(bytes, R().Member<DtPageSpecificTrays>().Val(), sizeof bytes), 0);
}
