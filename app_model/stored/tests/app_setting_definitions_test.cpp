/*
 * Builds a table with one row for an entry of app_settings.def and holds it against the feature
 * definitions. The first two tests walk that table, so a setting added to the list is checked
 * without a new row here, but the expected counts and sizes must be changed with it. The last test
 * works on single settings and ties a stored choice number to its place in the definition's
 * options.
 */
#include "core/definitions/feature_definitions.h"
#include "app_model/app_model.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

namespace {

struct AppSetting {
    const char* name;
    const void* viaTrait;
    const void* definition;
    bool enumerated;
    unsigned long textSize;
};

template <class Dt>
constexpr bool IsEnumerated()
{
    return std::is_same<typename Dt::Definition_t, PdEnumFeature>::value;
}

template <class Dt>
constexpr unsigned long TextSize()
{
    return IsEnumerated<Dt>() ? 0 : sizeof(Dt);
}

// The row is built from the name alone: it is pasted to Dt for the type and to gc_df for the
// definition, while Kind and N go unused.
#define PD_APP_SETTING(Name, Kind, N) \
    {#Name, &Dt##Name::GetFeatureData(), &gc_df##Name, IsEnumerated<Dt##Name>(), TextSize<Dt##Name>()},
#define PD_APP_HOST_SETTING(Name, Kind, N) PD_APP_SETTING(Name, Kind, N)
const AppSetting s_appSettings[] = {
#include "app_model/stored/app_settings.def"
};
#undef PD_APP_HOST_SETTING
#undef PD_APP_SETTING

}  // namespace

TEST(AppSettingDefinitions, EverySettingReachesItsDefinition)
{
    for (const AppSetting& setting : s_appSettings)
        EXPECT_EQ(setting.viaTrait, setting.definition) << setting.name;
}

TEST(AppSettingDefinitions, ThirteenEnumeratedAndSixTexts)
{
    unsigned int enumerated = 0;
    // A multiset, because three of the texts have size 33 and a set would keep one of them.
    std::multiset<unsigned long> textSizes;
    for (const AppSetting& setting : s_appSettings) {
        if (setting.enumerated)
            ++enumerated;
        else
            textSizes.insert(setting.textSize);
    }
    EXPECT_EQ(enumerated, 13u);
    EXPECT_EQ(textSizes, (std::multiset<unsigned long>{16, 33, 33, 33, 64, 513}));
    static_assert(sizeof(DtLanguage) == 1, "enumerated settings are one byte");
    static_assert(std::is_same<DtManualPrinterIp::Definition_t, PdStringFeature>::value,
                  "text settings have text definitions");
}

TEST(AppSettingDefinitions, StoredValueIsAChoiceIndexOfTheDefinition)
{
    DtLanguage language;
    language.Set(PdLanguage_Japanese);
    EXPECT_EQ(language.Val(), 8u);
    EXPECT_STREQ(DtLanguage::GetFeatureData().options[language.Val()].name, "Japanese");

    DtSnmpV3SecurityLevel level;
    const PdEnumFeature& levels = DtSnmpV3SecurityLevel::GetFeatureData();
    level.SetVal(levels.defaultIndex);
    EXPECT_EQ(level.Enum(), PdSnmpV3SecurityLevel_AuthPriv);
}
