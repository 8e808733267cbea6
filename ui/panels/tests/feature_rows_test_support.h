#pragma once
// What the tests of the panels made of feature rows share, over the layout panels' fixture: the
// panel's row lists, rows built on a general panel's stand-in row and placed there for a picture,
// and the checks every such panel's rows pass.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <vector>

#include <wx/statbox.h>

#include "app_model/app_model.h"
#include "core/text_table/text_table.h"
#include "ui/panels/constraint_icon.h"
#include "ui/panels/tests/layout_panel_test_support.h"
#include "ui/widgets/extended_validators.h"
#include "ui/widgets/window_helpers.h"

// Whether the validator admits and refuses the characters that the kind does.
inline bool AdmitsAsTheKind(const wxValidator* validator, TlExtendedValidators_e kind)
{
    const auto* own = dynamic_cast<const TlExtendedTextValidator*>(validator);
    const TlExtendedTextValidator* expected = TlGetExtendedValidator(kind);
    if (own == nullptr || expected == nullptr)
        return false;
    for (const wxString& probe : {wxString("Ab 9"), wxString("a\"b"), wxString("x:y|z<>*?"), wxString("a\\b/c~#'"),
                                 wxString::FromUTF8("caf\xc3\xa9"), wxString::FromUTF8("\xe2\x82\xac"),
                                 wxString("tab\there")})
        if (own->GetValidatedString(probe) != expected->GetValidatedString(probe) ||
            own->IsInCharIncludes(probe) != expected->IsInCharIncludes(probe) ||
            own->IsNotInCharExcludes(probe) != expected->IsNotInCharExcludes(probe))
            return false;
    return true;
}

class FeatureRowsPanelTest : public LayoutPanelTest {
protected:
    // The class named here is what links the panel into the program.
    explicit FeatureRowsPanelTest(const wxClassInfo* panelClass) : m_className(panelClass->GetClassName()) {}

    void SetUp() override
    {
        LayoutPanelTest::SetUp();
        if (HasFatalFailure())
            return;
        m_grid = MakeRowParent();
    }
    void TearDown() override
    {
        // What a general panel would have placed (and then owned), before the windows go.
        for (wxSizerItem* item : m_unplaced)
            delete item;
        LayoutPanelTest::TearDown();
    }

    // Made as the main dialog makes it, not yet initialised.
    Base4Panels* Load()
    {
        m_panel = MakePanel<Base4Panels>(m_className.c_str(), false);
        return m_panel;
    }
    // ... and activated the first time, with the notification pass that follows.
    Base4Panels* LoadAndActivate()
    {
        m_panel = MakePanel<Base4Panels>(m_className.c_str(), true);
        if (m_panel == nullptr)
            return nullptr;
        Model().UpdateBoundListeners({}, CoreDataFullRefresh);
        // The X server places and sizes the windows late.
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
        return m_panel;
    }
    // The frame as large as the page wants: laid out roomy first, so that no text keeps the size
    // it took in the main dialog's narrower frame.
    void FitFrameToPage()
    {
        m_panel->InvalidateBestSize();
        m_frame->SetClientSize(wxSize(1200, 900));
        m_frame->Layout();
        m_frame->SetClientSize(m_frame->GetSizer()->GetMinSize());
        m_frame->Layout();
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }

    std::vector<std::uint32_t> Ids(unsigned int flags) const
    {
        CustomGeneralPanelControlDatas_t entries;
        m_panel->GetShownFeatures(entries, PrepareFeatureFlags_t(static_cast<PrepareFeatureFlags_e>(flags)));
        std::vector<std::uint32_t> ids;
        for (const CustomGeneralPanelControlData& entry : entries) {
            EXPECT_EQ(entry.GetPanelName(), m_className);
            ids.push_back(entry.GetFeature());
        }
        return ids;
    }
    PrepareControlData Prepare(std::uint32_t id, wxWindow* parent)
    {
        PrepareControlData data = m_panel->PrepareControl(static_cast<CustomGeneralPanelFeature_e>(id), parent, {});
        m_unplaced.insert(m_unplaced.end(), data.GetAllAdditionalItems().begin(), data.GetAllAdditionalItems().end());
        return data;
    }
    // Places a prepared general-panel row on the stand-in the way the general panel places it.
    void Place(const PrepareControlData& data, wxSizer* rows)
    {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        if (data.GetLabel() != nullptr && data.GetLabel() != data.GetControl())
            line->Add(data.GetLabel(), wxSizerFlags(2).Align(wxALIGN_CENTER_VERTICAL).Border(wxRIGHT, 5));
        line->Add(data.GetControl(), wxSizerFlags(data.GetControlFlags()).Proportion(3));
        for (wxSizerItem* item : data.GetAllAdditionalItems()) {
            line->Add(item);
            m_unplaced.erase(std::remove(m_unplaced.begin(), m_unplaced.end(), item), m_unplaced.end());
        }
        rows->Add(line, wxSizerFlags(0).Expand().Border(wxALL, 2));
    }
    static PdCcConstraintIcon* Icon(const PrepareControlData& data)
    {
        return data.GetIcons().empty() ? nullptr : dynamic_cast<PdCcConstraintIcon*>(data.GetIcons().front());
    }
    // The icon the page's control carries.
    PdCcConstraintIcon* PageIcon(wxWindow* control) const
    {
        return dynamic_cast<PdCcConstraintIcon*>(TlFindWindowByNameAndClass(
            PdCcConstraintIcon::MakeIconName(control->GetName()), m_panel, wxCLASSINFO(PdCcConstraintIcon)));
    }

    // Every id gives a row without control, label or icon, with a parent and without one.
    void ExpectEmptyRows(std::initializer_list<std::uint32_t> ids)
    {
        for (std::uint32_t id : ids)
            for (wxWindow* parent : {static_cast<wxWindow*>(nullptr), static_cast<wxWindow*>(m_grid)}) {
                const PrepareControlData data = Prepare(id, parent);
                EXPECT_EQ(data.GetControl(), nullptr) << id;
                EXPECT_EQ(data.GetLabel(), nullptr) << id;
                EXPECT_TRUE(data.GetIcons().empty()) << id;
            }
        EXPECT_TRUE(m_grid->GetChildren().empty());
    }
    // The page's control of the row is bound and carries the row's icon, bound to the feature.
    void ExpectBoundWithIcon(std::uint32_t id, const wxString& name, unsigned int iconAlignment)
    {
        wxWindow* control = Find(name);
        ASSERT_NE(control, nullptr) << name;
        auto* bindable = dynamic_cast<PdCcBindable*>(control);
        ASSERT_NE(bindable, nullptr) << name;
        EXPECT_TRUE(bindable->IsBoundToRecord()) << name;
        PdCcConstraintIcon* icon = PageIcon(control);
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->GetControl(), control) << name;
        EXPECT_EQ(icon->GetAlignment().Get(), iconAlignment) << name;
        EXPECT_EQ(icon->GetBoundTraits(), (std::list<PdDataTraitReference>{*PdGetGeneralPanelFeatureTrait(Record(), id)}))
            << name;
    }

    // A group box of the page with its text.
    struct GroupText {
        const char* group;
        PdTextId_t textId;
        const char* text;  // US English
    };
    // The page's group boxes read their texts, and read them again after a language switch (the
    // language is US English again at the end).
    void ExpectGroupTexts(std::initializer_list<GroupText> groups)
    {
        for (const GroupText& g : groups) {
            auto* box = Find<wxStaticBox>(g.group);
            ASSERT_NE(box, nullptr) << g.group;
            EXPECT_EQ(box->GetLabel(), g.text) << g.group;
            box->SetLabel("stale");
        }
        Model().SetLanguage(PdLanguage_German);
        for (const GroupText& g : groups) {
            const auto id = static_cast<unsigned long>(g.textId);
            const wxString german = PdTextTable::LocalizeFeature(PdLanguage_German, id);
            EXPECT_EQ(Find<wxStaticBox>(g.group)->GetLabel(), german) << g.group;
        }
        Model().SetLanguage(PdLanguage_USEnglish);
    }

    template <class T = wxWindow>
    T* Find(const wxString& name) const
    {
        return m_panel != nullptr ? m_panel->FindInPanel<T>(name) : nullptr;
    }

    const wxString m_className;
    Base4Panels* m_panel = nullptr;
    wxWindow* m_grid = nullptr;
    std::vector<wxSizerItem*> m_unplaced;
};
