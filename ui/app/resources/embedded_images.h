/*
 * Maps picture numbers to pixel sizes and object names to picture numbers, all at compile time. In
 * the preview set an object row leads through its group index to the name prefix and through its
 * file number, less one, to the size row; the dialog set has no rows and gets its sizes from
 * PdDialogImageFile. The tables are constexpr, so several sources can include them without
 * clashing definitions. The closing assertions compare lengths alone: a row in the wrong place
 * still compiles, so sizes, numbers and the generator's drawing code have to change together.
 */
#pragma once
// The pictures built into the settings dialog, as one table: the build's generator draws each file
// at its size from it, the preview set's layout document is written from it, and the tests check
// what the memory file system serves against it. Files of a set are numbered from 1 in table
// order; a set's layout document takes the number after its last picture.

#include <cstddef>

// Size of one picture in pixels, kept an aggregate so that tables and function can write it as a
// pair: {193, 265} is 193 wide and 265 high. Both fields have the same type, so a swapped pair
// would compile and give a picture lying on its side.
struct PdEmbeddedImageFile {
    unsigned short width;
    unsigned short height;
};

// A named image of the preview set: the group's prefix and the suffix make the object name; file is
// the picture's number in the set (RD<file>).
struct PdEmbeddedImageObject {
    // Index from 0 into sc_previewImageGroups, so 0 to 14, and not checked where it is used. The
    // generator also derives the group's accent colour from it, so moving a prefix within that
    // list changes colours as well as names.
    unsigned char group;
    // Joined to the prefix, {3, "ZLEFTOUTSIDE", 81} becomes FOLDPREVIEW_IMG_ZLEFTOUTSIDE. The
    // generator also chooses the drawing by this text and writes it unescaped into an XML
    // attribute, so it must hold no quotes, ampersands or angle brackets.
    const char* suffix;
    // Counts from 1: the size is at sc_previewImageFiles[file - 1], and 0 would read before the
    // table. Rows may share a number, but each number needs at least one row, because the
    // generator fills its list of files by walking the rows.
    unsigned short file;
};

// Dialog set: DD1 ... DD75, all with alpha. The tool bar's 22 panel buttons take three 58 x 58
// pictures each (normal, selected, focus) between the arrow buttons' two pairs.
constexpr std::size_t sc_dialogToolBarButtonCount = 22;
// 2 arrow pictures, 3 * 22 = 66 button pictures, 2 more arrow pictures and the 5 small ones from
// 71 to 75. The sum is written out, so another panel button means raising it by 3 and moving the
// fixed numbers from 69 up, here and in DrawDialogImage.
constexpr std::size_t sc_dialogImageCount = 75;
// Expects 1 to sc_dialogImageCount. There is no error value: 0 or 76 falls through to the last
// size, so callers have to keep to the range.
constexpr PdEmbeddedImageFile PdDialogImageFile(std::size_t number)
{
    if (number == 1 || number == 69)
        return {18, 72};
    // The second picture of each arrow pair, which the generator draws in grey, is one pixel lower
    // than the first, hence the separate case.
    if (number == 2 || number == 70)
        return {18, 71};
    // With 22 buttons the upper end is 2 + 66 = 68, just below the second arrow pair at 69. The
    // drawing code uses the same bound, so both follow the button count together.
    if (number >= 3 && number <= 2 + 3 * sc_dialogToolBarButtonCount)
        return {58, 58};
    if (number == 71)
        return {16, 16};
    if (number >= 72 && number <= 74)
        return {14, 14};
    return {14, 13};  // 75
}

// Preview set: 15 groups in the order of their first object.
constexpr const char* sc_previewImageGroups[] = {
    "PRINTPREVIEW_IMG_",  "POSTERPRINT_IMG_", "COLLATEPREVIEW_IMG_",        "FOLDPREVIEW_IMG_",
    "PRINTPOS_IMG_",      "SHIFTING_IMG_",    "PERFECTBINDSHIFTING_IMG_",   "CUTMARKS_IMG_",
    "COVER_IMG_",         "PERFECTBINDINGPREVIEW_IMG_", "FORMS_IMG_",       "BUTTON_IMG_",
    "KEYCHAIN_IMG_",      "MISC_IMG_",        "TOOLBAR_IMG_"};

// RD1 ... RD203 by number (index = number - 1).
constexpr PdEmbeddedImageFile sc_previewImageFiles[] = {
    {193, 265}, {265, 193}, {329, 378}, {390, 328}, {67, 67},   {67, 67},   {67, 67},   {67, 67},    // 1-8
    {33, 42},   {29, 41},   {33, 41},   {32, 42},   {35, 41},   {32, 42},   {33, 42},   {33, 41},    // 9-16
    {33, 42},   {33, 42},   {217, 142}, {145, 212}, {159, 104}, {107, 156}, {109, 71},  {73, 106},   // 17-24
    {73, 48},   {53, 76},   {50, 33},   {36, 52},   {55, 36},   {37, 53},   {38, 25},   {27, 39},    // 25-32
    {247, 22},  {247, 22},  {247, 22},  {247, 12},  {13, 175},  {21, 247},  {21, 247},  {21, 247},   // 33-40
    {13, 247},  {175, 12},  {247, 11},  {247, 11},  {175, 11},  {175, 11},  {15, 247},  {15, 247},   // 41-48
    {15, 247},  {247, 15},  {247, 15},  {247, 15},  {15, 247},  {247, 15},  {265, 18},  {18, 193},   // 49-56
    {18, 265},  {193, 18},  {44, 44},   {65, 65},   {65, 65},   {65, 65},   {65, 65},   {65, 65},    // 57-64
    {107, 43},  {107, 43},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},   // 65-72
    {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},   // 73-80
    {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},  {131, 86},   // 81-88
    {131, 86},  {250, 250}, {250, 250}, {250, 250}, {246, 322}, {246, 322}, {246, 322}, {246, 322},  // 89-96
    {246, 322}, {246, 322}, {246, 322}, {246, 322}, {322, 246}, {322, 246}, {322, 246}, {322, 246},  // 97-104
    {322, 246}, {322, 246}, {322, 246}, {322, 246}, {145, 200}, {200, 145}, {145, 200}, {105, 145},  // 105-112
    {76, 105},  {55, 76},   {40, 55},   {200, 145}, {145, 105}, {105, 76},  {76, 55},   {55, 40},    // 113-120
    {145, 200}, {200, 145}, {230, 145}, {230, 145}, {30, 145},  {30, 145},  {155, 220}, {155, 220},  // 121-128
    {155, 220}, {155, 220}, {155, 220}, {155, 220}, {155, 220}, {155, 220}, {15, 15},   {15, 15},    // 129-136
    {15, 15},   {15, 15},   {15, 15},   {15, 15},   {66, 158},  {92, 158},  {66, 158},  {92, 158},   // 137-144
    {66, 158},  {92, 158},  {66, 158},  {92, 158},  {66, 158},  {92, 158},  {66, 158},  {92, 158},   // 145-152
    {66, 158},  {92, 158},  {66, 158},  {92, 158},  {66, 158},  {92, 158},  {66, 158},  {92, 158},   // 153-160
    {66, 158},  {92, 158},  {66, 158},  {92, 158},  {195, 160}, {195, 160}, {195, 160}, {195, 160},  // 161-168
    {195, 160}, {195, 160}, {61, 56},   {195, 160}, {158, 91},  {158, 91},  {158, 91},  {158, 91},   // 169-176
    {158, 91},  {158, 91},  {158, 91},  {16, 16},   {64, 40},   {64, 40},   {64, 40},   {64, 40},    // 177-184
    {64, 40},   {64, 40},   {64, 40},   {64, 40},   {64, 40},   {64, 40},   {15, 19},   {20, 18},    // 185-192
    {20, 20},   {19, 19},   {14, 14},   {14, 14},   {14, 14},   {58, 58},   {58, 58},   {58, 58},    // 193-200
    {58, 58},   {58, 58},   {58, 58}};                                                              // 201-203

// The preview set's objects in document order.
constexpr PdEmbeddedImageObject sc_previewImageObjects[] = {
    {0, "PORTRAIT", 1}, {0, "LANDSCAPE", 2}, {0, "TARGETPORTRAIT", 3}, {0, "TARGETLANDSCAPE", 4},
    {0, "EDTR", 5}, {0, "EDBR", 6}, {0, "EDTL", 7}, {0, "EDBL", 8},
    {0, "NO0", 9}, {0, "NO1", 10}, {0, "NO2", 11}, {0, "NO3", 12}, {0, "NO4", 13},
    {0, "NO5", 14}, {0, "NO6", 15}, {0, "NO7", 16}, {0, "NO8", 17}, {0, "NO9", 18},
    {0, "CONTENT_1_1_L", 19}, {0, "CONTENT_1_1_P", 20}, {0, "CONTENT_1_2_L", 21}, {0, "CONTENT_1_2_P", 22},
    {0, "CONTENT_1_4_L", 23}, {0, "CONTENT_1_4_P", 24}, {0, "CONTENT_1_8_L", 25}, {0, "CONTENT_1_8_P", 26},
    {0, "CONTENT_1_8_BOOKLET_L", 27}, {0, "CONTENT_1_8_BOOKLET_P", 28}, {0, "CONTENT_1_16_L", 29},
    {0, "CONTENT_1_16_P", 30}, {0, "CONTENT_1_16_BOOKLET_L", 31}, {0, "CONTENT_1_16_BOOKLET_P", 32},
    {0, "P2L_T", 33}, {0, "P3L_T", 34}, {0, "P4L_T", 35}, {0, "P10L_T", 36}, {0, "P10L_LR", 37},
    {0, "P2P_LR", 38}, {0, "P3P_LR", 39}, {0, "P4P_LR", 40}, {0, "P10P_LR", 41}, {0, "P10P_T", 42},
    {0, "S1L_L", 43}, {0, "S1L_R", 44}, {0, "S1P_L", 45}, {0, "S1P_R", 46},
    {0, "S2P_LR_NARROW", 47}, {0, "S2P_LR_NORMAL", 48}, {0, "S2P_LR_WIDE", 49},
    {0, "S2L_T_NARROW", 50}, {0, "S2L_T_NORMAL", 51}, {0, "S2L_T_WIDE", 52},
    {0, "S4P_LR", 53}, {0, "S4L_T", 54}, {0, "RBL_T", 55}, {0, "RBL_LR", 56}, {0, "RBP_LR", 57},
    {0, "RBP_T", 58}, {0, "SCISSORS", 59},
    {1, "OFF", 60}, {1, "CENTRAL", 61}, {1, "PARTIAL", 62}, {1, "DIVIDED", 63}, {1, "CENTRALDIVIDED", 64},
    {2, "SORT", 65}, {2, "GROUP", 66},
    {3, "HALFINSIDE", 67}, {3, "HALFOUTSIDE", 68}, {3, "2STAPLEHALFINSIDE", 69}, {3, "2STAPLEHALFOUTSIDE", 70},
    {3, "4STAPLEHALFINSIDE", 71}, {3, "4STAPLEHALFOUTSIDE", 72}, {3, "LETTERINSIDE", 73},
    {3, "LETTEROUTSIDE", 74}, {3, "NOFOLD", 75}, {3, "TWOINSIDE", 76}, {3, "TWOOUTSIDE", 77},
    {3, "ZLEFTINSIDE", 78}, {3, "ZRIGHTINSIDE", 79}, {3, "ZTOPINSIDE", 80},
    // The three outside Z folds look alike and share one picture.
    {3, "ZLEFTOUTSIDE", 81}, {3, "ZRIGHTOUTSIDE", 81}, {3, "ZTOPOUTSIDE", 81},
    {3, "ZIGZAGINSIDE", 82}, {3, "ZIGZAGOUTSIDE", 83}, {3, "DOUBLEPARALLELOUTSIDE", 84},
    {3, "DOUBLEPARALLELINSIDE", 85}, {3, "GATEOUTSIDE", 86}, {3, "GATEINSIDE", 87},
    {3, "MULTILETTEROUTSIDE", 88}, {3, "MULTILETTERINSIDE", 89},
    {4, "TRAY", 90}, {4, "ARROW", 91}, {4, "GRAY", 92},
    {5, "APBB", 93}, {5, "APBL", 94}, {5, "APBR", 95}, {5, "APBT", 96}, {5, "APFB", 97}, {5, "APFL", 98},
    {5, "APFR", 99}, {5, "APFT", 100}, {5, "ALBB", 101}, {5, "ALBL", 102}, {5, "ALBR", 103}, {5, "ALBT", 104},
    {5, "ALFB", 105}, {5, "ALFL", 106}, {5, "ALFR", 107}, {5, "ALFT", 108}, {5, "PORTRAIT", 109},
    {5, "LANDSCAPE", 110}, {5, "CONTENT_1_1_P", 111}, {5, "CONTENT_1_2_P", 112}, {5, "CONTENT_1_4_P", 113},
    {5, "CONTENT_1_8_P", 114}, {5, "CONTENT_1_16_P", 115}, {5, "CONTENT_1_1_L", 116},
    {5, "CONTENT_1_2_L", 117}, {5, "CONTENT_1_4_L", 118}, {5, "CONTENT_1_8_L", 119},
    {5, "CONTENT_1_16_L", 120}, {5, "PORTRAITLINES", 121}, {5, "LANDSCAPELINES", 122},
    {6, "PERFECTBIND", 123}, {6, "PERFECTBINDLINES", 124}, {6, "CONTENT_SPINE_LINES", 125},
    {6, "CONTENT_SPINE_DISABLED", 126},
    {7, "PAPER", 127}, {7, "1UPCONTENT", 128}, {7, "2UPCONTENT", 129}, {7, "4UPCONTENT", 130},
    {7, "6UPCONTENT", 131}, {7, "8UPCONTENT", 132}, {7, "9UPCONTENT", 133}, {7, "16UPCONTENT", 134},
    {7, "CENTER", 135}, {7, "CORNER_TYPE1_TL", 136}, {7, "CORNER_TYPE2_TL", 137}, {7, "CORNER_TYPE3_TL", 138},
    {7, "CORNER_DEFAULT_TL", 139}, {7, "CORNER_OFF", 140},
    {8, "BLANKB", 141}, {8, "BLANKF", 142}, {8, "BLANKPIB", 143}, {8, "BLANKPIF", 144}, {8, "OFFB", 145},
    {8, "OFFF", 146}, {8, "OFFPIB", 147}, {8, "OFFPIF", 148}, {8, "PRINTEDB", 149}, {8, "PRINTEDF", 150},
    {8, "PRINTEDPIB", 151}, {8, "PRINTEDPIF", 152}, {8, "BLANKDUPLEXB", 153}, {8, "BLANKDUPLEXF", 154},
    {8, "BLANKDUPLEXPIB", 155}, {8, "BLANKDUPLEXPIF", 156}, {8, "OFFDUPLEXB", 157}, {8, "OFFDUPLEXF", 158},
    {8, "OFFDUPLEXPIB", 159}, {8, "OFFDUPLEXPIF", 160}, {8, "PRINTEDDUPLEXB", 161},
    {8, "PRINTEDDUPLEXF", 162}, {8, "PRINTEDDUPLEXPIB", 163}, {8, "PRINTEDDUPLEXPIF", 164},
    {9, "1IN1DPLX", 165}, {9, "1IN1SIMPL", 166}, {9, "2IN1DPLX", 167}, {9, "2IN1SIMPL", 168},
    {9, "3IN1DPLX", 169}, {9, "3IN1SIMPL", 170}, {9, "EMPTY", 171}, {9, "UNPRINTET", 172},
    {10, "NONE", 173}, {10, "ONCE1", 174}, {10, "ONCE2", 175}, {10, "ONCE3", 176}, {10, "ONCEN", 177},
    {10, "REPEAT1", 178}, {10, "REPEAT2", 179},
    {11, "REFRESH", 180}, {11, "ALL", 195}, {11, "TAG", 196}, {11, "STAR", 197},
    {12, "ACCOUNTTRACK", 181}, {12, "ADDKEY", 182}, {12, "ADDKEYSELECTED", 183}, {12, "AUTOPRINT", 184},
    {12, "FOUND", 185}, {12, "OK", 186}, {12, "NOTFOUND", 187}, {12, "QUERY", 188},
    {12, "QUERYSELECTED", 189}, {12, "USERAUTH", 190},
    {13, "BUTTONDOWNARROW", 191}, {13, "SUCCESS", 192}, {13, "FAILURE", 193}, {13, "EXCLAMATION", 194},
    {14, "FINISHING", 198}, {14, "FINISHING_FOCUS", 199}, {14, "FINISHING_SELECT", 200},
    {14, "FOLDFINISHING", 201}, {14, "FOLDFINISHING_FOCUS", 202}, {14, "FOLDFINISHING_SELECT", 203}};

// About set: one picture without alpha.
constexpr PdEmbeddedImageFile sc_aboutImageFile = {818, 458};

// Taken from the array, so it follows added rows. The generator sizes its file list with it and
// gives the layout document the next number, RD204.
constexpr std::size_t sc_previewImageCount = sizeof sc_previewImageFiles / sizeof sc_previewImageFiles[0];
// Objects are counted apart from files because the two tables neither match in length nor run in
// the same order: BUTTON_IMG_ takes 180 and then 195 to 197, ahead of KEYCHAIN_IMG_ with 181.
// Finding the objects of a file therefore takes a search through the rows.
constexpr std::size_t sc_previewObjectCount = sizeof sc_previewImageObjects / sizeof sc_previewImageObjects[0];
// Guards against a lost or doubled size row. Since a picture's number is its position, a row
// inserted in the middle shifts the later ones, and the file numbers in the object table have to
// move with them.
static_assert(sc_previewImageCount == 203, "RD1 ... RD203");
// 203 files and two extra rows, as three objects name file 81. Another shared picture raises this
// count without raising the one above.
static_assert(sc_previewObjectCount == 205, "the three outside Z folds share one file");
// Keeps the group indexes 0 to 14 in step with the list; the generator also divides the colour
// wheel by this length.
static_assert(sizeof sc_previewImageGroups / sizeof sc_previewImageGroups[0] == 15, "15 groups");
