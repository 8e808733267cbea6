/*
 * Checks when a difference between two job records may be ignored for a given feature. The base
 * fixture holds two records that start out equal, the installed units and the device's colour
 * defaults; a test changes some of these and asks PdIsEqualOrIrrelevantDiff about one feature at a
 * time. Two derived fixtures add what the user name and the custom page size need. Within a test,
 * later checks build on values put by earlier steps, so the order of the steps matters, while each
 * test starts with a new fixture.
 */
#include "core/options/irrelevant_difference.h"

#include <pwd.h>
#include <unistd.h>

#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/definitions/page_size_table.h"
#include "core/record/feature_list.h"

#include <gtest/gtest.h>

namespace {

using Flags_e = ColorManagementFeatureFlags_e;

// Keeps both sides of the comparison as members, so a test states only what differs from the core
// defaults.
class IrrelevantDifferenceTest : public ::testing::Test {
protected:
    IrrelevantDifferenceTest() : m_a(PdGetCoreDefaults()), m_b(PdGetCoreDefaults()) {}

    // Asks in one direction only. Passing null defaults stands for a job whose device defaults are
    // not known.
    template <class Dt>
    bool Same(const PdColorManagementDefaults* defaults, PdPluginMode_e mode = PdPluginModePrintDialog) const
    {
        return PdIsEqualOrIrrelevantDiff<Dt>(m_a, m_b, m_options, defaults, mode);
    }

    template <class Dt>
    bool Same(PdPluginMode_e mode = PdPluginModePrintDialog) const
    {
        return Same<Dt>(&m_defaults, mode);
    }

    // Both orders give the same answer for every rule; checking both catches a rule that looks
    // at one record's side only.
    template <class Dt>
    bool SameBothWays(const PdColorManagementDefaults* defaults) const
    {
        const bool forward = PdIsEqualOrIrrelevantDiff<Dt>(m_a, m_b, m_options, defaults, PdPluginModePrintDialog);
        const bool backward = PdIsEqualOrIrrelevantDiff<Dt>(m_b, m_a, m_options, defaults, PdPluginModePrintDialog);
        // A disagreement is recorded as a failure of its own, and the forward answer is still
        // returned so that the caller's check runs as well.
        EXPECT_EQ(forward, backward) << Dt::GetFeatureName();
        return forward;
    }

    // The cast lets enumerators and plain numbers go through one helper. It is static because the
    // static page size helpers further down call it on a record they are given.
    template <class Dt, class V>
    static void Put(PdCoreData& record, V value)
    {
        record.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(value));
    }

    // A device default as the device query leaves it: supplied, and not overwritten.
    template <class Dt, class V>
    void DeviceDefault(V value, Flags_e flags = Flags_e::FromDevice)
    {
        // The flags are assigned, not added, so a repeated call starts afresh. Writing the entry
        // directly also allows states that the setters do not leave, such as a value with only the
        // overwrite bit.
        m_defaults.Entry<Dt>().flags = flags;
        m_defaults.Entry<Dt>().value.SetVal(static_cast<typename Dt::CoreData_t>(value));
    }

    void Management(PdColorManagement_e a, PdColorManagement_e b)
    {
        Put<DtColorManagement>(m_a, a);
        Put<DtColorManagement>(m_b, b);
    }

    void Optional(PdUseColorDefaultOptionalSettings_e a, PdUseColorDefaultOptionalSettings_e b)
    {
        Put<DtUseColorDefaultOptionalSettings>(m_a, a);
        Put<DtUseColorDefaultOptionalSettings>(m_b, b);
    }

    PdCoreData m_a;
    PdCoreData m_b;
    PdInstallableOptions m_options;
    // Starts with no entry supplied, so passing it untouched tells the rules nothing about the
    // device.
    PdColorManagementDefaults m_defaults;
};

constexpr PdColorManagement_e sc_printerDefault = PdColorManagement_UsePrinterDefault;
constexpr PdColorManagement_e sc_manual = PdColorManagement_Manual;
// The names turn the switch into plain terms: True means that the printer's optional settings
// apply, False that the job's own values count.
constexpr PdUseColorDefaultOptionalSettings_e sc_optionalDefault = PdUseColorDefaultOptionalSettings_True;
constexpr PdUseColorDefaultOptionalSettings_e sc_optionalExplicit = PdUseColorDefaultOptionalSettings_False;

// --- Availability and equality --------------------------------------------------------------------

TEST_F(IrrelevantDifferenceTest, IdenticalRecordsAgreeInEveryFeatureWhateverOptionsDefaultsAndMode)
{
    // Values that are unavailable without the units and that own rules would look at.
    Put<DtStaple>(m_a, PdStaple_2StaplesWide);
    Put<DtColorManagement>(m_a, sc_manual);
    Put<DtPageSize>(m_a, sc_noPageSize);
    Put<DtUserAuthenticationUserName>(m_a, "someone");
    // Copied after the last Put, so both records hold the same unusual values.
    m_b = m_a;
    // Supplied by the device, but it must not turn two equal values into a difference.
    DeviceDefault<DtRGBConversion>(PdRGBConversion_Off);

    PdInstallableOptions stapler;
    stapler.Member<DtStapler>().SetVal(1);
    // Two sets of units, two states of the defaults and two modes give eight runs over the full
    // feature list. The casts give both pointers one type, which the braced list needs.
    for (const PdInstallableOptions* options : {&m_options, &stapler})
        for (const PdColorManagementDefaults* defaults : {static_cast<const PdColorManagementDefaults*>(nullptr),
                                                          static_cast<const PdColorManagementDefaults*>(&m_defaults)})
            for (PdPluginMode_e mode : {PdPluginModePrintDialog, PdPluginModePlix})
                PdCoreDataFeatures_t::ForEach([&](auto tag) {
                    using Dt = typename decltype(tag)::Trait_t;
                    EXPECT_TRUE(PdIsEqualOrIrrelevantDiff<Dt>(m_a, m_b, *options, defaults, mode))
                        << Dt::GetFeatureName();
                });
}

// A value that the installed units do not allow never takes effect, so two such values count as
// equal even though they differ.
TEST_F(IrrelevantDifferenceTest, StaplingDifferenceMattersOnlyWhileAStaplerIsInstalled)
{
    struct Case {
        PdStaple_e a;
        PdStaple_e b;
        bool stapler;
        bool same;
    };
    const Case cases[] = {
        // Both values forbidden without a stapler: neither reaches the job.
        {PdStaple_1StapleLeft, PdStaple_2StaplesWide, false, true},
        {PdStaple_1StapleLeft, PdStaple_2StaplesWide, true, false},
        // The default stays available without a stapler, the other value does not.
        {PdStaple_None, PdStaple_2StaplesWide, false, false},
        {PdStaple_2StaplesWide, PdStaple_None, false, false},
        {PdStaple_None, PdStaple_2StaplesWide, true, false},
        {PdStaple_1Staple, PdStaple_1Staple, true, true},
    };
    for (const Case& c : cases) {
        Put<DtStaple>(m_a, c.a);
        Put<DtStaple>(m_b, c.b);
        // Set in each round, because the options outlive the round and would otherwise keep the
        // stapler of the previous case.
        m_options.Member<DtStapler>().SetVal(c.stapler ? 1 : 0);
        // This asks in one direction only, which is why the table lists the pair with None in both
        // orders.
        EXPECT_EQ(Same<DtStaple>(), c.same) << c.a << " " << c.b << " stapler " << c.stapler;
    }
}

// Covers features without a rule of their own, for which unequal values are a real difference.
// Only one record is changed, so the values put here must differ from the core defaults.
TEST_F(IrrelevantDifferenceTest, EveryOtherDifferenceMatters)
{
    Put<DtDuplex>(m_b, PdDuplex_False);
    Put<DtGutter>(m_b, 50000);
    Put<DtPdfPassword>(m_b, "secret");
    EXPECT_FALSE(Same<DtDuplex>());
    EXPECT_FALSE(Same<DtGutter>());
    EXPECT_FALSE(Same<DtPdfPassword>());
}

// --- Colour settings under the printer's defaults --------------------------------------------------

TEST_F(IrrelevantDifferenceTest, BothJobsOnThePrintersDefaultsIgnoreTheManualValues)
{
    Management(sc_printerDefault, sc_printerDefault);
    Put<DtRGBConversion>(m_a, PdRGBConversion_Off);
    Put<DtRGBConversion>(m_b, PdRGBConversion_Source);
    // The other record keeps the core default profile, so the two sides do differ.
    Put<DtRGBSourceProfile>(m_b, "Press Source");
    EXPECT_TRUE(SameBothWays<DtRGBConversion>(nullptr));
    EXPECT_TRUE(SameBothWays<DtRGBConversion>(&m_defaults));
    EXPECT_TRUE(SameBothWays<DtRGBSourceProfile>(nullptr));

    // The optional settings follow their own switch, not colour management.
    Optional(sc_optionalExplicit, sc_optionalExplicit);
    // Colour management still stands at the printer's default for both jobs, yet this difference
    // counts.
    Put<DtPureBlack>(m_b, PdPureBlack_Off);
    EXPECT_FALSE(SameBothWays<DtPureBlack>(&m_defaults));
    // Only the optional switch changes. The same difference is now ignored, and no device defaults
    // are needed for that.
    Optional(sc_optionalDefault, sc_optionalDefault);
    EXPECT_TRUE(SameBothWays<DtPureBlack>(nullptr));
}

// With one job on the printer's default and the other manual, the manual value is compared with
// the device's default. The value stored in the default-side record plays no part: in the first
// case it is Off, the device's default and the manual value are both DeviceLink, and the answer is
// "same". When the stored value equals the device's default but the manual one does not, the
// answer is "different".
TEST_F(IrrelevantDifferenceTest, ValueRuleAcceptsTheDevicesDefaultAgainstTheDefaultSideOnly)
{
    struct Case {
        const char* what;
        PdColorManagement_e a;
        PdColorManagement_e b;
        PdRGBConversion_e valueA;
        PdRGBConversion_e valueB;
        bool withDefaults;
        Flags_e flags;
        bool same;
    };
    const Flags_e device = Flags_e::FromDevice;
    // The supplied bit, 1, and the overwrite bit, 2, together. A default in this state no longer
    // shows what the device itself would use.
    const auto overwritten = static_cast<Flags_e>(3);
    const Flags_e byUi = Flags_e::OverwrittenByUi;
    const Case cases[] = {
        {"manual value is the device default", sc_printerDefault, sc_manual, PdRGBConversion_Off,
         PdRGBConversion_DeviceLink, true, device, true},
        {"the same, sides exchanged", sc_manual, sc_printerDefault, PdRGBConversion_DeviceLink, PdRGBConversion_Off,
         true, device, true},
        {"overwritten in the panel", sc_printerDefault, sc_manual, PdRGBConversion_Off, PdRGBConversion_DeviceLink,
         true, overwritten, false},
        {"set by the panel only", sc_printerDefault, sc_manual, PdRGBConversion_Off, PdRGBConversion_DeviceLink, true,
         byUi, false},
        {"no defaults", sc_printerDefault, sc_manual, PdRGBConversion_Off, PdRGBConversion_DeviceLink, false, device,
         false},
        {"manual value is not the device default", sc_printerDefault, sc_manual, PdRGBConversion_DeviceLink,
         PdRGBConversion_Source, true, device, false},
        {"both manual", sc_manual, sc_manual, PdRGBConversion_Off, PdRGBConversion_DeviceLink, true, device, false},
    };
    for (const Case& c : cases) {
        Management(c.a, c.b);
        Put<DtRGBConversion>(m_a, c.valueA);
        Put<DtRGBConversion>(m_b, c.valueB);
        // The device's default is DeviceLink in every case; only its flags vary.
        DeviceDefault<DtRGBConversion>(PdRGBConversion_DeviceLink, c.flags);
        // The entry is filled in even when null is passed, so that case shows the result of having
        // no defaults at all, not of an empty entry.
        EXPECT_EQ(SameBothWays<DtRGBConversion>(c.withDefaults ? &m_defaults : nullptr), c.same) << c.what;
    }
}

// Names follow the same rule as choices, and the text has to match exactly: neither a change of
// case nor a longer name with the same beginning is accepted.
TEST_F(IrrelevantDifferenceTest, ToneCurveAgainstTheDevicesDefaultText)
{
    Optional(sc_optionalDefault, sc_optionalExplicit);
    DeviceDefault<DtToneCurveImage>("Press Curve");
    // Differs from the device's curve on purpose. This side uses the printer's settings, so its
    // stored text must not count.
    Put<DtToneCurveImage>(m_a, "OFF");
    Put<DtToneCurveImage>(m_b, "Press Curve");
    EXPECT_TRUE(SameBothWays<DtToneCurveImage>(&m_defaults));
    Put<DtToneCurveImage>(m_b, "press curve");
    EXPECT_FALSE(SameBothWays<DtToneCurveImage>(&m_defaults));
    Put<DtToneCurveImage>(m_b, "Press Curve 2");
    EXPECT_FALSE(SameBothWays<DtToneCurveImage>(&m_defaults));
}

// Between two manual jobs, a dependent setting counts only when both use the conversion it belongs
// to. If just one of them uses it, the difference in the conversion already tells the jobs apart.
TEST_F(IrrelevantDifferenceTest, DependentSettingMattersOnlyWhereItsConversionIsUsed)
{
    // Both manual: the device links count under device-link conversion only.
    Management(sc_manual, sc_manual);
    Put<DtRGBConversion>(m_a, PdRGBConversion_DeviceLink);
    Put<DtRGBConversion>(m_b, PdRGBConversion_Source);
    // Only one record gets these names, so each of the four settings differs from the core default
    // in the other record.
    Put<DtRGBDeviceLinkProfileImage>(m_a, "Link A");
    Put<DtRGBDeviceLinkProfileGraphics>(m_a, "Link A");
    Put<DtRGBDeviceLinkProfileText>(m_a, "Link A");
    Put<DtRGBSourceProfile>(m_a, "Source A");
    // The conversion itself must still be reported. Without that, ignoring the dependent settings
    // would make two different jobs look alike.
    EXPECT_FALSE(SameBothWays<DtRGBConversion>(&m_defaults));
    EXPECT_TRUE(SameBothWays<DtRGBDeviceLinkProfileImage>(&m_defaults));
    EXPECT_TRUE(SameBothWays<DtRGBDeviceLinkProfileGraphics>(&m_defaults));
    EXPECT_TRUE(SameBothWays<DtRGBDeviceLinkProfileText>(&m_defaults));
    EXPECT_TRUE(SameBothWays<DtRGBSourceProfile>(nullptr));

    // Now both jobs convert by source profile, so the same profile difference that was ignored
    // above counts, with or without device defaults.
    Put<DtRGBConversion>(m_a, PdRGBConversion_Source);
    EXPECT_FALSE(SameBothWays<DtRGBSourceProfile>(&m_defaults));
    EXPECT_FALSE(SameBothWays<DtRGBSourceProfile>(nullptr));
    EXPECT_TRUE(SameBothWays<DtRGBDeviceLinkProfileImage>(nullptr));  // neither job uses device links

    Put<DtRGBRenderingIntentText>(m_a, PdRGBRenderingIntentText_Perceptual);
    EXPECT_FALSE(SameBothWays<DtRGBRenderingIntentText>(&m_defaults));
    // With the conversion off on both sides nothing uses the intent, and the difference put above
    // loses its effect.
    Put<DtRGBConversion>(m_a, PdRGBConversion_Off);
    Put<DtRGBConversion>(m_b, PdRGBConversion_Off);
    EXPECT_TRUE(SameBothWays<DtRGBRenderingIntentText>(&m_defaults));
}

// One job follows the printer here, so its side is judged by what the device supplied. A
// difference is ignored only if the device supplied both the Source conversion and a source
// profile, and the manual job does not use its own profile. If any of this is missing, the
// difference counts, even when the manual job converts by device link.
TEST_F(IrrelevantDifferenceTest, DependentSettingAgainstTheDefaultSideNeedsTheDevicesConversion)
{
    struct Case {
        const char* what;
        PdRGBConversion_e deviceConversion;
        Flags_e conversionFlags;
        Flags_e profileFlags;
        PdRGBConversion_e explicitConversion;
        bool withDefaults;
        bool same;
    };
    const Flags_e device = Flags_e::FromDevice;
    const Flags_e byUi = Flags_e::OverwrittenByUi;
    const Case cases[] = {
        {"the manual job does not use its source profile", PdRGBConversion_Source, device, device,
         PdRGBConversion_DeviceLink, true, true},
        {"the manual job uses its source profile", PdRGBConversion_Source, device, device, PdRGBConversion_Source,
         true, false},
        {"the device does not convert by source profile", PdRGBConversion_DeviceLink, device, device,
         PdRGBConversion_DeviceLink, true, false},
        {"the device's conversion was overwritten", PdRGBConversion_Source, byUi, device, PdRGBConversion_DeviceLink,
         true, false},
        {"the device supplied no source profile", PdRGBConversion_Source, device, byUi, PdRGBConversion_DeviceLink,
         true, false},
        {"no defaults", PdRGBConversion_Source, device, device, PdRGBConversion_DeviceLink, false, false},
    };
    for (const Case& c : cases) {
        Management(sc_printerDefault, sc_manual);
        // The default-side record says Source in every case, yet the answers change with the
        // device's conversion: the record's own value is not what decides.
        Put<DtRGBConversion>(m_a, PdRGBConversion_Source);
        Put<DtRGBConversion>(m_b, c.explicitConversion);
        Put<DtRGBSourceProfile>(m_a, "Source A");
        Put<DtRGBSourceProfile>(m_b, "Source B");
        DeviceDefault<DtRGBConversion>(c.deviceConversion, c.conversionFlags);
        // Equal to the default-side record's profile and different from the manual one, so a
        // manual job that does use its profile differs from the device.
        DeviceDefault<DtRGBSourceProfile>("Source A", c.profileFlags);
        EXPECT_EQ(SameBothWays<DtRGBSourceProfile>(c.withDefaults ? &m_defaults : nullptr), c.same) << c.what;
    }
}

// The table counts only while spot colour is on. Both jobs use their own optional settings here,
// so the records alone decide.
TEST_F(IrrelevantDifferenceTest, SpotColourTableFollowsSpotColourUnderTheOptionalSettings)
{
    Optional(sc_optionalExplicit, sc_optionalExplicit);
    Put<DtSpotColor>(m_a, PdSpotColor_False);
    Put<DtSpotColor>(m_b, PdSpotColor_False);
    Put<DtSpotColorTable>(m_a, "Table A");
    EXPECT_TRUE(SameBothWays<DtSpotColorTable>(&m_defaults));
    Put<DtSpotColor>(m_a, PdSpotColor_True);
    Put<DtSpotColor>(m_b, PdSpotColor_True);
    EXPECT_FALSE(SameBothWays<DtSpotColorTable>(&m_defaults));

    // Colour management alone does not make the table irrelevant.
    Management(sc_printerDefault, sc_printerDefault);
    EXPECT_FALSE(SameBothWays<DtSpotColorTable>(&m_defaults));
}

// Both jobs use their own optional settings, but one holds the code "DEVICE" and the other a table
// by name. They mean the same table if the device supplied exactly that name.
TEST_F(IrrelevantDifferenceTest, PrinterDefaultAlternativeTableStandsForTheTableTheDeviceNamed)
{
    Optional(sc_optionalExplicit, sc_optionalExplicit);
    Put<DtAlternativeColorTable>(m_a, "DEVICE");
    Put<DtAlternativeColorTable>(m_b, "House Table");
    DeviceDefault<DtAlternativeColorTable>("House Table");
    EXPECT_TRUE(SameBothWays<DtAlternativeColorTable>(&m_defaults));
    // Supplied and later overwritten: the named table still stands behind "DEVICE".
    m_defaults.AlternativeColorTable.flags = static_cast<Flags_e>(3);
    EXPECT_TRUE(SameBothWays<DtAlternativeColorTable>(&m_defaults));
    // With the overwrite bit alone the device supplied no name, so there is nothing "DEVICE" could
    // stand for; the same holds when no defaults are passed.
    m_defaults.AlternativeColorTable.flags = Flags_e::OverwrittenByUi;
    EXPECT_FALSE(SameBothWays<DtAlternativeColorTable>(&m_defaults));
    EXPECT_FALSE(SameBothWays<DtAlternativeColorTable>(nullptr));

    // The supplied flag is restored first, so the two refusals below are due to the text in the
    // record and not to the flags.
    m_defaults.AlternativeColorTable.flags = Flags_e::FromDevice;
    Put<DtAlternativeColorTable>(m_a, "device");  // only the exact code stands for the device's table
    EXPECT_FALSE(SameBothWays<DtAlternativeColorTable>(&m_defaults));
    Put<DtAlternativeColorTable>(m_a, "Other Table");
    EXPECT_FALSE(SameBothWays<DtAlternativeColorTable>(&m_defaults));
}

// The switches differ throughout. This is ignored only when both jobs have manual colour
// management; one job on the printer's default is enough to make it count.
TEST_F(IrrelevantDifferenceTest, OptionalSettingsSwitchMattersUnlessBothJobsAreManual)
{
    Optional(sc_optionalDefault, sc_optionalExplicit);
    Management(sc_manual, sc_manual);
    EXPECT_TRUE(SameBothWays<DtUseColorDefaultOptionalSettings>(nullptr));
    Management(sc_printerDefault, sc_manual);
    EXPECT_FALSE(SameBothWays<DtUseColorDefaultOptionalSettings>(&m_defaults));
    Management(sc_printerDefault, sc_printerDefault);
    EXPECT_FALSE(SameBothWays<DtUseColorDefaultOptionalSettings>(&m_defaults));
}

// The records differ in the same way in both checks; only the calling mode decides whether that
// counts.
TEST_F(IrrelevantDifferenceTest, PdfxOutputIntentMattersOnlyToAPlugInHost)
{
    Put<DtPdfxOutputIntent>(m_b, PdPdfxOutputIntent_True);
    EXPECT_TRUE(Same<DtPdfxOutputIntent>(PdPluginModePrintDialog));
    EXPECT_FALSE(Same<DtPdfxOutputIntent>(PdPluginModePlix));
}

// --- The user name ----------------------------------------------------------------------------------

class PrintingUserTest : public IrrelevantDifferenceTest {
protected:
    // The installed source outlives the fixture, so it is removed here, where it also happens
    // after a failed check. Otherwise later tests would still get the dialog's user.
    ~PrintingUserTest() override { PdInstallPeerUserNameSource(nullptr); }

    // Static, so that its address is a plain function pointer that can be installed as the name
    // source.
    static bool DialogUser(std::string& name)
    {
        name = "dialog-user";
        return true;
    }

    // The login name of the real uid, read here without the code under test.
    static std::string PasswordUser()
    {
        const passwd* entry = ::getpwuid(::getuid());
        // getpwuid returns null for a user without an entry, and its result may be overwritten by
        // the next call, so the name is returned as a copy.
        return entry != nullptr && entry->pw_name != nullptr ? entry->pw_name : "";
    }

    // Does for the user name what SameBothWays does, but with a mode that the caller chooses,
    // since the mode affects where the user is looked up.
    bool SameName(const char* a, const char* b, PdPluginMode_e mode)
    {
        Put<DtUserAuthenticationUserName>(m_a, a);
        Put<DtUserAuthenticationUserName>(m_b, b);
        const bool forward = Same<DtUserAuthenticationUserName>(mode);
        EXPECT_EQ(forward, PdIsEqualOrIrrelevantDiff<DtUserAuthenticationUserName>(m_b, m_a, m_options, &m_defaults,
                                                                                   mode));
        return forward;
    }

    // Stands for whoever is printing, so comparing it with a real name needs a lookup of that
    // user.
    const char* const m_default = "\xFF";
};

TEST_F(PrintingUserTest, DefaultNameStandsForTheUserTheDialogReports)
{
    PdInstallPeerUserNameSource(&DialogUser);
    EXPECT_TRUE(SameName(m_default, "dialog-user", PdPluginModePrintDialog));
    EXPECT_FALSE(SameName(m_default, "other-user", PdPluginModePrintDialog));
    // Neither side holds the default name, so they are compared as plain text, and the dialog's
    // user does not help although one side names it.
    EXPECT_FALSE(SameName("dialog-user", "other-user", PdPluginModePrintDialog));
    // The plug-in call mode asks the system for the user, never the dialog.
    if (PasswordUser() != "dialog-user") {
        // Skipped when the account running the test really is called "dialog-user", because the
        // system lookup would then find the same name and the records would match.
        EXPECT_FALSE(SameName(m_default, "dialog-user", PdPluginModePlix));
    }
}

// No name source is installed here, so the print dialog mode falls back to the system's lookup and
// both modes agree.
TEST_F(PrintingUserTest, WithoutADialogThePrintingUserIsThePasswordEntryOfTheRealUser)
{
    const std::string user = PasswordUser();
    // The account running the test needs a password entry. Without one there is no name to
    // compare, so the test stops here.
    ASSERT_FALSE(user.empty());
    EXPECT_TRUE(SameName(m_default, user.c_str(), PdPluginModePrintDialog));
    EXPECT_TRUE(SameName(m_default, user.c_str(), PdPluginModePlix));
    EXPECT_FALSE(SameName(m_default, (user + "x").c_str(), PdPluginModePlix));
}

// --- The custom page size ---------------------------------------------------------------------------

class CustomPageSizeTest : public IrrelevantDifferenceTest {
protected:
    // Lengths in 1/10000 mm, as the record keeps them.
    static void Custom(PdCoreData& record, unsigned int width, unsigned int height, const char* name)
    {
        // This value marks the size as custom; only then do the extents and the name below
        // describe the paper.
        Put<DtPageSize>(record, sc_noPageSize);
        Put<DtCustomPageSizeWidth>(record, width);
        Put<DtCustomPageSizeHeight>(record, height);
        Put<DtPageSizeName>(record, name);
    }

    static void Standard(PdCoreData& record, PdPageSize_e size, const char* name)
    {
        Put<DtPageSize>(record, size);
        // An extent of 1, or 0.0001 mm, matches no real paper. A rule that read these fields for a
        // standard size, instead of looking the size up, would give wrong answers.
        Put<DtCustomPageSizeWidth>(record, 1);
        Put<DtCustomPageSizeHeight>(record, 1);
        Put<DtPageSizeName>(record, name);
    }

    // The three features answer alike; each is asked only where it differs, as only a difference
    // reaches the rule.
    bool SamePaper()
    {
        // Records whether any feature was asked, and keeps the latest answer for comparison with
        // the next one.
        bool answered = false;
        bool same = true;
        const auto ask = [&](auto tag) {
            using Dt = typename decltype(tag)::Trait_t;
            // Leaves only this call of the lambda, so the next feature is still asked.
            if (m_a.Member<Dt>() == m_b.Member<Dt>())
                return;
            const bool answer = SameBothWays<Dt>(nullptr);
            // The first answer has nothing to be compared with; each later one must agree with the
            // one before.
            if (answered) {
                EXPECT_EQ(answer, same) << Dt::GetFeatureName();
            }
            answered = true;
            same = answer;
        };
        PdTraitList<DtCustomPageSizeWidth, DtCustomPageSizeHeight, DtPageSizeName>::ForEach(ask);
        // If the records did not differ at all, the result would stay true without the rule having
        // been asked, and a test expecting the same paper would pass for nothing.
        EXPECT_TRUE(answered) << "the records differ in none of the three";
        return same;
    }
};

// Letter and Statement have whole-point extents, so their millimetre extents find them.
constexpr unsigned int sc_letterWidth = 2159000;
// 215.9 by 279.4 mm is 8.5 by 11 inches, or 612 by 792 points.
constexpr unsigned int sc_letterHeight = 2794000;

TEST_F(CustomPageSizeTest, CustomExtentOfTheStandardSizeIsTheSamePaper)
{
    Standard(m_a, PdPageSize_Letter, "ignored");
    Custom(m_b, sc_letterWidth, sc_letterHeight, "");
    EXPECT_TRUE(SamePaper());
    // Against a standard size only the extents count, so a custom name changes nothing.
    Custom(m_b, sc_letterWidth, sc_letterHeight, "My Letter");
    EXPECT_TRUE(SamePaper());
    // 1000 units are 0.1 mm, a little over a quarter of a point, and already enough to make it
    // another paper.
    Custom(m_b, sc_letterWidth, sc_letterHeight + 1000, "");
    EXPECT_FALSE(SamePaper());
    // 139.7 by 215.9 mm, or 396 by 612 points, is Statement. It differs from Letter here and
    // matches once the other record is switched to Statement below.
    Custom(m_b, 1397000, 2159000, "");
    EXPECT_FALSE(SamePaper());
    Standard(m_a, PdPageSize_Statement, "");
    EXPECT_TRUE(SamePaper());
}

// When both custom sizes have a name, the names alone decide: equal extents do not make "Flyer"
// and "Poster" the same, and different extents do not separate two sizes called "Flyer".
TEST_F(CustomPageSizeTest, TwoCustomSizesCompareByNameWhenBothHaveOne)
{
    Custom(m_a, 2000000, 2500000, "Flyer");
    Custom(m_b, 2000000, 2500000, "Poster");
    EXPECT_FALSE(SamePaper());
    Custom(m_b, 2100000, 2600000, "Flyer");
    EXPECT_TRUE(SamePaper());

    // One name empty: the extents decide, in whole micrometres.
    Custom(m_b, 2000000, 2500000, "");
    EXPECT_TRUE(SamePaper());
    // A unit is a tenth of a micrometre: 2000004 and 2000000 are both 200000 whole micrometres,
    // whereas 2000100 below is 200010.
    Custom(m_b, 2000004, 2500000, "");
    EXPECT_TRUE(SamePaper());
    Custom(m_b, 2000100, 2500000, "");
    EXPECT_FALSE(SamePaper());
    // Both names are empty now and therefore equal, but that does not count as a match by name:
    // the extents still decide, and the widths differ by 10 micrometres.
    Custom(m_a, 2000000, 2500000, "");
    EXPECT_FALSE(SamePaper());
}

// Two records with the same standard size are the same paper, whatever name or extent they carry.
TEST_F(CustomPageSizeTest, StandardSizesCompareByTheSizeAlone)
{
    Standard(m_a, PdPageSize_A4, "one");
    Standard(m_b, PdPageSize_A4, "two");
    Put<DtCustomPageSizeWidth>(m_b, 2000000);
    EXPECT_TRUE(SamePaper());
    Put<DtPageSize>(m_b, PdPageSize_A3);
    EXPECT_FALSE(SamePaper());
    // SamePaper never asks about the page size feature itself, so its own difference is checked
    // separately.
    EXPECT_FALSE(SameBothWays<DtPageSize>(nullptr));
}

}  // namespace
