#include "core/record/core_data.h"
#include "core/record/trait_reference.h"

#include <gtest/gtest.h>

#include <list>

TEST(TraitReference, TraitEqualityIsIdentity)
{
    const DtPageSize a(3), b(3);
    const PdDataTrait& first = a;
    const PdDataTrait& second = b;
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == first);
    EXPECT_TRUE(first != second);
}

TEST(TraitReference, OnlyTheSentinelIsInvalid)
{
    PdCoreData record;
    EXPECT_FALSE(PdDataTraitReference(gc_invalidDataTrait).Valid());
    EXPECT_TRUE(PdDataTraitReference(record.Member<DtPageSize>()).Valid());
    EXPECT_TRUE(PdDataTraitReference(record.Member<DtInvalidCoreData>()).Valid());
}

TEST(TraitReference, OrderIsRecordOrder)
{
    PdCoreData record;
    const PdDataTraitReference size(record.Member<DtPageSize>());
    const PdDataTraitReference width(record.Member<DtCustomPageSizeWidth>());
    const PdDataTraitReference last(record.Member<DtCoreDataLoadedFromPdUi>());
    EXPECT_TRUE(size < width);
    EXPECT_TRUE(width < last);
    EXPECT_FALSE(last < size);
    EXPECT_FALSE(size < size);
}

TEST(TraitReference, IsTraitInTraits)
{
    PdCoreData record, other;
    const std::list<PdDataTraitReference> empty;
    EXPECT_FALSE(PdIsTraitInTraits(empty, record.Member<DtPageSize>()));

    const std::list<PdDataTraitReference> changed = {record.Member<DtDuplex>(), record.Member<DtPageSize>(),
                                                     gc_invalidDataTrait};
    EXPECT_TRUE(PdIsTraitInTraits(changed, record.Member<DtPageSize>()));
    EXPECT_FALSE(PdIsTraitInTraits(changed, other.Member<DtPageSize>()));
    EXPECT_FALSE(PdIsTraitInTraits(changed, record.Member<DtLayout>()));
    EXPECT_FALSE(PdIsTraitInTraits(changed, gc_invalidDataTrait));
}

TEST(TraitReference, FillerIsSharedByEveryRecord)
{
    PdCoreData a, b;
    EXPECT_EQ(&a.Member<DtInvalidCoreData>(), &b.Member<DtInvalidCoreData>());
    EXPECT_EQ(&a.Member<DtInvalidCoreData>(), &g_invalidCoreDataTrait);
    EXPECT_NE(&a.Member<DtPageSize>(), &b.Member<DtPageSize>());
    EXPECT_EQ(sizeof(DtInvalidCoreData), 1u);
}
