#pragma once
// The flags and the pre-show hook of the constraint icons (ui/panels/constraint_icon.h), and the
// hook of the exclamation icon on a panel's toolbar button, which points the user to a panel whose
// features a constraint changed while another panel was active.

#include <cstdint>
#include <list>
#include <map>

#include "app_model/app_model.h"
#include "app_model/listeners/bound_listeners.h"
#include "core/record/trait_reference.h"
#include "util/base/flag_set.h"
#include "util/base/shared_pointer.h"

#include <wx/string.h>
#include <wx/weakref.h>

class Base4Panels;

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
    // The features a shown icon's tooltip names, for a hook that decides from more than the
    // model's record of the current change (which holds record features only): the icon's
    // features a rule changed, the features whose change made it, and the other features the
    // change of the icon's own changed. False keeps what the icon takes from that record.
    virtual bool NameFeatures(std::list<PdDataTraitReference>& /*changedByRule*/,
                              std::list<PdDataTraitReference>& /*causes*/,
                              std::list<PdDataTraitReference>& /*alsoChanged*/)
    {
        return false;
    }
    // The name the tooltip gives a feature the record's names do not cover; empty for none.
    virtual wxString NameOf(const PdDataTraitReference& /*feature*/) const { return wxString(); }

protected:
    PdConstraintIconPreShowFunctor() = default;
    PdConstraintIconPreShowFunctor(const PdConstraintIconPreShowFunctor&) = default;
    PdConstraintIconPreShowFunctor& operator=(const PdConstraintIconPreShowFunctor&) = default;
};

// The text the panel icon's tooltip always shows.
constexpr std::uint64_t sc_panelIconTextId = 1832;

// The pre-show hook of a panel's toolbar icon: shows the icon for a change of the panel's features
// while another panel is active, unless that panel lists the feature too.
class PanelIconPreShowFunctor : public PdConstraintIconPreShowFunctor {
public:
    PanelIconPreShowFunctor(Base4Panels* panel, const std::list<PdDataTraitReference>& features);
    ~PanelIconPreShowFunctor() override;

    std::uint64_t GetKey(std::uint64_t key, PdAppModel::TraitToBeSet_t toBeSet,
                         PdConstraintIconOtherTraitUpdate_t other) override;
    bool PreShow(bool wouldShow, CoreDataUpdateFlags_t flags, const PdChangedTraitFlags_t& changed,
                 PdConstraintIconOtherTraitUpdate_t other) override;

protected:
    // The panel may go before its button's icon.
    wxWeakRef<Base4Panels> m_panel;
    std::list<PdDataTraitReference> m_features;
};
