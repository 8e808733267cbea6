/*
 * Passes a print system's page setup to the constraint engine one setting at a time, handing the
 * same changed list to each call. Input slot, orientation and copies go first, each after a
 * comparison with the record; the paper follows as one group. The record is updated step by step,
 * so later reads see what earlier steps did to it.
 */
#include "core/definitions/page_size_table.h"
#include "core/page_setup/platform_data_merge.h"

#include "core/engine/constrained_set.h"
#include "core/engine/value_set_catalogue.h"
#include "core/paper/custom_papers.h"
#include "core/paper/page_size_data.h"

namespace {

template <class Dt>
void SetThroughEngine(PdCoreData& record, typename Dt::ConstMember_t value, const PdInstallableOptions* options,
                      std::list<PdDataTraitReference>* changed)
{
    PdConstrainedSet<Dt>(record, value, changed, options, PdConstrainedSetFlags_Verification, nullptr);
}

// The kind of the first stored custom paper of the page setup's name; the record's type otherwise.
unsigned char PageSizeTypeOf(const PdPlatformData& platform, unsigned char recordType)
{
    // The stored papers are read afresh on each call; if the list stays empty, the loop does
    // nothing and the record's type is returned.
    std::list<PdPageSizeData> papers;
    PdReadCustomPaperSizes(papers);
    for (const PdPageSizeData& paper : papers) {
        if (platform.IsPageSizeEqual(&paper))
            return static_cast<unsigned char>(paper.kind);
    }
    return recordType;
}

}  // namespace

void PlatformData2CoreData(PdCoreData* record, const PdPlatformData* platform, const PdInstallableOptions* options,
                           ModificationHandling_e handling, std::list<PdDataTraitReference>* changed,
                           PdCustomPaperLookup_e lookup)
{
    if (record == nullptr || platform == nullptr)
        return;
    const unsigned char inputSlot = platform->m_inputSlot.Val();
    // The keep value is a marker, not a slot, so it is filtered out before the engine can see it.
    if (handling == ModificationHandling_TakeInputSlot && inputSlot != PdPlatformData::sc_keepInputSlot &&
        inputSlot != record->Member<DtInputSlot>().Val())
        SetThroughEngine<DtInputSlot>(*record, inputSlot, options, changed);

    const unsigned char orientation = platform->m_orientation.Val();
    if (orientation != PdPlatformData::sc_keepOrientation && orientation != record->Member<DtOrientation>().Val())
        SetThroughEngine<DtOrientation>(*record, orientation, options, changed);

    if (platform->m_numCopies.Val() != record->Member<DtNumCopies>().Val())
        SetThroughEngine<DtNumCopies>(*record, platform->m_numCopies.Val(), options, changed);

    const bool custom = platform->m_pageSize.Val() == sc_customPageSize;
    // Read after slot, orientation and copies are set, so it reflects anything the engine changed
    // along with them.
    const unsigned char recordType = record->Member<DtPageSizeType>().Val();
    const unsigned char type =
        lookup == PdCustomPaperLookup_UserPapers ? PageSizeTypeOf(*platform, recordType) : recordType;
    const PdPageSizeMultiVals_t paper(platform->m_pageSizeName.Val(), type,
                                      custom ? platform->m_customPageSizeWidth.Val() : 0u,
                                      custom ? platform->m_customPageSizeHeight.Val() : 0u,
                                      platform->m_pageSize.Val(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
    // No comparison guards this call, so an unchanged paper goes to the engine too.
    PdConstrainedSet<PdPageSizeMultiVals_t>(*record, paper, changed, options, PdConstrainedSetFlags_Verification,
                                            nullptr);
}
