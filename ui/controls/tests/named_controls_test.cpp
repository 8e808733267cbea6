/*
 * Looks control classes up by name in wxWidgets' runtime class registry, then has an XRC layout
 * create some of them through its subclass attribute. The first test reads registry entries alone
 * and opens no window. The second starts the GUI, feeds an in-memory layout to a resource object
 * of its own and searches the loaded panel for each named window.
 */
#include "ui/controls/named_controls.h"

#include "tests/support/gui/gui_test_environment.h"
#include "ui/controls/bound_combo_box.h"
#include "ui/controls/bound_static_text.h"
#include "ui/controls/keychain_button.h"
#include "ui/controls/panel_list_ctrl.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <string>

namespace {

// The driver's classes the layouts create by name, each on the base the layouts expect.
TEST(NamedControlsTest, EveryClassIsRegisteredByNameWithItsBase)
{
    // Bases are compared one step up, not anywhere in the ancestry. The last row's base is itself
    // a class of this table, so PdCcKeyChainButton registered directly on TlCcBitmapButton would
    // fail.
    const struct {
        const char* name;
        const char* base;
    } classes[] = {
        {"PdCcStaticText", "TlCcStaticText"},
        {"PdCcComboBox", "TlCcComboBox"},
        {"PdCcListCtrl", "TlCcListCtrl"},
        {"PdCcNotebook", "TlCcNotebook"},
        {"PdCcParentDrawnPanel", "TlCcParentDrawnPanel"},
        {"PdCcSuccessFailurePanel", "TlCcSuccessFailurePanel"},
        {"PdCcToolsScroller", "TlCcToolsScroller"},
        {"PdCcBitmapButton", "TlCcBitmapButton"},
        {"PdCcKeyChainButton", "PdCcBitmapButton"},
    };
    for (const auto& c : classes) {
        const wxClassInfo* info = wxClassInfo::FindClass(c.name);
        ASSERT_NE(info, nullptr) << c.name;
        // Both sides become wxString so that the text is compared and not the addresses of two
        // literals.
        EXPECT_EQ(wxString(info->GetBaseClassName1()), wxString(c.base)) << c.name;
        EXPECT_EQ(info->GetBaseClassName2(), nullptr) << c.name << ": one registered base";
        EXPECT_TRUE(info->IsDynamic()) << c.name << " has a default constructor";
        // The base has to be registered as well: FindClass gives null for an unknown name, and
        // IsKindOf is false for null.
        EXPECT_TRUE(info->IsKindOf(wxClassInfo::FindClass(c.base))) << c.name;
    }
}

// What the layout loader does with an object whose subclass is one of them: the window is created
// as the subclass and is found by it.
TEST(NamedControlsTest, ALayoutMakesTheSubclassItNames)
{
    ASSERT_TRUE(StartGui());
    std::unique_ptr<wxFrame> frame = MakeTestFrame();
    ASSERT_NE(frame, nullptr);
    const char* const layout = R"(<?xml version="1.0"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.5.3.0">
  <object class="wxPanel" name="NAMED_PANEL">
    <object class="wxStaticText" name="NAMED_ST_ORIENTATION" subclass="PdCcStaticText"><label>text</label></object>
    <object class="wxComboBox" name="NAMED_CB_LIST" subclass="PdCcComboBox"/>
    <object class="wxPanel" name="NAMED_PNL_RESULT" subclass="PdCcSuccessFailurePanel"/>
    <object class="wxPanel" name="NAMED_IMG_PREVIEW" subclass="PdCcParentDrawnPanel"/>
  </object>
</resource>)";
    wxXmlResource resource;
    // A wxXmlResource made on its own starts without handlers, and without them no object of the
    // layout could be created.
    resource.InitAllHandlers();
    wxStringInputStream stream(layout);
    auto document = std::make_unique<wxXmlDocument>();
    ASSERT_TRUE(document->Load(stream));
    // LoadDocument takes ownership of the document, hence the release; until then the unique_ptr
    // frees it if Load fails.
    ASSERT_TRUE(resource.LoadDocument(document.release(), "named_controls_test"));
    wxPanel* panel = resource.LoadPanel(frame.get(), "NAMED_PANEL");
    ASSERT_NE(panel, nullptr);
    const struct {
        const char* name;
        wxClassInfo* info;
    } windows[] = {
        {"NAMED_ST_ORIENTATION", wxCLASSINFO(PdCcStaticText)},
        {"NAMED_CB_LIST", wxCLASSINFO(PdCcComboBox)},
        {"NAMED_PNL_RESULT", wxCLASSINFO(PdCcSuccessFailurePanel)},
        {"NAMED_IMG_PREVIEW", wxCLASSINFO(PdCcParentDrawnPanel)},
    };
    for (const auto& w : windows) {
        wxWindow* window = wxWindow::FindWindowByName(w.name, panel);
        ASSERT_NE(window, nullptr) << w.name;
        // Finding the window is not enough: when a subclass cannot be created, the loader falls
        // back to the plain class under the same name.
        EXPECT_TRUE(window->IsKindOf(w.info)) << w.name;
    }
}

}  // namespace
