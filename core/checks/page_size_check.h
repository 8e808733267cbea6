#pragma once
// The whole-job page-size check: every feature value that only some final page sizes allow is
// tested against its paper-size table, and a failing pairing is repaired inside the running
// cascade by feed direction, binding side, dropping the value or a better target paper size.

#include "core/allowances/page_size_allowance.h"
#include "core/engine/constrained_set_params.h"
#include "core/procedures/best_matching_paper_size.h"

// The four direct repairs, the pairings, the trimming-profile steps (device data only), the
// envelope and embossed media steps and the last rows, in that order.
void PdCheckWholeJobPageSize(PdCoreData& record, PdConstrainedSetExParams& params);

// One pairing of feature Dt (enumeration E): when `applies` and the final page size fails the
// constraint, try feed direction Auto, the other binding side, the default binding side (sheet
// size fixed), Dt back to `value` (unless it equals `none`), then the best target paper size
// (sheet size free). Instances exist for the features of the check's rows.
template <class Dt, class E>
void FromPaperSize(PdCoreData& record, PdConstrainedSetExParams& params, bool applies, const E& value, const E& none,
                   PdPaperSizeConstraint_e constraint, PdBestSizeFlags_e sizes);
