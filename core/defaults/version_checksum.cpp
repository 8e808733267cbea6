#include "core/defaults/version_checksum.h"

#include <atomic>

#include "core/definitions/feature_definitions.h"
#include "core/record/crc32.h"
#include "core/record/feature_list.h"
#include "util/threading/critical_section.h"

// Weak: only the programs built with the value define it.
extern const unsigned int gc_pdCoreDataVersionAtBuild __attribute__((weak));

namespace {
TL_STATIC_CRITICAL_SECTION(PdGetCoreDataVersion);
std::atomic<bool> s_bInited{false};
unsigned int s_nCoreDataVersion = 0;
}  // namespace

std::vector<PdVersionEntry> PdGetCoreDataVersionEntries()
{
    std::vector<PdVersionEntry> entries;
    entries.reserve(PdCoreDataFeatures_t::sc_count);
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        using Storage = typename Dt::Storage_t;
        constexpr bool isArray =
            Storage::sc_storageKind == PdStorageKind_e::Text || Storage::sc_storageKind == PdStorageKind_e::Bytes;
        const unsigned int width = isArray ? 1u : static_cast<unsigned int>(sizeof(Dt));
        const unsigned int length = isArray ? static_cast<unsigned int>(sizeof(Dt)) : 0u;
        entries.push_back({Dt::GetFeatureName(), &Dt::GetFeatureData(), width, length});
    });
    return entries;
}

unsigned int PdCalcCoreDataVersion(unsigned int recordSize, const std::vector<PdVersionEntry>& entries)
{
    unsigned int state = 0xFFFFFFFFu;
    PdCalcCrcHtoN(state, recordSize);
    for (const PdVersionEntry& entry : entries) {
        PdCalcCrcLowerCase(state, entry.name);
        std::visit([&](const auto* definition) { PdCalcCrcHtoN(state, *definition); }, entry.definition);
        PdCalcCrcHtoN(state, entry.elementWidth);
        if (entry.length != 0)
            PdCalcCrcHtoN(state, entry.length);
    }
    PdCalcCrcHtoN(state, 1u);
    return state;
}

unsigned int PdGetCoreDataVersion()
{
    if (&gc_pdCoreDataVersionAtBuild != nullptr)
        return gc_pdCoreDataVersionAtBuild;
    if (s_bInited.load(std::memory_order_acquire))
        return s_nCoreDataVersion;
    TlCriticalSectionLocker locker(s_csPdGetCoreDataVersion);
    if (!s_bInited.load(std::memory_order_acquire)) {
        s_nCoreDataVersion = PdCalcCoreDataVersion(sizeof(PdCoreData), PdGetCoreDataVersionEntries());
        s_bInited.store(true, std::memory_order_release);
    }
    return s_nCoreDataVersion;
}
