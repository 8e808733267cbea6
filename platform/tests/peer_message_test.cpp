/*
 * Checks the peer message codec from both ends: messages encoded by PdEncodePeerMessage and read
 * back, and frames assembled byte by byte that the encoder would not produce. Frame builds the raw
 * bytes and Decode hands them to PdDecodePeerMessage. The tests separate three outcomes: Complete
 * reports in `used` how many bytes the frame took, while NeedMore and Malformed both report 0. The
 * split matters to a stream reader, because more input can complete a NeedMore frame but cannot
 * mend a Malformed one.
 */
#include "platform/peer_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both numbers are little-endian, and the length counts the id and the fields but not itself:
// Frame(2, "") gives 04 00 00 00 02 00 00 00. The fields go in unchecked, so a test can put broken
// ones inside a frame whose length is right.
std::vector<unsigned char> Frame(std::uint32_t id, const std::string& fields)
{
    std::string body;
    for (int i = 0; i < 4; ++i)
        body.push_back(static_cast<char>((id >> (8 * i)) & 0xFF));
    body += fields;
    std::vector<unsigned char> frame;
    const auto length = static_cast<std::uint32_t>(body.size());
    for (int i = 0; i < 4; ++i)
        frame.push_back(static_cast<unsigned char>((length >> (8 * i)) & 0xFF));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

PdPeerDecode_e Decode(const std::vector<unsigned char>& bytes, PdPeerMessage& message, std::size_t& used)
{
    return PdDecodePeerMessage(bytes.data(), bytes.size(), message, used);
}

}  // namespace

TEST(PeerMessage, EveryFieldKindSurvivesTheRoundTrip)
{
    // The 0x00 in the middle shows that bytes are carried by length and not as a C string.
    const unsigned char record[] = {0x12, 0x00, 0xFF, 0x7F};
    const PlixDictionary dictionary = {{0, PlixMakeData(record, sizeof(record))},
                                       {-3, PlixMakeString("\xC3\xA9t\xC3\xA9", true)},
                                       {7, nullptr},
                                       {9, PlixMakeData(nullptr, 0, true)}};
    const PlixArray array = {PlixMakeNumber(48), nullptr, PlixMakeString("")};
    PdPeerMessage message;
    message.method = PdPeerMethod_e::PlixCallFunctionEx;
    message.fields = {PdPeerField::Nil(),          PdPeerField::Bytes(record, sizeof(record)),
                      PdPeerField::Text("\xE2\x82\xAC"), PdPeerField::Integer(-25293),
                      PdPeerField::Bool(true),     PdPeerField::Dictionary(dictionary),
                      PdPeerField::Array(array)};
    // The four extra bytes stand for the start of a following frame; decoding must stop before
    // them, so `used` is the total less 4.
    const std::string frame = PdEncodePeerMessage(message) + "next";
    PdPeerMessage back;
    std::size_t used = 0;
    ASSERT_EQ(PdDecodePeerMessage(reinterpret_cast<const unsigned char*>(frame.data()), frame.size(), back, used),
              PdPeerDecode_e::Complete);
    EXPECT_EQ(used, frame.size() - 4);
    EXPECT_EQ(back.method, PdPeerMethod_e::PlixCallFunctionEx);
    // An ASSERT, because the lines below index `fields` and must not run on a shorter vector.
    ASSERT_EQ(back.fields.size(), message.fields.size());
    EXPECT_EQ(back.fields[0].kind, PdPeerFieldKind_e::Nil);
    EXPECT_EQ(back.fields[1].bytes, std::string(reinterpret_cast<const char*>(record), sizeof(record)));
    EXPECT_EQ(back.fields[2].bytes, "\xE2\x82\xAC");
    EXPECT_EQ(back.fields[3].integer, -25293);
    EXPECT_TRUE(back.fields[4].flag);
    EXPECT_TRUE(PlixSameDictionary(back.fields[5].dictionary, dictionary));
    ASSERT_EQ(back.fields[6].array.size(), 3u);
    EXPECT_TRUE(PlixSameValue(back.fields[6].array[0], array[0]));
    EXPECT_EQ(back.fields[6].array[1], nullptr);
    EXPECT_EQ(PdPeerMethodName(static_cast<std::uint32_t>(PdPeerMethod_e::RaiseUI)), std::string("RaiseUI"));
}

TEST(PeerMessage, AFrameCutShortNeedsMore)
{
    PdPeerMessage message;
    message.method = PdPeerMethod_e::GetCoreData;
    message.fields = {PdPeerField::Text("abc")};
    const std::string frame = PdEncodePeerMessage(message);
    // Starts at 0, so empty input and cuts inside the length prefix count as incomplete too.
    for (std::size_t size = 0; size < frame.size(); ++size) {
        // An exact-size copy, so that a read past the cut is one past the allocation.
        const std::vector<unsigned char> cut(frame.begin(), frame.begin() + static_cast<long>(size));
        PdPeerMessage out;
        // Starts at 1 so that the check for 0 proves the decoder wrote it.
        std::size_t used = 1;
        EXPECT_EQ(Decode(cut, out, used), PdPeerDecode_e::NeedMore) << size;
        EXPECT_EQ(used, 0u);
    }
}

TEST(PeerMessage, MessagesThatDoNotDecodeAreRefused)
{
    // Field kind 2, then the length 3 in four bytes. The explicit size 5 is needed because the
    // literal holds zero bytes, at which the plain constructor would stop.
    const std::string text3 = std::string("\x02\x03\x00\x00\x00", 5);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // 0x04000001 is 64 MiB plus 1. Only the prefix is present, yet the answer is Malformed and not
    // NeedMore: the bound is judged before the body arrives.
    std::vector<unsigned char> tooLong = {0x01, 0x00, 0x00, 0x04};  // a body over 64 MiB
    std::vector<unsigned char> tooShort = {0x02, 0x00, 0x00, 0x00, 0x00, 0x00};  // no room for an id
    // Apart from the two vectors above, each frame has a correct outer length, so the fault lies
    // in the id or the fields. That is why a text of 3 bytes with only "ab" behind it is
    // Malformed: the frame is whole and no later input belongs to it. The dictionary entry is an
    // eight-byte key, a kind byte and a four-byte length, which with the five leading bytes makes
    // 18.
    const Case cases[] = {
        {"unknown method id", Frame(16, "")},
        {"huge method id", Frame(0xFFFFFFFFu, "")},
        {"length beyond the bound", tooLong},
        {"body shorter than an id", tooShort},
        {"text length beyond the body", Frame(2, text3 + "ab")},
        {"unknown field kind", Frame(2, std::string("\x07", 1))},
        {"bool other than 0 or 1", Frame(2, std::string("\x04\x02", 2))},
        {"integer cut short", Frame(2, std::string("\x03\x01\x02", 3))},
        {"text that is not UTF-8", Frame(2, text3 + "a\xC0\xAF")},
        {"too many fields", Frame(2, std::string(sc_peerMaxFields + 1, '\0'))},
        {"dictionary count beyond its entries", Frame(2, std::string("\x05\x02\x00\x00\x00", 5))},
        {"dictionary value kind unknown",
         Frame(2, std::string("\x05\x01\x00\x00\x00" "\x01\x00\x00\x00\x00\x00\x00\x00" "\x09\x00\x00\x00\x00", 18))},
        {"number not of eight bytes",
         Frame(2, std::string("\x06\x01\x00\x00\x00" "\x05\x04\x00\x00\x00" "\x30\x00\x00\x00", 14))},
    };
    for (const Case& c : cases) {
        PdPeerMessage message;
        std::size_t used = 1;
        EXPECT_EQ(Decode(c.bytes, message, used), PdPeerDecode_e::Malformed) << c.what;
        EXPECT_EQ(used, 0u) << c.what;
    }
    // The same frames well-formed decode.
    PdPeerMessage message;
    std::size_t used = 0;
    EXPECT_EQ(Decode(Frame(2, text3 + "abc"), message, used), PdPeerDecode_e::Complete);
    // The accepted side of two limits: id 15 decodes where 16 is refused, and exactly
    // sc_peerMaxFields one-byte fields pass where one more fails.
    EXPECT_EQ(Decode(Frame(15, std::string(sc_peerMaxFields, '\0')), message, used), PdPeerDecode_e::Complete);
}
