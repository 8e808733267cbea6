#pragma once
// The "Stamp" page of the main dialog: date and time stamp, page numbers, set numbers and the
// copy-protect pattern. Every control is one bound row of the panel's row table, found on the page
// or made on a row of the general panel by the same PrepareControl; the panel keeps no state.

#include "ui/panels/base4panels.h"

class PostProcessingPanel : public Base4Panels {
public:
    // Base name "POSTPROCESSING"; the 26 rows of the offers table, once for the general panel, the
    // own page or both, built from its rows of bound controls.
    PostProcessingPanel();
    ~PostProcessingPanel() override;

    // The rows bound, and the group box's title.
    void Initialize() override;

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PostProcessingPanel);
};
