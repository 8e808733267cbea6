#include "app_model/app_model.h"

#include <atomic>
#include <cstring>

#include "app_model/ui_state/ui_state_data.h"
#include "core/defaults/core_defaults.h"
#include "core/localization/localization.h"
#include "core/special_defaults/special_default_settings.h"

namespace {

// Empty unless the settings application or a test has put its own model in place.
std::atomic<PdAppModel*> s_chosenModel{nullptr};

}  // namespace

PdAppModel::PdAppModel() : m_coreData(PdGetCoreDefaults())
{
#define PD_APP_SETTING(Name, Kind, N) PdResetFeatureToDefault(m_##Name);
#include "app_model/stored/app_settings.def"
#undef PD_APP_SETTING
    // The special defaults of the settings application set the copy-protection language too.
    PdInstallDialogLanguageSource(&GetCurrentLanguageFromPdUi);
}

PdAppModel::~PdAppModel() = default;

int PdAppModel::GetPlixMode() const
{
    if (!m_uiModeFlags.IsSet(UiMode_Plix))
        return 0;
    return m_realPrinterName.empty() ? 2 : 1;
}

TlSharedPointer<TlConfig> PdAppModel::GetConfig(PdConfigBase::ConfigPath_e kind) const
{
    return PdConfigBase::GetLockedConfig(m_realPrinterName, kind, m_configFileName, m_configVendorName,
                                         m_configGroupPrefix, m_configPathFlags);
}

wxString PdAppModel::Localize(unsigned long textId) const
{
    return wxString::FromUTF8(LocalizeFeature(m_Language.Enum(), textId));
}

PdLanguage_e GetCurrentLanguageFromPdUi()
{
    const PdLanguage_e language = PdGetAppModel().GetCurrentLanguage().Enum();
    // 9 asks for the detected language.
    return static_cast<int>(language) == 9 ? PdGetAutoDetectedLanguage() : language;
}

PdAppModel& PdGetAppModel()
{
    if (PdAppModel* const chosen = s_chosenModel.load(std::memory_order_acquire))
        return *chosen;
    static PdAppModel s_processModel;
    return s_processModel;
}

PdAppModel* PdSetAppModel(PdAppModel* model)
{
    return s_chosenModel.exchange(model, std::memory_order_acq_rel);
}
