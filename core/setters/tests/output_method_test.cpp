#include <array>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/defaults/core_defaults.h"
#include "core/engine/constrained_set.h"
#include "core/ranges/forms_list_bytes.h"
#include "core/ranges/page_specific_count.h"
#include "tests/support/constraints_seam_recorder.h"
#include "tests/support/rule_setters_test_support.h"

#include <gtest/gtest.h>

namespace {

class OutputMethodRuleTest : public RuleSetterTest {
protected:
    OutputMethodRuleTest() { Reset(); }

    // A job the duplex adjustment does not fit: the relay unit's sub tray, colour validation and
    // the image adjustment.
    void PutJobAgainstDuplexAdjustment()
    {
        Put<DtOutputBin>(PdOutputBin_RelayUnit3ASub);
        PutText<DtTargetSettings>("Proof");
        Put<DtAutoImageAdjustment>(PdAutoImageAdjustment_Position);
    }

    // Every form kind holds a form, copy protection and booklet splitting are on.
    void PutFormsAndOptions()
    {
        Put<DtJobForm>(7);
        Put<DtPrepend>(8);
        Put<DtAppend>(9);
        PutPageSpecificForm();
        Put<DtCopyProtection>(PdCopyProtection_True);
        Put<DtBookletSplitting>(PdBookletSplitting_True);
    }
};

constexpr PdOutputMethod_e sc_allMethods[] = {
    PdOutputMethod_Print,        PdOutputMethod_HoldPrint, PdOutputMethod_Hold,   PdOutputMethod_HoldNoRip,
    PdOutputMethod_SaveInUBAndP, PdOutputMethod_SaveInUB,  PdOutputMethod_Secure, PdOutputMethod_Form,
};

bool HoldsTheJob(PdOutputMethod_e method)
{
    return method != PdOutputMethod_Print && method != PdOutputMethod_Form;
}

}  // namespace

TEST_F(OutputMethodRuleTest, DuplexAdjustmentOnPreparesTheJobAndRunsThePageSpecificCheck)
{
    PutJobAgainstDuplexAdjustment();
    const RunningSetterChecks checks = RunningSetterChecks::For<DtAutoDuplexAdjustment>(m_record);
    Request<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Get<DtAutoDuplexAdjustment>(), PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);
    EXPECT_EQ(Text<DtTargetSettings>(), "OFF");
    EXPECT_EQ(Get<DtAutoImageAdjustment>(), PdAutoImageAdjustment_Off);
    EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"});
}

TEST_F(OutputMethodRuleTest, DuplexAdjustmentOffOnlyRunsThePageSpecificCheck)
{
    PutJobAgainstDuplexAdjustment();
    Put<DtPageSize>(PdPageSize_OVA4Tab1);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Envelope);
    PdCoreData expected = m_record;
    Put<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
    const RunningSetterChecks checks = RunningSetterChecks::For<DtAutoDuplexAdjustment>(m_record);
    Request<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_False);
    EXPECT_TRUE(RecordEquals(expected));
    EXPECT_EQ(checks.Names(), std::vector<std::string>{"CheckPpsConstraints"});
    EXPECT_TRUE(BestSizeConstraintsOn(m_record).empty());
}

TEST_F(OutputMethodRuleTest, DuplexAdjustmentLeavesFeaturesRequestedWithIt)
{
    // The requested features' own setters run first, so a later change by the adjustment would stay.
    PutJobAgainstDuplexAdjustment();
    RequestTogether<DtOutputBin, DtAutoDuplexAdjustment>(PdOutputBin_RelayUnit3ASub, PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_RelayUnit3ASub);
    EXPECT_EQ(Text<DtTargetSettings>(), "OFF");

    Reset();
    PutJobAgainstDuplexAdjustment();
    RequestTogether<DtTargetSettings, DtAutoDuplexAdjustment>("Proof", PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Text<DtTargetSettings>(), "Proof");
    EXPECT_EQ(Get<DtOutputBin>(), PdOutputBin_Auto);
}

TEST_F(OutputMethodRuleTest, DuplexAdjustmentFitsThePageSizeToItsTable)
{
    struct Case {
        PdAutoDuplexAdjustment_e adjustment;
        PdPageSize_e pageSize;
        bool asked;
    };
    // Tab paper cannot be adjusted on both sides.
    const Case cases[] = {
        {PdAutoDuplexAdjustment_True, PdPageSize_OVA4Tab1, true},
        {PdAutoDuplexAdjustment_True, PdPageSize_A4, false},
        {PdAutoDuplexAdjustment_False, PdPageSize_OVA4Tab1, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(RuleCase(index++));
        Reset();
        Put<DtPageSize>(c.pageSize);
        Request<DtAutoDuplexAdjustment>(c.adjustment);
        EXPECT_EQ(BestSizeConstraintsOn(m_record), c.asked ? std::set<long long>{72} : std::set<long long>{});
    }
}

TEST_F(OutputMethodRuleTest, DuplexAdjustmentMediaFollowsItsTableOrGivesUp)
{
    // Envelopes in tray 1, the tray requested with the adjustment: the adjustment gives up.
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    const RunningSetterChecks checks = RunningSetterChecks::For<DtAutoDuplexAdjustment>(m_record);
    RequestTogether<DtAutoDuplexAdjustment, DtInputSlot>(PdAutoDuplexAdjustment_True, PdInputSlot_Tray1);
    EXPECT_EQ(Get<DtAutoDuplexAdjustment>(), PdAutoDuplexAdjustment_False);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
    // The nested run that gave up closes with its check, then the outer run closes with its own.
    EXPECT_EQ(checks.Names(), (std::vector<std::string>{"CheckPpsConstraints", "CheckPpsConstraints"}));

    // The tray may move: the automatic tray, whose embossed media is cleared, and the adjustment stays.
    Reset();
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Put<DtMediaTypeTray1>(PdMediaTypeTray1_Envelope);
    Put<DtMediaTypeAuto>(PdMediaTypeAuto_Embossed);
    Request<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Get<DtAutoDuplexAdjustment>(), PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Auto);
    EXPECT_EQ(Get<DtMediaTypeAuto>(), 0);

    // Plain paper passes.
    Reset();
    Put<DtInputSlot>(PdInputSlot_Tray1);
    Request<DtAutoDuplexAdjustment>(PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Get<DtAutoDuplexAdjustment>(), PdAutoDuplexAdjustment_True);
    EXPECT_EQ(Get<DtInputSlot>(), PdInputSlot_Tray1);
}

TEST_F(OutputMethodRuleTest, EachOutputMethodDropsWhatItCannotCarry)
{
    for (const PdOutputMethod_e method : sc_allMethods) {
        SCOPED_TRACE(method);
        Reset();
        PutFormsAndOptions();
        Request<DtOutputMethod>(method);
        EXPECT_EQ(Get<DtOutputMethod>(), method);
        const bool formless = method == PdOutputMethod_Form || method == PdOutputMethod_HoldNoRip;
        EXPECT_EQ(Get<DtJobForm>(), formless ? sc_noForm : 7);
        EXPECT_EQ(Get<DtPrepend>(), formless ? sc_noForm : 8);
        EXPECT_EQ(Get<DtAppend>(), formless ? sc_noForm : 9);
        EXPECT_EQ(PageSpecificFormCount(), formless ? 0u : 1u);
        if (formless) {
            EXPECT_TRUE(PageSpecificFormsAreEmptyBuffer());
        }
        EXPECT_EQ(Get<DtCopyProtection>(),
                  method == PdOutputMethod_Form ? PdCopyProtection_False : PdCopyProtection_True);
        EXPECT_EQ(Get<DtBookletSplitting>(),
                  method == PdOutputMethod_SaveInUBAndP ? PdBookletSplitting_False : PdBookletSplitting_True);
    }
}

TEST_F(OutputMethodRuleTest, FormsRequestedWithTheOutputMethodStay)
{
    PutFormsAndOptions();
    RequestTogether<DtPrepend, DtCopyProtection, DtOutputMethod>(8u, PdCopyProtection_True, PdOutputMethod_Form);
    EXPECT_EQ(Get<DtJobForm>(), sc_noForm);
    EXPECT_EQ(Get<DtPrepend>(), 8);
    EXPECT_EQ(Get<DtAppend>(), sc_noForm);
    EXPECT_EQ(PageSpecificFormCount(), 0u);
    EXPECT_EQ(Get<DtCopyProtection>(), PdCopyProtection_True);
}

TEST_F(OutputMethodRuleTest, ServerAuthenticationAndHoldingMethodsExcludeEachOther)
{
    for (const PdUserAuthentication_e server :
         {PdUserAuthentication_ExternalServer, PdUserAuthentication_RelayServer}) {
        for (const PdOutputMethod_e method : sc_allMethods) {
            SCOPED_TRACE(std::to_string(server) + " / " + std::to_string(method));
            // The method chosen last: the authentication falls back to the printer itself.
            Reset();
            Put<DtUserAuthentication>(server);
            Request<DtOutputMethod>(method);
            EXPECT_EQ(Get<DtOutputMethod>(), method);
            EXPECT_EQ(Get<DtUserAuthentication>(), HoldsTheJob(method) ? PdUserAuthentication_MainBody : server);

            // The authentication chosen last: the job is printed.
            Reset();
            Put<DtOutputMethod>(method);
            Request<DtUserAuthentication>(server);
            EXPECT_EQ(Get<DtUserAuthentication>(), server);
            EXPECT_EQ(Get<DtOutputMethod>(), HoldsTheJob(method) ? PdOutputMethod_Print : method);
        }
    }

    // Authentication on the printer itself goes with every method.
    for (const PdOutputMethod_e method : sc_allMethods) {
        SCOPED_TRACE(method);
        Reset();
        Put<DtUserAuthentication>(PdUserAuthentication_MainBody);
        Request<DtOutputMethod>(method);
        EXPECT_EQ(Get<DtUserAuthentication>(), PdUserAuthentication_MainBody);
        Reset();
        Put<DtOutputMethod>(method);
        Request<DtUserAuthentication>(PdUserAuthentication_MainBody);
        EXPECT_EQ(Get<DtOutputMethod>(), method);
    }
}

TEST_F(OutputMethodRuleTest, ServerAuthenticationRequestedWithAHoldingMethodStays)
{
    // Each order once: a setter's change to a feature whose own setter ran before it would stay.
    RequestTogether<DtOutputMethod, DtUserAuthentication>(PdOutputMethod_Secure, PdUserAuthentication_RelayServer);
    EXPECT_EQ(Get<DtOutputMethod>(), PdOutputMethod_Secure);
    EXPECT_EQ(Get<DtUserAuthentication>(), PdUserAuthentication_RelayServer);
    Reset();
    RequestTogether<DtUserAuthentication, DtOutputMethod>(PdUserAuthentication_RelayServer, PdOutputMethod_Secure);
    EXPECT_EQ(Get<DtOutputMethod>(), PdOutputMethod_Secure);
    EXPECT_EQ(Get<DtUserAuthentication>(), PdUserAuthentication_RelayServer);
}

TEST_F(OutputMethodRuleTest, PublicUserNeedsAuthentication)
{
    struct Case {
        PdUserAuthentication_e authentication;
        long long publicUser;
    };
    const Case authenticationCases[] = {
        {PdUserAuthentication_Off, PdUserAuthenticationPublic_False},
        {PdUserAuthentication_MainBody, PdUserAuthenticationPublic_True},
        {PdUserAuthentication_ExternalServer, PdUserAuthenticationPublic_True},
    };
    for (const Case& c : authenticationCases) {
        SCOPED_TRACE(c.authentication);
        Reset();
        Put<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_True);
        Request<DtUserAuthentication>(c.authentication);
        EXPECT_EQ(Get<DtUserAuthenticationPublic>(), c.publicUser);
    }

    struct PublicCase {
        PdUserAuthenticationPublic_e publicUser;
        PdUserAuthentication_e before;
        long long after;
    };
    const PublicCase publicCases[] = {
        {PdUserAuthenticationPublic_True, PdUserAuthentication_Off, PdUserAuthentication_MainBody},
        {PdUserAuthenticationPublic_True, PdUserAuthentication_RelayServer, PdUserAuthentication_RelayServer},
        {PdUserAuthenticationPublic_False, PdUserAuthentication_Off, PdUserAuthentication_Off},
    };
    int index = 0;
    for (const PublicCase& c : publicCases) {
        SCOPED_TRACE(RuleCase(index++));
        Reset();
        Put<DtUserAuthentication>(c.before);
        Request<DtUserAuthenticationPublic>(c.publicUser);
        EXPECT_EQ(Get<DtUserAuthentication>(), c.after);
        EXPECT_EQ(Get<DtUserAuthenticationPublic>(), c.publicUser);
    }

    // Requested together, neither gives way, whichever setter runs first.
    Reset();
    RequestTogether<DtUserAuthentication, DtUserAuthenticationPublic>(PdUserAuthentication_Off,
                                                                       PdUserAuthenticationPublic_True);
    EXPECT_EQ(Get<DtUserAuthentication>(), PdUserAuthentication_Off);
    EXPECT_EQ(Get<DtUserAuthenticationPublic>(), PdUserAuthenticationPublic_True);
    Reset();
    RequestTogether<DtUserAuthenticationPublic, DtUserAuthentication>(PdUserAuthenticationPublic_True,
                                                                       PdUserAuthentication_Off);
    EXPECT_EQ(Get<DtUserAuthentication>(), PdUserAuthentication_Off);
    EXPECT_EQ(Get<DtUserAuthenticationPublic>(), PdUserAuthenticationPublic_True);
}

TEST_F(OutputMethodRuleTest, AccountTrackingAndRelayServerExcludeEachOther)
{
    // Relay-server authentication chosen last switches account tracking off.
    Put<DtAccountTrack>(PdAccountTrack_True);
    Request<DtUserAuthentication>(PdUserAuthentication_RelayServer);
    EXPECT_EQ(Get<DtAccountTrack>(), PdAccountTrack_False);

    // Account tracking chosen last switches authentication off, which takes the public user along.
    Reset();
    Put<DtUserAuthentication>(PdUserAuthentication_RelayServer);
    Put<DtUserAuthenticationPublic>(PdUserAuthenticationPublic_True);
    Request<DtAccountTrack>(PdAccountTrack_True);
    EXPECT_EQ(Get<DtUserAuthentication>(), PdUserAuthentication_Off);
    EXPECT_EQ(Get<DtUserAuthenticationPublic>(), PdUserAuthenticationPublic_False);
    EXPECT_EQ(Get<DtAccountTrack>(), PdAccountTrack_True);

    // Other authentications and account tracking go together.
    for (const PdUserAuthentication_e authentication :
         {PdUserAuthentication_MainBody, PdUserAuthentication_ExternalServer}) {
        SCOPED_TRACE(authentication);
        Reset();
        Put<DtAccountTrack>(PdAccountTrack_True);
        Request<DtUserAuthentication>(authentication);
        EXPECT_EQ(Get<DtAccountTrack>(), PdAccountTrack_True);
        Reset();
        Put<DtUserAuthentication>(authentication);
        Request<DtAccountTrack>(PdAccountTrack_True);
        EXPECT_EQ(Get<DtUserAuthentication>(), authentication);
    }
}

TEST_F(OutputMethodRuleTest, PdfOptionsChooseTheirInterpreterOnlyInPlugInModes)
{
    struct Case {
        PdConstraintsMode_e mode;
        bool changes;
    };
    const Case modes[] = {
        {PdConstraintsMode_Normal, false},
        {PdConstraintsMode_Plix, true},
        {PdConstraintsMode_Extended, true},
    };
    for (const Case& c : modes) {
        SCOPED_TRACE(c.mode);
        Reset();
        Put<DtPdfRip>(PdPdfRip_Cpsi);
        Request<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_True, c.mode);
        EXPECT_EQ(Get<DtUsePdfVt2FilePath>(), PdUsePdfVt2FilePath_True);
        EXPECT_EQ(Get<DtPdfRip>(), c.changes ? PdPdfRip_Appe : PdPdfRip_Cpsi);

        Reset();
        Put<DtPdfRip>(PdPdfRip_Appe);
        Request<DtAddShowpage>(PdAddShowpage_True, c.mode);
        EXPECT_EQ(Get<DtAddShowpage>(), PdAddShowpage_True);
        EXPECT_EQ(Get<DtPdfRip>(), c.changes ? PdPdfRip_Cpsi : PdPdfRip_Appe);
    }

    // Switched off, or already on the right interpreter, nothing moves.
    Reset();
    Put<DtPdfRip>(PdPdfRip_Cpsi);
    Request<DtUsePdfVt2FilePath>(PdUsePdfVt2FilePath_False, PdConstraintsMode_Plix);
    EXPECT_EQ(Get<DtPdfRip>(), PdPdfRip_Cpsi);
    Reset();
    Put<DtPdfRip>(PdPdfRip_Cpsi);
    Request<DtAddShowpage>(PdAddShowpage_True, PdConstraintsMode_Plix);
    EXPECT_EQ(Get<DtPdfRip>(), PdPdfRip_Cpsi);
}
