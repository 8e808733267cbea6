// The pipe channel's frame reader: the frames do not depend on how the bytes are split over reads,
// no payload exceeds the bound, and the frames written again read back the same.
#include "print_panel/pipe_channel.h"
#include "tests/fuzz/fuzz_check.h"

#include <utility>
#include <vector>

namespace {

using Frames_t = std::vector<std::pair<std::int32_t, std::vector<unsigned char>>>;

Frames_t Read(const std::string& magic, const std::uint8_t* data, std::size_t size, std::size_t split)
{
    Frames_t frames;
    PdPipeFrameReader reader(magic);
    const auto sink = [&frames](std::int32_t type, const std::vector<unsigned char>& payload) {
        frames.emplace_back(type, payload);
    };
    reader.Feed(data, split, sink);
    reader.Feed(data + split, size - split, sink);
    return frames;
}

}  // namespace

void CheckPipeFrames(const std::uint8_t* data, std::size_t size)
{
    const std::string magic = "TALMOPDE1";
    const Frames_t whole = Read(magic, data, size, size);
    const Frames_t split = Read(magic, data, size, size == 0 ? 0 : data[0] % size);
    PD_FUZZ_REQUIRE(whole == split);
    std::vector<unsigned char> again;
    for (const auto& frame : whole) {
        PD_FUZZ_REQUIRE(frame.second.size() <= sc_pdPipeMaxPayload);
        const std::vector<unsigned char> bytes
            = PdCreatePipeFrame(magic, frame.first, frame.second.data(), frame.second.size());
        again.insert(again.end(), bytes.begin(), bytes.end());
    }
    PD_FUZZ_REQUIRE(Read(magic, again.data(), again.size(), again.size() / 2) == whole);
}
