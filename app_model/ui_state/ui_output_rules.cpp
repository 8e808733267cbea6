// The output, authentication, tab, media and perfect-binding rules: output-method details, the
// methods an authentication server or a mandatory secure print rules out, the authentication and
// account-track fields the device or the application settings fix, tab layouts, the envelope type
// without custom sizes, custom colour names, layouts and staples the orientation or binding edge
// excludes, piling, paper-profile choices, perfect-binding trays, crease and modes no tray serves,
// form options and feeding directions. The media data's rules run between the two parts.

#include <iterator>

#include "app_model/ui_state/ui_rule_tables.h"
#include "core/allowances/feeding_direction.h"
#include "core/allowances/media_constraint.h"
#include "core/allowances/option_availability.h"
#include "core/allowances/tray_choice.h"
#include "core/paper/final_page_size.h"
#include "core/paper/page_size_data.h"
#include "core/paper/paper_profile_helpers.h"
#include "core/paper/tray_media.h"
#include "core/ranges/forms_list_bytes.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// This and the tests below have the signature of PdUiIs, so that a row can point to either. The
// value is left unnamed where the answer depends on the input alone; such rows give an empty value
// list.
bool IsNotPublic(const PdUiRuleInput& input, unsigned long)
{
    return input.data.vantApiUi.GetPublicMode() == SoapPublicMode_NotPublic;
}

// Here the value matters: it is the track type the row asks about. The device reports one type, so
// at most one of the four listed in row 11 can match.
bool IsTrackType(const PdUiRuleInput& input, unsigned long type)
{
    return static_cast<unsigned long>(input.data.vantApiUi.GetTrackType()) == type;
}

// The device keeps the department with a password of its own or with user authentication.
bool IsTrackTypeWithDepartment(const PdUiRuleInput& input, unsigned long)
{
    // Wider than the test of row 13, which asks for SoapTrackType_OnWithUserAuthentication alone.
    // With SoapTrackType_Password this test is true for the department name in row 12, while the
    // one for the account password in row 13 is false.
    return IsTrackType(input, SoapTrackType_Password) || IsTrackType(input, SoapTrackType_OnWithUserAuthentication);
}

// Used twice with opposite flags: row 19 asks it for the two server values of
// DtUserAuthentication, row 20 for the feature as a whole.
bool IsAuthGathered(const PdUiRuleInput& input, unsigned long)
{
    return input.data.authGathered;
}

// Only PdAllowChangeUserName_False counts as fixed. With any other setting this test is false, but
// rows 15, 17 and 18 can still act on the user name because of the authentication mode.
bool IsUserNameFixed(const PdUiRuleInput& input, unsigned long)
{
    return input.data.allowChangeUserName == PdAllowChangeUserName_False;
}

bool IsAuthPasswordFixed(const PdUiRuleInput& input, unsigned long)
{
    return input.data.allowChangeAuthPw == PdAllowChangeAuthPw_False;
}

// Row 65 applies this to both the secure print ID and its password. Rows 5 and 6 have by then
// judged the same two features by the output method, so this is a second, independent reason to
// disable them.
bool IsSecurePrintPasswordAskedAtPrint(const PdUiRuleInput& input, unsigned long)
{
    return input.data.securePrintPwDialog == PdSecurePrintPwDialog_True;
}

// Either of the two modes counts. DecideFormInHostMode calls this directly rather than through a
// row's test and passes 0, which is ignored.
bool IsHostMode(const PdUiRuleInput& input, unsigned long)
{
    return input.data.m_constraintsMode == PdConstraintsMode_Plix ||
           input.data.m_constraintsMode == PdConstraintsMode_Extended;
}

// A tab height means something only between tabs.
template <class Dt>
bool HasFewerThanTwoTabs(const PdUiRuleInput& input, unsigned long)
{
    // Dt is the member that counts the tabs, not the feature being disabled: row 25 reads
    // DtTab1NumOfTabs to decide on DtTab1Height. A count of 1 gives true, 2 gives false.
    return input.record.Member<Dt>().Val() < 2;
}

// Envelopes need a custom size the device knows.
bool LacksCustomPageSize(const PdUiRuleInput& input, unsigned long)
{
    // One entry with the custom size is enough to answer false. An empty size list falls through
    // to true, so the envelope type is then treated as lacking its size.
    for (const PdPageSizeData& size : input.data.m_pageSizes)
        if (size.pageSize == sc_customPageSize)
            return false;
    return true;
}

// Judges by the list of paper profiles in the data, while IsPerfectBindPaperProfileDisabled judges
// by the record. Rows 48 and 49 put the two answers on the same value, one to hide it and one to
// disable it.
bool HidesPerfectBindPaperProfile(const PdUiRuleInput& input, unsigned long)
{
    return PdHidePaperProfileFromPerfectBindCustomSize(input.data.m_paperProfiles);
}

bool IsPerfectBindPaperProfileDisabled(const PdUiRuleInput& input, unsigned long)
{
    return PdIsPerfectBindPaperProfileDisabled(input.record);
}

// Asked the other way round from HidesPerfectBindPaperProfile: true here speaks for showing the
// value. Row 50 therefore carries the flag true where row 48 carries false, and the sense of the
// test and its flag must be changed together.
bool HasVisiblePaperProfile(const PdUiRuleInput& input, unsigned long)
{
    return PdHasAtLeastOneVisiblePaperProfile(input.data.m_paperProfiles);
}

// Looks at the record alone, so PdTargetPaperSize_PaperProfile can be disabled by row 51 even when
// row 50 finds a visible profile.
bool IsPaperProfileDisabled(const PdUiRuleInput& input, unsigned long)
{
    return PdIsPaperProfileDisabled(input.record);
}

// A tray (1 to 12: Tray1 to Tray9, MBT and the two post-inserter trays) feeds a perfect-binding
// cover when its media is fully known, the cover allows it and the options provide the tray.
bool IsUsableForPerfectBinding(const PdUiRuleInput& input, int tray)
{
    // The number is a PdUniversalTray_e, which starts at 1 for Tray1. DtPerfectBindTray counts
    // from 0, hence the tray - 1 below: Tray1 goes from 1 to 0 and PITray2 from 12 to 11.
    const PdMediaData media = PdGetMediaData(static_cast<PdUniversalTray_e>(tray), input.record);
    // Validity is tested first, so media with unknown parts are turned down before constraint 35
    // or the options are asked.
    return media.IsFullyValid() &&
           PdIsMediaDataAllowed(media, static_cast<PdMediaDataConstraint_e>(35), &input.options) &&
           !IsConstrainedToInstallableOptions<DtPerfectBindTray>(
               static_cast<DtPerfectBindTray::CoreData_t>(tray - 1), input.options);
}

// Each cover tray, Tray1 to PITray2 in value order, by whether it is usable.
void DecidePerfectBindTrays(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    const PdDataTrait& feature = PdMember<DtPerfectBindTray>(input.record, input.options);
    // Each of the twelve trays is decided, usable or not. Unlike in the media table, the value
    // held by the record gets no exemption, so the tray now selected can be restricted as well.
    for (int tray = PdUniversalTray_Tray1; tray <= PdUniversalTray_PITray2; ++tray)
        PdUiStateBase::DecideOne(feature, !IsUsableForPerfectBinding(input, tray), static_cast<unsigned long>(tray - 1),
                                 allowing, restricting);
}

// True only when both sources fail: no normal tray is found and no post-inserter can feed the
// cover. With Tray3 as the best tray the answer is false at once; with PBTray as the best tray it
// is false if a post-inserter is available and true if none is.
bool LacksPerfectBindCreaseTray(const PdUiRuleInput& input, unsigned long)
{
    // PdPerfectBindTray_PBTray + 1 is handed to the search and looked for again in its result
    // below. The two places must keep the same number, or that result would be taken for a usable
    // tray.
    const PdPerfectBindTray_e tray = PdGetBestNormalPerfectBindTray(
        input.record, &input.options, static_cast<PdPerfectBindTray_e>(PdPerfectBindTray_PBTray + 1), true);
    return (tray == PdPerfectBindTray_PBTray || tray == PdPerfectBindTray_PBTray + 1) &&
           PdGetFirstAvailablePostInserter(input.options, nullptr, GetFirstAvailablePostInserter_PerfectBindCover) ==
               PdUniversalTray_None;
}

// The printed cover modes need a normal tray; the post-inserter trays do not count.
bool LacksNormalPerfectBindTray(const PdUiRuleInput& input, unsigned long)
{
    // The loop ends at MBT, number 10, and so leaves out 11 and 12. If PITray1 is the only usable
    // tray, DecidePerfectBindTrays allows it, yet this returns true and row 54 acts on the four
    // printed modes; PdPerfectBindMode_Blank is not in that row.
    for (int tray = PdUniversalTray_Tray1; tray <= PdUniversalTray_MBT; ++tray)
        if (IsUsableForPerfectBinding(input, tray))
            return false;
    return true;
}

// Two pages still give false, three give true. Row 56 uses this on DtFormPrintPattern, which row
// 55 also disables when no form is selected.
bool HasMoreThanTwoFormPages(const PdUiRuleInput& input, unsigned long)
{
    return input.record.Member<DtJobFormPageCount>().Val() > 2;
}

bool LacksPageSpecificForms(const PdUiRuleInput& input, unsigned long)
{
    // An array that does not decode holds no entries.
    PdFormRanges_t forms;
    // The cast to void marks the dropped result as intended. The answer rests on the list alone,
    // and a single entry in it is enough to return false.
    static_cast<void>(
        PdDecodeToList(input.record.Member<DtPageSpecificForms>().Val(), DtPageSpecificForms::sc_count, forms));
    return forms.empty();
}

// No choice is left when one direction is allowed or a paper profile brings its own.
bool IsFeedDirFixed(const PdUiRuleInput& input, unsigned long)
{
    const PdFinalPageSize finalPage = PdGetFinalPageSize(input.record);
    const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(finalPage);
    // IsEqual compares the whole set, so a single edge matches only when nothing else is allowed
    // with it. When both edges are allowed, the answer depends on whether the final page comes
    // from a paper profile.
    return allowed.IsEqual(PdAllowedFeedDir_None) || allowed.IsEqual(PdAllowedFeedDir_ShortEdge) ||
           allowed.IsEqual(PdAllowedFeedDir_LongEdge) || finalPage.IsByPaperProfile();
}

// The value's direction flag (PdAllowedFeedDir_e) is not allowed for the final sheet.
bool IsFeedDirRefused(const PdUiRuleInput& input, unsigned long flag)
{
    // The flag is taken from the row's value list and is not a DtFeedDir value; rows 61 and 62
    // pair each edge with its own flag. If only the short edge is allowed,
    // PdAllowedFeedDir_LongEdge is refused and PdAllowedFeedDir_ShortEdge is not.
    return !PdGetAllowedFeedingDirection(PdGetFinalPageSize(input.record)).IsSet(static_cast<PdAllowedFeedDir_e>(flag));
}

// An authentication server hides every method but printing and forms, and a mandatory secure print
// disables every method but the secure one: together they would leave nothing to choose, so the
// record's own method then stays selectable.
bool IsOutputMethodOfRecordKept(const PdUiRuleInput& input, unsigned long method)
{
    // Either server counts, to match the two alternatives that DecideMethodsOfAuthenticationServer
    // goes through. A server added there has to be added here as well.
    const bool server = PdUiIs<DtUserAuthentication>(input, PdUserAuthentication_ExternalServer) ||
                        PdUiIs<DtUserAuthentication>(input, PdUserAuthentication_RelayServer);
    const bool secureOnly = PdUiIs<DtSecurePrintMandatory>(input, PdSecurePrintMandatory_Installed) ||
                            PdUiIs<DtSecurePrintMandatory>(input, PdSecurePrintMandatory_SetByUser);
    // All three must hold. Take ExternalServer, SetByUser and a record with PdOutputMethod_Hold:
    // row 9 restricts Secure, row 64 restricts Print and Form, and Hold, which both rows list, is
    // spared. If secure print is not mandatory, Print is free and Hold is restricted like the
    // rest.
    return server && secureOnly && PdUiIs<DtOutputMethod>(input, method);
}

// The caller works out the condition once for the whole list. Every listed method is passed on
// even when restrict is false, so a rule that does not apply still reports its methods as allowed
// by it.
void DecideOutputMethods(const PdUiRuleInput& input, bool restrict, std::initializer_list<PdOutputMethod_e> methods,
                         Entries_t& allowing, Entries_t& restricting)
{
    const PdDataTrait& feature = PdMember<DtOutputMethod>(input.record, input.options);
    // The exemption is asked for each method, and only when the rule applies. As the output-method
    // rules in rows 9, 63, 64 and 66 come through here, a kept method is spared by all of them,
    // including Form in host mode.
    for (PdOutputMethod_e method : methods)
        PdUiStateBase::DecideOne(feature, restrict && !IsOutputMethodOfRecordKept(input, method), method, allowing,
                                 restricting);
}

// Row 9: the methods that keep the job in the device.
void DecideMethodsOfAuthenticationServer(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    // One alternative per server, in the order written.
    for (PdUserAuthentication_e server : {PdUserAuthentication_ExternalServer, PdUserAuthentication_RelayServer})
        DecideOutputMethods(input, PdUiIs<DtUserAuthentication>(input, server),
                            {PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
                             PdOutputMethod_SaveInUBAndP, PdOutputMethod_SaveInUB, PdOutputMethod_Secure},
                            allowing, restricting);
}

// Rows 63 and 64: every method but the secure one.
void DecideMethodsOfSecurePrint(const PdUiRuleInput& input, PdSecurePrintMandatory_e mandatory, Entries_t& allowing,
                                Entries_t& restricting)
{
    // The list leaves out PdOutputMethod_Secure, the one method a mandatory secure print needs.
    // mandatory says which state the calling row stands for: with SetByUser in the record, row 63
    // passes a false condition and row 64 a true one.
    DecideOutputMethods(input, PdUiIs<DtSecurePrintMandatory>(input, mandatory),
                        {PdOutputMethod_Print, PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
                         PdOutputMethod_SaveInUBAndP, PdOutputMethod_SaveInUB, PdOutputMethod_Form},
                        allowing, restricting);
}

void DecideSecurePrintInstalled(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    // Installed also restricts the setting itself, all of its values at once, so that it cannot be
    // switched off in the dialog while the methods below are limited to the secure one.
    PdUiStateBase::DecideAll(PdMember<DtSecurePrintMandatory>(input.record, input.options),
                             PdUiIs<DtSecurePrintMandatory>(input, PdSecurePrintMandatory_Installed), allowing,
                             restricting);
    DecideMethodsOfSecurePrint(input, PdSecurePrintMandatory_Installed, allowing, restricting);
}

// Decides the methods only. The setting itself is left out, unlike in DecideSecurePrintInstalled,
// so this row does not lock a choice that the user made.
void DecideSecurePrintSetByUser(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    DecideMethodsOfSecurePrint(input, PdSecurePrintMandatory_SetByUser, allowing, restricting);
}

// Row 66: forms belong to the ordinary dialog.
void DecideFormInHostMode(const PdUiRuleInput& input, Entries_t& allowing, Entries_t& restricting)
{
    // Goes through DecideOutputMethods rather than a plain row so that Form, too, is spared when
    // it is the record's own method and a server and a mandatory secure print would leave nothing
    // else.
    DecideOutputMethods(input, IsHostMode(input, 0), {PdOutputMethod_Form}, allowing, restricting);
}

// Rows 1 to 51; the media data's rules follow them.
constexpr PdUiRule sc_outputRulesBeforeMedia[] = {
    // 1
    {PdUiRule::Disable,
     {{&PdUiFeature<DtSendEMailAddress>, {}}},
     {},
     {{&PdUiIs<DtSendEMail>, {PdSendEMail_Off}, false}}},
    // 2
    {PdUiRule::Disable,
     {{&PdUiFeature<DtOutputMethodFolderName>, {}}},
     {},
     {{&PdUiIs<DtOutputMethod>,
       {PdOutputMethod_Print, PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
        PdOutputMethod_Secure, PdOutputMethod_Form},
       false}}},
    // 3
    {PdUiRule::Disable,
     {{&PdUiFeature<DtOutputMethodFolderNamePassword>, {}}},
     {},
     {{&PdUiIs<DtOutputMethod>,
       {PdOutputMethod_Print, PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
        PdOutputMethod_Secure, PdOutputMethod_Form},
       false}}},
    // 4
    {PdUiRule::Disable,
     {{&PdUiFeature<DtOutputMethodUserBoxName>, {}}},
     {},
     {{&PdUiIs<DtOutputMethod>,
       {PdOutputMethod_Print, PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
        PdOutputMethod_Secure, PdOutputMethod_Form},
       false}}},
    // 5
    {PdUiRule::Disable,
     {{&PdUiFeature<DtWaitModeSecurePrintId>, {}}},
     {},
     {{&PdUiIs<DtOutputMethod>,
       {PdOutputMethod_Print, PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
        PdOutputMethod_SaveInUBAndP, PdOutputMethod_SaveInUB, PdOutputMethod_Form},
       false}}},
    // 6
    {PdUiRule::Disable,
     {{&PdUiFeature<DtWaitModePassword>, {}}},
     {},
     {{&PdUiIs<DtOutputMethod>,
       {PdOutputMethod_Print, PdOutputMethod_HoldPrint, PdOutputMethod_Hold, PdOutputMethod_HoldNoRip,
        PdOutputMethod_SaveInUBAndP, PdOutputMethod_SaveInUB, PdOutputMethod_Form},
       false}}},
    // 7
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPdfVt2FilePath>, {}}},
     {},
     {{&PdUiIs<DtUsePdfVt2FilePath>, {PdUsePdfVt2FilePath_False}, false}}},
    // 8
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPdfPassword>, {}}},
     {},
     {{&PdUiIs<DtEncryptPdf>, {PdEncryptPdf_False}, false}}},
    // 9
    {PdUiRule::Hide, {}, {}, {}, &DecideMethodsOfAuthenticationServer},
    // 10
    {PdUiRule::Disable, {{&PdUiFeature<DtUserAuthenticationPublic>, {}}}, {}, {{&IsNotPublic, {}, false}}},
    // 11
    {PdUiRule::Disable,
     {{&PdUiFeature<DtAccountTrack>, {}}},
     {},
     {{&IsTrackType,
       {SoapTrackType_None, SoapTrackType_AccountPassword, SoapTrackType_Password,
        SoapTrackType_OnWithUserAuthentication},
       false}}},
    // 12
    {PdUiRule::Disable,
     {{&PdUiFeature<DtAccountTrackDepartmentName>, {}}},
     {},
     {{&IsTrackTypeWithDepartment, {}, false}}},
    // 13
    {PdUiRule::Disable,
     {{&PdUiFeature<DtAccountTrackPassword>, {}}},
     {},
     {{&IsTrackType, {SoapTrackType_OnWithUserAuthentication}, false}}},
    // 14
    {PdUiRule::Disable,
     {{&PdUiFeature<DtAccountTrackDepartmentName>, {}}, {&PdUiFeature<DtAccountTrackPassword>, {}}},
     {},
     {{&PdUiIs<DtAccountTrack>, {PdAccountTrack_False}, false}}},
    // 15
    {PdUiRule::Disable,
     {{&PdUiFeature<DtUserAuthenticationPublic>, {}},
      {&PdUiFeature<DtUserAuthenticationUserName>, {}},
      {&PdUiFeature<DtUserAuthenticationPassword>, {}},
      {&PdUiFeature<DtUserAuthenticationServer>, {}}},
     {},
     {{&PdUiIs<DtUserAuthentication>, {PdUserAuthentication_Off}, false}}},
    // 16
    {PdUiRule::Disable,
     {{&PdUiFeature<DtUserAuthenticationServer>, {}}},
     {},
     {{&PdUiIs<DtUserAuthentication>, {PdUserAuthentication_MainBody}, false}}},
    // 17
    {PdUiRule::Disable,
     {{&PdUiFeature<DtUserAuthenticationUserName>, {}},
      {&PdUiFeature<DtUserAuthenticationPassword>, {}},
      {&PdUiFeature<DtUserAuthenticationServer>, {}}},
     {},
     {{&PdUiIs<DtUserAuthentication>, {PdUserAuthentication_RelayServer}, false}}},
    // 18
    {PdUiRule::Disable,
     {{&PdUiFeature<DtUserAuthenticationUserName>, {}},
      {&PdUiFeature<DtUserAuthenticationPassword>, {}},
      {&PdUiFeature<DtUserAuthenticationServer>, {}}},
     {},
     {{&PdUiIs<DtUserAuthenticationPublic>, {PdUserAuthenticationPublic_True}, false}}},
    // 19
    {PdUiRule::Disable,
     {{&PdUiFeature<DtUserAuthentication>, {PdUserAuthentication_ExternalServer, PdUserAuthentication_RelayServer}}},
     {},
     {{&IsAuthGathered, {}, true}}},
    // 20
    {PdUiRule::Disable, {{&PdUiFeature<DtUserAuthentication>, {}}}, {}, {{&IsAuthGathered, {}, false}}},
    // 21
    {PdUiRule::Disable, {{&PdUiFeature<DtUserAuthenticationUserName>, {}}}, {}, {{&IsUserNameFixed, {}, false}}},
    // 22
    {PdUiRule::Disable, {{&PdUiFeature<DtUserAuthenticationPassword>, {}}}, {}, {{&IsAuthPasswordFixed, {}, false}}},
    // 23
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTabImageShiftRange>, {}}},
     {},
     {{&PdUiIs<DtTabImageShift>, {PdTabImageShift_False}, false}}},
    // 24
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTab1PageSize>, {}},
      {&PdUiFeature<DtTab1SpaceAbove>, {}},
      {&PdUiFeature<DtTab1Height>, {}},
      {&PdUiFeature<DtTab1SpaceBelow>, {}},
      {&PdUiFeature<DtTab1FontName>, {}},
      {&PdUiFeature<DtTab1FontBold>, {}},
      {&PdUiFeature<DtTab1FontItalic>, {}},
      {&PdUiFeature<DtTab1FontSize>, {}},
      {&PdUiFeature<DtTab1LineSpacing>, {}},
      {&PdUiFeature<DtTab1Orientation>, {}},
      {&PdUiFeature<DtTab1Position>, {}},
      {&PdUiFeature<DtTab1TextPosition>, {}}},
     {},
     {{&PdUiIs<DtTabImageShift>, {PdTabImageShift_True}, false}}},
    // 25
    {PdUiRule::Disable, {{&PdUiFeature<DtTab1Height>, {}}}, {}, {{&HasFewerThanTwoTabs<DtTab1NumOfTabs>, {}, false}}},
    // 26
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTab2PageSize>, {}},
      {&PdUiFeature<DtTab2SpaceAbove>, {}},
      {&PdUiFeature<DtTab2Height>, {}},
      {&PdUiFeature<DtTab2SpaceBelow>, {}},
      {&PdUiFeature<DtTab2FontName>, {}},
      {&PdUiFeature<DtTab2FontBold>, {}},
      {&PdUiFeature<DtTab2FontItalic>, {}},
      {&PdUiFeature<DtTab2FontSize>, {}},
      {&PdUiFeature<DtTab2LineSpacing>, {}},
      {&PdUiFeature<DtTab2Orientation>, {}},
      {&PdUiFeature<DtTab2Position>, {}},
      {&PdUiFeature<DtTab2TextPosition>, {}}},
     {},
     {{&PdUiIs<DtTabImageShift>, {PdTabImageShift_True}, false}}},
    // 27
    {PdUiRule::Disable, {{&PdUiFeature<DtTab2Height>, {}}}, {}, {{&HasFewerThanTwoTabs<DtTab2NumOfTabs>, {}, false}}},
    // 28
    {PdUiRule::Disable,
     {{&PdUiFeature<DtMediaTypeAuto>, {PdMediaTypeAuto_Envelope}}},
     {},
     {{&LacksCustomPageSize, {}, false}}},
    // 29
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameAuto>, {}}},
     {},
     {{&PdUiIs<DtMediaColorAuto>, {PdMediaColorAuto_Custom}, true}}},
    // 30
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray1>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray1>, {PdMediaColorTray1_Custom}, true}}},
    // 31
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray2>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray2>, {PdMediaColorTray2_Custom}, true}}},
    // 32
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray3>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray3>, {PdMediaColorTray3_Custom}, true}}},
    // 33
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray4>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray4>, {PdMediaColorTray4_Custom}, true}}},
    // 34
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray5>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray5>, {PdMediaColorTray5_Custom}, true}}},
    // 35
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray6>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray6>, {PdMediaColorTray6_Custom}, true}}},
    // 36
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray7>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray7>, {PdMediaColorTray7_Custom}, true}}},
    // 37
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray8>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray8>, {PdMediaColorTray8_Custom}, true}}},
    // 38
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameTray9>, {}}},
     {},
     {{&PdUiIs<DtMediaColorTray9>, {PdMediaColorTray9_Custom}, true}}},
    // 39
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNameMBT>, {}}},
     {},
     {{&PdUiIs<DtMediaColorMBT>, {PdMediaColorMBT_Custom}, true}}},
    // 40
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNamePITray1>, {}}},
     {},
     {{&PdUiIs<DtMediaColorPITray1>, {PdMediaColorPITray1_Custom}, true}}},
    // 41
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNamePITray2>, {}}},
     {},
     {{&PdUiIs<DtMediaColorPITray2>, {PdMediaColorPITray2_Custom}, true}}},
    // 42
    {PdUiRule::Disable,
     {{&PdUiFeature<DtCustomMediaColorNamePBTray>, {}}},
     {},
     {{&PdUiIs<DtMediaColorPBTray>, {PdMediaColorPBTray_Custom}, true}}},
    // 43
    {PdUiRule::Hide,
     {{&PdUiFeature<DtLayout>, {PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom}}},
     {},
     {{&PdUiIs<DtOrientation>, {PdOrientation_Port}, false}}},
    // 44
    {PdUiRule::Hide,
     {{&PdUiFeature<DtLayout>, {PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight}}},
     {},
     {{&PdUiIs<DtOrientation>, {PdOrientation_Land}, false}}},
    // 45
    {PdUiRule::Hide,
     {{&PdUiFeature<DtStaple>, {PdStaple_1StapleLeft, PdStaple_1StapleRight}}},
     {},
     {{&PdUiIs<DtBinding>, {PdBinding_Left, PdBinding_Right}, false}}},
    // 46
    {PdUiRule::Hide,
     {{&PdUiFeature<DtStaple>, {PdStaple_1Staple}}},
     {},
     {{&PdUiIs<DtBinding>, {PdBinding_Top}, false}}},
    // 47
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPileSetting>, {}}},
     {},
     {{&PdUiIs<DtOutputBin>,
       {PdOutputBin_Stacker1Sub, PdOutputBin_Stacker2Sub, PdOutputBin_MultiFoldSub, PdOutputBin_SaddleSub,
        PdOutputBin_StaplerMain, PdOutputBin_StaplerSub, PdOutputBin_BinderSub, PdOutputBin_OpenStacker,
        PdOutputBin_ThirdPartyFinisher, PdOutputBin_ThirdPartyFinisherMiddle, PdOutputBin_RelayUnit3ASub,
        PdOutputBin_RelayUnit3BSub, PdOutputBin_TrimmerSub},
       false}}},
    // 48: kept as the helper answers it.
    {PdUiRule::Hide,
     {{&PdUiFeature<DtPerfectBindPaperSize>, {PdPerfectBindPaperSize_PaperProfile}}},
     {},
     {{&HidesPerfectBindPaperProfile, {}, false}}},
    // 49
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindPaperSize>, {PdPerfectBindPaperSize_PaperProfile}}},
     {},
     {{&IsPerfectBindPaperProfileDisabled, {}, false}}},
    // 50
    {PdUiRule::Hide,
     {{&PdUiFeature<DtTargetPaperSize>, {PdTargetPaperSize_PaperProfile}}},
     {},
     {{&HasVisiblePaperProfile, {}, true}}},
    // 51
    {PdUiRule::Disable,
     {{&PdUiFeature<DtTargetPaperSize>, {PdTargetPaperSize_PaperProfile}}},
     {},
     {{&IsPaperProfileDisabled, {}, false}}},
};
// The comments in this file and the split between the two tables rely on these numbers. A row
// added here shifts the numbering of the second table, which starts at 52.
static_assert(std::size(sc_outputRulesBeforeMedia) == 51, "the output table has 51 rows before the media rules");

// Rows 52 to 66.
constexpr PdUiRule sc_outputRulesAfterMedia[] = {
    // 52
    {PdUiRule::Disable, {}, {}, {}, &DecidePerfectBindTrays},
    // 53
    {PdUiRule::Disable, {{&PdUiFeature<DtPerfectBindCrease>, {}}}, {}, {{&LacksPerfectBindCreaseTray, {}, false}}},
    // 54
    {PdUiRule::Disable,
     {{&PdUiFeature<DtPerfectBindMode>,
       {PdPerfectBindMode_1In1Port, PdPerfectBindMode_1In1Land, PdPerfectBindMode_2In1, PdPerfectBindMode_3In1}}},
     {},
     {{&LacksNormalPerfectBindTray, {}, false}}},
    // 55: no form selected
    {PdUiRule::Disable, {{&PdUiFeature<DtFormPrintPattern>, {}}}, {}, {{&PdUiIs<DtJobForm>, {4294967295UL}, false}}},
    // 56
    {PdUiRule::Disable, {{&PdUiFeature<DtFormPrintPattern>, {}}}, {}, {{&HasMoreThanTwoFormPages, {}, false}}},
    // 57
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFormRepeatToPage>, {}}},
     {},
     {{&PdUiIs<DtFormRepeatMode>, {PdFormRepeatMode_Off}, false}}},
    // 58
    {PdUiRule::Disable, {{&PdUiFeature<DtFormRepeatMode>, {}}}, {}, {{&LacksPageSpecificForms, {}, false}}},
    // 59
    {PdUiRule::Disable, {{&PdUiFeature<DtFeedDir>, {}}}, {}, {{&IsFeedDirFixed, {}, false}}},
    // 60
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFeedDir>, {PdFeedDir_Auto}}},
     {},
     {{&IsFeedDirRefused, {PdAllowedFeedDir_None}, false}}},
    // 61
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFeedDir>, {PdFeedDir_LongEdge}}},
     {},
     {{&IsFeedDirRefused, {PdAllowedFeedDir_LongEdge}, false}}},
    // 62
    {PdUiRule::Disable,
     {{&PdUiFeature<DtFeedDir>, {PdFeedDir_ShortEdge}}},
     {},
     {{&IsFeedDirRefused, {PdAllowedFeedDir_ShortEdge}, false}}},
    // 63: the installed option itself, then the methods.
    {PdUiRule::Disable, {}, {}, {}, &DecideSecurePrintInstalled},
    // 64
    {PdUiRule::Disable, {}, {}, {}, &DecideSecurePrintSetByUser},
    // 65
    {PdUiRule::Disable,
     {{&PdUiFeature<DtWaitModeSecurePrintId>, {}}, {&PdUiFeature<DtWaitModePassword>, {}}},
     {},
     {{&IsSecurePrintPasswordAskedAtPrint, {}, false}}},
    // 66
    {PdUiRule::Hide, {}, {}, {}, &DecideFormInHostMode},
};
// Rows 52 to 66 make 15. Both counts have to be updated when a row moves from one table to the
// other.
static_assert(std::size(sc_outputRulesAfterMedia) == 15, "the output table has 15 rows after the media rules");

}  // namespace

// These rows come first, so the layouts and staples that orientation and binding edge hide in rows
// 43 to 46 are decided before the media rows 3 and 4 look at the same two features.
PdUiRuleTable PdGetOutputUiRulesBeforeMedia()
{
    // The array has static storage, so a table that refers to it stays valid after the return.
    return sc_outputRulesBeforeMedia;
}

// These rows come after the media's, which matters to features that both decide: media row 30
// judges all five perfect-binding modes by the paper, then row 54 judges four of them by the
// trays.
PdUiRuleTable PdGetOutputUiRulesAfterMedia()
{
    return sc_outputRulesAfterMedia;
}
