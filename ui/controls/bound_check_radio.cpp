/*
 * Puts check boxes, radio buttons and panels of radio buttons under the common binding. A box or
 * button prepares its dispatcher on construction and adds listeners to it when bound, while a
 * panel hands the listener on to its buttons. The panel finds them by walking its sizer, so that
 * walk and the one-item sizers made by CreateRadioButton have to agree. A panel can also adapt its
 * minimum width to its contents.
 */
#include "ui/controls/bound_check_radio.h"

#include "ui/widgets/window_helpers.h"

#include <algorithm>

// ---- Check box ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcCheckBox, TlCcCheckBox);

PdCcCheckBox::PdCcCheckBox()
{
    PrepareAtEnd(this, wxEVT_CHECKBOX);
}

wxString PdCcCheckBox::GetControlBaseName()
{
    static const wxString s_baseName("CHK");
    return s_baseName;
}

void PdCcCheckBox::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    BindAtEnd(wxEVT_CHECKBOX, listener);
}

bool PdCcCheckBox::EnumToState(unsigned long value, const PdEnumFeature&) const
{
    // Only 1 checks the box. A value of 2 shows it unchecked, and StateToEnum would then give 0,
    // not 2.
    return value == 1;
}

unsigned long PdCcCheckBox::StateToEnum(bool checked, const PdEnumFeature&) const
{
    return checked ? 1 : 0;
}

// ---- Radio button ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioButton, TlCcRadioButton);

PdCcRadioButton::PdCcRadioButton()
{
    PrepareAtEnd(this, wxEVT_RADIOBUTTON);
}

wxString PdCcRadioButton::GetControlBaseName()
{
    static const wxString s_baseName("RB");
    return s_baseName;
}

void PdCcRadioButton::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    BindAtEnd(wxEVT_RADIOBUTTON, listener);
}

// The button stands for the one value held as its client value: with 3 it is listed in {1, 3} but
// not in {1, 2}, and an empty list never matches. The client value must therefore be set before
// flags for single values arrive.
bool PdCcRadioButton::IsListed(const std::list<unsigned long>& values)
{
    const std::uint64_t mine = GetClientValue();
    return std::any_of(values.begin(), values.end(), [mine](unsigned long value) { return value == mine; });
}

void PdCcRadioButton::EnableValues(const std::list<unsigned long>& values, bool enable)
{
    if (IsListed(values))
        Enable(enable);
}

void PdCcRadioButton::ShowValues(const std::list<unsigned long>& values, bool show)
{
    // A button whose value is not listed keeps its state, and one already in the wanted state
    // causes no layout.
    if (!IsListed(values) || !TlVerifiedShow(this, show))
        return;
    TlUpdateContainingSizer(GetLabelWindow());
    TlUpdateContainingSizer(this);
}

void PdCcRadioButton::ShowBound(bool show)
{
    if (!TlVerifiedShow(this, show))
        return;
    if (wxStaticText* label = GetLabelWindow()) {
        label->Show(show);
        TlShowAll(label->GetContainingSizer(), show, true);
    }
    // Laid out only after button and label both have their new state, so that the sizers measure
    // the final picture.
    TlUpdateContainingSizer(this);
    TlUpdateContainingSizer(GetLabelWindow());
}

// ---- Radio panel ----

wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioPanel, TlCcRadioPanel);

namespace {

// The data of the panel's size-event binding, which owns it.
class PrinterDriverContainer : public wxObject {
public:
    explicit PrinterDriverContainer(PdUiContext* app) : m_app(app) {}
    PdUiContext* GetApp() const { return m_app; }

private:
    PdUiContext* m_app;
};

class CallConnectAllEvents : public ForEachPdCcRadioButtonFunctor {
public:
    explicit CallConnectAllEvents(const TlSharedPointer<PdCcBindable::EventListener>& listener) : m_listener(listener)
    {
    }
    bool DoSomething(PdCcRadioButton* button) override
    {
        // The buttons share one listener, so whatever state it holds is common to the whole panel.
        button->BindAllEvents(m_listener);
        return true;
    }

private:
    TlSharedPointer<PdCcBindable::EventListener> m_listener;
};

class CheckForEquality : public ForEachPdCcRadioButtonFunctor {
public:
    explicit CheckForEquality(const PdCcRadioButton* button) : m_button(button) {}
    bool DoSomething(PdCcRadioButton* button) override
    {
        m_found = button == m_button;
        // Stopping at the match matters: the next button would set the result back to false.
        return !m_found;
    }
    bool Found() const { return m_found; }

private:
    const PdCcRadioButton* m_button;
    bool m_found = false;
};

}  // namespace

// Visits buttons that are direct items of the sizer or the sole item of a sizer directly in it.
// Buttons nested deeper, or beside another item in an inner sizer, are passed over. The visitor
// ends the walk by returning false.
void ForEachPdCcRadioButton(wxSizer* sizer, ForEachPdCcRadioButtonFunctor* visitor)
{
    if (sizer == nullptr || visitor == nullptr)
        return;
    for (wxSizerItem* item : sizer->GetChildren()) {
        wxWindow* window = item->GetWindow();
        if (window == nullptr && item->GetSizer() != nullptr && item->GetSizer()->GetItemCount() == 1)
            window = item->GetSizer()->GetItem(static_cast<size_t>(0))->GetWindow();
        auto* button = dynamic_cast<PdCcRadioButton*>(window);
        if (button != nullptr && !visitor->DoSomething(button))
            return;
    }
}

wxString PdCcRadioPanel::GetControlBaseName()
{
    static const wxString s_baseName("PNL");
    return s_baseName;
}

void PdCcRadioPanel::BindAllEvents(const TlSharedPointer<EventListener>& listener)
{
    if (!listener)
        return;
    CallConnectAllEvents connect(listener);
    // Reaches the buttons in the sizer at this moment; one added later does not get this listener.
    ForEachPdCcRadioButton(GetSizer(), &connect);
}

void PdCcRadioPanel::ApplyCoreDataUpdateToUi(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values)
{
    // The panel has no value of its own, so a value change does nothing here, while the flags for
    // enabling and showing the whole control still work.
    PdNoFeatureData none;
    ApplyUpdate(flags, values, none);
}

void PdCcRadioPanel::ShowBound(bool show)
{
    if (!TlVerifiedShow(this, show))
        return;
    TlVerifiedShow(GetLabelWindow(), show);
    TlUpdateContainingSizer(this);
    TlUpdateContainingSizer(GetLabelWindow());
}

wxString PdCcRadioPanel::MakeRadioButtonName(const char* optionName) const
{
    if (optionName == nullptr)
        return wxString();
    // Relies on the panel's base name being part of its window name: "A_PNL_B" with the option
    // "Long" becomes "A_RB_B_LONG". Only the first marker is replaced, and a name without one
    // gives an empty string.
    const wxString marker = "_" + GetControlBaseName() + "_";
    wxString name = GetName();
    const int at = name.Find(marker);
    if (at == wxNOT_FOUND)
        return wxString();
    name.replace(static_cast<size_t>(at), marker.length(), "_RB_");
    return name + "_" + wxString::FromUTF8(optionName).Upper();
}

wxBoxSizer* PdCcRadioPanel::CreateRadioButton(wxWindow* panel, PdCcRadioButton* button, const wxString& name,
                                              unsigned long index)
{
    if (button == nullptr)
        return nullptr;
    // Index 0 opens a new radio group and the buttons created after it join that group, so a
    // panel's buttons must be created in index order.
    button->Create(panel, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, index == 0 ? wxRB_GROUP : 0,
                   wxDefaultValidator, name);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(button, 1, wxEXPAND);
    sizer->Layout();
    return sizer;
}

void PdCcRadioPanel::AddToSizer(wxSizer* sizer, wxSizer* buttonSizer, unsigned long index, unsigned long count)
{
    if (sizer == nullptr || buttonSizer == nullptr)
        return;
    const auto* box = dynamic_cast<wxBoxSizer*>(sizer);
    if (count >= 2 && box != nullptr && box->GetOrientation() == wxVERTICAL) {
        // Of three buttons the first gets its border below, the middle one on both sides and the
        // last above. That leaves 4 pixels between neighbours and none at the outer edges.
        const int sides = index == 0 ? wxBOTTOM : index + 1 == count ? wxTOP : wxTOP | wxBOTTOM;
        sizer->Add(buttonSizer, 1, wxEXPAND | sides, 2);
        return;
    }
    sizer->Add(buttonSizer, 1, wxEXPAND);
}

void PdCcRadioPanel::PrepareForAutoWidth(PdUiContext* app)
{
    // The value -1 marks a panel not yet prepared, so the handlers are bound once. A call made
    // before the panel has a sizer and a positive minimum width changes nothing and can be
    // repeated later.
    if (m_rememberedMinWidth != -1 || GetSizer() == nullptr || GetMinSize().GetWidth() <= 0)
        return;
    m_rememberedMinWidth = GetMinSize().GetWidth();
    Bind(wxEVT_SIZE, &PdCcRadioPanel::OnSize, this, wxID_ANY, wxID_ANY, new PrinterDriverContainer(app));
    if (app == nullptr)
        return;
    // Text id -1 names no text: the listener only hears of every language change.
    app->BindLocalizationListener(PdNewMemberListener<LocalizationListener>(this, &PdCcRadioPanel::OnLanguageChanged),
                                  true, sc_noTextId);
}

void PdCcRadioPanel::OnLanguageChanged(PdUiContext* app, std::uint64_t)
{
    AdaptForBestChildWidth(app);
}

void PdCcRadioPanel::OnSize(wxSizeEvent& event)
{
    // Skipped first so that the toolkit's own handling of the new size still runs.
    event.Skip();
    if (const auto* container = dynamic_cast<const PrinterDriverContainer*>(event.GetEventUserData()))
        AdaptForBestChildWidth(container->GetApp());
}

void PdCcRadioPanel::AdaptForBestChildWidth(PdUiContext* app)
{
    if (app == nullptr || GetSizer() == nullptr)
        return;
    int needed = std::max(GetSizer()->CalcMin().GetWidth(), m_rememberedMinWidth);
    const wxSize current = GetMinSize();
    // With 100 remembered, contents of 150 widen the minimum from 100 to 150. If they then need
    // 120, the current 150 is too wide and the minimum returns to 100; a later call raises it to
    // 120.
    if (current.GetWidth() > needed)
        needed = m_rememberedMinWidth;
    const wxSize wanted(needed, current.GetHeight());
    if (wanted != current)
        SetMinSize(wanted);
}

// Compares by identity, and only with buttons the sizer walk reaches. Null or an object of another
// class gives false.
bool PdCcRadioPanel::IsRadioButtonChild(const wxObject* object)
{
    const auto* button = dynamic_cast<const PdCcRadioButton*>(object);
    if (button == nullptr)
        return false;
    CheckForEquality check(button);
    ForEachPdCcRadioButton(GetSizer(), &check);
    return check.Found();
}
