#pragma once
// One trait class Dt<Name> per feature, derived from its storage template and adding no data:
// the 513 settings-record features, the 41 installed options, and the filler DtInvalidCoreData.
//
// A trait's copy goes through its value, so a copied text is always cut, terminated and padded.
// GetFeatureData() returns the feature's definition record gc_df<Name>.

#include "core/record/feature_enums.h"
#include "core/record/feature_kinds.h"

// What every trait class holds, after its Storage_t and Definition_t: its definition, its name,
// and the constructors and copies through its value.
#define PD_TRAIT_MEMBERS(Name)                                                    \
    static const Definition_t& GetFeatureData();                                  \
    static constexpr const char* GetFeatureName() { return #Name; }               \
    Dt##Name() = default;                                                         \
    explicit Dt##Name(PdUninitialized_t uninitialized) : Storage_t(uninitialized) {} \
    explicit Dt##Name(typename Storage_t::CoreData_t value) : Storage_t(value) {} \
    Dt##Name(const Dt##Name& other) : Storage_t(other.Val()) {}                   \
    Dt##Name& operator=(const Dt##Name& other)                                    \
    {                                                                             \
        this->SetVal(other.Val());                                                \
        return *this;                                                             \
    }                                                                             \
    ~Dt##Name() = default;

#define PD_DECLARE_TRAIT(Name, Storage, Definition) \
    class Dt##Name : public Storage {               \
    public:                                         \
        using Storage_t = Storage;                  \
        using Definition_t = Definition;            \
        PD_TRAIT_MEMBERS(Name)                      \
    };

// Installed options name their value and storage the way installed-options code expects.
#define PD_DECLARE_INSTALLABLE_OPTION_TRAIT(Name)                                   \
    class Dt##Name : public PdSingleFeatureDataTrait<unsigned char, Pd##Name##_e> { \
    public:                                                                         \
        using Storage_t = PdSingleFeatureDataTrait<unsigned char, Pd##Name##_e>;    \
        using Definition_t = PdEnumFeature;                                         \
        using InstallableOption_t = unsigned char;                                  \
        using InstallableOptionSingleMember_t = Storage_t;                          \
        PD_TRAIT_MEMBERS(Name)                                                      \
    };

#define PD_FEATURE(Name, Kind, N) \
    PD_DECLARE_TRAIT(Name, PD_TRAIT_STORAGE(Name, Kind, N), PdDefinitionOf_t<PdKindCode_e::Kind>)
#define PD_INSTALLABLE_OPTION(Name) PD_DECLARE_INSTALLABLE_OPTION_TRAIT(Name)
#include "core/record/features.def"
#include "core/record/installable_options.def"
#undef PD_INSTALLABLE_OPTION
#undef PD_FEATURE

// The filler of unused positions in multi-value sets; never a member of any record.
class DtInvalidCoreData : public PdArrayFeatureDataTrait<unsigned char, 1> {
public:
    DtInvalidCoreData() = default;
};

// The shared filler object; nothing is ever stored through it.
extern DtInvalidCoreData g_invalidCoreDataTrait;
