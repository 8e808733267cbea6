/*
 * Holds two conversions that are not inverses: Installed reads as ticked, yet a ticked box gives
 * SetByUser, so a round trip loses the difference.
 */
#include "ui/controls/secure_print_mandatory_check_box.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcSecurePrintMandatoryCheckBox, PdCcCheckBox);

bool PdCcSecurePrintMandatoryCheckBox::EnumToState(unsigned long value, const PdEnumFeature&) const
{
    return value == PdSecurePrintMandatory_SetByUser || value == PdSecurePrintMandatory_Installed;
}

unsigned long PdCcSecurePrintMandatoryCheckBox::StateToEnum(bool checked, const PdEnumFeature&) const
{
    return checked ? PdSecurePrintMandatory_SetByUser : PdSecurePrintMandatory_None;
}
