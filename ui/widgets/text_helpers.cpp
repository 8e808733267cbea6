/*
 * Wraps text to a pixel width and tells how much room the indicator of a check box or radio button
 * takes. WrapEx splits the text into words and feeds them to a Wrapper, which builds lines and
 * asks a TextMeasure for the width of each candidate. The measuring goes through a device context
 * or through the layout of a real label, depending on the window. Indicator widths for
 * TlGetControlWidth are measured once per kind and shared under a lock, with fixed values to fall
 * back on.
 */
#include "ui/widgets/text_helpers.h"

#include "ui/widgets/label_measures.h"
#include "ui/widgets/measuring_windows.h"
#include "util/threading/critical_section.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace {

// The running system counts as the newest: labels and indicators are measured with real controls.
constexpr bool sc_bMeasureByRealWindow = true;
constexpr int sc_defaultCheckBoxWidth = 18;
constexpr int sc_defaultRadioButtonWidth = 22;
constexpr int sc_indicatorHeight = 18;
// Marks a place inside a word where Split may break it with a hyphen.
constexpr wchar_t sc_zeroWidthSpace = 0x200B;

TL_STATIC_CRITICAL_SECTION(GetControlWidth);
// These four are guarded by the critical section above. A width of -1 means there is no usable
// measurement, and the flags record that measuring was tried, whether or not it succeeded.
int s_nCalculatedCheckBoxWidth = -1;
int s_nCalculatedRadioButtonWidth = -1;
bool s_bCheckBoxWidthInited = false;
bool s_bRadioButtonWidthInited = false;

// A radio button of its own group, so that it never joins a group of the parent's.
template <class Indicator>
Indicator* NewIndicator(wxWindow* parent, const wxString& label)
{
    if constexpr (std::is_same_v<Indicator, wxRadioButton>)
        return new wxRadioButton(parent, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    else
        return new Indicator(parent, wxID_ANY, label);
}

template <class Indicator>
int MeasureIndicator(wxWindow* parent)
{
    // Both controls carry the same text, so its width cancels out and the indicator with its gap
    // remains: 26 pixels against 4 would give 22.
    const TlMeasuring_t<Indicator> indicator(NewIndicator<Indicator>(parent, "."));
    const TlMeasuring_t<wxStaticText> text(new wxStaticText(parent, wxID_ANY, "."));
    return indicator->GetSize().GetWidth() - text->GetSize().GetWidth();
}

int CachedIndicatorWidth(wxWindow* parent, bool checkBox)
{
    const TlCriticalSectionLocker lock(s_csGetControlWidth);
    bool& inited = checkBox ? s_bCheckBoxWidthInited : s_bRadioButtonWidthInited;
    int& width = checkBox ? s_nCalculatedCheckBoxWidth : s_nCalculatedRadioButtonWidth;
    if (!inited) {
        // Set before measuring, so each kind is tried only once. A result of zero or less is kept
        // as -1 for good, and a good one serves later windows too, whatever their font.
        inited = true;
        wxWindow* const at = TlMeasuringParentOf(parent);
        const int measured = checkBox ? MeasureIndicator<wxCheckBox>(at) : MeasureIndicator<wxRadioButton>(at);
        width = measured > 0 ? measured : -1;
    }
    return width;
}

// Derived classes count too, and a null window is none of these kinds.
bool IsLabelKind(const wxWindow* window)
{
    return dynamic_cast<const wxCheckBox*>(window) != nullptr ||
           dynamic_cast<const wxRadioButton*>(window) != nullptr || dynamic_cast<const wxStaticText*>(window) != nullptr;
}

// Measures texts as one line: in a DC's font, or as the label of the window's kind in a font (kept
// per font, so that a label wrapped again, or another label in that font, measures nothing anew).
class TextMeasure {
public:
    // Sets up one of three ways to measure: with the caller's DC, with a DC of its own for a
    // window that is no label, or by label layout. In the first two m_dc is set, and Width takes
    // that as the sign that there is no indicator.
    TextMeasure(wxDC* dc, wxWindow* window, const wxFont& font) : m_dc(dc), m_window(window), m_font(font)
    {
        if (window == nullptr)
            return;
        if (!IsLabelKind(window)) {
            // No label of another kind is wrapped; its text is measured in its font.
            m_clientDc = std::make_unique<wxClientDC>(window);
            m_clientDc->SetFont(font);
            m_dc = m_clientDc.get();
            return;
        }
        m_indicator = TlLabelIndicatorWidth(window, font);
    }

    // The text's width, and the indicator's beside it.
    int Width(const wxString& text, int* indicatorWidth = nullptr) const
    {
        const int width =
            m_dc != nullptr ? m_dc->GetTextExtent(text).GetWidth() : TlLabelTextWidth(m_window, m_font, text);
        if (indicatorWidth != nullptr)
            *indicatorWidth = m_dc != nullptr ? 0 : m_indicator;
        return width;
    }

private:
    // Not owned: it is the caller's DC or points into m_clientDc, and is null when label layout is
    // used.
    wxDC* m_dc;
    wxWindow* m_window;
    wxFont m_font;
    std::unique_ptr<wxClientDC> m_clientDc;
    int m_indicator = 0;
};

class Wrapper {
public:
    // The width is capped at 2^30, which fits a long on every platform and leaves the later
    // subtraction of the indicator far from overflow, even for the largest unsigned value.
    Wrapper(const TextMeasure& measure, unsigned long maxWidth, TlWrapFlags_t flags)
        : m_measure(measure), m_maxWidth(static_cast<long>(std::min<unsigned long>(maxWidth, 1UL << 30))),
          m_breakWords(flags.IsSet(TlWrapFlagBreakWords)), m_withIndicator(!flags.IsSet(TlWrapFlagNoIndicatorWidth))
    {
    }

    void AddWord(const wxString& word, bool endsWithLineFeed)
    {
        int indicator = 0;
        const int width = m_measure.Width(word, &indicator);
        if (width > 0) {
            // The indicator takes its share of each line: with a maximum of 200 and an indicator
            // of 22, text gets 178. Fits depends on this value, so it must be set before any line
            // is tried.
            m_available = m_maxWidth - (m_withIndicator ? indicator : 0);
            if (width > m_available) {
                // A word wider than a whole line is split even without the break flag, as no line
                // could hold it.
                Split(word);
            } else if (m_line.empty()) {
                m_line = word;
            } else if (Fits(m_line + " " + word)) {
                m_line += " " + word;
            } else if (m_breakWords) {
                // With the flag set, the start of the word fills the rest of the current line
                // instead of moving down whole.
                Split(word);
            } else {
                FinishLine();
                m_line = word;
            }
        }
        if (endsWithLineFeed)
            FinishLine();
    }

    wxString Finish()
    {
        // The last line is still pending in m_line, as lines are written only when the next one
        // starts or a line feed ends them.
        FinishLine();
        return m_result;
    }

private:
    bool Fits(const wxString& text) const { return m_measure.Width(text) <= m_available; }

    wxString Joined(const wxString& piece) const { return m_line.empty() ? piece : m_line + " " + piece; }

    // Empty lines do not survive: a break goes only between two lines with text.
    void FinishLine()
    {
        if (!m_line.empty()) {
            if (!m_result.empty())
                m_result += "\n";
            m_result += m_line;
        }
        m_line.clear();
    }

    void Split(const wxString& word)
    {
        // Without the flag the word starts on a line of its own; with it, the first piece goes
        // behind the text already there.
        if (!m_breakWords)
            FinishLine();
        const std::size_t length = word.length();
        std::size_t start = 0;
        std::size_t fitEnd = 0;      // end of the longest fitting piece
        std::size_t breakAfter = 0;  // just behind the piece's last zero-width space; 0 for none
        std::size_t i = 0;
        while (i < length) {
            // Noted before the width is tested, so a mark that itself no longer fits can still be
            // used: the piece ends just before it.
            if (word[i] == sc_zeroWidthSpace)
                breakAfter = i + 1;
            if (Fits(Joined(word.substr(start, i + 1 - start)))) {
                fitEnd = i + 1;
                ++i;
                continue;
            }
            if (fitEnd == start && m_line.empty()) {
                // Not even this character fits on a line of its own: it stands alone rather than be
                // lost.
                m_line = word.substr(start, i + 1 - start);
                FinishLine();
                start = fitEnd = i + 1;
                breakAfter = 0;
                ++i;
                continue;
            }
            // If nothing fits behind the text in m_line, next stays at start: that line is closed
            // and the same character is tried again on an empty one.
            std::size_t next = fitEnd;
            wxString piece = word.substr(start, fitEnd - start);
            // The mark itself is left out and a hyphen put in its place unless one is there. With
            // room for five characters and a mark between "abc" and "defgh", the lines are "abc-"
            // and "defgh", where a plain cut would fall after "de". A mark at the very start is
            // ignored, as it would give an empty piece.
            if (breakAfter > start + 1) {
                piece = word.substr(start, breakAfter - 1 - start);
                if (!piece.EndsWith("-"))
                    piece += "-";
                next = breakAfter;
            }
            m_line = Joined(piece);
            FinishLine();
            start = fitEnd = i = next;
            breakAfter = 0;
        }
        // The rest is not finished, so that following words can join its line.
        if (fitEnd > start)
            m_line = Joined(word.substr(start, fitEnd - start));
    }

    // Held by reference, so the measure has to outlive the wrapper.
    const TextMeasure& m_measure;
    long m_maxWidth;
    bool m_breakWords;
    bool m_withIndicator;
    long m_available = 0;
    wxString m_line;
    wxString m_result;
};

wxString WrapEx(wxDC* dc, wxWindow* window, const wxFont& font, const wxString& text, unsigned long maxWidth,
                TlWrapFlags_t flags)
{
    // Exactly one of the two must be given; with both or neither the text comes back unchanged.
    if ((dc == nullptr) == (window == nullptr))
        return text;
    if (text.empty())
        return text;
    wxString copy = text;
    // Pairs go first, so that one line end becomes one line feed and not two. A carriage return
    // left over would not separate words and would be measured as part of one.
    copy.Replace("\r\n", "\n");
    copy.Replace("\r", "\n");
    const TextMeasure measure(dc, window, font);
    Wrapper wrapper(measure, maxWidth, flags);
    wxStringTokenizer words(copy, " \t\n", wxTOKEN_DEFAULT);
    while (words.HasMoreTokens()) {
        const wxString word = words.GetNextToken();
        if (word.empty())
            continue;
        wrapper.AddWord(word, words.GetLastDelimiter() == '\n');
    }
    return wrapper.Finish();
}

}  // namespace

wxString TlWrap(wxDC* dc, const wxString& text, unsigned long maxWidth, TlWrapFlags_t flags)
{
    // The empty font is not used: a DC measures with the font selected in it.
    return WrapEx(dc, nullptr, wxFont(), text, maxWidth, flags);
}

wxString TlWrap(wxWindow* window, const wxString& text, unsigned long maxWidth, TlWrapFlags_t flags)
{
    return window != nullptr ? TlWrap(window, window->GetFont(), text, maxWidth, flags) : text;
}

wxString TlWrap(wxWindow* window, const wxFont& font, const wxString& text, unsigned long maxWidth,
                TlWrapFlags_t flags)
{
    // A label not made yet has no text layout to measure with.
    if (window == nullptr || (IsLabelKind(window) && window->GetHandle() == nullptr))
        return text;
    return WrapEx(nullptr, window, font, text, maxWidth, flags);
}

int TlGetControlWidth(wxWindow* window)
{
    // Windows without an indicator take no extra room, so they give 0, as null does.
    if (window == nullptr)
        return 0;
    const bool checkBox = dynamic_cast<wxCheckBox*>(window) != nullptr;
    if (!checkBox && dynamic_cast<wxRadioButton*>(window) == nullptr)
        return 0;
    const int fallback = checkBox ? sc_defaultCheckBoxWidth : sc_defaultRadioButtonWidth;
    if (!sc_bMeasureByRealWindow)
        return fallback;
    const int measured = CachedIndicatorWidth(window, checkBox);
    // A failed measurement gives 18 for a check box and 22 for a radio button.
    return measured == -1 ? fallback : measured;
}

int TlGetControlHeight(wxWindow* window)
{
    // Unlike the width, the height is a fixed value and no control is made to find it.
    const bool indicator =
        dynamic_cast<wxCheckBox*>(window) != nullptr || dynamic_cast<wxRadioButton*>(window) != nullptr;
    return indicator ? sc_indicatorHeight : 0;
}

bool TlCompareStringIsLessThan(const wxString& a, const wxString& b)
{
    // Strictly less, so it can serve as the order for sorting. Texts that differ only in case
    // count as equal: neither "Abc" nor "abc" comes before the other.
    return a.CmpNoCase(b) < 0;
}
