#pragma once
// The spin control of the creep compensation (DtCreep). The creep is entered per sheet or for all
// sheets together (DtCreepInputUnit), with ranges and precisions of their own: besides what the
// bound spin does, the control takes the range, the steps and the unit texts of the input unit at
// once and again whenever the input unit changes. Bound to any other feature it stays unbound.

#include "ui/controls/bound_spin_ctrl.h"

class PdCcCreepSpin : public PdCcSpinCtrl {
public:
    PdCcCreepSpin() = default;

    // Binds the control as the bound spin does, and the input unit's changes to the precision;
    // nothing without an application or for another feature than DtCreep.
    void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                const TlSharedPointer<EventListener>& eventListener) override;
    // The input unit's listener: a value change applies the precision.
    void ApplyCreepInputUnitUpdateToUi(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<DtCreep>& data);
    // Per sheet 0 to 5 mm in 0.01 mm (0.001 inch) steps, for all sheets 0 to 50 mm in 0.1 mm
    // (0.01 inch) steps, any other input unit a range up to 0; the record's creep is shown within
    // the range, without an event and without writing the record. Nothing without an application.
    void EnforceUpdateBasedOnPrecision(PdUiContext* app);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCreepSpin);
};
