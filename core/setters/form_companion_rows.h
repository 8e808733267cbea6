#pragma once
// The companions stored beside each form (job form, append, prepend, page-specific forms): the
// job value the form was made with. A form whose companion no longer matches the job is dropped;
// a form chosen brings the job to its companions.

#include <tuple>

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

// The colour mode each form was made with: 1 a colour form, 2 a grey-scale one.
struct PdFormColorModes {
    using JobForm_t = DtJobFormColorMode;
    using Append_t = DtAppendColorMode;
    using Prepend_t = DtPrependColorMode;
    using PageSpecificForms_t = DtPageSpecificFormsColorMode;
};

// One form with its three companions, each picked from the rows above by Pick.
template <class Form, template <class Companions> class Pick>
struct PdFormWithCompanions {
    using Form_t = Form;
    using Resolution_t = Pick<PdFormResolutions>;
    using ScreeningMode_t = Pick<PdFormScreeningModes>;
    using ColorMode_t = Pick<PdFormColorModes>;
};

template <class Companions>
using PdJobFormCompanion_t = typename Companions::JobForm_t;
template <class Companions>
using PdPrependCompanion_t = typename Companions::Prepend_t;
template <class Companions>
using PdAppendCompanion_t = typename Companions::Append_t;
template <class Companions>
using PdPageSpecificFormsCompanion_t = typename Companions::PageSpecificForms_t;

// The forms whose choice the job follows: job form, prepend, append and page-specific forms.
using PdFormFamily_t = std::tuple<PdFormWithCompanions<DtJobForm, PdJobFormCompanion_t>,
                                  PdFormWithCompanions<DtPrepend, PdPrependCompanion_t>,
                                  PdFormWithCompanions<DtAppend, PdAppendCompanion_t>,
                                  PdFormWithCompanions<DtPageSpecificForms, PdPageSpecificFormsCompanion_t>>;
