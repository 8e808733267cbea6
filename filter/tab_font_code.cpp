/*
 * Chooses the face for a tab set's text and writes the PostScript that copies it under a new name;
 * styles the font lacks are handed on as flags.
 */
#include "filter/tab_font_code.h"

namespace {

// Expects the new name and the face name in front of it. FID is left out of the copy because
// definefont gives the new font its own.
const char sc_copyFontText[] =
    " findfont dup length dict begin { 1 index /FID ne {def}{pop pop} ifelse } forall currentdict end definefont pop";

bool Has(const char* name)
{
    return name != nullptr && name[0] != '\0';
}

}  // namespace

PdTabFontFace SelectTabFontFace(const TabSettingsFont* font, bool bold, bool italic)
{
    PdTabFontFace face;
    if (font == nullptr) {
        face.syntheticBold = bold;
        face.syntheticItalic = italic;
        return face;
    }
    const char* chosen = nullptr;
    if (bold && italic)
        chosen = font->boldItalicName;
    else if (bold)
        chosen = font->boldName;
    else if (italic)
        chosen = font->italicName;
    if (Has(chosen)) {
        face.faceName = chosen;
        return face;
    }
    // A font with a bold but no bold italic name, asked for both, takes the regular face with both
    // flags set, not the bold one.
    face.faceName = font->postScriptName != nullptr ? font->postScriptName : "";
    face.syntheticBold = bold;
    face.syntheticItalic = italic;
    return face;
}

std::string PdGetFontCode(const std::string& faceName, const std::string& newName)
{
    std::string code;
    code += "/" + newName + " /" + faceName + sc_copyFontText + "\r\n";
    // Both branches leave one boolean for the closing if; without such a CIDFont resource it is
    // false and the UTF-8 copies are skipped.
    code += "/" + newName + "/CIDFont 2 copy resourcestatus\r\n";
    code += "    {pop pop findresource /CIDSystemInfo get /Ordering get (Japan1) eq}\r\n";
    code += "    {pop pop false}\r\n";
    code += "  ifelse\r\n";
    code += "    {\r\n";
    code += "        /" + newName + "-UniJIS-UTF8-H /" + faceName + "-UniJIS-UTF8-H" + sc_copyFontText + "\r\n";
    code += "        /" + newName + "-UniJIS-UTF8-V /" + faceName + "-UniJIS-UTF8-V" + sc_copyFontText + "\r\n";
    code += "    }\r\n";
    code += "  if\r\n";
    return code;
}
