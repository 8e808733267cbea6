/*
 * Keeps a crease position's range on whole display steps while the format is in inches. SetFormat
 * narrows or restores the range before the base class takes the format, and a change of the
 * measuring unit pushes the spin's position through again.
 */
#include "ui/controls/crease_spin_ctrl.h"

#include <algorithm>
#include <limits>

wxIMPLEMENT_DYNAMIC_CLASS(PdCcCreaseSpinCtrl, PdCcSpinCtrl);

namespace {

// Ten to the power of `decimals`, or 0 once it would pass `limit` (no whole step is that fine).
unsigned long long PowerOfTenUpTo(unsigned long decimals, unsigned long long limit)
{
    unsigned long long power = 1;
    for (unsigned long i = 0; i < decimals; ++i) {
        // Tested before multiplying, so the product never passes the limit: for 254000, five
        // decimals give 100000, six give 0.
        if (power > limit / 10)
            return 0;
        power *= 10;
    }
    return power;
}

int ToInt(long long value)
{
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void PdCcCreaseSpinCtrl::SetFormat(unsigned long divisor, int fallback, unsigned long stepsUp,
                                   unsigned long stepsDown, unsigned long minDecimals, unsigned long maxDecimals,
                                   unsigned long extra)
{
    // 254000 per inch is a multiple of 2540, 10000 per millimetre is not.
    const bool wholeSteps = divisor % 254 % 10 == 0;
    // Only a switch between the two kinds touches the range; a repeated inch format would
    // otherwise save the narrowed range as the original.
    if (wholeSteps != m_wholeSteps) {
        m_wholeSteps = wholeSteps;
        if (wholeSteps) {
            m_savedMin = GetMin();
            m_savedMax = GetMax();
            const unsigned long long power = PowerOfTenUpTo(maxDecimals, divisor);
            if (power != 0 && power < divisor) {
                // The crease ranges are positive: the divisions round down.
                const auto step = static_cast<long long>(divisor / power);
                // With divisor 254000 and two decimals the step is 2540: 70000 becomes 28 * 2540 =
                // 71120, and 2900000 loses its remainder 1860 to give 2898140. A minimum already
                // on a step moves up one.
                const long long low = step * ((m_savedMin + step) / step);
                const long long high = m_savedMax - m_savedMax % step;
                SetRange(ToInt(low), ToInt(high));
            }
        } else if (m_savedMin != 0 && m_savedMax != 0) {
            SetRange(m_savedMin, m_savedMax);
        }
    }
    PdCcSpinCtrl::SetFormat(divisor, fallback, stepsUp, stepsDown, minDecimals, maxDecimals, extra);
}

void PdCcCreaseSpinCtrl::BindToPrinterDriverAndConnectAllEvents(
    PdUiContext* app, const PdDataTrait& trait, const TlSharedPointer<CoreDataListener>& coreDataListener,
    const TlSharedPointer<EventListener>& eventListener)
{
    PdCcSpinCtrl::BindToPrinterDriverAndConnectAllEvents(app, trait, coreDataListener, eventListener);
    // The base binding has run even without an application; only the unit's listener needs the
    // model.
    if (app == nullptr)
        return;
    PdAppModel& model = app->GetModel();
    model.BindSecondary(model.GetCurrentMeasureUnit(), PdNewMemberListener<SecondaryCoreDataListener>(
                                                           this, &PdCcCreaseSpinCtrl::OnMeasureItemChange));
}

void PdCcCreaseSpinCtrl::OnMeasureItemChange(CoreDataUpdateFlags_t flags)
{
    if (flags.IsSet(CoreDataValueChanged))
        UpdateFromSpin(ReupdateSpinNormal);
}
