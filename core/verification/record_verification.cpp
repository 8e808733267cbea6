/*
 * Checks a record in two stages: first the raw version word, then the features one by one through
 * PdVerifyFeature, which repairs a bad member in place. A version mismatch ends the work early,
 * since the other bytes cannot be read in this layout. The sink has no influence on the repairs.
 */
#include "core/verification/record_verification.h"

#include <cstring>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/defaults/version_checksum.h"
#include "core/record/feature_list.h"
#include "core/verification/feature_checks.h"
#include "core/verification/verification_checks.h"
#include "util/base/byte_order.h"

// These counts pin the rule of each feature kind at compile time. They add up to the 513 features
// of the list (209 + 53 + 3 + 81 + 58 + 4 + 105), so a new feature or a changed rule must be
// entered here too.
static_assert(PdCountVerifyCheck(PdVerifyCheck_e::Index) == 209, "one-byte choices under the index check");
static_assert(PdCountVerifyCheck(PdVerifyCheck_e::IndexAllowingInvalid) == 53, "tray media and the cover size");
static_assert(PdCountVerifyCheck(PdVerifyCheck_e::CustomSize) == 3, "page size, target size, trim-line size");
static_assert(PdCountVerifyCheck(PdVerifyCheck_e::Bounds) == 81, "every numeric feature");
static_assert(PdCountVerifyCheck(PdVerifyCheck_e::Terminator) == 58, "every text");
static_assert(PdCountVerifyCheck(PdVerifyCheck_e::ByteArray) == 4, "every byte array");
static_assert(PdCountVerifyCheck(PdVerifyCheck_e::NotExamined) == 105, "device indexes left alone");
static_assert(PdCoreDataFeatures_t::sc_count == 513, "");

bool PdVerifyCoreData(PdCoreData& record)
{
    return VerifyCoreDataEx(record, nullptr);
}

bool VerifyCoreDataEx(PdCoreData& record, const OutputHandler* sink)
{
    // Compared as stored: all 32 bits must match, there is no older or newer.
    unsigned int storedVersion;
    std::memcpy(&storedVersion, record.GetImage(), sizeof storedVersion);
    if (storedVersion != TlHostToNetwork(PdGetCoreDataVersion())) {
        if (sink != nullptr)
            sink->Print("VerifyCoreDataEx: PdCoreData Version invalid", nullptr, nullptr);
        record = PdGetCoreDefaults();
        return false;
    }

    bool allValid = true;
    // The walk goes on after a failure so that one pass repairs everything. Order matters: a
    // custom size is judged by dimensions that may themselves be reset later in the same walk.
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (PdVerifyCheckOf<Dt>() != PdVerifyCheck_e::NotExamined) {
            if (!PdVerifyFeature(record.Member<Dt>(), record)) {
                allValid = false;
                if (sink != nullptr) {
                    const std::string subject = std::string("\"") + Dt::GetFeatureName() + "\"";
                    sink->Print("VerifyCoreDataEx: ", subject.c_str(), " is not valid");
                }
            }
        }
    });
    return allValid;
}
