/*
 * Checks the description of a paper's media: its not-set values, its constructors, the cut of the
 * custom colour name to 20 bytes, and the two judgements made on it. IsFullyValid asks whether a
 * field was left at any, while equality compares type, weight, colour and prepunching. Both pass
 * over the weight unit, and equality also passes over the name, so tests that care about these
 * look at the members directly.
 */
#include "core/paper/media_data.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(MediaData, DefaultIsAnyEverywhereAndNotFullyValid)
{
    const PdMediaData media;
    EXPECT_EQ(media.mediaType, 8);
    EXPECT_EQ(media.mediaWeight, 14);
    EXPECT_EQ(media.mediaColor, 14);
    EXPECT_STREQ(media.customColorName, "");
    EXPECT_EQ(media.prepunched, 2);
    EXPECT_EQ(media.weightUnit, 11);
    EXPECT_FALSE(media.IsFullyValid());
}

// 19 bytes and the two of the last character would make 21, one more than the field takes, so the
// whole character is dropped rather than its second byte.
TEST(MediaData, ConstructorCutsTheNameAtACharacterBoundary)
{
    // 19 ASCII bytes, then a two-byte character that would need byte 21.
    const PdMediaData media(static_cast<PdMediaTypeAuto_e>(1), static_cast<PdMediaWeightAuto_e>(2),
                            static_cast<PdMediaColorAuto_e>(13), "abcdefghijklmnopqrs\xC3\xA9",
                            static_cast<PdMediaPrepunchedAuto_e>(0), static_cast<PdWeightUnitAuto_e>(11));
    EXPECT_STREQ(media.customColorName, "abcdefghijklmnopqrs");
    EXPECT_TRUE(media.IsFullyValid());  // the weight unit does not count
    PdMediaData other = media;
    EXPECT_EQ(other, media);
    // 2 is the any value of this field; a single field at any is enough to make the whole not
    // fully valid.
    other.prepunched = static_cast<PdMediaPrepunchedAuto_e>(2);
    EXPECT_NE(other, media);
    EXPECT_FALSE(other.IsFullyValid());
}

// The type of the argument alone picks the constructor, so the casts decide which field is set. A
// value that landed in the wrong field would show in its row of the table.
TEST(MediaData, OneFieldConstructorsLeaveEveryOtherFieldAny)
{
    const PdMediaData type(static_cast<PdMediaTypeAuto_e>(4));
    const PdMediaData weight(static_cast<PdMediaWeightAuto_e>(5));
    const PdMediaData color(static_cast<PdMediaColorAuto_e>(6));
    const PdMediaData prepunched(static_cast<PdMediaPrepunchedAuto_e>(1));
    const struct {
        const PdMediaData& media;
        int type, weight, color, prepunched;
    } cases[] = {{type, 4, 14, 14, 2}, {weight, 8, 5, 14, 2}, {color, 8, 14, 6, 2}, {prepunched, 8, 14, 14, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.media.mediaType, c.type);
        EXPECT_EQ(c.media.mediaWeight, c.weight);
        EXPECT_EQ(c.media.mediaColor, c.color);
        EXPECT_EQ(c.media.prepunched, c.prepunched);
        EXPECT_EQ(c.media.weightUnit, 11);
        EXPECT_STREQ(c.media.customColorName, "");
        EXPECT_FALSE(c.media.IsFullyValid());
    }
}

// The two differ in colour name and weight unit and still count as equal; code that needs those to
// match has to compare them itself.
TEST(MediaData, EqualityLeavesOutTheNameAndTheWeightUnit)
{
    PdMediaData named(static_cast<PdMediaTypeAuto_e>(3));
    std::strcpy(named.customColorName, "Rose");
    named.weightUnit = static_cast<PdWeightUnitAuto_e>(2);
    EXPECT_EQ(named, PdMediaData(static_cast<PdMediaTypeAuto_e>(3)));
    EXPECT_NE(named, PdMediaData(static_cast<PdMediaTypeAuto_e>(4)));
    EXPECT_NE(named, PdMediaData());
}

// The field takes 20 bytes of text. 18 letters and a three-byte character come to 21 and lose the
// character, while 17 letters and the same character fill the field exactly.
TEST(MediaData, NamesAreCutAtWholeCharactersWithinTwentyBytes)
{
    const struct {
        const char* name;
        const char* stored;
    } cases[] = {
        {"", ""},
        {"exactly twenty bytes", "exactly twenty bytes"},
        {"exactly twenty bytes and more", "exactly twenty bytes"},
        {"abcdefghijklmnopqr\xE2\x82\xAC", "abcdefghijklmnopqr"},  // a three-byte character from byte 19
        {"abcdefghijklmnopq\xE2\x82\xAC", "abcdefghijklmnopq\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        const PdMediaData media(static_cast<PdMediaTypeAuto_e>(0), static_cast<PdMediaWeightAuto_e>(0),
                                static_cast<PdMediaColorAuto_e>(13), c.name, static_cast<PdMediaPrepunchedAuto_e>(0),
                                static_cast<PdWeightUnitAuto_e>(0));
        EXPECT_STREQ(media.customColorName, c.stored) << c.name;
        // The bytes after the name are zero.
        for (std::size_t i = std::strlen(c.stored); i < PdMediaData::sc_customColorNameSize; ++i)
            EXPECT_EQ(media.customColorName[i], '\0') << c.name << " " << i;
        // Equality would not notice a copy that lost its name or unit, so both are compared here
        // directly.
        const PdMediaData copy(media);
        EXPECT_STREQ(copy.customColorName, c.stored);
        EXPECT_EQ(copy.weightUnit, 0);
    }
}
