#include "ui/controls/language_choice.h"

#include "core/definitions/feature_definitions.h"
#include "core/definitions/page_size_search.h"
#include "core/localization/localization.h"
#include "core/text_table/driver_languages.h"
#include "util/text/os_languages.h"

namespace {

constexpr unsigned long sc_nativeNameRow = 2;  // L10N_OPT_LANGUAGE_NATIVE

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(PdCcLanguageChoice, PdCcChoice);

int PdCcLanguageChoice::FillWithFeatureLoop(const PdEnumFeature& definition, PdUiContext* app,
                                            unsigned long value)
{
    if (&definition != &gc_dfLanguage || app == nullptr)
        return PdCcChoice::FillWithFeatureLoop(definition, app, value);
    const unsigned long count = definition.optionCount + GetAdditionalLanguagesCount();
    if (value >= count)
        value = static_cast<unsigned long>(PdGetAutoDetectedLanguage());
    const unsigned long selected = value < count ? value : 0;
    int position = wxNOT_FOUND;
    for (unsigned long index = 0; index < count; ++index) {
        const auto language = static_cast<PdLanguage_e>(index);
        if (!TlLocalization::IsLanguageSupportedByOs(PdLanguageToOsLanguage(language)))
            continue;
        // Each language names itself: the item follows no language change.
        const wxString text = wxString::FromUTF8(LocalizeFeature(language, sc_nativeNameRow));
        const int item = Append(text, MakeNewClientData(std::uint64_t{index}, static_cast<const char*>(nullptr), wxString()));
        if (index == selected)
            position = item;
    }
    return position;
}
