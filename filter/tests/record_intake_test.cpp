#include "filter/record_intake.h"

#include "core/defaults/core_defaults.h"
#include "util/codecs/base64.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

using Pieces = std::vector<std::pair<std::string, std::string>>;

// The record's Base64 text cut into pieces of 255 characters named as the print dialog names them.
Pieces Split(const std::string& text)
{
    Pieces pieces;
    for (std::size_t start = 0, n = 0; start < text.size(); start += 255, ++n) {
        char name[16];
        std::snprintf(name, sizeof(name), "S_PCD%04zu", n);
        pieces.emplace_back(name, text.substr(start, 255));
    }
    return pieces;
}

PdCoreData MarkedRecord()
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtNumCopies>().SetVal(42);
    return record;
}

bool SameImage(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

TEST(RecordIntakeTest, PiecesInAnyOrderDecodeTheSameRecord)
{
    const PdCoreData original = MarkedRecord();
    Pieces pieces = Split(TlBase64Encode(original.GetImage(), sizeof(PdCoreData)));
    ASSERT_GT(pieces.size(), 2u);
    std::swap(pieces[0], pieces[1]);
    std::swap(pieces.front(), pieces.back());
    PdCoreData record;
    EXPECT_TRUE(PdDecodeRecordPieces(pieces, record));
    EXPECT_TRUE(SameImage(record, original));
}

TEST(RecordIntakeTest, AnythingButOneWholeRecordGivesTheDefaults)
{
    const std::string text = TlBase64Encode(MarkedRecord().GetImage(), sizeof(PdCoreData));
    Pieces missing = Split(text);
    missing.erase(missing.begin() + 3);
    const std::vector<unsigned char> longer(sizeof(PdCoreData) + 3, 1);
    const std::vector<unsigned char> shorter(sizeof(PdCoreData) - 3, 1);
    for (const Pieces& pieces : {missing, Split(TlBase64Encode(longer.data(), longer.size())),
                                 Split(TlBase64Encode(shorter.data(), shorter.size())), Pieces{{"S_PCD0000", "@@@"}}}) {
        PdCoreData record = MarkedRecord();
        EXPECT_FALSE(PdDecodeRecordPieces(pieces, record));
        EXPECT_TRUE(SameImage(record, PdGetCoreDefaults()));
    }
}

TEST(RecordIntakeTest, NoPiecesLeaveTheRecordAlone)
{
    PdCoreData record = MarkedRecord();
    EXPECT_FALSE(PdDecodeRecordPieces({}, record));
    EXPECT_TRUE(SameImage(record, MarkedRecord()));
}

}  // namespace
