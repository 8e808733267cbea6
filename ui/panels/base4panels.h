#pragma once
// The base of every settings panel. It knows its main dialog and through it the application,
// declares the operations the main dialog calls over a panel's life, and ties the controls of its
// layout to features: controls, labels and unit labels are named PREFIX_KIND_FEATURE from the
// panel's base name, a control kind and the feature's name; the bind family finds a control of the
// layout and binds it, the prepare family finds it or creates it on a given parent (a row of the
// general panel), binds it and says how to place it.

#include <list>
#include <type_traits>

#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/string.h>

#include "core/record/trait_reference.h"
#include "ui/panels/general_panel_features.h"
#include "ui/panels/panel_host.h"
#include "ui/panels/prepare_control_data.h"

class PrinterDriverApp;

// The label class a panel creates for a row of the general panel.
using PdPanelLabel_t = wxStaticText;

class Base4Panels : public wxPanel {
public:
    Base4Panels();
    ~Base4Panels() override;
    Base4Panels(const Base4Panels&) = delete;
    Base4Panels& operator=(const Base4Panels&) = delete;

    void SetMainDialog(PdPanelHost* mainDialog) { m_mainDialog = mainDialog; }
    PdPanelHost* GetMainDialog() const { return m_mainDialog; }
    // The main dialog's application; null without a main dialog.
    PrinterDriverApp* GetPrinterDriver() const;
    // The main dialog's record of this panel says so; false without a main dialog or record.
    bool IsInitialized() const;

    // ---- Operations the main dialog and the general panel call ----
    // The panel's upper-case base name ("PAPER"); empty here.
    virtual wxString GetPanelBaseName() const;
    // Appends the panel's rows the flags ask for; nothing here.
    virtual void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const;
    // Builds the row of an id: on `parent` (the general panel), or on the own page without one.
    // Empty here and for an id the panel does not list.
    virtual PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                              const CustomGeneralPanelControlDatas_t& entries);
    // First activation: with an application, PrepareControl for each own-page row in order.
    virtual void Initialize();
    virtual void Deactivate();
    virtual void Activate(bool firstActivation);
    virtual void SettingsLoaded(bool flag);
    virtual void Uninitialize();
    // After the layout was loaded and the panel hidden: the icon on the panel's toolbar button.
    virtual void PreInitialize();
    // The features behind the panel's toolbar button: those of its own-page rows (the general
    // panel's: of its customised rows), in order, duplicates kept.
    virtual void GetPanelButtonFeatures(std::list<PdDataTraitReference>& features);

    // Delivers the pending edits of the panel's controls: open cell editors finish, and a focused
    // text field inside the panel loses the keyboard focus.
    void PrepareForMajorDataChange();

    // ---- Naming ----
    wxString MakeFeatureControlName(const wxString& featureName, const wxString& controlBaseName) const;
    wxString MakeFeatureLabelName(const wxString& featureName) const;
    wxString MakeFeatureUnitLabelName(const wxString& featureName) const;
    static wxString MakeFeatureRadioButtonOptionName(const wxString& featureName, const wxString& optionName);

    // ---- Lookup and creation ----
    wxStaticText* GetFeatureLabel(const wxString& featureName) const;
    wxStaticText* GetFeatureUnitLabel(const wxString& featureName) const;
    // A new label on `parent`, or without one the layout's.
    wxStaticText* PrepareFeatureLabel(const wxString& featureName, wxWindow* parent) const;
    wxStaticText* PrepareFeatureUnitLabel(const wxString& featureName, wxWindow* parent) const;

    // A control of class T made on `parent`; null for no parent.
    template <class T>
    static T* CreateControl(wxWindow* parent);
    // With a parent a new T on it; without, the panel's window of class T named for the feature.
    template <class T>
    T* PrepareControl(const wxString& featureName, wxWindow* parent) const;

    // The window of class T named `name` inside the panel, depth first; null when none.
    template <class T>
    T* FindInPanel(const wxString& name) const
    {
        return static_cast<T*>(FindInPanel(name, wxCLASSINFO(T)));
    }

protected:
    // The general panel's customised rows; nothing here.
    virtual void GetCustomizedFeatureList(CustomGeneralPanelControlDatas_t& entries) const;
    // Finishes the open cell editors of the panel's list controls.
    void CallFinishControlOfAllPdCcListCtrl() {}
    bool IsGeneralPanel() const;

private:
    wxWindow* FindInPanel(const wxString& name, wxClassInfo* classInfo) const;
    // Creates the control on the parent with the name and style of its kind.
    template <class T>
    static bool CreateOn(T* control, wxWindow* parent, const wxString& name, long style);

    PdPanelHost* m_mainDialog = nullptr;

    wxDECLARE_DYNAMIC_CLASS(Base4Panels);
};

#include "ui/panels/base4panels_creation.h"
