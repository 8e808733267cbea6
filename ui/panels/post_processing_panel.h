#pragma once
// The "Stamp" page of the main dialog: date and time stamp, page numbers, set numbers and the
// copy-protect pattern. Every control is one bound row of the panel's row table, found on the page
// or made on a row of the general panel by the same PrepareControl; the panel keeps no state.

#include "ui/panels/base4panels.h"

class PostProcessingPanel : public Base4Panels {
public:
    PostProcessingPanel();
    ~PostProcessingPanel() override;

    wxString GetPanelBaseName() const override;
    // The 26 rows of the offers table, once for the general panel, the own page or both.
    void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const override;
    using Base4Panels::PrepareControl;
    // An id of another panel gives an empty row.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // The rows bound, and the group box's title.
    void Initialize() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PostProcessingPanel);
};
