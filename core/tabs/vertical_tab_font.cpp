/*
 * Decides by position in the tab font table whether a font prints vertically. Both public tests
 * share one helper, and the fallback font is chosen with the same rule, so the order of the table
 * carries the meaning.
 */
#include "core/tabs/vertical_tab_font.h"

#include "core/defaults/core_defaults.h"
#include "core/tabs/tab_fonts.h"

namespace {
constexpr unsigned int sc_verticalFontCount = 2;
constexpr PdLanguage_e sc_automaticLanguage = static_cast<PdLanguage_e>(9);

bool IsVerticalFont(const char* postScriptName)
{
    const TabSettingsFont* const font = GetTabSettingsFont(postScriptName);
    if (font == nullptr)
        return false;
    unsigned int count = 0;
    const TabSettingsFont* const first = GetTabSettingsFontList(count);
    // Comparing addresses works because the lookup returns a row of the same table. The limit is
    // the smaller of the row count and 2, so a shorter table is not overrun.
    return font >= first && font < first + (count < sc_verticalFontCount ? count : sc_verticalFontCount);
}
}  // namespace

bool CanHandleVerticalOrientation(const char* postScriptName)
{
    return IsVerticalFont(postScriptName);
}

bool CanHandleUTF8(const char* postScriptName)
{
    return IsVerticalFont(postScriptName);
}

std::string GetValidVerticalFont()
{
    const std::string font = PdGetDefaultTabFont(sc_automaticLanguage);
    if (CanHandleVerticalOrientation(font.c_str()))
        return font;
    unsigned int count = 0;
    const TabSettingsFont* const first = GetTabSettingsFontList(count);
    // With an empty table the language's default is returned although it is not vertical.
    return count > 0 ? std::string(first->postScriptName) : font;
}
