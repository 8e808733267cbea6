/*
 * Exercises PdTakeCoreDataImage with its three results: a valid image is taken, a damaged one
 * repaired, a foreign one refused. Each test starts from a held record that differs from the
 * defaults and compares whole byte images afterwards, so that a partial write or a silent fall
 * back to the defaults would show.
 */
#include "core/verification/record_image_check.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/verification/record_verification.h"
#include "util/base/byte_order.h"

namespace {

// The bytes rather than the values, so that comparisons also cover the version word and what lies
// behind a text's terminator.
std::vector<unsigned char> ImageOf(const PdCoreData& record)
{
    return std::vector<unsigned char>(record.GetImage(), record.GetImage() + sizeof(PdCoreData));
}

// What the caller holds before an image arrives: not the default record, so that a stand-in shows.
std::unique_ptr<PdCoreData> HeldRecord()
{
    auto held = std::make_unique<PdCoreData>(PdGetCoreDefaults());
    held->Member<DtFileName>().SetVal("the user's own");
    return held;
}

}  // namespace

TEST(RecordImageCheck, AWholeRecordOfThisVersionIsTakenByteForByte)
{
    PdCoreData sent(PdGetCoreDefaults());
    sent.Member<DtFileName>().SetVal("sent");
    sent.GetImage()[PdCoreDataMemberOf<DtFileName>::offset + 10] = 'x';  // kept behind the terminator
    const auto held = HeldRecord();
    EXPECT_EQ(PdTakeCoreDataImage(sent.GetImage(), sizeof sent, *held), PdRecordImage_Taken);
    // "sent" ends with its terminator at byte 4, so the 'x' at byte 10 is no part of the text;
    // comparing the texts alone would not notice its loss.
    EXPECT_EQ(ImageOf(*held), ImageOf(sent));
}

TEST(RecordImageCheck, ACutRecordAnotherVersionAndNothingAreRefusedAndLeaveTheRecord)
{
    PdCoreData other(PdGetCoreDefaults());
    // The rest of this record is valid, so the version word alone must cause the refusal.
    other.SetVersion(PdGetCoreDataVersion() + 1);
    const std::vector<unsigned char> whole = ImageOf(PdGetCoreDefaults());
    std::vector<unsigned char> longer = whole;
    longer.push_back(0);
    const struct {
        const char* name;
        const void* image;
        std::size_t size;
    } cases[] = {
        {"cut", whole.data(), whole.size() - 1},
        {"longer", longer.data(), longer.size()},
        {"version word only", whole.data(), 4},
        {"another version", other.GetImage(), sizeof other},
        {"null", nullptr, sizeof(PdCoreData)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so that damage done by one cannot hide in the next.
        const auto held = HeldRecord();
        const std::vector<unsigned char> before = ImageOf(*held);
        EXPECT_EQ(PdTakeCoreDataImage(c.image, c.size, *held), PdRecordImage_Refused);
        EXPECT_EQ(ImageOf(*held), before);
    }
}

// Random bytes behind the right version word: taken only as verification leaves them, so that
// every value the dialog then reads is within its bounds.
TEST(RecordImageCheck, RandomBytesBehindTheRightVersionAreVerifiedBeforeUse)
{
    // The fixed seed repeats the same images in each run, so a failing round can be reproduced.
    std::mt19937 random(86);
    for (int round = 0; round < 8; ++round) {
        std::vector<unsigned char> image(sizeof(PdCoreData));
        for (unsigned char& byte : image)
            byte = static_cast<unsigned char>(random());
        // The version word is stored in network byte order; copied in host order it would be
        // refused on a little-endian machine.
        const unsigned int version = TlHostToNetwork(PdGetCoreDataVersion());
        std::memcpy(image.data(), &version, sizeof version);
        const auto held = HeldRecord();
        EXPECT_EQ(PdTakeCoreDataImage(image.data(), image.size(), *held), PdRecordImage_Repaired);
        PdCoreData again(*held);
        // A second pass that finds nothing to reset shows that the first left no value out of its
        // bounds.
        EXPECT_TRUE(PdVerifyCoreData(again)) << round;
        EXPECT_EQ(ImageOf(again), ImageOf(*held)) << round;
    }
}
