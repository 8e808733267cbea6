#pragma once
// The five features that hold passwords. Saved-settings texts and records embedded in jobs carry
// them empty.

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/record/core_data.h"

template <class... Dt>
struct PdPasswordFeatureList {
    static void Clear(PdCoreData& record)
    {
        // A null source zero-fills the whole member.
        (record.Member<Dt>().SetVal(nullptr), ...);
    }

    // Zeroes the password bytes inside `window`, a copy of the `size` record bytes that start at
    // `offset` of the image: a record written out piece by piece loses its passwords without
    // being copied whole.
    static void ClearInWindow(unsigned char* window, std::size_t offset, std::size_t size)
    {
        (ClearOverlap(window, offset, size, PdCoreDataMemberOf<Dt>::offset, sizeof(Dt)), ...);
    }

private:
    static void ClearOverlap(unsigned char* window, std::size_t offset, std::size_t size, std::size_t memberOffset,
                             std::size_t memberSize)
    {
        const std::size_t begin = std::max(offset, memberOffset);
        const std::size_t end = std::min(offset + size, memberOffset + memberSize);
        if (begin < end)
            std::memset(window + (begin - offset), 0, end - begin);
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
