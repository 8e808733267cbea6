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

}  // namespace
