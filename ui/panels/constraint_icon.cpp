/*
 * Shows a small picture beside a control when a rule changed one of the control's features, or
 * when changing that feature made others change, and explains the change in a tool tip.
 * BindToPrinterDriver registers the listeners: two of them gather what each Set did in
 * m_traitFlags and m_otherTraitUpdate, and OnExternalChangeOfAllTraits reads both to decide on
 * showing, the text and the named features. Creation must come first, because it picks the parent
 * window and ties the icon to the moves and sizes of its control. Placement is lazy: a hidden icon
 * only notes that its control moved, and the next Show puts it in place, probing the windows
 * around the control for a free spot.
 */
#include "ui/panels/constraint_icon.h"

#include <algorithm>
#include <type_traits>

#include <wx/bmpbndl.h>
#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>

#include "core/record/feature_list.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/base4panels.h"
#include "ui/panels/general_panel_features.h"
#include "ui/toolkit/move_events.h"
#include "ui/toolkit/tool_tips.h"
#include "ui/widgets/scrolled_content.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/spin_ctrl.h"
#include "ui/widgets/window_helpers.h"
#include "ui/widgets/xml_resources.h"

wxIMPLEMENT_DYNAMIC_CLASS(PdCcConstraintIcon, wxStaticBitmap);

namespace {

// The general panel is recognised by its class name: it lives above this library.
const char* const sc_generalPanelClassName = "GenericPanel";

// One picture serves every icon of the process, made with the first icon that finds the embedded
// images loaded (an icon made before them shows nothing, and the next one tries again).
const wxBitmapBundle& SharedPicture()
{
    static wxBitmapBundle s_picture;
    if (!s_picture.IsOk()) {
        const wxImage image = TlLoadImage(PdCcConstraintIcon::sc_imageName);
        if (image.IsOk())
            s_picture = wxBitmapBundle(wxBitmap(image));
    }
    return s_picture;
}

// A member of the record that holds one value (its enumerated members, of any width) and has that
// value now; false for any other member, and for a trait of no member of the record.
bool IsOptionSet(const PdDataTraitReference& feature, const PdCoreData& record, unsigned char value)
{
    // `found` ends the comparing at the first match and `set` carries the answer. A trait that
    // belongs to no enumerated member leaves both false.
    bool found = false;
    bool set = false;
    PdForEachFeature(record, [&](const auto& member) {
        using Dt = std::remove_cv_t<std::remove_reference_t<decltype(member)>>;
        // The lambda is instantiated for each member type, so the test has to be made at compile
        // time: the cast of Val() below need not compile for members of another storage kind.
        if constexpr (Dt::sc_storageKind == PdStorageKind_e::Enumerated) {
            if (!found && feature.Get() == &member) {
                found = true;
                set = static_cast<unsigned long>(member.Val()) == static_cast<unsigned long>(value);
            }
        }
    });
    return set;
}

// Flags that may take more of the current change: changed, none yet, or only the undo mark.
bool PreconditionForGetUpdatedBindCall(PdAppModel::TraitToBeSet_t flags)
{
    // The two equality tests want exactly that value. A set holding only TraitRequested, for
    // example, passes none of the three tests and is closed to additions, while TraitRequested
    // together with TraitChanged still takes more.
    return flags.IsSet(PdAppModel::TraitChanged) || flags == PdAppModel::TraitToBeSet_t() ||
           flags == PdAppModel::UndoInCall;
}

// A null context counts as not finished, so the listeners that ask this first return before they
// use m_app.
bool IsMainDialogInitializationFinished(const PdUiContext* app)
{
    return app != nullptr && app->IsMainDialogInitializationFinished();
}

// The window, or an ancestor below `stop`, is hidden; false when either is null or both are one.
bool IsWindowOrParentsHidden(const wxWindow* window, const wxWindow* stop)
{
    if (window == nullptr || stop == nullptr || window == stop)
        return false;
    // `stop` itself is not tested. When it is a notebook page that is hidden because another tab
    // is selected, the controls on it do not count as hidden for that reason.
    for (const wxWindow* w = window; w != nullptr && w != stop; w = w->GetParent()) {
        if (!w->IsShown())
            return true;
    }
    return false;
}

// A spin control or slider with a unit label reaches to the end of its label.
template <class Control>
bool GetSizeOfControlWhichHasUnitLabel(wxWindow* control, wxSize& size)
{
    // On false `size` is left as it was, which lets GetSizeOfControl try one control type after
    // the other on the same variable.
    const auto* typed = dynamic_cast<const Control*>(control);
    if (typed == nullptr || typed->GetUnitLabel() == nullptr)
        return false;
    // Both rectangles are mapped to the same coordinates before they are joined. A client area 60
    // wide with a label 20 wide that starts 4 pixels after it gives a width of 84.
    size = TlMapClientRect(control, nullptr).Union(TlMapClientRect(typed->GetUnitLabel(), nullptr)).GetSize();
    return true;
}

wxSize GetSizeOfControl(wxWindow* control)
{
    wxSize size = control->GetSize();
    if (!GetSizeOfControlWhichHasUnitLabel<TlCcSpinCtrl>(control, size))
        GetSizeOfControlWhichHasUnitLabel<TlCcSlider>(control, size);
    return size;
}

// The deepest shown window under the screen point, the selected notebook page searched first and
// later children before earlier ones (they lie on top); `ignored` is passed over.
wxWindow* FindWindowAtPoint(wxWindow* window, const wxPoint& point, const wxWindow* ignored, const wxWindow* root)
{
    // The root is searched even while it is hidden, so that a place can also be worked out on a
    // page that is not selected at the moment.
    if (window == nullptr || (window != root && !window->IsShown()))
        return nullptr;
    if (auto* notebook = dynamic_cast<wxNotebook*>(window)) {
        const int selection = notebook->GetSelection();
        if (selection >= 0) {
            // The result may be `ignored` itself, because the final rectangle test does not look
            // at it. That is why the check for it stands here and in the loop below.
            wxWindow* found = FindWindowAtPoint(notebook->GetPage(static_cast<size_t>(selection)), point, ignored, root);
            if (found != nullptr && found != ignored)
                return found;
        }
    }
    const wxWindowList& children = window->GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        wxWindow* found = FindWindowAtPoint(*it, point, ignored, root);
        if (found != nullptr && found != ignored)
            return found;
    }

    // For a child window this is in the parent's client coordinates, and the part left of or above
    // the parent's origin is cut off: x = -10 with width 50 becomes x = 0 with width 40.
    wxRect rect = window->GetRect();
    if (rect.x < 0) {
        rect.width += rect.x;
        rect.x = 0;
    }
    if (rect.y < 0) {
        rect.height += rect.y;
        rect.y = 0;
    }
    // The root shows content only in its client area: its scroll bars count as outside it.
    if (window == root) {
        rect.width = std::min(rect.width, window->GetClientSize().GetWidth());
        rect.height = std::min(rect.height, window->GetClientSize().GetHeight());
    }
    if (rect.width <= 0 || rect.height <= 0)
        return nullptr;
    // The right and bottom ends are cut to the parent's client area: at x = 180 in a client area
    // 200 wide, a width of 50 shrinks to 20. Only then is the position turned into screen
    // coordinates, which is what `point` is given in. A top-level window's rectangle needs no such
    // step.
    const wxWindow* parent = window->GetParent();
    if (!window->IsTopLevel() && parent != nullptr) {
        const wxSize client = parent->GetClientSize();
        rect.width = std::min(rect.width, client.GetWidth() - rect.x);
        rect.height = std::min(rect.height, client.GetHeight() - rect.y);
        if (rect.width <= 0 || rect.height <= 0)
            return nullptr;
        rect.SetPosition(parent->ClientToScreen(rect.GetPosition()));
    }
    return rect.Contains(point) ? window : nullptr;
}

// A probe at the screen point hits a window the icon must not cover.
bool IsProbeOnImportantWindow(const wxPoint& point, const wxWindow* icon, const wxWindow* control, wxWindow* root)
{
    const wxWindow* hit = FindWindowAtPoint(root, point, icon, root);
    if (hit == nullptr)
        return true;  // outside the root
    if (hit == icon || hit == control)
        return false;
    // Plain panels, static boxes and notebooks may be covered, and so may a window that TlIsChild
    // relates to the control, unless that window is another constraint icon. Any other control,
    // another icon included, must stay free.
    if (dynamic_cast<const wxControl*>(hit) == nullptr || dynamic_cast<const wxStaticBox*>(hit) != nullptr ||
        dynamic_cast<const wxNotebook*>(hit) != nullptr || TlIsChild(control, hit))
        return dynamic_cast<const PdCcConstraintIcon*>(hit) != nullptr;
    return true;
}

// Five probes of the icon's rectangle at `position` in the parent's client coordinates: near each
// corner and the centre.
bool IsOverwritingImportantWindow(const wxPoint& position, const wxWindow* icon, const wxWindow* control,
                                  const wxWindow* parent, wxWindow* root, const wxSize& size)
{
    if (parent == nullptr)
        return true;
    // Without an icon parent the search starts at the window that holds the icon. The cast is
    // needed only because the search takes a non-const window; it changes nothing in it.
    if (root == nullptr)
        root = const_cast<wxWindow*>(parent);
    // The corner probes lie 2 pixels inside the edges, so touching a neighbour is not yet covering
    // it. A 16 by 16 icon at (100, 50) is probed at (102, 52), (114, 64), (108, 58), (114, 52) and
    // (102, 64).
    const wxPoint probes[] = {position + wxPoint(2, 2), position + wxPoint(size.x - 2, size.y - 2),
                              position + wxPoint(size.x / 2, size.y / 2),
                              wxPoint(position.x + size.x - 2, position.y + 2),
                              wxPoint(position.x + 2, position.y + size.y - 2)};
    for (const wxPoint& probe : probes) {
        if (IsProbeOnImportantWindow(parent->ClientToScreen(probe), icon, control, root))
            return true;
    }
    return false;
}

// The general-panel id of a member of the record (5 and up in record order); 0 for any other trait.
std::uint32_t RecordFeatureId(const PdCoreData& record, const PdDataTraitReference& trait)
{
    // 0 also means "not found yet", which works because real ids start above it. The index counts
    // on for members of every kind, so the third member gets 5 + 2 = 7. Members are compared by
    // address: a trait from another copy of the record yields 0.
    std::uint32_t id = 0;
    std::uint32_t index = 0;
    PdForEachFeature(record, [&](const auto& member) {
        if (id == 0 && trait.Get() == &member)
            id = sc_firstGeneralPanelRecordFeature + index;
        ++index;
    });
    return id;
}

// Appends the record feature once; other traits are not named.
void AppendRecordFeature(std::list<PdDataTraitReference>& features, const PdAppModel& model,
                         const PdDataTraitReference& trait)
{
    // Validity is tested first because the other two tests dereference the trait.
    if (trait.Valid() && model.IsCoreData(*trait.Get()) && !PdIsTraitInTraits(features, *trait.Get()))
        features.push_back(trait);
}

// "<label> name, name, …" in the model's language; empty when no feature has a name.
wxString NamedFeaturesLine(const PdUiContext& app, std::uint64_t labelTextId,
                           const std::list<PdDataTraitReference>& features, std::size_t maxNames,
                           const PdConstraintIconPreShowFunctor* hook)
{
    // `count` goes up only for features that have a name, so nameless ones use up none of the
    // places. With maxNames 3, three names are listed plainly, and only a fourth one adds the
    // ellipsis and ends the loop.
    wxString names;
    std::size_t count = 0;
    for (const PdDataTraitReference& feature : features) {
        const std::uint32_t id = RecordFeatureId(app.GetCoreData(), feature);
        // The hook is asked only about traits that are not members of the record. Without a hook
        // these stay nameless and are passed over.
        const wxString name = id != 0          ? PdGetGeneralPanelFeatureName(app.GetModel(), id)
                              : hook != nullptr ? hook->NameOf(feature)
                                                : wxString();
        if (name.empty())
            continue;
        if (count == maxNames) {
            names += wxString::FromUTF8(", \xE2\x80\xA6");
            break;
        }
        names += (count == 0 ? "" : ", ") + name;
        ++count;
    }
    return names.empty() ? wxString() : app.Localize(labelTextId) + " " + names;
}

}  // namespace

// The control comes first, then the icon; a null pointer is left out, so the list can be empty.
std::list<wxWindow*> PdCcConstraintIcon::DataWithBoundTraits::GetWindows() const
{
    std::list<wxWindow*> windows;
    if (m_boundControl != nullptr)
        windows.push_back(m_boundControl);
    if (m_icon != nullptr)
        windows.push_back(m_icon);
    return windows;
}

// Hiding before Create makes wxWidgets create the native window hidden, so the icon does not flash
// up at its unplaced position. No control is known yet, and the Show override copes with that.
PdCcConstraintIcon::PdCcConstraintIcon()
{
    Show(false);
}

// The handlers sit on the control and its parent, which can outlive the icon, so they are taken
// off here.
PdCcConstraintIcon::~PdCcConstraintIcon()
{
    ConnectControlEvents(false);
}

bool PdCcConstraintIcon::Create(wxWindow* control, IconAlignment_t alignment)
{
    if (control == nullptr)
        return false;
    return InternalCreate(control, alignment, wxDefaultPosition);
}

bool PdCcConstraintIcon::Create(wxWindow* control, const wxPoint& offset)
{
    if (control == nullptr)
        return false;
    // The empty alignment is the mark by which CalculateTargetPositionRelativeToParent knows to
    // place the icon by the offset alone, without looking for a free spot.
    return InternalCreate(control, IconAlignment_t(), offset);
}

wxString PdCcConstraintIcon::MakeIconName(const wxString& controlName)
{
    return controlName + "_ICON";
}

// Finds the window to live in, creates the bitmap there, then binds the handlers. When the bitmap
// cannot be created it returns false before anything is bound.
bool PdCcConstraintIcon::InternalCreate(wxWindow* control, IconAlignment_t alignment, const wxPoint& offset)
{
    if (control == nullptr)
        return false;
    m_control = control;
    m_alignment = alignment;
    m_offset = offset;

    // The icon lives in its control's settings panel, or in the general-panel row, notebook page or
    // scrolled area on the way up; never in a static box.
    wxWindow* candidate = control;
    wxWindow* iconParent = nullptr;
    // `candidate` trails the walk as the last window passed that is no static box. For a control
    // in a static box in a row of the general panel, it is the row when the panel is reached; a
    // control that stands directly in the panel is its own candidate.
    for (wxWindow* w = control; w != nullptr; w = w->GetParent()) {
        if (wxString(w->GetClassInfo()->GetClassName()) == sc_generalPanelClassName) {
            iconParent = candidate;
            m_inGeneralPanel = true;
            break;
        }
        if (dynamic_cast<Base4Panels*>(w) != nullptr) {
            iconParent = w;
            break;
        }
        // A notebook page that scrolls holds its rows' icons as a page that does not, so that they
        // scroll with their controls: in the window that holds its content and moves when it
        // scrolls (ui/widgets/scrolled_content.h), or in the page itself; the window below may be
        // a control, which holds no window.
        auto* page = dynamic_cast<wxScrolledWindow*>(w->GetParent());
        if (page != nullptr && TlScrolledContentHolder(*page) == w &&
            dynamic_cast<wxNotebook*>(page->GetParent()) != nullptr) {
            iconParent = w;
            break;
        }
        if (dynamic_cast<wxScrolledWindow*>(w) != nullptr && dynamic_cast<wxNotebook*>(w->GetParent()) != nullptr) {
            iconParent = w;
            break;
        }
        // Reached for a notebook page that does not scroll, or for a scrolled area outside a
        // notebook: the icon goes into the child through which the walk came up, which for the
        // notebook is the page.
        if (dynamic_cast<wxNotebook*>(w) != nullptr || dynamic_cast<wxScrolledWindow*>(w) != nullptr) {
            iconParent = candidate;
            break;
        }
        if (dynamic_cast<wxStaticBox*>(w) == nullptr)
            candidate = w;
    }
    // Stays null when the walk met none of these windows. The bitmap is then created in the
    // control's own parent, Show skips its test for hidden ancestors, and the overlap search
    // starts at the icon's parent.
    m_iconParent = iconParent;

    wxWindow* parent = iconParent;
    if (parent == nullptr)
        parent = control->GetParent() != nullptr ? control->GetParent() : control;
    if (!wxStaticBitmap::Create(parent, wxID_ANY, SharedPicture(), wxDefaultPosition, wxDefaultSize, 0,
                                MakeIconName(control->GetName())))
        return false;

    Bind(wxEVT_ENTER_WINDOW, &PdCcConstraintIcon::OnMouseEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &PdCcConstraintIcon::OnMouseLeave, this);
    // An icon that lies over its button receives the mouse input meant for the button. These
    // handlers hand the press on, so that a click on the icon works as a click on the button.
    if (dynamic_cast<PdCcBitmapButton*>(control) != nullptr) {
        Bind(wxEVT_LEFT_DOWN, &PdCcConstraintIcon::OnMouseLeft, this);
        Bind(wxEVT_LEFT_UP, &PdCcConstraintIcon::OnMouseLeft, this);
        Bind(wxEVT_MOTION, &PdCcConstraintIcon::OnMouseMove, this);
        Bind(wxEVT_MOUSE_CAPTURE_LOST, &PdCcConstraintIcon::OnMouseCaptureLost, this);
    }
    // Remembered so that the destructor unbinds from the same window that was bound here, even if
    // the control has been given another parent since.
    m_controlParent = control->GetParent();
    ConnectControlEvents(true);
    // Not placed yet: the first show places it, also when the control never moves again.
    m_realignPending = true;
    return true;
}

void PdCcConstraintIcon::ConnectControlEvents(bool connect)
{
    // The parent is watched too, because moving it carries the control along without a move event
    // for the control. Each Bind needs its exact counterpart in the Unbind branch, or a handler
    // stays behind.
    for (wxWindow* window : {m_control.get(), m_controlParent.get()}) {
        if (window == nullptr)
            continue;
        if (connect) {
            TlSendMoveEvents(window);
            window->Bind(wxEVT_SIZE, &PdCcConstraintIcon::OnControlSize, this);
            window->Bind(wxEVT_SIZING, &PdCcConstraintIcon::OnControlSize, this);
            window->Bind(wxEVT_MOVE, &PdCcConstraintIcon::OnControlMove, this);
            window->Bind(wxEVT_MOVING, &PdCcConstraintIcon::OnControlMove, this);
        } else {
            window->Unbind(wxEVT_SIZE, &PdCcConstraintIcon::OnControlSize, this);
            window->Unbind(wxEVT_SIZING, &PdCcConstraintIcon::OnControlSize, this);
            window->Unbind(wxEVT_MOVE, &PdCcConstraintIcon::OnControlMove, this);
            window->Unbind(wxEVT_MOVING, &PdCcConstraintIcon::OnControlMove, this);
        }
    }
}

std::uint64_t PdCcConstraintIcon::BindToPrinterDriver(const PdDataTrait& feature, PdUiContext* app,
                                                      unsigned char valueIndex)
{
    // Set before the call, since the list version puts the index back to sc_wholeFeature unless it
    // gets exactly one feature, as it does here.
    m_valueIndex = valueIndex;
    return BindToPrinterDriver(std::list<PdDataTraitReference>{feature}, app);
}

// Binds one listener per feature, one for the feature list and one without a list that decides,
// then catches up with the latest change. Returns the id of the deciding listener, or 0 without a
// context.
std::uint64_t PdCcConstraintIcon::BindToPrinterDriver(const std::list<PdDataTraitReference>& features,
                                                      PdUiContext* app)
{
    if (app == nullptr)
        return 0;
    // The language listener is bound only the first time. Binding to other features later must not
    // add a second one, so m_app has to be set after this test.
    if (m_app == nullptr)
        app->BindLocalizationListener(
            PdNewMemberListener<LocalizationListener>(this, &PdCcConstraintIcon::OnLanguageChanged), false, 0);
    m_app = app;
    CreateToolTip();
    // An option's value means something for a single feature only, so with none or several the
    // icon stands for the whole feature.
    if (m_valueIndex != sc_wholeFeature && features.size() != 1)
        m_valueIndex = sc_wholeFeature;
    m_boundTraits = features;

    PdAppModel& model = app->GetModel();
    const TlSharedPointer<DataWithBoundTraits> shared(new DataWithBoundTraits(app, features, m_control.get(), this));
    for (const PdDataTraitReference& feature : features) {
        const TlSharedPointer<DataWithBoundTraitsEx> featureData(new DataWithBoundTraitsEx(shared, *feature.Get()));
        model.Bind(*feature.Get(),
                   PdNewMemberListener<CoreDataListener>(this, &PdCcConstraintIcon::OnExternalChangeOfMyTrait, featureData));
        // The entry is filled from the model's present flags, so a change that is already under
        // way or just past counts for the new icon.
        TraitToBeSet_t& flags = m_traitFlags[feature];
        flags = GetUpdatedBindCall(app, *feature.Get(), flags);
    }
    model.BindSecondary(BindSecondaryAnyChange,
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &PdCcConstraintIcon::OnExternalChangeOfSomeTrait, shared),
                        &features);
    // Kept in a variable because it is bound and then also called directly at the end, with empty
    // flags. The icon thereby gets its state without waiting for the next change, provided the
    // main dialog has finished initializing.
    const TlSharedPointer<SecondaryCoreDataListener> decision =
        PdNewMemberListener<SecondaryCoreDataListener>(this, &PdCcConstraintIcon::OnExternalChangeOfAllTraits, shared);
    const std::uint64_t id = model.BindSecondary(BindSecondaryAnyChange, decision, nullptr);

    // The latest change counts even between calls: an icon made after it still tells of it.
    const PdAppModel::AutoUndoFlag_e lastFlag = model.IsInSet().second;
    const std::optional<std::list<PdDataTraitReference>> changed =
        model.GetTraitsOfCurrentCallToSet(PdAppModel::ChangedTraits);
    if (changed) {
        const OtherTraitUpdate_t all = OtherTraitUpdate_t(OtherTraitInRecordedSet) | OtherTraitInFollowUpSet;
        for (const PdDataTraitReference& trait : *changed) {
            if (m_otherTraitUpdate == all)
                break;
            // The icon's own features are already in m_traitFlags and must not count as other
            // ones; traits outside the record do not count at all.
            if (PdIsTraitInTraits(features, *trait.Get()) || !model.IsCoreData(*trait.Get()))
                continue;
            if (lastFlag == PdAppModel::AutoUndoRecord)
                m_otherTraitUpdate.Set(OtherTraitInRecordedSet);
            else if (lastFlag == PdAppModel::AutoUndoAddToLast)
                m_otherTraitUpdate.Set(OtherTraitInFollowUpSet);
        }
    }
    (*decision)(CoreDataUpdateFlags_t());
    return id;
}

// The replaced hook is returned so that the caller can keep it or put it back. The new one is
// first asked at the next decision, as nothing is evaluated here.
TlSharedPointer<PdCcConstraintIcon::PreShowFunctor>
PdCcConstraintIcon::SetPreShowFunctor(const TlSharedPointer<PreShowFunctor>& functor)
{
    TlSharedPointer<PreShowFunctor> previous = m_preShowFunctor;
    m_preShowFunctor = functor;
    return previous;
}

// The tests run from strongest to weakest: an external refresh leaves the icon as it is, a full
// refresh hides it, and features that are all invisible or untouched hide it unless a follow-up
// change keeps it. Only then does the cause of the change count.
bool PdCcConstraintIcon::WouldShow(const PdUiContext* app, const std::list<PdDataTraitReference>& features,
                                   const unsigned char* valueIndex, CoreDataUpdateFlags_t flags,
                                   TraitToBeSet_t toBeSet, OtherTraitUpdate_t other, bool shown)
{
    if (app == nullptr || flags == CoreDataExternalRefresh)
        return shown;
    if (flags.IsSet(CoreDataFullRefresh))
        return false;
    // An icon already shown stays while follow-up changes of other features come in.
    const bool keptDuringFollowUp = other == OtherTraitInFollowUpSet && shown;
    const PdAppModel& model = app->GetModel();
    if (!model.GetTargetUiStates().IsAtLeastOneShown(features))
        return keptDuringFollowUp;

    // Two causes light the icon. Either the feature changed though nobody asked for it and no
    // follow-up set it, so a rule did; or the user asked for it, other features changed as well
    // and the model has a non-reactive constraint.
    const bool changedByConstraint = toBeSet.IsSet(PdAppModel::TraitChanged) &&
                                     !toBeSet.IsSet(PdAppModel::TraitRequested) &&
                                     !toBeSet.IsSet(PdAppModel::TraitFollowUp);
    const bool changedAnother = toBeSet.IsSet(PdAppModel::TraitRequested) && other != OtherTraitUpdate_t() &&
                                model.IsThereAtLeastOneNonReactiveConstraint();
    if (!changedByConstraint && !changedAnother)
        return keptDuringFollowUp;
    // The icon of a single option lights only while that option is the chosen one: with index 2 it
    // shows when the feature now has the value 2 and stays away when it has the value 1.
    if (valueIndex == nullptr || *valueIndex == sc_wholeFeature || features.empty())
        return true;
    return IsOptionSet(features.front(), model.GetCoreData(), *valueIndex);
}

PdCcConstraintIcon::TraitToBeSet_t PdCcConstraintIcon::GetUpdatedBindCall(const PdUiContext* app,
                                                                          const PdDataTrait& feature,
                                                                          TraitToBeSet_t current)
{
    if (app == nullptr)
        return current;
    return GetUpdatedBindCall(app->GetModel().IsTraitToBeSet(feature), current);
}

// A closed set is returned as it came, so flags noted for an earlier change are not mixed with
// those of a later one.
PdCcConstraintIcon::TraitToBeSet_t PdCcConstraintIcon::GetUpdatedBindCall(TraitToBeSet_t addition,
                                                                          TraitToBeSet_t current)
{
    return PreconditionForGetUpdatedBindCall(current) ? current | addition : current;
}

void PdCcConstraintIcon::OnExternalChangeOfMyTrait(CoreDataUpdateFlags_t flags,
                                                   const std::list<unsigned long>& /*values*/,
                                                   const TlSharedPointer<DataWithBoundTraitsEx>& featureData)
{
    if (!featureData || !flags.IsSet(CoreDataValueChanged) || !IsMainDialogInitializationFinished(m_app))
        return;
    const PdAppModel& model = m_app->GetModel();
    const PdDataTrait& feature = featureData->Trait();
    const std::pair<bool, PdAppModel::AutoUndoFlag_e> inSet = model.IsInSet();
    // Outside a Set the model's flags do not describe this change, and an invisible feature needs
    // no icon, so neither is noted.
    if (!model.GetTargetUiStates().IsShown(feature) || !inSet.first)
        return;
    if (inSet.second == PdAppModel::AutoUndoRecord) {
        // A new recorded change: this feature starts afresh, and features it left alone are forgotten.
        for (auto& [trait, traitFlags] : m_traitFlags) {
            // Features with flags in the present call keep theirs, because their own listener may
            // already have run for this same change. Only this feature and the untouched ones are
            // emptied.
            if (*trait.Get() == feature || model.IsTraitToBeSet(*trait.Get()) == TraitToBeSet_t())
                traitFlags = TraitToBeSet_t();
        }
        m_otherTraitUpdate = OtherTraitUpdate_t();
    }
    // The subscript makes the entry anew when OnExternalChangeOfSomeTrait has cleared the map in
    // the meantime.
    TraitToBeSet_t& traitFlags = m_traitFlags[PdDataTraitReference(feature)];
    traitFlags = GetUpdatedBindCall(m_app, feature, traitFlags);
}

void PdCcConstraintIcon::OnExternalChangeOfSomeTrait(CoreDataUpdateFlags_t flags,
                                                     const TlSharedPointer<DataWithBoundTraits>& data)
{
    if (flags == CoreDataExternalRefresh || !IsMainDialogInitializationFinished(m_app))
        return;
    const PdAppModel& model = m_app->GetModel();
    const std::pair<bool, PdAppModel::AutoUndoFlag_e> inSet = model.IsInSet();
    // True when the present call has flags for at least one of the bound features.
    bool involved = false;
    if (data) {
        for (const PdDataTraitReference& trait : data->Traits())
            involved = involved || model.IsTraitToBeSet(*trait.Get()) != TraitToBeSet_t();
    }
    // With the map empty, the loop in OnExternalChangeOfAllTraits has nothing to visit, so the
    // icon goes away unless the hook decides otherwise. This is how a later change that has
    // nothing to do with these features removes it.
    if (flags.IsSet(CoreDataFullRefresh) || !involved) {
        m_traitFlags.clear();
        m_otherTraitUpdate = OtherTraitUpdate_t();
    }
    // Noted after the clearing above, so that the present Set survives it. Over several calls that
    // involve the features both marks can gather, and then the icon is no longer kept for a
    // follow-up alone.
    if (inSet.first) {
        if (inSet.second == PdAppModel::AutoUndoAddToLast)
            m_otherTraitUpdate.Set(OtherTraitInFollowUpSet);
        else if (inSet.second == PdAppModel::AutoUndoRecord)
            m_otherTraitUpdate.Set(OtherTraitInRecordedSet);
    }
}

void PdCcConstraintIcon::OnExternalChangeOfAllTraits(CoreDataUpdateFlags_t flags,
                                                     const TlSharedPointer<DataWithBoundTraits>& data)
{
    if (flags == CoreDataExternalRefresh || !IsMainDialogInitializationFinished(m_app) || !data ||
        data->GetUiContext() == nullptr)
        return;
    const PdUiContext* app = data->GetUiContext();
    TraitToBeSet_t combined;
    bool show = false;
    // One feature that calls for the icon is enough. The flags are merged alongside, since the
    // text depends on all features together: once a request is among them, the text says that
    // others were changed.
    for (const auto& [trait, traitFlags] : m_traitFlags) {
        combined = GetUpdatedBindCall(traitFlags, combined);
        show = WouldShow(app, data->Traits(), &m_valueIndex, flags, traitFlags, m_otherTraitUpdate, IsShown()) || show;
    }
    m_toolTipKey = combined.IsSet(PdAppModel::TraitRequested) ? sc_changedOtherFeatureTextId
                                                               : sc_changedByOtherFeatureTextId;
    if (m_preShowFunctor) {
        // The hook may drop the last reference to itself (its creator replacing it): hold it.
        const TlSharedPointer<PreShowFunctor> functor = m_preShowFunctor;
        m_toolTipKey = functor->GetKey(m_toolTipKey, combined, m_otherTraitUpdate);
        show = functor->PreShow(show, flags, m_traitFlags, m_otherTraitUpdate);
    }
    // The hook may fill the three lists itself and return true. Otherwise, and without a hook,
    // they are taken from the model, and only when the icon is to show.
    if (show && !(m_preShowFunctor && m_preShowFunctor->NameFeatures(m_changedByRule, m_causes, m_alsoChanged)))
        NoteFeaturesOfChange(app->GetModel());
    if (show != IsShown())
        Show(show);
    // Called even if the visibility stayed the same, because the text can change while the icon
    // remains.
    Explain();
}

void PdCcConstraintIcon::Explain()
{
    // Asks for the real state, since Show may have refused. m_explainsControl records that this
    // icon wrote the control's explanation, so an icon that never showed does not wipe out a text
    // that came from elsewhere.
    if (IsShown()) {
        const wxString text = MakeToolTipText();
        TlSetMarkExplanation(this, text);
        TlSetControlExplanation(m_control.get(), text);
        m_explainsControl = true;
    } else if (m_explainsControl) {
        TlSetControlExplanation(m_control.get(), wxString());
        m_explainsControl = false;
    }
}

void PdCcConstraintIcon::OnLanguageChanged(PdUiContext* /*app*/, std::uint64_t /*textId*/)
{
    // A hidden icon needs nothing here: its text is made in the current language when it next
    // shows.
    if (IsShown())
        Explain();
}

// Say the user sets A and rules then change B and C. The icon of B notes B as changed by a rule, A
// as the cause and C as also changed; the icon of A notes B and C as also changed.
void PdCcConstraintIcon::NoteFeaturesOfChange(const PdAppModel& model)
{
    m_changedByRule.clear();
    m_alsoChanged.clear();
    m_causes.clear();
    for (const auto& [trait, traitFlags] : m_traitFlags) {
        if (traitFlags.IsSet(PdAppModel::TraitChanged) && !traitFlags.IsSet(PdAppModel::TraitRequested) &&
            !traitFlags.IsSet(PdAppModel::TraitFollowUp))
            AppendRecordFeature(m_changedByRule, model, trait);
    }
    if (const auto requested = model.GetTraitsOfCurrentCallToSet(PdAppModel::RequestedTraits))
        for (const PdDataTraitReference& trait : *requested)
            AppendRecordFeature(m_causes, model, trait);
    if (const auto changed = model.GetTraitsOfCurrentCallToSet(PdAppModel::ChangedTraits)) {
        for (const PdDataTraitReference& trait : *changed) {
            if (!trait.Valid() || PdIsTraitInTraits(m_boundTraits, *trait.Get()))
                continue;
            // Made to follow by a rule: neither asked for nor set by a listener's own change; and
            // one the user can see.
            const TraitToBeSet_t traitFlags = model.IsTraitToBeSet(*trait.Get());
            if (!traitFlags.IsSet(PdAppModel::TraitRequested) && !traitFlags.IsSet(PdAppModel::TraitFollowUp) &&
                model.GetTargetUiStates().IsShown(*trait.Get()))
                AppendRecordFeature(m_alsoChanged, model, trait);
        }
    }
}

wxString PdCcConstraintIcon::MakeToolTipText() const
{
    if (m_app == nullptr)
        return wxString();
    wxString text = m_app->Localize(m_toolTipKey);
    const auto addLine = [&text](const wxString& line) {
        if (!line.empty())
            text += (text.empty() ? "" : "\n") + line;
    };
    const PreShowFunctor* hook = m_preShowFunctor.get();
    // The key chooses the lines: who was changed and by what, or what else changed. Any other key,
    // such as one from the hook, gives its localized text alone.
    if (m_toolTipKey == sc_changedByOtherFeatureTextId || m_toolTipKey == sc_panelIconTextId) {
        addLine(NamedFeaturesLine(*m_app, sc_changedFeaturesTextId, m_changedByRule, sc_maxNamedFeatures, hook));
        addLine(NamedFeaturesLine(*m_app, sc_causingFeaturesTextId, m_causes, sc_maxNamedFeatures, hook));
    } else if (m_toolTipKey == sc_changedOtherFeatureTextId) {
        addLine(NamedFeaturesLine(*m_app, sc_alsoChangedFeaturesTextId, m_alsoChanged, sc_maxNamedFeatures, hook));
    }
    return text;
}

// Renews the icon's own tip only; the explanation on the control is left to Explain.
void PdCcConstraintIcon::CreateToolTip()
{
    if (m_app == nullptr)
        return;
    TlSetMarkExplanation(this, MakeToolTipText());
}

bool PdCcConstraintIcon::Show(bool show)
{
    wxWindow* control = m_control.get();
    wxWindow* iconParent = m_iconParent.get();
    // An icon beside an invisible control would point at nothing. The test comes before the
    // placing, so a refused show leaves m_realignPending set for the next one. In the general
    // panel it is not made.
    if (show && control != nullptr && iconParent != nullptr && !m_inGeneralPanel &&
        IsWindowOrParentsHidden(control, iconParent))
        show = false;
    if (show && m_realignPending)
        AlignToControl();
    return wxStaticBitmap::Show(show);
}

void PdCcConstraintIcon::AlignToControl()
{
    if (m_control.get() == nullptr)
        return;
    m_realignPending = false;
    const wxBitmap picture = GetBitmap();
    const wxSize pictureSize(picture.GetWidth(), picture.GetHeight());
    // Size and position are touched only when they differ, so repeated calls cause no needless
    // events or repainting.
    if (GetSize() != pictureSize)
        SetSize(pictureSize);
    const wxPoint target = CalculateTargetPositionRelativeToParent();
    if (GetPosition() != target)
        Move(target);
}

// Take a control at (100, 40) of 80 by 24 and a 16 by 16 picture, centred vertically: y is 40 + 8
// / 2 = 44, and x is 180 on the right or 84 on the left.
wxPoint PdCcConstraintIcon::CalculateTargetPositionRelativeToParent() const
{
    wxWindow* control = m_control.get();
    const wxWindow* parent = GetParent();
    if (control == nullptr || parent == nullptr)
        return wxPoint(0, 0);
    const wxPoint base = TlMapWindowPosition(control, parent);
    const wxSize size = GetSizeOfControl(control);
    const wxBitmap picture = GetBitmap();
    const wxSize pictureSize(picture.GetWidth(), picture.GetHeight());
    if (m_alignment == IconAlignment_t())
        return base + m_offset;

    const int y = m_alignment.IsSet(ConstraintIconAlignVCenter)
                      ? base.y + (size.GetHeight() - pictureSize.GetHeight()) / 2  // truncates toward zero
                      : base.y;
    const bool right = m_alignment.IsSet(ConstraintIconAlignRight);
    int x = right ? base.x + size.GetWidth() : base.x - pictureSize.GetWidth();
    wxWindow* root = m_iconParent.get();
    // On the right there is one way out, over the control's own end: x = 164 in the example above.
    // On the left the far side at 180 is tried, and if that is taken too the icon returns to 84
    // and covers what is there.
    if (IsOverwritingImportantWindow(wxPoint(x, y), this, control, parent, root, pictureSize)) {
        if (right) {
            x = base.x + size.GetWidth() - pictureSize.GetWidth();  // inside the control's right end
        } else {
            x = base.x + size.GetWidth();
            if (IsOverwritingImportantWindow(wxPoint(x, y), this, control, parent, root, pictureSize))
                x = base.x - pictureSize.GetWidth();
        }
    }
    return wxPoint(x, y);
}

// A hidden icon only marks the move, so a long drag or a layout with many steps costs a single
// placement at the next Show.
void PdCcConstraintIcon::FollowControl()
{
    if (IsShown())
        AlignToControl();
    else
        m_realignPending = true;
}

void PdCcConstraintIcon::OnControlSize(wxSizeEvent& event)
{
    // Passes the event on, so that the control's and its parent's own handling still runs; a panel
    // would otherwise not lay out its children after a resize.
    event.Skip();
    FollowControl();
}

void PdCcConstraintIcon::OnControlMove(wxMoveEvent& event)
{
    event.Skip();
    FollowControl();
}

void PdCcConstraintIcon::OnMouseEnter(wxMouseEvent& event)
{
    event.Skip();
    CreateToolTip();
}

void PdCcConstraintIcon::OnMouseLeave(wxMouseEvent& event)
{
    event.Skip();
}

bool PdCcConstraintIcon::IsOnIconOrButton(const wxMouseEvent& event) const
{
    // While the icon holds the mouse the point can lie outside it, even at negative coordinates.
    // For the second test it goes from the icon's client area to the screen and from there into
    // the button's.
    const wxPoint point = event.GetPosition();
    if (wxRect(GetClientSize()).Contains(point))
        return true;
    const wxWindow* button = m_control.get();
    if (button == nullptr)
        return false;
    return wxRect(button->GetClientSize()).Contains(button->ScreenToClient(ClientToScreen(point)));
}

void PdCcConstraintIcon::OnMouseLeft(wxMouseEvent& event)
{
    event.Skip();
    auto* button = dynamic_cast<TlCcBitmapButton*>(m_control.get());
    if (button == nullptr)
        return;
    if (event.LeftDown()) {
        // The capture brings the release to the icon even if the pointer has left it by then. A
        // button that is already selected looks pressed anyway and is not forced.
        if (!HasCapture())
            CaptureMouse();
        if (!button->IsSelected())
            button->EnforceSelectedState();
        return;
    }
    // Without the capture the press did not begin here or was broken off, so the release counts
    // for nothing.
    if (!event.LeftUp() || !HasCapture())
        return;
    // The mouse is given back before the click is sent, since the click's handler may open a
    // dialog that needs it.
    ReleaseMouse();
    if (!button->IsSelected())
        button->UnEnforceSelectedState();
    if (IsOnIconOrButton(event)) {
        // The button never saw the press, so its click is made by hand, with the button as sender
        // so that its handlers cannot tell the difference. A release beside both icon and button
        // sends none.
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
}

void PdCcConstraintIcon::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    auto* button = dynamic_cast<TlCcBitmapButton*>(m_control.get());
    // Only a press that began on the icon is followed, and the button looks pressed just while the
    // pointer is over it or the icon.
    if (button == nullptr || !HasCapture() || button->IsSelected())
        return;
    if (IsOnIconOrButton(event))
        button->EnforceSelectedState();
    else
        button->UnEnforceSelectedState();
}

// The press is broken off: the forced look is undone, and no click follows because a later release
// finds no capture.
void PdCcConstraintIcon::OnMouseCaptureLost(wxMouseCaptureLostEvent& event)
{
    event.Skip();
    auto* button = dynamic_cast<TlCcBitmapButton*>(m_control.get());
    if (button != nullptr && !button->IsSelected())
        button->UnEnforceSelectedState();
}
