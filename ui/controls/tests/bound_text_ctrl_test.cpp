#include "ui/controls/bound_text_ctrl.h"

#include "ui/controls/tests/bound_control_test.h"
#include "ui/widgets/tests/controls_test_support.h"
#include "ui/widgets/tests/text_field_test_support.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned long sc_noLimit = std::numeric_limits<unsigned long>::max();

class BoundTextCtrlTest : public BoundControlTest {
protected:
    PdCcTextCtrl* NewField(long style = 0)
    {
        auto* label = new wxStaticText(m_frame.get(), wxID_ANY, "label");
        auto* field =
            new PdCcTextCtrl(m_frame.get(), wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(300, -1), style);
        m_sizer->Add(label);
        m_sizer->Add(field);
        m_frame->Layout();
        m_labels[field] = label;
        return field;
    }
    template <class Dt>
    PdCcTextCtrl* Bound(unsigned long minLength, unsigned long maxLength, TlExtendedValidators_e kind, long style = 0)
    {
        PdCcTextCtrl* field = NewField(style);
        field->BindCoreDataListener<Dt>(PdMember<Dt>(*m_model), m_app, m_labels[field], minLength, maxLength,
                                        TlGetExtendedValidator(kind));
        return field;
    }
    // Each Set of a feature makes one history entry, unless the newest entry is of the same
    // feature (then it takes its place): Writes() counts the Sets of a feature after OtherChange().
    std::size_t Writes() const { return m_model->GetUndoHistory().size(); }
    void OtherChange() { Store<DtBlackMappingColor>(std::to_string(++m_otherChanges)); }

    template <class Dt>
    struct Row {
        const char* name;
        unsigned long bytes;
    };
    // The field's maximum is the member's bytes less one, whatever larger maximum is asked.
    template <class Dt>
    void CheckCapacity(const Row<Dt>& row)
    {
        EXPECT_EQ(static_cast<unsigned long>(Dt::sc_count), row.bytes) << row.name;
        for (const unsigned long asked : {row.bytes - 1, row.bytes, 1000ul, sc_noLimit}) {
            PdCcTextCtrl* field = NewField();
            field->BindCoreDataListener<Dt>(PdMember<Dt>(*m_model), m_app, nullptr, 0, asked, nullptr);
            EXPECT_EQ(field->GetMaxLength(), row.bytes - 1) << row.name << " asked " << asked;
            field->Destroy();
        }
    }
    template <class... Dt>
    void CheckCapacities(const Row<Dt>&... rows)
    {
        (CheckCapacity(rows), ...);
    }

    std::map<wxWindow*, wxStaticText*> m_labels;
    int m_otherChanges = 0;
};

TEST_F(BoundTextCtrlTest, EachBoundFeatureLimitsTheFieldToItsMembersBytes)
{
    CheckCapacities(Row<DtUserAuthenticationUserName>{"UserAuthenticationUserName", 257},
                    Row<DtAccountTrackDepartmentName>{"AccountTrackDepartmentName", 9},
                    Row<DtSendEMailAddress>{"SendEMailAddress", 251},
                    Row<DtWaitModeSecurePrintId>{"WaitModeSecurePrintId", 9},
                    Row<DtOutputMethodFolderName>{"OutputMethodFolderName", 257},
                    Row<DtOutputMethodUserBoxName>{"OutputMethodUserBoxName", 81},
                    Row<DtFileName>{"FileName", 253},
                    Row<DtPdfVt2FilePath>{"PdfVt2FilePath", 773},
                    Row<DtCyanMappingColor>{"CyanMappingColor", 249},
                    Row<DtMagentaMappingColor>{"MagentaMappingColor", 249},
                    Row<DtYellowMappingColor>{"YellowMappingColor", 249},
                    Row<DtBlackMappingColor>{"BlackMappingColor", 249},
                    Row<DtPIComment>{"PIComment", 801},
                    Row<DtManualPrinterIp>{"ManualPrinterIp", 513},
                    Row<DtSnmpV3ContextName>{"SnmpV3ContextName", 64},
                    Row<DtSnmpV3ReadUserName>{"SnmpV3ReadUserName", 33});
}

TEST_F(BoundTextCtrlTest, BindingShowsTheStoredTextValidatedAndEditsWriteIt)
{
    Store<DtFileName>("report\"2026\".ps");
    PdCcTextCtrl* field = Bound<DtFileName>(0, sc_noLimit, TlExtValExcludeQuote);
    EXPECT_EQ(field->GetValue(), "report2026.ps") << "shown as the validator accepts it";
    EXPECT_EQ(m_labels[field]->GetLabel(), m_app->Localize(DtFileName::GetFeatureData().labelTextId));

    OtherChange();
    const std::size_t writes = Writes();
    field->SetInsertionPointEnd();
    EXPECT_TRUE(TypeChar(field, 'x'));
    EXPECT_EQ(Stored<DtFileName>(), "report2026.psx");
    EXPECT_EQ(Writes(), writes + 1);

    AlertCounter alerts;
    EXPECT_FALSE(TypeChar(field, '"'));
    EXPECT_EQ(alerts.Count(), 1u);
    EXPECT_EQ(Writes(), writes + 1);

    // A focus loss finds nothing pending.
    OtherChange();
    const std::size_t later = Writes();
    wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
    lost.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(Writes(), later);
}

TEST_F(BoundTextCtrlTest, ATextSettingIsWrittenToTheApplication)
{
    PdCcTextCtrl* field = Bound<DtSnmpV3ReadUserName>(1, sc_noLimit, TlExtValAsciiRestricted);
    field->Remove(0, field->GetLastPosition());
    EXPECT_EQ(Stored<DtSnmpV3ReadUserName>(), "initial") << "too short: kept in the field only";
    TypeText(field, "op s");
    EXPECT_EQ(field->GetValue(), "ops");
    EXPECT_EQ(Stored<DtSnmpV3ReadUserName>(), "ops");
}

TEST_F(BoundTextCtrlTest, WithMinimumOneClearingKeepsTheRecordAndMarksTheField)
{
    // The department name is offered only with account tracking on.
    m_model->Set<DtAccountTrack>(PdAccountTrack_True);
    Store<DtAccountTrackDepartmentName>("ab");
    PdCcTextCtrl* field = Bound<DtAccountTrackDepartmentName>(1, 8, TlExtValAlphaNumeric);
    ASSERT_EQ(field->GetValue(), "ab");
    OtherChange();
    const std::size_t writes = Writes();
    field->Remove(0, 2);
    EXPECT_EQ(field->GetValue(), "");
    EXPECT_EQ(Stored<DtAccountTrackDepartmentName>(), "ab");
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(field->GetBackgroundColour(), wxColour(255, 0, 0));
    EXPECT_FALSE(field->IsValid());
    // The red field says why, in the user's language.
    EXPECT_EQ(field->GetToolTipText(), "This field must not be empty.");
    const PdLanguage_e language = m_model->GetCurrentLanguage().Enum();
    m_model->SetLanguage(PdLanguage_German);
    wxMouseEvent enter(wxEVT_ENTER_WINDOW);
    enter.SetEventObject(field);
    field->ProcessWindowEvent(enter);
    EXPECT_EQ(field->GetToolTipText(), "Dieses Feld darf nicht leer sein.");
    m_model->SetLanguage(language);

    // The language's changes are entries of their own.
    const std::size_t writesBeforeTyping = Writes();
    EXPECT_TRUE(TypeChar(field, 'z'));
    EXPECT_EQ(Stored<DtAccountTrackDepartmentName>(), "z");
    EXPECT_EQ(Writes(), writesBeforeTyping + 1);
    EXPECT_NE(field->GetBackgroundColour(), wxColour(255, 0, 0));
    EXPECT_EQ(field->GetToolTip(), nullptr);

    // A field that needs more than one character names its minimum.
    PdCcTextCtrl* longer = Bound<DtAccountTrackDepartmentName>(3, 8, TlExtValAlphaNumeric);
    longer->ChangeValue("ab");
    EXPECT_EQ(longer->GetToolTipText(), "The entry is too short. Minimum length: 3");
}

TEST_F(BoundTextCtrlTest, RefusedPastedCharactersVanishWithABellAndTheCaretFollows)
{
    // The comment is offered only while job information is printed.
    m_model->Set<DtJobInfo>(PdJobInfo_Left);
    Store<DtPIComment>("1234");
    PdCcTextCtrl* field = Bound<DtPIComment>(0, sc_noLimit, TlExtValAlphaNumericSpace, wxTE_MULTILINE);
    ASSERT_EQ(field->GetValue(), "1234");
    field->SetInsertionPoint(2);
    AlertCounter alerts;
    // A multi-line field leaves the paste to the toolkit, which inserts the clipboard as it is.
    ASSERT_TRUE(PasteText(field, "a!b?"));
    for (int i = 0; i < 200 && Stored<DtPIComment>() == "1234"; ++i) {
        wxMilliSleep(5);
        wxYield();
    }
    Settle();
    EXPECT_EQ(field->GetValue(), "12ab34");
    EXPECT_EQ(Stored<DtPIComment>(), "12ab34");
    EXPECT_EQ(field->GetInsertionPoint(), 4) << "after the inserted text, less the two removed";
    EXPECT_EQ(alerts.Count(), 1u);
}

TEST_F(BoundTextCtrlTest, TextBeyondTheMaximumBringsTheStoredTextBack)
{
    Store<DtWaitModeSecurePrintId>("abcdef");
    PdCcTextCtrl* field = Bound<DtWaitModeSecurePrintId>(3, sc_noLimit, TlExtValAlphaNumericSpace);
    field->Remove(2, 6);
    ASSERT_EQ(field->GetValue(), "ab");
    OtherChange();
    const std::size_t writes = Writes();
    AlertCounter alerts;
    // An input method commits several characters at once, past the key handling.
    field->WriteText("0123456789");
    EXPECT_EQ(field->GetValue(), "abcdef");
    EXPECT_EQ(Stored<DtWaitModeSecurePrintId>(), "abcdef");
    EXPECT_EQ(Writes(), writes);
    EXPECT_GE(alerts.Count(), 1u);
}

TEST_F(BoundTextCtrlTest, AChangeFromElsewhereReplacesTheTextWithoutAWriteBack)
{
    Store<DtOutputMethodUserBoxName>("box");
    PdCcTextCtrl* field = Bound<DtOutputMethodUserBoxName>(0, sc_noLimit, TlExtValExcludeQuote);
    int textEvents = 0;
    field->Bind(wxEVT_TEXT, [&textEvents](wxCommandEvent& event) {
        ++textEvents;
        event.Skip();
    });
    Store<DtOutputMethodUserBoxName>("other box");
    EXPECT_EQ(field->GetValue(), "other box");
    EXPECT_EQ(textEvents, 0) << "the field's handlers never see the change";
    EXPECT_EQ(Stored<DtOutputMethodUserBoxName>(), "other box");
}

TEST_F(BoundTextCtrlTest, DisablingDuringATooShortEditPutsTheStoredTextBackFirst)
{
    Store<DtSendEMailAddress>("me@example.org");
    PdCcTextCtrl* field = Bound<DtSendEMailAddress>(5, sc_noLimit, TlExtValAsciiNoSpaceNoQuote);
    m_frame->Raise();
    field->SetFocus();
    for (int i = 0; i < 100 && !field->HasFocus(); ++i) {
        wxMilliSleep(10);
        wxYield();
    }
    field->Remove(2, field->GetLastPosition());
    ASSERT_EQ(field->GetValue(), "me");
    std::vector<wxString> seenAtFocusLoss;
    field->Bind(wxEVT_KILL_FOCUS, [&seenAtFocusLoss, field](wxFocusEvent& event) {
        seenAtFocusLoss.push_back(field->GetValue());
        event.Skip();
    });
    OtherChange();
    const std::size_t writes = Writes();
    BindablePrivateDataEx<DtSendEMailAddress> data(m_app, field);
    field->ApplyCoreDataUpdateToUi<DtSendEMailAddress>(CoreDataUpdateFlags_t(CoreDataDisabled), {}, data);
    EXPECT_FALSE(field->IsEnabled());
    EXPECT_EQ(field->GetValue(), "me@example.org");
    ASSERT_FALSE(seenAtFocusLoss.empty());
    EXPECT_EQ(seenAtFocusLoss.front(), "me@example.org");
    EXPECT_EQ(Stored<DtSendEMailAddress>(), "me@example.org");
    EXPECT_EQ(Writes(), writes);
}

TEST_F(BoundTextCtrlTest, AnEditBackToTheStoredTextWritesNothing)
{
    Store<DtOutputMethodFolderName>("abc");
    PdCcTextCtrl* field = Bound<DtOutputMethodFolderName>(3, sc_noLimit, TlExtValExcludeQuote);
    OtherChange();
    const std::size_t writes = Writes();
    field->Remove(2, 3);
    field->SetInsertionPointEnd();
    EXPECT_TRUE(TypeChar(field, 'c'));
    EXPECT_EQ(field->GetValue(), "abc");
    EXPECT_EQ(Writes(), writes);
}

TEST_F(BoundTextCtrlTest, TwoByteCharactersStopAtTheMembersByteLimit)
{
    Store<DtAccountTrackDepartmentName>("");
    PdCcTextCtrl* field = Bound<DtAccountTrackDepartmentName>(0, sc_noLimit, TlExtValAny);
    const wxString eAcute = wxString::FromUTF8("\xC3\xA9");
    AlertCounter alerts;
    TypeText(field, "abc" + eAcute + eAcute + eAcute);
    EXPECT_EQ(field->GetValue(), "abc" + eAcute + eAcute);
    EXPECT_EQ(Stored<DtAccountTrackDepartmentName>(), "abc\xC3\xA9\xC3\xA9");
    EXPECT_EQ(alerts.Count(), 1u);

    // A stored text too long for the field is not shown, and never cut inside a character.
    PdCcTextCtrl* narrow = Bound<DtAccountTrackDepartmentName>(0, 6, TlExtValAny);
    EXPECT_EQ(narrow->GetValue(), "");
}

}  // namespace
