#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

namespace {

std::ptrdiff_t OffsetIn(const void* holder, const void* field)
{
    return static_cast<const unsigned char*>(field) - static_cast<const unsigned char*>(holder);
}

}  // namespace

TEST(PrinterDriverApp, GettersReturnTheHeldObjectsNotCopies)
{
    auto app = std::make_unique<PrinterDriverApp>();
    const PrinterDriverApp& constApp = *app;

    app->GetCoreData().Member<DtPageSize>().Set(PdPageSize_A3);
    app->GetInstallableOptions().Member<DtStapler>().SetVal(1);
    app->GetCurrentLanguage().Set(PdLanguage_German);
    app->GetHostData().Member<PrinterDriverApp::DtManualPrinterIp>().Set("192.0.2.7");

    EXPECT_EQ(&constApp.GetCoreData(), &app->GetCoreData());
    EXPECT_EQ(constApp.GetCoreData().Member<DtPageSize>().Enum(), PdPageSize_A3);
    EXPECT_EQ(constApp.GetInstallableOptions().Member<DtStapler>().Val(), 1u);
    EXPECT_EQ(constApp.GetCurrentLanguage().Enum(), PdLanguage_German);
    EXPECT_STREQ(constApp.GetHostData().Member<PrinterDriverApp::DtManualPrinterIp>().Val(), "192.0.2.7");
}

TEST(PrinterDriverApp, OneByteSettingsAreConsecutiveInTheirOrder)
{
    auto app = std::make_unique<PrinterDriverApp>();
    const PrinterDriverApp& a = *app;
    const void* settings[] = {
        &a.GetCurrentLanguage(),     &a.GetCurrentMeasureUnit(), &a.GetKeyChain(),
        &a.GetSecurePrintPwDialog(), &a.GetAllowChangeUserName(), &a.GetAllowChangeAuthPw(),
        &a.GetGatherOnStartup(),     &a.GetKeepAuthSettings(),
    };
    for (std::size_t i = 1; i < sizeof settings / sizeof settings[0]; ++i)
        EXPECT_EQ(OffsetIn(settings[0], settings[i]), static_cast<std::ptrdiff_t>(i)) << i;
}

TEST(PrinterDriverApp, HostDataFieldsFollowEachOtherInRecordOrder)
{
    using App = PrinterDriverApp;
    const App::HostData host;
    struct Field {
        const void* address;
        std::ptrdiff_t offset;
    };
    const Field fields[] = {
        {&host.Member<App::DtTargetRipMode>(), 0},
        {&host.Member<App::DtManualPrinterIp>(), 1},
        {&host.Member<App::DtSnmpV3EncryptionAlgorithm>(), 514},
        {&host.Member<App::DtSnmpV3AuthenticationMethod>(), 515},
        {&host.Member<App::DtSnmpV3ReadUserAuthPw>(), 516},
        {&host.Member<App::DtSnmpV3ReadUserPrivPw>(), 549},
        {&host.Member<App::DtSnmpV3SecurityLevel>(), 582},
        {&host.Member<App::DtSnmpV3ContextName>(), 583},
        {&host.Member<App::DtSnmpV3ReadUserName>(), 647},
        {&host.Member<App::DtSnmpV12ReadCommunityName>(), 680},
        {&host.Member<App::DtSnmpVersion>(), 696},
    };
    for (const Field& field : fields)
        EXPECT_EQ(OffsetIn(&host, field.address), field.offset);
    EXPECT_EQ(sizeof(App::HostData), 697u);
}

TEST(PrinterDriverApp, HostDataTextsKeepTheirFieldSize)
{
    PrinterDriverApp::HostData host;
    const char longCommunity[] = "a-community-name-longer-than-fifteen";
    host.Member<PrinterDriverApp::DtSnmpV12ReadCommunityName>().Set(longCommunity);
    EXPECT_STREQ(host.Member<PrinterDriverApp::DtSnmpV12ReadCommunityName>().Val(), "a-community-nam");
    // The neighbour behind the 16-byte field is untouched.
    EXPECT_EQ(host.Member<PrinterDriverApp::DtSnmpVersion>().Val(), 0u);
}
