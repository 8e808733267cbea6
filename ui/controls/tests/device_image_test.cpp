#include "ui/controls/device_image.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/mstream.h>

namespace {

class DeviceImageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // As the application registers them; wxWidgets drops a second handler of a type.
        wxImage::AddHandler(std::make_unique<wxPNGHandler>().release());
        wxImage::AddHandler(std::make_unique<wxJPEGHandler>().release());
        wxImage::AddHandler(std::make_unique<wxTIFFHandler>().release());
    }

    // A 4 x 3 picture in the given file format, as a printer would send it.
    static PdDeviceImage File(wxBitmapType type)
    {
        wxImage picture(4, 3);
        picture.SetRGB(wxRect(0, 0, 4, 3), 0x20, 0x80, 0xC0);
        wxMemoryOutputStream out;
        EXPECT_TRUE(picture.SaveFile(out, type));
        PdDeviceImage file;
        file.bytes.resize(out.GetSize());
        out.CopyTo(file.bytes.data(), file.bytes.size());
        return file;
    }
};

TEST_F(DeviceImageTest, EveryKindThePrinterSendsDecodes)
{
    for (wxBitmapType type : {wxBITMAP_TYPE_PNG, wxBITMAP_TYPE_TIFF, wxBITMAP_TYPE_JPEG}) {
        wxImage image;
        ASSERT_TRUE(PdDecodeDeviceImage(File(type), image)) << type;
        EXPECT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetWidth(), 4);
        EXPECT_EQ(image.GetHeight(), 3);
    }
}

// The kind the file's first bytes showed is not needed: the tries find the format themselves.
TEST_F(DeviceImageTest, PngDecodesAfterTheTiffTryFails)
{
    PdDeviceImage file = File(wxBITMAP_TYPE_PNG);
    file.type = PdDeviceImage::Type_e::Other;
    wxImage image;
    ASSERT_TRUE(PdDecodeDeviceImage(file, image));
    EXPECT_EQ(image.GetRed(0, 0), 0x20);
    EXPECT_EQ(image.GetBlue(3, 2), 0xC0);
}

TEST_F(DeviceImageTest, DataThatIsNoPictureLeavesTheImageAlone)
{
    PdDeviceImage truncated = File(wxBITMAP_TYPE_PNG);
    truncated.bytes.resize(truncated.bytes.size() / 2);
    PdDeviceImage text;
    const std::string words = "<html>not found</html>";
    text.bytes.assign(words.begin(), words.end());
    for (const PdDeviceImage& file : {truncated, text, PdDeviceImage()}) {
        wxImage image(2, 2);
        EXPECT_FALSE(PdDecodeDeviceImage(file, image)) << file.bytes.size();
        EXPECT_EQ(image.GetWidth(), 2);
    }
}

}  // namespace
