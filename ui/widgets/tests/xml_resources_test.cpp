/*
 * Checks loading of wxImage objects by name from XML layout documents kept in the memory file
 * system. The suite's set-up registers the handlers and a small document once, and each fixture
 * test then loads pictures through the one shared wxXmlResource. Later tests hand over documents
 * whose objects are parsed only when Prepare asks for them, and a probing handler checks that
 * loading holds the resource lock. Because handlers and parsed objects stay in the shared
 * resources from test to test, object names must not repeat between documents.
 */
#include "ui/widgets/xml_resources.h"

#include "ui/widgets/tests/controls_test_support.h"

#include <gtest/gtest.h>
#include <wx/fs_mem.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// A 3 x 2 PNG, green, made once.
const wxMemoryBuffer& GreenPng()
{
    // Built on the first call and kept, so that the set-up can take a pointer and a length from it
    // without encoding the picture again.
    static wxMemoryBuffer s_png = [] {
        wxImage image(3, 2);
        image.SetRGB(wxRect(0, 0, 3, 2), 0, 200, 0);
        wxMemoryOutputStream out;
        image.SaveFile(out, wxBITMAP_TYPE_PNG);
        wxMemoryBuffer buffer;
        buffer.AppendData(out.GetOutputStreamBuffer()->GetBufferStart(), out.GetSize());
        return buffer;
    }();
    return s_png;
}

class XmlResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without a GUI s_loaded stays false, so SetUp fails each test of the fixture before its
        // body runs.
        if (!StartGui())
            return;
        // The image handlers must be there before GreenPng runs, since SaveFile needs the PNG one
        // to encode the picture.
        wxInitAllImageHandlers();
        wxFileSystem::AddHandler(new wxMemoryFSHandler);  // the file system owns it
        wxXmlResource::Get()->InsertHandler(new wxImageXmlHandler);  // the resources own it
        const wxMemoryBuffer& png = GreenPng();
        wxMemoryFSHandler::AddFile("pd_images/rd1.png", png.GetData(), png.GetDataLen());
        wxMemoryFSHandler::AddFile("pd_images/broken.png", "not an image");
        // Besides the good picture, the document names a file that was never added, a file whose
        // bytes are no image, and no file at all. The names have no folder, so they resolve only
        // if the loader looks beside the document, in pd_images.
        wxMemoryFSHandler::AddFile("pd_images/images.xrc", wxString(R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxImage" name="RD1">rd1.png</object>
  <object class="wxImage" name="MISSING">nowhere.png</object>
  <object class="wxImage" name="BROKEN">broken.png</object>
  <object class="wxImage" name="EMPTY"></object>
</resource>
)"));
        s_loaded = wxXmlResource::Get()->Load("memory:pd_images/images.xrc");
    }
    static void TearDownTestSuite()
    {
        // If loading failed there is no document to unload, and perhaps no memory file system
        // handler was added.
        if (!s_loaded)
            return;
        wxXmlResource::Get()->Unload("memory:pd_images/images.xrc");
        for (const char* name : {"pd_images/rd1.png", "pd_images/broken.png", "pd_images/images.xrc"})
            wxMemoryFSHandler::RemoveFile(name);
    }
    void SetUp() override { ASSERT_TRUE(s_loaded); }

    static bool s_loaded;
};
bool XmlResourcesTest::s_loaded = false;

TEST_F(XmlResourcesTest, ImageNamesResolveBesideTheirDocumentInTheMemoryFileSystem)
{
    const wxImage image = TlLoadImage(L"RD1");
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetSize(), wxSize(3, 2));
    // The last pixel, right column and bottom row, shows that the whole picture was decoded and
    // not just its size read.
    EXPECT_EQ(image.GetGreen(2, 1), 200);
    EXPECT_EQ(image.GetRed(2, 1), 0);
}

TEST_F(XmlResourcesTest, AMissingEmptyOrUnreadableFileGivesTheNullImage)
{
    // These three names are known to the resources, so the failure comes from the file behind
    // them. The null name and the unknown name below fail earlier, at the lookup.
    for (const wchar_t* name : {L"MISSING", L"BROKEN", L"EMPTY"})
        EXPECT_FALSE(TlLoadImage(name).IsOk()) << wxString(name);
    EXPECT_FALSE(TlLoadImage(nullptr).IsOk());
    const wxLogNull quiet;  // the loader reports a name it does not know
    EXPECT_FALSE(TlLoadImage(L"NOT_THERE").IsOk());
}

TEST_F(XmlResourcesTest, TheHandlerTakesOnlyImageObjects)
{
    // A separate resource object keeps this second image handler out of the shared one that the
    // other tests load through.
    wxXmlResource resources(wxXRC_NO_RELOADING);
    auto* handler = new wxImageXmlHandler;
    resources.AddHandler(handler);  // the resources own it
    wxXmlNode image(wxXML_ELEMENT_NODE, "object");
    image.AddAttribute("class", "wxImage");
    wxXmlNode bitmap(wxXML_ELEMENT_NODE, "object");
    bitmap.AddAttribute("class", "wxBitmap");
    // CanHandle is asked directly with hand-made nodes, so no document has to be parsed. Both
    // nodes are "object" elements and differ only in their class attribute.
    EXPECT_TRUE(handler->CanHandle(&image));
    EXPECT_FALSE(handler->CanHandle(&bitmap));
    // The class must be registered with the toolkit's run-time type information under this name,
    // with the right base, or creating it by name would give null.
    EXPECT_STREQ(wxClassInfo::FindClass("wxImageXmlHandler")->GetBaseClassName1(), wxT("wxXmlResourceHandler"));
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("wxImageXmlHandler"));
    EXPECT_NE(dynamic_cast<wxImageXmlHandler*>(made.get()), nullptr);
}

// Stands in front of the image handler for one object and, while the loader is inside it, lets
// another thread try to take the resource lock.
class ProbingHandler : public wxXmlResourceHandler {
public:
    bool CanHandle(wxXmlNode* node) override
    {
        // Narrowed to RD1 so that other images still go to the ordinary handler even while the
        // probe is armed.
        return m_armed && IsOfClass(node, "wxImage") && node->GetAttribute("name") == "RD1";
    }
    wxObject* DoCreateResource() override
    {
        // The thread blocks in TlXmlResourceGet for as long as the loading thread holds the lock,
        // and sets the flag only once it has got through.
        m_other = std::thread([this] {
            const TlXmlResourceLocker locker = TlXmlResourceGet();
            m_otherGotTheLock = true;
        });
        // Gives the other thread time to start and try. Were the lock free, the flag would very
        // likely be set by the end of the wait and m_lockedDuringLoad would come out false.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        m_lockedDuringLoad = !m_otherGotTheLock;
        // The 1 x 1 size differs from the 3 x 2 picture, so the test can tell that the probe made
        // the image.
        return new wxImage(1, 1);
    }

    bool m_armed = true;
    std::thread m_other;
    // Atomic because the other thread writes it while the loading thread reads it.
    std::atomic<bool> m_otherGotTheLock{false};
    bool m_lockedDuringLoad = false;
};

TEST_F(XmlResourcesTest, LoadImageHoldsTheResourceLockWhileItLoads)
{
    auto* probe = new ProbingHandler;
    // Inserted at the front, so it is asked before the image handler that would otherwise take
    // RD1.
    wxXmlResource::Get()->InsertHandler(probe);  // the resources own it
    const wxImage image = TlLoadImage(L"RD1");
    ASSERT_TRUE(probe->m_other.joinable());
    // By now the load has returned and released the lock, so the thread can finish. It must be
    // joined before its flag is read for the last time, and a std::thread still joinable when
    // destroyed ends the program.
    probe->m_other.join();
    EXPECT_TRUE(probe->m_lockedDuringLoad);
    EXPECT_TRUE(probe->m_otherGotTheLock);
    EXPECT_EQ(image.GetSize(), wxSize(1, 1));
    // Left armed, it would answer later loads of RD1 with its 1 x 1 image.
    probe->m_armed = false;  // the resources keep it till the end of the program
}

// Layout documents handed over to be parsed by parts: each lives as long as the program, as the
// built-in ones do, and names its objects apart from every other test's.
constexpr char sc_threeParts[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxImage" name="PART_FIRST">rd1.png</object>
  <object class="wxImage" name="PART_SECOND">rd1.png</object>
  <object class="wxImage" name="PART_THIRD">rd1.png</object>
</resource>
)";
constexpr char sc_namelessMiddle[] = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxImage" name="WHOLE_FIRST">rd1.png</object>
  <object class="wxImage">rd1.png</object>
  <object class="wxImage" name="WHOLE_THIRD">rd1.png</object>
</resource>
)";

// True only if the object has been parsed and its picture decoded, so it tells deferred objects
// from parsed ones without asking for them to be parsed.
bool Loads(const wchar_t* name)
{
    const wxLogNull quiet;  // an object not parsed yet is an error message of the resources
    return TlLoadImage(name).IsOk();
}

TEST_F(XmlResourcesTest, DeferredPartsAreParsedWhenFirstAskedForInAnyOrder)
{
    // The size leaves out the terminating zero of the array, which is no part of the document.
    ASSERT_TRUE(TlXmlResourceDeferParts("memory:pd_images/parts.xrc", sc_threeParts, sizeof sc_threeParts - 1));
    EXPECT_FALSE(Loads(L"PART_THIRD"));
    TlXmlResourceGet().Prepare("PART_THIRD");
    EXPECT_TRUE(Loads(L"PART_THIRD"));  // its picture found beside the document
    EXPECT_FALSE(Loads(L"PART_FIRST"));
    TlXmlResourceGet().Prepare("PART_FIRST");  // passed over while the third was looked for
    EXPECT_TRUE(Loads(L"PART_FIRST"));
    EXPECT_FALSE(Loads(L"PART_SECOND"));
    // A search for an unknown name runs through the whole document, yet must not parse what it
    // passes: PART_SECOND is still not loadable below. Asking again for a part already parsed must
    // leave it loadable.
    TlXmlResourceGet().Prepare("PART_UNKNOWN");
    TlXmlResourceGet().Prepare("PART_THIRD");
    EXPECT_TRUE(Loads(L"PART_THIRD"));
    EXPECT_FALSE(Loads(L"PART_SECOND"));
}

TEST_F(XmlResourcesTest, ANamelessObjectHasTheWholeDocumentParsedWhenTheSearchReachesIt)
{
    ASSERT_TRUE(
        TlXmlResourceDeferParts("memory:pd_images/nameless.xrc", sc_namelessMiddle, sizeof sc_namelessMiddle - 1));
    TlXmlResourceGet().Prepare("WHOLE_FIRST");  // found before the nameless object: parsed alone
    EXPECT_TRUE(Loads(L"WHOLE_FIRST"));
    EXPECT_FALSE(Loads(L"WHOLE_THIRD"));
    // The search now has to pass the nameless object, which can't be matched by name, so
    // everything is parsed and the third object becomes loadable.
    TlXmlResourceGet().Prepare("WHOLE_THIRD");
    EXPECT_TRUE(Loads(L"WHOLE_THIRD"));
}

TEST(XmlResourceDeferTest, ADocumentWithoutObjectLinesOrItsClosingTagIsNotTaken)
{
    // The first text is closed but holds no object, the second holds an object but lacks the
    // closing resource tag. Each breaks one condition, so neither refusal can hide the other.
    constexpr char noObjects[] = "<?xml version=\"1.0\"?>\n<resource>\n</resource>\n";
    constexpr char notClosed[] =
        "<?xml version=\"1.0\"?>\n<resource>\n  <object class=\"wxImage\" name=\"OPEN\">x.png</object>\n";
    EXPECT_FALSE(TlXmlResourceDeferParts("memory:none.xrc", noObjects, sizeof noObjects - 1));
    EXPECT_FALSE(TlXmlResourceDeferParts("memory:open.xrc", notClosed, sizeof notClosed - 1));
    EXPECT_FALSE(TlXmlResourceDeferParts("memory:empty.xrc", nullptr, 0));
}

TEST(XmlResourceLockerTest, NestedLockersOnOneThreadDoNotBlock)
{
    const TlXmlResourceLocker outer = TlXmlResourceGet();
    // Taken while the outer locker is still alive. A lock that the same thread can't take twice
    // would hang here.
    const TlXmlResourceLocker inner = TlXmlResourceGet();
    EXPECT_EQ(outer.operator->(), wxXmlResource::Get());
    EXPECT_EQ(inner.operator->(), wxXmlResource::Get());
}

}  // namespace
