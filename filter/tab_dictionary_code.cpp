/*
 * Turns the job's tab settings into PostScript text: a dictionary of parallel arrays, then font
 * code for the tab texts. TabCode decodes the tray list, keeps its tab entries and returns nothing
 * when there are none. ReadTabSet turns both paper sets into ready-made texts, and each tab then
 * adds one item to every per-tab list, naming its set by index 0 or 1. That set also decides
 * whether the tab's text is converted to Latin-1, so the sets must be read before the texts are
 * encoded.
 */
#include "filter/tab_dictionary_code.h"

#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "core/allowances/feature_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/definitions/definition_helpers.h"
#include "core/definitions/page_size_table.h"
#include "core/ranges/corrected_tray_list.h"
#include "core/record/feature_traits.h"
#include "core/tabs/tab_fonts.h"
#include "filter/tab_font_code.h"
#include "util/base/unit_scaling.h"
#include "util/codecs/hex.h"
#include "util/conversions/string_conversions.h"
#include "util/text/utf8_text.h"

namespace {

// ReadTabSet compares the stored value of either set with the Tab1 constants, so a Tab2 choice
// with another number would be written as the wrong angle.
static_assert(static_cast<int>(PdTab1Orientation_Flipped) == static_cast<int>(PdTab2Orientation_Flipped) &&
                  static_cast<int>(PdTab1Orientation_Horizontal) == static_cast<int>(PdTab2Orientation_Horizontal) &&
                  static_cast<int>(PdTab1Orientation_Vertical) == static_cast<int>(PdTab2Orientation_Vertical),
              "both tab sets share their orientation choices");
static_assert(static_cast<int>(PdTab1Position_Top) == static_cast<int>(PdTab2Position_Top) &&
                  static_cast<int>(PdTab1Position_Bottom) == static_cast<int>(PdTab2Position_Bottom),
              "both tab sets share their position choices");

// The features of one tab paper set.
template <class PageSize, class NumOfTabs, class SpaceAbove, class SpaceBelow, class Height, class Orientation,
          class Position, class TextPosition, class FontSize, class LineSpacing, class FontName, class FontBold,
          class FontItalic>
struct TabSetFeatures {
    using PageSize_t = PageSize;
    using NumOfTabs_t = NumOfTabs;
    using SpaceAbove_t = SpaceAbove;
    using SpaceBelow_t = SpaceBelow;
    using Height_t = Height;
    using Orientation_t = Orientation;
    using Position_t = Position;
    using TextPosition_t = TextPosition;
    using FontSize_t = FontSize;
    using LineSpacing_t = LineSpacing;
    using FontName_t = FontName;
    using FontBold_t = FontBold;
    using FontItalic_t = FontItalic;
};
using TabSet1_t = TabSetFeatures<DtTab1PageSize, DtTab1NumOfTabs, DtTab1SpaceAbove, DtTab1SpaceBelow, DtTab1Height,
                                 DtTab1Orientation, DtTab1Position, DtTab1TextPosition, DtTab1FontSize,
                                 DtTab1LineSpacing, DtTab1FontName, DtTab1FontBold, DtTab1FontItalic>;
using TabSet2_t = TabSetFeatures<DtTab2PageSize, DtTab2NumOfTabs, DtTab2SpaceAbove, DtTab2SpaceBelow, DtTab2Height,
                                 DtTab2Orientation, DtTab2Position, DtTab2TextPosition, DtTab2FontSize,
                                 DtTab2LineSpacing, DtTab2FontName, DtTab2FontBold, DtTab2FontItalic>;

// Every value of one set as the dictionary writes it.
struct TabSetTexts {
    // The texts carry their own PostScript marks: pageSize its leading slash, direct and pos their
    // parentheses. The others are bare numbers or true and false, and EntryLine adds no marks to a
    // value.
    std::string pageSize, width, tabs, topSpace, bottomSpace, height, orient, direct, pos, textPos, fontSize,
        fontBold, fontItalic, lineSpace;
    PdTabFontFace face;
    bool singleByte = true;
};

std::string FourDecimals(double value)
{
    return TlConvertToString(value, 4, ConvertFloatToString_CLocale);
}

// An inch is 72 points or 25400 micrometres, so 12700 micrometres give 36 points.
std::string MicrometresToPoints(double micrometres)
{
    return FourDecimals(micrometres * 72.0 / 25400.0);
}

template <class Dt>
std::string LengthInPoints(const PdCoreData& record)
{
    return MicrometresToPoints(TlConvertFactor(record.Member<Dt>().Val(), Dt::GetFeatureData().unitValue, 1000));
}

// strnlen stops at sizeof(Dt), so a stored text that fills its field without a closing null is not
// read past that size.
template <class Dt>
std::string TextOf(const PdCoreData& record)
{
    const char* text = record.Member<Dt>().Val();
    return std::string(text, strnlen(text, sizeof(Dt)));
}

// Empty for a value the option count rules out and for a page size without a PPD code. ReadTabSet
// then writes a lone slash, an empty PostScript name, which keeps the set's place in the array.
std::string PageSizeCode(PdPageSize_e pageSize)
{
    const char* code =
        CountCompare(pageSize, DtPageSize::GetFeatureData().optionCount)
            ? GetPdlCode4Enums(DtPageSize::GetFeatureData(), pageSize, PdPdlLanguages::PdlLanguage_Ppd).first
            : nullptr;
    return code != nullptr ? std::string(code) : std::string();
}

template <class Set, class TabPageSize_e>
TabSetTexts ReadTabSet(const PdCoreData& record)
{
    TabSetTexts set;
    const PdPageSize_e tabSize =
        PdTabXPageSizeToPageSize(static_cast<TabPageSize_e>(record.Member<typename Set::PageSize_t>().Val()));
    set.pageSize = "/" + PageSizeCode(tabSize);
    const double tabbedWidth = PdGetPaperSizeExtensions(tabSize, 1000, PdGetPaperSizeAccuracy_Micrometres).width;
    const double plainWidth =
        PdGetPaperSizeExtensions(PdUnTabbifyPageSize(tabSize), 1000, PdGetPaperSizeAccuracy_Micrometres).width;
    // The tab itself is what the tabbed sheet has over its plain counterpart in width.
    set.width = MicrometresToPoints(tabbedWidth - plainWidth);
    set.tabs = TlConvertToString(static_cast<unsigned int>(record.Member<typename Set::NumOfTabs_t>().Val()));
    set.topSpace = LengthInPoints<typename Set::SpaceAbove_t>(record);
    set.bottomSpace = LengthInPoints<typename Set::SpaceBelow_t>(record);
    set.height = LengthInPoints<typename Set::Height_t>(record);

    const int orientation = record.Member<typename Set::Orientation_t>().Val();
    // Flipped gives 90 with (LR), horizontal 0 with (LR), vertical -90 with (TB). The angle -90 is
    // also the fallback for any other value.
    set.orient = orientation == PdTab1Orientation_Flipped ? "90" : orientation == PdTab1Orientation_Horizontal ? "0" : "-90";
    set.direct = orientation == PdTab1Orientation_Vertical ? "(TB)" : "(LR)";
    const int position = record.Member<typename Set::Position_t>().Val();
    set.pos = position == PdTab1Position_Top ? "(Top)" : position == PdTab1Position_Bottom ? "(Bottom)" : "(Center)";

    using TextPosition_t = typename Set::TextPosition_t;
    set.textPos = MicrometresToPoints(TlConvertFactor(record.Member<TextPosition_t>().Val(),
                                                      TextPosition_t::GetFeatureData().unitValue, 1000));

    using FontSize_t = typename Set::FontSize_t;
    using LineSpacing_t = typename Set::LineSpacing_t;
    const unsigned int fontSize = record.Member<FontSize_t>().Val();
    const unsigned int fontUnit = FontSize_t::GetFeatureData().unitValue;
    set.fontSize = FourDecimals(TlConvertFactor(fontSize, fontUnit, 100) / 100.0);
    const double lineSpacing = TlConvertFactor(static_cast<unsigned int>(record.Member<LineSpacing_t>().Val()),
                                               LineSpacing_t::GetFeatureData().unitValue, 10);
    // The spacing is a multiple of the font size, held in tenths: spacing 1.2 is 12 and size 10 is
    // 100, so 12 * (100 / 10.0) / 10.0 gives 12.
    set.lineSpace = FourDecimals(lineSpacing * (TlConvertFactor(fontSize, fontUnit, 10) / 10.0) / 10.0);

    const TabSettingsFont* font = GetTabSettingsFont(TextOf<typename Set::FontName_t>(record).c_str());
    set.face = SelectTabFontFace(font, record.Member<typename Set::FontBold_t>().Val() == 1,
                                 record.Member<typename Set::FontItalic_t>().Val() == 1);
    // True only when the style was asked for and the chosen face does not bring it, so a real bold
    // face is not emboldened again.
    set.fontBold = set.face.syntheticBold ? "true" : "false";
    set.fontItalic = set.face.syntheticItalic ? "true" : "false";
    // A font the table does not know is sent its text as stored.
    set.singleByte = font != nullptr && font->singleByte == 1;
    return set;
}

// Joins the values of both sets into one array: TABsets_orient with 90 and 0 gives
// "/TABsets_orient [ 90 0 ] def". An empty value is left out with its space, which lets the
// per-tab lists pass one text that is already joined.
std::string EntryLine(const std::string& name, const std::string& first, const std::string& second)
{
    if (name.empty())
        return std::string();
    std::string line = "/" + name + " [ ";
    if (!first.empty())
        line += first + " ";
    if (!second.empty())
        line += second + " ";
    return line + "] def\r\n";
}

// The search text must not be empty: it would be found at every position and the loop would not
// end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    std::string::size_type at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}

void AppendSeparated(std::string& list, const std::string& item)
{
    if (!list.empty())
        list += " ";
    list += item;
}

}  // namespace

// Writes each line as one hexadecimal string: "Part\r\nTwo" becomes [<50617274> <54776F>]. In this
// form parentheses and backslashes in the text need no escaping.
std::string PdGetTabTextArray(const std::string& utf8Text, bool singleByte)
{
    std::string text = utf8Text;
    if (singleByte) {
        const std::string latin1 = TlUtf8ToIsoLatin1(text);
        // An empty result counts as not convertible, and the text stays UTF-8.
        if (!latin1.empty())
            text = latin1;
    }
    // The two-character line ends go first; replacing a lone \r before them would turn one "\r\n"
    // into two line ends.
    ReplaceAll(text, "\r\n", "\n");
    ReplaceAll(text, "\n\r", "\n");
    ReplaceAll(text, "\r", "\n");

    std::string array = "[";
    std::string::size_type start = 0;
    // Runs once even for an empty text, which gives [<>]. A closing line end likewise adds an
    // empty last string, so "A\n" gives [<41> <>].
    for (;;) {
        const std::string::size_type end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (start != 0)
            array += " ";
        array += "<" + TlHexEncode(reinterpret_cast<const unsigned char*>(line.data()), line.size()) + ">";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return array + "]";
}

namespace {

// The seed is asked for only once the job is known to have tabs.
template <class Seed>
std::string TabCode(const PdCoreData& record, PdSetupCodeMode_e mode, Seed seed)
{
    if (record.Member<DtTabImageShift>().Val() == PdTabImageShift_True)
        return std::string();

    PdTrayRanges_t entries;
    PdDecodeToCorrectedList(record, entries, PPSCorrection_TabDictionary, mode);
    // These point into entries, which must stay alive and unchanged until the lists are built.
    std::vector<const PdRangeOf<PdTrayData>*> tabs;
    for (const auto& entry : entries) {
        if (entry.value.IsTab())
            tabs.push_back(&entry);
    }
    if (tabs.empty())
        return std::string();

    // Both sets are read even if the tabs use just one, since each TABsets_ array holds a value
    // for both and a tab picks by index.
    const TabSetTexts sets[2] = {ReadTabSet<TabSet1_t, PdTab1PageSize_e>(record),
                                 ReadTabSet<TabSet2_t, PdTab2PageSize_e>(record)};
    std::mt19937 engine(seed());
    // One draw, with 0 and 65535 both possible, serves both names; the prefixes keep them apart.
    const std::string number = TlConvertToString(std::uniform_int_distribution<unsigned int>(0, 65535)(engine));
    const std::string fontName1 = "T1PLF_" + number;
    const std::string fontName2 = "T2PLF_" + number;

    // These lists run in parallel: the items at the same place belong to the same tab, so each
    // pass must add one item to all six.
    std::string pageNumbers, insertFlags, positionNumbers, setNumbers, colors, texts;
    for (const PdRangeOf<PdTrayData>* entry : tabs) {
        const PdTabSubData& tab = entry->value.tab;
        const bool secondSet = tab.tabType == PdTPPSTabType_Tab2;
        // Just the start of the first range counts: pages 2 to 4 give 2. An entry without ranges
        // gives 0.
        const unsigned int firstPage = entry->ranges.empty() ? 0u : entry->ranges.front().from;
        AppendSeparated(pageNumbers, TlConvertToString(firstPage));
        AppendSeparated(insertFlags, tab.insert != 0 ? "1" : "0");
        // Positions are stored from 1 and written from 0, so the first tab position goes out as 0.
        AppendSeparated(positionNumbers, TlConvertToString(static_cast<int>(tab.tabPosition) - 1));
        AppendSeparated(setNumbers, secondSet ? "1" : "0");
        // No space is added here, as the angle brackets already separate PostScript strings.
        colors += "<" + PdGetColorString(static_cast<PdTPPSTabTextColor_e>(tab.textColor)) + ">";
        AppendSeparated(texts, PdGetTabTextArray(tab.tabText, sets[secondSet ? 1 : 0].singleByte));
    }

    // An existing dictionary is kept and its entries are overwritten; a new one is made with room
    // for 100. The begin puts it on top of the dictionary stack, so that each def below lands in
    // it until the matching end.
    std::string code = "userdict /TalmoTABdict known not { userdict /TalmoTABdict 100 dict put } if TalmoTABdict begin\r\n";
    code += EntryLine("TABsets_pagesize", sets[0].pageSize, sets[1].pageSize);
    code += EntryLine("TABsets_width", sets[0].width, sets[1].width);
    code += EntryLine("TABsets_tabs", sets[0].tabs, sets[1].tabs);
    code += EntryLine("TABsets_topspace", sets[0].topSpace, sets[1].topSpace);
    code += EntryLine("TABsets_bottomspace", sets[0].bottomSpace, sets[1].bottomSpace);
    code += EntryLine("TABsets_height", sets[0].height, sets[1].height);
    code += EntryLine("TABsets_orient", sets[0].orient, sets[1].orient);
    code += EntryLine("TABsets_direct", sets[0].direct, sets[1].direct);
    code += EntryLine("TABsets_pos", sets[0].pos, sets[1].pos);
    code += EntryLine("TABsets_textpos", sets[0].textPos, sets[1].textPos);
    code += EntryLine("TABsets_fontsize", sets[0].fontSize, sets[1].fontSize);
    code += EntryLine("TABsets_fontbold", sets[0].fontBold, sets[1].fontBold);
    code += EntryLine("TABsets_fontitalic", sets[0].fontItalic, sets[1].fontItalic);
    code += EntryLine("TABsets_fontname", "/" + fontName1, "/" + fontName2);
    code += EntryLine("TABsets_linespace", sets[0].lineSpace, sets[1].lineSpace);
    code += EntryLine("TABpagenumbers", pageNumbers, std::string());
    code += EntryLine("TABinsertflags", insertFlags, std::string());
    code += EntryLine("TABposnumbers", positionNumbers, std::string());
    code += EntryLine("TABsets", setNumbers, std::string());
    code += EntryLine("TABcolors", colors, std::string());
    // Each text is an array of its own, so a single tab with two lines gives an array within the
    // array.
    code += EntryLine("TABtexts", texts, std::string());
    code += "end\r\n";

    code += PdGetFontCode(sets[0].face.faceName, fontName1);
    if (sets[1].face.faceName != sets[0].face.faceName)
        code += PdGetFontCode(sets[1].face.faceName, fontName2);
    return code;
}

}  // namespace

std::string PdGetTabCode(const PdCoreData& record, PdSetupCodeMode_e mode)
{
    // Jobs started in different seconds get different font names.
    return TabCode(record, mode, [] { return static_cast<unsigned int>(std::time(nullptr)); });
}

// For a given record and mode, only the number in the font names can differ from the overload
// above.
std::string PdGetTabCode(const PdCoreData& record, PdSetupCodeMode_e mode, unsigned int seed)
{
    return TabCode(record, mode, [seed] { return seed; });
}
