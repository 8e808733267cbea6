/*
 * Joins driver version and hexadecimal checksum into one text.
 */
#include "core/postscript/version_string.h"

#include "core/defaults/version_checksum.h"
#include "core/record/driver_version.h"
#include "util/codecs/hex.h"

std::string PdMakeCoreDataVersionString(unsigned int checksum)
{
    // Widening adds zero bytes only at the top, where the text leaves them out.
    return std::string(sc_pdDriverVersion) + ":0x" + TlHexEncode(static_cast<unsigned long long>(checksum));
}

std::string PdGetCoreDataVersionString()
{
    return PdMakeCoreDataVersionString(PdGetCoreDataVersion());
}
