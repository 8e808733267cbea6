#include "ui/toolkit/button_labels.h"

#include <gtk/gtk.h>
#include <wx/string.h>
#include <wx/window.h>

namespace {

// wxWidgets' "&" mnemonics as GTK's "_" ones: "&&" is a plain "&", a plain "_" is doubled.
wxString GtkMnemonics(const wxString& label)
{
    wxString out;
    for (auto c = label.begin(); c != label.end(); ++c) {
        if (*c == '&') {
            auto next = c + 1;
            if (next == label.end())
                break;
            if (*next == '&') {
                out += '&';
            } else {
                out += '_';
                out += *next;
            }
            c = next;
        } else if (*c == '_') {
            out += "__";
        } else {
            out += *c;
        }
    }
    return out;
}

}  // namespace

bool TlShowButtonLabelAsGiven(wxWindow* button)
{
    GtkWidget* widget = button != nullptr ? static_cast<GtkWidget*>(button->GetHandle()) : nullptr;
    if (widget == nullptr || !GTK_IS_BUTTON(widget))
        return false;
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    if (!gtk_button_get_use_stock(GTK_BUTTON(widget)))
        return false;
    gtk_button_set_use_stock(GTK_BUTTON(widget), FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_button_set_use_underline(GTK_BUTTON(widget), TRUE);
    gtk_button_set_label(GTK_BUTTON(widget), GtkMnemonics(button->GetLabel()).utf8_str());
    return true;
}
