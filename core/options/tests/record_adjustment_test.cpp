#include "core/options/record_adjustment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "tests/support/option_setters.h"
#include "tests/support/rule_setters_test_support.h"

namespace {

using namespace pd_option_test;

// Public: the case tables reach the record through the fixture.
class RecordAdjustmentTest : public ::testing::Test {
public:
    template <class Dt, class V>
    void Put(V value)
    {
        m_record.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(value));
    }

    template <class Dt>
    void PutText(const char* text)
    {
        m_record.Member<Dt>().SetVal(text);
    }

    template <class Dt>
    long long Get() const
    {
        return static_cast<long long>(m_record.Member<Dt>().Val());
    }

    template <class Dt>
    std::string Text() const
    {
        return m_record.Member<Dt>().Val();
    }

    template <class Dt>
    bool Lists() const
    {
        return IsListed(m_changed, m_record.Member<Dt>());
    }

    void AddPaperProfile(unsigned short number, bool hidden)
    {
        PdPaperProfileData profile;
        profile.number = number;
        profile.pageSize = static_cast<PdPageSize_e>(0);
        profile.hidden = hidden;
        m_lists.paperProfiles.push_back(profile);
    }

    void AddColourProfile(PdColorProfileData::ProfileType_e kind, const char* name)
    {
        PdColorProfileData profile;
        profile.type = kind;
        std::strncpy(profile.name, name, sizeof profile.name - 1);
        m_lists.colorProfiles.push_back(profile);
    }

    void AddTargetSettings(const char* name)
    {
        PdTargetSettings entry;
        std::strncpy(entry.name, name, sizeof entry.name - 1);
        m_lists.targetSettings.push_back(entry);
    }

    // A main profile the list offers, selected with a size, so nothing calls it unusable.
    void SelectMainProfile(unsigned short number)
    {
        Put<DtTargetPaperSize>(PdTargetPaperSize_PaperProfile);
        Put<DtMainPaperProfileIndex>(number);
        Put<DtMainPaperProfileSize>(0);
    }

    void Adjust() { Adjust(&m_changed); }

    void Adjust(std::list<PdDataTraitReference>* changed)
    {
        PdVerifyCoreData(m_options, m_record, changed,
                         TlSharedPointer<VexaPrinterData>(new VexaPrinterData(m_lists.View(PdConstraintsMode_Normal))));
    }

    void AdjustWithoutDeviceData()
    {
        PdVerifyCoreData(m_options, m_record, &m_changed, TlSharedPointer<VexaPrinterData>());
    }

    bool RecordIs(const PdCoreData& other) const
    {
        return std::memcmp(m_record.GetImage(), other.GetImage(), sizeof(PdCoreData)) == 0;
    }

    PdCoreData m_record{PdGetCoreDefaults()};
    PdInstallableOptions m_options{FullyEquipped()};
    std::list<PdDataTraitReference> m_changed;
    DeviceLists m_lists;
};

// The traits a paper-profile reset requests, in its slot order, selector first.
template <class... Dt>
std::vector<const PdDataTrait*> Members(const PdCoreData& record)
{
    return {&record.Member<Dt>()...};
}

std::vector<const PdDataTrait*> Front(const std::list<PdDataTraitReference>& list, std::size_t count)
{
    std::vector<const PdDataTrait*> front;
    for (const PdDataTraitReference& reference : list) {
        if (front.size() == count)
            break;
        front.push_back(reference.Get());
    }
    return front;
}

}  // namespace

TEST_F(RecordAdjustmentTest, RecordThatFitsOptionsAndDeviceIsLeftAloneAndNothingIsListed)
{
    AddPaperProfile(5, false);
    AddColourProfile(PdColorProfileData::ProfileType_ToneCurve, "Soft");
    AddTargetSettings("Proof");
    m_lists.AddTrimmingProfile(3, PdTrimmingMode_SquareCut);
    SelectMainProfile(5);
    Put<DtTrimUnitProfileId>(3);
    Put<DtTrimUnitCoverProfileId>(3);
    PutText<DtToneCurveImage>("Soft");
    PutText<DtTargetSettings>("Proof");
    Put<DtMediaWeightTray3>(3);
    const PdCoreData before = m_record;

    Adjust();

    EXPECT_TRUE(RecordIs(before));
    EXPECT_TRUE(m_changed.empty());
}

TEST_F(RecordAdjustmentTest, UnavailableValueTakesTheSubstituteOrTheDefault)
{
    struct Case {
        const char* what;
        OptionSetter option;
        std::function<void(RecordAdjustmentTest&)> put;
        std::function<long long(const RecordAdjustmentTest&)> get;
        long long expected;
    };
    const Case cases[] = {
        {"no relay unit: face up becomes True, not its default False", Set<DtRelayUnit>(PdRelayUnit_None),
         [](RecordAdjustmentTest& t) { t.Put<DtFaceUp>(PdFaceUp_False); },
         [](const RecordAdjustmentTest& t) { return t.Get<DtFaceUp>(); }, PdFaceUp_True},
        {"no APPE interpreter: Appe becomes Cpsi", Set<DtAppeInterpreterEnabled>(PdAppeInterpreterEnabled_NotInstalled),
         [](RecordAdjustmentTest& t) { t.Put<DtPdfRip>(PdPdfRip_Appe); },
         [](const RecordAdjustmentTest& t) { return t.Get<DtPdfRip>(); }, PdPdfRip_Cpsi},
        {"no stapler: a staple goes back to the default", Set<DtStapler>(PdStapler_None),
         [](RecordAdjustmentTest& t) { t.Put<DtStaple>(1); },
         [](const RecordAdjustmentTest& t) { return t.Get<DtStaple>(); },
         static_cast<long long>(PdGetCoreDefaults().Member<DtStaple>().Val())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_record = PdGetCoreDefaults();
        m_changed.clear();
        m_options = FullyEquipped({c.option});
        c.put(*this);

        Adjust();

        EXPECT_EQ(c.get(*this), c.expected);
        EXPECT_FALSE(m_changed.empty());
    }
}

TEST_F(RecordAdjustmentTest, ForbiddenDefaultThatTheRecordHoldsStaysUnlisted)
{
    // Without paper feed units Tray1 is forbidden, and it is the tab tray's default.
    m_options = FullyEquipped({Set<DtPaperSources>(PdPaperSources_None)});
    ASSERT_EQ(Get<DtTab1Tray>(), PdTab1Tray_Tray1);
    ASSERT_TRUE(IsConstrainedToInstallableOptions<DtTab1Tray>(PdTab1Tray_Tray1, m_options));

    Adjust();

    EXPECT_EQ(Get<DtTab1Tray>(), PdTab1Tray_Tray1);
    EXPECT_FALSE(Lists<DtTab1Tray>());
}

TEST_F(RecordAdjustmentTest, MediaOfATrayThatIsGoneAreUnsetAndComeBackAsChoices)
{
    EXPECT_EQ(DtMediaTypeTray3::GetFeatureData().optionCount, 8u);
    EXPECT_EQ(DtMediaWeightTray3::GetFeatureData().optionCount, 14u);
    EXPECT_EQ(DtMediaColorTray3::GetFeatureData().optionCount, 14u);
    EXPECT_EQ(DtMediaPrepunchedTray3::GetFeatureData().optionCount, 2u);
    Put<DtMediaTypeTray3>(2);
    Put<DtMediaWeightTray3>(3);
    Put<DtMediaColorTray3>(4);
    Put<DtMediaPrepunchedTray3>(1);

    m_options = FullyEquipped({Set<DtPaperSources>(PdPaperSources_None)});
    Adjust();

    EXPECT_EQ(Get<DtMediaTypeTray3>(), 8);
    EXPECT_EQ(Get<DtMediaWeightTray3>(), 14);
    EXPECT_EQ(Get<DtMediaColorTray3>(), 14);
    EXPECT_EQ(Get<DtMediaPrepunchedTray3>(), 2);
    EXPECT_EQ(Get<DtMediaTypeMBT>(), 8) << "the bypass tray needs a feed unit as well";
    EXPECT_TRUE(Lists<DtMediaPrepunchedTray3>());

    // The tray is back: the unset values give way to a choice, a real choice stays.
    Put<DtMediaWeightTray3>(3);
    m_options = FullyEquipped();
    m_changed.clear();
    Adjust();

    EXPECT_EQ(Get<DtMediaTypeTray3>(), 0);
    EXPECT_EQ(Get<DtMediaWeightTray3>(), 3);
    EXPECT_EQ(Get<DtMediaColorTray3>(), 0);
    EXPECT_EQ(Get<DtMediaPrepunchedTray3>(), 0);
    EXPECT_FALSE(Lists<DtMediaWeightTray3>());
}

TEST_F(RecordAdjustmentTest, SecurePrintOnlyForcesTheSecureOutputMethod)
{
    const struct {
        PdSecurePrintMandatory_e mandatory;
        long long expected;
    } cases[] = {
        {PdSecurePrintMandatory_SetByUser, PdOutputMethod_Secure},
        {PdSecurePrintMandatory_Installed, PdOutputMethod_Secure},
        {PdSecurePrintMandatory_None, PdOutputMethod_Print},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mandatory));
        m_record = PdGetCoreDefaults();
        Put<DtOutputMethod>(PdOutputMethod_Print);
        m_options = FullyEquipped({Set<DtSecurePrintMandatory>(c.mandatory)});

        Adjust();

        EXPECT_EQ(Get<DtOutputMethod>(), c.expected);
    }
}

TEST_F(RecordAdjustmentTest, BinderWithoutFeedUnitsTakesCoversFromItsOwnTray)
{
    const struct {
        const char* what;
        PdMultiFolder_e folder;
        PdPerfectBindTray_e tray;
        PdPerfectBindTray_e expected;
    } cases[] = {
        {"no folder, post-inserter tray", PdMultiFolder_None, PdPerfectBindTray_PITray1, PdPerfectBindTray_PBTray},
        {"folder, post-inserter tray", PdMultiFolder_ZV_205_23, PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray1},
        {"no folder, Tray2", PdMultiFolder_None, PdPerfectBindTray_Tray2, PdPerfectBindTray_PBTray},
        {"folder, Tray2", PdMultiFolder_ZV_205_23, PdPerfectBindTray_Tray2, PdPerfectBindTray_PBTray},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_record = PdGetCoreDefaults();
        Put<DtPerfectBindTray>(c.tray);
        m_options = FullyEquipped({Set<DtPaperSources>(PdPaperSources_None), Set<DtMultiFolder>(c.folder)});

        Adjust();

        EXPECT_EQ(Get<DtPerfectBindTray>(), c.expected);
    }

    // With a feed unit the covers may come from any tray.
    m_record = PdGetCoreDefaults();
    Put<DtPerfectBindTray>(PdPerfectBindTray_Tray2);
    m_options = FullyEquipped();
    Adjust();
    EXPECT_EQ(Get<DtPerfectBindTray>(), PdPerfectBindTray_Tray2);
}

TEST_F(RecordAdjustmentTest, MissingMainProfileResetsTheGroupInOneRequest)
{
    AddPaperProfile(5, false);
    SelectMainProfile(7);
    Put<DtMainPaperProfileWidth>(210000);
    Put<DtMainPaperProfileHeight>(297000);
    Put<DtMainPaperProfileMediaType>(3);
    PutText<DtMainPaperProfileCustomMediaColorName>("Teal");
    Put<DtMainPaperProfileType>(1);

    Adjust();

    EXPECT_EQ(Get<DtTargetPaperSize>(), PdTargetPaperSize_Auto);
    EXPECT_EQ(Get<DtMainPaperProfileSize>(), 26);
    EXPECT_EQ(Get<DtMainPaperProfileHeight>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileWidth>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileMediaPrepunched>(), 2);
    EXPECT_EQ(Text<DtMainPaperProfileCustomMediaColorName>(), "");
    EXPECT_EQ(Get<DtMainPaperProfileMediaColor>(), 14);
    EXPECT_EQ(Get<DtMainPaperProfileMediaWeight>(), 14);
    EXPECT_EQ(Get<DtMainPaperProfileMediaType>(), 8);
    EXPECT_EQ(Get<DtMainPaperProfileFeedDir>(), 3);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileType>(), 1) << "the profile type is not part of the reset";

    // The engine lists the slots of a request that changed, in slot order, before anything its
    // rules change; every slot of this group changes here.
    const auto reset = Members<DtTargetPaperSize, DtMainPaperProfileSize, DtMainPaperProfileHeight,
                               DtMainPaperProfileWidth, DtMainPaperProfileMediaPrepunched,
                               DtMainPaperProfileCustomMediaColorName, DtMainPaperProfileMediaColor,
                               DtMainPaperProfileMediaWeight, DtMainPaperProfileMediaType,
                               DtMainPaperProfileFeedDir, DtMainPaperProfileIndex>(m_record);
    EXPECT_EQ(Front(m_changed, reset.size()), reset);
}

TEST_F(RecordAdjustmentTest, MainProfileIsCheckedOnlyWhenItIsTheTargetSize)
{
    struct Case {
        const char* what;
        bool hidden;
        bool listed;
        bool selected;
        bool reset;
    };
    const Case cases[] = {
        {"offered and visible", false, true, true, false},
        {"hidden", true, true, true, true},
        {"missing", false, false, true, true},
        {"missing, target size A4", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_record = PdGetCoreDefaults();
        m_lists = DeviceLists();
        AddPaperProfile(4, false);
        if (c.listed)
            AddPaperProfile(7, c.hidden);
        SelectMainProfile(7);
        if (!c.selected)
            Put<DtTargetPaperSize>(PdTargetPaperSize_A4);

        Adjust();

        EXPECT_EQ(Get<DtMainPaperProfileIndex>(), c.reset ? 0 : 7);
    }
}

TEST_F(RecordAdjustmentTest, MainProfileWithoutSizeOrWithoutVisibleProfilesIsReset)
{
    AddPaperProfile(7, false);
    SelectMainProfile(7);
    Put<DtMainPaperProfileSize>(26);  // custom size of 0 by 0: a profile that carries no size
    Adjust();
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);

    m_lists = DeviceLists();
    AddPaperProfile(7, true);
    m_record = PdGetCoreDefaults();
    SelectMainProfile(7);
    Adjust();
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 0);
}

TEST_F(RecordAdjustmentTest, PerfectBindProfileIsJudgedByItsOwnProfile)
{
    struct Case {
        const char* what;
        unsigned short selected;
        bool onlyHidden;
        bool reset;
    };
    const Case cases[] = {
        {"visible, with a hidden one elsewhere in the list", 5, false, false},
        {"hidden", 9, false, true},
        {"missing", 6, false, true},
        {"no profile visible", 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_record = PdGetCoreDefaults();
        m_changed.clear();
        m_lists = DeviceLists();
        if (!c.onlyHidden)
            AddPaperProfile(5, false);
        AddPaperProfile(9, true);
        Put<DtPerfectBindPaperSize>(PdPerfectBindPaperSize_PaperProfile);
        Put<DtPerfectBindPaperProfileIndex>(c.selected);

        Adjust();

        EXPECT_EQ(Get<DtPerfectBindPaperProfileIndex>(), c.reset ? 0 : c.selected);
        EXPECT_EQ(Get<DtPerfectBindPaperSize>(),
                  c.reset ? PdPerfectBindPaperSize_CustomSize : PdPerfectBindPaperSize_PaperProfile);
        if (c.reset) {
            EXPECT_EQ(Get<DtPerfectBindPaperProfileMediaType>(), 8);
            EXPECT_EQ(m_changed.front().Get(), &m_record.Member<DtPerfectBindPaperSize>());
        }
    }
}

TEST_F(RecordAdjustmentTest, CoverProfileMissingFromTheListResetsOnlyThatCover)
{
    AddPaperProfile(5, false);
    Put<DtFrontCoverPaperProfileIndex>(8);
    Put<DtFrontCoverPaperProfileSize>(0);
    Put<DtFrontCoverPaperProfileHeight>(297000);
    Put<DtFrontCoverPaperProfileMediaWeight>(2);
    Put<DtBackCoverPaperProfileIndex>(5);
    Put<DtPIFrontCoverPaperProfileIndex>(5);

    Adjust();

    EXPECT_EQ(Get<DtFrontCoverPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtFrontCoverPaperProfileMediaWeight>(), 14);
    EXPECT_EQ(Get<DtBackCoverPaperProfileIndex>(), 5);
    EXPECT_EQ(Get<DtPIFrontCoverPaperProfileIndex>(), 5);
    EXPECT_FALSE(Lists<DtTargetPaperSize>());
    const auto reset = Members<DtFrontCoverPaperProfileSize, DtFrontCoverPaperProfileHeight>(m_record);
    EXPECT_EQ(Front(m_changed, reset.size()), reset);

    // A list without a visible profile leaves no cover selected.
    m_lists = DeviceLists();
    AddPaperProfile(5, true);
    Adjust();
    EXPECT_EQ(Get<DtBackCoverPaperProfileIndex>(), 0);
    EXPECT_EQ(Get<DtPIFrontCoverPaperProfileIndex>(), 0);
}

TEST_F(RecordAdjustmentTest, TrimmingProfilesMustBeOfferedAndCoversNeedABypassOrSquareCut)
{
    struct Case {
        const char* what;
        int mode;
        bool listed;
        bool bodyKept;
        bool coverKept;
    };
    const Case cases[] = {
        {"bypass", PdTrimmingMode_Bypass, true, true, true},
        {"square cut", PdTrimmingMode_SquareCut, true, true, true},
        {"cut in two", PdTrimmingMode_CutInTwo, true, true, false},
        {"unknown device mode", 5, true, true, false},
        {"missing", PdTrimmingMode_Bypass, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_record = PdGetCoreDefaults();
        m_lists = DeviceLists();
        m_lists.AddTrimmingProfile(2, PdTrimmingMode_CutInTwo);
        if (c.listed)
            m_lists.AddTrimmingProfile(3, c.mode);
        Put<DtTrimUnitProfileId>(3);
        Put<DtTrimUnitCoverProfileId>(3);

        Adjust();

        EXPECT_EQ(Get<DtTrimUnitProfileId>(), c.bodyKept ? 3 : 0);
        EXPECT_EQ(Get<DtTrimUnitCoverProfileId>(), c.coverKept ? 3 : 0);
    }
}

TEST_F(RecordAdjustmentTest, ColourTextStaysWhenAChoiceTheDefaultOrAnExactDeviceProfileOfItsKind)
{
    using Put_t = std::function<void(RecordAdjustmentTest&, const char*)>;
    using Get_t = std::function<std::string(const RecordAdjustmentTest&)>;
    struct Case {
        const char* what;
        Put_t put;
        Get_t get;
        const char* text;
        std::vector<std::pair<PdColorProfileData::ProfileType_e, const char*>> profiles;
        bool kept;
    };
    const Put_t rgbLink = [](RecordAdjustmentTest& t, const char* s) { t.PutText<DtRGBDeviceLinkProfileImage>(s); };
    const Get_t rgbLinkText = [](const RecordAdjustmentTest& t) { return t.Text<DtRGBDeviceLinkProfileImage>(); };
    const Put_t source = [](RecordAdjustmentTest& t, const char* s) { t.PutText<DtRGBSourceProfile>(s); };
    const Get_t sourceText = [](const RecordAdjustmentTest& t) { return t.Text<DtRGBSourceProfile>(); };
    const Put_t table = [](RecordAdjustmentTest& t, const char* s) { t.PutText<DtAlternativeColorTable>(s); };
    const Get_t tableText = [](const RecordAdjustmentTest& t) { return t.Text<DtAlternativeColorTable>(); };
    const Put_t spot = [](RecordAdjustmentTest& t, const char* s) { t.PutText<DtSpotColorTable>(s); };
    const Get_t spotText = [](const RecordAdjustmentTest& t) { return t.Text<DtSpotColorTable>(); };
    using P = PdColorProfileData;
    const Case cases[] = {
        {"a choice's code with an empty list", rgbLink, rgbLinkText, "BYPAPER", {}, true},
        {"a device-link profile", rgbLink, rgbLinkText, "Vivid", {{P::ProfileType_RgbDeviceLink, "Vivid"}}, true},
        {"a tone curve's name", rgbLink, rgbLinkText, "Vivid", {{P::ProfileType_ToneCurve, "Vivid"}}, false},
        {"a name in another letter case", rgbLink, rgbLinkText, "Vivid", {{P::ProfileType_RgbDeviceLink, "vivid"}},
         false},
        {"the first profile of the name decides",
         rgbLink,
         rgbLinkText,
         "Vivid",
         {{P::ProfileType_ToneCurve, "Vivid"}, {P::ProfileType_RgbDeviceLink, "Vivid"}},
         false},
        {"the empty code of NoSet", source, sourceText, "", {}, true},
        {"an unknown source profile", source, sourceText, "sRGB", {}, false},
        {"an alternative colour table", table, tableText, "Corp", {{P::ProfileType_AlternativeColorTable, "Corp"}},
         true},
        {"a spot colour table named as alternative table", table, tableText, "Corp",
         {{P::ProfileType_SpotColorTable, "Corp"}}, false},
        {"a spot colour table", spot, spotText, "Corp", {{P::ProfileType_SpotColorTable, "Corp"}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_record = PdGetCoreDefaults();
        const std::string before = c.get(*this);
        m_lists = DeviceLists();
        for (const auto& profile : c.profiles)
            AddColourProfile(profile.first, profile.second);
        c.put(*this, c.text);

        Adjust();

        EXPECT_EQ(c.get(*this), c.kept ? std::string(c.text) : before);
    }
}

TEST_F(RecordAdjustmentTest, TargetSettingsMustBeNamedByTheDevice)
{
    const std::string standard = Text<DtTargetSettings>();
    const struct {
        const char* what;
        std::vector<const char*> entries;
        const char* text;
        bool kept;
    } cases[] = {
        {"offered", {"Draft", "Proof"}, "Proof", true},
        {"not offered", {"Draft"}, "Proof", false},
        {"empty list", {}, "Proof", false},
        {"other letter case", {"proof"}, "Proof", false},
        {"the default", {}, standard.c_str(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_record = PdGetCoreDefaults();
        m_lists = DeviceLists();
        for (const char* entry : c.entries)
            AddTargetSettings(entry);
        PutText<DtTargetSettings>(c.text);

        Adjust();

        EXPECT_EQ(Text<DtTargetSettings>(), c.kept ? std::string(c.text) : standard);
    }
}

TEST_F(RecordAdjustmentTest, WithoutDeviceDataOnlyTheOptionsCount)
{
    SelectMainProfile(7);
    PutText<DtToneCurveImage>("Vivid");
    Put<DtTrimUnitProfileId>(3);
    Put<DtFaceUp>(PdFaceUp_False);
    Put<DtMediaTypeTray2>(8);
    m_options = FullyEquipped({Set<DtRelayUnit>(PdRelayUnit_None)});

    AdjustWithoutDeviceData();

    EXPECT_EQ(Get<DtFaceUp>(), PdFaceUp_True);
    EXPECT_EQ(Get<DtMediaTypeTray2>(), 0);
    EXPECT_EQ(Get<DtMainPaperProfileIndex>(), 7);
    EXPECT_EQ(Text<DtToneCurveImage>(), "Vivid");
    EXPECT_EQ(Get<DtTrimUnitProfileId>(), 3);
}

TEST_F(RecordAdjustmentTest, NullChangedListAdjustsAlikeAndAGivenListKeepsItsEntries)
{
    SelectMainProfile(7);
    Put<DtStaple>(1);
    Put<DtMediaTypeTray2>(3);
    m_options = FullyEquipped({Set<DtStapler>(PdStapler_None), Set<DtPaperSources>(PdPaperSources_None)});
    const PdCoreData start = m_record;

    Adjust(nullptr);
    const PdCoreData withoutList = m_record;
    EXPECT_FALSE(RecordIs(start));

    m_record = start;
    const PdDataTrait& earlier = m_record.Member<DtPageSize>();
    m_changed.push_back(earlier);
    Adjust();

    EXPECT_TRUE(RecordIs(withoutList));
    ASSERT_FALSE(m_changed.empty());
    EXPECT_EQ(m_changed.front().Get(), &earlier);
    EXPECT_TRUE(Lists<DtStaple>());
    EXPECT_TRUE(Lists<DtMediaTypeTray2>());
    EXPECT_TRUE(Lists<DtMainPaperProfileIndex>());
}
