#pragma once
// The printer's installed options: 41 one-byte members in the order of installable_options.def,
// each the choice index of the option's definition. The 41-byte image is what the preferences
// store keeps. Members are reached by trait class: options.Member<DtStapler>().

#include <cstddef>

#include "core/record/feature_traits.h"

class PdInstallableOptions {
public:
    // Every option at its first choice, and not yet configured. Whole-image operations, defined
    // once in installable_options.cpp (as for the settings record).
    PdInstallableOptions();
    PdInstallableOptions(const PdInstallableOptions& other);
    PdInstallableOptions& operator=(const PdInstallableOptions& other);
    ~PdInstallableOptions() = default;

    template <class Dt>
    Dt& Member();
    template <class Dt>
    const Dt& Member() const;

    const unsigned char* GetImage() const { return reinterpret_cast<const unsigned char*>(this); }
    unsigned char* GetImage() { return reinterpret_cast<unsigned char*>(this); }

private:
    template <class Dt>
    friend struct PdInstallableOptionsMemberOf;

#define PD_INSTALLABLE_OPTION(Name) Dt##Name m_##Name;
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
};

// Where each option lives in the image. Only installed-option traits have one, so Member<> of a
// settings-record trait does not compile.
template <class Dt>
struct PdInstallableOptionsMemberOf;

#define PD_INSTALLABLE_OPTION(Name)                                                           \
    template <>                                                                               \
    struct PdInstallableOptionsMemberOf<Dt##Name> {                                           \
        static constexpr Dt##Name PdInstallableOptions::*pointer = &PdInstallableOptions::m_##Name; \
        static constexpr std::size_t offset = offsetof(PdInstallableOptions, m_##Name);       \
    };
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION

template <class Dt>
Dt& PdInstallableOptions::Member()
{
    return this->*PdInstallableOptionsMemberOf<Dt>::pointer;
}

template <class Dt>
const Dt& PdInstallableOptions::Member() const
{
    return this->*PdInstallableOptionsMemberOf<Dt>::pointer;
}

static_assert(sizeof(PdInstallableOptions) == 41, "the installed-options image is 41 bytes");
static_assert(alignof(PdInstallableOptions) == 1, "members pack back to back");
static_assert(PdInstallableOptionsMemberOf<DtInstallableOptionsConfigured>::offset == 0,
              "the configured flag is the first byte");
static_assert(PdInstallableOptionsMemberOf<DtSaddleUnit>::offset == 13, "");
static_assert(PdInstallableOptionsMemberOf<DtEnvelopeFusingUnit>::offset == 22, "");
static_assert(PdInstallableOptionsMemberOf<DtCdPerforationUnit>::offset == 40, "the last option is the last byte");
