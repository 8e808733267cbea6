/*
 * Turns a control class into a live toolkit window, or finds the existing one. PrepareControl is
 * the entry: with a parent it calls CreateControl, which looks up the name and style for the kind
 * of control and lets CreateOn make the matching Create call; without a parent it searches the
 * panel by feature name.
 */
#pragma once
// The creation templates of Base4Panels: one Create call per family of control classes, chosen by
// the toolkit class the control derives from. Included by base4panels.h only.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace pd_detail {
// Controls of our own that are created like a panel without a style (the password control).
template <class T, class = void>
struct CreatesWithoutStyle : std::false_type {};
// Chosen when Create accepts the name right after the size. A class that expects a style there
// does not match, since a wxString does not convert to a long.
template <class T>
struct CreatesWithoutStyle<T, std::void_t<decltype(std::declval<T&>().Create(
                                  static_cast<wxWindow*>(nullptr), wxWindowID{}, wxDefaultPosition,
                                  wxDefaultSize, std::declval<const wxString&>()))>> : std::true_type {};
}  // namespace pd_detail

template <class T>
bool Base4Panels::CreateOn(T* control, wxWindow* parent, const wxString& name, long style)
{
    // Only the branch that fits T is compiled, so T need not support the argument lists of the
    // others. The tests run from top to bottom, with the plain panel form as the last resort.
    if constexpr (std::is_base_of_v<wxChoice, T>)
        return control->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, style,
                               wxDefaultValidator, name);
    else if constexpr (std::is_base_of_v<wxCheckBox, T> || std::is_base_of_v<wxButton, T> ||
                       std::is_base_of_v<wxRadioButton, T>)
        return control->Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style,
                               wxDefaultValidator, name);
    else if constexpr (std::is_base_of_v<wxTextCtrl, T>)
        return control->Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style,
                               wxDefaultValidator, name);
    else if constexpr (std::is_base_of_v<wxStaticText, T>)
        return control->Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style, name);
    else if constexpr (std::is_base_of_v<wxSpinCtrl, T>)
        return control->Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style, 0, 100, 0,
                               name);
    else if constexpr (pd_detail::CreatesWithoutStyle<T>::value)
        return control->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, name);
    else
        return control->Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style, name);
}

template <class T>
T* Base4Panels::CreateControl(wxWindow* parent)
{
    if (parent == nullptr)
        return nullptr;
    // A kind that is not found gives an empty window name and style 0.
    const PdPreparedControlKind* kind = PdFindPreparedControlKind(T::GetControlBaseName());
    auto* control = new T();  // the parent owns it once created
    if (!CreateOn(control, parent, kind != nullptr ? wxString(kind->createdName) : wxString(),
                  kind != nullptr ? kind->createdStyle : 0)) {
        // After a failed Create the control is still ours to delete.
        delete control;
        return nullptr;
    }
    return control;
}

template <class T>
T* Base4Panels::PrepareControl(const wxString& featureName, wxWindow* parent) const
{
    // The feature name plays no part here: a created control is named after its kind.
    if (parent != nullptr)
        return CreateControl<T>(parent);
    return FindInPanel<T>(MakeFeatureControlName(featureName, T::GetControlBaseName()));
}
