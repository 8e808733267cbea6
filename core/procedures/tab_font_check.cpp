/*
 * One template body serves both tabs: it leaves the record alone when the font can print
 * vertically or the orientation is not vertical, and otherwise sends one of the two features
 * through its constrained setter.
 */
#include "core/procedures/tab_font_check.h"

#include <cstring>
#include <string>

#include "core/definitions/definition_enums.h"
#include "core/engine/check_call_report.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/predicates.h"
#include "core/tabs/vertical_tab_font.h"

namespace {

constexpr int sc_vertical = PdTab1Orientation_Vertical;
constexpr int sc_normal = PdTab1Orientation_Normal;
// CheckTab compares and sets either tab's orientation with the numbers taken from tab 1, so
// differing numbers must stop the build.
static_assert(PdTab2Orientation_Vertical == sc_vertical && PdTab2Orientation_Normal == sc_normal,
              "both tabs number their orientations alike");

template <class FontName, class Orientation>
void CheckTab(PdCoreData& record, PdConstrainedSetExParams& params)
{
    // The stored name need not be terminated.
    const std::string current(record.Member<FontName>().Val(),
                              strnlen(record.Member<FontName>().Val(), FontName::sc_count));
    if (CanHandleVerticalOrientation(current.c_str()) ||
        !PdIsEqual<Orientation>(record, params.m_installableOptions, sc_vertical))
        return;
    // An orientation on the touched list keeps its value, which leaves the font as the one to
    // change.
    if (params.IsTouchable<Orientation>(record)) {
        ConstrainedSetExWrapper(record, record.Member<Orientation>(),
                                static_cast<typename Orientation::ConstMember_t>(sc_normal), params);
        return;
    }
    // The local string keeps the characters behind c_str() alive until the setter has returned.
    const std::string font = GetValidVerticalFont();
    ConstrainedSetExWrapper(record, record.Member<FontName>(), font.c_str(), params);
}

}  // namespace

void CheckTabFontConstraint(PdCoreData& record, PdConstrainedSetExParams& params)
{
    PdReportCheckCall("CheckTabFontConstraint", record, &params);
    CheckTab<DtTab1FontName, DtTab1Orientation>(record, params);
    CheckTab<DtTab2FontName, DtTab2Orientation>(record, params);
}
