#include "core/definitions/page_size_search.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_table.h"
#include "core/localization/localization.h"
#include "core/record/feature_traits.h"
#include "util/base/unit_scaling.h"
#include "util/base/value_helpers.h"
#include "util/text/utf8_converter.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace {
// The nine built-in languages; 9 asks for the detected language.
constexpr int sc_builtInLanguages = 9;
constexpr PdLanguage_e sc_autoDetectLanguage = static_cast<PdLanguage_e>(sc_builtInLanguages);

// One micrometre in points: a size once rounded to whole micrometres still matches.
constexpr double sc_extentTolerance = 72.0 / 25400.0;

int LanguageCount()
{
    return sc_builtInLanguages + static_cast<int>(GetAdditionalLanguagesCount());
}

bool IsNameOfPageSizeIn(const std::string& name, PdPageSize_e pageSize, PdLanguage_e language)
{
    const PdEnumFeature& definition = DtPageSize::GetFeatureData();
    if (static_cast<int>(pageSize) < 0 || static_cast<int>(pageSize) >= static_cast<int>(sc_noPageSize) ||
        static_cast<unsigned int>(pageSize) >= definition.optionCount)
        return false;
    return LocalizeFeature(language, static_cast<unsigned long>(definition.options[pageSize].textId)) == name;
}
}  // namespace

unsigned long GetAdditionalLanguagesCount()
{
    return 0;
}

PdPageSize_e PdFindPageSizeForPaperName(const wchar_t* paperName, const std::vector<PdPageSize_e>& candidates,
                                        PdLanguage_e language)
{
    if (candidates.empty())
        return sc_noPageSize;
    if (paperName == nullptr || paperName[0] == L'\0')
        return candidates.front();

    const TlUtf8Converter converted(paperName);
    const std::string name(converted.c_str());
    const bool searchAllLanguages = language == sc_autoDetectLanguage;
    const PdLanguage_e working = searchAllLanguages ? PdGetAutoDetectedLanguage() : language;

    // A language the text table does not have names no size.
    if (static_cast<int>(working) >= 0 && static_cast<int>(working) < LanguageCount()) {
        for (PdPageSize_e candidate : candidates) {
            if (IsNameOfPageSizeIn(name, candidate, working))
                return candidate;
        }
    }
    if (searchAllLanguages) {
        for (PdPageSize_e candidate : candidates) {
            for (int other = 0; other < LanguageCount(); ++other) {
                if (other != static_cast<int>(working) &&
                    IsNameOfPageSizeIn(name, candidate, static_cast<PdLanguage_e>(other)))
                    return candidate;
            }
        }
    }
    return sc_noPageSize;
}

PdPageSize_e PdFindPageSizeForPaperExtensions(double widthPoints, double heightPoints, const wchar_t* paperName)
{
    std::vector<PdPageSize_e> candidates;
    double bestDifference = DBL_MAX;
    PdPageSize_e result = sc_noPageSize;
    for (const PDLPageSize2Size& row : pageSize2SizeMap) {
        if (!TlIsNearlyEqual(widthPoints, row.widthPoints, sc_extentTolerance) ||
            !TlIsNearlyEqual(heightPoints, row.heightPoints, sc_extentTolerance))
            continue;
        const double difference = std::fabs(widthPoints * heightPoints - row.widthPoints * row.heightPoints);
        if (difference < bestDifference) {
            bestDifference = difference;
            result = row.pageSize;
            candidates.clear();
        }
        if (TlIsNearlyEqual(difference, bestDifference, DBL_EPSILON))
            candidates.push_back(row.pageSize);
    }
    if (!candidates.empty()) {
        const PdPageSize_e named = PdFindPageSizeForPaperName(paperName, candidates, sc_autoDetectLanguage);
        if (named != sc_noPageSize)
            return named;
    }
    return result;
}

PdPageSize_e PdFindPageSizeForPaperExtensions(unsigned int width, unsigned int height, unsigned int unitDenominator,
                                              const wchar_t* paperName)
{
    const double widthPoints = TlConvertFactor(width, unitDenominator, 1000) * 72.0 / 25400.0;
    const double heightPoints = TlConvertFactor(height, unitDenominator, 1000) * 72.0 / 25400.0;
    return PdFindPageSizeForPaperExtensions(widthPoints, heightPoints, paperName);
}
