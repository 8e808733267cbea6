// The UI context's language and measure-unit bookkeeping: labels, listeners and list texts
// registered with a text id and length spin controls registered with their formats, each dropped
// when a window it names is destroyed.

#include "ui/controls/localization_listeners.h"

#include "ui/controls/ui_context.h"

#include "ui/controls/bound_spin_ctrl.h"
#include "ui/widgets/window_helpers.h"

#include <wx/window.h>

#include <algorithm>
#include <utility>
#include <vector>

wxWindow* PdUiContext::AutoLocalize(wxWindow* window, std::uint64_t textId)
{
    if (window == nullptr)
        return nullptr;
    LanguageListener entry;
    entry.kind = LanguageListener::Label;
    entry.window = window;
    entry.textId = textId;
    TlVerifiedSetLabel(window, Localize(textId));
    UpdateLanguageListenerWindow(entry);
    AddLanguageListenerItem(entry);
    return window;
}

wxString PdUiContext::BindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener,
                                                    bool callNow, std::uint64_t textId)
{
    if (!listener)
        return wxString();
    LanguageListener entry;
    entry.kind = LanguageListener::Functor;
    entry.listener = listener;
    entry.textId = textId;
    UpdateLanguageListenerWindow(entry);
    AddLanguageListenerItem(entry);
    const wxString text = Localize(textId);
    if (callNow)
        (*listener)(this, textId);
    return text;
}

TlSharedPointer<LocalizationListener> PdUiContext::MakeLocalizationChangeFunctorForPaperNames()
{
    if (!m_paperNamesFunctor)
        m_paperNamesFunctor = PdNewMemberListener<LocalizationListener>(this, &PdUiContext::ReLocalizePaperNames);
    return m_paperNamesFunctor;
}

void PdUiContext::ReLocalizePaperNames(PdUiContext* context, std::uint64_t /*textId*/)
{
    if (context != nullptr && context->GetModel().GetPlixMode() == 2)
        context->GetModel().UpdatePapers();
}

void PdUiContext::UnbindLocalizationListener(const TlSharedPointer<LocalizationListener>& listener)
{
    if (!listener)
        return;
    m_languageListeners.remove_if([&listener](const LanguageListener& entry) {
        return entry.kind == LanguageListener::Functor && entry.listener.get() == listener.get();
    });
}

bool PdUiContext::AddLanguageListenerItem(const LanguageListener& entry)
{
    for (LanguageListener& registered : m_languageListeners) {
        if (registered == entry)
            return true;
        if (registered.IsNearlyIdentical(entry)) {
            registered = entry;
            return true;
        }
    }
    m_languageListeners.push_back(entry);
    return false;
}

void PdUiContext::UpdateLanguageListenerWindow(const LanguageListener& entry)
{
    if (!entry.IsValid())
        return;
    // Unbound first, so that a window registered many times has the handler once.
    const auto watch = [this](wxWindow* window) {
        window->Unbind(wxEVT_DESTROY, &PdUiContext::OnLanguageListenerItemDying, this);
        window->Bind(wxEVT_DESTROY, &PdUiContext::OnLanguageListenerItemDying, this);
    };
    if (entry.window != nullptr)
        watch(entry.window);
    if (entry.listener)
        for (wxWindow* window : entry.listener->GetWindows())
            if (window != nullptr && window != entry.window)
                watch(window);
}

void PdUiContext::OnLanguageListenerItemDying(wxWindowDestroyEvent& event)
{
    event.Skip();
    // A window's destruction passes on to every window above it; each registered window hears its
    // own, so one heard from below names no entry of this window.
    const wxWindow* window = event.GetPropagatedFrom() == nullptr ? event.GetWindow() : nullptr;
    if (window == nullptr)
        return;
    m_languageListeners.remove_if([window](const LanguageListener& entry) { return entry.HasWindow(window); });
    if (m_relabelDepth > 0)
        m_windowsGoneDuringRelabel.push_back(window);
}

long PdUiContext::AddColumnAndAutoLocalize(PdLocalizedList* list, std::uint64_t textId, int alignment)
{
    if (list == nullptr)
        return -1;
    LanguageListener entry;
    entry.kind = LanguageListener::ListColumn;
    entry.window = dynamic_cast<wxWindow*>(list);
    entry.column = list->AddLocalizedColumn(Localize(textId), alignment);
    entry.textId = textId;
    UpdateLanguageListenerWindow(entry);
    AddLanguageListenerItem(entry);
    return static_cast<long>(entry.column);
}

void PdUiContext::AddTrailerAndAutoLocalize(PdLocalizedList* list, std::uint64_t textId, int trailerItem)
{
    if (list == nullptr)
        return;
    list->SetTrailerItem(trailerItem, Localize(textId));
    LanguageListener entry;
    entry.kind = LanguageListener::ListTrailer;
    entry.window = dynamic_cast<wxWindow*>(list);
    entry.textId = textId;
    UpdateLanguageListenerWindow(entry);
    AddLanguageListenerItem(entry);
}

std::list<PdLocalizedList*> PdUiContext::UpdateBoundLanguageListeners()
{
    std::list<PdLocalizedList*> relabelledLists;
    const auto living = [](const LanguageListener& entry) {
        return entry.window != nullptr && !entry.window->IsBeingDeleted();
    };
    // A functor may register or drop entries, or destroy windows, while it runs: the walk goes
    // over a copy and skips the entries of windows destroyed since it began.
    const std::list<LanguageListener> entries = m_languageListeners;
    // The windows whose label changed are laid out once the walk is over, each holder once: laid
    // out after each label, a page of many labels would be laid out (and its wrapping labels
    // wrapped) once per label.
    std::vector<wxWeakRef<wxWindow>> relabelled;
    ++m_relabelDepth;
    for (const LanguageListener& entry : entries) {
        if (std::any_of(m_windowsGoneDuringRelabel.begin(), m_windowsGoneDuringRelabel.end(),
                        [&entry](const wxWindow* gone) { return entry.HasWindow(gone); }))
            continue;
        switch (entry.kind) {
        case LanguageListener::Label:
            if (living(entry)) {
                if (TlVerifiedSetLabel(entry.window, Localize(entry.textId)))
                    relabelled.emplace_back(entry.window);
                entry.window->Refresh(true);
            }
            break;
        case LanguageListener::Functor:
            if (entry.listener)
                (*entry.listener)(this, entry.textId);
            break;
        case LanguageListener::ListColumn:
            if (auto* list = living(entry) ? dynamic_cast<PdLocalizedList*>(entry.window) : nullptr;
                list != nullptr && entry.column >= 0 && entry.column < list->GetLocalizedColumnCount()) {
                list->SetColumnName(static_cast<unsigned long>(entry.column), Localize(entry.textId));
                if (std::find(relabelledLists.begin(), relabelledLists.end(), list) == relabelledLists.end())
                    relabelledLists.push_back(list);
            }
            break;
        case LanguageListener::ListTrailer:
            if (auto* list = living(entry) ? dynamic_cast<PdLocalizedList*>(entry.window) : nullptr)
                list->SetTrailerItemText(Localize(entry.textId));
            break;
        }
    }
    LayOutRelabelled(relabelled);
    if (--m_relabelDepth == 0)
        m_windowsGoneDuringRelabel.clear();
    return relabelledLists;
}

void PdUiContext::LayOutRelabelled(const std::vector<wxWeakRef<wxWindow>>& windows)
{
    const auto living = [](const wxWeakRef<wxWindow>& window) {
        return window.get() != nullptr && !window->IsBeingDeleted();
    };
    // Each window itself; then each sizer that holds one, through the first window it holds (a
    // sizer lives while a window it holds does); then the windows that hold those sizers.
    std::vector<std::pair<wxSizer*, wxWeakRef<wxWindow>>> sizers;
    std::vector<wxWeakRef<wxWindow>> holders;
    for (const wxWeakRef<wxWindow>& window : windows) {
        if (!living(window))
            continue;
        window->Layout();
        wxSizer* sizer = window->GetContainingSizer();
        const auto holdsIt = [sizer](const auto& held) { return held.first == sizer; };
        if (sizer == nullptr || std::any_of(sizers.begin(), sizers.end(), holdsIt))
            continue;
        sizers.emplace_back(sizer, window);
        wxWindow* holder = sizer->GetContainingWindow();
        if (holder != nullptr && std::find(holders.begin(), holders.end(), holder) == holders.end())
            holders.emplace_back(holder);
    }
    for (const auto& [sizer, window] : sizers)
        if (living(window) && window->GetContainingSizer() == sizer)
            sizer->Layout();
    // A row that a longer text made taller has the window around it make room, so that the rows
    // below keep their height.
    std::vector<wxWindow*> laidOut;
    for (const wxWeakRef<wxWindow>& holder : holders)
        if (living(holder))
            laidOut.push_back(holder.get());
    TlLayOutHolders(laidOut);
}

void PdUiContext::AddMeasureUnitListener(PdCcSpinCtrl* control, bool showsMetric, unsigned long factor,
                                              unsigned long metricUnitLabel, unsigned long metricStep,
                                              unsigned long metricMinDecimals, unsigned long metricMaxDecimals,
                                              unsigned long imperialUnitLabel, unsigned long imperialStep,
                                              unsigned long imperialMinDecimals, unsigned long imperialMaxDecimals)
{
    if (control == nullptr)
        return;
    // Unbound first, so that a control registered many times has the handler once.
    control->Unbind(wxEVT_DESTROY, &PdUiContext::OnMeasureItemDying, this);
    control->Bind(wxEVT_DESTROY, &PdUiContext::OnMeasureItemDying, this);
    MeasureUnitListener entry;
    entry.unitShown = showsMetric ? 0 : 1;
    entry.factor = factor;
    entry.metric = {metricUnitLabel, metricStep, metricMinDecimals, metricMaxDecimals};
    entry.imperial = {imperialUnitLabel, imperialStep, imperialMinDecimals, imperialMaxDecimals};
    entry.control = control;
    entry.window = static_cast<const wxWindow*>(control);
    auto registered = std::find(m_measureUnitListeners.begin(), m_measureUnitListeners.end(), entry);
    if (registered != m_measureUnitListeners.end()) {
        *registered = entry;
        UpdateMeasureUnitListeners(&registered);
        return;
    }
    m_measureUnitListeners.push_back(entry);
    if (entry.unitShown != m_model.GetCurrentMeasureUnit().Val()) {
        auto last = std::prev(m_measureUnitListeners.end());
        UpdateMeasureUnitListeners(&last);
    }
}

void PdUiContext::UpdateMeasureUnitListeners(std::list<MeasureUnitListener>::iterator* one)
{
    auto entry = one != nullptr ? *one : m_measureUnitListeners.begin();
    while (entry != m_measureUnitListeners.end()) {
        PdCcSpinCtrl* const control = entry->control;
        if (control == nullptr || control->IsBeingDeleted()) {
            entry = m_measureUnitListeners.erase(entry);
            continue;
        }
        const int unit = m_model.GetCurrentMeasureUnit().Val();
        entry->unitShown = unit;
        if (unit == 0) {
            const MeasureUnitListener::Format& f = entry->metric;
            control->UpdateFormat(static_cast<unsigned long>(entry->factor), static_cast<unsigned long>(f.step),
                                  static_cast<unsigned long>(f.minDecimals), static_cast<unsigned long>(f.maxDecimals),
                                  this, static_cast<unsigned long>(f.unitLabel));
        } else {
            const MeasureUnitListener::Format& f = entry->imperial;
            // Inches hold 25.4 times the units of a millimetre, cut to a whole number.
            const auto inchFactor = static_cast<unsigned long>(static_cast<double>(entry->factor) * 25.4);
            control->UpdateFormat(inchFactor, static_cast<unsigned long>(f.step),
                                  static_cast<unsigned long>(f.minDecimals), static_cast<unsigned long>(f.maxDecimals),
                                  this, static_cast<unsigned long>(f.unitLabel));
        }
        if (one != nullptr)
            return;
        ++entry;
    }
}

void PdUiContext::OnMeasureItemDying(wxWindowDestroyEvent& event)
{
    event.Skip();
    const wxWindow* window = event.GetWindow();
    if (window == nullptr)
        return;
    m_measureUnitListeners.remove_if(
        [window](const MeasureUnitListener& entry) { return entry.window == static_cast<const void*>(window); });
}
