/*
 * Exercises PdTakeRecordImage, which tells only taken from refused. The first test runs whole,
 * cut, extended and foreign images against a record with a changed zoom, so that both the
 * overwriting and the leaving alone are visible. The second feeds random bytes behind a valid
 * version word and verifies the result again.
 */
#include "core/verification/record_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/verification/record_verification.h"

namespace {

// A string serves as the byte buffer because cutting and extending it is simple; the explicit size
// keeps zero bytes from ending it.
std::string Image(const PdCoreData& record)
{
    return std::string(reinterpret_cast<const char*>(record.GetImage()), sizeof(PdCoreData));
}

// The sender's record: it differs from the defaults in the number of copies, so that a taken image
// can be told from the default record.
PdCoreData Busy()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(9);
    return record;
}

TEST(RecordImage, OnlyOneWholeRecordOfThisVersionIsTakenAndAnythingElseLeavesTheRecord)
{
    PdCoreData otherVersion = Busy();
    // Flips a single bit of the version and leaves the other values valid.
    otherVersion.SetVersion(PdGetCoreDataVersion() ^ 0x100u);
    const std::string whole = Image(Busy());
    struct Case {
        const char* what;
        std::string image;
        bool taken;
    };
    // The empty string still has a non-null data pointer, so "nothing" is refused for its size;
    // the null pointer is tried separately below.
    const Case cases[] = {
        {"a whole record", whole, true},
        {"one byte short", whole.substr(0, whole.size() - 1), false},
        {"one byte more", whole + '\0', false},
        {"the version word alone", whole.substr(0, 4), false},
        {"nothing", std::string(), false},
        {"another version", Image(otherVersion), false},
    };
    for (const Case& c : cases) {
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtZoom>().SetVal(150);
        const PdCoreData before = record;
        EXPECT_EQ(PdTakeRecordImage(c.image.data(), c.image.size(), record), c.taken) << c.what;
        // Either arm gives a temporary copy, which the reference keeps alive to the end of the
        // loop body.
        const PdCoreData& expected = c.taken ? Busy() : before;
        EXPECT_EQ(std::memcmp(record.GetImage(), expected.GetImage(), sizeof(PdCoreData)), 0) << c.what;
    }
    PdCoreData record = Busy();
    EXPECT_FALSE(PdTakeRecordImage(nullptr, sizeof(PdCoreData), record));
}

// Bytes of any kind behind the right version word are taken only as the verification leaves them:
// every value within its bounds, every text terminated.
TEST(RecordImage, RandomBytesBehindTheVersionWordComeOutVerified)
{
    std::mt19937 random(7);
    // Cut from a stored image, so the four bytes already have the byte order the record uses.
    const std::string versionWord = Image(PdGetCoreDefaults()).substr(0, 4);
    for (int run = 0; run < 20; ++run) {
        std::string image = versionWord;
        while (image.size() < sizeof(PdCoreData))
            image.push_back(static_cast<char>(random() & 0xFF));
        PdCoreData record = PdGetCoreDefaults();
        // True even though values were reset: repairs are not reported by this function.
        ASSERT_TRUE(PdTakeRecordImage(image.data(), image.size(), record)) << run;
        PdCoreData again = record;
        EXPECT_TRUE(PdVerifyCoreData(again)) << run;
        EXPECT_EQ(record.GetVersion(), PdGetCoreDataVersion());
        // Not simply the defaults: what was valid of the bytes is kept.
        EXPECT_EQ(std::memcmp(record.GetImage() + 4, image.data() + 4, 5), 0) << "the favourites header, as sent";
    }
}

}  // namespace
