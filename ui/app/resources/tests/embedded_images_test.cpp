// The preview set's objects as the dialog loads them by name.

#include "ui/app/resources/embedded_images.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(EmbeddedImages, EveryPreviewObjectLoadsByNameAtItsTableSizeWithAlpha)
{
    ASSERT_TRUE(StartGui());
    EnsurePreviewImages();
    for (const PdEmbeddedImageObject& object : sc_previewImageObjects) {
        const wxString name = wxString(sc_previewImageGroups[object.group]) + object.suffix;
        SCOPED_TRACE(name.utf8_string());
        const wxImage image = TlLoadImage(name.wc_str());
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetWidth(), sc_previewImageFiles[object.file - 1].width);
        EXPECT_EQ(image.GetHeight(), sc_previewImageFiles[object.file - 1].height);
        EXPECT_TRUE(image.HasAlpha());
    }
}

bool SamePicture(const wxImage& a, const wxImage& b)
{
    const std::size_t pixels = static_cast<std::size_t>(a.GetWidth()) * static_cast<std::size_t>(a.GetHeight());
    return a.GetSize() == b.GetSize() && a.HasAlpha() == b.HasAlpha() &&
           std::memcmp(a.GetData(), b.GetData(), pixels * 3) == 0 &&
           (!a.HasAlpha() || std::memcmp(a.GetAlpha(), b.GetAlpha(), pixels) == 0);
}

TEST(EmbeddedImages, TheOutsideZFoldsShareOnePictureAndAnUnknownNameGivesTheNullImage)
{
    ASSERT_TRUE(StartGui());
    EnsurePreviewImages();
    const wxImage top = TlLoadImage(L"FOLDPREVIEW_IMG_ZTOPOUTSIDE");
    ASSERT_TRUE(top.IsOk());
    EXPECT_TRUE(SamePicture(top, TlLoadImage(L"FOLDPREVIEW_IMG_ZLEFTOUTSIDE")));
    EXPECT_TRUE(SamePicture(top, TlLoadImage(L"FOLDPREVIEW_IMG_ZRIGHTOUTSIDE")));
    EXPECT_FALSE(SamePicture(top, TlLoadImage(L"FOLDPREVIEW_IMG_ZTOPINSIDE")));

    // Asking for a name no set holds is not an error of the resources; wxWidgets logs it.
    wxLogNull quiet;
    EXPECT_FALSE(TlLoadImage(L"FOLDPREVIEW_IMG_ZBOTTOMOUTSIDE").IsOk());
    EXPECT_FALSE(TlLoadImage(nullptr).IsOk());
}

// Every picture shows its own setting: no two files of the set draw the same picture (a file drawn
// from a name it could not tell apart from another's would).
TEST(EmbeddedImages, EveryPreviewFileDrawsAPictureOfItsOwn)
{
    ASSERT_TRUE(StartGui());
    EnsurePreviewImages();
    std::vector<wxImage> pictures(sc_previewImageCount);
    std::vector<std::string> names(sc_previewImageCount);
    for (const PdEmbeddedImageObject& object : sc_previewImageObjects) {
        if (pictures[object.file - 1].IsOk())
            continue;
        names[object.file - 1] = std::string(sc_previewImageGroups[object.group]) + object.suffix;
        pictures[object.file - 1] = TlLoadImage(wxString(names[object.file - 1]).wc_str());
        ASSERT_TRUE(pictures[object.file - 1].IsOk()) << names[object.file - 1];
    }
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b)
            EXPECT_FALSE(SamePicture(pictures[a], pictures[b])) << names[a] << " and " << names[b];
}

}  // namespace
