#include "core/postscript/decoded_record_seam.h"

#include "core/record/version_checksum.h"

#include <cstring>

bool PdTakeDecodedCoreDataSeam(PdCoreData& record, const unsigned char* image, unsigned long length,
                               const std::string& /*description*/)
{
    if (image == nullptr || length != sizeof(PdCoreData))
        return false;
    PdCoreData decoded;
    std::memcpy(decoded.GetImage(), image, sizeof(PdCoreData));
    if (decoded.GetVersion() != PdGetCoreDataVersion())
        return false;
    record = decoded;
    return true;
}
