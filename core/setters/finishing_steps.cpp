/*
 * Passes the page-size steps straight on to the shared fitting procedure, with every argument, the
 * optional step included, unchanged.
 */
#include "core/setters/finishing_steps.h"

void RunPageSizeSteps(PdCoreData& record, PdConstrainedSetExParams& params,
                      const PdProcedureCondition_t& condition, PdPaperSizeConstraint_e constraint,
                      PdBestSizeFlags_e flags, const PdSwitchedOffFeature& callerStep)
{
    FitToPaperSizeConstraint(record, params, condition, constraint, flags, callerStep);
}
