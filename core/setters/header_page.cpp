// The header page: no header page with envelope or prepunched main paper. The header page gives
// way when the main paper was chosen in the same change; otherwise the main paper does.

#include "core/engine/constrained_set_wrappers.h"
#include "core/setters/finishing_steps.h"

namespace {

constexpr PdMediaDataConstraint_e sc_headerPageMedia = static_cast<PdMediaDataConstraint_e>(10);

// The tray the header page is fed from plays no part: only the main paper is checked. A repair
// that drops the header page runs this setter again with None, so no later tray matches.
void RunHeaderPageSteps(PdCoreData& record, PdConstrainedSetExParams& params)
{
    for (unsigned int tray = PdHeaderPage_Auto; tray <= PdHeaderPage_MBT; ++tray)
        if (record.Member<DtHeaderPage>().Val() == tray)
            RepairMedia<DtHeaderPage>(record, params, sc_headerPageMedia,
                                      static_cast<DtHeaderPage::ConstMember_t>(PdHeaderPage_None));
}

}  // namespace

PD_SETTER(DtHeaderPage, &RunHeaderPageSteps)
