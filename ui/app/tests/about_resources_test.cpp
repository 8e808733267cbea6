#include "ui/app/about_resources.h"

#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/temp_folder.h"  // ReadWholeFile
#include "ui/app/tests/resource_test_support.h"

#include <gtest/gtest.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const std::string sc_layout = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<resource version=\"2.3.0.1\"><object class=\"wxImage\" "
                              "name=\"ABOUT_IMG_LOGO\">AD1</object></resource>\n";

// Each case starts with no memory handler, no memory file and no layout of ours loaded: the
// handlers are dropped (deleting one empties the shared store) and the layout unloaded.
class AboutResources : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        Forget();
    }
    void TearDown() override { Forget(); }

    static void Forget()
    {
        // The application's own start-up, run by other tests of this program, may have loaded it
        // more than once.
        while (wxXmlResource::Get()->Unload("memory:XRC/AD2")) {
        }
        for (wxFileSystemHandler* handler : RegisteredHandlers::MemoryHandlers())
            std::unique_ptr<wxFileSystemHandler>(wxFileSystem::RemoveHandler(handler));
        wxMemoryFSHandler emptiesTheStore;
    }

    static std::string ReadAll(wxFSFile& file)
    {
        std::string bytes;
        char buffer[4096];
        while (file.GetStream()->Read(buffer, sizeof buffer).LastRead() > 0)
            bytes.append(buffer, file.GetStream()->LastRead());
        return bytes;
    }

    // The two files as the about panel finds them, and the layout in the registry.
    static void ExpectResourcesInPlace()
    {
        wxFileSystem files;
        std::unique_ptr<wxFSFile> banner(files.OpenFile("memory:XRC/AD1"));
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->GetMimeType(), "image/png");
        EXPECT_TRUE(ReadAll(*banner) == ReadWholeFile(PD_ABOUT_BANNER_FILE)) << "not the committed picture";
        banner.reset(files.OpenFile("memory:XRC/AD1"));
        ASSERT_TRUE(banner);
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(std::make_unique<wxPNGHandler>().release());
        const wxImage image(*banner->GetStream(), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetWidth(), 818);
        EXPECT_EQ(image.GetHeight(), 458);

        std::unique_ptr<wxFSFile> layout(files.OpenFile("memory:XRC/AD2"));
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->GetMimeType(), "text/xml");
        const std::string bytes = ReadAll(*layout);
        EXPECT_EQ(bytes.size(), 137u);
        EXPECT_EQ(bytes, sc_layout);

        // The image's name resolves beside the layout.
        wxFileSystem besideLayout;
        besideLayout.ChangePathTo("memory:XRC/AD2");
        std::unique_ptr<wxFSFile> relative(besideLayout.OpenFile("AD1"));
        ASSERT_TRUE(relative);
        EXPECT_EQ(relative->GetMimeType(), "image/png");

        EXPECT_FALSE(std::unique_ptr<wxFSFile>(files.OpenFile("memory:XRC/dummy_file")));
        EXPECT_NE(wxXmlResource::Get()->GetResourceNode("ABOUT_IMG_LOGO"), nullptr);
    }
};

TEST_F(AboutResources, WithoutAMemoryHandlerRegistersOneAndTheResources)
{
    ASSERT_TRUE(RegisteredHandlers::MemoryHandlers().empty());
    EXPECT_EQ(wxXmlResource::Get()->GetResourceNode("ABOUT_IMG_LOGO"), nullptr);
    LoggedProblems problems;
    InitAboutResources();
    EXPECT_EQ(problems.texts, "");
    EXPECT_EQ(RegisteredHandlers::MemoryHandlers().size(), 1u);
    ExpectResourcesInPlace();
    EXPECT_TRUE(wxXmlResource::Get()->Unload("memory:XRC/AD2"));  // it was loaded
}

TEST_F(AboutResources, WithAMemoryHandlerRegisteredAddsNone)
{
    wxFileSystemHandler* own = std::make_unique<wxMemoryFSHandler>().release();
    wxFileSystem::AddHandler(own);  // the file system owns it from here
    LoggedProblems problems;
    InitAboutResources();
    EXPECT_EQ(problems.texts, "");
    EXPECT_EQ(RegisteredHandlers::MemoryHandlers(), std::vector<wxFileSystemHandler*>{own});
    ExpectResourcesInPlace();
}

}  // namespace
