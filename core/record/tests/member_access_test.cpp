#include "core/record/member_access.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "core/definitions/definition_enums.h"

TEST(PdMember, RecordFeatureIsTheRecordMemberWhateverTheOptions)
{
    auto record = std::make_unique<PdCoreData>();
    record->Member<DtPageSize>().Set(PdPageSize_A3);
    const PdInstallableOptions defaultOptions;
    PdInstallableOptions otherOptions;
    otherOptions.Member<DtStapler>().SetVal(1);

    const DtPageSize& a = PdMember<DtPageSize>(*record, defaultOptions);
    const DtPageSize& b = PdMember<DtPageSize>(*record, otherOptions);
    EXPECT_EQ(&a, &record->Member<DtPageSize>());
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.Enum(), PdPageSize_A3);
    EXPECT_EQ(&PdMember<DtPageSpecificTrays>(*record, defaultOptions), &record->Member<DtPageSpecificTrays>());
}

TEST(PdMember, InstalledOptionIsTheOptionsMemberWhateverTheRecord)
{
    auto first = std::make_unique<PdCoreData>();
    auto second = std::make_unique<PdCoreData>();
    PdInstallableOptions options;
    const DtStapler& stapler = PdMember<DtStapler>(*first, options);
    EXPECT_EQ(&stapler, &options.Member<DtStapler>());
    EXPECT_EQ(&stapler, &PdMember<DtStapler>(*second, options));
    options.Member<DtStapler>().SetVal(1);
    EXPECT_EQ(stapler.Val(), 1u);
    // The options read only through their own access resolve the same way.
    EXPECT_EQ(&PdMember<DtInstallableOptionsConfigured>(*first, options),
              &options.Member<DtInstallableOptionsConfigured>());
}

TEST(PdMember, ReturnsAConstantReferenceToTheTrait)
{
    const PdCoreData* record = nullptr;
    const PdInstallableOptions* options = nullptr;
    static_assert(std::is_same<decltype(PdMember<DtLayout>(*record, *options)), const DtLayout&>::value, "");
    static_assert(std::is_same<decltype(PdMember<DtBinder>(*record, *options)), const DtBinder&>::value, "");
    static_assert(PdIsInstallableOptionTrait<DtCdPerforationUnit>::value, "");
    static_assert(!PdIsInstallableOptionTrait<DtPageSize>::value, "");
}
