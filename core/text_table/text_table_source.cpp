/*
 * Adapts the wide-character text table to the localization source interface: a lookup comes back
 * as UTF-8, language detection is passed on, and one shared object without state serves both the
 * accessor and the installer.
 */
#include "core/text_table/text_table_source.h"

#include "core/text_table/driver_languages.h"
#include "core/text_table/text_table.h"
#include "util/text/utf8_converter.h"

#include <vector>

namespace {

class TextTableSource : public PdLocalizationSource {
public:
    std::string LocalizeFeature(PdLanguage_e language, unsigned long textId) const override
    {
        const wchar_t* text = PdTextTable::LocalizeFeatureInTable(language, textId);
        if (*text == L'\0')
            return std::string();
        // The first call has no buffer and gives the size, which must count the terminator because
        // the bytes are read back as a C string.
        std::vector<char> utf8(TlUtf8Converter::EncodeToUtf8(nullptr, text, 0));
        TlUtf8Converter::EncodeToUtf8(utf8.data(), text, static_cast<unsigned long>(utf8.size()));
        return std::string(utf8.data());
    }
    PdLanguage_e GetAutoDetectedLanguage() const override { return PdDetectDriverLanguage(); }
};

// Its address is handed to the installer, so it needs static storage to outlive the installation.
const TextTableSource sc_textTableSource;

}  // namespace

const PdLocalizationSource& PdGetTextTableSource()
{
    return sc_textTableSource;
}

const PdLocalizationSource* PdInstallTextTableSource()
{
    return PdInstallLocalizationSource(&sc_textTableSource);
}
