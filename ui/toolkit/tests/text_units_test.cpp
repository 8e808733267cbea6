/*
 * Checks that string lengths and cuts are counted in UTF-16 units, where a character outside the
 * Basic Multilingual Plane takes two.
 */
#include "ui/toolkit/text_units.h"

#include <gtest/gtest.h>

namespace {
// "a", U+1F5A8 (outside the Basic Multilingual Plane), "b".
const wxString sc_mixed = wxString::FromUTF8("a\xF0\x9F\x96\xA8" "b");
}  // namespace

TEST(TextUnits, LengthCountsUtf16Units)
{
    EXPECT_EQ(GetCocoaStringLength(""), 0u);
    EXPECT_EQ(GetCocoaStringLength("abc"), 3u);
    EXPECT_EQ(GetCocoaStringLength(wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e")), 5u);
    EXPECT_EQ(GetCocoaStringLength(sc_mixed), 4u);
}

TEST(TextUnits, SubStringCutsInUtf16Units)
{
    struct Case {
        unsigned long start;
        unsigned long length;
        wxString part;
    };
    // In sc_mixed "a" is unit 0, the pair units 1 and 2, and "b" unit 3. A cut pair loses its
    // half, and a length past the end is clamped, even where start plus length would overflow.
    const Case cases[] = {
        {0, 1, "a"},
        {1, 2, wxString::FromUTF8("\xF0\x9F\x96\xA8")},
        {1, 3, wxString::FromUTF8("\xF0\x9F\x96\xA8" "b")},
        {3, 1, "b"},
        {0, 4, sc_mixed},
        {1, 1, ""},  // half of the pair
        {2, 2, "b"},
        {0, 100, sc_mixed},
        {10, 2, ""},
        {2, ~0ul, "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCocoaSubString(sc_mixed, c.start, c.length), c.part) << c.start << "+" << c.length;
}
