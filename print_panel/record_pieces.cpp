#include "print_panel/record_pieces.h"

#include "core/defaults/core_defaults.h"
#include "core/verification/record_verification.h"
#include "util/codecs/base64.h"

#include <cstdio>

const char* const sc_recordVersionKey = "TALMO_PRIVATECOREDATA_VERSION";

std::string PdRecordPieceKey(unsigned long n)
{
    char key[32];
    std::snprintf(key, sizeof key, "S_PCD%04lu", n);
    return key;
}

std::string PdJoinRecordPieces(const PmPrintSettings& settings)
{
    std::string text;
    text.reserve(sc_recordPieces * sc_recordPieceLength + 1);
    PmValue_t value;
    for (unsigned long n = 1; settings.GetValue(PdRecordPieceKey(n), value); ++n) {
        if (const std::string* piece = std::get_if<std::string>(&value))
            text += *piece;
    }
    return text;
}

void PdRestoreRecordFromPieces(const PmPrintSettings& settings, PdCoreData& record)
{
    PdCoreData decoded;
    unsigned long written = 0;
    if (TlBase64Decode(PdJoinRecordPieces(settings), decoded.GetImage(), sizeof(PdCoreData), &written) &&
        written == sizeof(PdCoreData)) {
        // Repairs or replaces what another build or a damaged text left; the record is kept either way.
        static_cast<void>(PdVerifyCoreData(decoded));
        record = decoded;
    } else {
        record = PdGetCoreDefaults();
    }
}

void PdWriteRecordPieces(const PdCoreData& record, PmPrintSettings& settings)
{
    settings.Remove(sc_recordVersionKey);
    PmValue_t value;
    for (unsigned long n = 1; settings.GetValue(PdRecordPieceKey(n), value); ++n)
        settings.Remove(PdRecordPieceKey(n));

    const std::string text = TlBase64Encode(record.GetImage(), sizeof(PdCoreData));
    for (unsigned long start = 0, n = 1; start < text.size(); start += sc_recordPieceLength, ++n)
        settings.SetString(PdRecordPieceKey(n), text.substr(start, sc_recordPieceLength));
}
