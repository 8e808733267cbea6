#pragma once
// What the layout panel's tests share: the panel made from the dialog's layout document as the main
// dialog makes it, its windows by name, and the user's choices in its controls.

#include <gtest/gtest.h>

#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/panels/layout_panel.h"
#include "ui/panels/tests/layout_panel_test_support.h"

class LayoutPageTest : public LayoutPanelTest {
protected:
    LayoutPanel* Panel(bool initialize = true)
    {
        m_panel = MakePanel<LayoutPanel>("LayoutPanel", initialize);
        return m_panel;
    }

    template <class T = wxWindow>
    T* Find(const char* name) const
    {
        return m_panel != nullptr ? m_panel->FindInPanel<T>(name) : nullptr;
    }

    // The user picks the option in the choice; false when the choice does not offer it.
    static bool Choose(wxChoice* choice, std::uint64_t option)
    {
        auto* bound = dynamic_cast<PdCcChoice*>(choice);
        if (bound == nullptr)
            return false;
        for (unsigned int item = 0; item < bound->GetCount(); ++item)
            if (bound->GetClientDataOption(static_cast<int>(item)) == option) {
                bound->SetSelection(static_cast<int>(item), true);
                return true;
            }
        return false;
    }
    // The user clicks the radio panel's button of the option; false when there is none.
    static bool Choose(PdCcRadioPanel* panel, std::uint64_t option)
    {
        if (panel == nullptr)
            return false;
        for (wxWindow* child : panel->GetChildren())
            if (auto* button = dynamic_cast<PdCcRadioButton*>(child); button != nullptr && button->GetClientValue() == option) {
                button->SetValue(true, true);
                return true;
            }
        return false;
    }

    LayoutPanel* m_panel = nullptr;
};
