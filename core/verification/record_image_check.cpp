#include "core/verification/record_image_check.h"

#include "core/defaults/version_checksum.h"
#include "core/verification/record_verification.h"

#include <cstring>
#include <memory>

PdRecordImage_e PdTakeCoreDataImage(const void* image, std::size_t size, PdCoreData& record)
{
    if (image == nullptr || size != sizeof(PdCoreData))
        return PdRecordImage_Refused;
    auto taken = std::make_unique<PdCoreData>();
    std::memcpy(taken->GetImage(), image, sizeof(PdCoreData));
    // Verification would put the default record in place of another version's; here the caller
    // keeps what it has.
    if (taken->GetVersion() != PdGetCoreDataVersion())
        return PdRecordImage_Refused;
    const bool unchanged = PdVerifyCoreData(*taken);
    record = *taken;
    return unchanged ? PdRecordImage_Taken : PdRecordImage_Repaired;
}
