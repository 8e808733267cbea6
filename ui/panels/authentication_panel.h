#pragma once
// The authentication page of the settings dialog, behind the toolbar button
// "MAIN_BTN_AUTHENTICATION": how the printer identifies who prints (user authentication with its
// kind, server, public user, user name and password; account track with its name and password),
// a gather of the printer's authentication description and a check of the typed credentials at
// the printer, each with its indicator, the two keychain buttons, and the rows the printer's
// enhanced server asks for with the list of its authentication servers
// (authentication_device_rows.cpp). Created by class name from the layout "AuthenticationPanel".
// Its eight rows are its own page's only; the general panel never offers them.

#include <cstdint>
#include <list>

#include <wx/button.h>
#include <wx/event.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "core/pjl/relay_control_reader.h"
#include "ui/panels/base4panels.h"

class PdCcSuccessFailurePanel;

class AuthenticationPanel : public Base4Panels {
public:
    // The texts of the page and of its messages.
    static constexpr std::uint64_t sc_gatherButtonTextId = 1500;    // "Acquire Authentication Information"
    static constexpr std::uint64_t sc_verifyButtonTextId = 1496;    // "Verify"
    static constexpr std::uint64_t sc_groupTextId = 1498;           // "Authentication"
    static constexpr std::uint64_t sc_userGroupTextId = 894;        // empty in every language
    static constexpr std::uint64_t sc_accountGroupTextId = 895;     // empty in every language
    static constexpr std::uint64_t sc_messageCaptionTextId = 1499;  // "Authentication"
    static constexpr std::uint64_t sc_noServerTextId = 1489;        // "Not Available"

    // Base name "AUTHENTICATION"; the offers table's eight rows 510, 512, 511, 513, 514, 495, 496,
    // 497 for flag 2 only.
    AuthenticationPanel();
    ~AuthenticationPanel() override;

    // ---- What the main dialog asks ----
    // Binds one of the eight rows with its constraint icon; on the own page the server row's choice
    // becomes the server choice and a user name never set becomes the printing user's.
    PrepareControlData PrepareControl(CustomGeneralPanelFeature_e id, wxWindow* parent,
                                      const CustomGeneralPanelControlDatas_t& entries) override;
    // Binds the page, its buttons, functors and listeners, and restores the stored description of
    // the printer when it still matches the record (else drops it).
    void Initialize() override;
    // No result of an earlier gather or check stays shown.
    void Activate(bool firstActivation) override;

    // ---- Handlers ----
    // Asks the printer for its description and rebuilds the device rows and the server list;
    // nothing in read-only mode.
    void OnGather(wxEvent& event);
    // Checks the record's credentials at the printer and says what it answered.
    void OnVerify(wxEvent& event);
    // A new public-user value (1) re-decides which device rows are enabled.
    void OnPublicChanged(CoreDataUpdateFlags_t flags);
    // A new language: with the enhanced server the printer is asked again (its fields' labels come
    // in the language asked), otherwise the server choice is refilled.
    void LocalizeAuthenticationSettings(PdUiContext* app, std::uint64_t textId);

    // ---- The device rows and the server choice (authentication_device_rows.cpp) ----
    // With `refresh` the printer is asked first; then the rows and the server list are rebuilt.
    // True when the printer answered (or was not asked) and both were rebuilt.
    bool UpdateAuthenticationServerSettings(bool refresh);
    // Removes the rows built before and builds one per held control, at most six; false (and no
    // row) for seven or more, or without the anchor panel in a sizer.
    bool CreateRelayServerSettings();
    // Refills the server choice from the held servers and selects the record's server, which it
    // then sets into the record; false, the choice left empty, for a list that cannot be shown.
    bool UpdateExternalServerSettings();
    // Each device row's windows are enabled unless the public user is on or its control is not
    // editable.
    void XableVantApiControls();
    // One device row for the held control at `index`; a date and time gets none (its index stays
    // taken).
    void CreateControl(VantApiControl& control, unsigned long index);
    using Base4Panels::CreateControl;

    // An edit of a device field, of a choice, or of a toggle's first and second button: the held
    // control takes it, then the record.
    void OnVantApiControlChanges(wxEvent& event);
    void OnVantApiToggleTrue(wxEvent& event);
    void OnVantApiToggleFalse(wxEvent& event);

    // ---- State ----
    wxButton* GetGatherButton() const { return m_gatherButton; }
    PdCcSuccessFailurePanel* GetGatherResult() const { return m_gatherResult; }
    PdCcSuccessFailurePanel* GetVerifyResult() const { return m_verifyResult; }
    PdCcChoice* GetServerChoice() const { return m_serverChoice; }
    wxPanel* GetAnchorPanel() const { return m_anchorPanel; }
    // One sizer item per device row shown now, in the held controls' order.
    const std::list<wxSizerItem*>& GetDeviceRows() const { return m_deviceRows; }

private:
    // The held control takes the edit; the record follows. An edit the record cannot take (the
    // controls no longer fit its stream) is undone in the held control and in its window.
    template <class Edit>
    void ApplyDeviceEdit(wxObject* window, VantApiControl& control, Edit&& edit);
    void RemoveDeviceRows();
    void RestoreStoredDescription(PdUiContext& app);
    void BindButtonsAndTexts(PdUiContext& app);
    void BindKeyChainButtons(PdUiContext& app);

    wxButton* m_gatherButton = nullptr;
    PdCcSuccessFailurePanel* m_gatherResult = nullptr;
    PdCcSuccessFailurePanel* m_verifyResult = nullptr;
    PdCcChoice* m_serverChoice = nullptr;
    wxPanel* m_anchorPanel = nullptr;
    std::list<wxSizerItem*> m_deviceRows;
    // The language the server choice and the device rows were last made in.
    DtLanguage::CoreData_t m_localizedLanguage = 0;

    wxDECLARE_DYNAMIC_CLASS(AuthenticationPanel);
};
