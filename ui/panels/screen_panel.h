#pragma once
// The "Imaging" page of the main dialog's "SCREEN" toolbar entry: resolution, screening (a fixed
// screen type for images and one for text and graphics, or a custom screen with dot shape,
// frequency and angle per colour), outline processing, one-dot-line emphasis, CIE colour and the
// printer's PDF interpreter.
//
// What the panel decides itself: the two screen-type choices name, in brackets, the screen the
// printer has installed for each of their items, relabelled when those installed names or the
// language change; and a change of the resolution moves the frequencies between 100 and 120 lpi
// as part of the user's change. Its rows on the general panel are made by the same PrepareControl
// (screen_panel_rows.cpp).

#include <cstdint>
#include <list>

#include <wx/event.h>

#include "core/record/definition_records.h"
#include "ui/panels/base4panels.h"

class PdCcChoice;

class ScreenPanel : public Base4Panels {
public:
    // What the two naming listeners of one screen-type choice carry; they end with the choice.
    class LocalizationChangeData : public PrinterDriverFunctorData {
    public:
        LocalizationChangeData(const PdEnumFeature* feature, PdCcChoice* choice) : m_feature(feature), m_choice(choice)
        {
        }
        LocalizationChangeData(const LocalizationChangeData&) = default;
        LocalizationChangeData& operator=(const LocalizationChangeData&) = default;
        ~LocalizationChangeData() override = default;

        // The choice, when there is one.
        std::list<wxWindow*> GetWindows() const override;
        const PdEnumFeature* GetFeature() const { return m_feature; }
        PdCcChoice* GetChoice() const { return m_choice; }

    private:
        const PdEnumFeature* m_feature;  // the screen-type feature's definition, not owned
        PdCcChoice* m_choice;            // may be null: then the listeners do nothing
    };

    // Base name "SCREEN"; the rows of the offers table, whatever the installed options.
    ScreenPanel();
    ~ScreenPanel() override;

    using Base4Panels::PrepareControl;
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // The rows bound, the resolution's follow-up, the screening-mode buttons with their icons,
    // the texts and the labels that follow their features.
    void Initialize() override;

    // After a resolution button applied its value: at 600 dpi every frequency of 120 lpi becomes
    // 100, at 1200 dpi every 100 becomes 120, in one set counted with the resolution's change;
    // nothing is set when no colour needs it.
    void OnResolutionChanged(wxEvent& event);
    // Dt is DtScreenTypeImage or DtScreenTypeTextGraphics. A change of the value of one of the
    // feature's installed screen names relabels the choice.
    template <class Dt>
    void UpdateByInstallableOptions(CoreDataUpdateFlags_t flags, LocalizationChangeData& data);
    // Gives every item of the choice its option text and, in brackets, the installed screen's
    // name; the selection stays. The text id is not used.
    template <class Dt>
    void UpdateScreenTypeLocalization(PdUiContext* app, std::uint64_t textId, LocalizationChangeData& data);
    // Gives a prepared screen-type row its two naming listeners, which name the items at once; a
    // row without a choice gets listeners that do nothing.
    template <class Dt>
    void AttachScreenTypeNames(const PrepareControlData& data);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ScreenPanel);
};
