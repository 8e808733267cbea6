#pragma once
// The exclamation icon beside a control, a general-panel row or a panel button. After every change
// it decides whether the change touched its features in a way the user should notice: a constraint
// changed one of them although the user did not ask for it ("This value got automatically changed
// by another feature."), or the user's change of one of them made another feature change
// ("Changing this value also changed another feature."). Its tooltip then names, in the user's
// language, the features concerned: those a rule changed with the features whose change made it
// ("Changed:", "Caused by the change of:"), or the features the user's change changed as well
// ("Also changed:"). The decision reads only the model's record of the current change and UI
// state; the window follows its control as it moves and avoids covering other controls. A
// creator's pre-show hook may replace the tooltip and overrule the decision.
//
// Calling order: construct, Create, BindToPrinterDriver, optionally SetPreShowFunctor. The icon is
// a child window like any other and goes with its parent; its bindings end when it goes.

#include <cstdint>
#include <list>

#include <wx/statbmp.h>
#include <wx/weakref.h>

#include "app_model/app_model.h"
#include "app_model/listeners/bound_listeners.h"
#include "core/record/trait_reference.h"
#include "ui/controls/bindable.h"
#include "ui/panels/panel_icon.h"
#include "util/base/shared_pointer.h"

class PdUiContext;

class PdCcConstraintIcon : public wxStaticBitmap {
public:
    using PreShowFunctor = PdConstraintIconPreShowFunctor;
    using IconAlignment_t = PdConstraintIconAlignment_t;
    using OtherTraitUpdate_t = PdConstraintIconOtherTraitUpdate_t;
    using TraitToBeSet_t = PdAppModel::TraitToBeSet_t;

    // Tooltip texts: a constraint changed the feature; the user's change of it changed another.
    static constexpr std::uint64_t sc_changedByOtherFeatureTextId = 1831;
    static constexpr std::uint64_t sc_changedOtherFeatureTextId = 1833;
    static constexpr std::uint64_t sc_noTextId = ~std::uint64_t{0};
    // The lines after the tooltip's sentence, each followed by the features' names.
    static constexpr std::uint64_t sc_changedFeaturesTextId = 2005;
    static constexpr std::uint64_t sc_alsoChangedFeaturesTextId = 2006;
    static constexpr std::uint64_t sc_causingFeaturesTextId = 2007;
    // At most this many names on a line; more end it with an ellipsis.
    static constexpr std::size_t sc_maxNamedFeatures = 5;
    // The value index that stands for the whole feature.
    static constexpr unsigned char sc_wholeFeature = 255;
    // The picture's name among the embedded images.
    static constexpr const wchar_t* sc_imageName = L"MISC_IMG_EXCLAMATION";

    // What every listener of one binding shares: the bound features, the control and the icon.
    class DataWithBoundTraits : public BindablePrivateData {
    public:
        DataWithBoundTraits(PdUiContext* app, const std::list<PdDataTraitReference>& traits, wxWindow* control,
                            PdCcConstraintIcon* icon)
            : BindablePrivateData(app), m_boundControl(control), m_icon(icon), m_boundTraits(traits)
        {
        }
        // The control, then the icon, each when there is one.
        std::list<wxWindow*> GetWindows() const override;
        const std::list<PdDataTraitReference>& Traits() const { return m_boundTraits; }

    private:
        wxWindow* m_boundControl;
        PdCcConstraintIcon* m_icon;
        std::list<PdDataTraitReference> m_boundTraits;
    };

    // The listener data of one bound feature.
    class DataWithBoundTraitsEx : public BindablePrivateData {
    public:
        DataWithBoundTraitsEx(const TlSharedPointer<DataWithBoundTraits>& shared, const PdDataTrait& trait)
            : BindablePrivateData(shared ? shared->GetUiContext() : nullptr), m_sharedData(shared), m_boundTrait(&trait)
        {
        }
        std::list<wxWindow*> GetWindows() const override
        {
            return m_sharedData ? m_sharedData->GetWindows() : std::list<wxWindow*>{};
        }
        const PdDataTrait& Trait() const { return *m_boundTrait; }

    private:
        TlSharedPointer<DataWithBoundTraits> m_sharedData;
        const PdDataTrait* m_boundTrait;
    };

    // Hidden at once; not yet a window.
    PdCcConstraintIcon();
    ~PdCcConstraintIcon() override;

    // Makes the window beside the control, placed by the alignment (the empty set: at the offset
    // from the control's position); false for a null control or a window that cannot be made.
    bool Create(wxWindow* control, IconAlignment_t alignment);
    bool Create(wxWindow* control, const wxPoint& offset);
    // The icon's window name for a control's name: code finds a control's icon by name and class.
    static wxString MakeIconName(const wxString& controlName);

    // Binds the icon to one feature, for one of its values or the whole feature (255).
    std::uint64_t BindToPrinterDriver(const PdDataTrait& feature, PdUiContext* app,
                                      unsigned char valueIndex = sc_wholeFeature);
    // Binds the icon to the features and decides at once; the id of its decision's binding, 0 (and
    // nothing bound) without a context. A value index counts only for one feature.
    std::uint64_t BindToPrinterDriver(const std::list<PdDataTraitReference>& features, PdUiContext* app);
    // Replaces the hook; the one before.
    TlSharedPointer<PreShowFunctor> SetPreShowFunctor(const TlSharedPointer<PreShowFunctor>& functor);
    const TlSharedPointer<PreShowFunctor>& GetPreShowFunctor() const { return m_preShowFunctor; }

    // Whether an icon bound to the features shows for one feature's Set-call flags; `shown` is
    // whether it shows now. Also asked by the panel buttons' hooks.
    static bool WouldShow(const PdUiContext* app, const std::list<PdDataTraitReference>& features,
                          const unsigned char* valueIndex, CoreDataUpdateFlags_t flags, TraitToBeSet_t toBeSet,
                          OtherTraitUpdate_t other, bool shown);
    // The current flags with the feature's flags of the current change merged in, while the flags
    // kept so far may take more.
    static TraitToBeSet_t GetUpdatedBindCall(const PdUiContext* app, const PdDataTrait& feature,
                                             TraitToBeSet_t current);
    static TraitToBeSet_t GetUpdatedBindCall(TraitToBeSet_t addition, TraitToBeSet_t current);

    // The listeners: of one bound feature, of the other features, and the decision after both.
    void OnExternalChangeOfMyTrait(CoreDataUpdateFlags_t flags, const std::list<unsigned long>& values,
                                   const TlSharedPointer<DataWithBoundTraitsEx>& featureData);
    void OnExternalChangeOfSomeTrait(CoreDataUpdateFlags_t flags, const TlSharedPointer<DataWithBoundTraits>& data);
    void OnExternalChangeOfAllTraits(CoreDataUpdateFlags_t flags, const TlSharedPointer<DataWithBoundTraits>& data);
    // The tooltip becomes the text of the current key in the current language (empty for none),
    // with the features the latest decision found named below it.
    void CreateToolTip();
    // The tooltip's text as CreateToolTip sets it.
    wxString MakeToolTipText() const;
    // While the icon shows, its words are its tooltip and its accessible name and description, and
    // go to its control too (below the control's own tooltip, for the keyboard's Ctrl+F1, and as
    // its accessible description); once hidden, the control's are taken back.
    void Explain();

    // Showing is refused while the control, or a window between it and the icon's parent, is
    // hidden (not in the general panel); a move missed while hidden is caught up first.
    bool Show(bool show = true) override;
    // Sizes the icon to its picture and moves it to where it belongs.
    void AlignToControl();
    // Where the icon belongs, in its parent's client coordinates.
    wxPoint CalculateTargetPositionRelativeToParent() const;

    wxWindow* GetControl() const { return m_control.get(); }
    wxWindow* GetIconParent() const { return m_iconParent.get(); }
    IconAlignment_t GetAlignment() const { return m_alignment; }
    unsigned char GetValueIndex() const { return m_valueIndex; }
    std::uint64_t GetToolTipKey() const { return m_toolTipKey; }
    bool IsInGeneralPanel() const { return m_inGeneralPanel; }
    bool IsRealignPending() const { return m_realignPending; }
    const PdChangedTraitFlags_t& GetTraitFlags() const { return m_traitFlags; }
    OtherTraitUpdate_t GetOtherTraitUpdate() const { return m_otherTraitUpdate; }
    const std::list<PdDataTraitReference>& GetBoundTraits() const { return m_boundTraits; }
    // What the latest decision to show found: the bound features a rule changed, the other
    // features the user's change changed, and the features the user changed (record features).
    const std::list<PdDataTraitReference>& GetChangedByRule() const { return m_changedByRule; }
    const std::list<PdDataTraitReference>& GetAlsoChanged() const { return m_alsoChanged; }
    const std::list<PdDataTraitReference>& GetCauses() const { return m_causes; }

protected:
    bool InternalCreate(wxWindow* control, IconAlignment_t alignment, const wxPoint& offset);

    void OnControlSize(wxSizeEvent& event);
    void OnControlMove(wxMoveEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    // Only on a panel button's icon, which acts as part of the button.
    void OnMouseLeft(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);

private:
    void OnLanguageChanged(PdUiContext* app, std::uint64_t textId);
    void FollowControl();
    // Binds or unbinds the handlers that follow the control and its parent.
    void ConnectControlEvents(bool connect);
    // The pointer at the event's place lies on the icon or on its button.
    bool IsOnIconOrButton(const wxMouseEvent& event) const;
    // Takes from the model's record of the current change what the tooltip names.
    void NoteFeaturesOfChange(const PdAppModel& model);

    TlSharedPointer<PreShowFunctor> m_preShowFunctor;
    // The walk's result: the icon's parent, the root of the overlap search and the end of the
    // hidden-ancestor check.
    wxWeakRef<wxWindow> m_iconParent;
    PdUiContext* m_app = nullptr;
    std::uint64_t m_toolTipKey = sc_noTextId;
    // The control and its parent may go before the icon: weak references.
    wxWeakRef<wxWindow> m_control;
    wxWeakRef<wxWindow> m_controlParent;
    IconAlignment_t m_alignment;
    wxPoint m_offset;
    unsigned char m_valueIndex = sc_wholeFeature;
    bool m_realignPending = false;
    bool m_inGeneralPanel = false;
    // The control carries this icon's words.
    bool m_explainsControl = false;
    // Per bound feature, the Set-call flags collected for the current change, in record order.
    PdChangedTraitFlags_t m_traitFlags;
    OtherTraitUpdate_t m_otherTraitUpdate;
    std::list<PdDataTraitReference> m_boundTraits;
    std::list<PdDataTraitReference> m_changedByRule;
    std::list<PdDataTraitReference> m_alsoChanged;
    std::list<PdDataTraitReference> m_causes;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(PdCcConstraintIcon);
};
