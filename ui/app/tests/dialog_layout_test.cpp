/*
 * Holds the embedded layout document against the compiled-in outline tables from two sides: as
 * parsed XML, and as the real windows wxWidgets builds from it. The fixture registers handlers and
 * resources once for the suite, which ReadDocument and Load both depend on, and gives a test its
 * own frame to parent what it loads. Window checks run from Load through FindNamed, which takes
 * name and expected class from a table entry; document checks run from ReadDocument through Visit,
 * Param and HasFlag. Further helpers total names and rows, compare sizes and pictures, and save
 * screenshots while checking that controls are visible and do not overlap.
 */
#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"
#include "ui/app/resource_setup.h"
#include "ui/app/resources/dialog_layout_names.h"
#include "ui/app/resources/embedded_images.h"
#include "ui/app/tests/resource_test_support.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_slider.h"
#include "ui/controls/bound_spin_ctrl.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/crease_spin_ctrl.h"
#include "ui/controls/creep_spin_ctrl.h"
#include "ui/controls/keychain_button.h"
#include "ui/controls/mismatch_panel.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/page_size_controls.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/controls/tab_list_box.h"
#include "ui/panels/base4panels.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/widgets/min_size_panels.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/vlbox.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A namespace-scope object: it is constructed before the tests of this file run and lasts until
// the program ends, and no test refers to it by name.
const WxLoggedErrorsFailTests s_errorLog;

// The document as the program embeds it.
std::unique_ptr<wxXmlDocument> ReadDocument()
{
    // The temporary wxFileSystem is gone after this statement, but the file it opened belongs to
    // the caller and stays readable. A null file means that nothing is registered under this
    // memory name, as is the case before the fixture has registered the embedded resources;
    // callers assert on the null document that follows from it.
    std::unique_ptr<wxFSFile> file(wxFileSystem().OpenFile("memory:XRC/DD76"));
    if (!file)
        return nullptr;
    auto document = std::make_unique<wxXmlDocument>();
    if (!document->Load(*file->GetStream()))
        return nullptr;
    return document;
}

// Takes the direct children only, in document order, and skips text and comment nodes, which
// wxWidgets keeps in the same list as elements. A null name accepts any element. The node must not
// be null, and the returned pointers still belong to the document, so the document has to outlive
// them.
std::vector<wxXmlNode*> Children(const wxXmlNode* node, const char* name = nullptr)
{
    std::vector<wxXmlNode*> found;
    for (wxXmlNode* child = node->GetChildren(); child != nullptr; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && (name == nullptr || child->GetName() == name))
            found.push_back(child);
    return found;
}

std::string Param(const wxXmlNode* object, const char* name)
{
    // The loop serves as "the first one, if there is one": it returns in its first turn, so a
    // repeated parameter gives its first value. An absent parameter falls through to the same
    // empty string that an empty element gives.
    for (const wxXmlNode* child : Children(object, name))
        return child->GetNodeContent().utf8_string();
    return "";
}

// Tells an absent parameter from an empty one, which Param reports alike. The check that
// FormsPanel has no style at all needs this difference.
bool HasParam(const wxXmlNode* object, const char* name)
{
    return !Children(object, name).empty();
}

// Compares whole words between the bars, so that a flag which is only part of a longer one does
// not match: in "wxGROW|wxTOP|wxBOTTOM" the flag "wxTOP" is found in the second turn, while
// "wxBOT" is not found at all. Blanks are not trimmed, so a blank beside a bar would keep its flag
// from matching.
bool HasFlag(const std::string& flags, const std::string& flag)
{
    std::string rest = flags;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        // Without a bar, find gives npos and substr(0, npos) takes the whole rest, so the last
        // flag needs no case of its own.
        if (rest.substr(0, bar) == flag)
            return true;
        // The last flag has to empty the rest explicitly: npos + 1 wraps to 0, and substr(0) would
        // hand back the same text and keep the loop running forever.
        rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
    }
    return false;
}

// Every object and sizer item below the node, depth first.
void Visit(wxXmlNode* node, const std::function<void(wxXmlNode*)>& visit)
{
    for (wxXmlNode* child : Children(node, "object")) {
        // The object comes before its contents, so the calls arrive in document order.
        // FindObject's first match and the comparison of the document's order with the outline's
        // both rest on that. The node passed in at the top is not visited itself.
        visit(child);
        Visit(child, visit);
    }
}

// The class a lookup by the entry's name expects: its own, else its kind's; empty for neither.
const char* LookupClassOf(const PdLayoutName& name)
{
    // A class given for the single name wins over the class of its kind, which lets one control be
    // a specialised class while others of its kind keep the common one.
    if (name.lookupClass != nullptr)
        return name.lookupClass;
    const PdLayoutKind* kind = PdFindLayoutKind(name.name);
    // An empty string instead of null, because callers build strings from the result, and a
    // std::string must not be constructed from a null pointer.
    return kind != nullptr ? kind->lookupClass : "";
}

// Decides which outline entries this build must contain: shared ones and those of any platform but
// Windows. The tests use it in both directions, so an entry that fails it must be absent from the
// loaded window, not merely unchecked.
bool IsWrittenHere(const PdLayoutName& name)
{
    return name.platform != PdLayoutPlatform::Windows;
}

const PdLayoutTopLevel& TopLevel(const char* object)
{
    // Both sides are C strings, so strcmp compares their text; == would compare addresses.
    for (const PdLayoutTopLevel& top : sc_layoutTopLevels)
        if (std::strcmp(top.object, object) == 0)
            return top;
    ADD_FAILURE() << object << " is no top-level object";
    // A reference has to refer to something, so after recording the failure the first entry stands
    // in. The caller then continues with the wrong object, and further failures after this one are
    // its consequence.
    return sc_layoutTopLevels[0];
}

// Gives a pointer into the table itself, not to a copy, or null if the top-level object lists no
// such name.
const PdLayoutName* FindName(const PdLayoutTopLevel& top, const std::string& name)
{
    for (std::size_t i = 0; i < top.nameCount; ++i)
        if (name == top.names[i].name)
            return &top.names[i];
    return nullptr;
}

// The entry's window below the root, found as the code finds it: by name and the expected class.
wxWindow* FindNamed(const PdLayoutName& name, const wxWindow* root)
{
    // A class that is not registered, including the empty class name of an entry without one, ends
    // in null here. Passing a null class on would loosen the check, since other lookups in this
    // file use a null class to search by name alone.
    wxClassInfo* classInfo = wxClassInfo::FindClass(LookupClassOf(name));
    return classInfo != nullptr ? TlFindWindowByNameAndClass(name.name, root, classInfo) : nullptr;
}

// Counts by name whatever the class, and includes the root itself. It therefore shows a second
// window of the same name, or one of an unexpected class, which a lookup that returns a single
// match of one class would hide.
std::size_t CountNamed(const wxWindow* root, const wxString& name)
{
    std::size_t count = root->GetName() == name ? 1 : 0;
    for (const wxWindow* child : root->GetChildren())
        count += CountNamed(child, name);
    return count;
}

// Starts at the parent, so a window does not count as below itself. Any depth will do: a control
// in a row panel on a notebook page is below the page as well as below the notebook.
bool IsBelow(const wxWindow* window, const wxWindow* ancestor)
{
    for (const wxWindow* parent = window->GetParent(); parent != nullptr; parent = parent->GetParent())
        if (parent == ancestor)
            return true;
    return false;
}

// The object in the document: the first of the name below the node.
wxXmlNode* FindObject(wxXmlNode* node, const std::string& name)
{
    wxXmlNode* found = nullptr;
    // Visit cannot be stopped early, so the test for an empty result keeps the first match while
    // the walk runs on to the end of the tree.
    Visit(node, [&](wxXmlNode* object) {
        if (found == nullptr && object->GetAttribute("name") == name)
            found = object;
    });
    return found;
}

// Looks only at the direct children of the root, so a nested object of the same name cannot be
// taken for a top-level one. Gives null if there is none.
wxXmlNode* FindTopObject(wxXmlDocument& document, const char* object)
{
    for (wxXmlNode* top : Children(document.GetRoot(), "object"))
        if (top->GetAttribute("name") == object)
            return top;
    return nullptr;
}

// A size parameter ("w,h") as its two numbers; -1 for a part not given.
wxSize SizeParam(const wxXmlNode* object)
{
    // An absent parameter gives (-1,-1), "130" gives (130,-1), and "-1,231" gives (-1,231),
    // because std::stoi accepts the sign. Text that is not a number makes std::stoi throw, which
    // ends the test as failed.
    const std::string size = Param(object, "size");
    if (size.empty())
        return wxSize(-1, -1);
    const std::size_t comma = size.find(',');
    return wxSize(
        std::stoi(size.substr(0, comma)), comma == std::string::npos ? -1 : std::stoi(size.substr(comma + 1)));
}

// The panels of one outline Part with how many of their names this build has.
struct PanelCount {
    const char* object;
    std::size_t found;
};
// The nine counts add up to 369, which is the 372 distinct names expected for these panels less
// the 3 that belong to Windows. Adding an object to an outline therefore means raising its panel's
// count here and the total in the test that passes this table.
constexpr PanelCount sc_layoutAndPaperPanels[] = {
    {"LayoutPanel", 57},
    {"FinishingPanel", 60},
    {"FoldPanel", 48},
    {"PaperPanel", 16},
    {"CoverPanel", 38},
    {"PerfectBindingPanel", 28},
    {"TraysPpsPanel", 10},
    {"TabsPpsPanel", 26},
    {"TabSettingsPanel", 86},
};
// These eleven counts add up to 459: the 463 distinct names expected for these panels less the 4
// that belong to Windows.
constexpr PanelCount sc_colourJobOptionAndDevicePanels[] = {
    {"ColorPanel", 44},
    {"ColorManagementPanel", 85},
    {"ZektPanel", 10},
    {"ScreenPanel", 42},
    {"FormsPanel", 37},
    {"ShiftingPanel", 23},
    {"MarksPanel", 35},
    {"PostProcessingPanel", 49},
    {"WorkflowPanel", 29},
    {"AuthenticationPanel", 24},
    {"OptionsPanel", 81},
};

// A size of the outlines: the width as the document gives it, the height as the least height on
// screen; -1 for none.
struct ExpectedSize {
    const char* object;
    const char* name;
    int width;
    int height;
};

// A bitmap button's picture of the dialog set and its size.
struct ExpectedPicture {
    const char* object;
    const char* name;
    // Compared with the text of the object's bitmap parameter, so it is a resource name. The size
    // next to it is the one the loaded button's normal picture must have.
    const char* picture;
    wxSize size;
};

// The helpers that take tables are templates over a reference to an array, so the length is
// deduced at the call and a bare pointer does not compile. They report through the test macros;
// those that use ASSERT_ return void, as that macro requires, and a failed one leaves the helper,
// not the calling test.
class DialogLayout : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The GUI has to be running before image and XML handlers can be added, and a failure here
        // returns before anything is registered. The registrations are global to the process, so
        // they are made once for the suite instead of once per test.
        ASSERT_TRUE(StartGui());
        PdRegisterImageHandlers();
        PdRegisterXmlHandlers();
        PdRegisterEmbeddedResources();
    }

    void SetUp() override
    {
        // A new frame for each test. Windows that Load returns are children of this frame yet
        // owned by the test's local unique_ptr; they are destroyed first and take themselves off
        // the frame's list of children, so the frame does not delete them again.
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
    }

    // The top-level object loaded as the program loads it; any logged problem fails the test.
    std::unique_ptr<wxWindow> Load(const PdLayoutTopLevel& top)
    {
        // Declared before the resource is prepared and loaded, so that messages from both steps
        // are collected before the check below reads them.
        LoggedProblems problems;
        std::unique_ptr<wxWindow> window;
        TlXmlResourceGet().Prepare(top.object);
        // XRC's LoadDialog and LoadPanel each accept only an object of their own class, so the
        // class in the table selects the call. Any class other than wxDialog is loaded as a panel.
        if (std::strcmp(top.xrcClass, "wxDialog") == 0)
            window.reset(wxXmlResource::Get()->LoadDialog(m_frame.get(), top.object));
        else
            window.reset(wxXmlResource::Get()->LoadPanel(m_frame.get(), top.object));
        // This check does not end the function: after a logged problem the window is still
        // returned, and it is null if the object could not be built. Callers that go on to use the
        // window test for null themselves.
        EXPECT_EQ(problems.texts, "") << top.object;
        return window;
    }
    std::unique_ptr<wxWindow> Load(const char* object) { return Load(TopLevel(object)); }

    // The counts of one Part's outlines: its distinct names and rows in the table, and per panel
    // the names this build has, each found below its panel with its class.
    template <std::size_t N>
    void ExpectPartCounts(const PanelCount (&panels)[N], std::size_t names, std::size_t rows, std::size_t windowsOnly)
    {
        // A set, so that a name listed in more than one panel counts once in the total, whereas
        // the count per panel below takes each entry as it comes.
        std::set<std::string> distinct;
        std::size_t rowCount = 0;
        std::size_t windowsOnlyCount = 0;
        for (const PanelCount& panel : panels) {
            const PdLayoutTopLevel& top = TopLevel(panel.object);
            std::unique_ptr<wxWindow> window = Load(top);
            ASSERT_NE(window, nullptr) << panel.object;
            std::size_t found = 0;
            unsigned lastRow = 0;
            for (std::size_t i = 0; i < top.nameCount; ++i) {
                const PdLayoutName& name = top.names[i];
                distinct.insert(name.name);
                windowsOnlyCount += IsWrittenHere(name) ? 0 : 1;
                // FindNamed requires the class as well as the name, so an object present under the
                // wrong class lowers the count just as an absent one does. Windows entries add
                // nothing here and are tallied separately above.
                found += FindNamed(name, window.get()) != nullptr ? 1 : 0;
                // Rows are numbered from 1 in document order, none skipped.
                if (name.row != 0) {
                    // The same number means another object of the current row, and one higher
                    // means the next row begins: 1, 1, 2, 3, 3 passes, while 1, 3 fails at the 3.
                    // Objects outside any row carry 0 and do not disturb the sequence.
                    EXPECT_TRUE(name.row == lastRow || name.row == lastRow + 1) << name.name;
                    lastRow = name.row;
                }
            }
            // Since the numbering starts at 1 and has no gaps, the last number seen is also the
            // panel's number of rows.
            rowCount += lastRow;
            EXPECT_EQ(found, panel.found) << panel.object;
        }
        EXPECT_EQ(distinct.size(), names);
        EXPECT_EQ(rowCount, rows);
        EXPECT_EQ(windowsOnlyCount, windowsOnly);
    }

    // Reads the two numbers from different places: the width from the document's text, the height
    // from the minimum size of the loaded control. A -1 leaves its half out, so the entry with -1
    // and 231 for LAYOUT_IMG_PREVIEW compares only the 231, and one with 220 and -1 is settled
    // without building the panel at all.
    template <std::size_t N>
    void ExpectSizes(const ExpectedSize (&sizes)[N])
    {
        std::unique_ptr<wxXmlDocument> document = ReadDocument();
        ASSERT_NE(document, nullptr);
        for (const ExpectedSize& expected : sizes) {
            const wxXmlNode* object = FindObject(FindTopObject(*document, expected.object), expected.name);
            ASSERT_NE(object, nullptr) << expected.name;
            if (expected.width >= 0)
                EXPECT_EQ(SizeParam(object).GetWidth(), expected.width) << expected.name;
            if (expected.height < 0)
                continue;
            std::unique_ptr<wxWindow> window = Load(expected.object);
            // The table gives no class, so the control is looked up by its name alone.
            const wxWindow* control = TlFindWindowByNameAndClass(expected.name, window.get(), nullptr);
            ASSERT_NE(control, nullptr) << expected.name;
            EXPECT_EQ(control->GetMinSize().GetHeight(), expected.height) << expected.name;
        }
    }

    // Checks the name of the picture in the document and then the bitmap the loaded button really
    // holds. The second part is needed because a name that leads to no picture, or to a different
    // one, would still match as text.
    template <std::size_t N>
    void ExpectPictures(const ExpectedPicture (&pictures)[N])
    {
        std::unique_ptr<wxXmlDocument> document = ReadDocument();
        ASSERT_NE(document, nullptr);
        for (const ExpectedPicture& expected : pictures) {
            const wxXmlNode* object = FindObject(FindTopObject(*document, expected.object), expected.name);
            ASSERT_NE(object, nullptr) << expected.name;
            EXPECT_EQ(Param(object, "bitmap"), expected.picture) << expected.name;
            std::unique_ptr<wxWindow> window = Load(expected.object);
            auto* button = dynamic_cast<TlCcBitmapButton*>(
                TlFindWindowByNameAndClass(expected.name, window.get(), wxCLASSINFO(PdCcBitmapButton)));
            ASSERT_NE(button, nullptr) << expected.name;
            EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Normal).GetSize(), expected.size) << expected.name;
        }
    }

    // The check boxes of the panels, each expected unchecked.
    template <std::size_t N>
    std::size_t CountUncheckedCheckBoxes(const PanelCount (&panels)[N])
    {
        std::size_t checkBoxes = 0;
        for (const PanelCount& panel : panels) {
            const PdLayoutTopLevel& top = TopLevel(panel.object);
            std::unique_ptr<wxWindow> window = Load(top);
            for (std::size_t i = 0; i < top.nameCount; ++i) {
                // The cast accepts classes derived from wxCheckBox too. It also gives null for a
                // null pointer, so entries of the other platform, which FindNamed does not find,
                // drop out here together with controls that are no check boxes.
                auto* box = dynamic_cast<wxCheckBox*>(FindNamed(top.names[i], window.get()));
                if (box == nullptr)
                    continue;
                ++checkBoxes;
                EXPECT_FALSE(box->IsChecked()) << top.names[i].name;
            }
        }
        // Callers compare this with a fixed number. Without that comparison a lookup that found no
        // check boxes at all would pass, as there would be nothing to find checked.
        return checkBoxes;
    }

    // The panel shown alone in the test frame at its best size, pictured, and checked for what a
    // broken layout shows: every shown object of its outline inside the panel with a size, and
    // the objects of one row side by side without overlapping.
    void PictureAndCheckPanel(const char* object);

    // Parent of the windows a test loads. The picture tests replace it for each panel, because
    // there the panel stays in the frame.
    std::unique_ptr<wxFrame> m_frame;
};

TEST_F(DialogLayout, EveryTopLevelObjectLoadsAndHoldsItsNamesWithTheirKindsClasses)
{
    for (const PdLayoutTopLevel& top : sc_layoutTopLevels) {
        std::unique_ptr<wxWindow> window = Load(top);
        ASSERT_NE(window, nullptr) << top.object;
        EXPECT_EQ(window->GetName(), top.object);
        for (std::size_t i = 0; i < top.nameCount; ++i) {
            const PdLayoutName& name = top.names[i];
            const std::string where = std::string(top.object) + ": " + name.name;
            if (!IsWrittenHere(name)) {
                // Counted by name alone, so that an object of the other platform is noticed even
                // if it was written with a different class.
                EXPECT_EQ(CountNamed(window.get(), name.name), 0u) << where << " is another platform's";
                continue;
            }
            const char* className = LookupClassOf(name);
            // Checked ahead of the lookup: an unregistered class makes FindNamed give null as
            // well, and the failure would then look like an absent control.
            ASSERT_NE(wxClassInfo::FindClass(className), nullptr) << where << " " << className;
            wxWindow* found = FindNamed(name, window.get());
            EXPECT_NE(found, nullptr) << where << " as " << className;
            // Each name once within its top-level object.
            EXPECT_EQ(CountNamed(window.get(), name.name), 1u) << where;
            const PdLayoutKind* kind = PdFindLayoutKind(name.name);
            // A group's entry stands for the static box that its sizer creates. The lookup passes
            // no class and tests the kind of window afterwards, so the result does not depend on
            // the class the table expects.
            if (kind != nullptr && std::strcmp(kind->kind, "GRP") == 0) {
                const wxWindow* box = TlFindWindowByNameAndClass(name.name, window.get(), nullptr);
                EXPECT_TRUE(box != nullptr && box->IsKindOf(wxCLASSINFO(wxStaticBox))) << where;
            }
            // Membership in the container is tested at any depth, since a nested object usually
            // sits in a row panel between itself and the container it is listed in.
            if (found != nullptr && name.within != nullptr) {
                const PdLayoutName* within = FindName(top, name.within);
                ASSERT_NE(within, nullptr) << where << " in " << name.within;
                const wxWindow* container = FindNamed(*within, window.get());
                EXPECT_TRUE(container != nullptr && IsBelow(found, container)) << where << " in " << name.within;
            }
        }
        // A name of another class is not found as this one.
        if (top.nameCount > 0)
            EXPECT_EQ(TlFindWindowByNameAndClass(top.names[0].name, window.get(), wxCLASSINFO(wxSlider)), nullptr);
    }
}

TEST_F(DialogLayout, TheLayoutFinishingAndPaperOutlinesHoldTheirNamesAndRows)
{
    ExpectPartCounts(sc_layoutAndPaperPanels, 372, 115, 3);
}

TEST_F(DialogLayout, TheColourJobOptionAndDeviceOutlinesHoldTheirNamesAndRows)
{
    ExpectPartCounts(sc_colourJobOptionAndDevicePanels, 463, 160, 4);
}

// The outlines' 979 object names (the standard buttons besides, which the outlines count as no
// object names of their own); this build leaves the 7 Windows-only ones out and has the others,
// each once in its top-level object, every one of the 274 rows holding its objects (checked above).
TEST_F(DialogLayout, TheWholeDocumentHoldsEveryOutlineName)
{
    std::set<std::string> names;
    std::set<std::string> windowsOnly;
    std::set<std::string> found;
    std::set<std::string> missing;
    std::size_t rows = 0;
    for (const PdLayoutTopLevel& top : sc_layoutTopLevels) {
        EXPECT_GT(top.nameCount, 0u) << top.object << " is empty";
        std::unique_ptr<wxWindow> window = Load(top);
        ASSERT_NE(window, nullptr) << top.object;
        unsigned lastRow = 0;
        for (std::size_t i = 0; i < top.nameCount; ++i) {
            const PdLayoutName& name = top.names[i];
            const std::string text = name.name;
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" test. It keeps wxID_OK and its like out of the totals.
            if (text.rfind("wxID_", 0) == 0)
                continue;
            names.insert(text);
            lastRow = std::max<unsigned>(lastRow, name.row);
            // A name lands in one of three sets: of the other platform, found, or missing. Found
            // requires the right class and exactly one window of that name in its top-level
            // object, so a name that occurs twice there counts as missing.
            if (!IsWrittenHere(name))
                windowsOnly.insert(text);
            else
                (FindNamed(name, window.get()) != nullptr && CountNamed(window.get(), name.name) == 1 ? found : missing)
                    .insert(text);
        }
        rows += lastRow;
    }
    EXPECT_EQ(names.size(), 979u);
    EXPECT_EQ(windowsOnly.size(), 7u);
    // The same name can be listed in several top-level objects and be found in one but not in
    // another. Removing the missing names leaves in the found set only those that were right
    // wherever they are listed.
    for (const std::string& name : missing)
        found.erase(name);
    // The 979 names less the 7 that belong to Windows.
    EXPECT_EQ(found.size(), 972u);
    // The message is evaluated only when the expectation fails, which means the set has an
    // element, so the dereference does not touch the end of an empty set.
    EXPECT_TRUE(missing.empty()) << *missing.begin();
    EXPECT_EQ(rows, 275u);
}

// Each row is one row panel holding exactly its objects; a nested object sits in its container; a
// notebook's pages are the page panels the outline lists under it, in order.
TEST_F(DialogLayout, RowsHoldTheirObjectsAndContainersTheirContents)
{
    for (const PdLayoutTopLevel& top : sc_layoutTopLevels) {
        std::unique_ptr<wxWindow> window = Load(top);
        ASSERT_NE(window, nullptr) << top.object;
        std::set<const wxWindow*> rowPanels;
        for (std::size_t first = 0; first < top.nameCount; ++first) {
            const PdLayoutName& name = top.names[first];
            wxWindow* found = IsWrittenHere(name) ? FindNamed(name, window.get()) : nullptr;
            if (found == nullptr)
                continue;
            const wxWindow* parent = found->GetParent();
            // Only the direct parent counts. The comparison below works in both directions: an
            // object with a row number must sit straight in a row panel, and one without a number
            // must not.
            const bool inRowPanel = parent != nullptr && parent->IsKindOf(wxCLASSINFO(TlCcMinHeightLikeComboBoxPanel));
            EXPECT_EQ(inRowPanel, name.row != 0) << top.object << ": " << name.name;
            // The set lets each row panel through once, at the first of its objects that was
            // found; for the others in the row insert reports that the panel is already known.
            if (name.row == 0 || !inRowPanel || !rowPanels.insert(parent).second)
                continue;
            EXPECT_EQ(parent->GetName(), "wxID_ANY");
            EXPECT_TRUE(parent->HasFlag(wxNO_BORDER) && parent->HasFlag(wxTAB_TRAVERSAL)) << name.name;
            std::size_t objects = 0;
            // The objects of a row stand next to each other in the table, so the run of equal row
            // numbers from here on is the rest of the row. Only entries of the other platform can
            // stand before it in the same row, and those are not counted anyway.
            for (std::size_t i = first; i < top.nameCount && top.names[i].row == name.row; ++i) {
                if (!IsWrittenHere(top.names[i]))
                    continue;
                ++objects;
                const wxWindow* member = FindNamed(top.names[i], window.get());
                EXPECT_TRUE(member != nullptr && member->GetParent() == parent)
                    << top.object << ": " << top.names[i].name << " in the row of " << name.name;
            }
            // The objects were each confirmed as children above. An equal number of children
            // therefore means that the row panel holds nothing besides them.
            EXPECT_EQ(parent->GetChildren().size(), objects) << top.object << ": the row of " << name.name;
        }
        for (std::size_t i = 0; i < top.nameCount; ++i) {
            auto* notebook = dynamic_cast<wxNotebook*>(FindNamed(top.names[i], window.get()));
            if (notebook == nullptr)
                continue;
            std::vector<const wxWindow*> pages;
            // A page is an entry whose container is the notebook itself. They are gathered in
            // table order, because the comparison below requires the notebook's pages to come in
            // that same order.
            for (std::size_t j = 0; j < top.nameCount; ++j)
                if (top.names[j].within != nullptr && std::strcmp(top.names[j].within, top.names[i].name) == 0)
                    pages.push_back(FindNamed(top.names[j], window.get()));
            if (pages.empty() && std::strcmp(top.object, "PaperExtensionsDialog") == 0)
                continue;  // its table does not record the places of its objects
            ASSERT_EQ(notebook->GetPageCount(), pages.size()) << top.names[i].name;
            for (std::size_t page = 0; page < pages.size(); ++page)
                EXPECT_EQ(notebook->GetPage(page), pages[page]) << top.names[i].name << " page " << page;
        }
    }

    // As the outlines have them.
    std::unique_ptr<wxWindow> finishing = Load("FinishingPanel");
    // The next lookups start from this panel instead of the whole FinishingPanel, so finding the
    // group and the check box also shows that they are inside it.
    wxWindow* folding = TlFindWindowByNameAndClass("FINISHING_PNL_FOLDING", finishing.get(), wxCLASSINFO(wxPanel));
    ASSERT_NE(folding, nullptr);
    EXPECT_NE(TlFindWindowByNameAndClass("FINISHING_GRP_FOLD", folding, wxCLASSINFO(wxStaticBox)), nullptr);
    EXPECT_NE(TlFindWindowByNameAndClass("FINISHING_CHK_TRIM", folding, wxCLASSINFO(PdCcCheckBox)), nullptr);
    std::unique_ptr<wxWindow> tabs = Load("TabSettingsPanel");
    auto* notebook = dynamic_cast<wxNotebook*>(
        TlFindWindowByNameAndClass("TABSETTINGS_NTB_TABSETTING", tabs.get(), wxCLASSINFO(PdCcNotebook)));
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetPage(0)->GetName(), "TABSETTINGS_PNL_TAB1PANEL");
    EXPECT_EQ(notebook->GetPage(1)->GetName(), "TABSETTINGS_PNL_TAB2PANEL");
    EXPECT_NE(
        TlFindWindowByNameAndClass("TABSETTINGS_CH_TAB2CURRENTTAB", notebook->GetPage(1), wxCLASSINFO(PdCcChoice)),
        nullptr);
}

// This build is the macOS variant: its objects exist, the Windows ones do not.
TEST_F(DialogLayout, TheLayoutAndTabsPanelsHaveTheMacOsObjectsOnly)
{
    std::unique_ptr<wxXmlDocument> document = ReadDocument();
    ASSERT_NE(document, nullptr);
    wxXmlNode* layoutObject = FindTopObject(*document, "LayoutPanel");
    ASSERT_NE(layoutObject, nullptr);
    // Gathers all matches, since FindObject would return the first and hide a second button
    // written under the same name for another platform.
    std::vector<wxXmlNode*> targetSizeButtons;
    Visit(layoutObject, [&](wxXmlNode* object) {
        if (object->GetAttribute("name") == "LAYOUT_BTN_CUSTOMTARGETPAPERSIZE")
            targetSizeButtons.push_back(object);
    });
    ASSERT_EQ(targetSizeButtons.size(), 1u);
    EXPECT_EQ(SizeParam(targetSizeButtons[0]), wxSize(130, -1));

    std::unique_ptr<wxWindow> layout = Load("LayoutPanel");
    ASSERT_NE(layout, nullptr);
    EXPECT_NE(
        TlFindWindowByNameAndClass("LAYOUT_ST_PAGESIZE", layout.get(), wxCLASSINFO(PdCcPageSizeStaticText)), nullptr);
    wxWindow* button =
        TlFindWindowByNameAndClass("LAYOUT_BTN_CUSTOMTARGETPAPERSIZE", layout.get(), wxCLASSINFO(wxButton));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetMinSize().GetWidth(), 130);
    EXPECT_EQ(CountNamed(layout.get(), "LAYOUT_BTN_CUSTOMTARGETPAPERSIZE"), 1u);
    // Both the built window and the document are searched. XRC skips objects marked for another
    // platform when it loads, so a missing window alone would not show that the object is not
    // written at all.
    for (const char* windowsOnly : {"LAYOUT_CH_PAGESIZE", "LAYOUT_BTN_CUSTOMPAGESIZE"}) {
        EXPECT_EQ(layout->FindWindow(windowsOnly), nullptr) << windowsOnly;
        EXPECT_EQ(FindObject(layoutObject, windowsOnly), nullptr) << windowsOnly;
    }

    std::unique_ptr<wxWindow> tabs = Load("TabsPpsPanel");
    ASSERT_NE(tabs, nullptr);
    wxWindow* color = TlFindWindowByNameAndClass("TABSPPS_CH_TABTEXTCOLOR", tabs.get(), wxCLASSINFO(PdCcChoice));
    ASSERT_NE(color, nullptr);
    // Compares the class information itself, so a class derived from PdCcChoice would not pass
    // here.
    EXPECT_EQ(color->GetClassInfo(), wxCLASSINFO(PdCcChoice));
    EXPECT_EQ(tabs->FindWindow("TABSPPS_BC_TABTEXTCOLOR"), nullptr);
}

// The outlines' own sizes, pictures, styles and starting states, as the panels find them.
TEST_F(DialogLayout, TheLayoutFinishingAndPaperPanelsShowTheirSizesPicturesAndStates)
{
    // Widths in the document (GTK lays a spin control out at its fitted width), least heights on screen.
    const ExpectedSize sizes[] = {
        {"FinishingPanel", "FINISHING_CH_PUNCH", 220, -1},
        {"FinishingPanel", "FINISHING_CH_BINDING", 200, -1},
        {"FinishingPanel", "FINISHING_SPIN_NUMCOPIES", 80, -1},
        {"FinishingPanel", "FINISHING_SPIN_PAGERANGEFROM", 60, -1},
        {"FoldPanel", "FOLD_SPIN_CREASEPOSITION1VALUE", 60, -1},
        {"FoldPanel", "FOLD_SPIN_CREASEPOSITION4VALUE", 60, -1},
        {"CoverPanel", "COVER_SPIN_PIFRONTSHEETS", 50, -1},
        {"CoverPanel", "COVER_SPIN_BACKSHEETS", 50, -1},
        {"LayoutPanel", "LAYOUT_IMG_PREVIEW", -1, 231},
        {"FinishingPanel", "FINISHING_IMG_PREVIEW", -1, 231},
        {"FoldPanel", "FOLD_IMG_PREVIEW", -1, 231},
        {"LayoutPanel", "LAYOUT_IMG_FOLD", -1, 86},
        {"LayoutPanel", "LAYOUT_IMG_POSTERPRINT", -1, 86},
        {"FinishingPanel", "FINISHING_IMG_FOLD", -1, 86},
        {"FoldPanel", "FOLD_IMG_FOLD", -1, 86},
        {"FinishingPanel", "FINISHING_IMG_COLLATE", -1, 45},
        {"CoverPanel", "COVER_IMG_COVERPREVIEW", -1, 241},
        {"PerfectBindingPanel", "PERFECTBINDING_IMG_PERFECTBINDINGPREVIEW", -1, 241},
        {"PaperPanel", "PAPER_LIST_TRAYSETTINGS", -1, 50},
        {"TabsPpsPanel", "TABSPPS_TXT_TABTEXT", -1, 50},
    };
    ExpectSizes(sizes);
    std::unique_ptr<wxWindow> tabs = Load("TabsPpsPanel");
    auto* tabText = dynamic_cast<wxTextCtrl*>(TlFindWindowByNameAndClass("TABSPPS_TXT_TABTEXT", tabs.get(), nullptr));
    ASSERT_NE(tabText, nullptr);
    EXPECT_TRUE(tabText->IsMultiLine());

    // The refresh buttons and the profile filters show their pictures of the dialog set.
    const ExpectedPicture pictures[] = {
        {"FinishingPanel", "FINISHING_BTN_TRIMMINGPROFILEUPDATE", "DD71", {16, 16}},
        {"FinishingPanel", "FINISHING_BTN_COVERTRIMMINGPROFILEUPDATE", "DD71", {16, 16}},
        {"PaperPanel", "PAPER_BTN_ALL", "DD72", {14, 14}},
        {"PaperPanel", "PAPER_BTN_FAVORITE", "DD73", {14, 14}},
        {"PaperPanel", "PAPER_BTN_SPECIAL", "DD74", {14, 14}},
    };
    ExpectPictures(pictures);

    std::unique_ptr<wxWindow> paper = Load("PaperPanel");
    wxWindow* result =
        TlFindWindowByNameAndClass("PAPER_PNL_RESULT", paper.get(), wxCLASSINFO(PdCcSuccessFailurePanel));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetMinSize(), wxSize(20, 20));
    EXPECT_TRUE(result->HasFlag(wxCLIP_CHILDREN));
    for (const char* name : {"PAPER_LIST_TRAYSETTINGS", "PAPER_LIST_PAPERPROFILES"}) {
        wxWindow* list = TlFindWindowByNameAndClass(name, paper.get(), wxCLASSINFO(PdCcListCtrl));
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->GetBorder(), wxBORDER_DOUBLE) << name;
    }

    EXPECT_EQ(CountUncheckedCheckBoxes(sc_layoutAndPaperPanels), 34u);
}

// The colour, job option and device panels as this build has them: the macOS objects, the Windows
// ones left out.
TEST_F(DialogLayout, TheColourJobOptionAndDevicePanelsHaveTheMacOsObjectsOnly)
{
    const struct {
        const char* object;
        const char* choice;       // plain choice of this build
        const char* windowsOnly;  // its colour choice of the other platform
    } colours[] = {
        {"MarksPanel", "MARKS_CH_TRIMLINECOLOR", "MARKS_BC_TRIMLINECOLOR"},
        {"PostProcessingPanel", "POSTPROCESSING_CH_DATECOLOR", "POSTPROCESSING_BC_DATECOLOR"},
        {"PostProcessingPanel", "POSTPROCESSING_CH_PAGENUMBERINGCOLOR", "POSTPROCESSING_BC_PAGENUMBERINGCOLOR"},
        {"PostProcessingPanel", "POSTPROCESSING_CH_SETNUMBERINGCOLOR", "POSTPROCESSING_BC_SETNUMBERINGCOLOR"},
    };
    for (const auto& expected : colours) {
        std::unique_ptr<wxWindow> window = Load(expected.object);
        wxWindow* choice = TlFindWindowByNameAndClass(expected.choice, window.get(), wxCLASSINFO(PdCcChoice));
        ASSERT_NE(choice, nullptr) << expected.choice;
        EXPECT_EQ(choice->GetClassInfo(), wxCLASSINFO(PdCcChoice)) << expected.choice;
        EXPECT_EQ(window->FindWindow(expected.windowsOnly), nullptr) << expected.windowsOnly;
    }
    const struct {
        const char* object;
        const char* name;
    } keyChainButtons[] = {
        {"WorkflowPanel", "WORKFLOW_KCBTN_OUTPUTMETHOD"},
        {"WorkflowPanel", "WORKFLOW_KCBTN_WAITMODE"},
        {"AuthenticationPanel", "AUTHENTICATION_KCBTN_USERAUTHENTICATION"},
        {"AuthenticationPanel", "AUTHENTICATION_KCBTN_ACCOUNTTRACK"},
    };
    for (const auto& expected : keyChainButtons) {
        std::unique_ptr<wxWindow> window = Load(expected.object);
        wxWindow* button = TlFindWindowByNameAndClass(expected.name, window.get(), wxCLASSINFO(PdCcKeyChainButton));
        ASSERT_NE(button, nullptr) << expected.name;
        // The same 64 by 40 that the test of the document's conventions expects for a KCBTN entry
        // whose outline gives no size.
        EXPECT_EQ(button->GetMinSize(), wxSize(64, 40)) << expected.name;
    }
}

// Their starting states, notebooks, sizes, styles and pictures, as the panels find them.
TEST_F(DialogLayout, TheColourJobOptionAndDevicePanelsShowTheirStatesNotebooksSizesAndPictures)
{
    std::unique_ptr<wxWindow> colorManagement = Load("ColorManagementPanel");
    const struct {
        const char* name;
        bool selected;
    } radios[] = {
        {"COLORMANAGEMENT_RB_RGBCONVERSION_OFF", true},
        {"COLORMANAGEMENT_RB_RGBCONVERSION_DEVICELINK", false},
        {"COLORMANAGEMENT_RB_RGBCONVERSION_SOURCE", false},
        {"COLORMANAGEMENT_RB_CMYKCONVERSION_OFF", true},
        {"COLORMANAGEMENT_RB_CMYKCONVERSION_DEVICELINK", false},
        {"COLORMANAGEMENT_RB_CMYKCONVERSION_SIMULATION", false},
    };
    // GTK selects a group's first button by itself; the document says so for every platform.
    std::unique_ptr<wxXmlDocument> document = ReadDocument();
    ASSERT_NE(document, nullptr);
    for (const auto& expected : radios) {
        auto* radio = dynamic_cast<wxRadioButton*>(
            TlFindWindowByNameAndClass(expected.name, colorManagement.get(), wxCLASSINFO(PdCcRadioButton)));
        ASSERT_NE(radio, nullptr) << expected.name;
        EXPECT_EQ(radio->GetValue(), expected.selected) << expected.name;
        const wxXmlNode* object = FindObject(FindTopObject(*document, "ColorManagementPanel"), expected.name);
        ASSERT_NE(object, nullptr) << expected.name;
        // Param gives an empty string when the value is absent, so a button without a value counts
        // as not selected and need not spell out a 0.
        EXPECT_EQ(Param(object, "value") == "1", expected.selected) << expected.name;
    }

    // Notebooks with their page panels, in order.
    const struct {
        const char* object;
        const char* notebook;
        std::vector<const char*> pages;
    } notebooks[] = {
        {"ColorManagementPanel", "COLORMANAGEMENT_NTB_COLORMANAGEMENT",
            {"COLORMANAGEMENT_PNL_RGBPANEL", "COLORMANAGEMENT_PNL_CMYKPANEL",
                "COLORMANAGEMENT_PNL_DESTINATIONPROFILEPANEL", "COLORMANAGEMENT_PNL_GENERALPANEL"}},
        {"OptionsPanel", "OPTIONS_NTB_OPTIONS", {"OPTIONS_PNL_DEVICE", "OPTIONS_PNL_DRIVER", "OPTIONS_PNL_SNMP"}},
    };
    for (const auto& expected : notebooks) {
        std::unique_ptr<wxWindow> window = Load(expected.object);
        auto* notebook = dynamic_cast<wxNotebook*>(
            TlFindWindowByNameAndClass(expected.notebook, window.get(), wxCLASSINFO(PdCcNotebook)));
        ASSERT_NE(notebook, nullptr) << expected.notebook;
        // Fatal on a difference, because the loop below uses one index for both the expected pages
        // and the notebook's own.
        ASSERT_EQ(notebook->GetPageCount(), expected.pages.size()) << expected.notebook;
        for (std::size_t page = 0; page < expected.pages.size(); ++page)
            EXPECT_EQ(notebook->GetPage(page)->GetName(), expected.pages[page]);
    }

    std::unique_ptr<wxWindow> options = Load("OptionsPanel");
    wxWindow* device = options->FindWindow("OPTIONS_GRP_DEVICE");
    EXPECT_TRUE(device != nullptr && device->IsKindOf(wxCLASSINFO(wxStaticBox)));
    auto* unlabelled = dynamic_cast<wxStaticBox*>(
        TlFindWindowByNameAndClass("OPTIONS_STATICBOXSIZER", options.get(), wxCLASSINFO(wxStaticBox)));
    ASSERT_NE(unlabelled, nullptr);
    // The outline gives this box no text, so its label must be empty; the name serves only to find
    // it.
    EXPECT_EQ(unlabelled->GetLabel(), "");

    std::unique_ptr<wxWindow> forms = Load("FormsPanel");
    auto* slider = dynamic_cast<wxSlider*>(
        TlFindWindowByNameAndClass("FORMS_SLID_CURRENTPAGE", forms.get(), wxCLASSINFO(PdCcSlider)));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetMin(), 0);
    EXPECT_EQ(slider->GetMax(), 100);
    const wxWindow* preview =
        TlFindWindowByNameAndClass("FORMS_IMG_PREVIEW", forms.get(), wxCLASSINFO(PdCcParentDrawnPanel));
    ASSERT_NE(preview, nullptr);
    // The direct parent is tested, so the preview must be the content of the scrolling window
    // itself and not sit in a further panel within it.
    EXPECT_TRUE(preview->GetParent()->IsKindOf(wxCLASSINFO(wxScrolledWindow)));
    EXPECT_EQ(preview->GetParent()->GetName(), "FORMS_SCROLL_PREVIEW");
    auto* password = dynamic_cast<wxTextCtrl*>(
        TlFindWindowByNameAndClass("FORMS_TXT_PASSWORD", forms.get(), wxCLASSINFO(PdCcTextCtrl)));
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
    std::unique_ptr<wxWindow> color = Load("ColorPanel");
    auto* comment = dynamic_cast<wxTextCtrl*>(
        TlFindWindowByNameAndClass("COLOR_TXT_PICOMMENT", color.get(), wxCLASSINFO(PdCcTextCtrl)));
    ASSERT_NE(comment, nullptr);
    EXPECT_TRUE(comment->IsMultiLine());

    // The colour-management panel's 13 mismatch markers.
    std::size_t markers = 0;
    const PdLayoutTopLevel& colorManagementTop = TopLevel("ColorManagementPanel");
    for (std::size_t i = 0; i < colorManagementTop.nameCount; ++i) {
        // Markers are recognised by their C++ class and not by a part of their name, so the count
        // does not depend on how a marker is called.
        const wxWindow* marker =
            dynamic_cast<PdCcMismatchPanel*>(FindNamed(colorManagementTop.names[i], colorManagement.get()));
        if (marker == nullptr)
            continue;
        ++markers;
        EXPECT_EQ(marker->GetMinSize(), wxSize(20, 20)) << colorManagementTop.names[i].name;
        EXPECT_TRUE(marker->HasFlag(wxCLIP_CHILDREN)) << colorManagementTop.names[i].name;
    }
    EXPECT_EQ(markers, 13u);
    EXPECT_EQ(CountUncheckedCheckBoxes(sc_colourJobOptionAndDevicePanels), 74u);

    // Widths in the document, least heights on screen.
    const ExpectedSize sizes[] = {
        {"ColorManagementPanel", "COLORMANAGEMENT_CH_TONECURVEIMAGE", 190, -1},
        {"ColorManagementPanel", "COLORMANAGEMENT_CH_PUREBLACK", 190, -1},
        {"ColorManagementPanel", "COLORMANAGEMENT_CH_ALTERNATIVECOLORTABLE", 230, -1},
        {"ScreenPanel", "SCREEN_CH_SCREENDOTCYAN", 210, -1},
        {"PostProcessingPanel", "POSTPROCESSING_CH_SETNUMBERINGMODE", 180, -1},
        {"ColorManagementPanel", "COLORMANAGEMENT_CH_RGBSOURCEPROFILE", 200, -1},
        {"OptionsPanel", "OPTIONS_PNL_TARGETRIPMODE", 220, -1},
        {"AuthenticationPanel", "AUTHENTICATION_PW_ACCOUNTTRACKPASSWORD", 60, -1},
        {"MarksPanel", "MARKS_IMG_CUTMARKS", -1, 231},
        {"FormsPanel", "FORMS_IMG_PRINTPATTERNPREVIEW", -1, 100},
        {"ColorPanel", "COLOR_TXT_PICOMMENT", -1, 50},
    };
    ExpectSizes(sizes);

    // The target settings' refresh button and the two device-link buttons show their pictures.
    const ExpectedPicture pictures[] = {
        {"ZektPanel", "ZEKT_BTN_TARGETSETTINGSUPDATE", "DD71", {16, 16}},
        {"ColorManagementPanel", "COLORMANAGEMENT_BTN_RGBDEVICELINKPROFILELINKED", "DD75", {14, 13}},
        {"ColorManagementPanel", "COLORMANAGEMENT_BTN_CMYKDEVICELINKPROFILELINKED", "DD75", {14, 13}},
    };
    ExpectPictures(pictures);
}

// A panel finds its controls by the names it composes from its base name, a control kind and a
// feature's name.
class NamingPanel : public Base4Panels {
public:
    // Supplies nothing but the base name. The functions that compose control, label and unit names
    // are inherited from Base4Panels, so the test uses the real composition instead of spelling
    // out the finished names.
    explicit NamingPanel(const char* baseName) : m_baseName(baseName) { }
    wxString GetPanelBaseName() const override { return m_baseName; }

private:
    wxString m_baseName;
};

TEST_F(DialogLayout, NamesComposedAsTheBoundControlsComposeThemAreFound)
{
    // The composed names have to come out as the outline writes them, for example
    // FOLD_SPIN_CREASEPOSITION1VALUE for base name FOLD and feature CREASEPOSITION1VALUE. Where a
    // kind has specialised classes, the class here is the specialised one, although the name is
    // composed with the kind of the common class.
    const struct {
        const char* object;
        const char* baseName;
        const char* feature;
        wxString kind;
        wxClassInfo* classInfo;
        bool label;      // the feature's label is there too
        bool unitLabel;  // and its unit
    } composed[] = {
        {"CoverPanel", "COVER", "FRONTSHEETS", PdCcSpinCtrl::GetControlBaseName(), wxCLASSINFO(PdCcSpinCtrl), false,
            true},
        {"FinishingPanel", "FINISHING", "COLLATE", PdCcRadioPanel::GetControlBaseName(), wxCLASSINFO(PdCcRadioPanel),
            true, false},
        {"FoldPanel", "FOLD", "MISMATCH_FOLD", "PNL", wxCLASSINFO(PdCcMismatchPanel), false, false},
        {"FoldPanel", "FOLD", "CREASEPOSITION1VALUE", PdCcSpinCtrl::GetControlBaseName(),
            wxCLASSINFO(PdCcCreaseSpinCtrl), true, true},
        {"LayoutPanel", "LAYOUT", "PAGESIZE", PdCcStaticText::GetControlBaseName(), wxCLASSINFO(PdCcPageSizeStaticText),
            true, false},
        {"LayoutPanel", "LAYOUT", "CREEP", PdCcSpinCtrl::GetControlBaseName(), wxCLASSINFO(PdCcCreepSpin), true, true},
        {"TabSettingsPanel", "TABSETTINGS", "TAB1FONTBOLD", PdCcCheckBox::GetControlBaseName(),
            wxCLASSINFO(PdCcCheckBox), false, false},
    };
    for (const auto& expected : composed) {
        const NamingPanel naming(expected.baseName);
        const wxString name = naming.MakeFeatureControlName(expected.feature, expected.kind);
        std::unique_ptr<wxWindow> window = Load(expected.object);
        EXPECT_NE(TlFindWindowByNameAndClass(name, window.get(), expected.classInfo), nullptr) << name;
        const wxWindow* label = TlFindWindowByNameAndClass(
            naming.MakeFeatureLabelName(expected.feature), window.get(), wxCLASSINFO(PdCcStaticText));
        // Compared with a flag, so a label that appears where none is expected fails just as an
        // absent one does; the unit label below is handled in the same way.
        EXPECT_EQ(label != nullptr, expected.label) << name;
        const wxWindow* unit = TlFindWindowByNameAndClass(
            naming.MakeFeatureUnitLabelName(expected.feature), window.get(), wxCLASSINFO(PdCcStaticText));
        EXPECT_EQ(unit != nullptr, expected.unitLabel) << name;
    }
}

// The per-page tabs' list box is made by its own handler: a multiple-selection list with the
// theme's border, without rows while no tab panel owns it.
TEST_F(DialogLayout, TheTabListBoxIsMadeByItsHandler)
{
    std::unique_ptr<wxWindow> tabs = Load("TabsPpsPanel");
    auto* list = dynamic_cast<PdCcTabListBox*>(
        TlFindWindowByNameAndClass("TABSPPS_LIST_TABTREE", tabs.get(), wxCLASSINFO(PdCcTabListBox)));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetItemCount(), 0u);
    EXPECT_TRUE(list->HasMultipleSelection());
    EXPECT_EQ(list->GetBorder(), wxBORDER_THEME);
    const wxClassInfo* info = wxClassInfo::FindClass("PdCcTabListBox");
    ASSERT_NE(info, nullptr);
    // Dynamic means that wxWidgets can create an object of the class from its name alone.
    EXPECT_TRUE(info->IsDynamic());
}

std::string LowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Where a window of the panel can be seen: the panel's client area, or inside a page that scrolls,
// the area that page scrolls through.
wxRect ReachableArea(const wxWindow* window, const wxWindow* panel, const wxRect& area)
{
    // Climbs from the window towards the panel and stops at the first scrolling window on the way,
    // so with nested ones the innermost decides. The panel itself is not examined; if nothing in
    // between scrolls, the given area is the answer.
    for (const wxWindow* around = window->GetParent(); around != nullptr && around != panel;
         around = around->GetParent()) {
        // The scrolling part of wxWidgets' windows is a separate base class beside wxWindow, so
        // this cast recognises a scrolling window whatever its concrete class is.
        const auto* scrolled = dynamic_cast<const wxScrollHelperBase*>(around);
        if (scrolled == nullptr)
            continue;
        int unitX = 0, unitY = 0;
        scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
        // The view start is counted in scroll steps, not pixels, which is why it is multiplied by
        // the pixels per step: 3 steps of 10 pixels put the origin of the content 30 pixels above
        // the visible corner. With the virtual size, the rectangle then covers the whole content,
        // so a control that is merely scrolled out of view still counts as reachable.
        const wxPoint start = scrolled->GetViewStart();
        return wxRect(around->ClientToScreen(wxPoint(0, 0)) - wxPoint(start.x * unitX, start.y * unitY),
                      around->GetVirtualSize());
    }
    return area;
}

// Pictures the panel as it shows now and checks every object it shows.
void PictureAndCheckShownObjects(const PdLayoutTopLevel& top, wxWindow* panel, const std::string& picture)
{
    // The picture is taken before the checks, so it exists also for a layout that fails them.
    EXPECT_FALSE(PdSaveScreenshot(panel, picture).empty()) << picture;
    // The panel fits the screen, and its client area shows every shown object whole.
    const wxRect screen(wxPoint(0, 0), wxGetDisplaySize());
    EXPECT_TRUE(screen.Contains(panel->GetScreenRect()))
        << picture << " " << panel->GetSize().x << "x" << panel->GetSize().y;
    const wxRect area(panel->GetScreenPosition(), panel->GetClientSize());
    // The objects accepted so far with their places on screen. A new one is compared with those
    // before it, which tests each pair once.
    std::vector<std::pair<const PdLayoutName*, wxRect>> shown;
    for (std::size_t i = 0; i < top.nameCount; ++i) {
        const PdLayoutName& name = top.names[i];
        // Objects of notebook pages that are not selected fail the test for being shown on screen,
        // because one of their ancestors is hidden. They are checked when the caller turns to
        // their page.
        const wxWindow* window = IsWrittenHere(name) ? FindNamed(name, panel) : nullptr;
        // GTK reports a group box's place below its label; the objects inside are checked instead.
        if (window == nullptr || !window->IsShownOnScreen() || window->IsKindOf(wxCLASSINFO(wxStaticBox)))
            continue;
        // A radio panel whose layout gives it the sizer its buttons go into has none before it is
        // bound, and so no size.
        if (window->IsKindOf(wxCLASSINFO(PdCcRadioPanel)) && window->GetSizer() != nullptr &&
            window->GetSizer()->IsEmpty())
            continue;
        // Screen coordinates, since the objects have different parents and their positions within
        // those could not be compared with each other.
        const wxRect rect = window->GetScreenRect();
        EXPECT_TRUE(rect.GetWidth() > 0 && rect.GetHeight() > 0) << picture << ": " << name.name;
        const wxRect reach = ReachableArea(window, panel, area);
        EXPECT_TRUE(reach.Contains(rect)) << picture << ": " << name.name << " at " << rect.x - reach.x << ","
                                          << rect.y - reach.y << " " << rect.width << "x" << rect.height;
        // Only objects of the same numbered row are compared. Objects outside rows share the
        // number 0, and a container among them rightly covers what it holds.
        for (const auto& [other, otherRect] : shown)
            if (other->row == name.row && name.row != 0)
                EXPECT_FALSE(rect.Intersects(otherRect)) << picture << ": " << name.name << " over " << other->name;
        // Added after the comparison, so that the object is not tested against itself.
        shown.emplace_back(&name, rect);
    }
    // With nothing shown, the checks above would all have passed for want of anything to check.
    EXPECT_FALSE(shown.empty()) << picture;
}

void DialogLayout::PictureAndCheckPanel(const char* object)
{
    const PdLayoutTopLevel& top = TopLevel(object);
    // Released because the panel must stay in the frame after this function returns; the
    // unique_ptr would have destroyed it on the way out, while the frame's sizer still laid it
    // out.
    wxWindow* const panel = Load(top).release();  // the frame owns it
    ASSERT_NE(panel, nullptr) << object;
    // Its scrolling notebook pages as the settings dialog prepares them.
    TlPrepareScrollingPages(*panel);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(panel, 1, wxEXPAND);
    // The frame takes over the sizer and deletes it at its own end.
    m_frame->SetSizer(sizer);
    // At least as large as the main dialog's client area, which holds the panels.
    std::unique_ptr<wxXmlDocument> document = ReadDocument();
    ASSERT_NE(document, nullptr);
    const wxXmlNode* client = FindObject(FindTopObject(*document, "MainDialogAsDialog"), "MAIN_PNL_CLIENT4OTHERS");
    ASSERT_NE(client, nullptr);
    wxSize size = panel->GetBestSize();
    // Raises width and height separately to the larger value: a best size of 300 by 700 and a
    // client size of 500 by 400 would give 500 by 700. A part the document leaves at -1 changes
    // nothing.
    size.IncTo(SizeParam(client));
    m_frame->SetClientSize(size);
    // Laid out at once, because the checks that follow read positions and sizes immediately and
    // must not depend on a size event still to come.
    m_frame->Layout();
    // Brought to the front so that no other window covers the panel in the picture.
    m_frame->Raise();
    const std::string picture = LowerCase(object);
    PictureAndCheckShownObjects(top, panel, picture);
    // Each further page of a notebook in its turn.
    for (std::size_t i = 0; i < top.nameCount; ++i) {
        auto* notebook = dynamic_cast<wxNotebook*>(FindNamed(top.names[i], panel));
        if (notebook == nullptr)
            continue;
        // The first page is already covered by the call above, so the turn begins at 1. The page's
        // name is added to the picture's, so the second page of TabSettingsPanel becomes
        // "tabsettingspanel_tabsettings_pnl_tab2panel" and does not replace the panel's own
        // picture.
        for (std::size_t page = 1; page < notebook->GetPageCount(); ++page) {
            notebook->SetSelection(page);
            PictureAndCheckShownObjects(
                top, panel, picture + "_" + LowerCase(notebook->GetPage(page)->GetName().utf8_string()));
        }
        // Back to the first page, so that if the panel has a further notebook its pages are
        // pictured with this one in its starting state.
        notebook->SetSelection(0);
    }
}

TEST_F(DialogLayout, EachLayoutFinishingAndPaperPanelIsPicturedWhole)
{
    for (const PanelCount& panel : sc_layoutAndPaperPanels) {
        SCOPED_TRACE(panel.object);
        // The frame from before still holds the previous panel and its sizer. Replacing it
        // destroys both, so one panel at a time fills the frame.
        m_frame = MakeTestFrame();
        PictureAndCheckPanel(panel.object);
    }
}

TEST_F(DialogLayout, EachColourJobOptionAndDevicePanelIsPicturedWhole)
{
    for (const PanelCount& panel : sc_colourJobOptionAndDevicePanels) {
        SCOPED_TRACE(panel.object);
        m_frame = MakeTestFrame();
        PictureAndCheckPanel(panel.object);
    }
}

TEST_F(DialogLayout, EverySubclassTheDocumentsNameIsRegisteredAsAWindow)
{
    for (const char* subclass : sc_layoutSubclasses) {
        const wxClassInfo* info = wxClassInfo::FindClass(subclass);
        ASSERT_NE(info, nullptr) << subclass;
        // XRC creates an object with a subclass from the class name, which works only for a class
        // that supports dynamic creation.
        EXPECT_TRUE(info->IsDynamic()) << subclass;
        EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxWindow))) << subclass;
    }
    // The document names no subclass outside the list.
    std::unique_ptr<wxXmlDocument> document = ReadDocument();
    ASSERT_NE(document, nullptr);
    // The opposite direction to the loop above, which tests only the classes on the list: a
    // subclass used in the document but not listed would have gone through unexamined.
    Visit(document->GetRoot(), [](wxXmlNode* object) {
        const std::string subclass = object->GetAttribute("subclass").utf8_string();
        if (subclass.empty())
            return;
        bool listed = false;
        for (const char* name : sc_layoutSubclasses)
            listed = listed || subclass == name;
        EXPECT_TRUE(listed) << subclass;
    });
}

// The sizes the outlines give hold as the least sizes once the sizers have the objects: heights
// except a label's, which follows its text at every size it gets; widths except a spin control's,
// which GTK fits to its stepper, and a password control's, which keeps at most 100.
TEST_F(DialogLayout, ExplicitSizesAndTheHiddenSinkShowAfterLoading)
{
    std::size_t checked = 0;
    for (const PdLayoutTopLevel& top : sc_layoutTopLevels) {
        std::unique_ptr<wxWindow> window = Load(top);
        ASSERT_NE(window, nullptr) << top.object;
        for (std::size_t i = 0; i < top.nameCount; ++i) {
            const PdLayoutName& name = top.names[i];
            if (!IsWrittenHere(name) || (name.width < 0 && name.height < 0))
                continue;
            const wxWindow* control = FindNamed(name, window.get());
            ASSERT_NE(control, nullptr) << name.name;
            const PdLayoutKind* kind = PdFindLayoutKind(name.name);
            // An entry without a known kind gets an empty text, which matches none of the
            // exceptions below, so its sizes are compared exactly.
            const std::string k = kind != nullptr ? kind->kind : "";
            if (name.height >= 0 && k != "LBL")
                EXPECT_EQ(control->GetMinSize().GetHeight(), name.height) << name.name;
            // For a password control the smaller of its width and 100 is expected: 60 stays 60,
            // and 150 would become 100.
            if (name.width >= 0 && k != "SPIN")
                EXPECT_EQ(control->GetMinSize().GetWidth(), k == "PW" ? std::min<int>(name.width, 100) : name.width)
                    << name.name;
            ++checked;
        }
    }
    // Makes sure that the table gave sizes to check at all; otherwise the loop would succeed
    // without comparing anything.
    EXPECT_GT(checked, 0u);
    std::unique_ptr<wxWindow> generic = Load("GenericPanel");
    const wxWindow* sink = TlFindWindowByNameAndClass("GENERIC_PNL_SINK", generic.get(), nullptr);
    ASSERT_NE(sink, nullptr);
    // A hidden window is still created and can be found by name; only its being shown is at issue
    // here.
    EXPECT_FALSE(sink->IsShown());
}

TEST_F(DialogLayout, TheMainDialogShowsItsPanelButtonsArrowsAndStandardButtons)
{
    // Relies on the main dialog being the first entry of the table of top-level objects.
    std::unique_ptr<wxWindow> window = Load(sc_layoutTopLevels[0]);
    auto* dialog = dynamic_cast<wxDialog*>(window.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_TRUE(dialog->HasFlag(wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxCLOSE_BOX));
    wxWindow* scroller = TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", dialog, wxCLASSINFO(PdCcToolsScroller));
    ASSERT_NE(scroller, nullptr);

    // The panel buttons are the scroller's children in panel order, after the arrow before them.
    std::vector<const char*> panelButtons;
    // Two entries stand ahead of the panel buttons in the main dialog's table, so the buttons run
    // from index 2 up to and including index 1 + sc_dialogToolBarButtonCount.
    for (std::size_t i = 2; i < 2 + sc_dialogToolBarButtonCount; ++i)
        panelButtons.push_back(pd_layout_detail::sc_mainDialog[i].name);
    // Fatal on a difference, because the loop below reads the expected names by the position of
    // the child.
    ASSERT_EQ(scroller->GetChildren().size(), panelButtons.size());
    std::size_t index = 0;
    for (wxWindow* child : scroller->GetChildren()) {
        auto* button = dynamic_cast<TlCcBitmapButton*>(child);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetName(), panelButtons[index]);
        EXPECT_EQ(button->GetSize(), wxSize(62, 80)) << panelButtons[index];
        EXPECT_TRUE(button->HasFlag(wxBU_TOP) && button->HasFlag(wxNO_BORDER));
        // The three states have pictures of the same size, so the button's face does not shift
        // when it is pressed or focused.
        for (wxAnyButton::State state : {wxAnyButton::State_Normal, wxAnyButton::State_Pressed, wxAnyButton::State_Focused})
            EXPECT_EQ(button->GetBitmap(state).GetSize(), wxSize(58, 58)) << panelButtons[index] << " " << state;
        ++index;
    }
    // The arrows' second pictures are the ones they show while disabled, at either end of the strip.
    const struct {
        const char* name;
        wxSize normal;
        wxSize disabled;
    } arrows[] = {{"MAIN_BTN_PREV", {18, 72}, {18, 71}}, {"MAIN_BTN_NEXT", {18, 72}, {18, 71}}};
    for (const auto& arrow : arrows) {
        auto* button = dynamic_cast<TlCcBitmapButton*>(
            TlFindWindowByNameAndClass(arrow.name, dialog, wxCLASSINFO(PdCcBitmapButton)));
        ASSERT_NE(button, nullptr) << arrow.name;
        // The arrows are children of the dialog and not of the scroller, so they are no part of
        // the strip that moves.
        EXPECT_EQ(button->GetParent(), dialog);
        EXPECT_EQ(button->GetSize(), wxSize(18, 72));
        EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Normal).GetSize(), arrow.normal);
        EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Disabled).GetSize(), arrow.disabled);
    }

    // The standard buttons carry their identifiers and sit in a standard button sizer.
    for (const auto& [name, id] : {std::pair{"wxID_CANCEL", wxID_CANCEL}, {"wxID_OK", wxID_OK}, {"wxID_HELP", wxID_HELP}}) {
        // Looked up by identifier first and by name afterwards, so both are shown to belong to the
        // same button. wxWidgets acts on the identifier when it handles OK and Cancel.
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->GetName(), name);
        EXPECT_NE(dynamic_cast<wxStdDialogButtonSizer*>(button->GetContainingSizer()), nullptr) << name;
    }

    // The dialog is a top-level window of its own, so unlike the panels it is shown and fitted
    // itself before its picture is taken.
    dialog->Show();
    dialog->Fit();
    dialog->Raise();
    EXPECT_FALSE(PdSaveScreenshot(dialog, "main_dialog").empty());
}

TEST_F(DialogLayout, TheDocumentKeepsTheLayoutConventions)
{
    std::unique_ptr<wxXmlDocument> document = ReadDocument();
    ASSERT_NE(document, nullptr);
    const std::vector<wxXmlNode*> tops = Children(document->GetRoot(), "object");
    // Fatal on a difference, since the loop below pairs the document's objects with the table's
    // entries by position. Both must therefore list them in the same order.
    ASSERT_EQ(tops.size(), std::size(sc_layoutTopLevels));
    for (std::size_t t = 0; t < tops.size(); ++t) {
        const PdLayoutTopLevel& top = sc_layoutTopLevels[t];
        EXPECT_EQ(tops[t]->GetAttribute("name"), top.object);
        EXPECT_EQ(tops[t]->GetAttribute("class"), top.xrcClass);
        const std::string topStyle = Param(tops[t], "style");
        EXPECT_FALSE(HasFlag(topStyle, "wxDIALOG_MODAL")) << top.object;
        if (std::strcmp(top.object, "FormsPanel") == 0)
            EXPECT_FALSE(HasParam(tops[t], "style"));
        else if (std::strcmp(top.object, "MainDialogAsDialog") != 0)
            EXPECT_EQ(topStyle, "wxTAB_TRAVERSAL") << top.object;
        // The main dialog's and the custom size content's sizes are their own tests'.
        const bool mainDialog = std::strncmp(top.object, "MainDialog", std::strlen("MainDialog")) == 0;
        const bool customSizes = std::strcmp(top.object, "PaperExtensionsDialog") == 0;

        std::set<std::string> names;
        std::vector<std::string> documentOrder;
        // A return inside this function, also the one a failed ASSERT_ makes, ends only the work
        // on the current object; the walk then goes on with the next.
        Visit(tops[t], [&](wxXmlNode* object) {
            const std::string cls = object->GetAttribute("class").utf8_string();
            const std::string name = object->GetAttribute("name").utf8_string();
            const std::string subclass = object->GetAttribute("subclass").utf8_string();
            const std::string where = std::string(top.object) + ": " + name + " (" + cls + ")";
            // Only objects of this build are written, and nothing wraps a sizer item in a platform.
            EXPECT_FALSE(object->HasAttribute("platform")) << where;
            if (cls == "sizeritem") {
                // An item that expands fills the space it is given, so an alignment would have
                // nothing to act on there. Searching for the prefix catches any of the alignment
                // flags.
                const std::string flag = Param(object, "flag");
                if (HasFlag(flag, "wxEXPAND") || HasFlag(flag, "wxGROW"))
                    EXPECT_EQ(flag.find("wxALIGN_"), std::string::npos) << top.object << ": " << flag;
                return;
            }
            if (!name.empty() && name != "wxID_ANY" && name != "wxID_STATIC") {
                // The row panels and separators share their names; everything else is unique.
                EXPECT_TRUE(names.insert(name).second) << where << " twice";
                // Recorded before the table is consulted, so names the outline does not list are
                // included and show up in the comparison of the orders at the end.
                documentOrder.push_back(name);
            }
            EXPECT_FALSE(HasFlag(Param(object, "style"), "wxDIALOG_MODAL")) << where;
            if (cls == "wxCheckBox")
                EXPECT_NE(Param(object, "checked"), "1") << where;
            if (subclass == "TlCcMinHeightLikeComboBoxPanel") {
                EXPECT_EQ(cls, "wxPanel");
                EXPECT_EQ(name, "wxID_ANY");
                EXPECT_EQ(Param(object, "style"), "wxNO_BORDER|wxTAB_TRAVERSAL");
                // The only item of a horizontal box sizer, growing with a small border.
                const wxXmlNode* holder = object->GetParent();
                // Compared as text and not flag by flag, so the order in which the flags are
                // written matters too.
                EXPECT_EQ(Param(holder, "flag"), "wxGROW|wxTOP|wxBOTTOM") << where;
                EXPECT_EQ(Param(holder, "option"), "1") << where;
                const std::string border = Param(holder, "border");
                EXPECT_TRUE(border == "1" || border == "2" || border == "3") << where;
                const wxXmlNode* outer = holder->GetParent();
                EXPECT_EQ(outer->GetAttribute("class"), "wxBoxSizer") << where;
                EXPECT_EQ(Param(outer, "orient"), "wxHORIZONTAL") << where;
                EXPECT_EQ(Children(outer, "object").size(), 1u) << where;
                // It holds one horizontal box sizer whose items are centred vertically; a row whose
                // labelled controls are too wide for one line holds a vertical box sizer of such
                // lines, each growing to the row's width.
                const std::vector<wxXmlNode*> sizers = Children(object, "object");
                ASSERT_EQ(sizers.size(), 1u) << where;
                EXPECT_EQ(sizers[0]->GetAttribute("class"), "wxBoxSizer");
                // A row starts out as a single line, its own sizer. If that sizer is vertical, the
                // list is refilled with the sizers inside it, so the checks below treat both forms
                // alike.
                std::vector<wxXmlNode*> lines{sizers[0]};
                if (Param(sizers[0], "orient") == "wxVERTICAL") {
                    lines.clear();
                    for (wxXmlNode* item : Children(sizers[0], "object")) {
                        EXPECT_EQ(item->GetAttribute("class"), "sizeritem") << where;
                        EXPECT_TRUE(HasFlag(Param(item, "flag"), "wxEXPAND")) << where;
                        const std::vector<wxXmlNode*> line = Children(item, "object");
                        ASSERT_EQ(line.size(), 1u) << where;
                        lines.push_back(line[0]);
                    }
                    EXPECT_GE(lines.size(), 2u) << where;
                }
                for (const wxXmlNode* line : lines) {
                    EXPECT_EQ(line->GetAttribute("class"), "wxBoxSizer") << where;
                    EXPECT_EQ(Param(line, "orient"), "wxHORIZONTAL") << where;
                    const std::vector<wxXmlNode*> items = Children(line, "object");
                    ASSERT_FALSE(items.empty()) << where;
                    // A line may also contain spacers, which are objects but no sizer items and
                    // have no alignment to check.
                    for (wxXmlNode* item : items)
                        if (item->GetAttribute("class") == "sizeritem")
                            EXPECT_TRUE(HasFlag(Param(item, "flag"), "wxALIGN_CENTER_VERTICAL")) << where;
                }
            }
            if (subclass == "PdCcMismatchPanel" || subclass == "PdCcSuccessFailurePanel")
                EXPECT_TRUE(HasFlag(Param(object, "style"), "wxCLIP_CHILDREN")) << where;
            if (name == "GENERIC_PNL_SINK")
                EXPECT_EQ(Param(object, "hidden"), "1");
            // Sizers, row panels and other objects without an outline entry are finished here; the
            // checks that follow compare with what the table says about the name.
            const PdLayoutName* entry = name.empty() ? nullptr : FindName(top, name);
            if (entry == nullptr)
                return;
            // The subclass is the class a lookup expects unless that is the toolkit's or the XRC
            // class itself.
            const std::string lookup = LookupClassOf(*entry);
            // Three cases: an expected class of wxPanel or another name beginning with wx needs no
            // subclass; an expected class equal to the object's own class, as with a control that
            // has its own XRC handler, needs none either; otherwise the subclass must be the
            // expected class, such as PdCcChoice on a wxChoice.
            EXPECT_EQ(subclass, lookup.rfind("wx", 0) == 0 || lookup == cls ? "" : lookup) << where;
            const PdLayoutKind* kind = PdFindLayoutKind(entry->name);
            const std::string k = kind != nullptr ? kind->kind : "";
            const std::string style = Param(object, "style");
            if (k == "GRP")
                EXPECT_EQ(cls, "wxStaticBoxSizer") << where;
            if (k == "SPIN" || k == "LIST")
                EXPECT_TRUE(HasFlag(style, "wxDOUBLE_BORDER")) << where;
            if (k == "PW")
                EXPECT_TRUE(HasFlag(style, "wxSIMPLE_BORDER")) << where;
            if (mainDialog || customSizes)
                return;
            // Every size the document gives is the convention's or the outline's.
            const bool indicator = lookup == "PdCcMismatchPanel" || lookup == "PdCcSuccessFailurePanel";
            // The outline's own number comes first and then the default of the kind. With no
            // numbers in the table a CH must be written as (200,-1), a KCBTN as (64,40) and a
            // mismatch marker as (20,20), while an object without any default must have no size,
            // which SizeParam reports as (-1,-1).
            const int width = entry->width >= 0 ? entry->width
                              : k == "CH"       ? 200
                              : k == "SPIN"     ? 80
                              : k == "KCBTN"    ? 64
                              : indicator       ? 20
                                                : -1;
            const int height = entry->height >= 0 ? entry->height : k == "KCBTN" ? 40 : indicator ? 20 : -1;
            EXPECT_EQ(SizeParam(object), wxSize(width, height)) << where;
        });
        // The document holds the outline's objects of this build in the outline's order. (The
        // custom size content's table lists the paper name ahead of its page.)
        if (customSizes)
            continue;
        std::vector<std::string> outlineOrder;
        for (std::size_t i = 0; i < top.nameCount; ++i)
            if (IsWrittenHere(top.names[i]))
                outlineOrder.emplace_back(top.names[i].name);
        // Comparing the whole lists finds an absent object, an extra one and a changed order in a
        // single step.
        EXPECT_EQ(documentOrder, outlineOrder) << top.object;
    }
}

// The secondary dialogs' contents: shown centred as dialogs of their own, with their titles.
TEST_F(DialogLayout, TheCustomSizePagesShareOneStructureAndTheSecondaryContentsTheirFrame)
{
    std::unique_ptr<wxXmlDocument> document = ReadDocument();
    ASSERT_NE(document, nullptr);
    const struct {
        const char* object;
        const char* title;
    } secondary[] = {{"PaperExtensionsDialog", "Add Custom Paper"},
                     {"CustomizeGeneralPanelDialog", "Configure General Panel"},
                     {"CustomizePanelOrderDialog", "Configure General Panel"},
                     {"PasswordDialog", "Configure General Panel"}};
    for (wxXmlNode* top : Children(document->GetRoot(), "object"))
        for (const auto& content : secondary)
            if (top->GetAttribute("name") == content.object) {
                EXPECT_EQ(Param(top, "title"), content.title);
                EXPECT_EQ(Param(top, "centered"), "1");
                EXPECT_EQ(Param(top, "exstyle"), "wxWS_EX_BLOCK_EVENTS");
                EXPECT_EQ(Param(top, "style"), "wxTAB_TRAVERSAL");
            }

    // Each page written as classes and names without its prefix; the page that adds a size has the
    // paper's name in front.
    std::vector<std::string> pages;
    std::vector<std::string> pageTitles;
    for (wxXmlNode* top : Children(document->GetRoot(), "object")) {
        if (top->GetAttribute("name") != "PaperExtensionsDialog")
            continue;
        Visit(top, [&](wxXmlNode* object) {
            if (object->GetAttribute("class") != "notebookpage")
                return;
            pageTitles.push_back(Param(object, "label"));
            // One line per named object of the page, class and shortened name, in document order.
            // Pages built alike thus give equal texts, which the comparison at the end uses.
            std::string outline;
            std::string prefix;
            Visit(object, [&](wxXmlNode* item) {
                const std::string name = item->GetAttribute("name").utf8_string();
                // The page's panel supplies the prefix for the objects after it, which works
                // because Visit reports the panel before its contents.
                if (name.rfind("CUSTOMSIZE_PNL_", 0) == 0)
                    prefix = name.substr(std::strlen("CUSTOMSIZE_PNL_"));
                // The paper's name occurs on one page only, so its objects are left out; otherwise
                // that page could not equal the others.
                if (name.find("PAPERNAME") != std::string::npos)
                    return;
                std::string shown = name;
                // Cuts the prefix but keeps the underscore after it: with the prefix P, an object
                // named P_RB_MM is recorded as _RB_MM. A name that does not begin with the prefix
                // stays whole.
                if (!prefix.empty() && shown.rfind(prefix + "_", 0) == 0)
                    shown = shown.substr(prefix.size());
                if (!shown.empty())
                    outline += item->GetAttribute("class").utf8_string() + ":" + shown + "\n";
                // wxRB_GROUP on a radio button starts a new group, and those after it without the
                // flag join it. So only the button ending in _RB_MM may carry it, and the other
                // unit buttons must have no style. The length is tested before the ending, because
                // subtracting 6 from a shorter name's unsigned size would wrap around.
                const std::string style = Param(item, "style");
                // The four unit buttons of a page are one group, so that choosing one clears the others.
                if (name.find("_RB_") != std::string::npos)
                    EXPECT_EQ(style, name.size() > 6 && name.compare(name.size() - 6, 6, "_RB_MM") == 0 ? "wxRB_GROUP" : "")
                        << name;
                if (name.size() > 4 && name.compare(name.size() - 4, 4, "UNIT") == 0)
                    EXPECT_EQ(style, "wxALIGN_LEFT") << name;
            });
            pages.push_back(outline);
        });
    }
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pageTitles, (std::vector<std::string>{"PostScript Custom Size", "Add Custom Size", "Perfect Bind Custom Size",
                                                    "Trim Line Custom Size Settings"}));
    // The comparison begins at the end of the first line, because a page panel keeps its full
    // CUSTOMSIZE_PNL_ name in the text and that differs from page to page. What follows has to
    // match the first page line by line.
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i].substr(pages[i].find('\n')), pages[0].substr(pages[0].find('\n'))) << pageTitles[i];
}

}  // namespace

// The password dialog's control is the bound password control, built by its own layout handler
// with both fields and the repetition caption.
TEST_F(DialogLayout, ThePasswordDialogsControlIsBuiltByItsHandler)
{
    for (const PdLayoutTopLevel& top : sc_layoutTopLevels) {
        if (std::strcmp(top.object, "PasswordDialog") != 0)
            continue;
        std::unique_ptr<wxWindow> window = Load(top);
        ASSERT_NE(window, nullptr);
        auto* control = wxDynamicCast(
            TlFindWindowByNameAndClass("PASSWORDPANEL_PW_PASSWORD", window.get(), wxCLASSINFO(PdCcPasswordCtrl)),
            PdCcPasswordCtrl);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetUiState(), TlCcPasswordCtrl::PasswordUiShowPassword);
        EXPECT_TRUE(control->GetPasswordField()->HasFlag(wxTE_PASSWORD));
        // The field for the repetition exists from the start and is merely hidden in this state,
        // so it can be asked for without a check for null.
        EXPECT_FALSE(control->GetRepeatField()->IsShown());
    }
}
