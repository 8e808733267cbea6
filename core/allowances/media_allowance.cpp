#include "core/allowances/media_constraint.h"
#include "core/allowances/option_availability.h"
#include "core/definitions/tray_table.h"
#include "core/paper/tray_media.h"

namespace {

// Counts one field: whether the entry names it, and whether the known media value matches.
void CountField(std::uint32_t entryValue, std::uint32_t mediaValue, std::uint32_t any, int& named, int& matched)
{
    if (entryValue != any)
        ++named;
    if (mediaValue != any && mediaValue == entryValue)
        ++matched;
}

}  // namespace

bool PdIsMediaDataAllowed(const PdMediaData& media, PdMediaDataConstraint_e id, const PdInstallableOptions* options)
{
    const MediaDataConstraint known = {static_cast<std::uint32_t>(media.mediaType),
                                       static_cast<std::uint32_t>(media.mediaWeight),
                                       static_cast<std::uint32_t>(media.mediaColor),
                                       static_cast<std::uint32_t>(media.prepunched)};
    if (known.IsFullyInvalid())
        return true;
    const MediaDataConstraint* entry = GetMediaDataConstraintsList(id, options);
    if (entry == nullptr)
        return true;
    for (; !entry->IsFullyInvalid(); ++entry) {
        int named = 0;
        int matched = 0;
        CountField(entry->mediaType, known.mediaType, MediaDataConstraint::sc_anyType, named, matched);
        CountField(entry->mediaWeight, known.mediaWeight, MediaDataConstraint::sc_anyWeight, named, matched);
        CountField(entry->mediaColor, known.mediaColor, MediaDataConstraint::sc_anyColor, named, matched);
        CountField(entry->mediaPrepunched, known.mediaPrepunched, MediaDataConstraint::sc_anyPrepunched, named,
                   matched);
        if (named == matched)
            return false;
    }
    return true;
}

PdInputSlot_e PdGetFirstAvailableInputSlotForColorValidation(const PdCoreData& record,
                                                             const PdInstallableOptions* options)
{
    if (options == nullptr)
        return sc_noInputSlot;
    for (int slot = PdInputSlot_Auto; slot <= PdInputSlot_MBT; ++slot) {
        if (IsConstrainedToInstallableOptions<DtInputSlot>(static_cast<DtInputSlot::CoreData_t>(slot), *options))
            continue;
        const PdMediaData media = PdGetMediaData(static_cast<PdUniversalTray_e>(slot), record);
        if (PdIsMediaDataAllowed(media, PdMediaDataConstraint_ColorValidation, options))
            return static_cast<PdInputSlot_e>(slot);
    }
    return sc_noInputSlot;
}
