#pragma once
// The names of the screens the printer has installed, as the screen-type choices add them to their
// items ("Screen 1 (Dot190)"): one table of the installable options' codes and the name each gives.

#include <cstddef>
#include <cstdint>

#include "core/record/core_data.h"
#include "core/record/definition_records.h"
#include "core/record/installable_options.h"

// One installed screen's name: the code of each screen-name option that stands for it, and its
// text. A code one past an option's last choice marks a column the name never comes from.
struct PdScreenTypeNameAddition {
    std::uint32_t textGraphicsDot1;
    std::uint32_t textGraphicsDot2;
    std::uint32_t imageDot1;
    std::uint32_t imageDot2;
    std::uint32_t imageError;
    PdTextId_t textId;
};

extern const PdScreenTypeNameAddition sc_screenTypeNameAdditions[];
extern const std::size_t sc_screenTypeNameAdditionCount;

// The text id of the name of the screen installed for the screen type, from the first row whose
// code matches; sc_noTextId for "Same as Image", for no installed screen ("None") and for a code no
// row holds.
PdTextId_t PdLocalizeScreenTypeName(PdScreenTypeTextGraphics_e type, const PdInstallableOptions& options);
PdTextId_t PdLocalizeScreenTypeName(PdScreenTypeImage_e type, const PdInstallableOptions& options);
