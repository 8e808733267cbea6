#pragma once
// The fixture of the controls' GUI tests: the test application's UI context and model, a shown
// frame with one sizer for the controls, and the model's state put back after each test (record,
// host data, installed options, UI modes, language and measure unit), so that no test sees
// another's changes.

#include "app_model/app_model.h"
#include "app_model/member_access.h"
#include "app_model/set/set_operation.h"
#include "tests/support/gui/test_ui_context.h"
#include "ui/controls/ui_context.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class BoundControlTest : public ::testing::Test {
protected:
    explicit BoundControlTest(int sizerOrientation = wxVERTICAL) : m_sizerOrientation(sizerOrientation) {}

    // A fixture that adds to it calls it first and returns on HasFatalFailure().
    void SetUp() override
    {
        ASSERT_TRUE(StartGui());
        m_app = PdGetTestUiContext();
        ASSERT_NE(m_app, nullptr);
        m_model = &m_app->GetModel();
        m_savedRecord = m_model->GetCoreData();
        m_savedHost = m_model->GetHostData();
        m_savedInstalledOptions = m_model->GetInstallableOptions();
        m_savedModes = m_model->GetUiModeFlags();
        m_savedLanguage = m_model->GetCurrentLanguage().Val();
        m_savedUnit = m_model->GetCurrentMeasureUnit().Val();
        m_frame = MakeTestFrame();
        ASSERT_NE(m_frame, nullptr);
        m_sizer = new wxBoxSizer(m_sizerOrientation);
        m_frame->SetSizer(m_sizer);
    }
    void TearDown() override
    {
        m_frame.reset();
        if (m_model == nullptr)
            return;
        m_model->SetUiModeFlags(m_savedModes);
        m_model->GetCoreData() = m_savedRecord;
        m_model->GetHostData() = m_savedHost;
        m_model->GetInstallableOptions() = m_savedInstalledOptions;
        m_model->GetCurrentLanguage().SetVal(m_savedLanguage);
        m_model->GetCurrentMeasureUnit().SetVal(m_savedUnit);
    }

    PdCoreData& Record() { return m_model->GetCoreData(); }
    // Stores the text in the text feature through Set, as another control would.
    template <class Dt>
    void Store(const std::string& utf8)
    {
        std::vector<char> bytes(Dt::sc_count, '\0');
        std::memcpy(bytes.data(), utf8.data(), std::min(utf8.size(), bytes.size() - 1));
        m_model->Set<Dt>(bytes.data());
    }
    // The text feature's stored text.
    template <class Dt>
    std::string Stored() const
    {
        return std::string(PdMember<Dt>(*m_model).Val());
    }
    // The application's language registrations that rename a text of `window`, as (text id, listener).
    std::vector<LanguageListener> LanguageListenersOf(const wxWindow* window) const
    {
        std::vector<LanguageListener> found;
        for (const LanguageListener& entry : m_app->GetLanguageListeners())
            if (entry.kind == LanguageListener::Functor && entry.listener && entry.listener->HasWindow(window))
                found.push_back(entry);
        return found;
    }

    PdUiContext* m_app = nullptr;
    PdAppModel* m_model = nullptr;
    std::unique_ptr<wxFrame> m_frame;
    wxBoxSizer* m_sizer = nullptr;

private:
    int m_sizerOrientation;
    PdCoreData m_savedRecord;
    PdAppModel::HostData m_savedHost;
    PdInstallableOptions m_savedInstalledOptions;
    PdAppModel::UiModeFlags_t m_savedModes;
    unsigned char m_savedLanguage = 0;
    unsigned char m_savedUnit = 0;
};
