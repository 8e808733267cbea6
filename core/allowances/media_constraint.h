#pragma once
// The media constraint tables: per condition the media types, weights and prepunched paper it
// cannot take; and the test of a tray's media against them.

#include <cstdint>

#include "core/definitions/definition_enums.h"
#include "core/paper/media_data.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// The number of a media constraint table.
enum PdMediaDataConstraint_e : std::int32_t {
    PdMediaDataConstraint_First = 0,
    PdMediaDataConstraint_ColorValidation = 40,
    PdMediaDataConstraint_Last = 42,
};

// One table entry; a field at its any value (the option count) does not take part.
struct MediaDataConstraint {
    static constexpr std::uint32_t sc_anyType = 8;
    static constexpr std::uint32_t sc_anyWeight = 14;
    static constexpr std::uint32_t sc_anyColor = 14;
    static constexpr std::uint32_t sc_anyPrepunched = 2;

    std::uint32_t mediaType;
    std::uint32_t mediaWeight;
    std::uint32_t mediaColor;
    std::uint32_t mediaPrepunched;

    // All four fields any: the end of a table.
    constexpr bool IsFullyInvalid() const
    {
        return mediaType == sc_anyType && mediaWeight == sc_anyWeight && mediaColor == sc_anyColor &&
               mediaPrepunched == sc_anyPrepunched;
    }
};

// The table of `id` for the options (null: none known, the last variant); null above 42.
const MediaDataConstraint* GetMediaDataConstraintsList(PdMediaDataConstraint_e id, const PdInstallableOptions* options);

// False when an entry's every named field equals the media's (known) value.
bool PdIsMediaDataAllowed(const PdMediaData& media, PdMediaDataConstraint_e id, const PdInstallableOptions* options);

// The first provided slot (Auto first) whose media suits colour validation; sc_noInputSlot when
// none does or no options are known.
PdInputSlot_e PdGetFirstAvailableInputSlotForColorValidation(const PdCoreData& record,
                                                             const PdInstallableOptions* options);
