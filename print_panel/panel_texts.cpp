#include "print_panel/panel_texts.h"

#include "core/localization/localization.h"
#include "core/text_table/text_table.h"
#include "core/text_table/text_table_source.h"
#include "util/text/utf8_converter.h"

#include <mutex>

std::string PdPanelText(PdLanguage_e language, unsigned long textId)
{
    return TlUtf8Converter(PdTextTable::LocalizeFeatureInTable(language, textId)).c_str();
}

unsigned long PdPanelSummaryTextId(unsigned long textId)
{
    return PdTextTable::GetFeatureInfoLocId(textId);
}

std::string PdPanelSettingsStartFailureText(PdLanguage_e /*language*/, PdSettingsStartFailure_e failure)
{
    switch (failure) {
    case PdSettingsStartFailure_None:
        break;
    case PdSettingsStartFailure_NoLibrary:
        return "The settings dialog could not be opened: its library (settings_ui) is not installed.";
    case PdSettingsStartFailure_OtherLibrary:
        return "The settings dialog could not be opened: its installed library (settings_ui) does not match this "
               "print panel.";
    case PdSettingsStartFailure_NoHelper:
        return "The settings dialog could not be opened: its helper program (settings_ui_helper) could not be "
               "started.";
    case PdSettingsStartFailure_Failed:
        return "The settings dialog ended with an error. Settings it did not apply are unchanged.";
    }
    return std::string();
}

namespace {

std::mutex s_installationsLock;
unsigned long s_installations = 0;
const PdLocalizationSource* s_sourceBefore = nullptr;

}  // namespace

PdPanelTextsInstallation::PdPanelTextsInstallation()
{
    std::lock_guard<std::mutex> lock(s_installationsLock);
    if (s_installations++ == 0)
        s_sourceBefore = PdInstallTextTableSource();
}

PdPanelTextsInstallation::~PdPanelTextsInstallation()
{
    std::lock_guard<std::mutex> lock(s_installationsLock);
    if (--s_installations == 0)
        PdInstallLocalizationSource(s_sourceBefore);
}
