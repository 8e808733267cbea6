#include "ui/controls/bound_static_text.h"

#include "ui/controls/bound_choice.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcStaticText, TlCcStaticText);

PdCcStaticText::PdCcStaticText(wxWindow* parent, wxWindowID id, const wxString& label)
    : TlCcStaticText(parent, id, label)
{
}

wxString PdCcStaticText::GetControlBaseName()
{
    static const wxString s_baseName("ST");
    return s_baseName;
}

void PdCcStaticText::BindAllEvents(const TlSharedPointer<EventListener>& /*listener*/) {}

void PdCcStaticText::SetLabel(wxStaticText* label, PdUiContext* app, std::uint64_t textId)
{
    TlCcStaticText::SetLabel(label);
    if (app != nullptr && GetLabelWindow() != nullptr)
        app->AutoLocalize(GetLabelWindow(), textId);
}

void PdCcStaticText::InitFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app != nullptr)
        app->AutoLocalize(this, PdSafeGetLocId(definition, value));
}

void PdCcStaticText::UpdateFeature(const PdEnumFeature& definition, PdUiContext* app, unsigned long value)
{
    if (app != nullptr)
        app->AutoLocalize(this, PdSafeGetLocId(definition, value));
}

void PdCcStaticText::ShowBound(bool show)
{
    // Show minds the label window itself; the sizers are laid out again only on a change.
    PdShowBoundControlLayingOut(this, show, {this, GetLabelWindow()});
}
