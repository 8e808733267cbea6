#pragma once
// The spin control bound to one numeric feature of the record: it shows the stored value in the
// feature's own unit (lengths in 1/unit-value millimetres as millimetres or inches), its range and
// default come from the feature's definition, and each change the user makes is handed to Set.

#include "app_model/set/set_operation.h"
#include "ui/controls/bindable.h"
#include "ui/widgets/spin_ctrl.h"
#include "ui/widgets/window_helpers.h"

#include <wx/stattext.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

// The features a spin control binds, by the type the record stores them in.
template <class... Dt>
struct PdSpinFeatureList {
    static constexpr std::size_t sc_count = sizeof...(Dt);
    template <class Value>
    static constexpr std::size_t CountStoredAs()
    {
        return (std::size_t{0} + ... + (std::is_same_v<typename Dt::CoreData_t, Value> ? 1 : 0));
    }
    template <class Feature>
    static constexpr bool Contains()
    {
        return (false || ... || std::is_same_v<Dt, Feature>);
    }
};

using PdSpinFeatures_t = PdSpinFeatureList<
    // unsigned 16-bit
    DtPIFrontSheets, DtFrontSheets, DtBackSheets, DtPIBackSheets, DtDivideOutputPages, DtNumCopies,
    DtOffsetCopiesCount, DtOffsetPagesCount, DtPageRangeFrom, DtPageRangeTo, DtFormRepeatToPage,
    DtBookletSplittingPages, DtZoom, DtSetNumberingStartingNumber, DtTab1NumOfTabs, DtTab2NumOfTabs,
    DtTab1LineSpacing, DtTab2LineSpacing, DtTab1FontSize, DtTab2FontSize, DtPageSpecificRepeatToPage, DtNumLines,
    DtJobCharSize,
    // signed 32-bit
    DtCreep, DtGutter, DtHorizontalShift, DtVerticalShift, DtHorizontalShiftBack, DtVerticalShiftBack,
    DtTab1TextPosition, DtTab2TextPosition, DtSlitMargin, DtCutLength, DtCutMarkHoriShift, DtCutMarkVertShift,
    DtTrimLineMargin, DtTrimLineWidth, DtZektColorPatchPosition,
    // unsigned 32-bit
    DtHorizontalOverlap, DtVerticalOverlap, DtPageNumberingStartPage, DtPageNumberingStartingNumber,
    DtTabImageShiftRange, DtTab1SpaceAbove, DtTab2SpaceAbove, DtTab1SpaceBelow, DtTab2SpaceBelow, DtTab1Height,
    DtTab2Height, DtSlitPositionTop, DtSlitPositionBottom, DtCreasePosition1Value, DtCreasePosition2Value,
    DtCreasePosition3Value, DtCreasePosition4Value, DtPerfectBindTrimSpine, DtPerfectBindSlitPositionTop,
    DtPerfectBindSlitPositionBottom>;

static_assert(PdSpinFeatures_t::sc_count == 58);
static_assert(PdSpinFeatures_t::CountStoredAs<unsigned short>() == 23);
static_assert(PdSpinFeatures_t::CountStoredAs<int>() == 15);
static_assert(PdSpinFeatures_t::CountStoredAs<unsigned int>() == 20);

class PdCcSpinCtrl : public TlCcSpinCtrl, public PdCcBindableEx<PdCcSpinCtrl> {
public:
    PdCcSpinCtrl();

    // "SPIN": the kind part of the layout names of these controls.
    static const wxString& GetControlBaseName();

    // New format numbers (a unit switch): the default re-expressed for the precision, the text
    // rewritten without an event, the unit label relabelled.
    virtual void UpdateFormat(unsigned long precision, unsigned long step, unsigned long minDecimals,
                              unsigned long maxDecimals, PdUiContext* app, unsigned long unitTextId);
    virtual void UpdateText(PdUiContext* app, unsigned long unitTextId);
    // The user's changes (TlCc_SPINCTRL_UPDATED), after every ordinary handler.
    void BindAllEvents(const TlSharedPointer<EventListener>& listener) override;
    // The label and unit label follow the control and, with an application, the language.
    virtual void SetLabel(wxStaticText* label, PdUiContext* app, unsigned long textId);
    virtual void SetUnitLabel(wxStaticText* unitLabel, PdUiContext* app, unsigned long textId);
    using TlCcSpinCtrl::SetLabel;

    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label, wxStaticText* unitLabel,
                              unsigned long unitTextId, unsigned long step, unsigned long minDecimals,
                              unsigned long maxDecimals);
    // Step 1, no decimals.
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label, wxStaticText* unitLabel,
                              unsigned long unitTextId)
    {
        BindCoreDataListener(trait, app, label, unitLabel, unitTextId, 1, 0, 0);
    }
    // A length's millimetre and inch formats: bound in millimetres, then registered with the
    // application's measure-unit listeners, which show it in the current unit from then on.
    template <class Dt>
    void BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label, wxStaticText* unitLabel,
                              unsigned long mmUnitTextId, unsigned long mmStep, unsigned long mmMinDecimals,
                              unsigned long mmMaxDecimals, unsigned long inchUnitTextId, unsigned long inchStep,
                              unsigned long inchMinDecimals, unsigned long inchMaxDecimals)
    {
        BindCoreDataListener(trait, app, label, unitLabel, mmUnitTextId, mmStep, mmMinDecimals, mmMaxDecimals);
        if (app != nullptr)
            app->AddMeasureUnitListener(this, true, m_externalFactor, mmUnitTextId, mmStep, mmMinDecimals,
                                        mmMaxDecimals, inchUnitTextId, inchStep, inchMinDecimals, inchMaxDecimals);
    }
    template <class Dt>
    void ApplyUiChangeToCoreData(wxEvent& event, BindablePrivateDataEx<Dt>* data);

private:
    friend PdCcBindableEx;
    template <class Dt>
    void ShowRecordValue(const BindablePrivateDataEx<Dt>& data)
    {
        const int stored = ToControl(data.Trait().Val());
        if (GetValue() != stored)
            SetValue(stored, false);
    }
    void ShowBound(bool show) { PdShowBoundControlLayingOut(this, show, {this, m_label, m_unitLabel}); }

    static int ToControl(long long value)
    {
        return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }

    // The definition's default in scale E: what a value out of range shows.
    int m_default = 0;

    wxDECLARE_DYNAMIC_CLASS(PdCcSpinCtrl);
};

template <class Dt>
void PdCcSpinCtrl::BindCoreDataListener(const Dt& trait, PdUiContext* app, wxStaticText* label,
                                        wxStaticText* unitLabel, unsigned long unitTextId, unsigned long step,
                                        unsigned long minDecimals, unsigned long maxDecimals)
{
    static_assert(PdSpinFeatures_t::Contains<Dt>(), "a spin control binds one of the spin features");
    const auto& definition = Dt::GetFeatureData();
    SetLabel(label, app, static_cast<unsigned long>(definition.labelTextId));
    SetUnitLabel(unitLabel, app, unitTextId);
    m_externalFactor = definition.unitValue == 0 ? 1 : definition.unitValue;
    SetRange(ToControl(definition.minimum), ToControl(definition.maximum));
    m_default = ToControl(definition.defaultValue);
    SetFormat(m_externalFactor, m_default, step, step, minDecimals, maxDecimals, 0);
    // Compared in the stored type's signedness: an unsigned value never reads as negative.
    using Compare_t = std::common_type_t<typename Dt::CoreData_t, std::decay_t<decltype(definition.minimum)>>;
    const Compare_t stored = trait.Val();
    const bool inRange = stored >= static_cast<Compare_t>(definition.minimum) &&
                         stored <= static_cast<Compare_t>(definition.maximum);
    SetValue(inRange ? ToControl(stored) : m_default, false);
    PdBindControl<Dt>(this, app, trait);
}

template <class Dt>
void PdCcSpinCtrl::ApplyUiChangeToCoreData(wxEvent& event, BindablePrivateDataEx<Dt>* data)
{
    if (!PdBeginUiChange(event, data))
        return;
    data->GetUiContext()->GetModel().template Set<Dt>(static_cast<typename Dt::CoreData_t>(GetValue()));
}
