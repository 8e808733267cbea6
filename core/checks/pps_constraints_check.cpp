#include "core/checks/pps_constraints_check.h"
#include "core/definitions/tray_table.h"

#include <iterator>

#include "core/allowances/general_allowances.h"
#include "core/allowances/media_constraint.h"
#include "core/allowances/unit_order_predicates.h"
#include "core/checks/pps_inner_checks.h"
#include "core/engine/constrained_set_wrappers.h"
#include "core/engine/constraints_mode.h"
#include "core/engine/predicates.h"
#include "core/paper/tray_media.h"
#include "core/procedures/pps_entry_terms.h"
#include "core/ranges/page_specific_entry.h"
#include "core/ranges/tray_list_bytes.h"
#include "util/memory/buffers.h"

namespace {

constexpr long long sc_on = 1;  // True / On of the two-choice features

// One entry under check: the record, the cascade, the device lists and the list-changed flag.
struct EntryCheck {
    const PdCoreData& record;
    const PdConstrainedSetExParams& params;
    const PdPpsCheckInputs& in;
    PdPpsEntry_t& entry;
    bool& listChanged;
    PdPPSInputSlot_e piSlot;

    PdTrayData& e() { return entry.value; }
    const PdInstallableOptions* options() const { return in.options; }

    // Assigns even an equal value, so the inner checks of the field always follow.
    template <class Value>
    void Set(std::uint8_t PdTrayData::*field, Value value, PdCheckPpsConstraints_e kind)
    {
        e().*field = static_cast<std::uint8_t>(value);
        listChanged = true;
        PdCheckInnerPpsConstraints(in.record, in.options, in.profiles, in.pageSizes, in.trimmingProfiles, entry, kind);
    }
    void SlotToAuto() { Set(&PdTrayData::inputSlot, PdPPSInputSlot_Auto, PdCheckPps_InputSlot); }
    void StapleToBody() { Set(&PdTrayData::staple, PdPPSStaple_SameAsBody, PdCheckPps_Staple); }
    void PunchToBody() { Set(&PdTrayData::punch, PdPPSPunch_SameAsBody, PdCheckPps_Punch); }
    void FinishStaplingOff() { Set(&PdTrayData::finishStapling, PdPPSFinishStapling_Off, PdCheckPps_FinishStapling); }

    template <class Dt>
    long long Job() const
    {
        return PdPpsJob<Dt>(record);
    }
    template <class Dt>
    long long Option() const
    {
        return PdPpsOption<Dt>(in.options);
    }
    long long EffectivePunch() const { return PdPpsEffectivePunch(record, entry.value); }
    long long EffectiveStaple() const { return PdPpsEffectiveStaple(record, entry.value); }
    bool Staples() const { return PdPpsStaples(record, entry.value); }
    bool Punches() const { return PdPpsPunches(record, entry.value); }
    bool OnPiTray() const { return entry.value.IsPITray(); }
    bool BlankBeforeFirstPage() const { return PdPpsIsBlankBeforeFirstPage(entry.value); }
    bool MediaAllowed(unsigned int constraint) const
    {
        return PdIsMediaDataAllowed(PdGetCurrentMediaData(record, entry, GetCurrentMediaDataMode_ProfileFirst),
                                    static_cast<PdMediaDataConstraint_e>(constraint), in.options);
    }
    bool PostInserterInstalled() const { return Option<DtPostInserter>() == PdPostInserter_ZV_220; }
    bool PelionFeedsPostInserter() const
    {
        return HasPelion(in.options) && (PostInserterInstalled() || HasMultiFolderAndPelionIsInFront(in.options));
    }
};

bool IsStreampunch(long long jobPunch)
{
    return jobPunch == PdPunch_GBCStreampunch || jobPunch == PdPunch_GBCDoubleStreampunch;
}

// The seven folds that leave no room for a page-specific staple or punch.
bool IsFoldWithoutFinishing(long long fold)
{
    return fold == PdFold_CenterFold || fold == PdFold_LetterFold || fold == PdFold_ZigZag ||
           fold == PdFold_DoubleParallel || fold == PdFold_GateFold || fold == PdFold_MultiLetterFold ||
           fold == PdFold_MultiCenterFold;
}

bool IsNUpLayout(long long layout)
{
    return layout == PdLayout_2in1 || layout == PdLayout_4in1Horizontal || layout == PdLayout_4in1Vertical;
}

template <std::size_t N>
bool IsOneOf(long long value, const long long (&values)[N])
{
    for (long long v : values)
        if (v == value)
            return true;
    return false;
}

void Booklet(EntryCheck& c)
{
    if (c.Job<DtLayout>() != PdLayout_Booklet)
        return;
    if (c.Staples())
        c.StapleToBody();
    if (c.Punches())
        c.PunchToBody();
    if (c.e().multiInsertionCount >= 2 && !c.OnPiTray()) {
        c.e().multiInsertionCount = 1;
        c.listChanged = true;
        PdCheckInnerPpsConstraints(c.in.record, c.in.options, c.in.profiles, c.in.pageSizes, c.in.trimmingProfiles,
                                   c.entry, PdCheckPps_MultiInsertionCount);
    }
}

void FaceUpPunch(EntryCheck& c)
{
    if (c.Job<DtFaceUp>() == PdFaceUp_True && c.Punches())
        c.PunchToBody();
}

void PosterBlankBefore(EntryCheck& c)
{
    const PdConstraintsMode_e mode = GetConstraintsMode(c.params);
    const long long poster = c.Job<DtPosterPrint>();
    if ((mode == PdConstraintsMode_Plix || mode == PdConstraintsMode_Extended) && poster >= PdPosterPrint_Central &&
        poster <= PdPosterPrint_CentralDivided && c.BlankBeforeFirstPage())
        c.Set(&PdTrayData::printType, PdPPSPrintType_SameAsBody, PdCheckPps_PrintType);
}

void FoldExplicitFinishing(EntryCheck& c)
{
    if (!IsFoldWithoutFinishing(c.Job<DtFold>()))
        return;
    if (PdPpsHasExplicitPunch(c.e()))
        c.PunchToBody();
    if (PdPpsHasExplicitStaple(c.e()))
        c.StapleToBody();
}

void ZFoldStreampunch(EntryCheck& c)
{
    if (c.Job<DtFold>() != PdFold_ZFold)
        return;
    const bool middleFinisher =
        c.options() != nullptr && c.Option<DtThirdPartyFinisher>() == PdThirdPartyFinisher_ZV_205_Middle;
    if ((c.EffectivePunch() == PdPunch_GBCStreampunch && middleFinisher) ||
        c.EffectivePunch() == PdPunch_GBCDoubleStreampunch)
        c.PunchToBody();
}

void PunchFollowsJob(EntryCheck& c)
{
    const long long jobPunch = c.Job<DtPunch>();
    if (jobPunch != PdPunch_None && PdPpsHasExplicitPunch(c.e()) && c.e().punch != jobPunch + 1)
        c.Set(&PdTrayData::punch, jobPunch + 1, PdCheckPps_Punch);
}

void TabSheetsPunchFollowJob(EntryCheck& c)
{
    const long long jobPunch = c.Job<DtPunch>();
    if (jobPunch == PdPunch_None || !c.e().IsTab())
        return;
    for (PdTrayData& sheet : c.e().insertedTabSheets)
        if (sheet.punch >= PdPPSPunch_2Holes && sheet.punch != jobPunch + 1)
            sheet.punch = static_cast<std::uint8_t>(jobPunch + 1);
    c.listChanged = true;
}

void StreampunchTwoStaples(EntryCheck& c)
{
    if (IsStreampunch(c.Job<DtPunch>()) && PdPpsIsTwoStaples(c.EffectiveStaple()))
        c.StapleToBody();
}

void DoubleStreampunchOneStaple(EntryCheck& c)
{
    if (c.Job<DtPunch>() == PdPunch_GBCDoubleStreampunch && PdPpsIsOneStaple(c.EffectiveStaple()))
        c.StapleToBody();
}

void FinishStaplingWithoutStaples(EntryCheck& c)
{
    if ((c.Job<DtStaple>() == PdStaple_None || IsFoldWithoutFinishing(c.Job<DtFold>())) &&
        c.e().finishStapling != PdPPSFinishStapling_Off)
        c.FinishStaplingOff();
}

void GrayScaleTabText(EntryCheck& c)
{
    if (c.Job<DtColorMode>() != PdColorMode_GrayScale || !c.e().IsTab())
        return;
    auto blacken = [&c](PdTabSubData& tab) {
        if (tab.textColor != PdTPPSTabTextColor_Black) {
            tab.textColor = PdTPPSTabTextColor_Black;
            c.listChanged = true;
        }
    };
    blacken(c.e().tab);
    for (PdTrayData& sheet : c.e().insertedTabSheets)
        blacken(sheet.tab);
}

void MultiFoldPostInserter(EntryCheck& c)
{
    const long long fold = c.Job<DtFold>();
    const long long saddle = c.Option<DtSaddleStitcher>();
    if ((fold == PdFold_MultiLetterFold || fold == PdFold_MultiCenterFold) && c.OnPiTray() &&
        c.PostInserterInstalled() && (saddle == PdSaddleStitcher_ZV_224 || saddle == PdSaddleStitcher_ZV_226))
        c.SlotToAuto();
}

// Effects (b) to (d) of the perfect-binding row, shared by crease and slit.
void NoPostInserterNoFinishing(EntryCheck& c)
{
    if (c.OnPiTray() && c.PostInserterInstalled())
        c.SlotToAuto();
    if (c.Staples())
        c.StapleToBody();
    if (c.Punches())
        c.PunchToBody();
}

void PerfectBinding(EntryCheck& c)
{
    if (c.Job<DtPerfectBindMode>() == PdPerfectBindMode_None)
        return;
    const PdUniversalTray_e bindTray =
        PdConvertTray(static_cast<PdPerfectBindTray_e>(c.record.Member<DtPerfectBindTray>().Val()));
    if (bindTray == PdConvertTray(static_cast<PdPPSInputSlot_e>(c.e().inputSlot)))
        c.SlotToAuto();
    NoPostInserterNoFinishing(c);
}

void Crease(EntryCheck& c)
{
    if (c.Job<DtCrease>() != PdCrease_Off)
        NoPostInserterNoFinishing(c);
}

void Slit(EntryCheck& c)
{
    if (c.Job<DtSlit>() != PdSlit_Off)
        NoPostInserterNoFinishing(c);
}

void StaplesWithStreampunch(EntryCheck& c)
{
    const long long staple = c.Job<DtStaple>();
    const long long punch = c.EffectivePunch();
    if ((PdPpsIsTwoStaples(staple) && IsStreampunch(punch)) ||
        (PdPpsIsOneStaple(staple) && punch == PdPunch_GBCDoubleStreampunch))
        c.PunchToBody();
}

void OutputBinPostInserter(EntryCheck& c)
{
    const long long bin = c.Job<DtOutputBin>();
    if (bin == PdOutputBin_Auto || !c.OnPiTray())
        return;
    constexpr long long withPostInserter[] = {PdOutputBin_StackerAuto,  PdOutputBin_Stacker1Main,
                                              PdOutputBin_Stacker1Sub,  PdOutputBin_Stacker2Main,
                                              PdOutputBin_Stacker2Sub,  PdOutputBin_MultiFoldMain,
                                              PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub,
                                              PdOutputBin_BinderSub,    PdOutputBin_RelayUnit3BSub};
    if (IsOneOf(bin, withPostInserter) && c.PostInserterInstalled())
        c.SlotToAuto();
    if (bin == PdOutputBin_TrimmerSub || bin == PdOutputBin_RelayUnit3ASub)
        c.SlotToAuto();
    if (bin == PdOutputBin_RelayUnit3BSub && HasMultiFolderAndRelayUnit3bIsInFront(c.options()))
        c.SlotToAuto();
}

bool HasStreampunchValue(const PdTrayData& e)
{
    return e.punch == PdPPSPunch_GBCStreampunch || e.punch == PdPPSPunch_GBCDoubleStreampunch;
}

void SubBinStreampunch(EntryCheck& c)
{
    const long long bin = c.Job<DtOutputBin>();
    if ((bin == PdOutputBin_MultiFoldSub || bin == PdOutputBin_TrimmerSub || bin == PdOutputBin_RelayUnit3ASub) &&
        HasStreampunchValue(c.e()))
        c.PunchToBody();
}

void PelionBinStreampunch(EntryCheck& c)
{
    const long long bin = c.Job<DtOutputBin>();
    if (bin == PdOutputBin_Auto || !HasStreampunchValue(c.e()))
        return;
    if (HasSaddleStitcherInFrontOfPelion(c.options()) && bin == PdOutputBin_SaddleSub)
        c.PunchToBody();
    if (HasStacker1TrayInFrontOfPelion(c.options()) &&
        (bin == PdOutputBin_Stacker1Main || bin == PdOutputBin_Stacker1Sub))
        c.PunchToBody();
    if (HasPelionAndRelayUnit3bIsInFront(c.options()) && bin == PdOutputBin_RelayUnit3BSub)
        c.PunchToBody();
}

void StackingBinStaple(EntryCheck& c)
{
    constexpr long long bins[] = {PdOutputBin_StackerAuto,  PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub,
                                  PdOutputBin_Stacker2Main, PdOutputBin_Stacker2Sub,  PdOutputBin_MultiFoldSub,
                                  PdOutputBin_SaddleSub,    PdOutputBin_StaplerSub,   PdOutputBin_BinderSub,
                                  PdOutputBin_TrimmerSub,   PdOutputBin_RelayUnit3ASub, PdOutputBin_RelayUnit3BSub};
    if (!IsOneOf(c.Job<DtOutputBin>(), bins))
        return;
    if (PdPpsHasExplicitStaple(c.e()))
        c.StapleToBody();
    if (c.e().finishStapling != PdPPSFinishStapling_Off)
        c.FinishStaplingOff();
}

void BinHolePunch(EntryCheck& c)
{
    const long long bin = c.Job<DtOutputBin>();
    if (bin == PdOutputBin_Auto || c.e().punch < PdPPSPunch_2Holes || c.e().punch > PdPPSPunch_4Holes)
        return;
    if (c.options() != nullptr) {
        constexpr long long punchBins[] = {PdOutputBin_StackerAuto, PdOutputBin_Stacker1Main, PdOutputBin_Stacker1Sub,
                                           PdOutputBin_Stacker2Main, PdOutputBin_Stacker2Sub, PdOutputBin_SaddleSub,
                                           PdOutputBin_BinderSub,   PdOutputBin_TrimmerSub,   PdOutputBin_RelayUnit3ASub,
                                           PdOutputBin_RelayUnit3BSub};
        if (c.Option<DtMultiFolder>() != PdMultiFolder_None) {
            if (bin == PdOutputBin_TrimmerSub || bin == PdOutputBin_RelayUnit3ASub)
                c.PunchToBody();
        } else if (c.Option<DtPunchUnit>() != PdPunchUnit_None && IsOneOf(bin, punchBins)) {
            c.PunchToBody();
        }
    }
    if (HasMultiFolderAndRelayUnit3bIsInFront(c.options()) && bin == PdOutputBin_RelayUnit3BSub)
        c.PunchToBody();
}

void SeparationDoubleSided(EntryCheck& c)
{
    if (c.e().printType == PdPPSPrintType_PrintDoubleSided && c.Job<DtSeparation>() == PdSeparation_True)
        c.Set(&PdTrayData::printType, PdPPSPrintType_SameAsBody, PdCheckPps_PrintType);
}

void PelionStreampunchPostInserter(EntryCheck& c)
{
    if (IsStreampunch(c.Job<DtPunch>()) && c.PelionFeedsPostInserter() && c.OnPiTray())
        c.SlotToAuto();
}

void PostInserterCoverStreampunch(EntryCheck& c)
{
    if ((c.Job<DtPIFrontCoverTray>() != PdPIFrontCoverTray_None ||
         c.Job<DtPIBackCoverTray>() != PdPIBackCoverTray_None) &&
        IsStreampunch(c.EffectivePunch()) && c.PelionFeedsPostInserter())
        c.PunchToBody();
}

void PostInserterFrontCoverBlank(EntryCheck& c)
{
    if (c.Job<DtPIFrontCoverTray>() != PdPIFrontCoverTray_None && c.BlankBeforeFirstPage() && c.OnPiTray())
        c.SlotToAuto();
}

void TargetSettingsTray(EntryCheck& c)
{
    if (PdIsEqual<DtTargetSettings>(c.record, c.options(), 0))
        return;
    if (c.MediaAllowed(PdMediaDataConstraint_ColorValidation) && c.e().inputSlot != PdPPSInputSlot_Auto)
        return;
    const PdInputSlot_e slot = PdGetFirstAvailableInputSlotForColorValidation(c.record, c.options());
    if (slot != sc_noInputSlot)
        c.Set(&PdTrayData::inputSlot, slot, PdCheckPps_InputSlot);
}

// Another tray when the media refuses the adjustment: Tray1 from Auto, else Auto.
void OtherTrayUnlessMediaAllowed(EntryCheck& c, unsigned int constraint)
{
    if (c.MediaAllowed(constraint))
        return;
    c.Set(&PdTrayData::inputSlot, c.e().inputSlot == PdPPSInputSlot_Auto ? PdPPSInputSlot_Tray1 : PdPPSInputSlot_Auto,
          PdCheckPps_InputSlot);
}

void AutoImageAdjustment(EntryCheck& c)
{
    const long long adjustment = c.Job<DtAutoImageAdjustment>();
    if (adjustment == PdAutoImageAdjustment_PositionGradation || adjustment == PdAutoImageAdjustment_Position)
        OtherTrayUnlessMediaAllowed(c, 41);
}

void AutoDuplexAdjustment(EntryCheck& c)
{
    if (c.Job<DtAutoDuplexAdjustment>() == PdAutoDuplexAdjustment_True)
        OtherTrayUnlessMediaAllowed(c, 42);
}

void ThirdPartyMiddleMode(EntryCheck& c)
{
    if (c.Job<DtThirdPartyFinisherMiddleMode>() != sc_on)
        return;
    if (c.OnPiTray())
        c.SlotToAuto();
    if (c.Punches())
        c.PunchToBody();
    if (PdPpsHasExplicitStaple(c.e()))
        c.StapleToBody();
}

void ThirdPartyMode(EntryCheck& c)
{
    if (c.Job<DtThirdPartyFinisherMode>() != sc_on)
        return;
    if (c.OnPiTray() && c.PostInserterInstalled())
        c.SlotToAuto();
    if (c.Punches())
        c.PunchToBody();
    if (PdPpsHasExplicitStaple(c.e()))
        c.StapleToBody();
}

void HighImpositionQuality(EntryCheck& c)
{
    const std::uint8_t type = c.e().printType;
    if ((type == PdPPSPrintType_PrintSingleSided || type == PdPPSPrintType_PrintDoubleSided) &&
        c.Job<DtImposQuality>() == PdImposQuality_High)
        c.Set(&PdTrayData::printType, PdPPSPrintType_SameAsBody, PdCheckPps_PrintType);
}

void EnvelopeFinishing(EntryCheck& c)
{
    if (PdGetCurrentMediaData(c.record, GetCurrentMediaDataMode_ProfileFirst).mediaType != PdMediaTypeAuto_Envelope)
        return;
    if (c.e().staple != PdPPSStaple_SameAsBody)
        c.StapleToBody();
    if (c.e().punch != PdPPSPunch_SameAsBody)
        c.PunchToBody();
    if (c.e().finishStapling != PdPPSFinishStapling_Off)
        c.FinishStaplingOff();
}

bool NUpWithOptions(const EntryCheck& c)
{
    return IsNUpLayout(c.Job<DtLayout>()) && c.options() != nullptr;
}

void NUpBlankToPostInserter(EntryCheck& c)
{
    if (NUpWithOptions(c) && c.BlankBeforeFirstPage() && !c.OnPiTray() && c.piSlot != sc_noPPSInputSlot)
        c.Set(&PdTrayData::inputSlot, c.piSlot, PdCheckPps_InputSlot);
}

void ProfileGoneFromDevice(EntryCheck& c)
{
    const std::uint16_t number = c.e().paperProfileIndex;
    if (c.params.m_printerData == nullptr || number == 0 || c.params.m_printerData->m_paperProfiles.find(number))
        return;
    c.e().SetPageSizeToSameAsBody(DeselectPaperProfile_Deselect);
    c.e().SetToPaperProfile(nullptr);
    c.listChanged = true;
    PdCheckInnerPpsConstraints(c.in.record, c.in.options, c.in.profiles, c.in.pageSizes, c.in.trimmingProfiles,
                               c.entry, PdCheckPps_PaperSize);
}

using EntryRule_t = void (*)(EntryCheck&);

// The rules of one entry, in the order they run.
constexpr EntryRule_t sc_entryRules[] = {
    Booklet,                     // 1
    FaceUpPunch,                 // 2
    PosterBlankBefore,           // 3
    FoldExplicitFinishing,       // 4
    ZFoldStreampunch,            // 5
    PunchFollowsJob,             // 6
    TabSheetsPunchFollowJob,     // 7
    StreampunchTwoStaples,       // 8
    DoubleStreampunchOneStaple,  // 9
    FinishStaplingWithoutStaples,  // 10
    GrayScaleTabText,            // 11
    MultiFoldPostInserter,       // 12
    PerfectBinding,              // 13
    Crease,                      // 14
    Slit,                        // 15
    StaplesWithStreampunch,      // 16
    OutputBinPostInserter,       // 17
    SubBinStreampunch,           // 18
    PelionBinStreampunch,        // 19
    StackingBinStaple,           // 20
    BinHolePunch,                // 21
    SeparationDoubleSided,       // 22
    PelionStreampunchPostInserter,  // 23
    PostInserterCoverStreampunch,   // 24
    PostInserterFrontCoverBlank,    // 25
    TargetSettingsTray,          // 26
    AutoImageAdjustment,         // 27
    AutoDuplexAdjustment,        // 28
    ThirdPartyMiddleMode,        // 29
    ThirdPartyMode,              // 30
    HighImpositionQuality,       // 31
    EnvelopeFinishing,           // 32
    NUpBlankToPostInserter,      // 33
    ProfileGoneFromDevice,       // 34
};
static_assert(std::size(sc_entryRules) == 34, "an entry has thirty-four rules");

// Entries the rules do not check at all.
bool IsSkipped(const PdCoreData& record, const PdPPSPrintTypes_t& allowed, const PdTrayData& e)
{
    if (e.IsTab() && !PdAreTabsGenerallyAllowed(record))
        return true;
    if (!PdPpsIsBlankBeforeFirstPage(e) &&
        PdIsOnlyThisPrintTypeAllowed(allowed, PdPPSPrintType_InsertBlankBeforeFstPage))
        return true;
    if (e.printType == PdPPSPrintType_InsertBlankSheet &&
        !PdIsPrintTypeAllowed(allowed, PdPPSPrintType_InsertBlankSheet))
        return true;
    return e.printType == PdPPSPrintType_PrintSingleSided &&
           !PdIsPrintTypeAllowed(allowed, PdPPSPrintType_PrintSingleSided);
}

// Entries that cannot exist with the job's settings, tested in this order.
bool IsRemoved(const EntryCheck& c)
{
    const PdTrayData& e = c.entry.value;
    const bool blankBefore = c.BlankBeforeFirstPage();
    const long long bindMode = c.Job<DtPerfectBindMode>();
    if (c.options() != nullptr && c.Option<DtBinder>() == PdBinder_ZV_214 && blankBefore &&
        (c.Job<DtPerfectBindTray>() != PdPerfectBindTray_PBTray || bindMode == PdPerfectBindMode_1In1Port ||
         bindMode == PdPerfectBindMode_1In1Land || bindMode == PdPerfectBindMode_2In1 ||
         bindMode == PdPerfectBindMode_3In1))
        return true;
    if (blankBefore && c.Job<DtFrontCoverTray>() != PdFrontCoverTray_None && e.inputSlot < PdPPSInputSlot_PITray1)
        return true;
    const VexaPrinterData* device = c.params.m_printerData;
    if (device != nullptr && device->m_constraintsMode != PdConstraintsMode_Extended &&
        PdIsEqual<DtPageSpecificRepeatMode>(c.record, c.options(), 1) && e.IsTab())
        return true;
    return NUpWithOptions(c) && blankBefore && c.piSlot == sc_noPPSInputSlot;
}
}  // namespace

void CheckPpsConstraintsOfList(PdCoreData& record, PdConstrainedSetExParams& params)
{
    if (!params.IsTouchable<DtPageSpecificTrays>(record) || !PdArePerPageSettingsGenerallyAllowed(record))
        return;
    const DtPageSpecificTrays& stored = record.Member<DtPageSpecificTrays>();
    PdTrayRanges_t list;
    // A list read only in part is not stored back: that would drop the entries not read.
    if (!PdDecodeToList(stored.Val(), DtPageSpecificTrays::sc_count, list,
                        PdPpsJob<DtTabImageShift>(record) == sc_on, false))
        return;

    const VexaPrinterData* device = params.m_printerData;
    const PdPpsCheckInputs in{record, params.m_installableOptions, device ? &device->m_paperProfiles : nullptr,
                              device ? &device->m_pageSizes : nullptr, device ? &device->m_trimmingProfiles : nullptr};
    const PdPPSPrintTypes_t allowed = PdGetAllowedPrintTypes(record);
    const PdPPSInputSlot_e piSlot = PdPpsPostInserterSlot(in.options, nullptr);
    bool listChanged = false;
    for (auto it = list.begin(); it != list.end();) {
        if (IsSkipped(record, allowed, it->value)) {
            ++it;
            continue;
        }
        EntryCheck check{record, params, in, *it, listChanged, piSlot};
        for (EntryRule_t rule : sc_entryRules)
            rule(check);
        const bool entryChanged = PdCheckInnerPpsConstraints(record, in.options, in.profiles, in.pageSizes,
                                                             in.trimmingProfiles, *it, PdCheckPps_All);
        if (IsRemoved(check)) {
            it = list.erase(it);
            listChanged = true;
            continue;
        }
        listChanged = listChanged || entryChanged;
        ++it;
    }
    if (!listChanged)
        return;

    TlAutoArray<unsigned char> buffer(DtPageSpecificTrays::sc_count, TlBuffer::InitMode_ZeroFill);
    // A list that does not fit is not stored cut short; the record keeps its own.
    if (!PdEncodeFromList(list, buffer, DtPageSpecificTrays::sc_count, nullptr))
        return;
    ConstrainedSetExWrapper<DtPageSpecificTrays>(record, record.Member<DtPageSpecificTrays>(), buffer, params);
}
