/*
 * Picks a source tray for covers by scanning candidates in ascending order. The perfect-bind
 * choice combines the media recorded for a tray with the installed options and falls back on the
 * cover mode when no tray qualifies. The post-inserter choice looks at the options alone and
 * reports the rejected trays on the way.
 */
#include "core/allowances/tray_choice.h"

#include "core/allowances/media_constraint.h"
#include "core/allowances/option_availability.h"
#include "core/paper/tray_media.h"

PdPerfectBindTray_e PdGetBestNormalPerfectBindTray(const PdCoreData& record, const PdInstallableOptions* options,
                                                   PdPerfectBindTray_e preferred, bool withCrease)
{
    const PdMediaDataConstraint_e constraint = static_cast<PdMediaDataConstraint_e>(withCrease ? 34 : 35);
    PdPerfectBindTray_e remembered = sc_noPerfectBindTray;
    for (int tray = PdPerfectBindTray_Tray1; tray <= PdPerfectBindTray_MBT; ++tray) {
        // The universal numbering runs one ahead of the perfect-bind numbering for these trays, so
        // PdPerfectBindTray_Tray3 plus 1 is PdUniversalTray_Tray3. Both enums must keep the same
        // order up to MBT.
        const PdMediaData media = PdGetMediaData(static_cast<PdUniversalTray_e>(tray + 1), record);
        // Null options skip the installation check, so the media alone decides there.
        const bool qualifies =
            media.IsFullyValid() && PdIsMediaDataAllowed(media, constraint, options) &&
            (options == nullptr || !IsConstrainedToInstallableOptions<DtPerfectBindTray>(
                                       static_cast<DtPerfectBindTray::CoreData_t>(tray), *options));
        if (!qualifies)
            continue;
        if (tray == preferred || preferred == sc_noPerfectBindTray)
            return static_cast<PdPerfectBindTray_e>(tray);
        // The scan cannot stop here because the preferred tray may still follow: with Tray1 and
        // Tray3 qualifying and Tray3 preferred, Tray1 is only kept in reserve.
        if (remembered == sc_noPerfectBindTray)
            remembered = static_cast<PdPerfectBindTray_e>(tray);
    }
    if (remembered != sc_noPerfectBindTray)
        return remembered;
    return record.Member<DtPerfectBindMode>().Val() == PdPerfectBindMode_Blank ? PdPerfectBindTray_PBTray
                                                                                : sc_noPerfectBindTray;
}

PdUniversalTray_e PdGetFirstAvailablePostInserter(const PdInstallableOptions& options,
                                                  std::list<PdUniversalTray_e>* unavailable,
                                                  GetFirstAvailablePostInserter_e purpose)
{
    const PdUniversalTray_e trays[] = {PdUniversalTray_PITray1, PdUniversalTray_PITray2};
    PdUniversalTray_e first = PdUniversalTray_None;
    for (int i = 0; i < 2; ++i) {
        // Stays false for a purpose that is neither of the two below, which makes both trays
        // unavailable.
        bool available = false;
        if (purpose == GetFirstAvailablePostInserter_PerfectBindCover) {
            available = !IsConstrainedToInstallableOptions<DtPerfectBindTray>(
                static_cast<DtPerfectBindTray::CoreData_t>(PdPerfectBindTray_PITray1 + i), options);
        } else if (purpose == GetFirstAvailablePostInserter_PostInserterCover) {
            const int value = PdPIFrontCoverTray_PITray1 + i;
            // One side is enough: a tray usable for just the front or just the back cover counts
            // as available.
            available = !IsConstrainedToInstallableOptions<DtPIFrontCoverTray>(
                            static_cast<DtPIFrontCoverTray::CoreData_t>(value), options) ||
                        !IsConstrainedToInstallableOptions<DtPIBackCoverTray>(
                            static_cast<DtPIBackCoverTray::CoreData_t>(value), options);
        }
        if (available) {
            // No early exit after the first hit, since a later tray may still have to go into the
            // unavailable list.
            if (first == PdUniversalTray_None)
                first = trays[i];
        } else if (unavailable != nullptr) {
            unavailable->push_back(trays[i]);
        }
    }
    return first;
}
