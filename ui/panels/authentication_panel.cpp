#include "ui/panels/authentication_panel.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include "app_model/device_data/vant_api_record_transfer.h"
#include "app_model/set/set_operation.h"
#include "device/device_deadlines.h"
#include "platform/user_name.h"
#include "ui/controls/bound_check_radio.h"
#include "ui/controls/bound_choice.h"
#include "ui/controls/bound_password_ctrl.h"
#include "ui/controls/bound_text_ctrl.h"
#include "ui/controls/keychain_button.h"
#include "ui/controls/named_controls.h"
#include "ui/controls/ui_context.h"
#include "ui/panels/constraint_icon.h"

wxIMPLEMENT_DYNAMIC_CLASS(AuthenticationPanel, Base4Panels);

namespace {

constexpr CoreDataUpdateFlags_e sc_disable = CoreDataDisabled;  // 32
constexpr CoreDataUpdateFlags_e sc_enable = CoreDataEnabled;    // 128
constexpr CoreDataUpdateFlags_e sc_show = CoreDataShown;        // 512
constexpr CoreDataUpdateFlags_e sc_hide = CoreDataHidden;       // 2048

// ---- The eight rows ----

enum class RowKind { Choice, CheckBox, Text, Password };

struct AuthenticationRow;
using PrepareRow_t = PrepareControlData (*)(const AuthenticationPanel& panel, const AuthenticationRow& row,
                                            wxWindow* parent, PdUiContext& app);

// A row's control is found as "AUTHENTICATION_" + kind + "_" + the stem in upper case; its icon
// stands on the given side of it, vertically centred, on the own page and on a parent alike.
struct AuthenticationRow {
    CustomGeneralPanelFeature_e id;
    const char* stem;
    unsigned long minLength;
    unsigned long maxLength;
    TlExtendedValidators_e validator;
    unsigned long repeatTextId;
    PdConstraintIconAlignment_e side;
    PrepareRow_t prepare;
    // The feature the row binds, in the record.
    const PdDataTrait& (*trait)(const PdCoreData& record);
};

template <class Dt>
const PdDataTrait& TraitOf(const PdCoreData& record)
{
    return record.Member<Dt>();
}

template <RowKind Kind, class Dt>
PrepareControlData PrepareRow(const AuthenticationPanel& panel, const AuthenticationRow& row, wxWindow* parent,
                              PdUiContext& app)
{
    const PdConstraintIconAlignment_t alignment = PdConstraintIconAlignment_t(row.side) | ConstraintIconAlignVCenter;
    const wxString stem = wxString(row.stem).Upper();
    const Dt& trait = app.GetCoreData().Member<Dt>();
    const wxValidator* validator = TlGetExtendedValidator(row.validator);
    if constexpr (Kind == RowKind::Choice)
        return Base4Panels::PrepareControlWrapperChoice(&panel, alignment, alignment).prepare(stem, trait, parent);
    else if constexpr (Kind == RowKind::CheckBox)
        return Base4Panels::PrepareControlWrapperCheckBox(&panel, alignment, alignment).prepare(stem, trait, parent);
    else if constexpr (Kind == RowKind::Text)
        return Base4Panels::PrepareControlWrapperText(&panel, row.minLength, row.maxLength, validator, alignment,
                                                      alignment)
            .prepare(stem, trait, parent);
    else
        return Base4Panels::PrepareControlWrapperPassword(&panel, row.minLength, row.maxLength, validator,
                                                          row.repeatTextId, alignment, alignment)
            .prepare(stem, trait, parent);
}

constexpr PdConstraintIconAlignment_e sc_left = ConstraintIconAlignLeft;
constexpr PdConstraintIconAlignment_e sc_right = ConstraintIconAlignRight;

// Re-entry labels 815 and 816 ("Reenter") are the layout's, which shows no re-entry field for a
// bound password.
const AuthenticationRow sc_rows[] = {
    {GeneralPanelFeature_UserAuthentication, "UserAuthentication", 0, 0, TlExtValAny, 0, sc_left,
     &PrepareRow<RowKind::Choice, DtUserAuthentication>, &TraitOf<DtUserAuthentication>},
    {GeneralPanelFeature_UserAuthenticationServer, "UserAuthenticationServer", 0, 0, TlExtValAny, 0, sc_left,
     &PrepareRow<RowKind::Choice, DtUserAuthenticationServer>, &TraitOf<DtUserAuthenticationServer>},
    {GeneralPanelFeature_UserAuthenticationPublic, "UserAuthenticationPublic", 0, 0, TlExtValAny, 0, sc_right,
     &PrepareRow<RowKind::CheckBox, DtUserAuthenticationPublic>, &TraitOf<DtUserAuthenticationPublic>},
    {GeneralPanelFeature_UserAuthenticationUserName, "UserAuthenticationUserName", 1, 64, TlExtValExcludeQuote, 0,
     sc_left, &PrepareRow<RowKind::Text, DtUserAuthenticationUserName>, &TraitOf<DtUserAuthenticationUserName>},
    {GeneralPanelFeature_UserAuthenticationPassword, "UserAuthenticationPassword", 0, 64, TlExtValLatin1NoQuote, 815,
     sc_left, &PrepareRow<RowKind::Password, DtUserAuthenticationPassword>, &TraitOf<DtUserAuthenticationPassword>},
    {GeneralPanelFeature_AccountTrack, "AccountTrack", 0, 0, TlExtValAny, 0, sc_right,
     &PrepareRow<RowKind::CheckBox, DtAccountTrack>, &TraitOf<DtAccountTrack>},
    {GeneralPanelFeature_AccountTrackDepartmentName, "AccountTrackDepartmentName", 0, 8, TlExtValAlphaNumeric, 0,
     sc_left, &PrepareRow<RowKind::Text, DtAccountTrackDepartmentName>, &TraitOf<DtAccountTrackDepartmentName>},
    {GeneralPanelFeature_AccountTrackPassword, "AccountTrackPassword", 0, 8, TlExtValAlphaNumeric, 816, sc_left,
     &PrepareRow<RowKind::Password, DtAccountTrackPassword>, &TraitOf<DtAccountTrackPassword>},
};

const AuthenticationRow* FindRow(CustomGeneralPanelFeature_e id)
{
    for (const AuthenticationRow& row : sc_rows)
        if (row.id == id)
            return &row;
    return nullptr;
}

// ---- The functors of the verify and keychain buttons ----

CoreDataUpdateFlags_t Flags(CoreDataUpdateFlags_e first, CoreDataUpdateFlags_e second)
{
    return CoreDataUpdateFlags_t(first) | second;
}

// Checking needs something to check: user authentication or account track.
class VerifyButtonFunctor : public Base4Panels::UiFunctor {
public:
    CoreDataUpdateFlags_t GetTargetState(const PdCoreData& record, const PdInstallableOptions& /*options*/,
                                         const PdUiContext* app, CoreDataUpdateFlags_t /*flags*/) const override
    {
        if (app == nullptr)
            return CoreDataUpdateFlags_t(sc_enable);
        const bool nothing = record.Member<DtUserAuthentication>().Val() == PdUserAuthentication_Off &&
                             record.Member<DtAccountTrack>().Val() == PdAccountTrack_False;
        return CoreDataUpdateFlags_t(nothing ? sc_disable : sc_enable);
    }
};

// The keychain buttons exist only while the keychain is in use; then each is usable while its
// credentials are.
class KeyChainFunctor : public Base4Panels::UiFunctor {
public:
    static bool ShouldHide(const PdCoreData& /*record*/, const PdUiContext* app)
    {
        return app == nullptr || app->GetModel().GetKeyChain().Val() != 1;
    }
};

class KeyChainUserAuthenticationFunctor : public KeyChainFunctor {
public:
    CoreDataUpdateFlags_t GetTargetState(const PdCoreData& record, const PdInstallableOptions& /*options*/,
                                         const PdUiContext* app, CoreDataUpdateFlags_t /*flags*/) const override
    {
        if (ShouldHide(record, app))
            return CoreDataUpdateFlags_t(sc_hide);
        const bool usable = record.Member<DtUserAuthentication>().Val() != PdUserAuthentication_Off &&
                            record.Member<DtUserAuthenticationPublic>().Val() == PdUserAuthenticationPublic_False;
        return Flags(sc_show, usable ? sc_enable : sc_disable);
    }
};

class KeyChainAccountTrackFunctor : public KeyChainFunctor {
public:
    CoreDataUpdateFlags_t GetTargetState(const PdCoreData& record, const PdInstallableOptions& /*options*/,
                                         const PdUiContext* app, CoreDataUpdateFlags_t /*flags*/) const override
    {
        if (ShouldHide(record, app))
            return CoreDataUpdateFlags_t(sc_hide);
        return Flags(sc_show, record.Member<DtAccountTrack>().Val() == PdAccountTrack_True ? sc_enable : sc_disable);
    }
};

// A user name never set is the one byte 0xFF.
bool IsUserNameUnset(const PdCoreData& record)
{
    const char* name = record.Member<DtUserAuthenticationUserName>().Val();
    return static_cast<unsigned char>(name[0]) == 0xFF && name[1] == '\0';
}

constexpr Base4Panels::Description sc_description{"AUTHENTICATION", Base4Panels::Offers_e::Unconditional};

}  // namespace

AuthenticationPanel::AuthenticationPanel() : Base4Panels(sc_description) {}

AuthenticationPanel::~AuthenticationPanel() = default;

PrepareControlData AuthenticationPanel::PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                                       const CustomGeneralPanelControlDatas_t& entries)
{
    PrepareControlData result = Base4Panels::PrepareControl(id, parent, entries);
    PdUiContext* app = GetUiContext();
    const AuthenticationRow* row = FindRow(id);
    if (app == nullptr || row == nullptr)
        return result;
    result = row->prepare(*this, *row, parent, *app);
    wxWindow* control = result.GetControl();
    if (control == nullptr)
        return result;
    auto icon = std::make_unique<PdCcConstraintIcon>();
    if (icon->Create(control, PdConstraintIconAlignment_t(row->side) | ConstraintIconAlignVCenter)) {
        PdCcConstraintIcon* made = icon.release();  // its parent window owns it
        made->BindToPrinterDriver(row->trait(app->GetCoreData()), app, PdCcConstraintIcon::sc_wholeFeature);
        result.AddIcon(made);
    }
    if (parent != nullptr) {
        const PdTextId_t textId = CustomGeneralPanelControlData::GetLocalization(id);
        if (result.GetLabel() != nullptr && textId != sc_noTextId)
            app->AutoLocalize(result.GetLabel(), textId);
        return result;
    }

    PdAppModel& model = app->GetModel();
    if (id == GeneralPanelFeature_UserAuthenticationServer) {
        if (auto* choice = dynamic_cast<PdCcChoice*>(control)) {
            m_serverChoice = choice;
            m_localizedLanguage = model.GetCurrentLanguage().Val();
            choice->Append(app->Localize(sc_noServerTextId), choice->MakeNewClientData(0, "", wxString()));
            choice->SetSelection(0, false);
            app->BindLocalizationListener(PdNewMemberListener<LocalizationListener>(
                                              this, &AuthenticationPanel::LocalizeAuthenticationSettings),
                                          false, sc_noServerTextId);
        }
    } else if (id == GeneralPanelFeature_UserAuthenticationUserName && IsUserNameUnset(model.GetCoreData())) {
        const std::string user = PdGetUserName(model.IsPlixMode() ? PdPluginModePlix : PdPluginModePrintDialog);
        const std::vector<char> name =
            PdCcPasswordCtrl::MemberBytes<DtUserAuthenticationUserName>(wxString::FromUTF8(user.c_str()));
        model.Set<DtUserAuthenticationUserName>(name.data(), PdAppModel::AutoUndoRecord);
    }
    return result;
}

void AuthenticationPanel::Initialize()
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    Base4Panels::Initialize();
    BindButtonsAndTexts(*app);
    PdAppModel& model = app->GetModel();
    model.BindSecondary(model.GetCoreData().Member<DtUserAuthenticationPublic>(),
                        PdNewMemberListener<SecondaryCoreDataListener>(this, &AuthenticationPanel::OnPublicChanged));
    BindKeyChainButtons(*app);
    m_anchorPanel = FindInPanel<wxPanel>("AUTHENTICATION_PNL_DUMMYFORSOAP");
    if (m_anchorPanel != nullptr)
        m_anchorPanel->Hide();
    RestoreStoredDescription(*app);
    PdVantApiToCoreData(model.GetVantApiUiManager(), model.GetSetOperation());
}

void AuthenticationPanel::BindButtonsAndTexts(PdUiContext& app)
{
    m_gatherButton = FindInPanel<wxButton>("AUTHENTICATION_BTN_GATHER");
    if (m_gatherButton != nullptr) {
        app.AutoLocalize(m_gatherButton, sc_gatherButtonTextId);
        m_gatherButton->Bind(wxEVT_BUTTON, &AuthenticationPanel::OnGather, this);
    }
    m_gatherResult = FindInPanel<PdCcSuccessFailurePanel>("AUTHENTICATION_PNL_RESULT");
    m_verifyResult = FindInPanel<PdCcSuccessFailurePanel>("AUTHENTICATION_PNL_VERIFYRESULT");
    for (const auto& [name, textId] : {std::pair<const char*, std::uint64_t>{"AUTHENTICATION_GRP_AUTHENTICATION", sc_groupTextId},
                                       {"AUTHENTICATION_GRP_USERAUTHENTICATION", sc_userGroupTextId},
                                       {"AUTHENTICATION_GRP_ACCOUNTTRACK", sc_accountGroupTextId}})
        app.AutoLocalize(FindInPanel<wxStaticBox>(name), textId);
    if (auto* verify = FindInPanel<wxButton>("AUTHENTICATION_BTN_VERIFY")) {
        app.AutoLocalize(verify, sc_verifyButtonTextId);
        verify->Bind(wxEVT_BUTTON, &AuthenticationPanel::OnVerify, this);
        const PdCoreData& record = app.GetCoreData();
        BindUiFunctor({record.Member<DtUserAuthentication>(), record.Member<DtAccountTrack>()}, verify,
                      TlSharedPointer<UiFunctor>(new VerifyButtonFunctor()));
    }
}

void AuthenticationPanel::BindKeyChainButtons(PdUiContext& app)
{
    const PdCoreData& record = app.GetCoreData();
    const PdAppModel& model = app.GetModel();
    const struct {
        const PdKeyChainButtonRow& row;
        std::list<PdDataTraitReference> features;
        TlSharedPointer<UiFunctor> functor;
    } buttons[] = {
        {sc_keyChainButtons[0],
         {record.Member<DtUserAuthentication>(), record.Member<DtUserAuthenticationPublic>(), model.GetKeyChain()},
         TlSharedPointer<UiFunctor>(new KeyChainUserAuthenticationFunctor())},
        {sc_keyChainButtons[1], {record.Member<DtAccountTrack>(), model.GetKeyChain()},
         TlSharedPointer<UiFunctor>(new KeyChainAccountTrackFunctor())},
    };
    for (const auto& button : buttons)
        if (PdCcKeyChainButton* bound = PdBindKeyChainButton(this, &app, button.row))
            BindUiFunctor(button.features, bound, button.functor);
}

void AuthenticationPanel::RestoreStoredDescription(PdUiContext& app)
{
    PdAppModel& model = app.GetModel();
    VantApiUiManager& manager = model.GetVantApiUiManager();
    if (model.LoadUserAuthenticationSettings() && manager.CoreDataToVantApi(model.GetCoreData())) {
        manager.SetAuthGatherStatus(true);
        UpdateAuthenticationServerSettings(false);
        return;
    }
    model.RemoveUserAuthenticationSettings();
    manager.ResetUi();
}

void AuthenticationPanel::Activate(bool firstActivation)
{
    Base4Panels::Activate(firstActivation);
    for (PdCcSuccessFailurePanel* indicator : {m_gatherResult, m_verifyResult})
        if (indicator != nullptr)
            indicator->SetState(TlCcSuccessFailurePanel::State_None);
}

void AuthenticationPanel::OnGather(wxEvent& /*event*/)
{
    PdUiContext* app = GetUiContext();
    if (app == nullptr || app->GetModel().IsReadOnlyMode())
        return;
    const wxBusyCursor busy;
    const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
    if (m_gatherButton != nullptr)
        m_gatherButton->Disable();
    const bool gathered = UpdateAuthenticationServerSettings(true);
    if (m_gatherResult != nullptr)
        m_gatherResult->SetResult(app, gathered, gather.Failure());
    if (m_gatherButton != nullptr)
        m_gatherButton->Enable();
}

void AuthenticationPanel::OnVerify(wxEvent& event)
{
    event.Skip();
    PdUiContext* app = GetUiContext();
    if (app == nullptr)
        return;
    // A field being edited delivers its text first.
    PrepareForMajorDataChange();
    unsigned long message = 0;
    bool verified = false;
    PdDeviceFailure_e reason = PdDeviceFailure_e::None;
    {
        const PdDeviceAccess check(PdDeviceDeadlines::sc_credentialCheck);
        verified = app->GetModel().VerifyAuthenticationSettings(message);
        reason = check.Failure();
    }
    // A printer that answered and refused the credentials is told by the message below.
    if (m_verifyResult != nullptr)
        m_verifyResult->SetResult(app, verified, reason, PdDeviceFailure_e::None);
    wxMessageDialog box(this, app->Localize(message), app->Localize(sc_messageCaptionTextId),
                        wxOK | wxCENTRE | (verified ? wxICON_INFORMATION : wxICON_ERROR));
    box.ShowModal();
}

void AuthenticationPanel::OnPublicChanged(CoreDataUpdateFlags_t flags)
{
    if (flags.IsSet(CoreDataValueChanged))
        XableVantApiControls();
}

void AuthenticationPanel::LocalizeAuthenticationSettings(PdUiContext* app, std::uint64_t /*textId*/)
{
    if (app == nullptr)
        return;
    PdAppModel& model = app->GetModel();
    // The relabelling runs twice for one change of the language; the printer is asked once.
    const auto language = model.GetCurrentLanguage().Val();
    if (language == m_localizedLanguage)
        return;
    m_localizedLanguage = language;
    if (model.GetCoreData().Member<DtUserAuthentication>().Val() == PdUserAuthentication_RelayServer) {
        // The fields' labels come in the language asked for: fetch them again, whatever the
        // renewal value says.
        VantApiUiManager& manager = model.GetVantApiUiManager();
        manager.SetRelayServerRenewalFlag(manager.GetUi().GetRenewalValue(), true);
        const PdDeviceAccess gather(PdDeviceDeadlines::sc_gather);
        UpdateAuthenticationServerSettings(true);
    } else {
        UpdateExternalServerSettings();
    }
}
