/*
 * Keeps a constant table of fonts and offers two ways into it: the whole list with its length, or
 * a single row found by PostScript name. Both return pointers into the table itself, so the rows
 * and their strings stay valid for the whole run and callers must not free them. There is no other
 * state, so the calls can come in any order.
 */
#include "core/tabs/tab_fonts.h"

#include <cstring>

namespace {

// Each row gives the kind, the single-byte flag, the display name, the PostScript name and then
// the bold, italic and bold italic faces. The PostScript name is the base face whatever its style:
// ZapfChancery has ZapfChancery-MediumItalic there and no separate italic. A new row needs a
// PostScript name of its own, because the lookup stops at the first match. In the Japanese names a
// hex escape takes in all hex digits that follow, so the space before "BBB" also ends the escape;
// without it the B's would be read as part of the number.
constexpr TabSettingsFont aTabSettingsFonts[] = {
    {2, 0, "L \xE3\x83\xAA\xE3\x83\xA5\xE3\x82\xA6\xE3\x83\x9F\xE3\x83\xB3 L-KL", "Ryumin-Light", "", "", ""},
    {2, 0, "M \xE4\xB8\xAD\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF BBB", "GothicBBB-Medium", "", "", ""},
    {0, 1, "Albertus MT", "AlbertusMT", "", "AlbertusMT-Italic", ""},
    {0, 1, "Albertus MT Lt", "AlbertusMT-Light", "", "", ""},
    {0, 1, "Antique Olive Compact", "AntiqueOlive-Compact", "", "", ""},
    {0, 1, "Antique Olive Roman", "AntiqueOlive-Roman", "AntiqueOlive-Bold", "AntiqueOlive-Italic", ""},
    {0, 1, "Apple Chancery", "Apple-Chancery", "", "", ""},
    {0, 1, "Arial", "ArialMT", "Arial-BoldMT", "Arial-ItalicMT", "Arial-BoldItalicMT"},
    {0, 1, "AvantGarde", "AvantGarde-Book", "AvantGarde-Demi", "AvantGarde-BookOblique", "AvantGarde-DemiOblique"},
    {0, 1, "Bodoni", "Bodoni", "Bodoni-Bold", "Bodoni-Italic", "Bodoni-BoldItalic"},
    {0, 1, "Bodoni Poster", "Bodoni-Poster", "", "", ""},
    {0, 1, "Bodoni PosterCompressed", "Bodoni-PosterCompressed", "", "", ""},
    {0, 1, "Bookman", "Bookman-Light", "Bookman-Demi", "Bookman-LightItalic", "Bookman-DemiItalic"},
    {0, 1, "Carta", "Carta", "", "", ""},
    {0, 1, "Chicago", "Chicago", "", "", ""},
    {0, 1, "Clarendon", "Clarendon", "Clarendon-Bold", "", ""},
    {0, 1, "Clarendon Light", "Clarendon-Light", "", "", ""},
    {0, 1, "Cooper Black", "CooperBlack", "", "CooperBlack-Italic", ""},
    {0, 1, "Copperplate32bc", "Copperplate-ThirtyTwoBC", "", "", ""},
    {0, 1, "Copperplate33bc", "Copperplate-ThirtyThreeBC", "", "", ""},
    {0, 1, "Coronet", "Coronet-Regular", "", "", ""},
    {0, 1, "Courier", "Courier", "Courier-Bold", "Courier-Oblique", "Courier-BoldOblique"},
    {0, 1, "Eurostile", "Eurostile", "Eurostile-Bold", "", ""},
    {0, 1, "Eurostile ExtendedTwo", "Eurostile-ExtendedTwo", "Eurostile-BoldExtendedTwo", "", ""},
    {0, 1, "Geneva", "Geneva", "", "", ""},
    {0, 1, "GillSans", "GillSans", "GillSans-Bold", "GillSans-Italic", "GillSans-BoldItalic"},
    {0, 1, "GillSans Condensed", "GillSans-Condensed", "GillSans-BoldCondensed", "", ""},
    {0, 1, "GillSans ExtraBold", "GillSans-ExtraBold", "", "", ""},
    {0, 1, "GillSans Light", "GillSans-Light", "", "GillSans-LightItalic", ""},
    {0, 1, "Goudy", "Goudy", "Goudy-Bold", "Goudy-Italic", "Goudy-BoldItalic"},
    {0, 1, "Goudy ExtraBold", "Goudy-ExtraBold", "", "", ""},
    {0, 1, "Helvetica", "Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique"},
    {0, 1, "Helvetica Condensed", "Helvetica-Condensed", "Helvetica-Condensed-Bold", "Helvetica-Condensed-Oblique",
     "Helvetica-Condensed-BoldObl"},
    {0, 1, "Helvetica-Narrow", "Helvetica-Narrow", "Helvetica-Narrow-Bold", "Helvetica-Narrow-Oblique",
     "Helvetica-Narrow-BoldOblique"},
    {0, 1, "Hoefler Text Black", "HoeflerText-Black", "", "HoeflerText-BlackItalic", ""},
    {0, 1, "Hoefler Text Ornaments", "HoeflerText-Ornaments", "", "", ""},
    {0, 1, "Hoefler Text", "HoeflerText-Regular", "", "HoeflerText-Italic", ""},
    {0, 1, "Joanna MT", "JoannaMT", "JoannaMT-Bold", "JoannaMT-Italic", "JoannaMT-BoldItalic"},
    {0, 1, "Letter Gothic", "LetterGothic", "LetterGothic-Bold", "LetterGothic-Slanted", "LetterGothic-BoldSlanted"},
    {0, 1, "Lubalin Graph", "LubalinGraph-Book", "LubalinGraph-Demi", "LubalinGraph-BookOblique",
     "LubalinGraph-DemiOblique"},
    {0, 1, "Marigold", "Marigold", "", "", ""},
    {0, 1, "Mona Lisa Recut", "MonaLisa-Recut", "", "", ""},
    {0, 1, "Monaco", "Monaco", "", "", ""},
    {0, 1, "NewCenturySchlbk", "NewCenturySchlbk-Roman", "NewCenturySchlbk-Bold", "NewCenturySchlbk-Italic",
     "NewCenturySchlbk-BoldItalic"},
    {0, 1, "New York", "NewYork", "", "", ""},
    {0, 1, "Optima", "Optima", "Optima-Bold", "Optima-Italic", "Optima-BoldItalic"},
    {0, 1, "Oxford", "Oxford", "", "", ""},
    {0, 1, "Palatino", "Palatino-Roman", "Palatino-Bold", "Palatino-Italic", "Palatino-BoldItalic"},
    {0, 1, "StempelGaramond Roman", "StempelGaramond-Roman", "StempelGaramond-Bold", "StempelGaramond-Italic",
     "StempelGaramond-BoldItalic"},
    {0, 1, "Symbol", "Symbol", "", "", ""},
    {0, 1, "Tekton", "Tekton", "", "", ""},
    {0, 1, "Times", "Times-Roman", "Times-Bold", "Times-Italic", "Times-BoldItalic"},
    {0, 1, "Times New Roman", "TimesNewRomanPSMT", "TimesNewRomanPS-BoldMT", "TimesNewRomanPS-ItalicMT",
     "TimesNewRomanPS-BoldItalicMT"},
    {0, 1, "Univers 45 Light", "Univers-Light", "Univers-Bold", "Univers-LightOblique", "Univers-BoldOblique"},
    // The display name is the light face's, the PostScript name the bold one's; both as shipped.
    {0, 1, "Univers 47 CondensedLight", "Univers-CondensedBold", "", "Univers-CondensedBoldOblique", ""},
    {0, 1, "Univers 55", "Univers", "", "Univers-Oblique", ""},
    {0, 1, "Univers 57 Condensed", "Univers-Condensed", "", "Univers-CondensedOblique", ""},
    {0, 1, "Univers Extended", "Univers-Extended", "Univers-BoldExt", "Univers-ExtendedObl", "Univers-BoldExtObl"},
    {0, 1, "Wingdings", "Wingdings", "", "", ""},
    {0, 1, "Wingdings Regular", "Wingdings-Regular", "", "", ""},
    {0, 1, "ZapfChancery", "ZapfChancery-MediumItalic", "", "", ""},
    {0, 1, "ZapfDingbats", "ZapfDingbats", "", "", ""},
};
// The array takes its length from its rows, while callers get the constant. Adding or removing a
// row without changing the constant stops the build here; otherwise a caller walking the list
// would run past the end or miss the last rows.
static_assert(sizeof aTabSettingsFonts / sizeof aTabSettingsFonts[0] == sc_tabSettingsFontCount,
              "the tab font table has 62 rows");

}  // namespace

// The table has no end marker, so the pointer is only useful together with the count: valid
// indices run from 0 to count - 1.
const TabSettingsFont* GetTabSettingsFontList(unsigned int& count)
{
    // Output only; the value passed in is not read.
    count = sc_tabSettingsFontCount;
    return aTabSettingsFonts;
}

// Searches row by row and compares only the base PostScript name. "ArialMT" finds the Arial row,
// but "Arial-BoldMT" gives null, as the bold, italic and display names are not searched. So does
// "arialmt", because case counts.
const TabSettingsFont* GetTabSettingsFont(const char* postScriptName)
{
    // strcmp must not be given a null pointer, so this test has to come first.
    if (postScriptName == nullptr)
        return nullptr;
    // The loop variable must stay a reference: the address returned below is then that of the
    // table row, not of a copy that ends with the loop.
    for (const TabSettingsFont& font : aTabSettingsFonts) {
        if (std::strcmp(font.postScriptName, postScriptName) == 0)
            return &font;
    }
    // No substitute font is chosen here; the caller has to handle null.
    return nullptr;
}
