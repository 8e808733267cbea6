#pragma once
// Dropping forms that no longer fit the job (shared by the colour-mode and image-quality steps):
// a job, append or prepend form goes when its stored companion (colour mode, resolution,
// screening mode) says so; page-specific forms go as a whole list, never entry by entry.

#include <type_traits>

#include "core/engine/constrained_set_wrappers.h"
#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_specific_count.h"
#include "util/memory/buffers.h"

// The stored form number of "no form".
constexpr unsigned int sc_pdNoForm = 0xFFFFFFFFu;

// Whether Form holds a form: a form number, or page-specific forms with at least one entry.
template <class Form>
bool PdIsFormActive(const PdCoreData& record)
{
    if constexpr (std::is_same<Form, DtPageSpecificForms>::value)
        return PdGetCount(record.Member<DtPageSpecificForms>()) != 0;
    else
        return record.Member<Form>().Val() != sc_pdNoForm;
}

// Drops Form (JobForm, Append or Prepend) when it holds a form, may still change, and
// drops(raw) holds for the raw stored value of its companion feature.
template <class Form, class Companion, class Drops>
void PdDropFormByCompanion(PdCoreData& record, PdConstrainedSetExParams& params, Drops&& drops)
{
    if (PdIsFormActive<Form>(record) && params.IsTouchable<Form>(record) &&
        drops(static_cast<long long>(record.Member<Companion>().Val())))
        ConstrainedSetExWrapper(record, record.Member<Form>(), static_cast<typename Form::ConstMember_t>(sc_pdNoForm),
                                params);
}

// Sets the page-specific forms to the encoded empty list in an otherwise zero-filled field.
inline void PdEmptyPageSpecificForms(PdCoreData& record, PdConstrainedSetExParams& params)
{
    TlAutoArray<unsigned char> empty(DtPageSpecificForms::sc_count, TlBuffer::InitMode_ZeroFill);
    // The empty list always fits.
    static_cast<void>(PdEncodeFromList(PdFormRanges_t(), empty, DtPageSpecificForms::sc_count, nullptr));
    const unsigned char* bytes = empty;
    ConstrainedSetExWrapper(record, record.Member<DtPageSpecificForms>(), bytes, params);
}

// Empties the page-specific forms when the list holds entries, may still change, and drops(raw)
// holds for the raw stored value of Companion.
template <class Companion, class Drops>
void PdDropPageSpecificFormsByCompanion(PdCoreData& record, PdConstrainedSetExParams& params, Drops&& drops)
{
    if (PdIsFormActive<DtPageSpecificForms>(record) && params.IsTouchable<DtPageSpecificForms>(record) &&
        drops(static_cast<long long>(record.Member<Companion>().Val())))
        PdEmptyPageSpecificForms(record, params);
}
