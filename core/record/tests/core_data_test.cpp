#include "core/record/feature_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <new>
#include <type_traits>
#include <vector>

namespace {
// What each storage kind adds up to over the whole record.
struct KindTotal {
    int members = 0;
    std::size_t bytes = 0;
};

// The kind code of a trait, as the feature table writes it.
template <class Dt>
std::string KindCodeOf()
{
    using Storage = typename Dt::Storage_t;
    switch (Storage::sc_storageKind) {
    case PdStorageKind_e::Enumerated: return "E" + std::to_string(sizeof(Dt) * 8);
    case PdStorageKind_e::Range: return (std::is_signed<typename Dt::CoreData_t>::value ? "S" : "R") + std::to_string(sizeof(Dt) * 8);
    case PdStorageKind_e::Text: return "T";
    case PdStorageKind_e::Bytes: return "B";
    }
    return "?";
}

// Checks at compile time that a trait carries the nested names generic code relies on.
template <class Dt>
constexpr bool HasKindNames()
{
    using Storage = typename Dt::Storage_t;
    static_assert(std::is_same<typename Dt::CoreData_t, typename Dt::ConstMember_t>::value, "");
    static_assert(alignof(Dt) == 1, "traits pack without padding");
    if constexpr (Storage::sc_storageKind == PdStorageKind_e::Enumerated) {
        static_assert(std::is_enum<typename Dt::ConstEnumMember_t>::value, "");
        static_assert(std::is_same<typename Dt::CoreDataSingleMember_t, Storage>::value, "");
        static_assert(std::is_class<typename Dt::SingleTrait_t>::value, "");
        static_assert(sizeof(Dt) == sizeof(typename Dt::CoreData_t), "");
    } else if constexpr (Storage::sc_storageKind == PdStorageKind_e::Range) {
        static_assert(std::is_same<typename Dt::ConstRangeMember_t, typename Dt::CoreData_t>::value, "");
        static_assert(std::is_same<typename Dt::CoreDataRangeMember_t, Storage>::value, "");
        static_assert(sizeof(Dt) == sizeof(typename Dt::CoreData_t), "");
    } else {
        static_assert(std::is_pointer<typename Dt::CoreData_t>::value, "");
        static_assert(std::is_same<typename Dt::CoreDataArrayMember_t, Storage>::value, "");
        static_assert(std::is_class<typename Dt::MultiplesTrait_t>::value, "");
        static_assert(sizeof(Dt) == Storage::sc_count, "");
    }
    return true;
}

// Stores a value that differs from zero in every byte the member may hold.
template <class Dt>
void StoreNonZero(Dt& member)
{
    using Storage = typename Dt::Storage_t;
    if constexpr (Storage::sc_storageKind == PdStorageKind_e::Text) {
        std::vector<char> text(sizeof(Dt), 'x');
        text.back() = '\0';
        member.SetVal(text.data());
    } else if constexpr (Storage::sc_storageKind == PdStorageKind_e::Bytes) {
        std::vector<unsigned char> bytes(sizeof(Dt), 0xA5);
        member.SetVal(bytes.data());
    } else {
        member.SetVal(static_cast<typename Dt::CoreData_t>(~0ull));
    }
}
}  // namespace

TEST(CoreData, HeaderLayout)
{
    PdCoreData record;
    record.SetVersion(0x11223344);
    record.GetFavoriteSettingsData().SetIndex(7);
    record.GetFavoriteSettingsData().SetNameChecksum(0xA1B2C3D4);
    const unsigned char* image = record.GetImage();
    EXPECT_EQ(std::vector<unsigned char>(image, image + 9),
              (std::vector<unsigned char>{0x11, 0x22, 0x33, 0x44, 7, 0xD4, 0xC3, 0xB2, 0xA1}));
    EXPECT_EQ(record.GetVersion(), 0x11223344u);
    EXPECT_EQ(record.GetFavoriteSettingsData().GetNameChecksum(), 0xA1B2C3D4u);
}

TEST(CoreData, KindTotalsMatchTheFeatureTable)
{
    std::map<std::string, KindTotal> totals;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        static_assert(HasKindNames<Dt>(), "");
        KindTotal& total = totals[KindCodeOf<Dt>()];
        ++total.members;
        total.bytes += sizeof(Dt);
    });
    const std::map<std::string, std::pair<int, std::size_t>> expected = {
        {"E8", {340, 340}}, {"E16", {27, 54}}, {"E32", {3, 12}},    {"R16", {23, 46}},
        {"R32", {43, 172}}, {"S32", {15, 60}}, {"T", {58, 6809}}, {"B", {4, 20236}},
    };
    ASSERT_EQ(totals.size(), expected.size());
    int members = 0;
    std::size_t bytes = 0;
    for (const auto& [code, want] : expected) {
        EXPECT_EQ(totals[code].members, want.first) << code;
        EXPECT_EQ(totals[code].bytes, want.second) << code;
        members += totals[code].members;
        bytes += totals[code].bytes;
    }
    EXPECT_EQ(members, 513);
    EXPECT_EQ(bytes, 27729u);
}

TEST(CoreData, InstallableOptionTraitsAreEightBitEnumerated)
{
    int count = 0;
    PdInstallableOptionFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        static_assert(std::is_same<typename Dt::InstallableOption_t, unsigned char>::value, "");
        static_assert(std::is_same<typename Dt::InstallableOptionSingleMember_t,
                                   PdSingleFeatureDataTrait<unsigned char, typename Dt::ConstEnumMember_t>>::value, "");
        static_assert(sizeof(Dt) == 1, "");
        ++count;
    });
    EXPECT_EQ(count, 41);
}

TEST(CoreData, MembersFollowEachOtherInRecordOrder)
{
    PdCoreData record;
    std::size_t expectedOffset = 9;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        const std::size_t offset = reinterpret_cast<const unsigned char*>(&record.Member<Dt>()) - record.GetImage();
        EXPECT_EQ(offset, expectedOffset);
        EXPECT_EQ(offset, PdCoreDataMemberOf<Dt>::offset);
        expectedOffset += sizeof(Dt);
    });
    EXPECT_EQ(expectedOffset, sizeof(PdCoreData));
}

TEST(CoreData, WritingAMemberChangesExactlyItsBytes)
{
    PdCoreData record;
    const PdCoreData& constRecord = record;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        std::memset(record.GetImage(), 0, sizeof(PdCoreData));
        ASSERT_EQ(&record.Member<Dt>(), &constRecord.Member<Dt>());
        StoreNonZero(record.Member<Dt>());
        const std::size_t begin = PdCoreDataMemberOf<Dt>::offset;
        const std::size_t end = begin + sizeof(Dt);
        for (std::size_t i = 0; i < sizeof(PdCoreData); ++i) {
            const bool inside = i >= begin && i < end;
            const bool zero = record.GetImage()[i] == 0;
            // A text keeps its terminator, the member's last byte.
            const bool terminator = Dt::Storage_t::sc_storageKind == PdStorageKind_e::Text && i == end - 1;
            if (inside && !terminator)
                ASSERT_FALSE(zero) << "offset " << i;
            else
                ASSERT_TRUE(zero) << "offset " << i << " outside the member at " << begin;
        }
    });
}

TEST(CoreData, ConstructionZeroesAndCopiesTheWholeImage)
{
    PdCoreData record;
    for (std::size_t i = 0; i < sizeof(PdCoreData); ++i)
        ASSERT_EQ(record.GetImage()[i], 0) << i;
    // A text without a terminator survives a record copy byte for byte.
    std::memset(record.GetImage() + PdCoreDataMemberOf<DtPageSizeName>::offset, 'q', sizeof(DtPageSizeName));
    record.Member<DtCustomPageSizeWidth>().SetVal(210000);
    const PdCoreData copy(record);
    EXPECT_EQ(std::memcmp(copy.GetImage(), record.GetImage(), sizeof(PdCoreData)), 0);
    PdCoreData assigned;
    assigned = record;
    const PdCoreData& same = assigned;  // self-assignment through another name
    assigned = same;
    EXPECT_EQ(std::memcmp(assigned.GetImage(), record.GetImage(), sizeof(PdCoreData)), 0);
}

// The members leave their bytes to the record's own clear or copy: made over memory full of other
// bytes, a record is still all zero or the source's image, and a member made alone still zero.
TEST(CoreData, ConstructionOverUsedMemoryLeavesNoOldByte)
{
    alignas(PdCoreData) unsigned char memory[sizeof(PdCoreData)];
    std::memset(memory, 0xA5, sizeof memory);
    const PdCoreData* cleared = new (memory) PdCoreData;
    for (std::size_t i = 0; i < sizeof(PdCoreData); ++i)
        ASSERT_EQ(cleared->GetImage()[i], 0) << i;
    cleared->~PdCoreData();

    PdCoreData source;
    source.Member<DtCustomPageSizeWidth>().SetVal(210000);
    source.Member<DtPageSizeName>().SetVal("Custom");
    std::memset(memory, 0x5A, sizeof memory);
    const PdCoreData* copied = new (memory) PdCoreData(source);
    EXPECT_EQ(std::memcmp(copied->GetImage(), source.GetImage(), sizeof(PdCoreData)), 0);
    copied->~PdCoreData();

    alignas(DtPageSizeName) unsigned char memberMemory[sizeof(DtPageSizeName)];
    std::memset(memberMemory, 0x5A, sizeof memberMemory);
    const DtPageSizeName* name = new (memberMemory) DtPageSizeName;
    for (std::size_t i = 0; i < sizeof(DtPageSizeName); ++i)
        ASSERT_EQ(reinterpret_cast<const unsigned char*>(name)[i], 0) << i;
    std::memset(memberMemory, 0x5A, sizeof(DtCustomPageSizeWidth));
    const DtCustomPageSizeWidth* width = new (memberMemory) DtCustomPageSizeWidth;
    EXPECT_EQ(width->Val(), 0u);
}
