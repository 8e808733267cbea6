// The colour-management defaults' cache: a record read without failure holds only choices its
// features have and terminated names of at most 124 bytes, and writing it gives a stream that reads
// back to the same record, byte for byte, and writes the same bytes again.
#include "app_model/device_data/color_data_streams.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>

#include <wx/mstream.h>

namespace {

std::string Written(const PdColorManagementDefaults& defaults)
{
    wxMemoryOutputStream memory;
    wxDataOutputStream out(memory);
    ToStream(defaults, out);
    std::string bytes(memory.GetSize(), '\0');
    memory.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

bool Read(PdColorManagementDefaults& defaults, const void* data, std::size_t size)
{
    wxMemoryInputStream memory(data, size);
    wxDataInputStream in(memory);
    return FromStream(defaults, in);
}

}  // namespace

void CheckColorDefaults(const std::uint8_t* data, std::size_t size)
{
    PdColorManagementDefaults defaults;
    if (!Read(defaults, data, size))
        return;
    bool wellFormed = true;
    PdForEachColorManagementEntry([&](auto info) {
        using Info = decltype(info);
        using Dt = typename Info::Trait_t;
        const auto& value = defaults.Entry<Dt>().value;
        if constexpr (Info::sc_isChoice) {
            wellFormed = wellFormed && value.Val() < Info::sc_optionCount;
        } else {
            const void* end = std::memchr(value.Val(), '\0', Dt::sc_count);
            wellFormed = wellFormed && end != nullptr && std::strlen(value.Val()) <= 124;
            // A flagged name is never empty.
            wellFormed = wellFormed && (defaults.Entry<Dt>().flags.Get() == 0 || value.Val()[0] != '\0');
        }
    });
    PD_FUZZ_REQUIRE(wellFormed);

    const std::string bytes = Written(defaults);
    PdColorManagementDefaults read;
    PD_FUZZ_REQUIRE(Read(read, bytes.data(), bytes.size()));
    bool same = true;
    PdForEachColorManagementEntry([&](auto info) {
        using Dt = typename decltype(info)::Trait_t;
        same = same && read.Entry<Dt>().flags == defaults.Entry<Dt>().flags &&
               std::memcmp(&read.Entry<Dt>().value, &defaults.Entry<Dt>().value, sizeof(Dt)) == 0;
    });
    PD_FUZZ_REQUIRE(same);
    PD_FUZZ_REQUIRE(Written(read) == bytes);
}
