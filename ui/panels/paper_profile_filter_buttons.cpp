/*
 * Turns three buttons into a linked filter for a profile choice: "All" is on exactly when neither
 * of the other two is. Setup establishes that state, each click restores it from the clicked
 * button's new state, and only then is the choice asked to update. The handlers and the tooltip
 * listener each hold their own copy of the button pointers.
 */
#include "ui/panels/paper_profile_filter_buttons.h"

#include <cstdint>
#include <list>

#include <wx/weakref.h>

#include "app_model/listeners/listener_adapters.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/bitmap_button.h"

namespace {

constexpr std::uint64_t sc_allToolTipTextId = 1778;       // "All"
constexpr std::uint64_t sc_specialToolTipTextId = 2001;   // "Special Paper"
constexpr std::uint64_t sc_favoriteToolTipTextId = 1998;  // "Favorite Paper"
// Above the choice's height the buttons do not grow.
constexpr int sc_heightAboveChoice = 8;

// Holds plain pointers and owns no button; GetWindows names the windows the functor depends on.
struct FilterButtons : PrinterDriverFunctorData {
    FilterButtons(TlCcBitmapButton* allButton, TlCcBitmapButton* specialButton, TlCcBitmapButton* favoriteButton)
        : all(allButton), special(specialButton), favorite(favoriteButton)
    {
    }
    std::list<wxWindow*> GetWindows() const override { return {all, special, favorite}; }

    TlCcBitmapButton* all;
    TlCcBitmapButton* special;
    TlCcBitmapButton* favorite;
};

// Selected with the pressed look for good, or not selected with the normal look.
void SetFilter(TlCcBitmapButton* button, bool selected)
{
    if (selected)
        button->EnforceSelectedState();
    else
        button->UnEnforceSelectedState();
    button->SetSelected(selected);
}

// Bound for one text only, yet sets all three tooltips on each call, which is why the text id is
// ignored.
void LocalizeToolTips(PdUiContext* app, std::uint64_t /*textId*/, FilterButtons& buttons)
{
    if (app == nullptr)
        return;
    buttons.all->SetToolTip(app->Localize(sc_allToolTipTextId));
    buttons.special->SetToolTip(app->Localize(sc_specialToolTipTextId));
    buttons.favorite->SetToolTip(app->Localize(sc_favoriteToolTipTextId));
}

// The click has flipped the clicked button's own state already; its look stays as it is.
void ApplyClick(const FilterButtons& buttons, TlCcBitmapButton* clicked)
{
    // Turning "All" on clears the other two; turning it off selects both.
    if (clicked == buttons.all) {
        SetFilter(buttons.special, !buttons.all->IsSelected());
        SetFilter(buttons.favorite, !buttons.all->IsSelected());
        return;
    }
    TlCcBitmapButton* other = clicked == buttons.special ? buttons.favorite : buttons.special;
    // Selecting either one clears "All". Deselecting one brings "All" back only if the other is
    // off too, so at least one button stays on.
    if (clicked->IsSelected())
        SetFilter(buttons.all, false);
    else if (!other->IsSelected())
        SetFilter(buttons.all, true);
}

}  // namespace

void PdSetUpPaperProfileFilterButtons(TlCcBitmapButton* all, TlCcBitmapButton* special, TlCcBitmapButton* favorite,
                                      wxWindow* choice, PdUiContext* app)
{
    if (all == nullptr || special == nullptr || favorite == nullptr)
        return;
    const FilterButtons buttons(all, special, favorite);
    // Must precede any click, since ApplyClick relies on the button having flipped itself.
    for (TlCcBitmapButton* button : {all, special, favorite})
        button->MakeIntoToggleButton(true);
    SetFilter(all, true);
    SetFilter(special, false);
    SetFilter(favorite, false);
    if (app != nullptr)
        app->BindLocalizationListener(PdNewFunctionListener<LocalizationListener>(&LocalizeToolTips, buttons), true,
                                      sc_allToolTipTextId);
    // The choice may go before the buttons of its row.
    const wxWeakRef<wxWindow> filtered(choice);
    for (TlCcBitmapButton* button : {all, special, favorite}) {
        button->Bind(wxEVT_BUTTON, [buttons, button, filtered, app](wxCommandEvent& event) {
            event.Skip();
            // Command events travel up from child windows, so one from another object is ignored.
            if (event.GetEventObject() != button)
                return;
            ApplyClick(buttons, button);
            // The weak reference turns null once the choice is destroyed; the buttons then still
            // switch among themselves.
            if (app != nullptr && filtered)
                app->GetModel().CallUpdateFromExternFunctor(filtered.get());
        });
        if (choice != nullptr)
            button->SetMaxSize(
                wxSize(wxDefaultCoord, choice->GetEffectiveMinSize().GetHeight() + sc_heightAboveChoice));
    }
}
