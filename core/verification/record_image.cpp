/*
 * Copies the image into a local record, checks its version and verifies it there, and assigns it
 * to the caller's record last, so a refusal leaves that untouched.
 */
#include "core/verification/record_image.h"

#include <cstring>

#include "core/defaults/version_checksum.h"
#include "core/verification/record_verification.h"

bool PdTakeRecordImage(const void* image, std::size_t size, PdCoreData& record)
{
    if (image == nullptr || size != sizeof(PdCoreData))
        return false;
    PdCoreData taken;
    std::memcpy(taken.GetImage(), image, sizeof(PdCoreData));
    if (taken.GetVersion() != PdGetCoreDataVersion())
        return false;
    // The result is dropped on purpose: a repaired record counts as taken too.
    PdVerifyCoreData(taken);
    record = taken;
    return true;
}
