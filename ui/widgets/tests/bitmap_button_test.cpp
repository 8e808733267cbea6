#include "ui/widgets/bitmap_button.h"

#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "tests/support/test_locales.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/fs_mem.h>
#include <wx/xrc/xmlres.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const wxColour sc_background(235, 235, 235);
const wxColour sc_picture(200, 60, 40);

std::string Text(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

// The theme's font and colours the button keeps are those the toolkit answers for it.
void ExpectKeptAttributesAreTheToolkits(const TlCcBitmapButton& button, const std::string& when)
{
    const wxVisualAttributes kept = button.GetDefaultAttributes();
    const wxVisualAttributes asked = button.wxControl::GetDefaultAttributes();
    EXPECT_TRUE(kept.font.IsOk()) << when;
    EXPECT_EQ(kept.font.GetNativeFontInfoDesc(), asked.font.GetNativeFontInfoDesc()) << when;
    EXPECT_EQ(Text(kept.colFg), Text(asked.colFg)) << when;
    EXPECT_EQ(Text(kept.colBg), Text(asked.colBg)) << when;
}

wxColour Converted(const wxColour& colour, unsigned char brightness, bool greyFirst = false)
{
    wxImage image(1, 1);
    image.SetRGB(0, 0, colour.Red(), colour.Green(), colour.Blue());
    if (greyFirst)
        image = image.ConvertToGreyscale();
    image = image.ConvertToDisabled(brightness);
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}

wxColour ColourOf(const wxBitmap& bitmap)
{
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
}

class BitmapButton : public testing::Test {
protected:
    void SetUp() override
    {
        m_frame = MakeTestFrame();
        ASSERT_TRUE(m_frame);
        m_frame->SetBackgroundColour(sc_background);
        // A panel under the buttons, so that none is the frame's only child and fills it.
        m_panel = new wxPanel(m_frame.get());
        m_panel->SetBackgroundColour(sc_background);
        m_frame->Layout();
    }

    TlCcBitmapButton* MakeButton(long style, const wxSize& size = wxDefaultSize, int bitmapSide = 40)
    {
        auto* button = new TlCcBitmapButton(m_panel, wxID_ANY, SolidBitmap(bitmapSide, bitmapSide, sc_picture),
                                            wxPoint(20, 20), size, style);
        button->SetBackgroundColour(sc_background);
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        return button;
    }

    std::unique_ptr<wxFrame> m_frame;
    wxPanel* m_panel = nullptr;
};

TEST_F(BitmapButton, AnEnabledToggleFlipsBeforeItsClickEventAndADisabledOneDoesNot)
{
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER);
    button->MakeIntoToggleButton(true);
    std::vector<bool> selectedAtClick;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
        EXPECT_EQ(event.GetEventObject(), button);
        selectedAtClick.push_back(button->IsSelected());
    });
    MovePointerTo(button);
    ClickLeft();
    ASSERT_TRUE(YieldUntil([&] { return selectedAtClick.size() == 1; }));
    EXPECT_TRUE(selectedAtClick[0]);
    ClickLeft();
    ASSERT_TRUE(YieldUntil([&] { return selectedAtClick.size() == 2; }));
    EXPECT_FALSE(selectedAtClick[1]);

    button->Disable();
    ClickLeft();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(selectedAtClick.size(), 2u);
    EXPECT_FALSE(button->IsSelected());

    // A plain button only sends its event.
    button->Enable();
    button->MakeIntoToggleButton(false);
    ClickLeft();
    ASSERT_TRUE(YieldUntil([&] { return selectedAtClick.size() == 3; }));
    EXPECT_FALSE(button->IsSelected());

    // The space bar presses a focused button like a click.
    button->MakeIntoToggleButton(true);
    m_frame->Raise();
    button->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return button->HasFocus(); }));
    wxUIActionSimulator().Char(WXK_SPACE);
    ASSERT_TRUE(YieldUntil([&] { return selectedAtClick.size() == 4; }));
    EXPECT_TRUE(selectedAtClick[3]);
}

TEST_F(BitmapButton, APressWithoutAPressedBitmapShowsTheNormalOneDarkenedAndAPressedBitmapOtherwise)
{
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER);
    ASSERT_EQ(button->GetClientSize(), wxSize(40, 40));
    MovePointerTo(button);
    EXPECT_EQ(Text(PixelAt(CaptureWindow(button), button, 20, 20)), Text(sc_picture));
    PressLeft();
    EXPECT_EQ(Text(PixelAt(CaptureWindow(button), button, 20, 20)), Text(Converted(sc_picture, 10)));
    ReleaseLeft();
    EXPECT_EQ(Text(PixelAt(CaptureWindow(button), button, 20, 20)), Text(sc_picture));

    const wxColour pressed(30, 140, 60);
    button->SetBitmapPressed(SolidBitmap(40, 40, pressed));
    PressLeft();
    EXPECT_EQ(Text(PixelAt(CaptureWindow(button), button, 20, 20)), Text(pressed));
    // Dragged out, the button looks normal again, and releasing outside sends no click.
    int clicks = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++clicks; });
    MovePointerTo(button, wxPoint(60, 60));
    EXPECT_EQ(Text(PixelAt(CaptureWindow(button), button, 20, 20)), Text(sc_picture));
    ReleaseLeft();
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(clicks, 0);
}

TEST_F(BitmapButton, TheDisabledBitmapIsMadeGreyThenDisabledAndADisabledButtonDrawsItsNormalBitmapDisabled)
{
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER);
    EXPECT_EQ(Text(ColourOf(button->GetBitmap(wxAnyButton::State_Disabled))),
              Text(Converted(sc_picture, 225, true)));
    button->Disable();
    EXPECT_EQ(Text(PixelAt(CaptureWindow(button), button, 20, 20)), Text(Converted(sc_picture, 230)));

    // A new normal bitmap makes a new disabled one; one handed in wins.
    const wxColour blue(20, 40, 220);
    button->SetBitmapLabel(SolidBitmap(40, 40, blue));
    EXPECT_EQ(Text(ColourOf(button->GetBitmap(wxAnyButton::State_Disabled))), Text(Converted(blue, 225, true)));
    button->SetBitmapDisabled(SolidBitmap(40, 40, *wxGREEN));
    EXPECT_EQ(Text(ColourOf(button->GetBitmap(wxAnyButton::State_Disabled))), Text(*wxGREEN));

    auto* bare = new TlCcBitmapButton(m_panel, wxID_ANY, wxBitmapBundle());
    EXPECT_FALSE(bare->GetBitmap(wxAnyButton::State_Disabled).IsOk());
}

TEST_F(BitmapButton, EnforcingTheSelectedLookTwiceAndUndoingItOnceRestoresTheFirstCallsBitmaps)
{
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER);
    const wxColour pressed(10, 10, 200), focus(10, 200, 10), hover(200, 200, 10);
    button->SetBitmapPressed(SolidBitmap(40, 40, pressed));
    button->SetBitmapFocus(SolidBitmap(40, 40, focus));
    button->SetBitmapCurrent(SolidBitmap(40, 40, hover));
    const auto shown = [button](wxAnyButton::State state) {
        return Text(ColourOf(button->GetUnscaledBitmap(state).GetBitmap(wxDefaultSize)));
    };

    button->UnEnforceSelectedState();  // nothing to undo
    EXPECT_EQ(shown(wxAnyButton::State_Normal), Text(sc_picture));
    EXPECT_EQ(shown(wxAnyButton::State_Focused), Text(focus));

    button->EnforceSelectedState();
    button->EnforceSelectedState();
    EXPECT_TRUE(button->IsSelectedStateEnforced());
    for (wxAnyButton::State state :
         {wxAnyButton::State_Normal, wxAnyButton::State_Focused, wxAnyButton::State_Current})
        EXPECT_EQ(shown(state), Text(pressed)) << state;
    EXPECT_EQ(Text(PixelAt(CaptureWindow(button), button, 20, 20)), Text(pressed));

    button->UnEnforceSelectedState();
    EXPECT_FALSE(button->IsSelectedStateEnforced());
    EXPECT_EQ(shown(wxAnyButton::State_Normal), Text(sc_picture));
    EXPECT_EQ(shown(wxAnyButton::State_Focused), Text(focus));
    EXPECT_EQ(shown(wxAnyButton::State_Current), Text(hover));
    EXPECT_EQ(shown(wxAnyButton::State_Pressed), Text(pressed));

    // Without a pressed bitmap the normal one stands in.
    TlCcBitmapButton* plain = MakeButton(wxNO_BORDER);
    plain->EnforceSelectedState();
    EXPECT_EQ(Text(ColourOf(plain->GetUnscaledBitmap(wxAnyButton::State_Focused).GetBitmap(wxDefaultSize))),
              Text(sc_picture));
}

TEST_F(BitmapButton, ALabelGrowsTheBestSizeByTheAlignment)
{
    const wxString label = "Paper";
    for (long alignment : {long(wxBU_TOP), long(wxBU_BOTTOM), long(wxBU_LEFT), long(wxBU_RIGHT), 0L}) {
        TlCcBitmapButton* button = MakeButton(wxNO_BORDER | alignment);
        const wxSize before = button->GetBestSize();
        EXPECT_EQ(before, wxSize(40, 40));
        button->SetLabel(label);
        wxClientDC dc(button);
        dc.SetFont(button->GetFont());
        const wxSize text = dc.GetMultiLineTextExtent(label);
        EXPECT_EQ(button->GetLabelSize(), wxSize(text.GetWidth(), text.GetHeight() + 10));
        wxSize expected = before;
        if (alignment == wxBU_TOP || alignment == wxBU_BOTTOM)
            expected.IncBy(0, text.GetHeight() + 10);
        else if (alignment != 0)
            expected = wxSize(before.GetWidth() + text.GetWidth(), std::max(before.GetHeight(), text.GetHeight() + 10));
        EXPECT_EQ(button->GetBestSize(), expected) << alignment;
        button->Destroy();
    }
}

// The theme's answer for a button without font or colours of its own is kept: it must stay what the
// toolkit answers, for a button made in two steps (asked before its native window exists), under
// parents of two kinds, after a move to another parent and after a theme change.
TEST_F(BitmapButton, TheKeptThemeAttributesAreWhatTheToolkitAnswers)
{
    const auto expectToolkits = [](const TlCcBitmapButton& button, const char* when) {
        ExpectKeptAttributesAreTheToolkits(button, when);
        const wxVisualAttributes asked = button.wxControl::GetDefaultAttributes();
        EXPECT_EQ(button.GetFont().GetNativeFontInfoDesc(), asked.font.GetNativeFontInfoDesc()) << when;
        EXPECT_EQ(Text(button.GetForegroundColour()), Text(asked.colFg)) << when;
        EXPECT_EQ(Text(button.GetBackgroundColour()), Text(asked.colBg)) << when;
    };
    auto* twoStep = new TlCcBitmapButton;
    // Before its native window exists: the system's font, not kept.
    EXPECT_TRUE(twoStep->GetFont().IsOk());
    ASSERT_TRUE(twoStep->Create(m_panel, wxID_ANY, SolidBitmap(40, 40, sc_picture), wxPoint(20, 20)));
    expectToolkits(*twoStep, "made in two steps");

    auto* onFrame = new TlCcBitmapButton(m_frame.get(), wxID_ANY, SolidBitmap(40, 40, sc_picture), wxPoint(80, 20));
    expectToolkits(*onFrame, "on the frame");
    expectToolkits(*onFrame, "asked again");

    // Another parent with a style of its own.
    auto* list = new wxPanel(m_frame.get(), wxID_ANY, wxPoint(0, 100), wxSize(100, 100), wxBORDER_SUNKEN);
    list->SetBackgroundColour(wxColour(20, 40, 200));
    list->SetForegroundColour(wxColour(250, 250, 0));
    ASSERT_TRUE(twoStep->Reparent(list));
    expectToolkits(*twoStep, "moved to another parent");

    wxSysColourChangedEvent changed;
    changed.SetEventObject(twoStep);
    twoStep->GetEventHandler()->ProcessEvent(changed);
    expectToolkits(*twoStep, "after a theme change");
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    twoStep->Destroy();
    onFrame->Destroy();
    list->Destroy();
}

// Buttons side by side share one theme answer where the toolkit's would be the same, and only
// there: each button's kept answer stays what the toolkit answers it, for siblings asked one after
// the other, after the parent took colours of its own between two of them, for a sibling with a
// font of its own, under another parent and after a theme change.
TEST_F(BitmapButton, SiblingsShareTheThemeAnswerOnlyWhereTheToolkitWouldGiveTheSame)
{
    const auto& expectToolkits = ExpectKeptAttributesAreTheToolkits;
    auto* strip = new wxPanel(m_frame.get(), wxID_ANY, wxPoint(0, 100), wxSize(300, 100));
    auto* other = new wxPanel(m_frame.get(), wxID_ANY, wxPoint(0, 200), wxSize(300, 100));
    const auto make = [](wxWindow* parent, int x) {
        return new TlCcBitmapButton(parent, wxID_ANY, SolidBitmap(20, 20, sc_picture), wxPoint(x, 10));
    };
    std::vector<TlCcBitmapButton*> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(make(strip, 30 * i));
    for (std::size_t i = 0; i < buttons.size(); ++i)
        expectToolkits(*buttons[i], "plain sibling " + std::to_string(i));

    // A parent's own colours reach its children's style: a sibling asked since does not take the
    // answer of one asked before.
    strip->SetForegroundColour(wxColour(250, 250, 0));
    strip->SetBackgroundColour(wxColour(20, 40, 200));
    TlCcBitmapButton* afterColours = make(strip, 100);
    expectToolkits(*afterColours, "asked after the parent's colours");
    expectToolkits(*make(strip, 130), "and its sibling");

    TlCcBitmapButton* ownFont = make(strip, 160);
    ownFont->SetFont(wxFontInfo(20).Bold());
    expectToolkits(*ownFont, "with a font of its own");
    expectToolkits(*make(strip, 190), "beside the one with its own font");

    expectToolkits(*make(other, 0), "under another parent");

    wxSysColourChangedEvent changed;
    changed.SetEventObject(buttons[0]);
    buttons[0]->GetEventHandler()->ProcessEvent(changed);
    expectToolkits(*buttons[0], "after a theme change");
    expectToolkits(*make(strip, 220), "asked after a theme change");
    strip->Destroy();
    other->Destroy();
}

// Counts its paints.
class CountingButton : public TlCcBitmapButton {
public:
    using TlCcBitmapButton::TlCcBitmapButton;
    void EnterDraw() override { ++paints; }
    int paints = 0;
};

TEST_F(BitmapButton, TheSameDescriptionDoesNotRepaintAndSelectingDoes)
{
    auto* button = new CountingButton(m_panel, wxID_ANY, SolidBitmap(40, 40, sc_picture), wxPoint(20, 20));
    CaptureWindow(button);
    button->SetDescriptionText(wxALIGN_LEFT, "Tray 1");
    ASSERT_TRUE(YieldUntil([&] { return button->paints > 0; }));
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    const int paints = button->paints;
    button->SetDescriptionText(wxALIGN_LEFT, "Tray 1");
    EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    EXPECT_EQ(button->paints, paints);
    EXPECT_EQ(button->GetDescriptionText(), "Tray 1");
    EXPECT_EQ(button->GetDescriptionLabelSize(), wxSize(0, 0));
    button->SetSelected(true);
    EXPECT_TRUE(YieldUntil([&] { return button->paints > paints; }));
}

// The frame and fill of each border kind, read on the left edge and inside beside the
// bitmap.
TEST_F(BitmapButton, TheBackgroundFollowsTheBorderTheEnabledStateAndThePressedLook)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour grey(128, 128, 128), lightGrey(192, 192, 192);
    struct Case {
        long border;
        bool enabled, pressed;
        wxPoint framePoint;
        wxColour frame, fill;
    } cases[] = {
        {wxNO_BORDER, true, false, {0, 0}, sc_background, sc_background},
        {wxNO_BORDER, true, true, {0, 0}, sc_background, sc_background},
        {wxBORDER_SIMPLE, true, false, {0, 20}, grey, sc_background},
        {wxBORDER_SIMPLE, false, false, {0, 20}, lightGrey, sc_background},
        {wxBORDER_SIMPLE, true, true, {0, 20}, grey, highlight},
        {wxBORDER_RAISED, true, false, {2, 20}, lightGrey, *wxWHITE},
        {wxBORDER_RAISED, false, false, {2, 20}, lightGrey, lightGrey},
        {wxBORDER_RAISED, true, true, {2, 20}, lightGrey, highlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "border " << c.border << " enabled " << c.enabled << " pressed " << c.pressed);
        TlCcBitmapButton* button = MakeButton(c.border, wxSize(60, 40), 10);
        button->MakeIntoToggleButton(true);  // the selected state gives the pressed look
        button->SetSelected(c.pressed);
        button->Enable(c.enabled);
        const std::vector<wxColour> pixels = CaptureWindow(button);
        EXPECT_EQ(Text(PixelAt(pixels, button, c.framePoint.x, c.framePoint.y)), Text(c.frame));
        EXPECT_EQ(Text(PixelAt(pixels, button, 10, 20)), Text(c.fill));
        const wxColour picture =
            !c.enabled ? Converted(sc_picture, 230) : c.pressed ? Converted(sc_picture, 10) : sc_picture;
        EXPECT_EQ(Text(PixelAt(pixels, button, 30, 20)), Text(picture));
        button->Destroy();
    }
}

// The rows of a memory picture in which some pixel differs from the fill.
std::set<int> MarkedRows(const wxBitmap& bitmap, const wxColour& fill)
{
    std::set<int> rows;
    const wxImage image = bitmap.ConvertToImage();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) != fill)
                rows.insert(y);
    return rows;
}

TEST_F(BitmapButton, AWrappedLabelSitsAtTheBottomOnOneLineAndCentredOnSeveralOverAFadedPicture)
{
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER);
    button->SetLabel("Perfect binding");
    const wxColour fill(40, 80, 200);
    const wxColour faded(sc_background.Red() - (sc_background.Red() - fill.Red()) / 3,
                         sc_background.Green() - (sc_background.Green() - fill.Green()) / 3,
                         sc_background.Blue() - (sc_background.Blue() - fill.Blue()) / 3);
    const wxRect area(0, 10, 300, 100);
    for (const int width : {300, 60}) {
        SCOPED_TRACE(width);
        wxBitmap picture(300, 120, 24);
        wxSize lines;
        {
            wxMemoryDC dc(picture);
            dc.SetBackground(wxBrush(fill));
            dc.Clear();
            dc.SetFont(button->GetDrawLabelFont(TlCcBitmapButton::DrawLabelFont_Bold));
            lines = dc.GetMultiLineTextExtent(width == 300 ? "Perfect binding" : "Perfect\nbinding");
            button->DrawMultiLineLabel(&dc, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL,
                                       wxRect(area.GetLeft(), area.GetTop(), width, area.GetHeight()));
        }
        const std::set<int> rows = MarkedRows(picture, fill);
        ASSERT_FALSE(rows.empty());
        const int top = width == 300 ? area.GetBottom() - lines.GetHeight()
                                     : area.GetTop() + (area.GetBottom() - lines.GetHeight() - area.GetTop() + 1) / 2;
        EXPECT_EQ(*rows.begin(), top);
        EXPECT_EQ(*rows.rbegin(), top + lines.GetHeight() - 1);
        // Behind the text the picture is faded two thirds of the way to the background.
        const wxImage image = picture.ConvertToImage();
        EXPECT_EQ(Text(wxColour(image.GetRed(area.GetLeft() + width / 2, top), image.GetGreen(area.GetLeft() + width / 2, top),
                                image.GetBlue(area.GetLeft() + width / 2, top))),
                  Text(faded));
    }
}

TEST_F(BitmapButton, ALabelReachingPastThePictureFadesAndDrawsOnlyWithinIt)
{
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER);
    button->SetLabel("Colormanagementsettings");
    const wxColour fill(40, 80, 200);
    // The label's area starts left of and above the picture and ends beyond it on both sides, so
    // most of the text lies outside.
    wxBitmap picture(30, 12, 24);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(fill));
        dc.Clear();
        button->DrawMultiLineLabel(&dc, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM, wxRect(-40, -20, 200, 40));
    }
    EXPECT_FALSE(MarkedRows(picture, fill).empty());
}

TEST_F(BitmapButton, ALabelTooWideForTheButtonIsDrawnOnSeveralLinesInTheWindow)
{
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER | wxBU_TOP, wxSize(62, 120), 58);
    button->SetLabel("Perfect binding");
    const std::vector<wxColour> pixels = CaptureWindow(button);
    // Below the picture: one band of ink per line, the bands apart, centred in the space left.
    std::vector<int> bandStarts;
    int first = -1, last = -1;
    bool previous = false;
    for (int y = 58; y < 120; ++y) {
        bool inked = false;
        for (int x = 0; x < 62; ++x)
            inked = inked || PixelAt(pixels, button, x, y) != sc_background;
        if (inked && !previous)
            bandStarts.push_back(y);
        if (inked) {
            first = first < 0 ? y : first;
            last = y;
        }
        previous = inked;
    }
    EXPECT_EQ(bandStarts.size(), 2u);
    const wxSize lines = TlCcBitmapButton::GetMultiLinedLabelSize(button, TlCcBitmapButton::DrawLabelFont_BoldWhenSelected);
    const int top = (120 - 58 - lines.GetHeight()) / 2 + 58;
    EXPECT_GE(first, top);
    EXPECT_LT(last, top + lines.GetHeight());
    EXPECT_EQ(Text(PixelAt(pixels, button, 31, 20)), Text(sc_picture));
}

// In the Chinese, Japanese, Korean and Thai locales GTK's default input method is the X input
// method, for which a focused window of the application's own drawing would become a window of the X
// server's whose paint no longer reaches the screen: the tool strip's buttons lost their pressed look
// and their labels once selected, and a selected quick-print button showed black.
TEST_F(BitmapButton, ASelectedFocusedButtonShowsItsPaintInAJapaneseLocale)
{
    const ScopedLocale japanese(LC_ALL, "ja_JP.UTF-8");
    ASSERT_FALSE(japanese.Name().empty());
    const int pictureSide = 58;
    const wxSize size(72, 80);
    // Made before their window shows, as a layout document's buttons are: wxWidgets gives a window
    // its input method context again when GTK realizes it.
    std::unique_ptr<wxFrame, void (*)(wxFrame*)> frame(new wxFrame(nullptr, wxID_ANY, "Japanese"),
                                                         [](wxFrame* made) { made->Destroy(); });
    frame->SetBackgroundColour(sc_background);
    auto* panel = new wxPanel(frame.get());
    panel->SetBackgroundColour(sc_background);
    auto* button = new TlCcBitmapButton(panel, wxID_ANY, SolidBitmap(pictureSide, pictureSide, sc_picture),
                                        wxPoint(20, 20), size, wxNO_BORDER | wxBU_TOP);
    button->SetBackgroundColour(sc_background);
    const wxColour pressed(30, 140, 60);
    button->SetBitmapPressed(SolidBitmap(pictureSide, pictureSide, pressed));
    button->SetLabel(wxString::FromUTF8("\xE3\x83\xAC\xE3\x82\xA4\xE3\x82\xA2\xE3\x82\xA6\xE3\x83\x88"));  // Layout
    auto* other = new TlCcBitmapButton(panel, wxID_ANY, SolidBitmap(20, 20, sc_picture), wxPoint(120, 20));
    frame->SetClientSize(200, 120);
    frame->Show();
    ASSERT_TRUE(YieldUntil([&] { return button->IsShownOnScreen() && other->IsShownOnScreen(); }));
    // GTK settles the default input method once per process, when the first window asks for one:
    // the one of these locales is named here, for any input method the shown button may keep.
    if (button->m_imContext != nullptr)
        gtk_im_multicontext_set_context_id(GTK_IM_MULTICONTEXT(button->m_imContext), "xim");
    // The label's ink: the pixels below the picture that are not the background.
    const auto labelInk = [&](const std::vector<wxColour>& pixels) {
        int ink = 0;
        for (int y = pictureSide; y < size.GetHeight(); ++y)
            for (int x = 0; x < size.GetWidth(); ++x)
                ink += PixelAt(pixels, button, x, y) != sc_background ? 1 : 0;
        return ink;
    };
    const wxPoint inPicture(size.GetWidth() / 2, pictureSide / 2);
    std::vector<wxColour> pixels = CaptureWindow(button);
    const int unselected = labelInk(pixels);
    ASSERT_GT(unselected, 0);

    // Selected as the dialog's tool strip selects its button: the pressed picture, the label bold.
    frame->Raise();
    button->EnforceSelectedState();
    button->SetSelected(true);
    button->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return button->HasFocus(); }));
    pixels = CaptureWindow(button);
    EXPECT_EQ(Text(PixelAt(pixels, button, inPicture.x, inPicture.y)), Text(pressed));
    EXPECT_GT(labelInk(pixels), unselected);

    // And back, with the focus gone to another button.
    button->UnEnforceSelectedState();
    button->SetSelected(false);
    other->SetFocus();
    ASSERT_TRUE(YieldUntil([&] { return other->HasFocus(); }));
    pixels = CaptureWindow(button);
    EXPECT_EQ(Text(PixelAt(pixels, button, inPicture.x, inPicture.y)), Text(sc_picture));
    EXPECT_EQ(labelInk(pixels), unselected);
}

TEST_F(BitmapButton, TheToolTipIsOnlyStoredUntilTheMouseEnters)
{
    MovePointerTo(m_panel, wxPoint(5, 5));
    TlCcBitmapButton* button = MakeButton(wxNO_BORDER);
    button->SetToolTip("Layout");
    EXPECT_EQ(button->GetStoredToolTip(), "Layout");
    EXPECT_EQ(button->GetToolTip(), nullptr);
    MovePointerTo(button);
    ASSERT_TRUE(YieldUntil([&] { return button->GetToolTip() != nullptr; }));
    EXPECT_EQ(button->GetToolTip()->GetTip(), "Layout");
}

}  // namespace

namespace {

// A layout naming its pictures like the dialog's document does, beside the dialog set.
const char sc_buttonLayout[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.3.0.1\">\n"
    "  <object class=\"wxPanel\" name=\"TEST_PANEL\">\n"
    "    <object class=\"TlCcBitmapButton\" name=\"TEST_BTN_GENERIC\">\n"
    "      <bitmap>DD3</bitmap><selected>DD4</selected><focus>DD5</focus><disabled>DD2</disabled>\n"
    "      <style>wxBU_TOP|wxNO_BORDER</style><size>62,80</size>\n"
    "    </object>\n"
    "  </object>\n"
    "</resource>\n";

TEST(BitmapButtonXmlHandler, MakesTheButtonWithItsBitmapsStyleAndSizeFromALayout)
{
    ASSERT_TRUE(StartGui());
    EnsureDialogImages();
    wxMemoryFSHandler::AddFileWithMimeType("XRC/test_button_layout.xrc", sc_buttonLayout, sizeof sc_buttonLayout - 1,
                                           "text/xml");
    ASSERT_TRUE(wxXmlResource::Get()->Load("memory:XRC/test_button_layout.xrc"));
    auto frame = MakeTestFrame();
    ASSERT_TRUE(frame);
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(frame.get(), "TEST_PANEL");
    ASSERT_NE(panel, nullptr);
    auto* button = dynamic_cast<TlCcBitmapButton*>(wxWindow::FindWindowByName("TEST_BTN_GENERIC", panel));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSize(), wxSize(62, 80));
    EXPECT_EQ(button->GetWindowStyleFlag() & (wxBU_TOP | wxBORDER_MASK), long(wxBU_TOP | wxBORDER_NONE));
    EXPECT_EQ(button->GetBitmapPosition(), wxUP);
    // The strip measures its buttons before any is drawn: the picture's room comes from its size,
    // the same before and after it is decoded.
    const int measuredUndecoded = button->GetDrawnContentHeight();
    EXPECT_EQ(measuredUndecoded, 58);
    EXPECT_EQ(button->GetBitmap().GetLogicalHeight(), measuredUndecoded);
    EXPECT_EQ(button->GetDrawnContentHeight(), measuredUndecoded) << "decoded";
    button->SetLabel("General");
    EXPECT_GT(button->GetDrawnContentHeight(), measuredUndecoded) << "with a label below the picture";
    button->SetLabel("");
    for (const auto state : {wxAnyButton::State_Normal, wxAnyButton::State_Pressed, wxAnyButton::State_Focused})
        EXPECT_EQ(button->GetBitmap(state).GetSize(), wxSize(58, 58)) << state;
    EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Disabled).GetSize(), wxSize(18, 71));
    EXPECT_FALSE(button->GetBitmap(wxAnyButton::State_Current).IsOk());
    // Decoded when first asked for, each state's picture is its own file's, pixel for pixel.
    const std::pair<wxAnyButton::State, const char*> files[] = {{wxAnyButton::State_Normal, "DD3"},
                                                                 {wxAnyButton::State_Pressed, "DD4"},
                                                                 {wxAnyButton::State_Focused, "DD5"},
                                                                 {wxAnyButton::State_Disabled, "DD2"}};
    for (const auto& [state, name] : files) {
        SCOPED_TRACE(name);
        const std::unique_ptr<wxFSFile> file(wxFileSystem().OpenFile(wxString("memory:XRC/") + name));
        ASSERT_TRUE(file);
        const wxImage expected(*file->GetStream());
        const wxImage shown = button->GetBitmap(state).ConvertToImage();
        ASSERT_TRUE(expected.IsOk() && shown.IsOk());
        ASSERT_EQ(shown.GetSize(), expected.GetSize());
        const std::size_t pixels = static_cast<std::size_t>(expected.GetWidth()) * expected.GetHeight();
        EXPECT_TRUE(std::equal(expected.GetData(), expected.GetData() + 3 * pixels, shown.GetData()));
        ASSERT_EQ(shown.HasAlpha(), expected.HasAlpha());
        if (expected.HasAlpha())
            EXPECT_TRUE(std::equal(expected.GetAlpha(), expected.GetAlpha() + pixels, shown.GetAlpha()));
    }
    EXPECT_TRUE(wxXmlResource::Get()->Unload("memory:XRC/test_button_layout.xrc"));
    wxMemoryFSHandler::RemoveFile("XRC/test_button_layout.xrc");
}

}  // namespace
