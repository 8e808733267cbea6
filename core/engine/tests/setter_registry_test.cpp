#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <list>
#include <map>
#include <string>
#include <type_traits>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/engine/setter_registry.h"
#include "core/record/feature_list.h"
#include "tests/support/device_lists.h"

#include <gtest/gtest.h>

namespace {

// A fixed sequence of draws, the same on every run and build.
class Draws {
public:
    std::uint32_t Next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return m_state >> 8;
    }

private:
    std::uint32_t m_state = 88u;
};

std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k)
        hash = (hash ^ bytes[k]) * 1099511628211u;
    return hash;
}

// A choice among the listed ones, or one past them now and then; a number from a spread that
// reaches past the usual limits.
template <class Dt>
typename Dt::CoreData_t DrawnValue(std::uint32_t draw)
{
    if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
        const std::uint32_t choices = Dt::GetFeatureData().optionCount;
        const std::uint32_t spread = draw % 16 == 0 ? choices + 1 : (choices == 0 ? 1 : choices);
        return static_cast<typename Dt::CoreData_t>(draw / 16 % spread);
    } else {
        constexpr long long sc_numbers[] = {0, 1, 2, 3, 5, 10, 100, 150, 297, 420, 1000, 4294967295};
        return static_cast<typename Dt::CoreData_t>(sc_numbers[draw % std::size(sc_numbers)]);
    }
}

// Every choice and number of the record scattered, and every installed option.
void Scatter(PdCoreData& record, PdInstallableOptions& options, Draws& draws)
{
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated ||
                      Dt::sc_storageKind == PdStorageKind_e::Range) {
            record.Member<Dt>().SetVal(DrawnValue<Dt>(draws.Next()));
        }
    });
    PdInstallableOptionFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        // Not every option has a definition of its choices: the first four of each, as units come.
        options.Member<Dt>().SetVal(static_cast<unsigned char>(draws.Next() % 4));
    });
}

// The device lists a view of the fingerprint refers to: trimming profiles of every mode.
DeviceLists FingerprintDeviceLists()
{
    DeviceLists lists;
    for (unsigned short index = 1; index <= 6; ++index)
        lists.AddTrimmingProfile(index, index - 1);
    return lists;
}

// One request of Dt's own setter on a scattered record, with the record's bytes, the installed
// options' and the changed list's order hashed in turn. A text or byte feature is requested with
// the value it holds.
template <class Dt>
std::uint64_t FingerprintOf(const DeviceLists& lists, std::size_t records)
{
    Draws draws;
    std::uint64_t hash = 14695981039346656037u;
    for (std::size_t k = 0; k < records; ++k) {
        PdCoreData record = PdGetCoreDefaults();
        PdInstallableOptions options;
        Scatter(record, options, draws);
        // No device data, the normal view and the plug-in's, in turn.
        const VexaPrinterData normal = lists.View(PdConstraintsMode_Normal);
        const VexaPrinterData plix = lists.View(PdConstraintsMode_Plix);
        const VexaPrinterData* const views[] = {nullptr, &normal, &plix};
        const VexaPrinterData* const view = views[k % std::size(views)];
        std::list<PdDataTraitReference> changed;
        if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated ||
                      Dt::sc_storageKind == PdStorageKind_e::Range) {
            PdConstrainedSet<Dt>(record, DrawnValue<Dt>(draws.Next()), &changed, &options, PdConstrainedSetFlags_None,
                                 view);
        } else {
            std::remove_cv_t<std::remove_pointer_t<typename Dt::CoreData_t>> value[Dt::sc_count];
            std::memcpy(value, record.Member<Dt>().Val(), sizeof value);
            if constexpr (Dt::sc_storageKind == PdStorageKind_e::Text)
                PdConstrainedSet<Dt>(record, value, &changed, &options, PdConstrainedSetFlags_None, view);
            else
                PdConstrainedSet<Dt>(record, &value, &changed, &options, PdConstrainedSetFlags_None, view);
        }
        hash = HashBytes(hash, &record, sizeof record);
        hash = HashBytes(hash, &options, sizeof options);
        for (const PdDataTraitReference& feature : changed) {
            const std::ptrdiff_t offset =
                reinterpret_cast<const char*>(feature.Get()) - reinterpret_cast<const char*>(&record);
            hash = HashBytes(hash, &offset, sizeof offset);
        }
    }
    return hash;
}

// The fingerprint of every hand-written setter as it was written before its rows were rewritten;
// a change to a setter's steps, rows or their order that alters any result shows here.
const std::map<std::string, std::uint64_t>& ExpectedFingerprints()
{
    static const std::map<std::string, std::uint64_t> s_expected = {
#include "core/engine/tests/setter_fingerprints.inc"
    };
    return s_expected;
}

}  // namespace

// Every setter of the registry on a fixed spread of records (choices scattered, out-of-range
// values included, installed options scattered, with and without device data): each result as
// before. A failure prints the line of each setter that differs, ready for the table when a
// change of behaviour is meant.
TEST(SetterRegistry, EverySetterGivesTheSameResultsOnASpreadOfRecords)
{
    constexpr std::size_t sc_records = 48;
    const DeviceLists lists = FingerprintDeviceLists();
    std::size_t setters = 0;
    std::string differing;
    PdCoreDataFeatures_t::ForEach([&](auto tag) {
        using Dt = typename decltype(tag)::Trait_t;
        if constexpr (PdHasOwnSetter<Dt>::value) {
            ++setters;
            const std::uint64_t hash = FingerprintOf<Dt>(lists, sc_records);
            const auto expected = ExpectedFingerprints().find(Dt::GetFeatureName());
            if (expected == ExpectedFingerprints().end() || expected->second != hash) {
                char line[128];
                std::snprintf(line, sizeof line, "{\"%s\", 0x%016llxu},\n", Dt::GetFeatureName(),
                              static_cast<unsigned long long>(hash));
                differing += line;
            }
        }
    });
    EXPECT_EQ(setters, ExpectedFingerprints().size());
    if (!differing.empty())
        ADD_FAILURE() << "the setters whose results differ, as their lines read now:\n" << differing;
}
