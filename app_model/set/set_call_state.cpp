// The record of the current change that listeners and constraint icons query while a change is
// notified and until the user's next change.

#include "app_model/set/set_state.h"

namespace {

using Traits_t = PdSetCallState::Traits_t;

void Append(Traits_t& to, const Traits_t& from)
{
    // Copies the entries, so the lists of the Set call stay whole; FinishSet still hands `changed`
    // to the listeners after filing it here.
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void PdSetCallState::Clear()
{
    m_undoInCall = false;
    m_requestedTraits.clear();
    m_changedTraits.clear();
    m_followUpTraits.clear();
}

void PdSetCallState::Add(AutoUndoFlag_e flag, bool topLevel, const Traits_t& requested,
                                                    const Traits_t& changed, const Traits_t& reverted)
{
    m_used = true;
    // A nested call with flag 0 takes the else branch too: what a listener sets joins the
    // follow-ups, and the outer call's requested list stays as it was.
    if (flag != AutoUndoAddToLast && topLevel) {
        Append(m_requestedTraits, requested);
        Append(m_changedTraits, changed);
    } else {
        Append(m_changedTraits, changed);
        Append(m_followUpTraits, requested);
    }
    Append(m_followUpTraits, reverted);
}

PdSetCallState::TraitToBeSet_t PdSetCallState::IsTraitToBeSet(const PdDataTrait& trait) const
{
    TraitToBeSet_t answer;
    if (!m_used)
        return answer;
    // Requested wins over changed: with requested A and changed A, B, the answer for A holds
    // TraitRequested but not TraitChanged, and B gets TraitChanged. A feature found only among the
    // follow-ups, such as one from `reverted`, gets the empty set.
    if (PdIsTraitInTraits(m_requestedTraits, trait))
        answer.Set(TraitRequested);
    else if (PdIsTraitInTraits(m_changedTraits, trait))
        answer.Set(TraitChanged);
    else
        return answer;
    if (m_undoInCall)
        answer.Set(UndoInCall);
    if (PdIsTraitInTraits(m_followUpTraits, trait))
        answer.Set(TraitFollowUp);
    return answer;
}

std::optional<Traits_t> PdSetCallState::GetTraits(GetTraitsOfCurrentCallToSet_e which) const
{
    if (!m_used)
        return std::nullopt;
    switch (which) {
    case RequestedTraits:
        return m_requestedTraits;
    case ChangedTraits:
        return m_changedTraits;
    case FollowUpTraits:
        return m_followUpTraits;
    }
    return std::nullopt;
}

bool PdSetCallState::IsThereAtLeastOneNonReactiveConstraint() const
{
    if (!m_used)
        return false;
    for (const PdDataTraitReference& changed : m_changedTraits) {
        // Validity is tested before Get() is dereferenced. With requested A and changed A, B the
        // answer is true because of B; once a follow-up call requests B, it no longer counts.
        if (changed.Valid() && !PdIsTraitInTraits(m_followUpTraits, *changed.Get()) &&
            !PdIsTraitInTraits(m_requestedTraits, *changed.Get()))
            return true;
    }
    return false;
}
