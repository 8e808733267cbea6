/*
 * Changes how one spin control presents the creep, depending on the input unit in the record.
 * Binding runs the base binding first and then attaches a secondary listener to the input unit.
 * When that unit's value changes, the listener works out the unit texts, steps, range and shown
 * value again. The code here reads the record and never writes it.
 */
#include "ui/controls/creep_spin_ctrl.h"

#include "util/base/value_helpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreepSpin, PdCcSpinCtrl);

namespace {

// The formats of the two input units: all sheets takes the creep's own unit texts, per sheet the
// texts after them with one more decimal and ten times the steps.
constexpr unsigned long sc_allSheetsMetricText = 1020;  // "mm / Side [0.0…50.0]"
constexpr unsigned long sc_allSheetsInchText = 1026;    // "inch / Side [0.00…1.97]"
// The largest creep in millimetres.
constexpr int sc_perSheetMaximumMm = 5;
constexpr int sc_allSheetsMaximumMm = 50;

}  // namespace

void PdCcCreepSpin::BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                           const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                           const TlSharedPointer<EventListener>& eventListener)
{
    if (app == nullptr || !(trait == app->GetCoreData().Member<DtCreep>()))
        return;
    PdCcSpinCtrl::BindToPrinterDriverAndConnectAllEvents(app, trait, coreDataListener, eventListener);
    app->GetModel().BindSecondary(app->GetCoreData().Member<DtCreepInputUnit>(),
                                  PdNewMemberListener<SecondaryCoreDataListener>(
                                      this, &PdCcCreepSpin::ApplyCreepInputUnitUpdateToUi,
                                      BindablePrivateDataEx<DtCreep>(app, this)));
}

void PdCcCreepSpin::ApplyCreepInputUnitUpdateToUi(CoreDataUpdateFlags_t flags, BindablePrivateDataEx<DtCreep>& data)
{
    if (flags.IsSet(CoreDataValueChanged))
        EnforceUpdateBasedOnPrecision(data.GetUiContext());
}

void PdCcCreepSpin::EnforceUpdateBasedOnPrecision(PdUiContext* app)
{
    if (app == nullptr)
        return;
    const PdCoreData& record = app->GetCoreData();
    const unsigned int inputUnit = record.Member<DtCreepInputUnit>().Val();
    const bool perSheet = inputUnit == PdCreepInputUnit_PerSheet;
    // The one offset serves twice: it moves the text from 1020 to 1021 and from 1026 to 1027, and
    // it raises the digit arguments from 1 to 2 in metric and from 2 to 3 in inch.
    const unsigned long extra = perSheet ? 1 : 0;
    const unsigned long factor = DtCreep::GetFeatureData().unitValue;
    app->AddMeasureUnitListener(this, app->GetModel().GetCurrentMeasureUnit().Val() == PdMeasureUnit_Metric, factor,
                                sc_allSheetsMetricText + extra, perSheet ? 100 : 10, 1 + extra, 1 + extra,
                                sc_allSheetsInchText + extra, perSheet ? 1000 : 100, 2 + extra, 2 + extra);
    int maximum = 0;
    if (perSheet)
        maximum = sc_perSheetMaximumMm * static_cast<int>(factor);
    else if (inputUnit == PdCreepInputUnit_AllSheets)
        maximum = sc_allSheetsMaximumMm * static_cast<int>(factor);
    SetRange(GetMin(), maximum);
    // Limits the shown number and leaves the record alone. If unitValue were 1000, a creep of 20
    // mm (20000) entered for all sheets would show as 5000 after a change to per sheet, while the
    // record would still hold 20000.
    SetValue(TlLimit(record.Member<DtCreep>().Val(), GetMin(), maximum), false);
}
