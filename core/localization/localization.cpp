#include "core/localization/localization.h"

#include <atomic>

namespace {

// Null stands for the stand-in, so no object needs constructing before the first lookup.
std::atomic<const PdLocalizationSource*> s_localizationSource{nullptr};

constexpr unsigned long sc_noTextId = ~0ul;

}  // namespace

std::string LocalizeFeature(PdLanguage_e language, unsigned long textId)
{
    const PdLocalizationSource* source = s_localizationSource.load(std::memory_order_acquire);
    if (source == nullptr || textId == sc_noTextId)
        return std::string();
    return source->LocalizeFeature(language, textId);
}

PdLanguage_e PdGetAutoDetectedLanguage()
{
    const PdLocalizationSource* source = s_localizationSource.load(std::memory_order_acquire);
    if (source == nullptr)
        return static_cast<PdLanguage_e>(0);  // US English
    return source->GetAutoDetectedLanguage();
}

const PdLocalizationSource* PdInstallLocalizationSource(const PdLocalizationSource* source)
{
    return s_localizationSource.exchange(source, std::memory_order_acq_rel);
}
