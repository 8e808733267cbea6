#include "ui/panels/screen_type_names.h"

#include "core/definitions/definition_enums.h"

#include <iterator>

namespace {

// Past the last choice of the dot options ("Line150" is 9) and of the error option ("FM3" is 3).
constexpr std::uint32_t sc_noDot = 10;
constexpr std::uint32_t sc_noError = 4;

// The column of a row that one screen type reads.
using Column_t = std::uint32_t PdScreenTypeNameAddition::*;

// A value past the option's choices, as a device may report it, names nothing: it would match the
// rows that mark the column unused.
PdTextId_t FindName(Column_t column, std::uint32_t installed, std::uint32_t pastLastChoice)
{
    if (installed >= pastLastChoice)
        return sc_noTextId;
    for (std::size_t row = 0; row < sc_screenTypeNameAdditionCount; ++row)
        if (sc_screenTypeNameAdditions[row].*column == installed)
            return sc_screenTypeNameAdditions[row].textId;
    return sc_noTextId;
}

}  // namespace

const PdScreenTypeNameAddition sc_screenTypeNameAdditions[] = {
    {1, 1, 1, 1, sc_noError, 1676},  // "Dot270"
    {2, 2, 2, 2, sc_noError, 1677},  // "Dot210"
    {3, 3, 3, 3, sc_noError, 1678},  // "Dot190"
    {4, 4, 4, 4, sc_noError, 1679},  // "Dot175"
    {5, 5, 5, 5, sc_noError, 1680},  // "Dot150"
    {6, 6, 6, 6, sc_noError, 1681},  // "Dot130"
    {7, 7, 7, 7, sc_noError, 1682},  // "Line200"
    {8, 8, 8, 8, sc_noError, 1683},  // "Line180"
    {9, 9, 9, 9, sc_noError, 1684},  // "Line150"
    {sc_noDot, sc_noDot, sc_noDot, sc_noDot, 1, 1685},  // "FM1"
    {sc_noDot, sc_noDot, sc_noDot, sc_noDot, 2, 1686},  // "FM2"
    {sc_noDot, sc_noDot, sc_noDot, sc_noDot, 3, 1687},  // "FM3"
};
const std::size_t sc_screenTypeNameAdditionCount = std::size(sc_screenTypeNameAdditions);
static_assert(std::size(sc_screenTypeNameAdditions) == 12, "nine dot and line screens, three stochastic ones");

PdTextId_t PdLocalizeScreenTypeName(PdScreenTypeTextGraphics_e type, const PdInstallableOptions& options)
{
    switch (type) {
    case PdScreenTypeTextGraphics_Dot1:
        return FindName(&PdScreenTypeNameAddition::textGraphicsDot1,
                        options.Member<DtScreenTypeNameTextGraphicsDot1>().Val(), sc_noDot);
    case PdScreenTypeTextGraphics_Dot2:
        return FindName(&PdScreenTypeNameAddition::textGraphicsDot2,
                        options.Member<DtScreenTypeNameTextGraphicsDot2>().Val(), sc_noDot);
    default:
        return sc_noTextId;
    }
}

PdTextId_t PdLocalizeScreenTypeName(PdScreenTypeImage_e type, const PdInstallableOptions& options)
{
    switch (type) {
    case PdScreenTypeImage_Dot2:
        return FindName(&PdScreenTypeNameAddition::imageDot2, options.Member<DtScreenTypeNameImageDot2>().Val(),
                        sc_noDot);
    case PdScreenTypeImage_Error:
        return FindName(&PdScreenTypeNameAddition::imageError, options.Member<DtScreenTypeNameImageError>().Val(),
                        sc_noError);
    default:
        return FindName(&PdScreenTypeNameAddition::imageDot1, options.Member<DtScreenTypeNameImageDot1>().Val(),
                        sc_noDot);
    }
}
