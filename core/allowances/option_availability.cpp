// The totals of the availability table, checked once against the settings record's features.

#include "core/allowances/availability_table.h"
#include "core/record/feature_list.h"

namespace {

constexpr std::size_t sc_featuresWithRow = PdCountFeaturesIf(
    [](auto tag) { return PdHasAvailabilityRow(PdCoreDataMemberOf<typename decltype(tag)::Trait_t>::offset); });

}  // namespace

static_assert(PdCountAvailabilityFeatures() == 78, "78 features have a row");
static_assert(sc_featuresWithRow == 78, "every row names a feature of the settings record");
static_assert(PdCoreDataFeatures_t::sc_count - sc_featuresWithRow == 435, "435 features are always available");
static_assert(PdCountAvailabilityRows(PdValueSetKind_e::AllButDefault) == 53,
              "53 clauses on every value but the default");
static_assert(PdCountAvailabilityRows(PdValueSetKind_e::Trays) == 7, "seven tray features share the tray table");
static_assert(PdCountAvailabilityRows(PdValueSetKind_e::AllButChoice) == 2, "face up and the PDF interpreter");

// The tray rows read ten consecutive choices from Tray1: Tray1 to Tray9, then MBT.
static_assert(PdInputSlot_MBT == PdInputSlot_Tray1 + 9 && PdHeaderPage_MBT == PdHeaderPage_Tray1 + 9 &&
                  PdFrontCoverTray_MBT == PdFrontCoverTray_Tray1 + 9 &&
                  PdBackCoverTray_MBT == PdBackCoverTray_Tray1 + 9 && PdTab1Tray_MBT == PdTab1Tray_Tray1 + 9 &&
                  PdTab2Tray_MBT == PdTab2Tray_Tray1 + 9 && PdPerfectBindTray_MBT == PdPerfectBindTray_Tray1 + 9,
              "");
