/*
 * Checks the predicates that tell which units are installed and which stands in front of which.
 * Every case writes unit choices into an options record and asks the predicate again, so the
 * choices set earlier in a test stay in force until they are overwritten. Most tests first build a
 * combination that answers true and then take away or change one unit at a time, which ties each
 * false answer to a single condition. The external finisher is the choice that most often decides
 * the order.
 */
#include "core/allowances/unit_order_predicates.h"

#include <set>

#include "core/definitions/definition_enums.h"

#include <gtest/gtest.h>

namespace {

using Predicate_t = bool (*)(const PdInstallableOptions*);

// Drives the null test. A predicate missing from this table is not checked against null options;
// the order of the entries does not matter.
constexpr Predicate_t sc_predicates[] = {
    &HasPelion,
    &HasRelayUnit3b,
    &HasMultiFolderAndRelayUnit3bIsInFront,
    &HasSaddleStitcherInFrontOfPelion,
    &HasStacker1TrayInFrontOfPelion,
    &HasPelionAndRelayUnit3bIsInFront,
    &HasMultiFolderAndPelionIsInFront,
    &HasExtFinisherMiddleAndRelayUnit3bInFront,
    &HasSaddleStitcherAndRelayUnit3bIsInFront,
};

// Takes a plain int and casts it to the member's stored type, so that tests can loop over raw
// indexes and keep choices in int tables.
template <class Dt>
void Set(PdInstallableOptions& options, int choice)
{
    options.Member<Dt>().SetVal(static_cast<typename Dt::CoreData_t>(choice));
}

// Every unit the predicates read installed, so that only the options pointer can say no.
PdInstallableOptions EverythingInstalled()
{
    PdInstallableOptions options;
    Set<DtMultiHolePunch>(options, PdMultiHolePunch_Pelion);
    Set<DtMultiFolder>(options, PdMultiFolder_ZV_205_23);
    Set<DtStacker>(options, PdStacker_ZV_210);
    Set<DtSaddleStitcher>(options, PdSaddleStitcher_ZV_224);
    // This finisher position satisfies the predicates that need the external finisher in the
    // middle, but rules out three others: multi folder with relay unit 3b, multi folder with
    // Pelion, and saddle stitcher with relay unit 3b.
    Set<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_ZV_205_Middle);
    Set<DtRelayUnit>(options, PdRelayUnit_ZV_223_223);
    return options;
}

}  // namespace

TEST(UnitOrderPredicates, NullOptionsAnswerFalse)
{
    for (const Predicate_t predicate : sc_predicates)
        EXPECT_FALSE(predicate(nullptr));
    // The second half keeps the null check meaningful, since predicates that answered false to
    // everything would pass it. With these units six of the nine hold, so the sum cannot be
    // expected to reach nine.
    const PdInstallableOptions installed = EverythingInstalled();
    std::size_t trueCount = 0;
    for (const Predicate_t predicate : sc_predicates)
        trueCount += predicate(&installed) ? 1 : 0;
    EXPECT_GT(trueCount, 0u);
}

TEST(UnitOrderPredicates, RelayUnit3bIsTheConfigurationsWithTwoLaterRelayUnits)
{
    // The same indexes are pinned by the static_assert beside the predicates; a renumbered enum
    // has to be followed in both places.
    const std::set<int> withRelayUnit3b = {2, 4, 5, 6, 8, 10, 12, 14};
    PdInstallableOptions options;
    // Runs over the gaps as well, so that configurations such as 3, 7 or 15 are shown to answer
    // false.
    for (int relay = 0; relay <= 15; ++relay) {
        Set<DtRelayUnit>(options, relay);
        EXPECT_EQ(HasRelayUnit3b(&options), withRelayUnit3b.count(relay) == 1) << relay;
    }
}

TEST(UnitOrderPredicates, MultiFolderBeforeRelayUnit3bDependsOnTheExternalFinisher)
{
    PdInstallableOptions options;
    Set<DtMultiFolder>(options, PdMultiFolder_ZV_205_24);
    Set<DtRelayUnit>(options, PdRelayUnit_ZV_223_223);
    const struct {
        int finisher;
        bool expected;
    } cases[] = {
        {PdThirdPartyFinisher_None, true},           {PdThirdPartyFinisher_Middle, false},
        {PdThirdPartyFinisher_Middle_ZV_205, true},  {PdThirdPartyFinisher_ZV_205_Middle, false},
        {PdThirdPartyFinisher_Terminal, false},
    };
    for (const auto& testCase : cases) {
        Set<DtThirdPartyFinisher>(options, testCase.finisher);
        EXPECT_EQ(HasMultiFolderAndRelayUnit3bIsInFront(&options), testCase.expected) << testCase.finisher;
    }
    // Back to a finisher that answers true, so that the missing folder alone causes the next
    // false.
    Set<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_None);
    Set<DtMultiFolder>(options, PdMultiFolder_None);
    EXPECT_FALSE(HasMultiFolderAndRelayUnit3bIsInFront(&options));
    Set<DtMultiFolder>(options, PdMultiFolder_ZV_205_23);
    // One ZV_223 is not enough: the folder is installed again and the finisher still fits, so the
    // relay unit is what fails.
    Set<DtRelayUnit>(options, PdRelayUnit_ZV_223);
    EXPECT_FALSE(HasMultiFolderAndRelayUnit3bIsInFront(&options));
}

TEST(UnitOrderPredicates, Stacker1TrayBeforePelionNeedsAStackerUnitPelionAndAMultiFolder)
{
    // The external finisher is left unset because this predicate does not read it.
    PdInstallableOptions options;
    Set<DtMultiHolePunch>(options, PdMultiHolePunch_Pelion);
    Set<DtMultiFolder>(options, PdMultiFolder_ZV_205_23);
    const struct {
        int stacker;
        bool expected;
    } cases[] = {
        {PdStacker_None, false},        {PdStacker_ZV_210, true},          {PdStacker_ZV_210_210, true},
        {PdStacker_ZV_213, false},      {PdStacker_ZV_210_ZV_213, true},   {PdStacker_ZV_210_210_ZV_213, true},
    };
    for (const auto& testCase : cases) {
        Set<DtStacker>(options, testCase.stacker);
        EXPECT_EQ(HasStacker1TrayInFrontOfPelion(&options), testCase.expected) << testCase.stacker;
    }
    Set<DtStacker>(options, PdStacker_ZV_210);
    Set<DtMultiFolder>(options, PdMultiFolder_None);
    EXPECT_FALSE(HasStacker1TrayInFrontOfPelion(&options));
    // The folder is restored before Pelion is removed; otherwise the last check would pass because
    // of the folder.
    Set<DtMultiFolder>(options, PdMultiFolder_ZV_205_23);
    Set<DtMultiHolePunch>(options, PdMultiHolePunch_None);
    EXPECT_FALSE(HasStacker1TrayInFrontOfPelion(&options));
}

TEST(UnitOrderPredicates, SaddleStitcherBeforeRelayUnit3b)
{
    PdInstallableOptions options;
    Set<DtSaddleStitcher>(options, PdSaddleStitcher_ZV_226);
    Set<DtRelayUnit>(options, PdRelayUnit_ZV_208_ZV_223_223);
    // Without a multi folder the external finisher does not matter.
    for (int finisher = PdThirdPartyFinisher_None; finisher <= PdThirdPartyFinisher_Terminal; ++finisher) {
        Set<DtThirdPartyFinisher>(options, finisher);
        EXPECT_TRUE(HasSaddleStitcherAndRelayUnit3bIsInFront(&options)) << finisher;
    }
    // With a folder installed the finisher starts to count: Terminal turns the answer to false,
    // Middle_ZV_205 turns it back to true.
    Set<DtMultiFolder>(options, PdMultiFolder_ZV_205_23);
    Set<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_Terminal);
    EXPECT_FALSE(HasSaddleStitcherAndRelayUnit3bIsInFront(&options));
    Set<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_Middle_ZV_205);
    EXPECT_TRUE(HasSaddleStitcherAndRelayUnit3bIsInFront(&options));
    // Folder, finisher and relay units still fit here, so the false comes from the saddle
    // stitcher.
    Set<DtSaddleStitcher>(options, PdSaddleStitcher_None);
    EXPECT_FALSE(HasSaddleStitcherAndRelayUnit3bIsInFront(&options));
}

TEST(UnitOrderPredicates, PelionOrderWithTheExternalFinisher)
{
    PdInstallableOptions options;
    Set<DtMultiHolePunch>(options, PdMultiHolePunch_Pelion);
    Set<DtSaddleStitcher>(options, PdSaddleStitcher_ZV_224);
    Set<DtRelayUnit>(options, PdRelayUnit_ZV_222_223_223);
    Set<DtMultiFolder>(options, PdMultiFolder_ZV_205_24);

    // The finisher between folder and Pelion puts saddle stitcher and relay unit 3b in front.
    Set<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_ZV_205_Middle);
    EXPECT_TRUE(HasPelion(&options));
    EXPECT_TRUE(HasSaddleStitcherInFrontOfPelion(&options));
    EXPECT_TRUE(HasPelionAndRelayUnit3bIsInFront(&options));
    EXPECT_TRUE(HasExtFinisherMiddleAndRelayUnit3bInFront(&options));
    EXPECT_FALSE(HasMultiFolderAndPelionIsInFront(&options));

    // For these three positions the answers flip: the folder now has Pelion in front of it, and
    // the orders that need ZV_205_Middle no longer hold.
    for (const int finisher :
         {PdThirdPartyFinisher_None, PdThirdPartyFinisher_Middle_ZV_205, PdThirdPartyFinisher_Terminal}) {
        Set<DtThirdPartyFinisher>(options, finisher);
        EXPECT_FALSE(HasSaddleStitcherInFrontOfPelion(&options)) << finisher;
        EXPECT_FALSE(HasPelionAndRelayUnit3bIsInFront(&options)) << finisher;
        EXPECT_FALSE(HasExtFinisherMiddleAndRelayUnit3bInFront(&options)) << finisher;
        EXPECT_TRUE(HasMultiFolderAndPelionIsInFront(&options)) << finisher;
    }
    // Middle without the ZV_205 part is not among the positions accepted for folder and Pelion, so
    // it must not be treated like Middle_ZV_205.
    Set<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_Middle);
    EXPECT_FALSE(HasMultiFolderAndPelionIsInFront(&options));

    Set<DtThirdPartyFinisher>(options, PdThirdPartyFinisher_ZV_205_Middle);
    // Only the predicates that read the hole punch change. The finisher and relay unit check stays
    // true because it does not depend on Pelion.
    Set<DtMultiHolePunch>(options, PdMultiHolePunch_None);
    EXPECT_FALSE(HasPelion(&options));
    EXPECT_FALSE(HasSaddleStitcherInFrontOfPelion(&options));
    EXPECT_FALSE(HasPelionAndRelayUnit3bIsInFront(&options));
    EXPECT_TRUE(HasExtFinisherMiddleAndRelayUnit3bInFront(&options));
}
