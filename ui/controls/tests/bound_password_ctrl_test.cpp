// The password control bound to the record's passwords and the SNMP secrets: what binding shows,
// when a password is written, and how the control follows the setting.

#include "ui/controls/bound_password_ctrl.h"

#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/control_events.h"
#include "ui/widgets/tests/text_field_test_support.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Counts the value changes announced for one feature; it goes with the window it names.
class ValueChanges final : public CoreDataListener {
public:
    explicit ValueChanges(wxWindow* window) : m_window(window) {}
    void operator()(CoreDataUpdateFlags_t flags, const std::list<unsigned long>&) override
    {
        if (flags.IsSet(CoreDataValueChanged))
            ++count;
    }
    std::list<wxWindow*> GetWindows() const override { return {m_window}; }
    int count = 0;

private:
    wxWindow* m_window;
};

class BoundPasswordCtrlTest : public BoundControlTest {
protected:
    PdCcPasswordCtrl* NewControl()
    {
        m_label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        auto* control = new PdCcPasswordCtrl();
        EXPECT_TRUE(control->Create(m_frame.get(), wxID_ANY, wxDefaultPosition, wxSize(400, -1)));
        m_sizer->Add(m_label);
        m_sizer->Add(control, 0, wxEXPAND);
        if (m_elsewhere == nullptr) {
            m_elsewhere = new wxTextCtrl(m_frame.get(), wxID_ANY);
            m_sizer->Add(m_elsewhere);
        }
        m_frame->Layout();
        return control;
    }
    template <class Dt>
    PdCcPasswordCtrl* Bound(unsigned long minLength, unsigned long maxLength, TlExtendedValidators_e kind,
                            unsigned long repeatTextId)
    {
        PdCcPasswordCtrl* control = NewControl();
        control->BindCoreDataListener<Dt>(PdMember<Dt>(*m_model), m_app, m_label, minLength, maxLength,
                                          TlGetExtendedValidator(kind), repeatTextId);
        return control;
    }
    template <class Dt>
    ValueChanges* CountWrites()
    {
        auto* counter = new ValueChanges(m_frame.get());
        m_model->Bind(PdMember<Dt>(*m_model), TlSharedPointer<CoreDataListener>(counter));
        return counter;
    }
    static bool Focus(wxWindow* window)
    {
        window->SetFocus();
        return YieldUntil([window] { return window->HasFocus(); });
    }
    // Types a new password and its repetition as a user does, then leaves the control.
    void Enter(PdCcPasswordCtrl* control, const wxString& password, const wxString& repetition)
    {
        ASSERT_TRUE(Focus(control->GetPasswordField()));
        control->GetPasswordField()->SelectAll();
        TypeText(control->GetPasswordField(), password);
        Settle();
        if (control->GetRepeatField()->IsShown()) {
            ASSERT_TRUE(Focus(control->GetRepeatField()));
            TypeText(control->GetRepeatField(), repetition);
        }
        ASSERT_TRUE(Focus(m_elsewhere));
        Settle();
    }

    wxStaticText* m_label = nullptr;
    wxTextCtrl* m_elsewhere = nullptr;
};

TEST_F(BoundPasswordCtrlTest, EachPasswordFeatureLimitsTheControlToItsMembersBytes)
{
    const auto check = [this](const auto& row) {
        using Dt = typename std::decay_t<decltype(row)>::Trait_t;
        EXPECT_EQ(static_cast<unsigned long>(Dt::sc_count), row.bytes) << row.name;
        PdCcPasswordCtrl* control = NewControl();
        control->BindCoreDataListener<Dt>(PdMember<Dt>(*m_model), m_app, nullptr, 0, 100000, nullptr, 818);
        EXPECT_EQ(control->GetMaxLength(), row.bytes - 1) << row.name;
        EXPECT_EQ(control->GetPasswordField()->GetMaxLength(), row.bytes - 1) << row.name;
        EXPECT_EQ(control->GetRepeatField()->GetMaxLength(), row.bytes - 1) << row.name;
        control->Destroy();
    };
    struct UserAuth { using Trait_t = DtUserAuthenticationPassword; const char* name; unsigned long bytes; };
    struct AccountTrack { using Trait_t = DtAccountTrackPassword; const char* name; unsigned long bytes; };
    struct WaitMode { using Trait_t = DtWaitModePassword; const char* name; unsigned long bytes; };
    struct Folder { using Trait_t = DtOutputMethodFolderNamePassword; const char* name; unsigned long bytes; };
    struct Pdf { using Trait_t = DtPdfPassword; const char* name; unsigned long bytes; };
    struct Community { using Trait_t = DtSnmpV12ReadCommunityName; const char* name; unsigned long bytes; };
    struct AuthPw { using Trait_t = DtSnmpV3ReadUserAuthPw; const char* name; unsigned long bytes; };
    struct PrivPw { using Trait_t = DtSnmpV3ReadUserPrivPw; const char* name; unsigned long bytes; };
    check(UserAuth{"UserAuthenticationPassword", 65});
    check(AccountTrack{"AccountTrackPassword", 9});
    check(WaitMode{"WaitModePassword", 9});
    check(Folder{"OutputMethodFolderNamePassword", 257});
    check(Pdf{"PdfPassword", 33});
    check(Community{"SnmpV12ReadCommunityName", 16});
    check(AuthPw{"SnmpV3ReadUserAuthPw", 33});
    check(PrivPw{"SnmpV3ReadUserPrivPw", 33});
}

TEST_F(BoundPasswordCtrlTest, BindingShowsTheStoredPasswordWithLabelsAndTheRepetitionHidden)
{
    Store<DtSnmpV3ReadUserAuthPw>("stored#pw");
    PdCcPasswordCtrl* control = Bound<DtSnmpV3ReadUserAuthPw>(8, 32, TlExtValAsciiRestricted, 818);
    EXPECT_EQ(control->GetValue(), "storedpw") << "as the validator accepts it";
    EXPECT_EQ(control->GetMinLength(), 8u);
    EXPECT_EQ(control->GetMaxLength(), 32u);
    EXPECT_EQ(m_label->GetLabel(), m_app->Localize(DtSnmpV3ReadUserAuthPw::GetFeatureData().labelTextId));
    EXPECT_EQ(control->GetRepeatLabel()->GetLabel(), m_app->Localize(818));
    EXPECT_EQ(control->GetRepeatLabel()->GetLabel(), "Reenter");
    EXPECT_FALSE(control->GetRepeatField()->IsShown());
    EXPECT_FALSE(control->GetRepeatLabel()->IsShown());
    EXPECT_TRUE(control->IsBoundToRecord());
    EXPECT_TRUE(control->IsBoundToEvents());
}

TEST_F(BoundPasswordCtrlTest, OnlyAMatchingPasswordOfValidLengthIsWrittenOnceOnLeaving)
{
    Store<DtSnmpV3ReadUserAuthPw>("original");
    PdCcPasswordCtrl* control = Bound<DtSnmpV3ReadUserAuthPw>(8, 32, TlExtValAsciiRestricted, 818);
    ValueChanges* writes = CountWrites<DtSnmpV3ReadUserAuthPw>();

    Enter(control, "1234567", "1234567");
    EXPECT_EQ(Stored<DtSnmpV3ReadUserAuthPw>(), "original") << "7 characters are too few";
    EXPECT_EQ(writes->count, 0);
    const wxColour shown = control->GetPasswordField()->GetBackgroundColour();
    EXPECT_EQ(wxColour(shown.Red(), shown.Green(), shown.Blue()), wxColour(255, 0, 0));

    Enter(control, "abcdefgh", "abcdefgX");
    EXPECT_EQ(Stored<DtSnmpV3ReadUserAuthPw>(), "original") << "a mismatch writes nothing";
    EXPECT_EQ(writes->count, 0);

    ASSERT_TRUE(Focus(control->GetRepeatField()));
    control->GetRepeatField()->SelectAll();
    TypeText(control->GetRepeatField(), "abcdefgh");
    ASSERT_TRUE(Focus(m_elsewhere));
    Settle();
    EXPECT_EQ(Stored<DtSnmpV3ReadUserAuthPw>(), "abcdefgh");
    EXPECT_EQ(writes->count, 1) << "written once";
    EXPECT_FALSE(control->GetRepeatField()->IsShown());

    // Leaving again, or entering the stored password anew, writes nothing.
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    ASSERT_TRUE(Focus(m_elsewhere));
    Enter(control, "abcdefgh", "abcdefgh");
    EXPECT_EQ(writes->count, 1);
}

TEST_F(BoundPasswordCtrlTest, AnOutsideChangeReplacesBothFieldsWithoutWritingBack)
{
    Store<DtAccountTrackPassword>("1111");
    PdCcPasswordCtrl* control = Bound<DtAccountTrackPassword>(0, 8, TlExtValAsciiRestricted, 817);
    ASSERT_TRUE(Focus(control->GetPasswordField()));
    control->GetPasswordField()->SetInsertionPointEnd();
    TypeText(control->GetPasswordField(), "9");
    Settle();
    ASSERT_TRUE(control->GetRepeatField()->IsShown());
    ValueChanges* writes = CountWrites<DtAccountTrackPassword>();

    Store<DtAccountTrackPassword>("2222");
    Settle();
    EXPECT_EQ(writes->count, 1) << "only the outside change";
    EXPECT_EQ(control->GetPasswordField()->GetValue(), "2222");
    EXPECT_EQ(control->GetRepeatField()->GetValue(), "2222");
    EXPECT_EQ(control->GetValue(), "2222");
    EXPECT_FALSE(control->GetRepeatField()->IsShown()) << "no repetition stays";
    const wxColour shown = control->GetPasswordField()->GetBackgroundColour();
    EXPECT_NE(wxColour(shown.Red(), shown.Green(), shown.Blue()), wxColour(255, 0, 0));
    ASSERT_TRUE(Focus(m_elsewhere));
    Settle();
    EXPECT_EQ(writes->count, 1);
    EXPECT_EQ(Stored<DtAccountTrackPassword>(), "2222");
}

TEST_F(BoundPasswordCtrlTest, HideAndShowFollowTheFlagsAndLayTheSizersOutAgain)
{
    PdCcPasswordCtrl* control = Bound<DtPdfPassword>(0, 32, TlExtValAsciiRestricted, 817);
    BindablePrivateDataEx<DtPdfPassword> data(m_app, control);
    control->ApplyCoreDataUpdateToUi<DtPdfPassword>(CoreDataUpdateFlags_t(CoreDataHidden), {}, data);
    EXPECT_FALSE(control->IsShown());
    EXPECT_FALSE(m_label->IsShown()) << "the label goes with the password field";
    m_frame->Layout();
    EXPECT_FALSE(m_sizer->GetItem(control)->IsShown());
    control->ApplyCoreDataUpdateToUi<DtPdfPassword>(CoreDataUpdateFlags_t(CoreDataShown), {}, data);
    EXPECT_TRUE(control->IsShown());
    EXPECT_TRUE(m_label->IsShown());
    EXPECT_TRUE(control->GetPasswordField()->IsShown());
    EXPECT_GT(control->GetPasswordField()->GetSize().GetWidth(), 0);

    control->ApplyCoreDataUpdateToUi<DtPdfPassword>(CoreDataUpdateFlags_t(CoreDataDisabled), {}, data);
    EXPECT_FALSE(control->GetPasswordField()->IsEnabled());
    EXPECT_FALSE(m_label->IsEnabled());
    control->ApplyCoreDataUpdateToUi<DtPdfPassword>(CoreDataUpdateFlags_t(CoreDataEnabled), {}, data);
    EXPECT_TRUE(control->GetPasswordField()->IsEnabled());
}

}  // namespace
