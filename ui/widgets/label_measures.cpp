#include "ui/widgets/label_measures.h"

#include "ui/toolkit/text_cells.h"
#include "ui/widgets/measuring_windows.h"

#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/hashmap.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <memory>
#include <type_traits>
#include <unordered_map>

namespace {

constexpr int sc_unmeasured = -1;
// Any text will do: a label's margin and an indicator's width do not depend on it.
const wchar_t sc_referenceText[] = L".";

// What one font's labels measure.
struct FontMeasures {
    int checkBoxIndicator = sc_unmeasured;
    int radioButtonIndicator = sc_unmeasured;
    std::unordered_map<wxString, int, wxStringHash, wxStringEqual> textWidths;
    std::unordered_map<wxString, int, wxStringHash, wxStringEqual> lineHeights;
};

// Everything kept; the last font asked for is remembered with its measures, as a label asks for
// the words of its text one after another.
struct Store {
    // A static text's best width less the width of its text's layout: the toolkit's own margin,
    // the same in every font; -1 until measured.
    int textMargin = sc_unmeasured;
    std::unordered_map<wxString, FontMeasures, wxStringHash, wxStringEqual> fonts;
    std::unordered_map<const wxClassInfo*, wxFont> kindFonts;
    // The system's font when the kinds' fonts were asked for: another one makes every measure old.
    wxFont systemFont;
    wxFont lastFont;
    FontMeasures* last = nullptr;
};

// Never destroyed: the fonts in it would go after the toolkit at the end of the process.
Store& TheStore()
{
    static Store* const s_store = new Store;
    return *s_store;
}

// A hidden control of the kind in the font, with an empty label; a radio button of its own group, so
// that it never joins a group of the parent's.
template <class Control>
TlMeasuring_t<Control> NewMeasuring(wxWindow* parent, const wxFont& font)
{
    TlMeasuring_t<Control> control(new Control);
    // Given before the control is made, the font is in its first style; given after, it reaches
    // the style only with the next frame, and until then the control measures in its former font.
    control->wxWindowBase::SetFont(font);
    if constexpr (std::is_same_v<Control, wxRadioButton>)
        control->Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    else
        control->Create(parent, wxID_ANY, wxString());
    control->Hide();
    return control;
}

int BestWidth(wxWindow& window, const wxString& label)
{
    window.SetLabel(label);
    window.InvalidateBestSize();
    return window.GetBestSize().GetWidth();
}

bool IsMeasurable(const wxWindow* window, const wxFont& font)
{
    return window != nullptr && window->GetHandle() != nullptr && font.IsOk();
}

// The margin, the same in every font, measured the first time with a static text in its own font.
int TextMargin(wxWindow* window)
{
    Store& store = TheStore();
    if (store.textMargin == sc_unmeasured) {
        const TlMeasuring_t<wxStaticText> text(new wxStaticText(TlMeasuringParentOf(window), wxID_ANY, wxString()));
        text->Hide();
        const wxSize layout = CocoaGetTextSize(text.get(), text->GetFont(), wxControl::RemoveMnemonics(sc_referenceText));
        store.textMargin = BestWidth(*text, sc_referenceText) - layout.GetWidth();
    }
    return store.textMargin;
}

FontMeasures& MeasuresOf(const wxFont& font)
{
    Store& store = TheStore();
    if (store.last != nullptr && store.lastFont.IsSameAs(font))
        return *store.last;
    // Pointers to the map's values outlive its growth.
    FontMeasures& measures = store.fonts[font.GetNativeFontInfoDesc()];
    store.lastFont = font;
    store.last = &measures;
    return measures;
}

template <class Indicator>
int MeasureIndicator(wxWindow* window, const wxFont& font)
{
    wxWindow* const parent = TlMeasuringParentOf(window);
    const TlMeasuring_t<wxStaticText> text = NewMeasuring<wxStaticText>(parent, font);
    const TlMeasuring_t<Indicator> indicator = NewMeasuring<Indicator>(parent, font);
    return BestWidth(*indicator, sc_referenceText) - BestWidth(*text, sc_referenceText);
}

}  // namespace

wxFont TlDefaultFontOfKind(const wxWindow* window)
{
    if (window == nullptr)
        return wxFont();
    // The toolkit's font setting changed: the kinds show another font now.
    const wxFont system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    Store& store = TheStore();
    if (!store.systemFont.IsSameAs(system)) {
        if (store.systemFont.IsOk() && store.systemFont.GetNativeFontInfoDesc() != system.GetNativeFontInfoDesc())
            TlClearLabelMeasures();
        store.systemFont = system;
    }
    std::unordered_map<const wxClassInfo*, wxFont>& kinds = store.kindFonts;
    const auto known = kinds.find(window->GetClassInfo());
    if (known != kinds.end())
        return known->second;
    const wxFont font = window->GetFont();
    kinds.emplace(window->GetClassInfo(), font);
    return font;
}

int TlLabelTextWidth(wxWindow* window, const wxFont& font, const wxString& text)
{
    if (!IsMeasurable(window, font))
        return 0;
    FontMeasures& measures = MeasuresOf(font);
    const auto known = measures.textWidths.find(text);
    if (known != measures.textWidths.end())
        return known->second;
    const int width = CocoaGetTextSize(window, font, wxControl::RemoveMnemonics(text)).GetWidth() + TextMargin(window);
    measures.textWidths.emplace(text, width);
    return width;
}

int TlLabelTextHeight(wxWindow* window, const wxFont& font, const wxString& text)
{
    if (!IsMeasurable(window, font))
        return 0;
    FontMeasures& measures = MeasuresOf(font);
    const auto lineHeight = [&](const wxString& line) {
        const auto known = measures.lineHeights.find(line);
        if (known != measures.lineHeights.end())
            return known->second;
        const int height = CocoaGetTextSize(window, font, line).GetHeight();
        measures.lineHeights.emplace(line, height);
        return height;
    };
    // As the toolkit's device contexts add up the lines of a text.
    int total = 0;
    int last = 0;
    int emptyLine = 0;
    wxString line;
    for (wxString::const_iterator at = text.begin();; ++at) {
        if (at == text.end() || *at == '\n') {
            if (line.empty()) {
                if (emptyLine == 0)
                    emptyLine = last != 0 ? last : lineHeight("W");
                total += emptyLine;
            } else {
                last = lineHeight(line);
                total += last;
            }
            if (at == text.end())
                break;
            line.clear();
        } else {
            line += *at;
        }
    }
    return total;
}

int TlLabelIndicatorWidth(wxWindow* window, const wxFont& font)
{
    const bool checkBox = dynamic_cast<wxCheckBox*>(window) != nullptr;
    if ((!checkBox && dynamic_cast<wxRadioButton*>(window) == nullptr) || !IsMeasurable(window, font))
        return 0;
    FontMeasures& measures = MeasuresOf(font);
    int& width = checkBox ? measures.checkBoxIndicator : measures.radioButtonIndicator;
    if (width == sc_unmeasured)
        width = checkBox ? MeasureIndicator<wxCheckBox>(window, font) : MeasureIndicator<wxRadioButton>(window, font);
    return width;
}

void TlClearLabelMeasures()
{
    Store& store = TheStore();
    store.textMargin = sc_unmeasured;
    store.last = nullptr;
    store.lastFont = wxFont();
    store.fonts.clear();
    store.kindFonts.clear();
    store.systemFont = wxFont();
}

std::size_t TlLabelMeasuresCount()
{
    const Store& store = TheStore();
    std::size_t count = 0;
    for (const auto& font : store.fonts) {
        count += font.second.textWidths.size();
        count += font.second.lineHeights.size();
        count += font.second.checkBoxIndicator != sc_unmeasured ? 1 : 0;
        count += font.second.radioButtonIndicator != sc_unmeasured ? 1 : 0;
    }
    return count;
}
