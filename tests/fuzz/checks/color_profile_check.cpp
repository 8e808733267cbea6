// The colour-profile cache's entries: read one after another, as the cache reader does, until the
// stream ends or an entry fails. Every entry read is valid, its name terminated and at most 124
// bytes, and writing it gives a stream that reads back to the same entry and writes the same bytes.
#include "app_model/device_data/color_data_streams.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>

#include <wx/mstream.h>

namespace {

std::string Written(const PdColorProfileData& profile)
{
    wxMemoryOutputStream memory;
    wxDataOutputStream out(memory);
    ToStream(profile, out);
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

}  // namespace

void CheckColorProfile(const std::uint8_t* data, std::size_t size)
{
    wxMemoryInputStream memory(data, size);
    wxDataInputStream in(memory);
    for (int entries = 0; entries < 10000; ++entries) {
        PdColorProfileData profile;
        if (!FromStream(profile, in))
            return;
        PD_FUZZ_REQUIRE(profile.IsValid());
        PD_FUZZ_REQUIRE(std::memchr(profile.name, '\0', sizeof profile.name) != nullptr);
        PD_FUZZ_REQUIRE(std::strlen(profile.name) <= 124);

        const std::string bytes = Written(profile);
        wxMemoryInputStream again(bytes.data(), bytes.size());
        wxDataInputStream againIn(again);
        PdColorProfileData read;
        PD_FUZZ_REQUIRE(FromStream(read, againIn));
        PD_FUZZ_REQUIRE(read.type == profile.type);
        PD_FUZZ_REQUIRE(std::strcmp(read.name, profile.name) == 0);
        PD_FUZZ_REQUIRE(Written(read) == bytes);
    }
}
