// The model's construction, its configuration stores and texts, its side of the Set operation and
// the automatic undo, and the model the program works on.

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
    // The special defaults of the settings application set the copy-protection language too.
    PdInstallDialogLanguageSource(&GetCurrentLanguageFromPdUi);
}

PdAppModel::~PdAppModel() = default;

PdCoreData& PdAppModel::ChangedRecord()
{
    return m_coreData;
}

PdInstallableOptions& PdAppModel::ChangedOptions()
{
    return m_installableOptions;
}

TlSharedPointer<VexaPrinterData> PdAppModel::CascadeData() const
{
    return MakeConstraintData();
}

std::list<PdDataTraitReference> PdAppModel::ReadOnlyFeatures() const
{
    return GetPermanentlyReadOnlyFeatures();
}

void PdAppModel::TellListeners(const std::list<PdDataTraitReference>& changed)
{
    UpdateBoundListeners(changed, 0);
}

void PdAppModel::FollowInstalledOptions(std::list<PdDataTraitReference>& changed)
{
    UpdateBasedDueToInstallableOptions(changed);
}

bool PdAppModel::BeforeSet(AutoUndoFlag_e flag, const PdDataTrait& feature, UndoDataFunctors_t& restores,
                           std::list<PdDataTraitReference>* reverted)
{
    return m_set.BeforeSet(flag, feature, restores, reverted);
}

void PdAppModel::AfterSet(AutoUndoFlag_e flag, const PdDataTrait& feature, const std::list<PdDataTraitReference>& changed)
{
    m_set.AfterSet(flag, feature, changed);
}

void PdAppModel::Convert(std::list<PdDataTraitReference>& out, const UndoDataFunctors_t& restores)
{
    PdSetOperation::Convert(out, restores);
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
