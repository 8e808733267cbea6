#pragma once
// The companions stored beside each form (job form, append, prepend, page-specific forms): the
// job value the form was made with. A form whose companion no longer matches the job is dropped.

#include "core/record/feature_traits.h"

// The resolution each form was made with.
struct PdFormResolutions {
    using JobForm_t = DtJobFormResolution;
    using Append_t = DtAppendResolution;
    using Prepend_t = DtPrependResolution;
    using PageSpecificForms_t = DtPageSpecificFormsResolution;
};

// The screening mode each form was made with.
struct PdFormScreeningModes {
    using JobForm_t = DtJobFormScreeningMode;
    using Append_t = DtAppendScreeningMode;
    using Prepend_t = DtPrependScreeningMode;
    using PageSpecificForms_t = DtPageSpecificFormsScreeningMode;
};
