#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_app_model.h"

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
    auto model = std::make_unique<PdAppModel>();
    const PdAppModel& constModel = *model;

    model->GetCoreData().Member<DtPageSize>().Set(PdPageSize_A3);
    model->GetInstallableOptions().Member<DtStapler>().SetVal(1);
    model->GetCurrentLanguage().Set(PdLanguage_German);
    model->GetHostData().Member<DtManualPrinterIp>().Set("192.0.2.7");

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
    const PdAppModel::HostData host;
    struct Field {
        const void* address;
        std::ptrdiff_t offset;
    };
    const Field fields[] = {
        {&host.Member<DtTargetRipMode>(), 0},
        {&host.Member<DtManualPrinterIp>(), 1},
        {&host.Member<DtSnmpV3EncryptionAlgorithm>(), 514},
        {&host.Member<DtSnmpV3AuthenticationMethod>(), 515},
        {&host.Member<DtSnmpV3ReadUserAuthPw>(), 516},
        {&host.Member<DtSnmpV3ReadUserPrivPw>(), 549},
        {&host.Member<DtSnmpV3SecurityLevel>(), 582},
        {&host.Member<DtSnmpV3ContextName>(), 583},
        {&host.Member<DtSnmpV3ReadUserName>(), 647},
        {&host.Member<DtSnmpV12ReadCommunityName>(), 680},
        {&host.Member<DtSnmpVersion>(), 696},
    };
    for (const Field& field : fields)
        EXPECT_EQ(OffsetIn(&host, field.address), field.offset);
    EXPECT_EQ(sizeof(PdAppModel::HostData), 697u);
}

TEST(PrinterDriverApp, HostDataTextsKeepTheirFieldSize)
{
    PdAppModel::HostData host;
    const char longCommunity[] = "a-community-name-longer-than-fifteen";
    host.Member<DtSnmpV12ReadCommunityName>().Set(longCommunity);
    EXPECT_STREQ(host.Member<DtSnmpV12ReadCommunityName>().Val(), "a-community-nam");
    // The neighbour behind the 16-byte field is untouched.
    EXPECT_EQ(host.Member<DtSnmpVersion>().Val(), 0u);
}

TEST(PdGetAppModel, WithoutASetterEveryCallReachesTheSameModel)
{
    const PdAppModel* const first = &PdGetAppModel();
    EXPECT_EQ(&PdGetAppModel(), first);
}

TEST(PdGetAppModel, ScopedSettersNestAndEachPutsBackTheModelBefore)
{
    const PdAppModel* const processModel = &PdGetAppModel();
    auto outer = std::make_unique<PdAppModel>();
    auto inner = std::make_unique<PdAppModel>();
    {
        const ScopedAppModel useOuter(*outer);
        EXPECT_EQ(&PdGetAppModel(), outer.get());
        {
            const ScopedAppModel useInner(*inner);
            EXPECT_EQ(&PdGetAppModel(), inner.get());
        }
        EXPECT_EQ(&PdGetAppModel(), outer.get());
    }
    EXPECT_EQ(&PdGetAppModel(), processModel);
}
