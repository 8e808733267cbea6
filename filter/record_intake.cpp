#include "filter/record_intake.h"

#include "core/defaults/core_defaults.h"
#include "util/codecs/base64.h"

#include <algorithm>
#include <cstring>

bool PdDecodeRecordPieces(std::vector<std::pair<std::string, std::string>> pieces, PdCoreData& record)
{
    if (pieces.empty())
        return false;
    // Names compare as zero-terminated byte strings; the four-digit numbers sort in order.
    std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) {
        return std::strcmp(a.first.c_str(), b.first.c_str()) < 0;
    });
    std::string text;
    for (const auto& piece : pieces)
        text += piece.second;

    unsigned long length = 0;
    const bool measured = TlBase64Decode(text, nullptr, 0, &length);
    if (measured && length == sizeof(PdCoreData)) {
        unsigned long written = 0;
        if (TlBase64Decode(text, record.GetImage(), sizeof(PdCoreData), &written) && written == sizeof(PdCoreData))
            return true;
    }
    record = PdGetCoreDefaults();
    return false;
}
