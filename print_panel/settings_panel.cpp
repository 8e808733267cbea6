#include "print_panel/settings_panel.h"

#include "core/defaults/core_defaults.h"
#include "core/localization/localization.h"
#include "core/page_setup/platform_data_merge.h"
#include "core/ppd/known_ppd_options.h"
#include "core/ppd/ppd_language.h"
#include "core/ppd/ppd_option_codes.h"
#include "core/record/driver_version.h"
#include "core/verification/record_image_check.h"
#include "platform/user_name.h"
#include "print_panel/keychain_request.h"
#include "print_panel/page_setup_reader.h"
#include "print_panel/panel_texts.h"
#include "print_panel/record_pieces.h"
#include "print_panel/summary.h"
#include "util/printer/regular_expression.h"

#include <cups/ppd.h>

#include <cstring>

namespace {

constexpr const char* sc_panelName = "ORVANTI X7700Series PS";
constexpr const char* sc_panelKind = "print_panel.qav770";
constexpr const char* sc_inputSlotKeyword = "InputSlot";
constexpr const char* sc_pageSizeKeyword = "PageSize";
constexpr const char* sc_automaticInputSlotKeyword = "AP_D_InputSlot";
constexpr const char* sc_primaryPaperFeedKey = "com.apple.print.PrintSettings.PMPrimaryPaperFeed";

// The printing library marks through non-constant texts it does not change.
void MarkOption(ppd_file_s* ppd, const std::string& keyword, const std::string& choice)
{
    if (ppd != nullptr)
        static_cast<void>(ppdMarkOption(ppd, keyword.c_str(), choice.c_str()));
}

// The text of the record's choice; a value at or above the choice count shows the default choice.
std::string ChoiceText(PdLanguage_e language, const PdEnumFeature& definition, unsigned int value)
{
    const std::pair<std::string, bool> option = GetLocalizedOption(language, definition, value);
    return option.second ? option.first : GetLocalizedOption(language, definition, definition.defaultIndex).first;
}

}  // namespace

std::unique_ptr<com_talmo_ovrx_qav770_129_settings_panel> com_talmo_ovrx_qav770_129_settings_panel::panelWithCallback(
    const PmPrintDialogCallback& callback, const std::string& bundlePath)
{
    const ppd_file_s* ppd = callback.ppd;
    if (ppd == nullptr || ppd->manufacturer == nullptr || std::strcmp(ppd->manufacturer, sc_panelManufacturer) != 0)
        return nullptr;
    return std::unique_ptr<com_talmo_ovrx_qav770_129_settings_panel>(
        new com_talmo_ovrx_qav770_129_settings_panel(callback, bundlePath));
}

com_talmo_ovrx_qav770_129_settings_panel::com_talmo_ovrx_qav770_129_settings_panel(
    const PmPrintDialogCallback& callback, const std::string& bundlePath)
    : m_callback(callback), m_bundlePath(bundlePath), m_coreData(std::make_unique<PdCoreData>(PdGetCoreDefaults()))
{
}

PdLanguage_e com_talmo_ovrx_qav770_129_settings_panel::PpdLanguage() const
{
    return PdGetPpdLanguage(m_callback.ppd);
}

const PmPanelView* com_talmo_ovrx_qav770_129_settings_panel::PanelView()
{
    if (!m_view)
        m_view = std::make_unique<PmPanelView>();
    return m_view.get();
}

std::string com_talmo_ovrx_qav770_129_settings_panel::PanelName()
{
    if (m_pdeName.empty())
        m_pdeName = sc_panelName;
    return m_pdeName;
}

std::string com_talmo_ovrx_qav770_129_settings_panel::PanelKind() const
{
    return sc_panelKind;
}

std::vector<std::string> com_talmo_ovrx_qav770_129_settings_panel::SupportedPpdOptionKeys() const
{
    PdKnownPpdOptions_t options;
    PdGetAllKnownPpdOptions(options);
    std::vector<std::string> keys;
    keys.reserve(options.size());
    for (const PdKnownPpdOption_t& option : options)
        keys.push_back(option.first);
    return keys;
}

bool com_talmo_ovrx_qav770_129_settings_panel::RestoreValues()
{
    PdCoreData record;
    if (m_callback.printSettings != nullptr)
        PdRestoreRecordFromPieces(*m_callback.printSettings, record);
    else
        record = PdGetCoreDefaults();
    SaveCoreData(record, true);
    return true;
}

bool com_talmo_ovrx_qav770_129_settings_panel::SaveValues()
{
    PdCoreData record(*m_coreData);
    SaveCoreData(record, false);
    if (m_callback.printSettings == nullptr)
        return true;
    PmPrintSettings& settings = *m_callback.printSettings;
    PdPpdCodes_t pairs;
    PdConvertToPpdCode(record, pairs, nullptr);
    if (m_callback.ppd != nullptr)
        ppdMarkDefaults(m_callback.ppd);
    for (const PdPpdCode_t& pair : pairs) {
        if (pair.first == sc_inputSlotKeyword || pair.first == sc_pageSizeKeyword)
            continue;
        MarkOption(m_callback.ppd, pair.first, pair.second);
        settings.SetString(pair.first, pair.second);
    }
    UpdatePlatformSettings(record, settings);
    return true;
}

com_talmo_ovrx_qav770_129_summaryDict com_talmo_ovrx_qav770_129_settings_panel::SummaryInfo()
{
    PdCoreData record(*m_coreData);
    SaveCoreData(record, true);

    const PdLanguage_e language = PdGetAutoDetectedLanguage();
    PdSummaryPairs_t pairs;
    PDConvertToSummary(record, pairs, language);

    com_talmo_ovrx_qav770_129_summaryDict summary(pairs.size() + 3);
    const std::string paper = m_callback.pageFormat != nullptr ? m_callback.pageFormat->paper.name : std::string();
    summary.AppendObject(paper, PdSummaryTitle(language, DtPageSize::GetFeatureData().labelTextId));
    const PdEnumFeature& orientation = DtOrientation::GetFeatureData();
    summary.AppendObject(ChoiceText(language, orientation, record.Member<DtOrientation>().Val()),
                         PdSummaryTitle(language, orientation.labelTextId));
    const PdEnumFeature& inputSlot = DtInputSlot::GetFeatureData();
    summary.AppendObject(ChoiceText(language, inputSlot, record.Member<DtInputSlot>().Val()),
                         PdSummaryTitle(language, inputSlot.labelTextId));
    for (const PdSummaryPair_t& pair : pairs) {
        if (!pair.first.empty() && !pair.second.empty())
            summary.AppendObject(pair.second, pair.first);
    }
    return summary;
}

bool com_talmo_ovrx_qav770_129_settings_panel::SetCoreData(const unsigned char* data, std::size_t size)
{
    PdCoreData record;
    if (PdTakeCoreDataImage(data, size, record) == PdRecordImage_Refused)
        return false;
    SaveCoreData(record, false);
    m_recordTakenFromDialog = true;
    return true;
}

void com_talmo_ovrx_qav770_129_settings_panel::SaveCoreData(PdCoreData& record, bool mergeWritableToCurrent)
{
    PdPlatformData platform;
    GetPlatformData(platform);
    PlatformData2CoreData(&record, &platform, nullptr,
                          mergeWritableToCurrent ? ModificationHandling_TakeInputSlot
                                                 : ModificationHandling_KeepInputSlot,
                          nullptr);
    *m_coreData = record;
    if (m_callback.printSettings == nullptr)
        return;
    PdWriteRecordPieces(record, *m_callback.printSettings);
    UpdatePlatformSettings(record, *m_callback.printSettings);
}

void com_talmo_ovrx_qav770_129_settings_panel::UpdatePlatformSettings(const PdCoreData& record,
                                                                      PmPrintSettings& settings)
{
    const PdEnumFeature& definition = DtInputSlot::GetFeatureData();
    const unsigned int slot = record.Member<DtInputSlot>().Val();
    const char* code = slot != 0 && slot < definition.optionCount && slot < PdEnumFeature::sc_maxOptions
                           ? definition.options[slot].languages.ppdCode
                           : nullptr;
    if (code != nullptr) {
        MarkOption(m_callback.ppd, sc_inputSlotKeyword, code);
        settings.Remove(sc_automaticInputSlotKeyword);
        settings.SetString(sc_inputSlotKeyword, code);
    } else {
        MarkOption(m_callback.ppd, sc_automaticInputSlotKeyword, std::string());
        settings.Remove(sc_primaryPaperFeedKey);
        settings.Remove(sc_inputSlotKeyword);
        settings.SetString(sc_automaticInputSlotKeyword, std::string());
    }
}

void com_talmo_ovrx_qav770_129_settings_panel::GetPlatformData(PdPlatformData& data) const
{
    PdReadPanelPlatformData(m_callback, PpdLanguage(), data);
}

void com_talmo_ovrx_qav770_129_settings_panel::InitializePanel()
{
    PmPanelView* view = m_view.get();
    if (view == nullptr)
        return;
    // The button and the line under it speak the user's language, as the summary does; the
    // printer maker's line is the PPD's.
    view->settingsButtonTitle = PdPanelSettingsButtonTitle(PdGetAutoDetectedLanguage());
    view->versionString = sc_pdDriverVersion;
    view->copyRight = PdPanelText(static_cast<PdLanguage_e>(0), sc_panelCopyrightTextId);
    view->copyRight2 = PdPanelText(PpdLanguage(), sc_panelCopyrightLine2TextId);
}

void com_talmo_ovrx_qav770_129_settings_panel::ShowSettingsStartFailure(PdSettingsStartFailure_e failure)
{
    if (!m_view)
        m_view = std::make_unique<PmPanelView>();
    m_view->settingsStatus = PdPanelSettingsStartFailureText(PdGetAutoDetectedLanguage(), failure);
    // OK and the quick-print buttons hand the record back before the dialog ends; a dialog that
    // could not be shown cancelled nothing.
    m_view->settingsCancelled = failure == PdSettingsStartFailure_None && !m_recordTakenFromDialog;
}

std::string com_talmo_ovrx_qav770_129_settings_panel::GetPrinterId() const
{
    return m_callback.printerId;
}

std::string com_talmo_ovrx_qav770_129_settings_panel::GetUserName() const
{
    return TlGetUserName();
}

bool com_talmo_ovrx_qav770_129_settings_panel::IsAppActive() const
{
    const PmHostWindow* window = m_callback.window;
    return window != nullptr && window->isActive && window->isActive();
}

void com_talmo_ovrx_qav770_129_settings_panel::AppActivated(PdAppNotification_e notification)
{
    if (m_pipeCommunication == nullptr)
        return;
    if (notification == PdAppNotification_DidUpdate && !IsAppActive())
        return;
    const long long level = GetPdeWindowLevel();
    m_pipeCommunication->WriteToPipe(PdPipeFrame_WindowLevel, &level, sizeof level);
}

void com_talmo_ovrx_qav770_129_settings_panel::HandlePipeOperation(std::int32_t type,
                                                                    const std::vector<unsigned char>& payload)
{
    switch (type) {
    case PdPipeFrame_CoreData:
        if (!payload.empty())
            SetCoreData(payload.data(), payload.size());
        return;
    case PdPipeFrame_GetKeyChainPassword:
    case PdPipeFrame_SetKeyChainPassword: {
        if (payload.empty() || m_pipeCommunication == nullptr)
            return;
        KeyChainPasswordInfo answer = PdAnswerKeyChainRequest(type, payload.data(), payload.size());
        m_pipeCommunication->WriteToPipe(type, &answer, sizeof answer);
        PdWipeKeyChainRecord(answer);
        return;
    }
    case PdPipeFrame_IsAppActive: {
        if (m_pipeCommunication == nullptr)
            return;
        const unsigned char active = IsAppActive() ? 1 : 0;
        m_pipeCommunication->WriteToPipe(type, &active, sizeof active);
        return;
    }
    case PdPipeFrame_PdeWindowLevel: {
        if (m_pipeCommunication == nullptr)
            return;
        const long long level = GetPdeWindowLevel();
        m_pipeCommunication->WriteToPipe(type, &level, sizeof level);
        return;
    }
    case PdPipeFrame_UiProcessId:
        if (payload.size() == sizeof m_nProcessIdOfUi)
            std::memcpy(&m_nProcessIdOfUi, payload.data(), sizeof m_nProcessIdOfUi);
        return;
    default:
        // The window level is ours to send, 7 is never sent, and other types are unknown.
        return;
    }
}

std::optional<std::string> com_talmo_ovrx_qav770_129_settings_panel::ShowLoadSaveDialog(const char*, bool) const
{
    return std::nullopt;
}

std::string com_talmo_ovrx_qav770_129_settings_panel::ExtractFileTypeForOpenPanel(const char* filter)
{
    static const std::string sc_defaultType = "pdcfg";
    if (filter == nullptr || *filter == '\0')
        return sc_defaultType;
    TlRegEx expression;
    if (expression.Compile(".*\\|\\*\\.([a-zA-Z]+)$", REG_EXTENDED) != 0)
        return sc_defaultType;
    const std::vector<std::string> match = expression.Match(filter, 0);
    return match.size() > 1 && !match[1].empty() ? match[1] : sc_defaultType;
}
