#pragma once
// What the bound controls, the panels and their listeners ask of the application: the model with
// its working record, the texts of the current language, and the bookkeeping that keeps labels,
// listeners and the formats of length fields in step with a change of the language or the measure
// unit. The settings application is one; the GUI tests of the controls, panels and dialogs run on a
// small one over a model of their own.

#include "app_model/app_model.h"
#include "core/record/core_data.h"
#include "ui/controls/localization_listeners.h"
#include "ui/controls/measure_unit_listeners.h"
#include "ui/widgets/text_ctrl.h"

#include <wx/event.h>
#include <wx/string.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdint>
#include <list>
#include <vector>

class PdCcSpinCtrl;

class PdUiContext {
public:
    // The texts that say why a field is shown red: empty, too short or too long (followed by the
    // length), a repetition that differs from its password.
    static constexpr std::uint64_t sc_fieldEmptyTextId = 2008;
    static constexpr std::uint64_t sc_fieldTooShortTextId = 2009;
    static constexpr std::uint64_t sc_fieldTooLongTextId = 2010;
    static constexpr std::uint64_t sc_passwordMismatchTextId = 2011;

    // The model outlives the context. The context takes the model's setting-change hook while it
    // lives: a change of the language or the measure unit reaches the windows through it; and it
    // gives the fields shown red the words of their tooltips in the current language.
    explicit PdUiContext(PdAppModel& model);
    virtual ~PdUiContext();
    PdUiContext(const PdUiContext&) = delete;
    PdUiContext& operator=(const PdUiContext&) = delete;

    PdAppModel& GetModel() { return m_model; }
    const PdAppModel& GetModel() const { return m_model; }
    // The working record.
    PdCoreData& GetCoreData() { return m_model.GetCoreData(); }
    const PdCoreData& GetCoreData() const { return m_model.GetCoreData(); }
    const PdInstallableOptions& GetInstallableOptions() const { return m_model.GetInstallableOptions(); }
    // Whether the main dialog exists and has finished building itself: the constraint icons made
    // while it is being built decide nothing before.
    virtual bool IsMainDialogInitializationFinished() const { return false; }
    // The main dialog's panel of that class name, through which a control reaches what the panel
    // keeps (the form choices the forms panel's cache); null without a main dialog or such a panel.
    virtual wxWindow* FindPanelWindow(const wxString& /*className*/) { return nullptr; }

    // ---- Localisation (localization_listeners.cpp) ----
    // The text of the id in the current language.
    wxString Localize(std::uint64_t textId) const { return m_model.Localize(static_cast<unsigned long>(textId)); }
    // Gives the window the text of the id as its label, keeps it registered until the window is
    // destroyed, and returns it; null gives null.
    wxWindow* AutoLocalize(wxWindow* window, std::uint64_t textId);
    // Registers the listener (an equal entry only once) until one of its windows is destroyed,
    // calls it at once when asked, and returns the text of the id; a null listener registers
    // nothing and gives the empty text.
    wxString BindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener, bool callNow,
                                      std::uint64_t textId);
    // Drops every registration of the listener; a null listener drops nothing.
    void UnbindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener);
    const std::list<LanguageListener>& GetLanguageListeners() const { return m_languageListeners; }
    // Appends a column titled with the text and keeps its title in the language; the column's
    // index, or -1 for a null list.
    long AddColumnAndAutoLocalize(PdLocalizedList* list, std::uint64_t textId, int alignment);
    // Makes the item the list's trailer with the text, kept in the language; a null list does nothing.
    void AddTrailerAndAutoLocalize(PdLocalizedList* list, std::uint64_t textId, int trailerItem);
    // Relabels every registration in order, skipping those whose window is going or whose column
    // is gone; the lists whose column titles changed.
    std::list<PdLocalizedList*> UpdateBoundLanguageListeners();
    // The one functor per context that rebuilds the paper lists after a language change; each
    // panel that shows paper names binds it, and it stays while the context lives.
    TlSharedPointer<LocalizationListener> MakeLocalizationChangeFunctorForPaperNames();
    // In PLIX mode 2 (no printer) the paper lists are rebuilt in the new language; else nothing.
    void ReLocalizePaperNames(PdUiContext* context, std::uint64_t textId);

    // ---- Measure units (localization_listeners.cpp) ----
    // Registers a length spin control with its formats (factor: the feature's units per
    // millimetre); a control registered already gets the new formats and is reformatted at once,
    // a new one only when the current unit is not the one it shows. Null does nothing.
    void AddMeasureUnitListener(PdCcSpinCtrl* control, bool showsMetric, unsigned long factor,
                                unsigned long metricUnitLabel, unsigned long metricStep, unsigned long metricMinDecimals,
                                unsigned long metricMaxDecimals, unsigned long imperialUnitLabel,
                                unsigned long imperialStep, unsigned long imperialMinDecimals,
                                unsigned long imperialMaxDecimals);
    // Brings one entry (null: every entry) to the current unit, dropping entries whose control is
    // going on the way.
    void UpdateMeasureUnitListeners(std::list<MeasureUnitListener>::iterator* one);
    const std::list<MeasureUnitListener>& GetMeasureUnitListeners() const { return m_measureUnitListeners; }

protected:
    // A language change is about to relabel the windows under the top window (frozen for it).
    virtual void BeforeRelabelling(wxWindow* /*top*/) {}

private:
    // True when the entry was there already (or replaced a nearly identical one).
    bool AddLanguageListenerItem(const LanguageListener& entry);
    void UpdateLanguageListenerWindow(const LanguageListener& entry);
    void OnLanguageListenerItemDying(wxWindowDestroyEvent& event);
    // Lays out the relabelled windows, the sizers that hold them and those sizers' windows, each once.
    void LayOutRelabelled(const std::vector<wxWeakRef<wxWindow>>& windows);
    void OnMeasureItemDying(wxWindowDestroyEvent& event);
    // The windows' part of a language or unit change (the model's setting-change hook).
    void OnSettingChange(const PdDataTrait& setting, PdAppModel::SettingChangeStep_e step);
    // Why a field is red, in the current language.
    wxString FieldProblemText(TlFieldProblem_e problem, std::uint64_t limit) const;

    PdAppModel& m_model;
    std::list<LanguageListener> m_languageListeners;
    std::list<MeasureUnitListener> m_measureUnitListeners;
    // Relabelling passes running, and the windows destroyed while they ran.
    int m_relabelDepth = 0;
    std::vector<const wxWindow*> m_windowsGoneDuringRelabel;
    // The top window frozen while a language change relabels it.
    wxWeakRef<wxWindow> m_frozenForLanguage;
    TlSharedPointer<LocalizationListener> m_paperNamesFunctor;
    // The fields' words before this context gave its own, given back when it goes.
    TlFieldProblemTexts_t m_previousFieldProblemTexts;
};
