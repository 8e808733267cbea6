#pragma once
// The exclamation icon on a panel's toolbar button, which points the user to a panel whose
// features a constraint changed while another panel was active. The icon widget itself comes with
// the constraint icons; until then the panels reach it through a seam (PdSetPanelIconSeam): one
// call that creates an icon on a button, and the icon's decision for one changed feature.

#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "app_model/app_model.h"
#include "app_model/listeners/bound_listeners.h"
#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"

class Base4Panels;
class PdUiContext;
class wxWindow;

// Where an icon stands beside its window; the empty set places it at an explicit offset.
enum PdConstraintIconAlignment_e : unsigned int {
    ConstraintIconAlignLeft = 1,
    ConstraintIconAlignRight = 2,
    ConstraintIconAlignTop = 16,
    ConstraintIconAlignVCenter = 32,
};
using PdConstraintIconAlignment_t = TlFlagSet<PdConstraintIconAlignment_e, 0>;

// Whether features other than the icon's own were notified in the current change.
enum PdConstraintIconOtherTraitUpdate_e : unsigned int {
    OtherTraitInRecordedSet = 1,
    OtherTraitInFollowUpSet = 2,
};
using PdConstraintIconOtherTraitUpdate_t = TlFlagSet<PdConstraintIconOtherTraitUpdate_e, 0>;

using PdChangedTraitFlags_t = std::map<PdDataTraitReference, PdAppModel::TraitToBeSet_t>;

// The hook an icon asks before it shows: which text its tooltip shows, and the final decision.
class PdConstraintIconPreShowFunctor {
public:
    virtual ~PdConstraintIconPreShowFunctor() = default;
    virtual std::uint64_t GetKey(std::uint64_t key, PdAppModel::TraitToBeSet_t toBeSet,
                                 PdConstraintIconOtherTraitUpdate_t other) = 0;
    virtual bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                         PdConstraintIconOtherTraitUpdate_t other) = 0;

protected:
    PdConstraintIconPreShowFunctor() = default;
    PdConstraintIconPreShowFunctor(const PdConstraintIconPreShowFunctor&) = default;
    PdConstraintIconPreShowFunctor& operator=(const PdConstraintIconPreShowFunctor&) = default;
};

struct PdPanelIconSeam {
    // Creates an icon on `button` at `alignment`, bound to `features` for `app`, asking `functor`.
    std::function<void(wxWindow* button, PdConstraintIconAlignment_t alignment,
                       const std::list<PdDataTraitReference>& features, PdUiContext* app,
                       const TlSharedPointer<PdConstraintIconPreShowFunctor>& functor)>
        createIcon;
    // Whether an icon bound to `features` would show for one changed feature with these flags.
    std::function<bool(const PdUiContext* app, const std::list<PdDataTraitReference>& features,
                       const unsigned char* valueIndex, CoreDataUpdateFlags_t flags,
                       PdAppModel::TraitToBeSet_t toBeSet, PdConstraintIconOtherTraitUpdate_t other, bool shown)>
        wouldShow;
};

// Replaces the seam and returns the one before; an empty member creates no icon, or never shows.
PdPanelIconSeam PdSetPanelIconSeam(PdPanelIconSeam seam);
const PdPanelIconSeam& PdGetPanelIconSeam();

// The text the panel icon's tooltip always shows.
constexpr std::uint64_t sc_panelIconTextId = 1832;

// The pre-show hook of a panel's toolbar icon: shows the icon for a change of the panel's features
// while another panel is active, unless that panel lists the feature too.
class PanelIconPreShowFunctor : public PdConstraintIconPreShowFunctor {
public:
    PanelIconPreShowFunctor(Base4Panels* panel, const std::list<PdDataTraitReference>& features)
        : m_panel(panel), m_features(features)
    {
    }

    std::uint64_t GetKey(std::uint64_t key, PdAppModel::TraitToBeSet_t toBeSet,
                         PdConstraintIconOtherTraitUpdate_t other) override;
    bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                 PdConstraintIconOtherTraitUpdate_t other) override;

protected:
    Base4Panels* m_panel;
    std::list<PdDataTraitReference> m_features;
};
