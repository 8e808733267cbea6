/*
 * Keeps windows of a panel in step with the state of features. The binding methods pack the
 * windows, and a functor where there is one, into a NeedUiUpdateData and register a handler with
 * the model through BindPanelListener. When update flags arrive, the handler enables, disables,
 * shows, hides or repaints those windows. BindUiFunctor also runs its handler once while binding.
 */
#include "ui/panels/base4panels.h"

#include "app_model/app_model.h"
#include "ui/controls/ui_context.h"
#include "ui/widgets/window_helpers.h"

namespace {

// True as soon as one of the given bits is set.
bool Contains(CoreDataUpdateFlags_t flags, unsigned int anyOf)
{
    return (flags.Get() & anyOf) != 0;
}

}  // namespace

Base4Panels::NeedUiUpdateData::NeedUiUpdateData(PdUiContext* app, wxWindow* window) : BindablePrivateData(app)
{
    if (window != nullptr)
        m_windows.push_back(window);
}

// Takes the list as it is; null entries are skipped later by the handlers.
Base4Panels::NeedUiUpdateData::NeedUiUpdateData(PdUiContext* app, const std::list<wxWindow*>& windows)
    : BindablePrivateData(app), m_windows(windows)
{
}

Base4Panels::NeedUiUpdateData::NeedUiUpdateData(PdUiContext* app, wxWindow* window,
                                                const TlSharedPointer<UiFunctor>& functor)
    : NeedUiUpdateData(app, window)
{
    // Assigned in the body because a delegating constructor cannot initialize members as well.
    m_functor = functor;
}

void Base4Panels::BindPanelListener(const std::list<PdDataTraitReference>& traits, ListenerMethod_t method,
                                    const NeedUiUpdateData& data)
{
    PdUiContext* app = GetUiContext();
    // Without a UI context there is no model to register with, so the call has no effect.
    if (app == nullptr)
        return;
    // The listener's windows are the panel's, then the data's: destroying any of them ends it.
    app->GetModel().BindSecondary(traits, PdNewMemberListener<SecondaryCoreDataListener>(this, method, data));
}

void Base4Panels::EnforceSameState(const std::list<PdDataTraitReference>& traits, wxWindow* window)
{
    BindPanelListener(traits, &Base4Panels::OnFeatureChange4NeedUiUpdate, NeedUiUpdateData(GetUiContext(), window));
}

void Base4Panels::EnforceSameState(const std::list<PdDataTraitReference>& traits, const std::list<wxWindow*>& windows)
{
    BindPanelListener(traits, &Base4Panels::OnFeatureChange4NeedUiUpdate, NeedUiUpdateData(GetUiContext(), windows));
}

void Base4Panels::EnforceSameState(const PdDataTrait& trait, wxWindow* window)
{
    EnforceSameState(std::list<PdDataTraitReference>{trait}, window);
}

void Base4Panels::EnforceSameState(const PdDataTrait& trait, const std::list<wxWindow*>& windows)
{
    EnforceSameState(std::list<PdDataTraitReference>{trait}, windows);
}

void Base4Panels::BindUiFunctor(const std::list<PdDataTraitReference>& traits, wxWindow* window,
                                const TlSharedPointer<UiFunctor>& functor)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // A named object, since the handler called below takes its data by non-const reference.
    NeedUiUpdateData data(app, window, functor);
    BindPanelListener(traits, &Base4Panels::OnFeatureChange4UpdateByFunctor, data);
    // Applies the current flags at once; otherwise the window would keep its initial state until
    // one of the traits changes.
    OnFeatureChange4UpdateByFunctor(app->GetModel().GetFlagsForTraits(traits), data);
}

void Base4Panels::BindUiFunctor(const PdDataTrait& trait, wxWindow* window, const TlSharedPointer<UiFunctor>& functor)
{
    BindUiFunctor(std::list<PdDataTraitReference>{trait}, window, functor);
}

void Base4Panels::ConnectRepaintHandlers(const std::list<PdDataTraitReference>& traits, wxWindow* window)
{
    BindPanelListener(traits, &Base4Panels::OnFeatureChange4NeedRepaint, NeedUiUpdateData(GetUiContext(), window));
}

void Base4Panels::ConnectRepaintHandlers(const std::list<PdDataTraitReference>& traits,
                                         const std::list<wxWindow*>& windows)
{
    BindPanelListener(traits, &Base4Panels::OnFeatureChange4NeedRepaint, NeedUiUpdateData(GetUiContext(), windows));
}

void Base4Panels::ConnectRepaintHandlers(UsageFunction_t usage, wxWindow* window)
{
    const PdUiContext* app = GetUiContext();
    if (app == nullptr || usage == nullptr)
        return;
    std::list<PdDataTraitReference> traits;
    // The usage function fills the list once, from the core data as it is at this moment; the
    // repaint binding stays with those traits.
    usage(app->GetCoreData(), traits);
    ConnectRepaintHandlers(traits, window);
}

// Handling the event without calling Skip() ends its processing, so the toolkit does not erase the
// background before the paint handler draws.
void Base4Panels::EatEvent(wxEvent& /*event*/) {}

void Base4Panels::OnFeatureChange4NeedUiUpdate(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data)
{
    const std::list<wxWindow*> windows = data.GetWindows();
    if (windows.empty())
        return;
    // Enabling and showing are judged apart: flags that speak only of visibility leave the enabled
    // state alone, and the other way round.
    const bool enabling =
        Contains(flags, CoreDataDisabled | CoreDataEnabled | CoreDataValuesDisabled | CoreDataValuesEnabled);
    const bool showing = Contains(flags, CoreDataHidden | CoreDataShown | CoreDataValuesHidden | CoreDataValuesShown);
    if (!enabling && !showing)
        return;
    // Enabling wins over disabling and showing over hiding.
    const bool enable = !(flags.IsSet(CoreDataDisabled) && !flags.IsSet(CoreDataEnabled));
    // Hidden alone gives false, Hidden with Shown gives true. CoreDataValuesHidden alone also
    // gives true, so a change to the values does not hide the window itself. The line above treats
    // enabling the same way.
    const bool show = !(flags.IsSet(CoreDataHidden) && !flags.IsSet(CoreDataShown));
    for (wxWindow* window : windows) {
        if (window == nullptr || window->IsBeingDeleted())
            continue;
        // IsThisEnabled() reads the window's own state. IsEnabled() would also be false under a
        // disabled parent and so give a wrong comparison.
        if (enabling && window->IsThisEnabled() != enable)
            window->Enable(enable);
        if (showing && window->IsShown() != show) {
            window->Show(show);
            // Reached only when the visibility really changes, so repeated flags cause no new
            // layout.
            TlUpdateContainingSizer(window);
        }
    }
}

void Base4Panels::OnFeatureChange4UpdateByFunctor(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data)
{
    const PdUiContext* app = data.GetUiContext();
    if (!data.GetFunctor() || data.GetWindows().empty() || app == nullptr)
        return;
    // The functor's answer replaces the incoming flags. If it holds none of the enabling or
    // showing flags, the windows stay as they are.
    const CoreDataUpdateFlags_t target =
        data.GetFunctor()->GetTargetState(app->GetCoreData(), app->GetInstallableOptions(), app, flags);
    OnFeatureChange4NeedUiUpdate(target, data);
}

void Base4Panels::OnFeatureChange4NeedRepaint(CoreDataUpdateFlags_t flags, NeedUiUpdateData& data)
{
    // Only a changed value calls for a repaint; changes of state alone are ignored here.
    if (!flags.IsSet(CoreDataValueChanged))
        return;
    for (wxWindow* window : data.GetWindows()) {
        // Refresh() only marks the window, background included; the drawing follows with the next
        // paint event.
        if (window != nullptr && !window->IsBeingDeleted())
            window->Refresh(true);
    }
}
