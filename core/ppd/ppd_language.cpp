/*
 * Finds the driver language for a PPD by comparing its language version text with the PPD codes of
 * the language choices, and falls back to automatic detection.
 */
#include "core/ppd/ppd_language.h"

#include "core/definitions/feature_definitions.h"
#include "core/localization/localization.h"
#include "core/ppd/queue_ppd.h"

#include <cups/ppd.h>

#include <cstring>

PdLanguage_e PdGetPpdLanguage(const ppd_file_s* ppd)
{
    // Without a PPD the result is value 0, and detection is not run.
    if (ppd == nullptr)
        return static_cast<PdLanguage_e>(0);
    const char* version = ppd->lang_version;
    if (version != nullptr) {
        const PdEnumFeature& definition = gc_dfLanguage;
        const unsigned int count = definition.optionCount < PdEnumFeature::sc_maxOptions
                                       ? definition.optionCount
                                       : PdEnumFeature::sc_maxOptions;
        for (unsigned int choice = 0; choice < count; ++choice) {
            const char* code = definition.options[choice].languages.ppdCode;
            if (code == nullptr || std::strcmp(code, version) != 0)
                continue;
            // A match on choice 0 is not returned; it ends the search and leads to detection, just
            // like no match.
            if (choice != 0)
                return static_cast<PdLanguage_e>(choice);
            break;
        }
    }
    return PdGetAutoDetectedLanguage();
}

PdLanguage_e PdGetPpdLanguage(const char* queueName)
{
    const PdQueuePpd ppd(queueName);
    return PdGetPpdLanguage(ppd.Get());
}
