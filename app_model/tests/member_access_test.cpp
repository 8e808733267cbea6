#include "app_model/member_access.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PdMemberThroughApp, RecordAndOptionFeaturesReadTheWorkingObjects)
{
    auto app = std::make_unique<PrinterDriverApp>();
    const PrinterDriverApp& a = *app;
    EXPECT_EQ(&PdMember<DtPageSize>(a), &a.GetCoreData().Member<DtPageSize>());
    EXPECT_EQ(&PdMember<DtStapler>(a), &a.GetInstallableOptions().Member<DtStapler>());
    EXPECT_EQ(&PdMember<DtPageSize>(a), &PdMember<DtPageSize>(a.GetCoreData(), a.GetInstallableOptions()));
}

TEST(PdMemberThroughApp, AnOptionFollowsAChangeAtOnce)
{
    auto app = std::make_unique<PrinterDriverApp>();
    const DtTrimUnit& trimUnit = PdMember<DtTrimUnit>(*app);
    const DtLayout& layout = PdMember<DtLayout>(*app);
    app->GetInstallableOptions().Member<DtTrimUnit>().SetVal(1);
    app->GetCoreData().Member<DtLayout>().SetVal(2);
    EXPECT_EQ(trimUnit.Val(), 1u);
    EXPECT_EQ(layout.Val(), 2u);
    // A whole new set of options is seen through the same reference.
    PdInstallableOptions replacement;
    replacement.Member<DtTrimUnit>().SetVal(0);
    app->GetInstallableOptions() = replacement;
    EXPECT_EQ(trimUnit.Val(), 0u);
}

TEST(PdMemberThroughApp, ApplicationSettingsReadTheirOwnHolders)
{
    auto app = std::make_unique<PrinterDriverApp>();
    const PrinterDriverApp& a = *app;
    using App = PrinterDriverApp;
    EXPECT_EQ(&PdMember<App::DtLanguage>(a), &a.GetCurrentLanguage());
    EXPECT_EQ(&PdMember<App::DtMeasureUnit>(a), &a.GetCurrentMeasureUnit());
    EXPECT_EQ(&PdMember<App::DtKeyChain>(a), &a.GetKeyChain());
    EXPECT_EQ(&PdMember<App::DtSecurePrintPwDialog>(a), &a.GetSecurePrintPwDialog());
    EXPECT_EQ(&PdMember<App::DtAllowChangeUserName>(a), &a.GetAllowChangeUserName());
    EXPECT_EQ(&PdMember<App::DtAllowChangeAuthPw>(a), &a.GetAllowChangeAuthPw());
    EXPECT_EQ(&PdMember<App::DtGatherOnStartup>(a), &a.GetGatherOnStartup());
    EXPECT_EQ(&PdMember<App::DtKeepAuthSettings>(a), &a.GetKeepAuthSettings());
    EXPECT_EQ(&PdMember<App::DtTargetRipMode>(a), &a.GetHostData().Member<App::DtTargetRipMode>());
    EXPECT_EQ(&PdMember<App::DtSnmpV3ContextName>(a), &a.GetHostData().Member<App::DtSnmpV3ContextName>());
    EXPECT_EQ(&PdMember<App::DtSnmpVersion>(a), &a.GetHostData().Member<App::DtSnmpVersion>());
}

TEST(PdMemberThroughApp, ManualPrinterIpIsHostDataNotTheRecord)
{
    auto app = std::make_unique<PrinterDriverApp>();
    const PrinterDriverApp& a = *app;
    const auto& ip = PdMember<PrinterDriverApp::DtManualPrinterIp>(a);
    EXPECT_EQ(&ip, &a.GetHostData().Member<PrinterDriverApp::DtManualPrinterIp>());
    const unsigned char* ipBytes = reinterpret_cast<const unsigned char*>(&ip);
    const unsigned char* record = a.GetCoreData().GetImage();
    EXPECT_TRUE(ipBytes + sizeof ip <= record || ipBytes >= record + sizeof(PdCoreData));
    app->GetHostData().Member<PrinterDriverApp::DtManualPrinterIp>().Set("192.0.2.9");
    EXPECT_STREQ(ip.Val(), "192.0.2.9");
    EXPECT_STREQ(PdMember<DtPageSizeName>(a).Val(), "");
}
