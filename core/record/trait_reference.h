#pragma once
// Names one feature of one particular record (or options) object. References to the same feature
// of two records differ; ordering by address puts the members of one record in record order.

#include <cstdint>
#include <list>

#include "core/record/trait_storage.h"

// The sentinel for no feature.
extern const PdDataTrait gc_invalidDataTrait;

class PdDataTraitReference {
public:
    PdDataTraitReference(const PdDataTrait& trait) : m_trait(&trait) {}  // NOLINT: names a trait wherever one is given

    bool Valid() const { return m_trait != &gc_invalidDataTrait; }
    const PdDataTrait* Get() const { return m_trait; }

    bool operator==(const PdDataTraitReference& other) const { return m_trait == other.m_trait; }
    bool operator!=(const PdDataTraitReference& other) const { return m_trait != other.m_trait; }
    bool operator<(const PdDataTraitReference& other) const
    {
        return reinterpret_cast<std::uintptr_t>(m_trait) < reinterpret_cast<std::uintptr_t>(other.m_trait);
    }

private:
    const PdDataTrait* m_trait;
};

// Whether `trait` is named in `traits`; the sentinel is never found.
bool PdIsTraitInTraits(const std::list<PdDataTraitReference>& traits, const PdDataTrait& trait);
