// The peer link's message decoder: a frame either needs more bytes, is refused, or decodes into a
// message that encodes back to the same frame; it never reads past the input.
#include "platform/peer_message.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <vector>

void CheckPeerMessage(const std::uint8_t* data, std::size_t size)
{
    // An exact-size copy, so that a read past the end is one past the allocation.
    const std::vector<unsigned char> bytes(data, data + size);
    PdPeerMessage message;
    std::size_t used = 0;
    const PdPeerDecode_e result = PdDecodePeerMessage(bytes.data(), bytes.size(), message, used);
    if (result != PdPeerDecode_e::Complete) {
        PD_FUZZ_REQUIRE(used == 0);
        return;
    }
    PD_FUZZ_REQUIRE(used >= sc_peerFrameHeader + 4 && used <= size);
    PD_FUZZ_REQUIRE(PdPeerMethodName(static_cast<std::uint32_t>(message.method)) != nullptr);
    PD_FUZZ_REQUIRE(message.fields.size() <= sc_peerMaxFields);
    const std::string again = PdEncodePeerMessage(message);
    PD_FUZZ_REQUIRE(!again.empty());
    PdPeerMessage back;
    std::size_t usedAgain = 0;
    PD_FUZZ_REQUIRE(PdDecodePeerMessage(reinterpret_cast<const unsigned char*>(again.data()), again.size(), back,
                                        usedAgain) == PdPeerDecode_e::Complete);
    PD_FUZZ_REQUIRE(usedAgain == again.size());
    PD_FUZZ_REQUIRE(PdEncodePeerMessage(back) == again);
}
