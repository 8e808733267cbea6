#include "core/record/installable_options.h"

#include "core/definitions/feature_definitions.h"
#include "core/record/feature_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

template <class Dt>
std::size_t OffsetOf(PdInstallableOptions& options)
{
    return static_cast<std::size_t>(reinterpret_cast<unsigned char*>(&options.Member<Dt>()) - options.GetImage());
}

// Fills the image with bytes that differ from position to position and from zero.
void FillImage(PdInstallableOptions& options, unsigned char first)
{
    for (std::size_t i = 0; i < sizeof(PdInstallableOptions); ++i)
        options.GetImage()[i] = static_cast<unsigned char>(first + i);
}

}  // namespace

TEST(InstallableOptions, MembersSitAtTheirFixedBytes)
{
    PdInstallableOptions options;
    const struct {
        std::size_t offset;
        std::size_t expected;
    } cases[] = {
        {OffsetOf<DtInstallableOptionsConfigured>(options), 0},
        {OffsetOf<DtMultiFolder>(options), 1},
        {OffsetOf<DtStacker>(options), 2},
        {OffsetOf<DtSaddleStitcher>(options), 3},
        {OffsetOf<DtCreasingUnit>(options), 4},
        {OffsetOf<DtTrimUnit>(options), 5},
        {OffsetOf<DtSquareFoldUnit>(options), 6},
        {OffsetOf<DtStapler>(options), 7},
        {OffsetOf<DtBinder>(options), 8},
        {OffsetOf<DtMultiHolePunch>(options), 9},
        {OffsetOf<DtPunchUnit>(options), 10},
        {OffsetOf<DtPaperSources>(options), 11},
        {OffsetOf<DtPostInserter>(options), 12},
        {OffsetOf<DtSaddleUnit>(options), 13},
        {OffsetOf<DtScreenTypeNameTextGraphicsDot1>(options), 14},
        {OffsetOf<DtScreenTypeNameTextGraphicsDot2>(options), 15},
        {OffsetOf<DtScreenTypeNameImageDot1>(options), 16},
        {OffsetOf<DtScreenTypeNameImageDot2>(options), 17},
        {OffsetOf<DtScreenTypeNameImageError>(options), 18},
        {OffsetOf<DtPostcardFullBleedBit>(options), 19},
        {OffsetOf<DtSecurePrintMandatory>(options), 20},
        {OffsetOf<DtFactoryDefaultModeFaceUp>(options), 21},
        {OffsetOf<DtEnvelopeFusingUnit>(options), 22},
        {OffsetOf<DtRelayUnit>(options), 23},
        {OffsetOf<DtAppeInterpreterEnabled>(options), 24},
        {OffsetOf<DtThirdPartyFinisher>(options), 25},
        {OffsetOf<DtNo2RRStampConstraints>(options), 26},
        {OffsetOf<DtBannerTrayUnit>(options), 27},
        {OffsetOf<DtOutputTrayUnit>(options), 28},
        {OffsetOf<DtScannerUnit>(options), 29},
        {OffsetOf<DtToneCurveAdjustmentPerObject>(options), 30},
        {OffsetOf<DtNo2CreaseConstraints>(options), 31},
        {OffsetOf<DtNonTackCoatedEnabled>(options), 32},
        {OffsetOf<DtTrimmer>(options), 33},
        {OffsetOf<DtTrimmerSubUnit>(options), 34},
        {OffsetOf<DtCreaserDeboss>(options), 35},
        {OffsetOf<DtCreaserEmboss>(options), 36},
        {OffsetOf<DtJobSeparator>(options), 37},
        {OffsetOf<DtLongPaperUnit>(options), 38},
        {OffsetOf<DtFdPerforationUnit>(options), 39},
        {OffsetOf<DtCdPerforationUnit>(options), 40},
    };
    EXPECT_EQ(std::size(cases), sizeof(PdInstallableOptions));
    for (const auto& c : cases)
        EXPECT_EQ(c.offset, c.expected);
}

TEST(InstallableOptions, EveryMemberIsOneByteOverItsEnumeration)
{
    std::size_t members = 0;
    PdInstallableOptionFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        using Storage = PdSingleFeatureDataTrait<unsigned char, typename Dt::ConstEnumMember_t>;
        static_assert(std::is_base_of<Storage, Dt>::value, "");
        static_assert(std::is_same<typename Dt::InstallableOption_t, unsigned char>::value, "");
        static_assert(sizeof(Dt) == 1, "");
        static_assert(std::is_same<decltype(std::declval<PdInstallableOptions&>().Member<Dt>()), Dt&>::value, "");
        static_assert(
            std::is_same<decltype(std::declval<const PdInstallableOptions&>().Member<Dt>()), const Dt&>::value, "");
        EXPECT_EQ(PdInstallableOptionsMemberOf<Dt>::offset, members);
        ++members;
    });
    EXPECT_EQ(members, 41u);
}

TEST(InstallableOptions, DefaultIsAllZeroAndEveryOptionsDefaultChoice)
{
    PdInstallableOptions options;
    FillImage(options, 1);
    options = PdInstallableOptions();
    for (std::size_t i = 0; i < sizeof(PdInstallableOptions); ++i)
        EXPECT_EQ(options.GetImage()[i], 0u) << i;

    // Nothing reads a definition through the sixteen traits without a lookup, so compare by name.
#define PD_INSTALLABLE_OPTION(Name) \
    EXPECT_EQ(options.Member<Dt##Name>().Val(), gc_df##Name.defaultIndex) << #Name;
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
}

TEST(InstallableOptions, MemberWritesOnlyItsOwnByte)
{
    PdInstallableOptions options;
    options.Member<DtPaperSources>().Set(PdPaperSources_ZV_219_ZV_211);
    options.Member<DtInstallableOptionsConfigured>().Set(PdInstallableOptionsConfigured_True);

    const PdInstallableOptions& constant = options;
    EXPECT_EQ(constant.Member<DtPaperSources>(), PdPaperSources_ZV_219_ZV_211);
    EXPECT_EQ(&constant.Member<DtPaperSources>(), &options.Member<DtPaperSources>());
    for (std::size_t i = 0; i < sizeof(PdInstallableOptions); ++i) {
        const unsigned int expected = i == 0 ? 1u : i == 11 ? 17u : 0u;
        EXPECT_EQ(constant.GetImage()[i], expected) << i;
    }
}

TEST(InstallableOptions, CopyAndAssignmentTakeAll41Bytes)
{
    PdInstallableOptions source;
    FillImage(source, 0xC0);  // values beyond any choice: the record copies, it does not check

    const PdInstallableOptions copy(source);
    EXPECT_EQ(std::memcmp(copy.GetImage(), source.GetImage(), sizeof(PdInstallableOptions)), 0);

    PdInstallableOptions assigned;
    assigned = source;
    EXPECT_EQ(std::memcmp(assigned.GetImage(), source.GetImage(), sizeof(PdInstallableOptions)), 0);
    EXPECT_EQ(assigned.Member<DtCdPerforationUnit>().Val(), 0xC0 + 40);

    PdInstallableOptions& self = assigned;
    assigned = self;
    EXPECT_EQ(std::memcmp(assigned.GetImage(), source.GetImage(), sizeof(PdInstallableOptions)), 0);
}

TEST(InstallableOptions, MembersOfTwoRecordsAreDifferentTraits)
{
    PdInstallableOptions first;
    PdInstallableOptions second;
    first.Member<DtRelayUnit>().Set(PdRelayUnit_ZV_223);
    second.Member<DtRelayUnit>().Set(PdRelayUnit_ZV_223);

    // Same value, yet a changed-list entry of one record never names the other's member.
    EXPECT_TRUE(first.Member<DtRelayUnit>() == second.Member<DtRelayUnit>());  // by value
    const PdDataTrait& a = first.Member<DtRelayUnit>();
    const PdDataTrait& b = second.Member<DtRelayUnit>();
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == static_cast<const PdDataTrait&>(first.Member<DtRelayUnit>()));
}
