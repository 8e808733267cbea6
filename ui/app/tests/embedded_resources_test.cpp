/*
 * Checks that two resource registrations put PNG pictures and XRC documents into wxWidgets' memory
 * file system and load both documents into the global XRC resources. A name goes through Serve,
 * which opens it and hands back MIME type and bytes, to checks on the raw PNG header, the decoded
 * image or the parsed XML. Handlers, memory store and loaded documents belong to the whole
 * process, so the fixture clears them before and after a case, and Register has to run before
 * pictures or documents can be found.
 */
#include "ui/app/embedded_resources.h"

#include "tests/support/gui/gui_test_environment.h"
#include "ui/app/resources/embedded_images.h"
#include "ui/app/tests/resource_test_support.h"

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reads from the stream's current position and uses it up, so a second call on the same file
// yields nothing.
std::string ReadAll(wxFSFile& file)
{
    std::string bytes;
    char buffer[4096];
    // Read returns the stream itself, so LastRead is the count of this very read and still holds
    // for the append. With full blocks, 10000 bytes arrive as 4096, 4096 and 1808; a count of 0
    // ends the loop.
    while (file.GetStream()->Read(buffer, sizeof buffer).LastRead() > 0)
        bytes.append(buffer, file.GetStream()->LastRead());
    return bytes;
}

// A file of the memory file system, its MIME type and bytes; empty when it does not open.
struct Served {
    bool found = false;
    std::string mimeType;
    std::string bytes;
};

Served Serve(const std::string& name)
{
    Served served;
    // The caller owns the opened file, and null means no handler could open the name. Handlers are
    // registered for the whole process, so a temporary wxFileSystem finds them too.
    std::unique_ptr<wxFSFile> file(wxFileSystem().OpenFile("memory:XRC/" + name));
    if (file) {
        served.found = true;
        served.mimeType = file->GetMimeType().utf8_string();
        served.bytes = ReadAll(*file);
    }
    return served;
}

// Each case starts and ends with no memory handler, no memory file and neither document loaded.
class EmbeddedResources : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        // wxImage takes ownership of the handler and keeps it after the case, so it is added just
        // once for the process.
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(std::make_unique<wxPNGHandler>().release());
        // Tests run earlier in the same process may have left handlers or documents behind.
        Forget();
    }
    void TearDown() override { Forget(); }

    static void Forget()
    {
        // A document may have been loaded more than once; Unload is repeated until it reports that
        // nothing was left to drop.
        for (const char* document : {"memory:XRC/DD76", "memory:XRC/RD204"})
            while (wxXmlResource::Get()->Unload(document)) {
            }
        // RemoveHandler gives ownership back, and the temporary unique_ptr deletes the handler at
        // the end of the statement.
        for (wxFileSystemHandler* handler : RegisteredHandlers::MemoryHandlers())
            std::unique_ptr<wxFileSystemHandler>(wxFileSystem::RemoveHandler(handler));
        wxMemoryFSHandler emptiesTheStore;  // the store is shared; a handler's end empties it
    }

    static void Register()
    {
        // Stands ahead of both calls, which must succeed without logging a problem.
        LoggedProblems problems;
        InitDialogResources();
        InitExtraResources();
        EXPECT_EQ(problems.texts, "");
    }
};

// The PNG header's bit depth and colour type; the picture decoded at its size, with alpha or not.
void ExpectPicture(const std::string& name, int width, int height, bool withAlpha)
{
    SCOPED_TRACE(name);
    const Served served = Serve(name);
    // A failed ASSERT leaves this function alone; a caller's loop goes on with the next picture.
    ASSERT_TRUE(served.found);
    EXPECT_EQ(served.mimeType, "image/png");
    // Guards the fixed offsets below: 8 signature bytes, 4 of chunk length, 4 of chunk type, 4 of
    // width and 4 of height put the bit depth at 24 and the colour type at 25.
    ASSERT_GT(served.bytes.size(), 26u);
    EXPECT_EQ(served.bytes.substr(1, 3), "PNG");
    EXPECT_EQ(served.bytes[24], 8) << "bits per channel";
    // In PNG, 6 is true colour with alpha and 2 is true colour without.
    EXPECT_EQ(served.bytes[25], withAlpha ? 6 : 2) << "colour type";
    // The stream reads the bytes in place, so they must outlive it.
    wxMemoryInputStream stream(served.bytes.data(), served.bytes.size());
    const wxImage image(stream, wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), width);
    EXPECT_EQ(image.GetHeight(), height);
    EXPECT_EQ(image.HasAlpha(), withAlpha);
}

void ExpectDocumentStart(const std::string& bytes, const std::string& root)
{
    // A search with rfind limited to position 0 is a prefix test: it gives 0 on a match and npos
    // otherwise.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + root, 0), 0u) << bytes.substr(0, 120);
    // Calling back() on an empty string is undefined, hence the ASSERT.
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.back(), '\n');
}

TEST_F(EmbeddedResources, WithoutAMemoryHandlerTheFirstSetRegistersOneAndBothDocumentsLoad)
{
    ASSERT_TRUE(RegisteredHandlers::MemoryHandlers().empty());
    EXPECT_EQ(wxXmlResource::Get()->GetResourceNode("PRINTPREVIEW_IMG_PORTRAIT"), nullptr);
    Register();
    EXPECT_EQ(RegisteredHandlers::MemoryHandlers().size(), 1u);
    EXPECT_FALSE(Serve("dummy_file").found);
    EXPECT_NE(wxXmlResource::Get()->GetResourceNode("PRINTPREVIEW_IMG_PORTRAIT"), nullptr);
    EXPECT_NE(wxXmlResource::Get()->GetResourceNode("TOOLBAR_IMG_FOLDFINISHING_SELECT"), nullptr);
    EXPECT_TRUE(wxXmlResource::Get()->Unload("memory:XRC/DD76"));  // it was loaded
    EXPECT_TRUE(wxXmlResource::Get()->Unload("memory:XRC/RD204"));
}

TEST_F(EmbeddedResources, WithAMemoryHandlerRegisteredAddsNone)
{
    wxFileSystemHandler* own = std::make_unique<wxMemoryFSHandler>().release();
    wxFileSystem::AddHandler(own);  // the file system owns it from here
    Register();
    // Comparing pointers shows that the handler is still the same one, neither replaced nor joined
    // by another.
    EXPECT_EQ(RegisteredHandlers::MemoryHandlers(), std::vector<wxFileSystemHandler*>{own});
    EXPECT_TRUE(Serve("DD76").found);
    EXPECT_TRUE(Serve("RD204").found);
}

TEST_F(EmbeddedResources, TheDialogSetServesItsPicturesAtTheirSizesAndItsDocument)
{
    Register();
    // File numbers start at 1, and PdDialogImageFile takes that number, not an index.
    for (std::size_t number = 1; number <= sc_dialogImageCount; ++number) {
        const PdEmbeddedImageFile size = PdDialogImageFile(number);
        ExpectPicture("DD" + std::to_string(number), size.width, size.height, true);
    }
    // The sizes the dialog's layouts are drawn for.
    const std::pair<int, std::pair<int, int>> anchors[] = {{1, {18, 72}},  {2, {18, 71}},  {3, {58, 58}},
                                                           {68, {58, 58}}, {69, {18, 72}}, {70, {18, 71}},
                                                           {71, {16, 16}}, {74, {14, 14}}, {75, {14, 13}}};
    // The loop above compares pictures with the table; these literal sizes pin the table itself,
    // so a wrong picture with an equally wrong entry still fails.
    for (const auto& [number, size] : anchors) {
        EXPECT_EQ(PdDialogImageFile(static_cast<std::size_t>(number)).width, size.first) << number;
        EXPECT_EQ(PdDialogImageFile(static_cast<std::size_t>(number)).height, size.second) << number;
    }

    const Served document = Serve("DD76");
    ASSERT_TRUE(document.found);
    EXPECT_EQ(document.mimeType, "text/xml");
    ExpectDocumentStart(document.bytes,
                        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.3.0.1\"");
    EXPECT_FALSE(Serve("DD77").found);
}

TEST_F(EmbeddedResources, ThePreviewSetServesItsPicturesAtTheirSizes)
{
    Register();
    for (std::size_t number = 1; number <= sc_previewImageCount; ++number) {
        // The table counts from 0 while the names count from 1: RD1 has its size at index 0.
        const PdEmbeddedImageFile size = sc_previewImageFiles[number - 1];
        ExpectPicture("RD" + std::to_string(number), size.width, size.height, true);
    }
    EXPECT_FALSE(Serve("RD205").found);
}

TEST_F(EmbeddedResources, ThePreviewDocumentNamesEveryObjectOfTheTableWithItsFile)
{
    Register();
    const Served served = Serve("RD204");
    ASSERT_TRUE(served.found);
    EXPECT_EQ(served.mimeType, "text/xml");
    ExpectDocumentStart(served.bytes, "<resource version=\"2.3.0.1\">");

    wxMemoryInputStream stream(served.bytes.data(), served.bytes.size());
    wxXmlDocument document(stream);
    ASSERT_TRUE(document.IsOk());
    std::vector<std::pair<std::string, std::string>> objects;  // name, text
    for (wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext()) {
        // Whitespace between elements or a comment can appear as nodes of their own.
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        EXPECT_EQ(node->GetName(), "object");
        EXPECT_EQ(node->GetAttribute("class"), "wxImage");
        objects.emplace_back(node->GetAttribute("name").utf8_string(), node->GetNodeContent().utf8_string());
    }
    // Must hold before the loop below uses positions in the document as indexes into the table.
    ASSERT_EQ(objects.size(), 205u);
    std::vector<std::string> groups;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const PdEmbeddedImageObject& expected = sc_previewImageObjects[i];
        EXPECT_EQ(objects[i].first, std::string(sc_previewImageGroups[expected.group]) + expected.suffix);
        EXPECT_EQ(objects[i].second, "RD" + std::to_string(expected.file)) << objects[i].first;
        // Looks just at the last group noted, so a group that comes back after another is noted
        // again: A, B, A gives three entries and breaks the count of 15.
        if (groups.empty() || groups.back() != sc_previewImageGroups[expected.group])
            groups.emplace_back(sc_previewImageGroups[expected.group]);
        // Every object resolves beside the document.
        EXPECT_TRUE(Serve(objects[i].second).found) << objects[i].first;
    }
    // Each group's objects stand together, the groups in the order of their first object.
    ASSERT_EQ(groups.size(), 15u);
    for (std::size_t g = 0; g < groups.size(); ++g)
        EXPECT_EQ(groups[g], sc_previewImageGroups[g]);

    // One file for the three outside Z folds; every other file belongs to one object.
    std::vector<int> uses(sc_previewImageCount + 1, 0);
    // Counts are indexed by file number, which is why there is one slot more than files and slot 0
    // stays out of the check. The totals fit: 202 files used once and RD81 used three times make
    // the 205 objects.
    for (const PdEmbeddedImageObject& object : sc_previewImageObjects)
        ++uses[object.file];
    for (std::size_t file = 1; file <= sc_previewImageCount; ++file)
        EXPECT_EQ(uses[file], file == 81 ? 3 : 1) << "RD" << file;

    // A few objects as the layouts and the preview are drawn for: name, file, width, height.
    const struct {
        const char* name;
        const char* file;
        int width, height;
    } anchors[] = {{"PRINTPREVIEW_IMG_TARGETLANDSCAPE", "RD4", 390, 328},
                   {"FOLDPREVIEW_IMG_ZTOPOUTSIDE", "RD81", 131, 86},
                   {"CUTMARKS_IMG_CORNER_OFF", "RD140", 15, 15},
                   {"BUTTON_IMG_ALL", "RD195", 14, 14},
                   {"MISC_IMG_SUCCESS", "RD192", 20, 18},
                   {"MISC_IMG_FAILURE", "RD193", 20, 20},
                   {"TOOLBAR_IMG_FOLDFINISHING_SELECT", "RD203", 58, 58}};
    for (const auto& anchor : anchors) {
        // Stays empty when no object has the name, which then fails the comparison with the
        // expected file.
        std::string file;
        for (const auto& object : objects)
            if (object.first == anchor.name)
                file = object.second;
        EXPECT_EQ(file, anchor.file) << anchor.name;
        ExpectPicture(file, anchor.width, anchor.height, true);
    }
}

}  // namespace
