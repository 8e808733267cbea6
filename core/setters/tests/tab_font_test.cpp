#include "tests/support/rule_setters_test_support.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/tabs/vertical_tab_font.h"

#include <gtest/gtest.h>

namespace {

class TabFontRuleTest : public CoverRuleTest {
protected:
    template <class FontName>
    std::string Font() const
    {
        const char* name = m_record.Member<FontName>().Val();
        return std::string(name, strnlen(name, FontName::sc_count));
    }

    template <class Running, class Request_t>
    std::vector<std::string> ChecksOf(Request_t value)
    {
        const RunningSetterChecks checks = RunningSetterChecks::For<Running, DtTab1Orientation>(m_record);
        Request<Running>(value);
        return checks.Names();
    }
};

const std::vector<std::string> sc_tabFontCheck{"CheckTabFontConstraint"};

}  // namespace

TEST_F(TabFontRuleTest, EachTabSetterClosesWithTheTabFontCheckAlone)
{
    EXPECT_EQ(ChecksOf<DtTab1FontName>("ArialMT"), sc_tabFontCheck);
    EXPECT_EQ(ChecksOf<DtTab2FontName>("ArialMT"), sc_tabFontCheck);
    EXPECT_EQ(ChecksOf<DtTab1Orientation>(PdTab1Orientation_Flipped), sc_tabFontCheck);
    EXPECT_EQ(ChecksOf<DtTab2Orientation>(PdTab2Orientation_Horizontal), sc_tabFontCheck);
}

TEST_F(TabFontRuleTest, VerticalTextNeedsAVerticalFont)
{
    // A font without vertical text sends a vertical orientation back to normal...
    Put<DtTab2Orientation>(PdTab2Orientation_Vertical);
    Request<DtTab2FontName>("ArialMT");
    EXPECT_EQ(Get<DtTab2Orientation>(), PdTab2Orientation_Normal);
    EXPECT_EQ(Font<DtTab2FontName>(), "ArialMT");

    // ...and a vertical orientation requested with such a font brings a vertical font.
    Reset();
    m_record.Member<DtTab1FontName>().SetVal("ArialMT");
    Request<DtTab1Orientation>(PdTab1Orientation_Vertical);
    EXPECT_EQ(Get<DtTab1Orientation>(), PdTab1Orientation_Vertical);
    EXPECT_EQ(Font<DtTab1FontName>(), GetValidVerticalFont());
}
