#pragma once
// The options panel's check box of the installed option "Secure Print Only": ticked for "SetByUser"
// and for "Installed", and a user's change hands on "SetByUser" or "None", never "Installed".

#include "ui/controls/bound_check_radio.h"

class PdCcSecurePrintMandatoryCheckBox : public PdCcCheckBox {
public:
    PdCcSecurePrintMandatoryCheckBox() = default;

    // Ticked for 1 and 2; the definition is not used.
    bool EnumToState(unsigned long value, const PdEnumFeature& definition) const override;
    // 1 ticked, 0 not.
    unsigned long StateToEnum(bool checked, const PdEnumFeature& definition) const override;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcSecurePrintMandatoryCheckBox);
};
