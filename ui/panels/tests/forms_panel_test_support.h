#pragma once
// What the forms panel's tests share: the panel loaded from the dialog's layout document the way
// the main dialog loads it, found by the form choices through the test application, for a printer
// that is the loopback test device with a list of forms whose resolution, colour mode, screening
// and page counts cover the filter's cases and a page picture of its own; the model's state is put
// back after each test.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

#include "app_model/set/set_operation.h"
#include "core/defaults/core_defaults.h"
#include "core/ranges/forms_list_bytes.h"
#include "tests/support/test_device/device_routing.h"
#include "ui/app/resource_setup.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/form_choice.h"
#include "ui/controls/panel_list_ctrl.h"
#include "ui/panels/forms_panel.h"
#include "ui/panels/tests/panel_test_support.h"
#include "ui/widgets/tests/control_events.h"

// The printer's forms, ascending by id: a 1200 dpi job in automatic colour with the fixed screen
// accepts 4, 5, 8 and 10.
constexpr const char* sc_testFormsList =
    "4\tLetterhead\t10\tA4\t1200\t8\tColor\r\n"  // 10 pages
    "5\tInvoice\t25\tA4\t1200\t8\r\n"            // 25 pages, automatic colour
    "6\tGrey memo\t3\tA4\t1200\t8\tGray\r\n"
    "7\tDraft stamp\t2\tLetter\t600\t8\tColor\r\n"
    "8\tEmpty form\t0\tA4\t1200\t8\tColor\r\n"   // no pages
    "9\tFine screen\t4\tA3\t1200\t1\tColor\r\n"
    "10\tCover sheet\t1\tA4\t1200\t8\tColor\r\n";  // one page

class FormsPanelTest : public PanelGuiTest {
protected:
    static constexpr const char* sc_listPath = "/wcd/cgi-bin/get_archive_jobs.cgi";
    static constexpr const char* sc_thumbnailPath = "/wcd/cgi-bin/get_bitmap.cgi";
    static constexpr const char* sc_deletePath = "/wcd/cgi-bin/delete_archive_job.cgi";

    void SetUp() override
    {
        PanelGuiTest::SetUp();
        if (HasFatalFailure())
            return;
        EnsureApplicationResources();
        m_device = PdTestDevice::Get();
        ASSERT_NE(m_device, nullptr);
        ASSERT_TRUE(m_device->Reset());
        PdRouteToTestDevice(*m_device);
        m_scenario = m_device->DefaultHttpScenario();
        m_scenario.formsList = sc_testFormsList;
        ServePicture(PageImage());
        m_device->SetHttpScenario(m_scenario);

        m_model = &m_app->GetModel();
        m_savedModes = m_model->GetUiModeFlags();
        m_savedHost = m_model->GetHostData();
        m_model->GetHostData().SetHostName(wxString::FromUTF8("127.0.0.1"));
        m_model->GetHostData().Member<DtSnmpVersion>().SetVal(PdSnmpVersion_V12);
        m_model->GetHostData().Member<DtSnmpV12ReadCommunityName>().Set(m_device->Community().c_str());
        m_model->SetUiModeFlags(PdAppModel::UiModeFlags_t());
        m_model->GetCoreData() = PdGetCoreDefaults();
        // A 1200 dpi job in automatic colour with the fixed screen.
        Record().Member<DtResolution>().SetVal(PdResolution_1200dpi);
        Record().Member<DtColorMode>().SetVal(PdColorMode_Auto);
        Record().Member<DtScreeningMode>().SetVal(PdScreeningMode_Fixed);
        StartNewUndoStep();
        m_host = std::make_unique<TestPanelHost>(m_app);
    }
    void TearDown() override
    {
        if (PdTestUiApp* app = PdGetTestUiApp())
            app->SetPanelWindow("FormsPanel", nullptr);
        m_frame.reset();
        m_host.reset();
        if (m_model != nullptr) {
            m_model->SetUiModeFlags(m_savedModes);
            m_model->GetHostData() = m_savedHost;
            m_model->GetCoreData() = PdGetCoreDefaults();
        }
        PdUnrouteTestDevice();
        HostManager::SetValidState("127.0.0.1", true);
    }

    PdCoreData& Record() { return m_model->GetCoreData(); }
    // A change of another feature, so that the automatic undo of the next change does not set
    // back what an earlier change of the same feature made follow.
    void StartNewUndoStep() { m_model->Set<DtNumCopies>(Record().Member<DtNumCopies>().Val() == 2 ? 3 : 2); }

    // A page of a form as the printer pictures it: a white sheet with a letterhead band, a logo
    // and lines of text.
    static wxImage PageImage(const wxColour& band = wxColour(40, 90, 160))
    {
        wxImage page(170, 240);
        page.SetRGB(wxRect(0, 0, 170, 240), 255, 255, 255);
        page.SetRGB(wxRect(0, 0, 170, 30), band.Red(), band.Green(), band.Blue());
        page.SetRGB(wxRect(12, 40, 36, 36), 220, 120, 40);
        for (int line = 0; line < 12; ++line)
            page.SetRGB(wxRect(12, 92 + line * 11, line % 4 == 3 ? 90 : 146, 3), 150, 150, 150);
        page.SetRGB(wxRect(0, 236, 170, 4), band.Red(), band.Green(), band.Blue());
        return page;
    }
    // The printer's thumbnails from now on: this picture for every page and size.
    void ServePicture(const wxImage& picture)
    {
        wxMemoryOutputStream out;
        ASSERT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_PNG));
        std::string bytes(out.GetSize(), '\0');
        out.CopyTo(bytes.data(), bytes.size());
        ServeThumbnailBytes(bytes);
    }
    void ServeThumbnailBytes(const std::string& bytes)
    {
        PdHttpAnswer answer;
        answer.headers.push_back({"Content-Type", "image/png"});
        answer.body = bytes;
        m_scenario.documents[sc_thumbnailPath] = answer;
        if (m_device != nullptr)
            m_device->SetHttpScenario(m_scenario);
    }
    void SetScenario() { m_device->SetHttpScenario(m_scenario); }

    // The requests the printer received since the last call, by their target.
    std::vector<std::string> TakeTargets()
    {
        const std::vector<PdRecordedRequest> requests = m_device->Web().Requests();
        std::vector<std::string> targets;
        for (std::size_t i = m_seenRequests; i < requests.size(); ++i)
            targets.push_back(requests[i].target);
        m_seenRequests = requests.size();
        return targets;
    }
    static std::size_t CountPath(const std::vector<std::string>& targets, const std::string& path)
    {
        return static_cast<std::size_t>(std::count_if(targets.begin(), targets.end(), [&path](const std::string& t) {
            return t.compare(0, path.size(), path) == 0;
        }));
    }
    static std::string ThumbnailTarget(unsigned id, unsigned page, const char* size)
    {
        return std::string(sc_thumbnailPath) + "?job=" + std::to_string(id) + "&page=" + std::to_string(page) +
               "&type=" + size;
    }

    // The panel made by class name and loaded from its layout object, hidden and pre-initialised as
    // the main dialog makes it, and the panel the form choices find by name.
    FormsPanel* Load()
    {
        PanelPlacement placement;
        placement.hidden = true;
        placement.placed = [](Base4Panels* panel) { PdGetTestUiApp()->SetPanelWindow("FormsPanel", panel); };
        m_panel = MakeLayoutPanel<FormsPanel>(*m_host, "FormsPanel", false, placement);
        return m_panel;
    }
    // The first activation as the main dialog makes it.
    void Activate()
    {
        m_panel->Initialize();
        m_host->FindPanel("FormsPanel")->isInitialized = true;
        m_panel->Show();
        m_frame->SetClientSize(wxSize(760, 520));
        m_frame->Layout();
        m_panel->Activate(true);
        EXPECT_TRUE(RunUntilIdle(sc_stepIdleDeadline));
    }
    FormsPanel* LoadAndActivate()
    {
        if (Load() == nullptr)
            return nullptr;
        Activate();
        TakeTargets();
        return m_panel;
    }

    template <class T = wxWindow>
    T* Find(const char* name) const
    {
        return dynamic_cast<T*>(wxWindow::FindWindowByName(name, m_panel));
    }
    PdCcFormChoice* JobFormChoice() const { return Find<PdCcFormChoice>("FORMS_CH_JOBFORM"); }
    PdCcFormChoice* PrependChoice() const { return Find<PdCcFormChoice>("FORMS_CH_PREPEND"); }
    PdCcFormChoice* AppendChoice() const { return Find<PdCcFormChoice>("FORMS_CH_APPEND"); }
    PdCcListCtrl* List() const { return Find<PdCcListCtrl>("FORMS_LIST_FORMSPERPAGESETTINGS"); }
    PdCcTextCtrl* Password() const { return Find<PdCcTextCtrl>("FORMS_TXT_PASSWORD"); }
    static int ItemOfForm(const PdCcFormChoice* choice, std::uint32_t id)
    {
        for (unsigned int item = 0; item < choice->GetCount(); ++item) {
            const Communication::FormData* form = choice->GetFormData(item);
            if (form != nullptr && form->id == id)
                return static_cast<int>(item);
        }
        return wxNOT_FOUND;
    }
    // The user picks the form (none: "Off") in the choice.
    static void Choose(PdCcFormChoice* choice, std::uint32_t id)
    {
        choice->SetSelection(id == PdCcFormChoice::sc_noForm ? 0 : ItemOfForm(choice, id), true);
    }
    // A click on the button, as the toolkit reports it.
    static void Click(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }

    // The page-specific forms stored in the record.
    PdFormRanges_t StoredList()
    {
        PdFormRanges_t list;
        PdDecodeToList(Record().Member<DtPageSpecificForms>().Val(), DtPageSpecificForms::sc_count, list);
        return list;
    }
    // Each entry as "form:pages".
    static std::vector<std::string> Entries(const PdFormRanges_t& list)
    {
        std::vector<std::string> entries;
        for (const PdRangeOf<unsigned int>& entry : list)
            entries.push_back(std::to_string(entry.value) + ":" + PdRangesToString(entry.ranges, nullptr, nullptr));
        return entries;
    }
    static PdFormRanges_t MakeList(const std::vector<std::pair<unsigned int, std::string>>& entries)
    {
        PdFormRanges_t list;
        for (const auto& [form, pages] : entries) {
            PdPageRanges_t ranges;
            FormsPanel::ValidateFormsString(wxString::FromUTF8(pages), ranges);
            list.emplace_back(form, ranges);
        }
        return list;
    }
    // The list's rows as "name:pages".
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        const PdCcListCtrl* list = List();
        for (unsigned long row = 0; row < list->GetItemCount(); ++row)
            rows.push_back((list->GetItemText(row, 0) + ":" + list->GetItemText(row, 1)).utf8_string());
        return rows;
    }
    // The stored list set as the record's and the rows rebuilt from it, as after a refresh.
    void StoreAndRebuild(const PdFormRanges_t& list)
    {
        ASSERT_TRUE(m_panel->Pps2CoreData(list));
        StartNewUndoStep();
        m_panel->UpdateForms(PdFormsPanelAccess::UpdateForms_FromCache);
    }

    PdTestDevice* m_device = nullptr;
    PdHttpScenario m_scenario;
    std::size_t m_seenRequests = 0;
    PdAppModel* m_model = nullptr;
    PdAppModel::UiModeFlags_t m_savedModes;
    PdAppModel::HostData m_savedHost;
    std::unique_ptr<TestPanelHost> m_host;
    FormsPanel* m_panel = nullptr;
};
