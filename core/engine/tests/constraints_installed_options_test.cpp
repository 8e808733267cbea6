// The cascade against the installed options: a value the options forbid is never stored.

#include "core/engine/constrained_set.h"

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"

#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <vector>

namespace {

// Runs the cascade with the real slot test and a setter run that only records which features ran.
template <class MV>
std::vector<const PdDataTrait*> RunRecordingSetters(PdCoreData& record, const MV& values,
                                                    std::list<PdDataTraitReference>& changed,
                                                    const PdInstallableOptions* options)
{
    // The entries are addresses of members inside the record passed in, so they can be compared
    // with &record.Member<Dt>() and are good only while that record lives.
    std::vector<const PdDataTrait*> ran;
    // The slot test and the run must be given the same options, since the test decides which slots
    // reach the recorder.
    PdRunConstrainedSet(
        record, values, &changed, options, nullptr,
        [&](auto slot) { return PdIsMultiValueMemberValid<decltype(slot)::value>(values, options); },
        [&](auto tag, PdCoreData& target, auto, PdConstrainedSetExParams&) {
            using Dt = typename decltype(tag)::Trait_t;
            ran.push_back(&target.Member<Dt>());
        });
    return ran;
}

// A refused value must leave no trace: no setter run, no entry in the changed list and no byte of
// the record altered.
TEST(ConstrainedSetInstalledOptionsTest, AForbiddenStapleIsDroppedWithoutRunningItsSetter)
{
    PdInstallableOptions withoutStapler;
    withoutStapler.Member<DtStapler>().Set(PdStapler_None);
    PdCoreData record = PdGetCoreDefaults();
    std::list<PdDataTraitReference> changed;
    // Slot 0 carries the staple request; the twelve null pointers fill the other slots of the
    // thirteen.
    const PdMultiValsOf<DtStaple> values(PdStaple_2StaplesNormal, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);

    const auto ran = RunRecordingSetters(record, values, changed, &withoutStapler);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(changed.empty());
    // Comparing the whole image also catches a change to a feature other than the staple.
    EXPECT_EQ(std::memcmp(record.GetImage(), PdGetCoreDefaults().GetImage(), sizeof(PdCoreData)), 0);

    // The public entry drops it the same way.
    PdConstrainedSet<DtStaple>(record, PdStaple_2StaplesNormal, &changed, &withoutStapler,
                               PdConstrainedSetFlags_None, nullptr);
    EXPECT_EQ(record.Member<DtStaple>(), PdStaple_None);
    EXPECT_TRUE(changed.empty());
}

TEST(ConstrainedSetInstalledOptionsTest, WithoutOptionsOrWithAStaplerTheValueIsApplied)
{
    PdInstallableOptions withStapler;
    withStapler.Member<DtStapler>().Set(PdStapler_ZV_207);
    // The casts give both list entries one type, which the braced list needs because nullptr alone
    // has another.
    for (const PdInstallableOptions* options : {static_cast<const PdInstallableOptions*>(nullptr),
                                                static_cast<const PdInstallableOptions*>(&withStapler)}) {
        PdCoreData record = PdGetCoreDefaults();
        std::list<PdDataTraitReference> changed;
        const PdMultiValsOf<DtStaple> values(PdStaple_2StaplesNormal, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        const auto ran = RunRecordingSetters(record, values, changed, options);
        ASSERT_EQ(ran.size(), 1u);
        // Address equality shows that the staple's own setter ran, not merely that one setter did.
        EXPECT_EQ(ran.front(), &record.Member<DtStaple>());
        // The recorder writes nothing to the record, so the value found here was stored by the
        // cascade itself and not by a setter.
        EXPECT_EQ(record.Member<DtStaple>(), PdStaple_2StaplesNormal);
        EXPECT_FALSE(changed.empty());
    }
}

}  // namespace
