/*
 * Puts one panel between a scrolled window and its content, so that scrolling moves a single
 * child. The panel is recognised by its name, which makes a second request return the same one. A
 * recursive walk does this for the scrolled windows directly under a notebook.
 */
#include "ui/widgets/scrolled_content.h"

#include "ui/toolkit/scroll_policy.h"

#include <vector>

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

namespace {

// The holder's name: no name of the layout document, so that no lookup by name finds it.
constexpr const char* sc_holderName = "TlScrolledContent";

}  // namespace

wxWindow* TlScrolledContentHolder(const wxWindow& scrolled)
{
    for (wxWindow* child : scrolled.GetChildren())
        if (child->GetName() == sc_holderName)
            return child;
    return nullptr;
}

wxWindow& TlHoldScrolledContent(wxScrolledWindow& scrolled)
{
    if (wxWindow* holder = TlScrolledContentHolder(scrolled))
        return *holder;
    // Copied before the holder is made: Reparent changes the live child list during the loop, and
    // the holder must not be moved into itself.
    const std::vector<wxWindow*> children(scrolled.GetChildren().begin(), scrolled.GetChildren().end());
    auto* holder = new wxPanel(&scrolled, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                               sc_holderName);
    for (wxWindow* child : children)
        if (!child->IsTopLevel())
            child->Reparent(holder);
    // The content's sizer lays the holder out now; the scrolled window's own sizer sizes the holder.
    wxSizer* content = scrolled.GetSizer();
    if (content != nullptr) {
        // false keeps the sizer alive while it is detached; by default SetSizer deletes the old
        // one, which the holder takes over next.
        scrolled.SetSizer(nullptr, false);
        holder->SetSizer(content);
    }
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(holder, 1, wxEXPAND);
    scrolled.SetSizer(outer);
    scrolled.FitInside();
    scrolled.Layout();
    return *holder;
}

void TlPrepareScrollingPages(wxWindow& window)
{
    const bool notebook = dynamic_cast<wxNotebook*>(&window) != nullptr;
    for (wxWindow* child : window.GetChildren()) {
        if (auto* page = dynamic_cast<wxScrolledWindow*>(child); page != nullptr && notebook) {
            TlShowScrollBarsBesideContent(page->GetHandle());
            TlScrollFocusIntoView(page);
            TlHoldScrolledContent(*page);
        }
        // Only the page's own child list has changed, not the one walked here; the recursion finds
        // the moved children inside the holder.
        TlPrepareScrollingPages(*child);
    }
}
