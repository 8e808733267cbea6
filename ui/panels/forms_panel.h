#pragma once
// The forms panel ("FORMS"): the job printed over forms stored on the printer. One form for every
// page, one put before and one after the job (the three form choices), how a form is laid onto the
// pages and a page-repeat mode, and a list that gives forms to page ranges of the job
// (DtPageSpecificForms with its three companions; forms_page_specific_list.cpp). The panel keeps
// the printer's forms as the form choices' cache, filters them by the job's resolution, colour
// mode and screening, previews one form page by page, copies a page to the clipboard and deletes
// a stored form unlocked by its password, which leaves the panel only enciphered.
//
// The form choices find the panel by its class name, "FormsPanel", through the UI context.

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>
#include <wx/weakref.h>

#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_range.h"
#include "ui/controls/form_choice.h"
#include "ui/panels/base4panels.h"

class PdCcListCtrl;
class PdCcSlider;
class PdCcSuccessFailurePanel;
class PdCcTextCtrl;
class TlCcListCtrlEvent;
class wxButton;
class wxScrolledWindow;
class wxStaticText;

class FormsPanel : public Base4Panels, public PdFormsPanelAccess {
public:
    using FormData = Communication::FormData;
    using FormDatas = Communication::FormDatas;

    // The form being previewed, a copy of its own, and the page image fetched for it.
    class FormPreview {
    public:
        // A form is held and it has pages.
        bool IsValid() const { return m_form != nullptr && m_form->pageCount != 0; }
        // The same form (by id) keeps its copy and image and takes the new source only; another
        // form, or none, drops both, and a form given is copied with a new empty image.
        void SetPreviewData(const FormData* form, wxWindow* source);
        void Invalidate();
        const FormData* GetFormData() const { return m_form.get(); }
        wxImage* GetImage() const { return m_image.get(); }
        // The control the form was chosen in: one of the panel's three choices, its list, or none.
        wxWindow* GetSourceOfPreview() const { return m_source; }

    private:
        wxWeakRef<wxWindow> m_source;
        std::unique_ptr<FormData> m_form;
        std::unique_ptr<wxImage> m_image;
    };

    // Base name "FORMS"; the rows of the offers table: 421, 426, 433 and 438 for both, 427 for the
    // general panel.
    FormsPanel();
    ~FormsPanel() override;

    // ---- The panel base's operations ----
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    void Initialize() override;
    // Asks the printer on every activation; the first previews the first form chosen anywhere.
    void Activate(bool firstActivation) override;
    // The preview as on the first activation (the rows followed the record's notification).
    void SettingsLoaded(bool flag) override;
    // Asks the printer when nothing is cached; hides the panel in the plug-in mode, otherwise the
    // choices and the list follow the job's resolution, screening and colour mode from now on.
    void PreInitialize() override;
    // The rows' features and the page-specific forms.
    void GetPanelButtonFeatures(std::list<PdDataTraitReference>& features) override;
    // The image panel as large as the page image and shown, or hidden without one; the scrolled
    // window then fits its content.
    virtual void AdjustScrollbars();

    // ---- What the form choices and the list ask of the panel ----
    const FormDatas& GetFormsCache() const override { return m_forms; }
    bool AcceptedByFilter(const FormData* form, PdResolution_e resolution, PdColorMode_e colorMode,
                          PdScreeningMode_e screeningMode) const override;
    // From the cache (0) or after asking the printer (1): the choices refill, the list is rebuilt
    // from the record, and the preview is taken again from where it came from.
    void UpdateForms(UpdateForms_e kind) override;
    void UpdatePreviewData(const FormData* form, wxWindow* source) override;
    PdResolution_e GetCurrentResolution() const;
    PdColorMode_e GetCurrentColorMode() const;
    PdScreeningMode_e GetCurrentScreeningMode() const;
    const FormPreview& GetPreview() const { return m_preview; }

    // The first form of the cache with the id; null for none and for the id of no form.
    static const FormData* FindForm(const FormDatas& forms, std::uint32_t id);
    // "page / maximum".
    static wxString FormattedPageNumberString(unsigned long page, unsigned long maximum);

    // ---- The page-specific list (forms_page_specific_list.cpp) ----
    // The page text of a cell normalised (pages 1 to 9999, any number of them) with its ranges.
    static wxString ValidateFormsString(const wxString& text, PdPageRanges_t& ranges);
    // The rows that carry a form, in row order, with the ranges of their pages cells.
    PdFormRanges_t View2List() const;
    // Ends an open cell edit and stores the rows.
    void Pps2CoreData();
    // Stores the list with the job's resolution, screening and colour mode as its companions
    // (2, 2, 3 for an empty list); the list itself is left out of the change when its bytes are
    // the record's. A list too long for the record is not stored: every row turns red and false
    // is returned.
    bool Pps2CoreData(const PdFormRanges_t& list);
    // Every row in the window colour while the stored list can be written as the printer-language
    // text, else red.
    void UpdateFormsPpsValidity();
    // The form of the last row whose pages are valid; null when none is.
    const FormData* GetLastValidPpsFormsData() const;

private:
    // The windows of the layout, found and localised in Initialize.
    void FindLayoutWindows();
    template <class Dt>
    PrepareControlData PrepareFormChoice(const wxString& stem, wxWindow* parent);
    // The own choice that edits the feature a form choice of the general panel edits; the choice
    // itself otherwise.
    wxWindow* OwnSourceOf(wxWindow* source) const;
    bool IsReadOnlyOrPlix() const;
    const FormData* SelectedFormOf(const PdCcFormChoice* choice) const;
    void PreviewFirstValidFormData();
    // Fetches the page into the preview's image; the image is kept when the fetch or the picture
    // fails.
    void GetPreviewForCurrentForm(unsigned long page);
    bool FetchPage(const FormData& form, unsigned long page, bool preview, wxImage& image) const;
    void UpdateDeleteButtonState();
    void OnFilterFeaturesChanged(CoreDataUpdateFlags_t flags);

    void OnGather(wxCommandEvent& event);
    void OnSetFocusToForm(wxFocusEvent& event);
    void OnCurrentPageChange(wxEvent& event);
    void OnCopy2Clipboard(wxCommandEvent& event);
    void OnDeleteForm(wxCommandEvent& event);
    void OnPasswordChanged(wxCommandEvent& event);
    void OnDrawPreview(wxPaintEvent& event);
    void OnDrawBackground(wxEraseEvent& event);
    void OnDrawPrintPattern(wxPaintEvent& event);

    // ---- The page-specific list (forms_page_specific_list.cpp) ----
    void InitializePpsList();
    // Step 4 of UpdateForms: the rows from the record, entries the filter now rejects dropped.
    void RebuildPpsList();
    void OnLeftDown_FormsPerPageSettings(wxMouseEvent& event);
    void OnText_FormsPerPageSettings(TlCcListCtrlEvent& event);
    void OnChoice_FormsPerPageSettings(TlCcListCtrlEvent& event);
    // Colours the fully visible rows but the edited one by what typing `pages` would leave them.
    void ColorRowsAgainst(unsigned long editedRow, const PdPageRanges_t& pages);
    // The pages of the edited row taken away from every other row; rows left without pages go.
    void FinishPagesEdit(unsigned long row, const wxString& text);
    void FinishFormChoice(unsigned long row, const FormData* chosen);
    const FormData* RowForm(unsigned long row) const;
    // The row's form becomes an own copy of `form` (none: the row carries no form).
    void SetRowForm(unsigned long row, const FormData* form);
    void DeleteRow(unsigned long row);
    void ColorAllRows(const wxColour& colour);

    FormDatas m_forms;
    FormPreview m_preview;
    // While non-zero, UpdatePreviewData does nothing: a refresh is running.
    unsigned int m_updateCounter = 0;
    bool m_columnWidthsSet = false;
    long m_formColumn = -1;
    long m_pagesColumn = -1;
    // The forms the list's rows carry; the list only points at them.
    std::vector<std::unique_ptr<FormData>> m_rowForms;

    PdCcSuccessFailurePanel* m_resultPanel = nullptr;
    wxButton* m_gatherButton = nullptr;
    PdCcFormChoice* m_jobFormChoice = nullptr;
    PdCcFormChoice* m_prependChoice = nullptr;
    PdCcFormChoice* m_appendChoice = nullptr;
    wxWindow* m_printPatternPreview = nullptr;
    PdCcListCtrl* m_list = nullptr;
    wxStaticText* m_formNameLabel = nullptr;
    wxScrolledWindow* m_scroll = nullptr;
    wxWindow* m_imagePanel = nullptr;
    PdCcSlider* m_slider = nullptr;
    wxStaticText* m_pageNumberValue = nullptr;
    wxStaticText* m_pageSizeValue = nullptr;
    wxStaticText* m_resolutionValue = nullptr;
    wxStaticText* m_colorModeValue = nullptr;
    wxStaticText* m_screenTypeValue = nullptr;
    wxButton* m_copyButton = nullptr;
    wxButton* m_deleteButton = nullptr;
    PdCcTextCtrl* m_password = nullptr;

    wxDECLARE_DYNAMIC_CLASS(FormsPanel);
};
