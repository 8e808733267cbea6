/*
 * Checks the tables that say which media a given constraint id refuses, and the search for an
 * input slot that builds on media data. An id and the installed options select a table, and a
 * medium is refused when the table matches its type, weight and punching. Ids may refer to one
 * another and end at the same table. An id without a table refuses nothing.
 */
#include "core/allowances/media_constraint.h"

#include <gtest/gtest.h>

namespace {

// The cast lets the tests use plain numbers, including 43, which has no table.
PdMediaDataConstraint_e Id(int id)
{
    return static_cast<PdMediaDataConstraint_e>(id);
}

// The colour is the same in every medium built here, so type, weight and punching decide the
// outcome.
PdMediaData Media(int type, int weight, int prepunched = 0)
{
    PdMediaData media;
    media.mediaType = static_cast<PdMediaTypeAuto_e>(type);
    media.mediaWeight = static_cast<PdMediaWeightAuto_e>(weight);
    media.mediaColor = static_cast<PdMediaColorAuto_e>(1);
    media.prepunched = static_cast<PdMediaPrepunchedAuto_e>(prepunched);
    return media;
}

// With this type the weight alone decides: under id 3 Thick11 is refused and Thick10 passes.
constexpr int sc_anyType = 8;
constexpr int sc_anyWeight = 14;

}  // namespace

TEST(MediaConstraint, EnvelopesOfAnyWeightAreRefusedForDuplex)
{
    // Runs from the lowest weight up to and including sc_anyWeight. The plain medium at the same
    // weight passes, which shows that the type causes the refusal.
    for (int weight = PdMediaWeightAuto_NoSet; weight <= sc_anyWeight; ++weight) {
        EXPECT_FALSE(PdIsMediaDataAllowed(Media(PdMediaTypeAuto_Envelope, weight), Id(0), nullptr)) << weight;
        EXPECT_TRUE(PdIsMediaDataAllowed(Media(PdMediaTypeAuto_Plain, weight), Id(0), nullptr)) << weight;
    }
}

TEST(MediaConstraint, MediaOfNoKnownValueAndUnknownIdsPassEverywhere)
{
    // A default-constructed medium has no value that a table could match, so it passes under each
    // id from 0 to 43.
    const PdMediaData any;
    for (int id = 0; id <= 43; ++id)
        EXPECT_TRUE(PdIsMediaDataAllowed(any, Id(id), nullptr)) << id;
    EXPECT_TRUE(PdIsMediaDataAllowed(Media(PdMediaTypeAuto_Envelope, 1, 1), Id(43), nullptr));
    // No table means a null pointer, which callers of this function have to test before use.
    EXPECT_EQ(GetMediaDataConstraintsList(Id(43), nullptr), nullptr);
}

TEST(MediaConstraint, TablesFollowTheirIdAndOptions)
{
    PdInstallableOptions none;
    PdInstallableOptions punch;
    punch.Member<DtPunchUnit>().SetVal(1);
    PdInstallableOptions relay;
    relay.Member<DtRelayUnit>().SetVal(3);
    PdInstallableOptions saddleUnit;
    saddleUnit.Member<DtSaddleUnit>().SetVal(1);

    struct Case {
        PdMediaData media;
        int id;
        const PdInstallableOptions* options;
        bool allowed;
    };
    // The same medium can change its answer with the options: plain Thick4 under id 20 passes
    // without options and is refused with a saddle unit. Id 28 takes effect when a punch unit is
    // installed; with an empty options record even a punched envelope passes.
    const Case cases[] = {
        {Media(sc_anyType, PdMediaWeightAuto_Thick11), 3, nullptr, false},
        {Media(sc_anyType, PdMediaWeightAuto_Thick10), 3, nullptr, true},
        {Media(PdMediaTypeAuto_Envelope, 2), 20, nullptr, false},
        {Media(PdMediaTypeAuto_Envelope, 2), 21, nullptr, false},
        {Media(PdMediaTypeAuto_Envelope, 2), 23, nullptr, false},
        {Media(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick4), 20, nullptr, true},
        {Media(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick4), 20, &saddleUnit, false},
        {Media(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick11, 1), 28, &punch, false},
        {Media(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick8, 0), 28, &punch, true},
        {Media(PdMediaTypeAuto_Envelope, 2, 1), 28, &none, true},
        {Media(PdMediaTypeAuto_Envelope, 2, 1), 28, nullptr, true},
        {Media(PdMediaTypeAuto_Envelope, 2), 1, &none, true},
        {Media(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick10), 1, &relay, false},
        {Media(PdMediaTypeAuto_Embossed, 2), 40, nullptr, false},
        {Media(PdMediaTypeAuto_Plain, 2, 1), 42, nullptr, false},
        {Media(PdMediaTypeAuto_Plain, PdMediaWeightAuto_Thick9), 39, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdIsMediaDataAllowed(c.media, Id(c.id), c.options), c.allowed)
            << c.id << " " << c.media.mediaType << " " << c.media.mediaWeight;
}

TEST(MediaConstraint, ReferencesShareTheirTable)
{
    // Compares addresses, not contents: both ids must return the very same table. With null
    // options 36 and 20 lead to the table of id 0, and 39 leads to the one that id 8 has with this
    // stitcher.
    EXPECT_EQ(GetMediaDataConstraintsList(Id(36), nullptr), GetMediaDataConstraintsList(Id(0), nullptr));
    EXPECT_EQ(GetMediaDataConstraintsList(Id(20), nullptr), GetMediaDataConstraintsList(Id(0), nullptr));
    PdInstallableOptions stitcher;
    stitcher.Member<DtSaddleStitcher>().SetVal(2);
    EXPECT_EQ(GetMediaDataConstraintsList(Id(39), nullptr), GetMediaDataConstraintsList(Id(8), &stitcher));
    PdInstallableOptions relay;
    relay.Member<DtRelayUnit>().SetVal(1);
    EXPECT_EQ(GetMediaDataConstraintsList(Id(9), &stitcher), GetMediaDataConstraintsList(Id(1), &relay));
    EXPECT_TRUE(GetMediaDataConstraintsList(Id(8), nullptr)->IsFullyInvalid());
}

TEST(MediaConstraint, ColourValidationTakesTheFirstSuitableSlot)
{
    PdCoreData record;
    // Without options no slot can be chosen, and the result is 11, a value that stands for no
    // slot.
    EXPECT_EQ(PdGetFirstAvailableInputSlotForColorValidation(record, nullptr), 11);

    PdInstallableOptions options;
    record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Plain);
    EXPECT_EQ(PdGetFirstAvailableInputSlotForColorValidation(record, &options), PdInputSlot_Auto);
    // Three slots are made unsuitable in different ways: Auto by an envelope, tray 1 by embossed
    // paper, and tray 2 by punching although its paper is plain.
    record.Member<DtMediaTypeAuto>().SetVal(PdMediaTypeAuto_Envelope);
    record.Member<DtMediaTypeTray1>().SetVal(PdMediaTypeAuto_Embossed);
    record.Member<DtMediaPrepunchedTray2>().SetVal(PdMediaPrepunchedAuto_True);
    record.Member<DtMediaTypeTray2>().SetVal(PdMediaTypeAuto_Plain);
    const PdInputSlot_e slot = PdGetFirstAvailableInputSlotForColorValidation(record, &options);
    // Rules out the three unsuitable slots and leaves open which of the others is found first.
    EXPECT_NE(slot, PdInputSlot_Auto);
    EXPECT_NE(slot, PdInputSlot_Tray1);
    EXPECT_NE(slot, PdInputSlot_Tray2);
}
