#pragma once
// The spin control of a crease position (DtCreasePosition1Value to DtCreasePosition4Value). Shown in
// inches, a position can only be typed and stepped in whole hundredths of an inch, so the range
// narrows to the whole display steps inside the feature's range (7.0 … 290.0 mm becomes 7.112 …
// 289.814 mm, 0.28 … 11.41 inch) and widens again when millimetres come back; a change of the
// measuring unit then shows and hands on the position as the spin now holds it.

#include "ui/controls/bound_spin_ctrl.h"

class PdCcCreaseSpinCtrl : public PdCcSpinCtrl {
public:
    PdCcCreaseSpinCtrl() = default;

    // The control library's format, after the range has taken the format's whole display steps:
    // a divisor that is a multiple of 2540 (inches in the record's 1/10000 mm) narrows the range to
    // the first whole step above the minimum and the last not above the maximum; leaving such a
    // format brings the range of before back.
    void SetFormat(unsigned long divisor, int fallback, unsigned long stepsUp, unsigned long stepsDown,
                   unsigned long minDecimals, unsigned long maxDecimals, unsigned long extra) override;
    // Binds the control as the bound spin does, and the measuring unit's changes to the shown value;
    // the unit's listener only with an application.
    void BindToPrinterDriverAndConnectAllEvents(PdUiContext* app, const PdDataTrait& trait,
                                                const TlSharedPointer<CoreDataListener>& coreDataListener,
                                                const TlSharedPointer<EventListener>& eventListener) override;
    // The measuring unit's listener: on a value change the text shows the spin's position again and
    // the position goes to the record as the user's change would.
    void OnMeasureItemChange(CoreDataUpdateFlags_t flags);

    bool IsSnappedToWholeSteps() const { return m_wholeSteps; }

private:
    bool m_wholeSteps = false;
    // The range before it was narrowed.
    int m_savedMin = 0;
    int m_savedMax = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcCreaseSpinCtrl);
};
