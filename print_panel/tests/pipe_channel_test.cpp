#include "print_panel/pipe_channel.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Frame_t = std::pair<std::int32_t, std::vector<unsigned char>>;

std::vector<unsigned char> Bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::vector<unsigned char> FrameOf(const std::string& magic, std::int32_t type, const std::string& payload)
{
    return PdCreatePipeFrame(magic, type, payload.data(), payload.size());
}

struct Pipe {
    Pipe() { EXPECT_EQ(pipe2(fds, O_CLOEXEC), 0); }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    void CloseRead()
    {
        if (fds[0] >= 0)
            close(fds[0]);
        fds[0] = -1;
    }
    void CloseWrite()
    {
        if (fds[1] >= 0)
            close(fds[1]);
        fds[1] = -1;
    }
    int ReleaseWrite()
    {
        const int fd = fds[1];
        fds[1] = -1;
        return fd;
    }
    int fds[2] = {-1, -1};
};

class RecordingHandler : public PipeOperationHandler {
public:
    void HandlePipeOperation(std::int32_t type, const std::vector<unsigned char>& payload) override
    {
        frames.emplace_back(type, payload);
    }
    std::vector<Frame_t> frames;
};

}  // namespace

TEST(PipeFrameTable, HoldsTheEightTypesInOrderAndOnlyTheWindowLevelGoesOutUnasked)
{
    for (std::int32_t type = 0; type < 8; ++type) {
        ASSERT_NE(PdFindPipeFrameType(type), nullptr) << type;
        EXPECT_EQ(PdFindPipeFrameType(type)->type, type);
        EXPECT_EQ(PdFindPipeFrameType(type)->panelToHelper, type == PdPipeFrame_WindowLevel) << type;
        EXPECT_EQ(PdFindPipeFrameType(type)->answered, type >= 2 && type <= 5) << type;
    }
    EXPECT_EQ(PdFindPipeFrameType(-1), nullptr);
    EXPECT_EQ(PdFindPipeFrameType(8), nullptr);
}

TEST(PipeFrame, IsTheMagicThenTypeAndLengthInHostOrderThenThePayload)
{
    const std::vector<unsigned char> frame = FrameOf("TALMOPDE42", -2, "abc");
    ASSERT_EQ(frame.size(), 10u + 8u + 3u);
    EXPECT_EQ(std::string(frame.begin(), frame.begin() + 10), "TALMOPDE42");
    std::int32_t type = 0;
    std::uint32_t length = 0;
    std::memcpy(&type, &frame[10], 4);
    std::memcpy(&length, &frame[14], 4);
    EXPECT_EQ(type, -2);
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(std::string(frame.begin() + 18, frame.end()), "abc");
    EXPECT_EQ(PdCreatePipeFrame("M", 1, nullptr, 5).size(), 9u);
}

// Frames split anywhere over reads, an empty payload after a full one, a foreign magic and an
// oversized frame between them.
TEST(PipeFrameReader, KeepsSplitFramesGivesEmptyPayloadsAndDropsForeignAndOversizedFrames)
{
    const std::string magic = "TALMOPDE1234";
    std::vector<unsigned char> stream;
    auto append = [&stream](const std::vector<unsigned char>& bytes) {
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    };
    append(FrameOf(magic, 1, "first payload"));
    append(FrameOf(magic, 6, ""));
    append(FrameOf("TALMOPDE9999", 4, ""));  // foreign: its header only is dropped
    append(FrameOf(magic, 2, std::string(3000, 'k')));
    std::vector<unsigned char> oversized = FrameOf(magic, 1, "");
    const std::uint32_t hugeLength = sc_pdPipeMaxPayload + 1;
    std::memcpy(&oversized[magic.size() + 4], &hugeLength, 4);
    append(oversized);
    append(std::vector<unsigned char>(hugeLength, 'x'));
    append(FrameOf(magic, 5, ""));

    const std::vector<Frame_t> expected{{1, Bytes("first payload")},
                                        {6, {}},
                                        {2, std::vector<unsigned char>(3000, 'k')},
                                        {5, {}}};
    for (std::size_t chunk : {std::size_t(1), std::size_t(7), std::size_t(19), std::size_t(4096), stream.size()}) {
        PdPipeFrameReader reader(magic);
        std::vector<Frame_t> frames;
        for (std::size_t at = 0; at < stream.size(); at += chunk)
            reader.Feed(stream.data() + at, std::min(chunk, stream.size() - at),
                        [&frames](std::int32_t type, const std::vector<unsigned char>& payload) {
                            frames.emplace_back(type, payload);
                        });
        EXPECT_EQ(frames, expected) << "chunk " << chunk;
    }
}

class PipeChannel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { signal(SIGPIPE, SIG_IGN); }
};

// A helper that answers every request at once, after an unasked frame of type 6: each request gets
// the answer of its own type, also when the answer is read before the request starts waiting, and
// the unasked frame reaches the handler.
TEST_F(PipeChannel, EveryRequestGetsTheAnswerOfItsOwnType)
{
    const std::string magic = "TALMOPDE7";
    Pipe toHelper;
    Pipe fromHelper;
    RecordingHandler handler;
    PipeCommunication channel(magic, &handler, toHelper.ReleaseWrite());

    std::thread helper([&] {
        PdPipeFrameReader reader(magic);
        unsigned char buffer[4096];
        ssize_t got;
        while ((got = read(toHelper.fds[0], buffer, sizeof buffer)) > 0) {
            reader.Feed(buffer, static_cast<std::size_t>(got),
                        [&](std::int32_t type, const std::vector<unsigned char>& payload) {
                            std::vector<unsigned char> both = FrameOf(magic, 6, "pid!");
                            std::string answer = "answer " + std::to_string(type) + " to ";
                            answer.append(payload.begin(), payload.end());
                            const std::vector<unsigned char> second = FrameOf(magic, type, answer);
                            both.insert(both.end(), second.begin(), second.end());
                            ASSERT_EQ(write(fromHelper.fds[1], both.data(), both.size()),
                                      static_cast<ssize_t>(both.size()));
                        });
        }
        fromHelper.CloseWrite();
    });
    std::thread panelReader([&] {
        while (channel.DataAvailable(fromHelper.fds[0])) {
        }
    });

    constexpr int sc_requests = 200;
    for (int i = 0; i < sc_requests; ++i) {
        const std::int32_t type = 2 + i % 4;
        const std::string request = "request " + std::to_string(i);
        const auto answer = channel.WriteToPipeAndWaitForAnswer(type, request.data(), request.size());
        ASSERT_TRUE(answer.has_value()) << i;
        EXPECT_EQ(std::string(answer->begin(), answer->end()),
                  "answer " + std::to_string(type) + " to " + request);
    }
    channel.Invalidate();
    helper.join();
    panelReader.join();
    ASSERT_EQ(handler.frames.size(), static_cast<std::size_t>(sc_requests));
    for (const Frame_t& frame : handler.frames)
        EXPECT_EQ(frame, Frame_t(6, Bytes("pid!")));
}

TEST_F(PipeChannel, ARequestWithoutReaderReturnsAtOnceAndOneWithoutAnswerAfterItsBound)
{
    {
        Pipe toHelper;
        toHelper.CloseRead();
        PipeCommunication channel("TALMOPDE1", nullptr, toHelper.ReleaseWrite());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(channel.WriteToPipeAndWaitForAnswer(2, "x", 1).has_value());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    {
        Pipe toHelper;
        PipeCommunication channel("TALMOPDE1", nullptr, toHelper.ReleaseWrite());
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(channel.WriteToPipeAndWaitForAnswer(5, nullptr, 0, std::chrono::milliseconds(300)).has_value());
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
        EXPECT_EQ(PipeCommunication::sc_answerTimeout, std::chrono::seconds(30));
    }
}

TEST_F(PipeChannel, AfterInvalidateNothingIsSentAndARequestReturnsAtOnce)
{
    Pipe toHelper;
    PipeCommunication channel("TALMOPDE1", nullptr, toHelper.ReleaseWrite());
    channel.WriteToPipe(0, "12345678", 8);
    channel.Invalidate();
    channel.WriteToPipe(0, "12345678", 8);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(channel.WriteToPipeAndWaitForAnswer(4, nullptr, 0).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    std::vector<unsigned char> buffer(256);
    const ssize_t got = read(toHelper.fds[0], buffer.data(), buffer.size());
    EXPECT_EQ(got, static_cast<ssize_t>(9 + 8 + 8));
    EXPECT_EQ(read(toHelper.fds[0], buffer.data(), buffer.size()), 0);  // the writing end is closed
}

TEST_F(PipeChannel, TheEndOfThePipeEndsReading)
{
    Pipe fromHelper;
    RecordingHandler handler;
    PipeCommunication channel("TALMOPDE1", &handler, -1);
    const std::vector<unsigned char> frame = FrameOf("TALMOPDE1", 6, "1234");
    ASSERT_EQ(write(fromHelper.fds[1], frame.data(), 5), 5);
    EXPECT_TRUE(channel.DataAvailable(fromHelper.fds[0]));
    ASSERT_EQ(write(fromHelper.fds[1], frame.data() + 5, frame.size() - 5), static_cast<ssize_t>(frame.size() - 5));
    fromHelper.CloseWrite();
    EXPECT_TRUE(channel.DataAvailable(fromHelper.fds[0]));
    EXPECT_FALSE(channel.DataAvailable(fromHelper.fds[0]));
    EXPECT_EQ(handler.frames, (std::vector<Frame_t>{{6, Bytes("1234")}}));
}
