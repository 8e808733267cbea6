#include "print_panel/record_pieces.h"

#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "print_panel/tests/panel_test_support.h"
#include "util/codecs/base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A record that differs from the defaults, as the filter would see it.
PdCoreData BusyRecord()
{
    PdCoreData record(PdGetCoreDefaults());
    record.Member<DtNumCopies>().SetVal(7);
    record.Member<DtInputSlot>().SetVal(3);
    return record;
}

bool SameImage(const PdCoreData& a, const PdCoreData& b)
{
    return std::memcmp(a.GetImage(), b.GetImage(), sizeof(PdCoreData)) == 0;
}

}  // namespace

TEST(RecordPieces, KeysCountFromOneWithFourDigits)
{
    EXPECT_EQ(PdRecordPieceKey(1), "S_PCD0001");
    EXPECT_EQ(PdRecordPieceKey(146), "S_PCD0146");
    EXPECT_EQ(PdRecordPieceKey(12345), "S_PCD12345");
}

TEST(RecordPieces, ARecordIsWrittenAs146PiecesThatTheRestoreReadsBack)
{
    PmPrintSettings settings;
    settings.SetString(sc_recordVersionKey, "3");
    const PdCoreData record = BusyRecord();
    PdWriteRecordPieces(record, settings);

    EXPECT_EQ(ValueOf(settings, sc_recordVersionKey), "<none>");
    EXPECT_EQ(settings.Values().size(), 146u);
    for (unsigned long n = 1; n <= 146; ++n)
        EXPECT_EQ(ValueOf(settings, PdRecordPieceKey(n)).size(), n < 146 ? 255u : 9u) << n;
    EXPECT_EQ(PdJoinRecordPieces(settings), TlBase64Encode(record.GetImage(), sizeof(PdCoreData)));

    PdCoreData restored;
    PdRestoreRecordFromPieces(settings, restored);
    EXPECT_TRUE(SameImage(restored, record));
}

namespace {
// Stale pieces go up to the first missing key; the keys after a gap stay.
struct StaleCase {
    unsigned long stalePieces;
    unsigned long missing;  // 0: none missing
    bool keptAfterGap;
};

class RecordPiecesStale : public ::testing::TestWithParam<StaleCase> {};
}  // namespace

TEST_P(RecordPiecesStale, EarlierPiecesGoUpToTheFirstMissingKey)
{
    const StaleCase stale = GetParam();
    PmPrintSettings settings;
    for (unsigned long n = 1; n <= stale.stalePieces; ++n) {
        if (n != stale.missing)
            settings.SetString(PdRecordPieceKey(n), "stale");
    }
    PdWriteRecordPieces(PdGetCoreDefaults(), settings);

    for (unsigned long n = 1; n <= stale.stalePieces; ++n) {
        const std::string value = ValueOf(settings, PdRecordPieceKey(n));
        if (n <= 146)
            EXPECT_NE(value, "stale") << n;
        else
            EXPECT_EQ(value, stale.keptAfterGap ? "stale" : "<none>") << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordPiecesStale,
                         ::testing::Values(StaleCase{200, 0, false}, StaleCase{200, 5, true},
                                           StaleCase{146, 0, false}, StaleCase{147, 0, false}));

namespace {
// What the restore takes: the pieces as the filter reads them, or the defaults.
struct RestoreCase {
    const char* name;
    void (*damage)(PmPrintSettings& settings);
    bool keepsRecord;
};

void NoDamage(PmPrintSettings&) {}
void NumberInPiece3(PmPrintSettings& settings)
{
    const PmValue_t number(12345LL);
    settings.SetValue(PdRecordPieceKey(3), &number);
}
void Piece3Missing(PmPrintSettings& settings)
{
    settings.Remove(PdRecordPieceKey(3));
}
void LastPieceCut(PmPrintSettings& settings)
{
    settings.SetString(PdRecordPieceKey(146), "AAAA");
}
void NoPieces(PmPrintSettings& settings)
{
    for (unsigned long n = 1; n <= 146; ++n)
        settings.Remove(PdRecordPieceKey(n));
}
void BadBase64(PmPrintSettings& settings)
{
    settings.SetString(PdRecordPieceKey(146), "A");
}
void OneMoreGroupIsCutOff(PmPrintSettings& settings)
{
    // Decoding writes at most one record: a longer text still fills exactly one.
    settings.SetString(PdRecordPieceKey(147), "AAAA");
}
void ForeignKeysBetween(PmPrintSettings& settings)
{
    settings.SetString("S_PCD00010", "garbage");
    settings.SetString("S_PCD", "garbage");
}

const RestoreCase sc_restoreCases[] = {
    {"whole", &NoDamage, true},
    {"number_in_piece_3", &NumberInPiece3, false},
    {"piece_3_missing", &Piece3Missing, false},
    {"last_piece_short", &LastPieceCut, false},
    {"no_pieces", &NoPieces, false},
    {"bad_base64", &BadBase64, false},
    {"surplus_group", &OneMoreGroupIsCutOff, true},
    {"foreign_keys", &ForeignKeysBetween, true},
};

class RecordPiecesRestore : public ::testing::TestWithParam<RestoreCase> {};
}  // namespace

TEST_P(RecordPiecesRestore, KeepsTheRecordOnlyWhenThePiecesHoldExactlyOne)
{
    PmPrintSettings settings;
    const PdCoreData record = BusyRecord();
    PdWriteRecordPieces(record, settings);
    GetParam().damage(settings);
    PdCoreData restored;
    PdRestoreRecordFromPieces(settings, restored);
    EXPECT_TRUE(SameImage(restored, GetParam().keepsRecord ? record : PdGetCoreDefaults()));
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordPiecesRestore, ::testing::ValuesIn(sc_restoreCases),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

TEST(RecordPieces, ARestoredRecordIsVerifiedSoAnotherVersionGivesTheDefaults)
{
    PmPrintSettings settings;
    PdCoreData record = BusyRecord();
    record.SetVersion(PdGetCoreDataVersion() + 1);
    PdWriteRecordPieces(record, settings);
    PdCoreData restored;
    PdRestoreRecordFromPieces(settings, restored);
    EXPECT_TRUE(SameImage(restored, PdGetCoreDefaults()));
}
