// The print system's duplex option stands for choices the driver's definitions have, and each
// record's duplex and binding for one of its choices.
#include "core/ppd/print_system_options.h"

#include "core/definitions/feature_definitions.h"
#include "core/record/feature_traits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

bool HasPpdChoice(const PdEnumFeature& definition, const char* choice)
{
    for (unsigned int index = 0; index < definition.optionCount; ++index) {
        const char* code = definition.options[index].languages.GetPdlCode(PdPdlLanguages::PdlLanguage_Ppd);
        if (code != nullptr && choice != nullptr && std::strcmp(code, choice) == 0)
            return true;
    }
    return false;
}

}  // namespace

TEST(PrintSystemOptions, TheSidesStandForTheDriversDuplexAndBinding)
{
    for (const PdSidesPpdChoice& sides : sc_sidesPpdChoices) {
        EXPECT_TRUE(HasPpdChoice(DtDuplex::GetFeatureData(), sides.duplex)) << sides.choice;
        EXPECT_EQ(sides.portraitBinding == nullptr, sides.landscapeBinding == nullptr) << sides.choice;
        if (sides.portraitBinding != nullptr) {
            EXPECT_TRUE(HasPpdChoice(DtBinding::GetFeatureData(), sides.portraitBinding)) << sides.choice;
            EXPECT_TRUE(HasPpdChoice(DtBinding::GetFeatureData(), sides.landscapeBinding)) << sides.choice;
        }
    }
    const struct {
        const char* duplex;
        const char* binding;
        const char* sides;
    } cases[] = {
        {"False", "LeftBinding", "None"},         {"False", "TopBinding", "None"},
        {"True", "LeftBinding", "DuplexNoTumble"}, {"True", "RightBinding", "DuplexNoTumble"},
        {"True", "TopBinding", "DuplexTumble"},    {nullptr, nullptr, "None"},
    };
    for (const auto& test : cases)
        EXPECT_STREQ(PdSidesPpdChoiceOf(test.duplex, test.binding).choice, test.sides)
            << (test.duplex ? test.duplex : "-") << " " << (test.binding ? test.binding : "-");
}
