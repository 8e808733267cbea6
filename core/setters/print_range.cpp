// Setters of the print range: a page range keeps poster printing out of a duplex job (with
// device data only), and each end of the range moves the other when it passes it.

#include <limits>

#include "core/definitions/definition_enums.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/setters/page_steps.h"
#include "util/base/value_helpers.h"

namespace {

// A page number brought within the bounds of Dt's definition, and within its storage.
template <class Dt>
typename Dt::ConstMember_t LimitToDefinition(unsigned int page)
{
    using Stored_t = typename Dt::ConstMember_t;
    const auto& definition = Dt::GetFeatureData();
    const unsigned int storable = std::numeric_limits<Stored_t>::max();
    const unsigned int limited = TlLimit(page, definition.minimum, definition.maximum);
    return static_cast<Stored_t>(TlMin(limited, storable));
}

// Other moves to `page` when `page` lies on the wrong side of it (`passes`).
template <class Other, class Passes>
void FollowOtherEnd(PdCoreData& record, PdConstrainedSetExParams& params, unsigned int page, Passes passes)
{
    if (passes(page, static_cast<unsigned int>(record.Member<Other>().Val())) && params.IsTouchable<Other>(record))
        ConstrainedSetExWrapper(record, record.Member<Other>(), LimitToDefinition<Other>(page), params);
}

// A range of pages printed on both sides cannot be a poster; poster printing is handled only in
// the plug-in modes.
constexpr PdFeatureChangeRow sc_pageRangeRows[] = {
    PdWhile(PdAt<DtPageRange>(PdChoiceMask({PdPageRange_FromTo})), PdAt<DtDuplex>(PdChoiceMask({PdDuplex_True})))
        .Then(PdHolding<DtPosterPrint>(sc_posterOn).Becomes(PdPosterPrint_Off))
        .When(&PdInPlugInMode),
};

}  // namespace

template <>
void ConstrainedSetEx<DtPageRange>(PdCoreData& record, DtPageRange::ConstMember_t value,
                                   PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtPageRange>(record, value, params, [](PdCoreData& r, PdConstrainedSetExParams& p) {
        PdApplyFeatureRows(sc_pageRangeRows, r, p);
    });
}

template <>
void ConstrainedSetEx<DtPageRangeFrom>(PdCoreData& record, DtPageRangeFrom::ConstMember_t value,
                                       PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtPageRangeFrom>(record, value, params, [value](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowOtherEnd<DtPageRangeTo>(r, p, value, [](unsigned int first, unsigned int last) { return first > last; });
    });
}

template <>
void ConstrainedSetEx<DtPageRangeTo>(PdCoreData& record, DtPageRangeTo::ConstMember_t value,
                                     PdConstrainedSetExParams& params)
{
    PdRunSetterFrame<DtPageRangeTo>(record, value, params, [value](PdCoreData& r, PdConstrainedSetExParams& p) {
        FollowOtherEnd<DtPageRangeFrom>(r, p, value,
                                        [](unsigned int last, unsigned int first) { return last < first; });
    });
}
