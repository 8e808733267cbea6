/*
 * Drives the indicator panel with results and compares what it then shows with rows of the text
 * table. The fixture puts one panel into the base fixture's frame, and the tests call SetResult or
 * SetState on it. They then read the state, the reason, the tooltip and the accessible
 * description. The expected texts are looked up for a named language, apart from the model's
 * current one, so a panel that misses a language change is noticed. Two texts are also spelled out
 * literally.
 */
#include "ui/controls/success_failure_panel.h"

#include "core/text_table/text_table.h"
#include "ui/controls/tests/bound_control_test.h"
#include "ui/toolkit/accessible_texts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// None is left out, as it has no text. The first entry matters beyond its value: the failure test
// takes it for the one reason set while no failure shows yet.
constexpr PdDeviceFailure_e sc_reasons[] = {
    PdDeviceFailure_e::NoAnswer,           PdDeviceFailure_e::Refused,
    PdDeviceFailure_e::NameNotFound,       PdDeviceFailure_e::CredentialsRefused,
    PdDeviceFailure_e::UntrustedCertificate, PdDeviceFailure_e::NotProtocol,
    PdDeviceFailure_e::Deadline,           PdDeviceFailure_e::TlsLibraryMissing,
    PdDeviceFailure_e::SnmpLibraryMissing, PdDeviceFailure_e::PrintingLibraryMissing,
};

class SuccessFailurePanelTest : public BoundControlTest {
protected:
    void SetUp() override
    {
        BoundControlTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // panel would be built on a frame that may not exist.
        if (HasFatalFailure())
            return;
        m_indicator = new PdCcSuccessFailurePanel(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(20, 20));
        m_sizer->Add(m_indicator);
        m_frame->Layout();
    }
    void TearDown() override
    {
        // TheReasonFollowsTheLanguage ends in German; the model goes back to US English, the
        // default of Text(), before the base fixture takes its things down.
        m_model->SetLanguage(PdLanguage_USEnglish);
        BoundControlTest::TearDown();
    }
    wxString Text(PdDeviceFailure_e reason, PdLanguage_e language = PdLanguage_USEnglish) const
    {
        return wxString(PdTextTable::LocalizeFeature(language, PdCcSuccessFailurePanel::GetReasonTextId(reason)));
    }

    PdCcSuccessFailurePanel* m_indicator = nullptr;
};

// Every reason has a row of its own, written in every language.
TEST_F(SuccessFailurePanelTest, EachReasonHasItsOwnTextInEveryLanguage)
{
    // Equal ids collapse in the set, so its size matches the number of reasons only if no two
    // reasons share a row.
    std::set<std::uint64_t> ids;
    for (const PdDeviceFailure_e reason : sc_reasons) {
        const std::uint64_t id = PdCcSuccessFailurePanel::GetReasonTextId(reason);
        EXPECT_NE(id, sc_noTextId);
        ids.insert(id);
        for (int language = 0; language < 9; ++language)
            EXPECT_FALSE(Text(reason, static_cast<PdLanguage_e>(language)).empty()) << id << " " << language;
        // A row filled with the US English text in the German or Japanese column would pass the
        // check for emptiness above; these two comparisons catch it.
        EXPECT_NE(Text(reason, PdLanguage_German), Text(reason)) << id;
        EXPECT_NE(Text(reason, PdLanguage_Japanese), Text(reason)) << id;
    }
    EXPECT_EQ(ids.size(), std::size(sc_reasons));
    EXPECT_EQ(PdCcSuccessFailurePanel::GetReasonTextId(PdDeviceFailure_e::None), sc_noTextId);
    EXPECT_EQ(Text(PdDeviceFailure_e::NoAnswer), "No answer from the address.");
}

// A failure puts its reason on the tooltip and the accessible description; success and no state
// take both away.
TEST_F(SuccessFailurePanelTest, AFailureSaysWhyAndSuccessSaysNothing)
{
    for (const PdDeviceFailure_e reason : sc_reasons) {
        // SetResult returns the state that it replaces: no failure before the first reason,
        // State_Failure from the second one on.
        EXPECT_EQ(m_indicator->SetResult(m_app, false, reason) == TlCcSuccessFailurePanel::State_Failure,
                  reason != sc_reasons[0]);
        EXPECT_EQ(m_indicator->GetState(), TlCcSuccessFailurePanel::State_Failure);
        EXPECT_EQ(m_indicator->GetFailureReason(), reason);
        EXPECT_EQ(m_indicator->GetToolTipText(), Text(reason));
        EXPECT_EQ(TlGetAccessibleDescription(m_indicator), Text(reason));
    }
    // The reason passed along with a success is dropped, not kept for later.
    m_indicator->SetResult(m_app, true, PdDeviceFailure_e::NoAnswer);
    EXPECT_EQ(m_indicator->GetState(), TlCcSuccessFailurePanel::State_Success);
    EXPECT_EQ(m_indicator->GetFailureReason(), PdDeviceFailure_e::None);
    EXPECT_EQ(m_indicator->GetToolTipText(), "");
    EXPECT_EQ(TlGetAccessibleDescription(m_indicator), "");

    m_indicator->SetResult(m_app, false, PdDeviceFailure_e::Refused);
    m_indicator->SetState(TlCcSuccessFailurePanel::State_None);
    EXPECT_EQ(m_indicator->GetToolTipText(), "");
    EXPECT_EQ(TlGetAccessibleDescription(m_indicator), "");

    // A failure of no known reason: the printer answered, but not what was asked; or, where a
    // message tells more, no text at all.
    m_indicator->SetResult(m_app, false, PdDeviceFailure_e::None);
    EXPECT_EQ(m_indicator->GetFailureReason(), PdDeviceFailure_e::NotProtocol);
    EXPECT_EQ(m_indicator->GetToolTipText(), Text(PdDeviceFailure_e::NotProtocol));
    // The fourth argument is the reason used when the third is None. Left out above, it gave
    // NotProtocol; passed as None, it leaves the failure without reason or text.
    m_indicator->SetResult(m_app, false, PdDeviceFailure_e::None, PdDeviceFailure_e::None);
    EXPECT_EQ(m_indicator->GetState(), TlCcSuccessFailurePanel::State_Failure);
    EXPECT_EQ(m_indicator->GetFailureReason(), PdDeviceFailure_e::None);
    EXPECT_EQ(m_indicator->GetToolTipText(), "");
    EXPECT_EQ(TlGetAccessibleDescription(m_indicator), "");
}

// The texts follow a change of the language while the failure shows.
TEST_F(SuccessFailurePanelTest, TheReasonFollowsTheLanguage)
{
    m_indicator->SetResult(m_app, false, PdDeviceFailure_e::Deadline);
    // No second SetResult follows, so the change in the model alone has to renew both texts.
    m_model->SetLanguage(PdLanguage_German);
    EXPECT_EQ(m_indicator->GetToolTipText(), Text(PdDeviceFailure_e::Deadline, PdLanguage_German));
    EXPECT_EQ(TlGetAccessibleDescription(m_indicator), Text(PdDeviceFailure_e::Deadline, PdLanguage_German));
    EXPECT_EQ(m_indicator->GetToolTipText(),
              wxString::FromUTF8("Das Lesen wurde beim Erreichen des Zeitlimits abgebrochen."));
}

// Without a context the picture shows, with no text.
TEST_F(SuccessFailurePanelTest, WithoutAContextTheFailureShowsWithoutText)
{
    m_indicator->SetResult(nullptr, false, PdDeviceFailure_e::NoAnswer);
    EXPECT_EQ(m_indicator->GetState(), TlCcSuccessFailurePanel::State_Failure);
    EXPECT_EQ(m_indicator->GetToolTipText(), "");
}

}  // namespace
