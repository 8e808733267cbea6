#include "ui/previews/tests/preview_test_images.h"

#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* sc_cornerNames[] = {L"PRINTPREVIEW_IMG_EDTR", L"PRINTPREVIEW_IMG_EDBR", L"PRINTPREVIEW_IMG_EDTL"};
constexpr const char* sc_document = "memory:preview_test_images/images.xrc";

wxImage TestDigit(unsigned int n)
{
    const int height = n == 3 ? sc_testShortDigitHeight : sc_testDigitHeight;
    wxImage digit = SolidImage(sc_testDigitWidth, height, TestDigitBottom(n), 255);
    const wxColour top = TestDigitTop(n);
    digit.SetRGB(wxRect(0, 0, sc_testDigitWidth, height / 2), top.Red(), top.Green(), top.Blue());
    // One transparent pixel keeps the alpha plane through the PNG file, as the real digits have it.
    digit.SetAlpha(0, 0, 0);
    return digit;
}

void AddPng(const std::string& name, const wxImage& image)
{
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::vector<char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    wxMemoryFSHandler::AddFile("preview_test_images/" + name, bytes.data(), bytes.size());
}

// Starts wxWidgets without a display and registers the pictures under their preview names.
class PreviewTestImages : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_TRUE(wxInitialize());
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);  // the image class owns it
        wxFileSystem::AddHandler(new wxMemoryFSHandler);  // the file system owns it
        wxXmlResource::Get()->InsertHandler(new wxImageXmlHandler);  // the resources own it
        std::string objects;
        auto add = [&objects](const wxString& name, const wxImage& image) {
            const std::string file = name.Lower().ToStdString() + ".png";
            AddPng(file, image);
            objects += "  <object class=\"wxImage\" name=\"" + name.ToStdString() + "\">" + file + "</object>\n";
        };
        for (unsigned int n = 0; n < 10; ++n)
            add(wxString::Format("PRINTPREVIEW_IMG_NO%u", n), TestDigit(n));
        for (const wchar_t* name : sc_cornerNames) {
            wxImage corner = SolidImage(sc_testCornerSize, sc_testCornerSize, TestCornerColour(name), 255);
            corner.SetAlpha(0, 0, 0);
            add(name, corner);
        }
        const std::string document = "<?xml version=\"1.0\"?>\n<resource xmlns=\"http://www.wxwidgets.org/wxxrc\">\n" +
                                     objects + "</resource>\n";
        wxMemoryFSHandler::AddFile("preview_test_images/images.xrc", document.data(), document.size());
        ASSERT_TRUE(wxXmlResource::Get()->Load(sc_document));
    }
};

[[maybe_unused]] ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new PreviewTestImages);  // GoogleTest owns it

}  // namespace

wxColour TestDigitTop(unsigned int n)
{
    return wxColour(static_cast<unsigned char>(10 + 20 * n), 60, 200);
}

wxColour TestDigitBottom(unsigned int n)
{
    return wxColour(static_cast<unsigned char>(10 + 20 * n), 180, 40);
}

wxColour TestCornerColour(const wchar_t* name)
{
    for (std::size_t i = 0; i < std::size(sc_cornerNames); ++i)
        if (std::wcscmp(name, sc_cornerNames[i]) == 0)
            return wxColour(250, static_cast<unsigned char>(100 + 50 * i), 0);
    return wxColour(0, 0, 0);
}

wxImage SolidImage(int width, int height, const wxColour& colour)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

wxImage SolidImage(int width, int height, const wxColour& colour, unsigned char alpha)
{
    wxImage image = SolidImage(width, height, colour);
    image.InitAlpha();
    std::memset(image.GetAlpha(), alpha, static_cast<std::size_t>(width) * height);
    return image;
}

wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}
