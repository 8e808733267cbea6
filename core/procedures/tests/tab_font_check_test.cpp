#include "core/procedures/tab_font_check.h"

#include <cstring>
#include <list>
#include <string>

#include "core/defaults/core_defaults.h"
#include "core/definitions/definition_enums.h"
#include "core/tabs/vertical_tab_font.h"

#include <gtest/gtest.h>

TEST(TabFontCheck, VerticalTabTextNeedsAVerticalFont)
{
    const std::string valid = GetValidVerticalFont();
    const struct {
        const char* name;
        const char* font;
        int orientation;
        bool orientationFixed;
        const char* fontAfter;
        int orientationAfter;
    } cases[] = {
        {"orientation touchable", "ArialMT", PdTab1Orientation_Vertical, false, "ArialMT",
         PdTab1Orientation_Normal},
        {"orientation fixed", "ArialMT", PdTab1Orientation_Vertical, true, valid.c_str(), PdTab1Orientation_Vertical},
        {"vertical font stays", "GothicBBB-Medium", PdTab1Orientation_Vertical, false, "GothicBBB-Medium",
         PdTab1Orientation_Vertical},
        {"not vertical", "ArialMT", PdTab1Orientation_Horizontal, false, "ArialMT", PdTab1Orientation_Horizontal},
        {"flipped", "ArialMT", PdTab1Orientation_Flipped, true, "ArialMT", PdTab1Orientation_Flipped},
    };
    for (int tab = 1; tab <= 2; ++tab) {
        for (const auto& c : cases) {
            PdCoreData record(PdGetCoreDefaults());
            // The other tab is vertical with a font that prints so: never changed.
            record.Member<DtTab1FontName>().Set("Ryumin-Light");
            record.Member<DtTab1Orientation>().Set(PdTab1Orientation_Vertical);
            record.Member<DtTab2FontName>().Set("Ryumin-Light");
            record.Member<DtTab2Orientation>().Set(PdTab2Orientation_Vertical);
            if (tab == 1) {
                record.Member<DtTab1FontName>().Set(c.font);
                record.Member<DtTab1Orientation>().Set(static_cast<PdTab1Orientation_e>(c.orientation));
            } else {
                record.Member<DtTab2FontName>().Set(c.font);
                record.Member<DtTab2Orientation>().Set(static_cast<PdTab2Orientation_e>(c.orientation));
            }
            std::list<PdDataTraitReference> changed;
            PdConstrainedSetExParams params(changed, nullptr, record);
            if (c.orientationFixed && tab == 1)
                params.m_touched.push_back(PdDataTraitReference(record.Member<DtTab1Orientation>()));
            if (c.orientationFixed && tab == 2)
                params.m_touched.push_back(PdDataTraitReference(record.Member<DtTab2Orientation>()));
            CheckTabFontConstraint(record, params);
            const char* font = tab == 1 ? record.Member<DtTab1FontName>().Val() : record.Member<DtTab2FontName>().Val();
            const int orientation =
                tab == 1 ? record.Member<DtTab1Orientation>().Val() : record.Member<DtTab2Orientation>().Val();
            EXPECT_STREQ(font, c.fontAfter) << tab << " " << c.name;
            EXPECT_EQ(orientation, c.orientationAfter) << tab << " " << c.name;
            const char* other =
                tab == 1 ? record.Member<DtTab2FontName>().Val() : record.Member<DtTab1FontName>().Val();
            EXPECT_STREQ(other, "Ryumin-Light") << tab << " " << c.name;
        }
    }
}

TEST(TabFontCheck, BothTabsAreRepairedAndAnUnterminatedNameIsNoVerticalFont)
{
    PdCoreData record(PdGetCoreDefaults());
    char unterminated[DtTab1FontName::sc_count];
    std::memset(unterminated, 'R', sizeof(unterminated));
    record.Member<DtTab1FontName>().Set(unterminated);
    record.Member<DtTab1Orientation>().Set(PdTab1Orientation_Vertical);
    record.Member<DtTab2FontName>().Set("ArialMT");
    record.Member<DtTab2Orientation>().Set(PdTab2Orientation_Vertical);
    std::list<PdDataTraitReference> changed;
    PdConstrainedSetExParams params(changed, nullptr, record);
    CheckTabFontConstraint(record, params);
    EXPECT_EQ(record.Member<DtTab1Orientation>().Val(), PdTab1Orientation_Normal);
    EXPECT_EQ(record.Member<DtTab2Orientation>().Val(), PdTab2Orientation_Normal);
    EXPECT_TRUE(params.m_touched.empty());
}
