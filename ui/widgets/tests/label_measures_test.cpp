#include "ui/widgets/label_measures.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtk/gtk.h>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Texts as labels hold them: accents, a mnemonic mark and a doubled one, an underscore, Japanese
// (another font's glyphs), kerned pairs and a long line.
const wchar_t* const sc_texts[] = {
    L"Print",
    L"Print both sides of every sheet",
    L"Caf\u00e9 \u00c5ngstr\u00f6m",
    L"&Staple",
    L"Punch && fold",
    L"Print_both",
    L"\u4e21\u9762\u5370\u5237",
    L"AVAWAY To.",
    L"i",
};

// Runs one frame of the window's frame clock: a font given to a control reaches the control's
// style, and so what it measures, only with the next frame. False when none came within the limit.
bool RunFrame(wxWindow& top)
{
    GdkWindow* native = top.GetHandle() != nullptr ? gtk_widget_get_window(top.GetHandle()) : nullptr;
    GdkFrameClock* clock = native != nullptr ? gdk_window_get_frame_clock(native) : nullptr;
    if (clock == nullptr)
        return false;
    bool painted = false;
    const gulong counter = g_signal_connect_swapped(
        clock, "after-paint", G_CALLBACK(+[](gpointer done) { *static_cast<bool*>(done) = true; }), &painted);
    // Wakes each blocking wait, so that the limit is seen even if no frame came.
    const guint waker = g_timeout_add(50, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_LAYOUT);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!painted && std::chrono::steady_clock::now() < limit)
        g_main_context_iteration(nullptr, TRUE);
    g_source_remove(waker);
    g_signal_handler_disconnect(clock, counter);
    return painted;
}

class LabelMeasuresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        TlClearLabelMeasures();
    }
    void TearDown() override { TlClearLabelMeasures(); }

    // The fonts a dialog's labels are given: the default one, bold, larger, another family, italic.
    std::vector<wxFont> Fonts() const
    {
        const wxFont normal = m_frame->GetFont();
        wxFont larger = normal;
        larger.SetPointSize(normal.GetPointSize() + 5);
        return {normal, normal.Bold(), larger, wxFont(wxFontInfo(10).Family(wxFONTFAMILY_ROMAN)), normal.Italic()};
    }

    // Made in the font, so that it is as large as its label needs.
    template <class Control>
    Control* New(const wxFont& font, const wxString& label = wxString())
    {
        auto* control = new Control;
        control->wxWindowBase::SetFont(font);
        if constexpr (std::is_same_v<Control, wxRadioButton>)
            control->Create(m_frame.get(), wxID_ANY, label, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        else
            control->Create(m_frame.get(), wxID_ANY, label);
        return control;
    }
    static int BestWidth(wxWindow* window)
    {
        window->InvalidateBestSize();
        return window->GetBestSize().GetWidth();
    }

    std::unique_ptr<wxFrame> m_frame;
};

// A text measures what a static text holding it as its label asks for once the text's font has
// reached it, whatever kind of label the measure is asked for, in every font.
TEST_F(LabelMeasuresTest, ATextMeasuresTheBestWidthOfAStaticTextHoldingIt)
{
    for (const wxFont& font : Fonts()) {
        wxWindow* labels[] = {New<wxStaticText>(font), New<wxCheckBox>(font), New<wxRadioButton>(font)};
        std::vector<wxStaticText*> references;
        for (const wchar_t* text : sc_texts)
            references.push_back(New<wxStaticText>(font, text));
        ASSERT_TRUE(RunFrame(*m_frame));
        for (std::size_t i = 0; i < references.size(); ++i) {
            const int expected = BestWidth(references[i]);
            for (wxWindow* label : labels)
                EXPECT_EQ(TlLabelTextWidth(label, font, sc_texts[i]), expected)
                    << label->GetClassInfo()->GetClassName() << " in " << font.GetNativeFontInfoDesc() << ": "
                    << wxString(sc_texts[i]);
            references[i]->Destroy();
        }
    }
}

// The indicator's width is what a check box or radio button asks for beside a static text of the
// same label, for every label, in every font; other kinds have none.
TEST_F(LabelMeasuresTest, AnIndicatorMeasuresWhatItsControlNeedsBesideItsText)
{
    for (const wxFont& font : Fonts()) {
        auto* check = New<wxCheckBox>(font);
        auto* radio = New<wxRadioButton>(font);
        const int checkIndicator = TlLabelIndicatorWidth(check, font);
        const int radioIndicator = TlLabelIndicatorWidth(radio, font);
        EXPECT_GT(checkIndicator, 0);
        EXPECT_GT(radioIndicator, 0);
        struct Labels {
            wxWindow* text;
            wxWindow* check;
            wxWindow* radio;
        };
        std::vector<Labels> labels;
        for (const wchar_t* text : sc_texts)
            labels.push_back(
                {New<wxStaticText>(font, text), New<wxCheckBox>(font, text), New<wxRadioButton>(font, text)});
        ASSERT_TRUE(RunFrame(*m_frame));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const int textWidth = BestWidth(labels[i].text);
            EXPECT_EQ(BestWidth(labels[i].check) - textWidth, checkIndicator)
                << font.GetNativeFontInfoDesc() << ": " << wxString(sc_texts[i]);
            EXPECT_EQ(BestWidth(labels[i].radio) - textWidth, radioIndicator)
                << font.GetNativeFontInfoDesc() << ": " << wxString(sc_texts[i]);
        }
    }
    const wxFont normal = m_frame->GetFont();
    EXPECT_EQ(TlLabelIndicatorWidth(New<wxStaticText>(normal, "Print"), normal), 0);
    EXPECT_EQ(TlLabelIndicatorWidth(m_frame.get(), normal), 0);
    EXPECT_EQ(TlLabelIndicatorWidth(nullptr, normal), 0);
    EXPECT_EQ(TlLabelIndicatorWidth(New<wxCheckBox>(normal), wxFont()), 0);
}

// A text's height is what a client device context of the label measures for it in the font, with
// its line breaks, empty lines and Japanese lines (another font's, of other heights).
TEST_F(LabelMeasuresTest, ATextsHeightIsWhatTheLabelsDeviceContextMeasures)
{
    const wchar_t* const texts[] = {L"Print",        L"Print both\nsides",          L"\u4e21\u9762\n\u5370\u5237 Print",
                                    L"",             L"Print\n\nsides\n",           L"\nPrint",
                                    L"Punch && fold", L"\u4e21\u9762\u5370\u5237\nPrint\n"};
    for (const wxFont& font : Fonts()) {
        for (wxWindow* label : std::initializer_list<wxWindow*>{New<wxCheckBox>(font), New<wxStaticText>(font)}) {
            for (const wchar_t* text : texts) {
                wxClientDC dc(label);
                dc.SetFont(font);
                wxCoord width = 0;
                wxCoord height = 0;
                dc.GetMultiLineTextExtent(text, &width, &height);
                EXPECT_EQ(TlLabelTextHeight(label, font, text), height)
                    << font.GetNativeFontInfoDesc() << ": " << testing::PrintToString(wxString(text).utf8_string());
            }
        }
    }
    wxStaticText uncreated;
    EXPECT_EQ(TlLabelTextHeight(&uncreated, m_frame->GetFont(), "Print"), 0);
}

// Each text is measured once per font, each indicator once per font and kind and each kind's font
// once; measuring leaves no window behind; clearing forgets everything; a label without its native
// view or without a valid font measures nothing.
TEST_F(LabelMeasuresTest, MeasuresAreKeptPerFontAndForgottenWhenCleared)
{
    const wxFont normal = m_frame->GetFont();
    const wxFont bold = normal.Bold();
    auto* check = New<wxCheckBox>(normal, "Staple");
    const std::size_t windows = m_frame->GetChildren().size();
    EXPECT_EQ(TlLabelMeasuresCount(), 0u);

    const int width = TlLabelTextWidth(check, normal, "Print both");
    EXPECT_GT(width, 0);
    EXPECT_EQ(TlLabelMeasuresCount(), 1u);
    EXPECT_EQ(TlLabelTextWidth(check, normal, "Print both"), width);
    EXPECT_EQ(TlLabelTextWidth(check, wxFont(normal.GetNativeFontInfoDesc()), "Print both"), width)
        << "an equal font is the same font";
    EXPECT_EQ(TlLabelMeasuresCount(), 1u);
    EXPECT_GT(TlLabelTextWidth(check, bold, "Print both"), width) << "bold is wider";
    EXPECT_EQ(TlLabelMeasuresCount(), 2u);
    const int indicator = TlLabelIndicatorWidth(check, normal);
    EXPECT_EQ(TlLabelIndicatorWidth(check, normal), indicator);
    EXPECT_EQ(TlLabelMeasuresCount(), 3u);
    EXPECT_EQ(m_frame->GetChildren().size(), windows) << "no measuring window stays";

    TlClearLabelMeasures();
    EXPECT_EQ(TlLabelMeasuresCount(), 0u);
    EXPECT_EQ(TlLabelTextWidth(check, normal, "Print both"), width) << "measured afresh, the same";

    wxStaticText uncreated;
    EXPECT_EQ(TlLabelTextWidth(&uncreated, normal, "Print"), 0);
    EXPECT_EQ(TlLabelTextWidth(nullptr, normal, "Print"), 0);
    EXPECT_EQ(TlLabelTextWidth(check, wxFont(), "Print"), 0);
}

// A window given no font shows its kind's default, which is asked for once per kind.
TEST_F(LabelMeasuresTest, AKindsDefaultFontIsWhatItsWindowsShow)
{
    auto* check = new wxCheckBox(m_frame.get(), wxID_ANY, "Staple");
    auto* text = new wxStaticText(m_frame.get(), wxID_ANY, "Staple");
    EXPECT_EQ(TlDefaultFontOfKind(check), check->GetFont());
    EXPECT_EQ(TlDefaultFontOfKind(text), text->GetFont());
    auto* other = new wxCheckBox(m_frame.get(), wxID_ANY, "Punch");
    EXPECT_TRUE(TlDefaultFontOfKind(other).IsSameAs(TlDefaultFontOfKind(check))) << "asked once for the kind";
    EXPECT_FALSE(TlDefaultFontOfKind(nullptr).IsOk());

    // Another font of the toolkit's settings: the kinds show it, and what was measured goes. (The
    // windows, placed by no layout, wait hidden: at their sizes the larger font does not fit.)
    for (wxWindow* window : std::initializer_list<wxWindow*>{check, text, other})
        window->Hide();
    GtkSettings* settings = gtk_settings_get_default();
    gchar* before = nullptr;
    g_object_get(settings, "gtk-font-name", &before, nullptr);
    ASSERT_NE(before, nullptr);
    const wxFont normal = check->GetFont();
    ASSERT_GT(TlLabelTextWidth(check, normal, "Print"), 0);
    g_object_set(settings, "gtk-font-name", "DejaVu Serif 14", nullptr);
    ASSERT_TRUE(RunFrame(*m_frame));
    const wxFont changed = TlDefaultFontOfKind(check);
    EXPECT_EQ(TlLabelMeasuresCount(), 0u);
    EXPECT_NE(changed.GetNativeFontInfoDesc(), normal.GetNativeFontInfoDesc());
    EXPECT_EQ(changed, check->GetFont());
    g_object_set(settings, "gtk-font-name", before, nullptr);
    g_free(before);
    ASSERT_TRUE(RunFrame(*m_frame));
    EXPECT_EQ(TlDefaultFontOfKind(check).GetNativeFontInfoDesc(), normal.GetNativeFontInfoDesc());
}

}  // namespace
