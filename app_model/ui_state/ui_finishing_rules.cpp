// The finishing, cover, marks and colour rules: the detail fields of covers, perfect binding,
// slitting, square folding, creasing, page-specific repetition, the colour patch, image shift,
// print position, cut marks, trim lines, date, page and set numbering, copy protection, colour
// mapping, printed job information, screening and colour management while the option that owns
// them is off or makes them meaningless, and the unset values of the colour profiles while a
// conversion needs a profile. Rows decide on (enabled, disabled), except the date-style row, which
// hides, and the unset-profile rows, which hide in constraints mode 2.

#include <initializer_list>
#include <iterator>

#include "app_model/ui_state/ui_rule_tables.h"
#include "core/allowances/size_allowances.h"
#include "core/paper/final_page_size.h"
#include "core/ranges/tray_list_bytes.h"

namespace {

// Two creases stay free with a multi-centre fold only for an outside-folded, stitched, square-folded
// booklet of two creases, on a printer whose options lift the two-crease constraints.
bool IsTwoCreaseCenterFoldBooklet(const PdUiRuleInput& input, unsigned long)
{
    // Row 20 calls this through its third list with the negating flag set, so a true result spares
    // crease positions 1 and 2 from being disabled by a multi-centre fold. The five tests must
    // hold together: with the other four met, switching the square fold off is enough to make the
    // result false, and row 20 then disables both positions. The fold itself is not tested here
    // because row 20 carries that condition. Positions 3 and 4 get no such exemption, since row 21
    // has no guard. The unnamed second parameter fits the condition signature; row 20 passes no
    // values for it.
    return PdUiIs<DtNo2CreaseConstraints>(input, PdNo2CreaseConstraints_Installed) &&
           PdUiIs<DtFoldDirection>(input, PdFoldDirection_Outside) && !PdUiIs<DtStitch>(input, PdStitch_None) &&
           PdUiIs<DtCrease>(input, PdCrease_2Pieces) && PdUiIs<DtSquareFold>(input, PdSquareFold_True);
}

// Nothing to repeat without page-specific entries; a tab insertion repeats nothing either, except
// in constraints mode 2, which does not look at the entries.
bool IsPageSpecificRepeatMeaningless(const PdUiRuleInput& input, unsigned long)
{
    // An array that does not decode holds no entries.
    PdTrayRanges_t entries;
    // The result of the call is dropped because the code below asks only whether entries were
    // produced, and the list starts out empty. The bytes and sc_count must come from the same data
    // type, as the decoder receives a plain array with its length beside it. The tab image shift
    // setting is passed in as well, so the decoding depends on two fields of the record and not on
    // the tray array alone.
    static_cast<void>(PdDecodeToList(input.record.Member<DtPageSpecificTrays>().Val(), DtPageSpecificTrays::sc_count,
                                     entries, PdUiIs<DtTabImageShift>(input, PdTabImageShift_True), false));
    // This test has to stay ahead of the constraints-mode test. With no entries there is nothing
    // to repeat in any mode, so row 25 disables the repeat mode in extended mode too. If the two
    // tests changed places, extended mode would leave DtPageSpecificRepeatMode available for an
    // empty list.
    if (entries.empty())
        return true;
    // From here on the list is known to hold at least one entry. Extended mode accepts it whatever
    // it contains, so a list made up of tab insertions alone still leaves the repeat mode
    // available. In the other modes the same list goes on to the loop below and is refused.
    if (input.data.m_constraintsMode == PdConstraintsMode_Extended)
        return false;
    // One tab entry is enough to refuse repetition for the whole list. For three entries of which
    // the second is a tab, the loop returns true at the second and never looks at the third. Only
    // the tray data of an entry counts; the page range it is attached to plays no part in the
    // decision.
    for (const PdRangeOf<PdTrayData>& entry : entries)
        if (entry.value.IsTab())
            return true;
    // Reached with at least one entry and no tab among them, which is the case where repeating
    // makes sense. Row 25 then does not match. The page to repeat to is decided apart from this,
    // by row 24, which looks at whether the repeat mode is off.
    return false;
}

// Serves as the single condition of row 29, which disables the whole print position field and not
// single positions. The chosen position is not among the inputs: the answer follows from the page
// size, the final page size and the constraints mode. A change to any of those can therefore
// switch the field on or off while the stored position stays the same.
bool IsPrintPositionRefused(const PdUiRuleInput& input, unsigned long)
{
    // Bound by reference, so the record is not copied each time the rule is evaluated. The page
    // size members and the final page size below are thus read from one and the same record.
    const PdCoreData& record = input.record;
    // The final page size is worked out from the whole record on each call and kept nowhere, so it
    // cannot lag behind a changed setting. Fields beyond the three page size members passed below
    // can influence the outcome through it.
    const PdFinalPageSize finalPage = PdGetFinalPageSize(record);
    // The core function answers whether the position is allowed, while a Disable row needs a
    // condition that is true when the field must go, hence the negation. The custom width and
    // height are handed over for any page size, without a check here that a custom size is
    // selected. The constraints mode goes along too, so the same sizes may be judged differently
    // from one mode to another.
    return !PdIsPrintPositionAllowed(record.Member<DtPageSize>(), record.Member<DtCustomPageSizeWidth>(),
                                     record.Member<DtCustomPageSizeHeight>(), finalPage, input.data.m_constraintsMode);
}

// A host mode may leave the text device link unset for composite overprint through the PDF RIP.
bool NeedsTextDeviceLink(const PdUiRuleInput& input, unsigned long)
{
    // The three alternatives are joined by "or", so the result is false in just one situation: the
    // mode is not normal, composite overprint is not off, and the PDF RIP is PdPdfRip_Appe. Row 67
    // then leaves the unset text profile available, while row 66 still removes the unset image and
    // graphics profiles for the same device-link conversion. That difference is why the text
    // profile has a row of its own. In normal mode the first test already gives true, and row 67
    // matches whenever row 66 does.
    return input.data.m_constraintsMode == PdConstraintsMode_Normal ||
           PdUiIs<DtCompositeOverprint>(input, PdCompositeOverprint_Off) || !PdUiIs<DtPdfRip>(input, PdPdfRip_Appe);
}

// The value sets that several rows name, each in the order its rows decide in.
using Values_t = std::initializer_list<unsigned long>;
// Every layout but adhesive binding, booklet and cut in two.
constexpr Values_t sc_everyLayoutButBoundOrCut = {
    PdLayout_None, PdLayout_2in1, PdLayout_4in1Horizontal, PdLayout_4in1Vertical, PdLayout_2Repeat,
    PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight, PdLayout_2RepeatReverseTop,
    PdLayout_2RepeatReverseBottom, PdLayout_4Repeat, PdLayout_8Repeat};
// Rows 22 and 23 use this set to disable the crease side when a multi-letter or multi-centre fold
// meets any of these crease counts. PdCrease_Off is left out because row 15 already disables the
// crease side in that case, whatever the fold. A further crease count would have to be added here,
// and would also need its place in the ladder of rows 16 to 18, which decides how many position
// fields remain.
constexpr Values_t sc_everyCrease = {PdCrease_1Piece, PdCrease_2Pieces, PdCrease_3Pieces, PdCrease_4Pieces};
// The conversions that use no device-link profile, no source profile, no simulation profile.
constexpr Values_t sc_rgbConversionsWithoutDeviceLink = {PdRGBConversion_Off, PdRGBConversion_Source};
// Read by rows 54 to 58 for the source profile, the three rendering intents and the RGB
// simulation. With PdRGBConversion_DeviceLink, rows 54 to 57 disable the source profile and the
// intents, rows 51 to 53 do not match, and row 64 takes the unset value away from the three
// device-link profiles. PdRGBConversion_Off stands in both RGB sets, so it disables both groups of
// fields. Row 58 asks for manual colour management in addition to this set.
constexpr Values_t sc_rgbConversionsWithoutSourceProfile = {PdRGBConversion_Off, PdRGBConversion_DeviceLink};
// Read by rows 59 to 61, one each for the text, graphics and image device-link profiles. The set
// leaves out PdCMYKConversion_DeviceLink, the value under which rows 66 and 67 require those
// profiles to be chosen. A conversion must not be both in this set and in the conditions of those
// two rows, or the field would be disabled while its unset value was being refused.
constexpr Values_t sc_cmykConversionsWithoutDeviceLink = {PdCMYKConversion_Off, PdCMYKConversion_Simulation};
// Read by rows 62 and 63, so the simulation profile and the paper simulation go together. With
// PdCMYKConversion_Simulation neither row matches, and row 68 refuses the unset simulation profile
// instead. With PdCMYKConversion_Off this set and the one above both match, and the device-link
// and simulation fields are disabled alike.
constexpr Values_t sc_cmykConversionsWithoutSimulation = {PdCMYKConversion_Off, PdCMYKConversion_DeviceLink};

// A row holds its action, its targets, a guard list and its conditions. A target without values
// means the whole feature; one with values means those values alone. Several values in one
// condition are alternatives, while neighbouring conditions must hold together: row 6 needs the
// blank mode and no crease. The closing flag of a condition negates it when true, as in row 20.
// For PdCrease_2Pieces, row 17 disables positions 3 and 4, rows 15, 16 and 18 do not match, and
// positions 1 and 2 stay available unless a fold row takes them.
constexpr PdUiRule sc_finishingRules[] = {
    // 1
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPIFrontSheets>, {}}, {&PdUiFeature<DtPIFrontCoverPaperProfileIndex>, {}}},
     {},
     {{&PdUiIs<DtPIFrontCoverTray>, {PdPIFrontCoverTray_None}, false}}},
    // 2
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFrontSheets>, {}},
      {&PdUiFeature<DtFrontCoverPaperProfileIndex>, {}},
      {&PdUiFeature<DtFrontCoverPrinted>, {}}},
     {},
     {{&PdUiIs<DtFrontCoverTray>, {PdFrontCoverTray_None}, false}}},
    // 3
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBackCoverPaperProfileIndex>, {}},
      {&PdUiFeature<DtBackSheets>, {}},
      {&PdUiFeature<DtBackCoverPrinted>, {}}},
     {},
     {{&PdUiIs<DtBackCoverTray>, {PdBackCoverTray_None}, false}}},
    // 4
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPIBackSheets>, {}}, {&PdUiFeature<DtPIBackCoverPaperProfileIndex>, {}}},
     {},
     {{&PdUiIs<DtPIBackCoverTray>, {PdPIBackCoverTray_None}, false}}},
    // 5
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindTrim>, {}},
      {&PdUiFeature<DtPerfectBindTrimSpine>, {}},
      {&PdUiFeature<DtPerfectBindDuplex>, {}},
      {&PdUiFeature<DtPerfectBindTray>, {}},
      {&PdUiFeature<DtPerfectBindPaperProfileIndex>, {}},
      {&PdUiFeature<DtPerfectBindPaperSize>, {}}},
     {},
     {{&PdUiIs<DtPerfectBindMode>, {PdPerfectBindMode_None}, false}}},
    // 6
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindTrimSpine>, {}}},
     {},
     {{&PdUiIs<DtPerfectBindMode>, {PdPerfectBindMode_Blank}, false},
      {&PdUiIs<DtPerfectBindCrease>, {PdPerfectBindCrease_None}, false}}},
    // 7
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindDuplex>, {}}},
     {},
     {{&PdUiIs<DtPerfectBindMode>, {PdPerfectBindMode_Blank}, false}}},
    // 8
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindTrimSpine>, {}}},
     {},
     {{&PdUiIs<DtPerfectBindCrease>, {PdPerfectBindCrease_None}, false},
      {&PdUiIs<DtPerfectBindMode>, {PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land}, false}}},
    // 9
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindCrease>, {}},
      {&PdUiFeature<DtPerfectBindSlit>, {}},
      {&PdUiFeature<DtPerfectBindSlitPositionTop>, {}},
      {&PdUiFeature<DtPerfectBindSlitPositionBottom>, {}}},
     {},
     {{&PdUiIs<DtPerfectBindMode>, {PdPerfectBindMode_None}, false}}},
    // 10
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindSlitPositionTop>, {}}, {&PdUiFeature<DtPerfectBindSlitPositionBottom>, {}}},
     {},
     {{&PdUiIs<DtPerfectBindSlit>, {PdPerfectBindSlit_False}, false}}},
    // 11
    {PdUiRule::Disable, {{&PdUiFeature<DtSlitMargin>, {}}}, {}, {{&PdUiIs<DtSlit>, {PdSlit_FirstOnly}, false}}},
    // 12
    {PdUiRule::Disable,
     {{&PdUiFeature<DtSlitMargin>, {}},
      {&PdUiFeature<DtSlitPositionTop>, {}},
      {&PdUiFeature<DtSlitPositionBottom>, {}}},
     {},
     {{&PdUiIs<DtSlit>, {PdSlit_Off}, false}}},
    // 13
    {PdUiRule::Disable,
     {{&PdUiFeature<DtSquareFoldStrength>, {}}},
     {},
     {{&PdUiIs<DtSquareFold>, {PdSquareFold_False}, false}}},
    // 14
    {PdUiRule::Disable,
     {{&PdUiFeature<DtDivideOutput>, {}}},
     {},
     {{&PdUiIs<DtSquareFold>, {PdSquareFold_True}, false}}},
    // 15
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreaseSide>, {}},
      {&PdUiFeature<DtCreasePosition1Value>, {}},
      {&PdUiFeature<DtCreasePosition2Value>, {}},
      {&PdUiFeature<DtCreasePosition3Value>, {}},
      {&PdUiFeature<DtCreasePosition4Value>, {}}},
     {},
     {{&PdUiIs<DtCrease>, {PdCrease_Off}, false}}},
    // 16
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreasePosition2Value>, {}},
      {&PdUiFeature<DtCreasePosition3Value>, {}},
      {&PdUiFeature<DtCreasePosition4Value>, {}}},
     {},
     {{&PdUiIs<DtCrease>, {PdCrease_1Piece}, false}}},
    // 17
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreasePosition3Value>, {}}, {&PdUiFeature<DtCreasePosition4Value>, {}}},
     {},
     {{&PdUiIs<DtCrease>, {PdCrease_2Pieces}, false}}},
    // 18
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreasePosition4Value>, {}}},
     {},
     {{&PdUiIs<DtCrease>, {PdCrease_3Pieces}, false}}},
    // 19
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreasePosition1Value>, {}},
      {&PdUiFeature<DtCreasePosition2Value>, {}},
      {&PdUiFeature<DtCreasePosition3Value>, {}},
      {&PdUiFeature<DtCreasePosition4Value>, {}}},
     {},
     {{&PdUiIs<DtFold>, {PdFold_MultiLetterFold}, false}}},
    // 20
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreasePosition1Value>, {}}, {&PdUiFeature<DtCreasePosition2Value>, {}}},
     {{&IsTwoCreaseCenterFoldBooklet, {}, true}},
     {{&PdUiIs<DtFold>, {PdFold_MultiCenterFold}, false}}},
    // 21
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreasePosition3Value>, {}}, {&PdUiFeature<DtCreasePosition4Value>, {}}},
     {},
     {{&PdUiIs<DtFold>, {PdFold_MultiCenterFold}, false}}},
    // 22
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreaseSide>, {}}},
     {},
     {{&PdUiIs<DtFold>, {PdFold_MultiLetterFold}, false}, {&PdUiIs<DtCrease>, sc_everyCrease, false}}},
    // 23
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCreaseSide>, {}}},
     {},
     {{&PdUiIs<DtFold>, {PdFold_MultiCenterFold}, false}, {&PdUiIs<DtCrease>, sc_everyCrease, false}}},
    // 24
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPageSpecificRepeatToPage>, {}}},
     {},
     {{&PdUiIs<DtPageSpecificRepeatMode>, {PdPageSpecificRepeatMode_Off}, false}}},
    // 25
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPageSpecificRepeatMode>, {}}},
     {},
     {{&IsPageSpecificRepeatMeaningless, {}, false}}},
    // 26
    {PdUiRule::Disable,
     {{&PdUiFeature<DtZektColorPatchPosition>, {}}},
     {},
     {{&PdUiIs<DtAutoImageAdjustment>, {PdAutoImageAdjustment_Off, PdAutoImageAdjustment_Position}, false}}},
    // 27
    {PdUiRule::Disable,
     {{&PdUiFeature<DtHorizontalShift>, {}},
      {&PdUiFeature<DtVerticalShift>, {}},
      {&PdUiFeature<DtHorizontalShiftBack>, {}},
      {&PdUiFeature<DtVerticalShiftBack>, {}}},
     {},
     {{&PdUiIs<DtImageShiftType>, {PdImageShiftType_Off}, false}}},
    // 28
    {PdUiRule::Disable,
     {{&PdUiFeature<DtHorizontalShiftBack>, {}}, {&PdUiFeature<DtVerticalShiftBack>, {}}},
     {},
     {{&PdUiIs<DtImageShiftType>, {PdImageShiftType_AllEqual}, false}}},
    // 29
    {PdUiRule::Disable, {{&PdUiFeature<DtPrintPosition>, {}}}, {}, {{&IsPrintPositionRefused, {}, false}}},
    // 30
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCutMarkType>, {}},
      {&PdUiFeature<DtCutLength>, {}},
      {&PdUiFeature<DtCutMarkScope>, {}},
      {&PdUiFeature<DtCutMarkDuplex>, {}},
      {&PdUiFeature<DtCutMarkHoriShift>, {}},
      {&PdUiFeature<DtCutMarkVertShift>, {}}},
     {},
     {{&PdUiIs<DtCutMarks>, {PdCutMarks_Off}, false}}},
    // 31
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCutMarkType>, {}},
      {&PdUiFeature<DtCutLength>, {}},
      {&PdUiFeature<DtCutMarkScope>, {}},
      {&PdUiFeature<DtCutMarkHoriShift>, {}},
      {&PdUiFeature<DtCutMarkVertShift>, {}}},
     {},
     {{&PdUiIs<DtCutMarks>, {PdCutMarks_Center}, false}}},
    // 32
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTrimUsePdfTrimBox>, {}},
      {&PdUiFeature<DtTrimLineSize>, {}},
      {&PdUiFeature<DtTrimLineMargin>, {}},
      {&PdUiFeature<DtTrimLineColor>, {}},
      {&PdUiFeature<DtTrimLineWidth>, {}}},
     {},
     {{&PdUiIs<DtTrimLine>, {PdTrimLine_Off}, false}}},
    // 33
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTrimLineSize>, {}}, {&PdUiFeature<DtTrimLineMargin>, {}}},
     {},
     {{&PdUiIs<DtTrimUsePdfTrimBox>, {PdTrimUsePdfTrimBox_True}, false}}},
    // 34
    {PdUiRule::Disable,
     {{&PdUiFeature<DtDateStyle>, {}},
      {&PdUiFeature<DtTimeStyle>, {}},
      {&PdUiFeature<DtDatePosition>, {}},
      {&PdUiFeature<DtDateFont>, {}},
      {&PdUiFeature<DtDatePrintOnOutside>, {}},
      {&PdUiFeature<DtDateColor>, {}}},
     {},
     {{&PdUiIs<DtDateStamp>, {PdDateStamp_Off}, false}}},
    // 35
    {PdUiRule::Hide, {{&PdUiFeature<DtDateStyle>, {PdDateStyle_None}}}, {}, {}},
    // 36
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPageNumberingStartPage>, {}},
      {&PdUiFeature<DtPageNumberingStartingNumber>, {}},
      {&PdUiFeature<DtPageNumberingStyle>, {}},
      {&PdUiFeature<DtPageNumberingPosition>, {}},
      {&PdUiFeature<DtPageNumberingFont>, {}},
      {&PdUiFeature<DtPageNumberingPrintOnOutside>, {}},
      {&PdUiFeature<DtPageNumberingColor>, {}}},
     {},
     {{&PdUiIs<DtPageNumberingMode>, {PdPageNumberingMode_Off}, false}}},
    // 37
    {PdUiRule::Disable,
     {{&PdUiFeature<DtSetNumberingStartingNumber>, {}},
      {&PdUiFeature<DtSetNumberingStyle>, {}},
      {&PdUiFeature<DtSetNumberingPosition>, {}},
      {&PdUiFeature<DtSetNumberingFontSize>, {}},
      {&PdUiFeature<DtSetNumberingPrintOnOutside>, {}},
      {&PdUiFeature<DtSetNumberingColor>, {}}},
     {},
     {{&PdUiIs<DtSetNumberingMode>, {PdSetNumberingMode_Off}, false}}},
    // 38
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBackPattern>, {}}, {&PdUiFeature<DtPatternIndex>, {}}, {&PdUiFeature<DtCopyProtectLanguage>, {}}},
     {},
     {{&PdUiIs<DtCopyProtection>, {PdCopyProtection_False}, false}}},
    // 39
    {PdUiRule::Disable,
     {{&PdUiFeature<DtDatePrintOnOutside>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBoundOrCut, false}}},
    // 40
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPageNumberingPrintOnOutside>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBoundOrCut, false}}},
    // 41
    {PdUiRule::Disable,
     {{&PdUiFeature<DtSetNumberingPrintOnOutside>, {}}},
     {},
     {{&PdUiIs<DtLayout>, sc_everyLayoutButBoundOrCut, false}}},
    // 42
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCyanMappingColor>, {}}},
     {},
     {{&PdUiIs<DtCyanMapping>, {PdCyanMapping_False}, false}}},
    // 43
    {PdUiRule::Disable,
     {{&PdUiFeature<DtMagentaMappingColor>, {}}},
     {},
     {{&PdUiIs<DtMagentaMapping>, {PdMagentaMapping_False}, false}}},
    // 44
    {PdUiRule::Disable,
     {{&PdUiFeature<DtYellowMappingColor>, {}}},
     {},
     {{&PdUiIs<DtYellowMapping>, {PdYellowMapping_False}, false}}},
    // 45
    {PdUiRule::Disable,
     {{&PdUiFeature<DtBlackMappingColor>, {}}},
     {},
     {{&PdUiIs<DtBlackMapping>, {PdBlackMapping_False}, false}}},
    // 46
    {PdUiRule::Disable,
     {{&PdUiFeature<DtNumLines>, {}},
      {&PdUiFeature<DtJobCharSize>, {}},
      {&PdUiFeature<DtBackgroundTransparency>, {}},
      {&PdUiFeature<DtPIDateTime>, {}},
      {&PdUiFeature<DtPIJobName>, {}},
      {&PdUiFeature<DtPIUserName>, {}},
      {&PdUiFeature<DtPILastCalDate>, {}},
      {&PdUiFeature<DtPIPrinterAndDeviceName>, {}},
      {&PdUiFeature<DtPIRGBProcess>, {}},
      {&PdUiFeature<DtPICMYKProcess>, {}},
      {&PdUiFeature<DtPIToneCurve>, {}},
      {&PdUiFeature<DtPISpotColor>, {}},
      {&PdUiFeature<DtPIAltColor>, {}},
      {&PdUiFeature<DtPIPureBlack>, {}},
      {&PdUiFeature<DtPIBlackOverprint>, {}},
      {&PdUiFeature<DtPIRomVersion>, {}},
      {&PdUiFeature<DtPIScreen>, {}},
      {&PdUiFeature<DtPIDocumentId>, {}},
      {&PdUiFeature<DtPIPdfCreationDate>, {}},
      {&PdUiFeature<DtPIComment>, {}}},
     {},
     {{&PdUiIs<DtJobInfo>, {PdJobInfo_Off, PdJobInfo_ControllerDefault}, false}}},
    // 47
    {PdUiRule::Disable,
     {{&PdUiFeature<DtScreenDotCyan>, {}},
      {&PdUiFeature<DtScreenDotMagenta>, {}},
      {&PdUiFeature<DtScreenDotYellow>, {}},
      {&PdUiFeature<DtScreenFreqCyan>, {}},
      {&PdUiFeature<DtScreenFreqMagenta>, {}},
      {&PdUiFeature<DtScreenFreqYellow>, {}},
      {&PdUiFeature<DtScreenAngleCyan>, {}},
      {&PdUiFeature<DtScreenAngleMagenta>, {}},
      {&PdUiFeature<DtScreenAngleYellow>, {}}},
     {},
     {{&PdUiIs<DtColorMode>, {PdColorMode_GrayScale}, false}}},
    // 48
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBConversion>, {}},
      {&PdUiFeature<DtRGBDeviceLinkProfileGraphics>, {}},
      {&PdUiFeature<DtRGBDeviceLinkProfileImage>, {}},
      {&PdUiFeature<DtRGBDeviceLinkProfileText>, {}},
      {&PdUiFeature<DtRGBSourceProfile>, {}},
      {&PdUiFeature<DtRGBRenderingIntentGraphics>, {}},
      {&PdUiFeature<DtRGBRenderingIntentImage>, {}},
      {&PdUiFeature<DtRGBRenderingIntentText>, {}},
      {&PdUiFeature<DtCMYKConversion>, {}},
      {&PdUiFeature<DtCMYKDeviceLinkProfileGraphics>, {}},
      {&PdUiFeature<DtCMYKDeviceLinkProfileImage>, {}},
      {&PdUiFeature<DtCMYKDeviceLinkProfileText>, {}},
      {&PdUiFeature<DtCMYKSimulationProfile>, {}},
      {&PdUiFeature<DtPaperSimulation>, {}},
      {&PdUiFeature<DtDestinationProfile>, {}}},
     {},
     {{&PdUiIs<DtColorManagement>, {PdColorManagement_UsePrinterDefault}, false}}},
    // 49
    {PdUiRule::Disable,
     {{&PdUiFeature<DtToneCurveTextGraphics>, {}},
      {&PdUiFeature<DtToneCurveImage>, {}},
      {&PdUiFeature<DtGrayReplacementRgb>, {}},
      {&PdUiFeature<DtGrayReplacementCmyk>, {}},
      {&PdUiFeature<DtPureBlack>, {}},
      {&PdUiFeature<DtBlackOverprint>, {}},
      {&PdUiFeature<DtCompositeOverprint>, {}},
      {&PdUiFeature<DtSpotColor>, {}},
      {&PdUiFeature<DtSpotColorTable>, {}},
      {&PdUiFeature<DtAlternativeColorTable>, {}},
      {&PdUiFeature<DtUseEmbeddedProfileRgb>, {}},
      {&PdUiFeature<DtUseEmbeddedProfileCmyk>, {}},
      {&PdUiFeature<DtRGBSimulation>, {}},
      {&PdUiFeature<DtPdfxOutputIntent>, {}}},
     {},
     {{&PdUiIs<DtUseColorDefaultOptionalSettings>, {PdUseColorDefaultOptionalSettings_True}, false}}},
    // 50
    {PdUiRule::Disable,
     {{&PdUiFeature<DtSpotColorTable>, {}}},
     {},
     {{&PdUiIs<DtSpotColor>, {PdSpotColor_False}, false}}},
    // 51
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBDeviceLinkProfileText>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutDeviceLink, false}}},
    // 52
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBDeviceLinkProfileGraphics>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutDeviceLink, false}}},
    // 53
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBDeviceLinkProfileImage>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutDeviceLink, false}}},
    // 54
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBSourceProfile>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutSourceProfile, false}}},
    // 55
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBRenderingIntentText>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutSourceProfile, false}}},
    // 56
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBRenderingIntentGraphics>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutSourceProfile, false}}},
    // 57
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBRenderingIntentImage>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutSourceProfile, false}}},
    // 58
    {PdUiRule::Disable,
     {{&PdUiFeature<DtRGBSimulation>, {}}},
     {},
     {{&PdUiIs<DtRGBConversion>, sc_rgbConversionsWithoutSourceProfile, false},
      {&PdUiIs<DtColorManagement>, {PdColorManagement_Manual}, false}}},
    // 59
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCMYKDeviceLinkProfileText>, {}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, sc_cmykConversionsWithoutDeviceLink, false}}},
    // 60
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCMYKDeviceLinkProfileGraphics>, {}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, sc_cmykConversionsWithoutDeviceLink, false}}},
    // 61
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCMYKDeviceLinkProfileImage>, {}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, sc_cmykConversionsWithoutDeviceLink, false}}},
    // 62
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCMYKSimulationProfile>, {}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, sc_cmykConversionsWithoutSimulation, false}}},
    // 63
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPaperSimulation>, {}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, sc_cmykConversionsWithoutSimulation, false}}},
    // 64 to 68: a conversion needs its profile, so the unset value goes.
    {PdUiRule::DisableOrHideWhenExtended,
     {{&PdUiFeature<DtRGBDeviceLinkProfileText>, {PdRGBDeviceLinkProfileText_NoSet}},
      {&PdUiFeature<DtRGBDeviceLinkProfileGraphics>, {PdRGBDeviceLinkProfileGraphics_NoSet}},
      {&PdUiFeature<DtRGBDeviceLinkProfileImage>, {PdRGBDeviceLinkProfileImage_NoSet}}},
     {},
     {{&PdUiIs<DtRGBConversion>, {PdRGBConversion_DeviceLink}, false}}},
    // 65
    {PdUiRule::DisableOrHideWhenExtended,
     {{&PdUiFeature<DtRGBSourceProfile>, {PdRGBSourceProfile_NoSet}},
      {&PdUiFeature<DtRGBRenderingIntentText>, {PdRGBRenderingIntentText_None}},
      {&PdUiFeature<DtRGBRenderingIntentGraphics>, {PdRGBRenderingIntentGraphics_None}},
      {&PdUiFeature<DtRGBRenderingIntentImage>, {PdRGBRenderingIntentImage_None}}},
     {},
     {{&PdUiIs<DtRGBConversion>, {PdRGBConversion_Source}, false}}},
    // 66
    {PdUiRule::DisableOrHideWhenExtended,
     {{&PdUiFeature<DtCMYKDeviceLinkProfileImage>, {PdCMYKDeviceLinkProfileImage_NoSet}},
      {&PdUiFeature<DtCMYKDeviceLinkProfileGraphics>, {PdCMYKDeviceLinkProfileGraphics_NoSet}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, {PdCMYKConversion_DeviceLink}, false}}},
    // 67
    {PdUiRule::DisableOrHideWhenExtended,
     {{&PdUiFeature<DtCMYKDeviceLinkProfileText>, {PdCMYKDeviceLinkProfileText_NoSet}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, {PdCMYKConversion_DeviceLink}, false}, {&NeedsTextDeviceLink, {}, false}}},
    // 68
    {PdUiRule::DisableOrHideWhenExtended,
     {{&PdUiFeature<DtCMYKSimulationProfile>, {PdCMYKSimulationProfile_NoSet}}},
     {},
     {{&PdUiIs<DtCMYKConversion>, {PdCMYKConversion_Simulation}, false}}},
    // 69
    {PdUiRule::Disable,
     {{&PdUiFeature<DtScreenTypeImage>, {}}, {&PdUiFeature<DtScreenTypeTextGraphics>, {}}},
     {},
     {{&PdUiIs<DtScreeningMode>, {PdScreeningMode_Custom}, false}}},
    // 70
    {PdUiRule::Disable,
     {{&PdUiFeature<DtScreenDotCyan>, {}},
      {&PdUiFeature<DtScreenDotMagenta>, {}},
      {&PdUiFeature<DtScreenDotYellow>, {}},
      {&PdUiFeature<DtScreenDotBlack>, {}},
      {&PdUiFeature<DtScreenFreqCyan>, {}},
      {&PdUiFeature<DtScreenFreqMagenta>, {}},
      {&PdUiFeature<DtScreenFreqYellow>, {}},
      {&PdUiFeature<DtScreenFreqBlack>, {}},
      {&PdUiFeature<DtScreenAngleCyan>, {}},
      {&PdUiFeature<DtScreenAngleMagenta>, {}},
      {&PdUiFeature<DtScreenAngleYellow>, {}},
      {&PdUiFeature<DtScreenAngleBlack>, {}}},
     {},
     {{&PdUiIs<DtScreeningMode>, {PdScreeningMode_Fixed}, false}}},
    // 71
    {PdUiRule::Disable,
     {{&PdUiFeature<DtOutlineMode>, {}}},
     {},
     {{&PdUiIs<DtThinning>, {PdThinning_False}, false},
      {&PdUiIs<DtEnhancement>, {PdEnhancement_False}, false},
      {&PdUiIs<DtAutoTrapping>, {PdAutoTrapping_False}, false},
      {&PdUiIs<DtBlurPrevention>, {PdBlurPrevention_False}, false},
      {&PdUiIs<DtSmoothing>, {PdSmoothing_False}, false}}},
};
// Stops the build when a row is added or dropped without this number being changed as well, which
// is the moment to bring the numbers above the rows back in line. It counts rows and nothing more:
// a changed condition, a swapped pair or a wrong target still compiles. Comments in this source
// refer to rows by number, so an insertion in the middle shifts those references too.
static_assert(std::size(sc_finishingRules) == 71, "the finishing table has 71 rows");

}  // namespace

// The table has internal linkage, so this function is how the rules leave this source. Features
// may be the target of several rows, and a caller has to take them together. With trim lines on
// and the PDF trim box in use, row 32 does not match but row 33 does: line size and margin are
// disabled, while colour and width are left alone. With trim lines off, row 32 disables those four
// fields and the trim box option as well.
PdUiRuleTable PdGetFinishingUiRules()
{
    // The array converts to PdUiRuleTable in the return. It is a constexpr object at namespace
    // scope, so it is initialised before any dynamic initialisation runs and its rows exist until
    // the program ends. The function can therefore be called from another static initialiser, and
    // the result does not depend on any earlier call.
    return sc_finishingRules;
}
