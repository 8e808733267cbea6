/*
 * Checks a static text that shows ampersands literally, passes its enabled and shown state to a
 * label window, and keeps its minimum height in step with its wrapped text. The height tests set a
 * width, send a size event and then read the minimum size, because the height is brought up to
 * date on size events.
 */
#include "ui/widgets/static_text.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <memory>

namespace {

TEST(StaticTextTest, AmpersandsShowAsTheyAre)
{
    ASSERT_TRUE(StartGui());
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* text = new TlCcStaticText(frame.get(), wxID_ANY, "A&B");
    EXPECT_EQ(text->GetLabel(), "A&B");
    // wx takes a single & as the mark of a mnemonic, so the base class holds it doubled, while the
    // GTK label and the class's own GetLabel give it once.
    EXPECT_EQ(text->wxStaticText::GetLabel(), "A&&B");
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(text->GetHandle())), "A&B");
    EXPECT_GT(text->CalcMinSizeSingleLine("A&B").GetWidth(), 0);
}

TEST(StaticTextTest, TheLabelWindowFollowsAndTheMinimumHeightFitsTheText)
{
    ASSERT_TRUE(StartGui());
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    frame->SetSizer(sizer);
    auto* label = new wxStaticText(frame.get(), wxID_ANY, "Label");
    auto* text = new TlCcStaticText(frame.get(), wxID_ANY, "One two three four five six seven eight nine ten");
    sizer->Add(label);
    sizer->Add(text);
    text->Enable(false);
    // The text is already disabled when it gets the window, so this shows that the current state
    // is passed on at once, not just later changes.
    text->SetLabel(label);
    EXPECT_FALSE(label->IsEnabled());
    text->Enable(true);
    EXPECT_TRUE(label->IsEnabled());
    text->Show(false);
    EXPECT_FALSE(label->IsShown());
    text->Show(true);

    const int oneLine = text->CalcMinSizeSingleLine(text->GetLabel()).GetHeight();
    text->SetSize(text->CalcMinSizeSingleLine("One two").GetWidth(), oneLine);
    text->SendSizeEvent();
    EXPECT_GT(text->GetMinSize().GetHeight(), oneLine) << "wrapped at the narrow width";
}

// The height is measured again when the text, the font or the width changed, and kept on every
// size event; the text shown already is not given to the toolkit again.
TEST(StaticTextTest, TheMinimumHeightFollowsTheTextTheFontAndTheWidth)
{
    ASSERT_TRUE(StartGui());
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    auto* text = new TlCcStaticText(frame.get(), wxID_ANY, "One two");
    const wxSize oneLine = text->CalcMinSizeSingleLine("One two");
    const auto sized = [text](int width) {
        text->SetSize(width, text->GetSize().GetHeight());
        text->SendSizeEvent();
        return text->GetMinSize().GetHeight();
    };
    EXPECT_EQ(sized(oneLine.GetWidth() + 5), oneLine.GetHeight());
    EXPECT_GT(sized(text->CalcMinSizeSingleLine("One").GetWidth() + 2), oneLine.GetHeight()) << "narrower";

    text->SetLabel("One");
    EXPECT_EQ(sized(text->GetSize().GetWidth()), oneLine.GetHeight()) << "another text, the same width";
    // Text, font and width stay the same here, so the foreign minimum of 3 can be replaced only if
    // the size event sets the height again regardless.
    text->SetMinSize(wxSize(-1, 3));
    EXPECT_EQ(sized(text->GetSize().GetWidth()), oneLine.GetHeight()) << "set on every size event";
    wxFont larger = text->GetFont();
    larger.SetPointSize(larger.GetPointSize() * 2);
    text->SetFont(larger);
    EXPECT_GT(sized(text->GetSize().GetWidth()), oneLine.GetHeight()) << "another font";

    int relabels = 0;
    // The swapped connection passes the data pointer first, so the handler needs just that
    // parameter; the plus turns the lambda into a plain function pointer for G_CALLBACK.
    const auto count = +[](gpointer relabelled) { ++*static_cast<int*>(relabelled); };
    const gulong counter = g_signal_connect_swapped(text->GetHandle(), "notify::label", G_CALLBACK(count), &relabels);
    text->SetLabel("One");
    EXPECT_EQ(relabels, 0) << "the same text: no relabel";
    text->SetLabel("One & two");
    EXPECT_GT(relabels, 0);
    EXPECT_EQ(text->GetLabel(), "One & two");
    // The counter is a local that goes before the frame and its label do, so the handler is
    // removed while its target still exists.
    g_signal_handler_disconnect(text->GetHandle(), counter);
}

}  // namespace
