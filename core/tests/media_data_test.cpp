/*
 * Checks the defaults of the media description, the shortening of the custom colour name, and how
 * comparison and full validity follow from the fields.
 */
#include "core/paper/media_data.h"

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

TEST(MediaData, ConstructorCutsTheNameAtACharacterBoundary)
{
    // 19 ASCII bytes, then a two-byte character that would need byte 21.
    const PdMediaData media(static_cast<PdMediaTypeAuto_e>(1), static_cast<PdMediaWeightAuto_e>(2),
                            static_cast<PdMediaColorAuto_e>(13), "abcdefghijklmnopqrs\xC3\xA9",
                            static_cast<PdMediaPrepunchedAuto_e>(0), static_cast<PdWeightUnitAuto_e>(11));
    // Cutting after 20 bytes would keep the first half of the two-byte character and leave broken
    // UTF-8, so the whole character is dropped.
    EXPECT_STREQ(media.customColorName, "abcdefghijklmnopqrs");
    EXPECT_TRUE(media.IsFullyValid());  // the weight unit does not count
    PdMediaData other = media;
    EXPECT_EQ(other, media);
    // 2 is the default of this field, so one field back at its default is enough to lose full
    // validity.
    other.prepunched = static_cast<PdMediaPrepunchedAuto_e>(2);
    EXPECT_NE(other, media);
    EXPECT_FALSE(other.IsFullyValid());
}
