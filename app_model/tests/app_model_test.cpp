/*
 * Checks a PdAppModel that has not been started: what its getters hand out, how its settings and
 * host record lie in memory, and which values construction leaves. No test here calls
 * InitializePrinterDriverApp, so the expected values are those of construction plus what the test
 * itself sets. The host tests need no model and work on a HostRecord or HostData alone. The last
 * two tests cover PdGetAppModel, whose answer ScopedAppModel objects replace for the length of a
 * block.
 */
#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include "core/defaults/core_defaults.h"
#include "tests/support/scoped_app_model.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// The distance in bytes from `holder` to `field`, negative if the field lies before it.
// Subtracting unsigned char pointers makes the unit one byte whatever the objects' types are. Both
// must lie in the same object for the result to mean anything.
std::ptrdiff_t OffsetIn(const void* holder, const void* field)
{
    return static_cast<const unsigned char*>(field) - static_cast<const unsigned char*>(holder);
}

}  // namespace

TEST(PrinterDriverApp, GettersReturnTheHeldObjectsNotCopies)
{
    auto model = std::make_unique<PdAppModel>();
    // The const getters are chosen only through a const reference; a call on `*model` itself picks
    // the writable ones.
    const PdAppModel& constModel = *model;

    model->GetCoreData().Member<DtPageSize>().Set(PdPageSize_A3);
    model->GetInstallableOptions().Member<DtStapler>().SetVal(1);
    model->GetCurrentLanguage().Set(PdLanguage_German);
    model->GetHostData().Member<DtManualPrinterIp>().Set("192.0.2.7");

    // One address from both getters means one held record, so the values written through the
    // writable side must show on the const side below.
    EXPECT_EQ(&constModel.GetCoreData(), &model->GetCoreData());
    EXPECT_EQ(constModel.GetCoreData().Member<DtPageSize>().Enum(), PdPageSize_A3);
    EXPECT_EQ(constModel.GetInstallableOptions().Member<DtStapler>().Val(), 1u);
    EXPECT_EQ(constModel.GetCurrentLanguage().Enum(), PdLanguage_German);
    EXPECT_STREQ(constModel.GetHostData().Member<DtManualPrinterIp>().Val(), "192.0.2.7");
}

TEST(PrinterDriverApp, OneByteSettingsAreConsecutiveInTheirOrder)
{
    auto model = std::make_unique<PdAppModel>();
    const PdAppModel& a = *model;
    // The order of this array is the rule under test: entry i must lie i bytes behind the
    // language.
    const void* settings[] = {
        &a.GetCurrentLanguage(),     &a.GetCurrentMeasureUnit(), &a.GetKeyChain(),
        &a.GetSecurePrintPwDialog(), &a.GetAllowChangeUserName(), &a.GetAllowChangeAuthPw(),
        &a.GetGatherOnStartup(),     &a.GetKeepAuthSettings(),
    };
    // With eight entries i runs from 1 to 7; the key chain at index 2, for example, must be 2
    // bytes in. A setting that grows beyond one byte, or a new one put in between, moves all those
    // behind it.
    for (std::size_t i = 1; i < sizeof settings / sizeof settings[0]; ++i)
        EXPECT_EQ(OffsetIn(settings[0], settings[i]), static_cast<std::ptrdiff_t>(i)) << i;
}

TEST(PrinterDriverApp, HostDataFieldsFollowEachOtherInRecordOrder)
{
    const PdAppModel::HostRecord host;
    struct Field {
        const void* address;
        std::ptrdiff_t offset;
    };
    // Each offset is the one before plus that field's size, with no padding. The address text
    // starts at 1 and the MAC address at 514, which gives the text 513 bytes; the MAC address
    // takes 6, so the next field starts at 520.
    const Field fields[] = {
        {&host.Member<DtTargetRipMode>(), 0},
        {&host.Member<DtManualPrinterIp>(), 1},
        {&host.GetMacAddress(), 514},
        {&host.Member<DtSnmpV3EncryptionAlgorithm>(), 520},
        {&host.Member<DtSnmpV3AuthenticationMethod>(), 521},
        {&host.Member<DtSnmpV3ReadUserAuthPw>(), 522},
        {&host.Member<DtSnmpV3ReadUserPrivPw>(), 555},
        {&host.Member<DtSnmpV3SecurityLevel>(), 588},
        {&host.Member<DtSnmpV3ContextName>(), 589},
        {&host.Member<DtSnmpV3ReadUserName>(), 653},
        {&host.Member<DtSnmpV12ReadCommunityName>(), 686},
        {&host.Member<DtSnmpVersion>(), 702},
    };
    for (const Field& field : fields)
        EXPECT_EQ(OffsetIn(&host, field.address), field.offset);
    // The last field starts at 702 and takes one byte, so a size of 703 rules out padding or a
    // further field at the end.
    EXPECT_EQ(sizeof(PdAppModel::HostRecord), 703u);
}

TEST(PrinterDriverApp, HostDataReachesItsFixedFieldsAndKeepsTheHostNameBeside)
{
    PdAppModel::HostData host;
    // Equal addresses show that Member reaches into the held record and not into a copy of it.
    EXPECT_EQ(&host.Member<DtSnmpVersion>(), &host.GetRecord().Member<DtSnmpVersion>());
    const unsigned char mac[6] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    host.SetMacAddress(mac);
    host.SetHostName(L"printer.example");
    // A copy has to carry both parts: the fixed record with the MAC address, and the host name,
    // which has no place in that record.
    const PdAppModel::HostData copy = host;
    EXPECT_EQ(std::memcmp(copy.GetMacAddress(), mac, 6), 0);
    EXPECT_EQ(copy.GetHostName(), L"printer.example");
}

TEST(PrinterDriverApp, EffectiveHostNameIsTheTrimmedManualAddressOnlyInManualMode)
{
    struct Case {
        PdTargetRipMode_e mode;
        const char* manual;
        const wchar_t* expected;
    };
    // In ByPort mode the manual address is ignored although it is set. In Manual mode blanks and
    // tabs go from both ends, the UTF-8 bytes c3 a4 become the one character U+00E4, and an empty
    // address gives an empty name, with no fallback to "queue-host".
    const Case cases[] = {
        {PdTargetRipMode_ByPort, " 192.0.2.1 ", L"queue-host"},
        {PdTargetRipMode_Manual, " \t192.0.2.1  ", L"192.0.2.1"},
        {PdTargetRipMode_Manual, "drucker-\xc3\xa4.example", L"drucker-\u00e4.example"},
        {PdTargetRipMode_Manual, "", L""},
    };
    for (const Case& c : cases) {
        PdAppModel::HostData host;
        host.SetHostName(L"queue-host");
        host.Member<DtTargetRipMode>().Set(c.mode);
        host.Member<DtManualPrinterIp>().Set(c.manual);
        EXPECT_EQ(host.GetEffectiveHostName(), c.expected) << c.manual;
    }
}

TEST(PrinterDriverApp, HostDataTextsKeepTheirFieldSize)
{
    PdAppModel::HostRecord host;
    const char longCommunity[] = "a-community-name-longer-than-fifteen";
    // The text has 36 characters and the field 16 bytes, so the first 15 characters stay and the
    // last byte holds the terminator.
    host.Member<DtSnmpV12ReadCommunityName>().Set(longCommunity);
    EXPECT_STREQ(host.Member<DtSnmpV12ReadCommunityName>().Val(), "a-community-nam");
    // The neighbour behind the 16-byte field is untouched.
    EXPECT_EQ(host.Member<DtSnmpVersion>().Val(), 0u);
}

TEST(PrinterDriverApp, ConstructionGivesTheDefaultsOfAModelNotYetStarted)
{
    const auto model = std::make_unique<PdAppModel>();
    const PdAppModel& m = *model;
    // Comparing the raw bytes of the whole record also covers the fields that have no check of
    // their own here.
    EXPECT_EQ(std::memcmp(m.GetCoreData().GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);
    EXPECT_EQ(m.GetStartMode(), 0);
    EXPECT_EQ(m.GetTargetPdl(), 1);
    EXPECT_EQ(m.GetSetDepth(), 0u);
    EXPECT_TRUE(m.GetUndoHistory().empty());
    EXPECT_TRUE(m.GetUiModeFlags().IsEqual(PdAppModel::UiModeFlags_t()));
    EXPECT_EQ(m.GetPlixMode(), 0);
    EXPECT_FALSE(m.IsReadOnlyMode());
    EXPECT_TRUE(m.GetRealPrinterName().empty() && m.GetUiPrinterName().empty() && m.GetPpdFileName().empty());
    EXPECT_TRUE(m.GetTrimmingProfileList().empty() && m.GetTargetSettingsList().empty() &&
                m.GetNormalPaperList().empty() && m.GetTrimLinePaperList().empty() &&
                m.GetPaperProfileList().empty() && m.GetColorProfileList().empty());
    EXPECT_EQ(m.GetColorManagementDefaults().Entry<DtPureBlack>().flags.Get(), 0u);
    EXPECT_EQ(m.GetColorManagementDefaults().Entry<DtDestinationProfile>().flags.Get(), 0u);
    EXPECT_FALSE(m.GetMediaInformation().trays[0].targetPaperSize.first);

    // The one-byte settings at their definitions' defaults.
    EXPECT_EQ(m.GetCurrentLanguage().Val(), 0);
    EXPECT_EQ(m.GetKeyChain().Val(), 0);
    EXPECT_EQ(m.GetSecurePrintPwDialog().Val(), 0);
    EXPECT_EQ(m.GetAllowChangeUserName().Val(), 1);
    EXPECT_EQ(m.GetAllowChangeAuthPw().Val(), 1);
    EXPECT_EQ(m.GetGatherOnStartup().Val(), 0);
    EXPECT_EQ(m.GetKeepAuthSettings().Val(), 0);

    // A start for a queue without stored keys also returns the host record to these values, so a
    // changed default shows in the start-up tests too.
    const PdAppModel::HostData& host = m.GetHostData();
    EXPECT_EQ(host.Member<DtTargetRipMode>().Val(), 0);
    EXPECT_STREQ(host.Member<DtManualPrinterIp>().Val(), "");
    EXPECT_EQ(host.Member<DtSnmpV3SecurityLevel>().Val(), 2);
    EXPECT_STREQ(host.Member<DtSnmpV3ReadUserName>().Val(), "initial");
    EXPECT_STREQ(host.Member<DtSnmpV12ReadCommunityName>().Val(), "public");
    EXPECT_STREQ(host.Member<DtSnmpV3ReadUserAuthPw>().Val(), "");
    EXPECT_STREQ(host.Member<DtSnmpV3ReadUserPrivPw>().Val(), "");
    EXPECT_STREQ(host.Member<DtSnmpV3ContextName>().Val(), "");
    EXPECT_EQ(host.Member<DtSnmpVersion>().Val(), 0);
    const unsigned char zero[6] = {};
    EXPECT_EQ(std::memcmp(host.GetMacAddress(), zero, 6), 0);
    EXPECT_TRUE(host.GetHostName().empty());
}

TEST(PrinterDriverApp, WithoutPrinterNameAndPrefixThePrinterGroupHasNoStore)
{
    const auto model = std::make_unique<PdAppModel>();
    // The result is empty here, so code that may run without a queue has to test it before using
    // it.
    EXPECT_FALSE(model->GetConfig(PdConfigBase::ConfigPrinter));
}

TEST(PdGetAppModel, WithoutASetterEveryCallReachesTheSameModel)
{
    const PdAppModel* const first = &PdGetAppModel();
    EXPECT_EQ(&PdGetAppModel(), first);
}

TEST(PdGetAppModel, ScopedSettersNestAndEachPutsBackTheModelBefore)
{
    // Taken before a setter exists, so that the last check can tell the return of this very model
    // from that of some other one.
    const PdAppModel* const processModel = &PdGetAppModel();
    // Both models are declared outside the blocks and so outlive the setters that point
    // PdGetAppModel at them.
    auto outer = std::make_unique<PdAppModel>();
    auto inner = std::make_unique<PdAppModel>();
    {
        const ScopedAppModel useOuter(*outer);
        EXPECT_EQ(&PdGetAppModel(), outer.get());
        {
            // The inner setter ends first and must bring back `outer`, the model it found, and not
            // the process's own.
            const ScopedAppModel useInner(*inner);
            EXPECT_EQ(&PdGetAppModel(), inner.get());
        }
        EXPECT_EQ(&PdGetAppModel(), outer.get());
    }
    EXPECT_EQ(&PdGetAppModel(), processModel);
}
