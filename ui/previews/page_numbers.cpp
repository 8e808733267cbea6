/*
 * Works out which page numbers stand on the three preview sheets and pastes them. Two tables are
 * searched for the settings: one gives the position each cell of a sheet shows, the other the
 * position on the back of a turned-up corner. Positions count in plain reading order; a MapNumber
 * then converts them to the numbers printed there when the reading order is reversed.
 * GetPageNumbering gathers all this without touching an image, and DrawPageNumbers turns it into
 * pictures: cell numbers first, then the corners, which are erased and pasted over them.
 */
#include "ui/previews/page_numbers.h"

#include "ui/widgets/image_helpers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

// The digits of joined numbers overlap: the tens' image loses its first 3 columns and its last 11
// lie under the units digit.
constexpr int sc_joinedDigitsNarrowing = 14;
// Negative, so PasteEx clips the columns left of the image. With both digits 40 wide the joined
// image is 66 wide, the units start at 26 and the tens end before 37, which gives the overlap of
// 11.
constexpr int sc_tensDigitShift = -3;
constexpr double sc_sixteenUpNumberScale = 0.75;
constexpr double sc_backNumberScale = 0.7;

constexpr int sc_anyNUp = sc_anyPagesPerSheet;  // short for the tables below

// --- The page cells -----------------------------------------------------------------------------

// The shape of a layout's MapNumber: none, rows × columns, or rows × columns when portrait is
// requested and columns × rows otherwise.
enum class MapShape_e : unsigned char { None, Fixed, TurnedWhenLandscapeRequested };
// The reverse flags: by orientation (columns when portrait is requested, else rows), columns, none.
enum class MapReverse_e : unsigned char { None, ByOrientation, Columns };
// Which position a cell shows, with c cells a sheet, m = 1 for duplex, sheet k from 0, cell i from 0.
enum class CellPositions_e : unsigned char {
    // Four cells in duplex: sheet 0 shows 1 to 4, its back takes 5 to 8, so sheet 1 starts at
    // 1·4·2 + 1 = 9.
    Consecutive,     // k·c·(1 + m) + i + 1
    // The cells are still pasted row by row, so 1, 3, 2, 4 puts 1 and 2 below each other in the
    // left column.
    ColumnsFirst,    // k·4·(1 + m) + 1, 3, 2, 4
    SheetFirstPage,  // k·(1 + m) + 1 in every cell
    // In duplex the cells of sheet 1 show (2 + 0)·2 + 1 = 5 and (2 + 1)·2 + 1 = 7; the even
    // numbers are on the backs.
    CutInTwo,        // (2k + i)·(1 + m) + 1
    Adhesive,        // 4k + 4, 4k + 1; reversed in reverse order
    // The three sheets show 12 and 1, 10 and 3, 8 and 5: a booklet of twelve pages from the
    // outside inwards.
    Booklet,         // 12 − 2k, 1 + 2k; reversed in reverse order
};

// One layout of a cell rule: the layout (for "None" an n-up group) and its cells a sheet.
struct CellKey {
    PrintPreviewLayoutKey key;
    // Must be 1 or a count GetGridCells knows, otherwise the numbers are not pasted; where the
    // rule has a map it also equals rows × columns.
    int cells;
};

// Keys a table row does not write out are initialised from empty braces, and FindCellRule tests
// them like the others.
struct CellRule {
    CellKey keys[4];
    MapShape_e shape;
    // The shape for a portrait request, before any turning; 0 × 0 where the rule has no map.
    unsigned int rows, columns;
    MapReverse_e reverse;
    CellPositions_e positions;
    bool duplexOnly;       // simplex shows no numbers
    bool scaledCentred;    // numbers at 0.75 and centred on every sheet
};

// clang-format off
constexpr CellRule sc_cellRules[] = {
    {{{{PdLayout_None, 1}, 1}},
     MapShape_e::None, 0, 0, MapReverse_e::None, CellPositions_e::Consecutive, false, false},
    {{{{PdLayout_None, 2}, 2}, {{PdLayout_2in1, sc_anyNUp}, 2}},
     MapShape_e::TurnedWhenLandscapeRequested, 1, 2, MapReverse_e::ByOrientation, CellPositions_e::Consecutive, false, false},
    {{{{PdLayout_None, 4}, 4}},
     MapShape_e::Fixed, 2, 2, MapReverse_e::Columns, CellPositions_e::Consecutive, false, false},
    {{{{PdLayout_4in1Horizontal, sc_anyNUp}, 4}},
     MapShape_e::Fixed, 2, 2, MapReverse_e::ByOrientation, CellPositions_e::Consecutive, false, false},
    {{{{PdLayout_4in1Vertical, sc_anyNUp}, 4}},
     MapShape_e::Fixed, 2, 2, MapReverse_e::ByOrientation, CellPositions_e::ColumnsFirst, false, false},
    {{{{PdLayout_None, 6}, 6}},
     MapShape_e::TurnedWhenLandscapeRequested, 2, 3, MapReverse_e::Columns, CellPositions_e::Consecutive, false, false},
    {{{{PdLayout_None, 8}, 8}},
     MapShape_e::TurnedWhenLandscapeRequested, 2, 4, MapReverse_e::Columns, CellPositions_e::Consecutive, false, false},
    {{{{PdLayout_None, 9}, 9}},
     MapShape_e::Fixed, 3, 3, MapReverse_e::Columns, CellPositions_e::Consecutive, false, false},
    {{{{PdLayout_None, 16}, 16}},
     MapShape_e::Fixed, 4, 4, MapReverse_e::Columns, CellPositions_e::Consecutive, false, true},
    {{{{PdLayout_AdhBinding, sc_anyNUp}, 2}},
     MapShape_e::TurnedWhenLandscapeRequested, 1, 2, MapReverse_e::None, CellPositions_e::Adhesive, true, false},
    {{{{PdLayout_Booklet, sc_anyNUp}, 2}},
     MapShape_e::TurnedWhenLandscapeRequested, 1, 2, MapReverse_e::None, CellPositions_e::Booklet, true, false},
    {{{{PdLayout_2Repeat, sc_anyNUp}, 2}, {{PdLayout_4Repeat, sc_anyNUp}, 4},
      {{PdLayout_8Repeat, sc_anyNUp}, 8}},
     MapShape_e::None, 0, 0, MapReverse_e::None, CellPositions_e::SheetFirstPage, false, false},
    {{{{PdLayout_2RepeatReverseLeft, sc_anyNUp}, 2},
      {{PdLayout_2RepeatReverseTop, sc_anyNUp}, 2},
      {{PdLayout_2RepeatReverseRight, sc_anyNUp}, 2},
      {{PdLayout_2RepeatReverseBottom, sc_anyNUp}, 2}},
     MapShape_e::None, 0, 0, MapReverse_e::None, CellPositions_e::SheetFirstPage, false, false},
    {{{{PdLayout_CutInTwo, sc_anyNUp}, 2}},
     MapShape_e::Fixed, 2, 1, MapReverse_e::None, CellPositions_e::CutInTwo, false, false},
};
// clang-format on
static_assert(std::size(sc_cellRules) == 14, "one cell rule per layout group of the page preview");

// --- The back numbers of duplex corners ---------------------------------------------------------

// Which of a rule's alternatives applies ("Left": binding "Left"; the sheet's orientation is its
// final one).
enum class BackChoice_e : unsigned char {
    Always,                  // the first
    LeftOrPortraitSheet,     // the first, else the second
    Left,                    // the first, else the second
    LeftElseBySheet,         // the first; else the second on a landscape sheet, the third on a portrait one
    PortraitSheetAndLeft,    // the first, else the second
    // Positions {2, 4} for sheet 1 thus give corners 2 and 4, or 4 and 2 when the second
    // alternative is chosen.
    RightOrLandscapeLeft,    // binding "Right", or landscape requested and "Left": the first, else the
                             // second; a sheet cut in two shows the other one in its second corner
};

// One layout of a back rule; the shift is added to the numbers unless the binding is "Left".
struct BackKey {
    PrintPreviewLayoutKey key;
    // Non-zero only for PdLayout_4in1Vertical, whose numbers 6, 14, 22 become 7, 15, 23: the
    // second cell of a back in column order is the third in reading order... and the map counts in
    // reading order.
    unsigned int shift;
};

// The positions are those of the back sides in plain order and still go through the MapNumber of
// the matching cell rule. Each must therefore stay within rows × columns × 6, or it becomes 0 and
// is not drawn.
struct BackRule {
    BackKey keys[8];
    BackChoice_e choice;
    // A row fills only the alternatives its choice can return, three for LeftElseBySheet, one for
    // Always and two for the others; the rest are 0.
    unsigned int positions[3][3];  // per alternative, sheets 1, 2 and 3
};

// clang-format off
constexpr BackRule sc_backRules[] = {
    {{{{PdLayout_None, 1}, 0}, {{PdLayout_2Repeat, sc_anyNUp}, 0}, {{PdLayout_4Repeat, sc_anyNUp}, 0},
      {{PdLayout_8Repeat, sc_anyNUp}, 0}, {{PdLayout_2RepeatReverseLeft, sc_anyNUp}, 0},
      {{PdLayout_2RepeatReverseRight, sc_anyNUp}, 0}, {{PdLayout_2RepeatReverseTop, sc_anyNUp}, 0},
      {{PdLayout_2RepeatReverseBottom, sc_anyNUp}, 0}},
     BackChoice_e::Always, {{2, 4, 6}}},
    {{{{PdLayout_None, 2}, 0}, {{PdLayout_2in1, sc_anyNUp}, 0}},
     BackChoice_e::LeftOrPortraitSheet, {{3, 7, 11}, {4, 8, 12}}},
    {{{{PdLayout_None, 4}, 0}}, BackChoice_e::Left, {{5, 13, 21}, {6, 14, 22}}},
    {{{{PdLayout_4in1Horizontal, sc_anyNUp}, 0}, {{PdLayout_4in1Vertical, sc_anyNUp}, 1}},
     BackChoice_e::Left, {{5, 13, 21}, {6, 14, 22}}},
    {{{{PdLayout_None, 6}, 0}}, BackChoice_e::LeftElseBySheet, {{7, 19, 31}, {9, 21, 33}, {8, 20, 32}}},
    {{{{PdLayout_None, 8}, 0}}, BackChoice_e::LeftElseBySheet, {{9, 25, 41}, {12, 28, 44}, {10, 26, 42}}},
    {{{{PdLayout_None, 9}, 0}}, BackChoice_e::Left, {{10, 28, 46}, {12, 30, 48}}},
    {{{{PdLayout_None, 16}, 0}}, BackChoice_e::Left, {{17, 49, 81}, {20, 52, 84}}},
    {{{{PdLayout_AdhBinding, sc_anyNUp}, 0}}, BackChoice_e::PortraitSheetAndLeft, {{3, 7, 11}, {2, 6, 10}}},
    {{{{PdLayout_Booklet, sc_anyNUp}, 0}}, BackChoice_e::PortraitSheetAndLeft, {{11, 9, 7}, {2, 4, 6}}},
    {{{{PdLayout_CutInTwo, sc_anyNUp}, 0}}, BackChoice_e::RightOrLandscapeLeft, {{2, 6, 10}, {4, 8, 12}}},
};
// clang-format on
static_assert(std::size(sc_backRules) == 11, "one back-number rule per layout group of a duplex page preview");

// The turned-up corners: picture and the back number's place in it.
constexpr DuplexCornerPicture sc_cornerPictures[] = {
    {PR_TopRight, L"PRINTPREVIEW_IMG_EDTR", PR_BottomLeft},
    {PR_BottomRight, L"PRINTPREVIEW_IMG_EDBR", PR_TopLeft},
    {PR_TopLeft, L"PRINTPREVIEW_IMG_EDTL", PR_BottomRight},
};

// Both pointers refer to the constant table, so they stay valid after the search.
struct MatchedCellRule {
    const CellRule* rule;
    const CellKey* key;
};

// Takes the first match in table order, so a new row whose key overlaps an earlier one has no
// effect for the shared settings.
std::optional<MatchedCellRule> FindCellRule(const PrintPreviewLayout& settings)
{
    for (const CellRule& rule : sc_cellRules)
        for (const CellKey& key : rule.keys)
            if (key.key.Matches(settings))
                return MatchedCellRule{&rule, &key};
    return std::nullopt;
}

struct MatchedBackRule {
    const BackRule* rule;
    const BackKey* key;
};

// Searched like the cell rules, but separately: a layout can have cells and no back rule, in which
// case GetPageNumbering leaves out the corners.
std::optional<MatchedBackRule> FindBackRule(const PrintPreviewLayout& settings)
{
    for (const BackRule& rule : sc_backRules)
        for (const BackKey& key : rule.keys)
            if (key.key.Matches(settings))
                return MatchedBackRule{&rule, &key};
    return std::nullopt;
}

// Builds the conversion from position to number for three sheets, with m = 1 for duplex. No value
// means that the position is itself the number.
std::optional<MapNumber> MakeMapNumber(const CellRule& rule, const PrintPreviewLayout& settings, unsigned int m)
{
    if (rule.shape == MapShape_e::None)
        return std::nullopt;
    const bool portraitRequested = settings.orientation == PdOrientation_Port;
    // Turning swaps rows and columns: the 2 × 3 of six pages becomes 3 × 2 when landscape is
    // requested.
    const bool turned = rule.shape == MapShape_e::TurnedWhenLandscapeRequested && !portraitRequested;
    MapNumberFlags_t flags;
    // Without a flag the map gives each position back unchanged. With reversed columns a 2 × 3
    // sheet reads 3, 2, 1 and below it 6, 5, 4.
    if (IsReverseReadingOrder(settings)) {
        if (rule.reverse == MapReverse_e::Columns)
            flags = MapNumber_ColumnsReversed;
        else if (rule.reverse == MapReverse_e::ByOrientation)
            flags = portraitRequested ? MapNumber_ColumnsReversed : MapNumber_RowsReversed;
    }
    // 3 sides in simplex and 6 in duplex, so the positions of the backs are covered by the same
    // map as those of the fronts.
    return MapNumber(turned ? rule.columns : rule.rows, turned ? rule.rows : rule.columns, 3 * (1 + m), flags);
}

// The formulas beside the enumerators, for sheet k and cell i, both from 0. The result counts from
// 1, as MapNumber expects.
unsigned int CellPosition(CellPositions_e positions, unsigned int cells, unsigned int m, bool reverse, unsigned int k,
                          unsigned int i)
{
    constexpr unsigned int sc_columnsFirst[] = {1, 3, 2, 4};
    switch (positions) {
    case CellPositions_e::Consecutive: return k * cells * (1 + m) + i + 1;
    case CellPositions_e::ColumnsFirst: return k * 4 * (1 + m) + sc_columnsFirst[i % 4];
    case CellPositions_e::SheetFirstPage: return k * (1 + m) + 1;
    case CellPositions_e::CutInTwo: return (2 * k + i) * (1 + m) + 1;
    // The comparison works as an exclusive or: cell 0 gets the higher position in normal order and
    // the lower one in reverse order. Sheet 0 shows 4, 1 or, reversed, 1, 4.
    case CellPositions_e::Adhesive: return (i == 0) != reverse ? 4 * k + 4 : 4 * k + 1;
    case CellPositions_e::Booklet: return (i == 0) != reverse ? 12 - 2 * k : 1 + 2 * k;
    }
    return 0;
}

// Returns the index into BackRule::positions. The index also decides whether the key's shift is
// added, so the first alternative has to remain the unshifted one.
std::size_t ChooseBackAlternative(BackChoice_e choice, const PrintPreviewLayout& settings, bool landscapeSheet)
{
    const bool left = settings.binding == PdBinding_Left;
    switch (choice) {
    case BackChoice_e::Always: return 0;
    // The condition groups as (left or portrait sheet), so only a landscape sheet not bound on the
    // left takes the second alternative.
    case BackChoice_e::LeftOrPortraitSheet: return left || !landscapeSheet ? 0 : 1;
    case BackChoice_e::Left: return left ? 0 : 1;
    case BackChoice_e::LeftElseBySheet: return left ? 0 : landscapeSheet ? 1 : 2;
    case BackChoice_e::PortraitSheetAndLeft: return !landscapeSheet && left ? 0 : 1;
    case BackChoice_e::RightOrLandscapeLeft:
        // Tests the requested orientation, unlike the cases above, which use the final orientation
        // of the sheet.
        return settings.binding == PdBinding_Right || (settings.orientation == PdOrientation_Land && left) ? 0 : 1;
    }
    return 0;
}

// Whether the back numbers stand upside down after their quarter turn.
bool AreBackNumbersMirrored(const PrintPreviewLayout& settings, bool landscapeSheet)
{
    switch (settings.layout) {
    // An exclusive or: a portrait sheet is mirrored unless bound at the top, a landscape sheet
    // only when bound at the top.
    case PdLayout_AdhBinding: return !landscapeSheet != (settings.binding == PdBinding_Top);
    case PdLayout_2RepeatReverseLeft:
    case PdLayout_2RepeatReverseTop:
    case PdLayout_2RepeatReverseRight:
    case PdLayout_2RepeatReverseBottom: {
        // The Left and Top variants give the opposite answer to Right and Bottom for the same
        // binding and orientation.
        const bool v = settings.layout == PdLayout_2RepeatReverseLeft || settings.layout == PdLayout_2RepeatReverseTop;
        const bool portraitRequested = settings.orientation == PdOrientation_Port;
        const bool same = (portraitRequested && settings.binding == PdBinding_Right) ||
                          (!portraitRequested && settings.binding != PdBinding_Top);
        // With PdLayout_2RepeatReverseLeft and portrait requested, binding "Right" gives true, and
        // the other bindings give false.
        return same ? v : !v;
    }
    default: return false;
    }
}

// Builds a number from two images, each centred vertically in the height of the taller one. The
// tens may themselves be a joined number. The result is an invalid image when a part is invalid or
// the parts are too narrow for the overlap.
wxImage JoinDigits(const wxImage& tens, const wxImage& units)
{
    const int width = tens.GetWidth() + units.GetWidth() - sc_joinedDigitsNarrowing;
    const int height = std::max(tens.GetHeight(), units.GetHeight());
    if (!tens.IsOk() || !units.IsOk() || width <= 0 || height <= 0)
        return wxImage();
    wxImage number(width, height);
    TlMakeAlpha(number);
    // Both pastes mix, so in the overlapping columns the units are averaged with the tens and do
    // not replace them.
    PasteEx(tens, number, sc_tensDigitShift, (height - tens.GetHeight()) / 2, true);
    PasteEx(units, number, width - units.GetWidth(), (height - units.GetHeight()) / 2, true);
    return number;
}

}  // namespace

// Walks the numbers 1, 2, 3 and so on through sides, rows and columns, and writes each at the
// place where the flags put it. In a 2 × 2 map with reversed columns, number 1 lands at index 1
// and number 2 at index 0, so position 1 shows 2.
MapNumber::MapNumber(unsigned int rows, unsigned int columns, unsigned int sides, MapNumberFlags_t flags)
{
    // The map stays empty, and GetCorrectedNumber then returns 0 for every position.
    if (rows == 0 || columns == 0 || sides == 0)
        return;
    // The two flags exclude each other here: reversing pairs wins over reversing single sides.
    if (flags.IsSet(MapNumber_PairsReversed))
        flags.Unset(MapNumber_SidesReversed);
    const std::size_t perSide = static_cast<std::size_t>(rows) * columns;
    std::vector<unsigned int> table(perSide * sides, 0);
    unsigned int counter = 1;
    for (unsigned int s = 0; s < sides; ++s) {
        // Signed and wider than the counters, because the pair formula goes below zero: with 3
        // sides, s = 2 gives 3 − 2 − 2 = −1.
        long long side = s;
        if (flags.IsSet(MapNumber_SidesReversed))
            side = static_cast<long long>(sides) - 1 - s;
        else if (flags.IsSet(MapNumber_PairsReversed))
            side = s % 2 == 0 ? static_cast<long long>(sides) - 2 - s : static_cast<long long>(sides) - s;
        for (unsigned int r = 0; r < rows; ++r) {
            const unsigned int row = flags.IsSet(MapNumber_RowsReversed) ? rows - 1 - r : r;
            // The counter advances in the loop header, so the numbers of a side that is skipped
            // below are used up and not given to another side.
            for (unsigned int c = 0; c < columns; ++c, ++counter) {
                const unsigned int column = flags.IsSet(MapNumber_ColumnsReversed) ? columns - 1 - c : c;
                // An odd number of sides has no partner for its last one: that side keeps no numbers.
                if (side < 0 || side >= static_cast<long long>(sides))
                    continue;
                table[static_cast<std::size_t>(side) * perSide + row * columns + column] = counter;
            }
        }
    }
    // The table read in plain order is the map from position to number.
    m_map = std::move(table);
}

// Positions count from 1; 0 and anything beyond the table give 0, which a back number treats as
// "draw nothing".
unsigned int MapNumber::GetCorrectedNumber(unsigned int position) const
{
    return position >= 1 && position <= m_map.size() ? m_map[position - 1] : 0;
}

// The result only points to the number's image, so it relies on GetNumber returning a reference
// that outlives it.
PasteRelativeData MapNumber::operator()(unsigned int position, PR_Alignment alignment) const
{
    return PasteRelativeData(GetNumber(GetCorrectedNumber(position)), alignment);
}

// Returns single digits from the preview images and joins longer numbers once, keeping them for
// the rest of the program.
const wxImage& GetNumber(unsigned int n)
{
    static const wchar_t* const sc_digits[] = {
        L"PRINTPREVIEW_IMG_NO0", L"PRINTPREVIEW_IMG_NO1", L"PRINTPREVIEW_IMG_NO2", L"PRINTPREVIEW_IMG_NO3",
        L"PRINTPREVIEW_IMG_NO4", L"PRINTPREVIEW_IMG_NO5", L"PRINTPREVIEW_IMG_NO6", L"PRINTPREVIEW_IMG_NO7",
        L"PRINTPREVIEW_IMG_NO8", L"PRINTPREVIEW_IMG_NO9"};
    if (n < 10)
        return GetPrintPreviewImage(sc_digits[n]);
    // A std::map never moves its elements when others are added. DrawPageNumbers depends on this,
    // since it keeps pointers to earlier numbers while later ones are created.
    static std::map<unsigned int, wxImage> s_numbers;
    const auto found = s_numbers.find(n);
    if (found != s_numbers.end())
        return found->second;
    // Recursion handles any length: 123 joins the number 12, itself joined from 1 and 2, with the
    // digit 3. The inner call stores 12 before 123 is added.
    wxImage joined = JoinDigits(GetNumber(n / 10), GetNumber(n % 10));
    return s_numbers.emplace(n, std::move(joined)).first->second;
}

// Expects the cells of sheet 1, then sheet 2, then sheet 3, the same count for each: 48 cells mean
// 16 a sheet.
void MultiPaster::operator()(const std::vector<PasteRelativeData>& cells) const
{
    if (cells.empty() || cells.size() % 3 != 0)
        return;
    const std::size_t perSheet = cells.size() / 3;
    for (std::size_t sheet = 0; sheet < 3; ++sheet) {
        const auto first = cells.begin() + static_cast<std::ptrdiff_t>(sheet * perSheet);
        // The grid has no division into one cell, so a single number is placed directly in the
        // whole rectangle.
        if (perSheet == 1) {
            PasteRelative(first->GetImage(), *m_sheets[sheet], m_rect, first->GetAlignment(), first->IsTurned(),
                          wxPoint(0, 0));
            continue;
        }
        PasteRelative(*m_sheets[sheet], m_rowsFirst, m_rect,
                      std::vector<PasteRelativeData>(first, first + static_cast<std::ptrdiff_t>(perSheet)));
    }
}

// Fills cells and back numbers from the settings alone. It returns early when no cell rule
// matches, and without corners for simplex or when no back rule matches.
PageNumbering GetPageNumbering(const PrintPreviewLayout& settings)
{
    PageNumbering numbering;
    const std::optional<MatchedCellRule> cellRule = FindCellRule(settings);
    if (!cellRule)
        return numbering;
    const CellRule& rule = *cellRule->rule;
    const CellKey& key = *cellRule->key;
    const unsigned int m = settings.duplex ? 1 : 0;
    const bool reverse = IsReverseReadingOrder(settings);
    const bool landscapeSheet = IsLandscapeSheet(settings);
    const std::optional<MapNumber> map = MakeMapNumber(rule, settings, m);
    // Every position passes through here, fronts and backs alike, so both follow the same
    // reversal.
    auto number = [&map](unsigned int position) { return map ? map->GetCorrectedNumber(position) : position; };

    if (rule.scaledCentred)
        numbering.numberScale = sc_sixteenUpNumberScale;
    if (!rule.duplexOnly || settings.duplex) {
        for (unsigned int k = 0; k < 3; ++k) {
            for (unsigned int i = 0; i < static_cast<unsigned int>(key.cells); ++i) {
                const bool turned = IsHalfTurned(settings.layout, i);
                // Only the first sheet has centred numbers; the two others have them at the top
                // left, except with sixteen pages, where all are centred.
                const PR_Alignment alignment = k == 0 || rule.scaledCentred ? PR_Center : PR_TopLeft;
                // The order of these entries is the reading order of the grid cells, which is how
                // the paster assigns them.
                numbering.sheets[k].cells.push_back(
                    {number(CellPosition(rule.positions, static_cast<unsigned int>(key.cells), m, reverse, k, i)),
                     alignment, turned});
            }
        }
    }

    const std::optional<MatchedBackRule> backRule = FindBackRule(settings);
    if (!settings.duplex || !backRule)
        return numbering;
    const BackRule& back = *backRule->rule;
    const std::size_t alternative = ChooseBackAlternative(back.choice, settings, landscapeSheet);
    const unsigned int shift = alternative == 0 ? 0 : backRule->key->shift;
    const bool cutInTwo = back.choice == BackChoice_e::RightOrLandscapeLeft;
    numbering.cornerCount = cutInTwo ? 2 : 1;
    numbering.cornerAlignment = GetDuplexCornerAlignment(settings);
    numbering.clockwise = settings.binding == PdBinding_Right;
    numbering.mirrored = AreBackNumbersMirrored(settings, landscapeSheet);
    for (std::size_t k = 0; k < 3; ++k) {
        // In a 2 × 2 map with reversed columns, position 6 of the second alternative becomes
        // number 5.
        numbering.sheets[k].backNumbers[0] = number(back.positions[alternative][k] + shift);
        // The other of the two alternatives; 1 − alternative is a valid index because this choice
        // returns only 0 or 1.
        if (cutInTwo)
            numbering.sheets[k].backNumbers[1] = number(back.positions[1 - alternative][k]);
    }
    return numbering;
}

// Knows three corners. For any other one the image name is null, and DrawPageNumbers stops before
// it draws a corner.
DuplexCornerPicture GetDuplexCornerPicture(PR_Alignment corner)
{
    for (const DuplexCornerPicture& picture : sc_cornerPictures)
        if (picture.corner == corner)
            return picture;
    return {corner, nullptr, PR_Center};
}

// Half a sheet away from the first corner, towards the inside: sideways on a landscape sheet, up
// or down on a portrait one. On a landscape sheet of 300 × 200, the top right corner gives (−150,
// 0).
wxPoint GetSecondCornerOffset(PR_Alignment corner, bool landscapeSheet, const wxSize& sheet)
{
    if (landscapeSheet)
        return wxPoint(corner == PR_TopLeft ? sheet.GetWidth() / 2 : -(sheet.GetWidth() / 2), 0);
    return wxPoint(0, corner == PR_BottomRight ? -(sheet.GetHeight() / 2) : sheet.GetHeight() / 2);
}

void DrawPageNumbers(wxImage& sheet1, wxImage& sheet2, wxImage& sheet3, const PrintPreviewLayout& settings)
{
    const PageNumbering numbering = GetPageNumbering(settings);
    const bool landscapeSheet = IsLandscapeSheet(settings);
    wxImage* const sheets[] = {&sheet1, &sheet2, &sheet3};

    // Scaled number images live here while the cells refer to them.
    std::vector<std::unique_ptr<wxImage>> scaled;
    // These entries hold pointers to images. The scaled ones are therefore allocated one by one,
    // so their addresses stay the same while the vector above grows.
    std::vector<PasteRelativeData> cells;
    for (const SheetPageNumbers& sheet : numbering.sheets) {
        for (const PageNumberCell& cell : sheet.cells) {
            const wxImage* image = &GetNumber(cell.number);
            if (numbering.numberScale != 1.0) {
                scaled.push_back(std::make_unique<wxImage>(TlScale(*image, numbering.numberScale)));
                image = scaled.back().get();
            }
            cells.emplace_back(*image, cell.alignment, cell.turned);
        }
    }
    // Rows come first on a portrait sheet. The rectangle is computed from sheet 1 and used for all
    // three, so the sheets need the same size.
    MultiPaster(sheet1, sheet2, sheet3, !landscapeSheet,
                GetPrintableArea(sheet1.GetSize(), settings.layout, settings.nUpCount))(cells);

    if (numbering.cornerCount == 0)
        return;
    const DuplexCornerPicture picture = GetDuplexCornerPicture(numbering.cornerAlignment);
    if (picture.imageName == nullptr)
        return;
    const wxImage& corner = GetPrintPreviewImage(picture.imageName);
    const wxSize size = sheet1.GetSize();
    const wxPoint offsets[] = {wxPoint(0, 0), GetSecondCornerOffset(picture.corner, landscapeSheet, size)};
    // Together with the line below, this gives the place where PasteRelative later puts the corner
    // picture, so the erased area and the pasted one coincide.
    const int cornerX = picture.corner == PR_TopLeft ? 0 : size.GetWidth() - corner.GetWidth();
    const int cornerY = picture.corner == PR_BottomRight ? size.GetHeight() - corner.GetHeight() : 0;
    for (std::size_t c = 0; c < numbering.cornerCount; ++c) {
        Eraser eraser;
        eraser.Set(cornerX + offsets[c].x, cornerY + offsets[c].y, corner.GetWidth(), corner.GetHeight());
        // Pasting blends with what lies below, so the paper must be cleared first, or it would
        // show through the transparent parts of the corner picture.
        for (wxImage* sheet : sheets)
            eraser(*sheet);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        for (std::size_t c = 0; c < numbering.cornerCount; ++c) {
            // A copy for each corner, because the number is drawn into it and the shared picture
            // must stay without one.
            wxImage turnedUp = corner.Copy();
            // Without a back number the turned-up corner is still pasted, only blank.
            if (const unsigned int back = numbering.sheets[k].backNumbers[c]; back != 0) {
                wxImage number = TlScale(GetNumber(back), sc_backNumberScale);
                if (number.IsOk()) {
                    // A quarter turn, clockwise for binding "Right" and anticlockwise otherwise;
                    // the half turn for mirrored numbers comes on top, so clockwise plus mirrored
                    // looks like anticlockwise.
                    number = number.Rotate90(numbering.clockwise);
                    if (numbering.mirrored)
                        number = number.Rotate180();
                }
                PasteRelative(number, turnedUp, Area(turnedUp), picture.numberAlignment, false, wxPoint(0, 0));
            }
            // The offset is zero for the first corner and half a sheet for the second one of a
            // sheet cut in two.
            PasteRelative(turnedUp, *sheets[k], Area(*sheets[k]), picture.corner, false, offsets[c]);
        }
    }
}
