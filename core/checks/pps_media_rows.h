#pragma once
// The media tests of one page-specific entry, in the order they run.

#include <cstdint>
#include <iterator>

#include "core/procedures/pps_check_kinds.h"

namespace pps_media_rows {

// The entry field tested and the job feature its same-as-body value stands for.
enum Field_e : std::uint8_t { Field_PrintType, Field_Staple, Field_Punch };

// Entry value v / job value w. The repair's last step sets the field to same as body while the
// job's own value is 0 (off), else to offValue.
struct Row {
    Field_e field;
    std::uint8_t entryValue;
    std::uint8_t jobValue;
    std::uint8_t constraint;
    std::uint8_t offValue;
    PdCheckPpsConstraints_e kind;
};

constexpr Row sc_rows[] = {
    {Field_PrintType, 4, 1, 0, 3, PdCheckPps_PrintType},
    // 1Staple, 1StapleLeft, 1StapleRight, 2StaplesNarrow, 2StaplesNormal, 2StaplesWide.
    {Field_Staple, 4, 3, 26, 1, PdCheckPps_Staple},
    {Field_Staple, 2, 1, 26, 1, PdCheckPps_Staple},
    {Field_Staple, 3, 2, 26, 1, PdCheckPps_Staple},
    {Field_Staple, 7, 6, 26, 1, PdCheckPps_Staple},
    {Field_Staple, 6, 5, 26, 1, PdCheckPps_Staple},
    {Field_Staple, 5, 4, 26, 1, PdCheckPps_Staple},
    // 2Holes, 3Holes, 4Holes, GBCStreampunch, GBCDoubleStreampunch.
    {Field_Punch, 2, 1, 28, 1, PdCheckPps_Punch},
    {Field_Punch, 3, 2, 29, 1, PdCheckPps_Punch},
    {Field_Punch, 4, 3, 30, 1, PdCheckPps_Punch},
    {Field_Punch, 5, 4, 31, 1, PdCheckPps_Punch},
    {Field_Punch, 6, 5, 32, 1, PdCheckPps_Punch},
};
static_assert(std::size(sc_rows) == 12, "the media check has twelve rows");

}  // namespace pps_media_rows
