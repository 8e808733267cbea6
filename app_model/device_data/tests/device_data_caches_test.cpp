/*
 * Follows the printer's lists from the scripted query into the model, on into their stored caches,
 * and out to the listeners. Apart from the test of a model without a store, each test begins with
 * StartOffice, which starts the model and then forgets what the start caused. ScriptedDevice
 * answers with whatever its optional members hold; an empty one stands for a printer that gives no
 * answer. StoredBytes and StoreBytes reach past the model to the cached bytes, so the format is
 * checked apart from the code that loads it.
 */
#include "app_model/device_data/device_data_caches.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/device_data/paper_profile_adaption.h"
#include "app_model/device_data/tests/scripted_device.h"
#include "app_model/device_data/tests/stream_bytes.h"
#include "app_model/tests/app_model_start_fixture.h"
#include "tests/support/paper_profiles.h"
#include "util/wx/base64_wx.h"

namespace {

using Traits = std::list<PdDataTraitReference>;

// The default width and the fixed height are A4 in thousandths of a millimetre: 210000 is 210 mm.
// The name is copied without a length check, so it has to fit the record's field together with its
// terminator.
PdPaperProfileData Profile(std::uint16_t number, const char* name, std::uint32_t width = 210000)
{
    PdPaperProfileData profile = PaperProfile(number, PdPageSize_A4, width, 297000);
    std::strcpy(profile.name, name);
    return profile;
}

PdTargetSettings Target(std::uint16_t number, const char* name)
{
    PdTargetSettings settings;
    settings.number = number;
    std::strcpy(settings.name, name);
    return settings;
}

PdTrimmingProfile Trim(std::uint16_t index, const char* name)
{
    PdTrimmingProfile profile;
    profile.index = index;
    std::strcpy(profile.name, name);
    return profile;
}

// A notification pass as the hub reported it.
struct Notified {
    // A copy, as the reported call carries just a pointer to its list.
    Traits changed;
    long long flags;
};

class DeviceDataCacheTest : public AppModelStartTest {
protected:
    // Start comes first and the recording is set up after it, so m_notified and the queries hold
    // what the test itself sets off. Calls of other names, and passes without a list of changes,
    // are left out.
    void StartOffice()
    {
        Start(OfficeStart());
        m_device.queries.clear();
        m_seams.Clear();
        m_seams.OnCall([this](const PdAppSeamCall& call) {
            if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
                m_notified.push_back({*call.changed, call.value});
        });
        m_notified.clear();
    }

    // The stored value with both Base64 layers taken off.
    static std::string StoredBytes(const wchar_t* key)
    {
        // Read with false, the text still has both layers on, and the two decoding steps below
        // take them off.
        const wxString outer = OfficeConfig()->Read(wxString(), key, false);
        std::size_t size = 0;
        const std::unique_ptr<unsigned char[]> inner = PdDecodeCacheText(outer, size);
        if (!inner)
            return std::string();
        const wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(inner.get()), size);
        // `size` serves twice: the line above used it as the length of the inner text, and this
        // call overwrites it with the length of the final bytes. Undecodable text gives an empty
        // string, in either layer.
        const std::unique_ptr<unsigned char[]> bytes = PdDecodeCacheText(text, size);
        return bytes ? std::string(reinterpret_cast<const char*>(bytes.get()), size) : std::string();
    }
    static void StoreBytes(const wchar_t* key, const std::string& bytes)
    {
        // One layer is added here, the other by Write through its last argument, which yields the
        // form StoredBytes undoes.
        OfficeConfig()->Write(
            TlBase64EncodeX(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size())),
            key, true);
    }

    Traits Features(std::initializer_list<PdDataTraitReference> traits) const { return Traits(traits); }
    const PdCoreData& R() const { return m_model->GetCoreData(); }

    // A member, so it exists before StartOffice runs and already stands in for the printer while
    // the model starts.
    ScriptedDevice m_device;
    std::vector<Notified> m_notified;
};

}  // namespace

TEST_F(DeviceDataCacheTest, EachCacheIsItsVersionWordAndRecordsBase64EncodedTwice)
{
    StartOffice();
    m_device.paperProfiles = PdPaperProfiles_t{Profile(3, "Coated")};
    m_device.trimmingProfiles = std::list<PdTrimmingProfile>{Trim(2, "Edge")};
    m_device.colorProfiles = PdColorProfiles_t{PdColorProfileData()};
    m_device.colorProfiles->back().SetPrinter("Press");
    m_device.colorDefaults = PdColorManagementDefaults();
    m_device.targetSettings = std::list<PdTargetSettings>{Target(4, "Proof"), Target(5, "Press")};
    EXPECT_TRUE(m_model->UpdatePaperProfiles());
    EXPECT_TRUE(m_model->UpdateTrimmingProfiles());
    // Four updates fill five caches, because the colour update stores the colour defaults along
    // with the profiles.
    EXPECT_TRUE(m_model->UpdateColorProfiles());
    EXPECT_TRUE(m_model->UpdateTargetSettings());

    PdPaperProfileData stored = Profile(3, "Coated");
    // In the order of sc_deviceCaches, since one index runs through all three arrays; a new cache
    // needs an entry here and in `keys`. The records follow the version word directly. The two
    // target settings show that no count is stored, so a reader has to go on until the bytes run
    // out.
    const std::string expected[] = {
        U32(312) + StreamOf(stored),
        U32(208) + StreamOf(Trim(2, "Edge")),
        U32(129) + U32(5) + U32(5) + "Press",
        U32(2) + StreamOf(PdColorManagementDefaults()),
        U32(204) + StreamOf(Target(4, "Proof")) + StreamOf(Target(5, "Press")),
    };
    const std::wstring keys[] = {L"LastPaperProfiles", L"LastTrimmingProfiles", L"LastColorProfiles",
                                 L"LastColorManagementDefaults", L"LastTargetSettings"};
    for (int k = 0; k < PdDeviceCache_Count; ++k) {
        EXPECT_EQ(sc_deviceCaches[k].key, keys[k]);
        EXPECT_EQ(StoredBytes(sc_deviceCaches[k].key), expected[k]) << k;
    }

    // A later run of the application starts with them, the printer out of reach.
    m_device.paperProfiles.reset();
    m_device.trimmingProfiles.reset();
    m_device.colorProfiles.reset();
    m_device.targetSettings.reset();
    // A second model beside the fixture's. The four list queries now go unanswered, so the lists
    // it holds must have come from the stored text.
    PdAppModel later;
    ScopedAppModel useLater(later);
    later.InitializePrinterDriverApp(OfficeStart());
    EXPECT_EQ(later.GetPaperProfiles().size(), 1u);
    EXPECT_STREQ(later.GetTrimmingProfiles().front().name, "Edge");
    EXPECT_STREQ(later.GetColorProfiles().front().name, "Press");
    EXPECT_EQ(later.GetTargetSettings().size(), 2u);
}

TEST_F(DeviceDataCacheTest, AnotherVersionWordGivesAnEmptyListAndTheNextUpdateWritesItsOwn)
{
    StartOffice();
    // The record is complete and valid; the version word alone, 311 where 312 is expected, makes
    // the cache unusable.
    StoreBytes(L"LastPaperProfiles", U32(311) + StreamOf(Profile(3, "Coated")));
    // An emptied list makes the getter turn to the store again. Without this step the list already
    // in memory could be returned and the stored bytes would go untested.
    m_model->GetPaperProfileList().clear();
    EXPECT_TRUE(m_model->GetPaperProfiles().empty());
    m_device.paperProfiles = PdPaperProfiles_t{Profile(3, "Coated")};
    EXPECT_TRUE(m_model->UpdatePaperProfiles());
    // The first four bytes are the version word, so the update has replaced the foreign cache by
    // one of its own version.
    EXPECT_EQ(StoredBytes(L"LastPaperProfiles").substr(0, 4), U32(312));
}

TEST_F(DeviceDataCacheTest, AListKeepsTheRecordsBeforeOneCutShort)
{
    StartOffice();
    const std::string third = StreamOf(Profile(7, "Third"));
    // The third record lacks its last three bytes. The two whole ones before it are kept, and the
    // broken one is dropped without spoiling the list.
    StoreBytes(L"LastPaperProfiles", U32(312) + StreamOf(Profile(3, "First")) + StreamOf(Profile(5, "Second")) +
                                         third.substr(0, third.size() - 3));
    // One whole record and then four bytes that are too few for another, so a single target
    // setting remains.
    StoreBytes(L"LastTargetSettings", U32(204) + StreamOf(Target(1, "A")) + U32(0));
    m_model->GetPaperProfileList().clear();
    m_model->GetTargetSettingsList().clear();
    ASSERT_EQ(m_model->GetPaperProfiles().size(), 2u);
    EXPECT_STREQ(m_model->GetPaperProfiles().back().name, "Second");
    EXPECT_EQ(m_model->GetTargetSettings().size(), 1u);

    // Text that is no Base64 and an empty value give nothing.
    for (const wxString& value : {wxString("%%%"), wxString()}) {
        // Write still adds the outer layer, so "%%%" is met when the inner one is decoded.
        OfficeConfig()->Write(value, L"LastPaperProfiles", true);
        m_model->GetPaperProfileList().clear();
        EXPECT_TRUE(m_model->GetPaperProfiles().empty());
    }
}

TEST_F(DeviceDataCacheTest, TheColourDefaultsAreReadOnlyAfterAUsableColourProfileCache)
{
    StartOffice();
    PdColorManagementDefaults stored;
    // Flagged as coming from the device, so GotAnyDefault() turns true as soon as this cache is
    // read. It stays in the store through all the cases, while the colour profile cache varies.
    stored.Entry<DtPureBlack>().flags.SetTo(ColorManagementFeatureFlags_e::FromDevice);
    stored.Entry<DtPureBlack>().value.SetVal(1);
    StoreBytes(L"LastColorManagementDefaults", U32(2) + StreamOf(stored));
    struct Case {
        const char* name;
        std::string profiles;  // empty: the key is removed
        bool read;
    };
    // A profile cache with the right version and no records counts as usable: what opens the way
    // to the defaults is the version word, not the presence of a profile.
    const Case cases[] = {
        {"missing", "", false},
        {"another version", U32(128), false},
        {"version alone", U32(129), true},
    };
    for (const Case& c : cases) {
        if (c.profiles.empty())
            OfficeConfig()->Delete(L"LastColorProfiles");
        else
            StoreBytes(L"LastColorProfiles", c.profiles);
        m_model->GetColorProfileList().clear();
        // Reset together with the list, so that any default found afterwards was read from the
        // store in this round.
        m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
        // Called for its side effect of loading the defaults; the profiles themselves do not
        // matter here.
        static_cast<void>(m_model->GetColorProfiles());
        EXPECT_EQ(m_model->GetColorManagementDefaults().GotAnyDefault(), c.read) << c.name;
    }
    OfficeConfig()->Write(wxString(), L"LastColorProfiles", true);
    // The profile list needs no clearing this time: the last case stored no records, so it is
    // empty already.
    m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
    static_cast<void>(m_model->GetColorProfiles());
    EXPECT_FALSE(m_model->GetColorManagementDefaults().GotAnyDefault()) << "empty";
}

// The colour update answers with the profile query's result and tells apart whether the defaults
// query answered; a defaults query that goes unanswered leaves the defaults as they were.
TEST_F(DeviceDataCacheTest, TheColourUpdateTellsWhetherTheDefaultsQueryAnswered)
{
    StartOffice();
    PdColorProfileData press;
    press.SetPrinter("Press");
    PdColorManagementDefaults device;
    device.SetPureBlack(0);
    const struct {
        const char* what;
        bool profiles;
        bool defaults;
    } cases[] = {{"both", true, true}, {"profiles only", true, false}, {"defaults only", false, true},
                 {"neither", false, false}};
    for (const auto& c : cases) {
        m_model->GetColorManagementDefaults() = PdColorManagementDefaults();
        // The model starts with 2 and the device offers 0, so the value left at the end tells
        // whether the device's defaults were taken over.
        m_model->GetColorManagementDefaults().SetPureBlack(2);
        m_device.colorProfiles.reset();
        m_device.colorDefaults.reset();
        if (c.profiles)
            m_device.colorProfiles = PdColorProfiles_t{press};
        if (c.defaults)
            m_device.colorDefaults = device;
        // Starts as the opposite of what is expected, so the update has to write it in both
        // outcomes; a flag left alone fails the test.
        bool defaultsAnswered = !c.defaults;
        EXPECT_EQ(m_model->UpdateColorProfiles(&defaultsAnswered), c.profiles) << c.what;
        EXPECT_EQ(defaultsAnswered, c.defaults) << c.what;
        // In "defaults only" the update returns false and yet the defaults change to 0, as the two
        // queries are judged separately.
        EXPECT_EQ(m_model->GetColorManagementDefaults().PureBlack.value.Val(), c.defaults ? 0 : 2) << c.what;
    }
}

TEST_F(DeviceDataCacheTest, PaperProfileUpdateKeepsHiddenByNameTellsTheListsAndAppliesTheSelectionsAgain)
{
    StartOffice();
    PdPaperProfiles_t& list = m_model->GetPaperProfileList();
    list = {Profile(3, "Coated"), Profile(5, "Plain"), Profile(6, "Gone")};
    // Two hidden profiles with different fates: Coated comes back under number 9 and stays hidden
    // through its name, while Plain is the main selection and must be shown.
    list[0].hidden = true;
    list[1].hidden = true;
    // The 1 and the 2 given here are found again after the update as the type and the favourite
    // value, so applying the selection again must keep them.
    m_model->SetPaperProfile<DtMainPaperProfileIndex>(&list[1], 1, 2, PdAppModel::AutoUndoRecord);
    ASSERT_EQ(R().Member<DtMainPaperProfileIndex>().Val(), 5u);
    m_notified.clear();

    // Coated under another number, Plain wider now.
    m_device.paperProfiles = PdPaperProfiles_t{Profile(9, "Coated"), Profile(5, "Plain", 200000), Profile(6, "New")};
    EXPECT_TRUE(m_model->UpdatePaperProfiles());
    const PdPaperProfiles_t& now = m_model->GetPaperProfiles();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_TRUE(now[0].hidden) << "kept by name";
    EXPECT_FALSE(now[1].hidden) << "the main selection is shown again";
    EXPECT_FALSE(now[2].hidden);

    // Looks at the first pass alone. Applying the selections again may add further passes behind
    // it.
    ASSERT_FALSE(m_notified.empty());
    const PdCoreData& r = R();
    EXPECT_EQ(m_notified[0].changed,
              Features({r.Member<DtMainPaperProfileIndex>(), r.Member<DtPerfectBindPaperProfileIndex>(),
                        r.Member<DtPIFrontCoverPaperProfileIndex>(), r.Member<DtFrontCoverPaperProfileIndex>(),
                        r.Member<DtBackCoverPaperProfileIndex>(), r.Member<DtPIBackCoverPaperProfileIndex>(),
                        r.Member<DtPageSpecificTrays>()}));
    EXPECT_EQ(m_notified[0].flags, 8192);
    // The expected width is Plain's new 200000, converted from thousandths of a millimetre to the
    // unit of the feature, so the record holds the new size and not the 210000 it was chosen with.
    EXPECT_EQ(r.Member<DtMainPaperProfileWidth>().Val(),
              TlConvertFactor(200000u, 1000u, DtMainPaperProfileWidth::GetFeatureData().unitValue));
    EXPECT_EQ(r.Member<DtMainPaperProfileType>().Val(), 1u);
    EXPECT_EQ(r.Member<DtMainPaperProfileFavoriteSpecial>().Val(), 2u);
}

TEST_F(DeviceDataCacheTest, AnUnreachablePrinterRewritesTheOldListsAndTellsTheirFeatures)
{
    StartOffice();
    // Put into the model directly, with no answer scripted, so each update below finds a printer
    // that does not respond and has the old list to fall back on.
    m_model->GetPaperProfileList() = {Profile(3, "Coated")};
    m_model->GetTrimmingProfileList() = {Trim(2, "Edge")};
    m_model->GetTargetSettingsList() = {Target(4, "Proof")};
    const PdCoreData& r = R();
    struct Case {
        const char* name;
        // A pointer to a member function without parameters. The colour update takes an argument,
        // so it does not fit this table.
        bool (PdAppModel::*update)();
        const wchar_t* key;
        std::string stored;
        Traits told;
    };
    const Case cases[] = {
        {"paper", &PdAppModel::UpdatePaperProfiles, L"LastPaperProfiles", U32(312) + StreamOf(Profile(3, "Coated")),
         Features({r.Member<DtMainPaperProfileIndex>(), r.Member<DtPerfectBindPaperProfileIndex>(),
                   r.Member<DtPIFrontCoverPaperProfileIndex>(), r.Member<DtFrontCoverPaperProfileIndex>(),
                   r.Member<DtBackCoverPaperProfileIndex>(), r.Member<DtPIBackCoverPaperProfileIndex>(),
                   r.Member<DtPageSpecificTrays>()})},
        {"trimming", &PdAppModel::UpdateTrimmingProfiles, L"LastTrimmingProfiles", U32(208) + StreamOf(Trim(2, "Edge")),
         Features({r.Member<DtTrimUnitProfileId>(), r.Member<DtTrimUnitCoverProfileId>()})},
        {"target", &PdAppModel::UpdateTargetSettings, L"LastTargetSettings", U32(204) + StreamOf(Target(4, "Proof")),
         Features({r.Member<DtTargetSettings>()})},
    };
    for (const Case& c : cases) {
        // With the key deleted, the bytes found afterwards must have been written by this update,
        // even though it returns false.
        OfficeConfig()->Delete(c.key);
        m_notified.clear();
        // The outer parentheses are required, because a call binds more tightly than ->*.
        EXPECT_FALSE((m_model.get()->*c.update)()) << c.name;
        EXPECT_EQ(StoredBytes(c.key), c.stored) << c.name;
        ASSERT_EQ(m_notified.size(), 1u) << c.name;
        EXPECT_EQ(m_notified[0].changed, c.told) << c.name;
        EXPECT_EQ(m_notified[0].flags, 8192) << c.name;
    }
}

TEST_F(DeviceDataCacheTest, WithoutAStoreOnlyTheColourProfilesAreTold)
{
    // Not initialised as StartOffice does it, so this model has no configuration to store a cache
    // in.
    PdAppModel bare;
    ScopedAppModel useBare(bare);
    m_device.paperProfiles = PdPaperProfiles_t{Profile(3, "Coated")};
    m_device.trimmingProfiles = std::list<PdTrimmingProfile>{Trim(2, "Edge")};
    m_device.targetSettings = std::list<PdTargetSettings>{Target(4, "Proof")};
    // An answer with no profiles in it, unlike an unset one: the query counts as answered, so the
    // update succeeds and tells the listeners.
    m_device.colorProfiles = PdColorProfiles_t{};
    m_seams.OnCall([this](const PdAppSeamCall& call) {
        if (std::string(call.name) == "UpdateBoundListeners" && call.changed != nullptr)
            m_notified.push_back({*call.changed, call.value});
    });
    // The printer does answer here. The false comes from the missing store, and with it the
    // notification is left out as well.
    EXPECT_FALSE(bare.UpdatePaperProfiles());
    EXPECT_FALSE(bare.UpdateTrimmingProfiles());
    EXPECT_FALSE(bare.UpdateTargetSettings());
    EXPECT_TRUE(m_notified.empty());
    EXPECT_EQ(bare.GetPaperProfiles().size(), 1u) << "the list is replaced all the same";
    EXPECT_EQ(bare.GetTargetSettings().size(), 1u);

    EXPECT_TRUE(bare.UpdateColorProfiles());
    ASSERT_EQ(m_notified.size(), 1u);
    // Taken from the bare model, since the features reported are those of its own record.
    const PdCoreData& r = bare.GetCoreData();
    EXPECT_EQ(m_notified[0].changed,
              Features({r.Member<DtRGBDeviceLinkProfileImage>(), r.Member<DtRGBDeviceLinkProfileGraphics>(),
                        r.Member<DtRGBDeviceLinkProfileText>(), r.Member<DtRGBSourceProfile>(),
                        r.Member<DtCMYKDeviceLinkProfileImage>(), r.Member<DtCMYKDeviceLinkProfileGraphics>(),
                        r.Member<DtCMYKDeviceLinkProfileText>(), r.Member<DtCMYKSimulationProfile>(),
                        r.Member<DtDestinationProfile>(), r.Member<DtToneCurveImage>(),
                        r.Member<DtToneCurveTextGraphics>(), r.Member<DtAlternativeColorTable>(),
                        r.Member<DtSpotColor>(), r.Member<DtSpotColorTable>()}));
    EXPECT_EQ(m_notified[0].flags, 8192);
}

TEST_F(DeviceDataCacheTest, TrayMediaSetsEachReportedValueForTheWholeHistory)
{
    StartOffice();
    // Puts an entry into the undo history, so that the loop over it near the end has something to
    // check.
    m_model->Set<DtNumCopies>(3);
    ASSERT_FALSE(m_model->GetUndoHistory().empty());
    const unsigned int weightBefore = R().Member<DtMediaWeightTray1>().Val();

    PdAdditionalTrayData media;
    PdAdditionalTrayData::TrayData& tray1 = media.trays[0];
    // The first half of each pair marks a value as reported. Fields left alone, such as the
    // weight, stay unreported and must not reach the record.
    tray1.paperProfileIndex = {true, 4};
    tray1.feedDirection = {true, 1};
    tray1.mediaType = {true, 1};
    tray1.customMediaColorName = {true, "Sand"};
    tray1.sideLength1 = {true, 210000};
    tray1.sideLength2 = {true, 297000};
    media.trays[1].mediaType = {true, 2};
    media.trays[1].mediaColor = {true, 300};  // no value of the feature
    m_device.media = media;
    m_notified.clear();
    EXPECT_TRUE(m_model->UpdateMediaInformation());

    EXPECT_EQ(R().Member<DtMediaTypeTray1>().Val(), 1u);
    EXPECT_STREQ(R().Member<DtCustomMediaColorNameTray1>().Val(), "Sand");
    EXPECT_EQ(R().Member<DtFeedDirTray1>().Val(), 1u);
    EXPECT_EQ(R().Member<DtPaperProfileIndexTray1>().Val(), 4u);
    EXPECT_EQ(R().Member<DtMediaWeightTray1>().Val(), weightBefore) << "not reported";
    EXPECT_EQ(R().Member<DtMediaTypeTray2>().Val(), 2u);
    // Cut down to eight bits, 300 would become 44. The check makes sure that no such remainder
    // lands in the record.
    EXPECT_NE(R().Member<DtMediaColorTray2>().Val(), 300u % 256u);
    EXPECT_TRUE(m_model->GetMediaInformation().trays[0].sideLength2.first);
    EXPECT_EQ(m_model->GetMediaInformation().trays[0].sideLength2.second, 297000u);

    // In tray order, and within a tray media before feed direction before the profile.
    std::vector<const PdDataTrait*> leading;
    // A pass is identified by its first changed feature; one without changes has none and is
    // skipped.
    for (const Notified& n : m_notified)
        if (!n.changed.empty())
            leading.push_back(n.changed.front().Get());
    const std::vector<const PdDataTrait*> expected = {
        &R().Member<DtMediaTypeTray1>(), &R().Member<DtCustomMediaColorNameTray1>(), &R().Member<DtFeedDirTray1>(),
        &R().Member<DtPaperProfileIndexTray1>(), &R().Member<DtMediaTypeTray2>()};
    // Matches the expected features as a subsequence: k moves on when the next one due appears,
    // and other passes in between are ignored. A feature missing or out of order leaves k below
    // five.
    std::size_t k = 0;
    for (const PdDataTrait* trait : leading)
        if (k < expected.size() && trait == expected[k])
            ++k;
    EXPECT_EQ(k, expected.size()) << "every value set, in order";

    // The undo history holds the printer's values too: undoing brings no old one back.
    for (const PdAppModel::UpdateData& entry : m_model->GetUndoHistory()) {
        EXPECT_EQ(entry.coreData.Member<DtMediaTypeTray1>().Val(), 1u);
        EXPECT_EQ(entry.coreData.Member<DtMediaTypeTray2>().Val(), 2u);
    }

    // A printer that does not answer changes nothing.
    m_device.media.reset();
    EXPECT_FALSE(m_model->UpdateMediaInformation());
    EXPECT_EQ(m_model->GetMediaInformation().trays[0].sideLength2.second, 297000u);
}

TEST_F(DeviceDataCacheTest, PaperProfileUpdateAppliesTheProfilesToThePageSpecificEntriesAgain)
{
    StartOffice();
    m_model->GetPaperProfileList() = {Profile(5, "Plain")};
    PdRangeOf<PdTrayData> entry;
    entry.value.printType = static_cast<std::uint8_t>(PdPPSPrintType_PrintSingleSided);
    entry.value.inputSlot = static_cast<std::uint8_t>(PdPPSInputSlot_Tray2);
    entry.ranges.push_back(PdPageRange(2));
    // Fills the entry from profile 5 while its old media data still holds, so the entry carries a
    // copy that goes stale once the profile changes.
    m_model->SetPpsPaperProfile(entry, 5);
    unsigned char bytes[DtPageSpecificTrays::sc_count];
    ASSERT_TRUE(PdEncodePageSpecificTrays(PdTrayRanges_t{entry}, bytes));
    // Written straight into the record as encoded bytes; the update has to decode this list,
    // refresh it and encode it again.
    m_model->GetCoreData().Member<DtPageSpecificTrays>().SetVal(bytes);

    PdPaperProfileData heavier = Profile(5, "Plain");
    // Same number and name as before, with just the media type changed, so the entry still finds
    // its profile and the new type shows that it was applied again.
    heavier.media.mediaType = static_cast<PdMediaTypeAuto_e>(3);
    m_device.paperProfiles = PdPaperProfiles_t{heavier};
    EXPECT_TRUE(m_model->UpdatePaperProfiles());
    PdTrayRanges_t list;
    ASSERT_TRUE(PdDecodeToList(R().Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count, list, false,
                               false));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().value.paperProfileIndex, 5u);
    EXPECT_EQ(list.front().value.media.mediaType, 3);
}

TEST_F(DeviceDataCacheTest, AuthenticationSettingsAreKeptOnAnAnswerAndRemovedWithout)
{
    StartOffice();
    VantApiUiManager& manager = m_model->GetVantApiUiManager();
    manager.SetPublic("true");
    VantApiUi described = manager.GetUi();
    // Changed on a copy, which then has to be handed back through SetUi to take effect.
    described.SetAuthType(SoapAuthType_Device);
    manager.SetUi(described);
    m_device.authenticationAnswers = true;
    EXPECT_TRUE(m_model->UpdateAuthenticationServerSettings());
    EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), PdUserAuthentication_MainBody) << "the record follows";
    EXPECT_TRUE(OfficeConfig()->Exists(L"UserAuthenticationSettings"));
    EXPECT_TRUE(manager.GetAuthGatherStatus());
    EXPECT_EQ(manager.GetUi().GetPublicMode(), SoapPublicMode_Public);

    m_device.authenticationAnswers = false;
    // Set to a value that needs a server, so the fall to Off after the unanswered query is a
    // visible change.
    m_model->Set<DtUserAuthentication>(PdUserAuthentication_ExternalServer);
    EXPECT_FALSE(m_model->UpdateAuthenticationServerSettings());
    EXPECT_EQ(R().Member<DtUserAuthentication>().Val(), PdUserAuthentication_Off) << "no server without a description";
    EXPECT_FALSE(OfficeConfig()->Exists(L"UserAuthenticationSettings"));
    EXPECT_FALSE(manager.GetAuthGatherStatus());
    EXPECT_EQ(manager.GetUi().GetPublicMode(), SoapPublicMode_Unknown) << "the description starts afresh";

    // The second update did ask, and failed for want of an answer.
    EXPECT_EQ(m_device.queries, (std::vector<std::string>{"authentication 0", "authentication 0"}));
}
