// A relay server's control stream as the settings record stores it: what reads is at most six
// controls, and writing them again reads back the same kinds, ids and values.
#include <vector>

#include "core/pjl/relay_control_reader.h"
#include "tests/fuzz/fuzz_check.h"

void CheckRelayControls(const std::uint8_t* data, std::size_t size)
{
    std::vector<VantApiControl> controls;
    PdDecodeToList(data, size, controls);
    PD_FUZZ_REQUIRE(controls.size() <= sc_maxRelayControls);
    if (size > 65535)
        PD_FUZZ_REQUIRE(controls.empty());
    for (const VantApiControl& control : controls)
        PD_FUZZ_REQUIRE(control.id.size() <= VantApiControl::sc_maxIdBytes &&
                        control.text.size() <= VantApiControl::sc_maxStringBytes);

    std::vector<unsigned char> stream(65535);
    PD_FUZZ_REQUIRE(PdEncodeFromList(controls, stream.data(), stream.size()));
    std::vector<VantApiControl> again;
    PD_FUZZ_REQUIRE(PdDecodeToList(stream.data(), stream.size(), again));
    PD_FUZZ_REQUIRE(again.size() == controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        PD_FUZZ_REQUIRE(again[i].kind == (controls[i].kind & 0xFF));
        PD_FUZZ_REQUIRE(again[i].id == controls[i].id);
        PD_FUZZ_REQUIRE(again[i].GetValue() == controls[i].GetValue());
    }
}
