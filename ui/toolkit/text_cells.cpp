#include "ui/toolkit/text_cells.h"

#include <gtk/gtk.h>
#include <wx/choice.h>
#include <wx/fontutil.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>

namespace {

// The logical extent of the text in the font on the widget's screen; `wrapWidth` < 0 lays it out
// unwrapped.
wxSize MeasureInWidget(GtkWidget* widget, const wxFont& font, const wxString& text, int wrapWidth)
{
    PangoLayout* layout = gtk_widget_create_pango_layout(widget, text.utf8_str().data());
    if (layout == nullptr)
        return wxSize(0, 0);
    const wxNativeFontInfo* info = font.IsOk() ? font.GetNativeFontInfo() : nullptr;
    if (info != nullptr && info->description != nullptr)
        pango_layout_set_font_description(layout, info->description);
    if (wrapWidth >= 0) {
        pango_layout_set_width(layout, wrapWidth * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    // Rounded up to whole pixels, as the label needs every partial one.
    const auto up = [](int pangoUnits) { return (std::max(pangoUnits, 0) + PANGO_SCALE - 1) / PANGO_SCALE; };
    return wxSize(up(logical.width), up(logical.height));
}

// The font the control was given may not have reached the widget's style yet: it is set on the
// layout itself.
wxSize MeasureInWidget(const wxStaticText& control, const wxString& text, int wrapWidth)
{
    return MeasureInWidget(control.GetHandle(), control.GetFont(), text, wrapWidth);
}

bool HasView(const wxWindow* control)
{
    return control != nullptr && control->GetHandle() != nullptr;
}

}  // namespace

wxSize CocoaGetCellSizeForText(const wxStaticText* control, const wxString& text)
{
    return HasView(control) ? MeasureInWidget(*control, text, -1) : wxSize(0, 0);
}

wxSize CocoaGetTextSize(const wxWindow* window, const wxFont& font, const wxString& text)
{
    if (!HasView(window) || !font.IsOk())
        return wxSize(0, 0);
    return MeasureInWidget(window->GetHandle(), font, text, -1);
}

wxSize CocoaGetCellSize(const wxStaticText* control, PdCellSizeType_e type)
{
    return HasView(control) ? CocoaGetCellSize(control, type, control->GetFont()) : wxSize(0, 0);
}

wxSize CocoaGetCellSize(const wxStaticText* control, PdCellSizeType_e type, const wxFont& font)
{
    if (!HasView(control))
        return wxSize(0, 0);
    const wxSize frame = control->GetSize();
    const bool openWidth = type == PdCellSize_Width || type == PdCellSize_Both;
    const bool openHeight = type == PdCellSize_Height || type == PdCellSize_Both;
    wxSize size = MeasureInWidget(control->GetHandle(), font, control->GetLabelText(),
                                  openWidth ? -1 : std::max(frame.x, 0));
    if (!openHeight)
        size.y = std::min(size.y, std::max(frame.y, 0));
    return size;
}

wxSize TlGetDrawnLabelSize(const wxStaticText* control)
{
    if (!HasView(control) || !GTK_IS_LABEL(control->GetHandle()))
        return wxSize(0, 0);
    GtkLabel* label = GTK_LABEL(control->GetHandle());
    PangoLayout* shown = gtk_label_get_layout(label);
    if (shown == nullptr)
        return wxSize(0, 0);
    // The label's own layout keeps the width of whatever size GTK last measured it at: a copy, with
    // its text, font and attributes, laid out at the control's width as the label draws there.
    PangoLayout* layout = pango_layout_copy(shown);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    const bool wraps = gtk_label_get_line_wrap(label) && gtk_label_get_ellipsize(label) == PANGO_ELLIPSIZE_NONE;
    pango_layout_set_width(layout, wraps ? std::max(control->GetSize().x, 0) * PANGO_SCALE : -1);
    if (wraps)
        pango_layout_set_wrap(layout, gtk_label_get_line_wrap_mode(label));
    PangoRectangle logical{};
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return wxSize(logical.width, logical.height);
}

wxString TlGetDrawnLabelLines(const wxWindow* control)
{
    if (!HasView(control))
        return wxString();
    GtkWidget* widget = control->GetHandle();
    PangoLayout* layout = nullptr;
    if (const auto* text = dynamic_cast<const wxStaticText*>(control); text != nullptr && GTK_IS_LABEL(widget)) {
        GtkLabel* label = GTK_LABEL(widget);
        PangoLayout* shown = gtk_label_get_layout(label);
        if (shown == nullptr)
            return wxString();
        // Laid out again at the control's width, as TlGetDrawnLabelSize does and for its reason.
        layout = pango_layout_copy(shown);
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
        const bool wraps = gtk_label_get_line_wrap(label) && gtk_label_get_ellipsize(label) == PANGO_ELLIPSIZE_NONE;
        pango_layout_set_width(layout, wraps ? std::max(text->GetSize().x, 0) * PANGO_SCALE : -1);
        if (wraps)
            pango_layout_set_wrap(layout, gtk_label_get_line_wrap_mode(label));
    } else if (GTK_IS_BIN(widget) && GTK_IS_LABEL(gtk_bin_get_child(GTK_BIN(widget)))) {
        // A check box or radio button: the label inside the button, at the width it was given.
        PangoLayout* shown = gtk_label_get_layout(GTK_LABEL(gtk_bin_get_child(GTK_BIN(widget))));
        if (shown == nullptr)
            return wxString();
        layout = static_cast<PangoLayout*>(g_object_ref(shown));
    } else {
        return wxString();
    }
    const std::string all = pango_layout_get_text(layout) != nullptr ? pango_layout_get_text(layout) : "";
    std::string lines;
    for (int i = 0; i < pango_layout_get_line_count(layout); ++i) {
        const PangoLayoutLine* line = pango_layout_get_line_readonly(layout, i);
        if (line == nullptr || line->start_index < 0 || static_cast<std::size_t>(line->start_index) > all.size())
            continue;
        std::string piece = all.substr(static_cast<std::size_t>(line->start_index),
                                       static_cast<std::size_t>(std::max(line->length, 0)));
        // A break the text holds itself ends the line before it, and the blank a wrap breaks at
        // is drawn nowhere.
        while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r' || piece.back() == ' '))
            piece.pop_back();
        lines += (i == 0 ? "" : "\n") + piece;
    }
    g_object_unref(layout);
    return wxString::FromUTF8(lines);
}

namespace {

// What the face of a choice takes beside its text: the text cell's padding and the cells beside it.
// -1 for a face without text cell.
int FaceCellsBesideText(GtkWidget* combo, GtkWidget* face)
{
    GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(combo));
    GtkCellRenderer* textCell = nullptr;
    int others = 0;
    for (GList* cell = cells; cell != nullptr; cell = cell->next) {
        auto* renderer = static_cast<GtkCellRenderer*>(cell->data);
        if (!gtk_cell_renderer_get_visible(renderer))
            continue;
        if (textCell == nullptr && GTK_IS_CELL_RENDERER_TEXT(renderer)) {
            textCell = renderer;
            continue;
        }
        int minimum = 0;
        int natural = 0;
        gtk_cell_renderer_get_preferred_width(renderer, face, &minimum, &natural);
        others += natural;
    }
    g_list_free(cells);
    if (textCell == nullptr)
        return -1;
    int xpad = 0;
    int ypad = 0;
    gtk_cell_renderer_get_padding(textCell, &xpad, &ypad);
    return 2 * xpad + others;
}

}  // namespace

TlComboBoxValueWidths TlGetComboBoxValueWidths(const wxWindow* control, const wxString& text)
{
    if (!HasView(control) || !GTK_IS_COMBO_BOX(control->GetHandle()))
        return {};
    GtkWidget* face = gtk_bin_get_child(GTK_BIN(control->GetHandle()));
    if (face == nullptr)
        return {};
    // Measured in the face's own font, the one GTK draws the value in.
    PangoLayout* layout = gtk_widget_create_pango_layout(face, text.utf8_str().data());
    if (layout == nullptr)
        return {};
    PangoRectangle logical{};
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    TlComboBoxValueWidths widths;
    widths.needs = (std::max(logical.width, 0) + PANGO_SCALE - 1) / PANGO_SCALE;
    if (GTK_IS_ENTRY(face)) {
        GdkRectangle area{};
        gtk_entry_get_text_area(GTK_ENTRY(face), &area);
        widths.room = area.width;
        return widths;
    }
    // The cell view draws the value in its text cell, ellipsized to what the cells beside it leave.
    const int beside = FaceCellsBesideText(control->GetHandle(), face);
    if (beside < 0)
        return {};
    widths.room = std::max(0, gtk_widget_get_allocated_width(face) - beside);
    return widths;
}

int TlGetChoiceWidthForWidestValue(const wxWindow* control)
{
    const auto* choice = dynamic_cast<const wxChoice*>(control);
    if (choice == nullptr || choice->IsEmpty() || !HasView(control) || !GTK_IS_COMBO_BOX(control->GetHandle()))
        return -1;
    GtkWidget* face = gtk_bin_get_child(GTK_BIN(control->GetHandle()));
    if (face == nullptr || GTK_IS_ENTRY(face))
        return -1;
    const int beside = FaceCellsBesideText(control->GetHandle(), face);
    if (beside < 0)
        return -1;
    int widest = 0;
    for (unsigned int i = 0; i < choice->GetCount(); ++i)
        widest = std::max(widest, TlGetComboBoxValueWidths(control, choice->GetString(i)).needs);
    // The control around its face: the toolkit's own answer for a face of that width.
    return choice->GetSizeFromTextSize(widest + beside).GetWidth();
}
