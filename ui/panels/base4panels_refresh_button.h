/*
 * Supplies a feature row with a refresh button, either newly created under a parent and added to
 * the right of the row, or found in the panel by name. The button is then fitted to the row's
 * control, connected to the handler and made to follow the state of the trait.
 */
#pragma once
// The refresh button template of Base4Panels. Included by base4panels.h only.

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <memory>

#include "ui/controls/named_controls.h"
#include "ui/widgets/xml_resources.h"

template <class Dt, class Panel, class Event, class Handler>
PdCcBitmapButton* Base4Panels::AddAndBindRefreshButton(const Dt& trait, wxWindow* parent, PrepareControlData& data,
                                                       const wxString& buttonName, void (Panel::*handler)(Event&),
                                                       Handler* handlerObject)
{
    // Loaded on the first call and kept for later calls of the same instantiation.
    static const wxImage s_refresh = TlLoadImage(L"BUTTON_IMG_REFRESH");
    PdCcBitmapButton* button = nullptr;
    if (parent != nullptr) {
        // Until Create succeeds the smart pointer owns the button, so the early return frees it.
        auto made = std::make_unique<PdCcBitmapButton>();
        if (!made->Create(parent, wxID_ANY, wxBitmapBundle(wxBitmap(s_refresh)), wxDefaultPosition, wxDefaultSize,
                          wxBU_AUTODRAW | wxBORDER_RAISED, wxDefaultValidator, "button"))
            return nullptr;
        button = made.release();  // the parent owns it
    } else {
        button = FindInPanel<PdCcBitmapButton>(buttonName);
        if (button == nullptr)
            return nullptr;
    }
    if (wxWindow* control = data.GetControl()) {
        constexpr long sc_placement = wxBU_LEFT | wxBU_TOP | wxBU_RIGHT | wxBU_BOTTOM;
        // Clears all four placement bits before setting one, leaving the other style bits
        // untouched.
        button->SetWindowStyleFlag((button->GetWindowStyleFlag() & ~sc_placement) | wxBU_LEFT);
        // As high as the control it refreshes, with room for the raised border.
        button->SetMaxSize(wxSize(wxDefaultCoord, control->GetEffectiveMinSize().GetHeight() + 8));
        if (handler != nullptr && handlerObject != nullptr)
            button->Bind(wxEVT_BUTTON, handler, handlerObject);
    }
    // A button that was found is not added to the row again.
    if (parent != nullptr) {
        auto* column = new wxBoxSizer(wxHORIZONTAL);
        column->Add(button, wxSizerFlags(0).Expand().Border(wxBOTTOM, 0));
        data.AddRight(new wxSizerItem(column, PrepareControlData::GetDefaultSizerItemFlags()));
    }
    EnforceSameState(trait, button);
    return button;
}
