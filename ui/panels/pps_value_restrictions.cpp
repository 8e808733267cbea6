#include "ui/panels/pps_value_restrictions.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "core/allowances/finishing_allowances.h"
#include "core/allowances/media_constraint.h"
#include "core/allowances/option_availability.h"
#include "core/allowances/page_size_allowance.h"
#include "core/allowances/paper_size_constraint.h"
#include "core/allowances/tray_choice.h"
#include "core/definitions/feature_definitions.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/ranges/page_specific_entry.h"
#include "ui/panels/pps_tray_list.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/feature_size_choices.h"
#include "ui/controls/paper_profile_choice.h"
#include "ui/controls/ui_context.h"

namespace {

// The body feature whose value the rows of an enumeration compare with.
enum class BodyFeature { Duplex, Staple, Punch };

// One value the media may forbid: its media constraint, and the body's value that makes "Same as
// Body" forbidden with it (a page-specific value is its body value plus one).
struct MediaRule {
    BodyFeature feature;
    std::uint8_t value;
    std::int32_t constraint;
    std::uint8_t bodyValue;
};

constexpr MediaRule sc_mediaRules[] = {
    {BodyFeature::Duplex, PdPPSPrintType_PrintDoubleSided, 0, PdDuplex_True},
    {BodyFeature::Staple, PdPPSStaple_1Staple, 26, PdStaple_1Staple},
    {BodyFeature::Staple, PdPPSStaple_1StapleLeft, 26, PdStaple_1StapleLeft},
    {BodyFeature::Staple, PdPPSStaple_1StapleRight, 26, PdStaple_1StapleRight},
    {BodyFeature::Staple, PdPPSStaple_2StaplesNarrow, 26, PdStaple_2StaplesNarrow},
    {BodyFeature::Staple, PdPPSStaple_2StaplesNormal, 26, PdStaple_2StaplesNormal},
    {BodyFeature::Staple, PdPPSStaple_2StaplesWide, 26, PdStaple_2StaplesWide},
    {BodyFeature::Punch, PdPPSPunch_2Holes, 28, PdPunch_2Holes},
    {BodyFeature::Punch, PdPPSPunch_3Holes, 29, PdPunch_3Holes},
    {BodyFeature::Punch, PdPPSPunch_4Holes, 30, PdPunch_4Holes},
    {BodyFeature::Punch, PdPPSPunch_GBCStreampunch, 31, PdPunch_GBCStreampunch},
    {BodyFeature::Punch, PdPPSPunch_GBCDoubleStreampunch, 32, PdPunch_GBCDoubleStreampunch},
};
static_assert(std::size(sc_mediaRules) == 12, "one print type, six staples and five punches");

template <class E>
constexpr BodyFeature sc_bodyFeatureOf = BodyFeature::Duplex;
template <>
constexpr BodyFeature sc_bodyFeatureOf<PdPPSStaple_e> = BodyFeature::Staple;
template <>
constexpr BodyFeature sc_bodyFeatureOf<PdPPSPunch_e> = BodyFeature::Punch;

unsigned int BodyValue(const PdCoreData& record, BodyFeature feature)
{
    switch (feature) {
    case BodyFeature::Staple:
        return record.Member<DtStaple>().Val();
    case BodyFeature::Punch:
        return record.Member<DtPunch>().Val();
    case BodyFeature::Duplex:
        break;
    }
    return record.Member<DtDuplex>().Val();
}

bool IsEnvelopeJob(const PdCoreData& record)
{
    return PdGetCurrentMediaData(record, GetCurrentMediaDataMode_ProfileFirst).mediaType == PdMediaTypeAuto_Envelope;
}

bool IsNUpLayout(const PdCoreData& record)
{
    const unsigned int layout = record.Member<DtLayout>().Val();
    return layout == PdLayout_2in1 || layout == PdLayout_4in1Horizontal || layout == PdLayout_4in1Vertical;
}

bool HasPostInserter(const PdInstallableOptions& options)
{
    return PdGetFirstAvailablePostInserter(options, nullptr, GetFirstAvailablePostInserter_PostInserterCover) !=
           PdUniversalTray_None;
}

template <class List>
void DisableAll(PdCcChoice& editor, const List& values)
{
    for (const auto value : values)
        editor.Disable(static_cast<std::uint64_t>(value));
}
void DisableAll(PdCcChoice& editor, std::initializer_list<PdPPSPrintType_e> values)
{
    DisableAll<std::initializer_list<PdPPSPrintType_e>>(editor, values);
}

template <class E>
void DisableMediaForbidden(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry)
{
    std::list<E> forbidden;
    AutoMediaDataConstraints(app.GetCoreData(), entry, &app.GetInstallableOptions(), forbidden);
    DisableAll(editor, forbidden);
}

}  // namespace

template <class E>
void AutoMediaDataConstraints(const PdCoreData& record, const PdPpsEntry_t& entry,
                              const PdInstallableOptions* options, std::list<E>& out)
{
    out.clear();
    const PdMediaData views[] = {
        PdGetCurrentMediaData(record, entry, GetCurrentMediaDataMode_ProfileFirst),
        PdGetCurrentMediaData(record, entry, GetCurrentMediaDataMode_TrayOnly),
        PdGetMediaData(PdUniversalTray_Auto, record),
    };
    for (const MediaRule& rule : sc_mediaRules) {
        if (rule.feature != sc_bodyFeatureOf<E>)
            continue;
        const auto constraint = static_cast<PdMediaDataConstraint_e>(rule.constraint);
        const bool forbidden = std::none_of(std::begin(views), std::end(views), [&](const PdMediaData& media) {
            return PdIsMediaDataAllowed(media, constraint, options);
        });
        if (!forbidden)
            continue;
        out.push_back(static_cast<E>(rule.value));
        if (BodyValue(record, rule.feature) == rule.bodyValue)
            out.push_back(static_cast<E>(0));
    }
}

template void AutoMediaDataConstraints(const PdCoreData&, const PdPpsEntry_t&, const PdInstallableOptions*,
                                       std::list<PdPPSPrintType_e>&);
template void AutoMediaDataConstraints(const PdCoreData&, const PdPpsEntry_t&, const PdInstallableOptions*,
                                       std::list<PdPPSStaple_e>&);
template void AutoMediaDataConstraints(const PdCoreData&, const PdPpsEntry_t&, const PdInstallableOptions*,
                                       std::list<PdPPSPunch_e>&);

void PdPreparePpsPrintType(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry,
                           const std::vector<const PdPpsEntry_t*>& others, unsigned long selectedRows)
{
    if (entry.value.IsTab())
        return;
    const PdCoreData& record = app.GetCoreData();
    editor.FillWithFeature(gc_dfPPSPrintType, &app, entry.value.printType);
    const bool envelope = IsEnvelopeJob(record);
    if (envelope)
        DisableAll(editor, {PdPPSPrintType_SameAsBody, PdPPSPrintType_PrintSingleSided, PdPPSPrintType_PrintDoubleSided});
    if (!HasPostInserter(app.GetInstallableOptions())) {
        if (envelope)
            DisableAll(editor, {PdPPSPrintType_InsertBlankSheet, PdPPSPrintType_InsertBlankBeforeFstPage});
        else if (IsNUpLayout(record))
            editor.Disable(PdPPSPrintType_InsertBlankBeforeFstPage);
    }
    // Tabs are made on the tab panel.
    for (const auto tab : {PdPPSPrintType_Tab, PdPPSPrintType_InsertTabBefore, PdPPSPrintType_InsertTabAfter})
        editor.Hide(static_cast<std::uint64_t>(tab));
    // One sheet before the first page at most; a plug-in host also counts a tab inserted there.
    const bool plix = app.GetModel().IsPlixMode();
    const bool another = selectedRows > 1 || std::any_of(others.begin(), others.end(), [&](const PdPpsEntry_t* other) {
                             if (other == nullptr)
                                 return false;
                             if (other->value.printType == PdPPSPrintType_InsertBlankBeforeFstPage)
                                 return true;
                             return plix && other->value.printType == PdPPSPrintType_InsertTabBefore &&
                                    !other->ranges.empty() && other->ranges.front() == PdPageRange(1);
                         });
    if (another)
        editor.Disable(PdPPSPrintType_InsertBlankBeforeFstPage);
    DisableMediaForbidden<PdPPSPrintType_e>(editor, app, entry);
}

void PdPreparePpsInputSlot(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry)
{
    const PdTrayData& tray = entry.value;
    if (tray.IsTab() && tray.tab.pageMode == PdTPPSPageMode_Tab)
        return;
    const PdCoreData& record = app.GetCoreData();
    const PdInstallableOptions& options = app.GetInstallableOptions();
    editor.FillWithFeature(gc_dfPPSInputSlot, &app, tray.inputSlot);
    const bool beforeFirstPage = tray.printType == PdPPSPrintType_InsertBlankBeforeFstPage;
    const bool postInserterOnly = IsEnvelopeJob(record) || (IsNUpLayout(record) && beforeFirstPage);
    const bool noAuto = record.Member<DtLayout>().Val() == PdLayout_Booklet && beforeFirstPage &&
                        !IsConstrainedToInstallableOptions<DtInputSlot>(PdInputSlot_Tray1, options);
    if (postInserterOnly || noAuto)
        editor.Disable(PdPPSInputSlot_Auto);
    if (postInserterOnly) {
        for (std::uint64_t slot = PdPPSInputSlot_Tray1; slot <= PdPPSInputSlot_MBT; ++slot)
            editor.Disable(slot);
    }
    std::list<PdUniversalTray_e> missing;
    PdGetInstallableOptionsConstrainedInputSlots(options, missing);
    static_cast<void>(PdGetFirstAvailablePostInserter(options, &missing, GetFirstAvailablePostInserter_PostInserterCover));
    for (const PdUniversalTray_e universal : missing) {
        PdPPSInputSlot_e slot;
        PdConvertTray(universal, slot);
        editor.Hide(static_cast<std::uint64_t>(slot));
    }
}

void PdPreparePpsStaple(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry)
{
    editor.FillWithFeature(gc_dfPPSStaple, &app, entry.value.staple);
    std::list<PdPPSStaple_e> missing;
    PdGetInstallableOptionsConstrainedStaple(app.GetInstallableOptions(), app.GetCoreData(), missing);
    for (const PdPPSStaple_e value : missing)
        editor.Hide(static_cast<std::uint64_t>(value));
    DisableMediaForbidden<PdPPSStaple_e>(editor, app, entry);
}

void PdPreparePpsPunch(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry)
{
    editor.FillWithFeature(gc_dfPPSPunch, &app, entry.value.punch);
    std::list<PdPPSPunch_e> missing;
    PdGetInstallableOptionsConstrainedPunch(app.GetInstallableOptions(), missing);
    for (const PdPPSPunch_e value : missing)
        editor.Hide(static_cast<std::uint64_t>(value));
    if (entry.value.IsTab())
        editor.Disable(PdPPSPunch_GBCDoubleStreampunch);
    DisableMediaForbidden<PdPPSPunch_e>(editor, app, entry);
}

void PdPreparePpsFeedDir(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry)
{
    editor.FillWithFeature(gc_dfPPSFeedDir, &app, entry.value.feedDirection);
    const PdFinalPageSize finalSize = PdGetFinalPageSize(app.GetCoreData(), entry);
    const PdInstallableOptions& options = app.GetInstallableOptions();
    // A direction the profile's own direction excludes, or the page-specific size table refuses.
    const auto refused = [&](PdFeedDir_e direction, PdFeedDir_e profileOther) {
        PdFinalPageSize fed = finalSize;
        fed.feedDirection = direction;
        return (finalSize.IsByPaperProfile() && finalSize.feedDirection == profileOther) ||
               !PdIsPageSizeAllowed(fed, static_cast<PdPaperSizeConstraint_e>(65), &options);
    };
    if (refused(PdFeedDir_ShortEdge, PdFeedDir_LongEdge))
        editor.Disable(PdPPSFeedDir_ShortEdge);
    if (refused(PdFeedDir_LongEdge, PdFeedDir_ShortEdge))
        editor.Disable(PdPPSFeedDir_LongEdge);
}

void PdPreparePpsPaperSize(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry)
{
    const PdTrayData& tray = entry.value;
    auto* sizes = dynamic_cast<PdCcPpsPaperSizeChoice*>(&editor);
    if (sizes != nullptr) {
        // The entry's paper, for the choice to select: the marker of the body's or the profile's
        // size, else the paper's name with its size.
        std::string name;
        if (tray.IsPageSizeSameAsBody())
            name = PdTrayData::SameAsBodyPaperSizeCode();
        else if (tray.IsPageSizeByPaperProfile())
            name = PdTrayData::PaperProfilePaperSizeCode();
        else
            name = GetPaperSizeName(tray, &app).utf8_string();
        sizes->SetInitialPaperExtensions(name, tray.width, tray.height);
    }
    editor.FillWithFeature(gc_dfPPSPaperSize, &app, PdPPSPaperSize_SameAsBody);
    if (tray.paperProfileIndex == 0 || (!PdIsPageSizeInPaperProfileRequired() && tray.IsPaperProfileWithNoPageSize()))
        editor.Disable(PdPPSPaperSize_PaperProfile);
    if (sizes == nullptr)
        return;
    // Papers of a size the installed options cannot print are not offered; from the last item, as
    // hiding one moves the items after it.
    const PdInstallableOptions& options = app.GetInstallableOptions();
    for (unsigned int item = sizes->GetCount(); item-- > 0;) {
        const PdPageSizeData* paper = sizes->GetPageSizeData(static_cast<int>(item));
        if (paper == nullptr)
            continue;
        const PdTargetPaperSize_e target = PdPageSizeToTargetPaperSize(paper->pageSize);
        if (IsConstrainedToInstallableOptions<DtTargetPaperSize>(static_cast<DtTargetPaperSize::CoreData_t>(target),
                                                                 options))
            sizes->Hide(static_cast<std::uint64_t>(target), static_cast<int>(item));
    }
}

void PdPreparePpsPaperProfile(PdCcChoice& editor, PdUiContext& app, const PdPpsEntry_t& entry)
{
    editor.FillWithFeature(gc_dfPPSPaperProfile, &app, static_cast<unsigned long>(-1));
    std::vector<PdPaperSizeConstraint> unavailable;
    PdGetUnavailableTargetPaperSizes(unavailable, &app.GetInstallableOptions());
    int selected = -1;
    for (const PdPaperProfileData& profile : app.GetModel().GetPaperProfiles()) {
        if (profile.hidden)
            continue;
        const int item = editor.Append(wxString::FromUTF8(profile.name),
                                       editor.MakeNewClientData(profile.number, profile.name,
                                                                PdCcPaperProfileChoice::GetPaperProfileToolTipText(
                                                                    &profile, &app)));
        const PdTargetPaperSize_e target = PdPageSizeToTargetPaperSize(profile.pageSize);
        const bool unfeedable = std::any_of(unavailable.begin(), unavailable.end(), [&](const PdPaperSizeConstraint& c) {
            return c.targetPaperSize == target &&
                   (c.feedDir == 0 || static_cast<std::uint32_t>(c.feedDir) == profile.feedDirection);
        });
        if (unfeedable)
            editor.Disable(profile.number);
        else if (profile.number == entry.value.paperProfileIndex)
            selected = item;
    }
    if (selected != -1)
        editor.SetSelection(selected, false);
}
