#pragma once
// The printer's installed options: 41 one-byte members in the order of installable_options.def,
// each the choice index of the option's definition. The 41-byte image is what the preferences
// store keeps. Members are reached by trait class: options.Member<DtStapler>().

#include <cstddef>
#include <type_traits>

#include "core/record/feature_traits.h"
#include "core/record/fixed_record.h"

class PdInstallableOptions : public PdFixedRecord<PdInstallableOptions> {
public:
    // Every option at its first choice, and not yet configured. Whole-image operations, defined
    // once in installable_options.cpp (as for the settings record).
    PdInstallableOptions();
    PdInstallableOptions(const PdInstallableOptions& other);
    PdInstallableOptions& operator=(const PdInstallableOptions& other);
    ~PdInstallableOptions() = default;

private:
    template <class Record, class Dt>
    friend struct PdMemberOf;

#define PD_INSTALLABLE_OPTION(Name) Dt##Name m_##Name;
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
};

#define PD_INSTALLABLE_OPTION(Name) PD_RECORD_MEMBER_OF(PdInstallableOptions, Name)
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION

template <class Dt>
using PdInstallableOptionsMemberOf = PdMemberOf<PdInstallableOptions, Dt>;

static_assert(sizeof(PdInstallableOptions) == 41, "the installed-options image is 41 bytes");
static_assert(alignof(PdInstallableOptions) == 1, "members pack back to back");
static_assert(std::is_standard_layout_v<PdInstallableOptions>, "offsets of the members are valid");
static_assert(PdInstallableOptionsMemberOf<DtInstallableOptionsConfigured>::offset == 0,
              "the configured flag is the first byte");
static_assert(PdInstallableOptionsMemberOf<DtSaddleUnit>::offset == 13, "");
static_assert(PdInstallableOptionsMemberOf<DtEnvelopeFusingUnit>::offset == 22, "");
static_assert(PdInstallableOptionsMemberOf<DtCdPerforationUnit>::offset == 40, "the last option is the last byte");
