/*
 * Checks how device colour defaults are stored, looked up and turned into the values a job gets.
 * The first tests cover a single profile entry, made of a kind and a name; the others cover the
 * defaults table, whose entries pair a value with flag bits. Setters fill that table,
 * GetDefaultsForCurrentJob picks the entries that apply to a job record, and IsDefault compares a
 * record with them. Expected job values are built with PdSetColorDefaultsResult and compared
 * through ExpectSame. Tests build their own objects and share only constants, so they can run in
 * any order.
 */
#include "core/options/color_management_defaults.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/paper/device_data_lists.h"

#include <gtest/gtest.h>

#include "tests/support/color_defaults_test_support.h"

namespace {

using Defaults = PdColorManagementDefaults;
using ToSet = PdColorManagementDefaults::DefaultsToSet;
using Flags_e = ColorManagementFeatureFlags_e;

// 124 bytes of "a" followed by "é" (two bytes): the cut must drop the whole character.
const std::string sc_longName = std::string(123, 'a') + "\xC3\xA9";


// Kind 0 is valid only without a name, a kind from 1 to 8 needs one, and a kind of 9 or more is
// invalid with or without a name. The table samples both ends of that range, 1 and 8, and the
// values just outside it.
TEST(ColorProfileData, ValidityFollowsKindAndName)
{
    struct Case {
        // A plain number, so the table can go past 8, the value of ProfileType_SpotColorTable.
        unsigned int kind;
        const char* name;
        bool valid;
    };
    const Case cases[] = {
        {0, "", true},      {0, "Named", false}, {1, "Vivid", true}, {1, "", false},  {5, "", false},
        {5, "Press", true}, {8, "Spot", true},   {9, "Spot", false}, {9, "", false}, {0xFFFFFFFF, "x", false},
    };
    for (const Case& c : cases) {
        PdColorProfileData profile;
        // The fields are written directly because the setters would not produce pairs such as kind
        // 0 with a name.
        profile.type = static_cast<PdColorProfileData::ProfileType_e>(c.kind);
        // strcpy checks no length, so a name added to the table has to fit profile.name together
        // with its terminator.
        std::strcpy(profile.name, c.name);
        EXPECT_EQ(profile.IsValid(), c.valid) << c.kind << " '" << c.name << "'";
    }
}

// The input is 125 bytes long: 123 letters and one two-byte character. The stored name must end
// before that character and not keep its first byte, which would leave broken UTF-8 behind.
TEST(ColorProfileData, EachSetterStoresItsKindAndTheNameCutAtAWholeCharacter)
{
    using P = PdColorProfileData;
    struct Case {
        // A member pointer lets one loop drive all eight setters, so a new setter needs only a new
        // row.
        void (P::*setter)(const char*);
        P::ProfileType_e kind;
    };
    const Case cases[] = {
        {&P::SetRgbDeviceLink, P::ProfileType_RgbDeviceLink},
        {&P::SetRgbSource, P::ProfileType_RgbSource},
        {&P::SetCmykDeviceLink, P::ProfileType_CmykDeviceLink},
        {&P::SetCmykTarget, P::ProfileType_CmykTarget},
        {&P::SetPrinter, P::ProfileType_Printer},
        {&P::SetToneCurve, P::ProfileType_ToneCurve},
        {&P::SetAlternativeColorTable, P::ProfileType_AlternativeColorTable},
        {&P::SetSpotColorTable, P::ProfileType_SpotColorTable},
    };
    for (const Case& c : cases) {
        // A new profile for each row, so a setter that stores no kind cannot pass on what the
        // previous row left.
        P profile;
        (profile.*c.setter)(sc_longName.c_str());
        EXPECT_EQ(profile.type, c.kind);
        EXPECT_EQ(std::string(profile.name), std::string(123, 'a'));
        // The cut leaves a non-empty name, so the entry must still count as valid.
        EXPECT_TRUE(profile.IsValid());
    }
    // Pins the number behind the last kind, because the validity test above uses a bare 8 as the
    // highest valid kind.
    EXPECT_EQ(static_cast<unsigned int>(P::ProfileType_SpotColorTable), 8u);
    P profile;
    EXPECT_EQ(profile.type, P::ProfileType_None);
    EXPECT_STREQ(profile.name, "");
}

// The search goes by name only and ignores the kind. It is case-sensitive, needs the whole name,
// and answers a null name with null.
TEST(ColorProfileData, ListFindsTheFirstExactName)
{
    PdColorProfiles_t profiles;
    profiles.emplace_back();
    profiles.back().SetToneCurve("Soft");
    profiles.emplace_back();
    profiles.back().SetRgbSource("Soft");
    // Both entries are called "Soft", so the address is what tells the first match from the
    // second.
    EXPECT_EQ(profiles.find("Soft"), &profiles.front());
    EXPECT_EQ(profiles.find("soft"), nullptr);
    EXPECT_EQ(profiles.find("Sof"), nullptr);
    EXPECT_EQ(profiles.find(nullptr), nullptr);
}

// The names the table takes from the option codes, as the device and the job know them.
TEST(ColorManagementDefaults, TableAgreesWithTheDefinitions)
{
    const Defaults fresh;
    // With nothing supplied by the device, the result holds just the table's built-in job values,
    // which are compared with the job list further down.
    const ToSet builtIn = Defaults::GetDefaultsForCurrentJob(PdGetCoreDefaults(), fresh);
    int twoValued = 0;
    int threeValued = 0;
    // The callback runs once for each table entry. Each info object has its own type, and the
    // constants are read from that type, hence the generic lambda and decltype.
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        using Dt = typename Info::Trait_t;
        const auto& definition = Dt::GetFeatureData();
        // Choices and names carry different value types, so the branch must be resolved at compile
        // time. A choice has to match the feature's definition exactly: same option count, and the
        // definition's default as both unset and built-in option. A name entry only has to point
        // at an existing option.
        if constexpr (Info::sc_isChoice) {
            EXPECT_EQ(definition.optionCount, Info::sc_optionCount) << Dt::GetFeatureName();
            EXPECT_EQ(definition.defaultIndex, Info::sc_unsetOption) << Dt::GetFeatureName();
            EXPECT_EQ(definition.defaultIndex, Info::sc_builtInOption) << Dt::GetFeatureName();
            // The comparison adds 1 or 0, so each counter ends as the number of choices with that
            // many options.
            twoValued += Info::sc_optionCount == 2;
            threeValued += Info::sc_optionCount == 3;
            EXPECT_EQ(fresh.Entry<Dt>().value.Val(), Info::sc_unsetOption);
        } else {
            EXPECT_LT(Info::sc_unsetOption, definition.optionCount) << Dt::GetFeatureName();
            EXPECT_LT(Info::sc_builtInOption, definition.optionCount) << Dt::GetFeatureName();
        }
        // Zero flags mean that the device supplied nothing and the panel overwrote nothing.
        EXPECT_EQ(fresh.Entry<Dt>().flags.Get(), 0u);
    });
    // 7 and 9 make 16 choices, which together with the 13 names below form the whole table. Adding
    // or removing an entry must change these numbers or the two lists.
    EXPECT_EQ(twoValued, 7);
    EXPECT_EQ(threeValued, 9);

    // What the name entries hold before the device supplies anything, in table order.
    const std::vector<std::string> unset = {"DEVICE", "DEVICE", "DEVICE", "DEVICE", "DEVICE", "DEVICE", "DEVICE",
                                            "DEVICE", "\xFE",   "\xFF",   "DEVICE", "OFF",    "_SAMEASIMAGE"};
    // What a job receives from the same untouched entries. The lists differ in the first six, the
    // device links: unset they hold "DEVICE", but the job gets "OFF".
    const std::vector<std::string> job = {"OFF",    "OFF",  "OFF",  "OFF",    "OFF", "OFF",         "DEVICE",
                                          "DEVICE", "\xFE", "\xFF", "DEVICE", "OFF", "_SAMEASIMAGE"};
    std::vector<std::string> unsetNames;
    std::vector<std::string> jobNames;
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        if constexpr (!Info::sc_isChoice) {
            unsetNames.push_back(fresh.Entry<typename Info::Trait_t>().value.Val());
            // Names follow the choices in the table while the names array starts at 0, so the
            // number of choices is subtracted: with 16 choices, table index 16 is name slot 0.
            jobNames.push_back(builtIn.names[Info::sc_index - Defaults::sc_choiceEntries]);
        }
    });
    EXPECT_EQ(unsetNames, unset);
    EXPECT_EQ(jobNames, job);
}

// A choice is taken only if it is below the feature's option count. PureBlack has three options,
// so 2 is taken and 3 is not; BlackOverprint has two, so 2 is already refused. A refused value
// must leave the entry as it was.
TEST(ColorManagementDefaults, ChoiceSettersTakeOnlyTheFeaturesOptions)
{
    struct Case {
        void (Defaults::*setter)(unsigned char);
        unsigned char value;
        bool taken;
    };
    const Case cases[] = {
        {&Defaults::SetPureBlack, 3, false},       {&Defaults::SetPureBlack, 2, true},
        {&Defaults::SetPureBlack, 0, true},        {&Defaults::SetPureBlack, 255, false},
        {&Defaults::SetBlackOverprint, 2, false},  {&Defaults::SetBlackOverprint, 1, true},
        {&Defaults::SetPdfxOutputIntent, 2, false}, {&Defaults::SetCompositeOverprint, 2, true},
    };
    for (const Case& c : cases) {
        Defaults defaults;
        // A copy taken before the call, so a refused value can be shown to change nothing in the
        // whole table and not just in its own entry.
        const Defaults before = defaults;
        (defaults.*c.setter)(c.value);
        const bool changed = !PdSameColorDefaultsEntries(defaults, before);
        EXPECT_EQ(changed, c.taken) << int(c.value);
        EXPECT_EQ(defaults.GotAnyDefault(), c.taken);
    }
    Defaults defaults;
    defaults.SetPureBlack(2);
    EXPECT_EQ(defaults.PureBlack.value.Val(), 2);
    EXPECT_EQ(defaults.PureBlack.flags.Get(), 1u);
    // Set adds a bit to those already there, unlike SetTo, which replaces them. The entry goes
    // from 1 to 3, and the next setter call may change the value but must keep the 2.
    defaults.PureBlack.flags.Set(Flags_e::OverwrittenByUi);
    defaults.SetPureBlack(1);
    EXPECT_EQ(defaults.PureBlack.flags.Get(), 3u) << "other bits stay";
    EXPECT_EQ(defaults.PureBlack.value.Val(), 1);
}

// Names are cut at 124 bytes, or earlier if the cut would split a UTF-8 character: 130 letters
// keep 124, while 123 letters and a two-byte character keep 123. Bytes that are not valid UTF-8,
// such as a run of 0xFF, are cut by count alone and not dropped, since the table uses such single
// bytes as option codes.
TEST(ColorManagementDefaults, NameSettersCutAt124BytesAndKeepNonUtf8Bytes)
{
    struct Case {
        std::string name;
        std::string stored;
    };
    const Case cases[] = {
        {"Press", "Press"},
        {sc_longName, std::string(123, 'a')},
        {std::string(130, 'b'), std::string(124, 'b')},
        {"\xFE", "\xFE"},
        {std::string(130, '\xFF'), std::string(124, '\xFF')},
        {"", ""},
    };
    for (const Case& c : cases) {
        Defaults defaults;
        defaults.SetDestinationProfile(c.name);
        EXPECT_EQ(std::string(defaults.DestinationProfile.value.Val()), c.stored);
        // Unlike the choice setters, a name setter refuses none of these inputs: even the empty
        // name marks the entry as supplied.
        EXPECT_EQ(defaults.DestinationProfile.flags.Get(), 1u) << "no check";
    }
}

// UnsetAll resets the object it is called on, values and flags alike. In the object passed to it,
// only the overwrite bit goes; the values and the other flag bits stay.
TEST(ColorManagementDefaults, UnsetAllClearsItsOwnEntriesAndOnlyTheOverwriteMarksOfTheOther)
{
    Defaults own;
    own.SetRGBConversion(0);
    own.SetToneCurveImage("Soft");
    Defaults other;
    other.SetRGBConversion(1);
    other.RGBConversion.flags.Set(Flags_e::OverwrittenByUi);
    other.SetToneCurveImage("Hard");
    // Only the overwrite bit is set here, so this entry must end with no flags at all.
    other.SpotColor.flags.SetTo(Flags_e::OverwrittenByUi);
    // All three low bits are set. Removing the overwrite bit, 2, leaves 5, which shows that a bit
    // this test does not name survives too.
    other.PureBlack.flags.SetTo(static_cast<Flags_e>(7));

    own.UnsetAll(&other);
    EXPECT_FALSE(own.GotAnyDefault());
    // The value returns to the unset option and does not stay at the 0 set above.
    EXPECT_EQ(own.RGBConversion.value.Val(), 2);
    EXPECT_STREQ(own.ToneCurveImage.value.Val(), "OFF");
    EXPECT_EQ(other.RGBConversion.flags.Get(), 1u);
    EXPECT_EQ(other.RGBConversion.value.Val(), 1);
    EXPECT_EQ(other.ToneCurveImage.flags.Get(), 1u);
    EXPECT_STREQ(other.ToneCurveImage.value.Val(), "Hard");
    EXPECT_EQ(other.SpotColor.flags.Get(), 0u);
    EXPECT_EQ(other.PureBlack.flags.Get(), 5u);
    EXPECT_TRUE(other.GotAnyDefault());
}


// Compares two results entry by entry, so a failure names the case and the entry instead of just
// saying that the results differ.
void ExpectSame(const ToSet& actual, const ToSet& expected, const char* what)
{
    for (std::size_t k = 0; k < Defaults::sc_choiceEntries; ++k)
        EXPECT_EQ(actual.values[k], expected.values[k]) << what << ", choice entry " << k;
    for (std::size_t k = 0; k < Defaults::sc_nameEntries; ++k) {
        const std::string a = actual.names[k] ? actual.names[k] : "(none)";
        const std::string e = expected.names[k] ? expected.names[k] : "(none)";
        // Reports the index within the whole table: the first name slot is printed as 16, right
        // after the choices.
        EXPECT_EQ(a, e) << what << ", name entry " << (k + Defaults::sc_choiceEntries);
    }
}

// Without device defaults, the result does not depend on the job: neither its two switches nor its
// own conversion value changes it.
TEST(ColorManagementDefaults, FreshDefaultsGiveTheBuiltInJobValuesWhateverTheJob)
{
    ToSet expected;
    PdSetColorDefaultsResult<DtRGBDeviceLinkProfileImage>(expected, "OFF");
    PdSetColorDefaultsResult<DtRGBDeviceLinkProfileText>(expected, "OFF");
    PdSetColorDefaultsResult<DtRGBDeviceLinkProfileGraphics>(expected, "OFF");
    PdSetColorDefaultsResult<DtCMYKDeviceLinkProfileImage>(expected, "OFF");
    PdSetColorDefaultsResult<DtCMYKDeviceLinkProfileText>(expected, "OFF");
    PdSetColorDefaultsResult<DtCMYKDeviceLinkProfileGraphics>(expected, "OFF");
    PdSetColorDefaultsResult<DtRGBSourceProfile>(expected, "DEVICE");
    PdSetColorDefaultsResult<DtCMYKSimulationProfile>(expected, "DEVICE");
    PdSetColorDefaultsResult<DtDestinationProfile>(expected, "\xFE");
    PdSetColorDefaultsResult<DtSpotColorTable>(expected, "\xFF");
    PdSetColorDefaultsResult<DtAlternativeColorTable>(expected, "DEVICE");
    PdSetColorDefaultsResult<DtToneCurveImage>(expected, "OFF");
    PdSetColorDefaultsResult<DtToneCurveTextGraphics>(expected, "_SAMEASIMAGE");
    // The choices are not set in this test: a new ToSet already holds their built-in values. These
    // two checks confirm that for the conversions before the object serves as the expectation.
    EXPECT_EQ(expected.Value<DtRGBConversion>(), 2u);
    EXPECT_EQ(expected.Value<DtCMYKConversion>(), 2u);

    const Defaults fresh;
    // Runs all four combinations of the two switches.
    for (unsigned char management : {0, 1})
        for (unsigned char optional : {0, 1}) {
            PdCoreData record = PdGetCoreDefaults();
            record.Member<DtColorManagement>().SetVal(management);
            record.Member<DtUseColorDefaultOptionalSettings>().SetVal(optional);
            // A job value other than the built-in 2. It must not find its way into the result.
            record.Member<DtRGBConversion>().SetVal(0);
            ExpectSame(Defaults::GetDefaultsForCurrentJob(record, fresh), expected, "fresh defaults");
        }
}

// Management 0 lets the conversions and the settings that depend on them through, and optional 1
// lets the optional entries through. A dependent setting also needs a supplied conversion that
// uses it: 1 uses the device links, while 2 uses the source or simulation profile with its intents
// or paper simulation. The destination is decided only when both conversions are supplied: it is
// left to the device's entry if both are 2, and becomes "\xFF" otherwise.
TEST(ColorManagementDefaults, JobTakesTheDeviceDefaultsThatApply)
{
    struct Case {
        const char* what;
        unsigned char management;
        unsigned char optional;
        std::function<void(Defaults&)> device;
        std::function<void(ToSet&)> expected;  // applied to a result that leaves everything
    };
    // Supplies all thirteen settings that depend on a conversion but neither conversion, so each
    // case can show which of them its own conversions let through.
    const auto everyDependent = [](Defaults& d) {
        d.SetRGBDeviceLinkProfileImage("LinkI");
        d.SetRGBDeviceLinkProfileText("LinkT");
        d.SetRGBDeviceLinkProfileGraphics("LinkG");
        d.SetRGBSourceProfile("sRGB");
        d.SetRGBRenderingIntentImage(0);
        d.SetRGBRenderingIntentText(1);
        d.SetRGBRenderingIntentGraphics(0);
        d.SetCMYKDeviceLinkProfileImage("CLinkI");
        d.SetCMYKDeviceLinkProfileText("CLinkT");
        d.SetCMYKDeviceLinkProfileGraphics("CLinkG");
        d.SetCMYKSimulationProfile("Fogra");
        d.SetPaperSimulation(1);
        d.SetDestinationProfile("Press");
    };
    const Case cases[] = {
        {"only the RGB conversion", 0, 1, [](Defaults& d) { d.SetRGBConversion(1); },
         [](ToSet& e) { PdSetColorDefaultsResult<DtRGBConversion>(e, 1); }},
        {"device links on both sides", 0, 1,
         [&](Defaults& d) {
             everyDependent(d);
             d.SetRGBConversion(1);
             d.SetCMYKConversion(1);
         },
         [](ToSet& e) {
             PdSetColorDefaultsResult<DtRGBConversion>(e, 1);
             PdSetColorDefaultsResult<DtCMYKConversion>(e, 1);
             PdSetColorDefaultsResult<DtRGBDeviceLinkProfileImage>(e, "LinkI");
             PdSetColorDefaultsResult<DtRGBDeviceLinkProfileText>(e, "LinkT");
             PdSetColorDefaultsResult<DtRGBDeviceLinkProfileGraphics>(e, "LinkG");
             PdSetColorDefaultsResult<DtCMYKDeviceLinkProfileImage>(e, "CLinkI");
             PdSetColorDefaultsResult<DtCMYKDeviceLinkProfileText>(e, "CLinkT");
             PdSetColorDefaultsResult<DtCMYKDeviceLinkProfileGraphics>(e, "CLinkG");
             // The device did supply "Press", but with conversions other than 2 on both sides the
             // fixed code takes its place.
             PdSetColorDefaultsResult<DtDestinationProfile>(e, "\xFF");
         }},
        {"source and simulation", 0, 1,
         [&](Defaults& d) {
             everyDependent(d);
             d.SetRGBConversion(2);
             d.SetCMYKConversion(2);
         },
         [](ToSet& e) {
             PdSetColorDefaultsResult<DtRGBConversion>(e, 2);
             PdSetColorDefaultsResult<DtCMYKConversion>(e, 2);
             PdSetColorDefaultsResult<DtRGBSourceProfile>(e, "sRGB");
             PdSetColorDefaultsResult<DtRGBRenderingIntentImage>(e, 0);
             PdSetColorDefaultsResult<DtRGBRenderingIntentText>(e, 1);
             PdSetColorDefaultsResult<DtRGBRenderingIntentGraphics>(e, 0);
             PdSetColorDefaultsResult<DtCMYKSimulationProfile>(e, "Fogra");
             PdSetColorDefaultsResult<DtPaperSimulation>(e, 1);
             PdSetColorDefaultsResult<DtDestinationProfile>(e, "Press");
         }},
        {"conversions 1 and 2 name no destination", 0, 1,
         [](Defaults& d) {
             d.SetRGBConversion(1);
             d.SetCMYKConversion(2);
             d.SetDestinationProfile("Press");
         },
         [](ToSet& e) {
             PdSetColorDefaultsResult<DtRGBConversion>(e, 1);
             PdSetColorDefaultsResult<DtCMYKConversion>(e, 2);
             PdSetColorDefaultsResult<DtDestinationProfile>(e, "\xFF");
         }},
        {"conversions 2 and 1 name no destination", 0, 1,
         [](Defaults& d) {
             d.SetRGBConversion(2);
             d.SetCMYKConversion(1);
         },
         [](ToSet& e) {
             PdSetColorDefaultsResult<DtRGBConversion>(e, 2);
             PdSetColorDefaultsResult<DtCMYKConversion>(e, 1);
             // No destination was supplied in this case, so the code must come from the pair of
             // conversions and not from the device's entry.
             PdSetColorDefaultsResult<DtDestinationProfile>(e, "\xFF");
         }},
        {"both 2 without a destination default", 0, 1,
         [](Defaults& d) {
             // With both at 2 the destination follows the device's entry. As that was not
             // supplied, the expectation below leaves the destination untouched.
             d.SetRGBConversion(2);
             d.SetCMYKConversion(2);
         },
         [](ToSet& e) {
             PdSetColorDefaultsResult<DtRGBConversion>(e, 2);
             PdSetColorDefaultsResult<DtCMYKConversion>(e, 2);
         }},
        {"conversion off", 0, 1,
         [&](Defaults& d) {
             everyDependent(d);
             d.SetRGBConversion(0);
             d.SetCMYKConversion(0);
         },
         [](ToSet& e) {
             PdSetColorDefaultsResult<DtRGBConversion>(e, 0);
             PdSetColorDefaultsResult<DtCMYKConversion>(e, 0);
             PdSetColorDefaultsResult<DtDestinationProfile>(e, "\xFF");
         }},
        {"dependents without their conversion", 0, 1, everyDependent, [](ToSet&) {}},
        {"manual settings take no conversion", 1, 1,
         [&](Defaults& d) {
             // The same input as in the source and simulation case. Only the management switch
             // differs, and it alone must block everything.
             everyDependent(d);
             d.SetRGBConversion(2);
             d.SetCMYKConversion(2);
         },
         [](ToSet&) {}},
        {"optional entries", 1, 1,
         [](Defaults& d) {
             d.SetToneCurveImage("Soft");
             d.SetToneCurveTextGraphics("Hard");
             d.SetPureBlack(1);
             d.SetBlackOverprint(1);
             d.SetGrayReplacementRgb(0);
             d.SetGrayReplacementCmyk(1);
             d.SetCompositeOverprint(2);
             // Spot colour is off here, yet the spot colour table below is still expected in the
             // result: the optional entries are taken one by one and do not depend on each other.
             d.SetSpotColor(0);
             d.SetSpotColorTable("Spots");
             d.SetAlternativeColorTable("Alt");
             d.SetUseEmbeddedProfileRgb(0);
             d.SetUseEmbeddedProfileCmyk(1);
             d.SetRGBSimulation(1);
             d.SetPdfxOutputIntent(1);
         },
         [](ToSet& e) {
             PdSetColorDefaultsResult<DtToneCurveImage>(e, "Soft");
             PdSetColorDefaultsResult<DtToneCurveTextGraphics>(e, "Hard");
             PdSetColorDefaultsResult<DtPureBlack>(e, 1);
             PdSetColorDefaultsResult<DtBlackOverprint>(e, 1);
             PdSetColorDefaultsResult<DtGrayReplacementRgb>(e, 0);
             PdSetColorDefaultsResult<DtGrayReplacementCmyk>(e, 1);
             PdSetColorDefaultsResult<DtCompositeOverprint>(e, 2);
             PdSetColorDefaultsResult<DtSpotColor>(e, 0);
             PdSetColorDefaultsResult<DtSpotColorTable>(e, "Spots");
             PdSetColorDefaultsResult<DtAlternativeColorTable>(e, "Alt");
             PdSetColorDefaultsResult<DtUseEmbeddedProfileRgb>(e, 0);
             PdSetColorDefaultsResult<DtUseEmbeddedProfileCmyk>(e, 1);
             PdSetColorDefaultsResult<DtRGBSimulation>(e, 1);
             PdSetColorDefaultsResult<DtPdfxOutputIntent>(e, 1);
         }},
        {"optional entries while the optional settings are off", 0, 0,
         [](Defaults& d) {
             d.SetToneCurveImage("Soft");
             d.SetPureBlack(1);
             d.SetRGBConversion(0);
         },
         [](ToSet& e) {
             // Only the conversion passes, since the optional switch is 0. With the CMYK
             // conversion not supplied, the destination is not decided either.
             PdSetColorDefaultsResult<DtRGBConversion>(e, 0);
         }},
    };
    for (const Case& c : cases) {
        Defaults defaults;
        c.device(defaults);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtColorManagement>().SetVal(c.management);
        record.Member<DtUseColorDefaultOptionalSettings>().SetVal(c.optional);
        // Starts from a result that changes nothing, so an entry that a case does not list is
        // checked to be left alone.
        ToSet expected = PdLeaveAllColorDefaults();
        c.expected(expected);
        ExpectSame(Defaults::GetDefaultsForCurrentJob(record, defaults), expected, c.what);
    }
}

// The feature name of one of the record's colour-management members; "?" for another feature.
std::string EntryName(const PdCoreData& record, const PdDataTraitReference& reference)
{
    // Stays "?" when no table entry matches, which makes a reference to an unrelated feature
    // visible in the compared list.
    std::string name = "?";
    PdForEachColorManagementEntry([&](auto info) {
        using Dt = typename decltype(info)::Trait_t;
        if (reference == PdDataTraitReference(record.Member<Dt>()))
            name = Dt::GetFeatureName();
    });
    return name;
}

// IsDefault compares only the settings the job really uses and only the entries the device
// supplied. It returns true when none differs, and otherwise lists the differing ones in a fixed
// order.
TEST(ColorManagementDefaults, IsDefaultListsTheDifferingFeaturesInComparisonOrder)
{
    struct Case {
        const char* what;
        unsigned char management;
        unsigned char optional;
        unsigned char rgb;   // the job's conversions
        unsigned char cmyk;
        bool includePdfx;
        std::vector<std::string> mismatches;
        bool result;
    };
    // The device's defaults differ from the default record in every entry.
    Defaults device;
    device.SetRGBConversion(1);
    device.SetCMYKConversion(1);
    device.SetRGBDeviceLinkProfileImage("LinkI");
    device.SetRGBDeviceLinkProfileText("LinkT");
    device.SetRGBSourceProfile("sRGB");
    device.SetRGBRenderingIntentGraphics(0);
    device.SetCMYKDeviceLinkProfileGraphics("CLinkG");
    device.SetCMYKSimulationProfile("Fogra");
    device.SetPaperSimulation(1);
    device.SetDestinationProfile("Press");
    device.SetToneCurveTextGraphics("Hard");
    device.SetSpotColorTable("Spots");
    device.SetRGBSimulation(1);
    device.SetPdfxOutputIntent(1);
    // With device links both conversions equal the device's 1, so only the three supplied links
    // differ; the RGB graphics link was never supplied and is not listed. With both at 2, the
    // conversions differ as well and the destination joins the list. An RGB conversion of 3 ends
    // the colour comparison at once: the CMYK conversion of 2 also differs from the device's 1 but
    // is not reported.
    const Case cases[] = {
        {"the printer's defaults in force", 0, 1, 2, 2, true, {}, true},
        {"device links", 1, 1, 1, 1, false,
         {"RGBDeviceLinkProfileImage", "RGBDeviceLinkProfileText", "CMYKDeviceLinkProfileGraphics"},
         false},
        {"source and simulation", 1, 1, 2, 2, false,
         {"RGBConversion", "RGBSourceProfile", "RGBRenderingIntentGraphics", "CMYKConversion",
          "CMYKSimulationProfile", "PaperSimulation", "DestinationProfile"},
         false},
        {"conversions off", 1, 1, 0, 0, false, {"RGBConversion", "CMYKConversion"}, false},
        {"an RGB conversion out of range", 1, 1, 3, 2, false, {"RGBConversion"}, false},
        {"a CMYK conversion out of range", 1, 1, 0, 7, false, {"RGBConversion", "CMYKConversion"}, false},
        {"optional settings", 0, 0, 2, 2, false, {"ToneCurveTextGraphics", "SpotColorTable", "RGBSimulation"}, false},
        {"optional settings with the output intent", 0, 0, 2, 2, true,
         {"ToneCurveTextGraphics", "SpotColorTable", "RGBSimulation", "PdfxOutputIntent"}, false},
    };
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtColorManagement>().SetVal(c.management);
        record.Member<DtUseColorDefaultOptionalSettings>().SetVal(c.optional);
        record.Member<DtRGBConversion>().SetVal(c.rgb);
        record.Member<DtCMYKConversion>().SetVal(c.cmyk);
        // The list starts with an unrelated reference. IsDefault has to empty it first, or the
        // names would begin with "?".
        std::list<PdDataTraitReference> mismatches = {record.Member<DtStaple>()};
        EXPECT_EQ(device.IsDefault(record, c.includePdfx, mismatches), c.result) << c.what;
        std::vector<std::string> names;
        for (const PdDataTraitReference& reference : mismatches)
            names.push_back(EntryName(record, reference));
        // Comparing whole vectors checks the order too, not just which features are listed.
        EXPECT_EQ(names, c.mismatches) << c.what;
    }
    // Without any device default nothing differs.
    PdCoreData record = PdGetCoreDefaults();
    // Manual management and explicit optional settings make every group count, so true can only
    // come from the device having supplied nothing.
    record.Member<DtColorManagement>().SetVal(1);
    record.Member<DtUseColorDefaultOptionalSettings>().SetVal(0);
    std::list<PdDataTraitReference> none;
    EXPECT_TRUE(Defaults().IsDefault(record, true, none));
}

}  // namespace
