#pragma once
// The base of every settings panel. It knows its main dialog and through it the application,
// declares the operations the main dialog calls over a panel's life, and ties the controls of its
// layout to features: controls, labels and unit labels are named PREFIX_KIND_FEATURE from the
// panel's base name, a control kind and the feature's name; the bind family finds a control of the
// layout and binds it, the prepare family finds it or creates it on a given parent (a row of the
// general panel), binds it and says how to place it.

#include <limits>
#include <list>
#include <type_traits>

#include <wx/event.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/string.h>

#include "app_model/listeners/bound_listeners.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"
#include "core/record/trait_reference.h"
#include "ui/controls/bindable.h"
#include "ui/widgets/extended_validators.h"
#include "ui/panels/general_panel_features.h"
#include "ui/panels/panel_icon.h"
#include "ui/panels/panel_host.h"
#include "ui/panels/prepare_control_data.h"
#include "util/base/shared_pointer.h"

class PdAppModel;
class PdUiContext;
class wxValidator;
// The bound controls a panel binds by default; each names its kind by GetControlBaseName().
class PdCcCheckBox;
class PdCcChoice;
class PdCcPasswordCtrl;
class PdCcRadioButton;
class PdCcRadioPanel;
class PdCcSpinCtrl;
class PdCcStaticText;
class PdCcTextCtrl;

// The label class a panel creates for a row of the general panel.
using PdPanelLabel_t = PdCcStaticText;

class Base4Panels : public wxPanel {
public:
    // The offers table's rows a panel lists as its own (GetShownFeatures): none, its rows but the
    // conditional ones, or all of them.
    enum class Offers_e : unsigned char { None, Unconditional, AndConditional };
    // What a panel states of itself, for the base's answers to stand for it: the base name of its
    // windows, the rows it lists, and its rows of bound controls (a PdFeatureRows<...>::Prepare,
    // feature_rows.h) that PrepareControl builds.
    struct Description {
        const char* baseName = "";
        Offers_e offers = Offers_e::None;
        bool (*prepareRows)(const Base4Panels& panel, CustomGeneralPanelFeature_e id, wxWindow* parent,
                            PrepareControlData& row) = nullptr;
    };

    Base4Panels();
    explicit Base4Panels(const Description& description);
    ~Base4Panels() override;
    Base4Panels(const Base4Panels&) = delete;
    Base4Panels& operator=(const Base4Panels&) = delete;

    void SetMainDialog(PdPanelHost* mainDialog) { m_mainDialog = mainDialog; }
    PdPanelHost* GetMainDialog() const { return m_mainDialog; }
    // The main dialog's application; null without a main dialog.
    PdUiContext* GetUiContext() const;
    // The main dialog's record of this panel says so; false without a main dialog or record.
    bool IsInitialized() const;

    // ---- Operations the main dialog and the general panel call ----
    // The panel's upper-case base name ("PAPER"): the description's.
    virtual wxString GetPanelBaseName() const;
    // Appends the panel's rows the flags ask for: the offers table's rows under the panel's run-time
    // class name that the description lists (each entry shown as the UI state shows its feature);
    // nothing without an application.
    virtual void GetShownFeatures(CustomGeneralPanelControlDatas_t& entries, PrepareFeatureFlags_t flags) const;
    // Builds the row of an id: on `parent` (the general panel), or on the own page without one. The
    // description's rows build it, and CompleteRow adds what the panel adds; empty for an id the
    // rows do not have, and without an application.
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
    // A new bound-control label (PdPanelLabel_t) on `parent`, or without one the layout's.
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

    // ---- Windows that follow features (base4panels_listeners.cpp) ----
    // The state a panel computes for windows from the record: 128 or 32, and optionally 512 or 2048.
    class UiFunctor;
    // What a panel's listener carries: the application and the windows it updates, and a functor.
    class NeedUiUpdateData;
    // Appends the features a drawing reads from the record.
    using UsageFunction_t = void (*)(const PdCoreData& record, std::list<PdDataTraitReference>& features);

    // The windows take the enabled and shown state of the features together: enabled (shown) while
    // one of them is, from the next notification on.
    void EnforceSameState(const std::list<PdDataTraitReference>& traits, wxWindow* window);
    void EnforceSameState(const std::list<PdDataTraitReference>& traits, const std::list<wxWindow*>& windows);
    void EnforceSameState(const PdDataTrait& trait, wxWindow* window);
    void EnforceSameState(const PdDataTrait& trait, const std::list<wxWindow*>& windows);
    // The window takes the state the functor computes, at once and after every notification.
    void BindUiFunctor(const std::list<PdDataTraitReference>& traits, wxWindow* window,
                       const TlSharedPointer<UiFunctor>& functor);
    void BindUiFunctor(const PdDataTrait& trait, wxWindow* window, const TlSharedPointer<UiFunctor>& functor);
    // The windows are repainted whenever the value of one of the features changes.
    void ConnectRepaintHandlers(const std::list<PdDataTraitReference>& traits, wxWindow* window);
    void ConnectRepaintHandlers(const std::list<PdDataTraitReference>& traits, const std::list<wxWindow*>& windows);
    // ... of the features the function lists for the record as it is now.
    void ConnectRepaintHandlers(UsageFunction_t usage, wxWindow* window);
    // The panel's method paints the window and its background is never erased; nothing without a
    // window or a method. Returns the window.
    template <class Panel>
    static wxWindow* ConnectPaintHandlers(wxWindow* window, void (Panel::*paint)(wxPaintEvent&), Panel* panel);
    // ... and the mouse method takes left clicks and double clicks; nothing without both methods.
    template <class Panel>
    static wxWindow* ConnectPaintHandlers(wxWindow* window, void (Panel::*paint)(wxPaintEvent&),
                                          void (Panel::*mouse)(wxMouseEvent&), Panel* panel);
    template <class Panel>
    wxWindow* ConnectPaintAndNeedRepaintHandlers(wxWindow* window, void (Panel::*paint)(wxPaintEvent&), Panel* panel,
                                                 UsageFunction_t usage)
    {
        ConnectPaintHandlers(window, paint, panel);
        ConnectRepaintHandlers(usage, window);
        return window;
    }
    // Swallows the event: neither handled further nor skipped.
    void EatEvent(wxEvent& event);

    // The listeners' methods, with the listener's own copy of the data.
    void OnFeatureChange4NeedUiUpdate(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data);
    void OnFeatureChange4UpdateByFunctor(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data);
    void OnFeatureChange4NeedRepaint(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data);

    // Small objects that remember the extra arguments of one prepare call and the icon alignments
    // the panel's PrepareControl places a row's icon with (base4panels_wrappers.h).
    class PrepareControlWrapper;
    class PrepareControlWrapperChoice;
    class PrepareControlWrapperCheckBox;
    class PrepareControlWrapperText;
    class PrepareControlWrapperPassword;
    class PrepareControlWrapperSpin;
    class PrepareControlWrapperRadioPanel;
    class PrepareControlWrapperLabel;

    // ---- Binding controls of the panel's own layout ----
    // Each finds the control of class Control named for the feature and binds it to `trait` with
    // the panel's application and the feature's label; the control, or null when there is none.
    template <class Control = PdCcChoice, class Dt>
    Control* BindChoice(const wxString& featureName, const Dt& trait) const;
    template <class Control = PdCcCheckBox, class Dt>
    Control* BindCheckBox(const wxString& featureName, const Dt& trait) const;
    template <class Control = PdCcRadioPanel, class Dt>
    Control* BindRadioPanel(const wxString& featureName, const Dt& trait) const;
    // Without limits: no minimum, the largest maximum, no validator.
    template <class Control = PdCcTextCtrl, class Dt>
    Control* BindText(const wxString& featureName, const Dt& trait) const;
    template <class Control = PdCcTextCtrl, class Dt>
    Control* BindText(const wxString& featureName, const Dt& trait, unsigned long minLength, unsigned long maxLength,
                      const wxValidator* validator) const;
    // With the shared validator of the kind.
    template <class Control = PdCcTextCtrl, class Dt>
    Control* BindText(const wxString& featureName, const Dt& trait, unsigned long minLength, unsigned long maxLength,
                      TlExtendedValidators_e kind) const
    {
        return BindText<Control>(featureName, trait, minLength, maxLength,
                                 static_cast<const wxValidator*>(TlGetExtendedValidator(kind)));
    }
    template <class Control = PdCcPasswordCtrl, class Dt>
    Control* BindPassword(const wxString& featureName, const Dt& trait, unsigned long minLength,
                          unsigned long maxLength, const wxValidator* validator, unsigned long repeatTextId) const;
    template <class Control = PdCcPasswordCtrl, class Dt>
    Control* BindPassword(const wxString& featureName, const Dt& trait, unsigned long minLength,
                          unsigned long maxLength, TlExtendedValidators_e kind, unsigned long repeatTextId) const
    {
        return BindPassword<Control>(featureName, trait, minLength, maxLength,
                                     static_cast<const wxValidator*>(TlGetExtendedValidator(kind)), repeatTextId);
    }
    // Four or eight format numbers, passed to the spin's binding with the feature's unit label.
    template <class Control = PdCcSpinCtrl, class Dt, class... Numbers>
    Control* BindSpin(const wxString& featureName, const Dt& trait, Numbers... numbers) const;
    // The button of the feature's option `value`, named with the option's name in upper case (no
    // option part for a value outside the choices), bound to that value without a label.
    template <class Control = PdCcRadioButton, class Dt>
    Control* BindRadioButton(const wxString& featureName, const Dt& trait, long value) const;

    // The panel's own listener receives the control's events after the control's binding does;
    // nothing without a control.
    static void BindAllEvents(PdCcBindable* bindable, const TlSharedPointer<PdCcBindable::EventListener>& listener);

    // ---- Preparing controls for placement ----
    // Each finds the control in the layout (no parent) or creates it on `parent`, binds it and
    // says how to place it; an empty result when there is no control.
    template <class Control = PdCcChoice, class Dt>
    PrepareControlData PrepareChoice(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent);
    }
    template <class Control, class Dt>
    PrepareControlData PrepareChoiceEx(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent);
    }
    template <class Control = PdCcCheckBox, class Dt>
    PrepareControlData PrepareCheckBox(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent);
    }
    // Without limits: no minimum, the largest maximum, no validator.
    template <class Control = PdCcTextCtrl, class Dt>
    PrepareControlData PrepareText(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return PrepareTextEx<Control>(featureName, trait, parent, 0, std::numeric_limits<unsigned long>::max(),
                                      static_cast<const wxValidator*>(nullptr));
    }
    template <class Control = PdCcTextCtrl, class Dt>
    PrepareControlData PrepareText(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                   unsigned long minLength, unsigned long maxLength,
                                   const wxValidator* validator) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent, minLength, maxLength, validator);
    }
    // With the shared validator of the kind.
    template <class Control = PdCcTextCtrl, class Dt>
    PrepareControlData PrepareText(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                   unsigned long minLength, unsigned long maxLength, TlExtendedValidators_e kind) const
    {
        return PrepareTextEx<Control>(featureName, trait, parent, minLength, maxLength,
                                      static_cast<const wxValidator*>(TlGetExtendedValidator(kind)));
    }
    template <class Control, class Dt>
    PrepareControlData PrepareTextEx(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                     unsigned long minLength, unsigned long maxLength,
                                     const wxValidator* validator) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent, minLength, maxLength, validator);
    }
    template <class Control = PdCcPasswordCtrl, class Dt>
    PrepareControlData PreparePassword(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                       unsigned long minLength, unsigned long maxLength,
                                       const wxValidator* validator, unsigned long repeatTextId) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent, minLength, maxLength, validator,
                                              repeatTextId);
    }
    template <class Control = PdCcSpinCtrl, class Dt, class... Numbers>
    PrepareControlData PrepareSpin(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                   Numbers... numbers) const;
    template <class Control, class Dt, class... Numbers>
    PrepareControlData PrepareSpinEx(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                     Numbers... numbers) const
    {
        return PrepareSpin<Control>(featureName, trait, parent, numbers...);
    }
    template <class Control = PdCcRadioPanel, class Dt>
    PrepareControlData PrepareRadioPanel(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent);
    }
    // A bound static text (the page-size text among them).
    template <class Control = PdCcStaticText, class Dt>
    PrepareControlData PrepareLabel(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent);
    }
    template <class Control, class Dt>
    PrepareControlData PrepareLabelEx(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return PrepareFeature<Control, false>(featureName, trait, parent);
    }

    // The row's constraint icon beside its control, bound to the whole feature and added to the
    // row's icons; its parent window owns it. Nothing without a control or an application.
    void AddRowIcon(const PdDataTrait& trait, PdConstraintIconAlignment_t alignment, PrepareControlData& data) const;
    // A row made on the general panel (a parent given) takes the row's text as its label, kept in
    // the language; nothing without a parent, a label or a text.
    void LocalizeRowLabel(CustomGeneralPanelFeature_e id, wxWindow* parent, const PrepareControlData& data) const;

    // The refresh button of a row that shows a device list, placed and bound as the row's control
    // is: on `parent` a new button with the refresh picture right of the control, without one the
    // layout's button of that name (null when there is none). Its click goes to the handler while
    // the row has a control, and it is enabled and shown with the feature
    // (base4panels_refresh_button.h).
    template <class Dt, class Panel, class Event, class Handler>
    PdCcBitmapButton* AddAndBindRefreshButton(const Dt& trait, wxWindow* parent, PrepareControlData& data,
                                              const wxString& buttonName, void (Panel::*handler)(Event&),
                                              Handler* handlerObject);
    // A refresh button's click: outside read-only mode the model reads the device list again
    // (`update`) under the busy cursor, the clicked window disabled meanwhile. Nothing without an
    // application.
    void RefreshDeviceList(wxEvent& event, bool (PdAppModel::*update)());

protected:
    // What the panel adds to a row its description's rows built for the id (a button beside the
    // control, another control, an icon's hook); nothing here.
    virtual void CompleteRow(CustomGeneralPanelFeature_e id, wxWindow* parent, PrepareControlData& row);
    // The general panel's customised rows; nothing here.
    virtual void GetCustomizedFeatureList(CustomGeneralPanelControlDatas_t& entries) const;
    // Finishes the open cell editors of the panel's list controls, each as its kind says (a text
    // is accepted, a choice cancelled).
    void CallFinishControlOfAllPdCcListCtrl();
    bool IsGeneralPanel() const;

private:
    wxWindow* FindInPanel(const wxString& name, wxClassInfo* classInfo) const;
    // The bind family's one step: find, then bind with the label and the extras.
    template <class Control, class Dt, class... Extras>
    Control* BindFound(const wxString& featureName, const Dt& trait, Extras... extras) const;
    using ListenerMethod_t = void (Base4Panels::*)(CoreDataUpdateFlags_t, NeedUiUpdateData&);
    void BindPanelListener(const std::list<PdDataTraitReference>& traits, ListenerMethod_t method,
                           const NeedUiUpdateData& data);
    // The prepare family's one algorithm; with the unit label for spins.
    template <class Control, bool WithUnitLabel, class Dt, class... Extras>
    PrepareControlData PrepareFeature(const wxString& featureName, const Dt& trait, wxWindow* parent,
                                      Extras... extras) const;
    // Creates the control on the parent with the name and style of its kind.
    template <class T>
    static bool CreateOn(T* control, wxWindow* parent, const wxString& name, long style);

    PdPanelHost* m_mainDialog = nullptr;
    Description m_description;

    wxDECLARE_DYNAMIC_CLASS(Base4Panels);
};

#include "ui/panels/base4panels_listeners.h"
#include "ui/panels/base4panels_creation.h"
#include "ui/panels/base4panels_binding.h"
#include "ui/panels/base4panels_wrappers.h"
#include "ui/panels/base4panels_refresh_button.h"
