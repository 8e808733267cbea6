/*
 * Checks that PdMember, given the application model, returns a reference to the very object that
 * holds the feature: the working record, the installable options, the host data or one of the
 * model's own settings. Addresses are compared rather than values, since a copy with an equal
 * value would pass a value check and still miss later changes.
 */
#include "app_model/member_access.h"

#include <gtest/gtest.h>

#include <memory>

TEST(PdMemberThroughApp, RecordAndOptionFeaturesReadTheWorkingObjects)
{
    auto model = std::make_unique<PdAppModel>();
    const PdAppModel& a = *model;
    EXPECT_EQ(&PdMember<DtPageSize>(a), &a.GetCoreData().Member<DtPageSize>());
    EXPECT_EQ(&PdMember<DtStapler>(a), &a.GetInstallableOptions().Member<DtStapler>());
    EXPECT_EQ(&PdMember<DtPageSize>(a), &PdMember<DtPageSize>(a.GetCoreData(), a.GetInstallableOptions()));
}

TEST(PdMemberThroughApp, AnOptionFollowsAChangeAtOnce)
{
    auto model = std::make_unique<PdAppModel>();
    // Both references are taken before the writes below, so the later reads show that they point
    // into the live objects.
    const DtTrimUnit& trimUnit = PdMember<DtTrimUnit>(*model);
    const DtLayout& layout = PdMember<DtLayout>(*model);
    model->GetInstallableOptions().Member<DtTrimUnit>().SetVal(1);
    model->GetCoreData().Member<DtLayout>().SetVal(2);
    EXPECT_EQ(trimUnit.Val(), 1u);
    EXPECT_EQ(layout.Val(), 2u);
    // A whole new set of options is seen through the same reference.
    PdInstallableOptions replacement;
    replacement.Member<DtTrimUnit>().SetVal(0);
    // The assignment overwrites the options in place, so the address behind trimUnit stays good
    // and its value goes from 1 to 0.
    model->GetInstallableOptions() = replacement;
    EXPECT_EQ(trimUnit.Val(), 0u);
}

TEST(PdMemberThroughApp, ApplicationSettingsReadTheirOwnHolders)
{
    auto model = std::make_unique<PdAppModel>();
    const PdAppModel& a = *model;
    EXPECT_EQ(&PdMember<DtLanguage>(a), &a.GetCurrentLanguage());
    EXPECT_EQ(&PdMember<DtMeasureUnit>(a), &a.GetCurrentMeasureUnit());
    EXPECT_EQ(&PdMember<DtKeyChain>(a), &a.GetKeyChain());
    EXPECT_EQ(&PdMember<DtSecurePrintPwDialog>(a), &a.GetSecurePrintPwDialog());
    EXPECT_EQ(&PdMember<DtAllowChangeUserName>(a), &a.GetAllowChangeUserName());
    EXPECT_EQ(&PdMember<DtAllowChangeAuthPw>(a), &a.GetAllowChangeAuthPw());
    EXPECT_EQ(&PdMember<DtGatherOnStartup>(a), &a.GetGatherOnStartup());
    EXPECT_EQ(&PdMember<DtKeepAuthSettings>(a), &a.GetKeepAuthSettings());
    EXPECT_EQ(&PdMember<DtTargetRipMode>(a), &a.GetHostData().Member<DtTargetRipMode>());
    EXPECT_EQ(&PdMember<DtSnmpV3ContextName>(a), &a.GetHostData().Member<DtSnmpV3ContextName>());
    EXPECT_EQ(&PdMember<DtSnmpVersion>(a), &a.GetHostData().Member<DtSnmpVersion>());
}

TEST(PdMemberThroughApp, ManualPrinterIpIsHostDataNotTheRecord)
{
    auto model = std::make_unique<PdAppModel>();
    const PdAppModel& a = *model;
    const auto& ip = PdMember<DtManualPrinterIp>(a);
    EXPECT_EQ(&ip, &a.GetHostData().Member<DtManualPrinterIp>());
    const unsigned char* ipBytes = reinterpret_cast<const unsigned char*>(&ip);
    const unsigned char* record = a.GetCoreData().GetImage();
    // Either the address ends at or before the record's first byte or it starts past the last one,
    // so the two share no byte.
    EXPECT_TRUE(ipBytes + sizeof ip <= record || ipBytes >= record + sizeof(PdCoreData));
    model->GetHostData().Member<DtManualPrinterIp>().Set("192.0.2.9");
    EXPECT_STREQ(ip.Val(), "192.0.2.9");
    EXPECT_STREQ(PdMember<DtPageSizeName>(a).Val(), "");
}
