#pragma once
// The five features that hold passwords. Saved-settings texts and records embedded in jobs carry
// them empty.

#include "core/record/core_data.h"

template <class... Dt>
struct PdPasswordFeatureList {
    static void Clear(PdCoreData& record)
    {
        // A null source zero-fills the whole member.
        (record.Member<Dt>().SetVal(nullptr), ...);
    }
};

using PdPasswordFeatures_t = PdPasswordFeatureList<DtAccountTrackPassword, DtWaitModePassword, DtPdfPassword,
                                                   DtUserAuthenticationPassword, DtOutputMethodFolderNamePassword>;

// The record with every byte of the five password members zero.
inline PdCoreData PdWithoutPasswords(const PdCoreData& record)
{
    PdCoreData copy(record);
    PdPasswordFeatures_t::Clear(copy);
    return copy;
}
