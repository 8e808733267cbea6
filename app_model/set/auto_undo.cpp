// The automatic undo: a repeated change of the same feature starts again from the record as it
// stood before the previous change of that feature, so that the consequences of trying out several
// values do not pile up. The history keeps a full record per change and has no size limit.

#include "app_model/set/set_state.h"

#include <type_traits>

#include "core/record/feature_list.h"
#include "core/record/whole_member_copy.h"

namespace {

// The value one feature had before the undo set it back, in the record's storage form: the whole
// member, so that a text keeps even the bytes after its terminator.
template <class Dt>
class UndoDataFunctorEx : public PdUndoRestore {
public:
    explicit UndoDataFunctorEx(const Dt& member) : PdUndoRestore(member) { PdCopyWholeMember(m_value, member); }

    bool IsEqual(const PdCoreData& record) const override { return m_value == record.Member<Dt>(); }

private:
    Dt m_value;
};

}  // namespace

PdUndoEntry::PdUndoEntry(const PdDataTrait& feature, const PdCoreData& record, AutoUndoFlag_e autoUndoFlag)
    : trait(feature), coreData(record), flag(autoUndoFlag)
{
}

bool PdSetOperation::BeforeSet(AutoUndoFlag_e flag, const PdDataTrait& feature, PdUndoRestores_t& restores,
                               std::list<PdDataTraitReference>* reverted)
{
    // Changes made while another change notifies are follow-ups, whatever they say.
    const AutoUndoFlag_e effective = depth <= 1 ? flag : AutoUndoAddToLast;
    if (effective != AutoUndoRecord)
        return false;

    PdCoreData& record = m_target.ChangedRecord();
    bool restored = false;
    if (!undoHistory.empty() && undoHistory.back().trait == PdDataTraitReference(feature)) {
        const PdUndoEntry& newest = undoHistory.back();
        // With a count of 1 the change touched only its own feature, which the new value replaces.
        if (newest.changedCount >= 2) {
            // The version word and the favourites header stand ahead of the features: never
            // compared, never restored.
            PdForEachFeature(record, [&](auto& member) {
                using Dt = std::remove_reference_t<decltype(member)>;
                const Dt& saved = newest.coreData.Member<Dt>();
                if (member == saved)
                    return;
                restores.push_back(TlSharedPointer<PdUndoRestore>(new UndoDataFunctorEx<Dt>(member)));
                PdCopyWholeMember(member, saved);
                restored = true;
            });
        }
        if (reverted != nullptr)
            *reverted = newest.changedList;
        undoHistory.pop_back();
    }
    undoHistory.emplace_back(feature, record, effective);
    return restored;
}

void PdSetOperation::AfterSet(AutoUndoFlag_e flag, const PdDataTrait& feature,
                              const std::list<PdDataTraitReference>& changed)
{
    static_cast<void>(feature);
    if (undoHistory.empty())
        return;
    PdUndoEntry& newest = undoHistory.back();
    if (flag == AutoUndoAddToLast || depth >= 2) {
        newest.changedCount += changed.size();
        // Only follow-ups at top level are handed on when the entry is replaced.
        if (depth == 1)
            newest.changedList.insert(newest.changedList.end(), changed.begin(), changed.end());
    } else if (flag == AutoUndoRecord) {
        newest.changedCount = changed.size();
    }
}

void PdSetOperation::Convert(std::list<PdDataTraitReference>& out, const PdUndoRestores_t& restores)
{
    out.clear();
    for (const TlSharedPointer<PdUndoRestore>& restore : restores)
        out.push_back(restore->trait);
}
