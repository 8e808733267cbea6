// Typed page text and the byte form of range lists: cleaned text cleans to itself under the same
// limits, and a list written to bytes reads back equal.
#include "core/ranges/page_range_bytes.h"
#include "core/ranges/pages_string.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <limits>
#include <memory>
#include <string>

namespace {
void CheckBytesRoundTrip(const PdPageRanges_t& ranges)
{
    std::size_t needed = 0;
    PdWriteRangeToBuffer(ranges, nullptr, 0, needed);
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[needed == 0 ? 1 : needed]);
    std::size_t position = 0;
    PD_FUZZ_REQUIRE(PdWriteRangeToBuffer(ranges, buffer.get(), needed, position));
    PD_FUZZ_REQUIRE(position == needed);
    PdPageRanges_t back;
    position = 0;
    PD_FUZZ_REQUIRE(PdReadRangeFromBuffer(buffer.get(), needed, position, back));
    PD_FUZZ_REQUIRE(position == needed);
    PD_FUZZ_REQUIRE(back == ranges);
}
}  // namespace

void CheckPageRanges(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t choices = input.Byte();
    const unsigned long maxPages =
        (choices & 1) != 0 ? std::numeric_limits<unsigned long>::max() : static_cast<unsigned long>(input.Word());
    const unsigned short highest = input.Word();
    const auto lowest = static_cast<unsigned short>(input.Byte() % 12);

    // The rest as stored bytes: what reads back is valid and normalised, and survives a round trip.
    {
        PdPageRanges_t stored;
        std::size_t position = 0;
        const bool whole = PdReadRangeFromBuffer(input.Rest(), input.RestSize(), position, stored);
        PD_FUZZ_REQUIRE(whole == (position <= input.RestSize()));
        for (const PdPageRange& range : stored)
            PD_FUZZ_REQUIRE(range.IsValid() && range.IsNormalized());
        CheckBytesRoundTrip(stored);
    }

    // The rest as typed text.
    const std::string text = input.RestText();
    PdPageRanges_t ranges;
    const std::string cleaned = PdValidatePagesString(text, &ranges, maxPages, highest, lowest);
    PdPageRanges_t again;
    PD_FUZZ_REQUIRE(PdValidatePagesString(cleaned, &again, maxPages, highest, lowest) == cleaned);
    PD_FUZZ_REQUIRE(again == ranges);
    PD_FUZZ_REQUIRE(PdValidatePagesString(cleaned, nullptr, maxPages, highest, lowest) == cleaned);
    CheckBytesRoundTrip(ranges);
}
