// The print panel's restore from the job's print settings: the input is cut into pieces under the
// record's keys, one of them (named by the first byte) held as a number instead of text, in
// pieces of the length the second byte names (0: the panel's own 255). Whatever the pieces hold,
// the restored record verifies unchanged, and writing it replaces every piece and restoring again
// gives it back.
#include "core/defaults/locale_defaults.h"
#include "core/verification/record_verification.h"
#include "print_panel/record_pieces.h"
#include "tests/fuzz/checks/fuzz_input.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstring>
#include <string>

void CheckPanelRestore(const std::uint8_t* data, std::size_t size)
{
    // No user locale: the metric defaults, as in the other targets.
    PdSetMeasurementSystemProvider(&PdGetFixedMeasurementSystem);
    FuzzInput input(data, size);
    const unsigned long numberPiece = input.Byte();
    const unsigned long lengthByte = input.Byte();
    const unsigned long pieceLength = lengthByte == 0 ? sc_recordPieceLength : lengthByte;
    const std::string text = input.RestText();

    PmPrintSettings settings;
    std::string joined;
    unsigned long n = 1;
    for (std::size_t start = 0; start < text.size(); start += pieceLength, ++n) {
        const std::string piece = text.substr(start, pieceLength);
        if (n == numberPiece) {
            const PmValue_t number(static_cast<long long>(piece.size()));
            settings.SetValue(PdRecordPieceKey(n), &number);
        } else {
            settings.SetString(PdRecordPieceKey(n), piece);
            joined += piece;
        }
    }
    PD_FUZZ_REQUIRE(PdJoinRecordPieces(settings) == joined);

    PdCoreData record;
    PdRestoreRecordFromPieces(settings, record);
    PdCoreData verified = record;
    PD_FUZZ_REQUIRE(PdVerifyCoreData(verified));
    PD_FUZZ_REQUIRE(std::memcmp(verified.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);

    PdWriteRecordPieces(record, settings);
    // The pieces run without a gap, so every one of them goes before the record's own are written.
    PD_FUZZ_REQUIRE(settings.Values().size() == sc_recordPieces);
    PdCoreData again;
    PdRestoreRecordFromPieces(settings, again);
    PD_FUZZ_REQUIRE(std::memcmp(again.GetImage(), record.GetImage(), sizeof(PdCoreData)) == 0);
}
