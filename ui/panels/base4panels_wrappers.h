/*
 * Lets a caller pick the kind of control by picking a class, while the classes share one form of
 * prepare call: feature name, trait and parent window. The base class holds what the kinds have in
 * common, and a derived class takes the further arguments of its kind at construction and passes
 * them on when prepare runs. The default Control argument names the usual control class, and a
 * caller may name another. Nothing here is virtual, so a wrapper has to be used through its
 * concrete type. The wrappers keep plain pointers, so the panel must outlive them.
 */
#pragma once
// The wrapper family of Base4Panels: each remembers the panel, the icon alignments for a created
// and for a found control, and the extras of one kind of prepare call; `prepare` makes that call
// for a feature, or gives an empty result without a panel. Included by base4panels.h only.

#include <array>
#include <cstddef>

#include "ui/panels/panel_icon.h"

// Has no prepare of its own. The alignments are only stored and handed out: the prepare calls
// below do not pass them to the panel, so code that adds an icon itself reads them through the
// getters.
class Base4Panels::PrepareControlWrapper {
public:
    // Explicit, so that a bare panel pointer does not turn into a wrapper unnoticed.
    explicit PrepareControlWrapper(const Base4Panels* panel,
                                   PdConstraintIconAlignment_t createdAlignment = PdConstraintIconAlignment_t(),
                                   PdConstraintIconAlignment_t ownAlignment = PdConstraintIconAlignment_t())
        : m_panel(panel), m_createdAlignment(createdAlignment), m_ownAlignment(ownAlignment)
    {
    }

    const Base4Panels* GetPanel() const { return m_panel; }
    // Where the panel's PrepareControl puts the row's icon, for a created or a found control.
    PdConstraintIconAlignment_t GetCreatedAlignment() const { return m_createdAlignment; }
    PdConstraintIconAlignment_t GetOwnAlignment() const { return m_ownAlignment; }

protected:
    // Not owned and may be null, which is why each prepare tests it first. Being a pointer to
    // const, it reaches only the panel's const methods.
    const Base4Panels* m_panel;
    PdConstraintIconAlignment_t m_createdAlignment;
    PdConstraintIconAlignment_t m_ownAlignment;
};

// Inherits the base constructors with their default alignments, so a panel pointer alone is enough
// to make one.
class Base4Panels::PrepareControlWrapperChoice : public Base4Panels::PrepareControlWrapper {
public:
    using PrepareControlWrapper::PrepareControlWrapper;
    // Control stands before Dt so that a caller can name the control class alone, as in
    // prepare<PdCcColorProfileChoice>(name, trait, parent), and leave Dt to be deduced from the
    // trait.
    template <class Control = PdCcChoice, class Dt>
    PrepareControlData prepare(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return m_panel != nullptr ? m_panel->PrepareChoiceEx<Control>(featureName, trait, parent) : PrepareControlData();
    }
};

class Base4Panels::PrepareControlWrapperCheckBox : public Base4Panels::PrepareControlWrapper {
public:
    using PrepareControlWrapper::PrepareControlWrapper;
    template <class Control = PdCcCheckBox, class Dt>
    PrepareControlData prepare(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return m_panel != nullptr ? m_panel->PrepareCheckBox<Control>(featureName, trait, parent) : PrepareControlData();
    }
};

class Base4Panels::PrepareControlWrapperRadioPanel : public Base4Panels::PrepareControlWrapper {
public:
    using PrepareControlWrapper::PrepareControlWrapper;
    template <class Control = PdCcRadioPanel, class Dt>
    PrepareControlData prepare(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return m_panel != nullptr ? m_panel->PrepareRadioPanel<Control>(featureName, trait, parent)
                                  : PrepareControlData();
    }
};

class Base4Panels::PrepareControlWrapperLabel : public Base4Panels::PrepareControlWrapper {
public:
    using PrepareControlWrapper::PrepareControlWrapper;
    template <class Control = PdCcStaticText, class Dt>
    PrepareControlData prepare(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return m_panel != nullptr ? m_panel->PrepareLabelEx<Control>(featureName, trait, parent) : PrepareControlData();
    }
};

class Base4Panels::PrepareControlWrapperText : public Base4Panels::PrepareControlWrapper {
public:
    // The limits and the validator are given here because the shared form of prepare has no
    // parameters for them.
    PrepareControlWrapperText(const Base4Panels* panel, unsigned long minLength, unsigned long maxLength,
                              const wxValidator* validator,
                              PdConstraintIconAlignment_t createdAlignment = PdConstraintIconAlignment_t(),
                              PdConstraintIconAlignment_t ownAlignment = PdConstraintIconAlignment_t())
        : PrepareControlWrapper(panel, createdAlignment, ownAlignment),
          m_minLength(minLength),
          m_maxLength(maxLength),
          m_validator(validator)
    {
    }
    template <class Control = PdCcTextCtrl, class Dt>
    PrepareControlData prepare(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return m_panel != nullptr
                   ? m_panel->PrepareTextEx<Control>(featureName, trait, parent, m_minLength, m_maxLength, m_validator)
                   : PrepareControlData();
    }

protected:
    unsigned long m_minLength;
    unsigned long m_maxLength;
    // Only the pointer is kept: the object behind it must live until the last prepare call, and a
    // null is passed on as it is.
    const wxValidator* m_validator;
};

// Reuses the limits and validator of the text wrapper and hides its prepare. Through a reference
// to PrepareControlWrapperText the same object would call PrepareTextEx instead and lose the
// repeat text.
class Base4Panels::PrepareControlWrapperPassword : public Base4Panels::PrepareControlWrapperText {
public:
    PrepareControlWrapperPassword(const Base4Panels* panel, unsigned long minLength, unsigned long maxLength,
                                  const wxValidator* validator, unsigned long repeatTextId,
                                  PdConstraintIconAlignment_t createdAlignment = PdConstraintIconAlignment_t(),
                                  PdConstraintIconAlignment_t ownAlignment = PdConstraintIconAlignment_t())
        : PrepareControlWrapperText(panel, minLength, maxLength, validator, createdAlignment, ownAlignment),
          m_repeatTextId(repeatTextId)
    {
    }
    template <class Control = PdCcPasswordCtrl, class Dt>
    PrepareControlData prepare(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        return m_panel != nullptr ? m_panel->PreparePassword<Control>(featureName, trait, parent, m_minLength,
                                                                      m_maxLength, m_validator, m_repeatTextId)
                                  : PrepareControlData();
    }

private:
    unsigned long m_repeatTextId;
};

// The constructor chosen settles which panel call prepare makes: four numbers lead to PrepareSpin,
// eight to PrepareSpinEx.
class Base4Panels::PrepareControlWrapperSpin : public Base4Panels::PrepareControlWrapper {
public:
    using Numbers_t = std::array<unsigned long, 8>;

    // Four format numbers.
    PrepareControlWrapperSpin(const Base4Panels* panel, unsigned long n1, unsigned long n2, unsigned long n3,
                              unsigned long n4,
                              PdConstraintIconAlignment_t createdAlignment = PdConstraintIconAlignment_t(),
                              PdConstraintIconAlignment_t ownAlignment = PdConstraintIconAlignment_t())
        : PrepareControlWrapper(panel, createdAlignment, ownAlignment), m_numbers{n1, n2, n3, n4}, m_eight(false)
    {
    }
    // Eight: the millimetre four, then the inch four.
    PrepareControlWrapperSpin(const Base4Panels* panel, const Numbers_t& numbers,
                              PdConstraintIconAlignment_t createdAlignment = PdConstraintIconAlignment_t(),
                              PdConstraintIconAlignment_t ownAlignment = PdConstraintIconAlignment_t())
        : PrepareControlWrapper(panel, createdAlignment, ownAlignment), m_numbers(numbers), m_eight(true)
    {
    }
    template <class Control = PdCcSpinCtrl, class Dt>
    PrepareControlData prepare(const wxString& featureName, const Dt& trait, wxWindow* parent) const
    {
        if (m_panel == nullptr)
            return PrepareControlData();
        const Numbers_t& n = m_numbers;
        if (m_eight)
            return m_panel->PrepareSpinEx<Control>(featureName, trait, parent, n[0], n[1], n[2], n[3], n[4], n[5],
                                                   n[6], n[7]);
        // Four numbers 7, 1, 0, 0 are stored as 7, 1, 0, 0, 0, 0, 0, 0, because the rest of the
        // array is zero-filled; only the first four are passed on here.
        return m_panel->PrepareSpin<Control>(featureName, trait, parent, n[0], n[1], n[2], n[3]);
    }

private:
    Numbers_t m_numbers;
    // Kept apart because the array cannot tell the two forms: four numbers look the same as eight
    // whose last four are zero.
    bool m_eight;
};
