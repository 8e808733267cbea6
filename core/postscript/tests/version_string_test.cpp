/*
 * Checks the version text for chosen checksums and for the build's own.
 */
#include "core/defaults/version_checksum.h"
#include "core/postscript/version_string.h"

#include <gtest/gtest.h>

TEST(CoreDataVersionString, LeavesOutLeadingZeroBytesButKeepsTwoDigits)
{
    const struct {
        unsigned int checksum;
        const char* text;
    } cases[] = {
        {0x00000000u, "2.0.129:0x00"},
        {0x0000000Fu, "2.0.129:0x0F"},
        {0x000000FFu, "2.0.129:0xFF"},
        {0x00000100u, "2.0.129:0x0100"},
        {0x00ABCDEFu, "2.0.129:0xABCDEF"},
        {0x0100000Au, "2.0.129:0x0100000A"},
        {0xDEADBEEFu, "2.0.129:0xDEADBEEF"},
    };
    // Zero bytes are dropped whole and only at the front: 0x100 keeps its padding digit as 0100,
    // and 0x0100000A keeps its inner zeros.
    for (const auto& c : cases)
        EXPECT_EQ(PdMakeCoreDataVersionString(c.checksum), c.text) << std::hex << c.checksum;
}

TEST(CoreDataVersionString, CarriesThisBuildsChecksum)
{
    EXPECT_EQ(PdGetCoreDataVersionString(), PdMakeCoreDataVersionString(PdGetCoreDataVersion()));
}
