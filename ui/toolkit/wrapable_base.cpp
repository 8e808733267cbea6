/*
 * Wraps text by letting Pango lay it out at a given width and putting a line break where each
 * laid-out line ends. wrapButtonTitleForWidth works out the room inside a button's frame, hands it
 * to wrapString with the button's label and font, and sets the result as the new label. The
 * offsets from LineEnds count UTF-8 bytes, so breaks are inserted into the UTF-8 string before it
 * is converted back.
 */
#include "ui/toolkit/wrapable_base.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/fontutil.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The byte offsets in `utf8` after which a layout of `width` breaks its lines.
std::vector<int> LineEnds(const std::string& utf8, double width, const wxFont& font)
{
    std::vector<int> ends;
    PangoContext* context = gdk_pango_context_get();
    // With no offsets, wrapString returns the text with its old breaks removed and no new ones.
    if (context == nullptr)
        return ends;
    PangoLayout* layout = pango_layout_new(context);
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (info != nullptr && info->description != nullptr)
        pango_layout_set_font_description(layout, info->description);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    // Pango takes a negative width as no wrapping at all, hence the floor of 0.
    pango_layout_set_width(layout, static_cast<int>(std::max(width, 0.0) * PANGO_SCALE));
    // Breaks between words where it can, and inside a word that is too long for the line.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // The lines belong to the layout, so their ends are copied out before it is released.
    for (GSList* line = pango_layout_get_lines_readonly(layout); line != nullptr; line = line->next) {
        const auto* layoutLine = static_cast<PangoLayoutLine*>(line->data);
        ends.push_back(layoutLine->start_index + layoutLine->length);
    }
    g_object_unref(layout);
    g_object_unref(context);
    return ends;
}

}  // namespace

wxString CocoaWrapableBase::wrapString(const wxString& text, double width, const wxFont& font)
{
    // The old breaks go before the layout, so that the new ones fall where the layout ends lines.
    wxString joined = text;
    // Removed without a space in their place: wrapping leaves the spaces on their line, so "Save
    // \nfile" becomes "Save file" again.
    joined.Replace("\n", "");
    std::string utf8 = joined.utf8_str().data();
    std::vector<int> ends = LineEnds(utf8, width, font);
    if (!ends.empty())
        ends.pop_back();  // no break after the last line
    // Goes from the back so that the offsets still to come stay valid: with ends 5 and 9,
    // inserting at 5 first would move the second place to 10.
    for (auto end = ends.rbegin(); end != ends.rend(); ++end)
        if (*end > 0 && static_cast<std::size_t>(*end) < utf8.size())
            utf8.insert(static_cast<std::size_t>(*end), "\n");
    return wxString::FromUTF8(utf8);
}

TlSizeF CocoaWrapableBase::sizeToFitView(TlNativeView view)
{
    return SizeToFit(view, TlPointF());
}

wxString CocoaWrapableBase::wrapButtonTitleForWidth(TlNativeView view)
{
    auto* button = dynamic_cast<wxButton*>(TlFindWindowOfView(view));
    if (button == nullptr || button->GetSize().x <= 0)
        return wxString();
    // The title gets the frame less the button's border and padding.
    GtkStyleContext* style = gtk_widget_get_style_context(view);
    const GtkStateFlags state = gtk_widget_get_state_flags(view);
    GtkBorder padding{};
    GtkBorder border{};
    gtk_style_context_get_padding(style, state, &padding);
    gtk_style_context_get_border(style, state, &border);
    // For example, a button 100 wide with padding 8 and border 1 on each side leaves 82 for the
    // title.
    const int titleWidth = std::max(0, button->GetSize().x - padding.left - padding.right - border.left - border.right);
    const wxString wrapped = wrapString(button->GetLabel(), titleWidth, button->GetFont());
    button->SetLabel(wrapped);
    return wrapped;
}
