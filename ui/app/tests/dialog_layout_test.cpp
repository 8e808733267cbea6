#include "tests/support/gui/gui_test_environment.h"
#include "tests/support/gui/screenshot.h"
#include "ui/controls/control_library_stand_ins.h"
#include "ui/app/resource_setup.h"
#include "ui/app/resources/dialog_layout_names.h"
#include "ui/app/resources/embedded_images.h"
#include "ui/app/tests/resource_test_support.h"
#include "ui/widgets/bitmap_button.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/widgets/window_helpers.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const WxLoggedErrorsFailTests s_errorLog;

// The document as the program embeds it.
std::unique_ptr<wxXmlDocument> ReadDocument()
{
    std::unique_ptr<wxFSFile> file(wxFileSystem().OpenFile("memory:XRC/DD76"));
    if (!file)
        return nullptr;
    auto document = std::make_unique<wxXmlDocument>();
    if (!document->Load(*file->GetStream()))
        return nullptr;
    return document;
}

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
    for (const wxXmlNode* child : Children(object, name))
        return child->GetNodeContent().utf8_string();
    return "";
}

bool HasFlag(const std::string& flags, const std::string& flag)
{
    std::string rest = flags;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        if (rest.substr(0, bar) == flag)
            return true;
        rest = bar == std::string::npos ? "" : rest.substr(bar + 1);
    }
    return false;
}

// Every object and sizer item below the node, depth first.
void Visit(wxXmlNode* node, const std::function<void(wxXmlNode*)>& visit)
{
    for (wxXmlNode* child : Children(node, "object")) {
        visit(child);
        Visit(child, visit);
    }
}

class DialogLayout : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(StartGui());
        PdRegisterImageHandlers();
        PdRegisterXmlHandlers();
        PdRegisterEmbeddedResources();
    }

    void SetUp() override
    {
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
    }

    // The top-level object loaded as the program loads it; any logged problem fails the test.
    std::unique_ptr<wxWindow> Load(const PdLayoutTopLevel& top)
    {
        LoggedProblems problems;
        std::unique_ptr<wxWindow> window;
        if (std::strcmp(top.xrcClass, "wxDialog") == 0)
            window.reset(wxXmlResource::Get()->LoadDialog(m_frame.get(), top.object));
        else
            window.reset(wxXmlResource::Get()->LoadPanel(m_frame.get(), top.object));
        EXPECT_EQ(problems.texts, "") << top.object;
        return window;
    }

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
            const PdLayoutKind* kind = PdFindLayoutKind(name.name);
            const char* className = name.lookupClass != nullptr ? name.lookupClass
                                    : kind != nullptr           ? kind->lookupClass
                                                                : "";
            wxClassInfo* classInfo = wxClassInfo::FindClass(className);
            ASSERT_NE(classInfo, nullptr) << name.name << " " << className;
            EXPECT_NE(TlFindWindowByNameAndClass(name.name, window.get(), classInfo), nullptr)
                << top.object << ": " << name.name << " as " << className;
            if (kind != nullptr && std::strcmp(kind->kind, "GRP") == 0) {
                const wxWindow* box = TlFindWindowByNameAndClass(name.name, window.get(), nullptr);
                EXPECT_TRUE(box != nullptr && box->IsKindOf(wxCLASSINFO(wxStaticBox))) << name.name;
            }
        }
        // A name of another class is not found as this one.
        if (top.nameCount > 0)
            EXPECT_EQ(TlFindWindowByNameAndClass(top.names[0].name, window.get(), wxCLASSINFO(wxSlider)), nullptr);
    }
}

TEST_F(DialogLayout, EverySubclassTheDocumentsNameIsRegisteredAsAWindow)
{
    for (const char* subclass : sc_layoutSubclasses) {
        const wxClassInfo* info = wxClassInfo::FindClass(subclass);
        ASSERT_NE(info, nullptr) << subclass;
        EXPECT_TRUE(info->IsDynamic()) << subclass;
        EXPECT_TRUE(info->IsKindOf(wxCLASSINFO(wxWindow))) << subclass;
    }
    // The document names no subclass outside the list.
    std::unique_ptr<wxXmlDocument> document = ReadDocument();
    ASSERT_NE(document, nullptr);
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

TEST_F(DialogLayout, ExplicitSizesAndTheHiddenSinkShowAfterLoading)
{
    const struct {
        const char* object;
        const char* name;
        int width;  // the size the document gives, which the sizers keep as the least; -1: left to them
        int height;
    } sizes[] = {
        {"GenericPanel", "GENERIC_BTN_SIMPLEX", -1, 150},
        {"GenericPanel", "GENERIC_BTN_DUPLEX", -1, 150},
        {"GenericPanel", "GENERIC_BTN_BOOKLET", -1, 150},
        {"CustomizeGeneralPanelDialog", "CUSTOMIZEGENERALPANEL_LIST_FEATURES", -1, 50},
        {"CustomizePanelOrderDialog", "CUSTOMIZEPANELORDER_LIST_PANELS", -1, 50},
        {"PasswordDialog", "PASSWORDPANEL_TXT_USERID", 300, -1},
        // The password control keeps at most 100 as its least width, whatever the document gives.
        {"PasswordDialog", "PASSWORDPANEL_PW_PASSWORD", 100, -1},
    };
    for (const auto& expected : sizes) {
        for (const PdLayoutTopLevel& top : sc_layoutTopLevels) {
            if (std::strcmp(top.object, expected.object) != 0)
                continue;
            std::unique_ptr<wxWindow> window = Load(top);
            ASSERT_NE(window, nullptr);
            const wxWindow* control = TlFindWindowByNameAndClass(expected.name, window.get(), nullptr);
            ASSERT_NE(control, nullptr) << expected.name;
            if (expected.width >= 0)
                EXPECT_EQ(control->GetMinSize().GetWidth(), expected.width) << expected.name;
            if (expected.height >= 0)
                EXPECT_EQ(control->GetMinSize().GetHeight(), expected.height) << expected.name;
            if (std::strcmp(top.object, "GenericPanel") == 0) {
                const wxWindow* sink = TlFindWindowByNameAndClass("GENERIC_PNL_SINK", window.get(), nullptr);
                ASSERT_NE(sink, nullptr);
                EXPECT_FALSE(sink->IsShown());
            }
        }
    }
}

TEST_F(DialogLayout, TheMainDialogShowsItsPanelButtonsArrowsAndStandardButtons)
{
    std::unique_ptr<wxWindow> window = Load(sc_layoutTopLevels[0]);
    auto* dialog = dynamic_cast<wxDialog*>(window.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->HasExtraStyle(wxWS_EX_BLOCK_EVENTS));
    EXPECT_TRUE(dialog->HasFlag(wxCLIP_CHILDREN | wxTAB_TRAVERSAL | wxCLOSE_BOX));
    wxWindow* scroller = TlFindWindowByNameAndClass("MAIN_PNL_TOOLSSCROLLER", dialog, wxCLASSINFO(PdCcToolsScroller));
    ASSERT_NE(scroller, nullptr);

    // The panel buttons are the scroller's children in panel order, after the arrow before them.
    std::vector<const char*> panelButtons;
    for (std::size_t i = 2; i < 2 + sc_dialogToolBarButtonCount; ++i)
        panelButtons.push_back(pd_layout_detail::sc_mainDialog[i].name);
    ASSERT_EQ(scroller->GetChildren().size(), panelButtons.size());
    std::size_t index = 0;
    for (wxWindow* child : scroller->GetChildren()) {
        auto* button = dynamic_cast<TlCcBitmapButton*>(child);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetName(), panelButtons[index]);
        EXPECT_EQ(button->GetSize(), wxSize(62, 80)) << panelButtons[index];
        EXPECT_TRUE(button->HasFlag(wxBU_TOP) && button->HasFlag(wxNO_BORDER));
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
        EXPECT_EQ(button->GetParent(), dialog);
        EXPECT_EQ(button->GetSize(), wxSize(18, 72));
        EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Normal).GetSize(), arrow.normal);
        EXPECT_EQ(button->GetBitmap(wxAnyButton::State_Disabled).GetSize(), arrow.disabled);
    }

    // The standard buttons carry their identifiers and sit in a standard button sizer.
    for (const auto& [name, id] : {std::pair{"wxID_CANCEL", wxID_CANCEL}, {"wxID_OK", wxID_OK}, {"wxID_HELP", wxID_HELP}}) {
        wxWindow* button = dialog->FindWindow(id);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->GetName(), name);
        EXPECT_NE(dynamic_cast<wxStdDialogButtonSizer*>(button->GetContainingSizer()), nullptr) << name;
    }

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
    ASSERT_EQ(tops.size(), std::size(sc_layoutTopLevels));
    for (std::size_t t = 0; t < tops.size(); ++t) {
        const PdLayoutTopLevel& top = sc_layoutTopLevels[t];
        EXPECT_EQ(tops[t]->GetAttribute("name"), top.object);
        EXPECT_EQ(tops[t]->GetAttribute("class"), top.xrcClass);
        const std::string topStyle = Param(tops[t], "style");
        EXPECT_FALSE(HasFlag(topStyle, "wxDIALOG_MODAL")) << top.object;
        if (std::strcmp(top.object, "FormsPanel") != 0 && std::strcmp(top.object, "MainDialogAsDialog") != 0)
            EXPECT_EQ(topStyle, "wxTAB_TRAVERSAL") << top.object;

        std::set<std::string> names;
        Visit(tops[t], [&](wxXmlNode* object) {
            const std::string cls = object->GetAttribute("class").utf8_string();
            const std::string name = object->GetAttribute("name").utf8_string();
            const std::string subclass = object->GetAttribute("subclass").utf8_string();
            const std::string where = std::string(top.object) + ": " + name + " (" + cls + ")";
            // Only objects of this build are written, and nothing wraps a sizer item in a platform.
            EXPECT_FALSE(object->HasAttribute("platform")) << where;
            if (cls == "sizeritem") {
                const std::string flag = Param(object, "flag");
                if (HasFlag(flag, "wxEXPAND") || HasFlag(flag, "wxGROW"))
                    EXPECT_EQ(flag.find("wxALIGN_"), std::string::npos) << top.object << ": " << flag;
                return;
            }
            if (!name.empty() && name != "wxID_ANY" && name != "wxID_STATIC") {
                // The row panels and separators share their names; everything else is unique.
                EXPECT_TRUE(names.insert(name).second) << where << " twice";
            }
            EXPECT_FALSE(HasFlag(Param(object, "style"), "wxDIALOG_MODAL")) << where;
            if (cls == "wxCheckBox")
                EXPECT_NE(Param(object, "checked"), "1") << where;
            if (subclass == "TlCcMinHeightLikeComboBoxPanel") {
                EXPECT_EQ(cls, "wxPanel");
                EXPECT_EQ(name, "wxID_ANY");
                EXPECT_EQ(Param(object, "style"), "wxNO_BORDER|wxTAB_TRAVERSAL");
                const std::vector<wxXmlNode*> sizers = Children(object, "object");
                ASSERT_EQ(sizers.size(), 1u) << where;
                EXPECT_EQ(sizers[0]->GetAttribute("class"), "wxBoxSizer");
                EXPECT_EQ(Param(sizers[0], "orient"), "wxHORIZONTAL");
                const std::vector<wxXmlNode*> items = Children(sizers[0], "object");
                ASSERT_FALSE(items.empty());
                for (wxXmlNode* item : items)
                    if (item->GetAttribute("class") == "sizeritem")
                        EXPECT_TRUE(HasFlag(Param(item, "flag"), "wxALIGN_CENTER_VERTICAL")) << where;
                const std::vector<wxXmlNode*> first = Children(items[0], "object");
                ASSERT_EQ(first.size(), 1u);
                EXPECT_EQ(first[0]->GetAttribute("class"), "wxStaticText") << where << ": the label comes first";
            }
            const PdLayoutKind* kind = name.empty() ? nullptr : PdFindLayoutKind(name.c_str());
            if (kind == nullptr)
                return;
            const std::string size = Param(object, "size");
            const std::string style = Param(object, "style");
            const std::string k = kind->kind;
            if (k == "GRP")
                EXPECT_EQ(cls, "wxStaticBoxSizer") << where;
            // The convention's widths; an outline that gives another width becomes a named exception here.
            if (k == "CH")
                EXPECT_EQ(size.substr(0, size.find(',')), "200") << where;
            if (k == "SPIN") {
                EXPECT_TRUE(HasFlag(style, "wxDOUBLE_BORDER")) << where;
                EXPECT_EQ(size.substr(0, size.find(',')), "80") << where;
            }
            if (k == "LIST")
                EXPECT_TRUE(HasFlag(style, "wxDOUBLE_BORDER")) << where;
            if (k == "PW")
                EXPECT_TRUE(HasFlag(style, "wxSIMPLE_BORDER")) << where;
            if (k == "KCBTN")
                EXPECT_EQ(size, "64,40") << where;
            if (subclass == "PdCcMismatchPanel" || subclass == "PdCcSuccessFailurePanel") {
                EXPECT_EQ(size, "20,20") << where;
                EXPECT_TRUE(HasFlag(style, "wxCLIP_CHILDREN")) << where;
            }
            if (name == "GENERIC_PNL_SINK")
                EXPECT_EQ(Param(object, "hidden"), "1");
        });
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
            std::string outline;
            std::string prefix;
            Visit(object, [&](wxXmlNode* item) {
                const std::string name = item->GetAttribute("name").utf8_string();
                if (name.rfind("CUSTOMSIZE_PNL_", 0) == 0)
                    prefix = name.substr(std::strlen("CUSTOMSIZE_PNL_"));
                if (name.find("PAPERNAME") != std::string::npos)
                    return;
                std::string shown = name;
                if (!prefix.empty() && shown.rfind(prefix + "_", 0) == 0)
                    shown = shown.substr(prefix.size());
                if (!shown.empty())
                    outline += item->GetAttribute("class").utf8_string() + ":" + shown + "\n";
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
        EXPECT_FALSE(control->GetRepeatField()->IsShown());
    }
}
