#include "app_model/ui_state/ui_rule_tables.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app_model/ui_state/tests/ui_state_test_support.h"
#include "core/defaults/core_defaults.h"
#include "core/paper/final_page_size.h"

namespace {

using Entries_t = PdUiStateBase::Entries_t;

// The decisions both parts of the output table make, without the media data's rules between them.
class OutputState final : public PdUiStateBase {
public:
    void UpdateTargetUiStates(const PdCoreData& record, const PdInstallableOptions& options,
                              const PdCustomerSpecificUiConstraintData* data) override
    {
        const PdUiRuleInput input{record, options, *data};
        PdApplyUiRules(PdGetOutputUiRulesBeforeMedia(), input, enabled, disabled, shown, hidden);
        PdApplyUiRules(PdGetOutputUiRulesAfterMedia(), input, enabled, disabled, shown, hidden);
    }
};

OutputState Output(const PdCoreData& record, const PdInstallableOptions& options,
                   const PdCustomerSpecificUiConstraintData* data)
{
    OutputState state;
    state.UpdateTargetUiStates(record, options, data);
    return state;
}

struct Named {
    const char* name;
    const PdDataTrait& trait;
};

// The values of `feature` below `count` that are enabled and shown.
std::vector<unsigned long> SelectableValues(const PdUiStateBase& state, const PdDataTrait& feature, unsigned long count)
{
    std::vector<unsigned long> values;
    for (unsigned long value = 0; value < count; ++value)
        if (state.IsEnabled(feature, value) && state.IsShown(feature, value))
            values.push_back(value);
    return values;
}

const unsigned long sc_outputMethods = PdOutputMethod_Form + 1;

TEST(OutputUiRules, TheOutputMethodDecidesItsDetailFields)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtOutputMethod>().Set(PdOutputMethod_SaveInUB);
    const PdInstallableOptions options;
    UiStateDataFor data(PdConstraintsMode_Normal);
    data.Data().securePrintPwDialog = PdSecurePrintPwDialog_False;
    OutputState state = Output(record, options, data.Get());
    EXPECT_FALSE(state.IsEnabled(record.Member<DtWaitModeSecurePrintId>()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtWaitModePassword>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtOutputMethodFolderName>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtOutputMethodFolderNamePassword>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtOutputMethodUserBoxName>()));

    // Secure print keeps its wait-mode fields unless the credentials are asked for at printing.
    record.Member<DtOutputMethod>().Set(PdOutputMethod_Secure);
    state = Output(record, options, data.Get());
    EXPECT_TRUE(state.IsEnabled(record.Member<DtWaitModeSecurePrintId>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtWaitModePassword>()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtOutputMethodFolderName>()));
    data.Data().securePrintPwDialog = PdSecurePrintPwDialog_True;
    state = Output(record, options, data.Get());
    EXPECT_FALSE(state.IsEnabled(record.Member<DtWaitModeSecurePrintId>()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtWaitModePassword>()));
}

TEST(OutputUiRules, OutputMethodsFollowAuthenticationSecurePrintAndTheHostMode)
{
    struct Case {
        const char* name;
        PdUserAuthentication_e authentication;
        PdSecurePrintMandatory_e securePrint;
        PdConstraintsMode_e mode;
        PdOutputMethod_e current;
        std::vector<unsigned long> selectable;
        bool optionEnabled;
    };
    const Case cases[] = {
        {"no restriction", PdUserAuthentication_Off, PdSecurePrintMandatory_None, PdConstraintsMode_Normal,
         PdOutputMethod_Print, {0, 1, 2, 3, 4, 5, 6, 7}, true},
        {"external server", PdUserAuthentication_ExternalServer, PdSecurePrintMandatory_None,
         PdConstraintsMode_Normal, PdOutputMethod_Print, {PdOutputMethod_Print, PdOutputMethod_Form}, true},
        {"relay server", PdUserAuthentication_RelayServer, PdSecurePrintMandatory_None, PdConstraintsMode_Normal,
         PdOutputMethod_Print, {PdOutputMethod_Print, PdOutputMethod_Form}, true},
        {"secure print installed", PdUserAuthentication_Off, PdSecurePrintMandatory_Installed,
         PdConstraintsMode_Normal, PdOutputMethod_Secure, {PdOutputMethod_Secure}, false},
        {"secure print set by the user", PdUserAuthentication_Off, PdSecurePrintMandatory_SetByUser,
         PdConstraintsMode_Normal, PdOutputMethod_Secure, {PdOutputMethod_Secure}, true},
        {"host mode", PdUserAuthentication_Off, PdSecurePrintMandatory_None, PdConstraintsMode_Plix,
         PdOutputMethod_Print, {0, 1, 2, 3, 4, 5, 6}, true},
        // Together they would leave nothing: the record's own method stays selectable.
        {"server and secure print", PdUserAuthentication_ExternalServer, PdSecurePrintMandatory_Installed,
         PdConstraintsMode_Normal, PdOutputMethod_Print, {PdOutputMethod_Print}, false},
        {"server and secure print, holding", PdUserAuthentication_RelayServer, PdSecurePrintMandatory_SetByUser,
         PdConstraintsMode_Normal, PdOutputMethod_Hold, {PdOutputMethod_Hold}, true},
        {"server, secure print and host mode", PdUserAuthentication_ExternalServer, PdSecurePrintMandatory_Installed,
         PdConstraintsMode_Plix, PdOutputMethod_Form, {PdOutputMethod_Form}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtUserAuthentication>().Set(c.authentication);
        record.Member<DtOutputMethod>().Set(c.current);
        PdInstallableOptions options;
        options.Member<DtSecurePrintMandatory>().Set(c.securePrint);
        const UiStateDataFor data(c.mode);
        const OutputState state = Output(record, options, data.Get());
        EXPECT_EQ(SelectableValues(state, record.Member<DtOutputMethod>(), sc_outputMethods), c.selectable);
        EXPECT_EQ(state.IsEnabled(options.Member<DtSecurePrintMandatory>()), c.optionEnabled);
        EXPECT_TRUE(state.IsEnabled(record.Member<DtOutputMethod>()));
    }
}

TEST(OutputUiRules, TheDevicesAccountTrackTypeFixesTheAccountFields)
{
    struct Case {
        const char* answer;
        bool track, department, password;  // enabled
    };
    const Case cases[] = {
        {"OnWithUserAuthentication", false, false, false},
        {"Password", false, false, true},
        {"AccountPassword", false, true, true},
        {"None", false, true, true},
        {"", true, true, true},
    };
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtAccountTrack>().Set(PdAccountTrack_True);
    const PdInstallableOptions options;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        UiStateDataFor data(PdConstraintsMode_Normal);
        data.Ui().SetTrackType(c.answer);
        const OutputState state = Output(record, options, data.Get());
        EXPECT_EQ(state.IsEnabled(record.Member<DtAccountTrack>()), c.track);
        EXPECT_EQ(state.IsEnabled(record.Member<DtAccountTrackDepartmentName>()), c.department);
        EXPECT_EQ(state.IsEnabled(record.Member<DtAccountTrackPassword>()), c.password);
    }
}

TEST(OutputUiRules, AuthenticationFollowsTheGatherStatusAndTheApplicationSettings)
{
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtUserAuthentication>().Set(PdUserAuthentication_MainBody);
    const PdInstallableOptions options;
    const DtUserAuthentication& authentication = record.Member<DtUserAuthentication>();
    {
        UiStateDataFor data(PdConstraintsMode_Normal);
        data.Data().authGathered = false;
        const OutputState state = Output(record, options, data.Get());
        EXPECT_TRUE(state.IsEnabled(authentication));
        EXPECT_EQ(SelectableValues(state, authentication, PdUserAuthentication_RelayServer + 1),
                  (std::vector<unsigned long>{PdUserAuthentication_Off, PdUserAuthentication_MainBody}));
        EXPECT_TRUE(state.IsEnabled(record.Member<DtUserAuthenticationUserName>()));
        EXPECT_TRUE(state.IsEnabled(record.Member<DtUserAuthenticationPassword>()));
        EXPECT_FALSE(state.IsEnabled(record.Member<DtUserAuthenticationServer>()));
    }
    {
        UiStateDataFor data(PdConstraintsMode_Normal);
        data.Data().authGathered = true;
        data.Data().allowChangeUserName = PdAllowChangeUserName_False;
        data.Data().allowChangeAuthPw = PdAllowChangeAuthPw_False;
        const OutputState state = Output(record, options, data.Get());
        EXPECT_FALSE(state.IsEnabled(authentication));
        EXPECT_FALSE(state.IsEnabled(record.Member<DtUserAuthenticationUserName>()));
        EXPECT_FALSE(state.IsEnabled(record.Member<DtUserAuthenticationPassword>()));
    }
    {
        UiStateDataFor data(PdConstraintsMode_Normal);
        data.Ui().SetPublic("false");
        const OutputState state = Output(record, options, data.Get());
        EXPECT_FALSE(state.IsEnabled(record.Member<DtUserAuthenticationPublic>()));
        data.Ui().SetPublic("true");
        EXPECT_TRUE(Output(record, options, data.Get()).IsEnabled(record.Member<DtUserAuthenticationPublic>()));
    }
}

TEST(OutputUiRules, TabLayoutFieldsFollowTheImageShiftAndTheTabCount)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    const Named layouts[] = {
        {"Tab1PageSize", record.Member<DtTab1PageSize>()},
        {"Tab1SpaceAbove", record.Member<DtTab1SpaceAbove>()},
        {"Tab1Height", record.Member<DtTab1Height>()},
        {"Tab1SpaceBelow", record.Member<DtTab1SpaceBelow>()},
        {"Tab1FontName", record.Member<DtTab1FontName>()},
        {"Tab1FontBold", record.Member<DtTab1FontBold>()},
        {"Tab1FontItalic", record.Member<DtTab1FontItalic>()},
        {"Tab1FontSize", record.Member<DtTab1FontSize>()},
        {"Tab1LineSpacing", record.Member<DtTab1LineSpacing>()},
        {"Tab1Orientation", record.Member<DtTab1Orientation>()},
        {"Tab1Position", record.Member<DtTab1Position>()},
        {"Tab1TextPosition", record.Member<DtTab1TextPosition>()},
        {"Tab2PageSize", record.Member<DtTab2PageSize>()},
        {"Tab2SpaceAbove", record.Member<DtTab2SpaceAbove>()},
        {"Tab2Height", record.Member<DtTab2Height>()},
        {"Tab2SpaceBelow", record.Member<DtTab2SpaceBelow>()},
        {"Tab2FontName", record.Member<DtTab2FontName>()},
        {"Tab2FontBold", record.Member<DtTab2FontBold>()},
        {"Tab2FontItalic", record.Member<DtTab2FontItalic>()},
        {"Tab2FontSize", record.Member<DtTab2FontSize>()},
        {"Tab2LineSpacing", record.Member<DtTab2LineSpacing>()},
        {"Tab2Orientation", record.Member<DtTab2Orientation>()},
        {"Tab2Position", record.Member<DtTab2Position>()},
        {"Tab2TextPosition", record.Member<DtTab2TextPosition>()},
    };
    record.Member<DtTabImageShift>().Set(PdTabImageShift_True);
    record.Member<DtTab1NumOfTabs>().SetVal(5);
    record.Member<DtTab2NumOfTabs>().SetVal(5);
    OutputState state = Output(record, options, data.Get());
    for (const Named& layout : layouts)
        EXPECT_FALSE(state.IsEnabled(layout.trait)) << layout.name;
    EXPECT_TRUE(state.IsEnabled(record.Member<DtTabImageShiftRange>()));

    record.Member<DtTabImageShift>().Set(PdTabImageShift_False);
    record.Member<DtTab1NumOfTabs>().SetVal(1);
    state = Output(record, options, data.Get());
    EXPECT_FALSE(state.IsEnabled(record.Member<DtTab1Height>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtTab2Height>()));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtTab1PageSize>()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtTabImageShiftRange>()));
}

TEST(OutputUiRules, EnvelopesNeedACustomSizeOfTheDevice)
{
    const PdCoreData& record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    UiStateDataFor data(PdConstraintsMode_Normal);
    PdPageSizeData a4;
    a4.pageSize = PdPageSize_A4;
    data.PageSizes().push_back(a4);
    OutputState state = Output(record, options, data.Get());
    EXPECT_FALSE(state.IsEnabled(record.Member<DtMediaTypeAuto>(), PdMediaTypeAuto_Envelope));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtMediaTypeAuto>(), PdMediaTypeAuto_Plain));
    EXPECT_TRUE(state.IsEnabled(record.Member<DtMediaTypeTray1>(), PdMediaTypeTray1_Envelope));

    PdPageSizeData custom;
    custom.pageSize = sc_customPageSize;
    data.PageSizes().push_back(custom);
    state = Output(record, options, data.Get());
    EXPECT_TRUE(state.IsEnabled(record.Member<DtMediaTypeAuto>(), PdMediaTypeAuto_Envelope));
}

TEST(OutputUiRules, OrientationAndBindingHideLayoutsAndStaples)
{
    struct Case {
        PdOrientation_e orientation;
        PdBinding_e binding;
        std::vector<unsigned long> hiddenLayouts;
        std::vector<unsigned long> hiddenStaples;
    };
    const Case cases[] = {
        {PdOrientation_Port, PdBinding_Left, {PdLayout_2RepeatReverseTop, PdLayout_2RepeatReverseBottom},
         {PdStaple_1StapleLeft, PdStaple_1StapleRight}},
        {PdOrientation_Land, PdBinding_Top, {PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight},
         {PdStaple_1Staple}},
        {PdOrientation_Land, PdBinding_Right, {PdLayout_2RepeatReverseLeft, PdLayout_2RepeatReverseRight},
         {PdStaple_1StapleLeft, PdStaple_1StapleRight}},
    };
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.binding);
        PdCoreData record = PdGetCoreDefaults();
        record.Member<DtOrientation>().Set(c.orientation);
        record.Member<DtBinding>().Set(c.binding);
        const OutputState state = Output(record, options, data.Get());
        std::vector<unsigned long> hiddenLayouts, hiddenStaples;
        for (unsigned long layout = 0; layout <= PdLayout_CutInTwo; ++layout)
            if (!state.IsShown(record.Member<DtLayout>(), layout))
                hiddenLayouts.push_back(layout);
        for (unsigned long staple = 0; staple <= PdStaple_2StaplesNarrow; ++staple)
            if (!state.IsShown(record.Member<DtStaple>(), staple))
                hiddenStaples.push_back(staple);
        EXPECT_EQ(hiddenLayouts, c.hiddenLayouts);
        EXPECT_EQ(hiddenStaples, c.hiddenStaples);
    }
}

TEST(OutputUiRules, PerfectBindingCoversComeFromTheTraysTheOptionsProvide)
{
    struct Case {
        const char* name;
        PdBinder_e binder;
        PdMultiFolder_e multiFolder;
        std::vector<unsigned long> trays;  // selectable
        std::vector<unsigned long> modes;
    };
    const Case cases[] = {
        {"no binder", PdBinder_None, PdMultiFolder_None, {PdPerfectBindTray_PBTray},
         {PdPerfectBindMode_None, PdPerfectBindMode_Blank}},
        // Without paper sources only the post-inserter trays are left, and they print no cover.
        {"only the post-inserter trays", PdBinder_ZV_214, PdMultiFolder_ZV_205_23,
         {PdPerfectBindTray_PITray1, PdPerfectBindTray_PITray2, PdPerfectBindTray_PBTray},
         {PdPerfectBindMode_None, PdPerfectBindMode_Blank}},
    };
    const PdCoreData& record = PdGetCoreDefaults();
    const UiStateDataFor data(PdConstraintsMode_Normal);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PdInstallableOptions options;
        options.Member<DtBinder>().Set(c.binder);
        options.Member<DtMultiFolder>().Set(c.multiFolder);
        const OutputState state = Output(record, options, data.Get());
        EXPECT_EQ(SelectableValues(state, record.Member<DtPerfectBindTray>(), PdPerfectBindTray_PBTray + 1), c.trays);
        EXPECT_EQ(SelectableValues(state, record.Member<DtPerfectBindMode>(), PdPerfectBindMode_3In1 + 1), c.modes);
    }
}

TEST(OutputUiRules, FormOptionsNeedAFormOfAtMostTwoPages)
{
    PdCoreData record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    record.Member<DtJobForm>().SetVal(4294967295u);
    record.Member<DtJobFormPageCount>().SetVal(1);
    EXPECT_FALSE(Output(record, options, data.Get()).IsEnabled(record.Member<DtFormPrintPattern>()));
    record.Member<DtJobForm>().SetVal(3);
    EXPECT_TRUE(Output(record, options, data.Get()).IsEnabled(record.Member<DtFormPrintPattern>()));
    record.Member<DtJobFormPageCount>().SetVal(3);
    EXPECT_FALSE(Output(record, options, data.Get()).IsEnabled(record.Member<DtFormPrintPattern>()));
    // No page-specific forms: nothing to repeat.
    EXPECT_FALSE(Output(record, options, data.Get()).IsEnabled(record.Member<DtFormRepeatMode>()));
}

TEST(OutputUiRules, FeedDirectionsFollowTheFinalSheet)
{
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    PdCoreData record = PdGetCoreDefaults();
    record.Member<DtPageSize>().Set(PdPageSize_A4);
    ASSERT_FALSE(PdGetFinalPageSize(record).IsByPaperProfile());
    OutputState state = Output(record, options, data.Get());
    EXPECT_TRUE(state.IsEnabled(record.Member<DtFeedDir>()));

    // A paper profile fed long edge first brings its own direction.
    record.Member<DtTargetPaperSize>().Set(PdTargetPaperSize_PaperProfile);
    record.Member<DtMainPaperProfileIndex>().SetVal(5);
    record.Member<DtMainPaperProfileSize>().SetVal(PdPageSize_A4);
    record.Member<DtMainPaperProfileWidth>().SetVal(2100);
    record.Member<DtMainPaperProfileHeight>().SetVal(2970);
    record.Member<DtMainPaperProfileFeedDir>().SetVal(PdFeedDir_LongEdge);
    ASSERT_TRUE(PdGetFinalPageSize(record).IsByPaperProfile());
    state = Output(record, options, data.Get());
    EXPECT_FALSE(state.IsEnabled(record.Member<DtFeedDir>()));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtFeedDir>(), PdFeedDir_Auto));
    EXPECT_FALSE(state.IsEnabled(record.Member<DtFeedDir>(), PdFeedDir_ShortEdge));
}

TEST(OutputUiRules, WithoutPaperProfilesTheirChoicesAreHidden)
{
    const PdCoreData& record = PdGetCoreDefaults();
    const PdInstallableOptions options;
    const UiStateDataFor data(PdConstraintsMode_Normal);
    ASSERT_TRUE(data.Get()->m_paperProfiles.empty());
    const OutputState state = Output(record, options, data.Get());
    EXPECT_FALSE(state.IsShown(record.Member<DtTargetPaperSize>(), PdTargetPaperSize_PaperProfile));
    EXPECT_TRUE(state.IsShown(record.Member<DtTargetPaperSize>(), PdTargetPaperSize_Auto));
    EXPECT_FALSE(state.IsShown(record.Member<DtPerfectBindPaperSize>(), PdPerfectBindPaperSize_PaperProfile));
    EXPECT_TRUE(state.IsShown(record.Member<DtPerfectBindPaperSize>(), PdPerfectBindPaperSize_CustomSize));
}

}  // namespace
