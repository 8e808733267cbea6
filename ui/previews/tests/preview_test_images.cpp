/*
 * Draws small pictures in code, encodes each as PNG into wxWidgets' in-memory file system, and
 * loads a generated resource document that lists them by name. The name tables drive everything:
 * an entry's position gives its colour, and the same lookup functions serve both the drawing in
 * SetUp and the expectations of the tests, so the two cannot drift apart. A GoogleTest
 * environment, registered during static initialisation, does this work once the test run starts.
 * Names outside the tables yield black or an empty size, so a mistyped name shows up as a
 * mismatch.
 */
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

// The position sets the green byte in TestCornerColour: 100, 150 and 200 for the three names.
constexpr const wchar_t* sc_cornerNames[] = {L"PRINTPREVIEW_IMG_EDTR", L"PRINTPREVIEW_IMG_EDBR", L"PRINTPREVIEW_IMG_EDTL"};
// The chosen pictures registered, in the order that gives each its colour.
constexpr const wchar_t* sc_chosenNames[] = {
    L"FOLDPREVIEW_IMG_NOFOLD", L"FOLDPREVIEW_IMG_HALFINSIDE", L"FOLDPREVIEW_IMG_HALFOUTSIDE",
    L"FOLDPREVIEW_IMG_2STAPLEHALFINSIDE", L"FOLDPREVIEW_IMG_2STAPLEHALFOUTSIDE", L"FOLDPREVIEW_IMG_4STAPLEHALFINSIDE",
    L"FOLDPREVIEW_IMG_4STAPLEHALFOUTSIDE", L"FOLDPREVIEW_IMG_LETTERINSIDE", L"FOLDPREVIEW_IMG_LETTEROUTSIDE",
    L"FOLDPREVIEW_IMG_TWOINSIDE", L"FOLDPREVIEW_IMG_TWOOUTSIDE", L"FOLDPREVIEW_IMG_ZLEFTINSIDE",
    L"FOLDPREVIEW_IMG_ZIGZAGINSIDE", L"FOLDPREVIEW_IMG_ZIGZAGOUTSIDE", L"FOLDPREVIEW_IMG_DOUBLEPARALLELINSIDE",
    L"FOLDPREVIEW_IMG_DOUBLEPARALLELOUTSIDE", L"FOLDPREVIEW_IMG_GATEINSIDE", L"FOLDPREVIEW_IMG_GATEOUTSIDE",
    L"FOLDPREVIEW_IMG_MULTILETTERINSIDE",
    L"COLLATEPREVIEW_IMG_SORT", L"COLLATEPREVIEW_IMG_GROUP",
    L"COVER_IMG_BLANKF", L"COVER_IMG_BLANKPIF", L"COVER_IMG_OFFF", L"COVER_IMG_OFFPIF", L"COVER_IMG_PRINTEDF",
    L"COVER_IMG_PRINTEDPIF", L"COVER_IMG_BLANKDUPLEXF", L"COVER_IMG_BLANKDUPLEXPIF", L"COVER_IMG_OFFDUPLEXF",
    L"COVER_IMG_OFFDUPLEXPIF", L"COVER_IMG_PRINTEDDUPLEXF", L"COVER_IMG_PRINTEDDUPLEXPIF",
    L"COVER_IMG_BLANKB", L"COVER_IMG_OFFB", L"COVER_IMG_OFFPIB", L"COVER_IMG_PRINTEDB", L"COVER_IMG_PRINTEDPIB",
    L"COVER_IMG_BLANKDUPLEXB", L"COVER_IMG_BLANKDUPLEXPIB", L"COVER_IMG_OFFDUPLEXB", L"COVER_IMG_OFFDUPLEXPIB",
    L"COVER_IMG_PRINTEDDUPLEXB", L"COVER_IMG_PRINTEDDUPLEXPIB",
    L"PERFECTBINDINGPREVIEW_IMG_EMPTY", L"PERFECTBINDINGPREVIEW_IMG_UNPRINTET", L"PERFECTBINDINGPREVIEW_IMG_1IN1DPLX",
    L"PERFECTBINDINGPREVIEW_IMG_1IN1SIMPL", L"PERFECTBINDINGPREVIEW_IMG_2IN1DPLX", L"PERFECTBINDINGPREVIEW_IMG_2IN1SIMPL",
    L"PERFECTBINDINGPREVIEW_IMG_3IN1DPLX", L"PERFECTBINDINGPREVIEW_IMG_3IN1SIMPL",
    L"POSTERPRINT_IMG_OFF", L"POSTERPRINT_IMG_CENTRAL", L"POSTERPRINT_IMG_PARTIAL", L"POSTERPRINT_IMG_DIVIDED",
    L"FORMS_IMG_NONE", L"FORMS_IMG_ONCE1", L"FORMS_IMG_ONCE2", L"FORMS_IMG_ONCE3", L"FORMS_IMG_ONCEN",
    L"FORMS_IMG_REPEAT1", L"FORMS_IMG_REPEAT2"};

// The page preview's split pictures with their sizes.
constexpr struct {
    const wchar_t* name;
    int width, height;
} sc_printPreviewImages[] = {
    {L"PRINTPREVIEW_IMG_PORTRAIT", 200, 280}, {L"PRINTPREVIEW_IMG_LANDSCAPE", 280, 200},
    {L"PRINTPREVIEW_IMG_TARGETPORTRAIT", 260, 340}, {L"PRINTPREVIEW_IMG_TARGETLANDSCAPE", 340, 260},
    {L"PRINTPREVIEW_IMG_CONTENT_1_1_P", 160, 240}, {L"PRINTPREVIEW_IMG_CONTENT_1_1_L", 240, 160},
    {L"PRINTPREVIEW_IMG_CONTENT_1_2_P", 110, 160}, {L"PRINTPREVIEW_IMG_CONTENT_1_2_L", 160, 110},
    {L"PRINTPREVIEW_IMG_CONTENT_1_4_P", 80, 110}, {L"PRINTPREVIEW_IMG_CONTENT_1_4_L", 110, 80},
    {L"PRINTPREVIEW_IMG_CONTENT_1_8_P", 56, 80}, {L"PRINTPREVIEW_IMG_CONTENT_1_8_L", 80, 56},
    {L"PRINTPREVIEW_IMG_CONTENT_1_8_BOOKLET_P", 36, 50}, {L"PRINTPREVIEW_IMG_CONTENT_1_8_BOOKLET_L", 50, 36},
    {L"PRINTPREVIEW_IMG_CONTENT_1_16_P", 40, 60}, {L"PRINTPREVIEW_IMG_CONTENT_1_16_L", 60, 40},
    {L"PRINTPREVIEW_IMG_CONTENT_1_16_BOOKLET_P", 26, 40}, {L"PRINTPREVIEW_IMG_CONTENT_1_16_BOOKLET_L", 40, 26},
    {L"PRINTPREVIEW_IMG_P2P_LR", 10, 100}, {L"PRINTPREVIEW_IMG_P3P_LR", 10, 110}, {L"PRINTPREVIEW_IMG_P4P_LR", 10, 120},
    {L"PRINTPREVIEW_IMG_P2L_T", 100, 10}, {L"PRINTPREVIEW_IMG_P3L_T", 110, 10}, {L"PRINTPREVIEW_IMG_P4L_T", 120, 10},
    {L"PRINTPREVIEW_IMG_P10P_LR", 8, 200}, {L"PRINTPREVIEW_IMG_P10L_LR", 8, 150},
    {L"PRINTPREVIEW_IMG_P10P_T", 150, 8}, {L"PRINTPREVIEW_IMG_P10L_T", 200, 8},
    {L"PRINTPREVIEW_IMG_S1P_L", 12, 12}, {L"PRINTPREVIEW_IMG_S1P_R", 12, 12},
    {L"PRINTPREVIEW_IMG_S1L_L", 14, 14}, {L"PRINTPREVIEW_IMG_S1L_R", 14, 14},
    {L"PRINTPREVIEW_IMG_S2P_LR_NARROW", 10, 60}, {L"PRINTPREVIEW_IMG_S2P_LR_NORMAL", 10, 80},
    {L"PRINTPREVIEW_IMG_S2P_LR_WIDE", 10, 100}, {L"PRINTPREVIEW_IMG_S2L_T_NARROW", 60, 10},
    {L"PRINTPREVIEW_IMG_S2L_T_NORMAL", 80, 10}, {L"PRINTPREVIEW_IMG_S2L_T_WIDE", 100, 10},
    {L"PRINTPREVIEW_IMG_S4P_LR", 10, 140}, {L"PRINTPREVIEW_IMG_S4L_T", 140, 10},
    {L"PRINTPREVIEW_IMG_SCISSORS", 16, 12},
};

// The shifting, print-position and cut-mark pictures in the order that gives each its colour.
enum class MarkFill_e { Solid, Spot, SolidWithoutAlpha, Corner };
// The fill decides what MakeMarkImage draws: Solid is opaque but for its last pixel, Spot is
// transparent but for one small square, SolidWithoutAlpha has no alpha plane, and Corner has a
// differently coloured top-left pixel and a transparent centre. Inserting an entry changes the
// colours of the entries after it, which is harmless as long as tests ask TestMarkColour instead
// of writing colours out.
constexpr struct {
    const wchar_t* name;
    int width, height;
    MarkFill_e fill;
} sc_markImages[] = {
    {L"SHIFTING_IMG_PORTRAIT", 100, 140, MarkFill_e::Solid}, {L"SHIFTING_IMG_LANDSCAPE", 140, 100, MarkFill_e::Solid},
    {L"SHIFTING_IMG_PORTRAITLINES", 100, 140, MarkFill_e::Solid},
    {L"SHIFTING_IMG_LANDSCAPELINES", 140, 100, MarkFill_e::Solid},
    {L"SHIFTING_IMG_CONTENT_1_1_P", 30, 40, MarkFill_e::Solid}, {L"SHIFTING_IMG_CONTENT_1_1_L", 40, 30, MarkFill_e::Solid},
    {L"SHIFTING_IMG_CONTENT_1_2_P", 20, 30, MarkFill_e::Solid}, {L"SHIFTING_IMG_CONTENT_1_2_L", 30, 20, MarkFill_e::Solid},
    {L"SHIFTING_IMG_CONTENT_1_4_P", 14, 20, MarkFill_e::Solid}, {L"SHIFTING_IMG_CONTENT_1_4_L", 20, 14, MarkFill_e::Solid},
    {L"SHIFTING_IMG_CONTENT_1_8_P", 10, 14, MarkFill_e::Solid}, {L"SHIFTING_IMG_CONTENT_1_8_L", 14, 10, MarkFill_e::Solid},
    {L"SHIFTING_IMG_CONTENT_1_16_P", 6, 10, MarkFill_e::Solid}, {L"SHIFTING_IMG_CONTENT_1_16_L", 10, 6, MarkFill_e::Solid},
    {L"SHIFTING_IMG_APFT", 260, 340, MarkFill_e::Spot}, {L"SHIFTING_IMG_APFB", 260, 340, MarkFill_e::Spot},
    {L"SHIFTING_IMG_APFL", 260, 340, MarkFill_e::Spot}, {L"SHIFTING_IMG_APFR", 260, 340, MarkFill_e::Spot},
    {L"SHIFTING_IMG_APBT", 260, 340, MarkFill_e::Spot}, {L"SHIFTING_IMG_APBB", 260, 340, MarkFill_e::Spot},
    {L"SHIFTING_IMG_APBL", 260, 340, MarkFill_e::Spot}, {L"SHIFTING_IMG_APBR", 260, 340, MarkFill_e::Spot},
    {L"SHIFTING_IMG_ALFT", 340, 260, MarkFill_e::Spot}, {L"SHIFTING_IMG_ALFB", 340, 260, MarkFill_e::Spot},
    {L"SHIFTING_IMG_ALFL", 340, 260, MarkFill_e::Spot}, {L"SHIFTING_IMG_ALFR", 340, 260, MarkFill_e::Spot},
    {L"SHIFTING_IMG_ALBT", 340, 260, MarkFill_e::Spot}, {L"SHIFTING_IMG_ALBB", 340, 260, MarkFill_e::Spot},
    {L"SHIFTING_IMG_ALBL", 340, 260, MarkFill_e::Spot}, {L"SHIFTING_IMG_ALBR", 340, 260, MarkFill_e::Spot},
    {L"PRINTPOS_IMG_TRAY", 60, 60, MarkFill_e::Solid}, {L"PRINTPOS_IMG_GRAY", 20, 20, MarkFill_e::Solid},
    {L"PRINTPOS_IMG_ARROW", 60, 60, MarkFill_e::Spot},
    {L"CUTMARKS_IMG_PAPER", 155, 220, MarkFill_e::SolidWithoutAlpha},
    {L"CUTMARKS_IMG_1UPCONTENT", 155, 220, MarkFill_e::Spot}, {L"CUTMARKS_IMG_2UPCONTENT", 155, 220, MarkFill_e::Spot},
    {L"CUTMARKS_IMG_4UPCONTENT", 155, 220, MarkFill_e::Spot}, {L"CUTMARKS_IMG_6UPCONTENT", 155, 220, MarkFill_e::Spot},
    {L"CUTMARKS_IMG_8UPCONTENT", 155, 220, MarkFill_e::Spot}, {L"CUTMARKS_IMG_9UPCONTENT", 155, 220, MarkFill_e::Spot},
    {L"CUTMARKS_IMG_16UPCONTENT", 155, 220, MarkFill_e::Spot},
    {L"CUTMARKS_IMG_CENTER", 15, 15, MarkFill_e::Corner},
    {L"CUTMARKS_IMG_CORNER_TYPE1_TL", 15, 15, MarkFill_e::Corner},
    {L"CUTMARKS_IMG_CORNER_TYPE2_TL", 15, 15, MarkFill_e::Corner},
    {L"CUTMARKS_IMG_CORNER_TYPE3_TL", 15, 15, MarkFill_e::Corner},
    {L"CUTMARKS_IMG_CORNER_DEFAULT_TL", 15, 15, MarkFill_e::Corner},
    {L"CUTMARKS_IMG_CORNER_OFF", 15, 15, MarkFill_e::Corner},
};

// Linear search by exact name. The result is both the table position and the input to the colour,
// and -1 means not registered, so callers must test for it before indexing sc_markImages.
int MarkIndex(const wxString& name)
{
    for (std::size_t i = 0; i < std::size(sc_markImages); ++i)
        if (name == sc_markImages[i].name)
            return static_cast<int>(i);
    return -1;
}

// Every mark picture's colour has the green byte 77, which no other test picture has.
wxColour MarkColour(int index, unsigned char red)
{
    // The 47 entries give blue bytes from 10 to 240. Index 49 would still fit with 255, while
    // index 50 would give 260, which the cast wraps to 4.
    return wxColour(red, 77, static_cast<unsigned char>(10 + 5 * index));
}

// The name has to be in sc_markImages, because the colours are looked up by it; size and fill come
// from the caller, which passes them from the same entry.
wxImage MakeMarkImage(const wchar_t* name, int width, int height, MarkFill_e fill)
{
    const wxColour colour = TestMarkColour(name);
    // Returns before any alpha is set, so this picture stays without an alpha plane.
    if (fill == MarkFill_e::SolidWithoutAlpha)
        return SolidImage(width, height, colour);
    if (fill == MarkFill_e::Spot) {
        // The whole picture carries the colour even where it is transparent; only the alpha tells
        // the spot from the rest.
        wxImage image = SolidImage(width, height, colour, 0);
        // The name's prefix picks the spot: shift arrows each have their own, the feed arrow has a
        // fixed one, and whatever remains is a cut-mark content. A new Spot entry with another
        // prefix would get the cut-mark position and must be large enough to hold it.
        const wxPoint spot = std::wstring(name).find(L"SHIFTING_IMG_A") == 0 ? TestArrowSpot(name)
                             : std::wstring(name).find(L"PRINTPOS_") == 0  ? sc_testFeedArrowSpot
                                                                          : sc_testCutMarkContentSpot;
        // The spot position is the square's top-left pixel, so the spot at (60, 100) covers
        // columns 60 to 63 and rows 100 to 103. It must lie wholly inside the picture, as SetAlpha
        // needs valid coordinates.
        for (int y = spot.y; y < spot.y + sc_testSpotSize; ++y)
            for (int x = spot.x; x < spot.x + sc_testSpotSize; ++x)
                image.SetAlpha(x, y, 255);
        return image;
    }
    wxImage image = SolidImage(width, height, colour, 255);
    if (fill == MarkFill_e::Corner) {
        const wxColour second = TestMarkSecondColour(name);
        image.SetRGB(0, 0, second.Red(), second.Green(), second.Blue());
        // For a 15 × 15 mark this is pixel (7, 7), which stays in place when the mark is mirrored,
        // so the transparent pixel never lands on a corner that a test samples.
        image.SetAlpha(width / 2, height / 2, 0);
    } else {
        // The bottom-right pixel is the transparent one, which leaves the top-left pixel opaque
        // for sampling.
        image.SetAlpha(width - 1, height - 1, 0);
    }
    return image;
}

// Works like MarkIndex, but on the page preview's table; -1 again means the name is not
// registered.
int PrintPreviewIndex(const wxString& name)
{
    for (std::size_t i = 0; i < std::size(sc_printPreviewImages); ++i)
        if (name == sc_printPreviewImages[i].name)
            return static_cast<int>(i);
    return -1;
}

// The halves of a split picture differ in their blue byte; black for a name that is not registered.
wxColour PrintPreviewColour(const wxString& name, unsigned char blue)
{
    const int i = PrintPreviewIndex(name);
    if (i < 0)
        return wxColour(0, 0, 0);
    // The index moves both red and green: PRINTPREVIEW_IMG_TARGETPORTRAIT at index 2 gets red 13
    // and green 36. The last entry, index 40, gets 165 and 150, so neither byte wraps.
    return wxColour(static_cast<unsigned char>(5 + 4 * i), static_cast<unsigned char>(30 + 3 * i), blue);
}

// The prefix test has to come first: POSTERPRINT_IMG_OFF also ends in F but is no cover and keeps
// the 12 × 8 size. Among the covers, COVER_IMG_OFFF is a front and COVER_IMG_OFFB a back.
wxSize ChosenSize(const wxString& name)
{
    if (name.StartsWith(L"COVER_IMG_"))
        return name.EndsWith(L"F") ? sc_testFrontCoverSize : sc_testBackCoverSize;
    return wxSize(sc_testChosenWidth, sc_testChosenHeight);
}

// The part after "memory:" must equal the name under which SetUp stores the document.
constexpr const char* sc_document = "memory:preview_test_images/images.xrc";

// Fills the whole digit with the lower colour and then paints the upper half over it. The "3"
// changes colour at row 12 of 24, the other digits at row 15 of 30.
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

// Needs the PNG handler to be registered already, since SaveFile looks it up by type. The memory
// file system keeps its own copy of the data, so the local buffer may go when the function
// returns.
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
    // The order matters: wxWidgets first, then the PNG and memory handlers, then the pictures, and
    // last the document that names them. A failed ASSERT_TRUE leaves SetUp at once, and GoogleTest
    // then runs no tests.
    void SetUp() override
    {
        ASSERT_TRUE(wxInitialize());
        // Adds the handler only when none is there for PNG, so an already registered one is kept.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);  // the image class owns it
        wxFileSystem::AddHandler(new wxMemoryFSHandler);  // the file system owns it
        // Inserted at the front of the handler list, so it is asked before handlers added earlier.
        // The document's entries have the class wxImage.
        wxXmlResource::Get()->InsertHandler(new wxImageXmlHandler);  // the resources own it
        std::string objects;
        // Stores the picture and appends its entry to the document text. PRINTPREVIEW_IMG_NO3
        // becomes printpreview_img_no3.png, in the same memory folder as the document. Names go
        // into the XML unescaped, so they must be free of characters such as & and <; the tables
        // use letters, digits and underscores.
        auto add = [&objects](const wxString& name, const wxImage& image) {
            const std::string file = name.Lower().ToStdString() + ".png";
            AddPng(file, image);
            objects += "  <object class=\"wxImage\" name=\"" + name.ToStdString() + "\">" + file + "</object>\n";
        };
        for (unsigned int n = 0; n < 10; ++n)
            add(wxString::Format("PRINTPREVIEW_IMG_NO%u", n), TestDigit(n));
        // These pictures have no alpha plane, unlike the digits and the page preview's pictures.
        for (const wchar_t* name : sc_chosenNames)
            add(name, SolidImage(ChosenSize(name).x, ChosenSize(name).y, TestChosenColour(name)));
        for (const auto& image : sc_printPreviewImages) {
            // Same method as TestDigit: the lower colour everywhere first, then the upper half on
            // top.
            wxImage split = SolidImage(image.width, image.height, TestPrintPreviewLower(image.name), 255);
            const wxColour upper = TestPrintPreviewUpper(image.name);
            split.SetRGB(wxRect(0, 0, image.width, image.height / 2), upper.Red(), upper.Green(), upper.Blue());
            split.SetAlpha(0, 0, 0);
            add(image.name, split);
        }
        for (const auto& image : sc_markImages)
            add(image.name, MakeMarkImage(image.name, image.width, image.height, image.fill));
        for (const wchar_t* name : sc_cornerNames) {
            wxImage corner = SolidImage(sc_testCornerSize, sc_testCornerSize, TestCornerColour(name), 255);
            corner.SetAlpha(0, 0, 0);
            add(name, corner);
        }
        const std::string document = "<?xml version=\"1.0\"?>\n<resource xmlns=\"http://www.wxwidgets.org/wxxrc\">\n" +
                                     objects + "</resource>\n";
        // Stored without the "memory:" prefix, which belongs only to the address used for loading.
        wxMemoryFSHandler::AddFile("preview_test_images/images.xrc", document.data(), document.size());
        ASSERT_TRUE(wxXmlResource::Get()->Load(sc_document));
    }
};

// The initialiser runs before main and only registers the object. SetUp follows when the tests are
// run, by which time the size and point constants defined further down, which the drawing reads,
// have been initialised.
[[maybe_unused]] ::testing::Environment* const s_environment =
    ::testing::AddGlobalTestEnvironment(new PreviewTestImages);  // GoogleTest owns it

}  // namespace

wxColour TestDigitTop(unsigned int n)
{
    // Digits 0 to 9 give red 10 to 190 in steps of 20; from 13 on the cast would wrap. Both halves
    // share the red byte, so red tells the digit while green and blue tell the half.
    return wxColour(static_cast<unsigned char>(10 + 20 * n), 60, 200);
}

wxColour TestDigitBottom(unsigned int n)
{
    return wxColour(static_cast<unsigned char>(10 + 20 * n), 180, 40);
}

// ChosenSize gives the cover pictures these sizes, and their differing shapes tell a front from a
// back.
const wxSize sc_testFrontCoverSize(120, 80);
const wxSize sc_testBackCoverSize(100, 100);
// These three names must stay out of sc_chosenNames, otherwise the tests for a missing image would
// find a picture. TestChosenColour returns black for them.
const wchar_t* const sc_testMissingFoldImage = L"FOLDPREVIEW_IMG_MULTILETTEROUTSIDE";
const wchar_t* const sc_testMissingCoverImage = L"COVER_IMG_BLANKPIB";
const wchar_t* const sc_testMissingPosterImage = L"POSTERPRINT_IMG_CENTRALDIVIDED";

wxColour TestChosenColour(const wxString& name)
{
    // Red rises by 3 and green falls by 2 for each position: the first name gets (20, 230, 90),
    // and the last of the 63, at index 62, gets (206, 106, 90). Red would wrap from index 79 on.
    for (std::size_t i = 0; i < std::size(sc_chosenNames); ++i)
        if (name == sc_chosenNames[i])
            return wxColour(static_cast<unsigned char>(20 + 3 * i), static_cast<unsigned char>(230 - 2 * i), 90);
    return wxColour(0, 0, 0);
}

wxColour TestCornerColour(const wchar_t* name)
{
    // Compares the text, since == on two wchar_t pointers would compare addresses. The name must
    // not be null.
    for (std::size_t i = 0; i < std::size(sc_cornerNames); ++i)
        if (std::wcscmp(name, sc_cornerNames[i]) == 0)
            return wxColour(250, static_cast<unsigned char>(100 + 50 * i), 0);
    return wxColour(0, 0, 0);
}

// The sizes here repeat entries of sc_markImages and have to be changed together with them. The
// two spots must leave room for a 4 × 4 square inside their pictures.
const wxSize sc_testShiftingSheetSize(100, 140);
const wxSize sc_testTraySize(60, 60);
const wxSize sc_testGreySheetSize(20, 20);
const wxPoint sc_testFeedArrowSpot(40, 40);
const wxSize sc_testCutMarkPaperSize(155, 220);
const wxPoint sc_testCutMarkContentSpot(60, 100);

wxSize TestShiftingContentSize(const wxString& name)
{
    const int i = MarkIndex(name);
    // A registered name that is not a content tile also gives an empty size:
    // SHIFTING_IMG_CONTENT_1_2_P yields 20 × 30, SHIFTING_IMG_PORTRAIT yields 0 × 0.
    return i < 0 || !name.StartsWith(L"SHIFTING_IMG_CONTENT_") ? wxSize()
                                                               : wxSize(sc_markImages[i].width, sc_markImages[i].height);
}

// Reads the position from the letters of the name without checking the table. After the common
// prefix come P or L for the orientation, F or B for the side, and T, B, L or R for the edge.
// SHIFTING_IMG_APFT gives (130, 2) and SHIFTING_IMG_APBB gives (40, 334).
wxPoint TestArrowSpot(const wxString& name)
{
    const bool portrait = name.StartsWith(L"SHIFTING_IMG_AP");
    const int width = portrait ? 260 : 340;
    const int height = portrait ? 340 : 260;
    // The second-last letter is the side; the last one may be a B too, meaning the bottom edge.
    // The length test keeps the index from running below zero.
    const bool back = name.length() > 1 && name[name.length() - 2] == L'B';
    const wxString direction = name.Right(1);
    // Front spots in the middle of their edge, back spots 40 pixels from the corner.
    const int alongX = back ? 40 : width / 2;
    const int alongY = back ? 40 : height / 2;
    if (direction == L"T")
        return wxPoint(alongX, 2);
    // Subtracting the spot's size as well leaves the same 2-pixel gap at the bottom and right
    // edges as at the top and left.
    if (direction == L"B")
        return wxPoint(alongX, height - 2 - sc_testSpotSize);
    if (direction == L"L")
        return wxPoint(2, alongY);
    return wxPoint(width - 2 - sc_testSpotSize, alongY);
}

wxColour TestMarkColour(const wxString& name)
{
    const int i = MarkIndex(name);
    return i < 0 ? wxColour(0, 0, 0) : MarkColour(i, 200);
}

// Differs from TestMarkColour only in red, 40 instead of 200, so a sampled pixel still identifies
// the picture. It answers for any registered mark name, though only Corner pictures contain this
// colour.
wxColour TestMarkSecondColour(const wxString& name)
{
    const int i = MarkIndex(name);
    return i < 0 ? wxColour(0, 0, 0) : MarkColour(i, 40);
}

// An unknown name gives an empty size.
wxSize TestPrintPreviewSize(const wxString& name)
{
    const int i = PrintPreviewIndex(name);
    return i < 0 ? wxSize() : wxSize(sc_printPreviewImages[i].width, sc_printPreviewImages[i].height);
}

wxColour TestPrintPreviewUpper(const wxString& name)
{
    return PrintPreviewColour(name, 150);
}

wxColour TestPrintPreviewLower(const wxString& name)
{
    return PrintPreviewColour(name, 250);
}

// Sets these five fields and leaves the rest of PrintPreviewLayout at its initial values.
PrintPreviewLayout TestLayout(PdLayout_e layout, PdNUpCount_e nUpCount, PdOrientation_e orientation,
                              PdBinding_e binding, bool duplex)
{
    PrintPreviewLayout settings;
    settings.layout = layout;
    settings.nUpCount = nUpCount;
    settings.orientation = orientation;
    settings.binding = binding;
    settings.duplex = duplex;
    return settings;
}

wxImage SolidImage(int width, int height, const wxColour& colour)
{
    // The false skips clearing the pixels to black, as the next line overwrites all of them.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

wxImage SolidImage(int width, int height, const wxColour& colour, unsigned char alpha)
{
    wxImage image = SolidImage(width, height, colour);
    // The alpha plane must exist before GetAlpha can hand out a buffer; it holds one byte per
    // pixel, hence width times height. The cast makes the multiplication run in size_t.
    image.InitAlpha();
    std::memset(image.GetAlpha(), alpha, static_cast<std::size_t>(width) * height);
    return image;
}

// Ignores alpha, so a transparent pixel still reports its stored colour. The coordinates must lie
// inside the image.
wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the global namespace,
// where wxColour lives. The casts to int print numbers; an unsigned char would be written as a
// character.
void PrintTo(const wxColour& colour, std::ostream* out)
{
    *out << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue()) << ")";
}
